#ifndef Pavix_WorkerThreadH
#define Pavix_WorkerThreadH

#include <atomic>

#include <QThread>

namespace Pavix {

/*! Abstract worker thread with a stop request and a step count.
	A subclass's run() emits progress() and polls m_stopRequested.
*/
class WorkerThread : public QThread {
	Q_OBJECT
public:
	explicit WorkerThread(QObject * parent = nullptr);

	/*! Number of steps the work reports; 0 gives a busy indicator. */
	virtual int max() const = 0;

signals:
	void progress(int stepNr, QString message);

public slots:
	/*! Sets the stop request. */
	virtual void stop();

public:
	/*! Written by the controlling thread, read by run(). */
	std::atomic<bool>	m_stopRequested;
};

} // namespace Pavix

#endif // Pavix_WorkerThreadH
