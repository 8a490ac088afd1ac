/*
 * Tests how application paths are composed, how write access is probed and how temporary file
 * names are reserved. The fixture sets the static application name before each test, and the user
 * data directory under the home directory follows from it. Tests that touch the disk work on real
 * files, mostly in a QTemporaryDir, and check both the returned value and what is left on disk.
 * Where a fallback is expected, a capturing message handler is created before the call and its
 * entries are compared afterwards.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <Pavix_Directories.h>

#include "../../base/tests/common/PrivateDisk.h"
#include "AppSupportTestUtils.h"

namespace {

// GoogleTest takes ownership of the environment, so it is allocated with new and must not be
// deleted here. Initialising this variable registers it before main() runs.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QCoreApplication>);

// Creates the file or truncates an existing one. The QFile destructor closes it, so the content is
// written out by the time the function returns. A failed open ends only this helper, not the
// calling test.
void touch(const QString & path, const QByteArray & content = QByteArray()) {
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(content);
}

class DirectoriesTest : public testing::Test {
protected:
	void SetUp() override {
		// a name per test, so that no test sees the user data directory of another
		Pavix::Directories::appname = QString("Morvane") +
			testing::UnitTest::GetInstance()->current_test_info()->name();
	}
};

} // namespace


TEST_F(DirectoriesTest, ComposedPaths) {
	using Pavix::Directories;
	// Overrides the name from SetUp so the expected paths can be written out literally.
	Directories::appname = "Morvane";
	const QString home = QDir::homePath();
	const QString appDir = QCoreApplication::applicationDirPath();

	EXPECT_EQ(Directories::tmpDir(), "/tmp");
	EXPECT_EQ(Directories::resourcesRootDir(), appDir + "/../resources");
	EXPECT_EQ(Directories::databasesDir(), Directories::resourcesRootDir());
	EXPECT_EQ(Directories::translationsFilePath("de"), appDir + "/../resources/translations/Morvane_de.qm");
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	const QString qtDir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
	const QString qtDir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
	EXPECT_EQ(Directories::qtTranslationsFilePath("de"), qtDir + "/qt_de.qm");
	EXPECT_EQ(Directories::userDataDir(), home + "/.local/share/Morvane");
	EXPECT_EQ(Directories::globalLogFile(), home + "/.local/share/Morvane/Morvane.log");
	EXPECT_EQ(Directories::userExampleFileDir(), home + "/Morvane/examples");
	// composing paths touches nothing
	EXPECT_FALSE(QFileInfo::exists(Directories::userDataDir()));
}


TEST_F(DirectoriesTest, CheckForWriteAccess) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString existing = dir.path() + "/existing.txt";
	touch(existing, "keep me");

	// An existing file gives false even though it is writable, and the probe must not truncate it.
	EXPECT_FALSE(Pavix::Directories::checkForWriteAccess(existing));
	QFile f(existing);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), QByteArray("keep me"));

	const QString fresh = dir.path() + "/fresh.txt";
	EXPECT_TRUE(Pavix::Directories::checkForWriteAccess(fresh));
	// The probe answers true for a new name but must leave no file behind.
	EXPECT_FALSE(QFileInfo::exists(fresh));

	EXPECT_FALSE(Pavix::Directories::checkForWriteAccess(dir.path() + "/missing/file.txt"));
	EXPECT_FALSE(Pavix::Directories::checkForWriteAccess(dir.path()));

	// Root is not held back by permission bits, so the read-only case would fail when run as root.
	if (geteuid() != 0) {
		const QString ro = dir.path() + "/readonly";
		ASSERT_TRUE(QDir().mkdir(ro));
		ASSERT_TRUE(QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner));
		EXPECT_FALSE(Pavix::Directories::checkForWriteAccess(ro + "/x.txt"));
		QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
	}
}


TEST_F(DirectoriesTest, TempFileNameIsReserved) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// Candidate 1 is taken by a file and candidate 2 by a directory. Both count as occupied, so
	// the first free name is zep_tmp3.
	touch(dir.path() + "/zep_tmp1");
	ASSERT_TRUE(QDir(dir.path()).mkdir("zep_tmp2"));

	apptest::CapturingMessageHandler messages;
	const QString name = Pavix::Directories::generateTempFileName(dir.path());
	EXPECT_EQ(name, dir.path() + "/zep_tmp3");
	// the file exists right away, empty and private, so nobody else can take the name
	QFileInfo finfo(name);
	EXPECT_TRUE(finfo.isFile());
	EXPECT_EQ(finfo.size(), 0);
	struct stat st;
	ASSERT_EQ(::stat(QFile::encodeName(name).constData(), &st), 0);
	// The mask strips the file type bits from st_mode; 0600 is read and write for the owner alone.
	EXPECT_EQ(st.st_mode & 0777, 0600u);

	// The previous call left zep_tmp3 on disk, so the same request now moves on to 4.
	EXPECT_EQ(Pavix::Directories::generateTempFileName(dir.path()), dir.path() + "/zep_tmp4");
	EXPECT_EQ(messages.count(), 0);
}


// The default form uses /tmp: here a disk of the test's own, so the file lands nowhere else.
TEST_F(DirectoriesTest, DefaultTempFileIsInTmp) {
	MV_MOUNT_PRIVATE_DISK(disk, "/tmp", 256);
	apptest::CapturingMessageHandler messages;
	const QString tmpName = Pavix::Directories::generateTempFileName();
	// Number 1 is expected because the freshly mounted disk holds no earlier candidates.
	EXPECT_EQ(tmpName, "/tmp/zep_tmp1");
	EXPECT_TRUE(QFileInfo(tmpName).isFile());
	EXPECT_EQ(messages.count(), 0);
}


TEST_F(DirectoriesTest, TempFileFallsBackToUserDataDir) {
	apptest::CapturingMessageHandler messages;
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// Creates the user data directory but not its tmp subdirectory, which the fallback has to add
	// itself.
	ASSERT_TRUE(QDir().mkpath(Pavix::Directories::userDataDir()));

	// the first candidate cannot be created: the counter goes on in the fallback directory
	const QString name = Pavix::Directories::generateTempFileName(dir.path() + "/missing");
	// Number 1 was used up by the failed attempt in the missing directory, hence zep_tmp2 in a
	// directory that is still empty.
	EXPECT_EQ(name, Pavix::Directories::userDataDir() + "/tmp/zep_tmp2");
	EXPECT_TRUE(QFileInfo(name).isFile());
	ASSERT_EQ(messages.count(), 1);
	EXPECT_EQ(messages.m_entries[0].type, ZEP::MT_WARNING);
	EXPECT_EQ(messages.m_entries[0].text, "Cannot write to temporary file '" + dir.path().toStdString() + "/missing/zep_tmp1'");
	EXPECT_EQ(messages.m_entries[0].functionId, "[Directories::generateTempFileName]");
}


TEST_F(DirectoriesTest, TempFileFailsWithoutUserDataDir) {
	apptest::CapturingMessageHandler messages;
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	// the user data directory does not exist: the fallback is not created recursively
	const QString name = Pavix::Directories::generateTempFileName(dir.path() + "/missing");
	EXPECT_TRUE(name.isEmpty());
	ASSERT_EQ(messages.count(), 2);
	EXPECT_EQ(messages.count(ZEP::MT_WARNING), 1);
	EXPECT_EQ(messages.count(ZEP::MT_ERROR), 1);
	// The order matters: entry 0 is the warning about the first candidate, entry 1 the error about
	// the fallback.
	EXPECT_EQ(messages.m_entries[1].text,
			  "Cannot create user-tmp directory '" + Pavix::Directories::userDataDir().toStdString() + "/tmp'");
	EXPECT_FALSE(QFileInfo::exists(Pavix::Directories::userDataDir()));
}
