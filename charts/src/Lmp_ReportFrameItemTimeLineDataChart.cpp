/*
 * Builds a report chart of values over time, with either a date-time or a numeric x axis. The
 * constructor prepares widget and model and then connects them; the setters pass their arguments
 * to the shared helpers, which change the model, and drawing comes last. Add the first line before
 * calling setValueAxis, which has no effect on a chart without series.
 */
#include "Lmp_ReportFrameItemTimeLineDataChart.h"

namespace LMP {

using CM = AbstractCartesianChartModel;
namespace U = ReportChartItemUtils;

ReportFrameItemTimeLineDataChart::ReportFrameItemTimeLineDataChart(QPaintDevice * paintDevice, double width,
																   bool dateTimeAxis, unsigned int spaceBelow,
																   unsigned int spaceAbove,
																   const QString & xAxisTitle,
																   const QString & yAxisTitle, bool breakAfter,
																   int fontPointSize, double height) :
	ReportChartItem("ReportFrameItemTimeLineDataChart", paintDevice, width, spaceBelow, spaceAbove, breakAfter)
{
	const QFont font = U::chartFont(m_chart.get(), fontPointSize, "Roboto");
	// A height below 10 counts as not given: width 500 and height 0 make a chart of 500 x 250.
	if (height < 10.0)
		height = width / 2;
	U::setupChartWidget(m_chart.get(), int(width), int(height));
	setCurrentRect();
	U::setupTimeLineModel(m_model.get(), font, dateTimeAxis, xAxisTitle, yAxisTitle, true);
	m_chart->setModel(m_model.get());
}


void ReportFrameItemTimeLineDataChart::addLineData(const ZEP::UnitVector & x, const ZEP::UnitVector & y,
												   const QString & title, const QColor & color, int width)
{
	U::addLine(m_model.get(), x, y, title, color, width);
}


void ReportFrameItemTimeLineDataChart::setValueAxis(bool autoscale, double maxValue, double minValue,
													const ZEP::Unit & unit)
{
	U::setValueAxis(m_model.get(), autoscale, maxValue, minValue, unit);
}


void ReportFrameItemTimeLineDataChart::setTimeAxis(bool autoscale, bool dateTimeAxis, int year, int month, int day,
												   double maxValue, double minValue, const ZEP::Unit & unit,
												   const QString & format)
{
	// Overrides the axis type chosen in the constructor, since the date-time flag is written again
	// here.
	U::setTimeAxis(m_model.get(), autoscale, dateTimeAxis, year, month, day, maxValue, minValue, unit, format);
}


void ReportFrameItemTimeLineDataChart::setAxisScaleLimits(int maxMinor, int maxMajor) {
	m_model->setAxisData(maxMinor, CM::AXIS_X, CM::AXIS_MAX_MINOR_SCALE);
	m_model->setAxisData(maxMajor, CM::AXIS_X, CM::AXIS_MAX_MAJOR_SCALE);
}


void ReportFrameItemTimeLineDataChart::setChartTitle(const QString & title, QFont * font) {
	U::setChartTitle(m_model.get(), title, font);
}


void ReportFrameItemTimeLineDataChart::drawItem(QPainter * painter, QPointF & pos) {
	// The palette is set at each draw, right before rendering, because the constructor leaves it
	// alone; this is the one difference from the inherited drawItem.
	U::setBlackTextPalette(m_chart.get());
	U::drawChart(m_chart.get(), painter, pos, true);
}

} // namespace LMP
