// The program and its main window: the real binary as a process (help, log errors, a start
// on a virtual display), the window's pages and their coordination, project files, and the
// way a user goes: open a project, run it, open the report, print it, save and close.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <utility>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QFileDialog>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QToolBox>
#include <QToolButton>
#include <QToolTip>

#include <qwt_picker.h>
#include <qwt_plot.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_messages.h>

#include <Pavix_AutoUpdater.h>
#include <Pavix_MaterialDatabaseSelectionWidget.h>
#include <Pavix_ReportPreview.h>
#include <Pavix_RichTextEditWidget.h>
#include <Pavix_SignalingTextEdit.h>

#include <MV_Climate.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include <AROGUI_AddClimateDataDialog.h>

#include "AppGuiTestUtils.h"
#include "common/MainWindowTestUtils.h"
#include "common/ModalScript.h"
#include "common/ReportTestFixture.h"
#include "../../base/tests/common/PrivateDisk.h"
#include "AboutDialog.h"
#include "CalculationInputWidget.h"
#include "ClimateDataDialog.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "ExportModelDialog.h"
#include "MaterialDBWidget.h"
#include "WindowDBWidget.h"
#include "../../widgets/tests/AppSupportNetTestUtils.h"
#include "../../widgets/tests/WarningCatcherTestUtils.h"
#include "ButtonBar.h"
#include "CoolingModelInputWidget.h"
#include "DIN4108_2InputWidget2.h"
#include "HeatingModelInputWidget.h"
#include "MoistureLoadInputWidget.h"
#include "ProjectDatabaseImport.h"
#include "ProjectDatabaseImportDialog.h"
#include "ProjectInformationEditWidget.h"
#include "PlotCurveWithFramedLegendIcon.h"
#include "ResultPlotSetup.h"
#include "ResultsWidget.h"
#include "ShadingDBWidget.h"
#include "RoomModelDialog.h"
#include "RunDialog.h"
#include "TemperaturePlot.h"
#include "TimePlotPicker.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

const QString APP = QString(MV_BINARY_DIR) + "/bin/MorvaneApp";

using apptest::fileBytes;
using apptest::onNextModalOf;
using mainwindowtest::answerFileDialog;
using mainwindowtest::buttonWithText;
using mainwindowtest::clearSettings;
using mainwindowtest::closeNextBox;
using mainwindowtest::fileHash;
using mainwindowtest::modalsDuring;
using mainwindowtest::openWindow;
using mainwindowtest::readFile;
using mainwindowtest::writeDemoProject;

QStringList tabTitles(const QTabWidget * tabs) {
	QStringList t;
	for (int i = 0; i < tabs->count(); ++i)
		t << tabs->tabText(i);
	return t;
}

/*! Whether the tab is enabled; a missing tab counts as expected (the moisture tab goes with the
	moisture balance, which the DIN 4108-2 modes switch off). */
bool tabEnabled(const QTabWidget * tabs, const QString & title, bool expected) {
	for (int i = 0; i < tabs->count(); ++i)
		if (tabs->tabText(i) == title)
			return tabs->isTabEnabled(i) == expected;
	if (title != "Moisture Loads")
		ADD_FAILURE() << "no tab " << title.toStdString();
	return title == "Moisture Loads";
}

/*! Runs the program with arguments and a HOME of its own; returns its exit code. */
int runApp(const QStringList & args, const QString & home, QString * out = nullptr, QString * err = nullptr) {
	QProcess p;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("HOME", home);
	env.insert("QT_QPA_PLATFORM", "offscreen");
	p.setProcessEnvironment(env);
	p.start(APP, args);
	EXPECT_TRUE(p.waitForFinished(60000));
	if (out != nullptr)
		*out = QString::fromUtf8(p.readAllStandardOutput());
	if (err != nullptr)
		*err = QString::fromUtf8(p.readAllStandardError());
	return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace


// *** the program as a process ***

TEST(AppProcess, HelpExitsWithoutLogAndUnwritableDataFolderFails) {
	ASSERT_TRUE(QFile::exists(APP)) << APP.toStdString();
	QTemporaryDir home;
	QString out, err;
	EXPECT_EQ(runApp({"--help"}, home.path(), &out), 0);
	EXPECT_TRUE(out.contains("--lang")) << out.toStdString();
	EXPECT_FALSE(QFileInfo::exists(home.path() + "/.local/share/Morvane")) << "help touched the user data folder";

	// the user data folder is a plain file: no log can be created there
	ASSERT_TRUE(QDir(home.path()).mkpath(".local/share"));
	QFile blocker(home.path() + "/.local/share/Morvane");
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	EXPECT_EQ(runApp({}, home.path(), &out, &err), 1);
	EXPECT_TRUE(err.contains("Error creating log file '" + home.path() + "/.local/share/Morvane/Morvane.log'."))
		<< err.toStdString();
}


TEST(AppProcess, StartsOnVirtualDisplayAndWritesLogHeader) {
	if (QStandardPaths::findExecutable("xvfb-run").isEmpty())
		GTEST_SKIP() << "xvfb-run is not installed";
	QTemporaryDir home;
	const QString pidFile = home.path() + "/pid";
	QProcess p;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("HOME", home.path());
	env.insert("QT_QPA_PLATFORM", "xcb");
	env.insert("QT_XCB_GL_INTEGRATION", "none");
	p.setProcessEnvironment(env);
	// exec keeps the shell's process id, so the file holds the program's id
	p.start("xvfb-run", {"-a", "sh", "-c", "echo $$ > \"$0\"; exec \"$1\"", pidFile, APP});
	ASSERT_TRUE(p.waitForStarted());
	// a busy machine starts the virtual display slowly: wait for the program and its log header
	const QString logFile = home.path() + "/.local/share/Morvane/Morvane.log";
	const QString separator = "\n" + QString(70, '-') + "\n\n";
	QDeadlineTimer deadline(60000);
	while (!deadline.hasExpired() && p.state() == QProcess::Running
		   && (readFile(pidFile).trimmed().toLongLong() <= 0 || !readFile(logFile).contains(separator)))
		QThread::msleep(50);
	const qint64 pid = readFile(pidFile).trimmed().toLongLong();
	ASSERT_GT(pid, 0) << p.readAllStandardError().toStdString();
	// it is still running once the splash screen (4 s) has closed
	QThread::sleep(5);
	ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
	const QString log = readFile(logFile);
	EXPECT_TRUE(log.startsWith("Morvane 3.5, started ")) << log.left(200).toStdString();
	EXPECT_TRUE(log.contains(separator));
	EXPECT_FALSE(log.contains("continued"));
	ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
	EXPECT_TRUE(p.waitForFinished(20000));
}


// *** the window and its pages ***

TEST(MainWindow, OpensOnDemoRoomWithTabsButtonsAndPageSwitching) {
	clearSettings();
	std::unique_ptr<RoomModelDialog> w = openWindow();
	ASSERT_NE(w->m_tabWidget, nullptr);
	EXPECT_EQ(w->windowTitle(), "Morvane - Room thermal simulation - Version 3.5");
	// thirteen pages; the demo room has no moisture balance, so its tab is taken out
	QStringList titles = {"Geometry and Climate", "Project Information", "Heating",
		"Cooling", "Mechanical Ventilation", "Infiltration", "Internal gains (equipment)", "Internal gains (occupancy)",
		"Shading Control", "Structural Shading", "DIN 4108-2", "Moisture Loads", "Advanced Settings"};
	EXPECT_EQ(w->m_tabIndex.size(), 13);
	EXPECT_EQ(w->m_tabIndex.value(static_cast<QWidget *>(w->m_moistureLoadInputWidget), -1), 11);
	ASSERT_FALSE(w->m_room->m_moistureBalanceEnabled);
	titles.removeAll("Moisture Loads");
	EXPECT_EQ(tabTitles(w->m_tabWidget), titles);
	EXPECT_TRUE(tabEnabled(w->m_tabWidget, "DIN 4108-2", false));
	EXPECT_EQ(w->m_room->m_projectFile, QString());
	EXPECT_EQ(w->m_room->m_area, MV::Room().m_area);
	// two thirds of the screen's free area (or the least the pages need), centred
	const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
	EXPECT_EQ(w->width(), qMax(2 * (screen.width() / 3), w->minimumSizeHint().width()));
	EXPECT_EQ(w->height(), qMax(2 * (screen.height() / 3), w->minimumSizeHint().height()));
	EXPECT_EQ(w->m_buttonBar->toolButtonUpdate->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
	EXPECT_EQ(w->m_buttonBar->toolButtonReport->shortcut(), QKeySequence(Qt::ALT | Qt::Key_R));

	// each database button toggles between its page and the room page
	w->m_buttonBar->toolButtonEditWindows->click();
	EXPECT_EQ(w->m_stackedLayout->currentIndex(), 3);
	EXPECT_TRUE(w->m_buttonBar->toolButtonEditWindows->isDown());
	EXPECT_FALSE(w->m_buttonBar->toolButtonEditRoom->isDown());
	w->m_buttonBar->toolButtonEditMaterials->click();
	EXPECT_EQ(w->m_stackedLayout->currentIndex(), 1);
	w->m_buttonBar->toolButtonEditMaterials->click();
	EXPECT_EQ(w->m_stackedLayout->currentIndex(), 0);
	EXPECT_TRUE(w->m_buttonBar->toolButtonEditRoom->isDown());
	// Escape does nothing; a second set-up creates nothing new
	QTest::keyClick(w.get(), Qt::Key_Escape);
	EXPECT_TRUE(w->isVisible());
	QTabWidget * tabs = w->m_tabWidget;
	w->setup();
	EXPECT_EQ(w->m_tabWidget, tabs);
	// without an update server nothing was asked for
	EXPECT_EQ(RoomModelDialog::updateInfoAddress(), QString());
	apptest::saveScreenshot(w.get(), "mainwindow_demo_" + QGuiApplication::platformName());
}


TEST(MainWindow, TabsFollowCalculationModeMoistureAndShadingType) {
	clearSettings();
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTabWidget * tabs = w->m_tabWidget;
	QComboBox * mode = w->findChild<QComboBox *>("comboBoxCalculationMode");
	ASSERT_NE(mode, nullptr);
	QCheckBox * moisture = w->findChild<QCheckBox *>("checkBoxEnableMoistureBalance");
	ASSERT_NE(moisture, nullptr);
	moisture->setChecked(true);
	const QStringList hvac = {"Heating", "Cooling", "Mechanical Ventilation", "Infiltration",
							  "Internal gains (equipment)", "Internal gains (occupancy)", "Moisture Loads"};

	mode->setCurrentIndex(mode->findData(MV::DIN4108_2Assessment::DIN_ASSESSMENT));
	EXPECT_TRUE(w->m_room->m_DIN4108_2Assessment.m_active);
	for (const QString & t : hvac)
		EXPECT_TRUE(tabEnabled(tabs, t, false)) << t.toStdString();
	EXPECT_TRUE(tabEnabled(tabs, "DIN 4108-2", true));
	EXPECT_TRUE(tabEnabled(tabs, "Advanced Settings", true));
	// shading control type 3 leaves the shading to its own page
	for (int type : {0, 3}) {
		w->updateShadingControl(type);
		EXPECT_TRUE(tabEnabled(tabs, "Shading Control", type == 3)) << type;
	}
	// region from the climate file's path in the assessment mode
	const struct { int mode; const char * path; int region; } regions[] = {
		{MV::DIN4108_2Assessment::DIN_ASSESSMENT, "Europe/Germany/DIN4108_2/Region_B.kvb", 1},
		{MV::DIN4108_2Assessment::DIN_ASSESSMENT, "Europe/Germany/Potsdam.kvb", 3},
		{MV::DIN4108_2Assessment::DIN_CUSTOM_CLIMATE, "Europe/Germany/DIN4108_2/Region_A.kvb", 3},
	};
	for (const auto & r : regions) {
		w->m_room->m_DIN4108_2Assessment.m_calculationMode = static_cast<MV::DIN4108_2Assessment::CalculationMode>(r.mode);
		w->m_climate->m_currentClimateDataFilePath = r.path;
		w->onLoadsChanged();
		EXPECT_EQ(w->m_room->m_DIN4108_2Assessment.m_climateRegion, r.region) << r.path;
		EXPECT_EQ(w->m_room->m_climateLocation, r.path);
	}
	w->m_room->m_DIN4108_2Assessment.m_climateRegion = MV::DIN4108_2Assessment::REGION_C;
	w->m_room->m_DIN4108_2Assessment.m_calculationMode = MV::DIN4108_2Assessment::USER_DEFINED;
	w->onLoadsChanged();
	EXPECT_EQ(w->m_room->m_DIN4108_2Assessment.m_climateRegion, MV::DIN4108_2Assessment::REGION_C);

	mode->setCurrentIndex(mode->findData(MV::DIN4108_2Assessment::USER_DEFINED));
	for (const QString & t : hvac)
		EXPECT_TRUE(tabEnabled(tabs, t, true)) << t.toStdString();
	EXPECT_TRUE(tabEnabled(tabs, "DIN 4108-2", false));
	EXPECT_TRUE(tabEnabled(tabs, "Shading Control", true));

	// moisture balance off removes the tab, on puts it back before "Advanced Settings"
	moisture->setChecked(false);
	EXPECT_FALSE(tabTitles(tabs).contains("Moisture Loads"));
	EXPECT_EQ(tabs->count(), 12);
	moisture->setChecked(true);
	ASSERT_EQ(tabs->count(), 13);
	EXPECT_EQ(tabs->tabText(11), "Moisture Loads");
	EXPECT_TRUE(tabs->isTabEnabled(11));
	EXPECT_EQ(tabs->tabText(12), "Advanced Settings");
}


TEST(MainWindow, UpdateCheckAsksOnlyConfiguredServerAndShowsNewerVersions) {
	clearSettings();
	apptest::HttpsServer server;
	if (!server.start())
		GTEST_SKIP() << "no loopback HTTPS responder (openssl missing)";
	Pavix::AutoUpdater::setAdditionalCaCertificates({server.certificate()});
	const QString path = "/downloads/morvane/MorvanePro.updates";
	const struct { const char * version; int requests; bool dialog; } cases[] = {
		{"3.6.0", 2, true},		// newer: the silent check, then the interactive one with its dialog
		{"3.5.0", 1, false},	// the running version: nothing to show
		{"3.x", 1, false},		// unreadable: counts as no newer version
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.version);
		server.m_requests.clear();
		server.m_routes[path].body = QByteArray("linux:setup_") + c.version + "_x86-64.run\n---HeaderEnd---\n[lang:en]\nNews\n";
		{
			QSettings s(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
			s.setValue("UpdateHost", QString("127.0.0.1:%1").arg(server.serverPort()));
		}
		QString dialogTitle;
		apptest::ModalDriver driver;
		if (c.dialog)
			driver.expect([&](QWidget * w) {
				dialogTitle = w->windowTitle();
				QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
			});
		std::unique_ptr<RoomModelDialog> w = openWindow();
		apptest::waitFor([&]() { return server.m_requests.size() >= c.requests && driver.allHandled(); }, 15000);
		apptest::spin(300);
		EXPECT_EQ(server.m_requests.size(), c.requests);
		EXPECT_EQ(driver.m_unexpected, 0);
		EXPECT_TRUE(driver.allHandled());
		EXPECT_EQ(!dialogTitle.isEmpty(), c.dialog) << dialogTitle.toStdString();
	}
	// without the setting nothing is sent
	{
		QSettings s(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
		s.remove("UpdateHost");
	}
	server.m_requests.clear();
	std::unique_ptr<RoomModelDialog> w = openWindow();
	apptest::spin(500);
	EXPECT_TRUE(server.m_requests.isEmpty());
}


// *** project files ***

// A project that cannot be read: the box names the file and why, with the line and column where
// the reading stopped, in the interface language; the window stays exactly as it was (room and
// its edits, file, title, the export button, the folder the next save starts from). The silent
// load of the start shows nothing.
TEST(MainWindowProject, ReadErrorsKeepTheWindowAsItWas) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	ASSERT_TRUE(QDir().mkpath(tmp.path() + "/mine"));
	ASSERT_TRUE(QDir().mkpath(tmp.path() + "/elsewhere"));
	const QString project = writeDemoProject(tmp.path() + "/mine/room.rmxml", *w->m_db, 2);
	ASSERT_TRUE(w->loadProject(project, false));
	w->m_room->m_area = 31;
	w->m_buttonBar->toolButtonExport->setEnabled(true);
	const QByteArray state = w->projectState();
	const QString title = w->windowTitle();
	const QString lastPath = w->m_lastPath;

	const struct { const char * name; const char * lang; const char * content; QString text; bool folder = false; } cases[] = {
		{"missing.rmxml", "en", nullptr, "Couldn't open file '%1' for reading: No such file or directory."},
		// a folder opens for reading and would read as an empty document
		{"folder.rmxml", "en", nullptr, "Couldn't open file '%1' for reading: the name belongs to a folder (Is a directory).",
		 true},
		{"empty.rmxml", "de", "", "Die Projektdatei '%1' kann nicht gelesen werden (Zeile 1, Spalte 0):\n"
								  "Vorzeitiges Ende des Dokuments."},
		{"cut.rmxml", "en", "<?xml version=\"1.0\"?>\n<RoomModelProject><Room><Geo",
		 "The project file '%1' cannot be read (line 2, column 28):\nPremature end of document."},
		{"text.rmxml", "en", "This is not a project.\n",
		 "The project file '%1' cannot be read (line 1, column 1):\nStart tag expected."},
		{"other.rmxml", "de", "<?xml version=\"1.0\"?>\n<Project/>\n",
		 "Die Projektdatei '%1' kann nicht gelesen werden (Zeile 2, Spalte 10):\n"
		 "Die Datei ist kein Raummodell-Projekt (RoomModelProject-XML erwartet)."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		apptest::LanguageScope language(c.lang);
		const QString file = tmp.path() + "/elsewhere/" + c.name;
		if (c.folder)
			ASSERT_TRUE(QDir().mkpath(file));
		if (c.content != nullptr) {
			QFile f(file);
			ASSERT_TRUE(f.open(QIODevice::WriteOnly));
			f.write(c.content);
		}
		bool read = true;
		const std::vector<mainwindowtest::SeenModal> boxes = modalsDuring([&]() { read = w->loadProject(file, false); },
			[&](QWidget * box) {
				apptest::processPendingEvents();
				apptest::saveScreenshot(box, QString("read_error_%1_%2_%3").arg(QFileInfo(file).baseName(), c.lang,
										QGuiApplication::platformName()));
				mainwindowtest::clickBoxButton(box, QMessageBox::Ok);
			});
		EXPECT_FALSE(read);
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
		EXPECT_EQ(boxes[0].text, c.text.arg(file));
		// silent: no box at all
		EXPECT_TRUE(modalsDuring([&]() { read = w->loadProject(file, true); }).empty());
		EXPECT_FALSE(read);

		EXPECT_EQ(w->projectState(), state);
		EXPECT_EQ(w->m_projectFilePath, project);
		EXPECT_EQ(w->m_room->m_projectFile, project);
		EXPECT_EQ(w->windowTitle(), title);
		EXPECT_TRUE(w->m_buttonBar->toolButtonExport->isEnabled());
		EXPECT_EQ(w->m_lastPath, lastPath);
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


TEST(MainWindowProject, SaveAsBackupLoadAndNewAskFirst) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = tmp.path() + "/room1.rmxml";

	// a name without suffix gets ".rmxml"
	answerFileDialog(tmp.path() + "/room1");
	auto box = closeNextBox();
	w->m_buttonBar->toolButtonSave->click();
	EXPECT_EQ(box->text, "Wrote project file '" + file + "'.");
	EXPECT_TRUE(QFile::exists(file));
	EXPECT_FALSE(QFile::exists(file + ".bak"));
	EXPECT_EQ(w->m_projectFilePath, file);
	EXPECT_TRUE(w->windowTitle().endsWith(" - room1.rmxml"));
	const QByteArray first = fileHash(file);

	// the file holds only this project's own saves: no backup of them
	w->m_room->m_area = 21;
	box = closeNextBox();
	w->save();
	w->m_room->m_area = 22;
	box = closeNextBox();
	w->save();
	EXPECT_FALSE(QFile::exists(file + ".bak"));
	EXPECT_EQ(w->windowTitle(), RoomModelDialog::windowTitleText("room1.rmxml"));

	// Load asks about the current project first; Cancel keeps everything
	w->m_room->m_area = 23;
	box = closeNextBox(QMessageBox::Cancel);
	w->m_buttonBar->toolButtonLoad->click();
	EXPECT_EQ(box->text, "Would you like to save the project file?");
	EXPECT_EQ(w->m_room->m_area, 23);

	// New, Save, and the file dialog cancelled: the project stays
	box = closeNextBox(QMessageBox::Save);
	answerFileDialog(QString());
	w->m_buttonBar->toolButtonNew->click();
	EXPECT_EQ(box->text, "Would you like to save the project file?");
	EXPECT_EQ(w->m_room->m_area, 23);
	EXPECT_EQ(w->m_projectFilePath, file);

	// New with Discard: the demo room without file
	box = closeNextBox(QMessageBox::Discard);
	w->m_buttonBar->toolButtonNew->click();
	EXPECT_EQ(w->m_projectFilePath, QString());
	EXPECT_EQ(w->m_room->m_area, MV::Room().m_area);
	EXPECT_EQ(w->windowTitle(), RoomModelDialog::windowTitleText(QString()));

	// the new project is unchanged: Load asks nothing and reads the file saved above
	const std::vector<mainwindowtest::SeenModal> seen = modalsDuring([&]() {
		w->m_buttonBar->toolButtonLoad->click();
	}, mainwindowtest::answerWith(file));
	ASSERT_EQ(seen.size(), 1u);
	EXPECT_EQ(seen[0].className, "QFileDialog");
	EXPECT_EQ(w->m_projectFilePath, file);
	EXPECT_EQ(w->m_room->m_area, 22);

	// the first save after opening backs up the file as it was opened; later saves keep that
	const QByteArray opened = fileHash(file);
	w->m_room->m_area = 24;
	box = closeNextBox();
	w->save();
	EXPECT_EQ(fileHash(file + ".bak"), opened);
	w->m_room->m_area = 25;
	box = closeNextBox();
	w->save();
	EXPECT_EQ(fileHash(file + ".bak"), opened);
	EXPECT_NE(fileHash(file), opened);
}


// The title bar names the project's file in one form, its name without the folder, however the
// project got it: Save As (Ctrl+S), Save (Ctrl+Shift+S) and Open (Ctrl+O), each as the user
// presses it.
TEST(MainWindowProject, TitleNamesTheFileAlikeAfterSaveAsSaveAndOpen) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString saved = tmp.path() + "/saved/room.rmxml";
	const QString other = tmp.path() + "/other/office.rmxml";
	ASSERT_TRUE(QDir().mkpath(tmp.path() + "/saved"));
	ASSERT_TRUE(QDir().mkpath(tmp.path() + "/other"));
	writeDemoProject(other, *w->m_db, 2);
	QLineEdit * area = w->m_calculationInputWidget->findChild<QLineEdit *>("lineEditArea");
	ASSERT_NE(area, nullptr);

	struct Case { const char * action; Qt::Key key; Qt::KeyboardModifiers further; QString answer; QString file; };
	const Case cases[] = {
		{"Save As", Qt::Key_S, Qt::NoModifier, saved, saved},
		{"Save", Qt::Key_S, Qt::ShiftModifier, QString(), saved},
		{"Open", Qt::Key_O, Qt::NoModifier, other, other},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.action);
		if (c.key == Qt::Key_S)
			w->m_room->m_area += 1; // something to save; Open then asks nothing
		const std::vector<mainwindowtest::SeenModal> seen =
			mainwindowtest::pressCtrl(*w, area, c.key, mainwindowtest::answerWith(c.answer), c.further);
		EXPECT_FALSE(seen.empty());
		EXPECT_EQ(w->m_projectFilePath, c.file);
		EXPECT_EQ(w->windowTitle(), RoomModelDialog::windowTitleText(QFileInfo(c.file).fileName()));
		EXPECT_FALSE(w->windowTitle().contains(tmp.path()));
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


TEST(MainWindowProject, FailedWriteLeavesTheOldFile) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString dir = tmp.path() + "/readonly";
	ASSERT_TRUE(QDir().mkpath(dir));
	const QString file = writeDemoProject(dir + "/room.rmxml", *w->m_db, 0);
	ASSERT_TRUE(w->loadProject(file, false));
	const QByteArray before = fileHash(file);
	// root writes into read-only folders: the immutable attribute stops it as well
	const bool root = geteuid() == 0;
	ASSERT_TRUE(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
	if (root && QProcess::execute("chattr", {"+i", dir}) != 0) {
		QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
		GTEST_SKIP() << "running as root without a way to make a folder read-only";
	}
	w->m_room->m_area = 33;
	// the backup fails first and is reported; saving anyway fails as well
	const std::vector<mainwindowtest::SeenModal> boxes = modalsDuring([&]() { w->save(); },
		mainwindowtest::answerWith(QString(), QMessageBox::Save));
	if (root)
		QProcess::execute("chattr", {"-i", dir});
	QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[0].title, "Backup Error");
	EXPECT_TRUE(boxes[0].text.startsWith("Couldn't write the backup copy '" + file + ".bak': ")) << boxes[0].text.toStdString();
	EXPECT_EQ(boxes[1].title, "Write Error");
	EXPECT_TRUE(boxes[1].text.startsWith("Couldn't write the project file '" + file + "': ")) << boxes[1].text.toStdString();
	EXPECT_GT(boxes[1].text.length(), QString("Couldn't write the project file '" + file + "': ").length());
	EXPECT_EQ(fileHash(file), before);
	EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList({"room.rmxml"}));
}


// The first save after opening backs the file up. On a full disk that copy cannot be made: the
// question names it and the cause, Cancel keeps everything, and saving anyway ends in the failed
// write of the project; the earlier backup stays byte for byte, never a shorter one.
TEST(MainWindowProject, BackupOnAFullDiskKeepsTheEarlierBackup) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString dir = tmp.path() + "/disk";
	ASSERT_TRUE(QDir().mkpath(dir));
	MV_MOUNT_PRIVATE_DISK(disk, QFile::encodeName(dir).toStdString(), 512);
	const QString file = writeDemoProject(dir + "/good.rmxml", *w->m_db, 0);
	// the backup of an earlier session, of another state of the project
	writeDemoProject(file + ".bak", *w->m_db, 2);
	ASSERT_TRUE(w->loadProject(file, false));
	const QByteArray earlier = fileBytes(file);
	const QByteArray earlierBackup = fileBytes(file + ".bak");
	ASSERT_NE(earlier, earlierBackup);
	w->m_room->m_area = 23;
	ASSERT_TRUE(disk.fill());
	const QString reason = "the disk is full (" + QString::fromLocal8Bit(std::strerror(ENOSPC)) + ")";
	const QString question = "Couldn't write the backup copy '" + file + ".bak': " + reason + ".\n\nSave the project anyway?";
	auto unchanged = [&]() {
		EXPECT_EQ(fileBytes(file), earlier);
		EXPECT_EQ(fileBytes(file + ".bak"), earlierBackup);
		EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
				  QStringList({"filler", "good.rmxml", "good.rmxml.bak"}));
		EXPECT_TRUE(w->isModified());
	};

	std::vector<mainwindowtest::SeenModal> boxes = modalsDuring([&]() { w->save(); },
		mainwindowtest::answerWith(QString(), QMessageBox::Cancel));
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Backup Error");
	EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
	EXPECT_EQ(boxes[0].text, question);
	unchanged();

	boxes = modalsDuring([&]() { w->save(); }, mainwindowtest::answerWith(QString(), QMessageBox::Save));
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[0].text, question);
	EXPECT_EQ(boxes[1].title, "Write Error");
	EXPECT_EQ(boxes[1].text, "Couldn't write the project file '" + file + "': " + reason + ".\nThe project has not been saved.");
	unchanged();

	disk.unfill();
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// Every way that saves the project, on a full disk: the write error names the file and the
// cause, no success box follows, and nothing goes on as if the project were saved: the window
// stays open, the project is neither replaced nor exported, its file stays byte for byte.
TEST(MainWindowProject, EverySaveOnAFullDiskStopsWhatWouldFollow) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString dir = tmp.path() + "/disk";
	ASSERT_TRUE(QDir().mkpath(dir));
	MV_MOUNT_PRIVATE_DISK(disk, QFile::encodeName(dir).toStdString(), 512);
	const QString file = writeDemoProject(dir + "/good.rmxml", *w->m_db, 2);
	ASSERT_TRUE(w->loadProject(file, false));
	// the backup of this session is made: only the project write is left to fail
	w->m_room->m_area = 21;
	EXPECT_EQ(modalsDuring([&]() { w->save(); }, mainwindowtest::answerWith(QString())).size(), 1u);
	w->m_room->m_area = 22;
	const QByteArray earlier = fileBytes(file);
	const QString other = dir + "/other.rmxml";
	const QString writeError = "Couldn't write the project file '%1': the disk is full ("
		+ QString::fromLocal8Bit(std::strerror(ENOSPC)) + ").\nThe project has not been saved.";
	// save dialogs get the other name, a save question Save, every other box Ok; an open dialog,
	// which must not come, is closed at once
	auto answer = [&](QWidget * m) {
		if (QFileDialog * fd = qobject_cast<QFileDialog *>(m)) {
			if (fd->acceptMode() == QFileDialog::AcceptSave)
				apptest::typeIntoFileDialog(fd, other);
			else
				fd->reject();
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(m))
			mainwindowtest::clickBoxButton(box, box->button(QMessageBox::Save) != nullptr ? QMessageBox::Save : QMessageBox::Ok);
		else
			mainwindowtest::clickBoxButton(m, QMessageBox::Cancel);
	};
	auto seen = [&](const std::function<void()> & action) {
		QStringList names;
		QString writeErrorText;
		for (const mainwindowtest::SeenModal & m : modalsDuring(action, answer)) {
			names << (m.className == "QMessageBox" ? m.title : m.className);
			if (m.title == "Write Error") {
				EXPECT_EQ(m.icon, QMessageBox::Critical);
				writeErrorText = m.text;
			}
		}
		return std::make_pair(names, writeErrorText);
	};

	const struct { const char * name; std::function<void()> action; QStringList modals; QString target; } cases[] = {
		{"save as", [&]() { w->m_buttonBar->toolButtonSave->click(); }, {"QFileDialog", "Write Error"}, other},
		{"save", [&]() { w->save(); }, {"Write Error"}, file},
		{"close", [&]() { EXPECT_FALSE(w->close()); }, {"Save Project File", "Write Error"}, file},
		{"load", [&]() { w->m_buttonBar->toolButtonLoad->click(); }, {"Save Project File", "Write Error"}, file},
		{"new", [&]() { w->m_buttonBar->toolButtonNew->click(); }, {"Save Project File", "QFileDialog", "Write Error"},
		 other},
	};
	ASSERT_TRUE(disk.fill());
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		const auto result = seen(c.action);
		EXPECT_EQ(result.first, c.modals);
		EXPECT_EQ(result.second, writeError.arg(c.target));
		EXPECT_EQ(w->m_room->m_area, 22);
		EXPECT_EQ(w->m_projectFilePath, file);
		EXPECT_TRUE(w->isModified());
		EXPECT_EQ(fileBytes(file), earlier);
		EXPECT_FALSE(QFileInfo::exists(other));
	}

	// a project without file is saved before the model export: that fails, and no export follows
	disk.unfill();
	modalsDuring([&]() { w->m_buttonBar->toolButtonNew->click(); }, mainwindowtest::answerWith(QString(), QMessageBox::Discard));
	ASSERT_EQ(w->m_room->m_projectFile, QString());
	ASSERT_TRUE(disk.fill());
	const auto result = seen([&]() { w->onToolButtonExportModelClicked(); });
	EXPECT_EQ(result.first, QStringList({"Model export", "QFileDialog", "Write Error"}));
	EXPECT_EQ(result.second, writeError.arg(other));
	EXPECT_EQ(w->m_room->m_projectFile, QString());
	EXPECT_FALSE(QFileInfo::exists(other));

	disk.unfill();
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


TEST(MainWindowProject, ProjectItemsOfAFileGoThroughTheImportPolicy) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(1);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	// a project whose wall is known only to the file
	MV::Database db = *w->m_db;
	MV::Material clay;
	clay.setNameString("en:Project clay");
	clay.m_lambda = 0.8;
	clay.m_rho = 1500;
	clay.m_cT = 1000;
	MV::ConstructionType wall;
	wall.setNameString("en:Project wall");
	wall.m_materialIds = {db.importProjectMaterial(clay, 20001)};
	wall.m_d = {0.3};
	MV::Room room;
	room.m_constructions[1].m_constructionId = db.importProjectConstructionType(wall, 20002);
	const QString file = tmp.path() + "/clay.rmxml";
	QString err;
	ASSERT_TRUE(room.writeProjectFile(file, &db, err)) << err.toStdString();

	ASSERT_TRUE(w->loadProject(file, false));
	EXPECT_EQ(w->m_db->m_projectConstructionIds.size(), 1);
	// an edit, so that closing asks about saving
	w->m_room->m_area = 17;
	// Discard still asks which items to keep; cancelling that keeps the window open
	bool asked = false;
	auto box = closeNextBox(QMessageBox::Discard);
	onNextModalOf<ProjectDatabaseImportDialog>([&](ProjectDatabaseImportDialog * dlg) {
		asked = true;
		dlg->reject();
	});
	EXPECT_FALSE(w->close());
	EXPECT_TRUE(asked);
	EXPECT_TRUE(w->isVisible());
	// New with Discard drops the project's own items without asking
	box = closeNextBox(QMessageBox::Discard);
	w->m_buttonBar->toolButtonNew->click();
	EXPECT_TRUE(w->m_db->m_projectConstructionIds.isEmpty());
	EXPECT_TRUE(w->m_db->m_projectMaterialIds.isEmpty());
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
}


namespace {

/*! The item table of database page 1..4 of the window. */
QTableView * dbPageTable(RoomModelDialog * w, int page) {
	if (page == 1)
		return w->m_materialDBWidget->findChild<Pavix::MaterialDatabaseSelectionWidget *>()->findChild<QTableView *>();
	QWidget * pages[] = {w->m_constructionDBWidget, w->m_windowDBWidget, w->m_shadingDBWidget};
	return pages[page - 2]->findChild<QTableView *>("tableView");
}

/*! The ids in the rows the table shows (the material table keeps them in Qt::UserRole + 1). */
QSet<unsigned int> listedIds(QTableView * view, int page) {
	QSet<unsigned int> ids;
	for (int row = 0; row < view->verticalHeader()->count(); ++row)
		ids.insert(view->model()->index(row, 0).data(page == 1 ? Qt::UserRole + 1 : Qt::UserRole).toUInt());
	return ids;
}

template <typename T>
QSet<unsigned int> keys(const std::map<unsigned int, T> & items) {
	QSet<unsigned int> ids;
	for (const auto & p : items)
		ids.insert(p.first);
	return ids;
}

QSet<unsigned int> databaseIds(const MV::Database & db, int page) {
	switch (page) {
		case 1 : return keys(db.m_materials);
		case 2 : return keys(db.m_constructions);
		case 3 : return keys(db.m_windows);
		default : return keys(db.m_shadingTypes);
	}
}

} // namespace


// Saving stores the project's own items as user items: the database page on screen lists the
// copies at once and keeps its current item, and the other pages list them when shown.
TEST(MainWindowProject, StoredProjectItemsAppearInTheDatabasePages) {
	QTemporaryDir tmp;
	for (int visible = 1; visible <= 4; ++visible) {
		SCOPED_TRACE(visible);
		clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(2);
		std::unique_ptr<RoomModelDialog> w = openWindow();
		// a wall, its material, a window and a shading known only to the file; named anew
		// each round, so that no user item of an earlier round equals them
		const QString round = QString::number(visible);
		MV::Database db = *w->m_db;
		MV::Material clay;
		clay.setNameString("en:Project clay " + round);
		MV::ConstructionType wall;
		wall.setNameString("en:Project wall " + round);
		wall.m_materialIds = {db.importProjectMaterial(clay, 20001)};
		wall.m_d = {0.3};
		MV::WindowType window("en:Project window " + round, 0.7, 0.5, 1.1);
		MV::ShadingType blind("en:Project blind " + round, 0.3);
		MV::Room room;
		room.m_constructions[0].m_constructionId = db.importProjectConstructionType(wall, 20002);
		room.m_constructions[0].m_windowId = db.importProjectWindowType(window, 20003);
		room.m_constructions[0].m_shadingTypeId = db.importProjectShadingType(blind, 20004);
		const QString file = tmp.path() + "/project" + round + ".rmxml";
		QString err;
		ASSERT_TRUE(room.writeProjectFile(file, &db, err)) << err.toStdString();
		ASSERT_TRUE(w->loadProject(file, false));

		w->setCurrentPage(visible);
		QTableView * view = dbPageTable(w.get(), visible);
		view->selectRow(0);
		const QVariant current = view->selectionModel()->currentIndex().data(visible == 1 ? Qt::UserRole + 1
																							: Qt::UserRole);
		ASSERT_TRUE(current.isValid());
		const QSet<unsigned int> before = databaseIds(*w->m_db, visible);
		auto box = closeNextBox();
		w->save();
		EXPECT_EQ(box->title, "Room-Model");
		EXPECT_EQ(databaseIds(*w->m_db, visible).size(), before.size() + 1);
		EXPECT_EQ(listedIds(view, visible), databaseIds(*w->m_db, visible));
		EXPECT_EQ(view->selectionModel()->currentIndex().data(visible == 1 ? Qt::UserRole + 1 : Qt::UserRole),
				  current);
		for (int page = 1; page <= 4; ++page) {
			SCOPED_TRACE(page);
			w->setCurrentPage(page);
			EXPECT_EQ(listedIds(dbPageTable(w.get(), page), page), databaseIds(*w->m_db, page));
		}
	}
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
}


// *** simulation runs ***

TEST(MainWindowRun, FailuresLeaveAUsableWindow) {
	clearSettings();
	std::unique_ptr<RoomModelDialog> w = openWindow();
	// automatic saving for a project without file: nothing runs
	MV::MorvaneModelInterface * before = &*w->m_modelInterface;
	onNextModalOf<RunDialog>([](RunDialog * dlg) {
		dlg->findChild<QCheckBox *>("checkBox")->setChecked(true);
		dlg->findChild<QRadioButton *>("radioButton2Year")->setChecked(true);
		dlg->accept();
	});
	auto box = closeNextBox();
	w->m_buttonBar->toolButtonUpdate->click();
	EXPECT_EQ(box->title, "Project not yet saved");
	EXPECT_EQ(&*w->m_modelInterface, before);
	EXPECT_TRUE(w->m_room->m_cyclicTwoYearSimulation);
	w->m_room->m_cyclicTwoYearSimulation = false;

	// no complete results: neither export nor a report without run
	box = closeNextBox();
	w->m_buttonBar->toolButtonExport->setEnabled(true);
	w->m_buttonBar->toolButtonExport->click();
	EXPECT_EQ(box->title, "Export Error");
	// the report's run dialog offers no skipping and says why
	bool reportAsked = false;
	onNextModalOf<RunDialog>([&](RunDialog * dlg) {
		reportAsked = true;
		EXPECT_EQ(buttonWithText(dlg, "Skip simulation"), nullptr);
		QLabel * text = dlg->findChild<QLabel *>("labelRunRequired");
		EXPECT_TRUE(text != nullptr && text->isVisible());
		dlg->reject();
	});
	w->m_buttonBar->toolButtonReport->click();
	EXPECT_TRUE(reportAsked);

	// an unknown climate location fails the initialisation: the view shows the new, empty model
	{
		QSettings s(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
		s.setValue("OutputAutomaticSave", false);
	}
	// first two good days on screen, then the failed run
	const QString location = w->m_room->m_climateLocation;
	w->m_room->m_simulationEndTime = 2 * 86400;
	ASSERT_TRUE(w->runSimulation());
	EXPECT_TRUE(w->m_resultsWidget->temperaturePlot()->operativeTemperatureCurve()->isVisible());
	EXPECT_EQ(w->m_progressBar->value(), 8760);
	// the export names every file it could not write (folders in their place) and writes the others
	QTemporaryDir out;
	ASSERT_TRUE(QDir(out.path()).mkdir("states.tsv"));
	ASSERT_TRUE(QDir(out.path()).mkdir("wall_fluxes.tsv"));
	answerFileDialog(out.path());
	box = closeNextBox();
	w->m_buttonBar->toolButtonExport->click();
	EXPECT_EQ(box->title, "Export Error");
	const QString why = ": the name belongs to a folder (" + QString::fromLocal8Bit(std::strerror(EISDIR)) + ")";
	EXPECT_EQ(box->text, "These result files could not be written:\n'" + out.path() + "/states.tsv'" + why + "\n'"
			  + out.path() + "/wall_fluxes.tsv'" + why);
	EXPECT_GT(QFileInfo(out.path() + "/fluxes.tsv").size(), 1000);
	EXPECT_EQ(w->m_lastPath, out.path());
	w->m_room->m_climateLocation = "Nowhere/None.kvb";
	box = closeNextBox();
	EXPECT_FALSE(w->runSimulation());
	EXPECT_FALSE(w->m_resultsWidget->temperaturePlot()->operativeTemperatureCurve()->isVisible());
	const QString screenLog = QDir::homePath() + "/MorvaneDefaultProject/log/screenlog.txt";
	// the box says what is wrong; the bar is empty again
	EXPECT_EQ(box->text, "Error during solver initialization:\n\nMissing climate data for location 'Nowhere/None.kvb'.\n\n"
			  "Details are in the log file '" + screenLog + "'.");
	EXPECT_EQ(w->m_progressBar->value(), 0);
	EXPECT_TRUE(readFile(screenLog).contains("Missing climate data for location 'Nowhere/None.kvb'."));
	EXPECT_TRUE(readFile(screenLog).startsWith("Morvane 3.5, started "));
	EXPECT_TRUE(w->m_buttonBar->toolButtonUpdate->isEnabled());
	EXPECT_TRUE(w->m_buttonBar->toolButtonExport->isEnabled());
	// a repaint of the results uses the live model
	w->m_resultsWidget->repaint();
	w->onOutputUpdatedNeeded();
	QApplication::processEvents();
	EXPECT_FALSE(w->m_modelInterface->m_outputManager.m_resultsComplete);
	w->m_room->m_climateLocation = location;
}


// The export button offers results only while the window holds results: a run enables
// it, New (as Load) drops the results and disables it.
TEST(MainWindowRun, ExportIsOfferedOnlyWithResults) {
	clearSettings();
	std::unique_ptr<RoomModelDialog> w = openWindow();
	EXPECT_FALSE(w->m_buttonBar->toolButtonExport->isEnabled());
	w->m_room->m_simulationEndTime = 2 * 86400;
	ASSERT_TRUE(w->runSimulation());
	ASSERT_TRUE(w->hasProjectResults());
	EXPECT_TRUE(w->m_buttonBar->toolButtonExport->isEnabled());
	auto box = closeNextBox(QMessageBox::Discard);
	w->m_buttonBar->toolButtonNew->click();
	EXPECT_EQ(box->text, "Would you like to save the project file?");
	EXPECT_FALSE(w->hasProjectResults());
	EXPECT_FALSE(w->m_buttonBar->toolButtonExport->isEnabled());
	EXPECT_TRUE(w->m_buttonBar->toolButtonNew->isEnabled());
	EXPECT_TRUE(w->m_buttonBar->toolButtonUpdate->isEnabled());
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


TEST(MainWindowRun, CloseDuringRunAbortsIt) {
	clearSettings();
	std::unique_ptr<RoomModelDialog> w = openWindow();
	// an edited project; a close request arrives while the run processes events, Cancel keeps the window
	w->m_room->m_area = 17;
	bool asked = false;
	testsupport::runLater(300, [&]() {
		onNextModalOf<QMessageBox>([&](QMessageBox * box) {
			asked = box->text() == "Closing the window stops the running calculation, even if you cancel here.\n\n"
								   "Would you like to save the project file?";
			box->button(QMessageBox::Cancel)->click();
		});
		w->close();
	});
	EXPECT_FALSE(w->runSimulation());
	EXPECT_TRUE(asked);
	EXPECT_TRUE(w->isVisible());
	EXPECT_FALSE(w->m_modelInterface->m_outputManager.m_resultsComplete);
	const QString log = readFile(QDir::homePath() + "/MorvaneDefaultProject/log/screenlog.txt");
	EXPECT_TRUE(log.trimmed().endsWith("Simulation aborted.")) << log.right(300).toStdString();
	EXPECT_TRUE(w->m_buttonBar->toolButtonNew->isEnabled());
	EXPECT_EQ(w->m_progressBar->value(), 0);
}


// *** the way a user goes ***

namespace {

/*! Opens a project of the given length, runs it with automatic saving, checks results and
	screen log; returns the run's wall time in seconds. */
double openAndRun(RoomModelDialog & w, const QString & dir, const QString & name, double days) {
	const QString file = writeDemoProject(dir + "/" + name + ".rmxml", *w.m_db, days);
	EXPECT_TRUE(w.loadProject(file, false));
	EXPECT_FALSE(w.m_buttonBar->toolButtonExport->isEnabled());
	onNextModalOf<RunDialog>([](RunDialog * dlg) {
		dlg->findChild<QCheckBox *>("checkBox")->setChecked(true);
		QPushButton * run = dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
		EXPECT_EQ(run->text(), "Run simulation");
		run->click();
	});
	QElapsedTimer clock;
	clock.start();
	w.m_buttonBar->toolButtonUpdate->click();
	const double seconds = clock.elapsed() / 1000.0;
	const MV::OutputManager & om = w.m_modelInterface->m_outputManager;
	EXPECT_TRUE(om.m_resultsComplete);
	const unsigned int hours = static_cast<unsigned int>((days > 0 ? days : 365) * 24);
	EXPECT_EQ(om.m_stateSeries[MV::OutputManager::SQ_Time].size(), hours + 1);
	EXPECT_EQ(w.m_progressBar->value(), 8760);
	EXPECT_TRUE(w.m_buttonBar->toolButtonExport->isEnabled());

	const QString work = dir + "/" + name;
	const QString screenLog = readFile(work + "/log/screenlog.txt");
	EXPECT_TRUE(screenLog.startsWith("Morvane 3.5, started ")) << screenLog.left(100).toStdString();
	EXPECT_TRUE(screenLog.contains("continued"));
	QStringList files = {"states.tsv", "fluxes.tsv", "flux_integrals.tsv", "flux_month_integrals.tsv",
						 "wall_states.tsv", "wall_fluxes.tsv", "wall_flux_integrals.tsv", "RoomTemperature.kvd"};
	if (w.m_room->m_moistureBalanceEnabled)
		files << "RoomRelativeHumidity.kvd";
	for (const QString & f : files)
		EXPECT_GT(QFileInfo(work + "/results/" + f).size(), 1000) << f.toStdString();
	const QStringList rows = readFile(work + "/results/states.tsv").split('\n', Qt::SkipEmptyParts);
	EXPECT_EQ(rows.size(), static_cast<int>(hours + 2));
	// messages go to the global log again
	ZEP::ZEP_Message("after the run", ZEP::MT_WARNING, "[test]", 1);
	EXPECT_FALSE(readFile(work + "/log/screenlog.txt").contains("after the run"));
	std::cout << "[ timing   ] " << name.toStdString() << ": " << seconds << " s" << std::endl;
	return seconds;
}

} // namespace


TEST(MainWindowEndToEnd, OpenRunReportPrintSaveClose) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString platform = QGuiApplication::platformName();
	const double t30 = openAndRun(*w, tmp.path(), "demo30", 30);
	EXPECT_LT(t30, 120);
	QApplication::processEvents();
	apptest::saveScreenshot(w.get(), "mainwindow_after_run_" + platform);
	if (platform == "xcb") {
		apptest::processPendingEvents();
		QGuiApplication::primaryScreen()->grabWindow(0).save(QString(MV_BINARY_DIR) + "/screenshots/screen_after_run_xcb.png");
	}

	// the report of this run, without a new one
	const QString pdf = QString(MV_BINARY_DIR) + "/screenshots/mainwindow_report_" + platform + ".pdf";
	QFile::remove(pdf);
	bool previewSeen = false;
	onNextModalOf<RunDialog>([&](RunDialog * dlg) {
		onNextModalOf<Pavix::ReportPreview>([&](Pavix::ReportPreview * preview) {
			previewSeen = true;
			EXPECT_EQ(preview->windowTitle(), "Assessment report");
			QToolBox * box = preview->findChild<QToolBox *>();
			EXPECT_TRUE(box != nullptr && box->count() >= 2 && box->itemText(box->count() - 2) == "Input options"
						&& box->itemText(box->count() - 1) == "Output options");
			preview->resize(1200, 900);
			QApplication::processEvents();
			apptest::saveScreenshot(preview, "mainwindow_report_preview_" + QGuiApplication::platformName());
			QPrinter printer(QPrinter::HighResolution);
			printer.setOutputFormat(QPrinter::PdfFormat);
			printer.setOutputFileName(pdf);
			preview->printReport(&printer);
			preview->reject();
		});
		buttonWithText(dlg, "Skip simulation")->click();
	});
	w->m_buttonBar->toolButtonReport->click();
	EXPECT_TRUE(previewSeen);
	EXPECT_GT(QFileInfo(pdf).size(), 10000);

	// the one-year case, within a sane time
	const double t365 = openAndRun(*w, tmp.path(), "demo365", 0);
	EXPECT_LT(t365, 600);
	QApplication::processEvents();
	apptest::saveScreenshot(w.get(), "mainwindow_year_" + platform);
	RecordProperty("run30days_s", QString::number(t30).toStdString());
	RecordProperty("run365days_s", QString::number(t365).toStdString());

	// save (Ctrl+Shift+S) over the opened file, then close with Discard
	const QString file = tmp.path() + "/demo365.rmxml";
	w->activateWindow();
	QApplication::setActiveWindow(w.get());
	QApplication::processEvents();
	auto box = closeNextBox();
	QTest::keyClick(w.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
	EXPECT_EQ(box->text, "Wrote project file '" + file + "'.");
	EXPECT_TRUE(QFile::exists(file + ".bak"));

	// right after the save there is nothing to ask about
	EXPECT_TRUE(modalsDuring([&]() { EXPECT_TRUE(w->close()); }).empty());
	QSettings s(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	EXPECT_EQ(s.value("LastOpenedProject").toString(), file);

	// the next start opens it silently
	std::unique_ptr<RoomModelDialog> again = openWindow();
	EXPECT_EQ(again->m_projectFilePath, file);
}


// With the German translation the window, its tabs, the button bar, the results view and the
// report preview speak German (the screenshots are looked at by hand).
TEST(MainWindowGerman, WindowResultsAndReportPreviewAreGerman) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	const apptest::LanguageScope german("de");
	std::unique_ptr<RoomModelDialog> w = openWindow();
	const QString platform = QGuiApplication::platformName();
	EXPECT_EQ(w->m_tabWidget->tabText(0), "Geometrie und Klima");
	EXPECT_EQ(w->m_tabWidget->tabText(1), "Projektinformationen");

	QTemporaryDir tmp;
	const QString file = writeDemoProject(tmp.path() + "/demo_de.rmxml", *w->m_db, 30);
	EXPECT_TRUE(w->loadProject(file, false));
	onNextModalOf<RunDialog>([](RunDialog * dlg) {
		QPushButton * run = dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
		EXPECT_EQ(run->text(), "Simulation ausführen");
		run->click();
	});
	w->m_buttonBar->toolButtonUpdate->click();
	EXPECT_TRUE(w->m_modelInterface->m_outputManager.m_resultsComplete);
	QApplication::processEvents();
	QStringList resultTabs;
	for (int i = 0; i < w->m_resultsWidget->tabWidget()->count(); ++i)
		resultTabs << w->m_resultsWidget->tabWidget()->tabText(i);
	EXPECT_TRUE(resultTabs.contains("Temperaturen")) << resultTabs.join(", ").toStdString();
	apptest::saveScreenshot(w.get(), "mainwindow_de_" + platform);

	bool previewSeen = false;
	onNextModalOf<RunDialog>([&](RunDialog * dlg) {
		onNextModalOf<Pavix::ReportPreview>([&](Pavix::ReportPreview * preview) {
			previewSeen = true;
			EXPECT_EQ(preview->windowTitle(), "Nachweisbericht");
			QToolBox * box = preview->findChild<QToolBox *>();
			EXPECT_TRUE(box != nullptr && box->count() >= 2 && box->itemText(box->count() - 1) == "Ausgabeoptionen");
			preview->resize(1200, 900);
			QApplication::processEvents();
			apptest::saveScreenshot(preview, "mainwindow_de_report_preview_" + platform);
			// the export starts in the project's folder
			QString exportTitle, exportStart;
			onNextModalOf<QFileDialog>([&](QFileDialog * dialog) {
				exportTitle = dialog->windowTitle();
				exportStart = dialog->directory().absolutePath();
				dialog->reject();
			});
			QPushButton * exportButton = preview->findChild<QPushButton *>("pushButtonExportPage");
			ASSERT_NE(exportButton, nullptr);
			exportButton->click();
			EXPECT_EQ(exportTitle, "Datei exportieren");
			EXPECT_EQ(exportStart, QDir(tmp.path()).absolutePath());
			preview->reject();
		});
		buttonWithText(dlg, "Simulation überspringen")->click();
	});
	w->m_buttonBar->toolButtonReport->click();
	EXPECT_TRUE(previewSeen);
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// The German window reads and shows numbers the German way: "1.800" as floor area is refused
// with both readings, "2,75" is the height and the report prints it so, the plot's tracker
// writes its value with a comma, the inner load field says W/m2, the construction drawing
// writes its dimensions with a comma (the screenshots are for looking at).
TEST(MainWindowGerman, NumbersAreReadAndShownTheGermanWay) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	const apptest::LanguageScope german("de");
	std::unique_ptr<RoomModelDialog> w = openWindow();
	const QString platform = QGuiApplication::platformName();
	QTemporaryDir tmp;
	ASSERT_TRUE(w->loadProject(writeDemoProject(tmp.path() + "/numbers_de.rmxml", *w->m_db, 30), false));
	w->setCurrentPage(0);
	w->m_tabWidget->setCurrentIndex(0);
	QApplication::processEvents();

	auto typeInField = [&w](const char * name, const QString & text) {
		QLineEdit * edit = w->findChild<QLineEdit *>(name);
		EXPECT_NE(edit, nullptr) << name;
		if (edit == nullptr)
			return edit;
		edit->setFocus();
		edit->selectAll();
		QTest::keyClicks(edit, text);
		QTest::keyClick(edit, Qt::Key_Return);
		QApplication::processEvents();
		return edit;
	};
	const double area = w->m_room->m_area;
	QLineEdit * areaField = typeInField("lineEditArea", "1.800");
	ASSERT_NE(areaField, nullptr);
	EXPECT_EQ(w->m_room->m_area, area);
	EXPECT_EQ(areaField->text(), "1.800");
	EXPECT_EQ(areaField->toolTip(), "'1.800' kann 1800 oder 1,8 bedeuten. Geben Sie die Zahl ohne "
									"Tausendertrennzeichen und mit ',' als Dezimaltrennzeichen ein.");
	// the whole screen, so that the tool tip beside the field is on it
	QElapsedTimer shown;
	shown.start();
	while (!QToolTip::isVisible() && shown.elapsed() < 10000)
		QTest::qWait(10);
	EXPECT_TRUE(QToolTip::isVisible());
	apptest::processPendingEvents();
	QGuiApplication::primaryScreen()->grabWindow(0).save(
		QString(MV_BINARY_DIR) + "/screenshots/numbers_de_area_refused_" + platform + ".png");
	typeInField("lineEditArea", QString::number(area));
	typeInField("lineEditHeight", "2,75");
	EXPECT_EQ(w->m_room->m_height, 2.75);

	// the report of a run in the user-defined mode
	ASSERT_TRUE(w->runSimulation());
	// the temperature plot's tracker under the mouse
	TemperaturePlot * plot = w->findChild<TemperaturePlot *>();
	ASSERT_NE(plot, nullptr);
	w->m_resultsWidget->tabWidget()->setCurrentIndex(0);
	QApplication::processEvents();
	QWidget * canvas = plot->canvas();
	QTest::mouseMove(canvas, QPoint(canvas->width() / 2, canvas->height() / 2));
	QTest::mouseMove(canvas, QPoint(canvas->width() / 2 + 5, canvas->height() / 2));
	QApplication::processEvents();
	apptest::saveScreenshot(plot, "numbers_de_tracker_" + platform);
	// as the tracker draws it: the text at the mouse position
	const QwtPicker * tracker = plot->picker();
	const QString trackerText = tracker->trackerText(tracker->trackerPosition()).text();
	EXPECT_TRUE(QRegularExpression(", -?\\d+,\\d\\d °C$").match(trackerText).hasMatch()) << trackerText.toStdString();
	const QString pdf = QString(MV_BINARY_DIR) + "/screenshots/numbers_de_report_" + platform + ".pdf";
	QFile::remove(pdf);
	onNextModalOf<RunDialog>([&](RunDialog * dlg) {
		onNextModalOf<Pavix::ReportPreview>([&](Pavix::ReportPreview * preview) {
			QPrinter printer(QPrinter::HighResolution);
			printer.setOutputFormat(QPrinter::PdfFormat);
			printer.setOutputFileName(pdf);
			preview->printReport(&printer);
			preview->reject();
		});
		buttonWithText(dlg, "Simulation überspringen")->click();
	});
	w->m_buttonBar->toolButtonReport->click();
	EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();

	// the DIN 4108-2 page of the assessment mode
	QComboBox * mode = w->findChild<QComboBox *>("comboBoxCalculationMode");
	ASSERT_NE(mode, nullptr);
	mode->setCurrentIndex(mode->findData(MV::DIN4108_2Assessment::DIN_ASSESSMENT));
	w->m_tabWidget->setCurrentWidget(w->m_din4108_2InputWidget);
	QApplication::processEvents();
	EXPECT_EQ(w->m_din4108_2InputWidget->findChild<QLabel *>("labelInnerLoad")->text(), "Innere Lasten in [W/m2]");
	EXPECT_EQ(w->m_din4108_2InputWidget->findChild<QLineEdit *>("lineEditInnerLoad")->text(), "4,16667");
	apptest::saveScreenshot(w.get(), "numbers_de_din_" + platform);

	// the construction page with the drawing of a brick wall (2 and 1,5 cm plaster, 36,5 cm brick)
	w->setCurrentPage(2);
	QTableView * constructions = w->m_constructionDBWidget->findChild<QTableView *>("tableView");
	ASSERT_NE(constructions, nullptr);
	constructions->selectionModel()->setCurrentIndex(constructions->model()->index(1, 0),
		QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	QApplication::processEvents();
	apptest::processPendingEvents();
	apptest::saveScreenshot(w.get(), "numbers_de_constructions_" + platform);
	QGraphicsView * drawing = w->m_constructionDBWidget->findChild<QGraphicsView *>();
	ASSERT_TRUE(drawing != nullptr && drawing->scene() != nullptr);
	QStringList labels;
	for (const QGraphicsItem * item : drawing->scene()->items())
		if (const QGraphicsTextItem * text = dynamic_cast<const QGraphicsTextItem *>(item))
			labels << text->toPlainText();
	for (const char * dimension : {"2", "36,5", "1,5", "40"})
		EXPECT_TRUE(labels.contains(dimension)) << dimension << " not in: " << labels.join(" | ").toStdString();

	closeNextBox(QMessageBox::Discard);
	w->close();

	// the printed report, read back last: without the tool only this part is skipped
	const QString missing = reporttest::missingTools({"pdftotext"});
	if (!missing.isEmpty())
		GTEST_SKIP() << missing.toStdString() << " not installed: the printed report's numbers are not checked";
	const QString printed = reporttest::runTool("pdftotext", {pdf, "-"});
	ASSERT_FALSE(printed.isEmpty()) << "pdftotext could not read " << pdf.toStdString();
	EXPECT_TRUE(printed.contains("2,75 m")) << printed.toStdString();
	EXPECT_TRUE(printed.contains("41,25 m3"));		// 15 m2 times the height
	EXPECT_FALSE(printed.contains("2.75"));
}


// *** the database pages, the dialogs and the report as a user sees them ***

namespace {

/*! Shows the dialog without blocking, lets it lay out and saves its screenshot. */
void grabDialog(QWidget * dlg, const QString & name) {
	dlg->show();
	QApplication::processEvents();
	apptest::processPendingEvents();
	apptest::saveScreenshot(dlg, name);
}

} // namespace


// Screenshots of the four database pages, the about box, the model export, the climate
// dialogs, the project database import and the report settings pages in English and German,
// and the German report printed after a 30-day run (all looked at by hand).
TEST(MainWindowViews, DatabasePagesReportAndDialogsInEnglishAndGerman) {
	const QString platform = QGuiApplication::platformName();
	for (const QString lang : {"en", "de"}) {
		SCOPED_TRACE(lang.toStdString());
		clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		const apptest::LanguageScope language(lang);
		std::unique_ptr<RoomModelDialog> w = openWindow();
		const QString sfx = "_" + lang + "_" + platform;

		const char * pages[] = {"room", "materials", "constructions", "windows", "shading"};
		for (int p = 1; p <= 4; ++p) {
			w->setCurrentPage(p);
			QApplication::processEvents();
			apptest::processPendingEvents();
			apptest::saveScreenshot(w.get(), QString("db_") + pages[p] + sfx);
		}
		// a user material: added, named, given a wrong density, copied and removed
		w->setCurrentPage(1);
		const size_t materials = w->m_db->m_materials.size();
		QWidget * page = w->m_materialDBWidget;
		QApplication::processEvents();
		QTableView * materialTable = page->findChild<QTableView *>();
		ASSERT_NE(materialTable, nullptr);
		// the longest id listed shows whole, also the one of the previous pass
		const unsigned int largest = w->m_db->m_materials.rbegin()->first;
		EXPECT_GE(materialTable->columnWidth(0), materialTable->fontMetrics().horizontalAdvance(QString::number(largest)) + 6);
		page->findChild<QToolButton *>("toolButtonAdd")->click();
		ASSERT_EQ(w->m_db->m_materials.size(), materials + 1);
		const unsigned int added = w->m_db->m_materials.rbegin()->first;
		QLineEdit * nameEn = page->findChild<QLineEdit *>("lineEditNameEn");
		QLineEdit * rho = page->findChild<QLineEdit *>("lineEditRho");
		ASSERT_TRUE(nameEn != nullptr && rho != nullptr);
		nameEn->setText("Test clay");
		emit nameEn->editingFinished();
		EXPECT_EQ(w->m_db->materialById(added)->name("en"), "Test clay");
		QLabel * selectedLabel = page->findChild<QLabel *>("labelSelectedMaterial");
		ASSERT_NE(selectedLabel, nullptr);
		EXPECT_EQ(selectedLabel->text(), QString("%1 - Test clay").arg(added));
		const double rhoBefore = w->m_db->materialById(added)->m_rho;
		rho->setText("-5");
		emit rho->editingFinished();
		EXPECT_EQ(w->m_db->materialById(added)->m_rho, rhoBefore);
		// the five-digit id of a user material shows whole
		EXPECT_GE(materialTable->columnWidth(0), materialTable->fontMetrics().horizontalAdvance(QString::number(added)) + 6);
		QApplication::processEvents();
		apptest::saveScreenshot(w.get(), "db_materials_edited" + sfx);
		page->findChild<QToolButton *>("toolButtonCopy")->click();
		ASSERT_EQ(w->m_db->m_materials.size(), materials + 2);
		EXPECT_EQ(w->m_db->m_materials.rbegin()->second.name("en"), "Test clay");
		page->findChild<QToolButton *>("toolButtonRemove")->click();
		EXPECT_EQ(w->m_db->m_materials.size(), materials + 1);
		EXPECT_NE(w->m_db->materialById(added), nullptr);
		// a new window type shows its editor filled
		w->setCurrentPage(3);
		const size_t windows = w->m_db->m_windows.size();
		w->m_windowDBWidget->findChild<QToolButton *>("toolButtonAdd")->click();
		EXPECT_EQ(w->m_db->m_windows.size(), windows + 1);
		// the new type is in view, in a list that shows several rows
		QTableView * windowTable = w->m_windowDBWidget->findChild<QTableView *>("tableView");
		ASSERT_NE(windowTable, nullptr);
		QApplication::processEvents();
		const QRect row = windowTable->visualRect(windowTable->currentIndex());
		EXPECT_TRUE(windowTable->viewport()->rect().contains(row)) << row.y();
		EXPECT_GE(windowTable->viewport()->height(), 4 * row.height());
		QApplication::processEvents();
		apptest::saveScreenshot(w.get(), "db_windows_added" + sfx);
		w->setCurrentPage(0);

		bool aboutSeen = false;
		onNextModalOf<AboutDialog>([&](AboutDialog * dlg) {
			aboutSeen = true;
			apptest::processPendingEvents();
			apptest::saveScreenshot(dlg, "about" + sfx);
			dlg->reject();
		});
		w->m_buttonBar->toolButtonAbout->click();
		EXPECT_TRUE(aboutSeen);

		// the project has no file yet: it is saved first, the export starts from the file
		QTemporaryDir exportDir;
		bool exportSeen = false;
		modalsDuring([&]() { w->onToolButtonExportModelClicked(); }, [&](QWidget * modal) {
			if (ExportModelDialog * dlg = qobject_cast<ExportModelDialog *>(modal)) {
				exportSeen = true;
				apptest::processPendingEvents();
				apptest::saveScreenshot(dlg, "export_model" + sfx);
				dlg->reject();
			}
			else
				mainwindowtest::answerWith(exportDir.path() + "/views_export")(modal);
		});
		EXPECT_TRUE(exportSeen);
		EXPECT_EQ(w->m_projectFilePath, exportDir.path() + "/views_export.rmxml");

		{
			const AROGUI::Settings settings = ClimateDataDialog::climateSettings();
			ClimateDataDialog climate(settings, w.get());
			climate.selectClimateFile(w->m_room->m_climateLocation, settings);
			grabDialog(&climate, "climate_data" + sfx);
			QToolButton * add = climate.findChild<QToolButton *>("toolButtonAddClimateFile");
			ASSERT_NE(add, nullptr);
			bool addSeen = false;
			onNextModalOf<AROGUI::AddClimateDataDialog>([&](AROGUI::AddClimateDataDialog * dlg) {
				addSeen = true;
				apptest::processPendingEvents();
				apptest::saveScreenshot(dlg, "add_climate" + sfx);
				dlg->reject();
			});
			add->click();
			EXPECT_TRUE(addSeen);
		}

		{
			const QList<MV::ProjectDatabaseItemInfo> items = {
				{MV::ProjectDatabaseItemInfo::IT_Material, 20001, "Project clay"},
				{MV::ProjectDatabaseItemInfo::IT_ConstructionType, 20002, "Project wall"},
				{MV::ProjectDatabaseItemInfo::IT_WindowType, 20003, "Project window"},
				{MV::ProjectDatabaseItemInfo::IT_ShadingType, 20004, "Project blind"}};
			ProjectDatabaseImportDialog dlg(items, 1, w.get());
			grabDialog(&dlg, "project_db_import" + sfx);
		}

		// a 30-day run, the report settings pages and the printed report
		QTemporaryDir tmp;
		const QString file = writeDemoProject(tmp.path() + "/views.rmxml", *w->m_db, 30);
		ASSERT_TRUE(w->loadProject(file, false));
		ASSERT_TRUE(w->runSimulation());
		const QString pdf = QString(MV_BINARY_DIR) + "/screenshots/report" + sfx + ".pdf";
		QFile::remove(pdf);
		bool previewSeen = false;
		onNextModalOf<RunDialog>([&](RunDialog * dlg) {
			onNextModalOf<Pavix::ReportPreview>([&](Pavix::ReportPreview * preview) {
				previewSeen = true;
				preview->resize(1400, 950);
				QToolBox * box = preview->findChild<QToolBox *>();
				ASSERT_NE(box, nullptr);
				// every option the user can switch on goes into the printed report
				for (int i = 0; i < box->count(); ++i)
					for (QCheckBox * option : box->widget(i)->findChildren<QCheckBox *>())
						if (option->isEnabled() && !option->isChecked()) {
							option->click();
							QApplication::processEvents();
						}
				for (int i = 0; i < box->count(); ++i) {
					box->setCurrentIndex(i);
					QApplication::processEvents();
					apptest::processPendingEvents();
					apptest::saveScreenshot(preview, QString("report_preview_%1").arg(i) + sfx);
				}
				QPrinter printer(QPrinter::HighResolution);
				printer.setOutputFormat(QPrinter::PdfFormat);
				printer.setOutputFileName(pdf);
				preview->printReport(&printer);
				preview->reject();
			});
			QAbstractButton * skip = buttonWithText(dlg, lang == "de" ? "Simulation überspringen" : "Skip simulation");
			ASSERT_NE(skip, nullptr);
			skip->click();
		});
		w->m_buttonBar->toolButtonReport->click();
		EXPECT_TRUE(previewSeen);
		EXPECT_GT(QFileInfo(pdf).size(), 10000);
		// the next preview starts with the options chosen
		int unchecked = -1;
		onNextModalOf<RunDialog>([&](RunDialog * dlg) {
			onNextModalOf<Pavix::ReportPreview>([&](Pavix::ReportPreview * preview) {
				unchecked = 0;
				for (QCheckBox * option : preview->findChildren<QCheckBox *>())
					if (option->isEnabled() && !option->isChecked() && option->parentWidget() != nullptr
							&& option->parentWidget()->inherits("QGroupBox"))
						++unchecked;
				preview->reject();
			});
			buttonWithText(dlg, lang == "de" ? "Simulation überspringen" : "Skip simulation")->click();
		});
		w->m_buttonBar->toolButtonReport->click();
		EXPECT_EQ(unchecked, 0);
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


// *** every page as the user sees it ***

namespace {

/*! Grabs the window once per input tab and once per results tab. */
void shootEveryTab(RoomModelDialog & w, const QString & prefix) {
	QTabWidget * tabs = w.m_tabWidget;
	for (int i = 0; i < tabs->count(); ++i) {
		tabs->setCurrentIndex(i);
		QApplication::processEvents();
		apptest::saveScreenshot(&w, QString("%1_input_%2").arg(prefix).arg(i, 2, 10, QChar('0')));
	}
	tabs->setCurrentIndex(0);
	QTabWidget * results = w.m_resultsWidget->tabWidget();
	for (int i = 0; i < results->count(); ++i) {
		results->setCurrentIndex(i);
		QApplication::processEvents();
		apptest::saveScreenshot(&w, QString("%1_results_%2").arg(prefix).arg(i, 2, 10, QChar('0')));
		// a vertical axis title longer than its axis wraps, so that its unit stays in view
		for (QwtPlot * plot : results->currentWidget()->findChildren<QwtPlot *>())
			for (int axis : {QwtPlot::yLeft, QwtPlot::yRight}) {
				const QwtScaleWidget * scale = plot->axisWidget(axis);
				if (!plot->axisEnabled(axis) || scale->title().isEmpty())
					continue;
				EXPECT_TRUE(scale->title().textSize(scale->title().font()).width() <= scale->height()
							|| (scale->title().renderFlags() & Qt::TextWordWrap))
					<< prefix.toStdString() << ": " << scale->title().text().toStdString();
			}
	}
	results->setCurrentIndex(0);
}

} // namespace


// Each input and results tab after a 30-day run, in English and German
// (the screenshots are looked at by hand); the language is English again afterwards.
TEST(MainWindowPages, EveryTabInEnglishAndGerman) {
	const struct { const char * lang; const char * temperature; const char * humidity; } langs[] = {
		{"en", "Temperature", "Relative Humidity"},
		{"de", "Temperatur", "Relative Feuchte"},
	};
	for (const auto & l : langs) {
		const QString lang = l.lang;
		SCOPED_TRACE(l.lang);
		clearSettings();
		QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).remove("OutputHeatLoadsPerFloorArea");
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		const apptest::LanguageScope language(lang);
		std::unique_ptr<RoomModelDialog> w = openWindow();
		// on a fresh start the option shows what the plots do
		EXPECT_EQ(w->findChild<QCheckBox *>("checkBoxHeatLoadsPerFloorArea")->isChecked(),
				  ResultPlotSetup::perFloorAreaSetting());
		// the two set-point schedules of the cooling page are named tabs
		QTabWidget * coolingTabs = w->m_coolingModelInputWidget->findChild<QTabWidget *>("tabWidget");
		ASSERT_NE(coolingTabs, nullptr);
		EXPECT_EQ(tabTitles(coolingTabs), QStringList({l.temperature, l.humidity}));
		QTemporaryDir tmp;
		const QString file = writeDemoProject(tmp.path() + "/pages.rmxml", *w->m_db, 30);
		ASSERT_TRUE(w->loadProject(file, false));
		onNextModalOf<RunDialog>([](RunDialog * dlg) {
			dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
		});
		w->m_buttonBar->toolButtonUpdate->click();
		EXPECT_TRUE(w->m_modelInterface->m_outputManager.m_resultsComplete);
		QApplication::processEvents();
		const QString prefix = QString("pages_%1_%2").arg(lang, QGuiApplication::platformName());
		shootEveryTab(*w, prefix);
		// the moisture page appears with the moisture balance
		QCheckBox * moisture = w->findChild<QCheckBox *>("checkBoxEnableMoistureBalance");
		ASSERT_NE(moisture, nullptr);
		moisture->setChecked(true);
		ASSERT_EQ(w->m_tabWidget->count(), 13);
		w->m_tabWidget->setCurrentIndex(11);
		QApplication::processEvents();
		apptest::saveScreenshot(w.get(), prefix + "_moisture");
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
	}
}


namespace {

/*! Types text into the edit as the user would and leaves it with Return. */
void typeInto(QLineEdit * edit, const QString & text) {
	ASSERT_NE(edit, nullptr);
	edit->setFocus();
	edit->selectAll();
	QTest::keyClicks(edit, text);
	QTest::keyClick(edit, Qt::Key_Return);
	QApplication::processEvents();
}

} // namespace


// Values typed into the pages: invalid ones leave the room as it was, valid ones reach it,
// survive a run in every calculation mode and a save and reload.
TEST(MainWindowPages, TypedValuesSurviveModesRunsAndReload) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = writeDemoProject(tmp.path() + "/typed.rmxml", *w->m_db, 30);
	ASSERT_TRUE(w->loadProject(file, false));
	MV::Room & room = *w->m_room;
	const double area = room.m_area;
	QLineEdit * areaEdit = w->findChild<QLineEdit *>("lineEditArea");
	for (const char * bad : {"abc", "0", "-3", ""}) {
		typeInto(areaEdit, bad);
		EXPECT_EQ(room.m_area, area) << bad;
	}
	typeInto(areaEdit, "20.5");
	EXPECT_EQ(room.m_area, 20.5);
	QLineEdit * heating = w->m_heatingModelInputWidget->findChild<QLineEdit *>("lineEditMaxLoad");
	const double power = room.m_heatingModel.m_maxPower;
	typeInto(heating, "-5");
	EXPECT_EQ(room.m_heatingModel.m_maxPower, power);
	typeInto(heating, "3000");
	EXPECT_EQ(room.m_heatingModel.m_maxPower, 3000);

	QComboBox * mode = w->findChild<QComboBox *>("comboBoxCalculationMode");
	ASSERT_NE(mode, nullptr);
	for (int m : {MV::DIN4108_2Assessment::DIN_CUSTOM_CLIMATE, MV::DIN4108_2Assessment::USER_DEFINED}) {
		SCOPED_TRACE(m);
		mode->setCurrentIndex(mode->findData(m));
		onNextModalOf<RunDialog>([](RunDialog * dlg) {
			dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
		});
		w->m_buttonBar->toolButtonUpdate->click();
		EXPECT_TRUE(w->m_modelInterface->m_outputManager.m_resultsComplete);
		EXPECT_EQ(room.m_area, 20.5);
		EXPECT_EQ(areaEdit->text(), "20.5");
	}
	EXPECT_EQ(room.m_heatingModel.m_maxPower, 3000);

	QString err;
	ASSERT_TRUE(room.writeProjectFile(file, &*w->m_db, err)) << err.toStdString();
	ASSERT_TRUE(w->loadProject(file, false));
	EXPECT_EQ(w->m_room->m_area, 20.5);
	EXPECT_EQ(w->m_room->m_heatingModel.m_maxPower, 3000);
	EXPECT_EQ(w->findChild<QLineEdit *>("lineEditArea")->text(), "20.5");
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// The window's Ctrl+R (run) and Ctrl+E (model export) on the project information page, whose
// description editor uses the same keys for its alignment: with the focus in another field
// they open their dialogs, with the focus in the description they align its paragraph and
// open nothing. No key is ambiguous. (A line edit keeps Ctrl+E for itself in the X11 key
// scheme, end of line, so Ctrl+E is pressed in the editor's list style box instead.)
TEST(MainWindowPages, RunAndExportKeysOnTheProjectInformationPage) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	ASSERT_TRUE(w->loadProject(writeDemoProject(tmp.path() + "/keys.rmxml", *w->m_db, 2), false));
	w->m_tabWidget->setCurrentIndex(w->m_tabIndex.value(w->m_projectInformationEditWidget, -1));
	QLineEdit * projectName = w->m_projectInformationEditWidget->findChild<QLineEdit *>("lineEditProjectName");
	Pavix::RichTextEditWidget * editor =
		w->m_projectInformationEditWidget->findChild<Pavix::RichTextEditWidget *>("textEditDescription");
	ASSERT_NE(projectName, nullptr);
	ASSERT_NE(editor, nullptr);
	QTextEdit * text = editor->m_textEdit;
	QComboBox * listStyle = nullptr;
	for (QComboBox * box : editor->findChildren<QComboBox *>())
		if (box->count() > 0 && box->itemText(0) == "No list")
			listStyle = box;
	ASSERT_NE(listStyle, nullptr);

	struct Case { Qt::Key key; QWidget * elsewhere; const char * dialog; Qt::Alignment alignment; };
	const Case cases[] = {
		{Qt::Key_R, projectName, "RunDialog", Qt::AlignRight | Qt::AlignAbsolute},
		{Qt::Key_E, listStyle, "ExportModelDialog", Qt::AlignHCenter},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.dialog);
		WarningCatcher warnings;
		text->setPlainText("A room on the ground floor.");
		text->setAlignment(Qt::AlignJustify);
		const QString description = text->toHtml();

		std::vector<mainwindowtest::SeenModal> seen = mainwindowtest::pressCtrl(*w, c.elsewhere, c.key);
		EXPECT_EQ(seen.size(), 1u);
		EXPECT_EQ(seen.empty() ? QString() : seen[0].className, QString(c.dialog));
		EXPECT_EQ(text->toHtml(), description);

		seen = mainwindowtest::pressCtrl(*w, text, c.key);
		EXPECT_TRUE(seen.empty()) << seen[0].className.toStdString();
		EXPECT_EQ(text->alignment(), c.alignment);
		EXPECT_EQ(w->m_room->m_projectInformation.m_description, editor->htmlText());
		EXPECT_TRUE(warnings.s_messages.filter("Ambiguous").isEmpty()) << warnings.s_messages.join('\n').toStdString();
	}
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// The database pages inside the window: a type the room uses goes only after a question
// that names the room's construction, the room's row then says that its type is unknown,
// and leaving the page has written the user database.
TEST(MainWindowDatabase, UsedTypeGoesAfterAQuestionAndTheRoomRowSaysSo) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	MV::Database & db = *w->m_db;
	const unsigned int userId = mainwindowtest::giveFirstConstructionAnOwnType(*w);

	w->m_buttonBar->toolButtonEditConstructions->click();
	ASSERT_NE(mainwindowtest::selectConstructionType(*w, userId), nullptr);
	apptest::BoxText question;
	onNextModalOf<QMessageBox>(apptest::confirmRemoval(&question));
	w->m_constructionDBWidget->findChild<QToolButton *>("toolButtonRemove")->click();
	EXPECT_TRUE(question.text.contains("Construction 0 of the room: Wall of our own")) << question.text.toStdString();
	EXPECT_EQ(db.constructionById(userId), nullptr);

	w->m_buttonBar->toolButtonEditRoom->click();
	EXPECT_FALSE(db.m_modified);
	EXPECT_TRUE(QFile::exists(Pavix::Directories::userDataDir() + "/db_constructions.xml"));
	ConstructionTableModel * rows = w->m_calculationInputWidget->m_constructionTableModel;
	EXPECT_EQ(rows->data(rows->index(0, ConstructionTableModel::COL_ID)).toString(), "0");
	EXPECT_EQ(rows->data(rows->index(0, ConstructionTableModel::CONSTRUCTION_TYPE)).toString(),
			  "<unknown construction type>");
	closeNextBox(QMessageBox::Discard);
	w->close();
}
