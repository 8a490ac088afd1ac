/*
 * Checks how a colour is packed into numbers, read from and written to text, and how a rectangle
 * is set and printed. The colour tests build on each other: the packed layouts explain the results
 * for numeric texts, and those explain which colours survive a round trip and what a keyword line
 * yields.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ZEP_Color.h"
#include "ZEP_Exception.h"
#include "ZEP_Rect.h"

using ZEP::Color;

namespace {

// Compares channel by channel, so a failure names the wrong one. It is reported at these lines,
// which is why the table test adds the text of its case with SCOPED_TRACE.
void expectColor(const Color & c, int r, int g, int b, int a) {
	EXPECT_EQ(c.m_red, r);
	EXPECT_EQ(c.m_green, g);
	EXPECT_EQ(c.m_blue, b);
	EXPECT_EQ(c.m_alpha, a);
}

} // namespace


TEST(Color, PackedForms) {
	// Four different bytes reveal a swapped channel: QRgb is alpha, red, green, blue from the top,
	// TColor is blue, green, red without alpha.
	Color c(0x12, 0x34, 0x56, 0x78);
	EXPECT_EQ(c.toQRgb(), 0x78123456u);
	EXPECT_EQ(c.toTColor(), 0x563412);
	expectColor(Color::fromQRgb(0x78123456u), 0x12, 0x34, 0x56, 0x78);
	expectColor(Color::fromTColor(0x7F563412), 0x12, 0x34, 0x56, 255); // top byte ignored
}


TEST(Color, FromHtmlTable) {
	struct Case { const char * text; int r, g, b, a; };
	// "#fff" is 0x000FFF, hence green 15 and blue 255. Decimal 65280 is 0x00FF00, green in either
	// layout, while 0xFF0000FF would be red if read as TColor.
	const Case cases[] = {
		{ "#ff0000", 255, 0, 0, 255 },
		{ "#80ff0000", 255, 0, 0, 128 },
		{ "#FF00FF00", 0, 255, 0, 255 },
		{ "#fff", 0, 15, 255, 255 },        // a number, not the short HTML form
		{ "#1ff0000", 255, 0, 0, 0 },       // seven digits: alpha 0
		{ "# 00ff00", 0, 255, 0, 255 },     // leading blank skipped
		{ "#00ff00xyz", 0, 255, 0, 0 },     // rest counts for the length rule
		{ "255", 255, 0, 0, 255 },          // decimal, TColor layout
		{ "4278190335", 0, 0, 255, 255 },   // 0xFF0000FF: QRgb layout
		{ "  65280", 0, 255, 0, 255 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.text);
		expectColor(Color::fromHtml(c.text), c.r, c.g, c.b, c.a);
	}
	// 4294967296 is 2^32, one more than 32 bits hold, and nine hex digits are too many as well.
	for (const char * bad : { "#zz", "", "#", "abc", "#123456789", "4294967296", "-5" }) {
		try {
			Color::fromHtml(bad);
			ADD_FAILURE() << bad;
		}
		catch (ZEP::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Cannot convert string into a color.");
			EXPECT_STREQ(ex.location(), "[Color::fromHtml]");
		}
	}
}


TEST(Color, HtmlTextRoundTrip) {
	EXPECT_EQ(Color(255, 0, 0).toHtmlString(), "#ffff0000");
	EXPECT_EQ(Color(0, 0, 0, 0).toHtmlString(), "#000000");
	EXPECT_EQ(Color(1, 2, 3, 0).toHtmlString(), "#010203");
	EXPECT_EQ(Color(1, 2, 3, 15).toHtmlString(), "#f010203");
	// Starts at 16, the first alpha with two hex digits: 15 gives the seven-digit "#f010203",
	// which reads back with alpha 0.
	for (int a : {16, 128, 255}) {
		Color c(10, 200, 30, a);
		EXPECT_EQ(Color::fromHtml(c.toHtmlString()), c) << a;
	}
	// the six-digit text of a transparent colour comes back opaque
	EXPECT_EQ(Color::fromHtml(Color(1, 2, 3, 0).toHtmlString()), Color(1, 2, 3, 255));
}


TEST(Color, KeywordLines) {
	Color c(1, 1, 1);
	c.read("COLOR = #ff0000\nCOLOUR=#00ff00\nNAME = something");
	EXPECT_EQ(c, Color(0, 255, 0));

	Color keep(9, 9, 9);
	keep.read("OTHER = 5");
	EXPECT_EQ(keep, Color(9, 9, 9));

	Color transparent;
	transparent.read("COLOUR = #1ff0000");
	EXPECT_EQ(transparent, Color(255, 0, 0, 255)); // alpha 0 becomes opaque

	Color partial(9, 9, 9);
	// The empty middle line raises "Keyword expected" once red is already set; read does not undo
	// earlier lines.
	const std::string data = "COLOR = #ff0000\n\nCOLOUR = #00ff00";
	try {
		partial.read(data);
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(ex.what(), "Error reading colour from data:\n" + data);
		EXPECT_EQ(ex.msgStack(), "Keyword expected \nError reading colour from data:\n" + data);
		EXPECT_STREQ(ex.location(), "[Color::read]");
	}
	EXPECT_EQ(partial, Color(255, 0, 0)); // last line read before the failure

	try {
		partial.read("COLOUR = red");
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(ex.msgStack(), "Invalid parameter for keyword COLOUR. \nError reading colour from data:\nCOLOUR = red");
	}

	std::ostringstream out;
	Color(0, 0, 255).write(out, 2);
	// The keyword is padded to 6 + 18 = 24 characters behind the indent of 2, and read has to
	// accept both.
	EXPECT_EQ(out.str(), "  COLOUR" + std::string(18, ' ') + " = #ff0000ff\n");
	Color back;
	back.read(out.str());
	EXPECT_EQ(back, Color(0, 0, 255));
}


TEST(Rect, SetAndOutput) {
	ZEP::rectangle<int> r;
	r.set(1, 2, -3, 4);
	std::ostringstream out;
	r.output(out);
	EXPECT_EQ(out.str(), "1 2 -3 4");
	ZEP::rectangle<unsigned int> u(5, 6, 7, 8);
	std::ostringstream out2;
	// The stream passed in is returned, so that output can be chained.
	EXPECT_EQ(&u.output(out2), &out2);
	EXPECT_EQ(out2.str(), "5 6 7 8");
}
