// Chart export: the chart frame and the paper preview, the bitmap tab (sizes in pixels and
// millimetres, the pixel cap, PNG files, clipboard), the vector tab (PDF and SVG in
// millimetres, refused formats and unwritable files, last used sizes, clipboard) and the
// export dialog with its file-name rules and the export without a window.

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>

#include <qwt_plot_curve.h>
#include <qwt_plot_legenditem.h>

#include <ZEP_Exception.h>

#include <Pavix_ValidatingLineEdit.h>

#include <Lmp_Chart.h>
#include <Lmp_ChartFrame.h>
#include <Lmp_ChartRenderWidget.h>
#include <Lmp_Export2BitmapWidget.h>
#include <Lmp_Export2VectorWidget.h>
#include <Lmp_ExportDialog.h>
#include <Lmp_LineSeriesContentModel.h>

#include "../../base/tests/common/PrivateDisk.h"
#include "ChartWidgetTestUtils.h"
#include "ChartsGuiTestUtils.h"
#include "ChartsTestUtils.h"

using namespace charttest;
using CM = LMP::AbstractCartesianChartModel;
using R = QwtPlotRenderer;

namespace {

// the sizes in millimetres of these tests are given for a 96 dpi screen; set before the
// test environment creates the application
const bool screenAt96Dpi = qputenv("QT_FONT_DPI", "96");

/*! A sine over a day with a red line, legend inside the canvas, in a 640 x 480 chart. */
struct ChartFixture {
	// Samples 97 points at a quarter of an hour, so i = 96 lands on 24 h and the sine has closed
	// its full turn back at 21; the peak of 23 is at i = 24, which is 6 h. The pure red of the
	// curve is what the tests count with redPixels or look up as #ff0000.
	explicit ChartFixture(const QString & title = "Room temperature") {
		std::vector<double> x, y;
		for (int i = 0; i <= 96; ++i) {
			x.push_back(i * 0.25);
			y.push_back(21 + 2 * std::sin(i / 96.0 * 2 * M_PI));
		}
		model.setData(title, CM::CHART_TITLE_TEXT);
		model.addDataSet(uv(x, "h"), uv(y, "C"), "Room air");
		model.setSeriesData(QColor(Qt::red), 0, LMP::AbstractLineSeriesModel::LS_PEN_COLOR);
		model.setData(true, CM::CHART_LEGEND_VISIBLE);
		model.setData(4, CM::CHART_LEGEND_POSITION);
		chart.setModel(&model);
		chart.setGeometry(0, 0, 640, 480);
		chart.replot();
	}
	// The model is declared before the chart, so the chart, which was given a pointer to it, is
	// destroyed first. Swapping the two members would leave the chart pointing at a dead model
	// during its own destruction.
	LMP::LineSeriesContentModel	model;
	LMP::Chart					chart;
};

// Looks a child up by its object name. A missing child is reported with that name but still
// returned as null, because a fatal gtest assertion cannot be used in a function that returns a
// value; a caller that dereferences the result crashes right after the message.
template <typename T> T * child(QWidget * w, const char * name) {
	T * c = w->findChild<T *>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

Pavix::ValidatingLineEdit * field(QWidget * w, const char * name) {
	return child<Pavix::ValidatingLineEdit>(w, name);
}

/*! Types text into a field and finishes the edit as Return would. */
void edit(Pavix::ValidatingLineEdit * e, const QString & text) {
	// Setting the text from code is not a finished edit, so the signal that Return would cause is
	// emitted by hand. Tests that call only setText rely on a later call, such as saveToFile, to
	// read the field.
	e->setText(text);
	emit e->editingFinished();
	// the field counts an edit and the focus loss after it as one for a moment
	QElapsedTimer t;
	t.start();
	// The wait keeps the event loop running instead of sleeping, so timers and queued events of
	// the field are handled before the next edit. With a shorter wait, a second edit straight
	// after this one could be taken for the same one.
	while (t.elapsed() < 120)
		QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A file that cannot be opened gives the same empty array as an empty file. Callers compare with
// or search for text that is not empty, so both cases fail their check.
QByteArray readAll(const QString & path) {
	QFile f(path);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/*! Writes a file with the given content (the old export that a failure must keep). */
void writeFile(const QString & path, const QByteArray & content) {
	// Opening with WriteOnly truncates, so a second call on the same path replaces the content.
	// The data is flushed when f closes at the end of the function. A failed ASSERT leaves only
	// this helper; the calling test goes on.
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(content);
}

// Returns the report of pdfinfo, or an empty string when the program does not start, needs more
// than 30 seconds or ends with an error code. The caller's search for the page size then fails
// instead of reading half a report.
QString pdfInfo(const QString & pdf) {
	QProcess p;
	p.start("pdfinfo", {pdf});
	if (!p.waitForFinished(30000) || p.exitCode() != 0)
		return QString();
	return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace


// *** Chart frame and paper preview ***

TEST(ChartExport, ChartFrameHeightAndDrawing) {
	ChartFixture f;
	LMP::ChartFrame frame;
	frame.setChartModel(&f.model);
	// The 400 x 300 chart fixes the ratio for the heights below: 200 wide gives 200 * 300 / 400 =
	// 150. A width of zero or less falls back to the device width, so 800 gives 600, and without a
	// device the height is 0.
	frame.chart()->setGeometry(0, 0, 400, 300);
	QImage device(800, 900, QImage::Format_ARGB32);
	struct Case { QPaintDevice * device; double width; double height; };
	for (const Case & c : {Case{&device, 200, 150}, Case{&device, 0, 600}, Case{&device, -3, 600},
						   Case{nullptr, 200, 0}})
		EXPECT_DOUBLE_EQ(frame.frameHeight(c.device, c.width), c.height) << c.width;

	device.fill(Qt::white);
	QPainter p(&device);
	// At (100, 50) with a width of 400 the frame is 300 high and covers columns 100 to 499 and
	// rows 50 to 349. The checks look for the curve inside this area and for blank paper below it
	// and to its left.
	frame.drawFrame(&p, QPointF(100, 50), 400);
	p.end();
	EXPECT_GT(redPixels(device.copy(100, 50, 400, 300)), 200);
	// Starts at row 351, one row below the first free one, so a border line drawn on the edge at
	// row 350 does not count as ink outside the frame.
	EXPECT_EQ(inkPixels(device.copy(0, 351, 800, 549)), 0) << "nothing below the frame's height";
	EXPECT_EQ(inkPixels(device.copy(0, 0, 100, 900)), 0);
}


TEST(ChartExport, RenderWidgetPageAndLegendFlag) {
	LMP::ChartRenderWidget w;
	// The page is the largest rectangle of this ratio that fits the widget. In 300 x 300 the width
	// limits it, 300 / 1.5 = 200 high; in 300 x 100 the height limits it, 100 * 1.5 = 150 wide.
	w.m_aspectRatio = 1.5;
	struct Case { QSize widget; QSize page; };
	for (const Case & c : {Case{QSize(300, 300), QSize(300, 200)}, Case{QSize(300, 100), QSize(150, 100)}}) {
		w.resize(c.widget);
		EXPECT_EQ(w.pageSize(), c.page) << c.widget.width() << "x" << c.widget.height();
	}

	ChartFixture f;
	// At a ratio of 4 / 3 a width of 600 needs 450 rows, so 50 rows of the 500 stay free below the
	// page. The background check at row 470 falls into that strip.
	w.resize(600, 500);
	w.m_aspectRatio = 4.0 / 3;
	w.m_widthMM = 160;
	w.m_heightMM = 120;
	w.m_chart = &f.chart;
	// a framed white page of 600 x 450 at the top left, the chart scaled into it
	const QImage withLegend = w.grab().toImage();
	const QColor background = w.palette().color(QPalette::Window);
	EXPECT_EQ(withLegend.pixelColor(300, 0), QColor(Qt::black)) << "page frame";
	EXPECT_EQ(withLegend.pixelColor(300, 450), QColor(Qt::black));
	// The picture is kept for viewing only; no check depends on whether it could be saved.
	withLegend.save(QString(MV_BINARY_DIR) + "/screenshots/chart_render_widget.png");
	EXPECT_EQ(withLegend.pixelColor(300, 470), background) << "below the page";
	EXPECT_EQ(withLegend.pixelColor(2, 2), QColor(Qt::white));
	// Cuts the black page frame away, so that the ink counts compare nothing but the drawn chart.
	const QImage page = withLegend.copy(1, 1, 598, 448);
	EXPECT_GT(redPixels(page), 200);
	// The member is set directly and no update is requested, because grab paints the widget anew
	// and so picks up the current values.
	w.m_discardFlags = R::DiscardLegend;
	const QImage without = w.grab().toImage().copy(1, 1, 598, 448);
	EXPECT_LT(inkPixels(without), inkPixels(page)) << "no legend text";
	EXPECT_GT(redPixels(without), 200);
	w.m_chart = nullptr;
	EXPECT_EQ(w.grab().toImage().pixelColor(2, 2), background) << "nothing without a chart";
	// painting leaves the chart in its screen state
	EXPECT_TRUE(f.chart.legendItem() == nullptr || f.chart.legendItem()->isVisible());
}


// *** Bitmap tab ***

TEST(ChartExport, BitmapSizesFollowResolutionAndRatio) {
	ChartFixture f;
	LMP::Export2BitmapWidget w;
	QSignalSpy enabled(&w, &LMP::Export2BitmapWidget::exportButtonsEnabled);
	w.setChart(&f.chart);
	// The pixel size starts as the size of the chart on screen. The millimetres follow from the
	// initial resolution of 85 dpi: 640 * 25.4 / 85 = 191.247 and 480 * 25.4 / 85 = 143.435.
	EXPECT_EQ(field(&w, "lineEditPixelX")->text(), "640");
	EXPECT_EQ(field(&w, "lineEditPixelY")->text(), "480");
	EXPECT_EQ(field(&w, "lineEditMMX")->text(), "191.247");
	EXPECT_EQ(field(&w, "lineEditMMY")->text(), "143.435");
	EXPECT_TRUE(field(&w, "lineEditMMX")->isReadOnly());
	EXPECT_EQ(w.image().size(), QSize(640, 480));
	EXPECT_GT(redPixels(w.image().toImage()), 300);
	// The last two signals show the order within one update: the buttons are switched off first
	// and on again once the image exists. At least two signals are required before the list is
	// indexed from its end.
	ASSERT_GE(enabled.size(), 2);
	EXPECT_FALSE(enabled[enabled.size() - 2][0].toBool());
	EXPECT_TRUE(enabled.last()[0].toBool());

	// In pixel mode a new resolution changes only the millimetres, 640 * 25.4 / 300 = 54.1867, and
	// the image keeps its 640 x 480 pixels.
	child<QSpinBox>(&w, "spinBox_resolution")->setValue(300);
	EXPECT_EQ(field(&w, "lineEditMMX")->text(), "54.1867");
	EXPECT_EQ(field(&w, "lineEditMMY")->text(), "40.64");
	EXPECT_EQ(w.image().size(), QSize(640, 480));

	// the ratio is kept when one side is typed
	edit(field(&w, "lineEditPixelX"), "1000");
	EXPECT_EQ(field(&w, "lineEditPixelY")->text(), "750");
	// The typed height drives the width through the 4 : 3 ratio: 100 * 4 / 3 = 133.33, which
	// becomes 133 whole pixels.
	edit(field(&w, "lineEditPixelY"), "100");
	EXPECT_EQ(field(&w, "lineEditPixelX")->text(), "133");
	EXPECT_EQ(w.image().size(), QSize(133, 100));

	// millimetre mode: the pixels follow the millimetres
	child<QRadioButton>(&w, "radioButtonMM")->setChecked(true);
	EXPECT_FALSE(field(&w, "lineEditMMX")->isReadOnly());
	EXPECT_TRUE(field(&w, "lineEditPixelX")->isReadOnly());
	// With the ratio released, the width typed below is converted on its own and does not move the
	// height.
	child<QCheckBox>(&w, "checkBoxAspectRatio")->setChecked(false);
	child<QSpinBox>(&w, "spinBox_resolution")->setValue(85);
	edit(field(&w, "lineEditMMX"), "100");
	// 100 mm at 85 dpi are 334.6 pixels and the field shows 334, so the conversion cuts the
	// fraction off instead of rounding. At 300 dpi the same 100 mm are 1181.1 pixels, shown as
	// 1181.
	EXPECT_EQ(field(&w, "lineEditPixelX")->text(), "334");
	child<QSpinBox>(&w, "spinBox_resolution")->setValue(300);
	EXPECT_EQ(field(&w, "lineEditPixelX")->text(), "1181");

	// scaled fonts carry the resolution in the image
	child<QCheckBox>(&w, "checkBoxApplyDPI")->setChecked(true);
	// Qt stores the resolution per metre as a whole number: 300 dots per inch / 0.0254 = 11811.02,
	// hence 11811.
	EXPECT_EQ(w.image().toImage().dotsPerMeterX(), 11811);
}


TEST(ChartExport, BitmapRefusesImagesAboveTheCap) {
	ChartFixture f;
	LMP::Export2BitmapWidget w;
	w.setChart(&f.chart);
	QLabel * preview = child<QLabel>(&w, "labelPreviewUnscaled");
	struct Case { int width, height; bool rendered; };
	// The second size has 2,488,313,689 pixels, which a signed 32-bit product would turn negative
	// and so below any cap. The third has 200,020,000 pixels and lies above the cap without any
	// wrap. The last two make sure that small sizes are still rendered, also right after a
	// refusal.
	const Case cases[] = {
		// 4.9e9 pixels: a 32-bit product wraps to 605,032,704 and would pass any limit above it
		{70000, 70000, false},
		{49883, 49883, false},
		{20000, 10001, false},
		{1, 1, true},
		{800, 600, true},
	};
	for (const Case & c : cases) {
		// A new spy for each size means that the signal list belongs to this setDimension call
		// alone. The ASSERT after it also protects the call to last, which needs a list that is
		// not empty.
		QSignalSpy enabled(&w, &LMP::Export2BitmapWidget::exportButtonsEnabled);
		w.setDimension(c.width, c.height, 85);
		ASSERT_FALSE(enabled.isEmpty());
		EXPECT_EQ(enabled.last()[0].toBool(), c.rendered) << c.width;
		EXPECT_EQ(!w.image().isNull(), c.rendered) << c.width;
		if (c.rendered) {
			EXPECT_EQ(w.image().size(), QSize(c.width, c.height));
			// A rendered size must also remove the refusal text that the sizes before it left in
			// the preview label.
			EXPECT_TRUE(preview->text().isEmpty());
		}
		else {
			EXPECT_EQ(preview->text(), "Bitmap too large to preview.") << c.width;
		}
	}
	// Ties the third size to the constant. If the cap is raised to 200,020,000 or more, this line
	// fails along with the case and shows that the table needs a larger size.
	EXPECT_GT(quint64(20000) * 10001, LMP::Export2BitmapWidget::MAX_PIXELS);
	// no image, nothing to copy
	w.setDimension(70000, 70000, 85);
	// The loop ended with a rendered 800 x 600 image, so the refusal also shows that the earlier
	// image is no longer offered for copying. No message box is awaited here, unlike for a copy
	// that succeeds.
	EXPECT_FALSE(w.copyToClipboard());
}


TEST(ChartExport, BitmapLeavesOutTheLegendWhenAsked) {
	ChartFixture f;
	LMP::Export2BitmapWidget w;
	w.setChart(&f.chart);
	const int withLegend = inkPixels(w.image().toImage());
	// Changing the flags renders the image again at once; the next line reads it without any
	// further call.
	w.setDiscardFlags(R::DiscardLegend);
	EXPECT_LT(inkPixels(w.image().toImage()), withLegend);
	// Fatal, because the next line dereferences the item.
	ASSERT_NE(f.chart.legendItem(), nullptr);
	EXPECT_TRUE(f.chart.legendItem()->isVisible()) << "back to the screen state";
}


TEST(ChartExport, BitmapSavesPngOfTheChosenSizeOrReportsFailure) {
	ChartFixture f;
	LMP::Export2BitmapWidget w;
	w.setChart(&f.chart);
	w.setDimension(1200, 900, 150);
	QTemporaryDir dir;
	const QString png = dir.filePath("chart.png");
	// The file exists beforehand, so the save has to replace content and not just create a file.
	writeFile(png, "old");
	ASSERT_TRUE(w.saveToFile(png));
	// The size is taken from the file read back from disk, not from the image the widget holds in
	// memory.
	const QImage saved(png);
	EXPECT_EQ(saved.size(), QSize(1200, 900));
	EXPECT_GT(redPixels(saved), 500);
	// Hidden files are listed as well, because a temporary file with a leading dot would otherwise
	// go unnoticed. Only chart.png may remain.
	EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() == 1) << "no temporary left";

	struct Case { QString path; bool keepsOld; QString text; };
	const QString gif = dir.filePath("chart.gif");	// read-only format here
	writeFile(gif, "old gif");
	const QString missing = dir.filePath("missing/chart.png");
	// The reason in brackets is built with strerror, so the expected text follows the C library
	// and locale of the machine that runs the test.
	const Case cases[] = {
		{gif, true, QString("Error writing file '%1': images in the format 'gif' cannot be written here.").arg(gif)},
		{missing, false, QString("Error writing file '%1': the folder or file does not exist (%2).")
						 .arg(missing, QString::fromLocal8Bit(std::strerror(ENOENT)))},
	};
	for (const Case & c : cases) {
		MessageBoxRecord box;
		// Has to be arranged before the save: the message box is modal and holds saveToFile until
		// something closes it. The record is filled then and can be checked once the call has
		// returned.
		closeNextMessageBox(box);
		EXPECT_FALSE(w.saveToFile(c.path)) << c.path.toStdString();
		EXPECT_TRUE(box.shown);
		EXPECT_EQ(box.title, "Export error");
		EXPECT_EQ(box.text, c.text);
		EXPECT_EQ(box.icon, QMessageBox::Critical);
		// Only the gif had earlier content to lose; in the other case even the folder is absent.
		if (c.keepsOld) {
			EXPECT_EQ(readAll(c.path), "old gif");
		}
	}

	MessageBoxRecord box;
	// A successful copy shows a box as well, so it also needs someone to close it.
	closeNextMessageBox(box);
	ASSERT_TRUE(w.copyToClipboard());
	EXPECT_EQ(box.text, "Image has been copied to the clipboard.");
	EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(1200, 900));
}


// *** Vector tab ***

TEST(ChartExport, VectorSizesRatioAndPreview) {
	ChartFixture f;
	LMP::Export2VectorWidget w;
	QSignalSpy enabled(&w, &LMP::Export2VectorWidget::exportButtonsEnabled);
	w.setChart(&f.chart);
	LMP::ChartRenderWidget * preview = child<LMP::ChartRenderWidget>(&w, "widgetVectorPreview");
	// 160 mm is the starting width, and the height follows from the 640 x 480 chart: 160 * 3 / 4 =
	// 120.
	EXPECT_EQ(field(&w, "lineEditMMX")->text(), "160");
	EXPECT_EQ(field(&w, "lineEditMMY")->text(), "120");
	ASSERT_FALSE(enabled.isEmpty());
	EXPECT_TRUE(enabled.last()[0].toBool());
	EXPECT_EQ(preview->m_chart, &f.chart);
	EXPECT_DOUBLE_EQ(preview->m_aspectRatio, 4.0 / 3);
	EXPECT_FALSE(preview->m_fitCurves) << "data reduction reaches the preview only after a toggle";

	edit(field(&w, "lineEditMMX"), "200");
	EXPECT_EQ(field(&w, "lineEditMMY")->text(), "150");
	// Typing the height works backwards through the same ratio: 90 * 4 / 3 = 120 mm wide.
	edit(field(&w, "lineEditMMY"), "90");
	EXPECT_EQ(field(&w, "lineEditMMX")->text(), "120");
	EXPECT_DOUBLE_EQ(preview->m_widthMM, 120);

	// the preview is limited to the largest size; an invalid size clears it
	edit(field(&w, "lineEditMMX"), "900");
	EXPECT_DOUBLE_EQ(preview->m_widthMM, 800);
	field(&w, "lineEditMMY")->setText("-1");
	// setText alone starts no calculation here, so the update is called directly.
	w.updateDimensions();
	EXPECT_FALSE(enabled.last()[0].toBool());
	EXPECT_EQ(preview->m_chart, nullptr);

	// A check box signals only a change of state. Switching it off and on again ensures a toggle
	// whatever state it had, and leaves it checked for the next line.
	child<QCheckBox>(&w, "checkBoxDataReduction")->setChecked(false);
	child<QCheckBox>(&w, "checkBoxDataReduction")->setChecked(true);
	EXPECT_TRUE(preview->m_fitCurves);
	// The preview has no chart at this point because of the invalid size, yet the flags must still
	// be passed on to it.
	w.setDiscardFlags(R::DiscardLegend);
	EXPECT_EQ(preview->m_discardFlags, R::DiscardFlags(R::DiscardLegend));
}


TEST(ChartExport, VectorWritesPdfAndSvgInMillimetres) {
	// The figures below hold only at 96 dpi, so a screen with another value ends the test here
	// instead of failing on every number.
	ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96);
	// The title is empty on purpose: only then does the PDF take its title from the file name.
	ChartFixture f("");
	LMP::Export2VectorWidget w;
	w.setChart(&f.chart);
	QTemporaryDir dir;

	const QString svg = dir.filePath("chart.svg");
	ASSERT_TRUE(w.saveToFile(svg));
	const QString text = QString::fromUtf8(readAll(svg));
	// 160 mm * 96 / 25.4 = 604.724 and 120 mm give 453.543, which is the exact view box. The outer
	// size is rounded up to whole pixels, 605 x 454, and converted back: 605 * 25.4 / 96 = 160.073
	// mm.
	EXPECT_TRUE(text.contains("viewBox=\"0 0 604.724 453.543\"")) << text.left(600).toStdString();
	// 605 x 454 pixels at 96 dpi, so the file says its size in millimetres
	EXPECT_TRUE(text.contains("width=\"160.073mm\" height=\"120.121mm\"")) << text.left(600).toStdString();
	EXPECT_TRUE(text.contains("#ff0000")) << "the red curve";

	// a name with more than one dot titles an untitled chart by the part before the first
	const QString pdf = dir.filePath("plot.final.pdf");
	ASSERT_TRUE(w.saveToFile(pdf));
	const QByteArray bytes = readAll(pdf);
	ASSERT_TRUE(bytes.startsWith("%PDF"));
	// The skip comes after the check of the %PDF signature, so that part runs on machines without
	// poppler too. Everything below needs the text from pdfinfo.
	if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
		GTEST_SKIP() << "poppler-utils are not installed";
	const QString info = pdfInfo(pdf);
	QRegExp size("Page size:\\s+([0-9.]+) x ([0-9.]+) pts");
	ASSERT_GE(size.indexIn(info), 0) << info.toStdString();
	// 160 x 120 mm are 453.5 x 340.2 points
	EXPECT_NEAR(size.cap(1).toDouble(), 160 / 25.4 * 72, 1.0);
	EXPECT_NEAR(size.cap(2).toDouble(), 120 / 25.4 * 72, 1.0);
	// The line break directly after the name matters: without it a title of plot.final would match
	// as well.
	EXPECT_TRUE(info.contains(QRegExp("Title:\\s+plot\\n"))) << info.toStdString();
	EXPECT_TRUE(info.contains(QRegExp("Pages:\\s+1\\n")));
}


TEST(ChartExport, VectorRefusesWhatItCannotWrite) {
	ChartFixture f;
	LMP::Export2VectorWidget w;
	QList<LMP::Export2VectorWidget::DimensionHistory> history;
	// The widget works on the caller's list through this pointer, which is why the size check at
	// the end can read history directly. The list is declared after the widget and is destroyed
	// before it.
	w.setDimensionHistory(&history);
	w.setChart(&f.chart);
	QTemporaryDir dir;
	const QString old = dir.filePath("old.emf");
	writeFile(old, "old export");
	const QString taken = dir.filePath("taken.pdf");
	ASSERT_TRUE(QDir().mkdir(taken));	// a folder where the file should go

	struct Case { QString width; QString name; const char * title; QString text; };
	const Case cases[] = {
		{"160", "chart.emf", "Export error", "EMF export is not available on this platform."},
		{"160", "chart.gif", "Export error", "Unsupported vector graphics format 'gif'."},
		{"160", "chart.jpeg", "Export error", "Unsupported vector graphics format 'jpeg'."},
		{"160", "old.emf", "Export error", "EMF export is not available on this platform."},
		{"160", "taken.pdf", "Export error", "Error writing file '" + taken + "': the name belongs to a folder ("
											 + QString::fromLocal8Bit(std::strerror(EISDIR)) + ")."},
		{"160", "missing/chart.svg", "Export error", "Error writing file '" + dir.filePath("missing/chart.svg")
													 + "': the folder or file does not exist ("
													 + QString::fromLocal8Bit(std::strerror(ENOENT)) + ")."},
		{"800.5", "chart.pdf", "Export chart", "Dimensions too large!"},
		{"x", "chart.pdf", "Export error", "Invalid graphics dimensions"},
	};
	for (const Case & c : cases) {
		// The width is set without finishing an edit, so each refusal shows that saveToFile reads
		// the field itself. The height stays at 120 throughout.
		field(&w, "lineEditMMX")->setText(c.width);
		MessageBoxRecord box;
		closeNextMessageBox(box);
		EXPECT_FALSE(w.saveToFile(dir.filePath(c.name))) << c.name.toStdString();
		EXPECT_TRUE(box.shown) << c.name.toStdString();
		EXPECT_EQ(box.title, c.title) << c.name.toStdString();
		EXPECT_EQ(box.text, c.text);
	}
	EXPECT_EQ(readAll(old), "old export");
	// One comparison covers several rules: no target file was created, no temporary file remains
	// and the old export is still there. The folder taken.pdf is not listed because the filter
	// asks for files only.
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.emf"}));
	EXPECT_TRUE(QFileInfo(taken).isDir());
	// only the attempts that got as far as writing used the size
	ASSERT_EQ(history.size(), 1);
	EXPECT_EQ(history[0].width, "160");
	// the largest size is still allowed
	field(&w, "lineEditMMX")->setText("800");
	EXPECT_TRUE(w.saveToFile(dir.filePath("big.svg")));
}


// Both tabs on a full disk of the test's own: the box names the file and the cause, and the
// earlier file stays as it was.
TEST(ChartExport, FullDiskKeepsTheEarlierFile) {
	ChartFixture f;
	LMP::Export2BitmapWidget bitmap;
	bitmap.setChart(&f.chart);
	bitmap.setDimension(400, 300, 96);
	LMP::Export2VectorWidget vector;
	vector.setChart(&f.chart);
	QTemporaryDir dir;
	const QString diskDir = dir.filePath("disk");
	// The folder has to exist before the disk is mounted on it.
	ASSERT_TRUE(QDir().mkpath(diskDir));
	MV_MOUNT_PRIVATE_DISK(disk, diskDir.toStdString(), 256);
	// Wrapping each save in a function lets one loop run the same checks on both tabs. The lambdas
	// hold the widgets by reference, which works because they are used only inside this test.
	const struct { QString file; std::function<bool (const QString &)> save; } cases[] = {
		{ diskDir + "/chart.png", [&](const QString & p) { return bitmap.saveToFile(p); } },
		{ diskDir + "/chart.svg", [&](const QString & p) { return vector.saveToFile(p); } },
		{ diskDir + "/chart.pdf", [&](const QString & p) { return vector.saveToFile(p); } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.file.toStdString());
		// The earlier file has to be written before the disk is filled, since afterwards there is
		// no room for it.
		writeFile(c.file, "earlier");
		// Fatal, because on a disk with free space the save would succeed and the checks below
		// would say nothing about the error path.
		ASSERT_TRUE(disk.fill());
		MessageBoxRecord box;
		closeNextMessageBox(box);
		EXPECT_FALSE(c.save(c.file));
		EXPECT_TRUE(box.shown);
		EXPECT_EQ(box.title, "Export error");
		EXPECT_EQ(box.text, "Error writing file '" + c.file + "': the disk is full ("
							+ QString::fromLocal8Bit(std::strerror(ENOSPC)) + ").");
		EXPECT_EQ(box.icon, QMessageBox::Critical);
		EXPECT_EQ(readAll(c.file), "earlier");
		// Makes room again, so that the next case can write its own earlier file.
		disk.unfill();
	}
}


TEST(ChartExport, VectorRemembersLastUsedSizes) {
	ChartFixture f;
	LMP::Export2VectorWidget w;
	QList<LMP::Export2VectorWidget::DimensionHistory> history;
	history.append({"100", "50", QDateTime(QDate(2020, 1, 1), QTime(0, 0))});
	w.setDimensionHistory(&history);
	w.setChart(&f.chart);
	QComboBox * combo = child<QComboBox>(&w, "comboBoxLastPlotDimensions");
	// One item for the stored 100 x 50 and the empty item in front of it.
	EXPECT_EQ(combo->count(), 2);
	QTemporaryDir dir;

	ASSERT_TRUE(w.saveToFile(dir.filePath("a.svg")));
	ASSERT_EQ(history.size(), 2);
	// The new size was appended, so it sits at index 1 behind the stored entry.
	const QDateTime first = history[1].lastUsed;
	// the clock moves on before the second use
	QElapsedTimer clock;
	clock.start();
	// Two saves within the same millisecond would carry equal times and fail the comparison below.
	// The limit of one second ends the loop if the system clock is set back meanwhile.
	while (QDateTime::currentDateTime() <= first && clock.elapsed() < 1000)
		QTest::qWait(1);
	ASSERT_TRUE(w.saveToFile(dir.filePath("b.svg")));
	ASSERT_EQ(history.size(), 2) << "the same size again";
	EXPECT_GT(history[1].lastUsed, first) << history[1].lastUsed.toString(Qt::ISODateWithMs).toStdString();
	QStringList items;
	for (int i = 0; i < combo->count(); ++i)
		items << combo->itemText(i);
	// The second use updated the time of its entry and added no item; the list also keeps its
	// order, and the selection is back on the empty item.
	EXPECT_EQ(items, QStringList({"", "100x50", "160x120"}));
	EXPECT_EQ(combo->currentIndex(), 0);

	// texts count as typed
	field(&w, "lineEditMMX")->setText("160.0");
	ASSERT_TRUE(w.saveToFile(dir.filePath("c.svg")));
	EXPECT_EQ(history.size(), 3);

	// choosing an entry fills both fields and the preview; the empty item changes nothing
	LMP::ChartRenderWidget * preview = child<LMP::ChartRenderWidget>(&w, "widgetVectorPreview");
	combo->setCurrentIndex(1);
	EXPECT_EQ(field(&w, "lineEditMMX")->text(), "100");
	EXPECT_EQ(field(&w, "lineEditMMY")->text(), "50");
	EXPECT_DOUBLE_EQ(preview->m_widthMM, 100);
	EXPECT_DOUBLE_EQ(preview->m_aspectRatio, 2);
	// Index 0 is the empty item, so the width of 100 from the choice before must stay.
	combo->setCurrentIndex(0);
	EXPECT_EQ(field(&w, "lineEditMMX")->text(), "100");

	MessageBoxRecord box;
	closeNextMessageBox(box);
	ASSERT_TRUE(w.copyToClipboard());
	EXPECT_EQ(box.text, "Data has been copied to the clipboard.");
	// The clipboard owns the returned object, so the test must not delete it.
	const QMimeData * mime = QApplication::clipboard()->mimeData();
	ASSERT_NE(mime, nullptr);
	ASSERT_TRUE(mime->hasFormat("image/svg+xml"));
	EXPECT_TRUE(mime->data("image/svg+xml").contains("<svg"));
}


// *** Export dialog ***

namespace {

/*! Answers the next file dialog with a name filter and a typed file name. */
void chooseFile(const QString & filter, const QString & name) {
	// The strings are captured by copy because the function returns before the file dialog opens;
	// references to its parameters would no longer be valid when the answer runs.
	onNextModalOf<QFileDialog>([=](QFileDialog * d) {
		d->selectNameFilter(filter);
		// This is the object name of the input field in Qt's own file dialog. A native dialog of
		// the platform has no such child and could not be answered this way.
		d->findChild<QLineEdit *>("fileNameEdit")->setText(name);
		// accept is protected in QFileDialog but public in QDialog, so the call goes through the
		// base class. It is virtual, so the file dialog's own version still runs.
		static_cast<QDialog *>(d)->accept();
	});
}

} // namespace


TEST(ChartExport, DialogComponentsAndButtons) {
	ChartFixture f;
	LMP::ExportDialog d;
	QGroupBox * group = child<QGroupBox>(&d, "groupBox_RenderFlags");
	QCheckBox * canvasBackground = child<QCheckBox>(&d, "checkBox_canvasBackground");
	// By default the choice of components is hidden, while its flags still apply to both tabs.
	EXPECT_TRUE(group->isHidden());
	EXPECT_FALSE(canvasBackground->isChecked());
	EXPECT_FALSE(canvasBackground->isEnabled());
	LMP::Export2BitmapWidget * bitmap = child<LMP::Export2BitmapWidget>(&d, "widgetExportBitmap");
	LMP::Export2VectorWidget * vector = d.export2VectorWidget();
	// The name is the sum of the two Qwt flag values, 1 for the background and 8 for the canvas
	// background.
	const R::DiscardFlags nine = R::DiscardBackground | R::DiscardCanvasBackground;
	EXPECT_EQ(bitmap->discardFlags(), nine);
	EXPECT_EQ(vector->discardFlags(), nine);
	EXPECT_EQ(child<QTabWidget>(&d, "tabWidget")->currentIndex(), 1);

	// Checking the background removes its flag and only enables the box of the canvas background.
	// That box stays unchecked, so DiscardCanvasBackground is still set in the flags compared
	// below.
	child<QCheckBox>(&d, "checkBox_background")->setChecked(true);
	EXPECT_TRUE(canvasBackground->isEnabled());
	child<QCheckBox>(&d, "checkBox_title")->setChecked(false);
	EXPECT_EQ(bitmap->discardFlags(), R::DiscardFlags(R::DiscardTitle | R::DiscardCanvasBackground));
	EXPECT_EQ(vector->discardFlags(), bitmap->discardFlags());

	// the buttons follow the widget that computed last
	QPushButton * save = child<QPushButton>(&d, "pushButtonSave");
	QPushButton * copy = child<QPushButton>(&d, "pushButtonCopyToClipboard");
	EXPECT_FALSE(save->isEnabled()) << "no chart yet";
	bitmap->setChart(&f.chart);
	vector->setChart(&f.chart);
	EXPECT_TRUE(save->isEnabled());
	EXPECT_TRUE(copy->isEnabled());
	child<QTabWidget>(&d, "tabWidget")->setCurrentIndex(0);
	EXPECT_TRUE(save->isEnabled());
	bitmap->setDimension(70000, 70000, 85);
	EXPECT_FALSE(copy->isEnabled());
	// Switching tabs brings the state of the vector tab back to the buttons; the refused bitmap
	// size belongs to the other tab and no longer counts.
	child<QTabWidget>(&d, "tabWidget")->setCurrentIndex(1);
	EXPECT_TRUE(copy->isEnabled());
}


// A program may show the chart components with its own choice: each box follows its flag, and
// both tabs get the flags of the boxes.
TEST(ChartExport, DialogShowsTheComponentsAProgramChose) {
	LMP::ExportDialog d;
	// A set flag means that the part is left out, so its box is unchecked; boxes whose flag is not
	// set become checked.
	d.showChartComponents(R::DiscardTitle | R::DiscardCanvasFrame | R::DiscardFooter);
	EXPECT_FALSE(child<QGroupBox>(&d, "groupBox_RenderFlags")->isHidden());
	const struct { const char * box; bool checked; } boxes[] = {
		{"checkBox_title", false}, {"checkBox_legend", true}, {"checkBox_canvasFrame", false},
		{"checkBox_background", true}, {"checkBox_canvasBackground", true},
	};
	for (const auto & b : boxes)
		EXPECT_EQ(child<QCheckBox>(&d, b.box)->isChecked(), b.checked) << b.box;
	EXPECT_TRUE(child<QCheckBox>(&d, "checkBox_canvasBackground")->isEnabled());
	// The footer is missing here although it was passed in: the flags are put together from the
	// boxes, and no box stands for the footer.
	const R::DiscardFlags flags = R::DiscardTitle | R::DiscardCanvasFrame;
	EXPECT_EQ(child<LMP::Export2BitmapWidget>(&d, "widgetExportBitmap")->discardFlags(), flags);
	EXPECT_EQ(d.export2VectorWidget()->discardFlags(), flags);
}


// Any Qwt plot exports, not only a chart: it is drawn as it is shown.
TEST(ChartExport, APlainQwtPlotExportsAsShown) {
	// There is no chart model behind this plot, so title, size and curve have to come from the
	// plot itself.
	QwtPlot plot;
	plot.setTitle("Plain plot");
	plot.setAxisScale(QwtPlot::xBottom, 0, 10);
	plot.setAxisScale(QwtPlot::yLeft, 0, 10);
	QwtPlotCurve * curve = new QwtPlotCurve("line");
	curve->setPen(QPen(Qt::red, 3));
	curve->setSamples(QVector<QPointF>({{0, 0}, {10, 10}}));
	// Attaching hands the curve over to the plot, which deletes its attached items by default; the
	// test must not delete it.
	curve->attach(&plot);
	plot.resize(400, 300);
	plot.replot();
	LMP::Export2BitmapWidget bitmap;
	bitmap.setChart(&plot);
	EXPECT_EQ(bitmap.image().size(), QSize(400, 300));
	EXPECT_GT(redPixels(bitmap.image().toImage()), 300);
	LMP::Export2VectorWidget vector;
	vector.setChart(&plot);
	QTemporaryDir dir;
	ASSERT_TRUE(vector.saveToFile(dir.filePath("plain.svg")));
	const QByteArray svg = readAll(dir.filePath("plain.svg"));
	EXPECT_TRUE(svg.contains("Plain plot"));
	EXPECT_TRUE(svg.contains("#ff0000")) << "the red curve";
}


TEST(ChartExport, DialogSavesUnderTheFilterExtensionAndStaysOpenOnFailure) {
	ChartFixture f;
	QTemporaryDir dir;
	struct Case { int tab; const char * filter; const char * typed; const char * written; bool ok; };
	// The chosen filter decides the extension. It is added when absent, a typed plot.JPG counts as
	// matching in spite of its case, and shot.jpg under the PNG filter becomes shot.jpg.png. The
	// EMF case is refused and drives the failure path.
	const Case cases[] = {
		{0, "JPeg(*.jpg)", "plot", "plot.jpg", true},
		{0, "JPeg(*.jpg)", "plot.JPG", "plot.JPG", true},
		{0, "PNG (*.png)", "shot.jpg", "shot.jpg.png", true},
		{1, "SVG (*.svg)", "vector", "vector.svg", true},
		{1, "EMF (*.emf)", "meta", "meta.emf", false},
	};
	for (const Case & c : cases) {
		// The directory is shared by all dialogs, so its value before each case is kept to show
		// that a failed save leaves it alone.
		const QString before = LMP::ExportDialog::lastExportDirectory();
		LMP::ExportDialog d;
		QTabWidget * tabs = child<QTabWidget>(&d, "tabWidget");
		MessageBoxRecord box;
		// Set up before exportChart, which blocks in the dialog until it closes. The references
		// stay valid because all captured objects outlive that call.
		onNextModalOf<LMP::ExportDialog>([&](LMP::ExportDialog * w) {
			tabs->setCurrentIndex(c.tab);
			// The answers to the file dialog and to the error box are both arranged before the
			// click, since the click returns only after they have been closed.
			chooseFile(c.filter, dir.filePath(c.typed));
			if (!c.ok)
				onNextModalOf<QMessageBox>([&](QMessageBox * m) {
					box.shown = true;
					box.text = m->text();
					m->done(QMessageBox::Ok);
				});
			child<QPushButton>(w, "pushButtonSave")->click();
			// a failed save leaves the dialog open
			EXPECT_EQ(w->isVisible(), !c.ok) << c.typed;
			// After a failure nothing else closes the dialog, and exportChart would wait forever.
			// Rejecting it also gives the false that is expected below.
			if (w->isVisible())
				w->reject();
		});
		const bool accepted = d.exportChart(&f.chart);
		EXPECT_EQ(accepted, c.ok) << c.typed;
		EXPECT_EQ(QFile::exists(dir.filePath(c.written)), c.ok) << c.written;
		if (c.ok) {
			EXPECT_EQ(LMP::ExportDialog::lastExportDirectory(), QDir(dir.path()).absolutePath());
		}
		else {
			EXPECT_EQ(LMP::ExportDialog::lastExportDirectory(), before);
			EXPECT_EQ(box.text, "EMF export is not available on this platform.");
		}
		EXPECT_EQ(box.shown, !c.ok);
	}
	EXPECT_EQ(QImage(dir.filePath("plot.JPG")).size(), QSize(640, 480));
}


TEST(ChartExport, DialogCopiesToClipboardAndCloses) {
	ChartFixture f;
	LMP::ExportDialog d;
	// Starts with an empty clipboard, so the image found at the end must come from this export.
	QApplication::clipboard()->clear();
	onNextModal([&](QWidget * w) {
		child<QTabWidget>(w, "tabWidget")->setCurrentIndex(0);
		saveScreenshot(w, "chart_export_dialog_bitmap");
		child<QTabWidget>(w, "tabWidget")->setCurrentIndex(1);
		saveScreenshot(w, "chart_export_dialog_vector");
		// Goes back to the bitmap tab, because copying uses the current tab and the check at the
		// end expects an image in the chart's 640 x 480 pixels.
		child<QTabWidget>(w, "tabWidget")->setCurrentIndex(0);
		onNextModalOf<QMessageBox>([](QMessageBox * m) { m->done(QMessageBox::Ok); });
		child<QPushButton>(w, "pushButtonCopyToClipboard")->click();
	});
	d.resize(973, 465);
	// True without any file being saved: a successful copy closes the dialog as accepted.
	EXPECT_TRUE(d.exportChart(&f.chart));
	EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(640, 480));
}


TEST(ChartExport, ExportWithoutWindowReadsTheFileNameAndResolution) {
	ChartFixture f;
	QTemporaryDir dir;
	const QString old = QDir::currentPath();
	// The names in the table are relative, so the current folder is moved to the temporary one. It
	// is set back on the last line, before the temporary folder is removed.
	ASSERT_TRUE(QDir::setCurrent(dir.path()));
	struct Case { const char * spec; int w, h; const char * file; QSize pixels; int dpi; };
	// The text after the first @ is the resolution, and 300 applies without it. In the third case
	// blanks around both parts are dropped and the part after the second @ is ignored. For a
	// vector file the two numbers are millimetres, so it has no pixel size or resolution to check.
	const Case written[] = {
		{"out.png@600", 1000, 500, "out.png", QSize(1000, 500), 600},
		{"plain.png", 1000, 500, "plain.png", QSize(1000, 500), 300},
		{" spaced.bmp @ 150 @x", 300, 200, "spaced.bmp", QSize(300, 200), 150},
		{"vector.svg", 160, 120, "vector.svg", QSize(), 0},
	};
	for (const Case & c : written) {
		LMP::ExportDialog d;
		EXPECT_TRUE(d.exportChart(&f.chart, c.spec, c.w, c.h)) << c.spec;
		ASSERT_TRUE(QFile::exists(dir.filePath(c.file))) << c.spec;
		if (c.dpi > 0) {
			EXPECT_EQ(QImage(dir.filePath(c.file)).size(), c.pixels) << c.spec;
			EXPECT_EQ(child<QSpinBox>(&d, "spinBox_resolution")->value(), c.dpi) << c.spec;
		}
		else {
			EXPECT_TRUE(readAll(dir.filePath(c.file)).contains("width=\"160.073mm\"")) << c.spec;
		}
	}

	struct Error { const char * spec; std::string message; };
	// The name is checked before the number: out.pdf@300 and out@300 fail although 300 is a valid
	// resolution. Text that is no number counts as 0, which is why @dpi reports the value '0'.
	const Error errors[] = {
		{"out.pdf@300", "Resolution can be only set to Bitmap graphics 'out.pdf' --generate-chart"},
		{"out@300", "Resolution can be only set to Bitmap graphics 'out' --generate-chart"},
		{"out.png@0", "Resolution with value '0' needs to be greater then 0 --generate-chart"},
		{"out.png@-5", "Resolution with value '-5' needs to be greater then 0 --generate-chart"},
		{"out.png@dpi", "Resolution with value '0' needs to be greater then 0 --generate-chart"},
	};
	for (const Error & e : errors) {
		LMP::ExportDialog d;
		try {
			d.exportChart(&f.chart, e.spec, 100, 100);
			// Reached only when no exception was thrown; without it such a case would pass
			// unnoticed.
			ADD_FAILURE() << e.spec << " did not throw";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_EQ(messages(ex), e.message) << e.spec;
			EXPECT_EQ(ex.messages().back().location, "[ExportDialog::exportChart]");
		}
	}
	EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));

	// formats without a writer take the vector branch, which refuses them
	for (const char * spec : {"out.gif", "out.jpeg", "out.png@"}) {
		LMP::ExportDialog d;
		MessageBoxRecord box;
		closeNextMessageBox(box);
		EXPECT_FALSE(d.exportChart(&f.chart, spec, 100, 100)) << spec;
		EXPECT_TRUE(box.text.startsWith("Unsupported vector graphics format")) << spec;
	}
	QDir::setCurrent(old);
}
