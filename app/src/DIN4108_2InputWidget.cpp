/*
 * Edits the ventilation, heating and shading inputs of one room's assessment directly in the
 * room's data, without a separate apply step. updateInput() copies the stored values into the
 * form, and the slots named after the widgets write entries back as soon as they are made. Setting
 * a widget from code can fire these same slots, so updateInput() blocks the signals of the buttons
 * and the combo box and then calls the slots it needs itself. Air change rates are stored per
 * second and shown per hour: they are multiplied by 3600 for display and divided by 3600 before
 * they are stored.
 */
#include "DIN4108_2InputWidget.h"
#include "ui_DIN4108_2InputWidget.h"

#include <cmath>

#include <QLocale>
#include <QSignalBlocker>

#include <ZEP_Exception.h>

#include <Pavix_FontWeight.h>
#include <Pavix_ValidatingLineEdit.h>

#include <MV_DIN4108_2Assessment.h>
#include <MV_Room.h>

namespace {

// The current locale's notation, general format. 15 significant digits instead of the
// shortest exact form: values converted from 1/s carry rounding noise (0.24 / 3600 * 3600
// is 0.24000000000000002), which the user should not see.
QString numberText(double value) {
	return QLocale().toString(value, 'g', 15);
}

/*! The field's number when the field accepts its text (range included) and it is finite. */
bool validNumber(const Pavix::ValidatingLineEdit * edit, double & value) {
	// A refused text returns before value is written, so callers may read value only after true.
	if (!edit->isValid())
		return false;
	value = edit->value();
	return std::isfinite(value);
}

} // namespace


// Keeps pointers to the room and to the assessment inside it, so the room must outlive the widget.
DIN4108_2InputWidget::DIN4108_2InputWidget(MV::Room * room, QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::DIN4108_2InputWidget),
	m_assessment(&room->m_DIN4108_2Assessment),
	m_room(room)
{
	// Connects the on_<object>_<signal> slots by name. Renaming a widget in the form or a slot
	// here breaks the connection without a compile error.
	m_ui->setupUi(this);

	QFont bold = m_ui->label->font();
	Pavix::setFontWeight(bold, 700);
	m_ui->label->setFont(bold);

	{
		// the first item would otherwise be reported as selection and overwrite the stored type
		QSignalBlocker block(m_ui->comboBoxShadingControlType);
		// updateInput() uses the stored type as the item index, so the items must stand in the
		// order of the enumerators' numeric values.
		m_ui->comboBoxShadingControlType->addItem(tr("Always shaded"), MV::DIN4108_2Assessment::ALWAYS_SHADED);
		m_ui->comboBoxShadingControlType->addItem(tr("No shading"), MV::DIN4108_2Assessment::NO_SHADING);
		m_ui->comboBoxShadingControlType->addItem(tr("Automated shading"), MV::DIN4108_2Assessment::AUTOMATED_SHADING);
		m_ui->comboBoxShadingControlType->addItem(tr("User defined shading control"),
												  MV::DIN4108_2Assessment::USER_DEFINED_SHADING);
	}

	const QString airChangeTip = tr("Air change rate must be >= 0 and <= %1 h⁻¹.").arg(numberText(1e30));
	m_ui->lineEditVentComOcc->setup(0, 1e30, airChangeTip, true, true);
	m_ui->lineEditVentComNonOcc->setup(0, 1e30, airChangeTip, true, true);
	m_ui->lineEditMaximumHeatingLoad->setup(0, 1e30,
		tr("Maximum heating power must be >= 0 and <= %1 W").arg(numberText(1e30)), true, true);
	// the assessment limits the enhanced day air change; larger entries are marked, not stored
	const double maxDay = MV::DIN4108_2Assessment::MaxEnhancedDayVentilation;
	// The range applies to the text in the field and is therefore per hour, unlike the stored
	// value.
	m_ui->lineEditEnhancedDayVentilation->setup(0, maxDay,
		tr("Air change rate must be >= 0 and <= %1 h⁻¹.").arg(numberText(maxDay)), true, true);
	// Only a starting range: setNightVentilationType() replaces it with the limit of the chosen
	// ventilation type.
	m_ui->lineEditEnhancedNightVentilation->setup(0, 2.0,
		tr("Air change rate must be >= 0 and <= %1 h⁻¹.").arg(numberText(2.0)), true, true);

	const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
	m_ui->lineEditMaximumHeatingLoad->setAlignment(left);
	m_ui->lineEditVentComOcc->setAlignment(left);
	m_ui->lineEditVentComNonOcc->setAlignment(left);
	m_ui->lineEditEnhancedDayVentilation->setAlignment(left);
	m_ui->lineEditEnhancedNightVentilation->setAlignment(left);

	m_ui->checkBoxEnhancedDayVentilation->setChecked(false);
	m_ui->checkBoxEnhancedNightventilation->setChecked(false);
	m_ui->groupBoxEnhancedDayVentilation->setVisible(false);
	m_ui->groupBoxEnhancedNightVentilation->setVisible(false);
	// setChecked() does not emit clicked, so the stored night ventilation type stays as it is.
	m_ui->radioButtonEnhancedNormal->setChecked(true);

	// Must come after the items and ranges are set up. With an empty combo box the item data would
	// be 0, and that would be stored as the shading type.
	updateInput();
}


DIN4108_2InputWidget::~DIN4108_2InputWidget() = default;


// Can be called again whenever the assessment has changed. It refills the fields from the stored
// values, so a refused text still standing in a number field is replaced.
void DIN4108_2InputWidget::updateInput() {
	{
		// the toggle handler would call updateInput() again
		QSignalBlocker blockResidential(m_ui->radioButtonResidential);
		QSignalBlocker blockCommercial(m_ui->radioButtonCommercial);
		if (m_assessment->m_residential)
			m_ui->radioButtonResidential->setChecked(true);
		else
			m_ui->radioButtonCommercial->setChecked(true);
	}

	showBasicVentilation();

	m_ui->lineEditMaximumHeatingLoad->setText(numberText(m_assessment->m_maximumHeatingPower));

	{
		QSignalBlocker block(m_ui->checkBoxEnhancedDayVentilation);
		m_ui->checkBoxEnhancedDayVentilation->setChecked(m_assessment->m_enhancedDayVentilation);
	}
	// Called directly because the signal is blocked, and an unchanged check mark would not emit it
	// anyway; the group box and its fields still need refreshing.
	on_checkBoxEnhancedDayVentilation_toggled(m_ui->checkBoxEnhancedDayVentilation->isChecked());
	{
		QSignalBlocker block(m_ui->checkBoxEnhancedNightventilation);
		m_ui->checkBoxEnhancedNightventilation->setChecked(m_assessment->m_enhancedNightVentilation);
	}
	on_checkBoxEnhancedNightventilation_toggled(m_ui->checkBoxEnhancedNightventilation->isChecked());

	const int type = m_assessment->m_shadingControlType;
	{
		QSignalBlocker block(m_ui->comboBoxShadingControlType);
		// a type outside the items leaves the combo box without selection
		m_ui->comboBoxShadingControlType->setCurrentIndex(type);
	}
	// Also emits shadingTypeChanged, so receivers get it on each refresh, even for an unchanged
	// type. The call from the constructor comes before anyone can connect, so the first type has
	// to be read from the assessment.
	on_comboBoxShadingControlType_currentIndexChanged(type);

	m_ui->plainTextEditShadingExplanation->setPlainText(m_assessment->m_shadingControlExplanation);
}


// The rates depend on the building use as well as on the room, so they are computed anew on each
// refresh.
void DIN4108_2InputWidget::showBasicVentilation() {
	try {
		const bool residential = m_assessment->m_residential;
		m_ui->lineEditVentComOcc->setText(
			numberText(m_assessment->basicVentilationSetting(residential, true, m_room) * 3600));
		m_ui->lineEditVentComNonOcc->setText(
			numberText(m_assessment->basicVentilationSetting(residential, false, m_room) * 3600));
	}
	catch (ZEP::Exception & ex) {
		// a room without valid height has no commercial air change; the geometry page reports the height
		ex.writeMsgStackToError();
		// Both fields are emptied even if only the second computation failed, so no single rate is
		// left standing.
		m_ui->lineEditVentComOcc->setText(QString());
		m_ui->lineEditVentComNonOcc->setText(QString());
	}
}


// One slot serves both buttons: choosing the commercial one unchecks this one, which arrives here
// as false.
void DIN4108_2InputWidget::on_radioButtonResidential_toggled(bool checked) {
	m_assessment->m_residential = checked;
	updateInput();
}


void DIN4108_2InputWidget::on_comboBoxShadingControlType_currentIndexChanged(int index) {
	// an index without item yields 0
	const int type = m_ui->comboBoxShadingControlType->itemData(index, Qt::UserRole).toInt();
	m_assessment->m_shadingControlType = static_cast<MV::DIN4108_2Assessment::ShadingControlType>(type);
	emit shadingTypeChanged(type);
}


void DIN4108_2InputWidget::on_lineEditMaximumHeatingLoad_editingFinished() {
	// Left uninitialised on purpose: the && below reads it only after validNumber() has set it.
	double value;
	if (validNumber(m_ui->lineEditMaximumHeatingLoad, value) && value != m_assessment->m_maximumHeatingPower)
		m_assessment->m_maximumHeatingPower = value;
}


void DIN4108_2InputWidget::on_checkBoxEnhancedDayVentilation_toggled(bool checked) {
	m_assessment->m_enhancedDayVentilation = checked;
	m_ui->groupBoxEnhancedDayVentilation->setVisible(checked);
	// Unchecking only hides the group; the value and explanation are not touched here.
	if (!checked)
		return;
	m_ui->lineEditEnhancedDayVentilation->setText(numberText(m_assessment->enhancedDayVentilationValue() * 3600));
	m_ui->plainTextEditIEnhancedDayVentilation->setPlainText(m_assessment->m_enhancedDayVentilationExplanation);
}


void DIN4108_2InputWidget::on_lineEditEnhancedDayVentilation_editingFinished() {
	double value;
	if (!validNumber(m_ui->lineEditEnhancedDayVentilation, value))
		return;
	value /= 3600;
	// Leaving the field without a change stores nothing: 0.24 / 3600 is shown as 0.24, and
	// dividing that by 3600 gives the same number again.
	if (value != m_assessment->enhancedDayVentilationValue())
		m_assessment->setEnhancedDayVentilationValue(value);
}


void DIN4108_2InputWidget::on_plainTextEditIEnhancedDayVentilation_textChanged() {
	// Stored with each change of the text, while the number fields wait until editing is finished.
	m_assessment->m_enhancedDayVentilationExplanation = m_ui->plainTextEditIEnhancedDayVentilation->toPlainText();
}


void DIN4108_2InputWidget::on_checkBoxEnhancedNightventilation_toggled(bool checked) {
	m_assessment->m_enhancedNightVentilation = checked;
	m_ui->groupBoxEnhancedNightVentilation->setVisible(checked);
	if (!checked)
		return;
	// The clicked slots are called by hand because setChecked() does not trigger them. They set
	// the range for the type, which must happen before the value is put into the field below, or
	// it would be checked against the previous type's limit.
	switch (m_assessment->nightVentilationType()) {
		case MV::DIN4108_2Assessment::NORMAL_VENTILATION :
			m_ui->radioButtonEnhancedNormal->setChecked(true);
			on_radioButtonEnhancedNormal_clicked();
			break;
		case MV::DIN4108_2Assessment::CROSS_VENTILATION :
			m_ui->radioButtonEnhancedCrossVentilation->setChecked(true);
			on_radioButtonEnhancedCrossVentilation_clicked();
			break;
		case MV::DIN4108_2Assessment::MECHANICAL_VENTILATION :
			m_ui->radioButtonEnhancedmechanicalVentilation->setChecked(true);
			on_radioButtonEnhancedmechanicalVentilation_clicked();
			break;
		default : ;
	}
	m_ui->lineEditEnhancedNightVentilation->setText(numberText(m_assessment->enhancedNightVentilationValue() * 3600));
	m_ui->plainTextEditEnhancedNightVentilation->setPlainText(m_assessment->m_enhancedNightVentilationExplanation);
}


void DIN4108_2InputWidget::on_radioButtonEnhancedNormal_clicked() {
	setNightVentilationType(MV::DIN4108_2Assessment::NORMAL_VENTILATION);
}


void DIN4108_2InputWidget::on_radioButtonEnhancedCrossVentilation_clicked() {
	setNightVentilationType(MV::DIN4108_2Assessment::CROSS_VENTILATION);
}


void DIN4108_2InputWidget::on_radioButtonEnhancedmechanicalVentilation_clicked() {
	setNightVentilationType(MV::DIN4108_2Assessment::MECHANICAL_VENTILATION);
}


// Stores the type and adapts the field's range to it. The number in the field is only checked
// again, not stored: with a limit of 2, a text of 4 stays visible but is refused when editing
// finishes.
void DIN4108_2InputWidget::setNightVentilationType(int type) {
	const auto t = static_cast<MV::DIN4108_2Assessment::VentilationType>(type);
	m_assessment->setNightVentilationType(t);
	const double limit = MV::DIN4108_2Assessment::maxEnhancedNightVentilation(t);
	Pavix::ValidatingLineEdit * edit = m_ui->lineEditEnhancedNightVentilation;
	edit->setup(0, limit, tr("Air change rate must be >= 0 and <= %1 h⁻¹.")
				.arg(QString::number(limit, 'g', QLocale::FloatingPointShortest)), true, true);
	// checks the current text against the new range
	edit->setText(edit->text());
}


void DIN4108_2InputWidget::on_lineEditEnhancedNightVentilation_editingFinished() {
	double value;
	if (!validNumber(m_ui->lineEditEnhancedNightVentilation, value))
		return;
	value /= 3600;
	if (value != m_assessment->enhancedNightVentilationValue())
		m_assessment->setEnhancedNightVentilationValue(value);
}


void DIN4108_2InputWidget::on_plainTextEditEnhancedNightVentilation_textChanged() {
	m_assessment->m_enhancedNightVentilationExplanation = m_ui->plainTextEditEnhancedNightVentilation->toPlainText();
}


void DIN4108_2InputWidget::on_plainTextEditShadingExplanation_textChanged() {
	// One explanation serves all shading types; choosing another type leaves it unchanged.
	m_assessment->m_shadingControlExplanation = m_ui->plainTextEditShadingExplanation->toPlainText();
}
