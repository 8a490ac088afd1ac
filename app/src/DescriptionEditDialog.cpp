/*
 * Passes text between a caller and the plain-text editor of a form built by setupUi(), with
 * nothing stored outside that editor.
 */
#include "DescriptionEditDialog.h"
#include "ui_DescriptionEditDialog.h"

#include <QEvent>

DescriptionEditDialog::DescriptionEditDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::DescriptionEditDialog)
{
	m_ui->setupUi(this);
}


// Defined here because unique_ptr needs the complete Ui class to delete it.
DescriptionEditDialog::~DescriptionEditDialog() = default;


QString DescriptionEditDialog::description() const {
	return m_ui->plainTextEditDescription->toPlainText();
}


void DescriptionEditDialog::setDescription(const QString & text) {
	m_ui->plainTextEditDescription->setPlainText(text);
}


void DescriptionEditDialog::changeEvent(QEvent * event) {
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		setWindowTitle(tr("Dialog"));
}
