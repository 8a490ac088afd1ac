/*
 * Keeps the lines of a cross-section in four lists, inner and outer for both directions, and can
 * build them from a geometry grid. In a vertical line pos is an x value and start and end are y
 * values; in a horizontal line it is the other way round, and convertUnit() scales the fields
 * accordingly. generate() replaces the lines but leaves the units alone, so the caller has to see
 * that they fit the grid's coordinates.
 */
#include "Lmp_ConstructionLines2D.h"

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>

#include "Lmp_GeoFile.h"

namespace TABULA {

namespace {

typedef std::vector<ConstructionLine2D> Lines;

// Compares by index, so the same lines in another order count as different.
bool differ(const Lines & a, const Lines & b) {
	if (a.size() != b.size())
		return true;
	for (size_t i = 0; i < a.size(); ++i) {
		// written as negated equality so that NaN never compares equal
		if (!(a[i].pos == b[i].pos) || !(a[i].start == b[i].start) || !(a[i].end == b[i].end))
			return true;
	}
	return false;
}

} // namespace


ConstructionLines2D::ConstructionLines2D(const ZEP::Unit & unit) :
	m_xUnit(unit), m_yUnit(unit)
{
}


void ConstructionLines2D::clearVertical() {
	m_verticalLines.clear();
	m_verticalOuterLines.clear();
}


void ConstructionLines2D::clearHorizontal() {
	m_horizontalLines.clear();
	m_horizontalOuterLines.clear();
}


void ConstructionLines2D::clear() {
	clearVertical();
	clearHorizontal();
}


bool ConstructionLines2D::emptyVertical() const {
	return m_verticalLines.empty() && m_verticalOuterLines.empty();
}


bool ConstructionLines2D::emptyHorizontal() const {
	return m_horizontalLines.empty() && m_horizontalOuterLines.empty();
}


bool ConstructionLines2D::empty() const {
	return emptyVertical() && emptyHorizontal();
}


void ConstructionLines2D::addVerticalLine(double pos, double start, double end, bool outer) {
	(outer ? m_verticalOuterLines : m_verticalLines).push_back(ConstructionLine2D(pos, start, end));
}


void ConstructionLines2D::addHorizontalLine(double pos, double start, double end, bool outer) {
	(outer ? m_horizontalOuterLines : m_horizontalLines).push_back(ConstructionLine2D(pos, start, end));
}


void ConstructionLines2D::adjustHorizontalLineEnds(double start, double end) {
	for (ConstructionLine2D & l : m_horizontalOuterLines) {
		l.start = start;
		l.end = end;
	}
	for (ConstructionLine2D & l : m_horizontalLines) {
		l.start = start;
		l.end = end;
	}
}


void ConstructionLines2D::swapLineDirection() {
	m_verticalLines.swap(m_horizontalLines);
	m_verticalOuterLines.swap(m_horizontalOuterLines);
}


bool ConstructionLines2D::notEqual(const ConstructionLines2D & other) const {
	return differ(m_verticalLines, other.m_verticalLines)
		|| differ(m_horizontalLines, other.m_horizontalLines)
		|| differ(m_verticalOuterLines, other.m_verticalOuterLines)
		|| differ(m_horizontalOuterLines, other.m_horizontalOuterLines);
}


void ConstructionLines2D::convertUnit(const ZEP::Unit & xUnit, const ZEP::Unit & yUnit) {
	double fact;
	unsigned int op;
	// The x factor applies to pos of vertical lines and to both ends of horizontal ones; with a
	// factor of 1000 a vertical line at 0.2 moves to 200. The unit is stored right after its part
	// is scaled, so if the y units then cannot be related, the x lines and m_xUnit still agree.
	if (xUnit.id() != m_xUnit.id() && xUnit.id() != 0) {
		m_xUnit.relate_to(xUnit, fact, op);
		for (Lines * v : { &m_verticalLines, &m_verticalOuterLines })
			for (ConstructionLine2D & l : *v)
				l.pos *= fact;
		for (Lines * h : { &m_horizontalLines, &m_horizontalOuterLines })
			for (ConstructionLine2D & l : *h) {
				l.start *= fact;
				l.end *= fact;
			}
		m_xUnit = xUnit;
	}
	if (yUnit.id() != m_yUnit.id() && yUnit.id() != 0) {
		m_yUnit.relate_to(yUnit, fact, op);
		for (Lines * v : { &m_verticalLines, &m_verticalOuterLines })
			for (ConstructionLine2D & l : *v) {
				l.start *= fact;
				l.end *= fact;
			}
		for (Lines * h : { &m_horizontalLines, &m_horizontalOuterLines })
			for (ConstructionLine2D & l : *h)
				l.pos *= fact;
		m_yUnit = yUnit;
	}
}


void ConstructionLines2D::generate(const GeoFile & geo) {
	const size_t N = geo.m_columnWidths.size();
	const size_t M = geo.m_rowHeights.size();
	// N columns have N + 1 boundaries, and the runs below read up to X[N] and Y[M]. The check
	// comes before clear(), so the old lines survive the exception.
	if (geo.m_xCoordinates.size() != N + 1 || geo.m_yCoordinates.size() != M + 1)
		throw ZEP::Exception(ZEP::FormatString("Geometry grid of %1 columns and %2 rows needs %3 x and %4 y "
											   "coordinates, got %5 and %6.")
								 .arg((unsigned long)N).arg((unsigned long)M)
								 .arg((unsigned long)(N + 1)).arg((unsigned long)(M + 1))
								 .arg((unsigned long)geo.m_xCoordinates.size())
								 .arg((unsigned long)geo.m_yCoordinates.size()),
							 "[ConstructionLines2D::generate]");
	const std::vector<double> & X = geo.m_xCoordinates;
	const std::vector<double> & Y = geo.m_yCoordinates;

	// index table [row][column] of element positions, -1 for empty cells;
	// elements outside the grid are ignored
	std::vector<std::vector<int> > index(M, std::vector<int>(N, -1));
	for (size_t e = 0; e < geo.m_elements.size(); ++e) {
		const GeoFile::Element & el = geo.m_elements[e];
		if (el.m_number == -1 || el.m_row >= M || el.m_column >= N)
			continue;
		// If two elements name the same cell, the later one wins.
		index[el.m_row][el.m_column] = static_cast<int>(e);
	}

	// edge codes: 0 no line, 1 material boundary, 2 outline
	std::vector<std::vector<int> > H(M + 1, std::vector<int>(N, 0));
	std::vector<std::vector<int> > V(M, std::vector<int>(N + 1, 0));
	for (size_t r = 0; r < M; ++r) {
		for (size_t c = 0; c < N; ++c) {
			const int idx = index[r][c];
			if (idx < 0)
				continue;
			const unsigned int mat = geo.m_elements[static_cast<size_t>(idx)].m_materialId;
			// Neighbouring filled cells both write their shared edge and get the same code, as the
			// material test is symmetric. Next to an empty cell, only the filled one writes,
			// giving 2. For border cells the callers pass an index inside the grid, which avoids
			// an unsigned 0 - 1; it is not read, because border returns first.
			auto code = [&](bool border, size_t nr, size_t nc) {
				if (border)
					return 2;
				const int n = index[nr][nc];
				if (n < 0)
					return 2;
				return geo.m_elements[static_cast<size_t>(n)].m_materialId != mat ? 1 : 0;
			};
			V[r][c]		= code(c == 0, r, c == 0 ? 0 : c - 1);
			V[r][c + 1]	= code(c == N - 1, r, c + 1 < N ? c + 1 : c);
			H[r][c]		= code(r == 0, r == 0 ? 0 : r - 1, c);
			H[r + 1][c]	= code(r == M - 1, r + 1 < M ? r + 1 : r, c);
		}
	}

	clear();
	// Joins neighbouring edges of equal code into one line. Codes 2 2 1 0 give an outer line from
	// X[0] to X[2] and an inner one from X[2] to X[3]; code 0 draws nothing.
	for (size_t i = 0; i <= M; ++i) {
		int runCode = 0;
		size_t a = 0;
		for (size_t c = 0; c < N; ++c) {
			const int code = H[i][c];
			if (code == runCode)
				continue;
			if (runCode != 0)
				addHorizontalLine(Y[i], X[a], X[c], runCode == 2);
			runCode = code;
			a = c;
		}
		// A run that reaches the last column meets no change of code in the loop and has to be
		// closed here.
		if (runCode != 0)
			addHorizontalLine(Y[i], X[a], X[N], runCode == 2);
	}
	// Same joining of runs for the vertical edges, this time down the rows of one column boundary.
	for (size_t i = 0; i <= N; ++i) {
		int runCode = 0;
		size_t a = 0;
		for (size_t r = 0; r < M; ++r) {
			const int code = V[r][i];
			if (code == runCode)
				continue;
			if (runCode != 0)
				addVerticalLine(X[i], Y[a], Y[r], runCode == 2);
			runCode = code;
			a = r;
		}
		if (runCode != 0)
			addVerticalLine(X[i], Y[a], Y[M], runCode == 2);
	}
}

} // namespace TABULA
