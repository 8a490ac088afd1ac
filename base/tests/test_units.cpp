/*
 * Checks the table of units, the lookup of units by name and id, conversion of values, integral
 * units and the owning pointer list. A single UnitList serves the whole process, and Unit objects
 * are looked up in it, so replacing the table changes what later lookups give. Tests that read
 * other tables therefore use a fixture that restores the built-in one. Table texts hold a base
 * unit followed by groups of operation, factor and derived unit, with a line end or a semicolon
 * between base units. Expected numbers and messages are given literally.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_Unit.h"
#include "ZEP_UnitList.h"
#include "ZEP_UnitVector.h"
#include "ZEP_ptr_list.h"

#include "common/BaseFilesTestSupport.h"

using namespace ZEP;

namespace {

/*! Restores the built-in table after tests that read other tables; files go into a folder
	of the test's own. */
class UnitsTableEdit : public BaseFilesTest::TempDirTest {
protected:
	// Runs after a failed assertion too, so the next test finds the built-in table either way. The
	// base class cleans up last.
	void TearDown() override {
		UnitList::instance().read_default();
		BaseFilesTest::TempDirTest::TearDown();
	}
};

/*! Message of the exception thrown by f, or "" when nothing was thrown. */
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


TEST(UnitsTable, BuiltInIdsAndBaseUnits) {
	const UnitList & list = UnitList::instance();
	// Ids are positions in the table, so with another count the id checks below would mean little;
	// the test stops here.
	ASSERT_EQ(list.size(), 281u);

	// every line of the built-in table: the id of its base unit
	const std::vector<std::pair<unsigned int, std::string> > expectedBase = {
		{0, "undefined"}, {1, "m"}, {5, "m2"}, {9, "m3"}, {14, "s"}, {22, "s/s"}, {27, "m/s"}, {31, "m2/s"},
		{35, "m/s2"}, {36, "s/m"}, {38, "s2/m2"}, {39, "kg"}, {43, "kg/ms"}, {44, "kg/s"}, {53, "kg/m2"},
		{58, "kg/m2s"}, {67, "kg/m3"}, {81, "kg/m3s"}, {89, "kg/m"}, {93, "kg/kg"}, {96, "kg/m2s05"}, {98, "J"},
		{104, "J/m2"}, {111, "J/m3"}, {119, "J/m3s"}, {131, "J/m3K"}, {133, "J/s"}, {141, "J/kg"}, {143, "J/kgK"},
		{148, "J/K"}, {150, "J/m2s"}, {156, "W/mK"}, {158, "W/m2K"}, {159, "W/m2K2"}, {160, "W/mK2"},
		{161, "L/m2s"}, {166, "L/m3s"}, {168, "m3/m2s"}, {172, "m3/m2sPa"}, {174, "m3/s"}, {180, "m3/m3"},
		{182, "m3/m3d"}, {184, "---"}, {189, "---/d"}, {191, "K"}, {193, "1/K"}, {194, "K/m"}, {195, "m2s/kg"},
		{196, "Pa"}, {205, "1/Pa"}, {206, "Pa/m"}, {208, "Lux"}, {210, "Rad"}, {212, "m2/kg"}, {213, "m2K/W"},
		{214, "1/m"}, {216, "logcm"}, {217, "logm"}, {218, "logPa"}, {219, "K/Pa"}, {220, "mol/kg"},
		{222, "eq/kg"}, {224, "kg/mol"}, {226, "J/mol"}, {228, "1/logcm"}, {229, "mol/m3"}, {235, "mol/s"},
		{240, "mol"}, {243, "mol/m3s"}, {244, "1/m3s"}, {245, "eq"}, {247, "-"}, {248, "mm/mK"},
		{250, "m3m/m3m"}, {254, "kg/m3sK"}, {262, "1/s"}, {265, "W/m2s"}, {271, "Person/m2"},
		{272, "m2/Person"}, {273, "W/Person"}, {275, "W/K"}, {276, "kWh/m2a"}, {277, "kWh/a"}, {278, "m2/m3"},
		{279, "Kh"}, {280, "Pas"}
	};
	std::vector<Unit> bases;
	ASSERT_TRUE(list.base_units(bases));
	std::vector<std::pair<unsigned int, std::string> > actualBase;
	for (const Unit & u : bases)
		actualBase.push_back(std::make_pair(u.id(), u.name()));
	EXPECT_EQ(actualBase, expectedBase);

	// invariants: ids are positions, rows of one base unit are contiguous behind it
	for (std::size_t i = 0; i < list.size(); ++i) {
		const UnitData * row = list[i];
		EXPECT_EQ(row->m_id, i);
		const UnitData * prev = (i > 0) ? list[i-1] : nullptr;
		// A row that is not its own base needs a row before it with the same base. That can be the
		// base itself, since a base row names its own id. Operation 0 is kept for base rows.
		if (row->m_baseUnit != row->m_id) {
			ASSERT_NE(prev, nullptr);
			EXPECT_EQ(prev->m_baseUnit, row->m_baseUnit) << row->m_name;
			EXPECT_NE(row->m_operation, 0) << row->m_name;
		}
		else {
			EXPECT_EQ(row->m_operation, 0);
			EXPECT_EQ(row->m_factor, 1);
		}
	}

	// anchors among the derived units (binary files store these ids)
	const std::vector<std::pair<unsigned int, std::string> > anchors = {
		{4, "dm"}, {13, "L"}, {16, "h"}, {19, "sqrt(s)"}, {20, "sqrt(h)"}, {21, "ms"}, {52, "µg/s"},
		{76, "µg/m3"}, {77, "log(kg/m3)"}, {80, "log(µg/m3)"}, {137, "W"}, {138, "kW"}, {185, "%"},
		{186, "1"}, {192, "C"}, {204, "Torr"}, {211, "Deg"}, {234, "mM"}, {266, "W/m2h"}, {270, "W/cm2s"},
		{274, "kW/Person"}
	};
	for (const auto & a : anchors)
		EXPECT_EQ(Unit(a.second).id(), a.first) << a.second;
	EXPECT_EQ(std::string(Unit(52).name()), "\xC2\xB5g/s");

	std::vector<Unit> all;
	list.all_units(all);
	// One less than the table: the entry with id 0, undefined, is left out.
	EXPECT_EQ(all.size(), 280u);
	EXPECT_EQ(all.front().id(), 1u);

	std::vector<Unit> conv;
	// With true, K itself is missing from its result. The second call gives 8 units starting with
	// s, so the vector is refilled and C does not stay in it.
	EXPECT_TRUE(list.convertible_units(conv, Unit("K"), true));
	ASSERT_EQ(conv.size(), 1u);
	EXPECT_EQ(conv[0].name(), "C");
	EXPECT_TRUE(list.convertible_units(conv, Unit("h"), false));
	EXPECT_EQ(conv.size(), 8u);
	EXPECT_EQ(conv.front().name(), "s");
}


TEST_F(UnitsTableEdit, WriteReadRoundTripKeepsEveryRow) {
	UnitList & list = UnitList::instance();
	struct Row { std::string name; unsigned int base; double factor; int op; };
	std::vector<Row> before;
	// The values are copied because the same list is overwritten by read_file() below.
	for (const UnitData * r : list)
		before.push_back(Row{r->m_name, r->m_baseUnit, r->m_factor, r->m_operation});

	const std::string fname = path("units.txt");
	ASSERT_TRUE(list.write(fname));
	ASSERT_TRUE(list.read_file(fname, true));
	std::remove(fname.c_str());

	ASSERT_EQ(list.size(), before.size());
	for (std::size_t i = 0; i < before.size(); ++i) {
		const UnitData * r = list[i];
		EXPECT_EQ(r->m_id, i);
		EXPECT_EQ(r->m_name, before[i].name);
		EXPECT_EQ(r->m_baseUnit, before[i].base) << r->m_name;
		EXPECT_EQ(r->m_operation, before[i].op) << r->m_name;
		// Factors pass through written text and may be rounded, so the tolerance is relative:
		// 0.036 for 3600. The one-line table further down is parsed from the original text and has
		// to match exactly.
		EXPECT_NEAR(r->m_factor, before[i].factor, std::fabs(before[i].factor)*1e-5) << r->m_name;
	}

	// the same table given in one line with ";" between the base units
	std::string oneLine(DEFAULT_UNITS);
	for (char & c : oneLine)
		if (c == '\n')
			c = ';';
	ASSERT_TRUE(list.read(oneLine, true));
	ASSERT_EQ(list.size(), before.size());
	for (std::size_t i = 0; i < before.size(); ++i) {
		EXPECT_EQ(list[i]->m_name, before[i].name);
		EXPECT_EQ(list[i]->m_factor, before[i].factor);
	}
}


TEST_F(UnitsTableEdit, WrittenLineLayout) {
	UnitList & list = UnitList::instance();
	ASSERT_TRUE(list.read(std::string("K - 273.15 C;X"), true));
	const std::string fname = path("layout.txt");
	ASSERT_TRUE(list.write(fname));
	std::ifstream in(fname);
	std::stringstream content;
	content << in.rdbuf();
	std::remove(fname.c_str());
	// Names are filled up with blanks, also at the end of a line, and a base unit without derived
	// units still gets its own line.
	EXPECT_EQ(content.str(), "K            - 273.15 C          \nX            \n");

	// empty table and unwritable file give false
	EXPECT_FALSE(list.write(path("no_such_dir/units.txt")));
	// An empty text with overwrite clears the table, which the write() below needs for its
	// refusal. A failed stream, in contrast, keeps the old rows.
	EXPECT_FALSE(list.read(std::string(""), true));
	EXPECT_EQ(list.size(), 0u);
	EXPECT_FALSE(list.write(fname));
}


TEST_F(UnitsTableEdit, ReadingRules) {
	UnitList & list = UnitList::instance();

	// a broken group ends the line; the next line goes on
	ASSERT_TRUE(list.read(std::string("A * 2 B * x C * 3 D\r\nE /4 F"), true));
	ASSERT_EQ(list.size(), 4u);
	EXPECT_EQ(list[1]->m_name, "B");
	EXPECT_EQ(list[2]->m_name, "E");
	EXPECT_EQ(list[3]->m_name, "F");
	EXPECT_EQ(list[3]->m_operation, 4);
	EXPECT_EQ(list[3]->m_factor, 4);
	EXPECT_EQ(list[3]->m_baseUnit, 2u);

	// duplicates fail and keep the rows read before
	try {
		// The rows a, b and c are in the table when the second a is met, so 3 remain and d is not
		// reached. The four rows from before are gone.
		list.read(std::string("a * 2 b;c * 3 a * 4 d"), true);
		FAIL() << "duplicate accepted";
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Duplicate unit 'a' defined.");
		EXPECT_STREQ(ex.location(), "[UnitList::read]");
	}
	EXPECT_EQ(list.size(), 3u);

	// without overwrite a filled table stays
	std::istringstream other("Q * 2 R");
	// Returns true although nothing was read: a filled table counts as success.
	EXPECT_TRUE(list.read(other, false));
	EXPECT_EQ(list.size(), 3u);

	// a failed stream with overwrite keeps the table
	std::istringstream failed("Q * 2 R");
	failed.setstate(std::ios_base::failbit);
	EXPECT_FALSE(list.read(failed, true));
	EXPECT_EQ(list.size(), 3u);

	// missing file with overwrite: failed stream, table kept
	EXPECT_FALSE(list.read_file(path("missing.txt"), true));
	EXPECT_EQ(list.size(), 3u);
}


TEST(UnitsBasics, ConstructionLookupAndStreams) {
	EXPECT_EQ(Unit().id(), 0u);
	EXPECT_EQ(Unit().name(), "undefined");
	// The spelling with a small l is accepted and leads to the entry with the capital L.
	EXPECT_EQ(Unit("l/m2h").name(), "L/m2h");
	EXPECT_EQ(Unit("l/m3s"), Unit("L/m3s"));
	EXPECT_EQ(Unit("C").base_unit().name(), "K");
	EXPECT_EQ(Unit("kW").base_id(), 133u);

	try {
		Unit u(std::string(""));
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Unit '' not found.");
		EXPECT_STREQ(ex.location(), "[Unit::Unit]");
	}
	try {
		// The last id is 280, so 281 is the first one refused.
		Unit u(281u);
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Unit index 281 out of range 0..280.");
		EXPECT_STREQ(ex.location(), "[Unit::Unit]");
	}
	Unit u("m");
	try {
		u.set("meter");
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.location(), "[Unit::set]");
	}
	// A failed set() leaves the unit as it was.
	EXPECT_EQ(u.name(), "m");
	EXPECT_THROW(u.set(1000u), Exception);
	EXPECT_EQ(u.name(), "m");
	EXPECT_EQ(thrownMessage([] { UnitList::instance().retrieve(500u); }),
			  "[UnitList::retrieve]  Unit index 500 out of range 0..280!");
	// An unknown name gives a null pointer, where an id out of range throws.
	EXPECT_EQ(UnitList::instance().retrieve(std::string("nonsense")), nullptr);

	std::ostringstream out;
	out << Unit("kWh") << '|' << Unit();
	EXPECT_EQ(out.str(), "kWh|undefined");
	std::istringstream in("  W/m2 bogus");
	Unit r;
	in >> r;
	EXPECT_EQ(r.name(), "W/m2");
	EXPECT_THROW(in >> r, Exception);
	std::istringstream empty("");
	// Nothing can be read here, so r is left alone without an exception. It still holds W/m2,
	// which also shows that the failed read of bogus did not change it.
	empty >> r;
	EXPECT_EQ(r.name(), "W/m2");

	EXPECT_EQ(FormatString("unit %1 and %2").arg(Unit("C")).arg(Unit("m3/h")).str(), "unit C and m3/h");

	// extract_unit
	EXPECT_EQ(extract_unit("Temperature [C]").name(), "C");
	// The last pair of brackets counts. If the last one is not closed, the earlier pair does not
	// help, and the undefined unit comes back. Unknown names end there too instead of throwing.
	EXPECT_EQ(extract_unit("a [m] b [kg]").name(), "kg");
	EXPECT_EQ(extract_unit("Flux [W/m2] [x").id(), 0u);
	EXPECT_EQ(extract_unit("Value").id(), 0u);
	EXPECT_EQ(extract_unit("Value [nonsense]").id(), 0u);
	EXPECT_EQ(extract_unit("Value [ C]").id(), 0u); // not trimmed
}


TEST(UnitsConversion, Relations) {
	struct Case { const char * from; const char * to; double factor; unsigned int op; };
	// Operation 1 adds the factor, 3 multiplies by it, 5 marks a root or logarithm unit that needs
	// a special conversion, and 0 means the same unit. Subtracting comes out as adding a negative
	// number, K to C being -273.15, and dividing as multiplying: mm to cm is 0.1.
	const Case cases[] = {
		{"m", "mm", 1000, 3}, {"mm", "cm", 0.1, 3}, {"h", "min", 60, 3}, {"C", "K", 273.15, 1},
		{"K", "C", -273.15, 1}, {"kWh", "MJ", 3.6, 3}, {"s", "sqrt(h)", 1, 5}, {"log(g/m3)", "kg/m3", 1, 5},
		{"m", "m", 1, 0}
	};
	const UnitList & list = UnitList::instance();
	for (const Case & c : cases) {
		double f = 0;
		// 99 is no operation, so a result that was not written would show.
		unsigned int op = 99;
		list.relate_units(list.retrieve(std::string(c.from)), list.retrieve(std::string(c.to)), f, op);
		EXPECT_NEAR(f, c.factor, 1e-12*std::fabs(c.factor)) << c.from << " -> " << c.to;
		EXPECT_EQ(op, c.op) << c.from << " -> " << c.to;
	}
	double f = 0;
	unsigned int op = 0;
	// For equal units relate_to() gives operation 3 with factor 1, where relate_units() above
	// gives 0.
	Unit("m").relate_to(Unit("m"), f, op);
	EXPECT_EQ(f, 1);
	EXPECT_EQ(op, 3u);
	Unit("m").relate_to("cm", f, op);
	EXPECT_EQ(f, 100);
	EXPECT_EQ(op, 3u);
	EXPECT_EQ(thrownMessage([] { double ff; unsigned int oo; Unit("m").relate_to(Unit("kg"), ff, oo); }),
			  "Can't relate unit [m] to [kg]!");
}


TEST(UnitsConversion, ValuesIncludingSpecialUnits) {
	struct Case { double value; const char * from; const char * to; double expected; };
	// Special units go through their plain unit: 2 sqrt(h) is 4 h, or 14400 s. 2 sqrt(s) is 4 s,
	// and the root of 4/3600 h is 2/60. 2 log(mg/m3) is 100 mg/m3, or 0.1 g/m3. -3 log(kg/m3) is
	// 0.001 kg/m3, which is 1e6 µg/m3, so 6.
	const Case cases[] = {
		{20, "C", "K", 293.15},
		{293.15, "K", "C", 20},
		{1, "h", "s", 3600},
		{1, "kWh", "MJ", 3.6},
		{1, "bar", "kPa", 100},
		{100, "%", "1", 1},
		{3600, "l/m2h", "L/m2s", 1},
		{50, "µg/m3", "mg/m3", 0.05},
		{2, "sqrt(h)", "s", 14400},
		{14400, "s", "sqrt(h)", 2},
		{9, "s", "sqrt(s)", 3},
		{2, "sqrt(s)", "sqrt(h)", 2.0/60},
		{1, "g/m3", "log(g/m3)", 0},
		{2, "log(mg/m3)", "g/m3", 0.1},
		{1, "log(kg/m3)", "log(g/m3)", 4},
		{-3, "log(kg/m3)", "log(µg/m3)", 6},
		{0.5, "min", "ms", 30000}
	};
	for (const Case & c : cases) {
		double v = c.value;
		UnitList::convert(Unit(c.from), Unit(c.to), v);
		// The tolerance is relative for large numbers and absolute below 1, so that an expected 0
		// still has some room.
		EXPECT_NEAR(v, c.expected, 1e-9*std::max(1.0, std::fabs(c.expected))) << c.value << " " << c.from << " -> " << c.to;
		// and back
		UnitList::convert(Unit(c.to), Unit(c.from), v);
		EXPECT_NEAR(v, c.value, 1e-9*std::max(1.0, std::fabs(c.value))) << c.to << " -> " << c.from;
	}
}


TEST(UnitsConversion, ErrorsLeaveValueUnchanged) {
	struct Case { double value; const char * from; const char * to; const char * message; };
	// The overflow rows pass the largest double, about 1.8e308: 1e303 MW would be 1e309 W, and
	// 1e180 sqrt(h) squares to 1e360 before the hours become seconds.
	const Case cases[] = {
		{1, "m", "kg", "Can't relate unit [m] to [kg]!"},
		{1, "undefined", "m", "Can't relate unit [undefined] to [m]!"},
		{-1, "s", "sqrt(s)", "Trying to take square root of negative number!"},
		{-1, "h", "sqrt(h)", "Trying to take square root of negative number!"},
		{0, "kg/m3", "log(g/m3)", "Trying to take logarithm of zero or negative number!"},
		{-2, "g/m3", "log(µg/m3)", "Trying to take logarithm of zero or negative number!"},
		{60, "log(g/m3)", "kg/m3", "Exponent too large in power function, exponent = 60"},
		// a number beyond the largest one of the target unit
		{1e303, "MW", "W", "The value 1e+303 MW is beyond the largest number in W."},
		{-2e305, "d", "s", "The value -2e+305 d is beyond the largest number in s."},
		{1e306, "s", "ms", "The value 1e+306 s is beyond the largest number in ms."},
		{1e180, "sqrt(h)", "s", "The value 1e+180 sqrt(h) is beyond the largest number in s."},
	};
	for (const Case & c : cases) {
		double v = c.value;
		EXPECT_EQ(thrownMessage([&] { UnitList::convert(Unit(c.from), Unit(c.to), v); }), c.message) << c.from << " -> " << c.to;
		// Compared exactly: the caller's number has to survive a failed conversion.
		EXPECT_EQ(v, c.value);
	}
}


TEST_F(UnitsTableEdit, RelationRulesOfCustomTable) {
	UnitList & list = UnitList::instance();
	// Each derived unit is defined from X. Xp is X + 5 and Xm is X - 3, so Xp to Xm adds -8. X2 is
	// X * 2 and X4 is X / 4, so X4 to X2 multiplies by 4 * 2 = 8. Zero factors are accepted when
	// reading and fail when a conversion has to divide by them. Sums and products cannot be mixed.
	ASSERT_TRUE(list.read(std::string("X + 5 Xp - 3 Xm * 0 Xz / 0 Xd * 2 X2 / 4 X4"), true));
	struct Case { const char * from; const char * to; double factor; unsigned int op; const char * message; };
	const Case cases[] = {
		{"Xp", "Xm", -8, 1, nullptr},
		{"Xm", "Xp", 8, 1, nullptr},
		{"Xm", "X", 3, 1, nullptr},
		{"X", "Xm", -3, 1, nullptr},
		{"X4", "X2", 8, 3, nullptr},
		{"X2", "X4", 0.125, 3, nullptr},
		{"X2", "X2", 1, 0, nullptr},
		{"Xz", "X", 0, 0, "Div by zero! (tried to convert [Xz] to [X] )!"},
		{"Xz", "Xp", 0, 0, "Div by zero! (tried to convert [Xz] to [Xp] )!"},
		{"X", "Xd", 0, 0, "Div by zero! (tried to convert [X] to [Xd] )!"},
		{"X2", "Xp", 0, 0, "+ and - operations not allowed when using * and / operations! (tried to convert [X2] to [Xp] )!"},
		{"X4", "Xm", 0, 0, "+ and - operations not allowed when using * and / operations! (tried to convert [X4] to [Xm] )!"},
		{"Xp", "X2", 0, 0, "* and / operations not allowed when using + and - operations! (tried to convert [Xp] to [X2] )!"}
	};
	for (const Case & c : cases) {
		double f = 0;
		unsigned int op = 99;
		std::string msg = thrownMessage([&] {
			list.relate_units(list.retrieve(std::string(c.from)), list.retrieve(std::string(c.to)), f, op);
		});
		if (c.message != nullptr)
			EXPECT_EQ(msg, c.message);
		else {
			EXPECT_EQ(msg, "");
			EXPECT_DOUBLE_EQ(f, c.factor) << c.from << " -> " << c.to;
			EXPECT_EQ(op, c.op) << c.from << " -> " << c.to;
		}
	}
}


TEST_F(UnitsTableEdit, SpecialUnitIdsFollowReadTable) {
	UnitList & list = UnitList::instance();
	// special units at other positions than in the built-in table
	ASSERT_TRUE(list.read(std::string("kg/m3 * 1000 g/m3 % 0 log(µg/m3) % 0 log(mg/m3) % 0 log(g/m3) % 0 log(kg/m3);"
									  "s / 3600 h % 0 sqrt(h) % 0 sqrt(s)"), true));
	// The units are built after reading, since ids are positions and this table has other ones.
	double v = 2;
	UnitList::convert(Unit("sqrt(h)"), Unit("s"), v);
	EXPECT_DOUBLE_EQ(v, 14400);
	v = 1;
	// 10 g/m3 is 1e7 µg/m3, hence 7.
	UnitList::convert(Unit("log(g/m3)"), Unit("log(µg/m3)"), v);
	EXPECT_DOUBLE_EQ(v, 7);
	UnitVector vec;
	vec.m_unit = Unit("sqrt(s)");
	vec.m_data = {3};
	vec.convert(Unit("h"));
	EXPECT_DOUBLE_EQ(vec.m_data[0], 9.0/3600);

	// a table without the special units: the unit vector cannot recognise them
	ASSERT_TRUE(list.read(std::string("kg/m3 * 1000 g/m3"), true));
	UnitVector vec2;
	vec2.m_unit = Unit("kg/m3");
	double val = 1;
	// Throws although both units are in the table and neither is special, because the special
	// units themselves are looked up by name.
	EXPECT_EQ(thrownMessage([&] { vec2.convert_special(Unit("g/m3"), val); }), "Unit 'log(kg/m3)' not found.");

	// and again the built-in table
	ASSERT_TRUE(list.read_default());
	v = 3;
	UnitList::convert(Unit("sqrt(s)"), Unit("s"), v);
	EXPECT_DOUBLE_EQ(v, 9);
}


TEST(UnitsIntegrals, IntegralQuantities) {
	struct Case { const char * unit; bool space; bool time; const char * expected; };
	// Integrating over time takes the per second away, over space the per m, m2 or m3. The result
	// is in base units: kW gives J, not kJ, so the numbers have to be in W before integrating. In
	// kg/ms the m is a metre, so time gives kg/m and space kg/s. With neither flag the unit comes
	// back unchanged.
	const Case cases[] = {
		{"W", false, true, "J"},
		{"kW", false, true, "J"},
		{"kg/h", false, true, "kg"},
		{"m3/s", false, true, "m3"},
		{"kg/m2s", false, true, "kg/m2"},
		{"g/m3h", false, true, "kg/m3"},
		{"kg/ms", false, true, "kg/m"},
		{"%", false, true, "s"},
		{"kg/m3", true, false, "kg"},
		{"J/m2", true, false, "J"},
		{"kg/m3s", true, false, "kg/s"},
		{"kg/ms", true, false, "kg/s"},
		{"mm", true, false, "m"},
		{"kg/m2s", true, true, "kg"},
		{"W/m3", true, true, "J"},
		{"kW", false, false, "kW"}
	};
	for (const Case & c : cases)
		EXPECT_EQ(UnitList::integralQuantity(Unit(c.unit), c.space, c.time).name(), c.expected) << c.unit;

	struct ErrCase { const char * unit; bool space; bool time; const char * message; };
	// L/m2s has an integral, but L/m2 is not in the table, hence the different message.
	const ErrCase errors[] = {
		{"C", false, true, "Cannot obtain integral unit for base unit K."},
		{"L/m2s", false, true, "Unit 'L/m2' not found."},
		{"m", true, true, "Cannot obtain integral unit for base unit m."},
		{"J", true, false, "Cannot obtain integral unit for base unit J."}
	};
	for (const ErrCase & c : errors)
		EXPECT_EQ(thrownMessage([&] { UnitList::integralQuantity(Unit(c.unit), c.space, c.time); }), c.message) << c.unit;

	// Integrates over time and replaces the first pair of brackets, unlike extract_unit(), which
	// reads the last.
	EXPECT_EQ(UnitList::replaceUnitWithIntegralUnit("Heating load [W]"), "Heating load [J]");
	EXPECT_EQ(UnitList::replaceUnitWithIntegralUnit("x [kg/m2s] [y]"), "x [kg/m2] [y]");
	EXPECT_EQ(thrownMessage([] { UnitList::replaceUnitWithIntegralUnit("no unit"); }),
			  "Malformed string 'no unit', expected [<unit>] within string.");
	EXPECT_EQ(thrownMessage([] { UnitList::replaceUnitWithIntegralUnit("a ] b [W"); }),
			  "Malformed string 'a ] b [W', expected [<unit>] within string.");
	try {
		UnitList::replaceUnitWithIntegralUnit("T [K]");
		FAIL();
	}
	catch (Exception & ex) {
		// what() holds the outer message with the whole text, while msgStack() also keeps the
		// cause, which comes first.
		EXPECT_STREQ(ex.what(), "Unknown/invalid unit in string 'T [K]', cannot determine time integral unit.");
		EXPECT_EQ(ex.msgStack(), "Cannot obtain integral unit for base unit K. \n"
					"Unknown/invalid unit in string 'T [K]', cannot determine time integral unit.");
	}
	EXPECT_THROW(UnitList::replaceUnitWithIntegralUnit("T [bogus]"), Exception);
}


TEST(UnitsBasics, PtrListOwnsAndRefusesDuplicates) {
	// Counts living objects through a shared number, so that a missing or repeated delete shows.
	struct Counted {
		explicit Counted(int * c) : count(c) { ++*count; }
		~Counted() { --*count; }
		int * count;
	};
	int alive = 0;
	{
		ptr_list<Counted> list;
		Counted * a = new Counted(&alive);
		list.add(a);
		list.add(new Counted(&alive));
		EXPECT_EQ(list.size(), 2u);
		try {
			list.add(a);
			FAIL();
		}
		catch (Exception & ex) {
			EXPECT_STREQ(ex.what(), "Pointer already exists in the list.");
			EXPECT_STREQ(ex.location(), "[ptr_list<T>::add]");
		}
		EXPECT_EQ(list.size(), 2u);
		// The refused pointer is not deleted, as the list still owns it from the first add(). Held
		// twice, it would be deleted twice at the end of the scope.
		EXPECT_EQ(alive, 2);
	}
	EXPECT_EQ(alive, 0);
}
