// CSV and TSV climate tables.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>
#include <ZEP_Unit.h>

#include "ARO_ClimateDataLoader.h"
#include "common/ClimateTestUtils.h"

using ARO::ClimateDataLoader;
using namespace climate_test;

namespace {

// Holds the output arguments of one readCSVFile call. The vectors start with -1 and the strings
// with "unchanged", so a test can tell an output the reader left alone from one it cleared or
// filled.
struct CSVResult {
	ClimateDataLoader::ReadFunctionReturnValues code;
	std::vector<double> timePoints{ -1 };
	std::vector<double> values{ -1 };
	std::string quantity = "unchanged";
	ZEP::Unit unit;
	std::string message = "unchanged";
};

// The path may end in a column selector such as "?2"; it goes to the reader as part of the path.
// Every call starts from a fresh CSVResult, so nothing carries over from an earlier read.
CSVResult readCSV(const std::string & path) {
	CSVResult r;
	r.code = ClimateDataLoader::readCSVFile(ZEP::Path(path), r.timePoints, r.values, r.quantity, r.unit, r.message);
	return r;
}

} // namespace


TEST(CSVClimateTable, ReadsOneColumn) {
	TempDir tmp;
	const std::string path = tmp.file("t.csv");
	// Without a selector the first column after the time is read. The quotes around its header
	// must be dropped before name and unit are split, and times are converted to seconds: 1 h
	// becomes 3600.
	writeFile(path, "Time [h],\"Temperature [C]\",Humidity\n1,5,60\n2,6,61\n");
	CSVResult r = readCSV(path);
	ASSERT_EQ(r.code, ClimateDataLoader::READ_OK);
	EXPECT_EQ(r.timePoints, (std::vector<double>{ 3600, 7200 }));
	EXPECT_EQ(r.values, (std::vector<double>{ 5, 6 }));
	EXPECT_EQ(r.quantity, "Temperature");
	EXPECT_EQ(r.unit.name(), "C");

	// column selector; a column without unit gets "-"
	r = readCSV(path + "?2");
	// The selector counts value columns from 1 and leaves out the time column, so "?2" is Humidity
	// with 60 and 61.
	ASSERT_EQ(r.code, ClimateDataLoader::READ_OK);
	EXPECT_EQ(r.values, (std::vector<double>{ 60, 61 }));
	EXPECT_EQ(r.quantity, "Humidity");
	EXPECT_EQ(r.unit.name(), "-");

	// tab-separated, days, no rows
	const std::string tsv = tmp.file("t.tsv");
	// The carriage return must not end up in the last header or the last number. 0.5 d is 43200 s.
	writeFile(tsv, "Time [d]\tRain [l/m2h]\r\n0.5\t1.25\r\n");
	r = readCSV(tsv);
	ASSERT_EQ(r.code, ClimateDataLoader::READ_OK);
	EXPECT_EQ(r.timePoints, (std::vector<double>{ 43200 }));
	EXPECT_EQ(r.values, (std::vector<double>{ 1.25 }));
	EXPECT_EQ(r.unit, ZEP::Unit("l/m2h"));
	// A header without rows is a valid, empty table. The vectors must come back empty, so the
	// reader has to remove the -1 they start with.
	writeFile(tsv, "Time [h]\tT [C]\n");
	r = readCSV(tsv);
	EXPECT_EQ(r.code, ClimateDataLoader::READ_OK);
	EXPECT_TRUE(r.timePoints.empty());
	EXPECT_TRUE(r.values.empty());
}


TEST(CSVClimateTable, ErrorsAreResultCodes) {
	TempDir tmp;
	const std::string path = tmp.file("bad.csv");
	// The message is the expected text of the output argument: "unchanged" means the reader did
	// not write to it, an empty string means it was cleared.
	struct Case {
		std::string content;
		std::string selector;
		ClimateDataLoader::ReadFunctionReturnValues code;
		std::string message;
	};
	// The time column needs a known unit, while a value column may do without one. "Time [C]"
	// passes the header check because C is a known unit, and fails only later as a line format
	// error since it is no time unit. The two texts of 1100000 characters exceed the limit of
	// 1048576 bytes, once in the header and once in a data line.
	const Case cases[] = {
		{ "Time [h],T [C]\n1,5\n", "?2", ClimateDataLoader::READ_BAD_HEADER, "" },
		{ "Time [h]\n1\n", "", ClimateDataLoader::READ_BAD_HEADER, "" },
		{ "Time [fortnights],T [C]\n1,5\n", "", ClimateDataLoader::READ_BAD_HEADER, "Undefined/unknown value unit." },
		{ "Time,T [C]\n1,5\n", "", ClimateDataLoader::READ_BAD_HEADER, "Undefined/unknown value unit." },
		{ "Time [h],T [degrees]\n1,5\n", "", ClimateDataLoader::READ_BAD_HEADER, "Undefined/unknown value unit." },
		{ "Time [h],T [C]\n1,warm\n", "", ClimateDataLoader::READ_INVALID_LINE_FORMAT, "unchanged" },
		{ "Time [h],T [C]\n1,5,6\n", "", ClimateDataLoader::READ_INVALID_LINE_FORMAT, "unchanged" },
		{ "Time [C],T [C]\n1,5\n", "", ClimateDataLoader::READ_INVALID_LINE_FORMAT, "unchanged" },
		{ std::string(1100000, 'x'), "", ClimateDataLoader::READ_INVALID_LINE_FORMAT, "unchanged" },
		{ "Time [h],T [C]\n1,5\n" + std::string(1100000, '2'), "", ClimateDataLoader::READ_INVALID_LINE_FORMAT, "unchanged" },
	};
	for (const Case & tc : cases) {
		writeFile(path, tc.content);
		// Must exist before the read to catch its messages. A new recorder per case keeps the
		// counts of the cases apart.
		MessageRecorder rec;
		const CSVResult r = readCSV(path + tc.selector);
		EXPECT_EQ(r.code, tc.code) << tc.content.substr(0, 40);
		EXPECT_EQ(r.message, tc.message) << tc.content.substr(0, 40);
		// caught exceptions go to the error log
		if (tc.code == ClimateDataLoader::READ_INVALID_LINE_FORMAT) {
			EXPECT_GE(rec.count(ZEP::MT_ERROR, ""), 1u);
		}
		else {
			EXPECT_EQ(rec.count(ZEP::MT_ERROR, ""), 0u);
		}
		// True only for the two cases with an overlong line. The expected text starts at "of
		// file", so one check fits both the header line and the data line.
		if (tc.content.size() > 1000000) {
			EXPECT_EQ(rec.count(ZEP::MT_ERROR, "of file '" + path + "' is longer than 1048576 bytes."), 1u);
		}
	}
	MessageRecorder rec;
	// With the header this makes 1000001 lines, just one above the limit.
	std::string many = "Time [h],T [C]\n";
	for (unsigned int i = 0; i < 1000000; ++i)
		many += "1,2\n";
	writeFile(path, many);
	EXPECT_EQ(readCSV(path).code, ClimateDataLoader::READ_INVALID_LINE_FORMAT);
	EXPECT_EQ(rec.count(ZEP::MT_ERROR, "File '" + path + "' has more than 1000000 lines."), 1u);
	EXPECT_EQ(readCSV(tmp.file("none.csv")).code, ClimateDataLoader::READ_CANNOT_OPEN_FILE);
	EXPECT_EQ(readCSV(tmp.file("none.csv?1")).code, ClimateDataLoader::READ_CANNOT_OPEN_FILE);
	// A directory gives a different code than a missing path.
	EXPECT_EQ(readCSV(tmp.dir()).code, ClimateDataLoader::READ_INVALID_LINE_FORMAT);
}


TEST(TSVClimateTable, WriteAnnualAndSeries) {
	TempDir tmp;
	const std::string path = tmp.file("out.tsv");
	ClimateDataLoader c;
	// Each value tells its component and hour: hour 0 holds 0, 100, ... 800. The step 0.125 is
	// exact in binary.
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp) {
		c.m_data[comp].resize(8760);
		for (unsigned int k = 0; k < 8760; ++k)
			c.m_data[comp][k] = comp * 100 + k * 0.125;
	}
	c.writeClimateDataTSV(ZEP::Path(path));
	std::vector<std::string> lines = readLines(path);
	ASSERT_EQ(lines.size(), 8761u);
	EXPECT_EQ(lines[0], "Hour of year\tDate/Time\tTemperature [C]\tRelative Humidity [%]\tDirectRadiationNormal [W/m2]\t"
						"DiffuseRadiationHorizontal [W/m2]\tWindDirection [deg]\tWindVelocity [m/s]\t"
						"LongWaveCounterRadiation [W/m2]\tAirPressure [Pa]\tRain [l/m2h]");
	// Row 1 belongs to index 0 and is stamped with the end of that hour, so row 8760 falls on
	// midnight of the next year. Data rows end with a tab, the header does not.
	EXPECT_EQ(lines[1], "1\t01.01.00  1:00:00\t0\t100\t200\t300\t400\t500\t600\t700\t800\t");
	EXPECT_EQ(lines[8760].substr(0, 23), "8760\t01.01.01  0:00:00\t");
	EXPECT_EQ(lines[8760].back(), '\t');

	// the table reads back as a tab-separated table with the first component
	ClimateDataLoader series;
	// With time points set, the writer puts a single "Time [d]" column in place of the hour and
	// date columns. The points are half a day apart, so the third data row (k = 2) starts with 1.
	series.m_timePoints.resize(100);
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp)
		series.m_data[comp].assign(100, comp + 0.5);
	for (unsigned int k = 0; k < 100; ++k)
		series.m_timePoints[k] = k * 43200.0;
	series.writeClimateDataTSV(ZEP::Path(path));
	lines = readLines(path);
	ASSERT_EQ(lines.size(), 101u);
	EXPECT_EQ(lines[0].substr(0, 26), "Time [d]\tTemperature [C]\tR");
	EXPECT_EQ(lines[3], "1\t0.5\t1.5\t2.5\t3.5\t4.5\t5.5\t6.5\t7.5\t8.5\t");
	// read back one column at a time
	CSVResult r = readCSV(path);
	ASSERT_EQ(r.code, ClimateDataLoader::READ_OK);
	// Exact comparison works because multiples of half a day convert between seconds and days
	// without rounding.
	EXPECT_EQ(r.timePoints, series.m_timePoints);
	EXPECT_EQ(r.values, series.m_data[ClimateDataLoader::TEMPERATURE]);
	EXPECT_EQ(r.quantity, "Temperature");
	EXPECT_EQ(r.unit.name(), "C");
	// Selector 9 is component index 8, as the selector starts at 1.
	r = readCSV(path + "?9");
	ASSERT_EQ(r.code, ClimateDataLoader::READ_OK);
	EXPECT_EQ(r.values, series.m_data[ClimateDataLoader::RAIN]);
	EXPECT_EQ(r.quantity, "Rain");
	EXPECT_EQ(r.unit, ZEP::Unit("l/m2h"));

	// a short component is refused and the old file stays
	series.m_data[ClimateDataLoader::RAIN].pop_back();
	const std::string before = readFile(path);
	ZEP::Exception ex;
	CLIMATE_EXPECT_EXCEPTION(series.writeClimateDataTSV(ZEP::Path(path)), ex);
	EXPECT_EQ(std::string(ex.what()), "Cannot write file '" + path + "': climate data component #8 holds 99 values, "
									  "expected 100.");
	EXPECT_EQ(readFile(path), before);
	// The data in c is still complete, so the failure can only come from the missing directory.
	CLIMATE_EXPECT_EXCEPTION(c.writeClimateDataTSV(ZEP::Path(tmp.file("missing/dir/out.tsv"))), ex);
	EXPECT_EQ(std::string(ex.what()), "Cannot write file '" + tmp.file("missing/dir/out.tsv") + "': "
									  + std::strerror(ENOENT) + ".");
}
