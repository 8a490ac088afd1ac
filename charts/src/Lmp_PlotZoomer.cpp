/*
 * Lets the user zoom by dragging a rectangle and writes the result into the chart's model instead
 * of setting the plot's axes itself. accept checks and enlarges the dragged rectangle, the Qwt
 * base class keeps the stack of zoom rectangles, and rescale turns the current one into axis
 * limits while chart updates are held back. enablePickMarkerPositionMode replaces dragging with a
 * single click; end switches back, so the mode must be entered again for each pick.
 */
#include "Lmp_PlotZoomer.h"

#include <cmath>

#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_scale_div.h>

#include "Lmp_AbstractLineSeriesModel.h"
#include "Lmp_Chart.h"

namespace LMP {

namespace {

// Qt's own fuzzy compare fails next to zero
bool fuzzyEqual(double a, double b) {
	// The relative test below would allow no difference at all next to zero, so a fixed limit
	// applies: 0 and 1e-15 count as equal.
	if (a == 0 || b == 0)
		return std::fabs(a - b) <= 1e-12;
	return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

bool fuzzyEqual(const QRectF & a, const QRectF & b) {
	return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y()) &&
		   fuzzyEqual(a.width(), b.width()) && fuzzyEqual(a.height(), b.height());
}

void orderedRange(double & a, double & b, const QwtScaleDiv & div) {
	if (div.lowerBound() > div.upperBound())
		std::swap(a, b);
	if (a > b)
		std::swap(a, b);
}

const AbstractChartModel::AxisPosition X = AbstractChartModel::AXIS_X;
const AbstractChartModel::AxisPosition Y1 = AbstractChartModel::AXIS_Y1;
const AbstractChartModel::AxisPosition Y2 = AbstractChartModel::AXIS_Y2;

} // namespace


PlotZoomer::PlotZoomer(int xAxis, int yAxis, QWidget * canvas, const LMP::ChartAxis * xAxisObject) :
	QwtPlotZoomer(xAxis, yAxis, canvas, false),
	PlotPickerText(xAxisObject),
	m_pickMarkerPositionMode(false)
{
	setTrackerMode(QwtPicker::AlwaysOn);
	setTrackerPen(QPen(Qt::black));
	setRubberBand(QwtPicker::RectRubberBand);
	setRubberBandPen(QPen(QColor(0xb5, 0xcf, 0xff)));
	// In Qwt's zoomer MouseSelect3 goes back one zoom step and MouseSelect2 returns to the zoom
	// base.
	setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
	setMousePattern(QwtEventPattern::MouseSelect2, Qt::LeftButton, Qt::ControlModifier);
}


void PlotZoomer::enablePickMarkerPositionMode() {
	m_pickMarkerPositionMode = true;
	setTrackerMode(QwtPicker::AlwaysOn);
	setRubberBand(QwtPicker::CrossRubberBand);
	// The picker owns its state machine and deletes the previous one.
	setStateMachine(new QwtPickerClickPointMachine);
}


QwtText PlotZoomer::trackerText(const QPoint & pos) const {
	return labelledTrackerText(plot(), rubberBand(), pos);
}


void PlotZoomer::begin() {
	QwtPlotZoomer::begin();
}


bool PlotZoomer::end(bool ok) {
	const bool res = QwtPlotZoomer::end(ok);
	// Runs after the base class, which reports the picked point, and also when the pick failed.
	// All receivers of the point signal are disconnected, so a caller has to connect anew for each
	// pick.
	if (m_pickMarkerPositionMode) {
		setRubberBand(QwtPicker::RectRubberBand);
		setStateMachine(new QwtPickerDragRectMachine);
		m_pickMarkerPositionMode = false;
		disconnect(this, static_cast<void (QwtPlotPicker::*)(const QPointF &)>(&QwtPlotPicker::selected),
				   nullptr, nullptr);
	}
	return res;
}


bool PlotZoomer::accept(QPolygon & points) const {
	// A click yields one point only and would fail the size checks below.
	if (rubberBand() == QwtPicker::CrossRubberBand)
		return true;
	// without a model there is nothing to write the zoom into
	const Chart * chart = dynamic_cast<const Chart *>(plot());
	if (chart == nullptr || chart->model() == nullptr)
		return false;
	if (points.size() < 2)
		return false;
	QRect r = QRect(points.first(), points.last()).normalized();
	// Only a drag short in both directions is refused; a long thin one passes and is widened.
	if (r.width() < 10 && r.height() < 10)
		return false;
	if (r.width() < 51) {
		// Widens about the centre. A drag over pixels 100 to 119 has c = 109, so the left edge
		// moves to 84 and the range becomes 84 to 134.
		const int c = r.left() + (r.right() - r.left()) / 2;
		r.setLeft(c - (51 - 1) / 2);
		r.setWidth(51);
	}
	if (r.height() < 51) {
		const int c = r.top() + (r.bottom() - r.top()) / 2;
		r.setTop(c - (51 - 1) / 2);
		r.setHeight(51);
	}
	points.resize(2);
	points[0] = r.topLeft();
	points[1] = r.bottomRight();
	return true;
}


QSizeF PlotZoomer::minZoomSize() const {
	QSizeF s = QwtPlotZoomer::minZoomSize();
	const Chart * chart = dynamic_cast<const Chart *>(plot());
	// The base class derives its minimum from the size of the zoom base, which on a logarithmic
	// axis would keep the low decades out of reach.
	if (chart != nullptr && chart->model() != nullptr &&
		chart->model()->axisData(Y1, AbstractCartesianChartModel::AXIS_LOGARITHMIC).toBool())
		s.setHeight(1e-50);
	return s;
}


void PlotZoomer::rescale() {
	Chart * chart = dynamic_cast<Chart *>(plot());
	if (chart == nullptr)
		return;
	AbstractCartesianChartModel * model = qobject_cast<AbstractCartesianChartModel *>(chart->model());
	if (model == nullptr)
		return;
	const QRectF rect = zoomRect();
	// Nothing is written when the axes already show this rectangle.
	if (fuzzyEqual(rect, scaleRect()))
		return;

	const bool lineModel = qobject_cast<AbstractLineSeriesModel *>(model) != nullptr;
	using R = AbstractCartesianChartModel;

	// Each prohibitUpdate in this method needs its allowUpdateAndReplot, also before the early
	// return.
	chart->prohibitUpdate();
	const bool autoReplot = chart->autoReplot();
	chart->setAutoReplot(false);

	// While an axis is in autoscale mode the model keeps new limits silently; switching
	// autoscale off afterwards makes the chart apply them all at once.
	if (zoomRectIndex() != 0) {
		double x1 = rect.left();
		double x2 = rect.left() + rect.width();
		orderedRange(x1, x2, chart->axisScaleDiv(QwtPlot::xBottom));
		model->setAxisData(x1, X, R::AXIS_MINIMUM);
		model->setAxisData(x2, X, R::AXIS_MAXIMUM);

		double y1 = rect.top();
		double y2 = rect.top() + rect.height();
		orderedRange(y1, y2, chart->axisScaleDiv(QwtPlot::yLeft));

		if (lineModel) {
			// the right axis follows the left one pixel for pixel
			const QwtScaleMap left = chart->canvasMap(QwtPlot::yLeft);
			// Both maps are read before any new limit is written, so they describe the same old
			// view. With a left axis of 0 to 10 and a right one of 0 to 100, zooming to 2 to 4
			// gives about 20 to 40 on the right, up to pixel rounding.
			const QwtScaleMap right = chart->canvasMap(QwtPlot::yRight);
			const int p1 = static_cast<int>(left.transform(rect.top()));
			const int p2 = static_cast<int>(left.transform(rect.top() + rect.height()));
			double r1 = right.invTransform(p1);
			double r2 = right.invTransform(p2);
			orderedRange(r1, r2, chart->axisScaleDiv(QwtPlot::yRight));
			model->setAxisData(r1, Y2, R::AXIS_MINIMUM);
			model->setAxisData(r2, Y2, R::AXIS_MAXIMUM);
		}
		model->setAxisData(y1, Y1, R::AXIS_MINIMUM);
		model->setAxisData(y2, Y1, R::AXIS_MAXIMUM);

		model->setAxisData(false, X, R::AXIS_AUTOSCALE);
		model->setAxisData(false, Y1, R::AXIS_AUTOSCALE);
		if (lineModel)
			model->setAxisData(false, Y2, R::AXIS_AUTOSCALE);
		chart->setAutoReplot(autoReplot);
		chart->allowUpdateAndReplot();
		return;
	}

	chart->setAutoReplot(autoReplot);
	chart->allowUpdateAndReplot();

	// back at the zoom base: autoscale on for every axis; writing false first makes
	// the true a change the chart sees even for an axis that was autoscaled already
	chart->prohibitUpdate();
	chart->setAutoReplot(false);
	for (bool on : {false, true}) {
		model->setAxisData(on, X, R::AXIS_AUTOSCALE);
		model->setAxisData(on, Y1, R::AXIS_AUTOSCALE);
		if (lineModel)
			model->setAxisData(on, Y2, R::AXIS_AUTOSCALE);
	}
	chart->setAutoReplot(autoReplot);
	// the autoscaled ranges must reach the screen too
	chart->allowUpdateAndReplot();
}

} // namespace LMP
