/*
 * Implements a curve over raw sample arrays that can be locked while those arrays are exchanged. A
 * lock counter makes the accessors, the drawing and the bounding rectangle answer as for an empty
 * curve. Interpolation and tracker text get the same effect through dataSize(), which is 0 while
 * locked, so their loops and lookups do not touch the samples. Drawing passes either the whole
 * range or the runs between NaN samples to drawRun().
 */
#include "Lmp_PlotCurve.h"

#include <cmath>
#include <limits>

#include <QLocale>
#include <QPainter>

#include <qwt_graphic.h>
#include <qwt_symbol.h>

#include "Lmp_SeriesDataEmpty.h"

namespace LMP {

PlotCurve::PlotCurve() :
	m_splitAtNaN(false), m_lockCount(0), m_emptyData(new SeriesDataEmpty), m_tracked(false)
{
}


PlotCurve::PlotCurve(const QString & title) :
	QwtPlotCurve(title),
	m_splitAtNaN(false), m_lockCount(0), m_emptyData(new SeriesDataEmpty), m_tracked(false)
{
}


PlotCurve::PlotCurve(const QwtText & title) :
	QwtPlotCurve(title),
	m_splitAtNaN(false), m_lockCount(0), m_emptyData(new SeriesDataEmpty), m_tracked(false)
{
}


// Defined here because the unique_ptr member needs the complete SeriesDataEmpty type, which the
// header only declares.
PlotCurve::~PlotCurve() = default;


// Locks nest: after two calls the curve stays locked until unlockData() has been called twice.
void PlotCurve::lockData() {
	++m_lockCount;
}


void PlotCurve::unlockData() {
	if (m_lockCount > 0)
		--m_lockCount;
}


// New arrays are dropped silently while any lock is held, so the last unlockData() has to come
// before this call. The overload with errmsg reports the refusal instead.
void PlotCurve::setRawSamples(const double * x, const double * y, int size) {
	if (isLocked())
		return;
	QwtPlotCurve::setRawSamples(x, y, size);
}


bool PlotCurve::setRawSamples(const double * x, const double * y, int size, std::string & errmsg) {
	if (isLocked()) {
		errmsg = "curve is locked";
		return false;
	}
	QwtPlotCurve::setRawSamples(x, y, size);
	return true;
}


// Returns an empty series rather than null while locked, so a caller can ask for its size without
// a special case.
QwtSeriesData<QPointF> * PlotCurve::data() {
	if (isLocked())
		return m_emptyData.get();
	return QwtPlotCurve::data();
}


const QwtSeriesData<QPointF> * PlotCurve::data() const {
	if (isLocked())
		return m_emptyData.get();
	return QwtPlotCurve::data();
}


// Also 0 when no series is set. The methods below rely on this: they fetch the data pointer
// unchecked but use it only when the size is not 0.
size_t PlotCurve::dataSize() const {
	if (isLocked() || QwtPlotCurve::data() == nullptr)
		return 0;
	return QwtPlotCurve::data()->size();
}


// An index out of range gives 0, which a caller cannot tell from a real coordinate of 0.
double PlotCurve::x(int i) const {
	if (isLocked() || QwtPlotCurve::data() == nullptr || i < 0 || size_t(i) >= QwtPlotCurve::data()->size())
		return 0;
	return QwtPlotCurve::data()->sample(static_cast<size_t>(i)).x();
}


double PlotCurve::y(int i) const {
	if (isLocked() || QwtPlotCurve::data() == nullptr || i < 0 || size_t(i) >= QwtPlotCurve::data()->size())
		return 0;
	return QwtPlotCurve::data()->sample(static_cast<size_t>(i)).y();
}


QRectF PlotCurve::boundingRect() const {
	// The negative width and height mark the rectangle as invalid, so it stands for no extent at
	// all.
	if (isLocked())
		return QRectF(1, 1, -2, -2);
	const double big = std::numeric_limits<double>::max();
	double xmin = big, xmax = -big, ymin = big, ymax = -big;
	const size_t n = dataSize();
	const QwtSeriesData<QPointF> * d = QwtPlotCurve::data();
	for (size_t i = 0; i < n; ++i) {
		const QPointF p = d->sample(i);
		// The coordinates are tested separately, so a sample with NaN in y still widens the x
		// range. Samples (1, 5), (3, NaN) and (2, 7) give left 1, width 2, top 5 and height 2.
		if (!std::isnan(p.x())) {
			xmin = std::min(xmin, p.x());
			xmax = std::max(xmax, p.x());
		}
		if (!std::isnan(p.y())) {
			ymin = std::min(ymin, p.y());
			ymax = std::max(ymax, p.y());
		}
	}
	// A direction without a single number keeps this invalid extent, while the other may still be
	// valid.
	double left = 1, width = -2, top = 1, height = -2;
	if (xmin != big && xmax != -big) {
		left = xmin;
		width = xmax - xmin;
	}
	if (ymin != big && ymax != -big) {
		top = ymin;
		height = ymax - ymin;
	}
	return QRectF(left, top, width, height);
}


void PlotCurve::drawRun(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						const QRectF & canvasRect, int from, int to) const
{
	QwtPlotCurve::drawSeries(painter, xMap, yMap, canvasRect, from, to);
}


void PlotCurve::drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						   const QRectF & canvasRect, int from, int to) const
{
	if (isLocked())
		return;
	const int n = static_cast<int>(dataSize());
	if (painter == nullptr || n == 0)
		return;
	// A negative end index means up to the last sample, as in Qwt.
	if (to < 0)
		to = n - 1;
	if (!m_splitAtNaN) {
		drawRun(painter, xMap, yMap, canvasRect, from, to);
		return;
	}
	const QwtSeriesData<QPointF> * d = QwtPlotCurve::data();
	// Start of the run being collected, -1 between runs. With NaN only at sample 2 of 0 to 4, the
	// runs drawn are 0 to 1 and 3 to 4.
	int runStart = -1;
	for (int i = from; i <= to; ++i) {
		const QPointF p = d->sample(static_cast<size_t>(i));
		const bool valid = !std::isnan(p.x()) && !std::isnan(p.y());
		if (valid) {
			if (runStart < 0)
				runStart = i;
		}
		else if (runStart >= 0) {
			drawRun(painter, xMap, yMap, canvasRect, runStart, i - 1);
			runStart = -1;
		}
	}
	// A run that reaches the end has no NaN behind it to close it.
	if (runStart >= 0)
		drawRun(painter, xMap, yMap, canvasRect, runStart, to);
}


double PlotCurve::interpolatedValueAt(Qt::Orientation orientation, double value) const {
	const double NaN = std::numeric_limits<double>::quiet_NaN();
	const size_t n = dataSize();
	if (n == 0 || std::isnan(value))
		return NaN;
	const QwtSeriesData<QPointF> * d = QwtPlotCurve::data();
	const bool horizontal = (orientation == Qt::Horizontal);
	auto key = [d, horizontal](size_t i) { const QPointF p = d->sample(i); return horizontal ? p.x() : p.y(); };
	auto val = [d, horizontal](size_t i) { const QPointF p = d->sample(i); return horizontal ? p.y() : p.x(); };
	// Written as a negation so that a NaN key at either end is refused too, as comparisons with
	// NaN are false.
	if (!(value >= key(0) && value <= key(n - 1)))
		return NaN;
	// first sample whose key is not below the value
	size_t lo = 0;
	// Binary search, hence the need for ascending keys. For keys 1, 2, 4 and value 3, mid is 1,
	// key 2 is too small and lo becomes 2. With the values 10, 20, 40, t is then (3 - 2) / (4 - 2)
	// = 0.5 and the result 30.
	size_t hi = n - 1;
	while (lo < hi) {
		const size_t mid = lo + (hi - lo) / 2;
		if (key(mid) < value)
			lo = mid + 1;
		else
			hi = mid;
	}
	const double k1 = key(lo);
	// An exact hit needs no interpolation, and index 0 has no left neighbour to read.
	if (k1 == value || lo == 0)
		return val(lo);
	const double k0 = key(lo - 1);
	const double t = (value - k0) / (k1 - k0);
	return val(lo - 1) + t * (val(lo) - val(lo - 1));
}


QwtText PlotCurve::trackerInfoAt(int attributes, const QPointF & pos) const {
	(void)attributes;
	// the sample nearest in x, as the tracker moves along x
	QString text;
	const size_t n = dataSize();
	const QwtSeriesData<QPointF> * d = QwtPlotCurve::data();
	double best = std::numeric_limits<double>::max();
	for (size_t i = 0; i < n; ++i) {
		const QPointF p = d->sample(i);
		if (std::isnan(p.x()) || std::isnan(p.y()))
			continue;
		const double dist = std::fabs(p.x() - pos.x());
		// The strict comparison keeps the first of two equally near samples. If no sample is
		// valid, the text stays empty.
		if (dist < best) {
			best = dist;
			text = trackerValueText(attributes, p.y());
		}
	}
	QwtText t(text);
	t.setRenderFlags(Qt::AlignLeft | Qt::AlignVCenter);
	return t;
}


QString PlotCurve::trackerValueText(int, double value) const {
	// The title is inserted last, so a place marker inside it is not replaced by the value.
	return QString("%L1: %2").arg(value, 6, 'f', 2, QLatin1Char(' ')).arg(title().text());
}


QwtGraphic PlotCurve::legendIcon(int, const QSizeF & size) const {
	if (size.width() <= 0 || size.height() <= 0)
		return QwtGraphic();
	QwtGraphic graphic;
	graphic.setDefaultSize(size);
	graphic.setRenderHint(QwtGraphic::RenderPensUnscaled, true);
	QPainter painter(&graphic);
	painter.setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));

	const bool noAttributes = !testLegendAttribute(LegendShowLine) && !testLegendAttribute(LegendShowSymbol)
							  && !testLegendAttribute(LegendShowBrush);
	// Without any legend attribute the icon is a filled box, in the pen colour if the curve has a
	// style but no brush.
	if (noAttributes || testLegendAttribute(LegendShowBrush)) {
		QBrush b = brush();
		if (b.style() == Qt::NoBrush && noAttributes && style() != NoCurve)
			b = QBrush(pen().color());
		if (b.style() != Qt::NoBrush)
			painter.fillRect(QRectF(0, 0, size.width(), size.height()), b);
	}
	if (testLegendAttribute(LegendShowLine) && pen().style() != Qt::NoPen) {
		QPen p = pen();
		// A flat cap stops a wide line at the icon's edges.
		p.setCapStyle(Qt::FlatCap);
		painter.setPen(p);
		painter.drawLine(QLineF(0, size.height() / 2, size.width(), size.height() / 2));
	}
	if (testLegendAttribute(LegendShowSymbol) && symbol() != nullptr) {
		painter.setPen(Qt::NoPen);
		symbol()->drawSymbol(&painter, QRectF(0, 0, size.width(), size.height()));
	}
	return graphic;
}

} // namespace LMP
