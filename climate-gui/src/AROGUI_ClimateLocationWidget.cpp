/*
 * Turns what the user picks in the database tree, the file tab and the radio buttons into a
 * climate data path for the owner and a station display. A tree choice enters through
 * onClimateSelected(), a file through showUserFile(); both redraw description and location and
 * emit climateDataPathChanged. updateFromProject() goes the other way: it sets the controls from
 * stored paths with this widget's own signals blocked, so loading does not echo back. The tree
 * gets its content through setupUI() or setSettings(), so one of them has to come before a station
 * can be picked.
 */
#include "AROGUI_ClimateLocationWidget.h"
#include "ui_AROGUI_ClimateLocationWidget.h"

#include <cmath>
#include <string>

#include <QDesktopServices>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QUrl>

#include <ZEP_Exception.h>

#include "AROGUI_ErrorGuard.h"

namespace AROGUI {

// Looked up by name in the tree when the user switches climate data on, so it must match a station
// name there exactly as written.
const char * const ClimateLocationWidget::DEFAULT_STATION = "DE-04-TRY-2010__Potsdam__Jahr_00000K0_00081m";


// setupUi() connects the slots named on_object_signal by those names; renaming a widget in the
// form cuts its slot off without a compile error.
ClimateLocationWidget::ClimateLocationWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_ClimateLocationWidget),
	m_userFileStation(QStringLiteral("en")),
	m_selectionMode(0),
	m_albedo(0.2)
{
	m_ui->setupUi(this);
	m_ui->widgetRadioGroup->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->groupBoxDescription->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->groupBoxPreview->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->widgetClimateView->setMinimumWidth(420);

	{
		// Entry i stands for the offset i - 12: index 0 is UTC -12, 12 is UTC +0, 24 is UTC +12.
		// updateLocationData() computes the index from this order. Negative numbers bring their
		// own sign, so only the others get a plus.
		const QSignalBlocker blocker(m_ui->comboBoxTimeZone);
		for (int offset = -12; offset <= 12; ++offset)
			m_ui->comboBoxTimeZone->addItem(tr("UTC %1%2").arg(offset >= 0 ? QStringLiteral("+") : QString())
											.arg(offset), offset);
	}

	m_ui->lineEditLatitude->setup(-90, 90, tr("Latitude in degrees, -90 (south pole) to +90 (north pole)."), false, false);
	m_ui->lineEditLongitude->setup(-180, 180, tr("Longitude in degrees -180 (west) to +180 (east)."), false, false);

	{
		const QSignalBlocker blocker(m_ui->comboBoxAlbedo);
		const std::pair<QString, double> presets[] = {
			{ tr("Dry leveled soil - 0.2"), 0.2 },
			{ tr("Clay soil - 0.23"), 0.23 },
			{ tr("Light sand - 0.37"), 0.37 },
			{ tr("Coniferous forest - 0.12"), 0.12 },
			{ tr("Deciduous forest - 0.2"), 0.2 },
			{ tr("Pavement - 0.15"), 0.15 },
			{ tr("Red tiles - 0.33"), 0.33 },
			{ tr("Wet medium grained snow - 0.64"), 0.64 },
			{ tr("Dry new fallen snow - 0.82"), 0.82 }
		};
		for (const auto & p : presets)
			m_ui->comboBoxAlbedo->addItem(p.first, p.second);
		// Without a completer, typed text stays as entered.
		m_ui->comboBoxAlbedo->setCompleter(nullptr);
	}

	connect(m_ui->widgetTreeSelector, &ClimateTreeSelector::climateSelected,
			this, &ClimateLocationWidget::onClimateSelected);
	updateWebButtons();
}


// Defined here because deleting m_ui needs the complete Ui class, which the header only forward
// declares.
ClimateLocationWidget::~ClimateLocationWidget() = default;


void ClimateLocationWidget::setupUI(Settings settings) {
	// Goes first: the file chooser below reads the dialog option from m_settings.
	setSettings(settings);
	m_ui->lineEditClimateDataFilePath->setup(QString(), true, true,
		tr("Climate data container files (*.kvb *.epw *.wac);;All files (*.*)"), m_settings.m_dontUseNativeFileDialog);
}


void ClimateLocationWidget::setSettings(const Settings & settings) {
	m_settings = settings;
	m_userFileStation.setLangId(m_settings.m_langId);
	m_ui->widgetTreeSelector->setupUI(m_settings);
	// The language decides which address each button opens, so a button may have to change its
	// state.
	updateWebButtons();
}


void ClimateLocationWidget::setDatabasePaths(const QString & climateDatabaseDir, const QString & userClimateDatabaseDir) {
	// climateDBFileRelative() uses the new directories from its next call on.
	m_settings.m_climateDatabaseDir = climateDatabaseDir;
	m_settings.m_userClimateDatabaseDir = userClimateDatabaseDir;
}


void ClimateLocationWidget::setWebAddresses(const QString & informationDe, const QString & informationOther,
											const QString & helpDe, const QString & helpOther)
{
	m_informationAddressDe = informationDe;
	m_informationAddress = informationOther;
	m_helpAddressDe = helpDe;
	m_helpAddress = helpOther;
	updateWebButtons();
}


QString ClimateLocationWidget::informationAddress() const {
	return m_settings.m_langId == QLatin1String("de") ? m_informationAddressDe : m_informationAddress;
}


QString ClimateLocationWidget::helpAddress() const {
	return m_settings.m_langId == QLatin1String("de") ? m_helpAddressDe : m_helpAddress;
}


// Has to run after each change of language or addresses. Until addresses are set, both buttons are
// off.
void ClimateLocationWidget::updateWebButtons() {
	m_ui->pushButtonClimateInformation->setEnabled(!informationAddress().isEmpty());
	m_ui->pushButtonHelp->setEnabled(!helpAddress().isEmpty());
}


void ClimateLocationWidget::setAlbedo(double albedo) {
	// Relative comparison: a change from 0.2 to 0.23 gives 3e10, far above 0.2, and is reported; a
	// difference of 1e-13 gives 0.1 and counts as equal. Going from 0 to another value is
	// reported, since the smaller magnitude is then 0.
	if (std::fabs(m_albedo - albedo) * 1e12 <= std::min(std::fabs(m_albedo), std::fabs(albedo)))
		return;
	m_albedo = albedo;
	emit albedoChanged(albedo);
}


void ClimateLocationWidget::setProjectPath(const ZEP::Path & newProjectPath) {
	m_projectPath = newProjectPath;
}


void ClimateLocationWidget::updateLocationData(const StationInformation & station, double albedo) {
	m_ui->lineEditLatitude->setReadOnly(true);
	m_ui->lineEditLongitude->setReadOnly(true);
	m_ui->comboBoxTimeZone->setEnabled(false);
	if (station.m_climateSource == UNDEFINED_SOURCE) {
		m_ui->lineEditLatitude->setText(QStringLiteral("---"));
		m_ui->lineEditLongitude->setText(QStringLiteral("---"));
	}
	else {
		m_ui->lineEditLatitude->setText(QString("%L1").arg(station.m_latitude, 0, 'g', -1));
		m_ui->lineEditLongitude->setText(QString("%L1").arg(station.m_longitude, 0, 'g', -1));
	}
	{
		// Time zone 1 gives index 13, "UTC +1". A value outside -12 to 12 is shown as UTC +0.
		const int index = station.m_timeZone + 12;
		const QSignalBlocker blocker(m_ui->comboBoxTimeZone);
		m_ui->comboBoxTimeZone->setCurrentIndex(index >= 0 && index <= 24 ? index : 12);
	}
	{
		// Blocked so that text set by the program does not signal like an edit by the user.
		const QSignalBlocker blocker(m_ui->comboBoxAlbedo);
		m_ui->comboBoxAlbedo->setCurrentText(QString("%L1").arg(albedo, 0, 'g', -1));
	}
}


void ClimateLocationWidget::updateDescription(const StationInformation & station) {
	m_ui->textBrowserDescription->clear();
	QString html = QStringLiteral("<html><body>");
	// Decided by the file on disk, not by m_climateSource: a station whose file has gone is shown
	// as not valid.
	if (!station.m_fileInfo.isFile()) {
		html += "<p>" + tr("No valid climate selected.") + "</p>";
	}
	else {
		html += "<p>";
		// Tab 1 is the file tab. The text depends on the current tab as well as on the station, so
		// it must be rebuilt after a tab change.
		if (m_ui->tabWidget->currentIndex() == 1)
			html += tr("User climate data file.");
		else if (station.m_climateSource == USER_CLIMATE_DATABASE)
			html += tr("Climate data from user database.");
		else
			html += tr("Climate data from standard database.");
		html += "<br>" + (station.m_nonCyclic != 0 ? tr("Non-cyclic data") : tr("Cyclic annual")) + "</p>";
		html += "<p>" + tr("City/Country") + ": <b>" + station.m_city + "</b>/" + "<b>" + station.m_countryLong + "</b>, ";
		html += tr("Source") + ": <b>" + station.m_source + "</b><br>";
		html += tr("Longitude") + ": <b>" + QStringLiteral("%L1\u00B0").arg(station.m_longitude, 0, 'f', 2) + " </b>, ";
		html += tr("Latitude") + ": <b>" + QStringLiteral("%L1\u00B0").arg(station.m_latitude, 0, 'f', 2) + " </b>, ";
		html += tr("Elevation") + ": <b>" + QString("%L1 m").arg(station.m_elevation, 0, 'f', 0) + " </b></p>";
		html += "<p>" + station.m_comments + "</p>";
	}
	html += QStringLiteral("</body></html>");
	m_ui->textBrowserDescription->setHtml(html);
	// Also reached without a valid file, so the preview does not keep the previous station.
	m_ui->widgetClimateView->setClimate(station);
}


// With the standard database in /db, the file /db/DE/a.epw becomes "${Climate Database}/DE/a.epw".
QString ClimateLocationWidget::climateDBFileRelative(const QString & absoluteFilePath, bool userDatabase) const {
	const ZEP::Path file(absoluteFilePath.toStdString());
	const ZEP::Path dir((userDatabase ? m_settings.m_userClimateDatabaseDir : m_settings.m_climateDatabaseDir).toStdString());
	const ZEP::Path relative = file.relativePath(dir);
	return (userDatabase ? QStringLiteral("${User Climate Database}") : QStringLiteral("${Climate Database}"))
			+ QLatin1Char('/') + QString::fromStdString(relative.str());
}


void ClimateLocationWidget::updateFileNameReference() {
	QString name = m_ui->lineEditClimateDataFilePath->filename();
	if (name.isEmpty())
		return; // nothing chosen yet: label and path stay as they are
	// m_projectPath names the project file, so its parent is the base directory. For
	// /work/house.prj, the file /work/climate/a.epw becomes "${Project Directory}/climate/a.epw".
	// Without a valid project path, or when no relative path can be formed, the name stays as
	// entered even though the relative option is checked.
	if (m_ui->radioButtonRelativeFilePathProjectDir->isChecked() && m_projectPath.isValid()) {
		const ZEP::Path projectDir = m_projectPath.parentPath();
		const ZEP::Path file(name.toStdString());
		std::string errmsg;
		if (file.canCreateRelativePath(projectDir, errmsg))
			name = QString::fromStdString((ZEP::Path("${Project Directory}") / file.relativePath(projectDir)).str());
	}
	m_ui->labelFileNameReference->setText(name);
	sendFilePathChangedIfDifferentFromProject(name);
}


// Emits on each call without comparing, so a receiver may get the path it already stores.
void ClimateLocationWidget::sendFilePathChangedIfDifferentFromProject(const QString & path) {
	emit climateDataPathChanged(path);
}


void ClimateLocationWidget::showUserFile() {
	// An empty field falls back to the path last passed to updateFromProject(). The blocker keeps
	// this from looking like an edit and starting the method again.
	if (m_ui->lineEditClimateDataFilePath->filename().isEmpty()) {
		const QSignalBlocker blocker(m_ui->lineEditClimateDataFilePath);
		m_ui->lineEditClimateDataFilePath->setFilename(QString::fromStdString(m_climateDataFilePath.str()));
	}
	const QString name = m_ui->lineEditClimateDataFilePath->filename();
	if (name.isEmpty())
		return;
	try {
		m_userFileStation.readInfo(QFileInfo(name), ABSOLUTE_FILE_PATH, true, true);
	}
	catch (...) {
		// the station no longer points to a file: show it as not valid
		updateDescription(m_userFileStation);
		updateLocationData(m_userFileStation, m_albedo);
		throw;
	}
	// the rule of the climate tree: "San.Francisco.Intl.kvb" is the station "San.Francisco.Intl"
	m_userFileStation.m_name = StationInformation::nameFromFile(m_userFileStation.m_fileInfo);
	// Reached only when readInfo() succeeded, so this method does not report an unreadable file as
	// the new path.
	updateFileNameReference();
	updateDescription(m_userFileStation);
	updateLocationData(m_userFileStation, m_albedo);
}


// showUserFile() rethrows read failures: here they end in runGuarded(), whereas
// updateFromProject() lets them pass to its own caller.
void ClimateLocationWidget::on_lineEditClimateDataFilePath_editingFinished() {
	runGuarded(this, tr("Error while loading climate file"), [this]() { showUserFile(); });
}


void ClimateLocationWidget::onClimateSelected(AROGUI::StationInformation climate) {
	runGuarded(this, tr("Climate selection"), [&]() {
		updateDescription(climate);
		updateLocationData(climate, m_albedo);
		// Without a file name there is nothing to refer to: the display changes, but no path is
		// emitted.
		if (climate.m_filename.isEmpty())
			return;
		// The tab change runs on_tabWidget_currentChanged(), which describes the tree's selection
		// again, now with the database tab current.
		if (m_ui->tabWidget->currentIndex() != 0)
			m_ui->tabWidget->setCurrentIndex(0);
		sendFilePathChangedIfDifferentFromProject(
			climateDBFileRelative(climate.m_fileInfo.absoluteFilePath(), climate.m_climateSource == USER_CLIMATE_DATABASE));
	});
}


// Changes the display only; looking at the other tab emits no path.
void ClimateLocationWidget::on_tabWidget_currentChanged(int index) {
	runGuarded(this, tr("Climate selection"), [&]() {
		const StationInformation station = index == 0 ? m_ui->widgetTreeSelector->selectedClimate() : m_userFileStation;
		updateDescription(station);
		updateLocationData(station, m_albedo);
	});
}


void ClimateLocationWidget::on_radioButtonSelectClimate_toggled(bool checked) {
	runGuarded(this, tr("Climate selection"), [&]() {
		showClimateChoice(checked);
		if (!checked) {
			// The empty path tells the owner that the project uses no climate data.
			emit climateDataPathChanged(QString());
			return;
		}
		m_ui->widgetTreeSelector->selectByName(QString::fromLatin1(DEFAULT_STATION));
		{
			// Blocked and then called by hand, so the display is refreshed once whether or not the
			// tab was already 0.
			const QSignalBlocker blocker(m_ui->tabWidget);
			m_ui->tabWidget->setCurrentIndex(0);
		}
		on_tabWidget_currentChanged(0);
		if (m_ui->tabWidget->currentIndex() != 0) {
			updateDescription(m_userFileStation);
			updateLocationData(m_userFileStation, m_albedo);
		}
	});
}


void ClimateLocationWidget::showClimateChoice(bool withClimate) {
	m_ui->tabWidget->setVisible(withClimate);
	m_ui->groupBoxLocation->setVisible(withClimate);
	m_ui->groupBoxPreview->setVisible(withClimate);
	m_ui->groupBoxDescription->setVisible(withClimate);
	m_ui->pushButtonCopyToLocation->setEnabled(withClimate);
	m_ui->pushButtonReport->setEnabled(withClimate);
}


// In an exclusive pair, checking one button unchecks the other, so both are blocked. A toggled
// signal from "Select climate data" would put the default station in place of the project's, or
// clear the display.
void ClimateLocationWidget::checkClimateChoice(bool withClimate) {
	const QSignalBlocker b1(m_ui->radioButtonNoClimateData);
	const QSignalBlocker b2(m_ui->radioButtonSelectClimate);
	m_ui->radioButtonSelectClimate->setChecked(withClimate);
	m_ui->radioButtonNoClimateData->setChecked(!withClimate);
}


// Fires on checking and on unchecking, so it serves both reference styles;
// updateFileNameReference() reads the button itself.
void ClimateLocationWidget::on_radioButtonRelativeFilePathProjectDir_toggled(bool /*checked*/) {
	runGuarded(this, tr("Climate selection"), [this]() { updateFileNameReference(); });
}


void ClimateLocationWidget::on_comboBoxAlbedo_editingFinishedSuccessfully() {
	emit albedoChanged(m_ui->comboBoxAlbedo->value());
}


void ClimateLocationWidget::openWebsite(const QString & address) {
	if (address.isEmpty())
		return;
	if (!QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode)))
		QMessageBox::warning(this, tr("Website error!"), tr("Cannot open website '%1'").arg(address), QMessageBox::Ok);
}


void ClimateLocationWidget::on_pushButtonClimateInformation_clicked() {
	openWebsite(informationAddress());
}


void ClimateLocationWidget::on_pushButtonHelp_clicked() {
	openWebsite(helpAddress());
}


void ClimateLocationWidget::on_pushButtonReport_clicked() {
	emit showClimateReport();
}


void ClimateLocationWidget::on_pushButtonCopyToLocation_clicked() {
	// Backs up the disabled button: without climate data there is no station to copy.
	if (m_ui->radioButtonNoClimateData->isChecked())
		return;
	if (m_ui->tabWidget->currentIndex() != 0)
		emit copyClimateToLocation(m_userFileStation);
	else
		emit copyClimateToLocation(m_ui->widgetTreeSelector->selectedClimate());
}


// For callers with a single path, which then serves both the tree and the file tab.
void ClimateLocationWidget::updateFromProject(const ZEP::Path & projectPath, const ZEP::Path & climateDataPath,
											  AROGUI::ClimateSource source)
{
	updateFromProject(projectPath, climateDataPath, climateDataPath, source);
}


void ClimateLocationWidget::updateFromProject(const ZEP::Path & projectPath, const ZEP::Path & climateDataPath,
											  const ZEP::Path & climateDataFilePath, AROGUI::ClimateSource source)
{
	// Both paths are stored before any control changes, because the slots triggered below read
	// them.
	m_climateDataFilePath = climateDataFilePath;
	m_projectPath = projectPath;
	if (source == CLIMATE_DATABASE || source == USER_CLIMATE_DATABASE || source == REMOTE_CATALOGUE)
		m_selectionMode = 0;
	else if (source == ABSOLUTE_FILE_PATH || source == PROJECT_RELATIVE_FILE_PATH)
		m_selectionMode = 1;
	else
		m_selectionMode = 2;

	// nothing of this reaches the owner; the blocker also ends the block when reading throws
	const QSignalBlocker ownSignals(this);

	// Without a valid path the source does not matter: the project counts as having no climate
	// data.
	if (!m_climateDataFilePath.isValid()) {
		m_selectionMode = 2;
		checkClimateChoice(false);
		m_ui->lineEditClimateDataFilePath->setFilename(QString());
		m_ui->labelFileNameReference->clear();
		// Called by hand because checkClimateChoice() is silent. The empty path it emits is held
		// back by ownSignals.
		on_radioButtonSelectClimate_toggled(false);
		return;
	}

	checkClimateChoice(true);
	showClimateChoice(true);

	// The file tab is the fallback: a database station that the tree cannot find is shown there
	// through climateDataFilePath, as is a valid path with an unlisted source.
	int target = 1;
	if (m_selectionMode == 0 && m_ui->widgetTreeSelector->selectClimateFile(climateDataPath, source, false))
		target = 0;

	const bool ownFile = target == 1;
	if (ownFile) {
		m_ui->lineEditClimateDataFilePath->setFilename(QString::fromStdString(m_climateDataFilePath.str()));
		// Checking a button can run updateFileNameReference() at once, so the file name has to be
		// in place before. Other sources leave the reference style as it was.
		if (source == PROJECT_RELATIVE_FILE_PATH)
			m_ui->radioButtonRelativeFilePathProjectDir->setChecked(true);
		else if (source == ABSOLUTE_FILE_PATH)
			m_ui->radioButtonAbsoluteFilePath->setChecked(true);
	}
	// setCurrentIndex() signals only on a real change, so the slot is called directly when the tab
	// is already right.
	if (m_ui->tabWidget->currentIndex() != target)
		m_ui->tabWidget->setCurrentIndex(target);
	else
		on_tabWidget_currentChanged(target);
	// read last: a file that cannot be read leaves the rest of the state set
	if (ownFile)
		showUserFile();
}

} // namespace AROGUI
