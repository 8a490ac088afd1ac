/*
 * Turns FMU value references into the XML fragments of a model description. Two constant tables
 * hold name, description and declared type; the info() overloads subtract the first reference of
 * their enum to find a row, the FMU2Var functions copy one text out of it, and the section
 * functions set these texts into ScalarVariable elements. Nothing here keeps state, so the order
 * of the variables in the document rests with the caller.
 */
#include "MV_FMU2Variables.h"

#include <ZEP_FormatString.h>

namespace MV {

namespace {

struct VarInfo {
	const char * name;
	const char * description;
	const char * type;
};

// The position of a row is its key: row 0 belongs to reference 1001 and row 15 to 1016. A new
// output needs its row at the same place as its enum value, and a gap in the numbering would shift
// the later texts.
const VarInfo OUTPUT_INFO[] = {
	{"AmbientTemperature", "Ambient temperature", "Modelica.SIunits.Temperature"},
	{"AmbientRelativeHumidity", "Ambient relative humidity", "RelativeHumidity"},
	{"AzimuthAngle", "Azimuth angle of sun", "Modelica.SIunits.Angle"},
	{"ElevationAngle", "Elevation angle", "Modelica.SIunits.Angle"},
	{"DirectRadiationNormal", "Direct radiation in normal direction", "Modelica.SIunits.RadiantEnergyFluenceRate"},
	{"DiffuseRadiationHorizontal", "Diffuse horizontal radition", "Modelica.SIunits.RadiantEnergyFluenceRate"},
	{"WindVelocity", "Wind speed", "Modelica.SIunits.Velocity"},
	{"WindDirection", "Wind direction", "Modelica.SIunits.Angle"},
	{"AirPressure", "Atmospheric pressure", "Modelica.SIunits.Pressure"},
	{"ZoneMeanAirTemperature", "Mean air temperature of zone", "Modelica.SIunits.Temperature"},
	{"ZoneMeanRadiantTemperature", "Area-weighted average of radiant temperatures of zone", "Modelica.SIunits.Temperature"},
	{"HeatingSetpointTemperature", "Heating setpoint temperature", "Modelica.SIunits.Temperature"},
	{"CoolingSetpointTemperature", "Cooling setpoint temperature", "Modelica.SIunits.Temperature"},
	{"ZoneMeanAirRelativeHumidity", "Mean air relative humidity in zone", "RelativeHumidity"},
	{"WaterVaporMassFlowRate", "Water vapor source into the room", "Modelica.SIunits.MassFlowRate"},
	{"WaterVaporEnthalpyFlow", "Enthalpy flow rate due to water vapor source into the room", "Modelica.SIunits.HeatFlowRate"}
};

// Rows follow FMU2Inputs in the same way, from 2001 for row 0 to 2005 for row 4.
const VarInfo INPUT_INFO[] = {
	{"ConvectiveThermalLoad", "Convective thermal load (positive heating, negative cooling)", "Modelica.SIunits.HeatFlowRate"},
	{"RadiantThermalLoad", "Radiative thermal load (positive heating, negative cooling)", "Modelica.SIunits.HeatFlowRate"},
	{"WaterVaporMassFlowRate", "Water vapor source into the room", "Modelica.SIunits.MassFlowRate"},
	{"WaterVaporEnthalpyFlow", "Enthalpy flow rate due to water vapor source into the room", "Modelica.SIunits.HeatFlowRate"},
	{"LiquidWaterMassFlowRate", "Liquid water source into the room", "Modelica.SIunits.MassFlowRate"}
};

const VarInfo NO_INFO = {"", "", ""};

// value references outside the tables (an int cast into the enum) give empty texts
const VarInfo & info(FMU2Outputs output) {
	// Reference 1010 gives row 9, "ZoneMeanAirTemperature". The upper bound comes from the table
	// size, so it grows with added rows.
	const int i = static_cast<int>(output) - 1001;
	if (i < 0 || i >= static_cast<int>(sizeof(OUTPUT_INFO) / sizeof(OUTPUT_INFO[0])))
		return NO_INFO;
	return OUTPUT_INFO[i];
}

const VarInfo & info(FMU2Inputs input) {
	// Reference 2003 gives row 2; 2006 gives 5, which equals the row count and so yields NO_INFO.
	const int i = static_cast<int>(input) - 2001;
	if (i < 0 || i >= static_cast<int>(sizeof(INPUT_INFO) / sizeof(INPUT_INFO[0])))
		return NO_INFO;
	return INPUT_INFO[i];
}

} // namespace


// NO_INFO holds empty literals and not null pointers, which makes the conversion to std::string
// valid for unknown references too.
std::string FMU2VarName(FMU2Outputs output) { return info(output).name; }
std::string FMU2VarDescription(FMU2Outputs output) { return info(output).description; }
std::string FMU2VarType(FMU2Outputs output) { return info(output).type; }
std::string FMU2VarName(FMU2Inputs input) { return info(input).name; }
std::string FMU2VarDescription(FMU2Inputs input) { return info(input).description; }
std::string FMU2VarType(FMU2Inputs input) { return info(input).type; }


std::string variableIndexComment(unsigned int index) {
	return ZEP::FormatString("\t\t<!--Variable index=%1-->\n").arg(index).str();
}


std::string modelOutputVariablesSection(FMU2Outputs output) {
	return ZEP::FormatString("\t\t<ScalarVariable name=\"%1\" valueReference=\"%2\" description=\"%3\" "
		"variability=\"continuous\" causality=\"output\">\n"
		"\t\t\t<Real declaredType=\"%4\" />\n"
		"\t\t</ScalarVariable>\n")
		.arg(FMU2VarName(output)).arg(static_cast<int>(output))
		.arg(FMU2VarDescription(output)).arg(FMU2VarType(output)).str();
}


// FMI 2.0 demands a start value for variables with causality "input", hence the extra argument
// compared with outputs. It must be in the unit of the declared type, as no conversion takes place
// here.
std::string modelInputVariablesSection(FMU2Inputs input, double start) {
	return ZEP::FormatString("\t\t<ScalarVariable name=\"%1\" valueReference=\"%2\" description=\"%3\" "
		"variability=\"continuous\" causality=\"input\">\n"
		"\t\t\t<Real declaredType=\"%4\" start=\"%5\" />\n"
		"\t\t</ScalarVariable>\n")
		.arg(FMU2VarName(input)).arg(static_cast<int>(input))
		.arg(FMU2VarDescription(input)).arg(FMU2VarType(input)).arg(start).str();
}


// The index is the position in the variable list, counted from 1, not a value reference such as
// 1001.
std::string modelStructureOutput(unsigned int index) {
	return ZEP::FormatString("\t\t\t<Unknown index=\"%1\" />\n").arg(index).str();
}

} // namespace MV
