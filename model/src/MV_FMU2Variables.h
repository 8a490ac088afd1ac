#ifndef MV_FMU2VariablesH
#define MV_FMU2VariablesH

#include <string>

namespace MV {

/*! Outputs of the FMU; the values are the value references. */
enum FMU2Outputs {
	FMU2_OUT_AMBIENT_TEMPERATURE				= 1001,
	FMU2_OUT_AMBIENT_RELATIVE_HUMIDITY			= 1002,
	FMU2_OUT_AZIMUTH_ANGLE						= 1003,
	FMU2_OUT_ELEVATION_ANGLE					= 1004,
	FMU2_OUT_DIRECT_RADIATION_NORMAL			= 1005,
	FMU2_OUT_DIFFUSE_RADIATION_HORIZONTAL		= 1006,
	FMU2_OUT_WIND_VELOCITY						= 1007,
	FMU2_OUT_WIND_DIRECTION						= 1008,
	FMU2_OUT_AIR_PRESSURE						= 1009,
	FMU2_OUT_ZONE_MEAN_AIR_TEMPERATURE			= 1010,
	FMU2_OUT_ZONE_MEAN_RADIANT_TEMPERATURE		= 1011,
	FMU2_OUT_HEATING_SETPOINT_TEMPERATURE		= 1012,
	FMU2_OUT_COOLING_SETPOINT_TEMPERATURE		= 1013,
	FMU2_OUT_ZONE_MEAN_AIR_RELATIVE_HUMIDITY	= 1014,
	FMU2_OUT_WATER_VAPOR_MASS_FLOW_RATE			= 1015,
	FMU2_OUT_WATER_VAPOR_ENTHALPY_FLOW			= 1016
};

/*! Inputs of the FMU; the values are the value references. */
enum FMU2Inputs {
	FMU2_IN_CONVECTIVE_THERMAL_LOAD				= 2001,
	FMU2_IN_RADIANT_THERMAL_LOAD				= 2002,
	FMU2_IN_WATER_VAPOR_MASS_FLOW_RATE			= 2003,
	FMU2_IN_WATER_VAPOR_ENTHALPY_FLOW			= 2004,
	FMU2_IN_LIQUID_WATER_MASS_FLOW_RATE			= 2005
};

std::string FMU2VarName(FMU2Outputs output);
std::string FMU2VarDescription(FMU2Outputs output);
std::string FMU2VarType(FMU2Outputs output);
std::string FMU2VarName(FMU2Inputs input);
std::string FMU2VarDescription(FMU2Inputs input);
std::string FMU2VarType(FMU2Inputs input);

/*! XML comment line with the (1-based) variable index. */
std::string variableIndexComment(unsigned int index);
/*! ScalarVariable element of an output. */
std::string modelOutputVariablesSection(FMU2Outputs output);
/*! ScalarVariable element of an input with its start value. */
std::string modelInputVariablesSection(FMU2Inputs input, double start);
/*! Unknown element of the output structure for a variable index. */
std::string modelStructureOutput(unsigned int index);

} // namespace MV

#endif // MV_FMU2VariablesH
