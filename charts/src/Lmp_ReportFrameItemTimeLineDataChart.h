#ifndef Lmp_ReportFrameItemTimeLineDataChartH
#define Lmp_ReportFrameItemTimeLineDataChartH

#include <QColor>
#include <QFont>
#include <QString>

#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include "Lmp_LineSeriesContentModel.h"
#include "Lmp_ReportChartItem.h"

namespace LMP {

/*! Report item with lines over time: a date-time x axis over one year (2000, with a day
	of margin on each side) or a numeric x axis, and a self-scaling y axis that takes the
	unit of the first line. From the second line on a legend is shown.
*/
class ReportFrameItemTimeLineDataChart : public ReportChartItem<LineSeriesContentModel> {
public:
	/*! A height below 10 means half the width. */
	ReportFrameItemTimeLineDataChart(QPaintDevice * paintDevice, double width, bool dateTimeAxis,
									 unsigned int spaceBelow, unsigned int spaceAbove, const QString & xAxisTitle,
									 const QString & yAxisTitle, bool breakAfter, int fontPointSize, double height);
	/*! Appends a line; a later line whose unit fits neither y axis throws ZEP::Exception. */
	void addLineData(const ZEP::UnitVector & x, const ZEP::UnitVector & y, const QString & title,
					 const QColor & color, int width);
	/*! Fixes or frees the y range (only once a line exists); see ReportChartItemUtils::setValueAxis. */
	void setValueAxis(bool autoscale, double maxValue, double minValue, const ZEP::Unit & unit);
	/*! Reconfigures the x axis; see ReportChartItemUtils::setTimeAxis. */
	void setTimeAxis(bool autoscale, bool dateTimeAxis, int year, int month, int day, double maxValue,
					 double minValue, const ZEP::Unit & unit, const QString & format);
	/*! Maximum numbers of minor and major ticks of the x axis. */
	void setAxisScaleLimits(int maxMinor, int maxMajor);
	void setChartTitle(const QString & title, QFont * font);
	/*! Draws with black text (the chart gets a palette with only the text colour set). */
	void drawItem(QPainter * painter, QPointF & pos) override;
};

} // namespace LMP

#endif // Lmp_ReportFrameItemTimeLineDataChartH
