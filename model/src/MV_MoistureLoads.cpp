/*
 * Holds the moisture released into the room as one schedule in g/h, hands it out in kg/s and keeps
 * it, with its name, in the project's XML.
 */
#include "MV_MoistureLoads.h"

#include <QCoreApplication>

#include "MV_UsageModelHelpers.h"

namespace MV {

MoistureLoads::MoistureLoads() :
	m_name(QCoreApplication::translate("MoistureLoads", "Office"))
{
	// The same text as the tag that readXML() looks for; the two have to stay equal.
	m_moistureLoadSchedule.m_name = "ScheduleMoistureLoad";
	m_moistureLoadSchedule.m_type = Schedule::CONSTANT;
	m_moistureLoadSchedule.m_constantValue = 20;
	fillAllDayProfiles(m_moistureLoadSchedule, 0);
}


void MoistureLoads::computeLoads(unsigned int hour, double t, double & moistureLoad) const {
	// 1000 g per kg times 3600 s per h: the default of 20 g/h gives 5.56e-6 kg/s.
	moistureLoad = m_moistureLoadSchedule.value(hour, t) / 3600000.0; // g/h -> kg/s
}


void MoistureLoads::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("MoistureLoads");
	writer.writeAttribute("name", m_name);
	m_moistureLoadSchedule.writeXML(writer, false);
	writer.writeEndElement();
}


void MoistureLoads::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	m_name = reader.attributes().value("name").toString();
	// unknown children are skipped without a warning
	readChildElements(reader, nullptr, nullptr, nullptr, [this, &reader](const QStringRef & tag) {
		if (tag != QLatin1String("ScheduleMoistureLoad"))
			return false;
		m_moistureLoadSchedule.readXML(reader);
		return true;
	});
}

} // namespace MV
