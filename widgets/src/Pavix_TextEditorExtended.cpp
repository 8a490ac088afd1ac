/*
 * Extends a plain text editor with a line number strip, a highlighted current line, coloured rows
 * and column markers. The strip is a child widget lying in the left viewport margin; editor
 * signals keep its width and scroll position in step with the text. Markers are placed by
 * character metrics that the constructor measures once on temporary text, and paintEvent draws
 * them over the text.
 */
#include "Pavix_TextEditorExtended.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

#include "Pavix_LineNumberAereaWidget.h"

namespace Pavix {

void TextEditorExtended::ColumnMarker::updatePosition() {
	// With firstCharLeft 4 and charWidth 8, column 10 and width 5 give left 84 and right 84 + 40 +
	// 4 = 128.
	m_left = m_editor->firstCharLeft() + m_column * m_editor->charWidth();
	m_right = m_left + m_width * m_editor->charWidth() + m_editor->firstCharLeft();
}


TextEditorExtended::TextEditorExtended(QWidget * parent) :
	QPlainTextEdit(parent),
	m_lineNumberArea(new LineNumberAereaWidget(this))
{
	connect(this, &QPlainTextEdit::blockCountChanged, this, [this](int n) { updateLineNumberAreaWidth(n); });
	connect(this, &QPlainTextEdit::updateRequest, this,
			[this](const QRect & r, int dy) { updateLineNumberArea(r, dy); });
	connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this]() { highlightCurrentLine(); });
	updateLineNumberAreaWidth(0);
	highlightCurrentLine();
	// Font and wrap mode must be set before updateHeightWidth, which measures the character cell
	// with whatever is active then.
	setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
	setLineWrapMode(QPlainTextEdit::NoWrap);
	updateHeightWidth();
}


TextEditorExtended::~TextEditorExtended() {
}


int TextEditorExtended::lineNumberAreaWidth() {
	int digits = 1;
	int n = qMax(1, blockCount());
	// Counts decimal digits: 120 goes to 12 and then 1, giving 3 digits. The strip therefore
	// widens when the block count reaches 10, 100 and so on.
	while (n >= 10) {
		n /= 10;
		++digits;
	}
	return 3 + digits * fontMetrics().horizontalAdvance(QLatin1Char('9'));
}


void TextEditorExtended::updateLineNumberAreaWidth(int) {
	setViewportMargins(lineNumberAreaWidth(), 0, 0, 0);
}


void TextEditorExtended::updateLineNumberArea(const QRect & rect, int dy) {
	// On scrolling, the existing pixels are shifted by dy; otherwise just the strip beside the
	// changed text is redrawn.
	if (dy != 0)
		m_lineNumberArea->scroll(0, dy);
	else
		m_lineNumberArea->update(0, rect.y(), m_lineNumberArea->width(), rect.height());
	if (rect.contains(viewport()->rect()))
		updateLineNumberAreaWidth(0);
}


void TextEditorExtended::resizeEvent(QResizeEvent * event) {
	QPlainTextEdit::resizeEvent(event);
	QRect cr = contentsRect();
	m_lineNumberArea->setGeometry(QRect(cr.left(), cr.top(), lineNumberAreaWidth(), cr.height()));
}


void TextEditorExtended::lineNumberAreaPaintEvent(QPaintEvent * event) {
	QPainter painter(m_lineNumberArea);
	painter.fillRect(event->rect(), Qt::lightGray);
	QTextBlock block = firstVisibleBlock();
	int number = block.blockNumber();
	// Block geometry is in document coordinates; contentOffset turns it into viewport coordinates.
	// From here on each block starts at the bottom of the one before, so top, bottom and number
	// must advance for skipped blocks too.
	int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
	int bottom = top + int(blockBoundingRect(block).height());
	const int w = m_lineNumberArea->width();
	const int h = fontMetrics().height();
	while (block.isValid() && top <= event->rect().bottom()) {
		if (block.isVisible() && bottom >= event->rect().top()) {
			painter.setPen(Qt::black);
			painter.drawText(0, top, w, h, Qt::AlignRight, QString::number(number));
		}
		block = block.next();
		top = bottom;
		bottom = top + int(blockBoundingRect(block).height());
		++number;
	}
}


void TextEditorExtended::highlightCurrentLine() {
	QList<QTextEdit::ExtraSelection> selections;
	if (!isReadOnly()) {
		QTextEdit::ExtraSelection sel;
		sel.format.setBackground(m_highlightColor.lighter(160));
		sel.format.setProperty(QTextFormat::FullWidthSelection, true);
		sel.cursor = textCursor();
		// Without this, a selection over several lines would highlight all of them instead of the
		// cursor's line.
		sel.cursor.clearSelection();
		selections.append(sel);
	}
	setExtraSelections(selections);
}


void TextEditorExtended::updateHeightWidth() {
	const QString probe("AAAAAAAAAAAAAAAAAA");
	appendPlainText(probe);
	appendPlainText(probe);

	QTextCursor c(document());
	c.setPosition(0);
	m_firstLineTop = cursorRect(c).top();
	c.movePosition(QTextCursor::Down);
	m_lineHeight = cursorRect(c).top() - m_firstLineTop;

	c.setPosition(0);
	m_firstCharLeft = cursorRect(c).left();
	c.movePosition(QTextCursor::Right);
	m_charWidth = cursorRect(c).left() - m_firstCharLeft;

	// Removes the probe from the end, one line per pass: first its text, then the line break
	// before it. In a document that was empty, the second pass finds no break and leaves it empty
	// again.
	for (int i = 0; i < 2; ++i) {
		QTextCursor e(document());
		e.movePosition(QTextCursor::End);
		e.select(QTextCursor::LineUnderCursor);
		e.removeSelectedText();
		e.deletePreviousChar();
	}
}


void TextEditorExtended::colorRows(unsigned int start, unsigned int end, QColor color) {
	// end is exclusive for the colour but must be an existing row. For start 2 and end 5 the
	// selection runs to the start of row 5, colouring rows 2 to 4, and separatorTop uses row 5 for
	// the line below them.
	if (start < end && int(end) < blockCount()) {
		m_rowColoringEnd = int(end);
		QTextEdit::ExtraSelection sel;
		sel.format.setBackground(QBrush(color));
		sel.format.setProperty(QTextFormat::FullWidthSelection, true);
		QTextCursor c(document());
		c.setPosition(0);
		c.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, int(start));
		c.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, int(end - start));
		sel.cursor = c;
		setExtraSelections(QList<QTextEdit::ExtraSelection>() << sel);
	}
	else
		clearRowColoring();
}


void TextEditorExtended::clearRowColoring() {
	setExtraSelections(QList<QTextEdit::ExtraSelection>());
}


void TextEditorExtended::addColumnMarker(int row, int column, int width, const QColor & color) {
	ColumnMarker m;
	m.m_editor = this;
	m.m_row = row;
	m.m_column = column;
	m.m_width = width;
	m.m_color = color;
	m.updatePosition();
	m_columnMarkers.append(m);
	repaint();
}


void TextEditorExtended::clearColumnMarker() {
	m_columnMarkers.clear();
	repaint();
}


int TextEditorExtended::separatorTop() const {
	if (m_rowColoringEnd <= 0)
		return 0;
	QTextCursor c(document());
	c.setPosition(0);
	c.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, m_rowColoringEnd);
	int top = cursorRect(c).top();
	// cursorRect is relative to the viewport, so a row scrolled out at the top gives a negative
	// value. The result 0 then means no separator, and the markers begin at the viewport's top
	// edge.
	return top > 0 ? top : 0;
}


void TextEditorExtended::paintEvent(QPaintEvent * event) {
	QPlainTextEdit::paintEvent(event);
	// The text lives on the viewport, so the painter must open there, and only after the base
	// class has drawn the text.
	QPainter p(viewport());
	const int y0 = separatorTop();
	if (y0 > 0) {
		p.save();
		p.setPen(QPen(QBrush(Qt::black), 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
		p.drawLine(0, y0, viewport()->width(), y0);
		p.restore();
	}
	for (const ColumnMarker & m : m_columnMarkers) {
		p.save();
		p.setPen(QPen(QBrush(m.m_color), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
		p.setBrush(Qt::NoBrush);
		// A QRect built from two points includes both corners, hence the -1 on the right and
		// bottom.
		p.drawRect(QRect(QPoint(m.m_left, y0), QPoint(m.m_right - 1, viewport()->height() - 1)));
		p.restore();
	}
}

} // namespace Pavix
