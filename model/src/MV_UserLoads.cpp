/*
 * Turns an occupancy and an equipment schedule into loads for a given hour, and stores these
 * settings as XML. The constructor sets defaults, readXML() overwrites those present in the
 * element, and computeLoads() evaluates the result.
 */
#include "MV_UserLoads.h"

#include <QCoreApplication>

#include "MV_UsageModelHelpers.h"

namespace MV {

UserLoads::UserLoads() :
	m_name(QCoreApplication::translate("UserLoads", "Office")),
	m_personLoad(80)
{
	m_equipmentLoadSchedule.m_name = "ScheduleEquipmentLoad";
	m_equipmentLoadSchedule.m_type = Schedule::CONSTANT;
	m_equipmentLoadSchedule.m_constantValue = 0;
	// Must precede the week day fill, whose nine entries 8 to 16 it would otherwise reset to 0.
	fillAllDayProfiles(m_equipmentLoadSchedule, 0);
	fillDayProfile(m_equipmentLoadSchedule.m_weekDaySchedule, 8, 16, 10, 0);

	m_occupancySchedule.m_name = "ScheduleOccupancy";
	m_occupancySchedule.m_type = Schedule::CONSTANT;
	m_occupancySchedule.m_constantValue = 4;
	fillAllDayProfiles(m_occupancySchedule, 0);
	fillDayProfile(m_occupancySchedule.m_weekDaySchedule, 8, 16, 4, 0);
}


// Person load scales with occupancy, equipment load with floor area: 4 persons at 80 give 320, a
// schedule value of 10 on 20 m2 gives 200.
void UserLoads::computeLoads(unsigned int hour, double t, double floorArea, double & occupancy,
							 double & personLoad, double & equipmentLoad) const
{
	occupancy = m_occupancySchedule.value(hour, t);
	personLoad = occupancy * m_personLoad;
	equipmentLoad = m_equipmentLoadSchedule.value(hour, t) * floorArea;
}


void UserLoads::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("UserLoads");
	writer.writeAttribute("name", m_name);
	writeDoubleElement(writer, "PersonLoad", m_personLoad);
	m_occupancySchedule.writeXML(writer, false);
	m_equipmentLoadSchedule.writeXML(writer, false);
	writer.writeEndElement();
}


// A missing child keeps its current value, but a missing name attribute empties m_name.
void UserLoads::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	m_name = reader.attributes().value("name").toString();
	// unknown children are skipped without a warning
	readChildElements(reader, nullptr, nullptr, nullptr, [this, &reader](const QStringRef & tag) {
		// Each branch must consume its child's end tag, since the loop stops at the first one it
		// meets.
		if (tag == QLatin1String("PersonLoad"))
			m_personLoad = readDoubleElement(reader);
		else if (tag == QLatin1String("ScheduleOccupancy"))
			m_occupancySchedule.readXML(reader);
		else if (tag == QLatin1String("ScheduleEquipmentLoad"))
			m_equipmentLoadSchedule.readXML(reader);
		else
			return false;
		return true;
	});
}

} // namespace MV
