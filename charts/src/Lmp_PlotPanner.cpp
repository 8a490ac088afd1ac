/*
 * Lets the base class shift the axes first, then reads the resulting intervals from the chart and
 * stores them in the model, so that both hold the same ranges.
 */
#include "Lmp_PlotPanner.h"

#include <qwt_plot.h>

#include "Lmp_AbstractCartesianChartModel.h"
#include "Lmp_Chart.h"

namespace LMP {

PlotPanner::PlotPanner(QWidget * canvas) :
	QwtPlotPanner(canvas)
{
}


void PlotPanner::moveCanvas(int dx, int dy) {
	Chart * chart = dynamic_cast<Chart *>(plot());
	AbstractCartesianChartModel * model =
		chart ? qobject_cast<AbstractCartesianChartModel *>(chart->model()) : nullptr;
	if (model == nullptr)
		return;
	QwtPlotPanner::moveCanvas(dx, dy);

	using R = AbstractCartesianChartModel;
	auto write = [&](AbstractChartModel::AxisPosition position, int axisId) {
		const QwtInterval iv = chart->axisInterval(axisId);
		// Autoscale goes off first, so the limits are not written to an axis still marked as
		// autoscaling.
		model->setAxisData(false, position, R::AXIS_AUTOSCALE);
		model->setAxisData(iv.minValue(), position, R::AXIS_MINIMUM);
		model->setAxisData(iv.maxValue(), position, R::AXIS_MAXIMUM);
	};
	write(AbstractChartModel::AXIS_X, QwtPlot::xBottom);
	// The x range is stored unconditionally, a y range only if the model has that axis enabled.
	if (model->axisData(AbstractChartModel::AXIS_Y1, R::AXIS_ENABLED).toBool())
		write(AbstractChartModel::AXIS_Y1, QwtPlot::yLeft);
	if (model->axisData(AbstractChartModel::AXIS_Y2, R::AXIS_ENABLED).toBool())
		write(AbstractChartModel::AXIS_Y2, QwtPlot::yRight);
}

} // namespace LMP
