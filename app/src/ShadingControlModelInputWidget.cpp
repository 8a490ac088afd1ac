/*
 * Connects the input fields of a shading control with the model object, which is changed directly,
 * without an apply step. updateInput() carries the model's values into the fields; the
 * editingFinished slots carry the radiation limits back one by one. The schedule editor works on
 * the model's own schedule member, so its edits pass through no slot here. The chosen type decides
 * which page of the stack is visible and whether the schedule can be edited.
 */
#include "ShadingControlModelInputWidget.h"
#include "ui_ShadingControlModelInputWidget.h"

#include <MV_ShadingControlModel.h>

#include <Pavix_Locale.h>

#include "EditedValue.h"

ShadingControlModelInputWidget::ShadingControlModelInputWidget(QWidget * parent, MV::ShadingControlModel * shadingControl,
															   MV::DIN4108_2Assessment * assessment) :
	QWidget(parent),
	m_ui(new Ui::ShadingControlModelInputWidget),
	m_shadingControl(shadingControl),
	m_assessment(assessment)
{
	// Has to run first: it creates the fields used below and connects the on_<field>_<signal>
	// slots by name, so renaming a field or slot on one side only loses the connection without a
	// compile error.
	m_ui->setupUi(this);
	layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->scheduleWidget->setup(tr("Shading Control"), tr("-"), tr("A shading fraction between 0 and 1 (off = 0, on = 1)."),
								&m_shadingControl->m_shadingDegreeSchedule, 0, 1, 1);
	// The order of the entries must follow the type values of MV::ShadingControlModel, because the
	// index is stored unchanged as m_modelType.
	m_ui->comboBoxType->addItem(tr("Constant"));
	m_ui->comboBoxType->addItem(tr("Scheduled"));
	m_ui->comboBoxType->addItem(tr("Intensity-Controlled"));

	m_ui->lineEditMaxRadIntensityHor->setup(0, 10000, tr("Maximum radiation intensity on horizontal surface should be a "
														 "value between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensityHor->setToolTip(tr("Surfaces with inclination angle < 45 degree are considered as horizontal surfaces."));
	m_ui->lineEditMaxRadIntensityWest->setup(0, 10000, tr("Maximum radiation intensity on west surface should be a value "
														  "between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensitySouth->setup(0, 10000, tr("Maximum radiation intensity on south surface should be a value "
														   "between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensityNorth->setup(0, 10000, tr("Maximum radiation intensity on north surface should be a value "
														   "between 0..10000 [W/m2]."), true, true);
	m_ui->lineEditMaxRadIntensityEast->setup(0, 10000, tr("Maximum radiation intensity on east surface should be a value "
														  "between 0..10000 [W/m2]."), true, true);
	m_ui->scheduleWidget->setScheduleEnabled(true);
}


// Defined here, where the Ui class is complete; unique_ptr could not delete the merely
// forward-declared class in the header.
ShadingControlModelInputWidget::~ShadingControlModelInputWidget() = default;


void ShadingControlModelInputWidget::updateInput() {
	// Called directly because setCurrentIndex() emits no signal when the index stays the same, and
	// page and schedule lock would then not follow the model.
	on_comboBoxType_currentIndexChanged(m_shadingControl->m_modelType);
	m_ui->comboBoxType->setCurrentIndex(m_shadingControl->m_modelType);
	m_ui->lineEditMaxRadIntensityHor->setText(EditedValue::text(m_shadingControl->m_maxRadiationIntensityHorizontal));
	m_ui->lineEditMaxRadIntensityWest->setText(EditedValue::text(m_shadingControl->m_maxRadiationIntensityWest));
	m_ui->lineEditMaxRadIntensitySouth->setText(EditedValue::text(m_shadingControl->m_maxRadiationIntensitySouth));
	m_ui->lineEditMaxRadIntensityNorth->setText(EditedValue::text(m_shadingControl->m_maxRadiationIntensityNorth));
	m_ui->lineEditMaxRadIntensityEast->setText(EditedValue::text(m_shadingControl->m_maxRadiationIntensityEast));
	m_ui->scheduleWidget->updateInput();
}


void ShadingControlModelInputWidget::updateShadingControl(bool automaticShading) {
	if (automaticShading)
		updateInput();
}


void ShadingControlModelInputWidget::on_comboBoxType_currentIndexChanged(int index) {
	m_shadingControl->m_modelType = index;
	switch (index) {
		// CONSTANT and SCHEDULED share page 0 and differ only in the lock: here the schedule
		// editor stays on its constant value.
		case MV::ShadingControlModel::CONSTANT :
			m_ui->stackedWidget->setCurrentIndex(0);
			m_ui->scheduleWidget->setScheduleEnabled(false);
			break;
		case MV::ShadingControlModel::SCHEDULED :
			m_ui->stackedWidget->setCurrentIndex(0);
			m_ui->scheduleWidget->setScheduleEnabled(true);
			break;
		case MV::ShadingControlModel::INTENSITY_CONTROLLED :
			m_ui->stackedWidget->setCurrentIndex(1);
			m_ui->scheduleWidget->setScheduleEnabled(false);
			break;
		default : ;
	}
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityHor_editingFinished() {
	double v;
	// v has no initial value and may be used only after read() returns true; otherwise the model
	// keeps its previous limit. The slots below follow the same pattern.
	if (EditedValue::read(m_ui->lineEditMaxRadIntensityHor, v))
		m_shadingControl->m_maxRadiationIntensityHorizontal = v;
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityWest_editingFinished() {
	double v;
	if (EditedValue::read(m_ui->lineEditMaxRadIntensityWest, v))
		m_shadingControl->m_maxRadiationIntensityWest = v;
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensitySouth_editingFinished() {
	double v;
	if (EditedValue::read(m_ui->lineEditMaxRadIntensitySouth, v))
		m_shadingControl->m_maxRadiationIntensitySouth = v;
}


void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityEast_editingFinished() {
	double v;
	if (EditedValue::read(m_ui->lineEditMaxRadIntensityEast, v))
		m_shadingControl->m_maxRadiationIntensityEast = v;
}


// Field and model member must belong to the same orientation here and in updateInput(); a mix-up
// would still compile and exchange the limits of two sides.
void ShadingControlModelInputWidget::on_lineEditMaxRadIntensityNorth_editingFinished() {
	double v;
	if (EditedValue::read(m_ui->lineEditMaxRadIntensityNorth, v))
		m_shadingControl->m_maxRadiationIntensityNorth = v;
}
