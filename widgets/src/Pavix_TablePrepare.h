#ifndef Pavix_TablePrepareH
#define Pavix_TablePrepareH

#include <QColor>

namespace Pavix {

/*! Bulk description of a new table, applied by Table::set. */
struct TablePrepare {
	unsigned	cols = 1;
	unsigned	rows = 2;
	double		outerFrameWidth = 1;
	double		innerFrameWidth = 1;
	double		margin = 0;
	/*! Table width in device units. */
	double		width = 100;
	QColor		backgroundColor = QColor(Qt::white);
	unsigned	headerRows = 1;
};

} // namespace Pavix

#endif // Pavix_TablePrepareH
