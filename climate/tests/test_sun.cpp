// Sun position and solar radiation, checked against values computed separately
// from the model equations (double precision reference implementation).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include <ZEP_Exception.h>

#include "ARO_ClimateDataLoader.h"
#include "ARO_SolarRadiationModel.h"
#include "ARO_SunPositionModel.h"

// The replacement operators pair malloc with free, which this warning cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// --- allocation counter for the hot-path tests ---

namespace {
// Gate for the counter. The replaced operator new below serves the whole test program, so a test
// raises this flag just around the loop it measures.
bool g_countAllocations = false;
// Set to 0 before the flag goes up and compared after it has gone down, so setup and the test
// framework's own allocations stay out of the count.
unsigned int g_allocations = 0;
}

// Replaces the global operator new. The library's default array form forwards to it, so the growth
// of a std::vector or std::string is counted as well as a plain new.
void * operator new(std::size_t size) {
	if (g_countAllocations)
		++g_allocations;
	// malloc(0) may return null, which the next check would take for exhausted memory. Asking for
	// at least one byte avoids that.
	void * p = std::malloc(size == 0 ? 1 : size);
	if (p == nullptr)
		throw std::bad_alloc();
	return p;
}
// Memory comes from malloc above, so both delete forms have to hand it back through free. The
// sized form ignores its size argument.
void operator delete(void * p) noexcept { std::free(p); }
void operator delete(void * p, std::size_t) noexcept { std::free(p); }

namespace {

const double PI = 3.141592653589793;
const double DEG2RAD = 0.01745329252;
// Slightly larger than pi/2 (by about 2e-10). The north wall test compares an incidence angle with
// it exactly, so it has to stay the same literal value that the model returns for a surface turned
// away from the sun.
const double RIGHT_ANGLE = 1.570796327;
// Absolute tolerance in radians for the sun angles. The rounding in DEG2RAD shifts the latitude by
// only about 3e-12 rad, well below it.
const double TOL = 1e-9;

// Potsdam-like site used throughout
const double LAT = 52.38;
// In time zone 1, whose meridian is 15 degrees east, the site lies 1.94 degrees to the west. At
// 240 s per degree its local mean time runs 465.6 s behind standard time.
const double LON = 13.06;

// Gives the model the same climate in every hour: direct normal radiation In, horizontal diffuse
// radiation Dh and air pressure p. Results then vary with time through the sun's position alone,
// which makes them easy to compute separately.
void setupModel(ARO::SolarRadiationModel & m, double In, double Dh, double p, bool perez) {
	// The site is stored twice in different units: radians in the sun model, degrees in the
	// climate loader. Both have to be changed together.
	m.m_sunPositionModel.m_latitude = LAT * DEG2RAD;
	m.m_sunPositionModel.m_longitude = LON * DEG2RAD;
	ARO::ClimateDataLoader & c = m.m_climateDataLoader;
	c.m_latitude = LAT;
	c.m_longitude = LON;
	c.m_timeZone = 1;
	c.initDataWithDefault();
	// One value per hour of a 365-day year, 365 * 24 = 8760. These columns are assigned after
	// initDataWithDefault so that the constants are what was written last.
	c.m_data[ARO::ClimateDataLoader::TEMPERATURE].assign(8760, 10);
	c.m_data[ARO::ClimateDataLoader::DIRECT_RADIATION].assign(8760, In);
	c.m_data[ARO::ClimateDataLoader::DIFFUSE_RADIATION].assign(8760, Dh);
	c.m_data[ARO::ClimateDataLoader::AIR_PRESSURE].assign(8760, p);
	// Called once all columns have their final content, because it evaluates the data as it
	// stands.
	c.updateCheckBits();
	// The ground share in the tables depends on this value. For a wall at 11:30 on day 172 it is
	// 0.2 * (520.196 + 150) * (1 - cos 90°) / 2 = 67.02 W/m2.
	m.m_albedo = 0.2;
	m.m_usePerezModel = perez;
}

// horizontal, south wall, north wall, east 45 deg, west 1.2 rad
const double SURFACES[5][2] = {
	{ 0.0, 0.0 }, { PI, PI / 2 }, { 0.0, PI / 2 }, { PI / 2, PI / 4 }, { 4.71238898038469, 1.2 }
};

// One instant with the results for all five surfaces. The rows of expected follow the order of
// SURFACES, so reordering either one means reordering the other.
struct RadiationCase {
	bool	perez;
	// Seconds since the start of the year in local standard time, for example 14902200 = 172 *
	// 86400 + 41400, which is 11:30 on day 172 counted from 0.
	double	t;
	double	p;
	// per surface: direct, circumsolar, isotropic, horizon, ground, diffuse total, incidence angle
	double	expected[5][7];
};

// The first four cases use the isotropic sky, the last four repeat the same instants with the
// Perez model. Direct radiation and incidence angle therefore agree between the halves. In each
// row the diffuse total is the sum of the four parts before it: 61.91 + 18.27 + 31.40 + 67.02 =
// 178.60 for the south wall in the first Perez case.
const RadiationCase RADIATION_CASES[] = {
	// midsummer, near solar noon
	{ false, 14902200.0, 101325.0, {
		{ 520.19619953095651, 0, 150, 0, 0, 150, 0.52165899173928865 },
		{ 283.84922195069311, 0, 75.000000000000014, 0, 67.019619953095642, 142.01961995309566, 1.0780105552815065 },
		{ 0, 0, 75.000000000000014, 0, 67.019619953095642, 142.01961995309566, 1.570796327 },
		{ 434.26291817624792, 0, 128.03300858899107, 0, 19.629592211716474, 147.66260080070754, 0.76154388722008726 },
		{ 100.93735886683746, 0, 102.17683158575052, 0, 42.734540961011845, 144.91137254676238, 1.4017636090180889 } } },
	// equinox morning, lower air pressure
	{ false, 6944400.0, 95000.0, {
		{ 238.77007273757891, 0, 150, 0, 0, 150, 1.1615149933505298 },
		{ 314.22806788927687, 0, 75.000000000000014, 0, 38.877007273757883, 113.8770072737579, 1.0195921423557066 },
		{ 0, 0, 75.000000000000014, 0, 38.877007273757883, 113.8770072737579, 1.570796327 },
		{ 488.40562771958184, 0, 128.03300858899107, 0, 11.386811798244956, 139.41982038723603, 0.61977463749556161 },
		{ 0, 0, 102.17683158575052, 0, 24.789622217265677, 126.96645380301619, 1.570796327 } } },
	// midwinter afternoon, low sun
	{ false, 30722400.0, 101325.0, {
		{ 106.63816781180086, 0, 150, 0, 0, 150, 1.3921167989859986 },
		{ 529.48946653251323, 0, 75.000000000000014, 0, 25.663816781180078, 100.66381678118009, 0.489682061245787 },
		{ 0, 0, 75.000000000000014, 0, 25.663816781180078, 100.66381678118009, 1.570796327 },
		{ 0, 0, 128.03300858899107, 0, 7.5167579040785331, 135.5497664930696, 1.570796327 },
		{ 282.16784879580365, 0, 102.17683158575052, 0, 16.364333761050897, 118.54116534680142, 1.0811885869000497 } } },
	// night: the isotropic sky still distributes diffuse light
	{ false, 14862600.0, 101325.0, {
		{ 0, 0, 150, 0, 0, 150, 1.570796327 },
		{ 0, 0, 75.000000000000014, 0, 14.999999999999996, 90.000000000000014, 1.570796327 },
		{ 0, 0, 75.000000000000014, 0, 14.999999999999996, 90.000000000000014, 1.570796327 },
		{ 0, 0, 128.03300858899107, 0, 4.3933982822017885, 132.42640687119285, 1.570796327 },
		{ 0, 0, 102.17683158575052, 0, 9.5646336828498963, 111.74146526860042, 1.570796327 } } },
	{ true, 14902200.0, 101325.0, {
		{ 520.19619953095651, 0, 150, 0, 0, 150, 0.52165899173928865 },
		{ 283.84922195069311, 61.906506317440822, 18.273529010466156, 31.400092800432176, 67.019619953095642, 178.5997480814348, 1.0780105552815065 },
		{ 0, 0, 18.273529010466156, 31.400092800432176, 67.019619953095642, 116.69324176399397, 1.570796327 },
		{ 434.26291817624792, 94.711198793344195, 31.194865289975876, 22.203218549072478, 19.629592211716474, 167.73887484410903, 0.76154388722008726 },
		{ 100.93735886683746, 22.014079169965495, 24.895083949063025, 29.266113793000887, 42.734540961011845, 118.90981787304125, 1.4017636090180889 } } },
	{ true, 6944400.0, 95000.0, {
		{ 238.77007273757891, 0, 150, 0, 0, 150, 1.1615149933505298 },
		{ 314.22806788927687, 69.650500055430157, 48.537604281676714, 16.341466781207281, 38.877007273757883, 173.40657839207205, 1.0195921423557066 },
		{ 0, 0, 48.537604281676714, 16.341466781207281, 38.877007273757883, 103.75607833664188, 1.570796327 },
		{ 488.40562771958184, 108.25798099150647, 82.858873411799522, 11.555161975526371, 11.386811798244956, 214.05882817707732, 0.61977463749556161 },
		{ 0, 0, 66.125581576862473, 15.230885762120225, 24.789622217265677, 106.14608955624837, 1.570796327 } } },
	// low sun: negative horizon brightening
	{ true, 30722400.0, 101325.0, {
		{ 106.63816781180086, 0, 150, 0, 0, 150, 1.3921167989859986 },
		{ 529.48946653251323, 106.01491694475683, 64.324399062265201, -6.0873703071998184, 25.663816781180078, 189.9157624810023, 0.489682061245787 },
		{ 0, 0, 64.324399062265201, -6.0873703071998184, 25.663816781180078, 83.900845536245455, 1.570796327 },
		{ 0, 0, 109.80861783494252, -4.3044208238146284, 7.5167579040785331, 113.02095491520643, 1.570796327 },
		{ 282.16784879580365, 56.495932299591765, 87.632843864529065, -5.6736670570665524, 16.364333761050897, 154.81944286810517, 1.0811885869000497 } } },
	// night with the Perez model: nothing at all
	{ true, 14862600.0, 101325.0, {
		{ 0, 0, 0, 0, 0, 0, 1.570796327 },
		{ 0, 0, 0, 0, 0, 0, 1.570796327 },
		{ 0, 0, 0, 0, 0, 0, 1.570796327 },
		{ 0, 0, 0, 0, 0, 0, 1.570796327 },
		{ 0, 0, 0, 0, 0, 0, 1.570796327 } } },
};

} // namespace


// Time is solar time here: noon on day 172 gives an azimuth of exactly pi, so south is pi and the
// morning row lies below it. The noon elevation can be checked by hand as pi/2 - latitude +
// declination = 1.5708 - 0.9142 + 0.4093 = 1.0659.
TEST(SunPosition, MatchesReferenceValues) {
	// Latitude and longitude are in degrees, t in seconds, and the three expected angles in
	// radians.
	struct Case { double lat, lon, t, dec, elev, azi; };
	const Case cases[] = {
		{ 52.38, 13.06, 14904000, 0.40927591955591713, 1.0658687841532135, 3.1415926535897931 },
		{ 52.38, 13.06, 6944400, -0.00440330590167071, 0.44243512798932016, 2.2430187136054993 },
		{ 52.38, 13.06, 30727800.0, -0.40923104534153043, 0.025749382161166588, 3.9571170768949822 },
		{ -33.9, 18.4, 1754100.0, -0.3539686291569667, 0.45959562710118296, 1.7045697985067487 },
		{ 52.38, 13.06, 0.0, -0.4029251578231931, -1.0595180224204899, 0 },
	};
	for (const Case & c : cases) {
		ARO::SunPositionModel s;
		s.m_latitude = c.lat * DEG2RAD;
		s.m_longitude = c.lon * DEG2RAD;
		// The position has to be set first, since the elevation and azimuth read below result from
		// this call.
		s.setTime(c.t);
		EXPECT_NEAR(s.m_declination, c.dec, TOL) << c.t;
		EXPECT_NEAR(s.m_elevation, c.elev, TOL) << c.t;
		EXPECT_NEAR(s.m_azimuth, c.azi, TOL) << c.t;
		// The azimuth range is half open: midnight in the last row has to give 0, not a full turn.
		EXPECT_GE(s.m_azimuth, 0);
		EXPECT_LT(s.m_azimuth, 2 * PI);
	}
}


// Local mean time differs from standard time by 240 s per degree between the site and the zone
// meridian, and results are wrapped into one year of 31536000 s. The last row gives 100 - 2 * 240
// = -380, which becomes 31535620.
TEST(SunPosition, TimeConversions) {
	struct Case { double t, tz, lon, lmt, ast; };
	const Case cases[] = {
		// west of the zone meridian: wraps to the end of the year
		{ 0.0, 1, 13.06, 31535534.399999999, 31535339.171735082 },
		{ 4000000.0, 1, 13.06, 3999534.3999999999, 3998660.6361407726 },
		// beyond the date line: d = 359 - 360 = -1 deg
		{ 0.0, 12, -179.0, 240, 44.550736925874702 },
		{ 12345678.0, -5, -74.0, 12345918, 12346122.24526057 },
		{ 31535000.0, -12, 179.5, 31534880, 31534684.976711381 },
		{ 100.0, 0, -2.0, 31535620, 31535424.744923797 },
	};
	for (const Case & c : cases) {
		const double lmt = ARO::SolarRadiationModel::localMeanTimeFromLocalStandardTime(c.t, c.tz, c.lon);
		EXPECT_NEAR(lmt, c.lmt, 1e-6) << c.t << " " << c.tz;
		// This step adds the seasonal difference between mean and apparent sun. For the second row
		// it is about -874 s, in mid February.
		EXPECT_NEAR(ARO::SolarRadiationModel::apparentSolarTimeFromLocalMeanTime(lmt), c.ast, 1e-6) << c.t;
	}

	// the member form takes the loader's time zone and the sun model's longitude
	ARO::SolarRadiationModel m;
	// Longitude is in radians in the sun model while the static form takes degrees, so this also
	// checks the conversion between the two.
	m.m_climateDataLoader.m_timeZone = 1;
	m.m_sunPositionModel.m_longitude = 13.06 * DEG2RAD;
	EXPECT_NEAR(m.localMeanTimeFromLocalStandardTime(4000000.0), 3999534.4, 1e-6);
}


TEST(SunPosition, ExtraTerrestrialRadiation) {
	// 1367 (1.00011 + 0.034221 + 0.000719) at B = 0
	EXPECT_NEAR(ARO::calcExtraTerrRad(0), 1367 * 1.03505, 1e-9);
	// Day 365 is a full turn of the day angle and has to give the value of day 0.
	EXPECT_NEAR(ARO::calcExtraTerrRad(365), 1367 * 1.03505, 1e-9);
	// Near mid-year the first cosine term changes sign, which gives about 1367 * (1.00011 -
	// 0.034221 + 0.000719) = 1321 W/m2 against 1415 at the start of the year.
	EXPECT_LT(ARO::calcExtraTerrRad(182), ARO::calcExtraTerrRad(0));
}


// Surface ids count up from 0 and index the result vectors. A surface that nearly matches a
// registered one gets the existing id instead of a new entry.
TEST(SolarRadiation, SurfaceRegistry) {
	ARO::SolarRadiationModel m;
	EXPECT_EQ(m.addSurface(PI, PI / 2), 0u);
	EXPECT_EQ(m.addSurface(0, PI / 2), 1u);
	// Deviations of 5e-6 rad in both angles still share id 0, while 2e-5 rad in the next call
	// makes a new surface. The tolerance has to stay between the two.
	EXPECT_EQ(m.addSurface(PI + 5e-6, PI / 2 - 5e-6), 0u);
	EXPECT_EQ(m.addSurface(PI + 2e-5, PI / 2), 2u);
	// Four calls, three distinct surfaces. The result vectors must already have this length here,
	// before setTime has run.
	EXPECT_EQ(m.m_surfaces.size(), 3u);
	EXPECT_EQ(m.m_qRadDir.size(), 3u);
	EXPECT_EQ(m.m_qRadDiff.size(), 3u);
	EXPECT_EQ(m.m_qRadDiffCircumsolar.size(), 3u);
	EXPECT_EQ(m.m_qRadDiffIsotropic.size(), 3u);
	EXPECT_EQ(m.m_qRadDiffHorizon.size(), 3u);
	EXPECT_EQ(m.m_qRadDiffGround.size(), 3u);
	EXPECT_EQ(m.m_incidenceAngle.size(), 3u);

	double a, b, c, d, e, f;
	try {
		// Ids 0 to 2 exist, so 3 is the first one out of range.
		m.radiationLoad(3, a, b, c);
		// FAIL leaves the test function at once, so the second block is reached only if this call
		// threw.
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Invalid surface ID 3.");
		EXPECT_EQ(std::string(ex.location()), "[SolarRadiationModel::radiationLoad]");
	}
	try {
		m.radiationLoadWithComponents(7, a, b, c, d, e, f);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Invalid surface ID 7.");
		EXPECT_EQ(std::string(ex.location()), "[SolarRadiationModel::radiationLoadWithComponents]");
	}
}


TEST(SolarRadiation, IsotropicAndPerezMatchReference) {
	for (const RadiationCase & rc : RADIATION_CASES) {
		ARO::SolarRadiationModel m;
		setupModel(m, 600, 150, rc.p, rc.perez);
		// Ids follow the order of registration and the five orientations differ clearly, so
		// surface i belongs to row i of expected.
		for (const auto & s : SURFACES)
			m.addSurface(s[0], s[1]);
		// Comes after the data and the surfaces are in place. The two getters below then report
		// the results for this instant.
		m.setTime(2007, rc.t);
		for (unsigned int i = 0; i < 5; ++i) {
			double dir, cs, iso, hz, gr, inc, diff, dir2, inc2;
			m.radiationLoadWithComponents(i, dir, cs, iso, hz, gr, inc);
			m.radiationLoad(i, dir2, diff, inc2);
			const double * e = rc.expected[i];
			const std::string where = (rc.perez ? "perez t=" : "iso t=") + std::to_string(rc.t) +
									  " surface " + std::to_string(i);
			EXPECT_NEAR(dir, e[0], 1e-7) << where;
			EXPECT_NEAR(cs, e[1], 1e-7) << where;
			EXPECT_NEAR(iso, e[2], 1e-7) << where;
			EXPECT_NEAR(hz, e[3], 1e-7) << where;
			EXPECT_NEAR(gr, e[4], 1e-7) << where;
			EXPECT_NEAR(diff, e[5], 1e-7) << where;
			EXPECT_NEAR(inc, e[6], 1e-9) << where;
			// Compared exactly: both getters have to report the same result, not two separately
			// rounded ones.
			EXPECT_EQ(dir, dir2);
			EXPECT_EQ(inc, inc2);
		}
	}
}


TEST(SolarRadiation, NorthAndSouthWallAtNoon) {
	ARO::SolarRadiationModel m;
	setupModel(m, 700, 100, 101325, false);
	const unsigned int north = m.addSurface(0, PI / 2);
	const unsigned int south = m.addSurface(PI, PI / 2);
	m.setTime(2007, 14904000); // 21 June 12:00 local standard time
	double dir, diff, inc;
	m.radiationLoad(south, dir, diff, inc);
	EXPECT_GT(dir, 100);
	EXPECT_LT(inc, RIGHT_ANGLE);
	// At noon the sun stands behind the north wall. The direct part is then exactly 0 and the
	// incidence angle is held at the right angle instead of growing beyond it.
	m.radiationLoad(north, dir, diff, inc);
	EXPECT_EQ(dir, 0);
	EXPECT_EQ(inc, RIGHT_ANGLE);
}


TEST(SolarRadiation, PerezDirectCalls) {
	ARO::SolarRadiationModel m;
	setupModel(m, 600, 150, 101325, true);
	m.setTime(2007, 14902200.0);

	// negative direct radiation makes the clearness fall below 1: all coefficients 0
	double cs, iso, hz;
	// With all coefficients 0 just the isotropic share is left: 100 * (1 + cos 90°) / 2 = 50.
	const double sum = m.diffuseRadiationPerezWithComponents(PI / 2, 1.0, 100.0, -50.0, cs, iso, hz);
	EXPECT_NEAR(sum, 50.0, 1e-12);
	EXPECT_NEAR(iso, 100 * (1 + std::cos(PI / 2)) / 2, 1e-12);
	EXPECT_EQ(cs, 0);
	EXPECT_EQ(hz, 0);

	// a missing air pressure counts as standard pressure
	const double ref = m.diffuseRadiationPerezWithComponents(PI / 2, 1.0, 100.0, 500.0, cs, iso, hz);
	// The three values fit together. The isotropic part 50 * (1 - F1) = 13.325 gives F1 = 0.7335,
	// and the circumsolar part is 100 * 0.7335 * cos(1.0) / 0.8670 = 45.71, where 0.8670 is the
	// cosine of the sun's zenith angle at 11:30.
	EXPECT_NEAR(cs, 45.71061447231357, 1e-9);
	EXPECT_NEAR(iso, 13.32533400643705, 1e-9);
	EXPECT_NEAR(hz, 23.491738950907344, 1e-9);
	// Overwrites the value for the current instant, not the hourly column, so no setTime may
	// follow before the call under test.
	m.m_climateDataLoader.m_currentData[ARO::ClimateDataLoader::AIR_PRESSURE] = ARO::DATA_NOT_VALID;
	EXPECT_DOUBLE_EQ(m.diffuseRadiationPerez(PI / 2, 1.0, 100.0, 500.0), ref);

	// no light at all: NaN clearness must not leak into the result
	EXPECT_EQ(m.diffuseRadiationPerez(PI / 2, 1.0, 0.0, 0.0), 0.0);
}


// The normal radiation is qh / sin(elevation), limited from above: mode 0 uses a clear-sky value,
// mode 1 the extra-terrestrial one. At noon sin(elevation) is 0.87475, so 500 becomes 571.59,
// while 1250 would give 1429 and is cut to 1321.69.
TEST(SolarRadiation, HorizontalToNormalConversion) {
	struct Case { double t, qh; unsigned int mode; double qn; };
	const Case cases[] = {
		{ 14904000, 500.0, 0, 571.59352540121313 },
		{ 14904000, 900.0, 1, 1028.8683457221834 },
		// capped by the clear-sky value
		{ 14904000, 1000.0, 0, 1045.5228832226492 },
		// capped by the extra-terrestrial value
		{ 14904000, 1250.0, 1, 1321.6858566358339 },
		// negative values pass through
		{ 14904000, -100.0, 0, -114.31870508024262 },
		{ 6940800, 50.0, 0, 188.67709690291403 },
		// sun just above the horizon: clear-sky value almost 0
		{ 30702600.0, 30.0, 0, 0.023486321173438799 },
		// elevation 2.9e-5 rad: below 0.001 the clear-sky value is 0
		{ 8659760, 50.0, 0, 0.0 },
		{ 8659760, 50.0, 1, 1359.1648409104741 },
		// night
		{ 14868000, 100.0, 0, 0 },
		{ 14904000, 0.0, 0, 0 },
	};
	for (const Case & c : cases) {
		ARO::SolarRadiationModel m;
		setupModel(m, 0, 0, 101325, false);
		m.m_normalRadiationLimitModel = c.mode;
		// An arbitrary marker that shows below whether the conversion has touched the stored time.
		m.m_localMeanTime = 123;
		// No case expects -1, so an output left unwritten would fail the comparison.
		double qn = -1;
		m.convertHorizontalToNormalRadiation(c.t, c.qh, qn);
		EXPECT_NEAR(qn, c.qn, 1e-7) << c.t << " " << c.qh << " " << c.mode;
		// the stored times stay
		EXPECT_EQ(m.m_localMeanTime, 123);
		// The spline is filled by the conversion when the clear-sky limit is selected, also at
		// night and for qh = 0. With mode 1 it stays empty.
		EXPECT_EQ(m.m_opticalDepthSpline.size(), c.mode == 0 ? 14u : 0u);
	}
}


// Here the factor sin(elevation) multiplies: 800 * 0.87475 = 699.80. Night gives 0, and negative
// input also gives 0, whereas the opposite conversion passes negative values through.
TEST(SolarRadiation, NormalToHorizontalConversion) {
	struct Case { double t, qn, qh; };
	const Case cases[] = {
		{ 14904000, 800.0, 699.7979896977173 },
		{ 6940800, 300.0, 79.500905230264507 },
		{ 14868000, 300.0, 0 },
		{ 14904000, -10.0, 0 },
	};
	for (const Case & c : cases) {
		ARO::SolarRadiationModel m;
		setupModel(m, 0, 0, 101325, false);
		double qh = -1;
		m.convertNormalToHorizontalRadiation(c.t, c.qn, qh);
		EXPECT_NEAR(qh, c.qh, 1e-7) << c.t;
		// Unlike the opposite conversion, this one does store the local mean time of the instant.
		EXPECT_NEAR(m.m_localMeanTime,
			ARO::SolarRadiationModel::localMeanTimeFromLocalStandardTime(c.t, 1, LON), 1e-9);
	}

	// round trip at noon where the clear-sky cap does not apply
	ARO::SolarRadiationModel m;
	setupModel(m, 0, 0, 101325, false);
	double qh, qn;
	m.convertNormalToHorizontalRadiation(14904000, 800, qh);
	// 800 lies below the clear-sky limit of about 1045.5 at this instant, so nothing is cut and
	// the input returns.
	m.convertHorizontalToNormalRadiation(14904000, qh, qn);
	EXPECT_NEAR(qn, 800, 1e-9);
}


TEST(SolarRadiation, SetTimeDoesNotAllocate) {
	for (int perez = 0; perez < 2; ++perez) {
		ARO::SolarRadiationModel m;
		setupModel(m, 600, 150, 101325, perez == 1);
		for (const auto & s : SURFACES)
			m.addSurface(s[0], s[1]);
		double dir, diff, inc, sum = 0;
		g_allocations = 0;
		// Raised after the surfaces are registered and before the first setTime, so even the first
		// call has to manage without allocating.
		g_countAllocations = true;
		// Three days in steps of ten minutes, 432 instants, covering night, sunrise and changes of
		// day.
		for (double t = 0; t < 3 * 86400; t += 600) {
			m.setTime(2007, t);
			for (unsigned int i = 0; i < 5; ++i) {
				m.radiationLoad(i, dir, diff, inc);
				sum += dir + diff;
			}
		}
		g_countAllocations = false;
		EXPECT_EQ(g_allocations, 0u) << "perez " << perez;
		// Shows that the loop really went through daylight and did not just return zeros.
		EXPECT_GT(sum, 0);
	}
}


TEST(SolarRadiation, LoaderSetTimeWithTimePointsDoesNotAllocate) {
	ARO::ClimateDataLoader c;
	// Irregular time points in seconds, with one value per point in each column below.
	c.m_timePoints = { 3600, 7200, 31536000 };
	for (auto & v : c.m_data)
		v = { 1, 2, 3 };
	c.updateCheckBits();
	g_allocations = 0;
	g_countAllocations = true;
	double sum = 0;
	// Two years in steps of 7 hours. A year is not a whole number of such steps, so the second
	// pass meets other times of day than the first, and times beyond the last time point occur
	// too.
	for (double t = 0; t < 2 * 31536000.0; t += 3600 * 7) {
		c.setTime(2007, t);
		sum += c.m_currentData[0];
	}
	// Lowered before the checks, which may allocate themselves.
	g_countAllocations = false;
	EXPECT_EQ(g_allocations, 0u);
	EXPECT_GT(sum, 0);
}


TEST(SolarRadiation, DirectRadiationFadesInAtSunrise) {
	// elevation 2.9e-5 rad: the direct normal radiation counts with scale2(elevation, 1e-4) = 0.2006
	ARO::SolarRadiationModel m;
	setupModel(m, 600, 150, 101325, false);
	const unsigned int horizontal = m.addSurface(0, 0);
	const unsigned int east = m.addSurface(PI / 2, PI / 2);
	m.setTime(2007, 8659760);
	// Pins the elevation first, since the values below depend strongly on it.
	EXPECT_NEAR(m.m_sunPositionModel.m_elevation, 2.875889273752176e-05, 1e-12);
	double dir, diff, inc;
	m.radiationLoad(horizontal, dir, diff, inc);
	// With x = 2.8759e-5 / 1e-4 = 0.28759 the factor equals x * x * (3 - 2x) = 0.20055, and 600 *
	// 0.20055 * 2.8759e-5 = 0.00346.
	EXPECT_NEAR(dir, 0.0034605698766144734, 1e-10);
	EXPECT_NEAR(diff, 150, 1e-10);
	EXPECT_NEAR(inc, 1.5707675681072626, 1e-12);
	m.radiationLoad(east, dir, diff, inc);
	// The east wall faces the rising sun almost squarely: 600 * 0.20055 * cos(0.2189) = 117.46.
	EXPECT_NEAR(dir, 117.4589741182436, 1e-8);
	// Sky share 75 plus ground share 0.2 * (150 + 0.00346) / 2 = 15.00035. The ground reflection
	// therefore uses the faded direct radiation as well.
	EXPECT_NEAR(diff, 90.00034605698767, 1e-8);
	EXPECT_NEAR(inc, 0.2188999387265307, 1e-10);
}
