#include "AROGUI_AddClimateDataDialog.h"
#include "ui_AROGUI_AddClimateDataDialog.h"

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_Path.h>

#include <Pavix_FileErrorText.h>

#include "AROGUI_ClimateItemDelegate.h"
#include "AROGUI_ClimateTreeModelRemote.h"
#include "AROGUI_ErrorGuard.h"
#include "AROGUI_NetworkRequest.h"

namespace AROGUI {

namespace {

QString fileErrorText(const QString & file, int error) {
	return AddClimateDataDialog::tr("The climate data file '%1' could not be written: %2.")
		.arg(file, Pavix::FileErrorText::reasonOfErrno(error));
}

QString folderErrorText(const ZEP::Path & dir, int error) {
	return AddClimateDataDialog::tr("The folder '%1' could not be created: %2.")
		.arg(QString::fromStdString(dir.str()), Pavix::FileErrorText::reasonOfErrno(error));
}

/*! The folders an import creates for its file. Unless the import keeps them, they go again
	with this object: only those it made, deepest first, and only while they are empty, so
	that nothing that was there before, or that another program put there meanwhile, goes. */
class MadeFolders {
public:
	MadeFolders() = default;
	MadeFolders(const MadeFolders &) = delete;
	MadeFolders & operator=(const MadeFolders &) = delete;
	~MadeFolders() {
		if (m_kept)
			return;
		for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
			::rmdir(it->c_str());
	}

	/*! Creates dir and the folders above it that are missing; false with the cause in
		error when one could not be made. */
	bool make(const ZEP::Path & dir, int & error) {
		error = 0;
		std::vector<std::string> missing;
		std::string path = dir.str();
		while (path.size() > 1 && path.back() == '/')
			path.pop_back();
		while (!path.empty() && !ZEP::Path(path).isDirectory()) {
			missing.push_back(path);
			const std::string::size_type slash = path.rfind('/');
			if (slash == std::string::npos || slash == 0)
				break;
			path.erase(slash);
		}
		for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
			if (::mkdir(it->c_str(), 0755) == 0) {
				m_made.push_back(*it);
				continue;
			}
			const int cause = errno;
			if (cause == EEXIST && ZEP::Path(*it).isDirectory())
				continue; // another program made it meanwhile: it is not ours to remove
			error = cause;
			return false;
		}
		return true;
	}

	/*! The import succeeded: the folders stay. */
	void keep() { m_kept = true; }

private:
	std::vector<std::string>	m_made;
	bool						m_kept = false;
};

} // namespace


AddClimateDataDialog::AddClimateDataDialog(Settings settings, QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui_AddClimateDataDialog),
	m_remoteDelegate(new ClimateItemDelegate(settings)),
	m_settings(settings),
	m_networkManager(new QNetworkAccessManager),
	m_transferTimeout(REQUEST_TIMEOUT_MS)
{
	m_ui->setupUi(this);
	m_ui->widgetAddFromFile->setupUI(m_settings);

	m_remoteModel.reset(new ClimateTreeModelRemote(m_settings, m_ui->treeViewRemote));
	m_ui->treeViewRemote->setModel(m_remoteModel.get());
	m_ui->treeViewRemote->setItemDelegateForColumn(0, m_remoteDelegate.get());
	m_ui->treeViewRemote->setUniformRowHeights(true);
	m_ui->treeViewRemote->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
	// without a catalogue address nothing is ever requested; the tab says so
	m_ui->labelRemoteInfo->setVisible(m_settings.m_remoteBaseUrl.isEmpty());

	m_ui->pushButtonAdd->setEnabled(false);
	m_ui->tabWidget->setCurrentWidget(m_ui->tabFile);
	showDataGroup(false);

	connect(m_ui->treeViewRemote->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &AddClimateDataDialog::onSelectedRemote);
	connect(m_ui->widgetAddFromFile, &AddClimateFileWidget::fileSelected,
			this, &AddClimateDataDialog::onSelectedFile);
	// a dialog does not grow by itself to the height its wrapped notes need at its width
	resize(width(), std::max(height(), heightForWidth(width())));
}


AddClimateDataDialog::~AddClimateDataDialog() {
	// outstanding downloads go with the manager; they must not call back into a half-destroyed dialog
	for (auto & r : m_requests)
		r.first->disconnect(this);
	m_networkManager.reset();
	// model and delegate go with the members, before the view
	m_ui->treeViewRemote->setItemDelegateForColumn(0, nullptr);
	m_ui->treeViewRemote->setModel(nullptr);
}


void AddClimateDataDialog::setJsonConfig(const QString & json, QWidget * parent) {
	m_remoteModel->update(json, parent);
}


void AddClimateDataDialog::setRemotePath(const ZEP::Path & path, QWidget * parent) {
	m_remoteModel->update(path, parent);
}


const StationInformation * AddClimateDataDialog::selectedRemoteStation() const {
	const QModelIndexList indexes = m_ui->treeViewRemote->selectionModel()->selection().indexes();
	if (indexes.isEmpty())
		return nullptr;
	return m_remoteModel->stationFromIndex(indexes.front());
}


void AddClimateDataDialog::updateAddButton() {
	bool enabled = false;
	if (m_ui->tabWidget->currentIndex() == 0) {
		// one download at a time: it is stored under the station it was requested for
		enabled = m_requests.empty() && !m_settings.m_remoteBaseUrl.isEmpty() && selectedRemoteStation() != nullptr;
	}
	else {
		try {
			AddClimateFileWidget * w = m_ui->widgetAddFromFile;
			enabled = w->userClimateFile().isValid() && w->hasValidStation();
		}
		catch (...) {
			enabled = false; // the source file has become unreadable
		}
	}
	m_ui->pushButtonAdd->setEnabled(enabled);
}


void AddClimateDataDialog::onSelectedRemote(const QItemSelection & selected, const QItemSelection &) {
	m_ui->lineEditSelectedFile->setText(tr("None"));
	m_ui->labelMeanTemperature->clear();
	m_ui->labelRainSum->clear();
	const QModelIndexList indexes = selected.indexes();
	const StationInformation * s = indexes.isEmpty() ? nullptr : m_remoteModel->stationFromIndex(indexes.front());
	if (s != nullptr) {
		m_ui->labelMeanTemperature->setText(QString("%L1 C").arg(s->m_averageTemperature, 0, 'f', 2));
		m_ui->labelRainSum->setText(QString("%L1 L").arg(s->m_annualPrecipitation, 0, 'f', 2));
		m_ui->pushButtonAdd->setEnabled(m_requests.empty() && !m_settings.m_remoteBaseUrl.isEmpty());
		m_ui->lineEditSelectedFile->setText(s->m_name);
	}
	else
		m_ui->pushButtonAdd->setEnabled(false);
	emit stationSelected(s);
}


void AddClimateDataDialog::onSelectedFile(QString file) {
	m_ui->pushButtonAdd->setEnabled(!file.isEmpty());
	m_ui->lineEditSelectedFile->setText(file.isEmpty() ? tr("None") : file);
}


void AddClimateDataDialog::on_tabWidget_currentChanged(int index) {
	showDataGroup(index == 0);
	updateAddButton();
}


void AddClimateDataDialog::showDataGroup(bool show) {
	m_ui->groupBoxData->setVisible(show);
	m_ui->gridLayout_2->removeWidget(m_ui->tabWidget);
	m_ui->gridLayout_2->addWidget(m_ui->tabWidget, 0, 0, 1, show ? 2 : 4);
}


void AddClimateDataDialog::on_pushButtonAdd_clicked() {
	runGuarded(this, tr("Climate data import"), [this]() {
		if (m_ui->tabWidget->currentIndex() == 0)
			addFromRemote();
		else
			addFromFile();
	});
}


void AddClimateDataDialog::addFromRemote() {
	const StationInformation * s = selectedRemoteStation();
	if (s == nullptr || !m_requests.empty() || m_settings.m_remoteBaseUrl.isEmpty())
		return;
	const QUrl url(m_settings.m_remoteBaseUrl + QStringLiteral("/climate/") + s->m_filename, QUrl::TolerantMode);
	QNetworkReply * reply = m_networkManager->get(climateServerRequest(url, m_transferTimeout));
	limitReplySize(reply, MAX_DOWNLOAD_SIZE);
	m_requests[reply] = *s;
	m_ui->pushButtonAdd->setEnabled(false);
	connect(reply, &QNetworkReply::finished, this, &AddClimateDataDialog::requestFinished);
}


void AddClimateDataDialog::requestFinished() {
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	const auto it = reply != nullptr ? m_requests.find(reply) : m_requests.end();
	if (it == m_requests.end()) {
		updateAddButton();
		QMessageBox::critical(this, tr("Climate data import"),
							  tr("No response from remote server. Cannot read climate data."), QMessageBox::Ok);
		return;
	}
	const StationInformation requested = it->second;
	m_requests.erase(it);
	reply->deleteLater();

	if (reply->error() != QNetworkReply::NoError) {
		const QString text = reply->errorString();
		updateAddButton();
		QMessageBox::critical(this, tr("Remote access error"), text, QMessageBox::Ok);
		return;
	}

	const QByteArray body = reply->readAll();
	try {
		storeDownload(body, requested);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, tr("Climate data import"), tr("Cannot read climate data."), QMessageBox::Ok);
	}
	catch (std::exception &) {
		QMessageBox::critical(this, tr("Climate data import"), tr("Cannot read climate data."), QMessageBox::Ok);
	}
	updateAddButton();
}


void AddClimateDataDialog::storeDownload(const QByteArray & body, const StationInformation & station) {
	const char * const FUNC_ID = "[AddClimateDataDialog::storeDownload]";
	ARO::ClimateDataLoader loader;
	std::istringstream in(std::string(body.constData(), (size_t)body.size()), std::ios_base::binary);
	loader.readClimateDataZEP(in, false);
	loader.m_city = station.m_city.toStdString();
	loader.m_country = station.m_countryLong.toStdString();

	// catalogue values become directory and file names: each must stay exactly one
	// path element below the user database; the continent folder is named as in the
	// standard database, whatever the interface language
	QStringList categories;
	for (const QString & c : { ClimateTreeModelRemote::continentFolderName(station.m_continent), station.m_countryLong,
							   station.m_provinceLong, station.m_city })
	{
		const QString text = c.trimmed();
		if (text.isEmpty())
			continue;
		if (!AddClimateFileWidget::isValidPathElement(text))
			throw ZEP::Exception(ZEP::FormatString("Catalogue value '%1' cannot be used as directory name.")
								 .arg(text.toStdString()), FUNC_ID);
		categories.append(text);
	}
	const QString name = station.m_name.trimmed();
	if (!AddClimateFileWidget::isValidPathElement(name))
		throw ZEP::Exception(ZEP::FormatString("Station name '%1' cannot be used as file name.")
							 .arg(name.toStdString()), FUNC_ID);
	if (m_settings.m_userClimateDatabaseDir.isEmpty())
		throw ZEP::Exception("No user climate database directory is set.", FUNC_ID);

	ZEP::Path dir(m_settings.m_userClimateDatabaseDir.toStdString());
	for (const QString & c : categories)
		dir /= c.toStdString();
	int error = 0;
	MadeFolders folders;
	if (!folders.make(dir, error)) {
		QMessageBox::critical(this, tr("Climate data import"), folderErrorText(dir, error), QMessageBox::Ok);
		return;
	}
	const QString target = QString::fromStdString((dir / (name + QStringLiteral(".kvb")).toStdString()).str());

	if (QFileInfo::exists(target)) {
		QMessageBox::information(this, tr("Climate data import"), tr("Climate file already exist. Climate not added."),
								 QMessageBox::Ok);
		return;
	}
	// an earlier file stays as it was unless the new one is complete
	try {
		loader.writeClimateDataZEP(ZEP::Path(target.toStdString()), &error);
	}
	catch (ZEP::Exception & ex) {
		if (error == 0)
			throw;
		ex.writeMsgStackToError();
		QMessageBox::critical(this, tr("Climate data import"), fileErrorText(target, error), QMessageBox::Ok);
		return;
	}

	StationInformation stored = station;
	try {
		stored.readInfo(QFileInfo(target), USER_CLIMATE_DATABASE, true, false);
	}
	catch (...) {
		QFile::remove(target); // unreadable: keep nothing that the tree would show
		throw;
	}
	stored.m_name = name;
	stored.m_categories = categories;
	folders.keep();
	QMessageBox::information(this, tr("Climate data import"), tr("Climate added to user database."), QMessageBox::Ok);
	emit addStation(stored);
}


void AddClimateDataDialog::addFromFile() {
	AddClimateFileWidget * w = m_ui->widgetAddFromFile;
	const QString error = w->nameError();
	if (!error.isEmpty()) {
		QMessageBox::critical(this, tr("Write error"), error, QMessageBox::Ok);
		return;
	}
	const ZEP::Path target = w->userClimateFile();
	if (!target.isValid())
		return;
	const QString targetText = QString::fromStdString(target.str());
	if (QFileInfo::exists(targetText)) {
		const int answer = QMessageBox::question(this, tr("Climate data import"),
			tr("The climate file '%1' already exists in the user climate database. Replace it?").arg(targetText),
			QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
		if (answer != QMessageBox::Yes)
			return;
	}

	// declared before the try block, so that a failure removes the folders it made
	MadeFolders folders;
	try {
		StationInformation station = w->currentStation();
		const ZEP::Path dir = target.parentPath();
		int error = 0;
		if (!folders.make(dir, error)) {
			QMessageBox::critical(this, tr("Write error"), folderErrorText(dir, error), QMessageBox::Ok);
			return;
		}
		// an earlier file stays as it was unless the new one is complete
		if (!station.writeZEPFile(target, &error)) {
			QMessageBox::critical(this, tr("Write error"), error != 0 ? fileErrorText(targetText, error)
										: tr("Cannot write climate data to user database"), QMessageBox::Ok);
			return;
		}
		// the record must describe the stored file, not the source it came from
		station.readInfo(QFileInfo(targetText), USER_CLIMATE_DATABASE, true, false);
		station.m_name = StationInformation::nameFromFile(QFileInfo(targetText));
		station.m_categories = w->categories();
		folders.keep();
		QMessageBox::information(this, tr("Write success"), tr("Climate data written to user database"),
								 QMessageBox::Ok);
		w->updateUI();
		emit addStation(station);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, tr("Write error"), tr("Cannot write climate data to user database"),
							  QMessageBox::Ok);
	}
}

} // namespace AROGUI
