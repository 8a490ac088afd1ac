#ifndef ZEP_StringUtilsH
#define ZEP_StringUtilsH

#include <ios>
#include <functional>
#include <list>
#include <locale>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"

namespace ZEP {

// *** Number and text conversion ***

/*! Writes a value with a classic-locale text stream in default format. */
template <typename T>
std::string val2string(const T & val) {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	strm << val;
	return strm.str();
}

/*! NaN gives "1.#QNAN", everything else six significant digits like "%g". For text meant
	for reading (messages); files take shortest_exact_string(). */
template <>
std::string val2string<double>(const double & val);

/*! The shortest text that reads back as exactly val, for the files the program writes:
	the fewest significant digits, laid out like "%g" with at least six digits of precision
	(so 0.1, 1800, 1e+06, 9999999, 3.1536e+07, 12.3456789), classic notation with a point
	whatever the locale. NaN gives "1.#QNAN", infinities "inf" and "-inf". */
std::string shortest_exact_string(double val);

/*! For a value kept in one unit and shown or written in another: the number with the fewest
	significant digits that shown rounds to and that toStored turns into stored exactly, so
	that its text gives stored back (5.1 for 5.1 / 3600 shown as 1/h); else a number next to
	shown that does, else shown itself. */
double shortest_value_giving_back(double shown, double stored, const std::function<double(double)> & toStored);

/*! Reads one number of an integer type with a classic-locale text stream; text after the
	number is not examined. Throws Exception when no number can be read or it is out of range.
	Unsigned types refuse a minus sign (the stream would wrap it around silently). */
template <typename T>
T string2val(const std::string & str) {
	T val{};
	bool ok = true;
	if (std::is_unsigned<T>::value) {
		std::string::size_type pos = str.find_first_not_of(" \t\n\v\f\r");
		if (pos != std::string::npos && str[pos] == '-')
			ok = false;
	}
	if (ok) {
		std::istringstream in(str);
		in.imbue(std::locale::classic());
		if (!(in >> val))
			ok = false;
	}
	if (!ok)
		throw Exception(FormatString("Could not convert '%1' into value.").arg(str), "[string2val]");
	return val;
}

/*! Exactly "true"/"1" or "false"/"0". */
template <>
bool string2val<bool>(const std::string & str);

/*! "1.#QNAN" gives NaN, otherwise fast_float's general format (also "nan", "inf", "infinity").
	No leading white space, no "+"; characters after the longest valid number are ignored. */
template <>
double string2val<double>(const std::string & str);

/*! Like string2val, but returns the default instead of throwing. */
template <typename T>
T string2valDef(const std::string & str, const T & def) {
	try {
		return string2val<T>(str);
	}
	catch (Exception &) {
		return def;
	}
}

template <>
double string2valDef<double>(const std::string & str, const double & def);

/*! All numbers of a white-space separated list (blank, tab, line feed, carriage return).
	The vector is cleared first. Refuses "nan", "inf" and "infinity"; "1.#QNAN" reads as 1.
	On error the values before the bad token stay in the vector. */
void string2valueVector(const std::string & str, std::vector<double> & vec);

/*! One number written with the given stream flags (added to the defaults), precision and width. */
std::string format_double(double val, int precision, std::ios_base::fmtflags flags, int width);

/*! Value 0..15 of a hexadecimal digit; throws Exception otherwise. */
short HexToShort(char c);
/*! HexToShort(high) * 16 + HexToShort(low). */
short Hex2DToShort(char high, char low);

/*! The unsigned number between "(" and ")", else the default. */
unsigned int extractFromParenthesis(const std::string & str, unsigned int defaultValue);
/*! An unsigned number, or an unsigned number and a double separated by ",", between "(" and ")",
	else the defaults. */
std::pair<unsigned int, double> extractFromParenthesis(const std::string & str,
													   const std::pair<unsigned int, double> & defaultValues);
/*! Text between the first "(" and the first ")" after it: status 0; otherwise status 1 and
	the inner text is not touched. */
int extractFromParenthesis(const std::string & str, std::string & inner);


// *** Trimming, splitting, replacing ***

/*! What replace_string replaces. Other values return the text unchanged. */
// fixed underlying type: a value outside the enumerators is a defined (unknown) value
enum StringReplaceKind : int {
	REPLACE_ALL		= 1,
	REPLACE_FIRST	= 2,
	REPLACE_LAST	= 3
};

/*! Flags of the separator-set form of explode. */
enum ExplodeFlags {
	EF_TRIM_TOKENS			= 1,
	EF_KEEP_EMPTY_TOKENS	= 2,
	EF_USE_QUOTES			= 4
};

/*! Removes leading and trailing characters of the set. */
void trim(std::string & str, const std::string & characters = " \t\r");
/*! The same on a copy. */
std::string trim_copy(const std::string & str, const std::string & characters = " \t\r");

/*! Splits at one character, empty tokens dropped, optionally trimmed (blank, tab, carriage return).
	Without any token one empty token is returned. */
std::size_t explode(const std::string & str, std::list<std::string> & tokens, char delim, bool trimTokens = false);
std::size_t explode(const std::string & str, std::vector<std::string> & tokens, char delim, bool trimTokens = false);

/*! Splits at one character, empty tokens dropped, stops after maxTokens tokens (-1: no limit). */
std::vector<std::string> explode(const std::string & str, char delim, int maxTokens);

/*! Splits at any character of the set; flags of ExplodeFlags. */
std::size_t explode(const std::string & str, std::vector<std::string> & tokens, const std::string & delims, int flags);

/*! Splits at any character of the set and records in a 500-byte text the separator that ended
	each token (a blank for a final token ending at the end of the text). Empty tokens kept;
	at most 500 separators are handled. */
std::size_t explode(const std::string & str, std::list<std::string> & tokens, std::string & separators,
					const std::string & delims);

/*! Splits a comma-separated line; quotes protect commas and stay in the field. */
void explode_csv(const std::string & str, std::list<std::string> & tokens);
void explode_csv(const std::string & str, std::vector<std::string> & tokens);

/*! Head (before the first separator) and, when a separator exists, rest of the text. */
std::size_t explode_in2(const std::string & str, std::vector<std::string> & tokens, char delim);
std::size_t explode_in2(const std::string & str, std::vector<std::string> & tokens, const std::string & delims);

/*! Number of white-space separated words. */
unsigned int count_tokens(const std::string & str);

/*! Returns the text before the first c and removes it and the c from str; without c returns
	an empty text and leaves str unchanged. */
std::string read_until_char_cut(std::string & str, char c);

/*! Splits "keyword = value" at the first "=", both trimmed. Without "=" keyword is empty,
	value the whole line and the result false. */
bool extract_keyword(const std::string & line, std::string & keyword, std::string & value);

/*! Reads "major.minor.patch" (minor and patch optional). Throws Exception on error. */
void decode_version_number(const std::string & str, unsigned int & major, unsigned int & minor, unsigned int & patch);

/*! Copy of the text with occurrences of search replaced as the kind selects. An empty search
	text returns the text unchanged. */
std::string replace_string(const std::string & str, const std::string & search, const std::string & replacement,
						   StringReplaceKind kind = REPLACE_ALL);

/*! Copy of the text without any byte of the set. */
std::string delete_chars(const std::string & str, const std::string & characters);

/*! Escapes &, ", <, > and line feeds for HTML. */
std::string convertXml2Html(const std::string & str);


// *** Case, comparison, layout, checks ***

/*! Character classes of isInCharType and random_string. */
enum CharTypes {
	CT_LOWER_CASE	= 1,
	CT_UPPER_CASE	= 2,
	CT_DIGITS		= 4,
	CT_PUNCTUATION	= 8
};

std::string tolower_string(std::string str);
std::string toupper_string(std::string str);

/*! Same length and equal after lower-casing. */
bool string_nocase_compare(const std::string & a, const std::string & b);
/*! Case-insensitive less-than; bytes compare as signed values (non-ASCII before ASCII). */
bool string_nocase_less(const std::string & a, const std::string & b);
/*! Position of the first case-insensitive occurrence, or std::string::npos. */
std::string::size_type string_nocase_find(const std::string & str, const std::string & search);

/*! Replaces the middle of a text longer than maxLength + 3 bytes by "...", giving maxLength bytes.
	Below 3 the result is maxLength dots. */
std::string shorten_string(const std::string & str, unsigned int maxLength);

/*! Word wrapping at blanks and line feeds; lines not ended by a line feed carry a trailing blank. */
void break_string(const std::string & str, std::vector<std::string> & lines, int maxLineLength);

/*! Splits a message that starts with an id in square brackets into that prefix (with the blanks
	and tabs after it) and wrapped lines; with indent, lines get the prefix and two blanks. */
void parse_msg_string(const std::string & msg, std::string & prefix, std::vector<std::string> & lines,
					  int width, bool indent);

/*! Edit distance with adjacent transpositions (not at the first byte). */
unsigned int levenshtein_distance(const std::string & a, const std::string & b);
/*! Smallest distance of the shorter text against every window of the longer one. */
unsigned int levenshtein_distance_min(const std::string & a, const std::string & b);

/*! Strict UTF-8 test (no overlong forms, surrogates, U+FFFE/U+FFFF or values above U+10FFFF). */
bool is_valid_utf8_string(const std::string & str);

/*! True when c belongs to one of the classes of CharTypes in flags. */
bool isInCharType(char c, unsigned int flags);

/*! Random characters of the selected classes; flags of 16 or more give zero bytes. */
std::string random_string(unsigned int length, unsigned int flags);

} // namespace ZEP

#endif // ZEP_StringUtilsH
