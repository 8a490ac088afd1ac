/*
 * Asks for consent to a text unless the settings already hold it. showConfirmation() builds the
 * box on the stack, runs it modally and records the outcome, while the button slot only ends the
 * dialog with accept or reject.
 */
#include "ConfirmationMessageBox.h"
#include "ui_ConfirmationMessageBox.h"

#include <QFont>
#include <QPushButton>
#include <QSettings>

#include <ZEP_FileUtils.h>
#include <ZEP_Path.h>

ConfirmationMessageBox::ConfirmationMessageBox(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::ConfirmationMessageBox)
{
	m_ui->setupUi(this);
}


ConfirmationMessageBox::~ConfirmationMessageBox() = default;


int ConfirmationMessageBox::showConfirmation(const ZEP::Path & textFile, QSettings & settings,
											 const QString & settingsKey, const QString & title,
											 const QString & okButtonText, bool showCancelButton)
{
	if (settings.value(settingsKey, false).toBool())
		return QDialog::Accepted;

	ConfirmationMessageBox dlg(nullptr);
	if (!okButtonText.isEmpty())
		dlg.m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(okButtonText);
	// Without a visible Cancel button, Escape still rejects the dialog, so callers have to handle
	// a rejected result in either case.
	dlg.m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setVisible(showCancelButton);
	dlg.setWindowTitle(title);
	dlg.m_ui->plainTextEdit->setPlainText(QString::fromStdString(ZEP::file2String(textFile)));

	// a fixed-pitch font keeps column layouts of the text intact where "Monospace" is missing
	QFont font(QStringLiteral("Monospace"), 9);
	font.setStyleHint(QFont::TypeWriter);
	dlg.m_ui->plainTextEdit->setFont(font);

	dlg.resize(600, 600);
	const int res = dlg.exec();
	// Written after every run: a ticked check box followed by Cancel stores false, and the text is
	// shown again next time.
	settings.setValue(settingsKey, res == QDialog::Accepted && dlg.m_ui->checkBoxDontShowAgain->isChecked());
	return res;
}


// setupUi() connects this slot by its name, so the middle part must match the object name of the
// button box.
void ConfirmationMessageBox::on_buttonBox_clicked(QAbstractButton * button) {
	if (button == m_ui->buttonBox->button(QDialogButtonBox::Ok))
		accept();
	else
		reject();
}
