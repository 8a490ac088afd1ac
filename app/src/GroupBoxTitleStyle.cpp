/*
 * Widens the label rectangle of a group box when the base style makes it narrower than the advance
 * of its text, and passes every other rectangle through unchanged.
 */
#include "GroupBoxTitleStyle.h"

#include <QStyleOptionGroupBox>

GroupBoxTitleStyle::GroupBoxTitleStyle(const QString & baseStyle) :
	QProxyStyle(baseStyle)
{
}


QRect GroupBoxTitleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex * option,
										 SubControl subControl, const QWidget * widget) const
{
	QRect r = QProxyStyle::subControlRect(control, option, subControl, widget);
	if (control != CC_GroupBox || subControl != SC_GroupBoxLabel)
		return r;
	const auto * box = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
	if (box == nullptr || box->text.isEmpty())
		return r;
	// only a title that starts at the left may grow to the right
	const Qt::Alignment horizontal = box->textAlignment & Qt::AlignHorizontal_Mask;
	if (horizontal != 0 && horizontal != Qt::AlignLeft)
		return r;
	// The 2 adds a little slack: a text with an advance of 100 in a rectangle 97 wide gets 102,
	// while one already 110 wide stays as it is.
	const int needed = box->fontMetrics.horizontalAdvance(box->text) + 2;
	if (r.width() < needed)
		r.setWidth(needed);
	return r;
}
