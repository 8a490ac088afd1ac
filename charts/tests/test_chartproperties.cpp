// Chart and axis properties from the model: axis objects, ranges, scale engines, date
// axes, titles and spacing, grid, legend widget and in-canvas legend, tracker settings,
// inside scales and the current-time marker.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>

#include <qwt_date_scale_draw.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_legenditem.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_text_label.h>

#include <ZEP_Exception.h>

#include <Lmp_BarSeriesContentModel.h>
#include <Lmp_Chart.h>
#include <Lmp_ChartAxis.h>
#include <Lmp_ChartSeries.h>
#include <Lmp_ColorGridSeriesDummyModel.h>
#include <Lmp_CurveTracker.h>
#include <Lmp_DateScaleDraw.h>
#include <Lmp_Legend.h>
#include <Lmp_LegendItem.h>
#include <Lmp_LineSeriesContentModel.h>
#include <Lmp_PlotRescaler.h>
#include <Lmp_PlotScaleItem.h>
#include <Lmp_PlotZoomer.h>

#include "ChartWidgetTestUtils.h"
#include "ChartsTestUtils.h"

using namespace charttest;
using CM = LMP::AbstractCartesianChartModel;
using A = LMP::AbstractChartModel;

namespace {

// Stands for a limit that was not given. NaN compares unequal even to itself, so code that
// receives it has to test with isnan rather than with ==.
const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! A shown line chart of one series, hours against degrees. */
struct LineChart {
	LineChart() {
		m.append({0, 10}, {20, 30}, "Air");
		chart.resize(500, 350);
		chart.setModel(&m);
	}
	// Declared before the chart, so it is constructed first and destroyed last. With the order
	// swapped, the chart would still hold a pointer to a destroyed model while it is being taken
	// down.
	TestLineModel	m;
	LMP::Chart		chart;
};

} // namespace


TEST(ChartAxis, AxisIdsOfModelPositions) {
	EXPECT_EQ(LMP::axisModelTypeToAxisid(A::AXIS_X), QwtPlot::xBottom);
	EXPECT_EQ(LMP::axisModelTypeToAxisid(A::AXIS_Y1), QwtPlot::yLeft);
	EXPECT_EQ(LMP::axisModelTypeToAxisid(A::AXIS_Y2), QwtPlot::yRight);
	// The two directions treat unknown input differently: a position outside the enum gives -1,
	// which the caller has to check, while an unknown axis id throws.
	EXPECT_EQ(LMP::axisModelTypeToAxisid(static_cast<A::AxisPosition>(3)), -1);
	// These are the ids of yLeft, yRight and xBottom in Qwt. The next id, 3, is xTop, for which
	// the model has no position, hence the exception below.
	for (int id : {0, 1, 2})
		EXPECT_EQ(LMP::axisModelTypeToAxisid(LMP::axisIdToAxisModelType(id)), id);
	EXPECT_THROW(LMP::axisIdToAxisModelType(3), ZEP::Exception);

	LMP::Chart chart;
	EXPECT_EQ(chart.axis(LMP::ChartAxis::AT_LEFT_Y)->axisId(), QwtPlot::yLeft);
	EXPECT_EQ(chart.axis(LMP::ChartAxis::AT_RIGHT_Y)->axisId(), QwtPlot::yRight);
	EXPECT_EQ(chart.axis(LMP::ChartAxis::AT_BOTTOM_X)->axisId(), QwtPlot::xBottom);
	EXPECT_EQ(chart.axis(LMP::ChartAxis::AT_TOP_X)->axisId(), QwtPlot::xTop);
	// 0 is none of the four axis types, and the answer is a null pointer rather than some default
	// axis.
	EXPECT_EQ(chart.axis(static_cast<LMP::ChartAxis::AxisType>(0)), nullptr);
}


TEST(ChartAxis, SetMinMaxGivesARangeThatNeverRunsDownwards) {
	struct Case { const char * name; double min, max, wantMin, wantMax; };
	// A missing limit is placed a tenth of the other limit's magnitude away: 5 without maximum
	// gives 5 + 0.5 = 5.5, and -10 without minimum gives -10 - 1 = -11. Equal limits move apart by
	// a tenth on both sides, so 4 and 4 become 3.6 and 4.4. A tenth of zero would leave the range
	// empty, so those cases end at 0 to 1.
	const Case cases[] = {
		{"both missing",		NaN, NaN,	0, 1},
		{"missing minimum",		NaN, 10,	9, 10},
		{"missing maximum",		5, NaN,		5, 5.5},
		{"equal",				4, 4,		3.6, 4.4},
		{"equal zero",			0, 0,		0, 1},
		{"equal negative",		-4, -4,		-4.4, -3.6},
		{"negative, no min",	NaN, -10,	-11, -10},
		{"negative, no max",	-5, NaN,	-5, -4.5},
		{"zero, no max",		0, NaN,		0, 1},
		{"plain",				-2, 7,		-2, 7},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		LMP::Chart chart;
		LMP::ChartAxis * a = chart.axis(LMP::ChartAxis::AT_LEFT_Y);
		// Starts from a range that no case expects, so a call that changed nothing could not pass
		// by meeting the right limits already.
		a->setMinMax(100, 200);
		a->setMinMax(c.min, c.max);
		EXPECT_NEAR(a->minimum(), c.wantMin, 1e-12);
		EXPECT_NEAR(a->maximum(), c.wantMax, 1e-12);
		EXPECT_LT(a->minimum(), a->maximum());
		// Giving a range by hand always ends autoscaling here, even when both limits were missing.
		EXPECT_FALSE(a->isAutoScaleEnabled());
	}
	// repeating the range (within 1e-10) leaves the scale division alone
	LMP::Chart chart;
	LMP::ChartAxis * a = chart.axis(LMP::ChartAxis::AT_LEFT_Y);
	a->setMinMax(1, 2);
	chart.setAxisMaxMajor(QwtPlot::yLeft, 2);
	// The tick lists are passed in the order minor, medium, major, so this division has major
	// ticks at 1 and 2 and no others. It replaces the computed one, and the tick count read below
	// tells whether it is still in place.
	chart.setAxisScaleDiv(QwtPlot::yLeft, QwtScaleDiv(1, 2, QList<double>(), QList<double>(), QList<double>({1, 2})));
	// The minimum differs by 1e-11 from the present one, which is below the tolerance of 1e-10 and
	// so counts as the same range.
	a->setMinMax(1 + 1e-11, 2);
	EXPECT_EQ(chart.axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick).size(), 2);
	// zero limits on a logarithmic axis are no error
	a->setLogarithmic();
	// Zero has no logarithm, so the minimum has to be raised to some positive value, while the
	// valid maximum stays exactly as given.
	a->setMinMax(0, 100);
	EXPECT_GT(a->minimum(), 0);
	EXPECT_EQ(a->maximum(), 100);
}


// Linear, logarithmic and date mode exclude one another: entering one leaves the other. The test
// walks from logarithmic to date to linear and checks after each step the flags or the kind of
// scale draw that the axis then uses.
TEST(ChartAxis, ScaleEnginesAndDateTimeMode) {
	LMP::Chart chart;
	LMP::ChartAxis * x = chart.axis(LMP::ChartAxis::AT_BOTTOM_X);
	x->setLogarithmic();
	EXPECT_TRUE(x->isLogarithmic());
	// leaving a mode that is off changes nothing
	x->setDateTime(false);
	EXPECT_TRUE(x->isLogarithmic());
	x->setDateTime(true);
	EXPECT_TRUE(x->isDateTime());
	EXPECT_FALSE(x->isLogarithmic());
	const QwtScaleDraw * draw = chart.axisScaleDraw(QwtPlot::xBottom);
	ASSERT_NE(dynamic_cast<const LMP::DateScaleDraw *>(draw), nullptr);
	x->setDateTime(true);
	// Qwt deletes a scale draw when another one is set on the axis. The unchanged pointer shows
	// that asking for the date mode a second time does not exchange the object.
	EXPECT_EQ(chart.axisScaleDraw(QwtPlot::xBottom), draw);

	// the value 0 is the epoch in UTC; a finer label goes one interval type down
	chart.setAxisScale(QwtPlot::xBottom, 0, 5 * 86400000.0);
	chart.updateAxes();
	EXPECT_EQ(x->label(0, 0).text(), "01.01.1970");
	EXPECT_EQ(x->label(0, 1).text(), "00:00\n01.01.");

	x->setLinear();
	EXPECT_FALSE(x->isDateTime());
	// The cast asks for Qwt's own date class, so a date scale draw that is not the chart's
	// subclass would be noticed as well.
	EXPECT_EQ(dynamic_cast<const QwtDateScaleDraw *>(chart.axisScaleDraw(QwtPlot::xBottom)), nullptr);
	// outside the date mode the formats and the time zone setting do nothing
	QStringList f = LMP::DateScaleDraw::defaultFormats();
	x->setDateTimeFormats(f);
	x->setDateTimeSpec(Qt::LocalTime);
	EXPECT_FALSE(x->isDateTime());
	// The label equals that of a plain QwtScaleDraw, so the second argument, which asks for a
	// finer date label, has no effect on a linear axis.
	EXPECT_EQ(x->label(2.5, 1).text(), QwtScaleDraw().label(2.5).text());
}


// setTitleSpacing takes the wanted extent of the whole axis widget, whereas titleSpacing returns
// the gap that is left for the title. The width with a wanted extent of 0 is measured first;
// asking for 7 pixels more must then give a gap of 7 and a widget of exactly that width.
TEST(ChartAxis, TitleSpacingFillsTheWantedExtent) {
	LMP::Chart chart;
	chart.resize(500, 400);
	LMP::ChartAxis * y = chart.axis(LMP::ChartAxis::AT_LEFT_Y);
	y->setTitle("temperature [C]");
	y->setTitleSpacing(0);
	// The widget only gets its new width when the layout is computed, so reading it before this
	// call would give the old one.
	chart.updateLayout();
	const int bare = chart.axisWidget(QwtPlot::yLeft)->width();
	y->setTitleSpacing(bare + 7);
	EXPECT_EQ(y->titleSpacing(), 7);
	chart.updateLayout();
	EXPECT_EQ(chart.axisWidget(QwtPlot::yLeft)->width(), bare + 7);
	// the bottom axis measures its height
	LMP::ChartAxis * x = chart.axis(LMP::ChartAxis::AT_BOTTOM_X);
	x->setTitle("time [h]");
	x->setTitleSpacing(60);
	chart.updateLayout();
	EXPECT_EQ(chart.axisWidget(QwtPlot::xBottom)->height(), 60);

	y->setAxisLabelAlignment(1, 0);
	EXPECT_EQ(chart.axisWidget(QwtPlot::yLeft)->scaleDraw()->labelAlignment(), Qt::AlignRight | Qt::AlignTop);
	// Numbers without a meaning give an empty alignment, with which Qwt picks the label side that
	// suits the position of the axis.
	y->setAxisLabelAlignment(7, 7);
	EXPECT_EQ(chart.axisWidget(QwtPlot::yLeft)->scaleDraw()->labelAlignment(), Qt::Alignment());
}


TEST(ChartProperties, AxesFollowTheModel) {
	LineChart c;
	TestLineModel & m = c.m;
	LMP::Chart & chart = c.chart;

	m.setAxisData("Temperature in $unit", CM::AXIS_Y1, CM::AXIS_TITLE_TEXT);
	EXPECT_EQ(chart.axis(LMP::ChartAxis::AT_LEFT_Y)->title(), "Temperature in C");
	// Only the unit is written here. The title changes too, because the text with its $unit
	// placeholder is kept and filled in again, and the zoomer gets the new unit for its text at
	// the mouse.
	m.setAxisData(ZEP::Unit("K").id(), CM::AXIS_Y1, CM::AXIS_UNIT);
	EXPECT_EQ(chart.axis(LMP::ChartAxis::AT_LEFT_Y)->title(), "Temperature in K");
	EXPECT_EQ(chart.zoomer()->m_yLeftUnit, "K");

	// limits stored while autoscaling apply when autoscale goes off
	m.setAxisData(-5.0, CM::AXIS_Y1, CM::AXIS_MINIMUM);
	m.setAxisData(45.0, CM::AXIS_Y1, CM::AXIS_MAXIMUM);
	EXPECT_TRUE(chart.axisAutoScale(QwtPlot::yLeft));
	m.setAxisData(false, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
	EXPECT_EQ(chart.axisInterval(QwtPlot::yLeft).minValue(), -5.0);
	EXPECT_EQ(chart.axisInterval(QwtPlot::yLeft).maxValue(), 45.0);
	// With autoscaling off a new limit reaches the plot at once, unlike the two limits written
	// above.
	m.setAxisData(50.0, CM::AXIS_Y1, CM::AXIS_MAXIMUM);
	EXPECT_EQ(chart.axisInterval(QwtPlot::yLeft).maxValue(), 50.0);
	m.setAxisData(true, CM::AXIS_Y1, CM::AXIS_AUTOSCALE);
	EXPECT_TRUE(chart.axisAutoScale(QwtPlot::yLeft));

	m.setAxisData(true, CM::AXIS_Y1, CM::AXIS_LOGARITHMIC);
	EXPECT_TRUE(chart.axis(LMP::ChartAxis::AT_LEFT_Y)->isLogarithmic());
	m.setAxisData(false, CM::AXIS_Y1, CM::AXIS_LOGARITHMIC);
	EXPECT_FALSE(chart.axis(LMP::ChartAxis::AT_LEFT_Y)->isLogarithmic());

	m.setAxisData(false, CM::AXIS_X, CM::AXIS_ENABLED);
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::xBottom));
	m.setAxisData(3, CM::AXIS_Y1, CM::AXIS_MAX_MAJOR_SCALE);
	EXPECT_EQ(chart.axisMaxMajor(QwtPlot::yLeft), 3);
	m.setAxisData(11, CM::AXIS_Y1, CM::AXIS_LABEL_SPACING);
	EXPECT_EQ(chart.axisScaleDraw(QwtPlot::yLeft)->spacing(), 11);
	m.setAxisData(-45.0, CM::AXIS_Y1, CM::AXIS_LABEL_ROTATION);
	EXPECT_EQ(chart.axisScaleDraw(QwtPlot::yLeft)->labelRotation(), -45.0);

	// one grid: x axis lines from position 0, y lines from position 1, pens of the x axis
	m.setAxisData(false, CM::AXIS_Y1, CM::AXIS_MINOR_GRID_VISIBLE);
	EXPECT_FALSE(chart.grid()->yMinEnabled());
	EXPECT_TRUE(chart.grid()->xMinEnabled());
	// A QwtPlotGrid has a single major pen for both directions, so a pen written for one axis also
	// changes the lines that belong to the other.
	m.setAxisData(QPen(QBrush(Qt::red), 2, Qt::DashDotLine), CM::AXIS_Y1, CM::AXIS_GRID_PEN);
	EXPECT_EQ(chart.grid()->majorPen().color(), QColor(Qt::red));
	m.setAxisData(QColor(Qt::green), CM::AXIS_X, CM::AXIS_GRID_PEN_COLOR);
	EXPECT_EQ(chart.grid()->majorPen().color(), QColor(Qt::green));

	// unknown positions only repaint
	const int n = chart.replotCount();
	// Position 3 lies just past the last model position. The handler is called directly, and it
	// must neither fail nor skip the one repaint that the count before it allows to be measured.
	chart.onAxisChanged(3, CM::AXIS_ENABLED);
	EXPECT_EQ(chart.replotCount(), n + 1);
}


TEST(ChartProperties, LogarithmicAxisIsRefusedForBarCharts) {
	// Created before the chart and the model, so it is in place when the refusal is reported.
	CapturingMessageHandler log;
	LMP::BarSeriesContentModel m;
	m.setValues(QStringList{"a", "b"}, {uv({1}, "h"), uv({2}, "h")}, "B");
	LMP::Chart chart;
	chart.setModel(&m);
	// The write goes to the model; it is the chart that refuses when it is told of the change, so
	// the axis object is what has to be checked.
	m.setAxisData(true, CM::AXIS_Y1, CM::AXIS_LOGARITHMIC);
	EXPECT_FALSE(chart.axis(LMP::ChartAxis::AT_LEFT_Y)->isLogarithmic());
	// Other messages may be in the log too, so one entry that matches in text, type and function
	// id is enough. The text is compared letter by letter, and a change of wording in the chart
	// has to be repeated here.
	bool reported = false;
	for (const auto & e : log.m_entries)
		reported = reported || (e.text == "Cannot set logarithmic axis for colormap plot." &&
								e.type == ZEP::MT_ERROR && e.functionId == "[Chart::onAxisChanged]");
	EXPECT_TRUE(reported);
}


TEST(ChartProperties, DateAxisFromTheModel) {
	LMP::LineSeriesContentModel m;
	m.setAxisData(true, CM::AXIS_X, CM::AXIS_DATE_TIME);
	// UTC keeps the expected labels independent of the time zone of the machine that runs the
	// test.
	const QDateTime zero(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC);
	m.setAxisData(zero, CM::AXIS_X, CM::AXIS_DATE_TIME_ZERO);
	LMP::Chart chart;
	chart.resize(600, 300);
	chart.setModel(&m);
	std::vector<double> x, y;
	for (int h = 0; h < 48; ++h) {
		// The data hold milliseconds counted from the zero date, one point per hour, while the
		// axis itself runs in milliseconds since the epoch.
		x.push_back(h * 3600000.0);
		y.push_back(20 + h % 5);
	}
	m.addDataSet(uv(x, "ms"), uv(y, "C"), "Air");
	const LMP::ChartAxis * ax = chart.axis(LMP::ChartAxis::AT_BOTTOM_X);
	ASSERT_TRUE(ax->isDateTime());
	// Computes the scale division for the data just added; the label format is chosen from it.
	chart.replot();
	// Noon of the first day as an axis value: 1609459200000 + 43200000 = 1609502400000.
	const double t = zero.toMSecsSinceEpoch() + 12 * 3600000.0;
	// ticks in hours: time above date
	EXPECT_EQ(ax->label(t, 0).text(), "12:00\n01.01.");

	QStringList formats = LMP::DateScaleDraw::defaultFormats();
	// The list is indexed by Qwt's interval types, where 3 is the hour. In a Qt date format,
	// quotes enclose literal text and a doubled quote inside them stands for one, so noon reads
	// "12 o'clock".
	formats[3] = "hh 'o''clock'";
	m.setAxisData(formats, CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS);
	EXPECT_EQ(ax->label(t, 0).text(), "12 o'clock");

	// switching the mode off and on again keeps the model's formats and the chart's ticks
	m.setAxisData(false, CM::AXIS_X, CM::AXIS_DATE_TIME);
	EXPECT_FALSE(ax->isDateTime());
	m.setAxisData(true, CM::AXIS_X, CM::AXIS_DATE_TIME);
	chart.replot();
	EXPECT_EQ(ax->label(t, 0).text(), "12 o'clock");
	// Going through the linear mode exchanges the scale draw, and a new one has Qwt's default
	// major tick length of 8. The 6 shows that the chart applies its own settings to each new
	// scale draw.
	EXPECT_EQ(chart.axisScaleDraw(QwtPlot::xBottom)->tickLength(QwtScaleDiv::MajorTick), 6);
}


TEST(ChartProperties, LegendWidgetAndItem) {
	LineChart c;
	TestLineModel & m = c.m;
	LMP::Chart & chart = c.chart;
	m.setData(true, A::CHART_LEGEND_VISIBLE);
	// Of the position numbers used in this test, 1 puts the legend at the right, 3 at the top and
	// 4 into the canvas. Positions beside the canvas use a legend widget, the one inside uses a
	// plot item, and the chart has at most one of the two.
	m.setData(1, A::CHART_LEGEND_POSITION);
	ASSERT_NE(chart.legendWidget(), nullptr);
	EXPECT_EQ(chart.plotLayout()->legendPosition(), QwtPlot::RightLegend);
	EXPECT_EQ(chart.legendItem(), nullptr);

	// the same position keeps the object
	LMP::Legend * widget = chart.legendWidget();
	chart.onChartChanged(A::CHART_LEGEND_POSITION);
	EXPECT_EQ(chart.legendWidget(), widget);

	// inside: the widget goes, an item comes with the model's settings
	m.setData(QColor(Qt::white), A::CHART_LEGEND_BACKGROUND_COLOR);
	m.setData(0.5, A::CHART_LEGEND_BACKGROUND_TRANSPARENCY);
	m.setData(QSize(15, 25), A::CHART_LEGEND_OFFSET);
	m.setData(1, A::CHART_LEGEND_ALIGNMENT);
	// The item is only created by this write, so it has to pick up the colour, offset and
	// alignment that were stored in the model before it existed.
	m.setData(4, A::CHART_LEGEND_POSITION);
	EXPECT_EQ(chart.legendWidget(), nullptr);
	EXPECT_EQ(chart.legend(), nullptr);
	LMP::LegendItem * item = dynamic_cast<LMP::LegendItem *>(chart.legendItem());
	ASSERT_NE(item, nullptr);
	EXPECT_EQ(item->plot(), &chart);
	EXPECT_EQ(item->alignment(), Qt::AlignTop | Qt::AlignLeft);
	// Half of 255 is 127.5, which is cut down to 127 and not rounded up.
	EXPECT_EQ(item->backgroundBrush().color().alpha(), 127);
	EXPECT_EQ(item->offsetInCanvas(Qt::Horizontal), 15);
	EXPECT_EQ(item->offsetInCanvas(Qt::Vertical), 25);
	EXPECT_EQ(item->borderPen().color(), QColor(Qt::black));
	m.setData(false, A::CHART_LEGEND_HAS_FRAME);
	EXPECT_EQ(item->borderPen().style(), Qt::NoPen);
	// An alignment number that stands for no corner or edge gives empty flags.
	m.setData(8, A::CHART_LEGEND_ALIGNMENT);
	EXPECT_EQ(item->alignment(), Qt::Alignment());

	// back beside the canvas at another position
	m.setData(3, A::CHART_LEGEND_POSITION);
	EXPECT_EQ(chart.legendItem(), nullptr);
	ASSERT_NE(chart.legendWidget(), nullptr);
	EXPECT_EQ(chart.plotLayout()->legendPosition(), QwtPlot::TopLegend);

	// hidden: both go; a position change while hidden does not repaint
	m.setData(4, A::CHART_LEGEND_POSITION);
	m.setData(false, A::CHART_LEGEND_VISIBLE);
	EXPECT_EQ(chart.legendItem(), nullptr);
	EXPECT_EQ(chart.legendWidget(), nullptr);
	// Taken after the legend was hidden, so that only the next two writes are counted. The model
	// stores them, but there is nothing on screen to redraw.
	const int n = chart.replotCount();
	m.setData(2, A::CHART_LEGEND_POSITION);
	m.setData(5, A::CHART_LEGEND_ALIGNMENT);
	EXPECT_EQ(chart.replotCount(), n);
}


// An offset is a distance from the edge to which the legend is aligned, so its sign on screen
// depends on the side: 15 and 25 move a legend at the bottom right by -15 and -25. In a centred
// direction there is no such edge and the offset is ignored.
TEST(ChartProperties, InCanvasLegendOffsetsPerDirection) {
	LMP::LegendItem item;
	const QRectF canvas(0, 0, 400, 300);
	struct Case { Qt::Alignment align; int dx, dy; };
	const Case cases[] = {
		{Qt::AlignLeft | Qt::AlignTop, 15, 25},
		{Qt::AlignRight | Qt::AlignTop, -15, 25},
		{Qt::AlignRight | Qt::AlignBottom, -15, -25},
		{Qt::AlignLeft | Qt::AlignBottom, 15, -25},
		{Qt::AlignHCenter | Qt::AlignBottom, 0, -25},
	};
	for (const Case & c : cases) {
		item.setAlignment(c.align);
		// The same item serves all cases, so the offsets of the case before must be cleared.
		// Comparing with the place at offset 0 also makes the result independent of the size of
		// the legend.
		item.setOffsetInCanvas(Qt::Horizontal | Qt::Vertical, 0);
		const QRect base = item.geometry(canvas);
		item.setOffsetInCanvas(Qt::Horizontal, 15);
		item.setOffsetInCanvas(Qt::Vertical, 25);
		EXPECT_EQ(item.geometry(canvas).topLeft() - base.topLeft(), QPoint(c.dx, c.dy)) << int(c.align);
	}
}


TEST(ChartProperties, LegendFontSpacingAndColumns) {
	LineChart c;
	c.m.append({0, 1}, {1, 2}, "Second");
	c.m.setData(true, A::CHART_LEGEND_VISIBLE);
	c.m.setData(2, A::CHART_LEGEND_POSITION);
	QFont f;
	f.setPointSize(13);
	c.m.setData(f, A::CHART_LEGEND_FONT);
	c.m.setData(17, A::CHART_LEGEND_SPACING);
	c.m.setData(1, A::CHART_LEGEND_MAX_COLUMNS);
	ASSERT_NE(c.chart.legendWidget(), nullptr);
	EXPECT_EQ(c.chart.legendWidget()->font().pointSize(), 13);
	// The font is also set on the titles of the series, as the legend entries take their text from
	// them.
	EXPECT_EQ(c.chart.seriesAt(1)->plotItem()->title().font().pointSize(), 13);
	EXPECT_EQ(c.chart.legendWidget()->spacing(), 17);
	EXPECT_EQ(c.chart.legendWidget()->maxColumns(), 1u);
	// Only the position changes here. Font, spacing and column limit must be carried over from the
	// model to the new item, although none of them is announced again.
	c.m.setData(4, A::CHART_LEGEND_POSITION);
	ASSERT_NE(c.chart.legendItem(), nullptr);
	EXPECT_EQ(c.chart.legendItem()->font().pointSize(), 13);
	EXPECT_EQ(c.chart.legendItem()->itemSpacing(), 17);
	EXPECT_EQ(c.chart.legendItem()->maxColumns(), 1u);
}


TEST(ChartProperties, TitleTrackerAndInsideScales) {
	LineChart c;
	TestLineModel & m = c.m;
	LMP::Chart & chart = c.chart;
	m.setData("Room", A::CHART_TITLE_TEXT);
	EXPECT_EQ(chart.title().text(), "Room");
	QFont f;
	f.setPointSize(17);
	m.setData(f, A::CHART_TITLE_FONT);
	EXPECT_EQ(chart.titleLabel()->font().pointSize(), 17);
	// A new text must not bring back the default title font.
	m.setData("Room 2", A::CHART_TITLE_TEXT);
	EXPECT_EQ(chart.titleLabel()->font().pointSize(), 17);
	EXPECT_EQ(chart.title().text(), "Room 2");

	// Zoomer and curve tracker both react to the mouse over the canvas, so showing the tracker
	// switches the zoomer off.
	EXPECT_TRUE(chart.zoomer()->m_enabled);
	EXPECT_FALSE(chart.curveTracker()->isVisible());
	m.setData(true, A::CHART_TRACKER_VISIBLE);
	EXPECT_FALSE(chart.zoomer()->m_enabled);
	EXPECT_TRUE(chart.curveTracker()->isVisible());
	// QVariant stores the character as an integer, and the tracker has to turn it back into the
	// same character.
	m.setData('e', A::CHART_TRACKER_NUMBER_FORMAT);
	m.setData(3, A::CHART_TRACKER_NUMBER_PRECISION);
	EXPECT_EQ(chart.curveTracker()->numberFormat(), 'e');
	EXPECT_EQ(chart.curveTracker()->numberPrecision(), 3);

	m.setData(true, A::CHART_AXIS_Y2_TITLE_INVERTED);
	EXPECT_TRUE(chart.axisWidget(QwtPlot::yRight)->testLayoutFlag(QwtScaleWidget::TitleInverted));

	m.setData(true, A::CHART_AXIS_SCALES_INSIDE);
	for (int i = 0; i < 4; ++i)
		EXPECT_TRUE(chart.scaleItem(i)->isVisible()) << i;
	// The outer axes keep their labels but lose their ticks, which the four scale items now draw
	// along the canvas edges.
	for (int axisId : {int(QwtPlot::xBottom), int(QwtPlot::yLeft), int(QwtPlot::yRight)}) {
		EXPECT_FALSE(chart.axisScaleDraw(axisId)->hasComponent(QwtAbstractScaleDraw::Ticks)) << axisId;
		EXPECT_TRUE(chart.axisScaleDraw(axisId)->hasComponent(QwtAbstractScaleDraw::Labels)) << axisId;
	}
	// the right edge follows the right axis while a line series uses it
	EXPECT_EQ(chart.scaleItem(3)->yAxis(), int(QwtPlot::yLeft));
	// The last argument puts the series on the right axis, which item 3 follows once the axis
	// configuration has been updated.
	m.append({0, 1}, {100, 200}, "Load", false);
	chart.updateInternalAxisConfiguration();
	EXPECT_EQ(chart.scaleItem(3)->yAxis(), int(QwtPlot::yRight));
	m.setData(false, A::CHART_AXIS_SCALES_INSIDE);
	EXPECT_FALSE(chart.scaleItem(0)->isVisible());
	EXPECT_TRUE(chart.axisScaleDraw(QwtPlot::yLeft)->hasComponent(QwtAbstractScaleDraw::Ticks));
}


TEST(ChartProperties, CurrentTimeMarkerOnlyOnTimeAxes) {
	struct Case { const char * name; const char * xUnit; bool dateTime; bool shown; double x; };
	const QDateTime zero(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
	// The model holds the current time in seconds, and 7200 s has to be converted to the unit of
	// the axis: 2 h, or 7200000 ms. On the date axis the zero date is added, giving 978314400000.
	// The test writes no zero date, so the one the model already has, the start of 2001, is
	// expected. A unit of length cannot show a time, so no marker appears.
	const Case cases[] = {
		{"hours", "h", false, true, 2.0},
		{"seconds", "s", false, true, 7200.0},
		{"date axis", "ms", true, true, 7200000.0 + zero.toMSecsSinceEpoch()},
		{"length axis", "m", false, false, 0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TestLineModel m(c.xUnit);
		m.setAxisData(c.dateTime, CM::AXIS_X, CM::AXIS_DATE_TIME);
		m.append({0, 1}, {1, 2}, "s");
		LMP::Chart chart;
		chart.setModel(&m);
		m.setData(7200.0, A::CHART_CURRENT_TIME_POSITION);
		// The position alone creates no marker; that takes the separate switch.
		EXPECT_EQ(chart.currentTimeMarker(), nullptr);
		m.setData(true, A::CHART_SHOW_CURRENT_TIME_POSITION);
		ASSERT_EQ(chart.currentTimeMarker() != nullptr, c.shown);
		if (!c.shown)
			continue;
		EXPECT_DOUBLE_EQ(chart.currentTimeMarker()->xValue(), c.x);
		EXPECT_EQ(chart.currentTimeMarker()->lineStyle(), QwtPlotMarker::VLine);
		EXPECT_EQ(chart.currentTimeMarker()->linePen().widthF(), 2.0);
		m.setData(false, A::CHART_SHOW_CURRENT_TIME_POSITION);
		EXPECT_EQ(chart.currentTimeMarker(), nullptr);
	}
}


TEST(ChartProperties, ProportionalAxesOfColourGrids) {
	LMP::ColorGridSeriesDummyModel m;
	m.setAxisData(ZEP::Unit("m").id(), CM::AXIS_X, CM::AXIS_UNIT);
	m.setAxisData(ZEP::Unit("cm").id(), CM::AXIS_Y1, CM::AXIS_UNIT);
	LMP::Chart chart;
	chart.setModel(&m);
	EXPECT_FALSE(chart.rescaler()->isEnabled());

	// The axis with the flag is scaled to match the other one, which becomes the reference of the
	// rescaler. The ratio converts between their units: 1 m is 100 cm, so the bottom axis gets
	// 100.
	m.setAxisData(true, CM::AXIS_X, CM::AXIS_PROPORTIONAL);
	EXPECT_TRUE(chart.rescaler()->isEnabled());
	EXPECT_EQ(chart.rescaler()->referenceAxis(), int(QwtPlot::yLeft));
	EXPECT_DOUBLE_EQ(chart.rescaler()->aspectRatio(QwtPlot::xBottom), 100.0);	// m related to cm

	// the axis that did not change gives up its flag
	m.setAxisData(true, CM::AXIS_Y1, CM::AXIS_PROPORTIONAL);
	// The chart writes this into the model itself, so setting the flag on one axis changes the
	// data of the other. Were both flags kept, each axis would have to follow the other.
	EXPECT_FALSE(m.axisData(CM::AXIS_X, CM::AXIS_PROPORTIONAL).toBool());
	EXPECT_EQ(chart.rescaler()->referenceAxis(), int(QwtPlot::xBottom));
	EXPECT_DOUBLE_EQ(chart.rescaler()->aspectRatio(QwtPlot::yLeft), 0.01);
	// The former ratio has to be taken back when the roles swap; with a ratio of 0 Qwt leaves an
	// axis out of the rescaling.
	EXPECT_EQ(chart.rescaler()->aspectRatio(QwtPlot::xBottom), 0.0);

	m.setAxisData(false, CM::AXIS_Y1, CM::AXIS_PROPORTIONAL);
	EXPECT_FALSE(chart.rescaler()->isEnabled());

	// line charts ignore the flag
	TestLineModel lines;
	lines.append({0, 1}, {1, 2}, "s");
	// The same chart changes from a colour grid to a line model, so the rescaler must also stay
	// off after it has been in use before.
	chart.setModel(&lines);
	lines.setAxisData(true, CM::AXIS_X, CM::AXIS_PROPORTIONAL);
	EXPECT_FALSE(chart.rescaler()->isEnabled());
}
