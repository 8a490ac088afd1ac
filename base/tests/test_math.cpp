/*
 * Compares numeric helpers with hand-worked or standard library values: guarded power, log and
 * root functions, ramps, an error function, angle averages, a map projection and a small matrix.
 * Functions that refuse bad input run through thrownMessage(), which turns the exception into
 * text, so message and throwing function are compared in one go. The tests share no state.
 * Tolerances follow the method under test: exact comparison for stored values, wider ones for
 * approximations and iterations.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ZEP_Constants.h"
#include "ZEP_Exception.h"
#include "ZEP_math.h"

namespace {

// Runs f and returns the exception's message, or "no exception".
template <typename F>
std::string thrownMessage(F f) {
	try {
		f();
	}
	catch (ZEP::Exception & ex) {
		// The location is joined on, so the right message from the wrong function still fails.
		// Other exception types pass through and fail the test.
		return std::string(ex.what()) + " @" + ex.location();
	}
	return "no exception";
}

} // namespace


TEST(MathChecked, PowerLimits) {
	EXPECT_DOUBLE_EQ(ZEP::f_pow(2.0, 50.0), std::pow(2.0, 50));
	EXPECT_DOUBLE_EQ(ZEP::f_pow(2.0, 50), std::pow(2.0, 50));
	EXPECT_DOUBLE_EQ(ZEP::f_pow(2.0, -3.0), 0.125);
	EXPECT_EQ(thrownMessage([] { ZEP::f_pow(2.0, 51.0); }),
			  "Exponent too large in power function, exponent = 51 @[ZEP::f_pow]");
	// The integer exponent gives "51." with a dot and the double one "51", so the text also shows
	// which overload ran.
	EXPECT_EQ(thrownMessage([] { ZEP::f_pow(2.0, 51); }),
			  "Exponent too large in power function, exponent = 51. @[ZEP::f_pow]");
	// the base is tested first
	EXPECT_EQ(thrownMessage([] { ZEP::f_pow(-1.0, 2); }),
			  "Negative base in power function, base = -1. @[ZEP::f_pow]");
	EXPECT_EQ(thrownMessage([] { ZEP::f_pow(-1.0, 60.0); }),
			  "Negative base in power function, base = -1 @[ZEP::f_pow]");
	EXPECT_DOUBLE_EQ(ZEP::f_pow10(50), 1e50);
	EXPECT_EQ(thrownMessage([] { ZEP::f_pow10(50.5); }),
			  "Exponent too large in power function, exponent = 50.5 @[ZEP::f_pow10]");
}


TEST(MathChecked, LogAndSqrt) {
	EXPECT_EQ(thrownMessage([] { ZEP::f_log(0); }), "Negative or zero value in log function, x = 0 @[ZEP::f_log]");
	EXPECT_EQ(thrownMessage([] { ZEP::f_log10(-2); }), "Negative or zero value in log function, x = -2 @[ZEP::f_log10]");
	EXPECT_DOUBLE_EQ(ZEP::f_log10(1000), 3);
	EXPECT_DOUBLE_EQ(ZEP::f_log(std::exp(2.0)), 2);
	EXPECT_EQ(ZEP::f_sqrt(0), 0);
	EXPECT_EQ(thrownMessage([] { ZEP::f_sqrt(-1e-300); }), "Negative value in sqrt function, x = -1e-300 @[ZEP::f_sqrt]");
	// NaN passes every test
	double nan = std::numeric_limits<double>::quiet_NaN();
	EXPECT_TRUE(std::isnan(ZEP::f_sqrt(nan)));
	EXPECT_TRUE(std::isnan(ZEP::f_log(nan)));
	EXPECT_TRUE(std::isnan(ZEP::f_pow(nan, 2.0)));
}


TEST(MathRamps, ScaleAndScale2) {
	struct Case { double x, a, expected; };
	EXPECT_DOUBLE_EQ(ZEP::scale(0), 0);
	EXPECT_DOUBLE_EQ(ZEP::scale(0.5), 0.5);
	EXPECT_DOUBLE_EQ(ZEP::scale(1), 1);
	// The expected results fit 3x² - 2x³, which at 2 gives 12 - 16 = -4.
	EXPECT_DOUBLE_EQ(ZEP::scale(2), -4); // not clamped
	// x is measured against the ramp width a: 0.05 with 0.2 gives scale(0.25), a negative x gives
	// 0, and x from a upwards gives 1.
	const Case cases[] = {
		{ 0.1, 0.2, 0.5 }, { -1, 0.2, 0 }, { 0, 0.2, 0 }, { 0.3, 0.2, 1 }, { 0.2, 0.2, 1 }, { 0.05, 0.2, ZEP::scale(0.25) }
	};
	for (const Case & c : cases)
		EXPECT_NEAR(ZEP::scale2(c.x, c.a), c.expected, 1e-15) << "x=" << c.x;
}


TEST(MathMisc, ErrorFunction) {
	EXPECT_EQ(ZEP::error_function(0), 0);
	for (double x : { 0.1, 0.5, 1.0, 2.0 }) {
		EXPECT_DOUBLE_EQ(ZEP::error_function(-x), -ZEP::error_function(x));
		EXPECT_NEAR(ZEP::error_function(x), std::erf(x), 3e-5);
	}
	EXPECT_NEAR(ZEP::error_function(10), 1.0, 1e-12);
}


TEST(MathMisc, MinMaxValues) {
	double mi = 0, ma = 0;
	// With no values the minimum ends above the maximum, which lets a caller detect empty input.
	ZEP::min_max_values(std::vector<double>(), mi, ma);
	EXPECT_EQ(mi, 1.7976931348623157e308);
	EXPECT_EQ(ma, -1.7976931348623157e308);
	double nan = std::numeric_limits<double>::quiet_NaN();
	ZEP::min_max_values({ nan, 3, -2, nan, 7 }, mi, ma);
	EXPECT_EQ(mi, -2);
	EXPECT_EQ(ma, 7);
}


TEST(MathMisc, Atan2AndMeanDirection) {
	struct Case { double x, y, expected; };
	// The argument order is x, y, the reverse of std::atan2. A y of -0.0 with x = -1 must give
	// +PI, where std::atan2 gives -PI, and a NaN x gives 0.
	const Case cases[] = {
		{ 0, 0, 0 }, { -1, 0, ZEP::PI }, { -1, -0.0, ZEP::PI }, { 0, 2, ZEP::PI/2 }, { 0, -2, -ZEP::PI/2 },
		{ 1, 1, ZEP::PI/4 }, { -1, -1, -3*ZEP::PI/4 }, { std::numeric_limits<double>::quiet_NaN(), 1, 0 }
	};
	for (const Case & c : cases)
		EXPECT_NEAR(ZEP::f_atan2(c.x, c.y), c.expected, 1e-14) << c.x << "," << c.y;

	EXPECT_NEAR(ZEP::meanDeg(10, 20), 15, 1e-12);
	// The mean of -90 and 0 is -45, returned as 315.
	EXPECT_NEAR(ZEP::meanDeg(-90, 0), 315, 1e-12);
	double north = ZEP::meanDeg(350, 10);
	// Rounding may put the mean just above 0 or just below 360, and both count as north.
	EXPECT_TRUE(north < 1e-9 || north > 360 - 1e-9) << north;
}


TEST(MathProjection, LambertOriginAndRoundTrip) {
	double x = 0, y = 0;
	ZEP::transformWSG84ToLambertProjection(10, 52, x, y);
	EXPECT_NEAR(x, 4000000, 1e-6);
	EXPECT_NEAR(y, 2800000, 1e-6);

	struct Point { double lon, lat; };
	const Point points[] = { { 10, 52 }, { 13.4, 52.5 }, { 6.1, 50.8 }, { -9.1, 38.7 }, { 24.9, 60.2 }, { 0, 0.5 } };
	for (const Point & p : points) {
		ZEP::transformWSG84ToLambertProjection(p.lon, p.lat, x, y);
		double lon = 0, lat = 0;
		ZEP::transformLambertProjectionToWSG84(x, y, lon, lat);
		EXPECT_NEAR(lon, p.lon, 1e-9) << p.lon << "/" << p.lat;
		// the latitude iteration stops at a change of 1e-5 rad
		EXPECT_NEAR(lat, p.lat, 1e-5/0.017453292519943295) << p.lon << "/" << p.lat;
	}
}


TEST(MathMatrix, ConstructionAndProduct) {
	// Columns come first, then rows. With no rows the 3 columns must still be known, so cols()
	// cannot rely on the length of a first row.
	ZEP::matrix<double> empty(3, 0, 1.5);
	EXPECT_TRUE(empty.m_data.empty());
	EXPECT_EQ(empty.rows(), 0u);
	EXPECT_EQ(empty.cols(), 3u);

	ZEP::matrix<double> m(3, 2, 0.0); // 3 columns, 2 rows
	ASSERT_EQ(m.m_data.size(), 2u);
	ASSERT_EQ(m.m_data[0].size(), 3u);
	m(0, 0) = 1; m(0, 1) = 2; m(0, 2) = 3;
	m(1, 0) = 4; m(1, 1) = 5; m(1, 2) = 6;
	EXPECT_EQ(m[1][2], 6);
	std::vector<double> r = m * std::vector<double>{ 1, 1, 2 };
	// The rows give 1 + 2 + 2*3 = 9 and 4 + 5 + 2*6 = 21.
	EXPECT_EQ(r, (std::vector<double>{ 9, 21 }));

	m.resize(4, 3);
	EXPECT_EQ(m.rows(), 3u);
	EXPECT_EQ(m.cols(), 4u);
	EXPECT_EQ(m(0, 3), 0);
	EXPECT_EQ(m(2, 0), 0);
	EXPECT_EQ(m(1, 1), 5);
}


TEST(MathConstants, Values) {
	EXPECT_EQ(ZEP::PI, 3.141592653589793);
	// The comparison is exact, so replacing the rounded constant by a longer one such as
	// 0.017453292519943295 would fail here.
	EXPECT_EQ(ZEP::DEG2RAD, 0.01745329252);
	EXPECT_EQ(ZEP::NEAR_ZERO, 1e-10);
	EXPECT_EQ(ZEP::H_EVAP, 3080000);
	EXPECT_EQ(ZEP::DV_AIR, 2.662e-05);
	EXPECT_EQ(ZEP::BOLTZMANN, 5.67e-08);
	EXPECT_EQ(ZEP::T_DEFAULT, 293.15);
}
