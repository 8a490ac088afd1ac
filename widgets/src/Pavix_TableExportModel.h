#ifndef Pavix_TableExportModelH
#define Pavix_TableExportModelH

#include <vector>

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include "Pavix_CellSizeFormater.h"

namespace Pavix {

/*! Size of one column or row of an exported table. */
struct TableExportSizeFormat {
	/*! Computed column width or row height in device pixels. */
	double							size = 0;
	/*! Size requested for the Fixed format. */
	double							fixedSize = 0;
	CellSizeFormater::FormatType	format = CellSizeFormater::TableWidth;
};

/*! One cell of an exported table. */
struct TableExportCell {
	/*! Rich text. */
	QString		text;
	/*! Qt alignment flags. */
	int			alignment = Qt::AlignLeft;
	QColor		backgroundColor = QColor(Qt::transparent);
	bool		verticalText = false;
	double		leftMargin = 0;
	double		rightMargin = 0;
	double		topMargin = 0;
	double		bottomMargin = 0;
	double		verticalOffset = 0;
	double		leftBorderWidth = 0;
	double		rightBorderWidth = 0;
	double		topBorderWidth = 0;
	double		bottomBorderWidth = 0;
	/*! Hidden under a merged cell. */
	bool		covered = false;
	/*! Top-left cell of a merged block. */
	bool		isMergeOrigin = false;
	int			rowSpan = 1;
	int			colSpan = 1;
};

/*! Format-neutral description of a painted table, as written into report documents. */
struct TableExportModel {
	int			rows = 0;
	int			cols = 0;
	int			headerRows = 0;
	/*! Table size in device pixels. */
	QSize		size;
	double		spacing = 0;
	double		margin = 0;
	double		outerFrameWidth = 0;
	double		innerFrameWidth = 0;
	QColor		background = QColor(Qt::transparent);
	QFont		defaultFont;
	QString		defaultStyleSheet;
	/*! One per column. */
	std::vector<TableExportSizeFormat>			columnFormats;
	/*! One per row. */
	std::vector<TableExportSizeFormat>			rowFormats;
	/*! Indexed [row][column]. */
	std::vector<std::vector<TableExportCell> >	cells;
};

} // namespace Pavix

#endif // Pavix_TableExportModelH
