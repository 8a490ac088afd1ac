/*
 * Turns database items and a room into text and writes it to files whose names combine the item's
 * name with its id. The same naming methods serve the files and the references to them, so the two
 * stay in step. exportOrvalisModel ties the parts together: it locates the climate file, fills the
 * templates from the room, writes constructions, materials and the climate copy, and writes the
 * project file last. A failed write leaves its path and errno in m_writeFailure before the
 * exception goes up; nothing here resets that member, so a reused exporter keeps its first
 * failure.
 */
#include "MV_VarnelExport.h"
#include "MV_XMLHelpers.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include <QDate>
#include <QString>

#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>

#include <Pavix_Directories.h>

#include "MV_ClimateLocationData.h"
#include "MV_Database.h"
#include "MV_OrvalisTemplates.h"
#include "MV_Room.h"
#include "VARNEL_ConstructionType.h"

namespace MV {

namespace {

/*! Name part of an exported file: the "en", else the "de" text, else the fallback.
	Separators, control characters and "$" (placeholder syntax of the referencing
	paths) become "_", so the file always lies directly in its target directory. */
std::string fileNameText(const AbstractDatabaseItem & item, const char * fallback) {
	QString name = item.name("en");
	if (name.isEmpty())
		name = item.name("de");
	if (name.isEmpty())
		name = fallback;
	std::string s = name.toStdString();
	for (char & c : s) {
		// The cast matters where char is signed: the bytes of a non-ASCII letter would otherwise
		// be negative, count as below 0x20 and turn into "_".
		const unsigned char u = static_cast<unsigned char>(c);
		if (c == '/' || c == '\\' || c == '$' || u < 0x20 || u == 0x7f)
			c = '_';
	}
	return s;
}


std::string num(double v) {
	return ZEP::shortest_exact_string(v);
}


// Overload for ids and counters. An int argument would be ambiguous between the two overloads, so
// ids have to be unsigned before they get here.
std::string num(unsigned int v) {
	return ZEP::val2string<unsigned int>(v);
}


/*! Removes the comma behind the last id; an empty list becomes "*". */
void finishIdList(std::string & list) {
	// The lists are built as id plus comma, so "101,103," becomes "101,103". The check keeps
	// size() - 1 from wrapping around on an empty list.
	if (!list.empty())
		list.erase(list.size() - 1);
	if (list.empty())
		list = "*";
}

} // namespace


void VarnelExport::recordFailure(const ZEP::Path & path, int error) {
	// A later failure does not overwrite the first one. An error of 0 is ignored because 0 in
	// m_errno stands for "nothing failed".
	if (m_writeFailure.m_errno == 0 && error != 0) {
		m_writeFailure.m_path = path.str();
		m_writeFailure.m_errno = error;
	}
}


// errorFormat needs two placeholders: %1 receives the path and %2 the system's text for the error
// number.
void VarnelExport::writeFile(const ZEP::Path & path, const std::string & content, const char * errorFormat,
							 const char * functionId)
{
	int error = 0;
	if (!ZEP::write_string_to_file(path.str(), content, &error)) {
		recordFailure(path, error);
		throw ZEP::Exception(ZEP::FormatString(errorFormat).arg(path).arg(std::strerror(error)), functionId);
	}
}


ZEP::Path VarnelExport::encodedMatFilename(unsigned int materialId) const {
	const Material * mat = m_db->materialById(materialId);
	std::string name = mat != nullptr ? fileNameText(*mat, "material") : std::string("material");
	// The id keeps names distinct when two materials share a name or differ only in replaced
	// characters: "Clay/sand" with id 12 gives "Clay_sand_12.vrm".
	return ZEP::Path(name + "_" + num(materialId) + ".vrm");
}


ZEP::Path VarnelExport::encodedConstructionFilename(unsigned int constructionId) const {
	const ConstructionType * con = m_db->constructionById(constructionId);
	std::string name = con != nullptr ? fileNameText(*con, "construction") : std::string("construction");
	return ZEP::Path(name + "_" + num(constructionId) + ".vrp");
}


ZEP::Path VarnelExport::exportMaterial(int materialId, const ZEP::Path & directory) {
	const char * const FUNC_ID = "[VarnelExport::exportMaterial]";
	// The sign is tested before the cast, since a negative id would wrap to a large unsigned
	// number and be looked up as such.
	const Material * mat = materialId > 0 ? m_db->materialById(static_cast<unsigned int>(materialId)) : nullptr;
	if (mat == nullptr)
		throw ZEP::Exception("Unknown/invalid material id.", FUNC_ID);
	ZEP::Path path = directory / encodedMatFilename(static_cast<unsigned int>(materialId));

	// the database holds moisture contents in kg/m3, the file expects m3/m3
	const std::vector<double> & rh = mat->m_sorptionIsotherm.x();
	// A copy, because the values are rescaled below and the database item must keep its own units.
	// With a water density of 1000 kg/m3, a content of 20 kg/m3 becomes 0.02 m3/m3.
	std::vector<double> theta = mat->m_sorptionIsotherm.y();
	for (double & t : theta)
		t /= ZEP::RHO_W;
	// Both moisture parts of the file depend on this flag. Without a table, or with columns of
	// different length, the material is written with its thermal and transport values only.
	const bool withMoisture = !theta.empty() && rh.size() == theta.size();

	std::ostringstream out;
	out << "VARMATL! 006.000\n"
		<< "\n"
		<< "[IDENTIFICATION]\n"
		<< "  NAME                     = " << mat->nameString().toStdString() << "\n"
		<< "  FLAGS                    = AIR_TIGHT VAPOR_TIGHT WATER_TIGHT\n"
		<< "\n"
		<< "[STORAGE_BASE_PARAMETERS]\n"
		<< "  RHO                      = " << num(mat->m_rho) << " kg/m3\n"
		<< "  CE                       = " << num(mat->m_cT) << " J/kgK\n";
	// The last table value is taken as the effective content, which relies on the isotherm ending
	// at its highest moisture. back() may be called only because withMoisture excludes an empty
	// table.
	if (withMoisture)
		out << "  THETA_EFF                = " << num(theta.back()) << " m3/m3\n";
	out << "\n"
		<< "[TRANSPORT_BASE_PARAMETERS]\n"
		<< "  LAMBDA                   = " << num(mat->m_lambda) << " W/mK\n"
		<< "  MEW                      = " << num(mat->m_mu) << " -\n"
		<< "\n";
	if (withMoisture) {
		out << "[MOISTURE_STORAGE]\n"
			<< "  FUNCTION =              Theta_l(RH)\n"
			<< "    ";
		// The function is written as two rows, first all humidities and then all contents; values
		// belong together by their position in the row.
		for (double v : rh)
			out << num(v) << " ";
		out << "\n    ";
		for (double v : theta)
			out << num(v) << " ";
		out << "\n";
	}
	writeFile(path, out.str(), "Cannot write material file '%1': %2.", FUNC_ID);
	return path;
}


ZEP::Path VarnelExport::exportConstruction(int constructionId, const ZEP::Path & targetDir,
										   const ZEP::Path & fileName, const ZEP::Path & materialDir)
{
	const char * const FUNC_ID = "[VarnelExport::exportConstruction]";
	const ConstructionType * con = constructionId > 0 ?
				m_db->constructionById(static_cast<unsigned int>(constructionId)) : nullptr;
	if (con == nullptr)
		throw ZEP::Exception("Unknown/invalid construction type id.", FUNC_ID);

	std::string fname = fileName.str();
	// Without a given name the encoded one is used, the same that encodedConstructionFilename
	// returns to callers who want to refer to the file.
	if (fname.empty())
		fname = encodedConstructionFilename(static_cast<unsigned int>(constructionId)).str();

	VARNEL_LIGHT::ConstructionType vct;
	vct.m_filename = fname;
	vct.m_displayName = con->nameString().toStdString();
	vct.m_id = static_cast<unsigned int>(constructionId);
	vct.m_comment = "Generated from Morvane.";

	for (unsigned int i = 0; i < con->m_materialIds.size(); ++i) {
		const Material * mat = m_db->materialById(con->m_materialIds[i]);
		if (mat == nullptr)
			throw ZEP::Exception("Unknown/invalid material id.", FUNC_ID);
		VARNEL_LIGHT::ConstructionType::MaterialLayer layer;
		// When the thickness list is shorter than the material list, the remaining layers get
		// width 0 instead of an access behind its end.
		layer.m_width = ZEP::Parameter("width", i < con->m_d.size() ? con->m_d[i] : 0.0, "m");
		// The reference uses the name that exportMaterial gives its file, so both must keep
		// calling encodedMatFilename. The "${Materials}" part is written literally and is resolved
		// by whoever reads the file.
		layer.m_materialReference.m_filename = ZEP::Path("${Materials}") / encodedMatFilename(con->m_materialIds[i]);
		QString name = mat->name();
		if (name.isEmpty())
			name = mat->nameString();
		layer.m_materialReference.m_name = name.toStdString();
		vct.m_materialLayers.push_back(layer);
	}

	ZEP::Path result = targetDir / ZEP::Path(fname);
	// With an empty materialDir the file holds no definition of "Materials", and the reader has to
	// know that placeholder from elsewhere.
	if (!materialDir.str().empty())
		vct.m_placeholders["Materials"] = materialDir;
	try {
		int error = 0;
		// The inner handler records the failure while the error number and path are at hand; the
		// outer one then adds the context to the exception. An exception that leaves error at 0 is
		// passed on but not recorded.
		try {
			vct.writeXML(result.str(), &error);
		}
		catch (ZEP::Exception &) {
			recordFailure(result, error);
			throw;
		}
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Error exporting construction type.", FUNC_ID);
	}
	return result;
}


std::string VarnelExport::fillFields(const std::string & text,
									 const std::vector<std::pair<std::string, std::string> > & fields)
{
	std::string res;
	res.reserve(text.size());
	std::string::size_type pos = 0;
	// Each round copies the plain text up to the next "${" and then either inserts a value or
	// passes the "${" through. pos moves forward by at least two characters in both cases, so the
	// loop ends.
	while (pos < text.size()) {
		std::string::size_type next = text.find("${", pos);
		if (next == std::string::npos) {
			res.append(text, pos, std::string::npos);
			break;
		}
		res.append(text, pos, next - pos);
		bool replaced = false;
		for (const auto & f : fields) {
			// The keys contain the closing brace, so "${Area}" cannot match the start of a longer
			// field name. If a key is listed twice, the first entry wins. compare() clips at the
			// end of the text, so a cut-off field there is simply no match.
			if (text.compare(next, f.first.size(), f.first) == 0) {
				res += f.second;
				pos = next + f.first.size();
				replaced = true;
				break;
			}
		}
		// Unknown fields stay as they are. This lets path placeholders such as "${Constructions}"
		// reach the output, and lets a text be filled in two calls with different lists.
		if (!replaced) {
			res += "${";
			pos = next + 2;
		}
	}
	return res;
}


std::string VarnelExport::shgcLine(const std::vector<double> & values) {
	std::string res = "\t";
	for (double v : values) {
		// 0 and 90 give a tab followed by "   0  90", while 0.95 already has four characters and
		// gets one blank in front.
		std::string s = num(v);
		// values of four or more characters would touch their neighbours
		if (s.size() < 4)
			res += std::string(4 - s.size(), ' ');
		else
			res += ' ';
		res += s;
	}
	res += "\n";
	return res;
}


ZEP::Path VarnelExport::climateSourceFile(const std::string & climateLocation, const ZEP::Path & userClimateDir,
										  const ZEP::Path & standardClimateDir)
{
	const char * const FUNC_ID = "[VarnelExport::climateSourceFile]";
	std::string loc = ZEP::trim_copy(climateLocation);
	if (loc.empty())
		throw ZEP::Exception("The room has no climate location.", FUNC_ID);
	// the location comes from the project file: it must stay inside the climate database
	std::vector<std::string> parts;
	// Backslashes count as separators on every platform, so "a\..\b" is split and its ".." found.
	// Only a whole part equal to ".." is refused; a name such as "a..b" passes.
	ZEP::explode(ZEP::replace_string(loc, "\\", "/"), parts, "/", ZEP::EF_KEEP_EMPTY_TOKENS);
	// Refuses a leading separator and a drive prefix such as "C:" by looking at the characters,
	// independent of what the platform's path class regards as absolute. loc[0] is valid because
	// the empty case has thrown above.
	bool bad = loc[0] == '/' || loc[0] == '\\' || (loc.size() > 1 && loc[1] == ':');
	for (const std::string & p : parts)
		if (p == ".." || p.find('\0') != std::string::npos)
			bad = true;
	ZEP::Path rel(loc);
	if (bad || !rel.isValid() || rel.isAbsolute() || rel.str() == "." || rel.filename().str() == ".")
		throw ZEP::Exception(ZEP::FormatString("Invalid climate location '%1'.").arg(climateLocation), FUNC_ID);

	// The user's database is searched first, so a file there hides a standard file of the same
	// relative path. An invalid user directory is skipped and only the standard database is
	// searched.
	if (userClimateDir.isValid()) {
		ZEP::Path p = userClimateDir / rel;
		if (p.isFile())
			return p;
	}
	ZEP::Path p = standardClimateDir / rel;
	if (p.isFile())
		return p;
	throw ZEP::Exception(ZEP::FormatString("Climate data file '%1' not found in the climate databases.")
						 .arg(climateLocation), FUNC_ID);
}


void VarnelExport::exportOrvalisModel(const Room & room, const ZEP::Path & exportDir,
									  const ZEP::Path & projectFileName, const ClimateLocationData * location)
{
	const char * const FUNC_ID = "[VarnelExport::exportOrvalisModel]";
	if (location == nullptr)
		throw ZEP::Exception("Missing location data of the climate data file.", FUNC_ID);

	// find the climate file before anything is written
	const std::string climateLocation = room.m_climateLocation.toStdString();
	ZEP::Path climateSource = climateSourceFile(
				climateLocation,
				ZEP::Path((Pavix::Directories::userDataDir() + "/DB_climate").toStdString()),
				ZEP::Path((Pavix::Directories::databasesDir() + "/DB_climate").toStdString()));
	const std::string climateFileName = ZEP::Path(climateLocation).filename().str();

	// "${Climate Data}" is meant to stay in the output: neither fillFields call lists it as a
	// field. The file name is escaped because it ends up both in an attribute and in element text.
	std::string climateRef = "\t\t<ClimateReference displayName=\"" + xmlEscaped(climateFileName) + "\">${Climate Data}/"
			+ xmlEscaped(climateFileName) + "</ClimateReference>";

	// First pass, with the values known before the constructions are visited. Fields that are not
	// listed here remain in the text for the second pass below.
	std::string text = fillFields(TEMPLATE_ORVALIS_PROJECT_FILE, {
		{"${Height}", num(room.m_height)},
		{"${Area}", num(room.m_area)},
		{"${Created}", QDate::currentDate().toString("yyyy-MM-dd").toStdString()},
		{"${Comment}", "Generated by Morvane (built-in Orvalis-Project-Generator)"},
		{"${RadiationLoadFraction}", num(room.m_gammaRad)},
		{"${Latitude}", num(location->m_latitude)},
		{"${Longitude}", num(location->m_longitude)},
		{"${Albedo}", num(room.m_albedo)},
		{"${ClimateReference}", climateRef}
	});

	// The counters are incremented before use, so the first ids are 101, 201, 1001 and 2001. They
	// belong to this call, which makes each export number its objects from the start again.
	unsigned int instanceCounter = 100;
	unsigned int interfaceCounter = 200;
	unsigned int zoneCounter = 1000;
	unsigned int embeddedObjectCounter = 2000;
	std::string instancesText, fixedZonesText, outsideList, insideList, outsideInterfaceList;
	std::set<unsigned int> constructionTypeIds;

	for (const RoomConstruction & rc : room.m_constructions) {
		// Id 0 marks an entry without a construction; it uses up no instance id and appears in no
		// list.
		if (rc.m_constructionId == 0)
			continue;
		constructionTypeIds.insert(rc.m_constructionId);
		const unsigned int instanceId = ++instanceCounter;

		std::string outerInterface;
		switch (rc.m_type) {
			case RoomConstruction::OUTSIDE : {
				// An outside construction is entered twice: its instance id in the list of
				// constructions and its outer interface id in the list of interfaces. As the first
				// entry of a room it gets instance 101, outer interface 201 and inner interface
				// 202.
				outsideList += num(instanceId) + ",";
				const unsigned int ifaceId = ++interfaceCounter;
				outsideInterfaceList += num(ifaceId) + ",";
				outerInterface = fillFields(TEMPLATE_OUTSIDE_INTERFACE, {
					{"${ZoneID}", "0"}, {"${InterfaceID}", num(ifaceId)}, {"${alpha}", num(1 / rc.m_Rse)},
					{"${ad}", num(rc.m_absorption)}
				});
			} break;
			// No outer interface is made here, so outerInterface stays empty and the instance
			// carries its inner interface alone.
			case RoomConstruction::INSIDE :
				insideList += num(instanceId) + ",";
				break;
			// The far side faces a zone of its own with constant temperature. The construction is
			// listed with the inside ones, and its outer interface has absorption 0 and is kept
			// out of the outside interface list.
			case RoomConstruction::FIXED_TEMPERATURE : {
				insideList += num(instanceId) + ",";
				const unsigned int zoneId = ++zoneCounter;
				const unsigned int ifaceId = ++interfaceCounter;
				outerInterface = fillFields(TEMPLATE_OUTSIDE_INTERFACE, {
					{"${ZoneID}", num(zoneId)}, {"${InterfaceID}", num(ifaceId)}, {"${alpha}", num(1 / rc.m_Rse)},
					{"${ad}", "0"}
				});
				// The zone template receives degrees Celsius while the room holds kelvin: 293.15
				// becomes 20. The zone id must be the one given to the interface above, as it is
				// the link between the two.
				fixedZonesText += fillFields(TEMPLATE_CONSTANT_ZONE, {
					{"${ZoneID}", num(zoneId)}, {"${Temperature}", num(rc.m_adjacentTemperature - 273.15)}
				});
			} break;
		}
		const unsigned int innerId = ++interfaceCounter;
		std::string innerInterface = fillFields(TEMPLATE_INSIDE_INTERFACE, {
			{"${InterfaceID}", num(innerId)}, {"${alpha}", num(1 / rc.m_Rsi)}
		});

		std::string embeddedObjects;
		// Windows are exported for outside constructions only; a window id on another type is
		// ignored here.
		if (rc.m_type == RoomConstruction::OUTSIDE && rc.m_windowId != 0) {
			const WindowType * win = m_db->windowById(rc.m_windowId);
			if (win == nullptr)
				throw ZEP::Exception("Invalid/unknown window ID.", FUNC_ID);
			// The shading type may be missing, unlike the window: without one the factor is
			// written as 1.
			const ShadingType * shading = m_db->shadingTypeById(rc.m_shadingTypeId);
			std::string spline;
			// Without an angle table spline stays empty and the field vanishes from the window's
			// text. The default points of generateShgcSplineData are therefore not used here.
			if (win->m_relativeSHGC.size() > 0) {
				std::vector<double> x, y;
				win->generateShgcSplineData(x, y);
				spline = fillFields(TEMPLATE_RELATIVE_SHGC, {
					{"${RelativeSHGC_X}", shgcLine(x)}, {"${RelativeSHGC_Y}", shgcLine(y)}
				});
			}
			const unsigned int windowId = ++embeddedObjectCounter;
			embeddedObjects = fillFields(TEMPLATE_EMBEDDED_OBJECT, {
				{"${EmbeddedObjectId}", num(windowId)},
				{"${Area}", num(rc.m_windowArea)},
				{"${GlassFraction}", num(win->m_frameFactor)},
				{"${ThermalTransmittance}", num(win->m_uValue)},
				{"${SolarHeatGainCoefficient}", num(win->m_shgc)},
				{"${ShadingFactor}", shading != nullptr ? num(shading->m_shadingFactor) : std::string("1")},
				{"${RelativeSHGC}", spline}
			});
		}

		// The area written is the sum of both parts: 10 m2 of construction and a 2 m2 window give
		// 12, with the window's own 2 repeated in its embedded object.
		instancesText += "\n" + fillFields(TEMPLATE_CONSTRUCTION_INSTANCE, {
			{"${ID}", num(instanceId)},
			{"${Orientation}", num(rc.m_orientation)},
			{"${Inclination}", num(rc.m_inclination)},
			{"${Area}", num(rc.m_area + rc.m_windowArea)},
			{"${ConstructionTypeID}", num(rc.m_constructionId)},
			{"${Interfaces}", outerInterface + innerInterface},
			{"${EmbeddedObjects}", embeddedObjects}
		});
	}
	// The lists must be finished before the second pass inserts them, and only once: a second call
	// would cut the last digit of the last id.
	finishIdList(outsideList);
	finishIdList(insideList);
	finishIdList(outsideInterfaceList);

	std::string typeRefs;
	std::set<unsigned int> materialIds;
	// The set holds each id once, so a construction used by several walls is written and
	// referenced a single time, in ascending order of ids.
	for (unsigned int id : constructionTypeIds) {
		// The two empty paths select the encoded file name and leave "Materials" undefined in the
		// construction file.
		ZEP::Path written = exportConstruction(static_cast<int>(id), exportDir / "constructions", ZEP::Path(), ZEP::Path());
		// Cannot be null here: exportConstruction has already thrown for an unknown id.
		const ConstructionType * con = m_db->constructionById(id);
		typeRefs += "\n\t\t\t<ConstructionTypeReference displayName=\"" + xmlEscaped(con->nameString().toStdString())
				+ "\">${Constructions}/" + xmlEscaped(written.filename().str()) + "</ConstructionTypeReference>";
		materialIds.insert(con->m_materialIds.begin(), con->m_materialIds.end());
	}

	// Second pass, for the texts that exist only after the loops. It has to come after the
	// construction export, which supplies the file names for typeRefs.
	text = fillFields(text, {
		{"${ConstructionInstances}", instancesText},
		{"${ConstructionTypes}", typeRefs},
		{"${InsideConstructionIDs}", insideList},
		{"${OutsideConstructionIDs}", outsideList},
		{"${OutsideConstructionInterfaceIDs}", outsideInterfaceList},
		{"${FixedZones}", fixedZonesText}
	});

	// Materials are gathered over all constructions first, so one shared by several of them is
	// written once.
	for (unsigned int id : materialIds)
		exportMaterial(static_cast<int>(id), exportDir / "materials");

	// climate copy: written beside the target and renamed, so a failed copy leaves no partial file
	ZEP::Path climateTarget = exportDir / "climate" / climateFileName;
	{
		// Binary mode keeps the bytes as they are; text mode would change line ends on Windows and
		// damage binary climate data.
		std::ifstream in(climateSource.osStr(), std::ios::binary);
		std::string content;
		if (in.is_open())
			content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
		if (!in.is_open() || in.bad())
			throw ZEP::Exception(ZEP::FormatString("Cannot copy climate data file '%1' to '%2'.")
								 .arg(climateSource).arg(climateTarget), FUNC_ID);
		int error = 0;
		if (!ZEP::write_string_to_file(climateTarget.str(), content, &error)) {
			recordFailure(climateTarget, error);
			throw ZEP::Exception(ZEP::FormatString("Cannot copy climate data file '%1' to '%2': %3.")
								 .arg(climateSource).arg(climateTarget).arg(std::strerror(error)), FUNC_ID);
		}
	}

	// Written last, so a failure in an earlier step throws before the project file is touched and
	// no new project refers to files that were not written.
	writeFile(exportDir / projectFileName, text, "Cannot write Orvalis project file '%1': %2.", FUNC_ID);
}

} // namespace MV
