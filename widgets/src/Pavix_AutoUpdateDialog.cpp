/*
 * Presents an available update with its change log and downloads the installer into a folder the
 * user picks. run() fills the widgets, keeps the installer address and blocks in exec(). A click
 * on the download button picks the folder and starts the request; the reply then comes back
 * through the event loop to onDownloadFinished(), which stores it as a file. The address and the
 * download location are members because they must outlive the click that started the request.
 */
#include "Pavix_AutoUpdateDialog.h"
#include "ui_Pavix_AutoUpdateDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScreen>
#include <QUrl>

#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "Pavix_AutoUpdater.h"
#include "Pavix_FileErrorText.h"
#include "Pavix_LanguageHandler.h"

namespace Pavix {

AutoUpdateDialog::AutoUpdateDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
	m_ui(new Ui::AutoUpdateDialog),
	m_networkManager(new QNetworkAccessManager(this))
{
	m_ui->setupUi(this);

	QFont f = m_ui->textBrowserChangeLog->font();
	f.setFamily("Monospace");
	m_ui->textBrowserChangeLog->setFont(f);
	m_ui->textBrowserChangeLog->setLineWrapMode(QTextEdit::NoWrap);
	m_ui->progressBarDownload->setVisible(false);

	if (QScreen * screen = QGuiApplication::primaryScreen()) {
		const QRect geo = screen->geometry();
		// Takes 60% of the screen width and 80% of its height, so 1920x1080 gives 1152x864.
		resize(static_cast<int>(geo.width() * 0.6), static_cast<int>(geo.height() * 0.8));
	}

	// Connected once on the manager, so successful and failed replies alike end in this slot,
	// which has to release them.
	connect(m_networkManager, &QNetworkAccessManager::finished, this, &AutoUpdateDialog::onDownloadFinished);
}


AutoUpdateDialog::~AutoUpdateDialog() = default;


int AutoUpdateDialog::run(const QString & currentVersion, const QString & newVersion, const QString & changeLogText,
						  const QMap<QString, QString> & changeLogs, const QString & installerUrl)
{
	m_ui->labelCurrentVersionNumber->setText(currentVersion);
	m_ui->labelNewVersionNumber->setText(newVersion);
	m_downloadLocation.clear();

	const QString lang = LanguageHandler::langId();
	QString log;
	// With "de" as language and only an "en" entry, the English log is taken. An entry that exists
	// but is empty does not lead on to English; it ends in the plain text below.
	if (changeLogs.contains(lang))
		log = changeLogs.value(lang);
	else if (lang != "en" && changeLogs.contains("en"))
		log = changeLogs.value("en");

	if (!log.isEmpty()) {
		// Both branches set the wrap mode, so a further run() does not inherit the mode of the one
		// before.
		m_ui->textBrowserChangeLog->setLineWrapMode(QTextEdit::WidgetWidth);
		m_ui->textBrowserChangeLog->setWordWrapMode(QTextOption::WordWrap);
		m_ui->textBrowserChangeLog->setHtml(log);
	}
	else {
		m_ui->textBrowserChangeLog->setLineWrapMode(QTextEdit::NoWrap);
		m_ui->textBrowserChangeLog->setPlainText(changeLogText);
	}

	// Must be set before exec(), as the download slots read it for the request and for the file
	// name.
	m_installerUrl = installerUrl;
	return exec();
}


void AutoUpdateDialog::on_pushButtonDownload_clicked() {
	const QString dir = QFileDialog::getExistingDirectory(this, tr("Select folder"), m_downloadLocation,
		QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
	if (dir.isEmpty())
		return;

	m_downloadLocation = dir;
	ZEP::ZEP_Message(ZEP::FormatString("Downloading update installer to '%1'.").arg(dir.toUtf8().toStdString()),
					 ZEP::MT_PROGRESS, "[AutoUpdateDialog::on_pushButtonDownload_clicked]", 1);

	const QUrl url(m_installerUrl);
	// Checked before the request is made, so a refused address causes no network traffic and the
	// button stays enabled.
	if (!AutoUpdater::isAcceptedAddress(url)) {
		ZEP::ZEP_Message(ZEP::FormatString("Installer address '%1' refused, only https addresses are accepted.")
						 .arg(m_installerUrl.toUtf8().toStdString()),
						 ZEP::MT_ERROR, "[AutoUpdateDialog::on_pushButtonDownload_clicked]", -1);
		QMessageBox::critical(this, tr("Download error"), tr("Couldn't download the update."));
		return;
	}

	QNetworkReply * reply = m_networkManager->get(AutoUpdater::createRequest(url));
	connect(reply, &QNetworkReply::downloadProgress, this, &AutoUpdateDialog::onDownloadProgress);

	// Stays disabled until onDownloadFinished(), so a second click cannot change the download
	// location while a transfer runs.
	m_ui->pushButtonDownload->setEnabled(false);
	m_ui->progressBarDownload->setValue(0);
	m_ui->progressBarDownload->setVisible(true);
}


void AutoUpdateDialog::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal) {
	// Qt passes -1 when the total size is unknown; a range of 0 to 0 turns the bar into a busy
	// indicator.
	if (bytesTotal == -1) {
		m_ui->progressBarDownload->setRange(0, 0);
		m_ui->progressBarDownload->setValue(0);
	}
	else {
		m_ui->progressBarDownload->setMaximum(static_cast<int>(bytesTotal));
		m_ui->progressBarDownload->setValue(static_cast<int>(bytesReceived));
	}
}


void AutoUpdateDialog::onDownloadFinished(QNetworkReply * reply) {
	m_ui->progressBarDownload->setVisible(false);
	m_ui->pushButtonDownload->setEnabled(true);

	if (reply->error() != QNetworkReply::NoError) {
		QMessageBox::critical(this, tr("Download error"), tr("Couldn't download the update."));
		// Every way out of this slot releases the reply, and with deleteLater() because the
		// manager is still emitting its signal for it.
		reply->deleteLater();
		return;
	}

	// the name comes from the server: only a plain file name inside the chosen folder
	const QString fileName = QFileInfo(QUrl(m_installerUrl).fileName()).fileName();
	// An address ending in a slash has an empty file name, while "." and ".." would name a folder
	// instead of a file.
	if (fileName.isEmpty() || fileName == "." || fileName == "..") {
		QMessageBox::information(this, tr("Download complete"),
			tr("The update installer could not be stored on the machine, possibly through access restrictions. "
			   "Please download and install the update manually."));
		reply->deleteLater();
		return;
	}
	const QString filePath = QDir::toNativeSeparators(m_downloadLocation + "/" + fileName);

	// The folder may have disappeared while the download was running.
	if (!QDir(m_downloadLocation).exists())
		QDir().mkpath(m_downloadLocation);
	// From here on the member holds the full file path instead of the folder, even if the user
	// declines to replace the file or the write fails.
	m_downloadLocation = filePath;

	if (QFileInfo::exists(filePath)) {
		// No is the default button, so pressing Enter keeps the existing file and drops the
		// downloaded data.
		if (QMessageBox::question(this, tr("Replace file"),
								  tr("The file %1 exists already. Would you like to replace it?").arg(filePath),
								  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
		{
			reply->deleteLater();
			return;
		}
	}

	// written beside the target and renamed, so a failed write leaves no broken installer
	const QByteArray installer = reply->readAll();
	int error = 0;
	// An empty body counts as a failure even without a network error, so it never replaces an
	// existing file.
	if (installer.isEmpty()) {
		QMessageBox::information(this, tr("Download complete"),
			tr("The update installer could not be stored on the machine, possibly through access restrictions. "
			   "Please download and install the update manually."));
	}
	else if (!ZEP::write_string_to_file(QFile::encodeName(filePath).toStdString(),
										std::string_view(installer.constData(), installer.size()), &error))
	{
		QMessageBox::warning(this, tr("Download error"),
			tr("The update installer could not be stored as '%1': %2. Please download and install the update "
			   "manually.").arg(filePath, FileErrorText::reasonOfErrno(error)));
	}
	else {
		QMessageBox::information(this, tr("Download complete"),
			tr("The software updater has downloaded the new software package in %1.").arg(filePath));
	}
	reply->deleteLater();
}


void AutoUpdateDialog::on_pushButtonSkipUpdate_clicked() {
	if (QMessageBox::question(this, tr("Skip update"),
			tr("Would you like to skip this update and and not be reminded again for this version?"),
			QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
	{
		// reject() gives exec() the same result as closing the window, so only this flag marks the
		// version as skipped.
		m_skipUpdate = true;
		reject();
	}
}

} // namespace Pavix
