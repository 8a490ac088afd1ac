#ifndef ZEP_FormatStringH
#define ZEP_FormatStringH

#include <ios>
#include <iosfwd>
#include <string>
#include <vector>

namespace ZEP {

class Unit;
class Path;
class MultiLanguageString;

/*! Message text with numbered placeholders "%1", "%2", ... that are filled by a
	chain of arg() calls in placeholder order; str() gives the finished text.
	Outside text must always go in through arg(), never into the format text.
*/
class FormatString {
public:
	/*! One parsed piece of the format text: a literal (number 0) or a placeholder
		(empty text). */
	struct Token {
		Token() = default;
		Token(const std::string & t, unsigned int n) : text(t), number(n) {}
		std::string		text;
		unsigned int	number = 0;
	};

	FormatString() = default;
	FormatString(const std::string & text);
	/*! Parsed from the English text (defined with the multi-language string type). */
	FormatString(const MultiLanguageString & str);

	/*! Parses the text and appends its tokens; arguments stay. */
	FormatString & operator+=(const std::string & text);
	/*! Clears and parses the text. */
	FormatString & set(const std::string & text);
	/*! Removes all tokens and all arguments. */
	void clear();

	/*! The finished text. */
	std::string str() const;

	/*! Appends a text; with width != 0 padded with blanks to at least width bytes
		(alignment std::ios_base::left pads after the text, everything else before). */
	FormatString & arg(const std::string & text, int width = 0, std::ios_base::fmtflags alignment = std::ios_base::right);
	/*! Same for a zero-terminated text; keeps literals from matching other overloads. */
	FormatString & arg(const char * text, int width = 0, std::ios_base::fmtflags alignment = std::ios_base::right);
	FormatString & arg(int n, int width = 0);
	FormatString & arg(unsigned int n, int width = 0);
	FormatString & arg(unsigned long n, int width = 0);
	/*! Appends a floating-point number, see the implementation for the notations. */
	FormatString & arg(double v, int width = 0, char format = 'g', int precision = -1, const char & fill = ' ');
	/*! Appends the unit's name (defined with the unit type). */
	FormatString & arg(const Unit & u);
	/*! Appends the path's text (defined with the path type). */
	FormatString & arg(const Path & p);
	/*! Appends the English text, padded with blanks before it to width (defined with
		the multi-language string type). */
	FormatString & arg(const MultiLanguageString & str, int width = 0);

	/*! Returns str() followed by the text. */
	std::string operator+(const std::string & text) const;

	const std::vector<Token> & tokens() const { return m_tokens; }
	const std::vector<std::string> & arguments() const { return m_arguments; }

private:
	std::vector<Token>			m_tokens;
	std::vector<std::string>	m_arguments;
};

/*! Returns f.str() followed by t (t does not come first, same as the member). */
std::string operator+(const std::string & t, const FormatString & f);

/*! Writes f.str() to the stream. */
std::ostream & operator<<(std::ostream & out, const FormatString & f);

} // namespace ZEP

#endif // ZEP_FormatStringH
