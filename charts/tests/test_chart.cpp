// The chart widget and its model: binding, update suppression, rebuild, model reset and
// destruction, series from the model and their looks, markers, construction lines and
// the time frame.

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPointer>

#include <qwt_plot_marker.h>
#include <qwt_point_data.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

#include <Lmp_BarLabelScaleDraw.h>
#include <Lmp_BarSeries.h>
#include <Lmp_BarSeriesContentModel.h>
#include <Lmp_Chart.h>
#include <Lmp_CurveTracker.h>
#include <Lmp_LineSeries.h>
#include <Lmp_LineSeriesContentModel.h>
#include <Lmp_PlotCurve.h>
#include <Lmp_PlotMarker.h>
#include <Lmp_PlotZoomer.h>

#include "ChartWidgetTestUtils.h"
#include "ChartsTestUtils.h"

using namespace charttest;
using L = LMP::AbstractLineSeriesModel;
using CM = LMP::AbstractCartesianChartModel;
using A = LMP::AbstractChartModel;

namespace {

// The cast gives null for a series of another kind, such as bars. The tests use the result without
// a check, so pass only the index of a line series.
LMP::LineSeries * line(const LMP::Chart & c, unsigned int i) {
	return qobject_cast<LMP::LineSeries *>(c.seriesAt(i));
}

// Titles in wrapper order, so that one list comparison checks the number of series and their order
// together.
QStringList titles(const LMP::Chart & c) {
	QStringList t;
	for (int i = 0; i < c.seriesCount(); ++i)
		t << c.seriesAt(static_cast<unsigned int>(i))->title();
	return t;
}

// Copies every y value from the curve itself, not from the model, so a comparison shows what the
// plot would draw after a change.
std::vector<double> firstSamples(const LMP::Chart & c, unsigned int i) {
	std::vector<double> y;
	const LMP::PlotCurve * curve = line(c, i)->curve();
	for (size_t k = 0; k < curve->dataSize(); ++k)
		y.push_back(curve->y(static_cast<int>(k)));
	return y;
}

// The y values run on from 1 to 9 across the three series, so a sample tells which series it came
// from: {7, 8, 9} can only be "c".
void fillThree(TestLineModel & m) {
	m.append({0, 1, 2}, {1, 2, 3}, "a");
	m.append({0, 1, 2}, {4, 5, 6}, "b");
	m.append({0, 1, 2}, {7, 8, 9}, "c");
}

} // namespace


// Counts the receivers of each signal on the model. A leftover connection would let an old model
// drive the chart, and a doubled one would run each slot twice.
TEST(Chart, SetModelKeepsOneConnectionPerSignal) {
	const char * const signalsConnected[] = {
		SIGNAL(chartChanged(int)), SIGNAL(axisChanged(int,int)), SIGNAL(seriesViewChanged(int,int,int)),
		SIGNAL(seriesChanged(int,int)), SIGNAL(seriesAboutToBeRemoved(int,int)), SIGNAL(seriesInserted(int,int)),
		SIGNAL(markerDataChanged(int,int,int)), SIGNAL(markerInserted(int,int)),
		SIGNAL(markerAboutToBeRemoved(int,int)), SIGNAL(markerChanged(int,int)), SIGNAL(modelAboutToBeReset()),
		SIGNAL(modelReset()), SIGNAL(modelAboutToBeChanged()), SIGNAL(modelChanged()), SIGNAL(destroyed(QObject*)) };
	TestLineModel m;
	fillThree(m);
	LMP::Chart chart;
	chart.setModel(&m);
	// Binding the same model again must leave the counts at 1. Connecting a second time without
	// dropping the first set would give 2.
	chart.setModel(&m);
	for (const char * s : signalsConnected)
		EXPECT_EQ(m.connections(s), 1) << s;
	// The chart does not subscribe to this signal. The lock it stands for is tested further down
	// by calling the chart's slot directly.
	EXPECT_EQ(m.connections(SIGNAL(seriesAboutToBeChanged(int,int))), 0);
	EXPECT_EQ(chart.seriesCount(), 3);

	// another model takes over every connection
	TestLineModel other;
	chart.setModel(&other);
	for (const char * s : signalsConnected) {
		EXPECT_EQ(m.connections(s), 0) << s;
		EXPECT_EQ(other.connections(s), 1) << s;
	}
	EXPECT_EQ(chart.seriesCount(), 0);

	// detaching deletes the wrappers and markers and repaints once
	chart.setModel(&m);
	// With a marker present, the later check for zero markers proves that detaching removed
	// something.
	m.insertMarker(0, LMP::Marker());
	// A QPointer turns null when its object is deleted, which tells a deleted wrapper from one
	// merely dropped from the chart's list.
	QPointer<LMP::ChartSeries> first = chart.seriesAt(0);
	const int before = chart.replotCount();
	chart.setModel(nullptr);
	EXPECT_EQ(chart.replotCount(), before + 1);
	EXPECT_TRUE(first.isNull());
	EXPECT_EQ(chart.seriesCount(), 0);
	EXPECT_EQ(chart.markerCount(), 0);
	EXPECT_EQ(chart.model(), nullptr);
	for (const char * s : signalsConnected)
		EXPECT_EQ(m.connections(s), 0) << s;
}


// The chart is bound while the model is still empty, so these wrappers come from the insertion
// signals and not from the rebuild in setModel.
TEST(Chart, LineSeriesFollowInsertionRemovalAndChange) {
	TestLineModel m;
	LMP::Chart chart;
	chart.setModel(&m);
	EXPECT_EQ(chart.seriesCount(), 0);
	fillThree(m);
	EXPECT_EQ(titles(chart), QStringList({"a", "b", "c"}));
	m.insert(1, {0, 1}, {10, 11}, "new");
	EXPECT_EQ(titles(chart), QStringList({"a", "new", "b", "c"}));
	EXPECT_EQ(firstSamples(chart, 1), std::vector<double>({10, 11}));
	// wrappers draw the model's arrays in place
	EXPECT_EQ(chart.seriesAt(2)->type(), 1);
	// QwtCPointerData keeps the bare pointers and copies no samples. Equal addresses therefore
	// prove sharing, and also mean that the model's arrays must stay in place while the curve uses
	// them.
	const QwtCPointerData * raw = dynamic_cast<const QwtCPointerData *>(line(chart, 2)->curve()->data());
	ASSERT_NE(raw, nullptr);
	EXPECT_EQ(raw->xData(), m.m_x[2].data());
	EXPECT_EQ(raw->yData(), m.m_y[2].data());

	// removal from the top down, one repaint
	std::vector<QString> deleted;
	for (int i = 0; i < 3; ++i) {
		LMP::ChartSeries * s = chart.seriesAt(static_cast<unsigned int>(i));
		const QString t = s->title();
		// destroyed() is emitted from the QObject base destructor, when the derived wrapper is
		// already gone. The title is therefore captured by value beforehand instead of being read
		// in the handler.
		QObject::connect(s, &QObject::destroyed, [&deleted, t]() { deleted.push_back(t); });
	}
	int before = chart.replotCount();
	// Both ends of the range count: rows 0 to 2 are "a", "new" and "b", and "c" is left. Going
	// from the top down keeps the lower indexes valid during the loop.
	m.remove(0, 2);
	EXPECT_EQ(deleted, std::vector<QString>({"b", "new", "a"}));
	EXPECT_EQ(chart.replotCount(), before + 1);
	EXPECT_EQ(titles(chart), QStringList({"c"}));

	// new arrays after a change; the wrapper keeps its look
	line(chart, 0)->setColor(Qt::green);
	// The length grows from 3 to 4, so the curve has to take the new count as well as the new
	// pointers.
	m.replace(0, {0, 1, 2, 3}, {3, 2, 1, 0});
	EXPECT_EQ(firstSamples(chart, 0), std::vector<double>({3, 2, 1, 0}));
	EXPECT_EQ(line(chart, 0)->color(), QColor(Qt::green));

	// a change range beyond the wrappers only repaints
	before = chart.replotCount();
	// Called directly because the model would not announce a row it lacks. One wrapper exists, so
	// index 5 is out of range and the samples must stay as they are.
	chart.onSeriesChanged(0, 5);
	EXPECT_EQ(chart.replotCount(), before + 1);
	EXPECT_EQ(firstSamples(chart, 0), std::vector<double>({3, 2, 1, 0}));

	// a locked wrapper takes no arrays until it is unlocked
	chart.onSeriesAboutToBeChanged(0, 0);
	// A locked curve reports no samples, so a paint between the two signals cannot read arrays
	// that are about to be exchanged.
	EXPECT_EQ(line(chart, 0)->curve()->dataSize(), 0u);
	EXPECT_FALSE(line(chart, 0)->setData(2, m.m_x[0].data(), m.m_y[0].data()));
	// The change signal that follows the replacement ends the lock and hands over the new arrays,
	// so {7, 8} appears without any explicit unlock.
	m.replace(0, {5, 6}, {7, 8});
	EXPECT_EQ(firstSamples(chart, 0), std::vector<double>({7, 8}));
}


// Here the units decide the axis: the first data set puts "C" on the left, and the second, in "W",
// goes to the right axis and switches it on. Zoomer and tracker must learn the same units.
TEST(Chart, ContentModelValuesReplaceTheCurveData) {
	LMP::LineSeriesContentModel m;
	LMP::Chart chart;
	chart.setModel(&m);
	m.addDataSet(uv({0, 1, 2}, "h"), uv({20, 21, 22}, "C"), "Air");
	m.addDataSet(uv({0, 1, 2}, "h"), uv({1000, 2000, 3000}, "W"), "Load");
	ASSERT_EQ(chart.seriesCount(), 2);
	EXPECT_TRUE(chart.seriesAt(0)->isLeftAxisAttached());
	EXPECT_FALSE(chart.seriesAt(1)->isLeftAxisAttached());
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));
	EXPECT_EQ(chart.zoomer()->m_yLeftUnit, "C");
	EXPECT_EQ(chart.zoomer()->m_yRightUnit, "W");
	EXPECT_EQ(chart.curveTracker()->m_yRightUnit, "W");
	EXPECT_EQ(chart.zoomer()->m_xUnit, "h");

	m.setValues(0, uv({0, 1}, "h"), uv({30, 31}, "C"));
	EXPECT_EQ(firstSamples(chart, 0), std::vector<double>({30, 31}));
	// Empty input does not leave an empty curve: the series then holds a single sample with the
	// value 0, hence a size of 1.
	m.setValues(0, uv({}, "h"), uv({}, "C"));
	EXPECT_EQ(firstSamples(chart, 0), std::vector<double>({0}));
	EXPECT_EQ(line(chart, 0)->size(), 1);
}


TEST(Chart, ModelResetLocksAndRebuildsTheWrappers) {
	TestLineModel m;
	fillThree(m);
	LMP::Chart chart;
	chart.setModel(&m);
	QPointer<LMP::ChartSeries> old = chart.seriesAt(0);
	// Starts as false so that the test also fails if the signal never arrives.
	bool lockedDuringReset = false;
	// connected after the chart, so this runs after the chart's own slot
	QObject::connect(&m, &A::modelAboutToBeReset, [&]() {
		// Set to true first and then combined with each wrapper's state, so a single unlocked
		// curve is enough to turn it false again.
		lockedDuringReset = true;
		for (unsigned int i = 0; i < 3; ++i)
			lockedDuringReset = lockedDuringReset && line(chart, i)->curve()->isLocked();
	});
	// The reset must replace the wrappers, not reuse them: the old pointer becomes null, and the
	// new curves start unlocked with the model's data.
	m.reset();
	EXPECT_TRUE(lockedDuringReset);
	EXPECT_TRUE(old.isNull());
	ASSERT_EQ(chart.seriesCount(), 3);
	EXPECT_FALSE(line(chart, 0)->curve()->isLocked());
	EXPECT_EQ(firstSamples(chart, 2), std::vector<double>({7, 8, 9}));
}


TEST(Chart, DestroyedModelLeavesNothingThatPointsIntoIt) {
	LMP::Chart chart;
	chart.resize(400, 300);
	{
		// The chart holds a plain pointer to the model. The inner scope ends the model's life
		// first, while the curve still refers to its arrays and the chart is still bound.
		auto m = std::make_unique<LMP::LineSeriesContentModel>();
		chart.setModel(m.get());
		std::vector<double> x(8760), y(8760);
		for (size_t i = 0; i < x.size(); ++i) {
			x[i] = static_cast<double>(i);
			y[i] = 20 + 5 * std::sin(i / 100.0);
		}
		m->addDataSet(uv(x, "h"), uv(y, "C"), "Air");
		m->insertMarker(0, LMP::Marker());
		ASSERT_EQ(chart.seriesCount(), 1);
	}
	// Nobody called setModel(nullptr) here; the chart has to clear its pointer, wrappers and
	// markers in response to the model's destroyed signal.
	EXPECT_EQ(chart.model(), nullptr);
	EXPECT_EQ(chart.seriesCount(), 0);
	EXPECT_EQ(chart.markerCount(), 0);

	// painting, rendering and the slots stay safe without the model
	chart.replot();
	QImage img(400, 300, QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	chart.render(&p, QPointF(0, 0), true, QwtPlotRenderer::FrameWithScales, QwtPlotRenderer::DiscardNone);
	p.end();
	chart.grab();
	chart.resetView();
	// The slots are called by hand with plausible indexes. Without a model they have nothing to
	// read and must return without creating a wrapper.
	chart.onChartChanged(A::CHART_LEGEND_VISIBLE);
	chart.onAxisChanged(0, CM::AXIS_UNIT);
	chart.onSeriesInserted(0, 0);
	chart.onMarkerInserted(0, 0);
	EXPECT_EQ(chart.seriesCount(), 0);

	// a new model works as before
	LMP::LineSeriesContentModel next;
	chart.setModel(&next);
	next.addDataSet(uv({0, 1}, "h"), uv({1, 2}, "C"), "x");
	EXPECT_EQ(chart.seriesCount(), 1);
}


// Suppression is a counter, not a flag, and open model batches hold it as well.
TEST(Chart, UpdateSuppressionNestsAndBatchesModelChanges) {
	TestLineModel m;
	fillThree(m);
	LMP::Chart chart;
	chart.setModel(&m);

	int n = chart.replotCount();
	// Two prohibits need two releases. After the first allowUpdate one is still open, so both
	// replot calls are swallowed. The last release repaints once, giving n + 1 and not n + 3.
	chart.prohibitUpdate();
	chart.prohibitUpdate();
	chart.replot();
	chart.allowUpdate();
	chart.replot();
	EXPECT_EQ(chart.replotCount(), n);
	chart.allowUpdateAndReplot();
	EXPECT_EQ(chart.replotCount(), n + 1);

	// a batch of model changes repaints once, after modelChanged
	n = chart.replotCount();
	// Changes inside the batch reach the plot items as usual, as title and colour show afterwards;
	// only the repaint waits for the end of the batch.
	m.beginChangeModel();
	m.setData("Title 2", A::CHART_TITLE_TEXT);
	m.setAxisData(false, CM::AXIS_X, CM::AXIS_GRID_VISIBLE);
	m.setSeriesData(QColor(Qt::red), 1, L::LS_PEN_COLOR);
	EXPECT_EQ(chart.replotCount(), n);
	m.endChangeModel();
	EXPECT_EQ(chart.replotCount(), n + 1);
	EXPECT_EQ(chart.title().text(), "Title 2");
	EXPECT_EQ(line(chart, 1)->color(), QColor(Qt::red));

	// a surplus modelChanged is ignored; a model that leaves mid-batch does not
	// keep the chart from repainting
	m.endChangeModel();
	// This batch is never closed. Switching to another model has to give back the suppression it
	// holds, or the replot below would not be counted.
	m.beginChangeModel();
	TestLineModel other;
	chart.setModel(&other);
	n = chart.replotCount();
	chart.replot();
	EXPECT_EQ(chart.replotCount(), n + 1);
}


// The curve's NaN handling follows the unit of the x axis: the length units split the line at NaN,
// the time units do not.
TEST(Chart, SplitAtNaNOnlyForLengthAxes) {
	struct Case { const char * xUnit; bool split; };
	const Case cases[] = { {"m", true}, {"cm", true}, {"mm", true}, {"h", false}, {"s", false}, {"d", false} };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.xUnit);
		TestLineModel m(c.xUnit);
		m.append({0, 1}, {1, 2}, "s");
		LMP::Chart chart;
		chart.setModel(&m);
		ASSERT_EQ(chart.seriesCount(), 1);
		EXPECT_EQ(line(chart, 0)->curve()->m_splitAtNaN, c.split);
	}
}


TEST(Chart, UndefinedUnitsStopTheRebuildWithAMessage) {
	// Must exist before the chart is bound, since the message is issued during setModel.
	CapturingMessageHandler log;
	TestLineModel m("h", "C");
	m.append({0, 1}, {1, 2}, "s");
	// Replaces the valid y unit with an undefined one after the series was added. The rebuild then
	// stops without a wrapper, although the model still has one series.
	m.setAxisData(0u, CM::AXIS_Y1, CM::AXIS_UNIT);
	LMP::Chart chart;
	chart.setModel(&m);
	EXPECT_EQ(chart.seriesCount(), 0);
	// Searches all entries because other messages may be logged as well, and their order is not
	// part of the test.
	const auto it = std::find_if(log.m_entries.begin(), log.m_entries.end(), [](const auto & e) {
		return e.type == ZEP::MT_ERROR && e.functionId == "[Chart::resetView]";
	});
	ASSERT_NE(it, log.m_entries.end());
	EXPECT_EQ(it->text, "Error creating line series from model, probably incomplete model implementation.");
}


TEST(Chart, SeriesLooksFollowTheModel) {
	TestLineModel m;
	for (int i = 0; i < 5; ++i)
		m.append({0, 1}, {1.0 * i, 2.0 * i}, QString("s%1").arg(i));
	LMP::Chart chart;
	chart.setModel(&m);

	m.setSeriesData(QPen(QBrush(Qt::blue), 3, Qt::DashLine), 0, L::LS_PEN);
	EXPECT_EQ(line(chart, 0)->pen().style(), Qt::DashLine);
	EXPECT_EQ(line(chart, 0)->width(), 3);
	// The width role changes one property of the pen set above: the width goes from 3 to 5 while
	// the colour stays blue.
	m.setSeriesData(5, 0, L::LS_PEN_WIDTH);
	EXPECT_EQ(line(chart, 0)->width(), 5);
	EXPECT_EQ(line(chart, 0)->color(), QColor(Qt::blue));
	m.setSeriesData("renamed", 0, L::LS_TITLE_TEXT);
	EXPECT_EQ(chart.seriesAt(0)->title(), "renamed");
	// Moving a series to the right axis must also switch that axis on, otherwise the series would
	// have no visible scale.
	m.setSeriesData(false, 1, L::LS_LEFT_AXIS);
	EXPECT_FALSE(chart.seriesAt(1)->isLeftAxisAttached());
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));
	m.setSeriesData(int(QwtPlotCurve::Sticks), 1, L::LS_LINE_STYLE);
	EXPECT_EQ(line(chart, 1)->curve()->style(), QwtPlotCurve::Sticks);
	m.setSeriesData(true, 1, L::LS_INVERTED);
	EXPECT_TRUE(line(chart, 1)->curve()->testCurveAttribute(QwtPlotCurve::Inverted));
	m.setSeriesData(false, 1, L::LS_IN_LEGEND);
	EXPECT_FALSE(line(chart, 1)->curve()->testItemAttribute(QwtPlotItem::Legend));
	m.setSeriesData(QBrush(Qt::yellow), 1, L::LS_BRUSH);
	EXPECT_EQ(line(chart, 1)->brush().color(), QColor(Qt::yellow));

	// markers: style, size, fill and colour build one symbol
	m.setSeriesData(int(QwtSymbol::Ellipse), 2, L::LS_MARKER_STYLE);
	// Each marker role arrives in its own signal, so the symbol has to be built from all the
	// marker settings the model holds, not just from the latest one.
	m.setSeriesData(7u, 2, L::LS_MARKER_SIZE);
	m.setSeriesData(true, 2, L::LS_MARKER_FILLED);
	m.setSeriesData(QColor(Qt::magenta), 2, L::LS_MARKER_COLOR);
	const QwtSymbol * sym = line(chart, 2)->curve()->symbol();
	ASSERT_NE(sym, nullptr);
	EXPECT_EQ(sym->style(), QwtSymbol::Ellipse);
	EXPECT_EQ(sym->size(), QSize(7, 7));
	EXPECT_EQ(sym->brush().color(), QColor(Qt::magenta));
	// Style -1 means no symbol, and the curve then returns a null pointer instead of an empty
	// symbol.
	m.setSeriesData(-1, 2, L::LS_MARKER_STYLE);
	EXPECT_EQ(line(chart, 2)->curve()->symbol(), nullptr);

	// a range touches exactly its wrappers; unknown roles do not repaint
	{
		// Blocking the signals changes all five colours in the model without telling the chart, so
		// the next call alone decides which wrappers take the new colour.
		QSignalBlocker block(&m);
		for (int i = 0; i < 5; ++i)
			m.setSeriesData(QColor(Qt::darkCyan), i, L::LS_PEN_COLOR);
	}
	chart.onSeriesViewChanged(2, 4, L::LS_PEN_COLOR);
	// Both ends of the range 2 to 4 count. Wrappers 0 and 1 must keep their old colour even though
	// the model already holds the new one.
	for (unsigned int i = 0; i < 5; ++i)
		EXPECT_EQ(line(chart, i)->color() == QColor(Qt::darkCyan), i >= 2) << i;
	const int n = chart.replotCount();
	chart.onSeriesViewChanged(0, 4, 16);
	chart.onSeriesViewChanged(0, 4, -1);
	EXPECT_EQ(chart.replotCount(), n);
	// Role 0, unlike 16 and -1, is accepted and leads to one repaint for the whole range, not one
	// per series.
	chart.onSeriesViewChanged(0, 4, 0);
	EXPECT_EQ(chart.replotCount(), n + 1);
}


TEST(Chart, LegendIconSizeFromChartRoles) {
	struct Case { int style; int width; QSize icon; bool line; };
	// The width role counts for style 1 alone: 30 gives an icon of 30 x 9. Styles 0 and 2 ignore
	// it and stay at 9 x 9, but style 2 still shows the line.
	const Case cases[] = { {1, 30, QSize(30, 9), true}, {0, 30, QSize(9, 9), false}, {2, 30, QSize(9, 9), true} };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.style);
		TestLineModel m;
		m.setData(c.style, A::CHART_LEGEND_ICON_STYLE);
		m.setData(c.width, A::CHART_LEGEND_ICON_WIDTH);
		LMP::Chart chart;
		chart.setModel(&m);
		m.append({0, 1}, {1, 2}, "s");
		EXPECT_EQ(line(chart, 0)->curve()->legendIconSize(), c.icon);
		EXPECT_EQ(line(chart, 0)->curve()->testLegendAttribute(QwtPlotCurve::LegendShowLine), c.line);
	}
}


TEST(Chart, BarModelGivesOneBarSeries) {
	LMP::BarSeriesContentModel m;
	LMP::Chart chart;
	// Switched on beforehand, so that finding it off later proves that the bar model turned it
	// off.
	chart.enableAxis(QwtPlot::yRight, true);
	chart.setModel(&m);
	EXPECT_EQ(chart.seriesCount(), 0);
	// Three labels with one value each become three samples of a single series, not three series.
	m.setValues(QStringList{"26", "27", "28"}, {uv({120}, "h"), uv({40}, "h"), uv({0}, "h")}, "Hours");
	ASSERT_EQ(chart.seriesCount(), 1);
	LMP::BarSeries * bars = qobject_cast<LMP::BarSeries *>(chart.seriesAt(0));
	ASSERT_NE(bars, nullptr);
	EXPECT_EQ(bars->title(), "Hours");
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::yRight));
	EXPECT_EQ(chart.zoomer()->m_yLeftUnit, "h");
	// The same item pointer is used to the end of the test, so later changes, including the one
	// from 3 to 2 bars, must update this plot item in place.
	const QwtPlotMultiBarChart * item = static_cast<const QwtPlotMultiBarChart *>(bars->plotItem());
	EXPECT_EQ(item->dataSize(), 3u);

	// settings and the bar colours follow the model
	m.setSeriesData(12, 0, LMP::AbstractBarSeriesModel::BS_SPACING);
	EXPECT_EQ(item->spacing(), 12);
	m.setValueColor(0, Qt::red);
	ASSERT_NE(item->symbol(0), nullptr);
	EXPECT_EQ(item->symbol(0)->palette().color(QPalette::Window), QColor(Qt::red));
	m.setValues(QStringList{"a", "b"}, {uv({1}, "h"), uv({2}, "h")}, "Hours");
	EXPECT_EQ(item->dataSize(), 2u);

	// the next model's x axis loses the bar labels
	ASSERT_NE(dynamic_cast<const LMP::BarLabelScaleDraw *>(chart.axisScaleDraw(QwtPlot::xBottom)), nullptr);
	TestLineModel lines;
	// The label scale draw belongs to the bar model's categories. If it stayed on the axis, a line
	// chart would show bar names instead of x values.
	chart.setModel(&lines);
	EXPECT_EQ(dynamic_cast<const LMP::BarLabelScaleDraw *>(chart.axisScaleDraw(QwtPlot::xBottom)), nullptr);
}


TEST(Chart, MarkersFollowTheModelInOrder) {
	TestLineModel m;
	fillThree(m);
	LMP::Chart chart;
	chart.setModel(&m);
	for (int i = 0; i < 3; ++i) {
		LMP::Marker mk;
		mk.m_xPos = 10.0 * (i + 1);
		mk.m_label = QString("m%1").arg(i);
		m.insertMarker(i, mk);
	}
	ASSERT_EQ(chart.markerCount(), 3);
	for (unsigned int i = 0; i < 3; ++i) {
		EXPECT_EQ(chart.markerAt(i)->xValue(), 10.0 * (i + 1));
		EXPECT_EQ(chart.markerAt(i)->plot(), &chart);
	}
	// inserting in front shifts the others
	LMP::Marker front;
	front.m_xPos = 5;
	m.insertMarker(0, front);
	EXPECT_EQ(chart.markerAt(0)->xValue(), 5.0);
	EXPECT_EQ(chart.markerAt(1)->xValue(), 10.0);

	// a rebuild keeps model order
	m.reset();
	ASSERT_EQ(chart.markerCount(), 4);
	// After the insertion in front, the positions are 5, 10, 20 and 30: index 0 is the special
	// case, and index i holds 10 * i.
	for (unsigned int i = 0; i < 4; ++i)
		EXPECT_EQ(chart.markerAt(i)->xValue(), i == 0 ? 5.0 : 10.0 * i);

	// removal of a range goes from the last to the first
	std::map<const QwtPlotItem *, double> position;
	// Recorded while the markers are alive, since during deletion the address is the one thing
	// that can still be used.
	for (unsigned int i = 0; i < 4; ++i)
		position[chart.markerAt(i)] = chart.markerAt(i)->xValue();
	std::vector<double> detached;
	// a deleted item detaches from its base destructor: identify it by its address
	const QMetaObject::Connection c = QObject::connect(&chart, &QwtPlot::itemAttached, [&](QwtPlotItem * item, bool on) {
		// The signal reports attaching too, and for any plot item, so everything but the detaching
		// of a recorded marker is filtered out.
		if (!on && position.count(item))
			detached.push_back(position[item]);
	});
	const int n = chart.replotCount();
	// Rows 1 and 2 stand at 10 and 20. Deleting the last one first gives {20, 10} and leaves the
	// markers at 5 and 30.
	m.removeMarkers(1, 2);
	// The handler refers to local variables that are declared after the chart and so are destroyed
	// before it. Left connected, it could run on them when the chart detaches its remaining
	// markers.
	QObject::disconnect(c);
	EXPECT_EQ(detached, std::vector<double>({20, 10}));
	EXPECT_EQ(chart.replotCount(), n + 1);
	ASSERT_EQ(chart.markerCount(), 2);
	EXPECT_EQ(chart.markerAt(1)->xValue(), 30.0);

	// field changes: the label loses the marker font until the font comes again
	QFont big;
	big.setPointSize(21);
	m.setMarkerData(big, 1, CM::MARKER_LABEL_FONT);
	EXPECT_EQ(chart.markerAt(1)->label().font().pointSize(), 21);
	m.setMarkerData("new", 1, CM::MARKER_LABEL);
	EXPECT_EQ(chart.markerAt(1)->label().text(), "new");
	EXPECT_FALSE(chart.markerAt(1)->label().testPaintAttribute(QwtText::PaintUsingTextFont));
	// After the swap all fields are applied again, including the font kept in the model. Marker 0
	// therefore shows "new" in size 21, and marker 1 moves from 30 to 5.
	m.swapMarkerData(0, 1);
	EXPECT_EQ(chart.markerAt(0)->label().text(), "new");
	EXPECT_EQ(chart.markerAt(0)->label().font().pointSize(), 21);
	EXPECT_EQ(chart.markerAt(1)->xValue(), 5.0);

	// role 0 repaints without a change; no markers, no repaint
	const int k = chart.replotCount();
	chart.onMarkerDataChanged(0, 1, 0);
	EXPECT_EQ(chart.replotCount(), k + 1);
	m.removeMarkers(0, 1);
	const int e = chart.replotCount();
	chart.onMarkerDataChanged(0, 0, CM::MARKER_X_POS);
	EXPECT_EQ(chart.replotCount(), e);
}


TEST(Chart, ConstructionLinesOnLineCharts) {
	// Declared before the model, which keeps a plain pointer to it, so the lines outlive both
	// model and chart.
	TABULA::ConstructionLines2D lines(ZEP::Unit("m"));
	lines.addVerticalLine(0.1, 0, 1, false);
	lines.addVerticalLine(0.2, 0, 1, false);
	lines.addVerticalLine(0.3, 0, 1, true);
	lines.addHorizontalLine(0.5, 0, 1, false);
	TestLineModel m("m");
	m.m_lines = &lines;
	m.setData(QPen(QBrush(Qt::darkGray), 1.5), A::CHART_CONSTRUCTION_LINES_PEN);
	LMP::Chart chart;
	chart.setModel(&m);
	EXPECT_TRUE(chart.constructionLineMarkers().empty());	// no series yet
	m.append({0, 0.4}, {1, 2}, "T");
	m.setData(true, A::CHART_CONSTRUCTION_LINES_VISIBLE);
	// Replaces the width of 1.5 set before binding. The widths checked below show that the markers
	// use the current pen.
	m.setData(QPen(QBrush(Qt::darkGray), 1.0), A::CHART_CONSTRUCTION_LINES_PEN);
	// A reference to the chart's own list, whose marker pointers are good until the next update.
	// The later checks therefore ask the chart again.
	const QList<QwtPlotMarker *> & mk = chart.constructionLineMarkers();
	// Three of the four lines get a marker: the horizontal one at 0.5 is left out on a line chart.
	ASSERT_EQ(mk.size(), 3);
	EXPECT_EQ(mk[0]->xValue(), 0.1);
	EXPECT_EQ(mk[1]->xValue(), 0.2);
	EXPECT_EQ(mk[2]->xValue(), 0.3);
	EXPECT_EQ(mk[0]->linePen().widthF(), 1.0);
	// The line added with true as its last argument is drawn three times as wide: 1.0 becomes 3.0.
	EXPECT_EQ(mk[2]->linePen().widthF(), 3.0);
	EXPECT_EQ(mk[0]->lineStyle(), QwtPlotMarker::VLine);
	EXPECT_TRUE(mk[0]->testItemAttribute(QwtPlotItem::AutoScale));
	m.setData(false, A::CHART_CONSTRUCTION_LINES_VISIBLE);
	EXPECT_TRUE(chart.constructionLineMarkers().empty());
	m.setData(true, A::CHART_CONSTRUCTION_LINES_VISIBLE);
	// Assigning the member sends no signal, so the chart has to be told to update. With no lines
	// to show, the visible flag alone must not leave markers behind.
	m.m_lines = nullptr;
	chart.updateConstructionLines();
	EXPECT_TRUE(chart.constructionLineMarkers().empty());
}


TEST(Chart, TimeFrame) {
	LMP::Chart chart;
	// The largest unsigned value stands for "no time point chosen yet", since 0 would be a valid
	// index.
	EXPECT_EQ(chart.currentTimeIndex(), std::numeric_limits<unsigned int>::max());
	EXPECT_EQ(chart.nTimePoints(), 0u);
	// The offsets are seconds from the start, and the index moves to the last point. With the
	// start at second 100, the end is 100 + 7200 = 7300, and index 1 gives 3700.
	chart.setTimeFrame({0, 3600, 7200}, ZEP::Time(2010, 100));
	EXPECT_EQ(chart.currentTimeIndex(), 2u);
	EXPECT_EQ(chart.endDate().secondsUntil(ZEP::Time(2010, 7300)), 0);
	chart.setCurrentTimeIndex(1);
	EXPECT_EQ(chart.currentDate().secondsUntil(ZEP::Time(2010, 3700)), 0);
	// an empty frame keeps the index and takes the start
	chart.setTimeFrame({}, ZEP::Time(2011, 0));
	// The kept index 1 refers to no point now, so check nTimePoints before using the current index
	// with the time points.
	EXPECT_EQ(chart.currentTimeIndex(), 1u);
	EXPECT_EQ(chart.startDate().secondsUntil(ZEP::Time(2011, 0)), 0);
	EXPECT_EQ(chart.nTimePoints(), 0u);
}
