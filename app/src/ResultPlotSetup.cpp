/*
 * Builds the common parts of the result plots and computes the ranges and annual figures they
 * show. The functions keep no state: each works on the plot, zoomer or data passed in. For an
 * hourly plot, curveExtremes scans the curves and applyValueRange turns its result into the zoom
 * base and the visible value axis. Automatic replotting is switched off by initPlot, so changes
 * appear only after a replot; applyValueRange does one itself, and so does showWithResults when
 * results are missing, while the other functions leave it to the caller.
 */
#include "ResultPlotSetup.h"

#include <algorithm>

#include <QFrame>
#include <QLayout>
#include <QSettings>
#include <QStack>

#include <qwt_column_symbol.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_item.h>
#include <qwt_plot_panner.h>

#include <MV_Constants.h>
#include <MV_MorvaneModel.h>
#include <MV_OutputManager.h>

#include "PlotCurveWithFramedLegendIcon.h"
#include "PlotExportMenu.h"
#include "PlotZoomer.h"
#include "QwtDateTimeScaleDraw.h"
#include "QwtDateTimeScaleEngine.h"
#include "TimePlotPicker.h"

const QColor ResultPlotSetup::CanvasColor(240, 240, 240);

namespace {

// Changes only the size, so family and style stay those of a default QwtText.
QFont fontOfSize(int pointSize) {
	QFont f = QwtText().font();
	f.setPointSize(pointSize);
	return f;
}

}


void ResultPlotSetup::initPlot(QwtPlot * plot) {
	plot->setAutoReplot(false);
	plot->setContentsMargins(5, 5, 5, 5);
	plot->setCanvasBackground(QBrush(CanvasColor));
	plot->setMinimumHeight(200);
	// may shrink below its size hint (which asks for room for every tick label) to its least size
	plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
	PlotExportMenu::install(plot);
}


QwtText ResultPlotSetup::titleText(const QString & text, QwtText::TextFormat format) {
	QwtText t(text, format);
	t.setFont(fontOfSize(10));
	return t;
}


void ResultPlotSetup::setTitle(QwtPlot * plot, const QString & text) {
	plot->setTitle(titleText(text));
}


void ResultPlotSetup::setAxisTitles(QwtPlot * plot, const QString & bottom, const QString & left) {
	plot->setAxisTitle(QwtPlot::xBottom, titleText(bottom));
	plot->setAxisTitle(QwtPlot::yLeft, titleText(left, QwtText::RichText));
}


// axisTitle() returns a copy, so the text is changed there and the copy set again. The font
// survives, but the format becomes rich text, also for a bottom title that was set with automatic
// format.
void ResultPlotSetup::setAxisTitleText(QwtPlot * plot, int axis, const QString & text) {
	QwtText t = plot->axisTitle(axis);
	t.setText(text, QwtText::RichText);
	plot->setAxisTitle(axis, t);
}


void ResultPlotSetup::setAxisFonts(QwtPlot * plot, std::initializer_list<int> axes) {
	const QFont f = fontOfSize(8);
	for (int axis : axes)
		plot->setAxisFont(axis, f);
}


// The fixed scale ends automatic scaling of this axis. The plot takes ownership of the scale draw
// and the engine.
void ResultPlotSetup::installTimeAxis(QwtPlot * plot) {
	plot->setAxisScale(QwtPlot::xBottom, 0, 365);
	plot->setAxisScaleDraw(QwtPlot::xBottom, new QwtDateTimeScaleDraw);
	plot->setAxisScaleEngine(QwtPlot::xBottom, new QwtDateTimeScaleEngine);
}


QwtLegend * ResultPlotSetup::createLegend(QwtPlot * plot, bool checkable, bool keepTextColor) {
	QwtLegend * legend = new QwtLegend(plot);
	legend->setFrameStyle(QFrame::Box | QFrame::Sunken);
	QPalette pal = legend->palette();
	pal.setBrush(QPalette::Window, QBrush(CanvasColor));
	if (!keepTextColor)
		pal.setBrush(QPalette::Text, QBrush(Qt::black));
	legend->setPalette(pal);
	// Without this the legend would not paint the window brush set above.
	legend->setAutoFillBackground(true);
	legend->setFont(fontOfSize(8));
	if (checkable) {
		// Set before insertLegend, which creates the entries of items already attached.
		legend->setDefaultItemMode(QwtLegendData::Checkable);
		if (legend->contentsWidget()->layout() != nullptr)
			legend->contentsWidget()->layout()->setSpacing(1);
	}
	// The plot takes ownership of the legend; a ratio of -1 selects the library's default share of
	// the width.
	plot->insertLegend(legend, QwtPlot::RightLegend, -1);
	return legend;
}


QwtLegendLabel * ResultPlotSetup::legendLabel(const QwtPlot * plot, const QwtLegend * legend, const QwtPlotItem * item) {
	if (plot == nullptr || legend == nullptr || item == nullptr)
		return nullptr;
	// itemToInfo takes a non-const item, hence the cast; the result is the key under which the
	// legend finds its widget.
	QVariant info = plot->itemToInfo(const_cast<QwtPlotItem *>(item));
	return qobject_cast<QwtLegendLabel *>(legend->legendWidget(info));
}


int ResultPlotSetup::curveOfLegendEntry(const QwtPlot * plot, const QwtLegend * legend,
										const std::vector<PlotCurveWithFramedLegendIcon *> & curves, const QObject * sender)
{
	const QwtLegendLabel * label = qobject_cast<const QwtLegendLabel *>(sender);
	// Must come before the search: a curve without a legend entry also yields null and would match
	// a null label.
	if (label == nullptr)
		return -1;
	for (std::size_t i = 0; i < curves.size(); ++i)
		if (legendLabel(plot, legend, curves[i]) == label)
			return static_cast<int>(i);
	return -1;
}


// Attaching hands the curve to the plot, which by default deletes its items; the returned pointer
// is for access only.
PlotCurveWithFramedLegendIcon * ResultPlotSetup::createLoadCurve(QwtPlot * plot, const QString & title, const QColor & color) {
	PlotCurveWithFramedLegendIcon * curve = new PlotCurveWithFramedLegendIcon(title);
	curve->setPen(QPen(color, 1));
	curve->setYAxis(QwtPlot::yLeft);
	curve->setZ(1.0);
	curve->setVisible(false);
	curve->attach(plot);
	return curve;
}


// Horizontal minor lines stay off, the library's default, so the minor pen shows only when
// verticalLines is true.
QwtPlotGrid * ResultPlotSetup::createGrid(QwtPlot * plot, bool verticalLines, const QColor & major, const QColor & minor) {
	QwtPlotGrid * grid = new QwtPlotGrid;
	grid->enableX(verticalLines);
	grid->enableXMin(verticalLines);
	grid->setMajorPen(QPen(QBrush(major), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	grid->setMinorPen(QPen(QBrush(minor), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	grid->attach(plot);
	return grid;
}


// All three objects are children of the canvas and are deleted with it; the references only hand
// the pointers to the caller.
void ResultPlotSetup::createInteraction(QwtPlot * plot, const QString & zoomerUnit, const QString & pickerUnit,
										PlotZoomer *& zoomer, QwtPlotPanner *& panner, TimePlotPicker *& picker)
{
	zoomer = new PlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, plot->canvas());
	zoomer->setTrackerPen(QPen(Qt::gray));
	zoomer->setUnit(zoomerUnit);

	panner = new QwtPlotPanner(plot->canvas());
	// A panner listens to the left button by default; the middle one leaves left drags to the
	// rectangle selection.
	panner->setMouseButton(Qt::MiddleButton, Qt::NoModifier);

	picker = new TimePlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, plot->canvas());
	picker->setUnit(pickerUnit);
	picker->setTrackerPen(QPen(QColor(0, 0, 64)));
	picker->setTrackerMode(QwtPicker::AlwaysOn);
	picker->setStateMachine(new QwtPickerDragRectMachine);
}


// Both extremes start at 0, so a run without negative values keeps minimum 0 at index 0 of curve
// 0. Example with two visible curves, 5, 2, -1 and 0, 3, 3, and n = 3: the maximum is 3 at index 1
// of curve 1, as the 5 is the start value and the second 3 is not larger; the minimum is -1 at
// index 2 of curve 0; the visible range is -1 to 5.
ResultPlotSetup::CurveExtremes ResultPlotSetup::curveExtremes(const std::vector<PlotCurveWithFramedLegendIcon *> & curves,
															  std::size_t n)
{
	CurveExtremes e;
	for (std::size_t k = 0; k < n; ++k) {
		for (std::size_t l = 0; l < curves.size(); ++l) {
			const PlotCurveWithFramedLegendIcon * c = curves[l];
			// Detached curves do not count, and a curve shorter than n simply drops out once its
			// samples end.
			if (c->plot() == nullptr || c->dataSize() <= k)
				continue;
			const double v = c->sample(static_cast<int>(k)).y();
			if (k > 0 && v < e.m_minValue) {
				e.m_minValue = v;
				e.m_minIndex = k;
				e.m_minCurve = static_cast<int>(l);
			}
			if (k > 0 && v > e.m_maxValue) {
				e.m_maxValue = v;
				e.m_maxIndex = k;
				e.m_maxCurve = static_cast<int>(l);
			}
			if (c->isVisible()) {
				e.m_low = std::min(e.m_low, v);
				e.m_high = std::max(e.m_high, v);
			}
		}
	}
	return e;
}


void ResultPlotSetup::setScaledSamples(PlotCurveWithFramedLegendIcon * curve, const std::vector<double> & x,
									   const std::vector<double> & y, double factor)
{
	// The shorter series sets the number of points, so neither is read past its end.
	const std::size_t m = std::min(x.size(), y.size());
	QVector<QPointF> points(static_cast<int>(m));
	for (std::size_t i = 0; i < m; ++i)
		points[static_cast<int>(i)] = QPointF(x[i], y[i] * factor);
	curve->setSamples(points);
}


// Example: extremes -1 and 3, visible range -1 to 5 and margin 0.5 give a zoom base from -1.5 to
// 3.5 and a value axis from -1.5 to 5.5. setZoomBase has to run first, because it also scales the
// value axis and would overwrite the visible range.
void ResultPlotSetup::applyValueRange(PlotZoomer * zoomer, const CurveExtremes & e, double margin) {
	setZoomBase(zoomer, QRectF(0, e.m_minValue - margin, 365, e.m_maxValue - e.m_minValue + 2 * margin));
	// only the curves shown decide the visible range
	zoomer->plot()->setAxisScale(zoomer->yAxis(), e.m_low - margin, e.m_high + margin);
	zoomer->plot()->replot();
}


void ResultPlotSetup::setZoomBase(PlotZoomer * zoomer, const QRectF & base) {
	QStack<QRectF> stack;
	stack.push(base);
	zoomer->setZoomStack(stack, 0);
	// the stack does not rescale when its top is unchanged, but the user may have panned
	QwtPlot * plot = zoomer->plot();
	plot->setAxisScale(zoomer->xAxis(), base.left(), base.right());
	// In plot coordinates top() is the rectangle's smaller y, so it is the lower end of the axis.
	plot->setAxisScale(zoomer->yAxis(), base.top(), base.bottom());
}


bool ResultPlotSetup::showWithResults(QwtPlot * plot, QwtPlotItem * item, const MV::MorvaneModel * model,
									  const MV::OutputManager * outputs)
{
	const bool complete = model != nullptr && outputs != nullptr && outputs->m_resultsComplete;
	item->setVisible(complete);
	if (!complete) {
		// with nothing to scale to, an automatic axis keeps the range it was last given:
		// give it the plot library's initial one
		plot->setAxisScale(QwtPlot::yLeft, 0, 1000);
		// Comes after setAxisScale, which switches automatic scaling off; the other way round the
		// axis would stay fixed at 0 to 1000.
		plot->setAxisAutoScale(QwtPlot::yLeft, true);
		plot->replot();
	}
	return complete;
}


TimePlotPicker * ResultPlotSetup::createValuePicker(QwtPlot * plot) {
	TimePlotPicker * picker = new TimePlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, plot->canvas());
	picker->setRubberBand(QwtPicker::VLineRubberBand);
	picker->setTrackerPen(QPen(QColor(0, 0, 64)));
	picker->setTrackerMode(QwtPicker::AlwaysOn);
	return picker;
}


// The plain frame is drawn with the Dark brush and the box filled with the Window brush. The
// symbol is returned without an owner.
QwtColumnSymbol * ResultPlotSetup::createColumnSymbol(const QColor & color) {
	QwtColumnSymbol * symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
	symbol->setFrameStyle(QwtColumnSymbol::Plain);
	symbol->setLineWidth(1);
	QPalette pal(Qt::black);
	pal.setBrush(QPalette::Window, QBrush(color));
	pal.setBrush(QPalette::Dark, QBrush(Qt::black));
	symbol->setPalette(pal);
	return symbol;
}


// Examples: k = 0 gives 1/24, k = 23 gives 1 and k = 8759 gives 365, the right end of the time
// axis.
std::vector<double> ResultPlotSetup::hourEndDays() {
	std::vector<double> x(8760);
	for (unsigned int k = 0; k < 8760; ++k)
		x[k] = (k + 1) / 24.0;
	return x;
}


// The cast to long precedes the subtraction, so that no outputs give -1 and not a wrapped unsigned
// value. 8761 outputs or more give 8760.
long ResultPlotSetup::lastAnnualIndex(const MV::OutputManager & outputs) {
	const std::size_t n = outputs.m_stateSeries[MV::OutputManager::SQ_Time].size();
	return static_cast<long>(std::min<std::size_t>(n, 8761)) - 1;
}


double ResultPlotSetup::difference(const std::vector<double> & integral, long last) {
	// A last of -1, as lastAnnualIndex returns without outputs, must stop here: cast to unsigned
	// it would be limited to the final index and yield the whole sum. Example: for 10, 12, 15 and
	// last = 8760 the index becomes 2 and the result 5.
	if (integral.empty() || last < 0)
		return 0;
	const std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(last), integral.size() - 1);
	return integral[k] - integral[0];
}


// Reads the stored settings on each call and caches nothing, so a saved change counts from the
// next call on.
bool ResultPlotSetup::perFloorAreaSetting() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	return settings.value("OutputHeatLoadsPerFloorArea", false).toBool();
}


bool ResultPlotSetup::comfortPlotWithoutOccupancySetting() {
	QSettings settings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME);
	return settings.value("OutputENPlotWithoutOccupancy", false).toBool();
}


bool ResultPlotSetup::showPerFloorArea(const MV::MorvaneModel * model) {
	// values are divided by the floor area only when there is one: labels must say what is shown
	return perFloorAreaSetting() && model != nullptr && model->m_room.m_area > 0;
}
