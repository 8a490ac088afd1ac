#ifndef MV_MaterialCategoryH
#define MV_MaterialCategoryH

#include <QString>

namespace MV {

/*! Category of a material with its display text. */
class MaterialCategory {
public:
	enum Category : unsigned int {
		MC_UNDEFINED,				// 0, displayed as "Miscellaneous"
		MC_COATING,					// 1
		MC_PLASTER_AND_MORTAR,		// 2
		MC_BUILDING_BRICK,			// 3
		MC_NATURAL_STONES,			// 4
		MC_CONCRETE,				// 5
		MC_INSULATION,				// 6
		MC_BUILDING_BOARDS,			// 7
		MC_TIMBER,					// 8
		MC_NATURAL_MATERIALS,		// 9
		MC_SOIL,					// 10
		MC_CLADDING_AND_TILES,		// 11
		MC_FOILS_AND_WATERPROOFING,	// 12
		MC_MISCELLANEOUS			// 13
	};

	/*! Category 13. */
	MaterialCategory();
	/*! Stores the number unchecked (as read from files). */
	MaterialCategory(Category c);
	/*! Keeps 1 to 13, every other number becomes 13. */
	explicit MaterialCategory(unsigned int c);

	/*! Translated display text. */
	QString toString() const;

	Category	m_category;
};

} // namespace MV

#endif // MV_MaterialCategoryH
