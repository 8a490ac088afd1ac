#ifndef MV_PolygonH
#define MV_PolygonH

#include <vector>

#include <ZEP_math.h>
#include <ZEP_point3D.h>
#include <ZEPMK_Vector3D.h>

namespace MV {

/*! Edge test of the point-in-polygon algorithm, in the x-y plane: 1 when the edge b-c
	does not cross the ray from a towards negative x or passes right of a, -1 when it
	passes left of a, 0 when a lies on it.
*/
int crossProdTest(ZEPMK::Vector3D a, ZEPMK::Vector3D b, ZEPMK::Vector3D c);

/*! A planar polygon in space, closed implicitly (last point connects to the first).
	The point order fixes the normal (counter-clockwise seen from its tip).
	Area, normal, distance and point tests clean the point list first and leave it cleaned.
*/
class Polygon {
public:
	/*! M times the point at index; throws for an index outside the point list. */
	ZEPMK::Vector3D rotaMatrixMultiplyVector(const ZEP::matrix<double> & M, unsigned long index);
	/*! Every point p becomes M p. */
	void rotatePolyline(const ZEP::matrix<double> & M);
	/*! Rotates by M, then adds shift (skipped for a zero shift). */
	void rotateAndShiftPolyline(const ZEP::matrix<double> & M, const ZEPMK::Vector3D & shift);
	/*! Rotation about the straight line through origin with direction axis by the angle
		whose cosine is given. */
	void rotatePolyline(const ZEPMK::Vector3D & axis, double cosine, const ZEPMK::Vector3D & origin);

	/*! Right-handed rotation about axis (through the coordinate origin) by the angle with
		the given cosine; positive false gives the opposite rotation (the inverse).
		A zero axis gives the identity. */
	static ZEP::matrix<double> rotationMatrixForStraightOrigin(const double & cosine, const ZEPMK::Vector3D & axis,
															   bool positive);
	/*! As above with the sine of the angle, positive rotation; throws for |sine| > 1. */
	ZEP::matrix<double> rotationMatrixForStraightOrigin(const double & sine, const ZEPMK::Vector3D & axis);

	/*! Removes consecutive equal points (also last against first); throws when fewer
		than 3 points remain. */
	void removeDuplicatePoints();
	/*! Removes duplicates and points on a straight line between their neighbours;
		throws when 2 or fewer points remain. */
	void removePointsInLine();

	/*! Area [m2]. */
	double calcSurfaceSize();
	/*! Normal by Newell's method; unnormalised its length is twice the area. */
	ZEPMK::Vector3D calcNormal(bool normalize);
	/*! Signed distance of p from the plane, positive on the side of the normal. */
	double distancePointToPlane(const ZEP::point3D<double> & p);
	/*! Reverses the point order and so the normal. */
	void changeNormalDirection();
	/*! 1 inside, 0 on the boundary, -1 outside. */
	int pointInPolygon(const ZEPMK::Vector3D & p);

	/*! Matrix times vector, the one formula used by every rotation of this class. */
	static ZEPMK::Vector3D multiply(const ZEP::matrix<double> & M, const ZEPMK::Vector3D & v) {
		return ZEPMK::Vector3D(M(0,0)*v.x() + M(0,1)*v.y() + M(0,2)*v.z(),
							   M(1,0)*v.x() + M(1,1)*v.y() + M(1,2)*v.z(),
							   M(2,0)*v.x() + M(2,1)*v.y() + M(2,2)*v.z());
	}

	/*! The corner points. */
	std::vector<ZEPMK::Vector3D>	m_polyline;
};

} // namespace MV

#endif // MV_PolygonH
