#ifndef ZEP_MultiLanguageStringH
#define ZEP_MultiLanguageStringH

#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ZEP {

/*! One text in several languages, stored encoded as "de:Beton|en:Concrete".
	The entry "all" always exists: it holds the encoded text as last set, or the
	display form of the language entries after editing them. A text that cannot
	be decoded becomes the language-neutral text.
*/
class MultiLanguageString {
public:
	/*! Decodes the text (see setEncodedString()). */
	MultiLanguageString(const std::string & encoded = std::string());

	/*! Replaces all entries by those decoded from the text; "all" becomes the text as given. */
	void setEncodedString(const std::string & encoded);

	/*! Decodes an encoded text into the map (emptied first). Ids are lower-cased and
		must have two characters; anything not decodable gives only "all" with the whole text. */
	static void explodeLangIDString(const std::string & encoded, std::map<std::string, std::string> & entries);
	/*! Display form of the language entries: "DE: Beton |EN: Concrete". */
	static std::string composeLangIDString(const std::map<std::string, std::string> & entries);

	/*! Sets "all" to the display form, unless there are no language entries. */
	void createAllString();

	/*! Sets the text of one language (id lower-cased); a blank text removes the entry.
		Throws for the id "all". */
	void setString(const std::string & str, const std::string & language);

	/*! Text of the language (lower-cased), else "all" (useAll) or empty. Throws for "all". */
	std::string string(const std::string & language, bool useAll) const;
	/*! Text of the language (lower-cased), else of the fallback id (as given), else "all".
		Throws for "all". */
	std::string string(const std::string & language, const std::string & fallback) const;

	/*! Whether an entry of that (lower-cased) id exists; false for "all". */
	bool hasLanguage(const std::string & language) const;
	/*! All ids but "all", ascending. */
	std::vector<std::string> languages() const;
	/*! Adds all ids but "all" to the set. */
	void languages(std::set<std::string> & langs) const;

	/*! Only "all" with empty text remains. */
	void clear();

	/*! Binary form: 64-bit entry count, then id and text of each entry ("all" included)
		as 32-bit length and bytes. */
	void writeBinary(std::ostream & out) const;
	/*! Reads the binary form and sets the entries read; other entries stay.
		Throws for texts above 10000 bytes and for a stream that ends early. */
	void readBinary(std::istream & in);

	/*! Equal when the "all" texts are equal. */
	bool operator==(const MultiLanguageString & other) const;
	bool operator!=(const MultiLanguageString & other) const { return !operator==(other); }
	/*! Orders by the text in the current language. */
	bool operator<(const MultiLanguageString & other) const;

	/*! The current language of the process, "en"; created on first use, so that
		every shared library carrying the base library reaches the same text. */
	static const std::string & currentLanguage();

private:
	/*! Text by language id, ascending; always holds "all". */
	std::map<std::string, std::string>	m_strings;

	friend std::ostream & operator<<(std::ostream & out, const MultiLanguageString & str);
};

/*! Writes the "all" text. */
std::ostream & operator<<(std::ostream & out, const MultiLanguageString & str);
/*! Reads one line and decodes it; unchanged when no line could be read. */
std::istream & operator>>(std::istream & in, MultiLanguageString & str);

} // namespace ZEP

#endif // ZEP_MultiLanguageStringH
