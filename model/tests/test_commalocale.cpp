// Files under a C locale with a decimal comma, as the program gets it on a German desktop:
// the application object sets the C locale from the environment, and an FMU keeps the one of
// its host. Every file is written with a point and read back as written.
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>

#include "MV_Database.h"
#include "MV_MorvaneModelFMU.h"
#include "MV_OutputManager.h"
#include "MV_Room.h"

#include "../../base/tests/common/GermanLocale.h"
#include "DatabaseTestUtils.h"
#include "FMUTestUtils.h"

static auto * env = testing::AddGlobalTestEnvironment(new dbtest::Environment);

namespace {

/*! The model's outputs with series of three hours, and a year of the integrals that the
	demand file needs. */
MV::OutputManager results(const MV::MorvaneModelInterface & model) {
	MV::OutputManager om = model.m_outputManager;
	const std::vector<double> hours = {0.25, 21.35, -0.0014166666666666666};
	for (unsigned int k = 0; k < MV::OutputManager::NUM_SQ; ++k)
		om.m_stateSeries[k] = {hours[0] + k, hours[1] + k, hours[2] * k};
	om.m_stateSeries[MV::OutputManager::SQ_Time] = {0, 1.0 / 24, 2.0 / 24};
	for (unsigned int k = 0; k < MV::OutputManager::NUM_FQ; ++k) {
		om.m_fluxSeries[k] = {12.3456789 * k, -0.5, 1e-5};
		om.m_fluxIntegralSeries[k].clear();
		for (unsigned int h = 0; h <= 8760; ++h)
			om.m_fluxIntegralSeries[k].push_back(h * (1234.5678 + k));
	}
	for (auto & series : om.m_wallStateSeries)
		series.assign(om.m_constructionCount, hours);
	for (auto & series : om.m_wallFluxSeries)
		series.assign(om.m_constructionCount, hours);
	for (auto & series : om.m_wallFluxIntegralSeries)
		series.assign(om.m_constructionCount, hours);
	return om;
}

/*! Everything the program writes with numbers, into dir: a project, the user database, a
	Modelica package of the project as the FMU reads it, result tables and the demand file;
	then the project and the database read back and written again into dir/again. */
void writeFiles(const QString & dir) {
	ASSERT_TRUE(QDir().mkpath(dir + "/again"));
	MV::Database db = fmutest::builtinDatabase();
	// every built-in item as a user item, so that every number of the items is written
	for (auto & p : db.m_materials) p.second.m_builtin = false;
	for (auto & p : db.m_constructions) p.second.m_builtin = false;
	for (auto & p : db.m_windows) p.second.m_builtin = false;
	for (auto & p : db.m_shadingTypes) p.second.m_builtin = false;
	auto writeDatabase = [](const MV::Database & d, const QString & to) {
		EXPECT_TRUE(MV::writeDBFile(to + "/db_materials.xml", "Material", d.m_materials, {}));
		EXPECT_TRUE(MV::writeDBFile(to + "/db_constructions.xml", "ConstructionType", d.m_constructions, {}));
		EXPECT_TRUE(MV::writeDBFile(to + "/db_windows.xml", "Window", d.m_windows, {}));
		EXPECT_TRUE(MV::writeDBFile(to + "/db_shadingTypes.xml", "ShadingType", d.m_shadingTypes, {}));
	};
	writeDatabase(db, dir);
	MV::Database back;
	EXPECT_TRUE(back.readDBMaterials(dir + "/db_materials.xml"));
	EXPECT_TRUE(back.readDBConstructions(dir + "/db_constructions.xml"));
	EXPECT_TRUE(back.readDBWindows(dir + "/db_windows.xml"));
	EXPECT_TRUE(back.readDBShadingTypes(dir + "/db_shadingTypes.xml"));
	writeDatabase(back, dir + "/again");

	MV::Room room;
	room.m_area = 17.25;
	room.m_height = 2.75;
	room.m_heatingModel.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	room.m_heatingModel.m_setpointSchedule.m_constantValue = 20.5;
	QString error;
	const QString project = dir + "/room.rmxml";
	ASSERT_TRUE(room.writeProjectFile(project, &db, error)) << error.toStdString();
	MV::Room roomBack;
	MV::Database projectDb = db;
	roomBack.readProjectFile(project, projectDb);
	ASSERT_TRUE(roomBack.writeProjectFile(dir + "/again/room.rmxml", &projectDb, error)) << error.toStdString();

	MV::MorvaneModelFMU model;
	model.init(ZEP::Path(project.toStdString()), ZEP::Path(MV_SOURCE_DIR "/resources/DB_climate"));
	ASSERT_TRUE(model.export2Modelica(ZEP::Path((dir + "/Office").toStdString())));

	const MV::OutputManager om = results(model);
	EXPECT_TRUE(om.writeOutputFiles(dir + "/results").empty());
	om.writeLECOutputs(dir + "/results/lec.txt");
}

/*! The files below dir, by path relative to it, with their content. */
std::map<QString, QByteArray> filesBelow(const QString & dir) {
	std::map<QString, QByteArray> files;
	QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QString file = it.next();
		files[QDir(dir).relativeFilePath(file)] = dbtest::readTextFile(file);
	}
	return files;
}

} // namespace


TEST(CommaLocale, FilesHoldNumbersWithAPointAndReadBackTheSame) {
	const dbtest::CapturingHandler messages;
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	bool unavailable = false;
	const std::string whyNot = testsupport::compileGermanLocale(tmp.path(), unavailable);
	if (unavailable)
		GTEST_SKIP() << whyNot;
	ASSERT_EQ(whyNot, "");

	// both times into the same folder: the exports name it
	const QString dir = tmp.path() + "/files";
	ASSERT_NO_FATAL_FAILURE(writeFiles(dir));
	const std::map<QString, QByteArray> point = filesBelow(dir);
	ASSERT_TRUE(QDir(dir).removeRecursively());
	std::vector<std::string> texts;
	{
		const testsupport::GermanLocale german(tmp.path());
		ASSERT_TRUE(german.set()) << "the C locale " << testsupport::germanLocaleName() << " cannot be set";
		ASSERT_STREQ(std::localeconv()->decimal_point, ",");
		ASSERT_NO_FATAL_FAILURE(writeFiles(dir));
		for (const double v : {0.5, 12.3456789, 1e-05, -0.0014166666666666666, 1234567.25})
			texts.push_back(ZEP::shortest_exact_string(v) + " " + ZEP::val2string(v));
	}
	const std::map<QString, QByteArray> comma = filesBelow(dir);
	EXPECT_EQ(texts, (std::vector<std::string>{"0.5 0.5", "12.3456789 12.3457", "1e-05 1e-05",
		"-0.0014166666666666666 -0.00141667", "1234567.25 1.23457e+06"}));

	ASSERT_GE(point.size(), 20u);
	for (const auto & p : point) {
		const auto other = comma.find(p.first);
		ASSERT_NE(other, comma.end()) << p.first.toStdString();
		EXPECT_TRUE(other->second == p.second) << p.first.toStdString();
	}
	EXPECT_EQ(comma.size(), point.size());
	// the files compared do hold decimal numbers
	const struct { const char * file; const char * part; } numbers[] = {
		{"room.rmxml", ">20.5<"}, {"again/room.rmxml", ">20.5<"}, {"db_materials.xml", " lambda=\"0.035\" "},
		{"again/db_materials.xml", " lambda=\"0.035\" "}, {"Office/Room.mo", " V = 47.4375 "},
		{"Office/schedule_data.txt", "\n0 20.5\n"}, {"results/states.tsv", "\t22.35\t"},
		{"results/fluxes.tsv", "\t-0.5\t"}, {"results/RoomTemperature.kvd", "\t     33.35 "},
		{"results/lec.txt", " = 3.00655\n"},
	};
	for (const auto & n : numbers)
		EXPECT_TRUE(point.at(n.file).contains(n.part)) << n.file << " without " << n.part;
}
