/*
 * Reads and writes a single material reference as an XML element, with name, colour and hatch code
 * as attributes and the file path as text. read_range_XML turns a row of sibling elements into a
 * list by calling readXML on a new object for each, and adds the entry number and line to errors.
 */
#include "VARNEL_MaterialReference.h"

#include <tinyxml.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_TinyXMLUtils.h>

namespace VARNEL_LIGHT {

// These values remain when the element has no color or hatchCode attribute, because readXML then
// leaves the members alone.
MaterialReference::MaterialReference() :
	m_color(1, 1, 1, 1),
	m_hatchCode(0)
{
}


void MaterialReference::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[MaterialReference::readXML]";
	const TiXmlAttribute * attrib = ZEP::attributeByName(element, "name");
	m_name = attrib != nullptr ? attrib->ValueStr() : std::string();

	attrib = ZEP::attributeByName(element, "color");
	if (attrib != nullptr) {
		try {
			m_color = ZEP::Color::fromHtml(attrib->ValueStr());
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, ZEP::FormatString("Error decoding color from string '%1'.").arg(attrib->ValueStr()),
								 FUNC_ID);
		}
	}

	attrib = ZEP::attributeByName(element, "hatchCode");
	if (attrib != nullptr) {
		try {
			m_hatchCode = ZEP::string2val<unsigned int>(attrib->ValueStr());
		}
		catch (ZEP::Exception &) {
			// Only the text of the attribute is reported; unlike for the colour, the caught
			// exception is not passed on as cause.
			throw ZEP::Exception(ZEP::FormatString("Error decoding hatch code from string '%1'.").arg(attrib->ValueStr()),
								 FUNC_ID);
		}
	}

	const char * text = ZEP::GetTextUnsafe(element);
	if (text != nullptr)
		m_filename = ZEP::Path(std::string(text));
	else
		m_filename.clear();
}


void MaterialReference::writeXML(TiXmlElement * parent) const {
	// Without a file nothing is appended, not even the name.
	if (!m_filename.isValid())
		return;
	TiXmlElement * e = new TiXmlElement("MaterialReference");
	parent->LinkEndChild(e);
	e->SetAttribute("name", m_name);
	if (m_color.m_red != 0 || m_color.m_green != 0 || m_color.m_blue != 0 || m_color.m_alpha != 0)
		e->SetAttribute("color", m_color.toHtmlString());
	if (m_hatchCode != 0)
		e->SetAttribute("hatchCode", ZEP::val2string(m_hatchCode));
	// The path is written as stored, with any placeholder unreplaced, so the project does not
	// depend on where the directories lie.
	e->LinkEndChild(new TiXmlText(m_filename.str()));
}

} // namespace VARNEL_LIGHT


namespace ZEP {

// Appends to references without clearing it; a null first adds nothing. When the third element
// fails, the first two stay in the list and the error names entry 3.
void read_range_XML(const TiXmlElement * first, std::vector<VARNEL_LIGHT::MaterialReference> & references) {
	const char * const FUNC_ID = "[read_range_XML]";
	unsigned int count = 0;
	for (const TiXmlElement * e = first; e != nullptr; e = e->NextSiblingElement()) {
		++count;
		try {
			VARNEL_LIGHT::MaterialReference ref;
			ref.readXML(e);
			references.push_back(ref);
		}
		catch (Exception & ex) {
			throw Exception(ex, FormatString("Error reading entry %1! Please check line: %2.").arg(count).arg(e->Row()),
							FUNC_ID);
		}
		catch (std::exception & ex) {
			throw Exception(FormatString("Error reading entry %1: %2 Please check line: %3.")
							.arg(count).arg(ex.what()).arg(e->Row()), FUNC_ID);
		}
	}
}

} // namespace ZEP
