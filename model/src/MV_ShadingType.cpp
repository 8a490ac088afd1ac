/*
 * Stores a movable shading device as a named factor z, with its range check, its XML form and its
 * comparison.
 */
#include "MV_ShadingType.h"

#include "MV_XMLHelpers.h"

namespace MV {

ShadingType::ShadingType() :
	m_shadingFactor(1)
{
	// One string carries the name in both languages, each part led by its language code and
	// separated by a bar.
	setNameString("en:<New Shading Type>|de:<Neuer Verschattungstyp>");
}


ShadingType::ShadingType(const QString & name, double z) :
	m_shadingFactor(z)
{
	setNameString(name);
}


// NaN fails both comparisons and is therefore invalid.
bool ShadingType::isValid() const {
	return m_shadingFactor >= 0 && m_shadingFactor <= 1;
}


void ShadingType::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("ShadingType");
	writer.writeAttribute("id", QString::number(m_id));
	writer.writeAttribute("name", nameString());
	writer.writeAttribute("z", exactNumberText(m_shadingFactor));
	writer.writeEndElement();
}


void ShadingType::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	// The attributes belong to the current start element, so they are read before
	// readUntilEndElement() moves the reader on.
	m_id = readUnsignedAttributeValue(reader, "id");
	setNameString(reader.attributes().value("name").toString());
	readDoubleAttribute(reader, "z", m_shadingFactor, false);
	readUntilEndElement(reader);
}


// The id is left out, so two entries with different ids can be equal.
bool ShadingType::operator==(const ShadingType & other) const {
	return nameString() == other.nameString() && m_shadingFactor == other.m_shadingFactor;
}

} // namespace MV
