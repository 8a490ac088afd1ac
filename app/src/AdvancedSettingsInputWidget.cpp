/*
 * Moves values between the page's fields, an MV::Room and the settings store. The constructor sets
 * ranges, fills the combo boxes and reads the stored options; updateInput copies the room into the
 * fields; after that the edit slots write single values back to the room, to the store or to both.
 * Changes made by code trigger the same slots as changes by the user, hence the signal blockers
 * wherever a field is only being filled. Fractions appear as percentages: 50 in a field is 0.5 in
 * the room.
 */
#include "AdvancedSettingsInputWidget.h"
#include "ui_AdvancedSettingsInputWidget.h"

#include <QSettings>
#include <QSignalBlocker>

#include <Pavix_FontWeight.h>

#include <MV_Constants.h>
#include <MV_Room.h>

#include "EditedValue.h"

const char * const AdvancedSettingsInputWidget::OVERTEMPERATURE_LIMIT_KEY = "OverTemperatureLimit";

namespace {

// Uses the same institution and program name as the constructor and updateInput; under another
// pair the value would land where they do not look.
void writeSetting(const char * key, const QVariant & value) {
	QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).setValue(key, value);
}

} // namespace


AdvancedSettingsInputWidget::AdvancedSettingsInputWidget(QWidget * parent, MV::Room * room) :
	QWidget(parent),
	m_ui(new Ui::AdvancedSettingsInputWidget),
	m_room(room)
{
	// Also connects the slots named on_object_signal, so they can run from here on. They use
	// m_room, which the initialiser list has already set.
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	for (QLabel * heading : {m_ui->label_8, m_ui->label_9, m_ui->labelDisplayOptions, m_ui->labelDatabaseSettings}) {
		QFont f = heading->font();
		Pavix::setFontWeight(f, 700);
		heading->setFont(f);
	}

	m_ui->lineEditGammaHC->setup(0, 100, tr("Please enter a percentage (0 .. 100 %)!"), true, true);
	m_ui->lineEditGammaRad->setup(0, 100, tr("Please enter a percentage (0 .. 100 %)!"), true, true);
	m_ui->lineEditRadiantShareOfInternalLoads->setup(0, 100, tr("Please enter a percentage (0 .. 100 %)!"), true, true);
	m_ui->lineEditInitialT->setup(-100, 100, tr("Please enter an initial temperature in °C (-100 .. 100)!"), true, true);
	m_ui->lineEditInitialRH->setup(0, 100, tr("Please enter a relative humidity as percentage (0 .. 100 %)!"),
								   true, true);
	m_ui->checkBoxEnableMoistureBalance->setChecked(m_room->m_moistureBalanceEnabled);
	m_ui->lineEditTemperatureLimitOvertemperature->setup(-100, 100,
		tr("Please enter a temperature limit in °C (-100 .. 100)!"), true, true);
	for (Pavix::ValidatingLineEdit * e : {m_ui->lineEditGammaHC, m_ui->lineEditGammaRad, m_ui->lineEditInitialT,
										  m_ui->lineEditInitialRH, m_ui->lineEditTemperatureLimitOvertemperature,
										  m_ui->lineEditRadiantShareOfInternalLoads})
		e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

	{
		QComboBox * model = m_ui->comboBoxRoomModel;
		// The first addItem makes entry 0 current and emits currentIndexChanged. Unblocked, the
		// slot would write the standard model into the room before findData below reads the room's
		// own model.
		const QSignalBlocker blocker(model);
		model->addItem(tr("Standard"), MV::Room::STANDARD_ROOM_MODEL);
		model->addItem(tr("Detailed"), MV::Room::DETAILED_ROOM_MODEL);
		model->setCurrentIndex(model->findData(m_room->m_roomModel));
	}
	m_ui->lineEditRadiantShareOfInternalLoads->setToolTip(
		tr("Share of the internal loads of persons and equipment that the detailed room model puts onto the room's "
		   "surfaces; the rest goes to the room air."));
	// The combo box was filled with its signals blocked, so its slot has not set the enabled state
	// of the share field.
	enableRadiantShare();

	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	// the fallbacks are those the result plots read, so that a box shows what the plots do
	const struct { QCheckBox * box; const char * key; bool fallback; } options[] = {
		{m_ui->checkBoxHeatLoadsPerFloorArea, "OutputHeatLoadsPerFloorArea", false},
		{m_ui->checkBoxENPlotWithoutOccupancy, "OutputENPlotWithoutOccupancy", false},
		{m_ui->checkBoxConstructionRoomSideAtTop, "ConstructionRoomSideAtTop", false}
	};
	for (const auto & o : options) {
		// reading the store writes nothing back
		const QSignalBlocker optionBlocker(o.box);
		o.box->setChecked(settings.value(o.key, o.fallback).toBool());
	}

	QComboBox * policy = m_ui->comboBoxSaveInUserDatabase;
	// Stays in force to the end of the constructor. Otherwise adding "Do nothing" as the first
	// entry would store policy 0 before the stored policy is read.
	const QSignalBlocker blocker(policy);
	policy->addItem(tr("Do nothing"), 0);
	policy->addItem(tr("Ask user"), 1);
	policy->addItem(tr("Save all automatically"), 2);
	// Without a stored policy the value is 1. A stored 7 matches no entry, findData gives -1 and
	// the next line selects entry 1, "Ask user". A text that is no number converts to 0, "Do
	// nothing".
	const int index = policy->findData(settings.value("ProjectDatabaseImportPolicy", 1).toInt());
	policy->setCurrentIndex(index < 0 ? 1 : index);
}


AdvancedSettingsInputWidget::~AdvancedSettingsInputWidget() = default;


void AdvancedSettingsInputWidget::updateInput() {
	// project independent: every project gets the remembered limit
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	bool ok = false;
	// The room's present limit is the fallback when nothing is stored. A stored 26 replaces it; a
	// stored 150, or a text that is no number, fails the check below and leaves the room
	// unchanged.
	const double limit = settings.value(OVERTEMPERATURE_LIMIT_KEY, m_room->m_overTemperatureLimit).toDouble(&ok);
	if (ok && limit >= -100 && limit <= 100)
		m_room->m_overTemperatureLimit = limit;

	m_ui->lineEditInitialT->setText(EditedValue::text(m_room->m_TInitial));
	m_ui->lineEditInitialRH->setText(EditedValue::text(m_room->m_RHInitial, 100));
	m_ui->lineEditGammaHC->setText(EditedValue::text(m_room->m_gammaHC, 100));
	m_ui->lineEditGammaRad->setText(EditedValue::text(m_room->m_gammaRad, 100));
	m_ui->lineEditRadiantShareOfInternalLoads->setText(EditedValue::text(m_room->m_radiantShareOfInternalLoads, 100));
	{
		const QSignalBlocker blocker(m_ui->comboBoxRoomModel);
		m_ui->comboBoxRoomModel->setCurrentIndex(m_ui->comboBoxRoomModel->findData(m_room->m_roomModel));
	}
	// Needed because the blocked combo box did not run its slot, which would otherwise have done
	// this.
	enableRadiantShare();
	m_ui->lineEditTemperatureLimitOvertemperature->setText(EditedValue::text(m_room->m_overTemperatureLimit));
	const bool moisture = m_room->m_moistureBalanceEnabled;
	{
		// Blocked so that the slot does not emit as well: the signal at the end goes out exactly
		// once, also when the check state stays the same.
		const QSignalBlocker blocker(m_ui->checkBoxEnableMoistureBalance);
		m_ui->checkBoxEnableMoistureBalance->setChecked(moisture);
	}
	m_ui->lineEditInitialRH->setEnabled(moisture);
	m_ui->labelInitialRH->setEnabled(moisture);
	emit enableMoistureBalanceInputs(moisture);
}


// Going back to a mode without DIN unlocks the switch but does not restore a tick removed here.
void AdvancedSettingsInputWidget::onCalculationModeChanged(bool isDIN) {
	m_ui->checkBoxEnableMoistureBalance->setEnabled(!isDIN);
	// Left unblocked on purpose of the chain it starts: the toggled slot clears the flag in the
	// room, disables the humidity field and emits enableMoistureBalanceInputs.
	if (isDIN && m_ui->checkBoxEnableMoistureBalance->isChecked())
		m_ui->checkBoxEnableMoistureBalance->setChecked(false);
}


void AdvancedSettingsInputWidget::on_lineEditInitialT_editingFinished() {
	double v = 0;
	// Without a value from take the room keeps the one it has; the other edit slots follow the
	// same pattern.
	if (!EditedValue::take(m_ui->lineEditInitialT, v))
		return;
	m_room->m_TInitial = v;
}


void AdvancedSettingsInputWidget::on_lineEditInitialRH_editingFinished() {
	double v = 0;
	if (!EditedValue::take(m_ui->lineEditInitialRH, v))
		return;
	// The field holds a percentage, the room a fraction: 55 becomes 0.55.
	m_room->m_RHInitial = v / 100;
}


void AdvancedSettingsInputWidget::on_lineEditGammaHC_editingFinished() {
	double v = 0;
	if (!EditedValue::take(m_ui->lineEditGammaHC, v))
		return;
	m_room->m_gammaHC = v / 100;
}


void AdvancedSettingsInputWidget::on_lineEditGammaRad_editingFinished() {
	double v = 0;
	if (!EditedValue::take(m_ui->lineEditGammaRad, v))
		return;
	m_room->m_gammaRad = v / 100;
}


void AdvancedSettingsInputWidget::on_lineEditRadiantShareOfInternalLoads_editingFinished() {
	double v = 0;
	if (!EditedValue::take(m_ui->lineEditRadiantShareOfInternalLoads, v))
		return;
	m_room->m_radiantShareOfInternalLoads = v / 100;
}


void AdvancedSettingsInputWidget::on_comboBoxRoomModel_currentIndexChanged(int index) {
	// An index of -1 means no selection. Its item data would convert to 0 and be taken for a room
	// model.
	if (index < 0)
		return;
	m_room->m_roomModel = static_cast<MV::Room::RoomModel>(m_ui->comboBoxRoomModel->itemData(index).toInt());
	enableRadiantShare();
}


void AdvancedSettingsInputWidget::enableRadiantShare() {
	// Reads the room and not the combo box, so a caller has to write the new model into the room
	// first.
	const bool detailed = m_room->m_roomModel == MV::Room::DETAILED_ROOM_MODEL;
	m_ui->lineEditRadiantShareOfInternalLoads->setEnabled(detailed);
	m_ui->labelRadiantShareOfInternalLoads->setEnabled(detailed);
}


void AdvancedSettingsInputWidget::on_lineEditTemperatureLimitOvertemperature_editingFinished() {
	double v = 0;
	if (!EditedValue::take(m_ui->lineEditTemperatureLimitOvertemperature, v))
		return;
	m_room->m_overTemperatureLimit = v;
	// The room alone is not enough: the next updateInput takes the limit from the store and would
	// bring the earlier one back.
	writeSetting(OVERTEMPERATURE_LIMIT_KEY, v);
}


void AdvancedSettingsInputWidget::on_checkBoxEnableMoistureBalance_toggled(bool checked) {
	m_room->m_moistureBalanceEnabled = checked;
	m_ui->lineEditInitialRH->setEnabled(checked);
	m_ui->labelInitialRH->setEnabled(checked);
	emit enableMoistureBalanceInputs(checked);
}


void AdvancedSettingsInputWidget::on_checkBoxENPlotWithoutOccupancy_toggled(bool checked) {
	// Stored before the signal goes out, so that a receiver reading the store finds the new value.
	// The two slots below keep the same order.
	writeSetting("OutputENPlotWithoutOccupancy", checked);
	emit outputUpdateNeeded();
}


void AdvancedSettingsInputWidget::on_checkBoxHeatLoadsPerFloorArea_toggled(bool checked) {
	writeSetting("OutputHeatLoadsPerFloorArea", checked);
	emit outputUpdateNeeded();
}


void AdvancedSettingsInputWidget::on_checkBoxConstructionRoomSideAtTop_toggled(bool checked) {
	writeSetting("ConstructionRoomSideAtTop", checked);
	emit constructionDisplaySettingsChanged(checked);
}


void AdvancedSettingsInputWidget::on_comboBoxSaveInUserDatabase_currentIndexChanged(int) {
	// Stores the entry's data and not its position, so the meaning of a stored number does not
	// depend on the order of the entries.
	writeSetting("ProjectDatabaseImportPolicy", m_ui->comboBoxSaveInUserDatabase->currentData().toInt());
}
