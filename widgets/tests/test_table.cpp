/*
 * Checks a table of rich text cells from its model to the painted page. Setters fill the model,
 * adjust() turns it into column widths, row heights, cell rectangles and line segments for one
 * paint device, and drawTable() paints the result. A change such as a new cell text makes the
 * layout invalid again. The splitting tests lay the table out first and then cut it into row
 * ranges that repeat the heading. Some layout steps are also called on their own, so that their
 * arithmetic can be checked with given widths. Sizes depend on the DPI of the device, so images
 * are tied to the resolution of the primary screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>

#include <Pavix_Table.h>

#include "AppSupportTestUtils.h"
#include "WarningCatcherTestUtils.h"

namespace {

// The application object must exist before the tests run: text layout needs its fonts, and
// deviceImage() asks it for the primary screen.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using Pavix::CellSizeFormater;
using Pavix::Table;
using Pavix::TableCell;

// An image whose logical DPI is factor times the screen's.
QImage deviceImage(int w, int h, double factor = 1) {
	QImage img(w, h, QImage::Format_ARGB32);
	img.fill(Qt::white);
	double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX() * factor;
	// An inch is 0.0254 m and QImage stores whole dots per metre, so the DPI is nearly but not
	// fully exact: 96 / 0.0254 = 3779.5 is stored as 3780, which is 96.01 DPI.
	img.setDotsPerMeterX(qRound(dpi / 0.0254));
	img.setDotsPerMeterY(qRound(dpi / 0.0254));
	return img;
}

int countChanged(Table & t, const std::function<void()> & f) {
	int n = 0;
	// Sender and receiver code run in the same thread, so the lambda is called directly and the
	// count is complete when f() returns.
	QMetaObject::Connection c = QObject::connect(&t, &Table::changed, [&n]() { ++n; });
	f();
	// The lambda refers to the local counter; if it stayed connected, a later change would write
	// to a variable that no longer exists.
	QObject::disconnect(c);
	return n;
}

// *** Model ***

TEST(TableModel, SetColumnsRowsKeepsOrResetsContents) {
	Table t;
	t.setColumnsRows(2, 3, 1);
	t.setCellText(1, 2, "x");
	// The arguments are first column, first row, number of columns and number of rows, so this
	// joins (0,0) and (1,0).
	ASSERT_TRUE(t.mergeCells(0, 0, 2, 1));
	t.setColumnSizeFormat(0, CellSizeFormater::Fixed, 40);
	t.setRowSizeFormat(1, CellSizeFormater::Fixed, 10);

	t.setColumnsRows(2, 3, 2);  // same size: everything stays
	EXPECT_EQ(t.headerRowCount(), 2u);
	EXPECT_EQ(t.cell(1, 2).text(), "x");
	EXPECT_TRUE(t.cell(1, 0).merged());
	EXPECT_EQ(t.rowSizeFormat(1), CellSizeFormater::Fixed);

	t.setColumnsRows(3, 4, 1);  // new size: cells reset, column formats kept, rows AutoMinimum
	EXPECT_EQ(t.cell(1, 2).text(), "");
	EXPECT_FALSE(t.cell(1, 0).merged());
	EXPECT_EQ(t.columnSizeFormat(0), CellSizeFormater::Fixed);
	// Column 2 did not exist before and gets the default format, while column 0 keeps the one set
	// above.
	EXPECT_EQ(t.columnSizeFormat(2), CellSizeFormater::TableWidth);
	for (unsigned r = 0; r < 4; ++r)
		EXPECT_EQ(t.rowSizeFormat(r), CellSizeFormater::AutoMinimum);
	// Horizontal lines are stored per column with one entry for each row edge: 3 columns with 4 +
	// 1 edges. Vertical lines are stored per column edge with one entry for each row: 3 + 1 edges
	// with 4 rows.
	ASSERT_EQ(t.horizontalLines().size(), 3);
	for (const auto & l : t.horizontalLines())
		EXPECT_EQ(l.size(), 5);
	ASSERT_EQ(t.verticalLines().size(), 4);
	for (const auto & l : t.verticalLines())
		EXPECT_EQ(l.size(), 4);
	EXPECT_EQ(t.cell(2, 3).borderWidth(TableCell::Left), 1);  // inner frame width
}

TEST(TableModel, SetFromPrepare) {
	Pavix::TablePrepare p;
	p.cols = 3;
	p.rows = 4;
	p.headerRows = 2;
	p.outerFrameWidth = 2.5;
	p.innerFrameWidth = 0.5;
	p.width = 300.7;
	p.backgroundColor = Qt::red;
	Table t;
	t.set(p);
	// The width is cut to whole pixels, 300.7 to 300, and the height stays -1 because no layout
	// has set it.
	EXPECT_EQ(t.storedTableSize(), QSize(300, -1));
	EXPECT_EQ(t.backgroundColor(), QColor(Qt::white));
	EXPECT_EQ(t.margin(), 0);
	for (unsigned c = 0; c < 3; ++c) {
		for (unsigned r = 0; r < 4; ++r) {
			const TableCell & cell = static_cast<const Table &>(t).cell(c, r);
			EXPECT_EQ(cell.backgroundColor(), QColor(Qt::white));
			EXPECT_EQ(cell.borderWidth(TableCell::Left), 0.5);
			EXPECT_EQ(cell.borderWidth(TableCell::Top), 0.5);
			// With two heading rows, row 1 is the last of them, and its bottom border takes the
			// outer frame width to set the heading off from the data.
			EXPECT_EQ(cell.borderWidth(TableCell::Bottom), r == 1 ? 2.5 : 0.5) << c << "," << r;
		}
	}
}

TEST(TableModel, InitFillsHeadingsDataAndRowColours) {
	Table t;
	// One heading row and two data rows make three rows, and one heading column and two data
	// columns make three columns. Data therefore starts at (1,1), and the third row heading finds
	// no row and is dropped.
	t.init(1, 1, 200, {"A", "B"}, {"r0", "r1", "r2"}, {{"1", "2"}, {"3", "4"}}, Qt::yellow);
	ASSERT_EQ(t.columnCount(), 3u);
	ASSERT_EQ(t.rowCount(), 3u);
	EXPECT_EQ(t.cell(1, 0).text(), "<b>A</b>");
	EXPECT_EQ(t.cell(1, 0).alignment(), Qt::AlignCenter);
	EXPECT_EQ(t.cell(0, 1).text(), "<b>r0</b>");
	EXPECT_EQ(t.cell(0, 2).text(), "<b>r1</b>");
	EXPECT_EQ(t.cell(2, 2).text(), "4");
	// The given colour goes to every second data row, beginning with the first, and covers the
	// heading column too. Row 2 stays white.
	EXPECT_EQ(t.cell(1, 1).backgroundColor(), QColor(Qt::yellow));
	EXPECT_EQ(t.cell(0, 1).backgroundColor(), QColor(Qt::yellow));
	EXPECT_EQ(t.cell(1, 2).backgroundColor(), QColor(Qt::white));
	EXPECT_EQ(t.cell(1, 0).borderWidth(TableCell::Bottom), 1);
}

TEST(TableModel, CellOutsideWarnsAndGivesSpareCell) {
	Table t;
	t.setColumnsRows(2, 2, 0);
	WarningCatcher w;
	// Columns are numbered 0 and 1, so column 2 is the first one outside. The text is dropped with
	// a warning.
	t.setCellText(2, 0, "lost");
	// cell() has to return a reference even for a wrong position, so it hands out a spare cell.
	// That the spare is empty shows that the rejected text did not end up in it.
	TableCell & spare = t.cell(0, 5);
	ASSERT_EQ(WarningCatcher::s_messages.size(), 2);
	EXPECT_EQ(WarningCatcher::s_messages[0],
			  "Pavix::Table::setCellText: cell (2,0) is outside the table of 2 columns and 2 rows");
	EXPECT_EQ(WarningCatcher::s_messages[1],
			  "Pavix::Table::cell: cell (0,5) is outside the table of 2 columns and 2 rows");
	EXPECT_EQ(spare.text(), "");
}

TEST(TableModel, MergeAndSpans) {
	Table t;
	t.setColumnsRows(3, 3, 0);
	EXPECT_TRUE(t.mergeCells(0, 0, 1, 2));
	EXPECT_FALSE(t.mergeCells(0, 1, 2, 1));  // touches a merged cell
	// A refused merge must leave no trace: (1,1) belonged to the rejected block and is still a
	// plain cell.
	EXPECT_FALSE(t.cell(1, 1).merged());
	EXPECT_FALSE(t.mergeCells(2, 2, 1, 1));  // one cell
	EXPECT_FALSE(t.mergeCells(2, 0, 2, 1));  // leaves the table
	// In unsigned arithmetic 1 + 0xffffffff wraps round to 0, so a simple comparison of the sum
	// with the column count would accept this block.
	EXPECT_FALSE(t.mergeCells(1, 1, 0xffffffffu, 2));
	EXPECT_TRUE(t.mergeCells(1, 1, 2, 2));
	EXPECT_EQ(t.mergedCells().size(), 2);

	// Covered means hidden by a merged block, origin means its first cell, and index is the
	// block's place in mergedCells(), or -1 for a plain cell. A covered cell reports the span of
	// its whole block, so (2,2) gives 2 x 2.
	struct Case { unsigned col, row, rowSpan, colSpan; bool covered, origin; int index; bool multiCol, multiRow; };
	const Case cases[] = {
		{0, 0, 2, 1, false, true, 0, false, true},
		{0, 1, 2, 1, true, false, 0, false, true},
		{1, 0, 1, 1, false, false, -1, false, false},
		{1, 1, 2, 2, false, true, 1, true, true},
		{2, 2, 2, 2, true, false, 1, true, true},
	};
	for (const Case & c : cases) {
		unsigned rs = 0, cs = 0;
		// The flags start as true so that a plain cell shows that cellSpan() really writes false.
		bool covered = true, origin = true;
		ASSERT_TRUE(t.cellSpan(c.col, c.row, rs, cs, covered, origin));
		EXPECT_EQ(rs, c.rowSpan) << c.col << "," << c.row;
		EXPECT_EQ(cs, c.colSpan) << c.col << "," << c.row;
		EXPECT_EQ(covered, c.covered) << c.col << "," << c.row;
		EXPECT_EQ(origin, c.origin) << c.col << "," << c.row;
		EXPECT_EQ(t.mergeIndex(c.col, c.row), c.index);
		EXPECT_EQ(t.multiColMerge(c.col, c.row), c.multiCol);
		EXPECT_EQ(t.multiRowMerge(c.col, c.row), c.multiRow);
	}
	// Outside the table cellSpan() returns false and leaves the row span as it was; the odd start
	// value 7 makes that visible.
	unsigned rs = 7, cs = 7;
	bool covered = true, origin = true;
	EXPECT_FALSE(t.cellSpan(3, 0, rs, cs, covered, origin));
	EXPECT_EQ(rs, 7u);
}

TEST(TableModel, SizeFormatsAndSignals) {
	Table t(nullptr, false, QSize(300, -1));
	t.setColumnsRows(3, 2, 0);
	// TableWidth is already the format of a new column, so nothing changes and no signal is sent.
	EXPECT_EQ(countChanged(t, [&]() { t.setColumnSizeFormat(0, CellSizeFormater::TableWidth, 5); }), 0);
	EXPECT_EQ(countChanged(t, [&]() { t.setColumnSizeFormat(0, CellSizeFormater::Fixed, 50); }), 1);
	// Setting Fixed sends the signal even when format and size are the same as before.
	EXPECT_EQ(countChanged(t, [&]() { t.setColumnSizeFormat(0, CellSizeFormater::Fixed, 50); }), 1);
	// A request for TableWidth does not replace the Fixed format, so there is no signal either.
	EXPECT_EQ(countChanged(t, [&]() { t.setColumnSizeFormat(0, CellSizeFormater::TableWidth, 5); }), 0);
	EXPECT_EQ(t.columnSizeFormat(0), CellSizeFormater::Fixed);
	EXPECT_EQ(countChanged(t, [&]() { t.setRowSizeFormat(1, CellSizeFormater::AutoMinimum, 0); }), 0);
	// These are the default values, and setting a value that is already in force sends nothing.
	EXPECT_EQ(countChanged(t, [&]() { t.setSpacing(2); t.setMargin(2); t.setOuterFrameWidth(0); }), 0);
	EXPECT_EQ(countChanged(t, [&]() { t.setSpacing(3); }), 1);

	// The list may be shorter than the number of columns. A size of 0 and a missing entry both
	// give AutoMinimum, and the whole call sends one signal.
	EXPECT_EQ(countChanged(t, [&]() { t.setFixedColumnSizes({20, 0}); }), 1);
	EXPECT_EQ(t.columnSizeFormat(0), CellSizeFormater::Fixed);
	EXPECT_EQ(t.columnSizeFormat(1), CellSizeFormater::AutoMinimum);
	EXPECT_EQ(t.columnSizeFormat(2), CellSizeFormater::AutoMinimum);
	// the fixed size shows in the layout
	QImage img = deviceImage(400, 100);
	t.adjust(&img);
	EXPECT_DOUBLE_EQ(t.columnSize(0), 60);

	Table empty;
	EXPECT_EQ(countChanged(empty, [&]() { empty.setFixedColumnSizes({}); }), 1);
}

TEST(TableModel, MarginsAndBorders) {
	Table t;
	t.setColumnsRows(3, 2, 0);
	t.cell(1, 1).setTopMargin(5);
	// A margin of -1 means leave as it is, so the top margin of 5 set on cell (1,1) survives while
	// the bottom margin becomes 3 in the whole row.
	t.setRowMargins(1, -1, 3);
	t.setColumnMargins(2, 4, -1);
	for (unsigned c = 0; c < 3; ++c) {
		EXPECT_EQ(t.cell(c, 1).topMargin(), c == 1 ? 5 : 0);
		EXPECT_EQ(t.cell(c, 1).bottomMargin(), 3);
		EXPECT_EQ(t.cell(c, 0).bottomMargin(), 0);
	}
	EXPECT_EQ(t.cell(2, 0).leftMargin(), 4);
	EXPECT_EQ(t.cell(2, 0).rightMargin(), 0);

	// The edge belongs to two cells, so the width goes to the right border of column 0 and the
	// left border of column 1.
	t.setColumnBorderWidth(0, 0, 1, 3);
	EXPECT_EQ(t.cell(0, 1).borderWidth(TableCell::Right), 3);
	EXPECT_EQ(t.cell(1, 1).borderWidth(TableCell::Left), 3);
	// The last column has no right neighbour to share an edge with, so the call has no effect
	// there.
	t.setColumnBorderWidth(2, 0, 1, 7);  // last column: nothing
	EXPECT_EQ(t.cell(2, 0).borderWidth(TableCell::Right), 1);

	// Frames columns 1 to 2 and rows 0 to 1. Just the outward borders get the width; edges inside
	// the block, such as the top of (1,1), keep theirs.
	Table::frameRect(t, 1, 2, 0, 1, 4);
	EXPECT_EQ(t.cell(1, 0).borderWidth(TableCell::Left), 4);
	EXPECT_EQ(t.cell(2, 1).borderWidth(TableCell::Right), 4);
	EXPECT_EQ(t.cell(2, 0).borderWidth(TableCell::Top), 4);
	EXPECT_EQ(t.cell(1, 1).borderWidth(TableCell::Bottom), 4);
	EXPECT_EQ(t.cell(1, 1).borderWidth(TableCell::Top), 1);

	// The inner frame width is written into the cells and overwrites the 4 that frameRect() put
	// there, so single borders have to be set after it.
	t.setInnerFrameWidth(2);
	EXPECT_EQ(t.cell(1, 0).borderWidth(TableCell::Left), 2);
	TableCell c(1);
	// Setting accepts a combination of sides, but reading works for one side at a time: a
	// combination has no single width and gives 0.
	c.setBorderWidth(TableCell::Left | TableCell::Bottom, 6);
	EXPECT_EQ(c.borderWidth(TableCell::Left), 6);
	EXPECT_EQ(c.borderWidth(TableCell::Right), 1);
	EXPECT_EQ(c.borderWidth(TableCell::Left | TableCell::Bottom), 0);
}

TEST(TableModel, CellTextColour) {
	TableCell c;
	c.setText("a<b");
	EXPECT_EQ(c.text(), "a<b");
	c.setTextColor(Qt::red);
	// With a colour set, the text is wrapped in a span and its special characters are escaped,
	// since a plain < would be taken for the start of a tag. Without a colour it comes back as it
	// was set.
	const QString expected = "<span style=\"color:#ff0000;\">a&lt;b</span>";
	EXPECT_EQ(c.text(), expected);
	TableCell copy(c);
	EXPECT_EQ(copy.text(), expected);
	TableCell other(3);
	// Swap() exchanges the whole cell and not just the text: copy ends up empty and with the
	// border width 3 of other.
	other.Swap(copy);
	EXPECT_EQ(other.text(), expected);
	EXPECT_EQ(copy.text(), "");
	EXPECT_EQ(copy.borderWidth(TableCell::Top), 3);
	TableCell assigned;
	assigned = other;
	EXPECT_EQ(assigned.text(), expected);
}

TEST(TableModel, ClearResets) {
	QTextDocument doc;
	QFont f("DejaVu Sans", 13);
	doc.setDefaultFont(f);
	Table t(&doc, true, QSize(200, 50));
	t.setColumnsRows(2, 2, 1);
	t.setSpacing(5);
	t.setOuterFrameWidth(3);
	t.mergeCells(0, 0, 2, 1);
	t.setDefaultStyleSheet("p { margin: 0; }");
	// clear() brings back the default sizes and frames and drops columns, rows and merged blocks.
	// What belongs to the document, its style sheet and default font, stays, and so does the
	// direct text layout chosen in the constructor.
	t.clear();
	EXPECT_EQ(doc.defaultStyleSheet(), "p { margin: 0; }");
	EXPECT_EQ(t.columnCount(), 0u);
	EXPECT_EQ(t.headerRowCount(), 0u);
	EXPECT_TRUE(t.mergedCells().isEmpty());
	EXPECT_EQ(t.spacing(), 2);
	EXPECT_EQ(t.margin(), 2);
	EXPECT_EQ(t.outerFrameWidth(), 0);
	EXPECT_EQ(t.innerFrameWidth(), 1);
	EXPECT_EQ(t.storedTableSize(), QSize(-1, -1));
	EXPECT_EQ(t.defaultFont().pointSize(), 13);
	EXPECT_TRUE(t.directTextLayout());
	EXPECT_EQ(t.tableSize(), QSizeF(-1, -1));
}

// *** Layout ***

struct ColumnCase {
	std::vector<CellSizeFormater::FormatType> types;
	std::vector<double> fixedSizes;
	std::vector<double> widths;
	double tablewidth;
	std::vector<double> expected;
};

// The caller owns the returned table.
Table * columnTable(const ColumnCase & c) {
	Table * t = new Table;
	t->setColumnsRows((unsigned)c.types.size(), 1, 0);
	for (unsigned i = 0; i < c.types.size(); ++i)
		t->setColumnSizeFormat(i, c.types[i], c.fixedSizes.empty() ? 0 : c.fixedSizes[i]);
	return t;
}

TEST(TableLayout, ColumnWidthsExpandingAndShrinking) {
	const auto TW = CellSizeFormater::TableWidth;
	const auto AM = CellSizeFormater::AutoMinimum;
	const auto FX = CellSizeFormater::Fixed;
	// When expanding, the surplus is divided by the number of columns and added to TableWidth
	// columns: 200 - 80 = 120 gives 60 each, so 50 and 30 become 110 and 90. The share of another
	// column stays unused: 200 - 70 = 130, and 30 + 65 = 95. When shrinking, narrow columns keep
	// their width, as the one of 10 does, and wider ones are cut to a common width. Fixed columns
	// are cut too, as 120 to 100.
	const ColumnCase cases[] = {
		{{TW, TW}, {}, {50, 30}, 200, {110, 90}},
		{{FX, TW}, {40, 0}, {40, 30}, 200, {40, 95}},
		{{AM, TW}, {}, {40, 30}, 200, {40, 95}},
		{{TW, TW, TW, TW}, {}, {100, 50, 50, 10}, 150, {45, 45, 45, 10}},
		{{TW}, {}, {300}, 200, {200}},
		{{FX, TW}, {120, 0}, {120, 100}, 200, {100, 100}},
	};
	for (const ColumnCase & c : cases) {
		std::unique_ptr<Table> t(columnTable(c));
		double sum = 0;
		for (double w : c.widths)
			sum += w;
		// The two functions cover opposite cases, so the sum of the natural widths decides which
		// one may be called.
		if (c.tablewidth >= sum)
			t->calcColumnWidthsExpanding(c.tablewidth, sum, c.widths);
		else
			t->calcColumnWidthsShrinking(c.tablewidth, sum, c.widths);
		for (unsigned i = 0; i < c.expected.size(); ++i)
			EXPECT_DOUBLE_EQ(t->columnSize(i), c.expected[i]) << "case tablewidth " << c.tablewidth << " col " << i;
	}
}

TEST(TableLayout, MergedBlockWidensNonFixedColumns) {
	struct Case { CellSizeFormater::FormatType first; std::vector<double> expectedGrowth; };
	const Case cases[] = {
		{CellSizeFormater::AutoMinimum, {10, 10}},
		{CellSizeFormater::Fixed, {0, 20}},
	};
	for (const Case & c : cases) {
		Table t;
		t.setColumnsRows(2, 1, 0);
		t.setSpacing(1);
		t.setColumnSizeFormat(0, c.first, 15);
		t.setColumnSizeFormat(1, CellSizeFormater::AutoMinimum, 0);
		t.setCellText(0, 0, "some merged heading text");
		ASSERT_TRUE(t.mergeCells(0, 0, 2, 1));
		t.setPaintProperties();
		const QSizeF text = t.cell(0, 0).textSize(-1, false);
		// Keeps the second column width below positive: for a text of 100 it is 100 + 2 - 15 - 20
		// = 67.
		ASSERT_GT(text.width(), 40);
		// columns that give the block 20 less than its text needs (spacing 1 on both sides)
		std::vector<double> widths{15, text.width() + 2 - 15 - 20};
		const std::vector<double> before = widths;
		// The widths are changed in place, hence the copy above. The missing 20 is shared by the
		// columns that are not Fixed: 10 each, or all 20 for the second column when the first is
		// Fixed.
		t.calcCellRectsMergedFromText(widths);
		for (unsigned i = 0; i < 2; ++i)
			EXPECT_NEAR(widths[i] - before[i], c.expectedGrowth[i], 1e-9);
		// After widening, the block is exactly as wide as its text plus a spacing of 1 on either
		// side.
		EXPECT_NEAR(t.mergedCells()[0].cellRect.width(), text.width() + 2, 1e-9);
		EXPECT_DOUBLE_EQ(t.mergedCells()[0].cellRect.height(), text.height());
	}
}

TEST(TableLayout, AdjustPlacesCellsWithScaledMargin) {
	Table t(nullptr, false, QSize(400, -1));
	t.setColumnsRows(2, 2, 0);
	t.setMargin(2);
	t.setSpacing(1);
	t.setCellText(0, 0, "Hello");
	t.setCellText(1, 1, "longer text");
	// The image has twice the DPI of the screen, so every margin and spacing must be doubled in
	// the layout.
	QImage img = deviceImage(800, 400, 2);
	t.adjust(&img);
	ASSERT_TRUE(t.isAdjusted());
	EXPECT_NEAR(t.scale(), 2, 0.01);
	// The first cell starts behind the scaled margin: 2 x 2 = 4.
	EXPECT_NEAR(t.cell(0, 0).cellRect().x(), 4, 0.05);
	EXPECT_NEAR(t.cell(0, 0).cellRect().y(), 4, 0.05);
	const double rows = t.rowSize(0) + t.rowSize(1);
	// The stored height includes the margins above and below, 2 x 2 x 2 = 8 at this scale, and is
	// cut to whole pixels.
	EXPECT_EQ(t.storedTableSize().height(), int(2 * 2 * t.scale() + rows));
	// both columns are TableWidth: together they fill the width inside the margins
	EXPECT_NEAR(t.columnSize(0) + t.columnSize(1), 400 - 4 * t.scale(), 1e-6);
	EXPECT_GT(t.columnSize(1), t.columnSize(0));
	// a row is as high as its text plus spacing
	const TableCell & c = t.cell(1, 1);
	EXPECT_NEAR(t.rowSize(1), c.textRect().height() + 2 * 1 * t.scale(), 1e-6);
	EXPECT_NEAR(c.maxTextRect().x(), c.cellRect().x() + t.scale(), 1e-6);
	EXPECT_NEAR(c.maxTextRect().width(), c.cellRect().width() - 2 * t.scale(), 1e-6);
	EXPECT_LE(c.textRect().width(), c.maxTextRect().width() + 1e-6);
	// tableSize() covers the cells alone, without the margins that the stored height includes.
	EXPECT_EQ(t.tableSize(), QSizeF(t.columnSize(0) + t.columnSize(1), rows));

	// a valid layout is kept; a change invalidates it
	t.setCellText(0, 1, "x");
	EXPECT_FALSE(t.isAdjusted());
}

TEST(TableLayout, TableRectAndTableSizeWithoutGeometry) {
	QImage img = deviceImage(300, 100);
	Table t;
	EXPECT_EQ(t.tableRect(&img, 200), QRectF());
	t.setColumnsRows(2, 0, 0);
	// Columns without rows make no table, so there is neither a rectangle nor a size.
	EXPECT_EQ(t.tableRect(&img, 200), QRectF());
	EXPECT_EQ(t.tableSize(), QSizeF(-1, -1));
	t.clear();
	t.setColumnsRows(2, 2, 0);
	// Two states without geometry are kept apart: (-1,-1) means there are no cells, (0,0) means
	// there are cells that have not been laid out yet.
	EXPECT_EQ(t.tableSize(), QSizeF(0, 0));
	EXPECT_EQ(t.tableRect(nullptr, 200), QRectF());
	// Without a margin the rectangle must be exactly as wide as requested.
	t.setMargin(0);
	t.setCellText(0, 0, "cell");
	QRectF r = t.tableRect(&img, 200);
	EXPECT_DOUBLE_EQ(r.width(), 200);
	EXPECT_GT(r.height(), 0);
	// the same width keeps the layout and its height; a new width lays the table out again
	const int height = t.storedTableSize().height();
	EXPECT_GT(height, 0);
	EXPECT_EQ(t.tableRect(&img, 200), r);
	EXPECT_EQ(t.storedTableSize().height(), height);
	r = t.tableRect(&img, 150);
	EXPECT_DOUBLE_EQ(r.width(), 150);
	t.clear();
	EXPECT_EQ(t.tableSize(), QSizeF(-1, -1));
}

TEST(TableLayout, VerticalTextIsTransposed) {
	Table t(nullptr, false, QSize(300, -1));
	t.setColumnsRows(2, 1, 0);
	t.setMargin(0);
	t.setCellText(0, 0, "upwards");
	t.cell(0, 0).setVerticalText(true);
	// Both cells hold the same text, so the upright one gives the measure for the turned one,
	// whose width and height must be exchanged.
	t.setCellText(1, 0, "upwards");
	QImage img = deviceImage(300, 300);
	t.adjust(&img);
	const QRectF vertical = t.cell(0, 0).textRect();
	const QRectF horizontal = t.cell(1, 0).textRect();
	EXPECT_NEAR(vertical.width(), horizontal.height(), 1e-6);
	EXPECT_NEAR(vertical.height(), horizontal.width(), 1e-6);
	// The row has to take the length of the turned text and not just one line height.
	EXPECT_GE(t.rowSize(0), vertical.height());
}

// *** Lines ***

TEST(TableLines, SharedEdgesTakeTheWiderBorder) {
	// The larger of the two borders wins and they are not added up: 1 and 4 give 4. A line
	// disappears only when both sides are 0, as new cells have a border of 1.
	struct Case { double leftRight, rightLeft, expected; };
	const Case cases[] = {{2, 0, 2}, {0, 3, 3}, {0, 0, 0}, {1, 4, 4}};
	for (const Case & c : cases) {
		Table t(nullptr, false, QSize(200, -1));
		t.setColumnsRows(2, 1, 0);
		t.cell(0, 0).setBorderWidth(TableCell::Right, c.leftRight);
		t.cell(1, 0).setBorderWidth(TableCell::Left, c.rightLeft);
		// The line segments are built from the cell rectangles, so these are set first. Neither
		// step needs a paint device here.
		t.setCellRects();
		t.calcVerticalLines();
		// The first index is the column edge and the second the row. Edge 1 lies between the two
		// columns; edge 0 is the left side of the table, where one cell alone decides and keeps
		// its default of 1.
		EXPECT_EQ(t.verticalLines()[1][0].width, c.expected);
		EXPECT_EQ(t.verticalLines()[0][0].width, 1);
	}
}

TEST(TableLines, NoLinesInsideMergedBlock) {
	Table t(nullptr, false, QSize(300, -1));
	t.setColumnsRows(3, 3, 0);
	t.setMargin(0);
	t.setInnerFrameWidth(2);
	ASSERT_TRUE(t.mergeCells(0, 0, 2, 2));
	QImage img = deviceImage(300, 300);
	t.adjust(&img);
	// Horizontal lines are indexed by column and row edge, vertical lines by column edge and row.
	// The block covers columns 0 and 1 and rows 0 and 1, so h[0][1] and v[1][0] run through its
	// inside and must have no width.
	const auto & h = t.horizontalLines();
	const auto & v = t.verticalLines();
	// inside the block
	EXPECT_EQ(h[0][1].width, 0);
	EXPECT_EQ(h[1][1].width, 0);
	EXPECT_EQ(v[1][0].width, 0);
	EXPECT_EQ(v[1][1].width, 0);
	// its outer edges and the rest of the grid
	EXPECT_EQ(h[0][0].width, 2);
	EXPECT_EQ(h[1][2].width, 2);
	EXPECT_EQ(v[0][1].width, 2);
	EXPECT_EQ(v[2][0].width, 2);
	EXPECT_EQ(h[2][1].width, 2);
	EXPECT_EQ(v[1][2].width, 2);
	// segment geometry follows the cells
	const QRectF r = t.cell(1, 2).cellRect();
	EXPECT_EQ(h[1][3].line, QLineF(r.bottomLeft(), r.bottomRight()));
	// The right table edge is edge 3; it is found from cell (1,2) by adding the width of column 2.
	EXPECT_EQ(v[3][2].line, QLineF(r.right() + t.columnSize(2), r.top(), r.right() + t.columnSize(2), r.bottom()));
}

// *** Painting ***

// Left- and rightmost x of dark pixels in a horizontal band of the image, (-1,-1) without any.
std::pair<int, int> darkExtent(const QImage & img, int top, int bottom) {
	// The band includes top and excludes bottom. Pixels lighter than middle grey do not count,
	// which leaves out the faint edges of smoothed glyphs.
	int left = -1, right = -1;
	for (int y = top; y < bottom; ++y)
		for (int x = 0; x < img.width(); ++x)
			if (qGray(img.pixel(x, y)) < 128) {
				if (left < 0 || x < left)
					left = x;
				right = std::max(right, x);
			}
	return {left, right};
}

TEST(TablePainting, RightAlignedTextAlignsOrOverflowsFromTheLeft) {
	struct Case { QString text; bool wide; };
	const Case cases[] = {{"ab", false}, {"averyveryverylongunbreakablewordthatoverflows", true}};
	for (const Case & c : cases) {
		Table t(nullptr, false, QSize(150, -1));
		t.setColumnsRows(2, 1, 0);
		t.setMargin(0);
		t.setSpacing(2);
		// Frame lines are dark as well and would be taken for text by darkExtent().
		t.setInnerFrameWidth(0);
		t.setColumnSizeFormat(0, CellSizeFormater::Fixed, 100);
		t.setColumnSizeFormat(1, CellSizeFormater::Fixed, 50);
		t.setCellText(0, 0, c.text, Qt::AlignRight);
		QImage img = deviceImage(150, 60);
		{
			QPainter p(&img);
			// There is no adjust() before, so drawTable() has to do the layout for the painter's
			// device, and the rectangles read below come from it. The inner block ends the painter
			// before the pixels are read.
			t.drawTable(&p, QPointF(0, 0));
		}
		const QRectF room = t.cell(0, 0).maxTextRect();
		const QRectF text = t.cell(0, 0).textRect();
		std::pair<int, int> ext = darkExtent(img, 0, (int)t.rowSize(0));
		ASSERT_GE(ext.first, 0);
		if (!c.wide) {
			// Glyphs do not fill their text rectangle exactly, so a few pixels of tolerance are
			// allowed.
			EXPECT_GT(ext.first, room.right() - text.width() - 3);
			EXPECT_LE(ext.second, room.right() + 1);
		}
		else {
			EXPECT_GT(text.width(), t.columnSize(0));
			// Strict right alignment would push the start of a text that is too wide out of the
			// cell. It begins at the left edge instead and loses its end.
			EXPECT_LE(ext.first, room.left() + 3);
			EXPECT_LE(ext.second, room.right() + 1);  // clipped to the room
		}
	}
}

TEST(TablePainting, VerticalTextStaysInsideItsCell) {
	Table t(nullptr, false, QSize(200, -1));
	t.setColumnsRows(2, 1, 0);
	t.setMargin(0);
	t.setInnerFrameWidth(0);
	t.setCellText(0, 0, "upwards text");
	t.cell(0, 0).setVerticalText(true);
	// AutoMinimum keeps the column close to the width of the turned text, so a text that was not
	// turned or was misplaced would leave the cell.
	t.setColumnSizeFormat(0, CellSizeFormater::AutoMinimum, 0);
	QImage img = deviceImage(200, 200);
	{
		QPainter p(&img);
		t.drawTable(&p, QPointF(0, 0));
	}
	const QRectF cell = t.cell(0, 0).cellRect();
	// The limits start at the opposite ends, so the first dark pixel sets all four.
	int left = img.width(), right = -1, top = img.height(), bottom = -1;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x)
			if (qGray(img.pixel(x, y)) < 128) {
				left = std::min(left, x);
				right = std::max(right, x);
				top = std::min(top, y);
				bottom = std::max(bottom, y);
			}
	ASSERT_GE(right, 0);
	EXPECT_GT(bottom - top, 3 * (right - left));  // rotated: tall and narrow
	EXPECT_GE(left, cell.left() - 1);
	EXPECT_LE(right, cell.right() + 1);
	EXPECT_GE(top, cell.top() - 1);
	EXPECT_LE(bottom, cell.bottom() + 1);
}

TEST(TablePainting, DrawTablePaintsBackgroundsFrameAndNotTheCallersBrush) {
	Table t(nullptr, true, QSize(-1, -1));
	t.setColumnsRows(2, 2, 0);
	t.setMargin(0);
	t.setOuterFrameWidth(2);
	t.setInnerFrameWidth(0);
	// White cells on the blue image show where the table has painted and where it has not.
	t.setBackgroundColor(Qt::white, true);
	t.cell(1, 1).setBackgroundColor(Qt::green);
	for (unsigned r = 0; r < 2; ++r)
		t.setRowSizeFormat(r, CellSizeFormater::Fixed, 30);
	QImage img = deviceImage(200, 100);
	img.fill(Qt::blue);
	{
		QPainter p(&img);
		p.setBrush(Qt::red);
		// Two rows of 30 starting at y = 10 end at 70. So y = 25 is in the first row, 55 in the
		// second and 90 below the table, and x = 50 and 150 fall into different columns.
		t.drawTable(&p, QPointF(0, 10));
		EXPECT_EQ(p.brush().color(), QColor(Qt::red));
	}
	EXPECT_EQ(t.storedTableSize().width(), 200);  // the device width
	EXPECT_EQ(QColor(img.pixel(50, 25)), QColor(Qt::white));
	EXPECT_EQ(QColor(img.pixel(150, 55)), QColor(Qt::green));
	EXPECT_LT(qGray(img.pixel(50, 10)), 60);  // outer frame line
	EXPECT_EQ(QColor(img.pixel(50, 90)), QColor(Qt::blue));  // below the table

	Table empty;
	QPainter p(&img);
	// Neither a table without cells nor a missing painter may cause a crash; both calls simply
	// draw nothing.
	empty.drawTable(&p, QPointF());
	empty.drawTable(nullptr, QPointF());
}

// *** Splitting ***

// A table of the given rows, each exactly 20 high, margin 0, outer frame 1.
std::unique_ptr<Table> rowTable(unsigned rows, unsigned headerRows) {
	std::unique_ptr<Table> t(new Table(nullptr, false, QSize(200, -1)));
	t->setColumnsRows(2, rows, headerRows);
	t->setMargin(0);
	t->setOuterFrameWidth(1);
	for (unsigned r = 0; r < rows; ++r) {
		t->setRowSizeFormat(r, CellSizeFormater::Fixed, 20);
		t->setCellText(0, r, QString("row %1").arg(r));
	}
	return t;
}

TEST(TableSplitting, PiecesRepeatTheHeading) {
	std::unique_ptr<Table> t = rowTable(10, 1);
	QImage img = deviceImage(200, 200);
	t->adjust(&img);
	// The numbers are the last source row of each piece. The heading and three rows make 4 x 20 =
	// 80; a fourth row would reach the full 100 before the frame is counted and goes to the next
	// page.
	EXPECT_EQ(t->fittingTableRows(&img, 100, 100), (std::vector<unsigned>{3, 6, 9}));
	std::vector<std::unique_ptr<Table>> pieces = t->fittingTables(&img, 100, 100);
	ASSERT_EQ(pieces.size(), 3u);
	const unsigned firstRows[] = {1, 4, 7};
	for (unsigned i = 0; i < 3; ++i) {
		ASSERT_EQ(pieces[i]->rowCount(), 4u);
		// Pieces from fittingTables() are already laid out and can be drawn at once.
		EXPECT_TRUE(pieces[i]->isAdjusted());
		EXPECT_EQ(pieces[i]->cell(0, 0).text(), "row 0");
		EXPECT_EQ(pieces[i]->cell(0, 1).text(), QString("row %1").arg(firstRows[i]));
		// The pieces use the source's text document and do not make one of their own.
		EXPECT_EQ(pieces[i]->document(), t->document());
		EXPECT_EQ(pieces[i]->tableSize().height(), 80);
	}

	// different first page height
	EXPECT_EQ(t->fittingTableRows(&img, 60, 100), (std::vector<unsigned>{1, 4, 7, 9}));
	// a row taller than the page stays alone
	t->setRowSizeFormat(2, CellSizeFormater::Fixed, 500);
	// Row heights have changed, so the layout must be renewed before the table is split again.
	t->adjust(&img);
	// Row 2 fits on no page but still gets a piece, so splitting always moves on. The rows after
	// it are grouped by three again: 3 to 5, 6 to 8 and then 9.
	EXPECT_EQ(t->fittingTableRows(&img, 100, 100), (std::vector<unsigned>{1, 2, 5, 8, 9}));
}

TEST(TableSplitting, TableThatFitsGivesOneEqualPiece) {
	std::unique_ptr<Table> t = rowTable(4, 1);
	QImage img = deviceImage(200, 200);
	t->adjust(&img);
	// The whole table is 4 x 20 = 80 high and fits on the first page, so the tiny height for later
	// pages does not matter.
	EXPECT_EQ(t->fittingTableRows(&img, 80, 10), (std::vector<unsigned>{3}));
	std::vector<std::unique_ptr<Table>> pieces = t->fittingTables(&img, 80, 10);
	ASSERT_EQ(pieces.size(), 1u);
	std::unique_ptr<Table> piece(std::move(pieces[0]));
	EXPECT_EQ(piece->rowCount(), 4u);
	EXPECT_EQ(piece->tableSize(), t->tableSize());
	for (unsigned r = 0; r < 4; ++r)
		EXPECT_EQ(piece->cell(0, r).text(), t->cell(0, r).text());

	Table empty;
	// Even a table without rows gives one entry.
	EXPECT_EQ(empty.fittingTableRows(&img, 10, 10), (std::vector<unsigned>{0}));

	// a table of heading rows only is not lost, whether it fits or not
	for (double height : {100.0, 10.0}) {
		// Both rows belong to the heading, so no data row is left to start a piece with. At 40
		// high the table fits into 100 but not into 10, and both must give the complete heading
		// once.
		std::unique_ptr<Table> heading = rowTable(2, 2);
		heading->adjust(&img);
		std::vector<std::unique_ptr<Table>> p = heading->fittingTables(&img, height, height);
		ASSERT_EQ(p.size(), 1u) << height;
		EXPECT_EQ(p[0]->rowCount(), 2u);
	}
}

TEST(TableSplitting, SubTableRangesAndMergedBlocks) {
	std::unique_ptr<Table> t = rowTable(8, 1);
	t->setSpacing(3);
	t->setBackgroundColor(Qt::yellow, false);
	t->setColumnSizeFormat(1, CellSizeFormater::Fixed, 70);
	ASSERT_TRUE(t->mergeCells(0, 0, 2, 1));  // in the heading
	ASSERT_TRUE(t->mergeCells(0, 3, 1, 2));  // rows 3 and 4
	ASSERT_TRUE(t->mergeCells(1, 6, 1, 2));  // rows 6 and 7
	// First and last row are both inclusive. A reversed range and a last row behind the end, 8
	// with rows 0 to 7, give a null pointer.
	EXPECT_EQ(t->createSubTable(3, 2), nullptr);
	EXPECT_EQ(t->createSubTable(0, 8), nullptr);

	// a break between rows 3 and 4 cuts the block
	std::unique_ptr<Table> a(t->createSubTable(1, 3));
	ASSERT_NE(a, nullptr);
	EXPECT_EQ(a->rowCount(), 4u);
	EXPECT_EQ(a->headerRowCount(), 1u);
	EXPECT_EQ(a->spacing(), 3);
	EXPECT_EQ(a->backgroundColor(), QColor(Qt::yellow));
	EXPECT_EQ(a->columnSizeFormat(1), CellSizeFormater::Fixed);
	// Unlike the pieces from fittingTables(), a sub table still has to be adjusted.
	EXPECT_FALSE(a->isAdjusted());
	ASSERT_EQ(a->mergedCells().size(), 1);
	// The block of the heading is the one that remains; the one cut between rows 3 and 4 is
	// dropped.
	EXPECT_EQ(a->mergedCells()[0].lastRow, 0u);
	EXPECT_FALSE(a->cell(0, 3).merged());  // plain cell again

	// a piece holding the whole block moves it below the heading
	std::unique_ptr<Table> b(t->createSubTable(3, 7));
	ASSERT_NE(b, nullptr);
	EXPECT_EQ(b->rowCount(), 6u);
	EXPECT_EQ(b->cell(0, 1).text(), "row 3");
	ASSERT_EQ(b->mergedCells().size(), 3);
	// Source row r lands in row 1 + (r - 3), behind the single heading row. Rows 3 and 4 become 1
	// and 2, rows 6 and 7 become 4 and 5.
	EXPECT_EQ(b->mergedCells()[1].firstRow, 1u);
	EXPECT_EQ(b->mergedCells()[1].lastRow, 2u);
	EXPECT_EQ(b->mergedCells()[2].firstRow, 4u);
	EXPECT_EQ(b->mergedCells()[2].lastRow, 5u);
	// Rectangles of the source would be wrong at the new position, so the merged blocks start
	// without geometry.
	EXPECT_EQ(b->mergedCells()[2].cellRect, QRectF());

	// a piece starting inside the heading
	std::unique_ptr<Table> c(t->createSubTable(0, 2));
	ASSERT_NE(c, nullptr);
	// The range already contains the heading row, which must not appear twice: rows 0 to 2 give
	// three rows and not four.
	EXPECT_EQ(c->rowCount(), 3u);
	EXPECT_EQ(c->cell(0, 2).text(), "row 2");

	// changing a piece leaves the source alone
	b->setCellText(0, 1, "changed");
	EXPECT_EQ(t->cell(0, 3).text(), "row 3");
}

} // namespace
