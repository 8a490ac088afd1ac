#ifndef WindowDBWidgetH
#define WindowDBWidgetH

#include <QModelIndex>
#include <QWidget>

#include "DBPageHelpers.h"

class QSortFilterProxyModel;
class QTableView;
class QToolButton;

namespace MV {
	class Database;
	class Room;
}

class WindowDBModel;
class WindowEditWidget_2;

/*! The window type database page: the sortable type table with add and remove
	buttons and the window type editor below it. */
class WindowDBWidget : public QWidget {
	Q_OBJECT
public:
	WindowDBWidget(QWidget * parent, MV::Database * db);

	/*! The database contents changed: nothing is current afterwards and the table is read anew. */
	void updateFromDatabase();
	/*! The database gained items (the project's own ones stored as user items): the list
		shows them; the current type stays current. */
	void showAddedItems();
	/*! The user items changed in a merge with the user files (other windows' changes, items
		moved to other ids): the list shows the database anew, and the current item stays
		current where it still exists. One that another window deleted leaves the editor
		empty, and the page says so. */
	void showMergedItems(const MV::Database::MergeResult & merged);
	/*! The writer of the page's changes (the window sets its merge handler). */
	UserDatabaseWriter & userDatabaseWriter() { return m_writer; }
	/*! The room whose constructions are named before a type they use is removed; not
		owned, must outlive the page (null: no room is asked). */
	void setRoom(const MV::Room * room);

public slots:
	void onCurrentIndexChanged(QModelIndex current, QModelIndex previous);
	void onToolButtonAddClicked();
	void onToolButtonRemoveClicked();

protected:
	/*! Shows the current type anew, as the database holds it now. */
	void showEvent(QShowEvent * event) override;
	/*! Leaving the page writes the user database. */
	void hideEvent(QHideEvent * event) override;

private:
	MV::Database			*m_db;
	const MV::Room			*m_room;
	QToolButton				*m_toolButtonAdd;
	QToolButton				*m_toolButtonRemove;
	QTableView				*m_tableView;
	WindowDBModel			*m_model;
	QSortFilterProxyModel	*m_proxy;
	WindowEditWidget_2		*m_editor;
	/*! The type the editor shows, and the note when another window deleted it. */
	ShownItem				m_shown;
	UserDatabaseWriter		m_writer;
};

#endif // WindowDBWidgetH
