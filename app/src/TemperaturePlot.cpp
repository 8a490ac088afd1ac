/*
 * Draws a year of climate data, temperature on the left axis and relative humidity on the right,
 * and lays the room curves of a finished run over it. updateLoads() stores copies of the chosen
 * climate, while updateResults() switches between those copies and the climate inside the run's
 * model; m_showsRun records which of the two is on show. Both paths fill the ambient curves
 * through showClimate() and then settle the right axis before they replot. A run's axis ranges are
 * worked out last, because they depend on the curves already being filled and their visibility
 * being set.
 */
#include "TemperaturePlot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <ZEP_messages.h>

#include <ARO_ClimateDataLoader.h>

#include <MV_Climate.h>
#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotZoomer.h"
#include "ResultPlotSetup.h"
#include "TimePlotPicker.h"

namespace {

// This is 365 days of 24 hours. A series counts as a complete year just at this exact length, so
// 8784 values are refused as well.
const unsigned int HOURS_PER_YEAR = 8760;
// the temperature axis never spans less than this
const double DEFAULT_MIN_TEMPERATURE = -20;
const double DEFAULT_MAX_TEMPERATURE = 60;

// setSamples() copies the points, so the vectors may go once this returns. n must not exceed the
// length of either vector.
void setCurveData(QwtPlotCurve * curve, const std::vector<double> & x, const std::vector<double> & y, std::size_t n) {
	curve->setSamples(x.data(), y.data(), static_cast<int>(n));
}

}


TemperaturePlot::TemperaturePlot(QWidget * parent) :
	QwtPlot(parent)
{
	ResultPlotSetup::initPlot(this);
	setAxisScale(QwtPlot::xBottom, 0, 365);
	ResultPlotSetup::setTitle(this, tr("Climate Data"));
	ResultPlotSetup::setAxisTitles(this, tr(""), tr("Temperature [°C]"));
	setAxisTitle(QwtPlot::yRight, ResultPlotSetup::titleText(tr("Relative humidity [%]"), QwtText::RichText));
	// Qwt paints the title of a right axis from top to bottom by default; without the flag it
	// reads from bottom to top, like the left one.
	axisWidget(QwtPlot::yRight)->setLayoutFlag(QwtScaleWidget::TitleInverted, false);
	ResultPlotSetup::setAxisFonts(this, {QwtPlot::xBottom, QwtPlot::yLeft, QwtPlot::yRight});
	ResultPlotSetup::installTimeAxis(this);

	m_legend = ResultPlotSetup::createLegend(this, false);
	ResultPlotSetup::createGrid(this, true);
	const QString celsius = QString(QChar(0x00B0)) + "C";
	// The zoomer, panner and picker come back through the last three arguments, and the next line
	// already needs m_zoomer.
	ResultPlotSetup::createInteraction(this, celsius, celsius, m_zoomer, m_panner, m_picker);
	m_zoomer->setTrackerPen(QPen(Qt::black));

	m_curveAmbientTemperature = createCurve(tr("Ambient Temperature"), QColor(192, 0, 0));
	m_curveOperativeTemperature = createCurve(tr("Operative Temperature"), Qt::black);
	// The invalid colour is a placeholder: both room air curves get a dashed pen of their own
	// below.
	m_curveRoomAirTemperature = createCurve(tr("Room Air Temperature"), QColor());
	m_curveAmbientRelativeHumidity = createCurve(tr("Ambient Relative Humidity"), QColor(128, 128, 255));
	m_curveRoomAirHumidity = createCurve(tr("Room Air Humidity"), QColor());

	// Items with a higher z are drawn later, so the temperatures (3 to 5) lie over the humidities
	// (0 and 1), with the operative temperature on top.
	m_curveAmbientTemperature->setZ(3);
	m_curveAmbientTemperature->setVisible(true);
	m_curveOperativeTemperature->setZ(5);
	m_curveOperativeTemperature->setVisible(true);
	m_curveRoomAirTemperature->setZ(4);
	m_curveRoomAirTemperature->setPen(QPen(QColor(128, 128, 64), 1, Qt::DashLine));
	m_curveAmbientRelativeHumidity->setZ(0);
	m_curveAmbientRelativeHumidity->setYAxis(QwtPlot::yRight);
	m_curveAmbientRelativeHumidity->setVisible(true);
	m_curveRoomAirHumidity->setZ(1);
	m_curveRoomAirHumidity->setYAxis(QwtPlot::yRight);
	m_curveRoomAirHumidity->setPen(QPen(QColor(64, 64, 192), 1, Qt::DashLine));
	// a new z value re-attaches a curve at the end of the legend: restore the order of creation
	PlotCurveWithFramedLegendIcon * const curves[] = {m_curveAmbientTemperature, m_curveOperativeTemperature,
		m_curveRoomAirTemperature, m_curveAmbientRelativeHumidity, m_curveRoomAirHumidity};
	for (PlotCurveWithFramedLegendIcon * c : curves) {
		c->detach();
		c->attach(this);
	}

	showHumidity(false);
}


PlotCurveWithFramedLegendIcon * TemperaturePlot::createCurve(const QString & title, const QColor & color) {
	return ResultPlotSetup::createLoadCurve(this, title, color);
}


// Callers must not keep the pointer across updateResults(), which can take the entry out of the
// legend through showHumidity(false).
QwtLegendLabel * TemperaturePlot::roomAirHumidityLegendLabel() const {
	return ResultPlotSetup::legendLabel(this, m_legend, m_curveRoomAirHumidity);
}


// This moves just the legend entry. Whether the curve is drawn is set apart with setVisible() in
// updateResults(), so the two have to be changed together.
void TemperaturePlot::showHumidity(bool on) {
	// out of the legend, not a hidden entry of it: an exported legend draws hidden entries too
	m_curveRoomAirHumidity->setItemAttribute(QwtPlotItem::Legend, on);
	// the item tells the legend only of an entry it has, not of one it lost
	updateLegend(m_curveRoomAirHumidity);
}


// The axis follows the visibility flags, so this has to run after any setVisible() on a humidity
// curve and before the replot.
void TemperaturePlot::updateRightAxis() {
	// the room humidity needs the axis even when the climate brought no humidity
	enableAxis(QwtPlot::yRight, m_curveAmbientRelativeHumidity->isVisible() || m_curveRoomAirHumidity->isVisible());
}


void TemperaturePlot::resetPlotAxes() {
	setAxisScale(QwtPlot::xBottom, 0, 365);
	setAxisScale(QwtPlot::yLeft, DEFAULT_MIN_TEMPERATURE, DEFAULT_MAX_TEMPERATURE);
	replot();
	// The replot above has to come first: it puts the new scales into effect, and a Qwt zoomer
	// joins the given base with the scales in effect. The rectangle takes a corner and a size, so
	// -20 to 60 is passed as -20 with a height of 80.
	m_zoomer->setZoomBase(QRectF(0, DEFAULT_MIN_TEMPERATURE, 365, DEFAULT_MAX_TEMPERATURE - DEFAULT_MIN_TEMPERATURE));
}


// The copies are renewed even while a run is on show; they are then drawn once updateResults()
// finds no complete results.
void TemperaturePlot::updateLoads(const MV::Climate * climate) {
	// a copy: the plot keeps no pointer into the climate the user edits
	m_climateTemperature.clear();
	m_climateHumidity.clear();
	if (climate != nullptr) {
		const ARO::ClimateDataLoader & data = climate->m_solarRadiationModel.m_climateDataLoader;
		m_climateTemperature = data.m_data[ARO::ClimateDataLoader::TEMPERATURE];
		m_climateHumidity = data.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY];
	}
	// A null climate leaves both copies empty, so it ends in the same warning as a year of the
	// wrong length.
	if (m_climateTemperature.size() != HOURS_PER_YEAR)
		ZEP::ZEP_Message(tr("Missing temperature climate data.").toStdString(), ZEP::MT_WARNING,
						 "[TemperaturePlot::updateLoads]", 1);
	// the curves of a run stay beside the climate that run used
	if (m_showsRun)
		return;
	showClimate(m_climateTemperature, m_climateHumidity);
	updateRightAxis();
	replot();
}


// The temperature decides alone: without a full year of it the humidity is dropped too, even a
// complete one, and the axis scales stay as they were.
void TemperaturePlot::showClimate(const std::vector<double> & temperature, const std::vector<double> & humidity) {
	if (temperature.size() != HOURS_PER_YEAR) {
		// the curves of the previous location must not pass for this one's
		m_curveAmbientTemperature->setSamples(QVector<QPointF>());
		m_curveAmbientRelativeHumidity->setSamples(QVector<QPointF>());
		// Emptying the curve is not enough, since updateRightAxis() looks at the flag and not at
		// the data.
		m_curveAmbientRelativeHumidity->setVisible(false);
		return;
	}

	const std::vector<double> x = ResultPlotSetup::hourEndDays();
	// The size check above guarantees a non-empty range, so both iterators can be dereferenced.
	const std::pair<std::vector<double>::const_iterator, std::vector<double>::const_iterator> mm =
			std::minmax_element(temperature.begin(), temperature.end());
	// Outliers widen the axis but a mild year does not narrow it: values from -26.5 to 34 give an
	// axis from -26.5 to 60.
	const double minimum = std::min(DEFAULT_MIN_TEMPERATURE, *mm.first);
	const double maximum = std::max(DEFAULT_MAX_TEMPERATURE, *mm.second);
	setCurveData(m_curveAmbientTemperature, x, temperature, HOURS_PER_YEAR);
	setAxisScale(QwtPlot::yLeft, minimum, maximum);

	if (humidity.size() == HOURS_PER_YEAR) {
		setCurveData(m_curveAmbientRelativeHumidity, x, humidity, HOURS_PER_YEAR);
		m_curveAmbientRelativeHumidity->setVisible(true);
		// updateResults() may raise the upper end for the room humidity, which works only because
		// it calls this method first.
		setAxisScale(QwtPlot::yRight, 0, 100);
	}
	else {
		m_curveAmbientRelativeHumidity->setSamples(QVector<QPointF>());
		m_curveAmbientRelativeHumidity->setVisible(false);
	}
}


void TemperaturePlot::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	if (model == nullptr || outputs == nullptr || !outputs->m_resultsComplete) {
		ResultPlotSetup::setTitle(this, tr("Climate Data"));
		m_curveOperativeTemperature->setVisible(false);
		m_curveRoomAirTemperature->setVisible(false);
		m_curveRoomAirHumidity->setVisible(false);
		showHumidity(false);
		// With the flag cleared, the next updateLoads() draws its climate at once instead of just
		// storing it.
		m_showsRun = false;
		showClimate(m_climateTemperature, m_climateHumidity);
		updateRightAxis();
		replot();
		return;
	}

	// the run's own copy of its climate, whatever was chosen since
	m_showsRun = true;
	const ARO::ClimateDataLoader & climate = model->m_climate.m_solarRadiationModel.m_climateDataLoader;
	showClimate(climate.m_data[ARO::ClimateDataLoader::TEMPERATURE], climate.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY]);

	const std::vector<double> & time = outputs->m_stateSeries[MV::OutputManager::SQ_Time];
	const std::vector<double> & air = outputs->m_stateSeries[MV::OutputManager::SQ_RoomAirTemperature];
	const std::vector<double> & operative = outputs->m_stateSeries[MV::OutputManager::SQ_OperativeTemperature];
	const std::vector<double> & humidity = outputs->m_stateSeries[MV::OutputManager::SQ_RelativeHumidity];
	// the room's own curves are shown beside the climate now
	ResultPlotSetup::setTitle(this, tr("Outdoor and Room Climate"));
	m_curveOperativeTemperature->setVisible(true);
	m_curveRoomAirTemperature->setVisible(true);
	// The time and value series may differ in length, so only their common part is drawn.
	setCurveData(m_curveRoomAirTemperature, time, air, std::min(time.size(), air.size()));
	setCurveData(m_curveOperativeTemperature, time, operative, std::min(time.size(), operative.size()));

	if (model->m_room.m_moistureBalanceEnabled) {
		const std::size_t n = std::min(time.size(), humidity.size());
		setCurveData(m_curveRoomAirHumidity, time, humidity, n);
		m_curveRoomAirHumidity->setVisible(true);
		showHumidity(true);
		// room air above saturation (the model condenses none) must not hide at the top
		double highest = 100;
		// The search starts at 100, so a peak of 93 leaves the end there and one of 104 raises it.
		// An infinite value would leave no usable scale and is skipped.
		for (std::size_t i = 0; i < n; ++i)
			if (std::isfinite(humidity[i]))
				highest = std::max(highest, humidity[i]);
		// the end on a step of the scale, so that the axis says where it ends
		double low = 0;
		double high = highest;
		double step = 0;
		// autoScale() changes low, high and step in place. With at most 8 major steps, a highest
		// value of 104 becomes an end of 120 in steps of 20.
		QwtLinearScaleEngine().autoScale(axisMaxMajor(QwtPlot::yRight), low, high, step);
		setAxisScale(QwtPlot::yRight, 0, high, step);
	}
	else {
		m_curveRoomAirHumidity->setVisible(false);
		showHumidity(false);
	}
	updateRightAxis();
	replot();

	double minimum = DEFAULT_MIN_TEMPERATURE;
	double maximum = DEFAULT_MAX_TEMPERATURE;
	const QwtPlotCurve * const curves[3] = {m_curveRoomAirTemperature, m_curveOperativeTemperature, m_curveAmbientTemperature};
	// Each index is checked against every curve's own length, so a run shorter than a year still
	// counts with the samples it has. Samples past hour 8760 do not enter the range, and a NaN
	// fails both comparisons and changes nothing.
	for (unsigned int i = 0; i < HOURS_PER_YEAR; ++i) {
		for (const QwtPlotCurve * c : curves) {
			if (!c->isVisible() || c->dataSize() <= i)
				continue;
			const double y = c->sample(static_cast<int>(i)).y();
			minimum = std::min(minimum, y);
			maximum = std::max(maximum, y);
		}
	}
	const char * const FUNC_ID = "[TemperaturePlot::updateResults]";
	// The logged values are the range before the margin is added.
	ZEP::ZEP_Message(ZEP::FormatString("PlotAxis: Min temperature = %1 deg C.\n").arg(minimum), ZEP::MT_PROGRESS, FUNC_ID, 4);
	ZEP::ZEP_Message(ZEP::FormatString("PlotAxis: Max temperature = %1 deg C.\n").arg(maximum), ZEP::MT_PROGRESS, FUNC_ID, 4);

	// The margin is a tenth of the absolute value, so that it points outward for a negative bound
	// too: -20 to 60 becomes -22 to 66.
	const double lower = minimum - std::fabs(minimum) * 0.1;
	const double upper = maximum + std::fabs(maximum) * 0.1;
	setAxisScale(QwtPlot::yLeft, lower, upper);
	replot();
	m_zoomer->setZoomBase(QRectF(0, lower, 365, upper - lower));
}
