#ifndef Pavix_LanguageHandlerH
#define Pavix_LanguageHandlerH

#include <memory>

#include <QString>

class QTranslator;

namespace Pavix {

/*! Holds the user-interface language (setting "LangID") and installs the translators
	of the application and of Qt. One object per process, see instance().
	A new language takes effect when installTranslator() runs at the next start.
*/
class LanguageHandler {
public:
	/*! The one object. */
	static LanguageHandler & instance();

	/*! Stores the settings scope and the prefix of the application's translation files.
		Call once, before anything else. */
	static void setup(const QString & organization, const QString & program, const QString & languageFilePrefix);

	/*! The stored language id, else the language of the system locale, else "en". */
	static QString langId();
	/*! Stores a new language id; installed translators stay as they are. */
	static void setLangId(QString langId);

	/*! Replaces the installed translators by those of langId and sets the default
		locale for "en" and "de". Ids that are not two lower-case letters are refused.
	*/
	void installTranslator(QString langId);
	/*! The language the interface speaks now: that of the installed application translator,
		"en" while none is installed (a language chosen for the next start is langId()). */
	QString installedLangId() const { return m_installedLangId; }

	~LanguageHandler();
	LanguageHandler(const LanguageHandler &) = delete;
	LanguageHandler & operator=(const LanguageHandler &) = delete;

private:
	LanguageHandler();

	/*! Loads the translator from the file at path; false if missing or unreadable. */
	static bool loadTranslator(QTranslator & translator, const QString & path);

	static QString	m_organization;
	static QString	m_program;
	static QString	m_languageFilePrefix;

	/*! Translator of the application's own texts, null while none is installed. */
	std::unique_ptr<QTranslator>	m_appTranslator;
	/*! Translator of Qt's texts, null while none is installed. */
	std::unique_ptr<QTranslator>	m_qtTranslator;
	/*! See installedLangId(). */
	QString							m_installedLangId = QStringLiteral("en");
};

} // namespace Pavix

#endif // Pavix_LanguageHandlerH
