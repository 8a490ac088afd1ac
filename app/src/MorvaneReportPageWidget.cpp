/*
 * Builds one of two option pages beside the report preview and keeps it in step with
 * ReportSettings. Page type 1 holds the result sections and overtemperature options, page type 0
 * the input sections and ventilation charts. Section boxes are registered with the preview, while
 * option boxes pass through this class: updateFromSettings() loads them, and the two
 * update...Settings() slots write them back and emit reportSettingsChanged(). updateEnabledState()
 * follows each load and each change of a section that governs options, and in the result page also
 * each option change.
 */
#include "MorvaneReportPageWidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <Pavix_DoubleSpinBox.h>
#include <Pavix_ReportPreview.h>

#include <MV_MorvaneModelInterface.h>

#include "ReportSettings.h"

MorvaneReportPageWidget::MorvaneReportPageWidget(QWidget * parent, const MV::MorvaneModelInterface * modelInterface,
												 int pageType) :
	Pavix::ReportPreviewPageWidget(parent),
	m_modelInterface(modelInterface),
	m_pageType(pageType),
	m_checkBoxResults(nullptr),
	m_checkBoxVentilation(nullptr),
	m_checkBoxOverTemperatureHoursP2(nullptr),
	m_checkBoxOverTemperatureHoursP4(nullptr),
	m_checkBoxOverTemperatureTable(nullptr),
	m_checkBoxOverTemperatureChart(nullptr),
	m_checkBoxYearlyChart(nullptr),
	m_checkBoxColdestWeek(nullptr),
	m_checkBoxHottestWeek(nullptr),
	m_spinBoxStartTemperature(nullptr),
	m_groupBoxResultOptions(nullptr),
	m_groupBoxVentilationCharts(nullptr)
{
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(8, 8, 8, 8);
	layout->setSpacing(6);

	QGroupBox * sections = new QGroupBox(tr("Report sections"), this);
	QVBoxLayout * sectionLayout = new QVBoxLayout(sections);
	// Creates a section box and hands it to the preview under its kind number. The number
	// identifies the section, not its position, so it must stay with its text when boxes are
	// reordered.
	auto section = [&](const QString & text, int kind) {
		QCheckBox * box = new QCheckBox(text, this);
		sectionLayout->addWidget(box);
		m_preview->registerCheckBox(box, kind);
		return box;
	};
	// Option boxes are not registered with the preview; their state reaches the settings through
	// the slots connected below.
	auto option = [this](const QString & text, QGroupBox * group, QVBoxLayout * groupLayout) {
		QCheckBox * box = new QCheckBox(text, group);
		groupLayout->addWidget(box);
		return box;
	};

	// Only the widgets of the chosen page are created. The members of the other page stay null,
	// which is why the methods below test the page type before touching them.
	if (pageType == 1) {
		m_checkBoxResults = section(tr("Results"), 10);
		section(tr("Annual heating and cooling loads"), 11);
		section(tr("Component heat flows"), 12);
		section(tr("Other room heat loads"), 13);
		section(tr("Temperature plot"), 14);
		layout->addWidget(sections);

		m_groupBoxResultOptions = new QGroupBox(tr("Result options"), this);
		QVBoxLayout * optionLayout = new QVBoxLayout(m_groupBoxResultOptions);
		m_checkBoxOverTemperatureHoursP2 = option(tr("Overtemperature hours (+ 2K)"), m_groupBoxResultOptions, optionLayout);
		m_checkBoxOverTemperatureHoursP4 = option(tr("Overtemperature hours (+ 4K)"), m_groupBoxResultOptions, optionLayout);
		m_checkBoxOverTemperatureTable = option(tr("Overtemperature table"), m_groupBoxResultOptions, optionLayout);
		QFormLayout * form = new QFormLayout;
		m_spinBoxStartTemperature = new Pavix::DoubleSpinBox(m_groupBoxResultOptions);
		m_spinBoxStartTemperature->setRange(0.0, 100.0);
		m_spinBoxStartTemperature->setDecimals(1);
		form->addRow(tr("Start temperature [°C]"), m_spinBoxStartTemperature);
		optionLayout->addLayout(form);
		m_checkBoxOverTemperatureChart = option(tr("Overtemperature chart"), m_groupBoxResultOptions, optionLayout);
		layout->addWidget(m_groupBoxResultOptions);
	}
	else {
		section(tr("Project information"), 2);
		section(tr("Room data"), 3);
		section(tr("Climate"), 4);
		section(tr("Components"), 5);
		section(tr("Component details"), 6);
		section(tr("Constructions"), 7);
		m_checkBoxVentilation = section(tr("Ventilation"), 8);
		section(tr("Inner loads"), 9);
		section(tr("Shading"), 15);
		section(tr("Structural shading"), 16);
		section(tr("Passive cooling"), 17);
		section(tr("Project remarks"), 19);
		layout->addWidget(sections);

		m_groupBoxVentilationCharts = new QGroupBox(tr("Ventilation charts"), this);
		QVBoxLayout * chartLayout = new QVBoxLayout(m_groupBoxVentilationCharts);
		m_checkBoxYearlyChart = option(tr("Yearly chart"), m_groupBoxVentilationCharts, chartLayout);
		m_checkBoxColdestWeek = option(tr("Coldest week"), m_groupBoxVentilationCharts, chartLayout);
		m_checkBoxHottestWeek = option(tr("Hottest week"), m_groupBoxVentilationCharts, chartLayout);
		layout->addWidget(m_groupBoxVentilationCharts);
	}
	layout->addStretch();

	// Connected after the widgets exist, so building and configuring them triggers none of these
	// slots.
	connect(this, &Pavix::ReportPreviewPageWidget::settingsChanged, this, &MorvaneReportPageWidget::updateFromSettings);
	if (pageType == 1) {
		// The Results box itself is handled by the preview; here it only switches the dependent
		// options.
		connect(m_checkBoxResults, &QCheckBox::toggled, this, [this]() { updateEnabledState(); });
		for (QCheckBox * box : {m_checkBoxOverTemperatureHoursP2, m_checkBoxOverTemperatureHoursP4,
								m_checkBoxOverTemperatureTable, m_checkBoxOverTemperatureChart})
			connect(box, &QCheckBox::toggled, this, &MorvaneReportPageWidget::updateResultSettings);
		connect(m_spinBoxStartTemperature, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
				&MorvaneReportPageWidget::updateResultSettings);
	}
	else {
		connect(m_checkBoxVentilation, &QCheckBox::toggled, this, [this]() { updateEnabledState(); });
		for (QCheckBox * box : {m_checkBoxYearlyChart, m_checkBoxColdestWeek, m_checkBoxHottestWeek})
			connect(box, &QCheckBox::toggled, this, &MorvaneReportPageWidget::updateVentilationSettings);
	}
}


// Read afresh on each call, so a changed assessment mode shows in the boxes only at the next
// updateEnabledState(). Without a model the page behaves as outside DIN mode.
bool MorvaneReportPageWidget::dinMode() const {
	return m_modelInterface != nullptr && m_modelInterface->m_room.m_DIN4108_2Assessment.m_active;
}


void MorvaneReportPageWidget::updateFromSettings() {
	// The cast also yields null while no settings are set; the widgets then keep their state.
	ReportSettings * settings = dynamic_cast<ReportSettings *>(m_settings);
	if (settings == nullptr)
		return;
	if (m_pageType == 1) {
		// Without the blockers the first setChecked() that changes a box would run
		// updateResultSettings(), which writes all widgets back and so overwrites stored values
		// not yet loaded with the old widget states.
		const QSignalBlocker b1(m_checkBoxOverTemperatureHoursP2);
		const QSignalBlocker b2(m_checkBoxOverTemperatureHoursP4);
		const QSignalBlocker b3(m_checkBoxOverTemperatureTable);
		const QSignalBlocker b4(m_checkBoxOverTemperatureChart);
		const QSignalBlocker b5(m_spinBoxStartTemperature);
		m_checkBoxOverTemperatureHoursP2->setChecked(settings->m_overTemperatureHoursP2);
		m_checkBoxOverTemperatureHoursP4->setChecked(settings->m_overTemperatureHoursP4);
		m_checkBoxOverTemperatureTable->setChecked(settings->m_overTemperatureTable);
		m_checkBoxOverTemperatureChart->setChecked(settings->m_overTemperatureChart);
		m_spinBoxStartTemperature->setValue(settings->m_startOverTemperature);
	}
	else {
		// The same protection as for the result options: a toggle in the middle of loading would
		// store the other boxes' old states.
		const QSignalBlocker b1(m_checkBoxYearlyChart);
		const QSignalBlocker b2(m_checkBoxColdestWeek);
		const QSignalBlocker b3(m_checkBoxHottestWeek);
		m_checkBoxYearlyChart->setChecked(settings->m_ventilationChartYear);
		m_checkBoxColdestWeek->setChecked(settings->m_ventilationChartColdWeek);
		m_checkBoxHottestWeek->setChecked(settings->m_ventilationChartHotWeek);
	}
	// Must come after loading, because outside DIN mode it clears the +2 K and +4 K boxes that
	// were just filled from the settings.
	updateEnabledState();
}


// Writes the whole group whichever widget changed, so the widgets must hold the loaded settings
// before the user edits one.
void MorvaneReportPageWidget::updateResultSettings() {
	ReportSettings * settings = dynamic_cast<ReportSettings *>(m_settings);
	if (settings == nullptr || m_pageType != 1)
		return;
	// outside DIN 4108-2 mode the +2 K / +4 K boxes only show that the rows do not apply;
	// the user's choice for DIN projects stays stored
	if (dinMode()) {
		settings->m_overTemperatureHoursP2 = m_checkBoxOverTemperatureHoursP2->isChecked();
		settings->m_overTemperatureHoursP4 = m_checkBoxOverTemperatureHoursP4->isChecked();
	}
	settings->m_overTemperatureTable = m_checkBoxOverTemperatureTable->isChecked();
	settings->m_overTemperatureChart = m_checkBoxOverTemperatureChart->isChecked();
	settings->m_startOverTemperature = m_spinBoxStartTemperature->value();
	emit reportSettingsChanged();
	updateEnabledState();
}


void MorvaneReportPageWidget::updateVentilationSettings() {
	ReportSettings * settings = dynamic_cast<ReportSettings *>(m_settings);
	// Ventilation options exist on page type 0 only; on the other page these boxes are null.
	if (settings == nullptr || m_pageType != 0)
		return;
	settings->m_ventilationChartYear = m_checkBoxYearlyChart->isChecked();
	settings->m_ventilationChartColdWeek = m_checkBoxColdestWeek->isChecked();
	settings->m_ventilationChartHotWeek = m_checkBoxHottestWeek->isChecked();
	// No updateEnabledState() is needed here, since no other widget depends on the chart boxes.
	emit reportSettingsChanged();
}


// The section boxes govern their options: Results for the result group, Ventilation for the chart
// group. Disabling a group leaves its check marks and the stored settings untouched.
void MorvaneReportPageWidget::updateEnabledState() {
	if (m_pageType == 1) {
		const bool results = m_checkBoxResults->isChecked();
		if (dinMode()) {
			m_checkBoxOverTemperatureHoursP2->setEnabled(results);
			m_checkBoxOverTemperatureHoursP4->setEnabled(results);
		}
		else {
			// Clearing the boxes is display only. Unblocked, it would run updateResultSettings(),
			// announce a settings change nobody made and call this method again from within
			// itself.
			const QSignalBlocker b1(m_checkBoxOverTemperatureHoursP2);
			const QSignalBlocker b2(m_checkBoxOverTemperatureHoursP4);
			m_checkBoxOverTemperatureHoursP2->setChecked(false);
			m_checkBoxOverTemperatureHoursP4->setChecked(false);
			m_checkBoxOverTemperatureHoursP2->setEnabled(false);
			m_checkBoxOverTemperatureHoursP4->setEnabled(false);
		}
		// Enabling the group does not enable children that were disabled explicitly, so outside
		// DIN mode the two boxes above stay grey while the other options become usable.
		m_groupBoxResultOptions->setEnabled(results);
	}
	else {
		m_groupBoxVentilationCharts->setEnabled(m_checkBoxVentilation->isChecked());
	}
}
