#include "RunDialog.h"
#include "ui_RunDialog.h"

#include <algorithm>

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>

#include <MV_Constants.h>

namespace {
const char * const AUTO_SAVE_KEY = "OutputAutomaticSave";
}

RunDialog::RunDialog(QWidget * parent) :
	QDialog(parent),
	m_skipSimulation(false),
	m_ui(new Ui::RunDialog)
{
	m_ui->setupUi(this);
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	m_ui->checkBox->setChecked(settings.value(AUTO_SAVE_KEY, false).toBool());
	m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Run simulation"));
}


RunDialog::~RunDialog() {
	delete m_ui;
}


bool RunDialog::isTwoYearSimulation() const {
	return m_ui->radioButton2Year->isChecked();
}


bool RunDialog::isAutomaticSave() const {
	return m_ui->checkBox->isChecked();
}


void RunDialog::addSkipSimulationButton() {
	QLabel * label = new QLabel(tr("Simulation results need to be updated before generating report "
								   "(you may skip the simulation, if input data has not been modified)"), this);
	label->setWordWrap(true);
	m_ui->verticalLayout->insertSpacerItem(0, new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
	m_ui->verticalLayout->insertWidget(0, label);

	QPushButton * skip = new QPushButton(tr("Skip simulation"), this);
	// connected before the button box connects, so the flag is set before the dialog accepts
	connect(skip, SIGNAL(clicked(bool)), this, SLOT(onSkipButtonClicked()));
	m_ui->buttonBox->addButton(skip, QDialogButtonBox::AcceptRole);
	m_skipSimulation = false;
	// a dialog does not grow by itself to the height its wrapped text needs at its width
	resize(width(), std::max(height(), heightForWidth(width())));
}


void RunDialog::accept() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue(AUTO_SAVE_KEY, m_ui->checkBox->isChecked());
	QDialog::accept();
}


void RunDialog::onSkipButtonClicked() {
	m_skipSimulation = true;
}
