/*
 * Wraps a PlotCurve as a chart series and keeps pointers to the caller's x and y arrays instead of
 * copies. Both constructors create the curve, run init() for the defaults and only then set data
 * and colour. Pen and marker setters change the curve and then replot the chart; the marker
 * settings are held here because each change builds a new symbol from all of them. setData()
 * remembers the arrays so that updateBoundaryRect() can hand them over again.
 */
#include "Lmp_LineSeries.h"

#include <string>

#include <qwt_symbol.h>

#include "Lmp_Chart.h"
#include "Lmp_DataReductionCurveFitter.h"
#include "Lmp_PlotCurve.h"

namespace LMP {

namespace {

// a curve never gets an empty array: it shows this one point instead
const double ZERO_X = 0;
// Static storage keeps the address valid for as long as a curve may point to it.
const double ZERO_Y = 0;

} // namespace


LineSeries::LineSeries(LMP::Chart * chart, const QString & title, bool splitAtNaN) :
	ChartSeries(std::make_unique<PlotCurve>(title), chart)
{
	// Has to run before data or colour are set, as it clears the array pointers and the marker
	// settings.
	init(splitAtNaN);
	setColor(Qt::black);
}


LineSeries::LineSeries(LMP::Chart * chart, int size, const double * x, const double * y, const QString & title,
					   bool splitAtNaN, const QColor & color) :
	ChartSeries(std::make_unique<PlotCurve>(title), chart)
{
	init(splitAtNaN);
	setData(size, x, y);
	setColor(color);
}


void LineSeries::init(bool splitAtNaN) {
	m_size = 0;
	m_x = nullptr;
	m_y = nullptr;
	m_markerStyle = -1;
	m_markerSize = 0;
	m_markerFilled = false;
	m_markerColor = QColor();
	PlotCurve * c = curve();
	c->setBrush(Qt::NoBrush);
	c->m_splitAtNaN = splitAtNaN;
	// The curve takes ownership of the fitter.
	c->setCurveFitter(new DataReductionCurveFitter(1.0));
	// the chart's curve tracker lists line series
	c->setTracked(true);
}


// The cast is unchecked: it relies on both constructors putting a PlotCurve into m_ser.
PlotCurve * LineSeries::curve() const {
	return static_cast<PlotCurve *>(m_ser.get());
}


void LineSeries::replot() {
	if (m_chart != nullptr)
		m_chart->replot();
}


bool LineSeries::setData(int size, const double * x, const double * y) {
	if (m_ser == nullptr)
		return false;
	// Stored before the curve is asked, so arrays refused while locked can still reach it through
	// updateBoundaryRect() after unlocking.
	m_size = size;
	m_x = x;
	m_y = y;
	if (size == 0) {
		m_size = 1;
		m_x = &ZERO_X;
		m_y = &ZERO_Y;
	}
	// The error text is dropped; callers only get the bool.
	std::string err;
	return curve()->setRawSamples(m_x, m_y, m_size, err);
}


void LineSeries::updateBoundaryRect() {
	if (m_ser != nullptr && m_x != nullptr)
		curve()->setRawSamples(m_x, m_y, m_size);
}


void LineSeries::lockSeries() {
	if (m_ser != nullptr)
		curve()->lockData();
}


void LineSeries::unlockSeries() {
	if (m_ser != nullptr)
		curve()->unlockData();
}


QPen LineSeries::pen() const {
	Q_ASSERT_X(m_ser != nullptr, "[LineSeries::pen]", "m_ser != 0");
	return curve()->pen();
}


// setColor() and setLineWidth() also end here, so each of them costs one replot.
void LineSeries::setPen(const QPen & pen) {
	Q_ASSERT_X(m_ser != nullptr, "[LineSeries::setPen]", "m_ser != 0");
	curve()->setPen(pen);
	replot();
}


int LineSeries::width() const {
	return pen().width();
}


void LineSeries::setLineWidth(int width) {
	// Works on a copy of the current pen, which keeps colour and line style.
	QPen p = pen();
	p.setWidth(width);
	setPen(p);
}


QColor LineSeries::color() const {
	return pen().color();
}


void LineSeries::setColor(const QColor & color) {
	QPen p = pen();
	p.setColor(color);
	setPen(p);
}


QBrush LineSeries::brush() const {
	Q_ASSERT_X(m_ser != nullptr, "[LineSeries::brush]", "m_ser != 0");
	return curve()->brush();
}


void LineSeries::setBrush(const QBrush & brush) {
	Q_ASSERT_X(m_ser != nullptr, "[LineSeries::setBrush]", "m_ser != 0");
	curve()->setBrush(brush);
}


void LineSeries::setType(QwtPlotCurve::CurveStyle style) {
	// The same style returns early and keeps the brush. A real change drops it, so a fill has to
	// be set after the style.
	if (curve()->style() == style)
		return;
	curve()->setBrush(Qt::NoBrush);
	curve()->setStyle(style);
	replot();
}


void LineSeries::setInverted(bool inverted) {
	curve()->setCurveAttribute(QwtPlotCurve::Inverted, inverted);
	replot();
}


void LineSeries::setFitted(bool /*fitted*/) {
	// the fitter thins out the points only for vector output (Chart::prepareForVectorExport)
}


void LineSeries::setLegendIconSize(const QSize & size) {
	// Starts from the current size: 20 x 0 on an 8 x 8 icon gives 20 x 8.
	QSize s = curve()->legendIconSize();
	if (size.width() > 0)
		s.setWidth(size.width());
	if (size.height() > 0)
		s.setHeight(size.height());
	curve()->setLegendIconSize(s);
}


void LineSeries::setLegendIconStyle(int style) {
	const bool on = (style != 0);
	curve()->setLegendAttribute(QwtPlotCurve::LegendShowLine, on);
	curve()->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, on);
}


void LineSeries::setLegendIconVisible(bool visible) {
	setShowInLegend(visible);
}


void LineSeries::setMarkerStyle(int style) {
	if (style == m_markerStyle)
		return;
	m_markerStyle = style;
	updateMarker();
	replot();
}


void LineSeries::setMarkerColor(const QColor & color) {
	if (color == m_markerColor)
		return;
	m_markerColor = color;
	updateMarker();
	replot();
}


void LineSeries::setMarkerFilled(bool filled) {
	if (filled == m_markerFilled)
		return;
	m_markerFilled = filled;
	updateMarker();
	replot();
}


void LineSeries::setMarkerSize(unsigned int size) {
	if (size == m_markerSize)
		return;
	m_markerSize = size;
	updateMarker();
	replot();
}


// Rebuilds the symbol from the four marker fields. With style -1 colour, fill and size are only
// remembered and take effect once a style is set.
void LineSeries::updateMarker() {
	if (m_markerStyle == -1) {
		if (curve()->symbol() != nullptr)
			curve()->setSymbol(nullptr);
		return;
	}
	const QPen pen(m_markerColor);
	const QBrush brush = m_markerFilled ? QBrush(m_markerColor, Qt::SolidPattern) : QBrush(Qt::NoBrush);
	const int s = static_cast<int>(m_markerSize);
	// The curve owns its symbol and deletes the previous one, so a new object is needed each time.
	curve()->setSymbol(new QwtSymbol(static_cast<QwtSymbol::Style>(m_markerStyle), brush, pen, QSize(s, s)));
}

} // namespace LMP
