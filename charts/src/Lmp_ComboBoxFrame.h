#ifndef Lmp_ComboBoxFrameH
#define Lmp_ComboBoxFrameH

#include <QComboBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace LMP {

/*! Paints the frame, button and arrow of a combo box whose edit field the caller
	draws itself (opt filled by the box's initStyleOption()); returns the edit field's
	rectangle. The painter's pen is left at the box's text colour. */
inline QRect paintComboBoxFrame(QComboBox * box, QPainter & painter, const QStyleOptionComboBox & opt) {
	painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
	painter.setPen(box->palette().color(QPalette::Text));
	box->style()->drawComplexControl(QStyle::CC_ComboBox, &opt, &painter, box);
	return box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
}

} // namespace LMP

#endif // Lmp_ComboBoxFrameH
