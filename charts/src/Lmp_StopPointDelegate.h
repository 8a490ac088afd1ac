#ifndef Lmp_StopPointDelegateH
#define Lmp_StopPointDelegateH

#include <QStyledItemDelegate>

namespace LMP {

/*! Item delegate of the colour-map editor's stop table: column 0 is edited with a
	colour dialog (the cell's background colour), column 3 with a number line edit.
*/
class StopPointDelegate : public QStyledItemDelegate {
	Q_OBJECT
public:
	explicit StopPointDelegate(QObject * parent);

	/*! Column 0: a top-level colour dialog that commits when accepted and closes
		when cancelled; column 3: a line edit for doubles. */
	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option,
						   const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	/*! Column 0 stores only a valid colour. */
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	/*! The cell rectangle; the top-level colour dialog keeps its size and is moved
		over the cell on screen. */
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
							  const QModelIndex & index) const override;
	/*! Doubles with two decimals in the locale's format. */
	QString displayText(const QVariant & value, const QLocale & locale) const override;

protected:
	/*! The colour dialog commits only when accepted: the base class would commit it
		already when it loses focus, a cancelled dialog included. */
	bool eventFilter(QObject * object, QEvent * event) override;
};

} // namespace LMP

#endif // Lmp_StopPointDelegateH
