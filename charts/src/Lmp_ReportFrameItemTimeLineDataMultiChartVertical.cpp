/*
 * Places sub-charts of equal size in one row, dividing the item's width among them, and keeps the
 * rectangle that encloses them. The constructor derives the chart size from the total width and
 * the number of charts the base class made, stores a horizontal offset for each and then measures
 * the result. Drawing passes the unstacked mode to the base class, so the offsets move the charts
 * to the right.
 */
#include "Lmp_ReportFrameItemTimeLineDataMultiChartVertical.h"

#include <algorithm>

#include <QCoreApplication>

#include "Lmp_Chart.h"
#include "Lmp_ReportChartItemUtils.h"

namespace LMP {

namespace U = ReportChartItemUtils;
using Item = ReportFrameItemTimeLineDataMultiChartVertical;

Item::ReportFrameItemTimeLineDataMultiChartVertical(QPaintDevice * paintDevice, double width, double height,
		unsigned int count, bool dateTimeAxis, unsigned int spaceBelow, unsigned int spaceAbove,
		const QString & xAxisTitle, const QString & yAxisTitle, bool breakAfter, int fontPointSize) :
	TimeLineMultiChartItem(paintDevice, width, count, spaceBelow, spaceAbove, breakAfter)
{
	const QFont font = U::chartFont(m_charts.front().m_chart.get(), fontPointSize, "Roboto");
	// the charts share the width, 5 units apart; each is at least one unit wide and high
	const int n = int(m_charts.size());
	// n charts have n - 1 gaps, hence 5 * n - 5 units are taken off. A width of 500 with three
	// charts leaves 490, so each is 163 wide at the offsets 0, 168 and 336, and the row ends at
	// 499; the integer division drops the rest.
	int t = int(width) - 5 * n + 5;
	if (t <= 0)
		t = 1;
	const int w = std::max(1, t / n);
	const int h = std::max(1, int(height));
	for (int i = 0; i < n; ++i)
		setupSubChart(m_charts[size_t(i)], (w + 5) * i, w, h, font, dateTimeAxis, xAxisTitle, yAxisTitle);
	setCurrentRect();
}


void Item::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	U::appendChartBlock(*this, "ReportFrameItemTimeLineDataMultiChartVertical",
						QCoreApplication::translate("ReportFrameItemTimeLineDataMultiChartVertical", "Chart."), blocks);
}


void Item::drawItem(QPainter * painter, QPointF & pos) {
	drawSubCharts(painter, pos, false);
}


void Item::setCurrentRect() {
	int width = 0;
	int height = 0;
	for (const ChartBundler & b : m_charts) {
		// The offset already contains the charts and gaps to the left, so the largest right edge
		// is the width of the row.
		width = std::max(width, b.m_offset + b.m_chart->geometry().width());
		height = std::max(height, b.m_chart->geometry().height());
	}
	m_currentRect = QRectF(0, 0, std::max(1, width), std::max(1, height));
}

} // namespace LMP
