// The climate location widget (standard database, own files, project updates, web
// buttons) and the climate view's plots and annual values.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_div.h>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Exception.h>
#include <ZEP_Path.h>

#include <Pavix_BrowseFilenameWidget.h>
#include <Pavix_ValidatingLineEdit.h>
#include <Pavix_ValueInputComboBox.h>

#include <AROGUI_ClimateLocationWidget.h>
#include <AROGUI_ClimateTreeSelector.h>
#include <AROGUI_ClimateViewWidget.h>

#include "../../widgets/tests/AppSupportTestUtils.h"
#include "ClimateGuiTestFiles.h"
#include "ClimateGuiTestHelpers.h"
#include "common/UrlRecorder.h"

namespace {

// Widgets need a QApplication, so the environment is set up with that application type. googletest
// takes ownership of it, so nothing here may delete it; the variable exists to make the
// registration run during static initialization, ahead of the tests.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using namespace AROGUI;
using climateguitest::MessageBoxCloser;
typedef ARO::ClimateDataLoader L;

// MV_SOURCE_DIR has to expand to a string literal, because it is joined with the rest at compile
// time.
const QString STANDARD_DB = QStringLiteral(MV_SOURCE_DIR "/resources/DB_climate");
// File name without its .kvb ending: the test appends the ending to build the path and compares
// the bare text with the station name.
const QString POTSDAM = QStringLiteral("DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m");

// Finds a descendant at any depth by its object name, so renaming a widget in the form breaks the
// lookup. A miss is recorded with the name and null is returned, as EXPECT_NE does not end the
// test.
template <typename T>
T * child(QObject * parent, const char * name) {
	T * c = parent->findChild<T *>(QString::fromLatin1(name));
	EXPECT_NE(c, nullptr) << name;
	return c;
}

/*! Records the signals of a location widget. */
struct Recorder {
	// An entry with an empty string means "no climate data" was announced. That differs from an
	// empty list, which means nothing was emitted.
	QStringList					paths;
	QList<double>				albedos;
	int							reports = 0;
	QList<StationInformation>	copies;
	// The lambdas capture this and have no context object that would end the connections. The
	// recorder therefore has to stay at its address for as long as the widget may emit.
	explicit Recorder(ClimateLocationWidget & w) {
		QObject::connect(&w, &ClimateLocationWidget::climateDataPathChanged, [this](QString p) { paths << p; });
		QObject::connect(&w, &ClimateLocationWidget::albedoChanged, [this](double a) { albedos << a; });
		QObject::connect(&w, &ClimateLocationWidget::showClimateReport, [this]() { ++reports; });
		QObject::connect(&w, &ClimateLocationWidget::copyClimateToLocation,
						 [this](StationInformation s) { copies << s; });
	}
};

/*! A binary climate file with the given location and constant values. */
void writeLocatedFile(const QString & path, double longitude, double latitude, int timeZone) {
	// The target folders lie in a fresh temporary directory, so missing parents are created first;
	// mkpath also succeeds when they exist already.
	QDir().mkpath(QFileInfo(path).absolutePath());
	L loader;
	loader.m_longitude = longitude;
	loader.m_latitude = latitude;
	loader.m_timeZone = timeZone;
	loader.m_elevation = 81;
	loader.m_source = "Testsource";
	// 8760 values are 365 days of 24 hours. Time points are left unset, so the series stands for a
	// plain hourly year.
	for (int c = 0; c < L::NUM_COMPONENTS; ++c)
		loader.m_data[c].assign(8760, 1.0);
	loader.writeClimateDataZEP(ZEP::Path(path.toStdString()));
}

// Returns the curve at position n among the curves of the plot, or null when there are fewer. The
// cast is valid because itemList has already filtered by the curve type.
QwtPlotCurve * curveOf(QwtPlot * plot, int n = 0) {
	const QwtPlotItemList items = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
	return n < items.size() ? static_cast<QwtPlotCurve *>(items[n]) : nullptr;
}

} // namespace


// Follows one widget from "no climate data" to a station and on to its preview, copy and report.
// The later steps use the station selected by the earlier click, so their order matters.
TEST(ClimateLocationWidgetTest, ShowsStandardDatabaseStationAndEmitsPlaceholderPaths) {
	QTemporaryDir user;
	Settings settings;
	settings.m_climateDatabaseDir = STANDARD_DB;
	settings.m_userClimateDatabaseDir = user.path();
	ClimateLocationWidget w;
	w.resize(1087, 846);
	w.setupUI(settings);
	// Connected after setupUI, so signals sent during the setup stay out of the lists compared
	// below.
	Recorder rec(w);

	// albedo presets and time zones
	QComboBox * albedo = child<QComboBox>(&w, "comboBoxAlbedo");
	ASSERT_EQ(albedo->count(), 9);
	EXPECT_EQ(albedo->itemText(0), QStringLiteral("Dry leveled soil - 0.2"));
	EXPECT_EQ(albedo->itemText(8), QStringLiteral("Dry new fallen snow - 0.82"));
	EXPECT_EQ(albedo->itemData(7).toDouble(), 0.64);
	// Qt gives an editable combo box a completer by default, which would fill up a typed albedo
	// from the presets.
	EXPECT_EQ(albedo->completer(), nullptr);
	QComboBox * zones = child<QComboBox>(&w, "comboBoxTimeZone");
	// The index is the offset plus 12: index 0 is UTC -12, index 12 is UTC +0 and index 24 is UTC
	// +12.
	ASSERT_EQ(zones->count(), 25);
	EXPECT_EQ(zones->itemText(0), QStringLiteral("UTC -12"));
	EXPECT_EQ(zones->itemText(12), QStringLiteral("UTC +0"));
	EXPECT_EQ(zones->itemData(24).toInt(), 12);

	// "No climate data": empty path, groups hidden, copy and report off
	child<QRadioButton>(&w, "radioButtonNoClimateData")->click();
	// Exactly one emission with an empty path. Qt treats a null and an empty string as equal here,
	// so either would match.
	EXPECT_EQ(rec.paths, QStringList({QString()}));
	// The window has not been shown yet, so isVisible would be false for every child. isHidden
	// tells whether the widget itself was hidden explicitly.
	EXPECT_TRUE(child<QTabWidget>(&w, "tabWidget")->isHidden());
	for (const char * g : { "groupBoxLocation", "groupBoxPreview", "groupBoxDescription" })
		EXPECT_TRUE(child<QGroupBox>(&w, g)->isHidden()) << g;
	EXPECT_FALSE(child<QPushButton>(&w, "pushButtonCopyToLocation")->isEnabled());
	EXPECT_FALSE(child<QPushButton>(&w, "pushButtonReport")->isEnabled());

	// back to a database station: the default station of the standard database
	rec.paths.clear();
	child<QRadioButton>(&w, "radioButtonSelectClimate")->click();
	// Ends the test on a wrong count, since front() needs an entry.
	ASSERT_EQ(rec.paths.size(), 1);
	// The test has not picked a station, so this is the widget's own choice. The database
	// directory is replaced by its placeholder while the folders below it are kept.
	EXPECT_EQ(rec.paths.front(), QStringLiteral("${Climate Database}/Europe/Germany/TRY2011/") + POTSDAM + ".kvb");
	EXPECT_EQ(child<QTabWidget>(&w, "tabWidget")->currentIndex(), 0);
	EXPECT_FALSE(child<QGroupBox>(&w, "groupBoxLocation")->isHidden());
	// The plain text drops the markup, so the checks below do not depend on how the description is
	// formatted.
	const QString html = child<QTextBrowser>(&w, "textBrowserDescription")->toPlainText();
	EXPECT_TRUE(html.contains(QStringLiteral("Climate data from standard database."))) << html.toStdString();
	EXPECT_TRUE(html.contains(QStringLiteral("City/Country: "))) << html.toStdString();
	// angles with the degree sign, not a word of one language
	EXPECT_TRUE(html.contains(QStringLiteral("\u00B0"))) << html.toStdString();
	EXPECT_FALSE(html.contains(QStringLiteral("Deg"))) << html.toStdString();
	Pavix::ValidatingLineEdit * lat = child<Pavix::ValidatingLineEdit>(&w, "lineEditLatitude");
	EXPECT_TRUE(lat->isReadOnly());
	bool ok = false;
	// The tolerance accepts 51.9 to 52.9. Text that is no number would convert to 0, and the ok
	// flag tells that case from a latitude that is merely wrong.
	EXPECT_NEAR(lat->text().toDouble(&ok), 52.4, 0.5);
	EXPECT_TRUE(ok) << lat->text().toStdString();
	EXPECT_FALSE(zones->isEnabled());
	// With a station loaded the box shows the bare number, not the preset text "Dry leveled soil -
	// 0.2" that has the same value.
	EXPECT_EQ(albedo->currentText(), QStringLiteral("0.2"));

	// the preview plots the year
	ClimateViewWidget * view = child<ClimateViewWidget>(&w, "widgetClimateView");
	QwtPlot * temperature = child<QwtPlot>(view, "widgetChartTemperature");
	EXPECT_FALSE(temperature->isHidden());
	// Checked with ASSERT because the next line dereferences the curve.
	ASSERT_NE(curveOf(temperature), nullptr);
	EXPECT_EQ(curveOf(temperature)->dataSize(), 8760u);
	EXPECT_TRUE(child<QLabel>(view, "labelMeanTemperature")->text().endsWith(QStringLiteral(" C")));

	// copy and report requests
	child<QPushButton>(&w, "pushButtonCopyToLocation")->click();
	ASSERT_EQ(rec.copies.size(), 1);
	EXPECT_EQ(rec.copies.front().m_name, POTSDAM);
	EXPECT_TRUE(rec.copies.front().hasData());
	child<QPushButton>(&w, "pushButtonReport")->click();
	EXPECT_EQ(rec.reports, 1);

	// Showing the window serves the screenshot alone; processing the pending events lets layout
	// and painting happen before the picture is taken.
	w.show();
	QCoreApplication::processEvents();
	climateguitest::saveScreenshot(&w, QStringLiteral("climate_location_potsdam"));
	ClimateViewWidget standalone;
	standalone.resize(490, 993);
	// The station recorded from the copy signal is enough to fill a view that has no location
	// widget around it.
	standalone.setClimate(rec.copies.front());
	standalone.show();
	QCoreApplication::processEvents();
	climateguitest::saveScreenshot(&standalone, QStringLiteral("climate_view_potsdam"));
}


// Takes one widget through a database station, own files, a failed load and updates from a
// project. The recorder is cleared between the stages so that each list shows the emissions of its
// own stage.
TEST(ClimateLocationWidgetTest, OwnFilesUserDatabaseAndProjectUpdates) {
	QTemporaryDir tmp;
	Settings settings;
	// This directory is never created by the test; the stations used here come from the user
	// database and the project folder.
	settings.m_climateDatabaseDir = tmp.filePath("std");
	settings.m_userClimateDatabaseDir = tmp.filePath("user");
	const QString userStation = settings.m_userClimateDatabaseDir + "/Europe/x.kvb";
	climateguitest::writeClimateFile(userStation, true, true);
	const QString projectDir = tmp.filePath("p");
	const QString ownFile = projectDir + "/climate/a.kvb";
	// Coordinates with four decimals let the exact fields and the rounded description be told
	// apart: 13.0625 against 13.06, and 52.3833 against 52.38.
	writeLocatedFile(ownFile, 13.0625, 52.3833, 1);

	ClimateLocationWidget w;
	w.setupUI(settings);
	Recorder rec(w);
	// The project is given by its file, and its folder becomes the root for relative paths. The
	// project file itself need not exist.
	w.setProjectPath(ZEP::Path((projectDir + "/room.rmxml").toStdString()));

	// a user-database station
	ClimateTreeSelector * tree = child<ClimateTreeSelector>(&w, "widgetTreeSelector");
	// The source is passed as undefined, yet the emitted path must carry the placeholder of the
	// user database.
	ASSERT_TRUE(tree->selectClimateFile(ZEP::Path(userStation.toStdString()), UNDEFINED_SOURCE, true));
	EXPECT_EQ(rec.paths, QStringList({"${User Climate Database}/Europe/x.kvb"}));
	EXPECT_EQ(child<QTabWidget>(&w, "tabWidget")->currentIndex(), 0);

	// an own file, relative to the project, then absolute
	rec.paths.clear();
	child<QTabWidget>(&w, "tabWidget")->setCurrentIndex(1);
	EXPECT_TRUE(rec.paths.isEmpty()); // a tab change emits nothing
	Pavix::BrowseFilenameWidget * chooser = child<Pavix::BrowseFilenameWidget>(&w, "lineEditClimateDataFilePath");
	chooser->setFilename(ownFile);
	// The test sends the signal that ends an edit, standing in for a user who leaves the field
	// after changing it.
	emit chooser->editingFinished();
	child<QRadioButton>(&w, "radioButtonAbsoluteFilePath")->click();
	// Two emissions for the same file: the edit gives the path relative to the project, and the
	// radio button then gives it in absolute form.
	EXPECT_EQ(rec.paths, QStringList({"${Project Directory}/climate/a.kvb", ownFile}));
	EXPECT_EQ(child<QLabel>(&w, "labelFileNameReference")->text(), ownFile);
	// location fields: shortest exact texts; description: two decimals
	EXPECT_EQ(child<Pavix::ValidatingLineEdit>(&w, "lineEditLongitude")->text(), QStringLiteral("13.0625"));
	EXPECT_EQ(child<Pavix::ValidatingLineEdit>(&w, "lineEditLatitude")->text(), QStringLiteral("52.3833"));
	EXPECT_EQ(child<QComboBox>(&w, "comboBoxTimeZone")->currentText(), QStringLiteral("UTC +1"));
	const QString text = child<QTextBrowser>(&w, "textBrowserDescription")->toPlainText();
	EXPECT_TRUE(text.contains(QStringLiteral("User climate data file."))) << text.toStdString();
	EXPECT_TRUE(text.contains(QStringLiteral("Longitude: 13.06\u00B0"))) << text.toStdString();
	EXPECT_TRUE(text.contains(QStringLiteral("Latitude: 52.38\u00B0"))) << text.toStdString();
	EXPECT_TRUE(text.contains(QStringLiteral("Elevation: 81 m"))) << text.toStdString();
	child<QPushButton>(&w, "pushButtonCopyToLocation")->click();
	ASSERT_EQ(rec.copies.size(), 1);
	EXPECT_EQ(rec.copies.front().m_name, QStringLiteral("a"));
	// a name with dots of its own keeps them, as in the climate tree
	const QString dotted = projectDir + "/climate/USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb";
	writeLocatedFile(dotted, 13.0625, 52.3833, 1);
	chooser->setFilename(dotted);
	emit chooser->editingFinished();
	child<QPushButton>(&w, "pushButtonCopyToLocation")->click();
	ASSERT_EQ(rec.copies.size(), 2);
	// Only the ending .kvb may go. Cutting at the first dot would leave "USA_CA_San".
	EXPECT_EQ(rec.copies.back().m_name, QStringLiteral("USA_CA_San.Francisco.Intl.AP.724940_TMY3"));
	// Makes a readable file current again, so that the failure below has to replace a valid
	// station.
	chooser->setFilename(ownFile);
	emit chooser->editingFinished();

	// an unreadable file typed into the chooser: a box, no path, the station shown as not valid
	rec.paths.clear();
	{
		// Must exist before the signal is sent, because a modal message box would hold up the test
		// until something closes it.
		MessageBoxCloser closer;
		chooser->setFilename(tmp.filePath("missing.kvb"));
		emit chooser->editingFinished();
		EXPECT_EQ(closer.titles, QStringList({"Error while loading climate file"}));
	}
	EXPECT_TRUE(rec.paths.isEmpty());
	EXPECT_TRUE(child<QTextBrowser>(&w, "textBrowserDescription")->toPlainText()
				.contains(QStringLiteral("No valid climate selected.")));

	// project updates emit nothing
	rec.paths.clear();
	const ZEP::Path project((projectDir + "/room.rmxml").toStdString());
	// An empty path means that the project has no climate, whatever source comes with it.
	w.updateFromProject(project, ZEP::Path(), UNDEFINED_SOURCE);
	EXPECT_TRUE(child<QRadioButton>(&w, "radioButtonNoClimateData")->isChecked());
	EXPECT_TRUE(child<QTabWidget>(&w, "tabWidget")->isHidden());
	EXPECT_FALSE(child<QPushButton>(&w, "pushButtonReport")->isEnabled());
	// The source decides how the file is presented: an absolute file path opens the tab for own
	// files and checks the absolute option.
	w.updateFromProject(project, ZEP::Path(ownFile.toStdString()), ABSOLUTE_FILE_PATH);
	EXPECT_TRUE(child<QRadioButton>(&w, "radioButtonSelectClimate")->isChecked());
	EXPECT_FALSE(child<QTabWidget>(&w, "tabWidget")->isHidden());
	EXPECT_TRUE(child<QPushButton>(&w, "pushButtonReport")->isEnabled());
	EXPECT_EQ(child<QTabWidget>(&w, "tabWidget")->currentIndex(), 1);
	EXPECT_TRUE(child<QRadioButton>(&w, "radioButtonAbsoluteFilePath")->isChecked());
	w.updateFromProject(project, ZEP::Path("${User Climate Database}/Europe/x.kvb"), USER_CLIMATE_DATABASE);
	EXPECT_EQ(child<QTabWidget>(&w, "tabWidget")->currentIndex(), 0);
	EXPECT_EQ(tree->selectedClimate().m_name, QStringLiteral("x"));
	// Covers all the updates since the last clear. An emission here would report the project's own
	// value back as if the user had changed it.
	EXPECT_TRUE(rec.paths.isEmpty());

	// an unreadable own file reaches the caller, and the widget's signals work again afterwards
	EXPECT_THROW(w.updateFromProject(project, ZEP::Path(tmp.filePath("gone.kvb").toStdString()), ABSOLUTE_FILE_PATH),
				 ZEP::Exception);
	EXPECT_FALSE(w.signalsBlocked());
	EXPECT_TRUE(rec.paths.isEmpty());
	child<QRadioButton>(&w, "radioButtonNoClimateData")->click();
	EXPECT_EQ(rec.paths, QStringList({QString()}));
}


// Needs neither setupUI nor files on disk: the paths are compared as text, so the two directories
// need not exist.
TEST(ClimateLocationWidgetTest, DatabaseRelativePathsAlbedoAndLocationFields) {
	Settings settings;
	settings.m_climateDatabaseDir = QStringLiteral("/opt/db");
	settings.m_userClimateDatabaseDir = QStringLiteral("/home/u/db");
	ClimateLocationWidget w;
	w.setDatabasePaths(settings.m_climateDatabaseDir, settings.m_userClimateDatabaseDir);
	EXPECT_EQ(w.climateDBFileRelative("/opt/db/Europe/Germany/a.kvb", false),
			  QStringLiteral("${Climate Database}/Europe/Germany/a.kvb"));
	// A file outside the database still gets the placeholder. From /opt/db two steps up lead to
	// the root, and data/x.kvb follows from there.
	EXPECT_EQ(w.climateDBFileRelative("/data/x.kvb", false), QStringLiteral("${Climate Database}/../../data/x.kvb"));
	EXPECT_EQ(w.climateDBFileRelative("/home/u/db/Asia/y.kvb", true), QStringLiteral("${User Climate Database}/Asia/y.kvb"));

	Recorder rec(w);
	const QString albedoText = child<QComboBox>(&w, "comboBoxAlbedo")->currentText();
	// The widget starts with an albedo of 0.2, so setting it again is no change. The next value
	// differs by 1e-13 and counts as equal too; an exact comparison would emit for it.
	w.setAlbedo(0.2);
	w.setAlbedo(0.2000000000001);
	EXPECT_TRUE(rec.albedos.isEmpty());
	w.setAlbedo(0.3);
	EXPECT_EQ(rec.albedos, QList<double>({0.3}));
	EXPECT_EQ(child<QComboBox>(&w, "comboBoxAlbedo")->currentText(), albedoText); // until the next display

	struct Case { int timeZone; QString zone; };
	// Offsets 13 and -13 lie outside the list of -12 to +12 and fall back to UTC +0, while 3 and
	// -5 select their own entries.
	for (const Case & c : { Case{ 3, "UTC +3" }, Case{ -5, "UTC -5" }, Case{ 13, "UTC +0" }, Case{ -13, "UTC +0" } }) {
		StationInformation s;
		// Without a source the station counts as having no location, and its coordinates would be
		// shown as "---".
		s.m_climateSource = CLIMATE_DATABASE;
		s.m_timeZone = c.timeZone;
		s.m_latitude = 52.3833;
		w.updateLocationData(s, 0.37);
		EXPECT_EQ(child<QComboBox>(&w, "comboBoxTimeZone")->currentText(), c.zone) << c.timeZone;
		// 0.37 belongs to no preset, so the box has to show the number itself.
		EXPECT_EQ(child<QComboBox>(&w, "comboBoxAlbedo")->currentText(), QStringLiteral("0.37"));
		EXPECT_EQ(child<Pavix::ValidatingLineEdit>(&w, "lineEditLatitude")->text(), QStringLiteral("52.3833"));
	}
	w.updateLocationData(StationInformation(), 0.2); // no source: no location
	EXPECT_EQ(child<Pavix::ValidatingLineEdit>(&w, "lineEditLatitude")->text(), QStringLiteral("---"));
	EXPECT_EQ(child<Pavix::ValidatingLineEdit>(&w, "lineEditLongitude")->text(), QStringLiteral("---"));
}


TEST(ClimateLocationWidgetTest, WebButtonsOpenTheirAddressesWithoutBrowser) {
	climateguitest::UrlRecorder urls;
	// Calls for https go to the slot named here, looked up by its text at run time. The recorder
	// must outlive the registration, which is why it is declared outside the inner block and the
	// handler is removed at the end.
	QDesktopServices::setUrlHandler("https", &urls, "openUrl");
	{
		ClimateLocationWidget w;
		QPushButton * info = child<QPushButton>(&w, "pushButtonClimateInformation");
		QPushButton * help = child<QPushButton>(&w, "pushButtonHelp");
		EXPECT_FALSE(info->isEnabled()); // no address set
		EXPECT_FALSE(help->isEnabled());
		EXPECT_FALSE(info->icon().isNull());
		EXPECT_FALSE(child<QPushButton>(&w, "pushButtonCopyToLocation")->icon().isNull());
		// The order is German then English, first for the information page and then for help. Only
		// the German help address is left empty.
		w.setWebAddresses("https://example.org/de/info", "https://example.org/en/info", "", "https://example.org/en/help");
		info->click();
		help->click();
		EXPECT_EQ(urls.m_urls, QStringList({"https://example.org/en/info", "https://example.org/en/help"}));
		Settings german;
		german.m_langId = "de";
		w.setSettings(german);
		// Changing the language picks the addresses anew. Help was enabled in English and has to
		// go off, because its German address is empty.
		EXPECT_FALSE(help->isEnabled());
		info->click();
		EXPECT_EQ(urls.m_urls.last(), QStringLiteral("https://example.org/de/info"));
	}
	QDesktopServices::unsetUrlHandler("https");
}


// ---- climate view ----

namespace {

/*! A station held in memory (no file is read by the view). */
StationInformation memoryStation(const QString & path, size_t n, bool hourly) {
	StationInformation s;
	// The path serves as the station's identity: the view takes an equal path as the climate
	// already shown. Each station below therefore needs a path of its own.
	s.m_fileInfo = QFileInfo(path);
	s.m_hasData = true;
	for (int c = 0; c < L::NUM_COMPONENTS; ++c)
		s.m_loader.m_data[c].assign(n, 1.0);
	// 10 degrees gives a mean that is easy to check, and 0.1 per hour gives a yearly rain sum of
	// 876.
	s.m_loader.m_data[L::TEMPERATURE].assign(n, 10.0);
	s.m_loader.m_data[L::RAIN].assign(n, 0.1);
	// With time points the samples lie at 0, 3600, 7200 seconds and so on. Without them the values
	// count as an hourly year.
	if (!hourly)
		for (size_t i = 0; i < n; ++i)
			s.m_loader.m_timePoints.push_back(3600.0 * i);
	// The check bits describe the values, so they are renewed after the last series has been
	// filled.
	s.m_loader.updateCheckBits();
	return s;
}

// Short access to the view's children for the tests below. Asking for samples needs a plot that
// holds a curve at position n, even if that curve is empty.
struct View {
	ClimateViewWidget w;
	QwtPlot * plot(const char * name) { return child<QwtPlot>(&w, name); }
	QString mean() { return child<QLabel>(&w, "labelMeanTemperature")->text(); }
	QString rain() { return child<QLabel>(&w, "labelRainLoad")->text(); }
	size_t samples(const char * name, int n = 0) { return curveOf(plot(name), n)->dataSize(); }
};

} // namespace


// Feeds one view a series of stations, so each step also checks that the curves and texts of the
// station before are replaced.
TEST(ClimateViewWidgetTest, PlotsTheYearAndItsAnnualValues) {
	View v;
	const char * plots[] = { "widgetChartTemperature", "widgetChartShortwaveRadiation", "widgetChartRelativeHumidity",
							 "widgetChartLongwaveRadiation", "widgetChartRain" };
	v.w.setClimate(StationInformation()); // same (empty) path as before: nothing changes
	for (const char * p : plots)
		EXPECT_TRUE(v.plot(p)->isHidden()) << p;

	// a year of hourly values
	v.w.setClimate(memoryStation("/mem/hourly.kvb", 8760, true));
	for (const char * p : plots) {
		EXPECT_FALSE(v.plot(p)->isHidden()) << p;
		EXPECT_EQ(v.samples(p), 8760u) << p;
		EXPECT_EQ(v.plot(p)->axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
		EXPECT_EQ(v.plot(p)->axisScaleDiv(QwtPlot::xBottom).upperBound(), 365.0);
	}
	EXPECT_EQ(v.samples("widgetChartShortwaveRadiation", 1), 8760u); // diffuse
	QwtPlotCurve * t = curveOf(v.plot("widgetChartTemperature"));
	// An hourly value is drawn at the end of its hour: index 0 at 1/24 day, and index 8759 at
	// 8760/24 = 365 days.
	EXPECT_DOUBLE_EQ(t->sample(0).x(), 1.0 / 24);
	EXPECT_DOUBLE_EQ(t->sample(8759).x(), 365.0);
	EXPECT_EQ(v.mean(), QStringLiteral("10.00 C"));
	// 8760 hours at 0.1 give 876.
	EXPECT_EQ(v.rain(), QStringLiteral("876 l/m2a"));

	// relative humidity missing: its plot stays, without curve
	StationInformation noHumidity = memoryStation("/mem/nohum.kvb", 8760, true);
	noHumidity.m_loader.m_data[L::RELATIVE_HUMIDITY].assign(8760, ARO::DATA_NOT_VALID);
	noHumidity.m_loader.updateCheckBits();
	v.w.setClimate(noHumidity);
	// No samples means the curve is still attached but holds no points.
	EXPECT_EQ(v.samples("widgetChartRelativeHumidity"), 0u);
	EXPECT_EQ(v.samples("widgetChartTemperature"), 8760u);

	// explicit time points in days
	v.w.setClimate(memoryStation("/mem/three.kvb", 3, false));
	t = curveOf(v.plot("widgetChartTemperature"));
	ASSERT_EQ(t->dataSize(), 3u);
	// Explicit time points are only converted from seconds to days: 3600 / 86400 = 1/24. Unlike
	// the hourly year, this series starts at 0.
	EXPECT_DOUBLE_EQ(t->sample(1).x(), 1.0 / 24);
	EXPECT_DOUBLE_EQ(t->sample(2).x(), 2.0 / 24);

	// a component shorter than the time points: never read beyond its values
	StationInformation shortSeries = memoryStation("/mem/short.kvb", 100, false);
	shortSeries.m_loader.m_data[L::TEMPERATURE].resize(40);
	shortSeries.m_loader.m_data[L::RAIN].resize(10);
	// The time axis has 100 points, but temperature ends after 40 values and rain after 10, so
	// each series has to be cut at its own length.
	v.w.setClimate(shortSeries);
	EXPECT_EQ(v.samples("widgetChartTemperature"), 40u);
	EXPECT_EQ(v.samples("widgetChartRain"), 10u);
	EXPECT_EQ(v.mean(), QStringLiteral("10.00 C"));
	// Ten values enclose nine hourly intervals, and the sum is rounded to a whole number.
	EXPECT_EQ(v.rain(), QStringLiteral("1 l/m2a")); // 9 h at 0.1 l/m2h: 0.9

	// a single time point: no mean to speak of
	v.w.setClimate(memoryStation("/mem/one.kvb", 1, false));
	// One point spans no time, so a mean over time would divide by zero. The rain sum has no
	// interval to add and stays 0.
	EXPECT_EQ(v.mean(), QStringLiteral("---"));
	EXPECT_EQ(v.rain(), QStringLiteral("0 l/m2a"));

	// a station without file empties every curve; a second one changes nothing
	v.w.setClimate(StationInformation());
	for (const char * p : plots)
		EXPECT_EQ(v.samples(p), 0u) << p;
	// With no station the mean reads 0.00, unlike the "---" of a single time point.
	EXPECT_EQ(v.mean(), QStringLiteral("0.00 C"));
	EXPECT_EQ(v.rain(), QStringLiteral("0 l/m2a"));
	v.w.setClimate(StationInformation());
	EXPECT_EQ(v.mean(), QStringLiteral("0.00 C"));
}


TEST(ClimateViewWidgetTest, AnnualValuesInTheInterfaceLocale) {
	// Set before the view is created and restored after it is destroyed, so the texts are built
	// with a decimal comma and later tests are not affected.
	apptest::LocaleGuard german(QLocale::German);
	View v;
	StationInformation s = memoryStation("/mem/hourly.kvb", 8760, true);
	v.w.setClimate(s);
	EXPECT_EQ(v.mean(), QStringLiteral("10,00 C"));
}
