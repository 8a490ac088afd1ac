#ifndef AROGUI_AddClimateDataDialogH
#define AROGUI_AddClimateDataDialogH

#include <map>
#include <memory>

#include <QDialog>
#include <QItemSelection>
#include <QString>

#include "AROGUI_Settings.h"
#include "AROGUI_StationInformation.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace ZEP {
class Path;
}

namespace AROGUI {

class Ui_AddClimateDataDialog;
class ClimateTreeModelRemote;
class ClimateItemDelegate;

/*! The dialog "Add climate data": downloads stations of the remote climate catalogue
	(tab "Remote") or imports local climate files (tab "File") into the user climate
	database, as binary climate files. Every stored station is announced with addStation.
	The dialog never accepts; several stations can be added before it is closed.
*/
class AddClimateDataDialog : public QDialog {
	Q_OBJECT
public:
	/*! Largest station file accepted from the server [bytes]. */
	static const qint64 MAX_DOWNLOAD_SIZE = 64 * 1024 * 1024;

	AddClimateDataDialog(Settings settings, QWidget * parent = nullptr);
	~AddClimateDataDialog() override;

	/*! Shows the catalogue text (a JSON array of station records) in the remote tree;
		parent is the parent of the progress display. */
	void setJsonConfig(const QString & json, QWidget * parent);
	/*! The same with the catalogue read from a file. */
	void setRemotePath(const ZEP::Path & path, QWidget * parent);

	/*! Time a download may stay without progress before it is aborted [ms]. */
	void setTransferTimeout(int ms) { m_transferTimeout = ms; }

signals:
	/*! A station of the remote tree was selected (valid until the next catalogue
		update); null when the selection holds no station. */
	void stationSelected(const AROGUI::StationInformation * station);
	/*! A station was stored in the user climate database; the record describes the stored file. */
	void addStation(AROGUI::StationInformation station);

private slots:
	void onSelectedRemote(const QItemSelection & selected, const QItemSelection &);
	void onSelectedFile(QString file);
	void on_pushButtonAdd_clicked();
	void requestFinished();
	void on_tabWidget_currentChanged(int index);

private:
	/*! The station of the first selected index of the remote tree, or null. */
	const StationInformation * selectedRemoteStation() const;
	/*! Enables "Add to local database" by the rule of the current tab. */
	void updateAddButton();
	/*! Shows or hides the data group; without it the tabs take the whole width. */
	void showDataGroup(bool show);
	void addFromRemote();
	void addFromFile();
	/*! Checks the downloaded data and stores it below the user database under the
		station it was requested for; throws ZEP::Exception when it cannot be used. */
	void storeDownload(const QByteArray & body, const StationInformation & station);

	std::unique_ptr<Ui_AddClimateDataDialog>		m_ui;
	/*! A child of the remote tree view, owned here so that it goes before the view. */
	std::unique_ptr<ClimateTreeModelRemote>		m_remoteModel;
	std::unique_ptr<ClimateItemDelegate>		m_remoteDelegate;
	Settings						m_settings;
	std::unique_ptr<QNetworkAccessManager>		m_networkManager;
	/*! The station each outstanding download was requested for. */
	std::map<QNetworkReply *, StationInformation>	m_requests;
	int								m_transferTimeout;
};

} // namespace AROGUI

#endif // AROGUI_AddClimateDataDialogH
