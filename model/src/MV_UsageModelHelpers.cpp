#include "MV_UsageModelHelpers.h"

#include <algorithm>
#include <string>

#include <ZEP_Constants.h>
#include <ZEP_FormatString.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_messages.h>

#include "MV_Schedule.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

/*! Largest controller gain [W/K]. */
const double MAX_SLOPE = 500000;

/*! Daily-week set points: 'inside' from 8 to 16 h on week days, 'outside' otherwise. */
void setWorkingHourSetpoints(Schedule & schedule, double inside, double outside) {
	schedule.m_type = Schedule::DAILY_WEEK;
	schedule.m_constantValue = inside;
	fillWorkingHourProfiles(schedule, 8, 16, inside, outside);
}

} // namespace


void writeDoubleElement(QXmlStreamWriter & writer, const QString & tag, double value) {
	writer.writeTextElement(tag, exactNumberText(value));
}


void readModelTypeAttribute(const QXmlStreamReader & reader, const char * const * keywords, int count, int & modelType) {
	const QStringRef text = reader.attributes().value("modelType");
	for (int i = 0; i < count; ++i) {
		if (text == QLatin1String(keywords[i])) {
			modelType = i;
			return;
		}
	}
}


void writeModelStartElement(QXmlStreamWriter & writer, const char * element, const QString & name,
							const char * modelTypeKeyword)
{
	writer.writeStartElement(element);
	writer.writeAttribute("name", name);
	writer.writeAttribute("modelType", modelTypeKeyword);
}


void readChildElements(QXmlStreamReader & reader, const char * endTag, const char * owner, const char * funcId,
					   const ChildElementReader & readChild)
{
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isEndElement()) {
			if (endTag == nullptr || reader.name() == QLatin1String(endTag))
				break;
			continue;
		}
		if (!reader.isStartElement())
			continue;
		const QStringRef tag = reader.name();
		if (readChild(tag))
			continue;
		if (owner != nullptr)
			ZEP::ZEP_Message(ZEP::FormatString(std::string("Found unknown element in ") + owner + " tag: '%1'.")
							 .arg(tag.toString().toStdString()), ZEP::MT_WARNING, funcId, 1);
		readUnknownElement(reader);
	}
}


void increaseControllerSlope(double deviation, double & slope, const char * gainName, const char * funcId) {
	if (!(deviation > 0.2))
		return;
	if (slope >= MAX_SLOPE)
		return;
	slope = std::min(1.2 * slope, MAX_SLOPE);
	if (ZEP::MessageHandlerRegistry::instance().messageHandler()->consoleVerbosityLevel() > 1)
		ZEP::ZEP_Message(ZEP::FormatString(std::string(gainName) + " = %1 W/K\n").arg(slope), ZEP::MT_PROGRESS, funcId, 2);
}


void fillDayProfile(double * profile, unsigned int from, unsigned int to, double inside, double outside) {
	for (unsigned int i = 0; i < 24; ++i)
		profile[i] = (i >= from && i <= to) ? inside : outside;
}


void fillAllDayProfiles(Schedule & schedule, double value) {
	for (unsigned int i = 0; i < 24; ++i) {
		schedule.m_summerSchedule[i] = value;
		schedule.m_winterSchedule[i] = value;
		schedule.m_weekDaySchedule[i] = value;
		schedule.m_weekEndSchedule[i] = value;
	}
}


void fillWorkingHourProfiles(Schedule & schedule, unsigned int from, unsigned int to, double inside, double outside) {
	fillDayProfile(schedule.m_summerSchedule, from, to, inside, outside);
	fillDayProfile(schedule.m_weekDaySchedule, from, to, inside, outside);
	fillDayProfile(schedule.m_winterSchedule, 0, 23, outside, outside);
	fillDayProfile(schedule.m_weekEndSchedule, 0, 23, outside, outside);
}


void setDefaultCoolingSetpoints(Schedule & schedule) {
	setWorkingHourSetpoints(schedule, 26, 40);
}


void setDefaultHumiditySetpoints(Schedule & schedule) {
	setWorkingHourSetpoints(schedule, 50, 100);
}


void initCoolingSetpointSchedules(Schedule & setpoints, Schedule & humiditySetpoints) {
	setpoints.m_name = "ScheduleSetPoints";
	setDefaultCoolingSetpoints(setpoints);
	humiditySetpoints.m_name = "ScheduleHumiditySetPoints";
	setDefaultHumiditySetpoints(humiditySetpoints);
}


// The room state keeps its dry air at the constant density RHO_AIR: U = V*((RHO_AIR*C_AIR +
// C_VAPOR*rhov)*T + H_EVAP*rhov) (storage mass apart), vapour mass V*rhov. So the air exchange
// takes a volume V' dt of room air out and brings the same volume in, whose dry air has that
// density too (equal dry-air mass in and out), and counts each parcel as U counts it:
//   vapour  V' dt * (rhov_in - rhov_r)
//   energy  V' dt * (RHO_AIR*C_AIR*(Tin - T_r) + rhov_in*(C_VAPOR*Tin + H_EVAP) - rhov_r*(C_VAPOR*T_r + H_EVAP))
// Water and energy then balance exactly with the room state: air of the room's own state
// exchanges nothing, and vapour exchanged at the room temperature carries C_VAPOR*T + H_EVAP, as
// sources and walls count it, and leaves the temperature as it is. A mass flow at the outside
// air's density would bring in more dry air than leaves, whose C_AIR*T the room state has no
// place for. The dry-air term is the air change's heat without the moisture balance.
void airExchangeFluxes(double V, double rhovIn, double Tin, double roomVaporDensity, double roomTemperature,
					   double & vaporFlux, double & heatFlux)
{
	vaporFlux = V * (rhovIn - roomVaporDensity);
	heatFlux = V * (ZEP::RHO_AIR * ZEP::C_AIR * (Tin - roomTemperature)
					+ rhovIn * (ZEP::C_VAPOR * Tin + ZEP::H_EVAP)
					- roomVaporDensity * (ZEP::C_VAPOR * roomTemperature + ZEP::H_EVAP));
}

} // namespace MV
