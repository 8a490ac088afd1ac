#ifndef Lmp_ReportFrameItemChartH
#define Lmp_ReportFrameItemChartH

#include <Pavix_ReportFrameItemBase.h>

namespace LMP {

class Chart;

/*! Report item around a chart of the caller's, drawn in the size of its widget
	geometry. The chart is not owned, must outlive the item and is not changed.
*/
class ReportFrameItemChart : public Pavix::ReportFrameItemBase {
public:
	ReportFrameItemChart(LMP::Chart * chart, QPaintDevice * paintDevice, double width, unsigned int spaceBelow,
						 unsigned int spaceAbove, bool breakAfter);

	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, QPointF & pos) override;
	/*! The chart widget's geometry. */
	void setCurrentRect() override;

private:
	LMP::Chart	*m_chart;
};

} // namespace LMP

#endif // Lmp_ReportFrameItemChartH
