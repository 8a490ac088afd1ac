/*
 * Computes the power of a proportional heating controller and carries its settings to and from
 * XML. computeLoads() turns set point and room temperature into a power; adjustSlope(), given that
 * power afterwards, may change the gain that later computeLoads() calls use. The gain is thus the
 * one value that a run alters.
 */
#include "MV_HeatingModel.h"

#include <algorithm>

#include "MV_UsageModelHelpers.h"

namespace MV {

namespace {

// Indexed by ModelType, so the keywords must keep the order of the enum.
const char * const MODEL_TYPE_KEYWORDS[HeatingModel::NUM_MODEL_TYPES] = { "NONE", "SIMPLE" };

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
	return keywordOfType(MODEL_TYPE_KEYWORDS, type);
}


void HeatingModel::computeLoads(unsigned int hour, double t, double roomTemperature, double & heatingLoad) const {
	if (m_modelType != SIMPLE) {
		heatingLoad = 0;
		return;
	}
	const double Tset = m_setpointSchedule.value(hour, t) + 273.15;
	// With 20 C set (293.15 K) and gain 5000, a room at 293.05 K gets about 500 W; at 292.15 K the
	// 5000 W are cut to the default 800 W, and a warmer room gets 0.
	heatingLoad = std::min(m_maxPower, std::max(0.0, m_slopeIdealHeating * (Tset - roomTemperature)));
}


void HeatingModel::adjustSlope(unsigned int hour, double t, double roomTemperature, double heatingLoad) {
	// At either limit the power no longer depends on the gain. Exact comparison works because
	// computeLoads() returns the limits themselves.
	if (heatingLoad == 0 || heatingLoad == m_maxPower)
		return;
	const double d = m_setpointSchedule.value(hour, t) + 273.15 - roomTemperature;
	increaseControllerSlope(d, m_slopeIdealHeating, "SlopeIdealHeating", "[HeatingModel::adjustSlope]");
}


void HeatingModel::writeXML(QXmlStreamWriter & writer) const {
	Q_ASSERT(m_modelType >= 0 && m_modelType < NUM_MODEL_TYPES);
	writeModelStartElement(writer, "HeatingModel", m_name, modelTypeKeyword(m_modelType));
	writeDoubleElement(writer, "MaxPower", m_maxPower);
	m_setpointSchedule.writeXML(writer, false);
	writer.writeEndElement();
}


void HeatingModel::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	readModelAttributes(reader, MODEL_TYPE_KEYWORDS, m_name, m_modelType);
	readModelChildElements(reader, "HeatingModel", "HeatingModel::readXML()",
						   [this, &reader](const QStringRef & tag) {
		if (tag == QLatin1String("MaxPower"))
			m_maxPower = readDoubleElement(reader);
		else if (tag == QLatin1String("ScheduleSetPoints"))
			m_setpointSchedule.readXML(reader);
		else
			return false;
		return true;
	});
}

} // namespace MV
