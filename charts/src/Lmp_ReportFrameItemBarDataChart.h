#ifndef Lmp_ReportFrameItemBarDataChartH
#define Lmp_ReportFrameItemBarDataChartH

#include <QColor>
#include <QList>
#include <QString>

#include <ZEP_UnitVector.h>

#include <Pavix_ReportFrameItemBase.h>

namespace LMP {

class BarSeriesContentModel;
class Chart;

/*! Report item with a bar chart of one bar per text label, all in one colour. The chart
	is width x width / 2 in the report's drawing units; the y axis scales itself.
*/
class ReportFrameItemBarDataChart : public Pavix::ReportFrameItemBase {
public:
	ReportFrameItemBarDataChart(QPaintDevice * paintDevice, double width, unsigned int spaceBelow,
								unsigned int spaceAbove, const QString & xAxisTitle, const QString & yAxisTitle,
								bool breakAfter);
	/*! Deletes the chart before its model. */
	~ReportFrameItemBarDataChart() override;

	/*! One bar per label with the value of the same index; replaces earlier bars. Throws
		ZEP::Exception when labels and values differ in count or are empty (nothing changes).
	*/
	void addBarData(const QList<QString> & labels, const ZEP::UnitVector & values, const QString & title,
					const QColor & color);
	/*! Removes the bars; the model's chart and axis settings return to their defaults. */
	void clearLineData();

	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, QPointF & pos) override;
	void setCurrentRect() override;

	LMP::BarSeriesContentModel * model() const { return m_model; }
	LMP::Chart * chart() const { return m_chart; }

private:
	LMP::BarSeriesContentModel	*m_model;
	LMP::Chart					*m_chart;
};

} // namespace LMP

#endif // Lmp_ReportFrameItemBarDataChartH
