// The shared widget-test set-up: isolated HOME and settings, no browser; each test starts
// from nothing that the tests before it left.
#include "AppGuiTestUtils.h"

#include <string>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include "../../base/tests/common/ChildTestRun.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

// The system's temporary folder of the tests is a folder of their own HOME: what the program
// makes there (the staging folders of exports) and what it sweeps there stays the test's.
TEST(GuiSetup, HomeAndTemporaryFolderAreTemporaryAndUrlsAreRecorded) {
	EXPECT_TRUE(QDir::homePath().startsWith(apptest::GuiEnvironment::machineTempPath() + "/"));
	EXPECT_TRUE(QDir::tempPath().startsWith(QDir::homePath() + "/")) << QDir::tempPath().toStdString();
	EXPECT_TRUE(QFileInfo(QDir::tempPath()).isDir());
	QDesktopServices::openUrl(QUrl("https://example.org/help"));
	ASSERT_EQ(apptest::GuiEnvironment::urls().m_urls.size(), 1);
	EXPECT_EQ(apptest::GuiEnvironment::urls().m_urls.front(), QString("https://example.org/help"));
}

TEST(GuiSetup, ModalBoxIsClosedByTheHelper) {
	apptest::onNextModal([](QWidget * w) {
		auto * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		box->button(QMessageBox::No)->click();
	});
	int res = QMessageBox::question(nullptr, "Question", "Close?", QMessageBox::Yes | QMessageBox::No);
	EXPECT_EQ(res, QMessageBox::No);
}


namespace {

// Set in the child process of GuiSetup.ATestStartsFromNothingThatTheTestsBeforeLeft.
const char * const CHILD_VARIABLE = "MV_GUISETUP_CHILD";

/*! What the child's tests leave or see (globals: a handler that outlives its test must not
	reach a local). */
int staleHandlerRuns = 0;
bool tearDownBoxClosed = false;

void leaveAHandler() {
	apptest::onNextModalOf<QMessageBox>([](QMessageBox * box) {
		++staleHandlerRuns;
		box->button(QMessageBox::Yes)->click();
	});
}

/*! Tests that run, in this order, in a child of the test program only; two of them fail on
	purpose and leave things behind. */
class GuiSetupChild : public testing::Test {
protected:
	void SetUp() override {
		if (qEnvironmentVariableIsEmpty(CHILD_VARIABLE))
			GTEST_SKIP() << "runs as child process only";
		m_child = true;
	}
	void TearDown() override {
		if (!m_child || !m_boxInTearDown)
			return;
		// the box comes after the test's fatal failure: the test's handler must not answer it
		QMessageBox::question(nullptr, "Box after the failure", "Closed?", QMessageBox::Yes | QMessageBox::No);
		tearDownBoxClosed = true;
	}
	bool m_child = false;
	bool m_boxInTearDown = false;
};

} // namespace


TEST_F(GuiSetupChild, FailsFatallyWithAHandlerWaiting) {
	m_boxInTearDown = true;
	leaveAHandler();
	FAIL() << "planned fatal failure: the box does not come";
}


TEST_F(GuiSetupChild, LeavesUserFilesSettingsAndAWaitingHandler) {
	QFile file(Pavix::Directories::userDataDir() + "/db_materials.xml");
	ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	file.write("left behind");
	file.close();
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue("LeftBehind", true);
	Pavix::LanguageHandler::setLangId("de");
	QDesktopServices::openUrl(QUrl("https://example.org/left-behind"));
	leaveAHandler();
	ADD_FAILURE() << "planned failure: the box does not come";
}


TEST_F(GuiSetupChild, StartsFromNothingOfIt) {
	EXPECT_TRUE(QFileInfo(Pavix::Directories::userDataDir()).isDir());
	EXPECT_FALSE(QFile::exists(Pavix::Directories::userDataDir() + "/db_materials.xml"));
	EXPECT_FALSE(QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).contains("LeftBehind"));
	EXPECT_EQ(Pavix::LanguageHandler::langId(), QString("en"));
	EXPECT_TRUE(apptest::GuiEnvironment::urls().m_urls.isEmpty());
	EXPECT_TRUE(tearDownBoxClosed);
	apptest::onNextModalOf<QMessageBox>([](QMessageBox * box) { box->button(QMessageBox::No)->click(); });
	const int answer = QMessageBox::question(nullptr, "Question", "Close?", QMessageBox::Yes | QMessageBox::No);
	EXPECT_EQ(answer, QMessageBox::No);
	EXPECT_EQ(staleHandlerRuns, 0);
}


// Tests that fail, leave user files, settings, a URL and a box handler waiting, one of them
// with a box in its tear-down after a fatal failure, are followed by one that sees none of it:
// run in a child of the test program, in this order, which ends normally within seconds.
TEST(GuiSetup, ATestStartsFromNothingThatTheTestsBeforeLeft) {
	if (!qEnvironmentVariableIsEmpty(CHILD_VARIABLE))
		GTEST_SKIP() << "the child runs the child's tests only";
	const testsupport::ChildTestRun run = testsupport::runChildTests("GuiSetupChild.*", CHILD_VARIABLE);
	const std::string & output = run.output;
	ASSERT_TRUE(run.finished) << "the child has not ended within " << testsupport::CHILD_DEADLINE_MS << " ms:\n"
							  << output;
	EXPECT_TRUE(run.normalExit) << output;
	EXPECT_EQ(run.exitCode, 1) << output;
	for (const char * line : {"[  FAILED  ] GuiSetupChild.FailsFatallyWithAHandlerWaiting",
							  "[  FAILED  ] GuiSetupChild.LeavesUserFilesSettingsAndAWaitingHandler",
							  "[       OK ] GuiSetupChild.StartsFromNothingOfIt"})
		EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
	EXPECT_NE(output.find("2 FAILED TESTS"), std::string::npos) << output;
}
