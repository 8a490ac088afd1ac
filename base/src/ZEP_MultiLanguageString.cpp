/*
 * Stores one text per two-letter language id in a map, plus the entry "all" with the complete
 * encoded form such as "EN: Wall | DE: Wand". setEncodedString() splits that form into entries,
 * while setString() changes one entry and rebuilds "all" from the rest. Ids are kept in lower
 * case. Equality, stream output and the lookup fallbacks read "all" with at(), which throws if it
 * is absent, so changes to the map must preserve that entry.
 */
#include "ZEP_MultiLanguageString.h"

#include <cstdint>
#include <istream>
#include <ostream>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_InputOutput.h"
#include "ZEP_StringUtils.h"

namespace ZEP {

namespace {

const char * const ALL_ID = "all";

/*! Longest id or text accepted by readBinary(). */
const unsigned int MAX_STRING_LENGTH = 10000;

} // namespace


const std::string & MultiLanguageString::currentLanguage() {
	static const std::string language("en");
	return language;
}


MultiLanguageString::MultiLanguageString(const std::string & encoded) {
	setEncodedString(encoded);
}


void MultiLanguageString::setEncodedString(const std::string & encoded) {
	explodeLangIDString(encoded, m_strings);
	// Must come after the split, which clears the map; it also keeps the text exactly as given,
	// even when empty.
	m_strings[ALL_ID] = encoded;
}


// "EN: Wall | DE: Wand" yields en = "Wall" and de = "Wand". If a piece does not look like a
// language entry, the whole input is taken as plain text under "all" and the entries found so far
// are dropped.
void MultiLanguageString::explodeLangIDString(const std::string & encoded, std::map<std::string, std::string> & entries) {
	entries.clear();
	if (encoded.empty())
		return;
	std::vector<std::string> pieces;
	explode(encoded, pieces, '|', false);
	for (std::string & piece : pieces) {
		trim(piece);
		if (piece.size() < 3) {
			entries.clear();
			entries[ALL_ID] = encoded;
			return;
		}
		// The first colon separates id and text, so later colons belong to the text.
		const std::string::size_type pos = piece.find(':');
		if (pos == std::string::npos)
			continue;
		const std::string id = tolower_string(piece.substr(0, pos));
		const std::string text = trim_copy(piece.substr(pos + 1));
		if (text.empty())
			continue;
		// Tells plain text with a colon from an encoded one: "Note: dry" has the id "note" of four
		// characters and is kept whole. The id is not trimmed, so a blank before the colon counts
		// as well.
		if (id.size() != 2) {
			entries.clear();
			entries[ALL_ID] = encoded;
			return;
		}
		// If an id occurs twice, the later text wins.
		entries[id] = text;
	}
}


// The map order sorts the parts by id, so de = "Wand" and en = "Wall" give "DE: Wand |EN: Wall",
// which explodeLangIDString() can split again.
std::string MultiLanguageString::composeLangIDString(const std::map<std::string, std::string> & entries) {
	std::string result;
	for (const std::pair<const std::string, std::string> & e : entries) {
		if (e.first == ALL_ID)
			continue;
		if (!result.empty())
			result += " |";
		result += toupper_string(e.first) + ": " + e.second;
	}
	return result;
}


void MultiLanguageString::createAllString() {
	const std::string all = composeLangIDString(m_strings);
	// An empty composition must not overwrite "all": erasing a language from a plain text would
	// otherwise lose the text.
	if (!all.empty())
		m_strings[ALL_ID] = all;
}


void MultiLanguageString::setString(const std::string & str, const std::string & language) {
	const std::string id = tolower_string(language);
	if (id == ALL_ID)
		throw Exception("Cannot use 'all' as language ID for MultiLanguageString.", "[MultiLanguageString::setString]");
	// Blank text removes the language; other text is stored untrimmed.
	if (trim_copy(str).empty())
		m_strings.erase(id);
	else
		m_strings[id] = str;
	createAllString();
}


std::string MultiLanguageString::string(const std::string & language, bool useAll) const {
	const std::string id = tolower_string(language);
	if (id == ALL_ID)
		throw Exception("Cannot use 'all' as language ID for MultiLanguageString.", "[MultiLanguageString::string]");
	std::map<std::string, std::string>::const_iterator it = m_strings.find(id);
	if (it != m_strings.end())
		return it->second;
	// The flag chooses what a missing language gives: the full encoded text or an empty string.
	if (useAll)
		return m_strings.at(ALL_ID);
	return std::string();
}


std::string MultiLanguageString::string(const std::string & language, const std::string & fallback) const {
	const std::string id = tolower_string(language);
	if (id == ALL_ID)
		throw Exception("Cannot use 'all' as language ID for MultiLanguageString.", "[MultiLanguageString::string]");
	std::map<std::string, std::string>::const_iterator it = m_strings.find(id);
	if (it != m_strings.end())
		return it->second;
	// The fallback is looked up as given, without conversion, so it has to be in lower case to
	// match a stored id.
	it = m_strings.find(fallback);
	if (it != m_strings.end())
		return it->second;
	return m_strings.at(ALL_ID);
}


bool MultiLanguageString::hasLanguage(const std::string & language) const {
	const std::string id = tolower_string(language);
	// "all" is a stored key but not a language, so it is answered here before the lookup.
	if (id == ALL_ID)
		return false;
	return m_strings.find(id) != m_strings.end();
}


std::vector<std::string> MultiLanguageString::languages() const {
	std::vector<std::string> langs;
	for (const std::pair<const std::string, std::string> & e : m_strings)
		if (e.first != ALL_ID)
			langs.push_back(e.first);
	return langs;
}


// Adds to the set without clearing it, so the languages of several strings can be collected in one
// set.
void MultiLanguageString::languages(std::set<std::string> & langs) const {
	for (const std::pair<const std::string, std::string> & e : m_strings)
		if (e.first != ALL_ID)
			langs.insert(e.first);
}


void MultiLanguageString::clear() {
	m_strings.clear();
	// Keeps the "all" entry present, which the at() calls rely on.
	m_strings[ALL_ID] = std::string();
}


void MultiLanguageString::writeBinary(std::ostream & out) const {
	// The count includes the "all" entry and is written as 64 bits in host byte order.
	const std::uint64_t count = m_strings.size();
	out.write(reinterpret_cast<const char *>(&count), sizeof(count));
	for (const std::pair<const std::string, std::string> & e : m_strings) {
		write_string_binary(out, e.first);
		write_string_binary(out, e.second);
	}
}


void MultiLanguageString::readBinary(std::istream & in) {
	std::uint64_t count = 0;
	in.read(reinterpret_cast<char *>(&count), sizeof(count));
	if (!in)
		throw Exception("Error reading multi-language string: data ends before the entry count.", "[MultiLanguageString::readBinary]");
	// entries are set one by one as read; the loop ends at the stream's end, so a
	// corrupt count cannot make it run (or allocate) beyond the data
	for (std::uint64_t i = 0; i < count; ++i) {
		std::string id;
		std::string text;
		read_string_binary(in, id, MAX_STRING_LENGTH);
		read_string_binary(in, text, MAX_STRING_LENGTH);
		// Checked before storing, so a truncated entry is not added; entries read earlier remain.
		if (!in)
			throw Exception(FormatString("Error reading multi-language string: data ends before the %1 announced entries.")
							.arg(static_cast<unsigned long>(count)), "[MultiLanguageString::readBinary]");
		m_strings[id] = text;
	}
}


bool MultiLanguageString::operator==(const MultiLanguageString & other) const {
	return m_strings.at(ALL_ID) == other.m_strings.at(ALL_ID);
}


// Orders by the English text alone, while equality compares the whole encoded form. Two strings
// that differ only in German are unequal, yet neither sorts before the other. A string without
// English counts as empty and sorts first.
bool MultiLanguageString::operator<(const MultiLanguageString & other) const {
	return string(currentLanguage(), false) < other.string(currentLanguage(), false);
}


std::ostream & operator<<(std::ostream & out, const MultiLanguageString & str) {
	return out << str.m_strings.at(ALL_ID);
}


std::istream & operator>>(std::istream & in, MultiLanguageString & str) {
	std::string line;
	// Takes one whole line; when nothing can be read, the target keeps its content.
	if (std::getline(in, line))
		str.setEncodedString(line);
	return in;
}


// Uses the English text alone; without an English entry the format is empty and "all" is not used
// instead.
FormatString::FormatString(const MultiLanguageString & str) :
	FormatString(str.string("en", false))
{
}


FormatString & FormatString::arg(const MultiLanguageString & str, int width) {
	return arg(str.string("en", false), width);
}

} // namespace ZEP
