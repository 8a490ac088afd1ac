/*
 * Sets the default configuration and turns database placeholders in climate file paths into real
 * directories.
 */
#include "AROGUI_Settings.h"

#include <QDir>

namespace AROGUI {

Settings::Settings() :
	m_langId("en"),
	m_dontUseNativeFileDialog(true)
{
	const char * const colors[5] = { "#e00000", "#5e8deb", "#ffee00", "#8c0098", "#3bd700" };
	for (int i = 0; i < 5; ++i)
		m_dataTypeColors[i] = QColor(QString::fromLatin1(colors[i]));
}


std::string resolveDatabasePath(const Settings & settings, const std::string & path, int source) {
	QString placeholder;
	QString dir;
	if (source == CLIMATE_DATABASE) {
		placeholder = QStringLiteral("${Climate Database}");
		dir = settings.m_climateDatabaseDir;
	}
	else if (source == USER_CLIMATE_DATABASE) {
		placeholder = QStringLiteral("${User Climate Database}");
		dir = settings.m_userClimateDatabaseDir;
	}
	else
		return path;

	QString text = QString::fromStdString(path);
	if (!text.startsWith(placeholder))
		return path;
	// Leading separators must go, since absoluteFilePath returns an absolute path unchanged and
	// would ignore the database directory. With the directory /data/db, "${Climate
	// Database}/Europe/a.kvb" becomes /data/db/Europe/a.kvb.
	text = text.mid(placeholder.size());
	while (text.startsWith('/') || text.startsWith('\\'))
		text.remove(0, 1);
	text = QDir::fromNativeSeparators(text);
	return QDir(dir).absoluteFilePath(text).toStdString();
}

} // namespace AROGUI
