#ifndef ComboBoxDelegateH
#define ComboBoxDelegateH

#include <QItemDelegate>
#include <QStringList>

/*! Edits a table cell with a combo box of fixed texts and reports every new choice of
	the editor together with the row of the cell it edits. */
class ComboBoxDelegate : public QItemDelegate {
	Q_OBJECT
public:
	ComboBoxDelegate(QObject * parent, const QStringList & items);

	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option,
						   const QModelIndex & index) const override;
	/*! Selects the item equal to the cell's edit text, else the first item. */
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
							  const QModelIndex & index) const override;

signals:
	/*! The editor's current text changed; row is that of the latest editor created. */
	void currentIndexChanged(QString text, int row);

public slots:
	void comboBoxIndexChanged(QString text);

private:
	QStringList		m_items;
	/*! Row of the latest editor; createEditor() is const for the view, hence mutable. */
	mutable int		m_row;
};

#endif // ComboBoxDelegateH
