/*
 * Holds one table cell's borders, text and layout rectangles, and measures its text. Measuring
 * takes two steps: setPaintProperties hands the document and the finished text to
 * m_textInformations, then textSize and textMaxWidth query that object for a given width. A text
 * or colour changed in between does not reach the measurement until setPaintProperties runs again.
 */
#include "Pavix_TableCell.h"

#include <algorithm>
#include <utility>

namespace Pavix {

TableCell::TableCell(double borderWidth) :
	m_leftBorderWidth(borderWidth),
	m_rightBorderWidth(borderWidth),
	m_topBorderWidth(borderWidth),
	m_bottomBorderWidth(borderWidth)
{
}

TableCell::TableCell(const TableCell & other) = default;

// Taking the argument by value makes the copy before this cell is touched, so a copy that throws
// leaves the cell unchanged, and self-assignment needs no check.
TableCell & TableCell::operator=(TableCell other) {
	Swap(other);
	return *this;
}

// Assignment relies on this list: a field missing here would keep its old value after an
// assignment.
void TableCell::Swap(TableCell & other) {
	std::swap(m_leftBorderWidth, other.m_leftBorderWidth);
	std::swap(m_rightBorderWidth, other.m_rightBorderWidth);
	std::swap(m_topBorderWidth, other.m_topBorderWidth);
	std::swap(m_bottomBorderWidth, other.m_bottomBorderWidth);
	std::swap(m_leftMargin, other.m_leftMargin);
	std::swap(m_rightMargin, other.m_rightMargin);
	std::swap(m_topMargin, other.m_topMargin);
	std::swap(m_bottomMargin, other.m_bottomMargin);
	std::swap(m_alignment, other.m_alignment);
	m_text.swap(other.m_text);
	std::swap(m_textRect, other.m_textRect);
	std::swap(m_maxTextRect, other.m_maxTextRect);
	std::swap(m_cellRect, other.m_cellRect);
	std::swap(m_backgroundColor, other.m_backgroundColor);
	std::swap(m_merged, other.m_merged);
	std::swap(m_verticalOffset, other.m_verticalOffset);
	m_textInformations.Swap(other.m_textInformations);
	std::swap(m_verticalText, other.m_verticalText);
	std::swap(m_textColor, other.m_textColor);
}

// Negative widths are clamped to 0: a border cannot be thinner than nothing.
void TableCell::setBorderWidth(int border, double width) {
	// A NaN width also ends up as 0, because std::max returns its first argument when the
	// comparison fails.
	width = std::max(0.0, width);
	// Independent tests let one call set several borders through combined flags.
	if (border & Left)
		m_leftBorderWidth = width;
	if (border & Right)
		m_rightBorderWidth = width;
	if (border & Top)
		m_topBorderWidth = width;
	if (border & Bottom)
		m_bottomBorderWidth = width;
}

double TableCell::borderWidth(int border) const {
	switch (border) {
		case Left:		return m_leftBorderWidth;
		case Right:		return m_rightBorderWidth;
		case Top:		return m_topBorderWidth;
		case Bottom:	return m_bottomBorderWidth;
		// Unlike the setter, the lookup compares the whole value, so anything but a single border
		// gives 0.
		default:		return 0;
	}
}

QString TableCell::text() const {
	if (!m_textColor.isValid())
		return m_text;
	// Both values go into one arg call, so a "%1" inside the cell text is not replaced. With a
	// valid colour, markup in the text is escaped and shows literally; without one, it is passed
	// on unchanged.
	return QString("<span style=\"color:%1;\">%2</span>").arg(m_textColor.name(), m_text.toHtmlEscaped());
}

void TableCell::setPaintProperties(QTextDocument * document, bool withWidthTable) {
	m_textInformations.set(document, text(), withWidthTable);
}

QSizeF TableCell::textSize(double maxWidth, bool direct) {
	TextFrameInformations::TextFrameInfo info = m_textInformations.sizeForMaximumWidth(maxWidth, direct);
	// For vertical text maxWidth limits the line length before the swap: a layout 80 wide and 20
	// high is returned as 20 by 80.
	if (m_verticalText)
		return QSizeF(info.m_height, info.m_width);
	return QSizeF(info.m_width, info.m_height);
}

double TableCell::textMaxWidth(double maxWidth, bool direct) {
	return m_textInformations.sizeForMaximumWidth(maxWidth, direct).m_widthMax;
}

} // namespace Pavix
