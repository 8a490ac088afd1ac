// One simulated year of the demonstration room and of a heavy room (hourly outputs,
// no result files) with the model's default CVODE + KLU numerics.

#include <benchmark/benchmark.h>

#include <memory>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <Pavix_Directories.h>

#include <MV_ConstructionType.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>

#include "SolverControlFramework.h"

namespace {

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

// Runs one simulated year of the room set up by `configure` and reports the solver's counts.
template <typename Configure>
void roomYear(benchmark::State & state, Configure configure) {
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
	roomYear(state, [](MV::MorvaneModelInterface &, MV::Database &) {});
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

} // namespace

BENCHMARK(demonstrationRoomYear)->Unit(benchmark::kMillisecond)->Iterations(1);
// cost against wall elements: about 50, 100 (the heavy room) and 200 elements per construction
BENCHMARK(heavyRoomYear)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);
