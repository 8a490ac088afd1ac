#ifndef ARO_SunPositionModelH
#define ARO_SunPositionModelH

namespace ARO {

/*! Position of the sun at one location.
	Angles in radians; azimuth measured from north, clockwise seen from above.
*/
class SunPositionModel {
public:
	/*! Default location (latitude and longitude in degrees) used until the owner
		sets its own: Potsdam. */
	static constexpr double DEFAULT_LATITUDE_DEG = 52.38;
	static constexpr double DEFAULT_LONGITUDE_DEG = 13.06;

	/*! Sets the default location and the sun position at apparent solar time 0. */
	SunPositionModel();

	/*! Computes declination, elevation and azimuth for the apparent solar time t [s]
		in a 365-day year. */
	void setTime(double t);

	/*! Latitude [rad], north positive. */
	double	m_latitude;
	/*! Longitude [rad], east positive. */
	double	m_longitude;
	/*! Azimuth of the sun [rad] in [0, 2 pi). */
	double	m_azimuth;
	/*! Elevation of the sun above the horizon [rad]. */
	double	m_elevation;
	/*! Declination of the sun [rad]. */
	double	m_declination;
};

} // namespace ARO

#endif // ARO_SunPositionModelH
