/*
 * Draws the outputs as a point cloud against three pairs of fixed limit lines and rates the run by
 * the share of hours outside each pair. The constructor builds all curves once; updateResults()
 * then exchanges only samples and titles, and the legend shows the result because the curve titles
 * carry it. The shares come from the hour counters of the output manager, not from the plotted
 * points. Each category adds its upper and then its lower curve to m_limitCurves, so the upper one
 * of category index c is at 2 * c.
 */
#include "EN15251Plot.h"

#include <QVector>

#include <qwt_legend.h>
#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_zoomer.h>
#include <qwt_symbol.h>

#include <MV_OutputManager.h>

#include "ResultPlotSetup.h"

namespace {

// fewer outputs than three days cannot be classified
const std::size_t MIN_OUTPUTS = 73;
// a category is met when at most this share of hours lies outside it
const double MAX_FAILED_PERCENT = 5.0;

QwtText blackTitle(const QString & text) {
	QwtText t = ResultPlotSetup::titleText(text);
	t.setColor(Qt::black);
	return t;
}

}


EN15251Plot::EN15251Plot(QWidget * parent) :
	QwtPlot(parent)
{
	ResultPlotSetup::initPlot(this);
	setAxisScale(QwtPlot::yLeft, 15, 37);
	setAxisScale(QwtPlot::xBottom, 0, 30);
	setTitle(blackTitle(tr("Operative temperature and comfort classification during occupancy (DIN EN 15251)")));
	QwtText axisText = blackTitle(tr("Running mean ambient temperature [°C]"));
	setAxisTitle(QwtPlot::xBottom, axisText);
	axisText.setText(tr("Operative temperature [°C]"));
	setAxisTitle(QwtPlot::yLeft, axisText);
	ResultPlotSetup::setAxisFonts(this, {QwtPlot::yLeft, QwtPlot::xBottom});

	m_legend = ResultPlotSetup::createLegend(this, false);
	ResultPlotSetup::createGrid(this, true);

	// Created after the axis scales are set, because the zoomer takes the current scales as its
	// base. Shift with the right button returns to that base, the right button alone goes back one
	// zoom step.
	QwtPlotZoomer * zoomer = new QwtPlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, canvas(), true);
	zoomer->setStateMachine(new QwtPickerDragRectMachine);
	zoomer->setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ShiftModifier);
	zoomer->setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
	zoomer->setRubberBand(QwtPicker::RectRubberBand);
	zoomer->setRubberBandPen(QPen(Qt::darkGray));
	zoomer->setTrackerMode(QwtPicker::ActiveOnly);
	zoomer->setTrackerPen(QPen(Qt::black));

	m_pointsCurve = new QwtPlotCurve(QString());
	m_pointsCurve->attach(this);
	m_pointsCurve->setZ(1);
	m_pointsCurve->setStyle(QwtPlotCurve::NoCurve);
	m_pointsCurve->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(QColor(0, 0, 128, 64)),
										   QPen(QColor(0, 0, 0, 0)), QSize(4, 4)));

	for (int c = 0; c < 3; ++c) {
		const int hue = 48 - 10 * c;
		const QString numeral = c == 0 ? tr("I") : c == 1 ? tr("II") : tr("III");

		QwtPlotCurve * upper = new QwtPlotCurve(QString());
		upper->setZ(2);
		upper->setPen(QPen(QColor::fromHsv(hue, 255, 255), c + 1));
		const double ux[2] = {10, 30};
		// Both ends lie on one line of slope 0.33: (30.7 - 24.1) / 20. Each further category
		// shifts it up by 1 K, so category III runs from 26.1 to 32.7.
		const double uy[2] = {24.1 + c, 30.7 + c};
		upper->setSamples(ux, uy, 2);
		upper->attach(this);
		QwtPlotMarker * upperMarker = new QwtPlotMarker;
		upperMarker->setLabel(QwtText(numeral));
		upperMarker->setLabelAlignment(Qt::AlignRight | Qt::AlignBottom);
		upperMarker->setValue(29, 31.7 + 1.4 * c);
		upperMarker->setZ(3);
		upperMarker->attach(this);
		m_limitCurves.push_back(upper);

		QwtPlotCurve * lower = new QwtPlotCurve(QString());
		lower->setZ(2);
		lower->setPen(QPen(QColor::fromHsv(296 - 2 * hue, 200, 255), c + 1));
		// the comfort temperature jumps at a running mean of 13 C
		const double lx[4] = {0, 12.999999, 13, 30};
		// Constant up to 13, then rising by 0.33 per degree: 21.09 + 0.33 * 17 = 26.7. The two x
		// values just around 13 draw the small step from 21.0 to 21.09 as good as vertical.
		const double ly[4] = {21.0 - c, 21.0 - c, 21.09 - c, 26.7 - c};
		lower->setSamples(lx, ly, 4);
		// Only the upper curve has a legend entry, so each category appears there once.
		lower->setItemAttribute(QwtPlotItem::Legend, false);
		lower->attach(this);
		QwtPlotMarker * lowerMarker = new QwtPlotMarker;
		lowerMarker->setLabel(QwtText(numeral));
		lowerMarker->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
		lowerMarker->setValue(29, 25.7 - 1.4 * c);
		lowerMarker->setZ(3);
		lowerMarker->attach(this);
		m_limitCurves.push_back(lower);
	}
	// Indexes m_limitCurves up to 4, so it has to follow the loop.
	resetClassification();
}


void EN15251Plot::resetClassification() {
	m_pointsCurve->setSamples(QVector<QPointF>());
	m_pointsCurve->setTitle(tr("Category not computed, yet."));
	m_limitCurves[0]->setTitle(tr("Category I"));
	m_limitCurves[2]->setTitle(tr("Category II"));
	m_limitCurves[4]->setTitle(tr("Category III"));
	// Changing a copy of the present title keeps its font and colour.
	QwtText t = title();
	t.setText(tr("Operative temperature and comfort classification during occupancy (DIN EN 15251)"));
	setTitle(t);
}


void EN15251Plot::updateResults(const MV::MorvaneModel * /*model*/, const MV::OutputManager * outputs) {
	const std::size_t n = outputs != nullptr ? outputs->m_stateSeries[MV::OutputManager::SQ_Time].size() : 0;
	if (outputs == nullptr || !outputs->m_resultsComplete || n < MIN_OUTPUTS) {
		// the class of an earlier run must not stay on screen as this run's
		resetClassification();
		replot();
		return;
	}
	// Without occupied hours the whole year is judged, which also keeps the divisions by
	// m_occupiedHours below from dividing by zero.
	const bool allHours = outputs->m_occupiedHours == 0 || ResultPlotSetup::comfortPlotWithoutOccupancySetting();

	const std::vector<double> & runningMean = outputs->m_stateSeries[MV::OutputManager::SQ_GlidingAverageTemperature];
	const std::vector<double> & operative = outputs->m_stateSeries[MV::OutputManager::SQ_OperativeTemperature];
	const std::vector<double> & occupancy = outputs->m_stateSeries[MV::OutputManager::SQ_Occupancy];
	// The series may differ in length; only indexes present in all of time, running mean and
	// operative temperature are read.
	const std::size_t m = std::min(std::min(n, runningMean.size()), operative.size());
	QVector<double> x, y;
	x.reserve(static_cast<int>(m));
	y.reserve(static_cast<int>(m));
	for (std::size_t i = 0; i < m; ++i) {
		// An output beyond the end of the occupancy series counts as unoccupied.
		if (!allHours && !(i < occupancy.size() && occupancy[i] > 0))
			continue;
		x.append(runningMean[i]);
		y.append(operative[i]);
	}

	int category = 0; // none
	// Runs from the widest category to the strictest, so the last one met wins. Shares of 12, 4
	// and 1 % for I, II and III set category to 3, then to 2, and leave it there as 12 exceeds 5.
	for (int c = 2; c >= 0; --c) {
		// 8760 is the number of hours in a year of 365 days: 438 hours outside give exactly 5 %,
		// which still meets the category.
		const double share = allHours ? outputs->m_comfortExceedanceHours[c] * 100.0 / 8760
									  : outputs->m_comfortExceedanceHoursOccupied[c] * 100.0 / outputs->m_occupiedHours;
		if (share <= MAX_FAILED_PERCENT)
			category = c + 1;
		m_limitCurves[2 * c]->setTitle(tr("%L2% failed Category %1").arg(c + 1).arg(share, 0, 'f', 1));
	}

	QString classText;
	QString titleText;
	if (allHours) {
		classText = category > 0 ? tr("Class %1 satisfied").arg(category) : tr("No comfort class satisfied");
		titleText = tr("Operative temperature and comfort classification (DIN EN 15251)");
	}
	else {
		const double occupancyShare = outputs->m_occupiedHours * 100.0 / 8760;
		classText = category > 0
				? tr("Class %1 satisfied\n(with %L2% of occupancy time)").arg(category).arg(occupancyShare, 0, 'f', 0)
				: tr("No comfort class satisfied\n(with %L1% of occupancy time)").arg(occupancyShare, 0, 'f', 0);
		titleText = tr("Operative temperature and comfort classification during occupancy (DIN EN 15251)");
	}
	m_pointsCurve->setTitle(classText);
	QwtText t = title();
	t.setText(titleText);
	setTitle(t);

	m_pointsCurve->setSamples(x, y);
	replot();
}
