#ifndef MV_RoomH
#define MV_RoomH

#include <vector>

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_CoolingModel.h"
#include "MV_DIN4108_2Assessment.h"
#include "MV_HeatingModel.h"
#include "MV_MechanicalVentilationModel.h"
#include "MV_MoistureLoads.h"
#include "MV_NaturalVentilationModel.h"
#include "MV_ProjectInformation.h"
#include "MV_RoomConstruction.h"
#include "MV_ShadingControlModel.h"
#include "MV_UserLoads.h"

namespace MV {

class Database;
class Material;
class ConstructionType;
class WindowType;
class ShadingType;

/*! The room that the system simulates: the project with everything the user enters.
	A value class; copies are independent. Constructions refer to database items by id.
*/
class Room {
public:
	/*! The room model a run uses: the standard one, or the detailed one with long-wave exchange,
		the distribution of transmitted sun and radiant internal gains. */
	enum RoomModel {
		STANDARD_ROOM_MODEL,
		DETAILED_ROOM_MODEL
	};

	/*! All members get their defaults, then the demonstration data is set. */
	Room();

	/*! Sets the demonstration room (geometry, four constructions, climate, heating). */
	void setTestData();

	/*! Room volume [m3]. */
	double volume() const { return m_area * m_height; }

	/*! Every schedule of the room, always in the same order. */
	std::vector<const Schedule *> schedules() const;
	/*! The schedules (in the order of schedules()) that a simulation of the room evaluates:
		those of the models switched on, and the occupancy, which the results count in every
		run; in the DIN 4108-2 assessment, which brings its own loads, besides the occupancy
		only the shading control's when the assessment leaves the shading to it. */
	std::vector<const Schedule *> schedulesInUse() const;
	/*! True when a simulation balances the room's moisture, the room has a moisture source
		within the simulated time, but nothing that takes moisture out of the room air: no air
		change (infiltration, natural or mechanical ventilation) and no dehumidification by
		the cooling model. Its moisture can then leave only through the constructions. */
	bool moistureHasNoOutlet() const;

	/*! Writes the project document with copies of every database item the constructions
		use. db must not be null. */
	void writeXML(QXmlStreamWriter & writer, const Database * db) const;
	/*! Reads a project document into this room and merges the embedded items into db.
		A document that is no project, and element contents that cannot be used
		(numbers, ids, types), raise a reader error naming the element; other invalid
		contents throw ZEP::Exception. The caller checks reader.error() afterwards.
		Nothing is merged into db after a reader error. A document of a newer program
		version is read with a warning. */
	void readXML(QXmlStreamReader & reader, Database & db);

	/*! The project document that writeXML() writes, as the file holds it. db must not be null. */
	QByteArray projectXml(const Database * db) const;
	/*! Writes the project into fileName through a temporary file that replaces the old
		file only when everything was written and synced. False otherwise, with the
		system's text of the cause in errorText and its errno in errorNumber (when given).
		A project that holds a number the reader would refuse (one that is no finite number) is
		not written: errorNumber is then 0 and errorText, in the interface language, names the
		element and the value. */
	bool writeProjectFile(const QString & fileName, const Database * db, QString & errorText,
						  int * errorNumber = nullptr) const;
	/*! Opens the project file and reads it with readXML(). Throws ZEP::Exception naming
		the file, and for errors in the document (malformed XML or content the readers
		refuse) the line and column. */
	void readProjectFile(const QString & fileName, Database & db);
	/*! Reads the project document as readProjectFile() reads the file fileName; the errors
		name fileName. */
	void readProject(const QByteArray & document, const QString & fileName, Database & db);

	void readRoomSection(QXmlStreamReader & reader);
	void readGeometrySection(QXmlStreamReader & reader);
	void readSimulationParametersSection(QXmlStreamReader & reader);

	/*! A construction that readXML() read otherwise than its file gives it, so that every
		part of the program counts one area: a window area without window type, or on a
		construction that has no windows, which the room model counts neither as wall nor
		as window. Read as the construction table makes such a row. */
	struct AreaReading {
		enum Kind {
			/*! An outside construction without window type: its window area became wall. */
			WINDOW_AREA_AS_WALL,
			/*! An inside construction or one to a zone of fixed temperature: its window area
				was left out, its wall stays. */
			WINDOW_AREA_LEFT_OUT
		};
		Kind			m_kind = WINDOW_AREA_AS_WALL;
		/*! Index into m_constructions (the Id of the room's table). */
		std::size_t		m_construction = 0;
		/*! The window area of the file [m2]. */
		double			m_windowArea = 0;
	};
	/*! What the last readXML() read so; not stored in the file. */
	std::vector<AreaReading>		m_areaReadings;

	/*! Path under which the project was last written; not stored in the file. */
	QString							m_projectFile;
	/*! Interface definition number of the simulation model; 0 is the default. */
	int								m_interfaceDefinition;
	/*! Floor area [m2]. */
	double							m_area;
	/*! Clear room height [m]. */
	double							m_height;
	/*! Specific heat capacity of the additional storage mass [J/kgK]. */
	double							m_additionalMassHeatCapacity;
	/*! Additional thermal storage mass [kg]. */
	double							m_additionalMass;
	/*! Convective fraction of the internal loads (0..1). */
	double							m_gammaHC;
	/*! Convective fraction of the solar loads (0..1). */
	double							m_gammaRad;
	/*! Initial temperature of air and constructions [C]. */
	double							m_TInitial;
	/*! Initial relative humidity (0..1). */
	double							m_RHInitial;
	/*! Output interval [s]. */
	double							m_outputTimeStep;
	bool							m_cyclicTwoYearSimulation;
	/*! End of the simulated period [s from the start of the year]. */
	double							m_simulationEndTime;
	/*! Start of the simulated period [s]. */
	double							m_simulationStartTime;
	bool							m_moistureBalanceEnabled;
	/*! Diffuse radiation on tilted surfaces by the Perez model. */
	bool							m_usePerezModel;
	/*! The room model of a run ("RoomModel"; a project without the element is standard). */
	RoomModel						m_roomModel;
	/*! Radiant fraction of the internal loads (0..1) that the detailed model puts onto the
		surfaces ("RadiantShareOfInternalLoads"). */
	double							m_radiantShareOfInternalLoads;
	/*! Limit of the over-temperature hours of the user's own evaluation [C]; not stored. */
	double							m_overTemperatureLimit;
	HeatingModel					m_heatingModel;
	CoolingModel					m_coolingModel;
	MechanicalVentilationModel		m_mechanicalVentilationModel;
	NaturalVentilationModel			m_naturalVentilationModel;
	MoistureLoads					m_moistureLoads;
	UserLoads						m_userLoads;
	/*! Holds one structural shading per construction after a project was read. */
	ShadingControlModel				m_shadingControlModel;
	/*! Enclosing constructions in the order of the user's table. */
	std::vector<RoomConstruction>	m_constructions;
	DIN4108_2Assessment				m_DIN4108_2Assessment;
	/*! Ground reflectance (0..1). */
	double							m_albedo;
	/*! Climate data file, relative to the climate databases. */
	QString							m_climateLocation;
	ProjectInformation				m_projectInformation;

private:
	/*! Reads the project document of device (open for reading); the errors name fileName. */
	void readDocument(QIODevice & device, const QString & fileName, Database & db);

	/*! Stores the embedded items in db, reusing equal ones, and redirects the room's
		references and the construction types' layers to the final ids. */
	void mergeEmbeddedItems(QList<Material> & materials, QList<ConstructionType> & constructionTypes,
							QList<WindowType> & windowTypes, QList<ShadingType> & shadingTypes, Database & db);
};


/*! Reads one list element of the embedded database into list (appending). Throws
	ZEP::Exception when an item leaves the reader in its error state. */
template <typename T>
void readSubSection(QXmlStreamReader & reader, QList<T> * list);

} // namespace MV

#endif // MV_RoomH
