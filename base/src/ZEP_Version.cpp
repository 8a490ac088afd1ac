/*
 * Packs version numbers into integers, parses and compares dotted version strings, and writes and
 * checks the 16-byte header that marks a stream as binary or ASCII. Two packings are in use with
 * major and minor in opposite bytes, so a number must be unpacked by the functions of its own
 * kind. Header writer and reader need the same four magic numbers; the first word read decides
 * which form the rest must follow.
 */
#include "ZEP_Version.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_messages.h"
#include "ZEP_StringUtils.h"

namespace ZEP {

// Major sits in the lowest byte, minor in the next: 6.12 becomes 6 + 12*256 = 3078. A major above
// 255 would run into the byte of minor.
unsigned int versionNumberBinary(unsigned int major, unsigned int minor) {
	return major | (minor << 8);
}

unsigned int majorFromVersionBinary(unsigned int version) {
	return version & 0xFF;
}

unsigned int minorFromVersionBinary(unsigned int version) {
	return (version >> 8) & 0xFF;
}

// The mirrored packing: 6.12 becomes 6*256 + 12 = 1548. With a minor of at most 255, larger
// numbers mean later versions.
unsigned int versionNumberASCII(unsigned int major, unsigned int minor) {
	return (major << 8) | minor;
}

unsigned int majorFromVersionASCII(unsigned int version) {
	return (version >> 8) & 0xFF;
}

unsigned int minorFromVersionASCII(unsigned int version) {
	return version & 0xFF;
}


Version::Version(const std::string & str) :
	m_major(1), m_minor(0), m_patch(0)
{
	// Parsed into temporaries, as a failed attempt may already have filled some of them. "7.2.1"
	// is taken whole, "7.2" falls back to two parts with patch 0, and text that fits neither form
	// leaves 1.0.0.
	unsigned int ma = 0, mi = 0, pa = 0;
	if (extractMajorMinorPatchVersionNumber(str, ma, mi, pa)) {
		m_major = ma;
		m_minor = mi;
		m_patch = pa;
	}
	else {
		ma = mi = 0;
		if (extractMajorMinorVersionNumber(str, ma, mi)) {
			m_major = ma;
			m_minor = mi;
			m_patch = 0;
		}
	}
}


bool Version::operator<(const Version & other) const {
	if (m_major != other.m_major)
		return m_major < other.m_major;
	if (m_minor != other.m_minor)
		return m_minor < other.m_minor;
	return m_patch < other.m_patch;
}


std::string Version::toString(bool withPatch) const {
	std::stringstream strm;
	strm << m_major << "." << m_minor;
	if (withPatch)
		strm << "." << m_patch;
	return strm.str();
}


// Writes each number as three decimal digits behind a separator byte: 6.12 becomes the bytes "
// 006" and ".012". A number unpacked from one byte is at most 255, so three digits suffice.
void Version::toASCIIEncoding(unsigned int version, unsigned int & first4bytes, unsigned int & second4bytes) {
	unsigned int major = majorFromVersionASCII(version);
	unsigned int minor = minorFromVersionASCII(version);
	first4bytes = 0;
	second4bytes = 0;
	// byte 0 is the lowest byte of each word (little-endian file layout)
	first4bytes  = 0x20u
				 | ((unsigned int)('0' + (major/100) % 10) << 8)
				 | ((unsigned int)('0' + (major/10) % 10) << 16)
				 | ((unsigned int)('0' + major % 10) << 24);
	second4bytes = 0x2Eu
				 | ((unsigned int)('0' + (minor/100) % 10) << 8)
				 | ((unsigned int)('0' + (minor/10) % 10) << 16)
				 | ((unsigned int)('0' + minor % 10) << 24);
}


// Inverse of toASCIIEncoding(): the digits '0', '1', '2' of the second word give 0*100 + 1*10 + 2
// = 12. The separator in the lowest byte is ignored.
unsigned int Version::fromASCIIEncoding(unsigned int first4bytes, unsigned int second4bytes) {
	auto decode = [](unsigned int w) -> unsigned int {
		unsigned int h = ((w >> 8) & 0xFF) - '0';
		unsigned int t = ((w >> 16) & 0xFF) - '0';
		unsigned int u = ((w >> 24) & 0xFF) - '0';
		return h*100 + t*10 + u;
	};
	unsigned int major = decode(first4bytes);
	unsigned int minor = decode(second4bytes);
	return (major << 8) | minor;
}


namespace {

void writeWord(std::ostream & out, uint32_t w) {
	out.write(reinterpret_cast<const char *>(&w), sizeof(uint32_t));
}

// Returns false when the word could not be read completely.
bool readWord(std::istream & in, uint32_t & w) {
	w = 0;
	in.read(reinterpret_cast<char *>(&w), sizeof(uint32_t));
	return !in.fail() && in.gcount() == (std::streamsize)sizeof(uint32_t);
}

} // namespace


void Version::write(std::ostream & out, unsigned int magicNumberBinary1, unsigned int magicNumberBinary2,
					unsigned int magicNumberASCII1, unsigned int magicNumberASCII2,
					bool binary, unsigned int majorVersion, unsigned int minorVersion)
{
	if (binary) {
		writeWord(out, magicNumberBinary1);
		writeWord(out, magicNumberBinary2);
		writeWord(out, versionNumberBinary(majorVersion, minorVersion));
		// A filler word that read() skips; it gives the binary header the same four words as the
		// ASCII one.
		writeWord(out, 0);
	}
	else {
		writeWord(out, magicNumberASCII1);
		writeWord(out, magicNumberASCII2);
		unsigned int w1, w2;
		toASCIIEncoding(versionNumberASCII(majorVersion, minorVersion), w1, w2);
		writeWord(out, w1);
		writeWord(out, w2);
	}
}


// The results are assigned only after all four words were read, so an exception leaves the
// caller's variables unchanged.
void Version::read(std::istream & in, unsigned int magicNumberBinary1, unsigned int magicNumberBinary2,
				   unsigned int magicNumberASCII1, unsigned int magicNumberASCII2,
				   bool & binary, unsigned int & majorVersion, unsigned int & minorVersion)
{
	const char * const FUNC_ID = "[Version::read]";
	uint32_t w = 0;
	// a word that could not be read never counts as a match
	bool ok = readWord(in, w);
	if (ok && w == magicNumberBinary1) {
		if (!readWord(in, w) || w != magicNumberBinary2)
			throw Exception("Wrong second magic number!", FUNC_ID);
		uint32_t versionWord = 0, dummy = 0;
		if (!readWord(in, versionWord) || !readWord(in, dummy))
			throw Exception("Error reading from input stream!", FUNC_ID);
		binary = true;
		majorVersion = majorFromVersionBinary(versionWord);
		minorVersion = minorFromVersionBinary(versionWord);
	}
	else if (ok && w == magicNumberASCII1) {
		if (!readWord(in, w) || w != magicNumberASCII2)
			throw Exception("Wrong second magic number!", FUNC_ID);
		uint32_t w1 = 0, w2 = 0;
		if (!readWord(in, w1) || !readWord(in, w2))
			throw Exception("Error reading from input stream!", FUNC_ID);
		binary = false;
		unsigned int v = fromASCIIEncoding(w1, w2);
		majorVersion = majorFromVersionASCII(v);
		minorVersion = minorFromVersionASCII(v);
	}
	else {
		throw Exception("Invalid magic header or unknown file format.", FUNC_ID);
	}
}


namespace {

// Needs at least count parts and ignores further ones, so "7.2.1" read for two parts gives 7 and
// 2.
bool extractParts(const std::string & versionString, unsigned int count, unsigned int * parts[]) {
	std::vector<std::string> tokens;
	explode(versionString, tokens, ".", EF_TRIM_TOKENS);
	if (tokens.size() < count)
		return false;
	try {
		// Each part is stored as soon as it is converted; after a false return the earlier ones
		// may have been overwritten.
		for (unsigned int i = 0; i < count; ++i)
			*parts[i] = string2val<unsigned int>(tokens[i]);
	}
	catch (...) {
		return false;
	}
	return true;
}

} // namespace


bool Version::extractMajorMinorVersionNumber(const std::string & versionString,
											 unsigned int & major, unsigned int & minor)
{
	unsigned int * parts[2] = { &major, &minor };
	return extractParts(versionString, 2, parts);
}


bool Version::extractMajorMinorPatchVersionNumber(const std::string & versionString,
												  unsigned int & major, unsigned int & minor, unsigned int & patch)
{
	unsigned int * parts[3] = { &major, &minor, &patch };
	return extractParts(versionString, 3, parts);
}


// Compares numbers, not text, so "1.9.0" is lesser than "1.10.0". Both strings need three parts:
// "7.2" raises the exception.
bool Version::lesserVersionNumber(const std::string & a, const std::string & b) {
	unsigned int ma1, mi1, pa1, ma2, mi2, pa2;
	if (!extractMajorMinorPatchVersionNumber(a, ma1, mi1, pa1) ||
		!extractMajorMinorPatchVersionNumber(b, ma2, mi2, pa2))
	{
		throw Exception("Bad version numbers.", "[Version::lesserVersionNumber]");
	}
	if (ma1 != ma2) return ma1 < ma2;
	if (mi1 != mi2) return mi1 < mi2;
	return pa1 < pa2;
}


void Version::printCompilerVersion() {
	std::string label = "Compiled with GCC";
	// Pads the 17 characters with blanks so that the version starts in column 50.
	label.resize(49, ' ');
	std::stringstream strm;
	strm << label << __GNUC__ << "." << __GNUC_MINOR__ << "." << __GNUC_PATCHLEVEL__ << "\n";
	ZEP_Message(strm.str(), MT_PROGRESS, "[Version::printCompilerVersion]", 1);
}

} // namespace ZEP
