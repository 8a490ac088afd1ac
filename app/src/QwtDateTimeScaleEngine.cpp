#include "QwtDateTimeScaleEngine.h"

#include <algorithm>
#include <cmath>

#include <qwt_interval.h>
#include <qwt_scale_div.h>

#include <Lmp_InputHelpers.h>

namespace {

const double MONTH_ENDS[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// More ticks than any axis has pixels; only reached by ranges set far outside the year.
const int MAX_TICKS = 5000;

// Day 0 (1 January 2001) is a Monday, and weekdays repeat every 7 days in any calendar.
bool isMonday(double day) {
	return std::fmod(day, 7.0) == 0;
}

}


QwtDateTimeScaleEngine::QwtDateTimeScaleEngine() :
	QwtLinearScaleEngine(10)
{
}


double QwtDateTimeScaleEngine::monthEnd(unsigned int m) {
	return MONTH_ENDS[std::min(m, 11u)];
}


unsigned int QwtDateTimeScaleEngine::monthOfDay(double x) {
	double d = std::isfinite(x) ? std::trunc(x) : 0;
	d = std::max(0.0, std::min(365.0, d));
	return std::min(LMP::month(static_cast<unsigned int>(d)), 11u);
}


QwtScaleDiv QwtDateTimeScaleEngine::divideScale(double x1, double x2, int /*maxMajorSteps*/,
												int /*maxMinorSteps*/, double /*stepSize*/) const
{
	QwtInterval interval = QwtInterval(x1, x2).normalized();
	double lo = interval.minValue();
	double hi = interval.maxValue();
	QList<double> ticks[QwtScaleDiv::NTickTypes];
	QList<double> & minor = ticks[QwtScaleDiv::MinorTick];
	QList<double> & major = ticks[QwtScaleDiv::MajorTick];
	if (!std::isfinite(lo) || !std::isfinite(hi))
		return QwtScaleDiv(interval, ticks);

	// whole days before the year would be huge as unsigned numbers
	double d0 = std::max(0.0, std::trunc(lo));
	unsigned int k = monthOfDay(d0);
	unsigned int b = monthOfDay(hi);

	if (b - k <= 3) {
		if (hi - lo > 14) {
			for (double d = d0; d <= hi && minor.size() < MAX_TICKS; ++d) {
				minor.append(d);
				if (isMonday(d) && major.size() <= 51)
					major.append(d);
			}
		}
		else {
			for (double e = std::trunc(24 * lo); e <= 24 * hi && minor.size() < MAX_TICKS; ++e) {
				minor.append(e / 24);
				if (std::fmod(e, 24.0) == 0)
					major.append(e / 24);
			}
		}
	}
	else {
		if (lo == 0)
			major.append(0);
		for (unsigned int m = k; m <= b; ++m)
			major.append(MONTH_ENDS[m]);
		for (double d = d0; d <= hi && minor.size() < 52; ++d)
			if (isMonday(d))
				minor.append(d);
	}
	return QwtScaleDiv(interval, ticks);
}
