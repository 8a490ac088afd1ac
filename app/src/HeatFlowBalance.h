#ifndef HeatFlowBalanceH
#define HeatFlowBalanceH

#include <utility>
#include <vector>

#include <QString>

#include "AnnualEnergyDemand.h"

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! Heat gained and lost through one component over the simulated year. */
struct ComponentHeatFlow {
	enum Type {
		Wall = 0,
		Window = 1
	};

	QString		m_name;			// translated display name
	int			m_type = Wall;
	double		m_area = 0;		// m2
	double		m_gain = 0;		// kWh, heat entering the room
	double		m_loss = 0;		// kWh, heat leaving the room (magnitude)
};

/*! Heat gained and lost through a room load (internal loads, ventilation) over the year. */
struct RoomHeatFlow {
	QString		m_name;
	double		m_gain = 0;		// kWh
	double		m_loss = 0;		// kWh
};

/*! Gains and losses of every component (each wall followed by its window) and of the room
	loads (persons, equipment, natural and mechanical ventilation, in this order). */
struct HeatFlowBalance {
	bool							m_valid = false;
	std::vector<ComponentHeatFlow>	m_componentFlows;
	std::vector<RoomHeatFlow>		m_roomFlows;
};

/*! The heat flows of a run, computed afresh from the result series at every call (as the
	annual energy demand, AnnualEnergyDemand.h); it only reads model and outputs. Without
	complete results (or with fewer than two outputs) the record is marked invalid, with empty
	lists. Names are translated in the context "QObject" at the time of the call. */
HeatFlowBalance calculateHeatFlowBalance(const MV::MorvaneModel & model, const MV::OutputManager & outputs);

/*! Gain and loss in kWh of room flux fluxIndex up to output lastIndex. Each output interval's
	energy is the difference of the run's cumulative integral at its two ends (exact also for a
	load that switches within the interval); its sign decides between gain and loss. */
std::pair<double, double> integrateFluxSeries(const MV::OutputManager & outputs, int fluxIndex, unsigned int lastIndex);

/*! The same for the cumulative per-construction flux integral of that kind (J/m2), times area
	and sign; (0, 0) for a construction without such a series. */
std::pair<double, double> integrateWallFluxSeries(const MV::OutputManager & outputs, int wallFluxKind,
												  unsigned int constructionIndex, unsigned int lastIndex,
												  double area, double sign);

#endif // HeatFlowBalanceH
