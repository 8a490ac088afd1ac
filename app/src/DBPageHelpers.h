#ifndef DBPageHelpersH
#define DBPageHelpersH

#include <functional>
#include <initializer_list>

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QPair>
#include <QString>
#include <QTimer>

#include <MV_Database.h>

class QAbstractItemModel;
class DBItemTableModel;
class QHBoxLayout;
class QItemSelectionModel;
class QLabel;
class QShowEvent;
class QTableView;
class QToolButton;
class QWidget;

namespace MV {
	class AbstractDatabaseItem;
}

/*! The item a database page's editor shows, known by its id apart from the list's rows (a
	merge changes the database before the list is read anew, so a row may already hold
	another item), and the page's note that says when another program window deleted it,
	or kept an item deleted here. */
class ShownItem {
public:
	/*! page: parent of the note and of editorWithNote's widget; deletedText, keptText: what
		the note says of the shown item deleted elsewhere and of an item deleted here that
		another window kept, with %1 for the item's name and %2 for its id. */
	ShownItem(QWidget * page, const QString & deletedText, const QString & keptText);

	ShownItem(const ShownItem &) = delete;
	ShownItem & operator=(const ShownItem &) = delete;

	/*! The editor with the note above it (hidden until the shown item is deleted elsewhere),
		in a widget of the page for the page's layout, in which both scroll when the page is
		smaller than they need. The editor's minimum width becomes that widget's. Called once. */
	QWidget * editorWithNote(QWidget * editor);
	/*! The editor shows item, or nothing (null); another item shown hides the note. */
	void show(const MV::AbstractDatabaseItem * item);
	/*! Id of the shown item once renumbered moved items to other ids; -1 when none is shown. */
	int idAfter(const QHash<unsigned int, unsigned int> & renumbered) const;
	/*! Another program window deleted the shown item: nothing is shown, and the note says so. */
	void deletedElsewhere();
	/*! Items deleted here that another window kept are back, by id and name (the page
		shows the first of them): the note says so, until another item is shown. */
	void keptElsewhere(const QList<QPair<unsigned int, QString> > & items);
	/*! Nothing is shown and the note is hidden (the page lists the database anew). */
	void clear();

private:
	QLabel		*m_note;
	QString		m_deletedText;
	QString		m_keptText;
	int			m_id;
	QString		m_name;
};


/*! What the database pages share in building their list and acting on its selection. */
class DBPageHelpers {
public:
	DBPageHelpers() = delete;

	/*! A tool button with a 32 x 32 icon from ":/gfx/" and a tool tip. */
	static QToolButton * toolButton(QWidget * parent, const char * objectName, const char * iconFile,
									const QString & toolTip);
	/*! The buttons left-aligned in a row without margins. */
	static QHBoxLayout * buttonRow(const QList<QToolButton *> & buttons);

	/*! Whole rows, one at a time, 19 pixel rows without vertical header, alternating
		colours; columns 0 (id) and 1 (icon) fixed at 60 and 22 pixels, column 2 (name)
		stretching from 120 pixels; the other columns resize to their contents. */
	static void setupItemTable(QTableView * view);

	/*! Clears the selection and makes the range from first to last (one row) current and selected. */
	static void selectRow(QItemSelectionModel * selection, const QModelIndex & first, const QModelIndex & last);
	/*! Clears the selection and the current index (the page's editor empties). */
	static void clearCurrent(QItemSelectionModel * selection);
	/*! Reads model (view's model or the source of view's proxy) anew after the database
		gained or changed items; the item that was current (by its Qt::UserRole id, or the id
		it moved to by renumbered) is current again. False when it is no longer listed: then
		nothing is current, and the page must empty its editor itself (the reset says nothing). */
	static bool resetKeepingCurrent(QTableView * view, DBItemTableModel * model,
									const QHash<unsigned int, unsigned int> & renumbered = QHash<unsigned int, unsigned int>());
	/*! Shows on a page with a list what a merge with the user files changed: when one of
		kinds (the first is the page's own kind, whose renumbering the shown item follows)
		changed, the list is read anew and the shown item is current again. When it is not
		listed, nothing is current and currentGone empties the editor; when the database no
		longer holds it, shown says that another window deleted it. An item of the page's
		kind that this window deleted and another kept (MergeResult::m_keptElsewhere) is
		made current instead, and shown says so. */
	static void showMergedItems(QTableView * view, DBItemTableModel * model, const MV::Database::MergeResult & merged,
								std::initializer_list<int> kinds, ShownItem & shown,
								const std::function<void()> & currentGone);
	/*! Marks the text fields of editor (names, numbers, editable combo boxes; not spin boxes,
		which take each digit) as fields that take their text when the edit is finished: after
		Return or the focus leaving, a text the field accepted counts as taken. */
	static void takeTextWhenFinished(QWidget * editor);
	/*! True while window holds an edit the user has not finished: a cell editor is open, or
		the field with the window's focus (see takeTextWhenFinished) holds typed text it has
		not taken. Showing the database anew would replace or drop it, so merges wait. */
	static bool editInProgress(const QWidget * window);
	/*! Says on page that no item of the kind (ProjectDatabaseItemInfo::ItemType) was added:
		the user database db has no id left. The box names the item that holds the highest id
		(or the user file's record of the ids handed out) and how the user frees ids. */
	static void sayNoIdLeft(QWidget * page, const MV::Database & db, int kind);
};


/*! Writes the user database of a database page: soon after each committed change (once
	control is back in the event loop, so that a message box cannot interrupt an editor
	in the middle of its change), and at the latest when the page is left. A failed write
	keeps the database marked modified, so the next change, leaving the page, saving the
	project and the end of the program try again; every failed write shows its error box. */
class UserDatabaseWriter {
public:
	/*! page: parent of the error box; db: the page's database. Neither is owned. */
	UserDatabaseWriter(QWidget * page, MV::Database * db);

	UserDatabaseWriter(const UserDatabaseWriter &) = delete;
	UserDatabaseWriter & operator=(const UserDatabaseWriter &) = delete;

	/*! Every row the model inserts or removes and every change it announces is a commit. */
	void watch(const QAbstractItemModel * model);
	/*! Called after a write that changed the database in memory (it took in what other
		windows wrote, or moved items to other ids); the pages show it. */
	void setMergedHandler(std::function<void(const MV::Database::MergeResult &)> handler);
	/*! A change was committed: the write follows from the event loop. */
	void changed();
	/*! Writes at once when the database is marked modified. While the user types in the
		window (DBPageHelpers::editInProgress) the write, which shows what other windows
		wrote, waits and is tried again a little later. */
	void flush();
	/*! The page is shown: true for a show of the page itself, false for a window that
		comes back from being minimised. */
	bool pageShown(const QShowEvent * event);
	/*! The page was hidden: writes when the page itself was hidden (the page was left),
		not when the window around it goes. */
	void pageHidden();

private:
	QWidget			*m_page;
	MV::Database	*m_db;
	QTimer			m_timer;
	std::function<void(const MV::Database::MergeResult &)>	m_mergedHandler;
};

#endif // DBPageHelpersH
