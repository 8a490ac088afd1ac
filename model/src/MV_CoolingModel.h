#ifndef MV_CoolingModelH
#define MV_CoolingModelH

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_LinearSpline.h>

#include "MV_Schedule.h"

namespace MV {

/*! Ideal sensible cooling towards a scheduled set point with optional dehumidification
	towards a scheduled relative humidity, both limited by one maximum power.
*/
class CoolingModel {
public:
	enum ModelType {
		NONE	= 0,
		SIMPLE	= 1,
		NUM_MODEL_TYPES
	};

	CoolingModel();

	/*! Loads for the room air temperature [K] and vapour density [kg/m3]: sensible load [W] (<= 0),
		vapour flux into the room [kg/s] (<= 0), enthalpy of that vapour [W], latent load [W] (>= 0). */
	void computeLoads(bool moistureBalance, unsigned int hour, double t, double roomTemperature,
					  double roomVaporDensity, double & sensibleLoad, double & vaporFlux,
					  double & vaporEnthalpyFlux, double & latentLoad) const;
	/*! Tunes the slope after a completed integration step with that step's sensible load. */
	void adjustSlope(unsigned int hour, double t, double roomTemperature, double coolingLoad);

	void readXML(QXmlStreamReader & reader);
	void writeXML(QXmlStreamWriter & writer) const;

	static const char * modelTypeKeyword(int type);

	QString				m_name;
	int					m_modelType;
	/*! Maximum power for sensible and latent cooling together [W]. */
	double				m_maxPower;
	/*! Available power [W] over the set-point temperature [K]; used when valid. */
	ZEP::LinearSpline	m_maxPowerCurve;
	/*! Set points [C]. */
	Schedule			m_setpointSchedule;
	/*! Relative humidity set points [%]. */
	Schedule			m_humiditySetpointSchedule;
	/*! Controller gain [W/K]; run-time state, not stored. */
	double				m_slopeIdealCooling;
};

} // namespace MV

#endif // MV_CoolingModelH
