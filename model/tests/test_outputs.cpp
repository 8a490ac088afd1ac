// Output quantities, time series, aggregated results and result files of a room run.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <ARO_ClimateDataLoader.h>

#include <VELOX_IntegratorSundialsCVODE.h>

#include "MV_ConstructionType.h"
#include "MV_Database.h"
#include "MV_Material.h"
#include "MV_MorvaneModelInterface.h"
#include "MV_OutputManager.h"
#include "MV_WindowType.h"
#include "RoomModelTestUtils.h"

namespace {

using CollectingHandler = roomtest::RecordingHandler;
using roomtest::CONCRETE;
using roomtest::CT_WALL;
using roomtest::WIN;

MV::Database makeDatabase() {
	return roomtest::makeWallDatabase();
}

/*! Small room with two walls (one with window), heating and constant ventilation. */
void setupRoom(MV::MorvaneModel & m) {
	roomtest::setupBareRoom(m, 15, 3);
	MV::Room & r = m.m_room;
	r.m_simulationEndTime = 2 * 86400;
	r.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
	r.m_heatingModel.m_maxPower = 1e6;
	r.m_heatingModel.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_heatingModel.m_setpointSchedule.m_constantValue = 20;
	r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
	r.m_naturalVentilationModel.m_airChangeSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_naturalVentilationModel.m_airChangeSchedule.m_constantValue = 0.5;
	r.m_userLoads.m_occupancySchedule.m_constantValue = 1;
	for (unsigned int k = 0; k < 2; ++k) {
		MV::RoomConstruction c;
		c.m_constructionId = CT_WALL;
		c.m_type = MV::RoomConstruction::OUTSIDE;
		c.m_area = 10;
		c.m_windowId = (k == 0) ? WIN : 0;
		c.m_windowArea = (k == 0) ? 2 : 0;
		c.m_orientation = 180;
		r.m_constructions.push_back(c);
	}

	ARO::ClimateDataLoader & cl = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
	cl.m_data[ARO::ClimateDataLoader::TEMPERATURE].assign(8760, 5);
	cl.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY].assign(8760, 60);
	cl.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION].assign(8760, 100);
	cl.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION].assign(8760, 50);
}

/*! Drives the model as the run control does: outputs at the start and at every output
	time within a completed step. */
void run(MV::MorvaneModelInterface & m) {
	const double tEnd = m.tEnd();
	VELOX::IntegratorInterface * integ = m.integratorInterface();
	static_cast<VELOX::IntegratorSundialsCVODE *>(integ)->m_stopTime = tEnd;
	integ->init(&m, m.t0(), m.y0(), m.lesInterface(), m.preconditionerInterface(), m.jacobianInterface());
	m.cacheOutputs(m.t0(), m.y0());
	double tOut = m.nextOutputTime(m.t0());
	while (integ->t() < tEnd) {
		ASSERT_EQ(integ->step(), 1);
		const double t = integ->t();
		m.stepCompleted(t, integ->yOut(t));
		while (tOut <= t + 1e-8 && tOut <= tEnd) {
			m.cacheOutputs(tOut, integ->yOut(tOut));
			tOut = m.nextOutputTime(tOut);
		}
	}
}

std::vector<std::string> readLines(const QString & path) {
	QFile f(path);
	std::vector<std::string> lines;
	if (!f.open(QIODevice::ReadOnly))
		return lines;
	const QList<QByteArray> parts = f.readAll().split('\n');
	for (const QByteArray & p : parts)
		lines.push_back(p.toStdString());
	if (!lines.empty() && lines.back().empty())
		lines.pop_back(); // after the final line feed
	return lines;
}

unsigned int tabs(const std::string & s) {
	unsigned int n = 0;
	for (char c : s)
		n += (c == '\t');
	return n;
}

} // namespace


TEST(Outputs, TwoDayRunSeriesAndResultFiles) {
	CollectingHandler h;
	MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupRoom(m);
	m.init(db);
	run(m);
	const MV::OutputManager & om = m.m_outputManager;

	// hours 0..48, every series on the same time axis
	const std::size_t n = 49;
	ASSERT_EQ(om.m_stateSeries[MV::OutputManager::SQ_Time].size(), n);
	for (unsigned int k = 0; k < MV::OutputManager::NUM_SQ; ++k)
		EXPECT_EQ(om.m_stateSeries[k].size(), n) << k;
	for (unsigned int k = 0; k < MV::OutputManager::NUM_FQ; ++k) {
		EXPECT_EQ(om.m_fluxSeries[k].size(), n) << k;
		EXPECT_EQ(om.m_fluxIntegralSeries[k].size(), n) << k;
		EXPECT_EQ(om.m_fluxIntegralSeries[k][0], 0.0) << k;
	}
	ASSERT_EQ(om.m_constructionCount, 2u);
	for (unsigned int j = 0; j < MV::OutputManager::NUM_WFQ; ++j)
		for (unsigned int i = 0; i < 2; ++i) {
			EXPECT_EQ(om.m_wallFluxSeries[j][i].size(), n);
			EXPECT_EQ(om.m_wallFluxIntegralSeries[j][i].size(), n);
		}
	for (unsigned int j = 0; j < MV::OutputManager::NUM_WSQ; ++j)
		EXPECT_EQ(om.m_wallStateSeries[j][1].size(), n);
	EXPECT_NEAR(om.m_stateSeries[MV::OutputManager::SQ_Time].back(), 2.0, 1e-12);

	// the ventilation series is in 1/h, its integral counts air changes
	EXPECT_NEAR(om.m_fluxSeries[MV::OutputManager::FQ_VentilationRate].back(), 0.5, 1e-9);
	EXPECT_NEAR(om.m_fluxIntegralSeries[MV::OutputManager::FQ_VentilationRate].back(), 0.5 * 48, 1e-6);
	// heating integral is consistent with the heating series (about constant steady load)
	const double heatingIntegral = om.m_fluxIntegralSeries[MV::OutputManager::FQ_HeatingLoad].back();
	EXPECT_GT(heatingIntegral, 0);
	// wall without window has no window fluxes; the wall with window has
	EXPECT_EQ(om.m_wallFluxSeries[MV::OutputManager::WFQ_WindowConvective][1].back(), 0.0);
	EXPECT_NE(om.m_wallFluxSeries[MV::OutputManager::WFQ_WindowConvective][0].back(), 0.0);
	// extremes are taken from the completed steps, not left at 0
	EXPECT_NEAR(om.m_minRoomAirTemperature, 20, 1.0);
	EXPECT_GE(om.m_maxRoomAirTemperature, om.m_minRoomAirTemperature);
	EXPECT_NEAR(om.m_minAirChangeRate, 0.5, 1e-9);

	m.m_outputManager.updateAggregatedOutputs();
	EXPECT_EQ(om.m_occupiedHours, 49u);
	for (unsigned int k = 0; k < 3; ++k)
		EXPECT_EQ(om.m_comfortExceedanceHours[k], om.m_comfortExceedanceHoursOccupied[k]);
	EXPECT_NE(h.m_all.find("Note: Min/Max values may be reached between hourly outputs.\n"), std::string::npos);

	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QString dir = tmp.path() + "/results";
	om.writeOutputFiles(dir);
	EXPECT_TRUE(h.m_errors.empty());
	EXPECT_FALSE(QFile::exists(dir + "/RoomRelativeHumidity.kvd"));

	std::vector<std::string> states = readLines(dir + "/states.tsv");
	ASSERT_EQ(states.size(), n + 1);
	EXPECT_EQ(states[0].substr(0, 33), "Time [d]\tAmbient temperature [C]\t");
	EXPECT_EQ(tabs(states[0]), 17u);
	EXPECT_EQ(states[0].substr(states[0].size() - 28), "\tOvertemperature hours [Kh]\t");
	EXPECT_EQ(tabs(states[1]), 17u);
	EXPECT_EQ(states[2].substr(0, 14), "0.04166666667\t");

	std::vector<std::string> fluxes = readLines(dir + "/fluxes.tsv");
	ASSERT_EQ(fluxes.size(), n + 1);
	EXPECT_EQ(tabs(fluxes[0]), 14u);
	EXPECT_EQ(fluxes[0].rfind("Time [d]\tNatural ventilation heat loss/gain [W]\tHeating loads [W]\t", 0), 0u);

	std::vector<std::string> integrals = readLines(dir + "/flux_integrals.tsv");
	ASSERT_EQ(integrals.size(), n + 1);
	EXPECT_NE(integrals[0].find("\tHeating loads [J] * 1e-6\t"), std::string::npos);
	EXPECT_NE(integrals[0].find("\tVentilation rate (infiltration) [1] * 1e-6\t"), std::string::npos);
	EXPECT_NE(integrals[0].find("\tSupply flow rate for AC cooling system [m3] * 1e-6\t"), std::string::npos);

	std::vector<std::string> months = readLines(dir + "/flux_month_integrals.tsv");
	ASSERT_EQ(months.size(), 13u);
	EXPECT_EQ(months[0].substr(0, 6), "Month\t");
	EXPECT_NE(months[0].find("\tHeating loads [kWh]\t"), std::string::npos);
	EXPECT_NE(months[0].find("\tVentilation rate (infiltration) [1] * 1e-6\t"), std::string::npos);
	// a two-day run reaches no month end
	EXPECT_EQ(months[1].substr(0, 6), "1\tNaN\t");
	EXPECT_EQ(months[12].substr(0, 7), "12\tNaN\t");

	std::vector<std::string> kvd = readLines(dir + "/RoomTemperature.kvd");
	ASSERT_EQ(kvd.size(), 4 + n - 1);
	EXPECT_EQ(kvd[0], "# Room temperature");
	EXPECT_EQ(kvd[1], "# Type: Temperature");
	EXPECT_EQ(kvd[2], "TEMPER\tC");
	EXPECT_EQ(kvd[3], "");
	EXPECT_EQ(kvd[4].substr(0, 13), "  0\t01:00:00\t");
	EXPECT_EQ(kvd[4].size(), 13u + 10 + 9);
	EXPECT_EQ(kvd.back().substr(0, 13), "  2\t00:00:00\t");

	std::vector<std::string> wallStates = readLines(dir + "/wall_states.tsv");
	ASSERT_EQ(wallStates.size(), n + 1);
	EXPECT_EQ(tabs(wallStates[0]), 1u + 8 * 2);
	EXPECT_EQ(wallStates[0].rfind("Time [d]\tWall 0.Wall inside surface temperatures [C]\tWall 1.Wall inside surface temperatures [C]\t", 0), 0u);
	std::vector<std::string> wallFluxes = readLines(dir + "/wall_fluxes.tsv");
	EXPECT_EQ(tabs(wallFluxes[0]), 1u + 9 * 2);
	std::vector<std::string> wallIntegrals = readLines(dir + "/wall_flux_integrals.tsv");
	ASSERT_EQ(wallIntegrals.size(), n + 1);
	// the blank after the unit of the name is kept
	EXPECT_NE(wallIntegrals[0].find("\tWall 1.Convective heat transfer flux through outside of wall (wrt to wall area), "
		"positive from ambient to wall [J/m2]  * 1e-6\t"), std::string::npos);

	// unwritable target: every file is reported, nothing crashes
	h.m_errors.clear();
	om.writeOutputFiles(tmp.path() + "/missing/parent/results");
	EXPECT_EQ(h.m_errors.size(), 1u + 8u);

	// a run shorter than a year writes no demand file
	h.m_errors.clear();
	om.writeLECOutputs(tmp.path() + "/lec.txt");
	ASSERT_EQ(h.m_errors.size(), 1u);
	EXPECT_EQ(h.m_errors[0], "Simulation aborted before computing 8760 hours.");
	EXPECT_FALSE(QFile::exists(tmp.path() + "/lec.txt"));
}


TEST(Outputs, AggregatedResultsFromSeries) {
	CollectingHandler h;
	MV::MorvaneModel model;
	MV::DIN4108_2Assessment & din = model.m_room.m_DIN4108_2Assessment;
	din.m_active = true;
	din.m_residential = true;
	din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	const double Tref = din.referenceRoomTemperature();
	const double limit = din.overtemperatureHours();

	struct Case { double excess; bool met; const char * relation; };
	// degree hours exactly at the limit meet it and must not read "<"
	const Case cases[] = { {1.0, true, " <= "}, {0.5, true, " < "}, {1.01, false, " >= "} };
	for (const Case & c : cases) {
		h.m_all.clear();
		MV::OutputManager om(&model);
		const unsigned int n = static_cast<unsigned int>(limit) + 1;
		for (unsigned int i = 0; i < n; ++i) {
			om.m_stateSeries[MV::OutputManager::SQ_Time].push_back(i / 24.0);
			om.m_stateSeries[MV::OutputManager::SQ_OperativeTemperature].push_back(Tref + c.excess);
			om.m_stateSeries[MV::OutputManager::SQ_OvertemperatureHours].push_back(0);
			om.m_stateSeries[MV::OutputManager::SQ_GlidingAverageTemperature].push_back(13);
			om.m_stateSeries[MV::OutputManager::SQ_Occupancy].push_back(i % 2);
		}
		om.updateAggregatedOutputs();
		EXPECT_EQ(om.m_din4108RequirementMet, c.met) << c.excess;
		EXPECT_NEAR(om.m_din4108DegreeHours, std::floor(10 * c.excess * (n - 1) + 1e-9) / 10, 0.11);
		const std::string line = std::string("Over-temperature hours               : ")
			+ (c.excess == 1.0 ? "1200" : c.excess == 0.5 ? "600" : "1212") + c.relation + "1200 Kh/a\n";
		EXPECT_NE(h.m_all.find(line), std::string::npos) << h.m_all;
		EXPECT_NE(h.m_all.find(c.met ? "*** Verification fullfilled ***\n" : "!!! Verification failed !!!\n"), std::string::npos);
		EXPECT_EQ(om.m_stateSeries[MV::OutputManager::SQ_OvertemperatureHours][0], 0.0);
		EXPECT_NEAR(om.m_stateSeries[MV::OutputManager::SQ_OvertemperatureHours][1], c.excess, 1e-9);
		// running mean of exactly 13 C uses the fixed comfort temperature 23 C
		const double d = std::fabs(Tref + c.excess - 23);
		EXPECT_EQ(om.m_comfortExceedanceHours[0], d > 2 ? n - 1 : 0u);
		EXPECT_EQ(om.m_occupiedHours, (n - 1) / 2 + ((n - 1) % 2));
		EXPECT_EQ(om.m_maxOperativeTemperature, Tref + c.excess);
	}

	// one entry: no degree hours, maximum = that entry
	MV::OutputManager one(&model);
	one.m_stateSeries[MV::OutputManager::SQ_Time].push_back(0);
	one.m_stateSeries[MV::OutputManager::SQ_OperativeTemperature].push_back(30);
	one.computeBasicResults();
	EXPECT_EQ(one.m_degreeHoursAbove26, 0.0);
	EXPECT_EQ(one.m_maxOperativeTemperature, 30.0);
}


namespace {

/*! The room of setupRoom without constructions, its moisture balance on: a box of air. */
void setupMoistAirBox(MV::MorvaneModel & m) {
	setupRoom(m);
	m.m_room.m_constructions.clear();
	m.m_room.m_moistureBalanceEnabled = true;
}

/*! Runs the model to its end and aggregates its results as a finished run does. */
void runToResults(MV::MorvaneModelInterface & m, MV::Database & db) {
	m.init(db);
	run(m);
	m.m_outputManager.m_resultsComplete = true;
	m.m_outputManager.updateAggregatedOutputs();
}

/*! What the run warned of saturation. */
std::vector<std::string> saturationWarnings(const CollectingHandler & h) {
	std::vector<std::string> saturation;
	for (const std::string & w : h.m_warnings)
		if (w.find("saturation") != std::string::npos)
			saturation.push_back(w);
	return saturation;
}

} // namespace

// A sealed room without constructions keeps every gram of its moisture source at a constant
// temperature: its relative humidity rises as 50 % + G t R_v T / (V p_sat). The model condenses
// nothing, so past 100 % the run says so once through the message handler, and its results
// count the hours above 100 % of its own hourly humidity; a room that stays below hears nothing.
TEST(Outputs, RoomAirAboveSaturationIsSaidOnceAndCounted) {
	// p_sat(20 C) of the tables (Magnus, EN ISO 13788): 2337 Pa, to 0.1 %; R_v = 461.5 J/(kg K)
	const double slope = 461.5 * 293.15 / (45 * 2337.0) * 100 / 3600000;		// % per (g/h) and s
	const struct Case { const char * name; double source; unsigned int hoursAbove; } cases[] = {
		// 12.86 %/h: above 100 % from 3.9 h on, the outputs at 4 h to 48 h
		{"100 g/h in 45 m3", 100, 45},
		{"5 g/h stay below 100 %", 5, 0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		CollectingHandler h;
		MV::Database db = makeDatabase();
		MV::MorvaneModelInterface m;
		setupMoistAirBox(m);
		MV::Room & r = m.m_room;
		r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::NONE;
		// nothing heats or cools the air, nothing leaves it
		r.m_heatingModel.m_modelType = MV::HeatingModel::NONE;
		r.m_userLoads.m_occupancySchedule.m_constantValue = 0;
		r.m_moistureLoads.m_moistureLoadSchedule.m_constantValue = c.source;
		runToResults(m, db);
		MV::OutputManager & om = m.m_outputManager;

		const std::vector<double> & time = om.m_stateSeries[MV::OutputManager::SQ_Time];
		const std::vector<double> & rh = om.m_stateSeries[MV::OutputManager::SQ_RelativeHumidity];
		ASSERT_EQ(rh.size(), 49u);
		EXPECT_NEAR(om.m_stateSeries[MV::OutputManager::SQ_RoomAirTemperature].back(), 20, 0.01);
		EXPECT_NEAR(rh.back(), 50 + slope * c.source * 2 * 86400, 0.002 * rh.back());
		unsigned int above = 0;
		std::size_t first = 0;
		for (std::size_t i = 1; i < rh.size(); ++i)
			if (rh[i] > 100 && above++ == 0)
				first = i;
		EXPECT_EQ(above, c.hoursAbove);

		const std::vector<std::string> saturation = saturationWarnings(h);
		EXPECT_EQ(om.m_saturationHours, above);
		if (c.hoursAbove == 0) {
			EXPECT_TRUE(saturation.empty());
			EXPECT_EQ(om.m_firstSaturationTime, -1);
			continue;
		}
		// the first hourly output above 100 %, the value and the hour of it
		ASSERT_EQ(saturation.size(), 1u);
		EXPECT_NE(saturation[0].find("reached " + QString::number(rh[first], 'f', 1).toStdString() + " % on 1 January at 04:00"),
				  std::string::npos) << saturation[0];
		EXPECT_DOUBLE_EQ(om.m_firstSaturationTime, time[first]);
		EXPECT_NEAR(om.m_firstSaturationTime, 4 / 24.0, 1e-9);
		EXPECT_DOUBLE_EQ(om.m_maxRelativeHumidity, *std::max_element(rh.begin(), rh.end()));
		EXPECT_DOUBLE_EQ(om.m_maxRelativeHumidityTime, time.back());
	}
}


// A two-year run shows its second year: air above saturation only in the first, from the start
// on, is neither said nor counted; in the second it is said with the date the results give it.
TEST(Outputs, SaturationOfATwoYearRunIsThatOfItsSecondYear) {
	const struct Case { const char * name; double source; bool said; } cases[] = {
		{"130 % at the start, aired out within hours", 0, false},
		{"a source that keeps the air above saturation", 2000, true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		CollectingHandler h;
		MV::Database db = makeDatabase();
		MV::MorvaneModelInterface m;
		setupMoistAirBox(m);
		MV::Room & r = m.m_room;
		r.m_cyclicTwoYearSimulation = true;
		r.m_RHInitial = 1.3;
		r.m_naturalVentilationModel.m_airChangeSchedule.m_constantValue = 0.2;
		r.m_userLoads.m_occupancySchedule.m_constantValue = 0;
		r.m_moistureLoads.m_moistureLoadSchedule.m_constantValue = c.source;
		runToResults(m, db);
		MV::OutputManager & om = m.m_outputManager;
		const std::vector<std::string> saturation = saturationWarnings(h);
		if (!c.said) {
			EXPECT_TRUE(saturation.empty()) << saturation.front();
			EXPECT_EQ(om.m_saturationHours, 0);
			continue;
		}
		ASSERT_EQ(saturation.size(), 1u);
		// the second year's first hour, as the results count it
		EXPECT_NEAR(om.m_firstSaturationTime, 1 / 24.0, 1e-9);
		EXPECT_NE(saturation[0].find("on 1 January at 01:00"), std::string::npos) << saturation[0];
	}
}


TEST(Outputs, CyclicTwoYearRunKeepsSecondYear) {
	CollectingHandler h;
	MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupRoom(m);
	m.m_room.m_constructions.resize(1);
	m.m_room.m_cyclicTwoYearSimulation = true;
	m.init(db);
	run(m);
	const MV::OutputManager & om = m.m_outputManager;
	const std::vector<double> & time = om.m_stateSeries[MV::OutputManager::SQ_Time];
	ASSERT_EQ(time.size(), 8761u);
	EXPECT_EQ(time.front(), 0.0);
	EXPECT_NEAR(time.back(), 365.0, 1e-9);
	for (unsigned int k = 0; k < MV::OutputManager::NUM_FQ; ++k)
		EXPECT_EQ(om.m_fluxIntegralSeries[k].size(), 8761u) << k;
	EXPECT_EQ(om.m_wallFluxIntegralSeries[0][0].size(), 8761u);
	const std::string msg = "Starting second year of calculation.\n";
	const std::size_t pos = h.m_all.find(msg);
	ASSERT_NE(pos, std::string::npos);
	EXPECT_EQ(h.m_all.find(msg, pos + 1), std::string::npos);

	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	om.writeLECOutputs(tmp.path() + "/lec.txt");
	EXPECT_TRUE(h.m_errors.empty());
	std::vector<std::string> lec = readLines(tmp.path() + "/lec.txt");
	ASSERT_EQ(lec.size(), 3u);
	EXPECT_EQ(lec[0].rfind("Heating demand [kWh/a]         = ", 0), 0u);
	EXPECT_EQ(lec[2].rfind("Window radiation gains [kWh/a] = ", 0), 0u);
	// the integrals continue from the first year: the annual value is a difference
	const std::vector<double> & heat = om.m_fluxIntegralSeries[MV::OutputManager::FQ_HeatingLoad];
	EXPECT_GT(heat.front(), 0);
	EXPECT_GT(heat.back() - heat.front(), 0);

	om.writeOutputFiles(tmp.path());
	std::vector<std::string> months = readLines(tmp.path() + "/flux_month_integrals.tsv");
	ASSERT_EQ(months.size(), 13u);
	EXPECT_EQ(months[12].find("NaN"), std::string::npos);
	std::vector<std::string> kvd = readLines(tmp.path() + "/RoomTemperature.kvd");
	ASSERT_EQ(kvd.size(), 4u + 8760);
	EXPECT_EQ(kvd.back().rfind("365\t00:00:00\t", 0), 0u);
}


TEST(Outputs, IntegralsOfRunStartingLater) {
	CollectingHandler h;
	MV::Database db = makeDatabase();
	MV::MorvaneModelInterface m;
	setupRoom(m);
	m.m_room.m_simulationStartTime = 86400;
	m.init(db);
	run(m);
	const MV::OutputManager & om = m.m_outputManager;
	const std::vector<double> & vent = om.m_fluxIntegralSeries[MV::OutputManager::FQ_VentilationRate];
	ASSERT_EQ(vent.size(), 25u);
	ASSERT_EQ(om.m_stateSeries[MV::OutputManager::SQ_Time].size(), 25u);
	EXPECT_EQ(vent.front(), 0.0);
	// one day at 0.5 1/h gives 12 air changes, not two days' worth
	EXPECT_NEAR(vent.back(), 12, 1e-6);
}


namespace {

/*! Every value that the bookkeeping of a completed step and the outputs read from the
	model: room and load values, the walls' surfaces and boundary fluxes, the current
	output quantities. */
std::vector<double> evaluatedValues(const MV::MorvaneModelInterface & m) {
	std::vector<double> v = {
		m.m_t, m.m_hourOfYear, m.m_ambientTemperature, m.m_ambientRelativeHumidity, m.m_ambientVaporPressure,
		m.m_ambientSaturationPressure, m.m_ambientVaporDensity, m.m_roomTemperature, m.m_operativeTemperature,
		m.m_radiantTemperature, m.m_roomRelativeHumidity, m.m_roomVaporPressure, m.m_roomVaporDensity,
		m.m_dryAirDensity, m.m_heatingLoad, m.m_coolingLoad, m.m_dehumidificationVaporFlow,
		m.m_mechanicalVentilationHeatFlow, m.m_mechanicalVentilationVaporFlow, m.m_personLoad, m.m_equipmentLoad,
		m.m_naturalVentilationHeatFlow, m.m_naturalVentilationVaporFlow, m.m_moistureSourceEnthalpyFlow,
		m.m_moistureSourceVaporFlow, m.m_ventilationRate, m.m_dehumidificationLatentLoad,
		m.m_dehumidificationEnthalpyFlow, m.m_airConditioningPower, m.m_supplyFlowRate, m.m_occupancy,
		m.m_windowSolarGainsTotal, m.m_windowTransmissionTotal, m.m_wallConvectiveGainTotal, m.m_wallVaporGainTotal,
		m.m_wallVaporEnthalpyGainTotal
	};
	for (const std::vector<double> * l : {&m.m_windowSolarGains, &m.m_incidenceAngles, &m.m_windowSHGC,
			&m.m_structuralShadingFileFactors, &m.m_structuralShadingFactors, &m.m_shadingFactors,
			&m.m_windowTransmissionHeatFlows, &m.m_insideRadiantHeatFlows, &m.m_insideConvectiveHeatFlows,
			&m.m_insideVaporFlows, &m.m_insideVaporEnthalpyFlows, &m.m_windowSurfaceTemperatures,
			&m.m_directRadiation, &m.m_diffuseRadiation, &m.m_globalRadiation, &m.m_absorbedRadiation})
		v.insert(v.end(), l->begin(), l->end());
	for (const MV::ConstructionSolver & s : m.m_constructionSolvers) {
		const unsigned int n = s.m_n;
		v.insert(v.end(), {s.m_T[0], s.m_T[1], s.m_T[n - 2], s.m_T[n - 1], s.m_phi[0], s.m_phi[n - 1], s.m_pv[0],
				 s.m_pv[n - 1], s.m_q[0], s.m_q[n], s.m_g[0], s.m_g[n], s.m_heatFluxOutside, s.m_heatFluxRoomConvective,
				 s.m_heatFluxOutsideRadiation, s.m_heatFluxRoomRadiation, s.m_vaporFluxOutside, s.m_vaporFluxRoom,
				 s.outsideSurfaceTemperature(), s.roomSurfaceTemperature()});
	}
	const MV::OutputManager & om = m.m_outputManager;
	v.insert(v.end(), om.m_states, om.m_states + MV::OutputManager::NUM_SQ);
	v.insert(v.end(), om.m_fluxes, om.m_fluxes + MV::OutputManager::NUM_FQ);
	for (unsigned int j = 0; j < MV::OutputManager::NUM_WSQ; ++j)
		v.insert(v.end(), om.m_wallStates[j].begin(), om.m_wallStates[j].end());
	for (unsigned int j = 0; j < MV::OutputManager::NUM_WFQ; ++j)
		v.insert(v.end(), om.m_wallFluxes[j].begin(), om.m_wallFluxes[j].end());
	return v;
}

/*! Index of the first value whose bits differ, or -1. */
int firstDifference(const std::vector<double> & a, const std::vector<double> & b) {
	if (a.size() != b.size())
		return 0;
	for (std::size_t i = 0; i < a.size(); ++i)
		if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0)
			return static_cast<int>(i);
	return -1;
}

} // namespace


// A completed step evaluates the room, the walls' surfaces and the loads only; every value
// it leaves must be the one a full evaluation of the same state gives, bit for bit, and
// the derivatives it leaves behind must follow when asked for.
TEST(Outputs, CompletedStepEvaluatesAsAFullEvaluation) {
	enum Variant { PLAIN, MOISTURE, DIN, LATENT_HEAT, NUM_VARIANTS };
	for (int variant = 0; variant < NUM_VARIANTS; ++variant) {
		SCOPED_TRACE(testing::Message() << "variant " << variant);
		CollectingHandler h;
		MV::Database db = makeDatabase();
		if (variant == LATENT_HEAT) {
			MV::Material & mat = db.m_materials[CONCRETE];
			mat.m_TPCMLow = 19;
			mat.m_HPCM = 20000;
		}
		MV::MorvaneModelInterface m;
		setupRoom(m);
		MV::Room & r = m.m_room;
		r.m_moistureBalanceEnabled = (variant == MOISTURE);
		r.m_coolingModel.m_modelType = MV::CoolingModel::SIMPLE;
		r.m_coolingModel.m_maxPower = 1e6;
		r.m_coolingModel.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
		r.m_coolingModel.m_setpointSchedule.m_constantValue = 23;
		if (variant == DIN) {
			MV::DIN4108_2Assessment & d = r.m_DIN4108_2Assessment;
			d.m_active = true;
			d.m_residential = false;
			d.m_passiveCooling = true;
			d.m_enhancedNightVentilation = true;
		}
		// a daily swing of outside temperature and sun, so that the controllers act
		ARO::ClimateDataLoader & cl = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
		for (unsigned int hour = 0; hour < 8760; ++hour) {
			const double day = std::sin(2 * 3.14159265358979 * (hour % 24) / 24.0);
			cl.m_data[ARO::ClimateDataLoader::TEMPERATURE][hour] = 18 + 12 * day;
			cl.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION][hour] = std::max(0.0, 600 * day);
		}
		m.init(db);

		VELOX::IntegratorSundialsCVODE & integ = m.m_integratorCVODE;
		integ.m_stopTime = m.tEnd();
		integ.init(&m, m.t0(), m.y0(), m.lesInterface(), m.preconditionerInterface(), m.jacobianInterface());
		unsigned int steps = 0;
		while (integ.t() < m.tEnd()) {
			ASSERT_EQ(integ.step(), 1);
			const double t = integ.t();
			const double * y = integ.yOut(t);
			// the full evaluation of the accepted state first; the step's own evaluation
			// then finds its values and must reproduce them
			m.setTime(t);
			m.setY(y);
			const std::vector<double> ydot = m.m_ydot;
			m.m_outputManager.updateOutputQuantities();
			const std::vector<double> full = evaluatedValues(m);
			// the derivatives of another state, to see that they are brought up to date
			std::vector<double> other(y, y + m.n());
			for (double & u : other)
				u *= 1.0001;
			m.setY(other.data());
			m.stepCompleted(t, y);
			ASSERT_EQ(firstDifference(evaluatedValues(m), full), -1) << "step " << steps << ", t = " << t;
			ASSERT_TRUE(m.m_derivativesPending);
			m.updateDerivatives();
			EXPECT_FALSE(m.m_derivativesPending);
			ASSERT_EQ(firstDifference(m.m_ydot, ydot), -1) << "step " << steps << ", t = " << t;
			++steps;
		}
		EXPECT_GT(steps, 100u);
		EXPECT_TRUE(h.m_errors.empty());
	}
}
