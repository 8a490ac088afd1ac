/*
 * A flat checkable button whose Ctrl+left press only emits controlClicked(): the base class never
 * sees it, so the button does not toggle.
 */
#include "Pavix_PushButton.h"

#include <QMouseEvent>

namespace Pavix {

PushButton::PushButton(QWidget * parent) :
	QPushButton(parent)
{
	setFlat(true);
	setCheckable(true);
	setAutoDefault(false);
}


void PushButton::mousePressEvent(QMouseEvent * event) {
	if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
		emit controlClicked();
		event->accept();
		return;
	}
	QPushButton::mousePressEvent(event);
}

} // namespace Pavix
