#ifndef Lmp_DateScaleDrawH
#define Lmp_DateScaleDrawH

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <qwt_date_scale_draw.h>
#include <qwt_text.h>

#include "Lmp_ScaleDraw.h"

namespace LMP {

/*! Date scale draw in UTC with one label format per interval type
	(millisecond, second, minute, hour, day, week, month, year).
*/
class DateScaleDraw : public FractionalPenScaleDraw<QwtDateScaleDraw> {
public:
	/*! The default formats, time spec UTC. */
	DateScaleDraw();

	/*! The eight default label formats; ";;" stands for a line break. */
	static QStringList defaultFormats();

	/*! Sets the format of each of the eight interval types (";;" becomes a line break). */
	void setDateFormats(const QList<QString> & formats);

	/*! Label of value formatted for the interval type of the current scale division,
		made finer by finer types (never below milliseconds). */
	QwtText dateLabel(double value, int finer) const;

	/*! Tick label; month and day names in the language of the default locale. */
	QwtText label(double value) const override;

private:
	QString formatted(const QDateTime & dt, const QString & fmt) const;
};

} // namespace LMP

#endif // Lmp_DateScaleDrawH
