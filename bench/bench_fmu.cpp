// One simulated year of the demonstration room in-process (solver framework, hourly
// outputs) and through the FMU's co-simulation with hourly communication steps and zero
// loads, as an FMI host drives it (the library loaded with dlopen from the unpacked FMU).
// The co-simulation reports its time relative to the in-process year of the same run.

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
#include <ZEP_Path.h>

#include <Pavix_Directories.h>

#include <MV_Database.h>
#include <MV_FMU2ModelDescription.h>
#include <MV_MorvaneModelFMU.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include "SolverControlFramework.h"

namespace {

const double YEAR = 31536000;
// Wall time of the last in-process year in seconds. It stays 0 until that benchmark has completed,
// and the co-simulation then reports no ratio.
double g_inProcessSeconds = 0;

// Sets up the process once, however often it is called. The static objects live until the program
// ends.
void prepareEnvironment() {
	static QTemporaryDir home;
	static bool done = false;
	if (done)
		return;
	done = true;
	ZEP::MessageHandlerRegistry::instance().messageHandler()->setConsoleVerbosityLevel(0);
	// Home and configuration directories are redirected to the temporary directory before the
	// application object exists, so that settings of the user do not influence the run.
	qputenv("HOME", home.path().toUtf8());
	qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
	qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
	// QCoreApplication keeps references to argc and argv, which must therefore live as long as the
	// application object.
	static int argc = 1;
	static char name[] = "bench_fmu";
	static char * argv[] = {name, nullptr};
	// the databases are found relative to the program; the FMU uses this application object
	static QCoreApplication app(argc, argv);
	Pavix::Directories::appname = "Morvane";
}


void inProcessYear(benchmark::State & state) {
	prepareEnvironment();
	MV::Database db;
	db.init();
	QTemporaryDir logDir;
	for (auto _ : state) {
		// Loading the climate and building the model are not timed, so the figure covers the
		// simulation alone.
		state.PauseTiming();
		std::unique_ptr<MV::MorvaneModelInterface> m(new MV::MorvaneModelInterface);
		try {
			m->initClimate(Pavix::Directories::databasesDir() + "/DB_climate", QString());
			m->init(db);
		}
		catch (ZEP::Exception & ex) {
			state.SkipWithError(ex.what());
			return;
		}
		m->m_integratorCVODE.m_stopTime = m->tEnd();
		VELOX::SolverControlFramework fw;
		// The model object has two roles, the equations and the output schedule, and is owned by
		// m, which outlives the framework.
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
		// Measured with a separate clock because the other benchmark needs the value, and the
		// benchmark library's own timing is not available to it here.
		g_inProcessSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		state.counters["steps"] = m->m_integratorCVODE.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_STEPS);
	}
}


/*! The FMI functions the host needs. */
struct Library {
	// Owned by this object: the destructor unloads the library, after which none of the function
	// pointers may be called. They may be used only if load() returned true.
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
		// The function type is deduced from the pointer passed in, so the name must belong to
		// exactly that FMI function; neither compiler nor dlsym() can check this.
		f = reinterpret_cast<F *>(dlsym(handle, name));
		return f != nullptr;
	}
	bool load(const std::string & file) {
		// RTLD_NOW makes unresolved symbols fail here and not in the middle of a timed run;
		// RTLD_LOCAL keeps the library's symbols from being used by libraries loaded later.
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
	// Declared before the library object, so the library is unloaded before its file is deleted
	// along with the directory.
	QTemporaryDir dir;
	// the FMU of the demonstration room, written as the solver program writes it
	{
		// The block ends the life of the database and the exporting model before the FMU is
		// loaded.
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
		// The order follows the FMI standard: instantiate, set the inputs, then enter and leave
		// initialisation mode before the first step.
		if (c == nullptr || lib.setReal(c, inputs, 2, zero) != fmi2OK || lib.enterInitializationMode(c) != fmi2OK ||
			lib.exitInitializationMode(c) != fmi2OK) {
			state.SkipWithError("cannot initialise the FMU");
			return;
		}
		state.ResumeTiming();
		const auto start = std::chrono::steady_clock::now();
		// Steps start at 0, 3600 and so on up to 31532400, which makes 8760 steps. The margin of
		// one second keeps a further step from starting at the end of the year.
		for (double t = 0; t < YEAR - 1; t += 3600) {
			if (lib.doStep(c, t, 3600, fmi2True) != fmi2OK || lib.getReal(c, &roomTemperature, 1, &T) != fmi2OK) {
				state.SkipWithError("step failed");
				// Leaves only the step loop, so that the instance is still freed below.
				break;
			}
		}
		const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
		state.PauseTiming();
		lib.freeInstance(c);
		state.ResumeTiming();
		// A value of 2 means that the co-simulation took twice as long. Without a preceding
		// in-process run, for instance when benchmarks are filtered, the counter is left out.
		if (g_inProcessSeconds > 0)
			state.counters["vsInProcess"] = seconds / g_inProcessSeconds;
	}
	benchmark::DoNotOptimize(T);
}

} // namespace

// in this order: the co-simulation compares itself with the in-process year
BENCHMARK(inProcessYear)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(coSimulationYear)->Unit(benchmark::kMillisecond)->Iterations(1);
