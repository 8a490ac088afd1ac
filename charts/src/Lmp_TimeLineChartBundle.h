#ifndef Lmp_TimeLineChartBundleH
#define Lmp_TimeLineChartBundleH

#include <memory>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QPointF;

namespace ZEP {
	class Unit;
	class UnitVector;
}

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

/*! The operations the two multi-chart items share on their sub-charts. */
namespace TimeLineChartBundles {

/*! The sub-chart of the index; throws ZEP::Exception for an index outside the list. */
TimeLineChartBundle & at(std::vector<TimeLineChartBundle> & bundles, unsigned int index,
						 const char * functionId);

/*! Widget set-up, geometry (0, 0, width, height), model settings of a time-line chart
	(without legend spacing) and the model shown by the chart.
*/
void setup(TimeLineChartBundle & bundle, int width, int height, const QFont & font, bool dateTimeAxis,
		   const QString & xAxisTitle, const QString & yAxisTitle);

/*! Empties every sub-chart's model; their settings return to the defaults. */
void clear(std::vector<TimeLineChartBundle> & bundles);

/*! Draws every sub-chart with black text, each moved by its offset down (stacked) or to
	the right and turned (side by side); pos is left unchanged.
*/
void draw(std::vector<TimeLineChartBundle> & bundles, QPainter * painter, const QPointF & pos, bool stacked);

} // namespace TimeLineChartBundles

} // namespace LMP

#endif // Lmp_TimeLineChartBundleH
