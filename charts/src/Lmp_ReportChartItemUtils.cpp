/*
 * Prepares charts for reports by writing settings into a chart's model, and turns a finished chart
 * into painter output or an export block. The functions keep no state of their own: titles, pens,
 * units and ranges live in the model, geometry and palette in the chart widget. A report item
 * sizes its widget, has the model filled and attaches it; lines and axis ranges follow through the
 * same model. Order matters for the value axis, since the first line fixes its unit and
 * setValueAxis returns at once while there is none.
 */
#include "Lmp_ReportChartItemUtils.h"

#include <QBrush>
#include <QDateTime>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QTimeZone>

#include <qwt_plot_renderer.h>

#include <ZEP_Constants.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <Pavix_ReportFrameItemBase.h>

#include "Lmp_AbstractCartesianChartModel.h"
#include "Lmp_Chart.h"
#include "Lmp_LineSeriesContentModel.h"

namespace LMP {

namespace ReportChartItemUtils {

using CM = AbstractCartesianChartModel;

// 24 * 60 * 60 * 1000 ms, as a double like the axis limits it is added to.
const double ONE_DAY_MS = 86400000.0;
// 365 days of 86400000 ms.
const double YEAR_MS = 31536000000.0;

// UTC keeps the result independent of the machine's time zone and daylight saving.
QDateTime utcMidnight(int year, int month, int day) {
	return QDateTime(QDate(year, month, day), QTime(0, 0), QTimeZone::utc());
}


void setupChartWidget(Chart * chart, int width, int height) {
	// Keeps the chart from replotting after each single change during the set-up.
	chart->setAutoReplot(false);
	chart->setContentsMargins(5, 5, 5, 5);
	chart->setCanvasBackground(QBrush(Qt::white, Qt::SolidPattern));
	chart->setGeometry(QRect(0, 0, width, height));
}


QRectF chartRect(const Chart * chart) {
	// Width and height are used rather than right() and bottom(), which an integer QRect gives one
	// lower: 599 for a width of 600 at x = 0.
	const QRect g = chart->geometry();
	return QRectF(g.x(), g.y(), g.width(), g.height());
}


QFont chartFont(const Chart * chart, int pointSize, const QString & family) {
	QFont font = chart->font();
	// Qt does not accept point sizes of zero or less, so with such a value the widget's own size
	// stays.
	if (pointSize > 0)
		font.setPointSize(pointSize);
	if (!family.isEmpty())
		font.setFamily(family);
	return font;
}


void setTitlesWithoutLegend(AbstractChartModel * model, const QString & xAxisTitle, const QString & yAxisTitle) {
	model->setData(QString(), CM::CHART_TITLE_TEXT);
	model->setAxisData(xAxisTitle, CM::AXIS_X, CM::AXIS_TITLE_TEXT);
	model->setAxisData(yAxisTitle, CM::AXIS_Y1, CM::AXIS_TITLE_TEXT);
	// Just the starting state: addLine switches the legend on with the second line.
	model->setData(false, CM::CHART_LEGEND_VISIBLE);
}


void setAxisFonts(AbstractCartesianChartModel * model, const QFont & font) {
	model->setAxisData(font, CM::AXIS_X, CM::AXIS_TITLE_FONT);
	model->setAxisData(font, CM::AXIS_X, CM::AXIS_LABEL_FONT);
	model->setAxisData(font, CM::AXIS_Y1, CM::AXIS_TITLE_FONT);
	model->setAxisData(font, CM::AXIS_Y1, CM::AXIS_LABEL_FONT);
}


QPen gridPen(const QColor & color) {
	// Width 0 makes a cosmetic pen in Qt, one pixel wide whatever the painter's scale.
	return QPen(QBrush(color, Qt::SolidPattern), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin);
}


void setGridPens(AbstractCartesianChartModel * model, const std::vector<int> & positions) {
	for (int p : positions)
		model->setAxisData(gridPen(Qt::gray), CM::AxisPosition(p), CM::AXIS_GRID_PEN);
	for (int p : positions)
		model->setAxisData(gridPen(Qt::lightGray), CM::AxisPosition(p), CM::AXIS_MINOR_GRID_PEN);
}


QPen linePen(const QColor & color, int width) {
	// Unlike the grid pen, a width above 0 grows with the painter's transformation.
	return QPen(QBrush(color, Qt::SolidPattern), double(width), Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}


void setBlackTextPalette(Chart * chart) {
	// a fresh palette: every other role resolves from the widget's defaults
	QPalette palette;
	// QPalette::All covers the active, inactive and disabled groups, so the colour does not depend
	// on the widget's state.
	palette.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::black, Qt::SolidPattern));
	chart->setPalette(palette);
}


void drawChart(Chart * chart, QPainter * painter, const QPointF & pos, bool upright) {
	// With both backgrounds discarded, the white canvas from setupChartWidget does not cover what
	// is already painted on the page.
	chart->render(painter, pos, upright, QwtPlotRenderer::FrameWithScales,
				  QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
}


void appendChartBlock(const Pavix::ReportFrameItemBase & item, const QString & sourceType,
					  const QString & caption, std::vector<Pavix::SemanticBlock> & blocks)
{
	// Filled locally and appended last, so blocks stays as it was if rendering throws.
	Pavix::SemanticBlock block;
	block.kind = Pavix::SemanticBlock::Chart;
	block.sourceType = sourceType;
	block.caption = caption;
	// a failed encoding still gives the block (with whatever bytes were written)
	item.renderItemToPng(block.imageData);
	blocks.push_back(block);
}


QDateTime timeLineZeroPoint() {
	return utcMidnight(2000, 1, 1);
}


void setupTimeLineModel(LineSeriesContentModel * model, const QFont & font, bool dateTimeAxis,
						const QString & xAxisTitle, const QString & yAxisTitle, bool setLegendSpacing)
{
	setTitlesWithoutLegend(model, xAxisTitle, yAxisTitle);
	model->setData(font, CM::CHART_LEGEND_FONT);
	// Half the point size: a 10 point font gives a spacing of 5.
	if (setLegendSpacing)
		model->setData(font.pointSizeF() / 2, CM::CHART_LEGEND_SPACING);
	if (dateTimeAxis) {
		const QDateTime zero = timeLineZeroPoint();
		model->setAxisData(true, CM::AXIS_X, CM::AXIS_DATE_TIME);
		model->setAxisData(zero, CM::AXIS_X, CM::AXIS_DATE_TIME_ZERO);
		QStringList formats = model->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS).toStringList();
		// The writes to entries 6 and 7 below rely on this size; qFatal ends the program
		// otherwise.
		if (formats.size() != 8)
			qFatal("setupTimeLineModel: assertion 'dateTimeFormats.size() == 8' failed");
		// month and year intervals
		formats[6] = "MMM";
		formats[7] = "MMM";
		model->setAxisData(formats, CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS);
		model->setAxisData(false, CM::AXIS_X, CM::AXIS_AUTOSCALE);
		// the year with one day of margin on each side
		const double zeroMs = double(zero.toMSecsSinceEpoch());
		// Limits of the date-time axis are milliseconds since 1970 UTC: the zero point is
		// 946684800000, so the minimum becomes 946598400000, which is 31 December 1999.
		model->setAxisData(zeroMs - ONE_DAY_MS, CM::AXIS_X, CM::AXIS_MINIMUM);
		model->setAxisData(zeroMs + YEAR_MS + ONE_DAY_MS, CM::AXIS_X, CM::AXIS_MAXIMUM);
		model->setAxisData(ZEP::Unit("ms").id(), CM::AXIS_X, CM::AXIS_UNIT);
	}
	else {
		model->setAxisData(true, CM::AXIS_X, CM::AXIS_AUTOSCALE);
	}
	model->setAxisData(true, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
	setAxisFonts(model, font);
	setGridPens(model, {CM::AXIS_X, CM::AXIS_Y1});
}


void addLine(LineSeriesContentModel * model, const ZEP::UnitVector & x, const ZEP::UnitVector & y,
			 const QString & title, const QColor & color, int width)
{
	// Taken before the data set is added, so 0 means that this is the first line.
	const int n = model->seriesCount();
	if (n == 0) {
		model->setAxisData(y.m_unit.id(), CM::AXIS_Y1, CM::AXIS_UNIT);
		model->addDataSet(x, y, title);
		model->setSeriesData(linePen(color, width), 0, AbstractLineSeriesModel::LS_PEN);
	}
	else {
		model->addDataSet(x, y, title);
		// The new series is the last one: with three series after the call its index is 2. If
		// addDataSet throws, neither a pen nor the legend is touched.
		model->setSeriesData(linePen(color, width), model->seriesCount() - 1, AbstractLineSeriesModel::LS_PEN);
		model->setData(true, CM::CHART_LEGEND_VISIBLE);
	}
}


void setValueAxis(LineSeriesContentModel * model, bool autoscale, double maxValue, double minValue,
				  const ZEP::Unit & unit)
{
	if (model->seriesCount() == 0)
		return;
	// Equal limits, such as 0 and 0, span no range, so the axis scales itself instead.
	if (autoscale || nearlyEqual(maxValue, minValue)) {
		model->setAxisData(true, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
		return;
	}
	model->setAxisData(false, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
	model->setAxisData(minValue, CM::AXIS_Y1, CM::AXIS_MINIMUM);
	model->setAxisData(maxValue, CM::AXIS_Y1, CM::AXIS_MAXIMUM);
	// only a display unit of the axis' own base unit; anything else would not convert
	const unsigned int current = model->axisData(CM::AXIS_Y1, CM::AXIS_UNIT).toUInt();
	// Id 0 counts as no unit. On a mismatch the axis keeps its unit, although the limits above are
	// already written.
	if (unit.id() != 0 && current == unit.base_id())
		model->setAxisData(unit.id(), CM::AXIS_Y1, CM::AXIS_UNIT);
}


void setChartTitle(AbstractChartModel * model, const QString & title, const QFont * font) {
	model->setData(title, CM::CHART_TITLE_TEXT);
	if (font != nullptr)
		model->setData(*font, CM::CHART_TITLE_FONT);
}


void setTimeAxis(AbstractCartesianChartModel * model, bool autoscale, bool dateTimeAxis, int year, int month,
				 int day, double maxValue, double minValue, const ZEP::Unit & unit, const QString & format)
{
	model->setAxisData(dateTimeAxis, CM::AXIS_X, CM::AXIS_DATE_TIME);
	const QDateTime zero = utcMidnight(year, month, day);
	if (dateTimeAxis)
		model->setAxisData(zero, CM::AXIS_X, CM::AXIS_DATE_TIME_ZERO);
	model->setAxisData(unit.id(), CM::AXIS_X, CM::AXIS_UNIT);
	model->setAxisData(autoscale, CM::AXIS_X, CM::AXIS_AUTOSCALE);
	// An empty format keeps the list in the model, including the month names from
	// setupTimeLineModel.
	if (!format.isEmpty()) {
		QStringList formats = model->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS).toStringList();
		for (QString & f : formats)
			f = format;
		model->setAxisData(formats, CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS);
	}
	if (autoscale)
		return;
	// For 1 January 2021 with limits 0 and 0, a date-time axis starts at 1609459200000 - 86400000
	// = 1609372800000 and keeps its earlier maximum. A numeric axis keeps both earlier limits.
	if (nearlyEqual(maxValue, minValue)) {
		if (dateTimeAxis)
			model->setAxisData(double(zero.toMSecsSinceEpoch()) - ONE_DAY_MS, CM::AXIS_X, CM::AXIS_MINIMUM);
		return;
	}
	model->setAxisData(minValue, CM::AXIS_X, CM::AXIS_MINIMUM);
	model->setAxisData(maxValue, CM::AXIS_X, CM::AXIS_MAXIMUM);
}


void setSubChartTimeAxis(AbstractCartesianChartModel * model, bool autoscale, bool dateTimeAxis, int year,
						 int month, int day, double maxValue, double minValue, const ZEP::Unit & unit)
{
	model->setAxisData(dateTimeAxis, CM::AXIS_X, CM::AXIS_DATE_TIME);
	const QDateTime zero = utcMidnight(year, month, day);
	if (dateTimeAxis)
		model->setAxisData(zero, CM::AXIS_X, CM::AXIS_DATE_TIME_ZERO);
	else
		model->setAxisData(unit.id(), CM::AXIS_X, CM::AXIS_UNIT);
	model->setAxisData(autoscale, CM::AXIS_X, CM::AXIS_AUTOSCALE);
	if (autoscale)
		return;
	// On a date-time axis minValue and maxValue are not used; the maximum in the model stays.
	if (dateTimeAxis) {
		model->setAxisData(double(zero.toMSecsSinceEpoch()) - ONE_DAY_MS, CM::AXIS_X, CM::AXIS_MINIMUM);
		return;
	}
	if (nearlyEqual(maxValue, minValue))
		return;
	model->setAxisData(minValue, CM::AXIS_X, CM::AXIS_MINIMUM);
	model->setAxisData(maxValue, CM::AXIS_X, CM::AXIS_MAXIMUM);
}


bool nearlyEqual(double a, double b) {
	// The tolerance is absolute, not relative to the size of the values. Comparing both ways
	// without a difference also makes two equal infinities match, while a NaN matches nothing.
	return b <= a + ZEP::NEAR_ZERO && a <= b + ZEP::NEAR_ZERO;
}

} // namespace ReportChartItemUtils

} // namespace LMP
