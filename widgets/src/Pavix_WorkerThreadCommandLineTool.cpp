#include "Pavix_WorkerThreadCommandLineTool.h"

#include <QDebug>

namespace Pavix {

WorkerThreadCommandLineTool::WorkerThreadCommandLineTool(QObject * parent) :
	WorkerThread(parent),
	m_exitCode(0),
	m_processError(QProcess::UnknownError)
{
}


WorkerThreadCommandLineTool::~WorkerThreadCommandLineTool() = default;


void WorkerThreadCommandLineTool::run() {
	// a new run replaces the process object of an earlier run; no parent: the process
	// belongs to this thread
	m_process.reset(new QProcess);
	QProcess * proc = m_process.get();
	connect(proc, &QProcess::readyReadStandardOutput, this, &WorkerThreadCommandLineTool::onReadyRead);
	connect(proc, &QProcess::readyReadStandardError, this, &WorkerThreadCommandLineTool::onReadyRead);
	// finished(int) alone is deprecated; the status travels queued, too
	qRegisterMetaType<QProcess::ExitStatus>("QProcess::ExitStatus");
	connect(proc, static_cast<void (QProcess::*)(int, QProcess::ExitStatus)>(&QProcess::finished),
			this, [this](int exitCode, QProcess::ExitStatus) { onFinished(exitCode); });
	// the output is not used: drop it in the process's own thread so it does not pile up
	connect(proc, &QProcess::readyReadStandardOutput, proc, [proc]() { proc->readAllStandardOutput(); });
	connect(proc, &QProcess::readyReadStandardError, proc, [proc]() { proc->readAllStandardError(); });
	qRegisterMetaType<QProcess::ProcessError>("QProcess::ProcessError");
	connect(proc, &QProcess::errorOccurred, this, &WorkerThreadCommandLineTool::onErrorOccurred);
	m_process->start(m_cmd, m_args, QIODevice::ReadWrite);
	m_exitCode = exec();
	m_processError = m_process->error();
}


void WorkerThreadCommandLineTool::onReadyRead() {
	emit progress(0, m_progressMessage);
}


void WorkerThreadCommandLineTool::onFinished(int exitCode) {
	qDebug() << "Worker thread's process finished.";
	exit(exitCode);
}


void WorkerThreadCommandLineTool::onErrorOccurred(QProcess::ProcessError error) {
	qCritical() << "Worker thread's process had error:" << error;
	exit(1);
}

} // namespace Pavix
