/*
 * Makes a stacked widget report the size hints of its current page and asks the layouts to measure
 * again whenever the page changes.
 */
#include "Pavix_StackedWidgetResizable.h"

namespace Pavix {

StackedWidgetResizable::StackedWidgetResizable(QWidget * parent) :
	QStackedWidget(parent)
{
	connect(this, &QStackedWidget::currentChanged, this, &StackedWidgetResizable::onCurrentChanged);
}


int StackedWidgetResizable::addWidget(QWidget * w) {
	// Ignored pages add nothing to the stack's own layout minimum; the base addWidget() is not
	// virtual and would skip this.
	w->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
	return QStackedWidget::addWidget(w);
}


QSize StackedWidgetResizable::sizeHint() const {
	QWidget * w = currentWidget();
	if (w == nullptr)
		return QFrame::sizeHint();
	return w->sizeHint();
}


QSize StackedWidgetResizable::minimumSizeHint() const {
	QWidget * w = currentWidget();
	if (w == nullptr)
		return QWidget::minimumSizeHint();
	return w->minimumSizeHint();
}


void StackedWidgetResizable::onCurrentChanged(int /*index*/) {
	updateGeometry();
	if (parentWidget() != nullptr)
		parentWidget()->updateGeometry();
}

} // namespace Pavix
