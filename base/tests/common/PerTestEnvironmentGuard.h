#ifndef PerTestEnvironmentGuardH
#define PerTestEnvironmentGuardH

// The guard of a test program's environment that gives each test a HOME of its own
// (PerTestHome) and, where it has widgets, drops the handlers of modal widgets that a test set
// up (DropPendingModals). Each test of a program run as a whole starts from what the one before
// left unless these listeners are registered, and in one process per test nothing shows that
// they are missing; so the guard runs two tests in a child of the test program, in this order:
// the first leaves a file in its HOME, a setting and, with the modal handlers, a handler waiting
// for a box; the second sees none of it. Taken out of the environment, either listener makes
// the guard fail, in whatever way the program is run. In one test file of the program:
//   TESTSUPPORT_GUARD_PER_TEST_ENVIRONMENT(ModelTestEnvironment, testsupport::PerTestListeners::Home)

#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QString>
#include <QTimer>

#include "ChildTestRun.h"
#include "PendingModals.h"

namespace testsupport {

/*! What the environment gives each test. */
enum class PerTestListeners {
	/*! a HOME of its own (PerTestHome) */
	Home,
	/*! that, and its handlers of modal widgets dropped when it ends (DropPendingModals) */
	HomeAndModals
};

class PerTestEnvironmentGuard {
public:
	/*! Set in the guard's child. */
	static constexpr const char * CHILD_VARIABLE = "MV_PER_TEST_ENVIRONMENT_GUARD_CHILD";

	static bool inChild() { return !qEnvironmentVariableIsEmpty(CHILD_VARIABLE); }

	/*! The first test of the child. */
	static void leaveBehind(PerTestListeners listeners) {
		QFile file(leftFile());
		ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << leftFile().toStdString();
		file.write("left behind");
		file.close();
		QSettings settings(QSettings::IniFormat, QSettings::UserScope, "MorvaneTestGuard", "guard");
		settings.setValue("LeftBehind", true);
		settings.sync();
		ASSERT_EQ(settings.status(), QSettings::NoError) << settings.fileName().toStdString();
		if (listeners == PerTestListeners::HomeAndModals)
			onNextModalOf<QMessageBox>([](QMessageBox * box) {
				++staleHandlerRuns();
				box->button(QMessageBox::Yes)->click();
			});
	}

	/*! The second test of the child. */
	static void expectNothingLeft(PerTestListeners listeners) {
		EXPECT_FALSE(QFile::exists(leftFile())) << "the HOME of the test before it: " << QDir::homePath().toStdString();
		EXPECT_FALSE(QSettings(QSettings::IniFormat, QSettings::UserScope, "MorvaneTestGuard", "guard").contains("LeftBehind"))
			<< "the settings of the test before";
		if (listeners == PerTestListeners::Home)
			return;
		// a handler of the test before answers Yes at once; this box is answered No later
		QMessageBox box(QMessageBox::Question, "Guard", "Answered by whom?", QMessageBox::Yes | QMessageBox::No);
		QTimer::singleShot(500, &box, [&box]() { box.button(QMessageBox::No)->click(); });
		EXPECT_EQ(box.exec(), QMessageBox::No) << "a handler of the test before answered the box";
		EXPECT_EQ(staleHandlerRuns(), 0);
	}

	/*! Runs the child's tests (the suite childSuite) in a child of this program; they pass. */
	static void runChild(const std::string & childSuite) {
		const ChildTestRun run = runChildTests(childSuite + ".*", CHILD_VARIABLE);
		const std::string & output = run.output;
		ASSERT_TRUE(run.finished) << "the child has not ended within " << CHILD_DEADLINE_MS << " ms:\n" << output;
		EXPECT_TRUE(run.normalExit) << output;
		EXPECT_EQ(run.exitCode, 0) << output;
		for (const std::string & line : {"[       OK ] " + childSuite + ".LeavesThingsBehind",
										 "[       OK ] " + childSuite + ".SeesNoneOfIt", std::string("[  PASSED  ] 2 tests.")})
			EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
	}

private:
	static QString leftFile() { return QDir::homePath() + "/left-behind-by-a-test"; }
	static int & staleHandlerRuns() {
		static int runs = 0;
		return runs;
	}
};

} // namespace testsupport


/*! The guard's tests: Suite.ATestStartsFromNothingThatTheTestBeforeItLeft, and the two tests of
	its child (SuiteChild.*), which run in the child only. */
#define TESTSUPPORT_GUARD_PER_TEST_ENVIRONMENT(Suite, listeners) \
	TEST(Suite##Child, LeavesThingsBehind) { \
		if (!testsupport::PerTestEnvironmentGuard::inChild()) \
			GTEST_SKIP() << "runs as child process only"; \
		testsupport::PerTestEnvironmentGuard::leaveBehind(listeners); \
	} \
	TEST(Suite##Child, SeesNoneOfIt) { \
		if (!testsupport::PerTestEnvironmentGuard::inChild()) \
			GTEST_SKIP() << "runs as child process only"; \
		testsupport::PerTestEnvironmentGuard::expectNothingLeft(listeners); \
	} \
	TEST(Suite, ATestStartsFromNothingThatTheTestBeforeItLeft) { \
		if (testsupport::PerTestEnvironmentGuard::inChild()) \
			GTEST_SKIP() << "the child runs the child's tests only"; \
		testsupport::PerTestEnvironmentGuard::runChild(#Suite "Child"); \
	}

#endif // PerTestEnvironmentGuardH
