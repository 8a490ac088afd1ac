#ifndef Lmp_ReportFrameItemTimeLineDataMultiChartVerticalH
#define Lmp_ReportFrameItemTimeLineDataMultiChartVerticalH

#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <Pavix_ReportFrameItemBase.h>

#include "Lmp_TimeLineChartBundle.h"

namespace LMP {

/*! Report item with several time-line charts side by side from left to right, 5 units
	apart, each turned so that its time axis runs along the page's vertical.
*/
class ReportFrameItemTimeLineDataMultiChartVertical : public Pavix::ReportFrameItemBase {
public:
	using ChartBundler = LMP::TimeLineChartBundle;

	/*! count 0 gives one sub-chart; the sub-charts share the width, 5 units apart. */
	ReportFrameItemTimeLineDataMultiChartVertical(QPaintDevice * paintDevice, double width, double height,
												  unsigned int count, bool dateTimeAxis, unsigned int spaceBelow,
												  unsigned int spaceAbove, const QString & xAxisTitle,
												  const QString & yAxisTitle, bool breakAfter, int fontPointSize);
	~ReportFrameItemTimeLineDataMultiChartVertical() override;

	unsigned int chartCount() const { return (unsigned int)m_charts.size(); }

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

	const ChartBundler & subChart(unsigned int index) const { return m_charts.at(index); }

	void appendSemanticBlocks(std::vector<Pavix::SemanticBlock> & blocks) const override;
	void drawItem(QPainter * painter, QPointF & pos) override;
	void setCurrentRect() override;

private:
	ChartBundler & bundle(unsigned int index, const char * functionId);

	std::vector<ChartBundler>	m_charts;
};

} // namespace LMP

#endif // Lmp_ReportFrameItemTimeLineDataMultiChartVerticalH
