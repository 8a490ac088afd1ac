#ifndef Lmp_TimeLineMultiChartItemH
#define Lmp_TimeLineMultiChartItemH

#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <Pavix_ReportFrameItemBase.h>

namespace LMP {

class Chart;
class LineSeriesContentModel;

/*! One sub-chart of the time-line multi-chart items: its own line model and chart, and
	its distance from the item's top (stacked) or left edge (side by side).
*/
struct TimeLineChartBundle {
	/*! A new model and a new chart, offset 0. */
	TimeLineChartBundle();

	// declared before the chart, so the chart is released first
	std::shared_ptr<LMP::LineSeriesContentModel>	m_model;
	std::shared_ptr<LMP::Chart>						m_chart;
	int												m_offset;
};

/*! What the two multi-chart items share: their sub-charts, each a time-line chart with
	the data operations of the single time-line item, selected by index.
*/
class TimeLineMultiChartItem : public Pavix::ReportFrameItemBase {
public:
	using ChartBundler = LMP::TimeLineChartBundle;

	/*! Releases every sub-chart, each chart before its model. */
	~TimeLineMultiChartItem() override;

	unsigned int chartCount() const { return (unsigned int)m_charts.size(); }
	const ChartBundler & subChart(unsigned int index) const { return m_charts.at(index); }

	// The index selects the sub-chart; one outside the list throws ZEP::Exception.

	void setValueAxis(unsigned int index, bool autoscale, double maxValue, double minValue, const ZEP::Unit & unit);
	void setChartTitle(unsigned int index, const QString & title, QFont * font);
	/*! A later line whose unit fits neither y axis throws ZEP::Exception. */
	void addLineData(unsigned int index, const ZEP::UnitVector & x, const ZEP::UnitVector & y,
					 const QString & title, const QColor & color, int width);
	/*! See ReportChartItemUtils::setSubChartTimeAxis. */
	void setTimeAxis(unsigned int index, bool autoscale, bool dateTimeAxis, int year, int month, int day,
					 double maxValue, double minValue, const ZEP::Unit & unit);
	/*! Empties every sub-chart; their settings return to the model's defaults. */
	void clearLineData();

protected:
	/*! count 0 gives one sub-chart; the subclass sets them up. */
	TimeLineMultiChartItem(QPaintDevice * paintDevice, double width, unsigned int count, unsigned int spaceBelow,
						   unsigned int spaceAbove, bool breakAfter);

	/*! Widget set-up, geometry (0, 0, width, height), model settings of a time-line chart
		(without legend spacing) and the model shown by the chart; offset as given.
	*/
	void setupSubChart(ChartBundler & bundle, int offset, int width, int height, const QFont & font,
					   bool dateTimeAxis, const QString & xAxisTitle, const QString & yAxisTitle);
	/*! Draws every sub-chart with black text, each moved by its offset down (stacked) or to
		the right and turned (side by side); pos is left unchanged.
	*/
	void drawSubCharts(QPainter * painter, const QPointF & pos, bool stacked);

	std::vector<ChartBundler>	m_charts;

private:
	ChartBundler & bundle(unsigned int index);
};

} // namespace LMP

#endif // Lmp_TimeLineMultiChartItemH
