/*
 * Filters the drop-down list while the user types. Items go into a source model, and the combo box
 * shows them through a proxy that hides rows not containing the edit text. Each text change sets
 * the filter, opens the list and grabs the keyboard for the line edit; closing the list or losing
 * focus ends the grab.
 */
#include "Pavix_FilterComboBox.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QStandardItemModel>

#include "Pavix_FilterComboBoxProxyModel.h"

namespace Pavix {

FilterComboBox::FilterComboBox(QWidget * parent) :
	QComboBox(parent)
{
	m_proxyModel = new FilterComboBoxProxyModel(this);
	m_model = new QStandardItemModel(0, 1, this);
	m_proxyModel->setSourceModel(m_model);
	connect(this, &QComboBox::editTextChanged, this, &FilterComboBox::onEditTextChanged);
	setModel(m_proxyModel);
	setEditable(true);
	// The built-in completer would complete the typed text by itself and so change the filter.
	setCompleter(nullptr);
}


void FilterComboBox::addItem(const QString & text, const QVariant & userData) {
	// The first row added to an empty combo box can become current and change the edit text, which
	// would open the list through onEditTextChanged(). The models' own signals are not blocked, so
	// the view still learns of the row.
	blockSignals(true);
	QStandardItem * item = new QStandardItem(text);
	item->setData(userData, Qt::UserRole);
	m_model->appendRow(item);
	blockSignals(false);
}


void FilterComboBox::addItem(const QIcon & icon, const QString & text, const QVariant & userData) {
	blockSignals(true);
	QStandardItem * item = new QStandardItem(icon, text);
	item->setData(userData, Qt::UserRole);
	m_model->appendRow(item);
	blockSignals(false);
}


void FilterComboBox::addItems(const QList<QString> & texts) {
	blockSignals(true);
	for (const QString & t : texts)
		m_model->appendRow(new QStandardItem(t));
	blockSignals(false);
}


void FilterComboBox::onEditTextChanged(const QString & text) {
	m_proxyModel->setFilter(text);
	showPopup();
	// The opened list takes the keyboard input, so focus and grab return to the line edit only
	// after showPopup().
	lineEdit()->setFocus(Qt::OtherFocusReason);
	lineEdit()->grabKeyboard();
	m_keyboardGrabbed = true;
}


void FilterComboBox::releaseKeyboardGrab() {
	// the grab only serves typing while the list is open
	if (m_keyboardGrabbed) {
		lineEdit()->releaseKeyboard();
		m_keyboardGrabbed = false;
	}
}


void FilterComboBox::hidePopup() {
	QComboBox::hidePopup();
	releaseKeyboardGrab();
}


void FilterComboBox::focusOutEvent(QFocusEvent * event) {
	// Opening the list itself takes the focus away for this reason, and the grab must outlast
	// that.
	if (event->reason() != Qt::PopupFocusReason)
		releaseKeyboardGrab();
	QComboBox::focusOutEvent(event);
}

} // namespace Pavix
