/*
 * Checks how country and province codes are turned into long names and continents. Lookups run
 * first against the table that a default-constructed Countries brings along, then against small
 * tables passed to readTable. Codes must match exactly, and an unknown one gives a null string or
 * SOMEWHERE instead of an error.
 */
#include <gtest/gtest.h>

#include <set>

#include <AROGUI_Countries.h>

#include "ClimateGuiTestUtils.h"

using namespace AROGUI;

// Near misses such as other case or a trailing blank fall back to SOMEWHERE. The accepted text for
// SOUTH_PACIFIC is "Southwest Pacific", not "South Pacific".
TEST(Countries, continentTypeIsExactAndCaseSensitive) {
	const struct { const char * text; Continents expected; } cases[] = {
		{ "Europe", EUROPE }, { "Asia", ASIA }, { "Africa", AFRICA },
		{ "Southwest Pacific", SOUTH_PACIFIC }, { "South America", SOUTH_AMERICA },
		{ "North and Central America", NORTH_AMERICA }, { "Antarctica", ANTARCTICA },
		{ "europe", SOMEWHERE }, { "", SOMEWHERE }, { "South Pacific", SOMEWHERE },
		{ "North America", SOMEWHERE }, { "Europe ", SOMEWHERE }
	};
	for (const auto & c : cases)
		EXPECT_EQ(continentType(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(Countries, embeddedTableLookups) {
	const Countries countries;
	// Pins the size of the embedded table, so adding or removing a country means changing this
	// number too.
	ASSERT_EQ(countries.m_countries.size(), 250u);

	EXPECT_EQ(countries.longCountry("DEU"), "Germany");
	EXPECT_EQ(countries.longCountry("RUS"), "Russian Federation");
	EXPECT_TRUE(countries.longCountry("deu").isNull());
	EXPECT_TRUE(countries.longCountry("XXX").isNull());
	// The table also has an entry that is no ISO country: "California" serves as a country code
	// and as a province code within it.
	EXPECT_EQ(countries.longCountry("California"), "Climate Zones");

	const struct { const char * code; Continents expected; } continents[] = {
		{ "DEU", EUROPE }, { "ESP", AFRICA }, { "RUS", ASIA }, { "TUR", ASIA }, { "ISR", EUROPE },
		{ "AUS", SOUTH_PACIFIC }, { "BRA", SOUTH_AMERICA }, { "USA", NORTH_AMERICA },
		{ "California", NORTH_AMERICA }, { "ATA", ANTARCTICA }, { "XXX", SOMEWHERE }, { "", SOMEWHERE }
	};
	for (const auto & c : continents)
		EXPECT_EQ(countries.continent(c.code), c.expected) << c.code;

	EXPECT_EQ(countries.longProvince("DEU", "BY"), "Bayern");
	EXPECT_EQ(countries.longProvince("DEU", "NW"), "Nordrhein-Westfalen");
	EXPECT_EQ(countries.longProvince("GBR", "ENG"), "England");
	EXPECT_EQ(countries.longProvince("California", "California"), "CTZ 2016");
	EXPECT_EQ(countries.longProvince("PHL", "ARMM").isEmpty(), false);
	EXPECT_EQ(countries.longProvince("ATA", "ARG"), "Argentina Antarctica Station");
	EXPECT_TRUE(countries.longProvince("DEU", "by").isNull());
	EXPECT_TRUE(countries.longProvince("DEU", "XX").isNull());
	EXPECT_TRUE(countries.longProvince("XXX", "BY").isNull());
	// Provinces are looked up within their country only: "BV" exists under BVT, so asking for it
	// under HMD gives null.
	EXPECT_TRUE(countries.longProvince("HMD", "BV").isNull());
	EXPECT_FALSE(countries.longProvince("BVT", "BV").isEmpty());

	// every country is placed, the meta keys never become provinces
	std::set<Continents> used;
	for (const Country & c : countries.m_countries) {
		EXPECT_NE(c.m_continent, SOMEWHERE) << c.m_shortName.toStdString();
		EXPECT_FALSE(c.m_longName.isEmpty()) << c.m_shortName.toStdString();
		EXPECT_EQ(c.m_provinces.count("_name"), 0u);
		EXPECT_EQ(c.m_provinces.count("_continent"), 0u);
		used.insert(c.m_continent);
	}
	// Seven is the number of continents without SOMEWHERE, so each of them has at least one
	// country.
	EXPECT_EQ(used.size(), 7u);
}

TEST(Countries, tableStructureEdgeCases) {
	Countries countries;
	// readTable replaces the embedded table: three entries remain, not 253. An entry that is no
	// object, such as "AAA": 17, is kept with an empty name, and the non-string province value 5
	// reads as empty text.
	countries.readTable(R"({"BBB": {"_name": "Bee", "P1": "Prov", "P2": 5},
						    "AAA": 17,
						    "CCC": {"_continent": "Asia", "_name": "First"}})");
	ASSERT_EQ(countries.m_countries.size(), 3u);
	// sorted by code
	EXPECT_EQ(countries.m_countries[0].m_shortName, "AAA");
	EXPECT_TRUE(countries.m_countries[0].m_longName.isEmpty());
	EXPECT_EQ(countries.continent("AAA"), SOMEWHERE);
	EXPECT_EQ(countries.continent("BBB"), SOMEWHERE); // no continent entry
	EXPECT_EQ(countries.longProvince("BBB", "P1"), "Prov");
	EXPECT_EQ(countries.longProvince("BBB", "P2"), "");
	EXPECT_EQ(countries.continent("CCC"), ASIA);

	// Broken JSON, a top-level array and empty text each leave an empty table without throwing,
	// and lookups still answer with their defaults.
	for (const char * bad : { "{ not json", "[1, 2]", "" }) {
		Countries c;
		c.readTable(bad);
		EXPECT_TRUE(c.m_countries.empty()) << bad;
		EXPECT_TRUE(c.longCountry("DEU").isNull());
		EXPECT_EQ(c.continent("DEU"), SOMEWHERE);
	}
}
