/*
 * Holds the sub-charts of a multi-chart report item and forwards each operation to the model of
 * the one selected by index. A subclass decides the arrangement: its constructor calls
 * setupSubChart for each entry with an offset and size, and its drawItem chooses the direction in
 * which drawSubCharts applies the offsets. Lines, titles and axis settings go into the models, and
 * the charts take them from there when drawn.
 */
#include "Lmp_TimeLineMultiChartItem.h"

#include <algorithm>

#include <QPointF>

#include <ZEP_Exception.h>

#include "Lmp_Chart.h"
#include "Lmp_LineSeriesContentModel.h"
#include "Lmp_ReportChartItemUtils.h"

namespace LMP {

namespace U = ReportChartItemUtils;

TimeLineChartBundle::TimeLineChartBundle() :
	m_model(new LineSeriesContentModel(nullptr)),
	m_chart(new Chart(nullptr)),
	m_offset(0)
{
}


// A count of 0 is raised to 1, since subclasses take the first chart's font and may divide by the
// number of charts. The vector constructs each entry separately, so no two sub-charts share a
// model.
TimeLineMultiChartItem::TimeLineMultiChartItem(QPaintDevice * paintDevice, double width, unsigned int count,
											   unsigned int spaceBelow, unsigned int spaceAbove, bool breakAfter) :
	Pavix::ReportFrameItemBase(paintDevice, width, spaceBelow, spaceAbove, breakAfter),
	m_charts(std::max(1u, count))
{
}


TimeLineMultiChartItem::~TimeLineMultiChartItem() {
	m_charts.clear();
}


// Valid indexes start at 0, so an item with three charts accepts 0 to 2. The per-chart setters all
// come through here, so a wrong index throws before any model is changed.
TimeLineMultiChartItem::ChartBundler & TimeLineMultiChartItem::bundle(unsigned int index) {
	if (index >= m_charts.size())
		throw ZEP::Exception(ZEP::FormatString("Sub-chart index %1 out of range, the item has %2 charts.")
							 .arg(index).arg((unsigned int)m_charts.size()), "[TimeLineMultiChartItem::bundle]");
	return m_charts[index];
}


// Subclasses must compute the item's rectangle after the last call, because the size set here is
// what they measure.
void TimeLineMultiChartItem::setupSubChart(ChartBundler & bundle, int offset, int width, int height,
										   const QFont & font, bool dateTimeAxis, const QString & xAxisTitle,
										   const QString & yAxisTitle)
{
	bundle.m_offset = offset;
	U::setupChartWidget(bundle.m_chart.get(), width, height);
	U::setupTimeLineModel(bundle.m_model.get(), font, dateTimeAxis, xAxisTitle, yAxisTitle, false);
	bundle.m_chart->setModel(bundle.m_model.get());
}


// Note the order of the limits: the maximum comes before the minimum.
void TimeLineMultiChartItem::setValueAxis(unsigned int index, bool autoscale, double maxValue, double minValue,
										  const ZEP::Unit & unit)
{
	U::setValueAxis(bundle(index).m_model.get(), autoscale, maxValue, minValue, unit);
}


void TimeLineMultiChartItem::setChartTitle(unsigned int index, const QString & title, QFont * font) {
	U::setChartTitle(bundle(index).m_model.get(), title, font);
}


void TimeLineMultiChartItem::addLineData(unsigned int index, const ZEP::UnitVector & x, const ZEP::UnitVector & y,
										 const QString & title, const QColor & color, int width)
{
	U::addLine(bundle(index).m_model.get(), x, y, title, color, width);
}


void TimeLineMultiChartItem::setTimeAxis(unsigned int index, bool autoscale, bool dateTimeAxis, int year, int month,
										 int day, double maxValue, double minValue, const ZEP::Unit & unit)
{
	U::setSubChartTimeAxis(bundle(index).m_model.get(), autoscale, dateTimeAxis, year, month, day, maxValue,
						   minValue, unit);
}


// Widgets, offsets and the item's rectangle stay as they are, so the layout is unchanged and the
// same indexes remain valid.
void TimeLineMultiChartItem::clearLineData() {
	for (ChartBundler & b : m_charts)
		b.m_model->clear();
}


void TimeLineMultiChartItem::drawSubCharts(QPainter * painter, const QPointF & pos, bool stacked) {
	for (ChartBundler & b : m_charts) {
		U::setBlackTextPalette(b.m_chart.get());
		// With pos at (20.5, 10.7) and an offset of 205, a stacked chart is drawn at (20.5, 215)
		// and one in a row at (225, 10.7). Each position is computed from the unchanged pos, so
		// the offsets do not add up from chart to chart.
		const QPointF at = stacked ? QPointF(pos.x(), int(pos.y()) + b.m_offset)
								   : QPointF(int(pos.x()) + b.m_offset, pos.y());
		U::drawChart(b.m_chart.get(), painter, at, stacked);
	}
}

} // namespace LMP
