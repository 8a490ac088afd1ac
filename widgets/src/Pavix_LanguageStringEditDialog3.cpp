/*
 * Puts a LanguageStringEditWidget3 into a dialog and forwards the calls to it. The widget edits
 * its own copy of the text, so a caller fills it with set(), runs the dialog and reads string()
 * back after acceptance.
 */
#include "Pavix_LanguageStringEditDialog3.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "Pavix_LanguageStringEditWidget3.h"

namespace Pavix {

LanguageStringEditDialog3::LanguageStringEditDialog3(const std::string & currentLang, bool showLanguageSelection,
													 QWidget * parent) :
	QDialog(parent)
{
	QVBoxLayout * lay = new QVBoxLayout(this);
	m_widget = new LanguageStringEditWidget3(currentLang, showLanguageSelection, this);
	lay->addWidget(m_widget);
	QDialogButtonBox * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	lay->addWidget(buttons);
	// Both buttons only set the result code; after Cancel string() still returns the edited text.
	connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, &QDialog::accept);
	connect(buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &QDialog::reject);
	resize(1000, 300);
}


void LanguageStringEditDialog3::set(const ZEP::MultiLanguageString & str) {
	m_widget->set(str);
}


void LanguageStringEditDialog3::set3rdLanguage(const std::string & lang) {
	m_widget->set3rdLanguage(lang);
}


// Refers into the child widget, so copy the text before the dialog is destroyed.
const ZEP::MultiLanguageString & LanguageStringEditDialog3::string() const {
	return m_widget->string();
}


void LanguageStringEditDialog3::setReadOnly(bool readOnly) {
	m_widget->setReadOnly(readOnly);
}

} // namespace Pavix
