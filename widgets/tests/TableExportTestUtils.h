/*
 * Compares two exported table models field by field through GoogleTest checks, so a failure shows
 * which values differ. expectSameModel checks the scalar settings first, then walks the column
 * formats, row formats and cells, passing their elements to the two smaller helpers with a label
 * such as "cell [1][2]". Differing values are non-fatal and the walk goes on, whereas differing
 * container sizes end it.
 */
#ifndef TableExportTestUtilsH
#define TableExportTestUtilsH

// Comparison helpers for exported table models (header only).

#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QString>

#include <Pavix_TableExportModel.h>

namespace tableexporttest {

// Gives GoogleTest a std::string, which it prints as readable text when a comparison fails.
inline std::string str(const QString & s) { return s.toStdString(); }

/*! Compares every field of two size formats. */
inline void expectSameFormat(const Pavix::TableExportSizeFormat & a, const Pavix::TableExportSizeFormat & b,
							 const std::string & where)
{
	EXPECT_DOUBLE_EQ(a.size, b.size) << where;
	EXPECT_DOUBLE_EQ(a.fixedSize, b.fixedSize) << where;
	EXPECT_EQ(int(a.format), int(b.format)) << where;
}

/*! Compares every field of two cells. */
inline void expectSameCell(const Pavix::TableExportCell & a, const Pavix::TableExportCell & b, const std::string & where) {
	EXPECT_EQ(str(a.text), str(b.text)) << where;
	EXPECT_EQ(a.alignment, b.alignment) << where;
	// rgba() reduces both colours to 8 bits per channel including alpha, so an invalid QColor and
	// opaque black count as equal here.
	EXPECT_EQ(a.backgroundColor.rgba(), b.backgroundColor.rgba()) << where;
	EXPECT_EQ(a.verticalText, b.verticalText) << where;
	EXPECT_DOUBLE_EQ(a.leftMargin, b.leftMargin) << where;
	EXPECT_DOUBLE_EQ(a.rightMargin, b.rightMargin) << where;
	EXPECT_DOUBLE_EQ(a.topMargin, b.topMargin) << where;
	EXPECT_DOUBLE_EQ(a.bottomMargin, b.bottomMargin) << where;
	EXPECT_DOUBLE_EQ(a.verticalOffset, b.verticalOffset) << where;
	EXPECT_DOUBLE_EQ(a.leftBorderWidth, b.leftBorderWidth) << where;
	EXPECT_DOUBLE_EQ(a.rightBorderWidth, b.rightBorderWidth) << where;
	EXPECT_DOUBLE_EQ(a.topBorderWidth, b.topBorderWidth) << where;
	EXPECT_DOUBLE_EQ(a.bottomBorderWidth, b.bottomBorderWidth) << where;
	EXPECT_EQ(a.covered, b.covered) << where;
	EXPECT_EQ(a.isMergeOrigin, b.isMergeOrigin) << where;
	EXPECT_EQ(a.rowSpan, b.rowSpan) << where;
	EXPECT_EQ(a.colSpan, b.colSpan) << where;
}

/*! Compares every field of two models, cell by cell. */
inline void expectSameModel(const Pavix::TableExportModel & a, const Pavix::TableExportModel & b) {
	EXPECT_EQ(a.rows, b.rows);
	EXPECT_EQ(a.cols, b.cols);
	EXPECT_EQ(a.headerRows, b.headerRows);
	EXPECT_EQ(a.size, b.size);
	EXPECT_DOUBLE_EQ(a.spacing, b.spacing);
	EXPECT_DOUBLE_EQ(a.margin, b.margin);
	EXPECT_DOUBLE_EQ(a.outerFrameWidth, b.outerFrameWidth);
	EXPECT_DOUBLE_EQ(a.innerFrameWidth, b.innerFrameWidth);
	EXPECT_EQ(a.background.rgba(), b.background.rgba());
	EXPECT_EQ(str(a.defaultFont.toString()), str(b.defaultFont.toString()));
	EXPECT_EQ(str(a.defaultStyleSheet), str(b.defaultStyleSheet));
	// The loop indexes both vectors by the size of a, so unequal sizes must stop here. ASSERT_EQ
	// returns from this helper only; the calling test carries on with its next statement.
	ASSERT_EQ(a.columnFormats.size(), b.columnFormats.size());
	for (std::size_t i = 0; i < a.columnFormats.size(); ++i)
		expectSameFormat(a.columnFormats[i], b.columnFormats[i], "column format " + std::to_string(i));
	ASSERT_EQ(a.rowFormats.size(), b.rowFormats.size());
	for (std::size_t i = 0; i < a.rowFormats.size(); ++i)
		expectSameFormat(a.rowFormats[i], b.rowFormats[i], "row format " + std::to_string(i));
	ASSERT_EQ(a.cells.size(), b.cells.size());
	for (std::size_t r = 0; r < a.cells.size(); ++r) {
		// Rows are checked one at a time because the nested vectors may differ in length even when
		// the outer sizes match.
		ASSERT_EQ(a.cells[r].size(), b.cells[r].size()) << "row " << r;
		for (std::size_t c = 0; c < a.cells[r].size(); ++c)
			expectSameCell(a.cells[r][c], b.cells[r][c], "cell [" + std::to_string(r) + "][" + std::to_string(c) + "]");
	}
}

} // namespace tableexporttest

#endif // TableExportTestUtilsH
