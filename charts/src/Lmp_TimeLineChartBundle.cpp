/*
 * Provides the set-up, lookup, clearing and drawing of a list of sub-charts as free functions that
 * work on the caller's vector. Setup joins a bundle's model to its chart, after which changes to
 * the model are what the chart shows. The offset is not touched by setup; the caller stores it
 * before drawing.
 */
#include "Lmp_TimeLineChartBundle.h"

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


namespace TimeLineChartBundles {

TimeLineChartBundle & at(std::vector<TimeLineChartBundle> & bundles, unsigned int index,
						 const char * functionId)
{
	// The check also covers an empty list, where even index 0 throws. The caller's function id
	// goes into the exception.
	if (index >= bundles.size())
		throw ZEP::Exception(ZEP::FormatString("Sub-chart index %1 out of range, the item has %2 charts.")
							 .arg(index).arg((unsigned int)bundles.size()), functionId);
	return bundles[index];
}


void setup(TimeLineChartBundle & bundle, int width, int height, const QFont & font, bool dateTimeAxis,
		   const QString & xAxisTitle, const QString & yAxisTitle)
{
	U::setupChartWidget(bundle.m_chart.get(), width, height);
	U::setupTimeLineModel(bundle.m_model.get(), font, dateTimeAxis, xAxisTitle, yAxisTitle, false);
	bundle.m_chart->setModel(bundle.m_model.get());
}


void clear(std::vector<TimeLineChartBundle> & bundles) {
	for (TimeLineChartBundle & b : bundles)
		b.m_model->clear();
}


void draw(std::vector<TimeLineChartBundle> & bundles, QPainter * painter, const QPointF & pos, bool stacked) {
	for (TimeLineChartBundle & b : bundles) {
		U::setBlackTextPalette(b.m_chart.get());
		// Just the coordinate along the row or column is cut to a whole number before the offset
		// is added: y = 10.7 with offset 205 gives 215, while x keeps its fraction.
		const QPointF at = stacked ? QPointF(pos.x(), int(pos.y()) + b.m_offset)
								   : QPointF(int(pos.x()) + b.m_offset, pos.y());
		U::drawChart(b.m_chart.get(), painter, at, stacked);
	}
}

} // namespace TimeLineChartBundles

} // namespace LMP
