#ifndef QwtDateTimeScaleEngineH
#define QwtDateTimeScaleEngineH

#include <qwt_scale_engine.h>

/*! Tick division of a time axis in days of a 365-day year that starts on a Monday:
	month ends and Mondays for ranges over more than four months, Mondays and days for
	shorter ranges over two weeks, midnights and hours below that. Ranges that reach
	outside the year (panning) take the first or last month of the year.
*/
class QwtDateTimeScaleEngine : public QwtLinearScaleEngine {
public:
	QwtDateTimeScaleEngine();

	/*! Day number at which month m (0..11) ends. */
	static double monthEnd(unsigned int m);
	/*! Month index 0..11 of day x; days before the year give 0, after it 11. */
	static unsigned int monthOfDay(double x);

	/*! The step arguments are not used: the calendar decides the ticks. */
	QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
							double stepSize = 0.0) const override;
};

#endif // QwtDateTimeScaleEngineH
