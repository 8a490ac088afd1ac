#ifndef StructuralShadingTableItemDelegateH
#define StructuralShadingTableItemDelegateH

#include <QItemDelegate>

namespace MV {
	class Room;
}

/*! Delegate of the structural shading table: column 6 shows an "Edit" button that opens
	the dialog for the row's structural shading, column 7 is edited with a file chooser.
	Rows refer to their structural shading by index, looked up at the click, so the list
	may grow in between. */
class StructuralShadingTableItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	enum Column {
		COL_SHADING_OBJECT	= 6,
		COL_SHADING_FILE	= 7
	};
	/*! Width of the "Edit" button at the right end of its cell. */
	static const int BUTTON_WIDTH = 160;

	/*! room is not owned and outlives the delegate. */
	StructuralShadingTableItemDelegate(MV::Room * room, QObject * parent);

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option,
						   const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
							  const QModelIndex & index) const override;

protected:
	bool editorEvent(QEvent * event, QAbstractItemModel * model, const QStyleOptionViewItem & option,
					 const QModelIndex & index) override;

private:
	MV::Room	*m_room;
};

#endif // StructuralShadingTableItemDelegateH
