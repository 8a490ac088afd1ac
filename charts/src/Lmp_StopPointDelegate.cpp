/*
 * Edits table cells by column, with a line edit for numbers and a separate colour dialog for
 * colours, and leaves the other columns to the base class. A view first asks for an editor, has it
 * filled from the model and positioned, and gets the value written back on commit. The column
 * checks in these steps must agree, as each casts the editor to the type created for that column.
 * The dialog reports its own end through signals, so its focus and key events are kept from the
 * base class.
 */
#include "Lmp_StopPointDelegate.h"

#include <QAbstractItemView>
#include <QColorDialog>
#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

namespace LMP {

namespace {

const int COLOR_COLUMN = 0;
const int VALUE_COLUMN = 3;

} // namespace


StopPointDelegate::StopPointDelegate(QObject * parent) :
	QStyledItemDelegate(parent)
{
}


QWidget * StopPointDelegate::createEditor(QWidget * parent, const QStyleOptionViewItem & option,
										  const QModelIndex & index) const
{
	if (index.column() == VALUE_COLUMN) {
		QLineEdit * edit = new QLineEdit(parent);
		// The line edit owns the validator and deletes it along with itself.
		QDoubleValidator * validator = new QDoubleValidator(edit);
		validator->setNotation(QDoubleValidator::StandardNotation);
		edit->setValidator(validator);
		return edit;
	}
	if (index.column() == COLOR_COLUMN) {
		// a window of its own: the dialog does not fit into a table cell
		QColorDialog * dlg = new QColorDialog;
		// This method is const, but the signals emitted later are not.
		StopPointDelegate * self = const_cast<StopPointDelegate *>(this);
		connect(dlg, &QDialog::accepted, self, [self, dlg]() {
			// Commit comes before close: the commit makes the view call setModelData, which still
			// reads the colour from the dialog.
			emit self->commitData(dlg);
			emit self->closeEditor(dlg, QAbstractItemDelegate::NoHint);
		});
		connect(dlg, &QDialog::rejected, self, [self, dlg]() {
			// Closes without a commit, so the model keeps its old colour.
			emit self->closeEditor(dlg, QAbstractItemDelegate::RevertModelCache);
		});
		// without a parent nothing else would delete a dialog still open
		connect(self, &QObject::destroyed, dlg, &QObject::deleteLater);
		return dlg;
	}
	return QStyledItemDelegate::createEditor(parent, option, index);
}


void StopPointDelegate::setEditorData(QWidget * editor, const QModelIndex & index) const {
	if (index.column() == VALUE_COLUMN) {
		// Six significant digits are shown, so 0.123456789 appears as 0.123457.
		if (QLineEdit * edit = qobject_cast<QLineEdit *>(editor))
			edit->setText(QString::number(index.data(Qt::EditRole).toDouble(), 'g', 6));
		return;
	}
	if (index.column() == COLOR_COLUMN) {
		// The colour travels in the background role in both directions; setModelData writes to the
		// same role.
		if (QColorDialog * dlg = qobject_cast<QColorDialog *>(editor))
			dlg->setCurrentColor(index.data(Qt::BackgroundRole).value<QColor>());
		return;
	}
	QStyledItemDelegate::setEditorData(editor, index);
}


void StopPointDelegate::setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const {
	if (index.column() == VALUE_COLUMN) {
		// The model receives the text as a string and has to convert it to a number itself.
		if (QLineEdit * edit = qobject_cast<QLineEdit *>(editor))
			model->setData(index, edit->text(), Qt::EditRole);
		return;
	}
	if (index.column() == COLOR_COLUMN) {
		if (QColorDialog * dlg = qobject_cast<QColorDialog *>(editor)) {
			QColor c = dlg->currentColor();
			if (c.isValid())
				model->setData(index, c, Qt::BackgroundRole);
		}
		return;
	}
	QStyledItemDelegate::setModelData(editor, model, index);
}


void StopPointDelegate::updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
											 const QModelIndex & /*index*/) const
{
	if (editor->isWindow()) {
		// the colour dialog keeps its own size and opens over the cell
		const QWidget * w = option.widget;
		// The item rectangle is relative to the viewport, not to the view with its headers and
		// frame, so the viewport must do the mapping to the screen.
		if (const QAbstractItemView * view = qobject_cast<const QAbstractItemView *>(w))
			w = view->viewport();
		editor->move(w != nullptr ? w->mapToGlobal(option.rect.topLeft()) : option.rect.topLeft());
		return;
	}
	editor->setGeometry(option.rect);
}


QString StopPointDelegate::displayText(const QVariant & value, const QLocale & locale) const {
	// Affects the display alone: 3.14159 is shown with the decimals 14, while the editor starts
	// from the value in the model.
	if (value.userType() == QMetaType::Double)
		return locale.toString(value.toDouble(), 'f', 2);
	return QStyledItemDelegate::displayText(value, locale);
}



bool StopPointDelegate::eventFilter(QObject * object, QEvent * event) {
	// False lets the event continue to the dialog, which handles its own keys and focus.
	if (qobject_cast<QColorDialog *>(object) != nullptr)
		return false;
	return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace LMP
