/*
 * Forwards both constructors to the tooltip button template, which does the work.
 */
#include "Pavix_TooltipRadioButton.h"

namespace Pavix {

TooltipRadioButton::TooltipRadioButton(QWidget * parent) :
	TooltipButtonBase(parent)
{
}


TooltipRadioButton::TooltipRadioButton(const QString & text, QWidget * parent) :
	TooltipButtonBase(text, parent)
{
}

} // namespace Pavix
