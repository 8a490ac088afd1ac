#include "MV_HeatingModel.h"

#include <algorithm>

#include <ZEP_FormatString.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_messages.h>

#include "MV_UsageModelHelpers.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

const char * const MODEL_TYPE_KEYWORDS[HeatingModel::NUM_MODEL_TYPES] = { "NONE", "SIMPLE" };

/*! Largest controller gain [W/K]. */
const double MAX_SLOPE = 500000;

} // namespace


HeatingModel::HeatingModel() :
	m_modelType(NONE),
	m_maxPower(800),
	m_slopeIdealHeating(5000)
{
	m_setpointSchedule.m_name = "ScheduleSetPoints";
	m_setpointSchedule.m_type = Schedule::DAILY_WEEK;
	m_setpointSchedule.m_constantValue = 20;
	fillDayProfile(m_setpointSchedule.m_summerSchedule, 0, 23, 8, 8);
	fillDayProfile(m_setpointSchedule.m_winterSchedule, 6, 21, 20, 16);
	fillDayProfile(m_setpointSchedule.m_weekDaySchedule, 6, 21, 20, 16);
	fillDayProfile(m_setpointSchedule.m_weekEndSchedule, 0, 23, 20, 20);
}


const char * HeatingModel::modelTypeKeyword(int type) {
	if (type < 0 || type >= NUM_MODEL_TYPES)
		return "";
	return MODEL_TYPE_KEYWORDS[type];
}


void HeatingModel::computeLoads(unsigned int hour, double t, double roomTemperature, double & heatingLoad) const {
	if (m_modelType != SIMPLE) {
		heatingLoad = 0;
		return;
	}
	const double Tset = m_setpointSchedule.value(hour, t) + 273.15;
	heatingLoad = std::min(m_maxPower, std::max(0.0, m_slopeIdealHeating * (Tset - roomTemperature)));
}


void HeatingModel::adjustSlope(unsigned int hour, double t, double roomTemperature, double heatingLoad) {
	if (heatingLoad == 0 || heatingLoad == m_maxPower)
		return;
	const double d = m_setpointSchedule.value(hour, t) + 273.15 - roomTemperature;
	if (!(d > 0.2))
		return;
	if (m_slopeIdealHeating >= MAX_SLOPE)
		return;
	m_slopeIdealHeating = std::min(1.2 * m_slopeIdealHeating, MAX_SLOPE);
	if (ZEP::MessageHandlerRegistry::instance().messageHandler()->consoleVerbosityLevel() > 1)
		ZEP::ZEP_Message(ZEP::FormatString("SlopeIdealHeating = %1 W/K\n").arg(m_slopeIdealHeating),
						 ZEP::MT_PROGRESS, "[HeatingModel::adjustSlope]", 2);
}


void HeatingModel::writeXML(QXmlStreamWriter & writer) const {
	Q_ASSERT(m_modelType >= 0 && m_modelType < NUM_MODEL_TYPES);
	writer.writeStartElement("HeatingModel");
	writer.writeAttribute("name", m_name);
	writer.writeAttribute("modelType", modelTypeKeyword(m_modelType));
	writeDoubleElement(writer, "MaxPower", m_maxPower);
	m_setpointSchedule.writeXML(writer, false);
	writer.writeEndElement();
}


void HeatingModel::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	m_name = reader.attributes().value("name").toString();
	readModelTypeAttribute(reader, MODEL_TYPE_KEYWORDS, NUM_MODEL_TYPES, m_modelType);
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isEndElement()) {
			if (reader.name() == QLatin1String("HeatingModel"))
				break;
			continue;
		}
		if (!reader.isStartElement())
			continue;
		const QStringRef tag = reader.name();
		if (tag == QLatin1String("MaxPower"))
			m_maxPower = readDoubleElement(reader);
		else if (tag == QLatin1String("ScheduleSetPoints"))
			m_setpointSchedule.readXML(reader);
		else {
			ZEP::ZEP_Message(ZEP::FormatString("Found unknown element in HeatingModel tag: '%1'.").arg(tag.toString().toStdString()),
							 ZEP::MT_WARNING, "HeatingModel::readXML()", 1);
			readUnknownElement(reader);
		}
	}
}

} // namespace MV
