// The demonstration room's year as the main window runs it and saves its results (the run's
// steps in this process, with the databases and the climate listing already read, as the window
// holds them, and the result files written) beside the same year through the solver program
// (MorvaneSolver --run: a process of its own that reads the databases and the project, runs and
// writes its results, summary and log); and 16 demonstration rooms through scripts/batch with
// 8 runs at once beside 16 runs of the solver program one after the other.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <Pavix_Directories.h>

#include <MV_Climate.h>
#include <MV_Database.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include <SimulationRun.h>
#include <SolverControlFramework.h>

namespace {

QTemporaryDir & scratch() {
	static QTemporaryDir dir;
	return dir;
}

/*! A scratch HOME, the application object, and the demonstration room as a project file. */
QString demonstrationProject() {
	static QString project;
	if (!project.isEmpty())
		return project;
	const QString home = scratch().path() + "/home";
	QDir().mkpath(home);
	qputenv("HOME", home.toUtf8());
	qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
	qputenv("XDG_DATA_HOME", (home + "/.local/share").toUtf8());
	static int argc = 1;
	static char name[] = "bench_run";
	static char * argv[] = {name, nullptr};
	static QCoreApplication app(argc, argv);
	Pavix::Directories::appname = "Morvane";
	ZEP::MessageHandlerRegistry::instance().messageHandler()->setConsoleVerbosityLevel(0);
	MV::Database db;
	db.init();
	project = scratch().path() + "/demonstration room.rmxml";
	QString error;
	if (!MV::Room().writeProjectFile(project, &db, error))
		project.clear();
	return project;
}

QString solver() {
	return QCoreApplication::applicationDirPath() + "/MorvaneSolver";
}

bool runSolver(const QStringList & args) {
	QProcess p;
	p.start(solver(), args);
	return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

/*! The main window's run of the year and its automatic save: the databases and the climate
	listing are read when the window starts, the run copies them, as here. */
void demonstrationRoomYearInTheProgram(benchmark::State & state) {
	const QString project = demonstrationProject();
	MV::Database db;
	db.init();
	MV::Room room;
	room.readProjectFile(project, db);
	MV::Climate climate;
	climate.parseClimateDataDir(Pavix::Directories::databasesDir() + "/DB_climate",
								Pavix::Directories::userDataDir() + "/DB_climate");
	const QString work = scratch().path() + "/program";
	ZEP::MessageHandler * handler = ZEP::MessageHandlerRegistry::instance().messageHandler();
	for (auto _ : state) {
		QDir(work).removeRecursively();
		QDir().mkpath(work + "/log");
		QDir().mkpath(work + "/results");
		SimulationRun::startScreenLog(work + "/log/screenlog.txt");
		std::string error;
		handler->openLogFile((work + "/log/screenlog.txt").toStdString(), true, error);
		MV::MorvaneModelInterface m;
		VELOX::SolverControlFramework framework;
		SimulationRun::initModel(m, room, climate, db);
		SimulationRun::prepareOutputs(m);
		SimulationRun::integrate(framework, m, work + "/log");
		SimulationRun::completeResults(m);
		if (!SimulationRun::writeResultFiles(m, work + "/results").isEmpty())
			state.SkipWithError("result files not written");
		handler->closeLogFile();
	}
}

/*! The same year through the solver program, from its start to its results in place. */
void demonstrationRoomYearThroughRun(benchmark::State & state) {
	const QString project = demonstrationProject();
	const QString results = scratch().path() + "/run";
	for (auto _ : state) {
		QDir(results).removeRecursively();
		if (!runSolver({"--run=" + results, "--quiet", project}))
			state.SkipWithError("MorvaneSolver --run failed");
	}
}

/*! 16 demonstration rooms, one solver program after the other. */
void sixteenRoomsOneAfterTheOther(benchmark::State & state) {
	const QString project = demonstrationProject();
	const QString root = scratch().path() + "/single";
	for (auto _ : state) {
		QDir(root).removeRecursively();
		for (int i = 0; i < 16; ++i)
			if (!runSolver({"--run=" + root + "/" + QString::number(i), "--quiet", project}))
				state.SkipWithError("MorvaneSolver --run failed");
	}
}

/*! 16 demonstration rooms through scripts/batch, 8 at once. */
void sixteenRoomsInABatchOfEight(benchmark::State & state) {
	const QString project = demonstrationProject();
	const QString projects = scratch().path() + "/projects";
	QDir().mkpath(projects);
	QStringList files;
	for (int i = 0; i < 16; ++i) {
		files << projects + "/room " + QString::number(i) + ".rmxml";
		QFile::remove(files.back());
		QFile::copy(project, files.back());
	}
	const QString root = scratch().path() + "/batch";
	const QString script = QString(MV_SOURCE_DIR) + "/scripts/batch";
	qputenv("MORVANE_SOLVER", solver().toUtf8());
	for (auto _ : state) {
		QDir(root).removeRecursively();
		QProcess p;
		p.start(script, QStringList({"-j", "8", root}) + files);
		if (!p.waitForFinished(600000) || p.exitCode() != 0)
			state.SkipWithError("scripts/batch failed");
	}
}

} // namespace

BENCHMARK(demonstrationRoomYearInTheProgram)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(demonstrationRoomYearThroughRun)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(sixteenRoomsOneAfterTheOther)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(sixteenRoomsInABatchOfEight)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_MAIN();
