/*
 * Shows a modal dialog while a worker thread runs. run() takes the worker over, connects its
 * signals, starts it and blocks in exec(); the worker's finish closes the dialog again. Cancel and
 * a confirmed close both go through stopWorkerAndCancel(), which waits for a limited time.
 * Whatever still runs when the dialog is destroyed is terminated by force.
 */
#include "Pavix_WorkerThreadProgressDialog.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QVBoxLayout>

#include "Pavix_WorkerThread.h"

namespace Pavix {

WorkerThreadProgressDialog::WorkerThreadProgressDialog(QWidget * parent, QString title) :
	QDialog(parent),
	m_closeWhenFinished(true),
	m_maxWaitSeconds(10)
{
	setWindowTitle(title);
	QVBoxLayout * lay = new QVBoxLayout(this);
	m_label = new QLabel(this);
	m_progressBar = new QProgressBar(this);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
	lay->addWidget(m_label);
	lay->addWidget(m_progressBar);
	lay->addWidget(buttons);
	connect(buttons, &QDialogButtonBox::rejected, this, &WorkerThreadProgressDialog::onCancelClicked);
}


WorkerThreadProgressDialog::~WorkerThreadProgressDialog() {
	// This must happen before the members are destroyed, because m_worker then deletes the thread
	// object.
	if (m_worker != nullptr && m_worker->isRunning()) {
		m_worker->terminate();
		m_worker->wait(QDeadlineTimer(1000, Qt::CoarseTimer));
	}
	// a thread object must not be destroyed while its thread still runs: leak it then
	if (m_worker != nullptr && m_worker->isRunning()) {
		// Without a parent, no QObject parent can delete the thread object that is left running.
		m_worker->setParent(nullptr);
		m_worker.release();
		qCritical() << "Worker thread could not be ended.";
	}
}


int WorkerThreadProgressDialog::run(WorkerThread * worker) {
	Q_ASSERT(worker != nullptr);
	// Running the held worker again skips this block: reset() with the same pointer would delete
	// it, and a second connect() would deliver its signals twice.
	if (worker != m_worker.get()) {
		Q_ASSERT(m_worker == nullptr || !m_worker->isRunning());
		m_worker.reset(worker);
		// A signal emitted in the worker's thread is queued to the dialog's thread, so the widgets
		// are touched in the GUI thread.
		connect(worker, &WorkerThread::progress, this, &WorkerThreadProgressDialog::onProgress);
		connect(worker, &QThread::finished, this, &WorkerThreadProgressDialog::onWorkerFinished);
	}
	m_progressBar->setMaximum(m_worker->max());
	m_progressBar->setValue(0);
	m_worker->start(QThread::InheritPriority);
	return exec();
}


WorkerThread * WorkerThreadProgressDialog::releaseWorker() {
	// With the connections cut, a later finish of the released worker no longer closes this
	// dialog.
	if (m_worker != nullptr)
		disconnect(m_worker.get(), nullptr, this, nullptr);
	return m_worker.release();
}


void WorkerThreadProgressDialog::stopWorkerAndCancel() {
	if (m_worker != nullptr) {
		// stop() serves a run() that polls the flag, quit() one that sits in exec(); the wait
		// comes after both. The cast widens before multiplying: 10 seconds become 10000 ms.
		m_worker->stop();
		m_worker->quit();
		m_worker->wait(QDeadlineTimer(qint64(m_maxWaitSeconds) * 1000, Qt::CoarseTimer));
	}
	reject();
}


void WorkerThreadProgressDialog::closeEvent(QCloseEvent * event) {
	// A finished worker needs no question, which lets the close() from onWorkerFinished() pass
	// straight through.
	if (m_worker != nullptr && m_worker->isRunning()) {
		QMessageBox::StandardButton answer = QMessageBox::question(this, QString(), tr("Abort process?"),
				QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
		if (answer == QMessageBox::No) {
			event->ignore();
			return;
		}
		stopWorkerAndCancel();
	}
	event->accept();
}


void WorkerThreadProgressDialog::onProgress(int stepNr, QString currentTask) {
	m_label->setText(currentTask);
	m_progressBar->setValue(stepNr);
}


void WorkerThreadProgressDialog::onStartupTimerExpired() {
	qDebug() << "Startup timer expired.";
	setVisible(false);
}


void WorkerThreadProgressDialog::onCancelClicked() {
	qDebug() << "Cancel pressed.";
	stopWorkerAndCancel();
}


void WorkerThreadProgressDialog::onWorkerFinished() {
	qDebug() << "Worker has finished";
	if (m_closeWhenFinished)
		close();
}

} // namespace Pavix
