/*
 * Exercises conversion of unit vectors, their text and binary forms, and assignment and
 * comparison. The tests build a vector, run one operation and check data and unit, after failures
 * too, because what survives an error differs: convert() leaves both untouched, while read() and
 * set() may already have replaced the data. Text is tied to base units: read() with a unit
 * converts into them, and write() takes the stored numbers as base-unit values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_InputOutput.h"
#include "ZEP_MessageHandler.h"
#include "ZEP_MessageHandlerRegistry.h"
#include "ZEP_Unit.h"
#include "ZEP_UnitVector.h"

using namespace ZEP;

namespace {

// Fills the fields directly, so the values are stored exactly as given, without the conversion to
// base units that read() does.
UnitVector makeVector(const char * unit, const std::vector<double> & values) {
	UnitVector v;
	v.m_unit = Unit(unit);
	v.m_data = values;
	return v;
}

// An empty result means that f threw nothing. Exceptions not derived from Exception pass through
// to the caller.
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

} // namespace


TEST(UnitVectorConvert, WholeVector) {
	struct Case { const char * from; std::vector<double> values; const char * to; std::vector<double> expected; };
	// Log and sqrt values stand for the plain quantity: log(g/m3) 1 is 10 g/m3, which is 1e7
	// µg/m3, hence 7. Logs have a floor: 0 and -1 kg/m3 give -50, and -60 comes back as 1e-50
	// instead of 1e-63.
	const Case cases[] = {
		{"C", {0, 100}, "K", {273.15, 373.15}},
		{"C", {0, 100}, "C", {0, 100}},
		{"h", {1, 0.5}, "s", {3600, 1800}},
		{"log(g/m3)", {-60, 0}, "kg/m3", {1e-50, 1e-3}},
		{"kg/m3", {0, -1, 1}, "log(mg/m3)", {-50, -50, 6}},
		{"log(g/m3)", {1}, "log(µg/m3)", {7}},
		{"s", {4, 9}, "sqrt(s)", {2, 3}},
		{"sqrt(h)", {2}, "s", {14400}},
		{"sqrt(s)", {60}, "sqrt(h)", {1}},
		{"log(kg/m3)", {-50}, "g/m3", {1e-47}}
	};
	for (const Case & c : cases) {
		UnitVector v = makeVector(c.from, c.values);
		v.convert(Unit(c.to));
		EXPECT_EQ(v.m_unit.name(), c.to);
		// ASSERT ends the test here, since the loop below would index past the end of a shorter
		// vector.
		ASSERT_EQ(v.m_data.size(), c.expected.size());
		// The tolerance is relative because a fixed one would accept 0 for 1e-50; the added 1e-300
		// keeps it above zero where 0 is expected.
		for (std::size_t i = 0; i < c.expected.size(); ++i)
			EXPECT_NEAR(v.m_data[i], c.expected[i], 1e-9*std::fabs(c.expected[i]) + 1e-300) << c.from << " -> " << c.to << " #" << i;
	}
}


TEST(UnitVectorConvert, FailuresLeaveVectorUnchanged) {
	UnitVector v = makeVector("K", {1, 2});
	EXPECT_EQ(thrownMessage([&] { v.convert(Unit("Pa")); }), "Can't relate unit [K] to [Pa]!");
	EXPECT_EQ(v.m_unit.name(), "K");
	EXPECT_EQ(v.m_data, (std::vector<double>{1, 2}));

	// a failure at the second value must not leave the first one converted
	UnitVector s = makeVector("s", {4, -4});
	EXPECT_EQ(thrownMessage([&] { s.convert(Unit("sqrt(s)")); }), "Conversion error (square-root of negative number)!");
	EXPECT_EQ(s.m_unit.name(), "s");
	EXPECT_EQ(s.m_data, (std::vector<double>{4, -4}));

	// a finite value that would be none in the target unit: none is converted
	const struct { const char * unit; double value; const char * text; } large[] = {
		{"kW", 1e306, "1e+306"}, {"MW", -1e303, "-1e+303"}};
	for (const auto & l : large) {
		// The failing value sits in the middle, so a partial conversion would show in the first
		// element.
		UnitVector v = makeVector(l.unit, {1, l.value, 2});
		EXPECT_EQ(thrownMessage([&] { v.convert(Unit("W")); }),
				  std::string("The value ") + l.text + " " + l.unit + " is beyond the largest number in W.") << l.unit;
		EXPECT_EQ(v.m_unit.name(), l.unit);
		EXPECT_EQ(v.m_data, (std::vector<double>{1, l.value, 2}));
	}
	UnitVector time = makeVector("a", {0, 1e301});
	EXPECT_THROW(time.read("0 1e301 a", true), Exception) << "the text form reads into the base unit";
	// The overflow error concerns finite input only: with infinity already present the conversion
	// runs, and 1 kW becomes 1000 W.
	UnitVector inf = makeVector("kW", {1, std::numeric_limits<double>::infinity()});
	inf.convert(Unit("W"));
	EXPECT_EQ(inf.m_data[0], 1000) << "a value that was no number before is left to the caller";
	// the largest numbers that stay numbers are converted
	UnitVector kept = makeVector("MW", {1.7e302});
	kept.convert(Unit("W"));
	EXPECT_EQ(kept.m_data[0], 1.7e302 * 1e6);

	// 51 is refused although 1e51 fits into a double, so log values have a limit apart from the
	// overflow check above.
	UnitVector p = makeVector("log(kg/m3)", {1, 51});
	EXPECT_THROW(p.convert(Unit("kg/m3")), Exception);
	EXPECT_EQ(p.m_data, (std::vector<double>{1, 51}));

	// convert_special() converts the one number passed by reference, from the vector's unit to the
	// given one, so the vector may be empty. On an error the number keeps its value.
	double val = -1;
	EXPECT_THROW(makeVector("h", {}).convert_special(Unit("sqrt(h)"), val), Exception);
	EXPECT_EQ(val, -1);
	val = 2;
	makeVector("sqrt(h)", {}).convert_special(Unit("h"), val);
	EXPECT_DOUBLE_EQ(val, 4);
}


TEST(UnitVectorText, ReadCases) {
	struct Case {
		const char * text; bool readUnit; const char * unitBefore;
		std::vector<double> values; const char * unitAfter; const char * error;
	};
	// A null error marks a case that must succeed. With readUnit, values end up in the base unit;
	// without it, the trailing text is ignored and the unit becomes undefined. Text lacking a unit
	// keeps the old one. After an invalid unit, the numbers already read stay in the vector under
	// the old unit.
	const Case cases[] = {
		{"20 21.5 C", true, "m", {293.15, 294.65}, "K", nullptr},
		{"20 21.5 C", false, "m", {20, 21.5}, "undefined", nullptr},
		{"20 21.5", true, "m", {20, 21.5}, "m", nullptr},
		{" 1e3\t2 h ", true, "undefined", {3.6e6, 7200}, "s", nullptr},
		{"C 20", true, "m", {}, "m",
		 "Error reading vector data. String was empty or did not contain any values (started with string or similar)!"},
		{"", true, "m", {}, "m",
		 "Error reading vector data. String was empty or did not contain any values (started with string or similar)!"},
		{"1 2 bogus", true, "m", {1, 2}, "m", "Invalid vector unit 'bogus'!"},
		// unit names that start like numbers are eaten by the number reader
		{"5 1/K", true, "m", {5, 1}, "m", "Invalid vector unit '/K'!"},
		{"5 ---", true, "m", {5}, "m", "Invalid vector unit '--'!"}
	};
	for (const Case & c : cases) {
		UnitVector v;
		v.m_unit = Unit(c.unitBefore);
		// The 99 is old content that must vanish even when reading fails: "C 20" leaves an empty
		// vector.
		v.m_data = {99};
		std::string msg = thrownMessage([&] { v.read(c.text, c.readUnit); });
		EXPECT_EQ(msg, c.error ? c.error : "") << c.text;
		EXPECT_EQ(v.m_unit.name(), c.unitAfter) << c.text;
		ASSERT_EQ(v.m_data.size(), c.values.size()) << c.text;
		for (std::size_t i = 0; i < c.values.size(); ++i)
			EXPECT_NEAR(v.m_data[i], c.values[i], 1e-9*std::fabs(c.values[i])) << c.text;
	}
}


TEST(UnitVectorText, WriteTakesStoredValuesAsBaseUnitValues) {
	UnitVector k = makeVector("K", {1, 2.5, 300});
	EXPECT_EQ(k.toString(true), "1 2.5 300 K");
	// Without the unit, the separator after the last value remains.
	EXPECT_EQ(k.toString(false), "1 2.5 300 ");
	std::ostringstream out;
	k.write(out, 2, true);
	EXPECT_EQ(out.str(), "  1 2.5 300 K");

	// base-unit values with a display unit: written in the display unit
	UnitVector display = makeVector("C", {293.15, 273.15});
	EXPECT_EQ(display.toString(true), "20 0 C");
	UnitVector widths = makeVector("cm", {0.015, 0.24});
	EXPECT_EQ(widths.toString(false), "1.5 24 ");

	// a vector that was converted into C holds C values, which write() lowers once more
	UnitVector converted = makeVector("K", {293.15});
	// The data now holds 20. write() takes that as 20 K and subtracts 273.15 again, which gives
	// -253.15.
	converted.convert(Unit("C"));
	EXPECT_EQ(converted.toString(true), "-253.15 C");

	// read with the unit and written again reproduces the text
	UnitVector r;
	r.read("20 21.5 C", true);
	EXPECT_EQ(r.m_unit.name(), "K");
	EXPECT_EQ(r.toString(true), "293.15 294.65 K");
	// Assigning m_unit changes only the display: 293.15 stays stored and is written as 20.
	r.m_unit = Unit("C");
	EXPECT_EQ(r.toString(true), "20 21.5 C");
}


TEST(UnitVectorText, WriteErrorIsLoggedAndThrown) {
	// sqrt(s) vector with a negative base value cannot be written
	UnitVector v = makeVector("sqrt(s)", {-4});
	std::ostringstream out;
	try {
		v.write(out, 0, true);
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error writing unit vector!");
		EXPECT_STREQ(ex.location(), "[UnitVector::write]");
	}
	EXPECT_EQ(v.m_data, (std::vector<double>{-4}));
}


TEST(UnitVectorBasics, SetClearCompare) {
	UnitVector v;
	v.m_name = "x";
	v.set(3, 1.5, "m");
	EXPECT_EQ(v.m_data, (std::vector<double>{1.5, 1.5, 1.5}));
	EXPECT_EQ(v.m_unit.name(), "m");
	try {
		// The data is resized before the unit lookup fails, so two elements remain under the old
		// unit.
		v.set(2, 1, "bogus");
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Unit 'bogus' not found.");
		EXPECT_STREQ(ex.location(), "[Unit::set]");
	}
	EXPECT_EQ(v.m_data.size(), 2u);
	EXPECT_EQ(v.m_unit.name(), "m");
	v.clear();
	EXPECT_TRUE(v.empty());
	EXPECT_EQ(v.m_unit.id(), 0u);
	EXPECT_EQ(v.m_name, "x");

	UnitVector a = makeVector("m", {1, 2});
	UnitVector b = makeVector("m", {1, 2});
	// Names do not count in the comparison; unit, length and values do.
	a.m_name = "a";
	EXPECT_FALSE(a != b);
	b.m_unit = Unit("cm");
	EXPECT_TRUE(a != b);
	// Rebuilding b restores the unit m, so only the length differs.
	b = makeVector("m", {1});
	EXPECT_TRUE(a != b);
	// NaN is unequal to itself, so vectors with the same unit and the same NaN still differ.
	const double nan = std::numeric_limits<double>::quiet_NaN();
	a.m_data = {nan};
	b.m_data = {nan};
	EXPECT_TRUE(a != b);
}


TEST(UnitVectorBinary, RoundTripAndCorruptData) {
	UnitVector v = makeVector("C", {1.25, -3});
	v.m_name = "T";
	std::stringstream strm;
	v.writeBinary(strm);
	// 4 bytes of name length, 1 for "T", 8 for the count and 2*8 for the values make 29.
	EXPECT_EQ(strm.str().size(), 29u);

	UnitVector r = makeVector("W", {7});
	r.readBinary(strm);
	EXPECT_EQ(r.m_name, "T");
	EXPECT_EQ(r.m_unit.name(), "W"); // the unit is not stored
	EXPECT_EQ(r.m_data, v.m_data);

	// value count far beyond the data: error, no huge allocation, vector unchanged
	{
		std::stringstream bad;
		write_string_binary(bad, "n");
		// Claims 8e15 bytes of values while a single double follows. The name "n" is read before
		// the error and must not reach r.
		const std::uint64_t count = 1000000000000000ull;
		bad.write(reinterpret_cast<const char *>(&count), sizeof(count));
		const double d = 1;
		bad.write(reinterpret_cast<const char *>(&d), sizeof(d));
		EXPECT_THROW(r.readBinary(bad), Exception);
		EXPECT_EQ(r.m_name, "T");
		EXPECT_EQ(r.m_data, v.m_data);
	}
	// truncated in the count and in the name
	{
		std::string data = strm.str();
		// The explicit length 7 is needed because of the embedded zero bytes. The name "T" is
		// complete, but only two of the eight count bytes follow.
		std::stringstream cut(std::string("\x01\x00\x00\x00T\x02\x00", 7));
		EXPECT_THROW(r.readBinary(cut), Exception);
		std::stringstream empty;
		EXPECT_THROW(r.readBinary(empty), Exception);
		EXPECT_EQ(r.m_data, v.m_data);
	}
	// names above 10000 bytes are refused
	{
		UnitVector big;
		// One byte above the limit; writing accepts it, reading does not.
		big.m_name = std::string(10001, 'a');
		std::stringstream s;
		big.writeBinary(s);
		EXPECT_EQ(thrownMessage([&] { r.readBinary(s); }), "String length exceeds given maximum!");
	}
	// an empty vector
	{
		UnitVector e;
		std::stringstream s;
		e.writeBinary(s);
		// 4 bytes of name length and 8 of count, with nothing else. Reading this replaces both the
		// name and the data of r.
		EXPECT_EQ(s.str().size(), 12u);
		r.readBinary(s);
		EXPECT_TRUE(r.empty());
		EXPECT_EQ(r.m_name, "");
	}
}
