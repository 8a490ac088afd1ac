// Time axes, zoomer and picker of the hourly plots, and the schedule plot built on them.
#include "AppGuiTestUtils.h"

#include <cmath>
#include <limits>

#include <QFontMetrics>
#include <QMouseEvent>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>
#include <qwt_text.h>

#include <Lmp_PlotPickerText.h>

#include "PlotZoomer.h"
#include "QwtDateTimeScaleDraw.h"
#include "QwtDateTimeScaleEngine.h"
#include "SchedulePlot.h"
#include "TimePlotPicker.h"

// Checks the plot tools on three levels. Plain scale divisions and axis label lists are computed
// without a window and compared with day numbers counted from 0 at the start of a non-leap year.
// Tracker texts are then asked from a picker and a zoomer on one canvas, and finally mouse events
// and setters change the zoom stack and axes of whole plots. The environment registered here is
// global, so it is set up before the first test runs; the widgets and fonts used below need it.
static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

// Expected tick positions, both ends included. Repeated addition of a step like 1/24 drifts by
// rounding, so the end gets a tolerance of 1e-9, without which the last tick could be lost. The
// step must be positive, or the loop does not end. range(0, 357, 7) gives 52 values.
QList<double> range(double first, double last, double step) {
	QList<double> l;
	for (double v = first; v <= last + 1e-9; v += step)
		l.append(v);
	return l;
}

QStringList labelTexts(const QVector<QwtDateTimeScaleDraw::AxisLabel> & labels) {
	QStringList l;
	for (const auto & a : labels)
		l << a.m_text;
	return l;
}

/*! A bottom time axis of the given pixel length over [x1, x2]. */
struct TimeAxis {
	// Takes the same path as a plot axis: the engine divides the range, the draw gets that
	// division and then its pixel length. Labels depend on both, so axisLabels may be asked only
	// after this. 365 days on 3650 pixels make 10 pixels per day.
	TimeAxis(double x1, double x2, double length) {
		div = engine.divideScale(x1, x2, 10, 5);
		draw.setScaleDiv(div);
		draw.setAlignment(QwtScaleDraw::BottomScale);
		draw.move(0, 0);
		draw.setLength(length);
	}
	QwtDateTimeScaleEngine	engine;
	QwtDateTimeScaleDraw	draw;
	QwtScaleDiv				div;
};

// Delivers the event straight to the widget and returns once it is handled, event filters on the
// widget included, so a test can check the result on its next line without running the event loop.
void sendMouse(QWidget * w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
			   Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
	QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, mods);
	QApplication::sendEvent(w, &e);
}

// The buttons argument is the state after the event: the right button is still held in the press,
// and none is held in the release.
void rightClick(QWidget * w, Qt::KeyboardModifiers mods) {
	QPoint p(w->width() / 2, w->height() / 2);
	sendMouse(w, QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton, mods);
	sendMouse(w, QEvent::MouseButtonRelease, p, Qt::RightButton, Qt::NoButton, mods);
}

} // namespace


TEST(TimeAxis, TicksFollowTheVisibleRange) {
	struct Case {
		const char *	name;
		double			x1, x2;
		QList<double>	major;
		QList<double>	minor;
	};
	// Day 0 is a Monday, so multiples of 7 are Mondays: the first one from day 40 on is 42, the
	// last one up to 80 is 77. The last case pins the boundary, as a span of exactly 14 days still
	// gets days as major and hours as minor ticks.
	const Case cases[] = {
		{"year: month ends and 52 Mondays", 0, 365,
		 {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365}, range(0, 357, 7)},
		{"40 to 80 days: Mondays and days", 40, 80, range(42, 77, 7), range(40, 80, 1)},
		{"100 to 103 days: midnights and hours", 100, 103, range(100, 103, 1), range(100, 103, 1.0 / 24)},
		{"two weeks exactly: still hours", 10, 24, range(10, 24, 1), range(10, 24, 1.0 / 24)},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		QwtDateTimeScaleEngine engine;
		QwtScaleDiv div = engine.divideScale(c.x1, c.x2, 10, 5);
		QList<double> major = div.ticks(QwtScaleDiv::MajorTick);
		QList<double> minor = div.ticks(QwtScaleDiv::MinorTick);
		EXPECT_TRUE(div.ticks(QwtScaleDiv::MediumTick).isEmpty());
		// The counts must match before the loop, which indexes both lists by the same i.
		ASSERT_EQ(major.size(), c.major.size());
		for (int i = 0; i < major.size(); ++i)
			EXPECT_NEAR(major[i], c.major[i], 1e-9) << i;
		ASSERT_EQ(minor.size(), c.minor.size());
		for (int i = 0; i < minor.size(); ++i)
			EXPECT_NEAR(minor[i], c.minor[i], 1e-9) << i;
	}
}


TEST(TimeAxis, RangesPannedOutOfTheYearKeepMonthsInTheTable) {
	// panning moves the whole range beyond day 0 or day 365
	const double ranges[][2] = {{-30, 335}, {-400, -35}, {40, 405}, {380, 400}, {370, 370.5},
								{-5, 2}, {1e7, 1e7 + 365}};
	for (const auto & r : ranges) {
		SCOPED_TRACE(testing::Message() << r[0] << " .. " << r[1]);
		// The month is an index from 0 to 11, so 11 is the last valid one even for days far
		// outside the year.
		EXPECT_LE(QwtDateTimeScaleEngine::monthOfDay(r[0]), 11u);
		EXPECT_LE(QwtDateTimeScaleEngine::monthOfDay(r[1]), 11u);
		TimeAxis axis(r[0], r[1], 800);
		for (double t : axis.div.ticks(QwtScaleDiv::MajorTick))
			EXPECT_TRUE(std::isfinite(t));
		// Hourly ticks over a range of 365 days would be 8760, so this bound fails if a long range
		// falls into the hourly division.
		EXPECT_LT(axis.div.ticks(QwtScaleDiv::MinorTick).size(), 6000);
		QFontMetrics fm(QApplication::font());
		auto labels = axis.draw.axisLabels(fm);
		for (const auto & l : labels)
			EXPECT_FALSE(l.m_text.isEmpty());
	}
	// Days before the year clamp to the first month and days after it to the last; NaN, which
	// compares false with everything, must end at 0 too.
	EXPECT_EQ(QwtDateTimeScaleEngine::monthOfDay(-1e9), 0u);
	EXPECT_EQ(QwtDateTimeScaleEngine::monthOfDay(366), 11u);
	EXPECT_EQ(QwtDateTimeScaleEngine::monthOfDay(std::numeric_limits<double>::quiet_NaN()), 0u);
}


TEST(TimeAxis, LabelsForYearWeeksAndDays) {
	QFontMetrics fm(QApplication::font());

	// a wide year: long month names, centred between month ends, and week numbers
	TimeAxis wide(0, 365, 3650);
	auto labels = wide.draw.axisLabels(fm);
	QStringList texts = labelTexts(labels);
	ASSERT_GE(texts.size(), 12);
	EXPECT_EQ(texts.mid(0, 12), QStringList({"January", "February", "March", "April", "May", "June", "July",
											 "August", "September", "October", "November", "December"}));
	EXPECT_EQ(labels[0].m_rect.left(), 0);
	EXPECT_EQ(labels[0].m_rect.width(), 310);	// days 0 to 31 at 10 pixels per day
	EXPECT_EQ(labels[1].m_rect.left(), 310);
	EXPECT_EQ(labels[0].m_flags, int(Qt::AlignHCenter | Qt::AlignTop));
	QStringList weeks = texts.mid(12);
	// Week labels follow the twelve months in the same list, one for each Monday from day 0 to day
	// 357.
	ASSERT_EQ(weeks.size(), 52);
	EXPECT_EQ(weeks.first(), "1");
	EXPECT_EQ(weeks.last(), "52");

	// a narrow year: three-letter names and no room for week numbers
	TimeAxis narrow(0, 365, 365);
	texts = labelTexts(narrow.draw.axisLabels(fm));
	EXPECT_EQ(texts, QStringList({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
								  "Nov", "Dec"}));

	// Only weeks whose Monday lies in the range are named: day 42 is 42 / 7 + 1 = week 7, day 77
	// is week 12.
	TimeAxis weekRange(40, 80, 800);
	EXPECT_EQ(labelTexts(weekRange.draw.axisLabels(fm)),
			  QStringList({"Week 7", "Week 8", "Week 9", "Week 10", "Week 11", "Week 12"}));

	// April starts at day 31 + 28 + 31 = 90, so day 100 is 11 April; 100 % 7 = 2 makes it a
	// Wednesday. The label for day 103 is present although its day lies beyond the axis.
	TimeAxis days(100, 103, 800);
	labels = days.draw.axisLabels(fm);
	EXPECT_EQ(labelTexts(labels), QStringList({"Wed Apr/11", "Thu Apr/12", "Fri Apr/13", "Sat Apr/14"}));
	EXPECT_EQ(labels[1].m_flags, int(Qt::AlignLeft | Qt::AlignTop));
}


TEST(TrackerText, PickerAndZoomerShowOneCalendar) {
	QwtPlot plot;
	plot.setAxisScale(QwtPlot::xBottom, 0, 365);
	TimePlotPicker picker(QwtPlot::xBottom, QwtPlot::yLeft, plot.canvas());
	PlotZoomer zoomer(QwtPlot::xBottom, QwtPlot::yLeft, plot.canvas());
	picker.setUnit("W");
	zoomer.setUnit("W");

	// The fraction is the time of day: 0.25 is 6 hours.
	EXPECT_EQ(picker.trackerTextF(QPointF(0.25, 12.5)).text(), "Mon, 01. Jan 06:00:00, 12.50 W");
	// the zoomer once counted from a leap year in local time and was a day early from March on
	EXPECT_EQ(picker.trackerTextF(QPointF(59.5, 1)).text(), "Thu, 01. Mar 12:00:00, 1.00 W");
	EXPECT_EQ(zoomer.trackerTextF(QPointF(59.5, 1)).text(), "Thu, 01. Mar 12:00:00, 1.00 W");
	EXPECT_EQ(zoomer.trackerTextF(QPointF(0.25, 12.5)).font().family(), QFont("Monospace").family());
	// on the background of the charts' labels, readable over the curves
	for (const QwtText & t : {picker.trackerTextF(QPointF(0.25, 12.5)), zoomer.trackerTextF(QPointF(0.25, 12.5))}) {
		EXPECT_EQ(t.backgroundBrush(), LMP::PlotPickerText::labelBackground());
		EXPECT_NE(t.backgroundBrush().style(), Qt::NoBrush);
	}

	// without a unit only the picker keeps the trailing blank
	picker.setUnit(QString());
	zoomer.setUnit(QString());
	EXPECT_EQ(picker.trackerTextF(QPointF(0.25, 2)).text(), "Mon, 01. Jan 06:00:00, 2.00 ");
	EXPECT_EQ(zoomer.trackerTextF(QPointF(0.25, 2)).text(), "Mon, 01. Jan 06:00:00, 2.00");

	// The line's direction decides which part is shown: a vertical line leaves only the value, a
	// horizontal one only the date and time.
	picker.setRubberBand(QwtPicker::VLineRubberBand);
	EXPECT_EQ(picker.trackerTextF(QPointF(0.25, 2)).text(), "2.00 ");
	picker.setRubberBand(QwtPicker::HLineRubberBand);
	EXPECT_EQ(picker.trackerTextF(QPointF(0.25, 2)).text(), "Mon, 01. Jan 06:00:00");

	// positions outside the year give dates outside it, never undefined conversions
	EXPECT_EQ(picker.trackerTextF(QPointF(-0.25, 2)).text(), "Sun, 31. Dec 18:00:00");
	// The picker still has the horizontal line here, so this text is the date part alone, made
	// from a day number no integer type can hold.
	EXPECT_FALSE(picker.trackerTextF(QPointF(1e300, 2)).text().isEmpty());
	EXPECT_FALSE(zoomer.trackerTextF(QPointF(std::nan(""), 2)).text().isEmpty());
}


// The value a person reads is written in the interface locale
TEST(TrackerText, ValueInTheInterfaceLocale) {
	const apptest::LocaleScope german(QLocale::German);
	QwtPlot plot;
	plot.setAxisScale(QwtPlot::xBottom, 0, 365);
	TimePlotPicker picker(QwtPlot::xBottom, QwtPlot::yLeft, plot.canvas());
	PlotZoomer zoomer(QwtPlot::xBottom, QwtPlot::yLeft, plot.canvas());
	// With the vertical line the picker's text is the value alone and can be compared whole; the
	// zoomer's also has a date, so only its end is compared.
	picker.setRubberBand(QwtPicker::VLineRubberBand);
	picker.setUnit("W");
	zoomer.setUnit("W");
	EXPECT_EQ(picker.trackerTextF(QPointF(0.25, 24.93)).text(), "24,93 W");
	EXPECT_TRUE(zoomer.trackerTextF(QPointF(0.25, 24.93)).text().endsWith(", 24,93 W"));
}


TEST(Zoomer, RightClickGoesBackOneLevelAndShiftRightClickHome) {
	QwtPlot plot;
	plot.setAxisScale(QwtPlot::xBottom, 0, 365);
	plot.setAxisScale(QwtPlot::yLeft, 0, 10);
	plot.resize(600, 400);
	plot.show();
	plot.replot();
	PlotZoomer zoomer(QwtPlot::xBottom, QwtPlot::yLeft, plot.canvas());
	// The base is entry 0 of the zoom stack, and each zoom below adds one entry, which gives index
	// 2 after two of them.
	zoomer.setZoomBase(QRectF(0, 0, 365, 10));
	EXPECT_EQ(zoomer.trackerMode(), QwtPicker::ActiveOnly);
	EXPECT_EQ(zoomer.rubberBand(), QwtPicker::RectRubberBand);

	QRectF first(10, 1, 100, 5);
	QRectF second(20, 2, 50, 2);
	zoomer.zoom(first);
	zoomer.zoom(second);
	ASSERT_EQ(zoomer.zoomRectIndex(), 2u);
	rightClick(plot.canvas(), Qt::NoModifier);
	EXPECT_EQ(zoomer.zoomRectIndex(), 1u);
	EXPECT_EQ(zoomer.zoomRect(), first);
	// Zooms in again so that the Shift click starts from index 2; from index 1 a single step back
	// would also reach the base and prove nothing.
	zoomer.zoom(second);
	rightClick(plot.canvas(), Qt::ShiftModifier);
	EXPECT_EQ(zoomer.zoomRectIndex(), 0u);
	EXPECT_EQ(zoomer.zoomRect(), QRectF(0, 0, 365, 10));
}


TEST(SchedulePlot, ValueAxisMaximumAndData) {
	SchedulePlot plot;
	EXPECT_EQ(plot.axisTitle(QwtPlot::xBottom).text(), "Time [d]");
	Qt::MouseButton button;
	Qt::KeyboardModifiers modifiers;
	plot.panner()->getMouseButton(button, modifiers);
	EXPECT_EQ(button, Qt::RightButton);
	EXPECT_EQ(modifiers, Qt::NoModifier);
	EXPECT_EQ(plot.zoomer()->rubberBandPen().color(), QColor(181, 207, 255));
	EXPECT_EQ(plot.picker()->trackerMode(), QwtPicker::AlwaysOn);
	EXPECT_EQ(plot.canvasBackground().color(), QColor(0, 0, 99));

	plot.setValueAxis("Temperature", "C", 0, 30);
	EXPECT_EQ(plot.axisTitle(QwtPlot::yLeft).text(), "Temperature [C]");
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0);
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 30);
	EXPECT_EQ(plot.zoomer()->zoomBase(), QRectF(0, 0, 365, 30));
	EXPECT_EQ(plot.zoomer()->unit(), "C");
	EXPECT_EQ(plot.picker()->unit(), "C");

	// Zooms in first, so that the checks after setMaximum show that a new range also drops the
	// zoom steps and returns to index 0.
	plot.zoomer()->zoom(QRectF(10, 5, 20, 5));
	plot.setMaximum(50);
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::yLeft).lowerBound(), 0);
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 50);
	EXPECT_EQ(plot.zoomer()->zoomBase(), QRectF(0, 0, 365, 50));
	EXPECT_EQ(plot.zoomer()->zoomRectIndex(), 0u);
	// The maximum of 50 stays, so the base runs from -10 with a height of 60.
	plot.setMinimum(-10);
	EXPECT_EQ(plot.zoomer()->zoomBase(), QRectF(0, -10, 365, 60));

	std::vector<double> x(8760), y(8760);
	for (int h = 0; h < 8760; ++h) {
		x[h] = h / 24.0;
		y[h] = h % 24;
	}
	plot.setData(x, y);
	ASSERT_EQ(plot.curve()->dataSize(), 8760u);
	// The last hour starts at about day 364.96, yet the axis must still end at 365 and not at the
	// last sample.
	EXPECT_DOUBLE_EQ(plot.curve()->sample(8759).x(), 8759 / 24.0);
	EXPECT_EQ(plot.axisScaleDiv(QwtPlot::xBottom).upperBound(), 365);
	// Empty vectors must clear the curve rather than leave the old samples.
	plot.setData({}, {});
	EXPECT_EQ(plot.curve()->dataSize(), 0u);
}
