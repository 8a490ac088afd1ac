/*
 * Supplies the combo box editor for a table cell and passes text changes on with the cell's row.
 * The view creates the editor, fills it through setEditorData() and writes the choice back through
 * setModelData(); the signal fires on each text change, thus before the model is written.
 */
#include "ComboBoxDelegate.h"

#include <QComboBox>

ComboBoxDelegate::ComboBoxDelegate(QObject * parent, const QStringList & items) :
	QItemDelegate(parent),
	m_items(items),
	m_row(-1)
{
}


QWidget * ComboBoxDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & /*option*/,
										 const QModelIndex & index) const
{
	QComboBox * combo = new QComboBox(parent);
	combo->addItems(m_items);
	// Connected after addItems(), because filling an empty combo box already selects its first
	// item and would report that as a choice. Loading the cell still reports: with items A and B
	// and a cell holding B, opening the editor emits B.
	connect(combo, &QComboBox::currentTextChanged, this, &ComboBoxDelegate::comboBoxIndexChanged);
	m_row = index.row();
	return combo;
}


void ComboBoxDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	QComboBox * combo = qobject_cast<QComboBox *>(editor);
	if (combo == nullptr)
		return;
	const QString text = index.model()->data(index, Qt::EditRole).toString();
	const int pos = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
	combo->setCurrentIndex(pos < 0 ? 0 : pos);
}


void ComboBoxDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	QComboBox * combo = qobject_cast<QComboBox *>(editor);
	if (combo == nullptr)
		return;
	model->setData(index, combo->currentText(), Qt::EditRole);
}


void ComboBoxDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
											const QModelIndex & /*index*/) const
{
	editor->setGeometry(option.rect);
}


void ComboBoxDelegate::comboBoxIndexChanged(QString text) {
	emit currentIndexChanged(text, m_row);
}
