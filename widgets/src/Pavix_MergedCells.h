#ifndef Pavix_MergedCellsH
#define Pavix_MergedCellsH

#include <QRectF>

namespace Pavix {

/*! One block of merged table cells (inclusive ranges) and its layout geometry. */
struct MergedCells {
	MergedCells() = default;
	MergedCells(unsigned firstCol_, unsigned firstRow_, unsigned lastCol_, unsigned lastRow_, bool verticalText_) :
		firstCol(firstCol_), firstRow(firstRow_), lastCol(lastCol_), lastRow(lastRow_), verticalText(verticalText_)
	{}

	bool contains(unsigned col, unsigned row) const {
		return col >= firstCol && col <= lastCol && row >= firstRow && row <= lastRow;
	}

	unsigned	firstCol = 0;
	unsigned	firstRow = 0;
	unsigned	lastCol = 0;
	unsigned	lastRow = 0;
	QRectF		cellRect;
	QRectF		textRect;
	QRectF		maxTextRect;
	bool		verticalText = false;
};

} // namespace Pavix

#endif // Pavix_MergedCellsH
