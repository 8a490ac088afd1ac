#ifndef MV_UserLoadsH
#define MV_UserLoadsH

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_Schedule.h"

namespace MV {

/*! Internal heat gains of the room from occupants and equipment. */
class UserLoads {
public:
	UserLoads();

	/*! Floor area in m2; results: persons, their heat gain [W], equipment heat gain [W]. */
	void computeLoads(unsigned int hour, double t, double floorArea, double & occupancy,
					  double & personLoad, double & equipmentLoad) const;

	void readXML(QXmlStreamReader & reader);
	void writeXML(QXmlStreamWriter & writer) const;

	QString		m_name;
	/*! Equipment load [W per m2 floor area]. */
	Schedule	m_equipmentLoadSchedule;
	/*! Number of persons. */
	Schedule	m_occupancySchedule;
	/*! Heat gain per person [W]. */
	double		m_personLoad;
};

} // namespace MV

#endif // MV_UserLoadsH
