/*
 * Computes how much outside air enters the room and the vapour and heat flows it brings.
 * computeLoads() first finds an air change per hour from the model type, the schedule and the
 * temperatures, then converts it with the room volume into a flow. Temperature limits are stored
 * in C but compared in K, so 273.15 is added on use. The constructor's defaults stay in force for
 * settings that readXML() does not find, and writeXML() uses the same element names.
 */
#include "MV_NaturalVentilationModel.h"

#include <algorithm>
#include <cmath>

#include <ZEP_Constants.h>
#include <ZEP_math.h>

#include "MV_UsageModelHelpers.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

// A keyword's position is its ModelType value, so the order here must follow the enum.
const char * const MODEL_TYPE_KEYWORDS[NaturalVentilationModel::NUM_MODEL_TYPES] = {
	"NONE", "SIMPLE", "MANAGED", "DIN"
};

/*! Temperature margin [K] over which the airing opens. */
const double OPENING_BAND = 0.2;

/*! Time of day in hours; an invalid time counts as -1 h -1 min. */
double hoursOfDay(const QTime & time) {
	return time.hour() + time.minute() / 60.0;
}

} // namespace


NaturalVentilationModel::NaturalVentilationModel() :
	m_modelType(NONE),
	m_baseAirChangeRate(0.5),
	m_baseAirChangeRateNight(0.24),
	m_minRoomTemperature(23),
	m_roomTemperatureDifference(0),
	m_minRoomTemperatureNight(20),
	m_roomTemperatureDifferenceNight(0),
	m_occupancyStartTime(6, 0),
	m_occupancyEndTime(23, 0),
	m_airChangeRate(0)
{
	m_airChangeSchedule.m_name = "ScheduleAirChangeRates";
	m_airChangeSchedule.m_type = Schedule::CONSTANT;
	m_airChangeSchedule.m_constantValue = 0.5;
	fillDayProfile(m_airChangeSchedule.m_summerSchedule, 0, 23, 0.75, 0.75);
	fillDayProfile(m_airChangeSchedule.m_winterSchedule, 0, 23, 0.25, 0.25);
	// Two airing hours, 7 and 20, stand out from the weekday base of 0.5.
	for (unsigned int i = 0; i < 24; ++i)
		m_airChangeSchedule.m_weekDaySchedule[i] = (i == 7 || i == 20) ? 1.2 : 0.5;
	fillDayProfile(m_airChangeSchedule.m_weekEndSchedule, 0, 23, 0.5, 0.5);
}


const char * NaturalVentilationModel::modelTypeKeyword(int type) {
	return keywordOfType(MODEL_TYPE_KEYWORDS, type);
}


void NaturalVentilationModel::computeLoads(bool moistureBalance, unsigned int hour, double t,
	double roomTemperature, double ambientTemperature, double roomVaporDensity, double ambientVaporDensity,
	double roomVolume, double & vaporFlux, double & heatFlux)
{
	// NONE and unknown types pass the switch with n still 0 and so exchange no air.
	m_airChangeRate = 0;
	double n = 0;
	switch (m_modelType) {
		case SIMPLE :
			n = m_airChangeSchedule.value(hour, t);
			break;

		case MANAGED : {
			// e is the excess over the minimum room temperature, d the excess over outside. Both
			// must be positive and the smaller one governs, so the rate moves from base to
			// scheduled value across OPENING_BAND. With the room at 24 C, a minimum of 23 C and
			// 23.9 C outside, e = 1 and d = 0.1, which is half the band.
			const double e = roomTemperature - (m_minRoomTemperature + 273.15);
			const double d = roomTemperature - ambientTemperature;
			const double base = m_baseAirChangeRate;
			n = base;
			if (e > 0 && d > 0)
				n = base + ZEP::scale2(std::min(e, d), OPENING_BAND) * (m_airChangeSchedule.value(hour, t) - base);
		} break;

		case DIN : {
			// Time of day comes from t itself: 108000 s are 1.25 days, so h = 6.
			const double days = t / 86400;
			const double h = 24 * (days - std::floor(days));
			// The start belongs to the day, the end to the night. The period cannot span midnight:
			// 22:00 to 6:00 matches no h, and the night values then hold all day. An invalid end
			// time has the same effect.
			const bool day = (hoursOfDay(m_occupancyStartTime) <= h && h < hoursOfDay(m_occupancyEndTime));
			double e, d, base;
			if (day) {
				e = roomTemperature - (m_minRoomTemperature + 273.15);
				// The required difference shifts the outside temperature: a room at 26 C with 24 C
				// outside and a required 3 K gives d = -1, and the base rate remains.
				d = roomTemperature - (m_roomTemperatureDifference + ambientTemperature);
				base = m_baseAirChangeRate;
			}
			else {
				e = roomTemperature - (m_minRoomTemperatureNight + 273.15);
				d = roomTemperature - (m_roomTemperatureDifferenceNight + ambientTemperature);
				base = m_baseAirChangeRateNight;
			}
			n = base;
			if (e > 0 && d > 0)
				n = base + ZEP::scale2(std::min(e, d), OPENING_BAND) * (m_airChangeSchedule.value(hour, t) - base);
		} break;

		default : ;
	}
	if (m_modelType == SIMPLE || m_modelType == MANAGED || m_modelType == DIN)
		m_airChangeRate = n;

	if (!moistureBalance) {
		vaporFlux = 0;
		// Sensible heat only, negative when it is colder outside. Dividing by 3600 turns changes
		// per hour into changes per second: 0.5 1/h in 72 m3 is 0.01 m3/s.
		heatFlux = n / 3600 * (ambientTemperature - roomTemperature) * ZEP::C_AIR * ZEP::RHO_AIR * roomVolume;
		return;
	}

	airExchangeFluxes(n / 3600 * roomVolume, ambientVaporDensity, ambientTemperature, roomVaporDensity,
					  roomTemperature, vaporFlux, heatFlux);
}


void NaturalVentilationModel::writeXML(QXmlStreamWriter & writer) const {
	Q_ASSERT(m_modelType >= 0 && m_modelType < NUM_MODEL_TYPES);
	writeModelStartElement(writer, "NaturalVentilationModel", m_name, modelTypeKeyword(m_modelType));
	m_airChangeSchedule.writeXML(writer, false);
	writeDoubleElement(writer, "MinTRoom", m_minRoomTemperature);
	writeDoubleElement(writer, "TRoomDifference", m_roomTemperatureDifference);
	// SetTRoom carries the night minimum and MinTRoom the day one; readXML() relies on the same
	// pairing.
	writeDoubleElement(writer, "SetTRoom", m_minRoomTemperatureNight);
	writeDoubleElement(writer, "TRoomDifferenceNight", m_roomTemperatureDifferenceNight);
	writeDoubleElement(writer, "BaseAirChangeRate", m_baseAirChangeRate);
	writeDoubleElement(writer, "BaseAirChangeRateNight", m_baseAirChangeRateNight);
	writer.writeTextElement("OccupancyStartTime", m_occupancyStartTime.toString(Qt::TextDate));
	writer.writeTextElement("OccupancyEndTime", m_occupancyEndTime.toString(Qt::TextDate));
	writer.writeEndElement();
}


void NaturalVentilationModel::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	readModelAttributes(reader, MODEL_TYPE_KEYWORDS, m_name, m_modelType);
	readModelChildElements(reader, "NaturalVentilationModel", "[NaturalVentilationModel::readXML]",
						   [this, &reader](const QStringRef & tag) {
		// Returning false tells readModelChildElements() that the element is unknown here. A time
		// text that does not parse gives an invalid QTime, which computeLoads() then treats as
		// lying before midnight.
		if (tag == QLatin1String("ScheduleAirChangeRates"))
			m_airChangeSchedule.readXML(reader);
		else if (tag == QLatin1String("MinTRoom"))
			m_minRoomTemperature = readDoubleElement(reader);
		else if (tag == QLatin1String("SetTRoom"))
			m_minRoomTemperatureNight = readDoubleElement(reader);
		else if (tag == QLatin1String("TRoomDifference"))
			m_roomTemperatureDifference = readDoubleElement(reader);
		else if (tag == QLatin1String("TRoomDifferenceNight"))
			m_roomTemperatureDifferenceNight = readDoubleElement(reader);
		else if (tag == QLatin1String("BaseAirChangeRate"))
			m_baseAirChangeRate = readDoubleElement(reader);
		else if (tag == QLatin1String("BaseAirChangeRateNight"))
			m_baseAirChangeRateNight = readDoubleElement(reader);
		else if (tag == QLatin1String("OccupancyStartTime"))
			m_occupancyStartTime = QTime::fromString(readTextElement(reader), Qt::TextDate);
		else if (tag == QLatin1String("OccupancyEndTime"))
			m_occupancyEndTime = QTime::fromString(readTextElement(reader), Qt::TextDate);
		else
			return false;
		return true;
	});
}

} // namespace MV
