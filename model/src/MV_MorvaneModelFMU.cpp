/*
 * Lets a co-simulation host drive the room model through numbered inputs and outputs.
 * Initialization loads project and climate, then evaluates the model once so that outputs can be
 * read. After that, inputs written by the host wait in m_inputCache until applyInputs() turns them
 * into the external heat and vapor flows, and updateIfModified() re-evaluates only what a changed
 * time, state or input makes necessary. Outputs are read straight from the values of the latest
 * evaluation.
 */
#include "MV_MorvaneModelFMU.h"

#include <memory>

#include <QCoreApplication>
#include <QString>

#include <ARO_ClimateDataLoader.h>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>

namespace MV {

MorvaneModelFMU::MorvaneModelFMU() :
	m_moistureInputs(false),
	m_argc(1),
	m_argv{nullptr, nullptr}
{
}


MorvaneModelFMU::~MorvaneModelFMU() {
	// before the arguments it was given
	m_application.reset();
}


void MorvaneModelFMU::init(const ZEP::Path & projectFile, const ZEP::Path & climateDirectory,
						   const QByteArray * project)
{
	const char * const FUNC_ID = "[MorvaneModelFMU::init]";
	try {
		const std::string climateDir = climateDirectory.absolutePath().str();
		// a host may have its own application object, and Qt allows only one
		if (m_application == nullptr && QCoreApplication::instance() == nullptr) {
			// QCoreApplication keeps references to argc and argv, so the text and the array are
			// members that outlive it.
			m_argv0 = QByteArray::fromStdString(climateDir);
			m_argv[0] = m_argv0.data();
			m_argv[1] = nullptr;
			m_argc = 1;
			m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
		}
		readProject(QString::fromStdString(projectFile.str()), m_database, project);
		// Needs the room just read. Either bit of the mask 48 (16 or 32) is enough, but the
		// moisture balance must be on too.
		m_moistureInputs = (m_room.m_interfaceDefinition & 48) != 0 && m_room.m_moistureBalanceEnabled;
		initClimate(QString::fromStdString(climateDir), QString());
		MorvaneModelInterface::init(m_database);
		updateClimate();
		updateStates();
		updateLoads();
		// Zeroed after updateLoads(), which sets loads, and before updateDerivatives(), so that
		// the initial m_ydot is formed without them.
		m_heatingLoad = 0;
		m_coolingLoad = 0;
		m_mechanicalVentilationHeatFlow = 0;
		m_dehumidificationLatentLoad = 0;
		m_airConditioningPower = 0;
		updateDerivatives();
	}
	catch (ZEP::Exception & ex) {
		// the export says it to the user, in the interface language where one is installed
		throw ZEP::Exception(ex, QCoreApplication::translate("MorvaneModelFMU", "Error during model initialization.")
							 .toStdString(), FUNC_ID);
	}
}


// Only stores the value; it acts at the next applyInputs(). Unknown references are ignored, as are
// the moisture inputs while the moisture balance is off.
void MorvaneModelFMU::setRealParameter(int valueReference, double value) {
	const bool moisture = m_room.m_moistureBalanceEnabled;
	switch (valueReference) {
		case 2001: m_inputCache.convectiveThermalLoad = value; break;
		case 2002: m_inputCache.radiantThermalLoad = value; break;
		case 2003: if (moisture) m_inputCache.vaporMassFlowRate = value; break;
		case 2004: if (moisture) m_inputCache.vaporEnthalpyFlow = value; break;
		case 2005: if (moisture) m_inputCache.liquidWaterMassFlowRate = value; break;
		default: break;
	}
}


// An unknown reference leaves value untouched.
void MorvaneModelFMU::getRealParameter(int valueReference, double & value) {
	const ARO::SolarRadiationModel & srm = m_climate.m_solarRadiationModel;
	const double * current = srm.m_climateDataLoader.m_currentData;
	// Truncates to the running hour, 12.7 to 12; negative times use hour 0, since converting a
	// negative double to unsigned is undefined.
	const unsigned int hour = m_hourOfYear > 0 ? static_cast<unsigned int>(m_hourOfYear) : 0;
	switch (valueReference) {
		case 1001: value = m_ambientTemperature; break;
		case 1002: value = m_ambientRelativeHumidity; break;
		case 1003: value = srm.m_sunPositionModel.m_azimuth; break;
		case 1004: value = srm.m_sunPositionModel.m_elevation; break;
		case 1005: value = current[ARO::ClimateDataLoader::DIRECT_RADIATION]; break;
		case 1006: value = current[ARO::ClimateDataLoader::DIFFUSE_RADIATION]; break;
		case 1007: value = current[ARO::ClimateDataLoader::WIND_VELOCITY]; break;
		case 1008: value = current[ARO::ClimateDataLoader::WIND_DIRECTION] * ZEP::PI / 180; break;
		case 1009: value = current[ARO::ClimateDataLoader::AIR_PRESSURE]; break;
		case 1010: value = m_roomTemperature; break;
		case 1011: value = m_radiantTemperature; break;
		case 1012:
			// Schedule values are in Celsius, the output in Kelvin: 20 becomes 293.15. Model type
			// 0 has no set point and reports -999.
			if (m_room.m_heatingModel.m_modelType != 0)
				value = m_room.m_heatingModel.m_setpointSchedule.value(hour, m_t) + 273.15;
			else
				value = -999;
			break;
		case 1013:
			if (m_room.m_coolingModel.m_modelType != 0)
				value = m_room.m_coolingModel.m_setpointSchedule.value(hour, m_t) + 273.15;
			else
				value = -999;
			break;
		case 1014: value = m_roomRelativeHumidity; break;
		case 1015: value = m_externalVaporFlow; break;
		case 1016: value = m_inputCache.vaporEnthalpyFlow; break;
		default: break;
	}
}


void MorvaneModelFMU::applyInputs() {
	// the standard room model has no radiant exchange inside: both loads go to the air
	if (m_detailedModel.m_active) {
		m_externalHeatFlow = m_inputCache.convectiveThermalLoad;
		m_externalRadiantHeatFlow = m_inputCache.radiantThermalLoad;
	}
	else
		m_externalHeatFlow = m_inputCache.convectiveThermalLoad + m_inputCache.radiantThermalLoad;
	if (m_moistureInputs) {
		// Adds to the value assigned above, so repeated calls do not accumulate.
		m_externalHeatFlow += m_inputCache.vaporEnthalpyFlow;
		m_externalVaporFlow = m_inputCache.vaporMassFlowRate + m_inputCache.liquidWaterMassFlowRate;
	}
}


void MorvaneModelFMU::updateFromModifiedInputQuantities() {
	applyInputs();
	updateDerivatives();
}


void MorvaneModelFMU::updateIfModified(double t, const double * y, bool inputsModified) {
	// Exact comparison, written negated so that a NaN also counts as a change.
	const bool changed = inputsModified || !(t == m_t);
	if (changed) {
		applyInputs();
		// through setTime, so that the hour of the year follows the time (the schedules
		// and set points are evaluated at that hour) and the climate cache stays valid
		setTime(t);
	}
	bool statesChanged = false;
	for (unsigned int i = 0; i < m_y.size(); ++i) {
		if (!(y[i] == m_y[i])) {
			statesChanged = true;
			break;
		}
	}
	// Also copies y into m_y, which the next call compares against.
	if (statesChanged)
		updateStates(y);
	if (changed || statesChanged) {
		updateLoads();
		updateDerivatives();
	}
	else if (m_derivativesPending) {
		// a completed step evaluated the surfaces only: the loads are those of these states
		updateDerivatives();
	}
}


void MorvaneModelFMU::completedIntegratorStep(double t, const double * y) {
	stepCompleted(t, y);
}

} // namespace MV
