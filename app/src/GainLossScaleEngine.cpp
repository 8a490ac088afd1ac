/*
 * Ignores the caller's limits and step and divides one constant interval.
 */
#include "GainLossScaleEngine.h"

#include <qwt_scale_div.h>

GainLossScaleEngine::GainLossScaleEngine() :
	QwtLinearScaleEngine(10)
{
}


QwtScaleDiv GainLossScaleEngine::divideScale(double /*x1*/, double /*x2*/, int /*maxMajorSteps*/,
											 int /*maxMinorSteps*/, double /*stepSize*/) const
{
	// Step 1.0 puts the major ticks at 0 and 1, mid-slot.
	return QwtLinearScaleEngine::divideScale(-0.5, 1.51, 10, 0, 1.0);
}
