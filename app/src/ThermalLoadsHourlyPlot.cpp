/*
 * Fills one curve per kind of heat flow with the values at each output of a run. The two wall
 * curves are summed up here from the series of the single constructions, while the others are
 * taken from the room flux series listed in CURVE_FLUX. The Curves enum is the common index of
 * m_curves, CURVE_FLUX and the legend connections, so its order and that of CURVE_FLUX must change
 * together. Curve creation, units and the handling of checked entries come from the
 * HourlyLoadsPlot base.
 */
#include "ThermalLoadsHourlyPlot.h"

#include <algorithm>

#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "PlotCurveWithFramedLegendIcon.h"
#include "ResultPlotSetup.h"

namespace {

// margin of the value axis, in the unit shown
const double MARGIN = 30;

/*! Room flux series behind each curve (the first two are computed from the walls). */
const int CURVE_FLUX[ThermalLoadsHourlyPlot::NUM_CURVES] = {
	-1,
	-1,
	MV::OutputManager::FQ_WindowTransmissionTotal,
	MV::OutputManager::FQ_WindowSolarGainsTotal,
	MV::OutputManager::FQ_MechanicalVentilationHeatFlow,
	MV::OutputManager::FQ_NaturalVentilationHeatFlow,
	MV::OutputManager::FQ_HeatingLoad,
	MV::OutputManager::FQ_CoolingLoad,
	MV::OutputManager::FQ_AirConditioningPower,
	MV::OutputManager::FQ_PersonLoad,
	MV::OutputManager::FQ_EquipmentLoad,
	MV::OutputManager::FQ_DehumidificationLatentLoad
};

/*! Adds the per-construction flux kind at every output, weighted with each construction's area. */
void addWallFlux(std::vector<double> & sum, const std::vector<std::vector<double> > & series,
				 const MV::MorvaneModel & model, double sign, bool outsideOnly)
{
	// The fluxes are per square metre: 5 W/m2 on 12 m2 with sign -1 adds -60 W. Constructions
	// without a series are left out, and a short series adds to the outputs it covers, so sum
	// keeps its length.
	for (std::size_t c = 0; c < model.m_constructions.size() && c < series.size(); ++c) {
		const MV::RoomConstruction & con = model.m_constructions[c];
		if (outsideOnly && con.m_type != MV::RoomConstruction::OUTSIDE)
			continue;
		const std::vector<double> & w = series[c];
		const std::size_t n = std::min(sum.size(), w.size());
		for (std::size_t i = 0; i < n; ++i)
			sum[i] += sign * w[i] * con.m_area;
	}
}

}


ThermalLoadsHourlyPlot::ThermalLoadsHourlyPlot(QWidget * parent) :
	HourlyLoadsPlot(parent, tr("Thermal Loads <small>(hourly samples, gains are positive, losses are negative)</small>"),
					tr("Heat flow [W]"), tr("[W]"), "[W]")
{
	// The index is stored with each entry because the legend order differs from the enum:
	// SupplyAirCooling is 8 there but comes eleventh in the legend.
	struct CurveDef {
		int			index;
		QString		title;
		QColor		color;
	};
	// in the order of the legend
	const CurveDef defs[NUM_CURVES] = {
		{RoomSideWallSurfaces, tr("Total heat flux - room-side wall surface"), QColor(0xff, 0x00, 0x00)},
		{OuterWallSurfaces, tr("Total heat flux - outer wall surface"), QColor(0x96, 0x00, 0x00)},
		{WindowConduction, tr("Heat conduction flux through windows"), QColor(0xff, 0x8c, 0x00)},
		{SolarGains, tr("Solar gains through windows"), QColor(0xf1, 0xd2, 0x1e)},
		{MechanicalVentilation, tr("Mechanical ventilation"), QColor(0x0b, 0xf1, 0xcb)},
		{NaturalVentilation, tr("Natural ventilation"), QColor(0x0a, 0xa0, 0xf1)},
		{Heating, tr("Heating"), QColor(0xa6, 0x0f, 0xf1)},
		{Cooling, tr("Cooling"), QColor(0x15, 0x33, 0xf1)},
		{Occupancy, tr("Internal gains (occupancy)"), QColor(0xa8, 0x63, 0x41)},
		{Equipment, tr("Internal gains (equipment)"), QColor(0x6f, 0x44, 0x2e)},
		{SupplyAirCooling, tr("Energy used to cool supply air"), QColor(0xa4, 0xe1, 0x4e)},
		{Dehumidification, tr("Energy used for dehumidification in cooling"), QColor(0x66, 0xac, 0x03)},
	};
	// The list gets its full size first, as the curves below are put in by index and not in
	// sequence.
	m_curves.assign(NUM_CURVES, nullptr);
	for (const CurveDef & d : defs)
		m_curves[static_cast<std::size_t>(d.index)] = createCurve(d.title, d.color);
	m_dehumidificationCurve.reset(curve(Dehumidification));
	for (int i = 0; i < NUM_CURVES; ++i)
		connectLegendEntry(i, i != OuterWallSurfaces);
	updateAxisUnits(false);
}


// The destructor is defined here because the unique_ptr needs the complete curve type to delete
// it, and the header only declares that type.
ThermalLoadsHourlyPlot::~ThermalLoadsHourlyPlot() = default;


void ThermalLoadsHourlyPlot::updateAxisUnits(bool perFloorArea) {
	if (perFloorArea)
		setUnits(tr("Heat flow [W/m2]"), tr("[W/m2]"), "[W/m2]");
	else
		setUnits(tr("Heat flow [W]"), tr("[W]"), "[W]");
}


void ThermalLoadsHourlyPlot::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	const bool perArea = ResultPlotSetup::showPerFloorArea(model);
	updateAxisUnits(perArea);

	// the dehumidification curve only exists with the moisture balance
	PlotCurveWithFramedLegendIcon * dehumidification = curve(Dehumidification);
	// This is settled before the check for results, so a changed moisture setting takes effect on
	// a plot without results too.
	const bool moisture = model != nullptr && model->m_room.m_moistureBalanceEnabled;
	// Whether the curve has a plot serves as the state, so repeated calls with the same setting
	// neither attach nor connect it twice.
	if (moisture && dehumidification->plot() == nullptr) {
		dehumidification->attach(this);
		// its legend entry is new: connect it, or the curve could never be shown again
		connectLegendEntry(Dehumidification, true);
		replot();
	}
	else if (!moisture && dehumidification->plot() != nullptr) {
		// The legend entry goes with the curve, but the curve itself lives on in
		// m_dehumidificationCurve and can be attached again.
		dehumidification->detach();
		replot();
	}

	if (model == nullptr || outputs == nullptr || !outputs->m_resultsComplete) {
		hideCurves();
		return;
	}

	const std::vector<double> & time = outputs->m_stateSeries[MV::OutputManager::SQ_Time];
	const std::size_t n = time.size();
	showCheckedCurves();

	// Both sums must start from 0 on each call, since addWallFlux() adds to what is there and
	// would pile one run onto the last.
	m_roomSideHeatFlow.assign(n, 0.0);
	m_outerSideHeatFlow.assign(n, 0.0);
	// The inside fluxes count positive from the room to the wall, so -1 turns them into gains of
	// the room. The outer ones keep their sign and take in the outside constructions alone.
	addWallFlux(m_roomSideHeatFlow, outputs->m_wallFluxSeries[MV::OutputManager::WFQ_InsideConvective], *model, -1, false);
	addWallFlux(m_roomSideHeatFlow, outputs->m_wallFluxSeries[MV::OutputManager::WFQ_InsideRadiation], *model, -1, false);
	addWallFlux(m_outerSideHeatFlow, outputs->m_wallFluxSeries[MV::OutputManager::WFQ_OutsideConvective], *model, 1, true);
	addWallFlux(m_outerSideHeatFlow, outputs->m_wallFluxSeries[MV::OutputManager::WFQ_AbsorbedRadiation], *model, 1, true);

	// On a floor area of 30 m2, a flow of 1500 W is shown as 50 W/m2.
	const double factor = perArea ? 1 / model->m_room.m_area : 1;
	// The wall curves are picked out before CURVE_FLUX is read, because their -1 there is no valid
	// index. The dehumidification curve is filled even while it is detached.
	for (int k = 0; k < NUM_CURVES; ++k) {
		const std::vector<double> & y = k == RoomSideWallSurfaces ? m_roomSideHeatFlow
									  : k == OuterWallSurfaces ? m_outerSideHeatFlow
									  : outputs->m_fluxSeries[CURVE_FLUX[k]];
		ResultPlotSetup::setScaledSamples(curve(k), time, y, factor);
	}

	applyValueRange(n, MARGIN, "ThermalLoadsHourlyPlot::updateResults()", "Heat Load");
}
