#ifndef ShadingDBWidgetH
#define ShadingDBWidgetH

#include <QModelIndex>
#include <QWidget>

class QTableView;
class QToolButton;

namespace MV {
	class Database;
}

class ShadingDBModel;
class ShadingEditWidget;

/*! The shading type database page: the type table with add and remove buttons and
	the editor of the current type beside it. */
class ShadingDBWidget : public QWidget {
	Q_OBJECT
public:
	ShadingDBWidget(QWidget * parent, MV::Database * database);

	/*! The database contents changed: nothing is current afterwards and the table is read anew. */
	void updateFromDatabase();

public slots:
	void onCurrentIndexChanged(QModelIndex current, QModelIndex previous);
	void onToolButtonAddClicked();
	void onToolButtonRemoveClicked();

private:
	MV::Database		*m_db;
	QToolButton			*m_toolButtonAdd;
	QToolButton			*m_toolButtonRemove;
	QTableView			*m_tableView;
	ShadingDBModel		*m_model;
	ShadingEditWidget	*m_editor;
};

#endif // ShadingDBWidgetH
