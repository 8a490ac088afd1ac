// One simulated year of the demonstration room and of heavy rooms (hourly outputs,
// no result files) with the model's default numerics (CVODE, the wall chains
// eliminated onto the room node) and the same with KLU. After the benchmarks a table
// gives the time ratio KLU / default per case, the time per state and whether the two
// runs agree (step counts, energies, degree hours, hourly room air temperature); a
// last case counts the allocations inside the integrator's steps. The demonstration room's year
// with the moisture balance, also with other nominal moisture storages of the non-hygroscopic
// materials, is given beside the year without it. The demonstration room's
// year also runs through the FMU's co-simulation with hourly communication steps and zero
// loads, as an FMI host drives it (the library loaded with dlopen from the unpacked FMU),
// with its time relative to the in-process year of the same run. The demonstration room's year
// with the detailed room model runs beside the standard's; the summary gives their time ratio
// (the detailed model is to stay within 1.5 times the standard's), and the allocation count
// covers both models.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <dlfcn.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <JlCompress.h>

#include <fmi2FunctionTypes.h>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <Pavix_Directories.h>

#include <VELOX_IntegratorSundialsCVODE.h>

#include <MV_Database.h>
#include <MV_FMU2ModelDescription.h>
#include <MV_MorvaneModelFMU.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include "common/RoomSolverComparison.h"
#include "FMI2LibraryTestUtils.h"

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

/*! Wall-clock time of the in-process year of the demonstration room in this run. */
double g_demonstrationRoomSeconds = 0;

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
/*! The cases with the moisture balance, which run with its one solver. */
std::set<std::string> s_moistureCases;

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
	g_demonstrationRoomSeconds = s_runs["demonstration room"][""].seconds;
}

void withDetailedModel(MV::MorvaneModelInterface & m, MV::Database &) {
	m.m_room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	m.m_room.m_radiantShareOfInternalLoads = 0.5;
}

// the same year with the detailed room model
void demonstrationRoomYearDetailed(benchmark::State & state) {
	roomYear(state, "demonstration room detailed", withDetailedModel, "");
}

void demonstrationRoomYearKLU(benchmark::State & state) {
	roomYear(state, "demonstration room", roomsolvers::Configure(), "KLU");
}

void withMoisture(MV::MorvaneModelInterface & m, MV::Database &) {
	m.m_room.m_moistureBalanceEnabled = true;
}

// the same year with the moisture balance (two states per node, KLU)
void demonstrationRoomMoistureYear(benchmark::State & state) {
	s_moistureCases.insert("demonstration room moisture");
	roomYear(state, "demonstration room moisture", withMoisture, "");
}

/*! The moisture year with the nominal storage of the non-hygroscopic materials (those that
	hold at most 2 kg/m3 at saturation) replaced by a linear isotherm of `saturation` kg/m3:
	how the storage chosen for them conditions the run. */
void nominalStorageYear(benchmark::State & state) {
	const double saturation = static_cast<double>(state.range(0)) / 1000;
	const roomsolvers::Configure configure = [saturation](MV::MorvaneModelInterface & m, MV::Database & db) {
		m.m_room.m_moistureBalanceEnabled = true;
		for (auto & p : db.m_materials) {
			MV::Material & mat = p.second;
			if (mat.m_sorptionIsotherm.valid() && mat.m_sorptionIsotherm.y().back() <= 2)
				mat.init({0, 1}, {0, saturation});
		}
	};
	const std::string name = "nominal storage " + std::to_string(state.range(0)) + " g/m3";
	s_moistureCases.insert(name);
	roomYear(state, name, configure, "");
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
								 unsigned long & firstStep, bool detailed = false)
{
	MV::Database db;
	db.init();
	std::unique_ptr<MV::MorvaneModelInterface> m(new MV::MorvaneModelInterface);
	if (detailed)
		withDetailedModel(*m, db);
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
	unsigned long aDetailed = 0, sDetailed = 0, firstDetailed = 0;
	for (auto _ : state) {
		try {
			a1 = allocationsInSteps(1, "", s1, first);
			a10 = allocationsInSteps(10, "", s10, first);
			aKLU = allocationsInSteps(10, "KLU", sKLU, firstKLU);
			aDetailed = allocationsInSteps(10, "", sDetailed, firstDetailed, true);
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
	state.counters["stepsDetailed10Days"] = sDetailed;
	state.counters["allocsInStepsDetailed10Days"] = aDetailed;
	if (a1 + a10 + aKLU + aDetailed > 0)
		state.SkipWithError("the integrator's steps allocate");
}

void quietLogger(fmi2ComponentEnvironment, fmi2String, fmi2Status, fmi2String, fmi2String, ...) {}


void coSimulationYear(benchmark::State & state) {
	prepareEnvironment();
	QTemporaryDir dir;
	// the FMU of the demonstration room, written as the solver program writes it
	{
		MV::Database db;
		db.init();
		const QString project = dir.filePath("demo.rmxml");
		QString err;
		if (!MV::Room().writeProjectFile(project, &db, err)) {
			state.SkipWithError(err.toStdString().c_str());
			return;
		}
		MV::MorvaneModelFMU model;
		try {
			model.init(ZEP::Path(project.toStdString()),
					   ZEP::Path((Pavix::Directories::databasesDir() + "/DB_climate").toStdString()));
		}
		catch (ZEP::Exception & ex) {
			state.SkipWithError(ex.what());
			return;
		}
		if (!model.export2FMU(ZEP::Path((QCoreApplication::applicationDirPath() + "/../lib").toStdString()),
							  ZEP::Path(project.toStdString()), ZEP::Path(dir.filePath("demo.fmu").toStdString()),
							  ZEP::Path(dir.filePath("demo_FMU").toStdString())) ||
			JlCompress::extractDir(dir.filePath("demo.fmu"), dir.filePath("demo")).isEmpty())
		{
			state.SkipWithError("cannot write or unpack the FMU");
			return;
		}
	}
	FMI2Library lib;
	std::string loadError;
	const bool loaded = lib.load(dir.filePath("demo/binaries/linux64/MorvaneFMI2.so").toStdString(), loadError);
	const std::unique_ptr<void, int (*)(void *)> closeLibrary(lib.handle, dlclose);
	if (!loaded) {
		state.SkipWithError(loadError.c_str());
		return;
	}
	const fmi2CallbackFunctions callbacks = {quietLogger, std::calloc, std::free, nullptr, nullptr};
	const std::string resources = "file://" + dir.filePath("demo/resources").toStdString();
	const fmi2ValueReference inputs[2] = {2001, 2002};
	const double zero[2] = {0, 0};
	const fmi2ValueReference roomTemperature = 1010;
	double T = 0;
	for (auto _ : state) {
		state.PauseTiming();
		fmi2Component c = lib.fmi2Instantiate("bench", fmi2CoSimulation, MV::FMU2_GUID, resources.c_str(),
											  &callbacks, fmi2False, fmi2False);
		if (c == nullptr || lib.fmi2SetReal(c, inputs, 2, zero) != fmi2OK ||
			lib.fmi2EnterInitializationMode(c) != fmi2OK || lib.fmi2ExitInitializationMode(c) != fmi2OK) {
			if (c != nullptr)
				lib.fmi2FreeInstance(c);
			state.SkipWithError("cannot initialise the FMU");
			return;
		}
		state.ResumeTiming();
		const auto start = std::chrono::steady_clock::now();
		for (double t = 0; t < 8760 * 3600.0 - 1; t += 3600) {
			if (lib.fmi2DoStep(c, t, 3600, fmi2True) != fmi2OK ||
				lib.fmi2GetReal(c, &roomTemperature, 1, &T) != fmi2OK) {
				state.SkipWithError("step failed");
				break;
			}
		}
		const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		state.PauseTiming();
		lib.fmi2FreeInstance(c);
		state.ResumeTiming();
		if (g_demonstrationRoomSeconds > 0)
			state.counters["vsInProcess"] = seconds / g_demonstrationRoomSeconds;
	}
	benchmark::DoNotOptimize(T);
}

/*! Counts, energies and degree hours in full precision, and an FNV-1a hash of the bits of
	the hourly room air temperatures. */
std::string fingerprint(const roomsolvers::RunResult & r) {
	std::uint64_t h = 14695981039346656037ull;
	for (double v : r.roomAirTemperature) {
		std::uint64_t bits;
		std::memcpy(&bits, &v, sizeof(bits));
		for (int k = 0; k < 8; ++k) {
			h ^= (bits >> (8 * k)) & 0xff;
			h *= 1099511628211ull;
		}
	}
	char buf[256];
	std::snprintf(buf, sizeof(buf), "steps %u rhs %u newton %u jac %u setups %u heating %.17g cooling %.17g "
				  "degree hours %.17g air %016llx", r.steps, r.rhsEvals, r.newtonIters, r.jacEvals, r.linSetups,
				  r.heatingEnergy, r.coolingEnergy, r.degreeHours, static_cast<unsigned long long>(h));
	return buf;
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
	// the moisture cases run with one solver: their time beside the year without moisture
	const auto dry = s_runs.find("demonstration room");
	const roomsolvers::RunResult * dryRun = nullptr;
	if (dry != s_runs.end() && dry->second.find("") != dry->second.end())
		dryRun = &dry->second.find("")->second;
	bool header = false;
	for (const auto & c : s_runs) {
		const auto def = c.second.find("");
		if (s_moistureCases.count(c.first) == 0 || def == c.second.end())
			continue;
		if (!header) {
			std::printf("\n%-28s %6s %-14s %9s %9s %8s %8s %6s %9s\n", "moisture balance", "states", "solver",
						"wall s", "cpu s", "steps", "rhs", "jac", "vs dry");
			header = true;
		}
		const roomsolvers::RunResult & r = def->second;
		std::printf("%-28s %6u %-14s %9.3f %9.3f %8u %8u %6u %9.2f\n", c.first.c_str(), r.states, r.solver.c_str(),
					r.seconds, r.cpuSeconds, r.steps, r.rhsEvals, r.jacEvals,
					dryRun != nullptr ? r.cpuSeconds / dryRun->cpuSeconds : 0.0);
	}
	// the two room models side by side
	const auto standard = s_runs.find("demonstration room");
	const auto detailed = s_runs.find("demonstration room detailed");
	if (standard != s_runs.end() && detailed != s_runs.end() && standard->second.count("") != 0 &&
		detailed->second.count("") != 0)
	{
		const roomsolvers::RunResult & a = standard->second.find("")->second;
		const roomsolvers::RunResult & b = detailed->second.find("")->second;
		std::printf("\n%-28s %6s %9s %9s %8s %8s %6s\n", "room model", "states", "wall s", "cpu s", "steps", "rhs", "jac");
		std::printf("%-28s %6u %9.3f %9.3f %8u %8u %6u\n", "standard", a.states, a.seconds, a.cpuSeconds, a.steps,
					a.rhsEvals, a.jacEvals);
		std::printf("%-28s %6u %9.3f %9.3f %8u %8u %6u\n", "detailed", b.states, b.seconds, b.cpuSeconds, b.steps,
					b.rhsEvals, b.jacEvals);
		const double ratio = b.cpuSeconds / a.cpuSeconds;
		std::printf("detailed / standard (cpu): %.2f, within 1.5: %s\n", ratio, ratio <= 1.5 ? "yes" : "NO");
	}
	// a change that keeps the numerics keeps these lines to the last bit
	std::printf("\nfingerprints (counts, energies, degree hours, hash of the hourly room air temperatures)\n");
	for (const auto & c : s_runs)
		for (const auto & s : c.second)
			std::printf("%-20s %-4s %s\n", c.first.c_str(), s.first.empty() ? "def" : s.first.c_str(),
						fingerprint(s.second).c_str());
}

} // namespace

BENCHMARK(demonstrationRoomYear)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(demonstrationRoomYearDetailed)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
// after the in-process year, which it is compared with
BENCHMARK(coSimulationYear)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(demonstrationRoomYearKLU)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(demonstrationRoomMoistureYear)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
// saturation in g/m3; the built-in nominal storage is 1000
BENCHMARK(nominalStorageYear)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)
	->UseManualTime();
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
