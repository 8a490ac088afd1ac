#ifndef ProjectDatabaseImportDialogH
#define ProjectDatabaseImportDialogH

#include <QDialog>
#include <QList>
#include <QString>

#include <MV_ProjectDatabaseItemInfo.h>

class QComboBox;
class QTreeWidget;

/*! Lists the project-only database items of the open project with a check box each,
	so the user can pick those to copy into the user database, and asks how future
	project imports are handled (the import policy values 0, 1, 2). Items that another
	program window deleted from the user database (m_deletedElsewhere) are listed apart,
	unchecked: they go back only when the user checks them.
*/
class ProjectDatabaseImportDialog : public QDialog {
	Q_OBJECT
public:
	/*! items in row order (those deleted elsewhere in the second list); policy selects the
		current entry of the combo box. */
	ProjectDatabaseImportDialog(const QList<MV::ProjectDatabaseItemInfo> & items, int policy,
								QWidget * parent = nullptr);

	/*! Policy chosen in the combo box (0 do nothing, 1 ask, 2 save automatically). */
	int importPolicy() const;
	/*! Descriptions of the checked rows, in row order: the first list, then the list of
		items deleted elsewhere. */
	QList<MV::ProjectDatabaseItemInfo> selectedItems() const;

	/*! Display name of an item kind; empty for an unknown kind. */
	static QString databaseItemKindName(int kind);

public slots:
	/*! Check or uncheck every row of the first list; the items deleted elsewhere are
		checked one by one. */
	void selectAll();
	void selectNone();

private:
	void setAllChecked(bool checked);

	QTreeWidget							*m_treeWidget;
	/*! The items another window deleted; null when there are none. */
	QTreeWidget							*m_treeWidgetDeletedElsewhere = nullptr;
	QComboBox							*m_comboBoxPolicy;
	/*! The rows of m_treeWidget and of m_treeWidgetDeletedElsewhere, in row order. */
	QList<MV::ProjectDatabaseItemInfo>	m_items;
	QList<MV::ProjectDatabaseItemInfo>	m_deletedElsewhereItems;
};

#endif // ProjectDatabaseImportDialogH
