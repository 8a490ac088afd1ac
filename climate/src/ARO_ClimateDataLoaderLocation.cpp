// Location description of KVD climate directories and WMO code lookup in MLID station files.

#include "ARO_ClimateDataLoader.h"

#include <cmath>
#include <fstream>
#include <map>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_MultiLanguageString.h>
#include <ZEP_StringUtils.h>
#include <ZEP_TinyXMLUtils.h>
#include <ZEP_messages.h>

#include "ARO_ClimateFileUtils.h"

namespace ARO {

namespace {

// a location description is a few hundred bytes; this bounds what a foreign file can cost
const long long MAX_DESCRIPTION_FILE_SIZE = 16 * 1024 * 1024;

// The longitude at index 30 is the last item read from a station line.
const unsigned int MLID_MIN_STATION_ITEMS = 31;

/*! Encoded multi-language text ("de:Berlin|en:Berlin"), language ids ascending. */
std::string encodeLanguageTexts(const std::map<std::string, std::string> & texts) {
	std::string encoded;
	// The separator is put before each entry except the first, so the result has none at the end,
	// and an empty map gives an empty string.
	for (const std::pair<const std::string, std::string> & e : texts) {
		if (!encoded.empty())
			encoded += "|";
		encoded += e.first + ":" + e.second;
	}
	return encoded;
}

void setLanguageText(std::map<std::string, std::string> & texts, const std::string & languageId,
					 const std::string & text)
{
	// Ids are stored in lower case, so "DE" and "de" are the same entry and the later text wins. A
	// blank text removes the entry, so no language is listed without a name.
	const std::string id = ZEP::tolower_string(languageId);
	if (ZEP::trim_copy(text).empty())
		texts.erase(id);
	else
		texts[id] = text;
}

} // namespace


// Reads the location from an XML file. Position with latitude and longitude and at least one
// Description are required and throw when absent; altitude, time zone, source and comment have
// defaults. Members are set as the elements are found, so an exception in a later element leaves
// the earlier ones already changed.
void ClimateDataLoader::readDescriptionKVD(const ZEP::Path & path) {
	const char * const FUNC_ID = "[ClimateDataLoader::readDescriptionKVD]";

	if (!path.isFile())
		throw ZEP::Exception(ZEP::FormatString("File '%1' does not exist or cannot be opened for reading.").arg(path),
							 FUNC_ID);
	if (path.fileSize() > MAX_DESCRIPTION_FILE_SIZE)
		throw ZEP::Exception(ZEP::FormatString("File '%1' is too large for a location description (more than %2 bytes).")
			.arg(path).arg(static_cast<unsigned long>(MAX_DESCRIPTION_FILE_SIZE)), FUNC_ID);

	std::ifstream in;
	if (!openTextFile(in, path))
		throw ZEP::Exception(ZEP::FormatString("File '%1' does not exist or cannot be opened for reading.").arg(path),
							 FUNC_ID);
	std::string content;
	{
		char buf[65536];
		// The last block is usually shorter than the buffer, which makes read fail although it
		// delivered bytes; gcount keeps that block from being lost. The next round then gets 0
		// bytes and ends the loop.
		while (in.read(buf, sizeof(buf)) || in.gcount() > 0) {
			content.append(buf, static_cast<std::size_t>(in.gcount()));
			// The size is checked again on the bytes really read, since the file can grow after
			// the first test.
			if (static_cast<long long>(content.size()) > MAX_DESCRIPTION_FILE_SIZE)
				throw ZEP::Exception(ZEP::FormatString("File '%1' is too large for a location description (more than "
					"%2 bytes).").arg(path).arg(static_cast<unsigned long>(MAX_DESCRIPTION_FILE_SIZE)), FUNC_ID);
		}
	}

	// Parsed from memory, so the size limit above applies to everything the parser sees.
	TiXmlDocument doc;
	if (!ZEP::parseXmlDocument(doc, content, TIXML_ENCODING_UTF8))
		throw ZEP::Exception(ZEP::FormatString("Error in line %1 of project file '%2':\n%3")
			.arg(doc.ErrorRow()).arg(path).arg(std::string(doc.ErrorDesc())), FUNC_ID);

	const TiXmlElement * root = doc.RootElement();
	if (root == nullptr)
		throw ZEP::Exception(ZEP::FormatString("%1 - not available").arg(path), FUNC_ID);
	if (std::string(root->Value()) != "ClimateDataLocation")
		throw ZEP::Exception(ZEP::FormatString("Expected 'ClimateDataLocation' as root node in description XML file %1.")
			.arg(path), FUNC_ID);

	// Only direct children of the root are searched; a Position nested deeper is not found.
	const TiXmlElement * position = root->FirstChildElement("Position");
	if (position == nullptr)
		throw ZEP::Exception(ZEP::FormatString("Expected tag 'Position' in description XML file %1.").arg(path),
							 FUNC_ID);
	const TiXmlAttribute * attrib = ZEP::attributeByName(position, "latitude");
	if (attrib == nullptr)
		throw ZEP::Exception(ZEP::FormatString("Expected attribute 'latitude' in 'Position' tag in description XML "
			"file %1.").arg(path), FUNC_ID);
	m_latitude = ZEP::string2val<double>(attrib->ValueStr());
	attrib = ZEP::attributeByName(position, "longitude");
	if (attrib == nullptr)
		throw ZEP::Exception(ZEP::FormatString("Expected attribute 'longitude' in 'Position' tag in description XML "
			"file %1.").arg(path), FUNC_ID);
	m_longitude = ZEP::string2val<double>(attrib->ValueStr());
	attrib = ZEP::attributeByName(position, "altitude");
	// Unlike latitude and longitude, the altitude may be missing: a warning is given and 0 is
	// used.
	if (attrib == nullptr) {
		ZEP::ZEP_Message(ZEP::FormatString("Expected attribute 'altitude' in 'Position' tag in description XML file %1.")
			.arg(path), ZEP::MT_WARNING, FUNC_ID, -1);
		m_elevation = 0;
	}
	else
		m_elevation = ZEP::string2val<double>(attrib->ValueStr());

	const TiXmlElement * timeZone = root->FirstChildElement("TimeZone");
	// Without a time zone a warning is given and 1 is used, the same zone the reader for the
	// German reference years sets.
	if (timeZone == nullptr) {
		ZEP::ZEP_Message(ZEP::FormatString("Expected tag 'TimeZone' in description XML file %1.").arg(path),
						 ZEP::MT_WARNING, FUNC_ID, -1);
		m_timeZone = 1;
	}
	else
		m_timeZone = ZEP::string2val<int>(ZEP::GetText(timeZone));

	const TiXmlElement * description = root->FirstChildElement("Description");
	if (description == nullptr)
		throw ZEP::Exception(ZEP::FormatString("Expected tag 'Description' in description XML file %1.").arg(path),
							 FUNC_ID);
	std::map<std::string, std::string> cities;
	std::map<std::string, std::string> countries;
	// One element per language, each with "city, country" as text. Every element must be valid; a
	// single bad one refuses the whole file.
	for (; description != nullptr; description = description->NextSiblingElement("Description")) {
		attrib = ZEP::attributeByName(description, "langid");
		if (attrib == nullptr)
			throw ZEP::Exception(ZEP::FormatString("Expected attribute 'langid' in 'Description' tag in description "
				"XML file %1.").arg(path), FUNC_ID);
		std::vector<std::string> parts;
		ZEP::explode(std::string(ZEP::GetText(description)), parts, ',', false);
		// the splitting yields one empty token for a text without any part
		if (parts.size() < 2)
			throw ZEP::Exception(ZEP::FormatString("Expected city and country inside 'Description' tag in description "
				"XML file %1.").arg(path), FUNC_ID);
		// Only the first two parts count. "Berlin, Germany, x" with langid "en" gives city
		// "Berlin" and country "Germany".
		setLanguageText(cities, attrib->ValueStr(), ZEP::trim_copy(parts[0], " \t\r"));
		setLanguageText(countries, attrib->ValueStr(), ZEP::trim_copy(parts[1], " \t\r"));
	}
	// Written after the loop, when all languages are collected. City and country can list
	// different languages, because a blank part is left out of its own map only.
	m_city = encodeLanguageTexts(cities);
	m_country = encodeLanguageTexts(countries);

	// Without a Source element the directory of the file is noted as origin, so the data can still
	// be traced back.
	const TiXmlElement * source = root->FirstChildElement("Source");
	if (source == nullptr)
		m_source = path.parentPath().str();
	else
		m_source = ZEP::GetText(source);
	const TiXmlElement * commentElement = root->FirstChildElement("Comment");
	if (commentElement == nullptr)
		m_comment = "Data converted from KVD format";
	else
		m_comment = ZEP::GetText(commentElement);
}


// Looks up the station by country, city and coordinates and sets m_wmoCode. True is returned only
// when the code was taken over. A search without a result gives a warning and false, while a file
// that cannot be opened or has too few columns throws. City, country and coordinates must be
// loaded before the call.
bool ClimateDataLoader::fillWMOCodeFromMLID(const ZEP::Path & path) {
	const char * const FUNC_ID = "[ClimateDataLoader::fillWMOCodeFromMLID]";
	// The prefix uses %1 for the path, so text appended to it has to start its own placeholders at
	// %2.
	const char * const IGNORE = "Ignore request for finding WMO code inside data base %1: ";

	// An existing code is never overwritten.
	if (!m_wmoCode.empty()) {
		ZEP::ZEP_Message(ZEP::FormatString(std::string(IGNORE) + "We defined a valid WMO already.").arg(path),
						 ZEP::MT_WARNING, FUNC_ID, 2);
		return false;
	}
	const ZEP::MultiLanguageString countryText(m_country);
	const ZEP::MultiLanguageString cityText(m_city);
	// The search works with the English names, so a location described only in other languages
	// ends at one of the tests below.
	const std::string country = countryText.string("en", false);
	const std::string city = cityText.string("en", false);
	if (country.empty()) {
		ZEP::ZEP_Message(ZEP::FormatString(std::string(IGNORE) + "We need a valid country name (in english language).")
			.arg(path), ZEP::MT_WARNING, FUNC_ID, 2);
		return false;
	}
	if (city.empty()) {
		ZEP::ZEP_Message(ZEP::FormatString(std::string(IGNORE) + "We need a valid city name (in english language).")
			.arg(path), ZEP::MT_WARNING, FUNC_ID, 2);
		return false;
	}

	std::ifstream in;
	if (!openTextFile(in, path))
		throw ZEP::Exception(ZEP::FormatString("%1 - not available").arg(path), FUNC_ID);

	ZEP::ZEP_Message(ZEP::FormatString("Reading MLID database file %1 and trying to find the current climate location "
		"%2, %3\n").arg(path).arg(cityText).arg(countryText), ZEP::MT_PROGRESS, FUNC_ID, 2);

	// Prepared once, as three places below report the same format error.
	const ZEP::FormatString invalidFormat = ZEP::FormatString("Invalid MLID data format in file %1.").arg(path);
	std::string line;
	std::vector<std::string> items;
	unsigned int lineNumber = 0;

	// country line
	bool haveCountry = false;
	while (readTextLine(in, line, ++lineNumber, path, FUNC_ID)) {
		// A quick test on the raw line, so that only lines naming the country are split into
		// items. The test on the third item then makes sure the name stands in the right column.
		if (line.find(country) == std::string::npos)
			continue;
		ZEP::explode(line, items, ',', false);
		if (items.size() < 3)
			throw ZEP::Exception(invalidFormat, FUNC_ID);
		if (items[2].find(country) != std::string::npos) {
			haveCountry = true;
			break;
		}
	}
	if (!haveCountry) {
		ZEP::ZEP_Message(ZEP::FormatString(std::string(IGNORE) + "Country name %2 is unknown.").arg(path).arg(country),
						 ZEP::MT_WARNING, FUNC_ID, 2);
		return false;
	}

	// stations of that country
	bool citySeen = false;
	// Goes on right behind the country line with the same stream and line counter. The stations of
	// a country form one block, so the first line without the country name ends the search.
	while (readTextLine(in, line, ++lineNumber, path, FUNC_ID)) {
		if (line.find(country) == std::string::npos)
			break;
		if (line.find(city) == std::string::npos)
			continue;
		ZEP::explode(line, items, ',', false);
		if (items.size() < MLID_MIN_STATION_ITEMS)
			throw ZEP::Exception(invalidFormat, FUNC_ID);
		// The name may occur elsewhere in the line; only the city column counts. It only has to
		// contain the city name, so a longer station name also passes and the coordinates decide.
		if (items[5].find(city) == std::string::npos)
			continue;
		double latitude, longitude;
		try {
			latitude = ZEP::string2val<double>(items[29]);
			longitude = ZEP::string2val<double>(items[30]);
		}
		catch (ZEP::Exception & ex) {
			// Keeps the conversion error as cause and adds which file has the wrong format.
			throw ZEP::Exception(ex, invalidFormat, FUNC_ID);
		}
		// Both coordinates must agree within 0.1 degrees. With 52.52 stored, a station at 52.47
		// fits (0.05), one at 52.38 does not (0.14). The first fitting station is taken.
		if (std::fabs(latitude - m_latitude) < 0.1 && std::fabs(longitude - m_longitude) < 0.1) {
			m_wmoCode = ZEP::trim_copy(items[24], " \t\r");
			return true;
		}
		// Remembers that the name was found, so the warning below can tell wrong coordinates from
		// an unknown city. The loop goes on, because a city can have several stations.
		citySeen = true;
	}

	if (citySeen)
		ZEP::ZEP_Message(ZEP::FormatString(std::string(IGNORE) + "Location with latitude %2 and longitude %3 is unknown.")
			.arg(path).arg(m_latitude).arg(m_longitude), ZEP::MT_WARNING, FUNC_ID, 2);
	else
		ZEP::ZEP_Message(ZEP::FormatString(std::string(IGNORE) + "City name %2 is unknown.").arg(path).arg(city),
						 ZEP::MT_WARNING, FUNC_ID, 2);
	return false;
}

} // namespace ARO
