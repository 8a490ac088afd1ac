// One simulated year of the demonstration room and of a heavy room (hourly outputs,
// no result files) with the model's default CVODE + KLU numerics; and the demonstration
// room's year through the FMU's co-simulation with hourly communication steps and zero
// loads, as an FMI host drives it (the library loaded with dlopen from the unpacked FMU),
// with its time relative to the in-process year of the same run.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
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

#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_FMU2ModelDescription.h>
#include <MV_MorvaneModelFMU.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include "SolverControlFramework.h"

namespace {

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

// Runs one simulated year of the room set up by `configure` and reports the solver's counts;
// the run's wall-clock time goes to seconds when given.
template <typename Configure>
void roomYear(benchmark::State & state, Configure configure, double * seconds = nullptr) {
	prepareEnvironment();
	MV::Database db;
	db.init();
	unsigned int steps = 0, rhs = 0, jacEvals = 0, nIters = 0, n = 0;
	QTemporaryDir logDir;
	for (auto _ : state) {
		state.PauseTiming();
		std::unique_ptr<MV::MorvaneModelInterface> m(new MV::MorvaneModelInterface);
		try {
			configure(*m, db);
			m->initClimate(Pavix::Directories::databasesDir() + "/DB_climate", QString());
			m->init(db);
		}
		catch (ZEP::Exception & ex) {
			state.SkipWithError(ex.what());
			return;
		}
		m->m_integratorCVODE.m_stopTime = m->tEnd();
		VELOX::SolverControlFramework fw;
		fw.setModel(m.get());
		fw.setOutputScheduler(m.get());
		fw.m_logDirectory = ZEP::Path(logDir.path().toStdString());
		state.ResumeTiming();
		const auto start = std::chrono::steady_clock::now();
		try {
			fw.restart(0);
		}
		catch (ZEP::Exception & ex) {
			state.SkipWithError(ex.what());
			return;
		}
		if (seconds != nullptr)
			*seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		const VELOX::IntegratorSundialsCVODE & cv = m->m_integratorCVODE;
		steps = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_STEPS);
		rhs = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_RHSEVALS);
		jacEvals = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_DLS_JACEVALS);
		nIters = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_NITERS);
		n = m->n();
		benchmark::DoNotOptimize(m->m_outputManager.m_maxRoomAirTemperature);
	}
	state.counters["states"] = n;
	state.counters["steps"] = steps;
	state.counters["rhs"] = rhs;
	state.counters["jacEvals"] = jacEvals;
	state.counters["newtonIters"] = nIters;
}

void demonstrationRoomYear(benchmark::State & state) {
	roomYear(state, [](MV::MorvaneModelInterface &, MV::Database &) {}, &g_demonstrationRoomSeconds);
}

// Six constructions (two outside walls, one with the demonstration window, four inside)
// of `layers` alternating concrete / insulation layers each; 4 layers give about
// 100 elements per construction.
void heavyRoomYear(benchmark::State & state) {
	const int layers = static_cast<int>(state.range(0));
	roomYear(state, [layers](MV::MorvaneModelInterface & m, MV::Database & db) {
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
			throw ZEP::Exception("The demonstration room has no constructions.", "[heavyRoomYear]");
		const MV::RoomConstruction outside = cs.front();
		MV::RoomConstruction inside = outside;
		inside.m_type = MV::RoomConstruction::INSIDE;
		inside.m_windowId = 0;
		inside.m_shadingTypeId = 0;
		inside.m_windowArea = 0;
		inside.m_area = 12;
		cs.assign(1, outside);
		MV::RoomConstruction plainOutside = inside;
		plainOutside.m_type = MV::RoomConstruction::OUTSIDE;
		plainOutside.m_orientation = 180;
		cs.push_back(plainOutside);
		for (int k = 0; k < 4; ++k)
			cs.push_back(inside);
		for (MV::RoomConstruction & c : cs)
			c.m_constructionId = ct.m_id;
		m.m_room.m_shadingControlModel.m_structuralShading.resize(cs.size());
	});
}


/*! The FMI functions the host needs. */
struct Library {
	void *								handle = nullptr;
	fmi2InstantiateTYPE *				instantiate = nullptr;
	fmi2FreeInstanceTYPE *				freeInstance = nullptr;
	fmi2SetRealTYPE *					setReal = nullptr;
	fmi2GetRealTYPE *					getReal = nullptr;
	fmi2EnterInitializationModeTYPE *	enterInitializationMode = nullptr;
	fmi2ExitInitializationModeTYPE *	exitInitializationMode = nullptr;
	fmi2DoStepTYPE *					doStep = nullptr;

	~Library() {
		if (handle != nullptr)
			dlclose(handle);
	}
	template <typename F>
	bool find(F * & f, const char * name) {
		f = reinterpret_cast<F *>(dlsym(handle, name));
		return f != nullptr;
	}
	bool load(const std::string & file) {
		handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
		return handle != nullptr && find(instantiate, "fmi2Instantiate") && find(freeInstance, "fmi2FreeInstance") &&
			   find(setReal, "fmi2SetReal") && find(getReal, "fmi2GetReal") &&
			   find(enterInitializationMode, "fmi2EnterInitializationMode") &&
			   find(exitInitializationMode, "fmi2ExitInitializationMode") && find(doStep, "fmi2DoStep");
	}
};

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
	Library lib;
	if (!lib.load(dir.filePath("demo/binaries/linux64/MorvaneFMI2.so").toStdString())) {
		state.SkipWithError(dlerror());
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
		fmi2Component c = lib.instantiate("bench", fmi2CoSimulation, MV::FMU2_GUID, resources.c_str(), &callbacks,
										  fmi2False, fmi2False);
		if (c == nullptr || lib.setReal(c, inputs, 2, zero) != fmi2OK || lib.enterInitializationMode(c) != fmi2OK ||
			lib.exitInitializationMode(c) != fmi2OK) {
			if (c != nullptr)
				lib.freeInstance(c);
			state.SkipWithError("cannot initialise the FMU");
			return;
		}
		state.ResumeTiming();
		const auto start = std::chrono::steady_clock::now();
		for (double t = 0; t < 8760 * 3600.0 - 1; t += 3600) {
			if (lib.doStep(c, t, 3600, fmi2True) != fmi2OK || lib.getReal(c, &roomTemperature, 1, &T) != fmi2OK) {
				state.SkipWithError("step failed");
				break;
			}
		}
		const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		state.PauseTiming();
		lib.freeInstance(c);
		state.ResumeTiming();
		if (g_demonstrationRoomSeconds > 0)
			state.counters["vsInProcess"] = seconds / g_demonstrationRoomSeconds;
	}
	benchmark::DoNotOptimize(T);
}

} // namespace

BENCHMARK(demonstrationRoomYear)->Unit(benchmark::kMillisecond)->Iterations(1);
// after the in-process year, which it is compared with
BENCHMARK(coSimulationYear)->Unit(benchmark::kMillisecond)->Iterations(1);
// cost against wall elements: about 50, 100 (the heavy room) and 200 elements per construction
BENCHMARK(heavyRoomYear)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);
