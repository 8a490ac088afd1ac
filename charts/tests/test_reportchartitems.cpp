// Chart items of report frames: sizes, the model settings of the bar, time-line, line and
// multi-chart items, drawing and the figure block of the document export; a report with a
// bar and a time-line chart laid out, previewed and written as PDF and HTML.

#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <qwt_scale_div.h>

#include <ZEP_Exception.h>

#include <Pavix_HtmlReportWriter.h>
#include <Pavix_Report.h>
#include <Pavix_ReportFrameBase.h>
#include <Pavix_ReportPreview.h>
#include <Pavix_ReportSettingsBase.h>

#include <Lmp_BarSeriesContentModel.h>
#include <Lmp_Chart.h>
#include <Lmp_DateScaleDraw.h>
#include <Lmp_LineSeriesContentModel.h>
#include <Lmp_ReportFrameItemBarDataChart.h>
#include <Lmp_ReportFrameItemChart.h>
#include <Lmp_ReportFrameItemLineDataChart.h>
#include <Lmp_ReportFrameItemTimeLineDataChart.h>
#include <Lmp_ReportFrameItemTimeLineDataMultiChart.h>
#include <Lmp_ReportFrameItemTimeLineDataMultiChartVertical.h>
#include <Lmp_ReportFrameTimeLineDataMultiChartVertical.h>

#include "ChartWidgetTestUtils.h"
#include "ChartsGuiTestUtils.h"
#include "ChartsTestUtils.h"

using namespace charttest;
using CM = LMP::AbstractCartesianChartModel;
using LM = LMP::AbstractLineSeriesModel;

namespace {

// Midnight UTC at the start of 2000 in milliseconds since 1970, the default zero point of a
// date-time axis in these charts.
const double ZERO_2000_MS = 946684800000.0;
const double DAY_MS = 86400000.0;

/*! The item drawn at (0, 0) on a white image of its size. */
QImage drawn(Pavix::ReportFrameItemBase & item) {
	const QRectF r = item.currentRect();
	// At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
	QImage img(std::max(1, int(r.width())), std::max(1, int(r.height())), QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	QPointF pos(0, 0);
	item.drawItem(&p, pos);
	// Painting has to end before img is returned, because the local painter would otherwise still
	// be active on it at that moment.
	p.end();
	EXPECT_EQ(pos, QPointF(0, 0)) << "drawing must leave the position where it was";
	return img;
}

ZEP::UnitVector hours(int n) {
	std::vector<double> v;
	for (int i = 0; i < n; ++i)
		v.push_back(i);
	return uv(v, "h");
}

/*! One year of an hourly air change rate with a daily and a seasonal swing. */
ZEP::UnitVector airChange(int n) {
	// The swings add up to 0.6 + 0.4 + 0.2 = 1.2 at most and 0 at least, so the rate is not
	// negative. A smaller n gives only the start of the year, where the daily swing dominates.
	std::vector<double> v;
	for (int i = 0; i < n; ++i)
		v.push_back(0.6 + 0.4 * std::sin(i / 8760.0 * 2 * M_PI) + 0.2 * std::sin(i / 24.0 * 2 * M_PI));
	return uv(v, "1/h");
}

// value<QPen>() returns a default pen when the model holds none for the series, so a missing pen
// shows up as wrong colour, width or cap and not as a failure here.
QPen seriesPen(const LMP::LineSeriesContentModel * m, int series) {
	return m->seriesData(series, LM::LS_PEN).value<QPen>();
}

} // namespace


// *** Shared item behaviour ***

TEST(ReportChartItems, EmptyItemsDrawAxesAndGiveOneFigureBlockEachTime) {
	// The items need a paint device at construction, but its size of 10 x 10 has no influence on
	// the chart sizes expected below.
	QImage device(10, 10, QImage::Format_ARGB32);
	LMP::Chart ownChart;
	ownChart.setGeometry(0, 0, 300, 200);
	// Items are made through factories, so each one is built freshly inside the loop and is gone
	// before the next case starts.
	struct Case {
		const char * source;
		std::function<Pavix::ReportFrameItemBase *()> make;
		QSize size;
	};
	// A height of 0 means half the width, so 400 gives 200. The item around ownChart takes that
	// chart's 300 x 200 and ignores the width 777. Two stacked charts of 100 with a gap of 5 make
	// 205. Two columns in 300 are int((300 - 5) / 2) = 147 wide each, together 2 * 147 + 5 = 299.
	const Case cases[] = {
		{"ReportFrameItemChart", [&]() { return new LMP::ReportFrameItemChart(&ownChart, &device, 777, 2, 3, true); },
		 QSize(300, 200)},
		{"ReportFrameItemBarDataChart",
		 [&]() { return new LMP::ReportFrameItemBarDataChart(&device, 400, 2, 3, "x", "y", true); }, QSize(400, 200)},
		{"ReportFrameItemTimeLineDataChart",
		 [&]() { return new LMP::ReportFrameItemTimeLineDataChart(&device, 400, true, 2, 3, "x", "y", true, 9, 0); },
		 QSize(400, 200)},
		{"ReportFrameItemLineDataChart",
		 [&]() { return new LMP::ReportFrameItemLineDataChart(&device, 300, 2, 3, "x", "y", true); }, QSize(300, 150)},
		{"ReportFrameItemTimeLineDataMultiChart",
		 [&]() { return new LMP::ReportFrameItemTimeLineDataMultiChart(&device, 300, 2, false, 2, 3, "x", "y", true,
																	   9, 100); }, QSize(300, 205)},
		{"ReportFrameItemTimeLineDataMultiChartVertical",
		 [&]() { return new LMP::ReportFrameItemTimeLineDataMultiChartVertical(&device, 300, 250, 2, true, 2, 3,
																			   "x", "y", true, 9); },
		 QSize(299, 250)},
	};
	for (const Case & c : cases) {
		std::unique_ptr<Pavix::ReportFrameItemBase> item(c.make());
		// the gaps are added to the height the frame sees
		EXPECT_EQ(item->rect(), QRectF(0, 0, c.size.width(), c.size.height() + 5)) << c.source;
		EXPECT_GT(inkPixels(drawn(*item), QRect(QPoint(0, 0), c.size)), 500) << c.source << ": axes and grid";

		// The second call must append another block and leave the first one in place. It also
		// shows that rendering the figure does not change the item.
		std::vector<Pavix::SemanticBlock> blocks;
		item->appendSemanticBlocks(blocks);
		item->appendSemanticBlocks(blocks);
		ASSERT_EQ(blocks.size(), 2u) << c.source;
		const Pavix::SemanticBlock & b = blocks[0];
		EXPECT_EQ(b.kind, Pavix::SemanticBlock::Chart) << c.source;
		EXPECT_EQ(b.sourceType, QString(c.source));
		EXPECT_EQ(b.caption, QString("Chart."));
		// The figure travels as PNG bytes inside the block, so no file path is set at this stage.
		EXPECT_TRUE(b.imagePath.isEmpty());
		// The decoded image has the bare chart size, without the 2 + 3 of gaps that rect()
		// includes.
		const QImage png = QImage::fromData(b.imageData, "PNG");
		EXPECT_EQ(png.size(), c.size) << c.source;
		EXPECT_GT(inkPixels(png, png.rect()), 500) << c.source;
		// Byte-equal data means that both renderings gave the same pixels.
		EXPECT_EQ(blocks[1].imageData, b.imageData) << c.source;
		EXPECT_EQ(blocks[1].caption, b.caption);
	}
	// the item around a caller's chart leaves its size alone
	EXPECT_EQ(ownChart.geometry(), QRect(0, 0, 300, 200));
}


// *** Bar data chart ***

TEST(ReportChartItems, BarDataSetsCategoryAxisAndIsReplacedAndCleared) {
	QImage device(10, 10, QImage::Format_ARGB32);
	LMP::ReportFrameItemBarDataChart item(&device, 501.7, 4, 6, "Limit in C", "Hours in h", true);
	// The width 501.7 is cut to 501 and the height is 501 / 2 = 250 in whole pixels. The gaps 4
	// and 6 appear only in rect().
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 501, 250));
	EXPECT_EQ(item.rect().height(), 6 + 250 + 4);
	// The item owns what m points to and keeps using the same model when data are replaced or
	// cleared, so m stays usable to the end of the test.
	LMP::BarSeriesContentModel * m = item.model();

	item.addBarData({"25", "26", "27"}, uv({120, 40, 0}, "h"), "", Qt::red);
	EXPECT_EQ(item.chart()->seriesCount(), 1);
	EXPECT_EQ(m->xLabels(), QStringList({"25", "26", "27"}));
	EXPECT_EQ(m->yValuesCount(), 1u);
	// The outer index is the bar position and the inner one the series: position 1 is the bar
	// labelled 26 with 40 h.
	EXPECT_EQ(m->yValues(1)[0], 40);
	EXPECT_EQ(m->valuePalette(0).color(QPalette::Window), QColor(Qt::red));
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_UNIT).toUInt(), ZEP::Unit("h").id());
	EXPECT_TRUE(m->axisData(CM::AXIS_Y1, CM::AXIS_AUTOSCALE).toBool());
	EXPECT_FALSE(m->axisData(CM::AXIS_X, CM::AXIS_AUTOSCALE).toBool());
	// Bars sit at 0, 1, 2 and so on, and the axis adds half a slot at both ends. Three bars give
	// -0.5 to 2.5, four give -0.5 to 3.5.
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_MINIMUM).toDouble(), -0.5);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_MAXIMUM).toDouble(), 2.5);
	// one label per bar, at the bars' positions
	const QList<double> ticks = item.chart()->axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick);
	EXPECT_EQ(ticks, QList<double>({0, 1, 2}));
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_GRID_PEN).value<QPen>().style(), Qt::DotLine);
	// An untouched model supplies the defaults that clearLineData() has to restore, so the test
	// need not repeat their values.
	LMP::BarSeriesContentModel fresh;
	EXPECT_GT(redPixels(drawn(item)), 2000) << "two red bars";

	// New bar data replace the old: four labels remain, not 3 + 4 = 7, and the axis maximum
	// follows.
	item.addBarData({"24", "25", "26", "27"}, uv({300, 120, 40, 0}, "h"), "", Qt::red);
	EXPECT_EQ(m->xLabels().size(), 4);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_MAXIMUM).toDouble(), 3.5);

	item.clearLineData();
	for (int role : {CM::AXIS_TITLE_TEXT, CM::AXIS_UNIT, CM::AXIS_MINIMUM, CM::AXIS_MAXIMUM, CM::AXIS_AUTOSCALE,
					 CM::AXIS_TITLE_FONT})
		for (CM::AxisPosition p : {CM::AXIS_X, CM::AXIS_Y1})
			EXPECT_EQ(m->axisData(p, role), fresh.axisData(p, role)) << "axis " << p << " role " << role;
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_GRID_PEN).value<QPen>(),
			  fresh.axisData(CM::AXIS_Y1, CM::AXIS_GRID_PEN).value<QPen>());
	EXPECT_EQ(m->seriesCount(), 0);
	EXPECT_EQ(item.chart()->seriesCount(), 0);
	// Drawing after the clear shows that the chart itself has dropped the bars, not only the
	// model.
	EXPECT_EQ(redPixels(drawn(item)), 0);

	// an orderly error for data that do not pair up; the item keeps what it had
	item.addBarData({"a"}, uv({1}, "h"), "", Qt::blue);
	// Two labels with one value, and then no data at all, are both refused. The check has to come
	// before any change to the model, since the label "a" of the earlier call must still be there.
	EXPECT_THROW(item.addBarData({"a", "b"}, uv({1}, "h"), "", Qt::red), ZEP::Exception);
	EXPECT_THROW(item.addBarData({}, uv({}, "h"), "", Qt::red), ZEP::Exception);
	EXPECT_EQ(m->xLabels(), QStringList({"a"}));
}


// *** Time-line data chart ***

TEST(ReportChartItems, TimeLineSizesAndAxes) {
	QImage device(10, 10, QImage::Format_ARGB32);
	struct Size { double height; QRectF rect; };
	// A height of 0 and one of 9.9 both fall back to half the width, 600 / 2 = 300, while 250 is
	// used as given. Very small heights thus count as not set.
	for (const Size & s : {Size{0, QRectF(0, 0, 600, 300)}, Size{250, QRectF(0, 0, 600, 250)},
						   Size{9.9, QRectF(0, 0, 600, 300)}}) {
		LMP::ReportFrameItemTimeLineDataChart item(&device, 600, false, 0, 0, "x", "y", true, 10, s.height);
		EXPECT_EQ(item.currentRect(), s.rect) << s.height;
	}

	LMP::ReportFrameItemTimeLineDataChart dated(&device, 600, true, 0, 0, "Time", "Air change [1/h]", true, 10, 0);
	const LMP::LineSeriesContentModel * m = dated.model();
	EXPECT_TRUE(m->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME).toBool());
	// The zero point is compared in milliseconds since 1970, which does not depend on the time
	// zone of the machine.
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_ZERO).toDateTime().toMSecsSinceEpoch(), 946684800000LL);
	EXPECT_FALSE(m->axisData(CM::AXIS_X, CM::AXIS_AUTOSCALE).toBool());
	// The range starts one day before the zero point, 946684800000 - 86400000, and ends at the
	// start of 2001. The year 2000 has 366 days, so that is 946684800000 + 366 * 86400000.
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_MINIMUM).toDouble(), 946598400000.0);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_MAXIMUM).toDouble(), 978307200000.0);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_UNIT).toUInt(), ZEP::Unit("ms").id());
	// Only entries 6 and 7 differ from the defaults. Starting from defaultFormats() keeps the test
	// valid when the other entries change.
	QStringList formats = LMP::DateScaleDraw::defaultFormats();
	formats[6] = formats[7] = "MMM";
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS).toStringList(), formats);
	EXPECT_EQ(m->data(CM::CHART_LEGEND_SPACING).toInt(), 5);
	EXPECT_EQ(m->data(CM::CHART_LEGEND_FONT).value<QFont>().pointSize(), 10);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_TITLE_TEXT).toString(), QString("Time"));

	LMP::ReportFrameItemTimeLineDataChart numeric(&device, 600, false, 0, 0, "Time in [d]", "y", true, 10, 0);
	LMP::LineSeriesContentModel fresh;
	// A numeric axis starts out with autoscaling and the default unit; the fixed range above
	// belongs to the date-time axis.
	EXPECT_TRUE(numeric.model()->axisData(CM::AXIS_X, CM::AXIS_AUTOSCALE).toBool());
	EXPECT_FALSE(numeric.model()->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME).toBool());
	EXPECT_EQ(numeric.model()->axisData(CM::AXIS_X, CM::AXIS_UNIT), fresh.axisData(CM::AXIS_X, CM::AXIS_UNIT));

	// a new zero point with equal limits moves only the minimum
	dated.setTimeAxis(false, true, 2023, 1, 1, 0, 0, ZEP::Unit("ms"), QString());
	// Built in UTC like the axis zero point. A local time would shift the expected minimum by the
	// offset of the machine's time zone.
	const QDateTime zero2023(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_ZERO).toDateTime(), zero2023);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_MINIMUM).toDouble(), zero2023.toMSecsSinceEpoch() - DAY_MS);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_MAXIMUM).toDouble(), 978307200000.0);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS).toStringList(), formats);
	// a format replaces all of them; different limits set the range
	numeric.setTimeAxis(false, false, 2000, 1, 1, 7, 2, ZEP::Unit("d"), "dd.MM.");
	EXPECT_EQ(numeric.model()->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_FORMATS).toStringList(),
			  QStringList(QVector<QString>(8, "dd.MM.").toList()));
	EXPECT_EQ(numeric.model()->axisData(CM::AXIS_X, CM::AXIS_MINIMUM).toDouble(), 2);
	EXPECT_EQ(numeric.model()->axisData(CM::AXIS_X, CM::AXIS_MAXIMUM).toDouble(), 7);
	EXPECT_EQ(numeric.model()->axisData(CM::AXIS_X, CM::AXIS_UNIT).toUInt(), ZEP::Unit("d").id());

	// The minor limit comes first, the major one second.
	numeric.setAxisScaleLimits(3, 8);
	EXPECT_EQ(numeric.model()->axisData(CM::AXIS_X, CM::AXIS_MAX_MINOR_SCALE).toInt(), 3);
	EXPECT_EQ(numeric.model()->axisData(CM::AXIS_X, CM::AXIS_MAX_MAJOR_SCALE).toInt(), 8);
	// A null font sets the text alone and leaves the title font at the model's default; a font
	// passed by pointer is taken over.
	numeric.setChartTitle("Hot week", nullptr);
	EXPECT_EQ(numeric.model()->data(CM::CHART_TITLE_TEXT).toString(), QString("Hot week"));
	EXPECT_EQ(numeric.model()->data(CM::CHART_TITLE_FONT), fresh.data(CM::CHART_TITLE_FONT));
	QFont bold("DejaVu Sans", 14);
	numeric.setChartTitle("Cold week", &bold);
	EXPECT_EQ(numeric.model()->data(CM::CHART_TITLE_FONT).value<QFont>(), bold);
}


TEST(ReportChartItems, TimeLineLinesLegendAndValueAxis) {
	QImage device(10, 10, QImage::Format_ARGB32);
	LMP::ReportFrameItemTimeLineDataChart item(&device, 600, true, 0, 0, "Time", "Air change", true, 10, 0);
	LMP::LineSeriesContentModel * m = item.model();

	// before any line the value axis is left alone
	item.setValueAxis(false, 30, 10, ZEP::Unit());
	EXPECT_TRUE(m->axisData(CM::AXIS_Y1, CM::AXIS_AUTOSCALE).toBool());

	item.addLineData(hours(8760), airChange(8760), "", Qt::black, 2);
	// The legend stays hidden for a single line and appears with the second one, added further
	// down.
	EXPECT_FALSE(m->data(CM::CHART_LEGEND_VISIBLE).toBool());
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_UNIT).toUInt(), ZEP::Unit("1/h").id());
	const QPen pen = seriesPen(m, 0);
	EXPECT_EQ(pen.color(), QColor(Qt::black));
	EXPECT_EQ(pen.widthF(), 2.0);
	EXPECT_EQ(pen.style(), Qt::SolidLine);
	EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
	EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
	// hours since the start of the year land in 2000 on the axis
	EXPECT_EQ(m->xValues(0)[24], ZERO_2000_MS + DAY_MS);

	// The same call as before the first line now takes effect and sorts its limits to 10 and 30.
	item.setValueAxis(false, 30, 10, ZEP::Unit());
	EXPECT_FALSE(m->axisData(CM::AXIS_Y1, CM::AXIS_AUTOSCALE).toBool());
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_MINIMUM).toDouble(), 10);
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_MAXIMUM).toDouble(), 30);
	// Limits closer than the tolerance of the comparison count as equal. A difference of 1e-11
	// would leave no usable range, so the axis goes back to autoscaling.
	item.setValueAxis(false, 5, 5 + 1e-11, ZEP::Unit());
	EXPECT_TRUE(m->axisData(CM::AXIS_Y1, CM::AXIS_AUTOSCALE).toBool());
	// a display unit is taken only when its base unit is the axis unit
	item.setValueAxis(false, 2, 0, ZEP::Unit("C"));
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_UNIT).toUInt(), ZEP::Unit("1/h").id());

	item.addLineData(hours(8760), airChange(8760), "Second", Qt::blue, 1);
	EXPECT_TRUE(m->data(CM::CHART_LEGEND_VISIBLE).toBool());
	EXPECT_EQ(seriesPen(m, 1).color(), QColor(Qt::blue));
	EXPECT_EQ(item.chart()->seriesCount(), 2);

	// a line that fits neither y axis is refused and changes nothing
	LMP::ReportFrameItemTimeLineDataChart other(&device, 600, false, 0, 0, "t", "T", true, 10, 0);
	other.addLineData(hours(3), uv({20, 21, 22}, "C"), "", Qt::red, 1);
	// The first line has taken the left axis for temperatures. Giving the right axis a power unit
	// leaves no axis that could take a mass.
	other.model()->setAxisData(ZEP::Unit("W").id(), CM::AXIS_Y2, CM::AXIS_UNIT);
	EXPECT_THROW(other.addLineData(hours(3), uv({1, 2, 3}, "kg"), "", Qt::red, 1), ZEP::Exception);
	EXPECT_EQ(other.model()->seriesCount(), 1);
	// The legend would have been switched on by a second line. That it is still hidden shows that
	// the refusal comes before this step.
	EXPECT_FALSE(other.model()->data(CM::CHART_LEGEND_VISIBLE).toBool());

	// Clearing also undoes the date-time setting of the x axis, not only the lines and the unit of
	// the value axis.
	item.clearLineData();
	EXPECT_EQ(m->seriesCount(), 0);
	LMP::LineSeriesContentModel fresh;
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME), fresh.axisData(CM::AXIS_X, CM::AXIS_DATE_TIME));
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_UNIT), fresh.axisData(CM::AXIS_Y1, CM::AXIS_UNIT));
}


TEST(ReportChartItems, TimeLineDrawsWithBlackText) {
	QImage device(10, 10, QImage::Format_ARGB32);
	LMP::ReportFrameItemTimeLineDataChart item(&device, 500, false, 0, 0, "Time in [d]", "Air change", true, 10, 0);
	item.addLineData(hours(24 * 7), airChange(24 * 7), "", Qt::black, 2);
	QPalette odd = item.chart()->palette();
	// Green is set for all colour groups, so that any text drawn with the chart's own palette
	// would show it.
	odd.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::green));
	item.chart()->setPalette(odd);
	const QImage img = drawn(item);
	// Drawing sets the text colour to black on the chart itself, and the chart keeps it
	// afterwards.
	EXPECT_EQ(item.chart()->palette().color(QPalette::Text), QColor(Qt::black));
	EXPECT_GT(inkPixels(img, img.rect()), 2000);
}


// *** Line data chart ***

TEST(ReportChartItems, LineDataAxesAndMarkerSeries) {
	QImage device(10, 10, QImage::Format_ARGB32);
	LMP::ReportFrameItemLineDataChart item(&device, 400, 0, 0, "Distance", "Temperature", true);
	// This item takes no height; it is half the width, 400 / 2 = 200.
	EXPECT_EQ(item.currentRect(), QRectF(0, 0, 400, 200));
	LMP::LineSeriesContentModel * m = item.model();
	EXPECT_TRUE(m->axisData(CM::AXIS_X, CM::AXIS_AUTOSCALE).toBool());
	EXPECT_TRUE(m->axisData(CM::AXIS_Y1, CM::AXIS_AUTOSCALE).toBool());

	// The first argument picks the axis, true for x and false for the left y axis, and the second
	// is the autoscale flag. The limits 100 and 0 are sorted before they are stored.
	item.setAxis(true, false, ZEP::Unit("m"), 100, 0);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_UNIT).toUInt(), ZEP::Unit("m").id());
	EXPECT_FALSE(m->axisData(CM::AXIS_X, CM::AXIS_AUTOSCALE).toBool());
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_MINIMUM).toDouble(), 0);
	EXPECT_EQ(m->axisData(CM::AXIS_X, CM::AXIS_MAXIMUM).toDouble(), 100);
	// equal limits change only unit and flag
	item.setAxis(false, false, ZEP::Unit("C"), 7, 7);
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_UNIT).toUInt(), ZEP::Unit("C").id());
	EXPECT_FALSE(m->axisData(CM::AXIS_Y1, CM::AXIS_AUTOSCALE).toBool());
	LMP::LineSeriesContentModel fresh;
	EXPECT_EQ(m->axisData(CM::AXIS_Y1, CM::AXIS_MAXIMUM), fresh.axisData(CM::AXIS_Y1, CM::AXIS_MAXIMUM));

	// markers first: no legend, no line, one colour for pen and marker
	item.addMarkerData(uv({0, 50, 100}, "m"), uv({20, 21, 19}, "C"), "Measured", Qt::darkGreen, 7,
					   LMP::ReportFrameItemLineDataChart::Diamond);
	EXPECT_FALSE(m->data(CM::CHART_LEGEND_VISIBLE).toBool());
	// -1 is QwtPlotCurve::NoCurve: the points are not joined and only the symbols are drawn.
	EXPECT_EQ(m->seriesData(0, LM::LS_LINE_STYLE).toInt(), -1);
	EXPECT_EQ(m->seriesData(0, LM::LS_MARKER_STYLE).toInt(), int(QwtSymbol::Diamond));
	EXPECT_EQ(m->seriesData(0, LM::LS_MARKER_SIZE).toUInt(), 7u);
	EXPECT_EQ(m->seriesData(0, LM::LS_MARKER_COLOR).value<QColor>(), QColor(Qt::darkGreen));
	// The pen colour is set as well although no line is drawn, so that pen and marker agree.
	EXPECT_EQ(m->seriesData(0, LM::LS_PEN_COLOR).value<QColor>(), QColor(Qt::darkGreen));

	// The second series switches the legend on, whether the first was a line or markers.
	item.addLineData(uv({0, 100}, "m"), uv({20, 20}, "C"), "Computed", Qt::red, 1);
	EXPECT_TRUE(m->data(CM::CHART_LEGEND_VISIBLE).toBool());
	item.addMarkerData(uv({25, 75}, "m"), uv({20.5, 19.5}, "C"), "Other", Qt::blue, 5,
					   LMP::ReportFrameItemLineDataChart::Ellipse);
	// Series are numbered in the order they were added, markers and lines alike, so the second
	// marker set is series 2.
	EXPECT_EQ(m->seriesData(2, LM::LS_MARKER_COLOR).value<QColor>(), QColor(Qt::blue));
	EXPECT_NE(m->seriesData(1, LM::LS_LINE_STYLE).toInt(), -1) << "a line series keeps its line";
	EXPECT_GT(redPixels(drawn(item)), 100) << "the red line";
	// With temperature on the left axis and power on the right one, the mass values below fit
	// neither and are refused. The count of three series afterwards shows that nothing was added.
	m->setAxisData(ZEP::Unit("W").id(), CM::AXIS_Y2, CM::AXIS_UNIT);
	EXPECT_THROW(item.addMarkerData(uv({1}, "m"), uv({1}, "kg"), "", Qt::red, 5,
									LMP::ReportFrameItemLineDataChart::Rect), ZEP::Exception);
	EXPECT_EQ(m->seriesCount(), 3);
}


// *** Multi-charts ***

TEST(ReportChartItems, MultiChartGeometry) {
	QImage device(10, 10, QImage::Format_ARGB32);
	struct Case {
		bool vertical;
		double width, height;
		unsigned int count;
		QSize chart;
		std::vector<int> offsets;
		QRectF rect;
	};
	// Stacked charts are 600 / 2 = 300 high, 305 apart, and 3 * 300 + 2 * 5 = 910 in total. Three
	// columns in 600 are int((600 - 10) / 3) = 196 wide, so the item covers 598. Two columns in a
	// width of 3 would be negative and become 1 pixel each, which gives 2 + 5 = 7. A count of 0
	// still makes one chart.
	const Case cases[] = {
		{false, 600, 0, 3, QSize(600, 300), {0, 305, 610}, QRectF(0, 0, 600, 910)},
		{false, 600, 100, 0, QSize(600, 100), {0}, QRectF(0, 0, 600, 100)},
		{true, 600, 400, 3, QSize(196, 400), {0, 201, 402}, QRectF(0, 0, 598, 400)},
		{true, 3, 50, 2, QSize(1, 50), {0, 6}, QRectF(0, 0, 7, 50)},
		{true, 300, 0.5, 0, QSize(300, 1), {0}, QRectF(0, 0, 300, 1)},
	};
	for (const Case & c : cases) {
		std::unique_ptr<Pavix::ReportFrameItemBase> item;
		// These pointers lead into the item, which lives until the end of the loop pass.
		std::vector<const LMP::TimeLineChartBundle *> bundles;
		if (c.vertical) {
			// Mind the order of the arguments: here the height follows the width, while the
			// stacked item takes it last.
			auto * v = new LMP::ReportFrameItemTimeLineDataMultiChartVertical(&device, c.width, c.height, c.count,
																			  false, 0, 0, "x", "y", true, 9);
			for (unsigned int i = 0; i < v->chartCount(); ++i)
				bundles.push_back(&v->subChart(i));
			item.reset(v);
		}
		else {
			auto * s = new LMP::ReportFrameItemTimeLineDataMultiChart(&device, c.width, c.count, false, 0, 0, "x", "y",
																	  true, 9, c.height);
			for (unsigned int i = 0; i < s->chartCount(); ++i)
				bundles.push_back(&s->subChart(i));
			item.reset(s);
		}
		// The sizes must agree before the loop uses i as an index into both lists.
		ASSERT_EQ(bundles.size(), c.offsets.size()) << c.width;
		for (size_t i = 0; i < bundles.size(); ++i) {
			// Each chart widget stays at (0, 0). Its place inside the item is held apart in
			// m_offset, downwards for stacked charts and to the right for columns.
			EXPECT_EQ(bundles[i]->m_chart->geometry(), QRect(QPoint(0, 0), c.chart)) << c.width << " " << i;
			EXPECT_EQ(bundles[i]->m_offset, c.offsets[i]) << c.width << " " << i;
			// Each bundle must connect its chart to its own model; a shared one would show the
			// same lines in several charts.
			EXPECT_EQ(bundles[i]->m_chart->model(), bundles[i]->m_model.get());
		}
		item->setCurrentRect();
		EXPECT_EQ(item->currentRect(), c.rect) << c.width;
	}
}


TEST(ReportChartItems, MultiChartSubChartsAreIndependent) {
	QImage device(10, 10, QImage::Format_ARGB32);
	// Three charts of 150 with gaps of 5 start at 0, 155 and 310. The bands checked in the drawing
	// below follow from this.
	LMP::ReportFrameItemTimeLineDataMultiChart stacked(&device, 400, 3, false, 0, 0, "Time in [d]", "T", true, 9, 150);
	// Chart 0 gets one line, chart 2 gets two and chart 1 stays empty, so data that end up in the
	// wrong chart change a count.
	stacked.addLineData(0, hours(48), airChange(48), "", Qt::red, 2);
	stacked.addLineData(2, hours(48), airChange(48), "", Qt::black, 1);
	stacked.addLineData(2, hours(48), airChange(48), "b", Qt::blue, 1);
	stacked.setValueAxis(0, false, 2, 0, ZEP::Unit());
	stacked.setChartTitle(1, "Middle", nullptr);
	EXPECT_EQ(stacked.subChart(0).m_model->seriesCount(), 1);
	EXPECT_EQ(stacked.subChart(1).m_model->seriesCount(), 0);
	EXPECT_EQ(stacked.subChart(1).m_model->data(CM::CHART_TITLE_TEXT).toString(), QString("Middle"));
	EXPECT_TRUE(stacked.subChart(2).m_model->data(CM::CHART_LEGEND_VISIBLE).toBool());
	EXPECT_FALSE(stacked.subChart(0).m_model->axisData(CM::AXIS_Y1, CM::AXIS_AUTOSCALE).toBool());
	EXPECT_TRUE(stacked.subChart(2).m_model->axisData(CM::AXIS_Y1, CM::AXIS_AUTOSCALE).toBool());
	// the stacked chart leaves the legend spacing at the model's default
	EXPECT_EQ(stacked.subChart(0).m_model->data(CM::CHART_LEGEND_SPACING),
			  LMP::LineSeriesContentModel().data(CM::CHART_LEGEND_SPACING));
	// Valid indexes are 0 to 2. The first one past the end must throw as well as one far beyond.
	EXPECT_THROW(stacked.addLineData(3, hours(2), airChange(2), "", Qt::red, 1), ZEP::Exception);
	EXPECT_THROW(stacked.setTimeAxis(7, true, false, 2000, 1, 1, 0, 0, ZEP::Unit("d")), ZEP::Exception);

	// sub-chart time axes: the unit only for a numeric axis, the date-time range always from the day before
	stacked.setTimeAxis(1, false, true, 2021, 6, 1, 5, 3, ZEP::Unit("d"));
	const LMP::LineSeriesContentModel & m1 = *stacked.subChart(1).m_model;
	const QDateTime zero(QDate(2021, 6, 1), QTime(0, 0), Qt::UTC);
	EXPECT_EQ(m1.axisData(CM::AXIS_X, CM::AXIS_DATE_TIME_ZERO).toDateTime(), zero);
	EXPECT_EQ(m1.axisData(CM::AXIS_X, CM::AXIS_MINIMUM).toDouble(), zero.toMSecsSinceEpoch() - DAY_MS);
	EXPECT_NE(m1.axisData(CM::AXIS_X, CM::AXIS_UNIT).toUInt(), ZEP::Unit("d").id());
	// On the numeric axis the same arguments do count: the unit is set and 1.5 and 0.5 are sorted
	// to a range from 0.5 to 1.5.
	stacked.setTimeAxis(0, false, false, 2021, 6, 1, 1.5, 0.5, ZEP::Unit("d"));
	const LMP::LineSeriesContentModel & m0 = *stacked.subChart(0).m_model;
	EXPECT_EQ(m0.axisData(CM::AXIS_X, CM::AXIS_UNIT).toUInt(), ZEP::Unit("d").id());
	EXPECT_EQ(m0.axisData(CM::AXIS_X, CM::AXIS_MINIMUM).toDouble(), 0.5);
	EXPECT_EQ(m0.axisData(CM::AXIS_X, CM::AXIS_MAXIMUM).toDouble(), 1.5);

	// every sub-chart is drawn, each in its own band
	const QImage img = drawn(stacked);
	EXPECT_GT(redPixels(img.copy(0, 0, 400, 150)), 50);
	// Red belongs to chart 0 alone, so a red pixel here would mean that a chart was drawn at the
	// wrong offset or beyond its band.
	EXPECT_EQ(redPixels(img.copy(0, 155, 400, 150)), 0);
	EXPECT_GT(inkPixels(img, QRect(0, 155, 400, 150)), 500) << "the empty chart's axes";
	EXPECT_GT(inkPixels(img, QRect(0, 310, 400, 150)), 1000);

	// One call clears all three charts, including the title of chart 1, which had no lines, and
	// the numeric unit of chart 0.
	stacked.clearLineData();
	const LMP::LineSeriesContentModel fresh;
	for (unsigned int i = 0; i < 3; ++i) {
		EXPECT_EQ(stacked.subChart(i).m_model->seriesCount(), 0);
		EXPECT_EQ(stacked.subChart(i).m_model->data(CM::CHART_TITLE_TEXT), fresh.data(CM::CHART_TITLE_TEXT));
		EXPECT_EQ(stacked.subChart(i).m_model->axisData(CM::AXIS_X, CM::AXIS_UNIT),
				  fresh.axisData(CM::AXIS_X, CM::AXIS_UNIT));
	}
}


TEST(ReportChartItems, VerticalMultiChartIsTurnedAndCaptionTranslated) {
	QImage device(10, 10, QImage::Format_ARGB32);
	LMP::ReportFrameItemTimeLineDataMultiChartVertical item(&device, 400, 500, 2, false, 0, 0, "Time", "ACH", true,
															9);
	// Only the second column gets a line. The columns are int((400 - 5) / 2) = 197 wide, and the
	// second starts at 197 + 5 = 202.
	item.addLineData(1, hours(200), airChange(200), "", Qt::red, 3);
	const QImage img = drawn(item);
	// the red line lies in the second column only: 197 wide, from x = 202
	EXPECT_EQ(redPixels(img.copy(0, 0, 197, 500)), 0);
	EXPECT_GT(redPixels(img.copy(202, 0, 197, 500)), 100);
	// turned: the time axis runs down the page, so the curve is taller than wide
	const QRect red = redArea(img);
	// The area enclosing the red pixels covers the course of the curve. Without the turn, time
	// would run across the column and the area would not be this much taller than wide.
	EXPECT_GT(red.height(), 2 * red.width());

	std::vector<Pavix::SemanticBlock> blocks;
	item.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1u);
	// The expected text goes through the same translation context, the class name, so the check
	// holds with and without a loaded translation.
	EXPECT_EQ(blocks[0].caption, QCoreApplication::translate("ReportFrameItemTimeLineDataMultiChartVertical",
															  "Chart."));
	// The exported figure is rendered apart from drawItem(), so column placement is checked here
	// again.
	const QImage png = QImage::fromData(blocks[0].imageData, "PNG");
	EXPECT_GT(redPixels(png), 100);
	EXPECT_GT(inkPixels(png, QRect(0, 0, 197, 500)), 500) << "the first, empty chart is in the figure too";
}


namespace {

/*! A frame that makes one bar chart item per update. */
class BarsAboveText : public LMP::ReportFrameTimeLineDataMultiChartVertical {
public:
	BarsAboveText(Pavix::Report * report, QTextDocument * doc) : ReportFrameTimeLineDataMultiChartVertical(report, doc) {
		// The frame needs some text, because the test has to tell the height of the text from that
		// of the chart.
		m_textFrame.setText("<p>Over-temperature hours per limit.</p>");
	}
	// Nothing to do, since the text is set in the constructor and the chart is made in
	// createItems().
	void setData() override {}
	void createItems(QPaintDevice * device, double width) override {
		++m_created;
		// With both gaps 0 the item adds exactly half the width to the frame, 150 for the width of
		// 300 used below.
		addItem(new LMP::ReportFrameItemBarDataChart(device, width, 0, 0, "x", "y", false));
	}
	size_t items() const { return itemCount(); }
	double textHeight() const { return m_textHeight; }
	int m_created = 0;
};

} // namespace


TEST(ReportChartItems, FrameWithChartsAboveTextDoesNotGrowOnRelayout) {
	QTextDocument doc;
	QImage device(400, 600, QImage::Format_ARGB32);
	BarsAboveText frame(nullptr, &doc);
	frame.update(&device, 300);
	const double height = frame.m_frameRect.height();
	EXPECT_GT(frame.textHeight(), 0);
	// 300 / 2 = 150 for the chart plus the text below it. The height is kept for comparison with
	// the later layouts.
	EXPECT_DOUBLE_EQ(height, 150 + frame.textHeight());
	// each layout makes its items anew instead of stacking another set
	frame.update(&device, 300);
	frame.update(&device, 300);
	// Three layouts call createItems() three times, yet two items remain in the frame. If old
	// items were kept, count and height would grow with each layout.
	EXPECT_EQ(frame.m_created, 3);
	EXPECT_EQ(frame.items(), 2u);
	EXPECT_DOUBLE_EQ(frame.m_frameRect.height(), height);
}


// *** A report with charts ***

namespace {

/*! A frame whose one chart item is made for the device and width of each layout. */
class ChartFrame : public Pavix::ReportFrameBase {
public:
	using Factory = std::function<Pavix::ReportFrameItemBase *(QPaintDevice *, double)>;
	ChartFrame(Pavix::Report * report, Factory f) : ReportFrameBase(report, report->textDocument()), m_factory(f) {}
	void update(QPaintDevice * device, double width) override {
		// The order matters: old items go first, so they do not pile up over repeated layouts, and
		// the new one must be in the list before the base class lays the frame out.
		m_items.clear();
		addItem(m_factory(device, width));
		ReportFrameBase::update(device, width);
	}
	// Called again at every layout, so whatever the function captures has to live as long as the
	// frame.
	Factory m_factory;
};

/*! Over-temperature bars and a year of air change rates, each in its own frame. */
class ChartReport : public Pavix::Report {
public:
	explicit ChartReport(Pavix::ReportSettingsBase * settings) : Report(settings, 10) {}
	void setReportData(Pavix::ReportData *) override {
		// The old frames must go before new ones are registered, or each call would add another
		// pair to the report. The data argument is not used, since the frames make their own
		// numbers.
		cleanFrameList();
		createFrames();
	}
	void createFrames() override {
		// The frame is registered under id 2 and the next one under id 3. Both ids must be listed
		// in the settings' m_frameIds, as the fixture does.
		registerFrame(new ChartFrame(this, [](QPaintDevice * device, double width) {
			auto * item = new LMP::ReportFrameItemBarDataChart(device, width, 20, 0, "Limit in C",
															   "Overtemperature hours in h", true);
			item->addBarData({"25", "26", "27", "28"}, uv({420, 260, 95, 12}, "h"), "", Qt::red);
			return item;
		}), 2);
		// Captures this because the chart height depends on the page size, which is read at layout
		// time and not when the frame is registered.
		registerFrame(new ChartFrame(this, [this](QPaintDevice * device, double width) {
			// most of a page, so it cannot follow the bars on the first one
			auto * item = new LMP::ReportFrameItemTimeLineDataChart(device, width, true, 20, 0, "Time",
																	"Air change [1/h]", true, 10,
																	0.7 * pageSize().height());
			item->addLineData(hours(8760), airChange(8760), "", Qt::black, 2);
			return item;
		}), 3);
	}
};

struct ReportFixture {
	ReportFixture() : report(&settings) {
		// Set before createFrames(), so that the ids of both frames are known when they are
		// registered.
		settings.m_frameIds = {0, 1, 2, 3};
		// A named font keeps the layout independent of the default font of the machine.
		settings.m_reportFont = QFont("DejaVu Sans", 10);
		report.createFrames();
	}
	// Must stay before report: members are initialised in this order and the report receives a
	// pointer to the settings. They are destroyed in reverse, so the settings also outlive the
	// report.
	Pavix::ReportSettingsBase	settings;
	Pavix::ReportData			data;
	ChartReport					report;
};

/*! Runs a command; false when it failed. output gets its standard output. */
bool run(const QString & program, const QStringList & args, QString * output = nullptr) {
	QProcess p;
	p.start(program, args);
	// Waits up to 60 seconds. A program that cannot be started, runs too long, crashes or returns
	// a nonzero code gives false, and output is then left unchanged.
	if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
		return false;
	if (output != nullptr)
		*output = QString::fromLocal8Bit(p.readAllStandardOutput());
	return true;
}

} // namespace


TEST(ReportWithCharts, PaginatesAndPrintsToPdfWithVisibleCharts) {
	// Both programs are needed, pdfinfo for the page count and pdftoppm for the page images, so
	// the test is skipped if either is absent.
	if (QStandardPaths::findExecutable("pdftoppm").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
		GTEST_SKIP() << "poppler-utils are not installed";
	ReportFixture f;
	// The directory and everything in it are removed at the end of the test, which is why the
	// results are copied elsewhere below.
	QTemporaryDir dir;

	// through the preview: it lays the report out and writes the PDF
	Pavix::ReportPreview preview(&f.report, &f.data, nullptr);
	preview.set("Room 1", "", "Morvane", "Report");
	preview.resize(900, 700);
	preview.show();
	// Lets the pending show and resize events run, so that the preview has laid the report out
	// before pages and frames are checked.
	QApplication::processEvents();
	EXPECT_EQ(f.report.pageCount(), 2);
	// The size must be certain before the entries are read by index.
	ASSERT_EQ(f.report.frameInfos().size(), 2u);
	EXPECT_EQ(f.report.frameInfos()[0].page, 1);
	EXPECT_EQ(f.report.frameInfos()[1].page, 2);
	// the frames are as high as their charts plus the gap below
	const int pageWidth = f.report.pageSize().width();
	// The bar chart is half the page width high, in whole pixels, and has a gap of 20 below.
	EXPECT_EQ(f.report.frameInfos()[0].rect.height(), pageWidth / 2 + 20);

	const QString pdf = dir.filePath("report.pdf");
	// Has to be set up before the click, because the click opens a modal dialog and does not
	// return until that is closed.
	onNextModal([&](QWidget * w) {
		QFileDialog * d = qobject_cast<QFileDialog *>(w);
		ASSERT_NE(d, nullptr);
		// The line edit with this object name belongs to Qt's own file dialog; a native dialog
		// would not offer it.
		d->findChild<QLineEdit *>("fileNameEdit")->setText(pdf);
		// accept() is protected in QFileDialog but public in QDialog, hence the cast to the base
		// class.
		static_cast<QDialog *>(d)->accept();
	});
	preview.findChild<QPushButton *>("pushButtonWritePdf")->click();
	ASSERT_TRUE(QFile::exists(pdf));
	QString info;
	ASSERT_TRUE(run("pdfinfo", {pdf}, &info));
	EXPECT_TRUE(info.contains(QRegExp("Pages:\\s+2\\n"))) << info.toStdString();

	const QString prefix = dir.filePath("page");
	// Renders at 60 dpi into files named after the prefix, with -1 and -2 added for a document of
	// two pages.
	ASSERT_TRUE(run("pdftoppm", {"-r", "60", "-png", pdf, prefix}));
	QImage page1(prefix + "-1.png");
	QImage page2(prefix + "-2.png");
	ASSERT_FALSE(page1.isNull());
	ASSERT_FALSE(page2.isNull());
	// 60 dpi: the body starts below the 20 mm margin and the header, about 55 pixels down
	const int w = page1.width();
	EXPECT_GT(redPixels(page1), 2000) << "the bars";
	EXPECT_GT(inkPixels(page1, QRect(0, 60, w, w / 2)), 3000) << "axes, labels and bars";
	// No red on page 2: the bars lie completely on the first page and the line chart is black.
	EXPECT_EQ(redPixels(page2), 0);
	EXPECT_GT(inkPixels(page2, QRect(0, 60, w, page2.height() / 2)), 5000) << "the year of air change rates";
	saveScreenshot(&preview, "report_with_charts_preview");
	// QFile::copy() does not overwrite an existing file, so the result of an earlier run is
	// removed first. The same goes for the page images below.
	QFile::remove(QString(MV_BINARY_DIR) + "/screenshots/report_with_charts.pdf");
	QFile::copy(pdf, QString(MV_BINARY_DIR) + "/screenshots/report_with_charts.pdf");
	for (const char * n : {"1", "2"}) {
		const QString shot = QString(MV_BINARY_DIR) + "/screenshots/report_with_charts_page" + n + ".png";
		QFile::remove(shot);
		QFile::copy(prefix + "-" + n + ".png", shot);
	}
}


TEST(ReportWithCharts, HtmlExportHasTwoFigures) {
	ReportFixture f;
	QTemporaryDir dir;
	QPrinter printer(QPrinter::ScreenResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	// Lays the report out for this printer without a preview. The frames exist already, because
	// the fixture's constructor created them.
	const Pavix::SemanticDocument doc = f.report.semanticDocument(&printer, f.settings.m_reportFont);
	ASSERT_EQ(doc.frames.size(), 2u);
	// Read only after semanticDocument(), since the page size comes from that layout. The gap of
	// 20 below each chart is not part of the image, and 0.7 of the page height is cut to whole
	// pixels.
	const QSize sizes[] = {QSize(f.report.pageSize().width(), f.report.pageSize().width() / 2),
						   QSize(f.report.pageSize().width(), int(0.7 * f.report.pageSize().height()))};
	for (size_t i = 0; i < 2; ++i) {
		ASSERT_EQ(doc.frames[i].blocks.size(), 1u);
		EXPECT_EQ(doc.frames[i].blocks[0].kind, Pavix::SemanticBlock::Chart);
		EXPECT_EQ(QImage::fromData(doc.frames[i].blocks[0].imageData, "PNG").size(), sizes[i]) << i;
	}

	Pavix::HtmlReportWriter writer;
	QString error;
	const QString html = dir.filePath("report.html");
	// The writer reports failure by its return value and puts the reason into error, which is
	// shown if the check fails.
	ASSERT_TRUE(writer.write(doc, html, &error)) << error.toStdString();
	QFile file(html);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QString text = QString::fromUtf8(file.readAll());
	EXPECT_EQ(text.count("<figure"), 2);
	EXPECT_EQ(text.count("<img"), 2);
	EXPECT_EQ(text.count("Chart."), 4) << "caption and alternative text of each figure";
	// The writer stores the pictures beside the document, in a folder named after report.html
	// without its suffix.
	const QStringList images = QDir(dir.filePath("report_images")).entryList({"*.png"}, QDir::Files);
	ASSERT_EQ(images.size(), 2);
	QImage bars(dir.filePath("report_images/" + images[0]));
	QImage line(dir.filePath("report_images/" + images[1]));
	// The file names are not assumed to follow the order of the frames. Only the bar chart
	// contains red, so a first image without red must be the line chart, and the two are swapped.
	if (redPixels(bars) == 0)
		std::swap(bars, line);
	EXPECT_GT(redPixels(bars), 1000);
	EXPECT_GT(inkPixels(line, line.rect()), 3000);
}
