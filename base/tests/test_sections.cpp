/*
 * Checks the splitting of sectioned text into contents per title, for text, streams and line
 * lists. Headers may be written as "[A]", "A=" or plain "A", and they are matched after
 * trim_keyword's reduction. explode_sections sorts content by a list of titles, whereas
 * explode_section collects every occurrence of one title. Both throw when data comes before the
 * first header.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_SectionUtils.h"

using namespace ZEP;

typedef std::vector<std::string> Lines;


TEST(SectionsKeywords, TrimKeywordAndRemoveComment) {
	// At most one bracket per end and one "=" are removed: "[GENERAL=]" loses all three, but "A=="
	// keeps one "=". Blanks stay.
	struct Case { const char * in; const char * out; };
	const Case keywords[] = {
		{"[GENERAL]", "GENERAL"}, {"GENERAL=", "GENERAL"}, {"[GENERAL=]", "GENERAL"}, {"[GENERAL", "GENERAL"},
		{"GENERAL", "GENERAL"}, {"GENERAL =", "GENERAL "}, {"[]", ""}, {"=", ""}, {"]", ""}, {"[", ""}, {"", ""},
		{"[[A]]", "[A]"}, {"A==", "A="}
	};
	for (const Case & c : keywords) {
		std::string s(c.in);
		trim_keyword(s);
		EXPECT_EQ(s, c.out) << c.in;
	}
	const Case comments[] = {{"a = 1 ; note", "a = 1 "}, {"no comment", "no comment"}, {";all", ""}, {"a;b;c", "a"}};
	for (const Case & c : comments) {
		std::string s(c.in);
		remove_comment(s);
		EXPECT_EQ(s, c.out) << c.in;
	}
}


TEST(SectionsExplode, DistributeOverTitles) {
	const Lines titles{"A", "B", "C"};
	std::vector<std::string> contents;
	// The repeated [A] is appended to the first, giving "x\nw\n". Results follow the order of
	// titles, and the absent C yields an empty entry.
	explode_sections("# comment\n[A]\nx\n\n  \t\n[B]\ny\n  z\r\n; note\n[A]\nw", titles, contents);
	EXPECT_EQ(contents, (Lines{"x\nw\n", "y\n  z\r\n", ""}));

	// stream form with other comment characters; "A =" normalises to "A " and is data
	std::istringstream in("A=\n! skipped\n# kept\nA =\n");
	explode_sections(in, titles, contents, "!");
	EXPECT_EQ(contents, (Lines{"# kept\nA =\n", "", ""}));

	try {
		explode_sections("\n# c\ndata\n[A]\n", titles, contents);
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Expected section header in first non-empty line:\n'data'");
		EXPECT_STREQ(ex.location(), "[ZEP::explode_sections]");
	}

	// line-list form keeps each line as an entry
	std::vector<Lines> lists;
	// Only whole comment lines are dropped, so "b1 ; c" stays complete.
	explode_sections(Lines{"  [B] ", "b1 ; c", "", "[A]", "a1"}, titles, lists, ";#");
	EXPECT_EQ(lists, (std::vector<Lines>{{"a1"}, {"b1 ; c"}, {}}));
	EXPECT_THROW(explode_sections(Lines{"x"}, titles, lists, "#"), Exception);
}


TEST(SectionsExplode, RepeatedSections) {
	std::vector<std::string> sections;
	// Repeated titles give separate entries here, and lines lose trailing comments and outer
	// blanks.
	explode_section("ITEM\na ; c\n\n[ITEM]\n  b  \n; only comment\n", "ITEM", sections);
	EXPECT_EQ(sections, (Lines{"a\n", "b\n"}));
	explode_section("", "ITEM", sections);
	EXPECT_TRUE(sections.empty());
	try {
		explode_section("a\nITEM\n", "ITEM", sections);
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Expected keyword/section title!");
		EXPECT_STREQ(ex.location(), "[explode_section]");
	}

	std::vector<Lines> lists;
	// The line-list form recognises " ITEM=" too, but keeps "a ; c" with its comment.
	explode_section(Lines{" ", "ITEM", "a ; c", " ITEM=", "b"}, "ITEM", lists);
	EXPECT_EQ(lists, (std::vector<Lines>{{"a ; c"}, {"b"}}));
	try {
		explode_section(Lines{"a", "ITEM"}, "ITEM", lists);
		FAIL();
	}
	catch (Exception & ex) {
		EXPECT_STREQ(ex.what(), "Expected section header in first non-empty line:\n'a'");
		EXPECT_STREQ(ex.location(), "[ZEP::explode_section]");
	}
}
