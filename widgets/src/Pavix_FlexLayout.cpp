/*
 * Flows child widgets into wrapped rows or columns on a content widget inside a scroll area.
 * Adding, removing or replacing a widget, changing the direction and resizing all end in
 * updateLayout(), which has calculateLayout() compute the positions and then applies them. The
 * size hint uses the same calculation without moving anything. Hidden widgets stay in the list but
 * take no space.
 */
#include "Pavix_FlexLayout.h"

#include <algorithm>

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Pavix {

namespace {

/*! Places the items one after another along one axis and starts a new line where the next one
	would pass avail (never before the first of a line); returns the extent across all lines.
	Both flow directions use it with the axes swapped.
*/
template <typename ItemT>
int flowItems(QList<ItemT> & items, int avail, int gap, int ItemT::*pos, int ItemT::*crossPos,
			  int ItemT::*size, int ItemT::*crossSize)
{
	// With avail 100, gap 6 and sizes 40, 50 and 30, the first two go to 0 and 46. The third would
	// reach 102 + 30, so it starts a new line. If the cross sizes are 20, 25 and 10, that line
	// lies at 25 + 6 = 31 and the result is 41.
	int p = 0, c = 0, lineSize = 0;
	for (ItemT & it : items) {
		// The test p > 0 lets an item larger than avail stay first on its line instead of leaving
		// an empty line before it.
		if (p > 0 && p + it.*size > avail) {
			c += lineSize + gap;
			p = 0;
			lineSize = 0;
		}
		it.*pos = p;
		it.*crossPos = c;
		p += it.*size + gap;
		lineSize = std::max(lineSize, it.*crossSize);
	}
	return c + lineSize;
}

} // namespace

FlexLayout::FlexLayout(QWidget * parent) :
	QWidget(parent),
	m_flowDirection(LeftToRight)
{
	m_contentWidget = new QWidget;
	m_scrollArea = new QScrollArea(this);
	m_scrollArea->setFrameShape(QFrame::NoFrame);
	// The content widget's size is set by updateLayout(), so the scroll area must not resize it.
	m_scrollArea->setWidgetResizable(false);
	m_scrollArea->setWidget(m_contentWidget);
	m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->setSpacing(0);
	lay->addWidget(m_scrollArea);
}


void FlexLayout::setFlowDirection(FlowDirection flowDirection) {
	if (flowDirection == m_flowDirection)
		return;
	m_flowDirection = flowDirection;
	updateLayout();
}


void FlexLayout::addWidget(QWidget * w) {
	w->setParent(m_contentWidget);
	m_widgets.append(w);
	// setParent() hides a widget, and calculateLayout() skips hidden ones, so it has to be shown
	// before the layout is updated.
	w->show();
	updateLayout();
}


void FlexLayout::removeWidget(QWidget * w) {
	int idx = m_widgets.indexOf(w);
	if (idx == -1)
		return;
	m_widgets.removeAt(idx);
	delete w;
	updateLayout();
}


void FlexLayout::removeWidgetAt(int index) {
	Q_ASSERT(index >= 0 && index < m_widgets.count());
	delete m_widgets[index];
	m_widgets.removeAt(index);
	updateLayout();
}


void FlexLayout::clearWidgets() {
	qDeleteAll(m_widgets);
	m_widgets.clear();
	updateLayout();
}


void FlexLayout::setWidget(int index, QWidget * w) {
	// Q_ASSERT checks nothing in release builds, so the caller must keep index in range.
	Q_ASSERT(index >= 0 && index < m_widgets.count());
	m_widgets[index] = w;
	updateLayout();
}


int FlexLayout::visibleWidgetCount() const {
	int n = 0;
	for (const QWidget * w : m_widgets)
		if (w != nullptr && w->isVisibleTo(this))
			++n;
	return n;
}


void FlexLayout::calculateLayout(QList<Item> & items, unsigned int & width, unsigned int & height) const {
	items.clear();
	for (QWidget * w : m_widgets) {
		// setWidget() can store a null entry. isVisibleTo() asks whether the widget would show if
		// this one did, so the layout also works before the window is shown.
		if (w == nullptr || !w->isVisibleTo(this))
			continue;
		Item it;
		it.widget = w;
		// Takes the current size, raised to the minimum size and to at least 1 pixel.
		it.width = std::max(1, std::max(w->width(), w->minimumWidth()));
		it.height = std::max(1, std::max(w->height(), w->minimumHeight()));
		it.x = 0;
		it.y = 0;
		items.append(it);
	}

	if (m_flowDirection == LeftToRight) {
		m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
		// The wrapping width comes from the parent's contents, not from this widget's own width.
		QWidget * p = parentWidget();
		int avail = p != nullptr ? p->contentsRect().width() : 0;
		if (avail <= 0)
			return;
		width = static_cast<unsigned int>(avail);
		if (items.isEmpty()) {
			height = 0;
			return;
		}
		height = static_cast<unsigned int>(
			flowItems(items, avail, GAP, &Item::x, &Item::y, &Item::width, &Item::height));
	}
	else {
		m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
		int avail = m_scrollArea->viewport()->height();
		if (avail <= 0)
			return;
		height = static_cast<unsigned int>(avail);
		if (items.isEmpty()) {
			width = 0;
			return;
		}
		width = static_cast<unsigned int>(
			flowItems(items, avail, GAP, &Item::y, &Item::x, &Item::height, &Item::width));
	}
}


void FlexLayout::updateLayout() {
	QList<Item> items;
	// These zeros remain when calculateLayout() finds no available extent; the content widget then
	// shrinks to nothing and the items stay at 0, 0.
	unsigned int w = 0, h = 0;
	calculateLayout(items, w, h);
	m_contentWidget->resize(static_cast<int>(w), static_cast<int>(h));
	for (const Item & it : items)
		it.widget->setGeometry(it.x, it.y, it.width, it.height);
}


QSize FlexLayout::sizeHint() const {
	QList<Item> items;
	unsigned int w = 0, h = 0;
	calculateLayout(items, w, h);
	return QSize(static_cast<int>(w) + 2, static_cast<int>(h) + 2);
}


void FlexLayout::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	updateLayout();
}

} // namespace Pavix
