/*
 * Draws values over the 365 days of a year in a Qwt plot that can be zoomed and panned. The
 * constructor builds grid, curve and mouse tools; setValueAxis() then gives them unit and range,
 * and setData() supplies the points. setValueAxis(), setMaximum() and setMinimum() all end in
 * setValueRange(), which remembers the unzoomed limits and rebuilds the zoom base. Automatic
 * replotting is off, so these methods must replot themselves.
 */
#include "SchedulePlot.h"

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_div.h>
#include <qwt_text.h>

#include "PlotExportMenu.h"
#include "PlotZoomer.h"
#include "TimePlotPicker.h"

namespace {

QwtText titleText(const QString & text, const QFont & baseFont) {
	QwtText t(text);
	QFont f = baseFont;
	f.setPointSize(10);
	t.setFont(f);
	return t;
}

}


SchedulePlot::SchedulePlot(QWidget * parent) :
	QwtPlot(parent),
	m_valueMinimum(0),
	m_valueMaximum(1)
{
	setAutoReplot(false);
	setContentsMargins(5, 5, 5, 5);

	setAxisTitle(QwtPlot::xBottom, titleText(tr("Time [d]"), QwtText().font()));
	setAxisScale(QwtPlot::xBottom, 0, 365);
	QFont labelFont = axisFont(QwtPlot::xBottom);
	labelFont.setPointSize(9);
	setAxisFont(QwtPlot::xBottom, labelFont);
	setAxisFont(QwtPlot::yLeft, labelFont);

	setCanvasBackground(QBrush(QColor(0, 0, 99)));

	QwtPlotGrid * grid = new QwtPlotGrid;
	grid->enableXMin(true);
	grid->setMajorPen(QPen(QBrush(Qt::white), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	grid->setMinorPen(QPen(QBrush(Qt::gray), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
	grid->attach(this);

	m_zoomer = new PlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvas());
	m_zoomer->setRubberBand(QwtPicker::RectRubberBand);
	m_zoomer->setRubberBandPen(QPen(QColor(181, 207, 255)));
	// The zoomer's read-out shows only during a drag, because m_picker already shows one all the
	// time.
	m_zoomer->setTrackerMode(QwtPicker::ActiveOnly);
	m_zoomer->setTrackerPen(QPen(Qt::white));

	m_panner = new QwtPlotPanner(canvas());
	m_panner->setMouseButton(Qt::RightButton, Qt::NoModifier);

	m_picker = new TimePlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, canvas());
	m_picker->setTrackerPen(QPen(Qt::white));
	m_picker->setTrackerMode(QwtPicker::AlwaysOn);
	m_picker->setStateMachine(new QwtPickerDragRectMachine);

	m_curve = new QwtPlotCurve(tr("Schedule"));
	m_curve->setPen(QPen(Qt::white));
	m_curve->setYAxis(QwtPlot::yLeft);
	m_curve->setZ(1);
	m_curve->attach(this);

	PlotExportMenu::install(this);
}


void SchedulePlot::setValueAxis(const QString & quantity, const QString & unit, double minimum, double maximum) {
	setAxisTitle(QwtPlot::yLeft, titleText(tr("%1 [%2]").arg(quantity, unit), QwtText().font()));
	m_zoomer->setUnit(unit);
	m_picker->setUnit(unit);
	setValueRange(minimum, maximum);
}


void SchedulePlot::setData(const std::vector<double> & x, const std::vector<double> & y) {
	// The shorter vector sets the number of points, so neither is read past its end; empty vectors
	// give 0 points and clear the curve. setSamples() copies the values, so the caller may drop
	// its vectors.
	int n = static_cast<int>(std::min(x.size(), y.size()));
	m_curve->setSamples(x.data(), y.data(), n);
	replot();
}


void SchedulePlot::setMaximum(double maximum) {
	// the unzoomed lower end: a zoomed axis would make the zoomed range the new base
	setValueRange(m_valueMinimum, maximum);
}


void SchedulePlot::setMinimum(double minimum) {
	setValueRange(minimum, m_valueMaximum);
}


void SchedulePlot::setValueRange(double minimum, double maximum) {
	m_valueMinimum = minimum;
	m_valueMaximum = maximum;
	// both axes back to the whole year, so that the zoom base is the only zoom level
	setAxisScale(QwtPlot::xBottom, 0, 365);
	setAxisScale(QwtPlot::yLeft, minimum, maximum);
	// Must come before setZoomBase(): with automatic replotting off, the new scales take effect
	// here, and the zoomer compares its base with the current scales.
	replot();
	// QRectF takes width and height, not end points: a range of 10 to 30 gives y = 10 and height
	// 20.
	m_zoomer->setZoomBase(QRectF(0, minimum, 365, maximum - minimum));
}
