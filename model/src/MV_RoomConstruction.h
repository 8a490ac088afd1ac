#ifndef MV_RoomConstructionH
#define MV_RoomConstructionH

#include <QCoreApplication>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_LinearSpline.h>
#include <ZEP_Path.h>

namespace MV {

class ConstructionType;
class Database;
class WindowType;
class ShadingType;

/*! One enclosing surface of the room with its window and shading, referring to the
	database items by id.
*/
class RoomConstruction {
	Q_DECLARE_TR_FUNCTIONS(RoomConstruction)
public:
	/*! Kind of construction. */
	enum Type {
		OUTSIDE				= 0,
		INSIDE				= 1,
		FIXED_TEMPERATURE	= 2
	};

	/*! Largest adjacent-zone temperature file accepted [bytes]. */
	static const long long MAX_ADJACENT_TEMPERATURE_FILE_SIZE = 16 * 1024 * 1024;

	RoomConstruction() = default;

	/*! Checks the construction against the database. On failure errorText receives a
		user message and false is returned; on success errorText is left alone. */
	bool isValid(const Database * db, QString & errorText) const;

	/*! Translated display name of a type. */
	static QString typeToString(Type t);

	/*! Writes one "RoomConstruction" element. */
	void writeXML(QXmlStreamWriter & writer) const;
	/*! Reads the element the reader stands on. Never throws; unknown children give a warning. */
	void readXML(QXmlStreamReader & reader);

	/*! The path of an adjacent-zone temperature file comes from a project file: throws
		ZEP::Exception unless it names a regular file of acceptable size. To be called
		before the file is opened. */
	static void checkAdjacentTemperatureFile(const ZEP::Path & path);

	/*! Id of the construction type; 0 = none. */
	unsigned int				m_constructionId = 0;
	/*! Id of the window type; 0 = no window. */
	unsigned int				m_windowId = 0;
	/*! Id of the shading type of the window; 0 = no shading. */
	unsigned int				m_shadingTypeId = 0;
	Type						m_type = OUTSIDE;
	/*! Azimuth of the outside surface [deg], 0 = north. */
	double						m_orientation = 270;
	/*! Inclination [deg], 0 = flat roof, 90 = wall. */
	double						m_inclination = 90;
	/*! Outside surface heat transfer resistance [m2K/W]. */
	double						m_Rse = 0.04;
	/*! Inside surface heat transfer resistance [m2K/W]. */
	double						m_Rsi = 0.13;
	/*! Vapour transfer coefficient of the inside surface [s/m]. */
	double						m_betaInside = 3e-8;
	/*! Vapour transfer coefficient of the outside surface [s/m]. */
	double						m_betaOutside = 2e-7;
	/*! Short-wave absorption coefficient of the outside surface. */
	double						m_absorption = 0.7;
	/*! KVD file with the temperature of the adjacent zone (FIXED_TEMPERATURE only). */
	ZEP::Path					m_adjacentTemperatureFile;
	/*! Temperature series of the adjacent zone, filled by the simulation model. */
	ZEP::LinearSpline			m_adjacentTemperatureSpline;
	/*! Constant temperature of the adjacent zone [K]. */
	double						m_adjacentTemperature = 285.15;
	/*! Relative humidity of the adjacent zone (0..1). */
	double						m_adjacentRelativeHumidity = 0.5;
	/*! Wall area without the windows [m2], the area of conduction through the wall; the
		surface's total area is m_area + m_windowArea. */
	double						m_area = 10;
	/*! Total window area [m2]. */
	double						m_windowArea = 0;
	/*! Resolved database items (not owned), set by the simulation model. */
	const ConstructionType *	m_constructionType = nullptr;
	const WindowType *			m_windowType = nullptr;
	const ShadingType *			m_shadingType = nullptr;
};

} // namespace MV

#endif // MV_RoomConstructionH
