/*
 * Builds a report chart of lines and markers on numeric axes. The constructor sizes the widget,
 * fills the model and then attaches it to the chart; later calls write into that same model. Lines
 * go through the shared addLine, while markers repeat its unit and legend steps here because they
 * need other series settings.
 */
#include "Lmp_ReportFrameItemLineDataChart.h"

namespace LMP {

using CM = AbstractCartesianChartModel;
using LM = AbstractLineSeriesModel;
namespace U = ReportChartItemUtils;

ReportFrameItemLineDataChart::ReportFrameItemLineDataChart(QPaintDevice * paintDevice, double width,
														   unsigned int spaceBelow, unsigned int spaceAbove,
														   const QString & xAxisTitle, const QString & yAxisTitle,
														   bool breakAfter) :
	ReportChartItem("ReportFrameItemLineDataChart", paintDevice, width, spaceBelow, spaceAbove, breakAfter)
{
	const QFont font = U::chartFont(m_chart.get(), 10);
	U::setupChartWidget(m_chart.get(), int(width), int(width / 2));
	// Must follow setupChartWidget, since it copies the geometry set there.
	setCurrentRect();

	U::setTitlesWithoutLegend(m_model.get(), xAxisTitle, yAxisTitle);
	m_model->setAxisData(true, CM::AXIS_X, CM::AXIS_AUTOSCALE);
	m_model->setAxisData(true, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
	U::setAxisFonts(m_model.get(), font);
	U::setGridPens(m_model.get(), {CM::AXIS_X, CM::AXIS_Y1});
	m_chart->setModel(m_model.get());
}


void ReportFrameItemLineDataChart::setAxis(bool xAxis, bool autoscale, const ZEP::Unit & unit, double maxValue,
										   double minValue)
{
	const CM::AxisPosition p = xAxis ? CM::AXIS_X : CM::AXIS_Y1;
	m_model->setAxisData(unit.id(), p, CM::AXIS_UNIT);
	m_model->setAxisData(autoscale, p, CM::AXIS_AUTOSCALE);
	// Equal limits leave the earlier range in place with autoscale off, unlike the shared
	// setValueAxis, which turns autoscale on.
	if (autoscale || U::nearlyEqual(maxValue, minValue))
		return;
	m_model->setAxisData(minValue, p, CM::AXIS_MINIMUM);
	m_model->setAxisData(maxValue, p, CM::AXIS_MAXIMUM);
}


void ReportFrameItemLineDataChart::setChartTitle(const QString & title, QFont * font) {
	U::setChartTitle(m_model.get(), title, font);
}


void ReportFrameItemLineDataChart::addLineData(const ZEP::UnitVector & x, const ZEP::UnitVector & y,
											   const QString & title, const QColor & color, int width)
{
	U::addLine(m_model.get(), x, y, title, color, width);
}


void ReportFrameItemLineDataChart::addMarkerData(const ZEP::UnitVector & x, const ZEP::UnitVector & y,
												 const QString & title, const QColor & color, int size,
												 MarkerStyle style)
{
	// Stays 0 for the first series; otherwise it becomes the last index, for example 2 when two
	// series were there before. Lines and markers share this numbering.
	int index = 0;
	if (m_model->seriesCount() == 0) {
		// The first series brings the axis unit, whether it is a line or a marker series.
		m_model->setAxisData(y.m_unit.id(), CM::AXIS_Y1, CM::AXIS_UNIT);
		m_model->addDataSet(x, y, title);
	}
	else {
		m_model->addDataSet(x, y, title);
		m_model->setData(true, CM::CHART_LEGEND_VISIBLE);
		index = m_model->seriesCount() - 1;
	}
	m_model->setSeriesData(-1, index, LM::LS_LINE_STYLE);
	m_model->setSeriesData(color, index, LM::LS_MARKER_COLOR);
	m_model->setSeriesData(color, index, LM::LS_PEN_COLOR);
	m_model->setSeriesData(size, index, LM::LS_MARKER_SIZE);
	m_model->setSeriesData(int(style), index, LM::LS_MARKER_STYLE);
}

} // namespace LMP
