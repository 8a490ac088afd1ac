#ifndef UserDatabaseWatcherH
#define UserDatabaseWatcherH

#include <functional>

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <MV_Database.h>

class QWidget;

/*! Keeps a window's database in step with the user files that other program windows
	write: it watches the user data folder (the files are replaced by rename, so the
	folder and the files as they are now) and, shortly after a change, takes in what the
	files hold. Own writes leave the files as the database knows them and change nothing.
	While a dialog or popup is open, while the user types in a field or cell of the window
	(the edit is not finished), and while another window holds the lock, it tries again a
	little later; it never takes the focus. */
class UserDatabaseWatcher : public QObject {
	Q_OBJECT
public:
	typedef std::function<void(const MV::Database::MergeResult &)> MergedHandler;

	/*! db: the window's database; window: the window, whose edits in progress the reload
		waits for and which parents the error box. Neither is owned; both outlive the
		watcher. onMerged is called after a reload that changed the database. */
	UserDatabaseWatcher(MV::Database * db, QWidget * window, MergedHandler onMerged);

	/*! Takes in the user files now when they changed; false when the lock could not be had,
		a dialog is open or an edit is in progress (a later try is scheduled). */
	bool reload();

private:
	/*! Watches the user data folder (or, while it is missing, the nearest folder above it)
		and the user files that exist now. */
	void watch();
	void scheduleReload(int delayMs);

	MV::Database		*m_db;
	QWidget				*m_window;
	MergedHandler		m_onMerged;
	QFileSystemWatcher	m_watcher;
	QTimer				m_timer;
};

#endif // UserDatabaseWatcherH
