/*
 * Checks how a database reference is written as "[LOCATION|first|second] url" and read back. Round
 * trips cover the default, a web service and a location without a name. Malformed input shows what
 * survives: without a usable bracket part nothing does, and with a bad one only the URL.
 */
#include <gtest/gtest.h>

#include <Pavix_DatabaseReference.h>

#include "AppSupportTestUtils.h"

using Pavix::DatabaseReference;

namespace {

// The enum is compared as int, so a failure prints its number.
void expectSame(const DatabaseReference & a, const DatabaseReference & b, const char * what) {
	EXPECT_EQ(int(a.m_location), int(b.m_location)) << what;
	EXPECT_EQ(a.m_firstText, b.m_firstText) << what;
	EXPECT_EQ(a.m_secondText, b.m_secondText) << what;
	EXPECT_EQ(a.m_url, b.m_url) << what;
}

} // namespace


TEST(DatabaseReference, WriteAndReadBack) {
	DatabaseReference def;
	EXPECT_EQ(def.toString(), QString("[LOCAL_DIRECTORY||] "));
	expectSame(DatabaseReference::fromString(def.toString()), def, "default");

	DatabaseReference web(DatabaseReference::WebService, "Materials db", " v 2 ",
						  QUrl("https://db.example.org/materials?x=1"));
	EXPECT_EQ(web.toString(), QString("[WEBSERVICE|Materials db| v 2 ] https://db.example.org/materials?x=1"));
	expectSame(DatabaseReference::fromString(web.toString()), web, "web service");

	// an unnamed location is written as UNKNOWN and only its URL survives
	DatabaseReference odd(DatabaseReference::DatabaseLocation(1), "a", "b", QUrl("file:///tmp/db"));
	EXPECT_EQ(odd.toString(), QString("[UNKNOWN|a|b] file:///tmp/db"));
	DatabaseReference back = DatabaseReference::fromString(odd.toString());
	// UNKNOWN is no readable location, so reading falls back to the local directory and drops both
	// texts.
	expectSame(back, DatabaseReference(DatabaseReference::LocalDirectory, "", "", QUrl("file:///tmp/db")), "unknown");
}


TEST(DatabaseReference, MalformedText) {
	const QUrl url("file:///data/db");
	struct Case { const char * text; DatabaseReference expected; };
	// The first four rows do not start with "[" or have no "]" after it, and give a default
	// reference. The next two have a wrong location name, as case matters, or four fields instead
	// of three, and keep just the URL. The last shows that white space is trimmed around the URL
	// but kept inside the fields.
	const Case cases[] = {
		{" [WEBSERVICE|a|b] file:///data/db", DatabaseReference()},
		{"[WEBSERVICE|a|b file:///data/db", DatabaseReference()},
		{"][WEBSERVICE|a|b] file:///data/db", DatabaseReference()},
		{"", DatabaseReference()},
		{"[webservice|a|b]   file:///data/db  ", DatabaseReference(DatabaseReference::LocalDirectory, "", "", url)},
		{"[WEBSERVICE|a|x|b] file:///data/db", DatabaseReference(DatabaseReference::LocalDirectory, "", "", url)},
		{"[WEBSERVICE| a |b]\tfile:///data/db\n", DatabaseReference(DatabaseReference::WebService, " a ", "b", url)},
	};
	for (const Case & c : cases)
		expectSame(DatabaseReference::fromString(c.text), c.expected, c.text);

	// a "]" inside a text cuts the text form early
	DatabaseReference cut(DatabaseReference::WebService, "x]y", "z", QUrl());
	DatabaseReference read = DatabaseReference::fromString(cut.toString());
	EXPECT_EQ(int(read.m_location), int(DatabaseReference::LocalDirectory));
	EXPECT_TRUE(read.m_firstText.isEmpty());
	EXPECT_EQ(read.m_url, QUrl("y|z]", QUrl::TolerantMode));
}
