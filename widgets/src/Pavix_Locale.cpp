#include "Pavix_Locale.h"

#include <cmath>

#include <QCoreApplication>

namespace Pavix {

namespace {

bool finiteNumber(bool ok, double value) {
	// "inf" and "nan" parse in both locales, but no input may store them
	return ok && std::isfinite(value);
}

} // namespace


Locale::Locale() {
	setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
}


double Locale::toDoubleWithFallback(const QString & text, bool * ok) const {
	bool dummy;
	if (ok == nullptr)
		ok = &dummy;
	double val = toDouble(text, ok);
	if (finiteNumber(*ok, val))
		return val;
	double grouped;
	// In German "1.5" fails as local text and is no valid grouping either, so the C locale reads
	// 1.5. "1.800" is a valid grouping and never gets that far.
	if (!groupedReading(text, grouped)) {
		val = text.toDouble(ok);
		if (finiteNumber(*ok, val))
			return val;
	}
	*ok = false;
	return 0;
}


double Locale::editValueToDouble(const QVariant & value, bool * ok) const {
	bool dummy;
	if (ok == nullptr)
		ok = &dummy;
	if (value.userType() == QMetaType::QString)
		return toDoubleWithFallback(value.toString(), ok);
	const double v = value.toDouble(ok);
	if (finiteNumber(*ok, v))
		return v;
	*ok = false;
	return 0;
}


QString Locale::refusalReason(const QString & text) const {
	bool ok;
	const double local = toDouble(text, &ok);
	if (finiteNumber(ok, local))
		return QString();
	double grouped;
	if (!groupedReading(text, grouped))
		return QString();
	// In English "1,800" is no C number, so it gets the second message, with 1800 as the form to
	// type.
	const double plain = text.toDouble(&ok);
	if (finiteNumber(ok, plain) && plain != grouped)
		return QCoreApplication::translate("Pavix::Locale",
			"'%1' may mean %2 or %3. Type the number without thousands separators and with '%4' "
			"as decimal separator.")
				.arg(text.trimmed(), shortText(grouped), shortText(plain), QString(decimalPoint()));
	return QCoreApplication::translate("Pavix::Locale",
		"'%1' contains thousands separators. Type it as %2.").arg(text.trimmed(), shortText(grouped));
}


bool Locale::readsOnlyAsC(const QString & text) const {
	bool ok;
	const double local = toDouble(text, &ok);
	if (finiteNumber(ok, local))
		return false;
	toDoubleWithFallback(text, &ok);
	return ok;
}


QString Locale::shortText(double value) const {
	// With 15 digits 0.1 shows as 0.1; 17 would show 0.10000000000000001.
	return toString(value, 'g', 15);
}


bool Locale::groupedReading(const QString & text, double & value) const {
	const QString t = text.trimmed();
	if (!t.contains(groupSeparator()))
		return false;
	// Qt takes "0.500" for 500; nobody writes a leading zero group
	int first = 0;
	if (!t.isEmpty() && (t.at(0) == negativeSign() || t.at(0) == positiveSign()))
		first = 1;
	// For "-0.500" the sign is skipped and the zero found, so the text is not taken as grouped.
	if (first >= t.size() || t.at(first) == zeroDigit())
		return false;
	QLocale withGroups(*this);
	withGroups.setNumberOptions(numberOptions() & ~QLocale::RejectGroupSeparator);
	bool ok;
	// Written even when the reading fails, so callers may use value only after true.
	value = withGroups.toDouble(t, &ok);
	return finiteNumber(ok, value);
}

} // namespace Pavix
