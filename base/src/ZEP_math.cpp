/*
 * Numeric helpers of three kinds. The power, logarithm and root wrappers test their arguments and
 * throw an Exception that names the offending value instead of computing with it. The smoothing,
 * error, extreme-value and angle functions report nothing, and meanDeg builds on f_atan2, whose x
 * comes first. The two projection functions are inverses of each other and share one set of
 * constants, so a change to a formula or constant has to suit both.
 */
#include "ZEP_math.h"

#include <cmath>
#include <limits>

#include "ZEP_Constants.h"
#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"

namespace ZEP {

double f_exp(double x) {
	return std::exp(x);
}

double f_pow(double base, double exponent) {
	if (base < 0)
		throw Exception(FormatString("Negative base in power function, base = %1").arg(base, 0, 'g', -1, ' '), "[ZEP::f_pow]");
	// Only large exponents are refused: 50 itself and negative ones pass.
	if (exponent > 50)
		throw Exception(FormatString("Exponent too large in power function, exponent = %1").arg(exponent, 0, 'g', -1, ' '), "[ZEP::f_pow]");
	return std::pow(base, exponent);
}

double f_pow(double base, int exponent) {
	if (base < 0)
		throw Exception(FormatString("Negative base in power function, base = %1.").arg(base, 0, 'g', -1, ' '), "[ZEP::f_pow]");
	if (exponent > 50)
		throw Exception(FormatString("Exponent too large in power function, exponent = %1.").arg((double)exponent, 0, 'g', -1, ' '), "[ZEP::f_pow]");
	return std::pow(base, exponent);
}

double f_pow10(double x) {
	if (x > 50)
		throw Exception(FormatString("Exponent too large in power function, exponent = %1").arg(x, 0, 'g', -1, ' '), "[ZEP::f_pow10]");
	return std::pow(10.0, x);
}

double f_log(double x) {
	if (x <= 0)
		throw Exception(FormatString("Negative or zero value in log function, x = %1").arg(x, 0, 'g', -1, ' '), "[ZEP::f_log]");
	return std::log(x);
}

double f_log10(double x) {
	if (x <= 0)
		throw Exception(FormatString("Negative or zero value in log function, x = %1").arg(x, 0, 'g', -1, ' '), "[ZEP::f_log10]");
	return std::log10(x);
}

double f_sqrt(double x) {
	if (x < 0)
		throw Exception(FormatString("Negative value in sqrt function, x = %1").arg(x, 0, 'g', -1, ' '), "[ZEP::f_sqrt]");
	return std::sqrt(x);
}

double scale(double x) {
	double t = 1 - x;
	// For x = 0.25, t is 0.75 and the result 1 + 0.5625*(-1.5) = 0.15625.
	return 1 + t*t*(2*t - 3);
}

double scale2(double x, double a) {
	if (x <= 0)
		return 0;
	// Together with the test above this keeps a == 0 away from the division: every number x has
	// returned by then.
	if (x >= a)
		return 1;
	double t = 1 - x/a;
	return 1 + t*t*(2*t - 3);
}

double error_function(double x) {
	double u = std::fabs(x);
	double p = 1.0/(1.0 + 0.47047*u);
	double r = 1.0 - (0.3480242*p - 0.0958798*p*p + 0.7478556*p*p*p)*std::exp(-u*u);
	if (x > 0)
		return r;
	else if (x < 0)
		return -r;
	return 0;
}

void min_max_values(const std::vector<double> & v, double & minVal, double & maxVal) {
	minVal = std::numeric_limits<double>::max();
	maxVal = -std::numeric_limits<double>::max();
	for (double d : v) {
		if (d < minVal)
			minVal = d;
		// Not an else branch, because the first value has to replace both start values: {5} gives
		// 5 and 5.
		if (d > maxVal)
			maxVal = d;
	}
}

double f_atan2(double x, double y) {
	if (x > 0)
		return std::atan(y/x);
	if (x < 0) {
		// atan covers only -PI/2 to PI/2, so points with negative x are shifted by half a turn:
		// (-1, -1) gives PI/4 - PI = -3/4 PI.
		if (y >= 0)
			return std::atan(y/x) + PI;
		return std::atan(y/x) - PI;
	}
	if (x == 0) {
		if (y > 0)
			return PI/2;
		if (y < 0)
			return -PI/2;
		return 0;
	}
	return 0; // x is NaN
}

double meanDeg(double a, double b) {
	double ar = a*PI/180;
	double br = b*PI/180;
	// Averaging unit vectors instead of angles copes with the jump at 360: 350 and 20 give 5, not
	// 185.
	double c = 0.5*(std::cos(ar) + std::cos(br));
	double s = 0.5*(std::sin(ar) + std::sin(br));
	double res = f_atan2(c, s)*180/PI;
	// 270 and 280 arrive here as -85 and leave as 275.
	if (res < 0)
		res += 360;
	return res;
}

namespace {
// European Lambert conformal conic grid on GRS80 (standard parallels 35/65 N,
// origin 52 N 10 E, false easting 4000000 m, false northing 2800000 m)
const double LCC_DEG = 0.017453292519943295;
const double LCC_E = 0.08181919104281579;
const double LCC_E_HALF = 0.040909595521407896;
const double LCC_N = 0.7753815998754331;
const double LCC_N_INV = 1.2896875553413343;
const double LCC_AF = 11157488.56668877;
const double LCC_LAMBDA0 = 0.17453292519943295;
const double LCC_RHO0 = 4901418.870196237;
// LCC_RHO0 plus the false northing; the inverse function subtracts the two separately, so they
// must stay consistent.
const double LCC_RHO0_FN = 7701418.870196237;
const double LCC_PI_4 = 0.7853981633974483;
const double LCC_PI_2 = 1.5707963267948966;
}

void transformWSG84ToLambertProjection(double longitude, double latitude, double & x, double & y) {
	double phi = latitude*LCC_DEG;
	double s = LCC_E*std::sin(phi);
	double t = std::tan(LCC_PI_4 - phi/2)/std::pow((1 - s)/(1 + s), LCC_E_HALF);
	double rho = LCC_AF*std::pow(t, LCC_N);
	double theta = LCC_N*(longitude*LCC_DEG - LCC_LAMBDA0);
	x = rho*std::sin(theta) + 4000000;
	y = LCC_RHO0_FN - rho*std::cos(theta);
}

void transformLambertProjectionToWSG84(double x, double y, double & longitude, double & latitude) {
	double xs = x - 4000000;
	double ys = LCC_RHO0 - (y - 2800000);
	double rho = std::sqrt(xs*xs + ys*ys);
	double t = std::pow(rho/LCC_AF, LCC_N_INV);
	// xs comes first because theta is measured from the y axis, matching rho*sin(theta) in the
	// forward x.
	double theta = std::atan2(xs, ys);
	longitude = (theta/LCC_N + LCC_LAMBDA0)/LCC_DEG;

	// the first estimate is compared with 0; at most 100 refinements
	double phiPrev = 0;
	// The latitude also occurs inside the eccentricity factor, so this estimate omits that factor
	// and the loop refines it until two successive values differ by at most 1e-5 rad.
	double phi = LCC_PI_2 - 2*std::atan(t);
	for (int k = 1; k <= 100; ++k) {
		if (std::fabs(phi - phiPrev) <= 1e-5)
			break;
		phiPrev = phi;
		double s = LCC_E*std::sin(phiPrev);
		phi = LCC_PI_2 - 2*std::atan(t*std::pow((1 - s)/(1 + s), LCC_E_HALF));
	}
	latitude = phi/LCC_DEG;
}

} // namespace ZEP
