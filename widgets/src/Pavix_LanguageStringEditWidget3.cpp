/*
 * Edits the English, current-language and third-language entries of one m_string, each in its own
 * line. Every text change, typed or set from code, runs through a slot that writes the line into
 * m_string under its language and emits textChanged. The third language can change through
 * set3rdLanguage() or the combo box, and the two keep each other in step.
 */
#include "Pavix_LanguageStringEditWidget3.h"
#include "ui_Pavix_LanguageStringEditWidget3.h"

namespace Pavix {

LanguageStringEditWidget3::LanguageStringEditWidget3(const std::string & currentLang, bool showLanguageSelection,
													 QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::LanguageStringEditWidget3),
	m_currentLang(currentLang),
	m_3rdLang("it")
{
	m_ui->setupUi(this);
	m_ui->labelLanguageSelection->setVisible(showLanguageSelection);
	m_ui->comboBoxThirdLanguage->setVisible(showLanguageSelection);
	// Filled after setupUi() has connected the slots: the first addition selects "cz", which
	// reaches set3rdLanguage() and replaces the initial "it". Without the list "it" stays.
	if (showLanguageSelection) {
		// the first entry becomes current and thereby the third language
		m_ui->comboBoxThirdLanguage->addItems(QStringList() << "cz" << "de" << "fr" << "es" << "it" << "pl" << "ru" << "zh");
	}
	m_ui->labelCurrentLanguageCaption->setText(QString::fromStdString(m_currentLang));
	// Read after the list is filled, so the caption shows "cz" with the list and "it" without it.
	m_ui->labelThirdLanguageCaption->setText(QString::fromStdString(m_3rdLang));
	if (m_currentLang == "en") {
		// the current-language line already edits the English text
		m_ui->labelEnglishLanguageCaption->setVisible(false);
		m_ui->lineEditEnglish->setVisible(false);
	}
	connect(m_ui->lineEditCurrent, &QLineEdit::editingFinished, this, &LanguageStringEditWidget3::editingFinished);
	connect(m_ui->lineEditEnglish, &QLineEdit::editingFinished, this, &LanguageStringEditWidget3::editingFinished);
	connect(m_ui->lineEdit3rdLanguage, &QLineEdit::editingFinished, this, &LanguageStringEditWidget3::editingFinished);
}


LanguageStringEditWidget3::~LanguageStringEditWidget3() = default;


void LanguageStringEditWidget3::set(const ZEP::MultiLanguageString & str) {
	if (&str != &m_string)
		m_string = str;
	// copies: each setText below may change m_string through the slots
	const QString en = QString::fromStdString(m_string.string("en", false));
	// Asks for the exact entry without fallback; otherwise the slot run by setText() would store
	// the English text as a translation.
	const QString cur = QString::fromStdString(m_string.string(m_currentLang, false));
	const QString third = QString::fromStdString(m_string.string(m_3rdLang, false));
	m_ui->lineEditEnglish->setText(en);
	m_ui->lineEditCurrent->setText(cur);
	m_ui->lineEdit3rdLanguage->setText(third);
}


void LanguageStringEditWidget3::set3rdLanguage(const std::string & lang) {
	// Also ends the recursion: setCurrentIndex() below triggers the combo box slot, which calls
	// this method again with the id just stored.
	if (lang == m_3rdLang)
		return;
	// Must change before the line's setText(), whose slot stores under m_3rdLang. With the old id
	// still set, the new language's text would overwrite the old language's entry.
	m_3rdLang = lang;
	m_ui->labelThirdLanguageCaption->setText(QString::fromStdString(m_3rdLang));
	m_ui->lineEdit3rdLanguage->setText(QString::fromStdString(m_string.string(m_3rdLang, false)));
	int idx = m_ui->comboBoxThirdLanguage->findText(QString::fromStdString(lang), Qt::MatchExactly | Qt::MatchCaseSensitive);
	// An id outside the list, such as "nl", gives index -1 and clears the selection; the slot
	// ignores the resulting empty text.
	m_ui->comboBoxThirdLanguage->setCurrentIndex(idx);
}


void LanguageStringEditWidget3::setReadOnly(bool readOnly) {
	m_ui->lineEditEnglish->setReadOnly(readOnly);
	m_ui->lineEditCurrent->setReadOnly(readOnly);
	m_ui->lineEdit3rdLanguage->setReadOnly(readOnly);
}


// Runs for setText() too, so one set() call can emit textChanged several times, before all three
// lines are filled.
void LanguageStringEditWidget3::on_lineEditEnglish_textChanged(const QString & arg1) {
	m_string.setString(arg1.toStdString(), "en");
	emit textChanged(m_string);
}


void LanguageStringEditWidget3::on_lineEditCurrent_textChanged(const QString & arg1) {
	m_string.setString(arg1.toStdString(), m_currentLang);
	emit textChanged(m_string);
}


void LanguageStringEditWidget3::on_lineEdit3rdLanguage_textChanged(const QString & arg1) {
	m_string.setString(arg1.toStdString(), m_3rdLang);
	emit textChanged(m_string);
}


void LanguageStringEditWidget3::on_comboBoxThirdLanguage_currentTextChanged(const QString & arg1) {
	// a cleared selection (a language not in the list) keeps the chosen id; an empty
	// id would store text the string's encoding cannot read back
	if (arg1.isEmpty())
		return;
	set3rdLanguage(arg1.toStdString());
}

} // namespace Pavix
