/*
 * Lays out and paints a table of HTML cells, and cuts it into pieces for pages of limited height.
 * Cells are stored column first, m_cells[col][row], beside merged blocks, line lists and size
 * formats. While m_adjusted is false, adjust() measures the texts, fixes column widths, derives
 * row heights from them and computes the rectangles and lines that drawTable() paints. The
 * QTextDocument is refilled for each painted text. Splitting reads row heights from the finished
 * layout, so adjust() must have run before fittingTables().
 */
#include "Pavix_Table.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>
#include <QTextOption>
#include <QtGlobal>

namespace Pavix {

// A document passed in stays with the caller and must outlive the table; without one the table
// creates and owns its own. Its content is overwritten by textRect() and by painting, so it cannot
// hold anything worth keeping.
Table::Table(QTextDocument * document, bool directTextLayout, QSize size, QObject * parent) :
	QObject(parent),
	m_defaultCell(0),
	m_document(document),
	m_tableSize(size),
	m_directTextLayout(directTextLayout)
{
	if (m_document == nullptr) {
		m_ownDocument.reset(new QTextDocument);
		m_document = m_ownDocument.get();
	}
}


Table::~Table() = default;


// Returns to an empty grid with default spacing, margin and frames without emitting changed(). The
// zero counts also matter to set(): setColumnsRows() returns early for unchanged counts, so only
// after a clear() does a table of the same size get new cells.
void Table::clear() {
	m_cells.clear();
	m_mergedCells.clear();
	m_horizontalLines.clear();
	m_verticalLines.clear();
	m_columnFormats.clear();
	m_rowFormats.clear();
	m_cols = 0;
	m_rows = 0;
	m_headerRows = 0;
	m_spacing = 2;
	m_margin = 2;
	m_outerFrameWidth = 0;
	m_innerFrameWidth = 1;
	m_backgroundColor = QColor(Qt::transparent);
	m_scale = 1;
	m_tableSize = QSize(-1, -1);
	// QTextDocument::clear keeps the default font and style sheet
	m_document->clear();
	m_adjusted = false;
}


bool Table::cellInside(unsigned col, unsigned row, const char * operation) const {
	if (col < m_cols && row < m_rows)
		return true;
	qWarning("Pavix::Table::%s: cell (%u,%u) is outside the table of %u columns and %u rows",
			 operation, col, row, m_cols, m_rows);
	return false;
}


// The header count is stored even when the early return keeps the grid, because it only matters
// for splitting and for the heading line made by set(). Otherwise cells, lines and row formats are
// built anew, while surviving columns keep their formats.
void Table::setColumnsRows(unsigned cols, unsigned rows, unsigned headerRows) {
	m_headerRows = headerRows;
	if (cols == m_cols && rows == m_rows)
		return;
	m_cols = cols;
	m_rows = rows;
	m_cells.assign(cols, std::vector<TableCell>(rows, TableCell(m_innerFrameWidth)));

	// Each column has one horizontal line more than it has rows, and there is one list of vertical
	// lines more than there are columns: 3 columns and 2 rows give 3 lists of 3 and 4 lists of 2.
	m_horizontalLines.clear();
	for (unsigned c = 0; c < cols; ++c) {
		QList<LineProperties> lines;
		for (unsigned r = 0; r <= rows; ++r)
			lines.append(LineProperties());
		m_horizontalLines.append(lines);
	}
	m_verticalLines.clear();
	for (unsigned c = 0; c <= cols; ++c) {
		QList<LineProperties> lines;
		for (unsigned r = 0; r < rows; ++r)
			lines.append(LineProperties());
		m_verticalLines.append(lines);
	}

	while ((unsigned)m_columnFormats.size() > cols)
		m_columnFormats.removeLast();
	while ((unsigned)m_columnFormats.size() < cols)
		m_columnFormats.append(CellSizeFormater(0, 0, CellSizeFormater::TableWidth));

	m_rowFormats.clear();
	for (unsigned r = 0; r < rows; ++r)
		m_rowFormats.append(CellSizeFormater(0, 0, CellSizeFormater::AutoMinimum));

	m_adjusted = false;
}


void Table::set(const TablePrepare & prepare) {
	clear();
	setColumnsRows(prepare.cols, prepare.rows, prepare.headerRows);
	setOuterFrameWidth(prepare.outerFrameWidth);
	// The inner width must be set before the heading line below, as it overwrites the four borders
	// of every cell.
	setInnerFrameWidth(prepare.innerFrameWidth);
	setMargin(prepare.margin);
	setTableSize(QSize((int)prepare.width, -1));
	// tables are always white on the page, whatever the prepared colour says
	setBackgroundColor(Qt::white, true);
	// Raises the line under the heading to the outer frame width if that is wider. The bottom
	// border of the last heading row is enough, because calcHorizontalLines() uses the wider of
	// the two borders that meet there.
	if (m_headerRows > 0 && m_cols > 0 && m_headerRows <= m_rows) {
		for (unsigned c = 0; c < m_cols; ++c)
			m_cells[c][m_headerRows - 1].setBorderWidth(TableCell::Bottom, prepare.outerFrameWidth);
	}
	m_adjusted = false;
}


void Table::set(unsigned rows, unsigned cols, double width, double outerFrameWidth, double innerFrameWidth,
				const QColor & backgroundColor)
{
	TablePrepare prepare;
	prepare.rows = rows;
	prepare.cols = cols;
	prepare.width = width;
	prepare.outerFrameWidth = outerFrameWidth;
	prepare.innerFrameWidth = innerFrameWidth;
	prepare.backgroundColor = backgroundColor;
	set(prepare);
}


// Fills a grid from text lists; the first data line sets the column count, and empty data leaves
// the old table untouched. A heading row or column shifts the data by one. Painting hands the
// texts to setHtml(), so markup characters in the data act as markup.
void Table::init(double outerFrameWidth, double innerFrameWidth, double width, const QStringList & horiHeader,
				 const QStringList & vertiHeader, const QList<QStringList> & data, const QColor & rowColor)
{
	Q_ASSERT(!data.isEmpty());
	if (data.isEmpty())
		return;
	const unsigned dataCols = (unsigned)data.front().size();
	const unsigned dataRows = (unsigned)data.size();
	const unsigned rowOffset = horiHeader.isEmpty() ? 0 : 1;
	const unsigned rows = dataRows + rowOffset;
	Q_ASSERT(horiHeader.isEmpty() || (unsigned)horiHeader.size() == dataCols);
	Q_ASSERT(vertiHeader.isEmpty() || (unsigned)vertiHeader.size() == rows);
	const unsigned colOffset = vertiHeader.isEmpty() ? 0 : 1;
	const unsigned cols = dataCols + colOffset;

	set(rows, cols, width, outerFrameWidth, innerFrameWidth, Qt::white);

	if (rowOffset == 1) {
		for (unsigned c = 0; c < dataCols && c < (unsigned)horiHeader.size(); ++c)
			setCellText(c + colOffset, 0, "<b>" + horiHeader[(int)c] + "</b>", Qt::AlignCenter);
	}
	if (colOffset == 1) {
		for (unsigned r = rowOffset; r < rows; ++r) {
			unsigned i = r - rowOffset;
			if (i >= (unsigned)vertiHeader.size())
				break;
			setCellText(0, r, "<b>" + vertiHeader[(int)i] + "</b>", Qt::AlignLeft);
			if (r % 2 == 1)
				m_cells[0][r].setBackgroundColor(rowColor);
		}
	}
	for (unsigned r = 0; r < dataRows; ++r) {
		const QStringList & line = data[(int)r];
		Q_ASSERT((unsigned)line.size() == dataCols);
		const unsigned tr = r + rowOffset;
		for (unsigned c = 0; c < dataCols && c < (unsigned)line.size(); ++c) {
			setCellText(c + colOffset, tr, line[(int)c], Qt::AlignLeft);
			// Striping counts the heading row: with a heading and three data rows, rows 1 and 3
			// are coloured.
			if (tr % 2 == 1)
				m_cells[c + colOffset][tr].setBackgroundColor(rowColor);
		}
	}
	m_adjusted = false;
	emit changed();
}


void Table::setCellText(unsigned col, unsigned row, const QString & text, Qt::Alignment alignment) {
	if (!cellInside(col, row, "setCellText"))
		return;
	TableCell & c = m_cells[col][row];
	c.setText(text);
	c.setAlignment(alignment);
	m_adjusted = false;
	emit changed();
}


// Handing out a writable reference counts as a change, so the layout is dropped at once. A
// reference kept beyond the next adjust() can alter the cell without that effect; fetch it again
// for each change. Outside the table the shared m_defaultCell is returned, so writes to it never
// reach the grid.
TableCell & Table::cell(unsigned col, unsigned row) {
	if (!cellInside(col, row, "cell"))
		return m_defaultCell;
	m_adjusted = false;
	return m_cells[col][row];
}


const TableCell & Table::cell(unsigned col, unsigned row) const {
	if (!cellInside(col, row, "cell"))
		return m_defaultCell;
	return m_cells[col][row];
}


void Table::setSpacing(double spacing) {
	if (spacing == m_spacing)
		return;
	m_spacing = spacing;
	m_adjusted = false;
	emit changed();
}


void Table::setMargin(double margin) {
	if (margin == m_margin)
		return;
	m_margin = margin;
	m_adjusted = false;
	emit changed();
}


void Table::setOuterFrameWidth(double width) {
	width = std::max(0.0, width);
	if (width == m_outerFrameWidth)
		return;
	m_outerFrameWidth = width;
	m_adjusted = false;
	emit changed();
}


// Resets the four borders of each cell, so borders made by setColumnBorderWidth() or frameRect()
// must be set afterwards. An equal width returns first and leaves such borders alone.
void Table::setInnerFrameWidth(double width) {
	width = std::max(0.0, width);
	if (width == m_innerFrameWidth)
		return;
	m_innerFrameWidth = width;
	for (std::vector<TableCell> & column : m_cells)
		for (TableCell & c : column)
			c.setBorderWidth(TableCell::Left | TableCell::Right | TableCell::Top | TableCell::Bottom, width);
	m_adjusted = false;
	emit changed();
}


// Sets both borders that meet at the edge between leftCol and its right neighbour:
// calcVerticalLines() draws the wider one, so narrowing just one side would show no effect. The
// last column has no such neighbour and is refused.
void Table::setColumnBorderWidth(unsigned leftCol, unsigned rowStart, unsigned rowEnd, double width) {
	if (leftCol + 1 >= m_cols || rowEnd < rowStart)
		return;
	rowEnd = std::min(rowEnd, m_rows == 0 ? 0 : m_rows - 1);
	for (unsigned r = rowStart; r <= rowEnd && r < m_rows; ++r) {
		m_cells[leftCol][r].setBorderWidth(TableCell::Right, width);
		m_cells[leftCol + 1][r].setBorderWidth(TableCell::Left, width);
	}
}


// Frames a block of cells by setting only their outward borders; a neighbour outside with a wider
// border still decides the line. Access goes through cell(), so indexes outside the table only
// give warnings.
void Table::frameRect(Table & table, unsigned leftCol, unsigned rightCol, unsigned topRow, unsigned bottomRow,
					  int width)
{
	for (unsigned r = topRow; r <= bottomRow; ++r) {
		table.cell(leftCol, r).setBorderWidth(TableCell::Left, width);
		table.cell(rightCol, r).setBorderWidth(TableCell::Right, width);
	}
	for (unsigned c = leftCol; c <= rightCol; ++c) {
		table.cell(c, topRow).setBorderWidth(TableCell::Top, width);
		table.cell(c, bottomRow).setBorderWidth(TableCell::Bottom, width);
	}
}


// A negative value leaves that side alone, so left 4 and right -1 changes the left margin only.
void Table::setColumnMargins(unsigned col, double left, double right) {
	if (col >= m_cols)
		return;
	for (TableCell & c : m_cells[col]) {
		if (left >= 0)
			c.setLeftMargin(left);
		if (right >= 0)
			c.setRightMargin(right);
	}
}


void Table::setRowMargins(unsigned row, double top, double bottom) {
	if (row >= m_rows)
		return;
	for (std::vector<TableCell> & column : m_cells) {
		if (top >= 0)
			column[row].setTopMargin(top);
		if (bottom >= 0)
			column[row].setBottomMargin(bottom);
	}
}


void Table::setBackgroundColor(const QColor & color, bool alsoCells) {
	if (color != m_backgroundColor)
		m_backgroundColor = color;
	if (alsoCells) {
		for (std::vector<TableCell> & column : m_cells)
			for (TableCell & c : column)
				c.setBackgroundColor(color);
	}
}


// Shared rule of column and row formats: TableWidth/Unknown cannot be set, an
// unchanged type is ignored unless it is Fixed (whose size may change).
static bool applySizeFormat(CellSizeFormater & format, CellSizeFormater::FormatType type, double value) {
	if (type == CellSizeFormater::TableWidth || type == CellSizeFormater::Unknown)
		return false;
	if (type == format.type && type != CellSizeFormater::Fixed)
		return false;
	format.type = type;
	if (type == CellSizeFormater::Fixed)
		format.fixedSize = value;
	return true;
}


void Table::setColumnSizeFormat(unsigned col, CellSizeFormater::FormatType type, double value) {
	if (col >= m_cols)
		return;
	if (!applySizeFormat(m_columnFormats[(int)col], type, value))
		return;
	m_adjusted = false;
	emit changed();
}


void Table::setRowSizeFormat(unsigned row, CellSizeFormater::FormatType type, double value) {
	if (row >= m_rows)
		return;
	if (!applySizeFormat(m_rowFormats[(int)row], type, value))
		return;
	m_adjusted = false;
	emit changed();
}


double Table::columnSize(unsigned col) const {
	return col < (unsigned)m_columnFormats.size() ? m_columnFormats[(int)col].size : 0;
}


double Table::rowSize(unsigned row) const {
	return row < (unsigned)m_rowFormats.size() ? m_rowFormats[(int)row].size : 0;
}


CellSizeFormater::FormatType Table::columnSizeFormat(unsigned col) const {
	return col < (unsigned)m_columnFormats.size() ? m_columnFormats[(int)col].type : CellSizeFormater::Unknown;
}


CellSizeFormater::FormatType Table::rowSizeFormat(unsigned row) const {
	return row < (unsigned)m_rowFormats.size() ? m_rowFormats[(int)row].type : CellSizeFormater::Unknown;
}


// Percentages refer to the table width at the time of the call, so setTableSize() must come first
// and a later width does not rescale them: 25 at width 400 gives a fixed 100. Columns with a
// missing, zero or negative entry become AutoMinimum.
void Table::setFixedColumnSizes(const std::vector<double> & percent) {
	const int width = m_tableSize.width();
	for (unsigned c = 0; c < (unsigned)m_columnFormats.size(); ++c) {
		CellSizeFormater & f = m_columnFormats[(int)c];
		if (c < percent.size() && percent[c] > 0) {
			f.type = CellSizeFormater::Fixed;
			f.fixedSize = width * percent[c] / 100.0;
		}
		else {
			f.type = CellSizeFormater::AutoMinimum;
		}
	}
	m_adjusted = false;
	emit changed();
}


// Registers a block whose last column and row are inclusive: column 1 with 3 columns ends at 3.
// The text direction is copied from the top-left cell now, so vertical text must be set before
// merging. Cells already merged are refused before a flag is set, so a failed call changes
// nothing.
bool Table::mergeCells(unsigned col, unsigned row, unsigned numCols, unsigned numRows) {
	if (numCols == 0 || numRows == 0 || (numCols < 2 && numRows < 2))
		return false;
	// written as subtractions so that huge counts cannot wrap around
	if (col >= m_cols || row >= m_rows || numCols > m_cols - col || numRows > m_rows - row)
		return false;
	for (unsigned c = col; c < col + numCols; ++c)
		for (unsigned r = row; r < row + numRows; ++r)
			if (m_cells[c][r].merged())
				return false;
	for (unsigned c = col; c < col + numCols; ++c)
		for (unsigned r = row; r < row + numRows; ++r)
			m_cells[c][r].setMerged(true);
	m_mergedCells.append(MergedCells(col, row, col + numCols - 1, row + numRows - 1,
									 m_cells[col][row].verticalText()));
	m_adjusted = false;
	return true;
}


int Table::mergeIndex(unsigned col, unsigned row) const {
	for (int i = 0; i < m_mergedCells.size(); ++i)
		if (m_mergedCells[i].contains(col, row))
			return i;
	return -1;
}


bool Table::multiColMerge(unsigned col, unsigned row) const {
	int i = mergeIndex(col, row);
	return i >= 0 && m_mergedCells[i].lastCol > m_mergedCells[i].firstCol;
}


bool Table::multiRowMerge(unsigned col, unsigned row) const {
	int i = mergeIndex(col, row);
	return i >= 0 && m_mergedCells[i].lastRow > m_mergedCells[i].firstRow;
}


// For a cell in a block both spans are those of the whole block, even when the cell is covered; a
// 2 by 3 block has one origin and five covered cells. An index outside the table returns false and
// leaves the output arguments unset.
bool Table::cellSpan(unsigned col, unsigned row, unsigned & rowSpan, unsigned & colSpan, bool & covered,
					 bool & isMergeOrigin) const
{
	if (col >= m_cols || row >= m_rows)
		return false;
	int i = mergeIndex(col, row);
	if (i < 0) {
		rowSpan = 1;
		colSpan = 1;
		covered = false;
		isMergeOrigin = false;
		return true;
	}
	const MergedCells & b = m_mergedCells[i];
	rowSpan = b.lastRow - b.firstRow + 1;
	colSpan = b.lastCol - b.firstCol + 1;
	isMergeOrigin = (col == b.firstCol && row == b.firstRow);
	covered = !isMergeOrigin;
	return true;
}


void Table::setDefaultFont(const QFont & font) {
	m_document->setDefaultFont(font);
	m_adjusted = false;
	emit changed();
}


QFont Table::defaultFont() const {
	return m_document->defaultFont();
}


void Table::setDefaultStyleSheet(const QString & styleSheet) {
	if (styleSheet == m_document->defaultStyleSheet())
		return;
	m_document->setDefaultStyleSheet(styleSheet);
	m_adjusted = false;
	emit changed();
}


void Table::setTableSize(QSize size) {
	if (size == m_tableSize)
		return;
	m_tableSize = size;
	m_adjusted = false;
	emit changed();
}


void Table::repaint() {
	emit changed();
}

// *** Layout ***

double Table::cellWidthSpace(const TableCell & cell) const {
	return (2 * m_spacing + cell.leftMargin() + cell.rightMargin()) * m_scale;
}


double Table::cellHeightSpace(const TableCell & cell) const {
	return (2 * m_spacing + cell.topMargin() + cell.bottomMargin()) * m_scale;
}


QSizeF Table::mergedTextSize(const MergedCells & block, double maxWidth) {
	return m_cells[block.firstCol][block.firstRow].textSize(maxWidth, m_directTextLayout);
}


// Runs the layout in a fixed order, since each step feeds the next: natural widths, merged blocks
// widening them, final column widths, heights measured at those widths, and at last positions and
// lines. It does nothing while m_adjusted is true, so whatever changes an input must clear that
// flag.
void Table::adjust(QPaintDevice * device) {
	if (m_adjusted)
		return;
	if (device != nullptr)
		m_document->documentLayout()->setPaintDevice(device);

	m_scale = 1;
	QScreen * screen = QGuiApplication::primaryScreen();
	// Spacing, margins and lines grow with the device resolution: a 600 dpi printer beside a 96
	// dpi screen gives 6.25. Without a device the factor stays 1.
	if (device != nullptr && screen != nullptr && screen->logicalDotsPerInchX() > 0)
		m_scale = device->logicalDpiX() / screen->logicalDotsPerInchX();

	setPaintProperties();

	std::vector<double> widths;
	calcMaxCellWidthsUnmerged(widths);
	calcCellRectsMergedFromText(widths);
	// a table narrower than its own margins is laid out at zero width instead of negative sizes
	double tablewidth = std::max(0.0, m_tableSize.width() - 2 * m_margin * m_scale);
	double sum = 0;
	for (double w : widths)
		sum += w;
	if (widths.empty() || tablewidth >= sum)
		calcColumnWidthsExpanding(tablewidth, sum, widths);
	else
		calcColumnWidthsShrinking(tablewidth, sum, widths);
	calcCellRectsWidthMergedFromColWidth();

	// Heights come only now because wrapped text needs the final column and block widths.
	std::vector<double> heights;
	calcMaxCellHeightsUnmerged(heights);
	calcCellRectsHeightMergedFromRowHeights(heights);
	double tableheight = std::max(0.0, m_tableSize.height() - 2 * m_margin * m_scale);
	double hsum = 0;
	for (double h : heights)
		hsum += h;
	calcRowHeightsExpanding(tableheight, hsum, heights);

	// The height is a result: it is written back as the sum of the rows plus both margins, cut to
	// a whole number, while the width stays as requested.
	double total = 2 * m_margin * m_scale;
	for (const CellSizeFormater & f : m_rowFormats)
		total += f.size;
	m_tableSize.setHeight((int)total);

	setCellRects();
	setCellMaximumTextRects();
	calcHorizontalLines();
	calcVerticalLines();
	setCellRectsMerged();
	setCellMaximumTextRectsMerged();
	setCellTextRects();
	setCellTextRectsMerged();
	m_adjusted = true;
}


// Must precede the measuring, as it hands each cell the document. The step is 5 below 100 rows and
// rows / 20 from there, 20 for 400 rows; being static, it is shared by all tables.
void Table::setPaintProperties() {
	TextFrameInformations::m_pixelStep = m_rows < 100 ? 5 : (int)(m_rows / 20);
	for (std::vector<TableCell> & column : m_cells)
		for (TableCell & c : column)
			c.setPaintProperties(m_document, m_directTextLayout);
}


// Adds the widest text and the widest margin pair, even if they come from different cells: texts
// of 40 and 60, margins up to 6, spacing 2 and scale 1 give 60 + 4 + 6 = 70. Merged cells wait for
// the next step. A Fixed column takes its size as it stands, without scaling or spacing.
void Table::calcMaxCellWidthsUnmerged(std::vector<double> & widths) {
	widths.assign(m_cols, 0.0);
	for (unsigned c = 0; c < m_cols; ++c) {
		double margins = 0;
		double textWidth = 0;
		for (TableCell & cell : m_cells[c]) {
			if (cell.merged())
				continue;
			margins = std::max(margins, cell.leftMargin() + cell.rightMargin());
			if (m_columnFormats[(int)c].type != CellSizeFormater::Fixed)
				textWidth = std::max(textWidth, cell.textSize(-1, m_directTextLayout).width());
		}
		if (m_columnFormats[(int)c].type == CellSizeFormater::Fixed)
			widths[c] = m_columnFormats[(int)c].fixedSize;
		else
			widths[c] = textWidth + (2 * m_spacing + margins) * m_scale;
	}
}


// Widens the columns under a block when its text needs more room, in equal parts over those not
// Fixed. Two columns of 30 with spacing 2, no margins, scale 1 and a text of 80 give 60 - 4 - 80 =
// -24, so each grows by 12. If all are Fixed, growable is 0 and nothing is divided.
void Table::calcCellRectsMergedFromText(std::vector<double> & widths) {
	for (MergedCells & block : m_mergedCells) {
		double sum = 0;
		unsigned growable = 0;
		for (unsigned c = block.firstCol; c <= block.lastCol; ++c) {
			sum += widths[c];
			if (m_columnFormats[(int)c].type != CellSizeFormater::Fixed)
				++growable;
		}
		const QSizeF t = mergedTextSize(block, -1);
		const TableCell & first = m_cells[block.firstCol][block.firstRow];
		const TableCell & last = m_cells[block.lastCol][block.firstRow];
		const double deficit = sum - (first.leftMargin() + last.rightMargin() + 2 * m_spacing) * m_scale - t.width();
		if (deficit < 0 && growable > 0) {
			const double grow = -deficit / growable;
			sum = 0;
			for (unsigned c = block.firstCol; c <= block.lastCol; ++c) {
				if (m_columnFormats[(int)c].type != CellSizeFormater::Fixed)
					widths[c] += grow;
				sum += widths[c];
			}
		}
		block.cellRect = QRectF(0, 0, sum, t.height());
	}
}


// Spare width is divided by the number of all columns, yet only TableWidth and Unknown ones take
// their part. With 300 available and natural widths 50 and 100, each gains 75; were the second
// AutoMinimum, it would stay at 100 and the columns would end 75 short of the width.
void Table::calcColumnWidthsExpanding(double tablewidth, double sum, const std::vector<double> & widths) {
	const double extra = tablewidth - sum;
	for (unsigned c = 0; c < m_cols && c < widths.size(); ++c) {
		CellSizeFormater & f = m_columnFormats[(int)c];
		switch (f.type) {
			case CellSizeFormater::TableWidth:
			case CellSizeFormater::Unknown:		f.size = extra / m_cols + widths[c]; break;
			case CellSizeFormater::AutoMinimum:	f.size = widths[c]; break;
			case CellSizeFormater::Fixed:		f.size = f.fixedSize; break;
		}
	}
}


void Table::calcColumnWidthsShrinking(double tablewidth, double sum, const std::vector<double> & widths) {
	if (m_cols == 0 || widths.size() < m_cols)
		return;
	const double excess = sum - tablewidth;
	double avail = tablewidth;
	double limit = tablewidth / m_cols;
	std::vector<double> s(widths.begin(), widths.begin() + m_cols);
	std::sort(s.begin(), s.end(), std::greater<double>());
	if (m_cols >= 2) {
		double acc = 0;
		for (unsigned i = 1; i < m_cols; ++i) {
			acc += s[0] - s[i];
			if (acc >= excess) {
				double rest = 0;
				for (unsigned j = i; j < m_cols; ++j)
					rest += s[j];
				avail = tablewidth - rest;
				limit = avail / i;
				break;
			}
		}
	}
	// One limit holds for all columns: those below it keep their natural width, wider ones are cut
	// to it. The format plays no part here, so a Fixed column is cut like the others.
	for (unsigned c = 0; c < m_cols; ++c)
		m_columnFormats[(int)c].size = std::min(widths[c], limit);
}


void Table::calcCellRectsWidthMergedFromColWidth() {
	for (MergedCells & block : m_mergedCells) {
		double sum = 0;
		for (unsigned c = block.firstCol; c <= block.lastCol; ++c)
			sum += m_columnFormats[(int)c].size;
		block.cellRect = QRectF(0, 0, sum, 0);
	}
}


// Measures horizontal text at the width left in its column. A row in which all cells are merged
// gets only twice the spacing, 4 with spacing 2 and scale 1, until the blocks raise it.
void Table::calcMaxCellHeightsUnmerged(std::vector<double> & heights) {
	heights.assign(m_rows, 0.0);
	for (unsigned r = 0; r < m_rows; ++r) {
		double margins = 0;
		double h = 0;
		for (unsigned c = 0; c < m_cols; ++c) {
			TableCell & cell = m_cells[c][r];
			if (cell.merged())
				continue;
			margins = std::max(margins, cell.topMargin() + cell.bottomMargin());
			double w;
			if (cell.verticalText())
				w = m_rowFormats[(int)r].size - cellHeightSpace(cell);
			else
				w = m_columnFormats[(int)c].size - cellWidthSpace(cell);
			h = std::max(h, cell.textSize(w, m_directTextLayout).height());
		}
		heights[r] = (2 * m_spacing + margins) * m_scale + h;
	}
}


// Works like the widening of columns, but shares the lack among all rows of the block: rows 20 and
// 20, spacing 2, no margins, scale 1 and a text 60 high lack 24, so each becomes 32.
void Table::calcCellRectsHeightMergedFromRowHeights(std::vector<double> & heights) {
	for (MergedCells & block : m_mergedCells) {
		double sum = 0;
		for (unsigned r = block.firstRow; r <= block.lastRow; ++r)
			sum += heights[r];
		const TableCell & first = m_cells[block.firstCol][block.firstRow];
		const QSizeF t = mergedTextSize(block, block.verticalText ? -1 : block.cellRect.width());
		const double deficit = sum - (2 * m_spacing + first.topMargin() + first.bottomMargin()) * m_scale - t.height();
		if (deficit < 0) {
			const double grow = -deficit / (block.lastRow - block.firstRow + 1);
			sum = 0;
			for (unsigned r = block.firstRow; r <= block.lastRow; ++r) {
				heights[r] += grow;
				sum += heights[r];
			}
		}
		block.cellRect = QRectF(0, 0, block.cellRect.width(), sum);
	}
}


// Rows are not shrunk to a requested height: extra is held at 0 or more and AutoMinimum rows keep
// their content height, so a table can come out taller than asked. A Fixed row takes its size even
// if the text needs more.
void Table::calcRowHeightsExpanding(double tableheight, double sum, const std::vector<double> & heights) {
	const double extra = std::max(0.0, tableheight - sum);
	for (unsigned r = 0; r < m_rows && r < heights.size(); ++r) {
		CellSizeFormater & f = m_rowFormats[(int)r];
		switch (f.type) {
			case CellSizeFormater::TableWidth:
			case CellSizeFormater::Unknown:		f.size = extra / m_rows + heights[r]; break;
			case CellSizeFormater::AutoMinimum:	f.size = heights[r]; break;
			case CellSizeFormater::Fixed:		f.size = f.fixedSize; break;
		}
	}
}


// Neighbouring cells share their edge, as positions are running sums starting at the margin: at
// scale 1, margin 2 and widths 50 and 70 put the columns at 2 and 52 and the right edge at 122.
void Table::setCellRects() {
	const double origin = m_margin * m_scale;
	double x = origin;
	for (unsigned c = 0; c < m_cols; ++c) {
		const double w = m_columnFormats[(int)c].size;
		double y = origin;
		for (unsigned r = 0; r < m_rows; ++r) {
			const double h = m_rowFormats[(int)r].size;
			m_cells[c][r].setCellRect(QRectF(x, y, w, h));
			y += h;
		}
		x += w;
	}
}


// Room for the text inside a cell rectangle, given the four margins.
static QRectF textRoom(const QRectF & r, double spacing, double left, double right, double top, double bottom,
					   double f)
{
	// At f = 1 a cell of 100 by 20 with spacing 2 and margins of 3 leaves 90 by 10, starting 5 in
	// from the left and top. The size is not held at 0, so a tiny cell gives a negative one.
	return QRectF(r.x() + (spacing + left) * f, r.y() + (spacing + top) * f,
				  r.width() - (2 * spacing + left + right) * f, r.height() - (2 * spacing + top + bottom) * f);
}


void Table::setCellMaximumTextRects() {
	for (std::vector<TableCell> & column : m_cells) {
		for (TableCell & c : column) {
			QRectF room = textRoom(c.cellRect(), m_spacing, c.leftMargin(), c.rightMargin(), c.topMargin(),
								   c.bottomMargin(), m_scale);
			// Width and height are exchanged so that width is the length available along the text
			// in either direction; x and y stay as they were.
			if (c.verticalText())
				room = QRectF(room.x(), room.y(), room.height(), room.width());
			c.setMaxTextRect(room);
		}
	}
}


void Table::setCellRectsMerged() {
	for (MergedCells & block : m_mergedCells) {
		double w = 0;
		double h = 0;
		for (unsigned c = block.firstCol; c <= block.lastCol; ++c)
			w += m_columnFormats[(int)c].size;
		for (unsigned r = block.firstRow; r <= block.lastRow; ++r)
			h += m_rowFormats[(int)r].size;
		const QRectF first = m_cells[block.firstCol][block.firstRow].cellRect();
		block.cellRect = QRectF(first.x(), first.y(), w, h);
	}
}


// Each margin comes from a cell at that side of the block. Unlike single cells, vertical blocks
// keep their room unexchanged, which paintCellText() has to tell apart.
void Table::setCellMaximumTextRectsMerged() {
	for (MergedCells & block : m_mergedCells) {
		const TableCell & first = m_cells[block.firstCol][block.firstRow];
		const TableCell & right = m_cells[block.lastCol][block.firstRow];
		const TableCell & bottom = m_cells[block.firstCol][block.lastRow];
		block.maxTextRect = textRoom(block.cellRect, m_spacing, first.leftMargin(), right.rightMargin(),
									 first.topMargin(), bottom.bottomMargin(), m_scale);
	}
}


void Table::setCellTextRects() {
	for (std::vector<TableCell> & column : m_cells) {
		for (TableCell & c : column) {
			if (c.merged())
				continue;
			const QRectF room = c.maxTextRect();
			// vertical text runs along the cell's height, which the exchanged room holds as its width
			const QSizeF t = c.textSize(room.width(), m_directTextLayout);
			c.setTextRect(QRectF(room.topLeft(), t));
		}
	}
}


void Table::setCellTextRectsMerged() {
	for (MergedCells & block : m_mergedCells) {
		const QRectF room = block.maxTextRect;
		const QSizeF t = mergedTextSize(block, block.verticalText ? room.height() : room.width());
		block.textRect = QRectF(room.topLeft(), t);
	}
}


QRectF Table::tableRect(QPaintDevice * device, double width) {
	if (device == nullptr || m_verticalLines.isEmpty() || m_verticalLines.back().isEmpty())
		return QRectF();
	const int w = width > 0 ? (int)width : device->width();
	// A valid layout for this width is kept with its height; a new width gives a new
	// layout, so the rectangle always belongs to the width asked for.
	if (w != m_tableSize.width())
		m_adjusted = false;
	if (!m_adjusted) {
		m_tableSize = QSize(w, -1);
		adjust(device);
	}
	const QSizeF s = tableSize();
	return QRectF(0, 0, s.width(), s.height());
}


// Measured between the outer lines, so the table margin is not included and a finished layout is
// needed: lines at x 2 and 122 give 120.
QSizeF Table::tableSize() const {
	if (m_verticalLines.isEmpty() || m_verticalLines.front().isEmpty())
		return QSizeF(-1, -1);
	const QList<LineProperties> & left = m_verticalLines.front();
	const QList<LineProperties> & right = m_verticalLines.back();
	return QSizeF(right.front().line.x1() - left.front().line.x1(),
				  left.back().line.y2() - left.front().line.y1());
}


// Measures in the shared document and leaves its text and width changed there; painting refills
// both for each text.
QRectF Table::textRect(const QString & text, double width) const {
	if (text.isEmpty())
		return QRectF();
	m_document->setTextWidth(width);
	m_document->setDocumentMargin(0);
	m_document->setHtml(text);
	return QRectF(0, 0, m_document->idealWidth(), m_document->documentLayout()->documentSize().height());
}

// *** Painting ***

void Table::drawTable(QPainter * painter, const QPointF & position) {
	if (m_rows == 0 || m_cols == 0)
		return;
	if (painter == nullptr || painter->device() == nullptr)
		return;
	QPaintDevice * device = painter->device();

	// the stored size is that of the previous layout; before the first one it is unknown
	if (m_tableSize.width() > 0 && m_tableSize.height() > 0)
		painter->fillRect(QRectF(position, QSizeF(m_tableSize)), m_backgroundColor);

	if (m_tableSize.width() <= 0) {
		m_tableSize = QSize(device->width(), -1);
		m_adjusted = false;
	}
	adjust(device);
	// Fills and lines come before the texts, and the outer frame last so that nothing covers it.
	paintCellRects(painter, position);
	for (unsigned r = 0; r < m_rows; ++r)
		for (unsigned c = 0; c < m_cols; ++c)
			paintCellText(c, r, painter, position);

	if (m_outerFrameWidth > 0) {
		const QPen oldPen = painter->pen();
		const QBrush oldBrush = painter->brush();
		QPen pen = oldPen;
		pen.setWidthF(m_outerFrameWidth * m_scale);
		painter->setPen(pen);
		// only the outline: a brush set by the caller must not cover the table
		painter->setBrush(Qt::NoBrush);
		const QPointF topLeft = m_cells[0][0].cellRect().topLeft() + position;
		const QPointF bottomRight = m_cells[m_cols - 1][m_rows - 1].cellRect().bottomRight() + position;
		painter->drawRect(QRectF(topLeft, bottomRight));
		painter->setBrush(oldBrush);
		painter->setPen(oldPen);
	}
}


// All cells are filled before the first line is drawn, since a line lies centred on the edge and a
// later fill would cover half of it. Cells covered by a block are filled with their own colour
// too.
void Table::paintCellRects(QPainter * painter, const QPointF & position) {
	painter->save();
	for (const std::vector<TableCell> & column : m_cells)
		for (const TableCell & c : column)
			painter->fillRect(c.cellRect().translated(position), c.backgroundColor());

	QPen pen = painter->pen();
	pen.setJoinStyle(Qt::MiterJoin);
	auto drawLines = [&](const QList<QList<LineProperties> > & lists) {
		for (const QList<LineProperties> & lines : lists) {
			for (const LineProperties & l : lines) {
				const double w = l.width * m_scale;
				// A QPen of width 0 would still draw a one-pixel line, so absent borders must be
				// skipped.
				if (w <= 0)
					continue;
				pen.setWidthF(w);
				painter->setPen(pen);
				painter->drawLine(l.line.translated(position));
			}
		}
	};
	drawLines(m_horizontalLines);
	drawLines(m_verticalLines);
	painter->restore();
}


// lines[r] is the edge above row r, and lines[m_rows] the bottom edge of the table. Where two
// cells meet the wider border wins: 1 below the upper cell and 3 above the lower one give 3.
// Inside a block the width is 0, leaving only its outline.
void Table::calcHorizontalLines() {
	for (unsigned c = 0; c < m_cols && c < (unsigned)m_horizontalLines.size(); ++c) {
		QList<LineProperties> & lines = m_horizontalLines[(int)c];
		for (unsigned r = 0; r < m_rows; ++r) {
			const TableCell & cell = m_cells[c][r];
			double w = cell.borderWidth(TableCell::Top);
			if (r > 0)
				w = std::max(w, m_cells[c][r - 1].borderWidth(TableCell::Bottom));
			int block = mergeIndex(c, r);
			if (block >= 0 && m_mergedCells[block].firstRow != r)
				w = 0;
			const QRectF R = cell.cellRect();
			lines[(int)r].line = QLineF(R.left(), R.top(), R.right(), R.top());
			lines[(int)r].width = w;
		}
		if (m_rows > 0) {
			const TableCell & last = m_cells[c][m_rows - 1];
			const QRectF R = last.cellRect();
			lines[(int)m_rows].line = QLineF(R.left(), R.bottom(), R.right(), R.bottom());
			lines[(int)m_rows].width = last.borderWidth(TableCell::Bottom);
		}
	}
}


void Table::calcVerticalLines() {
	if ((unsigned)m_verticalLines.size() < m_cols + 1)
		return;
	for (unsigned c = 0; c < m_cols; ++c) {
		QList<LineProperties> & lines = m_verticalLines[(int)c];
		for (unsigned r = 0; r < m_rows; ++r) {
			const TableCell & cell = m_cells[c][r];
			double w = cell.borderWidth(TableCell::Left);
			if (c > 0)
				w = std::max(w, m_cells[c - 1][r].borderWidth(TableCell::Right));
			int block = mergeIndex(c, r);
			if (block >= 0 && m_mergedCells[block].firstCol != c)
				w = 0;
			const QRectF R = cell.cellRect();
			lines[(int)r].line = QLineF(R.left(), R.top(), R.left(), R.bottom());
			lines[(int)r].width = w;
		}
	}
	if (m_cols == 0)
		return;
	QList<LineProperties> & lines = m_verticalLines[(int)m_cols];
	for (unsigned r = 0; r < m_rows; ++r) {
		const TableCell & last = m_cells[m_cols - 1][r];
		const QRectF R = last.cellRect();
		lines[(int)r].line = QLineF(R.right(), R.top(), R.right(), R.bottom());
		lines[(int)r].width = last.borderWidth(TableCell::Right);
	}
}


void Table::paintCellText(unsigned col, unsigned row, QPainter * painter, const QPointF & position) {
	if (col >= m_cols || row >= m_rows || painter == nullptr)
		return;
	const TableCell & cell = m_cells[col][row];
	const QString t = cell.text();
	if (t.isEmpty())
		return;

	QRectF cellRect = cell.cellRect();
	QRectF textRect = cell.textRect();
	QRectF room = cell.maxTextRect();
	bool vertical = cell.verticalText();
	// a single vertical-text cell holds its room exchanged (along the text, across it)
	bool roomExchanged = vertical;
	int block = mergeIndex(col, row);
	if (block >= 0) {
		const MergedCells & b = m_mergedCells[block];
		cellRect = b.cellRect;
		textRect = b.textRect;
		room = b.maxTextRect;
		roomExchanged = false;
	}
	const double textW = textRect.width();
	const double textH = textRect.height();
	// Overflow is tested along the reading direction only; it switches clipping on and, for
	// horizontal text, turns the document's own alignment off.
	const bool overflow = vertical ? textH > cellRect.height() : textW > cellRect.width();
	const Qt::Alignment A = cell.alignment();
	const bool right = A & Qt::AlignRight;
	const bool hcenter = A & Qt::AlignHCenter;
	const bool bottom = A & Qt::AlignBottom;
	const bool vcenter = A & Qt::AlignVCenter;

	double layoutWidth;
	double x = room.x();
	double y = room.y();
	bool documentAligns = false;
	QRectF clip;
	if (!vertical) {
		const double roomW = room.width();
		const double roomH = room.height();
		// The document can align each line within the full room as long as the text fits.
		// Otherwise it is laid out at its own width and, if centred, moved by hand; overflowing
		// right-aligned text starts at the left of the room.
		if (!overflow && (right || hcenter)) {
			documentAligns = true;
			layoutWidth = roomW;
		}
		else {
			layoutWidth = textW;
			if (hcenter)
				x = room.x() + (roomW - textW) / 2;
		}
		if (bottom)
			y = room.y() + roomH - textH;
		if (vcenter)
			y = room.y() + (roomH - textH) / 2;
		clip = QRectF(0, 0, roomW, roomH);
	}
	else {
		// textW is the extent across the cell, textH the length along the text (reading upwards)
		const double across = roomExchanged ? room.height() : room.width();
		const double along = roomExchanged ? room.width() : room.height();
		layoutWidth = textH;
		if (right)
			x = room.x() + across - textW;
		else if (hcenter)
			x = room.x() + (across - textW) / 2;
		// Vertical text starts at its lower end, so y is where it begins and it reaches up to y -
		// textH. In a room from 5 to 105 a text 40 long begins at 105, 75 or 45 for bottom, centre
		// or top.
		if (bottom)
			y = room.y() + along;
		else if (vcenter)
			y = room.y() + (along + textH) / 2;
		else
			y = room.y() + textH;
		y += cell.verticalOffset() * textH;
		// the room in the rotated coordinates of the text: u runs upwards, v to the right
		clip = QRectF(y - room.y() - along, room.x() - x, along, across);
	}
	// The offset is a fraction of the text height: 0.5 moves a text 12 high down by 6.
	if (!vertical)
		y += cell.verticalOffset() * textH;

	m_document->setTextWidth(layoutWidth);
	m_document->setDocumentMargin(0);
	const QString html = "<meta charset=\"utf-8\"/>" + t;
	m_document->setHtml(html);

	painter->save();
	painter->translate(position + QPointF(x, y));
	if (vertical)
		painter->rotate(-90);

	// The option is changed for this cell only and restored below; the document is shared, so the
	// next cell would inherit the alignment.
	const QTextOption oldOption = m_document->defaultTextOption();
	if (documentAligns) {
		QTextOption option = oldOption;
		option.setAlignment(Qt::Alignment((int)A & 0x1ff));
		m_document->setDefaultTextOption(option);
		m_document->setHtml(html);
	}

	QAbstractTextDocumentLayout::PaintContext ctx;
	// No text cursor, and black as the default text colour whatever the desktop palette says;
	// colours in the HTML still apply.
	ctx.cursorPosition = -1;
	for (int g = 0; g < QPalette::NColorGroups; ++g)
		ctx.palette.setColor(QPalette::ColorGroup(g), QPalette::Text, Qt::black);
	painter->save();
	if (overflow && clip.width() > 0 && clip.height() > 0) {
		ctx.clip = clip;
		painter->setClipRect(clip, Qt::ReplaceClip);
	}
	m_document->documentLayout()->draw(painter, ctx);
	painter->restore();

	m_document->setDefaultTextOption(oldOption);
	painter->restore();
}


// *** Splitting ***

std::vector<unsigned> Table::fittingTableRows(QPaintDevice * /*device*/, double firstHeight, double otherHeight) const {
	if (m_rows == 0 || m_cols == 0)
		return std::vector<unsigned>{0};
	if (tableSize().height() <= firstHeight)
		return std::vector<unsigned>{m_rows - 1};

	const unsigned headerRows = std::min(m_headerRows, m_rows);
	double header = 0;
	for (unsigned r = 0; r < headerRows; ++r)
		header += m_cells[0][r].cellRect().height();
	// Each piece repeats the heading, so the heading height and the frame are charged anew to
	// each.
	const double base = m_outerFrameWidth + header;

	std::vector<unsigned> ends;
	double acc = base;
	for (unsigned r = headerRows; r < m_rows; ++r) {
		const double h = m_cells[0][r].cellRect().height();
		acc += h;
		const double need = acc + m_outerFrameWidth;
		const double limit = ends.empty() ? firstHeight : otherHeight;
		// Row r does not fit, so the piece ends before it and r opens the next one. With a heading
		// of 20, five rows of 30, no frame and both limits 100, the sums 50, 80, 110 end the first
		// piece at row 2; the result is 2, 4, 5. Reaching the limit exactly already counts as too
		// high.
		if (need >= limit) {
			ends.push_back(r == 0 ? 0 : r - 1);
			acc = base + h;
		}
	}
	ends.push_back(m_rows - 1);
	return ends;
}


// Turns the row ends into laid-out tables owned by the caller. They draw with this table's
// document and have its QObject parent, so they must be destroyed before either of these. start
// moves on only when a piece was made, so a skipped end leaves its rows to the next piece.
std::vector<std::unique_ptr<Table>> Table::fittingTables(QPaintDevice * device, double firstHeight,
														  double otherHeight)
{
	std::vector<std::unique_ptr<Table>> tables;
	const std::vector<unsigned> ends = fittingTableRows(device, firstHeight, otherHeight);
	unsigned start = 0;
	for (unsigned e : ends) {
		// a piece of heading rows only is repeated by the next piece anyway; but a table
		// made of heading rows alone must still give one piece instead of vanishing
		if (e < start || (e < m_headerRows && e + 1 < m_rows))
			continue;
		std::unique_ptr<Table> sub = createSubTable(start, e);
		if (sub == nullptr)
			continue;
		sub->adjust(device);
		tables.push_back(std::move(sub));
		start = e + 1;
	}
	return tables;
}


// Builds a table from the heading rows followed by rows firstRow to lastRow, both inclusive; null
// for an invalid range. With one heading row, rows 5 to 9 give 1 + 5 = 6 rows, and a piece from 0
// to 4 gives 5, as the heading is already part of it.
std::unique_ptr<Table> Table::createSubTable(unsigned firstRow, unsigned lastRow) {
	if (lastRow < firstRow || lastRow >= m_rows)
		return nullptr;
	std::unique_ptr<Table> sub(new Table(m_document, m_directTextLayout, m_tableSize, parent()));

	const unsigned h = std::min(m_headerRows, m_rows);
	const bool startsInHeading = h > 0 && firstRow < h;
	const unsigned rows = startsInHeading ? lastRow + 1 : h + (lastRow - firstRow + 1);
	sub->setColumnsRows(m_cols, rows, m_headerRows);

	sub->m_backgroundColor = m_backgroundColor;
	sub->m_scale = m_scale;
	sub->m_spacing = m_spacing;
	sub->m_margin = m_margin;
	sub->m_outerFrameWidth = m_outerFrameWidth;
	sub->m_innerFrameWidth = m_innerFrameWidth;
	sub->m_columnFormats = m_columnFormats;

	// Source row s lands in target row h: with h = 1 and firstRow 5, row 7 becomes 1 + 7 - 5 = 3.
	const unsigned s = startsInHeading ? h : firstRow;
	for (unsigned c = 0; c < m_cols; ++c) {
		for (unsigned r = 0; r < h; ++r)
			sub->m_cells[c][r] = m_cells[c][r];
		for (unsigned r = s; r <= lastRow; ++r)
			sub->m_cells[c][h + r - s] = m_cells[c][r];
	}
	for (unsigned r = 0; r < h; ++r)
		sub->m_rowFormats[(int)r] = m_rowFormats[(int)r];
	for (unsigned r = s; r <= lastRow; ++r)
		sub->m_rowFormats[(int)(h + r - s)] = m_rowFormats[(int)r];

	// Blocks in the heading keep their rows, blocks inside the piece move with it: with h = 1 and
	// the piece starting at 5, rows 6 to 7 become 2 to 3. Blocks wholly outside the piece reach
	// the last branch, where the loops find no rows to change.
	const unsigned pieceStart = std::max(firstRow, h);
	for (const MergedCells & b : m_mergedCells) {
		MergedCells copy(b.firstCol, b.firstRow, b.lastCol, b.lastRow, b.verticalText);
		if (b.lastRow < h) {
			sub->m_mergedCells.append(copy);
		}
		else if (b.firstRow >= pieceStart && b.lastRow <= lastRow) {
			copy.firstRow = b.firstRow + h - pieceStart;
			copy.lastRow = b.lastRow + h - pieceStart;
			sub->m_mergedCells.append(copy);
		}
		else {
			// the block is cut by the piece: its copied cells become plain cells again, so
			// that their text is laid out instead of being painted without a text rectangle
			for (unsigned r = std::max(b.firstRow, pieceStart); r <= std::min(b.lastRow, lastRow); ++r)
				for (unsigned c = b.firstCol; c <= b.lastCol; ++c)
					sub->m_cells[c][h + r - s].setMerged(false);
			if (b.firstRow < h)
				for (unsigned r = b.firstRow; r < h; ++r)
					for (unsigned c = b.firstCol; c <= b.lastCol; ++c)
						sub->m_cells[c][r].setMerged(false);
		}
	}
	sub->m_adjusted = false;
	return sub;
}

} // namespace Pavix
