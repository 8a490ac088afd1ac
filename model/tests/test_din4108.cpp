// DIN 4108-2 boundary conditions: rule tables for residential and non-residential use,
// air change of the room, ideal heating and passive cooling, and the project file form.

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ZEP_Exception.h>

#include <MV_DIN4108_2Assessment.h>
#include <MV_Room.h>
#include <MV_ShadingType.h>

#include "UsageTestUtils.h"

using MV::DIN4108_2Assessment;
using usagetest::MessageRecorder;
using usagetest::openAtFirstElement;
using usagetest::writeToString;

namespace {

// Offset from Celsius to kelvin. The load and slope functions (heatingLoad, coolingLoad,
// adjustSlope, adjustSlopeCooling) are called with kelvin, while the ventilation rules take
// Celsius, so K is added only in the heating and cooling test.
const double K = 273.15;

// Sets only the use; everything else keeps its constructor default, so tests switch on the flags
// and rates they need themselves.
DIN4108_2Assessment assessment(bool residential) {
	DIN4108_2Assessment d;
	d.m_residential = residential;
	return d;
}

// Wraps the child elements in the root tag and moves to that tag before readXML runs. An exception
// from readXML passes through to the caller, and d keeps whatever was stored until then, which the
// rejection test relies on.
void readAssessment(DIN4108_2Assessment & d, const QString & children) {
	QXmlStreamReader reader;
	openAtFirstElement(reader, "<DIN4108_2Assessment>" + children + "</DIN4108_2Assessment>");
	d.readXML(reader);
}

} // namespace


// Compares the rule table of both uses row by row, then the lookups that do not depend on the use.
// The loads are a daily sum spread over the hours of use: 100 / 24 = 4.17 for residential, 144 /
// 11 = 13.09 otherwise. The 2871 using hours are 261 working days of 11 hours.
TEST(DIN4108Rules, NormativeValuesPerUse) {
	struct Row {
		bool residential;
		double heatingSetPoint;
		int usingHours;
		int overTemperatureLimit;
		double innerLoadsInUse;
		double northLimit, otherLimit;
	} rows[] = {
		{true,  20, 8760, 1200, 100.0 / 24, 200, 300},
		{false, 21, 2871, 500,  144.0 / 11, 150, 200},
	};
	for (const Row & r : rows) {
		const DIN4108_2Assessment d = assessment(r.residential);
		EXPECT_EQ(d.roomHeatingSetPointTemperature(), r.heatingSetPoint) << r.residential;
		EXPECT_EQ(d.totalUsingHours(), r.usingHours);
		EXPECT_EQ(d.overtemperatureHours(), r.overTemperatureLimit);
		EXPECT_DOUBLE_EQ(d.innerLoads(10), r.innerLoadsInUse);	// Monday 10:00
		// The lower north limit holds for orientations up to 45 and from 315 degrees on, both
		// bounds included. 46 and 314 are the first whole degrees that get the higher limit.
		EXPECT_EQ(d.normalRadiationLimit(0), r.northLimit);
		EXPECT_EQ(d.normalRadiationLimit(45), r.northLimit);
		EXPECT_EQ(d.normalRadiationLimit(315), r.northLimit);
		EXPECT_EQ(d.normalRadiationLimit(46), r.otherLimit);
		EXPECT_EQ(d.normalRadiationLimit(180), r.otherLimit);
		EXPECT_EQ(d.normalRadiationLimit(314), r.otherLimit);
	}
	// Compared without tolerance against written-out literals, so even a change in the last digit
	// of the computed load fails here. The Sunday night hour shows that residential loads apply
	// around the clock.
	EXPECT_EQ(DIN4108_2Assessment(assessment(true)).innerLoads(6 * 24 + 3), 4.166666666666667);	// Sunday 3:00
	EXPECT_EQ(assessment(false).innerLoads(10), 13.090909090909092);

	struct Region { DIN4108_2Assessment::ClimateRegion region; double reference; } regions[] = {
		{DIN4108_2Assessment::REGION_A, 25}, {DIN4108_2Assessment::REGION_B, 26},
		{DIN4108_2Assessment::REGION_C, 27}, {DIN4108_2Assessment::OTHER_REGION, 25},
	};
	// The reference temperature rises by 1 K per region from A to C; OTHER_REGION shares the value
	// of region A.
	for (const Region & r : regions) {
		DIN4108_2Assessment d;
		d.m_climateRegion = r.region;
		EXPECT_EQ(d.referenceRoomTemperature(), r.reference) << r.region;
	}

	struct Night { DIN4108_2Assessment::VentilationType type; double max; } nights[] = {
		{DIN4108_2Assessment::NORMAL_VENTILATION, 2},
		{DIN4108_2Assessment::CROSS_VENTILATION, 5},
		{DIN4108_2Assessment::MECHANICAL_VENTILATION, std::numeric_limits<double>::max()},
		{static_cast<DIN4108_2Assessment::VentilationType>(7), 0},
	};
	// Limits are in 1/h, although the rates are stored in 1/s. Mechanical ventilation returns the
	// largest double, which works as "no limit" when the minimum is taken. The cast value 7 lies
	// outside the named types and must yield 0, so an unknown type permits no enhanced night
	// ventilation. The static and the member form have to agree.
	for (const Night & n : nights) {
		EXPECT_EQ(DIN4108_2Assessment::maxEnhancedNightVentilation(n.type), n.max);
		DIN4108_2Assessment d;
		d.setNightVentilationType(n.type);
		EXPECT_EQ(d.maxEnhancedNightVentilation(), n.max);
	}
	EXPECT_EQ(DIN4108_2Assessment::MaxEnhancedDayVentilation, 3.0);
	EXPECT_EQ(DIN4108_2Assessment::EnhancedDayVentilationTemperature, 23.0);
	EXPECT_EQ(DIN4108_2Assessment::SurfaceResistanceOutside, 0.04);
	EXPECT_EQ(DIN4108_2Assessment::SurfaceResistanceInside, 0.13);
}


// Separates two notions that are easily mixed up. The daytime window depends only on the hour of
// the day, while the non-residential usage time also requires a working day: Saturday 7:00 (127 =
// 5 * 24 + 7) is daytime but not usage time. Both ends of a window belong to it, so 18 is inside
// and 18.5 is not.
TEST(DIN4108Rules, UsageAndDaytimeWindows) {
	const DIN4108_2Assessment res = assessment(true);
	const DIN4108_2Assessment non = assessment(false);
	// h: hours since the start; day 0 is a Monday
	struct Case { double h; bool weekEnd; bool resDay; bool nonDay; bool nonUsage; } cases[] = {
		{2,			false, false, false, false},
		{5.5,		false, false, false, false},
		{6,			false, true,  false, false},
		{6.5,		false, true,  false, false},
		{7,			false, true,  true,  true},
		{18,		false, true,  true,  true},
		{18.5,		false, true,  false, false},
		{22.5,		false, true,  false, false},
		{23,		false, true,  false, false},
		{23.5,		false, false, false, false},
		{4 * 24 + 12, false, true, true, true},		// Friday noon
		{127,		true,  true,  true,  false},	// Saturday 7:00
		{6 * 24 + 12, true, true,  true,  false},	// Sunday noon
		{7 * 24 + 7, false, true,  true,  true},	// Monday again
		{8760 + 127, true, true,  true,  false},	// second year: same weekdays
		{8760 + 7,	false, true,  true,  true},
	};
	for (const Case & c : cases) {
		EXPECT_EQ(DIN4108_2Assessment::isWeekEnd(c.h), c.weekEnd) << c.h;
		EXPECT_EQ(res.residentialTime(c.h), c.resDay) << c.h;
		EXPECT_EQ(non.residentialTime(c.h), c.nonDay) << c.h;
		EXPECT_EQ(DIN4108_2Assessment::usageTimeNonResidential(c.h), c.nonUsage) << c.h;
		EXPECT_EQ(non.usageTime(c.h), c.nonUsage) << c.h;
		// Residential use has no unused hours, so this holds for every row, nights and weekends
		// included.
		EXPECT_TRUE(res.usageTime(c.h)) << c.h;
		// Outside the usage time the non-residential load drops to zero instead of being averaged
		// over the day.
		EXPECT_EQ(non.innerLoads(c.h), c.nonUsage ? 144.0 / 11 : 0) << c.h;
	}
	// the usage hours of the year are those the rule gives
	int hours = 0;
	// The year starts on a Monday, so 365 days hold 52 full weeks plus one more Monday: 52 * 5 + 1
	// = 261 working days. Samples at 7, 8, ... 18 count 12 per day because both ends are inside,
	// giving 3132, while the length of the interval is 11 hours.
	for (int h = 0; h < 8760; ++h)
		if (DIN4108_2Assessment::usageTimeNonResidential(h))
			++hours;
	EXPECT_EQ(hours, 261 * 12) << "hourly samples of 7..18 inclusive on 261 working days";
}


// Day ventilation needs its flag, a room above 23 C, cooler air outside and an hour inside the
// daytime window. Night ventilation needs its flag, a rate above zero, a room above the heating
// set point, cooler air outside and an hour outside that window. The temperature comparisons are
// strict.
TEST(DIN4108Rules, EnhancedVentilation) {
	DIN4108_2Assessment d = assessment(true);
	d.m_enhancedDayVentilation = true;
	d.m_enhancedNightVentilation = true;
	// Rates are stored in 1/s, hence the division by 3600. Both entered rates lie below their caps
	// of 3 and 2 1/h, so the cases below expect them back unchanged.
	d.setEnhancedDayVentilationValue(2.0 / 3600);
	d.setEnhancedNightVentilationValue(1.5 / 3600);
	// room and outside temperatures in C, hour of the day on a Monday
	struct Case { double room, outside, h; bool day, night; } cases[] = {
		{23,	20, 12, false, false},	// exactly 23 C: no day ventilation
		{23.1,	20, 12, true,  false},
		{23.1,	24, 12, false, false},	// warmer outside
		{22,	18, 2,  false, true},
		{22,	18, 23.5, false, true},
		{22,	18, 22, false, false},	// inside the daytime window
		{20,	18, 2,  false, false},	// not above the heating set point
		{21,	22, 2,  false, false},
	};
	// For the night rows the residential set point of 20 C decides: a room at 22 C qualifies, one
	// at exactly 20 C does not. At 21 C with 22 C outside the room is warm enough, but the outside
	// air would heat it.
	for (const Case & c : cases) {
		EXPECT_EQ(d.hasEnhancedDayVentilation(c.room, c.outside, c.h), c.day) << c.room << " " << c.h;
		EXPECT_EQ(d.hasEnhancedNightVentilation(c.room, c.outside, c.h), c.night) << c.room << " " << c.h;
		EXPECT_EQ(d.enhancedDayVentilation(c.room, c.outside, c.h), c.day ? 2.0 / 3600 : 0);
		EXPECT_EQ(d.enhancedNightVentilation(c.room, c.outside, c.h), c.night ? 1.5 / 3600 : 0);
	}

	// the edges of the daytime window (06:00 to 23:00 residential, 07:00 to 18:00 otherwise, both
	// hours inside) in a room warm enough for either ventilation; on a Saturday too, outside the
	// usage time of non-residential use
	struct Edge { bool residential; double h; bool day; } edges[] = {
		{true,  5.5,  false}, {true,  6,  true}, {true,  22.5, true}, {true,  23, true}, {true, 23.5, false},
		{false, 6.5,  false}, {false, 7,  true}, {false, 18,   true}, {false, 18.5, false},
		{false, 5 * 24 + 6.5, false}, {false, 5 * 24 + 7, true}, {false, 5 * 24 + 18, true},
		{false, 5 * 24 + 18.5, false},
	};
	for (const Edge & e : edges) {
		SCOPED_TRACE(std::string(e.residential ? "residential " : "non-residential ") + std::to_string(e.h) + " h");
		// The copy keeps the flags and rates of d, so only the use, and with it the window,
		// differs between the edges.
		DIN4108_2Assessment u = d;
		u.m_residential = e.residential;
		EXPECT_EQ(u.hasEnhancedDayVentilation(25, 20, e.h), e.day);
		// A room at 25 C with 20 C outside meets both temperature rules for either use, so the
		// hour alone decides and exactly one of the two ventilations applies.
		EXPECT_EQ(u.hasEnhancedNightVentilation(25, 20, e.h), !e.day);
		EXPECT_EQ(u.enhancedDayVentilation(25, 20, e.h), e.day ? 2.0 / 3600 : 0);
		EXPECT_EQ(u.enhancedNightVentilation(25, 20, e.h), e.day ? 0 : 1.5 / 3600);
	}

	// flags and values switch the rules off
	DIN4108_2Assessment off = d;
	off.m_enhancedDayVentilation = false;
	off.setEnhancedNightVentilationValue(0);
	EXPECT_FALSE(off.hasEnhancedDayVentilation(25, 20, 12));
	EXPECT_FALSE(off.hasEnhancedNightVentilation(25, 20, 2));

	// the day air change never exceeds 3 1/h, whatever was entered
	d.setEnhancedDayVentilationValue(5.0 / 3600);
	// The cap is applied on use and not on entry: the getter returns 5 1/h, while the ventilation
	// and applied values give min(5, 3) = 3 1/h.
	EXPECT_EQ(d.enhancedDayVentilationValue(), 5.0 / 3600);
	EXPECT_DOUBLE_EQ(d.enhancedDayVentilation(25, 20, 12), 3.0 / 3600);
	EXPECT_DOUBLE_EQ(d.appliedEnhancedDayVentilationValue(), 3.0 / 3600);
	MV::Room room;
	// The step's air change must use the capped rate too. The room's height is left unset here, as
	// it plays no part once enhanced ventilation applies.
	EXPECT_DOUBLE_EQ(d.updateVentilationAirChange(25, 20, 12, &room), 3.0 / 3600);

	// the night air change never exceeds the limit of the ventilation type (entered in 1/h,
	// stored in 1/s), bound included; the stored value stays as entered
	struct Limit { DIN4108_2Assessment::VentilationType type; double entered, used; } limits[] = {
		{DIN4108_2Assessment::NORMAL_VENTILATION,		1.5, 1.5},
		{DIN4108_2Assessment::NORMAL_VENTILATION,		2.0, 2.0},
		{DIN4108_2Assessment::NORMAL_VENTILATION,		4.0, 2.0},
		{DIN4108_2Assessment::CROSS_VENTILATION,		4.0, 4.0},
		{DIN4108_2Assessment::CROSS_VENTILATION,		8.0, 5.0},
		{DIN4108_2Assessment::MECHANICAL_VENTILATION,	12.0, 12.0},
	};
	// Hour 2 with 22 C inside and 18 C outside meets the night rules, so only the cap varies.
	// Entering 8 1/h with cross ventilation gives min(8, 5) = 5; mechanical ventilation passes 12
	// through.
	for (const Limit & l : limits) {
		SCOPED_TRACE(std::to_string(l.type) + ": " + std::to_string(l.entered) + " 1/h");
		d.setNightVentilationType(l.type);
		d.setEnhancedNightVentilationValue(l.entered / 3600);
		EXPECT_EQ(d.enhancedNightVentilationValue(), l.entered / 3600);
		EXPECT_DOUBLE_EQ(d.enhancedNightVentilation(22, 18, 2), l.used / 3600);
		EXPECT_DOUBLE_EQ(d.appliedEnhancedNightVentilationValue(), l.used / 3600);
		EXPECT_DOUBLE_EQ(d.updateVentilationAirChange(22, 18, 2, &room), l.used / 3600);
	}
}


// The first argument of basicVentilationSetting selects the use, the second whether the room is in
// use. Non-residential rooms in use get 4 divided by the room height, so 4 / 3 1/h at height 3,
// and 0.24 1/h otherwise; residential rooms get a constant 0.5 1/h.
TEST(DIN4108AirChange, BasicAndStepAirChange) {
	MV::Room room;
	room.m_height = 3;
	const DIN4108_2Assessment res = assessment(true);
	const DIN4108_2Assessment non = assessment(false);
	EXPECT_DOUBLE_EQ(non.basicVentilationSetting(false, true, &room), (4.0 / 3) / 3600);
	EXPECT_DOUBLE_EQ(non.basicVentilationSetting(false, false, &room), 0.24 / 3600);
	EXPECT_DOUBLE_EQ(res.basicVentilationSetting(true, true, &room), 0.5 / 3600);
	// basicVentilationValue derives both choices itself, from the object's use and the hour: 10 is
	// a working Monday, 127 a Saturday.
	EXPECT_DOUBLE_EQ(non.basicVentilationValue(10, &room), (4.0 / 3) / 3600);
	EXPECT_DOUBLE_EQ(non.basicVentilationValue(127, &room), 0.24 / 3600);
	// A zero height must not matter where the rate is a constant: in residential use, and in
	// non-residential use outside the usage time (hour 2).
	room.m_height = 0;
	EXPECT_DOUBLE_EQ(res.basicVentilationValue(10, &room), 0.5 / 3600) << "residential does not need the height";
	EXPECT_DOUBLE_EQ(non.basicVentilationValue(2, &room), 0.24 / 3600);

	// a non-residential room in usage time needs a positive height
	for (double height : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
		room.m_height = height;
		try {
			non.basicVentilationValue(10, &room);
			ADD_FAILURE() << "no error for height " << height;
		}
		catch (ZEP::Exception & ex) {
			EXPECT_NE(std::string(ex.what()).find("Invalid room height"), std::string::npos) << ex.what();
		}
	}
	// A missing room is reported with the same exception type as a bad height.
	EXPECT_THROW(non.basicVentilationValue(10, nullptr), ZEP::Exception);

	// the step's air change: day before night before basic
	room.m_height = 3;
	DIN4108_2Assessment d = assessment(false);
	// The initial -1 is not a possible air change, so it can be told apart from the result of a
	// computed step.
	EXPECT_EQ(d.m_ventilationAirChange, -1);
	d.m_enhancedDayVentilation = true;
	d.m_enhancedNightVentilation = true;
	d.setEnhancedDayVentilationValue(2.0 / 3600);
	d.setNightVentilationType(DIN4108_2Assessment::CROSS_VENTILATION); // allows 4 1/h
	d.setEnhancedNightVentilationValue(4.0 / 3600);
	struct Case { double room, outside, h; double expected; } cases[] = {
		{25, 20, 12, 2.0 / 3600},
		{25, 20, 2, 4.0 / 3600},
		{22, 24, 12, (4.0 / 3) / 3600},
		{22, 24, 2, 0.24 / 3600},
	};
	// At 25 C inside and 20 C outside the hour picks day or night ventilation. With 24 C outside
	// neither applies, and the basic rate follows the usage time: 4 / 3 at noon, 0.24 at 2:00.
	for (const Case & c : cases) {
		EXPECT_DOUBLE_EQ(d.updateVentilationAirChange(c.room, c.outside, c.h, &room), c.expected) << c.h;
		// The result is returned and also kept in the object, and both must match.
		EXPECT_DOUBLE_EQ(d.m_ventilationAirChange, c.expected);
	}
}


// The result is the factor for the window: the device's 0.3 when shaded, 1 when not. ALWAYS_SHADED
// ignores the irradiance but, in non-residential use, works only in the usage time.
// AUTOMATED_SHADING works at weekends too and shades strictly above the radiation limit of the
// orientation: 301 exceeds the residential limit of 300 facing south, 300 does not. A window
// inclined by 30 degrees stays unshaded even at 900, one at 45 degrees is shaded.
TEST(DIN4108Rules, ShadingByControlType) {
	MV::ShadingType blind;
	blind.m_shadingFactor = 0.3;
	const double SAT_NOON = 5 * 24 + 12, MON_NOON = 12;
	struct Case {
		DIN4108_2Assessment::ShadingControlType type; bool residential;
		double h, irradiance, orientation, inclination; double expected;
	} cases[] = {
		{DIN4108_2Assessment::ALWAYS_SHADED,		true,  SAT_NOON, 0, 180, 90, 0.3},
		{DIN4108_2Assessment::ALWAYS_SHADED,		false, MON_NOON, 0, 180, 90, 0.3},
		{DIN4108_2Assessment::ALWAYS_SHADED,		false, SAT_NOON, 0, 180, 90, 1},
		{DIN4108_2Assessment::NO_SHADING,			true,  MON_NOON, 900, 180, 90, 1},
		{DIN4108_2Assessment::AUTOMATED_SHADING,	true,  MON_NOON, 301, 180, 90, 0.3},
		{DIN4108_2Assessment::AUTOMATED_SHADING,	true,  MON_NOON, 300, 180, 90, 1},
		{DIN4108_2Assessment::AUTOMATED_SHADING,	true,  MON_NOON, 900, 180, 30, 1},	// roof window
		{DIN4108_2Assessment::AUTOMATED_SHADING,	true,  MON_NOON, 201, 0, 90, 0.3},
		{DIN4108_2Assessment::AUTOMATED_SHADING,	false, SAT_NOON, 201, 180, 90, 0.3},
		{DIN4108_2Assessment::AUTOMATED_SHADING,	false, SAT_NOON, 151, 10, 45, 0.3},
		{DIN4108_2Assessment::USER_DEFINED_SHADING,	true,  MON_NOON, 900, 180, 90, 1},
	};
	for (const Case & c : cases) {
		DIN4108_2Assessment d = assessment(c.residential);
		d.m_shadingControlType = c.type;
		EXPECT_EQ(d.unshadedWindowPercentage(&blind, c.h, c.irradiance, c.orientation, c.inclination), c.expected)
			<< c.type << " " << c.residential << " " << c.h << " " << c.irradiance;
	}
	DIN4108_2Assessment d = assessment(true);
	d.m_shadingControlType = DIN4108_2Assessment::ALWAYS_SHADED;
	// Without a device the factor is 1 even under ALWAYS_SHADED, so a null pointer is valid input.
	EXPECT_EQ(d.unshadedWindowPercentage(nullptr, 0, 0, 0, 90), 1) << "a window without shading device";

	DIN4108_2Assessment non = assessment(false);
	non.m_shadingControlType = DIN4108_2Assessment::ALWAYS_SHADED;
	// This query looks at the control type and the hour only; the irradiance is not part of it.
	EXPECT_TRUE(non.isShadingPossible(MON_NOON));
	EXPECT_FALSE(non.isShadingPossible(SAT_NOON));
	non.m_shadingControlType = DIN4108_2Assessment::AUTOMATED_SHADING;
	EXPECT_TRUE(non.isShadingPossible(SAT_NOON));
}


// Loads are proportional to the distance from the set point and cut at the maximum power. Heating
// at 19.5 C gives 5000 * 0.5 = 2500; at 10 C the 50000 is cut to 10000. Cooling starts above
// region B's 26 C and is negative: 27 C gives -5000, and 30 C is cut to -10000.
TEST(DIN4108Rules, IdealHeatingAndPassiveCooling) {
	DIN4108_2Assessment d;	// residential, region B
	struct Case { double roomC; double heating; double cooling; } cases[] = {
		{10,	10000, 0},
		{19.5,	2500, 0},
		{20,	0, 0},
		{26,	0, 0},
		{27,	0, -5000},
		{30,	0, -10000},
	};
	for (const Case & c : cases) {
		// A tolerance is needed because adding 273.15 rounds, and the slope of 5000 magnifies that
		// error.
		EXPECT_NEAR(d.heatingLoad(c.roomC + K), c.heating, 1e-6) << c.roomC;
		// The cooling load is computed although m_passiveCooling is only set further down; that
		// flag guards the slope tuning, not the load.
		EXPECT_NEAR(d.coolingLoad(c.roomC + K), c.cooling, 1e-6) << c.roomC;
	}
	DIN4108_2Assessment none;
	// Zero power has to switch the loads off entirely, even 20 K below the heating set point or 14
	// K above the reference temperature.
	none.m_maximumHeatingPower = 0;
	none.m_maximumPassiveCoolingPower = 0;
	EXPECT_EQ(none.heatingLoad(0 + K), 0);
	EXPECT_EQ(none.coolingLoad(40 + K), 0);

	// controller tuning
	d.m_slopeIdealHeating = 450000;
	d.adjustSlope(15 + K, 100);
	EXPECT_EQ(d.m_slopeIdealHeating, 500000);
	d.adjustSlope(15 + K, 100);
	EXPECT_EQ(d.m_slopeIdealHeating, 500000);
	// Three cases leave the slope alone: the load is already at maximum power, so a steeper slope
	// adds nothing; there is no load; or the room is within 0.1 K of the set point.
	d.m_slopeIdealHeating = 5000;
	d.adjustSlope(15 + K, d.m_maximumHeatingPower);
	d.adjustSlope(15 + K, 0);
	d.adjustSlope(19.9 + K, 100);
	EXPECT_EQ(d.m_slopeIdealHeating, 5000);

	d.adjustSlopeCooling(28 + K, -100);
	EXPECT_EQ(d.m_slopeIdealCooling, 5000) << "only with passive cooling";
	d.m_passiveCooling = true;
	// Cooling mirrors heating with negative loads: no change at full power or 0.1 K above the
	// reference temperature. At 28 C with a load of -100 the slope grows by a fifth, from 5000 to
	// 6000.
	d.adjustSlopeCooling(28 + K, -d.m_maximumPassiveCoolingPower);
	d.adjustSlopeCooling(26.1 + K, -100);
	EXPECT_EQ(d.m_slopeIdealCooling, 5000);
	d.adjustSlopeCooling(28 + K, -100);
	EXPECT_DOUBLE_EQ(d.m_slopeIdealCooling, 6000);
}


TEST(DIN4108XML, RoundTripAndWrittenForm) {
	DIN4108_2Assessment d;
	// The whole string is compared, so element order, number format and empty explanations all
	// count. Enums are written as numbers, for example 1 for REGION_B. The active state and the
	// switched-off ventilation and cooling flags leave no element in the default form.
	const QString def = writeToString([&](QXmlStreamWriter & w) { d.writeXML(w); });
	EXPECT_EQ(def, "<DIN4108_2Assessment><CalculationMode>0</CalculationMode><Residential>true</Residential>"
				   "<ClimateRegion>1</ClimateRegion><ShadingControlType>2</ShadingControlType><VentilationType>0</VentilationType>"
				   "<EnhancedDayVentilationValue>0</EnhancedDayVentilationValue><EnhancedNightVentilationValue>0</EnhancedNightVentilationValue>"
				   "<EnhancedDayVentilationExplanation></EnhancedDayVentilationExplanation>"
				   "<EnhancedNightVentilationExplanation></EnhancedNightVentilationExplanation>"
				   "<ShadingControlExplanation></ShadingControlExplanation><MaximumHeatingPower>10000</MaximumHeatingPower>"
				   "<MaximumPassiveCoolingPower>10000</MaximumPassiveCoolingPower><PassiveCoolingExplanation></PassiveCoolingExplanation>"
				   "</DIN4108_2Assessment>");

	// Values such as region C or 1500 differ from the defaults in the string above, so a field
	// lost in writing or reading would come back as its default and be noticed.
	d.m_active = true;
	d.m_calculationMode = DIN4108_2Assessment::DIN_CUSTOM_CLIMATE;
	d.m_residential = false;
	d.m_climateRegion = DIN4108_2Assessment::REGION_C;
	d.m_enhancedDayVentilation = true;
	d.m_enhancedNightVentilation = true;
	d.m_passiveCooling = true;
	d.m_shadingControlType = DIN4108_2Assessment::ALWAYS_SHADED;
	d.m_nightVentilationType = DIN4108_2Assessment::CROSS_VENTILATION;
	d.m_enhancedDayVentilationValue = 0.0005;
	d.m_enhancedNightVentilationValue = 0.001;
	d.m_enhancedDayVentilationExplanation = "Tilted windows";
	// The characters <, & and > must be escaped on writing and restored on reading.
	d.m_enhancedNightVentilationExplanation = "Night <&> airing";
	d.m_shadingControlExplanation = "Blinds";
	d.m_passiveCoolingExplanation = "Slab";
	d.m_maximumHeatingPower = 1500;
	// Zero is a real setting and must not be replaced by the default of 10000 on reading.
	d.m_maximumPassiveCoolingPower = 0;
	const QString text = writeToString([&](QXmlStreamWriter & w) { d.writeXML(w); });
	DIN4108_2Assessment r;
	// Uses its own reader instead of readAssessment because the reader's final position is checked
	// at the end.
	QXmlStreamReader reader;
	openAtFirstElement(reader, text);
	r.readXML(reader);
	EXPECT_TRUE(r.m_active);
	EXPECT_EQ(r.m_calculationMode, DIN4108_2Assessment::DIN_CUSTOM_CLIMATE);
	EXPECT_FALSE(r.m_residential);
	EXPECT_EQ(r.m_climateRegion, DIN4108_2Assessment::REGION_C);
	EXPECT_TRUE(r.m_enhancedDayVentilation);
	EXPECT_TRUE(r.m_enhancedNightVentilation);
	EXPECT_TRUE(r.m_passiveCooling);
	EXPECT_EQ(r.m_shadingControlType, DIN4108_2Assessment::ALWAYS_SHADED);
	EXPECT_EQ(r.m_nightVentilationType, DIN4108_2Assessment::CROSS_VENTILATION);
	EXPECT_EQ(r.m_enhancedDayVentilationValue, 0.0005);
	EXPECT_EQ(r.m_enhancedNightVentilationValue, 0.001);
	EXPECT_EQ(r.m_enhancedNightVentilationExplanation, "Night <&> airing");
	EXPECT_EQ(r.m_passiveCoolingExplanation, "Slab");
	EXPECT_EQ(r.m_maximumHeatingPower, 1500);
	EXPECT_EQ(r.m_maximumPassiveCoolingPower, 0);
	// readXML has to stop on an end tag; a caller reading a larger project file continues from
	// there.
	EXPECT_TRUE(reader.isEndElement());
}


// An Active element alone selects the DIN assessment if its text is "true"; "yes" does not count.
// CalculationMode decides when it follows Active, and m_active then tells whether the mode is
// something other than USER_DEFINED.
TEST(DIN4108XML, ReadingModesAndRejectedValues) {
	struct Mode { const char * xml; bool active; DIN4108_2Assessment::CalculationMode mode; } modes[] = {
		{"<Active>true</Active>", true, DIN4108_2Assessment::DIN_ASSESSMENT},
		{"<Active>yes</Active>", false, DIN4108_2Assessment::USER_DEFINED},
		{"<CalculationMode>2</CalculationMode>", true, DIN4108_2Assessment::DIN_CUSTOM_CLIMATE},
		{"<Active>true</Active><CalculationMode>0</CalculationMode>", false, DIN4108_2Assessment::USER_DEFINED},
	};
	for (const Mode & m : modes) {
		DIN4108_2Assessment d;
		readAssessment(d, m.xml);
		EXPECT_EQ(d.m_active, m.active) << m.xml;
		EXPECT_EQ(d.m_calculationMode, m.mode) << m.xml;
	}

	struct Reject { const char * xml; std::string message; } rejects[] = {
		{"<CalculationMode>3</CalculationMode>", "Invalid value for 'CalculationMode'. Value must be 0, 1 or 2."},
		{"<CalculationMode>-1</CalculationMode>", "Invalid value for 'CalculationMode'. Value must be 0, 1 or 2."},
		{"<ClimateRegion>4</ClimateRegion>", "Invalid value for 'ClimateRegion'. Value must be 0, 1, 2 or 3."},
		{"<ShadingControlType>9</ShadingControlType>", "Invalid value for 'ShadingControlType'. Value must be 0, 1, 2 or 3."},
		{"<VentilationType>3</VentilationType>", "Invalid value for 'VentilationType'. Value must be 0, 1 or 2."},
		{"<EnhancedDayVentilationValue>-0.1</EnhancedDayVentilationValue>",
		 "Invalid value for 'EnhancedDayVentilationValue'. Value must be > than 0."},
		{"<EnhancedNightVentilationValue>-1e-9</EnhancedNightVentilationValue>",
		 "Invalid value for 'EnhancedNightVentilationValue'. Value must be > than 0."},
		{"<MaximumHeatingPower>-5</MaximumHeatingPower>", "Invalid value for 'MaximumHeatingPower'. Value must be > than 0."},
		{"<MaximumPassiveCoolingPower>-5</MaximumPassiveCoolingPower>",
		 "Invalid value for 'MaximumPassiveCoolingPower'. Value must be > than 0."},
		{"<MaximumHeatingPower>nan</MaximumHeatingPower>", "Invalid value for 'MaximumHeatingPower'. Value must be > than 0."},
		{"<MaximumHeatingPower>inf</MaximumHeatingPower>", "Invalid value for 'MaximumHeatingPower'. Value must be > than 0."},
	};
	// Each bad value follows a valid Residential element, which shows that reading stores fields
	// one at a time and does not roll back on an error. The rejected value itself is not stored.
	// "nan" and "inf" need their own check, since Qt parses them as numbers and neither is below
	// zero.
	for (const Reject & r : rejects) {
		DIN4108_2Assessment d;
		try {
			readAssessment(d, QString("<Residential>false</Residential>") + r.xml);
			ADD_FAILURE() << "no exception for " << r.xml;
		}
		catch (ZEP::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), r.message);
			// The location is kept apart from the message, so what() can be compared exactly.
			EXPECT_EQ(std::string(ex.location()), "[DIN4108_2Assessment::readXML]");
		}
		EXPECT_FALSE(d.m_residential) << "fields read before stay changed";
		EXPECT_EQ(d.m_calculationMode, DIN4108_2Assessment::USER_DEFINED);
		EXPECT_EQ(d.m_climateRegion, DIN4108_2Assessment::REGION_B) << "a rejected region is not stored";
	}

	// zero and unreadable numbers (0) are accepted; unknown elements are skipped with a warning
	MessageRecorder rec;
	DIN4108_2Assessment d;
	// Text that is no number converts to 0 in Qt, so "abc" gives zero power and "x" gives region
	// 0, REGION_A. The elements after Extra prove that reading goes on behind a skipped one.
	readAssessment(d, "<MaximumHeatingPower>0</MaximumHeatingPower><Extra><Inner/></Extra>"
					  "<MaximumPassiveCoolingPower>abc</MaximumPassiveCoolingPower><ClimateRegion>x</ClimateRegion>");
	EXPECT_EQ(d.m_maximumHeatingPower, 0);
	EXPECT_EQ(d.m_maximumPassiveCoolingPower, 0);
	EXPECT_EQ(d.m_climateRegion, DIN4108_2Assessment::REGION_A);
	// Exactly one warning is expected: Extra is skipped together with its child Inner, which is
	// not reported separately.
	EXPECT_EQ(rec.texts(ZEP::MT_WARNING), std::vector<std::string>{"Found unknown element in DIN4108_2Assessment tag: 'Extra'."});
}
