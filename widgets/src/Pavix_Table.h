#ifndef Pavix_TableH
#define Pavix_TableH

#include <memory>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QStringList>

#include "Pavix_CellSizeFormater.h"
#include "Pavix_LineProperties.h"
#include "Pavix_MergedCells.h"
#include "Pavix_TableCell.h"
#include "Pavix_TableExportModel.h"
#include "Pavix_TablePrepare.h"

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace Pavix {

/*! A painted table of rich-text cells with merged blocks, size formats per column and
	row, margins, spacing, borders, an outer frame and a background.
	The table is laid out lazily for a paint device (adjust) and painted with drawTable;
	long tables are split into sub-tables that repeat the heading rows.
	All cell texts are measured and painted on one text document, which may be shared
	with other users of the same report frame; measuring and painting change its content.
	Indexes are zero-based, column first.
*/
class Table : public QObject {
	Q_OBJECT
public:
	/*! Uses document for all texts; creates and owns a document when it is null. */
	explicit Table(QTextDocument * document = nullptr, bool directTextLayout = false,
				   QSize size = QSize(-1, -1), QObject * parent = nullptr);
	~Table() override;

	/*! Empties the table and resets all settings (does not emit changed). */
	void clear();

	// *** Filling ***

	/*! Sets the grid size; an unchanged size keeps all cells, merges and formats. */
	void setColumnsRows(unsigned cols, unsigned rows, unsigned headerRows);
	void set(const TablePrepare & prepare);
	void set(unsigned rows, unsigned cols, double width, double outerFrameWidth, double innerFrameWidth,
			 const QColor & backgroundColor);
	/*! Fills the table from texts, one list per data row, with optional heading row and column;
		odd table rows get rowColor as background. */
	void init(double outerFrameWidth, double innerFrameWidth, double width, const QStringList & horiHeader,
			  const QStringList & vertiHeader, const QList<QStringList> & data, const QColor & rowColor);

	void setCellText(unsigned col, unsigned row, const QString & text, Qt::Alignment alignment = Qt::AlignLeft);
	/*! Cell for changing it (invalidates the layout); a spare cell for an index outside the table. */
	TableCell & cell(unsigned col, unsigned row);
	const TableCell & cell(unsigned col, unsigned row) const;

	unsigned columnCount() const { return m_cols; }
	unsigned rowCount() const { return m_rows; }
	unsigned headerRowCount() const { return m_headerRows; }

	void setSpacing(double spacing);
	double spacing() const { return m_spacing; }
	void setMargin(double margin);
	double margin() const { return m_margin; }
	void setOuterFrameWidth(double width);
	double outerFrameWidth() const { return m_outerFrameWidth; }
	/*! Also sets all borders of every cell to width. */
	void setInnerFrameWidth(double width);
	double innerFrameWidth() const { return m_innerFrameWidth; }

	/*! Right border of column leftCol and left border of column leftCol+1 in rows rowStart..rowEnd. */
	void setColumnBorderWidth(unsigned leftCol, unsigned rowStart, unsigned rowEnd, double width);
	/*! Borders around the block of columns leftCol..rightCol and rows topRow..bottomRow. */
	static void frameRect(Table & table, unsigned leftCol, unsigned rightCol, unsigned topRow, unsigned bottomRow,
						  int width);
	/*! Margins of all cells of a column or row; a negative value leaves that margin unchanged. */
	void setColumnMargins(unsigned col, double left, double right);
	void setRowMargins(unsigned row, double top, double bottom);

	void setBackgroundColor(const QColor & color, bool alsoCells);
	QColor backgroundColor() const { return m_backgroundColor; }

	void setColumnSizeFormat(unsigned col, CellSizeFormater::FormatType type, double value);
	void setRowSizeFormat(unsigned row, CellSizeFormater::FormatType type, double value);
	double columnSize(unsigned col) const;
	double rowSize(unsigned row) const;
	CellSizeFormater::FormatType columnSizeFormat(unsigned col) const;
	CellSizeFormater::FormatType rowSizeFormat(unsigned row) const;
	/*! Column i becomes Fixed at percent[i] % of the table width when percent[i] > 0,
		otherwise AutoMinimum. */
	void setFixedColumnSizes(const std::vector<double> & percent);

	// *** Merged blocks ***

	/*! Merges a block of at least two cells; false when it leaves the table or touches a merged cell. */
	bool mergeCells(unsigned col, unsigned row, unsigned numCols, unsigned numRows);
	/*! Position of the block holding the cell in the block list, or -1. */
	int mergeIndex(unsigned col, unsigned row) const;
	bool multiColMerge(unsigned col, unsigned row) const;
	bool multiRowMerge(unsigned col, unsigned row) const;
	/*! Spans of the cell's block (1 and 1 outside every block); false for a cell outside the table. */
	bool cellSpan(unsigned col, unsigned row, unsigned & rowSpan, unsigned & colSpan, bool & covered,
				  bool & isMergeOrigin) const;
	const QList<MergedCells> & mergedCells() const { return m_mergedCells; }

	void setDefaultFont(const QFont & font);
	QFont defaultFont() const;
	void setDefaultStyleSheet(const QString & styleSheet);
	void setTableSize(QSize size);
	QTextDocument * document() const { return m_document; }
	bool directTextLayout() const { return m_directTextLayout; }

	/*! Emits changed only. */
	void repaint();

	// *** Layout ***

	/*! Lays the table out for the device when the layout is invalid. */
	void adjust(QPaintDevice * device);
	bool isAdjusted() const { return m_adjusted; }
	double scale() const { return m_scale; }
	/*! Sets the width (the device width when width <= 0), lays out if needed and returns the grid rectangle. */
	QRectF tableRect(QPaintDevice * device, double width);
	/*! Extent of the grid from the current lines, (-1,-1) without lines or rows. */
	QSizeF tableSize() const;
	/*! The stored size: given width and the height computed by the last layout. */
	QSize storedTableSize() const { return m_tableSize; }
	/*! Rectangle at (0,0) that an HTML text needs on the table's document at the given width. */
	QRectF textRect(const QString & text, double width) const;

	double cellWidthSpace(const TableCell & cell) const;
	double cellHeightSpace(const TableCell & cell) const;

	// Layout steps, in the order adjust calls them.
	void setPaintProperties();
	void calcMaxCellWidthsUnmerged(std::vector<double> & widths);
	void calcCellRectsMergedFromText(std::vector<double> & widths);
	void calcColumnWidthsExpanding(double tablewidth, double sum, const std::vector<double> & widths);
	void calcColumnWidthsShrinking(double tablewidth, double sum, const std::vector<double> & widths);
	void calcCellRectsWidthMergedFromColWidth();
	void calcMaxCellHeightsUnmerged(std::vector<double> & heights);
	void calcCellRectsHeightMergedFromRowHeights(std::vector<double> & heights);
	void calcRowHeightsExpanding(double tableheight, double sum, const std::vector<double> & heights);
	void setCellRects();
	void setCellMaximumTextRects();
	void calcHorizontalLines();
	void calcVerticalLines();
	void setCellRectsMerged();
	void setCellMaximumTextRectsMerged();
	void setCellTextRects();
	void setCellTextRectsMerged();

	/*! Per column, the top line of each row and then the bottom line. */
	const QList<QList<LineProperties> > & horizontalLines() const { return m_horizontalLines; }
	/*! Per vertical line position (columns + 1), one segment per row. */
	const QList<QList<LineProperties> > & verticalLines() const { return m_verticalLines; }

	// *** Painting and splitting ***

	/*! Lays out for the painter's device if needed and paints the table with its origin at position. */
	void drawTable(QPainter * painter, const QPointF & position);
	/*! Cell backgrounds and grid lines. */
	void paintCellRects(QPainter * painter, const QPointF & position);
	/*! Text of one cell (indexes inside the table). */
	void paintCellText(unsigned col, unsigned row, QPainter * painter, const QPointF & position);

	/*! Last row of each piece when the first piece may be firstHeight high and the others otherHeight;
		uses the current layout. */
	std::vector<unsigned> fittingTableRows(QPaintDevice * device, double firstHeight, double otherHeight) const;
	/*! The pieces as new tables laid out for the device, on the same document and with the same
		parent (they must go before a parent does). */
	std::vector<std::unique_ptr<Table>> fittingTables(QPaintDevice * device, double firstHeight,
													  double otherHeight);
	/*! New table with the heading rows and the rows firstRow..lastRow; null for an invalid range. */
	std::unique_ptr<Table> createSubTable(unsigned firstRow, unsigned lastRow);

	// *** Format-neutral model (Pavix_TableExport.cpp) ***

	TableExportModel exportModel() const;
	bool setFromExportModel(const TableExportModel & model);

	static QJsonObject exportModelToJson(const TableExportModel & model);
	static QByteArray exportModelToJsonBytes(const TableExportModel & model, bool compact);
	static bool exportModelFromJson(const QJsonObject & object, TableExportModel & model);
	static bool exportModelFromJsonBytes(const QByteArray & bytes, TableExportModel & model);

signals:
	void changed();

private:
	bool cellInside(unsigned col, unsigned row, const char * operation) const;
	/*! Text size of the block's first cell. */
	QSizeF mergedTextSize(const MergedCells & block, double maxWidth);

	TableCell							m_defaultCell;
	/*! The document made here when none was given. */
	std::unique_ptr<QTextDocument>		m_ownDocument;
	QTextDocument						*m_document = nullptr;
	unsigned							m_cols = 0;
	unsigned							m_rows = 0;
	unsigned							m_headerRows = 0;
	std::vector<std::vector<TableCell> >	m_cells;
	QList<CellSizeFormater>				m_columnFormats;
	QList<CellSizeFormater>				m_rowFormats;
	double								m_spacing = 2;
	double								m_margin = 2;
	double								m_outerFrameWidth = 0;
	double								m_innerFrameWidth = 1;
	QColor								m_backgroundColor = QColor(Qt::transparent);
	QList<MergedCells>					m_mergedCells;
	QSize								m_tableSize;
	QList<QList<LineProperties> >		m_horizontalLines;
	QList<QList<LineProperties> >		m_verticalLines;
	double								m_scale = 1;
	bool								m_adjusted = false;
	bool								m_directTextLayout = false;
};

} // namespace Pavix

#endif // Pavix_TableH
