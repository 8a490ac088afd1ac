/*
 * Connects the fields, the climate choice and the construction table of the page with the room and
 * the databases. Edits go straight into the room; updateInput fills the page from it. Mode and
 * location form a chain: calculationModeChanged stores the mode, rebuilds the location list and
 * calls climateLocationChanged, which loads the climate, shows its data and emits loadsChanged.
 * The list is rebuilt with its signals blocked, so code that changes the list or its selection has
 * to call climateLocationChanged itself if the climate is to be loaded.
 */
#include "CalculationInputWidget.h"
#include "ui_CalculationInputWidget.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStringList>

#include <ZEP_messages.h>

#include <Pavix_Directories.h>
#include <Pavix_ElidedLabel.h>
#include <Pavix_LanguageHandler.h>
#include <Pavix_Locale.h>

#include <MV_Climate.h>
#include <MV_Database.h>
#include <MV_Room.h>

#include "ClimateDataDialog.h"
#include "ConstructionTableDelegate.h"
#include "ConstructionTableModel.h"
#include "EditedValue.h"
#include "RoomSizeText.h"

namespace {

QString fixed(double v, int decimals) {
	return Pavix::Locale().toString(v, 'f', decimals);
}

/*! Item data of the location entry that stands for a climate location no database holds. */
const int MISSING_LOCATION_ROLE = Qt::UserRole + 1;

/*! The widest name column, in average characters. */
const int NAME_COLUMN_CHARACTERS = 40;

/*! Width of a name column: its widest text, the database's item names or the texts the
	column shows for no item and for an item the database does not hold. */
template <typename T>
int nameColumnWidth(const std::map<unsigned int, T> & items, const QStringList & ownTexts, const QFontMetrics & fm) {
	// The column's own texts are measured like the item names, so "no window" and similar entries
	// count even when the database is empty.
	int widest = 0;
	for (const auto & item : items)
		widest = std::max(widest, fm.horizontalAdvance(item.second.name()) + 25);
	for (const QString & text : ownTexts)
		widest = std::max(widest, fm.horizontalAdvance(text) + 25);
	// a long name is cut in its cell (its tool tip has all of it), not given a huge column
	widest = std::min(widest, NAME_COLUMN_CHARACTERS * fm.averageCharWidth());
	// The result is at least 160. With an average character of 7 pixels the limit above is 40 * 7
	// = 280: a text of 180 pixels gives 180 + 25 + 60 = 265, one of 400 pixels gives 280 + 60 =
	// 340.
	return std::max(100, widest) + 60;
}

} // namespace


CalculationInputWidget::CalculationInputWidget(QWidget * parent, MV::Database * db, MV::Climate * climate,
											   MV::Room * room) :
	QWidget(parent),
	m_ui(new Ui::CalculationInputWidget),
	m_db(db),
	m_climate(climate),
	m_room(room)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	// Each entry gets its position as data, and that number is later cast to CalculationMode. The
	// order of the entries in the form therefore has to follow the enumeration.
	for (int mode = 0; mode < m_ui->comboBoxCalculationMode->count(); ++mode)
		m_ui->comboBoxCalculationMode->setItemData(mode, mode, Qt::UserRole);
	m_ui->comboBoxCalculationMode->setVisible(true);
	m_ui->toolButtonManageClimate->setToolTip(tr("Open climate data management."));

	// The messages repeat the limits in other units: 1e-6 m² is 1 mm², and 1e-6 m of height is
	// 0.001 mm. A changed limit needs its message changed too.
	m_ui->lineEditArea->setup(1e-6, 1e30,
		tr("Area must be a valid size in [m²] (at least 1 mm² and at most %1 m²).").arg(Pavix::Locale().shortText(1e30)),
		true, true);
	m_ui->lineEditHeight->setup(1e-6, 1000,
		tr("Height must be a valid size in [m] (between 0.001 mm and 1000 m)."), true, true);
	m_ui->lineEditExtraMass->setup(0, 1e6,
		tr("Thermal storage mass must be a value between 0 and 1000000 kg (1000 tons)."), true, true);
	m_ui->lineEditCapacity->setup(0, 1e6,
		tr("Thermal storage capacity must be a value between 0 and 1000 kJ/kgK."), true, true);
	m_ui->lineEditAlbedo->setup(0, 1, tr("Albedo must be a number between 0 and 1 (0 and 100 %)."), true, true);

	// Has to come before the first updateClimateLocationList, which lists the paths that this call
	// finds.
	m_climate->parseClimateDataDir(Pavix::Directories::databasesDir() + "/DB_climate",
								   Pavix::Directories::userDataDir() + "/DB_climate");

	QTableView * table = m_ui->tableViewConstruction;
	m_constructionTableModel = new ConstructionTableModel(this, m_room, m_db);
	// Set before any column is sized, because the header has no columns without a model.
	table->setModel(m_constructionTableModel);
	for (int col = 3; col <= 13; ++col)
		table->resizeColumnToContents(col);
	// the style's minimum section width would widen the two narrow columns
	table->horizontalHeader()->setMinimumSectionSize(20);
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
	table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
	table->setColumnWidth(0, 30);
	// Works only after the minimum section size was lowered to 20; a greater minimum would not let
	// the column shrink to 22 pixels.
	table->setColumnWidth(1, 22);

	m_delegate = new ConstructionTableDelegate(this, m_db);
	// The table does not take ownership of the delegate, so the delegate has to live as long as
	// the table uses it.
	table->setItemDelegate(m_delegate);

	table->verticalHeader()->hide();
	table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
	table->setAlternatingRowColors(true);
	table->setSelectionMode(QAbstractItemView::SingleSelection);
	// The vertical header sets the row height even while it is hidden. A line spacing of 16 pixels
	// gives rows of 22.
	table->verticalHeader()->setDefaultSectionSize(QFontMetrics(table->verticalHeader()->font()).lineSpacing() + 6);

	// These slots do not follow the on_object_signal pattern, so setupUi does not connect them.
	// Connecting them here, after the entries have their data, keeps the setup above from calling
	// them.
	connect(m_ui->comboBoxLocation, QOverload<int>::of(&QComboBox::currentIndexChanged),
			this, &CalculationInputWidget::climateLocationChanged);
	connect(m_ui->comboBoxCalculationMode, QOverload<int>::of(&QComboBox::currentIndexChanged),
			this, &CalculationInputWidget::calculationModeChanged);
	connect(m_constructionTableModel, &ConstructionTableModel::dataChanged,
			this, &CalculationInputWidget::onConstructionDataChanged);
	connect(table->verticalHeader(), &QHeaderView::sectionResized,
			this, &CalculationInputWidget::constructionTableColumnResized);

	QGridLayout * grid = m_ui->gridLayout_3;
	grid->setColumnStretch(0, 0);
	// Column 1 and row 1 take the extra space when the page grows; the other columns and row 0
	// keep the size they need.
	grid->setColumnStretch(1, 1);
	grid->setColumnStretch(2, 0);
	grid->setRowStretch(0, 0);
	grid->setRowStretch(1, 1);
	m_ui->textBrowserClimateDataInfo->setMinimumSize(300, 20);
	// visible until the first sizing, so that the layout measures these rows
	showAdvancedRoomProperties(true);
}


CalculationInputWidget::~CalculationInputWidget() = default;


QRect CalculationInputWidget::constructionTableViewportRect() const {
	// The viewport is a child of the table, so this rectangle is in the table's coordinates.
	return m_ui->tableViewConstruction->viewport()->geometry();
}


QRect CalculationInputWidget::constructionTableViewportInPage() const {
	const QWidget * viewport = m_ui->tableViewConstruction->viewport();
	// Unlike the method above, this gives page coordinates: mapTo adds up the offsets of the
	// widgets between the viewport and the page.
	return QRect(viewport->mapTo(this, QPoint(0, 0)), viewport->size());
}


int CalculationInputWidget::calculationMode() const {
	// Without a current entry the data is invalid and converts to 0, the data of the first entry.
	return m_ui->comboBoxCalculationMode->currentData(Qt::UserRole).toInt();
}


// Fills the page from the room. The mode has to be applied before the location, because the mode
// decides which locations the list offers.
void CalculationInputWidget::updateInput() {
	m_ui->lineEditHeight->setText(EditedValue::text(m_room->m_height));
	m_ui->lineEditArea->setText(EditedValue::text(m_room->m_area));
	showVolume();
	m_ui->lineEditExtraMass->setText(EditedValue::text(m_room->m_additionalMass));
	m_ui->lineEditCapacity->setText(EditedValue::text(m_room->m_additionalMassHeatCapacity));

	// A copy and not a reference, since the room's member can change while the mode is applied and
	// is put back from here afterwards.
	const QString location = m_room->m_climateLocation;
	int modeIndex = m_ui->comboBoxCalculationMode->findData(static_cast<int>(m_room->m_DIN4108_2Assessment.m_calculationMode));
	if (modeIndex < 0)
		modeIndex = 0;
	{
		// setCurrentIndex emits nothing if the index stays the same. Blocking it and calling the
		// slot directly applies the mode exactly once in either case.
		const QSignalBlocker blocker(m_ui->comboBoxCalculationMode);
		m_ui->comboBoxCalculationMode->setCurrentIndex(modeIndex);
	}
	// writes the mode back, reloads and tells the owner (which then overwrites the location)
	calculationModeChanged(modeIndex);

	m_room->m_climateLocation = location;
	// The list is built a second time now that the room has its own location back, as the entry
	// for a missing location is made from that member.
	updateClimateLocationList();
	// a location that no database holds stays the project's, shown as missing (the list offers it)
	int entry = m_ui->comboBoxLocation->findData(location, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
	// A negative entry means that the list does not offer the location at all, for example a file
	// that is no region file in the assessment mode. The entry that the list has selected is then
	// loaded instead.
	if (entry < 0 || isMissingEntry(entry)) {
		QMessageBox::critical(this, tr("Missing climate data"),
							  tr("The climate data for location/file '%1' cannot be found.").arg(location));
		if (entry < 0)
			entry = m_ui->comboBoxLocation->currentIndex();
	}
	{
		// Only the combo box is blocked. The direct call loads the climate also when the entry was
		// current already, and the page can still emit loadsChanged.
		const QSignalBlocker blocker(m_ui->comboBoxLocation);
		m_ui->comboBoxLocation->setCurrentIndex(entry);
		climateLocationChanged(entry);
	}

	m_constructionTableModel->resetModel();
	m_ui->lineEditAlbedo->setText(EditedValue::text(m_room->m_albedo));
	m_ui->checkBoxUsePerezModel->setChecked(m_room->m_usePerezModel);
}


// Needs the table at its real width, because the space left over is worked out from it; a call
// before the layout has sized the table would distribute the wrong amount.
void CalculationInputWidget::resizeTableColumns() {
	QTableView * table = m_ui->tableViewConstruction;
	const QFontMetrics fm(table->font());
	table->setColumnWidth(ConstructionTableModel::CONSTRUCTION_TYPE, nameColumnWidth(m_db->m_constructions,
		{MV::Database::invalidConstructionText(), ConstructionTableModel::unknownConstructionTypeText()}, fm));
	table->setColumnWidth(ConstructionTableModel::COL_WINDOW, nameColumnWidth(m_db->m_windows,
		{MV::Database::noWindowText(), ConstructionTableModel::unknownWindowTypeText()}, fm));
	table->setColumnWidth(ConstructionTableModel::COL_SHADING, nameColumnWidth(m_db->m_shadingTypes,
		{MV::Database::noShadingText(), ConstructionTableModel::unknownShadingTypeText()}, fm));
	table->setColumnWidth(3, 150);
	table->setColumnWidth(10, 70);
	int sum = 0;
	for (int col = 0; col < ConstructionTableModel::NUM_COLUMNS; ++col)
		sum += table->columnWidth(col);
	if (table->verticalHeader()->isVisible())
		sum += table->verticalHeader()->width();
	// With a table width of 1000 and columns adding up to 900, 98 pixels are left and go to column
	// 2. If nothing is left, the columns keep their widths.
	const int rest = table->width() - sum - 2;
	if (rest > 0)
		table->setColumnWidth(2, table->columnWidth(2) + rest);
	// Has to read the width before the next line hides the label together with the other advanced
	// fields. Each call of this method hides them again.
	m_ui->labelVolume->setMinimumWidth(m_ui->labelExtraMass->width());
	showAdvancedRoomProperties(false);
}


void CalculationInputWidget::showAdvancedRoomProperties(bool visible) {
	m_ui->labelExtraMass->setVisible(visible);
	m_ui->lineEditExtraMass->setVisible(visible);
	m_ui->labelCapacity->setVisible(visible);
	m_ui->lineEditCapacity->setVisible(visible);
}


void CalculationInputWidget::updateClimateLocationList() {
	QComboBox * box = m_ui->comboBoxLocation;
	// The path is read before clear() removes it. It identifies the selection across the rebuild,
	// where the position may change.
	const QString remembered = box->currentIndex() >= 0 ? box->currentData(Qt::UserRole).toString() : QString();
	// Stays in force until the method returns, so neither clear() nor the new selection loads a
	// climate. The caller decides whether one is loaded.
	const QSignalBlocker blocker(box);
	box->clear();

	const QString langId = Pavix::LanguageHandler::instance().langId();
	const int mode = calculationMode();
	std::vector<std::pair<QString, QString> > entries;
	for (const QString & path : m_climate->climateDataFilePaths()) {
		// The assessment mode offers only files with "DIN4108_2" in their path.
		if (mode == MV::DIN4108_2Assessment::DIN_ASSESSMENT && !path.contains("DIN4108_2", Qt::CaseSensitive))
			continue;
		entries.emplace_back(m_climate->description(path, langId), path);
	}
	// Sorted by description, and by path where descriptions are equal. The order matters beyond
	// display: in the assessment mode the region number serves as the index into this list.
	std::sort(entries.begin(), entries.end());
	for (const auto & e : entries) {
		box->addItem(e.first, e.second);
		// the box shows only the start of a long name
		box->setItemData(box->count() - 1, Pavix::plainToolTip(e.first), Qt::ToolTipRole);
	}

	// the room's own location when no database holds it (a project from another machine, a
	// file moved): offered first and selected, so that it stays the room's until the user
	// chooses another; the assessment mode offers it only as a region file
	const QString own = m_room->m_climateLocation;
	// A location that one of the databases holds, or no location at all, skips this block and goes
	// on to the normal selection below.
	if (!own.isEmpty() && m_climate->locationData(own) == nullptr
		&& (mode != MV::DIN4108_2Assessment::DIN_ASSESSMENT || own.contains("DIN4108_2", Qt::CaseSensitive)))
	{
		const QString text = missingLocationText(own);
		box->insertItem(0, text, own);
		// This mark is what isMissingEntry looks for; it keeps the entry from being loaded like a
		// real climate file.
		box->setItemData(0, true, MISSING_LOCATION_ROLE);
		box->setItemData(0, Pavix::plainToolTip(text), Qt::ToolTipRole);
		box->setCurrentIndex(0);
		return;
	}

	// Region 1 selects the second entry if the list has one. A region outside 0 to 2, a list that
	// is too short or a remembered path no longer listed all lead to the first entry; an empty
	// list leaves -1.
	int current = -1;
	if (mode == MV::DIN4108_2Assessment::DIN_ASSESSMENT) {
		const int region = m_room->m_DIN4108_2Assessment.m_climateRegion;
		if (region >= 0 && region <= 2 && region < box->count())
			current = region;
	}
	else {
		current = box->findData(remembered, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
	}
	if (current < 0 && box->count() > 0)
		current = 0;
	box->setCurrentIndex(current);
}


QString CalculationInputWidget::missingLocationText(const QString & location) {
	return tr("%1 (climate data not found)").arg(location);
}


bool CalculationInputWidget::isMissingEntry(int index) const {
	// Entries without the mark, and an index of -1, give invalid data and so false.
	return m_ui->comboBoxLocation->itemData(index, MISSING_LOCATION_ROLE).toBool();
}


void CalculationInputWidget::showMissingClimate(const QString & location) {
	// nothing of the climate loaded before may pass for this location's data
	m_climate->unloadClimateData();
	// Keeps the project's own location in the room, so the missing climate remains its choice
	// until the user picks another.
	m_room->m_climateLocation = location;
	// one paragraph: the box is only a few lines high
	QString html = "<html><body><p><b>" + tr("Climate data not found").toHtmlEscaped() + "</b>: ";
	html += tr("The climate data '%1' of the project is in neither climate database. The project keeps it; a "
			   "calculation needs the file back in a climate database or another climate chosen here.")
			.arg(location).toHtmlEscaped();
	html += "</p></body></html>";
	m_ui->textBrowserClimateDataInfo->setHtml(html);
	// Sent here as well, so that receivers learn that the loaded climate is gone.
	emit loadsChanged();
}


void CalculationInputWidget::climateLocationChanged(int index) {
	QComboBox * box = m_ui->comboBoxLocation;
	// An index of -1 is treated as entry 0, here and in the check below.
	const QString path = box->itemData(index < 0 ? 0 : index, Qt::UserRole).toString();
	// Checked before loading: a location known to be missing gets the explanation in the info box,
	// not the load error message.
	if (isMissingEntry(index < 0 ? 0 : index)) {
		showMissingClimate(path);
		return;
	}
	if (!m_climate->loadClimateData(path)) {
		QMessageBox::critical(this, tr("Error loading climatic data"),
							  tr("Could not load climatic data in directory '%1', see error log '%2' for details!")
							  .arg(path, Pavix::Directories::globalLogFile()));
		m_ui->textBrowserClimateDataInfo->clear();
		return;
	}
	const ARO::ClimateDataLoader & loader = m_climate->m_solarRadiationModel.m_climateDataLoader;
	const QString city = QString::fromStdString(loader.m_city);

	MV::DIN4108_2Assessment & din = m_room->m_DIN4108_2Assessment;
	const int mode = calculationMode();
	if (mode == MV::DIN4108_2Assessment::DIN_ASSESSMENT) {
		// The region comes from the city name in the loaded file, not from the position in the
		// list. Any name other than "Region B" or "Region C" counts as region A.
		// updateClimateLocationList uses the stored number to select the entry again.
		if (city == QLatin1String("Region B"))
			din.m_climateRegion = MV::DIN4108_2Assessment::REGION_B;
		else if (city == QLatin1String("Region C"))
			din.m_climateRegion = MV::DIN4108_2Assessment::REGION_C;
		else
			din.m_climateRegion = MV::DIN4108_2Assessment::REGION_A;
	}
	else if (mode == MV::DIN4108_2Assessment::DIN_CUSTOM_CLIMATE) {
		// The user-defined mode has no branch here, so it leaves the region of an earlier
		// assessment as it was.
		din.m_climateRegion = MV::DIN4108_2Assessment::OTHER_REGION;
	}

	// texts of the file: shown as text, never as markup
	const QString langId = Pavix::LanguageHandler::instance().langId();
	const Pavix::Locale loc;
	QString html = "<html><body><p>";
	html += tr("City/Country") + ": <b>" + MV::ClimateLocationData::localized(loader.m_city, langId).toHtmlEscaped() + "</b>/";
	html += "<b>" + MV::ClimateLocationData::localized(loader.m_country, langId).toHtmlEscaped() + "</b>, ";
	html += tr("Source") + ": <b>" + MV::ClimateLocationData::localized(loader.m_source, langId).toHtmlEscaped() + "</b><br>";
	html += tr("Longitude") + ": <b>" + loc.toString(loader.m_longitude, 'f', 2) + QChar(0x00B0) + "</b>, ";
	html += tr("Latitude") + ": <b>" + loc.toString(loader.m_latitude, 'f', 2) + QChar(0x00B0) + "</b></p>";
	html += "<p>" + MV::ClimateLocationData::localized(loader.m_comment, langId).toHtmlEscaped() + "</p>";
	html += "</body></html>";
	m_ui->textBrowserClimateDataInfo->setHtml(html);

	// Comes last, when the climate, the region and the info text already agree with each other.
	emit loadsChanged();
}


void CalculationInputWidget::calculationModeChanged(int index) {
	if (index < 0)
		return;
	const int mode = m_ui->comboBoxCalculationMode->itemData(index, Qt::UserRole).toInt();
	// Guards the cast to CalculationMode below against numbers outside the enumeration.
	if (mode < 0 || mode >= MV::DIN4108_2Assessment::NUM_CALCULATION_MODES)
		return;
	MV::DIN4108_2Assessment & din = m_room->m_DIN4108_2Assessment;
	// the assessment mode offers only its regions: the climate chosen before comes back after it
	const bool assessmentBefore = din.m_calculationMode == MV::DIN4108_2Assessment::DIN_ASSESSMENT;
	const bool assessment = mode == MV::DIN4108_2Assessment::DIN_ASSESSMENT;
	// Saved only on entering the assessment. updateInput calls this method also when the mode is
	// unchanged, and saving then would replace the user's climate with a region file.
	if (assessment && !assessmentBefore)
		din.m_userClimateLocation = m_room->m_climateLocation;
	din.m_calculationMode = static_cast<MV::DIN4108_2Assessment::CalculationMode>(mode);
	// Active in both DIN modes, the assessment and the one with a custom climate.
	din.m_active = mode != MV::DIN4108_2Assessment::USER_DEFINED;

	m_ui->toolButtonManageClimate->setEnabled(mode != MV::DIN4108_2Assessment::DIN_ASSESSMENT);
	QString buttonTip;
	QString groupTip;
	switch (mode) {
		case MV::DIN4108_2Assessment::DIN_ASSESSMENT :
			buttonTip = groupTip = tr("Climate data management is not available in the DIN 4108-2 assessment "
									  "mode. Only the predefined climate regions are permitted.");
			break;
		case MV::DIN4108_2Assessment::DIN_CUSTOM_CLIMATE :
			buttonTip = groupTip = tr("Open climate data management. This mode uses DIN 4108-2 settings with a "
									  "custom climate and is not a normative assessment.");
			break;
		default :
			// groupTip stays empty here, which removes the tip that a DIN mode may have set
			// before.
			buttonTip = tr("Open climate data management.");
	}
	m_ui->toolButtonManageClimate->setToolTip(buttonTip);
	m_ui->groupBox->setToolTip(groupTip);

	// True only when leaving the assessment with a saved climate. If climate X was chosen before
	// it, X comes back on the change to either other mode; the saved copy is then cleared, so
	// later changes between those two modes restore nothing.
	const bool restore = assessmentBefore && !assessment && !din.m_userClimateLocation.isEmpty();
	const QString location = restore ? din.m_userClimateLocation : QString();
	if (restore) {
		din.m_userClimateLocation.clear();
		// the climate of before the assessment comes back, one that no database holds as missing
		m_room->m_climateLocation = location;
	}
	// Runs after the room has got its location back, because the rebuild takes the entry for a
	// missing location from the room.
	updateClimateLocationList();
	if (restore) {
		const int entry = m_ui->comboBoxLocation->findData(location, Qt::UserRole,
														   Qt::MatchExactly | Qt::MatchCaseSensitive);
		// The rebuild looks for the path selected before, which was a region file, so the restored
		// climate has to be selected here. If it is missing, the rebuild has already put its
		// marked entry first and selected it, and only the message remains to be shown.
		if (entry >= 0 && !isMissingEntry(entry)) {
			const QSignalBlocker blocker(m_ui->comboBoxLocation);
			m_ui->comboBoxLocation->setCurrentIndex(entry);
		}
		else {
			QMessageBox::critical(this, tr("Missing climate data"),
								  tr("The climate data for location/file '%1' cannot be found.").arg(location));
		}
	}
	// The one load for all the paths above, since the combo box was blocked during the changes.
	climateLocationChanged(m_ui->comboBoxLocation->currentIndex());
	// Emitted after the climate has been handled; true for both DIN modes, not only for the
	// assessment.
	emit calculationMode4108Standard(mode != MV::DIN4108_2Assessment::USER_DEFINED);
}


// target is a member of the room, written directly. If take delivers no value, both the member and
// the volume text stay as they are.
void CalculationInputWidget::commitGeometry(Pavix::ValidatingLineEdit * edit, double & target) {
	double v = 0;
	if (!EditedValue::take(edit, v))
		return;
	if (v == target)
		return;
	target = v;
	// Has to follow the assignment, because the volume is calculated from the room and not from
	// the fields.
	showVolume();
}


void CalculationInputWidget::showVolume() {
	// one form whatever changed the room last, the one of the summary and the report
	m_ui->lineEditVolume->setText(fixed(m_room->volume(), RoomSizeText::decimals(*m_room)));
}


// Works like commitGeometry but leaves the volume text alone.
void CalculationInputWidget::commitStorage(Pavix::ValidatingLineEdit * edit, double & target) {
	double v = 0;
	if (!EditedValue::take(edit, v))
		return;
	target = v;
}


void CalculationInputWidget::on_lineEditArea_editingFinished() {
	commitGeometry(m_ui->lineEditArea, m_room->m_area);
}


void CalculationInputWidget::on_lineEditHeight_editingFinished() {
	commitGeometry(m_ui->lineEditHeight, m_room->m_height);
}


void CalculationInputWidget::on_lineEditExtraMass_editingFinished() {
	commitStorage(m_ui->lineEditExtraMass, m_room->m_additionalMass);
}


void CalculationInputWidget::on_lineEditCapacity_editingFinished() {
	commitStorage(m_ui->lineEditCapacity, m_room->m_additionalMassHeatCapacity);
}


void CalculationInputWidget::on_lineEditAlbedo_editingFinished() {
	double v = 0;
	// Uses read and not take, and so puts the text back itself: after a valid entry the field
	// shows the stored number in the form that updateInput would give it.
	if (!EditedValue::read(m_ui->lineEditAlbedo, v))
		return;
	m_room->m_albedo = v;
	m_ui->lineEditAlbedo->setText(EditedValue::text(m_room->m_albedo));
}


void CalculationInputWidget::on_checkBoxUsePerezModel_toggled(bool checked) {
	m_room->m_usePerezModel = checked;
}


void CalculationInputWidget::on_toolButtonToggleAdvancedRoomProperties_toggled(bool checked) {
	showAdvancedRoomProperties(checked);
}


void CalculationInputWidget::onConstructionDataChanged(const QModelIndex &, const QModelIndex &) {
}


void CalculationInputWidget::constructionTableColumnResized(int, int, int) {
}


void CalculationInputWidget::on_toolButtonManageClimate_clicked() {
	// Repeats the lock that the disabled button already applies, so the assessment keeps its
	// regions however the slot is called.
	if (calculationMode() == MV::DIN4108_2Assessment::DIN_ASSESSMENT)
		return;
	try {
		manageClimate();
	}
	catch (std::exception & ex) {
		// ZEP::Exception included: nothing may pass into the event loop
		ZEP::ZEP_Message(ex.what(), ZEP::MT_ERROR, "[CalculationInputWidget::on_toolButtonManageClimate_clicked]", -1);
		QMessageBox::critical(this, tr("Climate data"), QString::fromUtf8(ex.what()));
	}
}


void CalculationInputWidget::manageClimate() {
	// The same settings serve the dialog, the new parse and the path comparison, so all three
	// refer to the same two database directories.
	const AROGUI::Settings settings = ClimateDataDialog::climateSettings();
	// Declared outside the block because the dialog is destroyed at its end; the path has to
	// outlive it. It stays empty when the dialog is cancelled.
	QString chosen;
	{
		ClimateDataDialog dialog(settings, this);
		QComboBox * box = m_ui->comboBoxLocation;
		if (box->currentIndex() >= 0)
			dialog.selectClimateFile(box->currentData(Qt::UserRole).toString(), settings);
		if (dialog.exec() == QDialog::Accepted)
			chosen = dialog.selectedClimate().m_fileInfo.absoluteFilePath();
	}
	// climates imported in the dialog are offered at once, also when it was cancelled
	m_climate->parseClimateDataDir(settings.m_climateDatabaseDir, settings.m_userClimateDatabaseDir);
	// Keeps the current selection by its path if it is still listed, so a cancelled dialog
	// normally changes only what the list offers.
	updateClimateLocationList();
	if (chosen.isEmpty())
		return;

	chosen = QDir::cleanPath(chosen);
	QString match;
	for (const QString & path : m_climate->climateDataFilePaths()) {
		// The dialog returns an absolute path, so each listed path is made absolute and both are
		// cleaned before comparing: "/db/x/../y" and "/db/y" then count as equal. match keeps the
		// list's own form, which findData below needs.
		if (QDir::cleanPath(ClimateDataDialog::absoluteClimatePath(path, settings)) == chosen) {
			match = path;
			break;
		}
	}
	if (match.isEmpty()) {
		QMessageBox::critical(this, tr("Climate data"),
							  tr("The selected climate data could not be found in the climate databases."));
		return;
	}
	const int entry = m_ui->comboBoxLocation->findData(match, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
	// A climate can be in a database and still not be in the list, because the list is filtered by
	// mode.
	if (entry < 0) {
		QMessageBox::critical(this, tr("Climate data"),
							  tr("The selected climate data is not available for the current calculation mode."));
		return;
	}
	{
		// one load below, also when the entry was current already
		const QSignalBlocker blocker(m_ui->comboBoxLocation);
		m_ui->comboBoxLocation->setCurrentIndex(entry);
	}
	climateLocationChanged(entry);
}
