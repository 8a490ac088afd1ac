/*
 * Supplies the constructors and the display text of a material category. The default constructor
 * and the one from a plain number store category 13 where no usable number is given, while the one
 * from the enum keeps its value as it is. toString() therefore has to cope with numbers outside
 * the enum, which it does through its default branch.
 */
#include "MV_MaterialCategory.h"

#include <QCoreApplication>

namespace MV {

MaterialCategory::MaterialCategory() :
	m_category(MC_MISCELLANEOUS)
{
}


// Does no range check, so m_category may hold 0 or a number above 13 afterwards.
MaterialCategory::MaterialCategory(Category c) :
	m_category(c)
{
}


// For example, 6 stays MC_INSULATION, while 0 and 14 both become 13.
MaterialCategory::MaterialCategory(unsigned int c) :
	m_category((c >= 1 && c <= 13) ? static_cast<Category>(c) : MC_MISCELLANEOUS)
{
}


QString MaterialCategory::toString() const {
	switch (m_category) {
		case MC_COATING :					return QCoreApplication::translate("MaterialCategory", "Coating");
		case MC_PLASTER_AND_MORTAR :		return QCoreApplication::translate("MaterialCategory", "Plaster and mortar");
		case MC_BUILDING_BRICK :			return QCoreApplication::translate("MaterialCategory", "Building brick");
		case MC_NATURAL_STONES :			return QCoreApplication::translate("MaterialCategory", "Natural stones");
		case MC_CONCRETE :					return QCoreApplication::translate("MaterialCategory", "Concrete containing building materials");
		case MC_INSULATION :				return QCoreApplication::translate("MaterialCategory", "Insulation materials");
		case MC_BUILDING_BOARDS :			return QCoreApplication::translate("MaterialCategory", "Building boards");
		case MC_TIMBER :					return QCoreApplication::translate("MaterialCategory", "Timber");
		case MC_NATURAL_MATERIALS :			return QCoreApplication::translate("MaterialCategory", "Natural materials");
		case MC_SOIL :						return QCoreApplication::translate("MaterialCategory", "Soil");
		case MC_CLADDING_AND_TILES :		return QCoreApplication::translate("MaterialCategory", "Cladding panels and ceramic tiles");
		case MC_FOILS_AND_WATERPROOFING :	return QCoreApplication::translate("MaterialCategory", "Foils and waterproofing products");
		// Catches 13, 0 and unknown numbers alike, so the text is never empty for a bad value.
		default :							return QCoreApplication::translate("MaterialCategory", "Miscellaneous");
	}
}

} // namespace MV
