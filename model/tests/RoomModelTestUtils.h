#ifndef RoomModelTestUtilsH
#define RoomModelTestUtilsH

// Message recording and the small database shared by the room model tests.

#include <string>
#include <vector>

#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include "MV_ConstructionType.h"
#include "MV_Database.h"
#include "MV_Material.h"
#include "MV_MorvaneModel.h"
#include "MV_WindowType.h"

namespace roomtest {

/*! Takes over the message handler for its lifetime and records what is reported. */
class RecordingHandler : public ZEP::MessageHandler {
public:
	RecordingHandler() { ZEP::MessageHandlerRegistry::instance().setMessageHandler(this); }
	~RecordingHandler() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
	void msg(const std::string & text, ZEP::msg_type_t type, const char *, int) override {
		if (type == ZEP::MT_ERROR) m_errors.push_back(text);
		if (type == ZEP::MT_WARNING) m_warnings.push_back(text);
		m_all += text;
	}
	std::vector<std::string>	m_errors;
	std::vector<std::string>	m_warnings;
	std::string					m_all;
};

/*! A room of the given floor area and height at 20 C and 50 %, without constructions, loads or
	models, the moisture balance off, a year of hourly outputs; its climate all zeros but the air
	pressure. */
inline void setupBareRoom(MV::MorvaneModel & m, double area, double height) {
	MV::Room & r = m.m_room;
	r.m_area = area;
	r.m_height = height;
	r.m_additionalMass = 0;
	r.m_additionalMassHeatCapacity = 0;
	r.m_TInitial = 20;
	r.m_RHInitial = 0.5;
	r.m_gammaHC = 1;
	r.m_gammaRad = 1;
	r.m_moistureBalanceEnabled = false;
	r.m_cyclicTwoYearSimulation = false;
	r.m_simulationStartTime = 0;
	r.m_simulationEndTime = 31536000;
	r.m_outputTimeStep = 3600;
	r.m_DIN4108_2Assessment.m_active = false;
	r.m_heatingModel.m_modelType = MV::HeatingModel::NONE;
	r.m_coolingModel.m_modelType = MV::CoolingModel::NONE;
	r.m_mechanicalVentilationModel.m_modelType = MV::MechanicalVentilationModel::NONE;
	r.m_naturalVentilationModel.m_modelType = MV::NaturalVentilationModel::NONE;
	r.m_userLoads.m_equipmentLoadSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_userLoads.m_equipmentLoadSchedule.m_constantValue = 0;
	r.m_userLoads.m_occupancySchedule.m_type = MV::Schedule::CONSTANT;
	r.m_userLoads.m_occupancySchedule.m_constantValue = 0;
	r.m_moistureLoads.m_moistureLoadSchedule.m_type = MV::Schedule::CONSTANT;
	r.m_moistureLoads.m_moistureLoadSchedule.m_constantValue = 0;
	r.m_constructions.clear();
	r.m_shadingControlModel.m_structuralShading.clear();

	ARO::ClimateDataLoader & cl = m.m_climate.m_solarRadiationModel.m_climateDataLoader;
	for (unsigned int k = 0; k < ARO::ClimateDataLoader::NUM_COMPONENTS; ++k) {
		cl.m_data[k].assign(8760, 0.0);
		cl.m_checkBits[k] = 0;
	}
	cl.m_data[ARO::ClimateDataLoader::AIR_PRESSURE].assign(8760, 101325);
	cl.m_timePoints.clear();
	cl.m_startYear = 2001;
}

const unsigned int CONCRETE = 1;
const unsigned int CT_WALL = 10;
const unsigned int WIN = 20;

/*! Concrete, a 20 cm concrete wall type and one window type. */
inline MV::Database makeWallDatabase() {
	MV::Database db;
	MV::Material concrete("en:Concrete", 2.0, 2000, 1000);
	concrete.init({0, 1}, {0, 100});
	db.m_materials[CONCRETE] = concrete;
	MV::ConstructionType ct;
	ct.m_d = {0.2};
	ct.m_materialIds = {CONCRETE};
	db.m_constructions[CT_WALL] = ct;
	db.m_windows[WIN] = MV::WindowType("en:Window", 0.7, 0.6, 1.8);
	return db;
}

} // namespace roomtest

#endif // RoomModelTestUtilsH
