#include "Lmp_ReportFrameItemTimeLineDataMultiChartVertical.h"

#include <algorithm>

#include <QCoreApplication>

#include "Lmp_Chart.h"
#include "Lmp_LineSeriesContentModel.h"
#include "Lmp_ReportChartItemUtils.h"

namespace LMP {

namespace U = ReportChartItemUtils;
namespace B = TimeLineChartBundles;
using Item = ReportFrameItemTimeLineDataMultiChartVertical;

Item::ReportFrameItemTimeLineDataMultiChartVertical(QPaintDevice * paintDevice, double width, double height,
		unsigned int count, bool dateTimeAxis, unsigned int spaceBelow, unsigned int spaceAbove,
		const QString & xAxisTitle, const QString & yAxisTitle, bool breakAfter, int fontPointSize) :
	Pavix::ReportFrameItemBase(paintDevice, width, spaceBelow, spaceAbove, breakAfter),
	m_charts(std::max(1u, count))
{
	const QFont font = U::chartFont(m_charts.front().m_chart.get(), fontPointSize, "Roboto");
	// the charts share the width, 5 units apart; each is at least one unit wide and high
	const int n = int(m_charts.size());
	int t = int(width) - 5 * n + 5;
	if (t <= 0)
		t = 1;
	const int w = std::max(1, t / n);
	const int h = std::max(1, int(height));
	for (int i = 0; i < n; ++i) {
		m_charts[size_t(i)].m_offset = (w + 5) * i;
		B::setup(m_charts[size_t(i)], w, h, font, dateTimeAxis, xAxisTitle, yAxisTitle);
	}
	setCurrentRect();
}


Item::~ReportFrameItemTimeLineDataMultiChartVertical() {
	// each bundle releases its chart before its model
	m_charts.clear();
}


Item::ChartBundler & Item::bundle(unsigned int index, const char * functionId) {
	return B::at(m_charts, index, functionId);
}


void Item::setValueAxis(unsigned int index, bool autoscale, double maxValue, double minValue,
						const ZEP::Unit & unit)
{
	LineSeriesContentModel * m = bundle(index, "[ReportFrameItemTimeLineDataMultiChartVertical::setValueAxis]").m_model.get();
	U::setValueAxis(m, autoscale, maxValue, minValue, unit);
}


void Item::setChartTitle(unsigned int index, const QString & title, QFont * font) {
	U::setChartTitle(bundle(index, "[ReportFrameItemTimeLineDataMultiChartVertical::setChartTitle]").m_model.get(), title, font);
}


void Item::addLineData(unsigned int index, const ZEP::UnitVector & x, const ZEP::UnitVector & y,
					   const QString & title, const QColor & color, int width)
{
	U::addLine(bundle(index, "[ReportFrameItemTimeLineDataMultiChartVertical::addLineData]").m_model.get(), x, y, title, color, width);
}


void Item::setTimeAxis(unsigned int index, bool autoscale, bool dateTimeAxis, int year, int month, int day,
					   double maxValue, double minValue, const ZEP::Unit & unit)
{
	LineSeriesContentModel * m = bundle(index, "[ReportFrameItemTimeLineDataMultiChartVertical::setTimeAxis]").m_model.get();
	U::setSubChartTimeAxis(m, autoscale, dateTimeAxis, year, month, day, maxValue, minValue, unit);
}


void Item::clearLineData() {
	B::clear(m_charts);
}


void Item::appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const {
	U::appendChartBlock(*this, "ReportFrameItemTimeLineDataMultiChartVertical", QCoreApplication::translate("ReportFrameItemTimeLineDataMultiChartVertical", "Chart."), blocks);
}


void Item::drawItem(QPainter * painter, QPointF & pos) {
	B::draw(m_charts, painter, pos, false);
}


void Item::setCurrentRect() {
	int width = 0;
	int height = 0;
	for (const ChartBundler & b : m_charts) {
		width = std::max(width, b.m_offset + b.m_chart->geometry().width());
		height = std::max(height, b.m_chart->geometry().height());
	}
	m_currentRect = QRectF(0, 0, std::max(1, width), std::max(1, height));
}

} // namespace LMP
