/*
 * Builds one tab page for each kind of result and passes a run, a climate or a setting on to the
 * pages that show it. The constructor creates the pages and fixes their order; updateResults then
 * hands the same two pointers to each page, both null when there is no run to show. The pages are
 * created once and stay alive, so pointers to them hold even while the moisture page is out of the
 * tab bar. The text on room air above saturation is worked out here, from the run handed in alone.
 */
#include "ResultsWidget.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <qwt_plot.h>
#include <qwt_text.h>

#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "EN15251Plot.h"
#include "EnergyRequirementAnnualPlot.h"
#include "MoistureLoadsHourlyPlot.h"
#include "RadiationPlot.h"
#include "ResultsTabWidgetDIN4108.h"
#include "TemperaturePlot.h"
#include "ThermalLoadsAnnualPlot.h"
#include "ThermalLoadsHourlyPlot.h"
#include "ThermalLoadsMonthlyPlot.h"

ResultsWidget::ResultsWidget(QWidget * parent) :
	QWidget(parent)
{
	m_tabWidget = new QTabWidget(this);
	m_tabWidget->setTabPosition(QTabWidget::South);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_tabWidget);

	m_temperaturePlot = new TemperaturePlot(this);
	m_tabWidget->addTab(m_temperaturePlot, tr("Temperatures"));
	m_en15251Plot = new EN15251Plot(this);
	m_tabWidget->addTab(m_en15251Plot, tr("EN 15251"));
	m_resultsTabWidget = new ResultsTabWidgetDIN4108(this);
	m_tabWidget->addTab(m_resultsTabWidget, tr("Results"));
	m_radiationPlot = new RadiationPlot(this);
	m_tabWidget->addTab(m_radiationPlot, tr("Radiation Loads"));
	m_thermalLoadsHourlyPlot = new ThermalLoadsHourlyPlot(this);
	m_tabWidget->addTab(m_thermalLoadsHourlyPlot, tr("Hourly Thermal Loads"));
	m_moistureLoadsHourlyPlot = new MoistureLoadsHourlyPlot(this);
	// Counted from 0 this is tab 5. No tab before it is taken out by this class, so the index
	// still fits when the page is put back.
	m_indexMoistureTab = m_tabWidget->addTab(m_moistureLoadsHourlyPlot, tr("Hourly Moisture Loads"));
	m_thermalLoadsMonthlyPlot = new ThermalLoadsMonthlyPlot(this);
	m_tabWidget->addTab(m_thermalLoadsMonthlyPlot, tr("Monthly Thermal Load"));

	// Both annual plots share this container as one page, so the tab widget knows the container
	// and not the plots: indexOf with either plot gives -1.
	QWidget * annual = new QWidget(this);
	QHBoxLayout * annualLayout = new QHBoxLayout(annual);
	annualLayout->setContentsMargins(0, 0, 0, 0);
	m_thermalLoadsAnnualPlot = new ThermalLoadsAnnualPlot(this);
	m_energyRequirementAnnualPlot = new EnergyRequirementAnnualPlot(this);
	annualLayout->addWidget(m_thermalLoadsAnnualPlot, 0);
	annualLayout->addWidget(m_energyRequirementAnnualPlot, 0);
	m_tabWidget->addTab(annual, tr("Annual Results"));

	m_tabWidget->setCurrentIndex(0);

	m_temperaturePlot->resetPlotAxes();
	m_radiationPlot->resetPlotAxes();
	m_thermalLoadsHourlyPlot->resetPlotAxes();
	m_moistureLoadsHourlyPlot->resetPlotAxes();

	// on a low results view a long vertical axis title wraps instead of losing its unit
	for (QwtPlot * plot : findChildren<QwtPlot *>())
		for (int axis : {QwtPlot::yLeft, QwtPlot::yRight}) {
			QwtText t = plot->axisTitle(axis);
			if (t.isEmpty())
				continue;
			// The title is a copy, so the flag counts only once the title is set again. Adding it
			// to the present flags keeps the alignment.
			t.setRenderFlags(t.renderFlags() | Qt::TextWordWrap);
			plot->setAxisTitle(axis, t);
		}
}


QString ResultsWidget::saturationNoteText(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	// The null tests come first because the later ones dereference. The negated comparison also
	// turns away a NaN hour count.
	if (model == nullptr || outputs == nullptr || !outputs->m_resultsComplete || !model->m_room.m_moistureBalanceEnabled
			|| !(outputs->m_saturationHours > 0))
		return QString();
	// Days become seconds, which the text functions are given: 1.5 days are 129600 s.
	const double first = outputs->m_firstSaturationTime * 86400;
	const double highest = outputs->m_maxRelativeHumidityTime * 86400;
	return tr("Room air above saturation: the relative humidity lay above 100 % for %L1 h, first on %2 at %3; its "
			  "highest value was %4 % on %5 at %6. The room model does not condense water out of the room air, so "
			  "these hours are not physical. An air change (infiltration, natural or mechanical ventilation) or "
			  "dehumidification by the cooling model helps.")
			.arg(outputs->m_saturationHours, 0, 'f', 0)
			.arg(MV::OutputManager::dateText(first), MV::OutputManager::timeOfDayText(first))
			.arg(MV::OutputManager::relativeHumidityText(outputs->m_maxRelativeHumidity))
			.arg(MV::OutputManager::dateText(highest), MV::OutputManager::timeOfDayText(highest));
}


void ResultsWidget::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	// with the figures of the year, on the page of the year's figures
	m_resultsTabWidget->setSaturationNote(saturationNoteText(model, outputs));
	m_temperaturePlot->updateResults(model, outputs);
	m_radiationPlot->updateResults(model, outputs);
	m_thermalLoadsHourlyPlot->updateResults(model, outputs);
	if (model != nullptr && model->m_room.m_moistureBalanceEnabled) {
		// Two moisture runs in a row must not insert the page twice.
		if (m_tabWidget->indexOf(m_moistureLoadsHourlyPlot) == -1)
			m_tabWidget->insertTab(m_indexMoistureTab, m_moistureLoadsHourlyPlot, tr("Hourly Moisture Loads"));
		m_moistureLoadsHourlyPlot->updateResults(model, outputs);
	}
	else {
		// A null model ends here too. removeTab does not delete the page; it is left without
		// updates until a run with the moisture balance brings it back.
		const int index = m_tabWidget->indexOf(m_moistureLoadsHourlyPlot);
		if (index != -1)
			m_tabWidget->removeTab(index);
	}
	m_thermalLoadsMonthlyPlot->updateResults(model, outputs);
	m_thermalLoadsAnnualPlot->updateResults(model, outputs);
	m_energyRequirementAnnualPlot->updateResults(model, outputs);
	m_en15251Plot->updateResults(model, outputs);
	m_resultsTabWidget->updateResults(model, outputs);
}


void ResultsWidget::updateLoads(const MV::Climate * climate) {
	m_temperaturePlot->updateLoads(climate);
	m_radiationPlot->updateLoads(climate);
}


QLabel * ResultsWidget::saturationNote() const {
	return m_resultsTabWidget->saturationNote();
}


void ResultsWidget::setRunNote(const QString & note) {
	m_resultsTabWidget->setNote(note);
}


void ResultsWidget::setAlbedo(double albedo) {
	m_radiationPlot->setAlbedo(albedo);
}


void ResultsWidget::setUserRadiationFlag(bool on) {
	m_radiationPlot->setUserRadiationFlag(on);
}
