// What the results view and the report show belongs to the run they describe: no other room's
// data without a run, the run's own climate beside its room temperatures, the summer region
// only where DIN 4108-2 assesses; project items once stored are not asked about again; the last
// project is remembered when it is opened or saved; Load and New leave an empty results view.

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QDir>
#include <QProgressBar>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <qwt_legend_label.h>
#include <qwt_scale_div.h>

#include <ARO_ClimateDataLoader.h>

#include <Pavix_Table.h>
#include <Pavix_ValidatingLineEdit.h>

#include <MV_Constants.h>
#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_OutputManager.h>
#include <MV_Room.h>

#include "AppGuiTestUtils.h"
#include "AdvancedSettingsInputWidget.h"
#include "ButtonBar.h"
#include "MoistureLoadInputWidget.h"
#include "MoistureLoadsHourlyPlot.h"
#include "common/MainWindowTestUtils.h"
#include "common/ReportTestFixture.h"
#include "CalculationInputWidget.h"
#include "PlotCurveWithFramedLegendIcon.h"
#include "ProjectDatabaseImport.h"
#include "ProjectDatabaseImportDialog.h"
#include "RadiationPlot.h"
#include "ReportFrameClimate.h"
#include "ReportFrameRoomData.h"
#include "ResultsSummaryTabWidget.h"
#include "ResultsTabWidgetDIN4108.h"
#include "ResultsWidget.h"
#include "RoomModelDialog.h"
#include "TemperaturePlot.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using namespace mainwindowtest;

const char * const POTSDAM = "Europe/Germany/TRY2011/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.kvb";
const char * const SAN_FRANCISCO =
		"North America/United States/California/San Francisco/USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb";

/*! The values column of the results summary, as shown. */
QStringList summaryValues(const RoomModelDialog & w) {
	const Pavix::Table & t = w.m_resultsWidget->resultsTabWidget()->summary()->table();
	QStringList values;
	for (unsigned int r = 0; r < t.rowCount(); ++r)
		values << t.cell(0, r).m_text + "|" + t.cell(1, r).m_text;
	return values;
}

/*! The ambient temperature curve of the results view as values. */
std::vector<double> ambientCurve(const RoomModelDialog & w) {
	std::vector<double> v;
	const PlotCurveWithFramedLegendIcon * c = w.m_resultsWidget->temperaturePlot()->ambientTemperatureCurve();
	for (std::size_t i = 0; i < c->dataSize(); ++i)
		v.push_back(c->sample(static_cast<int>(i)).y());
	return v;
}

void chooseClimate(RoomModelDialog & w, const QString & location) {
	QComboBox * box = w.m_calculationInputWidget->findChild<QComboBox *>("comboBoxLocation");
	const int index = box->findData(location);
	ASSERT_GE(index, 0) << location.toStdString();
	box->setCurrentIndex(index);
	QApplication::processEvents();
}

} // namespace


// After Load, New and a run that could not start, the summary shows no room at all, never the
// 15 m2 default room; after a run it shows the room of that run.
TEST(ResultsOfTheRun, TheSummaryShowsNoOtherRoomThanTheRuns) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = writeDemoProject(tmp.path() + "/twenty.rmxml", *w->m_db, 2,
		[](MV::Room & room) { room.m_area = 20; });
	const QStringList none = {"No results|"};

	ASSERT_TRUE(w->loadProject(file, false));
	EXPECT_EQ(summaryValues(*w), none);
	ASSERT_TRUE(w->runSimulation());
	EXPECT_TRUE(summaryValues(*w).contains("Floor area|20.0 m<sup>2</sup>")) << summaryValues(*w).join("\n").toStdString();
	EXPECT_TRUE(summaryValues(*w).contains("Room air volume|60.0 m<sup>3</sup>"));

	// a run that cannot start: no climate of that name
	w->m_room->m_climateLocation = "Europe/Nowhere.kvb";
	modalsDuring([&]() { EXPECT_FALSE(w->runSimulation()); });
	EXPECT_EQ(summaryValues(*w), none);

	ASSERT_TRUE(w->loadProject(file, false));
	EXPECT_EQ(summaryValues(*w), none);
	ASSERT_TRUE(w->runSimulation());
	modalsDuring([&]() { w->m_buttonBar->toolButtonNew->click(); }, answerWith(QString(), QMessageBox::Discard));
	EXPECT_EQ(summaryValues(*w), none);
	EXPECT_TRUE(closeDiscarding(*w));
}


// The summary names the room model of the run from the run's own room: the other model chosen
// on the page after the run, and a redraw of the results view by an output option, leave it
// naming the one that ran, until the next run.
TEST(ResultsOfTheRun, TheSummaryNamesTheRoomModelThatRan) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = writeDemoProject(tmp.path() + "/model.rmxml", *w->m_db, 2);
	ASSERT_TRUE(w->loadProject(file, false));
	QComboBox * model = w->m_advancedSettingsInputWidget->findChild<QComboBox *>("comboBoxRoomModel");
	ASSERT_NE(model, nullptr);
	const int standard = model->findData(MV::Room::STANDARD_ROOM_MODEL);
	const int detailed = model->findData(MV::Room::DETAILED_ROOM_MODEL);
	ASSERT_GE(standard, 0);
	ASSERT_GE(detailed, 0);
	const QString room = "Room model|";

	model->setCurrentIndex(detailed);
	ASSERT_TRUE(w->runSimulation());
	EXPECT_EQ(summaryValues(*w).last(), room + "Detailed") << summaryValues(*w).join("\n").toStdString();
	w->resize(1280, 680);
	w->m_resultsWidget->tabWidget()->setCurrentWidget(w->m_resultsWidget->resultsTabWidget());
	QApplication::processEvents();
	apptest::saveScreenshot(w.get(), "results_tab_detailed_model");
	model->setCurrentIndex(standard);
	ASSERT_EQ(w->m_room->m_roomModel, MV::Room::STANDARD_ROOM_MODEL);
	QCheckBox * perArea = w->m_advancedSettingsInputWidget->findChild<QCheckBox *>("checkBoxHeatLoadsPerFloorArea");
	ASSERT_NE(perArea, nullptr);
	perArea->click();
	EXPECT_EQ(summaryValues(*w).last(), room + "Detailed");
	perArea->click();

	ASSERT_TRUE(w->runSimulation());
	EXPECT_EQ(summaryValues(*w).last(), room + "Standard");
	model->setCurrentIndex(detailed);
	perArea->click();
	EXPECT_EQ(summaryValues(*w).last(), room + "Standard");
	perArea->click();
	EXPECT_TRUE(closeDiscarding(*w));
}


// User-defined mode assesses nothing against DIN 4108-2: the report names the climate file,
// not a summer region (whatever region the room still holds).
TEST(ResultsOfTheRun, TheReportNamesTheSummerRegionOnlyWhereDinAssesses) {
	typedef MV::DIN4108_2Assessment D;
	const struct Case {
		const char *	name;
		int				mode;
		int				region;
		QStringList		rows;
	} cases[] = {
		{"user-defined, San Francisco, stale region B", D::USER_DEFINED, D::REGION_B,
		 {"Location:|San Francisco", "Climate Data:|" + QString(SAN_FRANCISCO), "Albedo:|0.20"}},
		{"DIN assessment, region B", D::DIN_ASSESSMENT, D::REGION_B,
		 {"Location:|San Francisco", "Summer Climate Region according DIN 4108-2 8.1:|B (TRY 2015, TRY region 4)",
		  "Albedo:|0.20"}},
		{"DIN with a climate of its own", D::DIN_CUSTOM_CLIMATE, D::OTHER_REGION,
		 {"Location:|San Francisco", "Summer Climate Region according DIN 4108-2 8.1:|Other region",
		  "Climate Data:|" + QString(SAN_FRANCISCO), "Albedo:|0.20"}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		reporttest::ReportFixture f;
		MV::Room & room = f.m_model.m_room;
		room.m_albedo = 0.2;
		room.m_climateLocation = SAN_FRANCISCO;
		room.m_projectInformation.m_location = "San Francisco";
		room.m_DIN4108_2Assessment.m_calculationMode = static_cast<D::CalculationMode>(c.mode);
		room.m_DIN4108_2Assessment.m_active = c.mode != D::USER_DEFINED;
		room.m_DIN4108_2Assessment.m_climateRegion = static_cast<D::ClimateRegion>(c.region);
		f.refresh();
		Pavix::Table & t = *reporttest::itemTables(f.frame<ReportFrameClimate>(4)).at(0);
		QStringList rows;
		for (unsigned int r = 0; r < t.rowCount(); ++r)
			rows << reporttest::rowText(t, r);
		EXPECT_EQ(rows, c.rows);
	}
}


// A run in Potsdam, then San Francisco chosen: the plot keeps Potsdam's outdoor air beside the
// run's room until the results go (Load), and then shows the climate chosen.
TEST(ResultsOfTheRun, TheTemperaturePlotKeepsTheClimateOfItsRun) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = writeDemoProject(tmp.path() + "/potsdam.rmxml", *w->m_db, 2);
	ASSERT_TRUE(w->loadProject(file, false));
	ASSERT_EQ(w->m_room->m_climateLocation, POTSDAM);
	ASSERT_TRUE(w->runSimulation());
	const std::vector<double> potsdam =
			w->m_modelInterface->m_climate.m_solarRadiationModel.m_climateDataLoader.m_data[ARO::ClimateDataLoader::TEMPERATURE];
	ASSERT_EQ(potsdam.size(), 8760u);
	EXPECT_EQ(ambientCurve(*w), potsdam);

	chooseClimate(*w, SAN_FRANCISCO);
	ASSERT_EQ(w->m_room->m_climateLocation, SAN_FRANCISCO);
	const std::vector<double> sanFrancisco =
			w->m_climate->m_solarRadiationModel.m_climateDataLoader.m_data[ARO::ClimateDataLoader::TEMPERATURE];
	ASSERT_EQ(sanFrancisco.size(), 8760u);
	ASSERT_NE(sanFrancisco, potsdam);
	EXPECT_TRUE(w->m_resultsWidget->temperaturePlot()->operativeTemperatureCurve()->isVisible());
	EXPECT_EQ(ambientCurve(*w), potsdam);

	// the results go with the project: the climate on screen is the one chosen
	modalsDuring([&]() { w->m_buttonBar->toolButtonNew->click(); }, answerWith(QString(), QMessageBox::Discard));
	chooseClimate(*w, SAN_FRANCISCO);
	EXPECT_FALSE(w->m_resultsWidget->temperaturePlot()->operativeTemperatureCurve()->isVisible());
	EXPECT_EQ(ambientCurve(*w), sanFrancisco);
	EXPECT_TRUE(closeDiscarding(*w));
}


// Every curve of a climate in the results view shows the climate of the run whose results
// are shown, whatever was chosen since; once the results go (New), the climate chosen.
TEST(ResultsOfTheRun, EveryClimateCurveKeepsTheClimateOfItsRun) {
	typedef ARO::ClimateDataLoader L;
	const struct Tab {
		const char *	name;
		std::function<const PlotCurveWithFramedLegendIcon *(const ResultsWidget &)>	curve;
		int				quantity;
	} tabs[] = {
		{"temperatures, ambient temperature", [](const ResultsWidget & r) { return r.temperaturePlot()->ambientTemperatureCurve(); },
		 L::TEMPERATURE},
		{"radiation loads, direct", [](const ResultsWidget & r) { return r.radiationPlot()->directCurve(); },
		 L::DIRECT_RADIATION},
		{"radiation loads, diffuse", [](const ResultsWidget & r) { return r.radiationPlot()->diffuseCurve(); },
		 L::DIFFUSE_RADIATION},
	};
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = writeDemoProject(tmp.path() + "/potsdam.rmxml", *w->m_db, 2);
	ASSERT_TRUE(w->loadProject(file, false));
	ASSERT_EQ(w->m_room->m_climateLocation, POTSDAM);
	ASSERT_TRUE(w->runSimulation());
	const L run = w->m_modelInterface->m_climate.m_solarRadiationModel.m_climateDataLoader;
	chooseClimate(*w, SAN_FRANCISCO);
	ASSERT_EQ(w->m_climate->m_currentClimateDataFilePath, SAN_FRANCISCO);
	const L chosen = w->m_climate->m_solarRadiationModel.m_climateDataLoader;
	auto values = [](const PlotCurveWithFramedLegendIcon * c) {
		std::vector<double> v;
		for (std::size_t i = 0; i < c->dataSize(); ++i)
			v.push_back(c->sample(static_cast<int>(i)).y());
		return v;
	};
	for (const Tab & t : tabs) {
		SCOPED_TRACE(t.name);
		ASSERT_EQ(run.m_data[t.quantity].size(), 8760u);
		ASSERT_NE(run.m_data[t.quantity], chosen.m_data[t.quantity]);
		EXPECT_EQ(values(t.curve(*w->m_resultsWidget)), run.m_data[t.quantity]);
	}
	modalsDuring([&]() { w->m_buttonBar->toolButtonNew->click(); }, answerWith(QString(), QMessageBox::Discard));
	chooseClimate(*w, SAN_FRANCISCO);
	for (const Tab & t : tabs) {
		SCOPED_TRACE(std::string(t.name) + " after New");
		EXPECT_EQ(values(t.curve(*w->m_resultsWidget)), chosen.m_data[t.quantity]);
	}
	EXPECT_TRUE(closeDiscarding(*w));
}


// A wall known only to the project file: the first save asks and stores it; the project then
// uses the stored wall, so a later save asks nothing and adds nothing, also after the wall was
// edited, and the file opens again without project items.
TEST(ResultsOfTheRun, StoredProjectItemsAreNotAskedForOrCopiedAgain) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(1);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = tmp.path() + "/kopie.rmxml";
	{
		MV::Database db = *w->m_db;
		MV::Room room;
		MV::ConstructionType wall = *db.constructionById(room.m_constructions[0].m_constructionId);
		wall.m_builtin = false;
		wall.setNameString("de:Kopie AW KS EPS");
		MV::Material eps = *db.materialById(wall.m_materialIds[1]);
		eps.m_builtin = false;
		eps.setNameString("de:Kopie EPS");
		wall.m_materialIds[1] = db.importProjectMaterial(eps, 10001);
		room.m_constructions[0].m_constructionId = db.importProjectConstructionType(wall, 10001);
		QString err;
		ASSERT_TRUE(room.writeProjectFile(file, &db, err)) << err.toStdString();
	}
	ASSERT_TRUE(w->loadProject(file, false));
	ASSERT_TRUE(w->m_db->isProjectConstructionType(w->m_room->m_constructions[0].m_constructionId));
	const std::size_t constructions = w->m_db->m_constructions.size();
	const std::size_t materials = w->m_db->m_materials.size();

	auto saveAndCountQuestions = [&]() {
		int questions = 0;
		modalsDuring([&]() { w->save(); }, [&](QWidget * modal) {
			if (ProjectDatabaseImportDialog * dlg = qobject_cast<ProjectDatabaseImportDialog *>(modal)) {
				++questions;
				dlg->accept();
			}
			else
				clickBoxButton(modal, QMessageBox::Ok);
		});
		return questions;
	};
	EXPECT_EQ(saveAndCountQuestions(), 1);
	EXPECT_EQ(w->m_db->m_constructions.size(), constructions + 1);
	EXPECT_EQ(w->m_db->m_materials.size(), materials + 1);
	const unsigned int stored = w->m_room->m_constructions[0].m_constructionId;
	EXPECT_FALSE(w->m_db->isProjectConstructionType(stored));
	EXPECT_EQ(w->m_db->constructionById(stored)->name("de"), "Kopie AW KS EPS");

	EXPECT_EQ(saveAndCountQuestions(), 0);
	// the wall the room uses, edited: still nothing to ask or copy
	w->m_db->constructionById(w->m_room->m_constructions[0].m_constructionId)->m_d[0] += 0.01;
	EXPECT_EQ(saveAndCountQuestions(), 0);
	EXPECT_EQ(w->m_db->m_constructions.size(), constructions + 1);
	EXPECT_EQ(w->m_db->m_materials.size(), materials + 1);

	ASSERT_TRUE(w->loadProject(file, false));
	EXPECT_TRUE(w->m_db->usedProjectItems(*w->m_room).isEmpty());
	EXPECT_EQ(w->m_room->m_constructions[0].m_constructionId, stored);
	EXPECT_EQ(saveAndCountQuestions(), 0);
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	EXPECT_TRUE(closeDiscarding(*w));
}


// A crash after opening or saving a project must not bring back an older one at the next start.
TEST(LastOpenedProject, IsWrittenWhenAProjectIsOpenedAndWhenItIsSaved) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString opened = writeDemoProject(tmp.path() + "/opened.rmxml", *w->m_db, 2);
	auto last = []() { return QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).value("LastOpenedProject").toString(); };

	ASSERT_TRUE(w->loadProject(opened, false));
	EXPECT_EQ(last(), opened);
	const QString saved = tmp.path() + "/saved.rmxml";
	const std::vector<SeenModal> boxes = modalsDuring([&]() { w->m_buttonBar->toolButtonSave->click(); },
													  answerWith(saved));
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[1].text, "Wrote project file '" + saved + "'.");
	EXPECT_EQ(last(), saved);
	// a failed open keeps the project before
	modalsDuring([&]() { EXPECT_FALSE(w->loadProject(tmp.path() + "/missing.rmxml", false)); });
	EXPECT_EQ(last(), saved);

	// the next start opens it, without a close in between
	std::unique_ptr<RoomModelDialog> again = openWindow();
	EXPECT_EQ(again->m_projectFilePath, saved);
	EXPECT_TRUE(closeDiscarding(*again));
	EXPECT_TRUE(closeDiscarding(*w));
}


// A project opened by a relative name (as the command line gives it) is remembered by its
// absolute path, also by the close that stores the settings again: a start elsewhere finds it.
TEST(LastOpenedProject, IsAnAbsolutePathAlsoAfterTheClose) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	writeDemoProject(tmp.path() + "/relative.rmxml", *w->m_db, 2);
	const QString before = QDir::currentPath();
	ASSERT_TRUE(QDir::setCurrent(tmp.path()));
	const QString absolute = QDir::current().absoluteFilePath("relative.rmxml");
	const bool loaded = w->loadProject("relative.rmxml", false);
	const bool closed = closeDiscarding(*w);
	QDir::setCurrent(before);
	ASSERT_TRUE(loaded);
	EXPECT_TRUE(closed);
	EXPECT_EQ(QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).value("LastOpenedProject").toString(), absolute);
}


// Load and New leave an empty results view: no progress of the run before, and no room air
// humidity in the legend without the moisture balance.
TEST(EmptyResultsView, LoadAndNewLeaveNoProgressAndNoRoomHumidityEntry) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	QTemporaryDir tmp;
	const QString file = writeDemoProject(tmp.path() + "/dry.rmxml", *w->m_db, 2);
	ASSERT_FALSE(w->m_room->m_moistureBalanceEnabled);
	TemperaturePlot * plot = w->m_resultsWidget->temperaturePlot();
	auto humidityEntryShown = [&]() {
		QApplication::processEvents();
		return plot->roomAirHumidityLegendLabel() != nullptr && !plot->roomAirHumidityLegendLabel()->isHidden();
	};

	for (int action = 0; action < 2; ++action) {
		SCOPED_TRACE(action == 0 ? "Load" : "New");
		ASSERT_TRUE(w->loadProject(file, false));
		ASSERT_TRUE(w->runSimulation());
		EXPECT_EQ(w->m_progressBar->value(), w->m_progressBar->maximum());
		if (action == 0)
			ASSERT_TRUE(w->loadProject(file, false));
		else
			modalsDuring([&]() { w->m_buttonBar->toolButtonNew->click(); }, answerWith(QString(), QMessageBox::Discard));
		EXPECT_EQ(w->m_progressBar->value(), 0);
		// the climate of the project has humidity, the room balances none
		EXPECT_TRUE(plot->ambientRelativeHumidityCurve()->isVisible());
		EXPECT_FALSE(humidityEntryShown());
	}
	EXPECT_TRUE(closeDiscarding(*w));
}


// A run that evaluates an annual hourly schedule without values uses its constant value, and
// says so once, below the progress bar, on the results page and in its log, naming page,
// quantity and value; a schedule with the values of the year, or one that the run does not
// use, gives no note.
TEST(ResultsOfTheRun, SaysOnceThatAnnualSchedulesWithoutValuesGaveTheirConstantValue) {
	typedef MV::DIN4108_2Assessment D;
	const auto annual = [](MV::Schedule & s, double constant, std::size_t values) {
		s.m_type = MV::Schedule::ANNUAL;
		s.m_constantValue = constant;
		s.m_annualSchedule.assign(values, 21);
	};
	const struct Case {
		const char *						name;
		const char *						lang;
		std::function<void(MV::Room &)>		prepare;
		const char *						note;
		bool								din;
	} cases[] = {
		{"heating without values", "en", [&](MV::Room & r) { annual(r.m_heatingModel.m_setpointSchedule, 20, 0); },
		 "Annual hourly schedule without values, the calculation used the constant value: Heating – Set point [°C]: 20.",
		 false},
		{"heating and cooling without values, German", "de", [&](MV::Room & r) {
			annual(r.m_heatingModel.m_setpointSchedule, 20, 0);
			r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
			annual(r.m_coolingModel.m_setpointSchedule, 26.5, 0);
		 }, "Stündlicher Jahreszeitplan ohne Werte, die Berechnung hat den konstanten Wert verwendet: Heizung – "
			"Sollwert [°C]: 20; Kühlung – Solltemperatur [°C]: 26,5.", false},
		{"heating with the values of the year", "en", [&](MV::Room & r) { annual(r.m_heatingModel.m_setpointSchedule, 20, 8760); },
		 "", false},
		{"DIN 4108-2, which heats by its own rule", "en", [&](MV::Room & r) {
			annual(r.m_heatingModel.m_setpointSchedule, 20, 0);
			r.m_DIN4108_2Assessment.m_calculationMode = D::DIN_CUSTOM_CLIMATE;
			r.m_DIN4108_2Assessment.m_active = true;
		 }, "", true},
		{"DIN 4108-2, which still counts the occupancy of the results", "en", [&](MV::Room & r) {
			annual(r.m_userLoads.m_occupancySchedule, 3, 0);
			r.m_DIN4108_2Assessment.m_calculationMode = D::DIN_CUSTOM_CLIMATE;
			r.m_DIN4108_2Assessment.m_active = true;
		 }, "Annual hourly schedule without values, the calculation used the constant value: Internal gains (occupancy) – "
			"Occupancy [Number of occupants]: 3.", true},
	};
	QTemporaryDir tmp;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const apptest::LanguageScope language(c.lang);
		clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		std::unique_ptr<RoomModelDialog> w = openWindow();
		const QString file = writeDemoProject(tmp.path() + "/schedules.rmxml", *w->m_db, 2, c.prepare);
		ASSERT_TRUE(w->loadProject(file, false));
		ASSERT_EQ(w->m_room->m_DIN4108_2Assessment.m_active, c.din);
		// the file keeps no constant value of an annual schedule: it is given as typed
		c.prepare(*w->m_room);
		ASSERT_TRUE(w->runSimulation());
		const QString note = QString::fromUtf8(c.note);
		QLabel * label = w->findChild<QLabel *>("runNoteLabel");
		ASSERT_NE(label, nullptr);
		EXPECT_EQ(label->isHidden(), note.isEmpty());
		// whole on the results page, to which the line points first
		EXPECT_EQ(w->m_resultsWidget->resultsTabWidget()->note(), note);
		if (!note.isEmpty()) {
			const QTabWidget * tabs = w->m_resultsWidget->tabWidget();
			EXPECT_EQ(label->text(), QCoreApplication::translate("RoomModelDialog", "Notes on this calculation: see the tab \"%1\".")
				.arg(tabs->tabText(tabs->indexOf(w->m_resultsWidget->resultsTabWidget()))) + "\n" + note);
		}
		// the run's log, in which the note's start stands once
		const QString log = readFile(tmp.path() + "/schedules/log/screenlog.txt");
		ASSERT_TRUE(log.contains(QCoreApplication::translate("MorvaneModel", "Initial conditions calculated.")));
		const QString start = QCoreApplication::translate("RoomModelDialog",
			"Annual hourly schedule without values, the calculation used the constant value: %1.").section("%1", 0, 0);
		EXPECT_EQ(log.count(start), note.isEmpty() ? 0 : 1) << log.toStdString();
		EXPECT_TRUE(log.contains(note));
		EXPECT_TRUE(closeDiscarding(*w));
	}
}


namespace {

/*! "3 January at 14:00" of an hourly output at t [d] of January, in the language of the
	interface; an output at midnight is 24:00 of the day it ends. */
QString januaryHour(double t, bool german) {
	const long long hours = std::llround(24 * t);
	const long long day = (hours - 1) / 24 + 1;
	const long long hour = hours - 24 * (day - 1);
	return german ? QString("%1. Januar um %2:00").arg(day).arg(hour, 2, 10, QChar('0'))
				  : QString("%1 January at %2:00").arg(day).arg(hour, 2, 10, QChar('0'));
}

/*! How often the start of the model's message text (up to its first argument) stands in log. */
int countMessage(const QString & log, const char * context, const char * source) {
	const QString start = QCoreApplication::translate(context, source).section("%", 0, 0);
	return log.count(start);
}

const char * const SATURATION_WARNING = "Room air above saturation: the relative humidity reached %1 % on %2 at %3. "
	"The room model does not condense water out of the room air, so values above 100 % are not physical. An air "
	"change (infiltration, natural or mechanical ventilation) or dehumidification by the cooling model helps.";
const char * const NO_OUTLET_NOTE = "The room has a moisture source but neither an air change (infiltration, natural "
	"or mechanical ventilation) nor dehumidification by the cooling model: its moisture can leave only through the "
	"constructions.";

} // namespace


// Room air above saturation (the model condenses no water out of it) is said once in the run's
// log and after the run on the results page, with the hours above 100 %, the first of them and
// the highest value of the run's own hourly humidity; the humidity axis reaches that value. A
// room that stays below 100 % shows and says nothing of it.
TEST(ResultsOfTheRun, RoomAirAboveSaturationIsShownWithTheRunsFigures) {
	const struct Case {
		const char *	name;
		const char *	lang;
		double			source;		// g/h
		bool			saturates;
	} cases[] = {
		{"2000 g/h", "en", 2000, true},
		{"2000 g/h, German", "de", 2000, true},
		{"the demonstration room's 20 g/h", "en", 20, false},
	};
	QTemporaryDir tmp;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const apptest::LanguageScope language(c.lang);
		const bool german = QString(c.lang) == "de";
		clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		std::unique_ptr<RoomModelDialog> w = openWindow();
		const QString file = writeDemoProject(tmp.path() + "/humid.rmxml", *w->m_db, 2, [&](MV::Room & r) {
			r.m_moistureBalanceEnabled = true;
			r.m_moistureLoads.m_moistureLoadSchedule.m_constantValue = c.source;
		});
		ASSERT_TRUE(w->loadProject(file, false));
		ASSERT_TRUE(w->runSimulation());

		const MV::OutputManager & om = w->m_modelInterface->m_outputManager;
		const std::vector<double> & time = om.m_stateSeries[MV::OutputManager::SQ_Time];
		const std::vector<double> & rh = om.m_stateSeries[MV::OutputManager::SQ_RelativeHumidity];
		ASSERT_EQ(rh.size(), 49u);
		int above = 0;
		std::size_t first = 0, highest = 1;
		for (std::size_t i = 1; i < rh.size(); ++i) {
			if (rh[i] > 100 && above++ == 0)
				first = i;
			if (rh[i] > rh[highest])
				highest = i;
		}
		EXPECT_EQ(above > 0, c.saturates) << rh[highest];
		const QString log = readFile(tmp.path() + "/humid/log/screenlog.txt");
		EXPECT_EQ(countMessage(log, "MorvaneModel", SATURATION_WARNING), c.saturates ? 1 : 0) << log.toStdString();
		QLabel * note = w->m_resultsWidget->saturationNote();
		const double axisTop = w->m_resultsWidget->temperaturePlot()->axisScaleDiv(QwtPlot::yRight).upperBound();
		if (!c.saturates) {
			EXPECT_TRUE(note->isHidden());
			EXPECT_EQ(axisTop, 100);
			EXPECT_TRUE(closeDiscarding(*w));
			continue;
		}
		const QString value = QLocale().toString(rh[highest], 'f', 1);
		const QString expected = german
			? QString("Raumluft über der Sättigung: Die relative Feuchte lag %1 h über 100 %, zuerst am %2; ihr "
					  "höchster Wert war %3 % am %4.").arg(above).arg(januaryHour(time[first], true), value,
					  januaryHour(time[highest], true))
			: QString("Room air above saturation: the relative humidity lay above 100 % for %1 h, first on %2; its "
					  "highest value was %3 % on %4.").arg(above).arg(januaryHour(time[first], false), value,
					  januaryHour(time[highest], false));
		// on the page of the year's figures, whole; the line below the plots points to it
		QTabWidget * tabs = w->m_resultsWidget->tabWidget();
		tabs->setCurrentWidget(w->m_resultsWidget->resultsTabWidget());
		QApplication::processEvents();
		EXPECT_TRUE(note->isVisible());
		EXPECT_GE(note->height(), note->heightForWidth(note->width()));
		EXPECT_EQ(w->findChild<QLabel *>("runNoteLabel")->text(), german
			? QString::fromUtf8("Hinweise zu dieser Berechnung: siehe Registerkarte „Ergebnisse“.")
			: QString("Notes on this calculation: see the tab \"Results\"."));
		EXPECT_TRUE(note->text().startsWith(expected)) << note->text().toStdString() << '\n' << expected.toStdString();
		EXPECT_TRUE(note->text().contains(german ? "Das Raummodell scheidet kein Wasser aus der Raumluft aus"
												 : "The room model does not condense water out of the room air"));
		EXPECT_GE(axisTop, rh[highest]);
		if (german) {
			w->resize(1280, 680);
			QApplication::processEvents();
			apptest::saveScreenshot(w.get(), "results_saturation_de");
			tabs->setCurrentIndex(0);
		}
		EXPECT_TRUE(closeDiscarding(*w));
	}
}


// A room with a moisture source whose moisture can leave only through the constructions (no air
// change, no dehumidification) is told so once when the run starts, on the results page (with a
// line below the plots that points there) and in the run's log; a room with an air change or
// dehumidification is not.
TEST(ResultsOfTheRun, SaysOnceWhenTheMoistureCanLeaveOnlyThroughTheConstructions) {
	const auto constant = [](MV::Schedule & s, double v) {
		s.m_type = MV::Schedule::CONSTANT;
		s.m_constantValue = v;
	};
	const struct Case {
		const char *						name;
		const char *						lang;
		std::function<void(MV::Room &)>		prepare;
		const char *						note;
	} cases[] = {
		{"the demonstration room with the moisture balance", "en", [](MV::Room &) {}, NO_OUTLET_NOTE},
		{"the same in German", "de", [](MV::Room &) {},
		 "Der Raum hat eine Feuchtequelle, aber weder einen Luftwechsel (Infiltration, natürliche oder mechanische "
		 "Lüftung) noch eine Entfeuchtung durch das Kühlmodell: Seine Feuchte kann nur über die Bauteile entweichen."},
		{"infiltration of 0.5 1/h", "en", [&](MV::Room & r) {
			r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
			constant(r.m_naturalVentilationModel.m_airChangeSchedule, 0.5);
		 }, ""},
		{"dehumidification at 60 %", "en", [&](MV::Room & r) {
			r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
			constant(r.m_coolingModel.m_humiditySetpointSchedule, 60);
		 }, ""},
	};
	QTemporaryDir tmp;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const apptest::LanguageScope language(c.lang);
		clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		std::unique_ptr<RoomModelDialog> w = openWindow();
		const QString file = writeDemoProject(tmp.path() + "/source.rmxml", *w->m_db, 2, [&](MV::Room & r) {
			r.m_moistureBalanceEnabled = true;
			c.prepare(r);
		});
		ASSERT_TRUE(w->loadProject(file, false));
		ASSERT_TRUE(w->runSimulation());
		// the whole note on the results page, a line below the plots that points there
		const QString note = QString::fromUtf8(c.note);
		EXPECT_EQ(w->m_resultsWidget->resultsTabWidget()->note(), note);
		QLabel * label = w->findChild<QLabel *>("runNoteLabel");
		ASSERT_NE(label, nullptr);
		EXPECT_EQ(label->isHidden(), note.isEmpty());
		if (!note.isEmpty()) {
			EXPECT_TRUE(label->text().contains(w->m_resultsWidget->tabWidget()->tabText(2))) << label->text().toStdString();
		}
		const QString log = readFile(tmp.path() + "/source/log/screenlog.txt");
		EXPECT_EQ(countMessage(log, "MorvaneModel", NO_OUTLET_NOTE), note.isEmpty() ? 0 : 1) << log.toStdString();
		// said before the integration, not after it
		if (!note.isEmpty()) {
			EXPECT_LT(log.indexOf(note), log.indexOf("Running solver from time")) << log.toStdString();
		}
		if (QString(c.lang) == "de") {
			w->resize(1280, 680);
			w->m_resultsWidget->tabWidget()->setCurrentWidget(w->m_resultsWidget->resultsTabWidget());
			QApplication::processEvents();
			apptest::saveScreenshot(w.get(), "run_note_no_moisture_outlet_de");
		}
		EXPECT_TRUE(closeDiscarding(*w));
	}
}


// The hourly moisture plot names the moisture source as the page on which it is entered does,
// in English and German: the page's quantity and its tab title in the main window.
TEST(ResultsOfTheRun, TheMoisturePlotNamesItsSourceAsTheMoistureLoadsPage) {
	const struct { const char * lang; const char * title; } cases[] = {
		{"en", "Moisture load (Moisture Loads page)"},
		{"de", "Feuchtelast (Seite Feuchtelasten)"},
	};
	QTemporaryDir tmp;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.lang);
		const apptest::LanguageScope language(c.lang);
		clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		std::unique_ptr<RoomModelDialog> w = openWindow();
		const QString file = writeDemoProject(tmp.path() + "/label.rmxml", *w->m_db, 1,
			[](MV::Room & r) { r.m_moistureBalanceEnabled = true; });
		ASSERT_TRUE(w->loadProject(file, false));
		const int tab = w->m_tabWidget->indexOf(w->m_moistureLoadInputWidget);
		ASSERT_GE(tab, 0);
		const QString source = w->m_resultsWidget->moistureLoadsHourlyPlot()->curve(MoistureLoadsHourlyPlot::InnerLoads)
				->title().text();
		EXPECT_EQ(source, QString::fromUtf8(c.title));
		EXPECT_TRUE(source.contains(w->m_tabWidget->tabText(tab))) << w->m_tabWidget->tabText(tab).toStdString();
		EXPECT_TRUE(closeDiscarding(*w));
	}
}


// The volume reads the same on the room page (after Load and after an edit), in the results
// summary and in the report: as many decimals as floor area and height were entered with.
TEST(RoomVolume, ReadsTheSameOnThePageInTheSummaryAndInTheReport) {
	clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = openWindow();
	Pavix::ValidatingLineEdit * page = w->m_calculationInputWidget->findChild<Pavix::ValidatingLineEdit *>("lineEditVolume");
	ASSERT_NE(page, nullptr);
	const struct { double area, height; const char * volume; } rooms[] = {
		{15, 3, "45.0"}, {12.5, 3, "37.5"}, {15.125, 3, "45.375"}, {20.5, 2.75, "56.38"},
	};
	for (const auto & r : rooms) {
		SCOPED_TRACE(r.volume);
		MV::MorvaneModelInterface m;
		m.m_room.m_area = r.area;
		m.m_room.m_height = r.height;
		*w->m_room = m.m_room;
		w->updateInput();
		EXPECT_EQ(page->text(), r.volume);
		// typed anew: the field shows what the edit gave
		Pavix::ValidatingLineEdit * area = w->m_calculationInputWidget->findChild<Pavix::ValidatingLineEdit *>("lineEditArea");
		area->setText(QString::number(r.area * 2));
		area->setModified(true);
		emit area->editingFinished();
		area->setText(QString::number(r.area));
		area->setModified(true);
		emit area->editingFinished();
		EXPECT_EQ(page->text(), r.volume);

		ResultsSummaryTabWidget summary;
		summary.updateResults(&m, nullptr);
		EXPECT_EQ(summary.table().cell(1, 2).m_text, QString(r.volume) + " m<sup>3</sup>");

		reporttest::ReportFixture f;
		f.m_model.m_room.m_area = r.area;
		f.m_model.m_room.m_height = r.height;
		f.refresh();
		EXPECT_EQ(f.frame<ReportFrameRoomData>(3)->m_table.cell(1, 2).m_text.trimmed(), r.volume);
	}
	EXPECT_TRUE(closeDiscarding(*w));
}
