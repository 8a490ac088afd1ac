/*
 * Builds the FMI 2.0 model description as one string by filling the placeholders of a fixed XML
 * template. text() numbers the variables in the order it writes them: interface variables first,
 * then the states, then their derivatives. The model structure refers to variables by these
 * numbers, so the text of a variable, its number and its structure entry have to be produced
 * together. The interface flags and the model's state count decide how many variables there are,
 * and write() passes the finished text to the file.
 */
#include "MV_FMU2ModelDescription.h"
#include "MV_XMLHelpers.h"

#include <ctime>

#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>

#include "MV_Constants.h"
#include "MV_FMU2Variables.h"
#include "MV_MorvaneModel.h"

namespace MV {

const char * const FMU2_GUID = "{4f0e6c2a-93b1-4d57-8a1e-2c7d5b9e0f36}";
const char * const FMU2_PROJECT_FILE = "morvane_project.rmxml";

namespace {

// A placeholder for a list stands on a line of its own and is replaced together with its line
// break, because the inserted entries bring their own. An empty list therefore leaves no blank
// line.
const char * const MODEL_DESCRIPTION_TEMPLATE =
	"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
	"<fmiModelDescription \n"
	"\tfmiVersion=\"2.0\" \n"
	"\tmodelName=\"MorvaneFMI2\" \n"
	"\tguid=\"${GUID}\" \n"
	"\tdescription=\"${MORVANE_PROJECT_DESCRIPTION}\" \n"
	"\tgenerationTool=\"Morvane ${MORVANE_VERSION} FMU Generator\" \n"
	"\tgenerationDateAndTime=\"${GENERATED_TIME}\"\n"
	"\tvariableNamingConvention=\"structured\" \n"
	"\tnumberOfEventIndicators=\"0\">\n"
	"\n"
	"\t<ModelExchange \n"
	"\t\tmodelIdentifier=\"MorvaneFMI2\" \n"
	// the model tunes its controllers after every completed step
	"\t\tcompletedIntegratorStepNotNeeded=\"false\" \n"
	"\t\tcanBeInstantiatedOnlyOncePerProcess=\"false\" \n"
	"\t\tcanNotUseMemoryManagementFunctions=\"true\" \n"
	"\t\tcanGetAndSetFMUstate=\"false\" \n"
	"\t\tcanSerializeFMUstate=\"false\" \n"
	"\t\tprovidesDirectionalDerivative=\"false\" />\n"
	"\n"
	"\t<CoSimulation \n"
	"\t\tmodelIdentifier=\"MorvaneFMI2\" \n"
	"\t\tcanHandleVariableCommunicationStepSize=\"true\" \n"
	"\t\tcanInterpolateInputs=\"false\" \n"
	"\t\tmaxOutputDerivativeOrder=\"0\" \n"
	"\t\tcanRunAsynchronuously=\"false\" \n"
	"\t\tcanBeInstantiatedOnlyOncePerProcess=\"false\" \n"
	"\t\tcanNotUseMemoryManagementFunctions=\"true\" \n"
	// the model serializes no state, so it cannot be stored or restored
	"\t\tcanGetAndSetFMUstate=\"false\" \n"
	"\t\tcanSerializeFMUstate=\"false\" \n"
	"\t\tprovidesDirectionalDerivative=\"false\" />\n"
	"\n"
	// every unit that a type names is defined here, as importers look them up
	"\t<UnitDefinitions>\n"
	"\t\t<Unit name=\"K\">\n"
	"\t\t\t<BaseUnit K=\"1\" />\n"
	"\t\t</Unit>\n"
	"\t\t<Unit name=\"W/m2\">\n"
	"\t\t\t<BaseUnit kg=\"1\" s=\"-3\" />\n"
	"\t\t</Unit>\n"
	"\t\t<Unit name=\"m/s\">\n"
	"\t\t\t<BaseUnit m=\"1\" s=\"-1\" />\n"
	"\t\t</Unit>\n"
	"\t\t<Unit name=\"rad\">\n"
	"\t\t\t<BaseUnit rad=\"1\" />\n"
	"\t\t</Unit>\n"
	"\t\t<Unit name=\"Pa\">\n"
	"\t\t\t<BaseUnit kg=\"1\" m=\"-1\" s=\"-2\" />\n"
	"\t\t</Unit>\n"
	"\t\t<Unit name=\"W\">\n"
	"\t\t\t<BaseUnit kg=\"1\" m=\"2\" s=\"-3\" />\n"
	"\t\t</Unit>\n"
	"\t\t<Unit name=\"kg/s\">\n"
	"\t\t\t<BaseUnit kg=\"1\" s=\"-1\" />\n"
	"\t\t</Unit>\n"
	"\t\t<Unit name=\"J/m3\">\n"
	"\t\t\t<BaseUnit kg=\"1\" m=\"-1\" s=\"-2\" />\n"
	"\t\t</Unit>\n"
	"\t\t<Unit name=\"1\" />\n"
	"\t</UnitDefinitions>\n"
	"\n"
	"\t<TypeDefinitions>\n"
	"\t\t<SimpleType name=\"Modelica.SIunits.Temperature\">\n"
	"\t\t\t<Real quantity=\"Temperature\" unit=\"K\" min=\"0\" max=\"373.15\" nominal=\"293.15\" />\n"
	"\t\t</SimpleType>\n"
	"\t\t<SimpleType name=\"Modelica.SIunits.RadiantEnergyFluenceRate\">\n"
	"\t\t\t<Real quantity=\"RadiantEnergyFluenceRate\" unit=\"W/m2\" />\n"
	"\t\t</SimpleType>\n"
	"\t\t<SimpleType name=\"Modelica.SIunits.Velocity\">\n"
	"\t\t\t<Real quantity=\"Velocity\" unit=\"m/s\" />\n"
	"\t\t</SimpleType>\n"
	"\t\t<SimpleType name=\"Modelica.SIunits.Angle\">\n"
	"\t\t\t<Real quantity=\"Angle\" unit=\"rad\" />\n"
	"\t\t</SimpleType>\n"
	"\t\t<SimpleType name=\"Modelica.SIunits.Pressure\">\n"
	"\t\t\t<Real quantity=\"Pressure\" unit=\"Pa\" />\n"
	"\t\t</SimpleType>\n"
	"\t\t<SimpleType name=\"Modelica.SIunits.HeatFlowRate\">\n"
	"\t\t\t<Real quantity=\"HeatFlowRate\" unit=\"W\" />\n"
	"\t\t</SimpleType>\n"
	"\t\t<SimpleType name=\"Modelica.SIunits.MassFlowRate\">\n"
	"\t\t\t<Real quantity=\"MassFlowRate\" unit=\"kg/s\" />\n"
	"\t\t</SimpleType>\n"
	"\t\t<SimpleType name=\"Modelica.SIunits.ActivePower\">\n"
	"\t\t\t<Real quantity=\"ActivePower\" unit=\"W\" />\n"
	"\t\t</SimpleType>\n"
	"\t\t<SimpleType name=\"Modelica.SIunits.EnergyDensity\">\n"
	"\t\t\t<Real quantity=\"EnergyDensity\" unit=\"J/m3\" />\n"
	"\t\t</SimpleType>\n"
	"\t\t<SimpleType name=\"RelativeHumidity\">\n"
	"\t\t\t<Real quantity=\"RelativeHumidity\" unit=\"1\" min=\"0\" max=\"1\" />\n"
	"\t\t</SimpleType>\n"
	"\t</TypeDefinitions>\n"
	"\n"
	"\t<DefaultExperiment startTime=\"0.0\" stopTime=\"31536000\" tolerance=\"0.0001\" stepSize=\"10\" />\n"
	"\n"
	"\t<ModelVariables>\n"
	"${VARIABLES_INTERFACE}\n"
	"${VARIABLES_STATES}\n"
	"\t</ModelVariables>\n"
	"\n"
	"\t<ModelStructure>\n"
	"\t\t<Outputs>\n"
	"${MODEL_STRUCTURE_OUTPUTS}\n"
	"\t\t</Outputs>\n"
	"\t\t<Derivatives>\n"
	"${MODEL_STRUCTURE_DERIVATIVES}\n"
	"\t\t</Derivatives>\n"
	"\t\t<InitialUnknowns>\n"
	"${MODEL_STRUCTURE_INITIAL_UNKNOWNS}\n"
	"\t\t</InitialUnknowns>\n"
	"\t</ModelStructure>\n"
	"\n"
	"</fmiModelDescription>\n";


/*! The current time as xs:dateTime in UTC, for example "2026-12-14T06:34:52Z". */
std::string currentTimeText() {
	std::time_t now = std::time(nullptr);
	std::tm utc;
	// gmtime_r fills the caller's struct instead of a shared static one, so concurrent calls do
	// not overwrite each other. On failure the function returns an empty text, which leaves the
	// attribute empty.
	if (gmtime_r(&now, &utc) == nullptr)
		return std::string();
	// The formatted time takes 20 characters plus the terminator for a four-digit year; strftime
	// returns 0 if the buffer were too small.
	char buf[32];
	if (std::strftime(buf, sizeof(buf), "%Y-%m-%dT%H:%M:%SZ", &utc) == 0)
		return std::string();
	return std::string(buf);
}


/*! The description attribute: what the FMU is, and which room model it runs (the FMU runs
	the project it carries). */
std::string descriptionOf(const MorvaneModel * model) {
	// A null model counts as the standard room model.
	const bool detailed = model != nullptr && model->m_room.m_roomModel == Room::DETAILED_ROOM_MODEL;
	return detailed ? "thermal and hygric room model (detailed room model)"
					: "thermal and hygric room model (standard room model)";
}


void replaceOnce(std::string & text, const std::string & placeholder, const std::string & value) {
	text = ZEP::replace_string(text, placeholder, value, ZEP::REPLACE_FIRST);
}

} // namespace


// The description is taken from the parameter, not from m_model, because members are initialised
// in the order of their declaration and m_model comes last. It is a snapshot: a later change of
// the room model does not reach it.
FMU2ModelDescription::FMU2ModelDescription(MorvaneModel * model) :
	m_description(descriptionOf(model)),
	m_model(model)
{
}


// The whole text is built in memory before the file is touched.
bool FMU2ModelDescription::write(const ZEP::Path & file, int interfaceFlags, int * errorNumber) const {
	return ZEP::write_string_to_file(file.absolutePath().str(), text(interfaceFlags), errorNumber);
}


std::string FMU2ModelDescription::text(int interfaceFlags) const {
	std::string text = MODEL_DESCRIPTION_TEMPLATE;
	replaceOnce(text, "${GUID}", FMU2_GUID);
	// Values that end up inside an XML attribute are escaped, as a quote or an ampersand would
	// otherwise break the document.
	replaceOnce(text, "${MORVANE_PROJECT_DESCRIPTION}", xmlEscaped(m_description, true));
	replaceOnce(text, "${MORVANE_VERSION}", xmlEscaped(MV::LONG_VERSION, true));
	replaceOnce(text, "${GENERATED_TIME}", currentTimeText());

	// 48 is 16 + 32, so either bit switches the moisture outputs on, while the liquid water input
	// needs bit 32. Flags of 16 give outputs only, 32 gives both, and 0 gives neither.
	const bool moistureOutputs = (interfaceFlags & 48) != 0;
	const bool liquidInput = (interfaceFlags & 32) != 0;

	// interface variables, indices from 1
	std::string vars;
	std::string structureOutputs;
	// Holds the number of the last variable written. FMI counts the ScalarVariable elements from 1
	// in document order, so each variable must raise it exactly once, right before its text is
	// appended.
	unsigned int index = 0;
	// Runs over consecutive integers, so every value between the two enumerators is written as an
	// output. An enumerator inserted between them appears in the description and shifts all later
	// indices.
	for (int vr = FMU2_OUT_AMBIENT_TEMPERATURE; vr <= FMU2_OUT_COOLING_SETPOINT_TEMPERATURE; ++vr) {
		vars += variableIndexComment(++index);
		vars += modelOutputVariablesSection(static_cast<FMU2Outputs>(vr));
		structureOutputs += modelStructureOutput(index);
	}
	// Inputs take an index like any other variable but get no entry in the structure's outputs.
	vars += variableIndexComment(++index);
	vars += modelInputVariablesSection(FMU2_IN_CONVECTIVE_THERMAL_LOAD, 200);
	vars += variableIndexComment(++index);
	vars += modelInputVariablesSection(FMU2_IN_RADIANT_THERMAL_LOAD, 200);
	// The optional variables come after the thermal ones, so the indices of those above are the
	// same for every combination of flags.
	if (moistureOutputs) {
		for (int vr = FMU2_OUT_ZONE_MEAN_AIR_RELATIVE_HUMIDITY; vr <= FMU2_OUT_WATER_VAPOR_ENTHALPY_FLOW; ++vr) {
			vars += variableIndexComment(++index);
			vars += modelOutputVariablesSection(static_cast<FMU2Outputs>(vr));
			structureOutputs += modelStructureOutput(index);
		}
	}
	if (liquidInput) {
		vars += variableIndexComment(++index);
		vars += modelInputVariablesSection(FMU2_IN_LIQUID_WATER_MASS_FLOW_RATE, 0);
	}
	// This parameter is present whatever the flags are, and it is the last variable before the
	// states.
	vars += variableIndexComment(++index);
	vars += ZEP::FormatString("\t\t<ScalarVariable name=\"ResultsRootDir\" valueReference=\"42\" "
		"description=\"Root path for simulation results and log files.\" variability=\"fixed\" causality=\"parameter\">\n"
		"\t\t\t<String start=\"%1\" />\n"
		"\t\t</ScalarVariable>\n").arg(xmlEscaped(m_resultsRootDir.withoutExtension().str(), true)).str();
	replaceOnce(text, "${VARIABLES_INTERFACE}\n", vars);

	// states and their derivatives
	const unsigned int n = (m_model != nullptr) ? m_model->m_n : 0;
	// Index of x[0]; the state k has index J + k and its derivative J + n + k. With 12 interface
	// variables and n = 3, J is 13, the states take 13 to 15 and the derivatives 16 to 18.
	const unsigned int J = index + 1;
	std::string states;
	std::string derivatives;
	// the outputs, the states and their derivatives are all calculated during initialisation
	std::string initialUnknowns = structureOutputs;
	for (unsigned int k = 0; k < n; ++k) {
		states += variableIndexComment(J + k);
		states += ZEP::FormatString("\t\t<ScalarVariable name=\"x[%1]\" valueReference=\"%2\" variability=\"continuous\" "
			"causality=\"local\" initial=\"calculated\">\n"
			"\t\t\t<Real />\n"
			"\t\t</ScalarVariable>\n").arg(k).arg(FMU2_STATE_REFERENCE + k).str();
		initialUnknowns += modelStructureOutput(J + k);
	}
	// A second loop keeps all states ahead of all derivatives. Writing both in one loop would
	// interleave them, and the indices J + n + k would point to the wrong variables.
	for (unsigned int k = 0; k < n; ++k) {
		states += variableIndexComment(J + n + k);
		// The derivative attribute names the state by its index, not by its value reference. With
		// J = 13 and n = 3, der(x[1]) is variable 17, has value reference 20001 and refers to 14,
		// while x[1] has value reference 10001.
		states += ZEP::FormatString("\t\t<ScalarVariable name=\"der(x[%1])\" valueReference=\"%2\" variability=\"continuous\" "
			"causality=\"local\" initial=\"calculated\">\n"
			"\t\t\t<Real derivative=\"%3\"/>\n"
			"\t\t</ScalarVariable>\n").arg(k).arg(FMU2_DERIVATIVE_REFERENCE + k).arg(J + k).str();
		// a derivative depends on the neighbouring nodes and the inputs as well: no
		// dependency list, which means all of them
		const std::string unknown = modelStructureOutput(J + n + k);
		// Each derivative is listed twice with the same entry, under the derivatives and under the
		// initial unknowns.
		derivatives += unknown;
		initialUnknowns += unknown;
	}
	// The lists go in only now because the loops above fill them side by side. The initial
	// unknowns hold the outputs, then the states, then the derivatives, so their indices ascend.
	replaceOnce(text, "${VARIABLES_STATES}\n", states);
	replaceOnce(text, "${MODEL_STRUCTURE_OUTPUTS}\n", structureOutputs);
	replaceOnce(text, "${MODEL_STRUCTURE_DERIVATIVES}\n", derivatives);
	replaceOnce(text, "${MODEL_STRUCTURE_INITIAL_UNKNOWNS}\n", initialUnknowns);
	return text;
}

} // namespace MV
