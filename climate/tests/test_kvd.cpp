// KVD files, expansion to hourly data and KVD climate directories.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_Path.h>
#include <ZEP_Unit.h>

#include "ARO_ClimateDataLoader.h"
#include "ARO_SolarRadiationModel.h"
#include "common/ClimateTestUtils.h"

using ARO::ClimateDataLoader;
using namespace climate_test;

namespace {

// 365 d of 86400 s. It equals 8760 * 3600 exactly in a double, so the last hour end of a year can
// be compared with it using ==.
const double YEAR = 31536000.0;

struct KVDResult {
	ClimateDataLoader::ReadFunctionReturnValues code;
	std::vector<double> timePoints;
	std::vector<double> values;
	std::string comment;
	// Preset with a marker, so that a test can tell an argument the reader left alone from one it
	// set to an empty string.
	std::string quantity = "unchanged";
	ZEP::Unit unit;
	std::string message;
};

// Starts from a new KVDResult on each call, so nothing from an earlier read can show up in the
// vectors or texts being checked.
KVDResult readKVD(const std::string & path) {
	KVDResult r;
	r.code = ClimateDataLoader::readKVDFile(ZEP::Path(path), r.timePoints, r.values, r.comment, r.quantity, r.unit,
											r.message);
	return r;
}

/*! Hourly KVD text of a whole year, value of hour end k = f(k). */
template <typename F>
std::string annualKVD(const std::string & quantityLine, F f) {
	std::ostringstream out;
	out << "# generated\n" << quantityLine << "\n";
	// Runs from 1 because KVD points are hour ends: k = 1 gives "0 01:00:00", k = 24 gives "1
	// 00:00:00" and k = 8760 gives "365 00:00:00".
	for (unsigned int k = 1; k <= 8760; ++k) {
		const unsigned int s = k * 3600;
		char buf[64];
		std::snprintf(buf, sizeof(buf), "%u %02u:00:00 ", s / 86400, (s % 86400) / 3600);
		// The stream prints six significant digits by default, enough for the values used here,
		// such as 282.15.
		out << buf << f(k) << "\n";
	}
	return out.str();
}

} // namespace


TEST(KVDFile, ReadsCommentQuantityAndData) {
	MessageRecorder rec;
	TempDir tmp;
	const std::string path = tmp.file("a.kvd");
	// Expected reading: only the comment before the quantity line is kept, without its "#" and
	// blanks, and the bare "#" adds nothing. Times may be written with colons or blanks, so "0 1
	// 30 0" is 3600 + 1800 = 5400 s. A trailing "# note", an empty line and a "\r\n" line end do
	// not disturb the data.
	writeFile(path, "#  Station comment\n#\n\n  \t\nTEMPER C\n# later comment\n0 01:00:00 5.0\n"
					"0 1 30 0 5.5 # note\n\n1 00:00:00 -2e1\r\n");
	KVDResult r = readKVD(path);
	EXPECT_EQ(r.code, ClimateDataLoader::READ_OK);
	EXPECT_EQ(r.comment, "Station comment\n");
	EXPECT_EQ(r.quantity, "TEMPER");
	EXPECT_EQ(r.unit.name(), "C");
	EXPECT_EQ(r.timePoints, (std::vector<double>{ 3600, 5400, 86400 }));
	EXPECT_EQ(r.values, (std::vector<double>{ 5, 5.5, -20 }));
	EXPECT_EQ(rec.count(ZEP::MT_PROGRESS, path + "\n"), 1u);

	// a file that ends before its quantity line
	writeFile(path, "# only a comment\n\n");
	r = readKVD(path);
	// READ_OK does not promise data: a file with comments only also returns it, so callers have to
	// look at the time points themselves.
	EXPECT_EQ(r.code, ClimateDataLoader::READ_OK);
	EXPECT_EQ(r.quantity, "unchanged");
	EXPECT_TRUE(r.timePoints.empty());

	r = readKVD(tmp.file("none.kvd"));
	EXPECT_EQ(r.code, ClimateDataLoader::READ_CANNOT_OPEN_FILE);
	EXPECT_EQ(r.comment, "");
	// A directory exists and on Linux may even open as a stream, with only the reads failing. It
	// has to be reported like a missing file.
	r = readKVD(tmp.dir());
	EXPECT_EQ(r.code, ClimateDataLoader::READ_CANNOT_OPEN_FILE);
}


TEST(KVDFile, BadLines) {
	MessageRecorder rec;
	TempDir tmp;
	const std::string path = tmp.file("bad.kvd");
	struct Case {
		std::string content;
		ClimateDataLoader::ReadFunctionReturnValues code;
		std::string message;
	};
	// The number in each message counts comment and blank lines too, so the bad header after "# c"
	// and an empty line is "#  3". Time points must strictly increase: a repeated 02:00:00 fails
	// just like a step back. The hour 99999999999 does not fit into 32 bits and must be a format
	// error, not a wrapped time. For a line of two million characters the message holds a short
	// note instead of the text.
	const Case cases[] = {
		{ "# c\n\nTEMPER Celsius\n", ClimateDataLoader::READ_BAD_HEADER, "#  3: TEMPER Celsius" },
		{ "TEMPER\n", ClimateDataLoader::READ_BAD_HEADER, "#  1: TEMPER" },
		{ "TEMPER C\n0 01:00:00 5.0 degrees\n", ClimateDataLoader::READ_INVALID_LINE_FORMAT, "#  2: 0 01:00:00 5.0 degrees" },
		{ "TEMPER C\n0 01:00:00\n", ClimateDataLoader::READ_INVALID_LINE_FORMAT, "#  2: 0 01:00:00" },
		{ "TEMPER C\n0 01:00:00 warm\n", ClimateDataLoader::READ_INVALID_LINE_FORMAT, "#  2: 0 01:00:00 warm" },
		{ "TEMPER C\n0 01:00:00 5\n0 02:00:00 5\n0 02:00:00 6\n", ClimateDataLoader::READ_INVALID_TIME_POINT,
		  "#  4: 0 02:00:00 6" },
		{ "TEMPER C\n0 03:00:00 5\n0 02:00:00 6\n", ClimateDataLoader::READ_INVALID_TIME_POINT, "#  3: 0 02:00:00 6" },
		{ "TEMPER C\n0 99999999999:00:00 5\n", ClimateDataLoader::READ_INVALID_LINE_FORMAT, "#  2: 0 99999999999:00:00 5" },
		{ std::string(2000000, 'x'), ClimateDataLoader::READ_BAD_HEADER, "#  1: (line too long)" },
		{ "TEMPER C\n" + std::string(2000000, '1'), ClimateDataLoader::READ_INVALID_LINE_FORMAT, "#  2: (line too long)" },
	};
	// Each case overwrites the same file, so the cases do not depend on each other.
	for (const Case & tc : cases) {
		writeFile(path, tc.content);
		const KVDResult r = readKVD(path);
		EXPECT_EQ(r.code, tc.code) << tc.message;
		EXPECT_EQ(r.message, tc.message);
	}
	// the caller's text for a bad quantity line in line 3
	EXPECT_EQ(ClimateDataLoader::composeErrorText(ClimateDataLoader::READ_BAD_HEADER, ZEP::Path(path),
												  "#  3: TEMPER Celsius"),
			  "Bad header format in line #  3: TEMPER Celsius");
}


TEST(KVDFile, ExpandToAnnualHourlyData) {
	// points 3600 (2), 10800 (2), then hourly up to the end of the year: 7200 is filled in
	std::vector<double> tp{ 3600, 10800 };
	std::vector<double> v{ 2, 2 };
	// From here each value is its hour number, 14400 / 3600 = 4 up to 8760, so a value shifted by
	// the insertion at 7200 s would be noticed.
	for (double t = 14400; t <= YEAR; t += 3600) {
		tp.push_back(t);
		v.push_back(t / 3600);
	}
	// Copied before the call because the expansion changes both vectors in place; the copies
	// become the first failing case below.
	std::vector<double> tp2 = tp, v2 = v;
	ClimateDataLoader::expandToAnnualHourlyData(tp, v);
	ASSERT_EQ(tp.size(), 8760u);
	EXPECT_EQ(tp[1], 7200);
	EXPECT_EQ(v[1], 2);
	EXPECT_EQ(tp[8759], YEAR);
	EXPECT_EQ(v[8759], 8760);

	// a series listing only changes
	std::vector<double> sparseT{ 3600, 7200000, YEAR };
	std::vector<double> sparseV{ 1, 1, 1 };
	ClimateDataLoader::expandToAnnualHourlyData(sparseT, sparseV);
	EXPECT_EQ(sparseT.size(), 8760u);
	EXPECT_EQ(sparseV[5000], 1);

	// starting at 0: the value at 0 moves to the end of the year
	std::vector<double> zt, zv;
	// The series already has 8760 points, from 0 to YEAR - 3600. Point 0 is the same moment as 365
	// d in cyclic use, so after the move index k again means the end of hour k + 1.
	for (unsigned int k = 0; k < 8760; ++k) {
		zt.push_back(k * 3600.0);
		zv.push_back(k);
	}
	ClimateDataLoader::expandToAnnualHourlyData(zt, zv);
	EXPECT_EQ(zt.front(), 3600);
	EXPECT_EQ(zv.front(), 1);
	EXPECT_EQ(zt.back(), YEAR);
	EXPECT_EQ(zv.back(), 0);

	struct Case {
		std::vector<double> tp, v;
		std::string message;
	};
	// The gap at 7200 s now lies between 2 and 3. Gaps are filled only between equal values, so
	// this one must be refused.
	v2[1] = 3;
	// Points must be whole, non-negative multiples of 3600 s: 5400 is one and a half hours, 7200.5
	// has a fraction and -3600 is negative. The pair 3600 and 7200 stops long before 365 d and is
	// answered with the same "more than 8760" text as a series that grows too long.
	const Case cases[] = {
		{ tp2, v2, "Missing hourly value and previous value '2' (at time point 3600 s) and next value '3' differ." },
		{ { 3600 }, { 1 }, "Missing data, at least two time points are required." },
		{ { 3600, YEAR + 3600 }, { 1, 1 }, "Time points must not exceed 365 d for cyclic use." },
		{ { 0, YEAR }, { 1, 1 }, "Must not have time point 0 d and 365 d for cyclic use." },
		{ { 3600, 5400 }, { 1, 1 }, "Time point '5400' is not a valid hourly value in seconds." },
		{ { 3600, 7200.5 }, { 1, 1 }, "Time point '7200.5' is not a valid hourly value in seconds." },
		{ { 3600, -3600 }, { 1, 1 }, "Time point '-3600' is not a valid hourly value in seconds." },
		{ { 3600, 7200 }, { 1, 1 }, "Error in expansion algorithm, more than 8760 hourly values in data series." },
		// back and forth in time would grow the series without end
		{ { 3600, YEAR - 3600, 7200, YEAR - 3600, 7200, YEAR }, { 1, 1, 1, 1, 1, 1 },
		  "Error in expansion algorithm, more than 8760 hourly values in data series." },
	};
	for (const Case & tc : cases) {
		// Working copies, since the function edits its arguments and the cases are const.
		std::vector<double> t = tc.tp, val = tc.v;
		ZEP::Exception ex;
		CLIMATE_EXPECT_EXCEPTION(ClimateDataLoader::expandToAnnualHourlyData(t, val), ex);
		EXPECT_EQ(std::string(ex.what()), tc.message);
	}
}


TEST(KVDFile, ClimateDirectory) {
	MessageRecorder rec;
	TempDir tmp;
	const std::string dir = tmp.dir();
	// Written in K although the loader stores C, so the import has to convert: hour 1 holds 274.15
	// K and must arrive as 1.
	writeFile(tmp.file("Temperature.kvd"), annualKVD("Temperature K", [](unsigned int k) { return 273.15 + (k % 10); }));
	// Two equal points are enough for a whole year; the import expands them to 8760 values.
	writeFile(tmp.file("RelativeHumidity.kvd"), "RelHum %\n0 01:00:00 70\n365 00:00:00 70\n");
	writeFile(tmp.file("DirectRadiation.kvd"), annualKVD("DirRad W/m2", [](unsigned int k) { return k % 24 == 13 ? 200 : 0; }));
	writeFile(tmp.file("DiffuseRadiation.kvd"), annualKVD("DifRad W/m2", [](unsigned int k) { return k % 24 == 13 ? 90 : 0; }));
	writeFile(tmp.file("WindDirection.kvd"), annualKVD("WindDir Deg", [](unsigned int k) { return k % 360; }));
	writeFile(tmp.file("WindVelocity.kvd"), annualKVD("WindVel m/s", [](unsigned int) { return 3; }));
	writeFile(tmp.file("SkyRadiation.kvd"), annualKVD("SkyRad W/m2", [](unsigned int) { return 300; }));
	writeFile(tmp.file("TotalPressure.kvd"), annualKVD("GasPressure Pa", [](unsigned int) { return 101000; }));
	// no VerticalRain.kvd

	ARO::SolarRadiationModel solar;
	// The model takes radians; 0.01745329252 is pi / 180, so 52.38 degrees become about 0.914.
	solar.m_sunPositionModel.m_latitude = 52.38 * 0.01745329252;
	solar.m_sunPositionModel.m_longitude = 13.07 * 0.01745329252;
	solar.m_climateDataLoader.m_timeZone = 1;
	// Taken after latitude, longitude and time zone are set and before the import uses solar, so
	// the expected radiation comes from a separate model of the same place.
	ARO::SolarRadiationModel check = solar;

	ClimateDataLoader c;
	// City, start year and the text in missing are preset to show that the import keeps the first
	// two and appends to the third.
	c.m_city = "kept";
	c.m_startYear = 2001;
	std::string missing = "earlier\n";
	ASSERT_NO_THROW(c.readClimateDataKVDDirectory(ZEP::Path(dir), solar, missing));
	EXPECT_EQ(missing, "earlier\n" + dir + "/VerticalRain.kvd\n");
	EXPECT_EQ(c.m_city, "kept");
	EXPECT_EQ(c.m_startYear, 2001);
	EXPECT_TRUE(c.m_timePoints.empty());
	EXPECT_EQ(c.m_cloudIndex.size(), 8760u);
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp)
		ASSERT_EQ(c.m_data[comp].size(), 8760u);
	// index k holds the value at the end of hour k + 1 ... the file's point (k + 1) * 3600
	EXPECT_NEAR(c.m_data[ClimateDataLoader::TEMPERATURE][0], 1, 1e-9);
	EXPECT_NEAR(c.m_data[ClimateDataLoader::TEMPERATURE][8], 9, 1e-9);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][4000], 70);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::WIND_DIRECTION][9], 10);
	// A missing file does not stop the import. The component gets 8760 entries of DATA_NOT_VALID,
	// which sets bit 1 (no usable values) and bit 2 (missing entries).
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::RAIN], 1 | 2);
	EXPECT_EQ(c.m_data[ClimateDataLoader::RAIN][0], ARO::DATA_NOT_VALID);
	// Index 4140 is hour 4141, and 4141 % 24 = 13, the one hour of the day with radiation. Day 172
	// is in late June.
	const unsigned int k = 172 * 24 + 12;	// file time (k + 1) * 3600 holds 200 W/m2 on the horizontal
	double expected;
	check.convertHorizontalToNormalRadiation((k + 1) * 3600.0, 200, expected);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::DIRECT_RADIATION][k], expected);
	// The sun is never overhead at this latitude, so radiation normal to the beam must exceed its
	// horizontal part.
	EXPECT_GT(expected, 200);

	// incompatible unit, bad line and bad series: every message names the file
	struct Case {
		std::string content;
		std::string message;
	};
	const Case cases[] = {
		{ "Temperature W/m2\n0 01:00:00 1\n365 00:00:00 1\n",
		  "Incompatible units in file '" + dir + "/Temperature.kvd'. Expected 'C', got 'W/m2'." },
		{ "Temperature C\n0 01:00:00 1\n0 01:00:00 2\n",
		  "Invalid time point (non monotonic increasing or duplicate time point in line #  3: 0 01:00:00 2" },
		{ "Temperature C\n0 01:00:00 1\n", "Missing data, at least two time points are required." },
		{ "Temperature C\n0 01:00:00 1\n0 03:00:00 2\n365 00:00:00 2\n",
		  "Missing hourly value and previous value '1' (at time point 3600 s) and next value '2' differ." },
	};
	// The other files stay valid from above, so Temperature.kvd alone can cause the exception.
	for (const Case & tc : cases) {
		writeFile(tmp.file("Temperature.kvd"), tc.content);
		ClimateDataLoader d;
		std::string m;
		ZEP::Exception ex;
		CLIMATE_EXPECT_EXCEPTION(d.readClimateDataKVDDirectory(ZEP::Path(dir), solar, m), ex);
		const std::vector<std::string> msgs = messageTexts(ex);
		// Guards the index msgs.size() - 2 below. The texts run from the cause to the outermost
		// context. A cause such as "Missing data, ..." does not name the file, so the text before
		// the last one has to.
		ASSERT_GE(msgs.size(), 3u);
		EXPECT_EQ(msgs.front(), tc.message);
		EXPECT_EQ(msgs[msgs.size() - 2], "Error importing KVD file '" + dir + "/Temperature.kvd'.");
		EXPECT_EQ(msgs.back(), "Error importing KVD files from climate data directory.");
		EXPECT_EQ(std::string(ex.location()), "[ClimateDataLoader::readClimateDataKVDDirectory]");
	}
}
