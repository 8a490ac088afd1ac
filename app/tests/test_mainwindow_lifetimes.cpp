// What the main window keeps and for how long: its objects outlive the pages that show them,
// a run keeps what it used, results go with the project they belong to, the save question and
// the backup follow the project file, and a failed run says why.

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <Pavix_LanguageHandler.h>
#include <Pavix_ReportPreview.h>

#include <MV_Constants.h>
#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>
#include <MV_WindowType.h>

#include "AppGuiTestUtils.h"
#include "common/MainWindowTestUtils.h"
#include "common/ReportTestFixture.h"
#include "../../base/tests/common/PrivateDisk.h"
#include "ButtonBar.h"
#include "CalculationInputWidget.h"
#include "ConstructionDBWidget.h"
#include "ExportModelDialog.h"
#include "HeatFlowBalance.h"
#include "MaterialDBWidget.h"
#include "PlotCurveWithFramedLegendIcon.h"
#include "ProjectDatabaseImport.h"
#include "ResultsWidget.h"
#include "RoomModelDialog.h"
#include "RunDialog.h"
#include "TemperaturePlot.h"
#include "WindowDBWidget.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using namespace mainwindowtest;

const char * const SAVE_QUESTION = "Would you like to save the project file?";

/*! A project file of the demonstration room whose outside wall uses a user construction type
	"Test wall" (of its own user material "Test brick") and a user window type "Test window";
	the ids of the three items are returned. */
struct TestProject {
	QString			file;
	unsigned int	materialId = 0;
	unsigned int	constructionId = 0;
	unsigned int	windowId = 0;
};
TestProject writeTestProject(MV::Database & db, const QString & file, double days) {
	TestProject p;
	p.file = file;
	MV::Room room;
	room.m_simulationEndTime = days * 86400;
	MV::RoomConstruction & outside = room.m_constructions[0];
	MV::Material brick = *db.materialById(db.constructionById(outside.m_constructionId)->m_materialIds.front());
	brick.setNameString("en:Test brick");
	brick.m_builtin = false;
	// unlike every other item (also of earlier tests in the user database), so that reading
	// the file keeps these ones
	static int projects = 0;
	const double unlike = 1 + 0.01 * ++projects;
	brick.m_lambda *= unlike;
	p.materialId = db.addMaterial(brick, 0);
	MV::ConstructionType wall = *db.constructionById(outside.m_constructionId);
	wall.setNameString("en:Test wall");
	wall.m_builtin = false;
	wall.m_materialIds.front() = p.materialId;
	p.constructionId = db.addConstructionType(wall, 0);
	MV::WindowType window = *db.windowById(outside.m_windowId);
	window.setNameString("en:Test window");
	window.m_builtin = false;
	window.m_uValue *= unlike;
	p.windowId = db.addWindowType(window, 0);
	outside.m_constructionId = p.constructionId;
	outside.m_windowId = p.windowId;
	QString err;
	EXPECT_TRUE(room.writeProjectFile(file, &db, err)) << err.toStdString();
	return p;
}

/*! Names of the component heat flows of the last run. */
QStringList componentNames(const RoomModelDialog & w) {
	QStringList names;
	const MV::MorvaneModelInterface & m = *w.m_modelInterface;
	for (const ComponentHeatFlow & f : calculateHeatFlowBalance(m, m.m_outputManager).m_componentFlows)
		names << f.m_name;
	return names;
}

/*! Runs the simulation through the Update button and its run dialog. */
void runFromButton(RoomModelDialog & w) {
	apptest::onNextModalOf<RunDialog>([](RunDialog * dlg) {
		dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
	});
	w.m_buttonBar->toolButtonUpdate->click();
}

/*! What the report's run dialog offered. */
struct ReportDialogSeen {
	bool	shown = false;
	bool	skipOffered = false;
	bool	inputsChangedNote = false;
	bool	runRequiredText = false;
};

/*! Opens the report's run dialog, records what it offers and closes it (with Skip simulation
	when skip is set and offered; the preview that follows is handed to preview). */
ReportDialogSeen openReportDialog(RoomModelDialog & w, bool skip, const QString & screenshot = QString(),
								  const std::function<void(Pavix::ReportPreview *)> & preview = nullptr) {
	ReportDialogSeen seen;
	apptest::onNextModalOf<RunDialog>([&](RunDialog * dlg) {
		seen.shown = true;
		QAbstractButton * skipButton = buttonWithText(dlg, "Skip simulation");
		seen.skipOffered = skipButton != nullptr;
		const QLabel * note = dlg->findChild<QLabel *>("labelInputsChanged");
		seen.inputsChangedNote = note != nullptr && note->isVisible();
		const QLabel * run = dlg->findChild<QLabel *>("labelRunRequired");
		seen.runRequiredText = run != nullptr && run->isVisible();
		if (!screenshot.isEmpty()) {
			apptest::processPendingEvents();
			apptest::saveScreenshot(dlg, screenshot);
		}
		if (skip && skipButton != nullptr) {
			apptest::onNextModalOf<Pavix::ReportPreview>([&](Pavix::ReportPreview * p) {
				if (preview)
					preview(p);
				p->reject();
			});
			skipButton->click();
		}
		else
			dlg->reject();
	});
	w.m_buttonBar->toolButtonReport->click();
	return seen;
}

/*! The text of the report the preview prints with every section switched on, through
	pdftotext; empty without it. */
QString printedText(Pavix::ReportPreview * preview, const QString & pdf) {
	for (QCheckBox * option : preview->findChildren<QCheckBox *>())
		if (option->isEnabled() && !option->isChecked()) {
			option->click();
			QApplication::processEvents();
		}
	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(pdf);
	preview->printReport(&printer);
	return reporttest::runTool("pdftotext", {pdf, "-"}).normalized(QString::NormalizationForm_KC);
}

} // namespace


// *** lifetimes ***

// The pages read the room, the database and the last run while they are destroyed: all of
// them still exist then (the sanitizer build reports any read of freed memory).
TEST(MainWindowLifetime, PagesAreDestroyedBeforeTheObjectsTheyShow) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	ASSERT_TRUE(w->loadProject(writeDemoProject(tmp.path() + "/life.rmxml", *w->m_db, 2), false));
	ASSERT_TRUE(w->runSimulation());
	const double area = w->m_room->m_area;
	const std::size_t materials = w->m_db->m_materials.size();
	const int constructions = static_cast<int>(w->m_modelInterface->m_constructions.size());
	RoomModelDialog * window = w.get();
	int checked = 0;
	for (QObject * page : {static_cast<QObject *>(w->m_calculationInputWidget), static_cast<QObject *>(w->m_materialDBWidget),
						   static_cast<QObject *>(w->m_constructionDBWidget), static_cast<QObject *>(w->m_resultsWidget)})
		QObject::connect(page, &QObject::destroyed, [&, window]() {
			++checked;
			EXPECT_EQ(window->m_room->m_area, area);
			EXPECT_EQ(window->m_db->m_materials.size(), materials);
			EXPECT_EQ(static_cast<int>(window->m_modelInterface->m_constructions.size()), constructions);
		});
	w.reset();
	EXPECT_EQ(checked, 4);
}


// The whole way as a user goes it: open, run, delete the construction and window
// types the run used, report without a new run, Load, New, close. The run keeps its own items,
// so results and report name them; Load and New drop the results.
TEST(MainWindowLifetime, ARunKeepsWhatItUsedThroughDeleteReportLoadNewAndClose) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const TestProject p = writeTestProject(*w->m_db, tmp.path() + "/kept.rmxml", 2);
	ASSERT_TRUE(w->loadProject(p.file, false));
	runFromButton(*w);
	ASSERT_TRUE(w->m_modelInterface->m_outputManager.m_resultsComplete);
	const QStringList names = componentNames(*w);
	ASSERT_GE(names.size(), 2);
	EXPECT_EQ(names[0], "Outside construction: Test wall");
	EXPECT_EQ(names[1], "Window: Test window");

	// nothing changed since the run: skipping is offered without a note
	ReportDialogSeen seen = openReportDialog(*w, false);
	EXPECT_TRUE(seen.shown && seen.skipOffered);
	EXPECT_FALSE(seen.inputsChangedNote);

	// both types leave the window's database; other items may take their memory
	ASSERT_TRUE(w->m_db->deleteWindowType(p.windowId));
	ASSERT_TRUE(w->m_db->deleteConstructionType(p.constructionId));
	MV::WindowType otherWindow = *w->m_db->windowById(5);
	otherWindow.setNameString("en:Other window");
	w->m_db->addWindowType(otherWindow, 0);
	MV::ConstructionType otherWall = *w->m_db->constructionById(7);
	otherWall.setNameString("en:Other wall");
	w->m_db->addConstructionType(otherWall, 0);
	w->m_windowDBWidget->updateFromDatabase();
	w->m_constructionDBWidget->updateFromDatabase();
	w->m_resultsWidget->repaint();
	QApplication::processEvents();
	EXPECT_EQ(componentNames(*w), names);

	// the report without a run: offered with the note, and it names the run's items
	const QString pdf = tmp.path() + "/kept.pdf";
	QString text;
	bool previewSeen = false;
	seen = openReportDialog(*w, true, "report_dialog_inputs_changed_" + QGuiApplication::platformName(),
							[&](Pavix::ReportPreview * preview) {
		previewSeen = true;
		text = printedText(preview, pdf);
	});
	EXPECT_TRUE(seen.skipOffered);
	EXPECT_TRUE(seen.inputsChangedNote);
	EXPECT_TRUE(previewSeen);
	EXPECT_GT(QFileInfo(pdf).size(), 10000);
	const QString missing = reporttest::missingTools({"pdftotext"});
	if (missing.isEmpty()) {
		EXPECT_TRUE(text.contains(QString("Test wall [%1]").arg(p.constructionId))) << text.toStdString();
		EXPECT_TRUE(text.contains("Test brick"));
		EXPECT_TRUE(text.contains("Outside construction: Test wall"));
		EXPECT_TRUE(text.contains("Window: Test window"));
		EXPECT_FALSE(text.contains("Other wall"));
	}

	// Load: the results belong to the project before; neither report nor export use them
	ASSERT_TRUE(w->loadProject(p.file, false));
	EXPECT_FALSE(w->m_modelInterface->m_outputManager.m_resultsComplete);
	EXPECT_FALSE(w->m_resultsWidget->temperaturePlot()->operativeTemperatureCurve()->isVisible());
	seen = openReportDialog(*w, false);
	EXPECT_FALSE(seen.skipOffered);
	EXPECT_TRUE(seen.runRequiredText);
	std::vector<SeenModal> boxes = modalsDuring([&]() { w->onToolButtonExportClicked(); });
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Export Error");

	// the loaded project is unchanged: New asks nothing and drops the results of a new run too
	ASSERT_TRUE(w->runSimulation());
	boxes = modalsDuring([&]() { w->m_buttonBar->toolButtonNew->click(); });
	EXPECT_TRUE(boxes.empty());
	EXPECT_EQ(w->m_projectFilePath, QString());
	EXPECT_FALSE(w->m_modelInterface->m_outputManager.m_resultsComplete);
	EXPECT_FALSE(openReportDialog(*w, false).skipOffered);

	EXPECT_TRUE(closeDiscarding(*w));
	w.reset();
	if (!missing.isEmpty())
		GTEST_SKIP() << missing.toStdString() << " not installed: the names in the printed report were not checked";
}


// *** the project file: save question and backup ***

// The save question comes exactly when the project differs from its file: not after
// loading, New or a save, not after an edit that was undone; after a change of the room or
// of a database item the file holds.
TEST(MainWindowProject, TheSaveQuestionComesOnlyWhenTheProjectDiffersFromItsFile) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = writeDemoProject(tmp.path() + "/asked.rmxml", *w->m_db, 0);
	auto asks = [&](const std::function<void()> & action) {
		int questions = 0;
		for (const SeenModal & m : modalsDuring(action, answerWith(file, QMessageBox::Cancel)))
			if (m.text == SAVE_QUESTION)
				++questions;
		return questions;
	};
	auto clickNew = [&]() { w->m_buttonBar->toolButtonNew->click(); };
	auto clickLoad = [&]() { w->m_buttonBar->toolButtonLoad->click(); };

	// the demonstration room of the start and of New
	EXPECT_EQ(asks(clickLoad), 0);
	EXPECT_EQ(w->m_projectFilePath, file);
	apptest::processPendingEvents();
	EXPECT_EQ(asks(clickNew), 0);
	EXPECT_EQ(w->m_projectFilePath, QString());
	apptest::processPendingEvents();
	EXPECT_EQ(asks(clickLoad), 0);
	apptest::processPendingEvents();

	// an edit asks (Cancel keeps it); undone, it asks no more
	const double area = w->m_room->m_area;
	w->m_room->m_area = area + 5;
	EXPECT_EQ(asks(clickNew), 1);
	EXPECT_EQ(w->m_projectFilePath, file);
	w->m_room->m_area = area;
	EXPECT_EQ(asks(clickNew), 0);
	ASSERT_TRUE(w->loadProject(file, false));

	// after a save nothing is asked
	w->m_room->m_area = area + 6;
	std::vector<SeenModal> boxes = modalsDuring([&]() { w->save(); });
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Room-Model");
	EXPECT_EQ(asks(clickLoad), 0);

	// a database item that the file holds a copy of
	const unsigned int typeId = w->m_room->m_constructions[0].m_constructionId;
	w->m_db->constructionById(typeId)->m_d.front() += 0.01;
	EXPECT_EQ(asks(clickNew), 1);
	w->m_db->constructionById(typeId)->m_d.front() -= 0.01;

	// closing right after loading
	bool closed = false;
	EXPECT_EQ(asks([&]() { closed = w->close(); }), 0);
	EXPECT_TRUE(closed);
}


// The first save after opening keeps the file as it was opened in "<file>.bak" (an older
// backup is replaced whole); a backup that cannot be written is reported before anything is
// written, and the user decides.
TEST(MainWindowProject, TheBackupKeepsTheFileAsOpenedAndAFailureIsReportedFirst) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = writeDemoProject(tmp.path() + "/kept.rmxml", *w->m_db, 0);
	{
		QFile old(file + ".bak");
		ASSERT_TRUE(old.open(QIODevice::WriteOnly));
		old.write("a backup of an earlier session");
	}
	ASSERT_TRUE(w->loadProject(file, false));
	const QByteArray opened = fileHash(file);
	w->m_room->m_area = 31;
	closeNextBox();
	w->save();
	EXPECT_EQ(fileHash(file + ".bak"), opened);
	EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList({"kept.rmxml", "kept.rmxml.bak"}));

	// a backup in the way: reported before the project is written; Cancel writes nothing
	const QString blocked = writeDemoProject(tmp.path() + "/blocked.rmxml", *w->m_db, 0);
	ASSERT_TRUE(QDir(tmp.path()).mkdir("blocked.rmxml.bak"));
	ASSERT_TRUE(w->loadProject(blocked, false));
	const QByteArray before = fileHash(blocked);
	w->m_room->m_area = 32;
	std::vector<SeenModal> boxes = modalsDuring([&]() { w->save(); }, answerWith(QString(), QMessageBox::Cancel));
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Backup Error");
	EXPECT_TRUE(boxes[0].text.startsWith("Couldn't write the backup copy '" + blocked + ".bak': ")) << boxes[0].text.toStdString();
	EXPECT_TRUE(boxes[0].text.endsWith("\nSave the project anyway?"));
	EXPECT_EQ(fileHash(blocked), before);
	// saved anyway: written, and the next save asks no more
	boxes = modalsDuring([&]() { w->save(); }, answerWith(QString(), QMessageBox::Save));
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[1].title, "Room-Model");
	EXPECT_NE(fileHash(blocked), before);
	w->m_room->m_area = 33;
	boxes = modalsDuring([&]() { w->save(); }, answerWith(QString(), QMessageBox::Ok));
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Room-Model");
}


// The model export starts from the project file: a project without one is saved first, and
// without a file chosen nothing is exported.
TEST(MainWindowProject, ModelExportOfAProjectWithoutFileSavesItFirst) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("ModelExportOption", 0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	// a note says why the save dialog comes
	std::vector<SeenModal> seen = modalsDuring([&]() { w->onToolButtonExportModelClicked(); }, answerWith(QString()));
	ASSERT_EQ(seen.size(), 2u);
	EXPECT_EQ(seen[0].title, "Model export");
	EXPECT_EQ(seen[1].className, "QFileDialog");
	EXPECT_EQ(w->m_projectFilePath, QString());

	QString modelName;
	seen = modalsDuring([&]() { w->onToolButtonExportModelClicked(); }, [&](QWidget * modal) {
		if (ExportModelDialog * dlg = qobject_cast<ExportModelDialog *>(modal)) {
			modelName = dlg->findChild<QLineEdit *>("lineEditModelName")->text();
			dlg->reject();
		}
		else
			answerWith(tmp.path() + "/exported")(modal);
	});
	ASSERT_EQ(seen.size(), 4u);
	EXPECT_EQ(seen[1].className, "QFileDialog");
	EXPECT_EQ(seen[2].text, "Wrote project file '" + tmp.path() + "/exported.rmxml'.");
	EXPECT_EQ(seen[3].className, "ExportModelDialog");
	EXPECT_EQ(modelName, "modelica_exported");
	EXPECT_TRUE(QFile::exists(tmp.path() + "/exported.rmxml"));
}


// *** errors of a run ***

// A run that cannot start says why in the language of the interface, and the bar of the run
// before is empty again.
TEST(MainWindowRun, ARunThatCannotStartSaysWhyInGerman) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	const apptest::LanguageScope german("de");
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const TestProject p = writeTestProject(*w->m_db, tmp.path() + "/broken.rmxml", 1);
	ASSERT_TRUE(w->loadProject(p.file, false));
	ASSERT_TRUE(w->runSimulation());
	EXPECT_EQ(w->m_progressBar->value(), 8760);
	const QString screenLog = tmp.path() + "/broken/log/screenlog.txt";
	// the report's run dialog after an edit, in German
	w->m_room->m_area += 1;
	EXPECT_TRUE(openReportDialog(*w, false, "report_dialog_inputs_changed_de_" + QGuiApplication::platformName())
				.inputsChangedNote);
	w->m_room->m_area -= 1;

	struct Case { const char * what; std::function<void()> remove; QString cause; };
	const Case cases[] = {
		{"material", [&]() { ASSERT_TRUE(w->m_db->deleteMaterial(p.materialId)); },
			QString::fromUtf8("Das Material mit der Id '%1' ist nicht definiert.").arg(p.materialId)},
		{"construction type", [&]() { ASSERT_TRUE(w->m_db->deleteConstructionType(p.constructionId)); },
			QString::fromUtf8("Der Konstruktionstyp mit der Id '%1' ist nicht definiert.").arg(p.constructionId)},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		c.remove();
		std::vector<SeenModal> boxes = modalsDuring([&]() { EXPECT_FALSE(w->runSimulation()); }, [&](QWidget * box) {
			apptest::processPendingEvents();
			apptest::saveScreenshot(box, QString("run_error_de_%1_%2").arg(c.what).arg(QGuiApplication::platformName())
									.replace(' ', '_'));
			clickBoxButton(box, QMessageBox::Ok);
		});
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].title, "Fehler des Rechenkerns");
		EXPECT_TRUE(boxes[0].text.startsWith(QString::fromUtf8("Fehler bei der Initialisierung des Rechenkerns:\n\n")))
			<< boxes[0].text.toStdString();
		EXPECT_TRUE(boxes[0].text.contains(c.cause)) << boxes[0].text.toStdString();
		EXPECT_TRUE(boxes[0].text.endsWith("'" + screenLog + "'.")) << boxes[0].text.toStdString();
		EXPECT_TRUE(readFile(screenLog).contains(c.cause));
		EXPECT_EQ(w->m_progressBar->value(), 0);
	}
	EXPECT_TRUE(closeDiscarding(*w));
}


// Result files that cannot be written after a complete run: the box names the day reached
// and each file with its reason, or the results folder that cannot be made (not every file
// for a reason that is not the cause); the results stay, the bar is empty.
TEST(MainWindowRun, UnwritableResultFilesNameTheDayReached) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("OutputAutomaticSave", true);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const struct { const char * name; std::function<bool(const QString &)> block; QString cause; } cases[] = {
		{"folder", [](const QString & results) { return QDir().mkpath(results + "/states.tsv"); },
		 "Cannot write result files:\n'%1/states.tsv': the name belongs to a folder ("
		 + QString::fromLocal8Bit(std::strerror(EISDIR)) + ")"},
		{"file", [](const QString & results) {
			QFile f(results);
			return QDir().mkpath(QFileInfo(results).path()) && f.open(QIODevice::WriteOnly);
		 }, "Cannot create the folder '%1' for the result files: a part of the path is not a folder ("
		 + QString::fromLocal8Bit(std::strerror(ENOTDIR)) + ")."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		const QString file = writeDemoProject(tmp.path() + "/" + c.name + ".rmxml", *w->m_db, 2);
		ASSERT_TRUE(w->loadProject(file, false));
		const QString workDir = tmp.path() + "/" + c.name;
		ASSERT_TRUE(c.block(workDir + "/results"));
		std::vector<SeenModal> boxes = modalsDuring([&]() { EXPECT_FALSE(w->runSimulation()); },
													answerWith(QString(), QMessageBox::Ok));
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].title, "Solver error");
		EXPECT_EQ(boxes[0].text, "Calculation error at 2 d:\n\n" + c.cause.arg(workDir + "/results")
				  + "\n\nDetails are in the log file '" + workDir + "/log/screenlog.txt'.");
		EXPECT_TRUE(w->m_modelInterface->m_outputManager.m_resultsComplete);
		EXPECT_EQ(w->m_progressBar->value(), 0);
		EXPECT_TRUE(openReportDialog(*w, false).skipOffered);
	}
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("OutputAutomaticSave", false);
}


// The results export onto a full disk lists every result file, each with its reason, small
// tables as well as large ones, and the files of an earlier export there stay byte for byte.
TEST(MainWindowRun, ResultsExportOnAFullDiskListsEveryFile) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString dir = tmp.path() + "/disk";
	ASSERT_TRUE(QDir().mkpath(dir));
	MV_MOUNT_PRIVATE_DISK(disk, QFile::encodeName(dir).toStdString(), 2048);
	ASSERT_TRUE(w->loadProject(writeDemoProject(tmp.path() + "/p.rmxml", *w->m_db, 2), false));
	ASSERT_TRUE(w->runSimulation());

	// an earlier export fits
	auto exportTo = [&](const QString & target) {
		std::vector<SeenModal> boxes = modalsDuring([&]() { w->m_buttonBar->toolButtonExport->click(); },
													answerWith(target, QMessageBox::Ok));
		EXPECT_FALSE(boxes.empty());
		boxes.erase(boxes.begin());		// the folder dialog
		return boxes;
	};
	EXPECT_TRUE(exportTo(dir).empty());
	const QStringList written = QDir(dir).entryList(QDir::Files);
	std::map<QString, QByteArray> earlier;
	bool small = false;
	for (const QString & f : written) {
		QFile file(dir + "/" + f);
		EXPECT_TRUE(file.open(QIODevice::ReadOnly));
		earlier[f] = file.readAll();
		small = small || (earlier[f].size() > 0 && earlier[f].size() < 16384);
	}
	ASSERT_GE(written.size(), 5);
	ASSERT_TRUE(small);

	ASSERT_TRUE(disk.fill());
	const std::vector<SeenModal> boxes = exportTo(dir);
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].title, "Export Error");
	EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
	QStringList lines = boxes[0].text.split('\n');
	ASSERT_FALSE(lines.isEmpty());
	EXPECT_EQ(lines.takeFirst(), "These result files could not be written:");
	QStringList expected;
	for (const QString & f : written)
		expected << "'" + dir + "/" + f + "': the disk is full (" + QString::fromLocal8Bit(std::strerror(ENOSPC)) + ")";
	lines.sort();
	expected.sort();
	EXPECT_EQ(lines, expected);
	for (const auto & e : earlier) {
		QFile file(dir + "/" + e.first);
		EXPECT_TRUE(file.open(QIODevice::ReadOnly));
		EXPECT_EQ(file.readAll(), e.second) << e.first.toStdString();
	}
	// nothing left beside them
	EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), written.size() + 1);
	disk.unfill();
	EXPECT_TRUE(closeDiscarding(*w));
}
