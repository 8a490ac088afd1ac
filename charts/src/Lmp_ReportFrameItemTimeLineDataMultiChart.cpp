/*
 * Stacks sub-charts of equal size in one column and keeps the rectangle that encloses them. The
 * constructor lets the base class create the sub-charts, places each at its own vertical offset
 * and then measures them. Drawing goes back to the base class, which applies the stored offsets to
 * the position it is given.
 */
#include "Lmp_ReportFrameItemTimeLineDataMultiChart.h"

#include <algorithm>

#include "Lmp_Chart.h"
#include "Lmp_ReportChartItemUtils.h"

namespace LMP {

namespace U = ReportChartItemUtils;
using Item = ReportFrameItemTimeLineDataMultiChart;

Item::ReportFrameItemTimeLineDataMultiChart(QPaintDevice * paintDevice, double width, unsigned int count,
		bool dateTimeAxis, unsigned int spaceBelow, unsigned int spaceAbove, const QString & xAxisTitle,
		const QString & yAxisTitle, bool breakAfter, int fontPointSize, double height) :
	TimeLineMultiChartItem(paintDevice, width, count, spaceBelow, spaceAbove, breakAfter)
{
	// front() is valid here because the base class creates at least one sub-chart, even for a
	// count of 0.
	const QFont font = U::chartFont(m_charts.front().m_chart.get(), fontPointSize, "Roboto");
	if (height < 10.0)
		height = width / 2;
	// offsets from the whole height, so that they agree with the item's rectangle
	const int h = int(height);
	// The step is the chart height plus the gap: a height of 200 gives the offsets 0, 205 and 410.
	for (size_t i = 0; i < m_charts.size(); ++i)
		setupSubChart(m_charts[i], int(i) * (h + 5), int(width), h, font, dateTimeAxis, xAxisTitle, yAxisTitle);
	// Must follow the loop, as it reads the widget geometries set there.
	setCurrentRect();
}


void Item::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	U::appendChartBlock(*this, "ReportFrameItemTimeLineDataMultiChart", "Chart.", blocks);
}


void Item::drawItem(QPainter * painter, QPointF & pos) {
	drawSubCharts(painter, pos, true);
}


void Item::setCurrentRect() {
	int width = 0;
	int height = 0;
	for (const ChartBundler & b : m_charts) {
		width = std::max(width, b.m_chart->geometry().width());
		height += b.m_chart->geometry().height() + 5;
	}
	// The loop adds a gap after the last chart too, which is taken off here: three charts of
	// height 200 give 615 - 5 = 610.
	m_currentRect = QRectF(0, 0, std::max(1, width), std::max(1, height - 5));
}

} // namespace LMP
