// The report's heat-flow balance: each interval's energy comes from the run's cumulative
// integrals, so loads that switch within an hour count what the run integrated, and a whole
// year of the DIN 4108-2 non-residential room closes gains against losses and stored heat.

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QTemporaryDir>

#include <ZEP_Constants.h>

#include <Pavix_Table.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "AppGuiTestUtils.h"
#include "HeatFlowBalance.h"
#include "Report.h"
#include "ReportFrameAnnualLoads.h"
#include "ReportFrameComponentHeatFlows.h"
#include "ReportFrameRoomHeatFlows.h"
#include "ReportSettings.h"
#include "common/ReportTestFixture.h"
#include "common/ResultsTestData.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using MV::OutputManager;
using resultstest::SyntheticRun;

const double J_PER_KWH = 3.6e6;

/*! Output i of an hourly run is the hour of the day i % 24. */
bool onDuty(std::size_t i) {
	const std::size_t h = i % 24;
	return h >= 7 && h <= 18;
}

/*! Overwrites a cumulative series (J) with the integral of a load that is on from 7 to 18 h:
	the hourly samples (on at 07:00 and at 18:00) alone cannot tell that. */
void setStepIntegral(std::vector<double> & integral, double power) {
	for (std::size_t i = 1; i < integral.size(); ++i) {
		const std::size_t h = (i - 1) % 24;
		integral[i] = integral[i - 1] + (h >= 7 && h < 18 ? power * 3600 : 0);
	}
}

/*! The kWh figure of a report cell ("563.8 kWh/a"). */
double kWh(const Pavix::Table & table, unsigned int col, unsigned int row) {
	QString text = reporttest::cellText(table, col, row);
	text.remove(" kWh/a");
	bool ok = false;
	const double v = QLocale().toDouble(text, &ok);
	EXPECT_TRUE(ok) << text.toStdString();
	return v;
}

/*! Sum of the kWh column of a gains or losses table (row 0 is the header). */
double columnSum(const Pavix::Table & table, unsigned int col) {
	double sum = 0;
	for (unsigned int r = 1; r < table.rowCount(); ++r)
		if (reporttest::cellText(table, col, r).endsWith("kWh/a"))
			sum += kWh(table, col, r);
	return sum;
}

} // namespace


// Samples at 07:00 and 18:00 both read "on": per day the integral counts 11 h, the samples 12.
TEST(ReportBalance, StepLoadsCountTheRunsIntegralNotItsSamples) {
	SyntheticRun run(8 * 24 + 1);
	const double P = 196.35;	// 13.09 W/m2 on 15 m2
	run.setFlux(OutputManager::FQ_EquipmentLoad, [&](std::size_t i) { return onDuty(i) ? P : 0.0; });
	setStepIntegral(run.m_outputs.m_fluxIntegralSeries[OutputManager::FQ_EquipmentLoad], P);
	// natural ventilation: the hourly samples say gain, the integral of every other hour says loss
	run.setFlux(OutputManager::FQ_NaturalVentilationHeatFlow, [](std::size_t) { return 100.0; });
	std::vector<double> & vent = run.m_outputs.m_fluxIntegralSeries[OutputManager::FQ_NaturalVentilationHeatFlow];
	for (std::size_t i = 1; i < vent.size(); ++i)
		vent[i] = vent[i - 1] + (i % 2 ? 3.6e5 : -7.2e5);
	// a wall (10 m2) with a window (2 m2): the stepped inside flux into the wall is a loss of the room
	const unsigned int wall = run.addConstruction(10, "Wall", 2, "Glazing");
	run.setWallFlux(OutputManager::WFQ_InsideConvective, wall, [](std::size_t i) { return onDuty(i) ? 5.0 : 0.0; });
	setStepIntegral(run.m_outputs.m_wallFluxIntegralSeries[OutputManager::WFQ_InsideConvective][wall], 5.0);
	run.setWallFlux(OutputManager::WFQ_WindowRadiation, wall, [](std::size_t i) { return onDuty(i) ? 50.0 : 0.0; });
	setStepIntegral(run.m_outputs.m_wallFluxIntegralSeries[OutputManager::WFQ_WindowRadiation][wall], 50.0);

	const HeatFlowBalance b = calculateHeatFlowBalance(run.m_model, run.m_outputs);
	ASSERT_TRUE(b.m_valid);
	const double days = 8;
	EXPECT_NEAR(b.m_roomFlows[1].m_gain, days * 11 * P / 1000, 1e-9);
	EXPECT_EQ(b.m_roomFlows[1].m_loss, 0);
	// 96 hours of +0.1 kWh, 96 of -0.2 kWh
	EXPECT_NEAR(b.m_roomFlows[2].m_gain, 96 * 0.1, 1e-9);
	EXPECT_NEAR(b.m_roomFlows[2].m_loss, 96 * 0.2, 1e-9);
	ASSERT_EQ(b.m_componentFlows.size(), 2u);
	EXPECT_EQ(b.m_componentFlows[0].m_gain, 0);
	EXPECT_NEAR(b.m_componentFlows[0].m_loss, days * 11 * 5.0 * 10 / 1000, 1e-9);
	EXPECT_NEAR(b.m_componentFlows[1].m_gain, days * 11 * 50.0 * 2 / 1000, 1e-9);
	EXPECT_EQ(b.m_componentFlows[1].m_loss, 0);
}


// A year of the DIN 4108-2 non-residential room in region B: the equipment counts its schedule
// (144 Wh/(m2 d) on the weekdays), and the report's own tables close: heating plus gains less
// losses and cooling is the heat stored in the room air.
TEST(ReportBalance, DinNonResidentialYearCloses) {
	reporttest::MessageRecorder log;
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	// the demonstration room, 15 m2
	const std::unique_ptr<resultstest::DemonstrationRun> run = resultstest::runDemonstrationRoom(365, false, tmp.path(),
		QString(), [](MV::Room & room) {
			MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
			din.m_active = true;
			din.m_calculationMode = MV::DIN4108_2Assessment::DIN_ASSESSMENT;
			din.m_residential = false;
			din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
			room.m_climateLocation = "Europe/Germany/DIN4108_2/Region_B.kvb";
		});
	ASSERT_EQ(run->m_error, "");
	MV::MorvaneModelInterface & m = run->m_model;
	MV::Database & db = run->m_db;
	const MV::Room & room = m.m_room;
	const MV::DIN4108_2Assessment & din = room.m_DIN4108_2Assessment;
	ASSERT_EQ(room.m_area, 15);
	const OutputManager & om = m.m_outputManager;
	ASSERT_EQ(om.m_stateSeries[OutputManager::SQ_Time].size(), 8761u);

	// the schedule's sum: 2871 using hours at 144/11 W/m2
	double schedule = 0;
	for (unsigned int h = 0; h < 8760; ++h)
		schedule += din.innerLoads(h + 0.5) * room.m_area / 1000;
	EXPECT_NEAR(schedule, 15 * 0.144 * 261, 1e-9);

	ReportSettings settings;
	Report report(&settings, settings.m_textPointSize);
	MorvaneReportData data(&m, &db);
	report.setReportData(&data);
	QImage device(1000, 1400, QImage::Format_ARGB32);
	auto frame = [&](int kind) {
		Pavix::ReportFrameBase * f = report.frameByKind(kind).at(0);
		f->update(&device, 1000);
		return f;
	};
	auto * annual = dynamic_cast<ReportFrameAnnualLoads *>(frame(11));
	auto * components = dynamic_cast<ReportFrameComponentHeatFlows *>(frame(12));
	auto * loads = dynamic_cast<ReportFrameRoomHeatFlows *>(frame(13));
	ASSERT_TRUE(annual != nullptr && components != nullptr && loads != nullptr);

	// "Internal loads (equipment)" is the only room gain besides ventilation gains
	double equipment = -1;
	for (unsigned int r = 1; r < loads->m_gainsTable.rowCount(); ++r)
		if (reporttest::cellText(loads->m_gainsTable, 0, r) == "Internal loads (equipment)")
			equipment = kWh(loads->m_gainsTable, 1, r);
	// the run's integral misses the schedule by the steps that straddle a switching time
	EXPECT_NEAR(equipment, schedule, 0.002 * schedule);

	const double heating = kWh(annual->m_table, 1, 1);
	const double cooling = kWh(annual->m_table, 1, 2);
	const double gains = columnSum(components->m_gainsTable, 2) + columnSum(loads->m_gainsTable, 1);
	const double losses = columnSum(components->m_lossesTable, 2) + columnSum(loads->m_lossesTable, 1);
	EXPECT_GT(gains, 1000);
	EXPECT_GT(losses, 1000);
	const std::vector<double> & T = om.m_stateSeries[OutputManager::SQ_RoomAirTemperature];
	const double C = room.volume() * ZEP::RHO_AIR * ZEP::C_AIR + room.m_additionalMassHeatCapacity * room.m_additionalMass;
	const double stored = C * (T.back() - T.front()) / J_PER_KWH;
	// the solver's multistep energy and the integrals of the fluxes at the step ends differ by
	// less than 3e-4 of the turnover (the figures unrounded); each printed figure adds 0.05 kWh
	const double TOL = 3e-4 * (gains + losses);
	const HeatFlowBalance exact = calculateHeatFlowBalance(m, om);
	const AnnualEnergyDemand demand = calculateAnnualEnergyDemand(m, om);
	double net = demand.m_heating - demand.m_cooling;
	for (const ComponentHeatFlow & c : exact.m_componentFlows)
		net += c.m_gain - c.m_loss;
	for (const RoomHeatFlow & r : exact.m_roomFlows)
		net += r.m_gain - r.m_loss;
	EXPECT_NEAR(net, stored, TOL);
	const unsigned int rows = components->m_gainsTable.rowCount() + components->m_lossesTable.rowCount()
			+ loads->m_gainsTable.rowCount() + loads->m_lossesTable.rowCount() + 2;
	EXPECT_NEAR(heating - cooling + gains - losses, stored, TOL + rows * 0.05)
		<< "heating " << heating << ", cooling " << cooling << ", gains " << gains << ", losses " << losses;
}
