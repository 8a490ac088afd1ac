/*
 * Computes date ticks in UTC, matching the labels of DateScaleDraw.
 */
#include "Lmp_DateScaleEngine.h"

namespace LMP {

DateScaleEngine::DateScaleEngine() :
	QwtDateScaleEngine(Qt::LocalTime)
{
	setTimeSpec(Qt::UTC);
}

} // namespace LMP
