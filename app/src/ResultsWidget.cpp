#include "ResultsWidget.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include <qwt_plot.h>
#include <qwt_text.h>

#include <MV_MorvaneModel.h>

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
	m_indexMoistureTab = m_tabWidget->addTab(m_moistureLoadsHourlyPlot, tr("Hourly Moisture Loads"));
	m_thermalLoadsMonthlyPlot = new ThermalLoadsMonthlyPlot(this);
	m_tabWidget->addTab(m_thermalLoadsMonthlyPlot, tr("Monthly Thermal Load"));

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
			t.setRenderFlags(t.renderFlags() | Qt::TextWordWrap);
			plot->setAxisTitle(axis, t);
		}
}


void ResultsWidget::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	m_temperaturePlot->updateResults(model, outputs);
	m_radiationPlot->updateResults(model, outputs);
	m_thermalLoadsHourlyPlot->updateResults(model, outputs);
	if (model != nullptr && model->m_room.m_moistureBalanceEnabled) {
		if (m_tabWidget->indexOf(m_moistureLoadsHourlyPlot) == -1)
			m_tabWidget->insertTab(m_indexMoistureTab, m_moistureLoadsHourlyPlot, tr("Hourly Moisture Loads"));
		m_moistureLoadsHourlyPlot->updateResults(model, outputs);
	}
	else {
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


void ResultsWidget::setRunNote(const QString & note) {
	m_resultsTabWidget->setNote(note);
}


void ResultsWidget::setAlbedo(double albedo) {
	m_radiationPlot->setAlbedo(albedo);
}


void ResultsWidget::setUserRadiationFlag(bool on) {
	m_radiationPlot->setUserRadiationFlag(on);
}
