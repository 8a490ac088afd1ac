#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <Pavix_Directories.h>
#include <Pavix_LanguageHandler.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QCoreApplication>);

const char * const ORG = "ZEPTest";
const char * const PROGRAM = "AppSupport LanguageTest";

// A translation file translating "Hello" (context AppSupportTest) into "Hallo".
const unsigned char HELLO_DE_QM[] = {
	0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95, 0xcd, 0x21, 0x1c, 0xbf,
	0x60, 0xa1, 0xbd, 0xdd, 0xa7, 0x00, 0x00, 0x00, 0x02, 0x64, 0x65, 0x42,
	0x00, 0x00, 0x00, 0x08, 0x00, 0x4e, 0xc3, 0x2f, 0x00, 0x00, 0x00, 0x00,
	0x69, 0x00, 0x00, 0x00, 0x32, 0x03, 0x00, 0x00, 0x00, 0x0a, 0x00, 0x48,
	0x00, 0x61, 0x00, 0x6c, 0x00, 0x6c, 0x00, 0x6f, 0x08, 0x00, 0x00, 0x00,
	0x00, 0x06, 0x00, 0x00, 0x00, 0x05, 0x48, 0x65, 0x6c, 0x6c, 0x6f, 0x07,
	0x00, 0x00, 0x00, 0x0e, 0x41, 0x70, 0x70, 0x53, 0x75, 0x70, 0x70, 0x6f,
	0x72, 0x74, 0x54, 0x65, 0x73, 0x74, 0x01, 0x88, 0x00, 0x00, 0x00, 0x02,
	0x01, 0x01
};

QString hello() {
	return QCoreApplication::translate("AppSupportTest", "Hello");
}

QVariant storedLangId() {
	QSettings s(ORG, PROGRAM);
	return s.value("LangID");
}

class LanguageHandlerTest : public testing::Test {
protected:
	void SetUp() override {
		// an application name per test: the name of the translation file looked for follows it
		Pavix::Directories::appname = QString("AppSupportTest_") +
			testing::UnitTest::GetInstance()->current_test_info()->name();
		Pavix::LanguageHandler::setup(ORG, PROGRAM, Pavix::Directories::appname);
		QSettings(ORG, PROGRAM).clear();
		QLocale::setDefault(QLocale::c());
	}

	void TearDown() override {
		Pavix::LanguageHandler::instance().installTranslator("en");
		QSettings(ORG, PROGRAM).clear();
	}
};


// Set in the child process of a LanguageHandlerFileTest: the tree its program copy runs in.
const char * const TREE_VARIABLE = "LANGUAGEHANDLER_TEST_TREE";

// How long a child may take; one that hangs fails the test.
const int CHILD_DEADLINE_MS = 10000;

/*! Tests that place translation files. The program looks for them beside itself
	(<program dir>/../resources/translations), so such a test runs its body in a child: a copy
	of this test program in <tree>/bin of a temporary tree, whose resources/translations is the
	test's own folder. The child writes nothing outside the tree, whatever path the code under
	test composes.
*/
class LanguageHandlerFileTest : public LanguageHandlerTest {
protected:
	/*! In the child: true, the test's body follows. In the parent: runs the child for the
		current test, reports its failures with its output, and returns false. */
	bool inOwnTree() {
		const QString tree = qEnvironmentVariable(TREE_VARIABLE);
		if (!tree.isEmpty()) {
			// only the program copy in the tree may write there
			const QString ownTree = QFileInfo(QCoreApplication::applicationDirPath() + "/..").canonicalFilePath();
			if (ownTree.isEmpty() || ownTree != QFileInfo(tree).canonicalFilePath()) {
				ADD_FAILURE() << "the child runs in '" << ownTree.toStdString() << "', not in its tree '"
							  << tree.toStdString() << "'";
				return false;
			}
			m_tree = ownTree;
			return true;
		}
		runChild();
		return false;
	}

	/*! Places the application translation file for id de where the program should look for
		it: the name is composed here, not taken from the code under test. */
	void writeAppTranslation() {
		ASSERT_FALSE(m_tree.isEmpty()) << "translation files are written in the child only";
		const QString dir = m_tree + "/resources/translations";
		ASSERT_TRUE(QDir(dir).exists()) << dir.toStdString();
		QFile f(dir + "/" + Pavix::Directories::appname + "_de.qm");
		ASSERT_TRUE(f.open(QIODevice::NewOnly)) << f.fileName().toStdString();
		ASSERT_EQ(f.write(reinterpret_cast<const char *>(HELLO_DE_QM), sizeof(HELLO_DE_QM)),
				  static_cast<qint64>(sizeof(HELLO_DE_QM)));
	}

	QString m_tree;

private:
	void runChild() {
		const testing::TestInfo * info = testing::UnitTest::GetInstance()->current_test_info();
		const QString testName = QString("%1.%2").arg(info->test_suite_name(), info->name());

		QTemporaryDir treeDir;
		ASSERT_TRUE(treeDir.isValid());
		const QString tree = treeDir.path();
		for (const char * sub : {"bin", "resources/translations", "tmp"})
			ASSERT_TRUE(QDir(tree).mkpath(sub)) << tree.toStdString() << "/" << sub;
		const QString program = tree + "/bin/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
		ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), program)) << program.toStdString();
		ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

		QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
		// no shard, repeat or report file of the runner: the child runs this one test and writes no report
		for (const QString & key : env.keys())
			if (key.startsWith("GTEST_"))
				env.remove(key);
		env.insert(TREE_VARIABLE, tree);
		env.insert("TMPDIR", tree + "/tmp");
		// the copy's run path ($ORIGIN/../lib) points into the tree: the project's libraries are
		// those of this program
		const QString libDir = QFileInfo(QCoreApplication::applicationDirPath() + "/../lib").canonicalFilePath();
		ASSERT_FALSE(libDir.isEmpty());
		const QString oldLibPath = env.value("LD_LIBRARY_PATH");
		env.insert("LD_LIBRARY_PATH", oldLibPath.isEmpty() ? libDir : libDir + ":" + oldLibPath);

		QProcess child;
		child.setProcessEnvironment(env);
		child.setWorkingDirectory(tree);
		child.setProcessChannelMode(QProcess::MergedChannels);
		child.start(program, {"--gtest_filter=" + testName});
		ASSERT_TRUE(child.waitForStarted(CHILD_DEADLINE_MS)) << program.toStdString() << ": "
															 << child.errorString().toStdString();
		const bool finished = child.waitForFinished(CHILD_DEADLINE_MS);
		if (!finished) {
			child.kill();
			child.waitForFinished(2000);
		}
		const std::string output = QString::fromUtf8(child.readAll()).toStdString();
		ASSERT_TRUE(finished) << testName.toStdString() << " has not ended within " << CHILD_DEADLINE_MS
							  << " ms and was stopped:\n" << output;
		// the child ran this one test, and it passed
		const bool passed = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
			&& output.find("[  PASSED  ] 1 test.") != std::string::npos
			&& output.find("[  SKIPPED ]") == std::string::npos;
		EXPECT_TRUE(passed) << testName.toStdString() << " failed in its own tree (exit code "
							<< child.exitCode() << (child.exitStatus() == QProcess::NormalExit ? "" : ", crashed")
							<< "):\n" << output;
	}
};

bool hasGroupSeparatorOptions(const QLocale & loc) {
	return loc.numberOptions().testFlag(QLocale::OmitGroupSeparator) &&
		   loc.numberOptions().testFlag(QLocale::RejectGroupSeparator);
}

} // namespace


TEST_F(LanguageHandlerTest, StoredIdAndSystemLocale) {
	using Pavix::LanguageHandler;
	{
		apptest::CapturingMessageHandler messages;
		LanguageHandler::setLangId("fr");
		EXPECT_EQ(LanguageHandler::langId(), "fr");
		EXPECT_EQ(messages.count(), 0);
		LanguageHandler::setLangId("de");
		EXPECT_EQ(LanguageHandler::instance().langId(), "de");
	}
	QSettings(ORG, PROGRAM).clear();
	{
		// the test runs in the C locale
		apptest::CapturingMessageHandler messages;
		EXPECT_EQ(LanguageHandler::langId(), "C");
		ASSERT_EQ(messages.count(ZEP::MT_PROGRESS), 2);
		EXPECT_EQ(messages.m_entries[0].text, "System locale: 'C'.\n");
		EXPECT_EQ(messages.m_entries[1].text, "Translation required for locale: 'C'.\n");
		EXPECT_EQ(messages.m_entries[1].functionId, "[LanguageHandler::langId]");
		EXPECT_EQ(messages.m_entries[1].verbosity, 2);
		EXPECT_FALSE(storedLangId().isValid());
	}
}


// Runs only as child process of SystemLocaleInChildProcess.
TEST(LanguageHandlerChild, SystemLocale) {
	if (qEnvironmentVariableIsEmpty("APPSUPPORT_CHILD_LOCALE"))
		GTEST_SKIP() << "runs as child process only";
	Pavix::LanguageHandler::setup(ORG, "AppSupport ChildTest", "x");
	apptest::CapturingMessageHandler messages;
	EXPECT_EQ(Pavix::LanguageHandler::langId(), "de");
	ASSERT_EQ(messages.count(), 2);
	EXPECT_EQ(messages.m_entries[0].text, "System locale: 'de_AT'.\n");
	EXPECT_EQ(messages.m_entries[1].text, "Translation required for locale: 'de'.\n");
	EXPECT_FALSE(QSettings(ORG, "AppSupport ChildTest").contains("LangID"));
}


TEST_F(LanguageHandlerTest, SystemLocaleInChildProcess) {
	QProcess child;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("APPSUPPORT_CHILD_LOCALE", "de_AT.UTF-8");
	child.setProcessEnvironment(env);
	child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LanguageHandlerChild.SystemLocale"});
	ASSERT_TRUE(child.waitForFinished(30000));
	const QString output = QString::fromUtf8(child.readAllStandardOutput());
	EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
	EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}


TEST_F(LanguageHandlerFileTest, InstallGermanAndBackToEnglish) {
	if (!inOwnTree())
		return;
	using Pavix::LanguageHandler;
	writeAppTranslation();
	const bool qtFilePresent = QFile::exists(Pavix::Directories::qtTranslationsFilePath("de"));

	// twice: the first pair must be removed before the second is installed
	for (int i = 0; i < 2; ++i) {
		apptest::CapturingMessageHandler messages;
		LanguageHandler::instance().installTranslator("de");
		EXPECT_EQ(hello(), "Hallo");
		EXPECT_EQ(storedLangId().toString(), "de");
		EXPECT_EQ(LanguageHandler::instance().installedLangId(), "de");
		EXPECT_EQ(QLocale().language(), QLocale::German);
		EXPECT_TRUE(hasGroupSeparatorOptions(QLocale()));
		EXPECT_EQ(QLocale().toString(1234567), "1234567");
		EXPECT_TRUE(messages.contains("App translation file path = '" +
									  Pavix::Directories::translationsFilePath("de").toStdString() + "'.\n"));
		EXPECT_TRUE(messages.contains("Qt translation file path  = '"));
		EXPECT_TRUE(messages.contains("Application translator loaded successfully\n"));
		EXPECT_EQ(messages.contains("Qt translation file loaded successfully\n"), qtFilePresent);
		EXPECT_EQ(messages.contains("Could not load system translator file: 'qt_de'.\n"), !qtFilePresent);
		for (const auto & e : messages.m_entries) {
			EXPECT_EQ(e.functionId, "[LanguageHandler::installTranslator]");
			EXPECT_EQ(e.verbosity, 1);
		}
	}

	// a language chosen for the next start is not the one spoken now
	LanguageHandler::setLangId("fr");
	EXPECT_EQ(LanguageHandler::instance().installedLangId(), "de");

	LanguageHandler::instance().installTranslator("en");
	EXPECT_EQ(hello(), "Hello");
	EXPECT_EQ(storedLangId().toString(), "en");
	EXPECT_EQ(LanguageHandler::instance().installedLangId(), "en");
	EXPECT_EQ(QLocale().language(), QLocale::English);
	EXPECT_TRUE(hasGroupSeparatorOptions(QLocale()));
	bool ok = false;
	QLocale().toDouble("1,234.5", &ok);
	EXPECT_FALSE(ok);
}


TEST_F(LanguageHandlerTest, MissingTranslationKeepsStoredId) {
	using Pavix::LanguageHandler;
	LanguageHandler::setLangId("de");
	apptest::CapturingMessageHandler messages;
	LanguageHandler::instance().installTranslator("fr");
	const std::string appPath = Pavix::Directories::translationsFilePath("fr").toStdString();
	EXPECT_TRUE(messages.contains("Could not load application translator file: '" + appPath + "'.\n"));
	EXPECT_EQ(storedLangId().toString(), "de");
	// without its translation the interface speaks English
	EXPECT_EQ(LanguageHandler::instance().installedLangId(), "en");
	EXPECT_EQ(QLocale().language(), QLocale::C);
	EXPECT_TRUE(hasGroupSeparatorOptions(QLocale()));
}


// A language without translation keeps the system's locale, but the numbers the program shows
// carry no group separators: its own fields would refuse "1 800,0" of a French system.
TEST_F(LanguageHandlerTest, OtherLanguagesKeepTheirLocaleWithoutGroups) {
	using Pavix::LanguageHandler;
	for (const char * id : {"fr", "F R"}) {
		QLocale::setDefault(QLocale(QLocale::French));
		LanguageHandler::instance().installTranslator(id);
		EXPECT_EQ(QLocale().language(), QLocale::French) << id;
		EXPECT_EQ(QLocale().toString(1800.5, 'f', 1), "1800,5") << id;
		bool ok = true;
		QLocale().toDouble(QLocale(QLocale::French).toString(1800.5, 'f', 1), &ok);
		EXPECT_FALSE(ok) << id << ": a grouped number is refused";
	}
}


TEST_F(LanguageHandlerFileTest, InvalidIdsAreRefused) {
	if (!inOwnTree())
		return;
	using Pavix::LanguageHandler;
	writeAppTranslation();
	LanguageHandler::instance().installTranslator("de");
	ASSERT_EQ(hello(), "Hallo");

	for (const char * id : {"EN", "../../etc/x", "C", "", "deu", "d1"}) {
		apptest::CapturingMessageHandler messages;
		LanguageHandler::instance().installTranslator(id);
		// the previous translators are gone, no file was looked for, nothing stored
		EXPECT_EQ(hello(), "Hello") << id;
		EXPECT_FALSE(messages.contains("translation file path")) << id;
		EXPECT_EQ(messages.count(ZEP::MT_WARNING), 1) << id;
		EXPECT_EQ(storedLangId().toString(), "de") << id;
		EXPECT_EQ(LanguageHandler::instance().installedLangId(), "en") << id;
		EXPECT_EQ(QLocale().language(), QLocale::German) << id;
	}
}
