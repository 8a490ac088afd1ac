/*
 * Asks for a single date in a modal dialog. requestDate builds the dialog, fills it through setup,
 * runs it and reads the field only after acceptance; callers that run the dialog themselves follow
 * the same order.
 */
#include "Pavix_DateTimeInputDialog.h"
#include "ui_Pavix_DateTimeInputDialog.h"

#include <QCoreApplication>

namespace Pavix {

DateTimeInputDialog::DateTimeInputDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::DateTimeInputDialog)
{
	m_ui->setupUi(this);
}


DateTimeInputDialog::~DateTimeInputDialog() = default;


void DateTimeInputDialog::setup(const QString & title, const QString & label, const QString & format,
								const QDate * date)
{
	// An empty title is replaced by the application name.
	setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
	m_ui->label->setText(label);
	m_ui->dateEdit->setDisplayFormat(format);
	// the date edit clamps to its 2021 range
	if (date != nullptr && date->isValid())
		m_ui->dateEdit->setDate(*date);
	else
		m_ui->dateEdit->setDate(m_ui->dateEdit->minimumDate());
}


QDate DateTimeInputDialog::date() const {
	return m_ui->dateEdit->date();
}


QDate DateTimeInputDialog::requestDate(const QString & title, const QString & label, const QString & format,
									   QDate * date)
{
	DateTimeInputDialog dlg(nullptr);
	dlg.setup(title, label, format, date);
	if (dlg.exec() == QDialog::Accepted)
		return dlg.date();
	// Cancelling is reported as a null date, so callers must test the result before using it.
	return QDate();
}

} // namespace Pavix
