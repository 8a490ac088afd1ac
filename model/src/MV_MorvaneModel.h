#ifndef MV_MorvaneModelH
#define MV_MorvaneModelH

#include <cstdint>
#include <vector>

#include <QString>

#include "MV_Room.h"
#include "MV_RoomConstruction.h"
#include "MV_Climate.h"
#include "MV_ConstructionSolver.h"
#include "MV_Database.h"
#include "MV_DetailedRoomModel.h"

namespace MV {

/*! The room as a system of ordinary differential equations: wall blocks first (in the
	order of m_constructions), the room air node last. All values of the current
	evaluation are public so that outputs and reports can read them.
*/
class MorvaneModel {
public:
	MorvaneModel();
	virtual ~MorvaneModel();

	// the walls point into m_constructions and m_database: a copy would point into the original
	MorvaneModel(const MorvaneModel &) = delete;
	MorvaneModel & operator=(const MorvaneModel &) = delete;

	/*! Builds walls, state layout and initial conditions from m_room and a copy of db
		(m_database), so the caller may change or drop db afterwards. Throws ZEP::Exception. */
	void init(const Database & db);
	/*! Reads a project file into m_room, or where content is given that document under the
		file's name; embedded items go into db. */
	void readProject(const QString & fileName, Database & db, const QByteArray * content = nullptr);
	/*! Lists the climate databases and loads the climate file of the room's location. */
	void initClimate(const QString & climateDir, const QString & userClimateDir);

	/*! Climate at m_t. */
	void updateClimate();
	/*! Room and wall values from m_y. */
	void updateStates();
	/*! The same for the states y (n() values), which are copied into m_y on the way. */
	void updateStates(const double * y);
	/*! Room values and the walls' surface elements from m_y, bit for bit as updateStates()
		gives them: enough for updateLoads(), updateBoundaryFluxes() and the outputs. The
		walls' interiors and m_ydot stay behind (m_derivativesPending) until updateDerivatives(). */
	void updateStatesAtSurfaces();
	/*! All loads and boundary flows of the current evaluation. */
	void updateLoads();
	/*! m_ydot from the loads; completes the walls first when only their surfaces were updated. */
	void updateDerivatives();
	/*! The walls' surface fluxes from the loads, as updateDerivatives() sets them, without
		the walls' interiors. */
	void updateBoundaryFluxes();

	void printVersionStrings();

	// project, climate and the database items of this model (copies: the model and its
	// results never point into the caller's objects)
	Room								m_room;
	Climate								m_climate;
	/*! Copy of the database taken by init(); the constructions' type pointers and the wall
		elements' materials point into it. */
	Database							m_database;

	// walls
	std::vector<ConstructionSolver>		m_constructionSolvers;
	std::vector<std::uint32_t>			m_wallStateOffsets;
	std::uint32_t						m_constructionCount;
	std::vector<RoomConstruction>		m_constructions;
	std::vector<double>					m_radiantHeatingShares;
	std::vector<double>					m_radiantSolarShares;
	double								m_totalWallArea;

	// state vector and time
	std::uint32_t						m_n;
	std::uint32_t						m_balanceCount;
	double								m_t;
	double								m_hourOfYear;
	double								m_ambientTemperature;
	double								m_ambientRelativeHumidity;
	double								m_externalHeatFlow;
	/*! Radiant heat flow of a host [W]; the detailed room model puts it onto the surfaces. */
	double								m_externalRadiantHeatFlow;
	double								m_externalVaporFlow;
	std::vector<double>					m_y;
	std::vector<double>					m_ydot;

	// values of the current evaluation
	double								m_ambientVaporPressure;
	double								m_ambientSaturationPressure;
	double								m_ambientVaporDensity;
	double								m_roomTemperature;
	double								m_operativeTemperature;
	double								m_radiantTemperature;
	double								m_roomRelativeHumidity;
	double								m_roomVaporPressure;
	double								m_roomVaporDensity;
	double								m_dryAirDensity;
	double								m_heatingLoad;
	double								m_coolingLoad;
	double								m_dehumidificationVaporFlow;
	double								m_mechanicalVentilationHeatFlow;
	double								m_mechanicalVentilationVaporFlow;
	double								m_personLoad;
	double								m_equipmentLoad;
	double								m_naturalVentilationHeatFlow;
	double								m_naturalVentilationVaporFlow;
	double								m_moistureSourceEnthalpyFlow;
	double								m_moistureSourceVaporFlow;
	double								m_ventilationRate;
	double								m_dehumidificationLatentLoad;
	double								m_dehumidificationEnthalpyFlow;
	double								m_airConditioningPower;
	double								m_supplyFlowRate;
	double								m_occupancy;
	std::vector<double>					m_windowSolarGains;
	std::vector<double>					m_incidenceAngles;
	std::vector<double>					m_windowSHGC;
	std::vector<double>					m_structuralShadingFileFactors;
	std::vector<double>					m_structuralShadingFactors;
	std::vector<double>					m_shadingFactors;
	std::vector<double>					m_windowTransmissionHeatFlows;
	std::vector<double>					m_insideRadiantHeatFlows;
	std::vector<double>					m_insideConvectiveHeatFlows;
	std::vector<double>					m_insideVaporFlows;
	std::vector<double>					m_insideVaporEnthalpyFlows;
	std::vector<double>					m_windowSurfaceTemperatures;
	double								m_windowSolarGainsTotal;
	double								m_windowTransmissionTotal;
	double								m_wallConvectiveGainTotal;
	double								m_wallVaporGainTotal;
	double								m_wallVaporEnthalpyGainTotal;
	std::vector<double>					m_directRadiation;
	std::vector<double>					m_diffuseRadiation;
	std::vector<double>					m_globalRadiation;
	std::vector<double>					m_absorbedRadiation;

	/*! Per construction: solar surface index of the radiation model (0 = horizontal, also
		used for constructions that are not "Outside"). */
	std::vector<unsigned int>			m_solarSurfaceIndices;
	/*! Per construction: position of the room construction it was copied from. */
	std::vector<unsigned int>			m_roomConstructionIndices;

	/*! True after updateStatesAtSurfaces(): the walls' interiors and m_ydot still belong to
		an earlier state; updateDerivatives() brings them up to m_y. */
	bool								m_derivativesPending;

	/*! The detailed room model's coefficients and work values (inactive for the standard model). */
	DetailedRoomModel					m_detailedModel;
	/*! Detailed model: the share of the sun entering through the windows that heats the room air
		directly ("GammaRad") [W]. */
	double								m_windowSolarGainsAir;
	/*! Detailed model: sun that leaves through each window again [W]; m_windowSolarGains holds
		what the window lets in minus this. */
	std::vector<double>					m_windowSolarLosses;
	double								m_windowSolarLossTotal;

	/*! Structural shading entry of construction j, or nullptr. */
	const StructuralShading * structuralShading(unsigned int j) const;

private:
	/*! The room air node's values from m_y. */
	void updateRoomStates();
	/*! Reads the adjacent-zone temperature file of a fixed-temperature construction. */
	void prepareZoneTemperatureSeries(RoomConstruction & c, const QString & projectDir);
	/*! Step 7 of both room models for construction j: fills its radiation, incidence angle,
		shading factors and m_windowSHGC. Returns its window where sun falls through one, with
		Idir and Idiff [W/m2] and F, the unshaded share of the shading device; else nullptr. */
	const WindowType * updateSunOnSurface(unsigned int j, unsigned int hour, double tYear, double & Idir,
										  double & Idiff, double & F);
	/*! Detailed model: steps 7 to 10 of updateLoads() (sun, windows, room-side exchange, radiant
		temperature). */
	void updateSurfacesDetailed(unsigned int hour, double tYear);
	/*! Detailed model: the heat flows into the room air node [W]. */
	double airHeatGainsDetailed() const;
};

} // namespace MV

#endif // MV_MorvaneModelH
