// Painting the chart into other devices (render, vector and bitmap export, clipboard)
// and the mouse interaction that writes into the model (zoom, pan, legend drag), also
// on a chart without a model; the read-outs of the mouse position (tracker text, curve
// tracker box, picker). Screenshots of a line and a bar chart and of the tracker box.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QClipboard>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_legenditem.h>
#include <qwt_scale_widget.h>

#include <Lmp_BarSeriesContentModel.h>
#include <Lmp_Chart.h>
#include <Lmp_ChartSeries.h>
#include <Lmp_CurveTracker.h>
#include <Lmp_LegendItem.h>
#include <Lmp_LineSeries.h>
#include <Lmp_LineSeriesContentModel.h>
#include <Lmp_PlotCurve.h>
#include <Lmp_PlotPanner.h>
#include <Lmp_PlotPicker.h>
#include <Lmp_PlotScaleItem.h>
#include <Lmp_PlotZoomer.h>
#include <Lmp_ScaleDraw.h>

#include "ChartWidgetTestUtils.h"
#include "ChartsTestUtils.h"
#include "../../base/tests/common/PendingModals.h"

using namespace charttest;
using CM = LMP::AbstractCartesianChartModel;
using A = LMP::AbstractChartModel;

namespace {

const QRgb BACKDROP = qRgb(255, 0, 255);

/*! Three temperature curves over one January on a date axis, legend inside the canvas. */
void fillTemperatures(LMP::LineSeriesContentModel & m) {
	m.setAxisData(true, CM::AXIS_X, CM::AXIS_DATE_TIME);
	m.setAxisData(QDateTime(QDate(2021, 1, 1), QTime(0, 0), Qt::UTC), CM::AXIS_X, CM::AXIS_DATE_TIME_ZERO);
	m.setData("Temperatures in January", A::CHART_TITLE_TEXT);
	QFont titleFont;
	titleFont.setPointSize(12);
	titleFont.setBold(true);
	m.setData(titleFont, A::CHART_TITLE_FONT);
	m.setData(true, A::CHART_LEGEND_VISIBLE);
	m.setData(4, A::CHART_LEGEND_POSITION);
	m.setData(6, A::CHART_LEGEND_ALIGNMENT);
	m.setData(3, A::CHART_LEGEND_MAX_COLUMNS);
	std::vector<double> x, outdoor, room, operative;
	for (int h = 0; h < 31 * 24; ++h) {
		x.push_back(h * 3600000.0);
		const double day = std::sin((h % 24 - 9) / 24.0 * 2 * M_PI);
		outdoor.push_back(-2 + 4 * day + 3 * std::sin(h / 150.0));
		room.push_back(20.5 + 1.5 * day);
		operative.push_back(20 + 1.0 * day + 0.5 * std::sin(h / 80.0));
	}
	m.addDataSet(uv(x, "ms"), uv(outdoor, "C"), "Outdoor air");
	m.addDataSet(uv(x, "ms"), uv(room, "C"), "Room air");
	m.addDataSet(uv(x, "ms"), uv(operative, "C"), "Operative");
	m.setAxisData("Temperature [$unit]", CM::AXIS_Y1, CM::AXIS_TITLE_TEXT);
	m.setAxisData("Date", CM::AXIS_X, CM::AXIS_TITLE_TEXT);
	m.setAxisData(false, CM::AXIS_Y2, CM::AXIS_ENABLED);
}

/*! The image after rendering the chart at pos into a 500 x 400 backdrop. */
QImage renderInto(LMP::Chart & chart, const QPointF & pos, bool upright) {
	QImage img(500, 450, QImage::Format_ARGB32);
	img.fill(BACKDROP);
	QPainter p(&img);
	chart.render(&p, pos, upright, QwtPlotRenderer::FrameWithScales,
				 QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
	p.end();
	return img;
}

/*! Bounding box of the pixels that differ from the backdrop. */
QRect paintedArea(const QImage & img) {
	QRect r;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (img.pixel(x, y) != BACKDROP)
				r |= QRect(x, y, 1, 1);
	return r;
}

/*! A line model that records every axis write as "position/role" (autoscale with
	"=on" or "=off"). */
class RecordingLineModel : public TestLineModel {
public:
	using TestLineModel::setAxisData;
	bool setAxisData(const QVariant & value, AxisPosition position, int role) override {
		std::string w = std::to_string(position) + "/" + std::to_string(role);
		if (role == AXIS_AUTOSCALE)
			w += value.toBool() ? "=on" : "=off";
		m_writes += (m_writes.empty() ? "" : " ") + w;
		return TestLineModel::setAxisData(value, position, role);
	}
	std::string take() {
		std::string s;
		std::swap(s, m_writes);
		return s;
	}
	std::string m_writes;
};

/*! Canvas position of a plot point on the bottom and left axes. */
QPoint canvasPos(const LMP::Chart & chart, double x, double y) {
	return QPoint(int(chart.canvasMap(QwtPlot::xBottom).transform(x)), int(chart.canvasMap(QwtPlot::yLeft).transform(y)));
}

/*! Fixed ranges x 0..10 and y 0..4 (right y 0..400). */
void fixRanges(CM & m) {
	const double limits[3][2] = { {0, 10}, {0, 4}, {0, 400} };
	for (int p = 0; p < 3; ++p) {
		const A::AxisPosition pos = static_cast<A::AxisPosition>(p);
		m.setAxisData(false, pos, CM::AXIS_AUTOSCALE);
		m.setAxisData(limits[p][0], pos, CM::AXIS_MINIMUM);
		m.setAxisData(limits[p][1], pos, CM::AXIS_MAXIMUM);
	}
}

qreal scaleWidth(const LMP::Chart & c, int axisId) {
	return LMP::scalePenWidth(c.axisScaleDraw(axisId));
}

} // namespace


TEST(ChartRender, PaintsOnlyInsideTheTargetAndTheSameTwice) {
	LMP::LineSeriesContentModel m;
	fillTemperatures(m);
	LMP::Chart chart;
	chart.setModel(&m);
	chart.setGeometry(0, 0, 400, 300);
	chart.replot();

	const QImage a = renderInto(chart, QPointF(10, 20), true);
	const QRect painted = paintedArea(a);
	EXPECT_TRUE(QRect(10, 20, 400, 300).contains(painted)) << painted.x() << "," << painted.y() << " "
														   << painted.width() << "x" << painted.height();
	// the whole area is used, not a corner of it
	EXPECT_GT(painted.width(), 380);
	EXPECT_GT(painted.height(), 280);
	EXPECT_EQ(renderInto(chart, QPointF(10, 20), true), a);

	// turned: the same 400 x 300 area, laid out 300 wide and 400 high
	const QImage t = renderInto(chart, QPointF(10, 20), false);
	const QRect turned = paintedArea(t);
	EXPECT_TRUE(QRect(10, 20, 400, 300).contains(turned));
	EXPECT_GT(turned.width(), 280);
	EXPECT_NE(t, a);

	// rendering leaves the screen state
	EXPECT_EQ(scaleWidth(chart, QwtPlot::xBottom), 1.0);
	EXPECT_EQ(chart.grid()->majorPen().widthF(), 1.0);
	EXPECT_EQ(chart.palette().color(QPalette::Window), QPalette().color(QPalette::Window));
}


TEST(ChartRender, ExportPreparationAndResetOfPensLegendAndFitting) {
	LMP::LineSeriesContentModel m;
	fillTemperatures(m);
	m.setAxisData(4, CM::AXIS_X, CM::AXIS_GRID_PEN_WIDTH);			// pen width 2
	m.setAxisData(3, CM::AXIS_X, CM::AXIS_MINOR_GRID_PEN_WIDTH);	// pen width 1.5
	m.setData(true, A::CHART_AXIS_SCALES_INSIDE);
	LMP::Chart chart;
	chart.setModel(&m);
	ASSERT_NE(chart.legendItem(), nullptr);
	EXPECT_EQ(chart.grid()->majorPen().widthF(), 2.0);

	chart.prepareForVectorExport(true, true);
	EXPECT_EQ(chart.grid()->majorPen().widthF(), 0.5);
	EXPECT_EQ(chart.grid()->minorPen().widthF(), 0.5);
	for (int axisId : {int(QwtPlot::xBottom), int(QwtPlot::yLeft), int(QwtPlot::yRight)})
		EXPECT_EQ(scaleWidth(chart, axisId), 0.5) << axisId;
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(LMP::scalePenWidth(chart.scaleItem(i)->scaleDraw()), 0.5) << i;
	EXPECT_EQ(chart.legendItem()->borderPen().widthF(), 0.5);
	EXPECT_TRUE(chart.legendItem()->isVisible());
	EXPECT_EQ(chart.palette().color(QPalette::Active, QPalette::Window), QColor(Qt::white));
	EXPECT_EQ(chart.palette().color(QPalette::Disabled, QPalette::Window), QColor(Qt::white));
	for (unsigned int i = 0; i < 3; ++i)
		EXPECT_TRUE(qobject_cast<LMP::LineSeries *>(chart.seriesAt(i))->curve()->testCurveAttribute(QwtPlotCurve::Fitted));

	// the reset takes the widths from the model, fractions included
	chart.resetAfterVectorExport();
	EXPECT_EQ(chart.grid()->majorPen().widthF(), 2.0);
	EXPECT_EQ(chart.grid()->minorPen().widthF(), 1.5);
	for (int axisId : {int(QwtPlot::xBottom), int(QwtPlot::yLeft), int(QwtPlot::yRight)})
		EXPECT_EQ(scaleWidth(chart, axisId), 1.0) << axisId;
	EXPECT_EQ(LMP::scalePenWidth(chart.scaleItem(2)->scaleDraw()), 1.0);
	EXPECT_EQ(chart.legendItem()->borderPen(), QPen(Qt::black));
	EXPECT_FALSE(qobject_cast<LMP::LineSeries *>(chart.seriesAt(0))->curve()->testCurveAttribute(QwtPlotCurve::Fitted));
	EXPECT_EQ(chart.palette().color(QPalette::Window), QPalette().color(QPalette::Window));

	// without the legend wanted, and for bitmaps
	chart.prepareForVectorExport(false, false);
	EXPECT_FALSE(chart.legendItem()->isVisible());
	chart.resetAfterVectorExport();
	EXPECT_TRUE(chart.legendItem()->isVisible());
	chart.prepareForBitmapExport(false);
	EXPECT_FALSE(chart.legendItem()->isVisible());
	chart.resetAfterBitmapExport();
	EXPECT_TRUE(chart.legendItem()->isVisible());

	// a legend switched off in the model stays off: the item outlives the model change
	QwtPlotLegendItem * item = chart.legendItem();
	item->setVisible(false);
	{
		QSignalBlocker block(&m);
		m.setData(false, A::CHART_LEGEND_VISIBLE);
	}
	chart.prepareForVectorExport(true, false);
	EXPECT_FALSE(item->isVisible());
	chart.prepareForBitmapExport(true);
	EXPECT_FALSE(item->isVisible());
	chart.resetAfterBitmapExport();
	EXPECT_FALSE(item->isVisible());
}


TEST(ChartRender, VectorOutputHasHalfPixelScaleLines) {
	// grid off and no series: the remaining half-pixel strokes belong to the scales
	TestLineModel m;
	m.setAxisData(false, CM::AXIS_X, CM::AXIS_GRID_VISIBLE);
	m.setAxisData(false, CM::AXIS_X, CM::AXIS_MINOR_GRID_VISIBLE);
	m.setAxisData(false, CM::AXIS_Y1, CM::AXIS_GRID_VISIBLE);
	m.setAxisData(false, CM::AXIS_Y1, CM::AXIS_MINOR_GRID_VISIBLE);
	m.setData(false, A::CHART_LEGEND_VISIBLE);
	LMP::Chart chart;
	chart.setModel(&m);
	chart.setGeometry(0, 0, 300, 200);
	chart.replot();
	// magnified four times, a tick 0.5 wide covers about 2 pixel columns, a 1 wide one 4
	QImage img(1200, 800, QImage::Format_ARGB32);
	img.fill(Qt::white);
	QPainter q(&img);
	q.scale(4, 4);
	chart.render(&q, QPointF(0, 0), true, QwtPlotRenderer::FrameWithScales, QwtPlotRenderer::DiscardNone);
	q.end();
	const QwtScaleWidget * bottom = chart.axisWidget(QwtPlot::xBottom);
	const int tickRow = 4 * (bottom->geometry().top() + 2);
	int darkRun = 0, longest = 0;
	for (int x = 4 * bottom->geometry().left(); x < 4 * bottom->geometry().right(); ++x) {
		darkRun = qGray(img.pixel(x, tickRow)) < 128 ? darkRun + 1 : 0;
		longest = qMax(longest, darkRun);
	}
	EXPECT_GE(longest, 1);
	EXPECT_LE(longest, 3);
}


TEST(ChartRender, CopyToClipboardConfirmsWithAMessage) {
	TestLineModel m;
	m.append({0, 1}, {1, 2}, "s");
	LMP::Chart chart;
	chart.setModel(&m);
	chart.resize(320, 240);
	QString text;
	// runs inside the box's own event loop
	testsupport::runLater(0, [&text]() {
		QWidget * w = QApplication::activeModalWidget();
		if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			text = box->text();
			box->accept();
		}
		else if (w != nullptr)
			w->close();
	});
	chart.copyToClipboardAsPixmap();
	EXPECT_EQ(text, "Image has been copied to the clipboard.");
	EXPECT_EQ(QApplication::clipboard()->pixmap(QClipboard::Clipboard).size(), QSize(320, 240));
}


TEST(ChartInteraction, ZoomPanAndReturnWriteIntoTheModel) {
	TestLineModel m;
	m.append({0, 100}, {0, 100}, "a");
	m.append({0, 100}, {0, 1000}, "b", false);
	LMP::Chart chart;
	chart.setModel(&m);
	showAt(chart, 600, 400);
	QWidget * canvas = chart.canvas();

	SignalLog log(&m);
	drag(canvas, QPoint(100, 100), QPoint(300, 250));
	// limits are written while autoscaling, then autoscale goes off for each axis
	EXPECT_EQ(log.take(), "axisChanged(0,7) axisChanged(1,7) axisChanged(2,7)");
	for (A::AxisPosition p : {A::AXIS_X, A::AXIS_Y1, A::AXIS_Y2})
		EXPECT_FALSE(m.axisData(p, CM::AXIS_AUTOSCALE).toBool()) << p;
	const double xmin = m.axisData(A::AXIS_X, CM::AXIS_MINIMUM).toDouble();
	const double xmax = m.axisData(A::AXIS_X, CM::AXIS_MAXIMUM).toDouble();
	EXPECT_LT(xmin, xmax);
	EXPECT_NEAR(chart.axisInterval(QwtPlot::xBottom).minValue(), xmin, 1e-9);
	EXPECT_LT(m.axisData(A::AXIS_Y2, CM::AXIS_MINIMUM).toDouble(), m.axisData(A::AXIS_Y2, CM::AXIS_MAXIMUM).toDouble());

	// a selection below 10 x 10 pixels does not zoom
	drag(canvas, QPoint(200, 200), QPoint(208, 207));
	EXPECT_EQ(log.take(), "");
	// a thin one is widened to 51 pixels
	drag(canvas, QPoint(200, 50), QPoint(205, 300));
	EXPECT_NE(log.take(), "");
	const QwtScaleMap xm = chart.canvasMap(QwtPlot::xBottom);
	EXPECT_NEAR(xm.transform(m.axisData(A::AXIS_X, CM::AXIS_MAXIMUM).toDouble()) -
				xm.transform(m.axisData(A::AXIS_X, CM::AXIS_MINIMUM).toDouble()), xm.pDist(), 1.0);

	// panning writes the moved ranges
	const double before = m.axisData(A::AXIS_X, CM::AXIS_MINIMUM).toDouble();
	QMetaObject::invokeMethod(chart.panner(), "moveCanvas", Q_ARG(int, 50), Q_ARG(int, 0));
	EXPECT_LT(m.axisData(A::AXIS_X, CM::AXIS_MINIMUM).toDouble(), before);

	// back at the zoom base every axis scales itself again
	log.take();
	drag(canvas, QPoint(300, 300), QPoint(300, 300), Qt::LeftButton, Qt::ControlModifier);
	chart.zoomer()->zoom(0);
	for (A::AxisPosition p : {A::AXIS_X, A::AXIS_Y1, A::AXIS_Y2})
		EXPECT_TRUE(m.axisData(p, CM::AXIS_AUTOSCALE).toBool()) << p;
	EXPECT_TRUE(chart.axisAutoScale(QwtPlot::xBottom));
}


TEST(ChartInteraction, NothingHappensWithoutAModel) {
	LMP::Chart chart;
	showAt(chart, 600, 400);
	const QwtInterval x = chart.axisInterval(QwtPlot::xBottom);
	drag(chart.canvas(), QPoint(100, 100), QPoint(300, 250));
	EXPECT_EQ(chart.zoomer()->zoomRectIndex(), 0u);
	QMetaObject::invokeMethod(chart.panner(), "moveCanvas", Q_ARG(int, 50), Q_ARG(int, 10));
	EXPECT_EQ(chart.axisInterval(QwtPlot::xBottom), x);

	// a model that went away leaves its in-canvas legend behind: it cannot be dragged
	{
		TestLineModel m;
		m.append({0, 1}, {1, 2}, "a");
		m.setData(true, A::CHART_LEGEND_VISIBLE);
		m.setData(4, A::CHART_LEGEND_POSITION);
		chart.setModel(&m);
		chart.replot();
	}
	ASSERT_NE(chart.legendItem(), nullptr);
	const QRect g = chart.legendItem()->geometry(chart.canvas()->contentsRect());
	drag(chart.canvas(), g.center(), QPoint(20, 300));
	EXPECT_TRUE(chart.legendItem()->isVisible());
	EXPECT_EQ(chart.legendItem()->geometry(chart.canvas()->contentsRect()), g);
	EXPECT_EQ(chart.zoomer()->zoomRectIndex(), 0u);
}


TEST(ChartInteraction, DroppedLegendSnapsToTheNearestCorner) {
	TestLineModel m;
	m.append({0, 1}, {1, 2}, "first");
	m.append({0, 1}, {2, 3}, "second");
	m.setData(true, A::CHART_LEGEND_VISIBLE);
	m.setData(4, A::CHART_LEGEND_POSITION);
	m.setData(3, A::CHART_LEGEND_ALIGNMENT);
	LMP::Chart chart;
	chart.setModel(&m);
	showAt(chart, 600, 400);
	LMP::LegendItem * item = dynamic_cast<LMP::LegendItem *>(chart.legendItem());
	ASSERT_NE(item, nullptr);
	const QRect canvas = chart.canvas()->contentsRect();
	const QRect g = item->geometry(canvas);
	ASSERT_TRUE(g.isValid());

	// drag from the top right corner to near the bottom left
	const QPoint grab = g.center();
	const QPoint target(canvas.left() + g.width() / 2 + 30, canvas.bottom() - g.height() / 2 - 20);
	drag(chart.canvas(), grab, target);
	EXPECT_EQ(m.data(A::CHART_LEGEND_ALIGNMENT).toInt(), 7);
	const QSize offset = m.data(A::CHART_LEGEND_OFFSET).toSize();
	EXPECT_NEAR(offset.width(), 30, 3);
	EXPECT_NEAR(offset.height(), 20, 3);
	EXPECT_EQ(item->alignment(), Qt::AlignLeft | Qt::AlignBottom);
	EXPECT_TRUE(item->isVisible());
	EXPECT_TRUE(chart.zoomer()->m_enabled);
	// the press went to the legend, not to the zoomer
	EXPECT_EQ(chart.zoomer()->zoomRectIndex(), 0u);
}


TEST(ChartScreenshot, ThreeSeriesWithLegendInsideAndBarChart) {
	LMP::LineSeriesContentModel m;
	fillTemperatures(m);
	LMP::Chart chart;
	chart.setContentsMargins(5, 5, 5, 5);
	chart.setModel(&m);
	showAt(chart, 800, 450);
	const QString file = saveScreenshot(&chart, "chart_three_series_legend_inside");
	EXPECT_FALSE(QImage(file).isNull());

	// the same chart rendered as a report page would draw it
	QImage page(800, 450, QImage::Format_ARGB32);
	page.fill(Qt::white);
	QPainter p(&page);
	chart.render(&p, QPointF(0, 0), true, QwtPlotRenderer::FrameWithScales,
				 QwtPlotRenderer::DiscardBackground | QwtPlotRenderer::DiscardCanvasBackground);
	p.end();
	page.save(QString(MV_BINARY_DIR) + "/screenshots/chart_three_series_rendered.png");

	LMP::BarSeriesContentModel bars;
	bars.setAxisData("Limit in \u00b0C", CM::AXIS_X, CM::AXIS_TITLE_TEXT);
	bars.setAxisData("Overtemperature hours in h/a", CM::AXIS_Y1, CM::AXIS_TITLE_TEXT);
	bars.setData(false, A::CHART_LEGEND_VISIBLE);
	bars.setData(QString(), A::CHART_TITLE_TEXT);
	LMP::Chart barChart;
	barChart.setModel(&bars);
	bars.setValues(QStringList{"25", "26", "27", "28"}, {uv({420}, "h"), uv({230}, "h"), uv({95}, "h"), uv({12}, "h")},
				   "Overtemperature hours");
	bars.setValueColor(0, Qt::red);
	bars.setAxisData(false, CM::AXIS_X, CM::AXIS_AUTOSCALE);
	bars.setAxisData(-0.5, CM::AXIS_X, CM::AXIS_MINIMUM);
	bars.setAxisData(3.5, CM::AXIS_X, CM::AXIS_MAXIMUM);
	showAt(barChart, 600, 300);
	EXPECT_FALSE(QImage(saveScreenshot(&barChart, "chart_bars")).isNull());
}


TEST(ChartInteraction, ZoomPanAndZoomBaseWriteTheAxesInOrder) {
	RecordingLineModel m;
	m.append({0, 100}, {0, 100}, "a");
	m.append({0, 100}, {0, 1000}, "b", false);
	LMP::Chart chart;
	chart.setModel(&m);
	showAt(chart, 600, 400);
	QWidget * canvas = chart.canvas();
	m.take();

	// limits first (kept silently while autoscaling), then autoscale off
	const std::string zoom = "0/4 0/3 2/4 2/3 1/4 1/3 0/7=off 1/7=off 2/7=off";
	// (QTest::mouseMove only moves the cursor for widgets in Qt 5: mouse events are sent)
	drag(canvas, QPoint(100, 100), QPoint(300, 250));
	EXPECT_EQ(m.take(), zoom);
	EXPECT_EQ(chart.zoomer()->zoomRectIndex(), 1u);
	const double x1 = m.axisData(A::AXIS_X, CM::AXIS_MAXIMUM).toDouble();
	// a second zoom in the same order; the chart follows the announced limits
	drag(canvas, QPoint(50, 50), QPoint(250, 200));
	EXPECT_EQ(m.take(), zoom);
	EXPECT_LT(m.axisData(A::AXIS_X, CM::AXIS_MAXIMUM).toDouble(), x1);
	EXPECT_EQ(chart.zoomer()->zoomRectIndex(), 2u);
	for (int axisId : {int(QwtPlot::xBottom), int(QwtPlot::yLeft), int(QwtPlot::yRight)}) {
		const A::AxisPosition p = axisId == QwtPlot::xBottom ? A::AXIS_X : (axisId == QwtPlot::yLeft ? A::AXIS_Y1 : A::AXIS_Y2);
		EXPECT_NEAR(chart.axisInterval(axisId).minValue(), m.axisData(p, CM::AXIS_MINIMUM).toDouble(), 1e-9) << axisId;
		EXPECT_NEAR(chart.axisInterval(axisId).maxValue(), m.axisData(p, CM::AXIS_MAXIMUM).toDouble(), 1e-9) << axisId;
	}

	// a right click goes back one zoom step: the ranges of the first zoom again
	sendMouse(canvas, QEvent::MouseButtonPress, QPoint(300, 300), Qt::RightButton, Qt::RightButton);
	sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(300, 300), Qt::RightButton, Qt::NoButton);
	EXPECT_EQ(chart.zoomer()->zoomRectIndex(), 1u);
	EXPECT_EQ(m.take(), zoom);
	EXPECT_NEAR(m.axisData(A::AXIS_X, CM::AXIS_MAXIMUM).toDouble(), x1, 1e-9);

	// panning: autoscale off, then the moved limits, axis by axis
	const double before = m.axisData(A::AXIS_X, CM::AXIS_MINIMUM).toDouble();
	QMetaObject::invokeMethod(chart.panner(), "moveCanvas", Q_ARG(int, 40), Q_ARG(int, 0));
	EXPECT_EQ(m.take(), "0/7=off 0/4 0/3 1/7=off 1/4 1/3 2/7=off 2/4 2/3");
	EXPECT_LT(m.axisData(A::AXIS_X, CM::AXIS_MINIMUM).toDouble(), before);
	// with the right axis switched off it is left alone
	m.TestLineModel::setAxisData(false, A::AXIS_Y2, CM::AXIS_ENABLED);
	m.take();
	QMetaObject::invokeMethod(chart.panner(), "moveCanvas", Q_ARG(int, 0), Q_ARG(int, 20));
	EXPECT_EQ(m.take(), "0/7=off 0/4 0/3 1/7=off 1/4 1/3");
	m.TestLineModel::setAxisData(true, A::AXIS_Y2, CM::AXIS_ENABLED);

	// Ctrl + left click returns to the zoom base: every axis autoscales again,
	// announced even where it already did
	m.take();
	SignalLog log(&m);
	sendMouse(canvas, QEvent::MouseButtonPress, QPoint(300, 300), Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
	sendMouse(canvas, QEvent::MouseButtonRelease, QPoint(300, 300), Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
	EXPECT_EQ(chart.zoomer()->zoomRectIndex(), 0u);
	EXPECT_EQ(m.take(), "0/7=off 1/7=off 2/7=off 0/7=on 1/7=on 2/7=on");
	EXPECT_EQ(log.take(), "axisChanged(0,7) axisChanged(1,7) axisChanged(2,7)");
	for (int axisId : {int(QwtPlot::xBottom), int(QwtPlot::yLeft), int(QwtPlot::yRight)})
		EXPECT_TRUE(chart.axisAutoScale(axisId)) << axisId;
	EXPECT_NEAR(chart.axisInterval(QwtPlot::xBottom).maxValue(), 100, 1e-9);

	// a colour grid or bar chart leaves the right axis alone (no line model): not
	// covered here; a zoom equal to the scales writes nothing
	const QRectF scales(chart.axisInterval(QwtPlot::xBottom).minValue(), chart.axisInterval(QwtPlot::yLeft).minValue(),
						chart.axisInterval(QwtPlot::xBottom).width(), chart.axisInterval(QwtPlot::yLeft).width());
	chart.zoomer()->zoom(scales);
	EXPECT_EQ(m.take(), "");
}


TEST(CurveTracking, PickerTextShowsTheAxisValuesWithUnits) {
	TestLineModel m;
	m.append({0, 10}, {1, 2}, "a");
	fixRanges(m);
	LMP::Chart chart;
	chart.setModel(&m);
	showAt(chart, 600, 400);
	LMP::PlotPickerText t(chart.axis(LMP::ChartAxis::AT_BOTTOM_X));
	t.m_xUnit = "h";
	t.m_yLeftUnit = "C";
	const QPoint pos = canvasPos(chart, 5, 2);
	auto parts = [&](QwtPicker::RubberBand band) {
		return t.composeTrackerText(&chart, band, pos).text().split(", ");
	};
	struct Case {
		const char *			rightUnit;
		QwtPicker::RubberBand	band;
		QStringList				units;		// the unit that ends each part
	};
	const Case cases[] = {
		{ "undefined", QwtPicker::RectRubberBand, {"h", "C"} },
		{ "", QwtPicker::CrossRubberBand, {"h", "C"} },
		{ "W", QwtPicker::RectRubberBand, {"h", "C", "W"} },
		{ "W", QwtPicker::NoRubberBand, {"h", "C", "W"} },
		{ "W", QwtPicker::VLineRubberBand, {"C", "W"} },
		{ "undefined", QwtPicker::VLineRubberBand, {"C"} },
		{ "W", QwtPicker::HLineRubberBand, {"h"} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.rightUnit << " " << c.band);
		t.m_yRightUnit = c.rightUnit;
		const QStringList p = parts(c.band);
		ASSERT_EQ(p.size(), c.units.size()) << p.join("|").toStdString();
		for (int i = 0; i < p.size(); ++i)
			EXPECT_TRUE(p[i].endsWith(" " + c.units[i])) << p[i].toStdString();
	}
	EXPECT_NEAR(parts(QwtPicker::RectRubberBand)[0].split(' ')[0].toDouble(), 5, 0.05);
	// empty unit texts still leave the blank; switched off there is no text
	t.m_xUnit.clear();
	EXPECT_TRUE(parts(QwtPicker::HLineRubberBand)[0].endsWith(" "));
	t.m_enabled = false;
	EXPECT_TRUE(t.composeTrackerText(&chart, QwtPicker::RectRubberBand, pos).isEmpty());
	t.m_enabled = true;

	// on a date axis the x part is the date label, one interval finer, without unit
	m.setAxisData(true, A::AXIS_X, CM::AXIS_DATE_TIME);
	chart.replot();
	t.m_xUnit = "ms";
	const double x = chart.canvasMap(QwtPlot::xBottom).invTransform(pos.x());
	const QString xs = parts(QwtPicker::RectRubberBand)[0];
	EXPECT_EQ(xs, chart.axis(LMP::ChartAxis::AT_BOTTOM_X)->label(x, 1).text());
	EXPECT_FALSE(xs.endsWith(" ms"));
}


TEST(CurveTracking, RowsListTheNearestCurvesWithTheNearestInBold) {
	TestLineModel m;
	m.append({0, 10}, {1, 1}, "low");
	m.append({0, 10}, {2, 2}, "mid");
	m.append({0, 10}, {3, 3}, "high");
	m.append({0, 10}, {9, 9}, "above the axis");
	m.append({4, 4}, {2, 2.5}, "one x only");
	m.append({6, 10}, {2, 2}, "starts later");
	m.append({0, 10}, {300, 300}, "right", false);
	fixRanges(m);
	m.setData(true, A::CHART_TRACKER_VISIBLE);
	LMP::Chart chart;
	chart.setModel(&m);
	showAt(chart, 600, 400);
	LMP::CurveTracker * tracker = chart.curveTracker();
	ASSERT_TRUE(tracker->isVisible());
	EXPECT_FALSE(chart.zoomer()->m_enabled);

	QList<LMP::CurveTracker::LayoutItem> rows;
	tracker->updateLayoutItems(QPointF(canvasPos(chart, 5, 2.2)), rows);
	// value order low, mid, high, right; shown from the last selected to the first
	QStringList texts;
	for (const LMP::CurveTracker::LayoutItem & r : rows)
		texts << r.data.last().value<QwtText>().text();
	EXPECT_EQ(texts, (QStringList{"300.00: right", "  3.00: high", "  2.00: mid", "  1.00: low"}));
	for (const LMP::CurveTracker::LayoutItem & r : rows) {
		const QwtText text = r.data.last().value<QwtText>();
		EXPECT_EQ(text.usedFont(tracker->trackerFont()).bold(), text.text().endsWith("mid")) << text.text().toStdString();
		// each row starts with the curve's legend icon
		EXPECT_EQ(r.data.size(), 2);
		EXPECT_EQ(r.data.first().userType(), qMetaTypeId<QwtGraphic>());
	}
	// the right-axis curve is measured on its own axis
	EXPECT_EQ(rows[0].plotItem, dynamic_cast<LMP::LineSeries *>(chart.seriesAt(6))->curve());

	// the title: x and left y with their units
	EXPECT_EQ(tracker->m_xUnit, "h");
	EXPECT_EQ(tracker->m_yRightUnit, "W");

	// number format and precision of the values
	m.setData('e', A::CHART_TRACKER_NUMBER_FORMAT);
	m.setData(3, A::CHART_TRACKER_NUMBER_PRECISION);
	tracker->updateLayoutItems(QPointF(canvasPos(chart, 5, 2.2)), rows);
	EXPECT_EQ(rows.last().data.last().value<QwtText>().text(), "1.000e+00: low");

	// two curves equally far: the first in value order is the nearest
	TestLineModel tie;
	tie.append({0, 10}, {3, 3}, "upper");
	tie.append({0, 10}, {1, 1}, "lower");
	fixRanges(tie);
	tie.setData(true, A::CHART_TRACKER_VISIBLE);
	chart.setModel(&tie);
	chart.replot();
	tracker->updateLayoutItems(QPointF(canvasPos(chart, 5, 2)), rows);
	ASSERT_EQ(rows.size(), 2);
	EXPECT_TRUE(rows[1].data.last().value<QwtText>().usedFont(QFont()).bold());
	EXPECT_TRUE(rows[1].data.last().value<QwtText>().text().endsWith("lower"));
	EXPECT_FALSE(rows[0].data.last().value<QwtText>().usedFont(QFont()).bold());
}


TEST(CurveTracking, AtMostTwentyRows) {
	TestLineModel m;
	for (int i = 0; i < 25; ++i)
		m.append({0, 10}, {0.1 * i, 0.1 * i}, QString("c%1").arg(i));
	fixRanges(m);
	LMP::Chart chart;
	chart.setModel(&m);
	showAt(chart, 600, 400);
	QList<LMP::CurveTracker::LayoutItem> rows;
	// below all curves: the first twenty in value order are kept
	chart.curveTracker()->updateLayoutItems(QPointF(canvasPos(chart, 5, 0)), rows);
	ASSERT_EQ(rows.size(), 20);
	EXPECT_TRUE(rows.first().data.last().value<QwtText>().text().endsWith("c19"));
	EXPECT_TRUE(rows.last().data.last().value<QwtText>().text().endsWith("c0"));
	EXPECT_TRUE(rows.last().data.last().value<QwtText>().usedFont(QFont()).bold());
	// the rows are reused and cut back
	chart.curveTracker()->updateLayoutItems(QPointF(canvasPos(chart, 5, 3.5)), rows);
	EXPECT_LE(rows.size(), 20);
	m.remove(3, 24);
	chart.curveTracker()->updateLayoutItems(QPointF(canvasPos(chart, 5, 0)), rows);
	EXPECT_EQ(rows.size(), 3);
}


TEST(CurveTracking, MouseMovesFillTheBoxAndScreenshot) {
	LMP::LineSeriesContentModel m;
	fillTemperatures(m);
	m.setData(true, A::CHART_TRACKER_VISIBLE);
	m.setData(false, A::CHART_LEGEND_VISIBLE);
	LMP::Chart chart;
	chart.setContentsMargins(5, 5, 5, 5);
	chart.setModel(&m);
	showAt(chart, 800, 450);
	LMP::CurveTracker * tracker = chart.curveTracker();
	EXPECT_EQ(tracker->rubberBand(), QwtPicker::VLineRubberBand);
	EXPECT_EQ(tracker->borderPen().color(), QColor("Navy"));
	EXPECT_DOUBLE_EQ(tracker->borderRadius(), 10.0);
	EXPECT_EQ(tracker->backgroundBrush().color(), QColor(255, 255, 255, 180));
	EXPECT_EQ(tracker->titleFont().family(), "Monospace");
	EXPECT_TRUE(tracker->titleFont().bold());
	EXPECT_EQ(tracker->trackerFont().pointSize(), 9);

	QWidget * canvas = chart.canvas();
	const QPoint at(canvas->width() / 3, canvas->height() / 4);
	for (int i = 0; i < 3; ++i)
		sendMouse(canvas, QEvent::MouseMove, at + QPoint(i, 0), Qt::NoButton, Qt::NoButton);
	QApplication::processEvents();
	ASSERT_EQ(tracker->layoutItems().size(), 3);
	// the title: a date without unit and the left value in C
	const QString title = tracker->title().text();
	EXPECT_TRUE(title.endsWith(" C")) << title.toStdString();
	const QRect box = tracker->trackerRect(QFont());
	ASSERT_TRUE(box.isValid());
	EXPECT_TRUE(canvas->contentsRect().contains(box));
	EXPECT_GT(box.left(), at.x());

	const QImage img(saveScreenshot(&chart, "chart_curve_tracker"));
	ASSERT_FALSE(img.isNull());
	// the navy border of the box and the vertical line at the mouse
	const QPoint offset = canvas->mapTo(&chart, QPoint(0, 0));
	auto isNavy = [](QColor c) { return c.blue() > 80 && c.red() < 60 && c.green() < 60; };
	int border = 0;
	for (int x = box.left(); x <= box.right(); ++x)
		border += isNavy(QColor(img.pixel(offset + QPoint(x, box.top())))) ? 1 : 0;
	EXPECT_GT(border, box.width() / 2);
	int line = 0;
	for (int y = 0; y < canvas->height(); ++y)
		line += isNavy(QColor(img.pixel(offset + QPoint(at.x() + 2, y)))) ? 1 : 0;
	EXPECT_GT(line, canvas->height() / 2);

	// hidden: no line, no box
	m.setData(false, A::CHART_TRACKER_VISIBLE);
	EXPECT_TRUE(tracker->trackerRect(QFont()).isEmpty());
	EXPECT_EQ(tracker->rubberBand(), QwtPicker::NoRubberBand);
	EXPECT_TRUE(chart.zoomer()->m_enabled);
}


// The text the zoomer (and a picker) shows at the mouse, over the curves, lies on the background
// of the chart's other labels, the curve tracker's box: readable on a dark canvas too.
TEST(CurveTracking, PickerTextLiesOnTheLabelBackground) {
	LMP::LineSeriesContentModel m;
	fillTemperatures(m);
	m.setData(false, A::CHART_TRACKER_VISIBLE);
	m.setData(false, A::CHART_LEGEND_VISIBLE);
	LMP::Chart chart;
	chart.setContentsMargins(5, 5, 5, 5);
	chart.setModel(&m);
	showAt(chart, 800, 450);
	QWidget * canvas = chart.canvas();
	LMP::PlotPicker picker(QwtPlot::xBottom, QwtPlot::yLeft, canvas, chart.axis(LMP::ChartAxis::AT_BOTTOM_X));
	picker.setTrackerMode(QwtPicker::AlwaysOn);
	picker.m_yLeftUnit = "C";
	struct Case { const char * picker; const QwtPicker * p; };
	const Case cases[] = { {"zoomer", chart.zoomer()}, {"picker", &picker} };
	const QPoint at(canvas->width() / 3, canvas->height() / 2);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.picker);
		const QwtText text = c.p->trackerText(at);
		ASSERT_FALSE(text.isEmpty());
		EXPECT_EQ(text.backgroundBrush(), chart.curveTracker()->backgroundBrush());
		EXPECT_EQ(text.backgroundBrush().style(), Qt::SolidPattern);
	}
	chart.zoomer()->m_enabled = false;
	EXPECT_TRUE(static_cast<const QwtPicker *>(chart.zoomer())->trackerText(at).isEmpty());
	chart.zoomer()->m_enabled = true;

	// drawn on a black canvas, the text's box is light: white with the canvas shimmering through
	chart.setCanvasBackground(QBrush(Qt::black));
	chart.replot();
	picker.setTrackerMode(QwtPicker::AlwaysOff);
	for (int i = 0; i < 3; ++i)
		sendMouse(canvas, QEvent::MouseMove, at + QPoint(i, 0), Qt::NoButton, Qt::NoButton);
	QApplication::processEvents();
	const QRect box = chart.zoomer()->trackerRect(chart.zoomer()->trackerFont());
	ASSERT_TRUE(box.isValid());
	const QImage img = canvas->grab().toImage();
	int light = 0;
	for (int y = box.top(); y <= box.bottom(); ++y)
		for (int x = box.left(); x <= box.right(); ++x)
			light += qGray(img.pixel(x, y)) > 120 ? 1 : 0;
	EXPECT_GT(light, box.width() * box.height() / 2) << light << " light pixels in " << box.width() << " x "
		<< box.height();
	// over the curves of a white canvas, for the eye
	chart.setCanvasBackground(QBrush(Qt::white));
	chart.replot();
	const QPoint overCurves(canvas->width() * 2 / 5, canvas->height() * 2 / 3);
	for (int i = 0; i < 3; ++i)
		sendMouse(canvas, QEvent::MouseMove, overCurves + QPoint(i, 0), Qt::NoButton, Qt::NoButton);
	QApplication::processEvents();
	saveScreenshot(&chart, "chart_zoomer_tracker");
}


TEST(CurveTracking, PickerHidesItsTextDuringASelection) {
	TestLineModel m;
	m.append({0, 10}, {1, 2}, "a");
	LMP::Chart chart;
	chart.setModel(&m);
	showAt(chart, 600, 400);
	LMP::PlotPicker picker(QwtPlot::xBottom, QwtPlot::yLeft, chart.canvas(), chart.axis(LMP::ChartAxis::AT_BOTTOM_X));
	picker.setStateMachine(new QwtPickerDragPointMachine);
	picker.setTrackerMode(QwtPicker::AlwaysOn);
	picker.m_xUnit = "h";
	picker.m_yLeftUnit = "C";
	EXPECT_EQ(picker.trackerText(QPoint(100, 100)).text().split(", ").size(), 2);
	int selections = 0;
	QObject::connect(&picker, static_cast<void (QwtPlotPicker::*)(const QPointF &)>(&QwtPlotPicker::selected),
					 [&selections](const QPointF &) { ++selections; });
	sendMouse(chart.canvas(), QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
	EXPECT_EQ(picker.trackerMode(), QwtPicker::AlwaysOff);
	sendMouse(chart.canvas(), QEvent::MouseMove, QPoint(120, 110), Qt::NoButton, Qt::LeftButton);
	sendMouse(chart.canvas(), QEvent::MouseButtonRelease, QPoint(120, 110), Qt::LeftButton, Qt::NoButton);
	EXPECT_EQ(picker.trackerMode(), QwtPicker::AlwaysOn);
	EXPECT_EQ(selections, 1);
}
