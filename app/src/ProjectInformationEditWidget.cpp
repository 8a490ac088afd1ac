/*
 * Moves six text fields between the form and an MV::ProjectInformation. updateInput copies the
 * model into the form with signals blocked and then connects the edits; onEditingFinished copies
 * the whole form back, whichever field changed. Because that copy takes all fields, it must not
 * run while the form is only partly filled.
 */
#include "ProjectInformationEditWidget.h"
#include "ui_ProjectInformationEditWidget.h"

#include <QSignalBlocker>

#include <Pavix_FontWeight.h>
#include <Pavix_SignalingTextEdit.h>

#include <MV_ProjectInformation.h>

namespace {

void setBlocked(QLineEdit * edit, const QString & text) {
	const QSignalBlocker blocker(edit);
	edit->setText(text);
}

} // namespace


ProjectInformationEditWidget::ProjectInformationEditWidget(QWidget * parent, MV::ProjectInformation * info) :
	QWidget(parent),
	m_ui(new Ui::ProjectInformationEditWidget),
	m_info(info)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	for (QLabel * heading : {m_ui->labelProjectInformation, m_ui->labelDescription}) {
		QFont f = heading->font();
		Pavix::setFontWeight(f, 700);
		heading->setFont(f);
	}
}


// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
ProjectInformationEditWidget::~ProjectInformationEditWidget() = default;


void ProjectInformationEditWidget::updateInput() {
	setBlocked(m_ui->lineEditProjectName, m_info->m_projectName);
	setBlocked(m_ui->lineEditConstructionID, m_info->m_constructionID);
	setBlocked(m_ui->lineEditUser, m_info->m_userName);
	setBlocked(m_ui->lineEditCompany, m_info->m_company);
	{
		// setHtml emits textChanged. From the second call on that signal is connected, and
		// onEditingFinished would write the location field's old text, refilled only further down,
		// over the model's new one.
		const QSignalBlocker blocker(m_ui->textEditDescription->m_textEdit);
		m_ui->textEditDescription->m_textEdit->setHtml(m_info->m_description);
	}
	setBlocked(m_ui->lineEditLocation, m_info->m_location);

	// connected once, after the first fill: a refresh never writes back
	for (QLineEdit * edit : {m_ui->lineEditProjectName, m_ui->lineEditLocation, m_ui->lineEditConstructionID,
							 m_ui->lineEditUser, m_ui->lineEditCompany})
		connect(edit, &QLineEdit::editingFinished, this, &ProjectInformationEditWidget::onEditingFinished,
				Qt::UniqueConnection);
	// Fires on each change of the text, whereas editingFinished waits for Return or the loss of
	// focus.
	connect(m_ui->textEditDescription->m_textEdit, &QTextEdit::textChanged,
			this, &ProjectInformationEditWidget::onEditingFinished, Qt::UniqueConnection);
}


void ProjectInformationEditWidget::onEditingFinished() {
	m_info->m_projectName = m_ui->lineEditProjectName->text();
	m_info->m_constructionID = m_ui->lineEditConstructionID->text();
	m_info->m_userName = m_ui->lineEditUser->text();
	m_info->m_company = m_ui->lineEditCompany->text();
	m_info->m_location = m_ui->lineEditLocation->text();
	m_info->m_description = m_ui->textEditDescription->htmlText();
}
