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
	project imports are handled (the import policy values 0, 1, 2).
*/
class ProjectDatabaseImportDialog : public QDialog {
	Q_OBJECT
public:
	/*! items in row order; policy selects the current entry of the combo box. */
	ProjectDatabaseImportDialog(const QList<MV::ProjectDatabaseItemInfo> & items, int policy,
								QWidget * parent = nullptr);

	/*! Policy chosen in the combo box (0 do nothing, 1 ask, 2 save automatically). */
	int importPolicy() const;
	/*! Descriptions of the checked rows, in row order. */
	QList<MV::ProjectDatabaseItemInfo> selectedItems() const;

	/*! Display name of an item kind; empty for an unknown kind. */
	static QString databaseItemKindName(int kind);

public slots:
	void selectAll();
	void selectNone();

private:
	void setAllChecked(bool checked);

	QTreeWidget							*m_treeWidget;
	QComboBox							*m_comboBoxPolicy;
	QList<MV::ProjectDatabaseItemInfo>	m_items;
};

#endif // ProjectDatabaseImportDialogH
