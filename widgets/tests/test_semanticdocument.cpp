/*
 * Pins down the values that a newly made document, block and table cell hold before anything is
 * assigned to them.
 */
#include <gtest/gtest.h>

#include <Pavix_SemanticDocument.h>

// The writers rely on these defaults when a producer leaves a field alone.
TEST(SemanticDocument, DefaultsDescribeUnknownSizesOnA4Portrait) {
	const Pavix::SemanticDocument d;
	EXPECT_TRUE(d.frames.empty());
	EXPECT_EQ(d.pageSizeMm, QSizeF(210, 297));
	EXPECT_EQ(d.marginsMm, QMarginsF(15, 15, 15, 15));
	EXPECT_FALSE(d.landscape);
	EXPECT_DOUBLE_EQ(d.resolution, 96);
	EXPECT_FALSE(d.header.visible);
	EXPECT_FALSE(d.footer.showPageNumbers);
	EXPECT_DOUBLE_EQ(d.header.logoHeightMm, 0);

	const Pavix::SemanticBlock b;
	EXPECT_EQ(b.kind, Pavix::SemanticBlock::Unknown);
	// Sizes start at -1 and not 0, so an unset size stays distinct from a real zero.
	EXPECT_DOUBLE_EQ(b.width, -1);
	EXPECT_DOUBLE_EQ(b.height, -1);
	EXPECT_DOUBLE_EQ(b.spaceAbove, 0);
	EXPECT_FALSE(b.noYStep);
	EXPECT_EQ(b.table.rows, 0);
	EXPECT_EQ(b.table.size, QSize(-1, -1));
	EXPECT_EQ(b.table.background.alpha(), 0);

	const int kinds[] = {Pavix::SemanticBlock::Unknown, Pavix::SemanticBlock::Text, Pavix::SemanticBlock::Table,
						 Pavix::SemanticBlock::Chart, Pavix::SemanticBlock::Image, Pavix::SemanticBlock::PageBreak};
	// The enumerators must keep the values 0 to 5 in this order; one inserted before Chart would
	// move Chart from 3 to 4.
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(kinds[i], i);

	const Pavix::TableExportCell c;
	EXPECT_EQ(c.alignment, int(Qt::AlignLeft));
	EXPECT_EQ(c.rowSpan, 1);
	EXPECT_EQ(c.colSpan, 1);
	EXPECT_FALSE(c.covered || c.isMergeOrigin);
}
