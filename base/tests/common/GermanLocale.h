#ifndef GermanLocaleH
#define GermanLocaleH

// A C locale with a decimal comma, as a program gets it on a German desktop: the application
// object (or the host program of an FMU) sets the C locale from the environment. The test
// machines have no such locale installed; it is compiled into a folder of the test.

#include <clocale>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include "EnvironmentScope.h"

namespace testsupport {

inline const char * germanLocaleName() { return "de_DE.UTF-8"; }

/*! Compiles the German locale into dir; empty when done, else why not. unavailable is set when
	the machine lacks what it takes (the test then skips with the reason). */
inline std::string compileGermanLocale(const QString & dir, bool & unavailable) {
	unavailable = false;
	const QString localedef = QStandardPaths::findExecutable("localedef");
	if (localedef.isEmpty() || !QFileInfo::exists("/usr/share/i18n/locales/de_DE")) {
		unavailable = true;
		return "needs localedef and the locale source /usr/share/i18n/locales/de_DE (Debian package locales)";
	}
	QProcess p;
	p.setProcessChannelMode(QProcess::MergedChannels);
	p.start(localedef, {"-i", "de_DE", "-f", "UTF-8", dir + "/" + germanLocaleName()});
	if (!p.waitForFinished(120000)) {
		p.kill();
		p.waitForFinished(5000);
		return "localedef did not end within 120 s";
	}
	if (!QFileInfo::exists(dir + "/" + germanLocaleName() + "/LC_NUMERIC"))
		return "localedef made no numeric part: " + p.readAll().toStdString();
	return std::string();
}

/*! Sets the C locale from an environment that asks for the German locale compiled into dir, as
	the application object does, and the Qt locale to German, as the German interface does; the
	earlier ones come back at the end. */
class GermanLocale {
public:
	explicit GermanLocale(const QString & dir) :
		m_cLocale(std::setlocale(LC_ALL, nullptr)),
		m_qtLocale(QLocale()),
		m_locpath("LOCPATH", QFile::encodeName(dir)),
		m_lcAll("LC_ALL", germanLocaleName())
	{
		m_set = std::setlocale(LC_ALL, "") != nullptr;
		QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	}
	~GermanLocale() {
		QLocale::setDefault(m_qtLocale);
		std::setlocale(LC_ALL, m_cLocale.c_str());
	}
	GermanLocale(const GermanLocale &) = delete;
	GermanLocale & operator=(const GermanLocale &) = delete;

	bool set() const { return m_set; }

private:
	std::string			m_cLocale;
	QLocale				m_qtLocale;
	EnvironmentScope	m_locpath;
	EnvironmentScope	m_lcAll;
	bool				m_set = false;
};

} // namespace testsupport

#endif // GermanLocaleH
