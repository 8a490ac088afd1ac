#ifndef MV_SunShadingAlgorithmH
#define MV_SunShadingAlgorithmH

#include <vector>

#include <ZEP_math.h>
#include <ZEPMK_Vector3D.h>

#include "MV_Polygon.h"

namespace MV {

/*! Sunlit fraction of surfaces behind fixed obstacles for a given direction towards
	the sun. Each surface is covered by a grid of points; a point is shaded when the ray
	from it towards the sun passes through an obstacle polygon.
	Usage: fill m_shadingObjects (polygons) and m_obstacles, set m_gridSize, call
	initializeGrid() once, then calcShading() per sun direction.
*/
class SunShadingAlgorithm {
public:
	/*! One shaded surface with its grid and result. */
	struct ShadingObj {
		ShadingObj() : m_gridInitialized(false), m_sunlitFraction(1) {}

		/*! Grid points on the surface, in the coordinates of the polygon. */
		std::vector<ZEPMK::Vector3D>	m_gridPoints;
		bool							m_gridInitialized;
		/*! Outline of the surface. */
		Polygon							m_polygon;
		/*! Fraction of the grid points that see the sun in the last calculation (0..1). */
		double							m_sunlitFraction;
	};

	SunShadingAlgorithm() : m_gridSize(0.1) {}

	/*! Makes the grid of every shaded surface. Throws ZEP::Exception. */
	void initializeGrid();
	/*! Sunlit fraction of every shaded surface for the unit direction towards the sun. */
	void calcShadingOneElement(const ZEPMK::Vector3D & sunNormal);
	/*! Same as calcShadingOneElement(). */
	void calcShading(const ZEPMK::Vector3D & sunNormal);

	std::vector<ShadingObj>	m_shadingObjects;
	/*! Obstacles (overhangs, fins): zero thickness, both faces block. */
	std::vector<Polygon>	m_obstacles;
	/*! Distance of neighbouring grid points [m]. */
	double					m_gridSize;

private:
	/*! What the point test of one obstacle needs, prepared once instead of per ray.
		Valid while the obstacle's (cleaned) point list equals m_source. */
	struct ObstacleData {
		std::vector<ZEPMK::Vector3D>	m_source;
		bool							m_rotate = false;
		ZEP::matrix<double>				m_rotation;
		/*! Outline in the frame of the point test (rotated when m_rotate). */
		std::vector<ZEPMK::Vector3D>	m_outline;
	};

	void prepareObstacle(std::size_t index);

	std::vector<ObstacleData>		m_obstacleData;
	/*! Normal and plane constant (n . p0) of each obstacle for the current calculation. */
	std::vector<ZEPMK::Vector3D>	m_obstacleNormals;
	std::vector<double>				m_obstaclePlaneConstants;
	/*! Marks of the grid points shaded so far in the current calculation. */
	std::vector<char>				m_shaded;
};

} // namespace MV

#endif // MV_SunShadingAlgorithmH
