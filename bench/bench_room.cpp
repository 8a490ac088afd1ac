// One simulated year of the demonstration room (hourly outputs, no result files)
// with the model's default CVODE + KLU numerics.

#include <benchmark/benchmark.h>

#include <memory>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <Pavix_Directories.h>

#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "SolverControlFramework.h"

namespace {

void demonstrationRoomYear(benchmark::State & state) {
	ZEP::MessageHandlerRegistry::instance().messageHandler()->setConsoleVerbosityLevel(0);
	// the databases are found relative to the program; the user data goes to a scratch HOME
	static QTemporaryDir home;
	qputenv("HOME", home.path().toUtf8());
	qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
	qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
	static int argc = 1;
	static char name[] = "bench_room";
	static char * argv[] = {name, nullptr};
	static QCoreApplication app(argc, argv);
	Pavix::Directories::appname = "Morvane";

	MV::Database db;
	db.init();
	unsigned int steps = 0, rhs = 0, jacEvals = 0, nIters = 0;
	for (auto _ : state) {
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
		fw.setModel(m.get());
		fw.setOutputScheduler(m.get());
		fw.m_logDirectory = ZEP::Path(home.path().toStdString());
		try {
			fw.restart(0);
		}
		catch (ZEP::Exception & ex) {
			state.SkipWithError(ex.what());
			return;
		}
		const VELOX::IntegratorSundialsCVODE & cv = m->m_integratorCVODE;
		steps = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_STEPS);
		rhs = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_RHSEVALS);
		jacEvals = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_DLS_JACEVALS);
		nIters = cv.stats(VELOX::IntegratorSundialsCVODE::STAT_NUM_NITERS);
		benchmark::DoNotOptimize(m->m_outputManager.m_maxRoomAirTemperature);
	}
	state.counters["steps"] = steps;
	state.counters["rhs"] = rhs;
	state.counters["jacEvals"] = jacEvals;
	state.counters["newtonIters"] = nIters;
}

} // namespace

BENCHMARK(demonstrationRoomYear)->Unit(benchmark::kMillisecond)->Iterations(1);
