#ifndef MoistureLoadsHourlyPlotH
#define MoistureLoadsHourlyPlotH

#include "HourlyLoadsPlot.h"

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! The moisture flows of the room at every hourly output in g/h: sources to the room
	positive, losses negative. Curves are shown and hidden through the checkable legend. */
class MoistureLoadsHourlyPlot : public HourlyLoadsPlot {
	Q_OBJECT
public:
	enum Curves {
		WallSurfaces,
		MechanicalVentilation,
		NaturalVentilation,
		InnerLoads,
		Dehumidification,
		NUM_CURVES
	};

	explicit MoistureLoadsHourlyPlot(QWidget * parent = nullptr);

	/*! Fills the curves from a run; hides them without complete results. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);
	/*! Axis title and units for values per floor area or absolute ones. */
	void updateAxisUnits(bool perFloorArea);
};

#endif // MoistureLoadsHourlyPlotH
