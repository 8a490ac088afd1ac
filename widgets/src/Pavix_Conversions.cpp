/*
 * Converts between parameters and "value unit" texts. Numbers are written and read through the
 * same Locale class.
 */
#include "Pavix_Conversions.h"

#include <QRegularExpression>
#include <QStringList>

#include <ZEP_Parameter.h>
#include <ZEP_Unit.h>

#include "Pavix_Locale.h"

namespace Pavix {

double QString2Double(const QString & text, bool * ok) {
	return Locale().toDoubleWithFallback(text, ok);
}


QString parameter2String(const ZEP::Parameter & p) {
	// Pavix::Locale rather than "%L1": the default locale may still write group separators
	const Locale loc;
	// Unit id 0 stands for no unit, so a value of 0.5 gets a "-" in place of the unit name.
	if (p.IO_unit.id() != 0)
		return loc.toString(p.get_value(p.IO_unit), 'g', 6) + " " + QString::fromStdString(p.IO_unit.name());
	return loc.toString(p.value, 'g', 6) + " -";
}


bool QString2Parameter(const QString & text, const std::string & name, ZEP::Parameter & p) {
	static const QRegularExpression SEPARATOR("[ \\t]");
	const QStringList parts = text.split(SEPARATOR, Qt::SkipEmptyParts);
	// "20 C" splits into two parts; "20" and "1 000 m" do not and are refused.
	if (parts.size() != 2)
		return false;
	bool ok;
	const double val = QString2Double(parts[0], &ok);
	if (!ok)
		return false;
	try {
		const ZEP::Unit unit(parts[1].toStdString());
		// Working on a copy keeps p unchanged when set() refuses or something throws.
		ZEP::Parameter result(p);
		if (!result.set(name, val, unit))
			return false;
		p = result;
	}
	catch (...) {
		return false;
	}
	return true;
}

} // namespace Pavix
