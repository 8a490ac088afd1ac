// EPW weather files: the real TMY3 file, small fixtures, malformed input and the writer.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>

#include "ARO_ClimateDataLoader.h"
#include "common/ClimateTestUtils.h"

using ARO::ClimateDataLoader;
using namespace climate_test;

namespace {

// MV_SHARED_DIR has to be a string literal macro, as it is joined with the path at compile time.
const char * const SF_FILE = MV_SHARED_DIR "/data/climate/USA_CA_San.Francisco.Intl.AP.724940_TMY3.epw";

/*! The 35 fields of data line h of our fixture. */
std::vector<std::string> fixtureFields(unsigned int h) {
	// h counts from 0 while the day and hour fields count from 1: h = 25 gives day 2, hour 2. The
	// month stays 1 and the day just runs on to 365 or 366, so these lines are no real calendar
	// dates.
	const unsigned int day = h / 24;
	std::vector<std::string> f(35);
	f[0] = "2001"; f[1] = "1"; f[2] = ZEP::val2string(day + 1); f[3] = ZEP::val2string(h % 24 + 1); f[4] = "60";
	f[5] = "?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9";
	f[6] = ZEP::val2string(10 + 0.1 * (h % 50));		// temperature
	f[7] = "5.0";
	f[8] = ZEP::val2string(40 + h % 50);				// relative humidity
	f[9] = ZEP::val2string(100000 + h % 300);			// pressure
	f[10] = "0"; f[11] = "0";
	f[12] = ZEP::val2string(280 + h % 40);				// long-wave
	f[13] = "0";
	// Direct radiation is non-zero for h % 24 from 9 to 15, diffuse radiation one hour longer on
	// both sides.
	f[14] = ZEP::val2string((h % 24 >= 9 && h % 24 <= 15) ? 300 + h % 17 : 0);
	f[15] = ZEP::val2string((h % 24 >= 8 && h % 24 <= 16) ? 80 + h % 11 : 0);
	f[16] = "0"; f[17] = "0"; f[18] = "0"; f[19] = "0";
	// Spreads the directions over the circle; h = 20 gives 140, which a test checks.
	f[20] = ZEP::val2string((h * 7) % 360);
	f[21] = ZEP::val2string(0.5 * (h % 12));
	f[22] = ZEP::val2string(h % 11);					// sky cover in tenths
	f[23] = "5"; f[24] = "16.0"; f[25] = "77777"; f[26] = "9"; f[27] = "999999999";
	f[28] = "110"; f[29] = "0.1"; f[30] = "0"; f[31] = "88"; f[32] = "0.16"; f[33] = "0.0"; f[34] = "1.0";
	return f;
}

// Puts commas only between fields, so 35 fields stay 35 when the line is split again, empty ones
// included.
std::string joinFields(const std::vector<std::string> & f) {
	std::string s;
	for (std::size_t i = 0; i < f.size(); ++i)
		s += (i ? "," : "") + f[i];
	return s;
}

// Ten fields with the keyword; the reader refuses a location line with nine.
const char * const FIXTURE_LOCATION = "LOCATION,Teststadt,BB,Germany,own data,103790,52.38,13.07,1.0,81.0";

/*! An EPW text: location line, four header lines, comments, data period, then the data lines;
	the tweak may change fields of any line. */
std::string makeEPW(unsigned int hours,
					const std::function<void(unsigned int, std::vector<std::string> &)> & tweak = nullptr,
					bool secondCommentLine = true, const std::string & location = FIXTURE_LOCATION)
{
	// The location and data lines end in CRLF and the other header lines in LF, so the reader has
	// to cope with both in one file.
	std::ostringstream out;
	out << location << "\r\n"
		<< "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\n"
		<< "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\n"
		<< "COMMENTS 1,  first comment line \n";
	// Without this line the header has seven lines instead of eight, and the reader must find the
	// start of the data by content and not by a fixed count.
	if (secondCommentLine)
		out << "COMMENTS 2,second line\n";
	out << "DATA PERIODS,1,1,Data,Monday, 1/ 1,12/31\n";
	for (unsigned int h = 0; h < hours; ++h) {
		// The fields are built anew for each hour, so a tweak changes just the line it is called
		// for. It may also remove fields, as joinFields takes whatever is left.
		std::vector<std::string> f = fixtureFields(h);
		// Calling an empty std::function would throw, and the default argument is one.
		if (tweak)
			tweak(h, f);
		out << joinFields(f) << "\r\n";
	}
	return out.str();
}

// Builds a complete annual data set that the EPW writer accepts: 8760 values in every component
// and no time points. Tests copy it or break one thing in it, and several expected texts depend on
// its formulas, so a change here has to be carried over to them.
ClimateDataLoader annualLoader() {
	ClimateDataLoader c;
	c.m_city = "Teststadt";
	c.m_country = "Germany";
	c.m_source = "own data";
	c.m_wmoCode = "103790";
	c.m_latitude = 52.383333;
	c.m_longitude = 13.066667;
	c.m_timeZone = 1;
	c.m_elevation = 81.5;
	c.m_startYear = 2010;
	// The line break divides the text between the two comment lines of an EPW file.
	c.m_comment = "first line\nsecond line";
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp)
		c.m_data[comp].resize(8760);
	for (unsigned int k = 0; k < 8760; ++k) {
		const unsigned int hod = k % 24;
		// Rises from -5 to about 22.4 with more digits than the file keeps, which is why reading
		// back needs a tolerance.
		c.m_data[ClimateDataLoader::TEMPERATURE][k] = -5 + 0.00312345 * k;
		// Runs from 30 to 99. The last hour gives 30 + 8759 % 70 = 39, the humidity quoted in an
		// expected writer message.
		c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][k] = 30 + (k % 70);
		c.m_data[ClimateDataLoader::DIRECT_RADIATION][k] = (hod >= 10 && hod <= 14) ? 123.456 + k % 100 : 0;
		c.m_data[ClimateDataLoader::DIFFUSE_RADIATION][k] = (hod >= 7 && hod <= 17) ? 45.6789 + k % 30 : 0;
		c.m_data[ClimateDataLoader::WIND_DIRECTION][k] = (k * 13) % 360;
		c.m_data[ClimateDataLoader::WIND_VELOCITY][k] = 0.1 * (k % 150);
		c.m_data[ClimateDataLoader::LONGWAVE_COUNTER_RADIATION][k] = 250 + 0.0123 * k;
		c.m_data[ClimateDataLoader::AIR_PRESSURE][k] = 99000 + k % 2000;
		// Hour 0 has rain and hour 1 has none; the tests look at both.
		c.m_data[ClimateDataLoader::RAIN][k] = (k % 10 == 0) ? 1.5 : 0;
	}
	// Has to come after the data is filled in, so that the check bits describe the final values.
	c.updateCheckBits();
	return c;
}

// Empty tokens are kept so that an index into the result is still the column number in the file.
std::vector<std::string> splitFields(const std::string & line) {
	std::vector<std::string> f;
	ZEP::explode(line, f, ",", ZEP::EF_KEEP_EMPTY_TOKENS);
	return f;
}

// Lists hidden files too, so a leftover temporary file is found even if its name starts with a
// dot. A directory that cannot be opened gives an empty list, which a check for exactly one entry
// would notice.
std::vector<std::string> dirEntries(const std::string & dir) {
	std::vector<std::string> names;
	DIR * d = opendir(dir.c_str());
	if (d == nullptr)
		return names;
	while (dirent * e = readdir(d)) {
		// The name is copied at once because the entry may be overwritten by the next readdir
		// call.
		const std::string n = e->d_name;
		if (n != "." && n != "..")
			names.push_back(n);
	}
	closedir(d);
	return names;
}

} // namespace


TEST(EPWClimateFile, RealTMY3File) {
	ClimateDataLoader c;
	// Goes through the general entry point, which picks the EPW reader by the file extension.
	ASSERT_NO_THROW(c.readClimateData(ZEP::Path(SF_FILE), false));

	EXPECT_EQ(c.m_city, "San Francisco Intl Ap");
	EXPECT_EQ(c.m_country, "USA");
	EXPECT_EQ(c.m_source, "TMY3");
	EXPECT_EQ(c.m_wmoCode, "724940");
	EXPECT_DOUBLE_EQ(c.m_latitude, 37.62);
	EXPECT_DOUBLE_EQ(c.m_longitude, -122.40);
	EXPECT_EQ(c.m_timeZone, -8);
	EXPECT_DOUBLE_EQ(c.m_elevation, 2.0);
	EXPECT_EQ(c.m_startYear, 1999);
	EXPECT_EQ(c.m_comment.substr(0, 33), "Custom/User Format -- WMO#724940;");
	// The line break in the search text shows that the second comment line was appended to the
	// first.
	EXPECT_NE(c.m_comment.find("\n-- Ground temps produced"), std::string::npos);
	// Empty time points stand for annual hourly data.
	EXPECT_TRUE(c.m_timePoints.empty());

	// hand-checked rows: 1 January 01:00 and 13:00
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::TEMPERATURE][0], 7.2);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][0], 90);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::AIR_PRESSURE][0], 102200);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::LONGWAVE_COUNTER_RADIATION][0], 290);
	// Sky cover in tenths is scaled by 0.8: 2 tenths become 1.6.
	EXPECT_DOUBLE_EQ(c.m_cloudIndex[0], 1.6);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::TEMPERATURE][12], 10.6);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][12], 83);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::DIRECT_RADIATION][12], 532);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::DIFFUSE_RADIATION][12], 156);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::WIND_DIRECTION][12], 50);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::WIND_VELOCITY][12], 1.5);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::LONGWAVE_COUNTER_RADIATION][12], 297);
	EXPECT_DOUBLE_EQ(c.m_cloudIndex[12], 0);

	// annual means against the file text itself
	const std::vector<std::string> lines = readLines(SF_FILE);
	// Eight header lines and 8760 data lines.
	ASSERT_EQ(lines.size(), 8768u);
	// EPW column of each component, in the order of the component enum: temperature is column 6,
	// air pressure, the last one here, column 9. Rain would be the ninth and is left out because
	// it is not read from EPW files. A change of the enum order must be repeated here.
	const unsigned int fields[] = { 6, 8, 14, 15, 20, 21, 12, 9 };
	for (unsigned int comp = 0; comp < 8; ++comp) {
		double sumFile = 0;
		for (unsigned int h = 0; h < 8760; ++h)
			sumFile += std::stod(splitFields(lines[8 + h])[fields[comp]]);
		ASSERT_EQ(c.m_data[comp].size(), 8760u);
		double sum = 0;
		for (double v : c.m_data[comp])
			sum += v;
		EXPECT_NEAR(sum / 8760, sumFile / 8760, 1e-9) << "component " << comp;
		// Bit 2 is the one set in the fixture test when a column contains a missing-value marker,
		// so here it must be clear.
		EXPECT_EQ(c.m_checkBits[comp] & 2, 0) << "component " << comp;
	}
	// rain is never taken from EPW files; the cloud index is on the scale 0..8
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::RAIN], 1 | 2);
	EXPECT_TRUE(c.hasValidCloudIndexData());
	// The last hour is compared on its own, because a shift by one line would hardly show in the
	// annual mean.
	EXPECT_EQ(c.m_data[ClimateDataLoader::TEMPERATURE][8759], std::stod(splitFields(lines[8767])[6]));
}


TEST(EPWClimateFile, FixtureValuesAndMarkers) {
	TempDir tmp;
	const std::string path = tmp.file("fixture.epw");
	writeFile(path, makeEPW(8760, [](unsigned int h, std::vector<std::string> & f) {
		// 99.9 marks a missing temperature, while 99.8 in the next hour is a normal value. Only
		// the marker itself may be turned into DATA_NOT_VALID, not everything close to it.
		if (h == 3) f[6] = "99.9";
		if (h == 4) f[6] = "99.8";
		if (h == 5) f[8] = "999";
		if (h == 6) f[22] = "99";
		if (h == 7) f[9] = "999999";
		if (h == 8) f[14] = "9999";
		// The largest valid sky cover: 10 tenths become 8.
		if (h == 9) f[22] = "10";
	}));
	ClimateDataLoader c;
	c.readClimateDataEPW(ZEP::Path(path), false);
	EXPECT_EQ(c.m_city, "Teststadt");
	EXPECT_EQ(c.m_country, "Germany");
	EXPECT_EQ(c.m_source, "own data");
	EXPECT_EQ(c.m_wmoCode, "103790");
	EXPECT_EQ(c.m_timeZone, 1);
	EXPECT_DOUBLE_EQ(c.m_elevation, 81);
	EXPECT_EQ(c.m_startYear, 2001);
	EXPECT_EQ(c.m_comment, "first comment line\nsecond line");

	EXPECT_EQ(c.m_data[ClimateDataLoader::TEMPERATURE][3], ARO::DATA_NOT_VALID);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::TEMPERATURE][4], 99.8);
	EXPECT_EQ(c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][5], ARO::DATA_NOT_VALID);
	EXPECT_EQ(c.m_cloudIndex[6], ARO::DATA_NOT_VALID);
	EXPECT_EQ(c.m_data[ClimateDataLoader::AIR_PRESSURE][7], ARO::DATA_NOT_VALID);
	EXPECT_EQ(c.m_data[ClimateDataLoader::DIRECT_RADIATION][8], ARO::DATA_NOT_VALID);
	EXPECT_DOUBLE_EQ(c.m_cloudIndex[9], 8);
	// Hour 5 keeps the fixture's 5 tenths, and 5 * 0.8 = 4.
	EXPECT_DOUBLE_EQ(c.m_cloudIndex[5], 4);
	EXPECT_DOUBLE_EQ(c.m_data[ClimateDataLoader::WIND_DIRECTION][20], 140);
	EXPECT_EQ(c.m_checkBits[ClimateDataLoader::TEMPERATURE], 2);
	// Hour 3 is the first hour with a temperature marker.
	EXPECT_EQ(c.m_firstProblemIndex[ClimateDataLoader::TEMPERATURE].first, 3u);
	// A single marker, the one in hour 6, is enough to make the whole cloud index invalid.
	EXPECT_FALSE(c.hasValidCloudIndexData());
	// Rain is given its full length although no values are read for it, so all components keep the
	// same size.
	EXPECT_EQ(c.m_data[ClimateDataLoader::RAIN].size(), 8760u);

	// seven header lines (no second comment line) and a leap year of 8784 lines
	writeFile(path, makeEPW(8784, nullptr, false));
	// Reading 10 in hour 0 proves that the first data line was not skipped as an eighth header
	// line. Of the 8784 data lines the first 8760 are kept.
	ClimateDataLoader d;
	d.readClimateDataEPW(ZEP::Path(path), false);
	EXPECT_EQ(d.m_comment, "first comment line");
	EXPECT_DOUBLE_EQ(d.m_data[ClimateDataLoader::TEMPERATURE][0], 10);
	EXPECT_EQ(d.m_data[ClimateDataLoader::TEMPERATURE].size(), 8760u);
	EXPECT_TRUE(d.hasValidCloudIndexData());

	// the extension in upper case chooses the same reader
	const std::string upper = tmp.file("FIXTURE.EPW");
	writeFile(upper, makeEPW(8760));
	ClimateDataLoader e;
	EXPECT_NO_THROW(e.readClimateData(ZEP::Path(upper), false));
	EXPECT_EQ(e.m_data[ClimateDataLoader::TEMPERATURE].size(), 8760u);
}


TEST(EPWClimateFile, HeaderOnlyKeepsValues) {
	TempDir tmp;
	const std::string path = tmp.file("h.epw");
	writeFile(path, makeEPW(10));	// data part would fail
	// Starts from a filled loader to show what a header-only read leaves alone. The start year
	// belongs to the data part: it stays 2010 although the data lines say 2001.
	ClimateDataLoader c = annualLoader();
	c.readClimateDataEPW(ZEP::Path(path), true);
	EXPECT_EQ(c.m_city, "Teststadt");
	EXPECT_EQ(c.m_wmoCode, "103790");
	EXPECT_EQ(c.m_startYear, 2010);
	EXPECT_EQ(c.m_data[ClimateDataLoader::RAIN][0], 1.5);
	EXPECT_EQ(c.m_data[ClimateDataLoader::TEMPERATURE].size(), 8760u);
}


TEST(EPWClimateFile, MalformedFiles) {
	TempDir tmp;
	const std::string path = tmp.file("bad.epw");
	// The outermost message, added by the reader to whatever went wrong inside. The particular
	// cause is the first message of the exception.
	const std::string wrapped = "Error reading file '" + path + "'.";
	struct Case {
		std::string content;
		std::string message;
	};
	// The second case has nine location fields instead of ten. 1e300 is a valid number but fits no
	// time zone, so it needs a range check before the conversion to an integer. Hours in the
	// messages count from 0: with 100 data lines, hour 100 is the first one missing.
	const Case cases[] = {
		{ "", "Error reading line 1." },
		{ "LOCATION,a,b,c,d,e,1,2,3\n", "Error reading line 1, bad format." },
		{ makeEPW(8760, nullptr, true, "LOCATION,a,b,c,d,e,north,2,3,4"), "Could not convert 'north' into value." },
		{ makeEPW(8760, nullptr, true, "LOCATION,a,b,c,d,e,1,2,1e300,4"), "Invalid time zone '1e300' in line 1." },
		{ makeEPW(8760, [](unsigned int h, std::vector<std::string> & f) { if (h == 5) f.pop_back(); }),
		  "Error reading file '" + path + "' for hour 5." },
		{ makeEPW(100), "Error reading file '" + path + "' for hour 100." },
		{ makeEPW(8760, [](unsigned int h, std::vector<std::string> & f) { if (h == 3) f[6] = "warm"; }),
		  "Could not convert 'warm' into value." },
		{ makeEPW(8760, [](unsigned int h, std::vector<std::string> & f) { if (h == 0) f[0] = "year"; }),
		  "Could not convert 'year' into value." },
		{ std::string(2 * 1024 * 1024, 'x'), "Line 1 of file '" + path + "' is longer than 1048576 bytes." },
		{ makeEPW(8760, [](unsigned int h, std::vector<std::string> & f) {
			if (h == 2) f[5] = std::string(1100000, '?'); }),
		  "Line 11 of file '" + path + "' is longer than 1048576 bytes." },
	};
	for (const Case & tc : cases) {
		writeFile(path, tc.content);
		ClimateDataLoader c;
		ZEP::Exception ex;
		CLIMATE_EXPECT_EXCEPTION(c.readClimateDataEPW(ZEP::Path(path), false), ex);
		const std::vector<std::string> msgs = messageTexts(ex);
		// Stops here if there are fewer messages, because front() and back() need a non-empty
		// vector. More than two are allowed, as a cause may be wrapped several times.
		ASSERT_GE(msgs.size(), 2u) << tc.message;
		EXPECT_EQ(msgs.front(), tc.message);
		EXPECT_EQ(msgs.back(), wrapped);
		EXPECT_EQ(std::string(ex.location()), "[ClimateDataLoader::readClimateDataEPW]");
	}

	// a missing file is reported without the wrapping message; so is a directory
	for (const std::string & p : { tmp.file("none.epw"), tmp.dir() }) {
		ClimateDataLoader c;
		ZEP::Exception ex;
		CLIMATE_EXPECT_EXCEPTION(c.readClimateDataEPW(ZEP::Path(p), false), ex);
		// Comparing the whole list makes sure that there is exactly one message.
		EXPECT_EQ(messageTexts(ex), std::vector<std::string>{
			"Climate data file '" + p + "' does not exist or is not accessible." });
	}
}


TEST(EPWClimateFile, WriteAndReadBack) {
	TempDir tmp;
	const std::string path = tmp.file("out.epw");
	const ClimateDataLoader orig = annualLoader();
	// The writer works on a copy, so whatever it may change in src cannot alter the values that
	// are compared later.
	ClimateDataLoader src = orig;
	ASSERT_NO_THROW(src.writeClimateDataEPW(ZEP::Path(path)));

	const std::vector<std::string> lines = readLines(path);
	ASSERT_EQ(lines.size(), 8768u);
	// The third field is written as "-". Coordinates are rounded to six significant digits:
	// 52.383333 becomes 52.3833.
	EXPECT_EQ(lines[0], "LOCATION,Teststadt,-,Germany,own data,103790,52.3833,13.0667,1,81.5");
	EXPECT_EQ(lines[1], "DESIGN CONDITIONS,0");
	EXPECT_EQ(lines[4], "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0");
	EXPECT_EQ(lines[5], "COMMENTS 1,first line");
	EXPECT_EQ(lines[6], "COMMENTS 2,second line");
	EXPECT_EQ(lines[7], "DATA PERIODS,1,1,Data,Tuesday,1/1,12/31");

	// hour 0: start of the year, night
	std::vector<std::string> f = splitFields(lines[8]);
	// The fields below are accessed by index, so the count must be right before going on.
	ASSERT_EQ(f.size(), 35u);
	EXPECT_EQ(f[0], "2010");
	// Index 0 is written as hour 1 with minute 60, meaning the hour that ends at 1:00.
	EXPECT_EQ(f[1] + "/" + f[2] + "/" + f[3] + "/" + f[4], "1/1/1/60");
	EXPECT_EQ(f[5], "B8E7B8B8?9?0?0?0?0?0?0B8B8B8B8?0?0F8F8A7E7");
	EXPECT_EQ(f[13], f[15]);		// no sun: global is the diffuse radiation
	EXPECT_EQ(f[28], "999");		// precipitable water unknown
	EXPECT_EQ(f[33], "1.5");		// liquid precipitation depth
	EXPECT_EQ(f[34], "1");
	f = splitFields(lines[8 + 1]);
	EXPECT_EQ(f[33], "0");
	// 31 December 24:00 and a noon hour in summer, where global radiation exceeds the diffuse part
	f = splitFields(lines[8 + 8759]);
	// The last hour is hour 24 of 31 December and not hour 0 of the next day.
	EXPECT_EQ(f[1] + "/" + f[2] + "/" + f[3], "12/31/24");
	// Day index 180 is 30 June, at hour 12. Direct radiation there is 123.456 + 4332 % 100 =
	// 155.456 W/m2, and with the sun high at 52 degrees north its horizontal part is far above the
	// margin of 50.
	f = splitFields(lines[8 + 180 * 24 + 12]);
	EXPECT_GT(std::stod(f[13]), std::stod(f[15]) + 50);

	ClimateDataLoader back;
	back.readClimateDataEPW(ZEP::Path(path), false);
	EXPECT_EQ(back.m_city, orig.m_city);
	EXPECT_EQ(back.m_country, orig.m_country);
	EXPECT_EQ(back.m_source, orig.m_source);
	EXPECT_EQ(back.m_wmoCode, orig.m_wmoCode);
	// The rounding in the file moves the coordinates by about 0.00003 degrees, within the
	// tolerance.
	EXPECT_NEAR(back.m_latitude, orig.m_latitude, 1e-4);
	EXPECT_NEAR(back.m_longitude, orig.m_longitude, 1e-4);
	EXPECT_EQ(back.m_timeZone, 1);
	EXPECT_DOUBLE_EQ(back.m_elevation, 81.5);
	EXPECT_EQ(back.m_startYear, 2010);
	EXPECT_EQ(back.m_comment, orig.m_comment);
	// Stops before rain, the last component. The writer stores it, but the reader does not take it
	// back, as the check bits after the loop confirm.
	for (unsigned int comp = 0; comp < ClimateDataLoader::RAIN; ++comp) {
		ASSERT_EQ(back.m_data[comp].size(), 8760u);
		for (unsigned int k = 0; k < 8760; ++k) {
			const double a = orig.m_data[comp][k];
			// Six significant digits cause a relative error of at most 5e-6. The small constant
			// gives zero values, such as radiation at night, a tolerance as well.
			ASSERT_NEAR(back.m_data[comp][k], a, std::fabs(a) * 1e-5 + 1e-9) << comp << " " << k;
		}
	}
	EXPECT_EQ(back.m_checkBits[ClimateDataLoader::RAIN], 1 | 2);

	// the dew point of a saturated hour equals the temperature
	ClimateDataLoader dew = annualLoader();
	// One hour below and one above freezing, both saturated. The expected dew point is then simply
	// the temperature and needs no vapour pressure formula in the test.
	dew.m_data[ClimateDataLoader::TEMPERATURE][0] = -5;
	dew.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][0] = 100;
	dew.m_data[ClimateDataLoader::TEMPERATURE][1] = 20;
	dew.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][1] = 100;
	// One line of text leaves the second comment empty, and the comma splits the first comment
	// line into three fields when it is read.
	dew.m_comment = "only one line, with a comma";
	dew.writeClimateDataEPW(ZEP::Path(path));
	const std::vector<std::string> dewLines = readLines(path);
	EXPECT_NEAR(std::stod(splitFields(dewLines[8])[7]), -5, 1e-9);
	EXPECT_NEAR(std::stod(splitFields(dewLines[9])[7]), 20, 1e-9);
	EXPECT_EQ(dewLines[5], "COMMENTS 1,only one line, with a comma");
	EXPECT_EQ(dewLines[6], "COMMENTS 2,");
	ClimateDataLoader commentBack;
	commentBack.readClimateDataEPW(ZEP::Path(path), true);
	EXPECT_EQ(commentBack.m_comment, "");	// three fields: not read back
}


TEST(EPWClimateFile, WriterRefusesIncompleteDataWithoutTouchingTheFile) {
	TempDir tmp;
	const std::string path = tmp.file("keep.epw");
	// Gives the target file a known content, so that any write to it by a failing call shows up.
	writeFile(path, "previous content");

	// Each change breaks one thing in an otherwise complete loader, so the message can only come
	// from that.
	struct Case {
		std::function<void(ClimateDataLoader &)> change;
		std::string message;
	};
	// The expected temperature in hour 4000 uses the same formula as annualLoader and must follow
	// it. Hour 8759 shows that the check reaches the last hour. -9999 is how DATA_NOT_VALID
	// appears in the text.
	const Case cases[] = {
		{ [](ClimateDataLoader & c) { c.m_data[ClimateDataLoader::RELATIVE_HUMIDITY][4000] = ARO::DATA_NOT_VALID; },
		  "Missing or invalid temperature (" + ZEP::val2string(-5 + 0.00312345 * 4000) +
		  " C) or relative humidity (-9999 %) in hour 4000, cannot compute the dew point." },
		{ [](ClimateDataLoader & c) { c.m_data[ClimateDataLoader::TEMPERATURE][8759] = ARO::DATA_NOT_VALID; },
		  "Missing or invalid temperature (-9999 C) or relative humidity (39 %) in hour 8759, cannot compute the "
		  "dew point." },
		{ [](ClimateDataLoader & c) { c.m_data[ClimateDataLoader::WIND_VELOCITY].pop_back(); },
		  "Climate data component #5 holds 8759 values, expected 8760 hourly values." },
	};
	for (const Case & tc : cases) {
		// A new loader for each case, otherwise the changes would add up.
		ClimateDataLoader c = annualLoader();
		tc.change(c);
		ZEP::Exception ex;
		CLIMATE_EXPECT_EXCEPTION(c.writeClimateDataEPW(ZEP::Path(path)), ex);
		const std::vector<std::string> msgs = messageTexts(ex);
		ASSERT_EQ(msgs.size(), 2u);
		EXPECT_EQ(msgs[0], tc.message);
		EXPECT_EQ(msgs[1], "Error writing EPW file '" + path + "'.");
		EXPECT_EQ(readFile(path), "previous content");
		// The one entry is keep.epw itself.
		EXPECT_EQ(dirEntries(tmp.dir()).size(), 1u);	// no temporary file left behind
	}

	// custom time points are refused before anything is created
	ClimateDataLoader tp;
	// The components are empty as well, so this message also shows that time points are checked
	// before the number of values.
	tp.m_timePoints = { 0, 3600 };
	ZEP::Exception ex;
	CLIMATE_EXPECT_EXCEPTION(tp.writeClimateDataEPW(ZEP::Path(tmp.file("new.epw"))), ex);
	EXPECT_EQ(std::string(ex.what()), "Climate data with custom time points cannot be saved as epw.");
	EXPECT_FALSE(ZEP::Path(tmp.file("new.epw")).exists());
}
