// The FMU as a standard FMI 2.0 importer sees it: the solver program exports the
// demonstration room, a small importer of ours unpacks the archive, reads the model
// description and loads the library with dlopen. A day with hourly steps and zero
// loads through model exchange (our own CVODE integration of the FMU's derivatives)
// and co-simulation must give the room air temperature of the in-process model; two
// instances run side by side; wrong calls are errors with a message, never a crash.
// In the DIN 4108-2 mode the model changes its air change at completed steps and output
// times: the FMU does so where a run of the solver framework does.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <JlCompress.h>

#include <tinyxml.h>

#include <fmi2FunctionTypes.h>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_LESDense.h>
#include <VELOX_ModelInterface.h>

#include <MV_Constants.h>
#include <MV_DIN4108_2Assessment.h>
#include <MV_Database.h>
#include <MV_FMU2ModelDescription.h>
#include <MV_MorvaneModelInterface.h>
#include <MV_Room.h>

#include "../../base/tests/common/GermanLocale.h"
#include "../../model/tests/FMUTestUtils.h"
#include "FMI2LibraryTestUtils.h"

namespace {

const QString SOURCE_RESOURCES = QString(MV_SOURCE_DIR) + "/resources";
const double DAY = 86400;
/*! The FMU's co-simulation against the run of the application, which stops only at its end (K). */
const double ROOM_TOLERANCE = 0.05;
/*! The importer's integration of model exchange against the application's run (K; 4e-5 K measured). */
const double ME_TOLERANCE = 1e-4;
/*! Co-simulation against an in-process run that stops at the same communication points (K). */
const double CS_TOLERANCE = 1e-9;

// --- the importer --------------------------------------------------------------

struct LogRecord {
	std::string		instance;
	fmi2Status		status;
	std::string		category;
	std::string		text;
};

struct Logs {
	std::vector<LogRecord>	records;
	/*! Whether an error message holding part was logged since the last clear. */
	bool hasError(const std::string & part) const {
		for (const LogRecord & r : records)
			if (r.status == fmi2Error && r.text.find(part) != std::string::npos)
				return true;
		return false;
	}
	std::string all() const {
		std::string s;
		for (const LogRecord & r : records)
			s += r.instance + ": " + r.text + "\n";
		return s;
	}
};

// the message is a printf format, as for every FMI logger
void recordLog(fmi2ComponentEnvironment env, fmi2String instanceName, fmi2Status status, fmi2String category,
			   fmi2String message, ...)
{
	char buf[8192];
	va_list args;
	va_start(args, message);
	std::vsnprintf(buf, sizeof(buf), message, args);
	va_end(args);
	static_cast<Logs *>(env)->records.push_back({instanceName ? instanceName : "", status, category ? category : "", buf});
}


/*! What the importer reads from the model description. */
struct Description {
	std::string							guid;
	std::string							meIdentifier;
	std::string							csIdentifier;
	unsigned int						stateCount = 0;
	std::map<std::string, unsigned int>	references;
	std::map<std::string, std::string>	starts;

	bool read(const std::string & file, std::string & error) {
		*this = Description();
		TiXmlDocument doc;
		if (!doc.LoadFile(file.c_str())) {
			error = doc.ErrorDesc();
			return false;
		}
		const TiXmlElement * root = doc.RootElement();
		guid = root->Attribute("guid");
		if (const TiXmlElement * me = root->FirstChildElement("ModelExchange"))
			meIdentifier = me->Attribute("modelIdentifier");
		if (const TiXmlElement * cs = root->FirstChildElement("CoSimulation"))
			csIdentifier = cs->Attribute("modelIdentifier");
		for (const TiXmlElement * v = root->FirstChildElement("ModelVariables")->FirstChildElement("ScalarVariable"); v;
			 v = v->NextSiblingElement("ScalarVariable")) {
			references[v->Attribute("name")] = static_cast<unsigned int>(std::atoi(v->Attribute("valueReference")));
			const TiXmlElement * type = v->FirstChildElement();
			if (type != nullptr && type->Attribute("start") != nullptr)
				starts[v->Attribute("name")] = type->Attribute("start");
		}
		const TiXmlElement * der = root->FirstChildElement("ModelStructure")->FirstChildElement("Derivatives");
		for (const TiXmlElement * u = der->FirstChildElement("Unknown"); u; u = u->NextSiblingElement("Unknown"))
			++stateCount;
		return true;
	}
};

std::string fileUri(const QString & dir) {
	return "file://" + QString(QUrl::toPercentEncoding(dir, "/")).toStdString();
}

/*! Seconds that a call which may integrate towards a far time gets in its trial run. */
const int TRIAL_SECONDS = 10;

/*! Runs call first in a child process (a copy of this one), which is killed after
	TRIAL_SECONDS: a call that would integrate towards a far time fails the test at once
	instead of hanging the program. Empty when the trial returned, so that the call can
	be made here; otherwise what went wrong. */
std::string trialRun(const std::function<void()> & call) {
	std::fflush(nullptr);
	const pid_t child = ::fork();
	if (child < 0)
		return std::string("cannot start the trial run: ") + std::strerror(errno);
	if (child == 0) {
		call();
		::_exit(0);
	}
	QElapsedTimer clock;
	clock.start();
	int status = 0;
	pid_t done = 0;
	while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < TRIAL_SECONDS * 1000)
		::usleep(1000);
	if (done == 0) {
		::kill(child, SIGKILL);
		::waitpid(child, &status, 0);
		return "did not return within " + std::to_string(TRIAL_SECONDS) + " s";
	}
	if (done < 0)
		return std::string("the trial run was lost: ") + std::strerror(errno);
	if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
		return "ended the trial run abnormally (status " + std::to_string(status) + ")";
	return std::string();
}

// --- the in-process model ------------------------------------------------------

/*! Room air temperature (K) of the in-process model of the project from its start time
	over span (see fmutest::inProcessRun), with the built-in database of the source tree. */
std::vector<double> inProcessRun(const QString & project, double span, double communicationStep = 0) {
	std::vector<double> temperatures;
	for (const fmutest::RoomValues & v : fmutest::inProcessRun(project, fmutest::builtinDatabase(),
																SOURCE_RESOURCES + "/DB_climate", span, communicationStep))
		temperatures.push_back(v.temperature);
	return temperatures;
}

/*! A DIN 4108-2 mode project of the demonstration room starting at the given day, with
	enhanced day and night ventilation of 3 1/h; adjust changes the room further. An
	error text or nothing. */
std::string writeDINProject(const QString & file, unsigned int day, const std::function<void(MV::Room &)> & adjust) {
	MV::Database db = fmutest::builtinDatabase();
	MV::Room r;
	MV::DIN4108_2Assessment & din = r.m_DIN4108_2Assessment;
	din.m_active = true;
	din.m_calculationMode = MV::DIN4108_2Assessment::DIN_ASSESSMENT;
	din.m_enhancedDayVentilation = true;
	din.setEnhancedDayVentilationValue(3.0 / 3600);
	din.m_enhancedNightVentilation = true;
	din.setNightVentilationType(MV::DIN4108_2Assessment::CROSS_VENTILATION);
	din.setEnhancedNightVentilationValue(3.0 / 3600);
	r.m_simulationStartTime = day * DAY;
	if (adjust)
		adjust(r);
	QString err;
	if (!r.writeProjectFile(file, &db, err))
		return "project: " + err.toStdString();
	return std::string();
}

// --- fixture -------------------------------------------------------------------

/*! The FMU of the demonstration room, exported and unpacked once per test program. */
class FMUImport : public testing::Test {
protected:
	static void SetUpTestSuite() {
		s_tmp.reset(new QTemporaryDir);
		const QString tmp = s_tmp->path();
		// the solver program reads the user database: a scratch HOME
		qputenv("HOME", QFile::encodeName(tmp + "/home"));
		qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp + "/home/.config"));
		qputenv("XDG_DATA_HOME", QFile::encodeName(tmp + "/home/.local/share"));
		ZEP::MessageHandlerRegistry::instance().messageHandler()->setConsoleVerbosityLevel(0);

		MV::Database db = fmutest::builtinDatabase();
		s_project = tmp + "/demo room.rmxml";
		// unheated and aired at 1/h, the room cools by almost 4 K on the winter day: the
		// FMU's derivatives and steps decide the comparisons, not a heating that holds the
		// set point
		MV::Room room;
		room.m_heatingModel.m_modelType = MV::HeatingModel::NONE;
		room.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
		room.m_naturalVentilationModel.m_airChangeSchedule.m_constantValue = 1;
		QString err;
		if (!room.writeProjectFile(s_project, &db, err)) {
			s_setupError = "project: " + err.toStdString();
			return;
		}

		s_unpacked = tmp + "/unpacked FMU";
		s_setupError = exportFMU(s_project, tmp + "/demo room.fmu", s_unpacked);
		if (!s_setupError.empty())
			return;
		std::string error;
		if (!s_description.read((s_unpacked + "/modelDescription.xml").toStdString(), error)) {
			s_setupError = "model description: " + error;
			return;
		}
		if (!s_lib.load((s_unpacked + "/binaries/linux64/" + QString::fromStdString(s_description.meIdentifier) + ".so")
						.toStdString(), error)) {
			s_setupError = "library: " + error;
			return;
		}
		s_reference = inProcessRun(s_project, DAY);
		s_steppedReference = inProcessRun(s_project, DAY, 3600);
	}

	/*! Exports the project with the solver program and unpacks the FMU; an error text
		or nothing. */
	static std::string exportFMU(const QString & project, const QString & fmu, const QString & unpacked) {
		QProcess solver;
		solver.start(QString(MV_BINARY_DIR) + "/bin/MorvaneSolver",
					 {"--fmu-export=" + fmu, "--fmu-result-root=" + QFileInfo(fmu).absolutePath() + "/results", project});
		if (!solver.waitForFinished(120000) || solver.exitCode() != 0)
			return "MorvaneSolver: " + solver.readAllStandardError().toStdString();
		if (JlCompress::extractDir(fmu, unpacked).isEmpty())
			return "cannot unpack " + fmu.toStdString();
		return std::string();
	}

	/*! The demonstration room with the moisture balance and its humidity outputs, without any air
		change, its moisture source at source g/h, exported and unpacked as name, whose model
		description description receives; an error text or nothing. Without walls the room is
		its air alone, unheated: at 20 C its relative humidity rises by 2.86e-6 / s per g/h of the
		source (R_v T / (V p_sat), with p_sat(20 C) = 2337 Pa of the tables). */
	static std::string exportSealedRoom(const QString & dir, const QString & name, double source, bool walls,
										Description & description) {
		MV::Database db = fmutest::builtinDatabase();
		MV::Room room;
		room.m_moistureBalanceEnabled = true;
		room.m_interfaceDefinition = 16;
		room.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::NONE;
		room.m_moistureLoads.m_moistureLoadSchedule.m_constantValue = source;
		if (!walls) {
			room.m_constructions.clear();
			room.m_heatingModel.m_modelType = MV::HeatingModel::NONE;
		}
		const QString project = dir + "/" + name + ".rmxml";
		QString err;
		if (!room.writeProjectFile(project, &db, err))
			return "project: " + err.toStdString();
		const std::string exported = exportFMU(project, dir + "/" + name + ".fmu", dir + "/" + name);
		std::string error;
		if (exported.empty() && !description.read((dir + "/" + name + "/modelDescription.xml").toStdString(), error))
			return "model description: " + error;
		return exported;
	}

	/*! The package's project with one wall of another construction, whose number of states
		differs from the model description's; empty if the project has no such wall. */
	static QByteArray otherConstructionProject() {
		QFile original(s_unpacked + "/resources/" + MV::FMU2_PROJECT_FILE);
		if (!original.open(QIODevice::ReadOnly))
			return QByteArray();
		QByteArray project = original.readAll();
		const QByteArray construction = "<constructionId>7</constructionId>";
		const int at = project.indexOf(construction);
		if (at < 0)
			return QByteArray();
		return project.replace(at, construction.size(), "<constructionId>9</constructionId>");
	}

	/*! A copy of the unpacked package, named name, with project as its project file;
		an error text or nothing. */
	static std::string brokenCopy(const QString & name, const QByteArray & project, QString & copy) {
		copy = s_tmp->path() + "/" + name;
		std::error_code ec;
		std::filesystem::copy(s_unpacked.toStdString(), copy.toStdString(), std::filesystem::copy_options::recursive, ec);
		if (ec)
			return ec.message();
		QFile file(copy + "/resources/" + MV::FMU2_PROJECT_FILE);
		if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(project) != project.size())
			return "cannot write " + file.fileName().toStdString();
		return std::string();
	}

	static void TearDownTestSuite() {
		if (s_lib.handle != nullptr)
			dlclose(s_lib.handle);
		s_lib = FMI2Library();
		s_tmp.reset();
	}

	void SetUp() override {
		ASSERT_EQ(s_setupError, "");
		ASSERT_EQ(s_reference.size(), 25u);
		ASSERT_EQ(s_steppedReference.size(), 25u);
		m_callbacks = {recordLog, std::calloc, std::free, nullptr, &m_logs};
	}

	fmi2Component instantiate(const char * name, fmi2Type type, const std::string & resources = std::string(),
							  const char * guid = nullptr) {
		return s_lib.fmi2Instantiate(name, type, guid != nullptr ? guid : s_description.guid.c_str(),
									 (resources.empty() ? fileUri(s_unpacked + "/resources") : resources).c_str(),
									 &m_callbacks, fmi2False, fmi2False);
	}

	unsigned int vr(const char * name) const {
		auto it = s_description.references.find(name);
		EXPECT_NE(it, s_description.references.end()) << name;
		return it != s_description.references.end() ? it->second : 0;
	}

	double real(fmi2Component c, unsigned int ref) {
		double v = std::nan("");
		EXPECT_EQ(s_lib.fmi2GetReal(c, &ref, 1, &v), fmi2OK) << m_logs.all();
		return v;
	}

	fmi2Status setReal(fmi2Component c, unsigned int ref, double value) {
		return s_lib.fmi2SetReal(c, &ref, 1, &value);
	}

	/*! Zero loads instead of the declared start values. */
	void zeroLoads(fmi2Component c) {
		EXPECT_EQ(setReal(c, vr("ConvectiveThermalLoad"), 0), fmi2OK);
		EXPECT_EQ(setReal(c, vr("RadiantThermalLoad"), 0), fmi2OK);
	}

	/*! Instantiated, initialised instance with zero loads (resources empty: those of the
		demonstration room), from start and, when stop is after it, up to stop. */
	fmi2Component initialised(const char * name, fmi2Type type, const std::string & resources, double start,
							  double stop = 0) {
		fmi2Component c = instantiate(name, type, resources);
		EXPECT_NE(c, nullptr) << m_logs.all();
		if (c == nullptr)
			return c;
		zeroLoads(c);
		EXPECT_EQ(s_lib.fmi2SetupExperiment(c, fmi2False, 0, start, stop > start ? fmi2True : fmi2False, stop), fmi2OK)
			<< m_logs.all();
		EXPECT_EQ(s_lib.fmi2EnterInitializationMode(c), fmi2OK) << m_logs.all();
		EXPECT_EQ(s_lib.fmi2ExitInitializationMode(c), fmi2OK) << m_logs.all();
		return c;
	}

	/*! Initialised co-simulation instance of the demonstration room for a day. */
	fmi2Component coSimulation(const char * name) {
		return initialised(name, fmi2CoSimulation, std::string(), 0, DAY);
	}

	static std::unique_ptr<QTemporaryDir>	s_tmp;
	static QString							s_project;
	static QString							s_unpacked;
	static Description						s_description;
	static FMI2Library						s_lib;
	static std::vector<double>				s_reference;
	static std::vector<double>				s_steppedReference;
	static std::string						s_setupError;

	Logs					m_logs;
	fmi2CallbackFunctions	m_callbacks;
};

std::unique_ptr<QTemporaryDir>	FMUImport::s_tmp;
QString							FMUImport::s_project;
QString							FMUImport::s_unpacked;
Description						FMUImport::s_description;
FMI2Library						FMUImport::s_lib;
std::vector<double>				FMUImport::s_reference;
std::vector<double>				FMUImport::s_steppedReference;
std::string						FMUImport::s_setupError;


/*! The importer's integration of model exchange: CVODE with its dense solver on the
	FMU's derivatives, the FMU's states and time set through FMI calls. */
class ModelExchangeHost : public VELOX::ModelInterface {
public:
	ModelExchangeHost(FMI2Library & lib, fmi2Component c, const std::vector<double> & x0) :
		m_lib(lib), m_c(c), m_x0(x0), m_t(0) {}
	unsigned int n() const override { return static_cast<unsigned int>(m_x0.size()); }
	const double * y0() const override { return m_x0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 1; }
	double tEnd() const override { return 1e9; }
	CalculationResult setTime(double t) override {
		m_t = t;
		return m_lib.fmi2SetTime(m_c, t) == fmi2OK ? CALCULATION_SUCCESS : CALCULATION_UNRECOVERABLE_ERROR;
	}
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override {
		return m_lib.fmi2SetContinuousStates(m_c, y, n()) == fmi2OK ? CALCULATION_SUCCESS : CALCULATION_UNRECOVERABLE_ERROR;
	}
	CalculationResult ydot(double * ydot) override {
		return m_lib.fmi2GetDerivatives(m_c, ydot, n()) == fmi2OK ? CALCULATION_SUCCESS : CALCULATION_UNRECOVERABLE_ERROR;
	}
	VELOX::LESInterface * lesInterface() override { return &m_les; }

private:
	FMI2Library &			m_lib;
	fmi2Component			m_c;
	std::vector<double>		m_x0;
	double					m_t;
	VELOX::LESDense			m_les;
};

} // namespace


TEST_F(FMUImport, DescriptionAndLibraryMatch) {
	EXPECT_EQ(s_description.meIdentifier, "MorvaneFMI2");
	EXPECT_EQ(s_description.csIdentifier, "MorvaneFMI2");
	EXPECT_STREQ(s_lib.fmi2GetVersion(), "2.0");
	EXPECT_STREQ(s_lib.fmi2GetTypesPlatform(), "default");
	EXPECT_GT(s_description.stateCount, 10u);
	EXPECT_EQ(s_description.starts["ConvectiveThermalLoad"], "200");
}


TEST_F(FMUImport, ModelExchangeMatchesTheInProcessModel) {
	const unsigned int n = s_description.stateCount;
	// nothing goes to the host's console (ctest runs each test in a process of its own,
	// so this is the library's first instance)
	std::ostringstream out, err;
	std::streambuf * coutBuffer = std::cout.rdbuf(out.rdbuf());
	std::streambuf * cerrBuffer = std::cerr.rdbuf(err.rdbuf());
	fmi2Component c = instantiate("me", fmi2ModelExchange);
	std::cout.rdbuf(coutBuffer);
	std::cerr.rdbuf(cerrBuffer);
	EXPECT_EQ(out.str(), "");
	EXPECT_EQ(err.str(), "");
	ASSERT_NE(c, nullptr) << m_logs.all();
	// the host has no Qt application object: the library made one
	EXPECT_NE(QCoreApplication::instance(), nullptr);
	EXPECT_EQ(s_lib.fmi2SetupExperiment(c, fmi2False, 0, 0, fmi2False, 0), fmi2OK);
	// with debug logging the model's progress messages reach the logger
	EXPECT_EQ(s_lib.fmi2SetDebugLogging(c, fmi2True, 0, nullptr), fmi2OK);
	EXPECT_EQ(s_lib.fmi2EnterInitializationMode(c), fmi2OK) << m_logs.all();
	EXPECT_TRUE(m_logs.all().find("Total number of unknowns = '" + std::to_string(n) + "'") != std::string::npos)
		<< m_logs.all();
	// the inputs start at the declared start values
	EXPECT_EQ(real(c, vr("ConvectiveThermalLoad")), 200);
	EXPECT_EQ(real(c, vr("RadiantThermalLoad")), 200);
	zeroLoads(c);
	EXPECT_EQ(s_lib.fmi2ExitInitializationMode(c), fmi2OK);
	fmi2EventInfo info;
	EXPECT_EQ(s_lib.fmi2NewDiscreteStates(c, &info), fmi2OK);
	EXPECT_FALSE(info.newDiscreteStatesNeeded || info.terminateSimulation || info.nextEventTimeDefined);
	EXPECT_EQ(s_lib.fmi2EnterContinuousTimeMode(c), fmi2OK);

	std::vector<double> x(n), nominals(n);
	ASSERT_EQ(s_lib.fmi2GetContinuousStates(c, x.data(), n), fmi2OK);
	ASSERT_EQ(s_lib.fmi2GetNominalsOfContinuousStates(c, nominals.data(), n), fmi2OK);
	EXPECT_EQ(nominals, std::vector<double>(n, 1.0));
	// the states are readable variables as well
	EXPECT_EQ(real(c, vr("x[0]")), x[0]);
	const unsigned int roomTemperature = vr("ZoneMeanAirTemperature");
	EXPECT_NEAR(real(c, roomTemperature), s_reference[0], 1e-9);

	ModelExchangeHost host(s_lib, c, x);
	VELOX::IntegratorSundialsCVODE integ;
	integ.m_relTol = 1e-6;
	integ.m_absTol = 1e-6;
	integ.m_stopTime = DAY;
	integ.init(&host, 0, x.data(), host.lesInterface(), nullptr, nullptr);
	double next = 3600;
	unsigned int hour = 1;
	double maxDeviation = 0;
	while (integ.t() < DAY) {
		ASSERT_EQ(integ.step(), 1) << m_logs.all();
		const double t = integ.t();
		ASSERT_EQ(s_lib.fmi2SetTime(c, t), fmi2OK);
		ASSERT_EQ(s_lib.fmi2SetContinuousStates(c, integ.yOut(t), n), fmi2OK);
		fmi2Boolean enterEventMode = fmi2True, terminate = fmi2True;
		ASSERT_EQ(s_lib.fmi2CompletedIntegratorStep(c, fmi2True, &enterEventMode, &terminate), fmi2OK);
		EXPECT_FALSE(enterEventMode || terminate);
		while (next <= t + 1e-8) {
			ASSERT_EQ(s_lib.fmi2SetTime(c, next), fmi2OK);
			ASSERT_EQ(s_lib.fmi2SetContinuousStates(c, integ.yOut(next), n), fmi2OK);
			const double T = real(c, roomTemperature);
			EXPECT_NEAR(T, s_reference[hour], ME_TOLERANCE) << "hour " << hour;
			maxDeviation = std::max(maxDeviation, std::fabs(T - s_reference[hour]));
			next += 3600;
			++hour;
		}
	}
	EXPECT_EQ(hour, 25u);
	// a state derivative is a readable variable as well
	std::vector<double> der(n);
	ASSERT_EQ(s_lib.fmi2GetDerivatives(c, der.data(), n), fmi2OK);
	EXPECT_EQ(real(c, vr("der(x[0])")), der[0]);
	EXPECT_EQ(s_lib.fmi2Terminate(c), fmi2OK);
	s_lib.fmi2FreeInstance(c);
	RecordProperty("maxDeviationK", std::to_string(maxDeviation));
}


TEST_F(FMUImport, CoSimulationAndTwoInstancesInOneProcess) {
	// Qt sets the locale from the environment; the host's numbers must stay as they are
	qputenv("LC_ALL", "C.UTF-8");
	ASSERT_STREQ(std::setlocale(LC_NUMERIC, "C"), "C");
	const QString results = s_tmp->path() + "/results/of day";

	fmi2Component a = instantiate("A", fmi2CoSimulation);
	ASSERT_NE(a, nullptr) << m_logs.all();
	EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
	const QCoreApplication * app = QCoreApplication::instance();
	EXPECT_NE(app, nullptr);
	// the log goes to the results directory, which is made
	const unsigned int resultsRoot = vr("ResultsRootDir");
	const QByteArray resultsText = results.toUtf8();
	const char * resultsValue = resultsText.constData();
	EXPECT_EQ(s_lib.fmi2SetString(a, &resultsRoot, 1, &resultsValue), fmi2OK);
	zeroLoads(a);
	ASSERT_EQ(s_lib.fmi2EnterInitializationMode(a), fmi2OK) << m_logs.all();
	ASSERT_EQ(s_lib.fmi2ExitInitializationMode(a), fmi2OK) << m_logs.all();
	// without debug logging the logger hears nothing of a run that goes well
	EXPECT_EQ(m_logs.all(), "");
	fmi2String value = nullptr;
	ASSERT_EQ(s_lib.fmi2GetString(a, &resultsRoot, 1, &value), fmi2OK);
	EXPECT_EQ(QString::fromUtf8(value), results);

	// a second instance with 500 W of convective load
	fmi2Component b = coSimulation("B");
	ASSERT_NE(b, nullptr);
	ASSERT_EQ(setReal(b, vr("ConvectiveThermalLoad"), 500), fmi2OK);

	const unsigned int roomTemperature = vr("ZoneMeanAirTemperature");
	EXPECT_NEAR(real(a, roomTemperature), s_reference[0], 1e-9);
	double t = 0;
	double maxDeviation = 0;
	for (unsigned int hour = 1; hour <= 24; ++hour) {
		ASSERT_EQ(s_lib.fmi2DoStep(a, t, 3600, fmi2True), fmi2OK) << m_logs.all();
		ASSERT_EQ(s_lib.fmi2DoStep(b, t, 3600, fmi2True), fmi2OK) << m_logs.all();
		t += 3600;
		const double T = real(a, roomTemperature);
		EXPECT_NEAR(T, s_steppedReference[hour], CS_TOLERANCE) << "hour " << hour;
		maxDeviation = std::max(maxDeviation, std::fabs(T - s_steppedReference[hour]));
		EXPECT_GT(real(b, roomTemperature), T + 0.5) << "hour " << hour;
	}
	double last = 0;
	EXPECT_EQ(s_lib.fmi2GetRealStatus(a, fmi2LastSuccessfulTime, &last), fmi2OK);
	EXPECT_EQ(last, DAY);

	// the other instance goes on alone, with variable steps
	s_lib.fmi2FreeInstance(a);
	EXPECT_EQ(QCoreApplication::instance(), app);
	const double before = real(b, roomTemperature);
	ASSERT_EQ(s_lib.fmi2DoStep(b, DAY, 600, fmi2True), fmi2OK) << m_logs.all();
	ASSERT_EQ(s_lib.fmi2DoStep(b, DAY + 600, 7200, fmi2True), fmi2OK) << m_logs.all();
	EXPECT_NE(real(b, roomTemperature), before);
	EXPECT_EQ(s_lib.fmi2Terminate(b), fmi2OK);
	s_lib.fmi2FreeInstance(b);
	// created once: later instances use the same
	EXPECT_EQ(QCoreApplication::instance(), app);
	EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");

	// instance A wrote its log
	QFile log(results + "/A.log");
	ASSERT_TRUE(log.open(QIODevice::ReadOnly));
	EXPECT_TRUE(log.readAll().contains("Total number of unknowns"));
	RecordProperty("maxDeviationK", std::to_string(maxDeviation));
}


TEST_F(FMUImport, TwoFMUsInOneProcess) {
	// another FMU brings its own copy of the library, loaded beside the first one
	const QString other = s_tmp->path() + "/other FMU/MorvaneFMI2.so";
	ASSERT_TRUE(QDir().mkpath(QFileInfo(other).absolutePath()));
	ASSERT_TRUE(QFile::exists(other) || QFile::copy(s_unpacked + "/binaries/linux64/MorvaneFMI2.so", other));
	FMI2Library second;
	std::string error;
	ASSERT_TRUE(second.load(other.toStdString(), error)) << error;
	ASSERT_NE(second.handle, s_lib.handle);

	fmi2Component a = coSimulation("first");
	ASSERT_NE(a, nullptr);
	fmi2Component b = second.fmi2Instantiate("second", fmi2CoSimulation, s_description.guid.c_str(),
											  fileUri(s_unpacked + "/resources").c_str(), &m_callbacks, fmi2False, fmi2False);
	ASSERT_NE(b, nullptr) << m_logs.all();
	const unsigned int roomTemperature = vr("ZoneMeanAirTemperature");
	const unsigned int loads[2] = {vr("ConvectiveThermalLoad"), vr("RadiantThermalLoad")};
	const double zero[2] = {0, 0};
	ASSERT_EQ(second.fmi2SetReal(b, loads, 2, zero), fmi2OK);
	ASSERT_EQ(second.fmi2EnterInitializationMode(b), fmi2OK) << m_logs.all();
	ASSERT_EQ(second.fmi2ExitInitializationMode(b), fmi2OK) << m_logs.all();
	ASSERT_EQ(s_lib.fmi2DoStep(a, 0, 3600, fmi2True), fmi2OK) << m_logs.all();
	ASSERT_EQ(second.fmi2DoStep(b, 0, 3600, fmi2True), fmi2OK) << m_logs.all();
	double tb = 0;
	ASSERT_EQ(second.fmi2GetReal(b, &roomTemperature, 1, &tb), fmi2OK);
	EXPECT_DOUBLE_EQ(tb, real(a, roomTemperature));

	// the first library goes while the second one's instance lives: the application stays
	const QCoreApplication * app = QCoreApplication::instance();
	s_lib.fmi2FreeInstance(a);
	dlclose(s_lib.handle);
	s_lib = FMI2Library();
	const std::string first = (s_unpacked + "/binaries/linux64/MorvaneFMI2.so").toStdString();
	EXPECT_EQ(dlopen(first.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library was not unloaded";
	EXPECT_EQ(QCoreApplication::instance(), app);
	ASSERT_EQ(second.fmi2DoStep(b, 3600, 3600, fmi2True), fmi2OK) << m_logs.all();
	ASSERT_EQ(second.fmi2GetReal(b, &roomTemperature, 1, &tb), fmi2OK);
	EXPECT_NEAR(tb, s_steppedReference[2], CS_TOLERANCE);
	second.fmi2FreeInstance(b);
	dlclose(second.handle);
	second.handle = nullptr;

	// the first FMU's library again, for the tests after this one
	ASSERT_TRUE(s_lib.load(first, error)) << error;
	fmi2Component c = coSimulation("again");
	ASSERT_NE(c, nullptr);
	EXPECT_EQ(s_lib.fmi2DoStep(c, 0, 3600, fmi2True), fmi2OK) << m_logs.all();
	s_lib.fmi2FreeInstance(c);
}


// Many hosts never unload the library: a host of our own, without Qt, returns from main
// with the library loaded, its instances freed or one of them still alive.
TEST_F(FMUImport, HostExitsWithTheLibraryLoaded) {
	const QString library = s_unpacked + "/binaries/linux64/MorvaneFMI2.so";
	const QString resources = QString::fromStdString(fileUri(s_unpacked + "/resources"));
	QString broken;
	ASSERT_EQ(brokenCopy("host FMU", otherConstructionProject(), broken), "");
	const struct {
		const char *	mode;
		QString			resources;
	} hosts[] = {{"one", resources}, {"two", resources}, {"unfreed", resources}, {"error", resources},
				 {"refused", QString::fromStdString(fileUri(broken + "/resources"))}};
	for (const auto & h : hosts) {
		SCOPED_TRACE(h.mode);
		QProcess host;
		// an instance that the host never frees is the host's leak, not the library's
		QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
		if (std::strcmp(h.mode, "one") != 0 && std::strcmp(h.mode, "two") != 0)
			env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":detect_leaks=0");
		host.setProcessEnvironment(env);
		host.start(MV_FMU_EXIT_HOST, {library, h.resources, QString::fromStdString(s_description.guid), h.mode});
		ASSERT_TRUE(host.waitForFinished(120000));
		const std::string output = host.readAllStandardError().toStdString();
		EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output;
		EXPECT_EQ(host.exitCode(), 0) << output;
	}
}


TEST_F(FMUImport, LiquidSourceInterfaceTakesTheLiquidWaterInput) {
	// the air node with the moisture balance (the walls of the demonstration room have no
	// moisture data) and the liquid source import interface
	MV::Database db;
	db.readDBMaterials(SOURCE_RESOURCES + "/db_materials.xml");
	MV::Room room;
	room.m_constructions.clear();
	room.m_moistureBalanceEnabled = true;
	room.m_interfaceDefinition = 32;
	const QString project = s_tmp->path() + "/moist room.rmxml";
	QString err;
	ASSERT_TRUE(room.writeProjectFile(project, &db, err)) << err.toStdString();
	const QString unpacked = s_tmp->path() + "/moist FMU";
	ASSERT_EQ(exportFMU(project, s_tmp->path() + "/moist.fmu", unpacked), "");
	Description description;
	std::string error;
	ASSERT_TRUE(description.read((unpacked + "/modelDescription.xml").toStdString(), error)) << error;
	EXPECT_EQ(description.stateCount, 2u);
	ASSERT_EQ(description.references.count("LiquidWaterMassFlowRate"), 1u);
	EXPECT_EQ(description.starts["LiquidWaterMassFlowRate"], "0");
	const unsigned int liquid = description.references["LiquidWaterMassFlowRate"];
	const unsigned int vapourFlow = description.references["WaterVaporMassFlowRate"];
	const unsigned int humidity = description.references["ZoneMeanAirRelativeHumidity"];

	fmi2Component c = instantiate("moist", fmi2CoSimulation, fileUri(unpacked + "/resources"));
	ASSERT_NE(c, nullptr) << m_logs.all();
	zeroLoads(c);
	EXPECT_EQ(setReal(c, liquid, 0.002), fmi2OK) << m_logs.all();
	ASSERT_EQ(s_lib.fmi2EnterInitializationMode(c), fmi2OK) << m_logs.all();
	ASSERT_EQ(s_lib.fmi2ExitInitializationMode(c), fmi2OK) << m_logs.all();
	EXPECT_DOUBLE_EQ(real(c, vapourFlow), 0.002);
	const double before = real(c, humidity);
	// 7.2 kg of water in an hour bring the small room's air above saturation: the step says so
	ASSERT_EQ(s_lib.fmi2DoStep(c, 0, 3600, fmi2True), fmi2Warning) << m_logs.all();
	EXPECT_GT(real(c, humidity), before);
	// the vapour inputs that the model knows but the description does not declare
	EXPECT_EQ(setReal(c, 2003, 0.001), fmi2Error);
	EXPECT_TRUE(m_logs.hasError("there is no real variable with value reference 2003.")) << m_logs.all();
	s_lib.fmi2FreeInstance(c);
}


namespace {

/*! The calls of a host that did not return fmi2OK, each as "<call> returned <status>". */
struct CallStatuses {
	std::vector<std::string>	notOK;
	void check(fmi2Status status, const std::string & call) {
		if (status != fmi2OK)
			notOK.push_back(call + " returned " + std::to_string(static_cast<int>(status)));
	}
};

/*! The records of the log whose text holds part. */
std::vector<LogRecord> recordsHolding(const Logs & logs, const std::string & part) {
	std::vector<LogRecord> found;
	std::copy_if(logs.records.begin(), logs.records.end(), std::back_inserter(found),
				 [&part](const LogRecord & r) { return r.text.find(part) != std::string::npos; });
	return found;
}

const char * const NO_OUTLET_NOTE = "its moisture can leave only through the constructions.";
const char * const SATURATION_WARNING = "Room air above saturation: the relative humidity reached";

} // namespace


// A host that stops at the first warning runs a room whose moisture can leave only through
// its walls for a day: the run's start note is information, as the other progress lines
// (fmi2OK, "logAll", with debug logging on), and every call returns fmi2OK, in co-simulation
// and in model exchange.
TEST_F(FMUImport, TheNoteOfARoomWithoutAirChangeIsNoWarning) {
	Description description;
	ASSERT_EQ(exportSealedRoom(s_tmp->path(), "note room", 20, true, description), "");
	const unsigned int n = description.stateCount;
	const unsigned int humidity = description.references["ZoneMeanAirRelativeHumidity"];
	ASSERT_NE(humidity, 0u);
	const std::string resources = fileUri(s_tmp->path() + "/note room/resources");
	for (fmi2Type type : {fmi2CoSimulation, fmi2ModelExchange}) {
		SCOPED_TRACE(type == fmi2CoSimulation ? "co-simulation" : "model exchange");
		m_logs.records.clear();
		CallStatuses calls;
		fmi2Component c = instantiate("note", type, resources);
		ASSERT_NE(c, nullptr) << m_logs.all();
		zeroLoads(c);
		calls.check(s_lib.fmi2SetDebugLogging(c, fmi2True, 0, nullptr), "fmi2SetDebugLogging");
		calls.check(s_lib.fmi2SetupExperiment(c, fmi2False, 0, 0, fmi2True, DAY), "fmi2SetupExperiment");
		calls.check(s_lib.fmi2EnterInitializationMode(c), "fmi2EnterInitializationMode");
		calls.check(s_lib.fmi2ExitInitializationMode(c), "fmi2ExitInitializationMode");
		double rh = 0;
		if (type == fmi2CoSimulation) {
			for (unsigned int hour = 0; hour < 24; ++hour)
				calls.check(s_lib.fmi2DoStep(c, hour * 3600.0, 3600, fmi2True), "fmi2DoStep " + std::to_string(hour));
		}
		else {
			calls.check(s_lib.fmi2EnterContinuousTimeMode(c), "fmi2EnterContinuousTimeMode");
			std::vector<double> x(n);
			calls.check(s_lib.fmi2GetContinuousStates(c, x.data(), n), "fmi2GetContinuousStates");
			// the host's integrator fails at the first call that is not fmi2OK
			ModelExchangeHost host(s_lib, c, x);
			VELOX::IntegratorSundialsCVODE integ;
			integ.m_stopTime = DAY;
			integ.init(&host, 0, x.data(), host.lesInterface(), nullptr, nullptr);
			while (integ.t() < DAY && calls.notOK.empty()) {
				if (integ.step() != 1) {
					calls.notOK.push_back("the host's integration at t = " + std::to_string(integ.t()));
					break;
				}
				const double t = integ.t();
				fmi2Boolean enterEventMode = fmi2False, terminate = fmi2False;
				calls.check(s_lib.fmi2SetTime(c, t), "fmi2SetTime");
				calls.check(s_lib.fmi2SetContinuousStates(c, integ.yOut(t), n), "fmi2SetContinuousStates");
				calls.check(s_lib.fmi2CompletedIntegratorStep(c, fmi2True, &enterEventMode, &terminate),
							"fmi2CompletedIntegratorStep at " + std::to_string(t));
			}
		}
		calls.check(s_lib.fmi2GetReal(c, &humidity, 1, &rh), "fmi2GetReal");
		calls.check(s_lib.fmi2Terminate(c), "fmi2Terminate");
		s_lib.fmi2FreeInstance(c);
		EXPECT_TRUE(calls.notOK.empty()) << calls.notOK.front() << "\n" << m_logs.all();
		// the case is real: the room's humidity is an output, and stays below saturation
		EXPECT_GT(rh, 0.3);
		EXPECT_LT(rh, 1.0);
		const std::vector<LogRecord> notes = recordsHolding(m_logs, NO_OUTLET_NOTE);
		ASSERT_EQ(notes.size(), 1u) << m_logs.all();
		EXPECT_EQ(notes[0].status, fmi2OK);
		EXPECT_EQ(notes[0].category, "logAll");
		EXPECT_EQ(notes[0].instance, "note");
		for (const LogRecord & r : m_logs.records)
			EXPECT_EQ(r.status, fmi2OK) << r.text;
	}
}


// A sealed room whose moisture source brings its air above saturation within hours (100 g/h in
// its 45 m3 of air, from 50 %: 12.9 % an hour, above 100 % from 3.9 h on): the call during which
// the model finds it, the step that reaches the hourly output at 4 h, returns fmi2Warning, and
// the logger hears the warning with that status, also without debug logging. Every other call
// returns fmi2OK, and the warning is said once.
TEST_F(FMUImport, RoomAirAboveSaturationIsAWarningOfTheCallThatFindsIt) {
	Description description;
	ASSERT_EQ(exportSealedRoom(s_tmp->path(), "saturating room", 100, false, description), "");
	const unsigned int n = description.stateCount;
	const unsigned int humidity = description.references["ZoneMeanAirRelativeHumidity"];
	ASSERT_NE(humidity, 0u);
	const std::string resources = fileUri(s_tmp->path() + "/saturating room/resources");
	const int HOURS = 6;
	for (fmi2Type type : {fmi2CoSimulation, fmi2ModelExchange}) {
		const bool cs = type == fmi2CoSimulation;
		SCOPED_TRACE(cs ? "co-simulation, no debug logging" : "model exchange, debug logging");
		m_logs.records.clear();
		fmi2Component c = instantiate("sealed", type, resources);
		ASSERT_NE(c, nullptr) << m_logs.all();
		zeroLoads(c);
		CallStatuses calls;
		if (!cs)
			calls.check(s_lib.fmi2SetDebugLogging(c, fmi2True, 0, nullptr), "fmi2SetDebugLogging");
		calls.check(s_lib.fmi2EnterInitializationMode(c), "fmi2EnterInitializationMode");
		calls.check(s_lib.fmi2ExitInitializationMode(c), "fmi2ExitInitializationMode");
		// the hour whose call logged the warning (0: none); every other call is to return fmi2OK
		int warnedIn = 0;
		auto check = [&](std::size_t recordsBefore, fmi2Status status, const std::string & call, int hour) {
			bool warned = false;
			for (std::size_t i = recordsBefore; i < m_logs.records.size(); ++i)
				warned = warned || m_logs.records[i].text.find(SATURATION_WARNING) != std::string::npos;
			if (!warned) {
				calls.check(status, call);
				return;
			}
			EXPECT_EQ(warnedIn, 0) << call << ": said again";
			warnedIn = hour;
			EXPECT_EQ(status, fmi2Warning) << call;
		};
		std::vector<double> x(n);
		if (cs) {
			for (int hour = 1; hour <= HOURS; ++hour) {
				const std::size_t before = m_logs.records.size();
				const fmi2Status status = s_lib.fmi2DoStep(c, (hour - 1) * 3600.0, 3600, fmi2True);
				check(before, status, "fmi2DoStep to hour " + std::to_string(hour), hour);
			}
		}
		else {
			calls.check(s_lib.fmi2EnterContinuousTimeMode(c), "fmi2EnterContinuousTimeMode");
			calls.check(s_lib.fmi2GetContinuousStates(c, x.data(), n), "fmi2GetContinuousStates");
			ModelExchangeHost host(s_lib, c, x);
			VELOX::IntegratorSundialsCVODE integ;
			integ.init(&host, 0, x.data(), host.lesInterface(), nullptr, nullptr);
			// the host's steps end at every full hour, so that each hour's steps are known
			for (int hour = 1; hour <= HOURS; ++hour) {
				integ.m_stopTime = hour * 3600.0;
				while (integ.t() < integ.m_stopTime) {
					ASSERT_EQ(integ.step(), 1) << m_logs.all();
					const double t = integ.t();
					fmi2Boolean enterEventMode = fmi2False, terminate = fmi2False;
					calls.check(s_lib.fmi2SetTime(c, t), "fmi2SetTime");
					calls.check(s_lib.fmi2SetContinuousStates(c, integ.yOut(t), n), "fmi2SetContinuousStates");
					const std::size_t before = m_logs.records.size();
					const fmi2Status status = s_lib.fmi2CompletedIntegratorStep(c, fmi2True, &enterEventMode, &terminate);
					check(before, status, "fmi2CompletedIntegratorStep at " + std::to_string(t) + " s", hour);
				}
			}
		}
		double rh = 0;
		calls.check(s_lib.fmi2GetReal(c, &humidity, 1, &rh), "fmi2GetReal");
		s_lib.fmi2FreeInstance(c);
		EXPECT_TRUE(calls.notOK.empty()) << calls.notOK.front() << "\n" << m_logs.all();
		EXPECT_EQ(warnedIn, 4) << m_logs.all();
		// 50 % + 6 h x 12.86 % an hour
		EXPECT_NEAR(rh, 1.272, 0.005);
		const std::vector<LogRecord> warnings = recordsHolding(m_logs, SATURATION_WARNING);
		ASSERT_EQ(warnings.size(), 1u) << m_logs.all();
		EXPECT_EQ(warnings[0].status, fmi2Warning);
		EXPECT_EQ(warnings[0].category, "logStatusWarning");
		EXPECT_NE(warnings[0].text.find("on 1 January at 04:00"), std::string::npos) << warnings[0].text;
		// without debug logging the logger hears the warning alone; the note goes with the progress
		if (cs)
			EXPECT_EQ(m_logs.records.size(), 1u) << m_logs.all();
		else
			EXPECT_EQ(recordsHolding(m_logs, NO_OUTLET_NOTE).size(), 1u) << m_logs.all();
	}
}


TEST_F(FMUImport, WrongInstantiationsAreRefusedWithAMessage) {
	// resources without the model description beside them
	const QString lonely = s_tmp->path() + "/lonely/resources";
	ASSERT_TRUE(QDir().mkpath(lonely));
	ASSERT_TRUE(QFile::copy(s_unpacked + "/resources/morvane_project.rmxml", lonely + "/morvane_project.rmxml"));
	// a model description that ends inside an attribute text, on the lead byte of a character
	const QString truncated = s_tmp->path() + "/truncated/resources";
	ASSERT_TRUE(QDir().mkpath(truncated));
	ASSERT_TRUE(QFile::copy(s_unpacked + "/resources/morvane_project.rmxml", truncated + "/morvane_project.rmxml"));
	QFile description(s_tmp->path() + "/truncated/modelDescription.xml");
	ASSERT_TRUE(description.open(QIODevice::WriteOnly));
	description.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fmiModelDescription fmiVersion=\"2.0\" guid=\"{4f0e\xc3");
	description.close();
	const struct {
		const char *	name;
		std::string		resources;
		const char *	guid;
		std::string		message;
	} cases[] = {
		{"wrong GUID", std::string(), "{00000000-0000-0000-0000-000000000000}", "is not the GUID of this FMU"},
		{"missing resources", fileUri(s_tmp->path() + "/nowhere/resources"), nullptr, "does not exist"},
		{"no file URI", "http://localhost/resources", nullptr, "is no file URI"},
		{"another host", "file://example.org/resources", nullptr, "names another host"},
		// the message reaches the printf-style logger unchanged
		{"bad escape", "file:///tmp/%zz", nullptr, "The resource location 'file:///tmp/%zz' holds an invalid percent escape."},
		{"no project", fileUri(s_tmp->path()), nullptr, "holds no project file"},
		{"no description", fileUri(lonely), nullptr, "Cannot read the model description"},
		{"truncated description", fileUri(truncated), nullptr, "Cannot read the model description: Error in XML file '" +
		 (s_tmp->path() + "/truncated/modelDescription.xml").toStdString() + "', line 2, column"},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		m_logs.records.clear();
		EXPECT_EQ(instantiate(c.name, fmi2CoSimulation, c.resources, c.guid), nullptr);
		EXPECT_TRUE(m_logs.hasError(c.message)) << m_logs.all();
		EXPECT_EQ(m_logs.records.size(), 1u);
		EXPECT_EQ(m_logs.records.front().instance, c.name);
	}
	// an unusable results directory costs only the log
	fmi2Component c = instantiate("no log", fmi2CoSimulation);
	ASSERT_NE(c, nullptr);
	QFile blocker(s_tmp->path() + "/a file");
	ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	blocker.close();
	const QByteArray dir = (s_tmp->path() + "/a file/results").toUtf8();
	const char * dirText = dir.constData();
	const unsigned int resultsRoot = vr("ResultsRootDir");
	EXPECT_EQ(s_lib.fmi2SetString(c, &resultsRoot, 1, &dirText), fmi2OK);
	m_logs.records.clear();
	// a warning, told the logger with the same status, also without debug logging
	EXPECT_EQ(s_lib.fmi2EnterInitializationMode(c), fmi2Warning) << m_logs.all();
	ASSERT_EQ(m_logs.records.size(), 1u) << m_logs.all();
	EXPECT_EQ(m_logs.records[0].status, fmi2Warning);
	EXPECT_NE(m_logs.records[0].text.find("Cannot write the log file"), std::string::npos) << m_logs.all();
	EXPECT_EQ(s_lib.fmi2ExitInitializationMode(c), fmi2OK) << m_logs.all();
	s_lib.fmi2FreeInstance(c);
}


TEST_F(FMUImport, WrongCallsAreErrorsWithAMessage) {
	fmi2Component me = instantiate("me", fmi2ModelExchange);
	ASSERT_NE(me, nullptr);
	// outputs exist only after initialisation
	const unsigned int roomTemperature = vr("ZoneMeanAirTemperature");
	double v = 0;
	EXPECT_EQ(s_lib.fmi2GetReal(me, &roomTemperature, 1, &v), fmi2Error);
	EXPECT_TRUE(m_logs.hasError("fmi2GetReal is not allowed in the state 'instantiated'.")) << m_logs.all();
	// times after the latest time of a simulation are refused
	EXPECT_EQ(s_lib.fmi2SetupExperiment(me, fmi2False, 0, 1e300, fmi2False, 0), fmi2Error);
	EXPECT_TRUE(m_logs.hasError("fmi2SetupExperiment: the start time 1e+300 s lies after the latest time of the FMU, "
								"31536000000 s (1000 years).")) << m_logs.all();
	ASSERT_EQ(s_lib.fmi2EnterInitializationMode(me), fmi2OK);
	ASSERT_EQ(s_lib.fmi2ExitInitializationMode(me), fmi2OK);
	ASSERT_EQ(s_lib.fmi2EnterContinuousTimeMode(me), fmi2OK);
	const unsigned int n = s_description.stateCount;
	std::vector<double> x(n);
	ASSERT_EQ(s_lib.fmi2GetContinuousStates(me, x.data(), n), fmi2OK);
	const double nan = std::nan("");
	const unsigned int convective = vr("ConvectiveThermalLoad");
	const unsigned int unknown = 1234;
	const unsigned int undeclaredInput = 2003;		// accepted by the model, not declared
	const unsigned int undeclaredOutput = 1014;		// only with the moisture interface
	std::vector<double> nanStates = x;
	nanStates[1] = nan;
	fmi2FMUstate state = nullptr;

	const struct {
		const char *				name;
		std::function<fmi2Status()>	call;
		const char *				message;
	} cases[] = {
		{"unknown value reference", [&]() { return s_lib.fmi2GetReal(me, &unknown, 1, &v); },
		 "there is no real variable with value reference 1234."},
		{"undeclared input", [&]() { return setReal(me, undeclaredInput, 1); },
		 "there is no real variable with value reference 2003."},
		{"undeclared output", [&]() { return s_lib.fmi2GetReal(me, &undeclaredOutput, 1, &v); },
		 "there is no real variable with value reference 1014."},
		{"output set", [&]() { return setReal(me, roomTemperature, 300); },
		 "the variable with value reference 1010 is no input."},
		{"NaN input", [&]() { return setReal(me, convective, nan); }, "is not a finite number."},
		{"infinite input", [&]() { return setReal(me, convective, HUGE_VAL); }, "is not a finite number."},
		{"integer variable", [&]() { fmi2Integer i; return s_lib.fmi2GetInteger(me, &unknown, 1, &i); },
		 "There is no integer variable with value reference 1234."},
		{"state count", [&]() { return s_lib.fmi2SetContinuousStates(me, x.data(), n - 1); }, "values given, but the model has"},
		{"NaN state", [&]() { return s_lib.fmi2SetContinuousStates(me, nanStates.data(), n); },
		 "the state x[1] = nan is not a finite number."},
		{"negative time", [&]() { return s_lib.fmi2SetTime(me, -1); }, "is not a finite time of at least 0 s."},
		{"NaN time", [&]() { return s_lib.fmi2SetTime(me, nan); }, "is not a finite time of at least 0 s."},
		{"huge time", [&]() { return s_lib.fmi2SetTime(me, 1e300); },
		 "fmi2SetTime: the time 1e+300 s lies after the latest time of the FMU, 31536000000 s (1000 years)."},
		{"time after the latest", [&]() { return s_lib.fmi2SetTime(me, std::nextafter(MV::MAX_SIMULATION_TIME, HUGE_VAL)); },
		 "lies after the latest time of the FMU"},
		{"FMU state", [&]() { return s_lib.fmi2GetFMUstate(me, &state); }, "the FMU state cannot be stored or restored"},
		{"serialised state", [&]() { return s_lib.fmi2SerializeFMUstate(me, state, nullptr, 0); },
		 "the FMU state cannot be stored or restored"},
		{"directional derivative", [&]() {
			return s_lib.fmi2GetDirectionalDerivative(me, &roomTemperature, 1, &convective, 1, &v, &v); },
		 "directional derivatives are not provided"},
		{"co-simulation call", [&]() { return s_lib.fmi2DoStep(me, 0, 3600, fmi2True); },
		 "fmi2DoStep belongs to co-simulation"},
		{"second initialisation", [&]() { return s_lib.fmi2EnterInitializationMode(me); },
		 "is not allowed in the state 'continuous-time mode'."},
		{"log category", [&]() { fmi2String cat = "logEvents"; return s_lib.fmi2SetDebugLogging(me, fmi2True, 1, &cat); },
		 "'logEvents' is unknown."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		m_logs.records.clear();
		EXPECT_EQ(c.call(), fmi2Error);
		EXPECT_TRUE(m_logs.hasError(c.message)) << m_logs.all();
	}
	// the instance is still usable, with its values unchanged
	EXPECT_EQ(real(me, convective), 200);
	EXPECT_EQ(s_lib.fmi2SetContinuousStates(me, x.data(), n), fmi2OK);
	std::vector<double> der(n);
	EXPECT_EQ(s_lib.fmi2GetDerivatives(me, der.data(), n), fmi2OK) << m_logs.all();
	// the latest time is a start of the year, as 0 s is
	std::vector<double> latest(n);
	ASSERT_EQ(s_lib.fmi2SetTime(me, MV::MAX_SIMULATION_TIME), fmi2OK) << m_logs.all();
	EXPECT_EQ(s_lib.fmi2GetDerivatives(me, latest.data(), n), fmi2OK) << m_logs.all();
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(latest[i], der[i], 1e-12 * std::max(1.0, std::fabs(der[i]))) << "i = " << i;
	s_lib.fmi2FreeInstance(me);

	fmi2Component cs = coSimulation("cs");
	ASSERT_NE(cs, nullptr);
	const struct {
		const char *	name;
		double			t;
		double			h;
		const char *	message;
	} steps[] = {
		{"not the instance's time", 3600, 3600, "is not the time of the instance"},
		{"zero step", 0, 0, "is not a positive number."},
		{"NaN step", 0, nan, "is not a positive number."},
		{"huge step", 0, 1e300, "fmi2DoStep: the end of the communication step 1e+300 s lies after the latest time of the FMU"},
	};
	for (const auto & s : steps) {
		SCOPED_TRACE(s.name);
		const std::string trial = trialRun([&]() { s_lib.fmi2DoStep(cs, s.t, s.h, fmi2True); });
		if (!trial.empty()) {
			ADD_FAILURE() << "fmi2DoStep " << trial;
			continue;
		}
		m_logs.records.clear();
		EXPECT_EQ(s_lib.fmi2DoStep(cs, s.t, s.h, fmi2True), fmi2Error);
		EXPECT_TRUE(m_logs.hasError(s.message)) << m_logs.all();
	}
	EXPECT_EQ(s_lib.fmi2DoStep(cs, 0, 3600, fmi2True), fmi2OK) << m_logs.all();
	s_lib.fmi2FreeInstance(cs);
	// steps up to the latest time, none beyond
	const double beforeLatest = MV::MAX_SIMULATION_TIME - 7200;
	cs = initialised("latest", fmi2CoSimulation, std::string(), beforeLatest);
	ASSERT_NE(cs, nullptr);
	EXPECT_EQ(s_lib.fmi2DoStep(cs, beforeLatest, 7200, fmi2True), fmi2OK) << m_logs.all();
	m_logs.records.clear();
	EXPECT_EQ(s_lib.fmi2DoStep(cs, MV::MAX_SIMULATION_TIME, 1, fmi2True), fmi2Error);
	EXPECT_TRUE(m_logs.hasError("lies after the latest time of the FMU")) << m_logs.all();
	s_lib.fmi2FreeInstance(cs);

	// no instance: an error, nothing to log to
	EXPECT_EQ(s_lib.fmi2DoStep(nullptr, 0, 1, fmi2True), fmi2Error);
	EXPECT_EQ(s_lib.fmi2GetReal(cs, &roomTemperature, 1, &v), fmi2Error);	// freed already
	s_lib.fmi2FreeInstance(nullptr);
}


// A time refused as after the latest time is printed so that it reads back as itself: just
// past the latest time it must not look like the latest time printed beside it.
TEST_F(FMUImport, RefusedTimesArePrintedExactly) {
	// the number in text before " s" + tail, read back
	auto numberBefore = [](const std::string & text, const std::string & tail) {
		const std::size_t end = text.find(" s" + tail);
		if (end == std::string::npos)
			return std::nan("");
		const std::size_t start = text.rfind(' ', end - 1) + 1;
		double v = std::nan("");
		std::from_chars(text.data() + start, text.data() + end, v);
		return v;
	};
	const double latest = MV::MAX_SIMULATION_TIME;
	const double times[] = {std::nextafter(latest, HUGE_VAL), latest + 0.001, latest + 1, 1e300};
	for (double t : times) {
		SCOPED_TRACE(t);
		fmi2Component me = instantiate("me", fmi2ModelExchange);
		ASSERT_NE(me, nullptr);
		m_logs.records.clear();
		EXPECT_EQ(s_lib.fmi2SetupExperiment(me, fmi2False, 0, t, fmi2False, 0), fmi2Error);
		ASSERT_EQ(s_lib.fmi2SetupExperiment(me, fmi2False, 0, 0, fmi2False, 0), fmi2OK) << m_logs.all();
		ASSERT_EQ(s_lib.fmi2EnterInitializationMode(me), fmi2OK);
		ASSERT_EQ(s_lib.fmi2ExitInitializationMode(me), fmi2OK);
		ASSERT_EQ(s_lib.fmi2EnterContinuousTimeMode(me), fmi2OK);
		EXPECT_EQ(s_lib.fmi2SetTime(me, t), fmi2Error);
		s_lib.fmi2FreeInstance(me);
		std::vector<LogRecord> errors;
		std::copy_if(m_logs.records.begin(), m_logs.records.end(), std::back_inserter(errors),
					 [](const LogRecord & r) { return r.status == fmi2Error; });
		ASSERT_EQ(errors.size(), 2u) << m_logs.all();
		for (const LogRecord & r : errors) {
			SCOPED_TRACE(r.text);
			EXPECT_EQ(numberBefore(r.text, " lies after the latest time of the FMU"), t);
			EXPECT_EQ(numberBefore(r.text, " (1000 years)."), latest);
		}
	}
}


// A host on a German desktop has a C locale with a decimal comma. The FMU reads the start values
// of its model description, written with a point, as written, and leaves the host its locale.
TEST_F(FMUImport, StartValuesReadAsWrittenUnderACommaLocale) {
	const QString locales = s_tmp->path() + "/locales";
	ASSERT_TRUE(QDir().mkpath(locales));
	bool unavailable = false;
	const std::string whyNot = testsupport::compileGermanLocale(locales, unavailable);
	if (unavailable)
		GTEST_SKIP() << whyNot;
	ASSERT_EQ(whyNot, "");

	// the package with start values that have fractions
	const QString copy = s_tmp->path() + "/fractional starts";
	std::error_code ec;
	std::filesystem::copy(s_unpacked.toStdString(), copy.toStdString(), std::filesystem::copy_options::recursive, ec);
	ASSERT_FALSE(ec) << ec.message();
	QFile file(copy + "/modelDescription.xml");
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	QString description = QString::fromUtf8(file.readAll());
	file.close();
	const struct { const char * name; const char * start; double value; } starts[] = {
		{"ConvectiveThermalLoad", "200.75", 200.75}, {"RadiantThermalLoad", "-12.5", -12.5},
	};
	for (const auto & s : starts) {
		const QRegularExpression start(QString("(name=\"%1\"[^>]*>\\s*<Real [^>]*start=\")[^\"]*\"").arg(s.name));
		ASSERT_TRUE(description.contains(start)) << s.name;
		description.replace(start, QString("\\1%1\"").arg(s.start));
	}
	ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
	ASSERT_GT(file.write(description.toUtf8()), 0);
	file.close();

	const testsupport::GermanLocale german(locales);
	ASSERT_TRUE(german.set()) << "the C locale " << testsupport::germanLocaleName() << " cannot be set";
	ASSERT_STREQ(std::localeconv()->decimal_point, ",");
	fmi2Component c = instantiate("comma host", fmi2CoSimulation, fileUri(copy + "/resources"));
	ASSERT_NE(c, nullptr) << m_logs.all();
	EXPECT_EQ(s_lib.fmi2SetupExperiment(c, fmi2False, 0, 0, fmi2True, DAY), fmi2OK) << m_logs.all();
	EXPECT_EQ(s_lib.fmi2EnterInitializationMode(c), fmi2OK) << m_logs.all();
	for (const auto & s : starts)
		EXPECT_EQ(real(c, vr(s.name)), s.value) << s.name;
	EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the host's locale";
	s_lib.fmi2FreeInstance(c);
}


// A package whose project cannot be used: the initialisation fails with the cause, and
// the instance then holds no model. Every call but a reset (and freeing it) is an error
// that touches nothing of a model; the host may read values for diagnostics.
TEST_F(FMUImport, BrokenProjectFailsTheInitialisation) {
	const QByteArray otherConstruction = otherConstructionProject();
	ASSERT_FALSE(otherConstruction.isEmpty());
	const struct {
		const char *	name;
		fmi2Type		type;
		QByteArray		project;
		const char *	message;
	} packages[] = {
		{"malformed project", fmi2CoSimulation, "<RoomModelProject><Room><Geometry><Area>x", "Error during model initialization."},
		{"other construction", fmi2ModelExchange, otherConstruction, "states, but the model description declares"},
		{"other construction", fmi2CoSimulation, otherConstruction, "states, but the model description declares"},
	};
	const unsigned int n = s_description.stateCount;
	const unsigned int roomTemperature = vr("ZoneMeanAirTemperature");
	const unsigned int convective = vr("ConvectiveThermalLoad");
	const unsigned int resultsRoot = vr("ResultsRootDir");
	std::vector<double> x(n, 293.15);
	double v = 0;
	fmi2String text = nullptr;
	fmi2Boolean flag = fmi2False;
	fmi2EventInfo info;
	int index = 0;
	for (const auto & p : packages) {
		SCOPED_TRACE(std::string(p.name) + (p.type == fmi2ModelExchange ? ", model exchange" : ", co-simulation"));
		QString copy;
		ASSERT_EQ(brokenCopy("broken FMU " + QString::number(index++), p.project, copy), "");

		m_logs.records.clear();
		fmi2Component c = instantiate("broken", p.type, fileUri(copy + "/resources"));
		ASSERT_NE(c, nullptr) << m_logs.all();
		EXPECT_EQ(s_lib.fmi2EnterInitializationMode(c), fmi2Error);
		EXPECT_TRUE(m_logs.hasError(p.message)) << m_logs.all();
		const std::function<fmi2Status()> calls[] = {
			[&]() { return s_lib.fmi2GetReal(c, &roomTemperature, 1, &v); },
			[&]() { return s_lib.fmi2GetReal(c, nullptr, 0, nullptr); },
			[&]() { return s_lib.fmi2GetReal(c, &convective, 1, &v); },
			[&]() { return s_lib.fmi2GetString(c, &resultsRoot, 1, &text); },
			[&]() { return s_lib.fmi2GetContinuousStates(c, x.data(), n); },
			[&]() { return s_lib.fmi2GetContinuousStates(c, nullptr, 0); },
			[&]() { return s_lib.fmi2GetDerivatives(c, x.data(), n); },
			[&]() { return s_lib.fmi2GetNominalsOfContinuousStates(c, x.data(), n); },
			[&]() { return s_lib.fmi2SetContinuousStates(c, x.data(), n); },
			[&]() { return s_lib.fmi2SetTime(c, 3600); },
			[&]() { return s_lib.fmi2SetReal(c, &convective, 1, &v); },
			[&]() { return s_lib.fmi2CompletedIntegratorStep(c, fmi2True, &flag, &flag); },
			[&]() { return s_lib.fmi2NewDiscreteStates(c, &info); },
			[&]() { return s_lib.fmi2DoStep(c, 0, 3600, fmi2True); },
			[&]() { return s_lib.fmi2GetRealStatus(c, fmi2LastSuccessfulTime, &v); },
			[&]() { return s_lib.fmi2ExitInitializationMode(c); },
			[&]() { return s_lib.fmi2EnterInitializationMode(c); },
			[&]() { return s_lib.fmi2Terminate(c); },
		};
		for (std::size_t i = 0; i < sizeof(calls) / sizeof(calls[0]); ++i) {
			m_logs.records.clear();
			EXPECT_EQ(calls[i](), fmi2Error) << "call " << i;
			EXPECT_TRUE(m_logs.hasError("the model is not initialised")) << "call " << i << ": " << m_logs.all();
		}
		// a reset makes the instance new: the same package fails the same way again
		m_logs.records.clear();
		EXPECT_EQ(s_lib.fmi2Reset(c), fmi2OK) << m_logs.all();
		EXPECT_EQ(s_lib.fmi2EnterInitializationMode(c), fmi2Error);
		EXPECT_TRUE(m_logs.hasError(p.message)) << m_logs.all();
		s_lib.fmi2FreeInstance(c);
	}
}


// --- the DIN 4108-2 mode ---------------------------------------------------------

/*! The FMU of a DIN 4108-2 mode project of the demonstration room (residential, enhanced
	day and night ventilation, a summer day), exported and unpacked once. In this mode the
	model changes its air change at completed steps and at output times. */
class FMUImportDIN : public FMUImport {
protected:
	static void SetUpTestSuite() {
		FMUImport::SetUpTestSuite();
		if (!s_setupError.empty())
			return;
		s_dinProject = s_tmp->path() + "/din room.rmxml";
		s_setupError = writeDINProject(s_dinProject, DIN_DAY, nullptr);
		if (s_setupError.empty())
			s_setupError = exportFMU(s_dinProject, s_tmp->path() + "/din room.fmu", s_tmp->path() + "/din FMU");
	}

	fmi2Component instantiateDIN(const char * name, fmi2Type type, double start) {
		return initialised(name, type, fileUri(s_tmp->path() + "/din FMU/resources"), start);
	}

	/*! Room air temperature (K) at the start and after each of count co-simulation steps. */
	std::vector<double> coSimulate(fmi2Component c, double start, double step, unsigned int count) {
		const unsigned int roomTemperature = vr("ZoneMeanAirTemperature");
		std::vector<double> temperatures(1, real(c, roomTemperature));
		for (unsigned int i = 0; i < count; ++i) {
			if (s_lib.fmi2DoStep(c, start + i * step, step, fmi2True) != fmi2OK) {
				ADD_FAILURE() << m_logs.all();
				break;
			}
			temperatures.push_back(real(c, roomTemperature));
		}
		return temperatures;
	}

	static const unsigned int		DIN_DAY = 190;
	static QString					s_dinProject;
};

QString FMUImportDIN::s_dinProject;


TEST_F(FMUImportDIN, CoSimulationFollowsTheInProcessRun) {
	const double start = DIN_DAY * DAY;
	fmi2Component c = instantiateDIN("din", fmi2CoSimulation, start);
	ASSERT_NE(c, nullptr);
	const std::vector<double> fmu = coSimulate(c, start, 3600, 24);
	s_lib.fmi2FreeInstance(c);
	// as the application runs the project, and as a run that stops at the same communication points
	const std::vector<double> run = inProcessRun(s_dinProject, DAY);
	const std::vector<double> stopping = inProcessRun(s_dinProject, DAY, 3600);
	ASSERT_EQ(run.size(), 25u);
	ASSERT_EQ(stopping.size(), 25u);
	ASSERT_EQ(fmu.size(), 25u);
	double maxDeviation = 0;
	for (unsigned int hour = 0; hour <= 24; ++hour) {
		EXPECT_NEAR(fmu[hour], run[hour], ROOM_TOLERANCE) << "hour " << hour;
		EXPECT_NEAR(fmu[hour], stopping[hour], 1e-9) << "hour " << hour;
		maxDeviation = std::max(maxDeviation, std::fabs(fmu[hour] - run[hour]));
	}
	RecordProperty("maxDeviationK", std::to_string(maxDeviation));
}


// Output times inside a communication step: there the model updates its air change from
// the state at the output time, as in a run. A warmer (office) room whose air change
// changes at such an output time on this day.
TEST_F(FMUImportDIN, OutputTimesInsideCommunicationStepsAsInTheRun) {
	const QString project = s_tmp->path() + "/din office.rmxml";
	const unsigned int day = 225;
	ASSERT_EQ(writeDINProject(project, day, [](MV::Room & r) {
		r.m_DIN4108_2Assessment.m_residential = false;
		r.m_DIN4108_2Assessment.m_shadingControlType = MV::DIN4108_2Assessment::NO_SHADING;
		r.m_constructions[0].m_windowArea = 5;
	}), "");
	const QString unpacked = s_tmp->path() + "/din office FMU";
	ASSERT_EQ(exportFMU(project, s_tmp->path() + "/din office.fmu", unpacked), "");
	const double step = 5400;
	fmi2Component c = initialised("office", fmi2CoSimulation, fileUri(unpacked + "/resources"), day * DAY);
	ASSERT_NE(c, nullptr);
	ASSERT_FALSE(HasFailure());
	const std::vector<double> fmu = coSimulate(c, day * DAY, step, 16);
	s_lib.fmi2FreeInstance(c);
	const std::vector<double> stopping = inProcessRun(project, DAY, step);
	ASSERT_EQ(stopping.size(), 17u);
	ASSERT_EQ(fmu.size(), 17u);
	for (unsigned int i = 0; i < fmu.size(); ++i)
		EXPECT_NEAR(fmu[i], stopping[i], 1e-9) << "at " << i * step / 3600 << " h";
}


// Model exchange: a host's completed step updates the air change, from the state at the
// step and, for an output time the step passed, from the state there (linear between the
// host's steps); the derivatives that follow are those of the updated model, as the
// solver framework's calls give them in process.
TEST_F(FMUImportDIN, ModelExchangeUpdatesAtCompletedStepsAndOutputTimes) {
	// a summer night cool outside (below 13 C from 21 to 23:30 h)
	const double t0 = 182 * DAY + 21 * 3600;
	fmi2Component c = instantiateDIN("me", fmi2ModelExchange, t0);
	ASSERT_NE(c, nullptr);
	ASSERT_EQ(s_lib.fmi2EnterContinuousTimeMode(c), fmi2OK) << m_logs.all();
	const unsigned int n = s_description.stateCount;
	std::vector<double> x0(n);
	ASSERT_EQ(s_lib.fmi2GetContinuousStates(c, x0.data(), n), fmi2OK) << m_logs.all();
	const double T0 = real(c, vr("ZoneMeanAirTemperature"));

	MV::Database db = fmutest::builtinDatabase();
	MV::MorvaneModelInterface m;
	m.readProject(s_dinProject, db);
	m.initClimate(SOURCE_RESOURCES + "/DB_climate", QString());
	m.init(db);
	m.stepCompleted(t0, x0.data());
	m.cacheOutputs(t0, x0.data());
	const MV::DIN4108_2Assessment & din = m.m_room.m_DIN4108_2Assessment;

	// the host's steps: the room warms above 23 C (enhanced day ventilation from 21:40),
	// and cools to 21 C by 23:30 (enhanced night ventilation of the same rate); at the
	// output time 23:00, still day, the room between the steps is below 23 C. Then a step
	// over 40 days, past thousands of output times (air change not checked: -1).
	struct HostStep { double minutes; double celsius; double airChange; };
	const HostStep steps[] = { {40, 23.5, 3}, {80, 23.5, 3}, {150, 21.0, 0.5}, {40 * 1440 + 170, 22.0, -1} };
	std::vector<double> previous = x0;
	double tPrevious = t0;
	double nextOutput = m.nextOutputTime(t0);
	for (const HostStep & s : steps) {
		const double t = t0 + 60 * s.minutes;
		std::vector<double> x = x0;
		x[n - 1] = x0[n - 1] * (273.15 + s.celsius) / T0;
		ASSERT_EQ(s_lib.fmi2SetTime(c, t), fmi2OK);
		ASSERT_EQ(s_lib.fmi2SetContinuousStates(c, x.data(), n), fmi2OK);
		fmi2Boolean enterEventMode = fmi2True, terminate = fmi2True;
		ASSERT_EQ(s_lib.fmi2CompletedIntegratorStep(c, fmi2True, &enterEventMode, &terminate), fmi2OK) << m_logs.all();
		std::vector<double> der(n);
		ASSERT_EQ(s_lib.fmi2GetDerivatives(c, der.data(), n), fmi2OK) << m_logs.all();

		m.stepCompleted(t, x.data());
		for (; nextOutput <= t + 1e-8; nextOutput = m.nextOutputTime(nextOutput)) {
			std::vector<double> y(n);
			const double w = (nextOutput - tPrevious) / (t - tPrevious);
			for (unsigned int i = 0; i < n; ++i)
				y[i] = previous[i] + w * (x[i] - previous[i]);
			m.cacheOutputs(nextOutput, y.data());
		}
		// the project file keeps 3 1/h to 7 digits
		if (s.airChange >= 0) {
			EXPECT_NEAR(din.m_ventilationAirChange * 3600, s.airChange, 1e-5) << s.minutes << " min";
		}
		m.setTime(t);
		m.setY(x.data());
		std::vector<double> expected(n);
		ASSERT_EQ(m.ydot(expected.data()), VELOX::ModelInterface::CALCULATION_SUCCESS);
		for (unsigned int i = 0; i < n; ++i)
			ASSERT_NEAR(der[i], expected[i], 1e-9 * std::max(1.0, std::fabs(expected[i]))) << s.minutes << " min, i = " << i;
		previous = x;
		tPrevious = t;
	}
	s_lib.fmi2FreeInstance(c);
}
