/*
 * Checks how outlines are derived from a grid of material cells and how the resulting line lists
 * are converted, swapped, compared and cleared. Small grids are built by a helper and the lines
 * turned into short strings, so whole lists compare at once. Lines between two different materials
 * are kept apart from outer lines, which border on an empty cell or the edge of the grid.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <ZEP_Exception.h>

#include <Lmp_ConstructionLines2D.h>
#include <Lmp_GeoFile.h>

using TABULA::ConstructionLine2D;
using TABULA::ConstructionLines2D;
using TABULA::GeoFile;

namespace {

typedef std::vector<ConstructionLine2D> Lines;

/*! Lines as "pos:start-end" joined by blanks. */
std::string text(const Lines & lines) {
	std::string s;
	for (const ConstructionLine2D & l : lines) {
		char buf[64];
		// %g drops trailing zeros: a line at 10 from 0 to 1 becomes "10:0-1", and a negative start
		// gives "2:-1-5".
		snprintf(buf, sizeof(buf), "%g:%g-%g", l.pos, l.start, l.end);
		s += (s.empty() ? "" : " ") + std::string(buf);
	}
	return s;
}

/*! Grid with boundaries 0, 1, 2, ... in x and 0, 10, 20, ... in y; material 0 = empty cell. */
GeoFile grid(unsigned int columns, unsigned int rows, std::vector<unsigned int> materialsRowByRow) {
	// Needs columns * rows materials. There is one more boundary than cells in each direction, and
	// only filled cells get a running number, empty ones -1.
	GeoFile g;
	g.m_columnWidths.assign(columns, 1);
	g.m_rowHeights.assign(rows, 10);
	for (unsigned int i = 0; i <= columns; ++i) g.m_xCoordinates.push_back(i);
	for (unsigned int i = 0; i <= rows; ++i) g.m_yCoordinates.push_back(10.0 * i);
	int n = 0;
	for (unsigned int r = 0; r < rows; ++r)
		for (unsigned int c = 0; c < columns; ++c) {
			unsigned int m = materialsRowByRow[r * columns + c];
			if (m != 0)
				g.m_elements.push_back(GeoFile::Element(n++, c, r, m));
			else
				g.m_elements.push_back(GeoFile::Element(-1, c, r, 0));
		}
	return g;
}

} // namespace


TEST(ConstructionLines2D, GenerateFromGrid) {
	struct Case { const char * name; GeoFile geo; const char * hInner, * hOuter, * vInner, * vOuter; };
	const Case cases[] = {
		{ "A above B", grid(1, 2, { 1, 2 }), "10:0-1", "0:0-1 20:0-1", "", "0:0-20 1:0-20" },
		{ "right cell empty", grid(2, 1, { 1, 0 }), "", "0:0-1 10:0-1", "", "0:0-10 1:0-10" },
		{ "codes 1 1 2 along a row", grid(3, 2, { 1, 1, 1, 2, 2, 0 }),
		  "10:0-2", "0:0-3 10:2-3 20:0-2", "", "0:0-20 2:10-20 3:0-10" },
	};
	for (const Case & c : cases) {
		ConstructionLines2D cl(ZEP::Unit("m"));
		// A leftover line that generate() has to remove.
		cl.addVerticalLine(99, 0, 1, false);
		cl.generate(c.geo);
		EXPECT_EQ(text(cl.m_horizontalLines), c.hInner) << c.name;
		EXPECT_EQ(text(cl.m_horizontalOuterLines), c.hOuter) << c.name;
		EXPECT_EQ(text(cl.m_verticalLines), c.vInner) << c.name;
		EXPECT_EQ(text(cl.m_verticalOuterLines), c.vOuter) << c.name;
	}
}


TEST(ConstructionLines2D, GenerateRefusesBadGridAndSkipsStrayElements) {
	GeoFile g = grid(2, 1, { 1, 1 });
	g.m_elements.push_back(GeoFile::Element(7, 5, 0, 3));	// outside: ignored
	ConstructionLines2D cl;
	cl.generate(g);
	// Both cells share a material, so no line appears at x = 1.
	EXPECT_EQ(text(cl.m_verticalOuterLines), "0:0-10 2:0-10");
	// Two columns need three boundaries; with two left the grid is refused.
	g.m_xCoordinates.pop_back();
	EXPECT_THROW(cl.generate(g), ZEP::Exception);
}


TEST(ConstructionLines2D, ConvertUnit) {
	ConstructionLines2D cl(ZEP::Unit("m"));
	cl.addVerticalLine(1, 2, 3, false);
	cl.addVerticalLine(4, 5, 6, true);
	cl.addHorizontalLine(7, 8, 9, true);
	// An empty unit leaves its axis alone. With y going from m to mm, vertical lines scale in
	// start and end, horizontal ones in position.
	cl.convertUnit(ZEP::Unit(), ZEP::Unit("mm"));
	EXPECT_EQ(text(cl.m_verticalLines), "1:2000-3000");
	EXPECT_EQ(text(cl.m_verticalOuterLines), "4:5000-6000");
	EXPECT_EQ(text(cl.m_horizontalOuterLines), "7000:8-9");
	EXPECT_EQ(cl.m_xUnit.name(), "m");
	EXPECT_EQ(cl.m_yUnit.name(), "mm");
	cl.convertUnit(ZEP::Unit("cm"), ZEP::Unit("mm"));
	// Only x changes now, so the ends grow by 100 and the position stays.
	EXPECT_EQ(text(cl.m_horizontalOuterLines), "7000:800-900");
	EXPECT_THROW(cl.convertUnit(ZEP::Unit("s"), ZEP::Unit("mm")), ZEP::Exception);
}


TEST(ConstructionLines2D, ListsSwapCompareAndClear) {
	ConstructionLines2D cl(ZEP::Unit("m"));
	EXPECT_TRUE(cl.empty());
	cl.addVerticalLine(1, 0, 1, false);
	cl.addHorizontalLine(2, 0, 1, true);
	cl.addHorizontalLine(3, 0, 1, false);
	cl.adjustHorizontalLineEnds(-1, 5);
	EXPECT_EQ(text(cl.m_horizontalOuterLines), "2:-1-5");
	EXPECT_EQ(text(cl.m_horizontalLines), "3:-1-5");

	ConstructionLines2D copy = cl;
	copy.m_xUnit = ZEP::Unit("mm");
	// Units do not take part in the comparison.
	EXPECT_FALSE(cl.notEqual(copy));
	copy.swapLineDirection();
	EXPECT_TRUE(cl.notEqual(copy));
	EXPECT_EQ(text(copy.m_verticalLines), "3:-1-5");
	copy.swapLineDirection();
	EXPECT_FALSE(cl.notEqual(copy));
	// NaN never equals itself, so even an exact copy counts as different.
	copy.m_verticalLines[0].start = std::numeric_limits<double>::quiet_NaN();
	ConstructionLines2D same = copy;
	EXPECT_TRUE(copy.notEqual(same));

	cl.clearVertical();
	EXPECT_TRUE(cl.emptyVertical());
	EXPECT_FALSE(cl.emptyHorizontal());
	cl.clear();
	EXPECT_TRUE(cl.empty());
}
