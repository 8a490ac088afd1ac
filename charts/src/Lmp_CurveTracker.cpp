#include "Lmp_CurveTracker.h"

#include <qwt_picker_machine.h>

namespace LMP {

CurveTracker::CurveTracker(QWidget * canvas, const LMP::ChartAxis * xAxis) :
	QwtPlotPicker(canvas),
	PlotPickerText(xAxis),
	m_visible(false),
	m_numberFormat('f'),
	m_numberPrecision(2)
{
	// active whenever the mouse moves over the canvas, without a button
	setStateMachine(new QwtPickerTrackerMachine);
	setRubberBand(QwtPicker::VLineRubberBand);
	setRubberBandPen(QPen(QColor("Navy")));
	setTrackerMode(QwtPicker::AlwaysOff);
}


void CurveTracker::setVisible(bool visible) {
	m_visible = visible;
	setRubberBand(visible ? QwtPicker::VLineRubberBand : QwtPicker::NoRubberBand);
	setTrackerMode(visible ? QwtPicker::AlwaysOn : QwtPicker::AlwaysOff);
}


QwtText CurveTracker::title() const {
	if (plot() == nullptr)
		return QwtText();
	QwtText t = composeTrackerText(plot(), QwtPicker::CrossRubberBand, trackerPosition());
	t.setRenderFlags(Qt::AlignRight | Qt::AlignVCenter);
	return t;
}


QwtText CurveTracker::trackerText(const QPoint & /*pos*/) const {
	return title();
}


void CurveTracker::drawTracker(QPainter * painter) const {
	if (m_visible)
		QwtPlotPicker::drawTracker(painter);
}

} // namespace LMP
