/*
 * Feeds CSVReader small texts and compares the captions, units, rows and error messages that come
 * out. Text goes straight into parse(), while read() and haveTabSeparationChar() get files that
 * the fixture writes into a temporary directory of its own and deletes after each test. Failing
 * calls run through stackOf(), so the whole chain of nested messages is compared as one string.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "ZEP_CSVReader.h"
#include "ZEP_Exception.h"

using ZEP::CSVReader;

namespace {

class CSVTest : public ::testing::Test {
protected:
	void SetUp() override {
		// mkdtemp() replaces the X characters in place, so this must be a writable array and not a
		// pointer to a literal.
		char tmpl[] = "/tmp/zep_csv_XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		m_dir = tmpl;
	}
	void TearDown() override {
		// rmdir() only takes an empty directory, so the files go first. A file made without
		// writeFile() is not in m_files and would keep the directory alive.
		for (const std::string & f : m_files)
			std::remove(f.c_str());
		rmdir(m_dir.c_str());
	}
	// The stream closes when the function returns, so the content is complete by the time the
	// caller opens the path.
	std::string writeFile(const std::string & name, const std::string & content) {
		std::string path = m_dir + "/" + name;
		std::ofstream out(path, std::ios::binary);
		out << content;
		m_files.push_back(path);
		return path;
	}
	std::string m_dir;
	std::vector<std::string> m_files;
};

// A call that unexpectedly succeeds yields the marker text, which then fails the comparison.
// Exceptions of other types pass through and fail the test.
std::string stackOf(const std::function<void()> & f) {
	try {
		f();
	}
	catch (ZEP::Exception & ex) {
		return ex.msgStack();
	}
	return "<no exception>";
}

} // namespace


TEST_F(CSVTest, FlavourDetection) {
	EXPECT_TRUE(CSVReader::haveTabSeparationChar(writeFile("a.tsv", "Time [h]\tT [C]\n1\t2\n")));
	EXPECT_FALSE(CSVReader::haveTabSeparationChar(writeFile("b.csv", "Time [h],T [C]\n1,2\n")));
	// The comma inside the quotes does not separate: both lines have two fields, where a plain
	// split would find three and two.
	EXPECT_FALSE(CSVReader::haveTabSeparationChar(writeFile("c.csv", "\"a,b\",c\n1,2\n")));

	struct Case { const char * content; const char * message; };
	// In turn: no delimiter at all, two fields against three, a single line, and no line.
	const Case bad[] = {
		{ "Time\n1\n", "Unable to determine csv flavour - inconsistent delimiters or missing/wrong quotation characters (or only one column?)." },
		{ "a\tb\n1\t2\t3\n", "Unable to determine csv flavour - inconsistent delimiters or missing/wrong quotation characters (or only one column?)." },
		{ "a\tb", "Error reading first two lines of data file." },
		{ "", "Error reading first two lines of data file." },
	};
	int n = 0;
	for (const Case & c : bad) {
		std::string path = writeFile("bad" + std::to_string(n++), c.content);
		EXPECT_EQ(stackOf([&]() { CSVReader::haveTabSeparationChar(path); }), c.message) << c.content;
	}
	EXPECT_EQ(stackOf([&]() { CSVReader::haveTabSeparationChar(m_dir + "/missing.tsv"); }),
			  "File doesn't exist or cannot open/access file.");
}


TEST_F(CSVTest, CaptionsAndUnits) {
	CSVReader r;
	// The third argument splits off units. The blank before a bracket goes with it, but " plain "
	// keeps its blanks. A missing "]" still gives the unit W/m2, while a "]" ahead of the "["
	// leaves the caption whole and the unit empty.
	r.parse("Time [h]\tTemperature [C]\t plain \tOpen [W/m2\tBack ]x[\n1\t2\t3\t4\t5\n", false, true);
	EXPECT_EQ(r.m_columnCaptions, (std::vector<std::string>{"Time", "Temperature", " plain ", "Open", "Back ]x["}));
	EXPECT_EQ(r.m_columnUnits, (std::vector<std::string>{"h", "C", "", "W/m2", ""}));
	EXPECT_EQ(r.m_columnCount, 5u);
	EXPECT_EQ(r.m_rowCount, 1);

	CSVReader noUnits;
	noUnits.parse("Time [h]\tT\n1\t2\n", false, false);
	EXPECT_EQ(noUnits.m_columnCaptions[0], "Time [h]");
	EXPECT_TRUE(noUnits.m_columnUnits.empty());

	CSVReader header;
	// With the second argument true only the caption line is evaluated: two columns are known, but
	// neither data line becomes a row.
	header.parse("a\tb\n1\t2\n3\t4\n", true, true);
	EXPECT_TRUE(header.m_rows.empty());
	EXPECT_EQ(header.m_rowCount, 0);
	EXPECT_EQ(header.m_columnCount, 2u);
}


TEST_F(CSVTest, RowsAndColumns) {
	CSVReader r;
	// The empty line and the one of blanks, tab and carriage return are skipped, leaving two rows.
	// Quotes and blanks around a number are ignored, so the last row reads as 3 and 40.
	r.parse("x\ty\n1\t2.5\n\n \t \r\n\"3\"\t 4e1 \r\n", false, true);
	ASSERT_EQ(r.m_rowCount, 2);
	EXPECT_EQ(r.colData(0), (std::vector<double>{1, 3}));
	EXPECT_EQ(r.colData(1), (std::vector<double>{2.5, 40}));
	EXPECT_EQ(stackOf([&]() { r.colData(2); }), "Column index 2 out of range. Only have 2 columns in file.");
	// parse() refuses uneven rows, so the row is shortened by hand. m_columnCount is still 2, so
	// index 1 passes the first check and fails only at row 1, counted from 0.
	r.m_rows[1].pop_back();
	EXPECT_EQ(stackOf([&]() { r.colData(1); }), "Column index 1 out of range in row 1 (only 1 columns in this row).");
	CSVReader empty;
	// Without rows no index is out of range.
	EXPECT_TRUE(empty.colData(7).empty());

	CSVReader comma;
	comma.m_separator = ',';
	comma.parse("a,\"b,c\",d\n1,\"2\",3\n", false, false);
	EXPECT_EQ(comma.m_columnCaptions, (std::vector<std::string>{"a", "b,c", "d"}));
	EXPECT_EQ(comma.m_rows[0], (std::vector<double>{1, 2, 3}));
}


TEST_F(CSVTest, MissingValues) {
	CSVReader r;
	r.m_separator = ',';
	// With the fourth argument true, an empty field and the text x both become NaN. NaN compares
	// unequal to itself, hence std::isnan().
	r.parse("a,b,c\n1,,3\n4,x,6\n", false, false, true);
	ASSERT_EQ(r.m_rowCount, 2);
	EXPECT_EQ(r.m_rows[0][0], 1);
	EXPECT_TRUE(std::isnan(r.m_rows[0][1]));
	EXPECT_EQ(r.m_rows[0][2], 3);
	EXPECT_TRUE(std::isnan(r.m_rows[1][1]));

	CSVReader strict;
	strict.m_separator = ',';
	// By default the empty field fails the column count, not the number conversion.
	EXPECT_EQ(stackOf([&]() { strict.parse("a,b,c\n1,,3\n", false, false); }),
			  "Wrong number of columns in line #1! \nError parsing data.");
}


TEST_F(CSVTest, ErrorMessagesCountSkippedLines) {
	CSVReader r;
	// Line numbers start after the caption line and include skipped lines: the good row is #1, the
	// blank ones #2 and #3, the row with three fields #4.
	EXPECT_EQ(stackOf([&]() { r.parse("a\tb\n1\t2\n\n   \n1\t2\t3\n", false, true); }),
			  "Wrong number of columns in line #4! \nError parsing data.");
	// what was read before the error stays, the row count does not
	EXPECT_EQ(r.m_rows.size(), 1u);
	EXPECT_EQ(r.m_rowCount, 0);
	EXPECT_EQ(r.m_columnUnits.size(), 2u);

	// Columns count from 0 and lines from 1, so the second field of the second data line is column
	// 1 in line #2.
	EXPECT_EQ(stackOf([&]() { r.parse("a\tb\n1\t2\n3\tabc\n", false, true); }),
			  "Could not convert 'abc' into value. \nError reading value in column 1 in line #2. \nError parsing data.");

	std::string path = writeFile("bad.tsv", "a\tb\n1\n");
	// read() closes the stack with the file name where parse() says "Error parsing data."
	EXPECT_EQ(stackOf([&]() { r.read(path, false, true); }),
			  "Wrong number of columns in line #1! \nError reading file '" + path + "'.");
	std::string missing = m_dir + "/none.tsv";
	EXPECT_EQ(stackOf([&]() { r.read(missing, false, true); }),
			  "File doesn't exist or cannot open/access file. \nError reading file '" + missing + "'.");

	std::string good = writeFile("good.tsv", "Time [h]\tT [C]\n0\t20\n1\t21.5\n");
	// The same reader works again after its failures, and nothing of the earlier rows remains.
	r.read(good, false, true);
	EXPECT_EQ(r.m_rowCount, 2);
	EXPECT_EQ(r.colData(1), (std::vector<double>{20, 21.5}));
}
