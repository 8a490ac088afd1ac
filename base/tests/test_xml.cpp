/*
 * Checks the XML helpers on top of TinyXML by comparing exact output text, exact error messages
 * and values read back. Documents are built in memory or parsed with white-space condensing off,
 * run through the writers, readers and file functions, and rendered to strings for comparison.
 * Tests that touch the disk share a fixture that gives each of them its own temporary directory.
 * The expected strings pin down tabs, trailing blanks, number formats and line numbers, so a
 * change in any of these in the helpers shows up here as a failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/mman.h>
#include <unistd.h>

#include "ZEP_Exception.h"
#include "ZEP_TinyXMLUtils.h"

namespace {

/*! What printXmlNode writes for the node. */
std::string printed(const TiXmlNode * node, int depth = 0) {
	// The stream allocates the buffer itself, and buf and len are only reliable after fclose().
	// The string is therefore built between fclose() and free(), and by length rather than up to a
	// terminating zero.
	char * buf = nullptr;
	std::size_t len = 0;
	FILE * f = open_memstream(&buf, &len);
	ZEP::printXmlNode(node, f, depth);
	std::fclose(f);
	std::string s(buf, len);
	std::free(buf);
	return s;
}

// Turns a thrown ZEP::Exception into its message so that a test can compare it in one line. If
// nothing is thrown, a marker text comes back that matches no expected message, so a missing error
// fails the test; other exception types pass through.
std::string errorOf(const std::function<void()> & f) {
	try {
		f();
	}
	catch (ZEP::Exception & ex) {
		return ex.what();
	}
	return "<no exception>";
}

std::string fileContent(const std::string & path) {
	// Opened in binary mode so that line ends and a byte-order mark are compared as stored. A file
	// that cannot be opened yields an empty string, not an error.
	std::ifstream in(path, std::ios::binary);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

/*! Parses the text with white-space condensing off. */
void parse(TiXmlDocument & doc, const std::string & text) {
	// White-space condensing is a global setting in TinyXML, so it has to be set before Parse()
	// runs. The assertion below only leaves this function: after a parse error the calling test
	// carries on with the faulty document.
	ZEP::initXmlParsing();
	doc.Parse(text.c_str());
	ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
}

// Fixture with a fresh directory for each test, removed again afterwards. Clean-up handles a flat
// directory only, since rmdir() refuses one that still has content; a test that creates
// subdirectories must remove them itself.
class XmlFileTest : public ::testing::Test {
protected:
	void SetUp() override {
		// mkdtemp() replaces the six X in place, so this must be a writable array and not a
		// pointer to a literal.
		char tmpl[] = "/tmp/zep_xml_XXXXXX";
		ASSERT_NE(mkdtemp(tmpl), nullptr);
		m_dir = tmpl;
	}
	void TearDown() override {
		// If SetUp() failed, m_dir is still empty; opendir() then fails, entries() returns nothing
		// and no file is touched.
		for (const std::string & f : entries())
			std::remove((m_dir + "/" + f).c_str());
		rmdir(m_dir.c_str());
	}
	/*! Names of the files in the test directory. */
	std::vector<std::string> entries() const {
		std::vector<std::string> names;
		DIR * d = opendir(m_dir.c_str());
		if (d == nullptr)
			return names;
		while (struct dirent * e = readdir(d)) {
			std::string n = e->d_name;
			if (n != "." && n != "..")
				names.push_back(n);
		}
		closedir(d);
		// readdir() returns names in no defined order; sorting lets tests compare against a fixed
		// list.
		std::sort(names.begin(), names.end());
		return names;
	}
	// Path without a trailing slash; users append "/" and the file name. Stays empty until
	// mkdtemp() has succeeded.
	std::string m_dir;
};

} // namespace


// *** Printing ***

TEST(XmlPrint, DocumentLayout) {
	// The document takes ownership of each node passed to LinkEndChild(), directly or through its
	// parent, so none of the nodes created with new below is deleted here.
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement("Root");
	doc.LinkEndChild(root);
	root->SetAttribute("version", "1.0");
	// A value containing a double quote is expected between single quotes, and the inner quotes
	// are still written as &quot;.
	root->SetAttribute("quote", "say \"hi\"");
	TiXmlElement * empty = new TiXmlElement("Empty");
	empty->SetAttribute("a", "<&>");
	root->LinkEndChild(empty);
	TiXmlElement * text = new TiXmlElement("Text");
	text->LinkEndChild(new TiXmlText("a < b & c"));
	root->LinkEndChild(text);
	// Expected as a line of 100 tildes with a blank line before and after it, indented like the
	// siblings.
	ZEP::addSeparatorComment(root);
	TiXmlElement * nested = new TiXmlElement("Nested");
	root->LinkEndChild(nested);
	TiXmlElement * inner = new TiXmlElement("Inner");
	// An empty text child still counts as content: the element is written as <Inner></Inner>,
	// while one without children, like Empty above, becomes <Empty ... />.
	inner->LinkEndChild(new TiXmlText(""));
	nested->LinkEndChild(inner);
	ZEP::addComment(nested, "abc");
	// Mixed content shows where line breaks go: text follows directly after whatever precedes it,
	// while a child element starts on its own indented line. Hence "t1", a break, then "<B />t2"
	// on one line.
	TiXmlElement * mixed = new TiXmlElement("Mixed");
	mixed->LinkEndChild(new TiXmlText("t1"));
	mixed->LinkEndChild(new TiXmlElement("B"));
	mixed->LinkEndChild(new TiXmlText("t2"));
	root->LinkEndChild(mixed);
	// Line breaks at the ends of the comment text move outside the markers. After "</Root>" and
	// its line end, this gives a blank line, the comment, its own trailing break and then the
	// break that the document adds.
	doc.LinkEndChild(new TiXmlComment("\nbottom\n"));

	const std::string tildes(100, '~');
	EXPECT_EQ(printed(&doc),
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<Root version=\"1.0\" quote='say &quot;hi&quot;'>\n"
		"\t<Empty a=\"&lt;&amp;&gt;\" />\n"
		"\t<Text>a &lt; b &amp; c</Text>\n"
		"\n"
		"\t<!--" + tildes + "-->\n"
		"\n"
		"\t<Nested>\n"
		"\t\t<Inner></Inner>\n"
		"\t\t<!--abc-->\n"
		"\t</Nested>\n"
		"\t<Mixed>t1\n"
		"\t\t<B />t2\n"
		"\t</Mixed>\n"
		"</Root>\n"
		"\n<!--bottom-->\n\n");
}


TEST(XmlPrint, Comments) {
	struct Case { const char * text; const char * out; };
	// One leading and one trailing line break are taken out of the text and written around the
	// comment; the indent comes after the leading one. A break in the middle stays inside. When
	// nothing but breaks remains, only these are written, without markers or indent, and an empty
	// comment writes nothing at all.
	const Case cases[] = {
		{ "abc", "\t\t<!--abc-->" },
		{ "\nabc", "\n\t\t<!--abc-->" },
		{ "abc\n", "\t\t<!--abc-->\n" },
		{ "\nabc\n", "\n\t\t<!--abc-->\n" },
		{ "a\nb", "\t\t<!--a\nb-->" },
		{ "\n", "\n" },
		{ "\n\n", "\n\n" },
		{ "", "" },
		{ "<&>", "\t\t<!--<&>-->" }, // not encoded
	};
	for (const Case & c : cases) {
		// Printed alone at depth 2, hence the two tabs; no line end is added, because that comes
		// from the parent when a whole tree is printed.
		TiXmlComment comment(c.text);
		EXPECT_EQ(printed(&comment, 2), c.out) << c.text;
	}
}


TEST(XmlPrint, WhiteSpaceAndText) {
	TiXmlDocument doc;
	// A has leading and trailing white space that must survive, B starts with a comment, and C has
	// no children. Only the first child is considered for the text, so the "text" in B is not
	// found.
	parse(doc, "<R><A>\n\tx  y\n</A><B><!--c-->text</B><C/><D>v</D></R>");
	const TiXmlElement * r = doc.RootElement();
	EXPECT_STREQ(ZEP::GetText(r->FirstChildElement("A")), "\n\tx  y\n");
	EXPECT_STREQ(ZEP::GetText(r->FirstChildElement("B")), "");
	// The two getters differ only in the missing case: GetTextUnsafe() returns null, which must
	// not be put into a std::string, while GetText() returns an empty string.
	EXPECT_EQ(ZEP::GetTextUnsafe(r->FirstChildElement("B")), nullptr);
	EXPECT_STREQ(ZEP::GetText(r->FirstChildElement("C")), "");
	EXPECT_EQ(ZEP::GetTextUnsafe(r->FirstChildElement("C")), nullptr);
	EXPECT_STREQ(ZEP::GetTextUnsafe(r->FirstChildElement("D")), "v");
	EXPECT_STREQ(ZEP::GetText(nullptr), "");
}


TEST(XmlPrint, TreeHelpers) {
	TiXmlDocument doc;
	// The root carries two attributes whose names differ only in case, so a lookup that ignored
	// case would return the wrong value for one of them.
	parse(doc, "<!--top--><R Name=\"1\" name=\"2\"><!--a--><X><!--b--><Y/><!--c--></X></R>");
	TiXmlElement * r = doc.RootElement();
	EXPECT_EQ(ZEP::attributeByName(r, "name")->ValueStr(), "2");
	EXPECT_EQ(ZEP::attributeByName(r, "Name")->ValueStr(), "1");
	EXPECT_EQ(ZEP::attributeByName(r, "NAME"), nullptr);
	EXPECT_EQ(ZEP::attributeByName(nullptr, "name"), nullptr);
	EXPECT_EQ(ZEP::attributeByName(r->FirstChildElement("X"), "name"), nullptr);

	// This comment is itself one of those to be removed, so the pointer is not used again after
	// the call. The calls return true for the comment node and false for null and for the
	// document; after them no comment is left at any depth.
	TiXmlComment * top = doc.FirstChild()->ToComment();
	ASSERT_NE(top, nullptr);
	EXPECT_TRUE(ZEP::killAllComments(top));
	EXPECT_FALSE(ZEP::killAllComments(nullptr));
	EXPECT_FALSE(ZEP::killAllComments(&doc));
	EXPECT_EQ(printed(&doc), "<R Name=\"1\" name=\"2\">\n\t<X>\n\t\t<Y />\n\t</X>\n</R>\n");

	EXPECT_EQ(ZEP::getIndent(0), "");
	EXPECT_EQ(ZEP::getIndent(1), "+ ");
	EXPECT_EQ(ZEP::getIndent(2), "  + ");
	// Level n gives 2(n-1) blanks and "+ ", so 2n characters in total, limited to 40. Level 25
	// would need 50 and is cut to 38 blanks plus "+ ". The alternative form has blanks only, with
	// the same limit: level 3 gives 6, level 30 gives 40 instead of 60.
	EXPECT_EQ(ZEP::getIndent(25), std::string(38, ' ') + "+ ");
	EXPECT_EQ(ZEP::getIndentAlt(3), "      ");
	EXPECT_EQ(ZEP::getIndentAlt(30), std::string(40, ' '));
}


TEST(XmlPrint, DumpToStdout) {
	TiXmlDocument doc;
	// Attribute a holds a number and is expected with its int and double readings as well; b does
	// not convert, so only its text is shown.
	parse(doc, "<R><E/><F a=\"5\" b=\"x\">t</F><!--c--></R>");
	testing::internal::CaptureStdout();
	ZEP::dump_to_stdout(&doc, 0);
	std::string out = testing::internal::GetCapturedStdout();
	EXPECT_EQ(out,
		"Document\n"
		"+ Element [R]\n (No attributes)\n"
		"  + Element [E]\n (No attributes)\n"
		"  + Element [F]\n"
		"    + a: value=[5] int=5 d=5.0\n"
		"    + b: value=[x]\n"
		"    2 attributes\n"
		"    + Text: [t]\n"
		"  + Comment: [c]\n");
	// A second capture may start only because the first was ended by GetCapturedStdout(). The two
	// calls with null must print nothing, so the message about the file that cannot be loaded is
	// the whole output.
	testing::internal::CaptureStdout();
	EXPECT_EQ(ZEP::dump_attribs_to_stdout(nullptr, 1), 0);
	ZEP::dump_to_stdout(static_cast<const TiXmlNode *>(nullptr), 0);
	ZEP::dump_to_stdout("/nonexistent/file.xml");
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "Failed to load file \"/nonexistent/file.xml\"\n");
}


TEST_F(XmlFileTest, SaveAndLoad) {
	TiXmlDocument doc;
	TiXmlElement * root = new TiXmlElement("R");
	doc.LinkEndChild(root);
	// The blanks around the text are deliberate: they must survive writing, loading and writing
	// again, which fails as soon as one step trims or condenses white space.
	ZEP::appendSingleAttributeElement(root, "Name", "lang", "de", "  Beton  ");
	const std::string a = m_dir + "/a.xml";
	ASSERT_TRUE(ZEP::saveXmlDocument(doc, a));
	EXPECT_EQ(fileContent(a), "<R>\n\t<Name lang=\"de\">  Beton  </Name>\n</R>\n");

	TiXmlDocument loaded;
	ASSERT_TRUE(ZEP::loadXmlDocument(loaded, a));
	std::string lang, text;
	ZEP::readSingleAttributeElement(loaded.RootElement(), "Name", "lang", lang, text);
	EXPECT_EQ(text, "  Beton  ");

	// overwriting keeps no temporary files behind
	ASSERT_TRUE(ZEP::saveXmlDocument(loaded, a));
	EXPECT_EQ(fileContent(a), "<R>\n\t<Name lang=\"de\">  Beton  </Name>\n</R>\n");
	// A target in a directory that does not exist must be reported by the return value. The
	// listing below then covers both this failed save and the overwrite before it: a.xml has to be
	// the only file left.
	EXPECT_FALSE(ZEP::saveXmlDocument(doc, m_dir + "/missing/dir.xml"));
	EXPECT_EQ(entries(), std::vector<std::string>{"a.xml"});

	// a byte-order mark of the source is written again
	const std::string bom = m_dir + "/bom.xml";
	{
		// The inner block closes the stream, which flushes the content to disk before the file is
		// loaded.
		std::ofstream out(bom, std::ios::binary);
		out << "\xEF\xBB\xBF<R><A>x</A></R>";
	}
	TiXmlDocument withBom;
	ASSERT_TRUE(ZEP::loadXmlDocument(withBom, bom));
	const std::string copy = m_dir + "/copy.xml";
	ASSERT_TRUE(ZEP::saveXmlDocument(withBom, copy));
	// The document was reformatted on saving, yet the three bytes of the mark come first again, so
	// the information is carried in the loaded document.
	EXPECT_EQ(fileContent(copy), "\xEF\xBB\xBF<R>\n\t<A>x</A>\n</R>\n");

	TiXmlDocument broken;
	const std::string b = m_dir + "/b.xml";
	{
		std::ofstream out(b, std::ios::binary);
		// A is never closed, so the end tag of R does not match and loading has to fail.
		out << "<R><A></R>";
	}
	EXPECT_FALSE(ZEP::loadXmlDocument(broken, b));
}


TEST_F(XmlFileTest, LoadingReportsFileLineAndColumn) {
	// Writes a file into the test directory and returns its path. The stream is a local of the
	// lambda, so the file is complete and closed by the time the caller uses the path.
	auto write = [&](const std::string & name, const std::string & content) {
		std::ofstream out(m_dir + "/" + name, std::ios::binary);
		out << content;
		return m_dir + "/" + name;
	};
	std::string err;
	// The same document object is used for all loads on purpose, so that anything left over from
	// an earlier load would be noticed.
	TiXmlDocument doc;
	ASSERT_TRUE(ZEP::loadXmlDocument(doc, write("old.xml", "<Old><X/></Old>")));

	// a failed load leaves nothing of an earlier document behind
	const std::string broken = write("broken.xml", "<R>\n  <A></R>");
	EXPECT_FALSE(ZEP::loadXmlDocument(doc, broken, &err));
	// The parser may leave part of the broken tree behind, so a root is allowed here as long as it
	// is not the "Old" one.
	EXPECT_EQ(doc.RootElement() == nullptr || doc.RootElement()->ValueStr() != "Old", true);
	// A result of 0 means that the message starts with this text. The column number that follows
	// is left open.
	EXPECT_EQ(err.find("Error in XML file '" + broken + "', line 2, column "), 0u) << err;

	EXPECT_FALSE(ZEP::loadXmlDocument(doc, m_dir + "/missing.xml", &err));
	EXPECT_TRUE(doc.Error());
	EXPECT_EQ(doc.RootElement(), nullptr);
	EXPECT_EQ(err, "Cannot open XML file '" + m_dir + "/missing.xml' for reading.");

	// a huge file is refused before it is read (sparse, so the test stays cheap)
	const std::string huge = write("huge.xml", "<R/>");
	// truncate() extends the file with a hole up to one byte over the limit, the smallest size
	// that has to be refused. It takes up almost no disk space.
	ASSERT_EQ(truncate(huge.c_str(), ZEP::MAX_XML_FILE_SIZE + 1), 0);
	EXPECT_FALSE(ZEP::loadXmlDocument(doc, huge, &err));
	EXPECT_NE(err.find("'" + huge + "' is too large"), std::string::npos) << err;

	// line ends become LF as with the library's own loader; the document is named after the file
	const std::string crlf = write("crlf.xml", "<R>a\r\nb\rc</R>\r\n");
	// Both CR LF and a lone CR become one LF: "a\r\nb\rc" is read as "a\nb\nc".
	ASSERT_TRUE(ZEP::loadXmlDocument(doc, crlf));
	EXPECT_EQ(std::string(ZEP::GetText(doc.RootElement())), "a\nb\nc");
	EXPECT_EQ(doc.ValueStr(), crlf);
}


/*! Parses the text followed by the given zero bytes, placed so that the padding ends
	where an inaccessible page begins: any read past it faults, also inside the
	(uninstrumented) XML library. */
bool parsesBeforeGuardPage(const std::string & text, std::size_t padding, TiXmlEncoding encoding) {
	const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
	const std::size_t n = text.size() + padding;
	// Rounds the size up to whole pages and adds one for the guard. With pages of 4096 bytes and n
	// = 10 this is (10 + 4095)/4096 + 1 = 2 pages.
	const std::size_t pages = (n + page - 1) / page + 1;
	void * mem = mmap(nullptr, pages*page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
	if (mem == MAP_FAILED)
		return false;
	char * guard = static_cast<char *>(mem) + (pages - 1)*page;
	mprotect(guard, page, PROT_NONE);
	// Placed backwards from the guard page, so the last padding byte is directly followed by
	// inaccessible memory. With n = 10 the text starts 10 bytes before the guard.
	char * start = guard - n;
	std::memcpy(start, text.data(), text.size());
	std::memset(start + text.size(), 0, padding);
	TiXmlDocument doc;
	// The parse result does not matter here. A read into the guard page ends the process with a
	// signal, so reaching the return is the proof; false is returned only if no memory could be
	// mapped.
	doc.Parse(start, nullptr, encoding);
	munmap(mem, pages*page);
	return true;
}


TEST(XmlParse, TextEndingInsideAMultiByteCharacter) {
	// The library steps past the end of such a text: the padding keeps every read
	// inside the buffer, and the parse fails cleanly.
	const std::string cases[] = {
		std::string("<a>\xF0"), std::string("<a b=\"\xF0"), std::string("<a>\xE2\x82"),
		std::string("\xEF"), std::string("<a b='\xC3")
	};
	// In UTF-8, 0xF0 starts a character of four bytes, 0xE2 and 0xEF one of three and 0xC3 one of
	// two, so each text ends one to three bytes before its last character is complete.
	for (const std::string & text : cases) {
		TiXmlDocument doc;
		for (TiXmlEncoding enc : {TIXML_ENCODING_UNKNOWN, TIXML_ENCODING_UTF8, TIXML_ENCODING_LEGACY}) {
			EXPECT_FALSE(ZEP::parseXmlDocument(doc, text, enc)) << text;
			EXPECT_TRUE(parsesBeforeGuardPage(text, ZEP::XML_PARSE_PADDING, enc)) << text;
			// Repeated with a byte-order mark in front, which the parser skips and which makes it
			// treat the text as UTF-8 even where the encoding is given as unknown.
			EXPECT_TRUE(parsesBeforeGuardPage("\xEF\xBB\xBF" + text, ZEP::XML_PARSE_PADDING, enc)) << text;
		}
	}
	TiXmlDocument doc;
	EXPECT_TRUE(ZEP::parseXmlDocument(doc, "<a>x</a>\xF0")); // text after the root element is ignored
	// The counterpart with complete characters in an attribute and in the text: these must parse
	// and come back byte for byte.
	EXPECT_TRUE(ZEP::parseXmlDocument(doc, "<a b=\"\xC3\xA4\">\xE2\x82\xAC</a>", TIXML_ENCODING_UTF8));
	EXPECT_EQ(std::string(ZEP::GetText(doc.RootElement())), "\xE2\x82\xAC");
}


// *** Element helpers ***

TEST(XmlElements, WrittenForms) {
	TiXmlElement root("Root");
	// Parameters are written with up to 10 significant digits. By default the element is
	// ZEP:Parameter with a name attribute; with the last argument true, as for Shift below, the
	// name itself becomes the tag. The unit is written even when empty.
	ZEP::appendZEPParameterElement(&root, "Area", "m2", 1.0/3);
	ZEP::appendZEPParameterElement(&root, "Count", "", 5u);
	ZEP::appendZEPParameterElement(&root, "Shift", "", -5, true);
	ZEP::appendZEPParameterElement(&root, "Small", "", 1e-6);
	// Vectors use 6 significant digits, fewer than parameters, and put a blank after each value,
	// including the last. 1234567 in the spline below therefore loses digits and becomes
	// 1.23457e+06.
	ZEP::appendZEPUnitVectorElement(&root, "V", "C", {1.0/3, 20, 2.5});
	ZEP::appendZEPUnitVectorElement(&root, "Empty", "", {}, true);
	// An empty language format is left out altogether, unlike an empty unit.
	ZEP::appendZEPDateElement(&root, "Start", "", "");
	ZEP::appendZEPDateElement(&root, "End", "dd.MM.yyyy", "31.12.2007", true);
	ZEP::appendZEPLinearSplineElement(&root, "S", "linear", "h", {0, 1}, "W", {5, 1234567});
	ZEP::appendZEPPoint3DElement(&root, 0, "", 1, 2.5, -3);
	// The id passes through a signed integer, so the largest unsigned value is written as -1;
	// reading it back must restore 4294967295. An id of 0 and an empty hint, as in the point
	// before, are omitted.
	ZEP::appendZEPPoint3DElement(&root, 4294967295u, "corner", 0, 0, 1e-7);
	ZEP::appendZEPVectorElement(&root, "U", std::vector<unsigned int>{1, 2});
	ZEP::appendZEPVectorElement(&root, "I", std::vector<int>{-1, 2});
	ZEP::appendZEPVectorElement(&root, "D", std::vector<double>{});
	// Rows are written one after the other without any check of the shape: the empty middle row
	// adds nothing and six numbers remain. A null parent, as in the next call, is ignored.
	ZEP::appendZEPRotationMatrixElement(&root, "M", 7, {{1, 0, 0}, {}, {0.5, 0, 1}});
	ZEP::appendZEPRotationMatrixElement(nullptr, "M", 7, {{1}});
	// A null attribute name writes no attribute, and an empty text adds no text child, so the
	// short form <Plain /> results. The empty vector D above does get one and is written as
	// <D></D>.
	ZEP::appendSingleAttributeElement(&root, "Plain", nullptr, "", "");
	TiXmlElement * s = ZEP::appendSingleAttributeElement(&root, "Key", "id", "3", "val");
	EXPECT_EQ(s, root.LastChild());

	// The root is no child of a document here, so no line end follows the closing tag.
	EXPECT_EQ(printed(&root),
		"<Root>\n"
		"\t<ZEP:Parameter name=\"Area\" unit=\"m2\">0.3333333333</ZEP:Parameter>\n"
		"\t<ZEP:Parameter name=\"Count\" unit=\"\">5</ZEP:Parameter>\n"
		"\t<Shift unit=\"\">-5</Shift>\n"
		"\t<ZEP:Parameter name=\"Small\" unit=\"\">1e-06</ZEP:Parameter>\n"
		"\t<ZEP:UnitVector name=\"V\" unit=\"C\">0.333333 20 2.5 </ZEP:UnitVector>\n"
		"\t<Empty unit=\"\"></Empty>\n"
		"\t<ZEP:Date name=\"Start\"></ZEP:Date>\n"
		"\t<End languageFormat=\"dd.MM.yyyy\">31.12.2007</End>\n"
		"\t<ZEP:LinearSpline name=\"S\" interpolation=\"linear\">\n"
		"\t\t<X unit=\"h\">0 1 </X>\n"
		"\t\t<Y unit=\"W\">5 1.23457e+06 </Y>\n"
		"\t</ZEP:LinearSpline>\n"
		"\t<ZEP:Point3D>1 2.5 -3</ZEP:Point3D>\n"
		"\t<ZEP:Point3D id=\"-1\" hint=\"corner\">0 0 1e-07</ZEP:Point3D>\n"
		"\t<U>1 2 </U>\n"
		"\t<I>-1 2 </I>\n"
		"\t<D></D>\n"
		"\t<M elementID=\"7\">1 0 0 0.5 0 1 </M>\n"
		"\t<Plain />\n"
		"\t<Key id=\"3\">val</Key>\n"
		"</Root>");
}


TEST(XmlElements, WrittenElementsReadBack) {
	TiXmlElement root("Root");
	ZEP::appendZEPParameterElement(&root, "Area", "m2", 12.5);
	ZEP::appendZEPParameterElement(&root, "Count", "", 5u);
	ZEP::appendZEPParameterElement(&root, "Shift", "K", -5, true);
	const TiXmlElement * e = root.FirstChildElement();
	std::string name, unit;
	double value = 0;
	ZEP::readZEPParameterElement(e, name, unit, value);
	EXPECT_EQ(name, "Area"); EXPECT_EQ(unit, "m2"); EXPECT_EQ(value, 12.5);
	e = e->NextSiblingElement();
	ZEP::readZEPParameterElement(e, name, unit, value);
	EXPECT_EQ(name, "Count"); EXPECT_EQ(unit, ""); EXPECT_EQ(value, 5);
	e = e->NextSiblingElement();
	// In the form where the tag is the name, the reader leaves the name argument alone; the preset
	// value shows this.
	name = "kept";
	ZEP::readZEPParameterElement(e, name, unit, value, true);
	EXPECT_EQ(name, "kept"); EXPECT_EQ(unit, "K"); EXPECT_EQ(value, -5);

	TiXmlElement r2("R");
	std::vector<std::vector<double>> m = {{0.5, -1, 0}, {1, 2, 3}, {1e-3, 0, 1}};
	ZEP::appendZEPRotationMatrixElement(&r2, "M", 0, m);
	ZEP::appendZEPRotationMatrixElement(&r2, "M", -12, m);
	// Filled with 9, and the id with 99, so that values not overwritten by the reader would be
	// noticed.
	std::vector<std::vector<double>> back(3, std::vector<double>(3, 9));
	int id = 99;
	ZEP::readZEPRotationMatrixElement(r2.FirstChildElement(), id, back);
	EXPECT_EQ(id, 0);
	EXPECT_EQ(back, m);
	ZEP::readZEPRotationMatrixElement(r2.FirstChildElement()->NextSiblingElement(), id, back);
	EXPECT_EQ(id, -12);
	// a matrix that is not 3x3, or a null element: nothing happens
	std::vector<std::vector<double>> wrong(2, std::vector<double>(3, 1));
	ZEP::readZEPRotationMatrixElement(r2.FirstChildElement(), id, wrong);
	EXPECT_EQ(wrong, std::vector<std::vector<double>>(2, std::vector<double>(3, 1)));
	ZEP::readZEPRotationMatrixElement(nullptr, id, back);

	TiXmlElement r3("R");
	ZEP::appendZEPLinearSplineElement(&r3, "S", "", "h", {0, 1, 2}, "W", {5, 6, 7});
	ZEP::appendZEPPoint3DElement(&r3, 4294967295u, "h", 1.5, -2, 3);
	ZEP::appendZEPDateElement(&r3, "D", "fmt", "01.02.2003");
	ZEP::appendZEPVectorElement(&r3, "U", std::vector<unsigned int>{3, 4});
	// Preset to "x" because a missing interpolation attribute must reset the variable to an empty
	// string.
	std::string interp = "x", xu, yu, tsv;
	std::vector<double> xs, ys;
	ZEP::readZEPLinearSplineElement(r3.FirstChildElement(), name, interp, xu, xs, yu, ys);
	EXPECT_EQ(name, "S"); EXPECT_EQ(interp, ""); EXPECT_EQ(xu, "h"); EXPECT_EQ(yu, "W");
	EXPECT_EQ(xs, (std::vector<double>{0, 1, 2}));
	EXPECT_EQ(ys, (std::vector<double>{5, 6, 7}));
	// Emptied so that the three values counted below can only come from the second reader, which
	// must accept the same element without a TSVFile.
	xs.clear(); ys.clear();
	ZEP::readZEPLinearSplineParameterElement(r3.FirstChildElement(), name, interp, xu, xs, yu, ys, tsv);
	EXPECT_EQ(xs.size(), 3u);
	unsigned int pid;
	std::string hint;
	double x, y, z;
	ZEP::readZEPPoint3DElement(r3.FirstChildElement("ZEP:Point3D"), pid, hint, x, y, z);
	EXPECT_EQ(pid, 4294967295u); EXPECT_EQ(hint, "h"); EXPECT_EQ(x, 1.5); EXPECT_EQ(y, -2); EXPECT_EQ(z, 3);
	std::string lf, date;
	ZEP::readZEPDateElement(r3.FirstChildElement("ZEP:Date"), name, lf, date);
	EXPECT_EQ(name, "D"); EXPECT_EQ(lf, "fmt"); EXPECT_EQ(date, "01.02.2003");
	std::vector<unsigned int> uv;
	ZEP::readZEPVectorElement(r3.FirstChildElement("U"), uv);
	EXPECT_EQ(uv, (std::vector<unsigned int>{3, 4}));
}


TEST(XmlElements, ReaderErrorsNameTheLine) {
	TiXmlDocument doc;
	// The numbers on the right are lines within this XML text and are compared in the messages
	// below. Inserting or removing a line shifts all that follow, and also the indexes into el.
	parse(doc,
		"<R>\n"
		"<ZEP:Parameter unit=\"m\">1</ZEP:Parameter>\n"               // 2
		"<ZEP:Parameter name=\"a\">1</ZEP:Parameter>\n"               // 3
		"<ZEP:Parameter name=\"a\" unit=\"m\">x1</ZEP:Parameter>\n"   // 4
		"<ZEP:UnitVector name=\"v\" unit=\"m\">1 x 3</ZEP:UnitVector>\n" // 5
		"<ZEP:UnitVector unit=\"m\">1</ZEP:UnitVector>\n"             // 6
		"<ZEP:Date>d</ZEP:Date>\n"                                    // 7
		"<ZEP:LinearSpline name=\"s\">\n<X unit=\"h\">1</X>\n<Z/>\n</ZEP:LinearSpline>\n" // 8..11
		"<ZEP:LinearSpline name=\"s\">\n<X>1</X>\n</ZEP:LinearSpline>\n" // 12..14
		"<ZEP:Point3D id=\"abc\">1 2 3</ZEP:Point3D>\n"               // 15
		"<ZEP:Point3D>1 2</ZEP:Point3D>\n"                            // 16
		"<V>1 2abc x</V>\n"                                           // 17
		"<W>1 -2</W>\n"                                               // 18
		"<K/>\n"                                                      // 19
		"<M elementID=\"1\">1 0 0 0 1</M>\n"                          // 20
		"<ZEP:LinearSpline>\n</ZEP:LinearSpline>\n"                   // 21
		"</R>");
	const TiXmlElement * e = doc.RootElement()->FirstChildElement();
	std::vector<const TiXmlElement *> el;
	for (; e != nullptr; e = e->NextSiblingElement())
		el.push_back(e);
	ASSERT_EQ(el.size(), 15u);
	std::string name, unit, s1, s2, s3, tsv;
	double v;
	std::vector<double> xs, ys;
	unsigned int id;
	double x, y, z;
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPParameterElement(el[0], name, unit, v); }),
			  "Error in XML file, line 2: Missing 'name' attribute in ZEP:Parameter element.");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPParameterElement(el[1], name, unit, v); }),
			  "Error in XML file, line 3: Missing 'unit' attribute in ZEP:Parameter element.");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPParameterElement(el[2], name, unit, v); }),
			  "Error in XML file, line 4: Cannot read value in ZEP:Parameter element.Could not convert 'x1' into value.");
	EXPECT_EQ(name, "a"); // assigned before the failing step
	// Only the first 27 characters are compared, which is exactly the prefix with the line number;
	// the rest of the message is left open.
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPUnitVectorElement(el[3], name, unit, xs); }).substr(0, 27),
			  "Error in XML file, line 5: ");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPUnitVectorElement(el[4], name, unit, xs); }),
			  "Error in XML file, line 6: Missing 'name' attribute in ZEP:UnitVector element.");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPDateElement(el[5], name, s1, s2); }),
			  "Error in XML file, line 7: Missing 'name' attribute in ZEP:Date element.");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPLinearSplineElement(el[6], name, s1, s2, xs, s3, ys); }),
			  "Error in XML file, line 10: Undefined child element 'Z' in ZEP:LinearSpline element, should be either X or Y.");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPLinearSplineElement(el[7], name, s1, s2, xs, s3, ys); }),
			  "Error in XML file, line 13: Missing 'unit' attribute in ZEP:UnitVector element.");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPPoint3DElement(el[8], id, s1, x, y, z); }),
			  "Error in XML file, line 15: Invalid integer value 'abc' for 'id' attribute in ZEP:Point3D element.");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPPoint3DElement(el[9], id, s1, x, y, z); }),
			  "Error in XML file, line 16: Invalid value/encoding '1 2' of ZEP:Point3D value.");
	std::vector<double> dv;
	// Values are appended as they are read, so after the error at 'x' the vector holds those
	// before it.
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPVectorElement(el[10], dv); }),
			  "Error in XML file, line 17: Invalid floating point value 'x' in vector.");
	EXPECT_EQ(dv, (std::vector<double>{1, 2})); // '2abc' reads as 2
	std::vector<int> iv;
	ZEP::readZEPVectorElement(el[11], iv);
	EXPECT_EQ(iv, (std::vector<int>{1, -2}));
	std::vector<unsigned int> uv;
	// The element that reads well as int must be refused here, since -2 would otherwise wrap
	// around to a huge unsigned number.
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPVectorElement(el[11], uv); }),
			  "Error in XML file, line 18: Invalid unsigned integer value '-2' in vector.");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPVectorElement(el[10], iv); }),
			  "Error in XML file, line 17: Invalid integer value 'x' in vector.");
	EXPECT_EQ(errorOf([&]() { ZEP::readSingleAttributeElement(el[12], "id", s1, s2); }),
			  "Error in XML file, line 19: Missing 'id' attribute in element.");
	s1 = "keep";
	// With the last argument true a missing attribute is no error, and the variable keeps its
	// earlier value.
	ZEP::readSingleAttributeElement(el[12], "id", s1, s2, true);
	EXPECT_EQ(s1, "keep");
	// There is no child whose line could be named, so the parent's line is reported.
	EXPECT_EQ(errorOf([&]() { ZEP::readSingleAttributeElement(doc.RootElement(), "Nope", "id", s1, s2); }),
			  "Error in XML file, line 1: Missing child element 'Nope'.");
	std::vector<std::vector<double>> m(3, std::vector<double>(3, 7));
	int mid = 5;
	// Five numbers instead of nine. Although the id attribute is valid, neither id nor matrix may
	// change: results are handed over only once everything has been read.
	EXPECT_NE(errorOf([&]() { ZEP::readZEPRotationMatrixElement(el[13], mid, m); }).find("line 20"), std::string::npos);
	EXPECT_EQ(m, std::vector<std::vector<double>>(3, std::vector<double>(3, 7))); // unchanged
	EXPECT_EQ(mid, 5);
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPLinearSplineElement(el[14], name, s1, s2, xs, s3, ys); }),
			  "Error in XML file, line 21: Missing 'name' attribute in ZEP:LinearSpline element.");

	// elements built in memory report line 0
	TiXmlElement mem("ZEP:Parameter");
	EXPECT_EQ(errorOf([&]() { ZEP::readZEPParameterElement(&mem, name, unit, v); }),
			  "Error in XML file, line 0: Missing 'name' attribute in ZEP:Parameter element.");
}


TEST(XmlElements, SplineParameterVariants) {
	// An empty error means that the element must be read without an exception. The tsv column is
	// compared in either case, so it also fixes what has been assigned before an error: "f" is
	// already set when the conflict with X and Y is found.
	struct Case { const char * xml; const char * error; const char * tsv; };
	const Case cases[] = {
		{ "<S name=\"s\"><X unit=\"h\">1 2</X><Y unit=\"W\">3 4</Y></S>", "", "" },
		{ "<S name=\"s\"><TSVFile>${Project Directory}/a.tsv?2</TSVFile></S>", "", "${Project Directory}/a.tsv?2" },
		{ "<S name=\"s\"><TSVFile><!--c--></TSVFile></S>", "", "c" },
		{ "<S name=\"s\"><X unit=\"h\">1</X><Y unit=\"W\">3</Y><TSVFile>f</TSVFile></S>",
		  "Error in XML file, line 1: Either X and Y, or TSVFile tag must be defined within linear spline element, bot not both.", "f" },
		{ "<S name=\"s\"></S>", "Error in XML file, line 1: Expected either X and Y, or TSVFile tag within linear spline element.", "" },
		{ "<S name=\"s\"><Y unit=\"W\">3</Y></S>",
		  "Error in XML file, line 1: X and Y vectors in linear spline element must be both present and have the same number of values.", "" },
		{ "<S name=\"s\"><X unit=\"h\">1 2</X><Y unit=\"W\">3</Y></S>",
		  "Error in XML file, line 1: X and Y vectors in linear spline element must be both present and have the same number of values.", "" },
		{ "<S name=\"s\"><TSVFile/></S>", "Error in XML file, line 1: Missing 'TSVFile' element", "" },
		{ "<S name=\"s\"><Q/></S>",
		  "Error in XML file, line 1: Undefined child element 'Q' in linear spline element, should be either 'X', 'Y' or 'TSVFile'.", "" },
		{ "<S><X unit=\"h\">1</X></S>", "Error in XML file, line 1: Missing 'name' attribute in linear spline element.", "" },
	};
	for (const Case & c : cases) {
		TiXmlDocument doc;
		parse(doc, c.xml);
		std::string name, interp, xu, yu, tsv;
		std::vector<double> xs, ys;
		std::string err;
		// Not done with errorOf(), because that returns a marker text on success, where the table
		// has an empty string.
		try {
			ZEP::readZEPLinearSplineParameterElement(doc.RootElement(), name, interp, xu, xs, yu, ys, tsv);
		}
		catch (ZEP::Exception & ex) {
			err = ex.what();
		}
		EXPECT_EQ(err, c.error) << c.xml;
		EXPECT_EQ(tsv, c.tsv) << c.xml;
	}
}


TEST(XmlElements, FormsWithoutWriter) {
	TiXmlDocument doc;
	// Shows what the readers tolerate: the id " 12abc" is read as 12, text after the third
	// coordinate is ignored, and the matrix number may also come from an attribute called element.
	parse(doc, "<R><P id=\" 12abc\">1 2 3 rest</P><M element=\"4\">1 0 0 0 1 0 0 0 1</M><E/></R>");
	unsigned int id;
	std::string hint = "old";
	double x, y, z;
	ZEP::readZEPPoint3DElement(doc.RootElement()->FirstChildElement("P"), id, hint, x, y, z);
	EXPECT_EQ(id, 12u);
	EXPECT_EQ(hint, "");
	EXPECT_EQ(z, 3);
	std::vector<std::vector<double>> m(3, std::vector<double>(3, 0));
	int mid = 0;
	ZEP::readZEPRotationMatrixElement(doc.RootElement()->FirstChildElement("M"), mid, m);
	EXPECT_EQ(mid, 4);
	EXPECT_EQ(m[2][2], 1);
	std::string attr = "x", text = "y";
	// In this form, with the child looked up by name, a missing attribute is no error either, but
	// the variable is emptied instead of kept.
	ZEP::readSingleAttributeElement(doc.RootElement(), "E", "id", attr, text);
	EXPECT_EQ(attr, "");
	EXPECT_EQ(text, "");
	// Starts with one value to show that the reader empties the vector even if the element has no
	// text.
	std::vector<double> empty = {1};
	ZEP::readZEPVectorElement(doc.RootElement()->FirstChildElement("E"), empty);
	EXPECT_TRUE(empty.empty());
}
