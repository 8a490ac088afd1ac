#ifndef MV_HeatingModelH
#define MV_HeatingModelH

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_Schedule.h"

namespace MV {

/*! Ideal sensible heating towards a scheduled set point, limited by a maximum power.
	A proportional controller whose gain is stiffened during a run by adjustSlope().
*/
class HeatingModel {
public:
	enum ModelType {
		NONE	= 0,
		SIMPLE	= 1,
		NUM_MODEL_TYPES
	};

	HeatingModel();

	/*! Heating power [W] (>= 0) for the room air temperature [K]. */
	void computeLoads(unsigned int hour, double t, double roomTemperature, double & heatingLoad) const;
	/*! Tunes the slope after a completed integration step with that step's heating load. */
	void adjustSlope(unsigned int hour, double t, double roomTemperature, double heatingLoad);

	void readXML(QXmlStreamReader & reader);
	void writeXML(QXmlStreamWriter & writer) const;

	/*! Keyword of the XML attribute "modelType"; empty for an unknown type. */
	static const char * modelTypeKeyword(int type);

	QString		m_name;
	int			m_modelType;
	/*! Maximum heating power [W]. */
	double		m_maxPower;
	/*! Set points [C]. */
	Schedule	m_setpointSchedule;
	/*! Controller gain [W/K]; run-time state, not stored. */
	double		m_slopeIdealHeating;
};

} // namespace MV

#endif // MV_HeatingModelH
