#ifndef AROGUI_CountriesH
#define AROGUI_CountriesH

#include <map>
#include <vector>

#include <QString>

namespace AROGUI {

/*! Continents by which climate stations are grouped. */
// fixed underlying type: a value outside the enumerators is a defined (unknown) value
enum Continents : int {
	EUROPE,
	ASIA,
	AFRICA,
	SOUTH_PACIFIC,
	SOUTH_AMERICA,
	NORTH_AMERICA,
	ANTARCTICA,
	/*! Everything that cannot be placed. */
	SOMEWHERE
};

/*! The continent of a continent text of the country table (exact comparison);
	SOMEWHERE for any other text. */
Continents continentType(const QString & text);

/*! One country of the country table. */
struct Country {
	/*! Long country name. */
	QString						m_longName;
	/*! Country code, the key of the country in the table. */
	QString						m_shortName;
	Continents					m_continent = SOMEWHERE;
	/*! Province code to long province name. */
	std::map<QString, QString>	m_provinces;
};

/*! The country table of the library's resources: turns country and province codes
	into long names and a continent. Immutable after construction.
*/
class Countries {
public:
	/*! Reads ":/text/country_codes.json"; an unreadable table stays empty. */
	Countries();

	/*! Long name of the country with this code; a null string when unknown. */
	QString longCountry(const QString & countryCode) const;
	/*! Continent of the country with this code; SOMEWHERE when unknown. */
	Continents continent(const QString & countryCode) const;
	/*! The country with this code, or else with this long name (case ignored); null when unknown. */
	const Country * country(const QString & codeOrName) const;
	/*! Long name of a province of a country; a null string when either is unknown. */
	QString longProvince(const QString & countryCode, const QString & provinceCode) const;

	/*! Reads a table from JSON text; used by the constructor. Invalid text gives an empty table. */
	void readTable(const QByteArray & json);

	std::vector<Country>		m_countries;

private:
	const Country * find(const QString & countryCode) const;
};

} // namespace AROGUI

#endif // AROGUI_CountriesH
