// FMU: model description, the room model driven by an FMU host, and the FMU package.

#include <cerrno>
#include <cmath>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <quazip.h>
#include <quazipfileinfo.h>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>

#include <ARO_ClimateDataLoader.h>

#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_ModelInterface.h>

#include <Pavix_Directories.h>

#include "MV_Database.h"
#include "MV_FMU2ModelDescription.h"
#include "MV_MorvaneModel.h"
#include "MV_MorvaneModelFMU.h"
#include "MV_MorvaneModelInterface.h"
#include "MV_Room.h"

#include "../../base/tests/common/PrivateDisk.h"
#include "FMUTestUtils.h"

namespace {

const std::string DATA_DIR = std::string(MV_SOURCE_DIR) + "/model/tests/data/fmu";
const QString SOURCE_RESOURCES = QString(MV_SOURCE_DIR) + "/resources";

// Installs itself as the program's message handler while it exists and puts the default one back
// at the end. The handler is global, so two of these objects must not overlap.
class Messages : public ZEP::MessageHandler {
public:
	Messages() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~Messages() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
	// Texts of the same type are appended without a separator, and types other than errors and
	// progress are dropped. Tests therefore search for parts of the text and clear it before a new
	// case.
	void msg(const std::string & text, ZEP::msg_type_t type, const char *, int) override {
		if (type == ZEP::MT_ERROR)
			m_errors += text;
		else if (type == ZEP::MT_PROGRESS)
			m_progress += text;
	}
	std::string		m_errors;
	std::string		m_progress;
};

std::string readAll(const QString & fileName) {
	// A file that cannot be opened gives an empty string, so a caller cannot tell a missing file
	// from an empty one.
	QFile f(fileName);
	if (!f.open(QIODevice::ReadOnly))
		return std::string();
	return f.readAll().toStdString();
}

bool writeAll(const QString & fileName, const std::string & content) {
	QFile f(fileName);
	// The number of bytes is compared too, so a write that stores only part of the content counts
	// as failed.
	return f.open(QIODevice::WriteOnly) && f.write(content.data(), qint64(content.size())) == qint64(content.size());
}

bool contains(const std::string & text, const std::string & part) {
	return text.find(part) != std::string::npos;
}

/*! Demonstration room with a constant heating set point of 20 C and no cooling. */
MV::Room demoRoom() {
	MV::Room room;
	room.m_heatingModel.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	room.m_heatingModel.m_setpointSchedule.m_constantValue = 20;
	room.m_coolingModel.m_modelType = MV::CoolingModel::NONE;
	return room;
}

// Writes the room together with the records of the built-in database and returns the path, even if
// writing failed. A second call with the same name replaces the earlier project. EXPECT is used
// because a function that returns a value cannot contain a fatal assertion.
QString writeProject(const QTemporaryDir & dir, const MV::Room & room, const QString & name = "room.rmxml") {
	const MV::Database db = fmutest::builtinDatabase();
	const QString file = dir.filePath(name);
	QString err;
	EXPECT_TRUE(room.writeProjectFile(file, &db, err)) << err.toStdString();
	return file;
}

ZEP::Path toPath(const QString & s) {
	return ZEP::Path(s.toStdString());
}

} // namespace


// *** Model description ***

TEST(FMUModelDescription, GoldenFilesByInterfaceFlags) {
	MV::MorvaneModel model;
	// The description needs just the number of states, so it is set by hand and the model is not
	// initialised.
	model.m_n = 3;
	MV::FMU2ModelDescription desc(&model);
	desc.m_resultsRootDir = "/data/run.1";
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	// bits other than 16 and 32 change nothing
	const struct { int flags; const char * golden; } cases[] = {
		{0, "modelDescription_0.xml"}, {16, "modelDescription_16.xml"}, {32, "modelDescription_32.xml"},
		{64, "modelDescription_0.xml"}, {16 | 32 | 1, "modelDescription_32.xml"}
	};
	// xs:dateTime in UTC, as the standard's schema wants it
	const std::regex dateLine("\tgenerationDateAndTime=\"[0-9]{4}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-6][0-9]Z\"\n");
	// Bit 32 takes precedence over 16: the flags 16 | 32 | 1 give the same text as 32 alone, and
	// 64 the same as 0.
	for (const auto & c : cases) {
		const QString file = tmp.filePath(QString("md%1.xml").arg(c.flags));
		ASSERT_TRUE(desc.write(toPath(file), c.flags));
		std::string actual = readAll(file);
		// the generation time is the only varying text
		std::smatch m;
		ASSERT_TRUE(std::regex_search(actual, m, dateLine)) << c.flags;
		// The match refers to positions in this very string. Position and length are read before
		// replace() changes it, after which the match must not be used any more.
		actual.replace(m.position(0), m.length(0), "\tgenerationDateAndTime=\"2026-12-14T06:34:52Z\"\n");
		const std::string golden = readAll(QString::fromStdString(DATA_DIR + "/" + c.golden));
		// a differing text is kept, with the test's folder, for inspection
		const bool same = (actual == golden);
		if (!same) {
			tmp.setAutoRemove(false);
			writeAll(tmp.filePath(QString(c.golden) + ".actual"), actual);
		}
		EXPECT_TRUE(same) << "flags " << c.flags << " differ from " << c.golden << ", see "
						  << tmp.filePath(QString(c.golden) + ".actual").toStdString();
	}
}


TEST(FMUModelDescription, FollowsTheModelStructureRules) {
	MV::MorvaneModel model;
	// Four states are expected to give four derivative variables and four entries in the
	// Derivatives list below.
	model.m_n = 4;
	MV::FMU2ModelDescription desc(&model);
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	for (int flags : {0, 16, 32}) {
		SCOPED_TRACE(flags);
		const QString file = tmp.filePath("md.xml");
		ASSERT_TRUE(desc.write(toPath(file), flags));
		TiXmlDocument doc;
		ASSERT_TRUE(doc.LoadFile(file.toStdString().c_str())) << doc.ErrorDesc();
		const TiXmlElement * root = doc.RootElement();
		EXPECT_STREQ(root->Attribute("guid"), MV::FMU2_GUID);
		EXPECT_TRUE(std::regex_match(std::string(root->Attribute("generationDateAndTime")),
			std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z")));

		// every unit a type names is defined
		ASSERT_NE(root->FirstChildElement("UnitDefinitions"), nullptr);
		std::set<std::string> units;
		for (const TiXmlElement * u = root->FirstChildElement("UnitDefinitions")->FirstChildElement("Unit"); u;
			 u = u->NextSiblingElement("Unit"))
			units.insert(u->Attribute("name"));
		for (const TiXmlElement * t = root->FirstChildElement("TypeDefinitions")->FirstChildElement("SimpleType"); t;
			 t = t->NextSiblingElement("SimpleType"))
			EXPECT_EQ(units.count(t->FirstChildElement("Real")->Attribute("unit")), 1u) << t->Attribute("name");

		// initial unknowns: the outputs, and the states and derivatives that are calculated
		std::vector<int> expected;
		// The index of a variable is its position among the ScalarVariable elements, counted from
		// 1. It is raised before it is used, so the first variable gets 1.
		int index = 0;
		int derivatives = 0;
		for (const TiXmlElement * v = root->FirstChildElement("ModelVariables")->FirstChildElement("ScalarVariable"); v;
			 v = v->NextSiblingElement("ScalarVariable")) {
			++index;
			const std::string causality = v->Attribute("causality");
			const char * initial = v->Attribute("initial");
			// An output counts whatever its initial attribute says; another variable counts only
			// if its start value is calculated.
			if (causality == "output" || (initial != nullptr && std::string(initial) == "calculated"))
				expected.push_back(index);
			const TiXmlElement * real = v->FirstChildElement("Real");
			if (real != nullptr && real->Attribute("derivative") != nullptr)
				++derivatives;
		}
		EXPECT_EQ(derivatives, 4);
		const TiXmlElement * structure = root->FirstChildElement("ModelStructure");
		std::vector<int> initialUnknowns;
		for (const TiXmlElement * u = structure->FirstChildElement("InitialUnknowns")->FirstChildElement("Unknown"); u;
			 u = u->NextSiblingElement("Unknown"))
			initialUnknowns.push_back(std::atoi(u->Attribute("index")));
		// Comparing the lists as a whole also requires ascending order without duplicates, not
		// just the same set of indexes.
		EXPECT_EQ(initialUnknowns, expected);
		// a derivative depends on more than its own state: no (wrong) dependency list
		int listed = 0;
		for (const TiXmlElement * u = structure->FirstChildElement("Derivatives")->FirstChildElement("Unknown"); u;
			 u = u->NextSiblingElement("Unknown")) {
			// Without this attribute an importer has to assume that the derivative depends on
			// everything known, which is correct here, while a partial list would mislead its
			// solver.
			EXPECT_EQ(u->Attribute("dependencies"), nullptr);
			++listed;
		}
		EXPECT_EQ(listed, 4);
	}
}


// The description attribute names the room model that the FMU runs: the model of its room.
TEST(FMUModelDescription, NamesTheRoomModel) {
	MV::MorvaneModel model;
	const struct { MV::Room::RoomModel model; const char * line; } cases[] = {
		{MV::Room::STANDARD_ROOM_MODEL, "\tdescription=\"thermal and hygric room model (standard room model)\" \n"},
		{MV::Room::DETAILED_ROOM_MODEL, "\tdescription=\"thermal and hygric room model (detailed room model)\" \n"},
	};
	for (const auto & c : cases) {
		model.m_room.m_roomModel = c.model;
		const MV::FMU2ModelDescription desc(&model);
		EXPECT_TRUE(contains(desc.text(0), c.line)) << c.line;
	}
	// A description can also be made without a model; it then names the standard room model.
	EXPECT_TRUE(contains(MV::FMU2ModelDescription(nullptr).text(0), cases[0].line));
}


TEST(FMUModelDescription, EscapedTextsAndUnwritableFile) {
	MV::MorvaneModel model; // never initialised: no states
	MV::FMU2ModelDescription desc(&model);
	// Both texts contain characters that XML reserves. The description ends up in an attribute of
	// the root element, the directory in the start value of a variable.
	desc.m_description = "Room \"A\" & <B>";
	desc.m_resultsRootDir = "/data/R&D <1>/results";
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QString file = tmp.filePath("md.xml");
	ASSERT_TRUE(desc.write(toPath(file), 0));
	const std::string text = readAll(file);
	EXPECT_TRUE(contains(text, "\tdescription=\"Room &quot;A&quot; &amp; &lt;B&gt;\" \n"));
	EXPECT_TRUE(contains(text, "<String start=\"/data/R&amp;D &lt;1&gt;/results\" />"));
	EXPECT_FALSE(contains(text, "x[0]"));
	// With no states and flags 0 the results directory is variable 16, and the comment with the
	// index has to match its place in the list.
	EXPECT_TRUE(contains(text, "<!--Variable index=16-->\n\t\t<ScalarVariable name=\"ResultsRootDir\""));

	const QString missing = tmp.filePath("missing/md.xml");
	// A missing directory is reported by the return value and is not created. The third argument
	// is optional and receives the system error number.
	EXPECT_FALSE(desc.write(toPath(missing), 0));
	EXPECT_FALSE(QFile::exists(missing));
	// the cause goes to the caller
	int error = 0;
	EXPECT_FALSE(desc.write(toPath(missing), 0, &error));
	EXPECT_EQ(error, ENOENT);
}


// *** FMU model ***

namespace {

/*! What an FMU host does with the model: set time and states, get derivatives, and
	report completed steps; here an integrator is the host's solver. */
class Host : public VELOX::ModelInterface {
public:
	// Keeps a reference to the model, which therefore has to outlive the host.
	explicit Host(MV::MorvaneModelFMU & fmu) : m_fmu(fmu), m_t(0) {}
	unsigned int n() const override { return m_fmu.n(); }
	const double * y0() const override { return m_fmu.y0(); }
	double t0() const override { return 0; }
	double dt0() const override { return 1; }
	// Far beyond the simulated hours; the end of a run comes from the stop time that the test
	// gives the integrator.
	double tEnd() const override { return 1e9; }
	// Just stores the time. The model is evaluated in setY(), which passes time and states
	// together, so the time has to be set first.
	CalculationResult setTime(double t) override { m_t = t; return CALCULATION_SUCCESS; }
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override {
		// The last argument is false because the inputs have not changed: during a step the solver
		// varies only time and states.
		m_fmu.updateIfModified(m_t, y, false);
		return CALCULATION_SUCCESS;
	}
	// Hands out the derivatives that the preceding setY() has calculated.
	CalculationResult ydot(double * ydot) override { return m_fmu.ydot(ydot); }
	// The solver components are the model's own, so the host integrates with the same linear
	// algebra as a direct run.
	VELOX::LESInterface * lesInterface() override { return m_fmu.lesInterface(); }
	VELOX::JacobianInterface * jacobianInterface() override { return m_fmu.jacobianInterface(); }

	MV::MorvaneModelFMU &	m_fmu;
	double					m_t;
};

class FMUModelTest : public testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_tmp.isValid());
		m_climateDir = toPath(SOURCE_RESOURCES + "/DB_climate");
	}
	QTemporaryDir	m_tmp;
	ZEP::Path		m_climateDir;
	Messages		m_messages;
};

} // namespace


TEST_F(FMUModelTest, HostRunMatchesDirectModel) {
	const QString project = writeProject(m_tmp, demoRoom());
	const double Qconv = 100, Qrad = 50;
	const double tEnd = 6 * 3600;

	// The first part depends on a process without an application object, so other tests must not
	// leave one behind.
	ASSERT_EQ(QCoreApplication::instance(), nullptr);
	std::vector<double> roomTemperatures;
	{
		MV::MorvaneModelFMU fmu;
		fmu.init(toPath(project), m_climateDir);
		// the process had no application object, so the model made one
		ASSERT_NE(fmu.m_application, nullptr);
		EXPECT_EQ(QCoreApplication::instance(), fmu.m_application.get());
		// The block ends the life of the model, and the check after it expects the application
		// object that the model made to be gone as well.
		EXPECT_EQ(fmu.m_heatingLoad, 0);

		double v = 0;
		fmu.getRealParameter(1010, v);
		EXPECT_NEAR(v, 293.15, 1e-6);
		fmu.getRealParameter(1012, v);
		EXPECT_NEAR(v, 293.15, 1e-9);
		fmu.getRealParameter(1013, v);
		EXPECT_EQ(v, -999);
		v = 42;
		// 2001 is an input, not an output. Asking for it leaves the variable as it was, here 42.
		fmu.getRealParameter(2001, v);
		EXPECT_EQ(v, 42);

		// Setting the inputs only stores them; the update call makes them effective. 100 W
		// convective and 50 W radiant give an external heat flow of 150 W.
		fmu.setRealParameter(2001, Qconv);
		fmu.setRealParameter(2002, Qrad);
		fmu.updateFromModifiedInputQuantities();
		EXPECT_DOUBLE_EQ(fmu.m_externalHeatFlow, Qconv + Qrad);

		Host host(fmu);
		VELOX::IntegratorSundialsCVODE & integ = fmu.m_integratorCVODE;
		integ.m_stopTime = tEnd;
		ASSERT_EQ(fmu.integratorInterface(), &integ);
		integ.init(&host, 0, fmu.y0(), host.lesInterface(), nullptr, host.jacobianInterface());
		double nextHour = 3600;
		while (integ.t() < tEnd) {
			// step() returns 1 on success. Any other value ends the test, since the loop might
			// otherwise not advance.
			ASSERT_EQ(integ.step(), 1);
			const double t = integ.t();
			fmu.completedIntegratorStep(t, integ.yOut(t));
			// The integrator picks its own steps, so a value is taken at the first step on or
			// after each full hour. The small margin allows for rounding of the time.
			if (t >= nextHour - 1e-6) {
				// The completed step does not evaluate everything, so the model is brought up to
				// date at the same time and states before its output is read.
				fmu.updateIfModified(t, integ.yOut(t), false);
				fmu.getRealParameter(1010, v);
				roomTemperatures.push_back(v);
				nextHour += 3600;
			}
		}
		// outputs come from the model's own climate and balance values
		fmu.getRealParameter(1001, v);
		EXPECT_EQ(v, fmu.m_ambientTemperature);
		fmu.getRealParameter(1003, v);
		EXPECT_EQ(v, fmu.m_climate.m_solarRadiationModel.m_sunPositionModel.m_azimuth);
	}
	EXPECT_EQ(QCoreApplication::instance(), nullptr);
	// One value is taken per step, so a step across two hours yields a single one; this is why
	// fewer than six values are accepted.
	ASSERT_GE(roomTemperatures.size(), 5u);

	// the same room integrated directly, with the inputs as external heat flow
	MV::Database db;
	MV::MorvaneModelInterface direct;
	// The project comes first, as it names the climate file; the climate is loaded next, and
	// init() builds the model from both.
	direct.readProject(project, db);
	direct.initClimate(SOURCE_RESOURCES + "/DB_climate", QString());
	direct.init(db);
	direct.m_externalHeatFlow = Qconv + Qrad;
	VELOX::IntegratorSundialsCVODE & integ = direct.m_integratorCVODE;
	integ.m_stopTime = tEnd;
	integ.init(&direct, 0, direct.y0(), direct.lesInterface(), nullptr, direct.jacobianInterface());
	while (integ.t() < tEnd) {
		ASSERT_EQ(integ.step(), 1);
		// The direct model also needs to be told about each accepted step, as the FMU is through
		// completedIntegratorStep().
		direct.stepCompleted(integ.t(), integ.yOut(integ.t()));
	}
	// The last evaluation inside the integrator need not be at the final solution. Setting the
	// time and then the states makes the room temperature belong to the end of the run.
	direct.setTime(tEnd);
	direct.setY(integ.yOut(tEnd));
	// Only the last values are compared: both runs stop exactly at six hours, while the hourly
	// values before were taken at whatever step came next.
	EXPECT_NEAR(roomTemperatures.back(), direct.m_roomTemperature, 1e-3);
}


TEST_F(FMUModelTest, UpdatesOnlyWhatChanged) {
	const QString project = writeProject(m_tmp, demoRoom());
	// the host's application object is used as it is
	static int argc = 1;
	// QCoreApplication keeps references to argc and argv, so they have to stay valid as long as it
	// exists.
	static char name[] = "host";
	static char * argv[] = {name, nullptr};
	QCoreApplication app(argc, argv);
	MV::MorvaneModelFMU fmu;
	fmu.init(toPath(project), m_climateDir);
	// An application object of the host is already there, so the model does not create one of its
	// own.
	EXPECT_EQ(fmu.m_application, nullptr);
	EXPECT_EQ(QCoreApplication::instance(), &app);

	const std::vector<double> y(fmu.y0(), fmu.y0() + fmu.n());
	// A value that no calculation would give. It is written into a result of the model, and if it
	// is still there after an update, that result was not calculated again.
	const double SENTINEL = -12345;

	// time folded into the year: the hour follows the time of every update
	fmu.updateIfModified(30.5 * 3600, y.data(), false);
	EXPECT_EQ(fmu.m_hourOfYear, 30);
	// 31536000 s are 365 days, so a year and two hours fold back to hour 2.
	fmu.updateIfModified(31536000 + 2 * 3600, y.data(), false);
	EXPECT_EQ(fmu.m_hourOfYear, 2);

	// nothing changed: nothing recomputed
	fmu.m_ydot[0] = SENTINEL;
	fmu.updateIfModified(31536000 + 2 * 3600, y.data(), false);
	EXPECT_EQ(fmu.m_ydot[0], SENTINEL);

	// new time, same states: loads and derivatives, but not the states
	fmu.m_roomTemperature = SENTINEL;
	fmu.updateIfModified(5 * 3600, y.data(), false);
	// The room temperature follows from the states alone, so a new time leaves it untouched. The
	// derivatives depend on the time through the loads and are replaced.
	EXPECT_EQ(fmu.m_roomTemperature, SENTINEL);
	EXPECT_NE(fmu.m_ydot[0], SENTINEL);

	// changed states at the same time: states too
	std::vector<double> y2 = y;
	// The last state belongs to the room air: a slightly larger value gives a room temperature
	// above the initial 293.15 K, which also shows that the planted value is gone.
	y2.back() *= 1.001;
	fmu.updateIfModified(5 * 3600, y2.data(), false);
	EXPECT_GT(fmu.m_roomTemperature, 293.15);

	// inputs only take effect when announced
	fmu.setRealParameter(2001, 300);
	fmu.updateIfModified(5 * 3600, y2.data(), false);
	// The new input is stored but has no effect while the last argument of the update is false;
	// the same time and states with true apply it.
	EXPECT_EQ(fmu.m_externalHeatFlow, 0);
	fmu.updateIfModified(5 * 3600, y2.data(), true);
	EXPECT_EQ(fmu.m_externalHeatFlow, 300);

	// wind direction in radians
	ARO::ClimateDataLoader & cl = fmu.m_climate.m_solarRadiationModel.m_climateDataLoader;
	// All 8760 hours of the year get 180 degrees, so the value does not depend on the hour or on
	// interpolation. The update below uses a new time, which makes the model read the climate data
	// again.
	cl.m_data[ARO::ClimateDataLoader::WIND_DIRECTION].assign(8760, 180);
	fmu.updateIfModified(7 * 3600, y2.data(), false);
	double v = 0;
	fmu.getRealParameter(1008, v);
	EXPECT_NEAR(v, ZEP::PI, 1e-12);
}


// A completed step evaluates only what its bookkeeping needs; a host that asks for the
// derivatives of the same states afterwards must still get those of a full evaluation.
TEST_F(FMUModelTest, DerivativesAfterACompletedStep) {
	for (const bool detailed : {false, true}) {
		SCOPED_TRACE(detailed ? "detailed room model" : "standard room model");
		MV::Room room = demoRoom();
		if (detailed)
			room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
		const QString project = writeProject(m_tmp, room);
		MV::MorvaneModelFMU fmu;
		fmu.init(toPath(project), m_climateDir);
		Host host(fmu);
		VELOX::IntegratorSundialsCVODE & integ = fmu.m_integratorCVODE;
		integ.m_stopTime = 3 * 3600;
		integ.init(&host, 0, fmu.y0(), host.lesInterface(), nullptr, host.jacobianInterface());
		unsigned int steps = 0;
		while (integ.t() < integ.m_stopTime) {
			ASSERT_EQ(integ.step(), 1);
			const double t = integ.t();
			// A copy of the accepted states, as the same values are needed for several evaluations
			// below.
			const std::vector<double> y(integ.yOut(t), integ.yOut(t) + fmu.n());
			fmu.setTime(t);
			fmu.setY(y.data());
			// Reference values from a full evaluation, made by setting time and states directly
			// instead of through updateIfModified().
			const std::vector<double> full = fmu.m_ydot;
			// the model's last evaluation at other states, as in a Newton iteration
			std::vector<double> other = y;
			// Every state is shifted by 0.01 percent, so derivatives left over from this
			// evaluation would differ from the reference.
			for (double & v : other)
				v *= 1.0001;
			fmu.setY(other.data());
			fmu.completedIntegratorStep(t, y.data());
			// Time and states are the same as in the completed step. If the model took them as
			// already evaluated, it would hand out incomplete derivatives.
			fmu.updateIfModified(t, y.data(), false);
			// The sizes have to match before the elements are compared. The comparison is exact,
			// because the same states have to go through the same calculation.
			ASSERT_EQ(fmu.m_ydot.size(), full.size());
			for (std::size_t i = 0; i < full.size(); ++i)
				ASSERT_EQ(fmu.m_ydot[i], full[i]) << "state " << i << ", t = " << t;
			++steps;
		}
		// Makes sure that the comparison above ran for a fair number of steps.
		EXPECT_GT(steps, 10u);
	}
}


// An FMU of a project with the detailed room model runs that model: driven by a host that stops
// at every hour, as a co-simulation does, it gives the in-process model's room temperatures.
TEST_F(FMUModelTest, DetailedRoomModelMatchesTheInProcessModel) {
	MV::Room room = demoRoom();
	room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	room.m_radiantShareOfInternalLoads = 0.5;
	// With heating off, and the cooling already off in the demonstration room, nothing holds the
	// temperature, so differences between the two runs can show.
	room.m_heatingModel.m_modelType = MV::HeatingModel::NONE;
	room.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::SIMPLE;
	room.m_naturalVentilationModel.m_airChangeSchedule.m_type = MV::Schedule::CONSTANT;
	room.m_naturalVentilationModel.m_airChangeSchedule.m_constantValue = 1;
	const QString project = writeProject(m_tmp, room);
	const double tEnd = 12 * 3600;
	std::vector<double> fmuTemperatures;
	{
		MV::MorvaneModelFMU fmu;
		fmu.init(toPath(project), m_climateDir);
		EXPECT_TRUE(fmu.m_detailedModel.m_active);
		EXPECT_TRUE(contains(m_messages.m_progress, "Room model: detailed; sky radiation from the climate file's "
												   "long-wave counter radiation.")) << m_messages.m_progress;
		Host host(fmu);
		VELOX::IntegratorSundialsCVODE & integ = fmu.m_integratorCVODE;
		// The first stop is after one hour. The integrator ends a step exactly there, and the loop
		// then moves the stop on by another hour.
		integ.m_stopTime = 3600;
		integ.init(&host, 0, fmu.y0(), host.lesInterface(), nullptr, host.jacobianInterface());
		double v = 0;
		fmu.getRealParameter(1010, v);
		// The value at time 0 is stored before the run, so twelve hours give 13 values, as many as
		// the direct run returns.
		fmuTemperatures.push_back(v);
		while (integ.t() < tEnd) {
			ASSERT_EQ(integ.step(), 1);
			const double t = integ.t();
			fmu.completedIntegratorStep(t, integ.yOut(t));
			if (t >= integ.m_stopTime) {
				// Output 1010 is read at the hour itself, after a full update for the states of
				// that time.
				fmu.updateIfModified(t, integ.yOut(t), false);
				fmu.getRealParameter(1010, v);
				fmuTemperatures.push_back(v);
				// Moving the stop time lets the same integration go on; the integrator is not
				// started again.
				integ.m_stopTime = t + 3600;
			}
		}
	}
	const std::vector<fmutest::RoomValues> direct = fmutest::inProcessRun(project, fmutest::builtinDatabase(),
		SOURCE_RESOURCES + "/DB_climate", tEnd, 3600);
	ASSERT_EQ(direct.size(), 13u);
	ASSERT_EQ(fmuTemperatures.size(), direct.size());
	double change = 0;
	for (std::size_t i = 0; i < direct.size(); ++i) {
		// The tolerance is this small because both runs stop at the same hours and use the same
		// model.
		EXPECT_NEAR(fmuTemperatures[i], direct[i].temperature, 1e-9) << "hour " << i;
		change = std::max(change, std::fabs(direct[i].temperature - direct[0].temperature));
	}
	// Two runs at a constant temperature would agree as well, so the temperature must have moved
	// by more than 1 K.
	EXPECT_GT(change, 1.0);

	// and it is not the standard model's run
	MV::Room standard = room;
	standard.m_roomModel = MV::Room::STANDARD_ROOM_MODEL;
	// The second project gets a name of its own, so that it does not replace the detailed one in
	// the same directory.
	const std::vector<fmutest::RoomValues> other = fmutest::inProcessRun(writeProject(m_tmp, standard, "standard.rmxml"),
		fmutest::builtinDatabase(), SOURCE_RESOURCES + "/DB_climate", tEnd, 3600);
	ASSERT_EQ(other.size(), direct.size());
	EXPECT_GT(std::fabs(other.back().temperature - direct.back().temperature), 0.1);
}


// A host's radiant load heats the surfaces first with the detailed room model, which has the
// long-wave exchange inside; the standard room model, which has none, adds it to the air.
TEST_F(FMUModelTest, RadiantLoadOfTheHostWithEachRoomModel) {
	const double Q = 500, tEnd = 6 * 3600;
	struct Temperatures { double air; double radiant; };
	// Runs the project with constant loads for six hours and returns output 1010 as the air and
	// 1011 as the radiant temperature. The lambda returns a value and so cannot use ASSERT; a
	// failed step gives zeros, which the callers detect by requiring more than 200 K.
	const auto run = [&](const QString & project, double convective, double radiant) -> Temperatures {
		MV::MorvaneModelFMU fmu;
		fmu.init(toPath(project), m_climateDir);
		fmu.setRealParameter(2001, convective);
		fmu.setRealParameter(2002, radiant);
		// The two loads set above take effect only with this call.
		fmu.updateFromModifiedInputQuantities();
		Host host(fmu);
		VELOX::IntegratorSundialsCVODE & integ = fmu.m_integratorCVODE;
		integ.m_stopTime = tEnd;
		integ.init(&host, 0, fmu.y0(), host.lesInterface(), nullptr, host.jacobianInterface());
		while (integ.t() < tEnd) {
			if (integ.step() != 1)
				return {0, 0};
			fmu.completedIntegratorStep(integ.t(), integ.yOut(integ.t()));
		}
		// Outputs are read after an update at the end time, since a completed step alone does not
		// refresh them.
		fmu.updateIfModified(tEnd, integ.yOut(tEnd), false);
		Temperatures T{0, 0};
		fmu.getRealParameter(1010, T.air);
		fmu.getRealParameter(1011, T.radiant);
		return T;
	};
	MV::Room room = demoRoom();
	// Heating would react to the added load and hide part of the difference between the two kinds
	// of load.
	room.m_heatingModel.m_modelType = MV::HeatingModel::NONE;
	const Temperatures standardConvective = run(writeProject(m_tmp, room, "standard.rmxml"), Q, 0);
	const Temperatures standardRadiant = run(writeProject(m_tmp, room, "standard.rmxml"), 0, Q);
	ASSERT_GT(standardConvective.air, 200.0);
	// In the standard room model both loads go into the same heat flow. The two runs are then
	// identical, and an exact comparison is possible.
	EXPECT_EQ(standardRadiant.air, standardConvective.air);
	EXPECT_EQ(standardRadiant.radiant, standardConvective.radiant);

	room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	const QString detailed = writeProject(m_tmp, room, "detailed.rmxml");
	const Temperatures convective = run(detailed, Q, 0);
	const Temperatures radiant = run(detailed, 0, Q);
	ASSERT_GT(convective.air, 200.0);
	ASSERT_GT(radiant.air, 200.0);
	// 500 W for six hours: to the air, the air is 3.1 K warmer than the surfaces; onto the
	// surfaces, the two are within 0.1 K and the air 3.7 K cooler than with the convective load
	EXPECT_GT(radiant.radiant - radiant.air, convective.radiant - convective.air + 2.5);
	// The limits leave some room below the differences given above: 3.0 K for the 3.7 K between
	// the air temperatures, and 2.5 K for the change of about 3 K between radiant and air
	// temperature.
	EXPECT_LT(radiant.air, convective.air - 3.0);
}


TEST_F(FMUModelTest, MoistureInputs) {
	// The inputs are stored as soon as the moisture balance is on, but they enter the balance only
	// if the interface flags also contain 16 or 32. The second case shows the difference: stored,
	// yet not used.
	const struct { bool moisture; int flags; bool stored; bool inBalance; } cases[] = {
		{false, 16, false, false},
		{true, 0, true, false},
		{true, 16, true, true},
		{true, 32 | 4, true, true}
	};
	for (const auto & c : cases) {
		// the air node only: the materials of the demonstration room have no moisture data
		MV::Room room = demoRoom();
		room.m_constructions.clear();
		room.m_moistureBalanceEnabled = c.moisture;
		room.m_interfaceDefinition = c.flags;
		const QString project = writeProject(m_tmp, room);
		MV::MorvaneModelFMU fmu;
		fmu.init(toPath(project), m_climateDir);
		SCOPED_TRACE(testing::Message() << "moisture " << c.moisture << ", flags " << c.flags);
		// Decided in init() from the project, before an input has been set.
		EXPECT_EQ(fmu.m_moistureInputs, c.inBalance);
		fmu.setRealParameter(2001, 10);
		fmu.setRealParameter(2003, 0.001);
		fmu.setRealParameter(2004, 2500);
		fmu.setRealParameter(2005, 0.002);
		// Without a moisture balance the value is dropped when it is set, so the cache stays at
		// zero.
		EXPECT_EQ(fmu.m_inputCache.vaporMassFlowRate, c.stored ? 0.001 : 0);
		EXPECT_EQ(fmu.m_inputCache.liquidWaterMassFlowRate, c.stored ? 0.002 : 0);
		fmu.updateFromModifiedInputQuantities();
		// In the balance the heat flow is the sum of the inputs 2001 and 2004, 10 + 2500 = 2510 W;
		// otherwise it is the 10 W of the first alone.
		EXPECT_DOUBLE_EQ(fmu.m_externalHeatFlow, c.inBalance ? 2510 : 10);
		// Vapour and liquid water are added up: 0.001 + 0.002 = 0.003.
		EXPECT_DOUBLE_EQ(fmu.m_externalVaporFlow, c.inBalance ? 0.003 : 0);
		double v = 0;
		fmu.getRealParameter(1015, v);
		EXPECT_DOUBLE_EQ(v, fmu.m_externalVaporFlow);
	}
}


TEST_F(FMUModelTest, InitErrorsAreWrapped) {
	MV::MorvaneModelFMU fmu;
	try {
		fmu.init(toPath(m_tmp.filePath("missing.rmxml")), m_climateDir);
		ADD_FAILURE() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		// With a single message the first and the last would be the same, and the checks below
		// could not tell the cause from the message that init() adds.
		ASSERT_GE(ex.messages().size(), 2u);
		EXPECT_TRUE(contains(ex.messages().front().what, "Cannot open project file"));
		EXPECT_EQ(ex.messages().back().what, "Error during model initialization.");
		EXPECT_EQ(ex.messages().back().location, "[MorvaneModelFMU::init]");
	}
}


// *** FMU export ***

namespace {

// Holds the application object that the export needs, a directory for projects and packages, and a
// message handler. The application is declared first and is therefore destroyed last, after the
// other members.
class FMUExportTest : public testing::Test {
protected:
	void SetUp() override {
		// The application object keeps references to these, and they have to outlive SetUp().
		static int argc = 1;
		static char name[] = "test_fmu";
		static char * argv[] = {name, nullptr};
		// the standard climate database is found relative to the program
		m_app.reset(new QCoreApplication(argc, argv));
		ASSERT_TRUE(m_tmp.isValid());
		// the FMU library of the build, so that the packages are real FMUs
		m_libDir = toPath(QString(MV_BINARY_DIR) + "/lib");
		// The database directory is looked up relative to the running program, so this line has to
		// come after the application object has been created.
		m_climateDB = QDir::cleanPath(Pavix::Directories::databasesDir() + "/DB_climate");
	}

	/*! Names of all entries of the archive. */
	std::set<std::string> entries(const QString & fmu) {
		std::set<std::string> names;
		QuaZip zip(fmu);
		// An archive that cannot be opened gives an empty set, and the callers then fail on the
		// first entry they expect.
		if (!zip.open(QuaZip::mdUnzip))
			return names;
		for (const QString & s : zip.getFileNameList())
			names.insert(s.toStdString());
		return names;
	}

	std::string entryContent(const QString & fmu, const QString & entry) {
		return fmutest::zipEntry(fmu, entry).toStdString();
	}

	std::unique_ptr<QCoreApplication>	m_app;
	QTemporaryDir						m_tmp;
	ZEP::Path							m_libDir;
	QString								m_climateDB;
	Messages							m_messages;
};

} // namespace


TEST_F(FMUExportTest, PackageWithClimateFile) {
	MV::Room room = demoRoom();
	// An easily recognised area, used below to show that the export has loaded this project into
	// the model.
	room.m_area = 17.5;
	room.m_interfaceDefinition = 16;
	const QString project = writeProject(m_tmp, room, "office.rmxml");
	ASSERT_TRUE(QFile::exists(m_climateDB + "/" + room.m_climateLocation));
	// The folders out/sub do not exist yet; the export has to create them.
	const QString fmu = m_tmp.filePath("out/sub/office.fmu");

	// the package is built in a directory of its own, never under a fixed name
	const QString fixedName = Pavix::Directories::tmpDir() + "/MorvaneFMU";
	// A directory of this name may already be there for another reason, so the state before and
	// after is compared instead of requiring that it is missing.
	const bool fixedNameExisted = QFileInfo::exists(fixedName);
	MV::MorvaneModelInterface model;
	ASSERT_TRUE(model.export2FMU(m_libDir, toPath(project), toPath(fmu), "/data/office_FMU")) << m_messages.m_errors;
	EXPECT_EQ(QFileInfo::exists(fixedName), fixedNameExisted);
	EXPECT_TRUE(contains(m_messages.m_progress, "Creating FMU export directory for package: '" +
		m_tmp.filePath("out/sub").toStdString() + "'"));
	EXPECT_TRUE(contains(m_messages.m_progress, "Created '" + fmu.toStdString() + "'"));
	EXPECT_EQ(m_messages.m_errors, "");
	// only the archive is left beside it
	EXPECT_EQ(QDir(m_tmp.filePath("out/sub")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"office.fmu"});
	// the model now holds the exported project
	EXPECT_EQ(model.m_room.m_area, 17.5);

	const std::set<std::string> names = entries(fmu);
	// The climate file keeps its relative path below resources, so the location stored in the
	// project still leads to it.
	const std::string climateEntry = "resources/" + room.m_climateLocation.toStdString();
	for (const std::string & e : {std::string("modelDescription.xml"), std::string("binaries/linux64/MorvaneFMI2.so"),
								  std::string("documentation/"), std::string("resources/morvane_project.rmxml"), climateEntry})
		EXPECT_EQ(names.count(e), 1u) << e;
	// The project is stored under a fixed name, so its original name must not appear, and no entry
	// may contain "..".
	for (const std::string & e : names)
		EXPECT_FALSE(contains(e, "office.rmxml") || contains(e, "..")) << e;

	EXPECT_EQ(entryContent(fmu, "binaries/linux64/MorvaneFMI2.so"), readAll(QString(MV_BINARY_DIR) + "/lib/MorvaneFMI2.so"));
	{
		// the library unpacks executable, the rest readable
		QuaZip zip(fmu);
		ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
		for (const char * e : {"binaries/linux64/MorvaneFMI2.so", "modelDescription.xml", "resources/morvane_project.rmxml"}) {
			ASSERT_TRUE(zip.setCurrentFile(e)) << e;
			QuaZipFileInfo64 info;
			ASSERT_TRUE(zip.getCurrentFileInfo(&info));
			const bool library = std::string(e).find(".so") != std::string::npos;
			// The host loads the library from the unpacked package, so the executable bit has to
			// be stored in the archive; the other entries must not have it.
			EXPECT_EQ(bool(info.getPermissions() & QFile::ExeOwner), library) << e;
			EXPECT_TRUE(info.getPermissions() & QFile::ReadOther) << e;
		}
	}
	EXPECT_EQ(entryContent(fmu, "resources/morvane_project.rmxml"), readAll(project));
	EXPECT_EQ(entryContent(fmu, QString::fromStdString(climateEntry)).size(),
			  readAll(m_climateDB + "/" + room.m_climateLocation).size());
	const std::string md = entryContent(fmu, "modelDescription.xml");
	EXPECT_TRUE(contains(md, "<String start=\"/data/office_FMU\" />"));
	EXPECT_TRUE(contains(md, "name=\"ZoneMeanAirRelativeHumidity\""));
	// the export does not initialise the model: no states
	EXPECT_FALSE(contains(md, "name=\"x[0]\""));

	// a second export replaces the archive
	ASSERT_TRUE(model.export2FMU(m_libDir, toPath(project), toPath(fmu), "/data/other"));
	// The new start value shows that the old description was replaced and not kept beside or
	// instead of the new one.
	EXPECT_TRUE(contains(entryContent(fmu, "modelDescription.xml"), "<String start=\"/data/other\" />"));
}


// The FMU carries the project with its room model, and its description names it.
TEST_F(FMUExportTest, CarriesTheRoomModelOfTheProject) {
	const struct { MV::Room::RoomModel model; bool element; const char * description; } cases[] = {
		{MV::Room::STANDARD_ROOM_MODEL, false, "description=\"thermal and hygric room model (standard room model)\""},
		{MV::Room::DETAILED_ROOM_MODEL, true, "description=\"thermal and hygric room model (detailed room model)\""},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.description);
		MV::Room room = demoRoom();
		room.m_roomModel = c.model;
		const QString project = writeProject(m_tmp, room, "model.rmxml");
		const QString fmu = m_tmp.filePath("model.fmu");
		MV::MorvaneModelInterface model;
		ASSERT_TRUE(model.export2FMU(m_libDir, toPath(project), toPath(fmu), "/r")) << m_messages.m_errors;
		// The element is written for the detailed model only. A project without it means the
		// standard room model, so its absence is checked as well.
		EXPECT_EQ(contains(entryContent(fmu, "resources/morvane_project.rmxml"), "<RoomModel>Detailed</RoomModel>"),
				  c.element);
		EXPECT_TRUE(contains(entryContent(fmu, "modelDescription.xml"), c.description));
	}
}


TEST_F(FMUExportTest, ClimatePathsOutsideThePackageAreRefused) {
	// The list has relative paths that climb out of the package, one with backslashes, an absolute
	// path, one with a drive letter and an empty one.
	const char * const paths[] = {
		"../../../../../tmp/fmu_escape.kvb", "Europe/../../fmu_escape.kvb", "..\\fmu_escape.kvb",
		"/etc/hostname", "C:/climate/x.kvb", ""
	};
	for (const char * p : paths) {
		MV::Room room = demoRoom();
		room.m_climateLocation = p;
		const QString project = writeProject(m_tmp, room);
		const QString fmu = m_tmp.filePath("x.fmu");
		// The handler collects texts across the cases, so an error left from the previous path
		// would let the next check pass.
		m_messages.m_errors.clear();
		MV::MorvaneModelInterface model;
		EXPECT_FALSE(model.export2FMU(m_libDir, toPath(project), toPath(fmu), "/r")) << p;
		EXPECT_TRUE(contains(m_messages.m_errors, "Invalid climate file path")) << p << ": " << m_messages.m_errors;
		// The path is refused without leaving an archive behind, not even an incomplete one.
		EXPECT_FALSE(QFile::exists(fmu)) << p;
	}
	EXPECT_FALSE(QFile::exists("/tmp/fmu_escape.kvb"));
}


TEST_F(FMUExportTest, KVDDataSets) {
	// a data set inside the standard climate database: here a disk of the test's own, so that
	// nothing reaches the program's database
	MV_MOUNT_PRIVATE_DISK(disk, QFile::encodeName(m_climateDB).toStdString(), 1024);
	// Created after the disk has been mounted, so the directory lies on it, and destroyed before
	// the disk object, because local objects go in reverse order.
	QTemporaryDir set(m_climateDB + "/fmutest-XXXXXX");
	ASSERT_TRUE(set.isValid());
	// The climate location in a project is relative to the climate database, so the set is named
	// by its directory there.
	const QString setName = QDir(m_climateDB).relativeFilePath(set.path());
	// The columns say whether moisture is calculated, which of the three optional files exist, and
	// whether the export should succeed. The diffuse, direct and temperature files are present in
	// every case.
	const struct {
		bool moisture; bool kvdx; bool description; bool humidity; bool ok;
	} cases[] = {
		{false, false, true, false, true},		// all quantity files
		{true, false, true, false, false},		// relative humidity missing
		{true, true, true, false, true},		// ... but the kvdx entry is there
		{false, true, false, false, false},		// never without description
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(testing::Message() << c.moisture << c.kvdx << c.description << c.humidity);
		QDir d(set.path());
		// The directory is shared by the cases, so files of the previous one have to go first.
		for (const QString & f : d.entryList(QDir::Files))
			d.remove(f);
		// Each file holds its own name as content; the export copies the files and does not need
		// real data in them.
		for (const char * q : {"DiffuseRadiation.kvd", "DirectRadiation.kvd", "Temperature.kvd"})
			ASSERT_TRUE(writeAll(set.filePath(q), q));
		if (c.kvdx)
			writeAll(set.filePath("Station.kvdx"), "kvdx");
		if (c.description)
			writeAll(set.filePath("description.xml"), "<description/>");
		if (c.humidity)
			writeAll(set.filePath("RelativeHumidity.kvd"), "rh");
		MV::Room room = demoRoom();
		room.m_moistureBalanceEnabled = c.moisture;
		// No file is called "Station" without an extension. The direct copy fails first, and the
		// export then turns to the files of the set.
		room.m_climateLocation = setName + "/Station";
		const QString project = writeProject(m_tmp, room);
		const QString fmu = m_tmp.filePath("kvd.fmu");
		// An archive from an earlier case would make the existence check below meaningless.
		QFile::remove(fmu);
		m_messages.m_errors.clear();
		MV::MorvaneModelInterface model;
		EXPECT_EQ(model.export2FMU(m_libDir, toPath(project), toPath(fmu), "/r"), c.ok) << m_messages.m_errors;
		// the missing file is reported first
		EXPECT_TRUE(contains(m_messages.m_errors, "Cannot copy climate file: '" +
			(m_climateDB + "/" + setName + "/Station").toStdString() + "'"));
		// A refused export leaves no archive.
		EXPECT_EQ(QFile::exists(fmu), c.ok);
		if (c.ok) {
			const std::set<std::string> names = entries(fmu);
			const std::string dir = "resources/" + setName.toStdString() + "/";
			EXPECT_EQ(names.count(dir + "description.xml"), 1u);
			EXPECT_EQ(names.count(dir + "Temperature.kvd"), 1u);
			EXPECT_EQ(names.count(dir + "Station.kvdx"), c.kvdx ? 1u : 0u);
		}
	}
}


TEST_F(FMUExportTest, FailuresAreReported) {
	const QString project = writeProject(m_tmp, demoRoom());
	const QString fmu = m_tmp.filePath("f.fmu");
	// The XML breaks off in the middle, so the file can be copied but not read as a project.
	ASSERT_TRUE(writeAll(m_tmp.filePath("garbage.rmxml"), "<RoomModelProject><Room><Geometry><Area>x"));
	// A plain file where the export needs a directory; the directory below stands where the
	// archive should go.
	ASSERT_TRUE(writeAll(m_tmp.filePath("afile"), "x"));
	ASSERT_TRUE(QDir(m_tmp.path()).mkpath("adir"));
	// Each row changes one argument of an otherwise valid export, so the expected error can come
	// from that argument alone.
	const struct { ZEP::Path lib; QString project; QString fmu; const char * error; } cases[] = {
		{toPath(m_tmp.path()), project, fmu, "Cannot copy library: '"},
		{m_libDir, m_tmp.filePath("missing.rmxml"), fmu, "Cannot copy project file: '"},
		{m_libDir, m_tmp.filePath("garbage.rmxml"), fmu, "Cannot read project file: '"},
		{m_libDir, project, m_tmp.filePath("afile/f.fmu"), "Cannot create directory: '"},
		{m_libDir, project, m_tmp.filePath("adir"), "Cannot create FMU archive: '"},
	};
	for (const auto & c : cases) {
		m_messages.m_errors.clear();
		MV::MorvaneModelInterface model;
		// A marker value. Where the project cannot be copied or read, the room of the model has to
		// keep it.
		model.m_room.m_area = 99;
		EXPECT_FALSE(model.export2FMU(c.lib, toPath(c.project), toPath(c.fmu), "/r")) << c.error;
		EXPECT_TRUE(contains(m_messages.m_errors, c.error)) << m_messages.m_errors;
		EXPECT_FALSE(QFile::exists(fmu));
		// In the other cases the project itself is valid and may have been loaded before the
		// failure, so nothing is said about the room there.
		if (c.project != project) {
			EXPECT_EQ(model.m_room.m_area, 99) << "room changed by a failed read";
		}
	}
	// the directory in place of the archive and the neighbours are untouched
	EXPECT_TRUE(QDir(m_tmp.filePath("adir")).exists());
	// The pattern also matches names that merely start with "adir", so a temporary file left
	// beside the directory would show up in the list.
	EXPECT_EQ(QDir(m_tmp.path()).entryList(QStringList{"adir*"}, QDir::AllEntries), QStringList{"adir"});
}


// File names up to the longest a file system takes: the export writes them and a second export
// replaces the first, with nothing left beside.
TEST_F(FMUExportTest, LongFileNamesExportAndAreReplaced) {
	const QString project = writeProject(m_tmp, demoRoom());
	// 255 bytes is the usual limit for a single file name. Close to it there is no room to append
	// a suffix for a temporary file, so such a name has to be formed in another way.
	for (const int bytes : {200, 244, 250, 255}) {
		SCOPED_TRACE(bytes);
		const QString dir = m_tmp.filePath(QString::number(bytes));
		ASSERT_TRUE(QDir().mkpath(dir));
		// The ten umlauts take two bytes each in UTF-8 and ".fmu" takes four, so the rest is
		// filled with bytes - 24 letters: 176 of them for 200 bytes. The limit counts bytes, not
		// characters.
		const QString name = QString::fromUtf8("ö").repeated(10) + QString("y").repeated(bytes - 4 - 20) + ".fmu";
		// The length depends on how the system encodes file names, so it is checked before the
		// name is used.
		ASSERT_EQ(QFile::encodeName(name).size(), bytes);
		const QString fmu = dir + "/" + name;
		// The second pass finds the archive of the first in place; the different results directory
		// shows which export the content comes from.
		for (const char * root : {"/r/first", "/r/second"}) {
			m_messages.m_errors.clear();
			MV::MorvaneModelInterface model;
			ASSERT_TRUE(model.export2FMU(m_libDir, toPath(project), toPath(fmu), root)) << m_messages.m_errors;
			EXPECT_TRUE(contains(entryContent(fmu, "modelDescription.xml"), std::string("<String start=\"") + root + "\" />"));
			// Hidden files are listed too, so a temporary file whose name starts with a dot would
			// be noticed.
			EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).join('|').toStdString(),
					  name.toStdString());
		}
	}
}
