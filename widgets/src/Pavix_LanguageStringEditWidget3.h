#ifndef Pavix_LanguageStringEditWidget3H
#define Pavix_LanguageStringEditWidget3H

#include <memory>
#include <string>

#include <QWidget>

#include <ZEP_MultiLanguageString.h>

namespace Pavix {

namespace Ui {
	class LanguageStringEditWidget3;
}

/*! Edits one multi-language text in three lines: English, the current language
	and a third language (optionally chosen from a fixed list).
*/
class LanguageStringEditWidget3 : public QWidget {
	Q_OBJECT
public:
	LanguageStringEditWidget3(const std::string & currentLang, bool showLanguageSelection, QWidget * parent = nullptr);
	~LanguageStringEditWidget3() override;

	/*! Takes str and shows the exact entries of the three languages. */
	void set(const ZEP::MultiLanguageString & str);
	void set3rdLanguage(const std::string & lang);
	const ZEP::MultiLanguageString & string() const { return m_string; }
	/*! The lines become read-only; the language choice stays usable. */
	void setReadOnly(bool readOnly);

signals:
	void editingFinished();
	void textChanged(const ZEP::MultiLanguageString & str);

private slots:
	void on_lineEditEnglish_textChanged(const QString & arg1);
	void on_lineEditCurrent_textChanged(const QString & arg1);
	void on_lineEdit3rdLanguage_textChanged(const QString & arg1);
	void on_comboBoxThirdLanguage_currentTextChanged(const QString & arg1);

private:
	std::unique_ptr<Ui::LanguageStringEditWidget3>	m_ui;
	ZEP::MultiLanguageString		m_string;
	std::string						m_currentLang;
	std::string						m_3rdLang;
};

} // namespace Pavix

#endif // Pavix_LanguageStringEditWidget3H
