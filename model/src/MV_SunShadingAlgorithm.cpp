#include "MV_SunShadingAlgorithm.h"

#include <algorithm>
#include <cmath>

#include <ZEP_Exception.h>

namespace MV {

namespace {

/*! Upper limit of grid candidates of one surface (4 million points are 40000 m2 at 0.1 m);
	guards against absurd window sizes in a project file. */
const double MAX_GRID_CANDIDATES = 4e6;

ZEP::matrix<double> identityMatrix() {
	ZEP::matrix<double> R(3, 3, 0.0);
	R(0,0) = R(1,1) = R(2,2) = 1;
	return R;
}

} // namespace


void SunShadingAlgorithm::initializeGrid() {
	const char * const FUNC_ID = "[SunShadingAlgorithm::initializeGrid]";
	for (ShadingObj & obj : m_shadingObjects) {
		if (obj.m_polygon.m_polyline.size() < 3)
			throw ZEP::Exception("Polyline is not valid.", FUNC_ID);

		Polygon P = obj.m_polygon;
		const ZEPMK::Vector3D n = P.calcNormal(true);
		const double c = n.z();
		const ZEPMK::Vector3D a(n.y(), -n.x(), 0);
		ZEP::matrix<double> Rinv = identityMatrix();
		if (a.length() > 0.1) {
			P.rotatePolyline(Polygon::rotationMatrixForStraightOrigin(c, a, true));
			Rinv = Polygon::rotationMatrixForStraightOrigin(c, a, false);
		}

		double xmin = P.m_polyline[0].x(), xmax = xmin;
		double ymin = P.m_polyline[0].y(), ymax = ymin;
		for (const ZEPMK::Vector3D & p : P.m_polyline) {
			xmin = std::min(xmin, p.x());
			xmax = std::max(xmax, p.x());
			ymin = std::min(ymin, p.y());
			ymax = std::max(ymax, p.y());
		}
		const double g = m_gridSize;
		const double nxd = std::ceil((xmax - xmin) / g);
		const double nyd = std::ceil((ymax - ymin) / g);
		if (!(g > 0) || !(nxd >= 0) || !(nyd >= 0) || !(nxd * nyd <= MAX_GRID_CANDIDATES))
			throw ZEP::Exception(ZEP::FormatString("Surface too large for a grid of size %1 m.").arg(g), FUNC_ID);
		const unsigned int nx = static_cast<unsigned int>(nxd);
		const unsigned int ny = static_cast<unsigned int>(nyd);

		const double z0 = P.m_polyline[0].z();
		std::vector<ZEPMK::Vector3D> grid;
		for (unsigned int i = 0; i < nx; ++i) {
			for (unsigned int j = 0; j < ny; ++j) {
				ZEPMK::Vector3D q(xmin + (i + 0.5) * g, ymin + (j + 0.5) * g, z0);
				if (P.pointInPolygon(q) >= 0)
					grid.push_back(q);
			}
		}
		// a surface smaller than one grid cell is represented by its corners
		if (grid.empty())
			grid = P.m_polyline;

		for (ZEPMK::Vector3D & p : grid)
			p = Polygon::multiply(Rinv, p);
		obj.m_gridPoints.swap(grid);
		obj.m_gridInitialized = true;
	}
}


void SunShadingAlgorithm::prepareObstacle(std::size_t index) {
	ObstacleData & od = m_obstacleData[index];
	// the point test works on a copy of the obstacle: clean it and turn it exactly as that does
	Polygon copy = m_obstacles[index];
	const ZEPMK::Vector3D n = copy.calcNormal(true);
	const double c = n.z();
	const ZEPMK::Vector3D a(n.y(), -n.x(), 0);
	od.m_source = m_obstacles[index].m_polyline;
	od.m_rotate = a.length() > 0.1;
	if (od.m_rotate) {
		od.m_rotation = Polygon::rotationMatrixForStraightOrigin(c, a, true);
		copy.rotatePolyline(od.m_rotation);
	}
	od.m_outline = copy.m_polyline;
}


void SunShadingAlgorithm::calcShadingOneElement(const ZEPMK::Vector3D & sunNormal) {
	if (m_shadingObjects.empty())
		return;

	// Normals and plane constants once per calculation; the point test data only when an
	// obstacle changed since the last calculation (the geometry stays fixed for a whole year).
	const std::size_t obstacleCount = m_obstacles.size();
	m_obstacleData.resize(obstacleCount);
	m_obstacleNormals.resize(obstacleCount);
	m_obstaclePlaneConstants.resize(obstacleCount);
	for (std::size_t k = 0; k < obstacleCount; ++k) {
		Polygon & O = m_obstacles[k];
		const ZEPMK::Vector3D n = O.calcNormal(true);
		m_obstacleNormals[k] = n;
		m_obstaclePlaneConstants[k] = n.scalarProduct(O.m_polyline.front());
		if (m_obstacleData[k].m_source != O.m_polyline || m_obstacleData[k].m_outline.empty())
			prepareObstacle(k);
	}

	for (ShadingObj & obj : m_shadingObjects) {
		const std::vector<ZEPMK::Vector3D> & points = obj.m_gridPoints;
		const std::size_t N = points.size();
		if (N == 0) {
			// nothing to shade (grid not made)
			obj.m_sunlitFraction = 1;
			continue;
		}
		m_shaded.assign(N, 0);
		std::size_t shaded = 0;
		for (std::size_t k = 0; k < obstacleCount && shaded < N; ++k) {
			const ZEPMK::Vector3D & n = m_obstacleNormals[k];
			const double d = m_obstaclePlaneConstants[k];
			const double ns = n.scalarProduct(sunNormal);
			// a ray parallel to the obstacle's plane never meets it
			if (ns == 0)
				continue;
			const ObstacleData & od = m_obstacleData[k];
			const std::vector<ZEPMK::Vector3D> & outline = od.m_outline;
			const std::size_t m = outline.size();
			for (std::size_t i = 0; i < N; ++i) {
				if (m_shaded[i])
					continue;
				const ZEPMK::Vector3D & p = points[i];
				const double t = (d - n.scalarProduct(p)) / ns;
				if (!(t > 0))
					continue;
				ZEPMK::Vector3D h = p + sunNormal * t;
				if (od.m_rotate)
					h = Polygon::multiply(od.m_rotation, h);
				int res = -1;
				for (std::size_t e = 0; e < m; ++e) {
					res *= crossProdTest(h, outline[e], outline[(e + 1) % m]);
					if (res == 0)
						break;
				}
				if (res != -1) {
					m_shaded[i] = 1;
					++shaded;
				}
			}
		}
		obj.m_sunlitFraction = static_cast<double>(N - shaded) / static_cast<double>(N);
	}
}


void SunShadingAlgorithm::calcShading(const ZEPMK::Vector3D & sunNormal) {
	calcShadingOneElement(sunNormal);
}

} // namespace MV
