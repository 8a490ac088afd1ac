#ifndef MV_ShadingControlModelH
#define MV_ShadingControlModelH

#include <vector>

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_Schedule.h"
#include "MV_StructuralShading.h"

namespace MV {

class RoomConstruction;
class ShadingType;

/*! Control of the movable shading devices (blinds, awnings) of the windows: always in
	use, in use by a schedule, or switched on by the irradiance on the window. Also holds
	the room's structural shadings, one per room construction by index.
*/
class ShadingControlModel {
public:
	enum ModelType {
		CONSTANT				= 0,
		SCHEDULED				= 1,
		INTENSITY_CONTROLLED	= 2,
		NUM_MODEL_TYPES
	};

	ShadingControlModel();

	/*! Fraction (0..1) of the radiation that passes the movable shading.
		\param shadingType Shading type of the window, not null.
		\param hour Hour of the year.
		\param t Simulation time [s].
		\param irradiance Total solar irradiance on the window [W/m2].
		\param orientation Azimuth of the window [deg], 0 north, 90 east.
		\param inclination Tilt of the window [deg], 0 horizontal, 90 vertical.
	*/
	double unshadedWindowPercentage(const ShadingType * shadingType, unsigned int hour, double t,
									double irradiance, double orientation, double inclination) const;

	/*! Writes the model; structural shadings only for constructions with a construction type. */
	void writeXML(QXmlStreamWriter & writer, const std::vector<RoomConstruction> & constructions) const;
	void readXML(QXmlStreamReader & reader);

	/*! Keyword of the XML attribute "modelType"; empty for an unknown type. */
	static const char * modelTypeKeyword(int type);

	QString							m_name;
	int								m_modelType;
	/*! Irradiance limits [W/m2] above which the device is used (intensity control). */
	double							m_maxRadiationIntensityHorizontal;
	double							m_maxRadiationIntensityWest;
	double							m_maxRadiationIntensityNorth;
	double							m_maxRadiationIntensitySouth;
	double							m_maxRadiationIntensityEast;
	/*! Fraction 0..1 of the full shading effect (scheduled control). */
	Schedule						m_shadingDegreeSchedule;
	/*! Structural shading of room construction i at index i. */
	std::vector<StructuralShading>	m_structuralShading;
	QString							m_structuralShadingDescription;

private:
	void readStructuralShadings(QXmlStreamReader & reader);
};

} // namespace MV

#endif // MV_ShadingControlModelH
