#ifndef MV_StructuralShadingH
#define MV_StructuralShadingH

#include <vector>

#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_LinearSpline.h>
#include <ZEP_Path.h>

#include "MV_SunShadingAlgorithm.h"

namespace MV {

class ClimateLocationData;
class RoomConstruction;

/*! Fixed shading of one window by an overhang and side fins (left fin A, right fin B,
	seen from outside) and/or a file of shading factors over time. Gives the factor
	zF(t) by which the solar radiation through the window is multiplied (1 = unshaded).

	Wall coordinates: x along the wall to the right (seen from outside), y into the
	building, z up. The window is the rectangle (0,0,0)-(w,0,h), devices lie at y <= 0.
*/
class StructuralShading {
public:
	/*! Sun position, angles in rad (azimuth from north, clockwise). */
	struct SunPosition {
		SunPosition() : m_azimuth(0), m_elevation(0) {}
		SunPosition(double azimuth, double elevation) : m_azimuth(azimuth), m_elevation(elevation) {}
		double m_azimuth;
		double m_elevation;
	};

	/*! Largest shading factor file accepted [bytes]. */
	static const long long MAX_SHADING_FILE_SIZE = 64 * 1024 * 1024;
	/*! Most factor rows accepted: one per minute of a 365-day year, both ends included. */
	static const unsigned int MAX_SHADING_FILE_ROWS = 365*24*60 + 1;

	StructuralShading();

	/*! Takes area, orientation and inclination of the construction's window; a window
		without a stored height gets the square root of its area in whole metres. */
	void initShadingDevice(const RoomConstruction & construction);
	/*! Reads the factor file (a relative name is taken relative to directory) and
		computes the geometric factors of the year. Throws ZEP::Exception. */
	void updateAll(const ZEP::Path & directory, const ClimateLocationData * location);
	/*! Computes the geometric factors of the year. Throws ZEP::Exception. */
	void updateShadingDevice();

	/*! Shading factor at simulation time t [s]: file factor times geometric factor. */
	double zF(double t) const;
	/*! Shares of the sky and of the ground that the window sees past its overhang and fins,
		each relative to what it sees of them without devices: the cosine-weighted view
		factors, integrated over the window's grid points and directions of equal projected
		solid angle (1 and 1 without devices). Throws ZEP::Exception when the grid cannot
		be made. */
	void diffuseViewFactors(double & skyShare, double & groundShare) const;

	/*! True when geometric or file factors are present. */
	bool hasValues() const;
	/*! True when an overhang or a side fin exists. */
	bool hasShadingDevice() const;

	void writeXML(QXmlStreamWriter & writer) const;
	/*! Reads the "StructuralShading" element the reader stands on; invalid devices are removed. */
	void readXML(QXmlStreamReader & reader);

	/*! Adds window and devices in wall coordinates to the algorithm; false without a window. */
	bool createSouthWall();
	/*! Sun positions of the 8760 hours of the year at the climate location. */
	void createSunNormals(std::vector<SunPosition> & sunPositions) const;
	/*! Direction towards the sun (azimuth, elevation in rad) in wall coordinates of this window. */
	ZEPMK::Vector3D sunDirectionInWallCoordinates(double azimuth, double elevation) const;

	/*! Factor file, optionally followed by "?" and a column number. */
	QString						m_shadingFileName;
	/*! Window area [m2], taken from the construction. */
	double						m_windowArea;
	/*! Window height [m]. */
	double						m_windowHeight;
	/*! Azimuth of the window's outward normal [deg]. */
	double						m_orientation;
	/*! Inclination of the window [deg], 90 = vertical. */
	double						m_inclination;

	bool						m_hasOverhang;
	/*! Depth of the overhang from the wall outwards [m]. */
	double						m_overhangWidth;
	/*! Length of the overhang along the wall [m]. */
	double						m_overhangLength;
	/*! Shift of the overhang's centre to the right of the window's centre [m]. */
	double						m_overhangOffset;
	/*! Height of the overhang above the window's top edge [m]. */
	double						m_overhangDistance;

	bool						m_hasSideFinA;
	/*! Depth of the left fin from the wall outwards [m]. */
	double						m_sideFinAWidth;
	double						m_sideFinAHeight;
	/*! Height of the fin's top above the window's top edge [m]. */
	double						m_sideFinAOffset;
	/*! Gap between the window's left edge and the fin [m]. */
	double						m_sideFinADistance;

	bool						m_hasSideFinB;
	double						m_sideFinBWidth;
	double						m_sideFinBHeight;
	double						m_sideFinBOffset;
	/*! Gap between the window's right edge and the fin [m]. */
	double						m_sideFinBDistance;

	/*! Factors from the file over time [s]. */
	ZEP::LinearSpline			m_shadingFileFactors;
	/*! Geometric factors, one point per hour of the year, x in s. */
	ZEP::LinearSpline			m_shadingFactors;
	/*! Location of the sun positions (not owned), set by updateAll(). */
	const ClimateLocationData *	m_climateLocation;
	/*! Grid spacing of the algorithm [m]. */
	double						m_gridSize;
	/*! Sun directions closer than this share one shading calculation [deg]. */
	double						m_angleTolerance;
	/*! Window and obstacles in wall coordinates. */
	SunShadingAlgorithm			m_sunShadingAlgorithm;
};

} // namespace MV

#endif // MV_StructuralShadingH
