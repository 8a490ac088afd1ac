/*
 * Links the controls of the summer heat protection page to the assessment held by the room, in
 * both directions. User edits arrive in the slots, which write straight into the assessment.
 * updateInput() goes the other way: it fills the controls with their signals blocked and then
 * calls the same handlers directly, so that visibility, notes and stored flags are settled in one
 * place. The assessment pointer leads into the room, so it is valid only while the room lives. Air
 * changes cross the border with a factor of 3600, as 1/h on the page and 1/s in the assessment.
 */
#include "DIN4108_2InputWidget2.h"
#include "ui_DIN4108_2InputWidget2.h"

#include <QEvent>
#include <QSignalBlocker>

#include <ZEP_Exception.h>

#include <Pavix_Locale.h>

#include <MV_DIN4108_2Assessment.h>
#include <MV_Room.h>

#include "DaytimeWindowText.h"
#include "EditedValue.h"
#include "RefusedInputs.h"

namespace {

/*! Six significant digits in the interface locale, for limits and computed values; the
	fields of typed values show them as typed (EditedValue::text). */
QString number(double v) {
	// The rounding is for display only: 1/3 becomes 0.333333, which would not give back the same
	// value if it were read in again.
	return Pavix::Locale().toString(v, 'g', 6);
}

/*! An air change the user typed: any finite number from 0 up. Above the limit of the field
	it is kept all the same (the field stays marked), as the calculation caps it anyway and
	another night type may allow it again. */
bool readEditedAirChange(Pavix::ValidatingLineEdit * edit, double & value) {
	// The modified flag is set by typing and reset by setText(), so a text the page filled in
	// itself is never read back and stored.
	double v = 0;
	if (!edit->isModified() || !edit->isValidNumber(v) || v < 0)
		return false;
	// editingFinished can come twice for one edit, with Return and again when the focus leaves.
	// Clearing the flag makes the second one return false.
	edit->setModified(false);
	value = v;
	return true;
}

// Without the blocker, textChanged would run the slot that writes the explanation back into the
// assessment while it is being shown.
void setPlainTextBlocked(QPlainTextEdit * edit, const QString & text) {
	const QSignalBlocker blocker(edit);
	edit->setPlainText(text);
}

} // namespace


// The order matters: setupUi() creates the controls and connects the on_... slots by name, so from
// then on a change to a control can reach the assessment. Ranges and hidden inputs are set up
// next, and updateInput() comes last, when the fields can already check the values they receive.
DIN4108_2InputWidget2::DIN4108_2InputWidget2(MV::Room * room, QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::DIN4108_2InputWidget2),
	m_assessment(&room->m_DIN4108_2Assessment),
	m_room(room)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	// the first entry selects itself: type 0 is stored and announced before anyone listens
	m_ui->comboBoxShadingControlType->addItem(tr("Always shaded"), 0);
	m_ui->comboBoxShadingControlType->addItem(tr("No shading"), 1);
	m_ui->comboBoxShadingControlType->addItem(tr("Automated shading"), 2);
	m_ui->comboBoxShadingControlType->addItem(tr("User defined shading control"), 3);

	const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
	// The limit in the message is formatted from the same number that the field checks against, so
	// the two have to be changed together.
	const QString airChangeTip = tr("Air change rate must be >= 0 and <= %1 h⁻¹.").arg(number(1e30));
	// The two basic air changes are results, not inputs: updateInput() fills them and no slot
	// reads them back.
	m_ui->lineEditVentComOcc->setup(0, 1e30, airChangeTip, true, true);
	m_ui->lineEditVentComNonOcc->setup(0, 1e30, airChangeTip, true, true);
	m_ui->lineEditMaximumHeatingLoad->setup(0, 1e30,
		tr("Maximum heating power must be >= 0 and <= %1 W").arg(number(1e30)), true, true);
	for (QLineEdit * e : {static_cast<QLineEdit *>(m_ui->lineEditVentComOcc), static_cast<QLineEdit *>(m_ui->lineEditVentComNonOcc),
						  static_cast<QLineEdit *>(m_ui->lineEditMaximumHeatingLoad)})
		e->setAlignment(right);

	for (QCheckBox * box : {m_ui->checkBoxEnhancedDayVentilation, m_ui->checkBoxEnhancedNightventilation,
							m_ui->checkBoxPassiveCooling})
	{
		// An unblocked change would run the toggled slot and overwrite the stored flag with false
		// before it has been shown.
		const QSignalBlocker blocker(box);
		box->setChecked(false);
	}
	// hidden only: the flags of the assessment are shown by the refresh below
	for (Switch s : {DAY_VENTILATION, NIGHT_VENTILATION, PASSIVE_COOLING})
		showInputs(s, false);
	// The night type slots listen to clicked, which setChecked() does not emit, so this leaves the
	// stored night type alone.
	m_ui->radioButtonEnhancedNormal->setChecked(true);

	for (Pavix::ValidatingLineEdit * e : {m_ui->lineEditEnhancedDayVentilation, m_ui->lineEditEnhancedNightVentilation,
										  m_ui->lineEditPassiveCoolingLoad, m_ui->lineEditInnerLoad,
										  m_ui->lineEditHeatingSetpointTemperature})
		e->setAlignment(right);
	// the assessment limits the day air change as well: the field says so
	m_ui->lineEditEnhancedDayVentilation->setup(0, MV::DIN4108_2Assessment::MaxEnhancedDayVentilation,
		tr("Air change rate must be >= 0 and <= %1 h⁻¹.")
			.arg(number(MV::DIN4108_2Assessment::MaxEnhancedDayVentilation)), true, true);
	// The range starts with that of the button checked above. applyNightType() replaces it once
	// the stored type is shown or another one is chosen.
	const double nightLimit =
		MV::DIN4108_2Assessment::maxEnhancedNightVentilation(MV::DIN4108_2Assessment::NORMAL_VENTILATION);
	m_ui->lineEditEnhancedNightVentilation->setup(0, nightLimit,
		tr("Air change rate must be >= 0 and <= %1 h⁻¹.").arg(number(nightLimit)), true, true);
	m_ui->lineEditPassiveCoolingLoad->setup(0, 1e30, tr("Cooling load must be >= 0 and <= %1 [W]").arg(number(1e30)),
											  true, true);
	m_ui->lineEditInnerLoad->setup(0, 1e30, tr("Inner load must be >= 0 and <= %1 [W/m2]").arg(number(1e30)), true, true);
	m_ui->lineEditHeatingSetpointTemperature->setup(0, 100,
		tr("Heating setpoint temperature must be higher than 0 °C and lower than 100 °C."), false, false);
	markAirChangesKeptAsTyped();

	updateInput();
}


DIN4108_2InputWidget2::~DIN4108_2InputWidget2() = default;


// Can run at any time, and also runs after the type of use changes, because the inner load, the
// occupancy hours and the basic air changes depend on it. It always returns to the first tab.
void DIN4108_2InputWidget2::updateInput() {
	m_ui->tabWidgetDIN4108_2->setCurrentIndex(0);
	const bool residential = m_assessment->m_residential;
	{
		// the refresh runs the type of use handler itself (below), not through the button
		const QSignalBlocker blocker(m_ui->radioButtonResidential);
		// The other button is checked instead of unchecking this one, since a button of an
		// exclusive group cannot be switched off by itself. Checking the commercial button makes
		// the residential one emit toggled, hence the blocker on the latter.
		if (residential)
			m_ui->radioButtonResidential->setChecked(true);
		else
			m_ui->radioButtonCommercial->setChecked(true);
	}

	m_ui->lineEditInnerLoad->setText(number(m_assessment->innerLoads(12.0)));
	m_ui->labelOccupancyTimeDescription->setText(residential ? tr("Daily, 00:00h until 24:00h")
															 : tr("Monday to Friday, 07:00h until 18:00h"));
	// the hours the enhanced ventilations switch at
	m_ui->labelResidenceTimeDescription->setText(tr("Daily, %1h until %2h")
		.arg(DaytimeWindowText::hour(m_assessment->dayStartHour()), DaytimeWindowText::hour(m_assessment->dayEndHour())));
	// Both fields are cleared on failure, even if only the second call throws, so no air change of
	// an earlier refresh stays beside an empty field.
	try {
		m_ui->lineEditVentComOcc->setText(number(m_assessment->basicVentilationSetting(residential, true, m_room) * 3600));
		m_ui->lineEditVentComNonOcc->setText(number(m_assessment->basicVentilationSetting(residential, false, m_room) * 3600));
	}
	catch (ZEP::Exception &) {
		// a room without height has no basic air change for non-residential use
		m_ui->lineEditVentComOcc->setText(QString());
		m_ui->lineEditVentComNonOcc->setText(QString());
	}
	m_ui->lineEditMaximumHeatingLoad->setText(EditedValue::text(m_assessment->m_maximumHeatingPower));
	m_ui->lineEditHeatingSetpointTemperature->setText(number(m_assessment->roomHeatingSetPointTemperature()));
	m_ui->lineEditPassiveCoolingLoad->setText(EditedValue::text(m_assessment->m_maximumPassiveCoolingPower));

	// Each row joins a check box, its stored flag and its handler. The flags are copied before the
	// first handler runs.
	const struct { QCheckBox * box; bool on; void (DIN4108_2InputWidget2::*handler)(bool); } boxes[] = {
		{m_ui->checkBoxEnhancedDayVentilation, m_assessment->m_enhancedDayVentilation,
		 &DIN4108_2InputWidget2::on_checkBoxEnhancedDayVentilation_toggled},
		{m_ui->checkBoxEnhancedNightventilation, m_assessment->m_enhancedNightVentilation,
		 &DIN4108_2InputWidget2::on_checkBoxEnhancedNightventilation_toggled},
		{m_ui->checkBoxPassiveCooling, m_assessment->m_passiveCooling, &DIN4108_2InputWidget2::on_checkBoxPassiveCooling_toggled}
	};
	for (const auto & b : boxes) {
		{
			// setChecked() emits toggled only when the state changes. Blocking it and calling the
			// handler directly gives exactly one run per box, also when the box already had the
			// right state and only its values are new.
			const QSignalBlocker blocker(b.box);
			b.box->setChecked(b.on);
		}
		(this->*b.handler)(b.on);
	}

	const int type = m_assessment->m_shadingControlType;
	{
		// The type serves as the index because the constructor added the entries in the order of
		// their data, 0 to 3. An entry inserted between them would need a lookup by data here.
		const QSignalBlocker blocker(m_ui->comboBoxShadingControlType);
		m_ui->comboBoxShadingControlType->setCurrentIndex(type);
	}
	// Called directly for the same reason as the check box handlers: an unchanged index would emit
	// nothing, and the description and the listeners would miss the refresh.
	on_comboBoxShadingControlType_currentIndexChanged(type);
	setPlainTextBlocked(m_ui->plainTextEditShadingExplanation, m_assessment->m_shadingControlExplanation);
}


void DIN4108_2InputWidget2::changeEvent(QEvent * event) {
	QWidget::changeEvent(event);
	if (event->type() == QEvent::LanguageChange) {
		// retranslateUi() puts the texts of the form back into its labels, so the notes built in
		// code have to be set again afterwards, now in the new language.
		m_ui->retranslateUi(this);
		showAppliedLimits();
		markAirChangesKeptAsTyped();
	}
}


// toggled comes for checking and for unchecking, so this one slot covers both types of use.
void DIN4108_2InputWidget2::on_radioButtonResidential_toggled(bool checked) {
	m_assessment->m_residential = checked;
	updateInput();
}


// The two labels with the limit notes are not in these lists, because they depend on the value as
// well as on the switch. showAppliedLimits() controls them.
void DIN4108_2InputWidget2::showInputs(Switch which, bool visible) {
	QList<QWidget *> widgets;
	switch (which) {
		case DAY_VENTILATION :
			widgets = {m_ui->labelEnhancedDayVentilation, m_ui->lineEditEnhancedDayVentilation,
					   m_ui->labelEnhancedDayExplanation, m_ui->plainTextEditIEnhancedDayVentilation};
			break;
		case NIGHT_VENTILATION :
			widgets = {m_ui->radioButtonEnhancedNormal, m_ui->radioButtonEnhancedCrossVentilation,
					   m_ui->radioButtonEnhancedmechanicalVentilation, m_ui->labelEnhancedNightVentilation,
					   m_ui->lineEditEnhancedNightVentilation, m_ui->labelEnhancedNightExplanation,
					   m_ui->plainTextEditEnhancedNightVentilation};
			break;
		case PASSIVE_COOLING :
			widgets = {m_ui->labelPassiveCoolingLoad, m_ui->lineEditPassiveCoolingLoad,
					   m_ui->labelPassiveCoolingExplanation, m_ui->plainTextEditPassiveCoolingExplanation};
			break;
	}
	for (QWidget * w : widgets)
		w->setVisible(visible);
}


// The flag is stored first, since showAppliedLimits() reads it from the assessment. The stored 1/s
// are shown in 1/h: 0.0005 appears as 1.8.
void DIN4108_2InputWidget2::on_checkBoxEnhancedDayVentilation_toggled(bool checked) {
	m_assessment->m_enhancedDayVentilation = checked;
	showInputs(DAY_VENTILATION, checked);
	// also while hidden: a field keeps no text of another project or of an earlier edit
	m_ui->lineEditEnhancedDayVentilation->setText(EditedValue::text(m_assessment->enhancedDayVentilationValue(), 3600));
	setPlainTextBlocked(m_ui->plainTextEditIEnhancedDayVentilation, m_assessment->m_enhancedDayVentilationExplanation);
	showAppliedLimits();
}


// Passive cooling has no limit note, so there is no call of showAppliedLimits() here.
void DIN4108_2InputWidget2::on_checkBoxPassiveCooling_toggled(bool checked) {
	m_assessment->m_passiveCooling = checked;
	showInputs(PASSIVE_COOLING, checked);
	m_ui->lineEditPassiveCoolingLoad->setText(EditedValue::text(m_assessment->m_maximumPassiveCoolingPower));
	setPlainTextBlocked(m_ui->plainTextEditPassiveCoolingExplanation, m_assessment->m_passiveCoolingExplanation);
}


void DIN4108_2InputWidget2::on_checkBoxEnhancedNightventilation_toggled(bool checked) {
	m_assessment->m_enhancedNightVentilation = checked;
	showInputs(NIGHT_VENTILATION, checked);
	// also while hidden: a field keeps no text of another project or of an earlier edit
	m_ui->lineEditEnhancedNightVentilation->setText(EditedValue::text(m_assessment->enhancedNightVentilationValue(), 3600));
	setPlainTextBlocked(m_ui->plainTextEditEnhancedNightVentilation, m_assessment->m_enhancedNightVentilationExplanation);
	showAppliedLimits();
	// While the switch is off, the type buttons are hidden and the stored night type stays as it
	// is for the next time.
	if (!checked)
		return;
	QRadioButton * const buttons[] = {m_ui->radioButtonEnhancedNormal, m_ui->radioButtonEnhancedCrossVentilation,
									  m_ui->radioButtonEnhancedmechanicalVentilation};
	const int type = m_assessment->nightVentilationType();
	// The type is used as an array index, so the buttons must stand in the order of the type
	// numbers. A number outside 0 to 2 leaves the buttons and the range unchanged.
	if (type >= 0 && type < 3) {
		buttons[type]->setChecked(true);
		applyNightType(type);
	}
}


void DIN4108_2InputWidget2::applyNightType(int type) {
	const auto t = static_cast<MV::DIN4108_2Assessment::VentilationType>(type);
	// Stored before anything else, because markAirChangesKeptAsTyped() and showAppliedLimits() ask
	// the assessment for the limit of its current type.
	m_assessment->setNightVentilationType(t);
	markAirChangesKeptAsTyped();
	// Suppose the limit is 2 and 4 1/h is stored: the field still shows 4 but is marked, and the
	// note names 2. Choosing a type with a higher limit removes both without typing the number
	// again.
	const double limit = MV::DIN4108_2Assessment::maxEnhancedNightVentilation(t);
	Pavix::ValidatingLineEdit * field = m_ui->lineEditEnhancedNightVentilation;
	// mechanical ventilation has no upper limit: the text names none
	const QString why = limit < 1e300 ? tr("Air change rate must be >= 0 and <= %1 h⁻¹.").arg(number(limit))
									  : tr("Air change rate must be higher or equal 0 h⁻¹.");
	field->setup(0, limit, why, true, true);
	// the stored air change stays as typed: only its marking and the note follow the type
	field->setText(field->text());
	showAppliedLimits();
}


// Has to run again whenever the night type or the language changes, since the note contains the
// limit and translated text. A type without a limit gets an empty note.
void DIN4108_2InputWidget2::markAirChangesKeptAsTyped() {
	const auto note = [](double limit) {
		return limit < 1e300 ? tr("the calculation uses %1 1/h").arg(number(limit)) : QString();
	};
	RefusedInputs::keepNumbersAsTyped(m_ui->lineEditEnhancedDayVentilation, 0,
									  note(MV::DIN4108_2Assessment::MaxEnhancedDayVentilation));
	RefusedInputs::keepNumbersAsTyped(m_ui->lineEditEnhancedNightVentilation, 0,
									  note(m_assessment->maxEnhancedNightVentilation()));
}


void DIN4108_2InputWidget2::showAppliedLimits() {
	const QString note = tr("Above the limit: the calculation uses %1 h<sup>-1</sup>; the entered value is kept.");
	// Stored and applied values are both in 1/s, so they compare without conversion. With a day
	// limit of 3 1/h, a typed 5 is stored as 5/3600 and applied as 3/3600, so the note appears and
	// names 3. With the switch off it stays hidden.
	const bool day = m_assessment->m_enhancedDayVentilation
		&& m_assessment->appliedEnhancedDayVentilationValue() < m_assessment->enhancedDayVentilationValue();
	m_ui->labelEnhancedDayVentilationLimit->setText(day ? note.arg(number(MV::DIN4108_2Assessment::MaxEnhancedDayVentilation))
														: QString());
	m_ui->labelEnhancedDayVentilationLimit->setVisible(day);
	const bool night = m_assessment->m_enhancedNightVentilation
		&& m_assessment->appliedEnhancedNightVentilationValue() < m_assessment->enhancedNightVentilationValue();
	m_ui->labelEnhancedNightVentilationLimit->setText(night ? note.arg(number(m_assessment->maxEnhancedNightVentilation()))
															: QString());
	m_ui->labelEnhancedNightVentilationLimit->setVisible(night);
}


// clicked comes from the user only, so this slot and the two below do not run when a refresh
// checks a button.
void DIN4108_2InputWidget2::on_radioButtonEnhancedNormal_clicked() {
	applyNightType(MV::DIN4108_2Assessment::NORMAL_VENTILATION);
}


void DIN4108_2InputWidget2::on_radioButtonEnhancedCrossVentilation_clicked() {
	applyNightType(MV::DIN4108_2Assessment::CROSS_VENTILATION);
}


void DIN4108_2InputWidget2::on_radioButtonEnhancedmechanicalVentilation_clicked() {
	applyNightType(MV::DIN4108_2Assessment::MECHANICAL_VENTILATION);
}


void DIN4108_2InputWidget2::on_lineEditMaximumHeatingLoad_editingFinished() {
	double v = 0;
	// v is used only when take() returns true; otherwise the stored power remains.
	if (EditedValue::take(m_ui->lineEditMaximumHeatingLoad, v) && v != m_assessment->m_maximumHeatingPower)
		m_assessment->m_maximumHeatingPower = v;
}


void DIN4108_2InputWidget2::on_lineEditPassiveCoolingLoad_editingFinished() {
	double v = 0;
	if (EditedValue::take(m_ui->lineEditPassiveCoolingLoad, v) && v != m_assessment->m_maximumPassiveCoolingPower)
		m_assessment->m_maximumPassiveCoolingPower = v;
}


void DIN4108_2InputWidget2::on_lineEditEnhancedDayVentilation_editingFinished() {
	double v = 0;
	// The typed 1/h are divided before comparing, because the stored value is in 1/s: 1.8 becomes
	// 0.0005.
	if (readEditedAirChange(m_ui->lineEditEnhancedDayVentilation, v) && v / 3600 != m_assessment->enhancedDayVentilationValue())
		m_assessment->setEnhancedDayVentilationValue(v / 3600);
	// Runs even if nothing was stored, so the note always matches the assessment and not a refused
	// text.
	showAppliedLimits();
}


void DIN4108_2InputWidget2::on_lineEditEnhancedNightVentilation_editingFinished() {
	double v = 0;
	// Same path as the day value, but the note that follows uses the limit of the night type
	// chosen at that moment.
	if (readEditedAirChange(m_ui->lineEditEnhancedNightVentilation, v)
		&& v / 3600 != m_assessment->enhancedNightVentilationValue())
	{
		m_assessment->setEnhancedNightVentilationValue(v / 3600);
	}
	showAppliedLimits();
}


void DIN4108_2InputWidget2::on_comboBoxShadingControlType_currentIndexChanged(int index) {
	// The type comes from the data of the entry, not from its position or its translated text.
	const int type = m_ui->comboBoxShadingControlType->itemData(index).toInt();
	// Stored before the signal is emitted, so a listener that reads the assessment finds the new
	// type.
	m_assessment->m_shadingControlType = static_cast<MV::DIN4108_2Assessment::ShadingControlType>(type);
	switch (type) {
		case 0 :
			m_ui->labelShadingExplanation->setText(tr("Shading is always enabled. Shading factor depends on selected "
													  "system (see constructions)."));
			break;
		case 1 :
			m_ui->labelShadingExplanation->setText(tr("Shading is never enabled."));
			break;
		case 2 :
			m_ui->labelShadingExplanation->setText(tr("Shading depends on solar radiation on surface for different "
													  "directions (N, NO, NW and others)."));
			break;
		case 3 :
			m_ui->labelShadingExplanation->setText(tr("User defined shading system. Settings can be done in shading "
													  "section of the program."));
			break;
		default :
			m_ui->labelShadingExplanation->clear();
	}
	// Emitted on a refresh too, even for an unchanged type, so listeners should cope with repeats.
	emit shadingTypeChanged(type);
}


// textChanged comes with each change of the text, so the explanation is stored while typing and
// does not wait for the focus to leave. The other three explanations work the same way.
void DIN4108_2InputWidget2::on_plainTextEditIEnhancedDayVentilation_textChanged() {
	m_assessment->m_enhancedDayVentilationExplanation = m_ui->plainTextEditIEnhancedDayVentilation->toPlainText();
}


void DIN4108_2InputWidget2::on_plainTextEditEnhancedNightVentilation_textChanged() {
	m_assessment->m_enhancedNightVentilationExplanation = m_ui->plainTextEditEnhancedNightVentilation->toPlainText();
}


// updateInput() fills this text through setPlainTextBlocked(), so only edits in the field arrive
// here.
void DIN4108_2InputWidget2::on_plainTextEditShadingExplanation_textChanged() {
	m_assessment->m_shadingControlExplanation = m_ui->plainTextEditShadingExplanation->toPlainText();
}


// The text is kept while passive cooling is switched off, because the switch only hides the field.
void DIN4108_2InputWidget2::on_plainTextEditPassiveCoolingExplanation_textChanged() {
	m_assessment->m_passiveCoolingExplanation = m_ui->plainTextEditPassiveCoolingExplanation->toPlainText();
}
