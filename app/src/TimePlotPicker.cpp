/*
 * Turns a mouse position in a plot into the tracker's text. The x value becomes a calendar date,
 * the y value a number with its unit, and trackerLine() picks which of them the current rubber
 * band shows. begin() switches the tracker off and end() switches it on again, before the base
 * class handles the step.
 */
#include "TimePlotPicker.h"

#include <cmath>

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <qwt_text.h>

#include <Lmp_PlotPickerText.h>

namespace {
// keeps x * 86400 well inside the range of a 64-bit integer (and of QDateTime)
const double MAX_DAYS = 1e7;
}

TimePlotPicker::TimePlotPicker(int xAxis, int yAxis, QWidget * canvas) :
	QwtPlotPicker(xAxis, yAxis, canvas)
{
}


QwtText TimePlotPicker::trackerTextF(const QPointF & pos) const {
	QDateTime dt = dateTimeOfDay(pos.x());
	QString dateText = QLocale().toString(dt, tr("ddd, dd. MMM hh:mm:ss", "Date/time format."));
	QwtText text(trackerLine(rubberBand(), dateText, pos.y(), m_unit), QwtText::RichText);
	text.setFont(QFont("Monospace"));
	// readable over the curves, as the charts' labels
	text.setBackgroundBrush(LMP::PlotPickerText::labelBackground());
	return text;
}


QDateTime TimePlotPicker::dateTimeOfDay(double x) {
	// NaN and infinite values become day 0; the clamp below would turn them into an end of the
	// range.
	if (!std::isfinite(x))
		x = 0;
	x = std::max(-MAX_DAYS, std::min(MAX_DAYS, x));
	QDateTime start(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
	// UTC has no daylight saving, so a day always counts 86400 s: x = 1.5 gives 129600 s, 2
	// January 12:00.
	return start.addSecs(static_cast<qint64>(x * 24 * 3600));
}


QString TimePlotPicker::trackerLine(QwtPicker::RubberBand rubberBand, const QString & dateText,
									double value, const QString & unit)
{
	QString valueText = QString("%L1 %2").arg(value, 0, 'f', 2).arg(unit);
	switch (rubberBand) {
		case QwtPicker::HLineRubberBand : return dateText;
		case QwtPicker::VLineRubberBand : return valueText;
		// Both texts go in with one arg() call, so a percent sign in one is not taken for a
		// placeholder.
		default : return QString("%1, %2").arg(dateText, valueText);
	}
}


void TimePlotPicker::begin() {
	setTrackerMode(QwtPicker::AlwaysOff);
	QwtPlotPicker::begin();
}


bool TimePlotPicker::end(bool ok) {
	setTrackerMode(QwtPicker::AlwaysOn);
	return QwtPlotPicker::end(ok);
}
