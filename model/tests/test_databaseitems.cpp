// Database items: multi-language names, XML helpers and the four item types.

#include <cmath>
#include <typeinfo>

#include <gtest/gtest.h>

#include <ZEP_Exception.h>
#include <ZEP_Unit.h>

#include <MV_AbstractDatabaseItem.h>
#include <MV_ConstructionType.h>
#include <MV_Material.h>
#include <MV_ShadingType.h>
#include <MV_WindowType.h>
#include <MV_XMLHelpers.h>

#include "DatabaseTestUtils.h"

using dbtest::readItem;
using dbtest::writeItem;

namespace {

// Nothing reads the pointer; it exists so that its initialiser registers the environment before
// main() runs the tests. googletest owns the object from then on, so it must not be deleted here.
const testing::Environment * const env = testing::AddGlobalTestEnvironment(new dbtest::Environment);

/*! Guards the interface language of a test. */
struct LanguageGuard {
	explicit LanguageGuard(const QString & lang) { Pavix::LanguageHandler::setLangId(lang); }
	// Sets a fixed "en", not the language found before, so guards must not be nested: the end of
	// an inner one would leave the rest of the outer scope in English. As a destructor it also
	// runs when a failed ASSERT leaves the test early.
	~LanguageGuard() { Pavix::LanguageHandler::setLangId("en"); }
};

// QMap keeps its keys sorted, so the order of the pairs does not matter, and a language given
// twice keeps its last text.
QMap<QString, QString> names(std::initializer_list<std::pair<QString, QString>> l) {
	QMap<QString, QString> m;
	for (const auto & p : l)
		m[p.first] = p.second;
	return m;
}

} // namespace


TEST(MultiLanguageName, DecodingAndEncodingTable) {
	// The encoded form is the normal form, not a copy of the input: entries come out in key order,
	// so "en:Brick|de: Ziegel" is written as "de: Ziegel|en:Brick", and a bar inside a text is
	// doubled.
	struct Case {
		QString input;
		QMap<QString, QString> decoded;
		QString encoded;
	};
	// Example of the bar rules: in "en:a|||en:b" the first two bars are one bar of the text "a|",
	// and the third, followed by an id, starts a new entry. That entry is English again, so "b"
	// replaces "a|". A lone English text without a colon stays bare ("Brick"), while one with a
	// colon gets "en:" in front, as otherwise its beginning could be taken for an id.
	const Case cases[] = {
		{"", names({{"en", "unnamed"}}), "unnamed"},
		{"Brick", names({{"en", "Brick"}}), "Brick"},
		{"de:Beton|en:Concrete", names({{"de", "Beton"}, {"en", "Concrete"}}), "de:Beton|en:Concrete"},
		// blanks are part of the text, as the editors store it
		{"en:Brick|de: Ziegel", names({{"de", " Ziegel"}, {"en", "Brick"}}), "de: Ziegel|en:Brick"},
		{"en:Brick |de:Ziegel ", names({{"de", "Ziegel "}, {"en", "Brick "}}), "de:Ziegel |en:Brick "},
		// no language id in front (ids are two lower-case letters): the whole text, in English
		{"AW: KS EPS", names({{"en", "AW: KS EPS"}}), "en:AW: KS EPS"},
		{"AW: KS EPS ", names({{"en", "AW: KS EPS "}}), "en:AW: KS EPS "},
		{" a:b", names({{"en", " a:b"}}), "en: a:b"},
		{"pvc:Rohr", names({{"en", "pvc:Rohr"}}), "en:pvc:Rohr"},
		{"de:Rohr|pvc:Rohr", names({{"de", "Rohr|pvc:Rohr"}}), "de:Rohr||pvc:Rohr"},
		{"pvc:|de:Rohr", names({{"en", "pvc:|de:Rohr"}}), "en:pvc:||de:Rohr"},
		{"EN:Brick", names({{"en", "EN:Brick"}}), "en:EN:Brick"},
		{" en:Brick", names({{"en", " en:Brick"}}), "en: en:Brick"},
		// an earlier English text that begins like an id of another language: ids other than
		// those of the interface are written with their text right after the colon
		{"aw: ks eps", names({{"en", "aw: ks eps"}}), "en:aw: ks eps"},
		{"fr:Brique|en:Brick", names({{"en", "Brick"}, {"fr", "Brique"}}), "en:Brick|fr:Brique"},
		{"de: Ziegel|fr: x", names({{"de", " Ziegel|fr: x"}}), "de: Ziegel||fr: x"},
		// an empty text under any id, also as the only entry
		{"de:Wand|fr:", names({{"de", "Wand"}, {"fr", ""}}), "de:Wand|fr:"},
		{"fr:|it:x", names({{"fr", ""}, {"it", "x"}}), "fr:|it:x"},
		{"en:", names({{"en", ""}}), "en:"},
		// an entry ends at the next single bar that a language id follows, earlier
		// versions wrote the bars of a text unmarked
		{"de:Stein|neu|en:Stone|new", names({{"de", "Stein|neu"}, {"en", "Stone|new"}}), "de:Stein||neu|en:Stone||new"},
		{"de:Ziegel|Brick", names({{"de", "Ziegel|Brick"}}), "de:Ziegel||Brick"},
		{"en:Brick|", names({{"en", "Brick|"}}), "en:Brick||"},
		{"de:Stein||neu|en:a|||en:b", names({{"de", "Stein|neu"}, {"en", "b"}}), "de:Stein||neu|en:b"},
		{"en:Ratio: 1:2", names({{"en", "Ratio: 1:2"}}), "en:Ratio: 1:2"},
		{"en:  |de:Wand", names({{"de", "Wand"}, {"en", "  "}}), "de:Wand|en:  "},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.input.toStdString());
		MV::AbstractDatabaseItem item;
		item.setNameString(c.input);
		// The maps are compared as a whole, so a language too many fails just as a wrong text
		// does.
		EXPECT_EQ(item.m_names, c.decoded);
		EXPECT_EQ(item.nameString(), c.encoded);
		// saved and read again, twice: the names and the text stay as they are
		for (int save = 1; save <= 2; ++save) {
			MV::AbstractDatabaseItem again;
			again.setNameString(item.nameString());
			EXPECT_EQ(again.m_names, c.decoded) << "save " << save;
			EXPECT_EQ(again.nameString(), c.encoded) << "save " << save;
			// The second round starts from the item read in the first. An encoding that changes a
			// little with every save, such as bars doubled once more each time, would show only
			// there.
			item = again;
		}
	}
	// the one text that does not come back: white space right after an id other than "en"
	// and "de" would read as an earlier English text, so it is dropped once
	MV::AbstractDatabaseItem foreign;
	// Set directly in the map, since decoding could not produce it: as the row "de: Ziegel|fr: x"
	// shows, a blank after "fr:" makes that part belong to the German text. Written with its
	// blank, " mur" would therefore end up in the German name.
	foreign.m_names = names({{"de", "Wand"}, {"fr", " mur"}});
	EXPECT_EQ(foreign.nameString(), "de:Wand|fr:mur");
	MV::AbstractDatabaseItem foreignBack;
	foreignBack.setNameString(foreign.nameString());
	EXPECT_EQ(foreignBack.m_names, names({{"de", "Wand"}, {"fr", "mur"}}));
}


// Every name survives the encoded form, the XML element of each item type and the
// material's further texts.
TEST(MultiLanguageName, NamesWithSeparatorsSurviveEncodingAndEveryItemElement) {
	// Each set of names is tried first in the bare encoded string and then in XML, so a failure of
	// the first check points to the encoding and not to the reading or writing of the elements.
	for (const QMap<QString, QString> & n : dbtest::namesWithSeparators()) {
		SCOPED_TRACE(dbtest::describe(n));
		MV::AbstractDatabaseItem item;
		item.m_names = n;
		MV::AbstractDatabaseItem back;
		back.setNameString(item.nameString());
		EXPECT_EQ(back.m_names, n) << item.nameString().toStdString();

		MV::Material m;
		// The same map goes into three fields that are written to one element, so each must be
		// encoded and decoded on its own.
		m.m_names = n;
		m.m_comment = n;
		m.m_productID = n;
		MV::Material mBack;
		readItem(writeItem(m), mBack);
		EXPECT_EQ(mBack.m_names, n);
		EXPECT_EQ(mBack.m_comment, n);
		EXPECT_EQ(mBack.m_productID, n);
		// the other kinds hold the name only
		auto namesThroughXml = [&n](auto item) {
			// The generic lambda takes its argument by value, so the temporaries passed below can
			// be changed here, and decltype gives the item read back the same type.
			item.m_names = n;
			decltype(item) back;
			readItem(writeItem(item), back);
			EXPECT_EQ(back.m_names, n) << typeid(item).name();
		};
		namesThroughXml(MV::ConstructionType());
		namesThroughXml(MV::WindowType());
		namesThroughXml(MV::ShadingType());
	}
}


TEST(MultiLanguageName, DisplayName) {
	MV::AbstractDatabaseItem blank;
	// The key has a blank in front and so is not the interface language "en"; the lookup for that
	// language finds nothing.
	blank.setName(" en", "Brick");
	EXPECT_EQ(blank.name(), "Brick"); // falls back to the first usable name

	MV::AbstractDatabaseItem unnamed;
	unnamed.setNameString("");
	EXPECT_EQ(unnamed.name(), "unnamed");

	{
		LanguageGuard lang("de");
		MV::AbstractDatabaseItem item;
		// An empty text counts as no name, so the German interface shows the English one. As soon
		// as the German text is filled, the interface language wins again.
		item.setName("de", "");
		item.setName("en", "Brick");
		EXPECT_EQ(item.name(), "Brick");
		item.setName("de", "Ziegel");
		EXPECT_EQ(item.name(), "Ziegel");
	}
	MV::AbstractDatabaseItem wall;
	// No guard is active here, so the interface is English. Its own entry is a placeholder and the
	// German name is shown instead; a real English name takes over at once.
	wall.setName("en", "<new construction type>");
	wall.setName("de", "Wand");
	EXPECT_EQ(wall.name(), "Wand");
	wall.setName("en", "<new material>"); // no placeholder of a new item hides a name
	EXPECT_EQ(wall.name(), "Wand");
	wall.setName("en", "<New Window Type>");
	EXPECT_EQ(wall.name(), "Wand");
	wall.setName("en", "Wall");
	EXPECT_EQ(wall.name(), "Wall");
	// Asking for a given language does not fall back: a missing entry gives an empty string, even
	// though other languages have a name.
	EXPECT_EQ(wall.name("fr"), "");

	// a new construction type: its German placeholder is no name either, and with nothing but
	// placeholders the interface language's own is shown
	MV::AbstractDatabaseItem newType;
	newType.setNameString(MV::AbstractDatabaseItem::NEW_CONSTRUCTION_TYPE_NAME);
	EXPECT_EQ(newType.name(), "<new construction type>");
	{
		LanguageGuard lang("de");
		EXPECT_EQ(newType.name(), "<Neuer Konstruktionstyp>");
		// Set while the interface is German but checked after the guard has ended. In English the
		// item still has only its placeholder, so the German name must be the one shown.
		newType.setName("de", "Wand");
	}
	EXPECT_EQ(newType.name(), "Wand");
	// so with a material named in English only, in the German interface
	MV::AbstractDatabaseItem clay;
	clay.setNameString(MV::AbstractDatabaseItem::NEW_MATERIAL_NAME);
	clay.setName("en", "Test clay");
	{
		LanguageGuard lang("de");
		EXPECT_EQ(clay.name(), "Test clay");
	}

	MV::AbstractDatabaseItem onlyPlaceholders;
	// The interface language has no entry, and the others are no real names either: one is the
	// placeholder "unnamed", the other is blank. The blank must not be what the user sees.
	onlyPlaceholders.setName("de", "unnamed");
	onlyPlaceholders.setName("fr", " ");
	EXPECT_EQ(onlyPlaceholders.name(), "unnamed");
}


TEST(XMLHelpers, SplineWriteAndRead) {
	ZEP::LinearSpline spl;
	spl.setValues({0, 0.5, 1}, {10, 20, 30});
	QString text;
	{
		// The writer appends to the string it points to, so it gets a block of its own and is gone
		// before the string is checked.
		QXmlStreamWriter w(&text);
		MV::writeNamedZEPSplineData(w, "S", "Deg", "%", spl);
	}
	EXPECT_EQ(text, "<LinearSpline name=\"S\"><X unit=\"Deg\">0 0.5 1</X><Y unit=\"%\">10 20 30</Y></LinearSpline>");
	QXmlStreamReader r(text);
	// The read helper expects the reader to stand on the start tag of the spline; without this
	// step it would still be at the beginning of the document.
	r.readNextStartElement();
	QString name, xu, yu;
	ZEP::LinearSpline back;
	MV::readNamedZEPSplineData(r, name, xu, yu, back);
	EXPECT_FALSE(r.hasError());
	EXPECT_EQ(name, "S");
	EXPECT_EQ(xu, "Deg");
	EXPECT_EQ(yu, "%");
	EXPECT_EQ(back.x(), spl.x());
	EXPECT_EQ(back.y(), spl.y());

	// every digit, exponent form for large values
	ZEP::LinearSpline big;
	// With the usual six digits 1.23456789 would become 1.23457. The text must keep all nine,
	// while 1e6 may change to the exponent form "1e+06".
	big.setValues({1, 2}, {1e6, 1.23456789});
	QString bigText;
	{
		QXmlStreamWriter w(&bigText);
		MV::writeNamedZEPSplineData(w, "B", "-", "-", big);
		MV::writeNamedDouble(w, "D", 1e6);
		MV::writeNamedDouble(w, "E", 1.23456789);
		MV::writeNamedBool(w, "T", true);
		MV::writeNamedString(w, "Empty", "");
		// A spline without values leaves no trace in the text, not even an empty element. Such an
		// element could not be read back, as reading a spline without values throws.
		MV::writeNamedZEPSplineData(w, "None", "-", "-", ZEP::LinearSpline());
	}
	EXPECT_NE(bigText.indexOf("<Y unit=\"-\">1e+06 1.23456789</Y>"), -1) << bigText.toStdString();
	EXPECT_NE(bigText.indexOf("<Double name=\"D\">1e+06</Double>"), -1);
	EXPECT_NE(bigText.indexOf("<Double name=\"E\">1.23456789</Double>"), -1);
	EXPECT_NE(bigText.indexOf("<Bool name=\"T\">true</Bool>"), -1);
	EXPECT_NE(bigText.indexOf("<String name=\"Empty\"></String>"), -1);
	EXPECT_EQ(bigText.indexOf("None"), -1);
}


// a table that could not be read back is not written: a warning from the writer instead
TEST(XMLHelpers, InvalidSplineIsNotWritten) {
	ZEP::LinearSpline bad;
	std::string error;
	// The falling x values make read() fail, yet the values stay in the spline. The two ASSERTs
	// make sure of that: an empty spline is left out as well, and the test would then check the
	// wrong case.
	ASSERT_FALSE(bad.read("2 1", "5 6", &error));
	ASSERT_FALSE(bad.x().empty());
	QString text;
	// Created after bad.read(), so that the handler holds only what the two writers report.
	dbtest::CapturingHandler h;
	{
		QXmlStreamWriter w(&text);
		MV::writeNamedZEPSplineData(w, "Bad", "-", "-", bad);
		MV::writeNamedZEPSplineDataInUnits(w, "Bad", ZEP::Unit("C"), ZEP::Unit("K"), ZEP::Unit("kW"),
										   ZEP::Unit("W"), bad);
	}
	EXPECT_EQ(text, "");
	ASSERT_EQ(h.count(ZEP::MT_WARNING, "Spline 'Bad' is not valid and is not written."), 2);
	std::vector<std::string> from;
	// Other message types are passed over. The order of the ids shows that each writer warns under
	// its own name, in the order of the calls.
	for (const dbtest::CapturingHandler::Entry & e : h.m_entries)
		if (e.type == ZEP::MT_WARNING)
			from.push_back(e.functionId);
	EXPECT_EQ(from, (std::vector<std::string>{"[writeNamedZEPSplineData]", "[writeNamedZEPSplineDataInUnits]"}));
}


TEST(XMLHelpers, SplineReadingCases) {
	// Hands out only the spline and the x unit. Because xu is a reference, its value can still be
	// checked when the call ends in an exception.
	auto read = [](const QString & xml, ZEP::LinearSpline & spl, QString & xu) {
		QXmlStreamReader r(xml);
		r.readNextStartElement();
		QString name, yu;
		MV::readNamedZEPSplineData(r, name, xu, yu, spl);
	};
	ZEP::LinearSpline spl;
	QString xu;
	// a word is a reader error naming it, also at the same place of both lists; the spline stays
	spl.setValues({7, 8}, {9, 10});
	for (const char * xml : {"<LinearSpline name='S'><X unit='a'>1 2 word 4</X><Y>5 6</Y></LinearSpline>",
							 "<LinearSpline name='S'><Y>5 6 word 7</Y><X unit='a'>1 2 word 4</X></LinearSpline>"}) {
		QXmlStreamReader r(QString::fromLatin1(xml));
		r.readNextStartElement();
		QString name, x, y;
		EXPECT_NO_THROW(MV::readNamedZEPSplineData(r, name, x, y, spl));
		// The first bad list in document order is the one named. In the second text both lists
		// have "word" at the third place, but Y comes first, so the message names Y.
		EXPECT_EQ(r.errorString(), QString("Invalid number 'word' in element '%1' of linear spline 'S'.")
										.arg(QString(xml).contains("<Y>5 6 word") ? "Y" : "X"));
		EXPECT_EQ(spl.x(), std::vector<double>({7, 8}));
	}
	// Y first, repeated X replaces the first
	read("<LinearSpline><Y>7 8</Y><X>0 1 2</X><X unit='b'>3 4</X></LinearSpline>", spl, xu);
	// The first X has three values against two in Y and would not fit. It does no harm because the
	// counts are compared only when the whole element has been read, and by then the second X has
	// replaced it.
	EXPECT_EQ(spl.x(), std::vector<double>({3, 4}));
	EXPECT_EQ(spl.y(), std::vector<double>({7, 8}));
	EXPECT_EQ(xu, "b");
	{
		dbtest::CapturingHandler h;
		// The unknown element is skipped with everything inside it and gives one warning; the
		// values after it are still read.
		read("<LinearSpline><Extra><Deep/></Extra><X>1 2</X><Y>3 4</Y></LinearSpline>", spl, xu);
		EXPECT_EQ(h.count(ZEP::MT_WARNING, "Extra"), 1);
		EXPECT_EQ(spl.x(), std::vector<double>({1, 2}));
	}
	// no values or mismatching counts: the spline's exception
	xu.clear();
	EXPECT_THROW(read("<LinearSpline name='n'><X unit='u'/></LinearSpline>", spl, xu), ZEP::Exception);
	// The unit was stored before the exception left the helper, so a caller must not take its
	// arguments as unchanged after a throw.
	EXPECT_EQ(xu, "u");
	EXPECT_THROW(read("<LinearSpline><X>1 2 3</X><Y>1 2</Y></LinearSpline>", spl, xu), ZEP::Exception);
}


TEST(XMLHelpers, AttributesAndElements) {
	// The attribute 'c' with its decimal comma is read last on purpose: its error stays in the
	// reader and would spoil the checks of the others.
	QXmlStreamReader r("<A d=' 2.5 ' c='2,5' b1='1' b2='-3' b0='0' bt='true' i='42' big='3000000000'/>");
	r.readNextStartElement();
	double d = 7;
	MV::readDoubleAttribute(r, "d", d);
	EXPECT_EQ(d, 2.5);
	// With the last argument true the attribute may be missing: the variable keeps its value and
	// the reader gets no error.
	MV::readDoubleAttribute(r, "missing", d, true);
	EXPECT_EQ(d, 2.5);
	bool b = false;
	MV::readBoolAttribute(r, "b1", b);
	EXPECT_TRUE(b);
	MV::readBoolAttribute(r, "b0", b);
	EXPECT_FALSE(b);
	// b is false at this point, so the check proves that -3 is read as true and that 1 is not the
	// only number to do so.
	MV::readBoolAttribute(r, "b2", b);
	EXPECT_TRUE(b);
	MV::readBoolAttribute(r, "bt", b, true);
	EXPECT_TRUE(b);
	int i = 5;
	MV::readIntAttribute(r, "i", i);
	EXPECT_EQ(i, 42);
	// 3000000000 is above 2147483647, the largest 32-bit int. As an optional attribute it raises
	// no error, but unlike a missing one it sets the variable to 0.
	MV::readIntAttribute(r, "big", i, true);
	EXPECT_EQ(i, 0);
	EXPECT_FALSE(r.hasError());
	MV::readDoubleAttribute(r, "c", d);
	ASSERT_TRUE(r.hasError());
	EXPECT_EQ(r.errorString(), "Invalid value for attribute 'c'.");
	// Unlike the integer above, a double that cannot be read leaves the variable as it was.
	EXPECT_EQ(d, 2.5);
	// a failed reader stops every helper
	MV::readIntAttribute(r, "i", i);
	// The attribute holds a valid 42, so the 0 shows that nothing was read any more. The first
	// error text stays as well and is not overwritten by later calls.
	EXPECT_EQ(i, 0);
	EXPECT_EQ(r.errorString(), "Invalid value for attribute 'c'.");

	QXmlStreamReader n("<R><Double name='x'>abc</Double></R>");
	n.readNextStartElement();
	n.readNextStartElement();
	QString name;
	double v = 3;
	MV::readNamedDouble(n, name, v);
	// An element with a bad number sets the value to 0, whereas the attribute helper for doubles
	// keeps the old one.
	EXPECT_EQ(v, 0);
	EXPECT_EQ(n.errorString(), "Invalid value 'abc' for Double element 'x'.");

	QXmlStreamReader k("<R><Integer name='k'>12</Integer><String name='s'>t</String></R>");
	k.readNextStartElement();
	k.readNextStartElement();
	int iv = 0;
	MV::readNamedInteger(k, name, iv);
	EXPECT_EQ(iv, 12);
	// This finds the String element only because the integer helper has left the reader on the end
	// tag of its own element. All element helpers must keep to that, or siblings get lost.
	k.readNextStartElement();
	QString s;
	MV::readNamedString(k, name, s);
	EXPECT_EQ(name, "s");
	EXPECT_EQ(s, "t");
	EXPECT_FALSE(k.hasError());
}


TEST(XMLHelpers, SkippingNestedElements) {
	QXmlStreamReader r("<Root><A><B><C><D/></C></B></A><Next/></Root>");
	r.readNextStartElement(); // Root
	r.readNextStartElement(); // A
	MV::readUnknownElement(r);
	// The reader must stop at the end of A and not at that of D, C or B. Otherwise the next step
	// would not arrive at Next.
	EXPECT_TRUE(r.isEndElement());
	EXPECT_EQ(r.name().toString(), "A");
	r.readNextStartElement();
	EXPECT_EQ(r.name().toString(), "Next");

	QXmlStreamReader u("<Root a='1'><A><B/></A>text<C/></Root><!-- -->");
	u.readNextStartElement();
	// Called on Root itself: the ends of B, A and C on the way do not count, only the end of the
	// element the reader stood on.
	MV::readUntilEndElement(u);
	EXPECT_TRUE(u.isEndElement());
	EXPECT_EQ(u.name().toString(), "Root");
}


TEST(Material, SorptionIsothermCases) {
	struct Case {
		const char * attributes;
		std::vector<double> rh;
		std::vector<double> w;
		bool readerError;
	};
	// Without a point given above 80 %, one is added at 0.92. In these rows it is 1.15 times w80,
	// 10 * 1.15 = 11.5, but where that would reach wsat it is 0.99 times wsat, 11.5 * 0.99 =
	// 11.385, which keeps the contents rising. A w80 that is 0 or missing means no isotherm and no
	// error; a negative one is an error.
	const Case cases[] = {
		{"w80='10' wsat='20'", {0, 0.8, 0.92, 1}, {0, 10, 11.5, 20}, false},
		{"w80='10' wsat='11.5'", {0, 0.8, 0.92, 1}, {0, 10, 11.385, 11.5}, false},
		{"w80='10' wsat='11'", {}, {}, true},
		{"w50='5' w80='10' wsat='20'", {0, 0.5, 0.8, 0.92, 1}, {0, 5, 10, 11.5, 20}, false},
		{"w80='10' w95='15' wsat='20'", {0, 0.8, 0.95, 1}, {0, 10, 15, 20}, false},
		{"w80='0' wsat='20'", {}, {}, false},
		{"wsat='20'", {}, {}, false},
		{"w80='-1' wsat='20'", {}, {}, true},
	};
	for (const Case & c : cases) {
		MV::Material m;
		// Lambda, rho and cT are given in every row, so that the only possible error is that of
		// the isotherm.
		QString err = readItem(QString("<Material id='1' name='M' lambda='1' rho='2' cT='3' %1/>").arg(c.attributes), m);
		EXPECT_EQ(!err.isEmpty(), c.readerError) << c.attributes;
		if (c.readerError) {
			EXPECT_EQ(err, "Invalid sorption isotherm data for material for material name 'M'.");
		}
		// Must be an ASSERT, as the loop below indexes both lists by the expected size.
		ASSERT_EQ(m.m_sorptionIsotherm.x().size(), c.rh.size()) << c.attributes;
		for (std::size_t i = 0; i < c.rh.size(); ++i) {
			EXPECT_NEAR(m.m_sorptionIsotherm.x()[i], c.rh[i], 1e-12) << c.attributes;
			EXPECT_NEAR(m.m_sorptionIsotherm.y()[i], c.w[i], 1e-12) << c.attributes;
		}
		if (!c.rh.empty()) {
			EXPECT_TRUE(m.m_sorptionIsothermReverse.valid());
			// The reverse spline has the axes swapped and gives the humidity for a moisture
			// content. That needs contents that rise strictly.
			EXPECT_EQ(m.m_sorptionIsothermReverse.x(), m.m_sorptionIsotherm.y());
		}
	}

	// only w80, wsat and extra points are written, each at its own relative humidity; the 92 % point is rebuilt
	MV::Material m;
	readItem(QString("<Material id='1' name='M' lambda='1' rho='2' cT='3' w33.3='2' w80='10' wsat='20'/>"), m);
	QString xml = writeItem(m);
	EXPECT_NE(xml.indexOf("w33.3=\"2\" w80=\"10\" wsat=\"20\""), -1) << xml.toStdString();
	EXPECT_EQ(xml.indexOf("w92"), -1);
	MV::Material back;
	EXPECT_TRUE(readItem(xml, back).isEmpty());
	// The attribute name carries the humidity in percent, so "w33.3" must keep enough digits to
	// give exactly the same double. Index 1 is that point, since index 0 is the one at humidity 0.
	EXPECT_EQ(back.m_sorptionIsotherm.x()[1], 33.3 / 100);

	MV::Material none;
	readItem(QString("<Material id='1' name='M' lambda='1' rho='2' cT='3'/>"), none);
	EXPECT_EQ(writeItem(none).indexOf("wsat"), -1);

	// moisture content falling with rising humidity cannot be inverted
	MV::Material falling;
	// 12 at 50 % and 10 at 80 % fall. This case arrives as an exception and not as a reader error
	// like the negative w80, so a caller has to deal with both.
	EXPECT_THROW(readItem(QString("<Material id='1' name='M' lambda='1' rho='2' cT='3' w50='12' w80='10' wsat='20'/>"),
						  falling), ZEP::Exception);
}


TEST(Material, AttributesValidityAndComparison) {
	MV::Material m;
	QString err = readItem(QString("<Material id='-4' category='99' name='M' rho='2' cT='3'/>"), m);
	EXPECT_EQ(err, "Invalid value for attribute 'lambda'.");
	// After the error the material keeps its default lambda, and the negative id, which an
	// unsigned number cannot hold, has become 0.
	EXPECT_EQ(m.m_lambda, 0.1);
	EXPECT_EQ(m.m_id, 0u);
	// Reading keeps the number 99 and only its text falls back to "Miscellaneous". The constructor
	// treats such a number differently and turns it, like 0, into 13.
	EXPECT_EQ(m.m_category.m_category, 99u);
	EXPECT_EQ(m.m_category.toString(), "Miscellaneous");
	EXPECT_EQ(MV::MaterialCategory(99u).m_category, 13u);
	EXPECT_EQ(MV::MaterialCategory(0u).m_category, 13u);

	struct ValidCase { double lambda, rho, cT, hpcm, tpcm; bool valid; };
	// m_TPCMLow counts only when m_HPCM is not 0: 101 is accepted with 0 but refused with 150000,
	// where 100 still passes.
	const ValidCase vc[] = {
		{1e-6, 1800, 780, 0, 23, false}, {10000, 1800, 780, 0, 23, true}, {1, 0.5, 780, 0, 23, false},
		{1, 1800, 780, 0, 101, true}, {1, 1800, 780, 150000, 101, false}, {1, 1800, 780, 150000, 100, true},
		{1, 1800, 0.5, 0, 23, false}, {1, 1800, 780, -1, 23, false},
	};
	for (const ValidCase & c : vc) {
		MV::Material v("V", c.lambda, c.rho, c.cT);
		v.m_HPCM = c.hpcm;
		v.m_TPCMLow = c.tpcm;
		EXPECT_EQ(v.isValid(), c.valid) << c.lambda << " " << c.rho << " " << c.cT << " " << c.hpcm;
	}

	MV::Material a("en:Brick|de:Ziegel", 0.8, 1800, 1000);
	MV::Material b = a;
	// Id, category and comment do not take part in the comparison, but lambda does without any
	// tolerance: a difference of 1e-9 is enough.
	b.m_id = 5;
	b.m_category = MV::MaterialCategory(3u);
	b.setText(MV::Material::COMMENT, "en", "other");
	EXPECT_TRUE(a == b);
	b.m_lambda += 1e-9;
	EXPECT_FALSE(a == b);

	// The columns are 30 characters wide: "Brick" has 5 and gets 25 blanks, "Miscellaneous" has 13
	// and gets 17. The conductivity is shown with three decimals.
	const QString pad29(29, ' ');
	EXPECT_EQ(MV::Material("Brick", 0.8, 1800, 1000).fullText(),
			  "Brick" + QString(25, ' ') + "|" + pad29 + "Miscellaneous" + QString(17, ' ') + "|" + pad29 +
			  " 1800 kg/m3 0.800 W/mK");

	// With equal names the density decides, 500 before 800. Names compare by character code, so
	// the capital "Z" (90) comes before the small "a" (97).
	MV::Material light("Brick", 1, 500, 1000), heavy("Brick", 1, 800, 1000), upper("Zebra", 1, 1, 1), lower("apple", 1, 1, 1);
	EXPECT_TRUE(light < heavy);
	EXPECT_FALSE(heavy < light);
	EXPECT_TRUE(upper < lower);

	MV::Material t;
	t.setTextString(MV::Material::COMMENT, "de:Kommentar|fr:commentaire");
	EXPECT_EQ(t.text(MV::Material::COMMENT), "Kommentar");
	// An empty string clears a further text completely, whereas an empty name string becomes
	// "unnamed".
	t.setTextString(MV::Material::COMMENT, "");
	EXPECT_TRUE(t.m_comment.isEmpty());
	EXPECT_EQ(t.textString(MV::Material::COMMENT), "");

	// all texts survive writing and reading
	MV::Material full("en:Stone|de:Stein", 2.3, 2600, 1000);
	full.m_id = 12;
	full.setTextString(MV::Material::SOURCE, "en:src|de:Quelle");
	full.setTextString(MV::Material::PRODUCER, "Maker");
	MV::Material fullBack;
	EXPECT_TRUE(readItem(writeItem(full), fullBack).isEmpty());
	EXPECT_TRUE(fullBack == full);
	// Checked separately, because the comparison above ignores the id.
	EXPECT_EQ(fullBack.m_id, 12u);
	EXPECT_EQ(fullBack.m_source, full.m_source);
	EXPECT_EQ(fullBack.text(MV::Material::PRODUCER), "Maker");
}


TEST(ConstructionType, WritingReadingAndKinds) {
	MV::ConstructionType ct;
	EXPECT_EQ(writeItem(ct), "<ConstructionType name=\"unnamed\" id=\"0\" Insulation=\"4\" Materials=\"6\" "
							 "Construction=\"8\"><Layers/></ConstructionType>");

	// a kind that is no number is a reader error, not kind 0
	struct KindCase { const char * attributes; int ik, mk, ck; const char * error; };
	// A number above the range becomes the last kind: 9 gives 4, 12 gives 8 and 7 gives 6. A
	// negative number or a word is an error instead.
	const KindCase kc[] = {
		{"Insulation='9' Construction='8'", 4, 6, 8, ""}, {"Construction='12'", 4, 6, 8, ""},
		{"Insulation='-1' Construction='12'", 0, 6, 8, "Invalid value for attribute 'Insulation'."},
		{"Materials='5' Insulation='abc' Construction='7'", 0, 5, 8, "Invalid value for attribute 'Insulation'."},
		{"Materials='7'", 4, 6, 8, ""},
	};
	for (const KindCase & c : kc) {
		MV::ConstructionType k;
		EXPECT_EQ(readItem(QString("<ConstructionType id='1' %1/>").arg(c.attributes), k), QString(c.error));
		// Kinds are compared only after a reading without error, so the numbers in the two error
		// rows are not checked.
		if (*c.error != '\0')
			continue;
		EXPECT_EQ(int(k.m_insulationKind), c.ik) << c.attributes;
		EXPECT_EQ(int(k.m_materialKind), c.mk) << c.attributes;
		EXPECT_EQ(int(k.m_constructionKind), c.ck) << c.attributes;
	}
	EXPECT_EQ(MV::ConstructionType::insulationKindString(MV::ConstructionType::InsulationKind(5)), "Unknown");
	EXPECT_EQ(MV::ConstructionType::materialKindString(MV::ConstructionType::MaterialKind(7)), "Unknown");
	EXPECT_EQ(MV::ConstructionType::constructionKindString(MV::ConstructionType::ConstructionKind(9)), "Unknown");
	EXPECT_EQ(MV::ConstructionType::constructionKindString(MV::ConstructionType::CK_CEILING), "Ceiling");

	MV::ConstructionType layers;
	EXPECT_TRUE(readItem(QString("<ConstructionType id='3' name='W' UserKey1='k1'><Layers><Layer materialId='1' d='0.2'/>"
								 "<Other d='0.1'/></Layers><Unknown/><Layers><Layer d='0.05'/></Layers></ConstructionType>"),
						 layers).isEmpty());
	// Every child of Layers is a layer whatever its name, so Other adds 0.1, and a second Layers
	// element appends to the first. A missing materialId is read as 0, which gives the ids 1, 0,
	// 0.
	EXPECT_EQ(layers.m_materialIds, std::vector<unsigned int>({1, 0, 0}));
	EXPECT_EQ(layers.m_d, std::vector<double>({0.2, 0.1, 0.05}));
	EXPECT_EQ(layers.m_userKey1, "k1");
	MV::ConstructionType back;
	readItem(writeItem(layers), back);
	EXPECT_TRUE(back == layers);
	EXPECT_EQ(back.m_userKey1, "k1");
	EXPECT_EQ(back.m_id, 3u);

	MV::ConstructionType broken;
	EXPECT_EQ(readItem(QString("<ConstructionType id='3'><Layers><Layer materialId='1' d='0.2'/><Layer materialId='2'/>"
							   "<Layer materialId='3' d='1'/></Layers></ConstructionType>"), broken),
			  "Invalid value for attribute 'd'.");
	// The second layer has no d. Its id is not stored either, so no id is left without a
	// thickness, and the third layer is no longer read.
	EXPECT_EQ(broken.m_materialIds, std::vector<unsigned int>({1}));

	MV::ConstructionType a, b;
	a.m_materialIds = {1, 2};
	a.m_d = {0.365, 0.1};
	b = a;
	b.m_id = 9;
	b.m_insulationKind = MV::ConstructionType::IK_CORE_INSULATED;
	b.m_userKey2 = "x";
	EXPECT_TRUE(a == b);
	// Thicknesses are compared with a tolerance: a difference of 0.00009 is still equal, one of
	// 0.0002 is not.
	b.m_d[0] = 0.36509;
	EXPECT_TRUE(a == b);
	b.m_d[0] = 0.3652;
	EXPECT_FALSE(a == b);
	b = a;
	// Ids and thicknesses are swapped together, so the layers are the same and only their order
	// differs. That alone makes the constructions unequal.
	std::swap(b.m_materialIds[0], b.m_materialIds[1]);
	std::swap(b.m_d[0], b.m_d[1]);
	EXPECT_FALSE(a == b);
}


TEST(WindowType, WritingReadingAndValidity) {
	MV::WindowType w;
	EXPECT_TRUE(w.isValid());
	EXPECT_EQ(writeItem(w), "<WindowType id=\"0\" name=\"de:&lt;Neuer Fenstertyp&gt;|en:&lt;New Window Type&gt;\" "
							"f=\"0.9\" g=\"0.65\" U=\"1.8\" GlazingKind=\"5\"/>");
	std::vector<double> x, y;
	w.generateShgcSplineData(x, y);
	// Without a table of its own the window gives a flat curve of 1 from 0 to 90 degrees, and the
	// element written above contains no LinearSpline.
	EXPECT_EQ(x, std::vector<double>({0, 90}));
	EXPECT_EQ(y, std::vector<double>({1, 1}));

	MV::WindowType k;
	readItem(QString("<WindowType id='1' f='1' g='0' U='1' GlazingKind='7'/>"), k);
	EXPECT_EQ(k.m_glazingKind, MV::WindowType::GK_MISCELLANEOUS);
	readItem(QString("<WindowType id='1' f='1' g='0' U='1' GlazingKind='abc'/>"), k);
	EXPECT_EQ(k.m_glazingKind, MV::WindowType::GK_SINGLE_GLAZING);
	EXPECT_EQ(MV::WindowType::glazingKindString(MV::WindowType::GlazingKind(9)), "Miscellaneous");
	EXPECT_EQ(MV::WindowType::glazingKindString(MV::WindowType::GK_QUADRUPLE_GLAZING), "Quadrouple glazing");

	struct ValidCase { double f, g, U; std::vector<double> x, y; bool valid; };
	// The limits f = 1 and g = 0 are allowed, U = 0 is not. A table needs more than one point;
	// those starting at 0.9 or 1.2 are refused, while one starting at 1 may rise again later, as
	// 0.9 to 0.95 does.
	const ValidCase vc[] = {
		{1, 0, 1, {}, {}, true}, {1.01, 0.5, 1, {}, {}, false}, {0.5, -0.01, 1, {}, {}, false}, {0.5, 0.5, 0, {}, {}, false},
		{0.5, 0.5, 1, {0}, {1}, false}, {0.5, 0.5, 1, {0, 45, 90}, {1, 0.9, 0.95}, true},
		{0.5, 0.5, 1, {0, 90}, {0.9, 1}, false}, {0.5, 0.5, 1, {0, 45, 90}, {1.2, 1, 0}, false},
	};
	for (const ValidCase & c : vc) {
		MV::WindowType v("W", c.f, c.g, c.U);
		if (!c.x.empty())
			v.m_relativeSHGC.setValues(c.x, c.y);
		EXPECT_EQ(v.isValid(), c.valid) << c.f << " " << c.g << " " << c.U << " " << c.x.size();
	}

	MV::WindowType shgc("en:Glass|de:Glas", 0.7, 0.6, 1.3);
	shgc.m_id = 4;
	shgc.m_userKey = "key";
	shgc.m_relativeSHGC.setValues({0, 60, 90}, {1, 0.95, 0});
	QString xml = writeItem(shgc);
	// The item holds fractions but the file holds percent, so 0.95 is written as 95.
	EXPECT_NE(xml.indexOf("<X unit=\"Deg\">0 60 90</X><Y unit=\"%\">100 95 0</Y>"), -1) << xml.toStdString();
	MV::WindowType back;
	EXPECT_TRUE(readItem(xml, back).isEmpty());
	EXPECT_EQ(back.nameString(), shgc.nameString());
	EXPECT_EQ(back.m_frameFactor, shgc.m_frameFactor);
	EXPECT_EQ(back.m_shgc, shgc.m_shgc);
	EXPECT_EQ(back.m_uValue, shgc.m_uValue);
	EXPECT_TRUE(back == shgc);
	EXPECT_EQ(back.m_relativeSHGC.x(), shgc.m_relativeSHGC.x());
	EXPECT_NEAR(back.m_relativeSHGC.y()[1], 0.95, 1e-12);
	EXPECT_EQ(back.m_userKey, "key");
	back.m_uValue += 1e-9;
	EXPECT_FALSE(back == shgc);

	// every fraction of the table comes back: in percent with the digits that give it back, or,
	// where no percent number does, as the fractions themselves
	auto noPercentGivesBack = [](double f) {
		// Rounding can put the right percent number next to f * 100, so the search starts two
		// doubles below it and tries five neighbours, up to two above.
		double p = std::nextafter(std::nextafter(f * 100, 0.0), 0.0);
		for (int i = 0; i < 5; ++i, p = std::nextafter(p, 200.0))
			if (p / 100 == f)
				return false;
		return true;
	};
	// Near 90 neighbouring percent numbers are 1.42e-14 apart, which is 1.42e-16 after dividing by
	// 100, while fractions near 0.9 are only 1.11e-16 apart. Some fractions are therefore missed,
	// and stepping up one double at a time finds one soon.
	double unreachable = 0.9;
	while (!noPercentGivesBack(unreachable))
		unreachable = std::nextafter(unreachable, 1.0);
	// The unit holds for the whole table: a single fraction that percent cannot give back switches
	// all of its values to "---".
	const struct { std::vector<double> x, y; const char * unit; } tables[] = {
		{{0, 30, 60, 90}, {1, 0.85, 0.62, 0}, "%"},
		// 0.123 as typed on the window page: 12.3 / 100 is the double next to it
		{{0, 30, 60, 90}, {1, 0.85, 0.123, 0}, "---"},
		{{0, 45, 80, 90}, {1, unreachable, 0.5, 0}, "---"},
	};
	for (const auto & t : tables) {
		MV::WindowType w("W", 0.7, 0.6, 1.3);
		w.m_relativeSHGC.setValues(t.x, t.y);
		const QString text = writeItem(w);
		EXPECT_NE(text.indexOf(QString("<Y unit=\"%1\">").arg(t.unit)), -1) << text.toStdString();
		MV::WindowType read;
		EXPECT_EQ(readItem(text, read), QString());
		// Compared exactly and without a tolerance, as the choice between the two units serves
		// just that.
		EXPECT_EQ(read.m_relativeSHGC.y(), t.y) << text.toStdString();
	}
}


TEST(WindowType, ReaderErrors) {
	const QString head = "<WindowType id='7' f='0.7' g='0.6' U='1.3'>";
	struct Case { QString body; QString error; bool tableSet; };
	const Case cases[] = {
		{"<LinearSpline name='Other'><X unit='Deg'>0 90</X><Y unit='%'>100 50</Y></LinearSpline>",
		 "Error reading LinearSpline data from WindowType parameter with id='7', unknown function 'Other'.", false},
		// a unit error ends the reading: no table of another unit is taken
		{"<LinearSpline name='RelativeSHGC'><X unit='Rad'>0 1</X><Y unit='%'>100 50</Y></LinearSpline>",
		 "Invalid x-value unit for LinearSpline of RelativeSHGC parameter.", false},
		{"<LinearSpline name='RelativeSHGC'><X unit='Deg'>0 90</X><Y unit='1/10'>10 5</Y></LinearSpline>",
		 "Invalid y-value unit for LinearSpline of RelativeSHGC parameter.", false},
		// the fractions themselves, which a writer gives where percent numbers could not give them back
		{"<LinearSpline name='RelativeSHGC'><X unit='Deg'>0 90</X><Y unit='---'>1 0.5</Y></LinearSpline>", "", true},
		{"<LinearSpline name='RelativeSHGC'><X unit='Deg'>0 90</X><Y>100 50</Y></LinearSpline>",
		 "Invalid y-value unit for LinearSpline of RelativeSHGC parameter.", false},
		{"<LinearSpline name='RelativeSHGC'><X unit='Deg'>0 90 45</X><Y unit='%'>100 50 60</Y></LinearSpline>",
		 "Error reading LinearSpline data from WindowType parameter with id='7'.", false},
		{"<Other><Deep/></Other>", "", false},
	};
	for (const Case & c : cases) {
		dbtest::CapturingHandler h; // the spline's own error goes to the log
		MV::WindowType w;
		EXPECT_EQ(readItem(head + c.body + "</WindowType>", w), c.error);
		// A new window has no table, so the size tells whether the one in the text was taken.
		EXPECT_EQ(w.m_relativeSHGC.size() > 0, c.tableSet) << c.error.toStdString();
	}
	MV::WindowType noG;
	noG.m_uValue = 2.5;
	EXPECT_EQ(readItem(QString("<WindowType id='1' f='0.7' U='1.1' UserKey='k'/>"), noG), "Invalid value for attribute 'g'.");
	// The error of the missing g stops the reading of U, so 1.1 is not taken although it is valid.
	// The user key is still read after the error.
	EXPECT_EQ(noG.m_uValue, 2.5);
	EXPECT_EQ(noG.m_userKey, "k");
}


TEST(ShadingType, WritingReadingAndValidity) {
	MV::ShadingType s;
	EXPECT_TRUE(s.isValid());
	EXPECT_EQ(writeItem(s), "<ShadingType id=\"0\" name=\"de:&lt;Neuer Verschattungstyp&gt;|en:&lt;New Shading Type&gt;\" z=\"1\"/>");
	// Both ends of the range are allowed: 0 here and 1 as the default checked above.
	EXPECT_TRUE(MV::ShadingType("a", 0).isValid());
	EXPECT_FALSE(MV::ShadingType("a", -0.01).isValid());
	EXPECT_FALSE(MV::ShadingType("a", 1.5).isValid());

	MV::ShadingType high;
	QXmlStreamReader r("<L><ShadingType id='2' name='Blind' z='1.5'><Child><X/></Child></ShadingType><Next/></L>");
	// Two steps, first to L and then to ShadingType, as readXML() expects to start on the item's
	// own tag. It must end on the matching end tag, past the nested children, so that whoever
	// reads the list can go on with Next.
	r.readNextStartElement();
	r.readNextStartElement();
	high.readXML(r);
	EXPECT_FALSE(r.hasError());
	EXPECT_TRUE(r.isEndElement());
	EXPECT_EQ(r.name().toString(), "ShadingType");
	// A z of 1.5 is read without an error. The range is checked by isValid() alone, so it has to
	// be called after reading.
	EXPECT_FALSE(high.isValid());

	MV::ShadingType noZ;
	EXPECT_EQ(readItem(QString("<ShadingType id='2'/>"), noZ), "Invalid value for attribute 'z'.");

	MV::ShadingType a("Blind", 0.3), b("Blind", 0.3), c("Blind", 0.31);
	b.m_id = 8;
	EXPECT_TRUE(a == b);
	EXPECT_FALSE(a == c);
}
