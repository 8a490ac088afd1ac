/*
 * Tests a named physical quantity that stores its number in a base unit and remembers the unit
 * used for input and output. Values come in through constructors, set(), text or binary data, are
 * converted on the way in and converted back by get_value(), write() and toString(). The later
 * tests cover range checks between parameters and limits in different units. Much of the work lies
 * in the failure cases, which fix the message and what the object still holds afterwards: a failed
 * read() or readBinary() leaves it unchanged, a failed set() may not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "ZEP_Exception.h"
#include "ZEP_Parameter.h"
#include "ZEP_Unit.h"

using namespace ZEP;

namespace {

template <typename F>
std::string thrownMessage(F f) {
	try {
		f();
	}
	catch (Exception & ex) {
		return ex.what();
	}
	return std::string();
}

std::string binaryOf(const Parameter & p) {
	std::stringstream s;
	p.writeBinary(s);
	return s.str();
}

// Builds the binary form by hand: 4-byte name length, name, 8-byte value and 4-byte unit id. The
// length is passed separately so that a test can make it disagree with the name.
std::string rawParameter(std::int32_t len, const std::string & name, double value, std::uint32_t id) {
	std::string s(reinterpret_cast<const char *>(&len), 4);
	s += name;
	s += std::string(reinterpret_cast<const char *>(&value), 8);
	s += std::string(reinterpret_cast<const char *>(&id), 4);
	return s;
}

} // namespace


TEST(ParameterValues, ConstructSetAndGet) {
	Parameter t("T", 20, Unit("C"));
	// The number is stored in kelvin, 20 + 273.15, while IO_unit still says "C".
	EXPECT_DOUBLE_EQ(t.value, 293.15);
	EXPECT_EQ(t.IO_unit.name(), "C");
	EXPECT_EQ(t.unit().name(), "K");
	EXPECT_DOUBLE_EQ(t.get_value(Unit("K")), 293.15);
	EXPECT_NEAR(t.get_value(Unit("C")), 20, 1e-12);
	try {
		t.get_value(Unit("Pa"));
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error converting unit in parameter 'T'.");
		EXPECT_STREQ(ex.location(), "[Parameter::get_value]");
		// get_value() puts its own message on top of the one from the failed conversion, and
		// what() shows the outer one.
		EXPECT_EQ(ex.messages().size(), 2u);
	}

	EXPECT_DOUBLE_EQ(Parameter("L", 15, "cm").value, 0.15);
	EXPECT_EQ(thrownMessage([] { Parameter p("L", 15, "furlong"); }), "Unit 'furlong' not found.");
	// An undefined unit takes part in no conversion, so the number is kept as given.
	EXPECT_EQ(Parameter("N", 7, Unit()).value, 7);

	Parameter c;
	std::string err;
	// The unit holds a power of ten, and 60 is above the exponent limit of 50. The failed call
	// still leaves the raw number 60 and the new unit behind.
	EXPECT_FALSE(c.set("c", 60, Unit("log(g/m3)"), &err));
	EXPECT_EQ(err, "Exponent too large in power function, exponent = 60");
	EXPECT_EQ(c.value, 60);
	EXPECT_EQ(c.IO_unit.name(), "log(g/m3)");
	EXPECT_TRUE(c.set(1, Unit("log(g/m3)"), &err));
	// 10 to the power 1 is 10 g/m3, stored as 0.01 kg/m3.
	EXPECT_DOUBLE_EQ(c.value, 0.01);

	c.set("n", 3.5);
	// Setting a value without a unit must also drop the logarithmic unit from the call before.
	EXPECT_EQ(c.IO_unit.id(), 0u);
	EXPECT_EQ(c.value, 3.5);
	EXPECT_EQ(c.get_value(Unit()), 3.5);

	Parameter cleared("x", 1, "m");
	cleared.clear();
	EXPECT_EQ(cleared.name, "");
	EXPECT_EQ(cleared.value, 0);
	EXPECT_EQ(cleared.IO_unit.id(), 0u);
	cleared.value = 12;
	// The unit is still undefined after clear(), so the default is returned although value holds
	// 12.
	EXPECT_EQ(cleared.get_value_or_default(Unit("m"), 4.5), 4.5);
	EXPECT_DOUBLE_EQ(t.get_value_or_default(Unit("K"), 4.5), 293.15);
}


TEST(ParameterValues, SetFromText) {
	struct Case { const char * text; bool ok; double value; const char * unit; const char * error; };
	// A failed text keeps name and unit but may change the value: "15" stores 15 before the
	// missing unit is noticed, and "abc cm" leaves 0.
	const Case cases[] = {
		{"15 cm", true, 0.15, "cm", ""},
		{" 20\tC", true, 293.15, "C", ""},
		{"15", false, 15, "m", "Error reading parameter from string '15'."},
		{"abc cm", false, 0, "m", "Error reading parameter from string 'abc cm'."},
		{"", false, 0, "m", "Error reading parameter from string ''."}
	};
	for (const Case & c : cases) {
		Parameter p("old", 1, "m");
		std::string err;
		EXPECT_EQ(p.set("new", c.text, &err), c.ok) << c.text;
		EXPECT_EQ(err, c.error);
		EXPECT_NEAR(p.value, c.value, 1e-12) << c.text;
		EXPECT_EQ(p.IO_unit.name(), c.unit) << c.text;
		EXPECT_EQ(p.name, c.ok ? "new" : "old") << c.text;
	}
	Parameter p;
	// An unknown unit name raises an exception instead of making set() return false.
	EXPECT_EQ(thrownMessage([&] { p.set("a", "15 bogus"); }), "Unit 'bogus' not found.");
}


TEST(ParameterText, WriteReadAndToString) {
	std::ostringstream out;
	// The numbers are the indent and the width of the name column. "Area" is padded to 8
	// characters, while "LongName" is not cut to 4. The third line has no name because of its last
	// arguments, the fourth because the name is empty.
	Parameter("Area", 12.5, "m2").write(out, 2, 8, true);
	Parameter("LongName", 1, "m").write(out, 0, 4, true);
	Parameter("T", 20, "C").write(out, 0, 0, false);
	Parameter("", 3, "kW").write(out, 1, 5, true);
	EXPECT_EQ(out.str(), "  Area     = 12.5 m2\nLongName = 1 m\n20 C\n 3 kW\n");

	// what write() gives, read() takes back
	const Parameter originals[] = {
		Parameter("Area", 12.5, "m2"), Parameter("T", -5.5, "C"), Parameter("q", 250, "W/m2"), Parameter("c", 2, "log(g/m3)")
	};
	for (const Parameter & orig : originals) {
		std::stringstream s;
		orig.write(s, 0, 10, true);
		Parameter r;
		r.read(s);
		EXPECT_EQ(r.name, orig.name);
		EXPECT_EQ(r.IO_unit, orig.IO_unit);
		EXPECT_NEAR(r.value, orig.value, 1e-9*std::fabs(orig.value));
	}

	Parameter keep("kept", 1, "m");
	std::istringstream valueOnly("20 C");
	// With true as second argument no name is expected in the text, so the old one stays.
	keep.read(valueOnly, true);
	EXPECT_EQ(keep.name, "kept");
	EXPECT_DOUBLE_EQ(keep.value, 293.15);
	// The word between name and number is read but not compared, so ":" serves as well as "=".
	std::istringstream anyEquals("Width : 3 cm");
	keep.read(anyEquals);
	EXPECT_EQ(keep.name, "Width");
	EXPECT_DOUBLE_EQ(keep.value, 0.03);

	struct Bad { const char * text; const char * error; };
	const Bad bad[] = {
		{"A = x m", "Error reading parameter."},
		{"A = 5", "Error reading parameter."},
		{"A = 5 bogus", "Unit 'bogus' not found."},
		{"A = 60 log(g/m3)", "Exponent too large in power function, exponent = 60"}
	};
	// Number, unit and conversion fail at different points, yet the object stays as it was. New
	// values must therefore be assigned after the last step that can fail.
	for (const Bad & b : bad) {
		Parameter p("before", 1, "m");
		std::istringstream in(b.text);
		EXPECT_EQ(thrownMessage([&] { p.read(in); }), b.error) << b.text;
		EXPECT_EQ(p.name, "before");
		EXPECT_EQ(p.value, 1);
		EXPECT_EQ(p.IO_unit.name(), "m");
	}

	Parameter t("T", 20, "C");
	EXPECT_EQ(t.toString(), "T = 20 C");
	EXPECT_EQ(t.toString(true), "20 C");
	// The value is converted for this text alone; the parameter's own unit is still "C".
	EXPECT_EQ(t.toString(Unit("K")), "T = 293.15 K");
	EXPECT_EQ(Parameter("", 2, "h").toString(), " = 2 h");
	EXPECT_THROW(t.toString(Unit("m")), Exception);
}


TEST(ParameterChecks, CheckedValue) {
	const Parameter t("T", 25, "C");
	// After the name come the target unit, the unit of the limits, then each limit with a flag
	// that includes it. 25 C lies within 0 to 50 C and is returned in kelvin.
	EXPECT_DOUBLE_EQ(t.checkedValue("T", "K", "C", 0, true, 50, true), 298.15);
	// Here the limits are in kelvin, so 298.15 is tested against 273.15 and 300, and the result is
	// given in Celsius.
	EXPECT_DOUBLE_EQ(t.checkedValue("T", "C", "K", 273.15, false, 300, false), 25);
	// Both limits equal the value, so a rounding error in the conversions would show up as a range
	// error.
	EXPECT_DOUBLE_EQ(t.checkedValue("T", "C", "C", 25, true, 25, true), 25);

	struct Case {
		Parameter p; const char * name; const char * target; const char * limitUnit;
		double lo; bool loInc; double hi; bool hiInc; const char * extra; const char * message;
	};
	const double nan = std::numeric_limits<double>::quiet_NaN();
	// The rows cover limits, missing or wrong names and unusable units. Range messages quote the
	// limit in its own unit, and extra text follows on a new line. NaN is reported against the
	// lower limit, which requires a test of the form "not (value >= limit)", because "value <
	// limit" is false for NaN.
	const Case cases[] = {
		{t, "T", "K", "C", 30, true, 50, true, nullptr, "Parameter 'T' out of range (must be >= 30 C)."},
		{t, "T", "K", "C", 30, true, 50, true, "See the manual.", "Parameter 'T' out of range (must be >= 30 C).\nSee the manual."},
		{t, "T", "K", "C", 25, false, 50, true, nullptr, "Parameter 'T' out of range (must be > 25 C)."},
		{t, "T", "K", "C", 0, true, 20, true, nullptr, "Parameter 'T' out of range (must be <= 20 C)."},
		{t, "T", "K", "C", 0, true, 25, false, "x", "Parameter 'T' out of range (must be < 25 C).\nx"},
		{t, "T", "K", "K", 0, true, 0.5, true, nullptr, "Parameter 'T' out of range (must be <= 0.5 K)."},
		{Parameter(), "T", "K", "C", 0, true, 50, true, nullptr, "Parameter 'T' is missing/undefined."},
		{t, "Theta", "K", "C", 0, true, 50, true, nullptr, "Parameter 'Theta' has invalid name (got 'T')."},
		{Parameter("T", 1, Unit()), "T", "K", "C", 0, true, 50, true, "x", "Undefined unit in parameter 'T'.\nx"},
		{t, "T", "kelvin", "C", 0, true, 50, true, nullptr, "Invalid target unit 'kelvin'."},
		{t, "T", "K", "celsius", 0, true, 50, true, nullptr, "Invalid unit for limits 'celsius'."},
		{t, "T", "K", "Pa", 0, true, 50, true, nullptr, "Incompatible target unit 'K' and limit unit 'Pa'."},
		{Parameter("T", 1, "Pa"), "T", "K", "C", 0, true, 50, true, "x",
		 "Mismatching units in parameter 'T', cannot convert from unit 'Pa' to 'K'.\nx"},
		{Parameter("T", nan, "C"), "T", "K", "C", 0, true, 50, true, nullptr, "Parameter 'T' out of range (must be >= 0 C)."}
	};
	for (const Case & c : cases) {
		try {
			c.p.checkedValue(c.name, c.target, c.limitUnit, c.lo, c.loInc, c.hi, c.hiInc, c.extra);
			// ADD_FAILURE() lets the remaining rows run, where FAIL() would leave the test.
			ADD_FAILURE() << "no error for: " << c.message;
		}
		catch (Exception & ex) {
			EXPECT_STREQ(ex.what(), c.message);
			EXPECT_STREQ(ex.location(), "[Parameter::checkedValue]");
		}
	}
}


TEST(ParameterChecks, TestAndBounds) {
	const Parameter len("L", 5, "m");
	const Parameter limit("L", 500, "cm");
	struct Case { Parameter::oper_t op; const char * message; };
	// 5 m and 500 cm are the same length, so the strict operators fail and the inclusive ones
	// pass. The message names the limit in cm, the unit it was given in. An operator value outside
	// the enumeration raises no error.
	const Case cases[] = {
		{Parameter::OP_LT, "Parameter 'L' out of range (must be < 500 cm)."},
		{Parameter::OP_LE, ""},
		{Parameter::OP_GE, ""},
		{Parameter::OP_GT, "Parameter 'L' out of range (must be > 500 cm)."},
		{static_cast<Parameter::oper_t>(7), ""}
	};
	for (const Case & c : cases)
		EXPECT_EQ(thrownMessage([&] { len.test(limit, c.op); }), c.message) << c.op;

	const Parameter nanP("L", std::numeric_limits<double>::quiet_NaN(), "m");
	// Comparisons with NaN are false, so it must fail for each operator, strict or inclusive.
	for (Parameter::oper_t op : {Parameter::OP_LT, Parameter::OP_LE, Parameter::OP_GE, Parameter::OP_GT})
		EXPECT_THROW(nanP.test(limit, op), Exception);

	// bounds: this value must stay below (lower bound) or above (upper bound) the other
	const Parameter lower("L", 2, "m");
	const Parameter upper("L", 3, "m");
	EXPECT_NO_THROW(lower.checkIfValueIsLowerBound(upper, false));
	EXPECT_NO_THROW(upper.checkIfValueIsUpperBound(lower, false));
	EXPECT_NO_THROW(lower.checkIfValueIsLowerBound(lower, true));
	// A value is not strictly below itself, which passes in the inclusive call above.
	EXPECT_EQ(thrownMessage([&] { lower.checkIfValueIsLowerBound(lower, false); }), "Parameter 'L' out of range (must be < 2 m).");
	EXPECT_EQ(thrownMessage([&] { lower.checkIfValueIsUpperBound(upper, true); }), "Parameter 'L' out of range (must be >= 3 m).");
	try {
		// Bounds are compared between parameters of the same name. Another name counts as a
		// missing parameter, even though 2 m lies below 3 m.
		lower.checkIfValueIsLowerBound(Parameter("Lmax", 3, "m"), true);
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Lmax is required");
		EXPECT_STREQ(ex.location(), "[Parameter::checkIfValueIsLowerBound]");
	}
	// Two unnamed parameters have equal names but are still refused, and the message starts with
	// the empty name.
	EXPECT_EQ(thrownMessage([&] { Parameter().checkIfValueIsUpperBound(Parameter(), true); }), " is required");
	try {
		// The names match but a length cannot be compared with a temperature. The message quotes
		// K, the base unit of the other parameter.
		lower.checkIfValueIsUpperBound(Parameter("L", 3, "C"), true);
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid or unrecognized unit in parameter 'L' (must be convertible into K)");
		EXPECT_STREQ(ex.location(), "[Parameter::checkIfValueIsUpperBound]");
	}
}


TEST(ParameterBinary, RoundTripAndCorruptData) {
	const Parameter p("abc", 20, "C");
	const std::string bin = binaryOf(p);
	// The size is 4 for the length, 3 for "abc", 8 for the value and 4 for the unit id.
	EXPECT_EQ(bin.size(), 19u);
	EXPECT_EQ(bin, rawParameter(3, "abc", 293.15, Unit("C").id()));
	{
		std::istringstream in(bin);
		Parameter r;
		r.readBinary(in);
		EXPECT_EQ(r.name, "abc");
		EXPECT_EQ(r.value, p.value);
		EXPECT_EQ(r.IO_unit, p.IO_unit);
	}
	{
		// length 0 keeps the name; a zero byte ends the name
		Parameter r("keep", 1, "m");
		std::istringstream in(rawParameter(0, "", 5, 1));
		r.readBinary(in);
		EXPECT_EQ(r.name, "keep");
		EXPECT_EQ(r.value, 5);
		// The explicit length 4 keeps the zero byte inside the literal; without it the string
		// would end after "ab".
		std::istringstream in2(rawParameter(4, std::string("ab\0c", 4), 6, 1));
		r.readBinary(in2);
		EXPECT_EQ(r.name, "ab");
	}
	struct Bad { std::string data; const char * message; };
	// Unit index 281 is one past the last. The huge name size must be refused by its number,
	// before memory is reserved or the short data is read. Cutting at 15 bytes removes just the
	// unit id, and cutting at 2 ends inside the name length.
	const Bad bad[] = {
		{rawParameter(-1, "", 1, 1), "Error reading name size."},
		{rawParameter(1, "x", 1, 281), "Unit index 281 out of range 0..280."},
		{rawParameter(2000000000, "x", 1, 1), "Invalid name size 2000000000 (at most 10000 bytes allowed)."},
		{bin.substr(0, 15), "Error reading parameter: data ends before name, value and unit were read."},
		{bin.substr(0, 2), "Error reading parameter: data ends before the name size."}
	};
	for (const Bad & b : bad) {
		Parameter r("before", 1, "m");
		std::istringstream in(b.data);
		EXPECT_EQ(thrownMessage([&] { r.readBinary(in); }), b.message);
		// Name, value and unit must be taken over together after everything was read, otherwise
		// data cut before the unit id would leave a mixed object.
		EXPECT_EQ(r.name, "before");
		EXPECT_EQ(r.value, 1);
		EXPECT_EQ(r.IO_unit.name(), "m");
	}
}
