/*
 * Couples the controls of the heating page to the model passed to the constructor, which is used
 * through a plain pointer and not owned. updateInput() carries the model's values into the
 * controls, and the two slots write edits straight back. The combo box index, the page index of
 * the stacked widget and m_modelType are the same number, so their order must stay in step.
 */
#include "HeatingModelInputWidget.h"
#include "ui_HeatingModelInputWidget.h"

#include <QSettings>

#include <MV_Constants.h>
#include <MV_HeatingModel.h>

#include "EditedValue.h"

HeatingModelInputWidget::HeatingModelInputWidget(QWidget * parent, MV::HeatingModel * model) :
	QWidget(parent),
	m_ui(new Ui::HeatingModelInputWidget),
	m_model(model)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	double maxTemperature = settings.value("HeatingModelTemperature", 30).toDouble();
	m_ui->scheduleWidget->setup(tr("Set point"), "°C", tr("A temperature between 0 and 30 degree C."),
								&m_model->m_setpointSchedule, 0, 30, maxTemperature);

	// the first entry selects itself and so stores type 0; the owner's refresh follows
	m_ui->comboBoxHeatingType->addItem(tr("No heating"));
	m_ui->comboBoxHeatingType->addItem(tr("Heating with thermostat"));
	for (int i = 1; i < m_ui->stackedWidget->count(); ++i)
		if (m_ui->stackedWidget->widget(i)->layout() != nullptr)
			m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);

	// The limit of 1e9 is in W and equals the 1000000 kW named in the message.
	m_ui->lineEditMaxLoad->setup(0, 1e9, tr("Maximum power of heating in [W], must be a value between 0 and 1000000 [kW]."),
								 true, true);
}


// The members are destroyed after this body, so the schedule widget can still be read here.
HeatingModelInputWidget::~HeatingModelInputWidget() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue("HeatingModelTemperature", m_ui->scheduleWidget->maximumValue());
}


void HeatingModelInputWidget::updateInput() {
	m_ui->lineEditMaxLoad->setText(EditedValue::text(m_model->m_maxPower));
	m_ui->scheduleWidget->updateInput();
	int type = m_model->m_modelType;
	// A type outside the list is shown as entry 0, and the slot call below then stores that 0 in
	// the model.
	m_ui->comboBoxHeatingType->setCurrentIndex(type >= 0 && type < m_ui->comboBoxHeatingType->count() ? type : 0);
	// also when the selection did not change: page and schedule follow the type
	on_comboBoxHeatingType_currentIndexChanged(m_ui->comboBoxHeatingType->currentIndex());
}


void HeatingModelInputWidget::on_comboBoxHeatingType_currentIndexChanged(int index) {
	// Qt reports -1 when nothing is selected; it must not reach the model as a type.
	if (index < 0)
		return;
	m_ui->stackedWidget->setCurrentIndex(index);
	m_ui->scheduleWidget->setScheduleEnabled(index == MV::HeatingModel::SIMPLE);
	m_model->m_modelType = index;
}


void HeatingModelInputWidget::on_lineEditMaxLoad_editingFinished() {
	double v = 0;
	// When no value is taken, the model keeps its previous power.
	if (!EditedValue::take(m_ui->lineEditMaxLoad, v))
		return;
	m_model->m_maxPower = v;
}
