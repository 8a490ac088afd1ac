#ifndef AROGUI_RemoteStationsH
#define AROGUI_RemoteStationsH

#include <atomic>
#include <memory>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include "AROGUI_StationInformation.h"

class QThread;

namespace AROGUI {

/*! Scans a directory tree for station descriptions ("*.json" beside the station's
	".kvb" file) on its own thread. Only stop() may be called from another thread
	while run() executes.
*/
class Worker : public QObject {
	Q_OBJECT
public:
	/*! Walks dir (with its filters and name filters) including all subdirectories. */
	Worker(const QDir & dir, QObject * parent = nullptr);
	~Worker() override;

	QStringList files() const { return m_files; }
	const std::vector<StationInformation> & stations() const { return m_stations; }

signals:
	/*! Number of description files found so far. */
	void fileCountChanged(int count);
	void finished();
	void error(QString message);

public slots:
	void run();
	/*! Ends the scan after the current entry; safe to call directly from any thread. */
	void stop();

private:
	QDirIterator						m_iterator;
	QStringList							m_files;
	std::vector<StationInformation>		m_stations;
	std::atomic<bool>					m_stop;
};


/*! Builds a remote climate catalogue (a JSON array of station records) from a
	directory of station descriptions, scanning in a worker thread.
*/
class RemoteStations : public QObject {
	Q_OBJECT
public:
	RemoteStations();
	/*! Stops a running build and waits for its thread. */
	~RemoteStations() override;

	/*! Starts a build over dir and returns at once; false (nothing started) while
		another build runs. finished() is emitted when the document is ready. */
	bool addFromDirectory(QDir dir);
	/*! True from addFromDirectory until the build's finished(). */
	bool isRunning() const { return m_worker != nullptr; }

	/*! The catalogue of the last finished build (empty before). */
	QJsonDocument jsonDoc() const { return m_jsonDoc; }

signals:
	void fileCountChanged(int count);
	void finished();

public slots:
	void fileCountChange(int count);
	void errorString();
	void finish();

private:
	std::vector<StationInformation>		m_stations;
	int									m_fileCount;
	/*! Worker of the running build; null when none runs. */
	std::unique_ptr<Worker>				m_worker;
	/*! Thread of the last build; it deletes itself once it has finished. */
	QPointer<QThread>					m_thread;
	QStringList							m_files;
	QJsonDocument						m_jsonDoc;
};

} // namespace AROGUI

#endif // AROGUI_RemoteStationsH
