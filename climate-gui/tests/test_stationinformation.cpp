/*
 * Tests the settings and the station record that the climate GUI works with. A StationInformation
 * is filled in two ways: from catalogue JSON through parse and fromJSON, or from a climate file
 * through readInfo, which reads the header alone or the values too. complete() then derives long
 * names and the continent from the codes, and writeZEPFile stores loaded values again. The file
 * tests write their input with the climate loader first, so they need no stored sample data.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <ARO_ClimateDataLoader.h>
#include <ZEP_Exception.h>
#include <ZEP_Path.h>

#include <AROGUI_Countries.h>
#include <AROGUI_Settings.h>
#include <AROGUI_StationInformation.h>

#include "ClimateGuiTestUtils.h"

using namespace AROGUI;
typedef ARO::ClimateDataLoader L;

TEST(Settings, defaults) {
	const Settings s;
	EXPECT_EQ(s.m_langId, "en");
	EXPECT_TRUE(s.m_dontUseNativeFileDialog);
	EXPECT_TRUE(s.m_climateDatabaseDir.isEmpty());
	EXPECT_TRUE(s.m_userClimateDatabaseDir.isEmpty());
	EXPECT_TRUE(s.m_remoteBaseUrl.isEmpty());
	// QColor::name() returns lower-case #rrggbb, so the expected texts have to be written that
	// way.
	const char * colors[] = { "#e00000", "#5e8deb", "#ffee00", "#8c0098", "#3bd700" };
	for (int i = 0; i < 5; ++i)
		EXPECT_EQ(s.m_dataTypeColors[i].name(), colors[i]) << i;
}

// A placeholder is replaced only if it matches the given source; in every other case the path
// comes back unchanged.
TEST(Settings, resolveDatabasePath) {
	Settings s;
	s.m_climateDatabaseDir = "/opt/db";
	s.m_userClimateDatabaseDir = "/home/u/userdb";
	// Separators after the placeholder shrink to one: "${Climate Database}//a.kvb" becomes
	// "/opt/db/a.kvb", and a backslash before the slash is dropped as well. The placeholder itself
	// is case-sensitive.
	const struct { const char * path; int source; const char * expected; } cases[] = {
		{ "${Climate Database}/Europe/DEU/a.kvb", CLIMATE_DATABASE, "/opt/db/Europe/DEU/a.kvb" },
		{ "${Climate Database}//a.kvb", CLIMATE_DATABASE, "/opt/db/a.kvb" },
		{ "${Climate Database}\\/a.kvb", CLIMATE_DATABASE, "/opt/db/a.kvb" },
		{ "${Climate Database}/Europe/DEU/a.kvb", USER_CLIMATE_DATABASE, "${Climate Database}/Europe/DEU/a.kvb" },
		{ "${Climate Database}/Europe/DEU/a.kvb", UNDEFINED_SOURCE, "${Climate Database}/Europe/DEU/a.kvb" },
		{ "${climate database}/a.kvb", CLIMATE_DATABASE, "${climate database}/a.kvb" },
		{ "${User Climate Database}/x/b.kvb", USER_CLIMATE_DATABASE, "/home/u/userdb/x/b.kvb" },
		{ "${User Climate Database}/x/b.kvb", CLIMATE_DATABASE, "${User Climate Database}/x/b.kvb" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(resolveDatabasePath(s, c.path, c.source), c.expected) << c.path << " " << c.source;
	// Counts through the source values as integers, which relies on CLIMATE_DATABASE being the
	// lowest and UNDEFINED_SOURCE the highest of them.
	for (int src = CLIMATE_DATABASE; src <= UNDEFINED_SOURCE; ++src)
		EXPECT_EQ(resolveDatabasePath(s, "/home/u/a.kvb", src), "/home/u/a.kvb") << src;
}

TEST(StationInformation, toJSONOfNewRecord) {
	const StationInformation s("de");
	const QJsonObject o = s.toJSON();
	// The 23 keys are the continent, ten texts, six numbers and six flags, all checked below. A
	// new field in toJSON must be added here too.
	EXPECT_EQ(o.size(), 23);
	// 7 is the value of SOMEWHERE, the continent of a station not yet placed. The fallback of -1
	// makes a missing key fail instead of passing as a default.
	EXPECT_EQ(o.value("continent").toInt(-1), 7);
	for (const char * key : { "name", "city", "country", "country_long", "province", "province_long", "source",
							  "wmo_code", "comments", "filename" }) {
		EXPECT_TRUE(o.value(key).isString()) << key;
		EXPECT_TRUE(o.value(key).toString().isEmpty()) << key;
	}
	for (const char * key : { "coord_latitude", "coord_longitude", "elevation", "time_zone",
							  "average_temperature", "annual_precipitation" })
		EXPECT_EQ(o.value(key).toDouble(-1), 0) << key;
	for (const char * key : { "contains_rain", "contains_shortwave_radiation", "contains_drivingRain",
							  "contains_longwave_radiation", "contains_temperature", "contains_relhum" }) {
		EXPECT_TRUE(o.value(key).isBool()) << key;
		EXPECT_FALSE(o.value(key).toBool(true)) << key;
	}
	// The language belongs to the reader of the record, not to the record, and so is left out.
	EXPECT_FALSE(o.contains("langId"));
}

TEST(StationInformation, jsonRoundTrip) {
	StationInformation s("en");
	s.m_name = "Berlin-Tegel"; s.m_city = "Berlin"; s.m_country = "DEU"; s.m_province = "BE";
	s.m_source = "DWD"; s.m_wmoCode = "10382"; s.m_latitude = 52.56; s.m_longitude = 13.31;
	s.m_elevation = 36; s.m_timeZone = 1; s.m_averageTemperature = 9.8; s.m_annualPrecipitation = 570.5;
	s.m_containsTemperature = s.m_containsRelHum = s.m_containsDrivingRain = true;
	s.m_comments = "line 1\nline 2"; s.m_filename = "Berlin.kvb";
	const QString json = QString::fromUtf8(QJsonDocument(s.toJSON()).toJson());

	// Written with "en" and read with "de": the language comes from the argument, and the source
	// becomes REMOTE_CATALOGUE whatever the record was before.
	const StationInformation r = StationInformation::fromJSON(json, "de");
	EXPECT_EQ(r.m_climateSource, REMOTE_CATALOGUE);
	EXPECT_EQ(r.langId(), "de");
	// Comparing the JSON of both covers the exported fields in one step, including those left at
	// their defaults.
	EXPECT_EQ(r.toJSON(), s.toJSON());
}

// Shows where parse is strict and where it is lenient: a wrong type for a number makes it return
// false, a wrong type for a text or flag gives an empty or false value.
TEST(StationInformation, parseCases) {
	// object, expected result, check
	{
		StationInformation s;
		EXPECT_FALSE(s.parse(QJsonObject{ {"coord_latitude", "52"} }));
		// A new record holds 0 here, so -999 was written by the refusal: the text "52" is not
		// accepted as a number.
		EXPECT_EQ(s.m_latitude, -999);
	}
	// The time zone must be a whole number. -999 is refused as well, being the value that marks a
	// number as unreadable.
	for (const QJsonValue & tz : { QJsonValue(-999), QJsonValue(1.5), QJsonValue("1") }) {
		StationInformation s;
		EXPECT_FALSE(s.parse(QJsonObject{ {"time_zone", tz} })) << tz.toVariant().toString().toStdString();
	}
	{
		StationInformation s;
		EXPECT_TRUE(s.parse(QJsonObject{ {"time_zone", -5} }));
		EXPECT_EQ(s.m_timeZone, -5);
	}
	{
		// keys are processed alphabetically: "city" is stored before "elevation" fails, "name" is not reached
		StationInformation s;
		EXPECT_FALSE(s.parse(QJsonObject{ {"city", "A"}, {"elevation", true}, {"name", "N"} }));
		EXPECT_EQ(s.m_city, "A");
		EXPECT_EQ(s.m_elevation, -999);
		EXPECT_TRUE(s.m_name.isEmpty());
	}
	{
		StationInformation s;
		// An array of comments is joined with line breaks. The number 5 afterwards is accepted,
		// yet it replaces the earlier text with an empty one.
		EXPECT_TRUE(s.parse(QJsonObject{ {"comments", QJsonArray{ "a", "b" }} }));
		EXPECT_EQ(s.m_comments, "a\nb");
		EXPECT_TRUE(s.parse(QJsonObject{ {"comments", 5} }));
		EXPECT_EQ(s.m_comments, "");
		// Keys are case-sensitive: "Name" is skipped as unknown and doesn't fill m_name.
		EXPECT_TRUE(s.parse(QJsonObject{ {"city", 5}, {"contains_rain", "yes"}, {"Name", "x"} }));
		EXPECT_EQ(s.m_city, "");
		EXPECT_FALSE(s.m_containsRain);
		EXPECT_TRUE(s.m_name.isEmpty());
	}
	{
		StationInformation s;
		// Even an empty object counts as a catalogue record and sets the source.
		EXPECT_TRUE(s.parse(QJsonObject()));
		EXPECT_EQ(s.m_climateSource, REMOTE_CATALOGUE);
		// Long names and the continent are ignored on input, as complete() derives them from the
		// codes.
		EXPECT_TRUE(s.parse(QJsonObject{ {"country_long", "X"}, {"continent", 1} }));
		EXPECT_TRUE(s.m_countryLong.isEmpty());
		EXPECT_EQ(s.m_continent, SOMEWHERE);
	}
}

// The source tells success from failure: REMOTE_CATALOGUE for a usable document, UNDEFINED_SOURCE
// for a refused one. An array at the top level counts as usable but fills nothing.
TEST(StationInformation, fromJSONFailures) {
	const StationInformation arr = StationInformation::fromJSON("[{\"city\": \"A\"}]", "de");
	EXPECT_EQ(arr.m_climateSource, REMOTE_CATALOGUE);
	EXPECT_TRUE(arr.m_city.isEmpty());

	const StationInformation bad = StationInformation::fromJSON("no json {", "de");
	EXPECT_EQ(bad.m_climateSource, UNDEFINED_SOURCE);
	EXPECT_EQ(bad.langId(), "de");

	// "city" is parsed before "elevation" fails on null, yet the city is empty in the result: on
	// failure a fresh station is returned, not the half-filled one. It keeps the requested
	// language.
	const StationInformation refused = StationInformation::fromJSON("{\"city\": \"A\", \"elevation\": null}", "fr");
	EXPECT_EQ(refused.m_climateSource, UNDEFINED_SOURCE);
	EXPECT_TRUE(refused.m_city.isEmpty());
	EXPECT_EQ(refused.langId(), "fr");
}

// Calls complete() repeatedly on one station to show that each call works the derived fields out
// anew from the current codes.
TEST(StationInformation, complete) {
	const Countries countries;
	StationInformation s;
	s.complete(countries);
	EXPECT_EQ(s.m_continent, SOMEWHERE);
	EXPECT_TRUE(s.m_countryLong.isEmpty());

	s.m_country = "DEU";
	s.complete(countries);
	EXPECT_EQ(s.m_countryLong, "Germany");
	EXPECT_EQ(s.m_continent, EUROPE);
	EXPECT_TRUE(s.m_provinceLong.isEmpty());

	s.m_province = "BY";
	s.complete(countries);
	EXPECT_EQ(s.m_provinceLong, "Bayern");

	// An unknown code must clear what the earlier call stored; otherwise "Germany" and EUROPE
	// would remain beside "XXX".
	s.m_country = "XXX";
	s.complete(countries);
	EXPECT_TRUE(s.m_countryLong.isEmpty());
	EXPECT_EQ(s.m_continent, SOMEWHERE);
}


// Gives each test a temporary directory of its own, in which it creates climate files with known
// content.
class StationFile : public testing::Test {
protected:
	// A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
	// directory.
	void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

	/*! Writes a binary climate file; components listed in missing get no values. */
	QString writeFile(const QString & name, const std::string & city, std::vector<int> missing = {},
					  bool timePoints = false) {
		L c;
		c.m_city = city;
		// Names carry a text per language, each after its id and split by "|"; readInfo picks one
		// of them by the station's language.
		c.m_country = "en:Germany|de:Deutschland";
		c.m_latitude = 52.5; c.m_longitude = 13.4; c.m_elevation = 34; c.m_timeZone = 1;
		c.m_source = "test source"; c.m_comment = "first\nsecond";
		// 8760 is 365 days of 24 hourly values. With explicit time points there are just three
		// values, one for each point.
		const std::size_t n = timePoints ? 3 : 8760;
		for (int i = 0; i < L::NUM_COMPONENTS; ++i)
			c.m_data[i].assign(n, 5);
		// A missing component keeps its full length but holds only the invalid marker, so it is
		// told apart by its values and not by its size.
		for (int i : missing)
			c.m_data[i].assign(n, ARO::DATA_NOT_VALID);
		if (timePoints)
			c.m_timePoints = { 0, 3600, 365 * 86400.0 }; // not usable cyclically
		// Reusing a name overwrites the earlier file, which several tests depend on.
		const QString path = m_dir.filePath(name);
		c.writeClimateDataZEP(ZEP::Path(path.toStdString()));
		return path;
	}

	QTemporaryDir m_dir;
};

TEST_F(StationFile, readHeaderOnly) {
	const QString path = writeFile("a.kvb", "en:Berlin|de:Berlin (de)");
	StationInformation s("de");
	s.m_name = "keep";
	// The first flag asks for the values besides the header, the second for a reset of the record
	// beforehand. With both false the preset name "keep" survives; the call further down passes
	// true for the second and the name is gone.
	s.readInfo(QFileInfo(path), USER_CLIMATE_DATABASE, false, false);
	EXPECT_EQ(s.m_climateSource, USER_CLIMATE_DATABASE);
	EXPECT_EQ(s.m_name, "keep");
	EXPECT_EQ(s.m_filename, "a.kvb");
	EXPECT_EQ(s.m_city, "Berlin (de)");
	EXPECT_EQ(s.m_countryLong, "Deutschland");
	EXPECT_DOUBLE_EQ(s.m_latitude, 52.5);
	EXPECT_DOUBLE_EQ(s.m_longitude, 13.4);
	EXPECT_DOUBLE_EQ(s.m_elevation, 34);
	EXPECT_EQ(s.m_timeZone, 1);
	EXPECT_EQ(s.m_source, "test source");
	EXPECT_EQ(s.m_comments, "first\nsecond");
	EXPECT_FALSE(s.hasData());
	// Presence is judged from the values, so after a header read all flags are false although the
	// file holds every component.
	EXPECT_FALSE(s.m_containsTemperature || s.m_containsRelHum || s.m_containsRain || s.m_containsDrivingRain
				 || s.m_containsShortwaveRadiation || s.m_containsLongwaveRadiation);
	// nothing to write from a header
	const QString out = m_dir.filePath("out.kvb");
	// Without values the call reports false and doesn't leave an empty file behind.
	EXPECT_FALSE(s.writeZEPFile(ZEP::Path(out.toStdString())));
	EXPECT_FALSE(QFile::exists(out));

	s.readInfo(QFileInfo(path), USER_CLIMATE_DATABASE, false, true);
	EXPECT_TRUE(s.m_name.isEmpty());
}

// A city is looked up in the station's language, then in English, and is empty otherwise. It never
// falls back to another language or to text without an id, unlike source and comment below.
TEST_F(StationFile, cityLanguageLookup) {
	const struct { const char * city; const char * lang; const char * expected; } cases[] = {
		{ "en:Munich|de:Muenchen", "de", "Muenchen" },
		{ "en:Munich|de:Muenchen", "fr", "Munich" },
		{ "de:Muenchen", "fr", "" },
		{ "Munich", "en", "" }, // no language id: restricted to the station's language and "en"
	};
	for (const auto & c : cases) {
		const QString path = writeFile("city.kvb", c.city);
		StationInformation s(c.lang);
		s.readInfo(QFileInfo(path), ABSOLUTE_FILE_PATH, false, true);
		EXPECT_EQ(s.m_city, c.expected) << c.city << " / " << c.lang;
	}
}

// a source or comment: the text in the station's language, else the English one, else the
// one of the first language id; a text without language ids (or with a longer prefix) as stored
TEST_F(StationFile, sourceAndCommentLanguageLookup) {
	const struct { const char * text; const char * lang; const char * expected; } cases[] = {
		{ "en:reference year|de:Referenzjahr", "de", "Referenzjahr" },
		{ "en:reference year|de:Referenzjahr", "fr", "reference year" },
		{ "de:Referenzjahr|fr:annee de reference", "it", "Referenzjahr" },
		{ "Source: own measurement", "de", "Source: own measurement" },
		{ "first\nsecond", "de", "first\nsecond" },
	};
	const QString path = writeFile("source.kvb", "Berlin");
	for (const auto & c : cases) {
		L loader;
		// Reads the values along with the header, because the file is written back whole with only
		// its two texts changed.
		loader.readClimateData(ZEP::Path(path.toStdString()), false);
		loader.m_source = c.text;
		loader.m_comment = c.text;
		loader.writeClimateDataZEP(ZEP::Path(path.toStdString()));
		StationInformation s(c.lang);
		s.readInfo(QFileInfo(path), ABSOLUTE_FILE_PATH, false, true);
		EXPECT_EQ(s.m_source, c.expected) << c.text << " / " << c.lang;
		EXPECT_EQ(s.m_comments, c.expected) << c.text << " / " << c.lang;
	}
}

TEST_F(StationFile, presenceFlags) {
	// Some flags need several components: without diffuse radiation there is no shortwave, and
	// without wind direction no driving rain although rain is present. In the last row rain
	// remains, but direct radiation and wind velocity are missing, so shortwave and driving rain
	// are both false.
	const struct { std::vector<int> missing; bool temp, relhum, sw, lw, rain, drivingRain, hasData; } cases[] = {
		{ {}, true, true, true, true, true, true, true },
		{ {L::DIFFUSE_RADIATION}, true, true, false, true, true, true, true },
		{ {L::WIND_DIRECTION}, true, true, true, true, true, false, true },
		{ {L::TEMPERATURE, L::RELATIVE_HUMIDITY, L::DIRECT_RADIATION, L::LONGWAVE_COUNTER_RADIATION,
		   L::WIND_VELOCITY}, false, false, false, false, true, false, false }, // rain alone is no data
	};
	int i = 0;
	for (const auto & c : cases) {
		// The counter is raised here, so failure messages number the cases from 1: the first row
		// is reported as 1.
		const QString path = writeFile(QString("flags%1.kvb").arg(i++), "en:X");
		// re-write with the missing components
		writeFile(QFileInfo(path).fileName(), "en:X", c.missing);
		StationInformation s;
		s.readInfo(QFileInfo(path), CLIMATE_DATABASE, true, false);
		EXPECT_EQ(s.m_containsTemperature, c.temp) << i;
		EXPECT_EQ(s.m_containsRelHum, c.relhum) << i;
		EXPECT_EQ(s.m_containsShortwaveRadiation, c.sw) << i;
		EXPECT_EQ(s.m_containsLongwaveRadiation, c.lw) << i;
		EXPECT_EQ(s.m_containsRain, c.rain) << i;
		EXPECT_EQ(s.m_containsDrivingRain, c.drivingRain) << i;
		EXPECT_EQ(s.hasData(), c.hasData) << i;
		// A full year of hourly values without time points counts as cyclic, whichever components
		// are missing.
		EXPECT_EQ(s.m_nonCyclic, 0);
	}
}

// Follows loaded values from one file through memory into a second file.
TEST_F(StationFile, fullReadOnceAndWrite) {
	const QString path = writeFile("b.kvb", "en:B");
	StationInformation s;
	s.readInfo(QFileInfo(path), CLIMATE_DATABASE, true, false);
	ASSERT_TRUE(s.hasData());
	ASSERT_EQ(s.loader()->m_data[L::TEMPERATURE].size(), 8760u);

	// the same file again does not read it again (the file is gone now)
	ASSERT_TRUE(QFile::remove(path));
	EXPECT_NO_THROW(s.readInfo(QFileInfo(path), CLIMATE_DATABASE, true, false));
	EXPECT_TRUE(s.hasData());

	const QString out = m_dir.filePath("copy.kvb");
	EXPECT_TRUE(s.writeZEPFile(ZEP::Path(out.toStdString())));
	// Reads the copy with a separate loader, so the comparison tests what is on disk and not the
	// station's own memory.
	L r;
	r.readClimateData(ZEP::Path(out.toStdString()), false);
	EXPECT_EQ(r.m_data[L::TEMPERATURE], s.loader()->m_data[L::TEMPERATURE]);

	// a file that cannot be created is not reported as written
	EXPECT_FALSE(s.writeZEPFile(ZEP::Path(m_dir.filePath("no/such/dir/x.kvb").toStdString())));
}

TEST_F(StationFile, nonCyclicAndFailures) {
	// Three values at 0, 3600 and 31536000 seconds, the last being 365 days of 86400 seconds; such
	// a file is reported as not cyclic.
	const QString path = writeFile("t.kvb", "en:T", {}, true);
	StationInformation s;
	s.readInfo(QFileInfo(path), ABSOLUTE_FILE_PATH, true, true);
	EXPECT_EQ(s.m_nonCyclic, 1);

	// Covers a file that doesn't exist and one that exists but has an unknown extension. Only the
	// second is created, in both rounds, so "missing.kvb" stays absent.
	for (const QString & bad : { m_dir.filePath("missing.kvb"), m_dir.filePath("unknown.xyz") }) {
		QFile f(m_dir.filePath("unknown.xyz"));
		ASSERT_TRUE(f.open(QIODevice::WriteOnly));
		f.write("junk");
		f.close();
		StationInformation r;
		r.m_name = "n";
		try {
			r.readInfo(QFileInfo(bad), ABSOLUTE_FILE_PATH, true, false);
			// FAIL() returns from the test, so the checks after the catch block run only when the
			// expected exception was thrown.
			FAIL() << "no exception for " << bad.toStdString();
		}
		catch (ZEP::Exception & ex) {
			// Both causes give the same outer message, so callers can't tell them apart by what().
			EXPECT_STREQ(ex.what(), "Could not read climate file");
		}
		// A failed read leaves no trace of the file in the record. Even the name "n" is cleared,
		// although the last argument of false keeps it when reading succeeds.
		EXPECT_TRUE(r.m_filename.isEmpty());
		EXPECT_TRUE(r.m_name.isEmpty());
		EXPECT_TRUE(r.m_fileInfo.filePath().isEmpty());
	}
}
