/*
 * Chooses the interface language and installs the matching translators for the whole process.
 * langId() reads the stored id or derives one from the system locale; installTranslator() takes an
 * id, removes the old translators, loads the new files and resets the default QLocale. setup() has
 * to come first, because each read and write of "LangID" uses the scope it stores.
 * installTranslator() stores an id only for English or once the application's own file has loaded.
 */
#include "Pavix_LanguageHandler.h"

#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "Pavix_Directories.h"

namespace Pavix {

QString LanguageHandler::m_organization;
QString LanguageHandler::m_program;
QString LanguageHandler::m_languageFilePrefix;

namespace {

std::string utf8(const QString & s) {
	return s.toUtf8().toStdString();
}

// Works on a copy because the number options belong to the locale object. QLocale::setDefault()
// reaches only QLocale objects constructed later; existing ones keep their old settings.
void setDefaultLocale(const QLocale & locale) {
	QLocale loc(locale);
	loc.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
	QLocale::setDefault(loc);
}

} // namespace


LanguageHandler & LanguageHandler::instance() {
	static LanguageHandler handler;
	return handler;
}


LanguageHandler::LanguageHandler() {
}


// Defaulted here rather than in the header, because unique_ptr needs the complete QTranslator type
// to delete it and the header only forward-declares it.
LanguageHandler::~LanguageHandler() = default;


void LanguageHandler::setup(const QString & organization, const QString & program, const QString & languageFilePrefix) {
	m_organization = organization;
	m_program = program;
	m_languageFilePrefix = languageFilePrefix;
}


QString LanguageHandler::langId() {
	const char * const FUNC_ID = "[LanguageHandler::langId]";
	QSettings config(m_organization, m_program);
	QString id = config.value("LangID", QString()).toString();
	// A stored id is returned unchecked; installTranslator() does the validation.
	if (!id.isEmpty())
		return id;

	QString name = QLocale::system().name();
	ZEP::ZEP_Message(ZEP::FormatString("System locale: '%1'.\n").arg(utf8(name)), ZEP::MT_PROGRESS, FUNC_ID, 2);
	// "de_DE" becomes "de". A name without an underscore stays whole, so "C" is returned as "C",
	// which installTranslator() then refuses.
	int pos = name.indexOf('_');
	if (pos != -1)
		name = name.left(pos);
	ZEP::ZEP_Message(ZEP::FormatString("Translation required for locale: '%1'.\n").arg(utf8(name)),
					 ZEP::MT_PROGRESS, FUNC_ID, 2);
	if (name.isEmpty())
		return QStringLiteral("en");
	return name;
}


void LanguageHandler::setLangId(QString langId) {
	QSettings config(m_organization, m_program);
	config.setValue("LangID", langId);
}


bool LanguageHandler::loadTranslator(QTranslator & translator, const QString & path) {
	QFileInfo finfo(path);
	// QTranslator::load() also tries shortened names when the exact one is missing, so the
	// existence check comes first.
	if (!finfo.exists())
		return false;
	// baseName() ends at the first dot ("qt_de.qm" gives "qt_de"), and load() appends ".qm" again
	// by itself.
	return translator.load(finfo.baseName(), finfo.absolutePath());
}


void LanguageHandler::installTranslator(QString langId) {
	const char * const FUNC_ID = "[LanguageHandler::installTranslator]";

	// Both old translators go before the id is examined, so a refused id or a failed load leaves
	// the interface in its source texts, not in the previous language.
	if (m_appTranslator != nullptr) {
		QCoreApplication::removeTranslator(m_appTranslator.get());
		m_appTranslator.reset();
	}
	if (m_qtTranslator != nullptr) {
		QCoreApplication::removeTranslator(m_qtTranslator.get());
		m_qtTranslator.reset();
	}
	// Stays "en" unless the application translator loads below; Qt's translator alone does not
	// change it.
	m_installedLangId = QStringLiteral("en");

	if (langId == "en") {
		// No file is needed for English, but the id is stored so that langId() does not fall back
		// to the system locale at the next start.
		setLangId(langId);
		setDefaultLocale(QLocale(QLocale::English));
		return;
	}

	// the id comes from settings or the command line and becomes part of file paths
	static const QRegularExpression VALID_ID(QStringLiteral("^[a-z]{2}$"));
	if (!VALID_ID.match(langId).hasMatch()) {
		ZEP::ZEP_Message(ZEP::FormatString("Invalid language id '%1', expected two lower-case letters; "
										   "no translation installed.\n").arg(utf8(langId)),
						 ZEP::MT_WARNING, FUNC_ID, 1);
		// the fields show the program's own numbers without groups, which they would refuse
		setDefaultLocale(QLocale());
		return;
	}

	const QString appPath = Directories::translationsFilePath(langId);
	const QString qtPath = Directories::qtTranslationsFilePath(langId);
	ZEP::ZEP_Message(ZEP::FormatString("App translation file path = '%1'.\n").arg(utf8(appPath)),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Qt translation file path  = '%1'.\n").arg(utf8(qtPath)),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);

	std::unique_ptr<QTranslator> qtTranslator(new QTranslator);
	if (loadTranslator(*qtTranslator, qtPath)) {
		// The member takes over only a translator that has loaded, so non-null means installed. A
		// missing Qt file is tolerated and the application file is still tried.
		m_qtTranslator = std::move(qtTranslator);
		QCoreApplication::installTranslator(m_qtTranslator.get());
		ZEP::ZEP_Message("Qt translation file loaded successfully\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	}
	else {
		ZEP::ZEP_Message(ZEP::FormatString("Could not load system translator file: 'qt_%1'.\n").arg(utf8(langId)),
						 ZEP::MT_PROGRESS, FUNC_ID, 1);
	}

	std::unique_ptr<QTranslator> appTranslator(new QTranslator);
	if (loadTranslator(*appTranslator, appPath)) {
		m_appTranslator = std::move(appTranslator);
		ZEP::ZEP_Message("Application translator loaded successfully\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		// Qt searches the translator installed last first, so the application's texts take
		// precedence over Qt's.
		QCoreApplication::installTranslator(m_appTranslator.get());
		m_installedLangId = langId;
		setLangId(langId);
	}
	else {
		ZEP::ZEP_Message(ZEP::FormatString("Could not load application translator file: '%1'.\n").arg(utf8(appPath)),
						 ZEP::MT_PROGRESS, FUNC_ID, 1);
	}

	// any other language keeps its locale (a French system writes "1800,5"), without groups:
	// the fields refuse groups, so numbers the program itself shows must have none
	setDefaultLocale(langId == "de" ? QLocale(QLocale::German) : QLocale());
}

} // namespace Pavix
