/*
 * Fixes the exact behaviour of the string helpers: number conversion in both directions, text in
 * parentheses, splitting, replacing, comparison without case, wrapping, edit distance and
 * character checks. Most tests walk through a table of inputs and expected results and print the
 * input on failure, so the row can be found. Output arguments often start with a marker such as
 * "old", which exposes a function that appends or forgets to write. Errors are compared by text
 * and location through a small helper. One test swaps the global locale and puts it back before it
 * compares anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <list>
#include <locale>
#include <string>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_StringUtils.h"

using namespace ZEP;

namespace {

typedef std::vector<std::string> Strings;

// Lets the list overloads be compared with the same expected vectors as the vector overloads.
Strings toVector(const std::list<std::string> & l) {
	return Strings(l.begin(), l.end());
}

// message of the exception thrown by f, or "no exception"
template <typename F>
std::string thrownMessage(F f, std::string * location = nullptr) {
	// Only the library's own exception is turned into text; any other type passes through and
	// makes gtest report the test as failed. The location is written only when something was
	// caught.
	try {
		f();
	}
	catch (Exception & ex) {
		if (location != nullptr)
			*location = ex.location();
		return ex.what();
	}
	// This text matches no real message, so a call that wrongly succeeds fails the comparison with
	// a readable result.
	return "no exception";
}

// Comma as decimal sign and dot between thousands; with it a plain stream would write 1234567 as
// 1.234.567. The grouping is a character with the value 3, not the digit '3'.
struct CommaPunct : std::numpunct<char> {
	char do_decimal_point() const override { return ','; }
	char do_thousands_sep() const override { return '.'; }
	std::string do_grouping() const override { return "\3"; }
};

} // namespace


// *** Number and text conversion ***

TEST(Val2String, Table) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	struct Case { double v; const char * expected; };
	// Six significant digits are written, so 123456 stays as it is and 1234567 becomes
	// 1.23457e+06. The sign of a NaN is dropped.
	const Case cases[] = {
		{nan, "1.#QNAN"}, {-nan, "1.#QNAN"}, {0.1, "0.1"}, {1234567.0, "1.23457e+06"}, {0.00001, "1e-05"},
		{inf, "inf"}, {-inf, "-inf"}, {0.0, "0"}, {-2.5, "-2.5"}, {123456.0, "123456"}, {1.0 / 3, "0.333333"},
	};
	for (const Case & c : cases)
		EXPECT_EQ(val2string(c.v), c.expected) << c.expected;
	EXPECT_EQ(val2string(-42), "-42");
	// The largest 32 bit value shows that unsigned numbers do not pass through a signed type.
	EXPECT_EQ(val2string(4294967295u), "4294967295");
}

// The text of the files: the fewest digits that read back as the same double, laid out as
// "%g" lays out six digits (so old files and new ones agree wherever six digits sufficed).
TEST(ShortestExactString, Table) {
	const double nan = std::numeric_limits<double>::quiet_NaN();
	const double inf = std::numeric_limits<double>::infinity();
	struct Case { double v; const char * expected; };
	// The exponent form begins below 1e-4, or once the exponent reaches the larger of six and the
	// number of digits needed. 9999999 needs seven digits and has exponent 6, so it stays plain;
	// 1e7 needs one digit and has exponent 7, so it becomes 1e+07.
	const Case cases[] = {
		{12.3456789, "12.3456789"}, {5.1 / 3600, "0.0014166666666666666"}, {9999999, "9999999"}, {1e7, "1e+07"},
		{1e6, "1e+06"}, {1234567, "1234567"}, {123456789012.0, "123456789012"}, {31536000, "3.1536e+07"},
		{1800, "1800"}, {0.1, "0.1"}, {0.0001, "0.0001"}, {1e-5, "1e-05"}, {1.23456789e-7, "1.23456789e-07"},
		{0.1 + 0.2, "0.30000000000000004"}, {1.0 / 3, "0.3333333333333333"}, {-2.5, "-2.5"}, {0.0, "0"},
		{-0.0, "-0"}, {5e-324, "5e-324"}, {1.5e-300, "1.5e-300"}, {1.7976931348623157e308, "1.7976931348623157e+308"},
		{nan, "1.#QNAN"}, {inf, "inf"}, {-inf, "-inf"},
	};
	for (const Case & c : cases) {
		const std::string text = shortest_exact_string(c.v);
		EXPECT_EQ(text, c.expected);
		// NaN and infinity are checked by their text only; from "1.#QNAN" a stream would take just
		// the leading 1.
		if (!std::isfinite(c.v))
			continue;
		// both readers of the files give the same bits back
		double fast = 0, stream = 0;
		EXPECT_NO_THROW(fast = string2val<double>(text));
		std::istringstream in(text);
		// Makes the decimal point independent of the global locale.
		in.imbue(std::locale::classic());
		in >> stream;
		// The bytes are compared because -0.0 == 0.0 holds and would hide a lost sign.
		EXPECT_EQ(std::memcmp(&fast, &c.v, sizeof(double)), 0) << text;
		EXPECT_EQ(std::memcmp(&stream, &c.v, sizeof(double)), 0) << text;
	}
}


// A value kept in one unit and shown in another is shown with the digits it was typed with,
// so that reading that text gives the kept value back.
TEST(ShortestValueGivingBack, TypedValuesComeBack) {
	struct Case { double typed; double factor; };
	const Case cases[] = {
		{5.1, 3600}, {0.24, 3600}, {12.3456789, 3600}, {1.23456789012345, 3600}, {33.3, 100}, {55.3, 100},
		{1e-300, 3600}, {9999999, 1.0 / 1000}, {7.53980177740966, 3600}, {7.53980177740966, 100},
	};
	for (const Case & c : cases) {
		// Dividing and multiplying again can change the last digits, so the product alone does not
		// reliably show what was typed. The search needs the way back as a function to test its
		// candidates.
		const double stored = c.typed / c.factor;
		const auto toStored = [&c](double shown) { return shown / c.factor; };
		const double shown = shortest_value_giving_back(stored * c.factor, stored, toStored);
		EXPECT_EQ(shown, c.typed) << c.typed << " " << c.factor;
		EXPECT_EQ(toStored(shown), stored);
	}
	// Celsius kept as Kelvin
	const double kelvin = 21.35 + 273.15;
	EXPECT_EQ(shortest_value_giving_back(kelvin - 273.15, kelvin, [](double c) { return c + 273.15; }), 21.35);
	// only a neighbour of the shown number gives the kept value back
	const double above = std::nextafter(2.5, 3.0);
	// The target 1 is reached by one single double, so trying shorter roundings is not enough;
	// adjacent numbers must be tried as well.
	EXPECT_EQ(shortest_value_giving_back(2.5, 1, [above](double x) { return x == above ? 1.0 : 0.0; }), above);
	// no number gives the kept value back: the shown one stays
	EXPECT_EQ(shortest_value_giving_back(2.5, 1, [](double) { return 0.0; }), 2.5);
}


TEST(Val2String, IgnoresGlobalLocale) {
	// The locale takes ownership of the facet, so there is no delete. The call returns the former
	// locale, which is needed for restoring.
	std::locale old = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
	std::string d = val2string(1234.5);
	std::string i = val2string(1234567);
	int back = 0;
	// An exception must not escape here, or the foreign locale would stay active for the following
	// tests.
	EXPECT_NO_THROW(back = string2val<int>("1234567"));
	std::string f = format_double(1234.5, 2, std::ios_base::fixed, 0);
	std::string exact = shortest_exact_string(1234.5);
	// Restored before the comparisons, so that gtest formats its own output with the usual locale.
	std::locale::global(old);
	EXPECT_EQ(exact, "1234.5");
	EXPECT_EQ(d, "1234.5");
	EXPECT_EQ(i, "1234567");
	EXPECT_EQ(back, 1234567);
	EXPECT_EQ(f, "1234.50");
}

TEST(String2Val, DoubleTable) {
	struct Case { const char * text; bool ok; double value; };
	const double inf = std::numeric_limits<double>::infinity();
	// The longest number at the start counts and the rest is ignored, but leading blanks and a
	// plus sign are refused. "1.#QNAN " with a trailing blank is not the exact NaN marker and is
	// read as 1.
	const Case cases[] = {
		{"2.5", true, 2.5},
		{"-2.5", true, -2.5},
		{"1.#QNAN ", true, 1.0},
		{"2.5e3x", true, 2500.0},
		{"3.5 m", true, 3.5},
		{"1E-3", true, 0.001},
		{".5", true, 0.5},
		{"INF", true, inf},
		{"-Infinity", true, -inf},
		{" 2.5", false, 0},
		{"+2.5", false, 0},
		{"", false, 0},
		{"abc", false, 0},
		{"e5", false, 0},
	};
	for (const Case & c : cases) {
		if (c.ok) {
			double v = 0;
			EXPECT_NO_THROW(v = string2val<double>(c.text)) << c.text;
			EXPECT_EQ(v, c.value) << c.text;
		}
		else {
			std::string loc;
			EXPECT_EQ(thrownMessage([&] { string2val<double>(c.text); }, &loc),
					  std::string("Could not convert '") + c.text + "' into value.");
			// The conversions to double and bool name themselves in the location, while integers
			// report the plain "[string2val]".
			EXPECT_EQ(loc, "[ZEP::string2val<double>]");
		}
	}
	EXPECT_TRUE(std::isnan(string2val<double>("1.#QNAN")));
	EXPECT_TRUE(std::isnan(string2val<double>("nan")));
	EXPECT_TRUE(std::isnan(string2val<double>("nan(123)")));
	// round trip of the written NaN
	EXPECT_TRUE(std::isnan(string2val<double>(val2string(std::nan("")))));
}

TEST(String2Val, DoubleWithDefault) {
	EXPECT_EQ(string2valDef<double>("abc", 7.0), 7.0);
	EXPECT_EQ(string2valDef<double>("", 7.0), 7.0);
	EXPECT_EQ(string2valDef<double>("1.5", 7.0), 1.5);
	// A NaN text converts successfully, so the default is not used.
	EXPECT_TRUE(std::isnan(string2valDef<double>("1.#QNAN", 7.0)));
	EXPECT_EQ(string2valDef<int>("x", 3), 3);
}

TEST(String2Val, IntegerTable) {
	struct Case { const char * text; bool ok; int value; };
	// Unlike the double conversion, leading blanks and a plus sign are accepted. A value one
	// beyond the int range is an error and is not clamped.
	const Case cases[] = {
		{" +42", true, 42}, {"42abc", true, 42}, {"12 34", true, 12}, {"-7", true, -7},
		{"2147483647", true, 2147483647},
		{"abc", false, 0}, {"", false, 0}, {"2147483648", false, 0}, {"-2147483649", false, 0},
	};
	for (const Case & c : cases) {
		if (c.ok) {
			EXPECT_EQ(string2val<int>(c.text), c.value) << c.text;
		}
		else {
			std::string loc;
			EXPECT_EQ(thrownMessage([&] { string2val<int>(c.text); }, &loc),
					  std::string("Could not convert '") + c.text + "' into value.");
			EXPECT_EQ(loc, "[string2val]");
		}
	}
}

TEST(String2Val, UnsignedTable) {
	EXPECT_EQ(string2val<unsigned int>("4294967295"), 4294967295u);
	EXPECT_EQ(string2val<unsigned int>(" 17x"), 17u);
	// the stream would wrap these around silently
	EXPECT_THROW(string2val<unsigned int>("-1"), Exception);
	// The minus sign has to be found behind leading blanks too.
	EXPECT_THROW(string2val<unsigned int>(" -5"), Exception);
	EXPECT_THROW(string2val<unsigned int>("4294967296"), Exception);
	EXPECT_THROW(string2val<unsigned int>(""), Exception);
}

TEST(String2Val, BoolTable) {
	EXPECT_TRUE(string2val<bool>("true"));
	EXPECT_TRUE(string2val<bool>("1"));
	EXPECT_FALSE(string2val<bool>("false"));
	EXPECT_FALSE(string2val<bool>("0"));
	// Only the four exact spellings above count: no other case, no blanks and no further digits.
	for (const char * bad : {"True", " true", "yes", "", "10", "false "}) {
		std::string loc;
		EXPECT_EQ(thrownMessage([&] { string2val<bool>(bad); }, &loc),
				  std::string("Could not convert '") + bad + "' into bool.");
		EXPECT_EQ(loc, "[ZEP::string2val<bool>]");
	}
}

TEST(String2ValueVector, Table) {
	struct Case { const char * text; std::vector<double> expected; };
	// Only whitespace separates values. What follows a number within its token is dropped, so
	// "1,2" gives just 1, and the NaN marker gives 1 here, not NaN.
	const Case cases[] = {
		{"1 2\t3\r\n4", {1, 2, 3, 4}},
		{"  ", {}},
		{"", {}},
		{"\n-1.5e2  .25\n", {-150, 0.25}},
		{"1.#QNAN", {1}},
		{"1,2", {1}},
		{"3.5m 2", {3.5, 2}},
	};
	for (const Case & c : cases) {
		// The old content must be gone even if the text holds no number at all.
		std::vector<double> v = {99};
		EXPECT_NO_THROW(string2valueVector(c.text, v)) << c.text;
		EXPECT_EQ(v, c.expected) << c.text;
	}
}

TEST(String2ValueVector, Errors) {
	std::vector<double> v;
	std::string loc;
	std::string msg = thrownMessage([&] { string2valueVector("1 x 3", v); }, &loc);
	EXPECT_NE(msg.find("'x'"), std::string::npos) << msg;
	// Positions count from zero: in "1 x 3" the x stands at index 2.
	EXPECT_NE(msg.find("position 2"), std::string::npos) << msg;
	EXPECT_EQ(loc, "[ZEP::string2valueVector]");
	// Values read before the error stay in the vector.
	EXPECT_EQ(v, std::vector<double>({1}));

	// The words for NaN and infinity are refused here although string2val<double> reads them; so
	// are a lone minus and a leading plus.
	for (const char * bad : {"nan", "inf", "infinity", "1 -inf", "NaN", "1 -", "+1", "\x01"}) {
		EXPECT_THROW(string2valueVector(bad, v), Exception) << bad;
	}
	msg = thrownMessage([&] { string2valueVector("1 2  INF", v); });
	EXPECT_NE(msg.find("'INF'"), std::string::npos) << msg;
	EXPECT_NE(msg.find("position 5"), std::string::npos) << msg;
}

TEST(FormatDouble, Table) {
	// The arguments are value, digits, format flags and minimum width; "3.14" is filled up to 8
	// characters from the left.
	EXPECT_EQ(format_double(3.14159, 2, std::ios_base::fixed, 8), "    3.14");
	// Without fixed or scientific the 3 counts significant digits, not decimals.
	EXPECT_EQ(format_double(3.14159, 3, std::ios_base::fmtflags(), 0), "3.14");
	EXPECT_EQ(format_double(1500, 2, std::ios_base::scientific | std::ios_base::uppercase, 0), "1.50E+03");
	EXPECT_EQ(format_double(2, 1, std::ios_base::fixed | std::ios_base::showpos | std::ios_base::left, 6), "+2.0  ");
}

TEST(HexDigits, Table) {
	const char * digits = "0123456789abcdef";
	for (int i = 0; i < 16; ++i) {
		EXPECT_EQ(HexToShort(digits[i]), i);
		EXPECT_EQ(HexToShort(static_cast<char>(std::toupper(digits[i]))), i);
	}
	EXPECT_EQ(Hex2DToShort('f', 'f'), 255);
	// The first digit is the high one: 1*16 + 10 = 26.
	EXPECT_EQ(Hex2DToShort('1', 'A'), 26);
	// The last character is negative where char is signed; it must be refused like the others.
	for (char bad : {'G', 'g', ' ', '\xC3'}) {
		std::string loc;
		EXPECT_EQ(thrownMessage([&] { HexToShort(bad); }, &loc), "Given char does not name a hex!");
		EXPECT_EQ(loc, "[HexToShort]");
	}
	EXPECT_THROW(Hex2DToShort('0', 'z'), Exception);
}

TEST(ExtractFromParenthesis, Unsigned) {
	struct Case { const char * text; unsigned int expected; };
	// The first opening parenthesis and the closing one behind it count, and anything that is not
	// an unsigned number yields the default, including -1.
	const Case cases[] = { {"item (12)", 12}, {"item )12(", 0}, {"item (x)", 0}, {"no parens", 0},
						   {"(7) (8)", 7}, {"(-1)", 0}, {"()", 0} };
	for (const Case & c : cases)
		EXPECT_EQ(extractFromParenthesis(c.text, 0u), c.expected) << c.text;
	// A default other than 0 shows that the passed value is returned and not a fixed zero.
	EXPECT_EQ(extractFromParenthesis("a (b", 5u), 5u);
}

TEST(ExtractFromParenthesis, Pair) {
	typedef std::pair<unsigned int, double> P;
	const P def(0, 1.0);
	struct Case { const char * text; P expected; };
	// A single number replaces only the first half of the default, and "(3,)" counts as a single
	// number. One bad part discards both: "(3, 2.5)" fails because the double conversion refuses
	// the leading blank.
	const Case cases[] = {
		{"(3,2.5)", P(3, 2.5)}, {"(3)", P(3, 1.0)}, {"(3, 2.5)", def}, {"(1,2,3)", def},
		{"(x,2.5)", def}, {"(3,y)", def}, {"()", def}, {"(,,)", def}, {"no", def}, {"a)(", def},
		{"name (4,1e3) tail", P(4, 1000.0)}, {"(3,)", P(3, 1.0)},
	};
	for (const Case & c : cases) {
		P r = extractFromParenthesis(c.text, def);
		EXPECT_EQ(r, c.expected) << c.text;
	}
}

TEST(ExtractFromParenthesis, Text) {
	std::string inner = "unchanged";
	// Returns 0 when a pair of parentheses was found and 1 when not; on failure the output text is
	// left alone.
	EXPECT_EQ(extractFromParenthesis("x (a) (b)", inner), 0);
	EXPECT_EQ(inner, "a");
	inner = "unchanged";
	EXPECT_EQ(extractFromParenthesis("x ) (a", inner), 1);
	EXPECT_EQ(inner, "unchanged");
	// The closing parenthesis in front is passed over, as it has no opening one before it.
	EXPECT_EQ(extractFromParenthesis("x ) (a)", inner), 0);
	EXPECT_EQ(inner, "a");
	EXPECT_EQ(extractFromParenthesis("()", inner), 0);
	EXPECT_EQ(inner, "");
}


// *** Trimming, splitting, replacing ***

TEST(Trim, Table) {
	struct Case { const char * text; const char * chars; const char * expected; };
	// A null set stands for the default characters, which include blank, tab and carriage return
	// but not the line feed, as "\na\n" shows.
	const Case cases[] = {
		{"  a b \t\r", nullptr, "a b"}, {" \t ", nullptr, ""}, {"", nullptr, ""}, {"x", nullptr, "x"},
		{"\na\n", nullptr, "\na\n"}, {"\"q\"", "\"", "q"}, {"--a-b--", "-", "a-b"},
	};
	for (const Case & c : cases) {
		std::string s = c.text;
		if (c.chars == nullptr)
			trim(s);
		else
			trim(s, c.chars);
		EXPECT_EQ(s, c.expected) << c.text;
	}
	const std::string orig = "  keep  ";
	EXPECT_EQ(trim_copy(orig), "keep");
	EXPECT_EQ(orig, "  keep  ");
}

TEST(Explode, CharacterTable) {
	struct Case { const char * text; char sep; bool trimTokens; Strings expected; };
	// Empty tokens are dropped, but at least one token is always returned, so ",,," gives one
	// empty text. Emptiness is judged before trimming: the blank in "a, ,b" survives as an empty
	// token.
	const Case cases[] = {
		{"a,,b,", ',', false, {"a", "b"}},
		{",,,", ',', false, {""}},
		{"", ',', false, {""}},
		{"a, ,b", ',', true, {"a", "", "b"}},
		{" x , y ", ',', true, {"x", "y"}},
		{" x , y ", ',', false, {" x ", " y "}},
		{"one", ';', false, {"one"}},
	};
	for (const Case & c : cases) {
		Strings v = {"old"};
		std::list<std::string> l = {"old"};
		EXPECT_EQ(explode(c.text, v, c.sep, c.trimTokens), c.expected.size()) << c.text;
		EXPECT_EQ(v, c.expected) << c.text;
		EXPECT_EQ(explode(c.text, l, c.sep, c.trimTokens), c.expected.size()) << c.text;
		EXPECT_EQ(toVector(l), c.expected) << c.text;
	}
}

TEST(Explode, LimitedTable) {
	struct Case { const char * text; int max; Strings expected; };
	// A negative limit means no limit, and 0 still returns one token. Text without any token gives
	// an empty vector, unlike the overload tested above.
	const Case cases[] = {
		{"a b c d", 2, {"a", "b"}},
		{"a b c d", -1, {"a", "b", "c", "d"}},
		{"", -1, {}},
		{"   ", -1, {}},
		{"a  b c", 0, {"a"}},
		{"a b c", -5, {"a", "b", "c"}},
		{"a b c", 10, {"a", "b", "c"}},
	};
	for (const Case & c : cases)
		EXPECT_EQ(explode(c.text, ' ', c.max), c.expected) << c.text << " max " << c.max;
}

TEST(Explode, SeparatorSetTable) {
	struct Case { std::string text; const char * seps; int flags; Strings expected; };
	// Each character of the set separates. Inside quotes a separator does not split, and the
	// enclosing quotes are removed. Quotes are handled before trimming, so in " \"x\" " they stay,
	// because the token starts with a blank. Emptiness is judged after trimming here, so " ; "
	// gives no token unless empty ones are kept.
	const Case cases[] = {
		{"a;\"b;c\";d", ";", EF_USE_QUOTES, {"a", "b;c", "d"}},
		{" \"x\" ", ";", EF_USE_QUOTES | EF_TRIM_TOKENS, {"\"x\""}},
		{"a;;b;", ";", EF_KEEP_EMPTY_TOKENS, {"a", "", "b", ""}},
		{"a;;b;", ";", 0, {"a", "b"}},
		{"", ";", EF_KEEP_EMPTY_TOKENS, {""}},
		{"", ";", 0, {}},
		{"x\\\";y", ";", EF_USE_QUOTES, {"x\\", "y"}},
		{"\"a b\" c", " ", EF_USE_QUOTES, {"a b", "c"}},
		{"\"a b\" c", " ", 0, {"\"a", "b\"", "c"}},
		{"a,b;c d", ",; ", 0, {"a", "b", "c", "d"}},
		{" a \n; b\t", ";", EF_TRIM_TOKENS, {"a", "b"}},
		{" ; ", ";", EF_TRIM_TOKENS, {}},
		{" ; ", ";", EF_TRIM_TOKENS | EF_KEEP_EMPTY_TOKENS, {"", ""}},
	};
	for (const Case & c : cases) {
		Strings v = {"old"};
		EXPECT_EQ(explode(c.text, v, std::string(c.seps), c.flags), c.expected.size()) << c.text;
		EXPECT_EQ(v, c.expected) << c.text;
	}
}

TEST(Explode, Recording) {
	std::list<std::string> l;
	std::string rec;
	// The separators met are recorded in order. The last token has none, so a blank is noted for
	// it.
	EXPECT_EQ(explode("ab c\n\nd", l, rec, " \n"), 4u);
	EXPECT_EQ(toVector(l), Strings({"ab", "c", "", "d"}));
	ASSERT_EQ(rec.size(), 500u);
	// The length is passed explicitly because the expected text contains a zero character, at
	// which a plain literal would end.
	EXPECT_EQ(rec.substr(0, 5), std::string(" \n\n \0", 5));

	// A separator at the very end does not open another, empty token.
	EXPECT_EQ(explode("a ", l, rec, " "), 1u);
	EXPECT_EQ(toVector(l), Strings({"a"}));
	EXPECT_EQ(rec[0], ' ');
	EXPECT_EQ(rec[1], '\0');

	// Empty text still counts as one token, but no separator is recorded, not even the closing
	// blank.
	EXPECT_EQ(explode("", l, rec, " "), 1u);
	EXPECT_EQ(toVector(l), Strings({""}));
	EXPECT_EQ(rec, std::string(500, '\0'));

	// at most 500 separators are handled, the rest of the text is ignored
	std::string many;
	for (int i = 0; i < 600; ++i)
		many += "w ";
	EXPECT_EQ(explode(many, l, rec, " "), 500u);
	EXPECT_EQ(rec, std::string(500, ' '));
}

TEST(Explode, Csv) {
	struct Case { const char * text; Strings expected; };
	// Commas inside quotes do not split, and the quotes, doubled ones included, stay in the token.
	// An empty field in the middle is kept while one at the end is dropped, so "a,\"b,c\",,d,"
	// gives four fields.
	const Case cases[] = {
		{"a,\"b,c\",,d,", {"a", "\"b,c\"", "", "d"}},
		{"", {}},
		{",", {""}},
		{" a , b", {" a ", " b"}},
		{"\"x\"\"y\",z", {"\"x\"\"y\"", "z"}},
	};
	for (const Case & c : cases) {
		Strings v = {"old"};
		std::list<std::string> l = {"old"};
		explode_csv(c.text, v);
		explode_csv(c.text, l);
		EXPECT_EQ(v, c.expected) << c.text;
		EXPECT_EQ(toVector(l), c.expected) << c.text;
	}
}

TEST(Explode, HeadAndRest) {
	struct Case { const char * text; Strings expected; };
	// Only the first separator splits, so a value may contain it again: "key=a=b" gives "key" and
	// "a=b". Without a separator a single token comes back, which tells "key" from "key=".
	const Case cases[] = {
		{"key=a=b", {"key", "a=b"}}, {"key=", {"key", ""}}, {"key", {"key"}}, {"=v", {"", "v"}}, {"", {""}},
	};
	for (const Case & c : cases) {
		Strings v = {"old"};
		EXPECT_EQ(explode_in2(c.text, v, '='), c.expected.size()) << c.text;
		EXPECT_EQ(v, c.expected) << c.text;
	}
	Strings v;
	// The text is a set of characters: the colon comes first and cuts, the equals sign stays in
	// the rest.
	EXPECT_EQ(explode_in2("a:b=c", v, std::string("=:")), 2u);
	EXPECT_EQ(v, Strings({"a", "b=c"}));
}

TEST(TextHelpers, CountTokensAndCut) {
	EXPECT_EQ(count_tokens(" a  b\tc\n"), 3u);
	EXPECT_EQ(count_tokens(""), 0u);
	EXPECT_EQ(count_tokens("\v\f"), 0u);
	EXPECT_EQ(count_tokens("one"), 1u);

	std::string s = "abc:def";
	// The separator is removed together with the head and appears in neither part.
	EXPECT_EQ(read_until_char_cut(s, ':'), "abc");
	EXPECT_EQ(s, "def");
	s = "abc";
	// An empty result has two meanings: without the separator the text stays as it is, while ":x"
	// below loses its first character.
	EXPECT_EQ(read_until_char_cut(s, ':'), "");
	EXPECT_EQ(s, "abc");
	s = ":x";
	EXPECT_EQ(read_until_char_cut(s, ':'), "");
	EXPECT_EQ(s, "x");
}

TEST(TextHelpers, ExtractKeyword) {
	struct Case { const char * line; const char * key; const char * value; bool ok; };
	// Key and value are trimmed, and only the first equals sign splits. A line without one returns
	// false, clears the key and hands the whole line over as value.
	const Case cases[] = {
		{" Name = Value ", "Name", "Value", true},
		{"NoEquals", "", "NoEquals", false},
		{"a=b=c", "a", "b=c", true},
		{"=\t", "", "", true},
	};
	for (const Case & c : cases) {
		std::string k = "old", v = "old";
		EXPECT_EQ(extract_keyword(c.line, k, v), c.ok) << c.line;
		EXPECT_EQ(k, c.key) << c.line;
		EXPECT_EQ(v, c.value) << c.line;
	}
}

TEST(TextHelpers, DecodeVersionNumber) {
	struct Case { const char * text; unsigned int ma, mi, pa; };
	// Empty parts are skipped, so "1..2" reads as 1.2. Missing parts become 0 and a fourth one is
	// ignored.
	const Case cases[] = { {"3.5.0", 3, 5, 0}, {"3.5", 3, 5, 0}, {" 3 . 5 ", 3, 5, 0}, {"1..2", 1, 2, 0},
						   {"2.1.7.9", 2, 1, 7}, {"4", 4, 0, 0} };
	for (const Case & c : cases) {
		// Starting at 99 shows that missing parts are really set to 0 and not just left untouched.
		unsigned int ma = 99, mi = 99, pa = 99;
		decode_version_number(c.text, ma, mi, pa);
		EXPECT_EQ(ma, c.ma) << c.text;
		EXPECT_EQ(mi, c.mi) << c.text;
		EXPECT_EQ(pa, c.pa) << c.text;
	}
	for (const char * bad : {"3.x", "", "x.1.2", "1.-2"}) {
		unsigned int ma = 0, mi = 0, pa = 0;
		std::string loc;
		EXPECT_EQ(thrownMessage([&] { decode_version_number(bad, ma, mi, pa); }, &loc),
				  std::string("Cannot parse version string '") + bad + "'");
		EXPECT_EQ(loc, "[decode_version_number]");
	}
}

TEST(Replace, Table) {
	struct Case { const char * text; const char * search; const char * repl; int kind; const char * expected; };
	// Inserted text is not searched again, otherwise replacing "a" by "aa" would never end. An
	// empty search text changes nothing, and neither do the kinds 0 and 4.
	const Case cases[] = {
		{"aaa", "a", "aa", REPLACE_ALL, "aaaaaa"},
		{"aaa", "a", "aa", REPLACE_FIRST, "aaaa"},
		{"aaa", "a", "aa", REPLACE_LAST, "aaaa"},
		{"a-b-c", "-", "+", REPLACE_LAST, "a-b+c"},
		{"a-b-c", "-", "+", REPLACE_FIRST, "a+b-c"},
		{"a-b-c", "-", "", REPLACE_ALL, "abc"},
		{"a-b-c", "-", "+", 0, "a-b-c"},
		{"a-b-c", "-", "+", 4, "a-b-c"},
		{"a-b", "-", "-", REPLACE_ALL, "a-b"},
		{"abc", "", "x", REPLACE_ALL, "abc"},
		{"abc", "zz", "x", REPLACE_ALL, "abc"},
		{"${A}/${A}", "${A}", "/home", REPLACE_ALL, "/home//home"},
	};
	for (const Case & c : cases)
		EXPECT_EQ(replace_string(c.text, c.search, c.repl, static_cast<StringReplaceKind>(c.kind)), c.expected)
			<< c.text << " " << c.search << " kind " << c.kind;
}

TEST(Replace, DeleteCharsAndHtml) {
	EXPECT_EQ(delete_chars("a-b_c", "-_"), "abc");
	EXPECT_EQ(delete_chars("", "-"), "");
	EXPECT_EQ(delete_chars("abc", ""), "abc");
	// The ampersands of the inserted entities must not be escaped once more, so '&' has to be
	// handled before or together with the other characters.
	EXPECT_EQ(convertXml2Html("a<b & \"c\"\n"), "a&lt;b &amp; &quot;c&quot;<br>");
	// Entities already present are not recognised: their ampersand is escaped like any other.
	EXPECT_EQ(convertXml2Html("&lt;"), "&amp;lt;");
	EXPECT_EQ(convertXml2Html("x>y"), "x&gt;y");
}


// *** Case, comparison, layout, checks ***

TEST(Case, Conversion) {
	// The literal is split because B and C are hex digits and would otherwise be read as part of
	// the escape. Bytes above 127 stay unchanged, which keeps UTF-8 text intact.
	EXPECT_EQ(tolower_string("\xC3\x84" "BC"), "\xC3\x84" "bc");
	EXPECT_EQ(toupper_string("kw/m2"), "KW/M2");
	EXPECT_EQ(toupper_string("\xC3\xA4x"), "\xC3\xA4X");
	std::string all;
	// The loop starts at 1, so the character with code i stands at index i - 1.
	for (int i = 1; i < 256; ++i)
		all += static_cast<char>(i);
	std::string lower = tolower_string(all);
	for (int i = 1; i < 256; ++i) {
		int expected = (i >= 'A' && i <= 'Z') ? i + 32 : i;
		EXPECT_EQ(static_cast<unsigned char>(lower[i - 1]), expected);
	}
}

TEST(Case, CompareLessFind) {
	EXPECT_TRUE(string_nocase_compare("Hello", "hELLO"));
	EXPECT_FALSE(string_nocase_compare("Hello", "Hello "));
	EXPECT_TRUE(string_nocase_compare("", ""));

	struct Case { std::string a, b; bool less; };
	// Letters are compared in lower case: '_' (95) sorts before 'a' (97), though it would come
	// after 'A' (65). Bytes above 127 count as negative and the end of a text as 0, so "ab\xC3"
	// sorts before "ab".
	const Case cases[] = {
		{"abc", "ABD", true}, {"ABD", "abc", false}, {"ab", "abc", true}, {"abc", "ab", false},
		{"ab", "ab", false}, {"AB", "ab", false},
		{"ab", "ab\xC3", false}, {"ab\xC3", "ab", true},
		{"\xC3\xA4", "a", true}, {"a", "\xC3\xA4", false},
		{"Z", "a", false}, {"_", "a", true}, {"", "a", true}, {"", "", false},
	};
	for (const Case & c : cases)
		EXPECT_EQ(string_nocase_less(c.a, c.b), c.less) << c.a << " < " << c.b;

	EXPECT_EQ(string_nocase_find("Temperature", "PERA"), 3u);
	// An empty text contains nothing, not even the empty string, whereas a non-empty one has it at
	// position 0.
	EXPECT_EQ(string_nocase_find("", ""), std::string::npos);
	EXPECT_EQ(string_nocase_find("abc", ""), 0u);
	EXPECT_EQ(string_nocase_find("abc", "abcd"), std::string::npos);
	EXPECT_EQ(string_nocase_find("abcABC", "cab"), 2u);
	EXPECT_EQ(string_nocase_find("abc", "x"), std::string::npos);
}

TEST(Layout, ShortenString) {
	const std::string t14 = "abcdefghijklmn";
	// The dots count towards the limit: 4 + 3 + 3 = 10, the front part getting the odd character.
	EXPECT_EQ(shorten_string(t14, 10), "abcd...lmn");
	// Text is cut only when it exceeds the limit by more than the three dots: 13 characters at
	// limit 10 stay whole, 14 do not. For the same reason "abc" survives the limit 0.
	EXPECT_EQ(shorten_string(t14.substr(0, 13), 10), t14.substr(0, 13));
	EXPECT_EQ(shorten_string(t14, 9), "abc...lmn");
	EXPECT_EQ(shorten_string(t14, 3), "...");
	EXPECT_EQ(shorten_string(t14, 2), "..");
	EXPECT_EQ(shorten_string(t14, 0), "");
	EXPECT_EQ(shorten_string("abc", 0), "abc");
	// Adding 3 to this limit in 32 bits would wrap around to 2 and cut the text; it must come back
	// unchanged.
	EXPECT_EQ(shorten_string(t14, 4294967295u), t14);
}

TEST(Layout, BreakStringTable) {
	struct Case { const char * text; int n; Strings expected; };
	// Each word carries a blank that counts for the width: "aaa bbb " has 8 characters and breaks
	// at 7. A word that is too long is never split but moves to a new line, which leaves an empty
	// first line. A limit of -1 switches wrapping off.
	const Case cases[] = {
		{"aaa bbb ccc", 7, {"aaa ", "bbb ", "ccc "}},
		{"a\nb", 80, {"a", "b "}},
		{"hello world", 80, {"hello world "}},
		{"", 10, {" "}},
		{"abcdefgh x", 5, {"", "abcdefgh ", "x "}},
		{"a\n", 80, {"a", ""}},
		{"a  b", 80, {"a  b "}},
		{"aaa bbb", -1, {"aaa bbb "}},
	};
	for (const Case & c : cases) {
		Strings lines = {"old"};
		break_string(c.text, lines, c.n);
		EXPECT_EQ(lines, c.expected) << c.text;
	}
	// more than 500 words are wrapped completely
	std::string many;
	for (int i = 0; i < 700; ++i)
		many += "w ";
	Strings lines;
	break_string(many, lines, 10);
	std::string joined;
	for (const std::string & l : lines)
		joined += l;
	// Wrapping loses no characters, so the joined lines must equal the input.
	EXPECT_EQ(joined, many);
}

TEST(Layout, ParseMsgString) {
	std::string prefix;
	Strings lines;
	parse_msg_string("[Solver]  Time step too small", prefix, lines, 40, false);
	// The blanks behind the bracket belong to the prefix, which makes it 10 characters long.
	EXPECT_EQ(prefix, "[Solver]  ");
	EXPECT_EQ(lines, Strings({"Time step too small "}));
	parse_msg_string("[Solver]  Time step too small", prefix, lines, 40, true);
	// With the last argument set, the first line starts with the prefix and two more blanks.
	EXPECT_EQ(lines, Strings({"[Solver]    Time step too small "}));

	// body wrapped at max(40 - 10 - 2, 10 + 20) = 30
	parse_msg_string("[Solver]  aaaaaaaaaa bbbbbbbbbb cccccccccc", prefix, lines, 40, false);
	// The first two words take 22 characters; the third would make 33, which is over 30 but fits
	// into 48.
	EXPECT_EQ(lines, Strings({"aaaaaaaaaa bbbbbbbbbb ", "cccccccccc "}));
	// max(60 - 10 - 2, 30) = 48
	parse_msg_string("[Solver]  aaaaaaaaaa bbbbbbbbbb cccccccccc", prefix, lines, 60, false);
	EXPECT_EQ(lines, Strings({"aaaaaaaaaa bbbbbbbbbb cccccccccc "}));

	parse_msg_string("No id here", prefix, lines, 40, true);
	EXPECT_EQ(prefix, "");
	EXPECT_EQ(lines, Strings({"No id here "}));

	// A bracketed id with only blanks behind it is no prefix; the whole text is treated as the
	// message.
	parse_msg_string("[Only]  \t", prefix, lines, 40, true);
	EXPECT_EQ(prefix, "");
	EXPECT_EQ(lines, Strings({"[Only]  \t "}));

	parse_msg_string("[X]\tline\n", prefix, lines, 40, true);
	EXPECT_EQ(prefix, "[X]\t");
	EXPECT_EQ(lines, Strings({"[X]\t  line", ""}));
}

TEST(Distance, Levenshtein) {
	struct Case { const char * a; const char * b; unsigned int d; };
	// Case counts as a difference. Swapped neighbours cost one edit in "xab" and "xba", but two in
	// "ab" and "ba", where no character stands before them.
	const Case cases[] = {
		{"flaw", "lawn", 2}, {"", "abc", 3}, {"abc", "", 3}, {"", "", 0}, {"ab", "ba", 2}, {"xab", "xba", 1},
		{"abc", "ABC", 3}, {"kitten", "sitting", 3}, {"same", "same", 0},
	};
	for (const Case & c : cases) {
		EXPECT_EQ(levenshtein_distance(c.a, c.b), c.d) << c.a << " / " << c.b;
		// Swapping the arguments must not change the distance.
		EXPECT_EQ(levenshtein_distance(c.b, c.a), c.d) << c.b << " / " << c.a;
	}
	// The shorter text is compared with the best matching part of the longer one, whichever
	// argument comes first. An empty text fits anywhere at cost 0.
	EXPECT_EQ(levenshtein_distance_min("temperature", "perat"), 0u);
	EXPECT_EQ(levenshtein_distance_min("perat", "temperature"), 0u);
	EXPECT_EQ(levenshtein_distance_min("abc", "xbz"), 2u);
	EXPECT_EQ(levenshtein_distance_min("", ""), 0u);
	EXPECT_EQ(levenshtein_distance_min("", "abc"), 0u);
	EXPECT_EQ(levenshtein_distance_min("Temp", "xxtempxx"), 1u);
}

TEST(Checks, Utf8Table) {
	struct Case { std::string bytes; bool valid; };
	// A sequence that breaks off at the end of the text is refused: "\xC3" alone is invalid, while
	// "\xC3\xA4" passes.
	const Case cases[] = {
		{"", true}, {"plain", true}, {"\xC3\xA4", true}, {"\xE2\x82\xAC", true}, {"\xF0\x9F\x98\x80", true},
		{"\xF4\x8F\xBF\xBF", true}, {"\xEF\xBF\xBD", true},
		{"\xC0\x80", false}, {"\xED\xA0\x80", false}, {"\xEF\xBF\xBF", false}, {"\xEF\xBF\xBE", false},
		{"\xF4\x90\x80\x80", false}, {"\xC3", false}, {"a\xE2\x82", false}, {"\x80", false}, {"\xFF", false},
		{"\xE0\x80\xAF", false}, {"\xF0\x8F\xBF\xBF", false}, {"\xC3\x28", false}, {"\xF8\x88\x80\x80\x80", false},
	};
	for (const Case & c : cases)
		EXPECT_EQ(is_valid_utf8_string(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

TEST(Checks, CharTypes) {
	EXPECT_TRUE(isInCharType('_', 8));
	// The classes are bits: 8 is punctuation, 7 the three other classes together and 15 all four.
	EXPECT_FALSE(isInCharType('_', 7));
	EXPECT_TRUE(isInCharType('a', CT_LOWER_CASE));
	EXPECT_FALSE(isInCharType('A', CT_LOWER_CASE));
	EXPECT_TRUE(isInCharType('Z', CT_UPPER_CASE));
	EXPECT_TRUE(isInCharType('5', CT_DIGITS | CT_PUNCTUATION));
	EXPECT_FALSE(isInCharType(' ', 15));
	EXPECT_FALSE(isInCharType('\xC3', 15));
	int punct = 0;
	for (int c = 0; c < 256; ++c)
		if (isInCharType(static_cast<char>(c), CT_PUNCTUATION))
			++punct;
	// ASCII has 94 visible characters; without 52 letters and 10 digits 32 remain.
	EXPECT_EQ(punct, 32);
}

TEST(Checks, RandomString) {
	std::string digits = random_string(8, CT_DIGITS);
	ASSERT_EQ(digits.size(), 8u);
	for (char c : digits)
		EXPECT_TRUE(c >= '0' && c <= '9');
	EXPECT_EQ(random_string(8, 0), "");
	EXPECT_EQ(random_string(0, 4), "");
	// A mask without any known class keeps the length but leaves zero characters, while the mask 0
	// gives an empty text.
	EXPECT_EQ(random_string(8, 16), std::string(8, '\0'));
	// The content differs from run to run, so only properties that hold for each character are
	// checked; the length makes it very likely that all classes occur.
	std::string mixed = random_string(2000, 15);
	for (char c : mixed) {
		// The upper bound is 'z', so the punctuation behind it, such as '{' and '~', must not be
		// produced although isInCharType accepts it.
		EXPECT_TRUE(c >= '!' && c <= 'z') << c;
		EXPECT_TRUE(isInCharType(c, 15));
	}
}
