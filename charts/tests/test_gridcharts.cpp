// Colour-grid and vector-field charts: cell values and contour search of the
// spectrogram, contour levels and labels, the series built from the models, colour
// updates, construction lines, arrows of the vector field, and screenshots.

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <qwt_color_map.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>

#include <ZEP_Exception.h>
#include <ZEP_Unit.h>

#include <Lmp_AbstractColorGridSeriesModel.h>
#include <Lmp_AbstractVectorFieldSeriesModel.h>
#include <Lmp_Chart.h>
#include <Lmp_ColorGrid3DData.h>
#include <Lmp_ColorGridSeries.h>
#include <Lmp_ColorMap.h>
#include <Lmp_ConstructionLines2D.h>
#include <Lmp_PlotSpectrogram.h>
#include <Lmp_PlotVectorField.h>
#include <Lmp_PlotZoomer.h>
#include <Lmp_VectorFieldSeries.h>

#include "ChartWidgetTestUtils.h"
#include "ChartsTestUtils.h"

using namespace charttest;
using CM = LMP::AbstractCartesianChartModel;
using A = LMP::AbstractChartModel;
using G = LMP::AbstractColorGridSeriesModel;
using V = LMP::AbstractVectorFieldSeriesModel;

namespace {

// Marks a missing value in the arrays. NaN is unequal to itself, so the tests look for it with
// std::isnan and not with EXPECT_EQ.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Wraps the address of the vector's storage, not its contents. The QVariant knows no length, which
// is why the models answer separate size or count roles, and the address goes stale as soon as the
// vector reallocates or is destroyed. The const_cast merely satisfies the void pointer type.
QVariant pointer(const std::vector<double> & v) {
	return QVariant::fromValue(static_cast<void *>(const_cast<double *>(v.data())));
}

// Stores the units under the two position axes and puts the unit of the shown value on AXIS_Y2,
// the axis that carries the colour bar. The qualified call runs CM's own setAxisData directly,
// without virtual dispatch, so an override in a derived model is not entered.
void setUnits(CM & m, const char * x, const char * y, const char * value) {
	m.CM::setAxisData(ZEP::Unit(x).id(), A::AXIS_X, CM::AXIS_UNIT);
	m.CM::setAxisData(ZEP::Unit(y).id(), A::AXIS_Y1, CM::AXIS_UNIT);
	m.CM::setAxisData(ZEP::Unit(value).id(), A::AXIS_Y2, CM::AXIS_UNIT);
}


/*! A colour grid over a cross-section, holding its arrays. */
class GridModel : public G {
public:
	GridModel() : G(nullptr) { setUnits(*this, "m", "m", "C"); }

	int seriesCount() const override { return m_count; }
	// Answers the grid roles for series 0 from the member arrays and leaves other roles, such as
	// display mode or contour interval, to the base class. With m_count at 0 even the grid roles
	// go to the base class. The casts turn size_t into an unsigned int, a type QVariant has a
	// constructor for.
	QVariant seriesData(int series, int role) const override {
		if (series == 0 && m_count > 0) {
			switch (role) {
				case CG_X_GRID :		return pointer(m_x);
				case CG_X_GRID_SIZE :	return static_cast<unsigned int>(m_x.size());
				case CG_Y_GRID :		return pointer(m_y);
				case CG_Y_GRID_SIZE :	return static_cast<unsigned int>(m_y.size());
				case CG_Z_DIMENSION_1 :	return m_columns;
				case CG_Z_DIMENSION_2 :	return m_rows;
				case CG_Z_VALUES :		return pointer(m_z);
			}
		}
		return G::seriesData(series, role);
	}
	void calculateGlobalMinMax() override {}
	const TABULA::ConstructionLines2D * constructionLines() const override { return m_lines; }

	/*! Insertion of the one series, announced. */
	void insertSeries() {
		// The count changes between the begin and the end call, so whoever reacts to the end
		// already reads seriesCount() as 1. Removal keeps the same order, and its begin call is
		// made while the series still exists.
		beginInsertSeries(0, 0);
		m_count = 1;
		endInsertSeries();
	}
	void removeSeries() {
		beginRemoveSeries(0, 0);
		m_count = 0;
		endRemoveSeries();
	}

	/*! Temperatures through a wall of 0.4 m with a warm spot, cells of 2 by 2 cm, one
		missing cell. */
	void fillWall() {
		// Clearing first makes a second call refill the arrays instead of appending to them. The
		// 21 x values and 16 y values are cell borders, one more than the 20 columns and 15 rows,
		// which gives a section of 0.4 m by 0.3 m.
		m_x.clear();
		m_y.clear();
		m_z.clear();
		for (int i = 0; i <= 20; ++i)
			m_x.push_back(i * 0.02);
		for (int j = 0; j <= 15; ++j)
			m_y.push_back(j * 0.02);
		m_columns = 20;
		m_rows = 15;
		for (unsigned int r = 0; r < m_rows; ++r)
			for (unsigned int c = 0; c < m_columns; ++c) {
				// The value belongs to the middle of the cell: column 12 has its centre at 12.5 *
				// 0.02 = 0.25 and row 7 at 7.5 * 0.02 = 0.15, exactly on the peak of the warm
				// spot.
				const double x = (c + 0.5) * 0.02;
				const double y = (r + 0.5) * 0.02;
				// A straight fall from 20 at x = 0 to 8 at x = 0.4, plus a bell of height 6. At
				// its peak this gives 20 - 7.5 + 6 = 18.5. The columns run fastest, so cell (c, r)
				// lies at index r * m_columns + c.
				m_z.push_back(20 - 30 * x + 6 * std::exp(-((x - 0.25) * (x - 0.25) + (y - 0.15) * (y - 0.15)) / 0.004));
			}
		// Index 3 * 20 + 17 = 77, the cell around x = 0.35 and y = 0.07. The tracker test points
		// at just this position, so moving the gap means moving that probe too.
		m_z[3 * m_columns + 17] = NaN;
	}

	// Tests set this directly before the chart gets the model: 0 to start without a series, 2 to
	// have the chart refuse the model. Once a chart is attached, insertSeries and removeSeries
	// change it, because they also announce the change.
	int									m_count = 1;
	std::vector<double>					m_x, m_y, m_z;
	unsigned int						m_columns = 0;
	unsigned int						m_rows = 0;
	// Not owned; null stands for no lines. A test that sets it keeps the lines object alive for as
	// long as the chart may ask for it.
	const TABULA::ConstructionLines2D *	m_lines = nullptr;
};


/*! A vector field holding its arrays. */
class FieldModel : public V {
public:
	FieldModel() : V(nullptr) { setUnits(*this, "m", "m", "m/s"); }

	int seriesCount() const override { return m_count; }
	// Works as in GridModel: the arrays are handed out by address for series 0, and other roles
	// fall through to the base class. One count serves the four arrays, so they must have equal
	// lengths; it is taken from m_x.
	QVariant seriesData(int series, int role) const override {
		if (series == 0 && m_count > 0) {
			switch (role) {
				case VF_POINT_COUNT :	return static_cast<unsigned int>(m_x.size());
				case VF_X_POSITIONS :	return pointer(m_x);
				case VF_Y_POSITIONS :	return pointer(m_y);
				case VF_X_COMPONENTS :	return pointer(m_vx);
				case VF_Y_COMPONENTS :	return pointer(m_vy);
			}
		}
		return V::seriesData(series, role);
	}
	void calculateGlobalMinMax() override {}

	int					m_count = 1;
	std::vector<double>	m_x, m_y, m_vx, m_vy;
};


// The cast gives null when the first series is of another kind, so tests check the result before
// they use it.
LMP::ColorGridSeries * gridSeries(const LMP::Chart & chart) {
	return dynamic_cast<LMP::ColorGridSeries *>(chart.seriesAt(0));
}

LMP::VectorFieldSeries * fieldSeries(const LMP::Chart & chart) {
	return dynamic_cast<LMP::VectorFieldSeries *>(chart.seriesAt(0));
}

// Looks for a part of the text, so a test can name the stable piece of a message. With "Invalid"
// as the text it also serves to show that no message of that family was logged.
bool hasMessage(const CapturingMessageHandler & h, const std::string & text) {
	for (const CapturingMessageHandler::Entry & e : h.m_entries)
		if (e.text.find(text) != std::string::npos)
			return true;
	return false;
}

// Maps the scale values s1..s2 onto the pixels p1..p2. Paint limits in falling order, such as 300
// to 0, turn the axis so that larger y values lie higher on the screen.
QwtScaleMap map(double s1, double s2, double p1, double p2) {
	QwtScaleMap m;
	m.setScaleInterval(s1, s2);
	m.setPaintInterval(p1, p2);
	return m;
}

/*! Texts of the contour labels the spectrogram draws (contour lines only) into
	400 x 300 pixels over x 0..2 and y 0..1. */
std::vector<std::string> labelTexts(const LMP::PlotSpectrogram & s) {
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	QSvgGenerator svg;
	svg.setOutputDevice(&buffer);
	svg.setSize(QSize(400, 300));
	svg.setViewBox(QRect(0, 0, 400, 300));
	{
		// The painter lives in its own block because the SVG document is completed when painting
		// ends. Reading the buffer while the painter is still active would miss text.
		QPainter p(&svg);
		s.draw(&p, map(0, 2, 0, 400), map(0, 1, 300, 0), QRectF(0, 0, 400, 300));
	}
	std::vector<std::string> texts;
	// Captures the content of each text element without the white space around it; an element with
	// nothing but white space does not match. The matches come in document order, so the expected
	// lists in the tests also fix the order in which labels are drawn.
	const QRegularExpression re(">\\s*([^<>]*\\S)\\s*</text>");
	auto it = re.globalMatch(QString::fromUtf8(buffer.data()));
	while (it.hasNext())
		texts.push_back(it.next().captured(1).toStdString());
	return texts;
}

/*! A ramp over x 0..2 of node values 0, 5, 10 (two cells per row), rows cells of
	height 1/rows, z range 0..10, contour lines only. */
struct Ramp {
	// The two cells of a row hold 0 and 10. Nodes on the outer edges take the value of their cell
	// and the middle ones the mean, (0 + 10) / 2 = 5, so the surface rises evenly by 5 per unit of
	// x. The arrays are filled before setData takes their addresses, since a later push_back could
	// move them.
	explicit Ramp(unsigned int rows) : x{0, 1, 2} {
		for (unsigned int j = 0; j <= rows; ++j)
			y.push_back(double(j) / rows);
		for (unsigned int r = 0; r < rows; ++r) {
			z.push_back(0);
			z.push_back(10);
		}
		series.setData(3, x.data(), rows + 1, y.data(), 2, rows, z.data());
		series.setZValueRange(QwtInterval(0, 10));
		series.setDisplayMode(2);
	}
	// Declared before the series on purpose: members are destroyed in reverse order, so the series
	// goes first and its pointers into these arrays stay valid until then.
	std::vector<double>		x, y, z;
	LMP::ColorGridSeries	series;
};

// Counts the pixels of the rectangle that satisfy the predicate. QRect's right() and bottom() are
// the last pixels inside, hence the <= in both loops. The rectangle must lie within the image, as
// QImage::pixel has no valid result outside it.
int countColor(const QImage & img, const QRect & r, std::function<bool(QColor)> pred) {
	int n = 0;
	for (int y = r.top(); y <= r.bottom(); ++y)
		for (int x = r.left(); x <= r.right(); ++x)
			if (pred(QColor(img.pixel(x, y))))
				++n;
	return n;
}

} // namespace


// *** spectrogram ***

TEST(PlotSpectrogram, NodeValuesAndCellLookup) {
	// cells: x 0, 1, 2 and y 0, 1, 2; rows 1, 3 and 5, 7
	const double x[] = { 0, 1, 2 };
	const double y[] = { 0, 1, 2 };
	const double z[] = { 1, 3, 5, 7 };
	LMP::PlotSpectrogram s;
	s.setData(new LMP::ColorGrid3DData(3, x, 3, y, 2, 2, z), false);
	// A node is the mean of the cells that touch it. A corner has one cell, an edge node two, as
	// (1 + 3) / 2 = 2, and the centre four, (1 + 3 + 5 + 7) / 4 = 4.
	const double nodes[3][3] = { {1, 2, 3}, {3, 4, 5}, {5, 6, 7} };
	ASSERT_EQ(s.nodeMatrix().rows(), 3u);
	for (unsigned int j = 0; j < 3; ++j)
		for (unsigned int k = 0; k < 3; ++k)
			EXPECT_DOUBLE_EQ(s.nodeMatrix()(j, k), nodes[j][k]) << j << "," << k;
	EXPECT_EQ(s.boundingRect(), QRectF(0, 0, 2, 2));

	struct Case {
		bool	interpolated;
		double	x, y, expected;
	};
	// Interpolated values come from the four nodes of a cell: in the middle of the first one (1 +
	// 2 + 3 + 4) / 4 = 2.5. Left of the grid its slopes are continued: at x = -1 the lower edge
	// gives 0 and the upper one 2, so y = 0.5 gives 1. At x = 3 the last cell gives 6 and 8, so 7.
	// Without interpolation an outside position takes the nearest cell.
	const Case cases[] = {
		{ false, 0.5, 0.5, 1 },
		{ false, 1.5, 0.5, 3 },
		{ false, 1.5, 1.5, 7 },
		{ true, 0.5, 0.5, 2.5 },
		{ true, 1.5, 1.5, 5.5 },
		{ true, -1, 0.5, 1 },		// left of the grid: first cell, extrapolated
		{ true, 3, 1.5, 7 },		// right of it: last cell, extrapolated
		{ false, -1, -1, 1 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.interpolated << " " << c.x << "," << c.y);
		s.setInterpolated(c.interpolated);
		EXPECT_DOUBLE_EQ(s.value(c.x, c.y), c.expected);
	}

	// x as value points: the nearer point, halfway the left one
	const double px[] = { 0, 1, 2 };
	const double py[] = { 0, 1 };
	const double pz[] = { 10, 20, 30 };
	LMP::PlotSpectrogram p;
	// Three x values for three columns make them value points, while two y values for one row
	// remain cell borders. The values then change halfway between the points, at 0.5 and 1.5,
	// which is why 0.6 already gives 20 and 1.7 gives 30.
	p.setData(new LMP::ColorGrid3DData(3, px, 2, py, 3, 1, pz), false);
	EXPECT_DOUBLE_EQ(p.value(0.4, 0.5), 10);
	EXPECT_DOUBLE_EQ(p.value(0.5, 0.5), 10);
	EXPECT_DOUBLE_EQ(p.value(0.6, 0.5), 20);
	EXPECT_DOUBLE_EQ(p.value(1.7, 0.5), 30);
	// outside the values and without data there is none
	EXPECT_TRUE(std::isnan(p.value(7, 0.5, 0.5)));
	EXPECT_TRUE(std::isnan(LMP::PlotSpectrogram().value(0.5, 0.5)));
}


TEST(PlotSpectrogram, MissingValues) {
	// a missing middle cell: its nodes take the neighbours' values, it has no value itself
	const double x[] = { 0, 1, 2, 3 };
	const double y[] = { 0, 1 };
	const double z[] = { 2, NaN, 6 };
	LMP::PlotSpectrogram s;
	s.setData(new LMP::ColorGrid3DData(4, x, 2, y, 3, 1, z), true);
	// Missing cells are left out of the mean. The second node would average 2 and NaN and so
	// becomes 2, the third likewise becomes 6; a plain sum would have made both NaN.
	const double row[] = { 2, 2, 6, 6 };
	for (unsigned int k = 0; k < 4; ++k)
		EXPECT_DOUBLE_EQ(s.nodeMatrix()(0, k), row[k]) << k;
	EXPECT_DOUBLE_EQ(s.value(0.5, 0.5), 2);
	// The cell's own value decides here, although the nodes around it are valid and could be
	// interpolated to a number. So a gap has no value to show, while contours may still pass
	// through it.
	EXPECT_TRUE(std::isnan(s.value(1.5, 0.5)));
	s.data()->setInterval(Qt::ZAxis, QwtInterval(0, 10));
	// the contour search runs on the nodes: the level 4 crosses the missing cell halfway
	const QPolygonF level = s.contourLines(QRectF(0, 0, 3, 1), QSize(10, 10), {4}).value(4);
	ASSERT_FALSE(level.isEmpty());
	for (const QPointF & p : level)
		EXPECT_DOUBLE_EQ(p.x(), 1.5);

	// a missing value point gives missing nodes: the cells beside it have no contours
	const double px[] = { 0, 1, 2 };
	const double pz[] = { 2, NaN, 6 };
	LMP::PlotSpectrogram points;
	points.setData(new LMP::ColorGrid3DData(3, px, 2, y, 3, 1, pz), true);
	points.data()->setInterval(Qt::ZAxis, QwtInterval(0, 10));
	EXPECT_TRUE(points.contourLines(QRectF(0, 0, 2, 1), QSize(10, 10), {4}).value(4).isEmpty());
	// At 0.7 the nearer point is the missing one at 1. An interpolation between 0 and 1 would need
	// it too, and NaN carries through any sum, so there is no value either way.
	EXPECT_TRUE(std::isnan(points.value(0.7, 0.5)));
}


TEST(PlotSpectrogram, ContourSegmentsFromTheDataGrid) {
	const double x[] = { 0, 1, 2 };
	const double y[] = { 0, 1 };
	const double ramp[] = { 0, 10 };
	LMP::PlotSpectrogram s;
	s.setData(new LMP::ColorGrid3DData(3, x, 2, y, 2, 1, ramp), false);
	s.data()->setInterval(Qt::ZAxis, QwtInterval(0, 10));
	// nodes 0, 5, 10: the level 2.5 crosses the first cell at x = 0.5 from y 0 to 1
	QwtRasterData::ContourLines lines = s.contourLines(QRectF(0, 0, 2, 1), QSize(4, 4), {2.5, 20});
	// Contour points come in pairs, one pair for each segment, without joining the segments into a
	// longer line. Four points are therefore two segments of the same level.
	ASSERT_EQ(lines.value(2.5).size(), 4);
	// The limits start at the opposite ends so that the points found must move them. This checks
	// the extent of the line without fixing the order of its points.
	double ymin = 1, ymax = 0;
	for (const QPointF & p : lines.value(2.5)) {
		EXPECT_DOUBLE_EQ(p.x(), 0.5);
		ymin = std::min(ymin, p.y());
		ymax = std::max(ymax, p.y());
	}
	EXPECT_DOUBLE_EQ(ymin, 0);
	EXPECT_DOUBLE_EQ(ymax, 1);
	// 20 lies above the highest node value, 10, so no triangle crosses it. The next two checks
	// cover an empty list of levels and an area without width.
	EXPECT_TRUE(lines.value(20).isEmpty());
	EXPECT_TRUE(s.contourLines(QRectF(0, 0, 2, 1), QSize(4, 4), {}).isEmpty());
	EXPECT_TRUE(s.contourLines(QRectF(0, 0, 0, 1), QSize(4, 4), {2.5}).isEmpty());

	// a flat cell on the level: the cell's outline, unless vertices on the level are ignored
	const double cx[] = { 0, 1 };
	const double flat[] = { 3 };
	LMP::PlotSpectrogram f;
	f.setData(new LMP::ColorGrid3DData(2, cx, 2, y, 1, 1, flat), false);
	f.data()->setInterval(Qt::ZAxis, QwtInterval(0, 10));
	f.setConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel, false);
	const QPolygonF outline = f.contourLines(QRectF(0, 0, 1, 1), QSize(4, 4), {3}).value(3);
	// Eight points are the four sides of the cell as separate pairs: bottom, right, top and left.
	// The comparison below is by index, so it fixes the order of the sides and the direction of
	// each one as well.
	ASSERT_EQ(outline.size(), 8);
	const QPointF expected[8] = { {1, 0}, {0, 0}, {1, 1}, {1, 0}, {0, 1}, {1, 1}, {0, 0}, {0, 1} };
	for (int i = 0; i < 8; ++i)
		EXPECT_EQ(outline[i], expected[i]) << i;
	f.setConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel, true);
	EXPECT_TRUE(f.contourLines(QRectF(0, 0, 1, 1), QSize(4, 4), {3}).value(3).isEmpty());
}


TEST(PlotSpectrogram, TriangleInterpolationIsThePlaneThroughThreePoints) {
	TABULA::GeoFile::Element a, b, c;
	a.m_x = 0; a.m_y = 0;
	b.m_x = 2; b.m_y = 0;
	c.m_x = 0; c.m_y = 4;
	// z = 1 + 3x + 0.5y
	EXPECT_DOUBLE_EQ(LMP::PlotSpectrogram::triangleInterpolate(a, b, c, 1, 7, 3, 1, 2), 5);
	// The corners may come in any order as long as the values follow them: 3 belongs to c, 1 to a
	// and 7 to b. The plane gives 1 + 3 * 0.5 + 0.5 * 0.5 = 2.75.
	EXPECT_DOUBLE_EQ(LMP::PlotSpectrogram::triangleInterpolate(c, a, b, 3, 1, 7, 0.5, 0.5), 2.75);
}


// *** series ***

TEST(ColorGridSeries, GridSizesAreCheckedAndKeepThePreviousData) {
	std::vector<double> g(10, 0.0), z(30, 1.0);
	for (size_t i = 0; i < g.size(); ++i)
		g[i] = double(i);
	struct Case {
		unsigned int	xSize, ySize, columns, rows;
		const char *	error;
	};
	// In x there may be as many grid values as columns, or one more. In y there must be one more
	// than rows, so 3 values for 3 rows are refused. A grid without columns or rows is refused
	// even where the sizes agree, as with 0 for 0 columns or 1 for 0 rows.
	const Case cases[] = {
		{ 5, 4, 5, 3, nullptr },		// points in x, cells in y
		{ 6, 4, 5, 3, nullptr },		// cells in both
		{ 4, 4, 5, 3, "Invalid x-grid and x-value sizes." },
		{ 0, 4, 0, 3, "Invalid x-grid and x-value sizes." },
		{ 5, 3, 5, 3, "Invalid y-grid and y-value sizes." },
		{ 5, 1, 5, 0, "Invalid y-grid and y-value sizes." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.xSize << " " << c.ySize << " " << c.columns << " " << c.rows);
		LMP::ColorGridSeries s;
		// A valid grid of one cell goes in first. If the next call throws, m_columns must still be
		// 1, which shows that the sizes are checked before the old data is replaced.
		s.setData(2, g.data(), 2, g.data(), 1, 1, z.data());
		try {
			s.setData(c.xSize, g.data(), c.ySize, g.data(), c.columns, c.rows, z.data());
			EXPECT_EQ(c.error, nullptr);
			EXPECT_EQ(s.spectrogram()->data()->m_columns, c.columns);
		}
		catch (ZEP::Exception & ex) {
			// Must be an ASSERT: it leaves the test before the next line would compare a
			// std::string with a null pointer. The added text shows which exception arrived
			// unexpectedly.
			ASSERT_NE(c.error, nullptr) << ex.what();
			EXPECT_EQ(std::string(ex.what()), c.error);
			EXPECT_EQ(s.spectrogram()->data()->m_columns, 1u);
		}
	}
	LMP::ColorGridSeries s;
	EXPECT_THROW(s.setData(2, g.data(), 2, nullptr, 1, 1, z.data()), ZEP::Exception);
	EXPECT_EQ(s.type(), 4);
}


TEST(ColorGridSeries, ContourLevelsNeverRunAway) {
	const double x[] = { 0, 1 };
	const double y[] = { 0, 1 };
	const double z[] = { 5 };
	LMP::ColorGridSeries s;
	s.setData(2, x, 2, y, 1, 1, z);
	s.setZValueRange(QwtInterval(0, 10));
	struct Case {
		double			interval;
		int				count;
		QList<double>	first;
	};
	const double inf = std::numeric_limits<double>::infinity();
	// Levels start at the lower limit and stay below the upper one: 2.5 over 0..10 gives 0, 2.5, 5
	// and 7.5 but not 10. An interval that is zero, negative or infinite gives none. 0.01 gives 10
	// / 0.01 = 1000, just allowed, while 1e-9 would need ten thousand million and gives none
	// instead of a shortened list.
	const Case cases[] = {
		{ 2.5, 4, {0, 2.5, 5, 7.5} },
		{ 20, 1, {0} },
		{ 0, 0, {} },
		{ -1, 0, {} },
		{ inf, 0, {} },
		{ 0.01, 1000, {0, 0.01} },		// the most levels there are
		{ 1e-9, 0, {} },				// far more than 1000
	};
	CapturingMessageHandler messages;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.interval);
		s.setContourInterval(c.interval);
		const QList<double> levels = s.spectrogram()->contourLevels();
		EXPECT_EQ(levels.size(), c.count);
		// Compares the start of the list with the levels written in the case, so that the long
		// list of 1000 needs just two of them. The size check before it covers the rest.
		EXPECT_EQ(levels.mid(0, c.first.size()), c.first);
	}
	EXPECT_TRUE(hasMessage(messages, "more than 1000 levels"));

	// NaN keeps the interval; a range without extent or with NaN limits gives no levels
	s.setContourInterval(2);
	s.setContourInterval(NaN);
	EXPECT_DOUBLE_EQ(s.contourInterval(), 2);
	EXPECT_EQ(s.spectrogram()->contourLevels().size(), 5);
	// Changing the range alone has to rebuild the levels, as the interval is not set again here.
	// With 3 as both limits, the five levels from before must disappear.
	s.setZValueRange(QwtInterval(3, 3));
	EXPECT_TRUE(s.spectrogram()->contourLevels().isEmpty());
	s.setZValueRange(QwtInterval(NaN, 4));
	EXPECT_TRUE(s.spectrogram()->contourLevels().isEmpty());
}


TEST(ColorGridSeries, DisplayModesAndContourPens) {
	const double x[] = { 0, 1 };
	const double y[] = { 0, 1 };
	const double z[] = { 5 };
	LMP::ColorGridSeries s;
	s.setData(2, x, 2, y, 1, 1, z);
	LMP::PlotSpectrogram * sp = s.spectrogram();
	using P = QwtPlotSpectrogram;
	struct Case {
		int		mode;
		bool	image, contours;
	};
	// The modes run on one series, so each case also has to switch off what the case before it
	// left on. 1 shows the image, 3 the image with contours, 0 and 2 contours alone, and -1
	// behaves like 1.
	const Case cases[] = { {2, false, true}, {0, false, true}, {3, true, true}, {1, true, false}, {-1, true, false} };
	for (const Case & c : cases) {
		s.setDisplayMode(c.mode);
		EXPECT_EQ(sp->testDisplayMode(P::ImageMode), c.image) << c.mode;
		EXPECT_EQ(sp->testDisplayMode(P::ContourMode), c.contours) << c.mode;
	}

	// contour colours from the map: no default pen, so one pen per level
	const QPen dashed(Qt::darkGreen, 2, Qt::DashLine);
	s.setContourPen(dashed);
	EXPECT_EQ(sp->defaultContourPen().style(), Qt::NoPen);
	s.setZValueRange(QwtInterval(0, 10));
	sp->setColorMap(new QwtLinearColorMap(Qt::blue, Qt::red));
	// Style and width come from the pen that was set, the colour from the map at the level. 10 is
	// the upper end of the range 0..10 and therefore red.
	const QPen level = sp->contourPen(10);
	EXPECT_EQ(level.style(), Qt::DashLine);
	EXPECT_EQ(level.width(), 2);
	EXPECT_EQ(level.color(), QColor(Qt::red));
	// the same flag again changes nothing, the other one uses the pen as it is
	sp->setDefaultContourPen(QPen(Qt::yellow));
	// The yellow pen put in directly serves as a marker. It would be overwritten if setting the
	// flag to the value it already has did any work.
	s.setContourIntervalColor(true);
	EXPECT_EQ(sp->defaultContourPen().color(), QColor(Qt::yellow));
	s.setContourIntervalColor(false);
	EXPECT_EQ(sp->defaultContourPen(), dashed);

	s.setLabelPlacement(0x10);
	// The form with one argument replaces the whole mask, the one with a bool sets or clears the
	// given bits: 0x10 with 0x03 added is 0x13, and without 0x10 it is 0x03.
	s.setLabelPlacement(true, 0x03);
	s.setLabelPlacement(false, 0x10);
	EXPECT_EQ(sp->labelPlacement(), 0x03u);
}


TEST(ColorGridSeries, LabelsFollowStepAndPlacement) {
	// levels 0, 2, 4, 6, 8 cross the ramp at x = 0, 0.4, 0.8, 1.2, 1.6; the level 0 runs
	// along the left edge, outside the label margin
	Ramp ramp(10);
	ramp.series.setContourInterval(2);
	LMP::PlotSpectrogram & s = *ramp.series.spectrogram();
	ASSERT_EQ(s.contourLevels().size(), 5);
	struct Case {
		int							step;
		unsigned int				placement;
		int							perLevel;
		std::vector<std::string>	texts;
	};
	// The step counts levels from the first one: a step of 2 picks 0, 4 and 8, and under placement
	// 0x10 the 0 then drops out because of the margin. The number per level takes effect with
	// 0x01, where 2 gives each text twice. 0x06 combines two bits and so gives two labels per
	// level.
	const Case cases[] = {
		{ 1, 0x10, 2, {"2", "4", "6", "8"} },
		{ 2, 0x10, 2, {"4", "8"} },
		{ 0, 0x10, 2, {} },						// a step below 1 labels nothing and ends
		{ -3, 0x10, 2, {} },
		{ 1, 0x00, 2, {} },
		{ 2, 0x01, 2, {"0", "0", "4", "4", "8", "8"} },	// two along each level, wherever they are
		{ 2, 0x01, 0, {} },
		{ 2, 0x01, 40, {} },					// spacing 0: none spread
		{ 2, 0x06, 2, {"4", "4", "8", "8"} },	// leftmost and rightmost start point
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.step << " " << c.placement << " " << c.perLevel);
		s.setLabelStep(c.step);
		s.setLabelPlacement(c.placement);
		s.setLabelsPerContourLevel(c.perLevel);
		EXPECT_EQ(labelTexts(s), c.texts);
	}
}


// *** colour-grid charts ***

TEST(ColorGridChart, ModelGivesTheSeriesTheColourBarAndTheTrackerValue) {
	// The model is declared before the chart here and in the tests that follow, so the chart is
	// destroyed first. The spectrogram points into the model's arrays and must not outlive them.
	GridModel m;
	m.fillWall();
	LMP::Chart chart;
	chart.setModel(&m);
	ASSERT_EQ(chart.seriesCount(), 1);
	LMP::ColorGridSeries * s = gridSeries(chart);
	ASSERT_NE(s, nullptr);
	EXPECT_TRUE(chart.axisWidget(QwtPlot::yRight)->isColorBarEnabled());
	EXPECT_TRUE(m.axisData(A::AXIS_Y2, CM::AXIS_ENABLED).toBool());
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));
	// One range from the model has to reach both the colour mapping of the spectrogram and the
	// right axis. If the two differed, the colour bar would give wrong values for the colours in
	// the plot.
	const G::Range range = m.seriesData(0, G::CG_Z_RANGE).value<G::Range>();
	EXPECT_EQ(s->spectrogram()->data()->interval(Qt::ZAxis), QwtInterval(range.first, range.second));
	EXPECT_EQ(chart.axisInterval(QwtPlot::yRight), QwtInterval(range.first, range.second));
	EXPECT_FALSE(s->spectrogram()->contourLevels().isEmpty());

	// the zoomer shows x, y and the grid value with their units
	LMP::PlotZoomer * z = chart.zoomer();
	EXPECT_EQ(z->m_xUnit, "m");
	EXPECT_EQ(z->m_yLeftUnit, "m");
	EXPECT_EQ(z->m_valueUnit, "C");
	showAt(chart, 600, 400);
	// Turns axis coordinates into a canvas pixel and asks the zoomer for its text there. The maps
	// depend on the layout, so the chart must have been shown at its final size before this is
	// called.
	auto textAt = [&](double x, double y) {
		const QPoint pos(int(chart.canvasMap(QwtPlot::xBottom).transform(x)),
						 int(chart.canvasMap(QwtPlot::yLeft).transform(y)));
		return z->composeTrackerText(&chart, QwtPicker::RectRubberBand, pos).text();
	};
	const QStringList parts = textAt(0.1, 0.1).split(", ");
	ASSERT_EQ(parts.size(), 3) << parts.join("|").toStdString();
	EXPECT_TRUE(parts[0].endsWith(" m"));
	EXPECT_TRUE(parts[2].endsWith(" C"));
	// The wall formula gives 20 - 3 + 0.01 = 17.01 at this point. The tolerance takes up the
	// rounding to whole pixels, the interpolation between cells and the digits of the text.
	EXPECT_NEAR(parts[2].split(' ').first().toDouble(), 17.1, 0.3);
	// the missing cell (column 17, row 3) has no value
	EXPECT_EQ(textAt(0.35, 0.07).split(", ").size(), 2);
}


TEST(GridCharts, UnitsAndSeriesCountDecideTheInsertion) {
	struct Case {
		bool			grid;
		const char *	x;
		const char *	value;
		int				count;
		const char *	message;
	};
	// A missing unit is named in a message of its own, for the positions or for the value. With
	// two series the units are valid, so just the general failure is logged and nothing containing
	// "Invalid".
	const Case cases[] = {
		{ true, "undefined", "C", 1, "Invalid x-unit or y-unit returned from ColorGridSeriesModel." },
		{ true, "m", "undefined", 1, "Invalid value unit returned from ColorGridSeriesModel." },
		{ true, "m", "C", 2, nullptr },
		{ false, "undefined", "m/s", 1, "Invalid x-unit or y-unit returned from AbstractVectorFieldSeriesModel." },
		{ false, "m", "undefined", 1, "Invalid value unit returned from AbstractVectorFieldSeriesModel." },
		{ false, "m", "m/s", 2, nullptr },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.grid << " " << c.x << " " << c.value << " " << c.count);
		GridModel grid;
		grid.fillWall();
		grid.m_count = c.count;
		FieldModel field;
		field.m_count = c.count;
		CM & m = c.grid ? static_cast<CM &>(grid) : static_cast<CM &>(field);
		setUnits(m, c.x, "m", c.value);
		// Switched off first, so that finding it on afterwards could only come from the chart. A
		// refused series must leave this axis setting of the model alone.
		m.CM::setAxisData(false, A::AXIS_Y2, CM::AXIS_ENABLED);
		CapturingMessageHandler messages;
		LMP::Chart chart;
		chart.setModel(&m);
		EXPECT_EQ(chart.seriesCount(), 0);
		EXPECT_FALSE(chart.axisWidget(QwtPlot::yRight)->isColorBarEnabled());
		EXPECT_FALSE(m.axisData(A::AXIS_Y2, CM::AXIS_ENABLED).toBool());
		EXPECT_TRUE(hasMessage(messages, c.grid ? "Failed to add ColorGridSeries to chart"
												: "Error creating vector field series from model"));
		if (c.message != nullptr)
			EXPECT_TRUE(hasMessage(messages, c.message));
		else
			EXPECT_FALSE(hasMessage(messages, "Invalid"));
	}

	// a grid whose sizes do not fit is logged, and the series stays (empty)
	GridModel bad;
	bad.fillWall();
	// The 21 x values fit neither 7 columns as points nor 7 columns as cells, which would need 7
	// or 8. Unlike a bad unit, this is found when the series is filled, so the series already
	// exists in the chart.
	bad.m_columns = 7;
	CapturingMessageHandler messages;
	LMP::Chart chart;
	chart.setModel(&bad);
	EXPECT_EQ(chart.seriesCount(), 1);
	EXPECT_TRUE(hasMessage(messages, "Invalid x-grid and x-value sizes."));

	// an empty field still gives the series, the colour bar and the units
	FieldModel empty;
	LMP::Chart fieldChart;
	fieldChart.setModel(&empty);
	ASSERT_NE(fieldSeries(fieldChart), nullptr);
	EXPECT_EQ(fieldSeries(fieldChart)->type(), 6);
	EXPECT_EQ(fieldSeries(fieldChart)->vectorField()->dataSize(), 0u);
	EXPECT_TRUE(fieldChart.axisWidget(QwtPlot::yRight)->isColorBarEnabled());
	EXPECT_EQ(fieldChart.zoomer()->m_valueUnit, "m/s");
	EXPECT_EQ(fieldChart.zoomer()->m_xUnit, "m");
}


TEST(ColorGridChart, SeriesLooksFollowTheModel) {
	GridModel m;
	m.fillWall();
	LMP::Chart chart;
	chart.setModel(&m);
	LMP::ColorGridSeries * s = gridSeries(chart);
	ASSERT_NE(s, nullptr);
	LMP::PlotSpectrogram * sp = s->spectrogram();
	// Asks the spectrogram for its map on each call, since a change of the model may put a new map
	// in place. A map that is no linear one gives -1, which equals neither mode.
	auto mapMode = [sp]() {
		const QwtLinearColorMap * cm = dynamic_cast<const QwtLinearColorMap *>(sp->colorMap());
		return cm ? int(cm->mode()) : -1;
	};
	// interpolation mode 1 also gives the maps fixed colours
	EXPECT_TRUE(s->isInterpolated());
	EXPECT_EQ(mapMode(), int(QwtLinearColorMap::FixedColors));
	m.setSeriesData(0, 0, G::CG_INTERPOLATION_MODE);
	EXPECT_FALSE(s->isInterpolated());
	EXPECT_EQ(mapMode(), int(QwtLinearColorMap::ScaledColors));

	m.setSeriesData(2, 0, G::CG_DISPLAY_MODE);
	EXPECT_FALSE(sp->testDisplayMode(QwtPlotSpectrogram::ImageMode));
	m.setSeriesData(false, 0, G::CG_COLOR_BAR_VISIBLE);
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::yRight));

	m.setSeriesData(false, 0, G::CG_AUTO_SCALE);
	m.setSeriesData(10.0, 0, G::CG_MINIMUM_Z);
	m.setSeriesData(20.0, 0, G::CG_MAXIMUM_Z);
	// The limits given by hand must arrive in three places together: the axis, the data of the
	// spectrogram and the colour bar.
	EXPECT_EQ(chart.axisInterval(QwtPlot::yRight), QwtInterval(10, 20));
	EXPECT_EQ(sp->data()->interval(Qt::ZAxis), QwtInterval(10, 20));
	EXPECT_EQ(chart.axisWidget(QwtPlot::yRight)->colorBarInterval(), QwtInterval(10, 20));
	m.setSeriesData(2.5, 0, G::CG_CONTOUR_INTERVAL);
	// The levels start at the new minimum of 10 in steps of 2.5 and stop below 20, so they follow
	// the manual range and not the range of the data.
	EXPECT_EQ(sp->contourLevels(), (QList<double>{10, 12.5, 15, 17.5}));
	m.setSeriesData(true, 0, G::CG_CONTOUR_INTERVAL_COLOR);
	EXPECT_EQ(sp->defaultContourPen().style(), Qt::NoPen);
	m.setSeriesData(QPen(Qt::red, 3), 0, G::CG_CONTOUR_PEN);
	EXPECT_EQ(sp->contourPen(20).width(), 3);
	m.setSeriesData(0x08u, 0, G::CG_CONTOUR_LABEL_PLACEMENT);
	EXPECT_EQ(sp->labelPlacement(), 0x08u);
}


TEST(ColorGridChart, ConstructionLinesGoToTheSpectrogram) {
	GridModel m;
	m.fillWall();
	TABULA::ConstructionLines2D lines(ZEP::Unit("m"));
	lines.addVerticalLine(0.2, 0, 0.3, false);
	lines.addHorizontalLine(0.3, 0, 0.4, true);
	m.m_lines = &lines;
	m.setData(QPen(Qt::darkGray, 2), A::CHART_CONSTRUCTION_LINES_PEN);
	LMP::Chart chart;
	chart.setModel(&m);
	LMP::PlotSpectrogram * sp = gridSeries(chart)->spectrogram();
	// Set with the chart already attached, so this also covers a change in the running chart and
	// not just the state that setModel reads.
	m.setData(true, A::CHART_CONSTRUCTION_LINES_VISIBLE);
	EXPECT_FALSE(sp->constructionLines().notEqual(lines));
	EXPECT_EQ(sp->constructionLinePen(), QPen(Qt::darkGray, 2));
	// no vertical markers of their own, as line charts have
	EXPECT_TRUE(chart.constructionLineMarkers().isEmpty());
	m.setData(false, A::CHART_CONSTRUCTION_LINES_VISIBLE);
	EXPECT_TRUE(sp->constructionLines().empty());
	EXPECT_EQ(sp->constructionLinePen().style(), Qt::NoPen);
}


TEST(ColorGridChart, SeriesFollowsInsertionAndRemoval) {
	GridModel m;
	m.fillWall();
	m.m_count = 0;
	LMP::Chart chart;
	chart.setModel(&m);
	EXPECT_EQ(chart.seriesCount(), 0);
	m.insertSeries();
	ASSERT_EQ(chart.seriesCount(), 1);
	EXPECT_TRUE(chart.axisWidget(QwtPlot::yRight)->isColorBarEnabled());
	EXPECT_NE(gridSeries(chart)->spectrogram()->colorMap(), nullptr);
	EXPECT_TRUE(gridSeries(chart)->spectrogram()->data()->interval(Qt::ZAxis).isValid());
	// the spectrogram shows the model's arrays: it goes before they do
	m.removeSeries();
	EXPECT_EQ(chart.seriesCount(), 0);
	EXPECT_FALSE(chart.axisWidget(QwtPlot::yRight)->isColorBarEnabled());
}


TEST(ColorGridChart, ScreenshotWithContoursAndColourBar) {
	GridModel m;
	m.fillWall();
	LMP::ColorMap viridis;
	{
		QFile f(":/GraphonColormaps/viridis_30.grcolormap");
		ASSERT_TRUE(f.open(QIODevice::ReadOnly));
		// Parse takes a C string without a length, so zeros are appended behind the text to end
		// it. The error check comes before RootElement() is used, since that is null for a
		// document without elements.
		const QByteArray text = f.readAll() + QByteArray(4, '\0');
		TiXmlDocument doc;
		doc.Parse(text.constData());
		ASSERT_FALSE(doc.Error());
		viridis.readXML(doc.RootElement()->FirstChildElement("ColorMap"));
	}
	m.setSeriesData(QVariant::fromValue(viridis), 0, G::CG_COLOR_MAP);
	m.setSeriesData(3, 0, G::CG_DISPLAY_MODE);
	m.setSeriesData(1.0, 0, G::CG_CONTOUR_INTERVAL);
	// With the colours from the map off, the lines are drawn in the white pen set next. The count
	// of white pixels further down depends on that.
	m.setSeriesData(false, 0, G::CG_CONTOUR_INTERVAL_COLOR);
	m.setSeriesData(QPen(Qt::white, 1), 0, G::CG_CONTOUR_PEN);
	m.setData("Wall temperatures", A::CHART_TITLE_TEXT);
	m.setAxisData("x [$unit]", A::AXIS_X, CM::AXIS_TITLE_TEXT);
	m.setAxisData("y [$unit]", A::AXIS_Y1, CM::AXIS_TITLE_TEXT);
	m.setAxisData("Temperature [$unit]", A::AXIS_Y2, CM::AXIS_TITLE_TEXT);
	TABULA::ConstructionLines2D lines(ZEP::Unit("m"));
	lines.addVerticalLine(0.2, 0, 0.3, false);
	m.m_lines = &lines;
	m.setData(QPen(Qt::black, 1), A::CHART_CONSTRUCTION_LINES_PEN);
	m.setData(true, A::CHART_CONSTRUCTION_LINES_VISIBLE);
	LMP::Chart chart;
	chart.setContentsMargins(5, 5, 5, 5);
	chart.setModel(&m);
	showAt(chart, 700, 450);
	const QString file = saveScreenshot(&chart, "chart_colour_grid");
	const QImage img(file);
	ASSERT_FALSE(img.isNull());

	// the canvas is an image of many colours, with white contour lines; the missing cell is empty
	const QRect canvas = chart.canvas()->geometry().adjusted(3, 3, -3, -3);
	std::set<QRgb> colours;
	for (int y = canvas.top(); y <= canvas.bottom(); y += 3)
		for (int x = canvas.left(); x <= canvas.right(); x += 3)
			colours.insert(img.pixel(x, y));
	EXPECT_GT(colours.size(), 50u);
	EXPECT_GT(countColor(img, canvas, [](QColor c) { return c == Qt::white; }), 200);
	// the colour bar on the right runs from viridis' dark purple to its yellow
	const QRect bar = chart.axisWidget(QwtPlot::yRight)->colorBarRect(
		chart.axisWidget(QwtPlot::yRight)->contentsRect()).toRect().translated(
		chart.axisWidget(QwtPlot::yRight)->pos());
	// The rectangle of the bar is relative to the axis widget and was moved by the widget's
	// position, because the image has the coordinates of the chart. The samples are taken 2 pixels
	// inside the ends to stay off the border.
	ASSERT_TRUE(bar.isValid());
	const QColor top(img.pixel(bar.center().x(), bar.top() + 2));
	const QColor bottom(img.pixel(bar.center().x(), bar.bottom() - 2));
	EXPECT_GT(top.red() + top.green(), 350) << top.name().toStdString();
	EXPECT_LT(bottom.green(), 60) << bottom.name().toStdString();
}


// *** vector fields ***

TEST(PlotVectorField, ArrowLengthsWithinTheLimits) {
	LMP::PlotVectorField f;
	f.setArrowAttributes(true, 20, 3, 1);
	struct Case {
		double magnitude, length;
	};
	// The length is magnitude times factor, held between 3 and 20: 1 is raised to 3 and 35 cut to
	// 20. Zero is an exception and stays 0, so still air gets no arrow of minimum length.
	const Case cases[] = { {0, 0}, {1, 3}, {3, 3}, {10, 10}, {35, 20} };
	for (const Case & c : cases)
		EXPECT_DOUBLE_EQ(f.arrowLength(c.magnitude), c.length) << c.magnitude;
	f.setArrowAttributes(false, 50, 0, 4);
	EXPECT_DOUBLE_EQ(f.arrowLength(2), 8);
	EXPECT_TRUE(f.testRenderHint(QwtPlotItem::RenderAntialiased));
}


TEST(PlotVectorField, ConstructionLinesAtTheCanvasEdges) {
	// x 0..100 onto pixels 0..100, y 0..100 onto 100..0
	const QwtScaleMap xMap = map(0, 100, 0, 100);
	const QwtScaleMap yMap = map(0, 100, 100, 0);
	struct Case {
		bool	horizontal, outer;
		double	pos;
		QPoint	probe;
		int		width;		// painted pixels across the line, 0: not drawn
	};
	const Case cases[] = {
		{ true, false, 100, QPoint(50, 0), 0 },		// on the top pixel row: not drawn
		{ true, false, 1, QPoint(50, 99), 1 },		// on the bottom row: drawn
		{ true, false, 50, QPoint(50, 50), 1 },
		{ true, true, 50, QPoint(50, 50), 2 },		// outer lines twice as wide
		{ false, false, 30, QPoint(30, 50), 1 },
		{ false, true, 30, QPoint(30, 50), 2 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.horizontal << c.outer << " " << c.pos);
		TABULA::ConstructionLines2D lines(ZEP::Unit("m"));
		if (c.horizontal)
			lines.addHorizontalLine(c.pos, 0, 100, c.outer);
		else
			lines.addVerticalLine(c.pos, 0, 100, c.outer);
		LMP::PlotVectorField f;
		f.setConstructionLines(lines);
		f.setConstructionLinePen(QPen(Qt::black, 1));
		QImage img(100, 100, QImage::Format_RGB32);
		img.fill(Qt::white);
		QPainter p(&img);
		f.drawSeries(&p, xMap, yMap, QRectF(0, 0, 100, 100), 0, -1);
		p.end();
		int width = 0;
		// Looks at the seven pixels across the line, from 3 before to 3 behind it, and counts
		// those that are no longer white. For lines near the edge, the positions outside the image
		// are skipped.
		for (int d = -3; d <= 3; ++d) {
			const QPoint q = c.horizontal ? c.probe + QPoint(0, d) : c.probe + QPoint(d, 0);
			if (img.rect().contains(q) && img.pixel(q) != qRgb(255, 255, 255))
				++width;
		}
		EXPECT_EQ(width, c.width);
	}

	// an invisible pen hides them all
	TABULA::ConstructionLines2D lines(ZEP::Unit("m"));
	lines.addVerticalLine(30, 0, 100, false);
	LMP::PlotVectorField f;
	f.setConstructionLines(lines);
	f.setConstructionLinePen(QPen(Qt::NoPen));
	QImage img(100, 100, QImage::Format_RGB32);
	img.fill(Qt::white);
	QPainter p(&img);
	f.drawSeries(&p, xMap, yMap, QRectF(0, 0, 100, 100), 0, -1);
	p.end();
	EXPECT_EQ(countColor(img, img.rect(), [](QColor c) { return c != Qt::white; }), 0);
}


TEST(PlotVectorField, ArrowsPointAlongTheVectorFromTheirOrigin) {
	const QwtScaleMap xMap = map(0, 100, 0, 100);
	const QwtScaleMap yMap = map(0, 100, 100, 0);
	using I = LMP::VectorFieldItem;
	struct Case {
		I::IndicatorOrigin	origin;
		double				vx, vy;
		QPoint				painted, empty;
	};
	// one vector of 30 pixels at the centre (50, 50)
	const Case cases[] = {
		{ I::OriginTail, 1, 0, QPoint(75, 50), QPoint(25, 50) },
		{ I::OriginHead, 1, 0, QPoint(25, 50), QPoint(75, 50) },
		{ I::OriginCenter, 1, 0, QPoint(60, 50), QPoint(75, 50) },
		{ I::OriginTail, 0, 1, QPoint(50, 25), QPoint(50, 75) },		// up on the screen
		{ I::OriginTail, -1, 0, QPoint(25, 50), QPoint(75, 50) },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.origin << " " << c.vx << "," << c.vy);
		LMP::PlotVectorField f;
		f.setArrowAttributes(false, 50, 0, 30);
		f.setIndicatorOrigin(c.origin);
		f.setSamples({LMP::VectorFieldSample(50, 50, c.vx, c.vy)});
		QImage img(100, 100, QImage::Format_RGB32);
		img.fill(Qt::white);
		QPainter p(&img);
		f.drawSeries(&p, xMap, yMap, QRectF(0, 0, 100, 100), 0, -1);
		p.end();
		EXPECT_NE(img.pixel(c.painted), qRgb(255, 255, 255));
		EXPECT_EQ(img.pixel(c.empty), qRgb(255, 255, 255));
	}
}


namespace {

/*! Records the arrows it would draw. */
class RecordingField : public LMP::VectorFieldItem {
public:
	// Mutable because drawSymbol is const in the base class and the override still has to record.
	// The positions stored are those handed to drawSymbol, after mapping and averaging.
	mutable std::vector<LMP::VectorFieldSample> m_drawn;
protected:
	void drawSymbol(QPainter *, const QPointF & pos, double vx, double vy, bool, bool, const QwtInterval &) const override {
		m_drawn.push_back(LMP::VectorFieldSample(pos.x(), pos.y(), vx, vy));
	}
};

} // namespace


TEST(VectorFieldItem, RasterThinsVectorsToOneAveragePerCell) {
	RecordingField f;
	f.setSamples({ {1, 1, 1, 0}, {3, 2, 3, 2}, {2, 3, 2, 4}, {50, 50, 1, 1}, {200, 50, 1, 1} });
	const QwtScaleMap m = map(0, 100, 0, 100);
	// Without a painter nothing may be drawn, and the call must return without using the null
	// pointer.
	f.drawSeries(nullptr, m, m, QRectF(0, 0, 100, 100), 0, -1);
	EXPECT_TRUE(f.m_drawn.empty());
	QImage img(10, 10, QImage::Format_RGB32);
	QPainter p(&img);
	f.drawSeries(&p, m, m, QRectF(0, 0, 100, 100), 0, -1);
	// Without the filter each sample is drawn on its own, even the one at x = 200 that lies
	// outside the canvas. The filter is what drops it below.
	EXPECT_EQ(f.m_drawn.size(), 5u);
	f.m_drawn.clear();
	f.setPaintAttribute(LMP::VectorFieldItem::FilterVectors, true);
	f.setRasterSize(QSizeF(10, 10));
	f.drawSeries(&p, m, m, QRectF(0, 0, 100, 100), 0, -1);
	// three in the first cell, one in another, one off the canvas
	ASSERT_EQ(f.m_drawn.size(), 2u);
	// The first cell averages position and components alike: x is (1 + 3 + 2) / 3 = 2, vx (1 + 3 +
	// 2) / 3 = 2 and vy (0 + 2 + 4) / 3 = 2.
	EXPECT_DOUBLE_EQ(f.m_drawn[0].x, 2);
	EXPECT_DOUBLE_EQ(f.m_drawn[0].vx, 2);
	EXPECT_DOUBLE_EQ(f.m_drawn[0].vy, 2);
	EXPECT_DOUBLE_EQ(f.m_drawn[1].x, 50);
	// The bounds come from the samples as set, not from what was drawn: x runs from 1 to 200 and y
	// from 1 to 50, including the vector the raster left out.
	EXPECT_EQ(f.boundingRect(), QRectF(1, 1, 199, 49));
}


TEST(VectorFieldChart, ThreeByThreeFieldDrawsArrowsColouredByMagnitude) {
	FieldModel m;
	// magnitudes 1 .. 9 in rows from the bottom, pointing right and up
	for (int j = 0; j < 3; ++j)
		for (int i = 0; i < 3; ++i) {
			// Gives 1 at the lower left and 1 + 2 + 3 * 2 = 9 at the upper right. As 0.8 and 0.6
			// are the sides of a right triangle with hypotenuse 1, the vector has exactly this
			// magnitude.
			const double mag = 1 + i + 3 * j;
			m.m_x.push_back(i);
			m.m_y.push_back(j);
			m.m_vx.push_back(mag * 0.8);
			m.m_vy.push_back(mag * 0.6);
		}
	LMP::ColorMap blueRed;
	blueRed.setLinearMap(Qt::blue, Qt::red, 10);
	m.setSeriesData(QVariant::fromValue(blueRed), 0, V::VF_COLOR_MAP);
	m.setSeriesData(false, 0, V::VF_RASTER_ENABLED);
	m.setSeriesData(false, 0, V::VF_SLIM_ARROW);
	m.setSeriesData(60.0, 0, V::VF_MAXIMUM_ARROW_LENGTH);
	// The smallest vector becomes 1 * 8 = 8 pixels long, while the largest would be 9 * 8 = 72 and
	// is cut to the 60 set above.
	m.setSeriesData(8.0, 0, V::VF_ARROW_SCALE_FACTOR);
	// Automatic scaling goes off before the limits are given. The range -0.5..2.5 leaves half a
	// unit around the positions 0..2, so no arrow starts on the edge of the canvas.
	m.setAxisData(false, A::AXIS_X, CM::AXIS_AUTOSCALE);
	m.setAxisData(-0.5, A::AXIS_X, CM::AXIS_MINIMUM);
	m.setAxisData(2.5, A::AXIS_X, CM::AXIS_MAXIMUM);
	m.setAxisData(false, A::AXIS_Y1, CM::AXIS_AUTOSCALE);
	m.setAxisData(-0.5, A::AXIS_Y1, CM::AXIS_MINIMUM);
	m.setAxisData(2.5, A::AXIS_Y1, CM::AXIS_MAXIMUM);
	m.setData("Air velocity", A::CHART_TITLE_TEXT);
	LMP::Chart chart;
	chart.setContentsMargins(5, 5, 5, 5);
	chart.setModel(&m);
	LMP::PlotVectorField * field = fieldSeries(chart)->vectorField();
	ASSERT_EQ(field->dataSize(), 9u);
	EXPECT_TRUE(field->testMagnitudeMode(LMP::VectorFieldItem::MagnitudeAsColor));
	EXPECT_EQ(field->magnitudeRange(), QwtInterval(1, 9));
	EXPECT_DOUBLE_EQ(field->maxArrowLength(), 60);
	EXPECT_FALSE(field->rasterEnabled());
	EXPECT_TRUE(chart.axisEnabled(QwtPlot::yRight));
	showAt(chart, 500, 400);
	const QImage img(saveScreenshot(&chart, "chart_vector_field"));
	ASSERT_FALSE(img.isNull());

	// near each arrow the colour map's colour of its magnitude
	auto around = [&](double x, double y) {
		// The maps give pixels of the canvas, but the screenshot shows the whole chart, so mapTo
		// adds the offset of the canvas. The result is a square of 50 pixels around the arrow's
		// position.
		const QPoint c = chart.canvas()->mapTo(&chart, QPoint(int(chart.canvasMap(QwtPlot::xBottom).transform(x)),
															 int(chart.canvasMap(QwtPlot::yLeft).transform(y))));
		return QRect(c - QPoint(25, 25), QSize(50, 50));
	};
	// The limits are wide enough for colours near the ends of the map, yet no pixel can be both
	// blue and red. Pale edge pixels mixed with the background do not count.
	auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; };
	auto red = [](QColor c) { return c.red() > 150 && c.blue() < 100 && c.green() < 100; };
	EXPECT_GT(countColor(img, around(0, 0), blue), 5);
	EXPECT_EQ(countColor(img, around(0, 0), red), 0);
	EXPECT_GT(countColor(img, around(2, 2), red), 20);
	EXPECT_EQ(countColor(img, around(2, 2), blue), 0);

	// without coloured arrows the uniform colour and no colour bar
	m.setSeriesData(QColor(Qt::darkGreen), 0, V::VF_UNIFORM_ARROW_COLOR);
	m.setSeriesData(false, 0, V::VF_COLORED_ARROWS_ENABLED);
	// The pointer was fetched before the change, so this also relies on the chart updating the
	// existing series and not building a new one.
	EXPECT_FALSE(field->testMagnitudeMode(LMP::VectorFieldItem::MagnitudeAsColor));
	EXPECT_FALSE(chart.axisEnabled(QwtPlot::yRight));
	EXPECT_EQ(field->arrowColor(), QColor(Qt::darkGreen));
}
