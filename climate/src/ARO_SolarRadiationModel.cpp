/*
 * Turns climate radiation data into direct and diffuse loads on oriented surfaces. Surfaces are
 * registered with addSurface, setTime computes the results of all of them for one moment, and the
 * radiationLoad methods just read those results by surface ID. A time passes from local standard
 * through local mean to apparent solar time, which drives the sun position. The two convert
 * methods use the same chain to switch direct radiation between horizontal and normal incidence.
 * They move the shared sun position but leave the surface results alone.
 */
#include "ARO_SolarRadiationModel.h"

#include <algorithm>
#include <cmath>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_math.h>

namespace ARO {

namespace {

const double PI = 3.141592653589793;
const double TWO_PI = 6.283185307179586;
const double DEG2RAD = 0.01745329252;
const double RIGHT_ANGLE = 1.570796327;
const double SECONDS_PER_DAY = 86400.0;
// A year of 365 days; leap days are not modelled.
const double SECONDS_PER_YEAR = 31536000.0;
// cos(85 deg), lower bound of the zenith cosine in the circumsolar term
const double COS_85_DEG = 0.08715574274765814;
// below this tolerance a surface counts as horizontal
const double HORIZONTAL_TOL = 1e-5;
// direct radiation fades in over this elevation [rad]
const double SUNRISE_FADE = 1e-4;

inline bool isHorizontal(double inclination) {
	return inclination > -HORIZONTAL_TOL && inclination < HORIZONTAL_TOL;
}

// Shifts by one year at most, so t may leave the year by no more than that: -3600 becomes
// 31532400. Exactly one year stays as it is.
inline double wrapIntoYear(double t) {
	if (t < 0)
		t += SECONDS_PER_YEAR;
	else if (t > SECONDS_PER_YEAR)
		t -= SECONDS_PER_YEAR;
	return t;
}

// Perez coefficients F11, F12, F13, F21, F22, F23 per clearness bin
const double PEREZ_BIN_LIMITS[7] = { 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2 };
// Row i applies below limit i, the last row from 6.2 upwards. A clearness of 1.3 passes 1.065 and
// 1.23 and uses row 2.
const double PEREZ_COEFFICIENTS[8][6] = {
	{ -0.0083,  0.5877, -0.0621, -0.0596,  0.0721, -0.022  },
	{  0.1299,  0.6826, -0.1514, -0.0189,  0.066,  -0.0289 },
	{  0.3297,  0.4869, -0.2211,  0.0554, -0.064,  -0.0261 },
	{  0.5682,  0.1875, -0.2951,  0.1089, -0.1519, -0.014  },
	{  0.873,  -0.392,  -0.3616,  0.2256, -0.462,   0.0012 },
	{  1.1329, -1.2367, -0.4118,  0.2878, -0.823,   0.0559 },
	{  1.0602, -1.5999, -0.3589,  0.2648, -1.1272,  0.1311 },
	{  0.6777, -0.3279, -0.2504,  0.1561, -1.3765,  0.2506 }
};

} // namespace


// Fourier series for the changing distance to the sun, with days counted from 1. Day 365 makes B a
// full circle and gives about 1415 W/m2.
double calcExtraTerrRad(unsigned int dayOfYear) {
	const double B = TWO_PI * dayOfYear / 365.0;
	return 1367 * (1.00011 + 0.034221 * std::cos(B) + 0.00128 * std::sin(B)
				   + 0.000719 * std::cos(2 * B) + 0.000077 * std::sin(2 * B));
}


// Limit model 0 caps converted direct radiation at a clear-sky value; any other number caps it at
// the extraterrestrial one.
SolarRadiationModel::SolarRadiationModel() :
	m_albedo(0.2),
	m_normalRadiationLimitModel(0),
	m_usePerezModel(false),
	m_localMeanTime(0),
	m_apparentSolarTime(0)
{
}


// The sun needs 240 s per degree and a zone spans 15 degrees. Zone 1 at longitude 13.5 gives d =
// 1.5, so local mean time is 360 s behind standard time.
double SolarRadiationModel::localMeanTimeFromLocalStandardTime(double t, double timeZone, double longitudeInDeg) {
	double d = 15 * timeZone - longitudeInDeg;
	// locations beyond the date line belong to a zone on the other side
	if (timeZone == 12 || timeZone == -12) {
		// Zone 12 at longitude -176 gives d = 356, which becomes -4 and moves the time 960 s
		// forward instead of almost a day back.
		if (d >= 345)
			d -= 360;
		else if (d <= -345)
			d += 360;
	}
	return wrapIntoYear(t - 240 * d);
}


double SolarRadiationModel::localMeanTimeFromLocalStandardTime(double t) const {
	return localMeanTimeFromLocalStandardTime(t, m_climateDataLoader.m_timeZone,
											  m_sunPositionModel.m_longitude / DEG2RAD);
}


double SolarRadiationModel::apparentSolarTimeFromLocalMeanTime(double t) {
	const double B = (t / SECONDS_PER_DAY - 81) * TWO_PI / 365.0;
	// Equation of time in minutes, hence the factor 60 below. After 81 days B is 0 and solar time
	// runs about 452 s behind mean time.
	const double E = 9.87 * std::sin(2 * B) - 7.53 * std::cos(B) - 1.5 * std::sin(B);
	return wrapIntoYear(t + 60 * E);
}


// A surface within 1e-5 of a known one in both angles shares its ID. Angles are compared as given,
// so 0 and a full circle are different orientations. The ID indexes all result vectors, which must
// therefore grow together; new entries stay 0 until the next setTime.
unsigned int SolarRadiationModel::addSurface(double orientation, double inclination) {
	for (std::size_t i = 0; i < m_surfaces.size(); ++i) {
		if (std::fabs(m_surfaces[i].first - orientation) < 1e-5 &&
			std::fabs(m_surfaces[i].second - inclination) < 1e-5)
		{
			return static_cast<unsigned int>(i);
		}
	}
	m_surfaces.push_back(std::make_pair(orientation, inclination));
	m_qRadDir.push_back(0);
	m_qRadDiff.push_back(0);
	m_qRadDiffCircumsolar.push_back(0);
	m_qRadDiffIsotropic.push_back(0);
	m_qRadDiffHorizon.push_back(0);
	m_qRadDiffGround.push_back(0);
	m_incidenceAngle.push_back(0);
	return static_cast<unsigned int>(m_surfaces.size() - 1);
}


// The sun position uses apparent solar time while the climate data are looked up at the unshifted
// t. Both must be current before the surface loop, because the Perez model reads them from the
// members.
void SolarRadiationModel::setTime(int year, double t) {
	m_localMeanTime = localMeanTimeFromLocalStandardTime(t);
	m_apparentSolarTime = apparentSolarTimeFromLocalMeanTime(m_localMeanTime);
	m_sunPositionModel.setTime(m_apparentSolarTime);

	m_climateDataLoader.setTime(year, t);
	double In = m_climateDataLoader.m_currentData[ClimateDataLoader::DIRECT_RADIATION];
	const double Dh = m_climateDataLoader.m_currentData[ClimateDataLoader::DIFFUSE_RADIATION];

	const double elevation = m_sunPositionModel.m_elevation;
	const std::size_t n = m_surfaces.size();

	if (elevation <= 0) {
		std::fill(m_qRadDir.begin(), m_qRadDir.end(), 0.0);
		std::fill(m_qRadDiff.begin(), m_qRadDiff.end(), 0.0);
		std::fill(m_qRadDiffCircumsolar.begin(), m_qRadDiffCircumsolar.end(), 0.0);
		std::fill(m_qRadDiffIsotropic.begin(), m_qRadDiffIsotropic.end(), 0.0);
		std::fill(m_qRadDiffHorizon.begin(), m_qRadDiffHorizon.end(), 0.0);
		std::fill(m_qRadDiffGround.begin(), m_qRadDiffGround.end(), 0.0);
		std::fill(m_incidenceAngle.begin(), m_incidenceAngle.end(), RIGHT_ANGLE);
		// With the Perez model the diffuse light ends at sunset as well, and the zeros just set
		// are the result.
		if (m_usePerezModel || Dh == 0)
			return;
		// twilight: the isotropic sky still distributes the diffuse light
		for (std::size_t i = 0; i < n; ++i) {
			const double b = m_surfaces[i].second;
			if (isHorizontal(b)) {
				m_qRadDiff[i] = Dh;
				m_qRadDiffIsotropic[i] = Dh;
			}
			else {
				// The squared cosine of half the inclination is the sky's share of the view. For a
				// wall it is 0.5: with Dh = 10 and albedo 0.2, 5 come from the sky and 1 from the
				// ground.
				const double cb = std::cos(b / 2);
				const double c = cb * cb;
				m_qRadDiffIsotropic[i] = c * Dh;
				m_qRadDiffGround[i] = (1 - c) * m_albedo * Dh;
				m_qRadDiff[i] = m_qRadDiffIsotropic[i] + m_qRadDiffGround[i];
			}
		}
		return;
	}

	// Applied before In is used, so direct, ground-reflected and Perez radiation share the faded
	// value.
	In *= ZEP::scale2(elevation, SUNRISE_FADE);

	const double sinElev = std::sin(elevation);
	const double cosElev = std::cos(elevation);
	const double azimuth = m_sunPositionModel.m_azimuth;

	for (std::size_t i = 0; i < n; ++i) {
		const double g = m_surfaces[i].first;
		const double b = m_surfaces[i].second;
		// A horizontal surface sees the whole sky and no ground, so it receives Dh unchanged, even
		// with the Perez model on.
		if (isHorizontal(b)) {
			m_qRadDir[i] = In * sinElev;
			m_qRadDiff[i] = Dh;
			m_incidenceAngle[i] = RIGHT_ANGLE - elevation;
			m_qRadDiffIsotropic[i] = Dh;
			m_qRadDiffCircumsolar[i] = 0;
			m_qRadDiffHorizon[i] = 0;
			m_qRadDiffGround[i] = 0;
			continue;
		}

		// Cosine of the angle between sun and surface normal; orientation and azimuth must count
		// from the same direction. A wall facing the sun at 30 degrees elevation gets cos(30 deg)
		// = 0.866.
		const double cosTheta = cosElev * std::sin(b) * std::cos(azimuth - g) + sinElev * std::cos(b);
		double direct;
		double theta;
		if (cosTheta >= 0) {
			direct = In * cosTheta;
			// Rounding can lift cosTheta just above 1, where acos would return NaN.
			theta = std::acos(std::min(1.0, cosTheta));
		}
		else {
			// sun behind the surface
			direct = 0;
			theta = RIGHT_ANGLE;
		}

		const double cb = std::cos(b / 2);
		const double viewSky = cb * cb;

		double circumsolar = 0;
		double isotropic;
		double horizon = 0;
		double skyTotal;
		if (m_usePerezModel) {
			skyTotal = diffuseRadiationPerezWithComponents(b, theta, Dh, In, circumsolar, isotropic, horizon);
		}
		else {
			isotropic = viewSky * Dh;
			skyTotal = isotropic;
		}
		// The ground reflects the global horizontal radiation. For a wall with In = 600, 30
		// degrees elevation, Dh = 100 and albedo 0.2 this is 0.5 * 0.2 * (300 + 100) = 40.
		const double ground = (1 - viewSky) * m_albedo * (In * sinElev + Dh);

		m_qRadDir[i] = direct;
		m_incidenceAngle[i] = theta;
		m_qRadDiffCircumsolar[i] = circumsolar;
		m_qRadDiffIsotropic[i] = isotropic;
		m_qRadDiffHorizon[i] = horizon;
		m_qRadDiffGround[i] = ground;
		m_qRadDiff[i] = skyTotal + ground;
	}
}


// Returns the state of the last setTime call. The diffuse value includes the ground reflection.
void SolarRadiationModel::radiationLoad(unsigned int surfaceId, double & qRadDir, double & qRadDiff,
	double & incidenceAngle) const
{
	if (surfaceId >= m_surfaces.size())
		throw ZEP::Exception(ZEP::FormatString("Invalid surface ID %1.").arg(surfaceId),
							 "[SolarRadiationModel::radiationLoad]");
	qRadDir = m_qRadDir[surfaceId];
	qRadDiff = m_qRadDiff[surfaceId];
	incidenceAngle = m_incidenceAngle[surfaceId];
}


// The four diffuse parts add up to the diffuse value of radiationLoad. The horizon part can be
// negative with the Perez model.
void SolarRadiationModel::radiationLoadWithComponents(unsigned int surfaceId, double & qRadDir,
	double & qRadDiffCircumsolar, double & qRadDiffIsotropic, double & qRadDiffHorizon, double & qRadDiffGround,
	double & incidenceAngle) const
{
	if (surfaceId >= m_surfaces.size())
		throw ZEP::Exception(ZEP::FormatString("Invalid surface ID %1.").arg(surfaceId),
							 "[SolarRadiationModel::radiationLoadWithComponents]");
	qRadDir = m_qRadDir[surfaceId];
	qRadDiffCircumsolar = m_qRadDiffCircumsolar[surfaceId];
	qRadDiffIsotropic = m_qRadDiffIsotropic[surfaceId];
	qRadDiffHorizon = m_qRadDiffHorizon[surfaceId];
	qRadDiffGround = m_qRadDiffGround[surfaceId];
	incidenceAngle = m_incidenceAngle[surfaceId];
}


// Uses the same sunrise fade as setTime, so the result matches the direct load on a horizontal
// surface.
void SolarRadiationModel::convertNormalToHorizontalRadiation(double t, double qNormal, double & qHorizontal) {
	m_localMeanTime = localMeanTimeFromLocalStandardTime(t);
	m_apparentSolarTime = apparentSolarTimeFromLocalMeanTime(m_localMeanTime);
	m_sunPositionModel.setTime(m_apparentSolarTime);
	const double elevation = m_sunPositionModel.m_elevation;
	if (elevation <= 0 || qNormal <= 0)
		qHorizontal = 0;
	else
		qHorizontal = qNormal * ZEP::scale2(elevation, SUNRISE_FADE) * std::sin(elevation);
}


// Divides by the sine of the elevation and caps the result, so it does not exactly invert
// convertNormalToHorizontalRadiation.
void SolarRadiationModel::convertHorizontalToNormalRadiation(double t, double qHorizontal, double & qNormal) {
	const char * const FUNC_ID = "[SolarRadiationModel::convertHorizontalToNormalRadiation]";
	// Built on first use and kept for later calls, and just for the limit model that needs it.
	if (m_normalRadiationLimitModel == 0 && m_opticalDepthSpline.size() == 0) {
		// ASHRAE clear-sky optical depth, one point on the 21st day of each month
		static const unsigned int MONTH_START_DAYS[12] = { 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334 };
		static const double TAU[14] = { 0.142, 0.142, 0.144, 0.156, 0.180, 0.196, 0.205, 0.207, 0.201, 0.177,
										0.160, 0.149, 0.142, 0.142 };
		std::vector<double> x(14), y(TAU, TAU + 14);
		// The points at 0 and at the year's end repeat the value of the winter months, so the
		// spline covers the whole year and closes without a step. January lies at day 21, February
		// at 31 + 21 = 52.
		x[0] = 0;
		for (unsigned int m = 0; m < 12; ++m)
			x[m + 1] = (MONTH_START_DAYS[m] + 21) * SECONDS_PER_DAY;
		x[13] = SECONDS_PER_YEAR;
		std::string errmsg;
		try {
			m_opticalDepthSpline.setValues(x, y);
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, ZEP::FormatString("Error constructimng linear spline for ASHRAE optical depth "
													   "values: %1").arg(std::string(ex.what())), FUNC_ID);
		}
		if (!m_opticalDepthSpline.makeSpline(errmsg))
			throw ZEP::Exception(ZEP::FormatString("Error constructimng linear spline for ASHRAE optical depth "
												   "values: %1").arg(errmsg), FUNC_ID);
	}

	const double ta = apparentSolarTimeFromLocalMeanTime(localMeanTimeFromLocalStandardTime(t));
	m_sunPositionModel.setTime(ta);
	const double elevation = m_sunPositionModel.m_elevation;
	if (qHorizontal == 0 || elevation <= 0) {
		qNormal = 0;
		return;
	}
	const double sinElev = std::sin(elevation);
	qNormal = qHorizontal / sinElev;
	const double I0 = 1366.1 * (1 + 0.033 * std::cos(TWO_PI * (ta / SECONDS_PER_DAY) / 365.0));
	if (m_normalRadiationLimitModel != 0) {
		qNormal = std::min(I0, qNormal);
	}
	else {
		const double tau = m_opticalDepthSpline.value(ta);
		// Near the horizon the division above explodes and this limit takes over: 10 W/m2 at 1
		// degree in January would give 573 but is capped at about 0.4. At 0.001 rad or less the
		// limit is 0.
		const double clearSky = elevation > 0.001 ? I0 * std::exp(-tau / sinElev) : 0.0;
		qNormal = std::min(clearSky, qNormal);
	}
}


double SolarRadiationModel::diffuseRadiationPerez(double inclination, double incidenceAngle,
	double diffuseHorizontal, double directNormal) const
{
	double circumsolar, isotropic, horizon;
	return diffuseRadiationPerezWithComponents(inclination, incidenceAngle, diffuseHorizontal, directNormal,
											   circumsolar, isotropic, horizon);
}


// Needs the sun position, apparent solar time and current climate values of a preceding setTime.
// F1 moves a share of the diffuse light from the even sky to the area around the sun, F2 adds or
// removes light at the horizon; with both 0 the isotropic sky remains.
double SolarRadiationModel::diffuseRadiationPerezWithComponents(double inclination, double incidenceAngle,
	double diffuseHorizontal, double directNormal, double & circumsolar, double & isotropic, double & horizon) const
{
	const double Dh = diffuseHorizontal;
	const double In = directNormal;
	double p = m_climateDataLoader.m_currentData[ClimateDataLoader::AIR_PRESSURE];
	if (p == DATA_NOT_VALID)
		p = 101325;

	const double Z = RIGHT_ANGLE - m_sunPositionModel.m_elevation;
	// Behind the surface the angle is RIGHT_ANGLE, whose cosine is not exactly 0; the bound
	// removes a tiny negative value.
	const double a = std::max(0.0, std::cos(incidenceAngle));
	// Keeps the circumsolar quotient from growing without limit at low sun.
	const double c = std::max(COS_85_DEG, std::cos(Z));

	// The added term keeps the air mass finite: about 38 at the horizon, where 1 / cos(Z) would
	// diverge.
	const double airMass = 1.0 / (std::cos(Z) + 0.50572 * std::pow(96.07995 - Z * 180 / PI, -1.6364));
	const unsigned int day = static_cast<unsigned int>(std::floor(m_apparentSolarTime / SECONDS_PER_DAY)) + 1;
	const double I0 = calcExtraTerrRad(day);

	const double brightness = (p / 101325) * airMass * Dh / I0;
	const double Z3 = 1.041 * Z * Z * Z;
	// Without direct light this is exactly 1, the lowest bin. With Dh = 0 and In above 0 it is
	// infinite and picks the last row, but the factor Dh makes the three parts 0.
	const double clearness = ((Dh + In) / Dh + Z3) / (1 + Z3);

	double F1 = 0;
	double F2 = 0;
	// NaN clearness (no diffuse and no direct light) fails this test as well
	if (clearness >= 1) {
		unsigned int bin = 0;
		while (bin < 7 && clearness >= PEREZ_BIN_LIMITS[bin])
			++bin;
		const double * f = PEREZ_COEFFICIENTS[bin];
		// F1 must not be negative, or light would be taken from around the sun; F2 may be, which
		// darkens the horizon.
		F1 = std::max(0.0, f[0] + f[1] * brightness + f[2] * Z);
		F2 = f[3] + f[4] * brightness + f[5] * Z;
	}

	isotropic = Dh * (1 - F1) * (1 + std::cos(inclination)) / 2;
	circumsolar = Dh * F1 * a / c;
	horizon = Dh * F2 * std::sin(inclination);
	return isotropic + circumsolar + horizon;
}

} // namespace ARO
