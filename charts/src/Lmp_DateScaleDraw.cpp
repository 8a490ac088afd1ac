/*
 * Labels date ticks in UTC, with one format per interval type. label() goes through dateLabel(),
 * which picks the format and leaves the text to formatted(); dateLabel() can also be asked for
 * finer types than the scale's own.
 */
#include "Lmp_DateScaleDraw.h"

#include <QLocale>

#include <qwt_scale_div.h>

namespace LMP {

DateScaleDraw::DateScaleDraw() :
	FractionalPenScaleDraw<QwtDateScaleDraw>(Qt::LocalTime)
{
	setDateFormats(defaultFormats());
	setTimeSpec(Qt::UTC);
}


QStringList DateScaleDraw::defaultFormats() {
	return QStringList()
		<< "hh:mm:ss:zzz"
		<< "dd hh:mm:ss"
		<< "dd.MM. hh:mm"
		<< "hh:mm;;dd.MM."
		<< "dd.MM.yyyy"
		<< "dd.MM.yyyy"
		<< "MMM yyyy"
		<< "yyyy";
}


void DateScaleDraw::setDateFormats(const QList<QString> & formats) {
	Q_ASSERT_X(formats.size() == 8, "[DateScaleDraw::setDateFormats]", "formats.size() == 8");
	for (int i = 0; i < formats.size() && i < 8; ++i) {
		QString f = formats[i];
		f.replace(";;", "\n");
		setDateFormat(static_cast<QwtDate::IntervalType>(i), f);
	}
	// setting the division again drops the labels cached with the old formats
	setScaleDiv(scaleDiv());
}


QwtText DateScaleDraw::dateLabel(double value, int finer) const {
	const QDateTime dt = toDateTime(value);
	int type = intervalType(scaleDiv());
	// Types count up from millisecond 0 to year 7: a day scale (4) with finer 2 gives minutes (2).
	if (finer >= 1)
		type = qMax(0, type - finer);
	const QString fmt = dateFormatOfDate(dt, static_cast<QwtDate::IntervalType>(type));
	return QwtText(formatted(dt, fmt), QwtText::AutoText);
}


QwtText DateScaleDraw::label(double value) const {
	return dateLabel(value, 0);
}


// Formats with a week number go to Qwt, as Qt's own formatting does not know the letter w.
QString DateScaleDraw::formatted(const QDateTime & dt, const QString & fmt) const {
	// Qt 5 formats names with the system locale, not the one the language switch set
	if (fmt.contains('w') || fmt.contains('W'))
		return QwtDate::toString(dt, fmt, week0Type());
	return QLocale().toString(dt, fmt);
}

} // namespace LMP
