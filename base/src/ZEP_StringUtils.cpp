/*
 * Converts between text and numbers, and splits, trims, searches, compares, wraps and checks
 * strings. The number conversions use the classic locale or locale-independent routines, so the
 * decimal point does not depend on user settings. The splitting functions share a few local
 * helpers but differ in how they treat empty tokens, quotes and separators, so one cannot simply
 * be swapped for another. Failed conversions throw an Exception, except in the functions that take
 * a default value or return a status. Text is handled byte by byte; only the UTF-8 check looks at
 * multi-byte characters.
 */
#include "ZEP_StringUtils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <system_error>

#include <fast_float/fast_float.h>

namespace ZEP {

namespace {

// the C library must never see negative char values
inline int lowerByte(char c) {
	return std::tolower(static_cast<unsigned char>(c));
}

inline bool isSeparatorOf(char c, const std::string & delims) {
	return delims.find(c) != std::string::npos;
}

} // namespace


// *** Number and text conversion ***

template <>
std::string val2string<double>(const double & val) {
	// Only NaN differs from itself. parseDouble reads this same text back as NaN.
	if (val != val)
		return "1.#QNAN";
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	// The stream's default precision of six digits applies, so 0.1234567 becomes "0.123457";
	// shortest_exact_string keeps all the digits needed.
	strm << val;
	return strm.str();
}


std::string shortest_exact_string(double val) {
	if (val != val)
		return "1.#QNAN";
	// Infinity has no digits and no exponent, which the layout below relies on.
	if (std::isinf(val))
		return val < 0 ? "-inf" : "inf";
	// the shortest digits in scientific form, then laid out as "%g" would lay them out
	char buf[64];
	// Without a precision argument to_chars gives the fewest digits that read back as the same
	// double. 1234.5 gives "1.2345e+03", hence digits "12345" and exponent 3.
	const std::to_chars_result res = std::to_chars(buf, buf + sizeof(buf), val, std::chars_format::scientific);
	const std::string sci(buf, res.ptr);
	const std::string::size_type e = sci.find('e');
	const bool negative = sci[0] == '-';
	std::string digits;
	for (std::string::size_type i = negative ? 1 : 0; i < e; ++i)
		if (sci[i] != '.')
			digits += sci[i];
	const int exponent = std::atoi(sci.c_str() + e + 1);
	// Six is the default precision of "%g"; more digits raise it so that none is lost. 100000
	// stays as it is (exponent 5), 1000000 becomes "1e+06", and 1234567 with its seven digits is
	// written out.
	const int precision = std::max<int>(6, static_cast<int>(digits.size()));
	std::string text = negative ? "-" : "";
	if (exponent < -4 || exponent >= precision) {
		text += digits[0];
		if (digits.size() > 1)
			text += '.' + digits.substr(1);
		text += exponent < 0 ? "e-" : "e+";
		const int a = std::abs(exponent);
		// The exponent has at least two digits, as printf writes it.
		if (a < 10)
			text += '0';
		text += std::to_string(a);
	}
	else if (exponent < 0) {
		// The first digit stands at the decimal place given by the exponent: 0.00012 has digits
		// "12" and exponent -4, so three zeros come first.
		text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
	}
	else {
		const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
		// Trailing zeros are not among the shortest digits and are filled in again: 1200 has
		// digits "12" but four integer places.
		if (digits.size() <= intDigits)
			text += digits + std::string(intDigits - digits.size(), '0');
		else
			text += digits.substr(0, intDigits) + '.' + digits.substr(intDigits);
	}
	return text;
}


// Finds a short number to display for a stored value: the candidate with the fewest digits that
// toStored maps exactly onto stored. The comparison is exact, so toStored must be the same
// conversion that is later applied to the displayed number.
double shortest_value_giving_back(double shown, double stored, const std::function<double(double)> & toStored) {
	if (!std::isfinite(shown))
		return shown;
	char buf[64];
	// Seventeen significant digits identify any double, so the last pass tries shown itself. The
	// precision argument counts digits after the point, hence digits - 1.
	for (int digits = 1; digits <= 17; ++digits) {
		const std::to_chars_result res = std::to_chars(buf, buf + sizeof(buf), shown, std::chars_format::scientific,
													   digits - 1);
		double rounded = 0;
		if (fast_float::from_chars(buf, res.ptr, rounded).ec == std::errc() && toStored(rounded) == stored)
			return rounded;
	}
	// no rounding of shown hits stored: one of its neighbours may
	double below = shown;
	double above = shown;
	// Conversion there and back can miss by a few units in the last place, so up to four
	// neighbours on each side are tried, nearest first and the lower one before the upper.
	for (int step = 0; step < 4; ++step) {
		below = std::nextafter(below, -std::numeric_limits<double>::infinity());
		above = std::nextafter(above, std::numeric_limits<double>::infinity());
		if (toStored(below) == stored)
			return below;
		if (toStored(above) == stored)
			return above;
	}
	// No candidate matched; the caller gets the unchanged value, which toStored does not map onto
	// stored.
	return shown;
}


template <>
bool string2val<bool>(const std::string & str) {
	// The match is exact, so "True" or " 1" throws.
	if (str == "true" || str == "1")
		return true;
	if (str == "false" || str == "0")
		return false;
	throw Exception(FormatString("Could not convert '%1' into bool.").arg(str), "[ZEP::string2val<bool>]");
}


namespace {

bool parseDouble(const std::string & str, double & val) {
	if (str == "1.#QNAN") {
		val = std::numeric_limits<double>::quiet_NaN();
		return true;
	}
	const char * first = str.data();
	fast_float::from_chars_result res = fast_float::from_chars(first, first + str.size(), val);
	return res.ec == std::errc();
}

} // namespace


template <>
double string2val<double>(const std::string & str) {
	double val = 0;
	if (!parseDouble(str, val))
		throw Exception(FormatString("Could not convert '%1' into value.").arg(str), "[ZEP::string2val<double>]");
	return val;
}


template <>
double string2valDef<double>(const std::string & str, const double & def) {
	// Same parsing as string2val<double>, but a failure gives the default instead of an exception.
	double val = 0;
	if (!parseDouble(str, val))
		return def;
	return val;
}


void string2valueVector(const std::string & str, std::vector<double> & vec) {
	vec.clear();
	if (str.empty())
		return;
	// tokens are parsed in place, no text is built per token
	const char * const data = str.data();
	const std::size_t n = str.size();
	std::size_t i = 0;
	while (i < n) {
		char c = data[i];
		if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
			++i;
			continue;
		}
		// The start index also serves as the zero-based position in the error message.
		std::size_t start = i;
		while (i < n) {
			c = data[i];
			if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
				break;
			++i;
		}
		const char * first = data + start;
		const char * last = data + i;
		// the library reads "nan" and "inf" words, which a value list must not contain
		const char * p = first;
		if (*p == '-')
			++p;
		// The sign was skipped so that "-inf" is refused like "inf". The test against last catches
		// a lone "-", where there is no further character to look at. An exponent such as in "1e5"
		// passes, since only the first character matters.
		bool ok = (p != last) && std::isalpha(static_cast<unsigned char>(*p)) == 0;
		double val = 0;
		if (ok) {
			fast_float::from_chars_result res = fast_float::from_chars(first, last, val);
			ok = (res.ec == std::errc());
		}
		// When this throws, vec keeps the values read before the bad token.
		if (!ok)
			throw Exception(FormatString("Could not convert '%1' at position %2 into value.")
							.arg(std::string(first, last)).arg(static_cast<unsigned long>(start)),
							"[ZEP::string2valueVector]");
		vec.push_back(val);
	}
}


std::string format_double(double val, int precision, std::ios_base::fmtflags flags, int width) {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	// The given flags are added to the stream's defaults rather than replacing them.
	strm.flags(strm.flags() | flags);
	strm.precision(precision);
	if (width != 0)
		strm.width(width);
	strm << val;
	return strm.str();
}


short HexToShort(char c) {
	if (c >= 'A' && c <= 'F')
		return static_cast<short>(c - 'A' + 10);
	if (c >= 'a' && c <= 'f')
		return static_cast<short>(c - 'a' + 10);
	if (c >= '0' && c <= '9')
		return static_cast<short>(c - '0');
	throw Exception("Given char does not name a hex!", "[HexToShort]");
}


short Hex2DToShort(char high, char low) {
	short h = HexToShort(high);
	short l = HexToShort(low);
	// The result lies between 0 and 255: 'F' and 'F' give 15 * 16 + 15 = 255.
	return static_cast<short>(h * 16 + l);
}


namespace {

// text strictly between the first "(" and the first ")", both searched from the start
bool innerOfParenthesis(const std::string & str, std::string & inner) {
	std::string::size_type open = str.find('(');
	std::string::size_type close = str.find(')');
	// A ")" ahead of the first "(" makes the search fail, even if a complete pair follows, as in
	// "a) (b)".
	if (open == std::string::npos || close == std::string::npos || close < open)
		return false;
	inner = str.substr(open + 1, close - open - 1);
	return true;
}

} // namespace


unsigned int extractFromParenthesis(const std::string & str, unsigned int defaultValue) {
	std::string inner;
	if (!innerOfParenthesis(str, inner))
		return defaultValue;
	// Text in the parentheses that does not convert counts as absent, so no exception reaches the
	// caller.
	try {
		return string2val<unsigned int>(inner);
	}
	catch (...) {
		return defaultValue;
	}
}


std::pair<unsigned int, double> extractFromParenthesis(const std::string & str,
													   const std::pair<unsigned int, double> & defaultValues)
{
	std::string inner;
	if (!innerOfParenthesis(str, inner))
		return defaultValues;
	std::vector<std::string> parts;
	// Empty parts are dropped, so "(3,)" is treated like "(3)" and keeps the default for the
	// second value.
	explode(inner, parts, ',', false);
	try {
		if (parts.size() == 1) {
			unsigned int u = string2val<unsigned int>(parts[0]);
			return std::make_pair(u, defaultValues.second);
		}
		if (parts.size() == 2) {
			// Both values convert before the pair is built, so one bad part gives both defaults
			// and not a mixture. Three or more parts also end at the defaults.
			double d = string2val<double>(parts[1]);
			unsigned int u = string2val<unsigned int>(parts[0]);
			return std::make_pair(u, d);
		}
	}
	catch (...) {
	}
	return defaultValues;
}


// Returns 0 on success and 1 when there is no pair, in which case inner stays unchanged. The ")"
// is searched behind the "(", so "a) (b)" gives "b" here, unlike in the two overloads with
// defaults.
int extractFromParenthesis(const std::string & str, std::string & inner) {
	std::string::size_type open = str.find('(');
	if (open == std::string::npos)
		return 1;
	std::string::size_type close = str.find(')', open + 1);
	if (close == std::string::npos)
		return 1;
	inner = str.substr(open + 1, close - open - 1);
	return 0;
}


// *** Trimming, splitting, replacing ***

void trim(std::string & str, const std::string & characters) {
	std::string::size_type first = str.find_first_not_of(characters);
	// Reached for empty text and for text made of the given characters only. Past this point at
	// least one other character exists, so the search from the end must succeed.
	if (first == std::string::npos) {
		str.clear();
		return;
	}
	std::string::size_type last = str.find_last_not_of(characters);
	str = str.substr(first, last - first + 1);
}


std::string trim_copy(const std::string & str, const std::string & characters) {
	std::string s(str);
	trim(s, characters);
	return s;
}


namespace {

template <typename Container>
std::size_t explodeChar(const std::string & str, Container & tokens, char delim, bool trimTokens) {
	tokens.clear();
	std::string token;
	for (char c : str) {
		if (c == delim) {
			// Runs of delimiters give no empty tokens: "a,,b" has two. The test comes before
			// trimming, so a token that only trimming empties is still stored.
			if (!token.empty()) {
				if (trimTokens)
					trim(token);
				tokens.push_back(token);
				token.clear();
			}
		}
		else {
			token += c;
		}
	}
	if (!token.empty()) {
		if (trimTokens)
			trim(token);
		tokens.push_back(token);
	}
	// Callers can rely on a first token even for empty text; decode_version_number reads parts[0]
	// without a check.
	if (tokens.empty())
		tokens.push_back(std::string());
	return tokens.size();
}


template <typename Container>
void explodeCsv(const std::string & str, Container & tokens) {
	tokens.clear();
	bool inQuotes = false;
	std::string field;
	for (char c : str) {
		// Quotes stay in the field and only switch the meaning of commas. A doubled quote switches
		// twice and so leaves the state as it was.
		if (c == '"') {
			field += c;
			inQuotes = !inQuotes;
		}
		else if (c == ',' && !inQuotes) {
			// Empty fields between commas are kept, but a last empty one is not: "a,,b," gives
			// "a", "" and "b".
			tokens.push_back(field);
			field.clear();
		}
		else {
			field += c;
		}
	}
	if (!field.empty())
		tokens.push_back(field);
}


std::size_t explodeIn2(const std::string & str, std::vector<std::string> & tokens, std::string::size_type pos) {
	tokens.clear();
	if (pos == std::string::npos) {
		tokens.push_back(str);
		return 1;
	}
	tokens.push_back(str.substr(0, pos));
	// The separator itself belongs to neither part. If it is the last character, pos + 1 equals
	// the size, which substr accepts, and the second part is empty.
	tokens.push_back(str.substr(pos + 1));
	return 2;
}

} // namespace


std::size_t explode(const std::string & str, std::list<std::string> & tokens, char delim, bool trimTokens) {
	return explodeChar(str, tokens, delim, trimTokens);
}


std::size_t explode(const std::string & str, std::vector<std::string> & tokens, char delim, bool trimTokens) {
	return explodeChar(str, tokens, delim, trimTokens);
}


// Skips empty tokens and returns as soon as maxTokens are found, dropping the rest: "a,b,c" with 2
// gives "a" and "b". Empty text gives an empty vector, unlike the overloads above.
std::vector<std::string> explode(const std::string & str, char delim, int maxTokens) {
	std::vector<std::string> tokens;
	std::string token;
	for (char c : str) {
		if (c == delim) {
			if (!token.empty()) {
				tokens.push_back(token);
				token.clear();
				// 0 stops like 1; negative counts other than -1 never stop
				if (maxTokens >= 0 && tokens.size() >= static_cast<std::size_t>(maxTokens))
					return tokens;
			}
		}
		else {
			token += c;
		}
	}
	if (!token.empty())
		tokens.push_back(token);
	return tokens;
}


std::size_t explode(const std::string & str, std::vector<std::string> & tokens, const std::string & delims, int flags) {
	tokens.clear();
	const bool trimTokens = (flags & EF_TRIM_TOKENS) != 0;
	const bool keepEmpty = (flags & EF_KEEP_EMPTY_TOKENS) != 0;
	const bool useQuotes = (flags & EF_USE_QUOTES) != 0;
	bool inQuotes = false;
	bool hadQuote = false;
	std::string token;

	// Stores the collected token and resets the state for the next one. The emptiness test follows
	// the trimming, so a token of blanks is dropped when trimming is on and empty tokens are not
	// kept.
	auto finishToken = [&]() {
		if (hadQuote)
			trim(token, "\"");
		if (trimTokens)
			trim(token, " \t\r\n");
		if (!token.empty() || keepEmpty)
			tokens.push_back(token);
		token.clear();
		hadQuote = false;
	};

	for (std::size_t i = 0; i < str.size(); ++i) {
		char c = str[i];
		if (useQuotes && c == '"') {
			hadQuote = true;
			// A quote after a backslash does not open or close a quoted part; both characters go
			// into the token.
			if (i == 0 || str[i - 1] != '\\')
				inQuotes = !inQuotes;
			token += c;
			continue;
		}
		if (inQuotes || !isSeparatorOf(c, delims))
			token += c;
		else
			finishToken();
	}
	// With empty tokens kept, "a," ends in an empty token and empty text gives one empty token.
	// Without that flag, empty text gives none.
	if (!token.empty() || keepEmpty)
		finishToken();
	return tokens.size();
}


// Splits and records which separator ended each token, so separators[i] belongs to the i-th token.
// Splitting "a+b" at "+" gives "a" and "b", with '+' and ' ' as the first two separators; the rest
// of the 500 entries stay zero characters. Empty tokens between separators are kept.
std::size_t explode(const std::string & str, std::list<std::string> & tokens, std::string & separators,
					const std::string & delims)
{
	const std::size_t MAX_SEPARATORS = 500;
	tokens.clear();
	separators.assign(MAX_SEPARATORS, '\0');
	std::size_t sepCount = 0;
	std::string token;
	// The loop ends at the 500th separator, and text behind it is not split or returned.
	for (std::size_t i = 0; i < str.size() && sepCount < MAX_SEPARATORS; ++i) {
		char c = str[i];
		if (isSeparatorOf(c, delims)) {
			tokens.push_back(token);
			separators[sepCount++] = c;
			token.clear();
		}
		else {
			token += c;
		}
	}
	if (!token.empty()) {
		tokens.push_back(token);
		// The blank stands for the end of the text. The index is in range, because a loop stopped
		// by the limit has just cleared the token and does not get here.
		separators[sepCount] = ' ';
	}
	if (tokens.empty())
		tokens.push_back(std::string());
	return tokens.size();
}


void explode_csv(const std::string & str, std::list<std::string> & tokens) {
	explodeCsv(str, tokens);
}


void explode_csv(const std::string & str, std::vector<std::string> & tokens) {
	explodeCsv(str, tokens);
}


std::size_t explode_in2(const std::string & str, std::vector<std::string> & tokens, char delim) {
	return explodeIn2(str, tokens, str.find(delim));
}


std::size_t explode_in2(const std::string & str, std::vector<std::string> & tokens, const std::string & delims) {
	// Cuts at whichever of the given characters comes first, not at delims as a whole.
	return explodeIn2(str, tokens, str.find_first_of(delims));
}


unsigned int count_tokens(const std::string & str) {
	const std::string ws = " \t\n\v\f\r";
	unsigned int count = 0;
	bool inWord = false;
	for (char c : str) {
		if (isSeparatorOf(c, ws)) {
			inWord = false;
		}
		else if (!inWord) {
			// Only the step from whitespace into a word counts, so runs of whitespace and
			// whitespace at the ends do not matter.
			inWord = true;
			++count;
		}
	}
	return count;
}


std::string read_until_char_cut(std::string & str, char c) {
	std::string::size_type pos = str.find(c);
	// Without c the text stays unchanged. An empty result can also mean that c came first, and
	// then str has lost that character.
	if (pos == std::string::npos)
		return std::string();
	std::string head = str.substr(0, pos);
	str.erase(0, pos + 1);
	return head;
}


bool extract_keyword(const std::string & line, std::string & keyword, std::string & value) {
	// Only the first "=" separates, so "a = b=c" gives "a" and "b=c". Without one the whole line
	// is returned untrimmed as the value.
	std::string::size_type pos = line.find('=');
	if (pos == std::string::npos) {
		keyword.clear();
		value = line;
		return false;
	}
	keyword = trim_copy(line.substr(0, pos));
	value = trim_copy(line.substr(pos + 1));
	return true;
}


void decode_version_number(const std::string & str, unsigned int & major, unsigned int & minor, unsigned int & patch) {
	std::vector<std::string> parts;
	explode(str, parts, '.', true);
	try {
		// Missing parts count as 0, so "2.1" gives 2, 1 and 0; parts after the third are ignored.
		patch = parts.size() > 2 ? string2val<unsigned int>(parts[2]) : 0;
		minor = parts.size() > 1 ? string2val<unsigned int>(parts[1]) : 0;
		major = string2val<unsigned int>(parts[0]);
	}
	catch (Exception &) {
		throw Exception(FormatString("Cannot parse version string '%1'").arg(str), "[decode_version_number]");
	}
}


std::string replace_string(const std::string & str, const std::string & search, const std::string & replacement,
						   StringReplaceKind kind)
{
	// an empty search text would match everywhere without end
	if (search == replacement || search.empty())
		return str;
	std::string res(str);
	switch (kind) {
		case REPLACE_ALL : {
			std::string::size_type pos = res.find(search);
			while (pos != std::string::npos) {
				res.replace(pos, search.size(), replacement);
				// The search goes on behind the inserted text, so a replacement containing the
				// search text is not replaced again: "a" to "aa" turns "aba" into "aabaa".
				pos = res.find(search, pos + replacement.size());
			}
		} break;
		case REPLACE_FIRST : {
			std::string::size_type pos = res.find(search);
			if (pos != std::string::npos)
				res.replace(pos, search.size(), replacement);
		} break;
		case REPLACE_LAST : {
			std::string::size_type pos = res.rfind(search);
			if (pos != std::string::npos)
				res.replace(pos, search.size(), replacement);
		} break;
		default : break;
	}
	return res;
}


std::string delete_chars(const std::string & str, const std::string & characters) {
	std::string res;
	res.reserve(str.size());
	for (char c : str)
		if (!isSeparatorOf(c, characters))
			res += c;
	return res;
}


std::string convertXml2Html(const std::string & str) {
	// ampersand first, so the entities added later are not escaped again
	static const std::vector<std::pair<std::string, std::string> > table = {
		{"&", "&amp;"},
		{"\"", "&quot;"},
		{"<", "&lt;"},
		{">", "&gt;"},
		{"\n", "<br>"}
	};
	std::string res(str);
	// The entries are applied in table order. The line feed must come last, or the brackets of its
	// "<br>" would be escaped by the entries for "<" and ">".
	for (const auto & p : table)
		res = replace_string(res, p.first, p.second, REPLACE_ALL);
	return res;
}


// *** Case, comparison, layout, checks ***

std::string tolower_string(std::string str) {
	for (char & c : str)
		c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return str;
}


std::string toupper_string(std::string str) {
	for (char & c : str)
		c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
	return str;
}


bool string_nocase_compare(const std::string & a, const std::string & b) {
	if (a.size() != b.size())
		return false;
	for (std::size_t i = 0; i < a.size(); ++i)
		if (lowerByte(a[i]) != lowerByte(b[i]))
			return false;
	return true;
}


bool string_nocase_less(const std::string & a, const std::string & b) {
	// bytes are signed values, so non-ASCII bytes sort before ASCII ones; only
	// non-negative values go through the C library
	auto value = [](const std::string & s, std::size_t i) -> int {
		if (i >= s.size())
			return 0;
		int v = static_cast<signed char>(s[i]);
		return v >= 0 ? std::tolower(v) : v;
	};
	// One position more than the shorter text is compared, where its end counts as 0. So "ab"
	// sorts before "abc", while a non-ASCII byte, being negative, sorts before the end of the
	// text.
	const std::size_t n = std::min(a.size(), b.size()) + 1;
	for (std::size_t i = 0; i < n; ++i) {
		int va = value(a, i);
		int vb = value(b, i);
		if (va != vb)
			return va < vb;
	}
	// Decides only if the longer text has a zero character where the shorter one ends.
	return a.size() < b.size();
}


std::string::size_type string_nocase_find(const std::string & str, const std::string & search) {
	// Tested first, so an empty search text is not found in an empty string, but is found at 0 in
	// any other.
	if (str.empty())
		return std::string::npos;
	if (search.empty())
		return 0;
	if (search.size() > str.size())
		return std::string::npos;
	for (std::size_t start = 0; start + search.size() <= str.size(); ++start) {
		std::size_t i = 0;
		for (; i < search.size(); ++i)
			if (lowerByte(str[start + i]) != lowerByte(search[i]))
				break;
		if (i == search.size())
			return start;
	}
	return std::string::npos;
}


std::string shorten_string(const std::string & str, unsigned int maxLength) {
	// Text up to three characters over the limit is returned whole. With maxLength 10, 13
	// characters stay; 14 become 4 from the start, three dots and 3 from the end.
	if (str.size() <= static_cast<std::size_t>(maxLength) + 3)
		return str;
	// There is no room for the three dots plus text, so only dots are returned.
	if (maxLength < 3)
		return std::string(maxLength, '.');
	std::size_t rest = maxLength - 3;
	std::size_t head = (rest + 1) / 2;
	std::size_t tail = rest / 2;
	return str.substr(0, head) + "..." + str.substr(str.size() - tail);
}


void break_string(const std::string & str, std::vector<std::string> & lines, int maxLineLength) {
	// words split at blank and line feed, each with the separator that ended it (a blank for the
	// last one); unlike the recording split this takes any number of words
	std::vector<std::pair<std::string, char> > words;
	std::string token;
	for (char c : str) {
		if (c == ' ' || c == '\n') {
			words.emplace_back(token, c);
			token.clear();
		}
		else {
			token += c;
		}
	}
	if (!token.empty())
		words.emplace_back(token, ' ');
	if (words.empty())
		words.emplace_back(std::string(), '\0');

	// negative lengths become huge and never break
	const std::size_t limit = static_cast<std::size_t>(static_cast<unsigned int>(maxLineLength));
	lines.clear();
	std::string line;
	for (const auto & w : words) {
		// The extra 1 is the blank added after the word. With limit 6, "aa bb cc" gives "aa bb "
		// and "cc ": for "cc" the sum is 2 + 6 + 1 = 9. Words are not cut, so a long one can
		// exceed the limit.
		if (w.first.size() + line.size() + 1 > limit) {
			lines.push_back(line);
			line.clear();
		}
		line += w.first;
		if (w.second == '\n') {
			lines.push_back(line);
			line.clear();
		}
		else {
			line += ' ';
		}
	}
	// The last line is added even when empty, so text ending in a line feed gives an empty line at
	// the end.
	lines.push_back(line);
}


void parse_msg_string(const std::string & msg, std::string & prefix, std::vector<std::string> & lines,
					  int width, bool indent)
{
	prefix.clear();
	std::string body;
	if (!msg.empty() && msg[0] == '[') {
		std::string::size_type close = msg.find(']');
		if (close != std::string::npos) {
			std::string::size_type start = msg.find_first_not_of(" \t", close + 1);
			// The prefix includes the blanks after the "]". If nothing but blanks follows, the
			// message counts as having no prefix and is wrapped whole.
			if (start != std::string::npos) {
				prefix = msg.substr(0, start);
				body = msg.substr(start);
			}
		}
	}
	if (prefix.empty()) {
		break_string(msg, lines, width);
		return;
	}
	const int p = static_cast<int>(prefix.size());
	// The 2 is for the blanks put between prefix and text below. The lower bound keeps long
	// prefixes from squeezing the text: width 80 and a prefix of 10 give 68, while width 30 gives
	// 30 instead of 18.
	break_string(body, lines, std::max(width - p - 2, p + 20));
	if (indent) {
		for (std::size_t i = 0; i < lines.size(); ++i) {
			// An empty last line comes from a closing line feed and gets no prefix.
			if (i + 1 == lines.size() && lines[i].empty())
				break;
			lines[i] = prefix + "  " + lines[i];
		}
	}
}


unsigned int levenshtein_distance(const std::string & a, const std::string & b) {
	const std::size_t m = a.size();
	const std::size_t n = b.size();
	if (m == 0)
		return static_cast<unsigned int>(n);
	if (n == 0)
		return static_cast<unsigned int>(m);
	// three rolling rows of the (m+1) x (n+1) table: rows i-2, i-1 and i
	std::vector<unsigned int> r2(n + 1), r1(n + 1), r0(n + 1);
	// Row 0: reaching the first j characters of b from empty text takes j insertions.
	for (std::size_t j = 0; j <= n; ++j)
		r1[j] = static_cast<unsigned int>(j);
	for (std::size_t i = 1; i <= m; ++i) {
		r0[0] = static_cast<unsigned int>(i);
		for (std::size_t j = 1; j <= n; ++j) {
			unsigned int c = (a[i - 1] == b[j - 1]) ? 0 : 1;
			unsigned int d = std::min(r1[j - 1] + c, std::min(r0[j - 1] + 1, r1[j] + 1));
			if (i > 2 && j > 2) {
				// Lets two neighbouring characters change places for a cost of 1, plus 1 for each
				// that does not match after the swap. So "abcd" and "abdc" differ by 1 instead of
				// 2.
				unsigned int t = r2[j - 2] + 1 + (a[i - 2] != b[j - 1] ? 1 : 0) + (a[i - 1] != b[j - 2] ? 1 : 0);
				d = std::min(d, t);
			}
			r0[j] = d;
		}
		// Moves the rows on without copying: r1 becomes the row just filled, r2 the one before,
		// and r0 the oldest, which the next pass overwrites. After the loop the last row is
		// therefore in r1.
		std::swap(r2, r1);
		std::swap(r1, r0);
	}
	return r1[n];
}


// Slides a window of the shorter text's length over the longer text and returns the smallest
// distance found. "abcd" against "xabcdy" gives 0, as does an empty text against any other. At
// least one window exists, so best is set.
unsigned int levenshtein_distance_min(const std::string & a, const std::string & b) {
	const std::string & longer = (b.size() < a.size()) ? a : b;
	const std::string & shorter = (b.size() < a.size()) ? b : a;
	const std::size_t n = shorter.size();
	unsigned int best = std::numeric_limits<unsigned int>::max();
	for (std::size_t start = 0; start + n <= longer.size(); ++start) {
		unsigned int d = levenshtein_distance(longer.substr(start, n), shorter);
		if (d < best)
			best = d;
		if (best == 0)
			break;
	}
	return best;
}


bool is_valid_utf8_string(const std::string & str) {
	const std::size_t n = str.size();
	std::size_t i = 0;
	while (i < n) {
		unsigned char c = static_cast<unsigned char>(str[i]);
		if (c < 0x80) {
			++i;
			continue;
		}
		// The first byte tells how many bytes follow, gives the top bits of the code point and
		// sets the smallest value allowed for that length. Bytes that can only follow, and those
		// from 0xF8 on, are refused as a start.
		std::size_t follow;
		unsigned int cp;
		unsigned int minValue;
		if ((c & 0xE0) == 0xC0) {
			follow = 1; cp = c & 0x1F; minValue = 0x80;
		}
		else if ((c & 0xF0) == 0xE0) {
			follow = 2; cp = c & 0x0F; minValue = 0x800;
		}
		else if ((c & 0xF8) == 0xF0) {
			follow = 3; cp = c & 0x07; minValue = 0x10000;
		}
		else
			return false;
		// The sequence is cut off by the end of the text.
		if (i + follow >= n)
			return false;
		for (std::size_t k = 1; k <= follow; ++k) {
			unsigned char cc = static_cast<unsigned char>(str[i + k]);
			if ((cc & 0xC0) != 0x80)
				return false;
			// Each following byte adds six bits: 0xC3 0xA4 gives (3 << 6) | 0x24 = 0xE4.
			cp = (cp << 6) | (cc & 0x3F);
		}
		// Refuses values written with more bytes than needed, such as 0xC0 0x80 for 0.
		if (cp < minValue)
			return false;
		// Two-byte sequences end at 0x7FF and cannot reach the values refused here: those above
		// the Unicode range, the surrogates, and 0xFFFE and 0xFFFF.
		if (follow > 1) {
			if (cp > 0x10FFFF)
				return false;
			if (cp >= 0xD800 && cp <= 0xDFFF)
				return false;
			if (cp == 0xFFFE || cp == 0xFFFF)
				return false;
		}
		i += follow + 1;
	}
	return true;
}


bool isInCharType(char c, unsigned int flags) {
	// As an unsigned value, a non-ASCII byte is above 126 and matches no type. The punctuation
	// ranges are the gaps that digits and letters leave between 33 and 126.
	unsigned char u = static_cast<unsigned char>(c);
	if ((flags & CT_LOWER_CASE) && u >= 'a' && u <= 'z')
		return true;
	if ((flags & CT_UPPER_CASE) && u >= 'A' && u <= 'Z')
		return true;
	if ((flags & CT_DIGITS) && u >= '0' && u <= '9')
		return true;
	if ((flags & CT_PUNCTUATION) &&
		((u >= 33 && u <= 47) || (u >= 58 && u <= 64) || (u >= 91 && u <= 96) || (u >= 123 && u <= 126)))
		return true;
	return false;
}


std::string random_string(unsigned int length, unsigned int flags) {
	if (length == 0 || flags == 0)
		return std::string();
	static bool needSeed = true;
	// Seeds once per process, since seeding by the second on every call would repeat the same text
	// within that second. It also sets the sequence for other users of std::rand.
	if (needSeed) {
		std::srand(static_cast<unsigned int>(std::time(nullptr)));
		needSeed = false;
	}
	std::string res;
	res.reserve(length);
	for (unsigned int i = 0; i < length; ++i) {
		if (flags <= 15) {
			char c;
			do {
				// Draws a code from 33 to 122 and repeats until it fits one of the wanted types,
				// so '{' to '~' do not occur although they count as punctuation.
				c = static_cast<char>(33 + std::rand() % 90);
			} while (!isInCharType(c, flags));
			res += c;
		}
		else {
			res += '\0';
		}
	}
	return res;
}

} // namespace ZEP
