/*
 * Binds one schedule editor to the room's moisture load schedule, which the editor receives by
 * pointer, and keeps the editor's shown maximum in the application settings.
 */
#include "MoistureLoadInputWidget.h"
#include "ui_MoistureLoadInputWidget.h"

#include <QSettings>

#include <MV_Constants.h>
#include <MV_MoistureLoads.h>

MoistureLoadInputWidget::MoistureLoadInputWidget(QWidget * parent, MV::MoistureLoads * loads) :
	QWidget(parent),
	m_ui(new Ui::MoistureLoadInputWidget),
	m_loads(loads)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	double currentMaximum = settings.value("MoistureLoadModelMaxLoad", 100000).toDouble();
	m_ui->scheduleWidget->setup(tr("Moisture load"), "g/h", tr("Moisture load must be a value between 0 and 100000 g/h."),
								&m_loads->m_moistureLoadSchedule, 0, 100000, currentMaximum);
}


MoistureLoadInputWidget::~MoistureLoadInputWidget() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	// The key must equal the one read in the constructor, otherwise the next start shows the
	// default of 100000.
	settings.setValue("MoistureLoadModelMaxLoad", m_ui->scheduleWidget->maximumValue());
}


void MoistureLoadInputWidget::updateInput() {
	m_ui->scheduleWidget->updateInput();
}
