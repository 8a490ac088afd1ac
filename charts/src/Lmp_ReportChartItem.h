#ifndef Lmp_ReportChartItemH
#define Lmp_ReportChartItemH

#include <memory>
#include <vector>

#include <Pavix_ReportFrameItemBase.h>

#include "Lmp_Chart.h"
#include "Lmp_ReportChartItemUtils.h"

namespace LMP {

/*! What the single-chart report items share: an off-screen chart of their own with its
	own content model (both created here, without parents), drawn in the size of the
	chart widget and exported as one figure block.
*/
template <typename Model>
class ReportChartItem : public Pavix::ReportFrameItemBase {
public:
	~ReportChartItem() override = default;

	/*! Empties the model; its chart and axis settings return to the defaults. */
	void clearLineData() { m_model->clear(); }

	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override {
		ReportChartItemUtils::appendChartBlock(*this, m_sourceType, "Chart.", blocks);
	}
	void drawItem(QPainter * painter, QPointF & pos) override {
		ReportChartItemUtils::drawChart(m_chart.get(), painter, pos, true);
	}
	/*! The chart widget's geometry. */
	void setCurrentRect() override { m_currentRect = ReportChartItemUtils::chartRect(m_chart.get()); }

	Model * model() const { return m_model.get(); }
	LMP::Chart * chart() const { return m_chart.get(); }

protected:
	/*! sourceType names the item in the figure block (a literal). */
	ReportChartItem(const char * sourceType, QPaintDevice * paintDevice, double width, unsigned int spaceBelow,
					unsigned int spaceAbove, bool breakAfter) :
		Pavix::ReportFrameItemBase(paintDevice, width, spaceBelow, spaceAbove, breakAfter),
		m_model(new Model(nullptr)),
		m_chart(new Chart(nullptr)),
		m_sourceType(sourceType)
	{
	}

	std::unique_ptr<Model>			m_model;
	/*! Declared after the model it shows, so that it goes first. */
	std::unique_ptr<LMP::Chart>		m_chart;

private:
	const char		*m_sourceType;
};

} // namespace LMP

#endif // Lmp_ReportChartItemH
