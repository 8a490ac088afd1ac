#ifndef Pavix_MaterialCategoryH
#define Pavix_MaterialCategoryH

#include <QString>
#include <QStringList>

namespace Pavix {

/*! Category of a material, with translated display names (context "MaterialCategory"). */
class MaterialCategory {
public:
	// fixed underlying type: a value outside the enumerators is a defined (unknown) value
	enum category_t : int {
		MC_COATING,
		MC_PLASTER_AND_MORTAR,
		MC_BUILDING_BRICK,
		MC_NATURAL_STONES,
		MC_CONCRETE,
		MC_INSULATION,
		MC_BUILDING_BOARDS,
		MC_TIMBER,
		MC_NATURAL_MATERIALS,
		MC_SOIL,
		MC_CLADDING_PANELS,
		MC_FOILS,
		MC_MISCELLANEOUS,
		MC_UNKNOWN
	};

	/*! Unknown category. */
	MaterialCategory() = default;
	/*! Values outside the enumeration become MC_UNKNOWN. */
	MaterialCategory(category_t category);

	category_t category() const { return m_category; }

	/*! Translated display name; every value outside the real categories gives "Unknown". */
	static QString name(category_t category);
	/*! Category whose translated display name equals name exactly, else -1. */
	static int getIndex(const QString & name);
	/*! Translated display names of the real categories in value order ("Unknown" excluded). */
	static QStringList getCategories();

private:
	category_t	m_category = MC_UNKNOWN;
};

} // namespace Pavix

#endif // Pavix_MaterialCategoryH
