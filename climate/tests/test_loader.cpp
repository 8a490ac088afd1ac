// Climate data loader: interpolation in time, checks and static helpers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_LinearSpline.h>
#include <ZEP_Path.h>
#include <ZEP_Time.h>

#include "ARO_ClimateDataLoader.h"

using ARO::ClimateDataLoader;

namespace {

// Length of the data year, 365 d without leap days; cyclic times repeat after it.
const double YEAR = 31536000.0;

// value of hour k in the test data, different per component
double hourValue(unsigned int c, unsigned int k) {
	// Neighbouring hours differ by 0.01, far above the tolerance of 1e-10, so a wrong index or
	// weight shows up. The largest value, for component 8 and hour 8759, is 1 + 4 + 87.59 = 92.59.
	// That stays within the range checks, so the check bits of the test data are 0.
	return 1 + c * 0.5 + k * 0.01;
}

// Leaves m_timePoints empty, which makes the loader treat the 8760 values as one hourly year that
// repeats.
ClimateDataLoader annualLoader() {
	ClimateDataLoader c;
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp) {
		c.m_data[comp].resize(8760);
		for (unsigned int k = 0; k < 8760; ++k)
			c.m_data[comp][k] = hourValue(comp, k);
	}
	// Has to follow the filling: a new loader starts with check bits of 1, and the bits describe
	// the data at the time of this call.
	c.updateCheckBits();
	return c;
}

// For these components v[k] applies at the middle of its hour, (k + 0.5) * 3600 s; for the others
// it applies at the hour end, (k + 1) * 3600 s. The choice must match the loader's, or the table
// test compares with the wrong pair.
bool isMidHour(unsigned int c) {
	return c == ClimateDataLoader::DIRECT_RADIATION || c == ClimateDataLoader::DIFFUSE_RADIATION ||
		   c == ClimateDataLoader::RAIN;
}

} // namespace


TEST(ClimateDataLoader, Construction) {
	ClimateDataLoader c;
	EXPECT_EQ(c.m_startYear, 2007);
	EXPECT_EQ(c.m_currentData[0], 5);
	EXPECT_EQ(c.m_currentData[1], 10);
	for (unsigned int i = 2; i < ClimateDataLoader::NUM_COMPONENTS; ++i)
		EXPECT_EQ(c.m_currentData[i], 0);
	for (unsigned int i = 0; i < ClimateDataLoader::NUM_COMPONENTS; ++i) {
		// Before the first updateCheckBits() each component counts as empty, and the problem
		// indices are 0, not the 4294967295 that later means "none found".
		EXPECT_EQ(c.m_checkBits[i], 1);
		EXPECT_EQ(c.m_firstProblemIndex[i].first, 0u);
		EXPECT_EQ(c.m_firstProblemIndex[i].second, 0u);
		EXPECT_TRUE(c.m_data[i].empty());
	}
	EXPECT_EQ(std::string(ClimateDataLoader::DEFAULT_UNITS[ClimateDataLoader::RAIN]), "l/m2h");
	EXPECT_EQ(std::string(ClimateDataLoader::DEFAULT_UNITS[ClimateDataLoader::AIR_PRESSURE]), "Pa");

	c.initDataWithDefault();
	EXPECT_EQ(c.m_data[3].size(), 8760u);
	EXPECT_EQ(c.m_cloudIndex.size(), 8760u);
	EXPECT_EQ(c.m_data[3][100], ARO::DATA_NOT_VALID);
	// With time points set, the vectors get one entry per point, here 3, instead of 8760.
	c.m_timePoints = { 0, 10, 20 };
	c.initDataWithDefault();
	EXPECT_EQ(c.m_data[8].size(), 3u);
}


TEST(ClimateDataLoader, AnnualInterpolationTable) {
	// t, then (index, weight) of the hour-end pair and of the mid-hour pair: value = w v[i1] + (1-w) v[i2]
	struct Case { double t; unsigned int e1, e2; double we; unsigned int m1, m2; double wm; };
	// Example for t = 31535100. The hour ends around it are 31532400 (v[8758]) and 31536000
	// (v[8759]), so the first weight is 900 / 3600 = 0.25. The hour middles are 31534200 (v[8759])
	// and, in the next year, 31537800 (v[0]), so that weight is 2700 / 3600 = 0.75. At t = 0 the
	// pair is also 8759 and 0, because the year before is the same year.
	const Case cases[] = {
		{ 0,				8759, 0,	1.0,	8759, 0,	0.5 },
		{ 1800,				8759, 0,	0.5,	8759, 0,	0.0 },
		{ 3600,				8759, 0,	0.0,	0, 1,		0.5 },
		{ 5400,				0, 1,		0.5,	1, 2,		1.0 },
		{ 31534200,			8758, 8759, 0.5,	8759, 0,	1.0 },
		{ 31535100,			8758, 8759, 0.25,	8759, 0,	0.75 },
		{ YEAR,				8759, 0,	1.0,	8759, 0,	0.5 },
		{ YEAR + 1800,		8759, 0,	0.5,	8759, 0,	0.0 },
		{ 2 * YEAR + 5400,	0, 1,		0.5,	1, 2,		1.0 },
	};
	ClimateDataLoader c = annualLoader();
	for (const Case & tc : cases) {
		c.setTime(2007, tc.t);
		for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp) {
			double expected;
			if (isMidHour(comp))
				expected = tc.wm * hourValue(comp, tc.m1) + (1 - tc.wm) * hourValue(comp, tc.m2);
			else
				expected = tc.we * hourValue(comp, tc.e1) + (1 - tc.we) * hourValue(comp, tc.e2);
			EXPECT_NEAR(c.m_currentData[comp], expected, 1e-10) << "t=" << tc.t << " component " << comp;
		}
	}
}


TEST(ClimateDataLoader, MissingValuesAreReplaced) {
	ClimateDataLoader c = annualLoader();
	const double replacement[ClimateDataLoader::NUM_COMPONENTS] = { 20, 80, 0, 0, 0, 0, 0, 101325, 0 };
	for (auto & v : c.m_data)
		v.assign(8760, ARO::DATA_NOT_VALID);
	// 7200 s is an hour end, but mid-hour components mix v[1] and v[2] there. Both are missing, so
	// the mix is still the missing value.
	c.setTime(2007, 7200);
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp)
		EXPECT_EQ(c.m_currentData[comp], replacement[comp]) << comp;

	// -9999.5 truncates to -9999 as well
	c.m_data[0].assign(8760, -9999.5);
	c.setTime(2007, 7200);
	EXPECT_EQ(c.m_currentData[0], 20);

	// halfway between missing and a valid value is a plain number
	c.m_data[0].assign(8760, 10);
	c.m_data[0][0] = ARO::DATA_NOT_VALID;
	// The hour-end value is half v[8759] = 10 and half v[0], about -4994.5. The check for missing
	// values looks at the interpolated result, so this passes through as a number.
	c.setTime(2007, 1800);
	EXPECT_NEAR(c.m_currentData[0], 0.5 * 10 + 0.5 * ARO::DATA_NOT_VALID, 1e-12);

	// a component without values (missing file) must not be read out of bounds
	c.m_data[5].clear();
	// Index 1, needed for 7200 s, would exist among 100 values. The component is still replaced as
	// a whole, because its size is not 8760.
	c.m_data[7].resize(100);
	c.setTime(2007, 7200);
	EXPECT_EQ(c.m_currentData[5], 0);
	EXPECT_EQ(c.m_currentData[7], 101325);
}


TEST(ClimateDataLoader, SplinesReplaceStoredValues) {
	ClimateDataLoader c = annualLoader();
	ZEP::LinearSpline s;
	// Rises by 1 per day, so the value read is the day number.
	s.setValues(std::vector<double>{ 0, YEAR }, std::vector<double>{ 0, 365 });
	c.m_componentSplines[ClimateDataLoader::WIND_VELOCITY] = s;
	// One year is added to show that the spline too is read at the wrapped time, here day 10.
	// Temperature has no spline and falls back to its hourly values: 864000 / 3600 = 240, the hour
	// end held by index 239.
	c.setTime(2007, 86400 * 10 + YEAR);
	EXPECT_NEAR(c.m_currentData[ClimateDataLoader::WIND_VELOCITY], 10, 1e-9);
	EXPECT_NEAR(c.m_currentData[ClimateDataLoader::TEMPERATURE], hourValue(0, 239), 1e-10);
}


TEST(ClimateDataLoader, CyclicTimePoints) {
	std::string msg;
	EXPECT_FALSE(ClimateDataLoader::checkForValidCyclicData({ 10 }, msg));
	EXPECT_EQ(msg, "Missing data, at least two time points are required.");
	EXPECT_FALSE(ClimateDataLoader::checkForValidCyclicData({ 0, YEAR + 1 }, msg));
	EXPECT_EQ(msg, "Time points must not exceed 365 d for cyclic use.");
	EXPECT_FALSE(ClimateDataLoader::checkForValidCyclicData({ 0, 100, YEAR }, msg));
	EXPECT_EQ(msg, "Must not have time point 0 d and 365 d for cyclic use.");
	// Cyclic data may end at 365 d or start at 0, but not both, since these are the same moment
	// and could carry two values.
	EXPECT_TRUE(ClimateDataLoader::checkForValidCyclicData({ 3600, 7200, YEAR }, msg));
	EXPECT_TRUE(ClimateDataLoader::checkForValidCyclicData({ 0, 7200, YEAR - 3600 }, msg));
	try {
		// The overload without a message argument throws the same text instead of returning false.
		ClimateDataLoader::checkForValidCyclicData(std::vector<double>{ 0, YEAR });
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Must not have time point 0 d and 365 d for cyclic use.");
		EXPECT_EQ(std::string(ex.location()), "[ClimateDataLoader::checkForValidCyclicData]");
	}

	// cyclic series: values outside the covered range are held, times wrap every year
	ClimateDataLoader c;
	c.m_timePoints = { 3600, 7200, YEAR };
	for (auto & v : c.m_data)
		v = { 1, 2, 4 };
	c.updateCheckBits();
	struct Case { double t; double value; };
	// Traced values: 5400 lies halfway between 1 and 2. YEAR wraps to 0, which is before the first
	// point, so the first value 1 is held and not the 4 stored at YEAR. The middle between 7200
	// and YEAR gives 3.
	const Case cases[] = {
		{ 0, 1 }, { 3600, 1 }, { 5400, 1.5 }, { 7200, 2 }, { YEAR - 1800, 4 - 2 * 1800 / (YEAR - 7200) },
		{ YEAR, 1 }, { YEAR + 5400, 1.5 },
		{ (YEAR + 7200) / 2, 3 },
	};
	for (const Case & tc : cases) {
		// 1990 lies before the default start year 2007 and is still accepted: the year plays no
		// part in cyclic data.
		c.setTime(1990, tc.t);
		EXPECT_NEAR(c.m_currentData[ClimateDataLoader::TEMPERATURE], tc.value, 1e-12) << tc.t;
		// With explicit time points rain is not shifted to the middle of the hour and gives the
		// same value as temperature.
		EXPECT_NEAR(c.m_currentData[ClimateDataLoader::RAIN], tc.value, 1e-12) << tc.t;
	}

	// changing the time points afterwards (without updateCheckBits) is noticed as well
	c.m_timePoints = { 0, 7200, YEAR };
	// Having both 0 and 365 d, the series is no longer cyclic. YEAR is therefore not wrapped and
	// gives the last value, and one second more is out of range.
	c.setTime(2007, YEAR);
	EXPECT_NEAR(c.m_currentData[0], 4, 1e-12);
	EXPECT_THROW(c.setTime(2007, YEAR + 1), ZEP::Exception);
}


TEST(ClimateDataLoader, NonCyclicTimePoints) {
	ClimateDataLoader c;
	c.m_startYear = 2010;
	// Points beyond 365 d make the series non-cyclic, so the year given to setTime() now matters:
	// each year after m_startYear adds 365 d.
	c.m_timePoints = { 0, 3600, YEAR, YEAR + 7200 };
	for (auto & v : c.m_data)
		v = { 10, 20, 30, 50 };
	c.updateCheckBits();

	c.setTime(2010, 1800);
	EXPECT_NEAR(c.m_currentData[0], 15, 1e-12);
	// one year later: shifted by one year
	c.setTime(2011, 3600);
	// 3600 s in 2011 is YEAR + 3600, halfway between 30 at YEAR and 50 at YEAR + 7200.
	EXPECT_NEAR(c.m_currentData[0], 40, 1e-12);
	c.setTime(2011, 7200);
	EXPECT_NEAR(c.m_currentData[0], 50, 1e-12);

	try {
		// One year before the start year gives a negative position, which must be refused and not
		// wrapped.
		c.setTime(2009, 100);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		const std::string expected = "Time point out of range of time points vector (2009;" +
			ZEP::Time::format_time_difference(100) + "), data available for interval " +
			ZEP::Time::format_time_difference(0) + " - " + ZEP::Time::format_time_difference(YEAR + 7200) +
			", start year of simulation 2009, start year of climate data 2010.";
		EXPECT_EQ(std::string(ex.what()), expected);
		EXPECT_EQ(std::string(ex.location()), "[ClimateDataLoader::setTime]");
	}
	// One second past the last point; the point itself, 7200 s, was still valid above.
	EXPECT_THROW(c.setTime(2011, 7201), ZEP::Exception);

	// One vector of the wrong length is enough to fail, even for a time inside the range.
	c.m_data[0].pop_back();
	try {
		c.setTime(2010, 0);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Mismatching sizes of time points vector and data vectors.");
	}
}


TEST(ClimateDataLoader, InterpolateCyclicData) {
	ZEP::LinearSpline s;
	// The points stop one day short of both ends of the year, so 0 and 43200 s are reached only
	// through the wrap-around. YEAR / 2 is the middle between the two points and needs none.
	s.setValues(std::vector<double>{ 86400, YEAR - 86400 }, std::vector<double>{ 10, 30 });
	// wrap-around segment from (-1 d, 30) to (1 d, 10): halfway at 0
	EXPECT_NEAR(ClimateDataLoader::interpolateCyclicData(s, 0), 20, 1e-12);
	EXPECT_NEAR(ClimateDataLoader::interpolateCyclicData(s, 43200), 15, 1e-12);
	EXPECT_NEAR(ClimateDataLoader::interpolateCyclicData(s, YEAR / 2), 20, 1e-9);
}


// Bits as checked here: 1 for a component that is empty, nearly zero throughout or missing
// throughout, 2 for at least one missing value, 4 for at least one value out of range. In
// m_firstProblemIndex, first belongs to bit 2 and second to bit 4; 4294967295, the largest 32-bit
// unsigned value, means none.
TEST(ClimateDataLoader, CheckBits) {
	ClimateDataLoader c = annualLoader();
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp) {
		EXPECT_EQ(c.m_checkBits[comp], 0) << comp;
		EXPECT_EQ(c.m_firstProblemIndex[comp].first, 4294967295u);
		EXPECT_EQ(c.m_firstProblemIndex[comp].second, 4294967295u);
	}

	c.m_data[ClimateDataLoader::TEMPERATURE].assign(8760, 0.0005);	// all (nearly) zero
	c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][17] = 101;			// out of range
	c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][20] = 102;
	c.m_data[ClimateDataLoader::WIND_DIRECTION][5] = ARO::DATA_NOT_VALID;
	// Counts as missing, not as out of range; otherwise the first range problem would be at 6 and
	// not at 9.
	c.m_data[ClimateDataLoader::WIND_DIRECTION][6] = -9999.5;
	c.m_data[ClimateDataLoader::WIND_DIRECTION][9] = 361;
	c.m_data[ClimateDataLoader::WIND_VELOCITY].clear();
	c.m_data[ClimateDataLoader::AIR_PRESSURE].assign(8760, ARO::DATA_NOT_VALID);
	c.m_data[ClimateDataLoader::RAIN][0] = 100;						// bound included
	c.updateCheckBits();

	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::TEMPERATURE], 1);
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::RELATIVE_HUMIDITY], 4);
	EXPECT_EQ(c.m_firstProblemIndex[ClimateDataLoader::RELATIVE_HUMIDITY].second, 17u);
	EXPECT_EQ(c.m_firstProblemIndex[ClimateDataLoader::RELATIVE_HUMIDITY].first, 4294967295u);
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::WIND_DIRECTION], 6);
	EXPECT_EQ(c.m_firstProblemIndex[ClimateDataLoader::WIND_DIRECTION].first, 5u);
	EXPECT_EQ(c.m_firstProblemIndex[ClimateDataLoader::WIND_DIRECTION].second, 9u);
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::WIND_VELOCITY], 1);
	// 1 | 2: missing values are left out of the range check, so bit 4 stays clear although they
	// lie far outside it.
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::AIR_PRESSURE], 3);
	EXPECT_EQ(c.m_firstProblemIndex[ClimateDataLoader::AIR_PRESSURE].first, 0u);
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::RAIN], 0);

	// The bits are built anew on each call: bit 1 from the zeros above must go, and -101 sets bit
	// 4 from index 0 on.
	c.m_data[ClimateDataLoader::TEMPERATURE].assign(8760, -101);
	c.updateCheckBits();
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::TEMPERATURE], 4);
	EXPECT_EQ(c.m_firstProblemIndex[ClimateDataLoader::TEMPERATURE].second, 0u);
}


TEST(ClimateDataLoader, TimePointAndCloudIndexChecks) {
	ClimateDataLoader c;
	EXPECT_TRUE(c.hasValidTimePoints(nullptr));
	// Equal neighbours are allowed here, whereas readKVDFile() rejects a repeated time.
	c.m_timePoints = { 0, 10, 10, 20 };
	EXPECT_TRUE(c.hasValidTimePoints(nullptr));
	c.m_timePoints = { 0, 10, 20, 15, 30 };
	EXPECT_FALSE(c.hasValidTimePoints(nullptr));
	std::string msg;
	EXPECT_FALSE(c.hasValidTimePoints(&msg));
	// Position 3 is the entry that steps back (15), while the printed data point is the one before
	// it (20).
	EXPECT_EQ(msg, "Error at position 3  at data point 20.000000");

	// Missing cloud data is invalid, unlike missing time points, which are valid.
	EXPECT_FALSE(c.hasValidCloudIndexData());
	c.m_cloudIndex.assign(8760, 4);
	EXPECT_TRUE(c.hasValidCloudIndexData());
	c.m_cloudIndex[3] = 8.5;
	EXPECT_FALSE(c.hasValidCloudIndexData());
	c.m_cloudIndex[3] = ARO::DATA_NOT_VALID;
	EXPECT_FALSE(c.hasValidCloudIndexData());
	// Even if each value is fine, one entry fewer than 8760 fails.
	c.m_cloudIndex.assign(8759, 0);
	EXPECT_FALSE(c.hasValidCloudIndexData());
}


TEST(ClimateDataLoader, QuantityNamesAndErrorTexts) {
	struct Case { const char * name; ClimateDataLoader::ClimateComponents c; };
	// Names match only in the listed spellings, with case: "GASPRESS" is known, "GasPress" is not.
	// Unknown names give NUM_COMPONENTS, which must not be used as an index into m_data.
	const Case cases[] = {
		{ "Temperature", ClimateDataLoader::TEMPERATURE }, { "TEMPER", ClimateDataLoader::TEMPERATURE },
		{ "RelHum", ClimateDataLoader::RELATIVE_HUMIDITY }, { "DIRRAD", ClimateDataLoader::DIRECT_RADIATION },
		{ "SWRadiationDiffuse", ClimateDataLoader::DIFFUSE_RADIATION }, { "WindDir", ClimateDataLoader::WIND_DIRECTION },
		{ "WINDVEL", ClimateDataLoader::WIND_VELOCITY }, { "SkyRad", ClimateDataLoader::LONGWAVE_COUNTER_RADIATION },
		{ "GASPRESS", ClimateDataLoader::AIR_PRESSURE }, { "VertRain", ClimateDataLoader::RAIN },
		{ "temperature", ClimateDataLoader::NUM_COMPONENTS }, { "GasPress", ClimateDataLoader::NUM_COMPONENTS },
		{ "", ClimateDataLoader::NUM_COMPONENTS },
	};
	for (const Case & tc : cases)
		EXPECT_EQ(ClimateDataLoader::componentTypeFromQuantity(tc.name), tc.c) << tc.name;

	// The path appears only in the "Cannot open" text; the others use the line text and leave the
	// path out.
	const ZEP::Path p("/tmp/x.kvd");
	EXPECT_EQ(ClimateDataLoader::composeErrorText(ClimateDataLoader::READ_CANNOT_OPEN_FILE, p, "1"),
			  "Cannot open file '/tmp/x.kvd'.");
	EXPECT_EQ(ClimateDataLoader::composeErrorText(ClimateDataLoader::READ_BAD_HEADER, p, "#  3: abc"),
			  "Bad header format in line #  3: abc");
	EXPECT_EQ(ClimateDataLoader::composeErrorText(ClimateDataLoader::READ_INVALID_TIME_POINT, p, "x"),
			  "Invalid time point (non monotonic increasing or duplicate time point in line x");
	EXPECT_EQ(ClimateDataLoader::composeErrorText(ClimateDataLoader::READ_INVALID_LINE_FORMAT, p, "y"),
			  "Invalid format of line y");
	EXPECT_EQ(ClimateDataLoader::composeErrorText(ClimateDataLoader::READ_OK, p, "z"),
			  "Unknown error in line z\n(ARO developers should add error text here!)");
}


TEST(ClimateDataLoader, CopiesAreIndependent) {
	ClimateDataLoader a = annualLoader();
	ClimateDataLoader b(a);
	b.m_data[0][0] = 99;
	b.m_city = "B";
	// 3600 s is the end of the first hour, so temperature is exactly the changed m_data[0][0].
	b.setTime(2007, 3600);
	EXPECT_NE(a.m_data[0][0], 99);
	EXPECT_TRUE(a.m_city.empty());
	// Still the initial 5, as setTime() was called only on the copy.
	EXPECT_EQ(a.m_currentData[0], 5);
	EXPECT_EQ(b.m_currentData[0], 99);
}
