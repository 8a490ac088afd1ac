// Every name the file system takes works: a project with a long name saves, reopens and keeps
// its backup; the user database in a folder with a long name, and the result tables of a
// project with a long name, are written. Nothing needs room beyond the name itself.

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>

#include <Pavix_Directories.h>

#include <MV_Constants.h>
#include <MV_Database.h>
#include <MV_Room.h>

#include "AppGuiTestUtils.h"
#include "ButtonBar.h"
#include "FileErrorText.h"
#include "ProjectDatabaseImport.h"
#include "RoomModelDialog.h"
#include "common/MainWindowTestUtils.h"

using apptest::fileBytes;
using mainwindowtest::SeenModal;

namespace {

const testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

const int NAME_LENGTHS[] = {200, 244, 249, 250, 255};

QStringList entriesOf(const QString & dir) {
	return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

/*! A project of the demonstration room under a name of bytes bytes (ending in last and
	".rmxml") in dir, written under a short name first. */
QString projectOfLength(const QString & dir, int bytes, MV::Database & db, char last = 'x') {
	const QString file = dir + "/" + QString(bytes - 7, 'x') + QChar(last) + ".rmxml";
	mainwindowtest::writeDemoProject(dir + "/short.rmxml", db, 2);
	EXPECT_TRUE(QFile::rename(dir + "/short.rmxml", file));
	return file;
}

/*! Saves the window's project, expecting only the success box. */
void saveExpectingSuccess(RoomModelDialog & w, const QString & file) {
	const std::vector<SeenModal> boxes = mainwindowtest::modalsDuring([&]() { w.save(); },
		mainwindowtest::answerWith(QString(), QMessageBox::Ok));
	ASSERT_EQ(boxes.size(), 1u);
	EXPECT_EQ(boxes[0].text, "Wrote project file '" + file + "'.");
}

} // namespace


// The project is saved over its earlier file with a backup of it, read back, saved again
// (the backup stays the one of the opened file); the backup's name fits into the limit of
// 255 bytes, with ".bak" after the whole name where there is room. Nothing else is left in
// the folder.
TEST(LongFileNames, ProjectSavesReopensAndKeepsItsBackup) {
	mainwindowtest::clearSettings();
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	QTemporaryDir tmp;
	for (const int bytes : NAME_LENGTHS) {
		SCOPED_TRACE(bytes);
		const QString dir = tmp.path() + "/" + QString::number(bytes);
		ASSERT_TRUE(QDir().mkpath(dir));
		const QString file = projectOfLength(dir, bytes, *w->m_db);
		const QString name = QFileInfo(file).fileName();
		ASSERT_EQ(QFile::encodeName(name).size(), bytes);
		const QByteArray earlier = fileBytes(file);
		ASSERT_TRUE(w->loadProject(file, false));

		w->m_room->m_area = 31;
		saveExpectingSuccess(*w, file);
		const QStringList entries = entriesOf(dir);
		ASSERT_EQ(entries.size(), 2) << entries.join(" | ").toStdString();
		const QString backup = entries[0] == name ? entries[1] : entries[0];
		EXPECT_EQ(entries.contains(name), true);
		if (bytes + 4 <= 255) {
			EXPECT_EQ(backup, name + ".bak");
		}
		EXPECT_LE(QFile::encodeName(backup).size(), 255);
		EXPECT_TRUE(backup.endsWith(".bak"));
		EXPECT_TRUE(backup.startsWith(name.left(200)));
		EXPECT_EQ(fileBytes(dir + "/" + backup), earlier);

		// a later save keeps the backup; reopened, the file holds the last save
		w->m_room->m_area = 32;
		saveExpectingSuccess(*w, file);
		EXPECT_EQ(entriesOf(dir), entries);
		EXPECT_EQ(fileBytes(dir + "/" + backup), earlier);
		const QByteArray saved = fileBytes(file);
		ASSERT_TRUE(w->loadProject(file, false));
		EXPECT_EQ(w->m_room->m_area, 32);
		// the first save after opening again backs up the file as it was opened, under the same name
		w->m_room->m_area = 33;
		saveExpectingSuccess(*w, file);
		EXPECT_EQ(entriesOf(dir), entries);
		EXPECT_EQ(fileBytes(dir + "/" + backup), saved);
	}

	// two long projects that differ only at their end keep a backup each
	const QString dir = tmp.path() + "/255";
	const QString other = projectOfLength(dir, 255, *w->m_db, 'y');
	const QByteArray otherEarlier = fileBytes(other);
	const QStringList before = entriesOf(dir);
	ASSERT_TRUE(w->loadProject(other, false));
	w->m_room->m_area = 36;
	saveExpectingSuccess(*w, other);
	const QStringList after = entriesOf(dir);
	ASSERT_EQ(after.size(), 4) << after.join(" | ").toStdString();
	for (const QString & e : before)
		EXPECT_TRUE(after.contains(e)) << e.toStdString();
	int otherBackups = 0;
	for (const QString & e : after)
		if (!before.contains(e) && e.endsWith(".bak")) {
			++otherBackups;
			EXPECT_EQ(fileBytes(dir + "/" + e), otherEarlier);
		}
	EXPECT_EQ(otherBackups, 1);

	// a new project saved under a new long name through the file dialog
	const QString fresh = tmp.path() + "/fresh/" + QString(255 - 6, 'n') + ".rmxml";
	ASSERT_TRUE(QDir().mkpath(tmp.path() + "/fresh"));
	w->m_room->m_area = 34;
	const std::vector<SeenModal> boxes = mainwindowtest::modalsDuring([&]() { w->m_buttonBar->toolButtonSave->click(); },
		mainwindowtest::answerWith(fresh, QMessageBox::Ok));
	ASSERT_EQ(boxes.size(), 2u);
	EXPECT_EQ(boxes[1].text, "Wrote project file '" + fresh + "'.");
	EXPECT_EQ(entriesOf(tmp.path() + "/fresh"), QStringList{QFileInfo(fresh).fileName()});
	ASSERT_TRUE(w->loadProject(fresh, false));
	EXPECT_EQ(w->m_room->m_area, 34);
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// The user database in a folder whose name is long: its files, and the backup of a file that
// was not read completely, are written and read back.
TEST(LongFileNames, UserDatabaseInAFolderWithALongName) {
	struct AppNameScope {
		QString m_saved = Pavix::Directories::appname;
		~AppNameScope() { Pavix::Directories::appname = m_saved; }
	} appname;
	for (const int bytes : NAME_LENGTHS) {
		SCOPED_TRACE(bytes);
		Pavix::Directories::appname = QString(bytes, 'u');
		const QString userDir = Pavix::Directories::userDataDir();
		ASSERT_TRUE(QDir().mkpath(userDir));
		const QByteArray broken = "<MaterialList><Material id='10001' name='Good' lambda='1' rho='1' cT='1'/>"
								  "<Material id='10002' name='Lost?' lambda='1' rho='1' cT='1'></MaterialList>";
		QFile f(userDir + "/db_materials.xml");
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write(broken);
		f.close();

		MV::Database db;
		db.init();
		MV::Material added("Added", 0.5, 1000, 1000);
		db.addMaterial(added, 0);
		MV::ShadingType blind("Blind of a long folder", 0.3);
		db.addShadingType(blind, 0);
		std::vector<ZEP::FileWriteFailure> failures;
		EXPECT_TRUE(db.writeDatabase(&failures));
		EXPECT_TRUE(failures.empty()) << (failures.empty() ? "" : failures[0].m_path);

		MV::Database back;
		back.init();
		EXPECT_NE(back.materialById(10001), nullptr);
		EXPECT_NE(back.materialById(added.m_id), nullptr);
		EXPECT_NE(back.shadingTypeById(blind.m_id), nullptr);
		const QStringList backups = QDir(userDir).entryList({"db_materials.xml.*.bak"}, QDir::Files);
		ASSERT_EQ(backups.size(), 1);
		EXPECT_EQ(fileBytes(userDir + "/" + backups[0]), broken);
		EXPECT_EQ(QDir(userDir).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
		QDir(userDir).removeRecursively();
	}
}


// A run of a project with a long name writes its result tables into the project's folder.
TEST(LongFileNames, ResultTablesOfAProjectWithALongName) {
	mainwindowtest::clearSettings();
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("OutputAutomaticSave", true);
	std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
	QTemporaryDir tmp;
	for (const int bytes : {200, 255}) {
		SCOPED_TRACE(bytes);
		const QString dir = tmp.path() + "/" + QString::number(bytes);
		ASSERT_TRUE(QDir().mkpath(dir));
		const QString file = projectOfLength(dir, bytes, *w->m_db);
		ASSERT_TRUE(w->loadProject(file, false));
		w->m_room->m_simulationEndTime = 86400;
		std::vector<SeenModal> boxes;
		bool ran = false;
		boxes = mainwindowtest::modalsDuring([&]() { ran = w->runSimulation(); });
		EXPECT_TRUE(ran);
		EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].text.toStdString());
		const QString results = file.left(file.length() - 6) + "/results";
		EXPECT_GT(fileBytes(results + "/states.tsv").size(), 1000);
		EXPECT_GT(fileBytes(results + "/RoomTemperature.kvd").size(), 100);
		EXPECT_EQ(QDir(results).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
	}
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("OutputAutomaticSave", false);
	EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
}


// The backup question gives the cause as a sentence of its own and asks in a paragraph of its
// own, in both languages.
TEST(LongFileNames, TheBackupQuestionGivesTheCauseInASentenceOfItsOwn) {
	const struct { const char * lang; const char * text; } cases[] = {
		{"en", "Couldn't write the backup copy '%1': %2.\n\nSave the project anyway?"},
		{"de", "Die Sicherungskopie '%1' konnte nicht geschrieben werden: %2.\n\nDas Projekt trotzdem speichern?"},
	};
	QTemporaryDir tmp;
	for (const auto & c : cases) {
		SCOPED_TRACE(c.lang);
		const apptest::LanguageScope language(c.lang);
		mainwindowtest::clearSettings();
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
		std::unique_ptr<RoomModelDialog> w = mainwindowtest::openWindow();
		const QString file = mainwindowtest::writeDemoProject(tmp.path() + "/room.rmxml", *w->m_db, 2);
		// a folder in the way of the backup
		ASSERT_TRUE(QDir().mkpath(file + ".bak"));
		ASSERT_TRUE(w->loadProject(file, false));
		w->m_room->m_area = 35;
		const std::vector<SeenModal> boxes = mainwindowtest::modalsDuring([&]() { w->save(); },
			mainwindowtest::answerWith(QString(), QMessageBox::Cancel));
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.text).arg(file + ".bak", FileErrorText::reasonOfErrno(EISDIR)));
		EXPECT_TRUE(mainwindowtest::closeDiscarding(*w));
		QDir(file + ".bak").removeRecursively();
	}
}
