#ifndef Lmp_GeoFileH
#define Lmp_GeoFileH

#include <vector>

namespace TABULA {

/*! Rectangular geometry grid of a construction: columns along x, rows along y, and
	the occupied cells with their material.
*/
class GeoFile {
public:
	/*! One occupied cell. */
	struct Element {
		Element() : m_number(-1), m_column(0), m_row(0), m_materialId(0), m_x(0), m_y(0) {}
		Element(int number, unsigned int column, unsigned int row, unsigned int materialId) :
			m_number(number), m_column(column), m_row(row), m_materialId(materialId), m_x(0), m_y(0) {}
		/*! -1 marks an unused entry. */
		int				m_number;
		unsigned int	m_column;
		unsigned int	m_row;
		unsigned int	m_materialId;
		/*! Coordinates of the element's centre (not used by the line generation). */
		double			m_x;
		double			m_y;
	};

	/*! One entry per grid column (column widths). */
	std::vector<double>		m_columnWidths;
	/*! One entry per grid row (row heights). */
	std::vector<double>		m_rowHeights;
	/*! x coordinates of the column boundaries (one more than columns). */
	std::vector<double>		m_xCoordinates;
	/*! y coordinates of the row boundaries (one more than rows). */
	std::vector<double>		m_yCoordinates;
	std::vector<Element>	m_elements;
};

} // namespace TABULA

#endif // Lmp_GeoFileH
