// Usage models: controller outputs around their set points, heat recovery and bypass,
// supply air cooling, natural ventilation modes, user and moisture loads, and their XML;
// their curves and time series in the units of the project file.

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_StringUtils.h>

#include <MV_CoolingModel.h>
#include <MV_Database.h>
#include <MV_HeatingModel.h>
#include <MV_MechanicalVentilationModel.h>
#include <MV_MoistureLoads.h>
#include <MV_NaturalVentilationModel.h>
#include <MV_Room.h>
#include <MV_UserLoads.h>
#include <MV_VaporPressure.h>

#include "UsageTestUtils.h"

using usagetest::MessageRecorder;
using usagetest::messageStack;
using usagetest::openAtFirstElement;
using usagetest::writeToString;

namespace {

// Offset from Celsius to Kelvin. Cases are written in C and get it where an absolute temperature
// is passed to a model; temperature differences need no offset.
const double K = 273.15;

/*! Hour 10 of a Monday in January. */
const unsigned int MONDAY_10 = 10;
// The same moment in seconds, because computeLoads takes both an hour index and a time.
const double MONDAY_10_T = 10 * 3600.0;

/*! Vapour density [kg/m3] at temperature [C] and relative humidity (0..1). */
double vaporDensity(double tC, double rh) {
	// Ideal gas law, density = p / (R * T): the partial pressure is the humidity times the
	// saturation pressure. pSat takes Kelvin, so the offset is needed in both places.
	return rh * MV::pSat(tC + K) / (ZEP::R_VAPOR * (tC + K));
}

// Writes the model to a string and reads that into a freshly constructed object. Whatever writeXML
// leaves out therefore comes back with its default, which is how the tests tell stored members
// from those that are not.
template <typename M>
M roundTrip(const M & m) {
	const QString text = writeToString([&](QXmlStreamWriter & w) { m.writeXML(w); });
	M res;
	QXmlStreamReader reader;
	openAtFirstElement(reader, text);
	res.readXML(reader);
	return res;
}

// Reads into an object the caller already holds, so a test can preset members beforehand and then
// see which ones the XML changed, even if reading throws halfway.
template <typename M>
void readModel(M & m, const QString & xml) {
	QXmlStreamReader reader;
	openAtFirstElement(reader, xml);
	m.readXML(reader);
}

} // namespace


// The load is the slope times the shortfall below the set point, held between 0 and the maximum
// power. NONE gives 0 even with the room 10 K too cold.
TEST(HeatingModel, LoadAroundTheSetPoint) {
	MV::HeatingModel h;
	h.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	h.m_setpointSchedule.m_constantValue = 20;
	struct Case { int type; double roomC; double expected; } cases[] = {
		{MV::HeatingModel::NONE,	10,		0},
		{MV::HeatingModel::SIMPLE,	21,		0},
		{MV::HeatingModel::SIMPLE,	20,		0},
		{MV::HeatingModel::SIMPLE,	19.95,	250},	// 5000 W/K * 0.05 K
		{MV::HeatingModel::SIMPLE,	19.9,	500},
		{MV::HeatingModel::SIMPLE,	19.8,	800},	// demand 1000 W limited to the maximum
		{MV::HeatingModel::SIMPLE,	0,		800},
	};
	for (const Case & c : cases) {
		h.m_modelType = c.type;
		// Starts at a value no case expects, so a call that left the output untouched would fail
		// the cases expecting 0.
		double load = -1;
		h.computeLoads(MONDAY_10, MONDAY_10_T, c.roomC + K, load);
		EXPECT_NEAR(load, c.expected, 1e-6) << c.type << " at " << c.roomC;
	}
}


TEST(HeatingModel, DefaultsAndSetPointProfile) {
	MV::HeatingModel h;
	EXPECT_EQ(h.m_modelType, MV::HeatingModel::NONE);
	EXPECT_EQ(h.m_maxPower, 800);
	EXPECT_EQ(h.m_slopeIdealHeating, 5000);
	const MV::Schedule & s = h.m_setpointSchedule;
	EXPECT_EQ(s.m_name, "ScheduleSetPoints");
	EXPECT_EQ(s.m_type, MV::Schedule::DAILY_WEEK);
	EXPECT_EQ(s.m_constantValue, 20);
	// Hours count from Monday 00:00, so 120 = 5 * 24 is the start of Saturday and 167 is Sunday
	// 23:00. The pairs 5/6 and 21/22 sit on either side of the switches between 16 and 20.
	struct Case { unsigned int hour; double expected; } cases[] = {
		{5, 16}, {6, 20}, {21, 20}, {22, 16},	// Monday
		{120 + 3, 20}, {167, 20}				// weekend
	};
	for (const Case & c : cases)
		EXPECT_EQ(s.value(c.hour, 0), c.expected) << c.hour;
	EXPECT_EQ(s.m_summerSchedule[12], 8);
	EXPECT_EQ(s.m_winterSchedule[5], 16);
	EXPECT_EQ(s.m_winterSchedule[6], 20);
}


// While the room stays more than 0.2 K below the set point and the heating is neither off nor at
// full power, a call multiplies the slope by 1.2, up to 500000 W/K. The load is passed in and not
// recomputed here.
TEST(HeatingModel, SlopeAdjustment) {
	MV::HeatingModel h;
	h.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	h.m_setpointSchedule.m_constantValue = 20;
	// no change: load 0, load at the maximum, deviation not above 0.2 K
	h.adjustSlope(0, 0, 15 + K, 0);
	// At full power a steeper slope could not add any heat, so it stays as it is.
	h.adjustSlope(0, 0, 15 + K, h.m_maxPower);
	h.adjustSlope(0, 0, 20 + K - 0.2, 100);
	// A room above the set point counts as a negative deviation, however large, and does not
	// steepen the heating slope.
	h.adjustSlope(0, 0, 21 + K, 100);
	EXPECT_EQ(h.m_slopeIdealHeating, 5000);

	h.adjustSlope(0, 0, 19 + K, 100);
	EXPECT_DOUBLE_EQ(h.m_slopeIdealHeating, 6000);
	h.m_slopeIdealHeating = 5000;
	int steps = 0;
	// From 5000, 25 steps of 1.2 reach about 477000 and the 26th would give about 572000, so it is
	// cut to the limit. The bound of 100 ends the loop if the slope ever stopped growing.
	while (h.m_slopeIdealHeating < 500000 && steps < 100) {
		h.adjustSlope(0, 0, 19 + K, 100);
		++steps;
	}
	EXPECT_EQ(steps, 26);
	EXPECT_EQ(h.m_slopeIdealHeating, 500000);
	h.adjustSlope(0, 0, 19 + K, 100);
	EXPECT_EQ(h.m_slopeIdealHeating, 500000);

	// the progress message appears only with a talkative console
	MessageRecorder rec;
	// At level 1 the slope still grows, to 6000, but nothing is reported. The second call, at
	// level 2, then makes it 7200, the number in the expected text.
	rec.setConsoleVerbosityLevel(1);
	h.m_slopeIdealHeating = 5000;
	h.adjustSlope(0, 0, 19 + K, 100);
	EXPECT_TRUE(rec.m_entries.empty());
	rec.setConsoleVerbosityLevel(2);
	h.adjustSlope(0, 0, 19 + K, 100);
	ASSERT_EQ(rec.m_entries.size(), 1u);
	EXPECT_EQ(rec.m_entries[0].text, "SlopeIdealHeating = 7200 W/K\n");
	EXPECT_EQ(rec.m_entries[0].functionId, "[HeatingModel::adjustSlope]");
}


// Pins the exact XML text, including the order of the elements, then what reading does with a
// missing attribute, an unknown element and a number that cannot be parsed.
TEST(HeatingModel, XMLRoundTripAndUnknownElements) {
	MV::HeatingModel h;
	h.m_name = "Radiator";
	h.m_modelType = MV::HeatingModel::SIMPLE;
	h.m_maxPower = 2500;
	h.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	h.m_setpointSchedule.m_constantValue = 21;
	// Differs from the default on purpose: after the round trip the default 5000 must be back,
	// since the slope is a working value of the controller and not part of the file.
	h.m_slopeIdealHeating = 9000;
	const QString text = writeToString([&](QXmlStreamWriter & w) { h.writeXML(w); });
	EXPECT_EQ(text, "<HeatingModel name=\"Radiator\" modelType=\"SIMPLE\"><MaxPower>2500</MaxPower>"
					"<ScheduleSetPoints type=\"CONSTANT\"><ConstantValue>21</ConstantValue></ScheduleSetPoints></HeatingModel>");
	const MV::HeatingModel r = roundTrip(h);
	EXPECT_EQ(r.m_name, "Radiator");
	EXPECT_EQ(r.m_modelType, MV::HeatingModel::SIMPLE);
	EXPECT_EQ(r.m_maxPower, 2500);
	EXPECT_EQ(r.m_setpointSchedule.value(0, 0), 21);
	EXPECT_EQ(r.m_slopeIdealHeating, 5000) << "the slope is not stored";

	MessageRecorder rec;
	MV::HeatingModel m;
	m.m_modelType = MV::HeatingModel::SIMPLE;
	// The unknown element has a child of its own, so the reader must skip the whole subtree to
	// reach MaxPower. The unreadable power becomes 0 and does not fall back to the default 800.
	readModel(m, "<HeatingModel><Extra><A/></Extra><MaxPower>x</MaxPower></HeatingModel>");
	EXPECT_EQ(m.m_modelType, MV::HeatingModel::SIMPLE) << "missing modelType keeps the type";
	EXPECT_EQ(m.m_maxPower, 0);
	// Comparing the whole list also shows that neither the nested child nor the bad number causes
	// a warning of its own.
	EXPECT_EQ(rec.texts(ZEP::MT_WARNING), std::vector<std::string>{"Found unknown element in HeatingModel tag: 'Extra'."});
	EXPECT_EQ(rec.m_entries.at(0).functionId, "HeatingModel::readXML()");
}


// Sensible cooling S and dehumidification share one maximum power, with the latent part served
// first. S and the vapour flow g are negative because they leave the room, while the latent power
// L is positive.
TEST(CoolingModel, SensibleAndLatentLoads) {
	MV::CoolingModel c;
	c.m_modelType = MV::CoolingModel::SIMPLE;
	c.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	c.m_setpointSchedule.m_constantValue = 26;
	c.m_humiditySetpointSchedule.m_type = MV::Schedule::CONSTANT;
	c.m_humiditySetpointSchedule.m_constantValue = 50;

	// At 26.1 C the demand is 5000 * 0.1 = 500 W; at 27 C it would be 5000 W and is cut to 1200 W.
	// Without the moisture balance a humidity of 0.9 has no effect.
	struct Case { bool moisture; double roomC; double rh; double S, g, L; } cases[] = {
		{false, 25,		0.9, 0, 0, 0},
		{false, 26.1,	0.9, -500, 0, 0},
		{false, 27,		0.9, -1200, 0, 0},		// limited by the full maximum power
		{true,	27,		0.4, -1200, 0, 0},		// drier than the set point: no dehumidification
		{true,	27,		0.9, 0, -1200 / ZEP::H_EVAP, 1200},	// latent demand takes all the power
	};
	for (const Case & cs : cases) {
		// Left without a value because computeLoads is expected to set all four in every case,
		// including those where no cooling is needed.
		double S, g, H, L;
		const double T = cs.roomC + K;
		c.computeLoads(cs.moisture, 0, 0, T, vaporDensity(cs.roomC, cs.rh), S, g, H, L);
		EXPECT_NEAR(S, cs.S, 1e-9) << cs.roomC << " " << cs.rh;
		EXPECT_NEAR(g, cs.g, 1e-15);
		EXPECT_NEAR(L, cs.L, 1e-9);
		// H is the enthalpy the removed vapour carries at room temperature: its sensible share
		// plus the heat of evaporation. It has the sign of g and is 0 without dehumidification.
		EXPECT_NEAR(H, (T * ZEP::C_VAPOR + ZEP::H_EVAP) * g, 1e-9);
	}

	// a small latent load leaves the rest for the sensible cooling
	const double rhoSet = 0.5 * MV::pSat(27 + K) / (ZEP::R_VAPOR * (27 + K));
	// The humidity set point of 50 % is converted to a density at the room's 27 C, not at the 26 C
	// set point. An excess of 1e-5 kg/m3 gives 1e-4 kg/s, and times H_EVAP that is 308 W.
	const double rho = rhoSet + 10e-6; // g = -1e-4 kg/s, L = 308 W
	double S, g, H, L;
	c.computeLoads(true, 0, 0, 27 + K, rho, S, g, H, L);
	EXPECT_NEAR(g, -1e-4, 1e-12);
	EXPECT_NEAR(L, 308, 1e-6);
	// The sensible demand of 5000 * 1 K exceeds what is left, so it gets exactly the remaining
	// 1200 - 308 = 892 W.
	EXPECT_NEAR(S, -(1200 - 308), 1e-6);

	// a power curve over the set-point temperature replaces the maximum power
	c.m_maxPowerCurve.setValues({290, 300}, {0, 2000});
	// The curve is read at the set point, 299.15 K, and not at the room's 303.15 K: (299.15 - 290)
	// * 200 = 1830 W. The demand of 5000 * 4 K lies far above that, so the limit is what shows.
	c.computeLoads(false, 0, 0, 30 + K, 0, S, g, H, L);
	EXPECT_NEAR(S, -(26 + K - 290) * 200, 1e-6);

	c.m_modelType = MV::CoolingModel::NONE;
	// The variables still hold the previous results, so the zeros below show that NONE clears the
	// outputs instead of returning early and leaving them.
	c.computeLoads(true, 0, 0, 35 + K, 0.03, S, g, H, L);
	EXPECT_EQ(S, 0);
	EXPECT_EQ(g, 0);
	EXPECT_EQ(H, 0);
	EXPECT_EQ(L, 0);
}


TEST(CoolingModel, DefaultsAndSlopeAdjustment) {
	MV::CoolingModel c;
	EXPECT_EQ(c.m_maxPower, 1200);
	// The cases hold references to the schedules of c, so c must outlive them. Outside weekday
	// hours 8 to 16 the set point rises to 40 C, which leaves hardly any demand without switching
	// the model off.
	struct Case { const MV::Schedule & s; unsigned int hour; double expected; } cases[] = {
		{c.m_setpointSchedule, 7, 40}, {c.m_setpointSchedule, 8, 26}, {c.m_setpointSchedule, 16, 26},
		{c.m_setpointSchedule, 17, 40}, {c.m_setpointSchedule, 120 + 12, 40},
		{c.m_humiditySetpointSchedule, 7, 100}, {c.m_humiditySetpointSchedule, 12, 50},
		{c.m_humiditySetpointSchedule, 120 + 12, 100},
	};
	for (const Case & cs : cases)
		EXPECT_EQ(cs.s.value(cs.hour, 0), cs.expected) << cs.s.m_name.toStdString() << " " << cs.hour;

	c.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	c.m_setpointSchedule.m_constantValue = 26;
	// Mirror image of the heating rule: no change at load 0, at full power (-1200, as cooling
	// loads are negative) or at a deviation of just 0.1 K.
	c.adjustSlope(0, 0, 28 + K, 0);
	c.adjustSlope(0, 0, 28 + K, -1200);
	c.adjustSlope(0, 0, 26.1 + K, -100);
	EXPECT_EQ(c.m_slopeIdealCooling, 5000);
	// 2 K too warm at part load: one step, 5000 * 1.2 = 6000.
	c.adjustSlope(0, 0, 28 + K, -100);
	EXPECT_DOUBLE_EQ(c.m_slopeIdealCooling, 6000);
}


// The curve is held in K and W whatever the file uses, and written in C and kW. Wrong or unknown
// units raise an exception, while a spline of another name is skipped with a warning.
TEST(CoolingModel, PowerCurveInTheProjectFile) {
	MV::CoolingModel c;
	c.m_modelType = MV::CoolingModel::SIMPLE;
	MessageRecorder rec;
	readModel(c, "<CoolingModel name=\"Split\" modelType=\"SIMPLE\"><LinearSpline name=\"MaxPowerCurve\">"
				 "<X unit=\"C\">20 30</X><Y unit=\"kW\">1 2.5</Y></LinearSpline></CoolingModel>");
	ASSERT_TRUE(c.m_maxPowerCurve.valid());
	EXPECT_NEAR(c.m_maxPowerCurve.x()[0], 293.15, 1e-9);
	EXPECT_NEAR(c.m_maxPowerCurve.y()[1], 2500, 1e-9);
	const QString text = writeToString([&](QXmlStreamWriter & w) { c.writeXML(w); });
	// The numbers must come back as plain 20 30 and 1 2.5, with no digits added by the conversion
	// to K and W and back.
	EXPECT_TRUE(text.contains("<LinearSpline name=\"MaxPowerCurve\"><X unit=\"C\">20 30</X><Y unit=\"kW\">1 2.5</Y></LinearSpline>"))
		<< text.toStdString();
	EXPECT_TRUE(rec.m_entries.empty());

	// no curve: no element
	MV::CoolingModel plain;
	EXPECT_FALSE(writeToString([&](QXmlStreamWriter & w) { plain.writeXML(w); }).contains("LinearSpline"));

	// A unit of the wrong quantity for x, one for y, and a unit that does not exist. For the last,
	// just the name of the unit is looked for in the message.
	struct Case { const char * xUnit; const char * yUnit; std::string expected; } cases[] = {
		{"W", "kW", "Invalid x unit in linear spline 'MaxPowerCurve', expected temperature in [K] or convertible unit."},
		{"C", "m", "Invalid y unit in linear spline 'MaxPowerCurve', expected power in [W] or convertible unit."},
		{"nounit", "W", "nounit"},
	};
	for (const Case & cs : cases) {
		MV::CoolingModel m;
		try {
			// MaxPower stands before the faulty spline on purpose, so it has been read by the time
			// the exception comes. Reading does not roll back, so a caller must not go on as if
			// the model were unchanged.
			readModel(m, QString("<CoolingModel><MaxPower>900</MaxPower><LinearSpline name=\"MaxPowerCurve\"><X unit=\"%1\">1 2</X>"
								 "<Y unit=\"%2\">1 2</Y></LinearSpline></CoolingModel>").arg(cs.xUnit, cs.yUnit));
			ADD_FAILURE() << "no exception for " << cs.xUnit << " " << cs.yUnit;
		}
		catch (ZEP::Exception & ex) {
			// The outermost message is general; the cause sits deeper in the chain of exceptions,
			// which is why the details are looked up in the joined stack.
			EXPECT_EQ(std::string(ex.what()), "Error reading cooling model data.");
			EXPECT_NE(messageStack(ex).find(cs.expected), std::string::npos) << messageStack(ex);
		}
		EXPECT_EQ(m.m_maxPower, 900) << "members read before stay changed";
	}

	MV::CoolingModel other;
	readModel(other, "<CoolingModel><LinearSpline name=\"Other\"><X unit=\"C\">1 2</X><Y unit=\"W\">1 2</Y></LinearSpline>"
					 "<Foo/></CoolingModel>");
	EXPECT_FALSE(other.m_maxPowerCurve.valid());
	// The recorder has been listening since the start of the test, so this comparison also shows
	// that the failed readings above left no warnings.
	EXPECT_EQ(rec.texts(ZEP::MT_WARNING), (std::vector<std::string>{
		"Found unknown linear spline data 'Other' in CoolingModel tag.",
		"Found unknown element in CoolingModel tag: 'Foo'."}));
}


// Heat recovery is fully on below the set point and fades linearly to nothing over a band of 0.3 K
// on either side, so that a room that is already warm is not heated further by its own exhaust
// air.
TEST(MechanicalVentilation, HeatRecoveryAndBypass) {
	MV::MechanicalVentilationModel m;
	m.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION;
	m.m_heatRecoveryEfficiency = 0.8;
	m.m_heatRecoverySetpoint = 22;
	m.m_ventilationRateSchedule.m_constantValue = 36; // m3/h
	// The supply flow in m3/s: 36 m3/h / 3600 = 0.01.
	const double V = 0.01;
	const double Ta = 0 + K;
	// effective efficiency by room temperature: full up to 21.7 C, half at the set point, none from 22.3 C
	struct Case { double roomC; double eta; } cases[] = {
		{15, 0.8}, {21.7, 0.8}, {22, 0.4}, {22.3, 0}, {25, 0}
	};
	for (const Case & c : cases) {
		double g, airFlow, heat, cool;
		const double T = c.roomC + K;
		m.computeLoads(false, 0, 0, T, Ta, 0.01, 0.003, 45, g, airFlow, heat, cool);
		EXPECT_DOUBLE_EQ(airFlow, V);
		// The supply air closes the gap between outside and room by the share eta. At 22 C, with
		// eta 0.4 and 0 C outside, it enters at 22 - 0.6 * 22 = 8.8 C, and the negative heat is
		// the loss of warming it by 13.2 K.
		const double Tsup = T - (1 - c.eta) * (T - Ta);
		EXPECT_NEAR(heat, (Tsup - T) * ZEP::C_AIR * ZEP::RHO_AIR * V, 1e-9) << c.roomC;
		// The vapour densities inside and outside differ, but without the moisture balance they
		// are ignored.
		EXPECT_EQ(g, 0);
		EXPECT_EQ(cool, 0);
	}
	// between the band's edges the efficiency falls monotonically
	double last = 1e300;
	for (double tc = 21.7; tc <= 22.3; tc += 0.05) {
		double g, airFlow, heat, cool;
		m.computeLoads(false, 0, 0, tc + K, Ta, 0, 0, 45, g, airFlow, heat, cool);
		// The heat formula above solved for the efficiency, which the model does not return. Ta -
		// tc - K is the outside minus the room temperature; it never becomes 0 here, so the
		// division holds.
		const double eta = 1 - heat / ((Ta - tc - K) * ZEP::C_AIR * ZEP::RHO_AIR * V);
		// The small allowance absorbs rounding where the efficiency hardly changes from one step
		// to the next.
		EXPECT_LE(eta, last + 1e-12);
		last = eta;
	}

	m.m_modelType = MV::MechanicalVentilationModel::NONE;
	// Preset to 1 so that NONE has to write the outputs to pass; the vapour densities and
	// temperatures given would otherwise cause an exchange.
	double g = 1, airFlow = 1, heat = 1, cool = 1;
	m.computeLoads(true, 0, 0, 20 + K, Ta, 0.01, 0.003, 45, g, airFlow, heat, cool);
	EXPECT_EQ(g + airFlow + heat + cool, 0);
}


// Supply air cooled in the exchanger can bring in no more vapour than it holds at saturation. Once
// the exchanger is bypassed, the outside air enters with all its vapour.
TEST(MechanicalVentilation, CondensationInTheHeatExchanger) {
	MV::MechanicalVentilationModel m;
	m.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION;
	m.m_heatRecoveryEfficiency = 0.8;
	m.m_heatRecoverySetpoint = 22;
	m.m_ventilationRateSchedule.m_constantValue = 36;
	const double V = 0.01;
	// humid warm outside air, cool room: the supply air (18 C) cannot hold the vapour
	const double T = 15 + K, Ta = 30 + K;
	const double rhoVa = vaporDensity(30, 0.9), rhoVr = vaporDensity(15, 0.5);

	// The room lies well below the recovery set point, so the full 0.8 applies: 15 - 0.2 * (15 -
	// 30) = 18 C.
	const double Tsup = T - 0.2 * (T - Ta);
	const double rhoSat = MV::pSat(Tsup) / (ZEP::R_VAPOR * Tsup);
	// Precondition of the test: if the outside air held less than saturation at the supply
	// temperature, the limit would not act and the next check would show nothing.
	ASSERT_GT(rhoVa, rhoSat);

	// the supply volume replaces as much room air, its vapour limited to saturation
	double g, airFlow, heat, cool;
	m.computeLoads(true, 0, 0, T, Ta, rhoVr, rhoVa, 45, g, airFlow, heat, cool);
	EXPECT_NEAR(g, V * (rhoSat - rhoVr), 1e-15);

	// bypassed (efficiency faded to 0): no limit
	m.m_heatRecoverySetpoint = 10;
	// With the set point at 10 C, the room at 15 C lies far above the band, so the air enters at
	// its full 30 C and nothing condenses.
	m.computeLoads(true, 0, 0, T, Ta, rhoVr, rhoVa, 45, g, airFlow, heat, cool);
	EXPECT_NEAR(g, V * (rhoVa - rhoVr), 1e-15);
	// the enthalpy of the supply air minus that of the room air it replaces, as the room state counts them
	EXPECT_NEAR(heat, V * (ZEP::RHO_AIR * ZEP::C_AIR * (Ta - T) + rhoVa * (ZEP::C_VAPOR * Ta + ZEP::H_EVAP)
						   - rhoVr * (ZEP::C_VAPOR * T + ZEP::H_EVAP)), 1e-9);
}


// The flow grows with the room's excess over the set point up to a maximum. The heat follows from
// room and supply temperature, the cooling power from outside and supply temperature.
TEST(MechanicalVentilation, SupplyAirCooling) {
	MV::MechanicalVentilationModel m;
	m.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING;
	m.m_setpointSchedule.m_type = MV::Schedule::CONSTANT;
	m.m_setpointSchedule.m_constantValue = 26;
	const double cRho = ZEP::C_AIR * ZEP::RHO_AIR;
	// First case: 40 m3/h enters at 16 C, so the room loses heat over 27 - 16 = 11 K, while the
	// cooler takes the outside air down by 30 - 16 = 14 K. With 10 C outside nothing is cooled,
	// and the room loses heat over 27 - 10 = 17 K.
	struct Case { double roomC, ambientC, supplyC; double flow_m3h; double heat, cooling; } cases[] = {
		{27,		30, 16, 40, -cRho * 40 / 3600 * 11, -cRho * 40 / 3600 * 14},	// capped at the maximum flow
		{26.002,	30, 16, 20, -cRho * 20 / 3600 * 10.002, -cRho * 20 / 3600 * 14},
		{27,		10, 16, 40, -cRho * 40 / 3600 * 17, 0},	// cold outside air is used as it is
		{26,		30, 16, 0, 0, 0},						// at the set point
		{27,		30, 28, 0, 0, 0},						// room not above the supply temperature
	};
	for (const Case & c : cases) {
		m.m_supplyTemperature = c.supplyC;
		// Equal vapour densities inside and outside are passed in below, so g must turn from 1 to
		// 0 although the moisture balance is on.
		double g = 1, airFlow, heat, cool;
		m.computeLoads(true, 0, 0, c.roomC + K, c.ambientC + K, 0.01, 0.01, 45, g, airFlow, heat, cool);
		EXPECT_NEAR(airFlow, c.flow_m3h / 3600, 1e-12) << c.roomC << " " << c.ambientC;
		EXPECT_NEAR(heat, c.heat, 1e-6);
		EXPECT_NEAR(cool, c.cooling, 1e-6);
		EXPECT_EQ(g, 0);
	}
}


TEST(MechanicalVentilation, XMLReadingReplacesOutOfRangeValues) {
	// The efficiency is held within 0 and 1, a negative flow rate becomes 0.1 and a supply
	// temperature below -100 becomes -100. A text that is no number gives a flow of 0, and the
	// recovery set point is taken over at any value tried here.
	struct Case { const char * tag; const char * text; double expected; } cases[] = {
		{"HeatRecoveryEfficiency", "1.5", 1}, {"HeatRecoveryEfficiency", "-0.2", 0},
		{"HeatRecoveryEfficiency", "0.7", 0.7}, {"MaxSupplyFlowRate", "-5", 0.1},
		{"MaxSupplyFlowRate", "x", 0}, {"SupplyTemperature", "-300", -100},
		{"SupplyTemperature", "12", 12}, {"HeatRecoverySetpoint", "-400", -400},
	};
	for (const Case & c : cases) {
		MV::MechanicalVentilationModel m;
		// Qt's arg fills both places of %1, so the opening and closing tags always match.
		readModel(m, QString("<MechanicalVentilationModel><%1>%2</%1></MechanicalVentilationModel>").arg(c.tag, c.text));
		// Picks the member that belongs to the tag; anything not named in the chain ends up at the
		// recovery set point, so a new tag in the cases needs a branch of its own.
		const double v = QString(c.tag) == "HeatRecoveryEfficiency" ? m.m_heatRecoveryEfficiency
					   : QString(c.tag) == "MaxSupplyFlowRate" ? m.m_maxSupplyFlowRate
					   : QString(c.tag) == "SupplyTemperature" ? m.m_supplyTemperature : m.m_heatRecoverySetpoint;
		EXPECT_EQ(v, c.expected) << c.tag << " " << c.text;
	}

	MV::MechanicalVentilationModel m;
	m.m_name = "AHU";
	m.m_modelType = MV::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING;
	m.m_supplyTemperature = 14;
	m.m_ventilationRateSchedule.m_constantValue = 120;
	const MV::MechanicalVentilationModel r = roundTrip(m);
	EXPECT_EQ(r.m_name, "AHU");
	EXPECT_EQ(r.m_modelType, MV::MechanicalVentilationModel::MECHANICAL_VENTILATION_COOLING);
	EXPECT_EQ(r.m_supplyTemperature, 14);
	EXPECT_EQ(r.m_ventilationRateSchedule.value(0, 0), 120);
	// Neither this schedule nor the humidity one was touched before writing, so this checks that
	// defaults survive the round trip too.
	EXPECT_EQ(r.m_setpointSchedule.value(MONDAY_10, 0), 26);
	EXPECT_EQ(r.m_humiditySetpointSchedule.m_name, "ScheduleHumiditySetPoints");

	MessageRecorder rec;
	MV::MechanicalVentilationModel u;
	readModel(u, "<MechanicalVentilationModel modelType=\"bogus\"><X/></MechanicalVentilationModel>");
	// An unknown type name gives NONE and no warning: the list compared next has an entry for the
	// element X and nothing else.
	EXPECT_EQ(u.m_modelType, MV::MechanicalVentilationModel::NONE);
	EXPECT_EQ(rec.texts(ZEP::MT_WARNING), std::vector<std::string>{"Found unknown element in MechanicalVentilationModel tag: 'X'."});
}


// Air change by mode: SIMPLE follows the schedule, MANAGED opens beyond the base rate when the
// room is warm enough and the outside cooler, and DIN does so with separate day and night limits.
TEST(NaturalVentilation, AirChangeByMode) {
	MV::NaturalVentilationModel n;
	n.m_airChangeSchedule.m_type = MV::Schedule::CONSTANT;
	n.m_airChangeSchedule.m_constantValue = 2.0;
	n.m_baseAirChangeRate = 0.5;
	n.m_baseAirChangeRateNight = 0.24;
	n.m_minRoomTemperature = 23;
	n.m_minRoomTemperatureNight = 20;
	// Three whole days after Monday 00:00, so the hour of day added below is also the time of day
	// the model sees.
	const double day = 86400 * 3; // a Thursday
	struct Case {
		int type; double roomC, ambientC, tOfDay_h, schedule; double expected;
	} cases[] = {
		{MV::NaturalVentilationModel::NONE,		25, 20, 12, 2, 0},
		{MV::NaturalVentilationModel::SIMPLE,	10, 20, 12, 2, 2},
		{MV::NaturalVentilationModel::MANAGED,	25, 24.9, 12, 2, 1.25},	// margin 0.1 K: half open
		{MV::NaturalVentilationModel::MANAGED,	25, 20, 12, 2, 2},		// fully open
		{MV::NaturalVentilationModel::MANAGED,	25, 26, 12, 2, 0.5},	// warmer outside: base
		{MV::NaturalVentilationModel::MANAGED,	23, 10, 12, 2, 0.5},	// not warm enough
		{MV::NaturalVentilationModel::MANAGED,	25, 20, 12, 0.1, 0.1},	// the schedule may lower it
		{MV::NaturalVentilationModel::DIN,		22, 10, 22.5, 2, 0.5},	// day: 22 C below 23 C
		{MV::NaturalVentilationModel::DIN,		22, 10, 23.0, 2, 2},	// night: above 20 C
		{MV::NaturalVentilationModel::DIN,		19, 10, 3, 2, 0.24},	// night, too cold
		{MV::NaturalVentilationModel::DIN,		24, 10, 6, 2, 2},		// day from 06:00
	};
	for (const Case & c : cases) {
		n.m_modelType = c.type;
		n.m_airChangeSchedule.m_constantValue = c.schedule;
		double g = 1, heat = 1;
		const double t = day + c.tOfDay_h * 3600;
		n.computeLoads(false, static_cast<unsigned int>(t / 3600), t, c.roomC + K, c.ambientC + K, 0.01, 0.01, 45, g, heat);
		// The rate is not an output argument: computeLoads leaves it in the model, where it stays
		// until the next call.
		EXPECT_NEAR(n.m_airChangeRate, c.expected, 1e-12) << c.type << " " << c.roomC << " " << c.ambientC << " " << c.tOfDay_h;
		EXPECT_EQ(g, 0);
		// Air changes per hour times the 45 m3 room give the flow. At 2 per hour that is 90 m3/h
		// or 0.025 m3/s, and the heat is negative when the outside is cooler.
		EXPECT_NEAR(heat, c.expected / 3600 * (c.ambientC - c.roomC) * ZEP::C_AIR * ZEP::RHO_AIR * 45, 1e-9);
	}

	// occupancy window across midnight: night values all day
	n.m_modelType = MV::NaturalVentilationModel::DIN;
	// With the start after the end, no time of day is both past 22:00 and before 06:00. Even 23:00
	// therefore uses the night base rate, 0.24 instead of 0.5.
	n.m_occupancyStartTime = QTime(22, 0);
	n.m_occupancyEndTime = QTime(6, 0);
	n.m_airChangeSchedule.m_constantValue = 2;
	for (double hod : {3.0, 12.0, 23.0}) {
		double g, heat;
		const double t = day + hod * 3600;
		// The hour index stays 0 while the time moves: the schedule is constant, and day or night
		// is decided from the time in seconds. At 19 C the room is below the night limit of 20 C.
		n.computeLoads(false, 0, t, 19 + K, 10 + K, 0, 0, 45, g, heat);
		EXPECT_EQ(n.m_airChangeRate, 0.24) << hod;
	}
}


TEST(NaturalVentilation, MoistureBalanceFluxes) {
	MV::NaturalVentilationModel n;
	n.m_modelType = MV::NaturalVentilationModel::SIMPLE;
	n.m_airChangeSchedule.m_type = MV::Schedule::CONSTANT;
	n.m_airChangeSchedule.m_constantValue = 1;
	const double T = 20 + K, Ta = 5 + K, rv = 0.008, rva = 0.004;
	double g, heat;
	n.computeLoads(true, 0, 0, T, Ta, rv, rva, 36, g, heat);
	// 36 m3 at one air change per hour is 0.01 m3/s, so 0.01 * (0.004 - 0.008) = -4e-5 kg/s: the
	// room dries.
	EXPECT_NEAR(g, 36.0 / 3600 * (rva - rv), 1e-15);
	EXPECT_LT(heat, 0);
	// air of the room's own state exchanges nothing; vapour exchanged at the room's temperature
	// carries just the enthalpy that keeps the room at it
	n.computeLoads(true, 0, 0, T, T, rv, rv, 36, g, heat);
	EXPECT_EQ(g, 0);
	EXPECT_EQ(heat, 0);
	n.computeLoads(true, 0, 0, T, T, rv, rva, 36, g, heat);
	// At equal temperatures the air itself brings no heat, so all that is left is the enthalpy of
	// the vapour at room temperature. It is negative, like g.
	EXPECT_NEAR(heat, (ZEP::C_VAPOR * T + ZEP::H_EVAP) * g, 1e-12);
}


TEST(NaturalVentilation, DefaultsAndXML) {
	MV::NaturalVentilationModel n;
	EXPECT_EQ(n.m_modelType, MV::NaturalVentilationModel::NONE);
	EXPECT_EQ(n.m_airChangeSchedule.m_name, "ScheduleAirChangeRates");
	EXPECT_EQ(n.m_airChangeSchedule.value(0, 0), 0.5);
	EXPECT_EQ(n.m_airChangeSchedule.m_weekDaySchedule[7], 1.2);
	EXPECT_EQ(n.m_airChangeSchedule.m_weekDaySchedule[8], 0.5);
	EXPECT_EQ(n.m_airChangeSchedule.m_summerSchedule[0], 0.75);

	n.m_name = "Windows";
	n.m_modelType = MV::NaturalVentilationModel::DIN;
	n.m_roomTemperatureDifference = 1.5;
	n.m_occupancyStartTime = QTime(7, 30);
	const QString text = writeToString([&](QXmlStreamWriter & w) { n.writeXML(w); });
	// Times are written with seconds. The end time was not set, so 23:00 is the default, and it
	// directly follows the start.
	EXPECT_TRUE(text.contains("<OccupancyStartTime>07:30:00</OccupancyStartTime><OccupancyEndTime>23:00:00</OccupancyEndTime>"))
		<< text.toStdString();
	const MV::NaturalVentilationModel r = roundTrip(n);
	EXPECT_EQ(r.m_name, "Windows");
	EXPECT_EQ(r.m_modelType, MV::NaturalVentilationModel::DIN);
	EXPECT_EQ(r.m_roomTemperatureDifference, 1.5);
	// This and the next value were never set in the test, so they check that the night defaults
	// are carried through the XML.
	EXPECT_EQ(r.m_baseAirChangeRateNight, 0.24);
	EXPECT_EQ(r.m_minRoomTemperatureNight, 20);
	EXPECT_EQ(r.m_occupancyStartTime, QTime(7, 30));

	MessageRecorder rec;
	MV::NaturalVentilationModel u;
	// A text that is no time makes the start time invalid instead of keeping the default, and the
	// warnings below contain nothing about it.
	readModel(u, "<NaturalVentilationModel><OccupancyStartTime>late</OccupancyStartTime><Y/></NaturalVentilationModel>");
	EXPECT_FALSE(u.m_occupancyStartTime.isValid());
	EXPECT_EQ(rec.texts(ZEP::MT_WARNING), std::vector<std::string>{"Found unknown element in NaturalVentilationModel tag: 'Y'."});
	EXPECT_EQ(rec.m_entries.at(0).functionId, "[NaturalVentilationModel::readXML]");
}


TEST(UserAndMoistureLoads, LoadsAndXML) {
	MV::UserLoads u;
	EXPECT_EQ(u.m_name, "Office");
	double occ, person, equip;
	// A weekday night, a weekday morning, Saturday 10:00 (130 = 120 + 10) and the last hour of a
	// 365-day year: by default the loads do not depend on the time.
	for (unsigned int h : {0u, 10u, 130u, 8759u}) {
		u.computeLoads(h, h * 3600.0, 20, occ, person, equip);
		EXPECT_EQ(occ, 4);
		EXPECT_EQ(person, 320);
		EXPECT_EQ(equip, 0);
	}
	// The equipment's own weekly profile takes over from the constant 0: 200 at 9:00 and nothing
	// from 17:00.
	u.m_equipmentLoadSchedule.m_type = MV::Schedule::DAILY_WEEK;
	u.computeLoads(9, 9 * 3600.0, 20, occ, person, equip);
	EXPECT_EQ(equip, 200);
	u.computeLoads(17, 17 * 3600.0, 20, occ, person, equip);
	EXPECT_EQ(equip, 0);

	MV::MoistureLoads m;
	EXPECT_EQ(m.m_name, "Office");
	double load;
	m.computeLoads(4000, 0, load);
	// The schedule holds g/h and the load is in kg/s, hence the divisor 1000 * 3600.
	EXPECT_DOUBLE_EQ(load, 20 / 3600000.0);

	u.m_personLoad = 120;
	const MV::UserLoads ru = roundTrip(u);
	EXPECT_EQ(ru.m_personLoad, 120);
	EXPECT_EQ(ru.m_equipmentLoadSchedule.m_type, MV::Schedule::DAILY_WEEK);
	EXPECT_EQ(ru.m_occupancySchedule.value(0, 0), 4);

	// unknown children are skipped silently, later known ones still read
	MessageRecorder rec;
	MV::UserLoads x;
	readModel(x, "<UserLoads name=\"Flat\"><Pets><Cat/></Pets><PersonLoad>95</PersonLoad></UserLoads>");
	EXPECT_EQ(x.m_name, "Flat");
	EXPECT_EQ(x.m_personLoad, 95);
	MV::MoistureLoads y;
	readModel(y, "<MoistureLoads name=\"Bath\"><Steam/><ScheduleMoistureLoad type=\"CONSTANT\"><ConstantValue>80"
				 "</ConstantValue></ScheduleMoistureLoad></MoistureLoads>");
	y.computeLoads(0, 0, load);
	EXPECT_DOUBLE_EQ(load, 80 / 3600000.0);
	EXPECT_TRUE(rec.texts(ZEP::MT_WARNING).empty());
}


namespace {

/*! A project file whose room holds content on line 4. */
QByteArray projectWithRoom(const QString & content) {
	// The content must not contain a line break, since the tests compare the line number in the
	// error message.
	return ("<?xml version=\"1.0\"?>\n<RoomModelProject Version=\"3.5.0\">\n<Room>\n" + content +
			"\n</Room>\n</RoomModelProject>\n").toUtf8();
}

// All five texts go into a single arg call, so a percent sign inside one of them is not taken for
// a placeholder.
QString spline(const QString & name, const QString & xUnit, const QString & x, const QString & yUnit, const QString & y) {
	return QString("<LinearSpline name=\"%1\"><X unit=\"%2\">%3</X><Y unit=\"%4\">%5</Y></LinearSpline>")
		.arg(name, xUnit, x, yUnit, y);
}

QString numberList(const std::vector<double> & values) {
	QStringList words;
	for (double v : values)
		words << QString::fromStdString(ZEP::shortest_exact_string(v));
	return words.join(' ');
}

// A file that cannot be opened gives an empty array, so a caller cannot tell it from an empty
// file.
QByteArray fileContent(const QString & fileName) {
	QFile f(fileName);
	return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stricter than ==, which would take 0.0 and -0.0 as equal. The sizes are compared first, so that
// memcmp does not run past the shorter vector.
bool sameBits(const std::vector<double> & a, const std::vector<double> & b) {
	return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

} // namespace


// A finite number of a file that its unit's conversion would make infinite (beyond the largest
// number of the unit the program holds) is refused on reading: the project is not opened, and
// the message names the value, its unit, the element and the spline, the file and the line.
TEST(NumbersInLargeUnits, ValuesBeyondTheLargestNumberOnceConvertedAreRefused) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString fileName = dir.filePath("large.rmxml");
	// Wraps a time series in a schedule of the given model. The series has its unit on x; y
	// carries the unit for plain numbers.
	auto datLinear = [](const QString & host, const QString & schedule, const QString & unit, const QString & x) {
		return QString("<%1 name=\"H\"><%2 type=\"DATLINEAR\">%3</%2></%1>")
			.arg(host, schedule, spline("DatLinear", unit, x, "---", "1 2"));
	};
	auto cooling = [](const QString & xUnit, const QString & x, const QString & yUnit, const QString & y) {
		return "<CoolingModel name=\"C\" modelType=\"SIMPLE\">" + spline("MaxPowerCurve", xUnit, x, yUnit, y) +
			   "</CoolingModel>";
	};
	struct Case { QString content; const char * value; const char * element; const char * splineName; const char * into; };
	// The numbers are finite in the file's unit but not after conversion: 1e303 MW would be 1e309
	// W, while the largest double is about 1.8e308. Some cases are close to the limit, such as
	// 1e305 h = 3.6e308 s, and negative numbers are covered too.
	const Case cases[] = {
		{cooling("C", "20 30", "MW", "1 1e303"), "1e+303 MW", "Y", "MaxPowerCurve", "W"},
		{cooling("C", "20 30", "kW", "-1.7e306 1"), "-1.7e+306 kW", "Y", "MaxPowerCurve", "W"},
		{datLinear("CoolingModel", "ScheduleSetPoints", "d", "0 1e306"), "1e+306 d", "X", "DatLinear", "s"},
		{datLinear("HeatingModel", "ScheduleSetPoints", "h", "0 1e305"), "1e+305 h", "X", "DatLinear", "s"},
		{datLinear("MechanicalVentilationModel", "ScheduleVentilationRates", "min", "0 3e307"), "3e+307 min", "X",
		 "DatLinear", "s"},
		{datLinear("UserLoads", "ScheduleOccupancy", "a", "-1e301 0"), "-1e+301 a", "X", "DatLinear", "s"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.content.toStdString());
		QFile f(fileName);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
		// Checks that the whole text was accepted, so that a cut-off file cannot pass for the
		// refusal the test is after.
		ASSERT_EQ(f.write(projectWithRoom(c.content)), projectWithRoom(c.content).size());
		f.close();
		MV::Database db;
		MV::Room room;
		try {
			room.readProjectFile(fileName, db);
			ADD_FAILURE() << "read without a word about it";
		}
		catch (ZEP::Exception & ex) {
			const std::string stack = messageStack(ex);
			EXPECT_EQ(std::string(ex.what()), "Error reading project file '" + fileName.toStdString() + "' near line 4.");
			EXPECT_NE(stack.find(std::string("The value ") + c.value + " in element '" + c.element + "' of linear "
								 "spline '" + c.splineName + "' is too large: in " + c.into + " it lies beyond the "
								 "largest number."), std::string::npos) << stack;
		}
	}
	// the largest numbers that the conversion keeps are read
	QFile f(fileName);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
	// Just inside the limit: 1e302 MW is 1e308 W and 1e303 d is 8.64e307 s. Both sit in one file,
	// so a single reading covers a power and a time.
	f.write(projectWithRoom(cooling("C", "20 30", "MW", "1 1e302") + datLinear("HeatingModel", "ScheduleSetPoints",
								 "d", "0 1e303")));
	f.close();
	MV::Database db;
	MV::Room room;
	ASSERT_NO_THROW(room.readProjectFile(fileName, db));
	// Compared exactly: the reader must come to the same double as one multiplication by the
	// unit's factor.
	EXPECT_EQ(room.m_coolingModel.m_maxPowerCurve.y().back(), 1e302 * 1e6);
	EXPECT_EQ(room.m_heatingModel.m_setpointSchedule.m_datLinearSpline.x().back(), 1e303 * 86400);
}


// Power curves and time series come back from a save and a reopen bit for bit, in whatever unit
// the file gave them: each value is written with the digits that give it back in the unit the
// file shows (C and kW for a power curve, the time unit read for a time series), or, where no
// number of that unit gives it back, in the unit the program holds (K, W, s).
TEST(NumbersInLargeUnits, CurvesComeBackBitForBitThroughSaveAndReopen) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString fileName = dir.filePath("curves.rmxml");
	// increasing numbers with every digit set, from tiny to large
	std::mt19937_64 random(94);
	// Each step is at least a tenth of the mean, so the numbers strictly increase, as the x values
	// of a curve must. The last one only roughly reaches the upper end, and the fixed seed repeats
	// the same numbers on each run.
	auto increasing = [&random](double from, double to, int n) {
		std::vector<double> v;
		std::uniform_real_distribution<double> step(0.1, 1.9);
		const double mean = (to - from) / n;
		double x = from;
		for (int i = 0; i < n; ++i) {
			v.push_back(x);
			x += mean * step(random);
		}
		return v;
	};
	const std::vector<double> powers = increasing(1e-3, 5e3, 60);
	const std::vector<double> temperatures = increasing(-30.123, 45.456, 60);
	const std::vector<double> times = increasing(0, 400, 60);
	struct Case { const char * xUnit; const char * yUnit; bool cooling; };
	const Case cases[] = {
		{"C", "J/h", true}, {"C", "MW", true}, {"C", "kW", true}, {"C", "W", true}, {"K", "J/d", true},
		{"C", "kJ/d", true}, {"d", "---", false}, {"h", "---", false}, {"min", "---", false}, {"s", "---", false},
		{"a", "---", false}, {"ms", "---", false},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.xUnit) + " " + c.yUnit);
		// Every case has 60 points on both axes. Times or temperatures serve as x and the same
		// powers as y, even where y is an occupancy without a unit.
		const QString content = c.cooling
			? "<CoolingModel name=\"C\" modelType=\"SIMPLE\">" + spline("MaxPowerCurve", c.xUnit, numberList(temperatures),
																		c.yUnit, numberList(powers)) + "</CoolingModel>"
			: "<UserLoads name=\"U\"><ScheduleOccupancy type=\"DATLINEAR\">" + spline("DatLinear", c.xUnit,
			  numberList(times), "---", numberList(powers)) + "</ScheduleOccupancy></UserLoads>";
		QFile f(fileName);
		ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
		f.write(projectWithRoom(content));
		f.close();
		MV::Database db;
		MV::Room read;
		ASSERT_NO_THROW(read.readProjectFile(fileName, db));
		// The return type is spelled out as a reference; plain auto would return a copy of the
		// curve at each call.
		auto curve = [&c](const MV::Room & r) -> const ZEP::LinearSpline & {
			return c.cooling ? r.m_coolingModel.m_maxPowerCurve : r.m_userLoads.m_occupancySchedule.m_datLinearSpline;
		};
		// Without this check, two empty curves would count as equal further down and the test
		// would pass without comparing anything.
		ASSERT_EQ(curve(read).size(), powers.size());

		QString err;
		ASSERT_TRUE(read.writeProjectFile(fileName, &db, err)) << err.toStdString();
		const QByteArray saved = fileContent(fileName);
		// A database and a room of their own, so that the reopened state comes from the file and
		// not from objects filled by the first reading.
		MV::Database db2;
		MV::Room reopened;
		ASSERT_NO_THROW(reopened.readProjectFile(fileName, db2));
		// Compared with the first reading and not with the generated numbers, because the
		// conversion from the file's unit may already round those.
		EXPECT_TRUE(sameBits(curve(reopened).x(), curve(read).x()));
		EXPECT_TRUE(sameBits(curve(reopened).y(), curve(read).y()));
		// and the next save writes the same
		ASSERT_TRUE(reopened.writeProjectFile(fileName, &db2, err)) << err.toStdString();
		// Saving what was just reopened must leave the file byte for byte the same, so repeated
		// saves do not let the numbers drift.
		EXPECT_EQ(fileContent(fileName), saved);
	}

	// a curve that no file gave, of values that no number in kW (or C) gives back: in W and K
	auto noNumberGivesBack = [](double held, double shownPerHeld, double heldPerShown) {
		// Tries the converted number and its two neighbours on either side. If one of these five
		// converts back to the held value, the shown unit can represent it and the answer is
		// false.
		const double shown = held * shownPerHeld;
		double c = std::nextafter(std::nextafter(shown, -1e300), -1e300);
		for (int i = 0; i < 5; ++i, c = std::nextafter(c, 1e300))
			if (c * heldPerShown == held)
				return false;
		return true;
	};
	std::vector<double> watts;
	// Such values are frequent just above 1000: neighbouring doubles near 1 kW lie about 2.2e-13 W
	// apart once converted, but those near 1000 W only 1.1e-13. The search therefore ends after
	// few steps, and its results are already in increasing order.
	for (double w = 1000; watts.size() < 20; w = std::nextafter(w, 2000))
		if (noNumberGivesBack(w, 0.001, 1000))
			watts.push_back(w);
	std::vector<double> kelvins;
	// Temperatures close to 0 K need a Celsius number near -273.15, where doubles lie about 6e-14
	// apart. That is far too coarse for values around 0.001 K, so these cannot be given back from
	// C.
	for (std::size_t i = 0; i < watts.size(); ++i)
		kelvins.push_back(std::nextafter(1e-3 * (i + 1), 1.0));
	MV::Database db;
	MV::Room room;
	room.m_coolingModel.m_maxPowerCurve.setValues(kelvins, watts);
	QString err;
	ASSERT_TRUE(room.writeProjectFile(fileName, &db, err)) << err.toStdString();
	// The unit is chosen for a whole axis, so X falls back to K and Y to W; indexOf gives -1 when
	// the text is not found.
	EXPECT_NE(fileContent(fileName).indexOf("<X unit=\"K\">"), -1);
	EXPECT_NE(fileContent(fileName).indexOf("<Y unit=\"W\">"), -1);
	MV::Room back;
	ASSERT_NO_THROW(back.readProjectFile(fileName, db));
	// Here the original vectors are the measure, not a first reading: in K and W no conversion
	// comes between the file and the curve.
	EXPECT_TRUE(sameBits(back.m_coolingModel.m_maxPowerCurve.x(), kelvins));
	EXPECT_TRUE(sameBits(back.m_coolingModel.m_maxPowerCurve.y(), watts));
}
