#ifndef Lmp_ReportFrameItemTimeLineDataMultiChartH
#define Lmp_ReportFrameItemTimeLineDataMultiChartH

#include "Lmp_TimeLineMultiChartItem.h"

namespace LMP {

/*! Report item with several time-line charts stacked from top to bottom, 5 units apart,
	each with its own line model and the operations of the single time-line item.
*/
class ReportFrameItemTimeLineDataMultiChart : public TimeLineMultiChartItem {
public:
	/*! count 0 gives one sub-chart; a height below 10 means half the width. */
	ReportFrameItemTimeLineDataMultiChart(QPaintDevice * paintDevice, double width, unsigned int count,
										  bool dateTimeAxis, unsigned int spaceBelow, unsigned int spaceAbove,
										  const QString & xAxisTitle, const QString & yAxisTitle, bool breakAfter,
										  int fontPointSize, double height);

	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, QPointF & pos) override;
	void setCurrentRect() override;
};

} // namespace LMP

#endif // Lmp_ReportFrameItemTimeLineDataMultiChartH
