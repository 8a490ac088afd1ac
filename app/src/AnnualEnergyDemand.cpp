/*
 * Turns cumulative energy series into annual demands: the value at the last counted output minus
 * the value at the first, converted from joules to kWh. lastAnnualOutputIndex finds the end of
 * that span.
 */
#include "AnnualEnergyDemand.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

namespace {

// one year of hourly intervals
const unsigned int MAX_LAST_INDEX = 8760;

} // namespace


bool lastAnnualOutputIndex(const MV::OutputManager & outputs, unsigned int & last) {
	const std::vector<double> & t = outputs.m_stateSeries[MV::OutputManager::SQ_Time];
	if (!outputs.m_resultsComplete || t.size() < 2)
		return false;
	// 8761 or more outputs give 8760, while 100 outputs give 99.
	last = static_cast<unsigned int>(std::min<std::size_t>(t.size() - 1, MAX_LAST_INDEX));
	return true;
}


AnnualEnergyDemand calculateAnnualEnergyDemand(const MV::MorvaneModel & model, const MV::OutputManager & outputs) {
	AnnualEnergyDemand demand;
	unsigned int k = 0;
	if (!lastAnnualOutputIndex(outputs, k))
		return demand;
	const std::vector<double> & heating = outputs.m_fluxIntegralSeries[MV::OutputManager::FQ_HeatingLoad];
	const std::vector<double> & cooling = outputs.m_fluxIntegralSeries[MV::OutputManager::FQ_CoolingLoad];
	// Heating and cooling must both reach index k; a short dehumidification series merely leaves
	// its figure at 0.
	if (heating.size() <= k || cooling.size() <= k)
		return demand;
	demand.m_valid = true;
	// The absolute value makes the sign of the flux irrelevant: a difference of -3.6e9 J counts as
	// 1000 kWh.
	demand.m_heating = std::fabs(heating[k] - heating[0]) * J_TO_KWH;
	demand.m_cooling = std::fabs(cooling[k] - cooling[0]) * J_TO_KWH;
	const std::vector<double> & dehumidification =
			outputs.m_fluxIntegralSeries[MV::OutputManager::FQ_DehumidificationLatentLoad];
	if (dehumidification.size() > k)
		demand.m_dehumidification = std::fabs(dehumidification[k] - dehumidification[0]) * J_TO_KWH;
	const double area = model.m_room.m_area;
	if (area > 0) {
		demand.m_heatingPerArea = demand.m_heating / area;
		demand.m_coolingPerArea = demand.m_cooling / area;
	}
	return demand;
}
