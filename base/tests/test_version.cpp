/*
 * Checks version numbers in three forms: packed into one word, as a 16-byte file header in binary
 * or ASCII, and as dotted text. The header tests write to a string stream and compare raw bytes
 * before reading them back, so they pin the file layout and not just the round trip. Expected
 * bytes are built from words in host order, and the ASCII constants hold for little-endian
 * machines. The last test captures a logged message instead of a return value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "ZEP_Exception.h"
#include "ZEP_Version.h"

namespace {

const unsigned int MAGIC1 = 0x12345678, MAGIC2 = 0x9abcdef0;
const unsigned int MAGIC_ASCII1 = 0x41424344, MAGIC_ASCII2 = 0x45464748;

// Joins message and location so that one comparison checks both. Success gives "no exception",
// which matches none of the expected errors.
std::string readError(const std::string & data) {
	std::istringstream in(data);
	bool binary = false;
	unsigned int ma = 0, mi = 0;
	try {
		ZEP::Version::read(in, MAGIC1, MAGIC2, MAGIC_ASCII1, MAGIC_ASCII2, binary, ma, mi);
	}
	catch (ZEP::Exception & ex) {
		return std::string(ex.what()) + " @" + ex.location();
	}
	return "no exception";
}

// Appends the bytes of each word in the machine's own order, as they lie in memory.
std::string words(std::initializer_list<uint32_t> w) {
	std::string s;
	for (uint32_t v : w)
		s.append(reinterpret_cast<const char *>(&v), 4);
	return s;
}

} // namespace


TEST(VersionWords, PackAndUnpack) {
	// The two packings are mirrored: binary keeps the major number in the low byte (5*256 + 3 =
	// 1283), ASCII in the high byte (3*256 + 5 = 773). Mixing up the helpers would swap major and
	// minor.
	EXPECT_EQ(ZEP::versionNumberBinary(3, 5), 1283u);
	EXPECT_EQ(ZEP::majorFromVersionBinary(1283), 3u);
	EXPECT_EQ(ZEP::minorFromVersionBinary(1283), 5u);
	EXPECT_EQ(ZEP::versionNumberASCII(3, 5), 773u);
	EXPECT_EQ(ZEP::majorFromVersionASCII(773), 3u);
	EXPECT_EQ(ZEP::minorFromVersionASCII(773), 5u);
	// unpacking masks to 8 bits
	EXPECT_EQ(ZEP::majorFromVersionBinary(ZEP::versionNumberBinary(300, 1)), 300u & 0xFF);
}


TEST(VersionWords, ASCIIEncoding) {
	unsigned int w1 = 0, w2 = 0;
	// Each number is padded to three digits, and the leading space fills the text to eight
	// characters, exactly two words.
	ZEP::Version::toASCIIEncoding(ZEP::versionNumberASCII(12, 34), w1, w2);
	std::string bytes = words({ w1, w2 });
	EXPECT_EQ(bytes, std::string(" 012.034"));
	EXPECT_EQ(ZEP::Version::fromASCIIEncoding(w1, w2), 12u*256 + 34);

	ZEP::Version::toASCIIEncoding(ZEP::versionNumberASCII(6, 0), w1, w2);
	// The lowest byte comes first in memory: 20 30 30 36 is " 006", and the next word is ".000".
	EXPECT_EQ(w1, 0x36303020u);
	EXPECT_EQ(w2, 0x3030302Eu);
}


TEST(VersionHeader, WriteReadRoundTrip) {
	struct Case { bool binary; unsigned int major, minor; };
	// 255 is the largest number that fits the 8 bits of each part.
	const Case cases[] = { { true, 3, 5 }, { false, 3, 5 }, { true, 255, 255 }, { false, 255, 255 }, { false, 0, 0 }, { true, 1, 0 } };
	for (const Case & c : cases) {
		std::stringstream strm;
		ZEP::Version::write(strm, MAGIC1, MAGIC2, MAGIC_ASCII1, MAGIC_ASCII2, c.binary, c.major, c.minor);
		std::string data = strm.str();
		ASSERT_EQ(data.size(), 16u);
		if (c.binary) {
			// The fourth word is zero padding, which gives the binary header the same 16 bytes as
			// the ASCII one.
			EXPECT_EQ(data, words({ MAGIC1, MAGIC2, ZEP::versionNumberBinary(c.major, c.minor), 0 }));
		}
		else {
			char digits[16];
			std::snprintf(digits, sizeof(digits), " %03u.%03u", c.major, c.minor);
			EXPECT_EQ(data, words({ MAGIC_ASCII1, MAGIC_ASCII2 }) + digits);
		}
		// Starts with the opposite flag and impossible numbers, so a read() that leaves an output
		// unset is noticed.
		bool binary = !c.binary;
		unsigned int ma = 999, mi = 999;
		ZEP::Version::read(strm, MAGIC1, MAGIC2, MAGIC_ASCII1, MAGIC_ASCII2, binary, ma, mi);
		EXPECT_EQ(binary, c.binary);
		EXPECT_EQ(ma, c.major);
		EXPECT_EQ(mi, c.minor);
		// The header must be consumed exactly, so that content after it can be read from here.
		EXPECT_EQ(strm.tellg(), std::streampos(16));
	}
}


TEST(VersionHeader, BadAndTruncatedHeaders) {
	const std::string wrongSecond = "Wrong second magic number! @[Version::read]";
	const std::string invalid = "Invalid magic header or unknown file format. @[Version::read]";
	const std::string truncated = "Error reading from input stream! @[Version::read]";
	// The first word selects binary or ASCII, and the second must belong to the same pair:
	// MAGIC_ASCII1 followed by MAGIC2 fails as well.
	EXPECT_EQ(readError(words({ MAGIC1, 7, 0, 0 })), wrongSecond);
	EXPECT_EQ(readError(words({ MAGIC_ASCII1, MAGIC2, 0, 0 })), wrongSecond);
	EXPECT_EQ(readError(words({ 1, MAGIC2, 0, 0 })), invalid);
	EXPECT_EQ(readError(""), invalid);
	EXPECT_EQ(readError(std::string("\x78\x56", 2)), invalid);	// first word cut
	EXPECT_EQ(readError(words({ MAGIC1 })), wrongSecond);		// second word missing never matches
	// Both magic numbers match here, so the missing version bytes give the stream error instead.
	EXPECT_EQ(readError(words({ MAGIC1, MAGIC2, 5 })), truncated);
	EXPECT_EQ(readError(words({ MAGIC_ASCII1, MAGIC_ASCII2 }) + " 00"), truncated);
	// magic number 0 must not match a missing word
	std::istringstream in("");
	bool binary; unsigned int ma, mi;
	EXPECT_THROW(ZEP::Version::read(in, 0, 0, 0, 0, binary, ma, mi), ZEP::Exception);
}


TEST(VersionText, ParseTable) {
	struct Case { const char * text; unsigned int major, minor, patch; };
	// Major and minor are both required, otherwise the version falls back to 1.0.0. A missing
	// patch counts as 0, empty parts are skipped ("3..5" is 3.5.0) and a fourth part is ignored.
	const Case cases[] = {
		{ "3.5.0", 3, 5, 0 }, { "3.5", 3, 5, 0 }, { "3", 1, 0, 0 }, { "x.y", 1, 0, 0 }, { "3 . 5", 3, 5, 0 },
		{ "3..5", 3, 5, 0 }, { "3.5.1.9", 3, 5, 1 }, { "", 1, 0, 0 }, { "-1.2", 1, 0, 0 }, { "10.20.30", 10, 20, 30 }
	};
	for (const Case & c : cases) {
		ZEP::Version v(c.text);
		EXPECT_EQ(v.m_major, c.major) << c.text;
		EXPECT_EQ(v.m_minor, c.minor) << c.text;
		EXPECT_EQ(v.m_patch, c.patch) << c.text;
	}
	ZEP::Version v("3.5.1");
	EXPECT_EQ(v.toString(false), "3.5");
	EXPECT_EQ(v.toString(true), "3.5.1");
	// Parts compare as numbers: 5 is less than 10, although "3.10" sorts before "3.5" as text.
	EXPECT_TRUE(ZEP::Version("3.5") < ZEP::Version("3.10"));
	EXPECT_FALSE(ZEP::Version("3.5.0") < ZEP::Version("3.5"));
}


TEST(VersionText, LesserVersionNumber) {
	EXPECT_TRUE(ZEP::Version::lesserVersionNumber("3.5.0", "3.10.0"));
	EXPECT_FALSE(ZEP::Version::lesserVersionNumber("3.5.0", "3.5.0"));
	EXPECT_FALSE(ZEP::Version::lesserVersionNumber("4.0.0", "3.99.99"));
	EXPECT_TRUE(ZEP::Version::lesserVersionNumber("3.5.9", "3.6.0"));
	try {
		// Unlike the constructor, this function does not fill in a missing patch number but
		// throws.
		ZEP::Version::lesserVersionNumber("3.5", "3.5.1");
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Bad version numbers.");
		EXPECT_STREQ(ex.location(), "[Version::lesserVersionNumber]");
	}
	unsigned int ma = 0, mi = 0;
	EXPECT_FALSE(ZEP::Version::extractMajorMinorVersionNumber("7", ma, mi));
	EXPECT_TRUE(ZEP::Version::extractMajorMinorVersionNumber("7.8", ma, mi));
	EXPECT_EQ(ma, 7u);
	EXPECT_EQ(mi, 8u);
}


#include "common/BaseFilesTestSupport.h"

TEST(VersionText, PrintCompilerVersion) {
	// Has to exist before the call, as it records the messages sent while it is in place.
	BaseFilesTest::CaptureHandler capture;
	ZEP::Version::printCompilerVersion();
	ASSERT_EQ(capture.m_entries.size(), 1u);
	const BaseFilesTest::CaptureHandler::Entry & e = capture.m_entries[0];
	// The label has 17 characters and is padded to 49, where the version starts. The macros are
	// expanded in this test, so the library must be built with the same compiler.
	std::string expected = std::string("Compiled with GCC") + std::string(49 - 17, ' ') +
						   std::to_string(__GNUC__) + "." + std::to_string(__GNUC_MINOR__) + "." +
						   std::to_string(__GNUC_PATCHLEVEL__) + "\n";
	EXPECT_EQ(e.text, expected);
	EXPECT_EQ(e.type, ZEP::MT_PROGRESS);
	EXPECT_EQ(e.functionId, "[Version::printCompilerVersion]");
	EXPECT_EQ(e.verbosity, 1);
}
