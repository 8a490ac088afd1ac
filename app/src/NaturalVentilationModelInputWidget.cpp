/*
 * Edits one natural ventilation model in place: a finished entry goes from its field into the
 * model, and updateInput() brings the model back into the fields. The index of the type box serves
 * both as the page number of the stack and as the stored model type. The base air change rate and
 * the minimum room temperature each have two fields, so commit() also refreshes the other one. The
 * default buttons fill the model first and then run the same refresh. Model and room are held as
 * plain pointers, so both must stay alive while the widget is in use.
 */
#include "NaturalVentilationModelInputWidget.h"
#include "ui_NaturalVentilationModelInputWidget.h"

#include <cmath>

#include <QSettings>

#include <MV_Constants.h>
#include <MV_NaturalVentilationModel.h>
#include <MV_Room.h>

#include <Pavix_FontWeight.h>
#include <Pavix_Locale.h>

#include "EditedValue.h"

namespace {

void showNumber(Pavix::ValidatingLineEdit * edit, double v) {
	edit->setText(EditedValue::text(v));
}

}


NaturalVentilationModelInputWidget::NaturalVentilationModelInputWidget(QWidget * parent,
																	   MV::NaturalVentilationModel * model, MV::Room * room) :
	QWidget(parent),
	m_ui(new Ui::NaturalVentilationModelInputWidget),
	m_model(model),
	m_room(room)
{
	// The generated setupUi() connects the on_... slots by object name, so a slot that is renamed
	// without its form element compiles but is no longer called.
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	for (QLabel * heading : {m_ui->label_10, m_ui->label_11}) {
		QFont f = heading->font();
		Pavix::setFontWeight(f, 700);
		heading->setFont(f);
	}

	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	double maxAirChange = settings.value("NaturalVentilationModelAirChange", 5).toDouble();
	// The schedule widget gets the address of the model's own schedule. 0 to 1000 are the limits
	// for a rate, while maxAirChange is the stored maximum, 5 when the settings hold none.
	m_ui->scheduleWidget->setup(tr("Air change rate"), "1/h",
								tr("An air change rate (air changes per hour) must be a value between 0 and 1000 1/h."),
								&m_model->m_airChangeSchedule, 0, 1000, maxAirChange);
	m_ui->scheduleWidget->setScheduleEnabled(true);

	// the first entry selects itself and so stores type 0; the owner's refresh follows
	m_ui->comboBoxType->addItem(tr("No natural ventilation"));
	m_ui->comboBoxType->addItem(tr("Predefined"));
	m_ui->comboBoxType->addItem(tr("User-controlled"));
	m_ui->comboBoxType->addItem(tr("Usage time depending"));

	for (Pavix::ValidatingLineEdit * e : {m_ui->lineEditBaseVentilationRate, m_ui->lineEditBaseVentilationRateDIN,
										  m_ui->lineEditBaseVentilationRateDINNight})
		e->setup(0, 5000, tr("Ventilation rate (air changes per hour) must be a value between 0 and 5000 1/h."), true, true);
	for (Pavix::ValidatingLineEdit * e : {m_ui->lineEditMinRoomTemperature, m_ui->lineEditMinRoomTemperatureDay,
										  m_ui->lineEditMinRoomTemperatureNight})
		e->setup(-20, 80, tr("Temperature must be in range -20 and 80 degree C."), true, true);
	for (Pavix::ValidatingLineEdit * e : {m_ui->lineEditTemperatureDifferenceDay, m_ui->lineEditTemperatureDifferenceNight})
		e->setup(0, 40, tr("Temperature difference must be in range 0 and 40 degree K."), true, true);

	// Pages 0 and 1 keep the margins of the form; a page without a layout is passed over.
	for (int i = 2; i < m_ui->stackedWidget->count(); ++i)
		if (m_ui->stackedWidget->widget(i)->layout() != nullptr)
			m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);
}


// The form is still alive here, as members and child widgets go after the destructor body. The key
// is the one the constructor reads and is shared by all instances, so the widget destroyed last
// decides the next start value.
NaturalVentilationModelInputWidget::~NaturalVentilationModelInputWidget() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue("NaturalVentilationModelAirChange", m_ui->scheduleWidget->maximumValue());
}


// A type outside the list leaves the selection as it is, and the call below then stores that
// selection in the model.
void NaturalVentilationModelInputWidget::updateInput() {
	int type = m_model->m_modelType;
	if (type >= 0 && type < m_ui->comboBoxType->count())
		m_ui->comboBoxType->setCurrentIndex(type);
	// Called directly because the box sends no signal when its index stays the same; the page and
	// the schedule's enabled state would then not follow the model.
	on_comboBoxType_currentIndexChanged(m_ui->comboBoxType->currentIndex());

	showNumber(m_ui->lineEditBaseVentilationRate, m_model->m_baseAirChangeRate);
	showNumber(m_ui->lineEditBaseVentilationRateDIN, m_model->m_baseAirChangeRate);
	showNumber(m_ui->lineEditBaseVentilationRateDINNight, m_model->m_baseAirChangeRateNight);
	showNumber(m_ui->lineEditMinRoomTemperature, m_model->m_minRoomTemperature);
	showNumber(m_ui->lineEditMinRoomTemperatureDay, m_model->m_minRoomTemperature);
	showNumber(m_ui->lineEditTemperatureDifferenceDay, m_model->m_roomTemperatureDifference);
	showNumber(m_ui->lineEditMinRoomTemperatureNight, m_model->m_minRoomTemperatureNight);
	showNumber(m_ui->lineEditTemperatureDifferenceNight, m_model->m_roomTemperatureDifferenceNight);

	m_ui->timeEditStart->setTime(m_model->m_occupancyStartTime);
	m_ui->timeEditEnd->setTime(m_model->m_occupancyEndTime);
	// The edits now hold the model's times, so this sets colour and tool tip for them; a pair in
	// the wrong order shows red and stays in the model as it was.
	checkOccupancyTimes();

	m_ui->scheduleWidget->updateInput();
}


// The entries of the box, the pages of the stack and the model's type constants must keep the same
// order, since one index is used for all three. A negative index means no selection and changes
// nothing.
void NaturalVentilationModelInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	if (index < 0)
		return;
	m_ui->stackedWidget->setCurrentIndex(index);
	m_model->m_modelType = index;
	m_ui->scheduleWidget->setScheduleEnabled(index != MV::NaturalVentilationModel::NONE);
}


void NaturalVentilationModelInputWidget::on_timeEditStart_editingFinished() {
	checkOccupancyTimes();
}


void NaturalVentilationModelInputWidget::on_timeEditEnd_editingFinished() {
	checkOccupancyTimes();
}


void NaturalVentilationModelInputWidget::checkOccupancyTimes() {
	QTime start = m_ui->timeEditStart->time();
	QTime end = m_ui->timeEditEnd->time();
	// Both times lie within one day, so a period over midnight such as 22:00 to 06:00 is refused.
	bool ok = start < end;
	QColor color(ok ? "#f9f6c8" : "#ff7777");
	for (QTimeEdit * edit : {m_ui->timeEditStart, m_ui->timeEditEnd}) {
		QPalette pal = edit->palette();
		pal.setColor(QPalette::Base, color);
		edit->setPalette(pal);
	}
	// The times are stored as a pair or not at all. With 08:00 to 07:00 in the edits the model
	// keeps its former pair; once the end becomes 18:00, both new times are stored together.
	if (ok) {
		setToolTip(QString());
		m_model->m_occupancyStartTime = start;
		m_model->m_occupancyEndTime = end;
	}
	else {
		setToolTip(tr("Start time must not be later than end time."));
	}
}


void NaturalVentilationModelInputWidget::on_pushButtonResidentialDefaults_clicked() {
	applyDefaults(0.5, 0.5, 6, 22, 6, 23);
}


void NaturalVentilationModelInputWidget::on_pushButtonCommercialDefaults_clicked() {
	// 4 m3 per m2 floor area and hour; a room without height keeps its base rate
	double baseRate = m_model->m_baseAirChangeRate;
	// The volume flow per floor area divided by the height gives air changes per hour: a height of
	// 2.5 m leads to 4 / 2.5 = 1.6 1/h. The finite check catches a height so small that the
	// division overflows.
	if (m_room->m_height > 0 && std::isfinite(4 / m_room->m_height))
		baseRate = 4 / m_room->m_height;
	applyDefaults(baseRate, 0.24, 7, 17, 7, 18);
}


// Overwrites the rates, temperatures, occupancy times and both day cycles, but leaves the model
// type alone. The final updateInput() is needed because the fields do not watch the model.
void NaturalVentilationModelInputWidget::applyDefaults(double baseRate, double baseRateNight, int firstHour, int lastHour,
													   int startHour, int endHour)
{
	m_model->m_baseAirChangeRate = baseRate;
	m_model->m_baseAirChangeRateNight = baseRateNight;
	m_model->m_minRoomTemperature = 23;
	m_model->m_roomTemperatureDifference = 0;
	m_model->m_minRoomTemperatureNight = 23;
	m_model->m_roomTemperatureDifferenceNight = 0;
	m_model->m_occupancyStartTime = QTime(startHour, 0);
	m_model->m_occupancyEndTime = QTime(endHour, 0);
	MV::Schedule & s = m_model->m_airChangeSchedule;
	s.m_type = MV::Schedule::DAILY_WEEK;
	for (int h = 0; h < 24; ++h) {
		// Both limits are inclusive: 6 to 22 gives 17 hours with 3 and 7 hours with 5, while 7 to
		// 17 gives 11 and 13.
		double v = (h >= firstHour && h <= lastHour) ? 3.0 : 5.0;
		s.m_weekDaySchedule[h] = v;
		s.m_weekEndSchedule[h] = v;
	}
	updateInput();
}


void NaturalVentilationModelInputWidget::commit(Pavix::ValidatingLineEdit * field, Pavix::ValidatingLineEdit * twin,
												double & target)
{
	// When the text cannot be read as a value, the model and the twin field both keep what they
	// have.
	double v;
	if (!EditedValue::read(field, v))
		return;
	target = v;
	if (twin != nullptr)
		showNumber(twin, v);
}


void NaturalVentilationModelInputWidget::on_lineEditBaseVentilationRate_editingFinished() {
	commit(m_ui->lineEditBaseVentilationRate, m_ui->lineEditBaseVentilationRateDIN, m_model->m_baseAirChangeRate);
}


void NaturalVentilationModelInputWidget::on_lineEditBaseVentilationRateDIN_editingFinished() {
	commit(m_ui->lineEditBaseVentilationRateDIN, m_ui->lineEditBaseVentilationRate, m_model->m_baseAirChangeRate);
}


void NaturalVentilationModelInputWidget::on_lineEditBaseVentilationRateDINNight_editingFinished() {
	commit(m_ui->lineEditBaseVentilationRateDINNight, nullptr, m_model->m_baseAirChangeRateNight);
}


void NaturalVentilationModelInputWidget::on_lineEditMinRoomTemperature_editingFinished() {
	commit(m_ui->lineEditMinRoomTemperature, m_ui->lineEditMinRoomTemperatureDay, m_model->m_minRoomTemperature);
}


void NaturalVentilationModelInputWidget::on_lineEditMinRoomTemperatureDay_editingFinished() {
	commit(m_ui->lineEditMinRoomTemperatureDay, m_ui->lineEditMinRoomTemperature, m_model->m_minRoomTemperature);
}


void NaturalVentilationModelInputWidget::on_lineEditMinRoomTemperatureNight_editingFinished() {
	commit(m_ui->lineEditMinRoomTemperatureNight, nullptr, m_model->m_minRoomTemperatureNight);
}


void NaturalVentilationModelInputWidget::on_lineEditTemperatureDifferenceDay_editingFinished() {
	commit(m_ui->lineEditTemperatureDifferenceDay, nullptr, m_model->m_roomTemperatureDifference);
}


void NaturalVentilationModelInputWidget::on_lineEditTemperatureDifferenceNight_editingFinished() {
	commit(m_ui->lineEditTemperatureDifferenceNight, nullptr, m_model->m_roomTemperatureDifferenceNight);
}
