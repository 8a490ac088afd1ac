/*
 * Cleans, measures, tests and rotates a planar polygon held as a list of corner points. Area,
 * normal, distance and point test go through removePointsInLine, which starts with
 * removeDuplicatePoints, so even a query can shorten the list, and it throws when fewer than three
 * corners remain. The rotations meet in the rotatePolyline overload that takes a matrix.
 * pointInPolygon joins these parts: normal, rotation into the x-y plane, then crossProdTest edge
 * by edge.
 */
#include "MV_Polygon.h"

#include <algorithm>
#include <utility>

#include <ZEP_Exception.h>

namespace MV {

int crossProdTest(ZEPMK::Vector3D a, ZEPMK::Vector3D b, ZEPMK::Vector3D c) {
	// Ordering the ends by height makes the result independent of the direction in which the edge
	// is walked.
	if (b.y() > c.y())
		std::swap(b, c);
	// half-open in y: an edge counts above its lower end up to its upper end
	if (a.y() <= b.y() || a.y() > c.y())
		return 1;
	// Sign of a cross product with c above b. For b = (0,0), c = (0,2) and a = (1,1) it is -1*1 -
	// (-1)*(-1) = -2, an edge left of a; a = (-1,1) gives 2.
	double d = (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
	if (d > 0)
		return 1;
	if (d < 0)
		return -1;
	return 0;
}


ZEPMK::Vector3D Polygon::rotaMatrixMultiplyVector(const ZEP::matrix<double> & M, unsigned long index) {
	if (index >= m_polyline.size())
		throw ZEP::Exception("Index is outside of polyline size.", "Polygon::rotaMatrixMultiplyVector");
	return multiply(M, m_polyline[index]);
}


void Polygon::rotatePolyline(const ZEP::matrix<double> & M) {
	for (ZEPMK::Vector3D & p : m_polyline)
		p = multiply(M, p);
}


void Polygon::rotateAndShiftPolyline(const ZEP::matrix<double> & M, const ZEPMK::Vector3D & shift) {
	rotatePolyline(M);
	if (shift == ZEPMK::Vector3D(0, 0, 0))
		return;
	for (ZEPMK::Vector3D & p : m_polyline)
		p += shift;
}


void Polygon::rotatePolyline(const ZEPMK::Vector3D & axis, double cosine, const ZEPMK::Vector3D & origin) {
	// The matrix turns about the coordinate origin, so the points are moved there first and back
	// afterwards.
	const bool shifted = !(origin == ZEPMK::Vector3D(0, 0, 0));
	if (shifted) {
		for (ZEPMK::Vector3D & p : m_polyline)
			p -= origin;
	}
	rotatePolyline(rotationMatrixForStraightOrigin(cosine, axis, true));
	if (shifted) {
		for (ZEPMK::Vector3D & p : m_polyline)
			p += origin;
	}
}


ZEP::matrix<double> Polygon::rotationMatrixForStraightOrigin(const double & cosine, const ZEPMK::Vector3D & axis,
															 bool positive)
{
	ZEP::matrix<double> R(3, 3, 0.0);
	if (axis == ZEPMK::Vector3D(0, 0, 0)) {
		R(0,0) = R(1,1) = R(2,2) = 1;
		return R;
	}
	const ZEPMK::Vector3D u = axis / axis.length();
	const double c = cosine;
	// Rounding can lift a cosine slightly above 1; the clamp then gives s = 0 instead of the root
	// of a negative number.
	double s = ZEP::f_sqrt(std::max(0.0, 1 - c*c));
	if (!positive)
		s = -s;
	const double t = 1 - c;
	const double ux = u.x();
	const double uy = u.y();
	const double uz = u.z();
	// Rodrigues' formula. The axis (0,0,1) with c = 0 gives R(0,1) = -1 and R(1,0) = 1, which
	// turns x into y.
	R(0,0) = c + t*ux*ux;		R(0,1) = t*ux*uy - s*uz;	R(0,2) = t*ux*uz + s*uy;
	R(1,0) = t*ux*uy + s*uz;	R(1,1) = c + t*uy*uy;		R(1,2) = t*uy*uz - s*ux;
	R(2,0) = t*ux*uz - s*uy;	R(2,1) = t*uy*uz + s*ux;	R(2,2) = c + t*uz*uz;
	return R;
}


ZEP::matrix<double> Polygon::rotationMatrixForStraightOrigin(const double & sine, const ZEPMK::Vector3D & axis) {
	const double cosine = ZEP::f_sqrt(1 - sine*sine);
	return rotationMatrixForStraightOrigin(cosine, axis, true);
}


void Polygon::removeDuplicatePoints() {
	std::size_t i = 0;
	while (!m_polyline.empty()) {
		const std::size_t n = m_polyline.size();
		// After an erase i stays, so a run of equal points shrinks one by one; j = 0 compares last
		// with first and ends the loop.
		const std::size_t j = (i + 1) % n;
		if (m_polyline[j] == m_polyline[i])
			m_polyline.erase(m_polyline.begin() + static_cast<long>(j));
		else
			++i;
		if (j == 0)
			break;
	}
	if (m_polyline.size() < 3)
		throw ZEP::Exception("Polyline has less then 3 Points after removing duplicates.",
							 "[Polygon::removeDuplicatePoints]");
}


void Polygon::removePointsInLine() {
	removeDuplicatePoints();
	std::size_t i = 0;
	for (;;) {
		const std::size_t n = m_polyline.size();
		const std::size_t j = (i + 1) % n;
		const std::size_t k = (i + 2) % n;
		ZEPMK::Vector3D d1 = m_polyline[j] - m_polyline[i];
		ZEPMK::Vector3D d2 = m_polyline[k] - m_polyline[i];
		const double l1 = d1.length();
		if (l1 != 0)
			d1 /= l1;
		const double l2 = d2.length();
		if (l2 != 0)
			d2 /= l2;
		// Equal unit directions from i to the next two points mean that the middle one adds no
		// corner.
		if (d1 == d2)
			m_polyline.erase(m_polyline.begin() + static_cast<long>(j));
		else
			++i;
		if (j == 0)
			break;
	}
	if (m_polyline.size() <= 2)
		throw ZEP::Exception("Polyline has less then 3 Points after removing points on a line.",
							 "[Polygon::removePointsInLine]");
}


double Polygon::calcSurfaceSize() {
	removePointsInLine();
	const std::size_t n = m_polyline.size();
	ZEPMK::Vector3D sum;
	for (std::size_t i = 0; i < n; ++i)
		sum += m_polyline[i].crossProduct(m_polyline[(i + 1) % n]);
	return 0.5 * sum.length();
}


ZEPMK::Vector3D Polygon::calcNormal(bool normalize) {
	if (m_polyline.size() <= 2)
		throw ZEP::Exception("Polyline has less then 3 Points.", "[Polygon::calcNormal]");
	removePointsInLine();
	const std::size_t n = m_polyline.size();
	double x = 0, y = 0, z = 0;
	for (std::size_t i = 0; i < n; ++i) {
		const ZEPMK::Vector3D & a = m_polyline[i];
		const ZEPMK::Vector3D & b = m_polyline[(i + 1) % n];
		// The unit square (0,0), (1,0), (1,1), (0,1) at z = 0 sums to z = 2, twice its area and
		// pointing up.
		x += (a.y() - b.y()) * (a.z() + b.z());
		y += (a.z() - b.z()) * (a.x() + b.x());
		z += (a.x() - b.x()) * (a.y() + b.y());
	}
	ZEPMK::Vector3D normal(x, y, z);
	if (normalize) {
		const double len = normal.length();
		if (len != 0)
			normal /= len;
	}
	return normal;
}


double Polygon::distancePointToPlane(const ZEP::point3D<double> & p) {
	const ZEPMK::Vector3D n = calcNormal(true);
	const ZEPMK::Vector3D pv(p.x, p.y, p.z);
	const double d = n.scalarProduct(pv) - n.scalarProduct(m_polyline.front());
	const double len = n.length();
	// a degenerate polygon has no plane; its distance stays unscaled (0)
	return len != 0 ? d / len : d;
}


void Polygon::changeNormalDirection() {
	std::reverse(m_polyline.begin(), m_polyline.end());
}


int Polygon::pointInPolygon(const ZEPMK::Vector3D & p) {
	const ZEPMK::Vector3D n = calcNormal(true);
	const double c = n.z();
	// The cross product of the normal with the z axis; its length is the sine of the tilt.
	const ZEPMK::Vector3D a(n.y(), -n.x(), 0);

	std::vector<ZEPMK::Vector3D> saved(m_polyline);
	ZEPMK::Vector3D q = p;
	if (a.length() > 0.1) {
		// turn the plane parallel to x-y so that the test can work in two dimensions
		m_polyline.push_back(p);
		rotatePolyline(rotationMatrixForStraightOrigin(c, a, true));
		q = m_polyline.back();
		m_polyline.pop_back();
	}
	const std::size_t count = m_polyline.size();
	// Each crossing left of q flips the sign, so an odd number of them ends at 1, inside.
	int t = -1;
	for (std::size_t i = 0; i < count; ++i) {
		t *= crossProdTest(q, m_polyline[i], m_polyline[(i + 1) % count]);
		if (t == 0)
			break;
	}
	m_polyline.swap(saved);
	return t;
}

} // namespace MV
