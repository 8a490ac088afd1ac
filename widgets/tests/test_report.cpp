// Report page model: settings, caption levels, frame items, page breaks, pagination,
// header and footer, printing and the semantic document.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>

#include <Pavix_ConstructionViewSetup1D.h>
#include <Pavix_FooterFrame.h>
#include <Pavix_HeaderFrame.h>
#include <Pavix_Logger.h>
#include <Pavix_Report.h>
#include <Pavix_ReportFrameBase.h>
#include <Pavix_ReportFrameBlocks.h>
#include <Pavix_ReportFrameItemBase.h>
#include <Pavix_ReportFrameItemConstructionView.h>
#include <Pavix_ReportFrameItemImage.h>
#include <Pavix_ReportFrameItemTextFrame.h>
#include <Pavix_ReportFrameLongTable.h>
#include <Pavix_ReportSettingsBase.h>
#include <Pavix_ReportUtils.h>
#include <Pavix_Table.h>
#include <Pavix_TextFrame.h>

#include <ZEP_Exception.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using namespace Pavix;

/*! Item of fixed size that records where it was drawn. */
class FixedItem : public ReportFrameItemBase {
public:
	// The base class takes the space after before the space before, the reverse of the order here.
	// Without a vector in drawn nothing is recorded; a vector that is given must live as long as
	// the item may be drawn.
	FixedItem(double w, double h, bool breakAfter = false, double spaceBefore = 0, double spaceAfter = 0,
			  std::vector<QPointF> * drawn = nullptr) :
		ReportFrameItemBase(nullptr, w, spaceAfter, spaceBefore, breakAfter), m_h(h), m_drawn(drawn)
	{}
protected:
	void drawItem(QPainter *, QPointF & pos) override {
		if (m_drawn != nullptr)
			m_drawn->push_back(pos);
	}
	// Only the bare size is set. The spacing still counts in the frame: an item 20 high with 2
	// before and 3 after takes 25.
	void setCurrentRect() override { m_currentRect = QRectF(0, 0, m_width, m_h); }
private:
	double					m_h;
	std::vector<QPointF>	*m_drawn;
};

/*! Frame whose items have the given heights; flagged items allow a break after them. */
ReportFrameBase * makeFrame(Report * report, const std::vector<double> & heights,
							const std::vector<bool> & breaks = {}) {
	// Without a report the frame has no text document and belongs to the caller, which is why such
	// frames go into a unique_ptr. Frames registered with a report are not deleted by the tests.
	ReportFrameBase * frame = new ReportFrameBase(report, report ? report->textDocument() : nullptr);
	// The list of flags may be shorter than the list of heights; missing flags count as false.
	// Heights {30, 21} with {true} allow a break after the first item only.
	for (size_t i = 0; i < heights.size(); ++i)
		frame->addItem(new FixedItem(50, heights[i], i < breaks.size() && breaks[i]));
	return frame;
}

/*! Settings that activate the kinds used here. */
class Settings : public ReportSettingsBase {
public:
	// Ids 0 and 1 switch the header and the footer, frame kinds start at 2. Having them all active
	// keeps visibility out of the tests that do not deal with it.
	Settings() { m_frameIds = {0, 1, 2, 3, 4, 5, 6}; }
	// This is the number of application kinds counted from 2, so 3 covers kinds 2, 3 and 4. With
	// 0, updateVisibility() shows all registered frames.
	int frameTypeNumber() const override { return m_types; }
	int m_types = 0;
};

class TestReport : public Report {
public:
	explicit TestReport(ReportSettingsBase * settings) : Report(settings, 9) {}
	void setReportData(ReportData *) override {}
	// Tests that register their frames by hand leave m_factory empty. The check is needed because
	// calling an empty std::function throws.
	void createFrames() override { if (m_factory) m_factory(*this); }
	std::function<void(TestReport &)>	m_factory;
};

/*! Report without header and footer laid out on a 100 x 100 pixel page. */
struct BodyOnly {
	BodyOnly() : image(100, 100, QImage::Format_ARGB32), report(&settings) {
		// A new QImage has undefined pixels until it is filled.
		image.fill(Qt::white);
		report.setHeaderVisible(false);
		report.setFooterVisible(false);
	}
	// Printing page 1 runs the whole layout first, so page count and frame records are valid
	// afterwards.
	void layout() { report.printPage(&image, 1, QFont()); }
	QImage		image;
	// Must stay declared before report: members are built in this order and destroyed in reverse,
	// and the report is given a pointer to the settings.
	Settings	settings;
	TestReport	report;
};

// *** Settings and caption formats ***

TEST(ReportSettings, ActivatedFramesParsing) {
	struct Case { const char * text; std::set<int> ids; };
	// Words that are not numbers are skipped and repeated spaces do no harm, so "2 x 3  7" gives
	// 2, 3 and 7. The trailing space in the last text is what writeSettings() produces.
	const Case cases[] = {
		{"2 x 3  7", {2, 3, 7}},
		{"", {}},
		{"0 1 4 ", {0, 1, 4}},
	};
	QTemporaryDir dir;
	for (const Case & c : cases) {
		QSettings store(dir.filePath("s.ini"), QSettings::IniFormat);
		store.setValue("ReportSettings/ActivatedFrames", QString(c.text));
		ReportSettingsBase s;
		s.readSettings(store);
		EXPECT_EQ(s.m_frameIds, c.ids) << c.text;
	}
}

TEST(ReportSettings, RoundTripAndMissingGroup) {
	QTemporaryDir dir;
	QSettings store(dir.filePath("s.ini"), QSettings::IniFormat);
	ReportSettingsBase fresh;
	fresh.readSettings(store);	// nothing stored: no frames, no page numbers, header on page 1
	EXPECT_TRUE(fresh.m_frameIds.empty());
	EXPECT_FALSE(fresh.m_pageNumbersVisible);
	EXPECT_FALSE(fresh.m_skipFooterOnFirstPage);
	EXPECT_EQ(fresh.m_reportFont, QFont());

	// The constructor's values differ from what reading an empty store leaves behind: here frames
	// 0 and 1 are active and both flags are on.
	ReportSettingsBase s;
	EXPECT_EQ(s.m_frameIds, (std::set<int>{0, 1}));
	EXPECT_TRUE(s.m_pageNumbersVisible);
	EXPECT_TRUE(s.m_skipFooterOnFirstPage);
	EXPECT_EQ(s.m_reportFont.pointSize(), 8);
	s.m_frameIds = {0, 1, 4};
	s.m_pageNumbersVisible = false;
	s.m_reportFont = QFont("Serif", 13);
	s.writeSettings(store);
	// Each id is followed by a space, the last one too.
	EXPECT_EQ(store.value("ReportSettings/ActivatedFrames").toString(), QString("0 1 4 "));
	ReportSettingsBase back;
	back.readSettings(store);
	EXPECT_EQ(back.m_frameIds, s.m_frameIds);
	EXPECT_FALSE(back.m_pageNumbersVisible);
	// A missing key would have turned this flag off, as the empty store showed, so true proves
	// that it was written and read.
	EXPECT_TRUE(back.m_skipFooterOnFirstPage);
	EXPECT_EQ(back.m_reportFont, s.m_reportFont);
}

TEST(ReportSettings, CaptionLevels) {
	// The tag is an int so that 9, which is none of the listed tags, can be tried as well: it
	// leaves the text plain and gives Normal in both directions. The steps stop at the ends:
	// nothing is bigger than Heading1 or smaller than Small.
	struct Case { int tag; const char * html; FormatTags smaller; FormatTags bigger; };
	const Case cases[] = {
		{Normal,	"x",					Small,		Heading4},
		{Heading1,	"<h1>x</h1>",			Heading2,	Heading1},
		{Heading2,	"<h2>x</h2>",			Heading3,	Heading1},
		{Heading3,	"<h3>x</h3>",			Heading4,	Heading2},
		{Heading4,	"<h4>x</h4>",			Normal,		Heading3},
		{Small,		"<small>x</small>",		Small,		Normal},
		{9,			"x",					Normal,		Normal},
	};
	for (const Case & c : cases) {
		const FormatTags t = (FormatTags)c.tag;
		EXPECT_EQ(htmlCaptionFormat("x", t), QString(c.html)) << c.tag;
		EXPECT_EQ(smallerFormatTag(t), c.smaller) << c.tag;
		EXPECT_EQ(biggerFormatTag(t), c.bigger) << c.tag;
	}
}

// *** Frame items ***

TEST(ReportFrameItem, SideBySideAndInvisibleDrawing) {
	std::vector<QPointF> drawn;
	ReportFrameBase frame(nullptr, nullptr);
	FixedItem * a = new FixedItem(30, 10, true, 2, 3, &drawn);
	FixedItem * b = new FixedItem(40, 20, false, 2, 3, &drawn);
	FixedItem * hidden = new FixedItem(40, 50, false, 0, 0, &drawn);
	FixedItem * c = new FixedItem(40, 5, false, 0, 0, &drawn);
	// Places b to the right of a with a gap of 5, so b starts at 30 + 5 = 35. The pair forms one
	// row, so a loses the break permission it was created with.
	frame.addItems(a, 5, b);
	hidden->setVisible(false);
	frame.addItem(hidden);
	frame.addItem(c);
	EXPECT_FALSE(a->breakAfter());	// side by side items cannot be separated
	EXPECT_DOUBLE_EQ(b->xPos(), 35);

	frame.update(nullptr, 100);
	// The row takes the height of b with its spacing, 2 + 20 + 3 = 25, and c adds 5.
	EXPECT_DOUBLE_EQ(frame.m_frameRect.height(), 25 + 5);	// a adds nothing, hidden adds nothing

	QImage img(10, 10, QImage::Format_ARGB32);
	QPainter p(&img);
	// The left edge of 7 does not appear in the recorded positions; the top of 100 does.
	frame.print(&p, QRectF(7, 100, 100, 30));
	// Three of the four items are drawn, as the hidden one is passed over. The count is asserted
	// because the elements are accessed next.
	ASSERT_EQ(drawn.size(), 3u);
	// The top of 100 plus the space of 2 before a.
	EXPECT_EQ(drawn[0], QPointF(0, 102));
	// b starts where a started and adds its own spacing; only b advances
	EXPECT_EQ(drawn[1], QPointF(35, 104));
	EXPECT_EQ(drawn[2], QPointF(0, 104 + 20 + 3));
}

TEST(ReportFrameItem, ImageScalingAndPng) {
	struct Case { int pw, ph; double width, maxHeight; QSizeF expected; };
	// The picture is first scaled to the width, then made smaller as a whole if it is too high.
	// 200 x 100 at width 100 becomes 100 x 50, which exceeds 30 and shrinks to 60 x 30. 100 x 400
	// would become 100 x 400 again; with the width as limit it ends at 25 x 100.
	const Case cases[] = {
		{200, 100, 100, 30, QSizeF(60, 30)},	// taller than its limit
		{100, 400, 100, 0, QSizeF(25, 100)},	// no limit: height limited to the width
		{200, 100, 100, 80, QSizeF(100, 50)},
	};
	QImage device(10, 10, QImage::Format_ARGB32);
	for (const Case & c : cases) {
		QPixmap pix(c.pw, c.ph);
		pix.fill(Qt::red);
		ReportFrameItemImage item(&pix, &device, c.width, 0, 0, false, c.maxHeight);
		EXPECT_EQ(item.rect().size(), c.expected) << c.pw << "x" << c.ph;
		std::vector<SemanticBlock> blocks;
		item.appendSemanticBlocks(blocks);
		ASSERT_EQ(blocks.size(), 1u);
		EXPECT_EQ(blocks[0].kind, SemanticBlock::Image);
		// The exported picture keeps the pixels of the source; the scaling affects only the item's
		// rect.
		EXPECT_EQ(QImage::fromData(blocks[0].imageData, "PNG").size(), QSize(c.pw, c.ph));
	}

	// An item without any extent still has to give a valid picture, so the size is raised to one
	// pixel.
	FixedItem empty(0, 0);
	QByteArray png;
	ASSERT_TRUE(empty.renderItemToPng(png));
	EXPECT_EQ(QImage::fromData(png, "PNG").size(), QSize(1, 1));
}

TEST(ReportFrameItem, ConstructionSketchSize) {
	QImage device(400, 400, QImage::Format_ARGB32);
	ConstructionViewSetup1D setup;
	ConstructionLayer layer;
	layer.m_width = 0.2;
	layer.m_name = "Brick";
	setup.m_layers << layer;
	ReportFrameItemConstructionView half(setup, &device, 200, true, 0, 0, false);
	// In this mode the height is half the width, 200 / 2 = 100, and there is no spacing to add.
	EXPECT_EQ(half.rect().size(), QSizeF(200, 100));
	setup.m_height = 77.8;
	ReportFrameItemConstructionView fixed(setup, &device, 200, false, 1, 2, false);
	// The height of 77.8 is cut to 77 whole pixels, and the spacing of 1 and 2 adds 3 to the rect.
	EXPECT_EQ(fixed.rect().size(), QSizeF(200, 77 + 3));
	std::vector<SemanticBlock> blocks;
	fixed.appendSemanticBlocks(blocks);
	ASSERT_EQ(blocks.size(), 1u);
	EXPECT_EQ(blocks[0].caption, QString("Construction sketch."));
	// The picture holds the sketch alone, without the 3 pixels of spacing that belong to the rect.
	EXPECT_EQ(QImage::fromData(blocks[0].imageData, "PNG").size(), QSize(200, 77));
}

// *** Page breaks inside a frame ***

TEST(ReportFrame, LastItemOnPageList) {
	// The room left on the first page is first, the room on each later page is other. The expected
	// list holds, for each page, the index of the last item on it, so its length is the number of
	// parts.
	struct Case {
		const char *		name;
		std::vector<double>	heights;
		std::vector<bool>	breaks;
		double				first, other;
		std::vector<size_t>	expected;
	};
	// Items are taken in blocks that end where a break is allowed. With three items of 10 and room
	// for 15 and 25, the first page ends at item 0, and 10 + 10 fits the second: {0, 2}. A first
	// block of 10 in a room of exactly 10 already moves on, and nothing is left behind, so the
	// list is {1}. A block of 30 fits neither 20 nor 25; moving it would not help, so it stays on
	// the first page. An empty frame still counts as one part, marked by SIZE_MAX.
	const Case cases[] = {
		{"empty frame", {}, {}, 10, 10, {SIZE_MAX}},
		{"no break permission keeps it whole", {10, 10, 10}, {}, 5, 5, {2}},
		{"fits on the first page", {10, 10}, {true, true}, 20.5, 30, {1}},
		{"break between any items", {10, 10, 10}, {true, true, true}, 15, 25, {0, 2}},
		{"every page full", {10, 10, 10, 10}, {true, true, true, true}, 15, 15, {0, 1, 2, 3}},
		{"first block exactly the remaining height", {10, 10}, {true, true}, 10, 100, {1}},
		{"first block taller than a page", {30, 10}, {true, false}, 20, 25, {0, 1}},
		{"first group too tall for the first page moves on whole", {10, 10, 10}, {false, true, false}, 15, 100, {2}},
		{"break only after a group", {10, 10, 10}, {false, true, false}, 25, 100, {1, 2}},
	};
	for (const Case & c : cases) {
		std::unique_ptr<ReportFrameBase> frame(makeFrame(nullptr, c.heights, c.breaks));
		EXPECT_EQ(frame->lastItemOnPageList(nullptr, c.first, c.other), c.expected) << c.name;
		EXPECT_EQ(frame->numberOfSubFrames(nullptr, c.first, c.other), c.expected.size()) << c.name;
	}

	// hidden items still take room in the page-break list, but not in the frame height
	std::unique_ptr<ReportFrameBase> frame(makeFrame(nullptr, {10, 10, 10}, {true, true, true}));
	frame->item(1)->setVisible(false);
	frame->update(nullptr, 50);
	EXPECT_DOUBLE_EQ(frame->m_frameRect.height(), 20);
	// The same result as for three visible items of 10 in the table above.
	EXPECT_EQ(frame->lastItemOnPageList(nullptr, 15, 25), (std::vector<size_t>{0, 2}));
}

TEST(ReportFrame, SubFramesShareItems) {
	std::unique_ptr<ReportFrameBase> frame(makeFrame(nullptr, {10, 10, 10}, {true, true, true}));
	// Rooms of 15 and 25 give the page-break list {0, 2}: item 0 in the first part, items 1 and 2
	// in the second.
	std::vector<ReportFrameBase *> parts = frame->subFrames(nullptr, 15, 25);
	ASSERT_EQ(parts.size(), 2u);
	// The addresses are compared: a part refers to the items of the original frame and does not
	// copy them.
	EXPECT_EQ(parts[0]->item(0), frame->item(0));
	EXPECT_EQ(parts[1]->itemCount(), 2u);
	EXPECT_EQ(parts[1]->item(1), frame->item(2));
	// a single page needs no parts
	EXPECT_TRUE(frame->subFrames(nullptr, 100, 100).empty());
}

// *** Pagination ***

TEST(ReportLayout, Placement) {
	struct FrameSpec { std::vector<double> heights; std::vector<bool> breaks; bool newPage; };
	// Rows are inclusive, so a frame 100 high starting at 0 ends at 99.
	struct Placed { int page; int top; int bottom; };
	struct Case { const char * name; std::vector<FrameSpec> frames; int pages; std::vector<Placed> placed; };
	// The page has 100 rows. 50 + 51 = 101 is one too many, so the second frame goes to rows 0 to
	// 50 of page 2. With 30 and 21 and a break between them, 50 + 30 still fits and only the 21
	// move on. A frame that asks for a new page gets one even when it comes first, leaving page 1
	// empty. One of 150 fits on no page: it overflows a fresh page, but after a used one it starts
	// on the next.
	const Case cases[] = {
		{"no frames", {}, 1, {}},
		{"exactly the page height", {{{100}, {}, false}}, 1, {{1, 0, 99}}},
		{"one row more moves a block", {{{50}, {}, false}, {{51}, {}, false}}, 2, {{1, 0, 49}, {2, 0, 50}}},
		{"one row more splits", {{{50}, {}, false}, {{30, 21}, {true}, false}}, 2,
			{{1, 0, 49}, {1, 50, 79}, {2, 0, 20}}},
		{"new page as first frame", {{{10}, {}, true}}, 2, {{2, 0, 9}}},
		{"too tall on a fresh page overflows", {{{150}, {}, false}}, 1, {{1, 0, 149}}},
		{"too tall after a used page moves on", {{{10}, {}, false}, {{150}, {}, false}}, 2,
			{{1, 0, 9}, {2, 0, 149}}},
	};
	for (const Case & c : cases) {
		BodyOnly b;
		for (const FrameSpec & f : c.frames) {
			ReportFrameBase * frame = makeFrame(&b.report, f.heights, f.breaks);
			frame->m_onNewPage = f.newPage;
			b.report.registerFrame(frame, 2);
		}
		b.layout();
		EXPECT_EQ(b.report.pageCount(), c.pages) << c.name;
		const std::vector<Report::FrameInfo> & infos = b.report.frameInfos();
		// There is one record for each placed part, not for each frame: the split case has two
		// frames and three records.
		ASSERT_EQ(infos.size(), c.placed.size()) << c.name;
		for (size_t i = 0; i < infos.size(); ++i) {
			EXPECT_EQ(infos[i].page, c.placed[i].page) << c.name << " #" << i;
			// QRect built from two points includes both corners, so 99 is the right edge of the
			// full page width of 100, although the items are only 50 wide.
			EXPECT_EQ(infos[i].rect, QRect(QPoint(0, c.placed[i].top), QPoint(99, c.placed[i].bottom)))
				<< c.name << " #" << i;
			EXPECT_EQ(infos[i].kind, 2);
		}
	}
}

TEST(ReportLayout, VisibilityFromSettings) {
	Settings settings;
	settings.m_types = 3;	// kinds 2, 3, 4
	// Id 0 is absent, which hides the header, and so is 3, which hides frame b.
	settings.m_frameIds = {1, 2, 4};
	TestReport report(&settings);
	ReportFrameBase * a = makeFrame(&report, {10});
	ReportFrameBase * b = makeFrame(&report, {10});
	ReportFrameBase * c = makeFrame(&report, {10});
	ReportFrameBase * d = makeFrame(&report, {10});
	ReportFrameBase * e = makeFrame(&report, {10});
	report.registerFrame(a, 2);
	report.registerFrame(b, 3);
	report.registerFrame(c, 5);
	report.registerFrame(d, 5);
	report.registerFrame(e, 6);
	// Registering a frame already applies the activated ids, before updateVisibility() is called.
	EXPECT_TRUE(b->m_hidden);
	EXPECT_TRUE(c->m_hidden);
	// Adding 6 has no effect on e: updateVisibility() handles kinds 2 to 4 here, and e was hidden
	// when it was registered.
	settings.m_frameIds = {1, 2, 4, 6};
	report.updateVisibility();
	EXPECT_TRUE(report.headerFrame().m_hidden);
	EXPECT_FALSE(report.footerFrame().m_hidden);
	EXPECT_FALSE(a->m_hidden);
	EXPECT_TRUE(b->m_hidden);
	EXPECT_TRUE(c->m_hidden);	// kind 5 lies outside the application kinds: untouched
	EXPECT_TRUE(e->m_hidden) << "kinds beyond the type number keep their registration visibility";

	// a kind with several frames ignores the activated set
	report.registerFrame(makeFrame(&report, {10}), 3);
	// Kind 3 now has two frames, so b becomes visible although 3 is still not activated.
	report.updateVisibility();
	EXPECT_FALSE(b->m_hidden);

	settings.m_types = 0;
	report.updateVisibility();
	for (int kind : report.frameKinds())
		for (ReportFrameBase * f : report.frameByKind(kind))
			EXPECT_FALSE(f->m_hidden) << kind;
	EXPECT_EQ(report.frameKinds(), (std::set<int>{2, 3, 5, 6}));
	// Frames of one kind come back in the order of their registration.
	EXPECT_EQ(report.frameByKind(5), (std::vector<ReportFrameBase *>{c, d}));
}

TEST(ReportLayout, HiddenFramesKeepUnplacedRecords) {
	BodyOnly b;
	ReportFrameBase * shown = makeFrame(&b.report, {10});
	ReportFrameBase * hidden = makeFrame(&b.report, {10});
	b.report.registerFrame(shown, 2);
	b.report.registerFrame(hidden, 3);
	b.report.setFrameVisibility(hidden, false);
	// A frame that was never registered is ignored by setFrameVisibility().
	ReportFrameBase stranger(&b.report, nullptr);
	b.report.setFrameVisibility(&stranger, false);
	EXPECT_FALSE(stranger.m_hidden);
	// One placed frame gives 1 during layout. Painting starts above the two records, so the one
	// painted frame gives 2 + 1 = 3.
	std::vector<unsigned long> progress;
	QObject::connect(&b.report, &Report::progress, [&](unsigned long v) { progress.push_back(v); });
	b.layout();
	EXPECT_EQ(b.report.framePage(0), 1);
	// Page 0 stands for "not placed". An index beyond the records, such as 7 below, gives the same
	// answer instead of failing.
	EXPECT_EQ(b.report.framePage(1), 0);
	EXPECT_EQ(b.report.framePage(7), 0);
	EXPECT_EQ(b.report.frameKindPage(3), 0);
	EXPECT_EQ(b.report.currentFrameIndex(), 1u);
	// layout counts placed frames, painting continues above the record count
	EXPECT_EQ(progress, (std::vector<unsigned long>{1, 3}));
}

// *** Header and footer ***

TEST(ReportHeaderFooter, LogoRowAndPageText) {
	Settings settings;
	QImage page(600, 800, QImage::Format_ARGB32);
	page.fill(Qt::white);
	TestReport report(&settings);
	for (int i = 0; i < 7; ++i) {
		ReportFrameBase * f = makeFrame(&report, {10});
		// Each frame after the first starts a page, so seven frames make seven pages.
		f->m_onNewPage = i > 0;
		report.registerFrame(f, 2);
	}
	report.setHeaderFooterData("Head", "Foot", "Right", QPixmap());
	report.setShowPageNumbers(true);
	report.printPage(&page, 3, QFont());
	EXPECT_EQ(report.pageCount(), 7);
	EXPECT_EQ(report.footerFrame().table().cell(2, 0).text(), QString("<small>Page 3 of 7</small>"));
	EXPECT_EQ(report.footerFrame().table().cell(1, 0).text(), QString("<small>Foot</small>"));
	// The footer ends one text line above the lower edge; the last row of the page is height() - 1
	// because QRect::bottom() is inclusive.
	EXPECT_EQ(report.footerRect().bottom() + report.textProperties().m_normalHeight, page.height() - 1);
	const int plainHeader = report.headerRect().height();
	EXPECT_GT(plainHeader, report.textProperties().m_normalHeight);
	EXPECT_LT(plainHeader, 4 * report.textProperties().m_normalHeight) << "header row takes its text height";
	EXPECT_EQ(report.frameInfos().front().rect.top(), plainHeader);

	// page 1 skips header and footer by default, but keeps their space
	report.printPage(&page, 1, QFont());
	// The footer was last filled for page 3. Painting page 1 leaves it out, so the old number
	// remains.
	EXPECT_EQ(report.footerFrame().m_currentPage, 3);
	EXPECT_EQ(report.frameInfos().front().rect.top(), plainHeader);

	report.setShowPageNumbers(false);
	report.printPage(&page, 2, QFont());
	// The cell held a page text from the earlier call, so switching the numbers off has to clear
	// it.
	EXPECT_TRUE(report.footerFrame().table().cell(2, 0).text().isEmpty());

	QPixmap logo(300, 40);
	logo.fill(Qt::blue);
	report.setHeaderFooterData("Head", "Foot", "Right", logo);
	report.printPage(&page, 2, QFont());
	const double logoHeight = report.headerFrame().logoHeightPixels();
	// The logo is 4.2 mm high whatever its pixel size; the page's pixels per millimetre, 600 /
	// widthMM(), turn that into pixels.
	EXPECT_NEAR(logoHeight, 4.2 * 600.0 / page.widthMM(), 1e-9);
	EXPECT_NEAR(report.headerFrame().table().rowSize(0), logoHeight, 1e-9);
}

// The footer's text is the project's name: plain text, which the page's cell shows as it stands
// (escaped, without the characters the page cannot show), and which the documents' footer gets
// in the same form, so that the OpenDocument footer shows it alike.
TEST(ReportHeaderFooter, FooterTextIsPlainText) {
	Settings settings;
	QImage page(600, 800, QImage::Format_ARGB32);
	TestReport report(&settings);
	// Two pages are needed because the footer is skipped on the first one by default.
	for (int i = 0; i < 2; ++i) {
		ReportFrameBase * f = makeFrame(&report, {10});
		f->m_onNewPage = i > 0;
		report.registerFrame(f, 2);
	}
	report.setFooterVisible(true);
	// 0x01 is a control character and 0xD800 is half of a surrogate pair. Both are dropped, which
	// joins "kur" and "siv" to "kursiv", while the tags must survive as visible text.
	report.setHeaderFooterData("Head", "A & B <i>kur" + QString(QChar(0x01)) + "siv</i> x" + QString(QChar(0xD800)),
							   QString(), QPixmap());
	report.printPage(&page, 2, QFont());
	EXPECT_EQ(report.footerFrame().table().cell(1, 0).text(),
			  QString("<small>A &amp; B &lt;i&gt;kursiv&lt;/i&gt; x</small>"));
	const SemanticDocument doc = report.semanticDocument(&page, QFont());
	// Reading the HTML back as plain text shows that the text was escaped exactly once: without
	// escaping the tags would vanish, and with a second pass the entities would show.
	QTextDocument shown;
	shown.setHtml(doc.footer.centerText);
	EXPECT_EQ(shown.toPlainText(), QString("A & B <i>kursiv</i> x"));
}

// *** Printing and export ***

TEST(ReportPrint, PageRangeNotification) {
	struct Recorder : Notification {
		void notify(double v) override { values.push_back(v); }
		std::vector<double> values;
	};
	struct Case { int from, to; std::vector<double> expected; };
	// A range of 0 to 0 means all pages. The values are page number divided by page count, not
	// progress within the range, so printing pages 2 to 3 of 3 starts at 2/3.
	const Case cases[] = {
		{0, 0, {1.0 / 3, 2.0 / 3, 1.0}},
		{2, 3, {2.0 / 3, 1.0}},
	};
	QTemporaryDir dir;
	for (const Case & c : cases) {
		Settings settings;
		TestReport report(&settings);
		for (int i = 0; i < 3; ++i) {
			ReportFrameBase * f = makeFrame(&report, {10});
			f->m_onNewPage = i > 0;
			report.registerFrame(f, 2);
		}
		QPrinter printer;
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setOutputFileName(dir.filePath("r.pdf"));
		printer.setFromTo(c.from, c.to);
		Recorder rec;
		report.print(&printer, QFont(), &rec);
		// The layout covers the whole report even if only a part of it is printed.
		EXPECT_EQ(report.pageCount(), 3);
		ASSERT_EQ(rec.values.size(), c.expected.size()) << c.from;
		for (size_t i = 0; i < rec.values.size(); ++i)
			EXPECT_DOUBLE_EQ(rec.values[i], c.expected[i]);
		EXPECT_GT(QFileInfo(dir.filePath("r.pdf")).size(), 0);
	}
}

TEST(ReportExport, SemanticDocument) {
	Settings settings;
	// Two types cover kinds 2 and 3. The activated ids 0 and 2 leave the header and kind 2 visible
	// and hide the footer and kind 3.
	settings.m_types = 2;
	settings.m_frameIds = {0, 2};
	TestReport report(&settings);
	TextFrame text(report.textDocument());
	text.setText("<p>Hello</p>");
	QImage device(500, 700, QImage::Format_ARGB32);
	// The factory reads this pointer through a reference, so the test can later switch the items
	// to the printer without replacing the factory.
	QPaintDevice * current = &device;
	report.m_factory = [&](TestReport & r) {
		ReportFrameBase * f = new ReportFrameBase(&r, r.textDocument());
		// The 4 is the space after and the 2 the space before, which come out below as spaceBelow
		// and spaceAbove.
		f->addItem(new ReportFrameItemTextFrame(&text, current, 0, 4, 2, false));
		f->m_onNewPage = true;
		r.registerFrame(f, 2);
		r.registerFrame(makeFrame(&r, {10}), 3);	// not activated
	};
	QPixmap logo(20, 10);
	logo.fill(Qt::red);
	report.setHeaderFooterData("Left", "Centre", "Right", logo);
	device.setDotsPerMeterX(4724);	// 120 dpi
	device.setDotsPerMeterY(4724);

	for (int round = 0; round < 2; ++round) {	// frames are re-created each time
		const SemanticDocument doc = report.semanticDocument(&device, QFont("Serif", 11));
		EXPECT_DOUBLE_EQ(doc.resolution, device.logicalDpiX());
		// An image is given the A4 size: its 500 pixels at 120 dpi would be only about 106 mm
		// wide, so the size does not come from the pixels.
		EXPECT_EQ(doc.pageSizeMm, QSizeF(210, 297));
		EXPECT_EQ(doc.font, QFont("Serif", 11));
		EXPECT_TRUE(doc.header.visible);
		EXPECT_EQ(doc.header.leftText, QString("Left"));
		EXPECT_EQ(doc.header.rightText, QString("Right"));
		EXPECT_EQ(QImage::fromData(doc.header.logoPng, "PNG").size(), QSize(20, 10));
		EXPECT_DOUBLE_EQ(doc.header.logoHeightMm, 4.2);
		EXPECT_FALSE(doc.footer.visible);
		// A hidden footer still carries its text; only the visible flag tells whether it is to be
		// shown.
		EXPECT_EQ(doc.footer.centerText, QString("Centre"));
		EXPECT_TRUE(doc.footer.skipFirstPage);
		// The frame of kind 3 is left out because its id is not activated.
		ASSERT_EQ(doc.frames.size(), 1u);
		EXPECT_EQ(doc.frames[0].page, 2);
		EXPECT_TRUE(doc.frames[0].startsOnNewPage);
		ASSERT_EQ(doc.frames[0].blocks.size(), 1u);
		const SemanticBlock & block = doc.frames[0].blocks[0];
		EXPECT_EQ(block.kind, SemanticBlock::Text);
		EXPECT_EQ(block.html, QString("<p>Hello</p>"));
		EXPECT_DOUBLE_EQ(block.spaceAbove, 2);
		EXPECT_DOUBLE_EQ(block.spaceBelow, 4);
		EXPECT_GT(block.height, 0);
		// Still one frame in the second round, so the frames of the first were dropped before the
		// factory ran again.
		EXPECT_EQ(report.frameByKind(2).size(), 1u);
	}

	QPrinter printer;
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setPageOrientation(QPageLayout::Landscape);
	// Must be switched before the call, because semanticDocument() runs the factory, which builds
	// the text item for this device.
	current = &printer;
	const SemanticDocument doc = report.semanticDocument(&printer, QFont());
	EXPECT_TRUE(doc.landscape);
	EXPECT_DOUBLE_EQ(doc.resolution, printer.resolution());
	EXPECT_NEAR(doc.pageSizeMm.width(), printer.pageLayout().fullRect(QPageLayout::Millimeter).width(), 1e-9);
	EXPECT_GT(report.pixelsPerMM(), 1);
}

/*! A frame that draws a heading and a table itself and a figure, besides an item. */
class OwnPartsFrame : public ReportFrameBase {
public:
	OwnPartsFrame(Report * report, QPaintDevice * device) :
		ReportFrameBase(report, report->textDocument()), m_heading(report->textDocument()),
		m_table(report->textDocument(), true, QSize(-1, -1), nullptr), m_device(device)
	{
		m_heading.setText("<h2>Own heading</h2>");
		m_table.setColumnsRows(2, 1, 0);
		m_table.setCellText(1, 0, "cell");
	}
	// Adds the frame's own parts only. semanticBlocks() puts the blocks of the items before them,
	// so these three come at index 1 to 3.
	void appendSemanticBlocks(std::vector<SemanticBlock> & blocks) const override {
		blocks.push_back(textFrameBlock(m_heading, QRectF(0, 0, 300, 20), 7, 1));
		blocks.push_back(tableBlock(m_table, QRectF(0, 0, 300, 40), 3));
		// the left half of the picture red
		blocks.push_back(pictureBlock(SemanticBlock::Chart, "Test", "Figure.", m_figure, m_device, [this](QPainter * p) {
			// Drawing uses the figure's own coordinates even if the picture is made smaller. Half
			// of a 6000 wide figure is filled up to 3000 here and still covers the left half of
			// the reduced picture.
			p->fillRect(QRectF(0, 0, m_figure.width() / 2, m_figure.height()), Qt::red);
		}, 5, 2));
	}
	TextFrame		m_heading;
	Table			m_table;
	QPaintDevice	*m_device;
	// Changed by the test between exports; the drawing function reads it through this, so it sees
	// the current size.
	QSizeF			m_figure = QSizeF(300, 150);
};

// A frame adds the blocks of what it draws itself after those of its items, with the sizes
// and spacings it gives them; a figure is drawn for the device's resolution, one wider or
// taller than the limit smaller as a whole with the resolution that keeps its size on paper,
// and one that cannot be drawn fails the export.
TEST(ReportExport, FramesAddTheBlocksOfTheirOwnParts) {
	Settings settings;
	TestReport report(&settings);
	TextFrame text(report.textDocument());
	text.setText("<p>Item</p>");
	QImage device(500, 700, QImage::Format_ARGB32);
	device.setDotsPerMeterX(47244);	// 1200 dpi
	device.setDotsPerMeterY(47244);
	OwnPartsFrame frame(&report, &device);
	frame.addItem(new ReportFrameItemTextFrame(&text, &device, 300, 4, 2, false));

	struct Case { QSizeF size; QSize image; int dotsPerMeter; };
	// The limit applies to the longer side, and the resolution drops by the same factor. 480 of
	// 1200 dpi is 0.4, which takes 6000 to 2400 and 47244 dots per metre to about 18898. 240 dpi
	// is 0.2, which takes 12000 to 2400 and the width of 600 to 120.
	const Case cases[] = {
		{QSizeF(300, 150), QSize(300, 150), 47244},
		{QSizeF(6000, 3000), QSize(MAX_EXPORT_PICTURE_SIZE, MAX_EXPORT_PICTURE_SIZE / 2), 18898},	// 480 dpi
		{QSizeF(600, 12000), QSize(MAX_EXPORT_PICTURE_SIZE / 20, MAX_EXPORT_PICTURE_SIZE), 9449},	// 240 dpi
	};
	for (const Case & c : cases) {
		frame.m_figure = c.size;
		const std::vector<SemanticBlock> blocks = frame.semanticBlocks();
		ASSERT_EQ(blocks.size(), 4u);
		EXPECT_EQ(blocks[0].html, QString("<p>Item</p>"));
		EXPECT_EQ(blocks[1].kind, SemanticBlock::Text);
		EXPECT_EQ(blocks[1].html, QString("<h2>Own heading</h2>"));
		EXPECT_DOUBLE_EQ(blocks[1].height, 20);
		EXPECT_DOUBLE_EQ(blocks[1].spaceAbove, 7);
		EXPECT_DOUBLE_EQ(blocks[1].spaceBelow, 1);
		EXPECT_EQ(blocks[2].kind, SemanticBlock::Table);
		ASSERT_EQ(blocks[2].table.rows, 1);
		ASSERT_EQ(blocks[2].table.cols, 2);
		EXPECT_EQ(blocks[2].table.cells[0][1].text, QString("cell"));
		EXPECT_DOUBLE_EQ(blocks[2].spaceAbove, 3);
		const SemanticBlock & figure = blocks[3];
		EXPECT_EQ(figure.kind, SemanticBlock::Chart);
		EXPECT_EQ(figure.caption, QString("Figure."));
		EXPECT_EQ(figure.sourceType, QString("Test"));
		// The block keeps the size on the page; only the picture inside it is limited.
		EXPECT_DOUBLE_EQ(figure.width, c.size.width());
		EXPECT_DOUBLE_EQ(figure.height, c.size.height());
		EXPECT_DOUBLE_EQ(figure.spaceAbove, 5);
		EXPECT_DOUBLE_EQ(figure.spaceBelow, 2);
		const QImage png = QImage::fromData(figure.imageData, "PNG");
		ASSERT_EQ(png.size(), c.image);
		// Dots per metre are whole numbers, so the scaled value may be off by the rounding.
		EXPECT_NEAR(png.dotsPerMeterX(), c.dotsPerMeter, 1);
		// The samples lie at a quarter and three quarters of the width, well away from the colour
		// edge in the middle, which scaling could blur.
		EXPECT_EQ(QColor(png.pixel(c.image.width() / 4, c.image.height() / 2)), QColor(Qt::red));
		EXPECT_EQ(QColor(png.pixel(c.image.width() * 3 / 4, c.image.height() / 2)), QColor(Qt::white));
	}
	// A height of 0 leaves nothing to draw, so the export has to throw instead of delivering an
	// empty picture.
	frame.m_figure = QSizeF(300, 0);
	try {
		frame.semanticBlocks();
		ADD_FAILURE() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "A figure of 300 x 0 pixels could not be drawn for the export.");
	}
}

// *** Long tables ***

class LongTable : public ReportFrameLongTable {
public:
	LongTable(Report * r, unsigned rows) : ReportFrameLongTable(r, r->textDocument()), m_rows(rows) {
		m_spaceAfter = 3;
	}
	// Caption and table are filled from these two overrides during the layout, so each new layout
	// sets the same contents again.
	void fillCaption(QPaintDevice *, double) override { m_textFrame.setText("<b>Caption</b>"); }
	void fillTable(QPaintDevice *, double) override {
		m_table.setColumnsRows(2, m_rows, 1);
		for (unsigned r = 0; r < m_rows; ++r) {
			m_table.setCellText(0, r, QString("Row %1").arg(r));
			m_table.setCellText(1, r, QString::number(r * 1.5));
		}
	}
	unsigned m_rows;
};

TEST(ReportLongTable, SplitsIntoPageSizedParts) {
	Settings settings;
	QImage page(400, 300, QImage::Format_ARGB32);
	TestReport report(&settings);
	report.setHeaderVisible(false);
	report.setFooterVisible(false);
	LongTable * table = new LongTable(&report, 80);
	report.registerFrame(table, 2);
	report.printPage(&page, 1, QFont());
	// The caption and the table are one item each.
	EXPECT_EQ(table->itemCount(), 2u);
	report.printPage(&page, 1, QFont());
	EXPECT_EQ(table->itemCount(), 2u) << "a new layout must not stack captions and tables";

	const std::vector<Report::FrameInfo> & infos = report.frameInfos();
	ASSERT_GT(infos.size(), 1u);
	// Each part takes a page of its own, so parts and pages agree in number.
	EXPECT_EQ(report.pageCount(), (int)infos.size());
	for (size_t i = 0; i < infos.size(); ++i) {
		EXPECT_EQ(infos[i].page, (int)i + 1);
		// With header and footer switched off, the whole page height of 300 is available to a
		// part.
		EXPECT_LE(infos[i].rect.height(), 300) << i;
		// Only the first part carries the caption; the later ones hold just their piece of the
		// table.
		EXPECT_EQ(infos[i].frame->itemCount(), i == 0 ? 2u : 1u) << i;
	}
	const std::vector<SemanticBlock> blocks = infos[0].frame->semanticBlocks();
	ASSERT_EQ(blocks.size(), 2u);
	EXPECT_EQ(blocks[0].html, QString("<b>Caption</b>"));
	EXPECT_EQ(blocks[1].kind, SemanticBlock::Table);
	// More than one row but fewer than all 80 shows that the first part holds a real piece of the
	// table.
	EXPECT_GT(blocks[1].table.rows, 1);
	EXPECT_LT(blocks[1].table.rows, 80);
}

TEST(ReportDebugLog, FrameUpdatesAreLogged) {
	QTemporaryDir dir;
	const std::string path = dir.filePath("layout.log").toStdString();
	BodyOnly b;
	b.report.registerFrame(makeFrame(&b.report, {10, 12}), 2);
	b.report.setLogfile(path);
	// The logger is one shared instance, so setting the file on this report switches logging on
	// for the whole process.
	EXPECT_TRUE(Logger::instance().active());
	b.layout();
	// Logging is ended before the file is read, and before later tests run, since they share the
	// logger.
	b.report.setLogfile("");
	EXPECT_FALSE(Logger::instance().active());
	QFile f(QString::fromStdString(path));
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	const QString log = QString::fromUtf8(f.readAll());
	EXPECT_TRUE(log.startsWith("Frame: ")) << log.toStdString();
	// One entry for each of the two items, 10 and 12 high. Heights are written with six decimals.
	EXPECT_EQ(log.count("h: "), 2);
	EXPECT_TRUE(log.contains("h: 12.000000")) << log.toStdString();
}

} // namespace
