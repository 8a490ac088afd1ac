#ifndef Pavix_WorkerThreadProgressDialogH
#define Pavix_WorkerThreadProgressDialogH

#include <memory>

#include <QDialog>

class QLabel;
class QProgressBar;

namespace Pavix {

class WorkerThread;

/*! Modal dialog with a task text, a progress bar and Cancel that takes a worker
	over, starts it and keeps the GUI thread's event loop going while it runs.
*/
class WorkerThreadProgressDialog : public QDialog {
	Q_OBJECT
public:
	WorkerThreadProgressDialog(QWidget * parent, QString title);
	~WorkerThreadProgressDialog() override;

	/*! Takes ownership of worker (not null), starts it and runs the dialog modally. */
	int run(Pavix::WorkerThread * worker);
	/*! Returns the worker and forgets it; the caller owns it. */
	Pavix::WorkerThread * releaseWorker();
	/*! Stop request, waits at most m_maxWaitSeconds, rejects. */
	void stopWorkerAndCancel();

	bool					m_closeWhenFinished;
	int						m_maxWaitSeconds;
	std::unique_ptr<Pavix::WorkerThread>	m_worker;
	QProgressBar			*m_progressBar;
	QLabel					*m_label;

protected:
	void closeEvent(QCloseEvent * event) override;

public slots:
	void onProgress(int stepNr, QString currentTask);
	/*! Hides the dialog; a user connects a timer of its own. */
	void onStartupTimerExpired();
	void onCancelClicked();
	void onWorkerFinished();
};

} // namespace Pavix

#endif // Pavix_WorkerThreadProgressDialogH
