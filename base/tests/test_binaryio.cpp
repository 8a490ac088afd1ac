/*
 * Checks the binary and text forms in which strings, vectors and lines are written and read back,
 * down to single bytes and error messages. Input is put together by hand from length fields and
 * raw values, so that a case can be cut short, carry a false count or end exactly at a block edge.
 * Errors come back as text through one helper, which lets tables of cases compare message and
 * location together. Several tests also check the stream position or the memory cursor, since
 * whatever is read next starts there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <list>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_InputOutput.h"
#include "ZEP_NotificationHandler.h"

namespace {

// Four bytes in the byte order of the machine, which the expected length and count fields share;
// on a little-endian one 3 gives 03 00 00 00.
std::string u32(uint32_t v) {
	return std::string(reinterpret_cast<const char *>(&v), 4);
}

// The raw eight bytes of the value, so what is read back can be compared exactly, without a
// tolerance.
std::string dbl(double v) {
	return std::string(reinterpret_cast<const char *>(&v), 8);
}

// Only ZEP::Exception is caught; another exception leaves the helper and fails the test through
// gtest. The helper adds just " @" between the two parts: brackets in an expected text belong to
// the location itself.
template <typename F>
std::string thrownMessage(F f) {
	try {
		f();
	}
	catch (ZEP::Exception & ex) {
		return std::string(ex.what()) + " @" + ex.location();
	}
	return "no exception";
}

// A stream buffer that cannot seek, as a pipe would be.
class NoSeekBuf : public std::streambuf {
public:
	// The whole data is the get area from the start, so a read runs to its end and then meets end
	// of file. Seeking is not overridden and the default of std::streambuf fails, so tellg() gives
	// -1. The pointers go into m_data, which must not change afterwards.
	explicit NoSeekBuf(const std::string & data) : m_data(data) {
		setg(&m_data[0], &m_data[0], &m_data[0] + m_data.size());
	}
private:
	std::string m_data;
};

class CountingNotify : public ZEP::NotificationHandler {
public:
	void notify() override {}
	// Keeps the progress values so that a test can count the calls; calls without a value are not
	// counted.
	void notify(double v) override { m_values.push_back(v); }
	std::vector<double> m_values;
};

} // namespace


TEST(BinaryStrings, LayoutAndRoundTrip) {
	struct Case { std::string text; };
	// The ten-byte text has a NUL in its middle, where a length found by strlen would be 3; 70000
	// does not fit a 16-bit length.
	const Case cases[] = { { "" }, { "a" }, { "Hello world" }, { std::string("nul\0inside", 10) }, { std::string(70000, 'x') } };
	for (const Case & c : cases) {
		std::stringstream strm;
		ZEP::write_string_binary(strm, c.text);
		EXPECT_EQ(strm.str(), u32(static_cast<uint32_t>(c.text.size())) + c.text);
		// Old content has to be replaced, which matters most for the empty text: the result must
		// be "" and not "junk".
		std::string back = "junk";
		ZEP::read_string_binary(strm, back, 100000);
		EXPECT_EQ(back, c.text);

		std::stringstream strm2;
		ZEP::write_string_binary_with_termination_character(strm2, c.text);
		// The stored length counts the terminator: "a" gives 2, then 'a' and NUL, and the empty
		// text gives 1.
		EXPECT_EQ(strm2.str(), u32(static_cast<uint32_t>(c.text.size() + 1)) + c.text + std::string(1, '\0'));
		back = "junk";
		ZEP::read_string_binary_with_termination_character(strm2, back, 100000);
		EXPECT_EQ(back, c.text);
		// Nothing is left, so the terminator was taken from the stream although it is not part of
		// the text returned.
		EXPECT_EQ(strm2.peek(), std::char_traits<char>::eof());
	}
}


TEST(BinaryStrings, CorruptAndTruncated) {
	const std::string readErr = "Error reading from input stream! @[read_string_binary]";
	const std::string readErrT = "Error reading from input stream! @[read_string_binary_with_termination_character]";
	struct Case { std::string data; unsigned int max; bool terminated; std::string error; };
	// With a terminator the length 0 is invalid, as even the empty text stores 1. Length 3 with
	// "abc" has all its bytes but ends in 'c', a format error; length 4 with "abc" runs out of
	// data, a read error. 0xFFFFFFF0 lies below the limit 0xFFFFFFFF, so only the missing data can
	// give it away.
	const Case cases[] = {
		{ u32(11) + std::string(11, 'a'), 10, false, "String length exceeds given maximum! @[read_string_binary]" },
		{ u32(11) + std::string(11, 'a'), 10, true, "String length exceeds given maximum! @[read_string_binary_with_termination_character]" },
		{ u32(0), 10, true, "Invalid string length, must be > 0! @[read_string_binary_with_termination_character]" },
		{ u32(3) + "abc", 10, true, "Invalid string format, missing termination character! @[read_string_binary_with_termination_character]" },
		{ std::string("\x05\x00", 2), 10, false, readErr },				// length field cut
		{ "", 10, false, readErr },
		{ "", 10, true, readErrT },
		{ u32(5) + "ab", 10, false, readErr },							// text cut
		{ u32(0xFFFFFFF0u) + "ab", 0xFFFFFFFFu, false, readErr },		// corrupt length, no huge allocation
		{ u32(0xFFFFFFF0u) + "ab", 0xFFFFFFFFu, true, readErrT },
		{ u32(4) + "abc", 10, true, readErrT },							// terminator missing
	};
	for (const Case & c : cases) {
		std::istringstream in(c.data);
		std::string s = "junk";
		std::string msg = thrownMessage([&] {
			if (c.terminated)
				ZEP::read_string_binary_with_termination_character(in, s, c.max);
			else
				ZEP::read_string_binary(in, s, c.max);
		});
		EXPECT_EQ(msg, c.error) << c.data.size();
	}
	// the limit is checked right after the length, nothing more is read
	std::istringstream in(u32(11) + "rest");
	std::string s;
	EXPECT_THROW(ZEP::read_string_binary(in, s, 10), ZEP::Exception);
	EXPECT_EQ(in.tellg(), std::streampos(4));
	// a stream that cannot seek is read in pieces and still detected as cut
	NoSeekBuf buf(u32(0x7FFFFFFF) + "abc");
	std::istream noSeek(&buf);
	EXPECT_EQ(thrownMessage([&] { ZEP::read_string_binary(noSeek, s, 0xFFFFFFFFu); }), readErr);
	// The counterpart with a true length: a stream is not refused just because it cannot seek.
	NoSeekBuf good(u32(3) + "abc");
	std::istream goodIn(&good);
	ZEP::read_string_binary(goodIn, s, 10);
	EXPECT_EQ(s, "abc");
}


TEST(BinaryVectors, ReadVectorBinary) {
	std::vector<double> v = { 99 };
	// The values end at 4 + 3 * 8 = 28, where "tail" begins, and the reader must stop there. The
	// 99 from before must be gone.
	std::istringstream in(u32(3) + dbl(1.5) + dbl(-2) + dbl(1e300) + "tail");
	ZEP::read_vector_binary(in, v, 10);
	EXPECT_EQ(v, (std::vector<double>{ 1.5, -2, 1e300 }));
	EXPECT_EQ(in.tellg(), std::streampos(28));
	std::istringstream empty(u32(0));
	ZEP::read_vector_binary(empty, v, 10);
	EXPECT_TRUE(v.empty());

	const std::string readErr = "Error reading from input stream! @[read_vector_binary]";
	struct Case { std::string data; unsigned int max; std::string error; };
	// The case with "abc" has 11 of its 16 value bytes, so it ends inside the second double rather
	// than between two.
	const Case cases[] = {
		{ "", 10, readErr },
		{ std::string("\x01\x00", 2), 10, readErr },
		{ u32(11), 10, "Vector length exceeds given maximum! @[read_vector_binary]" },
		{ u32(2) + dbl(1), 10, readErr },								// values cut
		{ u32(2) + dbl(1) + "abc", 10, readErr },
		{ u32(0xFFFFFFFFu) + dbl(1), 0xFFFFFFFFu, readErr },			// corrupt count
	};
	for (const Case & c : cases) {
		std::istringstream is(c.data);
		std::vector<double> w;
		EXPECT_EQ(thrownMessage([&] { ZEP::read_vector_binary(is, w, c.max); }), c.error) << c.data.size();
	}
	// The count stands for 400 MB of doubles, but only two follow, and the stream cannot be
	// measured beforehand.
	NoSeekBuf buf(u32(50000000) + dbl(1) + dbl(2));
	std::istream noSeek(&buf);
	std::vector<double> w;
	EXPECT_EQ(thrownMessage([&] { ZEP::read_vector_binary(noSeek, w, 100000000); }), readErr);
	// A small capacity shows that the storage followed the data read and was not reserved from the
	// count.
	EXPECT_LT(w.capacity(), 100000u);
}


TEST(BinaryVectors, MemoryBlocks) {
	std::vector<double> d = { 1.5, 2.5, -3 };
	std::vector<unsigned int> u = { 7, 8, 9 };
	std::vector<long> l = { -1, 1L << 40 };
	std::vector<double> none;
	// Each vector takes a four-byte count and its raw elements: 4 + 3 * 8 = 28, 4 + 3 * 4 = 16, 4
	// + 2 * 8 = 20, and 4 for the empty one. The 20 needs a long of eight bytes, as does 1L << 40
	// above.
	std::vector<unsigned char> block(28 + 16 + 20 + 4);
	void * cursor = block.data();
	// The call moves the cursor behind what it wrote. It is not told where the block ends, so the
	// block must be large enough beforehand.
	ZEP::serialize_vector(cursor, d);
	EXPECT_EQ(static_cast<unsigned char *>(cursor) - block.data(), 28);
	ZEP::serialize_vector(cursor, u);
	EXPECT_EQ(static_cast<unsigned char *>(cursor) - block.data(), 28 + 16);
	ZEP::serialize_vector(cursor, l);
	EXPECT_EQ(static_cast<unsigned char *>(cursor) - block.data(), 28 + 16 + 20);
	ZEP::serialize_vector(cursor, none);
	EXPECT_EQ(static_cast<unsigned char *>(cursor) - block.data(), 28 + 16 + 20 + 4);
	uint32_t count;
	std::memcpy(&count, block.data(), 4);
	EXPECT_EQ(count, 3u);

	// restore into vectors of the stored sizes
	std::vector<double> d2(3);
	std::vector<unsigned int> u2(3);
	std::vector<long> l2(2);
	std::vector<double> none2;
	cursor = block.data();
	const double * storage = d2.data();
	ZEP::deserialize_vector(cursor, d2);
	ZEP::deserialize_vector(cursor, u2);
	ZEP::deserialize_vector(cursor, l2);
	ZEP::deserialize_vector(cursor, none2);
	EXPECT_EQ(d2, d);
	EXPECT_EQ(d2.data(), storage);	// no reallocation
	EXPECT_EQ(u2, u);
	EXPECT_EQ(l2, l);
	EXPECT_EQ(static_cast<unsigned char *>(cursor) - block.data(), 68);

	// a wrong size throws and leaves the cursor
	struct Case { std::size_t offset; int kind; std::string error; };
	// The offsets are the starts of the stored vectors: 0, 28 and 28 + 16 = 44. kind picks the
	// overload; the targets have 2, 2 and 5 elements against the stored 3, 3 and 2.
	const Case cases[] = {
		{ 0, 0, "Invalid vector size 3, expected 2. @ZEP::deserializeVector(double)" },
		{ 28, 1, "Invalid vector size 3, expected 2. @ZEP::deserializeVector(unsigned int)" },
		{ 44, 2, "Invalid vector size 2, expected 5. @ZEP::deserializeVector(long)" },
	};
	for (const Case & c : cases) {
		cursor = block.data() + c.offset;
		std::vector<double> wd(2);
		std::vector<unsigned int> wu(2);
		std::vector<long> wl(5);
		std::string msg = thrownMessage([&] {
			if (c.kind == 0) ZEP::deserialize_vector(cursor, wd);
			else if (c.kind == 1) ZEP::deserialize_vector(cursor, wu);
			else ZEP::deserialize_vector(cursor, wl);
		});
		EXPECT_EQ(msg, c.error);
		EXPECT_EQ(cursor, static_cast<void *>(block.data() + c.offset));
	}

	// recreate resizes
	std::vector<double> r(10, 1);
	std::vector<unsigned int> ru;
	std::vector<long> rl(1);
	std::vector<double> rn(4, 2);
	cursor = block.data();
	ZEP::recreate_vector(cursor, r);
	ZEP::recreate_vector(cursor, ru);
	ZEP::recreate_vector(cursor, rl);
	ZEP::recreate_vector(cursor, rn);
	EXPECT_EQ(r, d);
	EXPECT_EQ(ru, u);
	EXPECT_EQ(rl, l);
	EXPECT_TRUE(rn.empty());
	EXPECT_EQ(static_cast<unsigned char *>(cursor) - block.data(), 68);
}


TEST(TextLines, StopMarkersAndCarriageReturns) {
	std::string data = "a\r\nb\nM x\nrest";
	std::istringstream in(data);
	std::list<std::string> lines = { "before" };
	// New lines go behind those already in the list. The line that meets the marker is kept as the
	// last one, and the position is then 3 + 2 + 4 = 9, the start of "rest".
	ZEP::read_string_list_binary(in, { "M" }, lines, nullptr);
	EXPECT_EQ(lines, (std::list<std::string>{ "before", "a", "b", "M x" }));
	EXPECT_EQ(in.tellg(), std::streampos(data.find("rest")));

	std::istringstream in2("a\nb");
	std::vector<std::string> vlines;
	ZEP::read_string_vector_binary(in2, {}, vlines, nullptr);
	EXPECT_EQ(vlines, (std::vector<std::string>{ "a" }));	// unterminated last line is dropped

	std::istringstream in3("first\nsecond\n");
	vlines.clear();
	ZEP::read_string_vector_binary(in3, { "" }, vlines, nullptr);	// an empty marker matches every line
	EXPECT_EQ(vlines, (std::vector<std::string>{ "first" }));
	EXPECT_EQ(in3.tellg(), std::streampos(6));

	std::istringstream in4(std::string("ab\0cd\nx\n", 8));
	vlines.clear();
	ZEP::read_string_vector_binary(in4, {}, vlines, nullptr);
	EXPECT_EQ(vlines, (std::vector<std::string>{ "ab", "x" }));	// NUL ends the line early

	// reading starts at the current position
	std::istringstream in5("skip\nthis\n");
	in5.seekg(5);
	vlines.clear();
	ZEP::read_string_vector_binary(in5, {}, vlines, nullptr);
	EXPECT_EQ(vlines, (std::vector<std::string>{ "this" }));
}


TEST(TextLines, BlockBoundaries) {
	// The cases below are built around this as the block length of the reader; if that changes,
	// this value must follow, or the edges are no longer hit.
	const std::size_t BLOCK = 262144;
	// a line longer than a block comes back whole
	std::string longLine(BLOCK + 1000, 'x');
	std::string data = longLine + "\nshort\n";
	std::istringstream in(data);
	std::vector<std::string> lines;
	CountingNotify notify;
	ZEP::read_string_vector_binary(in, {}, lines, &notify);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_TRUE(lines[0] == longLine);
	EXPECT_EQ(lines[1], "short");
	// The 263151 bytes make one full block and part of a second, hence two progress calls.
	EXPECT_EQ(notify.m_values.size(), 2u);

	// a carriage return at the end of a block stays at its line
	std::string data2 = std::string(BLOCK - 1, 'y') + "\r\nnext\n";
	std::istringstream in2(data2);
	lines.clear();
	ZEP::read_string_vector_binary(in2, {}, lines, nullptr);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[0].size(), BLOCK);
	EXPECT_TRUE(lines[0] == std::string(BLOCK - 1, 'y') + "\r");
	EXPECT_EQ(lines[1], "next");
	// inside one block the carriage return goes
	std::string data2b = std::string(BLOCK - 2, 'y') + "\r\nnext\n";
	std::istringstream in2b(data2b);
	lines.clear();
	ZEP::read_string_vector_binary(in2b, {}, lines, nullptr);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_TRUE(lines[0] == std::string(BLOCK - 2, 'y'));

	// stop marker in the second block: the position is set behind it
	std::string data3 = std::string(BLOCK + 5, 'z') + "\nSTOP here\nafter\n";
	std::istringstream in3(data3);
	lines.clear();
	ZEP::read_string_vector_binary(in3, { "X", "STOP" }, lines, nullptr);
	ASSERT_EQ(lines.size(), 2u);
	EXPECT_EQ(lines[1], "STOP here");
	EXPECT_EQ(in3.tellg(), std::streampos(data3.find("after")));
}


TEST(TextVectors, WriteAndDump) {
	const double v[] = { 1, 2.5, 3 };
	std::ostringstream a;
	ZEP::write_vector(a, 3, v, 6);
	EXPECT_EQ(a.str(), "     1   2.5     3\n");
	std::ostringstream b;
	ZEP::write_vector(b, "cap", 3, v, 6);
	EXPECT_EQ(b.str(), "cap\t     1   2.5     3\n");
	std::ostringstream c;
	// An empty caption still writes its tab, unlike the form without a caption.
	ZEP::write_vector(c, "", std::vector<double>{ 0, 90 }, 4);
	EXPECT_EQ(c.str(), "\t   0  90\n");
	std::ostringstream d;
	// Without a width each value is followed by a tab, the last one too, and no newline ends the
	// line.
	ZEP::write_vector(d, std::string("cap"), std::vector<double>{ 1, 2 });
	EXPECT_EQ(d.str(), "cap\t1\t2\t");
	std::ostringstream e;
	// The count 2 leaves out the third value of v; the width 3 applies inside the brackets.
	ZEP::dump_vector(e, "v", 2, v, 3);
	EXPECT_EQ(e.str(), "v:\n[   1 ]\n[ 2.5 ]\n");
}


TEST(TextVectors, ReadVector) {
	struct Case { const char * text; bool ok; std::vector<double> values; const char * error; };
	// A single number is refused, yet it is left in the vector; likewise "1 x 3" keeps the 1 read
	// before the bad part. Blanks, tabs and newlines around the numbers do no harm.
	const Case cases[] = {
		{ "1 2 3", true, { 1, 2, 3 }, "" },
		{ "1 2 3 ", true, { 1, 2, 3 }, "" },
		{ "5", false, { 5 }, "Couldn't read a vector from string '5'." },
		{ "", false, {}, "Couldn't read a vector from string ''." },
		{ "1 x 3", false, { 1 }, "Couldn't read a vector from string '1 x 3': string contains invalid data." },
		{ " -1e3\t2.5\n", true, { -1000, 2.5 }, "" },
	};
	for (const Case & c : cases) {
		// The 42 must be gone in every case, the failing ones included.
		std::vector<double> v = { 42 };
		std::string err;
		EXPECT_EQ(ZEP::read_vector(c.text, v, &err), c.ok) << c.text;
		EXPECT_EQ(v, c.values) << c.text;
		EXPECT_EQ(err, c.error) << c.text;
	}
	std::vector<double> v;
	// The error text is optional: with a null pointer the failure shows in the return value alone.
	EXPECT_FALSE(ZEP::read_vector("x", v, nullptr));
}
