/*
 * Gives Qwt a constant month scale by ignoring the requested range and step.
 */
#include "MonthScaleEngine.h"

#include <qwt_interval.h>
#include <qwt_scale_div.h>

MonthScaleEngine::MonthScaleEngine() :
	QwtLinearScaleEngine(10)
{
}


QwtScaleDiv MonthScaleEngine::divideScale(double /*x1*/, double /*x2*/, int /*maxMajorSteps*/,
										  int /*maxMinorSteps*/, double /*stepSize*/) const
{
	QList<double> ticks[QwtScaleDiv::NTickTypes];
	for (int m = 0; m <= 12; ++m)
		ticks[QwtScaleDiv::MajorTick].append(m - 0.5);
	// The end lies just beyond 11.5, so the last tick falls inside the interval.
	return QwtScaleDiv(QwtInterval(-0.5, 11.51).normalized(), ticks);
}
