/*
 * Shows three annual energies of a run as the segments of a single stacked bar. The constructor
 * sets up axes, legend, picker and the empty chart; updateResults() first settles the unit, then
 * lets ResultPlotSetup decide whether there is anything to show, and only then computes the
 * values. Bar titles, column symbols and the series list share one order, heating, cooling, supply
 * air cooling, and have to be changed together.
 */
#include "EnergyRequirementAnnualPlot.h"

#include <cmath>

#include <qwt_column_symbol.h>
#include <qwt_legend.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_draw.h>

#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "ResultPlotSetup.h"
#include "TimePlotPicker.h"


EnergyRequirementAnnualPlot::EnergyRequirementAnnualPlot(QWidget * parent) :
	QwtPlot(parent)
{
	ResultPlotSetup::initPlot(this);
	// The single sample sits at x = 0, so this range centres the bar.
	setAxisScale(QwtPlot::xBottom, -0.5, 0.5);
	ResultPlotSetup::setTitle(this, tr("Annual Energy Consumption"));
	QwtText bottom(tr("Equipment"));
	QFont f = bottom.font();
	f.setPointSize(9);
	bottom.setFont(f);
	setAxisTitle(QwtPlot::xBottom, bottom);
	bottom.setText(tr("Net energy demand [kWh/m2]"), QwtText::RichText);
	setAxisTitle(QwtPlot::yLeft, bottom);
	ResultPlotSetup::setAxisFonts(this, {QwtPlot::xBottom, QwtPlot::yLeft});
	// The x position of a lone bar carries no information, so its ticks and numbers are hidden.
	axisScaleDraw(QwtPlot::xBottom)->enableComponent(QwtAbstractScaleDraw::Ticks, false);
	axisScaleDraw(QwtPlot::xBottom)->enableComponent(QwtAbstractScaleDraw::Labels, false);

	m_legend = ResultPlotSetup::createLegend(this, false);
	m_legend->contentsWidget()->setAutoFillBackground(true);
	m_legend->contentsWidget()->setPalette(m_legend->palette());
	ResultPlotSetup::createGrid(this, false);
	m_picker = ResultPlotSetup::createValuePicker(this);

	m_barChart = new QwtPlotMultiBarChart(tr("Test"));
	m_barChart->setStyle(QwtPlotMultiBarChart::Stacked);
	m_barChart->setBarTitles(QList<QwtText>() << QwtText(tr("Heating load")) << QwtText(tr("Cooling load"))
							 << QwtText(tr("Supply air cooling")));
	for (int i = 0; i < 3; ++i)
		m_barChart->setSymbol(i, createColumnSymbol(i));
	m_barChart->attach(this);
	updateAxisUnits(false);
}


QColor EnergyRequirementAnnualPlot::seriesColor(int index) const {
	switch (index) {
		case 0 : return QColor(0xa6, 0x0f, 0xf1);
		case 1 : return QColor(0x15, 0x33, 0xf1);
		case 2 : return QColor(0, 0, 0);
		// An invalid colour for an index outside the three segments.
		default : return QColor();
	}
}


QwtColumnSymbol * EnergyRequirementAnnualPlot::createColumnSymbol(int index) const {
	return ResultPlotSetup::createColumnSymbol(seriesColor(index));
}


void EnergyRequirementAnnualPlot::updateAxisUnits(bool perFloorArea) {
	ResultPlotSetup::setAxisTitleText(this, QwtPlot::yLeft, perFloorArea ? tr("Net energy demand [kWh/m2]")
																		 : tr("Net energy demand [kWh]"));
	m_picker->setUnit(perFloorArea ? "[kWh/m2]" : "[kWh]");
}


void EnergyRequirementAnnualPlot::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	const bool perArea = ResultPlotSetup::showPerFloorArea(model);
	// Done before the early return, so that axis title and picker follow the setting even when no
	// bar is shown.
	updateAxisUnits(perArea);
	if (!ResultPlotSetup::showWithResults(this, m_barChart, model, outputs))
		return;
	// The series hold joules; one factor covers the conversion and, where asked for, the division
	// by the floor area.
	const double f = perArea ? ResultPlotSetup::J_TO_KWH / model->m_room.m_area : ResultPlotSetup::J_TO_KWH;
	const long last = ResultPlotSetup::lastAnnualIndex(*outputs);
	const int series[3] = {MV::OutputManager::FQ_HeatingLoad, MV::OutputManager::FQ_CoolingLoad,
						   MV::OutputManager::FQ_AirConditioningPower};
	QVector<double> values;
	double sum = 0;
	for (int k : series) {
		// The absolute value is taken per segment, so that a negative load stacks upwards and
		// cannot cancel another one in sum.
		const double v = std::fabs(ResultPlotSetup::difference(outputs->m_fluxIntegralSeries[k], last) * f);
		values.append(v);
		sum += v;
	}
	m_barChart->setSamples(QVector<QVector<double> >() << values);
	// The fixed 30 leaves room above the bar and keeps the axis from collapsing when all values
	// are 0: segments of 40, 25 and 5 give an axis from 0 to 100.
	setAxisScale(QwtPlot::yLeft, 0, sum + 30);
	replot();
}
