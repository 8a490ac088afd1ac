#ifndef Pavix_FilterComboBoxH
#define Pavix_FilterComboBoxH

#include <QComboBox>

class QStandardItemModel;

namespace Pavix {

class FilterComboBoxProxyModel;

/*! Editable combo box whose typed text filters the drop-down list (contains, ignoring case). */
class FilterComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit FilterComboBox(QWidget * parent = nullptr);

	// these hide the QComboBox functions and fill the list without index or text signals
	void addItem(const QString & text, const QVariant & userData = QVariant());
	void addItem(const QIcon & icon, const QString & text, const QVariant & userData = QVariant());
	void addItems(const QList<QString> & texts);

	FilterComboBoxProxyModel * proxyModel() const { return m_proxyModel; }
	QStandardItemModel * itemModel() const { return m_model; }

	void hidePopup() override;

public slots:
	void onEditTextChanged(const QString & text);

protected:
	void focusOutEvent(QFocusEvent * event) override;

private:
	void releaseKeyboardGrab();

	FilterComboBoxProxyModel *	m_proxyModel;
	QStandardItemModel *		m_model;
	bool						m_keyboardGrabbed = false;
};

} // namespace Pavix

#endif // Pavix_FilterComboBoxH
