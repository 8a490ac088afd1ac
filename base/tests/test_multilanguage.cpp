/*
 * Tests a string that holds one text per language, from decoding and lookup to editing, streams
 * and sorting. Next to the language entries the value keeps a whole text under the reserved key
 * "all", which is what the stream operator writes. entriesOf() gathers both into one map, so a
 * single comparison covers the full state. Many checks concern how the two can differ, since the
 * whole text may keep its original spelling while the entries are normalised.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_InputOutput.h"
#include "ZEP_MultiLanguageString.h"

using namespace ZEP;

namespace {

typedef std::map<std::string, std::string> Entries;

/*! All entries of the value, "all" included. */
Entries entriesOf(const MultiLanguageString & s) {
	// languages() leaves out "all" and string() refuses it, so the whole text is fetched through
	// the stream operator.
	Entries e;
	for (const std::string & lang : s.languages())
		e[lang] = s.string(lang, false);
	std::ostringstream all;
	all << s;
	e["all"] = all.str();
	return e;
}

template <typename F>
std::string thrownMessage(F f) {
	try {
		f();
	}
	catch (Exception & ex) {
		return ex.what();
	}
	// An empty result means that nothing was thrown.
	return std::string();
}

} // namespace


TEST(MultiLanguageDecode, EncodedTexts) {
	struct Case { std::string encoded; Entries expected; };
	// Parts are divided by "|" and the first colon ends the id, so "a:b" stays whole as a text.
	// Ids become lower case, surrounding white space and "\r" are trimmed, an empty text adds no
	// entry and a repeated id takes the later text. "de:Beton|x" yields no language at all, while
	// "plain|en:Concrete" still yields "en".
	const Case cases[] = {
		{"de:Beton|en:Concrete", {{"de", "Beton"}, {"en", "Concrete"}, {"all", "de:Beton|en:Concrete"}}},
		{"Concrete", {{"all", "Concrete"}}},
		{"", {{"all", ""}}},
		{"Note: important", {{"all", "Note: important"}}},
		{" de : Beton", {{"all", " de : Beton"}}},
		{"de:Beton|x", {{"all", "de:Beton|x"}}},
		{"de:Beton||en:Concrete", {{"de", "Beton"}, {"en", "Concrete"}, {"all", "de:Beton||en:Concrete"}}},
		{"de:Beton| |en:Concrete", {{"all", "de:Beton| |en:Concrete"}}},
		{"|||", {{"all", "|||"}}},
		{"de:|en:Concrete", {{"en", "Concrete"}, {"all", "de:|en:Concrete"}}},
		{"EN:Concrete", {{"en", "Concrete"}, {"all", "EN:Concrete"}}},
		{"en: a:b | de:x\r", {{"en", "a:b"}, {"de", "x"}, {"all", "en: a:b | de:x\r"}}},
		{"en:one|en:two", {{"en", "two"}, {"all", "en:one|en:two"}}},
		{"plain|en:Concrete", {{"en", "Concrete"}, {"all", "plain|en:Concrete"}}}
	};
	for (const Case & c : cases) {
		EXPECT_EQ(entriesOf(MultiLanguageString(c.encoded)), c.expected) << c.encoded;
		Entries direct;
		MultiLanguageString::explodeLangIDString(c.encoded, direct);
		// the decoding step alone gives "all" only for texts it cannot decode
		Entries expectedDirect = c.expected;
		// "Concrete" and the empty text contain neither separator and leave the map empty. "Note:
		// important" and "|||" contain one, fail to decode and come back under "all".
		const bool plainText = c.expected.size() == 1 && c.encoded.find(':') == std::string::npos && c.encoded.find('|') == std::string::npos;
		if (c.expected.size() > 1 || plainText)
			expectedDirect.erase("all");
		EXPECT_EQ(direct, expectedDirect) << c.encoded;
	}
}


TEST(MultiLanguageLookup, StringAndFallbacks) {
	const MultiLanguageString s("de:Beton|en:Concrete");
	EXPECT_EQ(s.string("EN", false), "Concrete");
	EXPECT_EQ(s.string("fr", true), "de:Beton|en:Concrete");
	EXPECT_EQ(s.string("fr", false), "");
	// The fallback must be a std::string here: a bare literal would convert to bool and pick the
	// other overload.
	EXPECT_EQ(s.string("fr", std::string("de")), "Beton");
	EXPECT_EQ(s.string("fr", std::string("EN")), "de:Beton|en:Concrete"); // fallback taken as given
	EXPECT_EQ(s.string("DE", std::string("en")), "Beton");
	EXPECT_TRUE(s.hasLanguage("De"));
	EXPECT_FALSE(s.hasLanguage("all"));
	EXPECT_FALSE(s.hasLanguage("fr"));
	EXPECT_EQ(s.languages(), (std::vector<std::string>{"de", "en"}));
	std::set<std::string> langs{"fr", "de"};
	// The languages are added to the set, so the "fr" already in it stays.
	s.languages(langs);
	EXPECT_EQ(langs, (std::set<std::string>{"de", "en", "fr"}));

	EXPECT_EQ(MultiLanguageString("Concrete").string("en", true), "Concrete");
	EXPECT_TRUE(MultiLanguageString("Concrete").languages().empty());

	// The reserved key is refused in either case, and also when a fallback language is given.
	for (const char * id : {"all", "ALL"}) {
		try {
			s.string(id, true);
			FAIL();
		}
		catch (Exception & ex) {
			EXPECT_STREQ(ex.what(), "Cannot use 'all' as language ID for MultiLanguageString.");
			EXPECT_STREQ(ex.location(), "[MultiLanguageString::string]");
		}
		EXPECT_THROW(s.string(id, std::string("en")), Exception);
	}
}


TEST(MultiLanguageEdit, SetStringAndDisplayForm) {
	MultiLanguageString s;
	// The id is stored in lower case but shown in upper case in the display form.
	s.setString("Beton", "DE");
	EXPECT_EQ(entriesOf(s), (Entries{{"de", "Beton"}, {"all", "DE: Beton"}}));
	s.setString("Concrete ", "en");
	EXPECT_EQ(entriesOf(s), (Entries{{"de", "Beton"}, {"en", "Concrete "}, {"all", "DE: Beton |EN: Concrete "}}));
	// A text of white space removes the entry instead of storing it.
	s.setString(" \t", "en");
	s.setString("  ", "de");
	EXPECT_TRUE(s.languages().empty());
	EXPECT_EQ(entriesOf(s)["all"], "DE: Beton"); // the last display form stays
	try {
		s.setString("x", "All");
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Cannot use 'all' as language ID for MultiLanguageString.");
		EXPECT_STREQ(ex.location(), "[MultiLanguageString::setString]");
	}
	s.setString("long id", "deu");
	EXPECT_TRUE(s.hasLanguage("deu"));

	// the display form decodes to the same entries
	Entries e{{"de", "Beton"}, {"en", "Concrete"}, {"all", "ignored"}};
	// The "all" entry is skipped, so "ignored" does not show up in the result.
	const std::string display = MultiLanguageString::composeLangIDString(e);
	EXPECT_EQ(display, "DE: Beton |EN: Concrete");
	EXPECT_EQ(entriesOf(MultiLanguageString(display)), (Entries{{"de", "Beton"}, {"en", "Concrete"}, {"all", display}}));
	EXPECT_EQ(MultiLanguageString::composeLangIDString(Entries{{"all", "x"}}), "");

	// same entries, different "all" texts: not equal
	MultiLanguageString a("de:Beton");
	MultiLanguageString b;
	// The whole text becomes "DE: Beton" here but is "de:Beton" in a, and operator== compares it
	// too.
	b.setString("Beton", "de");
	EXPECT_FALSE(a == b);
	EXPECT_TRUE(a == MultiLanguageString("de:Beton"));

	s.clear();
	EXPECT_EQ(entriesOf(s), (Entries{{"all", ""}}));
}


TEST(MultiLanguageStreams, TextBinaryAndOrder) {
	// text round trip
	const MultiLanguageString orig("de:Beton|en:Concrete|fr:B\xC3\xA9ton");
	std::stringstream text;
	text << orig << "\n" << MultiLanguageString("plain") << "\n";
	MultiLanguageString r1;
	MultiLanguageString r2;
	text >> r1 >> r2;
	EXPECT_EQ(entriesOf(r1), entriesOf(orig));
	EXPECT_EQ(entriesOf(r2), (Entries{{"all", "plain"}}));
	text >> r2; // nothing left: unchanged
	EXPECT_EQ(entriesOf(r2), (Entries{{"all", "plain"}}));

	// binary form of the default value: count 1 and ("all", "")
	std::stringstream def;
	MultiLanguageString().writeBinary(def);
	const std::uint64_t one = 1;
	std::string expected(reinterpret_cast<const char *>(&one), 8);
	// A text is stored as a 4-byte length and its characters: 4 + 3 for "all" and 4 for the empty
	// one make 11 bytes. The explicit count keeps the zero bytes, and the split literal stops the
	// "a" from being read as part of the hex escape.
	expected += std::string("\x03\x00\x00\x00" "all" "\x00\x00\x00\x00", 11);
	EXPECT_EQ(def.str(), expected);

	std::stringstream bin;
	orig.writeBinary(bin);
	MultiLanguageString rb("it:Calcestruzzo");
	rb.readBinary(bin);
	Entries merged = entriesOf(orig);
	// Reading merges into the existing value: "it" stays, while "all" is replaced by the text from
	// the stream.
	merged["it"] = "Calcestruzzo"; // entries not in the stream stay
	EXPECT_EQ(entriesOf(rb), merged);

	// count 0 leaves the value unchanged
	std::stringstream zero(std::string(8, '\0'));
	rb.readBinary(zero);
	EXPECT_EQ(entriesOf(rb), merged);

	// corrupt data: too long a text, too large a count, a stream that ends early
	{
		std::stringstream s;
		const std::uint64_t count = 1;
		s.write(reinterpret_cast<const char *>(&count), 8);
		write_string_binary(s, "en");
		write_string_binary(s, std::string(10001, 'x'));
		MultiLanguageString m("en:old");
		EXPECT_EQ(thrownMessage([&] { m.readBinary(s); }), "String length exceeds given maximum!");
		EXPECT_EQ(m.string("en", false), "old");
	}
	{
		std::stringstream s;
		// The count promises far more entries than follow, so reading must fail at the second
		// entry and not reserve memory for the stated number.
		const std::uint64_t count = 0xFFFFFFFFFFFFull;
		s.write(reinterpret_cast<const char *>(&count), 8);
		write_string_binary(s, "en");
		write_string_binary(s, "first");
		MultiLanguageString m;
		EXPECT_THROW(m.readBinary(s), Exception);
		EXPECT_EQ(m.string("en", false), "first"); // entries read before remain
	}
	{
		// Two bytes cannot fill the 8-byte count, so reading fails before an entry is touched.
		std::stringstream s(std::string("\x01\x00", 2));
		MultiLanguageString m("en:old");
		EXPECT_THROW(m.readBinary(s), Exception);
		EXPECT_EQ(m.string("en", false), "old");
	}

	// order by the text of the current language, messages from the English text
	EXPECT_EQ(MultiLanguageString::currentLanguage(), "en");
	// "Apple" sorts before "Banana" although the German texts would give the opposite order.
	EXPECT_TRUE(MultiLanguageString("de:Z|en:Apple") < MultiLanguageString("de:A|en:Banana"));
	EXPECT_FALSE(MultiLanguageString("de:A|en:Banana") < MultiLanguageString("de:Z|en:Apple"));
	const MultiLanguageString msg("de:Fehler in %1|en:Error in %1");
	EXPECT_EQ(FormatString(msg).arg("x").str(), "Error in x");
	// The English text has 8 characters, so a width of 10 puts two spaces in front.
	EXPECT_EQ(FormatString("'%1'").arg(MultiLanguageString("de:Beton|en:Concrete"), 10).str(), "'  Concrete'");
	// A value without language entries yields an empty argument; the whole text is not used in its
	// place.
	EXPECT_EQ(FormatString("'%1'").arg(MultiLanguageString("Concrete")).str(), "''");
}
