#ifndef ZEP_ColorH
#define ZEP_ColorH

#include <iosfwd>
#include <string>

namespace ZEP {

/*! An RGBA colour with channels 0..255 (alpha 255 is opaque). */
class Color {
public:
	/*! Opaque black. */
	Color() = default;
	Color(int red, int green, int blue, int alpha = 255) :
		m_red(red), m_green(green), m_blue(blue), m_alpha(alpha)
	{}

	/*! Red from bits 0-7, green 8-15, blue 16-23; alpha 255. */
	static Color fromTColor(int value);
	/*! Qt's QRgb layout: alpha 24-31, red 16-23, green 8-15, blue 0-7. */
	static Color fromQRgb(unsigned int value);
	unsigned int toQRgb() const;
	int toTColor() const;

	/*! Parses "#" and a hexadecimal packed value, or a decimal packed value.
		A hexadecimal text of up to six digits is opaque. Throws on failure.
	*/
	static Color fromHtml(const std::string & str);
	/*! "#" and the hexadecimal QRgb value, at least six digits. */
	std::string toHtmlString() const;

	/*! Reads the colour from keyword lines "COLOUR = ..." (or "COLOR"); throws on failure. */
	void read(const std::string & data);
	/*! Writes one keyword line. */
	void write(std::ostream & out, unsigned int indent) const;

	bool operator==(const Color & other) const {
		return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue && m_alpha == other.m_alpha;
	}
	bool operator!=(const Color & other) const { return !(*this == other); }

	int m_red	= 0;
	int m_green	= 0;
	int m_blue	= 0;
	int m_alpha	= 255;
};

} // namespace ZEP

#endif // ZEP_ColorH
