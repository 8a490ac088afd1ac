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


MoistAir moistAir(double vaporDensity, double temperature) {
	const double rhoA = (ZEP::GASPRESS_REF - ZEP::R_VAPOR * vaporDensity * temperature) / (ZEP::R_AIR * temperature);
	const double rho = vaporDensity + rhoA;
	return MoistAir{ rho, vaporDensity / rho, rhoA / rho };
}


void airExchangeFluxes(double m, double xv, double xa, double Tin, const MoistAir & room, double roomTemperature,
					   double & vaporFlux, double & heatFlux)
{
	vaporFlux = (xv - room.xv) * m;
	heatFlux = m * (xv * (ZEP::C_VAPOR * Tin + ZEP::H_EVAP) - room.xv * (ZEP::C_VAPOR * roomTemperature + ZEP::H_EVAP)
					+ xa * ZEP::C_AIR * Tin - room.xa * ZEP::C_AIR * roomTemperature);
}

} // namespace MV
