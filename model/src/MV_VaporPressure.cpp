/*
 * Evaluates a sixth-degree polynomial in degrees Celsius by Horner's scheme, with one coefficient
 * set below 273.1269 K and another from there on; below 130 K and above 373 K constants are
 * returned.
 */
#include "MV_VaporPressure.h"

namespace MV {

double pSat(double T) {
	const double theta = T - 273.15;
	if (T < 124.6)
		return 1.35e-15;
	if (T < 273.1269) {
		if (T < 130)
			return 1.35e-15;
		return 100 * (6.109177956 + theta*(0.503469897 + theta*(0.01886013408 + theta*(4.176223716e-4
			+ theta*(5.82472028e-6 + theta*(4.838803174e-8 + theta*1.838826904e-10))))));
	}
	if (T > 373)
		return 109347;
	return 100 * (6.107799961 + theta*(0.4436518521 + theta*(0.01428945805 + theta*(2.650648471e-4
		+ theta*(3.031240396e-6 + theta*(2.034080948e-8 + theta*6.136820929e-11))))));
}

} // namespace MV
