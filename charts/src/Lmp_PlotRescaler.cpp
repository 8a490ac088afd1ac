/*
 * Couples the bottom and the left axis: one is the reference, the other follows in a ratio derived
 * from the units in the model. setAdjustingLeftAxis() assigns the roles, and syncScale() shifts
 * the interval that Qwt computes for the following axis.
 */
#include "Lmp_PlotRescaler.h"

#include <qwt_plot_canvas.h>

#include <ZEP_Exception.h>
#include <ZEP_Unit.h>

#include "Lmp_AbstractCartesianChartModel.h"
#include "Lmp_Chart.h"

namespace LMP {

PlotRescaler::PlotRescaler(LMP::Chart * chart) :
	QwtPlotRescaler(chart->canvas(), QwtPlot::xBottom, QwtPlotRescaler::Expanding),
	m_offset(0),
	m_chart(chart)
{
	setRescalePolicy(QwtPlotRescaler::Fitting);
	setExpandingDirection(QwtPlotRescaler::ExpandUp);
	setAspectRatio(0.0);
}


void PlotRescaler::setAdjustingLeftAxis(bool adjustLeft) {
	// Ratio 0 uncouples the axes, so the one adjusted by an earlier call is released before the
	// roles change.
	setAspectRatio(0.0);
	const int adjusted = adjustLeft ? QwtPlot::yLeft : QwtPlot::xBottom;
	setReferenceAxis(adjustLeft ? QwtPlot::xBottom : QwtPlot::yLeft);
	setAspectRatio(adjusted, 1.0);
	const AbstractChartModel * model = m_chart->model();
	if (model == nullptr)
		return;
	try {
		const ZEP::Unit bottom(model->axisData(AbstractChartModel::AXIS_X, AbstractCartesianChartModel::AXIS_UNIT).toUInt());
		const ZEP::Unit left(model->axisData(AbstractChartModel::AXIS_Y1, AbstractCartesianChartModel::AXIS_UNIT).toUInt());
		double factor = 1;
		unsigned int op = 0;
		if (adjustLeft)
			left.relate_to(bottom, factor, op);
		else
			bottom.relate_to(left, factor, op);
		// The factor counts only when relate_to() yields op 3; otherwise the ratio is 1.
		setAspectRatio(adjusted, op == 3 ? factor : 1.0);
	}
	catch (ZEP::Exception &) {
		// units that do not relate keep the ratio 1
		setAspectRatio(adjusted, 1.0);
	}
}


QwtInterval PlotRescaler::syncScale(int axis, const QwtInterval & reference, const QSize & size) const {
	const QwtInterval iv = QwtPlotRescaler::syncScale(axis, reference, size);
	// An offset of 10 turns 0 to 5 into 10 to 15, with the length unchanged.
	return QwtInterval(iv.minValue() + m_offset, iv.maxValue() + m_offset, iv.borderFlags());
}

} // namespace LMP
