// The solver program as the model export starts it: command line, exit codes and
// messages, the Modelica package and the FMU of the demonstration room, and what a
// failed export leaves behind.

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <JlCompress.h>


#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <Pavix_Directories.h>
#include <Pavix_FileErrorText.h>

#include <MV_Database.h>
#include <MV_FMU2ModelDescription.h>
#include <MV_FMU2Variables.h>
#include <MV_Material.h>
#include <MV_Room.h>

#include "../../base/tests/common/EnvironmentScope.h"
#include "../../base/tests/common/PerTestEnvironmentGuard.h"
#include "../../base/tests/common/PerTestHome.h"
#include "../../base/tests/common/RegisteredListener.h"
#include "../../base/tests/common/PrivateDisk.h"
#include "../../base/tests/common/ProcessState.h"
#include "../../model/tests/FMUTestUtils.h"
#include "../../fmu/tests/FMI2LibraryTestUtils.h"

namespace {

const QString SOLVER = QString(MV_BINARY_DIR) + "/bin/MorvaneSolver";

/*! The text without the console colour codes, as the export dialog shows it. */
QString plain(QString text) {
	for (const char * code : ZEP::TERMINAL_CODES)
		text.remove(QString::fromLatin1(code));
	return text;
}

QStringList sorted(QStringList list) {
	list.sort();
	return list;
}

struct Outcome {
	int			exitCode = -1;
	bool		timedOut = false;
	QString		out;
	QString		err;
};

/*! The longest a run of the program may take here; four runs fit several times into the
	watchdog of the private disk, so that one that hangs fails its test instead of ending
	the test program. */
const int RUN_LIMIT_MS = 10000;
static_assert(4 * RUN_LIMIT_MS <= PrivateDisk::Mount::WATCHDOG_SECONDS * 1000 * 3 / 4, "runs must fit the watchdog");

/*! A scratch HOME for this process and the programs it starts (no user data of the machine),
	the application object, and a HOME of its own for each test (see PerTestHome). */
class SolverTestEnvironment : public testing::Environment {
public:
	void SetUp() override {
		m_home.reset(new QTemporaryDir);
		ASSERT_TRUE(m_home->isValid());
		qputenv("HOME", QFile::encodeName(m_home->path()));
		qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->path() + "/.config"));
		qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->path() + "/.local/share"));
		Pavix::Directories::appname = "Morvane";
		ZEP::MessageHandlerRegistry::instance().messageHandler()->setConsoleVerbosityLevel(0);
		static int argc = 1;
		static char name[] = "test_morvanesolver";
		static char * argv[] = {name, nullptr};
		// the built-in database is found relative to the program
		m_app.reset(new QCoreApplication(argc, argv));
		// what one test puts into the user data folder never reaches the next
		m_perTestHome.reset(new testsupport::RegisteredListener<testsupport::PerTestHome>);
	}
	void TearDown() override {
		m_perTestHome.reset();
		m_app.reset();
		m_home.reset();
	}
private:
	std::unique_ptr<QTemporaryDir>		m_home;
	std::unique_ptr<QCoreApplication>	m_app;
	std::unique_ptr<testsupport::RegisteredListener<testsupport::PerTestHome> >	m_perTestHome;
};

testing::Environment * const env = testing::AddGlobalTestEnvironment(new SolverTestEnvironment);

class SolverProgram : public testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		ASSERT_TRUE(QFileInfo(SOLVER).isExecutable()) << SOLVER.toStdString();
		m_project = m_tmp.filePath("demo room.rmxml");
		ASSERT_NO_FATAL_FAILURE(writeProject(MV::Room(), m_project));
	}

	/*! Writes the room as a project file that refers to the built-in database. */
	static void writeProject(const MV::Room & room, const QString & file) {
		MV::Database db;
		db.init();
		QString err;
		ASSERT_TRUE(room.writeProjectFile(file, &db, err)) << err.toStdString();
	}

	/*! Runs the program without a shell; a program that has not ended after timeoutMs is killed
		(timedOut). */
	Outcome run(const QStringList & args, int timeoutMs = 120000) {
		QProcess p;
		p.start(SOLVER, args);
		Outcome r;
		if (!p.waitForFinished(timeoutMs)) {
			r.timedOut = p.state() != QProcess::NotRunning;
			p.kill();
			p.waitForFinished(5000);
			return r;
		}
		if (p.exitStatus() != QProcess::NormalExit)
			return r;
		r.exitCode = p.exitCode();
		r.out = plain(QString::fromUtf8(p.readAllStandardOutput()));
		r.err = plain(QString::fromUtf8(p.readAllStandardError()));
		return r;
	}

	static QByteArray content(const QString & file) {
		QFile f(file);
		return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
	}

	static bool write(const QString & file, const QByteArray & data) {
		QFile f(file);
		return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
	}

	QTemporaryDir								m_tmp;
	QString										m_project;
};

} // namespace


TEST_F(SolverProgram, HelpAndUsageErrors) {
	const Outcome help = run({"--help"});
	EXPECT_EQ(help.exitCode, 0);
	EXPECT_TRUE(help.out.startsWith("Usage: MorvaneSolver --modelica-export=<file> <project file>\n")) << help.out.toStdString();
	// every line kind that the calling program reads
	for (const char * kind : {"file error: <kind>: <file>", "invalid-name: <name>", "project-unreadable: <project file>",
							  "climate-missing: <climate location>", "climate-not-carried: <climate location>",
							  "climate-unreadable: <climate location>",
							  "model-invalid: <project file>", "cause: <message>"})
		EXPECT_TRUE(help.out.contains(QString("  MorvaneSolver: ") + kind + "\n")) << kind;
	// the variable of the test stop, which every export reads
	EXPECT_TRUE(help.out.contains("\nFor tests:\n  MV_SOLVER_TEST_STOP_AT_WRITE=<file name>\n")) << help.out.toStdString();

	const QString fmu = "--fmu-export=" + m_tmp.filePath("x.fmu");
	const QString root = "--fmu-result-root=" + m_tmp.filePath("x_FMU");
	const QString modelica = "--modelica-export=" + m_tmp.filePath("m.mo");
	const struct { QStringList args; const char * message; } cases[] = {
		{{}, "Neither --modelica-export nor --fmu-export is given."},
		{{m_project}, "Neither --modelica-export nor --fmu-export is given."},
		{{"--fmu-exprt=x.fmu", m_project}, "Unknown option '--fmu-exprt=x.fmu'."},
		{{modelica, fmu, root, m_project}, "Either --modelica-export or --fmu-export may be given, not both."},
		{{fmu, m_project}, "--fmu-export needs --fmu-result-root as well."},
		{{root, m_project}, "--fmu-result-root is given without --fmu-export."},
		{{modelica}, "No project file is given."},
		{{m_project, modelica}, "must be the last argument."},
		{{modelica, m_project, m_project}, "Only one project file may be given"},
		{{"--modelica-export=", m_project}, "The option --modelica-export needs a value."},
		{{"--modelica-export=\"\"", m_project}, "The option --modelica-export needs a value."},
		{{modelica, modelica, m_project}, "The option --modelica-export is given twice."},
		// the language id becomes part of a path
		{{"--lang=../../x", modelica, m_project}, "The option --lang needs a language id of two lower-case letters"},
		{{"--lang=DE", modelica, m_project}, "not 'DE'."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.args.join(' ').toStdString());
		const Outcome r = run(c.args);
		EXPECT_EQ(r.exitCode, 2);
		EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
		EXPECT_TRUE(r.err.contains("Usage: MorvaneSolver"));
	}
	EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath("x.fmu")));
	EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath("m")));
}


TEST_F(SolverProgram, ModelicaPackageBesideTheChosenFile) {
	// as the dialog sends it (no quotes), and in the quoted form
	for (const bool quoted : {false, true}) {
		SCOPED_TRACE(quoted);
		const QString dir = m_tmp.filePath(quoted ? "quoted exports" : "exports");
		ASSERT_TRUE(QDir().mkpath(dir));
		const QString chosen = dir + "/modelica_demo.v2.mo";
		const Outcome r = run({"--modelica-export=" + (quoted ? "\"" + chosen + "\"" : chosen), m_project});
		EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
		// the package directory: the chosen file's base name beside it
		const QString package = dir + "/modelica_demo";
		EXPECT_TRUE(r.out.contains("writing the Modelica package '" + package + "'")) << r.out.toStdString();
		for (const char * f : {"package.mo", "Morvane.mo", "Room.mo", "Wall1.mo", "Climate.mo", "climate_data.txt",
							   "Schedules.mo", "schedule_data.txt"})
			EXPECT_TRUE(QFileInfo(package + "/" + f).isFile()) << f;
		EXPECT_TRUE(content(package + "/package.mo").contains("package modelica_demo"));
	}
}


TEST_F(SolverProgram, FailedModelicaExportLeavesNothingBehind) {
	// the dialog made the folder; something in it is in the way of one file
	const QString package = m_tmp.filePath("modelica_demo");
	ASSERT_TRUE(QDir().mkpath(package + "/Wall1.mo"));
	ASSERT_TRUE(write(package + "/notes.txt", "mine"));
	const Outcome r = run({"--modelica-export=" + m_tmp.filePath("modelica_demo.mo"), m_project});
	EXPECT_EQ(r.exitCode, 1);
	EXPECT_TRUE(r.err.contains("Could not write wall model file '" + package + "/Wall1.mo'")) << r.err.toStdString();
	EXPECT_TRUE(r.err.contains("Could not write the Modelica package '" + package + "'"));
	// only what was there before
	EXPECT_EQ(sorted(QDir(package).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)),
			  QStringList({"Wall1.mo", "notes.txt"}));
	EXPECT_EQ(content(package + "/notes.txt"), QByteArray("mine"));

	// a project that cannot be read: exit code 1, the file named, no folder made
	const QString missing = m_tmp.filePath("missing.rmxml");
	const Outcome m = run({"--modelica-export=" + m_tmp.filePath("other.mo"), missing});
	EXPECT_EQ(m.exitCode, 1);
	EXPECT_TRUE(m.err.contains(missing)) << m.err.toStdString();
	EXPECT_TRUE(m.err.contains("\nMorvaneSolver: project-unreadable: " + missing + "\n")) << m.err.toStdString();
	EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath("other")));

	// names that are no Modelica identifier: refused before anything is read or made
	for (const QString & name : {QString("1st"), QString::fromUtf8("Büro ärger"), QString("model"), QString()}) {
		SCOPED_TRACE(name.toStdString());
		const Outcome bad = run({"--modelica-export=" + m_tmp.filePath(name + ".v2.mo"), missing});
		EXPECT_EQ(bad.exitCode, 1);
		if (!name.isEmpty()) {
			EXPECT_TRUE(bad.err.contains("Invalid Modelica package name '" + name + "'")) << bad.err.toStdString();
		}
		EXPECT_TRUE(bad.err.contains("\nMorvaneSolver: invalid-name: " + name + "\n")) << bad.err.toStdString();
		EXPECT_FALSE(bad.err.contains("project-unreadable"));
		if (!name.isEmpty()) {
			EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath(name)));
		}
	}
}


// Both exports onto a disk of the test's own that is full or read-only: the exit status, the
// file with the system's reason, the line for the calling program that names the kind, and
// nothing on the disk but what was there before (an earlier FMU byte for byte).
TEST_F(SolverProgram, FullOrReadOnlyDiskNamesTheFileAndTheKind) {
	const QString diskDir = m_tmp.filePath("disk");
	ASSERT_TRUE(QDir().mkpath(diskDir));
	MV_MOUNT_PRIVATE_DISK(disk, diskDir.toStdString(), 256);
	const QString fmu = diskDir + "/demo.fmu";
	const QByteArray earlierFmu("PK earlier fmu");
	ASSERT_TRUE(write(fmu, earlierFmu));
	const QString package = diskDir + "/modelica_demo";
	const QStringList fmuArgs = {"--fmu-export=" + fmu, "--fmu-result-root=" + diskDir + "/demo_FMU", m_project};
	const QStringList modelicaArgs = {"--modelica-export=" + package + ".mo", m_project};

	const struct {
		bool readOnly;
		const QStringList * args;
		QString file;		// the file or folder that cannot be written
		const char * kind;
		int error;
		const char * what;
	} cases[] = {
		{false, &fmuArgs, fmu, "no-space", ENOSPC, "the FMU"},
		{false, &modelicaArgs, package + "/climate_data.txt", "no-space", ENOSPC, "the Modelica package"},
		{true, &fmuArgs, fmu, "read-only-file-system", EROFS, "the FMU"},
		{true, &modelicaArgs, package, "read-only-file-system", EROFS, "the Modelica package"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.args->first().toStdString() + (c.readOnly ? " read-only" : " full"));
		// the full disk keeps the package folder that the export dialog made; the read-only one has none
		if (c.readOnly) {
			disk.unfill();
			QDir(package).removeRecursively();
			ASSERT_TRUE(disk.setReadOnly(true));
		}
		else {
			ASSERT_TRUE(QDir().mkpath(package));
			ASSERT_TRUE(disk.fill());
		}
		const QStringList before = QDir(diskDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
		const Outcome r = run(*c.args, RUN_LIMIT_MS); // a write that never ends on the full disk
		ASSERT_FALSE(r.timedOut) << "MorvaneSolver did not end within " << RUN_LIMIT_MS / 1000 << " s";
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_TRUE(r.err.contains("': could not write '" + c.file + "': " + Pavix::FileErrorText::reasonOfErrno(c.error)
								   + ".")) << r.err.toStdString();
		EXPECT_TRUE(r.err.contains(QString("\nMorvaneSolver: file error: %1: %2\n").arg(c.kind, c.file)))
			<< r.err.toStdString();
		EXPECT_EQ(content(fmu), earlierFmu);
		EXPECT_EQ(QDir(diskDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
		EXPECT_TRUE(QDir(package).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
		if (c.readOnly) {
			ASSERT_TRUE(disk.setReadOnly(false));
		}
	}
}


TEST_F(SolverProgram, FMUOfTheInitialisedModel) {
	const QString fmu = m_tmp.filePath("out/demo.fmu");
	const QString root = m_tmp.filePath("out/demo_FMU");
	const Outcome r = run({"--fmu-export=\"" + fmu + "\"", "--fmu-result-root=\"" + root + "\"", m_project});
	ASSERT_EQ(r.exitCode, 0) << r.err.toStdString() << r.out.toStdString();
	EXPECT_TRUE(r.out.contains("writing the FMU '" + fmu + "'")) << r.out.toStdString();
	EXPECT_TRUE(r.out.contains("Created '" + fmu + "'"));

	// the library is the real shared object of the build
	const QByteArray lib = fmutest::zipEntry(fmu, "binaries/linux64/MorvaneFMI2.so");
	EXPECT_TRUE(lib.startsWith("\x7f" "ELF"));
	EXPECT_EQ(lib, content(QString(MV_BINARY_DIR) + "/lib/MorvaneFMI2.so"));
	const QString description = QString::fromUtf8(fmutest::zipEntry(fmu, "modelDescription.xml"));
	// the model was initialised: the description declares its states
	EXPECT_TRUE(description.contains("name=\"x[0]\"")) << description.left(300).toStdString();
	EXPECT_TRUE(description.contains("<String start=\"" + root + "\" />"));
	EXPECT_FALSE(fmutest::zipEntry(fmu, "resources/morvane_project.rmxml").isEmpty());
}


namespace {

/*! An FMI logger that keeps the messages; the message is a printf format. */
void keepLog(fmi2ComponentEnvironment env, fmi2String, fmi2Status, fmi2String, fmi2String message, ...) {
	char buf[4096];
	va_list args;
	va_start(args, message);
	std::vsnprintf(buf, sizeof(buf), message, args);
	va_end(args);
	*static_cast<std::string *>(env) += std::string(buf) + "\n";
}

/*! The room of a co-simulation of the unpacked FMU in folder from 0 with zero loads, at the
	start and after each hourly step up to span; empty after a failed call, with the log in log. */
std::vector<fmutest::RoomValues> coSimulation(const QString & folder, double span, bool humidity, std::string & log) {
	FMI2Library lib;
	std::vector<fmutest::RoomValues> values;
	if (!lib.load((folder + "/binaries/linux64/MorvaneFMI2.so").toStdString(), log))
		return values;
	fmi2CallbackFunctions callbacks = {keepLog, std::calloc, std::free, nullptr, &log};
	const std::string resources = "file://" + QString(QUrl::toPercentEncoding(folder + "/resources", "/")).toStdString();
	fmi2Component c = lib.fmi2Instantiate("room", fmi2CoSimulation, MV::FMU2_GUID, resources.c_str(), &callbacks,
										  fmi2False, fmi2False);
	const fmi2ValueReference loads[] = {MV::FMU2_IN_CONVECTIVE_THERMAL_LOAD, MV::FMU2_IN_RADIANT_THERMAL_LOAD};
	const double zero[] = {0, 0};
	bool ok = c != nullptr && lib.fmi2SetReal(c, loads, 2, zero) == fmi2OK
		&& lib.fmi2SetupExperiment(c, fmi2False, 0, 0, fmi2True, span) == fmi2OK
		&& lib.fmi2EnterInitializationMode(c) == fmi2OK && lib.fmi2ExitInitializationMode(c) == fmi2OK;
	for (double t = 0; ok; t += 3600) {
		const fmi2ValueReference out[] = {MV::FMU2_OUT_ZONE_MEAN_AIR_TEMPERATURE, MV::FMU2_OUT_ZONE_MEAN_AIR_RELATIVE_HUMIDITY};
		double v[2] = {0, 0};
		ok = lib.fmi2GetReal(c, out, humidity ? 2 : 1, v) == fmi2OK;
		values.push_back(fmutest::RoomValues{v[0], v[1]});
		if (t >= span)
			break;
		ok = ok && lib.fmi2DoStep(c, t, 3600, fmi2True) == fmi2OK;
	}
	if (c != nullptr)
		lib.fmi2FreeInstance(c);
	dlclose(lib.handle);
	if (!ok)
		values.clear();
	return values;
}

} // namespace


// A project of an earlier version carries the built-in items as that version had them: the
// demonstration room whose embedded EPS 040 and impact sound insulation have no moisture
// storage yet, or whose EPS conducts otherwise. The program takes built-in ids from this
// installation, and so do both exports: the FMU packs this installation's items, and on its
// own (as on a machine without Morvane) it simulates the room of the in-process model of the
// project as the program reads it; the Modelica package is that of the project as the program
// saves it.
TEST_F(SolverProgram, AnEarlierVersionsProjectIsExportedAsTheProgramReadsIt) {
	MV::Database installation;
	installation.init();
	const unsigned int EPS = 11, IMPACT_SOUND = 38;
	ASSERT_NE(installation.materialById(EPS), nullptr);
	ASSERT_NE(installation.materialById(IMPACT_SOUND), nullptr);
	ASSERT_EQ(installation.materialById(EPS)->name(), "Expanded polystyrene (EPS) 040");
	ASSERT_FALSE(installation.materialById(EPS)->m_sorptionIsotherm.size() == 0);
	const double SPAN = 6 * 3600;
	const QString climateDir = Pavix::Directories::databasesDir() + "/DB_climate";
	const struct {
		const char *	what;
		bool			moisture;
		bool			withoutStorage;
		double			epsLambda;		// 0: as installed
	} cases[] = {
		{"without moisture storage, with the moisture balance", true, true, 0},
		{"EPS conducting otherwise", false, false, 0.025},
		{"both", true, true, 0.025},
		{"as this version saves it", true, false, 0},
	};
	int n = 0;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		const QString dir = m_tmp.filePath(QString("case %1").arg(++n));
		ASSERT_TRUE(QDir().mkpath(dir + "/older") && QDir().mkpath(dir + "/saved"));
		MV::Database earlier(installation);
		for (const unsigned int id : {EPS, IMPACT_SOUND}) {
			if (c.withoutStorage) {
				earlier.materialById(id)->m_sorptionIsotherm.clear();
				earlier.materialById(id)->m_sorptionIsothermReverse.clear();
			}
		}
		if (c.epsLambda > 0)
			earlier.materialById(EPS)->m_lambda = c.epsLambda;
		// unheated and aired at 1/h, the room cools on the winter morning: the walls decide
		// the comparisons, not a heating that holds the set point
		MV::Room room;
		room.m_heatingModel.m_modelType = MV::HeatingModel::NONE;
		room.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
		room.m_naturalVentilationModel.m_airChangeSchedule.m_constantValue = 1;
		room.m_moistureBalanceEnabled = c.moisture;
		// the room's humidity among the FMU's outputs
		room.m_interfaceDefinition = c.moisture ? 16 : 0;
		const QString project = dir + "/older/office.rmxml";
		QString err;
		ASSERT_TRUE(room.writeProjectFile(project, &earlier, err)) << err.toStdString();
		{
			MV::Database db;
			MV::Room r;
			r.readProjectFile(project, db);
			ASSERT_NE(db.materialById(EPS), nullptr);
			ASSERT_EQ(db.materialById(EPS)->m_sorptionIsotherm.size() == 0, c.withoutStorage);
		}

		const QString fmu = dir + "/office.fmu";
		const Outcome r = run({"--fmu-export=" + fmu, "--fmu-result-root=" + dir + "/office_FMU", project});
		EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
		if (r.exitCode != 0)
			continue;
		// the packed project carries this installation's items
		MV::Database carried;
		MV::Room read;
		read.readProject(fmutest::zipEntry(fmu, "resources/morvane_project.rmxml"), "packed", carried);
		for (const unsigned int id : {EPS, IMPACT_SOUND}) {
			ASSERT_NE(carried.materialById(id), nullptr) << id;
			EXPECT_TRUE(*carried.materialById(id) == *installation.materialById(id)) << id;
			EXPECT_FALSE(carried.materialById(id)->m_sorptionIsotherm.size() == 0) << id;
		}
		EXPECT_EQ(carried.materialById(EPS)->m_lambda, installation.materialById(EPS)->m_lambda);

		// the FMU's room is the program's: its co-simulation against the in-process model that
		// stops at the same communication points
		const QString unpacked = dir + "/unpacked";
		ASSERT_FALSE(JlCompress::extractDir(fmu, unpacked).isEmpty());
		std::string log;
		const std::vector<fmutest::RoomValues> fmuRun = coSimulation(unpacked, SPAN, c.moisture, log);
		std::vector<fmutest::RoomValues> program;
		try {
			program = fmutest::inProcessRun(project, installation, climateDir, SPAN, 3600);
		}
		catch (ZEP::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		ASSERT_EQ(program.size(), 7u);
		ASSERT_EQ(fmuRun.size(), program.size()) << log;
		double maxDeviation = 0;
		for (std::size_t h = 0; h < program.size(); ++h) {
			EXPECT_NEAR(fmuRun[h].temperature, program[h].temperature, 1e-9) << "hour " << h;
			maxDeviation = std::max(maxDeviation, std::fabs(fmuRun[h].temperature - program[h].temperature));
			if (c.moisture) {
				EXPECT_NEAR(fmuRun[h].relativeHumidity, program[h].relativeHumidity, 1e-9) << "hour " << h;
			}
		}
		RecordProperty(QString("maxDeviationK%1").arg(n).toStdString(), QString::number(maxDeviation, 'g', 3).toStdString());
		// the comparison is of a changing room
		EXPECT_GT(program.front().temperature - program.back().temperature, 0.5);

		// the Modelica package of the file is that of the project as the program saves it
		const QString saved = dir + "/saved/office.rmxml";
		{
			MV::Database db(installation);
			MV::Room asRead;
			asRead.readProjectFile(project, db);
			ASSERT_TRUE(asRead.writeProjectFile(saved, &db, err)) << err.toStdString();
		}
		for (const QString & p : {project, saved}) {
			const Outcome m = run({"--modelica-export=" + QFileInfo(p).absolutePath() + "/modelica_office.mo", p});
			ASSERT_EQ(m.exitCode, 0) << m.err.toStdString();
		}
		const QStringList files = sorted(QDir(dir + "/saved/modelica_office").entryList(QDir::Files));
		ASSERT_TRUE(files.contains("Wall1.mo"));
		EXPECT_EQ(sorted(QDir(dir + "/older/modelica_office").entryList(QDir::Files)), files);
		// the climate and schedule models name their tables by the package's path
		for (const QString & f : files)
			EXPECT_EQ(content(dir + "/older/modelica_office/" + f).replace(QFile::encodeName(dir + "/older/"),
																		   QFile::encodeName(dir + "/saved/")),
					  content(dir + "/saved/modelica_office/" + f)) << f.toStdString();
	}
}


TEST_F(SolverProgram, FailedFMUExportKeepsTheEarlierFile) {
	const QString fmu = m_tmp.filePath("demo.fmu");
	ASSERT_TRUE(write(fmu, "earlier fmu"));
	const QString root = "--fmu-result-root=" + m_tmp.filePath("demo_FMU");

	// a climate file that the built-in climate database does not hold
	MV::Room room;
	room.m_climateLocation = "Nowhere/none.kvb";
	const QString otherClimate = m_tmp.filePath("other climate.rmxml");
	ASSERT_NO_FATAL_FAILURE(writeProject(room, otherClimate));

	const QString missing = m_tmp.filePath("missing.rmxml");
	ASSERT_TRUE(write(m_tmp.filePath("garbage.rmxml"), "<RoomModelProject><Room><Geometry><Area>x"));
	// readable, but no model can start below absolute zero
	MV::Room cold;
	cold.m_TInitial = -300;
	const QString coldRoom = m_tmp.filePath("cold room.rmxml");
	ASSERT_NO_FATAL_FAILURE(writeProject(cold, coldRoom));
	// the room model's reason follows the line of its kind; a climate file that is nowhere is
	// missing for the FMU too, not one of the user's climate database that it cannot carry
	const QString coldText = "Initial room temperature must be above absolute zero.";
	const struct { QString project; QString message; QString refusal; } cases[] = {
		{coldRoom, coldText, "model-invalid: " + coldRoom + "\nMorvaneSolver: cause: " + coldText},
		{missing, missing, "project-unreadable: " + missing},
		{m_tmp.filePath("garbage.rmxml"), "garbage.rmxml", "project-unreadable: " + m_tmp.filePath("garbage.rmxml")},
		{otherClimate, "Missing climate data for location 'Nowhere/none.kvb'.", "climate-missing: Nowhere/none.kvb"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.project.toStdString());
		for (const bool modelica : {false, true}) {
			SCOPED_TRACE(modelica ? "Modelica" : "FMU");
			const Outcome r = modelica ? run({"--modelica-export=" + m_tmp.filePath("modelica_demo.mo"), c.project})
									   : run({"--fmu-export=" + fmu, root, c.project});
			EXPECT_EQ(r.exitCode, 1);
			EXPECT_TRUE(r.err.contains("Could not export the project '" + c.project + "' as "
									   + (modelica ? "Modelica package" : "FMU"))) << r.err.toStdString();
			EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
			// the line of its kind, once
			EXPECT_EQ(r.err.count("\nMorvaneSolver: " + c.refusal + "\n"), 1) << r.err.toStdString();
			EXPECT_EQ(r.err.count("MorvaneSolver: cause: "), c.project == coldRoom ? (modelica ? 1 : 2) : 0);
			EXPECT_FALSE(r.err.contains("climate-not-carried")) << r.err.toStdString();
			EXPECT_FALSE(r.err.contains("An FMU can carry only climate data")) << r.err.toStdString();
			EXPECT_EQ(content(fmu), QByteArray("earlier fmu"));
		}
	}
	// the reason in the caller's language, the lines' kinds as they are; a language without
	// translation gets English
	const struct { const char * lang; QString cause; } languages[] = {
		{"de", QString::fromUtf8("Die Anfangstemperatur des Raums muss über dem absoluten Nullpunkt liegen.")},
		{"fr", coldText},
	};
	for (const auto & l : languages) {
		SCOPED_TRACE(l.lang);
		const QString lang = QString("--lang=") + l.lang;
		for (const Outcome & r : {run({"--fmu-export=" + fmu, root, lang, coldRoom}),
								  run({lang, "--modelica-export=" + m_tmp.filePath("modelica_demo.mo"), coldRoom})}) {
			EXPECT_EQ(r.exitCode, 1);
			EXPECT_TRUE(r.err.contains("\nMorvaneSolver: model-invalid: " + coldRoom + "\nMorvaneSolver: cause: " + l.cause
									   + "\n")) << r.err.toStdString();
		}
	}
	EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath("modelica_demo")));
	// no part of a new archive either
	EXPECT_EQ(QDir(m_tmp.path()).entryList(QStringList("demo.fmu*"), QDir::AllEntries | QDir::Hidden), QStringList("demo.fmu"));
}


// A project of the detailed room model: the Modelica package, which holds the standard model
// only, is refused in the caller's language with the setting named, leaving no folder; the FMU
// carries the project with its model and names it in its description.
TEST_F(SolverProgram, DetailedRoomModelRefusesTheModelicaPackageAndTravelsInTheFMU) {
	MV::Room room;
	room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	const QString project = m_tmp.filePath("detailed.rmxml");
	ASSERT_NO_FATAL_FAILURE(writeProject(room, project));
	const struct { const char * lang; QString message; } languages[] = {
		{"en", "The Modelica package export writes only the standard room model; the project uses the detailed room "
			   "model (advanced settings, 'Room model')."},
		{"de", QString::fromUtf8("Der Export als Modelica-Paket schreibt nur das Standard-Raummodell; das Projekt "
			   "verwendet das detaillierte Raummodell (Erweiterte Einstellungen, \u201eRaummodell\u201c).")},
	};
	for (const auto & l : languages) {
		SCOPED_TRACE(l.lang);
		const Outcome r = run({QString("--lang=") + l.lang, "--modelica-export=" + m_tmp.filePath("modelica_detailed.mo"),
							   project});
		EXPECT_EQ(r.exitCode, 1);
		EXPECT_TRUE(r.err.contains(l.message)) << r.err.toStdString();
		// the refusal line the main window reads its cause from
		EXPECT_TRUE(r.err.contains("\nMorvaneSolver: model-invalid: " + project + "\nMorvaneSolver: cause: " + l.message))
			<< r.err.toStdString();
		EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath("modelica_detailed")));
	}

	const QString fmu = m_tmp.filePath("detailed.fmu");
	const Outcome r = run({"--fmu-export=" + fmu, "--fmu-result-root=" + m_tmp.filePath("detailed_FMU"), project});
	ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
	EXPECT_TRUE(fmutest::zipEntry(fmu, "resources/morvane_project.rmxml").contains("<RoomModel>Detailed</RoomModel>"));
	EXPECT_TRUE(fmutest::zipEntry(fmu, "modelDescription.xml")
				.contains("description=\"thermal and hygric room model (detailed room model)\""));
}


// A climate file of the user's climate database that is listed but cannot be read is refused
// as unreadable by the Modelica export; the FMU, which carries only the standard climate
// database, says that it cannot carry it, readable or not.
TEST_F(SolverProgram, ClimateThatCannotBeReadIsToldFromMissingClimate) {
	const QString standard = Pavix::Directories::databasesDir() + "/DB_climate/" + MV::Room().m_climateLocation;
	const QByteArray whole = content(standard);
	ASSERT_GT(whole.size(), 10000) << standard.toStdString();
	// the header is intact, so that the database lists it, the data breaks off
	const QString userClimate = Pavix::Directories::userDataDir() + "/DB_climate";
	ASSERT_TRUE(QDir().mkpath(userClimate));
	const QString broken = userClimate + "/broken.kvb";
	ASSERT_TRUE(write(broken, whole.left(3000)));
	MV::Room room;
	room.m_climateLocation = "broken.kvb";
	const QString project = m_tmp.filePath("broken climate.rmxml");
	ASSERT_NO_FATAL_FAILURE(writeProject(room, project));

	const Outcome m = run({"--modelica-export=" + m_tmp.filePath("broken.mo"), project});
	const Outcome f = run({"--fmu-export=" + m_tmp.filePath("broken.fmu"), "--fmu-result-root=" + m_tmp.filePath("r"),
						   project});
	// readable: the Modelica package takes it, the FMU cannot
	ASSERT_TRUE(write(broken, whole));
	const Outcome mr = run({"--modelica-export=" + m_tmp.filePath("readable.mo"), project});
	const Outcome fr = run({"--fmu-export=" + m_tmp.filePath("readable.fmu"), "--fmu-result-root=" + m_tmp.filePath("r"),
							project});
	QFile::remove(broken);
	EXPECT_EQ(m.exitCode, 1);
	EXPECT_EQ(m.err.count("\nMorvaneSolver: climate-unreadable: broken.kvb\n"), 1) << m.err.toStdString();
	EXPECT_FALSE(m.err.contains("climate-missing")) << m.err.toStdString();
	EXPECT_EQ(mr.exitCode, 0) << mr.err.toStdString();
	for (const Outcome & o : {f, fr}) {
		EXPECT_EQ(o.exitCode, 1);
		EXPECT_EQ(o.err.count("\nMorvaneSolver: climate-not-carried: broken.kvb\n"), 1) << o.err.toStdString();
		EXPECT_FALSE(o.err.contains("climate-missing")) << o.err.toStdString();
		EXPECT_TRUE(o.err.contains("An FMU can carry only climate data of the standard climate database; the climate "
								   "data 'broken.kvb' of the project is not in it.")) << o.err.toStdString();
	}
	EXPECT_FALSE(QFileInfo::exists(m_tmp.filePath("readable.fmu")));
}


// A solver killed at any point of an FMU export over an earlier one: the earlier FMU is there,
// byte for byte, or the new one is complete, and no staging folder is left anywhere. The
// export and the system's temporary folder of the program (TMPDIR) lie on a disk of the
// test's own, so that nothing can reach the machine's, wherever the build tree lies.
TEST_F(SolverProgram, KilledFMUExportLeavesTheEarlierFileAndNoFolder) {
	const QString diskDir = m_tmp.filePath("disk");
	ASSERT_TRUE(QDir().mkpath(diskDir));
	MV_MOUNT_PRIVATE_DISK(disk, QFile::encodeName(diskDir).toStdString(), 65536);
	const QString work = diskDir + "/work";
	const QString temp = diskDir + "/tmp";
	ASSERT_TRUE(QDir().mkpath(work));
	ASSERT_TRUE(QDir().mkpath(temp));
	// the programs started below inherit it
	const testsupport::EnvironmentScope tempDir("TMPDIR", QFile::encodeName(temp));
	ASSERT_EQ(QDir::tempPath(), temp);
	const QString project = work + "/demo.rmxml";
	ASSERT_NO_FATAL_FAILURE(writeProject(MV::Room(), project));
	const QString fmu = work + "/demo.fmu";
	const QByteArray earlier("PK earlier fmu");
	const QStringList args = {"--fmu-export=" + fmu, "--fmu-result-root=" + work + "/demo_FMU", project};
	auto noFolders = [&]() {
		const auto entries = [](const QString & dir, QDir::Filters filter) {
			return QDir(dir).entryList(filter | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).join(' ').toStdString();
		};
		EXPECT_EQ(entries(diskDir, QDir::AllEntries), "tmp work");
		EXPECT_EQ(entries(temp, QDir::AllEntries), "");
		EXPECT_EQ(entries(work, QDir::Dirs), "");
	};

	// a whole run tells how long one takes here
	QElapsedTimer clock;
	clock.start();
	const Outcome whole = run(args, RUN_LIMIT_MS);
	const qint64 duration = clock.elapsed();
	ASSERT_FALSE(whole.timedOut) << "MorvaneSolver did not end within " << RUN_LIMIT_MS / 1000 << " s";
	ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
	ASSERT_TRUE(content(fmu).startsWith("PK"));
	noFolders();

	for (const int percent : {10, 25, 40, 55, 70, 85, 95}) {
		SCOPED_TRACE(percent);
		ASSERT_TRUE(write(fmu, earlier));
		QProcess p;
		p.start(SOLVER, args);
		ASSERT_TRUE(p.waitForStarted(5000));
		const bool ended = p.waitForFinished(static_cast<int>(duration * percent / 100));
		if (!ended) {
			p.kill();
			ASSERT_TRUE(p.waitForFinished(5000));
		}
		const QByteArray now = content(fmu);
		if (now != earlier) {
			// replaced only by a whole FMU (the program may be killed after its rename)
			EXPECT_TRUE(fmutest::zipEntry(fmu, "modelDescription.xml").contains("name=\"x[0]\""));
		}
		noFolders();
	}
}


// A solver ended while it writes: by SIGTERM (as it is when the program that started it ends
// normally), or because the program that started it is killed. The earlier package folder holds
// what it held before, and beside an earlier FMU there is nothing but that FMU, byte for byte.
// The program's test stop holds it in the write of the file it names, its temporary file
// beside the target made (in the package: the file written last, the others complete), until
// the signal comes or its starter is gone.
TEST_F(SolverProgram, StoppedWhileWritingItLeavesWhatWasThereBefore) {
	const QString package = m_tmp.filePath("modelica_demo");
	ASSERT_TRUE(QDir().mkpath(package));
	ASSERT_TRUE(write(package + "/notes.txt", "mine"));
	const QString fmu = m_tmp.filePath("out/demo.fmu");
	ASSERT_TRUE(QDir().mkpath(m_tmp.filePath("out")));
	ASSERT_TRUE(write(fmu, "PK earlier fmu"));
	// written: the names of the export's other files, complete before the stop (none: empty)
	const struct { const char * name; QStringList args; QString folder; const char * stopAt; const char * before;
				   const char * written; } cases[] = {
		{"Modelica", {"--modelica-export=" + m_tmp.filePath("modelica_demo.mo"), m_project}, package, "package.mo",
		 "notes.txt", "^((Climate|Morvane|Room|Schedules|Wall[0-9]+)\\.mo|(climate|schedule)_data\\.txt)$"},
		{"FMU", {"--fmu-export=" + fmu, "--fmu-result-root=" + m_tmp.filePath("out/demo_FMU"), m_project},
		 m_tmp.filePath("out"), "demo.fmu", "demo.fmu", ""},
	};
	for (const bool starterKilled : {false, true}) for (const auto & c : cases) {
		SCOPED_TRACE(std::string(c.name) + (starterKilled ? ", the program that started it killed" : ", SIGTERM"));
		const auto entries = [&c]() {
			return sorted(QDir(c.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
				.join(' ').toStdString();
		};
		QProcess p;
		QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
		e.insert("MV_SOLVER_TEST_STOP_AT_WRITE", c.stopAt);
		p.setProcessEnvironment(e);
		p.setReadChannel(QProcess::StandardError);
		// a shell starts the solver and waits for it, until it is killed
		if (starterKilled)
			p.start("/bin/sh", QStringList({"-c", "\"$0\" \"$@\" & wait", SOLVER}) + c.args);
		else
			p.start(SOLVER, c.args);
		ASSERT_TRUE(p.waitForStarted(5000));
		// the line of the stop names the temporary file
		QElapsedTimer clock;
		clock.start();
		QString err;
		const QString mark = "MorvaneSolver: test stop: ";
		while (!err.contains(mark) || !err.endsWith('\n')) {
			if (p.state() != QProcess::Running || clock.elapsed() > RUN_LIMIT_MS)
				break;
			p.waitForReadyRead(100);
			err += QString::fromUtf8(p.readAllStandardError());
		}
		const QFileInfo temporary(err.mid(err.indexOf(mark) + mark.size()).section('\n', 0, 0));
		// .morvane-<pid>-<random>
		const testsupport::ProcessEnder solver{starterKilled ? temporary.fileName().section('-', 1, 1).toInt() : 0, SOLVER};
		if (!err.contains(mark))
			p.kill();
		ASSERT_TRUE(err.contains(mark)) << "the solver did not stop in its write within " << RUN_LIMIT_MS / 1000
										<< " s: " << err.toStdString();
		EXPECT_EQ(temporary.absolutePath(), QFileInfo(c.folder).canonicalFilePath());
		if (!starterKilled)
			EXPECT_TRUE(temporary.fileName().startsWith(".morvane-" + QString::number(p.processId()) + "-"))
				<< temporary.filePath().toStdString();
		else
			ASSERT_GT(solver.pid, 0) << temporary.filePath().toStdString();
		// beside what was there: the temporary file of the one named, and the complete ones
		QStringList written = QString::fromStdString(entries()).split(' ');
		EXPECT_EQ(written.removeAll(c.before), 1) << entries();
		EXPECT_EQ(written.removeAll(temporary.fileName()), 1) << entries();
		const QRegularExpression complete(c.written);
		for (const QString & file : written)
			EXPECT_TRUE(*c.written != '\0' && complete.match(file).hasMatch()) << "while stopped: " << file.toStdString();
		if (*c.written != '\0') {
			EXPECT_FALSE(written.isEmpty()) << "no file of the package was complete when the stop came";
		}
		::kill(static_cast<pid_t>(p.processId()), starterKilled ? SIGKILL : SIGTERM);
		const bool ended = p.waitForFinished(RUN_LIMIT_MS);
		if (!ended)
			p.kill();
		ASSERT_TRUE(ended) << (starterKilled ? "the shell did not end on SIGKILL" : "the solver did not end on SIGTERM");
		EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
		if (starterKilled) {
			clock.restart();
			while (testsupport::isRunning(solver.pid) && clock.elapsed() < RUN_LIMIT_MS)
				QThread::msleep(20);
			EXPECT_FALSE(testsupport::isRunning(solver.pid))
				<< "the solver still waits " << RUN_LIMIT_MS / 1000 << " s after the program that started it was killed";
		}
		EXPECT_EQ(entries(), c.before);
	}
	EXPECT_EQ(content(package + "/notes.txt"), QByteArray("mine"));
	EXPECT_EQ(content(fmu), QByteArray("PK earlier fmu"));
}


// ---- the run (--run) ----

namespace {

/*! Every file below dir with its bytes, by path relative to dir (folders with an empty content). */
QMap<QString, QByteArray> tree(const QString & dir) {
	QMap<QString, QByteArray> files;
	QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
					QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString path = it.next();
		QFile f(path);
		files[QDir(dir).relativeFilePath(path)] = it.fileInfo().isDir() || !f.open(QIODevice::ReadOnly)
												  ? QByteArray() : f.readAll();
	}
	return files;
}

/*! The lines of a text, without the empty one after the last line end. */
QStringList lines(const QString & text) {
	QStringList l = text.split('\n');
	if (!l.isEmpty() && l.back().isEmpty())
		l.removeLast();
	return l;
}

} // namespace


// A run that cannot start or fails, or whose command line is wrong, says why in one line (the
// main window's text) with status 1; a wrong command line without --run keeps status 2 and the
// usage. None of them writes anything, nor touches the results of an earlier run.
TEST_F(SolverProgram, RunRefusalsSayWhyAndWriteNothing) {
	const QString earlier = m_tmp.filePath("earlier results");
	const Outcome first = run({"--run=" + earlier, m_project});
	ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
	ASSERT_TRUE(QFileInfo(earlier + "/states.tsv").isFile());

	MV::Room room;
	room.m_climateLocation = "Nowhere/none.kvb";
	const QString noClimate = m_tmp.filePath("no climate.rmxml");
	ASSERT_NO_FATAL_FAILURE(writeProject(room, noClimate));
	const QString garbage = m_tmp.filePath("garbage.rmxml");
	ASSERT_TRUE(write(garbage, "<RoomModelProject><Room><Geometry><Area>x"));
	const QString file = m_tmp.filePath("a file");
	ASSERT_TRUE(write(file, "x"));
	const QString foreign = m_tmp.filePath("foreign");
	ASSERT_TRUE(QDir().mkpath(foreign));
	ASSERT_TRUE(write(foreign + "/notes.txt", "mine"));
	ASSERT_TRUE(write(foreign + "/states.tsv", "an earlier table"));
	// a floor area that cannot be meant makes the integrator give up some days into the year
	room.m_climateLocation = MV::Room().m_climateLocation;
	room.m_area = 1e-4;
	const QString tiny = m_tmp.filePath("tiny.rmxml");
	ASSERT_NO_FATAL_FAILURE(writeProject(room, tiny));
	const QString missing = m_tmp.filePath("missing.rmxml");
	const QString fresh = m_tmp.filePath("new/deeper/results");
	const QMap<QString, QByteArray> before = tree(m_tmp.path());

	const struct { QStringList args; int code; QString message; } cases[] = {
		{{"--run=" + fresh, missing}, 1, "Couldn't open file '" + missing + "' for reading: No such file or directory."},
		{{"--run=" + fresh, m_tmp.path()}, 1, "Couldn't open file '" + m_tmp.path() + "' for reading: "},
		{{"--run=" + fresh, garbage}, 1, "The project file '" + garbage + "' cannot be read (line 1, column "},
		{{"--run=" + fresh, noClimate}, 1,
		 "Error during solver initialization: Missing climate data for location 'Nowhere/none.kvb'."},
		{{"--lang=de", "--run=" + fresh, noClimate}, 1, QString::fromUtf8(
		 "Fehler bei der Initialisierung des Rechenkerns: Für den Standort 'Nowhere/none.kvb' fehlen Klimadaten.")},
		{{"--run=" + fresh, tiny}, 1, "Error while running solver: The integrator reduced its step size to "},
		{{"--run=" + file, m_project}, 1, "Cannot create the folder '" + file + "' for the result files: "},
		{{"--run=" + file + "/results", m_project}, 1, "Cannot create the folder '" + file + "/results' for the result files: "},
		{{"--run=" + earlier, m_project}, 1, "The results folder '" + earlier + "' is not empty; --overwrite replaces"},
		{{"--run=" + foreign, "--overwrite", m_project}, 1,
		 "The results folder '" + foreign + "' holds 'notes.txt', which is no result of a run; it is not replaced."},
		{{"--run=" + fresh, "--years=3", m_project}, 1, "The option --years takes 1 or 2 (years to simulate), not '3'."},
		{{"--run=" + fresh, "--years=", m_project}, 1, "The option --years needs a value."},
		{{"--run=", m_project}, 1, "The option --run needs a value."},
		{{"--run=" + fresh, "--fmu-export=" + m_tmp.filePath("x.fmu"), m_project}, 1,
		 "--run simulates the project and cannot be given together with an export"},
		{{"--run=" + fresh, "--modelica-export=" + m_tmp.filePath("m.mo"), m_project}, 1,
		 "--run simulates the project and cannot be given together with an export"},
		{{"--overwrite", "--modelica-export=" + m_tmp.filePath("m.mo"), m_project}, 2,
		 "--years, --quiet and --overwrite are options of --run, which is not given."},
		{{"--run=" + fresh, "--quiet", "--quiet", m_project}, 1, "The option --quiet is given twice."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.args.join(' ').toStdString());
		const Outcome r = run(c.args);
		EXPECT_EQ(r.exitCode, c.code);
		if (c.code == 1) {
			// one line, the cause
			EXPECT_EQ(lines(r.err).size(), 1) << r.err.toStdString();
			EXPECT_TRUE(r.err.startsWith("MorvaneSolver: " + c.message)) << r.err.toStdString();
			if (c.message.startsWith("Error while running solver")) {
				EXPECT_TRUE(QRegularExpression(" Simulated time reached: [0-9]+\\.[0-9]{3} d\\.\n$").match(r.err).hasMatch())
					<< r.err.toStdString();
			}
		}
		else {
			EXPECT_TRUE(r.err.startsWith("MorvaneSolver: " + c.message)) << r.err.toStdString();
			EXPECT_TRUE(r.err.contains("Usage: MorvaneSolver"));
		}
		EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
		EXPECT_TRUE(tree(m_tmp.path()) == before) << QStringList(tree(m_tmp.path()).keys()).join(' ').toStdString();
	}
}


// A run over the results of an earlier one (--overwrite) replaces them whole, once all its files
// are complete: ended by SIGTERM or killed while it writes them, it leaves the earlier results as
// they were; the folder that a killed run leaves beside them goes with a later run once it is an
// hour old.
TEST_F(SolverProgram, RunReplacesEarlierResultsOnlyWhole) {
	MV::Room moist;
	moist.m_moistureBalanceEnabled = true;
	const QString moistProject = m_tmp.filePath("moist.rmxml");
	ASSERT_NO_FATAL_FAILURE(writeProject(moist, moistProject));
	const QString parent = m_tmp.filePath("results");
	const QString folder = parent + "/demo room";
	const Outcome first = run({"--run=" + folder, "--quiet", moistProject});
	ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
	EXPECT_TRUE(first.err.isEmpty()) << first.err.toStdString();
	const QMap<QString, QByteArray> earlier = tree(folder);
	ASSERT_TRUE(earlier.contains("RoomRelativeHumidity.kvd"));
	ASSERT_TRUE(earlier.contains("log/screenlog.txt"));
	// the runs that are stopped need only come to their writing: a short period, so that they
	// get there within the limit in a slow (sanitizer) build too
	MV::Room brief;
	brief.m_simulationEndTime = 20 * 86400.0;
	const QString briefProject = m_tmp.filePath("brief.rmxml");
	ASSERT_NO_FATAL_FAILURE(writeProject(brief, briefProject));

	auto runFolders = [&]() {
		return QDir(parent).entryList(QStringList(".morvane-run-*"), QDir::AllEntries | QDir::Hidden);
	};
	for (const int signalNumber : {SIGTERM, SIGKILL}) {
		SCOPED_TRACE(signalNumber);
		QProcess p;
		QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
		e.insert("MV_SOLVER_TEST_STOP_AT_WRITE", "fluxes.tsv");
		p.setProcessEnvironment(e);
		p.start(SOLVER, {"--run=" + folder, "--overwrite", briefProject});
		ASSERT_TRUE(p.waitForStarted(5000));
		QElapsedTimer clock;
		clock.start();
		QString err;
		while (!err.contains("MorvaneSolver: test stop: ") && p.state() == QProcess::Running
			   && clock.elapsed() < RUN_LIMIT_MS) {
			p.waitForReadyRead(100);
			err += QString::fromUtf8(p.readAllStandardError());
		}
		if (!err.contains("test stop"))
			p.kill();
		ASSERT_TRUE(err.contains("test stop: " + QFileInfo(parent).canonicalFilePath() + "/.morvane-run-"))
			<< err.toStdString();
		::kill(static_cast<pid_t>(p.processId()), signalNumber);
		ASSERT_TRUE(p.waitForFinished(RUN_LIMIT_MS));
		EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
		EXPECT_TRUE(tree(folder) == earlier);
		EXPECT_EQ(runFolders().size(), signalNumber == SIGKILL ? 1 : 0) << runFolders().join(' ').toStdString();
	}
	// the killed run's folder, an hour old: the next run into that parent removes it
	ASSERT_EQ(runFolders().size(), 1);
	const QString left = parent + "/" + runFolders().front();
	struct timespec old[2];
	old[0].tv_sec = old[1].tv_sec = std::time(nullptr) - 7200;
	old[0].tv_nsec = old[1].tv_nsec = 0;
	for (const QString & f : QStringList{left + "/log/screenlog.txt", left + "/log", left})
		ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(f).constData(), old, AT_SYMLINK_NOFOLLOW), 0) << f.toStdString();
	const Outcome replaced = run({"--run=" + folder, "--overwrite", "--years=2", "--quiet", m_project});
	ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
	EXPECT_TRUE(runFolders().isEmpty()) << runFolders().join(' ').toStdString();
	// the new set alone: no humidity of the earlier run, the second year's table
	const QMap<QString, QByteArray> now = tree(folder);
	EXPECT_FALSE(now.contains("RoomRelativeHumidity.kvd"));
	EXPECT_NE(now["states.tsv"], earlier["states.tsv"]);
	EXPECT_EQ(lines(QString::fromUtf8(now["states.tsv"])).size(), 8762);
	EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList("demo room"));
}


// A results folder on a full or a read-only disk: the run fails with one line that names a file
// not written and why; the earlier results stay byte for byte, and nothing of the run is left.
TEST_F(SolverProgram, RunOnAFullOrReadOnlyDiskKeepsTheEarlierResults) {
	const QString diskDir = m_tmp.filePath("disk");
	ASSERT_TRUE(QDir().mkpath(diskDir));
	// room for one set of results (about 5 MB), not for a second beside it
	MV_MOUNT_PRIVATE_DISK(disk, diskDir.toStdString(), 9 * 1024);
	const QString folder = diskDir + "/results";
	const Outcome first = run({"--run=" + folder, "--quiet", m_project});
	ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
	const QMap<QString, QByteArray> earlier = tree(folder);
	ASSERT_TRUE(earlier.contains("states.tsv"));
	for (const bool readOnly : {false, true}) {
		SCOPED_TRACE(readOnly ? "read-only" : "full");
		if (readOnly) {
			disk.unfill();
			ASSERT_TRUE(disk.setReadOnly(true));
		}
		else {
			ASSERT_TRUE(disk.fill());
		}
		const Outcome r = run({"--run=" + folder, "--quiet", "--overwrite", m_project}, RUN_LIMIT_MS);
		ASSERT_FALSE(r.timedOut) << "MorvaneSolver did not end within " << RUN_LIMIT_MS / 1000 << " s";
		EXPECT_EQ(r.exitCode, 1);
		const QStringList said = lines(r.err.trimmed());
		ASSERT_EQ(said.size(), 1) << r.err.toStdString();
		EXPECT_TRUE(said[0].startsWith("MorvaneSolver: ")) << r.err.toStdString();
		EXPECT_TRUE(said[0].contains(Pavix::FileErrorText::reasonOfErrno(readOnly ? EROFS : ENOSPC)))
			<< r.err.toStdString();
		// a file of the results folder the user named, not of the run's hidden one
		if (!readOnly) {
			EXPECT_TRUE(said[0].contains("'" + folder + "/states.tsv': ")) << r.err.toStdString();
		}
		EXPECT_TRUE(tree(folder) == earlier);
		EXPECT_EQ(QDir(diskDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
				  .filter(QRegularExpression("^\\.morvane")), QStringList());
		if (readOnly) {
			ASSERT_TRUE(disk.setReadOnly(false));
		}
	}
}


// The run says the simulated day on standard error at most once a second and where its results
// are; with --quiet it says nothing.
TEST_F(SolverProgram, RunProgressAtMostOnceASecondAndQuietSaysNothing) {
	QElapsedTimer clock;
	clock.start();
	const Outcome r = run({"--run=" + m_tmp.filePath("two years"), "--years=2", m_project});
	const double seconds = clock.elapsed() / 1000.0;
	ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
	QStringList l = lines(r.err);
	ASSERT_FALSE(l.isEmpty());
	EXPECT_EQ(l.takeLast(), "MorvaneSolver: the results of '" + m_project + "' are in '" + m_tmp.filePath("two years")
							+ "'.");
	EXPECT_LE(l.size(), static_cast<int>(seconds) + 1) << r.err.toStdString();
	int lastDay = -1;
	const QRegularExpression form("^MorvaneSolver: simulated day ([0-9]+) of 730$");
	for (const QString & line : l) {
		const QRegularExpressionMatch m = form.match(line);
		ASSERT_TRUE(m.hasMatch()) << line.toStdString();
		EXPECT_GT(m.captured(1).toInt(), lastDay);
		lastDay = m.captured(1).toInt();
	}
	EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();

	const Outcome quiet = run({"--run=" + m_tmp.filePath("quiet"), "--quiet", "--years=2", m_project});
	EXPECT_EQ(quiet.exitCode, 0);
	EXPECT_TRUE(quiet.err.isEmpty()) << quiet.err.toStdString();
	EXPECT_TRUE(quiet.out.isEmpty()) << quiet.out.toStdString();
}


// Every test of the program starts from a HOME of its own.
TESTSUPPORT_GUARD_PER_TEST_ENVIRONMENT(SolverProgramSetup, testsupport::PerTestListeners::Home)
