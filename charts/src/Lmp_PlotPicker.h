#ifndef Lmp_PlotPickerH
#define Lmp_PlotPickerH

#include <qwt_plot_picker.h>

#include "Lmp_PlotPickerText.h"

namespace LMP {

class ChartAxis;

/*! A point picker that shows the values under the mouse with their units while no
	selection is in progress.
*/
class PlotPicker : public QwtPlotPicker, public PlotPickerText {
	Q_OBJECT
public:
	PlotPicker(int xAxis, int yAxis, QWidget * canvas, const LMP::ChartAxis * xAxisObject);

	QwtText trackerText(const QPoint & pos) const override;

protected:
	void begin() override;
	bool end(bool ok = true) override;
};

} // namespace LMP

#endif // Lmp_PlotPickerH
