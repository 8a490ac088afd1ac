/*
 * Plots a year of hourly solar radiation as two curves. They have two possible sources: the
 * climate copied by updateLoads() and the climate inside the model of a finished run, given to
 * updateResults(). m_showsRun decides between them, and both paths end in showRadiation(), which
 * checks the lengths and then fills or empties both curves together. The copies are renewed even
 * while a run is shown, so that updateResults() can fall back to them later.
 */
#include "RadiationPlot.h"

#include <vector>

#include <qwt_plot_panner.h>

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
// 365 days of 24 hours; a series with a leap day, 8784 values, counts as incomplete.
const unsigned int HOURS_PER_YEAR = 8760;
}


RadiationPlot::RadiationPlot(QWidget * parent) :
	QwtPlot(parent),
	m_albedo(0.2),
	m_userRadiationFlag(false)
{
	ResultPlotSetup::initPlot(this);
	setAxisScale(QwtPlot::xBottom, 0, 365);
	ResultPlotSetup::setTitle(this, tr("Short Wave Radiation Loads"));
	ResultPlotSetup::setAxisTitles(this, tr(""), tr("Solar radiation [W/m<sup>2</sup>]"));
	ResultPlotSetup::setAxisFonts(this, {QwtPlot::xBottom, QwtPlot::yLeft});
	ResultPlotSetup::installTimeAxis(this);
	ResultPlotSetup::createLegend(this, false, true);
	ResultPlotSetup::createGrid(this, true, Qt::darkGray, Qt::gray);
	// resetPlotAxes() uses m_zoomer without a check, so it may run only after this call has set
	// it.
	ResultPlotSetup::createInteraction(this, tr("W/m<sup>2</sup>"), tr("W/m<sup>2</sup>"), m_zoomer, m_panner, m_picker);

	m_directCurve = new PlotCurveWithFramedLegendIcon(tr("Direct Normal Irradiance"));
	m_directCurve->setPen(QPen(QColor("#cba90c"), 1));
	m_directCurve->setYAxis(QwtPlot::yLeft);
	m_directCurve->attach(this);
	m_diffuseCurve = new PlotCurveWithFramedLegendIcon(tr("Diffuse Horizontal Irradiance"));
	m_diffuseCurve->setPen(QPen(QColor("#a05000"), 0));
	m_diffuseCurve->setYAxis(QwtPlot::yLeft);
	m_diffuseCurve->attach(this);
}


void RadiationPlot::resetPlotAxes() {
	setAxisScale(QwtPlot::xBottom, 0, 365);
	setAxisScale(QwtPlot::yLeft, 0, 1000);
	// setAxisScale() only notes the limits and replot() applies them, so the axes already span the
	// year when the zoomer takes its base.
	replot();
	m_zoomer->setZoomBase(QRectF(0, 0, 365, 1000));
}


void RadiationPlot::updateLoads(const MV::Climate * climate) {
	// a copy: the plot keeps no pointer into the climate the user edits
	m_climateDirect.clear();
	m_climateDiffuse.clear();
	if (climate != nullptr) {
		const ARO::ClimateDataLoader & data = climate->m_solarRadiationModel.m_climateDataLoader;
		m_climateDirect = data.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION];
		m_climateDiffuse = data.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION];
	}
	// A null climate leaves both copies empty, so it leads to this warning too, even while a run
	// is shown.
	if (m_climateDirect.size() != HOURS_PER_YEAR || m_climateDiffuse.size() != HOURS_PER_YEAR)
		ZEP::ZEP_Message(tr("Missing solar radiation climate data.").toUtf8().toStdString(), ZEP::MT_WARNING,
						 "[RadiationPlot::updateLoads]", 1);
	// the radiation of a run stays beside its results
	if (m_showsRun)
		return;
	showRadiation(m_climateDirect, m_climateDiffuse);
}


void RadiationPlot::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	// The null tests come first so that outputs can be read; past the early return below, model is
	// known to be non-null.
	m_showsRun = model != nullptr && outputs != nullptr && outputs->m_resultsComplete;
	if (!m_showsRun) {
		showRadiation(m_climateDirect, m_climateDiffuse);
		return;
	}
	// the run's own copy of its climate, whatever was chosen since
	const ARO::ClimateDataLoader & climate = model->m_climate.m_solarRadiationModel.m_climateDataLoader;
	showRadiation(climate.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION],
				  climate.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION]);
}


void RadiationPlot::showRadiation(const std::vector<double> & direct, const std::vector<double> & diffuse) {
	if (direct.size() != HOURS_PER_YEAR || diffuse.size() != HOURS_PER_YEAR) {
		// the radiation of the previous location must not pass for this one's
		m_directCurve->setSamples(QVector<QPointF>());
		m_diffuseCurve->setSamples(QVector<QPointF>());
		replot();
		return;
	}
	const std::vector<double> x = ResultPlotSetup::hourEndDays();
	// setSamples() gets bare pointers and a count, so the size check above keeps it within both
	// vectors; x needs as many entries. The values are copied, so x may end with this method.
	m_directCurve->setSamples(x.data(), direct.data(), static_cast<int>(HOURS_PER_YEAR));
	m_diffuseCurve->setSamples(x.data(), diffuse.data(), static_cast<int>(HOURS_PER_YEAR));
	replot();
}


void RadiationPlot::setAlbedo(double albedo) {
	m_albedo = albedo;
	updateUserRadiation();
}


void RadiationPlot::setUserRadiationFlag(bool on) {
	m_userRadiationFlag = on;
	updateUserRadiation();
}


void RadiationPlot::updateUserRadiation() {
}


void RadiationPlot::daySpinBoxChanged(int /*day*/) {
}
