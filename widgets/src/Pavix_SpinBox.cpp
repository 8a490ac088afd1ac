#include "Pavix_SpinBox.h"

#include <QCoreApplication>

#include "Pavix_Locale.h"
#include "Pavix_RefusalToolTip.h"
#include "Pavix_SpinBoxText.h"

namespace Pavix {

SpinBox::SpinBox(QWidget * parent) :
	QSpinBox(parent)
{
	// while typing "1.5" the box would otherwise take 1 from "1" and keep it when the
	// whole text is refused
	setKeyboardTracking(false);
}


QValidator::State SpinBox::validate(QString & input, int & pos) const {
	const QString number = SpinBoxText::numberPart(*this, input);
	bool ok;
	const int v = Locale().toInt(number, &ok);
	return SpinBoxText::validate(*this, ok, v, ok ? QString() : refusalReason(number),
								 [&] { return QSpinBox::validate(input, pos); });
}


int SpinBox::valueFromText(const QString & text) const {
	bool ok;
	const int v = Locale().toInt(SpinBoxText::numberPart(*this, text), &ok);
	return ok ? v : value();
}


QString SpinBox::textFromValue(int value) const {
	// the locale that validate() reads, without group separators
	return Locale().toString(value);
}


void SpinBox::fixup(QString & input) const {
	// not QSpinBox::fixup: it removes the group separators, which makes 1500 of "1.500"
	showRefusal(this, refusalReason(SpinBoxText::numberPart(*this, input)));
}


QString SpinBox::refusalReason(const QString & text) {
	const Locale loc;
	const QString t = text.trimmed();
	int first = 0;
	if (!t.isEmpty() && (t.at(0) == loc.negativeSign() || t.at(0) == loc.positiveSign() ||
						 t.at(0) == QLatin1Char('-') || t.at(0) == QLatin1Char('+')))
		first = 1;
	bool digit = false;
	bool separator = false;
	for (int i = first; i < t.size(); ++i) {
		const QChar c = t.at(i);
		if (c.isDigit())
			digit = true;
		else if (c == loc.decimalPoint() || c == loc.groupSeparator() || c == QLatin1Char('.') || c == QLatin1Char(','))
			separator = true;
		else
			return QString();
	}
	if (!digit || !separator)
		return QString();
	return QCoreApplication::translate("Pavix::SpinBox",
		"'%1' is not a whole number. Type it without decimal and thousands separators.").arg(t);
}

} // namespace Pavix
