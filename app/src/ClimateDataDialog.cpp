/*
 * Puts the climate browser into a modal frame with OK and Cancel and translates between the
 * program's paths and the browser's. climateSettings() gathers directories, language and catalogue
 * address; the same settings belong in the constructor and in selectClimateFile(), because
 * relative paths are resolved against the directories the browser was set up with. After the
 * dialog closes, selectedClimate() reads the choice straight from the browser.
 */
#include "ClimateDataDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include <ZEP_Path.h>

#include <Pavix_Directories.h>
#include <Pavix_LanguageHandler.h>

#include <AROGUI_ClimateTreeSelector.h>

#include <MV_Constants.h>

const char * const ClimateDataDialog::CATALOGUE_ADDRESS_KEY = "ClimateCatalogueAddress";


AROGUI::Settings ClimateDataDialog::climateSettings() {
	AROGUI::Settings settings;
	settings.m_langId = Pavix::LanguageHandler::instance().langId();
	settings.m_climateDatabaseDir = Pavix::Directories::databasesDir() + "/DB_climate";
	settings.m_userClimateDatabaseDir = Pavix::Directories::userDataDir() + "/DB_climate";
	QSettings store(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	// A missing key gives an empty address, and trimming makes an entry of blanks count as empty
	// too.
	settings.m_remoteBaseUrl = store.value(CATALOGUE_ADDRESS_KEY, QString()).toString().trimmed();
	return settings;
}


// A relative path present in both databases resolves to the user's file. One present in neither
// still yields a path below the standard directory, so the result is no proof that the file
// exists.
QString ClimateDataDialog::absoluteClimatePath(const QString & path, const AROGUI::Settings & settings) {
	if (QFileInfo(path).isAbsolute())
		return path;
	const QString user = QDir(settings.m_userClimateDatabaseDir).absoluteFilePath(path);
	if (QFileInfo::exists(user))
		return user;
	return QDir(settings.m_climateDatabaseDir).absoluteFilePath(path);
}


ClimateDataDialog::ClimateDataDialog(const AROGUI::Settings & settings, QWidget * parent) :
	QDialog(parent),
	m_selector(new AROGUI::ClimateTreeSelector(this))
{
	setWindowTitle(tr("Climate data management"));
	resize(900, 600);
	auto * layout = new QVBoxLayout(this);
	auto * label = new QLabel(tr("Select an existing climate data set or add climate data to the user database."),
							  this);
	label->setWordWrap(true);
	layout->addWidget(label, 0);
	// Stretch 1 against the label's 0 gives the browser the extra height when the dialog grows.
	layout->addWidget(m_selector, 1);
	auto * buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
	connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
	connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
	layout->addWidget(buttons);
	m_selector->setupUI(settings);
}


void ClimateDataDialog::selectClimateFile(const QString & path, const AROGUI::Settings & settings) {
	if (path.isEmpty())
		return;
	const QString absolute = absoluteClimatePath(path, settings);
	m_selector->selectClimateFile(ZEP::Path(absolute.toUtf8().toStdString()), AROGUI::UNDEFINED_SOURCE, false);
}


AROGUI::StationInformation ClimateDataDialog::selectedClimate() const {
	return m_selector->selectedClimate();
}
