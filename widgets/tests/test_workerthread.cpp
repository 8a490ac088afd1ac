/*
 * Runs workers through a progress dialog and checks exit results, worker ownership, the question
 * asked on closing and the option to stay open after finishing. The dialog's run() blocks until
 * the dialog ends, so whatever must happen meanwhile is scheduled beforehand with runLater or
 * hooked to a worker signal. Results are then checked once run() has returned.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <Pavix_WorkerThreadCommandLineTool.h>
#include <Pavix_WorkerThreadProgressDialog.h>

#include "AppSupportTestUtils.h"

namespace {

// Initialised before main(), so the environment is registered before the tests start; googletest
// takes ownership of the pointer.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

/*! Reports steps until done or asked to stop. */
class CountingWorker : public Pavix::WorkerThread {
public:
	explicit CountingWorker(int steps, int msPerStep = 1) : m_steps(steps), m_msPerStep(msPerStep) {}
	int max() const override { return m_steps; }
	void run() override {
		// Counting from 1 makes the last report equal max(): 5 steps end at value 5 with "step 5".
		// The stop flag is checked before each step, so a stop request takes effect after at most
		// the current step.
		for (int i = 1; i <= m_steps && !m_stopRequested; ++i) {
			msleep(m_msPerStep);
			emit progress(i, QString("step %1").arg(i));
		}
	}
	// receivers() is protected in QObject, hence this accessor in the subclass.
	int progressReceivers() const { return receivers(SIGNAL(progress(int,QString))); }
	int m_steps;
	int m_msPerStep;
};

// Clicks the button of the next message box, when one appears within a second.
void answerNextQuestion(QMessageBox::StandardButton button, bool * seen) {
	// Reschedules itself until a message box is the active modal widget. Call it before the code
	// that opens the box, because that call blocks until the box is answered; seen must outlive
	// the polling.
	testsupport::runLater(20, [button, seen]() {
		QMessageBox * box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
		if (box == nullptr) {
			answerNextQuestion(button, seen);
			return;
		}
		*seen = true;
		EXPECT_EQ(box->text(), QString("Abort process?"));
		box->button(button)->click();
	});
}

} // namespace


TEST(WorkerThread, CommandLineToolOutcomes) {
	struct Case { QString cmd; QStringList args; int exitCode; bool failedToStart; bool progress; };
	// Output on either stream, silence, and a program that cannot start: only the first is
	// expected to emit progress, and the last must report exit code 1.
	const std::vector<Case> cases = {
		{"/bin/sh", {"-c", "echo a; sleep 0.1; echo b 1>&2; exit 3"}, 3, false, true},
		{"/bin/sh", {"-c", "exit 0"}, 0, false, false},
		{"/nonexistent/program", {}, 1, true, false},
	};
	for (const Case & c : cases) {
		Pavix::WorkerThreadProgressDialog dlg(nullptr, "Run");
		Pavix::WorkerThreadCommandLineTool * tool = new Pavix::WorkerThreadCommandLineTool;
		tool->m_cmd = c.cmd;
		tool->m_args = c.args;
		tool->m_progressMessage = "Working";
		int bursts = 0;
		// With no context object, the lambda runs in the thread that emits the signal, so bursts
		// is read only after run() has returned.
		QObject::connect(tool, &Pavix::WorkerThread::progress, [&](int step, QString text) {
			++bursts;
			EXPECT_EQ(step, 0);
			EXPECT_EQ(text, QString("Working"));
		});
		EXPECT_EQ(dlg.run(tool), int(QDialog::Rejected));
		EXPECT_EQ(dlg.m_progressBar->maximum(), 0); // busy indicator
		EXPECT_TRUE(tool->isFinished());
		EXPECT_EQ(tool->m_exitCode, c.exitCode) << c.args.join(' ').toStdString();
		EXPECT_EQ(tool->m_processError == QProcess::FailedToStart, c.failedToStart);
		EXPECT_EQ(bursts > 0, c.progress);
		if (c.progress) {
			EXPECT_EQ(dlg.m_label->text(), QString("Working"));
		}
	}
}


TEST(WorkerThread, RunOwnershipAndRelease) {
	// QPointer turns null when its object is deleted, which makes the dialog's deletions
	// observable.
	QPointer<CountingWorker> first = new CountingWorker(5);
	QPointer<CountingWorker> second = new CountingWorker(3);
	{
		Pavix::WorkerThreadProgressDialog dlg(nullptr, "Run");
		dlg.run(first);
		EXPECT_EQ(dlg.m_progressBar->maximum(), 5);
		EXPECT_EQ(dlg.m_progressBar->value(), 5);
		EXPECT_EQ(dlg.m_label->text(), QString("step 5"));
		dlg.run(first);
		EXPECT_EQ(first->progressReceivers(), 1); // connected once
		dlg.run(second);
		EXPECT_TRUE(first.isNull()); // the previous worker is deleted
		EXPECT_EQ(dlg.releaseWorker(), second.data());
		EXPECT_EQ(dlg.m_worker, nullptr);
	}
	ASSERT_FALSE(second.isNull()); // a released worker survives the dialog
	delete second.data();
}


TEST(WorkerThread, CloseAsksWhileRunning) {
	Pavix::WorkerThreadProgressDialog dlg(nullptr, "Run");
	// 100000 steps of 2 ms take at least 200 seconds, so the worker is still running at both close
	// attempts.
	CountingWorker * worker = new CountingWorker(100000, 2);
	bool firstSeen = false, secondSeen = false;
	bool openAfterNo = false, runningAfterNo = false;
	testsupport::runLater(50, [&]() {
		answerNextQuestion(QMessageBox::No, &firstSeen);
		dlg.close();
		openAfterNo = dlg.isVisible();
		runningAfterNo = worker->isRunning();
		answerNextQuestion(QMessageBox::Yes, &secondSeen);
		dlg.close();
	});
	EXPECT_EQ(dlg.run(worker), int(QDialog::Rejected));
	EXPECT_TRUE(firstSeen);
	EXPECT_TRUE(secondSeen);
	EXPECT_TRUE(openAfterNo);
	EXPECT_TRUE(runningAfterNo);
	EXPECT_TRUE(worker->m_stopRequested);
	EXPECT_TRUE(worker->isFinished());

	// a finished worker: closing asks nothing (a question would block here)
	dlg.close();
}


TEST(WorkerThread, StaysOpenWhenNotClosingOnFinish) {
	Pavix::WorkerThreadProgressDialog dlg(nullptr, "Run");
	dlg.m_closeWhenFinished = false;
	CountingWorker * worker = new CountingWorker(2);
	bool openAfterFinish = false;
	// Passing dlg as context runs the lambda in the dialog's thread, although finished is emitted
	// from the worker's.
	QObject::connect(worker, &QThread::finished, &dlg, [&]() {
		testsupport::runLater(30, [&]() {
			openAfterFinish = dlg.isVisible();
			// Ends the dialog, since run() would otherwise keep blocking.
			dlg.onCancelClicked();
		});
	});
	EXPECT_EQ(dlg.run(worker), int(QDialog::Rejected));
	EXPECT_TRUE(openAfterFinish);
}
