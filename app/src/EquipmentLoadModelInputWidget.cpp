/*
 * Binds the equipment load schedule of the given loads to a schedule editor and carries the
 * editor's displayed maximum from one session to the next through the settings.
 */
#include "EquipmentLoadModelInputWidget.h"
#include "ui_EquipmentLoadModelInputWidget.h"

#include <QSettings>

#include <MV_Constants.h>
#include <MV_UserLoads.h>

EquipmentLoadModelInputWidget::EquipmentLoadModelInputWidget(QWidget * parent, MV::UserLoads * loads) :
	QWidget(parent),
	m_ui(new Ui::EquipmentLoadModelInputWidget),
	m_loads(loads)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	double currentMaximum = settings.value("EquipmentLoadModelMaxLoad", 10000).toDouble();
	// loads is dereferenced here, so it must not be null. Accepted values end at 1e6, independent
	// of the remembered display maximum.
	m_ui->scheduleWidget->setup(tr("Equipment load"), "W/m2",
								tr("Equipment load must be a value between 0 and 1000000 W/m2 (power per floor area)."),
								&m_loads->m_equipmentLoadSchedule, 0, 1e6, currentMaximum);
	m_ui->scheduleWidget->setScheduleEnabled(true);
}


EquipmentLoadModelInputWidget::~EquipmentLoadModelInputWidget() {
	// The child widgets still exist here; the QWidget base destructor deletes them later.
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue("EquipmentLoadModelMaxLoad", m_ui->scheduleWidget->maximumValue());
}


void EquipmentLoadModelInputWidget::updateInput() {
	m_ui->scheduleWidget->updateInput();
}
