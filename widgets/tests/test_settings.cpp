/*
 * Checks how the settings object loads and stores its values, takes over command line arguments,
 * remembers silenced dialogs and starts an external text editor. Stored values live in QSettings
 * under an organisation and an application name, so a second object or a plain QSettings with the
 * same names sees what the first one wrote. Where a modal box is expected, its answer is queued
 * beforehand, because the call under test does not return until the box is closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <Pavix_Settings.h>
#include <ZEP_ArgParser.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

const char * const ORG = "ZEPTest";

// Every test uses its own application name, so stored keys never leak between tests.
QString freshScope(const char * name) {
	// Removes keys left by an earlier run. The temporary is destroyed at the end of the statement,
	// which writes the change out before a test opens the same scope.
	QSettings(ORG, name).clear();
	return QString::fromLatin1(name);
}

// Answers the next modal message box: optionally ticks its check box, then clicks the button.
void answerNextBox(bool tick, QMessageBox::StandardButton button) {
	// The values are captured by copy because the lambda runs after this function has returned,
	// once the box is open. The tick has to come before the click, which closes the box.
	testsupport::runLater(0, [tick, button]() {
		QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
		ASSERT_NE(box, nullptr);
		ASSERT_NE(box->checkBox(), nullptr);
		EXPECT_EQ(box->checkBox()->text(), QString("Do not show this dialog again."));
		box->checkBox()->setChecked(tick);
		box->button(button)->click();
	});
}

} // namespace


TEST(Settings, DefaultsAndReadWithoutKeys) {
	Pavix::Settings fresh(ORG, freshScope("SettingsDefaults"));
	fresh.read();
	EXPECT_EQ(fresh.m_undoSize, 50u);
	EXPECT_EQ(fresh.m_maxRecentProjects, 10u);
	EXPECT_TRUE(fresh.m_textEditorExecutable.isEmpty());

	Pavix::Settings s(ORG, "SettingsDefaults");
	// There are two sets of starting values: construction gives an undo size of 50, setDefaults()
	// gives 10000. read() finds no keys in either case and must leave both as they are.
	s.setDefaults();
	s.read();
	EXPECT_EQ(s.m_undoSize, 10000u);
	EXPECT_EQ(s.m_textEditorExecutable, QString("geany"));
	EXPECT_TRUE(s.m_dontUseNativeDialogs);
	EXPECT_EQ(s.m_userLogLevelConsole, 1);
	EXPECT_EQ(s.m_userLogLevelLogfile, 2);
	EXPECT_EQ(s.m_installDir, QCoreApplication::applicationDirPath());
	EXPECT_TRUE(s.m_lastProjectFile.isEmpty());
}


TEST(Settings, WriteReadRoundTrip) {
	QString scope = freshScope("SettingsRoundTrip");
	{
		Pavix::Settings s(ORG, scope);
		s.setDefaults();
		// The values differ from those of setDefaults(), for example 77 against 10000, so a key
		// that is not read back shows up.
		s.m_undoSize = 77;
		s.m_maxRecentProjects = 4;
		s.m_lastProjectFile = "/tmp/a.mvp";
		s.m_recentProjects = QStringList{"/tmp/a.mvp", "/tmp/b.mvp"};
		s.m_langId = "de";
		s.m_dontUseNativeDialogs = false;
		s.m_userLogLevelConsole = 3;
		s.m_userLogLevelLogfile = 5;
		s.m_textEditorExecutable = "";  // stored empty
		// "B" goes in before "A" on purpose, as the stored array is expected in ascending order.
		s.m_doNotShowAgainDialogs["B"] = true;
		s.m_doNotShowAgainDialogs["A"] = false;
		s.m_doNotShowAgainDialogAnswers["B"] = QMessageBox::Yes;
		s.write("geo", "state");
	}
	QSettings raw(ORG, scope);
	// QSettings keeps an array as a size key plus entries numbered from 1, so entry 1 is "A" here
	// and the only answer, that of "B", is entry 1 of its own array.
	EXPECT_EQ(raw.value("DoNotShowAgainDialogs/size").toInt(), 2);
	EXPECT_EQ(raw.value("DoNotShowAgainDialogs/1/DialogID").toString(), QString("A")); // ascending keys
	EXPECT_EQ(raw.value("DoNotShowAgainDialogsAnswer/1/Answer").toInt(), int(QMessageBox::Yes));

	Pavix::Settings r(ORG, scope);
	r.setDefaults();
	r.m_doNotShowAgainDialogs["memoryOnly"] = true;
	r.read();
	EXPECT_EQ(r.m_undoSize, 77u);
	EXPECT_EQ(r.m_maxRecentProjects, 4u);
	EXPECT_EQ(r.m_lastProjectFile, QString("/tmp/a.mvp"));
	EXPECT_EQ(r.m_recentProjects, (QStringList{"/tmp/a.mvp", "/tmp/b.mvp"}));
	EXPECT_EQ(r.m_langId, QString("de"));
	EXPECT_FALSE(r.m_dontUseNativeDialogs);
	EXPECT_EQ(r.m_userLogLevelConsole, 3);
	EXPECT_EQ(r.m_userLogLevelLogfile, 5);
	EXPECT_EQ(r.m_textEditorExecutable, QString("geany")); // stored empty text keeps the current value
	EXPECT_TRUE(r.m_doNotShowAgainDialogs.value("B"));
	EXPECT_TRUE(r.m_doNotShowAgainDialogs.contains("A"));
	EXPECT_TRUE(r.m_doNotShowAgainDialogs.value("memoryOnly")); // merged, not replaced
	EXPECT_EQ(r.m_doNotShowAgainDialogAnswers.value("B"), QMessageBox::Yes);

	QByteArray geo, state;
	// Geometry and state come back through the two reference arguments, apart from the values
	// read() fills in.
	r.readMainWindowSettings(geo, state);
	EXPECT_EQ(geo, QByteArray("geo"));
	EXPECT_EQ(state, QByteArray("state"));

	// empty maps write empty arrays
	Pavix::Settings e(ORG, scope);
	// This object has not read the scope, so its maps are empty and the write must replace the two
	// stored entries with an array of size 0.
	e.write(QByteArray(), QByteArray());
	QSettings raw2(ORG, scope);
	EXPECT_EQ(raw2.beginReadArray("DoNotShowAgainDialogs"), 0);
	raw2.endArray();
	EXPECT_EQ(raw2.beginReadArray("DoNotShowAgainDialogsAnswer"), 0);
	raw2.endArray();
}


TEST(Settings, CommandLine) {
	struct Case { std::vector<const char *> argv; QString project; QString lang; bool noSplash; };
	const std::vector<Case> cases = {
		{{"prog"}, "unchanged", "stored", false},
		{{"prog", "file:///home/u/p.mvp"}, "/home/u/p.mvp", "stored", false},
		{{"prog", "FILE:///home/u/p.mvp"}, "FILE:///home/u/p.mvp", "stored", false},
		{{"prog", "x/file:///p.mvp"}, "x/file:///p.mvp", "stored", false},
		{{"prog", "--lang=it", "--no-splash", "proj.mvp"}, "proj.mvp", "it", true},
	};
	for (const Case & c : cases) {
		Pavix::Settings s(ORG, "SettingsCmdLine");
		// Marker values show that an argument which is not given leaves its member alone.
		s.m_initialProjectFile = "unchanged";
		s.m_langId = "stored";
		ZEP::ArgParser parser;
		// The order matters: the options are registered with the parser, then the line is parsed,
		// then the result is applied.
		s.updateArgParser(parser);
		parser.parse(int(c.argv.size()), c.argv.data());
		s.applyCommandLineArgs(parser);
		EXPECT_EQ(s.m_initialProjectFile, c.project) << c.argv.back();
		EXPECT_EQ(s.m_langId, c.lang) << c.argv.back();
		EXPECT_EQ(s.m_noSplashScreen, c.noSplash) << c.argv.back();
	}
}


TEST(Settings, DoNotShowAgainDialogs) {
	Pavix::Settings s(ORG, "SettingsDialogs");

	// closed without ticking: shows again next time
	answerNextBox(false, QMessageBox::Ok);
	s.showDoNotShowAgainMessage(nullptr, "info", "T", "M");
	EXPECT_FALSE(s.m_doNotShowAgainDialogs.value("info"));
	answerNextBox(true, QMessageBox::Ok);
	s.showDoNotShowAgainMessage(nullptr, "info", "T", "M");
	EXPECT_TRUE(s.m_doNotShowAgainDialogs.value("info"));
	// silenced: returns without a box (a box would block here)
	s.showDoNotShowAgainMessage(nullptr, "info", "T", "M");

	answerNextBox(true, QMessageBox::No);
	EXPECT_EQ(s.showDoNotShowAgainQuestion(nullptr, "q", "T", "Q?", QMessageBox::Yes | QMessageBox::No), QMessageBox::No);
	// No answer is queued for this second call, so the No has to come from the remembered answer.
	EXPECT_EQ(s.showDoNotShowAgainQuestion(nullptr, "q", "T", "Q?", QMessageBox::Yes | QMessageBox::No), QMessageBox::No);

	s.m_doNotShowAgainDialogs["noAnswer"] = true;
	// Silenced but without a remembered answer: the call returns NoButton without a box, and the
	// id has an entry in the answer map afterwards.
	EXPECT_EQ(s.showDoNotShowAgainQuestion(nullptr, "noAnswer", "T", "Q?", QMessageBox::Yes), QMessageBox::NoButton);
	EXPECT_TRUE(s.m_doNotShowAgainDialogAnswers.contains("noAnswer"));
}


TEST(Settings, OpenFileInTextEditorFailures) {
	Pavix::Settings s(ORG, "SettingsEditor");
	struct Case { QString editor; QString title; };
	// The first row has no editor set, the second one that cannot be started; both must show a box
	// and return false.
	for (const Case & c : {Case{"", "Missing user preferences"},
						   Case{"/nonexistent/editor-program", "Error starting external application"}}) {
		s.m_textEditorExecutable = c.editor;
		QString seenTitle, seenText;
		testsupport::runLater(0, [&]() {
			QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
			ASSERT_NE(box, nullptr);
			seenTitle = box->windowTitle();
			seenText = box->text();
			box->button(QMessageBox::Ok)->click();
		});
		EXPECT_FALSE(s.openFileInTextEditor(nullptr, "/tmp/x.txt"));
		EXPECT_EQ(seenTitle, c.title);
	}

	// an editor found on the search path gets the path as one argument, shell words and all;
	// were they run, they would act only inside the test's folder
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	ASSERT_TRUE(QDir(dir.path()).mkdir("bin"));
	{
		// The inner block closes the script before it is run, since Unix systems may refuse to
		// execute a file still open for writing.
		QFile script(dir.filePath("bin/record-args"));
		ASSERT_TRUE(script.open(QIODevice::WriteOnly));
		// Records the argument count and the first argument. Writing to args.part and renaming it
		// keeps the waiting loop below from seeing a half-written file.
		script.write("#!/bin/sh\n"
					 "d=\"$(dirname \"$0\")/..\"\n"
					 "printf '%s\\n' \"$#\" \"$1\" > \"$d/args.part\" && mv \"$d/args.part\" \"$d/args\"\n");
		ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
	}
	const QByteArray oldPath = qgetenv("PATH");
	// The test's folder goes in front of the old path, which the script itself still needs to find
	// its tools. The old value is put back right after the start, before any check can end the
	// test.
	qputenv("PATH", QFile::encodeName(dir.filePath("bin")) + ":" + oldPath);
	s.m_textEditorExecutable = "record-args";
	const QString file = dir.filePath("file with 'quotes'; touch ") + dir.filePath("injected");
	const bool started = s.openFileInTextEditor(nullptr, file);
	qputenv("PATH", oldPath);
	EXPECT_TRUE(started);
	// the editor runs on its own: wait for what it recorded, a few seconds at most
	QElapsedTimer clock;
	clock.start();
	while (!QFile::exists(dir.filePath("args")) && clock.elapsed() < 5000)
		QThread::msleep(20);
	QFile args(dir.filePath("args"));
	ASSERT_TRUE(args.open(QIODevice::ReadOnly)) << "the editor has not run within 5 s";
	// The count of 1 proves that the spaces, quotes and semicolon did not split the path.
	EXPECT_EQ(QString::fromUtf8(args.readAll()), "1\n" + file + "\n");
	EXPECT_FALSE(QFile::exists(dir.filePath("injected")));
}
