// One simulated year of the demonstration room and of heavy rooms (hourly outputs,
// no result files) with the model's default numerics (CVODE, the wall chains
// eliminated onto the room node) and the same with KLU. After the benchmarks a table
// gives the time ratio KLU / default per case, the time per state and whether the two
// runs agree (step counts, energies, degree hours, hourly room air temperature); a
// last case counts the allocations inside the integrator's steps.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <Pavix_Directories.h>

#include <VELOX_IntegratorSundialsCVODE.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "common/RoomSolverComparison.h"

// --- allocation counter: every malloc of the process while counting is on ---

extern "C" {
void * __libc_malloc(std::size_t);
void * __libc_calloc(std::size_t, std::size_t);
void * __libc_realloc(void *, std::size_t);
}

namespace {
std::atomic<bool> s_counting(false);
std::atomic<unsigned long> s_allocations(0);
}

extern "C" void * malloc(std::size_t n) {
	if (s_counting.load(std::memory_order_relaxed))
		s_allocations.fetch_add(1, std::memory_order_relaxed);
	return __libc_malloc(n);
}

extern "C" void * calloc(std::size_t n, std::size_t size) {
	if (s_counting.load(std::memory_order_relaxed))
		s_allocations.fetch_add(1, std::memory_order_relaxed);
	return __libc_calloc(n, size);
}

extern "C" void * realloc(void * p, std::size_t n) {
	if (s_counting.load(std::memory_order_relaxed))
		s_allocations.fetch_add(1, std::memory_order_relaxed);
	return __libc_realloc(p, n);
}

namespace {

const double YEAR = 365 * 86400.0;

void prepareEnvironment() {
	ZEP::MessageHandlerRegistry::instance().messageHandler()->setConsoleVerbosityLevel(0);
	// the databases are found relative to the program; the user data goes to a scratch HOME
	static QTemporaryDir home;
	static bool done = false;
	if (done)
		return;
	done = true;
	qputenv("HOME", home.path().toUtf8());
	qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
	qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
	static int argc = 1;
	static char name[] = "bench_room";
	static char * argv[] = {name, nullptr};
	static QCoreApplication app(argc, argv);
	Pavix::Directories::appname = "Morvane";
}

/*! Last run of every case, by case name and solver ("" default, "KLU"). */
std::map<std::string, std::map<std::string, roomsolvers::RunResult> > s_runs;
/*! Configuration of each case, for the spread runs of the summary. */
std::map<std::string, roomsolvers::Configure> s_configs;

// Runs one simulated year of the room set up by `configure`; the time is that of the
// integration alone.
void roomYear(benchmark::State & state, const std::string & caseName, const roomsolvers::Configure & configure,
			  const std::string & solver)
{
	prepareEnvironment();
	roomsolvers::RunResult r;
	for (auto _ : state) {
		try {
			r = roomsolvers::runRoom(configure, solver, 0, YEAR);
		}
		catch (ZEP::Exception & ex) {
			state.SkipWithError(ex.what());
			return;
		}
		state.SetIterationTime(r.seconds);
	}
	s_configs[caseName] = configure;
	// with repetitions, the fastest run stands for the case
	auto & runs = s_runs[caseName];
	if (runs.find(solver) == runs.end() || r.cpuSeconds < runs[solver].cpuSeconds)
		runs[solver] = r;
	state.SetLabel(r.solver);
	state.counters["states"] = r.states;
	state.counters["steps"] = r.steps;
	state.counters["rhs"] = r.rhsEvals;
	state.counters["jacEvals"] = r.jacEvals;
	state.counters["linSetups"] = r.linSetups;
	state.counters["newtonIters"] = r.newtonIters;
}

roomsolvers::Configure heavyRoom(int layers) {
	return [layers](MV::MorvaneModelInterface & m, MV::Database & db) { roomsolvers::makeHeavyRoom(m, db, layers); };
}

void demonstrationRoomYear(benchmark::State & state) {
	roomYear(state, "demonstration room", roomsolvers::Configure(), "");
}

void demonstrationRoomYearKLU(benchmark::State & state) {
	roomYear(state, "demonstration room", roomsolvers::Configure(), "KLU");
}

// about 50, 100 (the heavy room) and 200 elements per construction
void heavyRoomYear(benchmark::State & state) {
	const int layers = static_cast<int>(state.range(0));
	roomYear(state, "heavy room " + std::to_string(layers), heavyRoom(layers), "");
}

void heavyRoomYearKLU(benchmark::State & state) {
	const int layers = static_cast<int>(state.range(0));
	roomYear(state, "heavy room " + std::to_string(layers), heavyRoom(layers), "KLU");
}

/*! Allocations inside the integrator's steps of the demonstration room over `days`,
	without the first step (CVODE sets itself up there); the model's output work between
	the steps is not counted. */
unsigned long allocationsInSteps(double days, const std::string & solver, unsigned long & steps,
								 unsigned long & firstStep)
{
	MV::Database db;
	db.init();
	std::unique_ptr<MV::MorvaneModelInterface> m(new MV::MorvaneModelInterface);
	m->m_room.m_simulationEndTime = days * 86400;
	m->initClimate(Pavix::Directories::databasesDir() + "/DB_climate", QString());
	m->init(db);
	m->m_lesSolverName = solver;
	VELOX::IntegratorSundialsCVODE & integ = m->m_integratorCVODE;
	integ.m_stopTime = m->tEnd();
	// the components as the solver framework asks for them, then its loop without the files
	VELOX::IntegratorInterface * ii = m->integratorInterface();
	VELOX::LESInterface * les = m->lesInterface();
	ii->init(m.get(), m->t0(), m->y0(), les, m->preconditionerInterface(), m->jacobianInterface());
	m->stepCompleted(integ.t(), integ.yOut(integ.t()));
	m->cacheOutputs(m->t0(), m->y0());
	double tOut = m->nextOutputTime(m->t0());
	unsigned long allocations = 0;
	steps = 0;
	while (integ.t() < m->tEnd()) {
		const unsigned long before = s_allocations.load();
		s_counting = true;
		const int r = integ.step();
		s_counting = false;
		if (steps == 0)
			firstStep = s_allocations.load() - before;
		else
			allocations += s_allocations.load() - before;
		if (r != 1)
			throw ZEP::Exception("Error during integrator step call.", "[allocationsInSteps]");
		++steps;
		const double t = integ.t();
		m->stepCompleted(t, integ.yOut(t));
		while (t + 1e-8 >= tOut && tOut <= m->tEnd() + 1e-8) {
			m->cacheOutputs(tOut, integ.yOut(tOut));
			tOut = m->nextOutputTime(tOut);
		}
	}
	return allocations;
}

void demonstrationRoomAllocations(benchmark::State & state) {
	prepareEnvironment();
	unsigned long a1 = 0, a10 = 0, s1 = 0, s10 = 0, first = 0, aKLU = 0, sKLU = 0, firstKLU = 0;
	for (auto _ : state) {
		try {
			a1 = allocationsInSteps(1, "", s1, first);
			a10 = allocationsInSteps(10, "", s10, first);
			aKLU = allocationsInSteps(10, "KLU", sKLU, firstKLU);
		}
		catch (ZEP::Exception & ex) {
			state.SkipWithError(ex.what());
			return;
		}
	}
	state.counters["allocsFirstStep"] = first;
	state.counters["steps1Day"] = s1;
	state.counters["allocsInSteps1Day"] = a1;
	state.counters["steps10Days"] = s10;
	state.counters["allocsInSteps10Days"] = a10;
	state.counters["allocsInStepsKLU10Days"] = aKLU;
}

void printSummary() {
	if (s_runs.empty())
		return;
	// processor time: on a loaded machine it varies less than the wall-clock time
	std::printf("\n%-20s %6s %9s %9s %6s %9s %9s %6s %10s %10s\n", "case", "states", "default s", "KLU s", "ratio",
				"def cpu s", "KLU cpu s", "ratio", "def us/st", "KLU us/st");
	for (const auto & c : s_runs) {
		const auto def = c.second.find("");
		const auto klu = c.second.find("KLU");
		if (def == c.second.end() || klu == c.second.end())
			continue;
		const roomsolvers::RunResult & a = def->second;
		const roomsolvers::RunResult & b = klu->second;
		std::printf("%-20s %6u %9.3f %9.3f %6.2f %9.3f %9.3f %6.2f %10.1f %10.1f\n", c.first.c_str(), a.states,
					a.seconds, b.seconds, b.seconds / a.seconds, a.cpuSeconds, b.cpuSeconds, b.cpuSeconds / a.cpuSeconds,
					a.cpuSeconds / a.states * 1e6, b.cpuSeconds / b.states * 1e6);
	}
	// the integration's own spread: KLU with the relative tolerance changed in the 12th digit
	std::printf("\nagreement over the year (relative deviations; room air: largest hourly difference)\n");
	for (const auto & c : s_runs) {
		const auto def = c.second.find("");
		const auto klu = c.second.find("KLU");
		if (def == c.second.end() || klu == c.second.end())
			continue;
		const roomsolvers::Deviation d = roomsolvers::compare(klu->second, def->second);
		roomsolvers::Deviation spread;
		try {
			spread = roomsolvers::noise(klu->second, s_configs[c.first], 0, YEAR);
		}
		catch (ZEP::Exception & ex) {
			std::printf("%s: %s\n", c.first.c_str(), ex.what());
			continue;
		}
		std::printf("%-20s default vs KLU: %s -> limits %s, within 5x spread %s\n", c.first.c_str(), d.text().c_str(),
					d.holds() ? "hold" : "exceeded", d.withinNoise(spread, 5) ? "yes" : "NO");
		std::printf("%-20s KLU spread:     %s -> limits %s\n", "", spread.text().c_str(),
					spread.holds() ? "hold" : "exceeded");
	}
}

} // namespace

BENCHMARK(demonstrationRoomYear)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(demonstrationRoomYearKLU)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(heavyRoomYear)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(heavyRoomYearKLU)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(demonstrationRoomAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char ** argv) {
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
		return 1;
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	printSummary();
	return 0;
}
