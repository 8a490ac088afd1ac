/*
 * Turns the cumulative flux integrals of a run into gains and losses in kWh.
 * calculateHeatFlowBalance first finds the last output index, then walks the constructions and
 * finally the room loads. The two integrate functions check their indices and hand a single series
 * to gainLossOfIntegral, which splits it interval by interval. Losses are carried as positive
 * magnitudes, so a net flow is gain minus loss.
 */
#include "HeatFlowBalance.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include <MV_ConstructionType.h>
#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>
#include <MV_WindowType.h>

#include "ConstructionTableModel.h"

namespace {

/*! Gain and loss in kWh of a cumulative integral (J) up to entry lastIndex: each interval's
	energy is the difference at its two ends, its sign makes it a gain or a loss. */
std::pair<double, double> gainLossOfIntegral(const std::vector<double> & c, unsigned int lastIndex, double factor) {
	double gain = 0;
	double loss = 0;
	if (c.size() < 2)
		return std::make_pair(gain, loss);
	// Keeps c[j + 1] inside the series when lastIndex lies beyond its end: five entries and a
	// lastIndex of 9 give m = 4, thus four intervals.
	const std::size_t m = std::min<std::size_t>(c.size() - 1, lastIndex);
	for (std::size_t j = 0; j < m; ++j) {
		// With a factor of 1, the entries 0, 7.2e6 and 3.6e6 J give +2 and -1 kWh, so a gain of 2
		// and a loss of 1; the last entry alone would show only the net 1.
		const double E = (c[j + 1] - c[j]) * factor * J_TO_KWH;
		if (E >= 0)
			gain += E;
		else
			loss -= E;
	}
	return std::make_pair(gain, loss);
}

// The name arrives as untranslated source text, marked by the callers with QT_TRANSLATE_NOOP so
// that the translation tools find it; the lookup happens here.
RoomHeatFlow roomFlow(const char * name, const std::pair<double, double> & gainLoss, bool onlyGains) {
	RoomHeatFlow f;
	f.m_name = QCoreApplication::translate("QObject", name);
	// The loss is a magnitude, so a pair (5, 1) becomes a gain of 6 and not the net 4.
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
	return gainLossOfIntegral(outputs.m_fluxIntegralSeries[fluxIndex], lastIndex, 1);
}


std::pair<double, double> integrateWallFluxSeries(const MV::OutputManager & outputs, int wallFluxKind,
												  unsigned int constructionIndex, unsigned int lastIndex,
												  double area, double sign)
{
	if (wallFluxKind < 0 || wallFluxKind >= MV::OutputManager::NUM_WFQ)
		return std::make_pair(0.0, 0.0);
	const std::vector<std::vector<double> > & series = outputs.m_wallFluxIntegralSeries[wallFluxKind];
	if (constructionIndex >= series.size())
		return std::make_pair(0.0, 0.0);
	// The sign goes into the factor, so -1 swaps the two results: a rising integral then counts as
	// loss and a falling one as gain.
	return gainLossOfIntegral(series[constructionIndex], lastIndex, sign * area);
}


HeatFlowBalance calculateHeatFlowBalance(const MV::MorvaneModel & model, const MV::OutputManager & outputs) {
	HeatFlowBalance balance;
	unsigned int L = 0;
	if (!lastAnnualOutputIndex(outputs, L))
		return balance;

	// Upper bound of one wall and one window for each construction.
	balance.m_componentFlows.reserve(2 * model.m_constructions.size());
	for (unsigned int c = 0; c < model.m_constructions.size(); ++c) {
		const MV::RoomConstruction & con = model.m_constructions[c];
		ComponentHeatFlow wall;
		wall.m_type = ComponentHeatFlow::Wall;
		wall.m_area = con.m_area;
		// named by its kind as the room's construction table names it: a ceiling is no wall
		const QString name = con.m_constructionType != nullptr
				? con.m_constructionType->name()
				: QCoreApplication::translate("QObject", "Construction %1").arg(c + 1);
		wall.m_name = QString("%1: %2").arg(ConstructionTableModel::typeText(con.m_type), name);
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
		// Convection and radiation are split separately and added afterwards, so opposite flows in
		// one interval do not cancel: -3 kWh convective and +5 kWh radiative count as a gain of 5
		// and a loss of 3, not as a net gain of 2.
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
	// Set only after both lists are filled; the early return above leaves it false.
	balance.m_valid = true;
	return balance;
}
