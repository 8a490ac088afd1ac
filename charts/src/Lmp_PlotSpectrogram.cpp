/*
 * Turns a grid of values into a colour image, contour segments and rotated labels. setData keeps
 * pointers into the data object and derives two matrices from it: each row's values at the x grid
 * coordinates, then the values at the y grid nodes. An empty node matrix means there is nothing to
 * draw, and the drawing and lookup code tests for it before touching the grid. The image asks
 * value for each pixel, while the contours are cut from the node matrix and so do not depend on
 * the interpolation switch. Labels are placed on the finished contour segments.
 */
#include "Lmp_PlotSpectrogram.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <qwt_color_map.h>
#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <ZEP_messages.h>

#include <Pavix_FontWeight.h>

#include "Lmp_ColorGrid3DData.h"
#include "Lmp_ConstructionLinePainter.h"

namespace LMP {

namespace {

// Marks a missing value. NaN compares unequal even to itself, so the code has to ask std::isnan.
const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! Index of the first grid coordinate not below v, the last index beyond the grid;
	the cell (or point interval) is the one before it, 0 at the start. */
unsigned int cellIndex(const double * grid, unsigned int size, double v) {
	// The grid must ascend and hold at least one entry. With 0, 10, 20, 30 a v of 10 gives n = 1
	// and cell 0, so a boundary belongs to the cell before it; a v of 35 gives n = 4, cut to 3,
	// and the last cell, 2.
	const double * it = std::lower_bound(grid, grid + size, v);
	unsigned int n = static_cast<unsigned int>(it - grid);
	if (n >= size)
		n = size - 1;
	return n == 0 ? 0 : n - 1;
}

/*! Sign of a value relative to the plane: +1 above, 0 on, -1 below. */
int side(double z, double level) {
	// A NaN would fail both tests and count as on the plane, which is why contourLines drops cells
	// with a missing corner beforehand.
	if (z > level)
		return 1;
	if (z < level)
		return -1;
	return 0;
}

} // namespace


// *** contour triangles ***

QPointF PlotSpectrogram::ContourPlane::intersection(const Contour3DPoint & p1, const Contour3DPoint & p2) const {
	// Each end is weighted with the height of the other one. For z = 1 and z = 4 at level 2 the
	// heights are -1 and 2, so the point lies a third of the way from p1 to p2. The case table
	// asks for this only when the ends lie on opposite sides, so h2 - h1 cannot be zero.
	const double h1 = p1.z - m_z;
	const double h2 = p2.z - m_z;
	const double x = (h2 * p1.x - h1 * p2.x) / (h2 - h1);
	const double y = (h2 * p1.y - h1 * p2.y) / (h2 - h1);
	return QPointF(x, y);
}


bool PlotSpectrogram::ContourPlane::intersect(const Contour3DPoint vertex[3], QPointF line[2],
											  bool ignoreOnPlane) const
{
	// cases by the sides of A, M and B (CONREC)
	static const int CASES[3][9] = {
		{ 0, 0, 8, 0, 2, 5, 7, 6, 9 },
		{ 0, 3, 4, 1, 10, 1, 4, 3, 0 },
		{ 9, 6, 7, 5, 2, 0, 8, 0, 0 }
	};
	const Contour3DPoint & a = vertex[0];
	const Contour3DPoint & m = vertex[1];
	const Contour3DPoint & b = vertex[2];
	const int sa = side(a.z, m_z);
	const int sm = side(m.z, m_z);
	const int sb = side(b.z, m_z);
	const QPointF pa(a.x, a.y);
	const QPointF pm(m.x, m.y);
	const QPointF pb(b.x, b.y);
	// The row is the side of A, the column combines M and B. A below, M above and B below give row
	// 0, column 2 * 3 + 0 = 6, hence case 7: the segment runs from edge AM to edge MB. A triangle
	// that touches the plane in a single vertex gives 0, no segment.
	switch (CASES[sa + 1][(sm + 1) * 3 + sb + 1]) {
		case 1 :	line[0] = pa; line[1] = pm; return true;
		case 2 :	line[0] = pm; line[1] = pb; return true;
		case 3 :	line[0] = pb; line[1] = pa; return true;
		case 4 :	line[0] = pa; line[1] = intersection(m, b); return true;
		case 5 :	line[0] = pm; line[1] = intersection(b, a); return true;
		case 6 :	line[0] = pb; line[1] = intersection(a, m); return true;
		case 7 :	line[0] = intersection(a, m); line[1] = intersection(m, b); return true;
		case 8 :	line[0] = intersection(m, b); line[1] = intersection(b, a); return true;
		case 9 :	line[0] = intersection(b, a); line[1] = intersection(a, m); return true;
		// The whole triangle lies in the plane, so there is no single cut. Its edge from B to A
		// stands in, which in contourLines is the outer edge of the cell because M is the centre.
		case 10 :
			if (ignoreOnPlane)
				return false;
			line[0] = pb;
			line[1] = pa;
			return true;
		default :
			return false;
	}
}


// *** item ***

PlotSpectrogram::PlotSpectrogram(const QString & title) :
	QwtPlotSpectrogram(title),
	m_xGridSize(0),
	m_xGrid(nullptr),
	m_yGridSize(0),
	m_yGrid(nullptr),
	m_columns(0),
	m_rows(0),
	m_valueCount(0),
	m_values(nullptr),
	m_interpolated(false),
	m_constructionLines(ZEP::Unit(1)),
	m_constructionLinePen(QPen(Qt::black)),
	m_labelFont("Helvetica", 8),
	m_labelBackground(QColor(0, 0, 0, 0), Qt::SolidPattern),
	m_labelsPerContourLevel(2),
	m_labelMargin(15),
	m_labelStep(1),
	m_labelPlacement(0x10)
{
	Pavix::setFontWeight(m_labelFont, 700);
}


PlotSpectrogram::~PlotSpectrogram() {
}


LMP::ColorGrid3DData * PlotSpectrogram::data() {
	// The cast is unchecked; it relies on the data having been set through this class's setData.
	return static_cast<ColorGrid3DData *>(QwtPlotSpectrogram::data());
}


const LMP::ColorGrid3DData * PlotSpectrogram::data() const {
	return static_cast<const ColorGrid3DData *>(QwtPlotSpectrogram::data());
}


void PlotSpectrogram::setData(LMP::ColorGrid3DData * data, bool interpolated) {
	QwtPlotSpectrogram::setData(data);
	m_interpolated = interpolated;
	// Emptied before the checks, so that both early returns below leave the state in which value,
	// renderImage and contourLines give nothing.
	m_rowMatrix = ZEP::matrix<double>();
	m_nodeMatrix = ZEP::matrix<double>();
	if (data == nullptr) {
		m_xGridSize = m_yGridSize = m_columns = m_rows = m_valueCount = 0;
		m_xGrid = m_yGrid = m_values = nullptr;
		return;
	}
	// Only addresses are kept, so the arrays must outlive their use here. The y grid has to hold
	// row boundaries, the x grid either value points or cell boundaries: 4 columns and 3 rows need
	// 4 y entries and 4 or 5 x entries.
	m_xGridSize = data->m_xGridSize;
	m_xGrid = data->m_xGrid;
	m_yGridSize = data->m_yGridSize;
	m_yGrid = data->m_yGrid;
	m_columns = data->m_columns;
	m_rows = data->m_rows;
	m_valueCount = m_columns * m_rows;
	m_values = data->m_values;
	// sizes that do not fit together leave nothing to draw
	if (m_rows == 0 || m_columns == 0 || m_xGrid == nullptr || m_yGrid == nullptr || m_values == nullptr ||
		m_yGridSize != m_rows + 1 || (m_xGridSize != m_columns && m_xGridSize != m_columns + 1))
		return;

	// each row's values at the x grid coordinates
	m_rowMatrix = ZEP::matrix<double>(m_xGridSize, m_rows, NaN);
	for (unsigned int r = 0; r < m_rows; ++r) {
		const double * row = m_values + static_cast<size_t>(r) * m_columns;
		std::vector<double> & target = m_rowMatrix[r];
		if (!xGridIsCells()) {
			std::copy(row, row + m_columns, target.begin());
			continue;
		}
		// cell values carried to the cell boundaries, linear between cell centres
		for (unsigned int c = 0; c < m_columns; ++c) {
			const double v = row[c];
			if (std::isnan(v))
				continue;
			if (c == 0)
				target[0] = v;
			else if (!std::isnan(row[c - 1])) {
				// The boundary lies between two cell centres, and the nearer centre weighs more.
				// Boundaries 0, 2, 8 with values 10 and 20 give m = 2 / 8 = 0.25 and a boundary
				// value of 7.5 + 5 = 12.5.
				const double m = (m_xGrid[c] - m_xGrid[c - 1]) / (m_xGrid[c + 1] - m_xGrid[c - 1]);
				target[c] = row[c - 1] * (1 - m) + v * m;
			}
			else
				target[c] = v;
			// The right edge of the row, or of a run before a missing cell, has a value on one
			// side only and takes it unchanged. A boundary between two missing cells stays NaN.
			if (c == m_columns - 1)
				target[m_columns] = v;
			else if (std::isnan(row[c + 1]))
				target[c + 1] = v;
		}
	}

	// the rows carried to the y grid nodes
	m_nodeMatrix = ZEP::matrix<double>(m_xGridSize, m_yGridSize, NaN);
	// The outermost nodes have a row on one side only, so they take that row as it is.
	m_nodeMatrix[0] = m_rowMatrix[0];
	m_nodeMatrix[m_yGridSize - 1] = m_rowMatrix[m_rows - 1];
	for (unsigned int i = 1; i + 1 < m_yGridSize && i < m_rows; ++i) {
		// Weight of the row below, the same centre-to-centre rule as for x. With y boundaries 0,
		// 2, 8 the node at 2 gets t = 6 / 8 = 0.75, so 10 below and 20 above give 12.5.
		const double t = (m_yGrid[i + 1] - m_yGrid[i]) / (m_yGrid[i + 1] - m_yGrid[i - 1]);
		const std::vector<double> & below = m_rowMatrix[i - 1];
		const std::vector<double> & above = m_rowMatrix[i];
		std::vector<double> & node = m_nodeMatrix[i];
		for (unsigned int k = 0; k < m_xGridSize; ++k) {
			const double b = below[k];
			const double a = above[k];
			// With one row missing the other one counts fully; with both missing the node keeps
			// its initial NaN.
			if (!std::isnan(a) && !std::isnan(b))
				node[k] = a * (1 - t) + b * t;
			else if (!std::isnan(a))
				node[k] = a;
			else if (!std::isnan(b))
				node[k] = b;
		}
	}
}


double PlotSpectrogram::value(double x, double y) const {
	if (m_nodeMatrix.rows() == 0)
		return NaN;
	// Positions outside the grid are not refused: cellIndex puts them into the first or last cell,
	// and interpolation then continues that cell's slope.
	const unsigned int column = cellIndex(m_xGrid, m_xGridSize, x);
	const unsigned int row = cellIndex(m_yGrid, m_yGridSize, y);
	return value(static_cast<int>(column + row * m_columns), x, y);
}


double PlotSpectrogram::value(int index, double x, double y) const {
	if (index < 0 || static_cast<unsigned int>(index) >= m_valueCount || m_nodeMatrix.rows() == 0)
		return NaN;
	const unsigned int i = static_cast<unsigned int>(index);
	if (!m_interpolated) {
		if (xGridIsCells() || m_xGridSize == 1)
			return m_values[i];
		// the nearer value point; halfway takes the left one
		const unsigned int d = i % m_xGridSize;
		const std::vector<double> & row = m_rowMatrix[i / m_xGridSize];
		// With points at 0 and 10, x = 5 gives 0.5 and the left value, x = 6 the right one. The
		// last point has no right neighbour and is tested first, so the grid is not read past its
		// end.
		if (d + 1 >= m_xGridSize || (x - m_xGrid[d]) / (m_xGrid[d + 1] - m_xGrid[d]) <= 0.5)
			return row[d];
		return row[d + 1];
	}
	// a missing cell has no value, even where its nodes have
	if (xGridIsCells() && std::isnan(m_values[i]))
		return NaN;
	const unsigned int j = i / m_columns;
	const unsigned int c = i % m_columns;
	// e and f run from 0 to 1 across the cell, and the four weights add up to 1. With value points
	// a single NaN node makes the whole sum NaN, even where its weight is 0.
	if (m_xGridSize > 1 && m_yGridSize > 1 && c + 1 < m_xGridSize && j + 1 < m_yGridSize) {
		const double e = (x - m_xGrid[c]) / (m_xGrid[c + 1] - m_xGrid[c]);
		const double f = (y - m_yGrid[j]) / (m_yGrid[j + 1] - m_yGrid[j]);
		return (1 - e) * (1 - f) * m_nodeMatrix(j, c) + e * (1 - f) * m_nodeMatrix(j, c + 1) +
			   (1 - e) * f * m_nodeMatrix(j + 1, c) + e * f * m_nodeMatrix(j + 1, c + 1);
	}
	// Reached when there is no neighbour to interpolate with, as for the last value point of a row
	// or a grid with a single x coordinate.
	return m_nodeMatrix(j, c);
}


QRectF PlotSpectrogram::boundingRect() const {
	if (m_xGrid == nullptr || m_yGrid == nullptr || m_xGridSize == 0 || m_yGridSize == 0)
		return QwtPlotSpectrogram::boundingRect();
	const double x1 = m_xGrid[0];
	const double x2 = m_xGrid[m_xGridSize - 1];
	const double y1 = m_yGrid[0];
	const double y2 = m_yGrid[m_yGridSize - 1];
	return QRectF(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
}


QImage PlotSpectrogram::renderImage(const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & area,
									const QSize & /*imageSize*/) const
{
	if (m_nodeMatrix.rows() == 0 || area.width() <= 0 || area.height() <= 0)
		return QImage();
	const QRectF paint = QwtScaleMap::transform(xMap, yMap, area);
	// The image gets one pixel per device pixel of the painted area; the size passed in is not
	// used.
	const QSize size(qRound(paint.width()), qRound(paint.height()));
	const QwtColorMap * map = colorMap();
	const bool rgb = (map != nullptr && map->format() == QwtColorMap::RGB);
	QImage image(size, rgb ? QImage::Format_ARGB32 : QImage::Format_Indexed8);
	if (image.isNull())
		return image;
	if (rgb)
		image.fill(Qt::transparent);
	else {
		// Only RGB colour maps produce a picture here. Other formats get an image whose single
		// colour entry is transparent, returned before any lines are painted.
		image.setColorTable(QVector<QRgb>() << qRgba(0, 0, 0, 0));
		image.fill(0);
		return image;
	}

	const QwtInterval z = data()->interval(Qt::ZAxis);
	if (!z.isValid()) {
		ZEP::ZEP_Message("Invalid data/z-value range.", ZEP::MT_ERROR, "[LmpSpectrogramChart::renderImage]", -1);
		return image;
	}

	const int pl = static_cast<int>(paint.left());
	const int pt = static_cast<int>(paint.top());
	const int pr = static_cast<int>(paint.left() + paint.width());
	const int pb = static_cast<int>(paint.top() + paint.height());
	const bool points = !xGridIsCells();
	// each cell fills only the pixels it covers
	for (unsigned int i = 0; i < m_valueCount; ++i) {
		const unsigned int r = i / m_columns;
		const unsigned int c = i % m_columns;
		if (std::isnan(m_values[i]))
			continue;
		// Value points span one interval fewer than there are points, so the last one in a row
		// starts no cell and m_xGrid[c + 1] would lie past the end.
		if (points && c + 1 >= m_xGridSize)
			continue;
		int x1 = static_cast<int>(xMap.transform(m_xGrid[c]));
		int x2 = static_cast<int>(xMap.transform(m_xGrid[c + 1]));
		int y1 = static_cast<int>(yMap.transform(m_yGrid[r]));
		int y2 = static_cast<int>(yMap.transform(m_yGrid[r + 1]));
		if (x1 > x2)
			std::swap(x1, x2);
		// Pixel rows grow downwards, so on an upward y axis the lower grid coordinate has the
		// larger pixel number.
		if (y1 > y2)
			std::swap(y1, y2);
		if (x2 < pl || x1 > pr || y2 < pt || y1 > pb)
			continue;
		// The end pixel is left to the next cell. Cells reaching from 10 to 20 and from 20 to 30
		// fill 10 to 19 and 20 to 29, so neither gaps nor double work arise.
		const int rowEnd = std::min(pb, y2);
		const int colEnd = std::min(pr, x2);
		for (int py = std::max(pt, y1); py < rowEnd; ++py) {
			// The edges are truncated but the size is rounded, so a row can fall outside the
			// image: top 0.75 and height 10.25 give rows 0 to 10 for an image 10 high. scanLine
			// must not be called with such a row.
			const int iy = py - pt;
			if (iy < 0 || iy >= size.height())
				continue;
			QRgb * line = reinterpret_cast<QRgb *>(image.scanLine(iy));
			const double yv = yMap.invTransform(py);
			for (int px = std::max(pl, x1); px < colEnd; ++px) {
				const int ix = px - pl;
				if (ix < 0 || ix >= size.width())
					continue;
				// Passing the known cell index avoids a grid search for every pixel.
				const double v = value(static_cast<int>(i), xMap.invTransform(px), yv);
				// A pixel without a value turns opaque white. That happens with value points when
				// an interval's left point has a value and a neighbour has none; cells skipped
				// above stay transparent.
				line[ix] = std::isnan(v) ? 0xFFFFFFFFu : map->rgb(z, v);
			}
		}
	}

	QPainter painter(&image);
	drawBoundaryLines(&painter, paint, xMap, yMap);
	return image;
}


QPen PlotSpectrogram::contourPen(double level) const {
	QPen pen = m_contourPen;
	const QwtColorMap * map = colorMap();
	if (map != nullptr && data() != nullptr) {
		QColor c = QColor::fromRgba(map->rgb(data()->interval(Qt::ZAxis), level));
		c.setAlpha(255);
		pen.setColor(c);
	}
	return pen;
}


QwtRasterData::ContourLines PlotSpectrogram::renderContourLines(const QRectF & rect, const QSize & raster) const {
	return contourLines(rect, raster, contourLevels());
}


QwtRasterData::ContourLines PlotSpectrogram::contourLines(const QRectF & rect, const QSize & raster,
														  const QList<double> & levels) const
{
	QwtRasterData::ContourLines lines;
	if (levels.isEmpty() || rect.width() <= 0 || rect.height() <= 0 || raster.width() < 0 || raster.height() < 0)
		return lines;
	if (m_xGridSize < 2 || m_nodeMatrix.rows() == 0 || data() == nullptr)
		return lines;
	const bool ignoreOnPlane = testConrecFlag(QwtRasterData::IgnoreAllVerticesOnLevel);
	const QwtInterval z = data()->interval(Qt::ZAxis);
	const bool ignoreOutOfRange = z.isValid() && testConrecFlag(QwtRasterData::IgnoreOutOfRange);

	std::vector<ContourPlane> planes;
	planes.reserve(static_cast<size_t>(levels.size()));
	for (double l : levels)
		planes.push_back(ContourPlane(l));

	Contour3DPoint corner[4];
	Contour3DPoint triangle[3];
	QPointF segment[2];
	for (unsigned int xi = 1; xi < m_xGridSize; ++xi) {
		for (unsigned int yi = 1; yi < m_yGridSize; ++yi) {
			// The corners go round the cell, so corner k and corner (k + 1) % 4 always share an
			// edge; the triangle loop below relies on this.
			corner[0] = Contour3DPoint(m_xGrid[xi - 1], m_yGrid[yi - 1], m_nodeMatrix(yi - 1, xi - 1));
			corner[1] = Contour3DPoint(m_xGrid[xi], m_yGrid[yi - 1], m_nodeMatrix(yi - 1, xi));
			corner[2] = Contour3DPoint(m_xGrid[xi], m_yGrid[yi], m_nodeMatrix(yi, xi));
			corner[3] = Contour3DPoint(m_xGrid[xi - 1], m_yGrid[yi], m_nodeMatrix(yi, xi - 1));
			bool missing = false;
			double zMin = corner[0].z;
			double zMax = corner[0].z;
			double sum = 0;
			for (const Contour3DPoint & p : corner) {
				// Tracked apart from the limits, because std::min and std::max give no dependable
				// result with NaN. The test has to come before zMin and zMax are used.
				missing = missing || std::isnan(p.z);
				zMin = std::min(zMin, p.z);
				zMax = std::max(zMax, p.z);
				sum += p.z;
			}
			if (missing)
				continue;
			if (ignoreOutOfRange && !(z.contains(zMin) && z.contains(zMax)))
				continue;
			// Takes the first level as the lowest and the last as the highest, so the list must be
			// ascending.
			if (levels.first() > zMax || zMin > levels.last())
				continue;
			// The centre splits the cell into four triangles. A plane crosses each in one straight
			// segment at most, while a cell with corners 1, 3, 1, 3 cut at 2 would leave open
			// which edges to join.
			const Contour3DPoint centre(m_xGrid[xi - 1] + (m_xGrid[xi] - m_xGrid[xi - 1]) / 2,
										m_yGrid[yi - 1] + (m_yGrid[yi] - m_yGrid[yi - 1]) / 2, sum / 4);
			triangle[1] = centre;
			for (const ContourPlane & plane : planes) {
				if (plane.z() < zMin || plane.z() > zMax)
					continue;
				for (int k = 0; k < 4; ++k) {
					triangle[0] = corner[k];
					triangle[2] = corner[(k + 1) % 4];
					if (plane.intersect(triangle, segment, ignoreOnPlane)) {
						// The level itself is the key, so drawLabels finds the segments only with
						// exactly the same double.
						QPolygonF & poly = lines[plane.z()];
						poly += segment[0];
						poly += segment[1];
					}
				}
			}
		}
	}
	return lines;
}


void PlotSpectrogram::drawContourLines(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
									   const QwtRasterData::ContourLines & lines) const
{
	QwtPlotSpectrogram::drawContourLines(painter, xMap, yMap, lines);
	// contour-only charts show their construction lines here
	if (!testDisplayMode(QwtPlotSpectrogram::ImageMode))
		drawBoundaryLines(painter, QRectF(painter->window()), xMap, yMap);
	if (m_labelPlacement != 0)
		drawLabels(painter, xMap, yMap, lines);
}


void PlotSpectrogram::drawLabels(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
								 const QwtRasterData::ContourLines & lines) const
{
	// a step below 1 would never advance
	if (m_labelStep < 1)
		return;
	const QRect labelRect = painter->window().adjusted(m_labelMargin, m_labelMargin, -m_labelMargin, -m_labelMargin);
	// Converts plot slopes to pixel slopes. An area of 400 by 200 pixels showing 100 by 10 units
	// gives 400 * 10 / (100 * 200) = 0.2, so dx = 10, dy = 1 becomes 1 to 2, as the 40 by 20
	// pixels on screen. Without a plot it stays 1.
	double aspect = 1.0;
	if (const QwtPlot * p = plot()) {
		const double xRange = p->axisScaleDiv(xAxis()).range();
		const double yRange = p->axisScaleDiv(yAxis()).range();
		if (xRange != 0 && labelRect.height() != 0)
			aspect = (labelRect.width() * yRange) / (xRange * labelRect.height());
	}
	const QList<double> levels = contourLevels();
	const QFontMetrics metrics(m_labelFont);
	for (int d = 0; d < levels.size(); d += m_labelStep) {
		const double level = levels[d];
		// A default pen with a style applies to all levels; NoPen there means that each level has
		// its own pen.
		QPen pen = defaultContourPen();
		if (pen.style() == Qt::NoPen)
			pen = contourPen(level);
		if (pen.style() == Qt::NoPen)
			continue;
		const QString text = QString::number(level, 'g', 6);
		// The box is relative to the text baseline, so its top is normally negative.
		const QRect box = metrics.boundingRect(text);
		const int shift = -(box.width() / 2);
		painter->setFont(m_labelFont);
		painter->setBrush(m_labelBackground);

		const QPolygonF poly = lines.value(level);
		const int count = poly.size();
		QVector<int> anchors;
		if ((m_labelPlacement & 0x01) && m_labelsPerContourLevel > 0) {
			int s = (count / 2) / m_labelsPerContourLevel;
			// Points come in pairs, so an anchor must be even for poly[k + 1] to be the end of its
			// segment. With 20 points and 2 labels s is 5, cut to 4, and the anchors are 4 and 12.
			s -= s % 2;
			// a spacing of 0 gives no distributed labels
			if (s > 0 && s < count - 1)
				for (int k = s; k < count - 1; k += 2 * s)
					anchors.append(k);
		}
		const unsigned int extremeFlags[4] = { 0x02, 0x04, 0x08, 0x10 };
		int extreme[4] = { -1, -1, -1, -1 };
		if (m_labelPlacement & 0x1e) {
			// Looks at segment starts only, and only at those inside the label margins. The
			// comparisons use plot coordinates and are strict, so the first of equal points wins.
			for (int k = 0; k + 1 < count; k += 2) {
				const QPointF & a = poly[k];
				const QPoint px(static_cast<int>(xMap.transform(a.x())), static_cast<int>(yMap.transform(a.y())));
				if (!labelRect.contains(px))
					continue;
				if (extreme[0] < 0 || a.x() < poly[extreme[0]].x())
					extreme[0] = k;
				if (extreme[1] < 0 || a.x() > poly[extreme[1]].x())
					extreme[1] = k;
				if (extreme[2] < 0 || a.y() < poly[extreme[2]].y())
					extreme[2] = k;
				if (extreme[3] < 0 || a.y() > poly[extreme[3]].y())
					extreme[3] = k;
			}
		}
		for (int e = 0; e < 4; ++e)
			if ((m_labelPlacement & extremeFlags[e]) && extreme[e] >= 0)
				anchors.append(extreme[e]);

		for (int k : anchors) {
			const QPointF & a = poly[k];
			const QPointF & b = poly[k + 1];
			const QPoint pos(static_cast<int>(xMap.transform(a.x())), static_cast<int>(yMap.transform(a.y())));
			const double dx = b.x() - a.x();
			const double dy = b.y() - a.y();
			// Negated because QPainter turns clockwise for positive angles; the factor converts
			// radians to degrees. A segment running left would put the text upside down, hence the
			// extra half turn: dx = -1, dy = 0 gives -180 - 180 = -360, upright.
			double angle = -std::atan2(dy, aspect * dx) * 57.29577951308232;
			if (dx < 0)
				angle -= 180;
			painter->save();
			// The order matters: first to the anchor, then the turn, and then the shift along the
			// turned text, which centres it on the anchor.
			painter->translate(pos);
			painter->rotate(angle);
			painter->translate(shift, 0.1 * box.top());
			painter->setPen(Qt::NoPen);
			// Without a pen only the label background is filled. It has to precede the text, which
			// uses the same origin and would be covered otherwise.
			painter->drawRect(box);
			painter->setPen(pen);
			painter->drawText(0, 0, text);
			painter->restore();
		}
	}
}


void PlotSpectrogram::drawBoundaryLines(QPainter * painter, const QRectF & rect, const QwtScaleMap & xMap,
										const QwtScaleMap & yMap) const
{
	const ConstructionLinePainter::Margins within = { 0.0, 0.0, false };
	ConstructionLinePainter::draw(painter, m_constructionLines, m_constructionLinePen, rect, xMap, yMap, within);
}


double PlotSpectrogram::triangleInterpolate(const TABULA::GeoFile::Element & ea, const TABULA::GeoFile::Element & eb,
											const TABULA::GeoFile::Element & ec, double za, double zb, double zc,
											double x, double y)
{
	const double xa = ea.m_x, ya = ea.m_y;
	const double xb = eb.m_x, yb = eb.m_y;
	const double xc = ec.m_x, yc = ec.m_y;
	// Twice the signed area of the triangle. The three centres must not lie on one line, as D
	// would be 0. For (0, 0), (1, 0), (0, 1) with values 1, 2, 4 it is 1, and the plane becomes x
	// + 3y + 1.
	const double D = xa * yb - xb * ya + xb * yc - xc * yb + xc * ya - xa * yc;
	const double a = ((yb - yc) * za + (yc - ya) * zb + (ya - yb) * zc) / D;
	const double b = ((xc - xb) * za + (xa - xc) * zb + (xb - xa) * zc) / D;
	const double c = ((xb * yc - xc * yb) * za + (xc * ya - xa * yc) * zb + (xa * yb - xb * ya) * zc) / D;
	return a * x + b * y + c;
}

} // namespace LMP
