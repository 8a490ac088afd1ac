/*
 * Lets the mouse drag a legend across the plot canvas. eventFilter() turns a left press on a
 * legend, the moves after it and the left release into pressed(), moved() and released(). In
 * between, the legend item itself is hidden and drawOverlay() paints it, so a move updates the
 * overlay without a replot. m_overlay marks a running drag for the event filter, m_currentItem
 * names the dragged item for the other methods, and both are cleared on release. While dragging,
 * the offsets count from the top left corner; released() recounts them from the corner it picks.
 */
#include "Lmp_LegendItemMover.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSize>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

#include "Lmp_AbstractChartModel.h"
#include "Lmp_Chart.h"
#include "Lmp_LegendItem.h"
#include "Lmp_Overlay.h"
#include "Lmp_PlotZoomer.h"

namespace LMP {

namespace {

// Rounds to whole pixels, so 10.6 becomes 11. Qt 6 has position() in place of the deprecated
// localPos().
QPoint eventPos(const QMouseEvent * e) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	return e->position().toPoint();
#else
	return e->localPos().toPoint();
#endif
}

} // namespace


LegendItemMover::LegendItemMover(QwtPlot * plot, LMP::PlotZoomer * zoomer) :
	QObject(plot),
	m_currentItem(nullptr),
	m_zoomer(zoomer)
{
	// Without a plot there is no parent either: plot() then gives null and the other methods
	// return early.
	if (plot != nullptr)
		plot->canvas()->installEventFilter(this);
}


LegendItemMover::~LegendItemMover() {
	// The QPointer is null if the overlay was already destroyed elsewhere, so this cannot delete
	// it twice.
	delete m_overlay;
}


// The plot is not stored but read from the QObject parent, so callers have to expect null.
QwtPlot * LegendItemMover::plot() {
	return qobject_cast<QwtPlot *>(parent());
}


const QwtPlot * LegendItemMover::plot() const {
	return qobject_cast<const QwtPlot *>(parent());
}


QRectF LegendItemMover::canvasRect() const {
	const QwtPlot * p = plot();
	return p ? QRectF(p->canvas()->contentsRect()) : QRectF();
}


// Qwt keeps its item list sorted by ascending z, so walking it backwards finds the legend drawn on
// top first where several overlap.
QwtPlotItem * LegendItemMover::itemAt(const QPoint & pos) const {
	const QwtPlot * p = plot();
	if (p == nullptr)
		return nullptr;
	const QwtPlotItemList & items = p->itemList();
	for (int i = items.size() - 1; i >= 0; --i) {
		QwtPlotItem * item = items[i];
		if (item->isVisible() && item->rtti() == QwtPlotItem::Rtti_PlotLegend) {
			const QwtPlotLegendItem * l = static_cast<const QwtPlotLegendItem *>(item);
			if (l->geometry(canvasRect()).contains(pos))
				return item;
		}
	}
	return nullptr;
}


// A plain QwtPlot that is not a Chart counts as having no model.
bool LegendItemMover::hasModel() const {
	const Chart * chart = dynamic_cast<const Chart *>(plot());
	return chart != nullptr && chart->model() != nullptr;
}


bool LegendItemMover::pressed(const QPoint & pos) {
	// the drop writes into the model: no model, no drag
	if (!hasModel())
		return false;
	// A legend that is not a LegendItem gives null here and is not dragged.
	m_currentItem = dynamic_cast<LegendItem *>(itemAt(pos));
	if (m_currentItem == nullptr)
		return false;
	m_mousePos = pos;
	// keep the legend where it is, now measured from the top left corner
	const QRectF r = canvasRect();
	// The geometry has to be read before the alignment changes, because it depends on alignment
	// and offsets. With a canvas rectangle starting at 0, a legend whose left edge lies at 290
	// gets the horizontal offset 290, whichever corner it was attached to before.
	const QRect g = m_currentItem->geometry(r);
	m_currentItem->setAlignment(Qt::AlignLeft | Qt::AlignTop);
	m_currentItem->setOffsetInCanvas(Qt::Horizontal, static_cast<int>(g.left() - r.left()));
	m_currentItem->setOffsetInCanvas(Qt::Vertical, static_cast<int>(g.top() - r.top()));
	setItemVisible(false);
	if (m_zoomer != nullptr) {
		// The zoomer stays off until released() runs, so each successful press needs its release.
		m_zoomer->m_enabled = false;
		plot()->replot();
	}
	return true;
}


// Adds the pointer's way since the last call to the offsets, which pressed() has based on the top
// left corner. True means that the overlay has to be redrawn.
bool LegendItemMover::moved(const QPoint & pos) {
	if (plot() == nullptr || m_currentItem == nullptr)
		return false;
	double ox = m_currentItem->offsetInCanvas(Qt::Horizontal) + (pos.x() - m_mousePos.x());
	double oy = m_currentItem->offsetInCanvas(Qt::Vertical) + (pos.y() - m_mousePos.y());
	ox = qMax(ox, -1.0);
	oy = qMax(oy, -1.0);
	const QRectF r = canvasRect();
	const QRect g = m_currentItem->geometry(r);
	// The upper limit comes last and so wins over the lower one. In a canvas rectangle 400 wide
	// starting at 0, a legend 100 wide stops at offset 300; one 450 wide is pulled to -50.
	ox = qMin(ox, r.left() + r.width() - g.width());
	oy = qMin(oy, r.top() + r.height() - g.height());
	m_currentItem->setOffsetInCanvas(Qt::Horizontal, static_cast<int>(ox));
	m_currentItem->setOffsetInCanvas(Qt::Vertical, static_cast<int>(oy));
	// Stored even if the offset was limited, so the next step counts from the pointer and not from
	// where the legend stopped.
	m_mousePos = pos;
	return true;
}


// Ends the drag. The position is written only if there is still an item and a model; showing the
// item and enabling the zoomer happen in either case.
void LegendItemMover::released(const QPoint & /*pos*/) {
	Chart * chart = dynamic_cast<Chart *>(plot());
	if (m_currentItem != nullptr && chart != nullptr && chart->model() != nullptr) {
		const QRectF r = canvasRect();
		const int W = static_cast<int>(r.width());
		const int H = static_cast<int>(r.height());
		const int ox = m_currentItem->offsetInCanvas(Qt::Horizontal);
		const int oy = m_currentItem->offsetInCanvas(Qt::Vertical);
		const QRect g = m_currentItem->geometry(r);

		const int left = qMin(ox, W - (g.right() - ox + 1));
		const int right = qMax(0, W - g.right() + 1);
		const int top = qMin(oy, H - (g.bottom() - oy + 1));
		const int bottom = qMax(0, H - g.bottom() + 1);
		const int l2 = left * left, r2 = right * right, t2 = top * top, b2 = bottom * bottom;
		// Squared distances to the four corners are enough for comparing. With left 300, right 20,
		// top 10 and bottom 150, TR is 500 against 90100 for TL and 22900 for BR, so corner 3 wins
		// and the offset stored is (20, 10).
		const int TL = l2 + t2, TR = r2 + t2, BL = l2 + b2, BR = r2 + b2;

		// corner codes of the model: 1 top left, 3 top right, 5 bottom right, 7 bottom left
		int bestTop = (l2 > r2) ? 3 : 1;
		const int bestTopDist = (bestTop == 3) ? TR : TL;
		int corner = bestTop;
		if (BR < bestTopDist)
			corner = (l2 < r2) ? 7 : 5;
		else if (BL < bestTopDist)
			corner = 7;

		const bool rightSide = (corner == 3 || corner == 5);
		const bool bottomSide = (corner == 5 || corner == 7);
		const int h = rightSide ? right : left;
		const int v = bottomSide ? bottom : top;
		// The corner goes in before the offset, since the two distances are measured from that
		// corner.
		chart->model()->setData(corner, AbstractChartModel::CHART_LEGEND_ALIGNMENT);
		chart->model()->setData(QSize(h, v), AbstractChartModel::CHART_LEGEND_OFFSET);
		// the model may not have announced anything (same values): place the item here too
		if (m_currentItem != nullptr) {
			m_currentItem->setAlignment((rightSide ? Qt::AlignRight : Qt::AlignLeft) |
										(bottomSide ? Qt::AlignBottom : Qt::AlignTop));
			m_currentItem->setOffsetInCanvas(Qt::Horizontal, h);
			m_currentItem->setOffsetInCanvas(Qt::Vertical, v);
		}
	}
	// Must come before m_currentItem is cleared, because setItemVisible() does nothing without an
	// item.
	setItemVisible(true);
	m_currentItem = nullptr;
	if (m_zoomer != nullptr)
		m_zoomer->m_enabled = true;
}


// Shows or hides the dragged item by repainting only its own area of the canvas instead of
// replotting everything.
void LegendItemMover::setItemVisible(bool visible) {
	QwtPlot * p = plot();
	if (p == nullptr || m_currentItem == nullptr || m_currentItem->isVisible() == visible)
		return;
	// With auto replot on, setVisible() would trigger a full replot, so it is off for the change
	// and then put back as it was.
	const bool autoReplot = p->autoReplot();
	p->setAutoReplot(false);
	m_currentItem->setVisible(visible);
	p->setAutoReplot(autoReplot);
	// The canvas caches its picture; without dropping the cache the repaint would bring back the
	// old state of the legend.
	if (QwtPlotCanvas * c = qobject_cast<QwtPlotCanvas *>(p->canvas()))
		c->invalidateBackingStore();
	p->canvas()->repaint(maskHint());
}


// The item's rectangle, one pixel larger to the right and below. It is empty when nothing is
// dragged.
QRegion LegendItemMover::maskHint() const {
	if (m_currentItem == nullptr)
		return QRegion();
	return QRegion(m_currentItem->geometry(canvasRect()).adjusted(0, 0, 1, 1));
}


// Paints the item although it is hidden: visibility is checked by the plot when it draws its
// items, not by this direct call.
void LegendItemMover::drawOverlay(QPainter * painter) const {
	const QwtPlot * p = plot();
	if (p == nullptr || m_currentItem == nullptr)
		return;
	const QwtScaleMap xMap = p->canvasMap(m_currentItem->xAxis());
	const QwtScaleMap yMap = p->canvasMap(m_currentItem->yAxis());
	painter->setRenderHint(QPainter::Antialiasing,
						   m_currentItem->testRenderHint(QwtPlotItem::RenderAntialiased));
	m_currentItem->draw(painter, xMap, yMap, canvasRect());
}


// Events of objects other than the canvas go to the base class. Only a press that starts a drag is
// swallowed; moves and releases are passed on even during one.
bool LegendItemMover::eventFilter(QObject * object, QEvent * event) {
	QwtPlot * p = plot();
	if (p == nullptr || object != p->canvas())
		return QObject::eventFilter(object, event);
	switch (event->type()) {
		case QEvent::MouseButtonPress : {
			const QMouseEvent * me = static_cast<QMouseEvent *>(event);
			// An existing overlay means that a drag is running, so a second press does not start
			// another.
			if (m_overlay != nullptr || me->button() != Qt::LeftButton)
				return false;
			if (!pressed(eventPos(me)))
				return false;
			m_overlay = new Overlay(p->canvas(), this);
			m_overlay->updateOverlay();
			m_overlay->show();
			// the zoomer, filtering before us, must not start a rubber band
			return true;
		}
		case QEvent::MouseMove : {
			if (m_overlay == nullptr)
				return false;
			if (moved(eventPos(static_cast<QMouseEvent *>(event))))
				m_overlay->updateOverlay();
			return false;
		}
		case QEvent::MouseButtonRelease : {
			const QMouseEvent * me = static_cast<QMouseEvent *>(event);
			if (m_overlay == nullptr || me->button() != Qt::LeftButton)
				return false;
			// The item is put in place and shown again before the overlay goes.
			released(eventPos(me));
			delete m_overlay;
			m_overlay = nullptr;
			return false;
		}
		default :
			return false;
	}
}

} // namespace LMP
