#ifndef Lmp_PlotZoomerH
#define Lmp_PlotZoomerH

#include <qwt_plot_zoomer.h>

#include "Lmp_PlotPickerText.h"

namespace LMP {

class ChartAxis;

/*! Rubber-band zoom of the chart. A zoom does not change the scales itself: it writes
	the new axis ranges into the chart's model, and the chart follows the model. Without
	a model nothing is zoomed.
*/
class PlotZoomer : public QwtPlotZoomer, public PlotPickerText {
	Q_OBJECT
public:
	PlotZoomer(int xAxis, int yAxis, QWidget * canvas, const LMP::ChartAxis * xAxisObject);

	/*! The next click picks one point (signal selected(QPointF)); the mode and every
		connection to selected(QPointF) end with that selection. */
	void enablePickMarkerPositionMode();

protected:
	QwtText trackerText(const QPoint & pos) const override;
	void begin() override;
	bool end(bool ok = true) override;
	/*! Rejects selections below 10 x 10 pixels and widens them to at least 51 x 51. */
	bool accept(QPolygon & points) const override;
	/*! Writes the current zoom rectangle into the model's axis ranges. */
	void rescale() override;
	QSizeF minZoomSize() const override;

private:
	bool	m_pickMarkerPositionMode;
};

} // namespace LMP

#endif // Lmp_PlotZoomerH
