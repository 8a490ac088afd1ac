// Location description of KVD climate directories and the WMO code lookup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_MultiLanguageString.h>
#include <ZEP_Path.h>

#include "ARO_ClimateDataLoader.h"
#include "common/ClimateTestUtils.h"

using ARO::ClimateDataLoader;
using namespace climate_test;

namespace {

// Holds variations the reader has to even out: a blank after the comma, "EN" in capitals and a
// third part after the country. The results expected are "de:Berlin|en:Berlin" and
// "de:Deutschland|en:Germany". The time zone is 2 because 1 is what a missing tag yields.
const char * const FULL_DESCRIPTION =
	"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
	"<ClimateDataLocation>\n"
	"  <Position latitude=\"52.52\" longitude=\"13.4\" altitude=\"34.5\"/>\n"
	"  <TimeZone>2</TimeZone>\n"
	"  <Description langid=\"de\">Berlin, Deutschland</Description>\n"
	"  <Description langid=\"EN\">Berlin,Germany,Europe</Description>\n"
	"  <Source>Weather service</Source>\n"
	"  <Comment>Station data</Comment>\n"
	"</ClimateDataLocation>\n";

// Builds one station line of the data base with 31 items. The lookup goes by position: 2 is the
// country, 5 the city, 24 the WMO code, 29 the latitude and 30 the longitude.
std::string station(const std::string & city, const std::string & wmo, const std::string & lat,
					const std::string & lon, const std::string & country = "Germany")
{
	// The filler is not a number, so reading a coordinate from a wrong column would fail instead
	// of giving a plausible value.
	std::vector<std::string> items(31, "x");
	items[2] = country;
	items[5] = city;
	// The blanks around the code check that it is trimmed before it is stored.
	items[24] = " " + wmo + " ";
	items[29] = lat;
	items[30] = lon;
	std::string line;
	for (std::size_t i = 0; i < items.size(); ++i)
		line += (i ? "," : "") + items[i];
	return line;
}

} // namespace


TEST(LocationDescription, ReadsAllFields) {
	TempDir tmp;
	const std::string path = tmp.file("Description.xml");
	writeFile(path, FULL_DESCRIPTION);
	ClimateDataLoader c;
	// The WMO code and the data are not part of the description; both are preset to show that
	// reading leaves them alone.
	c.m_wmoCode = "kept";
	c.m_data[0].assign(3, 1.5);
	ASSERT_NO_THROW(c.readDescriptionKVD(ZEP::Path(path)));
	EXPECT_DOUBLE_EQ(c.m_latitude, 52.52);
	EXPECT_DOUBLE_EQ(c.m_longitude, 13.4);
	EXPECT_DOUBLE_EQ(c.m_elevation, 34.5);
	EXPECT_EQ(c.m_timeZone, 2);
	EXPECT_EQ(c.m_city, "de:Berlin|en:Berlin");
	EXPECT_EQ(c.m_country, "de:Deutschland|en:Germany");
	// Shows that the joined text can be taken apart again by language.
	EXPECT_EQ(ZEP::MultiLanguageString(c.m_country).string("en", false), "Germany");
	EXPECT_EQ(c.m_source, "Weather service");
	EXPECT_EQ(c.m_comment, "Station data");
	EXPECT_EQ(c.m_wmoCode, "kept");
	EXPECT_EQ(c.m_data[0].size(), 3u);

	// optional parts missing: two warnings, defaults and the directory as source
	MessageRecorder rec;
	writeFile(path, "<ClimateDataLocation><Position latitude=\"-33.9\" longitude=\"18.4\"/>"
					"<Description langid=\"en\">Cape Town,South Africa</Description></ClimateDataLocation>");
	// A new loader, so the values below are true defaults and not left over from the first read.
	ClimateDataLoader d;
	ASSERT_NO_THROW(d.readDescriptionKVD(ZEP::Path(path)));
	EXPECT_DOUBLE_EQ(d.m_elevation, 0);
	EXPECT_EQ(d.m_timeZone, 1);
	// Without a Source tag the directory that holds the file is used, not the path of the file.
	EXPECT_EQ(d.m_source, tmp.dir());
	EXPECT_EQ(d.m_comment, "Data converted from KVD format");
	EXPECT_EQ(d.m_city, "en:Cape Town");
	EXPECT_EQ(rec.count(ZEP::MT_WARNING, "Expected attribute 'altitude' in 'Position' tag in description XML file " +
						path + "."), 1u);
	EXPECT_EQ(rec.count(ZEP::MT_WARNING, "Expected tag 'TimeZone' in description XML file " + path + "."), 1u);
}


TEST(LocationDescription, MalformedFiles) {
	TempDir tmp;
	const std::string path = tmp.file("Description.xml");
	struct Case {
		std::string content;
		std::string message;
	};
	// Valid parts, so that each case below breaks one thing. A missing TimeZone only causes a
	// warning and does not hide the error meant to be tested.
	const std::string pos = "<Position latitude=\"1\" longitude=\"2\" altitude=\"3\"/>";
	const std::string desc = "<Description langid=\"en\">A,B</Description>";
	// "Berlin" alone has no comma and so no country; an empty tag fails the same way. One
	// Description without langid spoils the whole file, even next to a good one. The byte F0
	// announces a UTF-8 character of four bytes, but the text ends right after it.
	const Case cases[] = {
		{ "<ClimateDataLocation>\n<Position>\n</Pos></ClimateDataLocation>",
		  "Error in line 3 of project file '" + path + "':\nError reading end tag." },
		{ "<?xml version=\"1.0\"?>\n\n<Location/>", "Expected 'ClimateDataLocation' as root node in description XML file " +
		  path + "." },
		{ "<ClimateDataLocation>" + desc + "</ClimateDataLocation>",
		  "Expected tag 'Position' in description XML file " + path + "." },
		{ "<ClimateDataLocation><Position longitude=\"2\"/>" + desc + "</ClimateDataLocation>",
		  "Expected attribute 'latitude' in 'Position' tag in description XML file " + path + "." },
		{ "<ClimateDataLocation><Position latitude=\"2\"/>" + desc + "</ClimateDataLocation>",
		  "Expected attribute 'longitude' in 'Position' tag in description XML file " + path + "." },
		{ "<ClimateDataLocation><Position latitude=\"north\" longitude=\"2\"/>" + desc + "</ClimateDataLocation>",
		  "Could not convert 'north' into value." },
		{ "<ClimateDataLocation>" + pos + "<TimeZone>1</TimeZone></ClimateDataLocation>",
		  "Expected tag 'Description' in description XML file " + path + "." },
		{ "<ClimateDataLocation>" + pos + "<TimeZone>1</TimeZone>" + desc + "<Description>A,B</Description></ClimateDataLocation>",
		  "Expected attribute 'langid' in 'Description' tag in description XML file " + path + "." },
		{ "<ClimateDataLocation>" + pos + "<TimeZone>1</TimeZone><Description langid=\"en\">Berlin</Description></ClimateDataLocation>",
		  "Expected city and country inside 'Description' tag in description XML file " + path + "." },
		{ "<ClimateDataLocation>" + pos + "<TimeZone>1</TimeZone><Description langid=\"en\"/></ClimateDataLocation>",
		  "Expected city and country inside 'Description' tag in description XML file " + path + "." },
		{ "<ClimateDataLocation>" + pos + "<TimeZone>one</TimeZone>" + desc + "</ClimateDataLocation>",
		  "Could not convert 'one' into value." },
		// ends inside a multi-byte character: the parser must not read past the text
		{ "<ClimateDataLocation>\n<Position latitude=\"\xF0", "Error in line 2 of project file '" + path + "':\n" },
		// (the parser knows no position for this one)
		{ "<ClimateDataLocation>\xF0", "Error in line 0 of project file '" + path + "':\nError reading Element value." },
	};
	for (const Case & tc : cases) {
		writeFile(path, tc.content);
		// A new loader for each case, as a failed read may already have set some of the fields.
		ClimateDataLoader c;
		ZEP::Exception ex;
		CLIMATE_EXPECT_EXCEPTION(c.readDescriptionKVD(ZEP::Path(path)), ex);
		// the parser's own description follows the first line of the message
		EXPECT_EQ(std::string(ex.what()).substr(0, tc.message.size()), tc.message);
	}

	ClimateDataLoader c;
	ZEP::Exception ex;
	CLIMATE_EXPECT_EXCEPTION(c.readDescriptionKVD(ZEP::Path(tmp.file("none.xml"))), ex);
	EXPECT_EQ(std::string(ex.what()), "File '" + tmp.file("none.xml") + "' does not exist or cannot be opened for reading.");
	// A directory passes a mere test for existence, so it has to be refused separately and with
	// the same text as a missing file.
	CLIMATE_EXPECT_EXCEPTION(c.readDescriptionKVD(ZEP::Path(tmp.dir())), ex);
	EXPECT_EQ(std::string(ex.what()), "File '" + tmp.dir() + "' does not exist or cannot be opened for reading.");
	EXPECT_EQ(std::string(ex.location()), "[ClimateDataLoader::readDescriptionKVD]");
}


TEST(WMOCodeLookup, FindsStationNearTheLocation) {
	TempDir tmp;
	const std::string path = tmp.file("mlid.csv");
	// After a header line the data base has one section per country: a line starting with "C,"
	// followed by the stations of that country. The Polish station matches the name "Berlin"
	// exactly and lies equally close, but must not be taken because its section is for another
	// country.
	writeFile(path, "header line\n"
					"C,33,France,FR\n" + station("Paris", "07150", "48.7", "2.4", "France") + "\n"
					"C,49,Germany,DE\n" +
					station("Hamburg", "10147", "53.6", "10.0") + "\n" +
					station("Berlin-Tegel", "10382", "52.55", "13.3") + "\n" +
					station("Berlin-Tempelhof", "10384", "52.5", "13.4") + "\n"
					"C,48,Poland,PL\n" + station("Berlin", "99999", "52.5", "13.4", "Poland") + "\n");
	MessageRecorder rec;
	ClimateDataLoader c;
	// Only the "en" parts are compared with the data base, and "Berlin" has to match both
	// "Berlin-Tegel" and "Berlin-Tempelhof".
	c.m_city = "de:Berlin|en:Berlin";
	c.m_country = "de:Deutschland|en:Germany";
	// The position decides between the two Berlin stations: Tempelhof is 0.05 degrees away in both
	// directions, Tegel 0.1 in latitude and 0.15 in longitude, so 10384 is expected.
	c.m_latitude = 52.45;
	c.m_longitude = 13.45;
	EXPECT_TRUE(c.fillWMOCodeFromMLID(ZEP::Path(path)));
	EXPECT_EQ(c.m_wmoCode, "10384");
	EXPECT_EQ(rec.count(ZEP::MT_PROGRESS, "Reading MLID database file " + path), 1u);

	// a code already set: nothing is opened
	EXPECT_FALSE(c.fillWMOCodeFromMLID(ZEP::Path(tmp.file("none.csv"))));
	// This file does not exist, and opening it would throw, as the end of this test shows. A
	// warning and false prove that the set code is looked at first.
	EXPECT_EQ(rec.count(ZEP::MT_WARNING, "We defined a valid WMO already."), 1u);

	struct Case {
		std::string city, country;
		double lat, lon;
		std::string warning;
	};
	const std::string ignore = "Ignore request for finding WMO code inside data base " + path + ": ";
	// Each case stops at a different step: the English city and country names are needed first,
	// then the country, the city and last the position must be found. "Berlin" without a language
	// id does not count as an English name.
	const Case cases[] = {
		// 0.1 degree away is too far; only the first country section counts
		{ "en:Berlin", "en:Germany", 52.4, 13.4, ignore + "Location with latitude 52.4 and longitude 13.4 is unknown." },
		{ "en:Munich", "en:Germany", 48.1, 11.6, ignore + "City name Munich is unknown." },
		{ "en:Vienna", "en:Austria", 48.2, 16.4, ignore + "Country name Austria is unknown." },
		{ "Berlin", "en:Germany", 52.5, 13.4, ignore + "We need a valid city name (in english language)." },
		{ "en:Berlin", "de:Deutschland", 52.5, 13.4, ignore + "We need a valid country name (in english language)." },
	};
	for (const Case & tc : cases) {
		ClimateDataLoader d;
		d.m_city = tc.city;
		d.m_country = tc.country;
		d.m_latitude = tc.lat;
		d.m_longitude = tc.lon;
		// Both lists are emptied together, so that types and texts still belong to each other and
		// the count of 1 refers to this case alone.
		rec.m_messages.clear();
		rec.m_types.clear();
		EXPECT_FALSE(d.fillWMOCodeFromMLID(ZEP::Path(path))) << tc.warning;
		// A failed lookup leaves the code empty, so a later call can try again.
		EXPECT_EQ(d.m_wmoCode, "");
		EXPECT_EQ(rec.count(ZEP::MT_WARNING, tc.warning), 1u) << tc.warning;
	}

	// malformed data base files
	const std::string malformed[] = {
		"Germany,DE\n",
		"C,49,Germany,DE\nGermany,Berlin,1,2\n",
		"C,49,Germany,DE\n" + station("Berlin", "1", "north", "13.4") + "\n",
	};
	// The contents are a file without a country line, a station line with too few items and a
	// latitude that is not a number. A malformed file throws, whereas a place that is not found
	// only gives a warning.
	for (const std::string & content : malformed) {
		writeFile(path, content);
		ClimateDataLoader d;
		d.m_city = "en:Berlin";
		d.m_country = "en:Germany";
		ZEP::Exception ex;
		CLIMATE_EXPECT_EXCEPTION(d.fillWMOCodeFromMLID(ZEP::Path(path)), ex);
		EXPECT_EQ(std::string(ex.what()), "Invalid MLID data format in file " + path + ".");
	}
	ClimateDataLoader d;
	// Valid English names are needed here, or the lookup would give up with a warning before it
	// tries to open the file.
	d.m_city = "en:Berlin";
	d.m_country = "en:Germany";
	ZEP::Exception ex;
	CLIMATE_EXPECT_EXCEPTION(d.fillWMOCodeFromMLID(ZEP::Path(tmp.file("none.csv"))), ex);
	EXPECT_EQ(std::string(ex.what()), tmp.file("none.csv") + " - not available");
}
