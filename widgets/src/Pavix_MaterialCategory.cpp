/*
 * Converts between category values and their translated names. Names are translated at each call,
 * so they follow the installed translator, and getIndex() finds a name only in the language now in
 * use.
 */
#include "Pavix_MaterialCategory.h"

#include <QCoreApplication>

namespace Pavix {

namespace {

// The category value is the index into this table, so its order must follow the enumerators. The
// macro only marks the texts for translation; name() does the lookup.
const char * const CATEGORY_NAMES[] = {
	QT_TRANSLATE_NOOP("MaterialCategory", "Coating"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Plaster and mortar"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Building brick"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Natural stones"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Concrete containing building materials"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Insulation materials"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Building boards"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Timber"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Natural materials"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Soil"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Cladding panels and ceramic tiles"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Foils and waterproofing products"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Miscellaneous"),
	QT_TRANSLATE_NOOP("MaterialCategory", "Unknown")
};

// Takes an int so that values cast from outside the enumeration can be tested before they index
// the table.
bool isValidCategory(int c) {
	return c >= MaterialCategory::MC_COATING && c <= MaterialCategory::MC_UNKNOWN;
}

} // namespace


MaterialCategory::MaterialCategory(category_t category) :
	m_category(isValidCategory(category) ? category : MC_UNKNOWN)
{
}


QString MaterialCategory::name(category_t category) {
	int c = category;
	if (!isValidCategory(c))
		c = MC_UNKNOWN;
	return QCoreApplication::translate("MaterialCategory", CATEGORY_NAMES[c]);
}


// The search stops before MC_UNKNOWN, so the translated "Unknown" gives -1 like any unmatched
// text.
int MaterialCategory::getIndex(const QString & name) {
	for (int c = MC_COATING; c < MC_UNKNOWN; ++c) {
		if (MaterialCategory::name(static_cast<category_t>(c)) == name)
			return c;
	}
	return -1;
}


// Covers the same range as getIndex(), which therefore finds each name listed here.
QStringList MaterialCategory::getCategories() {
	QStringList names;
	for (int c = MC_COATING; c < MC_UNKNOWN; ++c)
		names << name(static_cast<category_t>(c));
	return names;
}

} // namespace Pavix
