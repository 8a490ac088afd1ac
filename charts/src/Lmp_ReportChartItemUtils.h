#ifndef Lmp_ReportChartItemUtilsH
#define Lmp_ReportChartItemUtilsH

#include <vector>

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRectF>
#include <QString>

#include <Pavix_SemanticDocument.h>

class QDateTime;
class QPainter;
class QPointF;

namespace ZEP {
	class Unit;
	class UnitVector;
}

namespace Pavix {
	class ReportFrameItemBase;
}

namespace LMP {

class AbstractCartesianChartModel;
class AbstractChartModel;
class Chart;
class LineSeriesContentModel;

/*! What the chart report items share: the set-up of their off-screen charts, the pens
	they hand to the model, drawing and the figure block of the document export.
*/
namespace ReportChartItemUtils {

/*! No automatic replot, margins of 5, a white canvas and the geometry (0, 0, width, height). */
void setupChartWidget(Chart * chart, int width, int height);

/*! The chart widget's geometry as the current rectangle of an item. */
QRectF chartRect(const Chart * chart);

/*! A copy of the chart widget's font in the point size; the family too unless it is empty. */
QFont chartFont(const Chart * chart, int pointSize, const QString & family = QString());

/*! No chart title, the titles of the x and the left y axis, no legend. */
void setTitlesWithoutLegend(AbstractChartModel * model, const QString & xAxisTitle, const QString & yAxisTitle);

/*! Title and label fonts of the x and the left y axis. */
void setAxisFonts(AbstractCartesianChartModel * model, const QFont & font);

/*! Dotted grid pen: solid brush of the colour, width 0, square cap, bevel join. */
QPen gridPen(const QColor & color);

/*! Gray major and light gray minor grid of the given axis positions (majors first). */
void setGridPens(AbstractCartesianChartModel * model, const std::vector<int> & positions);

/*! Pen of an added line series: solid line of the colour and width. */
QPen linePen(const QColor & color, int width);

/*! The palette of the time-line charts: only the text colour set, to black. */
void setBlackTextPalette(Chart * chart);

/*! Renders the chart at pos in its widget size with the frame around the scales and
	without widget and canvas background; turned when upright is false.
*/
void drawChart(Chart * chart, QPainter * painter, const QPointF & pos, bool upright);

/*! Appends the one figure block of a chart item: kind chart, the source type, the
	caption and the item rendered as PNG.
*/
void appendChartBlock(const Pavix::ReportFrameItemBase & item, const QString & sourceType,
					  const QString & caption, std::vector<Pavix::SemanticBlock> & blocks);

/*! Zero point of the date-time axes of the time-line charts: 1 January 2000, 00:00 UTC. */
QDateTime timeLineZeroPoint();

/*! Model settings of a time-line chart: no title, the axis titles, no legend, the legend
	font (and spacing when wanted), a date-time x axis over the year 2000 with one day of
	margin or a self-scaling x axis, a self-scaling y axis, fonts and the dotted grid.
*/
void setupTimeLineModel(LineSeriesContentModel * model, const QFont & font, bool dateTimeAxis,
						const QString & xAxisTitle, const QString & yAxisTitle, bool setLegendSpacing);

/*! Appends a line with its pen; the first line gives the left y axis its unit, from the
	second on the legend is shown. Model errors propagate as ZEP::Exception.
*/
void addLine(LineSeriesContentModel * model, const ZEP::UnitVector & x, const ZEP::UnitVector & y,
			 const QString & title, const QColor & color, int width);

/*! Range of the left y axis (ignored without lines); equal limits switch autoscale on.
	A unit whose base unit is the axis unit becomes the axis' display unit.
*/
void setValueAxis(LineSeriesContentModel * model, bool autoscale, double maxValue, double minValue,
				  const ZEP::Unit & unit);

/*! The chart title and, unless font is null, its font. */
void setChartTitle(AbstractChartModel * model, const QString & title, const QFont * font);

/*! The date-time flag, the zero point of the given UTC date, the x unit and autoscale of the
	x axis; a non-empty format replaces every label format. Without autoscale the range is
	minValue..maxValue, or, for equal limits on a date-time axis, starts one day before the
	zero point.
*/
void setTimeAxis(AbstractCartesianChartModel * model, bool autoscale, bool dateTimeAxis, int year, int month,
				 int day, double maxValue, double minValue, const ZEP::Unit & unit, const QString & format);

/*! The time axis of a sub-chart of the multi-charts: as setTimeAxis without format, with
	the unit set only for a numeric axis and a date-time range that always starts one day
	before the zero point.
*/
void setSubChartTimeAxis(AbstractCartesianChartModel * model, bool autoscale, bool dateTimeAxis, int year,
						 int month, int day, double maxValue, double minValue, const ZEP::Unit & unit);

/*! True when a and b differ by no more than the base library's near-zero tolerance. */
bool nearlyEqual(double a, double b);

} // namespace ReportChartItemUtils

} // namespace LMP

#endif // Lmp_ReportChartItemUtilsH
