/*
 * Turns the cumulated energy integrals of a run into twelve monthly groups of bars.
 * updateResults() reads each integral at the end of a month, subtracts the value at its start and
 * converts the result to the unit shown. All series belong to a single chart item, so a legend
 * click cannot hide an item; onLegendChecked() has showSeries() exchange the column symbol of that
 * series instead. The series index is shared by the legend entries, symbols, colours, SERIES_FLUX
 * and the samples of each month, and all of them must keep one order.
 */
#include "ThermalLoadsMonthlyPlot.h"

#include <algorithm>

#include <qwt_column_symbol.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_multi_barchart.h>

#include <ZEP_messages.h>

#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "MonthAxisScaleDraw.h"
#include "MonthScaleEngine.h"
#include "ResultPlotSetup.h"
#include "TimePlotPicker.h"

namespace {

const int SERIES_WITHOUT_MOISTURE = 11;
// This sizes SERIES_FLUX and lets updateResults() tell from the number of titles whether the
// dehumidification series is there.
const int SERIES_WITH_MOISTURE = 12;
// The days are counted from the start of a year without a leap day. Times 24 they give the output
// at the end of the month: 744 for January, 1416 for February.
const unsigned int MONTH_END_DAYS[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

/*! Flux integral behind each series from 2 on (series 0 and 1 sum the walls). */
const int SERIES_FLUX[SERIES_WITH_MOISTURE] = {
	-1,
	-1,
	MV::OutputManager::FQ_WindowTransmissionTotal,
	MV::OutputManager::FQ_WindowSolarGainsTotal,
	MV::OutputManager::FQ_MechanicalVentilationHeatFlow,
	MV::OutputManager::FQ_NaturalVentilationHeatFlow,
	MV::OutputManager::FQ_HeatingLoad,
	MV::OutputManager::FQ_CoolingLoad,
	MV::OutputManager::FQ_PersonLoad,
	MV::OutputManager::FQ_EquipmentLoad,
	MV::OutputManager::FQ_AirConditioningPower,
	MV::OutputManager::FQ_DehumidificationLatentLoad
};

// An index past the end reads as 0 instead of reaching outside the series.
double valueAt(const std::vector<double> & series, std::size_t h) {
	return h < series.size() ? series[h] : 0;
}

/*! Heat given to the room through the room-side wall surfaces, cumulated to output h, in J. */
double roomSideEnergy(const MV::MorvaneModel & model, const MV::OutputManager & outputs, std::size_t h) {
	// Both fluxes are positive from the room to the wall, so their signs are turned: -200 and -50
	// J/m2 on 10 m2 give a gain of 2500 J.
	const auto & convective = outputs.m_wallFluxIntegralSeries[MV::OutputManager::WFQ_InsideConvective];
	const auto & radiant = outputs.m_wallFluxIntegralSeries[MV::OutputManager::WFQ_InsideRadiation];
	double sum = 0;
	for (std::size_t c = 0; c < model.m_constructions.size() && c < convective.size() && c < radiant.size(); ++c)
		sum += (-valueAt(convective[c], h) - valueAt(radiant[c], h)) * model.m_constructions[c].m_area;
	return sum;
}

/*! Heat taken up by the outer surfaces of the outside constructions, cumulated to output h, in J. */
double outerSideEnergy(const MV::MorvaneModel & model, const MV::OutputManager & outputs, std::size_t h) {
	// The signs stay as they are here, since heat taken up by the outer surface counts as
	// positive.
	const auto & convective = outputs.m_wallFluxIntegralSeries[MV::OutputManager::WFQ_OutsideConvective];
	const auto & absorbed = outputs.m_wallFluxIntegralSeries[MV::OutputManager::WFQ_AbsorbedRadiation];
	double sum = 0;
	for (std::size_t c = 0; c < model.m_constructions.size() && c < convective.size() && c < absorbed.size(); ++c) {
		const MV::RoomConstruction & con = model.m_constructions[c];
		if (con.m_type == MV::RoomConstruction::OUTSIDE)
			sum += (valueAt(convective[c], h) + valueAt(absorbed[c], h)) * con.m_area;
	}
	return sum;
}

}


ThermalLoadsMonthlyPlot::ThermalLoadsMonthlyPlot(QWidget * parent) :
	QwtPlot(parent),
	m_minValue(0),
	m_maxValue(0)
{
	ResultPlotSetup::initPlot(this);
	ResultPlotSetup::setTitle(this, tr("Monthly Energy Balance <small>(gains are positive, losses are negative)</small>"));
	ResultPlotSetup::setAxisTitles(this, QString(), tr("Energy gains/losses [kWh]"));
	ResultPlotSetup::setAxisFonts(this, {QwtPlot::xBottom, QwtPlot::yLeft});
	setAxisScaleDraw(QwtPlot::xBottom, new MonthAxisScaleDraw);
	// The months sit at 0 to 11, and the half step on either side makes room for the first and
	// last group of bars.
	setAxisScale(QwtPlot::xBottom, -0.51, 11.51);
	m_legend = ResultPlotSetup::createLegend(this, true);
	// The entries all belong to one plot item, so the index in the signal is what tells the series
	// apart.
	connect(m_legend, &QwtLegend::checked, this, &ThermalLoadsMonthlyPlot::onLegendChecked);
	setAxisScaleEngine(QwtPlot::xBottom, new MonthScaleEngine);
	ResultPlotSetup::createGrid(this, true);
	m_picker = ResultPlotSetup::createValuePicker(this);
	m_picker->setUnit("[kWh]");

	m_barChart = new QwtPlotMultiBarChart(tr("Test"));
	// The chart is attached before it gets its titles, so that setSeriesTitles() finds a plot and
	// can check the new legend entries.
	m_barChart->attach(this);
	setSeriesTitles(false);
	// the outer surfaces are shown on request only
	const QList<QWidget *> entries = m_legend->legendWidgets(itemToInfo(m_barChart));
	// value(1) gives null when there is no such entry, and the cast then fails quietly.
	if (QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(entries.value(1)))
		label->setChecked(false);
	// Setting a legend label from code emits no checked signal, so the series has to be hidden
	// here as well.
	showSeries(1, false);

	updateAxisUnits(false);
	plotLayout()->setAlignCanvasToScale(QwtPlot::yLeft, true);
	plotLayout()->setAlignCanvasToScale(QwtPlot::yRight, true);
}


QColor ThermalLoadsMonthlyPlot::seriesColor(int index) const {
	switch (index) {
		case 0 : return QColor(0xff, 0x00, 0x00);
		case 1 : return QColor(0x96, 0x00, 0x00);
		case 2 : return QColor(0xff, 0x8c, 0x00);
		case 3 : return QColor(0xf1, 0xd2, 0x1e);
		case 4 : return QColor(0x0b, 0xf1, 0xcb);
		case 5 : return QColor(0x0a, 0xa0, 0xf1);
		case 6 : return QColor(0xa6, 0x0f, 0xf1);
		case 7 : return QColor(0x15, 0x33, 0xf1);
		case 8 : return QColor(0xa8, 0x63, 0x41);
		case 9 : return QColor(0x6f, 0x44, 0x2e);
		case 10 : return QColor(0xa4, 0xe1, 0x4e);
		case 11 : return QColor(0x66, 0xac, 0x03);
		default : return QColor();
	}
}


QwtColumnSymbol * ThermalLoadsMonthlyPlot::createColumnSymbol(int index) const {
	return ResultPlotSetup::createColumnSymbol(seriesColor(index));
}


void ThermalLoadsMonthlyPlot::setSeriesTitles(bool withDehumidification) {
	// the entries that stay keep what the user chose
	QList<bool> checked;
	// The states are read before titles and symbols change, because the legend follows them. On
	// the call from the constructor there are no entries yet, so the list stays empty and all
	// series start checked.
	if (m_barChart->plot() != nullptr) {
		const QList<QWidget *> entries = m_legend->legendWidgets(itemToInfo(m_barChart));
		for (QWidget * w : entries) {
			const QwtLegendLabel * label = qobject_cast<const QwtLegendLabel *>(w);
			checked.append(label == nullptr || label->isChecked());
		}
	}

	QList<QwtText> titles;
	titles << QwtText(tr("Total heat flux - room-side wall surface"))
		   << QwtText(tr("Total heat flux - outer wall surface"))
		   << QwtText(tr("Heat conduction flux through windows"))
		   << QwtText(tr("Solar gains through windows"))
		   << QwtText(tr("Mechanical ventilation"))
		   << QwtText(tr("Natural ventilation"))
		   << QwtText(tr("Heating"))
		   << QwtText(tr("Cooling"))
		   << QwtText(tr("Internal gains (occupancy)"))
		   << QwtText(tr("Internal gains (equipment)"))
		   << QwtText(tr("Energy used to cool supply air"));
	if (withDehumidification)
		titles << QwtText(tr("Energy used for dehumidification in cooling"));
	// The old symbols are deleted here, those of hidden series included. The new ones know nothing
	// of what was hidden, so the last loop has to hide the unchecked series again.
	m_barChart->resetSymbolMap();
	m_barChart->setBarTitles(titles);
	for (int i = 0; i < titles.size(); ++i)
		m_barChart->setSymbol(i, createColumnSymbol(i));

	if (m_barChart->plot() == nullptr)
		return;
	const QList<QWidget *> entries = m_legend->legendWidgets(itemToInfo(m_barChart));
	for (int i = 0; i < entries.size(); ++i) {
		QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(entries[i]);
		// An entry beyond the old list, such as the dehumidification series at index 11 when it is
		// added, starts checked.
		const bool on = checked.value(i, true);
		if (label != nullptr)
			label->setChecked(on);
		if (!on)
			showSeries(i, false);
	}
}


void ThermalLoadsMonthlyPlot::updateAxisUnits(bool perFloorArea) {
	ResultPlotSetup::setAxisTitleText(this, QwtPlot::yLeft, perFloorArea ? tr("Energy gains/losses [kWh/m<sup>2</sup>]")
																		 : tr("Energy gains/losses [kWh]"));
	m_picker->setUnit(perFloorArea ? "[kWh/m2]" : "[kWh]");
}


// A single series has no visibility flag, so it is hidden by a symbol without a style. The look is
// copied into a new symbol because setSymbol() deletes the old one, which must not be read after
// that. The samples stay in the chart, and the caller has to replot.
void ThermalLoadsMonthlyPlot::showSeries(int index, bool on) {
	const QwtColumnSymbol * old = static_cast<const QwtPlotMultiBarChart *>(m_barChart)->symbol(index);
	QwtColumnSymbol * symbol = nullptr;
	if (old != nullptr) {
		symbol = new QwtColumnSymbol(on ? QwtColumnSymbol::Box : QwtColumnSymbol::NoStyle);
		symbol->setFrameStyle(old->frameStyle());
		symbol->setLineWidth(old->lineWidth());
		symbol->setPalette(old->palette());
	}
	else {
		symbol = createColumnSymbol(index);
		symbol->setStyle(on ? QwtColumnSymbol::Box : QwtColumnSymbol::NoStyle);
	}
	m_barChart->setSymbol(index, symbol);
}


void ThermalLoadsMonthlyPlot::onLegendChecked(const QVariant & /*itemInfo*/, bool on, int index) {
	showSeries(index, on);
	replot();
}


void ThermalLoadsMonthlyPlot::updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs) {
	const bool perArea = ResultPlotSetup::showPerFloorArea(model);
	updateAxisUnits(perArea);
	const bool moisture = model != nullptr && model->m_room.m_moistureBalanceEnabled;
	const int titleCount = m_barChart->barTitles().size();
	// The titles are settled before any sample is built, so that n below matches the list in use.
	if (moisture && titleCount < SERIES_WITH_MOISTURE)
		setSeriesTitles(true);
	else if (!moisture && titleCount == SERIES_WITH_MOISTURE)
		setSeriesTitles(false);
	// Model and outputs are used without a further check after this, so it has to return false
	// when either is null.
	if (!ResultPlotSetup::showWithResults(this, m_barChart, model, outputs))
		return;

	const int n = m_barChart->barTitles().size();
	const std::size_t count = outputs->m_stateSeries[MV::OutputManager::SQ_Time].size();
	const double factor = perArea ? ResultPlotSetup::J_TO_KWH / model->m_room.m_area : ResultPlotSetup::J_TO_KWH;
	QVector<QVector<double> > samples(12, QVector<double>(n, 0.0));
	std::size_t start = 0;
	// The integrals are cumulated, so January needs the value at output 0 as its start.
	double roomStart = roomSideEnergy(*model, *outputs, 0);
	double outerStart = outerSideEnergy(*model, *outputs, 0);
	for (int j = 0; j < 12; ++j) {
		// Output 0 is the start of the year, so December ends at index 8760 and a full year takes
		// 8761 outputs.
		const std::size_t end = 24u * MONTH_END_DAYS[j];
		// a run that ends within the month leaves it and all later ones at 0
		if (end + 1 > count)
			break;
		QVector<double> & v = samples[j];
		const double room = roomSideEnergy(*model, *outputs, end);
		const double outer = outerSideEnergy(*model, *outputs, end);
		v[0] = room - roomStart;
		v[1] = outer - outerStart;
		// With an integral of 900 at the end of January and 1600 at the end of February, February
		// gets 700.
		for (int k = 2; k < n; ++k) {
			const std::vector<double> & I = outputs->m_fluxIntegralSeries[SERIES_FLUX[k]];
			v[k] = valueAt(I, end) - valueAt(I, start);
		}
		// The values are all still in J here, so one factor serves every series.
		for (double & x : v)
			x *= factor;
		// The end of this month is the start of the next, which saves summing the walls twice.
		roomStart = room;
		outerStart = outer;
		start = end;
	}
	m_barChart->setSamples(samples);

	// January widens the axis but does not enter the logged extremes
	m_minValue = 0;
	m_maxValue = 0;
	// Months and series are logged counting from 0. Where no value lies below or above 0, the
	// extreme is logged as 0 at month 0 of dataset 0.
	int minMonth = 0, maxMonth = 0, minSeries = 0, maxSeries = 0;
	double low = 0, high = 0;
	for (int i = 0; i < 12; ++i) {
		for (int m = 0; m < n; ++m) {
			const double v = samples[i][m];
			if (i > 0 && v < m_minValue) {
				m_minValue = v;
				minMonth = i;
				minSeries = m;
			}
			if (i > 0 && v > m_maxValue) {
				m_maxValue = v;
				maxMonth = i;
				maxSeries = m;
			}
			// Series hidden through the legend count as well, so the axis already fits them when
			// they are checked again.
			low = std::min(low, v);
			high = std::max(high, v);
		}
	}
	const char * const FUNC_ID = "ThermalLoadsMonthlyPlot::updateResults()";
	ZEP::ZEP_Message(ZEP::FormatString("PlotAxis: Min Heat Load = %1 at tidx = %2 of dataset %3.\n")
					 .arg(m_minValue).arg(minMonth).arg(minSeries), ZEP::MT_PROGRESS, FUNC_ID, 4);
	ZEP::ZEP_Message(ZEP::FormatString("PlotAxis: Max Heat Load = %1 at tidx = %2 of dataset %3.\n")
					 .arg(m_maxValue).arg(maxMonth).arg(maxSeries), ZEP::MT_PROGRESS, FUNC_ID, 4);
	// Each bound gets a margin of 2 percent, and the limits of 0.5 keep some height when all
	// values are 0: -300 and 500 give -306 to 510, an empty year gives -0.5 to 0.5.
	setAxisScale(QwtPlot::yLeft, std::min(-0.5, 1.02 * low), std::max(0.5, 1.02 * high));
	replot();
}
