/*
 * Fetches a small text file over https, picks out the installer name for Linux and the change
 * logs, and reports the result by signal or by dialog. checkForUpdateInfo() stores versions and
 * mode in members and sends the request; the answer arrives later in downloadFinished(), which
 * reads those members. That slot runs the text through parseUpdateInfo() and takes the offered
 * version from the installer's name. The members describe one check, so a second call overwrites
 * what a pending answer will read.
 */
#include "Pavix_AutoUpdater.h"

#include <QDebug>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_Version.h>
#include <ZEP_messages.h>

#include "Pavix_AutoUpdateDialog.h"
#include "Pavix_LanguageHandler.h"

namespace Pavix {

namespace {

const char * const SEPARATOR = "---HeaderEnd---";

std::string utf8(const QString & s) {
	return s.toUtf8().toStdString();
}

// One list for the whole program, created on first use. The returned reference is what
// setAdditionalCaCertificates() assigns to, and requests created afterwards pick the certificates
// up.
QList<QSslCertificate> & additionalCaCertificates() {
	static QList<QSslCertificate> certs;
	return certs;
}

/*! The change log of the current language, else the English one (may be empty). */
QString changeLogForLanguage(const QMap<QString, QString> & changeLogs) {
	const QString lang = LanguageHandler::langId();
	// A section that exists but is empty counts as found: the result is then empty and English is
	// not tried.
	if (changeLogs.contains(lang))
		return changeLogs.value(lang);
	if (lang != "en" && changeLogs.contains("en"))
		return changeLogs.value("en");
	return QString();
}

/*! The last path component of a name given by the server, "" for none. */
QString plainFileName(const QString & name) {
	// Both separators are looked for and the later one wins: "a/b\c.run" gives "c.run". With
	// neither present pos is -1, so mid(0) keeps the whole name; a trailing separator leaves an
	// empty name.
	int pos = qMax(name.lastIndexOf('/'), name.lastIndexOf('\\'));
	QString fname = name.mid(pos + 1);
	if (fname == "." || fname == "..")
		return QString();
	return fname;
}

} // namespace


AutoUpdater::AutoUpdater(QObject * parent) :
	QObject(parent),
	m_networkManager(new QNetworkAccessManager(this))
{
	// Every reply of this manager ends in downloadFinished(), successful or not, so that slot is
	// where replies are released.
	connect(m_networkManager, &QNetworkAccessManager::finished, this, &AutoUpdater::downloadFinished);
	connect(m_networkManager, &QNetworkAccessManager::sslErrors, this, &AutoUpdater::onSslErrors);
}


bool AutoUpdater::isAcceptedAddress(const QUrl & url) {
	// QUrl keeps the scheme in lower case, so an exact comparison also matches an address typed as
	// "HTTPS".
	return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}


QNetworkRequest AutoUpdater::createRequest(const QUrl & url) {
	QNetworkRequest request(url);
	// never follow a redirect from https to http
	request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
	const QList<QSslCertificate> & extra = additionalCaCertificates();
	if (!extra.isEmpty()) {
		// Starts from a copy of the default configuration and appends to it, so the system
		// certificates stay in use next to the extra ones.
		QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
		conf.addCaCertificates(extra);
		request.setSslConfiguration(conf);
	}
	return request;
}


void AutoUpdater::setAdditionalCaCertificates(const QList<QSslCertificate> & certificates) {
	additionalCaCertificates() = certificates;
}


void AutoUpdater::checkForUpdateInfo(const QString & url, const char * currentVersion, bool interactive,
									 QString skippedVersion)
{
	const char * const FUNC_ID = "[AutoUpdater::checkForUpdateInfo]";
	m_currentVersion = currentVersion != nullptr ? QString::fromUtf8(currentVersion) : QString();
	m_interactive = interactive;
	m_skippedVersion = skippedVersion;

	const QUrl parsedUrl(url, QUrl::TolerantMode);
	const QString urlText = parsedUrl.toString();
	int pos = urlText.lastIndexOf('/');
	// The installer is expected beside the information file, so the text before the last slash is
	// kept: ".../updates/info.txt" becomes ".../updates", and downloadFinished() appends "/" and
	// the file name.
	m_updateInfoDir = pos == -1 ? urlText : urlText.left(pos);

	if (url.trimmed().isEmpty()) {
		ZEP::ZEP_Message("No update-information address configured, update check skipped.",
						 ZEP::MT_PROGRESS, FUNC_ID, 3);
		// The failure is reported from the event loop, after this call has returned, as with a
		// real download. Passing this as context drops the report if the updater is destroyed
		// first.
		QTimer::singleShot(0, this, [this]() { reportFailure(); });
		return;
	}
	if (!isAcceptedAddress(parsedUrl)) {
		ZEP::ZEP_Message(ZEP::FormatString("Update-information address '%1' refused, only https addresses are "
										   "accepted.").arg(utf8(url)),
						 ZEP::MT_ERROR, FUNC_ID, -1);
		QTimer::singleShot(0, this, [this]() { reportFailure(); });
		return;
	}
	m_networkManager->get(createRequest(parsedUrl));
}


void AutoUpdater::reportFailure() {
	if (m_interactive) {
		QWidget * parentWidget = qobject_cast<QWidget *>(parent());
		QMessageBox::critical(parentWidget, tr("Connection error"), tr("Could not retrieve update information."));
	}
	else {
		emit updateInfoRetrieved(2, QString());
	}
}


QString AutoUpdater::parseUpdateInfo(const QString & text) {
	QString header = text;
	int sepPos = text.indexOf(QLatin1String(SEPARATOR));
	if (sepPos != -1) {
		// Only the part before the separator is searched for header entries, so a change-log line
		// such as "linux:x" cannot be mistaken for one.
		header = text.left(sepPos);
		m_changeLogText = text.mid(sepPos + static_cast<int>(qstrlen(SEPARATOR)));
		const QStringList pieces = m_changeLogText.split(QStringLiteral("[lang:"));
		for (const QString & piece : pieces) {
			// After the split a section looks like "de]\ntext": index 2 is the bracket, index 3
			// the newline, and the text starts at 4. This needs a two-letter language code and a
			// bare newline after the bracket; other pieces, such as the text before the first
			// section, are passed over.
			if (piece.length() > 3 && piece.at(2) == QLatin1Char(']') && piece.at(3) == QLatin1Char('\n'))
				m_changeLogs[piece.left(2)] = piece.mid(4);
		}
	}

	QMap<QString, QString> entries;
	const QStringList lines = header.split('\n');
	for (const QString & rawLine : lines) {
		const QStringList tokens = rawLine.trimmed().split(':');
		// A line counts only with exactly one colon, so values cannot contain one. For a repeated
		// key the last line wins, and without a "linux" entry the result is empty.
		if (tokens.size() == 2)
			entries[tokens[0]] = tokens[1];
	}
	return entries.value(QStringLiteral("linux"));
}


void AutoUpdater::downloadFinished(QNetworkReply * reply) {
	const char * const FUNC_ID = "[AutoUpdater::downloadFinished]";
	QWidget * parentWidget = qobject_cast<QWidget *>(parent());

	if (reply->error() != QNetworkReply::NoError) {
		// valueToKey() returns null for a code without an enumerator, and a std::string must not
		// be built from null.
		const char * name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
		ZEP::ZEP_Message(ZEP::FormatString("Network error: %1").arg(std::string(name != nullptr ? name : "")),
						 ZEP::MT_ERROR, FUNC_ID, -1);
		reportFailure();
		// The reply is still emitting its signal here, so it is released through the event loop
		// instead of deleted at once. Each way out of this slot has to do the same.
		reply->deleteLater();
		return;
	}

	const QString text = QString::fromUtf8(reply->readAll());
	// the server names a file in its own directory: keep only the plain file name
	QString value = plainFileName(parseUpdateInfo(text));
	// The version is the second field between underscores: "setup_3.6.0_x86-64.run" yields
	// "3.6.0". A name without an underscore is handled as if no installer were listed.
	const QStringList fields = value.split('_');
	if (fields.size() >= 2)
		m_newVersion = fields[1];
	else
		value.clear();

	if (value.isEmpty()) {
		if (m_interactive)
			showChangelogInfo(parentWidget);
		else
			emit updateInfoRetrieved(1, QString());
		reply->deleteLater();
		return;
	}

	m_installerUrl = m_updateInfoDir + "/" + value;
	// A silent check compares no versions: result 0 means only that an installer is listed, and
	// the receiver decides whether it is newer. The installer address is set before the signal, so
	// a directly connected slot can already read it.
	if (!m_interactive) {
		emit updateInfoRetrieved(0, m_newVersion);
		reply->deleteLater();
		return;
	}

	// version texts come from the server and the settings: a bad one must not escape this slot
	bool newer = false;
	try {
		newer = ZEP::Version::lesserVersionNumber(utf8(m_currentVersion), utf8(m_newVersion));
	}
	catch (std::exception & ex) {
		if (ZEP::Exception * zex = dynamic_cast<ZEP::Exception *>(&ex))
			zex->writeMsgStackToError();
		else
			ZEP::ZEP_Message(std::string(ex.what()), ZEP::MT_ERROR, FUNC_ID, -1);
		ZEP::ZEP_Message(ZEP::FormatString("Invalid version numbers in update check: running version '%1', "
										   "offered version '%2'.").arg(utf8(m_currentVersion)).arg(utf8(m_newVersion)),
						 ZEP::MT_ERROR, FUNC_ID, -1);
		QMessageBox::critical(parentWidget, tr("Connection error"), tr("Could not retrieve update information."));
		reply->deleteLater();
		return;
	}

	if (!newer) {
		showChangelogInfo(parentWidget);
		reply->deleteLater();
		return;
	}

	// The offered version must exceed the higher of the running and the skipped version. Running
	// 3.5.0 with 3.6.0 skipped gives the threshold 3.6.0: 3.6.0 is not offered again, 3.7.0 is.
	QString threshold = m_currentVersion;
	if (!m_skippedVersion.isEmpty()) {
		// This has its own try block because an unreadable skipped version should not end the
		// check; the threshold then stays at the running version.
		try {
			if (ZEP::Version::lesserVersionNumber(utf8(m_currentVersion), utf8(m_skippedVersion)))
				threshold = m_skippedVersion;
		}
		catch (std::exception & ex) {
			if (ZEP::Exception * zex = dynamic_cast<ZEP::Exception *>(&ex))
				zex->writeMsgStackToError();
			ZEP::ZEP_Message(ZEP::FormatString("Invalid skipped version '%1' ignored.").arg(utf8(m_skippedVersion)),
							 ZEP::MT_WARNING, FUNC_ID, -1);
		}
	}

	bool offer = false;
	try {
		offer = ZEP::Version::lesserVersionNumber(utf8(threshold), utf8(m_newVersion));
	}
	catch (std::exception &) {
		// cannot happen: both numbers were compared above
	}
	if (offer) {
		if (showUpdateDialog(parentWidget, m_currentVersion, m_newVersion, m_changeLogText, m_changeLogs,
							 m_installerUrl))
		{
			emit updateRejected(m_newVersion);
		}
	}
	reply->deleteLater();
}


// The errors are only logged. As ignoreSslErrors() is not called, Qt fails the connection and the
// reply reaches downloadFinished() with an error.
void AutoUpdater::onSslErrors(QNetworkReply * /*reply*/, const QList<QSslError> & errors) {
	for (const QSslError & err : errors)
		qCritical() << err.errorString();
}


void AutoUpdater::showChangelogInfo(QWidget * parent) {
	QDialog dlg(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
	dlg.setWindowTitle(tr("No update available"));

	QVBoxLayout * lay = new QVBoxLayout(&dlg);
	QLabel * label = new QLabel(tr("There is currently no update available for this software and platform/OS."), &dlg);
	lay->addWidget(label);
	QPlainTextEdit * edit = new QPlainTextEdit(&dlg);
	edit->setReadOnly(true);
	edit->setFont(QFont("Monospace", 8));
	edit->setLineWrapMode(QPlainTextEdit::NoWrap);
	lay->addWidget(edit);

	QString log = changeLogForLanguage(m_changeLogs);
	// Without a usable language section the raw text is shown, starting at the word "CHANGES" if
	// it occurs, which leaves out whatever precedes it.
	if (log.isEmpty()) {
		int pos = m_changeLogText.indexOf(QLatin1String("CHANGES"));
		log = pos == -1 ? m_changeLogText : m_changeLogText.mid(pos);
	}
	edit->setPlainText(log);

	QScreen * screen = nullptr;
	// windowHandle() is null until the native window exists, hence the check and the fallback to
	// the primary screen.
	if (parent != nullptr && parent->window()->windowHandle() != nullptr)
		screen = parent->window()->windowHandle()->screen();
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen != nullptr) {
		const QRect geo = screen->geometry();
		// Takes 60 % of the screen width and 80 % of its height, for example 1152 x 864 on a 1920
		// x 1080 screen.
		dlg.resize(static_cast<int>(geo.width() * 0.6), static_cast<int>(geo.height() * 0.8));
	}
	dlg.exec();
}


bool AutoUpdater::showUpdateDialog(QWidget * parent, QString currentVersion, QString newVersion,
								   QString changeLogText, QMap<QString, QString> changeLogs, QString installerUrl)
{
	AutoUpdateDialog dlg(parent);
	dlg.run(currentVersion, newVersion, changeLogText, changeLogs, installerUrl);
	// The dialog's result code is ignored: only a confirmed skip counts, so simply closing the
	// dialog does not reject the version.
	return dlg.skipUpdate();
}

} // namespace Pavix
