#ifndef ConfirmationMessageBoxH
#define ConfirmationMessageBoxH

#include <memory>

#include <QDialog>

class QAbstractButton;
class QSettings;

namespace ZEP {
	class Path;
}

namespace Ui {
	class ConfirmationMessageBox;
}

/*! Shows the content of a text file and asks the user to confirm it; "Do not show again"
	together with Ok silences it for good (a boolean under the caller's settings key).
*/
class ConfirmationMessageBox : public QDialog {
	Q_OBJECT
public:
	explicit ConfirmationMessageBox(QWidget * parent = nullptr);
	~ConfirmationMessageBox() override;

	ConfirmationMessageBox(const ConfirmationMessageBox &) = delete;
	ConfirmationMessageBox & operator=(const ConfirmationMessageBox &) = delete;

	/*! Returns QDialog::Accepted at once, without showing anything, when the key holds true.
		Otherwise shows the file's text (an unreadable file gives an empty text), runs the box
		modally and stores under the key whether it was accepted with the check box ticked.
		An empty okButtonText keeps the standard Ok text.
	*/
	static int showConfirmation(const ZEP::Path & textFile, QSettings & settings, const QString & settingsKey,
								const QString & title, const QString & okButtonText, bool showCancelButton);

private slots:
	void on_buttonBox_clicked(QAbstractButton * button);

private:
	std::unique_ptr<Ui::ConfirmationMessageBox>	m_ui;
};

#endif // ConfirmationMessageBoxH
