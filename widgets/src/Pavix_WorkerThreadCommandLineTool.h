#ifndef Pavix_WorkerThreadCommandLineToolH
#define Pavix_WorkerThreadCommandLineToolH

#include <memory>

#include <QProcess>
#include <QStringList>

#include "Pavix_WorkerThread.h"

namespace Pavix {

/*! Runs an external program inside the worker thread's event loop.
	Set m_cmd, m_args and m_progressMessage before the start; read m_exitCode and
	m_processError only after the thread has finished.
*/
class WorkerThreadCommandLineTool : public WorkerThread {
	Q_OBJECT
public:
	explicit WorkerThreadCommandLineTool(QObject * parent = nullptr);
	~WorkerThreadCommandLineTool() override;

	void run() override;
	/*! 0: the program reports no steps. */
	int max() const override { return 0; }

	QString			m_cmd;
	QStringList		m_args;
	/*! Announced with every burst of output. */
	QString			m_progressMessage;
	/*! Program's exit code, 1 after a process error, 0 after a plain stop of the loop. */
	int				m_exitCode;
	/*! Last QProcess::ProcessError when the loop ended. */
	int				m_processError;
	/*! Created by run(), deleted with the worker (ending a still running program). */
	std::unique_ptr<QProcess>	m_process;

public slots:
	void onReadyRead();
	void onFinished(int exitCode);
	void onErrorOccurred(QProcess::ProcessError error);
};

} // namespace Pavix

#endif // Pavix_WorkerThreadCommandLineToolH
