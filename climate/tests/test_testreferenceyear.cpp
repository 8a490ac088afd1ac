// German test reference years: header values, grid position, fixture and malformed input.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>
#include <ZEP_math.h>

#include "ARO_ClimateDataLoader.h"
#include "ARO_SolarRadiationModel.h"
#include "ARO_SunPositionModel.h"
#include "common/ClimateTestUtils.h"

using ARO::ClimateDataLoader;
using namespace climate_test;

namespace {

/*! Forward Lambert conformal conic projection of the European reference grid, written from its
	definition: GRS80, standard parallels 35 and 65 N, origin 52 N 10 E, false easting 4 000 000 m,
	false northing 2 800 000 m. */
void lambertForward(double lonDeg, double latDeg, double & x, double & y) {
	const double a = 6378137.0;
	const double f = 1 / 298.257222101;
	// First eccentricity of the ellipsoid, from e² = 2f - f².
	const double e = std::sqrt(2 * f - f * f);
	const double d2r = 3.14159265358979323846 / 180;
	// Radius of the parallel at latitude p, divided by the semi-major axis a.
	auto m = [e](double p) { return std::cos(p) / std::sqrt(1 - e * e * std::sin(p) * std::sin(p)); };
	// Falls to 0 towards the north pole, so the polar radius rho below shrinks as the latitude
	// grows.
	auto t = [e](double p) {
		return std::tan(3.14159265358979323846 / 4 - p / 2) / std::pow((1 - e * std::sin(p)) / (1 + e * std::sin(p)), e / 2);
	};
	const double p1 = 35 * d2r, p2 = 65 * d2r, p0 = 52 * d2r;
	// Cone constant, chosen so that the map keeps true scale on both standard parallels.
	const double n = (std::log(m(p1)) - std::log(m(p2))) / (std::log(t(p1)) - std::log(t(p2)));
	const double F = m(p1) / (n * std::pow(t(p1), n));
	// Radius of the origin's parallel. At 52 N 10 E theta is 0 and rho equals rho0, which leaves
	// exactly the false easting and northing.
	const double rho0 = a * F * std::pow(t(p0), n);
	const double rho = a * F * std::pow(t(latDeg * d2r), n);
	const double theta = n * (lonDeg - 10) * d2r;
	x = 4000000 + rho * std::sin(theta);
	y = 2800000 + rho0 - rho * std::cos(theta);
}

// Builds the text of a reference year file. The defaults give a readable file, and a test changes
// single members to get one particular deviation.
struct TRYFile {
	std::string header2 = "Rechtswert        : 4201500 Meter";
	std::string header3 = "Hochwert          : 2848500 Meter";
	std::string header4 = "Hoehenlage        : 56 Meter";
	unsigned int lines = 8760;
	// Replaces the row with index k. While it is empty, text() falls back to defaultRow.
	std::function<std::string(unsigned int)> row;
	// When false, text() leaves out both the line of column names and the *** line that ends the
	// header.
	bool withStars = true;

	// Most values vary with k, so a shifted hour or a mixed-up column shows in the checks.
	// Temperature, for instance, is 5.5 + 0.001 * 1000 = 6.5 in row 1000. Months are plain blocks
	// of 744 = 31 * 24 rows with the day fixed at 1, and the last row, 8759, still falls in month
	// 12.
	static std::string defaultRow(unsigned int k) {
		// Hour of day from 0 to 23, written to the file as 1 to 24. Radiation is non-zero in the
		// row with hod 12 alone.
		const unsigned int hod = k % 24;
		std::ostringstream out;
		// RW HW MM DD HH t p WR WG N x RF B D A E IL
		out << "4201500 2848500 " << (k / 744 + 1) << ' ' << 1 << ' ' << (hod + 1) << "   "
			<< (5.5 + 0.001 * k) << ' ' << 1013 << ' ' << (k % 360) << ' ' << 2.5 << " 4 7 "
			<< (60 + k % 30) << ' ' << (hod == 12 ? 150 : 0) << ' ' << (hod == 12 ? 80 : 0) << ' '
			<< (300 + k % 7) << " -300 0";
		return out.str();
	}

	std::string text() const {
		std::ostringstream out;
		out << "Koordinatensystem : Lambert konform konisch\n" << header2 << "\n" << header3 << "\n" << header4 << "\n"
			<< "Art des TRY       : mittleres Jahr\nBezugszeitraum    : 1995-2012\n";
		if (withStars)
			out << "RW HW MM DD HH t p WR WG N x RF B D A E IL\n*** \n";
		// Data rows end with CR LF while the header lines end with LF, so a reader has to cope
		// with both in one file.
		for (unsigned int k = 0; k < lines; ++k)
			out << (row ? row(k) : defaultRow(k)) << "\r\n";
		return out.str();
	}
};

// Reads a file and returns the innermost error message, or an empty string on success, so callers
// can compare with "" or with the expected cause. The two outer messages are the same for every
// failure and are checked here.
std::string readTRY(const std::string & path, ClimateDataLoader & c, bool headerOnly = false) {
	try {
		c.readClimateData(ZEP::Path(path), headerOnly);
	}
	catch (ZEP::Exception & ex) {
		const std::vector<std::string> msgs = messageTexts(ex);
		// Cause, file name and general message make at least three. The index size() - 2 below
		// relies on there being two or more.
		EXPECT_GE(msgs.size(), 3u);
		EXPECT_EQ(msgs[msgs.size() - 2], "Error reading file '" + path + "'.");
		EXPECT_EQ(msgs.back(), "Error reading climate data file.");
		return msgs.front();
	}
	return std::string();
}

} // namespace


TEST(TestReferenceYear, ValueFromParaString) {
	EXPECT_DOUBLE_EQ(ARO::valueFromParaString("Hoehenlage    :   56 Meter"), 56);
	EXPECT_DOUBLE_EQ(ARO::valueFromParaString("Rechtswert: 4201500.5 Meter"), 4201500.5);
	// Sign and exponent are accepted, and the unit after the value may be missing.
	EXPECT_DOUBLE_EQ(ARO::valueFromParaString("a : -3e2"), -300);
	struct Case { const char * line; std::string message; };
	const Case cases[] = {
		{ "Hoehenlage 56 Meter", "Invalid header.\n" },
		{ "Hoehenlage : Meter", "Invalid header line 'Hoehenlage : Meter', expected format <keyword> : <value> <unit>.\n" },
		{ "Hoehenlage :", "Invalid header line 'Hoehenlage :', expected format <keyword> : <value> <unit>.\n" },
	};
	for (const Case & tc : cases) {
		ZEP::Exception ex;
		// The cases are a line without a colon, one with a word in place of the number, and one
		// with nothing after the colon. The first has a message of its own, the other two quote
		// the line.
		CLIMATE_EXPECT_EXCEPTION(ARO::valueFromParaString(tc.line), ex);
		EXPECT_EQ(std::string(ex.what()), tc.message);
		EXPECT_EQ(std::string(ex.location()), "[ARO::ClimateDataLoader::valueFromParaString]");
	}
}


// Checks the library's inverse projection by sending known positions through the forward formula
// above and back again.
TEST(TestReferenceYear, GridPositionMatchesProjectionDefinition) {
	double lon, lat;
	ZEP::transformLambertProjectionToWSG84(4000000, 2800000, lon, lat);
	EXPECT_NEAR(lon, 10, 1e-9);
	// 1e-5 degrees of latitude is about 1.1 m on the ground.
	EXPECT_NEAR(lat, 52, 1e-5);
	// points across the grid: Berlin, Cologne, Lisbon, Helsinki, the Canaries, the North Cape
	const double points[][2] = { { 13.4, 52.5 }, { 6.96, 50.94 }, { -9.14, 38.72 }, { 24.94, 60.17 },
								 { -15.4, 28.1 }, { 25.78, 71.17 } };
	for (const auto & p : points) {
		double x, y;
		lambertForward(p[0], p[1], x, y);
		ZEP::transformLambertProjectionToWSG84(x, y, lon, lat);
		EXPECT_NEAR(lon, p[0], 1e-9) << p[0] << " " << p[1];
		EXPECT_NEAR(lat, p[1], 1e-5) << p[0] << " " << p[1];
	}
	// a hand-checked grid value: Berlin (13.4 E, 52.5 N) at 4222973.0 E, 2858870.6 N
	double x, y;
	// Tests the helper itself against fixed numbers, so that an error in it is not mistaken for
	// one in the library.
	lambertForward(13.4, 52.5, x, y);
	EXPECT_NEAR(x, 4222973.046, 0.01);
	EXPECT_NEAR(y, 2858870.629, 0.01);
}


TEST(TestReferenceYear, ReadFixture) {
	TempDir tmp;
	const std::string path = tmp.file("TRY2015_523845130645_Jahr.dat");
	writeFile(path, TRYFile().text());
	ClimateDataLoader c;
	// Set beforehand to show that reading leaves these two members as they are; they are compared
	// again below.
	c.m_wmoCode = "10379";
	c.m_startYear = 2015;
	// Stops here on failure, since the checks below index into the data.
	ASSERT_EQ(readTRY(path, c), "");
	EXPECT_EQ(c.m_city, "BBSR");
	EXPECT_EQ(c.m_comment, "Import from BBSR-Data");
	EXPECT_EQ(c.m_country, "Germany");
	EXPECT_EQ(c.m_source, "DWD/BBSR TRY 2017");
	EXPECT_EQ(c.m_wmoCode, "10379");
	EXPECT_EQ(c.m_startYear, 2015);
	EXPECT_EQ(c.m_timeZone, 1);
	EXPECT_DOUBLE_EQ(c.m_elevation, 56);
	double x, y;
	// The position is compared on the grid: projecting it forward has to give the header's easting
	// and northing again to within 1 m.
	lambertForward(c.m_longitude, c.m_latitude, x, y);
	EXPECT_NEAR(x, 4201500, 1);
	EXPECT_NEAR(y, 2848500, 1);

	ASSERT_EQ(c.m_data[ClimateDataLoader::TEMPERATURE].size(), 8760u);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::TEMPERATURE][1000], 6.5);
	// The file holds 1013 and the loader 101300, so the reader multiplies pressure by 100 (hPa to
	// Pa).
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::AIR_PRESSURE][0], 101300);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::WIND_DIRECTION][359], 359);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::WIND_VELOCITY][0], 2.5);
	// Row 29 is the last before k % 30 starts again: 60 + 29.
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][29], 89);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::DIFFUSE_RADIATION][12], 80);
	// 300 + 8 % 7 = 301.
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::LONGWAVE_COUNTER_RADIATION][8], 301);
	// horizontal 150 W/m2 at noon is more than 150 on the plane normal to the sun; at night 0
	EXPECT_GT(c.m_data[ClimateDataLoader::DIRECT_RADIATION][172 * 24 + 12], 150);
	EXPECT_EQ(c.m_data[ClimateDataLoader::DIRECT_RADIATION][0], 0);
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::RAIN], 1 | 2);
	EXPECT_EQ(c.m_cloudIndex.size(), 8760u);
	EXPECT_EQ(c.m_cloudIndex[0], ARO::DATA_NOT_VALID);

	// header only: fixed texts and position, values of the earlier file stay
	TRYFile other;
	other.header4 = "Hoehenlage : 120 Meter";
	// Three rows would make a full read fail for missing data, so success shows that the rows are
	// not evaluated.
	other.lines = 3;
	writeFile(path, other.text());
	// Changed on purpose, to show that a header-only read writes the fixed texts again.
	c.m_city = "changed";
	ASSERT_EQ(readTRY(path, c, true), "");
	EXPECT_EQ(c.m_city, "BBSR");
	EXPECT_DOUBLE_EQ(c.m_elevation, 120);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::TEMPERATURE][1000], 6.5);
}


// Each case breaks one thing and expects the exact innermost message, which also fixes the order
// in which the reader's checks take effect.
TEST(TestReferenceYear, MalformedFiles) {
	TempDir tmp;
	const std::string path = tmp.file("bad.dat");
	struct Case {
		std::string content;
		std::string message;
	};
	// Applies one change to a default file and returns its text.
	auto with = [](const std::function<void(TRYFile &)> & change) {
		TRYFile f;
		change(f);
		return f.text();
	};
	// A blank row ends the data, so the one at index 100 leaves 100 values although more rows
	// follow. A leap year's 8784 rows are refused as well. Column positions count from 0: in "1 2
	// 3 4 5 x" the x stands at 10. The last case exceeds the limit of 1048576 bytes in the fifth
	// line, after four header lines.
	const Case cases[] = {
		{ "line 1\nRechtswert : 1\n", "Missing header lines.\n" },
		{ with([](TRYFile & f) { f.header3 = "Hochwert 2848500 Meter"; }), "Invalid header.\n" },
		{ with([](TRYFile & f) { f.header4 = "Hoehenlage : hoch"; }),
		  "Invalid header line 'Hoehenlage : hoch', expected format <keyword> : <value> <unit>.\n" },
		{ with([](TRYFile & f) { f.withStars = false; f.lines = 0; }), "Error reading last header line with ***." },
		{ with([](TRYFile & f) { f.row = [](unsigned int k) { return k == 100 ? std::string(" \t") : TRYFile::defaultRow(k); }; }),
		  "Missing data, only got 100 values, expected 8760 hourly values." },
		{ with([](TRYFile & f) { f.lines = 8784; }), "Missing data, only got 8784 values, expected 8760 hourly values." },
		{ with([](TRYFile & f) { f.row = [](unsigned int k) { return k == 7 ? std::string("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16") : TRYFile::defaultRow(k); }; }),
		  "Invalid data line: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16, invalid number of columns (expected 17)." },
		{ with([](TRYFile & f) { f.row = [](unsigned int k) { return k == 7 ? std::string("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18") : TRYFile::defaultRow(k); }; }),
		  "Invalid data line: 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18, invalid number of columns (expected 17)." },
		{ with([](TRYFile & f) { f.row = [](unsigned int k) { return k == 7 ? std::string("1 2 3 4 5 x 7 8 9 10 11 12 13 14 15 16 17") : TRYFile::defaultRow(k); }; }),
		  "Could not convert 'x' at position 10 into value." },
		{ "a\nb : 1\nc : 2\nd : 3\n" + std::string(1100000, '*'), "Line 5 of file '" + path + "' is longer than 1048576 bytes." },
	};
	for (const Case & tc : cases) {
		// All cases reuse one path, because the expected message of the last case contains it.
		writeFile(path, tc.content);
		ClimateDataLoader c;
		EXPECT_EQ(readTRY(path, c), tc.message);
	}
}


// The measured test reference years of the German weather service in the shared data folder.
TEST(TestReferenceYear, MeasuredDWDFiles) {
	const std::string DIR = MV_SHARED_DIR "/data/climate/DWD-TRY2015/";
	// the file name holds the station's position: latitude and longitude in 1e-4 degrees
	const struct { const char * name; double elevation; } files[] = {
		{ "TRY2015_540878121412_Jahr.dat", 16 },	// Rostock
		{ "TRY2015_523938130651_Jahr.dat", 34 },	// Potsdam
		{ "TRY2015_494902084637_Jahr.dat", 103 },	// Mannheim
	};
	for (const auto & f : files) {
		const std::string name = f.name;
		// Adds the file name to every failure reported in this pass of the loop.
		SCOPED_TRACE(name);
		// "TRY2015_" takes 8 characters, followed by 6 digits each for latitude and longitude:
		// 523938 becomes 52.3938.
		const double latitude = std::stod(name.substr(8, 6)) * 1e-4;
		const double longitude = std::stod(name.substr(14, 6)) * 1e-4;

		// the file's own columns: temperature, direct and diffuse radiation on the horizontal
		std::vector<double> t, b, d;
		bool data = false;
		for (const std::string & line : readLines(DIR + name)) {
			// Blank lines are skipped, and rows count only once the *** line has been seen. The
			// flag is updated at the end of the loop body so that the *** line itself is not
			// parsed as data.
			if (data && line.find_first_not_of(" \r") != std::string::npos) {
				std::istringstream in(line);
				double v[17];
				for (double & x : v)
					in >> x;
				// A failed extraction leaves the stream in the failed state, so one check covers
				// all 17 columns.
				ASSERT_FALSE(in.fail()) << line;
				// Columns counted from 0 in the order RW HW MM DD HH t p WR WG N x RF B D: 5 is t,
				// 12 is B and 13 is D.
				t.push_back(v[5]);
				b.push_back(v[12]);
				d.push_back(v[13]);
			}
			data = data || line.find("***") != std::string::npos;
		}
		ASSERT_EQ(t.size(), 8760u);

		ClimateDataLoader c;
		ASSERT_EQ(readTRY(DIR + name, c), "");
		// Every component has to be filled for the whole year, including those the file has no
		// column for.
		for (unsigned int k = 0; k < ClimateDataLoader::NUM_COMPONENTS; ++k)
			EXPECT_EQ(c.m_data[k].size(), 8760u) << k;
		EXPECT_NEAR(c.m_latitude, latitude, 0.01);
		EXPECT_NEAR(c.m_longitude, longitude, 0.01);
		EXPECT_DOUBLE_EQ(c.m_elevation, f.elevation);
		EXPECT_EQ(c.m_timeZone, 1);

		const std::vector<double> & T = c.m_data[ClimateDataLoader::TEMPERATURE];
		double mean = 0, columnMean = 0;
		for (unsigned int h = 0; h < 8760; ++h) {
			mean += T[h] / 8760;
			columnMean += t[h] / 8760;
		}
		// The yearly mean may differ slightly from the file's column; just the first and last
		// values are required to match exactly.
		EXPECT_NEAR(mean, columnMean, 0.5);
		EXPECT_EQ(T.front(), t.front());
		EXPECT_EQ(T.back(), t.back());
		EXPECT_GT(mean, 8);
		EXPECT_LT(mean, 13);

		// The direct radiation, turned back onto the horizontal with the sun in the middle of each
		// hour, gives the file's values hour by hour, but for the few that the clear-sky limit cuts
		// (0.3 %); a reader that misplaced the hours against the sun by one hour would miss by 15 %.
		ARO::SunPositionModel sun;
		sun.m_latitude = c.m_latitude * 0.01745329252;
		sun.m_longitude = c.m_longitude * 0.01745329252;
		double sumB = 0, deviation = 0, sumD = 0, sumDiffuse = 0;
		for (unsigned int h = 0; h < 8760; ++h) {
			// The middle of hour h is h * 3600 + 1800 s in standard time, so hour 0 is taken at
			// 00:30. The sun model needs solar time, hence both conversions.
			sun.setTime(ARO::SolarRadiationModel::apparentSolarTimeFromLocalMeanTime(
				ARO::SolarRadiationModel::localMeanTimeFromLocalStandardTime(h * 3600.0 + 1800, 1, c.m_longitude)));
			const double sinElevation = std::sin(sun.m_elevation);
			// Undoes the reader's division by sin(elevation). With the sun below the horizon the
			// direct part counts as 0.
			const double back = sinElevation > 0 ? c.m_data[ClimateDataLoader::DIRECT_RADIATION][h] * sinElevation : 0;
			// Absolute differences are summed so that hours that are too high and too low cannot
			// cancel out.
			deviation += std::fabs(back - b[h]);
			sumB += b[h];
			sumD += d[h];
			sumDiffuse += c.m_data[ClimateDataLoader::DIFFUSE_RADIATION][h];
		}
		// Diffuse radiation is taken over unchanged, and both sums add in the same order, so they
		// have to agree to within rounding.
		EXPECT_DOUBLE_EQ(sumDiffuse, sumD);
		EXPECT_LT(deviation, 0.01 * sumB);
	}
}
