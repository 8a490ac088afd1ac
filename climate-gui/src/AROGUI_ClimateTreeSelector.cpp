/*
 * Shows the climate databases as a tree, reports the selected station and lets the user add
 * further ones. setupUI brings in the settings, fills the model and requests the remote catalogue;
 * the reply ends in requestFinished or requestError, which switch the add button. The catalogue
 * text is kept for the add dialog, whose addStation signal leads back into the model. Since model
 * changes are resets that collapse the view, the expanded folders are saved before an addition and
 * restored after it.
 */
#include "AROGUI_ClimateTreeSelector.h"
#include "ui_AROGUI_ClimateTreeSelector.h"

#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QHash>
#include <QHeaderView>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QSignalBlocker>
#include <QUrl>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Path.h>

#include "AROGUI_AddClimateDataDialog.h"
#include "AROGUI_ClimateItemDelegate.h"
#include "AROGUI_ClimateTableViewDialog.h"
#include "AROGUI_ClimateTreeModelDatabase.h"
#include "AROGUI_ErrorGuard.h"
#include "AROGUI_NetworkRequest.h"

// The icons live in this library; register them even when it is linked statically.
static void initSelectorResources() {
	static bool initialized = false;
	if (!initialized) {
		// The macro declares an external function and so must not be expanded inside a namespace,
		// which is why this helper stands before AROGUI opens.
		Q_INIT_RESOURCE(AROGUI_ClimateTreeSelector);
		initialized = true;
	}
}

namespace AROGUI {

ClimateTreeSelector::ClimateTreeSelector(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_ClimateTreeSelector),
	m_dbModel(new ClimateTreeModelDatabase(this)),
	m_networkManager(new QNetworkAccessManager)
{
	initSelectorResources();
	m_ui->setupUi(this);
	m_ui->treeView->setModel(m_dbModel.get());
	m_ui->treeView->setItemDelegateForColumn(0, m_delegate.get());
	m_ui->treeView->setUniformRowHeights(true);
	m_ui->treeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
	// The selection model comes into being with setModel, so this connection has to follow it;
	// setting another model later would leave it attached to the old selection model.
	connect(m_ui->treeView->selectionModel(), &QItemSelectionModel::selectionChanged,
			this, &ClimateTreeSelector::onClimateSelectionChanged);
	// Stays off until setupUI finds no remote address or a catalogue has arrived.
	m_ui->toolButtonAddClimateFile->setEnabled(false);
	// clicked fires on user action only; code that calls setChecked on these boxes has to call
	// updateFilterFlags itself.
	connect(m_ui->checkBoxShortwaveRadiation, &QCheckBox::clicked, this, &ClimateTreeSelector::updateFilterFlags);
	connect(m_ui->checkBoxLongwaveRadiation, &QCheckBox::clicked, this, &ClimateTreeSelector::updateFilterFlags);
	connect(m_ui->checkBoxRain, &QCheckBox::clicked, this, &ClimateTreeSelector::updateFilterFlags);
}


ClimateTreeSelector::~ClimateTreeSelector() {
	// a pending reply goes with the manager; it must not call back into a half-destroyed widget
	const QList<QNetworkReply *> replies = m_networkManager->findChildren<QNetworkReply *>();
	for (QNetworkReply * reply : replies)
		reply->disconnect(this);
	m_networkManager.reset();
	// model and delegate go with the members, before the view
	m_ui->treeView->setItemDelegateForColumn(0, nullptr);
	m_ui->treeView->setModel(nullptr);
}


void ClimateTreeSelector::setupUI(Settings settings) {
	m_settings = settings;
	// a second set-up replaces the first delegate once the view no longer uses it
	std::unique_ptr<ClimateItemDelegate> previous = std::move(m_delegate);
	m_delegate.reset(new ClimateItemDelegate(m_settings));
	m_ui->treeView->setItemDelegateForColumn(0, m_delegate.get());
	updateData();
	// Has to come after the model is filled: expandAll opens the rows present at this moment, and
	// a later reset collapses them again.
	m_ui->treeView->expandAll();

	// no address, no request: the remote catalogue is off, but files can still be imported
	if (m_settings.m_remoteBaseUrl.isEmpty()) {
		m_ui->toolButtonAddClimateFile->setEnabled(true);
		return;
	}
	const QUrl url(m_settings.m_remoteBaseUrl + QStringLiteral("/complete_climate.json"), QUrl::TolerantMode);
	// The call returns at once and the result arrives through the event loop, so the signals can
	// be connected afterwards.
	QNetworkReply * reply = m_networkManager->get(climateServerRequest(url));
	connect(reply, &QNetworkReply::finished, this, &ClimateTreeSelector::requestFinished);
	// A failed request triggers both slots, which is why requestFinished checks the error and
	// leaves the message to requestError.
	connect(reply, &QNetworkReply::errorOccurred, this, &ClimateTreeSelector::requestError);
	// refuse catalogues that would exhaust memory
	limitReplySize(reply, MAX_CATALOGUE_SIZE);
}


void ClimateTreeSelector::setSettings(const Settings & settings) {
	// Only the tree is rebuilt here; the delegate is not replaced and no new catalogue request is
	// sent, as setupUI would do.
	m_settings = settings;
	m_dbModel->updateData(m_settings);
}


bool ClimateTreeSelector::selectClimateFile(const ZEP::Path & file, ClimateSource source, bool withSignals) {
	// The model compares complete path texts, so the given path has to be resolved against the
	// settings first.
	const std::string resolved = resolveDatabasePath(m_settings, file.str(), source);
	const QModelIndex idx = m_dbModel->itemByFilename(ZEP::Path(resolved));
	if (!idx.isValid())
		return false;
	QItemSelectionModel * sel = m_ui->treeView->selectionModel();
	if (withSignals) {
		sel->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	}
	else {
		// Blocking the selection model silences selectionChanged for every listener, so
		// onClimateSelectionChanged does not run and climateSelected is not emitted.
		const QSignalBlocker blocker(sel); // restores the previous blocking state
		sel->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	}
	return true;
}


StationInformation ClimateTreeSelector::selectedClimate() const {
	// A selected row contributes an index for each column, all leading to the same item, so the
	// first one is enough.
	const QModelIndexList indexes = m_ui->treeView->selectionModel()->selection().indexes();
	if (!indexes.isEmpty()) {
		const StationInformation * s = m_dbModel->stationFromIndex(indexes.front());
		if (s != nullptr)
			return *s;
	}
	// Without a selected station the caller gets an empty one carrying only the language, and has
	// to check it before using its data.
	return StationInformation(m_settings.m_langId);
}


bool ClimateTreeSelector::selectByName(const QString & name) {
	const QModelIndex idx = m_dbModel->itemByName(name);
	if (!idx.isValid())
		return false;
	m_ui->treeView->selectionModel()->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	return true;
}


// Unlike selectClimateFile, this does not resolve the path; callers pass the absolute path as the
// tree holds it.
bool ClimateTreeSelector::hasClimateFile(const ZEP::Path & file) const {
	return m_dbModel->itemByFilename(file).isValid();
}


// Indexes do not survive a model reset, so expanded items are remembered by a hash that the
// rebuilt tree yields again for the same path or folder names.
int ClimateTreeSelector::expansionKey(const QModelIndex & index) const {
	// folders carry no file path, so they are told apart by the names on their way from the top
	const QVariant path = m_dbModel->data(index, Qt::UserRole);
	if (path.isValid())
		return (int)qHash(path.toString());
	QStringList names;
	// For the folder Germany below Europe this collects "Europe/Germany", which keeps it apart
	// from a Germany elsewhere. Column 0 is read because folders have their name there.
	for (QModelIndex i = index; i.isValid(); i = i.parent())
		names.prepend(m_dbModel->data(i.sibling(i.row(), 0), Qt::DisplayRole).toString());
	return (int)qHash(names.join(QLatin1Char('/')));
}


void ClimateTreeSelector::saveExpandedState() {
	m_expandedItems.clear();
	for (int r = 0; r < m_dbModel->rowCount(); ++r)
		saveExpandedOnLevel(m_dbModel->index(r, 0));
}


void ClimateTreeSelector::saveExpandedOnLevel(const QModelIndex & index) {
	// The descent stops at a collapsed folder, so open folders hidden inside it are not
	// remembered.
	if (!m_ui->treeView->isExpanded(index))
		return;
	m_expandedItems.append(expansionKey(index));
	for (int r = 0; r < m_dbModel->rowCount(index); ++r)
		saveExpandedOnLevel(m_dbModel->index(r, 0, index));
}


void ClimateTreeSelector::restoreExpandedState() {
	// Painting is held back so that the view is redrawn once rather than after each opened folder.
	m_ui->treeView->setUpdatesEnabled(false);
	for (int r = 0; r < m_dbModel->rowCount(); ++r)
		restoreExpandedOnLevel(m_dbModel->index(r, 0));
	m_ui->treeView->setUpdatesEnabled(true);
}


void ClimateTreeSelector::restoreExpandedOnLevel(const QModelIndex & index) {
	// A folder that did not exist when the state was saved has no key in the list and stays
	// collapsed.
	if (!m_expandedItems.contains(expansionKey(index)))
		return;
	m_ui->treeView->expand(index);
	for (int r = 0; r < m_dbModel->rowCount(index); ++r)
		restoreExpandedOnLevel(m_dbModel->index(r, 0, index));
}


void ClimateTreeSelector::updateData() {
	m_dbModel->updateData(m_settings);
}


void ClimateTreeSelector::updateFilterFlags() {
	m_dbModel->setViewFlags(m_ui->checkBoxShortwaveRadiation->isChecked(),
							m_ui->checkBoxLongwaveRadiation->isChecked(),
							m_ui->checkBoxRain->isChecked());
}


void ClimateTreeSelector::on_toolButtonExpandAll_clicked() {
	m_ui->treeView->expandAll();
}


void ClimateTreeSelector::on_toolButtonCollapsAll_clicked() {
	m_ui->treeView->collapseAll();
}


void ClimateTreeSelector::onClimateSelectionChanged(const QItemSelection & selected, const QItemSelection & /*deselected*/) {
	// Holds only what this change added to the selection, not the whole selection.
	const QModelIndexList indexes = selected.indexes();
	if (!indexes.isEmpty()) {
		const StationInformation * s = m_dbModel->stationFromIndex(indexes.front());
		if (s != nullptr) {
			emit climateSelected(*s);
			return;
		}
	}
	// If the new part contains no station, listeners receive an empty one instead of no signal, so
	// they can drop what they showed before.
	emit climateSelected(StationInformation(m_settings.m_langId));
}


void ClimateTreeSelector::on_toolButtonAddClimateFile_clicked() {
	// with a catalogue address the dialog waits for the catalogue; without one only files can be added
	if (!m_settings.m_remoteBaseUrl.isEmpty() && m_catalogueText.isEmpty())
		return;
	runGuarded(this, tr("Add climate data"), [this]() {
		AddClimateDataDialog dlg(m_settings, nullptr);
		// Must be connected before exec(), which returns only once the dialog is closed.
		connect(&dlg, &AddClimateDataDialog::addStation, this, &ClimateTreeSelector::onAddStationToUserDatabase);
		dlg.setJsonConfig(m_catalogueText, this);
		dlg.exec();
	});
}


void ClimateTreeSelector::requestFinished() {
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	// sender() gives a reply only when a signal of one invoked this slot; otherwise there is no
	// catalogue to take over.
	if (reply == nullptr) {
		m_catalogueText.clear();
		m_ui->toolButtonAddClimateFile->setEnabled(false);
		return;
	}
	if (reply->error() != QNetworkReply::NoError)
		return; // requestError has handled it
	// the size limit may not have caught the reply before it finished: the button is
	// enabled only for a catalogue that is accepted as a whole
	if (replyExceedsSize(reply, MAX_CATALOGUE_SIZE)) {
		refuseCatalogue(catalogueTooLargeText());
		return;
	}
	const QByteArray body = reply->readAll();
	if (body.isNull())
		m_catalogueText.clear();
	else
		m_catalogueText = QString::fromUtf8(body);
	m_ui->toolButtonAddClimateFile->setEnabled(true);
	QCoreApplication::processEvents();
}


void ClimateTreeSelector::requestError(QNetworkReply::NetworkError /*code*/) {
	QNetworkReply * reply = qobject_cast<QNetworkReply *>(sender());
	if (reply == nullptr)
		refuseCatalogue(tr("Unknown network error"));
	else if (replyExceedsSize(reply, MAX_CATALOGUE_SIZE))
		refuseCatalogue(catalogueTooLargeText()); // rather than Qt's "Operation canceled"
	else
		refuseCatalogue(reply->errorString());
}


void ClimateTreeSelector::refuseCatalogue(const QString & text) {
	// The state is settled before the message box opens, because the box runs its own event loop
	// and other slots may be called while it is visible.
	m_catalogueText.clear();
	m_ui->toolButtonAddClimateFile->setEnabled(false);
	QMessageBox::critical(this, tr("Remote access error"), text, QMessageBox::Ok);
}


QString ClimateTreeSelector::catalogueTooLargeText() const {
	// Integer division to whole megabytes: a limit of 2097152 bytes would appear as 2.
	return tr("The climate catalogue is larger than %1 MB and is not loaded.").arg(MAX_CATALOGUE_SIZE / (1024 * 1024));
}


void ClimateTreeSelector::onAddStationToUserDatabase(AROGUI::StationInformation station) {
	// Both branches below reset the model, so the state has to be read first and restored only
	// when the new nodes exist.
	saveExpandedState();
	// a replaced file is already in the tree: rescan rather than list it twice
	const QString path = station.m_fileInfo.absoluteFilePath();
	// A station without a file name cannot be found by path and is appended directly.
	if (!station.m_fileInfo.filePath().isEmpty() && hasClimateFile(ZEP::Path(path.toStdString())))
		updateData();
	else
		m_dbModel->addItem(station, true);
	restoreExpandedState();
}


void ClimateTreeSelector::on_toolButtonTableView_clicked() {
	StationInformation station = selectedClimate();
	// Comes before loader() is dereferenced below.
	if (!station.hasData())
		return;
	// The dialog writes edits into the loader it is given, so it gets a copy and the station in
	// the tree stays unchanged. Declared before the dialog, the copy also outlives it, as the
	// dialog does not own it.
	ARO::ClimateDataLoader loader(*station.loader());
	ClimateTableViewDialog dlg;
	dlg.show(&loader);
}

} // namespace AROGUI
