// Moisture severity index of ASHRAE Standard 160.

#include "ARO_ClimateDataLoader.h"

#include <algorithm>
#include <cmath>

#include <ZEP_Exception.h>
#include <ZEP_math.h>

#include "ARO_SolarRadiationModel.h"

namespace ARO {

namespace {

const unsigned int HOURS_PER_YEAR = 8760;

/*! Mean of exactly one year of hourly values. */
double annualAverage(const std::vector<double> & values) {
	// The divisor is fixed, so a series of another length would give a wrong mean without notice.
	if (values.size() != HOURS_PER_YEAR)
		throw ZEP::Exception("Expected hourly annual data with 8760 values.", "[annualAverage]");
	double sum = 0;
	for (double v : values)
		sum += v;
	return sum / HOURS_PER_YEAR;
}

/*! Angle [deg] into [-180, 180]. */
double angleToWall(double windDirection) {
	// fmod keeps the sign and leaves a value between -360 and 360, so one correction by a full
	// turn is enough: 270 becomes -90, and 350 becomes -10.
	double d = std::fmod(windDirection, 360.0);
	if (d < -180)
		d += 360;
	else if (d > 180)
		d -= 360;
	return d;
}

/*! Saturation vapour pressure [Pa] over ice or water (Lowe 1977) at the air temperature T [C]. */
double saturationVapourPressure(double T) {
	const double TK = T + 273.15;
	const double theta = TK - 273.15;
	// Outside 130 K to 373 K a constant is returned, as the polynomials are not used there.
	// Between them the ice polynomial applies below 273.1269 K and the water polynomial above;
	// both yield hPa, hence the factor 100. At 0 C the water branch gives about 610.8 Pa.
	if (TK < 130)
		return 1.35e-15;
	if (TK < 273.1269)
		return 100 * (6.109177956 + theta * (0.503469897 + theta * (0.01886013408 + theta * (0.0004176223716
			+ theta * (5.82472028e-06 + theta * (4.838803174e-08 + theta * 1.838826904e-10))))));
	if (TK > 373)
		return 109347;
	return 100 * (6.107799961 + theta * (0.4436518521 + theta * (0.01428945805 + theta * (0.0002650648471
		+ theta * (3.031240396e-06 + theta * (2.034080948e-08 + theta * 6.136820929e-11))))));
}

} // namespace


double ClimateDataLoader::ashrae160SeverityIndex(double defaultCloudIndex) const {
	const char * const FUNC_ID = "[ClimateDataLoader::ashrae160SeverityIndex]";

	if (!m_timePoints.empty())
		throw ZEP::Exception("ASHRAE 160 severity index currently requires annual hourly climate data.", FUNC_ID);
	// Checked even when the data bring their own cloud index; the negated form also rejects NaN.
	if (!(defaultCloudIndex >= 0 && defaultCloudIndex <= 8))
		throw ZEP::Exception("Default cloud index must be within [0,8].", FUNC_ID);
	// Long-wave radiation and air pressure do not enter the index and may be absent. The cloud
	// index is optional too, as it has a default.
	const ClimateComponents required[] = { TEMPERATURE, RELATIVE_HUMIDITY, DIRECT_RADIATION, DIFFUSE_RADIATION,
										   WIND_DIRECTION, WIND_VELOCITY, RAIN };
	for (ClimateComponents c : required) {
		if (m_data[c].size() != HOURS_PER_YEAR)
			throw ZEP::Exception("ASHRAE 160 severity index requires complete annual hourly data.", FUNC_ID);
		if (std::find(m_data[c].begin(), m_data[c].end(), static_cast<double>(DATA_NOT_VALID)) != m_data[c].end())
			throw ZEP::Exception("Required climate data is missing for ASHRAE 160 severity index.", FUNC_ID);
	}

	try {
		SolarRadiationModel solarModel;
		// The model gets its own set of the data, so stepping it through the year leaves this
		// const object alone.
		solarModel.m_climateDataLoader = *this;
		solarModel.m_sunPositionModel.m_latitude = m_latitude * 0.01745329252;
		solarModel.m_sunPositionModel.m_longitude = m_longitude * 0.01745329252;
		// Both angles are in radians, with pi / 2 for the upright walls and a difference of pi
		// between north and south.
		const unsigned int northWall = solarModel.addSurface(0, 1.570796327);
		const unsigned int southWall = solarModel.addSurface(3.141592653589793, 1.570796327);

		const std::vector<double> & wind = m_data[WIND_VELOCITY];
		const std::vector<double> & windDir = m_data[WIND_DIRECTION];
		const std::vector<double> & rain = m_data[RAIN];

		double radN = 0, radS = 0, rainN = 0, rainS = 0;
		for (unsigned int k = 0; k < HOURS_PER_YEAR; ++k) {
			// Mid-hour is where hourly radiation value k holds: for k = 3, t is 12600 s and
			// setTime gives value 3 the weight 1.
			solarModel.setTime(m_startYear, 1800 + 3600.0 * k);
			double qDir, qDiff, angle;
			solarModel.radiationLoad(northWall, qDir, qDiff, angle);
			radN += qDir + qDiff;
			solarModel.radiationLoad(southWall, qDir, qDiff, angle);
			radS += qDir + qDiff;

			const double F = 0.222 * wind[k];
			const double r = ZEP::f_pow(rain[k], 0.88);
			const double dN = angleToWall(windDir[k]);
			const double dS = angleToWall(windDir[k] - 180);
			// Only wind blowing towards a wall wets it. At a wind direction of 60 the north wall
			// gets the factor 0.5, while the south wall has a negative cosine and gets 0.
			rainN += r * F * std::max(0.0, std::cos(0.01745329252 * dN));
			rainS += r * F * std::max(0.0, std::cos(0.01745329252 * dS));
		}
		const double RN = radN / HOURS_PER_YEAR;
		const double RS = radS / HOURS_PER_YEAR;
		const double WN = rainN / HOURS_PER_YEAR;
		const double WS = rainS / HOURS_PER_YEAR;

		// Picks the wall facing away from the midday sun of the hemisphere. Near the equator it is
		// the wall with less radiation, with north taken on a tie.
		bool useNorth;
		if (m_latitude > 1e-6)
			useNorth = true;
		else if (m_latitude < -1e-6)
			useNorth = false;
		else
			useNorth = (RS >= RN);
		const double R = useNorth ? RN : RS;
		const double W = useNorth ? WN : WS;

		const double T = annualAverage(m_data[TEMPERATURE]);
		std::vector<double> hourly(HOURS_PER_YEAR);
		for (unsigned int k = 0; k < HOURS_PER_YEAR; ++k)
			hourly[k] = m_data[RELATIVE_HUMIDITY][k] / 100;
		const double phi = annualAverage(hourly);
		// A cloud index with a gap or a wrong length is not used in part; the default replaces it
		// for the whole year.
		const double CI = hasValidCloudIndexData() ? annualAverage(m_cloudIndex) : defaultCloudIndex;
		// Vapour pressure is formed hour by hour and then averaged, because saturation pressure is
		// not linear in temperature and the product of the two means would differ.
		for (unsigned int k = 0; k < HOURS_PER_YEAR; ++k)
			hourly[k] = m_data[RELATIVE_HUMIDITY][k] / 100 * saturationVapourPressure(m_data[TEMPERATURE][k]);
		const double pv = annualAverage(hourly);

		return 108307 - 241 * R - 1391 * CI - 312326 * phi + 183308 * W + 15.2 * pv + 27.3 * T * T
			   + 261079 * phi * phi - 0.00972 * pv * pv;
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Error computing the ASHRAE 160 severity index.", FUNC_ID);
	}
}

} // namespace ARO
