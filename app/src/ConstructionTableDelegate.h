#ifndef ConstructionTableDelegateH
#define ConstructionTableDelegateH

#include <QItemDelegate>

namespace MV {
	class Database;
}

/*! Editors and painting of the room's construction table: the construction type and
	window type choosers laid over the table, combo boxes for the kind of construction,
	orientation, inclination and shading, spin boxes for areas and surface values, a text
	field and a "..." file button for the temperature on the other side. Values go to the
	model in the edit role; the model decides what is stored. */
class ConstructionTableDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! db is not owned. With the room page as parent the construction chooser fills its
		table's viewport; the window chooser lies over the page and reaches above a low table. */
	ConstructionTableDelegate(QObject * parent, MV::Database * db);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option,
						   const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
							  const QModelIndex & index) const override;

	/*! Rectangle of the "..." button of a cell. */
	static QRect fileButtonRect(const QRect & cell);

protected:
	bool editorEvent(QEvent * event, QAbstractItemModel * model, const QStyleOptionViewItem & option,
					 const QModelIndex & index) override;
	/*! The choosers close themselves (OK, Cancel, double click): their choice is committed then,
		not only when another cell becomes current. */
	bool eventFilter(QObject * object, QEvent * event) override;

private:
	MV::Database	*m_db;
};

#endif // ConstructionTableDelegateH
