/*
 * Boils the energy integrals of a run down to two stacked bars, gains in the first and losses in
 * the second. updateResults() first fits the list of series to the moisture setting, then takes
 * each energy as the difference of a cumulated integral, converts it and puts it into one of the
 * bars by its sign. The series index ties the parts together: titles, colours, SERIES_FLUX and
 * both sample vectors share one order, so a new series has to go into each of them at the same
 * place.
 */
#include "ThermalLoadsAnnualPlot.h"

#include <algorithm>

#include <qwt_column_symbol.h>
#include <qwt_legend.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_multi_barchart.h>

#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "GainLossAxisScaleDraw.h"
#include "GainLossScaleEngine.h"
#include "ResultPlotSetup.h"
#include "TimePlotPicker.h"

namespace {

// updateResults() tells from the number of titles which list is set, so both numbers must match
// what setSeriesTitles() builds.
const int SERIES_WITHOUT_MOISTURE = 9;
const int SERIES_WITH_MOISTURE = 11;

/*! Flux integral behind each series from 1 on (series 0 sums the walls). */
const int SERIES_FLUX[SERIES_WITH_MOISTURE] = {
	-1,
	MV::OutputManager::FQ_WindowTransmissionTotal,
	MV::OutputManager::FQ_WindowSolarGainsTotal,
	MV::OutputManager::FQ_MechanicalVentilationHeatFlow,
	MV::OutputManager::FQ_NaturalVentilationHeatFlow,
	MV::OutputManager::FQ_HeatingLoad,
	MV::OutputManager::FQ_CoolingLoad,
	MV::OutputManager::FQ_PersonLoad,
	MV::OutputManager::FQ_EquipmentLoad,
	MV::OutputManager::FQ_MoistureSourceEnthalpyFlow,
	MV::OutputManager::FQ_DehumidificationEnthalpyFlow
};

/*! Heat given to the room by all wall surfaces between output 0 and last, in J. */
double wallSurfaceEnergy(const MV::MorvaneModel & model, const MV::OutputManager & outputs, long last) {
	if (last < 0)
		return 0;
	const auto & convective = outputs.m_wallFluxIntegralSeries[MV::OutputManager::WFQ_InsideConvective];
	const auto & radiant = outputs.m_wallFluxIntegralSeries[MV::OutputManager::WFQ_InsideRadiation];
	double sum = 0;
	// The integrals are per square metre, so each wall is weighted with its area: differences of
	// -5000 and -1000 J/m2 on 20 m2 add 120000 J. Constructions beyond the end of either series
	// are left out.
	for (std::size_t j = 0; j < model.m_constructions.size(); ++j) {
		if (j >= convective.size() || j >= radiant.size())
			break;
		// both are positive from room to wall
		sum -= (ResultPlotSetup::difference(convective[j], last) + ResultPlotSetup::difference(radiant[j], last))
				* model.m_constructions[j].m_area;
	}
	return sum;
}

}


ThermalLoadsAnnualPlot::ThermalLoadsAnnualPlot(QWidget * parent) :
	QwtPlot(parent)
{
	ResultPlotSetup::initPlot(this);
	setAxisScale(QwtPlot::xBottom, 0, 1);
	ResultPlotSetup::setTitle(this, tr("Annual Energy Balance"));
	QwtText bottom(tr(""));
	QFont f = bottom.font();
	f.setPointSize(9);
	bottom.setFont(f);
	setAxisTitle(QwtPlot::xBottom, bottom);
	bottom.setText(tr("Energy gains/losses [kWh]"), QwtText::RichText);
	setAxisTitle(QwtPlot::yLeft, bottom);
	ResultPlotSetup::setAxisFonts(this, {QwtPlot::xBottom, QwtPlot::yLeft});
	// The plot takes ownership of the scale draw, and likewise of the scale engine set below.
	setAxisScaleDraw(QwtPlot::xBottom, new GainLossAxisScaleDraw);

	m_legend = ResultPlotSetup::createLegend(this, false);
	setAxisScaleEngine(QwtPlot::xBottom, new GainLossScaleEngine);
	ResultPlotSetup::createGrid(this, false);
	m_picker = ResultPlotSetup::createValuePicker(this);

	// The chart's own title does not reach the legend, because a multi bar chart hands over its
	// bar titles instead.
	m_barChart = new QwtPlotMultiBarChart(tr("Test"));
	m_barChart->setStyle(QwtPlotMultiBarChart::Stacked);
	setSeriesTitles(false);
	m_barChart->attach(this);
	// This needs the picker created above, whose unit it sets.
	updateAxisUnits(false);
	plotLayout()->setAlignCanvasToScale(QwtPlot::yLeft, true);
	plotLayout()->setAlignCanvasToScale(QwtPlot::yRight, true);
}


// The index follows setSeriesTitles() of this class. ThermalLoadsMonthlyPlot has the outer wall
// surfaces at 1, so the same index can mean another series there. An index outside 0 to 10 gives
// an invalid colour.
QColor ThermalLoadsAnnualPlot::seriesColor(int index) const {
	switch (index) {
		case 0 : return QColor(0xff, 0x00, 0x00);
		case 1 : return QColor(0xff, 0x8c, 0x00);
		case 2 : return QColor(0xf1, 0xd2, 0x1e);
		case 3 : return QColor(0x0b, 0xf1, 0xcb);
		case 4 : return QColor(0x0a, 0xa0, 0xf1);
		case 5 : return QColor(0xa6, 0x0f, 0xf1);
		case 6 : return QColor(0x15, 0x33, 0xf1);
		case 7 : return QColor(0x86, 0x99, 0x70);
		case 8 : return QColor(0x8d, 0x69, 0x4a);
		case 9 : return QColor("#567c03");
		case 10 : return QColor("#66ac03");
		default : return QColor();
	}
}


QwtColumnSymbol * ThermalLoadsAnnualPlot::createColumnSymbol(int index) const {
	return ResultPlotSetup::createColumnSymbol(seriesColor(index));
}


void ThermalLoadsAnnualPlot::setSeriesTitles(bool withMoisture) {
	QList<QwtText> titles;
	titles << QwtText(tr("Total heat flux - room-side wall surface"))
		   << QwtText(tr("Heat conduction flux through windows"))
		   << QwtText(tr("Solar gains through windows"))
		   << QwtText(tr("Mechanical ventilation"))
		   << QwtText(tr("Natural ventilation"))
		   << QwtText(tr("Heating"))
		   << QwtText(tr("Cooling"))
		   << QwtText(tr("Internal gains (occupancy)"))
		   << QwtText(tr("Internal gains (equipment)"));
	if (withMoisture)
		titles << QwtText(tr("Enthalpy (moisture loads)")) << QwtText(tr("Enthalpy (dehumidication)"));
	// This deletes the old symbols, so that going from 11 series back to 9 leaves none behind at 9
	// and 10. The chart takes over the new ones.
	m_barChart->resetSymbolMap();
	m_barChart->setBarTitles(titles);
	for (int i = 0; i < titles.size(); ++i)
		m_barChart->setSymbol(i, createColumnSymbol(i));
}


// Only the labels change here; updateResults() has to scale the values by the same flag.
void ThermalLoadsAnnualPlot::updateAxisUnits(bool perFloorArea) {
	ResultPlotSetup::setAxisTitleText(this, QwtPlot::yLeft, perFloorArea ? tr("Energy gains/losses [kWh/m<sup>2</sup>]")
																		 : tr("Energy gains/losses [kWh]"));
	m_picker->setUnit(perFloorArea ? "[kWh/m2]" : "[kWh]");
}


void ThermalLoadsAnnualPlot::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	const bool perArea = ResultPlotSetup::showPerFloorArea(model);
	updateAxisUnits(perArea);
	// A null model counts as one without moisture balance and brings the list back to nine series.
	const bool moisture = model != nullptr && model->m_room.m_moistureBalanceEnabled;
	const int titleCount = m_barChart->barTitles().size();
	if (moisture && titleCount == SERIES_WITHOUT_MOISTURE)
		setSeriesTitles(true);
	else if (!moisture && titleCount == SERIES_WITH_MOISTURE)
		setSeriesTitles(false);
	if (!ResultPlotSetup::showWithResults(this, m_barChart, model, outputs))
		return;

	const int m = m_barChart->barTitles().size();
	// The room area is a divisor only when showPerFloorArea() agreed. As an example, 7.2e9 J are
	// 2000 kWh, or 80 kWh/m2 on 25 m2.
	const double f = perArea ? ResultPlotSetup::J_TO_KWH / model->m_room.m_area : ResultPlotSetup::J_TO_KWH;
	const long last = ResultPlotSetup::lastAnnualIndex(*outputs);
	QVector<double> gains(m, 0.0);
	QVector<double> losses(m, 0.0);
	double gainSum = 0;
	double lossSum = 0;
	// Each series fills one bar and keeps its 0 in the other, so both vectors stay m long. A value
	// of -150 puts 150 into the losses and adds 150 to their sum.
	for (int k = 0; k < m; ++k) {
		const double E = k == 0 ? wallSurfaceEnergy(*model, *outputs, last)
								: ResultPlotSetup::difference(outputs->m_fluxIntegralSeries[SERIES_FLUX[k]], last);
		const double v = E * f;
		if (v < 0) {
			losses[k] = -v;
			lossSum -= v;
		}
		else {
			gains[k] = v;
			gainSum += v;
		}
	}
	m_barChart->setSamples(QVector<QVector<double> >() << gains << losses);
	// The taller stack sets the height, and the extra 10 keeps the axis from collapsing when all
	// values are 0: gains of 4200 and losses of 3900 give 0 to 4210.
	setAxisScale(QwtPlot::yLeft, 0, std::max(gainSum, lossSum) + 10);
	replot();
}
