/*
 * Draws arrows for the samples of a vector field and holds the settings that shape them.
 * drawSeries maps sample positions to pixels, either one by one or averaged per raster cell, and
 * hands each vector to drawSymbol, which derives length, colour and angle and lets the one shared
 * symbol paint itself. The samples sit in a data object that setSamples replaces as a whole, so
 * its bounding rectangle can be cached.
 */
#include "Lmp_VectorFieldItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <QPainter>

#include <qwt_color_map.h>
#include <qwt_graphic.h>
#include <qwt_scale_map.h>

#include "Lmp_VectorFieldArrow.h"

namespace LMP {

namespace {

/*! Samples with their bounding rectangle of the positions (NaN positions left out). */
class VectorFieldData : public QwtArraySeriesData<VectorFieldSample> {
public:
	explicit VectorFieldData(const QVector<VectorFieldSample> & samples) :
		QwtArraySeriesData<VectorFieldSample>(samples)
	{
	}
	// The result is cached in d_boundingRect; a negative width marks it as not yet computed. One
	// sample gives width 0, which counts as computed.
	QRectF boundingRect() const override {
		if (d_boundingRect.width() < 0) {
			double x1 = 0, x2 = -1, y1 = 0, y2 = -1;
			bool first = true;
			for (const VectorFieldSample & s : d_samples) {
				// A NaN taken as the first value would stay in the minimum and maximum, because
				// comparisons with NaN are false.
				if (std::isnan(s.x) || std::isnan(s.y))
					continue;
				if (first) {
					x1 = x2 = s.x;
					y1 = y2 = s.y;
					first = false;
					continue;
				}
				x1 = std::min(x1, s.x);
				x2 = std::max(x2, s.x);
				y1 = std::min(y1, s.y);
				y2 = std::max(y2, s.y);
			}
			d_boundingRect = first ? QRectF(1, 1, -2, -2) : QRectF(x1, y1, x2 - x1, y2 - y1);
		}
		return d_boundingRect;
	}
};

// length of every arrow when the magnitude does not set it
const double FIXED_ARROW_LENGTH = 10.0;

} // namespace


VectorFieldItem::VectorFieldItem(const QString & title) :
	QwtPlotSeriesItem(QwtText(title)),
	m_paintAttributes(0),
	m_magnitudeModes(MagnitudeAsLength),
	m_symbol(new VectorFieldArrow),
	m_pen(Qt::black),
	m_brush(Qt::black, Qt::SolidPattern),
	m_rasterSize(20, 20),
	m_indicatorOrigin(OriginCenter),
	m_magnitudeScaleFactor(1.0)
{
	setData(new VectorFieldData(QVector<VectorFieldSample>()));
	setItemAttribute(QwtPlotItem::Legend, true);
	setItemAttribute(QwtPlotItem::AutoScale, true);
	setZ(20);
}


// Defined here because the header only forward-declares the symbol and colour map classes, and
// unique_ptr needs the complete types to delete them.
VectorFieldItem::~VectorFieldItem() = default;


void VectorFieldItem::setPaintAttribute(PaintAttribute attribute, bool on) {
	const int old = m_paintAttributes;
	if (on)
		m_paintAttributes |= attribute;
	else
		m_paintAttributes &= ~attribute;
	// Setting a bit that is already set triggers no refresh.
	if (old != m_paintAttributes)
		itemChanged();
}


void VectorFieldItem::setMagnitudeMode(MagnitudeMode mode, bool on) {
	const int old = m_magnitudeModes;
	if (on)
		m_magnitudeModes |= mode;
	else
		m_magnitudeModes &= ~mode;
	if (old != m_magnitudeModes)
		itemChanged();
}


void VectorFieldItem::setSymbol(std::unique_ptr<LMP::VectorFieldSymbol> symbol) {
	if (symbol == nullptr)
		return;
	m_symbol = std::move(symbol);
	itemChanged();
}


void VectorFieldItem::setPen(const QPen & pen) {
	m_pen = pen;
	itemChanged();
	legendChanged();
}


void VectorFieldItem::setBrush(const QBrush & brush) {
	m_brush = brush;
	itemChanged();
	// The legend icon is made from the brush, so the legend has to follow.
	legendChanged();
}


void VectorFieldItem::setRasterSize(const QSizeF & size) {
	m_rasterSize = size;
	itemChanged();
}


void VectorFieldItem::setIndicatorOrigin(IndicatorOrigin origin) {
	m_indicatorOrigin = origin;
	itemChanged();
}


void VectorFieldItem::setSamples(const QVector<VectorFieldSample> & samples) {
	setData(new VectorFieldData(samples));
}


void VectorFieldItem::setColorMap(std::unique_ptr<QwtColorMap> colorMap) {
	if (colorMap == nullptr && m_colorMap == nullptr)
		return;
	m_colorMap = std::move(colorMap);
	itemChanged();
}


void VectorFieldItem::setMagnitudeRange(const QwtInterval & range) {
	m_magnitudeRange = range;
	itemChanged();
}


void VectorFieldItem::setMagnitudeScaleFactor(double factor) {
	m_magnitudeScaleFactor = factor;
	itemChanged();
}


// With MagnitudeAsLength, magnitude 3 and factor 2 give 6 pixels. Without it a zero or NaN
// magnitude still gives 0, so that no arrow is drawn.
double VectorFieldItem::arrowLength(double magnitude) const {
	if (!testMagnitudeMode(MagnitudeAsLength))
		return magnitude > 0 ? FIXED_ARROW_LENGTH : 0.0;
	return magnitude * m_magnitudeScaleFactor;
}


QRectF VectorFieldItem::boundingRect() const {
	return dataRect();
}


// A valid range that was set wins; otherwise the samples are scanned. With no usable magnitude lo
// stays above hi and the interval is invalid, which makes drawSymbol keep the colours of pen and
// brush.
QwtInterval VectorFieldItem::colorRange() const {
	if (m_magnitudeRange.isValid())
		return m_magnitudeRange;
	double lo = std::numeric_limits<double>::max();
	double hi = -lo;
	for (size_t i = 0; i < dataSize(); ++i) {
		const double m = sample(static_cast<int>(i)).magnitude();
		if (std::isnan(m))
			continue;
		lo = std::min(lo, m);
		hi = std::max(hi, m);
	}
	return lo <= hi ? QwtInterval(lo, hi) : QwtInterval();
}


void VectorFieldItem::drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
								 const QRectF & canvasRect, int from, int to) const
{
	const int n = static_cast<int>(dataSize());
	if (painter == nullptr || n == 0 || m_symbol == nullptr)
		return;
	// A negative or too large end index means up to the last sample.
	if (to < 0 || to >= n)
		to = n - 1;
	from = std::max(from, 0);
	const bool xInverted = xMap.isInverting();
	const bool yInverted = yMap.isInverting();
	// Computed once per draw, as it may scan the whole series. It covers more than from..to, so
	// colours do not depend on the part being drawn.
	const QwtInterval range = colorRange();

	painter->save();
	if (!testPaintAttribute(FilterVectors) || !m_rasterSize.isValid()) {
		for (int i = from; i <= to; ++i) {
			const VectorFieldSample s = sample(i);
			const QPointF pos(xMap.transform(s.x), yMap.transform(s.y));
			drawSymbol(painter, pos, s.vx, s.vy, xInverted, yInverted, range);
		}
		painter->restore();
		return;
	}

	// one averaged vector per raster cell of the canvas
	const double w = std::max(1.0, m_rasterSize.width());
	const double h = std::max(1.0, m_rasterSize.height());
	const int columns = std::max(1, static_cast<int>(std::ceil(canvasRect.width() / w)));
	const int rows = std::max(1, static_cast<int>(std::ceil(canvasRect.height() / h)));
	struct Cell {
		double x = 0, y = 0, vx = 0, vy = 0;
		int n = 0;
	};
	std::vector<Cell> cells(static_cast<size_t>(columns) * static_cast<size_t>(rows));
	for (int i = from; i <= to; ++i) {
		const VectorFieldSample s = sample(i);
		const double px = xMap.transform(s.x);
		const double py = yMap.transform(s.y);
		// One NaN component would turn the average of its whole cell into NaN.
		if (!canvasRect.contains(px, py) || std::isnan(s.vx) || std::isnan(s.vy))
			continue;
		// A point exactly on the right edge would land one column too far: 400 pixels at width 20
		// give columns 0 to 19, but 400 / 20 is 20.
		const int c = std::min(columns - 1, static_cast<int>((px - canvasRect.left()) / w));
		const int r = std::min(rows - 1, static_cast<int>((py - canvasRect.top()) / h));
		Cell & cell = cells[static_cast<size_t>(r) * static_cast<size_t>(columns) + static_cast<size_t>(c)];
		cell.x += px;
		cell.y += py;
		cell.vx += s.vx;
		cell.vy += s.vy;
		++cell.n;
	}
	for (const Cell & cell : cells) {
		if (cell.n == 0)
			continue;
		// Components are averaged, not magnitudes, so (1, 0) and (-1, 0) in one cell cancel out
		// and draw nothing.
		drawSymbol(painter, QPointF(cell.x / cell.n, cell.y / cell.n), cell.vx / cell.n, cell.vy / cell.n,
				   xInverted, yInverted, range);
	}
	painter->restore();
}


void VectorFieldItem::drawSymbol(QPainter * painter, const QPointF & pos, double vx, double vy, bool xInverted,
								 bool yInverted, const QwtInterval & range) const
{
	const double magnitude = std::sqrt(vx * vx + vy * vy);
	if (std::isnan(magnitude) || std::isnan(pos.x()) || std::isnan(pos.y()))
		return;
	const double length = arrowLength(magnitude);
	// Written as a negation so that a NaN length is refused too.
	if (!(length > 0))
		return;
	QPen pen = m_pen;
	QBrush brush = m_brush;
	if (testMagnitudeMode(MagnitudeAsColor) && m_colorMap != nullptr && range.isValid()) {
		const QColor c = m_colorMap->color(range, magnitude);
		pen.setColor(c);
		brush.setColor(c);
	}
	// pixel direction: screen y grows downwards on an ordinary y axis
	const double dx = xInverted ? -vx : vx;
	const double dy = yInverted ? -vy : vy;
	// An ordinary y axis is inverting, so vector (1, 1) becomes (1, -1) and the angle -45, which
	// QPainter turns counter-clockwise: up and to the right.
	const double angle = std::atan2(dy, dx) * 180.0 / M_PI;
	// The symbol runs from 0 to length; for length 10 a shift of -5 centres it on the position and
	// -10 puts its tip there.
	double shift = 0;
	if (m_indicatorOrigin == OriginCenter)
		shift = -length / 2;
	else if (m_indicatorOrigin == OriginHead)
		shift = -length;

	// All arrows share this symbol, so its length must be set before each paint.
	m_symbol->setLength(length);
	painter->save();
	painter->setPen(pen);
	painter->setBrush(brush);
	// The last transformation acts on the symbol first: it is shifted along its own axis, then
	// turned, then moved to the position. Shifting before the rotation would displace it along the
	// screen's x axis.
	painter->translate(pos);
	painter->rotate(angle);
	painter->translate(shift, 0);
	m_symbol->paint(painter);
	painter->restore();
}


QwtGraphic VectorFieldItem::legendIcon(int, const QSizeF & size) const {
	return defaultIcon(m_brush, size);
}

} // namespace LMP
