/*
 * Gives the load plots their common axes, legend, interaction and value range, mostly through
 * ResultPlotSetup. A derived class supplies the entries of m_curves, which the methods here only
 * read. On an update without results hideCurves() is enough; with results showCheckedCurves() has
 * to run before applyValueRange(), because the value axis depends on which curves are visible.
 */
#include "HourlyLoadsPlot.h"

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_panner.h>

#include <ZEP_messages.h>

#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotZoomer.h"
#include "ResultPlotSetup.h"
#include "TimePlotPicker.h"

HourlyLoadsPlot::HourlyLoadsPlot(QWidget * parent, const QString & title, const QString & axisTitle,
								 const QString & zoomerUnit, const QString & pickerUnit) :
	QwtPlot(parent),
	m_minValue(0),
	m_maxValue(0)
{
	ResultPlotSetup::initPlot(this);
	setAxisScale(QwtPlot::xBottom, 0, 365);
	ResultPlotSetup::setTitle(this, title);
	ResultPlotSetup::setAxisTitles(this, QString(), axisTitle);
	ResultPlotSetup::setAxisFonts(this, {QwtPlot::xBottom, QwtPlot::yLeft});
	ResultPlotSetup::installTimeAxis(this);
	m_legend = ResultPlotSetup::createLegend(this, true);
	ResultPlotSetup::createGrid(this, true);
	// Sets the zoomer, panner and picker members; resetPlotAxes() and setUnits() use them without
	// a null check.
	ResultPlotSetup::createInteraction(this, zoomerUnit, pickerUnit, m_zoomer, m_panner, m_picker);
}


void HourlyLoadsPlot::resetPlotAxes() {
	setAxisScale(QwtPlot::xBottom, 0, 365);
	// The step of 300 puts the major ticks at -300, 0 and 300.
	setAxisScale(QwtPlot::yLeft, -300, 300, 300);
	replot();
	// QRectF takes a width and a height, so 600 spans -300 to 300.
	m_zoomer->setZoomBase(QRectF(0, -300, 365, 600));
}


PlotCurveWithFramedLegendIcon * HourlyLoadsPlot::createCurve(const QString & title, const QColor & color) {
	return ResultPlotSetup::createLoadCurve(this, title, color);
}


void HourlyLoadsPlot::connectLegendEntry(int index, bool checked) {
	QwtLegendLabel * label = ResultPlotSetup::legendLabel(this, m_legend, curve(index));
	if (label == nullptr)
		return;
	label->setChecked(checked);
	// The unique connection allows repeated calls for the same entry without the slot running
	// twice for one click.
	connect(label, &QwtLegendLabel::checked, this, &HourlyLoadsPlot::setQwtCurveVisible, Qt::UniqueConnection);
}


void HourlyLoadsPlot::setUnits(const QString & axisTitle, const QString & zoomerUnit, const QString & pickerUnit) {
	ResultPlotSetup::setAxisTitleText(this, QwtPlot::yLeft, axisTitle);
	m_zoomer->setUnit(zoomerUnit);
	m_picker->setUnit(pickerUnit);
}


void HourlyLoadsPlot::setQwtCurveVisible(bool on) {
	// The curve is found through sender(), so this works only when a legend entry's signal invokes
	// it, not as a direct call.
	const int index = ResultPlotSetup::curveOfLegendEntry(this, m_legend, m_curves, sender());
	if (index < 0)
		return;
	curve(index)->setVisible(on);
	replot();
}


void HourlyLoadsPlot::hideCurves() {
	for (PlotCurveWithFramedLegendIcon * c : m_curves)
		c->setVisible(false);
	// the canvas keeps its last picture until it is replotted
	replot();
}


// Changes only the visibility and does not replot; a curve without a legend entry keeps the state
// it had.
void HourlyLoadsPlot::showCheckedCurves() {
	for (PlotCurveWithFramedLegendIcon * c : m_curves)
		if (QwtLegendLabel * label = ResultPlotSetup::legendLabel(this, m_legend, c))
			c->setVisible(label->isChecked());
}


void HourlyLoadsPlot::applyValueRange(std::size_t n, double margin, const char * functionId, const char * quantity) {
	// The two members keep the bare extremes, while the margin enters only the ranges set at the
	// end. The quantity and function id serve the log alone.
	const ResultPlotSetup::CurveExtremes e = ResultPlotSetup::curveExtremes(m_curves, n);
	m_minValue = e.m_minValue;
	m_maxValue = e.m_maxValue;
	ZEP::ZEP_Message(ZEP::FormatString("PlotAxis: Min %1 = %2 at tidx = %3 of dataset %4.\n").arg(quantity)
					 .arg(m_minValue).arg(static_cast<unsigned long>(e.m_minIndex)).arg(e.m_minCurve),
					 ZEP::MT_PROGRESS, functionId, 4);
	ZEP::ZEP_Message(ZEP::FormatString("PlotAxis: Max %1 = %2 at tidx = %3 of dataset %4.\n").arg(quantity)
					 .arg(m_maxValue).arg(static_cast<unsigned long>(e.m_maxIndex)).arg(e.m_maxCurve),
					 ZEP::MT_PROGRESS, functionId, 4);
	ResultPlotSetup::applyValueRange(m_zoomer, e, margin);
}
