// Modelica package export of the room model and the wall models.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QDir>
#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>

#include <ARO_ClimateDataLoader.h>

#include "MV_ConstructionType.h"
#include "MV_Database.h"
#include "MV_Material.h"
#include "MV_ModelicaTemplates.h"
#include "MV_MorvaneModelInterface.h"

#include "UsageTestUtils.h"

namespace {

using usagetest::MessageRecorder;

const unsigned int CONCRETE = 1;
const unsigned int INSULATION = 2;
const unsigned int BRICK = 3;
const unsigned int CT_OUTSIDE = 10;
const unsigned int CT_INSIDE = 11;
const unsigned int CT_FIXED = 12;

const char * const GOLDEN_DIR = MV_SOURCE_DIR "/model/tests/data/modelica";
const char * const DIR_TOKEN = "@EXPORT_DIR@";

MV::Database makeDatabase() {
	MV::Database db;
	db.m_materials[CONCRETE] = MV::Material("en:Concrete", 2.0, 2000, 1000);
	db.m_materials[INSULATION] = MV::Material("en:Insulation", 0.04, 30, 1500);
	db.m_materials[BRICK] = MV::Material("en:Brick", 0.8, 1800, 850);
	MV::ConstructionType out;
	out.m_d = {0.2, 0.1};
	out.m_materialIds = {CONCRETE, INSULATION};
	db.m_constructions[CT_OUTSIDE] = out;
	MV::ConstructionType in;
	in.m_d = {0.1};
	in.m_materialIds = {BRICK};
	db.m_constructions[CT_INSIDE] = in;
	MV::ConstructionType fixed;
	fixed.m_d = {0.15};
	fixed.m_materialIds = {CONCRETE};
	db.m_constructions[CT_FIXED] = fixed;
	return db;
}

MV::RoomConstruction construction(unsigned int ctId, MV::RoomConstruction::Type type, double area) {
	MV::RoomConstruction c;
	c.m_constructionId = ctId;
	c.m_type = type;
	c.m_area = area;
	c.m_orientation = 180;
	c.m_inclination = 90;
	return c;
}

/*! Room of 20 m2 and 2.5 m at 20 C with a constant 20 C heating set point, quiet
	usage models and hourly climate values that show the table layout. */
void setupRoom(MV::MorvaneModel & m, const std::vector<MV::RoomConstruction> & constructions) {
	MV::Room & r = m.m_room;
	r.m_area = 20;
	r.m_height = 2.5;
	r.m_additionalMass = 0;
	r.m_additionalMassHeatCapacity = 0;
	r.m_TInitial = 20;
	r.m_RHInitial = 0.5;
	r.m_moistureBalanceEnabled = false;
	r.m_DIN4108_2Assessment.m_active = false;
	r.m_heatingModel.m_modelType = MV::HeatingModel::SIMPLE;
	r.m_heatingModel.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_heatingModel.m_setpointSchedule.m_constantValue = 20;
	r.m_constructions = constructions;
	r.m_shadingControlModel.m_structuralShading.clear();

	ARO::ClimateDataLoader & cl = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
	for (unsigned int k = 0; k < ARO::ClimateDataLoader::NUM_COMPONENTS; ++k) {
		cl.m_data[k].assign(8760, 0.0);
		cl.m_checkBits[k] = 0;
	}
	std::vector<double> & T = cl.m_data[ARO::ClimateDataLoader::TEMPERATURE];
	std::vector<double> & RH = cl.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY];
	for (unsigned int h = 0; h < 8760; ++h) {
		T[h] = -5 + 0.01 * (h % 1000);
		RH[h] = 50 + h % 7;
	}
	T.front() = 1.234567;
	T.back() = -3.5;
	RH.back() = 99;
	cl.m_data[ARO::ClimateDataLoader::AIR_PRESSURE].assign(8760, 101325);
	cl.m_timePoints.clear();
}

std::vector<MV::RoomConstruction> threeWalls() {
	MV::RoomConstruction fixed = construction(CT_FIXED, MV::RoomConstruction::FIXED_TEMPERATURE, 15);
	fixed.m_adjacentTemperature = 285.15;
	fixed.m_Rse = 0.13;
	return { construction(CT_OUTSIDE, MV::RoomConstruction::OUTSIDE, 12),
			 construction(CT_INSIDE, MV::RoomConstruction::INSIDE, 8.5), fixed };
}

std::string readFile(const std::string & path) {
	std::ifstream in(path, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

/*! A text cut at its numbers: the pieces between them and the numbers themselves. */
struct NumberedText {
	std::vector<std::string>	pieces;		// one more than numbers
	std::vector<double>			numbers;
	std::vector<std::string>	spelled;	// the numbers as written
};

NumberedText cutAtNumbers(const std::string & text) {
	static const std::regex number("[0-9]+(\\.[0-9]*)?([eE][-+]?[0-9]+)?|\\.[0-9]+([eE][-+]?[0-9]+)?");
	NumberedText t;
	std::string::const_iterator rest = text.begin();
	for (std::sregex_iterator m(text.begin(), text.end(), number), end; m != end; ++m) {
		t.pieces.emplace_back(rest, (*m)[0].first);
		t.spelled.push_back(m->str());
		t.numbers.push_back(ZEP::string2val<double>(m->str()));
		rest = (*m)[0].second;
	}
	t.pieces.emplace_back(rest, text.end());
	return t;
}

/*! The texts agree outside their numbers, and each number of actual lies within a relative
	tolerance of the golden one: the mesh widths come from std::tanh, which is not correctly
	rounded, so another C library may give a different last digit. */
testing::AssertionResult sameButLastDigits(const std::string & actual, const std::string & golden,
										   double relativeTolerance = 1e-14)
{
	const NumberedText a = cutAtNumbers(actual);
	const NumberedText g = cutAtNumbers(golden);
	if (a.numbers.size() != g.numbers.size())
		return testing::AssertionFailure() << a.numbers.size() << " numbers instead of " << g.numbers.size();
	for (std::size_t i = 0; i < a.pieces.size(); ++i) {
		if (a.pieces[i] != g.pieces[i])
			return testing::AssertionFailure() << "text '" << a.pieces[i] << "' instead of '" << g.pieces[i]
											   << "' after number " << i;
		if (i == a.numbers.size())
			break;
		const double x = a.numbers[i];
		const double y = g.numbers[i];
		if (std::fabs(x - y) > relativeTolerance * std::max(std::fabs(x), std::fabs(y)))
			return testing::AssertionFailure() << a.spelled[i] << " instead of " << g.spelled[i] << " (number " << i
											   << ", after '" << a.pieces[i].substr(a.pieces[i].size() > 40 ? a.pieces[i].size() - 40 : 0) << "')";
	}
	return testing::AssertionSuccess();
}

bool fileExists(const std::string & path) {
	return QFileInfo(QString::fromStdString(path)).isFile();
}

std::vector<std::string> lines(const std::string & text) {
	std::vector<std::string> res;
	std::istringstream in(text);
	std::string l;
	while (std::getline(in, l))
		res.push_back(l);
	return res;
}

/*! Restores the working directory. */
struct CwdGuard {
	CwdGuard() : m_dir(QDir::currentPath()) {}
	~CwdGuard() { QDir::setCurrent(m_dir); }
	QString m_dir;
};

class ModelicaExport : public ::testing::Test {
protected:
	void init(const std::vector<MV::RoomConstruction> & constructions) {
		m_model.reset(new MV::MorvaneModelInterface);
		setupRoom(*m_model, constructions);
		m_model->init(m_db);
	}

	std::string tmp() const { return m_tmp.path().toStdString(); }

	MessageRecorder						m_messages; // before the model: it also records init()
	MV::Database						m_db = makeDatabase();
	std::unique_ptr<MV::MorvaneModelInterface>	m_model;
	QTemporaryDir						m_tmp;
};

const char * const PACKAGE_FILES[] = {
	"Climate.mo", "Wall1.mo", "Wall2.mo", "Wall3.mo", "Room.mo", "Morvane.mo",
	"schedule_data.txt", "Schedules.mo", "package.mo"
};

} // namespace


// The golden files hold numbers of seventeen digits; a last digit that another C library
// rounds otherwise is no difference, a word or a number that moved more is one.
TEST(ModelicaGoldenFiles, AgreeInTextAndInEveryNumberButItsLastDigits) {
	struct Case { const char * actual; const char * golden; bool same; };
	const Case cases[] = {
		{"dx = {0.0012345678901234567,0.2};", "dx = {0.0012345678901234566,0.2};", true},
		{"rho = 2000;", "rho = 2000.0;", true},
		{"dx = {0.00123456789012,0.2};", "dx = {0.00123456789013,0.2};", false},
		{"rho = 2000;", "rho = 2001;", false},
		{"model Wall1", "model Wall2", false},
		{"lambda = 2;", "lambdas = 2;", false},
		{"x = {1,2};", "x = {1,2,3};", false},
		{"x = 1e-05;", "x = 1e-5;", true},
		{"x = 0;", "x = 1e-300;", false},
	};
	for (const Case & c : cases)
		EXPECT_EQ(bool(sameButLastDigits(c.actual, c.golden)), c.same) << c.actual << " / " << c.golden;
}


TEST_F(ModelicaExport, ThreeWallRoomMatchesGoldenFiles) {
	init(threeWalls());
	const std::string dir = tmp() + "/out/ThreeWallRoom";
	m_messages.m_entries.clear();
	ASSERT_TRUE(m_model->export2Modelica(ZEP::Path(dir)));

	const bool update = std::getenv("MV_UPDATE_GOLDENS") != nullptr;
	for (const char * f : PACKAGE_FILES) {
		const std::string actual = ZEP::replace_string(readFile(dir + "/" + f), tmp(), DIR_TOKEN);
		const std::string golden = std::string(GOLDEN_DIR) + "/" + f;
		if (update)
			std::ofstream(golden, std::ios::binary) << actual;
		EXPECT_TRUE(sameButLastDigits(actual, readFile(golden))) << f;
	}
	EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files).size(), 10);

	// progress messages in the order of the files
	const std::string E = "[MorvaneModelInterface::export2Modelica]";
	const std::string W = "[ConstructionSolver::export2Modelica]";
	const std::vector<std::pair<std::string, std::string>> expected = {
		{E, "Creating Modelica export directory for package: '" + dir + "'\n"},
		{E, "Creating Climate model 'Climate.mo' and 'climate_data.txt'\n"},
		{W, "Writing wall model 'Wall1.mo'\n"},
		{W, "Writing wall model 'Wall2.mo'\n"},
		{W, "Writing wall model 'Wall3.mo'\n"},
		{E, "Creating Room model 'Room.mo'\n"},
		{E, "Creating Morvane sim model 'Morvane.mo'\n"},
		{E, "Creating Schedules model 'Schedules.mo' and 'schedules_data.txt'\n"},
		{E, "Creating package file 'package.mo'\n"}
	};
	ASSERT_EQ(m_messages.m_entries.size(), expected.size());
	for (std::size_t i = 0; i < expected.size(); ++i) {
		const MessageRecorder::Entry & e = m_messages.m_entries[i];
		EXPECT_EQ(e.functionId, expected[i].first);
		EXPECT_EQ(e.text, expected[i].second);
		EXPECT_EQ(e.type, ZEP::MT_PROGRESS);
		EXPECT_EQ(e.verbosity, 1);
	}

	// an existing directory is reused silently and its files are replaced
	std::ofstream(dir + "/Room.mo") << "stale";
	m_messages.m_entries.clear();
	ASSERT_TRUE(m_model->export2Modelica(ZEP::Path(dir)));
	EXPECT_EQ(m_messages.m_entries.size(), expected.size() - 1);
	EXPECT_EQ(ZEP::replace_string(readFile(dir + "/Room.mo"), tmp(), DIR_TOKEN),
			  readFile(std::string(GOLDEN_DIR) + "/Room.mo"));
}


TEST_F(ModelicaExport, ClimateTableLayout) {
	init(threeWalls());
	const std::string dir = tmp() + "/Pkg";
	ASSERT_TRUE(m_model->export2Modelica(ZEP::Path(dir)));
	const std::string text = readFile(dir + "/climate_data.txt");
	ASSERT_FALSE(text.empty());
	EXPECT_EQ(text.back(), '\n');
	const std::vector<std::string> l = lines(text);
	ASSERT_EQ(l.size(), 3u + 2 * 8761);
	const std::size_t rh = 2 + 8761; // declaration line of the second table
	const std::vector<std::pair<std::size_t, std::string>> expected = {
		{0, "#1"},
		{1, "double Temperature(8761,2)"},
		{2, "0 -3.5"},					// hour 0 repeats the last hour
		{3, "1 1.23457"},				// six significant digits
		{4, "2 -4.99"},
		{rh - 1, "8760 -3.5"},
		{rh, "double RelativeHumidity(8761,2)"},
		{rh + 1, "0 99"},
		{rh + 2, "1 50"},
		{rh + 3, "2 51"},
		{rh + 8761, "8760 99"}
	};
	for (const auto & e : expected)
		EXPECT_EQ(l[e.first], e.second) << "line " << e.first;
}


TEST_F(ModelicaExport, RelativeDirectoryOneWallAndSteppedSchedule) {
	std::vector<MV::RoomConstruction> walls = {construction(CT_OUTSIDE, MV::RoomConstruction::OUTSIDE, 10)};
	init(walls);
	// set point 20 C for the first 10 hours, then 18 C
	MV::Schedule & s = m_model->m_room.m_heatingModel.m_setpointSchedule;
	s.m_type = MV::Schedule::ANNUAL;
	s.m_annualSchedule.assign(8760, 18);
	for (unsigned int h = 0; h < 10; ++h)
		s.m_annualSchedule[h] = 20;

	CwdGuard guard;
	ASSERT_TRUE(QDir::setCurrent(m_tmp.path()));
	ASSERT_TRUE(m_model->export2Modelica(ZEP::Path("RelPkg")));
	const std::string dir = QDir::current().absoluteFilePath("RelPkg").toStdString();

	const std::string climate = readFile(dir + "/Climate.mo");
	EXPECT_NE(climate.find("fileName = \"" + dir + "/climate_data.txt\""), std::string::npos);
	EXPECT_EQ(climate.find("within RelPkg;\n"), 0u);
	EXPECT_NE(readFile(dir + "/Schedules.mo").find("fileName = \"" + dir + "/schedule_data.txt\""), std::string::npos);
	EXPECT_EQ(readFile(dir + "/package.mo"), "package RelPkg\nextends Modelica.Icons.Library2;\nend RelPkg;\n");

	const std::string room = readFile(dir + "/Room.mo");
	EXPECT_NE(room.find("  parameter Integer nWalls = 1;\n"), std::string::npos);
	EXPECT_NE(room.find("  Q_heatConductionWalls = HeatPortWall[1].Q_flow;\n"), std::string::npos);
	EXPECT_TRUE(fileExists(dir + "/Wall1.mo"));
	EXPECT_FALSE(fileExists(dir + "/Wall2.mo"));

	// the step is kept by a point just before it, written with every digit it has
	EXPECT_EQ(readFile(dir + "/schedule_data.txt"),
			  "#1\n"
			  "double HeatingSetPointTemperature(4,2)\n"
			  "0 20\n"
			  "9.999988425925926 20\n"
			  "10 18\n"
			  "8760 18\n");
}


TEST_F(ModelicaExport, RefusedExportsWriteNothing) {
	struct Case {
		const char *	name;
		std::string		dirName;
		int				climateValues;
		bool			walls;
	};
	const Case cases[] = {
		{"leading digit", "3Walls", 8760, true},
		{"minus sign", "my-room", 8760, true},
		{"blank", "my room", 8760, true},
		{"keyword", "model", 8760, true},
		{"non-ASCII letter", "R\xc3\xa4um", 8760, true},
		{"short climate series", "Pkg", 8759, true},
		{"no walls", "Pkg", 8760, false}
	};
	for (const Case & c : cases) {
		init(threeWalls());
		if (c.climateValues != 8760)
			m_model->m_climate.m_solarRadiationModel.m_climateDataLoader
				.m_data[ARO::ClimateDataLoader::RELATIVE_HUMIDITY].resize(static_cast<std::size_t>(c.climateValues));
		if (!c.walls)
			m_model->m_constructionSolvers.clear();
		const std::string dir = tmp() + "/refused/" + c.dirName;
		m_messages.m_entries.clear();
		EXPECT_FALSE(m_model->export2Modelica(ZEP::Path(dir))) << c.name;
		const std::vector<std::string> errors = m_messages.texts(ZEP::MT_ERROR);
		ASSERT_EQ(errors.size(), 1u) << c.name;
		if (c.dirName != "Pkg") {
			EXPECT_NE(errors[0].find("'" + c.dirName + "'"), std::string::npos) << errors[0];
		}
		EXPECT_TRUE(m_messages.texts(ZEP::MT_PROGRESS).empty()) << c.name;
		EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(dir))) << c.name;
	}
	// the directory itself, without a name of its own
	init(threeWalls());
	EXPECT_FALSE(m_model->export2Modelica(ZEP::Path("/")));

	// a wall alone: bad package name or a solver that was never initialised
	const std::string wallFile = tmp() + "/Wall1.mo";
	EXPECT_FALSE(m_model->m_constructionSolvers[0].export2Modelica(1, wallFile, "a b"));
	EXPECT_FALSE(MV::ConstructionSolver().export2Modelica(1, wallFile, "Pkg"));
	EXPECT_FALSE(fileExists(wallFile));
}


// The package holds the standard room model only: a room of the detailed model is refused with
// the setting named, before anything is written or made; the same room with the standard model
// exports.
TEST_F(ModelicaExport, DetailedRoomModelIsRefusedBeforeAnythingIsWritten) {
	init(threeWalls());
	const std::string dir = tmp() + "/out/Detailed";
	m_model->m_room.m_roomModel = MV::Room::DETAILED_ROOM_MODEL;
	m_messages.m_entries.clear();
	std::string refusal;
	try {
		m_model->export2Modelica(ZEP::Path(dir));
	}
	catch (ZEP::Exception & ex) {
		refusal = ex.msgStack();
	}
	EXPECT_NE(refusal.find("The Modelica package export writes only the standard room model; the project uses the "
						   "detailed room model (advanced settings, 'Room model')."), std::string::npos) << refusal;
	EXPECT_EQ(MV::modelicaExportRefusal(m_model->m_room).empty(), false);
	EXPECT_TRUE(m_messages.texts(ZEP::MT_PROGRESS).empty());
	EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(tmp() + "/out")));

	m_model->m_room.m_roomModel = MV::Room::STANDARD_ROOM_MODEL;
	EXPECT_EQ(MV::modelicaExportRefusal(m_model->m_room), "");
	ASSERT_TRUE(m_model->export2Modelica(ZEP::Path(dir)));
	for (const char * f : PACKAGE_FILES)
		EXPECT_TRUE(fileExists(dir + "/" + f)) << f;
}


TEST_F(ModelicaExport, PathInStringLiteralsIsEscaped) {
	init(threeWalls());
	// a quote would end the literal; a field name in the path must stay as it is
	const std::string parent = tmp() + "/say \"hi\" ${PACKAGE_NAME}";
	const std::string dir = parent + "/Pkg";
	ASSERT_TRUE(m_model->export2Modelica(ZEP::Path(dir)));
	const std::string escaped = tmp() + "/say \\\"hi\\\" ${PACKAGE_NAME}/Pkg";
	EXPECT_NE(readFile(dir + "/Climate.mo").find("fileName = \"" + escaped + "/climate_data.txt\""), std::string::npos);
	EXPECT_NE(readFile(dir + "/Schedules.mo").find("fileName = \"" + escaped + "/schedule_data.txt\""), std::string::npos);

	EXPECT_EQ(MV::modelicaStringEscaped("C:\\data\\\"x\""), "C:\\\\data\\\\\\\"x\\\"");
	for (const char * ok : {"Pkg", "_p2", "Room_3", "models", "Modelica_Room"})
		EXPECT_TRUE(MV::isModelicaIdentifier(ok)) << ok;
	for (const char * bad : {"", "2x", "a.b", "end", "within", "der", "x'y"})
		EXPECT_FALSE(MV::isModelicaIdentifier(bad)) << bad;
}


TEST(ModelicaNames, ProposalFromAnyNameIsValid) {
	const std::string digits(255, '7');
	const std::string longName = "modelica_" + std::string(246, 'x') + "ü";
	const struct { std::string name; std::size_t maxLength; std::string proposal; } cases[] = {
		{"modelica_Büro ärger", 255, "modelica_Buero_aerger"},
		{"ÄÖÜäöüß", 255, "AeOeUeaeoeuess"},
		{"Room_3", 255, "Room_3"},
		{"a.b-c d", 255, "a_b_c_d"},
		// one '_' for each character of two, three and four bytes, and for a stray byte
		{"é€\xF0\x9F\x98\x80x", 255, "___x"},
		{"a\xFF" "b\xC3", 255, "a_b_"},
		// a valid start and no keyword
		{"", 255, "_"},
		{"2024 plan", 255, "_2024_plan"},
		{"ä1", 255, "ae1"},
		{"model", 255, "model_"},
		{"package", 255, "package_"},
		// no longer than a folder's name may be, also with the leading '_' or a spelled-out umlaut
		{digits, 255, "_" + digits.substr(0, 254)},
		{longName, 255, longName.substr(0, 255)},
		{longName, 252, longName.substr(0, 252)},
		// cut to a keyword, or at the limit where the trailing '_' has no room
		{"modelica_x", 5, "mode_"},
		{"model", 5, "mode_"},
		{"in", 2, "i_"},
		{"3", 1, "_"},
		{"x", 0, ""},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name + " / " + std::to_string(c.maxLength));
		const std::string proposal = MV::modelicaIdentifierFrom(c.name, c.maxLength);
		EXPECT_EQ(proposal, c.proposal);
		EXPECT_LE(proposal.size(), c.maxLength);
		EXPECT_EQ(MV::isModelicaIdentifier(proposal), c.maxLength > 0);
	}
	// a folder's name by default
	EXPECT_EQ(MV::modelicaIdentifierFrom(digits).size(), 255u);
}


TEST_F(ModelicaExport, UnwritableFilesAreReportedAndTheRestIsWritten) {
	init(threeWalls());
	const std::string dir = tmp() + "/Pkg";
	// directories in the place of two files make their writes fail
	ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir + "/Room.mo")));
	ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir + "/Wall2.mo")));
	m_messages.m_entries.clear();
	EXPECT_FALSE(m_model->export2Modelica(ZEP::Path(dir)));
	const std::vector<std::string> errors = m_messages.texts(ZEP::MT_ERROR);
	ASSERT_EQ(errors.size(), 2u);
	EXPECT_NE(errors[0].find(dir + "/Wall2.mo"), std::string::npos) << errors[0];
	EXPECT_NE(errors[1].find(dir + "/Room.mo"), std::string::npos) << errors[1];
	for (const char * f : {"climate_data.txt", "Climate.mo", "Wall1.mo", "Wall3.mo", "Morvane.mo",
						   "schedule_data.txt", "Schedules.mo", "package.mo"})
		EXPECT_TRUE(fileExists(dir + "/" + f)) << f;
	// no temporary files are left behind
	EXPECT_EQ(QDir(QString::fromStdString(dir)).entryList(QDir::Files).size(), 8);

	// an export directory that is a file
	std::ofstream(tmp() + "/plain") << "x";
	m_messages.m_entries.clear();
	EXPECT_FALSE(m_model->export2Modelica(ZEP::Path(tmp() + "/plain")));
	ASSERT_EQ(m_messages.texts(ZEP::MT_ERROR).size(), 1u);
	EXPECT_NE(m_messages.texts(ZEP::MT_ERROR)[0].find(tmp() + "/plain': Not a directory."), std::string::npos)
		<< m_messages.texts(ZEP::MT_ERROR)[0];
}
