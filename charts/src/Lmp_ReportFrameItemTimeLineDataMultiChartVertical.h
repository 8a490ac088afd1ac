#ifndef Lmp_ReportFrameItemTimeLineDataMultiChartVerticalH
#define Lmp_ReportFrameItemTimeLineDataMultiChartVerticalH

#include "Lmp_TimeLineMultiChartItem.h"

namespace LMP {

/*! Report item with several time-line charts side by side from left to right, 5 units
	apart, each turned so that its time axis runs along the page's vertical.
*/
class ReportFrameItemTimeLineDataMultiChartVertical : public TimeLineMultiChartItem {
public:
	/*! count 0 gives one sub-chart; the sub-charts share the width, 5 units apart. */
	ReportFrameItemTimeLineDataMultiChartVertical(QPaintDevice * paintDevice, double width, double height,
												  unsigned int count, bool dateTimeAxis, unsigned int spaceBelow,
												  unsigned int spaceAbove, const QString & xAxisTitle,
												  const QString & yAxisTitle, bool breakAfter, int fontPointSize);

	/*! The caption is translated. */
	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, QPointF & pos) override;
	void setCurrentRect() override;
};

} // namespace LMP

#endif // Lmp_ReportFrameItemTimeLineDataMultiChartVerticalH
