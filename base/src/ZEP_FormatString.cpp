/*
 * Turns a format text into a list of literal and placeholder tokens once, and collects arguments
 * separately as finished strings. Nothing is substituted until str() walks the tokens, so text and
 * arguments may be added in either order and the result can be asked for repeatedly. Each arg()
 * overload pads and formats its value at once and appends it; the first call fills "%1", the
 * second "%2", and a placeholder may occur several times or out of order.
 */
#include "ZEP_FormatString.h"

#include <cmath>
#include <locale>
#include <ostream>
#include <sstream>

#include "ZEP_StringUtils.h"

namespace ZEP {

namespace {

// pads before the text with fill, to at least width bytes
std::string padLeft(const std::string & s, int width, char fill = ' ') {
	// The sign test comes first because a negative width cast to std::size_t would become a huge
	// one.
	if (width <= 0 || s.size() >= static_cast<std::size_t>(width))
		return s;
	return std::string(static_cast<std::size_t>(width) - s.size(), fill) + s;
}

} // namespace


FormatString::FormatString(const std::string & text) {
	operator+=(text);
}


// Literal characters gather in buffer, which becomes a token before each "%" and at the end. For
// example "100%% of %1" gives the literals "100" and "% of " and then placeholder 1.
FormatString & FormatString::operator+=(const std::string & text) {
	std::string buffer;
	const std::size_t n = text.size();
	std::size_t i = 0;
	while (i < n) {
		char c = text[i];
		if (c != '%') {
			buffer += c;
			++i;
			continue;
		}
		if (!buffer.empty()) {
			m_tokens.emplace_back(buffer, 0u);
			buffer.clear();
		}
		++i;
		if (i >= n) {
			buffer = "%";
			break;
		}
		char next = text[i];
		if (next == '%') {
			buffer = "%";
			++i;
		}
		else if (next >= '0' && next <= '9') {
			// All following digits belong to the number, so "%10" is placeholder 10 and not
			// placeholder 1 followed by "0".
			std::size_t start = i;
			while (i < n && text[i] >= '0' && text[i] <= '9')
				++i;
			// throws the conversion error for numbers beyond 32 bit
			unsigned int num = string2val<unsigned int>(text.substr(start, i - start));
			m_tokens.emplace_back(std::string(), num);
		}
		else {
			// not a placeholder: the "%" stays literal, next char is read normally
			buffer = "%";
		}
	}
	if (!buffer.empty())
		m_tokens.emplace_back(buffer, 0u);
	return *this;
}


FormatString & FormatString::set(const std::string & text) {
	clear();
	return operator+=(text);
}


void FormatString::clear() {
	m_tokens.clear();
	m_arguments.clear();
}


// One pass over the tokens: a "%1" inside an argument is copied as it is and never expanded.
std::string FormatString::str() const {
	std::string res;
	for (const Token & t : m_tokens) {
		if (t.number == 0 && !t.text.empty()) {
			res += t.text;
		}
		else if (t.number >= 1 && t.number <= m_arguments.size()) {
			res += m_arguments[t.number - 1];
		}
		else {
			// A placeholder without an argument stays visible: "%3" with two arguments gives "%3"
			// again, and "%0" always ends here.
			res += '%';
			res += std::to_string(t.number);
		}
	}
	return res;
}


FormatString & FormatString::arg(const std::string & text, int width, std::ios_base::fmtflags alignment) {
	if (width <= 0 || text.size() >= static_cast<std::size_t>(width)) {
		m_arguments.push_back(text);
	}
	else {
		std::string pad(static_cast<std::size_t>(width) - text.size(), ' ');
		if ((alignment & std::ios_base::adjustfield) == std::ios_base::left)
			m_arguments.push_back(text + pad);
		else
			m_arguments.push_back(pad + text);
	}
	return *this;
}


FormatString & FormatString::arg(const char * text, int width, std::ios_base::fmtflags alignment) {
	return arg(std::string(text != nullptr ? text : ""), width, alignment);
}


FormatString & FormatString::arg(int n, int width) {
	m_arguments.push_back(padLeft(std::to_string(n), width));
	return *this;
}


FormatString & FormatString::arg(unsigned int n, int width) {
	m_arguments.push_back(padLeft(std::to_string(n), width));
	return *this;
}


FormatString & FormatString::arg(unsigned long n, int width) {
	m_arguments.push_back(padLeft(std::to_string(n), width));
	return *this;
}


// Format 'f' is fixed, 'e' and 'E' are scientific, and anything else is the stream's general
// notation. For example 3.14159 with width 8, format 'f' and precision 2 becomes "3.14" with four
// fill characters before it.
FormatString & FormatString::arg(double v, int width, char format, int precision, const char & fill) {
	if (precision < 0)
		precision = 6;
	// This fixed NaN text applies only to unpadded 'g' output; otherwise the stream's own NaN text
	// is used.
	if (format == 'g' && width == 0 && std::isnan(v)) {
		m_arguments.push_back("1.#QNAN");
		return *this;
	}
	// classic locale: "." as decimal point, no digit grouping
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	strm.precision(precision);
	if (format == 'f')
		strm.setf(std::ios_base::fixed, std::ios_base::floatfield);
	else if (format == 'e' || format == 'E')
		strm.setf(std::ios_base::scientific, std::ios_base::floatfield);
	strm << v;
	m_arguments.push_back(padLeft(strm.str(), width, fill));
	return *this;
}


std::string FormatString::operator+(const std::string & text) const {
	return str() + text;
}


std::string operator+(const std::string & t, const FormatString & f) {
	return f.str() + t;
}


std::ostream & operator<<(std::ostream & out, const FormatString & f) {
	out << f.str();
	return out;
}

} // namespace ZEP
