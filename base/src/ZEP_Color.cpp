/*
 * Converts colours between packed integers, text and keyword lines. The two packed layouts place
 * red and blue at opposite ends, so each has its own pair of conversions. Text parsing picks one
 * of these layouts and unpacks through it, while text output uses the QRgb layout. read() and
 * write() build on the text forms to load and store a colour as a keyword line.
 */
#include "ZEP_Color.h"

#include <cctype>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <ostream>
#include <sstream>

#include "ZEP_Exception.h"
#include "ZEP_StringUtils.h"

namespace ZEP {

Color Color::fromTColor(int value) {
	// Unsigned, so that the shifts are well defined for negative input too. The top byte is
	// dropped: 0x000080FF gives red 255, green 128, blue 0.
	std::uint32_t v = static_cast<std::uint32_t>(value);
	return Color(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF), 255);
}


Color Color::fromQRgb(unsigned int value) {
	return Color(static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
				 static_cast<int>(value & 0xFF), static_cast<int>((value >> 24) & 0xFF));
}


unsigned int Color::toQRgb() const {
	// The casts come before the shifts because 255 << 24 does not fit a signed int. Channels must
	// lie in 0..255, since a larger one would carry into its neighbour.
	return (static_cast<unsigned int>(m_alpha) << 24) + (static_cast<unsigned int>(m_red) << 16)
			+ (static_cast<unsigned int>(m_green) << 8) + static_cast<unsigned int>(m_blue);
}


int Color::toTColor() const {
	return (m_blue << 16) + (m_green << 8) + m_red;
}


namespace {

/*! Reads an unsigned 32-bit number in the given base from the start of the text
	(leading white space skipped, stops at the first non-digit). False when no digit
	is found or the number does not fit into 32 bits.
*/
bool readUInt32(const std::string & str, int base, std::uint32_t & value) {
	std::size_t i = 0;
	while (i < str.size() && std::isspace(static_cast<unsigned char>(str[i])))
		++i;
	unsigned long long v = 0;
	bool haveDigit = false;
	for (; i < str.size(); ++i) {
		int d;
		char c = str[i];
		if (c >= '0' && c <= '9')
			d = c - '0';
		else if (base == 16 && c >= 'a' && c <= 'f')
			d = c - 'a' + 10;
		else if (base == 16 && c >= 'A' && c <= 'F')
			d = c - 'A' + 10;
		else
			break;
		haveDigit = true;
		v = v*static_cast<unsigned long long>(base) + static_cast<unsigned long long>(d);
		// Checked after each digit, so v is at most 32 bits wide before the next multiplication
		// and cannot overflow its 64 bits.
		if (v > 0xFFFFFFFFull)
			return false;
	}
	if (!haveDigit)
		return false;
	// Set on success only; a failed call leaves the caller's variable untouched.
	value = static_cast<std::uint32_t>(v);
	return true;
}

} // namespace


Color Color::fromHtml(const std::string & str) {
	const char * const FUNC_ID = "[Color::fromHtml]";
	std::uint32_t v;
	if (!str.empty() && str[0] == '#') {
		std::string rest = str.substr(1);
		if (!readUInt32(rest, 16, v))
			throw Exception("Cannot convert string into a color.", FUNC_ID);
		// up to six digits: wrapping puts 0xFF into the top byte, so the colour is opaque
		if (trim_copy(rest).size() <= 7)
			v -= 0x1000000u;
		return fromQRgb(v);
	}
	if (!readUInt32(str, 10, v))
		throw Exception("Cannot convert string into a color.", FUNC_ID);
	// Bit 31 decides the layout of a decimal value: 4278190335 (0xFF0000FF) is read as QRgb and
	// gives opaque blue, while 255 is read as a TColor and gives opaque red.
	if (v & 0x80000000u)
		return fromQRgb(v);
	return fromTColor(static_cast<int>(v));
}


std::string Color::toHtmlString() const {
	std::ostringstream strm;
	// The width is a minimum, so a non-zero alpha adds digits in front: opaque red becomes
	// "#ffff0000".
	strm << "#" << std::hex << std::nouppercase << std::setw(6) << std::setfill('0') << toQRgb();
	return strm.str();
}


void Color::read(const std::string & data) {
	const char * const FUNC_ID = "[Color::read]";
	try {
		std::istringstream strm(data);
		std::string line;
		// Other keywords are skipped and the loop runs to the end, so the last colour line wins.
		while (std::getline(strm, line)) {
			std::string keyword, value;
			if (!extract_keyword(line, keyword, value))
				throw Exception("Keyword expected", FUNC_ID);
			if (keyword != "COLOUR" && keyword != "COLOR")
				continue;
			Color c;
			try {
				c = fromHtml(value);
			}
			catch (Exception &) {
				throw Exception("Invalid parameter for keyword COLOUR.", FUNC_ID);
			}
			// An alpha of zero is taken as not given and becomes opaque.
			if (c.m_alpha == 0)
				c.m_alpha = 255;
			*this = c;
		}
	}
	catch (Exception & ex) {
		throw Exception(ex, "Error reading colour from data:\n" + data, FUNC_ID);
	}
}


void Color::write(std::ostream & out, unsigned int indent) const {
	out << std::string(indent, ' ');
	// setw() covers the keyword alone, which lines up the equals signs of lines with the same
	// indent.
	out << std::left << std::setw(24) << "COLOUR" << " = " << toHtmlString() << '\n';
}

} // namespace ZEP
