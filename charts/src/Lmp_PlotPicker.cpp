#include "Lmp_PlotPicker.h"

namespace LMP {

PlotPicker::PlotPicker(int xAxis, int yAxis, QWidget * canvas, const LMP::ChartAxis * xAxisObject) :
	QwtPlotPicker(xAxis, yAxis, canvas),
	PlotPickerText(xAxisObject)
{
}


QwtText PlotPicker::trackerText(const QPoint & pos) const {
	return labelledTrackerText(plot(), rubberBand(), pos);
}


void PlotPicker::begin() {
	setTrackerMode(QwtPicker::AlwaysOff);
	QwtPlotPicker::begin();
}


bool PlotPicker::end(bool ok) {
	setTrackerMode(QwtPicker::AlwaysOn);
	// the plot picker's end also emits the selection in plot coordinates
	return QwtPlotPicker::end(ok);
}

} // namespace LMP
