/*
 * Sets up a Qwt zoomer that drags a rectangle and labels the position with date, value and unit.
 * The label is built in trackerTextF() from the helpers of TimePlotPicker, so x must be a time in
 * the unit dateTimeOfDay() takes.
 */
#include "PlotZoomer.h"

#include <QDateTime>
#include <QLocale>

#include <qwt_picker_machine.h>
#include <qwt_text.h>

#include <Lmp_PlotPickerText.h>

#include <ZEP_messages.h>

#include "TimePlotPicker.h"

PlotZoomer::PlotZoomer(int xAxis, int yAxis, QWidget * canvas) :
	QwtPlotZoomer(xAxis, yAxis, canvas, true)
{
	setStateMachine(new QwtPickerDragRectMachine);
	setTrackerPen(QPen(Qt::black));
	setRubberBand(QwtPicker::RectRubberBand);
	setRubberBandPen(QPen(Qt::lightGray));
	// The label shows only while a rectangle is being dragged.
	setTrackerMode(QwtPicker::ActiveOnly);
	// In QwtPlotZoomer the second pattern returns to the full view and the third goes back one
	// step, hence Shift with the right button resets the zoom.
	setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ShiftModifier);
	setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
}


QwtText PlotZoomer::trackerTextF(const QPointF & pos) const {
	// the same calendar as the axis and the picker: a year without leap day, in UTC
	QDateTime dt = TimePlotPicker::dateTimeOfDay(pos.x());
	QString dateText = QLocale().toString(dt, tr("ddd, dd. MMM hh:mm:ss", "Date/time format."));
	QString line = TimePlotPicker::trackerLine(rubberBand(), dateText, pos.y(), m_unit).trimmed();
	QwtText text(line, QwtText::RichText);
	text.setFont(QFont("Monospace"));
	// readable over the curves, as the charts' labels
	text.setBackgroundBrush(LMP::PlotPickerText::labelBackground());
	return text;
}


void PlotZoomer::dumpScaleRect() const {
	QRectF r = scaleRect();
	ZEP::ZEP_Message(ZEP::FormatString("Top: %1 Left: %2 Height %3 Widht %4.\n")
					 .arg(r.top()).arg(r.left()).arg(r.height()).arg(r.width()),
					 ZEP::MT_PROGRESS, "PlotZoomer::dumpScaleRect()", 1);
}
