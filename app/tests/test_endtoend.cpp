// One simulated year of the demonstration room with the built-in databases and climate,
// driven by the solver framework, down to the result files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <ZEP_Exception.h>

#include <Pavix_Directories.h>

#include <VELOX_LESKLU.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_OutputManager.h>

#include "SolverControlFramework.h"

#include "../../model/tests/DatabaseTestUtils.h"

namespace {

const testing::Environment * const env = testing::AddGlobalTestEnvironment(new dbtest::Environment);

std::vector<std::string> readLines(const QString & path) {
	std::vector<std::string> lines;
	QFile f(path);
	if (!f.open(QIODevice::ReadOnly))
		return lines;
	const QList<QByteArray> parts = f.readAll().split('\n');
	for (const QByteArray & p : parts)
		lines.push_back(p.toStdString());
	if (!lines.empty() && lines.back().empty())
		lines.pop_back();
	return lines;
}

std::vector<std::string> fields(const std::string & line) {
	std::vector<std::string> f;
	std::size_t start = 0;
	for (;;) {
		std::size_t pos = line.find('\t', start);
		f.push_back(line.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
		if (pos == std::string::npos)
			break;
		start = pos + 1;
	}
	return f;
}

bool plausibleTemperature(double T) {
	return std::isfinite(T) && T > -30 && T < 60;
}

} // namespace


/*! Runs the demonstration room for the first days of its year and checks the series and result files. */
static void runDemonstrationRoom(bool moistureBalance, unsigned int days) {
	dbtest::CapturingHandler msgs;
	MV::Database db;
	db.init();
	ASSERT_FALSE(db.m_constructions.empty());

	MV::MorvaneModelInterface m; // the demonstration room
	ASSERT_EQ(m.m_room.m_constructions.size(), 4u);
	ASSERT_EQ(m.m_room.m_outputTimeStep, 3600);
	ASSERT_FALSE(m.m_room.m_cyclicTwoYearSimulation);
	m.m_room.m_moistureBalanceEnabled = moistureBalance;
	m.m_room.m_simulationEndTime = days * 86400.0;
	const std::size_t hours = days * 24u;
	try {
		m.initClimate(Pavix::Directories::databasesDir() + "/DB_climate", QString());
		if (moistureBalance) {
			// the demonstration constructions hold materials without moisture data:
			// use the first built-in construction whose materials all have them
			bool found = false;
			for (const auto & ct : db.m_constructions) {
				for (MV::RoomConstruction & c : m.m_room.m_constructions)
					c.m_constructionId = ct.first;
				try {
					m.init(db);
					found = true;
					break;
				}
				catch (ZEP::Exception &) {}
			}
			ASSERT_TRUE(found) << "no built-in construction is parametrized for moisture";
		}
		else
			m.init(db);
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	// the model's default numerics
	ASSERT_EQ(m.integratorInterface(), &m.m_integratorCVODE);
	ASSERT_NE(dynamic_cast<VELOX::LESKLU *>(m.lesInterface()), nullptr);
	const double tEnd = m.tEnd();
	EXPECT_NEAR(tEnd - m.t0(), days * 86400.0, 1e-6);
	m.m_integratorCVODE.m_stopTime = tEnd;

	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	ASSERT_TRUE(QDir(tmp.path()).mkpath("log"));

	VELOX::SolverControlFramework fw;
	fw.setModel(&m);
	fw.setOutputScheduler(&m);
	fw.m_logDirectory = ZEP::Path((tmp.path() + "/log").toStdString());
	try {
		fw.restart(0);
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	EXPECT_NEAR(m.m_integratorCVODE.t(), tEnd, 1e-6);
	EXPECT_EQ(msgs.count(ZEP::MT_ERROR), 0);

	MV::OutputManager & om = m.m_outputManager;
	const std::vector<double> & Tair = om.m_stateSeries[MV::OutputManager::SQ_RoomAirTemperature];
	ASSERT_EQ(Tair.size(), hours + 1); // start plus every hour of the year
	for (std::size_t i = 0; i < Tair.size(); ++i)
		ASSERT_TRUE(plausibleTemperature(Tair[i])) << "hour " << i << ": " << Tair[i];
	EXPECT_TRUE(plausibleTemperature(om.m_minRoomAirTemperature));
	EXPECT_TRUE(plausibleTemperature(om.m_maxRoomAirTemperature));
	EXPECT_LT(om.m_minRoomAirTemperature, om.m_maxRoomAirTemperature);
	// a heated room in a German climate: January alone brings heating demand
	EXPECT_GT(om.m_fluxIntegralSeries[MV::OutputManager::FQ_HeatingLoad].back(), 0);

	om.updateAggregatedOutputs();
	const QString dir = tmp.path() + "/results";
	om.writeOutputFiles(dir);
	EXPECT_EQ(msgs.count(ZEP::MT_ERROR), 0);

	// time series files: header with units, then one row per output
	const char * const TSV[] = {"states.tsv", "fluxes.tsv", "flux_integrals.tsv",
								"wall_states.tsv", "wall_fluxes.tsv", "wall_flux_integrals.tsv"};
	for (const char * name : TSV) {
		SCOPED_TRACE(name);
		const std::vector<std::string> lines = readLines(dir + "/" + name);
		ASSERT_EQ(lines.size(), 1u + hours + 1);
		const std::vector<std::string> head = fields(lines[0]);
		ASSERT_GT(head.size(), 1u);
		EXPECT_EQ(head[0], "Time [d]");
		for (const std::string & h : head) {
			if (h.empty())
				continue;
			EXPECT_NE(h.find('['), std::string::npos) << h;
		}
		EXPECT_EQ(fields(lines[1]).size(), head.size());
		EXPECT_EQ(fields(lines.back()).size(), head.size());
		EXPECT_NEAR(std::stod(fields(lines.back())[0]), days, 1e-6);
	}

	const std::vector<std::string> months = readLines(dir + "/flux_month_integrals.tsv");
	ASSERT_EQ(months.size(), 13u);
	EXPECT_NE(months[0].find("[kWh]"), std::string::npos);
	for (unsigned int k = 1; k <= 12; ++k) {
		const std::vector<std::string> f = fields(months[k]);
		ASSERT_GT(f.size(), 1u);
		EXPECT_EQ(f[0], std::to_string(k));
		if (days == 365) { // a full year closes every month
			EXPECT_NE(f[1], "NaN") << "month " << k;
		}
	}

	// hourly room temperatures without the start value
	const std::vector<std::string> kvd = readLines(dir + "/RoomTemperature.kvd");
	ASSERT_EQ(kvd.size(), 4u + hours);
	EXPECT_EQ(kvd[2], "TEMPER\tC");
	for (std::size_t i = 4; i < kvd.size(); ++i) {
		const std::vector<std::string> f = fields(kvd[i]);
		ASSERT_EQ(f.size(), 3u) << kvd[i];
		ASSERT_TRUE(plausibleTemperature(std::stod(f[2]))) << kvd[i];
	}
	std::string lastDay = std::to_string(days);
	lastDay.insert(0, 3 - lastDay.size(), ' ');
	EXPECT_EQ(kvd.back().substr(0, 13), lastDay + "\t00:00:00\t");
	if (!moistureBalance) {
		EXPECT_FALSE(QFile::exists(dir + "/RoomRelativeHumidity.kvd"));
		return;
	}
	const std::vector<double> & RH = om.m_stateSeries[MV::OutputManager::SQ_RelativeHumidity];
	ASSERT_EQ(RH.size(), hours + 1);
	for (std::size_t i = 0; i < RH.size(); ++i)
		ASSERT_TRUE(std::isfinite(RH[i]) && RH[i] > 0 && RH[i] <= 100) << "hour " << i << ": " << RH[i];
	const std::vector<std::string> rh = readLines(dir + "/RoomRelativeHumidity.kvd");
	ASSERT_EQ(rh.size(), 4u + hours);
	EXPECT_EQ(rh[2], "RELHUM\t%");
	for (std::size_t i = 4; i < rh.size(); ++i) {
		const std::vector<std::string> f = fields(rh[i]);
		ASSERT_EQ(f.size(), 3u) << rh[i];
		const double v = std::stod(f[2]);
		ASSERT_TRUE(std::isfinite(v) && v > 0 && v <= 100) << rh[i];
	}
}


TEST(EndToEnd, DemonstrationRoomOneYear) {
	ASSERT_FALSE(MV::Room().m_moistureBalanceEnabled);
	runDemonstrationRoom(false, 365);
}


// the moisture balance makes the run several times slower: one month only
TEST(EndToEnd, DemonstrationRoomOneMonthWithMoistureBalance) {
	runDemonstrationRoom(true, 31);
}
