/*
 * Wraps an existing chart as a report item and passes size, drawing and export on to the shared
 * chart helpers, without setting up or changing the chart.
 */
#include "Lmp_ReportFrameItemChart.h"

#include "Lmp_Chart.h"
#include "Lmp_ReportChartItemUtils.h"

namespace LMP {

ReportFrameItemChart::ReportFrameItemChart(Chart * chart, QPaintDevice * paintDevice, double width,
										   unsigned int spaceBelow, unsigned int spaceAbove, bool breakAfter) :
	Pavix::ReportFrameItemBase(paintDevice, width, spaceBelow, spaceAbove, breakAfter),
	m_chart(chart)
{
}


void ReportFrameItemChart::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	ReportChartItemUtils::appendChartBlock(*this, "ReportFrameItemChart", "Chart.", blocks);
}


void ReportFrameItemChart::drawItem(QPainter * painter, QPointF & pos) {
	ReportChartItemUtils::drawChart(m_chart, painter, pos, true);
}


// Reads the geometry at the time of the call, so a later resize of the widget needs another call.
void ReportFrameItemChart::setCurrentRect() {
	m_currentRect = ReportChartItemUtils::chartRect(m_chart);
}

} // namespace LMP
