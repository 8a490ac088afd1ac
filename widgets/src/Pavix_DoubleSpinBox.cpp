#include "Pavix_DoubleSpinBox.h"

#include "Pavix_Locale.h"
#include "Pavix_RefusalToolTip.h"
#include "Pavix_SpinBoxText.h"

namespace Pavix {

DoubleSpinBox::DoubleSpinBox(QWidget * parent) :
	QDoubleSpinBox(parent)
{
	// the value follows the text only when the edit ends: while typing "1.800" the box
	// would otherwise hold 1.8 from "1.80" and keep it when the whole text is refused
	setKeyboardTracking(false);
}


QValidator::State DoubleSpinBox::validate(QString & input, int & pos) const {
	const QString number = SpinBoxText::numberPart(*this, input);
	bool ok;
	const double v = Locale().toDoubleWithFallback(number, &ok);
	return SpinBoxText::validate(*this, ok, v, ok ? QString() : Locale().refusalReason(number),
								 [&] { return QDoubleSpinBox::validate(input, pos); });
}


double DoubleSpinBox::valueFromText(const QString & text) const {
	bool ok;
	const double v = Locale().toDoubleWithFallback(SpinBoxText::numberPart(*this, text), &ok);
	return ok ? v : value();
}


void DoubleSpinBox::fixup(QString & input) const {
	// not QDoubleSpinBox::fixup: it removes the group separators, which makes 1800 of "1.800"
	showRefusal(this, Locale().refusalReason(SpinBoxText::numberPart(*this, input)));
}

} // namespace Pavix
