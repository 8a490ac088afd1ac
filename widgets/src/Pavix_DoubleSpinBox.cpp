#include "Pavix_DoubleSpinBox.h"

#include <QLineEdit>
#include <QToolTip>

#include "Pavix_Locale.h"

namespace Pavix {

DoubleSpinBox::DoubleSpinBox(QWidget * parent) :
	QDoubleSpinBox(parent)
{
	// the value follows the text only when the edit ends: while typing "1.800" the box
	// would otherwise hold 1.8 from "1.80" and keep it when the whole text is refused
	setKeyboardTracking(false);
}


QValidator::State DoubleSpinBox::validate(QString & input, int & pos) const {
	const QString number = numberPart(input);
	bool ok;
	const double v = Locale().toDoubleWithFallback(number, &ok);
	if (ok) {
		if (v >= minimum() && v <= maximum())
			return QValidator::Acceptable;
		// further digits only take the number further out, as in QDoubleSpinBox
		if ((v > maximum() && maximum() >= 0) || (v < minimum() && minimum() <= 0))
			return QValidator::Invalid;
		return QValidator::Intermediate;
	}
	if (!Locale().refusalReason(number).isEmpty())
		return QValidator::Intermediate;
	// the base class knows the partial texts ("-", "1,") and refuses other keys; what it
	// would accept beyond that it reads with group separators
	const QValidator::State base = QDoubleSpinBox::validate(input, pos);
	return base == QValidator::Acceptable ? QValidator::Intermediate : base;
}


double DoubleSpinBox::valueFromText(const QString & text) const {
	bool ok;
	const double v = Locale().toDoubleWithFallback(numberPart(text), &ok);
	return ok ? v : value();
}


void DoubleSpinBox::fixup(QString & input) const {
	// not QDoubleSpinBox::fixup: it removes the group separators, which makes 1800 of "1.800"
	const QString reason = Locale().refusalReason(numberPart(input));
	if (!reason.isEmpty())
		QToolTip::showText(mapToGlobal(QPoint(0, height())), reason, const_cast<DoubleSpinBox *>(this));
}


QString DoubleSpinBox::numberPart(const QString & input) const {
	QString t = input;
	if (!prefix().isEmpty() && t.startsWith(prefix()))
		t.remove(0, prefix().size());
	if (!suffix().isEmpty() && t.endsWith(suffix()))
		t.chop(suffix().size());
	return t.trimmed();
}

} // namespace Pavix
