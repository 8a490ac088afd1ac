// Text frames: measuring and drawing HTML text, the width table and line metrics.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <Pavix_TextFrame.h>
#include <Pavix_TextFrameInformations.h>
#include <Pavix_TextFrameUtils.h>
#include <Pavix_TextFrameWidgetBase.h>
#include <Pavix_TextProperties.h>

#include "AppSupportTestUtils.h"

namespace {

// Registered during static initialisation, so GoogleTest knows the environment before any test
// runs. GoogleTest takes ownership of the object, so nothing here may delete it.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

// Long enough to wrap several times at small widths, with one bold word so that measuring has to
// handle mixed formats. Several expectations below depend on its length.
const char * const SENTENCE =
	"The quick brown fox jumps over the lazy dog while the <b>wall</b> heats up slowly in the afternoon sun.";

// A new QImage has uninitialised pixels, so the fill is what makes a later search for non-white
// pixels meaningful.
QImage whiteImage(int w, int h) {
	QImage img(w, h, QImage::Format_ARGB32);
	img.fill(Qt::white);
	return img;
}

/*! Bounding box of all pixels that are not white. */
QRect inkRect(const QImage & img) {
	// Starts as a null rectangle, and uniting with a null rectangle yields the other operand. An
	// image without ink therefore returns an invalid rectangle, which callers can test with
	// isValid().
	QRect r;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (img.pixel(x, y) != qRgb(255, 255, 255))
				r |= QRect(x, y, 1, 1);
	return r;
}

// Reference line count, taken straight from Qt's layout. The margin is set to 0 so that the whole
// width is available to the text. The result of idealWidth() is dropped on purpose: the call makes
// Qt finish the layout, and before that the blocks may report no lines.
int linesAt(QTextDocument & doc, const QString & html, double width) {
	doc.setHtml(html);
	doc.setDocumentMargin(0);
	doc.setTextWidth(width);
	doc.idealWidth();
	int lines = 0;
	for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
		lines += b.layout()->lineCount();
	return lines;
}

} // namespace


TEST(TextFrame, DocumentOwnershipAndClone) {
	// QPointer turns null when its object is destroyed, so it can observe the deletion of a
	// document that the frame created for itself.
	QPointer<QTextDocument> own;
	{
		Pavix::TextFrame frame;
		own = frame.textDocument();
		ASSERT_FALSE(own.isNull());
	}
	EXPECT_TRUE(own.isNull());

	// The document and the parent are declared outside the inner scope so that they outlive the
	// frame. The frame lives on the stack and must go first, because a QObject parent deletes the
	// children it still has.
	QTextDocument shared;
	QObject parent;
	QPointer<QTextDocument> sharedPtr(&shared);
	{
		Pavix::TextFrame frame(&shared, &parent);
		frame.setText("<p>abc</p>");
		frame.setLeftMargin(3);
		frame.setRightMargin(4);
		frame.setAlignment(Qt::AlignRight);
		frame.setBackgroundColor(Qt::yellow);
		frame.setFontColor(Qt::blue);
		int signals_ = 0;
		// The clone gets the same parent and the same document pointer as the source, while text,
		// margins, alignment and colours are carried over as values.
		std::unique_ptr<Pavix::TextFrame> copy(frame.clone());
		QObject::connect(copy.get(), &Pavix::TextFrame::changed, [&]{ ++signals_; });
		EXPECT_EQ(copy->parent(), &parent);
		EXPECT_EQ(copy->textDocument(), &shared);
		EXPECT_EQ(copy->text(), frame.text());
		EXPECT_EQ(copy->leftMargin(), 3);
		EXPECT_EQ(copy->rightMargin(), 4);
		EXPECT_EQ(copy->alignment(), Qt::AlignRight);
		EXPECT_EQ(copy->backgroundColor(), QColor(Qt::yellow));
		EXPECT_EQ(copy->fontColor(), QColor(Qt::blue));
		EXPECT_EQ(signals_, 0);
		// Detaching leaves the unique_ptr as the only owner of the copy, which is then deleted at
		// the end of this scope.
		copy->setParent(nullptr);
	}
	// A document passed in from outside is not owned: it survives the end of both the frame and
	// its clone.
	EXPECT_FALSE(sharedPtr.isNull());
}


TEST(TextFrame, ChangedSignalOnlyForTextAndMargins) {
	Pavix::TextFrame frame;
	// The defaults matter for the cases below: the alignment and both colours are set to values
	// that differ from them, so a count of 0 cannot come from setting an unchanged value.
	EXPECT_EQ(frame.backgroundColor(), QColor(Qt::transparent));
	EXPECT_EQ(frame.fontColor(), QColor(Qt::black));
	EXPECT_EQ(frame.alignment(), Qt::Alignment());
	int count = 0;
	QObject::connect(&frame, &Pavix::TextFrame::changed, [&]{ ++count; });
	struct Case { const char * what; std::function<void()> call; int expected; };
	const Case cases[] = {
		{"setText",				[&]{ frame.setText("x"); },					1},
		{"setLeftMargin",		[&]{ frame.setLeftMargin(2); },				1},
		{"setRightMargin",		[&]{ frame.setRightMargin(2); },			1},
		{"setAlignment",		[&]{ frame.setAlignment(Qt::AlignCenter); },	0},
		{"setBackgroundColor",	[&]{ frame.setBackgroundColor(Qt::red); },	0},
		{"setFontColor",		[&]{ frame.setFontColor(Qt::red); },		0},
	};
	for (const Case & c : cases) {
		// The counter is reset for each case, so every expected value stands for one setter call
		// alone.
		count = 0;
		c.call();
		EXPECT_EQ(count, c.expected) << c.what;
	}
}


TEST(TextFrame, MeasuringOnDevices) {
	QTextDocument doc;
	Pavix::TextFrame frame(&doc);

	// an empty text does not touch the document
	doc.setPlainText("keep");
	// A null text yields a null rectangle before the document is written to, so the content set
	// above is still there.
	EXPECT_TRUE(frame.textRect(QString(), 100).isNull());
	EXPECT_EQ(doc.toPlainText(), QString("keep"));

	QImage img = whiteImage(800, 100);
	// Three copies make the text wider than the 800 pixel image, so that it has to wrap even at
	// the full device width.
	frame.setText(QString(SENTENCE) + " " + SENTENCE + " " + SENTENCE);
	// Without a paint device there is nothing to measure against, and the result is a null
	// rectangle.
	EXPECT_TRUE(frame.frameRect(nullptr, 300).isNull());

	// A width of 0 stands for the width of the device. The image is 800 pixels wide, so 0 and 800
	// must give the same rectangle.
	QRectF full = frame.frameRect(&img, 0);
	QRectF at800 = frame.frameRect(&img, 800);
	EXPECT_EQ(full, at800);
	EXPECT_EQ(full.topLeft(), QPointF(0, 0));
	EXPECT_LE(full.width(), 800);
	EXPECT_GT(full.width(), 700); // wrapped close to the device width

	QRectF narrow = frame.frameRect(&img, 200);
	EXPECT_LE(narrow.width(), 200);
	EXPECT_GT(narrow.height(), full.height());
	// textRect() takes the text as an argument and no device, yet it must agree with frameRect()
	// for the same text and width.
	EXPECT_EQ(frame.textRect(frame.text(), 200), narrow);
}


TEST(TextFrame, DrawAtPosition) {
	QImage img = whiteImage(300, 100);
	Pavix::TextFrame frame;
	frame.setText("<b>XXXX</b>");
	{
		QPainter p;
		// A default-constructed painter has no device and is not active until begin(). The call
		// has to return without drawing.
		frame.drawFrame(&p, QPointF(0, 0), 200); // inactive painter: nothing happens
		// The painter's destructor ends painting at the closing brace, before the pixels are read.
		p.begin(&img);
		frame.drawFrame(&p, QPointF(50, 20), 200);
	}
	QRect ink = inkRect(img);
	ASSERT_TRUE(ink.isValid());
	// Ink must start at or after the given position. The limit of 60 leaves up to 10 pixels for
	// the space in front of the first glyph.
	EXPECT_GE(ink.left(), 50);
	EXPECT_GE(ink.top(), 20);
	EXPECT_LT(ink.left(), 60);
	// text without a colour of its own is black
	int darkest = 255;
	// The largest channel decides how dark a pixel is, so only near-black counts: pure blue (0, 0,
	// 255) gives 255, black gives 0. Taking the minimum over the box ignores the grey pixels of
	// smoothed edges.
	for (int y = ink.top(); y <= ink.bottom(); ++y)
		for (int x = ink.left(); x <= ink.right(); ++x)
			darkest = std::min(darkest, qMax(qRed(img.pixel(x, y)), qMax(qGreen(img.pixel(x, y)), qBlue(img.pixel(x, y)))));
	EXPECT_LT(darkest, 40);
}


TEST(TextFrame, DocumentHelpers) {
	QTextDocument doc;
	doc.setHtml("<p>one two three four five six seven</p><p>eight</p><p></p>");
	// Narrow enough to break the first paragraph into several lines, so that the size compared
	// below covers wrapped text as well as the empty last paragraph.
	doc.setTextWidth(40);
	EXPECT_TRUE(Pavix::checkValidLayout(&doc));
	EXPECT_EQ(Pavix::totalTextSize(&doc), doc.documentLayout()->documentSize());
}


// Gives each test its own document. The pixel step is static and thus shared by all instances, so
// TearDown() sets it back to 5; it also runs after a failed ASSERT, and no step leaks into the
// next test.
class TextFrameInformationsTest : public testing::Test {
protected:
	void TearDown() override { Pavix::TextFrameInformations::m_pixelStep = 5; }
	QTextDocument m_doc;
};


// Checks the table as a chain from wide to narrow: an entry holds for widths from its m_width up
// to its m_widthMax, and m_widthMax equals the m_width of the entry before it. This leaves no
// gaps, and the line count grows with each entry.
TEST_F(TextFrameInformationsTest, WidthTableMatchesDirectLayout) {
	const QString html = QString("<p>%1</p><p>Second paragraph, short.</p>").arg(SENTENCE);
	for (int step : {5, 1, 37}) {
		Pavix::TextFrameInformations::m_pixelStep = step;
		Pavix::TextFrameInformations info(&m_doc, html, true);
		const auto & table = info.infoVect();
		ASSERT_GT(table.size(), 3u) << step;
		// The first entry is the unwrapped text, so its upper bound is a number larger than any
		// real width.
		EXPECT_EQ(table.front().m_widthMax, 1e10);
		EXPECT_LE(table.back().m_width, 10);
		for (size_t i = 1; i < table.size(); ++i) {
			EXPECT_GT(table[i].m_lineCount, table[i - 1].m_lineCount) << step << " entry " << i;
			EXPECT_EQ(table[i].m_widthMax, table[i - 1].m_width) << step << " entry " << i;
			EXPECT_TRUE(table[i].isValid());
		}
		// every width down to the longest word gets the line count of a direct layout (narrower,
		// words break anywhere and the line count no longer grows steadily)
		QTextDocument check;
		// Moving by 3 pixels also probes widths that lie between the scan steps of 5 and 37, where
		// a coarse table could be off. The loop runs up to 20 pixels past the unwrapped width to
		// cover the first entry as well.
		for (int w = 80; w < table.front().m_width + 20; w += 3) {
			Pavix::TextFrameInformations::TextFrameInfo fromTable = info.sizeForMaximumWidth(w, false);
			EXPECT_EQ(fromTable.m_lineCount, linesAt(check, html, w)) << "step " << step << " width " << w;
		}
	}
}


TEST_F(TextFrameInformationsTest, LookupCases) {
	Pavix::TextFrameInformations info(&m_doc, SENTENCE, true);
	// A copy rather than a reference, so the expected values stay fixed while info is queried.
	const auto table = info.infoVect();
	ASSERT_GT(table.size(), 2u);
	// The lower bound belongs to an entry and the upper one does not: a width equal to
	// mid.m_widthMax is also table[0].m_width and so selects entry 0. This is why the first case
	// stays 0.01 below.
	const auto & mid = table[1];

	struct Case { const char * what; double width; int expectedLines; };
	const Case cases[] = {
		{"just below upper bound",	mid.m_widthMax - 0.01,	mid.m_lineCount},
		{"at lower bound",			mid.m_width,			mid.m_lineCount},
		{"below every entry",		3,						table.back().m_lineCount},
		{"negative: unwrapped",		-1,						table.front().m_lineCount},
		{"huge",					1e9,					table.front().m_lineCount},
	};
	for (const Case & c : cases)
		EXPECT_EQ(info.sizeForMaximumWidth(c.width, false).m_lineCount, c.expectedLines) << c.what;

	// measured directly
	auto direct = info.sizeForMaximumWidth(120, true);
	// A direct measurement is valid for one width only and has no range, so the upper bound stays
	// 0.
	EXPECT_EQ(direct.m_widthMax, 0);
	EXPECT_LE(direct.m_width, 120);
	EXPECT_EQ(direct.m_lineCount, info.sizeForMaximumWidth(120, false).m_lineCount);
	auto unwrapped = info.sizeForMaximumWidth(-5, true);
	EXPECT_EQ(unwrapped.m_lineCount, 1);
	EXPECT_DOUBLE_EQ(unwrapped.m_width, table.front().m_width);

	// without a width table the unwrapped entry answers every width
	Pavix::TextFrameInformations plain(&m_doc, SENTENCE, false);
	// With the last argument false only the unwrapped line is measured, so even a width of 50 is
	// answered with one line.
	ASSERT_EQ(plain.infoVect().size(), 1u);
	EXPECT_EQ(plain.sizeForMaximumWidth(50, false).m_lineCount, 1);

	// empty information
	Pavix::TextFrameInformations none;
	// A default-constructed object has neither table nor document. Both ways of asking must return
	// an invalid entry instead of measuring.
	EXPECT_FALSE(none.sizeForMaximumWidth(100, false).isValid());
	EXPECT_FALSE(none.sizeForMaximumWidth(100, true).isValid());
	EXPECT_EQ(none.sizeForMaximumWidth(100, true).m_height, 0);
}


TEST_F(TextFrameInformationsTest, SameTextKeepsTableEmptyTextClearsIt) {
	Pavix::TextFrameInformations info(&m_doc, SENTENCE, true);
	const size_t n = info.infoVect().size();
	// Acts as a marker: a new measurement would replace this text with the sentence.
	m_doc.setPlainText("untouched");
	info.set(&m_doc, SENTENCE, true);
	EXPECT_EQ(m_doc.toPlainText(), QString("untouched")); // nothing measured again
	EXPECT_EQ(info.infoVect().size(), n);

	// copy, assignment and swap carry table, text and document
	Pavix::TextFrameInformations copy(info);
	Pavix::TextFrameInformations other;
	other = copy;
	EXPECT_EQ(other.infoVect().size(), n);
	EXPECT_EQ(other.text(), QString(SENTENCE));
	// Copies share the document pointer and do not duplicate the document, so it has to outlive
	// them all. Here the fixture holds it.
	EXPECT_EQ(other.m_textDocument, &m_doc);
	Pavix::TextFrameInformations empty;
	empty.Swap(other);
	EXPECT_TRUE(other.infoVect().empty());
	EXPECT_EQ(empty.infoVect().size(), n);

	info.set(&m_doc, QString(), true);
	EXPECT_TRUE(info.infoVect().empty());
	EXPECT_FALSE(info.sizeForMaximumWidth(100, false).isValid());
}


TEST_F(TextFrameInformationsTest, TextThatNeverWrapsGetsOneEntryDownToNarrowestWidth) {
	Pavix::TextFrameInformations::m_pixelStep = 0; // treated as 1
	QTextOption noWrap = m_doc.defaultTextOption();
	noWrap.setWrapMode(QTextOption::NoWrap);
	// Without wrapping the line count stays 1 at every width, so the scan finds no change and runs
	// down to its narrowest width of 10.
	m_doc.setDefaultTextOption(noWrap);
	Pavix::TextFrameInformations info(&m_doc, SENTENCE, true);
	const auto & table = info.infoVect();
	ASSERT_EQ(table.size(), 1u);
	EXPECT_EQ(table[0].m_lineCount, 1);
	EXPECT_EQ(table[0].m_width, 10);
	EXPECT_EQ(table[0].m_widthMax, 1e10);
	// A width of 3 is below the lower bound of 10 and falls back to the last entry, here the only
	// one.
	EXPECT_EQ(info.sizeForMaximumWidth(3, false).m_lineCount, 1);
}


TEST(TextProperties, MetricsPerStyleAndDevice) {
	QTextDocument doc;
	doc.setPlainText("caller content");
	QFont callerFont = doc.defaultFont();

	// The caller's document is borrowed for measuring. Its content and default font must be back
	// in place afterwards.
	Pavix::TextProperties lineProps("DejaVu Sans", 10, &doc, nullptr, Pavix::TextProperties::LineHeight);
	EXPECT_EQ(doc.toPlainText(), QString("caller content"));
	EXPECT_EQ(doc.defaultFont(), callerFont);
	EXPECT_FALSE(lineProps.m_font.kerning());
	EXPECT_EQ(lineProps.m_font.pointSize(), 10);

	EXPECT_GT(lineProps.m_normalHeight, 0);
	EXPECT_GT(lineProps.m_normalAscent, 0);
	EXPECT_GT(lineProps.m_normalDescent, 0);
	EXPECT_GT(lineProps.m_h1Height, lineProps.m_h2Height);
	EXPECT_GT(lineProps.m_h2Height, lineProps.m_normalHeight);
	// Only "not smaller" is required for h4, since that heading level may have the size of normal
	// text.
	EXPECT_GE(lineProps.m_h4Height, lineProps.m_normalHeight);
	EXPECT_LT(lineProps.m_smallHeight, lineProps.m_normalHeight);
	EXPECT_GT(lineProps.m_h1Ascent, lineProps.m_normalAscent);

	// on a narrow document the sample wraps: the block rectangle is taller than its first line
	QTextDocument narrow;
	narrow.setTextWidth(120);
	Pavix::TextProperties firstLine("DejaVu Sans", 10, &narrow, nullptr, Pavix::TextProperties::LineHeight);
	Pavix::TextProperties rectProps("DejaVu Sans", 10, &narrow, nullptr, Pavix::TextProperties::BoundingRectHeight);
	// More than twice the first line means that the h1 sample wraps at 120 pixels. The ascent is
	// taken from the first line in both modes and so does not depend on wrapping.
	EXPECT_GT(rectProps.m_h1Height, 2 * firstLine.m_h1Height);
	EXPECT_EQ(rectProps.m_h1Ascent, firstLine.m_h1Ascent);
	EXPECT_EQ(firstLine.m_h1Height, lineProps.m_h1Height);

	// a device of four times the resolution gives about four times the pixels
	QImage hiRes(10, 10, QImage::Format_ARGB32);
	// Font sizes in points become pixels through the device resolution. Scaling the image's own
	// value keeps the factor at 4 whatever the screen is.
	hiRes.setDotsPerMeterX(hiRes.dotsPerMeterX() * 4);
	hiRes.setDotsPerMeterY(hiRes.dotsPerMeterY() * 4);
	Pavix::TextProperties big("DejaVu Sans", 10, &doc, &hiRes, Pavix::TextProperties::LineHeight);
	// The tolerance of 20 percent absorbs rounding of font metrics: a height of 15 would allow 60
	// plus or minus 12.
	EXPECT_NEAR(big.m_normalHeight, 4 * lineProps.m_normalHeight, 0.2 * 4 * lineProps.m_normalHeight);
	// update() measures again in place, so an existing object can be moved to another device and
	// must match one built for it.
	lineProps.update(&doc, &hiRes);
	EXPECT_EQ(lineProps.m_normalHeight, big.m_normalHeight);
}


namespace {

// Records the rectangle handed to drawFrame() instead of painting, so the test can check the
// geometry that the base class computes.
class RecordingFrameWidget : public Pavix::TextFrameWidgetBase {
public:
	using Pavix::TextFrameWidgetBase::TextFrameWidgetBase;
	void drawFrame(QPainter *, const QRectF & rect) override { m_rect = rect; ++m_calls; }
	QTextDocument * document() const { return m_textDocument.get(); }
	QRectF	m_rect;
	int		m_calls = 0;
};

} // namespace


TEST(TextFrameWidgetBase, PaintsIntoRectRightOfMargin) {
	QWidget parent;
	QFont f("DejaVu Serif", 13);
	// The font is set before the child exists, so that the child's document can take it over on
	// construction.
	parent.setFont(f);
	RecordingFrameWidget w(&parent);
	EXPECT_EQ(w.document()->defaultFont().family(), f.family());
	EXPECT_EQ(w.document()->defaultFont().pointSize(), 13);
	w.resize(200, 80);
	// grab() renders the widget at once without showing it. It may paint more than once, so the
	// test asks for at least one call.
	w.grab();
	EXPECT_GE(w.m_calls, 1);
	// The left 10 pixels are kept free: 200 - 10 leaves a width of 190, at full height.
	EXPECT_EQ(w.m_rect, QRectF(10, 0, 190, 80));
}
