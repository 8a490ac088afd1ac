#include "Lmp_ColorGridSeries.h"

#include <cmath>
#include <limits>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "Lmp_Chart.h"
#include "Lmp_ColorGrid3DData.h"
#include "Lmp_PlotSpectrogram.h"

namespace LMP {

namespace {

// more levels draw as a solid colour and cost a cell pass each
const int MAX_CONTOUR_LEVELS = 1000;

} // namespace


ColorGridSeries::ColorGridSeries() :
	ChartSeries(std::make_unique<PlotSpectrogram>(QString())),
	m_contourInterval(std::numeric_limits<double>::quiet_NaN()),
	m_contourIntervalColor(true)
{
}


ColorGridSeries::ColorGridSeries(LMP::Chart * chart, const QString & title) :
	ChartSeries(std::make_unique<PlotSpectrogram>(title), chart),
	m_contourInterval(std::numeric_limits<double>::quiet_NaN()),
	m_contourIntervalColor(true)
{
}


LMP::PlotSpectrogram * ColorGridSeries::spectrogram() const {
	return static_cast<PlotSpectrogram *>(m_ser.get());
}


void ColorGridSeries::setData(unsigned int xSize, const double * x, unsigned int ySize, const double * y,
							  unsigned int columns, unsigned int rows, const double * values)
{
	const char * const FUNC_ID = "[ColorGridSeries::setData]";
	if (xSize == 0 || (xSize != columns && xSize != columns + 1))
		throw ZEP::Exception("Invalid x-grid and x-value sizes.", FUNC_ID);
	if (rows == 0 || ySize != rows + 1)
		throw ZEP::Exception("Invalid y-grid and y-value sizes.", FUNC_ID);
	if (x == nullptr || y == nullptr || values == nullptr)
		throw ZEP::Exception("Missing grid or value data.", FUNC_ID);
	spectrogram()->setData(new ColorGrid3DData(xSize, x, ySize, y, columns, rows, values), false);
	spectrogram()->setDisplayMode(QwtPlotSpectrogram::ImageMode, true);
	updateContourLevels();
}


void ColorGridSeries::setInterpolation(bool interpolated) {
	spectrogram()->setInterpolated(interpolated);
	if (m_chart != nullptr)
		m_chart->replot();
}


bool ColorGridSeries::isInterpolated() const {
	return spectrogram()->isInterpolated();
}


void ColorGridSeries::setContourPen(const QPen & pen) {
	m_contourPen = pen;
	// without a default pen the spectrogram asks for one pen per level
	spectrogram()->setDefaultContourPen(m_contourIntervalColor ? QPen(Qt::NoPen) : m_contourPen);
	spectrogram()->setContourPen(m_contourPen);
}


void ColorGridSeries::setContourIntervalColor(bool on) {
	if (on == m_contourIntervalColor)
		return;
	m_contourIntervalColor = on;
	setContourPen(m_contourPen);
}


void ColorGridSeries::setContourInterval(double interval) {
	if (std::isnan(interval))
		return;
	m_contourInterval = interval;
	updateContourLevels();
}


void ColorGridSeries::updateContourLevels() {
	if (std::isnan(m_contourInterval))
		return;
	QList<double> levels;
	const ColorGrid3DData * data = spectrogram()->data();
	if (data != nullptr) {
		const QwtInterval z = data->interval(Qt::ZAxis);
		const double zMin = z.minValue();
		const double zMax = z.maxValue();
		const double step = m_contourInterval;
		if (std::isfinite(step) && step > 0 && std::isfinite(zMin) && std::isfinite(zMax) && zMax > zMin) {
			if ((zMax - zMin) / step > MAX_CONTOUR_LEVELS) {
				ZEP::ZEP_Message(ZEP::FormatString("Contour interval %1 gives more than %2 levels between %3 and %4, "
												   "no contour lines drawn.")
									 .arg(step, 0, 'g', -1, ' ').arg(MAX_CONTOUR_LEVELS)
									 .arg(zMin, 0, 'g', -1, ' ').arg(zMax, 0, 'g', -1, ' ').str(),
								 ZEP::MT_WARNING, "[ColorGridSeries::setContourInterval]", 1);
			}
			else {
				// levels accumulated by repeated addition; the count guards a step
				// that vanishes next to large limits
				for (double level = zMin; level < zMax && levels.size() < MAX_CONTOUR_LEVELS; level += step)
					levels.append(level);
			}
		}
	}
	spectrogram()->setContourLevels(levels);
}


void ColorGridSeries::setDisplayMode(int mode) {
	if (mode <= 0)
		return;
	PlotSpectrogram * s = spectrogram();
	if (mode == 1) {
		s->setDisplayMode(QwtPlotSpectrogram::ContourMode, false);
		s->setDisplayMode(QwtPlotSpectrogram::ImageMode, true);
		return;
	}
	s->setDisplayMode(QwtPlotSpectrogram::ContourMode, true);
	s->setDisplayMode(QwtPlotSpectrogram::ImageMode, mode >= 3);
	updateContourLevels();
}


void ColorGridSeries::setZValueRange(const QwtInterval & range) {
	ColorGrid3DData * data = spectrogram()->data();
	Q_ASSERT_X(data != nullptr, "[ColorGridSeries::setZValueRange]", "data != nullptr");
	if (data == nullptr)
		return;
	data->setInterval(Qt::ZAxis, range);
	updateContourLevels();
}


void ColorGridSeries::setLabelPlacement(unsigned int flags) {
	spectrogram()->setLabelPlacement(flags);
}


void ColorGridSeries::setLabelPlacement(bool on, unsigned int flags) {
	const unsigned int current = spectrogram()->labelPlacement();
	spectrogram()->setLabelPlacement(on ? (current | flags) : (current & ~flags));
}


void ColorGridSeries::setNPerLevel(int n) {
	spectrogram()->setLabelsPerContourLevel(n);
}


void ColorGridSeries::setLabelStep(int step) {
	spectrogram()->setLabelStep(step);
}

} // namespace LMP
