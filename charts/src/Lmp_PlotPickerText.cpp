#include "Lmp_PlotPickerText.h"

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include "Lmp_ChartAxis.h"

namespace LMP {

namespace {

QString valueText(double v, const QString & unit) {
	return QString("%L1 %2").arg(v, 0, 'g', -1).arg(unit);
}

} // namespace


PlotPickerText::PlotPickerText(const LMP::ChartAxis * xAxis) :
	m_enabled(true),
	m_xAxis(xAxis)
{
}


bool PlotPickerText::rightAxisInUse() const {
	return !m_yRightUnit.isEmpty() && m_yRightUnit != "undefined";
}


QwtText PlotPickerText::composeTrackerText(const QwtPlot * plot, QwtPicker::RubberBand rubberBand,
										   const QPoint & pos) const
{
	if (!m_enabled || plot == nullptr)
		return QwtText();
	const double x = plot->canvasMap(QwtPlot::xBottom).invTransform(pos.x());
	const double yL = plot->canvasMap(QwtPlot::yLeft).invTransform(pos.y());
	const double yR = plot->canvasMap(QwtPlot::yRight).invTransform(pos.y());

	QString xs = valueText(x, m_xUnit);
	if (m_xAxis != nullptr && m_xAxis->isDateTime())
		xs = m_xAxis->label(x, 1).text();
	const QString ys = valueText(yL, m_yLeftUnit);
	const QString rs = valueText(yR, m_yRightUnit);
	const bool right = rightAxisInUse();

	QString text;
	switch (rubberBand) {
		case QwtPicker::HLineRubberBand :
			text = xs;
			break;
		case QwtPicker::VLineRubberBand :
			text = right ? QString("%1, %2").arg(ys, rs) : ys;
			break;
		default :
			text = right ? QString("%1, %2, %3").arg(xs, ys, rs) : QString("%1, %2").arg(xs, ys);
			break;
	}
	return QwtText(text, QwtText::RichText);
}

} // namespace LMP
