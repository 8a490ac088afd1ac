#ifndef ChildTestRunH
#define ChildTestRunH

// Tests of a test program's set-up run some of its tests in a child of the program, so that
// they run one after the other in one process whatever way the parent is run.

#include <string>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace testsupport {

/*! How long a child may take by default. */
constexpr int CHILD_DEADLINE_MS = 20000;

/*! How the child ended. */
struct ChildTestRun {
	/*! False when it did not start or did not end within the deadline (it was killed then). */
	bool		finished = false;
	bool		normalExit = false;
	int			exitCode = -1;
	/*! Its standard output and error, or why it did not start. */
	std::string	output;
};

/*! Runs the tests that filter chooses in a child of this test program with childVariable set
	in its environment and none of the runner's GTEST_ variables (shard, repeat, order, report
	file); the child is killed when it has not ended within deadlineMs. */
inline ChildTestRun runChildTests(const std::string & filter, const char * childVariable, int deadlineMs = CHILD_DEADLINE_MS) {
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	for (const QString & key : env.keys())
		if (key.startsWith("GTEST_"))
			env.remove(key);
	env.insert(childVariable, "1");
	QProcess child;
	child.setProcessEnvironment(env);
	child.setProcessChannelMode(QProcess::MergedChannels);
	child.start(QFile::symLinkTarget("/proc/self/exe"), {QString::fromStdString("--gtest_filter=" + filter)});
	ChildTestRun run;
	if (!child.waitForStarted(deadlineMs)) {
		run.output = "the child did not start: " + child.errorString().toStdString();
		return run;
	}
	run.finished = child.waitForFinished(deadlineMs);
	if (!run.finished) {
		child.kill();
		child.waitForFinished(2000);
	}
	run.output = QString::fromUtf8(child.readAll()).toStdString();
	run.normalExit = child.exitStatus() == QProcess::NormalExit;
	run.exitCode = child.exitCode();
	return run;
}

} // namespace testsupport

#endif // ChildTestRunH
