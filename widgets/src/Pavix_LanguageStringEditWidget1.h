#ifndef Pavix_LanguageStringEditWidget1H
#define Pavix_LanguageStringEditWidget1H

#include <memory>
#include <string>

#include <QWidget>

#include <ZEP_MultiLanguageString.h>

namespace Pavix {

namespace Ui {
	class LanguageStringEditWidget1;
}

/*! One line for a multi-language text in the current language, with a button that
	opens the three-language dialog.
*/
class LanguageStringEditWidget1 : public QWidget {
	Q_OBJECT
public:
	explicit LanguageStringEditWidget1(QWidget * parent = nullptr);
	~LanguageStringEditWidget1() override;

	/*! The shown text is not refreshed. */
	void initLanguages(const std::string & currentLang, const std::string & thirdLang, bool showLanguageSelection);
	void set3rdLanguage(const std::string & lang);
	/*! Takes str and shows its text in the current language (English or the
		language-neutral text as fallback, which then becomes the current language's entry). */
	void setString(const ZEP::MultiLanguageString & str);
	const ZEP::MultiLanguageString & string() const { return m_string; }
	/*! The line becomes read-only; the button still opens the dialog, read-only. */
	void setReadOnly(bool readOnly);

signals:
	void editingFinished();
	void textChanged(const ZEP::MultiLanguageString & str);

public slots:
	/*! Stores text under the current language; the line stays and nothing is emitted. */
	void setText(const QString & text);

private slots:
	void on_lineEdit_textChanged(const QString & arg1);
	void on_toolButton_clicked();

private:
	std::unique_ptr<Ui::LanguageStringEditWidget1>	m_ui;
	ZEP::MultiLanguageString		m_string;
	std::string						m_currentLang;
	std::string						m_3rdLang;
	bool							m_showLanguageSelection;
	bool							m_readOnly;
};

} // namespace Pavix

#endif // Pavix_LanguageStringEditWidget1H
