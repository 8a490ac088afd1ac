/*
 * Cuts line-based text into sections, either by a list of known titles (explode_sections) or at
 * every repetition of one title (explode_section). A line that equals a title after trimming and
 * normalising opens a section, and the content lines after it go to the section opened last. The
 * text results hold a section as one string with a line feed per line, the list results as a list
 * of lines. Content before the first title throws.
 */
#include "ZEP_SectionUtils.h"

#include <istream>
#include <sstream>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_StringUtils.h"

namespace ZEP {

namespace {

const char * const WHITESPACE = " \t\r";

/*! True for lines that hold nothing but blanks, tabs and carriage returns, or whose
	first other character is a comment character. */
bool isSkippedLine(const std::string & line, const std::string & commentChars) {
	const std::string::size_type pos = line.find_first_not_of(WHITESPACE);
	if (pos == std::string::npos)
		return true;
	return commentChars.find(line[pos]) != std::string::npos;
}

/*! The line trimmed and normalised as title. */
std::string keyOf(const std::string & line) {
	std::string key = trim_copy(line, WHITESPACE);
	trim_keyword(key);
	return key;
}

/*! Index of the first title equal to key, or -1. */
int titleIndex(const std::string & key, const std::vector<std::string> & titles) {
	for (std::size_t i = 0; i < titles.size(); ++i)
		if (titles[i] == key)
			return static_cast<int>(i);
	return -1;
}

} // namespace


void trim_keyword(std::string & str) {
	if (str.empty())
		return;
	const int start = (str[0] == '[') ? 1 : 0;
	int end = static_cast<int>(str.size()) - 1;
	// The bracket is tested before the equals sign: "[A=]" gives "A", but "[A]=" gives "A]".
	if (str[end] == ']')
		--end;
	// The guard covers the text "]", for which end is already -1 here.
	if (end >= 0 && str[end] == '=')
		--end;
	// Nothing is left between the marks, as for "[]", "[" or "=".
	if (end < start)
		str.clear();
	else
		str = str.substr(start, end - start + 1);
}


void remove_comment(std::string & str) {
	const std::string::size_type pos = str.find(';');
	if (pos != std::string::npos)
		str.erase(pos);
}


void explode_sections(std::istream & in, const std::vector<std::string> & titles,
					  std::vector<std::string> & contents, const std::string & commentChars)
{
	// Sized before reading, so an entry in contents has the index of its title, and a title that
	// does not occur has an empty entry.
	contents.assign(titles.size(), std::string());
	int current = -1;
	std::string line;
	while (std::getline(in, line)) {
		if (isSkippedLine(line, commentChars))
			continue;
		// Only the line is normalised, not the titles, so titles must be passed without brackets
		// or equals sign.
		const int idx = titleIndex(keyOf(line), titles);
		if (idx != -1) {
			current = idx;
			continue;
		}
		if (current == -1)
			throw Exception(FormatString("Expected section header in first non-empty line:\n'%1'").arg(line),
							"[ZEP::explode_sections]");
		// The line is stored as read, with its indentation; trimming was for the title test only.
		contents[current] += line + "\n";
	}
}


void explode_sections(const std::string & str, const std::vector<std::string> & titles,
					  std::vector<std::string> & contents)
{
	std::istringstream in(str);
	explode_sections(in, titles, contents, ";#");
}


void explode_sections(const std::vector<std::string> & lines, const std::vector<std::string> & titles,
					  std::vector<std::vector<std::string> > & contents, const std::string & commentChars)
{
	contents.assign(titles.size(), std::vector<std::string>());
	int current = -1;
	for (const std::string & line : lines) {
		if (isSkippedLine(line, commentChars))
			continue;
		const int idx = titleIndex(keyOf(line), titles);
		if (idx != -1) {
			current = idx;
			continue;
		}
		if (current == -1)
			throw Exception(FormatString("Expected section header in first non-empty line:\n'%1'").arg(line),
							"[ZEP::explode_sections]");
		contents[current].push_back(line);
	}
}


void explode_section(const std::string & str, const std::string & title, std::vector<std::string> & sections) {
	sections.clear();
	std::istringstream in(str);
	std::string line;
	while (std::getline(in, line)) {
		// The comment goes before trimming, so "a = 1 ; x" becomes "a = 1" and a pure comment line
		// becomes empty.
		remove_comment(line);
		trim(line, WHITESPACE);
		if (line.empty())
			continue;
		std::string key(line);
		trim_keyword(key);
		if (key == title) {
			// Each match opens a new entry, whereas explode_sections continues the earlier one.
			sections.push_back(std::string());
			continue;
		}
		if (sections.empty())
			throw Exception("Expected keyword/section title!", "[explode_section]");
		sections.back() += line + "\n";
	}
}


void explode_section(const std::vector<std::string> & lines, const std::string & title,
					 std::vector<std::vector<std::string> > & sections)
{
	sections.clear();
	for (const std::string & line : lines) {
		if (line.find_first_not_of(WHITESPACE) == std::string::npos)
			continue;
		if (keyOf(line) == title) {
			sections.push_back(std::vector<std::string>());
			continue;
		}
		if (sections.empty())
			throw Exception(FormatString("Expected section header in first non-empty line:\n'%1'").arg(line),
							"[ZEP::explode_section]");
		sections.back().push_back(line);
	}
}

} // namespace ZEP
