#ifndef Pavix_AutoUpdaterH
#define Pavix_AutoUpdaterH

#include <QList>
#include <QMap>
#include <QNetworkRequest>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;
class QWidget;

namespace Pavix {

/*! Checks a web server for a newer version: downloads the update-information file,
	reads the installer listed for Linux, its version and the change logs.
	A silent check reports through updateInfoRetrieved(); an interactive check shows
	an error box, the no-update dialog or the update dialog.

	Only https addresses are contacted and server certificates are always verified.

	Update-information file:
	\code
	linux:setup_3.6.0_x86-64.run
	---HeaderEnd---
	[lang:de]
	<html text>
	[lang:en]
	<html text>
	\endcode
*/
class AutoUpdater : public QObject {
	Q_OBJECT
public:
	explicit AutoUpdater(QObject * parent = nullptr);

	/*! Starts a check. url is the address of the update-information file; an empty or
		non-https address is refused (reported like a failed download, nothing is sent).
	*/
	void checkForUpdateInfo(const QString & url, const char * currentVersion, bool interactive, QString skippedVersion);

	/*! Modal dialog "No update available" with the change log. */
	void showChangelogInfo(QWidget * parent);

	/*! Runs the update dialog; returns true if the user chose to skip newVersion. */
	static bool showUpdateDialog(QWidget * parent, QString currentVersion, QString newVersion,
								 QString changeLogText, QMap<QString, QString> changeLogs, QString installerUrl);

	/*! True for addresses the updater may contact: valid https URLs with a host. */
	static bool isAcceptedAddress(const QUrl & url);
	/*! The GET request used for every download of the updater and its dialog:
		follows only redirects that stay on https, verifies certificates. */
	static QNetworkRequest createRequest(const QUrl & url);
	/*! Extra CA certificates trusted in addition to the system ones (for tests with a
		self-signed loopback server). */
	static void setAdditionalCaCertificates(const QList<QSslCertificate> & certificates);

	const QString & changeLogText() const { return m_changeLogText; }
	const QMap<QString, QString> & changeLogs() const { return m_changeLogs; }
	const QString & newVersion() const { return m_newVersion; }
	const QString & installerUrl() const { return m_installerUrl; }

signals:
	/*! Result of a silent check: 0 installer listed (with its version), 1 none listed,
		2 download failed. */
	void updateInfoRetrieved(int res, QString newVersion);
	/*! The user chose in the update dialog to skip this version. */
	void updateRejected(QString rejectedVersion);

public slots:
	void downloadFinished(QNetworkReply * reply);
	void onSslErrors(QNetworkReply * reply, const QList<QSslError> & errors);

private:
	/*! Reports a check that could not be sent or whose answer was unusable. */
	void reportFailure();
	/*! Reads header entries, change-log text and sections; returns the "linux" value. */
	QString parseUpdateInfo(const QString & text);

	QString					m_changeLogText;
	QMap<QString, QString>	m_changeLogs;
	QString					m_newVersion;
	QString					m_currentVersion;
	QString					m_updateInfoDir;
	QString					m_installerUrl;
	QString					m_skippedVersion;
	bool					m_interactive = false;
	QNetworkAccessManager	*m_networkManager = nullptr;
};

} // namespace Pavix

#endif // Pavix_AutoUpdaterH
