/*
 * Forwards both constructors to the tooltip button template, which does the work.
 */
#include "Pavix_TooltipCheckBox.h"

namespace Pavix {

TooltipCheckBox::TooltipCheckBox(QWidget * parent) :
	TooltipButtonBase(parent)
{
}


TooltipCheckBox::TooltipCheckBox(const QString & text, QWidget * parent) :
	TooltipButtonBase(text, parent)
{
}

} // namespace Pavix
