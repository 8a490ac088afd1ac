#ifndef MV_MechanicalVentilationModelH
#define MV_MechanicalVentilationModelH

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_Schedule.h"

namespace MV {

/*! Mechanical ventilation of the room: a scheduled supply air flow with heat recovery
	(bypassed when the room is warmer than a set point), or supply air cooling that blows
	cooled outside air into the room while it is warmer than a scheduled set point.
*/
class MechanicalVentilationModel {
public:
	enum ModelType {
		NONE							= 0,
		MECHANICAL_VENTILATION			= 1,
		MECHANICAL_VENTILATION_COOLING	= 2,
		NUM_MODEL_TYPES
	};

	MechanicalVentilationModel();

	/*! Temperatures in K, vapour densities in kg/m3, volume in m3 (not used: flows are absolute).
		Results: vapour flux into the room [kg/s], supply air flow [m3/s], heat (with the moisture
		balance: enthalpy) flow into the room [W], cooling power of the supply air cooler [W] (<= 0). */
	void computeLoads(bool moistureBalance, unsigned int hour, double t, double roomTemperature,
					  double ambientTemperature, double roomVaporDensity, double ambientVaporDensity,
					  double roomVolume, double & vaporFlux, double & airFlow, double & heatFlux,
					  double & coolingLoad) const;

	void readXML(QXmlStreamReader & reader);
	void writeXML(QXmlStreamWriter & writer) const;

	static const char * modelTypeKeyword(int type);

	QString		m_name;
	int			m_modelType;
	/*! Supply air temperature of the supply air cooling [C]. */
	double		m_supplyTemperature;
	/*! Maximum supply air flow of the supply air cooling [m3/h]. */
	double		m_maxSupplyFlowRate;
	/*! Heat recovery efficiency, 0..1. */
	double		m_heatRecoveryEfficiency;
	/*! Room temperature around which the heat recovery is bypassed [C]. */
	double		m_heatRecoverySetpoint;
	/*! Room temperature above which the supply air cooling runs [C]. */
	Schedule	m_setpointSchedule;
	/*! Relative humidity set points [%]; kept with the model, used by no calculation. */
	Schedule	m_humiditySetpointSchedule;
	/*! Supply air flow [m3/h]. */
	Schedule	m_ventilationRateSchedule;
};

} // namespace MV

#endif // MV_MechanicalVentilationModelH
