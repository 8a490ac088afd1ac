/*
 * Checks the way from a table to its export model and back. A table with merged blocks, cell
 * settings and size formats is exported, the model is compared with the expected grid, and a
 * second table is rebuilt from it and exported again. Bad models fail in two ways: wrong counts
 * are refused before the table changes, whereas a bad merged block stops a rebuild that has
 * already begun. Table calls take the column first, but model cells are indexed by row first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextDocument>

#include <Pavix_Table.h>
#include <Pavix_TablePrepare.h>

#include "AppSupportTestUtils.h"
#include "TableExportTestUtils.h"

using Pavix::CellSizeFormater;
using Pavix::Table;
using Pavix::TableCell;
using Pavix::TableExportCell;
using Pavix::TableExportModel;
using tableexporttest::expectSameModel;

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

/*! Counts the changed() signals of a table. */
struct ChangeCounter {
	// The lambda holds this and the connection names no receiver, so it lasts as long as the
	// table. The counter must therefore stay at its address, uncopied, while the table can still
	// signal.
	explicit ChangeCounter(Table & t) { QObject::connect(&t, &Table::changed, [this]() { ++count; }); }
	int count = 0;
};

/*! 3 columns x 4 rows: a 2 x 2 block at (0,0), a row block at (1,3), cell settings away from their defaults. */
void fillRichTable(Table & t) {
	Pavix::TablePrepare p;
	p.cols = 3;
	p.rows = 4;
	p.width = 300;
	p.outerFrameWidth = 2;
	p.innerFrameWidth = 0.5;
	// Creates the grid of 3 columns and 4 rows, so it has to come before the calls that address
	// cells, columns or rows.
	t.set(p);
	t.setSpacing(1.5);
	t.setMargin(3);
	t.setBackgroundColor(QColor(1, 2, 3, 40), false);
	QFont f("DejaVu Serif", 13);
	f.setItalic(true);
	t.setDefaultFont(f);
	t.setDefaultStyleSheet("p { margin: 0; }");
	for (unsigned r = 0; r < 4; ++r)
		for (unsigned c = 0; c < 3; ++c)
			t.setCellText(c, r, QString("<i>r%1 c%2</i>").arg(r).arg(c),
						  (c == 2) ? Qt::AlignRight | Qt::AlignBottom : Qt::AlignHCenter);
	// Column 2, row 1, which is cells[1][2] in the model. The new text replaces the one from the
	// loop and is plain, so the export has to escape its "<" and wrap it in the text colour.
	TableCell & cell = t.cell(2, 1);
	cell.setText("a<b");
	cell.setTextColor(Qt::red);
	cell.setBackgroundColor(QColor(200, 10, 20));
	cell.setVerticalText(true);
	cell.setLeftMargin(1); cell.setRightMargin(2); cell.setTopMargin(3); cell.setBottomMargin(4);
	cell.setVerticalOffset(0.25);
	cell.setBorderWidth(TableCell::Left, 5);
	cell.setBorderWidth(TableCell::Bottom, 7);
	t.setColumnSizeFormat(1, CellSizeFormater::Fixed, 80);
	t.setColumnSizeFormat(2, CellSizeFormater::AutoMinimum, 0);
	t.setRowSizeFormat(2, CellSizeFormater::Fixed, 33);
	// The arguments are column, row, number of columns, number of rows. A failed ASSERT leaves
	// just this function; the calling test goes on with a half-filled table.
	ASSERT_TRUE(t.mergeCells(0, 0, 2, 2));
	ASSERT_TRUE(t.mergeCells(1, 3, 2, 1));
}

} // namespace


TEST(TableExportModel, ExportsGridRowFirstWithMergeSpans) {
	Table t;
	fillRichTable(t);
	const TableExportModel m = t.exportModel();
	EXPECT_EQ(m.rows, 4);
	EXPECT_EQ(m.cols, 3);
	// No header row count is given in fillRichTable, so this 1 is the default.
	EXPECT_EQ(m.headerRows, 1);
	ASSERT_EQ(m.cells.size(), 4u);
	for (const auto & row : m.cells)
		ASSERT_EQ(row.size(), 3u);

	// cells are indexed [row][column]
	EXPECT_EQ(m.cells[1][2].text.toStdString(), "<span style=\"color:#ff0000;\">a&lt;b</span>");
	EXPECT_EQ(m.cells[3][0].text.toStdString(), "<i>r3 c0</i>");
	EXPECT_EQ(m.cells[0][2].alignment, int(Qt::AlignRight | Qt::AlignBottom));
	const TableExportCell & e = m.cells[1][2];
	EXPECT_TRUE(e.verticalText);
	EXPECT_EQ(e.backgroundColor, QColor(200, 10, 20));
	EXPECT_DOUBLE_EQ(e.leftMargin, 1);
	EXPECT_DOUBLE_EQ(e.bottomMargin, 4);
	EXPECT_DOUBLE_EQ(e.verticalOffset, 0.25);
	EXPECT_DOUBLE_EQ(e.leftBorderWidth, 5);
	// The right border was not set on the cell, so it shows the inner frame width of 0.5, unlike
	// the left and bottom ones.
	EXPECT_DOUBLE_EQ(e.rightBorderWidth, 0.5);
	EXPECT_DOUBLE_EQ(e.bottomBorderWidth, 7);

	struct Expect { int row, col; bool origin, covered; int rowSpan, colSpan; };
	// Covered cells report the span of the whole block, not 1. The block at column 1, row 3 thus
	// gives rowSpan 1 and colSpan 2 for both of its cells.
	const Expect cases[] = {
		{0, 0, true, false, 2, 2}, {0, 1, false, true, 2, 2}, {1, 0, false, true, 2, 2}, {1, 1, false, true, 2, 2},
		{3, 1, true, false, 1, 2}, {3, 2, false, true, 1, 2},
		{0, 2, false, false, 1, 1}, {2, 0, false, false, 1, 1}, {3, 0, false, false, 1, 1},
	};
	for (const Expect & x : cases) {
		const TableExportCell & c = m.cells[std::size_t(x.row)][std::size_t(x.col)];
		SCOPED_TRACE("cell [" + std::to_string(x.row) + "][" + std::to_string(x.col) + "]");
		EXPECT_EQ(c.isMergeOrigin, x.origin);
		EXPECT_EQ(c.covered, x.covered);
		EXPECT_EQ(c.rowSpan, x.rowSpan);
		EXPECT_EQ(c.colSpan, x.colSpan);
	}
}

TEST(TableExportModel, TableNeverLaidOutReportsGivenSizeAndZeroFormatSizes) {
	Table t;
	fillRichTable(t);
	const TableExportModel m = t.exportModel();
	// The width is the one given in fillRichTable; -1 marks the height, which was never given.
	EXPECT_EQ(m.size, QSize(300, -1));
	EXPECT_DOUBLE_EQ(m.spacing, 1.5);
	EXPECT_DOUBLE_EQ(m.margin, 3);
	EXPECT_DOUBLE_EQ(m.outerFrameWidth, 2);
	EXPECT_DOUBLE_EQ(m.innerFrameWidth, 0.5);
	EXPECT_EQ(m.background.rgba(), QColor(1, 2, 3, 40).rgba());
	EXPECT_EQ(m.defaultFont, t.defaultFont());
	EXPECT_EQ(m.defaultStyleSheet.toStdString(), "p { margin: 0; }");
	ASSERT_EQ(m.columnFormats.size(), 3u);
	ASSERT_EQ(m.rowFormats.size(), 4u);
	const int colTypes[] = {CellSizeFormater::TableWidth, CellSizeFormater::Fixed, CellSizeFormater::AutoMinimum};
	for (std::size_t i = 0; i < 3; ++i) {
		EXPECT_EQ(int(m.columnFormats[i].format), colTypes[i]) << i;
		// The size is a result of layout and stays 0 until then, even for the fixed column, whose
		// 80 is held in fixedSize.
		EXPECT_DOUBLE_EQ(m.columnFormats[i].size, 0) << i;
	}
	EXPECT_DOUBLE_EQ(m.columnFormats[1].fixedSize, 80);
	for (std::size_t i = 0; i < 4; ++i) {
		EXPECT_EQ(int(m.rowFormats[i].format), i == 2 ? int(CellSizeFormater::Fixed) : int(CellSizeFormater::AutoMinimum));
		EXPECT_DOUBLE_EQ(m.rowFormats[i].size, 0) << i;
	}

	Table empty;
	const TableExportModel e = empty.exportModel();
	EXPECT_EQ(e.rows, 0);
	EXPECT_EQ(e.cols, 0);
	EXPECT_TRUE(e.cells.empty());
	EXPECT_TRUE(e.columnFormats.empty());
	EXPECT_TRUE(e.rowFormats.empty());
}

TEST(TableExportModel, RebuildingIntoSecondTableReproducesIt) {
	Table a;
	fillRichTable(a);
	TableExportModel m = a.exportModel();
	// sizes stand for a previous layout and must survive as well
	m.columnFormats[0].size = 120;
	m.rowFormats[3].size = 17.5;

	QTextDocument doc;
	Table b(&doc, true, QSize(-1, -1), nullptr);
	// The target starts larger and with a merged block of its own, so leftovers of the old grid or
	// block would show in the comparison.
	b.setColumnsRows(5, 5, 0);
	ASSERT_TRUE(b.mergeCells(3, 3, 2, 2));
	ChangeCounter changes(b);
	ASSERT_TRUE(b.setFromExportModel(m));
	// The whole rebuild gives a single signal, however many settings it changes.
	EXPECT_EQ(changes.count, 1);
	// The stored sizes are taken over, yet the table still counts as not laid out.
	EXPECT_FALSE(b.isAdjusted());
	expectSameModel(m, b.exportModel());

	ASSERT_EQ(b.mergedCells().size(), 2);
	// The index follows the order of the blocks in the model, row by row. Column 1, row 1 is a
	// covered cell and still finds block 0; a cell outside the blocks gives -1.
	EXPECT_EQ(b.mergeIndex(1, 1), 0);
	EXPECT_EQ(b.mergeIndex(2, 3), 1);
	EXPECT_EQ(b.mergeIndex(2, 0), -1);
	// Font and style sheet must also reach the document handed in from outside, as the table draws
	// its texts with them.
	EXPECT_EQ(doc.defaultFont(), a.defaultFont());
	EXPECT_EQ(doc.defaultStyleSheet(), a.document()->defaultStyleSheet());
	// the text colour is carried inside the text only: exporting again must not wrap it twice
	EXPECT_EQ(b.cell(2, 1).text().toStdString(), "<span style=\"color:#ff0000;\">a&lt;b</span>");
	// the model's border widths hold, not the inner frame width
	EXPECT_DOUBLE_EQ(b.cell(2, 1).borderWidth(TableCell::Left), 5);
}

TEST(TableExportModel, InconsistentModelsAreRefusedAndTableKept) {
	Table a;
	fillRichTable(a);
	const TableExportModel good = a.exportModel();

	// A plain function pointer is enough, because the lambdas below capture nothing.
	struct Case { const char * name; void (*spoil)(TableExportModel &); };
	const Case cases[] = {
		{"one row of cells fewer", [](TableExportModel & m) { m.cells.pop_back(); }},
		{"row with a cell fewer", [](TableExportModel & m) { m.cells[2].pop_back(); }},
		{"column formats of another count", [](TableExportModel & m) { m.columnFormats.pop_back(); }},
		{"row formats of another count", [](TableExportModel & m) { m.rowFormats.push_back(m.rowFormats[0]); }},
		{"negative rows", [](TableExportModel & m) { m.rows = -1; m.cells.clear(); m.rowFormats.clear(); }},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		TableExportModel bad = good;
		c.spoil(bad);
		Table t;
		// Filled like the source table, so the unspoilt model describes exactly what must still be
		// there after the refusal.
		fillRichTable(t);
		ChangeCounter changes(t);
		EXPECT_FALSE(t.setFromExportModel(bad));
		EXPECT_EQ(changes.count, 0);
		expectSameModel(good, t.exportModel());
		EXPECT_EQ(t.mergedCells().size(), 2);
	}
}

TEST(TableExportModel, EmptyFormatListsGiveDefaultFormats) {
	Table a;
	fillRichTable(a);
	TableExportModel m = a.exportModel();
	// An empty list is allowed, unlike one of the wrong length.
	m.columnFormats.clear();
	m.rowFormats.clear();
	Table b;
	// The target already has a fixed column 1 and a fixed row 2, so the defaults must replace old
	// formats and not merely fill gaps.
	fillRichTable(b);
	ASSERT_TRUE(b.setFromExportModel(m));
	for (unsigned c = 0; c < 3; ++c)
		EXPECT_EQ(b.columnSizeFormat(c), CellSizeFormater::TableWidth) << c;
	for (unsigned r = 0; r < 4; ++r)
		EXPECT_EQ(b.rowSizeFormat(r), CellSizeFormater::AutoMinimum) << r;
}

TEST(TableExportModel, FailingMergedBlocksStopTheRebuild) {
	Table a;
	a.setColumnsRows(3, 3, 0);
	const TableExportModel plain = a.exportModel();

	// Marks the origin alone and leaves the covered flags unset; the rebuild derives the block
	// from the origin and its spans.
	auto origin = [](TableExportModel & m, int row, int col, int rowSpan, int colSpan) {
		TableExportCell & c = m.cells[std::size_t(row)][std::size_t(col)];
		c.isMergeOrigin = true;
		c.rowSpan = rowSpan;
		c.colSpan = colSpan;
	};

	{
		SCOPED_TRACE("overlapping origins");
		TableExportModel m = plain;
		origin(m, 0, 0, 2, 2);
		origin(m, 1, 1, 1, 2);	// claims cell (1,1) of the first block
		Table t;
		ChangeCounter changes(t);
		EXPECT_FALSE(t.setFromExportModel(m));
		EXPECT_EQ(changes.count, 0);
		// The first block is already in place when the second fails, so after false the table may
		// hold part of the model, and no signal tells of it.
		ASSERT_EQ(t.mergedCells().size(), 1);
		EXPECT_EQ(t.mergeIndex(1, 1), 0);
		EXPECT_EQ(t.cell(2, 1).text().toStdString(), "");
	}
	{
		SCOPED_TRACE("block leaving the table");
		TableExportModel m = plain;
		// Starting at column 2, two columns would need column 3, but the last one is 2.
		origin(m, 0, 2, 1, 2);
		Table t;
		EXPECT_FALSE(t.setFromExportModel(m));
		EXPECT_EQ(t.mergedCells().size(), 0);
	}
	{
		SCOPED_TRACE("span below 1 counts as 1");
		TableExportModel m = plain;
		// The -5 counts as 1, which leaves column 2 over rows 0 to 2. The origin below ends up as
		// 1 x 1 and is not recorded as a block.
		origin(m, 0, 2, 3, -5);
		origin(m, 0, 0, 0, 1);	// no block at all
		Table t;
		ASSERT_TRUE(t.setFromExportModel(m));
		ASSERT_EQ(t.mergedCells().size(), 1);
		EXPECT_EQ(t.mergedCells()[0].firstCol, 2u);
		EXPECT_EQ(t.mergedCells()[0].lastCol, 2u);
		EXPECT_EQ(t.mergedCells()[0].lastRow, 2u);
	}
}
