#include "Lmp_ReportFrameItemTimeLineDataMultiChart.h"

#include <algorithm>

#include "Lmp_Chart.h"
#include "Lmp_LineSeriesContentModel.h"
#include "Lmp_ReportChartItemUtils.h"

namespace LMP {

namespace U = ReportChartItemUtils;
namespace B = TimeLineChartBundles;
using Item = ReportFrameItemTimeLineDataMultiChart;

Item::ReportFrameItemTimeLineDataMultiChart(QPaintDevice * paintDevice, double width, unsigned int count,
		bool dateTimeAxis, unsigned int spaceBelow, unsigned int spaceAbove, const QString & xAxisTitle,
		const QString & yAxisTitle, bool breakAfter, int fontPointSize, double height) :
	Pavix::ReportFrameItemBase(paintDevice, width, spaceBelow, spaceAbove, breakAfter),
	m_charts(std::max(1u, count))
{
	const QFont font = U::chartFont(m_charts.front().m_chart.get(), fontPointSize, "Roboto");
	if (height < 10.0)
		height = width / 2;
	// offsets from the whole height, so that they agree with the item's rectangle
	const int h = int(height);
	for (size_t i = 0; i < m_charts.size(); ++i) {
		m_charts[i].m_offset = int(i) * (h + 5);
		B::setup(m_charts[i], int(width), h, font, dateTimeAxis, xAxisTitle, yAxisTitle);
	}
	setCurrentRect();
}


Item::~ReportFrameItemTimeLineDataMultiChart() {
	// each bundle releases its chart before its model
	m_charts.clear();
}


Item::ChartBundler & Item::bundle(unsigned int index, const char * functionId) {
	return B::at(m_charts, index, functionId);
}


void Item::setValueAxis(unsigned int index, bool autoscale, double maxValue, double minValue,
						const ZEP::Unit & unit)
{
	LineSeriesContentModel * m = bundle(index, "[ReportFrameItemTimeLineDataMultiChart::setValueAxis]").m_model.get();
	U::setValueAxis(m, autoscale, maxValue, minValue, unit);
}


void Item::setChartTitle(unsigned int index, const QString & title, QFont * font) {
	U::setChartTitle(bundle(index, "[ReportFrameItemTimeLineDataMultiChart::setChartTitle]").m_model.get(), title, font);
}


void Item::addLineData(unsigned int index, const ZEP::UnitVector & x, const ZEP::UnitVector & y,
					   const QString & title, const QColor & color, int width)
{
	U::addLine(bundle(index, "[ReportFrameItemTimeLineDataMultiChart::addLineData]").m_model.get(), x, y, title, color, width);
}


void Item::setTimeAxis(unsigned int index, bool autoscale, bool dateTimeAxis, int year, int month, int day,
					   double maxValue, double minValue, const ZEP::Unit & unit)
{
	LineSeriesContentModel * m = bundle(index, "[ReportFrameItemTimeLineDataMultiChart::setTimeAxis]").m_model.get();
	U::setSubChartTimeAxis(m, autoscale, dateTimeAxis, year, month, day, maxValue, minValue, unit);
}


void Item::clearLineData() {
	B::clear(m_charts);
}


void Item::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	U::appendChartBlock(*this, "ReportFrameItemTimeLineDataMultiChart", "Chart.", blocks);
}


void Item::drawItem(QPainter * painter, QPointF & pos) {
	B::draw(m_charts, painter, pos, true);
}


void Item::setCurrentRect() {
	int width = 0;
	int height = 0;
	for (const ChartBundler & b : m_charts) {
		width = std::max(width, b.m_chart->geometry().width());
		height += b.m_chart->geometry().height() + 5;
	}
	m_currentRect = QRectF(0, 0, std::max(1, width), std::max(1, height - 5));
}

} // namespace LMP
