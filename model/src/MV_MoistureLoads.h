#ifndef MV_MoistureLoadsH
#define MV_MoistureLoadsH

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_Schedule.h"

namespace MV {

/*! Moisture released into the room. */
class MoistureLoads {
public:
	MoistureLoads();

	/*! Moisture source [kg/s]. */
	void computeLoads(unsigned int hour, double t, double & moistureLoad) const;

	void readXML(QXmlStreamReader & reader);
	void writeXML(QXmlStreamWriter & writer) const;

	QString		m_name;
	/*! Moisture load [g/h]. */
	Schedule	m_moistureLoadSchedule;
};

} // namespace MV

#endif // MV_MoistureLoadsH
