// The assessment report of a room outside the DIN 4108-2 assessment ("User defined"): its
// ventilation, internal loads, heating, cooling and moisture sections hold the values the run
// used, read from the report's document as the exports get it and held to the room's inputs
// and to hand counts; the run's room model, period and climate source; and the names the
// reports give the built-in climate data, as the files' descriptions name them.

#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <ARO_ClimateDataLoader.h>

#include <Pavix_Directories.h>
#include <Pavix_Report.h>
#include <Pavix_SemanticDocument.h>

#include <MV_ClimateLocationData.h>

#include "AppGuiTestUtils.h"
#include "ReportFrameClimate.h"
#include "ReportFrameInnerLoadsHeating.h"
#include "ResultsWidget.h"
#include "common/ReportTestFixture.h"
#include "common/ResultsTestData.h"

using namespace reporttest;
typedef MV::Schedule S;

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

const QString POTSDAM = "Europe/Germany/TRY2011/DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m.kvb";
const QString DEG = QString::fromUtf8("\u00b0C");
const QString DASH = QString::fromUtf8("\u2013");

/*! The notices the sections printed before they documented the room. */
const char * const NOTICES[] = {
	"Reporting ventilation for normal mode not implemented yet",
	"Reporting inner loads for normal mode not implemented yet",
	"Reporting heating for normal mode not implemented yet",
	"Documentation cooling system not implemented yet."
};

/*! The report's document, as the exports receive it, laid out on an A4 page: one line per
	text block, per table row (its cells as shown, joined by "|", merged cells once) and
	"[chart]" per chart. */
QStringList documentLines(Report & report, const ReportSettings & settings) {
	QPrinter printer(QPrinter::ScreenResolution);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	const Pavix::SemanticDocument doc = report.semanticDocument(&printer, QFont(settings.m_reportFont));
	QStringList lines;
	for (const Pavix::SemanticFrame & f : doc.frames)
		for (const Pavix::SemanticBlock & b : f.blocks) {
			if (b.kind == Pavix::SemanticBlock::Text) {
				lines << shownText(b.html.isEmpty() ? b.text : b.html).simplified();
			}
			else if (b.kind == Pavix::SemanticBlock::Table) {
				for (const std::vector<Pavix::TableExportCell> & row : b.table.cells) {
					QStringList cells;
					for (const Pavix::TableExportCell & c : row)
						if (!c.covered)
							cells << shownText(c.text).simplified();
					lines << cells.join("|");
				}
			}
			else if (b.kind == Pavix::SemanticBlock::Chart) {
				lines << "[chart]";
			}
		}
	return lines;
}

/*! The lines from the heading up to the next line that is one of the section headings given
	(or the end). */
QStringList section(const QStringList & lines, const QString & heading, const QStringList & next) {
	const int start = lines.indexOf(heading);
	if (start < 0)
		return QStringList();
	int end = start + 1;
	while (end < lines.size() && !next.contains(lines[end]))
		++end;
	return lines.mid(start, end - start);
}

/*! Expects the section under heading in lines (up to the next of headings) to hold each of
	rows and charts charts. */
void expectSection(const QStringList & lines, const QStringList & headings, const char * heading,
				   const QStringList & rows, int charts) {
	const QStringList part = section(lines, heading, headings);
	ASSERT_FALSE(part.isEmpty()) << heading;
	for (const QString & row : rows)
		EXPECT_TRUE(part.contains(row)) << heading << ": " << row.toStdString() << "\n in "
										<< part.join(" / ").toStdString();
	EXPECT_EQ(part.count("[chart]"), charts) << heading;
}

QString num(double v, int prec) {
	return QString("%L1").arg(v, 0, 'f', prec);
}

/*! A week profile: value on the hours [from, to] of a week day, else base; the weekend base. */
void weekProfile(S & s, double base, double value, int from, int to, double weekend = -1) {
	s.m_type = S::DAILY_WEEK;
	for (int h = 0; h < 24; ++h) {
		s.m_weekDaySchedule[h] = (h >= from && h <= to) ? value : base;
		s.m_weekEndSchedule[h] = weekend < 0 ? base : weekend;
	}
}

void constant(S & s, double value) {
	s.m_type = S::CONSTANT;
	s.m_constantValue = value;
}

} // namespace


// The demonstration room, simulated for two days as the main window runs it: no notice, and
// each section with the figures of the room the run used.
TEST(ReportUserDefined, DemonstrationRoomDocumentsWhatItRanWith) {
	MessageRecorder log;
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	std::unique_ptr<resultstest::DemonstrationRun> run =
			resultstest::runDemonstrationRoom(2, false, tmp.path() + "/log", QString(), {});
	ASSERT_TRUE(run->m_error.empty()) << run->m_error;
	const MV::Room & room = run->m_model.m_room;
	ASSERT_FALSE(room.m_DIN4108_2Assessment.m_active);

	ReportSettings settings;
	Report report(&settings, settings.m_textPointSize);
	MorvaneReportData data(&run->m_model, &run->m_db);
	report.setReportData(&data);
	const QStringList lines = documentLines(report, settings);
	const QString all = lines.join('\n');
	for (const char * notice : NOTICES)
		EXPECT_FALSE(all.contains(notice)) << notice;

	// what the demonstration room holds
	const MV::HeatingModel & heating = room.m_heatingModel;
	const MV::UserLoads & loads = room.m_userLoads;
	ASSERT_EQ(heating.m_modelType, MV::HeatingModel::SIMPLE);
	ASSERT_EQ(heating.m_setpointSchedule.m_type, S::CONSTANT);
	ASSERT_EQ(loads.m_occupancySchedule.m_type, S::CONSTANT);
	ASSERT_EQ(loads.m_equipmentLoadSchedule.m_type, S::CONSTANT);
	ASSERT_EQ(room.m_naturalVentilationModel.m_modelType, MV::NaturalVentilationModel::NONE);
	ASSERT_EQ(room.m_mechanicalVentilationModel.m_modelType, MV::MechanicalVentilationModel::NONE);
	ASSERT_EQ(room.m_coolingModel.m_modelType, MV::CoolingModel::NONE);
	ASSERT_GT(room.m_area, 0);
	const QStringList headings = {"Ventilation", "Natural ventilation", "Mechanical ventilation", "Inner loads",
								  "Occupancy", "Equipment", "Daily internal loads", "Heating", "Shading control",
								  "Cooling", "Structural shading"};
	const double persons = loads.m_occupancySchedule.m_constantValue;
	const double equipment = loads.m_equipmentLoadSchedule.m_constantValue;
	const double daily = 24 * (persons * loads.m_personLoad / room.m_area + equipment);
	const struct { const char * heading; QStringList rows; } sections[] = {
		{"Natural ventilation", {"Kind:|No natural ventilation"}},
		{"Mechanical ventilation", {"Kind:|No mechanical ventilation"}},
		{"Occupancy", {"Number of persons:|" + num(persons, 1) + "|persons",
					   "Heat gain per person:|" + num(loads.m_personLoad, 1) + "|W/person",
					   "Heat gain of the persons per floor area:|" + num(persons * loads.m_personLoad / room.m_area, 1)
					   + "|W/m2"}},
		{"Equipment", {"Equipment load:|" + num(equipment, 1) + "|W/m2"}},
		{"Daily internal loads", {"Week day (Monday to Friday):|" + num(daily, 0) + "|Wh/(m2d)",
								  "Weekend day (Saturday and Sunday):|" + num(daily, 0) + "|Wh/(m2d)"}},
		{"Heating", {"Kind:|Heating with thermostat",
					 "Set point temperature:|" + num(heating.m_setpointSchedule.m_constantValue, 1) + "|" + DEG,
					 "Maximum heating power:|" + num(heating.m_maxPower, 0) + "|W",
					 "Maximum heating power per floor area:|" + num(heating.m_maxPower / room.m_area, 1) + "|W/m2",
					 "Convective share:|" + num(100 * room.m_gammaHC, 0) + "|%"}},
		{"Cooling", {"Kind:|No cooling"}},
	};
	// nothing the room does not have: no chart of a constant, no moisture without its balance
	for (const auto & s : sections)
		expectSection(lines, headings, s.heading, s.rows, 0);
	EXPECT_FALSE(lines.contains("Moisture loads"));
	// the run: its room model, its days and the source of its climate data
	EXPECT_TRUE(lines.contains("Room model:|Standard|"));
	EXPECT_TRUE(lines.contains("Simulated period:|2 days|"));
	EXPECT_TRUE(lines.contains("Climate Data:|" + room.m_climateLocation)) << all.toStdString();
	EXPECT_TRUE(lines.contains("Source of the climate data:|Deutscher Wetterdienst (DWD), TRY 2015 mean year"));
}


// A room with increased natural ventilation by the occupancy time, mechanical ventilation on a
// week schedule, occupants on a week schedule, constant equipment and a cooling model that
// dehumidifies: each value in its section, each schedule that changes with its charts.
TEST(ReportUserDefined, VentilationLoadsAndCoolingOfTheirOwnShowEach) {
	ReportFixture f;
	MV::Room & room = f.m_model.m_room;
	room.m_area = 20;
	room.m_height = 3;
	room.m_moistureBalanceEnabled = true;

	MV::NaturalVentilationModel & natural = room.m_naturalVentilationModel;
	natural.m_modelType = MV::NaturalVentilationModel::DIN;
	natural.m_occupancyStartTime = QTime(7, 0);
	natural.m_occupancyEndTime = QTime(18, 0);
	natural.m_baseAirChangeRate = 0.5;
	natural.m_baseAirChangeRateNight = 0.25;
	natural.m_minRoomTemperature = 23;
	natural.m_roomTemperatureDifference = 1;
	natural.m_minRoomTemperatureNight = 20;
	natural.m_roomTemperatureDifferenceNight = 2;
	weekProfile(natural.m_airChangeSchedule, 1, 3, 7, 17);

	MV::MechanicalVentilationModel & mechanical = room.m_mechanicalVentilationModel;
	mechanical.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION;
	weekProfile(mechanical.m_ventilationRateSchedule, 30, 120, 8, 16);
	mechanical.m_heatRecoveryEfficiency = 0.8;
	mechanical.m_heatRecoverySetpoint = 22;

	MV::UserLoads & loads = room.m_userLoads;
	weekProfile(loads.m_occupancySchedule, 0, 2, 8, 16);
	loads.m_personLoad = 100;
	constant(loads.m_equipmentLoadSchedule, 5);

	MV::CoolingModel & cooling = room.m_coolingModel;
	cooling.m_modelType = MV::CoolingModel::SIMPLE;
	cooling.m_maxPower = 1500;
	constant(cooling.m_setpointSchedule, 26);
	weekProfile(cooling.m_humiditySetpointSchedule, 70, 50, 8, 16);
	constant(room.m_moistureLoads.m_moistureLoadSchedule, 100);
	f.refresh();

	const QStringList lines = documentLines(*f.m_report, f.m_settings);
	const QStringList headings = {"Ventilation", "Natural ventilation", "Mechanical ventilation", "Inner loads",
								  "Occupancy", "Equipment", "Daily internal loads", "Moisture loads", "Heating",
								  "Shading control", "Cooling", "Structural shading"};
	const QString perHour = "|h-1";
	const struct { const char * heading; QStringList rows; int charts; } sections[] = {
		{"Natural ventilation", {"Kind:|Usage time depending", "Occupancy time:|07:00 - 18:00",
								 "Base air change rate during the occupancy time:|0.50" + perHour,
								 "Base air change rate outside the occupancy time:|0.25" + perHour,
								 "Air change rate of the increased ventilation:|1.00 " + DASH + " 3.00" + perHour,
								 "Increased daytime ventilation, minimum room temperature:|23.0|" + DEG,
								 "Increased daytime ventilation, temperature difference to the outside air:|1.0|K",
								 "Increased nighttime ventilation, room temperature set point:|20.0|" + DEG,
								 "Increased nighttime ventilation, temperature difference to the outside air:|2.0|K",
								 "Schedule of the air change rates"}, 2},
		// 30 and 120 m3/h in a room of 60 m3
		{"Mechanical ventilation", {"Kind:|Mechanical ventilation (heat recovery possible)",
									"Supply air flow:|30.0 " + DASH + " 120.0|m3/h",
									"Air change rate of the supply air:|0.50 " + DASH + " 2.00" + perHour,
									"Heat recovery efficiency:|80|%",
									"Heat recovery bypassed above a room temperature of:|22.0|" + DEG,
									"Schedule of the supply air flow"}, 2},
		{"Occupancy", {"Number of persons:|0.0 " + DASH + " 2.0|persons", "Heat gain per person:|100.0|W/person",
					   "Heat gain of the persons per floor area:|0.0 " + DASH + " 10.0|W/m2",
					   "Schedule of the occupancy"}, 2},
		{"Equipment", {"Equipment load:|5.0|W/m2"}, 0},
		// 2 persons of 100 W for 9 hours on 20 m2, and 5 W/m2 all day
		{"Daily internal loads", {"Week day (Monday to Friday):|210|Wh/(m2d)",
								  "Weekend day (Saturday and Sunday):|120|Wh/(m2d)"}, 0},
		{"Moisture loads", {"Moisture load:|100.0|g/h"}, 0},
		{"Cooling", {"Kind:|Simple A/C model", "Set point temperature:|26.0|" + DEG, "Maximum cooling power:|1500|W",
					 "Maximum cooling power per floor area:|75.0|W/m2", "Convective share:|100|%",
					 "Dehumidification set point (relative humidity):|50 " + DASH + " 70|%",
					 "Schedule of the dehumidification set points"}, 2},
	};
	for (const auto & s : sections)
		expectSection(lines, headings, s.heading, s.rows, s.charts);
	// the charts follow the heading of their schedule
	const int flows = lines.indexOf("Schedule of the supply air flow");
	ASSERT_GT(flows, 0);
	EXPECT_EQ(lines.mid(flows + 1, 2), QStringList({"[chart]", "[chart]"}));

	// without the moisture balance the cooling does not dehumidify, and no moisture is reported
	room.m_moistureBalanceEnabled = false;
	const QStringList dry = documentLines(*f.m_report, f.m_settings);
	expectSection(dry, headings, "Cooling", {"Dehumidification:|none, the calculation has no moisture balance"}, 0);
	EXPECT_FALSE(dry.contains("Moisture loads"));

	// supply air cooling: its set points, supply temperature and largest flow
	mechanical.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING;
	weekProfile(mechanical.m_setpointSchedule, 40, 24, 8, 16);
	mechanical.m_supplyTemperature = 18;
	mechanical.m_maxSupplyFlowRate = 90;
	expectSection(documentLines(*f.m_report, f.m_settings), headings, "Mechanical ventilation",
				  {"Kind:|Flow rate controlled ventilation (no moisture)",
				   "Supply air cooling above a room temperature of:|24.0 " + DASH + " 40.0|" + DEG,
				   "Supply air temperature:|18.0|" + DEG, "Maximum supply air flow:|90.0|m3/h",
				   "Air change rate of the maximum supply air flow:|1.50" + perHour,
				   "Schedule of the set points of the supply air cooling"}, 2);
}


// The daily internal loads of persons and equipment against a hand count of the schedules.
TEST(ReportUserDefined, DailyInternalLoadsCountTheSchedulesHourByHour) {
	struct Case {
		const char * name;
		double area;
		std::function<void(MV::UserLoads &)> set;
		bool valid;
		double weekDay, weekendDay;
	};
	const Case cases[] = {
		// week days: 2 persons of 120 W for 9 h on 20 m2 (108) and 2 W/m2 all day (48);
		// weekends: 1 person for 4 h (24) and the equipment
		{"week profile", 20, [](MV::UserLoads & u) {
			weekProfile(u.m_occupancySchedule, 0, 2, 8, 16, 0);
			for (int h = 10; h <= 13; ++h)
				u.m_occupancySchedule.m_weekEndSchedule[h] = 1;
			u.m_personLoad = 120;
			constant(u.m_equipmentLoadSchedule, 2);
		}, true, 156, 72},
		// the same with persons of 100 W (90 and 20), but only Sunday is a weekend day of the
		// schedule: Saturdays have the week day profile
		{"Sunday alone", 20, [](MV::UserLoads & u) {
			weekProfile(u.m_occupancySchedule, 0, 2, 8, 16, 0);
			for (int h = 10; h <= 13; ++h)
				u.m_occupancySchedule.m_weekEndSchedule[h] = 1;
			u.m_occupancySchedule.m_weekEndDays[5] = false;
			constant(u.m_equipmentLoadSchedule, 2);
		}, true, 138, (138 + 68) / 2.0},
		// 10 W/m2 for 10 h on summer days 90 to 272: 183 days from a Sunday, 130 of them
		// week days of the 261, 53 weekend days of the 104
		{"seasonal equipment", 12.5, [](MV::UserLoads & u) {
			constant(u.m_occupancySchedule, 0);
			S & s = u.m_equipmentLoadSchedule;
			s.m_type = S::DAILY_SEASONAL;
			for (int h = 0; h < 24; ++h) {
				s.m_summerSchedule[h] = (h >= 9 && h <= 18) ? 10 : 0;
				s.m_winterSchedule[h] = 0;
			}
			s.m_summerStartDay = 90;
			s.m_winterStartDay = 273;
		}, true, 100.0 * 130 / 261, 100.0 * 53 / 104},
		{"no floor area", 0, [](MV::UserLoads & u) { constant(u.m_occupancySchedule, 1); }, false, 0, 0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		ReportFixture f;
		MV::Room & room = f.m_model.m_room;
		room.m_area = c.area;
		room.m_userLoads.m_personLoad = 100;
		c.set(room.m_userLoads);
		const ReportFrameInnerLoadsHeating::DailyLoads d = ReportFrameInnerLoadsHeating::dailyInternalLoads(room);
		EXPECT_EQ(d.valid, c.valid);
		if (c.valid) {
			EXPECT_NEAR(d.weekDay, c.weekDay, 1e-9);
			EXPECT_NEAR(d.weekendDay, c.weekendDay, 1e-9);
		}
		// the table shows them in whole Wh/(m2 d)
		f.refresh();
		const QStringList part = section(documentLines(*f.m_report, f.m_settings), "Daily internal loads",
										 {"Moisture loads", "Heating"});
		const QString week = c.valid ? num(c.weekDay, 0) : QString("-");
		const QString weekend = c.valid ? num(c.weekendDay, 0) : QString("-");
		EXPECT_TRUE(part.contains("Week day (Monday to Friday):|" + week + "|Wh/(m2d)")) << part.join(" / ").toStdString();
		EXPECT_TRUE(part.contains("Weekend day (Saturday and Sunday):|" + weekend + "|Wh/(m2d)"))
			<< part.join(" / ").toStdString();
	}
}


// With the moisture balance, what the run said about the room's moisture: a source without
// outlet and the hours above saturation, as the results tab says it.
TEST(ReportUserDefined, MoistureNotesOfTheRun) {
	ReportFixture f;
	MV::Room & room = f.m_model.m_room;
	room.m_area = 20;
	room.m_moistureBalanceEnabled = true;
	constant(room.m_moistureLoads.m_moistureLoadSchedule, 50);
	MV::OutputManager & om = f.m_model.m_outputManager;
	f.setOutputs(240, [](unsigned int) { return 22.0; });
	om.m_saturationHours = 37;
	om.m_firstSaturationTime = 3.5;		// 4 January, 12:00
	om.m_maxRelativeHumidity = 104.25;
	om.m_maxRelativeHumidityTime = 6.25;
	f.refresh();
	const QStringList headings = {"Moisture loads", "Heating"};
	QStringList part = section(documentLines(*f.m_report, f.m_settings), "Moisture loads", headings);
	const QString outlet = f.m_model.runStartNote();
	const QString saturation = ResultsWidget::saturationNoteText(&f.m_model, &om);
	ASSERT_FALSE(outlet.isEmpty());
	ASSERT_TRUE(saturation.contains("for 37 h")) << saturation.toStdString();
	ASSERT_TRUE(saturation.contains("104")) << saturation.toStdString();
	EXPECT_EQ(part, QStringList({"Moisture loads", "Moisture load:|50.0|g/h", "Notes of the calculation",
								 outlet.simplified(), saturation.simplified()}));

	// an air change is an outlet; a run that stayed below saturation has no such note
	constant(room.m_naturalVentilationModel.m_airChangeSchedule, 0.5);
	room.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
	om.m_saturationHours = 0;
	part = section(documentLines(*f.m_report, f.m_settings), "Moisture loads", headings);
	EXPECT_EQ(part, QStringList({"Moisture loads", "Moisture load:|50.0|g/h"}));
}


// The run's room model, its simulated period and the source of its climate data, in English
// and German; the DIN 4108-2 assessment, which fixes them, keeps its rows.
TEST(ReportUserDefined, RoomModelPeriodAndClimateSourceOfTheRun) {
	ReportFixture f;
	MV::Room & room = f.m_model.m_room;
	room.m_area = 20;
	const struct { MV::Room::RoomModel model; double share; const char * name; const char * radiant; } models[] = {
		{MV::Room::STANDARD_ROOM_MODEL, 0.3, "Standard", nullptr},
		{MV::Room::DETAILED_ROOM_MODEL, 0.3, "Detailed", "Radiant share of the internal loads:|30|%"},
		{MV::Room::DETAILED_ROOM_MODEL, 0, "Detailed", "Radiant share of the internal loads:|0|%"},
	};
	for (const auto & m : models) {
		SCOPED_TRACE(m.name);
		room.m_roomModel = m.model;
		room.m_radiantShareOfInternalLoads = m.share;
		f.refresh();
		const QStringList lines = documentLines(*f.m_report, f.m_settings);
		EXPECT_TRUE(lines.contains(QString("Room model:|") + m.name + "|"));
		const QStringList daily = section(lines, "Daily internal loads", {"Heating"});
		EXPECT_EQ(daily.filter("Radiant share").size(), m.radiant ? 1 : 0) << daily.join(" / ").toStdString();
		if (m.radiant) {
			EXPECT_TRUE(daily.contains(m.radiant)) << daily.join(" / ").toStdString();
		}
	}
	const struct { bool cyclic; double end; const char * text; } periods[] = {
		{false, 365 * 86400.0, "1 year"}, {true, 365 * 86400.0, "2 years (results of the second year)"},
		{false, 14 * 86400.0, "14 days"}, {false, 36 * 3600.0, "1.5 days"},
	};
	for (const auto & p : periods) {
		room.m_cyclicTwoYearSimulation = p.cyclic;
		room.m_simulationStartTime = 0;
		room.m_simulationEndTime = p.end;
		EXPECT_TRUE(documentLines(*f.m_report, f.m_settings).contains(QString("Simulated period:|") + p.text + "|")) << p.text;
	}

	// the climate the run loaded, with the source its file names
	room.m_climateLocation = POTSDAM;
	EXPECT_TRUE(documentLines(*f.m_report, f.m_settings).filter("Source of the climate data").isEmpty());
	f.m_model.m_climate.parseClimateDataDir(Pavix::Directories::databasesDir() + "/DB_climate", QString());
	ASSERT_TRUE(f.m_model.m_climate.loadClimateData(POTSDAM));
	EXPECT_TRUE(documentLines(*f.m_report, f.m_settings)
				.contains("Source of the climate data:|Deutscher Wetterdienst (DWD), TRY 2015 mean year"));
	{
		const apptest::LanguageScope german("de");
		const apptest::LocaleScope locale(QLocale::German, QLocale::OmitGroupSeparator);
		const QStringList lines = documentLines(*f.m_report, f.m_settings);
		EXPECT_TRUE(lines.contains("Quelle der Klimadaten:|Deutscher Wetterdienst (DWD), TRY 2015, mittleres Jahr"))
			<< lines.join(" / ").toStdString();
		EXPECT_TRUE(lines.contains("Raummodell:|Detailliert|")) << lines.join(" / ").toStdString();
		EXPECT_TRUE(lines.contains("Simulierter Zeitraum:|1,5 Tage|")) << lines.join(" / ").toStdString();
	}
	// a room whose climate is not the one the run loaded names no source
	room.m_climateLocation = "Europe/Germany/DIN4108_2/Region_C.kvb";
	EXPECT_TRUE(documentLines(*f.m_report, f.m_settings).filter("Source of the climate data").isEmpty());

	// the assessment fixes model, period and climate: none of these rows
	room.m_climateLocation = POTSDAM;
	room.m_DIN4108_2Assessment.m_active = true;
	const QStringList din = documentLines(*f.m_report, f.m_settings);
	for (const char * row : {"Room model:", "Simulated period:", "Source of the climate data:"})
		EXPECT_TRUE(din.filter(row).isEmpty()) << row;
}


// The built-in climate files describe their data in both languages, and the DIN 4108-2 report
// names the data of its summer climate regions as those descriptions do.
TEST(ReportUserDefined, ClimateDescriptionsInBothLanguagesAndTheRegionsNamedAsThey) {
	MV::Climate climate;
	climate.parseClimateDataDir(Pavix::Directories::databasesDir() + "/DB_climate", QString());
	const QStringList paths = climate.climateDataFilePaths();
	ASSERT_GE(paths.size(), 5);
	for (const QString & p : paths) {
		SCOPED_TRACE(p.toStdString());
		ASSERT_TRUE(climate.loadClimateData(p));
		const ARO::ClimateDataLoader & c = climate.m_solarRadiationModel.m_climateDataLoader;
		const QString en = MV::ClimateLocationData::localized(c.m_comment, "en");
		const QString de = MV::ClimateLocationData::localized(c.m_comment, "de");
		EXPECT_FALSE(en.isEmpty());
		EXPECT_FALSE(de.isEmpty());
		EXPECT_NE(en, de);
		EXPECT_FALSE(en.contains('|') || de.contains('|'));
		if (c.m_country == "Germany") {
			EXPECT_TRUE(en.contains("test reference year 2015")) << en.toStdString();
			EXPECT_TRUE(de.contains("Testreferenzjahr 2015 des Deutschen Wetterdienstes")) << de.toStdString();
			EXPECT_FALSE(de.contains("test reference year")) << de.toStdString();
			EXPECT_EQ(MV::ClimateLocationData::localized(c.m_source, "de"),
					  QString("Deutscher Wetterdienst (DWD), TRY 2015, mittleres Jahr"));
		}
		// another language reads the English text
		EXPECT_EQ(MV::ClimateLocationData::localized(c.m_comment, "fr"), en);
	}

	// the region row of the DIN report: "B (<year as the source names it>, <region as the
	// description names it>)", in each language
	ReportFixture f;
	MV::Room & room = f.m_model.m_room;
	room.m_DIN4108_2Assessment.m_active = true;
	const struct { MV::DIN4108_2Assessment::ClimateRegion region; const char * letter; } regions[] = {
		{MV::DIN4108_2Assessment::REGION_A, "A"}, {MV::DIN4108_2Assessment::REGION_B, "B"},
		{MV::DIN4108_2Assessment::REGION_C, "C"}};
	for (const char * lang : {"en", "de"}) {
		const apptest::LanguageScope language(lang);
		for (const auto & r : regions) {
			SCOPED_TRACE(std::string(lang) + " " + r.letter);
			ASSERT_TRUE(climate.loadClimateData(QString("Europe/Germany/DIN4108_2/Region_%1.kvb").arg(r.letter)));
			const ARO::ClimateDataLoader & c = climate.m_solarRadiationModel.m_climateDataLoader;
			const QString source = MV::ClimateLocationData::localized(c.m_source, lang);
			const QString description = MV::ClimateLocationData::localized(c.m_comment, lang);
			room.m_DIN4108_2Assessment.m_climateRegion = r.region;
			f.refresh();
			const QStringList lines = documentLines(*f.m_report, f.m_settings);
			const QStringList rows = lines.filter("8.1:|");
			ASSERT_EQ(rows.size(), 1) << lines.join(" / ").toStdString();
			const QRegularExpressionMatch m =
					QRegularExpression("\\|([ABC]) \\(([^,]+), ([^)]+)\\)$").match(rows[0]);
			ASSERT_TRUE(m.hasMatch()) << rows[0].toStdString();
			EXPECT_EQ(m.captured(1), QString(r.letter));
			EXPECT_TRUE(source.contains(m.captured(2))) << m.captured(2).toStdString() << " in " << source.toStdString();
			EXPECT_TRUE(description.contains(m.captured(3) + ",")) << m.captured(3).toStdString() << " in "
																	<< description.toStdString();
		}
	}
}
