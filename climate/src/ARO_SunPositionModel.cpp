/*
 * Turns an apparent solar time into declination, elevation and azimuth of the sun at the stored
 * location. setTime reads m_latitude, so the constructor sets the location first, and whoever
 * changes the latitude must call setTime again before using the angles.
 */
#include "ARO_SunPositionModel.h"

#include <cmath>

namespace ARO {

namespace {
const double TWO_PI = 6.283185307179586;
const double DEG2RAD = 0.01745329252;
}

SunPositionModel::SunPositionModel() :
	m_latitude(DEFAULT_LATITUDE_DEG * DEG2RAD),
	m_longitude(DEFAULT_LONGITUDE_DEG * DEG2RAD),
	m_azimuth(0),
	m_elevation(0),
	m_declination(0)
{
	setTime(0);
}


void SunPositionModel::setTime(double t) {
	const double d = t / 86400.0;
	m_declination = 0.409279709594 * std::sin(TWO_PI * (d + 284) / 365.0);

	// fraction of the solar day, solar noon at 0.5
	const double f = d - std::floor(d);
	const double w = TWO_PI * (f - 0.5);

	const double sinLat = std::sin(m_latitude);
	const double cosLat = std::cos(m_latitude);
	const double sinDec = std::sin(m_declination);
	const double cosDec = std::cos(m_declination);

	double s = cosLat * cosDec * std::cos(w) + sinLat * sinDec;
	// rounding may push the argument marginally beyond 1 at the poles
	if (s > 1)
		s = 1;
	else if (s < -1)
		s = -1;
	m_elevation = std::asin(s);

	double a = std::atan2(cosDec * std::sin(TWO_PI * f),
						  sinLat * cosDec * std::cos(TWO_PI * f) + sinDec * cosLat);
	// atan2 is negative in the afternoon: at 18:00 with declination 0 it gives -pi/2, which
	// becomes 3 pi/2, west.
	if (a < 0)
		a += TWO_PI;
	m_azimuth = a;
}

} // namespace ARO
