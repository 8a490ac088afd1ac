#ifndef Pavix_SettingsH
#define Pavix_SettingsH

#include <QByteArray>
#include <QMap>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace ZEP {
	class ArgParser;
}

namespace Pavix {

/*! Persistent preferences of a desktop application. Values live in memory; only
	read(), readMainWindowSettings() and write() touch the settings store.
	Derive from it to add application-specific values.
*/
class Settings {
public:
	Settings(const QString & organization, const QString & appName);
	virtual ~Settings();

	/*! Resets the values to the program defaults. */
	virtual void setDefaults();
	/*! Registers "no-splash" and "lang"; call once per parser, before parsing. */
	virtual void updateArgParser(ZEP::ArgParser & argParser);
	/*! Takes the parsed command-line values over (they win over stored values). */
	virtual void applyCommandLineArgs(const ZEP::ArgParser & argParser);
	/*! Loads every key except the main window's geometry and state; missing keys keep the current values. */
	virtual void read();
	virtual void readMainWindowSettings(QByteArray & geometry, QByteArray & state);
	/*! Stores every key. */
	virtual void write(QByteArray geometry, QByteArray state);

	/*! Starts the configured text editor on the file; true when it started. */
	bool openFileInTextEditor(QWidget * parent, const QString & filepath) const;

	/*! Information box with a "Do not show this dialog again." check box. */
	void showDoNotShowAgainMessage(QWidget * parent, const QString & doNotShowAgainDialogID,
								   const QString & title, const QString & msg);
	/*! Question box with the same check box; once silenced, returns the stored answer. */
	QMessageBox::StandardButton showDoNotShowAgainQuestion(QWidget * parent, const QString & doNotShowAgainDialogID,
														   const QString & title, const QString & question,
														   QMessageBox::StandardButtons buttons);

	QString							m_organization;
	QString							m_appName;
	QString							m_initialProjectFile;
	QString							m_installDir;
	bool							m_noSplashScreen;
	/*! The list is trimmed by the application, not here. */
	unsigned int					m_maxRecentProjects;
	QStringList						m_recentProjects;
	unsigned int					m_undoSize;
	QString							m_lastProjectFile;
	QString							m_textEditorExecutable;
	QString							m_langId;
	bool							m_dontUseNativeDialogs;
	int								m_userLogLevelConsole;
	int								m_userLogLevelLogfile;
	QMap<QString, bool>				m_doNotShowAgainDialogs;
	QMap<QString, QMessageBox::StandardButton>	m_doNotShowAgainDialogAnswers;
};

} // namespace Pavix

#endif // Pavix_SettingsH
