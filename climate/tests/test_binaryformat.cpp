// Binary climate files: layout, round trip, malformed input and reading by extension.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>
#include <sys/stat.h>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>

#include "ARO_ClimateDataLoader.h"
#include "../../base/tests/common/PrivateDisk.h"

// The replacement operators pair malloc with free, which this warning cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// --- largest single allocation, to catch reading a damaged count ---

namespace {
// Measuring is switched on just around the call under test; otherwise allocations of the test
// itself would count too.
bool g_trackAllocations = false;
std::size_t g_largestAllocation = 0;
}

// Replaces the global operator for the whole test program, so the buffers of strings and vectors
// with the standard allocator pass through here. It records the largest single request, not the
// sum.
void * operator new(std::size_t size) {
	if (g_trackAllocations && size > g_largestAllocation)
		g_largestAllocation = size;
	// malloc(0) may return null, which would be mistaken for lack of memory, so at least one byte
	// is requested.
	void * p = std::malloc(size == 0 ? 1 : size);
	if (p == nullptr)
		throw std::bad_alloc();
	return p;
}
void operator delete(void * p) noexcept { std::free(p); }
// The sized form has to be replaced together with the plain one, since memory from malloc must go
// back through free in both cases.
void operator delete(void * p, std::size_t) noexcept { std::free(p); }

using ARO::ClimateDataLoader;

namespace {

const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataZEP]";

/*! Builds the bytes of a binary climate file step by step. */
struct Bytes {
	std::string data;
	// Appends the least significant byte first, whatever the byte order of the host: 0x201 becomes
	// 01 02 00 00.
	Bytes & u32(std::uint32_t v) {
		for (int i = 0; i < 4; ++i)
			data.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
		return *this;
	}
	// The length comes first and there is no terminating zero: "CITY=A" takes 4 + 6 = 10 bytes.
	Bytes & text(const std::string & s) {
		u32(static_cast<std::uint32_t>(s.size()));
		data += s;
		return *this;
	}
	// A count followed by the raw 8 bytes of each double, so one value takes 12 bytes and an empty
	// vector just the 4 bytes of its count.
	Bytes & vec(const std::vector<double> & v) {
		u32(static_cast<std::uint32_t>(v.size()));
		for (double d : v) {
			char b[8];
			std::memcpy(b, &d, 8);
			data.append(b, 8);
		}
		return *this;
	}
	/*! Magic numbers, version, reserved word and header entries. */
	Bytes & header(const std::vector<std::string> & entries, std::uint32_t version = 1) {
		data += "CLDFKYX!";
		// Together with the 8 magic bytes these three words make a fixed part of 20 bytes. The
		// truncation cases further down cut the data at offsets based on this size.
		u32(version).u32(0).u32(static_cast<std::uint32_t>(entries.size()));
		for (const std::string & e : entries)
			text(e);
		return *this;
	}
	/*! Nine vectors of n values and the time points. */
	Bytes & values(unsigned int n, const std::vector<double> & timePoints = std::vector<double>()) {
		// Each vector has its own value, 0.25 for the first and 8.25 for the last.
		for (unsigned int c = 0; c < 9; ++c)
			vec(std::vector<double>(n, c + 0.25));
		return vec(timePoints);
	}
};

/*! Reads the bytes; returns the exception (empty message stack when none was thrown). */
ZEP::Exception readBytes(ClimateDataLoader & c, const std::string & bytes, bool headerOnly = false) {
	std::istringstream in(bytes, std::ios_base::in | std::ios_base::binary);
	try {
		c.readClimateDataZEP(in, headerOnly);
	}
	catch (ZEP::Exception & ex) {
		// Returns a copy, so that the caller can inspect the message stack after the stream is
		// gone.
		return ex;
	}
	return ZEP::Exception();
}

std::string fileContent(const std::string & path) {
	std::ifstream in(path, std::ios_base::binary);
	return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

ClimateDataLoader sampleLoader() {
	ClimateDataLoader c;
	c.m_country = "Deutschland";
	c.m_city = "de:Potsdam|en:Potsdam";
	c.m_wmoCode = "10379";
	c.m_source = "test data";
	// The line break and the blanks have to survive inside one header entry.
	c.m_comment = "first line\nsecond line";
	c.m_timeZone = 1;
	c.m_latitude = 52.383333;
	c.m_longitude = 13.066667;
	c.m_elevation = 81.5;
	c.m_startYear = 2015;
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp) {
		c.m_data[comp].resize(8760);
		// Values run from comp * 10 to comp * 10 + 8.759, so no value occurs in two components and
		// mixed-up vectors would show in a comparison.
		for (unsigned int k = 0; k < 8760; ++k)
			c.m_data[comp][k] = comp * 10 + k * 0.001;
	}
	// RoundTrip compares the check bits of this loader with those of the loader that read the
	// file, so they must match the data here.
	c.updateCheckBits();
	return c;
}

/*! Records the messages sent while it is installed. */
struct RecordingHandler : public ZEP::MessageHandler {
	// Installs itself for its own lifetime. The destructor sets the default handler and not a
	// previous one, so two of these must not overlap.
	RecordingHandler() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~RecordingHandler() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int verbosity) override {
		messages.push_back(message);
		types.push_back(type);
		ids.push_back(functionId ? functionId : "");
		levels.push_back(verbosity);
	}
	std::vector<std::string> messages;
	std::vector<int> types;
	std::vector<std::string> ids;
	std::vector<int> levels;
};

class BinaryClimateFile : public ::testing::Test {
protected:
	// Each test gets a directory of its own. When mkdtemp fails, the fatal assertion keeps the
	// test body from running.
	void SetUp() override {
		char tmpl[] = "/tmp/aro_binaryformat_XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		m_dir = tmpl;
	}
	void TearDown() override {
		std::string cmd = "rm -rf '" + m_dir + "'";
		EXPECT_EQ(std::system(cmd.c_str()), 0);
	}
	std::string m_dir;
};

} // namespace


// Compares the written file byte by byte with one built by hand, so a change of entry order,
// number format or vector layout fails here even if the reader was changed along with the writer.
TEST_F(BinaryClimateFile, ExactLayout) {
	ClimateDataLoader c;
	c.m_country = "X";
	c.m_city = "Y";
	c.m_timeZone = -5;
	c.m_latitude = 40.5;
	// Has more digits than the header keeps; it is written with six significant digits as
	// -73.1235.
	c.m_longitude = -73.123456789;
	c.m_elevation = 10;
	c.m_comment = "a=b";
	for (auto & v : c.m_data)
		v = { 1.5, -2 };
	c.m_timePoints = { 0, 3600 };
	const std::string path = m_dir + "/layout.kvb";
	c.writeClimateDataZEP(ZEP::Path(path));

	Bytes expected;
	// The order of the entries is part of the layout. WMO and SOURCE appear although they are
	// empty, and STARTYEAR holds the loader's initial value, as the test sets none.
	expected.header({ "COUNTRY=X", "CITY=Y", "WMO=", "SOURCE=", "TIMEZONE=-5", "LATITUDE=40.5",
					  "LONGITUDE=-73.1235", "STARTYEAR=2007", "ELEVATION=10", "COMMENT=a=b" });
	for (unsigned int i = 0; i < 9; ++i)
		expected.vec({ 1.5, -2 });
	expected.vec({ 0, 3600 });
	EXPECT_EQ(fileContent(path), expected.data);
	// magic numbers as integers
	EXPECT_EQ(expected.data.substr(0, 8), "CLDFKYX!");
	// Copying the bytes into integers ties the text form of the magic numbers to the constants of
	// the library.
	std::int32_t m1, m2;
	std::memcpy(&m1, expected.data.data(), 4);
	std::memcpy(&m2, expected.data.data() + 4, 4);
	EXPECT_EQ(m1, ARO::MAGIC_FIRST_NUMBER);
	EXPECT_EQ(m2, ARO::MAGIC_SECOND_NUMBER);
	// no temporary file left behind
	EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
}


TEST_F(BinaryClimateFile, RoundTrip) {
	const ClimateDataLoader a = sampleLoader();
	const std::string path = m_dir + "/roundtrip.kvb";
	a.writeClimateDataZEP(ZEP::Path(path));

	ClimateDataLoader b;
	// Filled beforehand to show that a full read empties the cloud index, which the file does not
	// contain.
	b.m_cloudIndex.assign(8760, 3);
	b.readClimateDataZEP(ZEP::Path(path), false);
	EXPECT_EQ(b.m_country, a.m_country);
	EXPECT_EQ(b.m_city, a.m_city);
	EXPECT_EQ(b.m_wmoCode, a.m_wmoCode);
	EXPECT_EQ(b.m_source, a.m_source);
	EXPECT_EQ(b.m_comment, a.m_comment);
	EXPECT_EQ(b.m_timeZone, 1);
	EXPECT_EQ(b.m_startYear, 2015);
	// six significant digits
	EXPECT_DOUBLE_EQ(b.m_latitude, 52.3833);
	EXPECT_DOUBLE_EQ(b.m_longitude, 13.0667);
	// the elevation keeps its decimals
	EXPECT_DOUBLE_EQ(b.m_elevation, 81.5);
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp)
		EXPECT_EQ(b.m_data[comp], a.m_data[comp]) << comp;
	EXPECT_TRUE(b.m_timePoints.empty());
	EXPECT_TRUE(b.m_cloudIndex.empty());
	// The test does not call updateCheckBits for b; its bits come from reading.
	for (unsigned int comp = 0; comp < ClimateDataLoader::NUM_COMPONENTS; ++comp)
		EXPECT_EQ(b.m_checkBits[comp], a.m_checkBits[comp]) << comp;

	// series with time points, replacing the existing file
	ClimateDataLoader t;
	t.m_city = "T";
	// Uneven time steps, and three values in place of the 8760 written to the same path before.
	// The new file has to replace the longer one completely.
	t.m_timePoints = { 0, 1800, 7200.5 };
	for (auto & v : t.m_data)
		v = { 1, 2, 3 };
	t.writeClimateDataZEP(ZEP::Path(path));
	ClimateDataLoader r;
	r.readClimateDataZEP(ZEP::Path(path), false);
	EXPECT_EQ(r.m_timePoints, t.m_timePoints);
	EXPECT_EQ(r.m_data[8], t.m_data[8]);
	EXPECT_EQ(r.m_elevation, 0);
}


TEST_F(BinaryClimateFile, ReadErrorsNameTheFile) {
	const std::string path = m_dir + "/broken.kvb";
	// The three inputs fail at different stages: the first lacks 3 of the 4 bytes of the time
	// point count at the very end, the second has a wrong last magic byte, the third is empty.
	const std::string full = Bytes().header({ "CITY=A" }).values(4).data;
	for (const std::string & bytes : { full.substr(0, full.size() - 3), std::string("CLDFKYX?"), std::string() }) {
		{
			// The inner block closes the stream, so the bytes are in the file before it is read.
			std::ofstream out(path, std::ios_base::binary);
			out << bytes;
		}
		ClimateDataLoader c;
		try {
			c.readClimateDataZEP(ZEP::Path(path), false);
			ADD_FAILURE() << "no exception for " << bytes.size() << " bytes";
		}
		catch (ZEP::Exception & ex) {
			// what() gives the newest message, which names the file; the reason found while
			// parsing stays below it in the stack.
			EXPECT_EQ(std::string(ex.what()), "Error reading binary climate data file '" + path + "'.");
			EXPECT_EQ(std::string(ex.location()), FUNC_ID);
			EXPECT_GE(ex.messages().size(), 2u); // the cause comes first
		}
	}
}


// Covers two causes: the directory of the target does not exist, and the target itself is a
// directory.
TEST_F(BinaryClimateFile, WriteFailureIsReported) {
	const ClimateDataLoader a = sampleLoader();
	const std::string path = m_dir + "/missing_dir/x.kvb";
	try {
		a.writeClimateDataZEP(ZEP::Path(path));
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("x.kvb"), std::string::npos) << ex.what();
		EXPECT_EQ(std::string(ex.location()), "[ClimateDataLoader::writeClimateDataZEP]");
	}

	// a file that cannot be replaced (target is a directory) keeps the directory and leaves no temporary file
	const std::string dirTarget = m_dir + "/adir.kvb";
	ASSERT_EQ(mkdir(dirTarget.c_str(), 0700), 0);
	EXPECT_THROW(a.writeClimateDataZEP(ZEP::Path(dirTarget)), ZEP::Exception);
	struct stat st;
	ASSERT_EQ(stat(dirTarget.c_str(), &st), 0);
	EXPECT_TRUE(S_ISDIR(st.st_mode));
	EXPECT_NE(access((dirTarget + ".tmp").c_str(), F_OK), 0);

}


// On a full disk of the test's own the earlier file stays, and the caller learns why.
TEST_F(BinaryClimateFile, FullDiskKeepsTheEarlierFile) {
	const std::string diskDir = m_dir + "/disk";
	ASSERT_EQ(mkdir(diskDir.c_str(), 0700), 0);
	MV_MOUNT_PRIVATE_DISK(disk, diskDir, 64);
	const std::string path = diskDir + "/x.kvb";
	// The earlier file must be written before the disk is filled, as there would be no room for it
	// afterwards.
	ASSERT_TRUE(ZEP::write_string_to_file(path, "earlier"));
	ASSERT_TRUE(disk.fill());
	// Starts at 0, so ENOSPC can only come from the call.
	int error = 0;
	try {
		// The values alone need 9 * 8760 * 8 = 630720 bytes. The system's reason is expected
		// twice, as text in the message and as a number in the second argument.
		sampleLoader().writeClimateDataZEP(ZEP::Path(path), &error);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Error writing climate data file '" + path + "': " + std::strerror(ENOSPC) + ".");
	}
	EXPECT_EQ(error, ENOSPC);
	EXPECT_EQ(ZEP::file2String(ZEP::Path(path)), "earlier");
}


TEST(BinaryClimateFormat, HeaderEntries) {
	struct Case {
		std::vector<std::string> entries;
		const char * field;
		std::string value;
	};
	// Rules shown by the cases: blanks around a value are dropped, unknown keys are skipped, the
	// last of repeated entries wins, and a city that is empty or absent becomes "---". A comment
	// may contain further equal signs, but blanks around them go and a double one becomes single,
	// so "a==b" is read as "a=b". The time zone is cut towards zero, -3.7 to -3.
	const Case cases[] = {
		{ { "CITY=A", "COMMENT" }, "comment", "" },
		{ { "CITY=A", "COMMENT=x = y =  z" }, "comment", "x=y=z" },
		{ { "CITY=A", "COMMENT=a==b" }, "comment", "a=b" },
		{ { "CITY=A", "COMMENT=  spaced  " }, "comment", "spaced" },
		{ { "CITY= Town ", "UNKNOWN=5" }, "city", "Town" },
		{ { "CITY=" }, "city", "---" },
		{ { "WMO=123" }, "city", "---" },
		{ { "CITY=A", "ELEVATION=123" }, "elevation", "123" },
		{ { "CITY=A", "ELEVATION=123.5" }, "elevation", "123.5" },
		{ { "CITY=A", "TIMEZONE=-3.7" }, "timezone", "-3" },
		{ { "CITY=A", "STARTYEAR=1999" }, "startyear", "1999" },
		{ { "CITY=A", "LATITUDE=1.#QNAN" }, "latitude", "nan" },
		{ { "CITY=A", "SOURCE=s", "SOURCE=t" }, "source", "t" },
	};
	for (const Case & tc : cases) {
		ClimateDataLoader c;
		// Lets the entry COMMENT without an equal sign prove that it clears the previous text.
		c.m_comment = "old";
		const ZEP::Exception ex = readBytes(c, Bytes().header(tc.entries).values(1).data);
		ASSERT_TRUE(ex.messages().empty()) << ex.what();
		const std::string f = tc.field;
		std::string got;
		if (f == "comment") got = c.m_comment;
		else if (f == "city") got = c.m_city;
		else if (f == "source") got = c.m_source;
		else if (f == "elevation") got = std::to_string(c.m_elevation);
		else if (f == "timezone") got = std::to_string(c.m_timeZone);
		else if (f == "startyear") got = std::to_string(c.m_startYear);
		else if (f == "latitude") got = std::isnan(c.m_latitude) ? "nan" : "number";
		// std::to_string writes six decimals, "123.000000" for 123, so the elevation is compared
		// as a number.
		if (f == "elevation") {
			EXPECT_DOUBLE_EQ(c.m_elevation, std::stod(tc.value));
		}
		else {
			EXPECT_EQ(got, tc.value) << tc.entries.back();
		}
	}

	// a missing city is a warning, not an error
	{
		// Must be installed before the read, and the block removes it before the next part begins.
		RecordingHandler h;
		ClimateDataLoader c;
		ASSERT_TRUE(readBytes(c, Bytes().header({ "CITY=", "WMO=1" }).values(1).data).messages().empty());
		EXPECT_EQ(c.m_city, "---");
		// Exactly one message: the replaced city is reported, the entry for WMO is not.
		ASSERT_EQ(h.messages.size(), 1u);
		EXPECT_NE(h.messages[0].find("Missing CITY name."), std::string::npos);
		EXPECT_EQ(h.types[0], ZEP::MT_WARNING);
		EXPECT_EQ(h.ids[0], FUNC_ID);
		EXPECT_EQ(h.levels[0], -1);
	}

	// fields without an entry keep their values
	ClimateDataLoader c;
	c.m_country = "kept";
	c.m_latitude = 7;
	ASSERT_TRUE(readBytes(c, Bytes().header({ "CITY=A" }).values(1).data).messages().empty());
	EXPECT_EQ(c.m_country, "kept");
	EXPECT_EQ(c.m_latitude, 7);
	EXPECT_EQ(c.m_comment, "");
}


TEST(BinaryClimateFormat, MalformedFiles) {
	const std::string good = Bytes().header({ "CITY=A" }).values(2).data;
	std::string wrongFirst = good;
	// Byte 0 belongs to the first 4-byte magic number, byte 7 to the second, so each copy breaks
	// one of them.
	wrongFirst[0] = 'X';
	std::string wrongSecond = good;
	wrongSecond[7] = '?';

	struct Case {
		std::string bytes;
		const char * message;		// newest message
		const char * location;		// its function id, null: not checked
	};
	// Each input breaks one rule, and the newest message must name it. A file too short for the
	// first number counts as a wrong magic number. Except in a comment, a second equal sign is an
	// error. The last two lie just above a limit: an entry of 2001 characters and a vector count
	// of 10000001 are refused for their announced length.
	const Case cases[] = {
		{ wrongFirst, "Wrong first magic number!", FUNC_ID },
		{ wrongSecond, "Wrong second magic number!", FUNC_ID },
		{ "CL", "Wrong first magic number!", FUNC_ID },
		{ Bytes().header({ "CITY=A" }, 0x00000002).values(2).data, "Unsupported file version.", FUNC_ID },
		{ Bytes().header({ "CITY=A" }, 0x00000100).values(2).data, "Unsupported file version.", FUNC_ID },
		{ Bytes().header({ "CITY" }).values(2).data, "Invalid key-value format.", FUNC_ID },
		{ Bytes().header({ "" }).values(2).data, "Invalid key-value format.", FUNC_ID },
		{ Bytes().header({ "CITY=a=b" }).values(2).data, "Invalid key-value format.", FUNC_ID },
		{ Bytes().header({ "CITY=A", "LATITUDE=north" }).values(2).data, "Could not convert 'north' into value.", nullptr },
		{ Bytes().header({ std::string(2001, 'x') }).values(2).data, "String length exceeds given maximum!", "[read_string_binary]" },
		{ Bytes().header({ "CITY=A" }).u32(10000001).data + std::string(100, '\0'),
		  "Vector length exceeds given maximum!", "[read_vector_binary]" },
	};
	for (const Case & tc : cases) {
		ClimateDataLoader c;
		const ZEP::Exception ex = readBytes(c, tc.bytes);
		ASSERT_FALSE(ex.messages().empty()) << tc.message;
		EXPECT_EQ(std::string(ex.what()), tc.message);
		if (tc.location != nullptr) {
			EXPECT_EQ(std::string(ex.location()), tc.location) << tc.message;
		}
	}

	// vectors of unequal length
	Bytes b;
	b.header({ "CITY=A" });
	// Vector 3, counted from 0, is one value short; the message uses the same counting.
	for (unsigned int i = 0; i < 9; ++i)
		b.vec(std::vector<double>(i == 3 ? 4 : 5, 1.0));
	b.vec({});
	ClimateDataLoader c;
	ZEP::Exception ex = readBytes(c, b.data);
	EXPECT_EQ(std::string(ex.what()), "Error reading data file, data vector #3 has length 4, but should have length 5 "
									  "as all previous vectors.");
	EXPECT_EQ(std::string(ex.location()), FUNC_ID);

	// a newer minor version is read
	ClimateDataLoader d;
	// 0x201 is accepted, like 1, because its low byte is 1; the refused versions 0x2 and 0x100
	// have the low bytes 2 and 0.
	ex = readBytes(d, Bytes().header({ "CITY=A" }, 0x00000201).values(3).data);
	EXPECT_TRUE(ex.messages().empty()) << ex.what();
	EXPECT_EQ(d.m_data[8].size(), 3u);
}


TEST(BinaryClimateFormat, TruncatedFilesDoNotAllocate) {
	// The file has 20 + 10 + 9 * 164 + 20 = 1526 bytes. The loop stops one byte before the full
	// length, so each prefix lacks something and must be refused.
	const std::string full = Bytes().header({ "CITY=A" }).values(20, { 1, 2 }).data;
	// cut at every length: a clear error each time, never a crash
	for (std::size_t n = 0; n < full.size(); ++n) {
		ClimateDataLoader c;
		const ZEP::Exception ex = readBytes(c, full.substr(0, n));
		EXPECT_FALSE(ex.messages().empty()) << n;
	}

	struct Case { std::string bytes; const char * what; const char * location; };
	// The counts here do not exceed the limits for vector and text length, so it is the missing
	// data that must stop the reader. In the third case 20 + 10 + 9 * 12 = 138 bytes keep the
	// header, its entry and nine vectors of one value; the count of the time points is then
	// replaced. In the fourth, 16 bytes keep everything before the entry count.
	const Case cases[] = {
		// a 24-byte file announcing 10 000 000 values (80 MB)
		{ Bytes().header({}).u32(10000000).data, "80 MB vector", "[read_vector_binary]" },
		// header count of four billion entries in a 20-byte file
		{ Bytes().data + "CLDFKYX!" + Bytes().u32(1).u32(0).u32(4000000000u).data, "huge header count", FUNC_ID },
		// time point vector with a damaged count
		{ Bytes().header({ "CITY=A" }).values(1).data.substr(0, 20 + 10 + 9 * 12) + Bytes().u32(9999999).data,
		  "time points", "[read_vector_binary]" },
		// header text longer than the file
		{ Bytes().header({}).data.substr(0, 16) + Bytes().u32(1).u32(1999).data + "abc", "header text",
		  "[read_string_binary]" },
	};
	for (const Case & tc : cases) {
		ClimateDataLoader c;
		// Reset for each case, so that an earlier case cannot influence the result.
		g_largestAllocation = 0;
		g_trackAllocations = true;
		const ZEP::Exception ex = readBytes(c, tc.bytes);
		// Switched off before the checks, whose strings allocate memory too.
		g_trackAllocations = false;
		ASSERT_FALSE(ex.messages().empty()) << tc.what;
		// rfind with position 0 finds the text only at the very start, so this tests the beginning
		// of the message.
		EXPECT_EQ(std::string(ex.what()).rfind("Error reading from input stream!", 0), 0u) << ex.what();
		EXPECT_EQ(std::string(ex.location()), tc.location) << tc.what;
		// Reserving memory for the announced 10000000 values at once would need 80000000 bytes and
		// exceed this bound by far.
		EXPECT_LT(g_largestAllocation, 100000u) << tc.what;
	}
}


TEST(BinaryClimateFormat, HeaderOnlyKeepsValues) {
	ClimateDataLoader c;
	for (auto & v : c.m_data)
		v = { 7, 8 };
	c.m_timePoints = { 0, 1 };
	c.m_cloudIndex = { 1, 2 };
	c.m_checkBits[2] = 6;
	// The file holds five values per vector and the loader two, so loading them by mistake would
	// be noticed. Just the header fields may change; a full read would also empty the cloud index.
	const ZEP::Exception ex = readBytes(c, Bytes().header({ "CITY=B", "LATITUDE=12.5" }).values(5).data, true);
	EXPECT_TRUE(ex.messages().empty());
	EXPECT_EQ(c.m_city, "B");
	EXPECT_EQ(c.m_latitude, 12.5);
	EXPECT_EQ(c.m_data[4], (std::vector<double>{ 7, 8 }));
	EXPECT_EQ(c.m_timePoints, (std::vector<double>{ 0, 1 }));
	EXPECT_EQ(c.m_cloudIndex.size(), 2u);
	EXPECT_EQ(c.m_checkBits[2], 6);
}


TEST_F(BinaryClimateFile, ReadingByExtension) {
	const ClimateDataLoader a = sampleLoader();
	// The mixed case of the extension must still select the binary reader when the file is read
	// through readClimateData.
	const std::string path = m_dir + "/station.KvB";
	a.writeClimateDataZEP(ZEP::Path(path));
	ClimateDataLoader b;
	b.readClimateData(ZEP::Path(path), false);
	EXPECT_EQ(b.m_city, a.m_city);
	EXPECT_EQ(b.m_data[2], a.m_data[2]);

	// a missing file names the path
	try {
		b.readClimateData(ZEP::Path(m_dir + "/none.kvb"), true);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		// The stack holds the cause from the chosen reader first and the general message of
		// readClimateData last.
		ASSERT_EQ(ex.messages().size(), 2u);
		EXPECT_EQ(ex.messages().front().what, "Climate data file '" + m_dir + "/none.kvb' does not exist or is not accessible.");
		EXPECT_EQ(ex.messages().front().location, FUNC_ID);
		EXPECT_EQ(ex.messages().back().what, "Error reading climate data file.");
	}

	// the other formats go to their own readers, in any case of the extension
	struct Ext { const char * name; const char * reader; };
	// None of these files exists, so the selected reader fails at once, and the location of the
	// oldest message tells which reader was called.
	const Ext exts[] = {
		{ "/none.EPW", "[ClimateDataLoader::readClimateDataEPW]" },
		{ "/none.epw", "[ClimateDataLoader::readClimateDataEPW]" },
		{ "/none.Wac", "[ClimateDataLoader::readClimateDataWAC]" },
		{ "/none.dat", "[ClimateDataLoader::readClimateDataBBSRDat]" },
	};
	for (const Ext & e : exts) {
		try {
			b.readClimateData(ZEP::Path(m_dir + e.name), false);
			FAIL() << "no exception for " << e.name;
		}
		catch (ZEP::Exception & ex) {
			ASSERT_GE(ex.messages().size(), 2u) << e.name;
			EXPECT_EQ(ex.messages().front().location, e.reader);
			EXPECT_EQ(ex.messages().back().what, "Error reading climate data file.");
		}
	}

	// These files do not exist either, but the unknown format is what gets reported. Both messages
	// carry the location of readClimateData, so none of the format readers was involved. The last
	// name differs from the binary extension by one letter.
	for (const char * name : { "/data.txt", "/data", "/data.kvd" }) {
		try {
			b.readClimateData(ZEP::Path(m_dir + name), false);
			FAIL() << "no exception for " << name;
		}
		catch (ZEP::Exception & ex) {
			ASSERT_EQ(ex.messages().size(), 2u) << name;
			EXPECT_EQ(ex.messages().front().what, "Unknown/unsupported climate data file format.");
			EXPECT_EQ(ex.messages().front().location, "[ClimateDataLoader::readClimateData]");
			EXPECT_EQ(ex.messages().back().what, "Error reading climate data file.");
			EXPECT_EQ(ex.messages().back().location, "[ClimateDataLoader::readClimateData]");
		}
	}
}
