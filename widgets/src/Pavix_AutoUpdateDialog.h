#ifndef Pavix_AutoUpdateDialogH
#define Pavix_AutoUpdateDialogH

#include <memory>

#include <QDialog>
#include <QMap>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace Pavix {

namespace Ui {
	class AutoUpdateDialog;
}

/*! Offers a newer version: shows both version numbers and the change log, downloads
	the installer into a folder the user picks, or lets the user skip this version.
	Nothing downloaded is executed.
*/
class AutoUpdateDialog : public QDialog {
	Q_OBJECT
public:
	explicit AutoUpdateDialog(QWidget * parent = nullptr);
	~AutoUpdateDialog() override;

	/*! Fills the dialog, runs it modally and returns the dialog's result code. */
	int run(const QString & currentVersion, const QString & newVersion, const QString & changeLogText,
			const QMap<QString, QString> & changeLogs, const QString & installerUrl);

	/*! True once the user confirmed skipping this version. */
	bool skipUpdate() const { return m_skipUpdate; }

private slots:
	void on_pushButtonDownload_clicked();
	void onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
	void onDownloadFinished(QNetworkReply * reply);
	void on_pushButtonSkipUpdate_clicked();

private:
	bool					m_skipUpdate = false;
	/*! Chosen folder; after a stored download the installer's path. */
	QString					m_downloadLocation;
	std::unique_ptr<Ui::AutoUpdateDialog>	m_ui;
	QString					m_installerUrl;
	QNetworkAccessManager	*m_networkManager;
};

} // namespace Pavix

#endif // Pavix_AutoUpdateDialogH
