/*
 * Checks ZEP::FormatString by building a format, feeding it arguments and comparing the rendered
 * text with fixed strings. Two tests walk tables whose rows hold the inputs and the expected
 * output, while the others pin down single behaviours such as padding, copying or the exception
 * for a too large placeholder. Arguments are numbered by the order of the arg() calls, so the
 * first call fills %1. Apart from the locale test, which swaps the global locale and puts it back,
 * the tests share no state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"

using ZEP::FormatString;

namespace {

struct FormatCase {
	const char *				format;
	std::vector<std::string>	args;
	const char *				expected;
};

} // namespace

TEST(FormatString, PlaceholderTable) {
	// A placeholder without a matching argument stays in the output, but rebuilt from its number:
	// "%007" gives "%7". All following digits belong to the number, so "%12" takes the twelfth
	// argument, not the first followed by a 2. Numbering starts at 1, which leaves "%0" as plain
	// text even when an argument exists.
	const std::vector<FormatCase> cases = {
		{"", {}, ""},
		{"", {"a", "b"}, ""},
		{"plain text", {}, "plain text"},
		{"100%", {}, "100%"},
		{"%", {}, "%"},
		{"%%1", {"arg"}, "%1"},
		{"50%% of %1", {"x"}, "50% of x"},
		{"%x", {}, "%x"},
		{"a % b", {}, "a % b"},
		{"%2 before %1", {"a", "b"}, "b before a"},
		{"%1%1", {"x"}, "xx"},
		{"%3", {"a", "b"}, "%3"},
		{"%0", {}, "%0"},
		{"%0", {"a"}, "%0"},
		{"%007", {}, "%7"},
		{"%01", {}, "%1"},
		{"%01", {"z"}, "z"},
		{"%12", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "twelve"}, "twelve"},
		{"%10", {"a"}, "%10"},
		{"only %1", {"a", "b", "c"}, "only a"},
		{"Could not convert '%1' into value.", {"abc"}, "Could not convert 'abc' into value."},
		// arguments are never parsed as format text
		{"%1 and %2", {"%2", "b"}, "%2 and b"},
	};
	for (const FormatCase & c : cases) {
		FormatString f(c.format);
		for (const std::string & a : c.args)
			f.arg(a);
		EXPECT_EQ(f.str(), c.expected) << "format '" << c.format << "'";
	}
}

TEST(FormatString, TokensHaveNoEmptyLiterals) {
	FormatString f("%1%2 x%%y%");
	// A token number of 0 marks literal text; any other number is a placeholder and carries no
	// text. The adjacent "%1%2" must not leave an empty literal between them.
	for (const FormatString::Token & t : f.tokens()) {
		if (t.number == 0)
			EXPECT_FALSE(t.text.empty());
		else
			EXPECT_TRUE(t.text.empty());
	}
	f.arg("A").arg("B");
	EXPECT_EQ(f.str(), "AB x%y%");
}

TEST(FormatString, TooLargePlaceholderThrows) {
	// 4294967295 is 2^32 - 1, the largest number accepted; one more throws, and the message quotes
	// only the digits.
	EXPECT_NO_THROW(FormatString("%4294967295"));
	try {
		FormatString f("x %4294967296 y");
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Could not convert '4294967296' into value.");
	}
}

TEST(FormatString, AppendSetClear) {
	FormatString f("a=%1");
	f.arg(1);
	// Appending format text keeps the arguments already given, so the next arg() fills %2. In
	// contrast, set() drops them, which is why %1 shows up unfilled afterwards.
	f += ", b=%2";
	f.arg(2);
	EXPECT_EQ(f.str(), "a=1, b=2");
	f.set("new %1");
	EXPECT_EQ(f.str(), "new %1");
	f.arg("x");
	EXPECT_EQ(f.str(), "new x");
	f.clear();
	EXPECT_EQ(f.str(), "");
	EXPECT_TRUE(f.arguments().empty());
}

TEST(FormatString, TextPadding) {
	EXPECT_EQ(FormatString("%1|").arg("ab", 5, std::ios_base::left).str(), "ab   |");
	EXPECT_EQ(FormatString("%1|").arg("ab", 5).str(), "   ab|");
	EXPECT_EQ(FormatString("%1|").arg("ab", 5, std::ios_base::right).str(), "   ab|");
	// Width is a minimum: longer text is never cut, and a negative width adds no padding.
	EXPECT_EQ(FormatString("%1|").arg("abcdef", 3).str(), "abcdef|");
	EXPECT_EQ(FormatString("%1|").arg("ab", -4).str(), "ab|");
	EXPECT_EQ(FormatString("%1|").arg(std::string("ab"), 13).str(), "           ab|");
}

TEST(FormatString, IntegerTable) {
	// The sign counts towards the width, so -5 in width 4 gets two blanks.
	EXPECT_EQ(FormatString("%1").arg(-5, 4).str(), "  -5");
	EXPECT_EQ(FormatString("%1").arg(7u, 0).str(), "7");
	EXPECT_EQ(FormatString("%1").arg(0).str(), "0");
	EXPECT_EQ(FormatString("%1").arg(std::numeric_limits<int>::min()).str(), "-2147483648");
	EXPECT_EQ(FormatString("%1").arg(4294967295u, 12).str(), "  4294967295");
	EXPECT_EQ(FormatString("%1").arg(18446744073709551615ul).str(), "18446744073709551615");
	EXPECT_EQ(FormatString("%1").arg(123, 2).str(), "123");
}

namespace {

struct DoubleCase {
	double		v;
	int			width;
	char		format;
	int			precision;
	char		fill;
	const char*	expected;
};

} // namespace

TEST(FormatString, DoubleTable) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	// With 'g', precision -1 gives six significant digits, so 1234567 becomes 1.23457e+06, while
	// precision 10 leaves 31536000 in full. The text for NaN depends on the other parameters too:
	// "1.#QNAN" appears with width 0, 'g' and -1, but "nan" once a width or 'f' with a precision
	// is given.
	const std::vector<DoubleCase> cases = {
		{3.14159265, 0, 'g', -1, ' ', "3.14159"},
		{1234567.0, 0, 'g', -1, ' ', "1.23457e+06"},
		{31536000.0, 0, 'g', 10, ' ', "31536000"},
		{2.5, 0, 'f', 2, ' ', "2.50"},
		{0.5, 6, 'f', 2, '0', "000.50"},
		{-0.5, 6, 'f', 2, '0', "0-0.50"},
		{1500.0, 0, 'e', 3, ' ', "1.500e+03"},
		{1.0, 0, 'E', 2, ' ', "1.00e+00"},
		{2.0, 5, 'g', -1, ' ', "    2"},
		{0.0001, 0, 'g', -1, ' ', "0.0001"},
		{0.00001, 0, 'g', -1, ' ', "1e-05"},
		{100000.0, 0, 'g', -1, ' ', "100000"},
		{1e6, 0, 'g', -1, ' ', "1e+06"},
		{0.1, 0, 'g', -1, ' ', "0.1"},
		{-0.0, 0, 'g', -1, ' ', "-0"},
		{1.0 / 3, 5, 'f', 2, ' ', " 0.33"},
		{1.0 / 3, 0, 'f', -1, ' ', "0.333333"},
		{1.0 / 3, 0, 'x', 3, ' ', "0.333"},
		{12345.678, 0, 'f', 0, ' ', "12346"},
		{nan, 0, 'g', -1, ' ', "1.#QNAN"},
		{-nan, 0, 'g', -1, ' ', "1.#QNAN"},
		{nan, 8, 'g', -1, ' ', "     nan"},
		{nan, 0, 'f', 2, ' ', "nan"},
		{inf, 0, 'g', -1, ' ', "inf"},
		{-inf, 0, 'g', -1, ' ', "-inf"},
		{-inf, 6, 'f', 2, ' ', "  -inf"},
	};
	for (const DoubleCase & c : cases) {
		FormatString f("%1");
		f.arg(c.v, c.width, c.format, c.precision, c.fill);
		EXPECT_EQ(f.str(), c.expected) << c.v << " w=" << c.width << " f=" << c.format << " p=" << c.precision;
	}
}

namespace {

// a global locale with decimal comma and digit grouping
struct CommaPunct : std::numpunct<char> {
	char do_decimal_point() const override { return ','; }
	char do_thousands_sep() const override { return '.'; }
	// The string holds one byte of value 3, not the digit '3', and means groups of three digits.
	std::string do_grouping() const override { return "\3"; }
};

} // namespace

TEST(FormatString, NumbersIgnoreGlobalLocale) {
	// The new locale owns the facet and deletes it, so there is no delete here.
	std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
	std::string d = FormatString("%1").arg(1234.5, 0, 'f', 1).str();
	// Precision 10 avoids exponent form, so digit grouping would show up as 1.234.567 if the
	// global locale were used.
	std::string g = FormatString("%1").arg(1234567.0, 0, 'g', 10).str();
	// Restored before the checks so that their output and later tests run under the previous
	// locale.
	std::locale::global(old);
	EXPECT_EQ(d, "1234.5");
	EXPECT_EQ(g, "1234567");
}

TEST(FormatString, Concatenation) {
	FormatString f("y");
	EXPECT_EQ(f + "x", "yx");
	EXPECT_EQ(std::string("x") + f, "yx");
	EXPECT_EQ("x" + f, "yx");
	std::ostringstream out;
	out << FormatString("v=%1").arg(3);
	EXPECT_EQ(out.str(), "v=3");
}

TEST(FormatString, CopyIsIndependent) {
	FormatString a("%1 %2");
	a.arg("one");
	// The copy takes over the argument "one"; the later arg() on b must not fill %2 in a.
	FormatString b(a);
	b.arg("two");
	EXPECT_EQ(a.str(), "one %2");
	EXPECT_EQ(b.str(), "one two");
}
