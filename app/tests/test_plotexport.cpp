// The context menu of the result plots and the schedule plot: where a right click opens it and
// where it stays the zoomer's, and its "Export..." into the chart library's export dialog, which
// writes the plot as shown (zoom, curves, legend) into PNG, SVG and PDF files, or says why not.
#include "AppGuiTestUtils.h"

#include <cerrno>
#include <cstring>

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QXmlStreamReader>

#include <qwt_abstract_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_text_label.h>

#include <ARO_ClimateDataLoader.h>

#include <Lmp_ExportDialog.h>
#include <Lmp_Export2BitmapWidget.h>
#include <Lmp_Export2VectorWidget.h>

#include <MV_Climate.h>

#include <Pavix_ValidatingLineEdit.h>

#include "../../base/tests/common/PrivateDisk.h"

#include "PlotExportMenu.h"
#include "PlotZoomer.h"
#include "ResultsWidget.h"
#include "SchedulePlot.h"
#include "TemperaturePlot.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

namespace {

/*! A click of the mouse as the window system sends it: through the top-level window, which
	also sends the context menu event of a right press. */
void clickAt(QWidget * w, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos = QPoint(-1, -1)) {
	if (pos == QPoint(-1, -1))
		pos = w->rect().center();
	QWidget * top = w->window();
	QTest::mouseClick(top->windowHandle(), button, mods, w->mapTo(top, pos));
	QApplication::processEvents();
}

/*! The open context menu of the plot, or null. */
QMenu * openMenu() {
	return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void closeMenu() {
	if (QMenu * m = openMenu())
		m->close();
	apptest::processPendingEvents();
}

QAction * exportAction(QMenu * menu) {
	return menu == nullptr ? nullptr : menu->findChild<QAction *>("actionExportPlot");
}

/*! One year of climate with a warm spell in April, so that a zoom into it shows a curve. */
void setClimate(MV::Climate & climate) {
	ARO::ClimateDataLoader & d = climate.m_solarRadiationModel.m_climateDataLoader;
	std::vector<double> t(8760), rh(8760, 60);
	for (int h = 0; h < 8760; ++h)
		t[h] = 10 + 8 * ((h % 24) / 24.0);
	d.m_data[ARO::ClimateDataLoader::TEMPERATURE] = t;
	d.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY] = rh;
	d.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION].assign(8760, 500);
	d.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION].assign(8760, 100);
}

/*! The temperature plot of a climate in a window of its own, zoomed to days 100 to 103 and
	0 to 30 C. */
struct ZoomedTemperaturePlot {
	ZoomedTemperaturePlot() {
		plot.resetPlotAxes();
		setClimate(climate);
		plot.updateLoads(&climate);
		plot.resize(900, 500);
		plot.show();
		apptest::processPendingEvents();
		plot.zoomer()->zoom(QRectF(100, 0, 3, 30));
		apptest::processPendingEvents();
	}
	MV::Climate		climate;
	TemperaturePlot	plot;
};

/*! Types text into a field and leaves it (Return would also press the dialog's default button). */
void type(QLineEdit * e, const QString & text) {
	e->selectAll();
	QTest::keyClicks(e, text);
	emit e->editingFinished();
	// the size fields take an edit and the focus loss after it as one for a moment
	QTest::qWait(150);
}

/*! What one run of the export dialog should do: the tab, the size typed, the file filter and
	the name chosen. */
struct Export {
	int			tab;			// 0 bitmap, 1 vector
	QString		width, height;	// pixels or millimetres
	QString		filter;
	QString		file;
};

/*! What happened in the dialog. */
struct Outcome {
	bool		dialogShown = false;
	bool		componentsShown = false;
	bool		closedAsSaved = false;
	QString		errorBox;		// the text of a box that said why, if one came
};

/*! Opens the context menu on the plot's title, chooses "Export..." with the mouse and answers
	the export dialog, its file dialog and an error box. Returns once the dialog has closed
	(rejected when the save failed) or after at most 20 s. */
Outcome exportFromMenu(QwtPlot * plot, const Export & e) {
	Outcome out;
	bool done = false;
	apptest::onNextModalOf<LMP::ExportDialog>([&out, &done, e](LMP::ExportDialog * dlg) {
		out.dialogShown = true;
		out.componentsShown = dlg->findChild<QGroupBox *>("groupBox_RenderFlags")->isVisibleTo(dlg);
		dlg->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(e.tab);
		QWidget * tab = e.tab == 0 ? static_cast<QWidget *>(dlg->findChild<LMP::Export2BitmapWidget *>())
								   : static_cast<QWidget *>(dlg->findChild<LMP::Export2VectorWidget *>());
		tab->findChild<QCheckBox *>("checkBoxAspectRatio")->setChecked(false);
		type(tab->findChild<QLineEdit *>(e.tab == 0 ? "lineEditPixelX" : "lineEditMMX"), e.width);
		type(tab->findChild<QLineEdit *>(e.tab == 0 ? "lineEditPixelY" : "lineEditMMY"), e.height);
		apptest::onNextModalOf<QFileDialog>([e](QFileDialog * d) {
			d->selectNameFilter(e.filter);
			d->findChild<QLineEdit *>("fileNameEdit")->setText(e.file);
			static_cast<QDialog *>(d)->accept();
		});
		apptest::onNextModalOf<QMessageBox>([&out](QMessageBox * box) {
			out.errorBox = box->text();
			box->button(QMessageBox::Ok)->click();
		}, 3000);
		dlg->findChild<QPushButton *>("pushButtonSave")->click();
		out.closedAsSaved = !dlg->isVisible() && dlg->result() == QDialog::Accepted;
		if (dlg->isVisible())
			dlg->reject();
		done = true;
	});
	clickAt(plot->titleLabel(), Qt::RightButton, Qt::NoModifier);
	QMenu * menu = openMenu();
	EXPECT_NE(exportAction(menu), nullptr) << "no menu on the title";
	if (exportAction(menu) == nullptr)
		return out;
	QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(exportAction(menu)).center());
	apptest::waitUntil([&done]() { return done; }, "the export dialog", 20000);
	apptest::processPendingEvents();
	return out;
}

/*! The texts of an SVG file's text elements, and its size in millimetres and view box. */
struct SvgFile {
	explicit SvgFile(const QByteArray & bytes) {
		QXmlStreamReader r(bytes);
		while (!r.atEnd()) {
			if (r.readNext() != QXmlStreamReader::StartElement)
				continue;
			if (r.name() == QLatin1String("svg")) {
				width = r.attributes().value("width").toString();
				height = r.attributes().value("height").toString();
				const QStringList box = r.attributes().value("viewBox").toString().split(' ', Qt::SkipEmptyParts);
				if (box.size() == 4)
					viewBox = QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
			}
			else if (r.name() == QLatin1String("text"))
				texts << r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
		}
		error = r.hasError() ? r.errorString() : QString();
	}
	QString		error;
	QString		width, height;
	QRectF		viewBox;
	QStringList	texts;
};

/*! The entries of a folder, hidden ones too (a temporary file left behind). */
QStringList entries(const QString & dir) {
	return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace


// The menu is where a user looks for it, on every result plot and on the schedule plot: on the
// title, the axes and the legend a right click opens it; on the canvas a right click goes back a
// zoom step while there is one (with Shift to the whole range), and opens the menu once there is
// none; the menu key and Shift+F10 open it as well.
TEST(PlotExportMenu, EveryResultPlotAndTheSchedulePlotHaveIt) {
	ResultsWidget results;
	results.resize(1200, 700);
	results.show();
	SchedulePlot schedule;
	schedule.setValueAxis("Set point", "C", 0, 30);
	schedule.resize(800, 400);
	schedule.show();
	apptest::processPendingEvents();

	QList<QwtPlot *> plots = results.findChildren<QwtPlot *>();
	QStringList classes;
	for (const QwtPlot * p : plots)
		classes << p->metaObject()->className();
	classes.sort();
	EXPECT_EQ(classes, QStringList({"EN15251Plot", "EnergyRequirementAnnualPlot", "MoistureLoadsHourlyPlot",
									"RadiationPlot", "TemperaturePlot", "ThermalLoadsAnnualPlot",
									"ThermalLoadsHourlyPlot", "ThermalLoadsMonthlyPlot"}));
	plots << &schedule;

	for (QwtPlot * plot : plots) {
		SCOPED_TRACE(plot->metaObject()->className());
		for (int i = 0; i < results.tabWidget()->count(); ++i)
			if (results.tabWidget()->widget(i)->isAncestorOf(plot) || results.tabWidget()->widget(i) == plot)
				results.tabWidget()->setCurrentIndex(i);
		apptest::processPendingEvents();
		ASSERT_TRUE(plot->isVisible());
		plot->replot();

		// outside the canvas: title, the left axis, the legend where there is one
		QList<QWidget *> outside = {plot->titleLabel(), plot->axisWidget(QwtPlot::yLeft)};
		if (plot->legend() != nullptr)
			outside << static_cast<QWidget *>(plot->legend());
		for (QWidget * w : outside) {
			SCOPED_TRACE(w->metaObject()->className());
			clickAt(w, Qt::RightButton, Qt::NoModifier);
			QMenu * menu = openMenu();
			ASSERT_NE(exportAction(menu), nullptr);
			EXPECT_EQ(exportAction(menu)->text(), "Export...");
			EXPECT_EQ(menu->actions().size(), 1);
			closeMenu();
		}

		QWidget * canvas = plot->canvas();
		const QList<QwtPlotZoomer *> zoomers = canvas->findChildren<QwtPlotZoomer *>();
		if (!zoomers.isEmpty()) {
			QwtPlotZoomer * zoomer = zoomers.first();
			ASSERT_EQ(zoomer->zoomRectIndex(), 0u);
			const QRectF base = zoomer->zoomBase();
			const QRectF inner(base.left() + base.width() / 4, base.top() + base.height() / 4, base.width() / 2,
							   base.height() / 2);
			zoomer->zoom(inner);
			zoomer->zoom(QRectF(inner.left(), inner.top(), inner.width() / 2, inner.height() / 2));
			clickAt(canvas, Qt::RightButton, Qt::NoModifier);
			EXPECT_EQ(openMenu(), nullptr) << "a step back, not the menu";
			EXPECT_EQ(zoomer->zoomRectIndex(), 1u);
			zoomer->zoom(1);
			clickAt(canvas, Qt::RightButton, Qt::ShiftModifier);
			EXPECT_EQ(openMenu(), nullptr) << "the whole range, not the menu";
			EXPECT_EQ(zoomer->zoomRectIndex(), 0u);
			clickAt(canvas, Qt::RightButton, Qt::ShiftModifier);
			EXPECT_EQ(openMenu(), nullptr) << "Shift with a right click never opens it";
			closeMenu();
		}
		clickAt(canvas, Qt::RightButton, Qt::NoModifier);
		EXPECT_NE(exportAction(openMenu()), nullptr) << "no zoom step left: the menu";
		closeMenu();

		for (const auto & key : {std::make_pair(Qt::Key_Menu, Qt::NoModifier), std::make_pair(Qt::Key_F10, Qt::ShiftModifier)}) {
			canvas->setFocus();
			QTest::keyClick(canvas, key.first, key.second);
			EXPECT_NE(exportAction(openMenu()), nullptr) << "key " << key.first;
			closeMenu();
		}
	}
}


// The schedule plot pans with the right button: a drag pans and opens no menu.
TEST(PlotExportMenu, ARightDragOnTheSchedulePlotPans) {
	SchedulePlot plot;
	plot.setValueAxis("Set point", "C", 0, 30);
	plot.resize(800, 400);
	plot.show();
	apptest::processPendingEvents();
	QWidget * canvas = plot.canvas();
	QWidget * top = plot.window();
	const QPoint from = canvas->mapTo(top, canvas->rect().center());
	const QPoint to = from + QPoint(-200, 0);
	QTest::mousePress(top->windowHandle(), Qt::RightButton, Qt::NoModifier, from);
	for (int k = 1; k <= 5; ++k)
		QTest::mouseMove(top->windowHandle(), from + (to - from) * k / 5);
	QTest::mouseRelease(top->windowHandle(), Qt::RightButton, Qt::NoModifier, to);
	apptest::processPendingEvents();
	EXPECT_EQ(openMenu(), nullptr);
	EXPECT_GT(plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 10) << "panned to later days";
	closeMenu();
}


// A zoomed plot from its context menu into PNG, SVG and PDF files: each holds the plot as the
// window shows it, in the size asked for. The SVG holds the axis labels of the zoom (days of April
// 2001, no month names of the whole year), the title and the legend.
TEST(PlotExport, PngSvgAndPdfFromTheContextMenuShowThePlotAsZoomed) {
	ZoomedTemperaturePlot z;
	QTemporaryDir dir;
	const Export png{0, "1000", "600", "PNG (*.png)", dir.filePath("week")};
	const Export svg{1, "160", "100", "SVG (*.svg)", dir.filePath("week")};
	const Export pdf{1, "160", "100", "PDF (*.pdf)", dir.filePath("week")};

	Outcome out = exportFromMenu(&z.plot, png);
	EXPECT_TRUE(out.dialogShown);
	EXPECT_TRUE(out.componentsShown);
	EXPECT_TRUE(out.closedAsSaved) << out.errorBox.toStdString();
	const QImage image(dir.filePath("week.png"), "PNG");
	ASSERT_FALSE(image.isNull());
	EXPECT_EQ(image.size(), QSize(1000, 600));
	// the ambient temperature's dark red line and the canvas colour of the window
	int red = 0, canvasColoured = 0;
	for (int y = 0; y < image.height(); y += 2)
		for (int x = 0; x < image.width(); x += 2) {
			const QColor c = image.pixelColor(x, y);
			red += c.red() > 150 && c.green() < 60 && c.blue() < 60;
			canvasColoured += c == QColor(240, 240, 240);
		}
	EXPECT_GT(red, 100);
	EXPECT_GT(canvasColoured, 10000);

	out = exportFromMenu(&z.plot, svg);
	EXPECT_TRUE(out.closedAsSaved) << out.errorBox.toStdString();
	const SvgFile file(apptest::fileBytes(dir.filePath("week.svg")));
	ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
	const double dpi = z.plot.screen()->logicalDotsPerInch();
	// millimetres of the whole pixels written
	ASSERT_TRUE(file.width.endsWith("mm") && file.height.endsWith("mm")) << file.width.toStdString();
	EXPECT_NEAR(file.width.chopped(2).toDouble(), 160, 25.4 / dpi);
	EXPECT_NEAR(file.height.chopped(2).toDouble(), 100, 25.4 / dpi);
	EXPECT_NEAR(file.viewBox.width(), 160 / 25.4 * int(dpi), 0.01);
	EXPECT_NEAR(file.viewBox.height(), 100 / 25.4 * int(dpi), 0.01);
	for (const char * shown : {"Wed Apr/11", "Thu Apr/12", "Climate Data", "Ambient Temperature", "Temperature [°C]"})
		EXPECT_TRUE(file.texts.contains(QString::fromUtf8(shown))) << shown << " in " << file.texts.join(" | ").toStdString();
	// the whole year has month names, the temperature axis -20 to 60 C without zoom
	for (const char * whole : {"January", "Jan", "-20", "-10"})
		EXPECT_FALSE(file.texts.contains(whole)) << whole << ": a label of the whole range";
	EXPECT_FALSE(file.texts.contains("Room Air Humidity")) << "a curve the window's legend does not show";

	out = exportFromMenu(&z.plot, pdf);
	EXPECT_TRUE(out.closedAsSaved) << out.errorBox.toStdString();
	EXPECT_TRUE(apptest::fileBytes(dir.filePath("week.pdf")).startsWith("%PDF-"));
	EXPECT_EQ(entries(dir.path()), QStringList({"week.pdf", "week.png", "week.svg"})) << "nothing else left";
	// to be looked at
	const QString shots = QString(MV_BINARY_DIR) + "/screenshots";
	QDir().mkpath(shots);
	for (const char * suffix : {"png", "svg", "pdf"}) {
		QFile::remove(shots + "/plot_export_zoomed." + suffix);
		QFile::copy(dir.filePath(QString("week.") + suffix), shots + "/plot_export_zoomed." + suffix);
	}
	// the plot is as it was
	EXPECT_EQ(z.plot.zoomer()->zoomRectIndex(), 1u);
	EXPECT_EQ(z.plot.axisScaleDiv(QwtPlot::xBottom).lowerBound(), 100);
}


// A file that cannot be written: the box names the file and the cause, no file (and no
// temporary one) is left, and the dialog stays open for another name. A folder that is missing,
// and one on a read-only disk of the test's own.
TEST(PlotExport, AFailedWriteSaysWhyAndLeavesNoFile) {
	ZoomedTemperaturePlot z;
	QTemporaryDir dir;
	const QString missing = dir.filePath("gone/week.png");
	Outcome out = exportFromMenu(&z.plot, {0, "800", "500", "PNG (*.png)", missing});
	EXPECT_TRUE(out.dialogShown);
	EXPECT_FALSE(out.closedAsSaved);
	EXPECT_EQ(out.errorBox, "Error writing file '" + missing + "': the folder or file does not exist ("
							+ QString::fromLocal8Bit(std::strerror(ENOENT)) + ").");
	EXPECT_TRUE(entries(dir.path()).isEmpty());

	const QString diskDir = dir.filePath("disk");
	ASSERT_TRUE(QDir().mkpath(diskDir));
	MV_MOUNT_PRIVATE_DISK(disk, diskDir.toStdString(), 256);
	ASSERT_TRUE(disk.setReadOnly(true));
	const Export cases[] = {
		{0, "800", "500", "PNG (*.png)", diskDir + "/week.png"},
		{1, "160", "100", "SVG (*.svg)", diskDir + "/week.svg"},
		{1, "160", "100", "PDF (*.pdf)", diskDir + "/week.pdf"},
	};
	for (const Export & c : cases) {
		SCOPED_TRACE(c.file.toStdString());
		out = exportFromMenu(&z.plot, c);
		EXPECT_FALSE(out.closedAsSaved);
		EXPECT_EQ(out.errorBox, "Error writing file '" + c.file + "': the file system is read-only ("
								+ QString::fromLocal8Bit(std::strerror(EROFS)) + ").");
		EXPECT_TRUE(entries(diskDir).isEmpty()) << entries(diskDir).join(", ").toStdString();
	}
	ASSERT_TRUE(disk.setReadOnly(false));
}


// What a German user sees: the menu says "Exportieren...", the dialog is German, shows the chart
// components with the backgrounds of the window kept, and fits a small screen. Screenshots of
// both (under a virtual X display with the menu over the plot).
TEST(PlotExport, GermanMenuAndDialog) {
	const apptest::LanguageScope german("de");
	ZoomedTemperaturePlot z;
	clickAt(z.plot.titleLabel(), Qt::RightButton, Qt::NoModifier);
	QMenu * menu = openMenu();
	ASSERT_NE(exportAction(menu), nullptr);
	EXPECT_EQ(exportAction(menu)->text(), "Exportieren...");
	apptest::processPendingEvents();
	if (QGuiApplication::platformName() == "xcb") {
		const QRect r = z.plot.frameGeometry().united(menu->frameGeometry());
		z.plot.screen()->grabWindow(0, r.x(), r.y(), r.width(), r.height())
			.save(QString(MV_BINARY_DIR) + "/screenshots/plot_context_menu_de.png");
	}
	else
		apptest::saveScreenshot(menu, "plot_context_menu_de");

	bool done = false;
	apptest::onNextModalOf<LMP::ExportDialog>([&done](LMP::ExportDialog * dlg) {
		apptest::processPendingEvents();
		EXPECT_EQ(dlg->windowTitle(), "Diagramm exportieren");
		QGroupBox * components = dlg->findChild<QGroupBox *>("groupBox_RenderFlags");
		EXPECT_TRUE(components->isVisible());
		EXPECT_EQ(components->title(), "Bestandteile des exportierten Diagramms");
		for (const char * box : {"checkBox_title", "checkBox_legend", "checkBox_canvasFrame", "checkBox_background",
								 "checkBox_canvasBackground"})
			EXPECT_TRUE(dlg->findChild<QCheckBox *>(box)->isChecked()) << box;
		EXPECT_EQ(dlg->findChild<QPushButton *>("pushButtonSave")->text(), "In Datei exportieren...");
		EXPECT_LE(dlg->width(), 1280);
		EXPECT_LE(dlg->height(), 680);
		EXPECT_LE(dlg->minimumSizeHint().width(), 1280);
		EXPECT_LE(dlg->minimumSizeHint().height(), 680);
		apptest::saveScreenshot(dlg, "plot_export_dialog_vector_de");
		dlg->findChild<QTabWidget *>("tabWidget")->setCurrentIndex(0);
		apptest::processPendingEvents();
		apptest::saveScreenshot(dlg, "plot_export_dialog_bitmap_de");
		dlg->reject();
		done = true;
	});
	QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(exportAction(menu)).center());
	apptest::waitUntil([&done]() { return done; }, "the export dialog", 20000);
	apptest::processPendingEvents();
}
