#ifndef MV_ConstructionTypeH
#define MV_ConstructionTypeH

#include <vector>

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "MV_AbstractDatabaseItem.h"

namespace MV {

class Database;

/*! A layered construction: material layers from the outside (first) to the room side
	(last), three classification kinds and two free user keys.
*/
class ConstructionType : public AbstractDatabaseItem {
public:
	/*! Position of the insulation (stored in files as number). */
	enum InsulationKind {
		IK_NON_INSULATED,
		IK_INSIDE_INSULATED,
		IK_CORE_INSULATED,
		IK_OUTSIDE_INSULATED,
		IK_MISCELLANEOUS
	};

	/*! Main material (stored in files as number). */
	enum MaterialKind {
		MK_BRICK_MASONRY,
		MK_NATURAL_STONE_MASONRY,
		MK_CONCRETE,
		MK_WOODEN_CONSTRUCTION,
		MK_FRAMEWORK_CONSTRUCTION,
		MK_LOAM_WALL,
		MK_MISCELLANEOUS
	};

	/*! Kind of construction (stored in files as number). */
	enum ConstructionKind {
		CK_OUTER_WALL,
		CK_OUTER_WALL_TO_GROUND,
		CK_INNER_WALL,
		CK_SLOPED_ROOF,
		CK_FLAT_ROOF,
		CK_FLOOR_TO_CELLAR,
		CK_FLOOR_TO_GROUND,
		CK_CEILING,
		CK_MISCELLANEOUS
	};

	ConstructionType();

	/*! Unnamed, no layers, all kinds "Miscellaneous"; id, built-in flag and keys stay. */
	void clear();

	static QString insulationKindString(InsulationKind kind);
	static QString materialKindString(MaterialKind kind);
	static QString constructionKindString(ConstructionKind kind);

	void writeXML(QXmlStreamWriter & writer) const;
	/*! Reads the "ConstructionType" element the reader stands on. */
	void readXML(QXmlStreamReader & reader);

	/*! Same name and layers (thicknesses within 0.1 mm). */
	bool operator==(const ConstructionType & other) const;
	bool operator!=(const ConstructionType & other) const { return !operator==(other); }

	/*! Every layer has an existing, valid material and a positive thickness. */
	bool isValid(const Database * db) const;
	/*! U-value in W/m2K with the given surface resistances; false (U untouched) when
		a material is missing or a conductivity or thickness is not positive. */
	bool calculateUValue(double & U, const Database * db, double Ri, double Ro) const;
	/*! Mass in kg/m2 and heat capacity in J/m2K per area; false (results untouched) on bad layers. */
	bool calculateRhoCValue(double & rho, double & rhoC, const Database * db) const;

	/*! Thickness of each layer in m. */
	std::vector<double>			m_d;
	/*! Material id of each layer. */
	std::vector<unsigned int>	m_materialIds;
	InsulationKind				m_insulationKind;
	MaterialKind				m_materialKind;
	ConstructionKind			m_constructionKind;
	QString						m_userKey1;
	QString						m_userKey2;
};

} // namespace MV

#endif // MV_ConstructionTypeH
