/*
 * Determines how far overhangs, side fins and a file of given factors reduce the radiation on a
 * window over the year. initShadingDevice() takes over the window's geometry and drops the climate
 * location and calculated factors, so updateAll() has to follow it; that loads the file factors
 * and calls updateShadingDevice() for the calculated ones. zF() multiplies both sources for a
 * given time. The geometry is calculated in wall coordinates, where each window stands in the same
 * place and the sun is rotated instead. diffuseViewFactors() uses the same scene on a copy of the
 * object, for sky and ground radiation.
 */
#include "MV_StructuralShading.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <QMatrix4x4>
#include <QVector3D>

#include <ZEP_CSVReader.h>
#include <ZEP_Constants.h>
#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>
#include <ZEP_StringUtils.h>
#include <ZEP_Unit.h>
#include <ZEP_UnitVector.h>

#include <ARO_SolarRadiationModel.h>
#include <ARO_SunPositionModel.h>

#include "MV_ClimateLocationData.h"
#include "MV_RoomConstruction.h"
#include "MV_XMLHelpers.h"

namespace MV {

namespace {

// 365 * 24; the hourly tables and the sun positions below all have this length.
const unsigned int HOURS_PER_YEAR = 8760;

/*! Angle between two unit vectors in degrees. */
double angleDeg(const ZEPMK::Vector3D & a, const ZEPMK::Vector3D & b) {
	// rounding may push the product of parallel unit vectors just beyond 1
	const double d = std::max(-1.0, std::min(1.0, a.scalarProduct(b)));
	return std::acos(d) / ZEP::DEG2RAD;
}

/*! Reads a regular file of at most maxSize bytes into text. Throws ZEP::Exception. */
void readSmallRegularFile(const ZEP::Path & path, long long maxSize, std::string & text) {
	const char * const FUNC_ID = "[ShadingControlModel::StructuralShading::init]";
	// With an error_code a failure is returned in ec instead of thrown as a filesystem error, so
	// it can be passed on as the ZEP::Exception that updateAll() catches.
	std::error_code ec;
	const std::filesystem::path fsPath(path.str());
	const std::uintmax_t size = std::filesystem::file_size(fsPath, ec);
	if (ec)
		throw ZEP::Exception(ZEP::FormatString("Cannot determine the size of the file: %1").arg(ec.message()),
							 FUNC_ID);
	if (size > static_cast<std::uintmax_t>(maxSize))
		throw ZEP::Exception(ZEP::FormatString("File is too large (%1 bytes, at most %2 bytes allowed).")
							 .arg(static_cast<unsigned long>(size)).arg(static_cast<unsigned long>(maxSize)), FUNC_ID);
	// Binary mode keeps the bytes as stored, so the amount read can be compared with the file
	// size.
	std::ifstream in(fsPath, std::ios_base::in | std::ios_base::binary);
	if (!in)
		throw ZEP::Exception("Cannot open file.", FUNC_ID);
	text.clear();
	// The size was checked against the limit above, which also bounds this allocation.
	text.reserve(static_cast<std::size_t>(size));
	// the size may change between the check and the read: never take more than the limit
	char buf[65536];
	while (in) {
		// The last block is usually short: read() then sets the fail state, but gcount() still
		// tells how much arrived. A file of 100000 bytes comes as 65536 and then 34464 bytes, and
		// the loop ends after the second.
		in.read(buf, sizeof(buf));
		const std::streamsize got = in.gcount();
		if (got <= 0)
			break;
		if (text.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(maxSize))
			throw ZEP::Exception(ZEP::FormatString("File is too large (more than %1 bytes).")
								 .arg(static_cast<unsigned long>(maxSize)), FUNC_ID);
		text.append(buf, static_cast<std::size_t>(got));
	}
	// Reaching the end of the file sets the fail bit as well, so bad() is the test that singles
	// out real read errors.
	if (in.bad())
		throw ZEP::Exception("Error reading from file.", FUNC_ID);
}

} // namespace


// A new object has no window and no device, so zF() gives 1. The angle tolerance is in degrees.
StructuralShading::StructuralShading() :
	m_windowArea(0),
	m_windowHeight(0),
	m_orientation(0),
	m_inclination(0),
	m_hasOverhang(false),
	m_overhangWidth(0),
	m_overhangLength(0),
	m_overhangOffset(0),
	m_overhangDistance(0),
	m_hasSideFinA(false),
	m_sideFinAWidth(0),
	m_sideFinAHeight(0),
	m_sideFinAOffset(0),
	m_sideFinADistance(0),
	m_hasSideFinB(false),
	m_sideFinBWidth(0),
	m_sideFinBHeight(0),
	m_sideFinBOffset(0),
	m_sideFinBDistance(0),
	m_climateLocation(nullptr),
	m_gridSize(0.1),
	m_angleTolerance(2.0)
{
}


// Takes the window from the construction. Constructions that are not of type OUTSIDE get area 0,
// which switches the calculation off in updateShadingDevice() and diffuseViewFactors().
void StructuralShading::initShadingDevice(const RoomConstruction & construction) {
	if (construction.m_type != RoomConstruction::OUTSIDE) {
		m_windowArea = 0;
		m_windowHeight = 0;
	}
	else {
		// A height that is already positive, for example one read from the project, is kept.
		// Otherwise it is derived from the area: 6 m2 gives trunc(2.449) = 2 m, and
		// createSouthWall() then makes the window 6 / 2 = 3 m wide.
		m_windowArea = construction.m_windowArea;
		m_orientation = construction.m_orientation;
		m_inclination = construction.m_inclination;
		// whole metres on purpose: stored projects rely on this default height
		if (m_windowArea > 0 && m_windowHeight <= 0)
			m_windowHeight = std::trunc(std::sqrt(m_windowArea));
	}
	// The calculated factors belong to the former geometry. Those from a file do not depend on the
	// window and stay.
	m_climateLocation = nullptr;
	m_shadingFactors.clear();
}


// Refreshes both sources of factors. A relative file name is resolved against directory; a null
// location skips the calculation but not the file.
void StructuralShading::updateAll(const ZEP::Path & directory, const ClimateLocationData * location) {
	const char * const FUNC_ID = "[ShadingControlModel::StructuralShading::init]";
	m_climateLocation = location;
	m_shadingFileFactors.clear();

	if (!m_shadingFileName.isEmpty()) {
		const std::string name = m_shadingFileName.toStdString();
		std::string fileName = name;
		// The file name may end in a column index: "shading.csv?2" reads column 2 of shading.csv.
		// Without a question mark column 1 is used, as column 0 holds the time.
		int column = 1;
		const std::size_t qpos = name.find('?');
		if (qpos != std::string::npos) {
			fileName = name.substr(0, qpos);
			const std::string colText = name.substr(qpos + 1);
			try {
				column = ZEP::string2val<int>(colText);
			}
			catch (ZEP::Exception &) {
				throw ZEP::Exception(ZEP::FormatString("Expected column index after '?' in shading file name, "
													   "got '%1'.").arg(colText), FUNC_ID);
			}
		}

		ZEP::Path path(fileName);
		if (!path.isAbsolute())
			path = directory / path;
		// only regular files: a pipe or device named in a project must not block the program
		std::error_code ec;
		// is_regular_file() with an error code gives false on failure, so a missing file ends in
		// the same exception.
		if (!path.isValid() || !std::filesystem::is_regular_file(std::filesystem::path(path.str()), ec))
			throw ZEP::Exception(ZEP::FormatString("Cannot find shading file '%1'.").arg(path), FUNC_ID);

		// only the time column and the chosen column are kept, row by row
		ZEP::CSVReader reader;
		std::vector<double> times, factors;
		try {
			std::string content;
			readSmallRegularFile(path, MAX_SHADING_FILE_SIZE, content);
			// A file without a line break gives npos, and substr() then takes the whole text as
			// the first line.
			const std::size_t eol = content.find('\n');
			const std::string firstLine = content.substr(0, eol);
			// A single tab in the first line decides for tab-separated data; otherwise commas are
			// expected.
			reader.m_separator = (firstLine.find('\t') != std::string::npos) ? '\t' : ',';
			reader.parseRows(content, true, [&](const std::vector<double> & values, unsigned int lineNumber) {
				// Tested before the row is stored, so the two vectors cannot grow beyond the
				// limit.
				if (times.size() >= MAX_SHADING_FILE_ROWS)
					throw ZEP::Exception(ZEP::FormatString("Too many rows at line #%1: a year holds at most %2 "
						"factors (one per minute).").arg(lineNumber).arg(MAX_SHADING_FILE_ROWS), FUNC_ID);
				if (values.empty())
					return;
				times.push_back(values[0]);
				// The index is checked against the file's column count after parsing, so until
				// then each access needs its own range test. An index out of range simply collects
				// no factors here.
				if (column >= 1 && static_cast<std::size_t>(column) < values.size())
					factors.push_back(values[static_cast<std::size_t>(column)]);
			});
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, ZEP::FormatString("Error reading csv file '%1'.").arg(path), FUNC_ID);
		}

		// Column 0 is refused because it is the time. A file with 3 columns accepts the indices 1
		// and 2.
		if (column < 1 || static_cast<unsigned int>(column) >= reader.m_columnCount)
			throw ZEP::Exception(ZEP::FormatString("Invalid column index %1 in shading file name, the file has "
												   "%2 columns (time column and factor columns 1 to %3).")
								 .arg(column).arg(reader.m_columnCount)
								 .arg(static_cast<int>(reader.m_columnCount) - 1), FUNC_ID);

		ZEP::UnitVector timeVec;
		try {
			// The unit comes from the file's column header. The times are converted to seconds
			// because zF() looks them up by a time in seconds.
			timeVec.m_unit = ZEP::Unit(reader.m_columnUnits.size() > 0 ? reader.m_columnUnits[0] : std::string());
			// Swapping hands the data over without copying; times is empty afterwards.
			timeVec.m_data.swap(times);
			timeVec.convert(ZEP::Unit("s"));
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, "Error extracting time column from csv-file.", FUNC_ID);
		}
		ZEP::UnitVector factorVec;
		try {
			const unsigned int col = static_cast<unsigned int>(column);
			factorVec.m_unit = ZEP::Unit(reader.m_columnUnits.size() > col ? reader.m_columnUnits[col] : std::string());
			factorVec.m_data.swap(factors);
			factorVec.convert(ZEP::Unit("---"));
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, ZEP::FormatString("Error extracting column %1 from csv-file.").arg(column),
								 FUNC_ID);
		}
		try {
			m_shadingFileFactors.setValues(timeVec.m_data, factorVec.m_data);
			std::string errmsg;
			if (!m_shadingFileFactors.makeSpline(errmsg))
				throw ZEP::Exception(errmsg, FUNC_ID);
		}
		catch (ZEP::Exception & ex) {
			// hasValues() goes by the number of points, so a spline that could not be built must
			// not keep its data.
			m_shadingFileFactors.clear();
			throw ZEP::Exception(ex, "Invalid data in csv-file.", FUNC_ID);
		}
	}

	// Runs with or without a file, since the two sources are independent of each other.
	updateShadingDevice();
}


// Calculates one factor for each hour of the year. Hours with nearly the same sun direction share
// a single shading calculation: the first such hour represents the group, and its result is copied
// to all the others.
void StructuralShading::updateShadingDevice() {
	const char * const FUNC_ID = "[ShadingControlModel::StructuralShading::update]";
	m_shadingFactors.clear();
	// Without a device, a window area or a climate there is nothing to calculate; the factors stay
	// empty and count as 1 in zF(). The negated comparison also catches a NaN area.
	if (!hasShadingDevice() || !(m_windowArea > 0) || m_climateLocation == nullptr)
		return;

	// a repeated update starts from an empty scene instead of stacking a second window
	m_sunShadingAlgorithm.m_shadingObjects.clear();
	m_sunShadingAlgorithm.m_obstacles.clear();
	if (!createSouthWall())
		throw ZEP::Exception("Cannot create base wall.", FUNC_ID);

	// The scene, the grid size, the grid and then calcShading() follow in this order, here and in
	// diffuseViewFactors().
	m_sunShadingAlgorithm.m_gridSize = m_gridSize;
	try {
		m_sunShadingAlgorithm.initializeGrid();
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Could not initialize grid for calculation!", FUNC_ID);
	}

	std::vector<SunPosition> sunPositions;
	createSunNormals(sunPositions);

	// group the hours by sun direction: one shading calculation per group
	const double g = m_orientation * ZEP::DEG2RAD;
	const double b = m_inclination * ZEP::DEG2RAD;
	// Outward normal in world coordinates, x east, y north, z up. A vertical window facing east
	// (90, 90) gives (1, 0, 0), a horizontal one (0, 0, 1).
	const ZEPMK::Vector3D wallNormal(std::sin(g) * std::sin(b), std::cos(g) * std::sin(b), std::cos(b));
	const double c = m_angleTolerance;
	// the cosine bounds only skip the exact angle test where its outcome is certain
	const double cosTol = std::cos(c * ZEP::DEG2RAD);
	// Cosines within this margin of the limit go to the exact angle test, so the shortcut cannot
	// change the grouping by rounding. For a tolerance of 2 degrees the limit is about 0.99939.
	const double SAFETY = 1e-9;

	const int NO_SUN = -1;
	// Maps each hour to an index in representatives and repDirections, which grow in step. Hours
	// left at NO_SUN get the factor 1 at the end.
	std::vector<int> groupOf(HOURS_PER_YEAR, NO_SUN);
	std::vector<unsigned int> representatives;
	std::vector<ZEPMK::Vector3D> repDirections;
	representatives.reserve(HOURS_PER_YEAR);
	repDirections.reserve(HOURS_PER_YEAR);

	const std::size_t hours = std::min<std::size_t>(sunPositions.size(), HOURS_PER_YEAR);
	for (std::size_t i = 0; i < hours; ++i) {
		const double a = sunPositions[i].m_azimuth;
		const double e = sunPositions[i].m_elevation;
		// Same axes as wallNormal, so the angle between both is the angle of incidence on the
		// window.
		ZEPMK::Vector3D s(std::sin(a) * std::cos(e), std::cos(a) * std::cos(e), std::sin(e));
		const double len = s.length();
		if (len != 0)
			s /= len;
		// A sun exactly on the horizon still counts as day.
		if (s.z() < 0)
			continue; // night
		const double m = angleDeg(s, wallNormal);
		// With a tolerance of 2 degrees this covers angles between 88 and 90. Near 90 a small
		// change of angle moves the shadow far: a point 1 m in front of the wall casts it about 29
		// m away at 88 degrees and 57 m at 89.
		if (90 - c < m && m < 90) {
			// grazing sun: calculated on its own
			groupOf[i] = static_cast<int>(representatives.size());
			representatives.push_back(static_cast<unsigned int>(i));
			// The direction is listed all the same, so a later hour just outside the grazing range
			// may join this group.
			repDirections.push_back(s);
			continue;
		}
		if (m > 90)
			continue; // sun behind the wall
		int found = -1;
		// The first representative within the tolerance wins, not the nearest, so the groups
		// depend on the order of the hours. Two members of a group can be up to twice the
		// tolerance apart.
		for (std::size_t r = 0; r < repDirections.size(); ++r) {
			const double dot = s.scalarProduct(repDirections[r]);
			if (dot < cosTol - SAFETY)
				continue;
			if (dot > cosTol + SAFETY || angleDeg(s, repDirections[r]) <= c) {
				found = static_cast<int>(r);
				break;
			}
		}
		if (found >= 0) {
			groupOf[i] = found;
		}
		else {
			groupOf[i] = static_cast<int>(representatives.size());
			representatives.push_back(static_cast<unsigned int>(i));
			repDirections.push_back(s);
		}
	}

	std::vector<double> repFactors(representatives.size(), 1.0);
	for (std::size_t r = 0; r < representatives.size(); ++r) {
		const SunPosition & sp = sunPositions[representatives[r]];
		// The scene is built in wall coordinates, so the sun is turned into them instead of using
		// the world direction from the grouping.
		const ZEPMK::Vector3D sunWall = sunDirectionInWallCoordinates(sp.m_azimuth, sp.m_elevation);
		try {
			m_sunShadingAlgorithm.calcShading(sunWall);
		}
		catch (ZEP::Exception & ex) {
			throw ZEP::Exception(ex, "Could not finish shading calculation!", FUNC_ID);
		}
		// createSouthWall() adds the window as the one shading object, so back() is the window.
		repFactors[r] = m_sunShadingAlgorithm.m_shadingObjects.back().m_sunlitFraction;
	}

	std::vector<double> x(HOURS_PER_YEAR), y(HOURS_PER_YEAR);
	for (unsigned int i = 0; i < HOURS_PER_YEAR; ++i) {
		// Time in seconds at the start of each hour, the same instants as in createSunNormals():
		// 0, 3600, up to 8759 * 3600 = 31532400.
		x[i] = 3600.0 * i;
		y[i] = groupOf[i] == NO_SUN ? 1.0 : repFactors[static_cast<std::size_t>(groupOf[i])];
	}
	try {
		m_shadingFactors.setValues(x, y);
		std::string errmsg;
		if (!m_shadingFactors.makeSpline(errmsg))
			throw ZEP::Exception(errmsg, FUNC_ID);
		// hourly points: let the lookup in zF() index directly
		m_shadingFactors.m_equidistantOffset = 0;
		m_shadingFactors.m_equidistantStep = 3600;
	}
	catch (ZEP::Exception & ex) {
		// An empty spline makes zF() ignore this source.
		m_shadingFactors.clear();
		throw ZEP::Exception(ex, "Unable to create shading vector.", FUNC_ID);
	}
}


// Both sources act one after the other: 0.8 from the file and 0.5 from the calculation give 0.4. A
// source without a valid spline counts as 1.
double StructuralShading::zF(double t) const {
	double f = 1;
	if (m_shadingFileFactors.size() > 0 && m_shadingFileFactors.valid())
		f = m_shadingFileFactors.value(t);
	if (m_shadingFactors.size() > 0 && m_shadingFactors.valid())
		f *= m_shadingFactors.value(t);
	return f;
}


// True as soon as one source has points, even if all its factors are 1.
bool StructuralShading::hasValues() const {
	return m_shadingFactors.size() > 0 || m_shadingFileFactors.size() > 0;
}


// Gives the mean unshaded fraction of the window, separately for directions towards the sky and
// towards the ground. The window is tested against 30 * 60 = 1800 directions of equal weight, so
// plain averages suffice.
void StructuralShading::diffuseViewFactors(double & skyShare, double & groundShare) const {
	const char * const FUNC_ID = "[StructuralShading::diffuseViewFactors]";
	// Stays in force for every early return and for a half without any direction.
	skyShare = groundShare = 1;
	if (!hasShadingDevice() || !(m_windowArea > 0))
		return;
	// a scene of its own: the year's beam factors keep theirs
	StructuralShading scene(*this);
	SunShadingAlgorithm & algorithm = scene.m_sunShadingAlgorithm;
	algorithm.m_shadingObjects.clear();
	algorithm.m_obstacles.clear();
	// A window without height leaves both shares at 1, whereas updateShadingDevice() throws in
	// that case.
	if (!scene.createSouthWall())
		return;
	algorithm.m_gridSize = m_gridSize;
	try {
		algorithm.initializeGrid();
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Could not initialize grid for calculation!", FUNC_ID);
	}
	// the world's up direction in wall coordinates tells sky from ground
	const ZEPMK::Vector3D up = sunDirectionInWallCoordinates(0, ZEP::PI / 2);
	// directions of equal projected solid angle: equal steps in sin^2 of the angle to the
	// window's outward normal (0, -1, 0) and in the azimuth about it
	const unsigned int RINGS = 30, SECTORS = 60;
	double sky = 0, skyOpen = 0, ground = 0, groundOpen = 0;
	for (unsigned int i = 0; i < RINGS; ++i) {
		// Middle of the ring in sin^2: ring 0 has 0.5 / 30 = 0.0167, which is 7.4 degrees off the
		// normal, and ring 29 has 0.9833, or 82.6 degrees.
		const double s2 = (i + 0.5) / RINGS;
		const double sinT = std::sqrt(s2);
		const double cosT = std::sqrt(1 - s2);
		for (unsigned int j = 0; j < SECTORS; ++j) {
			const double phi = 2 * ZEP::PI * (j + 0.5) / SECTORS;
			const ZEPMK::Vector3D d(sinT * std::cos(phi), -cosT, sinT * std::sin(phi));
			try {
				algorithm.calcShading(d);
			}
			catch (ZEP::Exception & ex) {
				throw ZEP::Exception(ex, "Could not finish shading calculation!", FUNC_ID);
			}
			const double seen = algorithm.m_shadingObjects.back().m_sunlitFraction;
			// A vertical window has 900 directions on each side. For a horizontal one facing up
			// all of them belong to the sky, so groundOpen stays 0 and groundShare keeps its 1.
			if (d.scalarProduct(up) > 0) {
				sky += seen;
				skyOpen += 1;
			}
			else {
				ground += seen;
				groundOpen += 1;
			}
		}
	}
	if (skyOpen > 0)
		skyShare = sky / skyOpen;
	if (groundOpen > 0)
		groundShare = ground / groundOpen;
}


// A shading file does not count as a device: it needs no geometry and is handled in updateAll().
bool StructuralShading::hasShadingDevice() const {
	return m_hasOverhang || m_hasSideFinA || m_hasSideFinB;
}


// Adds the window and its devices to the scene, as if the window were vertical and faced south: it
// lies in the plane y = 0 with its lower left corner at the origin, z points up and the outside is
// at negative y. The real orientation and tilt enter through sunDirectionInWallCoordinates().
// Objects are appended, so callers empty the scene first.
bool StructuralShading::createSouthWall() {
	if (!(m_windowArea > 0) || !(m_windowHeight > 0))
		return false;
	const double w = m_windowArea / m_windowHeight;
	const double h = m_windowHeight;

	SunShadingAlgorithm::ShadingObj window;
	window.m_polygon.m_polyline = { ZEPMK::Vector3D(0, 0, 0), ZEPMK::Vector3D(w, 0, 0),
									ZEPMK::Vector3D(w, 0, h), ZEPMK::Vector3D(0, 0, h) };
	m_sunShadingAlgorithm.m_shadingObjects.push_back(window);

	if (m_hasOverhang) {
		// The overhang lies above the window's top edge and reaches m_overhangWidth outwards. It
		// is centred on the window and shifted by its offset: for w = 3, offset 0.5 and length 4
		// it spans x = 1.5 + 0.5 + 2 = 4 down to 0.
		const double z = h + m_overhangDistance;
		const double x1 = w / 2 + m_overhangOffset + m_overhangLength / 2;
		const double W = m_overhangWidth;
		const double L = m_overhangLength;
		Polygon p;
		p.m_polyline = { ZEPMK::Vector3D(x1, -W, z), ZEPMK::Vector3D(x1, 0, z),
						 ZEPMK::Vector3D(x1 - L, 0, z), ZEPMK::Vector3D(x1 - L, -W, z) };
		m_sunShadingAlgorithm.m_obstacles.push_back(p);
	}
	if (m_hasSideFinA) {
		// Fin A stands beside the edge x = 0. Its top is measured from the window's top edge and
		// it extends downwards: h = 2, offset 0.5 and height 2.5 give z from 2.5 to 0.
		const double x = -m_sideFinADistance;
		const double z1 = h + m_sideFinAOffset;
		const double W = m_sideFinAWidth;
		const double H = m_sideFinAHeight;
		Polygon p;
		p.m_polyline = { ZEPMK::Vector3D(x, 0, z1), ZEPMK::Vector3D(x, -W, z1),
						 ZEPMK::Vector3D(x, -W, z1 - H), ZEPMK::Vector3D(x, 0, z1 - H) };
		m_sunShadingAlgorithm.m_obstacles.push_back(p);
	}
	if (m_hasSideFinB) {
		// Fin B mirrors fin A at the opposite edge, x = w.
		const double x = w + m_sideFinBDistance;
		const double z1 = h + m_sideFinBOffset;
		const double W = m_sideFinBWidth;
		const double H = m_sideFinBHeight;
		Polygon p;
		p.m_polyline = { ZEPMK::Vector3D(x, 0, z1), ZEPMK::Vector3D(x, -W, z1),
						 ZEPMK::Vector3D(x, -W, z1 - H), ZEPMK::Vector3D(x, 0, z1 - H) };
		m_sunShadingAlgorithm.m_obstacles.push_back(p);
	}
	return true;
}


// Lists the sun's azimuth and elevation in radians for the start of each hour, index = hour of the
// year. The list is empty without a climate location.
void StructuralShading::createSunNormals(std::vector<SunPosition> & sunPositions) const {
	sunPositions.clear();
	if (m_climateLocation == nullptr)
		return;
	ARO::SunPositionModel sunModel;
	// The sun model takes radians, while the time conversion below gets the longitude in degrees
	// as stored.
	sunModel.m_latitude = m_climateLocation->m_latitude * ZEP::DEG2RAD;
	sunModel.m_longitude = m_climateLocation->m_longitude * ZEP::DEG2RAD;
	sunPositions.reserve(HOURS_PER_YEAR);
	for (unsigned int i = 0; i < HOURS_PER_YEAR; ++i) {
		const double lst = 3600.0 * i;
		// Clock time becomes solar time in two steps: first the longitude's shift within its time
		// zone, then the step from mean to apparent solar time. setTime() has to come before the
		// angles are read.
		const double lmt = ARO::SolarRadiationModel::localMeanTimeFromLocalStandardTime(
			lst, m_climateLocation->m_timeZone, m_climateLocation->m_longitude);
		sunModel.setTime(ARO::SolarRadiationModel::apparentSolarTimeFromLocalMeanTime(lmt));
		sunPositions.push_back(SunPosition(sunModel.m_azimuth, sunModel.m_elevation));
	}
}


// Turns a sun position given in radians into the coordinates of createSouthWall().
ZEPMK::Vector3D StructuralShading::sunDirectionInWallCoordinates(double azimuth, double elevation) const {
	// single precision, like the rest of the geometry pipeline that shares these rotations
	QMatrix4x4 toWall;
	toWall.rotate(static_cast<float>(90 - m_inclination), 1, 0, 0);
	// Qt multiplies each rotation from the right, so this later one acts on the vector first: it
	// turns the window to the south, then the rotation above sets it upright. For a vertical east
	// window the sun due east on the horizon, (1, 0, 0), becomes (0, -1, 0), straight onto the
	// window.
	toWall.rotate(static_cast<float>(m_orientation - 180), 0, 0, 1);
	const double a = azimuth;
	const double e = elevation;
	const QVector3D v(static_cast<float>(std::cos(e) * std::sin(a)), static_cast<float>(std::cos(e) * std::cos(a)),
					  static_cast<float>(std::sin(e)));
	const QVector3D w = toWall.map(v);
	return ZEPMK::Vector3D(static_cast<double>(w.x()), static_cast<double>(w.y()), static_cast<double>(w.z()));
}


// Area, orientation and inclination are not written; they come from the construction through
// initShadingDevice(). A device that is absent writes no elements, which is how readXML()
// recognizes its absence.
void StructuralShading::writeXML(QXmlStreamWriter & writer) const {
	writer.writeStartElement("StructuralShading");
	if (!m_shadingFileName.isEmpty())
		writer.writeTextElement("ShadingFileName", m_shadingFileName);
	if (m_windowHeight > 0)
		writer.writeTextElement("WindowHeight", exactNumberText(m_windowHeight));
	if (m_hasOverhang) {
		writer.writeTextElement("OverhangWidth", exactNumberText(m_overhangWidth));
		writer.writeTextElement("OverhangLength", exactNumberText(m_overhangLength));
		writer.writeTextElement("OverhangOffset", exactNumberText(m_overhangOffset));
		writer.writeTextElement("OverhangDistance", exactNumberText(m_overhangDistance));
	}
	if (m_hasSideFinA) {
		writer.writeTextElement("SideFinAWidth", exactNumberText(m_sideFinAWidth));
		writer.writeTextElement("SideFinAHeight", exactNumberText(m_sideFinAHeight));
		writer.writeTextElement("SideFinAOffset", exactNumberText(m_sideFinAOffset));
		writer.writeTextElement("SideFinADistance", exactNumberText(m_sideFinADistance));
	}
	if (m_hasSideFinB) {
		writer.writeTextElement("SideFinBWidth", exactNumberText(m_sideFinBWidth));
		writer.writeTextElement("SideFinBHeight", exactNumberText(m_sideFinBHeight));
		writer.writeTextElement("SideFinBOffset", exactNumberText(m_sideFinBOffset));
		writer.writeTextElement("SideFinBDistance", exactNumberText(m_sideFinBDistance));
	}
	writer.writeEndElement();
}


namespace {

// Clears the flag and the four dimensions together, so an absent device leaves no old numbers
// behind.
void removeDevice(bool & flag, double & a, double & b, double & c, double & d) {
	flag = false;
	a = b = c = d = 0;
}

} // namespace


// Devices are reset first and exist again as soon as one of their elements is found. A missing
// file name or window height keeps its current value.
void StructuralShading::readXML(QXmlStreamReader & reader) {
	removeDevice(m_hasOverhang, m_overhangWidth, m_overhangLength, m_overhangOffset, m_overhangDistance);
	removeDevice(m_hasSideFinA, m_sideFinAWidth, m_sideFinAHeight, m_sideFinAOffset, m_sideFinADistance);
	removeDevice(m_hasSideFinB, m_sideFinBWidth, m_sideFinBHeight, m_sideFinBOffset, m_sideFinBDistance);

	// atEnd() is also true after an XML error, so malformed input ends the loop; the caller has to
	// check hasError().
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isEndElement() && reader.name() == QLatin1String("StructuralShading"))
			break;
		if (!reader.isStartElement())
			continue;
		const QStringRef name = reader.name();
		if (name == QLatin1String("ShadingFileName"))
			m_shadingFileName = readTextElement(reader);
		else if (name == QLatin1String("WindowHeight"))
			m_windowHeight = readDoubleElement(reader);
		else if (name == QLatin1String("OverhangWidth"))
			{ m_overhangWidth = readDoubleElement(reader); m_hasOverhang = true; }
		else if (name == QLatin1String("OverhangLength"))
			{ m_overhangLength = readDoubleElement(reader); m_hasOverhang = true; }
		else if (name == QLatin1String("OverhangOffset"))
			{ m_overhangOffset = readDoubleElement(reader); m_hasOverhang = true; }
		else if (name == QLatin1String("OverhangDistance"))
			{ m_overhangDistance = readDoubleElement(reader); m_hasOverhang = true; }
		else if (name == QLatin1String("SideFinAWidth"))
			{ m_sideFinAWidth = readDoubleElement(reader); m_hasSideFinA = true; }
		else if (name == QLatin1String("SideFinAHeight"))
			{ m_sideFinAHeight = readDoubleElement(reader); m_hasSideFinA = true; }
		else if (name == QLatin1String("SideFinAOffset"))
			{ m_sideFinAOffset = readDoubleElement(reader); m_hasSideFinA = true; }
		else if (name == QLatin1String("SideFinADistance"))
			{ m_sideFinADistance = readDoubleElement(reader); m_hasSideFinA = true; }
		else if (name == QLatin1String("SideFinBWidth"))
			{ m_sideFinBWidth = readDoubleElement(reader); m_hasSideFinB = true; }
		else if (name == QLatin1String("SideFinBHeight"))
			{ m_sideFinBHeight = readDoubleElement(reader); m_hasSideFinB = true; }
		else if (name == QLatin1String("SideFinBOffset"))
			{ m_sideFinBOffset = readDoubleElement(reader); m_hasSideFinB = true; }
		else if (name == QLatin1String("SideFinBDistance"))
			{ m_sideFinBDistance = readDoubleElement(reader); m_hasSideFinB = true; }
		else {
			// The name refers to the reader's current token, so the message is built before the
			// reader moves on.
			ZEP::ZEP_Message(ZEP::FormatString("Found unknown element '%1' in StructuralShading tag.")
							 .arg(name.toString().toStdString()), ZEP::MT_WARNING,
							 "[ShadingControlModel::StructuralShading::readXML]", 1);
			readUnknownElement(reader);
		}
	}

	// NaN counts as invalid like a non-positive value
	if (!(m_windowHeight > 0)) {
		// Without a height the window has no width either and no scene can be built, so the
		// devices go too. The shading file name is kept, as it needs no geometry.
		m_windowHeight = 0;
		removeDevice(m_hasOverhang, m_overhangWidth, m_overhangLength, m_overhangOffset, m_overhangDistance);
		removeDevice(m_hasSideFinA, m_sideFinAWidth, m_sideFinAHeight, m_sideFinAOffset, m_sideFinADistance);
		removeDevice(m_hasSideFinB, m_sideFinBWidth, m_sideFinBHeight, m_sideFinBOffset, m_sideFinBDistance);
		return;
	}
	// A dimension missing in the file is still 0 here: without a length the overhang is removed,
	// without a distance it stays and sits directly at the window's top edge. The offset may have
	// either sign and is not tested.
	if (m_hasOverhang && (!(m_overhangWidth > 0) || !(m_overhangLength > 0) || !(m_overhangDistance >= 0)))
		removeDevice(m_hasOverhang, m_overhangWidth, m_overhangLength, m_overhangOffset, m_overhangDistance);
	if (m_hasSideFinA && (!(m_sideFinAWidth > 0) || !(m_sideFinAHeight > 0) || !(m_sideFinADistance >= 0)))
		removeDevice(m_hasSideFinA, m_sideFinAWidth, m_sideFinAHeight, m_sideFinAOffset, m_sideFinADistance);
	if (m_hasSideFinB && (!(m_sideFinBWidth > 0) || !(m_sideFinBHeight > 0) || !(m_sideFinBDistance >= 0)))
		removeDevice(m_hasSideFinB, m_sideFinBWidth, m_sideFinBHeight, m_sideFinBOffset, m_sideFinBDistance);
}

} // namespace MV
