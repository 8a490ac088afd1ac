/*
 * Holds the Modelica source texts of the export and the helpers that make names and strings fit
 * for them. The templates carry fields of the form ${NAME} that the exporting code replaces by
 * plain text search, so a field must be spelled alike on both sides. The remaining functions
 * decide whether a room can be exported, check or build identifiers, and escape string literals.
 * modelicaIdentifierFrom() relies on isModelicaIdentifier() for its final check, and both share
 * the keyword table and the character test.
 */
#include "MV_ModelicaTemplates.h"

#include <algorithm>
#include <iterator>

#include <QCoreApplication>

#include "MV_Room.h"

// Generated Modelica texts: lines end with a line feed, indentation by blanks.

namespace MV {

// Looks up outside temperature and humidity by the hour. The first table column is in hours, hence
// time / 3600, and the stop time of 31536000 s is 8760 h. Temperatures are stored in Celsius and
// humidities in percent, so the equations add 273.15 and divide by 100. File name and table names
// must match what export2Modelica() writes to climate_data.txt.
const char * const MODELICA_TEMPLATE_CLIMATE =
	"within ${PACKAGE_NAME};\n"
	"model Climate\n"
	"  type RelativeHumidity = Real(unit = \"1\", min = 0, max = 1) \"Relative humidity\";\n"
	"  output Modelica.SIunits.Temperature AmbientTemperature \"Ambient temperature\";\n"
	"  output RelativeHumidity AmbientRelativeHumidity \"Ambient relative humidity\";\n"
	"  Modelica.Blocks.Tables.CombiTable1D temperatureCombiTable(tableOnFile = true, fileName = \"${MOPATH}/climate_data.txt\", tableName = \"Temperature\");\n"
	"  Modelica.Blocks.Tables.CombiTable1D relhumCombiTable(tableOnFile = true,fileName = \"${MOPATH}/climate_data.txt\", tableName = \"RelativeHumidity\");\n"
	"equation\n"
	"  temperatureCombiTable.u[1] = time / 3600;\n"
	"  AmbientTemperature = temperatureCombiTable.y[1] + 273.15;\n"
	"  relhumCombiTable.u[1] = time / 3600;\n"
	"  AmbientRelativeHumidity = relhumCombiTable.y[1] / 100.0;\n"
	"  annotation(experiment(start = 0, stop = 31536000));\n"
	"    annotation(\n"
	"      Icon(\n"
	"        coordinateSystem(extent={{-125,-125},{125,125}}),\n"
	"          graphics={\n"
	// icon: sun and cloud, 64x64 PNG
	"            Bitmap(  imageSource=\""
	"iVBORw0KGgoAAAANSUhEUgAAAEAAAABACAMAAACdt4HsAAAADFBMVEUAAAB4tOb6yCj///9ECiWN\n"
	"AAAABHRSTlMA////sy1AiAAAAL9JREFUeNrd10sKw0AMBNGp6P53DoEY8rNGVo0huLem32YwksY4\n"
	"L7xElRsIO5H1IsEksj4jwAngBHACOAGcAE4AJ7x/u22pCz/rE6LUrwr7/Uyo9UuCBfJ+QbAAfYCL\n"
	"ABiA/wM42D8B+BLiMzOApFsDyPsF4EmEAB6JKAkdIDQQ2c9wEBgXAUb/HfPJXHyD3mzfn0zNFcH2\n"
	"PTBs3wN6yfJrnl80/arrl22/7vuDw588/uhacPYtODwXnL4Lju967k5aD8msZ47oAAAAAElFTkSu\n"
	"QmCC"
	"\",\n"
	"  extent={{-106.7,-98.3},{106.7,98.3}}) } )\n"
	");\n"
	"end Climate;\n"
	"\n";

// Treats the room air as one heat store fed by the wall ports and the external port. Every port is
// held at T_air, and a positive Q_flow heats the room. For a volume of 50 m3 the store is 1.2 *
// 1006 * 50 = 60360 J/K, so 60.36 W warm it by 1 K in 1000 s. The length of the port array and the
// sum of flows are filled in separately and must describe the same number of walls.
const char * const MODELICA_TEMPLATE_ROOM =
	"within ${PACKAGE_NAME};\n"
	"model Room \"The Morvane room\"\n"
	"  parameter Modelica.SIunits.Temperature T0 = ${T_INITIAL} \"Initial temperature\";\n"
	"  parameter Modelica.SIunits.Density rho = 1.2 \"Material density\";\n"
	"  parameter Modelica.SIunits.SpecificHeatCapacity cp = 1006 \"Material specific heat capacity\";\n"
	"  parameter Modelica.SIunits.Volume V = ${VOLUME} \"Room air volume\";\n"
	"  Modelica.SIunits.InternalEnergy Q_state \"Energy stored in room air\";\n"
	"  Modelica.SIunits.HeatFlowRate Q_heatConductionWalls \"Heat conduction flow rate from walls to room.\";\n"
	"  Modelica.SIunits.Temperature T_air \"Room air temperature\";\n"
	"  parameter Integer nWalls = ${N_WALLS};\n"
	"  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_b HeatPortWall[nWalls]\n"
	"    annotation(\n"
	"      Placement(transformation(extent = {{-10, -10}, {10, 10}}), \n"
	"                iconTransformation(extent = {{-110, -10}, {-90, 10}}))\n"
	"    );\n"
	"  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_b externalHeatPort \"Thermal port for external connections\" \n"
	"    annotation(\n"
	"      Placement(transformation(extent={{90,-10},{110,10}}),\n"
	"                iconTransformation(extent={{90,-10},{110,10}}))\n"
	"    );\n"
	"initial equation\n"
	"  T_air = T0;\n"
	"equation\n"
	"  Q_state = rho * cp * T_air * V \"Energy storage relation\";\n"
	"  Q_heatConductionWalls = ${Q_HEATCOND_SUM};\n"
	"  der(Q_state) = Q_heatConductionWalls + externalHeatPort.Q_flow \"Energy conservation equation\";\n"
	"  for i in 1:nWalls loop\n"
	"    HeatPortWall[i].T = T_air;\n"
	"  end for;\n"
	"  externalHeatPort.T = T_air;\n"
	"  annotation(\n"
	"    Icon(\n"
	"      coordinateSystem(extent = {{-100, -100}, {100, 100}}, preserveAspectRatio = true, initialScale = 0.1, grid = {2, 2}), \n"
	"      graphics = {Rectangle(fillColor = {170, 0, 0}, fillPattern = FillPattern.Sphere, borderPattern = BorderPattern.Raised, extent = {{-100, -100}, {100, 100}})}\n"
	"    )\n"
	"  );\n"
	"end Room;\n";

// Joins the climate, the room and the walls. The instance names climate and theRoom also appear in
// the connection text that export2Modelica() generates, so renaming them here alone would break
// the package. The external heat port is passed through to the room, which lets a surrounding
// model add or draw heat, and the outside temperature is offered as an output.
const char * const MODELICA_TEMPLATE_TOP =
	"within ${PACKAGE_NAME};\n"
	"model Morvane\n"
	"  Room theRoom annotation(Placement(visible = true, transformation(origin = {60, 0}, extent = {{-10, -10}, {10, 10}}, rotation = 0)));\n"
	"  Climate climate annotation(Placement(visible = true, transformation(origin = {-80, 80}, extent = {{-10, -10}, {10, 10}}, rotation = 0)));\n"
	"${WALLS}\n"
	"  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_a externalHeatPort \"Thermal port for external connections\" \n"
	"    annotation(\n"
	"      Placement(\n"
	"        transformation(extent={{90,-10},{110,10}}),\n"
	"        iconTransformation(extent={{90,40},{110,60}})\n"
	"      )\n"
	"    );\n"
	"  output Modelica.Blocks.Interfaces.RealOutput ambientTemperature \"Ambient temperature in [K]\" \n"
	"    annotation(\n"
	"      Placement(\n"
	"        transformation(origin={-110,0},extent={{-10,-10},{10,10}},rotation=-180),\n"
	"        iconTransformation(origin={-100,50},extent={{-10,-10},{10,10}},rotation=-180)\n"
	"      )\n"
	"    );\n"
	"\n"
	"equation\n"
	"${WALL_CONNECTIONS}\n"
	"  connect(theRoom.externalHeatPort, externalHeatPort) annotation(Line(points = {{70, 0}, {100, 0}, {100, 0}, {100, 0}}));\n"
	"  climate.AmbientTemperature = ambientTemperature;\n"
	"  annotation(\n"
	"    Icon(\n"
	"      coordinateSystem(extent={{-100,-100},{100,100}}),\n"
	"      graphics={\n"
	"        Bitmap(\n"
	// icon: a house, 64x64 PNG
	"          imageSource=\""
	"iVBORw0KGgoAAAANSUhEUgAAAEAAAABACAMAAACdt4HsAAAADFBMVEUAAACqAADw8PA8PDzuTnmL\n"
	"AAAABHRSTlMA////sy1AiAAAAGZJREFUeNrt0TEOwgAQA8EM9/8/Q0kkBEErKm57T+Pj2D5F3TeB\n"
	"JtAEkuBU3X8v0ASaQBNoAk2gCTSBJLhQ3b8TaAJNoAk0gSbQBKrwaOZ2sZmXLyywwAI/AuapBRZY\n"
	"4B+AiXVgO+7cjA+ZDChAuAAAAABJRU5ErkJggg=="
	"\",\n"
	"\t\t\t\t\t\t\t\textent={{-100,-100},{100,100}})}),\n"
	"  experiment(StartTime = 0, StopTime = 31536000.0, Tolerance = 1e-05));\n"
	"end Morvane;\n";

// Reads the heating set point from schedule_data.txt, with hours in the first column and Celsius
// in the second. The table name must equal the one written by export2Modelica().
const char * const MODELICA_TEMPLATE_SCHEDULES =
	"within ${PACKAGE_NAME};\n"
	"model Schedules\n"
	"  output Modelica.SIunits.Temperature HeatingSetPointTemperature \"Heating setpoint temperature\";\n"
	"  Modelica.Blocks.Tables.CombiTable1D heatingSetpointTemperatureCombiTable(tableOnFile = true, fileName = \"${MOPATH}/schedule_data.txt\", tableName = \"HeatingSetPointTemperature\");  \n"
	"equation\n"
	"  heatingSetpointTemperatureCombiTable.u[1] = time / 3600;\n"
	"  HeatingSetPointTemperature = heatingSetpointTemperatureCombiTable.y[1] + 273.15;\n"
	"end Schedules;\n"
	"\n";

// A directory becomes a Modelica package through its package.mo, whose package name has to agree
// with the directory name.
const char * const MODELICA_TEMPLATE_PACKAGE =
	"package ${PACKAGE_NAME}\n"
	"extends Modelica.Icons.Library2;\n"
	"end ${PACKAGE_NAME};\n";

const char * const MODELICA_TEMPLATE_WALL =
	"within ${PACKAGE_NAME};\n"
	"model Wall${NR} \"A 1D Wall Model generated from Morvane\"\n"
	"  type HeatConductionCoefficient = Real(unit = \"W/(m2.K)\", min = 0) \"Effective heat cunduction coefficient\";\n"
	"  type ThermalConductivity = Real(unit = \"W/(m.K)\", min = 0) \"Thermal conductivity\";\n"
	"  parameter Integer n = ${N} \"Number of discretization elements\";\n"
	"  parameter Modelica.SIunits.Temperature T0 = ${T0} \"Initial temperature\";\n"
	"${BC_LEFT_DECLARATION}  parameter Modelica.SIunits.Density rho[n] = {${RHO}} \"Material density\";\n"
	"  parameter Modelica.SIunits.SpecificHeatCapacity cp[n] = {${CP}} \"Material specific heat capacity\";\n"
	"  parameter ThermalConductivity lambda[n] = {${LAMBDA}} \"Material thermal conductivity\";\n"
	"  parameter Modelica.SIunits.Length dx[n] = {${DX}} \"Element discretization\";\n"
	"  parameter HeatConductionCoefficient alpha_left = ${ALPHA_L} \"Left heat conduction coefficient\";\n"
	"  parameter HeatConductionCoefficient alpha_right = ${ALPHA_R} \"Right heat conduction coefficient\";\n"
	"  parameter Modelica.SIunits.Area A = ${AREA} \"Net wall area\";\n"
	"  input Modelica.SIunits.Temperature T_left \"Ambient temperature\";\n"
	"  Modelica.SIunits.EnergyDensity u[n] \"Energy density of the wall\";\n"
	"  Modelica.SIunits.Temperature T[n] \"Wall temperature\";\n"
	"  Modelica.SIunits.Temperature TsurfaceLeft \"Left wall surface temperature\";\n"
	"  Modelica.SIunits.Temperature TsurfaceRight \"Right wall surface temperature\";\n"
	"  Modelica.SIunits.HeatFlux q[n + 1] \"Internal heat conduction flux, q[2] is the flux between elements 1 and 2.\";\n"
	"  Modelica.Thermal.HeatTransfer.Interfaces.HeatPort_a HeatPortRoom \"Room side heat flow port\" \n"
	"    annotation(\n"
	"      Placement(transformation(extent = {{-10, -10}, {10, 10}}), \n"
	"      iconTransformation(extent = {{40, -10}, {60, 10}}))\n"
	"    );\n"
	"initial equation\n"
	"  for i in 1:n loop\n"
	"    u[i] = rho[i] * cp[i] * T0;\n"
	"  end for;\n"
	"equation\n"
	"  for i in 1:n loop\n"
	"    u[i] = rho[i] * cp[i] * T[i] \"Energy storage relation, element 1\";\n"
	"  end for;\n"
	"  TsurfaceRight = T[n] - ${W_EX_RIGHT}*(T[n-1] - T[n]);\n"
	"  TsurfaceLeft = T[1] - ${W_EX_LEFT}*(T[2] - T[1]);\n"
	"${BC_LEFT}  q[n + 1] = alpha_right * (TsurfaceRight - HeatPortRoom.T) \"Right heat conduction boundary condition\";\n"
	"  // heat flux across interior cell interfaces\n"
	"  for i in 2:n loop\n"
	"    q[i] = 2 / (dx[i - 1] / lambda[i - 1] + dx[i] / lambda[i]) * (T[i - 1] - T[i]);\n"
	"  end for;\n"
	"  for i in 1:n loop\n"
	"    der(u[i]) = (q[i] - q[i + 1]) / dx[i] \"Energy conservation equation\";\n"
	"  end for;\n"
	"  // mind sign definition, q[n + 1] is positive when heat flows out of right side of construction\n"
	"  // but HeatPort.Q_flow is positive when heat is flowing into construction\n"
	"  HeatPortRoom.Q_flow = -q[n + 1] * A;\n"
	"  annotation(\n"
	"    Icon(\n"
	"      coordinateSystem(extent = {{-50, -100}, {50, 100}}, preserveAspectRatio = true, initialScale = 0.1, grid = {2, 2}), \n"
	"      graphics = {Rectangle(fillColor = {255, 255, 255}, fillPattern = FillPattern.Forward, extent = {{-50, 100}, {-40, -100}}), Rectangle(fillColor = {255, 255, 255}, fillPattern = FillPattern.Backward, extent = {{-40, 100}, {30, -100}}), Rectangle(fillColor = {255, 255, 255}, fillPattern = FillPattern.Vertical, extent = {{30, 100}, {50, -100}})}\n"
	"    )\n"
	"  );\n"
	"end Wall${NR};\n";


namespace {

// sorted, for the binary search
const char * const KEYWORDS[] = {
	"algorithm", "and", "annotation", "block", "break", "class", "connect", "connector",
	"constant", "constrainedby", "der", "discrete", "each", "else", "elseif", "elsewhen",
	"encapsulated", "end", "enumeration", "equation", "expandable", "extends", "external",
	"false", "final", "flow", "for", "function", "if", "import", "impure", "in", "initial",
	"inner", "input", "loop", "model", "not", "operator", "or", "outer", "output", "package",
	"parameter", "partial", "protected", "public", "pure", "record", "redeclare",
	"replaceable", "return", "stream", "then", "true", "type", "when", "while", "within"
};

// Compares plain ASCII ranges, so the result does not depend on the locale and bytes of UTF-8
// letters fail.
bool isNondigit(char c) {
	return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace


// An empty result means that the export may go ahead. Otherwise the translated text is what
// export2Modelica() throws as its message.
std::string modelicaExportRefusal(const Room & room) {
	// the package's room is an air node with its walls: nothing of the detailed model's
	// radiation exchange would reach it
	if (room.m_roomModel == Room::STANDARD_ROOM_MODEL)
		return std::string();
	return QCoreApplication::translate("MorvaneModel", "The Modelica package export writes only the standard room model; "
		"the project uses the detailed room model (advanced settings, 'Room model').").toStdString();
}


// An empty name fails. Keywords are matched by case, so Model passes while model does not.
bool isModelicaIdentifier(const std::string & name) {
	if (name.empty() || !isNondigit(name[0]))
		return false;
	for (char c : name) {
		if (!isNondigit(c) && !(c >= '0' && c <= '9'))
			return false;
	}
	// The comparison converts to std::string so that contents and not pointers are compared. A
	// keyword added out of order in the table could be missed by the search.
	return !std::binary_search(std::begin(KEYWORDS), std::end(KEYWORDS), name,
							   [](const std::string & a, const std::string & b) { return a < b; });
}


// Builds a name in fixed order: replace characters, prefix a leading digit, cut to maxLength, then
// avoid keywords. "Büro 2" becomes Buero_2 and "2nd floor" becomes _2nd_floor. Different inputs
// can give the same result, such as "a b" and "a-b", so uniqueness is up to the caller. A
// maxLength of 0 returns an empty string, which is no identifier.
std::string modelicaIdentifierFrom(const std::string & name, std::size_t maxLength) {
	std::string res;
	res.reserve(name.size());
	for (std::size_t i = 0; i < name.size(); ) {
		const unsigned char c = static_cast<unsigned char>(name[i]);
		if (c < 0x80) {
			const char a = static_cast<char>(c);
			res += (isNondigit(a) || (a >= '0' && a <= '9')) ? a : '_';
			++i;
			continue;
		}
		// one UTF-8 sequence becomes one replacement; a stray byte counts as one character
		std::size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
		// A sequence that is cut off or has a wrong following byte is treated as one stray byte.
		// This also keeps the read of name[i + 1] below within the string.
		for (std::size_t k = 1; k < len; ++k) {
			if (i + k >= name.size() || (static_cast<unsigned char>(name[i + k]) & 0xC0) != 0x80) {
				len = 1;
				break;
			}
		}
		const char * replacement = "_";
		if (len == 2 && c == 0xC3) {
			// These second bytes are the German umlauts and the sharp s in UTF-8; other letters,
			// such as an accented e, become a single underscore.
			switch (static_cast<unsigned char>(name[i + 1])) {
				case 0xA4 : replacement = "ae"; break;
				case 0xB6 : replacement = "oe"; break;
				case 0xBC : replacement = "ue"; break;
				case 0x84 : replacement = "Ae"; break;
				case 0x96 : replacement = "Oe"; break;
				case 0x9C : replacement = "Ue"; break;
				case 0x9F : replacement = "ss"; break;
				default : ;
			}
		}
		res += replacement;
		i += len;
	}
	if (res.empty() || (res[0] >= '0' && res[0] <= '9'))
		res.insert(res.begin(), '_');
	// Comes after the prefix so that the underscore counts towards the limit. The text is pure
	// ASCII by now, so the cut cannot split a character.
	if (res.size() > maxLength)
		res.resize(maxLength);
	// what is left is a keyword at most: no keyword ends in '_'
	if (!res.empty() && !isModelicaIdentifier(res)) {
		// The cut itself can produce a keyword: "modelling" with a limit of 5 becomes model and
		// then mode_. With room to spare the underscore is appended instead, so "model" with a
		// limit of 10 gives model_.
		if (res.size() < maxLength)
			res += '_';
		else
			res.back() = '_';
	}
	return res;
}


// Prepares text for the inside of a Modelica string literal; the enclosing quotes come from the
// template. C:\tmp becomes C:\\tmp, as \t would otherwise be read as a tab. Working byte by byte
// does not harm UTF-8, since the bytes of its longer sequences never equal a quote or backslash.
std::string modelicaStringEscaped(const std::string & text) {
	std::string res;
	res.reserve(text.size());
	for (char c : text) {
		if (c == '\\' || c == '"')
			res += '\\';
		res += c;
	}
	return res;
}

} // namespace MV
