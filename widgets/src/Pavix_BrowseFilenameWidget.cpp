/*
 * Couples a line edit with a button that opens one of several file dialogs, chosen by the flags
 * given to setup(). The line edit holds the only copy of the name: filename() reads it, and a
 * dialog's choice is written back to it. Typed and picked names both reach the owner through
 * editingFinished().
 */
#include "Pavix_BrowseFilenameWidget.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include <ZEP_Path.h>

namespace Pavix {

BrowseFilenameWidget::BrowseFilenameWidget(QWidget * parent) :
	QWidget(parent)
{
	m_lineEdit = new QLineEdit(this);
	m_toolBtn = new QToolButton(this);
	m_toolBtn->setText("...");

	QHBoxLayout * lay = new QHBoxLayout;
	lay->addWidget(m_lineEdit);
	lay->addWidget(m_toolBtn);
	lay->setContentsMargins(0, 0, 0, 0);
	setLayout(lay);

	connect(m_toolBtn, &QToolButton::clicked, this, &BrowseFilenameWidget::onToolBtnClicked);
	connect(m_lineEdit, &QLineEdit::editingFinished, this, &BrowseFilenameWidget::editingFinished);
	connect(m_lineEdit, &QLineEdit::returnPressed, this, &BrowseFilenameWidget::returnPressed);
}


BrowseFilenameWidget::~BrowseFilenameWidget() {
}


void BrowseFilenameWidget::setup(const QString & filename, bool filenameMode, bool fileMustExist,
								 const QString & filter, bool dontUseNativeFilenameDialog)
{
	m_filenameMode = filenameMode;
	m_fileMustExist = fileMustExist;
	m_filter = filter;
	m_dontUseNativeDialog = dontUseNativeFilenameDialog;
	m_lineEdit->setText(filename);
}


// The line edit is made read-only, not disabled, so its text can still be selected and copied.
void BrowseFilenameWidget::setReadOnly(bool readOnly) {
	m_toolBtn->setEnabled(!readOnly);
	m_lineEdit->setReadOnly(readOnly);
}


QString BrowseFilenameWidget::filename() const {
	return m_lineEdit->text().trimmed();
}


void BrowseFilenameWidget::setFilename(const QString & filename) {
	ZEP::Path p(filename.toStdString());
	p.removeRelativeParts();
	m_lineEdit->setText(QString::fromStdString(p.str()));
}


void BrowseFilenameWidget::onToolBtnClicked() {
	// the line edit loses focus while the dialog is open; its editingFinished must not reach our users
	blockSignals(true);
	QFileDialog::Options opts;
	if (m_dontUseNativeDialog)
		opts = QFileDialog::DontUseNativeDialog;

	QString fname;
	// The two flags select the dialog. The existing-directory dialog cannot return a name that
	// does not exist yet, so a new directory is asked for with the save dialog, without a filter.
	if (m_filenameMode) {
		if (m_fileMustExist)
			fname = QFileDialog::getOpenFileName(nullptr, tr("Select filename"), filename(), m_filter, nullptr, opts);
		else
			fname = QFileDialog::getSaveFileName(this, tr("Select filename"), filename(), m_filter, nullptr, opts);
	}
	else {
		if (m_fileMustExist)
			fname = QFileDialog::getExistingDirectory(this, tr("Select filename"), filename(), opts);
		else
			fname = QFileDialog::getSaveFileName(this, tr("Select directory"), filename(), QString(), nullptr, opts);
	}
	// Signals must be unblocked before the emit below, and also before the early return, or the
	// widget would stay silent.
	blockSignals(false);

	if (fname.isEmpty())
		return;
	m_lineEdit->setText(fname);
	// Setting text from code does not make QLineEdit emit editingFinished, so a picked name is
	// announced here.
	emit editingFinished();
}

} // namespace Pavix
