#ifndef Pavix_TableCellH
#define Pavix_TableCellH

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "Pavix_TextFrameInformations.h"

class QTextDocument;

namespace Pavix {

/*! One cell of a painted table: rich text with alignment, margins, border widths and
	background, plus the geometry the table layout writes into it.
*/
class TableCell {
public:
	/*! Border flags, may be combined. */
	enum CellBorder {
		Left	= 1,
		Right	= 2,
		Top		= 4,
		Bottom	= 8
	};

	/*! All four border widths are borderWidth (at least 0). */
	explicit TableCell(double borderWidth = 0);
	TableCell(const TableCell & other);
	TableCell & operator=(TableCell other);

	void Swap(TableCell & other);

	/*! Sets the width of every border whose flag is set in border. */
	void setBorderWidth(int border, double width);
	/*! Width of the border named by a single flag; 0 for any other value. */
	double borderWidth(int border) const;

	void setText(const QString & text) { m_text = text; }
	/*! The cell text; with a valid text colour wrapped into a colour span around the escaped text. */
	QString text() const;

	void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
	Qt::Alignment alignment() const { return m_alignment; }

	void setTextRect(const QRectF & rect) { m_textRect = rect; }
	QRectF textRect() const { return m_textRect; }
	void setMaxTextRect(const QRectF & rect) { m_maxTextRect = rect; }
	QRectF maxTextRect() const { return m_maxTextRect; }
	void setCellRect(const QRectF & rect) { m_cellRect = rect; }
	QRectF cellRect() const { return m_cellRect; }

	void setBackgroundColor(const QColor & color) { m_backgroundColor = color; }
	QColor backgroundColor() const { return m_backgroundColor; }

	void setLeftMargin(double margin) { m_leftMargin = margin; }
	double leftMargin() const { return m_leftMargin; }
	void setRightMargin(double margin) { m_rightMargin = margin; }
	double rightMargin() const { return m_rightMargin; }
	void setTopMargin(double margin) { m_topMargin = margin; }
	double topMargin() const { return m_topMargin; }
	void setBottomMargin(double margin) { m_bottomMargin = margin; }
	double bottomMargin() const { return m_bottomMargin; }

	/*! Extra downward shift of the painted text as a fraction of the text height. */
	void setVerticalOffset(double offset) { m_verticalOffset = offset; }
	double verticalOffset() const { return m_verticalOffset; }

	void setMerged(bool merged) { m_merged = merged; }
	bool merged() const { return m_merged; }

	/*! Text painted rotated by -90 degrees (reading upwards). */
	void setVerticalText(bool vertical) { m_verticalText = vertical; }
	bool verticalText() const { return m_verticalText; }

	/*! Colour for the whole text; an invalid colour means none. */
	void setTextColor(const QColor & color) { m_textColor = color; }
	QColor textColor() const { return m_textColor; }

	/*! Measures the text on the document (again only when the text changed). */
	void setPaintProperties(QTextDocument * document, bool withWidthTable);
	/*! (width, height) of the text laid out at maxWidth (negative: unbounded);
		transposed for vertical text. */
	QSizeF textSize(double maxWidth, bool direct);
	/*! Upper width bound of the layout entry for maxWidth (0 when measured directly). */
	double textMaxWidth(double maxWidth, bool direct);

	double					m_leftBorderWidth;
	double					m_rightBorderWidth;
	double					m_topBorderWidth;
	double					m_bottomBorderWidth;
	double					m_leftMargin = 0;
	double					m_rightMargin = 0;
	double					m_topMargin = 0;
	double					m_bottomMargin = 0;
	Qt::Alignment			m_alignment;
	QString					m_text;
	QRectF					m_textRect;
	QRectF					m_maxTextRect;
	QRectF					m_cellRect;
	QColor					m_backgroundColor = QColor(Qt::transparent);
	bool					m_merged = false;
	double					m_verticalOffset = 0;
	TextFrameInformations	m_textInformations;
	bool					m_verticalText = false;
	QColor					m_textColor;
};

} // namespace Pavix

#endif // Pavix_TableCellH
