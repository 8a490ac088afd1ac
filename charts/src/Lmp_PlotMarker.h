#ifndef Lmp_PlotMarkerH
#define Lmp_PlotMarkerH

#include <QVariant>

#include <qwt_plot_marker.h>

#include "Lmp_AbstractCartesianChartModel.h"

namespace LMP {

/*! Plot item showing one model marker. */
class PlotMarker : public QwtPlotMarker {
public:
	PlotMarker() = default;
	~PlotMarker() override;

	/*! Applies all fields of m. */
	void setProperties(const LMP::Marker & m);
	/*! Applies one field given by its marker data role; roles 0 and above 16 do nothing.
		A label (role 7) carries no font of its own until role 8 sets one. */
	void setPropertyFromRole(int role, const QVariant & value);
};

} // namespace LMP

#endif // Lmp_PlotMarkerH
