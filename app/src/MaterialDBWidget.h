#ifndef MaterialDBWidgetH
#define MaterialDBWidgetH

#include <QTimer>
#include <QWidget>

#include "DBPageHelpers.h"

class QToolButton;

namespace Pavix {
	class MaterialDatabaseSelectionWidget;
}

namespace MV {
	class Database;
}

class MaterialEditWidget;

/*! The material database page: the filterable material table with add, copy and
	remove buttons, and the editor of the selected material beside it. */
class MaterialDBWidget : public QWidget {
	Q_OBJECT
public:
	MaterialDBWidget(QWidget * parent, MV::Database * database);

	/*! Lists the database's materials anew; nothing is selected afterwards. */
	void updateFromDatabase();
	/*! The database gained materials (the project's own ones stored as user items): the
		table lists them too and keeps its filters, order and selection. */
	void showAddedItems();
	/*! The user items changed in a merge with the user files (other windows' changes, items
		moved to other ids): the list shows the database anew, and the current item stays
		current where it still exists. One that another window deleted leaves the editor
		empty, and the page says so. */
	void showMergedItems(const MV::Database::MergeResult & merged);
	/*! The writer of the page's changes (the window sets its merge handler). */
	UserDatabaseWriter & userDatabaseWriter() { return m_writer; }

public slots:
	/*! The table's selection: a material id or -1. */
	void setSelectedMaterial(int id);
	/*! Shows the database's present record of the material in its table row. */
	void materialChanged(int id);
	void onToolButtonAddClicked();
	void onToolButtonCopyClicked();
	void onToolButtonRemoveClicked();

protected:
	/*! Shows the selected material anew, as the database holds it now. */
	void showEvent(QShowEvent * event) override;
	/*! Leaving the page writes the user database. */
	void hideEvent(QHideEvent * event) override;

private:
	/*! Offers the stored material to the table and selects it; a material the table
		refuses is deleted from the database again. */
	void listNewMaterial(unsigned int id, bool nameFilterCleared);

	MV::Database							*m_db;
	QToolButton								*m_toolButtonAdd;
	QToolButton								*m_toolButtonRemove;
	QToolButton								*m_toolButtonCopy;
	Pavix::MaterialDatabaseSelectionWidget	*m_selectionWidget;
	MaterialEditWidget						*m_editor;
	/*! Id of the selected material, -1 when none. */
	int										m_currentId;
	/*! The material the editor shows, and the note when another window deleted it. */
	ShownItem								m_shown;
	/*! The table applies a cleared name filter only after its own delay; a material
		that the old filter hid is selected once the filter is gone. */
	QTimer									m_reselectTimer;
	int										m_pendingId;
	UserDatabaseWriter						m_writer;
};

#endif // MaterialDBWidgetH
