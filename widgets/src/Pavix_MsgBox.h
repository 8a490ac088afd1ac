#ifndef Pavix_MsgBoxH
#define Pavix_MsgBoxH

#include <memory>

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QMessageBox>

class QAbstractButton;
class QPushButton;
class QTextEdit;

namespace Pavix {

namespace Ui {
	class MsgBox;
}

/*! Modal message dialog with a collapsible monospaced details section, custom buttons whose
	index is reported back and a highlighted recommended button.
*/
class MsgBox : public QDialog {
	Q_OBJECT
public:
	/*! Box with custom buttons only (no standard buttons). */
	MsgBox(QMessageBox::Icon icon, const QString & title, const QString & text, const QString & details,
		   QWidget * parent = nullptr);
	MsgBox(QMessageBox::Icon icon, const QString & title, const QString & text, QString details,
		   QDialogButtonBox::StandardButtons buttons, QWidget * parent = nullptr);
	~MsgBox() override;

	/*! Adds a custom button; returns its index. */
	int addButton(const QString & text);
	void setDefaultButton(int index);
	void setRecommendedButton(int index);

	/*! Standard button that closed the box, NoButton when none did. */
	QDialogButtonBox::StandardButton result() const { return QDialogButtonBox::StandardButton(m_result); }
	/*! Index of the custom button that closed the box, -1 when none did. */
	int clickedButton() const { return m_clickedButton; }
	QPushButton * button(int index) const;
	QTextEdit * detailsTextEdit() const { return m_detailsTextEdit; }
	QSize collapsedSize() const { return m_collapsedSize; }

	static QDialogButtonBox::StandardButton critical(QWidget * parent, const QString & title, const QString & text,
		QString details = QString(), QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok);
	static QDialogButtonBox::StandardButton warning(QWidget * parent, const QString & title, const QString & text,
		QString details = QString(), QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok);
	static QDialogButtonBox::StandardButton information(QWidget * parent, const QString & title, const QString & text,
		QString details = QString(), QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok);

	static bool askYesNo(QWidget * parent, const QString & title, const QString & text, const QString & details,
						 const QString & yesText, const QString & noText, bool yesIsDefault = true);
	static bool askYesNo(QWidget * parent, const QString & title, const QString & text,
						 const QString & yesText, const QString & noText, bool yesIsDefault = true);

public slots:
	void onButtonClicked(QAbstractButton * button);

private:
	void setup(QMessageBox::Icon icon, const QString & title, const QString & text, const QString & details);
	static QDialogButtonBox::StandardButton run(QMessageBox::Icon icon, QWidget * parent, const QString & title,
		const QString & text, const QString & details, QDialogButtonBox::StandardButtons buttons);

	std::unique_ptr<Ui::MsgBox>			m_ui;
	QTextEdit *				m_detailsTextEdit = nullptr;
	QSize					m_collapsedSize;
	int						m_result = 0;
	QList<QPushButton *>	m_buttons;
	int						m_recommendedButton = -1;
	int						m_clickedButton = -1;
};

} // namespace Pavix

#endif // Pavix_MsgBoxH
