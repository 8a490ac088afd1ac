#include "Pavix_SpinBox.h"

#include <QCoreApplication>
#include <QToolTip>

#include "Pavix_Locale.h"

namespace Pavix {

SpinBox::SpinBox(QWidget * parent) :
	QSpinBox(parent)
{
	// while typing "1.5" the box would otherwise take 1 from "1" and keep it when the
	// whole text is refused
	setKeyboardTracking(false);
}


QValidator::State SpinBox::validate(QString & input, int & pos) const {
	const QString number = numberPart(input);
	bool ok;
	const int v = Locale().toInt(number, &ok);
	if (ok) {
		if (v >= minimum() && v <= maximum())
			return QValidator::Acceptable;
		// further digits only take the number further out, as in QSpinBox
		if ((v > maximum() && maximum() >= 0) || (v < minimum() && minimum() <= 0))
			return QValidator::Invalid;
		return QValidator::Intermediate;
	}
	// kept as typed, so that the edit can end with the reason instead of another number
	if (!refusalReason(number).isEmpty())
		return QValidator::Intermediate;
	// the base class knows the partial texts ("-") and refuses other keys; what it would
	// accept beyond that it reads with group separators
	const QValidator::State base = QSpinBox::validate(input, pos);
	return base == QValidator::Acceptable ? QValidator::Intermediate : base;
}


int SpinBox::valueFromText(const QString & text) const {
	bool ok;
	const int v = Locale().toInt(numberPart(text), &ok);
	return ok ? v : value();
}


QString SpinBox::textFromValue(int value) const {
	// the locale that validate() reads, without group separators
	return Locale().toString(value);
}


void SpinBox::fixup(QString & input) const {
	// not QSpinBox::fixup: it removes the group separators, which makes 1500 of "1.500"
	const QString reason = refusalReason(numberPart(input));
	if (!reason.isEmpty())
		QToolTip::showText(mapToGlobal(QPoint(0, height())), reason, const_cast<SpinBox *>(this));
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


QString SpinBox::numberPart(const QString & input) const {
	QString t = input;
	if (!prefix().isEmpty() && t.startsWith(prefix()))
		t.remove(0, prefix().size());
	if (!suffix().isEmpty() && t.endsWith(suffix()))
		t.chop(suffix().size());
	return t.trimmed();
}

} // namespace Pavix
