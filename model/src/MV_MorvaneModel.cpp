/*
 * Sets up the heat balance and, if enabled, the moisture balance of one room and its walls as a
 * system of differential equations, and evaluates their right-hand side. A run needs
 * readProject(), initClimate() and init() in this order; each evaluation then goes through
 * updateClimate(), one of the updateStates variants, updateLoads() and updateDerivatives(). These
 * share the state vector m_y and its derivative m_ydot: first one block per wall, then the one or
 * two entries of the room. Advancing m_y in time is left to the caller.
 */
#include "MV_MorvaneModel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QXmlStreamReader>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>
#include <ZEP_Path.h>
#include <ZEP_StringUtils.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitList.h>
#include <ZEP_Version.h>

#include <ARO_ClimateDataLoader.h>
#include <ARO_Constants.h>

#include "MV_Constants.h"
#include "MV_Database.h"
#include "MV_ConstructionType.h"
#include "MV_WindowType.h"
#include "MV_ShadingType.h"
#include "MV_StructuralShading.h"
#include "MV_VaporPressure.h"

namespace MV {

namespace {
// 365 days of 86400 s, so the model's year has no leap day.
const double SECONDS_PER_YEAR = 31536000;
// Multiplying by it turns degrees into radians, dividing turns radians into degrees.
const double DEG2RAD_FACTOR = 0.01745329252;
// the base library has no version constant of its own yet
const char * const ZEP_LIBRARY_VERSION = "5.0.0";

/*! A message of the initialisation in the interface language: the run shows it to the user. */
std::string translated(const char * text) {
	// The context "MorvaneModel" has to match the one in the QT_TRANSLATE_NOOP marks at the calls:
	// these only mark the text for extraction, the lookup happens here at run time.
	return QCoreApplication::translate("MorvaneModel", text).toStdString();
}

/*! The same with the one placeholder %1 filled. */
template <typename T>
std::string translated(const char * text, const T & value) {
	// QString::arg() fills the placeholder, so T must be a type it accepts, such as a number or a
	// QString; file names held as std::string are converted at the call.
	return QCoreApplication::translate("MorvaneModel", text).arg(value).toStdString();
}
}


// The values only keep the members defined until init() and the first evaluation replace them.
// Temperatures are in kelvin (278.15 K is 5 °C), the relative humidity is a fraction of 1.
MorvaneModel::MorvaneModel() :
	m_constructionCount(0),
	m_totalWallArea(0),
	m_n(0),
	m_balanceCount(0),
	m_t(0),
	m_hourOfYear(0),
	m_ambientTemperature(278.15),
	m_ambientRelativeHumidity(0.5),
	m_externalHeatFlow(0),
	m_externalRadiantHeatFlow(0),
	m_externalVaporFlow(0),
	m_ambientVaporPressure(0),
	m_ambientSaturationPressure(0),
	m_ambientVaporDensity(0),
	m_roomTemperature(0),
	m_operativeTemperature(0),
	m_radiantTemperature(0),
	m_roomRelativeHumidity(0),
	m_roomVaporPressure(0),
	m_roomVaporDensity(0),
	m_dryAirDensity(0),
	m_heatingLoad(0),
	m_coolingLoad(0),
	m_dehumidificationVaporFlow(0),
	m_mechanicalVentilationHeatFlow(0),
	m_mechanicalVentilationVaporFlow(0),
	m_personLoad(0),
	m_equipmentLoad(0),
	m_naturalVentilationHeatFlow(0),
	m_naturalVentilationVaporFlow(0),
	m_moistureSourceEnthalpyFlow(0),
	m_moistureSourceVaporFlow(0),
	m_ventilationRate(0),
	m_dehumidificationLatentLoad(0),
	m_dehumidificationEnthalpyFlow(0),
	m_airConditioningPower(0),
	m_supplyFlowRate(0),
	m_occupancy(0),
	m_windowSolarGainsTotal(0),
	m_windowTransmissionTotal(0),
	m_wallConvectiveGainTotal(0),
	m_wallVaporGainTotal(0),
	m_wallVaporEnthalpyGainTotal(0),
	m_derivativesPending(false),
	m_windowSolarGainsAir(0),
	m_windowSolarLossTotal(0)
{
}


MorvaneModel::~MorvaneModel() {
}


// Builds everything a run needs from m_room, the climate data and the database, and leaves the
// initial state in m_y at time 0. It may be called again: lists are cleared or reassigned first.
// Invalid input ends in a ZEP::Exception, after which the model may be half built and needs
// another successful init() before it is evaluated.
void MorvaneModel::init(const Database & db) {
	const char * const FUNC_ID = "[MorvaneModel::init]";
	// the model's own copy: whatever the caller deletes or replaces later, the model and
	// its results keep the items they were built from
	if (&db != &m_database)
		m_database = db;

	// 1. project directory
	QString projectDir = QDir::currentPath();
	// The folder of the project file is the base for relative file names; a project without a file
	// falls back to the current directory.
	if (!m_room.m_projectFile.isEmpty()) {
		QFileInfo fi(m_room.m_projectFile);
		QString abs = fi.absoluteFilePath();
		if (QDir::isAbsolutePath(abs))
			projectDir = QFileInfo(abs).absolutePath();
	}

	// 2. volume and storage mass
	const double V = m_room.volume();
	// Written as !(V > 0) instead of V <= 0 so that NaN is refused too. The volume is a divisor in
	// updateRoomStates().
	if (!(V > 0))
		throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Room volume must not be negative or zero.")), FUNC_ID);
	// floor area and height of a file may multiply past the largest number
	if (!std::isfinite(V))
		throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Room volume (floor area times height) must be a finite number.")), FUNC_ID);
	// Heat capacity of the storage mass as a whole. It is added to that of the room air, so the
	// mass always has the temperature of the air.
	const double Cm = m_room.m_additionalMassHeatCapacity * m_room.m_additionalMass;
	// a negative storage mass would make the room temperature undefined
	if (!(Cm >= 0) || !std::isfinite(Cm))
		throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Heat capacity of the additional mass must not be negative.")), FUNC_ID);

	// 3. solar radiation model, horizontal surface first
	ARO::SolarRadiationModel & srm = m_climate.m_solarRadiationModel;
	srm.m_albedo = m_room.m_albedo;
	// Added before the walls' surfaces. Constructions that are not outside keep index 0, but
	// updateSunOnSurface() returns for them before it would use the index.
	srm.addSurface(0, 0);

	// 4. climate data checks
	const bool moisture = m_room.m_moistureBalanceEnabled;
	const ARO::ClimateDataLoader & cl = srm.m_climateDataLoader;
	// Temperature has to be without any check bit, while the two radiation checks below let a
	// value of 1 pass. Humidity is checked only with the moisture balance, because only then are
	// vapour pressure and density derived from it.
	if (cl.m_checkBits[ARO::ClimateDataLoader::TEMPERATURE] != 0)
		throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Currently selected climate data has (partly) invalid/missing temperature data.")), FUNC_ID);
	if (cl.m_checkBits[ARO::ClimateDataLoader::DIRECT_RADIATION] > 1)
		throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Currently selected climate data has (partly) invalid/missing direction radiation data.")), FUNC_ID);
	if (cl.m_checkBits[ARO::ClimateDataLoader::DIFFUSE_RADIATION] > 1)
		throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Currently selected climate data has (partly) invalid/missing diffuse radiation data.")), FUNC_ID);
	if (moisture && cl.m_checkBits[ARO::ClimateDataLoader::RELATIVE_HUMIDITY] != 0)
		throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Currently selected climate data has (partly) invalid/missing relative humidity data.")), FUNC_ID);

	// 5. reset
	m_constructions.clear();
	// These lists are parallel to m_constructions: the same index j means the same wall in each,
	// so they are cleared and filled together.
	m_constructionSolvers.clear();
	m_wallStateOffsets.clear();
	m_solarSurfaceIndices.clear();
	m_roomConstructionIndices.clear();
	m_totalWallArea = 0;

	// 6. construction copies
	std::vector<StructuralShading> & shadings = m_room.m_shadingControlModel.m_structuralShading;
	// k counts the constructions of the room, j those in use; entries with Id 0 are left out. With
	// the Ids 3, 0, 5 the walls j = 0 and 1 come from k = 0 and 2. The structural shadings are
	// indexed by k, which is why m_roomConstructionIndices records it.
	for (unsigned int k = 0; k < m_room.m_constructions.size(); ++k) {
		if (m_room.m_constructions[k].m_constructionId == 0)
			continue;
		// The model works on copies, so the corrections below (window removed, area raised) do not
		// reach the project data in m_room. The reference c is valid only until the next
		// push_back().
		m_constructions.push_back(m_room.m_constructions[k]);
		RoomConstruction & c = m_constructions.back();
		unsigned int surfaceIdx = 0;
		if (c.m_type == RoomConstruction::OUTSIDE) {
			surfaceIdx = srm.addSurface(c.m_orientation * DEG2RAD_FACTOR, c.m_inclination * DEG2RAD_FACTOR);
			// The list of shadings may be shorter than the list of constructions; a wall beyond
			// its end has no structural shading, see structuralShading().
			if (c.m_windowId != 0 && k < shadings.size()) {
				try {
					shadings[k].initShadingDevice(c);
					shadings[k].updateAll(ZEP::Path(projectDir.toStdString()),
										  m_climate.locationData(m_room.m_climateLocation));
				}
				catch (ZEP::Exception & ex) {
					throw ZEP::Exception(ex, translated(QT_TRANSLATE_NOOP("MorvaneModel", "Error initializing structural shading for construction/wall #%1"), k), FUNC_ID);
				}
			}
		}
		else if (c.m_windowId != 0) {
			ZEP::ZEP_Message(ZEP::FormatString("Warning: Window specified for inside/floor construction #%1. "
				"Window type and area set to zero!").arg(k), ZEP::MT_WARNING, FUNC_ID, 1);
			// The window's area goes to the wall, so the surface as a whole keeps its size: 12 m²
			// of wall with a 2 m² window become 14 m² of wall. The Id must be cleared as well,
			// since updateSunOnSurface() throws for a window in a construction that is not
			// outside.
			c.m_windowId = 0;
			c.m_area += c.m_windowArea;
			c.m_windowArea = 0;
		}
		// an infinite area would take every share of the radiant heat and the sun
		if (!std::isfinite(c.m_area) || !std::isfinite(c.m_windowArea))
			throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Wall and window area of wall #%1 must be finite numbers."), k), FUNC_ID);
		// updateDerivatives() and updateBoundaryFluxes() divide by this area. Zero and negative
		// areas therefore become a tiny positive one, which hardly takes part in any sum or share.
		if (!(c.m_area >= 1e-8))
			c.m_area = 1e-8;
		if (c.m_absorption < 0)
			throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Adsorption coefficient of wall #%1 is negative but must be >= 0!"), k), FUNC_ID);
		// In the form !(x > 0) this test and the next one also catch NaN. m_Rsi is a divisor in
		// updateLoads().
		if (!(c.m_Rse > 0))
			throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Convective heat transfer coefficient R_ue of wall #%1 is negative or zero but must be > 0!"), k), FUNC_ID);
		if (!(c.m_Rsi > 0))
			throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Convective heat transfer coefficient R_ui of wall #%1 is negative or zero but must be > 0!"), k), FUNC_ID);
		// negative window areas would turn gains into losses
		if (c.m_windowArea < 0)
			throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Window area of wall #%1 must not be negative."), k), FUNC_ID);
		// Both indices are stored only after all checks have passed, once per copied construction,
		// which keeps them in step with m_constructions.
		m_solarSurfaceIndices.push_back(surfaceIdx);
		m_roomConstructionIndices.push_back(k);
	}

	// 7.
	m_constructionCount = static_cast<std::uint32_t>(m_constructions.size());
	ZEP::ZEP_Message(ZEP::FormatString(translated(QT_TRANSLATE_NOOP("MorvaneModel", "%1 constructions defined.")) + "\n")
					 .arg(m_constructionCount), ZEP::MT_PROGRESS, FUNC_ID, 1);

	// 8. types and wall solvers
	m_n = 0;
	m_constructionSolvers.reserve(m_constructionCount);
	for (unsigned int j = 0; j < m_constructionCount; ++j) {
		RoomConstruction & c = m_constructions[j];
		// The lookup goes to the model's own m_database, not to db. The type pointers stored below
		// lead into that copy, so it must not change as long as the walls are in use.
		const ConstructionType * ct = m_database.constructionById(c.m_constructionId);
		if (ct == nullptr)
			throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Construction type with Id '%1' not defined."), c.m_constructionId), FUNC_ID);
		ZEP::ZEP_Message(ZEP::FormatString(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Initializing construction #%1."))
										   + "\n").arg(j), ZEP::MT_PROGRESS, FUNC_ID, 1);
		c.m_constructionType = ct;
		c.m_windowType = nullptr;
		c.m_shadingType = nullptr;
		if (c.m_windowId != 0) {
			const WindowType * wt = m_database.windowById(c.m_windowId);
			if (wt == nullptr)
				throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Window type with Id '%1' not defined."), c.m_windowId), FUNC_ID);
			// The copies may bring along any pointer values, hence the reset above; from here on a
			// null m_windowType means a wall without window, a null m_shadingType a window without
			// shading device.
			c.m_windowType = wt;
			if (c.m_shadingTypeId != 0) {
				const ShadingType * st = m_database.shadingTypeById(c.m_shadingTypeId);
				if (st == nullptr)
					throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Shading type with Id '%1' not defined."), c.m_shadingTypeId), FUNC_ID);
				c.m_shadingType = st;
			}
		}
		else if (c.m_shadingTypeId != 0) {
			ZEP::ZEP_Message(ZEP::FormatString("Shading type (Id '%1') defined for construction #%2, but this "
				"construction has no window. Ignoring shading type.").arg(c.m_shadingTypeId).arg(j),
				ZEP::MT_WARNING, FUNC_ID, -1);
		}
		// Has to come before the solver's init(), which receives the wall with its type pointers
		// and its temperature series in place.
		if (c.m_type == RoomConstruction::FIXED_TEMPERATURE)
			prepareZoneTemperatureSeries(c, projectDir);
		else
			c.m_adjacentTemperatureSpline.clear();

		ConstructionSolver solver;
		try {
			solver.init(moisture, c, m_database.m_materials);
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, translated(QT_TRANSLATE_NOOP("MorvaneModel", "Error initializing construction with Id '%1'."), c.m_constructionId), FUNC_ID);
		}
		// a wall without elements has no surfaces to couple to
		if (solver.m_n < 2)
			throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Construction type with Id '%1' has no layers."), c.m_constructionId), FUNC_ID);
		m_constructionSolvers.push_back(solver);
		// Offsets count wall elements, not entries of m_y; every use multiplies them by
		// m_balanceCount. Walls of 10 and 12 elements get the offsets 0 and 10, so with two
		// balances their blocks start at entries 0 and 20.
		m_wallStateOffsets.push_back(m_n);
		m_n += solver.m_n;
		m_totalWallArea += c.m_area;
	}

	// Each area is finite by now, but their sum can still overflow to infinity, and dividing by it
	// would turn every share below into 0.
	if (!std::isfinite(m_totalWallArea))
		throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "The wall areas of the room add up to more than the largest number.")), FUNC_ID);

	// 9., 10.
	m_n += 1;
	ZEP::ZEP_Message(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Setting constructions finished.")) + "\n",
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	if (moisture) {
		ZEP::ZEP_Message(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Moisture balance enabled.")) + "\n",
						 ZEP::MT_PROGRESS, FUNC_ID, 1);
		m_balanceCount = 2;
	}
	else
		m_balanceCount = 1;
	// From here on m_n is the number of unknowns, no longer of elements. Walls of 10 and 12
	// elements plus the room make 23; with two balances m_n is 46, and the room owns the entries
	// 44 and 45.
	m_n *= m_balanceCount;

	// 11. per-construction lists
	std::vector<double> * lists[] = {
		&m_radiantHeatingShares, &m_radiantSolarShares, &m_windowSolarGains, &m_incidenceAngles,
		&m_windowSHGC, &m_structuralShadingFileFactors, &m_structuralShadingFactors, &m_shadingFactors,
		&m_windowTransmissionHeatFlows, &m_insideRadiantHeatFlows, &m_insideConvectiveHeatFlows,
		&m_insideVaporFlows, &m_insideVaporEnthalpyFlows, &m_windowSurfaceTemperatures,
		&m_directRadiation, &m_diffuseRadiation, &m_globalRadiation, &m_absorbedRadiation
	};
	// assign() also overwrites the values of an earlier run, which resize() would keep.
	for (std::vector<double> * l : lists)
		l->assign(m_constructionCount, 0.0);
	for (unsigned int j = 0; j < m_constructionCount; ++j) {
		// m_gammaHC is the part of the heating that goes straight to the air; the rest is radiated
		// to the walls by area. With 0.5 and walls of 10 and 30 m² the shares are 0.125 and 0.375,
		// which together with the air's 0.5 make 1. Solar gains are split likewise by m_gammaRad.
		// Without walls the loop does not run, so the total area of 0 is never a divisor.
		m_radiantHeatingShares[j] = (1 - m_room.m_gammaHC) * m_constructions[j].m_area / m_totalWallArea;
		m_radiantSolarShares[j] = (1 - m_room.m_gammaRad) * m_constructions[j].m_area / m_totalWallArea;
	}

	// 12.
	m_y.assign(m_n, 0.0);
	m_ydot.assign(m_n, 0.0);
	m_t = 0;

	// 13. room initial state
	const double T0 = m_room.m_TInitial + 273.15;
	// every derived value divides by the temperature
	if (!(T0 > 0) || !std::isfinite(T0))
		throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Initial room temperature must be above absolute zero.")), FUNC_ID);
	// The energy entries count from 0 K, so the initial temperature must be in kelvin before they
	// are formed.
	m_roomTemperature = T0;
	if (!moisture) {
		m_y[m_n - 1] = (V * ZEP::RHO_AIR * ZEP::C_AIR + Cm) * T0;
	}
	else {
		// Vapour density from the ideal gas law; m_RHInitial is a fraction. At 20 °C and 0.5 the
		// saturation pressure is about 2340 Pa, which gives 1170 / (462 * 293.15), or roughly
		// 0.0086 kg/m³.
		const double rhov0 = m_room.m_RHInitial * pSat(T0) / (ZEP::R_VAPOR * T0);
		// Enthalpy of storage mass, dry air and vapour, including the heat of evaporation.
		// updateRoomStates() solves this equation for the temperature, so a term changed here must
		// change there too, or the room would not start at T0.
		m_y[m_n - 2] = Cm * T0 + V * ((rhov0 * ZEP::C_VAPOR + ZEP::RHO_AIR * ZEP::C_AIR) * T0 + ZEP::H_EVAP * rhov0);
		m_y[m_n - 1] = V * rhov0;
	}

	// 14. walls
	for (unsigned int i = 0; i < m_constructionCount; ++i)
		m_constructionSolvers[i].computeIC(T0, m_room.m_RHInitial, &m_y[m_wallStateOffsets[i] * m_balanceCount]);

	// the room model, said once for the run
	m_windowSolarLosses.assign(m_constructionCount, 0.0);
	m_windowSolarGainsAir = 0;
	m_windowSolarLossTotal = 0;
	// A new object drops whatever an earlier init() left behind. The detailed model is initialised
	// with the whole MorvaneModel, so this comes after walls, types, lists and initial states are
	// ready.
	m_detailedModel = DetailedRoomModel();
	if (m_room.m_roomModel == Room::DETAILED_ROOM_MODEL)
		m_detailedModel.init(*this);
	else
		ZEP::ZEP_Message(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Room model: standard.")) + "\n",
						 ZEP::MT_PROGRESS, FUNC_ID, 1);

	// 15.
	ZEP::ZEP_Message(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Initial conditions calculated.")) + "\n",
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	// External flows are zeroed at the end, so a caller who wants them in the balance has to set
	// them after init().
	m_externalHeatFlow = 0;
	m_externalRadiantHeatFlow = 0;
	m_externalVaporFlow = 0;
}


// Reads the temperature series of the neighbouring zone and leaves it in c as a spline in kelvin
// that covers the whole year from 0 to SECONDS_PER_YEAR. Without a file name the spline stays
// empty, and updateClimate() then leaves the wall's m_adjacentTemperature alone. On an error the
// spline is emptied and the exception passed on, with file and construction named.
void MorvaneModel::prepareZoneTemperatureSeries(RoomConstruction & c, const QString & projectDir) {
	const char * const FUNC_ID = "[MorvaneModel::init]";
	const std::string configured = c.m_adjacentTemperatureFile.str();
	if (configured.empty()) {
		c.m_adjacentTemperatureSpline.clear();
		return;
	}
	try {
		ZEP::Path p(configured);
		// The name is tried as it stands first, a relative one thus against the current directory,
		// and only then below the project's folder.
		if (!p.isFile())
			p = ZEP::Path(projectDir.toStdString()) / configured;
		if (!p.isFile())
			throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Referenced climate data file '%1' does not exists."), QString::fromStdString(configured)), FUNC_ID);
		RoomConstruction::checkAdjacentTemperatureFile(p);
		std::vector<double> tp, vals;
		std::string comment, quantity, errmsg;
		ZEP::Unit unit;
		// Lower case makes the choice of reader independent of the spelling: KVD and kvd are the
		// same.
		std::string ext = ZEP::tolower_string(p.extension());
		ARO::ClimateDataLoader::ReadFunctionReturnValues res;
		if (ext == "kvd")
			res = ARO::ClimateDataLoader::readKVDFile(p, tp, vals, comment, quantity, unit, errmsg);
		else if (ext == "tsv")
			res = ARO::ClimateDataLoader::readCSVFile(p, tp, vals, quantity, unit, errmsg);
		else
			throw ZEP::Exception(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Unsupported format of climate data file '%1'."), QString::fromStdString(configured)), FUNC_ID);
		if (res != 0)
			throw ZEP::Exception(ARO::ClimateDataLoader::composeErrorText(res, p, errmsg), FUNC_ID);
		if (!comment.empty())
			ZEP::ZEP_Message(ZEP::FormatString("Read climate data from file '%1'\n-----\n%2-----\n").arg(configured).arg(comment),
							 ZEP::MT_PROGRESS, FUNC_ID, 1);
		else
			ZEP::ZEP_Message(ZEP::FormatString("Read climate data from file '%1'\n").arg(configured), ZEP::MT_PROGRESS, FUNC_ID, 1);
		ARO::ClimateDataLoader::checkForValidCyclicData(tp);
		const ZEP::Unit kelvin("K");
		// updateClimate() hands the spline's values on unchanged, so they are converted here once,
		// from the file's unit to the kelvin used throughout the model.
		for (double & v : vals)
			ZEP::UnitList::convert(unit, kelvin, v);
		ZEP::LinearSpline & s = c.m_adjacentTemperatureSpline;
		// This first spline serves only to find the value at the turn of the year; the final one
		// is built below from the completed points.
		s.setValues(tp, vals);
		std::string splineErr;
		if (!s.makeSpline(splineErr))
			throw ZEP::Exception(splineErr, FUNC_ID);
		// The data are taken as cyclic, so one value holds for both ends of the year, and the
		// series runs on without a jump from one year into the next. Hourly data from 0 to
		// 31532400 s already have their first point; they only get 31536000 s added, with the
		// value of time 0.
		const double z0 = ARO::ClimateDataLoader::interpolateCyclicData(s, 0);
		if (tp.front() != 0) {
			// Times and values have to grow in pairs, and z0 must be known before, as it comes
			// from the spline of the original points.
			tp.insert(tp.begin(), 0.0);
			vals.insert(vals.begin(), z0);
		}
		if (tp.back() != SECONDS_PER_YEAR) {
			tp.push_back(SECONDS_PER_YEAR);
			vals.push_back(z0);
		}
		s.setValues(tp, vals);
		if (!s.makeSpline(splineErr))
			throw ZEP::Exception(splineErr, FUNC_ID);
	}
	catch (ZEP::Exception & ex) {
		c.m_adjacentTemperatureSpline.clear();
		throw ZEP::Exception(ex, QCoreApplication::translate("MorvaneModel", "Error reading temperature spline from KVD file '%1' and for "
			"construction with ID %2.").arg(QString::fromStdString(configured)).arg(c.m_constructionId).toStdString(), FUNC_ID);
	}
}


// Fills m_room from the file, or from content if that is given; fileName then still serves for
// messages and as the project's location. Errors of the reader pass through to the caller.
void MorvaneModel::readProject(const QString & fileName, Database & db, const QByteArray * content) {
	const char * const FUNC_ID = "[MorvaneModel::readProject]";
	ZEP::ZEP_Message(translated(QT_TRANSLATE_NOOP("MorvaneModel", "Reading project file: %1"), fileName) + "\n",
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	// the errors name the file (and the line) themselves
	if (content == nullptr)
		m_room.readProjectFile(fileName, db);
	else
		m_room.readProject(*content, fileName, db);
	// Stored as an absolute path so that a later change of the working directory does not move the
	// folder from which init() resolves relative names.
	m_room.m_projectFile = QFileInfo(fileName).absoluteFilePath();
}


// Loads the climate of the room's location. It needs the room from readProject() and must run
// before init(), which checks the loaded data and adds the wall surfaces to the same radiation
// model. A location that is not found, or data that cannot be loaded, ends in an exception.
void MorvaneModel::initClimate(const QString & climateDir, const QString & userClimateDir) {
	const char * const FUNC_ID = "[MorvaneModel::initClimate]";
	m_climate.m_solarRadiationModel.m_usePerezModel = m_room.m_usePerezModel;
	m_climate.parseClimateDataDir(climateDir, userClimateDir);
	// The location has to equal one of the paths found, upper and lower case included.
	if (!m_climate.climateDataFilePaths().contains(m_room.m_climateLocation, Qt::CaseSensitive))
		throw ZEP::Exception(ZEP::FormatString("Missing climate data for location '%1'.").arg(m_room.m_climateLocation.toStdString()), FUNC_ID);
	if (!m_climate.loadClimateData(m_room.m_climateLocation))
		throw ZEP::Exception("Climata data initialization failed.", FUNC_ID);
	ARO::SolarRadiationModel & srm = m_climate.m_solarRadiationModel;
	// The file gives degrees, the sun position model gets radians: a latitude of 51 becomes 0.890.
	srm.m_sunPositionModel.m_latitude = srm.m_climateDataLoader.m_latitude * DEG2RAD_FACTOR;
	srm.m_sunPositionModel.m_longitude = srm.m_climateDataLoader.m_longitude * DEG2RAD_FACTOR;
}


// Brings all outdoor values to the time m_t. updateLoads() and updateDerivatives() read them from
// the members, so this has to run first whenever m_t has changed.
void MorvaneModel::updateClimate() {
	m_climate.update(m_t, m_room.m_moistureBalanceEnabled);
	const ARO::ClimateDataLoader & cl = m_climate.m_solarRadiationModel.m_climateDataLoader;
	// The loader's °C and percent become kelvin and a fraction of 1.
	m_ambientTemperature = cl.m_currentData[ARO::ClimateDataLoader::TEMPERATURE] + 273.15;
	m_ambientRelativeHumidity = cl.m_currentData[ARO::ClimateDataLoader::RELATIVE_HUMIDITY] / 100.0;
	if (m_room.m_moistureBalanceEnabled) {
		const double ps = pSat(m_ambientTemperature);
		m_ambientVaporPressure = m_ambientRelativeHumidity * ps;
		m_ambientSaturationPressure = ps;
		m_ambientVaporDensity = m_ambientVaporPressure / (ZEP::R_VAPOR * m_ambientTemperature);
	}
	else {
		// Without the moisture balance the vapour values are 0, so none is left from before; the
		// relative humidity above is set in either case.
		m_ambientVaporPressure = 0;
		m_ambientSaturationPressure = 0;
		m_ambientVaporDensity = 0;
	}
	// the end of a year counts as the end of the spline's year, not as the next year's start
	double ty = m_t;
	// 31536000 s stays as it is, 31539600 s becomes 3600 s, and 63072000 s gives a remainder of 0
	// and is set back to 31536000 s.
	if (ty > SECONDS_PER_YEAR) {
		ty = std::fmod(ty, SECONDS_PER_YEAR);
		if (ty == 0)
			ty = SECONDS_PER_YEAR;
	}
	for (RoomConstruction & c : m_constructions) {
		// Only walls with a series are updated; a fixed temperature without a file stays constant
		// over the run.
		if (c.m_type == RoomConstruction::FIXED_TEMPERATURE && c.m_adjacentTemperatureSpline.size() != 0)
			c.m_adjacentTemperature = c.m_adjacentTemperatureSpline.value(ty);
	}
	if (m_detailedModel.m_active)
		m_detailedModel.updateClimate(*this);
}


// Derives the room values and the complete wall profiles from m_y. As the walls are fully
// decomposed, updateDerivatives() has nothing left to catch up on.
void MorvaneModel::updateStates() {
	updateRoomStates();
	for (unsigned int i = 0; i < m_constructionCount; ++i)
		m_constructionSolvers[i].decompose(&m_y[m_wallStateOffsets[i] * m_balanceCount]);
	m_derivativesPending = false;
}


// Takes over a state vector from outside, which must have m_n entries in the layout of m_y, and
// derives all values from it. Afterwards m_y equals y. If y is m_y itself there is nothing to
// copy, and the plain variant does the work.
void MorvaneModel::updateStates(const double * y) {
	if (y == m_y.data()) {
		updateStates();
		return;
	}
	// the walls copy their blocks while they read them, the room's values follow
	for (unsigned int i = 0; i < m_constructionCount; ++i) {
		const std::size_t offset = std::size_t(m_wallStateOffsets[i]) * m_balanceCount;
		m_constructionSolvers[i].decompose(y + offset, &m_y[offset]);
	}
	// The last m_balanceCount entries belong to the room. They must be in m_y before
	// updateRoomStates(), which reads nothing but m_y.
	for (unsigned int i = m_n - m_balanceCount; i < m_n; ++i)
		m_y[i] = y[i];
	updateRoomStates();
	m_derivativesPending = false;
}


// The shorter variant for evaluations that may need no derivatives: the standard path of
// updateLoads() asks the walls only for their room-side surface values. The flag makes
// updateDerivatives() complete the walls if it is called after all.
void MorvaneModel::updateStatesAtSurfaces() {
	updateRoomStates();
	for (unsigned int i = 0; i < m_constructionCount; ++i)
		m_constructionSolvers[i].decomposeSurfaces(&m_y[m_wallStateOffsets[i] * m_balanceCount]);
	m_derivativesPending = true;
}


// The inverse of the initial state in init(): turns the room's stored energy and vapour mass back
// into temperature, humidity and pressure. It relies on the volume being positive, which init()
// has checked.
void MorvaneModel::updateRoomStates() {
	const double V = m_room.volume();
	const double rhoc = ZEP::RHO_AIR * ZEP::C_AIR;
	const double Cm = m_room.m_additionalMassHeatCapacity * m_room.m_additionalMass;
	if (m_room.m_moistureBalanceEnabled) {
		// A negative vapour mass, as a trial step of a solver may produce, counts as none; m_y
		// itself keeps its value.
		const double rhov = std::max(m_y[m_n - 1] / V, 0.0);
		m_roomVaporDensity = rhov;
		// Subtracting the latent part leaves the sensible heat, which is divided by the heat
		// capacity of dry air, vapour and storage mass. The density must therefore be known before
		// the temperature.
		const double T = (m_y[m_n - 2] - ZEP::H_EVAP * rhov * V) / (V * (rhoc + ZEP::C_VAPOR * rhov) + Cm);
		m_roomTemperature = T;
		m_roomVaporPressure = T * rhov * ZEP::R_VAPOR;
		m_roomRelativeHumidity = m_roomVaporPressure / pSat(T);
		// The dry air fills the pressure that the vapour leaves of GASPRESS_REF: (p - rhov *
		// R_VAPOR * T) / (R_AIR * T), written out term by term.
		m_dryAirDensity = ZEP::GASPRESS_REF / (ZEP::R_AIR * T) - ZEP::R_VAPOR * rhov / ZEP::R_AIR;
	}
	else {
		m_roomTemperature = m_y[m_n - 1] / (V * rhoc + Cm);
		m_roomRelativeHumidity = 0;
		m_roomVaporPressure = 0;
		m_dryAirDensity = 0;
	}
}


// Translates the wall index j into the room's index k, because walls without a construction type
// were left out in init(). Returns null for a wall beyond the end of the list, so callers have to
// test the result.
const StructuralShading * MorvaneModel::structuralShading(unsigned int j) const {
	const std::vector<StructuralShading> & s = m_room.m_shadingControlModel.m_structuralShading;
	unsigned int k = m_roomConstructionIndices[j];
	return k < s.size() ? &s[k] : nullptr;
}


// Computes and records sun, angle and shading of one wall. It returns the window type only if
// there is both sun and a window. Only then are all three output arguments set; after a null
// result the caller must not read them, since F in particular is never written on those paths.
const WindowType * MorvaneModel::updateSunOnSurface(unsigned int j, unsigned int h, double tYear, double & Idir,
	double & Idiff, double & F)
{
	const char * const FUNC_ID = "[MorvaneModel::updateLoads]";
	const RoomConstruction & c = m_constructions[j];
	if (c.m_type != RoomConstruction::OUTSIDE) {
		if (c.m_windowType != nullptr)
			throw ZEP::Exception("Cannot have window in inside construction!", FUNC_ID);
		m_absorbedRadiation[j] = m_globalRadiation[j] = m_directRadiation[j] = m_diffuseRadiation[j] = 0;
		// Here -180 and -1 mark entries that do not apply to a wall without sun; they are not
		// results to calculate with.
		m_incidenceAngles[j] = -180;
		m_windowSHGC[j] = m_structuralShadingFileFactors[j] = m_structuralShadingFactors[j] = m_shadingFactors[j] = -1;
		return nullptr;
	}
	double theta;
	m_climate.m_solarRadiationModel.radiationLoad(m_solarSurfaceIndices[j], Idir, Idiff, theta);
	// Kept in degrees, the unit in which the angle-dependent SHGC is looked up below.
	m_incidenceAngles[j] = theta / DEG2RAD_FACTOR;

	const StructuralShading * ss = structuralShading(j);
	// An empty series means no shading, a factor of 1. This and the next factor are only recorded
	// here; the window gain in updateLoads() takes its factor from zF().
	m_structuralShadingFactors[j] = (ss != nullptr && ss->m_shadingFactors.size() != 0)
			? ss->m_shadingFactors.value(tYear) : 1.0;
	m_structuralShadingFileFactors[j] = (ss != nullptr && ss->m_shadingFileFactors.size() != 0)
			? ss->m_shadingFileFactors.value(tYear) : 1.0;
	m_shadingFactors[j] = 1;

	const double I = Idir + Idiff;
	// At night the shading control is not asked at all and the SHGC is recorded as 0, in contrast
	// to the -1 of a sunlit wall without window.
	if (I < 1e-20) {
		m_globalRadiation[j] = m_directRadiation[j] = m_diffuseRadiation[j] = m_absorbedRadiation[j] = 0;
		m_windowSHGC[j] = 0;
		return nullptr;
	}
	m_globalRadiation[j] = I;
	m_directRadiation[j] = Idir;
	m_diffuseRadiation[j] = Idiff;
	// Per m² of wall, unlike the room-side flows, so updateDerivatives() passes it on without
	// dividing by the area. Shading does not reduce it.
	m_absorbedRadiation[j] = c.m_absorption * I;

	const WindowType * w = c.m_windowType;
	if (w == nullptr) {
		m_windowSHGC[j] = -1;
		return nullptr;
	}
	F = 1;
	if (c.m_shadingType != nullptr) {
		// F is the unshaded part of the window, 1 meaning fully open. An active assessment decides
		// with its own control, and gets the time in hours; if it is set to user-defined shading,
		// the room's control is used, which gets seconds.
		DIN4108_2Assessment & din = m_room.m_DIN4108_2Assessment;
		if (din.m_active && din.m_shadingControlType != DIN4108_2Assessment::USER_DEFINED_SHADING)
			F = din.unshadedWindowPercentage(c.m_shadingType, m_t / 3600, I, c.m_orientation, c.m_inclination);
		else
			F = m_room.m_shadingControlModel.unshadedWindowPercentage(c.m_shadingType, h, m_t, I,
																	  c.m_orientation, c.m_inclination);
		m_shadingFactors[j] = F;
	}
	// The curve over the angle scales the base value: 0.6 with a factor of 0.9 gives 0.54. A
	// window without a curve has the same SHGC at every angle.
	m_windowSHGC[j] = (w->m_relativeSHGC.size() != 0)
			? w->m_shgc * w->m_relativeSHGC.value(m_incidenceAngles[j]) : w->m_shgc;
	return w;
}


// Computes all heat and vapour flows for the current states and outdoor values, so updateClimate()
// and one of the updateStates variants must have run. Flows of the room balance count as positive
// into the room, since updateDerivatives() simply adds them up. The order matters: the sum of the
// window gains has to be complete before it is spread over the walls.
void MorvaneModel::updateLoads() {
	const unsigned int h = static_cast<unsigned int>(m_hourOfYear);
	const double Tr = m_roomTemperature;
	const double Ta = m_ambientTemperature;
	const double dT = Ta - Tr;
	const double V = m_room.volume();
	const double Afloor = m_room.m_area;
	const bool moisture = m_room.m_moistureBalanceEnabled;
	DIN4108_2Assessment & din = m_room.m_DIN4108_2Assessment;
	const bool dinMode = din.m_active;
	// schedules repeat every year, and so do the shading factors of the year
	const double tYear = m_t >= SECONDS_PER_YEAR ? std::fmod(m_t, SECONDS_PER_YEAR) : m_t;

	// 1. internal loads
	if (dinMode) {
		// The assessment has one value per m² for all internal loads; it is booked as equipment,
		// and persons are set to 0 so that nothing counts twice.
		m_personLoad = 0;
		m_equipmentLoad = din.innerLoads(m_t / 3600) * Afloor;
	}
	else
		m_room.m_userLoads.computeLoads(h, m_t, Afloor, m_occupancy, m_personLoad, m_equipmentLoad);

	// 2. heating
	if (dinMode)
		m_heatingLoad = din.heatingLoad(Tr);
	else
		m_room.m_heatingModel.computeLoads(h, m_t, Tr, m_heatingLoad);

	// 3., 4. cooling
	m_dehumidificationVaporFlow = 0;
	// The assessment does not compute these, and updateDerivatives() adds them in any case;
	// without the reset, old values would stay in the balance. The same holds for the mechanical
	// ventilation below.
	m_dehumidificationLatentLoad = 0;
	m_dehumidificationEnthalpyFlow = 0;
	if (dinMode)
		m_coolingLoad = din.m_passiveCooling ? din.coolingLoad(Tr) : 0.0;
	else
		m_room.m_coolingModel.computeLoads(moisture, h, m_t, Tr, m_roomVaporDensity, m_coolingLoad,
			m_dehumidificationVaporFlow, m_dehumidificationEnthalpyFlow, m_dehumidificationLatentLoad);

	// 5., 6. ventilation and moisture sources
	m_mechanicalVentilationHeatFlow = 0;
	m_mechanicalVentilationVaporFlow = 0;
	m_airConditioningPower = 0;
	m_supplyFlowRate = 0;
	if (dinMode) {
		m_naturalVentilationVaporFlow = 0;
		const double n = din.m_ventilationAirChange;
		// The air change is per second here and per hour in m_ventilationRate. With 0.5 per hour
		// (1.39e-4 per second), 50 m³, air of about 1200 J/(m³K) and outdoors 10 K colder, the
		// room loses some 83 W.
		m_naturalVentilationHeatFlow = dT * n * ZEP::C_AIR * ZEP::RHO_AIR * V;
		m_ventilationRate = 3600 * n;
	}
	else {
		m_room.m_mechanicalVentilationModel.computeLoads(moisture, h, m_t, Tr, Ta, m_roomVaporDensity,
			m_ambientVaporDensity, V, m_mechanicalVentilationVaporFlow, m_supplyFlowRate,
			m_mechanicalVentilationHeatFlow, m_airConditioningPower);
		m_room.m_naturalVentilationModel.computeLoads(moisture, h, m_t, Tr, Ta, m_roomVaporDensity,
			m_ambientVaporDensity, V, m_naturalVentilationVaporFlow, m_naturalVentilationHeatFlow);
		m_ventilationRate = m_room.m_naturalVentilationModel.m_airChangeRate;
		if (moisture) {
			m_room.m_moistureLoads.computeLoads(h, m_t, m_moistureSourceVaporFlow);
			// Vapour enters with the enthalpy it has at room temperature, in the same form as in
			// the room's state. Its release thus raises the humidity but leaves the temperature
			// unchanged.
			m_moistureSourceEnthalpyFlow = (Tr * ZEP::C_VAPOR + ZEP::H_EVAP) * m_moistureSourceVaporFlow;
		}
	}

	if (m_detailedModel.m_active) {
		// The detailed model takes over everything from the sun to the surface temperatures;
		// updateDerivatives() then asks airHeatGainsDetailed() for the sum of the air's gains.
		updateSurfacesDetailed(h, tYear);
		return;
	}

	// 7. solar radiation and window gains
	m_windowSolarGainsTotal = 0;
	for (unsigned int j = 0; j < m_constructionCount; ++j) {
		m_windowSolarGains[j] = 0;
		double Idir, Idiff, F;
		const WindowType * w = updateSunOnSurface(j, h, tYear, Idir, Idiff, F);
		if (w == nullptr)
			continue;
		const StructuralShading * ss = structuralShading(j);
		// Fixed parts of the building shade the window in addition to the movable device, so the
		// two factors multiply.
		if (ss != nullptr)
			F *= ss->zF(tYear);
		const double shgc = m_windowSHGC[j];
		const double Ag = m_constructions[j].m_windowArea * w->m_frameFactor;
		// Diffuse sun uses the base SHGC, direct sun the one for its angle. With 2 m² of window, a
		// frame factor of 0.7, F = 0.5, SHGC 0.6 and 0.54, and 100 and 300 W/m², this is 42 +
		// 113.4 = 155.4 W.
		const double Q = w->m_shgc * Ag * F * Idiff + shgc * Ag * F * Idir;
		m_windowSolarGains[j] = Q;
		m_windowSolarGainsTotal += Q;
	}

	// 8. room-side exchange
	m_windowTransmissionTotal = 0;
	m_wallConvectiveGainTotal = 0;
	m_wallVaporGainTotal = 0;
	m_wallVaporEnthalpyGainTotal = 0;
	for (unsigned int j = 0; j < m_constructionCount; ++j) {
		const RoomConstruction & c = m_constructions[j];
		const ConstructionSolver & S = m_constructionSolvers[j];
		if (c.m_type == RoomConstruction::OUTSIDE && c.m_windowType != nullptr) {
			// Steady heat flow through the window, without storage, negative when it is colder
			// outside: 2 m² with 1.3 W/(m²K) at -10 K give -26 W.
			m_windowTransmissionHeatFlows[j] = c.m_windowArea * c.m_windowType->m_uValue * dT;
			m_windowTransmissionTotal += m_windowTransmissionHeatFlows[j];
		}
		else
			m_windowTransmissionHeatFlows[j] = 0;
		const double thetaSi = S.roomSurfaceTemperature();
		// Positive from the room into the wall, hence the minus in the room's sum. A surface 2 K
		// below the air takes 2 / 0.13 * 10 = 154 W on 10 m² with m_Rsi = 0.13.
		m_insideConvectiveHeatFlows[j] = (Tr - thetaSi) / c.m_Rsi * c.m_area;
		m_wallConvectiveGainTotal -= m_insideConvectiveHeatFlows[j];
		if (moisture) {
			const double g = (m_roomVaporPressure - S.roomSurfaceVaporPressure()) * c.m_betaInside;
			m_insideVaporFlows[j] = g * c.m_area;
			// Vapour carries the enthalpy of the side it leaves: room air when it enters the wall,
			// the wall's surface when it comes back out.
			const double Tsrc = g > 0 ? Tr : thetaSi;
			m_insideVaporEnthalpyFlows[j] = (Tsrc * ZEP::C_VAPOR + ZEP::H_EVAP) * g * c.m_area;
			m_wallVaporGainTotal -= m_insideVaporFlows[j];
			m_wallVaporEnthalpyGainTotal -= m_insideVaporEnthalpyFlows[j];
		}
	}

	// 9. radiant heat to the walls
	for (unsigned int j = 0; j < m_constructionCount; ++j)
		m_insideRadiantHeatFlows[j] = m_windowSolarGainsTotal * m_radiantSolarShares[j]
				+ m_heatingLoad * m_radiantHeatingShares[j];

	// 10. radiant and operative temperature
	double S = 0, A = 0;
	for (unsigned int j = 0; j < m_constructionCount; ++j) {
		const RoomConstruction & c = m_constructions[j];
		m_windowSurfaceTemperatures[j] = 0;
		if (c.m_type == RoomConstruction::OUTSIDE && c.m_windowType != nullptr) {
			// The heat through the window drops over m_Rsi on the room side: with 0.13, 1.3
			// W/(m²K) and -20 K the pane is 3.4 K colder than the air.
			const double thetaW = Tr + c.m_Rsi * c.m_windowType->m_uValue * dT;
			m_windowSurfaceTemperatures[j] = thetaW;
			S += thetaW * c.m_windowArea;
			A += c.m_windowArea;
		}
		// Wall and window surfaces count by area; the sum is divided by the total area below.
		S += m_constructionSolvers[j].roomSurfaceTemperature() * c.m_area;
		A += c.m_area;
	}
	// without any surface the room air is the only reference
	m_radiantTemperature = A > 0 ? S / A : Tr;
	m_operativeTemperature = (Tr + m_radiantTemperature) / 2;
}


// Writes the time derivative of every entry of m_y into m_ydot, from the flows that updateLoads()
// has just computed; it must not run on flows of another state. The shares of heating and sun
// missing from the air's sum here reach the walls as radiant flows.
void MorvaneModel::updateDerivatives() {
	const std::uint32_t n = m_n;
	const double Q = m_detailedModel.m_active ? airHeatGainsDetailed()
			: m_room.m_gammaHC * m_heatingLoad + m_coolingLoad + m_mechanicalVentilationHeatFlow
			+ m_room.m_gammaRad * m_windowSolarGainsTotal + m_equipmentLoad + m_personLoad
			+ m_naturalVentilationHeatFlow + m_windowTransmissionTotal + m_wallConvectiveGainTotal
			+ m_externalHeatFlow;
	if (m_room.m_moistureBalanceEnabled) {
		// The energy entry contains latent heat, so each vapour flow booked in the next entry
		// needs its enthalpy here, or the temperature derived from the two would drift.
		m_ydot[n - 2] = Q + m_dehumidificationEnthalpyFlow + m_moistureSourceEnthalpyFlow + m_wallVaporEnthalpyGainTotal;
		m_ydot[n - 1] = m_naturalVentilationVaporFlow + m_mechanicalVentilationVaporFlow + m_dehumidificationVaporFlow
				+ m_moistureSourceVaporFlow + m_wallVaporGainTotal + m_externalVaporFlow;
	}
	else
		m_ydot[n - 1] = Q;
	// The divergences need the whole profile of a wall, not just its surface, so this has to
	// happen before the loop below. After a full updateStates() it is skipped.
	if (m_derivativesPending) {
		// the last evaluation stopped at the surfaces
		for (unsigned int i = 0; i < m_constructionCount; ++i)
			m_constructionSolvers[i].decompose(&m_y[m_wallStateOffsets[i] * m_balanceCount]);
		m_derivativesPending = false;
	}
	for (unsigned int i = 0; i < m_constructionCount; ++i) {
		const double A = m_constructions[i].m_area;
		// The solver works per m² while the room's flows are for the whole wall, hence the
		// division; init() has made sure the area is not 0. The results go to the wall's own block
		// of m_ydot.
		m_constructionSolvers[i].computeDivergences(m_insideConvectiveHeatFlows[i] / A,
			m_insideRadiantHeatFlows[i] / A, m_insideVaporFlows[i] / A, m_insideVaporEnthalpyFlows[i] / A,
			m_absorbedRadiation[i], m_ambientTemperature, m_roomTemperature, m_ambientVaporPressure,
			m_roomVaporPressure, &m_ydot[m_wallStateOffsets[i] * m_balanceCount]);
	}
}


// Gives the walls' boundary fluxes for the current state without touching m_ydot. It needs the
// flows of updateLoads(), just as updateDerivatives() does.
void MorvaneModel::updateBoundaryFluxes() {
	// the arguments of updateDerivatives(), so that the fluxes agree to the bit
	for (unsigned int i = 0; i < m_constructionCount; ++i) {
		const double A = m_constructions[i].m_area;
		m_constructionSolvers[i].computeBoundaryFluxes(m_insideConvectiveHeatFlows[i] / A,
			m_insideRadiantHeatFlows[i] / A, m_insideVaporFlows[i] / A, m_absorbedRadiation[i],
			m_ambientTemperature, m_roomTemperature, m_ambientVaporPressure, m_roomVaporPressure);
	}
}


void MorvaneModel::printVersionStrings() {
	const char * const FUNC_ID = "[MorvaneModel::printVersionStrings]";
	ZEP::Version::printCompilerVersion();
	ZEP::ZEP_Message("\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	// The label is padded to 49 characters, left-aligned, so that the version numbers stand in one
	// column.
	ZEP::ZEP_Message(ZEP::FormatString("%1%2\n").arg("MORVANE physical model and solver version", 49, std::ios_base::left).arg(LONG_VERSION), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("%1%2\n").arg("ZEP library version", 49, std::ios_base::left).arg(ZEP_LIBRARY_VERSION), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("%1%2\n").arg("ARO library version", 49, std::ios_base::left).arg(ARO::LONG_VERSION), ZEP::MT_PROGRESS, FUNC_ID, 1);
}

} // namespace MV
