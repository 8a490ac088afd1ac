/*
 * Connects the ventilation form to a MechanicalVentilationModel that it edits in place.
 * updateInput() carries the model into the fields, and the editingFinished slots carry single
 * valid entries back. The type box steers the rest: its slot picks the page, shows one of the two
 * schedule editors and stores the index as the model type. The shown schedule maxima live in the
 * application settings, read on construction and written on destruction.
 */
#include "MechanicalVentilationInputWidget.h"
#include "ui_MechanicalVentilationInputWidget.h"

#include <QSettings>
#include <QSignalBlocker>

#include <MV_Constants.h>
#include <MV_MechanicalVentilationModel.h>

#include <Pavix_Locale.h>

#include "EditedValue.h"

MechanicalVentilationInputWidget::MechanicalVentilationInputWidget(QWidget * parent, MV::MechanicalVentilationModel * model) :
	QWidget(parent),
	m_ui(new Ui::MechanicalVentilationInputWidget),
	m_model(model)
{
	// setupUi() also connects the on_<object>_<signal> slots by name, so renaming a widget in the
	// form or a slot here silently cuts the connection.
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	// The keys and the order of the two maxima must match those written in the destructor,
	// otherwise the value falls back to the default given here.
	double maxTemperature = settings.value("MechanicalVentilationMaxTemperature", 100).toDouble();
	double maxAirFlow = settings.value("MechanicalVentilationMaxAirFlow", 1e7).toDouble();
	m_ui->scheduleWidgetSetPoints->setup(tr("Set point"), "°C", tr("A temperature between -80 and 100 degree C."),
										 &m_model->m_setpointSchedule, -80, 100, maxTemperature);
	m_ui->scheduleWidgetFlowRates->setup(tr("Air flow rate"), "m3/h",
										 tr("The volumetric flow rate must be a value between 0 and 100000 m3/h."),
										 &m_model->m_ventilationRateSchedule, 0, 100000, maxAirFlow);

	m_ui->lineEditSupplyTemperature->setup(-80, 100, tr("Supply temperature must be a temperature in the range of -80 to 100 degree C."),
										   true, true);
	// The last flag differs from the other fields: the upper limit itself is excluded, as the
	// message says.
	m_ui->lineEditSupplyFlowRate->setup(0, 1e7, tr("Supply flow rate must be a value >= 0 and < 10000000 m3/h."), true, false);
	m_ui->lineEditHeatRecoveryEfficiency->setup(0, 100, tr("Efficiency of heat recovery system must be a percentage (0 to 100 %)."),
												true, true);
	m_ui->lineEditHeatRecoverySetpoint->setup(-80, 100, tr("Setpoint for heat recovery system, if room temperature is above this "
														   "setpoint, heat recovery is disabled (-80 to 100 degree C)."), true, true);

	// the first entry selects itself and so stores type 0; the owner's refresh follows
	m_ui->comboBoxType->addItem(tr("No mechanical ventilation"));
	// The order of the entries is fixed: the index is stored as the model type, compared with the
	// model's enum values and used as the page number of the stacked widget.
	m_ui->comboBoxType->addItem(tr("Mechanical ventilation (heat recovery possible)"));
	m_ui->comboBoxType->addItem(tr("Flow rate controlled ventilation (no moisture)"));
	for (int i = 1; i < m_ui->stackedWidget->count(); ++i)
		if (m_ui->stackedWidget->widget(i)->layout() != nullptr)
			m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);
}


// The child widgets can still be read here, because QWidget deletes them only after this body has
// run.
MechanicalVentilationInputWidget::~MechanicalVentilationInputWidget() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue("MechanicalVentilationMaxTemperature", m_ui->scheduleWidgetSetPoints->maximumValue());
	settings.setValue("MechanicalVentilationMaxAirFlow", m_ui->scheduleWidgetFlowRates->maximumValue());
}


void MechanicalVentilationInputWidget::updateInput() {
	m_ui->lineEditSupplyFlowRate->setText(EditedValue::text(m_model->m_maxSupplyFlowRate));
	m_ui->lineEditSupplyTemperature->setText(EditedValue::text(m_model->m_supplyTemperature));
	// The model holds the efficiency as a fraction and the field shows percent: 0.8 appears as 80,
	// and the editing slot divides by 100 on the way back.
	m_ui->lineEditHeatRecoveryEfficiency->setText(EditedValue::text(m_model->m_heatRecoveryEfficiency, 100));
	m_ui->lineEditHeatRecoverySetpoint->setText(EditedValue::text(m_model->m_heatRecoverySetpoint));
	m_ui->scheduleWidgetSetPoints->updateInput();
	m_ui->scheduleWidgetFlowRates->updateInput();
	{
		// Selecting an entry would run the slot only if the index changed. Blocking the signal and
		// calling the slot once below refreshes page and schedules in either case. A type outside
		// the list leaves the current entry, which that call then stores.
		QSignalBlocker block(m_ui->comboBoxType);
		int type = m_model->m_modelType;
		if (type >= 0 && type < m_ui->comboBoxType->count())
			m_ui->comboBoxType->setCurrentIndex(type);
	}
	on_comboBoxType_currentIndexChanged(m_ui->comboBoxType->currentIndex());
}


void MechanicalVentilationInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	// Qt reports -1 when the box has no current entry; the model type then stays as it was.
	if (index < 0)
		return;
	m_ui->stackedWidget->setCurrentIndex(index);
	switch (index) {
		case MV::MechanicalVentilationModel::MECHANICAL_VENTILATION :
			m_ui->scheduleWidgetSetPoints->setVisible(false);
			m_ui->scheduleWidgetFlowRates->setVisible(true);
			m_ui->groupBoxSchedules->setTitle(tr("Schedule for air flow rates"));
			break;
		case MV::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING :
			// A set point schedule drives this type, so its editor must be enabled again after the
			// default branch may have disabled it.
			m_ui->scheduleWidgetSetPoints->setVisible(true);
			m_ui->scheduleWidgetSetPoints->setScheduleEnabled(true);
			m_ui->scheduleWidgetFlowRates->setVisible(false);
			m_ui->groupBoxSchedules->setTitle(tr("Schedule for set points"));
			break;
		// Without ventilation the set point editor stays visible but cannot be edited.
		default :
			m_ui->scheduleWidgetSetPoints->setVisible(true);
			m_ui->scheduleWidgetSetPoints->setScheduleEnabled(false);
			m_ui->scheduleWidgetFlowRates->setVisible(false);
	}
	m_model->m_modelType = index;
}


void MechanicalVentilationInputWidget::on_lineEditSupplyTemperature_editingFinished() {
	double v;
	// Here and in the slots below, the model changes only when read() accepts the text; otherwise
	// it keeps its previous value.
	if (EditedValue::read(m_ui->lineEditSupplyTemperature, v))
		m_model->m_supplyTemperature = v;
}


void MechanicalVentilationInputWidget::on_lineEditSupplyFlowRate_editingFinished() {
	double v;
	if (EditedValue::read(m_ui->lineEditSupplyFlowRate, v))
		m_model->m_maxSupplyFlowRate = v;
}


void MechanicalVentilationInputWidget::on_lineEditHeatRecoveryEfficiency_editingFinished() {
	double v;
	if (EditedValue::read(m_ui->lineEditHeatRecoveryEfficiency, v))
		m_model->m_heatRecoveryEfficiency = v / 100;
}


void MechanicalVentilationInputWidget::on_lineEditHeatRecoverySetpoint_editingFinished() {
	double v;
	if (EditedValue::read(m_ui->lineEditHeatRecoverySetpoint, v))
		m_model->m_heatRecoverySetpoint = v;
}
