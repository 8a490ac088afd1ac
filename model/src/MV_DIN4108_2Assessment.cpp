/*
 * Turns a set of assessment options into the boundary conditions of an hourly room simulation:
 * usage windows, air changes, shading, internal gains and ideal heating and cooling. An hour count
 * is first folded into one 365-day year, then split into weekday and hour of day, which the
 * time-dependent rules compare with their windows. Heating and cooling are proportional
 * controllers with a power cap; their gains are shared state that the two adjust methods raise
 * between steps. Ventilation temperatures are in C, while the load and adjust methods take K. The
 * XML methods save and restore the options, but not the gains or the current air change.
 */
#include "MV_DIN4108_2Assessment.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QCoreApplication>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_messages.h>

#include "MV_Room.h"
#include "MV_ShadingType.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

// 365 days of 24 h, so there is no leap day. As 365 = 52 * 7 + 1, day 364 is a Monday and the
// following year starts with another Monday.
const double HOURS_PER_YEAR = 8760;
// Upper bound of both controller gains [W/K]. With the default power of 10000 W it is reached at a
// deviation of 0.02 K.
const double MAX_SLOPE = 500000;

/*! Hours since the start of the simulation mapped into the first year. */
double hourOfYear(double h) {
	// Hours already inside the year skip the division. Otherwise 8760 gives 0 and -1 gives 8759;
	// fmod keeps the sign of its first argument, hence the correction for negative results.
	if (h >= HOURS_PER_YEAR || h < 0) {
		h = std::fmod(h, HOURS_PER_YEAR);
		if (h < 0)
			h += HOURS_PER_YEAR;
	}
	return h;
}

/*! Day of the year and hour of that day (fractional). */
void dayAndHour(double h, unsigned int & day, double & hourOfDay) {
	h = hourOfYear(h);
	// The cast cuts off the fraction, which needs the non-negative value from hourOfYear(). For h
	// = 31.5 the day is 1 and the hour of day 7.5; days count from 0.
	day = static_cast<unsigned int>(h / 24);
	hourOfDay = h - 24.0 * day;
}

bool readFlag(QXmlStreamReader & reader) {
	// Just the exact text "true" sets a flag; "1" or "True" reads as false.
	return readTextElement(reader) == QLatin1String("true");
}

int readInteger(QXmlStreamReader & reader) {
	bool ok = false;
	const int v = readTextElement(reader).toInt(&ok, 10);
	// Text that is no integer becomes 0, which passes the range checks in readXML() and selects
	// the enumerator with value 0.
	return ok ? v : 0;
}

double readDouble(QXmlStreamReader & reader) {
	return readTextElement(reader).toDouble(); // 0 when not a number
}

/*! A message of the project reader in the interface language: the box that refuses the file shows it. */
ZEP::FormatString readerText(const char * text) {
	// The context must equal the one given to QT_TRANSLATE_NOOP at the call, or the lookup finds
	// no translation. Placeholders are filled after translating, so a translation has to keep its
	// '%1'.
	return ZEP::FormatString(QCoreApplication::translate("DIN4108_2Assessment", text).toStdString());
}

QString flagText(bool b) {
	return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace


// The initial gains of 5000 W/K reach the default 10000 W at a deviation of 2 K. The enhanced air
// changes start at 0, so switching on their flags has no effect until a value is set.
DIN4108_2Assessment::DIN4108_2Assessment() :
	m_active(false),
	m_calculationMode(USER_DEFINED),
	m_residential(true),
	m_climateRegion(REGION_B),
	m_enhancedDayVentilation(false),
	m_enhancedNightVentilation(false),
	m_passiveCooling(false),
	m_shadingControlType(AUTOMATED_SHADING),
	m_maximumHeatingPower(10000),
	m_maximumPassiveCoolingPower(10000),
	m_ventilationAirChange(-1),
	m_nightVentilationType(NORMAL_VENTILATION),
	m_enhancedDayVentilationValue(0),
	m_enhancedNightVentilationValue(0),
	m_slopeIdealHeating(5000),
	m_slopeIdealCooling(5000)
{
}


// Days 5 and 6 of each week count: h = 120 is day 5, a Saturday.
bool DIN4108_2Assessment::isWeekEnd(double h) {
	unsigned int day;
	double a;
	dayAndHour(h, day, a);
	const unsigned int weekday = day % 7; // the simulated year begins on a Monday
	return weekday == 5 || weekday == 6;
}


// Despite the name this serves both types of use, with 6 to 23 h or 7 to 18 h. It ignores the
// weekday, unlike usageTimeNonResidential(), so a Saturday at noon is daytime for an office too.
// Both ends belong to the window: 23.0 is inside, 23.1 outside.
bool DIN4108_2Assessment::residentialTime(double h) const {
	unsigned int day;
	double a;
	dayAndHour(h, day, a);
	return a >= dayStartHour() && a <= dayEndHour();
}


bool DIN4108_2Assessment::usageTimeNonResidential(double h) {
	unsigned int day;
	double a;
	dayAndHour(h, day, a);
	const unsigned int weekday = day % 7;
	return weekday < 5 && a >= 7 && a <= 18;
}


bool DIN4108_2Assessment::usageTime(double h) const {
	if (m_residential)
		return true;
	return usageTimeNonResidential(h);
}


// Limits are in 1/h, while the stored air changes are in 1/s. The largest double means no limit;
// an unknown type gets 0, which caps its applied night value to 0.
double DIN4108_2Assessment::maxEnhancedNightVentilation(VentilationType type) {
	switch (type) {
		case NORMAL_VENTILATION :		return 2.0;
		case CROSS_VENTILATION :		return 5.0;
		case MECHANICAL_VENTILATION :	return std::numeric_limits<double>::max();
		default :						return 0;
	}
}


// An entered 5 1/h is stored as 5/3600 and applied as 3/3600 1/s. The stored value stays as
// entered.
double DIN4108_2Assessment::appliedEnhancedDayVentilationValue() const {
	// the standard allows at most 3 1/h for day ventilation, whatever was entered
	return std::min(m_enhancedDayVentilationValue, MaxEnhancedDayVentilation / 3600);
}


double DIN4108_2Assessment::appliedEnhancedNightVentilationValue() const {
	// like the day value: at most the limit (1/h) of the kind of ventilation, whatever a
	// project file holds
	return std::min(m_enhancedNightVentilationValue, maxEnhancedNightVentilation() / 3600);
}


// Comparisons are strict: a room at exactly 23 C, or as warm as outside, gets no enhanced air
// change. The test for a positive value keeps an entry of 0 from replacing the basic air change in
// updateVentilationAirChange().
bool DIN4108_2Assessment::hasEnhancedDayVentilation(double roomTemperature, double outsideTemperature, double h) const {
	return m_enhancedDayVentilation
		&& residentialTime(h)
		&& roomTemperature > EnhancedDayVentilationTemperature
		&& roomTemperature > outsideTemperature
		&& m_enhancedDayVentilationValue > 0;
}


double DIN4108_2Assessment::enhancedDayVentilation(double roomTemperature, double outsideTemperature, double h) const {
	if (!hasEnhancedDayVentilation(roomTemperature, outsideTemperature, h))
		return 0;
	return appliedEnhancedDayVentilationValue();
}


// Applies outside the daytime window, so it excludes the day variant. The lower temperature bound
// is the heating set point, where heatingLoad() begins, so night air is not used to cool a room
// that is being heated.
bool DIN4108_2Assessment::hasEnhancedNightVentilation(double roomTemperature, double outsideTemperature, double h) const {
	return m_enhancedNightVentilation
		&& !residentialTime(h)
		&& roomTemperature > roomHeatingSetPointTemperature()
		&& roomTemperature > outsideTemperature
		&& m_enhancedNightVentilationValue > 0;
}


double DIN4108_2Assessment::enhancedNightVentilation(double roomTemperature, double outsideTemperature, double h) const {
	if (!hasEnhancedNightVentilation(roomTemperature, outsideTemperature, h))
		return 0;
	return appliedEnhancedNightVentilationValue();
}


// Non-residential buildings are taken as unattended at weekends, when just automated shading can
// still move.
bool DIN4108_2Assessment::isShadingPossible(double h) const {
	if (m_residential)
		return true;
	if (!isWeekEnd(h))
		return true;
	return m_shadingControlType == AUTOMATED_SHADING;
}


double DIN4108_2Assessment::normalRadiationLimit(double orientation) const {
	// The northern sector spans 0, hence the "or": 315 to 360 and 0 to 45, both borders included.
	// Angles are not normalised here, so they should lie within 0 to 360.
	const bool north = (orientation <= 45 || orientation >= 315);
	if (north)
		return m_residential ? 200 : 150;
	return m_residential ? 300 : 200;
}


// The result is a fraction, not a percentage. Example: a residential window facing south (limit
// 300 W/m2) with a shading factor of 0.25 returns 0.25 at 350 W/m2, but 1 at exactly 300.
double DIN4108_2Assessment::unshadedWindowPercentage(const ShadingType * shadingType, double h, double irradiance,
													 double orientation, double inclination) const
{
	// a window without shading device passes everything
	const double z = shadingType != nullptr ? shadingType->m_shadingFactor : 1.0;
	switch (m_shadingControlType) {
		case ALWAYS_SHADED :
			// A non-residential building at the weekend counts as unshaded even in this mode.
			return isShadingPossible(h) ? z : 1.0;
		case NO_SHADING :
			return 1.0;
		case AUTOMATED_SHADING :
			// Below 45 degrees the automatic control leaves the window open at any irradiance.
			// isShadingPossible() need not be asked here, as it is true for automated shading at
			// all times.
			if (inclination < 45)
				return 1.0;
			return irradiance > normalRadiationLimit(orientation) ? z : 1.0;
		default :
			return 1.0;
	}
}


double DIN4108_2Assessment::roomHeatingSetPointTemperature() const {
	return m_residential ? 20 : 21;
}


// Proportional control: a residential room at 19 C (292.15 K) lacks 1 K and gets 5000 W at the
// initial gain; from 18 C downwards the cap of 10000 W holds. A maximum power of 0 switches
// heating off.
double DIN4108_2Assessment::heatingLoad(double roomTemperature) const {
	if (m_maximumHeatingPower <= 0)
		return 0;
	const double dT = roomHeatingSetPointTemperature() + 273.15 - roomTemperature;
	if (dT <= 0)
		return 0;
	return std::min(m_maximumHeatingPower, m_slopeIdealHeating * dT);
}


double DIN4108_2Assessment::innerLoads(double h) const {
	if (m_residential)
		return 100.0 / 24;	// 100 Wh per m2 and day
	if (usageTime(h))
		return 144.0 / 11;	// 144 Wh per m2 and day over the 11 h from 7 to 18
	return 0;
}


// REGION_A and OTHER_REGION share the default of 25 C.
double DIN4108_2Assessment::referenceRoomTemperature() const {
	switch (m_climateRegion) {
		case REGION_B : return 26;
		case REGION_C : return 27;
		default :		return 25;
	}
}


// Mirror of heatingLoad() with negative loads, so std::max does the capping. In region B a room at
// 27 C gives dT = -1 and -5000 W, one at 29 C is held at -10000 W. m_passiveCooling is not tested
// here; a caller has to do that itself.
double DIN4108_2Assessment::coolingLoad(double roomTemperature) const {
	if (m_maximumPassiveCoolingPower <= 0)
		return 0;
	const double dT = referenceRoomTemperature() + 273.15 - roomTemperature;
	if (dT >= 0)
		return 0;
	return std::max(-m_maximumPassiveCoolingPower, m_slopeIdealCooling * dT);
}


int DIN4108_2Assessment::totalUsingHours() const {
	// 2871 = 261 working days * 11 h, the window of usageTimeNonResidential(); a year beginning on
	// a Monday has 52 * 5 + 1 working days.
	return m_residential ? 8760 : 2871;
}


int DIN4108_2Assessment::overtemperatureHours() const {
	return m_residential ? 1200 : 500;
}


void DIN4108_2Assessment::adjustSlope(double roomTemperature, double heatingLoad) {
	// No load means nothing to control, and at full power a steeper gain could not add heat. The
	// exact comparison works because heatingLoad() returns the maximum itself when it caps.
	if (heatingLoad == 0 || heatingLoad == m_maximumHeatingPower)
		return;
	const double dT = roomHeatingSetPointTemperature() + 273.15 - roomTemperature;
	// A deviation up to 0.2 K is tolerated. The negated form also returns for NaN, which would
	// pass a plain "dT <= 0.2" test.
	if (!(dT > 0.2))
		return;
	if (!(m_slopeIdealHeating < MAX_SLOPE))
		return;
	// Grows by 20 % per call, 5000 to 6000 to 7200, and is not lowered again here. Doing this
	// between steps keeps heatingLoad() the same function of temperature throughout a step.
	m_slopeIdealHeating = std::min(1.2 * m_slopeIdealHeating, MAX_SLOPE);
	ZEP::ZEP_Message(ZEP::FormatString("SlopeIdealHeating = %1 W/K\n").arg(m_slopeIdealHeating),
					 ZEP::MT_PROGRESS, "[HeatingModel::adjustSlope]", 2);
}


void DIN4108_2Assessment::adjustSlopeCooling(double roomTemperature, double coolingLoad) {
	if (!m_passiveCooling)
		return;
	// Cooling loads are negative, so full power is the negated maximum, as coolingLoad() returns
	// it when capped.
	if (coolingLoad == 0 || coolingLoad == -m_maximumPassiveCoolingPower)
		return;
	// Sign reversed against coolingLoad(): positive when the room is too warm.
	const double dT = roomTemperature - (273.15 + referenceRoomTemperature());
	if (!(dT > 0.2))
		return;
	if (!(m_slopeIdealCooling < MAX_SLOPE))
		return;
	m_slopeIdealCooling = std::min(1.2 * m_slopeIdealCooling, MAX_SLOPE);
	// Tested first so that the text is formatted just when it is wanted.
	if (ZEP::MessageHandlerRegistry::instance().messageHandler()->consoleVerbosityLevel() > 1)
		ZEP::ZEP_Message(ZEP::FormatString("SlopeIdealCooling = %1 W/K\n").arg(m_slopeIdealCooling),
						 ZEP::MT_PROGRESS, "[CoolingModel::adjustSlope]", 2);
}


double DIN4108_2Assessment::basicVentilationSetting(bool residential, bool inUsageTime, const Room * room) const {
	if (residential)
		return 0.5 / 3600;
	if (!inUsageTime)
		return 0.24 / 3600;
	// 4 m3 per m2 floor area and hour
	const char * const FUNC_ID = "[DIN4108_2Assessment::basicVentilationSetting]";
	// The room is needed in this last case alone; residential use and hours outside usage accept a
	// null pointer.
	if (room == nullptr)
		throw ZEP::Exception("Missing room for the air change of a non-residential building.", FUNC_ID);
	// Rejects zero, negative and NaN heights before the division. A height of 2.5 m gives 4 / 2.5
	// = 1.6 1/h.
	if (!(room->m_height > 0))
		throw ZEP::Exception(ZEP::FormatString("Invalid room height %1 m, the air change of a non-residential "
											   "building needs a room height > 0.").arg(room->m_height), FUNC_ID);
	return (4 / room->m_height) / 3600;
}


double DIN4108_2Assessment::basicVentilationValue(double h, const Room * room) const {
	return basicVentilationSetting(m_residential, usageTime(h), room);
}


// The order of the first two tests does not matter, as they need opposite results of
// residentialTime(). If the basic value throws, m_ventilationAirChange keeps its previous value.
double DIN4108_2Assessment::updateVentilationAirChange(double roomTemperature, double outsideTemperature,
													   double h, const Room * room)
{
	// the enhanced values replace the basic air change
	if (hasEnhancedDayVentilation(roomTemperature, outsideTemperature, h))
		m_ventilationAirChange = enhancedDayVentilation(roomTemperature, outsideTemperature, h);
	else if (hasEnhancedNightVentilation(roomTemperature, outsideTemperature, h))
		m_ventilationAirChange = enhancedNightVentilation(roomTemperature, outsideTemperature, h);
	else
		m_ventilationAirChange = basicVentilationValue(h, room);
	return m_ventilationAirChange;
}


void DIN4108_2Assessment::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("DIN4108_2Assessment");
	// Must precede CalculationMode: on reading, Active sets mode 1 and CalculationMode then
	// overrides it. In reverse order, mode 2 would come back as mode 1. Flags are written just
	// when true, so their absence relies on the reading object's default of false.
	if (m_active)
		writer.writeTextElement("Active", "true");
	// Enumerations are stored as numbers, so renumbering an enumerator changes the meaning of
	// existing files.
	writer.writeTextElement("CalculationMode", QString::number(static_cast<int>(m_calculationMode)));
	writer.writeTextElement("Residential", flagText(m_residential));
	writer.writeTextElement("ClimateRegion", QString::number(static_cast<int>(m_climateRegion)));
	if (m_enhancedDayVentilation)
		writer.writeTextElement("EnhancedDayVentilation", "true");
	if (m_enhancedNightVentilation)
		writer.writeTextElement("EnhancedNightVentilation", "true");
	writer.writeTextElement("ShadingControlType", QString::number(static_cast<int>(m_shadingControlType)));
	writer.writeTextElement("VentilationType", QString::number(static_cast<int>(m_nightVentilationType)));
	writer.writeTextElement("EnhancedDayVentilationValue", exactNumberText(m_enhancedDayVentilationValue));
	writer.writeTextElement("EnhancedNightVentilationValue", exactNumberText(m_enhancedNightVentilationValue));
	writer.writeTextElement("EnhancedDayVentilationExplanation", m_enhancedDayVentilationExplanation);
	writer.writeTextElement("EnhancedNightVentilationExplanation", m_enhancedNightVentilationExplanation);
	writer.writeTextElement("ShadingControlExplanation", m_shadingControlExplanation);
	writer.writeTextElement("MaximumHeatingPower", exactNumberText(m_maximumHeatingPower));
	if (m_passiveCooling)
		writer.writeTextElement("PassiveCooling", "true");
	writer.writeTextElement("MaximumPassiveCoolingPower", exactNumberText(m_maximumPassiveCoolingPower));
	writer.writeTextElement("PassiveCoolingExplanation", m_passiveCoolingExplanation);
	// the file's climate location is the region's then: the user's own is kept beside it
	if (m_calculationMode == DIN_ASSESSMENT && !m_userClimateLocation.isEmpty())
		writer.writeTextElement("UserClimateLocation", m_userClimateLocation);
	writer.writeEndElement();
}


// Members without an element keep their values, so defaults come from the constructor. An
// exception leaves the elements read before it applied. Malformed XML makes atEnd() true and ends
// the loop without an exception.
void DIN4108_2Assessment::readXML(QXmlStreamReader & reader) {
	const char * const FUNC_ID = "[DIN4108_2Assessment::readXML]";

	// Stores the value, then rejects negative and non-finite ones.
	auto readNonNegative = [&](double & member, const char * tag) {
		member = readDouble(reader);
		// The negated comparison also catches NaN. Zero passes, and so does text that is no
		// number, since readDouble() turns it into 0.
		if (!(member >= 0) || std::isinf(member))
			throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("DIN4108_2Assessment", "Invalid value for '%1'. Value "
								 "must be > than 0.")).arg(tag), FUNC_ID);
	};

	while (!reader.atEnd()) {
		reader.readNext();
		// Each branch below has to consume its child including the end tag; otherwise that tag
		// would be taken for the end of the whole element and the remaining children would be
		// lost.
		if (reader.isEndElement())
			break;
		if (!reader.isStartElement())
			continue;
		const QStringRef tag = reader.name();
		if (tag == QLatin1String("Active")) {
			m_active = readFlag(reader);
			m_calculationMode = m_active ? DIN_ASSESSMENT : USER_DEFINED;
		}
		else if (tag == QLatin1String("CalculationMode")) {
			const int n = readInteger(reader);
			// Checked before the cast, because this enumeration has no fixed underlying type and
			// the NUM_ value is a count, not a mode.
			if (n < 0 || n >= NUM_CALCULATION_MODES)
				throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("DIN4108_2Assessment", "Invalid value for 'CalculationMode'. "
									 "Value must be 0, 1 or 2.")), FUNC_ID);
			m_calculationMode = static_cast<CalculationMode>(n);
			// Modes 1 and 2 both count as active.
			m_active = (n != 0);
		}
		else if (tag == QLatin1String("Residential"))
			m_residential = readFlag(reader);
		else if (tag == QLatin1String("ClimateRegion")) {
			const int n = readInteger(reader);
			if (n < 0 || n >= NUM_CLIMATE_REGIONS)
				throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("DIN4108_2Assessment", "Invalid value for 'ClimateRegion'. "
									 "Value must be 0, 1, 2 or 3.")), FUNC_ID);
			m_climateRegion = static_cast<ClimateRegion>(n);
		}
		else if (tag == QLatin1String("EnhancedDayVentilation"))
			m_enhancedDayVentilation = readFlag(reader);
		else if (tag == QLatin1String("EnhancedNightVentilation"))
			m_enhancedNightVentilation = readFlag(reader);
		else if (tag == QLatin1String("ShadingControlType")) {
			const int n = readInteger(reader);
			if (n < 0 || n >= NUM_SHADING_CONTROL_TYPES)
				throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("DIN4108_2Assessment", "Invalid value for 'ShadingControlType'. "
									 "Value must be 0, 1, 2 or 3.")), FUNC_ID);
			m_shadingControlType = static_cast<ShadingControlType>(n);
		}
		else if (tag == QLatin1String("VentilationType")) {
			const int n = readInteger(reader);
			if (n < 0 || n >= NUM_VENTILATION_TYPES)
				throw ZEP::Exception(readerText(QT_TRANSLATE_NOOP("DIN4108_2Assessment", "Invalid value for 'VentilationType'. "
									 "Value must be 0, 1 or 2.")), FUNC_ID);
			m_nightVentilationType = static_cast<VentilationType>(n);
		}
		else if (tag == QLatin1String("EnhancedDayVentilationValue"))
			readNonNegative(m_enhancedDayVentilationValue, "EnhancedDayVentilationValue");
		else if (tag == QLatin1String("EnhancedNightVentilationValue"))
			readNonNegative(m_enhancedNightVentilationValue, "EnhancedNightVentilationValue");
		else if (tag == QLatin1String("EnhancedDayVentilationExplanation"))
			m_enhancedDayVentilationExplanation = readTextElement(reader);
		else if (tag == QLatin1String("EnhancedNightVentilationExplanation"))
			m_enhancedNightVentilationExplanation = readTextElement(reader);
		else if (tag == QLatin1String("ShadingControlExplanation"))
			m_shadingControlExplanation = readTextElement(reader);
		else if (tag == QLatin1String("PassiveCoolingExplanation"))
			m_passiveCoolingExplanation = readTextElement(reader);
		else if (tag == QLatin1String("MaximumHeatingPower"))
			readNonNegative(m_maximumHeatingPower, "MaximumHeatingPower");
		else if (tag == QLatin1String("PassiveCooling"))
			m_passiveCooling = readFlag(reader);
		else if (tag == QLatin1String("MaximumPassiveCoolingPower"))
			readNonNegative(m_maximumPassiveCoolingPower, "MaximumPassiveCoolingPower");
		else if (tag == QLatin1String("UserClimateLocation"))
			m_userClimateLocation = readTextElement(reader);
		else {
			// The name is copied into the message before reading on, since tag refers to the
			// reader's current element.
			ZEP::ZEP_Message(ZEP::FormatString("Found unknown element in DIN4108_2Assessment tag: '%1'.")
							 .arg(tag.toString().toStdString()), ZEP::MT_WARNING, FUNC_ID, 1);
			readUnknownElement(reader);
		}
	}
}

} // namespace MV
