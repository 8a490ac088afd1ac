/*
 * Paints a splitter handle with a gradient across its thickness, the blue middle fading to grey at
 * both edges.
 */
#include "Pavix_SplitWidgetHandle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>

namespace Pavix {

SplitWidgetHandle::SplitWidgetHandle(Qt::Orientation orientation, QSplitter * parent) :
	QSplitterHandle(orientation, parent)
{
	if (orientation == Qt::Vertical)
		setMinimumHeight(8);
	else
		setMinimumWidth(8);
}


void SplitWidgetHandle::paintEvent(QPaintEvent * event) {
	QPainter painter(this);
	int w = width();
	int h = height();
	QLinearGradient gradient;
	if (orientation() == Qt::Horizontal) {
		gradient.setStart(0, h / 2);
		gradient.setFinalStop(w - 1, h / 2);
	}
	else {
		gradient.setStart(w / 2, 0);
		gradient.setFinalStop(w / 2, h - 1);
	}
	gradient.setColorAt(0, Qt::gray);
	gradient.setColorAt(0.5, Qt::blue);
	gradient.setColorAt(1, Qt::gray);
	// Only the exposed part is filled, but the gradient is set in widget coordinates, so partial
	// repaints join without a seam.
	painter.fillRect(event->rect(), QBrush(gradient));
}

} // namespace Pavix
