/*
 * Edits a cooling model in place: the schedule widgets receive pointers to the model's two
 * schedules, while the slots write type and maximum power. updateInput() goes the other way and
 * brings the model's values into the controls. The model is not owned; it must not be null and has
 * to stay valid while the widget is in use.
 */
#include "CoolingModelInputWidget.h"
#include "ui_CoolingModelInputWidget.h"

#include <QSettings>

#include <MV_Constants.h>
#include <MV_CoolingModel.h>

#include "EditedValue.h"

CoolingModelInputWidget::CoolingModelInputWidget(QWidget * parent, MV::CoolingModel * model) :
	QWidget(parent),
	m_ui(new Ui::CoolingModelInputWidget),
	m_model(model)
{
	// setupUi() also connects the on_... slots by name, so filling the combo box below already
	// calls on_comboBoxType_currentIndexChanged().
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);

	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	double maxTemperature = settings.value("CoolingModelMaxTemperature", 100).toDouble();
	double maxRH = settings.value("CoolingModelMaxRH", 100).toDouble();
	m_ui->scheduleWidgetSetPoints->setup(tr("Set point temperature"), "°C", tr("A temperature between -80 and 100 degree C."),
										 &m_model->m_setpointSchedule, -80, 100, maxTemperature);
	m_ui->scheduleWidgetRHSetPoints->setup(tr("Set point relative humidity"), "%", tr("A relative humidity between 0 and 100 %."),
										   &m_model->m_humiditySetpointSchedule, 0, 100, maxRH);
	// the preset's value outside working hours reads like a set point, but cools nothing
	m_ui->scheduleWidgetSetPoints->setToolTip(tr("The room is cooled only while it is warmer than the set point. The "
		"preset's 40 °C outside working hours (at night and at the weekend) means no cooling then: rooms do not get "
		"that warm."));
	m_ui->groupBoxSchedules->setTitle(tr("Schedules for Set Points"));
	m_ui->lineEditMaxLoad->setup(0, 1e9, tr("Maximum cooling power must be a value between 0 and 1000 MW."), true, true);

	// the first entry selects itself and so stores type 0; the owner's refresh follows
	m_ui->comboBoxType->addItem(tr("No cooling"));
	m_ui->comboBoxType->addItem(tr("Simple A/C model"));
	for (int i = 1; i < m_ui->stackedWidget->count(); ++i)
		if (m_ui->stackedWidget->widget(i)->layout() != nullptr)
			m_ui->stackedWidget->widget(i)->layout()->setContentsMargins(0, 0, 0, 0);
}


CoolingModelInputWidget::~CoolingModelInputWidget() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue("CoolingModelMaxTemperature", m_ui->scheduleWidgetSetPoints->maximumValue());
	settings.setValue("CoolingModelMaxRH", m_ui->scheduleWidgetRHSetPoints->maximumValue());
}


void CoolingModelInputWidget::updateInput() {
	m_ui->lineEditMaxLoad->setText(EditedValue::text(m_model->m_maxPower));
	m_ui->scheduleWidgetSetPoints->updateInput();
	m_ui->scheduleWidgetRHSetPoints->updateInput();
	m_ui->comboBoxType->setCurrentIndex(m_model->m_modelType == MV::CoolingModel::SIMPLE ? 1 : 0);
	// setCurrentIndex() emits no signal when the index stays the same, so the slot is called
	// directly to bring the page and the schedules into line in that case too.
	on_comboBoxType_currentIndexChanged(m_ui->comboBoxType->currentIndex());
}


void CoolingModelInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	// A combo box reports -1 when nothing is selected; the model then keeps its type.
	if (index < 0)
		return;
	m_ui->stackedWidget->setCurrentIndex(index);
	if (index == 0 || index == 1) {
		m_ui->scheduleWidgetSetPoints->setScheduleEnabled(index == 1);
		m_ui->scheduleWidgetRHSetPoints->setScheduleEnabled(index == 1);
	}
	// The entry's position is stored as the type, so the order of the addItem() calls matters.
	m_model->m_modelType = index;
}


void CoolingModelInputWidget::on_lineEditMaxLoad_editingFinished() {
	double v = 0;
	// When take() returns false, the model keeps its previous power and the initial 0 in v is not
	// stored.
	if (!EditedValue::take(m_ui->lineEditMaxLoad, v))
		return;
	m_model->m_maxPower = v;
}
