// The files the user keeps on a disk that is really full or read-only (a small file system of
// the test's own): the user database, the project and the result tables. A write that fails
// says which file and why, and every earlier file stays byte for byte as it was.

#include <algorithm>
#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ZEP_FileUtils.h>

#include <Pavix_Directories.h>

#include <MV_Database.h>
#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>
#include <MV_Room.h>

#include "DatabaseTestUtils.h"
#include "../../base/tests/common/PrivateDisk.h"

using dbtest::readTextFile;

namespace {

const testing::Environment * const env = testing::AddGlobalTestEnvironment(new dbtest::Environment);

/*! Content of every file in dir (the disk's filler aside). */
std::map<QString, QByteArray> filesIn(const QString & dir) {
	std::map<QString, QByteArray> files;
	for (const QString & name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
		if (name != "filler")
			files[name] = readTextFile(dir + "/" + name);
	return files;
}

/*! The files in dir are exactly the earlier ones, byte for byte. */
testing::AssertionResult unchanged(const QString & dir, const std::map<QString, QByteArray> & earlier) {
	const std::map<QString, QByteArray> now = filesIn(dir);
	for (const auto & e : earlier) {
		const auto it = now.find(e.first);
		if (it == now.end())
			return testing::AssertionFailure() << e.first.toStdString() << " is gone";
		if (it->second != e.second)
			return testing::AssertionFailure() << e.first.toStdString() << " has changed: " << it->second.size()
											   << " bytes, earlier " << e.second.size();
	}
	if (now.size() != earlier.size())
		return testing::AssertionFailure() << now.size() << " files, earlier " << earlier.size();
	return testing::AssertionSuccess();
}

std::vector<std::string> pathsOf(const std::vector<ZEP::FileWriteFailure> & failures) {
	std::vector<std::string> paths;
	for (const ZEP::FileWriteFailure & f : failures)
		paths.push_back(f.m_path);
	std::sort(paths.begin(), paths.end());
	return paths;
}

std::vector<std::string> pathsOf(const QString & dir, const std::map<QString, QByteArray> & files) {
	std::vector<std::string> paths;
	for (const auto & f : files)
		paths.push_back((dir + "/" + f.first).toStdString());
	std::sort(paths.begin(), paths.end());
	return paths;
}

} // namespace


TEST(FullDisk, UserDatabaseKeepsEveryEarlierFile) {
	const QString userDir = dbtest::Environment::userDataDirOfTheTest();
	ASSERT_FALSE(userDir.isEmpty()) << Pavix::Directories::userDataDir().toStdString();
	QDir(userDir).removeRecursively();
	ASSERT_TRUE(QDir().mkpath(userDir));
	MV_MOUNT_PRIVATE_DISK(disk, userDir.toStdString(), 256);

	// one user item of each kind, so that every file has content of its own
	MV::Database db;
	db.init();
	MV::Material m("User stone", 1.7, 2200, 900);
	const unsigned int mId = db.addMaterial(m, 0);
	MV::ConstructionType ct;
	ct.m_materialIds = {mId};
	ct.m_d = {0.3};
	ct.setNameString("User wall");
	db.addConstructionType(ct, 0);
	MV::WindowType w("User window", 0.75, 0.5, 1.1);
	db.addWindowType(w, 0);
	MV::ShadingType s("User blind", 0.2);
	db.addShadingType(s, 0);
	ASSERT_TRUE(db.writeDatabase());
	const std::map<QString, QByteArray> earlier = filesIn(userDir);
	ASSERT_EQ(earlier.size(), 4u);

	// every kind changed, on a disk without a free byte
	MV::Material m2("Second stone", 2.1, 2400, 1000);
	db.addMaterial(m2, 0);
	ct.setNameString("Changed wall");
	db.addConstructionType(ct, 0);
	db.addWindowType(w, 0);
	db.addShadingType(s, 0);
	ASSERT_TRUE(disk.fill());
	std::vector<ZEP::FileWriteFailure> failures;
	EXPECT_FALSE(db.writeDatabase(&failures));
	EXPECT_EQ(pathsOf(failures), pathsOf(userDir, earlier));
	for (const ZEP::FileWriteFailure & f : failures)
		EXPECT_EQ(f.m_errno, ENOSPC) << f.m_path;
	EXPECT_TRUE(unchanged(userDir, earlier));

	// read-only: the same files, each with its cause
	disk.unfill();
	ASSERT_TRUE(disk.setReadOnly(true));
	failures.clear();
	EXPECT_FALSE(db.writeDatabase(&failures));
	EXPECT_EQ(pathsOf(failures), pathsOf(userDir, earlier));
	for (const ZEP::FileWriteFailure & f : failures)
		EXPECT_EQ(f.m_errno, EROFS) << f.m_path;
	EXPECT_TRUE(unchanged(userDir, earlier));
	ASSERT_TRUE(disk.setReadOnly(false));
}


// A user file that the start found incomplete is copied into its backup on a full or read-only
// disk neither in part nor in a stray temporary file: the start says why no copy was made, and
// makes it once the disk takes it.
TEST(FullDisk, StartUpBackupOfAnIncompleteUserFileSaysWhy) {
	const QString userDir = dbtest::Environment::userDataDirOfTheTest();
	ASSERT_FALSE(userDir.isEmpty()) << Pavix::Directories::userDataDir().toStdString();
	QDir(userDir).removeRecursively();
	ASSERT_TRUE(QDir().mkpath(userDir));
	MV_MOUNT_PRIVATE_DISK(disk, userDir.toStdString(), 256);
	const QByteArray content = "<MaterialList>\n<Material id='10001' name='Bad' lambda='abc' rho='1' cT='1'/>\n"
		"<Material id='10002' name='Good' lambda='1' rho='1' cT='1'/>\n</MaterialList>\n";
	{
		QFile file(userDir + "/db_materials.xml");
		ASSERT_TRUE(file.open(QIODevice::WriteOnly));
		ASSERT_EQ(file.write(content), content.size());
	}
	MV::Database db;
	db.init();
	ASSERT_TRUE(db.m_incompleteUserFiles.contains("db_materials.xml"));
	const std::map<QString, QByteArray> earlier = filesIn(userDir);

	const struct { const char * what; int error; } cases[] = {{"full", ENOSPC}, {"read-only", EROFS}};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		if (c.error == ENOSPC)
			ASSERT_TRUE(disk.fill());
		else
			ASSERT_TRUE(disk.setReadOnly(true));
		const MV::Database::UserFileBackup b = db.backUpIncompleteUserFiles().value("db_materials.xml");
		EXPECT_EQ(b.m_errno, c.error);
		EXPECT_TRUE(b.m_path.isEmpty()) << b.m_path.toStdString();
		EXPECT_TRUE(unchanged(userDir, earlier));
		if (c.error == ENOSPC)
			disk.unfill();
		else
			ASSERT_TRUE(disk.setReadOnly(false));
	}
	const MV::Database::UserFileBackup b = db.backUpIncompleteUserFiles().value("db_materials.xml");
	EXPECT_EQ(b.m_errno, 0);
	EXPECT_EQ(readTextFile(b.m_path), content);
}


TEST(FullDisk, ProjectKeepsTheEarlierCopy) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QString dir = tmp.filePath("disk");
	ASSERT_TRUE(QDir().mkpath(dir));
	MV_MOUNT_PRIVATE_DISK(disk, dir.toStdString(), 256);

	MV::Database db;
	db.init();
	MV::Room room; // the demonstration room: a project of about 14 KB
	const QString file = dir + "/project.rmxml";
	QString errorText;
	int error = -1;
	ASSERT_TRUE(room.writeProjectFile(file, &db, errorText, &error)) << errorText.toStdString();
	EXPECT_EQ(error, 0);
	const QByteArray earlier = readTextFile(file);
	ASSERT_GT(earlier.size(), 10000);
	ASSERT_LT(earlier.size(), 16384); // less than one buffer of a buffered writer

	room.m_area *= 2;
	const struct { bool readOnly; int error; QStringList entries; } cases[] = {
		{false, ENOSPC, {"filler", "project.rmxml"}},
		{true, EROFS, {"project.rmxml"}},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.error);
		if (c.readOnly) {
			ASSERT_TRUE(disk.setReadOnly(true));
		}
		else {
			ASSERT_TRUE(disk.fill());
		}
		EXPECT_FALSE(room.writeProjectFile(file, &db, errorText, &error));
		EXPECT_EQ(error, c.error);
		EXPECT_FALSE(errorText.isEmpty());
		EXPECT_TRUE(unchanged(dir, {{"project.rmxml", earlier}}));
		EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), c.entries); // no temporary file left
		if (c.readOnly) {
			ASSERT_TRUE(disk.setReadOnly(false));
		}
		else
			disk.unfill();
	}
}


TEST(FullDisk, EveryResultTableNotWrittenIsListed) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QString dir = tmp.filePath("results");
	ASSERT_TRUE(QDir().mkpath(dir));
	MV_MOUNT_PRIVATE_DISK(disk, dir.toStdString(), 256);

	MV::MorvaneModel model;
	MV::OutputManager om(&model);
	om.initOutputs();
	auto addHour = [&om](double t) {
		om.m_stateSeries[MV::OutputManager::SQ_Time].push_back(t / 24);
		om.m_stateSeries[MV::OutputManager::SQ_RoomAirTemperature].push_back(20 + t);
		om.m_fluxSeries[MV::OutputManager::FQ_HeatingLoad].push_back(100 * t);
		om.m_fluxIntegralSeries[MV::OutputManager::FQ_HeatingLoad].push_back(1000 * t);
	};
	addHour(0);
	EXPECT_TRUE(om.writeOutputFiles(dir).empty());
	const std::map<QString, QByteArray> earlier = filesIn(dir);
	ASSERT_GE(earlier.size(), 4u);
	for (const auto & f : earlier)
		EXPECT_LT(f.second.size(), 16384) << f.first.toStdString();

	addHour(1);
	ASSERT_TRUE(disk.fill());
	const std::vector<ZEP::FileWriteFailure> failed = om.writeOutputFiles(dir);
	EXPECT_EQ(pathsOf(failed), pathsOf(dir, earlier));
	for (const ZEP::FileWriteFailure & f : failed)
		EXPECT_EQ(f.m_errno, ENOSPC) << f.m_path;
	EXPECT_TRUE(unchanged(dir, earlier));
}
