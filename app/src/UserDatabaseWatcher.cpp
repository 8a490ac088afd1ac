#include "UserDatabaseWatcher.h"

#include <exception>

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include <Pavix_Directories.h>

#include <MV_DatabaseFileNames.h>

#include "DBPageHelpers.h"

namespace {

/*! Gathers the several events of one write (files renamed, lock file made and removed). */
const int SETTLE_MS = 100;
/*! The next try while a dialog is open, the user types or another window holds the lock. */
const int RETRY_MS = 500;

} // namespace


UserDatabaseWatcher::UserDatabaseWatcher(MV::Database * db, QWidget * window, MergedHandler onMerged) :
	m_db(db),
	m_window(window),
	m_onMerged(std::move(onMerged))
{
	m_timer.setSingleShot(true);
	connect(&m_timer, &QTimer::timeout, this, [this]() { reload(); });
	connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this]() { scheduleReload(SETTLE_MS); });
	connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this]() { scheduleReload(SETTLE_MS); });
	watch();
}


void UserDatabaseWatcher::scheduleReload(int delayMs) {
	if (!m_timer.isActive())
		m_timer.start(delayMs);
}


void UserDatabaseWatcher::watch() {
	const QString userDir = Pavix::Directories::userDataDir();
	QStringList wanted;
	QString dir = userDir;
	// the folder is made by the first write of any window
	while (!QFileInfo(dir).isDir() && QFileInfo(dir).absolutePath() != dir)
		dir = QFileInfo(dir).absolutePath();
	wanted << dir;
	for (const char * name : MV::DatabaseFileNames::OF_KIND)
		if (QFileInfo::exists(userDir + "/" + name))
			wanted << userDir + "/" + name;
	QStringList stale = m_watcher.directories() + m_watcher.files();
	for (const QString & path : wanted)
		stale.removeAll(path);
	if (!stale.isEmpty())
		m_watcher.removePaths(stale);
	QStringList added;
	for (const QString & path : wanted)
		if (!m_watcher.directories().contains(path) && !m_watcher.files().contains(path))
			added << path;
	if (!added.isEmpty())
		m_watcher.addPaths(added);
}


bool UserDatabaseWatcher::reload() {
	const char * const FUNC_ID = "[UserDatabaseWatcher::reload]";
	// a rename drops the watch of the file it replaced
	watch();
	try {
		if (!m_db->userFilesChanged())
			return true;
		// an open dialog or popup may be in the middle of a change of what the reload replaces;
		// a field's text being typed stays the user's until they finish it, and the reload
		// would show the field anew
		if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr
			|| DBPageHelpers::editInProgress(m_window))
		{
			scheduleReload(RETRY_MS);
			return false;
		}
		MV::Database::MergeResult merged;
		const bool done = m_db->reloadUserDatabase(&merged);
		if (!merged.isEmpty() && m_onMerged)
			m_onMerged(merged);
		if (!done)
			scheduleReload(RETRY_MS);
		return done;
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(m_window, tr("User database"), tr("The user database could not be read again from "
			"'%1':\n%2").arg(Pavix::Directories::userDataDir(), QString::fromStdString(ex.msgStack())));
	}
	catch (std::exception & ex) {
		ZEP::ZEP_Message(std::string("Error reading the user database again: ") + ex.what(), ZEP::MT_ERROR, FUNC_ID, -1);
		QMessageBox::critical(m_window, tr("User database"), tr("The user database could not be read again from "
			"'%1':\n%2").arg(Pavix::Directories::userDataDir(), QString::fromLocal8Bit(ex.what())));
	}
	return false;
}
