/*
 * Keeps a layered construction as two parallel lists, converts it to and from XML, and derives its
 * U-value, mass and heat capacity. m_d[i] and m_materialIds[i] describe the same layer, so the
 * lists must be changed together. Layers hold material ids, not materials: checks and calculations
 * look them up in the database passed in, so their results depend on its current content. Reading
 * accepts layers that isValid() or the calculations refuse later.
 */
#include "MV_ConstructionType.h"

#include <cmath>

#include <QCoreApplication>

#include "MV_Database.h"
#include "MV_XMLHelpers.h"

namespace MV {

ConstructionType::ConstructionType() :
	m_insulationKind(IK_MISCELLANEOUS),
	m_materialKind(MK_MISCELLANEOUS),
	m_constructionKind(CK_MISCELLANEOUS)
{
	clear();
}


// Both layer lists are emptied together to keep them the same length. An object that is reused
// keeps its id and user keys unless the caller sets them.
void ConstructionType::clear() {
	setNameString(QString());
	m_d.clear();
	m_materialIds.clear();
	m_insulationKind = IK_MISCELLANEOUS;
	m_materialKind = MK_MISCELLANEOUS;
	m_constructionKind = CK_MISCELLANEOUS;
}


QString ConstructionType::insulationKindString(InsulationKind kind) {
	switch (kind) {
		case IK_NON_INSULATED :		return QCoreApplication::translate("ConstructionType", "Non insulated");
		case IK_INSIDE_INSULATED :	return QCoreApplication::translate("ConstructionType", "Inside insulated");
		case IK_CORE_INSULATED :	return QCoreApplication::translate("ConstructionType", "Core insulated");
		case IK_OUTSIDE_INSULATED :	return QCoreApplication::translate("ConstructionType", "Outside insulated");
		case IK_MISCELLANEOUS :		return QCoreApplication::translate("ConstructionType", "Miscellaneous");
	}
	// Reached for a number that is no enumerator. The switch has no default on purpose of
	// coverage: compilers can then warn when a new kind is added without a text.
	return QCoreApplication::translate("ConstructionType", "Unknown");
}


QString ConstructionType::materialKindString(MaterialKind kind) {
	switch (kind) {
		case MK_BRICK_MASONRY :			return QCoreApplication::translate("ConstructionType", "Brick masonry");
		case MK_NATURAL_STONE_MASONRY :	return QCoreApplication::translate("ConstructionType", "Natural stone masonry");
		case MK_CONCRETE :				return QCoreApplication::translate("ConstructionType", "Concrete");
		case MK_WOODEN_CONSTRUCTION :	return QCoreApplication::translate("ConstructionType", "Wooden construction");
		case MK_FRAMEWORK_CONSTRUCTION :return QCoreApplication::translate("ConstructionType", "Framework construction");
		case MK_LOAM_WALL :				return QCoreApplication::translate("ConstructionType", "Loam wall");
		case MK_MISCELLANEOUS :			return QCoreApplication::translate("ConstructionType", "Miscellaneous");
	}
	return QCoreApplication::translate("ConstructionType", "Unknown");
}


QString ConstructionType::constructionKindString(ConstructionKind kind) {
	switch (kind) {
		case CK_OUTER_WALL :			return QCoreApplication::translate("ConstructionType", "Outer wall");
		case CK_OUTER_WALL_TO_GROUND :	return QCoreApplication::translate("ConstructionType", "Outer wall to ground");
		case CK_INNER_WALL :			return QCoreApplication::translate("ConstructionType", "Inner wall");
		case CK_SLOPED_ROOF :			return QCoreApplication::translate("ConstructionType", "Sloped roof");
		case CK_FLAT_ROOF :				return QCoreApplication::translate("ConstructionType", "Flat roof");
		case CK_FLOOR_TO_CELLAR :		return QCoreApplication::translate("ConstructionType", "Floor to cellar");
		case CK_FLOOR_TO_GROUND :		return QCoreApplication::translate("ConstructionType", "Floor to ground");
		case CK_CEILING :				return QCoreApplication::translate("ConstructionType", "Ceiling");
		case CK_MISCELLANEOUS :			return QCoreApplication::translate("ConstructionType", "Miscellaneous");
	}
	return QCoreApplication::translate("ConstructionType", "Unknown");
}


void ConstructionType::writeXML(QXmlStreamWriter & writer) const {
	Q_ASSERT(m_d.size() == m_materialIds.size());
	writer.writeStartElement("ConstructionType");
	writer.writeAttribute("name", nameString());
	writer.writeAttribute("id", QString::number(m_id));
	// The kinds are stored as plain enumerator numbers, so inserting or reordering enumerators
	// would change the meaning of existing files.
	writer.writeAttribute("Insulation", QString::number(static_cast<int>(m_insulationKind)));
	writer.writeAttribute("Materials", QString::number(static_cast<int>(m_materialKind)));
	writer.writeAttribute("Construction", QString::number(static_cast<int>(m_constructionKind)));
	if (!m_userKey1.isEmpty())
		writer.writeAttribute("UserKey1", m_userKey1);
	if (!m_userKey2.isEmpty())
		writer.writeAttribute("UserKey2", m_userKey2);
	writer.writeStartElement("Layers");
	// Q_ASSERT is compiled out in release builds; the double bound then keeps the loop inside the
	// shorter list.
	for (std::size_t i = 0; i < m_d.size() && i < m_materialIds.size(); ++i) {
		writer.writeStartElement("Layer");
		writer.writeAttribute("materialId", QString::number(m_materialIds[i]));
		writer.writeAttribute("d", exactNumberText(m_d[i]));
		writer.writeEndElement();
	}
	writer.writeEndElement(); // Layers
	writer.writeEndElement(); // ConstructionType
}


void ConstructionType::readXML(QXmlStreamReader & reader) {
	Q_ASSERT(reader.isStartElement());
	m_id = readUnsignedAttributeValue(reader, "id");
	setNameString(reader.attributes().value("name").toString());

	const QXmlStreamAttributes attribs = reader.attributes();
	// Kinds and user keys are set only if their attribute is present; otherwise the object keeps
	// the values it had before the call.
	for (const QXmlStreamAttribute & a : attribs) {
		const auto n = a.name();
		if (n == QLatin1String("Insulation"))
			m_insulationKind = static_cast<InsulationKind>(readKindAttribute(reader, "Insulation", IK_MISCELLANEOUS));
		else if (n == QLatin1String("Materials"))
			m_materialKind = static_cast<MaterialKind>(readKindAttribute(reader, "Materials", MK_MISCELLANEOUS));
		else if (n == QLatin1String("Construction"))
			m_constructionKind = static_cast<ConstructionKind>(readKindAttribute(reader, "Construction",
																				 CK_MISCELLANEOUS));
		else if (n == QLatin1String("UserKey1"))
			m_userKey1 = a.value().toString();
		else if (n == QLatin1String("UserKey2"))
			m_userKey2 = a.value().toString();
	}

	// The layers read replace the old ones instead of being appended to them.
	m_d.clear();
	m_materialIds.clear();

	// Child elements are consumed up to their own end tags, so an end tag met at this level closes
	// "ConstructionType". atEnd() is also true after a reader error, which ends both loops on
	// broken input.
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			if (reader.name() == QLatin1String("Layers")) {
				while (!reader.atEnd()) {
					reader.readNext();
					if (reader.isEndElement())
						break; // end of "Layers"
					if (!reader.isStartElement())
						continue;
					// every child of "Layers" is a layer, whatever its name
					// a missing id is a layer without material, a text that is none a reader error
					unsigned int matId = readUnsignedAttribute(reader, "materialId");
					// If no thickness is read, the layer keeps 0, which isValid() and both
					// calculations refuse.
					double d = 0;
					readDoubleAttribute(reader, "d", d, false);
					// Id and thickness are added as a pair or not at all, so a faulty attribute
					// cannot leave the lists with different lengths.
					if (!reader.hasError()) {
						m_materialIds.push_back(matId);
						m_d.push_back(d);
					}
					// Moves on to the end tag of this layer. Without it the inner loop would take
					// that tag for the end of "Layers" and stop after the first layer.
					readUntilEndElement(reader);
				}
			}
			else
				readUnknownElement(reader);
		}
		else if (reader.isEndElement())
			break;
	}
}


// Id, classification kinds and user keys do not count, so two entries with different ids can be
// equal.
bool ConstructionType::operator==(const ConstructionType & other) const {
	Q_ASSERT(m_d.size() == m_materialIds.size());
	Q_ASSERT(other.m_d.size() == other.m_materialIds.size());
	if (nameString() != other.nameString())
		return false;
	if (m_d.size() != other.m_d.size() || m_materialIds.size() != other.m_materialIds.size())
		return false;
	for (std::size_t i = 0; i < m_d.size(); ++i) {
		if (m_materialIds[i] != other.m_materialIds[i])
			return false;
		// The tolerance makes equality non-transitive: 0.1000 m equals 0.1001 m and that equals
		// 0.1002 m, but the first and last differ. Do not use it as a key for sorting or hashing.
		if (std::fabs(m_d[i] - other.m_d[i]) > 0.0001 + 1e-12) // bound included despite rounding
			return false;
	}
	return true;
}


bool ConstructionType::isValid(const Database * db) const {
	Q_ASSERT(m_d.size() == m_materialIds.size());
	// Without a database no material can be looked up, so only a construction without layers
	// passes. Lists of different lengths cannot both be empty and give false.
	if (m_d.size() != m_materialIds.size() || db == nullptr)
		return m_d.empty() && m_materialIds.empty();
	for (std::size_t i = 0; i < m_d.size(); ++i) {
		const Material * mat = db->materialById(m_materialIds[i]);
		if (mat == nullptr || !mat->isValid())
			return false;
		// Written as a negated comparison so that NaN is refused as well as zero and negative
		// values.
		if (!(m_d[i] > 0))
			return false;
	}
	return true;
}


bool ConstructionType::calculateUValue(double & U, const Database * db, double Ri, double Ro) const {
	Q_ASSERT(m_d.size() == m_materialIds.size());
	if (m_d.size() != m_materialIds.size())
		return false;
	// Resistances in series add up. One layer of 0.2 m with 0.5 W/mK gives 0.4 m2K/W; with Ri =
	// 0.13 and Ro = 0.04 the sum is 0.57 and U is about 1.75 W/m2K. Without layers the surface
	// resistances alone remain.
	double R = Ri + Ro;
	for (std::size_t i = 0; i < m_d.size(); ++i) {
		// A null database ends up as a missing material, so any layer then makes the call fail.
		const Material * mat = db ? db->materialById(m_materialIds[i]) : nullptr;
		if (mat == nullptr)
			return false;
		if (!(mat->m_lambda > 0))
			return false;
		if (!(m_d[i] > 0))
			return false;
		R += m_d[i] / mat->m_lambda;
	}
	U = 1 / R;
	return true;
}


bool ConstructionType::calculateRhoCValue(double & rho, double & rhoC, const Database * db) const {
	Q_ASSERT(m_d.size() == m_materialIds.size());
	if (m_d.size() != m_materialIds.size())
		return false;
	// Summed in locals and handed over after the loop, so a bad layer further in leaves the
	// caller's values alone.
	double mass = 0;
	double cap = 0;
	for (std::size_t i = 0; i < m_d.size(); ++i) {
		const Material * mat = db ? db->materialById(m_materialIds[i]) : nullptr;
		if (mat == nullptr || !(m_d[i] > 0) || !(mat->m_rho > 0) || !(mat->m_cT > 0))
			return false;
		// Both sums are per square metre of wall, not per volume: 0.2 m of a material with 1800
		// kg/m3 and 1000 J/kgK adds 360 kg/m2 and 360000 J/m2K. No layers give 0 for both, with
		// true.
		mass += mat->m_rho * m_d[i];
		cap += mat->m_rho * mat->m_cT * m_d[i];
	}
	rho = mass;
	rhoC = cap;
	return true;
}

} // namespace MV
