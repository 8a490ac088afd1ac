/*
 * Turns the mouse position into one row per curve worth showing and paints the rows, under a
 * title, in a rounded box beside a vertical line. append() and move() refill m_layoutItems through
 * updateLayoutItems() before Qwt handles the position; trackerRect() then measures the box from
 * those rows and drawTracker() paints them. Measuring and painting are separate walks over the
 * same list, so spacing, fonts and icon sizes have to agree in both. The title is not stored but
 * composed anew from trackerPosition().
 */
#include "Lmp_CurveTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QPainter>

#include <qwt_graphic.h>
#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include <Pavix_FontWeight.h>

#include "Lmp_PlotCurve.h"

namespace LMP {

namespace {

// box layout in pixels
const int BOX_MARGIN = 6;
const int ROW_SPACING = 1;
const int ICON_SPACING = 4;
// distance of the box from the tracker line
const int LINE_DISTANCE = 12;

// The number changes its meaning in updateLayoutItems(): the curve's value in candidates, its
// distance from the mouse in selected.
typedef QPair<double, const PlotCurve *> Candidate;

const QwtGraphic * iconOf(const QList<QVariant> & data) {
	// A row without icon starts with its text, so the type has to be checked. The pointer returned
	// leads into the variant and holds only while the list is unchanged.
	if (data.isEmpty() || data.first().userType() != qMetaTypeId<QwtGraphic>())
		return nullptr;
	return static_cast<const QwtGraphic *>(data.first().constData());
}

QwtText textOf(const QList<QVariant> & data) {
	return data.isEmpty() ? QwtText() : data.last().value<QwtText>();
}

} // namespace


bool lessThanByDistance(const QPair<double, const LMP::PlotCurve *> & a, const QPair<double, const LMP::PlotCurve *> & b) {
	return a.first < b.first;
}


CurveTracker::CurveTracker(QWidget * canvas, const LMP::ChartAxis * xAxis) :
	QwtPlotPicker(canvas),
	PlotPickerText(xAxis),
	m_visible(false),
	m_numberFormat('f'),
	m_numberPrecision(2),
	m_borderRadius(10.0),
	m_backgroundBrush(labelBackground()),
	m_titleFont("Monospace", 10)
{
	// active whenever the mouse moves over the canvas, without a button
	setStateMachine(new QwtPickerTrackerMachine);
	setRubberBand(QwtPicker::VLineRubberBand);
	const QPen navy(QColor("Navy"));
	setRubberBandPen(navy);
	m_borderPen = navy;
	Pavix::setFontWeight(m_titleFont, 700);
	setTrackerFont(QFont("Monospace", 9));
	setTrackerMode(QwtPicker::AlwaysOff);
}


void CurveTracker::setVisible(bool visible) {
	m_visible = visible;
	setRubberBand(visible ? QwtPicker::VLineRubberBand : QwtPicker::NoRubberBand);
	setTrackerMode(visible ? QwtPicker::AlwaysOn : QwtPicker::AlwaysOff);
}


QwtText CurveTracker::title() const {
	if (plot() == nullptr)
		return QwtText();
	QwtText t = composeTrackerText(plot(), QwtPicker::CrossRubberBand, trackerPosition());
	t.setRenderFlags(Qt::AlignRight | Qt::AlignVCenter);
	return t;
}


QwtText CurveTracker::trackerText(const QPoint & /*pos*/) const {
	return title();
}


QList<QVariant> CurveTracker::trackerDataAt(const QwtPlotItem * item, const QPointF & pos) const {
	QList<QVariant> row;
	const PlotCurve * curve = dynamic_cast<const PlotCurve *>(item);
	if (curve == nullptr)
		return row;
	const double v = curve->interpolatedValueAt(Qt::Horizontal, pos.x());
	if (std::isnan(v))
		return row;
	// Written as a negation so that a NaN width is refused along with zero and negative ones.
	if (!(curve->boundingRect().width() > 0))
		return row;
	const char format = QByteArray("eEfgG").contains(m_numberFormat) ? m_numberFormat : 'f';
	// With precision 2 the field is 6 wide: 3.14159 becomes "3.14" with two blanks in front, which
	// lines up the values in the monospace font. Longer numbers are not cut.
	const QString text = QString("%L1: %2")
							 .arg(v, m_numberPrecision + 4, format, m_numberPrecision, QLatin1Char(' '))
							 .arg(curve->title().text());
	if (text.isEmpty())
		return row;
	QwtText t(text, QwtText::AutoText);
	t.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
	const QwtGraphic icon = curve->legendIcon(0, curve->legendIconSize());
	if (!icon.isNull())
		row.append(QVariant::fromValue(icon));
	// The text goes last, with or without an icon; iconOf() and textOf() depend on this order.
	row.append(QVariant::fromValue(t));
	return row;
}


void CurveTracker::updateLayoutItems(const QPointF & pos, QList<LayoutItem> & layout) const {
	const QwtPlot * p = plot();
	if (p == nullptr) {
		layout.clear();
		return;
	}
	const double yLeft = p->canvasMap(QwtPlot::yLeft).invTransform(pos.y());
	const double yRight = p->canvasMap(QwtPlot::yRight).invTransform(pos.y());
	const double xBottom = p->canvasMap(QwtPlot::xBottom).invTransform(pos.x());
	const double xTop = p->canvasMap(QwtPlot::xTop).invTransform(pos.x());
	// An inverted axis, say 10 to 0, becomes 0 to 10; contains() would refuse every value
	// otherwise.
	const QwtInterval leftRange = p->axisInterval(QwtPlot::yLeft).normalized();
	const QwtInterval rightRange = p->axisInterval(QwtPlot::yRight).normalized();
	auto xAt = [&](const PlotCurve * c) { return c->xAxis() == QwtPlot::xTop ? xTop : xBottom; };
	auto yAt = [&](const PlotCurve * c) { return c->yAxis() == QwtPlot::yRight ? yRight : yLeft; };

	QList<Candidate> candidates;
	for (const QwtPlotItem * item : p->itemList()) {
		const PlotCurve * curve = dynamic_cast<const PlotCurve *>(item);
		if (curve == nullptr || !curve->isTracked())
			continue;
		const double v = curve->interpolatedValueAt(Qt::Horizontal, xAt(curve));
		const QwtInterval & range = (curve->yAxis() == QwtPlot::yRight) ? rightRange : leftRange;
		if (!std::isnan(v) && range.contains(v))
			candidates.append(Candidate(v, curve));
	}
	std::stable_sort(candidates.begin(), candidates.end(), lessThanByDistance);

	// the curves nearest to the mouse, at most MAX_ROWS
	const PlotCurve * nearest = nullptr;
	double nearestDistance = std::numeric_limits<double>::max();
	QList<Candidate> selected;
	for (const Candidate & c : candidates) {
		// The distance is in units of the curve's own y axis, not in pixels. On a tie the
		// candidate met first, the one with the smaller value, stays nearest.
		const double d = std::fabs(yAt(c.second) - c.first);
		if (d < nearestDistance) {
			nearestDistance = d;
			nearest = c.second;
		}
		if (selected.size() < MAX_ROWS) {
			selected.append(Candidate(d, c.second));
			continue;
		}
		// The candidates come in ascending order, so on one y axis a row farther away than the new
		// one is found at the front, and the new one belongs at the end. With the mouse at 15 and
		// curves at 1 to 25, the rows first hold 1 to 20; 21 to 24 push out 1 to 4, and 25, as far
		// away as 5, is left out.
		for (int k = 0; k < selected.size(); ++k) {
			if (selected[k].first > d) {
				selected.removeAt(k);
				if (k < MAX_ROWS - 1)
					selected.append(Candidate(d, c.second));
				break;
			}
		}
	}

	int n = 0;
	// Backwards, so that the largest value becomes the top row.
	for (int k = selected.size() - 1; k >= 0; --k) {
		const PlotCurve * curve = selected[k].second;
		QList<QVariant> data = trackerDataAt(curve, QPointF(xAt(curve), yAt(curve)));
		if (data.isEmpty())
			continue;
		if (curve == nearest) {
			QwtText t = data.last().value<QwtText>();
			// The bold font is set on the text itself, where it takes precedence over the font
			// passed to textSize(), so boxSize() measures the row as it is drawn.
			QFont f = t.usedFont(trackerFont());
			Pavix::setFontWeight(f, 700);
			t.setFont(f);
			data.last() = QVariant::fromValue(t);
		}
		if (layout.size() <= n)
			layout.append(LayoutItem());
		layout[n].plotItem = curve;
		layout[n].data = data;
		++n;
	}
	while (layout.size() > n)
		layout.removeLast();
}


void CurveTracker::append(const QPoint & pos) {
	// The base call refreshes the display, which asks for the box at once, so the rows must be up
	// to date first.
	updateLayoutItems(QPointF(pos), m_layoutItems);
	QwtPlotPicker::append(pos);
}


void CurveTracker::move(const QPoint & pos) {
	updateLayoutItems(QPointF(pos), m_layoutItems);
	QwtPlotPicker::move(pos);
}


QSize CurveTracker::boxSize() const {
	const QSizeF titleSize = title().textSize(m_titleFont);
	double width = titleSize.width();
	double height = titleSize.height();
	for (const LayoutItem & item : m_layoutItems) {
		const QwtGraphic * icon = iconOf(item.data);
		const QSizeF iconSize = icon ? icon->defaultSize() : QSizeF(0, 0);
		const QSizeF textSize = textOf(item.data).textSize(trackerFont());
		width = std::max(width, iconSize.width() + (icon ? ICON_SPACING : 0) + textSize.width());
		height += ROW_SPACING + std::max(iconSize.height(), textSize.height());
	}
	// Rounded up before the margins are added on both sides: content of 100.2 x 40 gives 113 x 52.
	return QSize(static_cast<int>(std::ceil(width)) + 2 * BOX_MARGIN,
				 static_cast<int>(std::ceil(height)) + 2 * BOX_MARGIN);
}


QRect CurveTracker::trackerRect(const QFont & /*font*/) const {
	const QWidget * canvas = parentWidget();
	const QPoint pos = trackerPosition();
	// Qwt reports a negative position while the mouse is off the canvas.
	if (!m_visible || plot() == nullptr || canvas == nullptr || pos.x() < 0 || pos.y() < 0)
		return QRect();
	const QRect area = canvas->contentsRect();
	const QSize size = boxSize();
	// right of the line, on the left when it does not fit
	int x = pos.x() + LINE_DISTANCE;
	// With the right edge at 399, the mouse at 350 and a box 100 wide, 362 + 100 is too far, so
	// the box starts at 350 - 12 - 100 = 238.
	if (x + size.width() > area.right())
		x = pos.x() - LINE_DISTANCE - size.width();
	x = std::max(x, area.left());
	int y = pos.y() - size.height() / 2;
	y = std::min(y, area.bottom() - size.height());
	// Comes last, so that a box taller than the canvas keeps its title in view and loses rows at
	// the bottom.
	y = std::max(y, area.top());
	return QRect(QPoint(x, y), size);
}


void CurveTracker::drawTracker(QPainter * painter) const {
	if (!m_visible)
		return;
	const QRect box = trackerRect(painter->font());
	if (box.isEmpty())
		return;
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, true);
	painter->setPen(m_borderPen);
	painter->setBrush(m_backgroundBrush);
	// The outline is centred on the rectangle, so it is drawn half a pen width inside to stay
	// within the box given to Qwt.
	const double half = m_borderPen.widthF() / 2;
	painter->drawRoundedRect(QRectF(box).adjusted(half, half, -half - 1, -half - 1), m_borderRadius, m_borderRadius);

	const QRect inner = box.adjusted(BOX_MARGIN, BOX_MARGIN, -BOX_MARGIN, -BOX_MARGIN);
	painter->setPen(QPen(Qt::black));
	QwtText t = title();
	t.setFont(m_titleFont);
	const int titleHeight = static_cast<int>(std::ceil(t.textSize(m_titleFont).height()));
	t.draw(painter, QRect(inner.left(), inner.top(), inner.width(), titleHeight));

	// Texts without a font of their own use the painter's, which must be the one boxSize()
	// measured with.
	painter->setFont(trackerFont());
	int y = inner.top() + titleHeight;
	for (const LayoutItem & item : m_layoutItems) {
		const QwtGraphic * icon = iconOf(item.data);
		const QwtText text = textOf(item.data);
		const QSizeF iconSize = icon ? icon->defaultSize() : QSizeF(0, 0);
		const QSizeF textSize = text.textSize(trackerFont());
		const int rowHeight = static_cast<int>(std::ceil(std::max(iconSize.height(), textSize.height())));
		y += ROW_SPACING;
		int x = inner.left();
		if (icon != nullptr) {
			const QRectF r(x, y + (rowHeight - iconSize.height()) / 2, iconSize.width(), iconSize.height());
			icon->render(painter, r, Qt::KeepAspectRatio);
			x += static_cast<int>(std::ceil(iconSize.width())) + ICON_SPACING;
		}
		text.draw(painter, QRect(x, y, inner.right() - x + 1, rowHeight));
		y += rowHeight;
	}
	painter->restore();
}

} // namespace LMP
