/*
 * Plots the room's hourly vapour flows, one curve per flux of the output manager. The constructor
 * creates the curves and ties them to the legend; updateResults() then sets the units, scales the
 * fluxes into the curves and adapts the value axis. Curves and fluxes are matched by position
 * alone, in the order of the Curves enum.
 */
#include "MoistureLoadsHourlyPlot.h"

#include <QCoreApplication>

#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "PlotCurveWithFramedLegendIcon.h"
#include "ResultPlotSetup.h"

namespace {

// 1000 g per kg times 3600 s per h: a flux of 0.0001 kg/s is drawn as 360 g/h.
const double KG_PER_S_TO_G_PER_H = 3600000;
// margin of the value axis, in the unit shown
const double MARGIN = 1;

// Entry k feeds curve k, so a new or moved enum value needs the same change here and in the
// constructor's push_back order.
const int CURVE_FLUX[MoistureLoadsHourlyPlot::NUM_CURVES] = {
	MV::OutputManager::FQ_WallVaporGainTotal,
	MV::OutputManager::FQ_MechanicalVentilationVaporFlow,
	MV::OutputManager::FQ_NaturalVentilationVaporFlow,
	MV::OutputManager::FQ_MoistureSourceVaporFlow,
	MV::OutputManager::FQ_DehumidificationVaporFlow
};

}


MoistureLoadsHourlyPlot::MoistureLoadsHourlyPlot(QWidget * parent) :
	HourlyLoadsPlot(parent, tr("Moisture loads <small>(hourly samples, sources to room are positive, "
							   "losses to ambient are negative)</small>"),
					tr("Moisture load [g/h]"), tr("[g/h]"), tr("[g/h]"))
{
	m_curves.clear();
	m_curves.push_back(createCurve(tr("Total vapor flux - surface"), QColor("#020269")));
	m_curves.push_back(createCurve(tr("Moisture loads - mechanical ventilation"), QColor(0x0b, 0xf1, 0xcb)));
	m_curves.push_back(createCurve(tr("Moisture loads - natural ventilation"), QColor(0x0a, 0xa0, 0xf1)));
	// the source the "Moisture Loads" page schedules, under that page's own title
	m_curves.push_back(createCurve(tr("Moisture load (%1 page)")
		.arg(QCoreApplication::translate("RoomModelDialog", "Moisture Loads")), QColor("#a86341")));
	m_curves.push_back(createCurve(tr("Dehumidification load due to cooling"), QColor("#66ac03")));
	for (int i = 0; i < NUM_CURVES; ++i)
		connectLegendEntry(i, true);
}


void MoistureLoadsHourlyPlot::updateAxisUnits(bool perFloorArea) {
	if (perFloorArea)
		setUnits(tr("Moisture load [g/m2h]"), tr("[g/m2h]"), "[g/m2h]");
	else
		setUnits(tr("Moisture load [g/h]"), tr("[g/h]"), "[g/h]");
}


void MoistureLoadsHourlyPlot::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	const bool perArea = ResultPlotSetup::showPerFloorArea(model);
	// Done before the check for results, so the axis carries the right unit even while the curves
	// are hidden.
	updateAxisUnits(perArea);
	if (model == nullptr || outputs == nullptr || !outputs->m_resultsComplete) {
		hideCurves();
		return;
	}

	const std::vector<double> & time = outputs->m_stateSeries[MV::OutputManager::SQ_Time];
	showCheckedCurves();
	// With a floor area of 20 m2, 360 g/h becomes 18 g/m2h. The area is read only after the null
	// check above.
	const double factor = KG_PER_S_TO_G_PER_H * (perArea ? 1 / model->m_room.m_area : 1);
	for (int k = 0; k < NUM_CURVES; ++k)
		ResultPlotSetup::setScaledSamples(curve(k), time, outputs->m_fluxSeries[CURVE_FLUX[k]], factor);
	applyValueRange(time.size(), MARGIN, "[MoistureLoadsHourlyPlot::updateResults]", "moisture load");
}
