// Quantity colours, contrast colour, first-paragraph alignment and font weights.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <Pavix_Colors.h>
#include <Pavix_FontWeight.h>
#include <Pavix_Style.h>

#include "AppSupportTestUtils.h"

namespace {

// The pointer itself is not used again; its initialiser registers the environment during static
// initialisation, since GoogleTest wants global environments added before RUN_ALL_TESTS().
// GoogleTest takes ownership, so it must not be deleted here.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

} // namespace

TEST(SharedColors, constants) {
	struct Case { const QColor & c; const char * name; };
	const Case cases[] = {
		{ Pavix::ColorHeat, "#e00000" }, { Pavix::ColorVapor, "#5e8deb" }, { Pavix::ColorWater, "#0000d5" },
		{ Pavix::ColorAir, "#aecccc" }, { Pavix::ColorVOC, "#442222" }, { Pavix::ColorSalt, "#aaaaaa" },
	};
	for (const Case & c : cases) {
		EXPECT_EQ(c.c.name(), QString(c.name));
		// QColor::name() leaves the alpha value out, so opacity needs a check of its own.
		EXPECT_EQ(c.c.alpha(), 255);
	}
	EXPECT_EQ(Pavix::Style::EditFieldBackground, QString("#f9f6c8"));
	EXPECT_EQ(Pavix::Style::ErrorEditFieldBackground, QString("#ff7777"));
	EXPECT_EQ(Pavix::Style::ReadOnlyEditFieldBackground, QString("#d6e9ff"));
	EXPECT_EQ(Pavix::Style::AlternativeBackgroundBright, QString("#fff4b8"));
	EXPECT_EQ(Pavix::Style::AlternativeBackgroundDark, QString("#ffe49d"));
	EXPECT_TRUE(QColor(Pavix::Style::ToolBoxPageEdge).isValid());
}

TEST(SharedColors, contrastColor) {
	// A preferred colour that is neither black nor white shows whether it was returned or the
	// white fallback was.
	const QColor preferred("#123456");
	struct Case { QColor bg; bool light; };
	const Case cases[] = {
		{ QColor(Qt::white), true },
		{ QColor(Qt::black), false },
		{ QColor("#0000ff"), false },	// L = 0.0722
		{ QColor("#ff0000"), false },	// L = 0.2126
		{ QColor("#00ff00"), true },	// L = 0.7152
		{ QColor::fromRgbF(0.5, 0.5, 0.5), false },	// L about 0.22
		{ QColor(255, 255, 255, 0), true },		// alpha plays no part
	};
	// Expected results follow linearised luminance, not plain channel values: a grey of 0.5 has a
	// luminance of about 0.22 and still gets white, while green at 0.7152 gets the preferred
	// colour.
	for (const Case & c : cases)
		EXPECT_EQ(Pavix::contrastColor(c.bg, preferred), c.light ? preferred : QColor(Qt::white)) << c.bg.name().toStdString();
}

TEST(SharedColors, setAlignmentFirstParagraphOnly) {
	const Qt::Alignment align = Qt::AlignRight | Qt::AlignBottom;

	QTextDocument empty;
	Pavix::setAlignment(&empty, align);	// no crash, nothing laid out
	Pavix::setAlignment(nullptr, align);

	QTextDocument notLaidOut;
	notLaidOut.setPlainText("one\ntwo");
	// Setting plain text does not lay it out yet. The assertion secures the case meant here: a
	// first block without lines, whose alignment must stay at the default.
	ASSERT_EQ(notLaidOut.firstBlock().layout()->lineCount(), 0);
	Pavix::setAlignment(&notLaidOut, align);
	EXPECT_EQ(notLaidOut.firstBlock().layout()->textOption().alignment(), notLaidOut.defaultTextOption().alignment());

	QTextDocument doc;
	doc.setPlainText("first\nsecond\nthird");
	doc.setTextWidth(200);
	doc.size();	// forces the layout
	ASSERT_GT(doc.firstBlock().layout()->lineCount(), 0);
	// The second paragraph's alignment is kept for comparison, to show that the change stops after
	// the first.
	const Qt::Alignment before = doc.firstBlock().next().layout()->textOption().alignment();
	Pavix::setAlignment(&doc, align);
	EXPECT_EQ(doc.firstBlock().layout()->textOption().alignment(), align);
	EXPECT_EQ(doc.firstBlock().next().layout()->textOption().alignment(), before);
	// Changing the document's default option instead would align every paragraph, so it must stay
	// untouched.
	EXPECT_NE(doc.defaultTextOption().alignment(), align);
}

TEST(FontWeight, mapsHundredScale) {
	struct Case { int w; QFont::Weight expected; };
	// Values round to the nearest hundred, so 649 gives 600 and 651 gives 700. Anything outside
	// 100 to 900 is clamped: -20 becomes Thin and 5000 becomes Black.
	const Case cases[] = {
		{ 400, QFont::Normal }, { 500, QFont::Medium }, { 600, QFont::DemiBold }, { 700, QFont::Bold },
		{ 100, QFont::Thin }, { 900, QFont::Black }, { 0, QFont::Thin }, { 5000, QFont::Black },
		{ 649, QFont::DemiBold }, { 651, QFont::Bold }, { -20, QFont::Thin },
	};
	for (const Case & c : cases)
		EXPECT_EQ(Pavix::fontWeight(c.w), c.expected) << c.w;
	QFont f;
	Pavix::setFontWeight(f, 700);
	EXPECT_TRUE(f.bold());
}
