// ASHRAE 160 moisture severity index.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <ZEP_Exception.h>

#include "ARO_ClimateDataLoader.h"
#include "ARO_SolarRadiationModel.h"
#include "common/ClimateTestUtils.h"

using ARO::ClimateDataLoader;

namespace {

/*! Constant annual data without radiation and rain: R = W = 0. */
ClimateDataLoader constantLoader(double T, double rh) {
	ClimateDataLoader c;
	c.m_latitude = 50;
	c.m_longitude = 10;
	// The loop fills every component with zeros first; the lines after it replace single
	// components, so the order matters.
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp)
		c.m_data[comp].assign(8760, 0);
	c.m_data[ClimateDataLoader::TEMPERATURE].assign(8760, T);
	c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY].assign(8760, rh);
	// long-wave radiation and pressure are not needed
	c.m_data[ClimateDataLoader::LONGWAVE_COUNTER_RADIATION].assign(8760, ARO::DATA_NOT_VALID);
	c.m_data[ClimateDataLoader::AIR_PRESSURE].clear();
	return c;
}

// Expected index, written out term by term with phi as a fraction. For T = 0, CI = 3, phi = 0.8,
// pv = 0.8 * 610.78 = 488.62 and R = W = 0 it gives about 26470.
double formula(double R, double CI, double phi, double W, double pv, double T) {
	return 108307 - 241 * R - 1391 * CI - 312326 * phi + 183308 * W + 15.2 * pv + 27.3 * T * T + 261079 * phi * phi
		   - 0.00972 * pv * pv;
}

// Returns the message of the exception, or an empty string when the call succeeds, so accepted
// input is expected as "".
std::string indexError(const ClimateDataLoader & c, double ci) {
	try {
		c.ashrae160SeverityIndex(ci);
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.location()), "[ClimateDataLoader::ashrae160SeverityIndex]");
		return ex.what();
	}
	return std::string();
}

} // namespace


TEST(ASHRAE160SeverityIndex, RefusesUnsuitableData) {
	ClimateDataLoader tp = constantLoader(10, 50);
	tp.m_timePoints.assign(8760, 0);
	// The cloud index -1 is out of range as well; the expected message shows that the time points
	// are checked before it.
	EXPECT_EQ(indexError(tp, -1), "ASHRAE 160 severity index currently requires annual hourly climate data.");

	const ClimateDataLoader ok = constantLoader(10, 50);
	// Both ends of the range are accepted.
	EXPECT_EQ(indexError(ok, 8), "");
	EXPECT_EQ(indexError(ok, 0), "");
	EXPECT_EQ(indexError(ok, 8.5), "Default cloud index must be within [0,8].");
	EXPECT_EQ(indexError(ok, -0.1), "Default cloud index must be within [0,8].");
	// NaN compares false with either bound, so a plain "less than 0 or greater than 8" would let
	// it through.
	EXPECT_EQ(indexError(ok, std::nan("")), "Default cloud index must be within [0,8].");

	ClimateDataLoader shortRain = constantLoader(10, 50);
	// One value short fails the length check; the next loader has the full length but one invalid
	// value and gets another message.
	shortRain.m_data[ClimateDataLoader::RAIN].pop_back();
	EXPECT_EQ(indexError(shortRain, 4), "ASHRAE 160 severity index requires complete annual hourly data.");
	ClimateDataLoader missingRain = constantLoader(10, 50);
	missingRain.m_data[ClimateDataLoader::RAIN][77] = ARO::DATA_NOT_VALID;
	EXPECT_EQ(indexError(missingRain, 4), "Required climate data is missing for ASHRAE 160 severity index.");
	ClimateDataLoader missingWind = constantLoader(10, 50);
	// The missing direction is refused although there is neither wind nor rain in that hour.
	missingWind.m_data[ClimateDataLoader::WIND_DIRECTION][0] = ARO::DATA_NOT_VALID;
	EXPECT_EQ(indexError(missingWind, 4), "Required climate data is missing for ASHRAE 160 severity index.");
}


TEST(ASHRAE160SeverityIndex, FormulaAndSaturationPressure) {
	struct Case { double T, rh, psat; };
	// below 130 K, over water at 0 C, above 373 K
	const Case cases[] = { { -150, 50, 1.35e-15 }, { 0, 80, 610.7799961 }, { 101, 20, 109347 } };
	for (const Case & tc : cases) {
		const ClimateDataLoader c = constantLoader(tc.T, tc.rh);
		const double phi = tc.rh / 100;
		const double expected = formula(0, 3, phi, 0, phi * tc.psat, tc.T);
		// The relative part of the tolerance is for large results: at 101 C the index is about -4
		// million, which allows roughly 5e-6 instead of 1e-6.
		EXPECT_NEAR(c.ashrae160SeverityIndex(3), expected, 1e-6 + std::fabs(expected) * 1e-12) << tc.T;
	}
	// a valid cloud index is used instead of the argument
	ClimateDataLoader ci = constantLoader(0, 80);
	ci.m_cloudIndex.assign(8760, 6);
	// Using the argument 1 instead of the stored 6 would shift the result by 5 * 1391 = 6955.
	EXPECT_NEAR(ci.ashrae160SeverityIndex(1), formula(0, 6, 0.8, 0, 0.8 * 610.7799961, 0), 1e-6);
}


TEST(ASHRAE160SeverityIndex, WindDrivenRainAndWall) {
	const double W = 0.222 * std::pow(2.0, 0.88);		// wind speed 1 m/s, rain 2 l/m2h
	// Index of the same climate without wind and rain. Subtracting it below leaves the rain term
	// alone, about 183308 * 0.4086 = 74900 for wind straight onto the wall.
	const double base = formula(0, 4, 0.8, 0, 0.8 * 610.7799961, 0);
	struct Case { double latitude, windDirection, expectedW; };
	// The sign of the latitude selects the wall here, as there is no radiation. 360 must act like
	// 0 and -180 like 180; at 60 degrees the cosine halves the rain load.
	const Case cases[] = {
		{ 50, 0, W },		// north wall, wind from north
		{ 50, 360, W },
		{ 50, 90, 0 },		// east wind hits neither wall
		{ 50, 180, 0 },
		{ -30, 0, 0 },		// south wall
		{ -30, 180, W },
		{ -30, -180, W },
		{ 50, 60, W * std::cos(60 * 0.01745329252) },
	};
	for (const Case & tc : cases) {
		ClimateDataLoader c = constantLoader(0, 80);
		c.m_latitude = tc.latitude;
		c.m_data[ClimateDataLoader::WIND_VELOCITY].assign(8760, 1);
		c.m_data[ClimateDataLoader::WIND_DIRECTION].assign(8760, tc.windDirection);
		c.m_data[ClimateDataLoader::RAIN].assign(8760, 2);
		EXPECT_NEAR(c.ashrae160SeverityIndex(4) - base, 183308 * tc.expectedW, 1e-6)
			<< tc.latitude << " " << tc.windDirection;
	}

	// on the equator the wall with less radiation is rated
	ClimateDataLoader eq = constantLoader(0, 80);
	eq.m_latitude = 0;
	for (unsigned int k = 0; k < 8760; ++k) {
		const unsigned int hod = k % 24;
		eq.m_data[ClimateDataLoader::DIRECT_RADIATION][k] = (hod >= 8 && hod <= 16) ? 600 : 0;
		eq.m_data[ClimateDataLoader::DIFFUSE_RADIATION][k] = (hod >= 7 && hod <= 17) ? 100 : 0;
	}
	// Recomputes the mean radiation on both walls as a reference. The sun position model takes
	// radians and starts at its default location, so latitude and longitude are set to match the
	// loader, which holds degrees.
	ARO::SolarRadiationModel m;
	m.m_climateDataLoader = eq;
	m.m_sunPositionModel.m_latitude = 0;
	m.m_sunPositionModel.m_longitude = 10 * 0.01745329252;
	const unsigned int n = m.addSurface(0, 1.570796327);
	const unsigned int s = m.addSurface(3.141592653589793, 1.570796327);
	double RN = 0, RS = 0;
	for (unsigned int k = 0; k < 8760; ++k) {
		// Each hourly value is evaluated in the middle of its hour, the first one at 00:30.
		m.setTime(2007, 1800 + 3600.0 * k);
		double dir, diff, angle;
		m.radiationLoad(n, dir, diff, angle);
		RN += dir + diff;
		m.radiationLoad(s, dir, diff, angle);
		RS += dir + diff;
	}
	RN /= 8760;
	RS /= 8760;
	// With equal means the next check could not tell which wall was chosen.
	ASSERT_GT(std::fabs(RN - RS), 1e-3);
	EXPECT_NEAR(eq.ashrae160SeverityIndex(4), formula(RS >= RN ? RN : RS, 4, 0.8, 0, 0.8 * 610.7799961, 0), 1e-6);
	// Radiation enters with -241 * R, so the result must lie below the index without radiation.
	EXPECT_LT(eq.ashrae160SeverityIndex(4), base);
}
