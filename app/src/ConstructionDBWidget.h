#ifndef ConstructionDBWidgetH
#define ConstructionDBWidgetH

#include <QModelIndex>
#include <QTimer>
#include <QWidget>

#include "DBPageHelpers.h"

class QComboBox;
class QLineEdit;
class QTableView;
class QToolButton;

namespace MV {
	class Database;
	class Room;
}

class ConstructionDBModel;
class ConstructionDBFilterProxyModel;
class ConstructionEditWidget;

/*! The construction type database page: filter row, type table with add, copy and
	remove buttons, and the construction type editor below in a splitter. */
class ConstructionDBWidget : public QWidget {
	Q_OBJECT
public:
	ConstructionDBWidget(QWidget * parent, MV::Database * db);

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
	void setRoomSideAtTop(bool roomSideAtTop);
	void onCurrentIndexChanged(QModelIndex current, QModelIndex previous);
	void applyNameFilter();
	void onToolButtonAddClicked();
	void onToolButtonCopyClicked();
	void onToolButtonRemoveClicked();
	void ensureSelectionVisible();

protected:
	/*! Shows the current type anew: another page may have removed or changed a material of it. */
	void showEvent(QShowEvent * event) override;
	/*! Leaving the page writes the user database. */
	void hideEvent(QHideEvent * event) override;

private:
	/*! Empties the name filter at once and sets the kind filters to "All". */
	void clearFilters();
	/*! Makes the row of the source index current and selects it. */
	void selectSourceRow(const QModelIndex & sourceIndex);

	MV::Database					*m_db;
	const MV::Room					*m_room;
	QToolButton						*m_toolButtonAdd;
	QToolButton						*m_toolButtonRemove;
	QToolButton						*m_toolButtonCopy;
	QTableView						*m_tableView;
	ConstructionDBModel				*m_model;
	ConstructionDBFilterProxyModel	*m_proxy;
	ConstructionEditWidget			*m_editor;
	QLineEdit						*m_lineEditNameFilter;
	QComboBox						*m_comboBoxInsulation;
	QComboBox						*m_comboBoxMaterial;
	QComboBox						*m_comboBoxConstruction;
	QTimer							m_filterTimer;
	/*! The type the editor shows, and the note when another window deleted it. */
	ShownItem						m_shown;
	UserDatabaseWriter				m_writer;
};

#endif // ConstructionDBWidgetH
