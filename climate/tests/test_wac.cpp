// WAC climate files: annual and time-series fixtures, radiation split and malformed input.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>

#include "ARO_ClimateDataLoader.h"
#include "ARO_SolarRadiationModel.h"
#include "common/ClimateTestUtils.h"

using ARO::ClimateDataLoader;
using namespace climate_test;

namespace {

// Checks how ClimateDataLoader::readClimateDataWAC turns WAC text into climate data and which
// message it gives when the text is malformed. WACFile builds the text of an annual file from its
// fields, and a test changes single fields to get a variant, even one whose announced sizes
// disagree with the lines written. The text goes into a temporary directory and readWAC loads it,
// returning an empty string on success or the first message text on failure. Expected direct
// radiation comes from normalFromHorizontal, whose coordinates must match those written by text().
struct WACFile {
	unsigned int headerSize = 11;
	std::string timeZone = "1";
	std::string timeStep = "1";
	unsigned int lineCount = 8760;
	unsigned int columnCount = 10;
	std::string captions = "TIME\tTA\tHREL\tISGH\tISD\tWD\tWS\tRN\tILAH\tPSTA";
	/*! Data line d; the default matches the default captions. */
	std::function<std::string(unsigned int)> row;
	/*! Lines written (may differ from lineCount). */
	unsigned int writtenLines = 8760;

	std::string text() const {
		std::ostringstream out;
		out << "WAC\tclimate file\n" << headerSize << "\theader lines\n"
			<< "  Teststation \n" << "a comment\twith tab\n"
			<< "13.07\tlongitude [deg]\n" << "52.38\tlatitude [deg]\n" << "81\televation [m]\n"
			<< timeZone << "\ttime zone [h]\n" << timeStep << "\ttime step [h]\n"
			<< lineCount << "\tnumber of lines\n" << columnCount << "\tnumber of columns\n";
		for (unsigned int j = 12; j <= headerSize + 1; ++j)
			out << "further header line " << j << "\n";
		// Captions and data lines end in CRLF, the header lines above in LF, so each file read
		// here also exercises both line endings.
		out << captions << "\r\n";
		for (unsigned int d = 0; d < writtenLines; ++d)
			out << (row ? row(d) : defaultRow(d)) << "\r\n";
		return out.str();
	}

	// Ignores the hour: each default row bears this one stamp. The annual test takes its start
	// year 2005 from it, but a time series needs rows of its own.
	static std::string hourText(unsigned int) {
		// 2005-01-01 01:00 and so on; only the first line is evaluated in annual files
		return "2005-01-01 01:00";
	}

	static std::string defaultRow(unsigned int d) {
		// Hours 9 to 15 of each day have sun. Index 12 thus gives 300 global and 100 diffuse,
		// leaving 200 direct on the horizontal, while index 2 gives zero for both.
		const bool day = (d % 24 >= 9 && d % 24 <= 15);
		std::ostringstream out;
		// The order must follow the default captions. Humidity is a fraction and pressure is a
		// hundredth of the loaded value: 0.65 is expected back as 65 and 1013.25 as 101325.
		out << hourText(d) << '\t' << 10.5 << '\t' << 0.65 << '\t' << (day ? 300 : 0) << '\t' << (day ? 100 : 0)
			<< '\t' << 270 << '\t' << 3.5 << '\t' << 0.2 << '\t' << 310 << '\t' << 1013.25;
		return out.str();
	}
};

// Not usable for a file that does not exist: that failure carries a single text without the "Error
// reading file" frame expected below, so MalformedFiles calls the loader directly for it.
std::string readWAC(const std::string & path, ClimateDataLoader & c, bool headerOnly = false) {
	try {
		c.readClimateDataWAC(ZEP::Path(path), headerOnly);
	}
	catch (ZEP::Exception & ex) {
		const std::vector<std::string> msgs = messageTexts(ex);
		// The last text must name the file and the first one holds the specific cause. EXPECT is
		// needed here because the ASSERT macros only work in functions returning void.
		EXPECT_EQ(msgs.back(), "Error reading file '" + path + "'.");
		EXPECT_EQ(std::string(ex.location()), "[ClimateDataLoader::readClimateDataWAC]");
		return msgs.front();
	}
	return std::string();
}

// Converts with SolarRadiationModel itself, so a comparison checks which time, place, zone and
// horizontal intensity the loader feeds in, not the solar formulas.
double normalFromHorizontal(double t, double qHorizontal, int timeZone) {
	ARO::SolarRadiationModel m;
	// Degrees times pi/180 gives radians; 52.38 and 13.07 are the latitude and longitude that
	// text() writes.
	m.m_sunPositionModel.m_latitude = 52.38 * 0.01745329252;
	m.m_sunPositionModel.m_longitude = 13.07 * 0.01745329252;
	m.m_climateDataLoader.m_timeZone = timeZone;
	double q;
	m.convertHorizontalToNormalRadiation(t, qHorizontal, q);
	return q;
}

} // namespace


TEST(WACClimateFile, AnnualFileWithTimeColumn) {
	TempDir tmp;
	const std::string path = tmp.file("annual.wac");
	WACFile f;
	writeFile(path, f.text());
	ClimateDataLoader c;
	// Set beforehand to show that reading leaves it alone, as the fixture supplies no country.
	c.m_country = "kept";
	ASSERT_EQ(readWAC(path, c), "");
	EXPECT_EQ(c.m_city, "Teststation");
	EXPECT_EQ(c.m_comment, "a comment\twith tab");
	EXPECT_DOUBLE_EQ(c.m_longitude, 13.07);
	EXPECT_DOUBLE_EQ(c.m_latitude, 52.38);
	EXPECT_DOUBLE_EQ(c.m_elevation, 81);
	EXPECT_EQ(c.m_timeZone, 1);
	EXPECT_EQ(c.m_country, "kept");
	EXPECT_EQ(c.m_startYear, 2005);
	// Annual data has no time points; a value's hour follows from its index.
	EXPECT_TRUE(c.m_timePoints.empty());
	ASSERT_EQ(c.m_data[ClimateDataLoader::TEMPERATURE].size(), 8760u);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::TEMPERATURE][5], 10.5);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][5], 65);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::AIR_PRESSURE][5], 101325);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::RAIN][5], 0.2);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::WIND_DIRECTION][5], 270);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::WIND_VELOCITY][5], 3.5);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::LONGWAVE_COUNTER_RADIATION][5], 310);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::DIFFUSE_RADIATION][12], 100);
	// global 300 minus diffuse 100, turned to the plane normal to the sun
	const unsigned int k = 172 * 24 + 12;
	// k is 172 * 24 + 12 = 4140, noon of a summer day. An annual value stands for its whole hour,
	// so the sun is taken at the middle of it, 1800 s after the hour begins.
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::DIRECT_RADIATION][k], normalFromHorizontal(k * 3600.0 + 1800, 200, 1));
	// The sun is never at the zenith at this latitude, so the intensity normal to its rays must
	// exceed the 200 on the horizontal plane.
	EXPECT_GT(c.m_data[ClimateDataLoader::DIRECT_RADIATION][k], 200);
	EXPECT_EQ(c.m_data[ClimateDataLoader::DIRECT_RADIATION][2], 0);
	// Zero marks a column that was present and read; the second half of this test expects 1 | 2
	// for absent ones.
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::TEMPERATURE], 0);

	// without TIME column: start year 2007; both ISGH and ISDH: ISGH is used
	WACFile g;
	g.columnCount = 5;
	g.captions = "TA\tHREL\tISDH\tISGH\tISD";
	// At noon ISDH holds 999, far from ISGH minus ISD = 300 - 100 = 200, so the radiation check
	// below fails if the wrong column wins.
	g.row = [](unsigned int d) { return std::string(d % 24 == 12 ? "1\t0.5\t999\t300\t100" : "1\t0.5\t0\t0\t0"); };
	writeFile(path, g.text());
	ClimateDataLoader d;
	ASSERT_EQ(readWAC(path, d), "");
	EXPECT_EQ(d.m_startYear, 2007);
	EXPECT_DOUBLE_EQ(d.m_data[ClimateDataLoader::DIRECT_RADIATION][k], normalFromHorizontal(k * 3600.0 + 1800, 200, 1));
	// components without a column are missing
	for (unsigned int comp : { ClimateDataLoader::RAIN, ClimateDataLoader::WIND_DIRECTION, ClimateDataLoader::AIR_PRESSURE,
							   ClimateDataLoader::LONGWAVE_COUNTER_RADIATION, ClimateDataLoader::WIND_VELOCITY }) {
		// A component without a column is still filled, with the invalid marker at the sampled
		// index, and both check bits are set.
		EXPECT_EQ(d.m_data[comp][100], ARO::DATA_NOT_VALID);
		EXPECT_EQ(d.m_checkBits[comp], 1 | 2);
	}
}


TEST(WACClimateFile, TimeSeriesAndHeader) {
	TempDir tmp;
	const std::string path = tmp.file("series.wac");
	WACFile f;
	// A line count other than 8760 makes this a time series, which is only accepted with a TIME
	// column.
	f.lineCount = f.writtenLines = 100;
	f.headerSize = 10;		// the captions follow line 11 directly
	// Zones above 12 wrap around to the west: 23 - 24 = -1.
	f.timeZone = "23";
	f.columnCount = 5;
	f.captions = "TIME\tTA\tHREL\tISDH\tISD";
	f.row = [](unsigned int d) {
		char buf[64];
		// Line d lies d hours after March 1st and its temperature is d. For d = 99 that is March
		// 5th, 03:00, with 99 degrees, so a shifted line shows up at once.
		std::snprintf(buf, sizeof(buf), "2012-03-%02u %02u:00\t%u\t0.5\t%u\t20", 1 + d / 24, d % 24, d, d % 24 == 12 ? 150 : 0);
		return std::string(buf);
	};
	writeFile(path, f.text());
	ClimateDataLoader c;
	ASSERT_EQ(readWAC(path, c), "");
	EXPECT_EQ(c.m_timeZone, -1);
	EXPECT_EQ(c.m_startYear, 2012);
	ASSERT_EQ(c.m_timePoints.size(), 100u);
	// January and February count 31 + 28 = 59 days although 2012 is a leap year: time points
	// follow a 365-day year.
	const double march = 59 * 86400.0;
	EXPECT_DOUBLE_EQ(c.m_timePoints[0], march);
	EXPECT_DOUBLE_EQ(c.m_timePoints[99], march + 99 * 3600);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::TEMPERATURE][99], 99);
	// ISDH is already direct radiation, so 150 is used without subtracting the diffuse 20. The sun
	// is taken at the time point itself, without the half hour added for annual data.
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::DIRECT_RADIATION][12], normalFromHorizontal(march + 12 * 3600, 150, -1));
	// An absent column gets the length of the series, not that of a year.
	EXPECT_EQ(c.m_data[ClimateDataLoader::RAIN].size(), 100u);
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::RAIN], 1 | 2);

	// time zone 12 stays
	f.timeZone = "12";
	writeFile(path, f.text());
	ClimateDataLoader d;
	// With headerOnly the time zone is read but no data vector is filled. 12 is the largest zone
	// that does not wrap.
	ASSERT_EQ(readWAC(path, d, true), "");
	EXPECT_EQ(d.m_timeZone, 12);
	EXPECT_TRUE(d.m_data[0].empty());
}


TEST(WACClimateFile, MalformedFiles) {
	TempDir tmp;
	const std::string path = tmp.file("bad.wac");
	struct Case {
		std::string content;
		std::string message;
	};
	// Gives the text of a default file after one change, so that each case deviates from a valid
	// file only where it says so.
	auto with = [](const std::function<void(WACFile &)> & change) {
		WACFile f;
		change(f);
		return f.text();
	};
	const std::string good = WACFile().text();
	// The messages are compared word for word. Their total line number is the data line number
	// plus the announced header size, for instance 21 + 11 = 32.
	const Case cases[] = {
		{ "", "Error reading line 1." },
		{ "CLIMATE\n11\n", "Invalid file format, expected WAC in line 1." },
		{ "WAC\n", "Error reading number of header lines from line 2." },
		{ "WAC\nmany\n", "Error reading number of header lines from line 2." },
		{ "WAC\n-3\n", "Error reading number of header lines from line 2." },
		{ good.substr(0, good.find("81\t")), "Expected header lines (offset) 11, but got an error reading line #7." },
		{ with([](WACFile & f) { f.headerSize = 9; }), "Missing header lines, expected at least 9 lines." },
		// announced sizes far beyond the file are reported, not allocated
		{ "WAC\n4294967295\n" + std::string(20, '\n'),
		  "Expected header lines (offset) 4294967295, but got an error reading line #23." },
		{ with([](WACFile & f) { f.lineCount = 4294967295u; f.writtenLines = 3; f.row = [](unsigned int d) {
			return "2012-01-01 0" + std::to_string(d) + ":00\t1\t0.5\t0\t0\t0\t0\t0\t0\t1000"; }; }),
		  "Error reading data line #4 (total line #15), last successfully read line was "
		  "'2012-01-01 02:00\t1\t0.5\t0\t0\t0\t0\t0\t0\t1000'." },
		{ with([](WACFile & f) { f.headerSize = 0; }), "Missing header lines, expected at least 9 lines." },
		{ good.substr(0, good.find("TIME")), "Error reading last header line with table captions." },
		{ with([](WACFile & f) { f.timeZone = "east"; }), "Could not convert 'east' into value." },
		{ with([](WACFile & f) { f.captions = "TA\tHREL\tISGH\tISD\tWD\tWS\tRN\tILAH\tPSTA\tX"; f.lineCount = 8759; }),
		  "WAC files without time column must be annual climate data files with 8760 values spaced at 1 h time "
		  "difference." },
		{ with([](WACFile & f) { f.captions = "TA\tHREL\tISGH\tISD\tWD\tWS\tRN\tILAH\tPSTA\tX"; f.timeStep = "0.5"; }),
		  "WAC files without time column must be annual climate data files with 8760 values spaced at 1 h time "
		  "difference." },
		{ with([](WACFile & f) { f.captions = "TIME\tT\tHREL\tISGH\tISD\tWD\tWS\tRN\tILAH\tPSTA"; }),
		  "Missing air temperature column (TA)." },
		{ with([](WACFile & f) { f.captions = "TIME\tTA\tRH\tISGH\tISD\tWD\tWS\tRN\tILAH\tPSTA"; }),
		  "Missing relative humidity column (HREL)." },
		{ with([](WACFile & f) { f.captions = "TIME\tTA\tHREL\tIS\tISD\tWD\tWS\tRN\tILAH\tPSTA"; }),
		  "Missing direct radiation or global radiation, either must be present!" },
		{ with([](WACFile & f) { f.captions = "TIME\tTA\tHREL\tISGH\tIS\tWD\tWS\tRN\tILAH\tPSTA"; }),
		  "Diffuse radiation is required to split global radiation into direct radiation component!" },
		{ with([](WACFile & f) { f.captions = "TIME\tTA\tHREL\tISDH\tIS\tWD\tWS\tRN\tILAH\tPSTA"; }),
		  "Missing diffuse radiation column (ISD)." },
		{ with([](WACFile & f) { f.writtenLines = 20; }),
		  "Error reading data line #21 (total line #32), last successfully read line was '" +
		  WACFile::defaultRow(19) + "'." },
		{ with([](WACFile & f) { f.writtenLines = 0; }),
		  "Error reading data line #1 (total line #12), last successfully read line was '" + WACFile().captions + "'." },
		{ with([](WACFile & f) { f.row = [](unsigned int d) { return d == 4 ? std::string(" \t") : WACFile::defaultRow(d); }; }),
		  "Missing data, empty line encountered in data line #5 (total line #16), expected 8760 lines of data." },
		{ with([](WACFile & f) { f.row = [](unsigned int d) { return WACFile::defaultRow(d) + (d == 6 ? "\t1" : ""); }; }),
		  "Error reading data line #7 (total line #18); not enough columns (expected 10 columns, got 11 columns)!" },
		{ with([](WACFile & f) { f.columnCount = 9; }),
		  "Error reading data line #1 (total line #12); not enough columns (expected 9 columns, got 10 columns)!" },
		{ with([](WACFile & f) { f.columnCount = 3; f.captions = "TIME\tTA\tHREL\tISGH\tISD"; }),
		  "Error reading data line #1 (total line #12); not enough columns (expected 3 columns, got 10 columns)!" },
		{ with([](WACFile & f) { f.columnCount = 5; f.row = [](unsigned int) { return std::string("2005-01-01 01:00\t1\t0.5\t0\t0"); }; }),
		  "Error reading data line #1 (total line #12); column 'WD' is missing." },
		{ with([](WACFile & f) { f.row = [](unsigned int d) {
			return d == 9 ? std::string("2005-01-01 10:00\t1\t0.5\t100\t120\t0\t0\t0\t0\t1000") : WACFile::defaultRow(d); }; }),
		  "Error in line #10 (total line #21): global radiation intensity must not be smaller than diffuse radiation "
		  "intensity!" },
		{ with([](WACFile & f) { f.row = [](unsigned int d) {
			return d == 2 ? std::string("2005-01-01 03:00\twarm\t0.5\t0\t0\t0\t0\t0\t0\t1000") : WACFile::defaultRow(d); }; }),
		  "Could not convert 'warm' into value." },
		{ with([](WACFile & f) { f.row = [](unsigned int d) {
			// The bad stamp sits in the first row, the one whose date counts in an annual file.
			return d == 0 ? std::string("yesterday\t1\t0.5\t0\t0\t0\t0\t0\t0\t1000") : WACFile::defaultRow(d); }; }),
		  "Error parsing date/time entry in line #1 (total line #12)" },
		{ with([](WACFile & f) { f.lineCount = f.writtenLines = 10; f.row = [](unsigned int d) {
			return std::string(d == 3 ? "2012-13-01 00:00" : "2012-01-01 00:00") + "\t1\t0.5\t0\t0\t0\t0\t0\t0\t1000"; }; }),
		  "Error parsing date/time entry in line #4 (total line #15)" },
	};
	for (const Case & tc : cases) {
		writeFile(path, tc.content);
		// A new loader for each case keeps data from an earlier failed read out of the next one.
		ClimateDataLoader c;
		EXPECT_EQ(readWAC(path, c), tc.message);
	}

	ClimateDataLoader c;
	ZEP::Exception ex;
	// The file is checked before any line is read, so exactly one text is expected, without the
	// frame that readWAC looks for.
	CLIMATE_EXPECT_EXCEPTION(c.readClimateDataWAC(ZEP::Path(tmp.file("none.wac")), false), ex);
	EXPECT_EQ(messageTexts(ex), std::vector<std::string>{
		"Climate data file '" + tmp.file("none.wac") + "' does not exist or is not accessible." });
}
