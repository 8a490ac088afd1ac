// One simulated year of the demonstration room with the built-in databases and climate,
// driven by the solver framework, down to the result files, their balances and the assessment figures;
// with the moisture balance its two-year run and every built-in construction type and material.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>

#include <ARO_ClimateDataLoader.h>

#include <Pavix_Directories.h>

#include <VELOX_LESCoupledChains.h>
#include <VELOX_LESKLU.h>

#include <MV_ConstructionType.h>
#include <MV_DIN4108_2Assessment.h>
#include <MV_Database.h>
#include <MV_Material.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_OutputManager.h>

#include "SolverControlFramework.h"
#include "common/ResultsTestData.h"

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

/*! A result table read back: header fields (without the empty one after the last tab) and numbers. */
struct Table {
	std::vector<std::string>			head;
	std::vector<std::vector<double> >	rows;

	/*! Column index of the header field, or head.size() when missing. */
	std::size_t column(const std::string & name) const {
		std::size_t c = 0;
		while (c < head.size() && head[c] != name)
			++c;
		return c;
	}
	/*! The whole column; fails the test when the header lacks it. */
	std::vector<double> values(const std::string & name) const {
		std::vector<double> v;
		const std::size_t c = column(name);
		EXPECT_LT(c, head.size()) << "missing column '" << name << "'";
		if (c < head.size())
			for (const std::vector<double> & r : rows)
				v.push_back(c < r.size() ? r[c] : std::nan(""));
		return v;
	}
};

Table readTable(const QString & path) {
	Table t;
	const std::vector<std::string> lines = readLines(path);
	if (lines.empty()) {
		ADD_FAILURE() << "empty or missing " << path.toStdString();
		return t;
	}
	t.head = fields(lines[0]);
	if (!t.head.empty() && t.head.back().empty())
		t.head.pop_back();
	for (std::size_t i = 1; i < lines.size(); ++i) {
		std::vector<std::string> f = fields(lines[i]);
		if (!f.empty() && f.back().empty())
			f.pop_back();
		std::vector<double> row;
		for (const std::string & text : f) {
			char * end = nullptr;
			row.push_back(std::strtod(text.c_str(), &end));
			EXPECT_TRUE(!text.empty() && *end == '\0') << "line " << i + 1 << ": '" << text << "'";
		}
		t.rows.push_back(row);
	}
	return t;
}

/*! Checks that the heat gains of the room air, as written, add up to the change of its stored energy,
	for every month and for the year, and that the walls take up what the air gives off to them. */
void checkRoomEnergyBalance(const MV::MorvaneModelInterface & m, const QString & dir) {
	const Table integrals = readTable(dir + "/flux_integrals.tsv");
	const Table months = readTable(dir + "/flux_month_integrals.tsv");
	const Table states = readTable(dir + "/states.tsv");
	const Table walls = readTable(dir + "/wall_flux_integrals.tsv");
	ASSERT_EQ(integrals.rows.size(), 8761u);
	ASSERT_EQ(states.rows.size(), 8761u);
	ASSERT_EQ(walls.rows.size(), 8761u);
	ASSERT_EQ(months.rows.size(), 12u);

	// every heat flow into the room air (name without unit) and the share of it that heats the air
	// directly; the window gains column already holds the air's share
	const struct { const char * name; double share; } gains[] = {
		{"Natural ventilation heat loss/gain", 1},
		{"Heating loads", m.m_room.m_gammaHC},
		{"Active cooling loads", 1},
		{"Mechanical ventilation loads", 1},
		{"Equipment loads", 1},
		{"Usage (Person) loads", 1},
		{"Total transmission loads through inside of all walls (convection/conduction only)", 1},
		{"Total convective heat transmission loads through all windows", 1},
		{"Radiation loads through all windows (fraction that is applied to room balance)", 1},
	};
	const std::vector<double> T = states.values("Room air temperature [C]");
	ASSERT_EQ(T.size(), 8761u);
	const double C = m.m_room.volume() * ZEP::RHO_AIR * ZEP::C_AIR
			+ m.m_room.m_additionalMassHeatCapacity * m.m_room.m_additionalMass; // J/K

	// The fluxes are summed with their values at the end of each solver step, while the air's energy
	// follows the integrator's multistep formula. Around the switching of the heating the two differ by up
	// to 2e-3 of the heat turned over in a month (3e-4 over the year); elsewhere by 1e-6. Every gain of
	// this room moves more than a tenth of the year's turnover, so a missing term or a wrong sign misses
	// the annual balance by more than ten times the tolerance.
	const double TOL = 1e-2;

	const unsigned int BOUNDS[13] = {0, 744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};
	for (unsigned int k = 0; k < 12; ++k) {
		SCOPED_TRACE("month " + std::to_string(k + 1));
		double sum = 0, turnover = 0;
		for (const auto & g : gains) {
			const std::vector<double> kWh = months.values(std::string(g.name) + " [kWh]");
			if (kWh.empty())
				continue;
			const double Q = g.share * kWh[k] * 3.6e6;
			sum += Q;
			turnover += std::fabs(Q);
		}
		EXPECT_GT(turnover, 1e7);
		EXPECT_NEAR(sum, C * (T[BOUNDS[k + 1]] - T[BOUNDS[k]]), TOL * turnover);
	}

	double sum = 0, turnover = 0;
	for (const auto & g : gains) {
		const std::vector<double> I = integrals.values(std::string(g.name) + " [J] * 1e-6");
		if (I.empty())
			continue;
		EXPECT_EQ(I.front(), 0) << g.name;
		const double Q = g.share * (I.back() - I.front()) * 1e6;
		sum += Q;
		turnover += std::fabs(Q);
	}
	EXPECT_GT(turnover, 1e9);
	EXPECT_NEAR(sum, C * (T.back() - T.front()), TOL * turnover);

	// the walls' room sides: the convective heat the air gives off, and the radiant gains that do not
	// heat the air (written per wall area, positive into the wall)
	const auto annual = [&](const Table & t, const std::string & column) {
		const std::vector<double> v = t.values(column);
		return v.empty() ? std::nan("") : (v.back() - v.front()) * 1e6;
	};
	double convective = 0, radiant = 0;
	for (std::size_t i = 0; i < m.m_constructions.size(); ++i) {
		const std::string wall = "Wall " + std::to_string(i) + ".";
		const double A = m.m_constructions[i].m_area;
		convective += A * annual(walls, wall + "Convective heat transfer flux through inside of wall (wrt to wall "
									 "area), positive from room to wall [J/m2] * 1e-6");
		radiant += A * annual(walls, wall + "Global radiation flux on inside of walls (wrt to wall area), "
								  "wall-fraction of radiation gains through windows into room [J/m2]  * 1e-6");
	}
	const double wallGain = annual(integrals, "Total transmission loads through inside of all walls "
											  "(convection/conduction only) [J] * 1e-6");
	// both sides are integrated alike: only the written digits differ
	EXPECT_NEAR(convective, -wallGain, 1e-5 * std::fabs(wallGain));
	const double solar = annual(integrals, "Total radiation loads through all windows [J] * 1e-6");
	const double solarAir = annual(integrals, "Radiation loads through all windows (fraction that is applied "
											  "to room balance) [J] * 1e-6");
	const double heating = annual(integrals, "Heating loads [J] * 1e-6");
	EXPECT_NEAR(solarAir, m.m_room.m_gammaRad * solar, 1e-5 * solar);
	EXPECT_NEAR(radiant, solar - solarAir + (1 - m.m_room.m_gammaHC) * heating, 1e-5 * (solar + heating));
}

/*! Checks that the vapour flows into the room air, as written, add up to the change of its vapour mass. */
void checkRoomVaporBalance(const MV::MorvaneModelInterface & m, const QString & dir) {
	const Table integrals = readTable(dir + "/flux_integrals.tsv");
	const Table states = readTable(dir + "/states.tsv");
	const char * const flows[] = {
		"Total vapor loads through inside of all walls (water vapor diffusion) [kg] * 1e-6",
		"Moisture source/production rate [kg] * 1e-6",
		"Moisture removal rate from in ideal cooling/dehumidification in [kg] * 1e-6",
		"Mechanical ventilation moisture loss/gain [kg] * 1e-6",
		"Natural ventilation moisture loss/gain [kg] * 1e-6",
	};
	double sum = 0, turnover = 0;
	for (const char * name : flows) {
		const std::vector<double> I = integrals.values(name);
		if (I.empty())
			continue;
		const double M = (I.back() - I.front()) * 1e6;
		sum += M;
		turnover += std::fabs(M);
	}
	const std::vector<double> rhov = states.values("Absolute humidity (mass vapor/volume gas) [kg/m3]");
	ASSERT_FALSE(rhov.empty());
	const double dM = m.m_room.volume() * (rhov.back() - rhov.front());
	// no controller switches these flows, so only the written digits (1e-5) and a smooth quadrature error
	// (1e-5 of the turnover in January) remain; the smallest flow of this room moves half the turnover
	EXPECT_GT(turnover, 1);
	EXPECT_NEAR(sum, dM, 1e-3 * turnover);
}

/*! Over-temperature degree hours above Tref, +2 K and +4 K, recomputed from written series. */
struct DegreeHours {
	double				sum[3] = {0, 0, 0};
	std::vector<double>	perInterval;	// by the interval's end entry
	double				uncertainty = 0; // from the written digits of the temperatures
	int					countedIntervals = 0; // hourly intervals in the usage time (non-residential)
};

DegreeHours degreeHours(const std::vector<double> & time, const std::vector<double> & operative,
						bool residential, double Tref)
{
	DegreeHours d;
	d.perInterval.assign(time.size(), 0);
	for (std::size_t i = 0; i + 1 < time.size(); ++i) {
		if (!residential) {
			// usage time: 7:00 to 18:00 on the first five days of every week of the year,
			// i.e. the hours starting at 7 ... 17 (11 a day)
			const long hour = std::lround(24 * time[i]) % 8760;
			const long hourOfDay = hour % 24;
			if ((hour / 24) % 7 >= 5 || hourOfDay < 7 || hourOfDay > 17)
				continue;
			++d.countedIntervals;
		}
		const double Tm = 0.5 * (operative[i] + operative[i + 1]);
		const double hours = 24 * (time[i + 1] - time[i]);
		for (unsigned int k = 0; k < 3; ++k)
			if (Tm > Tref + 2 * k)
				d.sum[k] += (Tm - Tref - 2 * k) * hours;
		if (Tm > Tref)
			d.perInterval[i + 1] = (Tm - Tref) * hours;
		// room temperatures are written with four decimals
		if (Tm > Tref - 1e-4)
			d.uncertainty += 5e-5 * hours;
	}
	return d;
}

/*! The written and reported summer assessment and comfort figures, recomputed from "states.tsv". */
void checkAssessmentFigures(MV::MorvaneModelInterface & m, const QString & dir, const dbtest::CapturingHandler & msgs) {
	const Table states = readTable(dir + "/states.tsv");
	const std::vector<double> time = states.values("Time [d]");
	const std::vector<double> operative = states.values("Operative temperature [C]");
	const std::vector<double> written = states.values("Overtemperature hours [Kh]");
	const std::vector<double> runningMean = states.values("Gliding (2-day) average of outside temperature [C]");
	const std::vector<double> occupancy = states.values("Occupancy schedule based on presence of occupants "
														"(1 room populated, 0 - empty) [---]");
	ASSERT_EQ(time.size(), 8761u);
	ASSERT_EQ(operative.size(), time.size());
	ASSERT_EQ(written.size(), time.size());
	ASSERT_EQ(runningMean.size(), time.size());
	ASSERT_EQ(occupancy.size(), time.size());
	MV::OutputManager & om = m.m_outputManager;
	MV::DIN4108_2Assessment & din = m.m_room.m_DIN4108_2Assessment;

	// the file was written with the assessment of a residential building in region B, Potsdam's
	{
		const DegreeHours d = degreeHours(time, operative, true, 26);
		double sum = 0;
		for (std::size_t i = 0; i < time.size(); ++i) {
			ASSERT_NEAR(written[i], d.perInterval[i], 1e-4) << "entry " << i;
			sum += written[i];
		}
		EXPECT_GT(sum, 10);
		EXPECT_LE(om.m_din4108DegreeHours, sum + 1e-3);
		EXPECT_GT(om.m_din4108DegreeHours, sum - 0.1 - 1e-3);
	}

	// The same year judged for every building use and every region. The sums are rounded down to
	// 0.1 Kh, and the verdict rounds that figure to whole Kh before comparing with the limit.
	const struct { bool residential; MV::DIN4108_2Assessment::ClimateRegion region; double Tref; double limit; } cases[] = {
		{true,	MV::DIN4108_2Assessment::REGION_A, 25, 1200},
		{true,	MV::DIN4108_2Assessment::REGION_B, 26, 1200},
		{true,	MV::DIN4108_2Assessment::REGION_C, 27, 1200},
		{false,	MV::DIN4108_2Assessment::REGION_A, 25, 500},
		{false,	MV::DIN4108_2Assessment::REGION_B, 26, 500},
		{false,	MV::DIN4108_2Assessment::REGION_C, 27, 500},
	};
	bool overheated[2] = {false, false}; // by use
	bool verdict[2] = {false, false}; // requirement failed, met
	const std::string SUMMARY = "Over-temperature hours               : ";
	for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.residential ? "residential" : "non-residential") + ", Tref " + std::to_string(c.Tref));
		din.m_residential = c.residential;
		din.m_climateRegion = c.region;
		const int passedBefore = msgs.count(ZEP::MT_PROGRESS, "*** Verification fullfilled ***");
		const int failedBefore = msgs.count(ZEP::MT_PROGRESS, "!!! Verification failed !!!");
		const int summariesBefore = msgs.count(ZEP::MT_PROGRESS, SUMMARY);
		om.computeDIN4108_2Results();
		const DegreeHours d = degreeHours(time, operative, c.residential, c.Tref);
		if (!c.residential) {
			EXPECT_EQ(d.countedIntervals, din.totalUsingHours()) << "usage hours of the year";
		}
		const double reported[3] = {om.m_din4108DegreeHours, om.m_din4108DegreeHours2K, om.m_din4108DegreeHours4K};
		for (unsigned int k = 0; k < 3; ++k) {
			EXPECT_NEAR(10 * reported[k], std::round(10 * reported[k]), 1e-6) << "+" << 2 * k << " K: " << reported[k];
			EXPECT_LE(reported[k], d.sum[k] + d.uncertainty) << "+" << 2 * k << " K";
			EXPECT_GT(reported[k], d.sum[k] - 0.1 - d.uncertainty) << "+" << 2 * k << " K";
		}
		const bool met = d.sum[0] < c.limit + 0.5;
		verdict[met] = true;
		EXPECT_EQ(om.m_din4108RequirementMet, met) << d.sum[0] << " Kh/a";
		EXPECT_EQ(msgs.count(ZEP::MT_PROGRESS, "*** Verification fullfilled ***") - passedBefore, met ? 1 : 0);
		EXPECT_EQ(msgs.count(ZEP::MT_PROGRESS, "!!! Verification failed !!!") - failedBefore, met ? 0 : 1);
		const std::string summary = SUMMARY + std::to_string(std::lround(reported[0])) + (met ? " < " : " >= ")
				+ std::to_string(static_cast<int>(c.limit)) + " Kh/a\n";
		ASSERT_EQ(msgs.count(ZEP::MT_PROGRESS, SUMMARY) - summariesBefore, 1);
		for (auto e = msgs.m_entries.rbegin(); e != msgs.m_entries.rend(); ++e)
			if (e->text.find(SUMMARY) == 0) {
				EXPECT_EQ(e->text, summary);
				break;
			}
		if (d.sum[0] > 10)
			overheated[c.residential] = true;
	}
	// the measured Potsdam summer overheats the room for either use; it passes in some
	// regions and fails in others, so both verdicts are shown
	EXPECT_TRUE(overheated[0] && overheated[1]);
	EXPECT_TRUE(verdict[0] && verdict[1]);

	// degree hours above 26 C over all hours (not rounded) and the highest operative temperature
	const DegreeHours above26 = degreeHours(time, operative, true, 26);
	EXPECT_NEAR(om.m_degreeHoursAbove26, above26.sum[0], above26.uncertainty);
	double maxOperative = operative[0];
	for (double T : operative)
		maxOperative = std::max(maxOperative, T);
	EXPECT_NEAR(om.m_maxOperativeTemperature, maxOperative, 5e-5);

	// hours of use and adaptive comfort: deviations of the operative from the comfort temperature that
	// the running mean outdoor temperature gives
	double h = 0;
	for (double v : occupancy)
		h = std::trunc(h + v);
	EXPECT_EQ(om.m_occupiedHours, static_cast<unsigned int>(h));
	const bool allOccupied = (h == 0 || h == 8760);
	unsigned int exceeded[3] = {0, 0, 0}, exceededOccupied[3] = {0, 0, 0}, undecided = 0;
	for (std::size_t i = 1; i < time.size(); ++i) {
		const double tm = runningMean[i];
		const double comfort = (tm > 13 && tm < 30) ? 0.33 * tm + 18.8 : 23;
		const double dev = std::fabs(operative[i] - comfort);
		const bool occupied = allOccupied || occupancy[i] != 0;
		for (unsigned int k = 0; k < 3; ++k) {
			if (std::fabs(dev - (2 + k)) < 2e-4)
				++undecided; // too close to the limit for the written digits
			if (dev > 2 + k) {
				++exceeded[k];
				if (occupied)
					++exceededOccupied[k];
			}
		}
		if (std::fabs(tm - 13) < 1e-4 || std::fabs(tm - 30) < 1e-4)
			++undecided;
	}
	EXPECT_GT(exceeded[1], 0u); // the room is kept cooler than the comfort band in winter
	for (unsigned int k = 0; k < 3; ++k) {
		SCOPED_TRACE("deviation above " + std::to_string(2 + k) + " K");
		EXPECT_LE(std::abs(static_cast<int>(om.m_comfortExceedanceHours[k]) - static_cast<int>(exceeded[k])),
				  static_cast<int>(undecided));
		EXPECT_LE(std::abs(static_cast<int>(om.m_comfortExceedanceHoursOccupied[k]) - static_cast<int>(exceededOccupied[k])),
				  static_cast<int>(undecided));
	}
}

} // namespace


/*! Checks of one run: before its results are aggregated, and once its files are written. */
struct RunChecks {
	std::function<void(MV::MorvaneModelInterface &)>	beforeAggregation;
	std::function<void(MV::MorvaneModelInterface &, const QString & resultsDir,
					   const dbtest::CapturingHandler & msgs)>	afterFiles;
};

/*! Runs the demonstration room for the first days of its year and checks the series and result files. */
static void runDemonstrationRoom(bool moistureBalance, unsigned int days, const RunChecks & checks = RunChecks()) {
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
		m.init(db);
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	// the default location: the measured test reference year of Potsdam
	const ARO::ClimateDataLoader & climate = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
	EXPECT_EQ(climate.m_city, "Potsdam");
	EXPECT_NE(climate.m_source.find("Deutscher Wetterdienst (DWD), TRY 2015"), std::string::npos) << climate.m_source;
	ASSERT_EQ(climate.m_data[ARO::ClimateDataLoader::TEMPERATURE].size(), 8760u);
	// the model's default numerics
	ASSERT_EQ(m.integratorInterface(), &m.m_integratorCVODE);
	// walls of one state per node are chains on the room node; with moisture KLU takes them
	if (moistureBalance)
		ASSERT_NE(dynamic_cast<VELOX::LESKLU *>(m.lesInterface()), nullptr);
	else
		ASSERT_NE(dynamic_cast<VELOX::LESCoupledChains *>(m.lesInterface()), nullptr);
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

	if (checks.beforeAggregation)
		checks.beforeAggregation(m);
	om.updateAggregatedOutputs();
	const QString dir = tmp.path() + "/results";
	om.writeOutputFiles(dir);
	EXPECT_EQ(msgs.count(ZEP::MT_ERROR), 0);
	if (checks.afterFiles)
		checks.afterFiles(m, dir, msgs);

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
	RunChecks checks;
	// the summer assessment only evaluates the series, so it can judge a run of the normal mode
	checks.beforeAggregation = [](MV::MorvaneModelInterface & m) {
		MV::DIN4108_2Assessment & din = m.m_room.m_DIN4108_2Assessment;
		din.m_active = true;
		din.m_residential = true;
		din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	};
	checks.afterFiles = [](MV::MorvaneModelInterface & m, const QString & dir, const dbtest::CapturingHandler & msgs) {
		checkRoomEnergyBalance(m, dir);
		checkAssessmentFigures(m, dir, msgs);
	};
	runDemonstrationRoom(false, 365, checks);
}


// the moisture balance makes the run several times slower: one month only
TEST(EndToEnd, DemonstrationRoomOneMonthWithMoistureBalance) {
	RunChecks checks;
	checks.afterFiles = [](MV::MorvaneModelInterface & m, const QString & dir, const dbtest::CapturingHandler &) {
		checkRoomVaporBalance(m, dir);
	};
	runDemonstrationRoom(true, 31, checks);
}


namespace {

/*! The model that keeps the room air's humidity of every output: a two-year run keeps only its
	second year in the output series. */
class RecordingRoom : public MV::MorvaneModelInterface {
public:
	void cacheOutputs(double t, const double * y) override {
		MV::MorvaneModelInterface::cacheOutputs(t, y);
		const auto & series = m_outputManager.m_stateSeries;
		m_relativeHumidity.push_back(series[MV::OutputManager::SQ_RelativeHumidity].back());
		m_absoluteHumidity.push_back(series[MV::OutputManager::SQ_AbsoluteHumidity].back());
		m_ambientAbsoluteHumidity.push_back(series[MV::OutputManager::SQ_AmbientAbsoluteHumidity].back());
	}
	std::vector<double>	m_relativeHumidity;			///< %, every output of the run
	std::vector<double>	m_absoluteHumidity;			///< kg/m3, the same outputs
	std::vector<double>	m_ambientAbsoluteHumidity;	///< kg/m3, the same outputs
};

using resultstest::runToEnd;

/*! Monthly means of the hourly values v[first + 1] ... v[first + 8760] of one year. */
std::vector<double> monthlyMeans(const std::vector<double> & v, std::size_t first) {
	const unsigned int BOUNDS[13] = {0, 744, 1416, 2160, 2880, 3624, 4344, 5088, 5832, 6552, 7296, 8016, 8760};
	std::vector<double> means(12, 0);
	for (unsigned int k = 0; k < 12; ++k) {
		for (unsigned int h = BOUNDS[k] + 1; h <= BOUNDS[k + 1]; ++h)
			means[k] += v[first + h];
		means[k] /= BOUNDS[k + 1] - BOUNDS[k];
	}
	return means;
}

double correlation(const std::vector<double> & a, const std::vector<double> & b) {
	double ma = 0, mb = 0;
	for (std::size_t i = 0; i < a.size(); ++i) {
		ma += a[i] / a.size();
		mb += b[i] / b.size();
	}
	double cov = 0, va = 0, vb = 0;
	for (std::size_t i = 0; i < a.size(); ++i) {
		cov += (a[i] - ma) * (b[i] - mb);
		va += (a[i] - ma) * (a[i] - ma);
		vb += (b[i] - mb) * (b[i] - mb);
	}
	return cov / std::sqrt(va * vb);
}

} // namespace


// The demonstration room as it is, with the moisture balance, over the two years of the cyclic
// run: its air stays between dry and saturated every hour and its humidity follows the climate.
TEST(EndToEnd, DemonstrationRoomTwoYearsWithMoistureBalance) {
	dbtest::CapturingHandler msgs;
	MV::Database db;
	db.init();
	RecordingRoom m;
	m.m_room.m_moistureBalanceEnabled = true;
	m.m_room.m_cyclicTwoYearSimulation = true;
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	try {
		runToEnd(m, db, tmp.path());
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	EXPECT_NEAR(m.m_integratorCVODE.t(), 2 * 365 * 86400.0, 1e-6);
	EXPECT_EQ(msgs.count(ZEP::MT_ERROR), 0);

	const std::vector<double> & RH = m.m_relativeHumidity;
	ASSERT_EQ(RH.size(), 2 * 8760u + 1);
	for (std::size_t i = 0; i < RH.size(); ++i)
		ASSERT_TRUE(std::isfinite(RH[i]) && RH[i] > 0 && RH[i] <= 100) << "hour " << i << ": " << RH[i];
	// the series keep the second year
	const std::vector<double> & kept = m.m_outputManager.m_stateSeries[MV::OutputManager::SQ_RelativeHumidity];
	ASSERT_EQ(kept.size(), 8761u);
	EXPECT_EQ(kept.back(), RH.back());

	// The room has no air change and a moisture source of 20 g/h: its walls take up the water and
	// its air stays moist, near the walls' steep last part of the isotherm. Through the walls it
	// follows the climate: the monthly means of its absolute humidity rise and fall with the
	// outside air's, by at least half as much from January to August, and its relative humidity
	// moves with the hours.
	const std::vector<double> room = monthlyMeans(m.m_absoluteHumidity, 8760);
	const std::vector<double> outside = monthlyMeans(m.m_ambientAbsoluteHumidity, 8760);
	EXPECT_GT(correlation(room, outside), 0.75);
	EXPECT_GT(room[7] - room[0], 0.5 * (outside[7] - outside[0]));
	const auto secondYear = std::minmax_element(RH.begin() + 8761, RH.end());
	EXPECT_GT(*secondYear.second - *secondYear.first, 2);
}


// Every built-in construction type, as each of the demonstration room's four constructions, sets
// up and runs with the moisture balance; so does an outside wall of every built-in material alone.
TEST(EndToEnd, EveryBuiltInConstructionTypeRunsWithTheMoistureBalance) {
	MV::Database db;
	db.init();
	ASSERT_EQ(db.m_constructions.size(), 18u);
	for (const auto & ct : db.m_constructions) {
		SCOPED_TRACE("construction type " + std::to_string(ct.first) + " " + ct.second.name().toStdString());
		dbtest::CapturingHandler msgs;
		MV::MorvaneModelInterface m;
		m.m_room.m_moistureBalanceEnabled = true;
		m.m_room.m_simulationEndTime = 3 * 86400.0;
		for (MV::RoomConstruction & c : m.m_room.m_constructions)
			c.m_constructionId = ct.first;
		QTemporaryDir tmp;
		ASSERT_TRUE(tmp.isValid());
		try {
			runToEnd(m, db, tmp.path());
		}
		catch (ZEP::Exception & ex) {
			ADD_FAILURE() << ex.msgStack();
			continue;
		}
		EXPECT_NEAR(m.m_integratorCVODE.t(), 3 * 86400.0, 1e-6);
		EXPECT_EQ(msgs.count(ZEP::MT_ERROR), 0);
		const std::vector<double> & RH = m.m_outputManager.m_stateSeries[MV::OutputManager::SQ_RelativeHumidity];
		ASSERT_EQ(RH.size(), 3 * 24u + 1);
		for (double v : RH)
			ASSERT_TRUE(std::isfinite(v) && v > 0 && v <= 100) << v;
	}

	// also the materials that no built-in construction type holds
	for (const auto & p : db.m_materials) {
		const MV::Material & mat = p.second;
		SCOPED_TRACE("material " + std::to_string(p.first) + " " + mat.name().toStdString());
		ASSERT_TRUE(mat.m_sorptionIsotherm.valid());
		EXPECT_GT(mat.m_sorptionIsotherm.value(0.8), 0);
		// where the storage comes from, in both languages
		EXPECT_FALSE(mat.text(MV::Material::SOURCE, "en").isEmpty());
		EXPECT_FALSE(mat.text(MV::Material::SOURCE, "de").isEmpty());
		// the room's outside wall of 10 cm of it, for a day
		MV::Database withWall = db;
		MV::ConstructionType ct;
		ct.m_id = 9999;
		ct.m_names["en"] = "one layer";
		ct.m_d = {0.1};
		ct.m_materialIds = {p.first};
		withWall.m_constructions[ct.m_id] = ct;
		MV::MorvaneModelInterface m;
		m.m_room.m_moistureBalanceEnabled = true;
		m.m_room.m_simulationEndTime = 86400.0;
		m.m_room.m_constructions[0].m_constructionId = ct.m_id;
		QTemporaryDir tmp;
		ASSERT_TRUE(tmp.isValid());
		try {
			runToEnd(m, withWall, tmp.path());
		}
		catch (ZEP::Exception & ex) {
			ADD_FAILURE() << ex.msgStack();
			continue;
		}
		const std::vector<double> & RH = m.m_outputManager.m_stateSeries[MV::OutputManager::SQ_RelativeHumidity];
		ASSERT_EQ(RH.size(), 25u);
		for (double v : RH)
			ASSERT_TRUE(std::isfinite(v) && v > 0 && v <= 100) << v;
	}
}


// Without the moisture balance the built-in data give the figures they always gave: the heating
// energy of the demonstration room's year and its DIN 4108-2 summer check (region B, residential).
// The tolerances are above the integration's own spread (a few 1e-4 between machines) and below
// what a changed thermal value of a built-in material moves them.
TEST(EndToEnd, DemonstrationRoomKeepsItsThermalFigures) {
	MV::Database db;
	db.init();
	MV::MorvaneModelInterface year;
	ASSERT_FALSE(year.m_room.m_moistureBalanceEnabled);
	MV::MorvaneModelInterface check;
	MV::DIN4108_2Assessment & din = check.m_room.m_DIN4108_2Assessment;
	din.m_active = true;
	din.m_calculationMode = MV::DIN4108_2Assessment::DIN_ASSESSMENT;
	din.m_residential = true;
	din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
	check.m_room.m_climateLocation = "Europe/Germany/DIN4108_2/Region_B.kvb";
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	try {
		runToEnd(year, db, tmp.path());
		runToEnd(check, db, tmp.path());
	}
	catch (ZEP::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	const std::vector<double> & heating = year.m_outputManager.m_fluxIntegralSeries[MV::OutputManager::FQ_HeatingLoad];
	ASSERT_EQ(heating.size(), 8761u);
	EXPECT_NEAR((heating.back() - heating.front()) / 3.6e6, 319.64, 0.3); // kWh
	MV::OutputManager & om = check.m_outputManager;
	om.updateAggregatedOutputs();
	EXPECT_NEAR(om.m_din4108DegreeHours, 10581, 10);
	EXPECT_NEAR(om.m_din4108DegreeHours2K, 5339.7, 5);
	EXPECT_NEAR(om.m_din4108DegreeHours4K, 1990.7, 2);
}
