/*
 * Calculates the air, vapour and heat flows that mechanical ventilation brings into a room, and
 * stores the model's settings as XML. computeLoads() picks one of two branches by m_modelType and
 * keeps no state between calls; it depends only on its arguments and on the members set by the
 * constructor, readXML() or direct access. Settings are held in Celsius and m3/h while the
 * calculation runs in kelvin and m3/s, so each branch converts them first.
 */
#include "MV_MechanicalVentilationModel.h"

#include <algorithm>

#include <ZEP_Constants.h>
#include <ZEP_math.h>

#include "MV_UsageModelHelpers.h"
#include "MV_VaporPressure.h"

namespace MV {

namespace {

// Indexed by ModelType, so the order must follow the enum values. The same table serves writing
// and reading, and a changed keyword would no longer match existing files.
const char * const MODEL_TYPE_KEYWORDS[MechanicalVentilationModel::NUM_MODEL_TYPES] = {
	"NONE", "MECHANICAL_VENTILATION", "MECHANICAL_VENTILATION_COOLING"
};

/*! Width [K] of the band around the set point over which the heat recovery is faded out. */
const double BYPASS_BAND = 0.6;

/*! Increase of the cooling supply air flow per kelvin above the set point [m3/h/K]. */
const double COOLING_FLOW_GAIN = 10000;

} // namespace


MechanicalVentilationModel::MechanicalVentilationModel() :
	m_modelType(NONE),
	m_supplyTemperature(16),
	m_maxSupplyFlowRate(40),
	m_heatRecoveryEfficiency(0),
	m_heatRecoverySetpoint(22)
{
	initCoolingSetpointSchedules(m_setpointSchedule, m_humiditySetpointSchedule);
	// With a constant rate of 0, switching to MECHANICAL_VENTILATION moves no air until a schedule
	// is set.
	m_ventilationRateSchedule.m_name = "ScheduleVentilationRates";
	m_ventilationRateSchedule.m_type = Schedule::CONSTANT;
	m_ventilationRateSchedule.m_constantValue = 0;
	fillAllDayProfiles(m_ventilationRateSchedule, 0);
}


const char * MechanicalVentilationModel::modelTypeKeyword(int type) {
	return keywordOfType(MODEL_TYPE_KEYWORDS, type);
}


void MechanicalVentilationModel::computeLoads(bool moistureBalance, unsigned int hour, double t,
	double roomTemperature, double ambientTemperature, double roomVaporDensity, double ambientVaporDensity,
	double /*roomVolume*/, double & vaporFlux, double & airFlow, double & heatFlux, double & coolingLoad) const
{
	// Zeroed up front because the branches set only some results and may return early; NONE leaves
	// all four at 0.
	vaporFlux = 0;
	airFlow = 0;
	heatFlux = 0;
	coolingLoad = 0;

	if (m_modelType == MECHANICAL_VENTILATION) {
		const double V = m_ventilationRateSchedule.value(hour, t) / 3600;
		airFlow = V;

		// bypass: the recovery fades out smoothly over the band centred on the set point
		double eta = m_heatRecoveryEfficiency;
		const double Tset = m_heatRecoverySetpoint + 273.15;
		const double halfBand = 0.5 * BYPASS_BAND;
		// With a set point of 22 C the band runs from 21.7 to 22.3 C. The argument of ZEP::scale
		// grows from 0 to 1 across it, and std::min holds it at 1 for warmer rooms.
		if (roomTemperature > Tset - halfBand)
			eta *= 1 - ZEP::scale((std::min(roomTemperature, Tset + halfBand) - (Tset - halfBand)) / BYPASS_BAND);

		// An efficiency of 1 gives room temperature, 0 gives outside temperature. With 0.8, a room
		// at 20 C and outside air at 0 C, the supply air enters at 20 - 0.2 * 20 = 16 C.
		const double Tsup = roomTemperature - (1 - eta) * (roomTemperature - ambientTemperature);

		// Without the moisture balance only sensible heat counts and vaporFlux stays 0. The flow
		// is negative when the supply air is colder than the room.
		if (!moistureBalance) {
			heatFlux = (Tsup - roomTemperature) * ZEP::C_AIR * V * ZEP::RHO_AIR;
			return;
		}

		// vapour above saturation at the supply temperature condenses in the heat exchanger
		double rhovSupply = ambientVaporDensity;
		// The ideal gas law turns the saturation pressure into a vapour density. With eta at 0 the
		// supply air is unchanged outside air, so there is no limit to apply.
		if (eta > 0)
			rhovSupply = std::min(rhovSupply, pSat(Tsup) / (ZEP::R_VAPOR * Tsup));

		airExchangeFluxes(V, rhovSupply, Tsup, roomVaporDensity, roomTemperature, vaporFlux, heatFlux);
	}
	else if (m_modelType == MECHANICAL_VENTILATION_COOLING) {
		const double Tset = m_setpointSchedule.value(hour, t) + 273.15;
		const double Tsup = m_supplyTemperature + 273.15;
		// Air at the supply temperature could not cool a room that is already as cold, so the unit
		// stays off.
		if (roomTemperature <= Tset || roomTemperature <= Tsup)
			return;
		// The flow ramps up from 0 instead of jumping at the set point. With the default maximum
		// of 40 m3/h the limit is reached 0.004 K above it.
		const double V = std::min(m_maxSupplyFlowRate, COOLING_FLOW_GAIN * (roomTemperature - Tset)) / 3600;
		airFlow = V;
		// outside air is cooled down to the supply temperature, never heated
		const double Tin = std::min(ambientTemperature, Tsup);
		// The room gains from the step between supply and room air, the cooler works on the step
		// between outside and supply air. With room 26 C, outside 30 C and supply 16 C these are
		// 10 K and 14 K. Outside air below 16 C enters as it is and needs no cooling power.
		heatFlux = -ZEP::C_AIR * ZEP::RHO_AIR * V * std::max(roomTemperature - Tin, 0.0);
		coolingLoad = -ZEP::C_AIR * ZEP::RHO_AIR * V * std::max(ambientTemperature - Tsup, 0.0);
	}
}


void MechanicalVentilationModel::writeXML(QXmlStreamWriter & writer) const {
	Q_ASSERT(m_modelType >= 0 && m_modelType < NUM_MODEL_TYPES);
	writeModelStartElement(writer, "MechanicalVentilationModel", m_name, modelTypeKeyword(m_modelType));
	writeDoubleElement(writer, "SupplyTemperature", m_supplyTemperature);
	writeDoubleElement(writer, "MaxSupplyFlowRate", m_maxSupplyFlowRate);
	writeDoubleElement(writer, "HeatRecoveryEfficiency", m_heatRecoveryEfficiency);
	writeDoubleElement(writer, "HeatRecoverySetpoint", m_heatRecoverySetpoint);
	m_setpointSchedule.writeXML(writer, false);
	m_humiditySetpointSchedule.writeXML(writer, false);
	m_ventilationRateSchedule.writeXML(writer, false);
	writer.writeEndElement();
}


void MechanicalVentilationModel::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	readModelAttributes(reader, MODEL_TYPE_KEYWORDS, m_name, m_modelType);
	readModelChildElements(reader, "MechanicalVentilationModel", "MechanicalVentilationModel::readXML()",
						   [this, &reader](const QStringRef & tag) {
		if (tag == QLatin1String("ScheduleSetPoints"))
			m_setpointSchedule.readXML(reader);
		else if (tag == QLatin1String("ScheduleHumiditySetPoints"))
			m_humiditySetpointSchedule.readXML(reader);
		else if (tag == QLatin1String("ScheduleVentilationRates"))
			m_ventilationRateSchedule.readXML(reader);
		else if (tag == QLatin1String("SupplyTemperature")) {
			m_supplyTemperature = readDoubleElement(reader);
			if (m_supplyTemperature < -273.15)
				m_supplyTemperature = -100;
		}
		else if (tag == QLatin1String("MaxSupplyFlowRate")) {
			m_maxSupplyFlowRate = readDoubleElement(reader);
			if (m_maxSupplyFlowRate < 0)
				m_maxSupplyFlowRate = 0.1;
		}
		else if (tag == QLatin1String("HeatRecoveryEfficiency"))
			m_heatRecoveryEfficiency = std::min(1.0, std::max(0.0, readDoubleElement(reader)));
		else if (tag == QLatin1String("HeatRecoverySetpoint"))
			m_heatRecoverySetpoint = readDoubleElement(reader);
		else
			return false;
		// Tells the helper that the tag was handled here; false marks one that this model does not
		// know.
		return true;
	});
}

} // namespace MV
