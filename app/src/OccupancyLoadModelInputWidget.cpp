/*
 * Edits the heat per person and the occupancy schedule of one MV::UserLoads object in place. The
 * constructor sets ranges and the stored schedule maximum, updateInput() fills the fields from the
 * object, and a finished entry is written back. The object is not owned and must stay alive while
 * the widget is in use.
 */
#include "OccupancyLoadModelInputWidget.h"
#include "ui_OccupancyLoadModelInputWidget.h"

#include <QSettings>

#include <MV_Constants.h>
#include <MV_UserLoads.h>

#include <Pavix_Locale.h>

#include "EditedValue.h"

OccupancyLoadModelInputWidget::OccupancyLoadModelInputWidget(QWidget * parent, MV::UserLoads * loads) :
	QWidget(parent),
	m_ui(new Ui::OccupancyLoadModelInputWidget),
	m_loads(loads)
{
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	double currentMaximum = settings.value("OccupancyLoadModelMaxOccupants", 10).toDouble();
	m_ui->scheduleWidget->setup(tr("Occupancy"), tr("Number of occupants"),
								tr("Number of persons in room must be >= 0 and <= 100."),
								&m_loads->m_occupancySchedule, 0, 100, currentMaximum);
	m_ui->groupBox->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->lineEditPersonLoad->setup(0, 3500, tr("Rate of heat emission per person in [W/Person], must be a value between "
												"0 and 3500 [W/Person]."), true, true);
}


// Runs while the form still exists, so the schedule widget can be asked for its maximum; the
// constructor reads the same key.
OccupancyLoadModelInputWidget::~OccupancyLoadModelInputWidget() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue("OccupancyLoadModelMaxOccupants", m_ui->scheduleWidget->maximumValue());
}


void OccupancyLoadModelInputWidget::updateInput() {
	m_ui->lineEditPersonLoad->setText(EditedValue::text(m_loads->m_personLoad));
	m_ui->scheduleWidget->updateInput();
}


// Unreadable input leaves the stored load unchanged.
void OccupancyLoadModelInputWidget::on_lineEditPersonLoad_editingFinished() {
	double v;
	if (EditedValue::read(m_ui->lineEditPersonLoad, v))
		m_loads->m_personLoad = v;
}
