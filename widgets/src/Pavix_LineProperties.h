#ifndef Pavix_LinePropertiesH
#define Pavix_LinePropertiesH

#include <QLineF>

namespace Pavix {

/*! One segment of a table grid, relative to the table origin. */
struct LineProperties {
	QLineF	line;
	/*! Width before scaling; 0 means the segment is not drawn. */
	double	width = 1;
};

} // namespace Pavix

#endif // Pavix_LinePropertiesH
