#ifndef ARO_SolarRadiationModelH
#define ARO_SolarRadiationModelH

#include <utility>
#include <vector>

#include <ZEP_LinearSpline.h>

#include "ARO_ClimateDataLoader.h"
#include "ARO_SunPositionModel.h"

namespace ARO {

/*! Extra-terrestrial radiation [W/m2] on day n of the year. */
double calcExtraTerrRad(unsigned int dayOfYear);

/*! Direct and diffuse short-wave radiation on registered surfaces, from the climate
	data of one year and the position of the sun.
	Angles in radians, times in seconds of a 365-day year, radiation in W/m2.
*/
class SolarRadiationModel {
public:
	SolarRadiationModel();

	/*! Local mean time [s] of the local standard time t [s], time zone [h] east of UTC
		and longitude [deg] east positive. */
	static double localMeanTimeFromLocalStandardTime(double t, double timeZone, double longitudeInDeg);
	/*! Same, with the loader's time zone and the sun position model's longitude. */
	double localMeanTimeFromLocalStandardTime(double t) const;
	/*! Apparent solar time [s] of the local mean time t [s]. */
	static double apparentSolarTimeFromLocalMeanTime(double t);

	/*! Registers a surface (or finds an equal one) and returns its id. */
	unsigned int addSurface(double orientation, double inclination);

	/*! Computes the radiation on all surfaces for local standard time t [s]. */
	void setTime(int year, double t);

	/*! Results of the last setTime for one surface: direct, total diffuse (sky and ground)
		and incidence angle. */
	void radiationLoad(unsigned int surfaceId, double & qRadDir, double & qRadDiff, double & incidenceAngle) const;
	/*! As above with the parts of the diffuse radiation. */
	void radiationLoadWithComponents(unsigned int surfaceId, double & qRadDir, double & qRadDiffCircumsolar,
		double & qRadDiffIsotropic, double & qRadDiffHorizon, double & qRadDiffGround, double & incidenceAngle) const;

	/*! Direct radiation on a horizontal plane from the direct normal radiation at local standard time t. */
	void convertNormalToHorizontalRadiation(double t, double qNormal, double & qHorizontal);
	/*! Direct normal radiation from the direct horizontal radiation at local standard time t,
		bounded by the clear-sky or the extra-terrestrial value. */
	void convertHorizontalToNormalRadiation(double t, double qHorizontal, double & qNormal);

	/*! Sky diffuse radiation on a tilted surface by the Perez model at the current sun position. */
	double diffuseRadiationPerez(double inclination, double incidenceAngle, double diffuseHorizontal,
		double directNormal) const;
	/*! As above, with the circumsolar, isotropic and horizon parts; returns their sum. */
	double diffuseRadiationPerezWithComponents(double inclination, double incidenceAngle, double diffuseHorizontal,
		double directNormal, double & circumsolar, double & isotropic, double & horizon) const;

	/*! Location and current sun position. */
	SunPositionModel					m_sunPositionModel;
	/*! Climate data of one year; its time zone and current values feed this model. */
	ClimateDataLoader					m_climateDataLoader;
	/*! Ground reflectance [-]. */
	double								m_albedo;
	/*! Bound of convertHorizontalToNormalRadiation: 0 clear-sky radiation, otherwise extra-terrestrial radiation. */
	unsigned int						m_normalRadiationLimitModel;
	/*! Optical depth of the atmosphere over the year, built on first use. */
	ZEP::LinearSpline					m_opticalDepthSpline;
	/*! false: isotropic sky, true: Perez model. */
	bool								m_usePerezModel;

	/*! Registered surfaces (orientation, inclination); the index is the surface id. */
	std::vector<std::pair<double, double> >	m_surfaces;

	std::vector<double>					m_qRadDir;
	std::vector<double>					m_qRadDiff;
	std::vector<double>					m_qRadDiffCircumsolar;
	std::vector<double>					m_qRadDiffIsotropic;
	std::vector<double>					m_qRadDiffHorizon;
	std::vector<double>					m_qRadDiffGround;
	std::vector<double>					m_incidenceAngle;

	/*! Local mean time [s] of the last setTime or convertNormalToHorizontalRadiation. */
	double								m_localMeanTime;
	/*! Apparent solar time [s] of the same call. */
	double								m_apparentSolarTime;
};

} // namespace ARO

#endif // ARO_SolarRadiationModelH
