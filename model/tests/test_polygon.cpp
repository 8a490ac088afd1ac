// Polygon geometry and the grid-based sunlit fraction of surfaces behind obstacles.

#include <cmath>
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include <ZEP_Exception.h>

#include <MV_Polygon.h>
#include <MV_SunShadingAlgorithm.h>

using ZEPMK::Vector3D;
using MV::Polygon;
using MV::SunShadingAlgorithm;

namespace {

Polygon makePolygon(std::initializer_list<Vector3D> pts) {
	Polygon p;
	p.m_polyline = pts;
	return p;
}

Polygon unitSquare() {
	return makePolygon({ Vector3D(0,0,0), Vector3D(1,0,0), Vector3D(1,1,0), Vector3D(0,1,0) });
}

/*! Rectangle in the wall plane y = yPos (normal along -y), x from x0 to x1, z from z0 to z1. */
Polygon wallRect(double x0, double x1, double z0, double z1, double yPos = 0) {
	return makePolygon({ Vector3D(x0,yPos,z0), Vector3D(x1,yPos,z0), Vector3D(x1,yPos,z1), Vector3D(x0,yPos,z1) });
}

void expectVec(const Vector3D & v, double x, double y, double z, double tol = 1e-12) {
	EXPECT_NEAR(v.x(), x, tol);
	EXPECT_NEAR(v.y(), y, tol);
	EXPECT_NEAR(v.z(), z, tol);
}

std::string exceptionText(const std::function<void()> & f) {
	try {
		f();
	}
	catch (ZEP::Exception & ex) {
		return std::string(ex.what()) + " @ " + ex.location();
	}
	return "no exception";
}

} // namespace


TEST(Vector3D, ArithmeticAndDivisionByZero) {
	Vector3D a(1, 2, 3), b(4, 5, 6);
	EXPECT_EQ(a + b, Vector3D(5, 7, 9));
	EXPECT_EQ(b - a, Vector3D(3, 3, 3));
	EXPECT_EQ(a * 2.0, Vector3D(2, 4, 6));
	EXPECT_DOUBLE_EQ(a.scalarProduct(b), 32);
	EXPECT_EQ(Vector3D(1,0,0).crossProduct(Vector3D(0,1,0)), Vector3D(0,0,1));
	EXPECT_DOUBLE_EQ(Vector3D(3,4,0).length(), 5);
	EXPECT_EQ(exceptionText([&]{ a / 0.0; }), "Division by zero @ [Vector3D::operator/=]");
}


TEST(Polygon, RemoveDuplicatePoints) {
	// first point repeated at the end: the first one goes, the list starts at the second corner
	Polygon p = makePolygon({ Vector3D(0,0,0), Vector3D(1,0,0), Vector3D(1,1,0), Vector3D(0,1,0), Vector3D(0,0,0) });
	p.removeDuplicatePoints();
	ASSERT_EQ(p.m_polyline.size(), 4u);
	EXPECT_EQ(p.m_polyline.front(), Vector3D(1,0,0));
	EXPECT_EQ(p.m_polyline.back(), Vector3D(0,0,0));

	// a run of equal points collapses to one
	Polygon q = makePolygon({ Vector3D(0,0,0), Vector3D(1,0,0), Vector3D(1,0,0), Vector3D(1,0,0), Vector3D(1,1,0) });
	q.removeDuplicatePoints();
	EXPECT_EQ(q.m_polyline.size(), 3u);

	Polygon r = makePolygon({ Vector3D(0,0,0), Vector3D(0,0,0), Vector3D(1,0,0) });
	EXPECT_EQ(exceptionText([&]{ r.removeDuplicatePoints(); }),
			  "Polyline has less then 3 Points after removing duplicates. @ [Polygon::removeDuplicatePoints]");
	Polygon empty;
	EXPECT_NE(exceptionText([&]{ empty.removeDuplicatePoints(); }), "no exception");
}


TEST(Polygon, RemovePointsInLine) {
	Polygon p = makePolygon({ Vector3D(0,0,0), Vector3D(1,0,0), Vector3D(2,0,0), Vector3D(2,1,0), Vector3D(0,1,0) });
	p.removePointsInLine();
	ASSERT_EQ(p.m_polyline.size(), 4u);
	EXPECT_EQ(p.m_polyline[0], Vector3D(0,0,0));
	EXPECT_EQ(p.m_polyline[1], Vector3D(2,0,0));

	// a point doubling back (k opposite to j) stays
	Polygon spike = makePolygon({ Vector3D(0,0,0), Vector3D(2,0,0), Vector3D(-1,0,0), Vector3D(0,1,0) });
	spike.removePointsInLine();
	EXPECT_EQ(spike.m_polyline.size(), 4u);

	Polygon line = makePolygon({ Vector3D(0,0,0), Vector3D(1,0,0), Vector3D(2,0,0) });
	EXPECT_EQ(exceptionText([&]{ line.removePointsInLine(); }),
			  "Polyline has less then 3 Points after removing points on a line. @ [Polygon::removePointsInLine]");
}


TEST(Polygon, AreaNormalAndDistance) {
	Polygon sq = unitSquare();
	EXPECT_DOUBLE_EQ(sq.calcSurfaceSize(), 1);
	expectVec(sq.calcNormal(true), 0, 0, 1, 0);
	// unnormalised Newell normal is twice the area
	expectVec(sq.calcNormal(false), 0, 0, 2, 0);
	sq.changeNormalDirection();
	expectVec(sq.calcNormal(true), 0, 0, -1, 0);

	// tilted 3 x 2 rectangle with a point on an edge: normal of a plane x + z = const
	Polygon tilt = makePolygon({ Vector3D(0,0,0), Vector3D(0,3,0), Vector3D(1,3,-1), Vector3D(2,3,-2),
								 Vector3D(2,0,-2) });
	const double w = std::sqrt(8.0);
	EXPECT_NEAR(tilt.calcSurfaceSize(), 3 * w, 1e-12);
	EXPECT_EQ(tilt.m_polyline.size(), 4u); // cleaned in place
	expectVec(tilt.calcNormal(true), -1/std::sqrt(2.0), 0, -1/std::sqrt(2.0));
	EXPECT_NEAR(tilt.distancePointToPlane(ZEP::point3D<double>(-1, 5, -1)), std::sqrt(2.0), 1e-12);
	EXPECT_NEAR(tilt.distancePointToPlane(ZEP::point3D<double>(1, 1, 1)), -std::sqrt(2.0), 1e-12);

	Polygon two = makePolygon({ Vector3D(0,0,0), Vector3D(1,0,0) });
	EXPECT_EQ(exceptionText([&]{ two.calcNormal(true); }), "Polyline has less then 3 Points. @ [Polygon::calcNormal]");
}


TEST(Polygon, PointInPolygonEdgesAndCorners) {
	struct Case { Vector3D p; int expected; const char * what; };
	const Case cases[] = {
		{ Vector3D(0.5, 0.5, 0),  1, "inside" },
		{ Vector3D(1.5, 0.5, 0), -1, "right of it" },
		{ Vector3D(-0.5, 0.5, 0), -1, "left of it" },
		{ Vector3D(0, 0.5, 0),    0, "left vertical edge" },
		{ Vector3D(1, 0.5, 0),    0, "right vertical edge" },
		{ Vector3D(0.5, 0, 0),   -1, "bottom edge (half-open)" },
		{ Vector3D(0.5, 1, 0),    1, "top edge" },
		{ Vector3D(0, 1, 0),      0, "top left corner" },
		{ Vector3D(1, 1, 0),      0, "top right corner" },
		{ Vector3D(0, 0, 0),     -1, "bottom left corner" },
		{ Vector3D(0.5, 1.5, 0), -1, "above" },
	};
	for (const Case & c : cases) {
		Polygon sq = unitSquare();
		EXPECT_EQ(sq.pointInPolygon(c.p), c.expected) << c.what;
		EXPECT_EQ(sq.m_polyline, unitSquare().m_polyline) << "points restored";
	}
	// normal (0,0,-1): judged in the x-y projection without rotation
	Polygon down = unitSquare();
	down.changeNormalDirection();
	EXPECT_EQ(down.pointInPolygon(Vector3D(0.5, 0.5, 7)), 1);
	EXPECT_EQ(down.pointInPolygon(Vector3D(1.5, 0.5, 7)), -1);

	// vertical polygon: rotated into the x-y plane before the test
	Polygon wall = wallRect(0, 2, 0, 1);
	EXPECT_EQ(wall.pointInPolygon(Vector3D(1.5, 0, 0.5)), 1);
	EXPECT_EQ(wall.pointInPolygon(Vector3D(2.5, 0, 0.5)), -1);
	EXPECT_EQ(wall.pointInPolygon(Vector3D(1.0, 0, 1.5)), -1);
	EXPECT_EQ(wall.pointInPolygon(Vector3D(2.0, 0, 0.5)), 0);
}


TEST(Polygon, CrossProdTest) {
	// edge from (1,0) to (1,2), either direction
	EXPECT_EQ(MV::crossProdTest(Vector3D(0,1,0), Vector3D(1,0,0), Vector3D(1,2,0)), 1);
	EXPECT_EQ(MV::crossProdTest(Vector3D(0,1,0), Vector3D(1,2,0), Vector3D(1,0,0)), 1);
	EXPECT_EQ(MV::crossProdTest(Vector3D(2,1,0), Vector3D(1,0,0), Vector3D(1,2,0)), -1);
	EXPECT_EQ(MV::crossProdTest(Vector3D(1,1,0), Vector3D(1,0,0), Vector3D(1,2,0)), 0);
	// outside the half-open y interval (lower end excluded, upper end included)
	EXPECT_EQ(MV::crossProdTest(Vector3D(2,0,0), Vector3D(1,0,0), Vector3D(1,2,0)), 1);
	EXPECT_EQ(MV::crossProdTest(Vector3D(2,2,0), Vector3D(1,0,0), Vector3D(1,2,0)), -1);
	EXPECT_EQ(MV::crossProdTest(Vector3D(2,3,0), Vector3D(1,0,0), Vector3D(1,2,0)), 1);
}


TEST(Polygon, RotationMatrices) {
	const ZEP::matrix<double> I = Polygon::rotationMatrixForStraightOrigin(0.3, Vector3D(0,0,0), true);
	for (unsigned int i = 0; i < 3; ++i)
		for (unsigned int j = 0; j < 3; ++j)
			EXPECT_EQ(I(i,j), i == j ? 1.0 : 0.0);

	const Vector3D axis(1, 2, -0.5);
	const ZEP::matrix<double> R = Polygon::rotationMatrixForStraightOrigin(0.4, axis, true);
	const ZEP::matrix<double> Rinv = Polygon::rotationMatrixForStraightOrigin(0.4, axis, false);
	for (unsigned int i = 0; i < 3; ++i)
		for (unsigned int j = 0; j < 3; ++j)
			EXPECT_NEAR(Rinv(i,j), R(j,i), 1e-15);

	// 90 degrees about z, right-handed: x goes to y
	Polygon p = makePolygon({ Vector3D(1,0,0), Vector3D(0,1,0), Vector3D(0,0,1) });
	const ZEP::matrix<double> Rz = Polygon::rotationMatrixForStraightOrigin(0.0, Vector3D(0,0,2), true);
	expectVec(p.rotaMatrixMultiplyVector(Rz, 0), 0, 1, 0);
	EXPECT_EQ(exceptionText([&]{ p.rotaMatrixMultiplyVector(Rz, 3); }),
			  "Index is outside of polyline size. @ Polygon::rotaMatrixMultiplyVector");

	// the sine form: sine 1 is the same 90 degree turn; |sine| > 1 throws
	const ZEP::matrix<double> Rs = p.rotationMatrixForStraightOrigin(1.0, Vector3D(0,0,1));
	expectVec(Polygon::multiply(Rs, Vector3D(1,0,0)), 0, 1, 0);
	EXPECT_NE(exceptionText([&]{ p.rotationMatrixForStraightOrigin(1.5, Vector3D(0,0,1)); }), "no exception");

	// shift (0,0,0) only rotates; rotation about a line through (1,1,0)
	Polygon q = p;
	q.rotateAndShiftPolyline(Rz, Vector3D(0,0,0));
	expectVec(q.m_polyline[0], 0, 1, 0);
	q = p;
	q.rotateAndShiftPolyline(Rz, Vector3D(0,0,5));
	expectVec(q.m_polyline[0], 0, 1, 5);
	Polygon r = makePolygon({ Vector3D(2,1,0), Vector3D(1,1,0), Vector3D(1,1,3) });
	r.rotatePolyline(Vector3D(0,0,1), 0.0, Vector3D(1,1,0));
	expectVec(r.m_polyline[0], 1, 2, 0);
	expectVec(r.m_polyline[1], 1, 1, 0);
	expectVec(r.m_polyline[2], 1, 1, 3);
}


// ---- sun shading algorithm ----

TEST(SunShadingAlgorithm, GridOfSquares) {
	SunShadingAlgorithm alg;
	SunShadingAlgorithm::ShadingObj big, tiny;
	big.m_polygon = unitSquare();
	tiny.m_polygon = makePolygon({ Vector3D(0,0,0), Vector3D(0.03,0,0), Vector3D(0.03,0.03,0), Vector3D(0,0.03,0) });
	alg.m_shadingObjects = { big, tiny };
	alg.m_gridSize = 0.1;
	alg.initializeGrid();

	const std::vector<Vector3D> & g = alg.m_shadingObjects[0].m_gridPoints;
	ASSERT_EQ(g.size(), 100u);
	EXPECT_TRUE(alg.m_shadingObjects[0].m_gridInitialized);
	// horizontal surface: no rotation, cell centres with x outer and y inner
	EXPECT_DOUBLE_EQ(g[0].x(), 0.05);
	EXPECT_DOUBLE_EQ(g[0].y(), 0.05);
	EXPECT_DOUBLE_EQ(g[1].y(), 0.15);
	EXPECT_DOUBLE_EQ(g[10].x(), 0.15);
	EXPECT_DOUBLE_EQ(g[99].x(), 0.95);
	EXPECT_DOUBLE_EQ(g[99].y(), 0.95);
	EXPECT_EQ(g[99].z(), 0);

	// smaller than one cell: the corners stand in
	EXPECT_EQ(alg.m_shadingObjects[1].m_gridPoints, alg.m_shadingObjects[1].m_polygon.m_polyline);

	SunShadingAlgorithm bad;
	bad.m_shadingObjects.resize(1);
	bad.m_shadingObjects[0].m_polygon = makePolygon({ Vector3D(0,0,0), Vector3D(1,0,0) });
	EXPECT_EQ(exceptionText([&]{ bad.initializeGrid(); }), "Polyline is not valid. @ [SunShadingAlgorithm::initializeGrid]");
}


TEST(SunShadingAlgorithm, VerticalWindowGridStaysInWallPlane) {
	SunShadingAlgorithm alg;
	alg.m_shadingObjects.resize(1);
	alg.m_shadingObjects[0].m_polygon = wallRect(0, 2, 0, 1.5);
	alg.initializeGrid();
	const std::vector<Vector3D> & g = alg.m_shadingObjects[0].m_gridPoints;
	ASSERT_EQ(g.size(), 300u);
	for (const Vector3D & p : g) {
		EXPECT_NEAR(p.y(), 0, 1e-12);
		EXPECT_GT(p.x(), 0);
		EXPECT_LT(p.x(), 2);
		EXPECT_GT(p.z(), 0);
		EXPECT_LT(p.z(), 1.5);
	}
}


namespace {

/*! A 1 m x 1 m window in the wall plane with the given obstacles, grid made. */
SunShadingAlgorithm windowWith(const std::vector<Polygon> & obstacles) {
	SunShadingAlgorithm alg;
	alg.m_shadingObjects.resize(1);
	alg.m_shadingObjects[0].m_polygon = wallRect(0, 1, 0, 1);
	alg.m_obstacles = obstacles;
	alg.initializeGrid();
	return alg;
}

/*! Horizontal overhang above the unit window: depth W, from x0 to x1, at height z. */
Polygon overhang(double W, double x0, double x1, double z) {
	return makePolygon({ Vector3D(x1,-W,z), Vector3D(x1,0,z), Vector3D(x0,0,z), Vector3D(x0,-W,z) });
}

double sunlit(SunShadingAlgorithm & alg, const Vector3D & sun) {
	alg.calcShading(sun);
	return alg.m_shadingObjects[0].m_sunlitFraction;
}

/*! Straight per-point evaluation with the polygon's own point test, for comparison. */
double referenceSunlit(const SunShadingAlgorithm & alg, const Vector3D & s) {
	std::vector<Vector3D> W = alg.m_shadingObjects.back().m_gridPoints;
	const std::size_t N = W.size();
	std::size_t shaded = 0;
	for (Polygon O : alg.m_obstacles) {
		const Vector3D n = O.calcNormal(true);
		const double d = n.scalarProduct(O.m_polyline[0]);
		std::vector<Vector3D> rest;
		for (const Vector3D & p : W) {
			const double t = (d - n.scalarProduct(p)) / n.scalarProduct(s);
			bool hit = false;
			if (t > 0) {
				Polygon copy = O;
				hit = copy.pointInPolygon(p + s * t) != -1;
			}
			if (hit)
				++shaded;
			else
				rest.push_back(p);
		}
		W.swap(rest);
	}
	return double(N - shaded) / double(N);
}

} // namespace


TEST(SunShadingAlgorithm, UnobstructedAndFullyShaded) {
	SunShadingAlgorithm free = windowWith({});
	EXPECT_EQ(sunlit(free, Vector3D(0, -1, 0)), 1.0);

	// large screen parallel to the window, 1 m in front (y < 0 is outside)
	SunShadingAlgorithm front = windowWith({ wallRect(-10, 10, -10, 10, -1) });
	EXPECT_EQ(sunlit(front, Vector3D(0, -1, 0)), 0.0);
	EXPECT_EQ(sunlit(front, Vector3D(0.3, -0.9, std::sqrt(1 - 0.9*0.9 - 0.09))), 0.0);

	// the same screen behind the window never shades
	SunShadingAlgorithm behind = windowWith({ wallRect(-10, 10, -10, 10, 1) });
	EXPECT_EQ(sunlit(behind, Vector3D(0, -1, 0)), 1.0);

	// sun parallel to the obstacle plane: no hit
	SunShadingAlgorithm parallel = windowWith({ overhang(1, -5, 5, 1) });
	EXPECT_EQ(sunlit(parallel, Vector3D(0, -1, 0)), 1.0);
}


TEST(SunShadingAlgorithm, OverhangAtKnownSunAngle) {
	// a point at height z is shaded when 1 - z <= W tan(e)
	struct Case { double depth; double elevationDeg; double expected; };
	const Case cases[] = {
		{ 0.3, 45, 0.7 },	// shaded from z = 0.7: rows 0.75 .. 0.95
		{ 0.3, 60, 0.5 },	// from z = 0.48: rows 0.55 .. 0.95
		{ 1.0, 20, 0.6 },	// from z = 0.636: rows 0.65 .. 0.95
		{ 2.0, 80, 0.0 },	// steep sun under a deep overhang
	};
	for (const Case & c : cases) {
		SunShadingAlgorithm alg = windowWith({ overhang(c.depth, -50, 50, 1) });
		const double e = c.elevationDeg * 3.141592653589793 / 180;
		EXPECT_DOUBLE_EQ(sunlit(alg, Vector3D(0, -std::cos(e), std::sin(e))), c.expected)
			<< "depth " << c.depth << " elevation " << c.elevationDeg;
	}
	// sun from below the overhang's plane side (negative elevation): no shading by it
	SunShadingAlgorithm alg = windowWith({ overhang(0.3, -50, 50, 1) });
	EXPECT_EQ(sunlit(alg, Vector3D(0, -std::cos(0.3), -std::sin(0.3))), 1.0);
}


TEST(SunShadingAlgorithm, OverlappingObstaclesCountOnce) {
	// two screens in front, x 0..0.3 and 0.2..0.5: the union shades the columns 0.05 .. 0.45
	SunShadingAlgorithm alg = windowWith({ wallRect(0, 0.3, -1, 2, -0.5), wallRect(0.2, 0.5, -1, 2, -0.5) });
	EXPECT_DOUBLE_EQ(sunlit(alg, Vector3D(0, -1, 0)), 0.5);
	// identical obstacles twice: never below the fraction of one
	SunShadingAlgorithm twice = windowWith({ overhang(0.3, -50, 50, 1), overhang(0.3, -50, 50, 1) });
	const double e = 45 * 3.141592653589793 / 180;
	EXPECT_DOUBLE_EQ(sunlit(twice, Vector3D(0, -std::cos(e), std::sin(e))), 0.7);
}


TEST(SunShadingAlgorithm, SameResultAsPerPointPolygonTest) {
	// overhang and two fins like the structural shading builds them, many sun directions
	const double w = 1.6, h = 1.3;
	SunShadingAlgorithm alg;
	alg.m_shadingObjects.resize(1);
	alg.m_shadingObjects[0].m_polygon = wallRect(0, w, 0, h);
	alg.m_obstacles = {
		overhang(0.8, -0.2, w + 0.3, h + 0.1),
		makePolygon({ Vector3D(-0.1,0,h+0.2), Vector3D(-0.1,-0.5,h+0.2), Vector3D(-0.1,-0.5,-0.4), Vector3D(-0.1,0,-0.4) }),
		makePolygon({ Vector3D(w+0.15,0,h), Vector3D(w+0.15,-0.6,h), Vector3D(w+0.15,-0.6,0.2), Vector3D(w+0.15,0,0.2) })
	};
	alg.initializeGrid();
	std::mt19937 gen(42);
	std::uniform_real_distribution<double> az(-1.5, 1.5), el(0.01, 1.5);
	int partlyShaded = 0;
	for (int i = 0; i < 300; ++i) {
		const double a = az(gen), e = el(gen);
		const Vector3D s(std::sin(a) * std::cos(e), -std::cos(a) * std::cos(e), std::sin(e));
		const double ref = referenceSunlit(alg, s);
		alg.calcShading(s);
		ASSERT_EQ(alg.m_shadingObjects[0].m_sunlitFraction, ref) << "direction " << i;
		if (ref > 0 && ref < 1)
			++partlyShaded;
	}
	EXPECT_GT(partlyShaded, 100);

	// a changed obstacle is taken into account by the next calculation
	const Vector3D s(0, -std::cos(0.7), std::sin(0.7));
	alg.m_obstacles[0] = overhang(3, -5, 5, h + 0.1);
	alg.calcShading(s);
	EXPECT_EQ(alg.m_shadingObjects[0].m_sunlitFraction, referenceSunlit(alg, s));
}
