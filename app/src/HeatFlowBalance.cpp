#include "HeatFlowBalance.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include <MV_ConstructionType.h>
#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>
#include <MV_WindowType.h>

namespace {

const double J_TO_KWH = 2.7777777777777776e-7;
const double SECONDS_PER_DAY = 24 * 3600;
// one year of hourly intervals
const unsigned int MAX_LAST_INDEX = 8760;

/*! The last output index to integrate to, or false without complete results. */
bool lastIndex(const MV::OutputManager & outputs, unsigned int & last) {
	const std::vector<double> & t = outputs.m_stateSeries[MV::OutputManager::SQ_Time];
	if (!outputs.m_resultsComplete || t.size() < 2)
		return false;
	last = static_cast<unsigned int>(std::min<std::size_t>(t.size() - 1, MAX_LAST_INDEX));
	return true;
}

/*! Trapezoid sums of f(j) over the intervals 0..m-1, split by the sign of each interval's mean. */
template <typename F>
std::pair<double, double> trapezoidGainLoss(const std::vector<double> & t, std::size_t m, F meanOfInterval) {
	double gain = 0;
	double loss = 0;
	for (std::size_t j = 0; j < m; ++j) {
		const double q = meanOfInterval(j);
		const double E = (t[j + 1] - t[j]) * SECONDS_PER_DAY * q * J_TO_KWH;
		if (q >= 0)
			gain += E;
		else
			loss -= E;
	}
	return std::make_pair(gain, loss);
}

RoomHeatFlow roomFlow(const char * name, const std::pair<double, double> & gainLoss, bool onlyGains) {
	RoomHeatFlow f;
	f.m_name = QCoreApplication::translate("QObject", name);
	if (onlyGains) {
		// internal loads count as gains whatever the sign of an interval
		f.m_gain = gainLoss.first + gainLoss.second;
		f.m_loss = 0;
	}
	else {
		f.m_gain = gainLoss.first;
		f.m_loss = gainLoss.second;
	}
	return f;
}

} // namespace


std::pair<double, double> integrateFluxSeries(const MV::OutputManager & outputs, int fluxIndex, unsigned int lastIndex) {
	if (fluxIndex < 0 || fluxIndex >= MV::OutputManager::NUM_FQ)
		return std::make_pair(0.0, 0.0);
	const std::vector<double> & f = outputs.m_fluxSeries[fluxIndex];
	const std::vector<double> & t = outputs.m_stateSeries[MV::OutputManager::SQ_Time];
	if (f.size() < 2 || t.size() < 2)
		return std::make_pair(0.0, 0.0);
	const std::size_t m = std::min<std::size_t>(std::min(f.size(), t.size()) - 1, lastIndex);
	std::pair<double, double> r = trapezoidGainLoss(t, m, [&f](std::size_t j) { return (f[j] + f[j + 1]) * 0.5; });
	if (m > 0 && (r.first != 0 || r.second != 0))
		return r;

	// nothing from the samples: the cumulative integral (already in J) decides
	const std::vector<double> & c = outputs.m_fluxIntegralSeries[fluxIndex];
	if (c.size() < 2)
		return std::make_pair(0.0, 0.0);
	const std::size_t k = std::min<std::size_t>(c.size() - 1, lastIndex);
	const double E = (c[k] - c[0]) * J_TO_KWH;
	return E >= 0 ? std::make_pair(E, 0.0) : std::make_pair(0.0, -E);
}


std::pair<double, double> integrateWallFluxSeries(const MV::OutputManager & outputs, int wallFluxKind,
												  unsigned int constructionIndex, unsigned int lastIndex,
												  double area, double sign)
{
	if (wallFluxKind < 0 || wallFluxKind >= MV::OutputManager::NUM_WFQ)
		return std::make_pair(0.0, 0.0);
	const std::vector<std::vector<double> > & series = outputs.m_wallFluxSeries[wallFluxKind];
	if (constructionIndex >= series.size())
		return std::make_pair(0.0, 0.0);
	const std::vector<double> & w = series[constructionIndex];
	const std::vector<double> & t = outputs.m_stateSeries[MV::OutputManager::SQ_Time];
	if (w.size() < 2 || t.size() < 2)
		return std::make_pair(0.0, 0.0);
	const std::size_t m = std::min<std::size_t>(std::min(w.size(), t.size()) - 1, lastIndex);
	const double factor = 0.5 * sign * area;
	return trapezoidGainLoss(t, m, [&w, factor](std::size_t j) { return (w[j] + w[j + 1]) * factor; });
}


HeatFlowBalance calculateHeatFlowBalance(const MV::MorvaneModel & model, const MV::OutputManager & outputs) {
	HeatFlowBalance balance;
	unsigned int L = 0;
	if (!lastIndex(outputs, L))
		return balance;

	balance.m_componentFlows.reserve(2 * model.m_constructions.size());
	for (unsigned int c = 0; c < model.m_constructions.size(); ++c) {
		const MV::RoomConstruction & con = model.m_constructions[c];
		ComponentHeatFlow wall;
		wall.m_type = ComponentHeatFlow::Wall;
		wall.m_area = con.m_area;
		if (con.m_constructionType != nullptr)
			wall.m_name = QCoreApplication::translate("QObject", "Wall: %1").arg(con.m_constructionType->name());
		else
			wall.m_name = QCoreApplication::translate("QObject", "Wall: Construction %1").arg(c + 1);
		// the inside convective flux is positive from room to wall: a gain of the room is negative
		std::pair<double, double> gl = integrateWallFluxSeries(outputs, MV::OutputManager::WFQ_InsideConvective,
															   c, L, con.m_area, -1);
		wall.m_gain = gl.first;
		wall.m_loss = gl.second;
		balance.m_componentFlows.push_back(wall);

		if (con.m_windowType == nullptr)
			continue;
		ComponentHeatFlow window;
		window.m_type = ComponentHeatFlow::Window;
		window.m_area = con.m_windowArea;
		window.m_name = QCoreApplication::translate("QObject", "Window: %1").arg(con.m_windowType->name());
		const std::pair<double, double> conv = integrateWallFluxSeries(outputs, MV::OutputManager::WFQ_WindowConvective,
																	   c, L, con.m_windowArea, 1);
		const std::pair<double, double> rad = integrateWallFluxSeries(outputs, MV::OutputManager::WFQ_WindowRadiation,
																	  c, L, con.m_windowArea, 1);
		window.m_gain = conv.first + rad.first;
		window.m_loss = conv.second + rad.second;
		balance.m_componentFlows.push_back(window);
	}

	balance.m_roomFlows.push_back(roomFlow(QT_TRANSLATE_NOOP("QObject", "Internal loads (persons)"),
										   integrateFluxSeries(outputs, MV::OutputManager::FQ_PersonLoad, L), true));
	balance.m_roomFlows.push_back(roomFlow(QT_TRANSLATE_NOOP("QObject", "Internal loads (equipment)"),
										   integrateFluxSeries(outputs, MV::OutputManager::FQ_EquipmentLoad, L), true));
	balance.m_roomFlows.push_back(roomFlow(QT_TRANSLATE_NOOP("QObject", "Natural ventilation"),
										   integrateFluxSeries(outputs, MV::OutputManager::FQ_NaturalVentilationHeatFlow, L), false));
	balance.m_roomFlows.push_back(roomFlow(QT_TRANSLATE_NOOP("QObject", "Mechanical ventilation"),
										   integrateFluxSeries(outputs, MV::OutputManager::FQ_MechanicalVentilationHeatFlow, L), false));
	balance.m_valid = true;
	return balance;
}


AnnualEnergyDemand calculateAnnualEnergyDemand(const MV::MorvaneModel & model, const MV::OutputManager & outputs) {
	AnnualEnergyDemand demand;
	unsigned int k = 0;
	if (!lastIndex(outputs, k))
		return demand;
	const std::vector<double> & heating = outputs.m_fluxIntegralSeries[MV::OutputManager::FQ_HeatingLoad];
	const std::vector<double> & cooling = outputs.m_fluxIntegralSeries[MV::OutputManager::FQ_CoolingLoad];
	if (heating.size() <= k || cooling.size() <= k)
		return demand;
	demand.m_valid = true;
	demand.m_heating = std::fabs(heating[k] - heating[0]) * J_TO_KWH;
	demand.m_cooling = std::fabs(cooling[k] - cooling[0]) * J_TO_KWH;
	const double area = model.m_room.m_area;
	if (area > 0) {
		demand.m_heatingPerArea = demand.m_heating / area;
		demand.m_coolingPerArea = demand.m_cooling / area;
	}
	return demand;
}
