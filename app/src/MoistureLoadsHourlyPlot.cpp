#include "MoistureLoadsHourlyPlot.h"

#include <algorithm>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_panner.h>

#include <ZEP_messages.h>

#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotZoomer.h"
#include "ResultPlotSetup.h"
#include "TimePlotPicker.h"

namespace {

const double KG_PER_S_TO_G_PER_H = 3600000;
// margin of the value axis, in the unit shown
const double MARGIN = 1;

const int CURVE_FLUX[MoistureLoadsHourlyPlot::NUM_CURVES] = {
	MV::OutputManager::FQ_WallVaporGainTotal,
	MV::OutputManager::FQ_MechanicalVentilationVaporFlow,
	MV::OutputManager::FQ_NaturalVentilationVaporFlow,
	MV::OutputManager::FQ_MoistureSourceVaporFlow,
	MV::OutputManager::FQ_DehumidificationVaporFlow
};

}


MoistureLoadsHourlyPlot::MoistureLoadsHourlyPlot(QWidget * parent) :
	QwtPlot(parent),
	m_minValue(0),
	m_maxValue(0)
{
	ResultPlotSetup::initPlot(this);
	setAxisScale(QwtPlot::xBottom, 0, 365);
	ResultPlotSetup::setTitle(this, tr("Moisture loads <small>(hourly samples, sources to room are positive, "
									   "losses to ambient are negative)</small>"));
	ResultPlotSetup::setAxisTitles(this, QString(), tr("Moisture load [g/h]"));
	ResultPlotSetup::setAxisFonts(this, {QwtPlot::xBottom, QwtPlot::yLeft});
	ResultPlotSetup::installTimeAxis(this);
	m_legend = ResultPlotSetup::createLegend(this, true);
	ResultPlotSetup::createGrid(this, true);
	ResultPlotSetup::createInteraction(this, tr("[g/h]"), tr("[g/h]"), m_zoomer, m_panner, m_picker);

	m_curves.clear();
	m_curves.push_back(createCurve(tr("Total vapor flux - surface"), QColor("#020269")));
	m_curves.push_back(createCurve(tr("Moisture loads - mechanical ventilation"), QColor(0x0b, 0xf1, 0xcb)));
	m_curves.push_back(createCurve(tr("Moisture loads - natural ventilation"), QColor(0x0a, 0xa0, 0xf1)));
	m_curves.push_back(createCurve(tr("Moisture loads - inner loads (occupancy)"), QColor("#a86341")));
	m_curves.push_back(createCurve(tr("Dehumidification load due to cooling"), QColor("#66ac03")));
	for (PlotCurveWithFramedLegendIcon * c : m_curves) {
		QwtLegendLabel * label = ResultPlotSetup::legendLabel(this, m_legend, c);
		if (label == nullptr)
			continue;
		label->setChecked(true);
		connect(label, &QwtLegendLabel::checked, this, &MoistureLoadsHourlyPlot::setQwtCurveVisible);
	}
}


PlotCurveWithFramedLegendIcon * MoistureLoadsHourlyPlot::createCurve(const QString & title, const QColor & color) {
	return ResultPlotSetup::createLoadCurve(this, title, color);
}


void MoistureLoadsHourlyPlot::resetPlotAxes() {
	setAxisScale(QwtPlot::xBottom, 0, 365);
	setAxisScale(QwtPlot::yLeft, -300, 300, 300);
	replot();
	m_zoomer->setZoomBase(QRectF(0, -300, 365, 600));
}


void MoistureLoadsHourlyPlot::updateAxisUnits(bool perFloorArea) {
	ResultPlotSetup::setAxisTitleText(this, QwtPlot::yLeft, perFloorArea ? tr("Moisture load [g/m2h]") : tr("Moisture load [g/h]"));
	m_zoomer->setUnit(perFloorArea ? tr("[g/m2h]") : tr("[g/h]"));
	m_picker->setUnit(perFloorArea ? "[g/m2h]" : "[g/h]");
}


void MoistureLoadsHourlyPlot::setQwtCurveVisible(bool on) {
	const int index = ResultPlotSetup::curveOfLegendEntry(this, m_legend, m_curves, sender());
	if (index < 0)
		return;
	curve(index)->setVisible(on);
	replot();
}


void MoistureLoadsHourlyPlot::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	const bool perArea = ResultPlotSetup::showPerFloorArea(model);
	updateAxisUnits(perArea);
	if (model == nullptr || outputs == nullptr || !outputs->m_resultsComplete) {
		// curves of an earlier run must not stay on screen as this run's
		for (PlotCurveWithFramedLegendIcon * c : m_curves)
			c->setVisible(false);
		replot();
		return;
	}

	const std::vector<double> & time = outputs->m_stateSeries[MV::OutputManager::SQ_Time];
	const std::size_t n = time.size();
	for (PlotCurveWithFramedLegendIcon * c : m_curves)
		if (QwtLegendLabel * label = ResultPlotSetup::legendLabel(this, m_legend, c))
			c->setVisible(label->isChecked());

	const double factor = KG_PER_S_TO_G_PER_H * (perArea ? 1 / model->m_room.m_area : 1);
	for (int k = 0; k < NUM_CURVES; ++k) {
		const std::vector<double> & y = outputs->m_fluxSeries[CURVE_FLUX[k]];
		ResultPlotSetup::setScaledSamples(curve(k), time, y, factor);
	}

	const ResultPlotSetup::CurveExtremes e = ResultPlotSetup::curveExtremes(m_curves, n);
	m_minValue = e.m_minValue;
	m_maxValue = e.m_maxValue;
	const char * const FUNC_ID = "[MoistureLoadsHourlyPlot::updateResults]";
	ZEP::ZEP_Message(ZEP::FormatString("PlotAxis: Min moisture load = %1 at tidx = %2 of dataset %3.\n")
					 .arg(m_minValue).arg(static_cast<unsigned long>(e.m_minIndex)).arg(e.m_minCurve), ZEP::MT_PROGRESS, FUNC_ID, 4);
	ZEP::ZEP_Message(ZEP::FormatString("PlotAxis: Max moisture load = %1 at tidx = %2 of dataset %3.\n")
					 .arg(m_maxValue).arg(static_cast<unsigned long>(e.m_maxIndex)).arg(e.m_maxCurve), ZEP::MT_PROGRESS, FUNC_ID, 4);
	ResultPlotSetup::applyValueRange(m_zoomer, e, MARGIN);
}
