// The assessment report without a simulation: its settings and settings pages, the frame list
// and visibility, and the content of every frame for small rooms built in code, including the
// over-temperature verdict, the hours ladder, charts rendered into the page and user texts
// that must print literally.

#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <ARO_ClimateDataLoader.h>

#include <Lmp_BarSeriesContentModel.h>
#include <Lmp_Chart.h>
#include <Lmp_LineSeriesContentModel.h>
#include <Lmp_ReportFrameItemBarDataChart.h>
#include <Lmp_ReportFrameItemTimeLineDataChart.h>

#include <Pavix_ReportPreview.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>
#include <Pavix_TextProperties.h>

#include <MV_Constants.h>

#include "AppGuiTestUtils.h"
#include "common/AppliedDaytimeWindow.h"
#include "HeatFlowBalance.h"
#include "MorvaneReportPageWidget.h"
#include "ReportFrameAnnualLoads.h"
#include "ReportFrameClimate.h"
#include "ReportFrameComponentHeatFlows.h"
#include "ReportFrameComponentDetails.h"
#include "ReportFrameConstruction.h"
#include "ReportFrameExteriorComponents.h"
#include "ReportFrameFixedTemperatureComponents.h"
#include "ReportFrameHelperSchedule.h"
#include "ReportFrameInnerLoadsHeating.h"
#include "ReportFrameInteriorComponents.h"
#include "ReportFramePassiveCooling.h"
#include "ReportFrameProgramDescription.h"
#include "ReportFrameProjectInfo.h"
#include "ReportFrameProjectRemarks.h"
#include "ReportFrameResultsOverTemperature.h"
#include "ReportFrameRoomData.h"
#include "ReportFrameRoomHeatFlows.h"
#include "ReportFrameShading.h"
#include "ReportFrameShadingSystem.h"
#include "ReportFrameStructuralShading.h"
#include "ReportFrameTemperaturePlot.h"
#include "ReportFrameVentilation.h"
#include "ReportFrameVentilationPlot.h"
#include "ReportFrameWindows.h"
#include "ResultsSummaryTabWidget.h"
#include "common/ReportTestFixture.h"
#include "common/ResultsTestData.h"

using namespace reporttest;
typedef MV::RoomConstruction RC;
typedef LMP::AbstractCartesianChartModel CM;

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

/*! Settings object for one test, in a file of the test's own. */
struct SettingsFile {
	QTemporaryDir dir;
	QSettings settings{dir.path() + "/report.ini", QSettings::IniFormat};
};

} // namespace


// *** settings ***

TEST(ReportSettings, FirstStartKeepsAllSectionsAndDefaults) {
	SettingsFile f;
	ReportSettings s;
	s.readSettings(f.settings);
	for (int kind = 0; kind <= 19; ++kind)
		EXPECT_TRUE(s.hasFrameId(kind)) << kind;
	EXPECT_EQ(s.frameTypeNumber(), 18);
	EXPECT_TRUE(s.m_skipFooterOnFirstPage);
	EXPECT_EQ(s.m_reportFont.family(), QString("SansSerif"));
	EXPECT_EQ(s.m_reportFont.pointSize(), 8);
	EXPECT_EQ(s.m_textPointSize, 9);
	EXPECT_FALSE(s.m_overTemperatureHoursP2 || s.m_overTemperatureHoursP4 || s.m_overTemperatureTable
				 || s.m_overTemperatureChart || s.m_ventilationChartYear || s.m_ventilationChartColdWeek
				 || s.m_ventilationChartHotWeek);
	EXPECT_EQ(s.m_startOverTemperature, 26.0);
	EXPECT_EQ(s.m_tablePrepare.outerFrameWidth, 1.5);
	EXPECT_EQ(s.m_tablePrepare.innerFrameWidth, 0.7);
}


TEST(ReportSettings, RoundTripAndStoredSections) {
	SettingsFile f;
	ReportSettings s;
	s.m_frameIds = {0, 3, 10};
	s.m_overTemperatureHoursP2 = true;
	s.m_overTemperatureHoursP4 = false;
	s.m_ventilationChartYear = true;
	s.m_ventilationChartHotWeek = false;
	s.m_ventilationChartColdWeek = true;
	s.m_overTemperatureTable = true;
	s.m_overTemperatureChart = false;
	s.m_startOverTemperature = 27.5;
	s.m_skipFooterOnFirstPage = false;
	s.writeSettings(f.settings);

	ReportSettings r;
	r.readSettings(f.settings);
	// the stored list replaces the defaults; the program description is always in
	EXPECT_EQ(r.m_frameIds, (std::set<int>{0, 3, 10, 18}));
	EXPECT_TRUE(r.m_overTemperatureHoursP2);
	EXPECT_FALSE(r.m_overTemperatureHoursP4);
	EXPECT_TRUE(r.m_ventilationChartYear);
	EXPECT_FALSE(r.m_ventilationChartHotWeek);
	EXPECT_TRUE(r.m_ventilationChartColdWeek);
	EXPECT_TRUE(r.m_overTemperatureTable);
	EXPECT_FALSE(r.m_overTemperatureChart);
	EXPECT_EQ(r.m_startOverTemperature, 27.5);
	EXPECT_FALSE(r.m_skipFooterOnFirstPage);

	// a start temperature the page cannot enter is not taken
	for (const char * bad : {"abc", "-40", "1e9"}) {
		f.settings.setValue("ReportSettings/StartOverTemperatur", bad);
		r.readSettings(f.settings);
		EXPECT_EQ(r.m_startOverTemperature, 26.0) << bad;
	}
}


// *** frame list and visibility ***

TEST(ReportFrames, OrderOfSectionsAndFramesPerKind) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 12, 3, 2, 10, 2);
	f.addComponent(RC::INSIDE, 5);
	f.addComponent(RC::OUTSIDE, 12);
	f.addComponent(RC::INSIDE, 7);
	f.addComponent(RC::OUTSIDE, 5, 7, 0, 8, 1);
	f.addComponent(RC::OUTSIDE, 5, 3);
	f.setStructuralShading(2, 0.5);
	f.setStructuralShading(5, 0.5);
	f.refresh();

	// the order of the frame list is the order on the pages
	f.m_report->printPage(&f.m_device, 1, QFont("SansSerif", 8));
	std::vector<int> kinds;
	for (const Pavix::Report::FrameInfo & info : f.m_report->frameInfos())
		if (kinds.empty() || kinds.back() != info.kind)
			kinds.push_back(info.kind);
	EXPECT_EQ(kinds, (std::vector<int>{2, 3, 4, 5, 7, 8, 9, 15, 17, 16, 6, 10, 11, 12, 13, 14, 19, 18}));
	EXPECT_EQ(f.m_report->frameByKind(5).size(), 5u);
	// the ventilation table, then the charts of the year, the cold and the warm week
	const std::vector<Pavix::ReportFrameBase *> ventilation = f.m_report->frameByKind(8);
	ASSERT_EQ(ventilation.size(), 4u);
	EXPECT_NE(dynamic_cast<ReportFrameVentilation *>(ventilation[0]), nullptr);
	for (int v = 0; v < 3; ++v) {
		auto * plot = dynamic_cast<ReportFrameVentilationPlot *>(ventilation[v + 1]);
		ASSERT_NE(plot, nullptr);
		EXPECT_EQ(plot->m_variant, v);
	}
	EXPECT_NE(dynamic_cast<ReportFrameAnnualLoads *>(f.m_report->frameByKind(11).at(0)), nullptr);
	EXPECT_NE(dynamic_cast<ReportFrameComponentHeatFlows *>(f.m_report->frameByKind(12).at(0)), nullptr);
	EXPECT_NE(dynamic_cast<ReportFrameRoomHeatFlows *>(f.m_report->frameByKind(13).at(0)), nullptr);

	// construction types 12, 5, 12, 7, 5, 5: three frames in ascending id, the first one first
	const std::vector<Pavix::ReportFrameBase *> constructions = f.m_report->frameByKind(7);
	ASSERT_EQ(constructions.size(), 3u);
	const unsigned int ids[] = {5, 7, 12};
	for (unsigned int i = 0; i < 3; ++i) {
		auto * c = dynamic_cast<ReportFrameConstruction *>(constructions[i]);
		ASSERT_NE(c, nullptr);
		EXPECT_EQ(c->m_constructionTypeId, ids[i]);
		EXPECT_EQ(c->m_isFirst, i == 0);
	}
	// structural shading values at entries 2 and 5
	const std::vector<Pavix::ReportFrameBase *> shading = f.m_report->frameByKind(16);
	ASSERT_EQ(shading.size(), 2u);
	EXPECT_EQ(dynamic_cast<ReportFrameStructuralShading *>(shading[0])->m_constructionNumber, 2u);
	EXPECT_TRUE(dynamic_cast<ReportFrameStructuralShading *>(shading[0])->m_first);
	EXPECT_EQ(dynamic_cast<ReportFrameStructuralShading *>(shading[1])->m_constructionNumber, 5u);
	EXPECT_FALSE(dynamic_cast<ReportFrameStructuralShading *>(shading[1])->m_first);

	// frames of the current list are not piled up by further refreshes
	f.refresh();
	f.refresh();
	EXPECT_EQ(f.m_report->frameByKind(7).size(), 3u);
	EXPECT_EQ(f.m_report->frameByKind(16).size(), 2u);
	EXPECT_EQ(f.m_report->frameByKind(2).size(), 1u);
}


TEST(ReportFrames, RoomWithoutConstructionsOrShadingKeepsItsFrames) {
	ReportFixture f;
	f.refresh();
	EXPECT_TRUE(f.m_report->frameByKind(7).empty());
	const std::vector<Pavix::ReportFrameBase *> shading = f.m_report->frameByKind(16);
	ASSERT_EQ(shading.size(), 1u);
	auto * s = dynamic_cast<ReportFrameStructuralShading *>(shading[0]);
	EXPECT_EQ(s->m_constructionNumber, 0u);
	EXPECT_TRUE(s->m_first);
	// 0 construction frames match 0 constructions: the same frames stay
	Pavix::ReportFrameBase * before = f.m_report->frameByKind(2).front();
	f.refresh();
	EXPECT_EQ(f.m_report->frameByKind(2).front(), before);
}


TEST(ReportFrames, SectionSettingsHideWholeKinds) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 5, 3);
	f.addComponent(RC::INSIDE, 7);
	f.setStructuralShading(0, 0.8);
	f.refresh();
	f.m_settings.m_frameIds = {0, 1, 2, 3, 4, 6, 8, 9, 10, 15, 17, 18, 19};
	f.m_report->updateVisibility();
	for (int kind : {5, 7, 16})
		for (Pavix::ReportFrameBase * frame : f.m_report->frameByKind(kind))
			EXPECT_TRUE(frame->m_hidden) << kind;
	// kind 8 on: the table always, each ventilation chart only with its own setting
	auto hiddenOfKind8 = [&f]() {
		f.m_report->updateVisibility();
		std::vector<bool> hidden;
		for (Pavix::ReportFrameBase * frame : f.m_report->frameByKind(8))
			hidden.push_back(frame->m_hidden);
		return hidden;
	};
	EXPECT_EQ(hiddenOfKind8(), (std::vector<bool>{false, true, true, true}));
	f.m_settings.m_ventilationChartColdWeek = true;
	EXPECT_EQ(hiddenOfKind8(), (std::vector<bool>{false, true, false, true}));
	f.m_settings.m_ventilationChartYear = true;
	f.m_settings.m_ventilationChartHotWeek = true;
	EXPECT_EQ(hiddenOfKind8(), (std::vector<bool>{false, false, false, false}));
	f.m_settings.m_frameIds.erase(8);
	EXPECT_EQ(hiddenOfKind8(), (std::vector<bool>{true, true, true, true}));
	EXPECT_FALSE(f.m_report->frameByKind(18).front()->m_hidden);
}


// *** project information, room data, climate ***

TEST(ReportFrames, ProjectInformationRowsAndTitle) {
	ReportFixture f;
	MV::ProjectInformation & info = f.m_model.m_room.m_projectInformation;
	info.m_projectName = "Villa";
	info.m_company = "Planer & Co";
	f.m_model.m_room.m_DIN4108_2Assessment.m_active = true;
	f.refresh();
	auto * p = f.frame<ReportFrameProjectInfo>(2);
	ASSERT_NE(p, nullptr);
	ASSERT_EQ(p->m_table.rowCount(), 4u);
	EXPECT_EQ(cellText(p->m_table, 0, 0),
			  QString("Thermal simulation for heat protection in summertime according DIN 4108-2 8.4"));
	EXPECT_EQ(rowText(p->m_table, 2), QString("Project:|Villa"));
	EXPECT_EQ(rowText(p->m_table, 3), QString("Company:|Planer & Co"));
	// the company uses the smaller caption
	EXPECT_TRUE(p->m_table.cell(1, 3).m_text.startsWith("<h2>"));
	EXPECT_TRUE(p->m_table.cell(1, 2).m_text.startsWith("<h1>"));
	EXPECT_GT(p->m_frameRect.height(), p->m_tableRect.height());
	// the documents get the title once, as the heading it is, and a table of the project's lines
	// only: neither the title nor the blank row below it as rows of the table
	auto checkBlocks = [p](const QString & title, const QStringList & lines) {
		const std::vector<Pavix::SemanticBlock> blocks = p->semanticBlocks();
		ASSERT_EQ(blocks.size(), lines.isEmpty() ? 1u : 2u);
		EXPECT_EQ(blocks[0].kind, Pavix::SemanticBlock::Text);
		EXPECT_EQ(shownText(blocks[0].html).trimmed(), title);
		double height = 0;
		for (const Pavix::SemanticBlock & b : blocks)
			height += b.spaceAbove + b.height + b.spaceBelow;
		EXPECT_NEAR(height, p->m_frameRect.height(), 1.0);
		if (lines.isEmpty())
			return;
		const Pavix::TableExportModel & t = blocks[1].table;
		ASSERT_EQ(t.rows, lines.size());
		ASSERT_EQ(t.cells.size(), (size_t)lines.size());
		ASSERT_EQ(t.rowFormats.size(), (size_t)lines.size());
		for (int r = 0; r < t.rows; ++r)
			EXPECT_EQ(shownText(t.cells[(size_t)r][0].text).trimmed() + "|" + shownText(t.cells[(size_t)r][1].text).trimmed(),
					  lines[r]);
	};
	checkBlocks("Thermal simulation for heat protection in summertime according DIN 4108-2 8.4",
				{"Project:|Villa", "Company:|Planer & Co"});

	info = MV::ProjectInformation();
	f.m_model.m_room.m_DIN4108_2Assessment.m_active = false;
	f.update(p);
	EXPECT_EQ(p->m_table.rowCount(), 2u);
	EXPECT_EQ(cellText(p->m_table, 0, 0), QString("Thermal simulation for heat protection in summertime"));
	checkBlocks("Thermal simulation for heat protection in summertime", {});
}


TEST(ReportFrames, RoomDataFieldWidthsAndMassRows) {
	struct Case { const char * name; double mass; unsigned int rows; QString area, volume, massText; };
	const Case cases[] = {
		// outside the DIN 4108-2 assessment with the room model and the simulated period
		{"no mass", 0, 6, "15.0 ", "45.0 ", ""},
		{"1000 kg", 1000, 8, "  15.0 ", "  45.0 ", "1000.0"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		f.m_model.m_room.m_area = 15;
		f.m_model.m_room.m_height = 3;
		f.m_model.m_room.m_additionalMass = c.mass;
		f.m_model.m_room.m_additionalMassHeatCapacity = 1000;
		f.refresh();
		auto * d = f.frame<ReportFrameRoomData>(3);
		ASSERT_EQ(d->m_table.rowCount(), c.rows);
		EXPECT_EQ(d->m_table.cell(1, 0).m_text, c.area);
		EXPECT_EQ(d->m_table.cell(1, 2).m_text, c.volume);
		if (c.mass > 0) {
			EXPECT_EQ(d->m_table.cell(1, 3).m_text, c.massText);
		}
		EXPECT_EQ(cellText(d->m_table, 0, c.rows - 1), QString("Kind of building:"));
	}
}


// The report prints what the project holds: the room height with the decimals it was
// entered with (2.75 m, not 2.8 m), and no type of use when no DIN assessment uses one.
TEST(ReportFrames, RoomDataAsEntered) {
	struct Case { const char * name; double area, height; bool din, residential;
				  QString areaText, heightText, volumeText, kind; unsigned int rows; };
	const Case cases[] = {
		{"user mode", 15, 2.75, false, true, "15.00 ", " 2.75 ", "41.25 ", "Not defined", 6},
		{"residential", 15, 3, true, true, "15.0 ", " 3.0 ", "45.0 ", "Residential building", 4},
		{"non-residential", 15.125, 3, true, false, "15.125 ", " 3.000 ", "45.375 ", "Non-residential building", 4},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		MV::Room & room = f.m_model.m_room;
		room.m_area = c.area;
		room.m_height = c.height;
		room.m_DIN4108_2Assessment.m_active = c.din;
		room.m_DIN4108_2Assessment.m_residential = c.residential;
		f.refresh();
		auto * d = f.frame<ReportFrameRoomData>(3);
		ASSERT_EQ(d->m_table.rowCount(), c.rows);
		EXPECT_EQ(d->m_table.cell(1, 0).m_text, c.areaText);
		EXPECT_EQ(d->m_table.cell(1, 1).m_text, c.heightText);
		EXPECT_EQ(d->m_table.cell(1, 2).m_text, c.volumeText);
		EXPECT_EQ(cellText(d->m_table, 1, c.rows - 1), c.kind);
	}
}


TEST(ReportFrames, ClimateRegionRows) {
	ReportFixture f;
	MV::Room & room = f.m_model.m_room;
	room.m_albedo = 0.2;
	room.m_climateLocation = "Europe/Region_<X>.kvb";
	room.m_projectInformation.m_location = "Bad <Stadt>";
	room.m_DIN4108_2Assessment.m_active = true;
	room.m_DIN4108_2Assessment.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	f.refresh();
	auto * c = f.frame<ReportFrameClimate>(4);
	Pavix::Table & t = *itemTables(c).at(0);
	ASSERT_EQ(t.rowCount(), 3u);
	EXPECT_EQ(rowText(t, 0), QString("Location:|Bad <Stadt>"));
	EXPECT_EQ(cellText(t, 1, 1), QString("B (TRY 2015, TRY region 4)"));
	EXPECT_EQ(rowText(t, 2), QString("Albedo:|0.20"));

	room.m_DIN4108_2Assessment.m_climateRegion = MV::DIN4108_2Assessment::OTHER_REGION;
	f.update(c);
	Pavix::Table & t2 = *itemTables(c).at(0);
	ASSERT_EQ(t2.rowCount(), 4u);
	EXPECT_EQ(rowText(t2, 2), QString("Climate Data:|Europe/Region_<X>.kvb"));
	EXPECT_EQ(cellText(t2, 0, 3), QString("Albedo:"));

	// without a location text of its own the project is where its climate is: the city of
	// the climate file, or the station name of the file's name when the file is not listed
	room.m_projectInformation.m_location.clear();
	room.m_climateLocation = "Europe/USA_CA_San.Francisco.Intl.AP.724940_TMY3.kvb";
	f.update(c);
	EXPECT_EQ(rowText(*itemTables(c).at(0), 0), QString("Location:|USA_CA_San.Francisco.Intl.AP.724940_TMY3"));
	MV::ClimateLocationData data;
	data.m_city = "en:San Francisco|de:San Francisco (Kalifornien)";
	f.m_model.m_climate.m_descriptions.insert(room.m_climateLocation, data);
	f.update(c);
	EXPECT_EQ(rowText(*itemTables(c).at(0), 0), QString("Location:|San Francisco"));
	room.m_climateLocation.clear();
	f.update(c);
	EXPECT_EQ(rowText(*itemTables(c).at(0), 0), QString("Location:|"));
}


namespace {

/*! Cells of a laid-out table whose longest unbreakable piece of text (a number, a word) is
	wider than the room the cell gives its text, as "col,row: text (needed > room)". */
QStringList overflowingCells(Pavix::Table & table, QPaintDevice * device) {
	table.adjust(device);
	QStringList found;
	for (unsigned int row = 0; row < table.rowCount(); ++row)
		for (unsigned int col = 0; col < table.columnCount(); ++col) {
			if (table.mergeIndex(col, row) >= 0)
				continue;
			const Pavix::TableCell & cell = table.cell(col, row);
			const QString text = cell.text();
			if (text.trimmed().isEmpty())
				continue;
			// laid out at the smallest width the text breaks at every possible place
			const double needed = table.textRect(text, 1).width();
			const double room = cell.maxTextRect().width();
			if (needed > room + 0.5)
				found << QString("%1,%2: %3 (%4 > %5)").arg(col).arg(row).arg(shownText(text))
						 .arg(needed, 0, 'f', 1).arg(room, 0, 'f', 1);
		}
	return found;
}

} // namespace


// The climate section is set off from the room data above it as every section is, and a long
// climate file path, and the location named after its file, wrap inside their cells, shown as
// they are.
TEST(ReportFrames, ClimateSectionIsSetOffAndItsPathStaysInItsCell) {
	const QString paths[] = {
		"Europe/Germany/TRY2011/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.kvb",
		"/home/anwender/Klimadaten/EigeneStandorteMitSehrLangenNamenOhneTrennzeichen2024.epw",
		QString::fromUtf8("C:\\Klima\\Gro\u00dfstadtZentrumMitDachg\u00e4rtenUndWasserfl\u00e4chen\U0001F600Stra\u00dfe.kvb"),
	};
	for (const QString & path : paths) {
		SCOPED_TRACE(path.toStdString());
		ReportFixture f;
		f.m_model.m_room.m_climateLocation = path;
		f.refresh();
		auto * c = f.frame<ReportFrameClimate>(4);
		auto * room = f.frame<ReportFrameRoomData>(3);
		ASSERT_GT(room->m_spaceBefore, 0);
		EXPECT_EQ(c->item(0)->spaceBefore(), room->m_spaceBefore) << "above the heading";
		Pavix::Table & t = *itemTables(c).at(0);
		ASSERT_EQ(cellText(t, 0, 1), QString("Climate Data:"));
		EXPECT_EQ(cellText(t, 1, 1), path);
		EXPECT_TRUE(path.contains(cellText(t, 1, 0))) << "location named after the file";
		EXPECT_EQ(overflowingCells(t, &f.m_device), QStringList());
	}
}


// *** components, constructions, windows ***

// Ids stand in the middle of their column in every table, also the layer and catalogue ids
// beside a name; in the component rows every cell sits at the middle of a row whose name
// wraps, numbers as much as the ids.
TEST(ReportFrames, IdsAreCentredAndComponentRowsAlignedAlike) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 5, 3, 2, 12.5, 2);
	f.addComponent(RC::INSIDE, 7);
	f.addComponent(RC::FIXED_TEMPERATURE, 5);
	f.refresh();
	const std::vector<Pavix::Table *> details = itemTables(f.frame<ReportFrameComponentDetails>(6));
	ASSERT_EQ(details.size(), 2u);
	const struct { const char * name; Pavix::Table * table; unsigned int firstRow; bool rowsCentred; } tables[] = {
		{"outer components", &f.frame<ReportFrameExteriorComponents>(5)->m_table, 2, true},
		{"fixed temperature", &f.frame<ReportFrameFixedTemperatureComponents>(5)->m_table, 2, true},
		{"inner components", &f.frame<ReportFrameInteriorComponents>(5)->m_table, 2, true},
		{"windows", &f.frame<ReportFrameWindows>(5)->m_table, 2, true},
		{"shading systems", &f.frame<ReportFrameShadingSystem>(5)->m_table, 2, true},
		{"layers", itemTables(f.frame<ReportFrameConstruction>(7)).at(0), 2, true},
		// catalogue rows of several lines read from the top, as their texts do
		{"window details", details[0], 1, false},
		{"material details", details[1], 1, false},
	};
	for (const auto & t : tables) {
		SCOPED_TRACE(t.name);
		ASSERT_GT(t.table->rowCount(), t.firstRow);
		for (unsigned int row = t.firstRow; row < t.table->rowCount(); ++row) {
			EXPECT_FALSE(cellText(*t.table, 0, row).isEmpty()) << row;
			EXPECT_EQ(t.table->cell(0, row).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << "id, row " << row;
			if (!t.rowsCentred)
				continue;
			for (unsigned int col = 0; col < t.table->columnCount(); ++col)
				EXPECT_EQ(t.table->cell(col, row).alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter)
					<< "column " << col << ", row " << row;
		}
	}
}


// A project without remarks has no remarks section: no heading standing alone, also when the
// editor left its empty paragraph; with remarks the section is there.
TEST(ReportFrames, RemarksSectionOnlyWithRemarks) {
	const struct { const char * name; QString description; bool shown; } cases[] = {
		{"none", QString(), false},
		{"blanks and line breaks", " \n\t\n", false},
		{"empty editor", "\n<p style=\"-qt-paragraph-type:empty; margin-top:0px;\"><br /></p>", false},
		{"plain text", "Demonstration room", true},
		{"rich text", "<p><b>bold</b> remark</p>", true},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		f.m_model.m_room.m_projectInformation.m_description = c.description;
		f.refresh();
		auto * r = f.frame<ReportFrameProjectRemarks>(19);
		EXPECT_EQ(r->m_frameRect.height() > 0, c.shown);
		EXPECT_EQ(shownText(r->m_heading.text()), c.shown ? QString("Project remarks") : QString());
		// what the page gets where the frame is placed
		QImage page(1000, 600, QImage::Format_RGB32);
		page.fill(Qt::white);
		{
			QPainter painter(&page);
			r->print(&painter, QRectF(0, 0, page.width(), r->m_frameRect.height()));
		}
		QImage blank(page.size(), page.format());
		blank.fill(Qt::white);
		EXPECT_EQ(page == blank, !c.shown);
	}
}


TEST(ReportFrames, ComponentTablesUseModelPositions) {
	ReportFixture f;
	f.m_model.m_room.m_constructions.reserve(8);
	f.addComponent(RC::OUTSIDE, 5, 0, 0, 12.5);
	f.addComponent(RC::INSIDE, 7);
	const unsigned int roof = f.addComponent(RC::OUTSIDE, 12);
	f.m_model.m_constructions[roof].m_inclination = 0;
	f.m_model.m_constructions[roof].m_orientation = 180;
	f.addComponent(RC::FIXED_TEMPERATURE, 12);
	f.m_model.m_constructions[3].m_adjacentTemperature = 293.15;
	f.m_model.m_constructions[0].m_orientation = 180;
	f.refresh();

	auto * ext = f.frame<ReportFrameExteriorComponents>(5);
	ASSERT_EQ(ext->m_table.rowCount(), 4u);
	EXPECT_EQ(rowText(ext->m_table, 2), QString::fromUtf8("0|Outer wall [ID 5]|12.50|180|90|0.70|0.130|0.040"));
	EXPECT_EQ(rowText(ext->m_table, 3), QString::fromUtf8("2|Membrane [ID 12]|10.00|-|0|0.70|0.130|0.040"));
	// the two angles in degrees, with the sign every language reads
	EXPECT_EQ(cellText(ext->m_table, 3, 1), QString::fromUtf8("\u00b0"));
	EXPECT_EQ(cellText(ext->m_table, 4, 1), QString::fromUtf8("\u00b0"));

	auto * inner = f.frame<ReportFrameInteriorComponents>(5);
	ASSERT_EQ(inner->m_table.rowCount(), 3u);
	// 1 / (2 * 0.13 + 0.015 / 0.7), the blank fourth column included
	EXPECT_EQ(rowText(inner->m_table, 2), QString::fromUtf8("1|Inner wall [ID 7]|10.00||0.130|3.553"));
	EXPECT_EQ(inner->m_table.cell(3, 0).m_text, QString(" "));

	auto * fixed = f.frame<ReportFrameFixedTemperatureComponents>(5);
	// a type without layers: 1 / (2 * 0.13)
	EXPECT_EQ(rowText(fixed->m_table, 2), QString::fromUtf8("3|Membrane [ID 12]|10.00|20.0|0.130|3.846"));
	EXPECT_EQ(cellText(fixed->m_table, 3, 1), QString::fromUtf8("\u00b0C"));

	// a type that left the database since the run: no name, no U-value, no crash
	ASSERT_TRUE(f.m_db.deleteConstructionType(12));
	f.update(fixed);
	EXPECT_EQ(rowText(fixed->m_table, 2), QString::fromUtf8("3|[ID 12]|10.00|20.0|0.130|-"));
}


// Column "A" is the component's total area, as the room page shows it: the wall without its
// windows, which the room keeps, together with the window area.
TEST(ReportFrames, ComponentAreaIsTheTotalWithItsWindows) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 5, 3, 2, 6.5, 2.5);		// the demonstration wall
	f.addComponent(RC::INSIDE, 7, 0, 0, 12, 1.5);
	f.addComponent(RC::FIXED_TEMPERATURE, 12, 0, 0, 9, 0.5);
	f.refresh();
	EXPECT_EQ(cellText(f.frame<ReportFrameExteriorComponents>(5)->m_table, 2, 2), QString("9.00"));
	EXPECT_EQ(cellText(f.frame<ReportFrameWindows>(5)->m_table, 3, 2), QString("2.50"));
	EXPECT_EQ(cellText(f.frame<ReportFrameInteriorComponents>(5)->m_table, 2, 2), QString("13.50"));
	EXPECT_EQ(cellText(f.frame<ReportFrameFixedTemperatureComponents>(5)->m_table, 2, 2), QString("9.50"));
}


TEST(ReportFrames, EmptyComponentTablesSayWhatIsMissing) {
	ReportFixture f;
	f.addComponent(RC::INSIDE, 7);
	f.refresh();
	struct Case { Pavix::Table * table; unsigned int cols; const char * text; };
	const Case cases[] = {
		{&f.frame<ReportFrameExteriorComponents>(5)->m_table, 8, "No outer walls"},
		{&f.frame<ReportFrameFixedTemperatureComponents>(5)->m_table, 6, "No components"},
		{&f.frame<ReportFrameWindows>(5)->m_table, 9, "No windows"},
		{&f.frame<ReportFrameShadingSystem>(5)->m_table, 4, "No shading systems"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		ASSERT_EQ(c.table->rowCount(), 3u);
		unsigned int rowSpan = 0, colSpan = 0;
		bool covered = false, origin = false;
		ASSERT_TRUE(c.table->cellSpan(0, 2, rowSpan, colSpan, covered, origin));
		EXPECT_EQ(colSpan, c.cols);
		EXPECT_EQ(cellText(*c.table, 0, 2), QString(c.text));
	}
}


TEST(ReportFrames, ConstructionLayersAndMissingItems) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 12);
	f.addComponent(RC::OUTSIDE, 5);
	f.refresh();
	auto * first = f.frame<ReportFrameConstruction>(7, 0);
	auto * second = f.frame<ReportFrameConstruction>(7, 1);
	ASSERT_NE(second, nullptr);
	EXPECT_EQ(first->m_constructionTypeId, 5u);
	const QStringList a = itemTexts(first);
	ASSERT_EQ(a.size(), 4);
	EXPECT_EQ(a[0], QString("Constructions"));
	EXPECT_TRUE(a[1].startsWith("Layers will shown from outside (top) to inside."));
	EXPECT_EQ(a[2], QString("Outer wall [5]"));
	Pavix::Table & t = *itemTables(first).at(0);
	EXPECT_EQ(rowText(t, 2), QString("1|Brick|240.00|0.800|1800.0|850"));
	EXPECT_EQ(rowText(t, 3), QString("2|Mineral wool|100.00|0.045|30.0|1030"));

	// only the first frame has the title; a type without layers says so over all columns
	const QStringList b = itemTexts(second);
	ASSERT_EQ(b.size(), 2);
	EXPECT_EQ(b[0], QString("Membrane [12]"));
	EXPECT_EQ(b[1].split("|").mid(12).first(), QString("No layers"));

	// items deleted from the database since the run: the material id stays, the type's id alone
	ASSERT_TRUE(f.m_db.deleteMaterial(2));
	f.update(first);
	EXPECT_EQ(rowText(*itemTables(first).at(0), 3), QString("2||100.00|||"));
	ASSERT_TRUE(f.m_db.deleteConstructionType(5));
	f.update(first);
	EXPECT_EQ(itemTexts(first).last(), QString("[5]"));
	EXPECT_TRUE(itemTables(first).empty());
}


TEST(ReportFrames, WindowsOfOutsideComponentsWithTheirOwnStructuralShading) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 5, 3, 2, 10, 2.5);
	f.addComponent(RC::INSIDE, 7, 3);
	f.addComponent(RC::OUTSIDE, 0, 3);		// no construction type: not simulated
	f.addComponent(RC::OUTSIDE, 5, 7, 0, 10, 1.25);
	f.setStructuralShading(3, 0.5);
	f.refresh();
	auto * w = f.frame<ReportFrameWindows>(5);
	ASSERT_EQ(w->m_table.rowCount(), 4u);
	// Wall IDs are model positions; the structural shading is the one of the room component
	EXPECT_EQ(rowText(w->m_table, 2), QString("3|Double glazing|0|2.50|0.60|0.70|1.300|2|No"));
	EXPECT_EQ(rowText(w->m_table, 3), QString("7|Triple glazing|2|1.25|0.50|0.80|0.900|No|Yes"));
	EXPECT_EQ(w->m_table.cell(7, 3).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

	// the legend explains each column on a line of its own, A as the window's area
	const QStringList legend = shownText(w->m_legendFrame.text()).split("\n");
	ASSERT_EQ(legend.size(), 8) << legend.join("/").toStdString();
	EXPECT_EQ(legend[1], QString("A - window area"));
	EXPECT_EQ(legend[3], QString("fR - frame factor (glazed share of the window area)"));
	EXPECT_EQ(legend[4], QString("U-value - U-value of the complete window (glazing and frame)"));
	EXPECT_TRUE(legend[5].startsWith("Shading ID"));
}


TEST(ReportFrames, ShadingSystemsSortedWithTheirWindows) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 5, 12, 7);
	f.addComponent(RC::OUTSIDE, 5, 5, 2);
	f.addComponent(RC::OUTSIDE, 5, 3, 7);
	f.addComponent(RC::INSIDE, 7, 4, 2);
	f.refresh();
	auto * s = f.frame<ReportFrameShadingSystem>(5);
	ASSERT_EQ(s->m_table.rowCount(), 4u);
	EXPECT_EQ(rowText(s->m_table, 2), QString("2|Outside blind|0.25|5"));
	EXPECT_EQ(rowText(s->m_table, 3), QString("7|Awning|0.40|3, 12"));
	ASSERT_TRUE(f.m_db.deleteShadingType(7));
	f.update(s);
	EXPECT_EQ(rowText(s->m_table, 3), QString("7|||3, 12"));
}


// Every number the report prints is written in the interface locale
TEST(ReportFrames, GermanNumbersInShadingAndHoursTables) {
	const apptest::LocaleScope german(QLocale::German, QLocale::OmitGroupSeparator);
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 5, 12, 7);
	f.setOutputs(1, [](unsigned int) { return 28.9; });
	f.m_settings.m_overTemperatureTable = true;
	f.m_settings.m_startOverTemperature = 26.5;
	f.m_model.m_room.m_height = 2.75;
	f.refresh();
	EXPECT_EQ(rowText(f.frame<ReportFrameShadingSystem>(5)->m_table, 2), QString("7|Awning|0,40|12"));
	const Pavix::Table & t = f.frame<ReportFrameResultsOverTemperature>(10)->m_hoursTable;
	EXPECT_EQ(rowText(t, 1).split("|").mid(0, 2), QStringList({"26,5", "1,0"}));
	EXPECT_EQ(f.frame<ReportFrameRoomData>(3)->m_table.cell(1, 1).m_text.trimmed(), QString("2,75"));
}


TEST(ReportFrames, ComponentDetailsListItemsOnce) {
	ReportFixture f;
	Pavix::LanguageHandler::setLangId("de");
	MV::Material * brick = f.m_db.materialById(1);
	brick->m_producer["en"] = "Brickworks";
	brick->m_comment["de"] = "Vollziegel";
	f.addComponent(RC::OUTSIDE, 5, 3);
	f.addComponent(RC::OUTSIDE, 7, 3);
	f.addComponent(RC::INSIDE, 5, 7);
	f.refresh();
	auto * d = f.frame<ReportFrameComponentDetails>(6);
	const std::vector<Pavix::Table *> tables = itemTables(d);
	Pavix::LanguageHandler::setLangId("en");
	ASSERT_EQ(tables.size(), 2u);
	ASSERT_EQ(tables[0]->rowCount(), 3u);
	EXPECT_EQ(cellText(*tables[0], 0, 1), QString("3"));
	EXPECT_EQ(cellText(*tables[0], 0, 2), QString("3"));
	ASSERT_EQ(tables[1]->rowCount(), 4u);
	// materials by id; only the interface language's texts
	EXPECT_EQ(rowText(*tables[1], 1), QString("1|Brick||||Vollziegel"));
	EXPECT_EQ(cellText(*tables[1], 0, 2), QString("2"));
	EXPECT_EQ(cellText(*tables[1], 0, 3), QString("3"));
}


// *** shading ***

TEST(ReportFrames, ShadingControlRowsByMode) {
	typedef MV::ShadingControlModel SC;
	struct Case {
		const char * name; bool din; bool residential; int dinType; int model; double constant;
		QStringList rows;
	};
	const Case cases[] = {
		{"DIN full, non-residential", true, false, 0, SC::CONSTANT, 1,
		 {"Full shading:|weekdays (Mo. - Fr.)", "Why|"}},
		{"DIN full, residential", true, true, 0, SC::CONSTANT, 1, {"Full shading:|always", "Why|"}},
		{"DIN none", true, true, 1, SC::CONSTANT, 1, {"No shading system|", "Why|"}},
		{"DIN automated, residential", true, true, 2, SC::CONSTANT, 1,
		 {"Automated shading system|", "Global radiation > 200 W/m2|For orientation N. NO and NW",
		  "Global radiation > 300 W/m2|For all other orientations", "Why|"}},
		{"DIN automated, non-residential", true, false, 2, SC::CONSTANT, 1,
		 {"Automated shading system|", "Global radiation > 150 W/m2|For orientation N. NO and NW",
		  "Global radiation > 200 W/m2|For all other orientations", "Why|"}},
		{"DIN user defined", true, true, 3, SC::CONSTANT, 1,
		 {"User defined shading system|", "Shading system always active|", "Why|"}},
		// 100 * 0.29 is 28.999...: the percentage is rounded
		{"constant degree", false, true, 2, SC::SCHEDULED, 0.29,
		 {"User defined shading system|", "Constant shading factor|Shading with 29 %", "Why|"}},
		{"intensity", false, true, 2, SC::INTENSITY_CONTROLLED, 1,
		 {"User defined shading system|", "Global radiation > 250 W/m2|For orientation West",
		  "Global radiation > 250 W/m2|For orientation North", "Global radiation > 187.5 W/m2|For orientation South",
		  "Global radiation > 250 W/m2|For orientation East", "Global radiation > 250 W/m2|For horizontal window",
		  "Why|"}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		MV::DIN4108_2Assessment & din = f.m_model.m_room.m_DIN4108_2Assessment;
		din.m_active = c.din;
		din.m_residential = c.residential;
		din.m_shadingControlType = MV::DIN4108_2Assessment::ShadingControlType(c.dinType);
		din.m_shadingControlExplanation = "Why";
		SC & control = f.m_model.m_room.m_shadingControlModel;
		control.m_modelType = c.model;
		control.m_maxRadiationIntensitySouth = 187.5;
		control.m_shadingDegreeSchedule.m_type = MV::Schedule::CONSTANT;
		control.m_shadingDegreeSchedule.m_constantValue = c.constant;
		f.refresh();
		auto * s = f.frame<ReportFrameShading>(15);
		ASSERT_EQ(s->m_table.rowCount(), (unsigned int)c.rows.size());
		for (int r = 0; r < c.rows.size(); ++r)
			EXPECT_EQ(rowText(s->m_table, r), c.rows[r]) << "row " << r;
		EXPECT_FALSE(s->m_scheduleHelper.m_chartsValid);
	}
}


TEST(ReportFrames, ShadingScheduleCharts) {
	ReportFixture f;
	MV::Schedule & schedule = f.m_model.m_room.m_shadingControlModel.m_shadingDegreeSchedule;
	f.m_model.m_room.m_shadingControlModel.m_modelType = MV::ShadingControlModel::SCHEDULED;
	schedule.m_type = MV::Schedule::DAILY_WEEK;
	for (int h = 0; h < 24; ++h) {
		schedule.m_weekDaySchedule[h] = h < 6 ? 0 : 1;
		schedule.m_weekEndSchedule[h] = 0.5;
	}
	f.refresh();
	auto * s = f.frame<ReportFrameShading>(15);
	EXPECT_EQ(rowText(s->m_table, 1), QString("Shading system controlled by schedule (see below)|"));
	ReportFrameHelperSchedule & h = s->m_scheduleHelper;
	ASSERT_TRUE(h.m_chartsValid);
	typedef LMP::AbstractChartModel AM;
	EXPECT_EQ(h.m_dayModel1->data(AM::CHART_TITLE_TEXT).toString(), QString("Day schedule for week day"));
	EXPECT_EQ(h.m_dayModel2->data(AM::CHART_TITLE_TEXT).toString(), QString("Day schedule for weekend day"));
	EXPECT_EQ(h.m_dayModel1->axisData(CM::AXIS_Y1, CM::AXIS_TITLE_TEXT).toString(), QString("Shading degree in [-]"));
	EXPECT_EQ(h.m_dayModel1->axisData(CM::AXIS_Y1, CM::AXIS_MINIMUM).toDouble(), -0.01);
	// 48 points, a step at 6 h
	ASSERT_EQ(h.m_dayModel1->seriesData(0, 0).toInt(), 48);
	const double * y = h.m_dayModel1->yValues(0);
	EXPECT_EQ(y[11], 0.0);
	EXPECT_EQ(y[12], 1.0);
	const double S = f.m_report->textProperties().m_h1Height;
	EXPECT_EQ(h.update(500), (int)(3 * S + 500));
	EXPECT_EQ(h.m_dayChart1->width(), 500);
	EXPECT_EQ(h.m_dayChart1->height(), 250);
	// a second update replaces the series
	f.update(s);
	EXPECT_EQ(h.m_dayModel1->seriesCount(), 1);

	// hourly values of a year, here too few: the chart shows what there is
	schedule.m_type = MV::Schedule::ANNUAL;
	schedule.m_annualSchedule.assign(100, 0.25);
	f.update(s);
	ASSERT_TRUE(h.m_chartsValid);
	EXPECT_EQ(h.m_yearModel->seriesData(0, 0).toInt(), 100);
	EXPECT_EQ(h.m_yearModel->data(AM::CHART_TITLE_TEXT).toString(), QString("Year schedule with hourly values"));
	QImage page(1000, 1400, QImage::Format_ARGB32);
	page.fill(Qt::white);
	QPainter painter(&page);
	s->print(&painter, QRectF(0, 0, 1000, s->m_frameRect.height()));
	painter.end();
	EXPECT_EQ(h.update(500), (int)(2 * S + 250));

	// no chart for a constant or a spline schedule
	for (MV::Schedule::Type type : {MV::Schedule::CONSTANT, MV::Schedule::DATLINEAR}) {
		schedule.m_type = type;
		h.setSchedule(&schedule, "x", 0, 0, 1);
		EXPECT_FALSE(h.m_chartsValid);
		EXPECT_EQ(h.update(500), 0);
		QPointF pos(0, 10);
		h.print(&painter, pos);
		EXPECT_EQ(pos.y(), 10);
	}
}


TEST(ReportFrames, StructuralShadingNotesAndChart) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 5, 3);
	f.addComponent(RC::OUTSIDE, 5, 7);
	f.setStructuralShading(1, 0.4);
	MV::StructuralShading & s = f.m_model.m_room.m_shadingControlModel.m_structuralShading[1];
	s.m_shadingFileName = "shading <A&B>.tsv";
	s.m_hasOverhang = true;
	s.m_overhangLength = 1.25;
	s.m_overhangWidth = 0.3333;
	s.m_overhangDistance = 0.2;
	s.m_overhangOffset = 0;
	f.refresh();
	auto * frame = f.frame<ReportFrameStructuralShading>(16);
	ASSERT_EQ(frame->m_constructionNumber, 1u);
	EXPECT_EQ(shownText(frame->m_heading.text()), QString("Structural shading"));
	EXPECT_EQ(shownText(frame->m_description.text()),
			  QString("Structural shading is considered by using external calculated shading factors and/or simple shading devices."));
	EXPECT_EQ(shownText(frame->m_windowHeading.text()), QString("Shading factors for window 7"));
	const QString notes = shownText(frame->m_notes.text());
	EXPECT_TRUE(notes.startsWith("Shading values from file:\nshading <A&B>.tsv")) << notes.toStdString();
	EXPECT_NE(notes.indexOf(QString::fromUtf8("Length: 1.25 m")), -1) << notes.toStdString();
	EXPECT_NE(notes.indexOf(QString::fromUtf8("Width 0.333 m")), -1) << notes.toStdString();
	// the chart plots how much the shading takes away, and says so
	ASSERT_EQ(frame->m_chartModel->seriesCount(), 1);
	EXPECT_NEAR(frame->m_chartModel->yValues(0)[4000], 0.6, 1e-12);
	EXPECT_EQ(frame->m_chartModel->axisData(CM::AXIS_Y1, CM::AXIS_TITLE_TEXT).toString(),
			  QString("shading degree (1 - zF) [-]"));
	EXPECT_EQ(frame->m_chartRect, QRectF(0, 0, 1000, 500));
	f.update(frame);
	EXPECT_EQ(frame->m_chartModel->seriesCount(), 1);

	// nothing shaded: heading and one sentence
	ReportFixture g;
	g.addComponent(RC::OUTSIDE, 5, 3);
	g.refresh();
	auto * none = g.frame<ReportFrameStructuralShading>(16);
	EXPECT_EQ(shownText(none->m_description.text()), QString("Structural shading is not considered"));
	EXPECT_TRUE(none->m_chartRect.isEmpty());
	const double H2 = g.m_report->textProperties().m_h2Height;
	EXPECT_DOUBLE_EQ(none->m_frameRect.height(),
					 none->m_headingRect.height() + none->m_descriptionRect.height() + 2 * H2);
}


// *** ventilation, loads, cooling ***

TEST(ReportFrames, VentilationTables) {
	struct Case { const char * name; bool din; bool residential; bool night; QString explanation; QStringList texts; };
	const Case cases[] = {
		// the room's own models, here none (test_reportusermode has the rest)
		{"normal mode", false, true, false, "", {"Ventilation", "Natural ventilation", "Kind:|No natural ventilation|",
		  "Mechanical ventilation", "Kind:|No mechanical ventilation|"}},
		{"residential", true, true, false, "", {"Ventilation", "Basic ventilation", "Whole time|0.50 h-1",
		  "Enhanced day ventilation", "No enhanced day ventilation set|", "Enhanced night ventilation",
		  "No enhanced night ventilation set|"}},
		{"non-residential with night ventilation", true, false, true, "Open <b>all</b>",
		 {"Ventilation", "Basic ventilation", "Usage time (07:00 - 18:00)|1.33 h-1|Outside usage time|0.24 h-1",
		  "Enhanced day ventilation", "No enhanced day ventilation set|", "Enhanced night ventilation",
		  "Ventilation across floors||Outside time of residence (<night>)|2.00 h-1|Open all|"}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		MV::DIN4108_2Assessment & din = f.m_model.m_room.m_DIN4108_2Assessment;
		f.m_model.m_room.m_height = 3;
		din.m_active = c.din;
		din.m_residential = c.residential;
		din.m_enhancedNightVentilation = c.night;
		din.setNightVentilationType(MV::DIN4108_2Assessment::CROSS_VENTILATION);
		din.setEnhancedNightVentilationValue(2.0 / 3600);
		din.m_enhancedNightVentilationExplanation = c.explanation;
		f.refresh();
		QStringList texts = itemTexts(f.frame<ReportFrameVentilation>(8));
		for (QString & t : texts)
			t = t.simplified();
		// the night window is the hours outside the daytime window the calculation applies
		const std::pair<QString, QString> window = apptest::appliedDaytimeWindow(din);
		ASSERT_FALSE(window.first.isEmpty() || window.second.isEmpty());
		QStringList expected = c.texts;
		expected.replaceInStrings("<night>", window.second + " - " + window.first);
		EXPECT_EQ(texts, expected);
	}
}


TEST(ReportFrames, VentilationTablesShowTheAirChangesTheRunUses) {
	typedef MV::DIN4108_2Assessment D;
	// stored air changes in 1/h; one above its limit is reported capped, as the run uses it,
	// with the stored value beside it
	struct Case { double day; D::VentilationType type; double night; const char * dayCell; const char * nightCell; };
	const Case cases[] = {
		{3, D::NORMAL_VENTILATION, 2, "3.00 h-1", "2.00 h-1"},
		{5, D::NORMAL_VENTILATION, 4, "3.00 h-1 (upper limit; entered: 5.00 h-1)",
		 "2.00 h-1 (upper limit; entered: 4.00 h-1)"},
		{1.5, D::CROSS_VENTILATION, 6, "1.50 h-1", "5.00 h-1 (upper limit; entered: 6.00 h-1)"},
		{0, D::MECHANICAL_VENTILATION, 12.5, "0.00 h-1", "12.50 h-1"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.nightCell);
		ReportFixture f;
		D & din = f.m_model.m_room.m_DIN4108_2Assessment;
		din.m_active = true;
		din.m_residential = true;
		din.m_enhancedDayVentilation = true;
		din.m_enhancedNightVentilation = true;
		din.setEnhancedDayVentilationValue(c.day / 3600);
		din.setNightVentilationType(c.type);
		din.setEnhancedNightVentilationValue(c.night / 3600);
		f.refresh();
		QStringList texts = itemTexts(f.frame<ReportFrameVentilation>(8));
		for (QString & t : texts)
			t = t.simplified();
		ASSERT_EQ(texts.size(), 7);
		// the hours the calculation switches the ventilations at
		const std::pair<QString, QString> window = apptest::appliedDaytimeWindow(din);
		ASSERT_FALSE(window.first.isEmpty() || window.second.isEmpty());
		EXPECT_EQ(texts[4], QString("During time of residence (%1 - %2)|%3").arg(window.first, window.second, c.dayCell));
		EXPECT_TRUE(texts[6].endsWith(QString("|Outside time of residence (%1 - %2)|%3")
										  .arg(window.second, window.first, c.nightCell)))
			<< texts[6].toStdString();
	}
}


TEST(ReportFrames, VentilationWeekChoice) {
	typedef ReportFrameVentilationPlot P;
	// cold week: 52 blocks of 168 h, only means below 20 C count, the earliest coldest wins
	std::vector<double> climate(8760, 20.0);
	EXPECT_EQ(P::coldestWeekStartHour(climate), 0u);
	for (unsigned int h = 336; h < 504; ++h)
		climate[h] = 5;
	for (unsigned int h = 1008; h < 1176; ++h)
		climate[h] = 5;
	// the last 24 hours of the year belong to no block
	for (unsigned int h = 8736; h < 8760; ++h)
		climate[h] = -100;
	EXPECT_EQ(P::coldestWeekStartHour(climate), 336u);

	// warm week: complete calendar weeks only; the open week at the end is never judged
	std::vector<double> t(8761), T(8761, 22.0);
	for (unsigned int i = 0; i <= 8760; ++i)
		t[i] = i / 24.0;
	EXPECT_EQ(P::warmestWeekStartIndex(t, T), 0u);
	for (unsigned int i = 357 * 24; i < 364 * 24; ++i)
		T[i] = 30;
	for (unsigned int i = 364 * 24; i <= 8760; ++i)
		T[i] = 50;
	EXPECT_EQ(P::warmestWeekStartIndex(t, T), 357u * 24);
	EXPECT_EQ(P::weekEnd(t, 357 * 24, t.size()), 364u * 24);
	EXPECT_EQ(P::weekEnd(t, 8700, t.size()), 8761u);
}


TEST(ReportFrames, VentilationChartsOfTheRun) {
	typedef LMP::ReportFrameItemTimeLineDataChart Item;
	ReportFixture f;
	f.setOutputs(8760, [](unsigned int i) { return i >= 357 * 24 && i < 364 * 24 ? 30.0 : 22.0; });
	std::vector<double> & rate = f.m_model.m_outputManager.m_fluxSeries[MV::OutputManager::FQ_VentilationRate];
	for (unsigned int i = 0; i < rate.size(); ++i)
		rate[i] = 0.5 + i * 1e-4;
	f.refresh();
	auto plot = [&f](int v) { return f.frame<ReportFrameVentilationPlot>(8, (unsigned int)v); };
	// a chart whose setting is off adds nothing, results or not
	for (int v = 0; v < 3; ++v)
		EXPECT_EQ(plot(v)->itemCount(), 0u) << v;

	f.m_settings.m_ventilationChartYear = true;
	f.m_settings.m_ventilationChartColdWeek = true;
	f.m_settings.m_ventilationChartHotWeek = true;
	// the year: every output on a date axis
	ReportFrameVentilationPlot * year = plot(0);
	ASSERT_EQ(year->itemCount(), 2u);
	EXPECT_EQ(itemTexts(year), QStringList({"Ventilation rate in the whole year"}));
	auto * chart = dynamic_cast<Item *>(year->item(1));
	ASSERT_NE(chart, nullptr);
	EXPECT_EQ(chart->model()->seriesData(0, LMP::AbstractLineSeriesModel::LS_SERIES_SIZE).toInt(), 8761);
	EXPECT_TRUE(chart->model()->axisData(CM::AXIS_X, CM::AXIS_DATE_TIME).toBool());
	EXPECT_EQ(chart->model()->axisData(CM::AXIS_Y1, CM::AXIS_TITLE_TEXT).toString(), QString("Air change [1/h]"));
	EXPECT_EQ(chart->model()->axisData(CM::AXIS_X, CM::AXIS_TITLE_TEXT).toString(), QString("Time"));
	EXPECT_DOUBLE_EQ(year->m_frameRect.height(), year->item(0)->rect().height() + year->item(1)->rect().height());

	// the warm week of the room: days 357 to 364, seven days of outputs in days
	ReportFrameVentilationPlot * warm = plot(2);
	ASSERT_EQ(warm->itemCount(), 2u);
	EXPECT_EQ(itemTexts(warm), QStringList({"Ventilation rate in a warm week"}));
	chart = dynamic_cast<Item *>(warm->item(1));
	ASSERT_NE(chart, nullptr);
	EXPECT_EQ(chart->model()->axisData(CM::AXIS_X, CM::AXIS_TITLE_TEXT).toString(), QString("Time in [d]"));
	EXPECT_EQ(chart->model()->seriesData(0, LMP::AbstractLineSeriesModel::LS_SERIES_SIZE).toInt(), 168);
	EXPECT_DOUBLE_EQ(chart->model()->xValues(0)[0], 357.0);
	EXPECT_DOUBLE_EQ(chart->model()->yValues(0)[0], rate[357 * 24]);

	// the cold week needs the climate's hourly temperatures; without them the heading stays alone
	{
		MessageRecorder log;
		ReportFrameVentilationPlot * cold = plot(1);
		EXPECT_EQ(cold->itemCount(), 1u);
		EXPECT_EQ(itemTexts(cold), QStringList({"Ventilation rate in a cold week"}));
		EXPECT_EQ(log.count("Missing temperature climate data."), 1);
		EXPECT_EQ(log.count("[ReportFrameVentilationPlot::update]"), 1);
	}
	std::vector<double> & outdoor = f.m_model.m_climate.m_solarRadiationModel.m_climateDataLoader
			.m_data[ARO::ClimateDataLoader::TEMPERATURE];
	outdoor.assign(8760, 12);
	for (unsigned int h = 336; h < 504; ++h)
		outdoor[h] = -5;
	ReportFrameVentilationPlot * cold = plot(1);
	ASSERT_EQ(cold->itemCount(), 2u);
	chart = dynamic_cast<Item *>(cold->item(1));
	ASSERT_NE(chart, nullptr);
	EXPECT_EQ(chart->model()->seriesData(0, LMP::AbstractLineSeriesModel::LS_SERIES_SIZE).toInt(), 168);
	EXPECT_DOUBLE_EQ(chart->model()->xValues(0)[0], 14.0);
	EXPECT_DOUBLE_EQ(chart->model()->xValues(0)[167], 14.0 + 167 / 24.0);
	// a run that ends before the coldest week: an empty chart
	f.setOutputs(240, [](unsigned int) { return 22.0; });
	cold = plot(1);
	ASSERT_EQ(cold->itemCount(), 2u);
	chart = dynamic_cast<Item *>(cold->item(1));
	ASSERT_NE(chart, nullptr);
	EXPECT_EQ(chart->model()->seriesData(0, LMP::AbstractLineSeriesModel::LS_SERIES_SIZE).toInt(), 0);

	// a run that did not finish: no charts, and nothing of the last update stays
	f.m_model.m_outputManager.m_resultsComplete = false;
	for (int v = 0; v < 3; ++v) {
		EXPECT_EQ(plot(v)->itemCount(), 0u) << v;
		EXPECT_EQ(plot(v)->m_frameRect.height(), 0.0) << v;
	}
}


TEST(ReportFrames, InnerLoadsHeatingAndPassiveCooling) {
	ReportFixture f;
	f.setOutputs(8760, [](unsigned int) { return 22.0; });
	std::vector<double> & I = f.m_model.m_outputManager.m_fluxIntegralSeries[MV::OutputManager::FQ_CoolingLoad];
	for (unsigned int i = 0; i < I.size(); ++i)
		I[i] = -3.6e9 * i / 8760;
	MV::DIN4108_2Assessment & din = f.m_model.m_room.m_DIN4108_2Assessment;
	din.m_active = true;
	din.m_residential = false;
	din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	din.m_passiveCooling = true;
	din.m_maximumPassiveCoolingPower = 1000;
	din.m_passiveCoolingExplanation = "Night <i>cooling</i>";
	f.m_model.m_room.m_area = 20;
	f.refresh();
	QStringList loads = itemTexts(f.frame<ReportFrameInnerLoadsHeating>(9));
	EXPECT_EQ(loads, QStringList({"Inner loads", "Load:|144 Wh/(m2d)|Usage time:|Mo. - Fr. 7:00 - 18:00 h",
								  "Heating", QString::fromUtf8("Room temperature setpoint for heating:|21.0 \u00b0C")}));
	auto * cooling = f.frame<ReportFramePassiveCooling>(17);
	Pavix::Table & t = *itemTables(cooling).at(0);
	EXPECT_EQ(itemTexts(cooling).first(), QString("Passive cooling"));
	EXPECT_EQ(rowText(t, 0), QString::fromUtf8("Setpoint temperature:|26.0|\u00b0C"));
	EXPECT_EQ(rowText(t, 1), QString("Maximum cooling load:|50.0|W/m2"));
	EXPECT_EQ(rowText(t, 2), QString("Total cooling load:|50.0|kWh/m2a"));
	EXPECT_EQ(rowText(t, 3), QString("Night cooling||"));

	// a floor area of 0 has no per-area figures
	f.m_model.m_room.m_area = 0;
	f.update(cooling);
	Pavix::Table & t0 = *itemTables(cooling).at(0);
	EXPECT_EQ(rowText(t0, 1), QString("Maximum cooling load:|-|W/m2"));
	EXPECT_EQ(rowText(t0, 2), QString("Total cooling load:|-|kWh/m2a"));

	din.m_active = false;
	f.update(cooling);
	// the room's own cooling (none here) and the explanation below it
	EXPECT_EQ(itemTexts(cooling), QStringList({"Cooling", "Kind:|No cooling|", "Night cooling"}));
	const QStringList normal = itemTexts(f.frame<ReportFrameInnerLoadsHeating>(9));
	ASSERT_GE(normal.size(), 3);
	EXPECT_EQ(normal.mid(0, 2), QStringList({"Inner loads", "Occupancy"}));
	EXPECT_TRUE(normal.contains("Heating"));
}


// *** results ***

TEST(ReportFrames, VerdictAgreesWithTheAssessment) {
	// a year at a constant operative temperature, chosen so that the counted hours give the
	// wanted degree hours; the output manager judges them, the report must state the same
	struct Case {
		const char * name; bool residential; double kh; bool p2, p4;
		QString verdict; QStringList extra;
	};
	const QString pass = "Verification fullfilled.";
	const QString fail = "Verification failed!";
	const Case cases[] = {
		{"residential below", true, 1100, false, false, pass + "|1100 \u2264 1200 Kh/a|", {}},
		{"residential at the limit", true, 1200, false, false, pass + "|1200 \u2264 1200 Kh/a|", {}},
		{"residential 0.4 above", true, 1200.4, false, false, pass + "|1200 \u2264 1200 Kh/a|", {}},
		{"residential 0.6 above", true, 1200.6, false, false, fail + "|1201 > 1200 Kh/a|", {}},
		{"non-residential below", false, 450, false, false, pass + "|450 \u2264 500 Kh/a|", {}},
		{"non-residential at the limit", false, 500, false, false, pass + "|500 \u2264 500 Kh/a|", {}},
		{"non-residential 0.6 above", false, 500.6, false, false, fail + "|501 > 500 Kh/a|", {}},
		// 5 K above the reference in every counted hour
		{"+2 K and +4 K", true, 5 * 8760, true, true, fail + "|43800 > 1200 Kh/a|",
		 {"Related to operative room temperature + 2K|26280 Kh/a|", "Related to operative room temperature + 4K|8760 Kh/a|"}},
		{"+4 K only", true, 5 * 8760, false, true, fail + "|43800 > 1200 Kh/a|",
		 {"Related to operative room temperature + 4K|8760 Kh/a|"}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		MV::DIN4108_2Assessment & din = f.m_model.m_room.m_DIN4108_2Assessment;
		din.m_active = true;
		din.m_residential = c.residential;
		din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
		// the output intervals the assessment counts (judged at their middle)
		unsigned int counted = 0;
		for (unsigned int i = 1; i <= 8760; ++i)
			counted += (c.residential || MV::DIN4108_2Assessment::usageTimeNonResidential(i - 0.5)) ? 1 : 0;
		const double T = 26 + (c.kh + 1e-6) / counted;
		f.setOutputs(8760, [T](unsigned int) { return T; });
		f.m_model.m_outputManager.m_stateSeries[MV::OutputManager::SQ_OvertemperatureHours].assign(8761, 0);
		f.m_model.m_outputManager.computeDIN4108_2Results();
		f.m_settings.m_overTemperatureHoursP2 = c.p2;
		f.m_settings.m_overTemperatureHoursP4 = c.p4;
		f.refresh();
		auto * r = f.frame<ReportFrameResultsOverTemperature>(10);
		const Pavix::Table & t = r->m_verificationTable;
		EXPECT_EQ(itemTexts(r).mid(0, 2),
				  QStringList({"Results", QString("Verification according DIN 4108-2 2013 8.4.1 - ")
							   + (c.residential ? "residential building" : "non residential building")}));
		ASSERT_EQ(t.rowCount(), 4u + c.extra.size());
		EXPECT_EQ(rowText(t, 0), QString("Related to using hours|") + (c.residential ? "8760" : "2871") + " h|");
		EXPECT_EQ(rowText(t, 1), QString::fromUtf8("Related to operative room temperature|26 \u00b0C|(Region B)"));
		EXPECT_EQ(rowText(t, 3), c.verdict);
		EXPECT_EQ(t.cell(0, 3).m_text.contains("red"), c.verdict.startsWith(fail));
		for (int k = 0; k < c.extra.size(); ++k)
			EXPECT_EQ(rowText(t, 4 + k), c.extra[k]);
		// the verdict row is framed, and set off from the +2 K / +4 K rows
		EXPECT_EQ(t.cell(0, 3).borderWidth(Pavix::TableCell::Top), 1.0);
		EXPECT_EQ(t.cell(2, t.rowCount() - 1).borderWidth(Pavix::TableCell::Bottom), 1.0);
		EXPECT_EQ(t.cell(1, 3).borderWidth(Pavix::TableCell::Bottom), c.extra.isEmpty() ? 1.0 : 1.5);
	}
}


TEST(ReportFrames, KelvinHoursAboveTheUserLimit) {
	struct Case { const char * name; double limit; std::vector<double> T; QString value; };
	const Case cases[] = {
		{"26 C", 26, {25, 27, 29}, "2 Kh/a"},
		{"24 C", 24, {25, 27, 29}, "6 Kh/a"},
		{"single value", 26, {40}, "0 Kh/a"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		f.m_model.m_room.m_overTemperatureLimit = c.limit;
		f.setOutputs((unsigned int)c.T.size() - 1, [&c](unsigned int i) { return c.T[i]; });
		f.refresh();
		auto * r = f.frame<ReportFrameResultsOverTemperature>(10);
		EXPECT_EQ(itemTexts(r).at(1), QString("Verification according user defined limit temperature"));
		ASSERT_EQ(r->m_verificationTable.rowCount(), 2u);
		EXPECT_EQ(rowText(r->m_verificationTable, 0),
				  QString::fromUtf8("Related to room temperature|%1 \u00b0C|").arg(c.limit));
		EXPECT_EQ(rowText(r->m_verificationTable, 1), QString("Overtemperature Kelvin hours|%1|").arg(c.value));
	}
}


// The results tab and the report print one figure for the kelvin hours above 26 C of a run,
// also when its fraction rounds up; the tab's label names them kelvin (degree) hours.
TEST(ReportFrames, KelvinHoursReadTheSameInTheResultsTabAndTheReport) {
	struct Case { const char * name; double kh; QString shown; };
	const Case cases[] = {
		{"fraction above one half", 836.7, "837"},
		{"below one Kh", 0.6, "1"},
		{"fraction below one half", 1200.3, "1200"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		const double T = 26 + c.kh / 100;
		f.setOutputs(100, [T](unsigned int) { return T; });
		f.m_model.m_outputManager.computeBasicResults();
		f.refresh();
		auto * r = f.frame<ReportFrameResultsOverTemperature>(10);
		EXPECT_EQ(rowText(r->m_verificationTable, 1), QString("Overtemperature Kelvin hours|%1 Kh/a|").arg(c.shown));
		ResultsSummaryTabWidget tab;
		tab.updateResults(&f.m_model, &f.m_model.m_outputManager);
		ASSERT_EQ(tab.table().rowCount(), 8u);
		EXPECT_EQ(tab.table().cell(0, 4).text(), QString::fromUtf8("Overtemperature degree hours (over 26\u00b0C)"));
		EXPECT_EQ(tab.table().cell(1, 4).text(), QString("%1 Kh").arg(c.shown));
	}
	const apptest::LanguageScope german("de");
	ReportFixture f;
	f.refresh();
	ResultsSummaryTabWidget tab;
	tab.updateResults(&f.m_model, &f.m_model.m_outputManager);
	EXPECT_EQ(tab.table().cell(0, 4).text(), QString::fromUtf8("\u00dcbertemperaturgradstunden (\u00fcber 26\u00b0C)"));
}


TEST(ReportFrames, HoursOverTemperatureLadder) {
	typedef ReportFrameResultsOverTemperature R;
	struct Case { const char * name; double start; double max; std::vector<double> limits; };
	const Case cases[] = {
		{"whole degrees", 26.0, 33.7, {26, 27, 28, 29, 30, 31, 32, 33}},
		// labelled by what is counted, and the top rung stays
		{"half degrees", 26.5, 28.9, {26.5, 27.5, 28.5}},
		{"one rung", 26.5, 26.7, {26.5}},
		{"maximum at the start", 26.0, 26.0, {26}},
		{"below the start", 26.0, 25.8, {}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const std::vector<R::Rung> rungs = R::hoursOverTemperatures({20, c.max, 20}, c.start);
		ASSERT_EQ(rungs.size(), c.limits.size());
		for (std::size_t m = 0; m < rungs.size(); ++m)
			EXPECT_EQ(rungs[m].limit, c.limits[m]);
	}
	// each interval counts once for every rung its mean exceeds; a mean equal to a rung does not
	const std::vector<R::Rung> r = R::hoursOverTemperatures({26, 28, 28, 30}, 26);
	ASSERT_EQ(r.size(), 5u);
	const double hours[] = {3, 2, 1, 0, 0};
	for (unsigned int m = 0; m < 5; ++m)
		EXPECT_EQ(r[m].hours, hours[m]) << m;
	// nonsense temperatures give no endless table
	EXPECT_EQ(R::hoursOverTemperatures({20, 1e9}, 0).size(), R::MAX_RUNGS);
}


TEST(ReportFrames, HoursOverTemperatureTableLayout) {
	struct Case { const char * name; double start; double max; unsigned int cols, rows; QString lastCell; };
	const Case cases[] = {
		{"8 rungs in two pairs", 26, 33.7, 4, 6, "33.0"},
		{"24 rungs in three pairs of ten", 26, 49, 6, 11, "49.0"},
		{"3 rungs in one pair", 26.5, 28.9, 2, 4, "28.5"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		f.setOutputs(1, [&c](unsigned int) { return c.max; });
		f.m_settings.m_overTemperatureTable = true;
		f.m_settings.m_startOverTemperature = c.start;
		f.refresh();
		auto * r = f.frame<ReportFrameResultsOverTemperature>(10);
		const Pavix::Table & t = r->m_hoursTable;
		ASSERT_EQ(t.columnCount(), c.cols);
		ASSERT_EQ(t.rowCount(), c.rows);
		EXPECT_EQ(cellText(t, 0, 0), QString::fromUtf8("T in \u00b0C"));
		EXPECT_EQ(cellText(t, 1, 0), QString("Hours over in h/a"));
		EXPECT_EQ(rowText(t, 1).split("|").mid(0, 2), QStringList({QString::number(c.start, 'f', 1), "1.0"}));
		const int k = (int)std::floor(c.max - c.start);
		const unsigned int per = c.rows - 1;
		EXPECT_EQ(cellText(t, 2 * (k / per), k % per + 1), c.lastCell);
	}
	// with the chart option a bar per rung, labelled as the table
	{
		ReportFixture f;
		f.setOutputs(3, [](unsigned int i) { return i == 1 ? 28.9 : 27.0; });
		f.m_settings.m_overTemperatureTable = true;
		f.m_settings.m_overTemperatureChart = true;
		f.m_settings.m_startOverTemperature = 26.5;
		f.refresh();
		auto * r = f.frame<ReportFrameResultsOverTemperature>(10);
		EXPECT_EQ(itemTexts(r).last(), QString("Values as bar chart"));
		auto * bars = dynamic_cast<LMP::ReportFrameItemBarDataChart *>(r->item(r->itemCount() - 1));
		ASSERT_NE(bars, nullptr);
		EXPECT_EQ(bars->model()->xLabels(), QStringList({"26.5", "27.5", "28.5"}));
		const double hours[] = {3, 2, 0};
		for (unsigned int m = 0; m < 3; ++m)
			EXPECT_EQ(bars->model()->yValues(m)[0], hours[m]) << m;
		EXPECT_EQ(bars->model()->axisData(CM::AXIS_X, CM::AXIS_TITLE_TEXT).toString(),
				  QString::fromUtf8("Limit in \u00b0C"));
		EXPECT_EQ(bars->model()->axisData(CM::AXIS_Y1, CM::AXIS_TITLE_TEXT).toString(),
				  QString("Overtemperature hours in h/a"));
		EXPECT_EQ(bars->chart()->width(), 1000);
		EXPECT_EQ(bars->chart()->height(), 500);
	}
	// table option off: no ladder, whatever the chart option says
	ReportFixture f;
	f.setOutputs(3, [](unsigned int) { return 30.0; });
	f.m_settings.m_overTemperatureChart = true;
	f.refresh();
	EXPECT_EQ(itemTexts(f.frame<ReportFrameResultsOverTemperature>(10)).size(), 3);
	// a maximum below the start: one message
	f.m_settings.m_overTemperatureTable = true;
	f.m_settings.m_startOverTemperature = 31;
	auto * r = f.frame<ReportFrameResultsOverTemperature>(10);
	EXPECT_EQ(itemTexts(r).last(), QString::fromUtf8("Maximum temperature is below 31.0\u00b0C"));
}


TEST(ReportFrames, AnnualLoadsAndHeatFlowTables) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 5, 3, 0, 10, 2);
	f.addComponent(RC::INSIDE, 7, 0, 0, 8);
	f.m_model.m_room.m_area = 0;
	f.setOutputs(8760, [](unsigned int) { return 22.0; });
	MV::OutputManager & om = f.m_model.m_outputManager;
	for (std::vector<std::vector<double> > & kind : om.m_wallFluxSeries)
		kind.assign(2, std::vector<double>(8761, 0.0));
	for (std::vector<std::vector<double> > & kind : om.m_wallFluxIntegralSeries)
		kind.assign(2, std::vector<double>(8761, 0.0));
	typedef MV::OutputManager O;
	// hourly samples and the cumulative integral (J) of a flow that changes only at the outputs
	const std::vector<double> & time = om.m_stateSeries[O::SQ_Time];
	auto setWall = [&](int kind, unsigned int c, const resultstest::Series & v) {
		resultstest::fillSeries(om.m_wallFluxSeries[kind][c], om.m_wallFluxIntegralSeries[kind][c], time, v);
	};
	auto setRoom = [&](int kind, const resultstest::Series & v) {
		resultstest::fillSeries(om.m_fluxSeries[kind], om.m_fluxIntegralSeries[kind], time, v);
	};
	// outer wall: 10 W/m2 from the wall into the room all year; its window 3 + 7 W/m2 into the room
	setWall(O::WFQ_InsideConvective, 0, [](unsigned int) { return -10.0; });
	setWall(O::WFQ_WindowConvective, 0, [](unsigned int) { return 3.0; });
	setWall(O::WFQ_WindowRadiation, 0, [](unsigned int) { return 7.0; });
	// inner wall: into the wall in the first half of the year, out of it in the second
	setWall(O::WFQ_InsideConvective, 1, [](unsigned int i) { return i < 4380 ? 2.0 : -2.0; });
	setRoom(O::FQ_PersonLoad, [](unsigned int) { return 100.0; });
	setRoom(O::FQ_EquipmentLoad, [](unsigned int) { return -50.0; });
	setRoom(O::FQ_MechanicalVentilationHeatFlow, [](unsigned int) { return -20.0; });
	for (unsigned int i = 0; i <= 8760; ++i) {
		om.m_fluxIntegralSeries[O::FQ_HeatingLoad][i] = i * 3600.0 * 1000;
		om.m_fluxIntegralSeries[O::FQ_CoolingLoad][i] = -(i * 3600.0 * 500);
	}
	f.refresh();

	// a floor area of 0 leaves the per-area figures at 0
	auto * annual = f.frame<ReportFrameAnnualLoads>(11);
	EXPECT_FALSE(annual->m_hidden);
	EXPECT_EQ(itemTexts(annual).at(0), QString("Annual heating and cooling loads"));
	EXPECT_EQ(rowText(annual->m_table, 0), QString("Load|Absolute|Per floor area"));
	EXPECT_EQ(rowText(annual->m_table, 1), QString("Heating demand|8760.0 kWh/a|0.0 kWh/(m2a)"));
	EXPECT_EQ(rowText(annual->m_table, 2), QString("Cooling demand|4380.0 kWh/a|0.0 kWh/(m2a)"));
	f.m_model.m_room.m_area = 20;
	annual = f.frame<ReportFrameAnnualLoads>(11);
	EXPECT_EQ(rowText(annual->m_table, 1), QString("Heating demand|8760.0 kWh/a|438.0 kWh/(m2a)"));

	// walls and windows, each window under its own name with its own area; the inner wall
	// gained and lost heat and is in both tables
	auto * components = f.frame<ReportFrameComponentHeatFlows>(12);
	EXPECT_EQ(itemTexts(components).mid(0, 2), QStringList({"Component heat flows", "Component gains"}));
	const Pavix::Table & gains = components->m_gainsTable;
	ASSERT_EQ(gains.rowCount(), 4u);
	EXPECT_EQ(rowText(gains, 0), QString("Component|Area|Gain"));
	EXPECT_EQ(rowText(gains, 1), QString("Outside construction: Outer wall|10.00 m2|876.0 kWh/a"));
	EXPECT_EQ(rowText(gains, 2), QString("Window: Double glazing|2.00 m2|175.2 kWh/a"));
	EXPECT_EQ(rowText(gains, 3), QString("Inside construction: Inner wall|8.00 m2|70.1 kWh/a"));
	const Pavix::Table & losses = components->m_lossesTable;
	ASSERT_EQ(losses.rowCount(), 2u);
	EXPECT_EQ(rowText(losses, 0), QString("Component|Area|Loss"));
	EXPECT_EQ(rowText(losses, 1), QString("Inside construction: Inner wall|8.00 m2|70.1 kWh/a"));
	EXPECT_EQ(cellText(gains, 0, 1), calculateHeatFlowBalance(f.m_model, om).m_componentFlows[0].m_name);

	// internal loads are gains whatever their sign; a ventilation flow that is zero throughout is left out
	auto * room = f.frame<ReportFrameRoomHeatFlows>(13);
	EXPECT_EQ(itemTexts(room).at(0), QString("Other room heat loads"));
	ASSERT_EQ(room->m_gainsTable.rowCount(), 3u);
	EXPECT_EQ(rowText(room->m_gainsTable, 0), QString("Load|Gain"));
	EXPECT_EQ(rowText(room->m_gainsTable, 1), QString("Internal loads (persons)|876.0 kWh/a"));
	EXPECT_EQ(rowText(room->m_gainsTable, 2), QString("Internal loads (equipment)|438.0 kWh/a"));
	ASSERT_EQ(room->m_lossesTable.rowCount(), 2u);
	EXPECT_EQ(rowText(room->m_lossesTable, 1), QString("Mechanical ventilation|175.2 kWh/a"));

	// no room flows at all: normal mode says which inputs are off, DIN mode that nothing occurred
	for (O::FluxQuantity q : {O::FQ_PersonLoad, O::FQ_EquipmentLoad, O::FQ_MechanicalVentilationHeatFlow})
		setRoom(q, [](unsigned int) { return 0.0; });
	MV::Room & r = f.m_model.m_room;
	r.m_userLoads.m_personLoad = 0;
	r.m_userLoads.m_occupancySchedule.m_type = MV::Schedule::CONSTANT;
	r.m_userLoads.m_occupancySchedule.m_constantValue = 1;
	r.m_userLoads.m_equipmentLoadSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_userLoads.m_equipmentLoadSchedule.m_constantValue = 0;
	r.m_naturalVentilationModel.m_modelType = 0;
	r.m_mechanicalVentilationModel.m_modelType = 0;
	room = f.frame<ReportFrameRoomHeatFlows>(13);
	ASSERT_EQ(room->m_gainsTable.rowCount(), 2u);
	EXPECT_EQ(rowText(room->m_gainsTable, 1), QString("No internal loads are enabled. No ventilation model is enabled.|"));
	EXPECT_EQ(rowText(room->m_lossesTable, 1), rowText(room->m_gainsTable, 1));
	r.m_naturalVentilationModel.m_modelType = 1;
	EXPECT_EQ(rowText(f.frame<ReportFrameRoomHeatFlows>(13)->m_gainsTable, 1),
			  QString("No internal loads are enabled.|"));
	r.m_DIN4108_2Assessment.m_active = true;
	EXPECT_EQ(rowText(f.frame<ReportFrameRoomHeatFlows>(13)->m_lossesTable, 1),
			  QString("No heat load occurred during the simulation period.|"));

	// without complete results the three frames hide themselves
	om.m_resultsComplete = false;
	for (int kind : {11, 12, 13}) {
		Pavix::ReportFrameBase * frame = f.frames(kind).at(0);
		EXPECT_TRUE(frame->m_hidden) << kind;
		EXPECT_EQ(frame->itemCount(), 0u) << kind;
	}
}


TEST(ReportFrames, TemperatureChartOrNoticeWithoutClimate) {
	ReportFixture f;
	f.setOutputs(8760, [](unsigned int i) { return i == 5000 ? 35.0 : 22.0; });
	f.m_model.m_room.m_DIN4108_2Assessment.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	f.refresh();
	auto * p = f.frame<ReportFrameTemperaturePlot>(14);
	// no climate data: a notice in the chart's place, and the height says so
	{
		MessageRecorder log;
		f.update(p);
		EXPECT_EQ(log.count("Missing temperature climate data."), 1);
		EXPECT_EQ(log.count("[ReportFrameTemperaturePlot::update]"), 1);
	}
	EXPECT_TRUE(p->m_chartRect.isEmpty());
	EXPECT_FALSE(p->m_noticeRect.isEmpty());
	EXPECT_DOUBLE_EQ(p->m_frameRect.height(),
					 p->m_topSpace + p->m_headingRect.height() + p->m_headingSpace + p->m_noticeRect.height());
	QImage page(1000, 1400, QImage::Format_ARGB32);
	page.fill(Qt::white);
	{
		QPainter painter(&page);
		p->print(&painter, QRectF(0, 200, 1000, p->m_frameRect.height()));
	}
	// nothing is drawn below the frame
	for (int y = 200 + (int)p->m_frameRect.height() + 2; y < 1400; y += 7)
		for (int x = 0; x < 1000; x += 7)
			ASSERT_EQ(page.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;

	std::vector<double> & outdoor = f.m_model.m_climate.m_solarRadiationModel.m_climateDataLoader
			.m_data[ARO::ClimateDataLoader::TEMPERATURE];
	outdoor.assign(8760, 10);
	outdoor[100] = -12;
	outdoor[4000] = 33;
	f.update(p);
	EXPECT_EQ(p->m_chartRect, QRectF(0, 0, 1000, 500));
	EXPECT_DOUBLE_EQ(p->m_chartModel->axisData(CM::AXIS_Y1, CM::AXIS_MINIMUM).toDouble(), -22);
	EXPECT_DOUBLE_EQ(p->m_chartModel->axisData(CM::AXIS_Y1, CM::AXIS_MAXIMUM).toDouble(), 66);
	EXPECT_EQ(p->m_chartModel->seriesData(0, LMP::AbstractLineSeriesModel::LS_TITLE_TEXT).toString(),
			  QString::fromUtf8("26 \u00b0C assessment value"));
	EXPECT_EQ(p->m_chartModel->seriesData(2, 0).toInt(), 8761);
	EXPECT_EQ(p->m_chart->width(), 1000);
	EXPECT_EQ(p->m_chart->height(), 500);
	f.m_model.m_outputManager.m_stateSeries[MV::OutputManager::SQ_OperativeTemperature][10] = 70;
	f.update(p);
	EXPECT_DOUBLE_EQ(p->m_chartModel->axisData(CM::AXIS_Y1, CM::AXIS_MAXIMUM).toDouble(), 77);
}


// Every frame gives the documents what it draws, in its order; the frames that draw themselves
// their headings, tables, texts and charts, spaced as drawn: a frame's blocks add up to its
// height. A section with nothing to show hides itself, so that no document gets a frame
// without content.
TEST(ReportFrames, EveryFrameGivesTheDocumentsWhatItDraws) {
	ReportFixture f;
	f.addComponent(RC::OUTSIDE, 5, 3, 2, 12, 2);
	f.addComponent(RC::INSIDE, 7);
	f.addComponent(RC::FIXED_TEMPERATURE, 12);
	f.setStructuralShading(0, 0.6);
	f.setOutputs(8760, [](unsigned int) { return 22.0; });
	f.m_model.m_climate.m_solarRadiationModel.m_climateDataLoader.m_data[ARO::ClimateDataLoader::TEMPERATURE].assign(8760, 10);
	MV::ShadingControlModel & control = f.m_model.m_room.m_shadingControlModel;
	control.m_modelType = MV::ShadingControlModel::SCHEDULED;
	control.m_shadingDegreeSchedule.m_type = MV::Schedule::DAILY_SEASONAL;
	f.m_model.m_room.m_projectInformation.m_description = "A remark";
	f.refresh();

	typedef Pavix::SemanticBlock B;
	const B::Kind T = B::Text, TAB = B::Table, C = B::Chart;
	struct Expected { std::function<bool(Pavix::ReportFrameBase *)> is; std::vector<B::Kind> kinds; QStringList first; };
	auto of = [](auto * typed) {
		return [](Pavix::ReportFrameBase * b) { return dynamic_cast<decltype(typed)>(b) != nullptr; };
	};
	const std::vector<Expected> expected = {
		{of((ReportFrameProjectInfo *)nullptr), {T}, {"Thermal simulation for heat protection in summertime"}},
		{of((ReportFrameRoomData *)nullptr), {T, TAB}, {"Room Data"}},
		{of((ReportFrameExteriorComponents *)nullptr), {T, T, TAB, T}, {"Components", "Outer Components"}},
		{of((ReportFrameFixedTemperatureComponents *)nullptr), {T, TAB, T}, {"Components to areas with fixed temperature"}},
		{of((ReportFrameInteriorComponents *)nullptr), {T, TAB, T}, {"Inner Components"}},
		{of((ReportFrameWindows *)nullptr), {T, TAB, T}, {"Windows"}},
		{of((ReportFrameShadingSystem *)nullptr), {T, TAB, T}, {"Shading systems"}},
		{of((ReportFrameShading *)nullptr), {T, TAB, C, C}, {"Shading control"}},
		{of((ReportFrameStructuralShading *)nullptr), {T, T, T, C}, {"Structural shading",
			"Structural shading is considered by using external calculated shading factors and/or simple shading devices.",
			"Shading factors for window 3"}},
		{of((ReportFrameTemperaturePlot *)nullptr), {T, C}, {"Temperatures"}},
		{of((ReportFrameProjectRemarks *)nullptr), {T, T}, {"Project remarks", "A remark"}},
		{of((ReportFrameProgramDescription *)nullptr), {T, T}, {"Program description"}},
	};
	std::vector<bool> seen(expected.size(), false);
	for (int kind : f.m_report->frameKinds()) {
		for (Pavix::ReportFrameBase * frame : f.frames(kind)) {
			const std::string name = typeid(*frame).name();
			SCOPED_TRACE(name);
			ASSERT_FALSE(frame->m_hidden);
			const std::vector<B> blocks = frame->semanticBlocks();
			EXPECT_EQ(blocks.empty(), frame->m_frameRect.height() <= 0);
			double height = 0;
			for (const B & b : blocks)
				height += b.spaceAbove + b.height + b.spaceBelow;
			EXPECT_NEAR(height, frame->m_frameRect.height(), 1.0);
			for (size_t e = 0; e < expected.size(); ++e) {
				if (!expected[e].is(frame))
					continue;
				seen[e] = true;
				std::vector<B::Kind> kinds;
				for (const B & b : blocks)
					kinds.push_back(b.kind);
				EXPECT_EQ(kinds, expected[e].kinds);
				for (int i = 0; i < expected[e].first.size() && i < (int)blocks.size(); ++i)
					EXPECT_EQ(shownText(blocks[(size_t)i].html).trimmed(), expected[e].first[i]);
				for (const B & b : blocks) {
					if (b.kind != C)
						continue;
					const QImage chart = QImage::fromData(b.imageData, "PNG");
					EXPECT_EQ(chart.size(), QSize((int)b.width, (int)b.height));
					EXPECT_GT(b.width, 0);
				}
			}
		}
	}
	for (size_t e = 0; e < expected.size(); ++e)
		EXPECT_TRUE(seen[e]) << e;

	// without remarks, and without the climate's temperatures: a notice instead of the chart
	f.m_model.m_room.m_projectInformation.m_description = " \n";
	f.m_model.m_climate.m_solarRadiationModel.m_climateDataLoader.m_data[ARO::ClimateDataLoader::TEMPERATURE].clear();
	MessageRecorder log;
	const Pavix::SemanticDocument doc = f.m_report->semanticDocument(&f.m_device, QFont());
	ASSERT_FALSE(doc.frames.empty());
	for (const Pavix::SemanticFrame & frame : doc.frames) {
		EXPECT_NE(frame.kind, 19);
		EXPECT_FALSE(frame.blocks.empty()) << frame.kind;
		if (frame.kind == 14) {
			ASSERT_EQ(frame.blocks.size(), 2u);
			EXPECT_EQ(frame.blocks[1].kind, T);
			EXPECT_TRUE(shownText(frame.blocks[1].html).startsWith("The temperature chart is not available"));
		}
	}
}


// *** user texts ***

// Window and component-detail tables: ids of user items (five digits), the German headings and
// long single words of the catalogue stay inside their columns, at the printed text width in
// the report font, at its default size and a larger one.
TEST(ReportFrames, TableTextsStayInsideTheirColumns) {
	const apptest::LanguageScope german("de");
	for (int pointSize : {8, 10}) {
		SCOPED_TRACE(pointSize);
		Pavix::LanguageHandler::setLangId("de");
		ReportFixture f;
		QFont font = f.m_settings.m_reportFont;
		font.setPointSize(pointSize);
		f.m_report->setDocumentFont(font);
		// A4 with 20 mm margins at the fixture's resolution
		f.m_width = 170.0 / 25.4 * f.m_device.logicalDpiX();
		MV::WindowType userWindow("Zweischeiben-W\u00e4rmeschutzverglasung, Argon, Kunststoffrahmen", 0.7, 0.6, 1.3);
		f.m_db.addWindowType(userWindow, 10001);
		MV::ShadingType userBlind("Au\u00dfenjalousie", 0.25);
		f.m_db.addShadingType(userBlind, 10002);
		MV::Material * brick = f.m_db.materialById(1);
		brick->m_source["de"] = "Bemessungswerte nach DIN 4108-4";
		brick->m_productID["de"] = "WS-2024-0815";
		brick->m_comment["de"] = "Herstellerangaben";
		MV::Material userMaterial("Polystyrol-Hartschaum", 0.035, 20, 1500);
		userMaterial.m_source["de"] = "Herstellerangaben";
		f.m_db.addMaterial(userMaterial, 10003);
		f.m_db.constructionById(5)->m_materialIds = {1, 10003};
		f.addComponent(RC::OUTSIDE, 5, 10001, 10002, 10, 2.5);
		f.addComponent(RC::OUTSIDE, 5, 3, 0, 10, 2.5);
		f.refresh();

		Pavix::Table & windows = f.frame<ReportFrameWindows>(5)->m_table;
		const std::vector<Pavix::Table *> details = itemTables(f.frame<ReportFrameComponentDetails>(6));
		Pavix::LanguageHandler::setLangId("en");
		ASSERT_EQ(details.size(), 2u);
		EXPECT_EQ(overflowingCells(windows, &f.m_device), QStringList()) << "windows";
		EXPECT_EQ(overflowingCells(*details[0], &f.m_device), QStringList()) << "window details";
		EXPECT_EQ(overflowingCells(*details[1], &f.m_device), QStringList()) << "material details";
		// the case is real: the ids and headings are there
		EXPECT_EQ(cellText(windows, 0, 2), QString("10001"));
		EXPECT_EQ(cellText(windows, 7, 0), QString("Sonnenschutz-ID"));
		EXPECT_EQ(cellText(*details[1], 4, 2), QString("Herstellerangaben"));
	}
}


TEST(ReportFrames, UserTextsPrintLiterally) {
	const QString name = QString::fromUtf8("R&D <B\u00fcro>");
	ReportFixture f;
	MV::Room & room = f.m_model.m_room;
	room.m_projectInformation.m_projectName = name;
	room.m_projectInformation.m_userName = name;
	room.m_projectInformation.m_description = name;
	f.m_db.constructionById(5)->setName("en", name);
	f.m_db.windowById(3)->setName("en", name);
	f.m_db.windowById(3)->m_producer = name;
	f.m_db.materialById(1)->setName("en", name);
	f.m_db.shadingTypeById(2)->setName("en", name);
	f.addComponent(RC::OUTSIDE, 5, 3, 2);
	f.refresh();

	EXPECT_EQ(cellText(f.frame<ReportFrameProjectInfo>(2)->m_table, 1, 2), name);
	EXPECT_EQ(cellText(f.frame<ReportFrameProjectInfo>(2)->m_table, 1, 3), name);
	EXPECT_EQ(cellText(f.frame<ReportFrameExteriorComponents>(5)->m_table, 1, 2), name + QString::fromUtf8(" [ID 5]"));
	EXPECT_EQ(cellText(f.frame<ReportFrameWindows>(5)->m_table, 1, 2), name);
	EXPECT_EQ(cellText(f.frame<ReportFrameShadingSystem>(5)->m_table, 1, 2), name);
	auto * c = f.frame<ReportFrameConstruction>(7);
	EXPECT_EQ(itemTexts(c).at(2), name + " [5]");
	EXPECT_EQ(cellText(*itemTables(c).at(0), 1, 2), name);
	const std::vector<Pavix::Table *> details = itemTables(f.frame<ReportFrameComponentDetails>(6));
	EXPECT_EQ(cellText(*details.at(0), 1, 1), name);
	EXPECT_EQ(cellText(*details.at(0), 2, 1), name);
	EXPECT_EQ(cellText(*details.at(1), 1, 1), name);
	// the remarks keep rich text, plain text is shown as written
	EXPECT_EQ(shownText(f.frame<ReportFrameProjectRemarks>(19)->m_text.text()), name);
	room.m_projectInformation.m_description = "<b>bold</b> remark";
	auto * remarks = f.frame<ReportFrameProjectRemarks>(19);
	EXPECT_EQ(remarks->m_text.text(), QString("<b>bold</b> remark"));
}


namespace {

/*! Keeps the text a painter is given to draw and draws nothing. */
class TextRecorder : public QPaintEngine {
public:
	TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
	bool begin(QPaintDevice *) override { return true; }
	bool end() override { return true; }
	void updateState(const QPaintEngineState &) override {}
	void drawRects(const QRectF *, int) override {}
	void drawLines(const QLineF *, int) override {}
	void drawEllipse(const QRectF &) override {}
	void drawPath(const QPainterPath &) override {}
	void drawPoints(const QPointF *, int) override {}
	void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
	void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
	void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
	void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
	void drawTextItem(const QPointF &, const QTextItem & item) override { m_text += item.text() + "\n"; }
	Type type() const override { return QPaintEngine::User; }
	QString m_text;
};

/*! A page of the size and resolution of like whose painter keeps the drawn text. */
class TextRecordingPage : public QPaintDevice {
public:
	explicit TextRecordingPage(const QPaintDevice & like) : m_like(like) {}
	QPaintEngine * paintEngine() const override { return &m_recorder; }
	const QString & text() const { return m_recorder.m_text; }
protected:
	int metric(PaintDeviceMetric m) const override {
		switch (m) {
			case PdmWidth: return m_like.width();
			case PdmHeight: return m_like.height();
			case PdmWidthMM: return m_like.widthMM();
			case PdmHeightMM: return m_like.heightMM();
			case PdmNumColors: return m_like.colorCount();
			case PdmDepth: return m_like.depth();
			case PdmDpiX: return m_like.logicalDpiX();
			case PdmDpiY: return m_like.logicalDpiY();
			case PdmPhysicalDpiX: return m_like.physicalDpiX();
			case PdmPhysicalDpiY: return m_like.physicalDpiY();
			default: return QPaintDevice::metric(m);
		}
	}
private:
	const QPaintDevice &	m_like;
	mutable TextRecorder	m_recorder;
};

} // namespace


// A character that no report shows (a pasted control character, a lone surrogate, U+FFFE,
// U+FFFF), in any text of the user that the report prints, is left out of what the page draws,
// as the documents leave it out: the words around it meet ("Variante") and no box stands
// between them. A text of nothing else gets no row. The pages are printed as the preview prints
// them, with the project's name in their footer: a name is plain text there as in the title,
// mark-up and all ("A & B <i>kursiv</i> x" in the footer of every page after the first).
TEST(ReportFrames, UserTextsDrawNoCharacterThePageCannotShow) {
	ReportFixture f;
	MV::Room & room = f.m_model.m_room;
	MV::ProjectInformation & info = room.m_projectInformation;
	const QString name = "A & B <i>kursiv</i> x";
	struct Case { const char * what; std::function<void(const QString &)> set; QString bad; };
	const Case cases[] = {
		{"project name", [&](const QString & b) { info.m_projectName = "A & B <i>kur" + b + "siv</i> x"; }, QString(QChar(0x01))},
		{"variant", [&](const QString & b) { info.m_constructionID = "Vari" + b + "ante"; }, QString(QChar(0x1F))},
		{"user", [&](const QString & b) { info.m_userName = "Bear" + b + "beiter"; }, QString(QChar(0xD800))},
		{"remarks", [&](const QString & b) { info.m_description = "Bemer" + b + "kung"; }, QString(QChar(0xFFFE))},
		{"construction type", [&](const QString & b) { f.m_db.constructionById(5)->setName("en", "Aussen" + b + "wand"); },
		 QString(QChar(0xFFFF))},
		{"material", [&](const QString & b) { f.m_db.materialById(1)->setName("en", "Zie" + b + "gel"); },
		 QString(QChar(0xDFFF))},
		{"window type", [&](const QString & b) { f.m_db.windowById(3)->setName("en", "Fens" + b + "ter"); },
		 QString(QChar(0x08))},
		{"company, nothing else", [&](const QString & b) { info.m_company = b; }, QString(QChar(0x07))},
	};
	for (const Case & c : cases)
		c.set(c.bad);
	f.addComponent(RC::OUTSIDE, 5, 3, 2);
	f.refresh();
	// the preview hands the report its header and footer as the program's report window does,
	// and prints the report into its pages when it is shown
	Pavix::ReportPreview preview(f.m_report.get(), &f.m_data, nullptr);
	preview.set("Morvane - Report", "Morvane 1.0", info.m_projectName, "Assessment report");
	preview.show();
	QApplication::processEvents();

	QString drawn;
	std::vector<QStringList> pageLines;
	for (int p = 1; p == 1 || p <= f.m_report->pageCount(); ++p) {
		TextRecordingPage page(f.m_device);
		f.m_report->printPage(&page, (unsigned int)p, QFont(f.m_settings.m_reportFont));
		drawn += page.text();
		pageLines.push_back(page.text().split('\n'));
	}
	preview.close();
	ASSERT_GE(f.m_report->pageCount(), 3);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		EXPECT_FALSE(drawn.contains(c.bad)) << "U+" << std::hex << c.bad.at(0).unicode();
	}
	for (const char * word : {"Variante", "Bearbeiter", "Bemerkung", "Aussenwand", "Ziegel", "Fenster"})
		EXPECT_TRUE(drawn.contains(word)) << word << " in\n" << drawn.toStdString();
	EXPECT_FALSE(drawn.contains("Company:")) << drawn.toStdString();
	EXPECT_TRUE(drawn.contains("User:")); // the case is real: the project's rows are drawn
	// the title on page 1 (which has no footer) and the footer of every page after it
	for (size_t p = 0; p < pageLines.size(); ++p)
		EXPECT_EQ(pageLines[p].count(name), 1) << "page " << p + 1 << ": " << pageLines[p].join(" | ").toStdString();
}


// *** settings pages ***

namespace {

struct PreviewFixture {
	ReportFixture f;
	Pavix::ReportPreview preview{f.m_report.get(), &f.m_data, nullptr};
	MorvaneReportPageWidget * input = nullptr;
	MorvaneReportPageWidget * output = nullptr;
	void addPages() {
		input = new MorvaneReportPageWidget(&preview, &f.m_model, 0);
		output = new MorvaneReportPageWidget(&preview, &f.m_model, 1);
		preview.addPage("Input options", input);
		preview.addPage("Output options", output);
	}
};

} // namespace


TEST(ReportPages, SectionBoxesAndOptionsFollowTheSettings) {
	PreviewFixture p;
	p.f.m_model.m_room.m_DIN4108_2Assessment.m_active = true;
	p.f.m_settings.m_overTemperatureHoursP4 = true;
	p.f.m_settings.m_startOverTemperature = 27.5;
	p.f.m_settings.m_ventilationChartColdWeek = true;
	p.f.refresh();
	p.addPages();
	EXPECT_EQ(p.input->findChildren<QCheckBox *>().size(), 12 + 3);
	EXPECT_EQ(p.output->findChildren<QCheckBox *>().size(), 5 + 4);
	EXPECT_TRUE(p.output->m_checkBoxOverTemperatureHoursP4->isChecked());
	EXPECT_FALSE(p.output->m_checkBoxOverTemperatureHoursP2->isChecked());
	EXPECT_EQ(p.output->m_spinBoxStartTemperature->value(), 27.5);
	EXPECT_TRUE(p.input->m_checkBoxColdestWeek->isChecked());
	EXPECT_EQ(p.input->m_checkBoxYearlyChart, p.input->findChildren<QCheckBox *>().at(12));
	EXPECT_EQ(p.input->m_checkBoxResults, nullptr);
	EXPECT_EQ(p.output->m_checkBoxVentilation, nullptr);

	p.preview.show();
	// the preview checks the section boxes from the settings; unchecking one switches the kind
	ASSERT_TRUE(p.output->m_checkBoxResults->isChecked());
	QSignalSpy redraws(p.output, &Pavix::ReportPreviewPageWidget::reportSettingsChanged);
	p.output->m_spinBoxStartTemperature->setValue(28.0);
	p.output->m_spinBoxStartTemperature->setValue(28.5);
	EXPECT_EQ(redraws.count(), 2);
	EXPECT_EQ(p.f.m_settings.m_startOverTemperature, 28.5);
	p.output->m_checkBoxOverTemperatureHoursP2->setChecked(true);
	EXPECT_TRUE(p.f.m_settings.m_overTemperatureHoursP2);

	p.output->m_checkBoxResults->setChecked(false);
	EXPECT_FALSE(p.f.m_settings.hasFrameId(10));
	EXPECT_FALSE(p.output->m_groupBoxResultOptions->isEnabled());
	p.output->m_checkBoxResults->setChecked(true);
	EXPECT_TRUE(p.output->m_groupBoxResultOptions->isEnabled());
	EXPECT_TRUE(p.output->m_checkBoxOverTemperatureHoursP2->isEnabled());

	// the ventilation group follows its section; the chart flags stay
	p.input->m_checkBoxVentilation->setChecked(false);
	EXPECT_FALSE(p.input->m_groupBoxVentilationCharts->isEnabled());
	EXPECT_TRUE(p.f.m_settings.m_ventilationChartColdWeek);
	p.input->m_checkBoxHottestWeek->setChecked(true);
	EXPECT_TRUE(p.f.m_settings.m_ventilationChartHotWeek);
	apptest::saveScreenshot(&p.preview, "report_preview_pages");
	p.preview.close();
}


TEST(ReportPages, NormalModeKeepsTheStoredDinChoices) {
	PreviewFixture p;
	p.f.m_settings.m_overTemperatureHoursP2 = true;
	p.f.m_settings.m_overTemperatureHoursP4 = true;
	p.f.refresh();
	p.addPages();
	p.preview.show();
	// the +2 K / +4 K rows do not apply: shown off and locked, but the user's choice stays
	EXPECT_FALSE(p.output->m_checkBoxOverTemperatureHoursP2->isEnabled());
	EXPECT_FALSE(p.output->m_checkBoxOverTemperatureHoursP2->isChecked());
	EXPECT_FALSE(p.output->m_checkBoxOverTemperatureHoursP4->isChecked());
	EXPECT_TRUE(p.f.m_settings.m_overTemperatureHoursP2);
	EXPECT_TRUE(p.f.m_settings.m_overTemperatureHoursP4);
	// changing another option does not clear them either
	p.output->m_checkBoxOverTemperatureTable->setChecked(true);
	EXPECT_TRUE(p.f.m_settings.m_overTemperatureTable);
	EXPECT_TRUE(p.f.m_settings.m_overTemperatureHoursP2);
	EXPECT_TRUE(p.f.m_settings.m_overTemperatureHoursP4);
	p.preview.close();
}
