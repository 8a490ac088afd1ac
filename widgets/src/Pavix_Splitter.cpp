/*
 * Wraps a QSplitter and keeps m_collapsedWidgets beside it, one flag per splitter index. Adding,
 * inserting and collapsing each update the flags and then call adjustSizes(), which divides the
 * space anew and so discards sizes dragged by the user. Widgets put straight into splitter() would
 * leave the two lists out of step.
 */
#include "Pavix_Splitter.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

#include "Pavix_FeatureWidget.h"

namespace Pavix {

Splitter::Splitter(QWidget * parent) :
	Splitter(Qt::Vertical, parent)
{
}


Splitter::Splitter(Qt::Orientation orientation, QWidget * parent) :
	QWidget(parent),
	m_splitter(nullptr),
	m_verticalLayout(nullptr),
	m_horizontalLayout(nullptr),
	m_filler(nullptr)
{
	setup(orientation);
}


void Splitter::setup(Qt::Orientation orientation) {
	m_splitter = new QSplitter(orientation, this);
	m_splitter->setChildrenCollapsible(false);
	m_filler = new QWidget(this);
	QSizePolicy policy = m_filler->sizePolicy();
	policy.setVerticalPolicy(QSizePolicy::Expanding);
	policy.setVerticalStretch(1);
	m_filler->setSizePolicy(policy);
	m_filler->hide();
	QBoxLayout * lay;
	if (orientation == Qt::Horizontal)
		lay = m_horizontalLayout = new QHBoxLayout(this);
	else
		lay = m_verticalLayout = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->addWidget(m_splitter);
	lay->addWidget(m_filler);
}


void Splitter::addWidget(QWidget * w) {
	// QSplitter moves a widget it already holds instead of adding it, which would leave one flag
	// too many.
	Q_ASSERT(widgetIndex(w) == -1);
	m_splitter->addWidget(w);
	m_collapsedWidgets.append(false);
	adjustSizes();
}


void Splitter::insertWidget(int index, QWidget * w) {
	Q_ASSERT(widgetIndex(w) == -1);
	Q_ASSERT(index >= 0 && index < m_splitter->count());
	m_splitter->insertWidget(index, w);
	m_collapsedWidgets.insert(index, false);
	adjustSizes();
}


int Splitter::widgetIndex(QWidget * w) const {
	return m_splitter->indexOf(w);
}


void Splitter::setWidgetCollapsed(QWidget * w, bool collapsed) {
	int idx = widgetIndex(w);
	Q_ASSERT(idx != -1);
	m_collapsedWidgets[idx] = collapsed;
	adjustSizes();
}


void Splitter::resizeWidgetsCollapsed(FeatureWidget * widget) {
	setWidgetCollapsed(widget, true);
}


void Splitter::resizeWidgetsExpand(FeatureWidget * widget) {
	setWidgetCollapsed(widget, false);
}


void Splitter::adjustSizes() {
	int n = m_splitter->count();
	Q_ASSERT(m_collapsedWidgets.count() == n);
	int open = m_collapsedWidgets.count(false);
	QList<int> sizes;
	if (open > 0) {
		m_filler->hide();
		// The numbers are weights: with three widgets, one of them collapsed, the open ones get
		// 10000 / 2 = 5000 each and the collapsed one 1, which QSplitter raises to its minimum
		// size as children cannot collapse.
		for (bool c : m_collapsedWidgets)
			sizes.append(c ? 1 : 10000 / open);
		m_splitter->setSizes(sizes);
	}
	else {
		m_filler->show();
		for (int i = 0; i < n; ++i)
			sizes.append(1);
		m_splitter->setSizes(sizes);
		m_filler->resize(100, 10000);
	}
}

} // namespace Pavix
