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
	m_maxWaitSeconds(10),
	m_worker(nullptr)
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
	if (m_worker != nullptr && m_worker->isRunning()) {
		m_worker->terminate();
		m_worker->wait(QDeadlineTimer(1000, Qt::CoarseTimer));
	}
	// a thread object must not be destroyed while its thread still runs: leak it then
	if (m_worker != nullptr && m_worker->isRunning()) {
		m_worker->setParent(nullptr);
		qCritical() << "Worker thread could not be ended.";
	}
	else
		delete m_worker;
}


int WorkerThreadProgressDialog::run(WorkerThread * worker) {
	Q_ASSERT(worker != nullptr);
	if (worker != m_worker) {
		Q_ASSERT(m_worker == nullptr || !m_worker->isRunning());
		delete m_worker;
		m_worker = worker;
		connect(m_worker, &WorkerThread::progress, this, &WorkerThreadProgressDialog::onProgress);
		connect(m_worker, &QThread::finished, this, &WorkerThreadProgressDialog::onWorkerFinished);
	}
	m_progressBar->setMaximum(m_worker->max());
	m_progressBar->setValue(0);
	m_worker->start(QThread::InheritPriority);
	return exec();
}


WorkerThread * WorkerThreadProgressDialog::releaseWorker() {
	WorkerThread * w = m_worker;
	if (w != nullptr)
		disconnect(w, nullptr, this, nullptr);
	m_worker = nullptr;
	return w;
}


void WorkerThreadProgressDialog::stopWorkerAndCancel() {
	if (m_worker != nullptr) {
		m_worker->stop();
		m_worker->quit();
		m_worker->wait(QDeadlineTimer(qint64(m_maxWaitSeconds) * 1000, Qt::CoarseTimer));
	}
	reject();
}


void WorkerThreadProgressDialog::closeEvent(QCloseEvent * event) {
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
