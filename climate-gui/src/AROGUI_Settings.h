#ifndef AROGUI_SettingsH
#define AROGUI_SettingsH

#include <string>

#include <QColor>
#include <QString>

namespace AROGUI {

/*! Where a climate file lives. Stored as int in station records. */
enum ClimateSource {
	/*! Standard climate database, placeholder "${Climate Database}". */
	CLIMATE_DATABASE,
	/*! User climate database, placeholder "${User Climate Database}". */
	USER_CLIMATE_DATABASE,
	/*! A user's own file, referred to by its absolute path. */
	ABSOLUTE_FILE_PATH,
	/*! A user's own file, relative to the project directory. */
	PROJECT_RELATIVE_FILE_PATH,
	/*! A station of the remote catalogue. */
	REMOTE_CATALOGUE,
	/*! Unknown; a path given with it is used unchanged. */
	UNDEFINED_SOURCE
};

/*! Configuration of the climate selection library, copied by value into every
	widget and model that needs it. The library never reads a settings store itself.
*/
struct Settings {
	Settings();

	/*! Language id of the user interface, also used to pick multi-language names. */
	QString		m_langId;
	/*! True: the library's file choosers use Qt's own file dialog. */
	bool		m_dontUseNativeFileDialog;
	/*! Colours of the data-type markers: air temperature, relative humidity,
		short-wave radiation, long-wave radiation, driving rain. */
	QColor		m_dataTypeColors[5];
	/*! Directory of the standard climate database. */
	QString		m_climateDatabaseDir;
	/*! Directory of the user climate database. */
	QString		m_userClimateDatabaseDir;
	/*! Base address of the remote climate catalogue, without trailing slash.
		Empty by default: only the application decides which server to contact. */
	QString		m_remoteBaseUrl;
};

/*! Resolves a path written with a database placeholder: for CLIMATE_DATABASE and
	USER_CLIMATE_DATABASE a leading placeholder is replaced by the database directory
	of the settings; every other path (and every other source) is returned unchanged.
	Paths are UTF-8 text.
*/
std::string resolveDatabasePath(const Settings & settings, const std::string & path, int source);

} // namespace AROGUI

#endif // AROGUI_SettingsH
