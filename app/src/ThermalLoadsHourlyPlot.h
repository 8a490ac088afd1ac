#ifndef ThermalLoadsHourlyPlotH
#define ThermalLoadsHourlyPlotH

#include <memory>
#include <vector>

#include "HourlyLoadsPlot.h"

class QColor;
class PlotCurveWithFramedLegendIcon;

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! The heat flows of the room at every hourly output: gains positive, losses negative.
	Curves are shown and hidden through the checkable legend. */
class ThermalLoadsHourlyPlot : public HourlyLoadsPlot {
	Q_OBJECT
public:
	enum Curves {
		RoomSideWallSurfaces,
		OuterWallSurfaces,
		WindowConduction,
		SolarGains,
		MechanicalVentilation,
		NaturalVentilation,
		Heating,
		Cooling,
		SupplyAirCooling,
		Occupancy,
		Equipment,
		Dehumidification,
		NUM_CURVES
	};

	explicit ThermalLoadsHourlyPlot(QWidget * parent = nullptr);
	~ThermalLoadsHourlyPlot() override;

	/*! Fills the curves from a run; hides them without complete results. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);
	/*! Axis title and units for values per floor area or absolute ones. */
	void updateAxisUnits(bool perFloorArea);

private:
	/*! The totals of all room-side wall surfaces and of the outer surfaces of the outside
		constructions, in W at every output. */
	std::vector<double>		m_roomSideHeatFlow;
	std::vector<double>		m_outerSideHeatFlow;
	/*! The curve of the dehumidification load, owned here and lent to the plot while the
		moisture balance is on (it detaches itself when it goes); the plot owns the others. */
	std::unique_ptr<PlotCurveWithFramedLegendIcon>	m_dehumidificationCurve;
};

#endif // ThermalLoadsHourlyPlotH
