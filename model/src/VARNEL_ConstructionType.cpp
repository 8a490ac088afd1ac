/*
 * Converts a stack of material layers to and from a "VarnelProject" XML document and collects the
 * materials that the layers use. In the document a layer is split in two: its width is one number
 * in "XSteps", and its material is an "Assignment" that gives the layer's index and the name of an
 * entry in "Materials". writeXML makes this split. readXML joins the parts again: first the
 * references, then the widths, which create the layers, then the assignments, which copy a
 * reference into a layer. A read that throws leaves the members that were set up to that point.
 */
#include "VARNEL_ConstructionType.h"

#include <cstring>
#include <sstream>

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Rect.h>
#include <ZEP_StringUtils.h>
#include <ZEP_TinyXMLUtils.h>
#include <ZEP_UnitVector.h>
#include <ZEP_messages.h>

namespace VARNEL_LIGHT {

bool ConstructionType::containsMaterialReference(const std::string & name) const {
	for (const MaterialLayer & l : m_materialLayers)
		if (l.m_materialReference.m_name == name)
			return true;
	return false;
}


// Paths are added to what files already holds, and layers with the same file give one entry. When
// the replacement throws for a layer, the paths of the layers before it stay in files.
void ConstructionType::materialFiles(std::set<ZEP::Path> & files) const {
	for (const MaterialLayer & l : m_materialLayers)
		files.insert(l.m_materialReference.m_filename.withReplacedPlaceholders(m_placeholders));
}


// The paths keep their placeholders, unlike those from materialFiles. Entries of refs under other
// names are left as they are.
void ConstructionType::materialReferences(std::map<std::string, ZEP::Path> & refs) const {
	for (const MaterialLayer & l : m_materialLayers)
		refs[l.m_materialReference.m_name] = l.m_materialReference.m_filename;
}


// Sections without content are left out, which readXML accepts as nothing to read. LinkEndChild
// hands each new node to its parent, so doc frees the whole tree, also when the method throws.
void ConstructionType::writeXML(const std::string & fileName, int * errorNumber) const {
	const char * const FUNC_ID = "[ConstructionType::writeXML]";
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement("VarnelProject");
	doc.LinkEndChild(root);
	root->SetAttribute("fileVersion", "6.2.0");

	if (!m_comment.empty() || !m_displayName.empty()) {
		TiXmlElement * info = new TiXmlElement("ProjectInfo");
		root->LinkEndChild(info);
		if (!m_comment.empty())
			ZEP::appendSingleAttributeElement(info, "Comment", nullptr, std::string(), m_comment);
		if (!m_displayName.empty())
			ZEP::appendSingleAttributeElement(info, "DisplayName", nullptr, std::string(), m_displayName);
	}

	if (!m_placeholders.empty()) {
		TiXmlElement * ph = new TiXmlElement("DirectoryPlaceholders");
		root->LinkEndChild(ph);
		for (const auto & p : m_placeholders)
			ZEP::appendSingleAttributeElement(ph, "Placeholder", "name", p.first, p.second.str());
	}

	// each distinct name once, with the reference of its first layer
	std::map<std::string, unsigned int> firstLayerOfName;
	// The map sorts by name, so "Materials" is not in layer order: layers named wood, brick, wood
	// give brick -> 1 and wood -> 0, and brick is written first.
	for (unsigned int i = 0; i < m_materialLayers.size(); ++i) {
		const std::string & name = m_materialLayers[i].m_materialReference.m_name;
		if (!name.empty() && firstLayerOfName.find(name) == firstLayerOfName.end())
			firstLayerOfName[name] = i;
	}
	if (!firstLayerOfName.empty()) {
		TiXmlElement * mats = new TiXmlElement("Materials");
		root->LinkEndChild(mats);
		for (const auto & n : firstLayerOfName)
			m_materialLayers[n.second].m_materialReference.writeXML(mats);
	}

	// The unit of the whole section comes from layer 0, so there must be at least one layer.
	if (!m_materialLayers.empty()) {
		TiXmlElement * disc = new TiXmlElement("Discretization");
		root->LinkEndChild(disc);
		disc->SetAttribute("geometryType", "2D");
		// the widths in the unit of the first layer, each followed by a blank
		const ZEP::Unit unit = m_materialLayers[0].m_width.IO_unit;
		ZEP::UnitVector steps;
		// The widths are held in the base unit and converted together, because "XSteps" has a
		// single unit attribute. Widths of 0.1 m and 0.2 m with cm on the first layer become "10
		// 20 ", and a different display unit on a later layer is not kept.
		steps.m_unit = unit.base_unit();
		for (const MaterialLayer & l : m_materialLayers)
			steps.m_data.push_back(l.m_width.value);
		steps.convert(unit);
		std::string stepsText;
		for (double w : steps.m_data)
			stepsText += ZEP::shortest_exact_string(w) + ' ';
		ZEP::appendSingleAttributeElement(disc, "XSteps", "unit", unit.name(), stepsText);

		TiXmlElement * assignments = new TiXmlElement("Assignments");
		root->LinkEndChild(assignments);
		for (unsigned int i = 0; i < m_materialLayers.size(); ++i) {
			TiXmlElement * a = new TiXmlElement("Assignment");
			assignments->LinkEndChild(a);
			a->SetAttribute("type", "Material");
			a->SetAttribute("location", "Element");
			ZEP::appendSingleAttributeElement(a, "Reference", nullptr, std::string(),
											  m_materialLayers[i].m_materialReference.m_name);
			std::ostringstream range;
			// Left, top, right and bottom index, in the order readRange expects. Layer 2 gives "2
			// 0 2 0": one column, and row 0 because the construction has only one row.
			range << i << " 0 " << i << " 0";
			ZEP::appendSingleAttributeElement(a, "Range", nullptr, std::string(), range.str());
		}
	}

	int error = 0;
	const bool saved = ZEP::saveXmlDocument(doc, fileName, &error);
	// Set before the throw, so that the caller has the number in both cases; it is 0 unless
	// saveXmlDocument changes it.
	if (errorNumber != nullptr)
		*errorNumber = error;
	if (!saved)
		throw ZEP::Exception(ZEP::FormatString("Cannot write construction file '%1': %2.").arg(fileName)
							 .arg(std::strerror(error)), FUNC_ID);
}


namespace {

/*! Reads one Range text; returns false when four whole numbers cannot be read. */
bool readRange(const std::string & text, ZEP::rectangle<int> & r) {
	// r is changed only when all four numbers were read. Text after the fourth number is not
	// looked at.
	std::istringstream in(text);
	int left, top, right, bottom;
	if (!(in >> left >> top >> right >> bottom))
		return false;
	r.set(left, top, right, bottom);
	return true;
}

} // namespace


void ConstructionType::readXML(const std::string & fileName) {
	const char * const FUNC_ID = "[ConstructionType::readXML]";
	// The name and the id are set before the file is opened, so they describe the requested file
	// even when loading fails.
	m_filename = fileName;
	ZEP::Path path(fileName);
	ZEP::ZEP_Message(ZEP::FormatString("Reading construction file '%1'.\n").arg(path.isValid() ? path.filename().str() : fileName),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::MessageIndentGuard indent;

	m_id = path.isValid() ? ZEP::extract_ID_from_filename(path) : 0;

	TiXmlDocument doc;
	std::string loadError;
	if (!ZEP::loadXmlDocument(doc, fileName, &loadError)) {
		// the parser's report, then the file and the position
		const ZEP::Exception cause(ZEP::FormatString("Error in line %1 of construction type file:\n%2")
								   .arg(doc.ErrorRow()).arg(doc.ErrorDesc()), FUNC_ID);
		throw ZEP::Exception(cause, loadError, FUNC_ID);
	}
	const TiXmlElement * root = doc.RootElement();
	// Only the name of the root is checked; its fileVersion attribute is not evaluated.
	if (root == nullptr || root->ValueStr() != "VarnelProject")
		throw ZEP::Exception("Expected VarnelProject as root node in XML file.", FUNC_ID);

	const TiXmlElement * section = root->FirstChildElement("ProjectInfo");
	if (section != nullptr) {
		// Unknown elements in this section and in the placeholders only cause a warning, whereas
		// in "Discretization" and "Assignments" they end the read.
		for (const TiXmlElement * c = section->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			if (c->ValueStr() == "Comment")
				m_comment = ZEP::GetText(c);
			else if (c->ValueStr() == "DisplayName")
				m_displayName = ZEP::GetText(c);
			else
				ZEP::ZEP_Message(ZEP::FormatString("Unknown element '%1' in ProjectInfo section.").arg(c->ValueStr()),
								 ZEP::MT_WARNING, nullptr, -1);
		}
	}

	section = root->FirstChildElement("DirectoryPlaceholders");
	if (section != nullptr) {
		for (const TiXmlElement * c = section->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			if (c->ValueStr() == "Placeholder") {
				const TiXmlAttribute * name = ZEP::attributeByName(c, "name");
				if (name == nullptr) {
					ZEP::ZEP_Message(ZEP::FormatString("Missing '%1' attribute in Placeholder element.").arg("name"),
									 ZEP::MT_WARNING, nullptr, -1);
					// Without a name there is no key to store the directory under, so the entry is
					// skipped and the read goes on.
					continue;
				}
				m_placeholders[name->ValueStr()] = ZEP::Path(std::string(ZEP::GetText(c)));
			}
			else {
				ZEP::ZEP_Message(ZEP::FormatString("Unknown element '%1' in DirectoryPlaceholders section.").arg(c->ValueStr()),
								 ZEP::MT_WARNING, nullptr, -1);
			}
		}
	}

	// Holds the references only until the assignments are resolved; each layer gets a copy. An
	// entry that no assignment names is therefore lost after the read.
	std::vector<MaterialReference> refs;
	section = root->FirstChildElement("Materials");
	if (section != nullptr) {
		try {
			ZEP::read_range_XML(section->FirstChildElement(), refs);
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, "Error reading Materials database section.", FUNC_ID);
		}
	}

	section = root->FirstChildElement("Discretization");
	if (section != nullptr) {
		for (const TiXmlElement * c = section->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			if (c->ValueStr() != "XSteps")
				throw ZEP::Exception("Only 'XSteps' element allowed for 1D construction types.", FUNC_ID);
			try {
				std::string unitName, text;
				ZEP::readSingleAttributeElement(c, "unit", unitName, text, true);
				ZEP::Unit unit(unitName); // an empty or unknown name is refused here
				ZEP::UnitVector steps;
				// The unit is appended to the numbers so that they are parsed as one quantity: "10
				// 20 " and cm give "10 20  cm". writeXML takes the width values as base unit
				// numbers, so the values stored below must be in that unit, whatever unit the file
				// uses.
				steps.read(text + " " + unitName, true);
				// The number of widths fixes the number of layers. This must come before the
				// assignments, whose indexes are checked against it.
				m_materialLayers.resize(steps.m_data.size());
				for (unsigned int i = 0; i < steps.m_data.size(); ++i) {
					ZEP::Parameter & w = m_materialLayers[i].m_width;
					w.name = "width";
					w.IO_unit = unit;
					w.value = steps.m_data[i];
				}
			}
			catch (ZEP::Exception & ex) {
				throw ZEP::Exception(ex, "Invalid format of 'XSteps' element.", FUNC_ID);
			}
		}
	}

	section = root->FirstChildElement("Assignments");
	if (section != nullptr) {
		for (const TiXmlElement * a = section->FirstChildElement(); a != nullptr; a = a->NextSiblingElement()) {
			if (a->ValueStr() != "Assignment")
				throw ZEP::Exception("Expected 'Assignment' tag within 'Assignments' section.", FUNC_ID);
			const TiXmlAttribute * attrib = ZEP::attributeByName(a, "type");
			if (attrib == nullptr)
				throw ZEP::Exception("Expected 'type' attribute in Assignment.", FUNC_ID);
			if (attrib->ValueStr() != "Material")
				throw ZEP::Exception("Invalid value for 'type' attribute in Assignment, expected 'Material'.", FUNC_ID);
			attrib = ZEP::attributeByName(a, "location");
			if (attrib == nullptr || attrib->ValueStr() != "Element")
				throw ZEP::Exception("Missing or invalid  'location' attribute in Assignment, expected 'Element'.", FUNC_ID);

			// Both parts are collected first and resolved after the loop, so "Reference" and
			// "Range" may come in either order.
			std::string refName;
			bool haveRange = false;
			ZEP::rectangle<int> range;
			for (const TiXmlElement * c = a->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
				try {
					if (c->ValueStr() == "Reference") {
						refName = ZEP::GetText(c);
					}
					else if (c->ValueStr() == "Range") {
						if (!readRange(ZEP::GetText(c), range))
							throw ZEP::Exception("Invalid format of Range element in Assignment.", FUNC_ID);
						// One assignment serves one layer: "2 0 2 0" is accepted, "0 0 2 0" is
						// refused even if all three layers share a material.
						if (range.m_left != range.m_right)
							throw ZEP::Exception("Invalid format of Range element in Assignment: only single-layer "
												 "assignments are allowed (left and right must hold the same value).", FUNC_ID);
						if (range.m_top != 0 || range.m_bottom != 0)
							throw ZEP::Exception("Invalid format of Range element in Assignment: top and bottom "
												 "indexes must be zero.", FUNC_ID);
						haveRange = true;
					}
					else {
						throw ZEP::Exception(ZEP::FormatString("Unknown XML tag with name '%1' in Assignment element.")
											 .arg(c->ValueStr()), FUNC_ID);
					}
				}
				catch (ZEP::Exception & ex) {
					// The exceptions thrown in the try block above also arrive here and become the
					// cause of one that names the element.
					throw ZEP::Exception(ex, ZEP::FormatString("Error reading element '%1' in Assignment element.")
										 .arg(c->ValueStr()), FUNC_ID);
				}
				catch (std::exception & ex) {
					throw ZEP::Exception(ZEP::FormatString("%1\nError reading element '%2 in Assignment element.")
										 .arg(ex.what()).arg(c->ValueStr()), FUNC_ID);
				}
			}
			if (refName.empty() || !haveRange)
				throw ZEP::Exception("Both 'Reference' and 'Range' tags are needed in Assignment element.", FUNC_ID);
			// Valid indexes run from 0 to the number of layers minus 1, so with three layers 3 is
			// refused. The sign is tested before the cast, which would turn -1 into a huge
			// positive number. Without "XSteps" there are no layers and every index is refused.
			if (range.m_left < 0 || static_cast<unsigned int>(range.m_left) >= m_materialLayers.size())
				throw ZEP::Exception("Range element holds invalid element range (out of bounds).", FUNC_ID);
			MaterialReference & target = m_materialLayers[static_cast<unsigned int>(range.m_left)].m_materialReference;
			// The first entry with the name wins if "Materials" lists it twice.
			for (const MaterialReference & r : refs) {
				if (r.m_name == refName) {
					target = r;
					break;
				}
			}
			// refName is not empty here, so a match always brings a name. A layer fresh from
			// "XSteps" has none, and if it is still empty, no entry matched.
			if (target.m_name.empty())
				throw ZEP::Exception(ZEP::FormatString("Material referenced by ID name '%1' is not listed in material "
													   "references section.").arg(refName), FUNC_ID);
		}
	}
}

} // namespace VARNEL_LIGHT
