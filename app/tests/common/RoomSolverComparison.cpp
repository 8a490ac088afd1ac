/*
 * Runs the room model with a named linear solver and measures how far two runs lie apart. runRoom
 * builds a fresh database and model for each call, integrates, and collects counters, energies and
 * temperatures, which compare reduces to a Deviation. noise repeats the KLU run with minimally
 * changed tolerances, and its result gives withinNoise a yardstick for deviations beyond the fixed
 * limits of holds.
 */
#include "RoomSolverComparison.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include <cvode/cvode.h>

#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>

#include <Pavix_Directories.h>

#include <VELOX_LESCoupledChains.h>
#include <VELOX_LESKLU.h>

#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "SolverControlFramework.h"

namespace roomsolvers {

// Must run before the model's init, which gets the database with the new construction; an entry
// already stored under id 9001 is replaced.
void makeHeavyRoom(MV::MorvaneModelInterface & m, MV::Database & db, int layers) {
	MV::ConstructionType ct;
	ct.m_id = 9001;
	ct.m_names["en"] = "heavy test construction";
	for (int k = 0; k < layers; ++k) {
		ct.m_materialIds.push_back(k % 2 == 0 ? 1u : 11u);
		ct.m_d.push_back(0.1);
	}
	db.m_constructions[ct.m_id] = ct;
	std::vector<MV::RoomConstruction> & cs = m.m_room.m_constructions;
	if (cs.empty())
		throw ZEP::Exception("The demonstration room has no constructions.", "[makeHeavyRoom]");
	// Taken by value, because cs.assign below destroys the element that front() refers to.
	const MV::RoomConstruction outside = cs.front();
	MV::RoomConstruction inside = outside;
	inside.m_type = MV::RoomConstruction::INSIDE;
	inside.m_windowId = 0;
	inside.m_shadingTypeId = 0;
	inside.m_windowArea = 0;
	inside.m_area = 12;
	// Leaves only the first wall; the plain outside wall and four inside walls added below bring
	// the list to 1 + 1 + 4 = 6.
	cs.assign(1, outside);
	MV::RoomConstruction plainOutside = inside;
	plainOutside.m_type = MV::RoomConstruction::OUTSIDE;
	plainOutside.m_orientation = 180;
	cs.push_back(plainOutside);
	for (int k = 0; k < 4; ++k)
		cs.push_back(inside);
	for (MV::RoomConstruction & c : cs)
		c.m_constructionId = ct.m_id;
	// Keeps one structural shading entry per construction after the list has changed its length.
	m.m_room.m_shadingControlModel.m_structuralShading.resize(cs.size());
}


RunResult runRoom(const Configure & configure, const std::string & lesSolverName, double tStart, double tEnd,
				  double relTolFactor)
{
	MV::Database db;
	db.init();
	std::unique_ptr<MV::MorvaneModelInterface> m(new MV::MorvaneModelInterface);
	if (configure)
		configure(*m, db);
	// Set after configure, so tStart and tEnd win over times chosen there, and before the climate
	// and model are initialised.
	m->m_room.m_simulationStartTime = tStart;
	m->m_room.m_simulationEndTime = tEnd;
	m->initClimate(Pavix::Directories::databasesDir() + "/DB_climate", QString());
	m->init(db);
	m->m_lesSolverName = lesSolverName;
	// Scales the tolerance as it stands after init, so a factor of 1 leaves the model's own
	// setting in force.
	m->m_integratorCVODE.m_relTol *= relTolFactor;
	m->m_integratorCVODE.m_stopTime = m->tEnd();

	QTemporaryDir logDir;
	VELOX::SolverControlFramework fw;
	fw.setModel(m.get());
	fw.setOutputScheduler(m.get());
	fw.m_logDirectory = ZEP::Path(logDir.path().toStdString());
	timespec cpu0, cpu1;
	// The thread clock counts only the calling thread's work, and both clocks enclose restart
	// alone, leaving out database, climate and model setup.
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
	const auto start = std::chrono::steady_clock::now();
	fw.restart(0);
	const auto stop = std::chrono::steady_clock::now();
	clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);

	RunResult r;
	r.seconds = std::chrono::duration<double>(stop - start).count();
	// The nanosecond difference may be negative and still adds up: from 1 s 900000000 ns to 3 s
	// 100000000 ns gives 2 - 0.8 = 1.2 s.
	r.cpuSeconds = double(cpu1.tv_sec - cpu0.tv_sec) + 1e-9 * double(cpu1.tv_nsec - cpu0.tv_nsec);
	// Names the solver from the object actually in use, not from the requested name, so the
	// default choice is reported too.
	if (dynamic_cast<VELOX::LESCoupledChains *>(m->m_lesSolver.get()) != nullptr)
		r.solver = "coupled chains";
	else if (dynamic_cast<VELOX::LESKLU *>(m->m_lesSolver.get()) != nullptr)
		r.solver = "KLU";
	else
		r.solver = "other";
	const VELOX::IntegratorSundialsCVODE & cv = m->m_integratorCVODE;
	r.states = m->n();
	r.steps = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_STEPS);
	r.rhsEvals = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_RHSEVALS);
	// the solvers count the Jacobian evaluations (CVODE does not for the coupled chains)
	VELOX::LESInterfaceDirect * les = dynamic_cast<VELOX::LESInterfaceDirect *>(m->m_lesSolver.get());
	if (les != nullptr) {
		// Refreshes the counters before they are read; for a solver without the direct interface
		// jacEvals stays 0.
		les->updateSUNDIALSStatistics();
		r.jacEvals = les->m_statNumJacEvals;
	}
	r.newtonIters = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_NITERS);
	long int setups = 0;
	if (cv.cvodeMem() != nullptr)
		CVodeGetNumLinSolvSetups(cv.cvodeMem(), &setups);
	r.linSetups = static_cast<unsigned int>(setups);

	MV::OutputManager & om = m->m_outputManager;
	const std::vector<double> & heating = om.m_fluxIntegralSeries[MV::OutputManager::FQ_HeatingLoad];
	const std::vector<double> & cooling = om.m_fluxIntegralSeries[MV::OutputManager::FQ_CoolingLoad];
	// The series is cumulative, so last minus first is the energy of the run; an empty series
	// counts as 0.
	r.heatingEnergy = heating.empty() ? 0 : heating.back() - heating.front();
	r.coolingEnergy = cooling.empty() ? 0 : cooling.back() - cooling.front();
	r.roomAirTemperature = om.m_stateSeries[MV::OutputManager::SQ_RoomAirTemperature];
	// Fills the over-temperature series, so it has to come before the sum below.
	om.computeDIN4108_2Results();
	for (double v : om.m_stateSeries[MV::OutputManager::SQ_OvertemperatureHours])
		r.degreeHours += v;
	return r;
}


namespace {

// Symmetric in a and b: 100 and 99.5 give 0.5 / 100 = 0.005. Two zeros give 0 instead of dividing
// by zero, and a single zero gives 1.
double relative(double a, double b) {
	const double scale = std::max(std::fabs(a), std::fabs(b));
	return scale == 0 ? 0 : std::fabs(a - b) / scale;
}

} // namespace


// For the steps, 2000 against 2010 passes (10 / 2010 = 0.00498), while 2000 against 2011 fails
// (0.00547).
bool Deviation::holds() const {
	return sameHours && steps <= 0.005 && heating <= 1e-5 && cooling <= 1e-5 && degreeHours <= 1e-5
		&& roomAirTemperature <= 1e-3;
}


// Each quantity passes on its own, by the fixed limit or by the noise. With factor 10 and a
// heating noise of 3e-6, a heating deviation of 2e-5 passes although it exceeds 1e-5.
bool Deviation::withinNoise(const Deviation & noise, double factor) const {
	return sameHours && noise.sameHours
		&& (steps <= 0.005 || steps <= factor * noise.steps)
		&& (heating <= 1e-5 || heating <= factor * noise.heating)
		&& (cooling <= 1e-5 || cooling <= factor * noise.cooling)
		&& (degreeHours <= 1e-5 || degreeHours <= factor * noise.degreeHours)
		&& (roomAirTemperature <= 1e-3 || roomAirTemperature <= factor * noise.roomAirTemperature);
}


std::string Deviation::text() const {
	char buf[256];
	std::snprintf(buf, sizeof(buf), "steps %.3f %%, heating %.2e, cooling %.2e, degree hours %.2e, "
				  "room air %.2e K%s", steps * 100, heating, cooling, degreeHours, roomAirTemperature,
				  sameHours ? "" : ", different output hours");
	return buf;
}


Deviation compare(const RunResult & reference, const RunResult & other) {
	Deviation d;
	d.steps = relative(reference.steps, other.steps);
	d.heating = relative(reference.heatingEnergy, other.heatingEnergy);
	d.cooling = relative(reference.coolingEnergy, other.coolingEnergy);
	d.degreeHours = relative(reference.degreeHours, other.degreeHours);
	// With different lengths the temperatures are not compared and their deviation stays 0, so
	// that 0 means agreement only when sameHours is true.
	d.sameHours = reference.roomAirTemperature.size() == other.roomAirTemperature.size();
	if (d.sameHours)
		for (std::size_t i = 0; i < reference.roomAirTemperature.size(); ++i)
			d.roomAirTemperature = std::max(d.roomAirTemperature,
											std::fabs(reference.roomAirTemperature[i] - other.roomAirTemperature[i]));
	return d;
}


Deviation largest(const Deviation & a, const Deviation & b) {
	Deviation d;
	d.steps = std::max(a.steps, b.steps);
	d.heating = std::max(a.heating, b.heating);
	d.cooling = std::max(a.cooling, b.cooling);
	d.degreeHours = std::max(a.degreeHours, b.degreeHours);
	d.roomAirTemperature = std::max(a.roomAirTemperature, b.roomAirTemperature);
	d.sameHours = a.sameHours && b.sameHours;
	return d;
}


// klu must come from the same configure, tStart and tEnd with an unchanged tolerance. Costs two
// complete runs, one on each side of that tolerance, and keeps the larger deviation of each
// quantity.
Deviation noise(const RunResult & klu, const Configure & configure, double tStart, double tEnd) {
	const RunResult up = runRoom(configure, "KLU", tStart, tEnd, 1 + 1e-12);
	const RunResult down = runRoom(configure, "KLU", tStart, tEnd, 1 - 1e-12);
	return largest(compare(klu, up), compare(klu, down));
}

} // namespace roomsolvers
