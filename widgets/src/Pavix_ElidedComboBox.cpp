/*
 * Draws the chosen entry cut with an ellipsis to the room the style leaves for it. Painting and
 * the tool tip share one cutting step, so the tip falls back to the full text just when the drawn
 * text differs from it. An editable box is left to Qt's own painting.
 */
#include "Pavix_ElidedComboBox.h"

#include <algorithm>

#include <QEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include "Pavix_ElidedLabel.h"

namespace Pavix {

ElidedComboBox::ElidedComboBox(QWidget * parent) :
	QComboBox(parent)
{
}


QString ElidedComboBox::elided(const QStyleOptionComboBox & opt) const {
	const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
	// The style insets the text a little and shifts it past an icon: a field of 120 with an icon
	// 16 wide leaves 120 - 2 - 20 = 98 pixels.
	int room = field.width() - 2;
	if (!opt.currentIcon.isNull())
		room -= opt.iconSize.width() + 4;
	return fontMetrics().elidedText(opt.currentText, Qt::ElideRight, std::max(0, room));
}


QString ElidedComboBox::shownText() const {
	QStyleOptionComboBox opt;
	initStyleOption(&opt);
	return elided(opt);
}


QString ElidedComboBox::toolTipText() const {
	if (!toolTip().isEmpty())
		return toolTip();
	return shownText() != currentText() ? currentText() : QString();
}


bool ElidedComboBox::event(QEvent * e) {
	if (e->type() == QEvent::ToolTip)
		return showToolTipOfElidedText(this, e, toolTipText());
	return QComboBox::event(e);
}


void ElidedComboBox::paintEvent(QPaintEvent * event) {
	if (isEditable()) {
		QComboBox::paintEvent(event);
		return;
	}
	// as QComboBox paints itself, with the text cut to the field
	QStylePainter painter(this);
	painter.setPen(palette().color(QPalette::Text));
	QStyleOptionComboBox opt;
	initStyleOption(&opt);
	painter.drawComplexControl(QStyle::CC_ComboBox, opt);
	if (currentIndex() < 0)
		opt.palette.setBrush(QPalette::ButtonText, opt.palette.brush(QPalette::ButtonText).color().lighter());
	opt.currentText = elided(opt);
	painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

} // namespace Pavix
