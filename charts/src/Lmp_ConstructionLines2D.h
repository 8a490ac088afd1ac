#ifndef Lmp_ConstructionLines2DH
#define Lmp_ConstructionLines2DH

#include <vector>

#include <ZEP_Unit.h>

namespace TABULA {

class GeoFile;

/*! One line: position across it, start and end along it. */
struct ConstructionLine2D {
	ConstructionLine2D() : pos(0), start(0), end(0) {}
	ConstructionLine2D(double p, double s, double e) : pos(p), start(s), end(e) {}
	double	pos;
	double	start;
	double	end;
};


/*! Material boundaries (inner lines) and outline (outer lines) of a construction
	cross-section, in an x and a y length unit.
*/
class ConstructionLines2D {
public:
	explicit ConstructionLines2D(const ZEP::Unit & unit = ZEP::Unit());

	void clearVertical();
	void clearHorizontal();
	void clear();
	bool emptyVertical() const;
	bool emptyHorizontal() const;
	bool empty() const;

	void addVerticalLine(double pos, double start, double end, bool outer);
	void addHorizontalLine(double pos, double start, double end, bool outer);
	/*! Gives every horizontal line these ends. */
	void adjustHorizontalLineEnds(double start, double end);
	/*! Exchanges vertical and horizontal lists; the units stay. */
	void swapLineDirection();
	/*! True when any list differs in length or any coordinate; units are not compared. */
	bool notEqual(const ConstructionLines2D & other) const;
	/*! Converts the coordinates into the new units; an undefined unit leaves its part
		alone. Throws ZEP::Exception for units that cannot be related. */
	void convertUnit(const ZEP::Unit & xUnit, const ZEP::Unit & yUnit);
	/*! Replaces all lines by the material boundaries and outline of the grid. Throws
		ZEP::Exception when the boundary coordinates do not fit the grid size. */
	void generate(const GeoFile & geo);

	std::vector<ConstructionLine2D>	m_verticalLines;
	std::vector<ConstructionLine2D>	m_horizontalLines;
	std::vector<ConstructionLine2D>	m_verticalOuterLines;
	std::vector<ConstructionLine2D>	m_horizontalOuterLines;
	ZEP::Unit						m_xUnit;
	ZEP::Unit						m_yUnit;
};

} // namespace TABULA

#endif // Lmp_ConstructionLines2DH
