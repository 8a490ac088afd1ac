/*
 * Collects the choices for a simulation run. The caller adds the report texts, if wanted, before
 * exec() and reads the getters and the skip flag after it. The automatic-save choice also lives in
 * the application settings: the constructor loads it and accept() stores it, and the run reads it
 * from there and not from the dialog.
 */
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

// a dialog does not grow by itself to the height its wrapped texts need at its width
void growToText(QDialog * dialog) {
	dialog->adjustSize();
	// heightForWidth() gives -1 when the layout has no height that depends on its width; the
	// maximum then keeps the adjusted height.
	dialog->resize(dialog->width(), std::max(dialog->height(), dialog->heightForWidth(dialog->width())));
}

} // namespace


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


RunDialog::~RunDialog() = default;


bool RunDialog::isTwoYearSimulation() const {
	return m_ui->radioButton2Year->isChecked();
}


bool RunDialog::isAutomaticSave() const {
	return m_ui->checkBox->isChecked();
}


void RunDialog::addSkipSimulationButton(bool inputsChanged) {
	// Everything goes in at index 0, so the order of insertion is the reverse of the order on
	// screen: label on top, then the note, then this spacer above the period choices.
	m_ui->verticalLayout->insertSpacerItem(0, new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
	if (inputsChanged) {
		QLabel * note = new QLabel(tr("The room was changed since the last simulation. Without a new simulation, "
									  "the report shows the results of the last simulation with the inputs it used."), this);
		note->setObjectName("labelInputsChanged");
		note->setWordWrap(true);
		m_ui->verticalLayout->insertWidget(0, note);
	}
	QLabel * label = new QLabel(tr("Simulation results need to be updated before generating report "
								   "(you may skip the simulation, if input data has not been modified)"), this);
	label->setWordWrap(true);
	m_ui->verticalLayout->insertWidget(0, label);

	QPushButton * skip = new QPushButton(tr("Skip simulation"), this);
	// connected before the button box connects, so the flag is set before the dialog accepts
	connect(skip, SIGNAL(clicked(bool)), this, SLOT(onSkipButtonClicked()));
	m_ui->buttonBox->addButton(skip, QDialogButtonBox::AcceptRole);
	m_skipSimulation = false;
	growToText(this);
}


void RunDialog::addRunRequiredText() {
	QLabel * label = new QLabel(tr("The report needs simulation results of the project as it is shown: "
								   "the simulation runs first."), this);
	label->setObjectName("labelRunRequired");
	label->setWordWrap(true);
	m_ui->verticalLayout->insertSpacerItem(0, new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
	m_ui->verticalLayout->insertWidget(0, label);
	growToText(this);
}


void RunDialog::accept() {
	// Stored on acceptance only, so a cancelled dialog leaves the setting as it was.
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	settings.setValue(AUTO_SAVE_KEY, m_ui->checkBox->isChecked());
	QDialog::accept();
}


void RunDialog::onSkipButtonClicked() {
	// Only marks the choice; closing is left to the button box, through the accept role of the
	// button.
	m_skipSimulation = true;
}
