/*
 * Builds a JSON catalogue from station description files without blocking the calling thread.
 * addFromDirectory moves a Worker to a new thread, whose start triggers run(); the worker collects
 * files and records and reports progress by signals. Its finished() leads to finish(), which
 * copies the results, creates the document and lets worker and thread end.
 */
#include "AROGUI_RemoteStations.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QTextStream>
#include <QThread>

#include "AROGUI_Countries.h"

namespace AROGUI {

Worker::Worker(const QDir & dir, QObject * parent) :
	QObject(parent),
	m_iterator(dir, QDirIterator::Subdirectories),
	m_stop(false)
{
}


Worker::~Worker() = default;


void Worker::stop() {
	m_stop = true;
}


void Worker::run() {
	const Countries countries;
	const QDir root(m_iterator.path());
	while (!m_stop && m_iterator.hasNext()) {
		const QString path = m_iterator.next();
		if (QFileInfo(path).suffix().toLower() != QLatin1String("json"))
			continue;
		m_files.append(path);
		QFile file(path);
		if (file.open(QIODevice::ReadOnly)) {
			QString climatePath = path;
			climatePath.replace(QLatin1String(".json"), QLatin1String(".kvb"));
			QTextStream in(&file);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
			in.setCodec("UTF-8");
#endif
			StationInformation station = StationInformation::fromJSON(in.readAll(), QStringLiteral("en"));
			station.complete(countries);
			// Names are kept relative to the scanned directory: below /cat, /cat/Europe/a.json is
			// recorded as Europe/a.kvb.
			station.setFilename(root.relativeFilePath(climatePath));
			// parse() sets this source too, but not on the blank record that fromJSON returns for
			// malformed JSON.
			station.m_climateSource = REMOTE_CATALOGUE;
			m_stations.push_back(station);
			m_stations.back().m_name = QFileInfo(climatePath).fileName().remove(QLatin1String(".kvb"));
		}
		emit fileCountChanged(m_files.size());
	}
	emit finished();
}


RemoteStations::RemoteStations() :
	m_fileCount(0)
{
}


RemoteStations::~RemoteStations() {
	if (m_worker == nullptr)
		return;
	// the worker must never be deleted while its run() executes
	m_worker->stop();
	if (m_thread != nullptr) {
		// The thread can leave only after run() has returned, so stop() has to come first; wait()
		// then lasts until the current entry is done.
		m_thread->quit();
		m_thread->wait();
		delete m_thread.data(); // its pending deferred deletion goes with it
	}
	// the worker goes with the members, its thread being gone
}


bool RemoteStations::addFromDirectory(QDir dir) {
	if (m_worker != nullptr)
		return false;
	dir.setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
	dir.setNameFilters(QStringList() << QStringLiteral("*.json"));

	// The worker gets no parent because Qt refuses to move an object with a parent to another
	// thread.
	m_worker.reset(new Worker(dir, nullptr));
	m_thread = new QThread(nullptr);
	m_worker->moveToThread(m_thread);

	Worker * worker = m_worker.get();
	connect(worker, &Worker::fileCountChanged, this, &RemoteStations::fileCountChange);
	connect(worker, &Worker::error, this, &RemoteStations::errorString);
	connect(m_thread, &QThread::started, worker, &Worker::run);
	connect(worker, &Worker::finished, this, &RemoteStations::finish);
	connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
	m_thread->start(QThread::InheritPriority);
	return true;
}


void RemoteStations::fileCountChange(int count) {
	m_fileCount = count;
	emit fileCountChanged(count);
}


void RemoteStations::errorString() {
}


void RemoteStations::finish() {
	if (m_worker == nullptr)
		return;
	m_files = m_worker->files();
	m_stations = m_worker->stations();
	QJsonArray array;
	for (const StationInformation & s : m_stations)
		array.append(s.toJSON());
	m_jsonDoc = QJsonDocument(array);
	// run() has returned once its finished() arrives here; the thread deletes the
	// worker when it ends and then itself
	m_worker.release()->deleteLater();
	if (m_thread != nullptr)
		m_thread->quit();
	// isRunning() is already false here, so a slot connected to finished() can start the next
	// build.
	emit finished();
}

} // namespace AROGUI
