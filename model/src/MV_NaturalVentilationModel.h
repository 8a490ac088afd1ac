#ifndef MV_NaturalVentilationModelH
#define MV_NaturalVentilationModelH

#include <QString>
#include <QTime>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_Schedule.h"

namespace MV {

/*! Air change with outside air by infiltration and window ventilation: a scheduled air
	change, or airing that raises a base air change towards the scheduled one while the room
	is warm enough and warmer than outside (with separate day and night values for DIN).
*/
class NaturalVentilationModel {
public:
	enum ModelType {
		NONE	= 0,
		SIMPLE	= 1,
		MANAGED	= 2,
		DIN		= 3,
		NUM_MODEL_TYPES
	};

	NaturalVentilationModel();

	/*! Temperatures in K, vapour densities in kg/m3, volume in m3, t in s from the start of the year.
		Results: vapour flux into the room [kg/s] and heat (with the moisture balance: enthalpy)
		flow into the room [W]. Stores the air change rate in m_airChangeRate. */
	void computeLoads(bool moistureBalance, unsigned int hour, double t, double roomTemperature,
					  double ambientTemperature, double roomVaporDensity, double ambientVaporDensity,
					  double roomVolume, double & vaporFlux, double & heatFlux);

	void readXML(QXmlStreamReader & reader);
	void writeXML(QXmlStreamWriter & writer) const;

	static const char * modelTypeKeyword(int type);

	QString		m_name;
	int			m_modelType;
	/*! Scheduled air change [1/h]. */
	Schedule	m_airChangeSchedule;
	/*! Base air change (day) [1/h]. */
	double		m_baseAirChangeRate;
	/*! Base air change at night [1/h]. */
	double		m_baseAirChangeRateNight;
	/*! Room temperature above which airing opens (day) [C]. */
	double		m_minRoomTemperature;
	/*! Required excess of the room over the outside temperature (day) [K]. */
	double		m_roomTemperatureDifference;
	/*! Room temperature above which airing opens at night [C]. */
	double		m_minRoomTemperatureNight;
	/*! Required excess of the room over the outside temperature at night [K]. */
	double		m_roomTemperatureDifferenceNight;
	QTime		m_occupancyStartTime;
	QTime		m_occupancyEndTime;
	/*! Air change [1/h] of the last computeLoads() call; not stored. */
	double		m_airChangeRate;
};

} // namespace MV

#endif // MV_NaturalVentilationModelH
