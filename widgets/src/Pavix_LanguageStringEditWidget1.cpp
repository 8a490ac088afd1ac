/*
 * Edits the current-language entry of a multi-language text in one line while m_string holds all
 * entries. Typing is written to m_string and announced by textChanged; the button edits a copy in
 * the dialog and brings it back through setString(). Set the languages before the string, as the
 * line is filled only there.
 */
#include "Pavix_LanguageStringEditWidget1.h"
#include "ui_Pavix_LanguageStringEditWidget1.h"

#include "Pavix_LanguageStringEditDialog3.h"

namespace Pavix {

LanguageStringEditWidget1::LanguageStringEditWidget1(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::LanguageStringEditWidget1),
	m_currentLang("en"),
	m_3rdLang("it"),
	m_showLanguageSelection(false),
	m_readOnly(false)
{
	// setupUi() also connects the on_<object>_<signal> slots by name, so renaming a slot or its
	// .ui object cuts the link.
	m_ui->setupUi(this);
	connect(m_ui->lineEdit, &QLineEdit::editingFinished, this, &LanguageStringEditWidget1::editingFinished);
}


LanguageStringEditWidget1::~LanguageStringEditWidget1() = default;


void LanguageStringEditWidget1::initLanguages(const std::string & currentLang, const std::string & thirdLang,
											  bool showLanguageSelection)
{
	m_currentLang = currentLang;
	m_3rdLang = thirdLang;
	m_showLanguageSelection = showLanguageSelection;
}


void LanguageStringEditWidget1::set3rdLanguage(const std::string & lang) {
	m_3rdLang = lang;
}


void LanguageStringEditWidget1::setString(const ZEP::MultiLanguageString & str) {
	// string() hands out m_string by reference, so a caller may pass the same object back.
	if (&str != &m_string)
		m_string = str;
	m_ui->lineEdit->setText(QString::fromStdString(m_string.string(m_currentLang, std::string("en"))));
}


void LanguageStringEditWidget1::setReadOnly(bool readOnly) {
	m_readOnly = readOnly;
	m_ui->lineEdit->setReadOnly(readOnly);
}


void LanguageStringEditWidget1::setText(const QString & text) {
	m_string.setString(text.toStdString(), m_currentLang);
}


void LanguageStringEditWidget1::on_lineEdit_textChanged(const QString & arg1) {
	m_string.setString(arg1.toStdString(), m_currentLang);
	emit textChanged(m_string);
}


void LanguageStringEditWidget1::on_toolButton_clicked() {
	LanguageStringEditDialog3 dlg(m_currentLang, m_showLanguageSelection, nullptr);
	dlg.setWindowTitle(QString());
	dlg.set3rdLanguage(m_3rdLang);
	dlg.set(m_string);
	dlg.setReadOnly(m_readOnly);
	if (dlg.exec() != QDialog::Accepted)
		return;
	setString(dlg.string());
	// Emitted by hand, because setting the text from code does not make the line edit emit
	// editingFinished.
	emit editingFinished();
}

} // namespace Pavix
