/*
 * Paints the handle without calling the base class, taking the gradient from the palette and
 * drawing the grips in black.
 */
#include "CustomSplitterHandle.h"

#include <QLinearGradient>
#include <QPainter>

CustomSplitterHandle::CustomSplitterHandle(QSplitter * parent) :
	QSplitterHandle(Qt::Vertical, parent)
{
}


void CustomSplitterHandle::paintEvent(QPaintEvent * /*event*/) {
	const int w = width();
	const int h = height();
	const int m = w / 2;
	QPainter painter(this);
	QLinearGradient gradient(QPointF(m + 1, 1), QPointF(m - 1, h - 2));
	gradient.setColorAt(0, palette().color(QPalette::Base));
	gradient.setColorAt(0.5, palette().color(QPalette::Button));
	gradient.setColorAt(1, palette().color(QPalette::Base));
	painter.fillRect(QRect(0, 1, w - 1, h - 3), QBrush(gradient));

	painter.setPen(Qt::black);
	painter.setBrush(Qt::NoBrush);
	// The marks start at m, m + 5 and m - 5; a width of 200 puts them at x = 100, 105 and 95.
	painter.drawRect(m, 1, 3, 2);
	painter.drawRect(m + 5, 1, 3, 2);
	painter.drawRect(m - 5, 1, 3, 2);
}
