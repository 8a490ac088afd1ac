#ifndef Pavix_TextEditorExtendedH
#define Pavix_TextEditorExtendedH

#include <QColor>
#include <QList>
#include <QPlainTextEdit>

namespace Pavix {

class LineNumberAereaWidget;

/*! Plain-text editor for column-oriented text: fixed font, no wrapping, 0-based line numbers,
	current-line highlight, a coloured band of rows with a separator below, and column markers.
*/
class TextEditorExtended : public QPlainTextEdit {
public:
	struct ColumnMarker {
		/*! Pixel edges from the editor's measurements at the time of the call. */
		void updatePosition();

		TextEditorExtended *	m_editor = nullptr;
		int						m_row = 0;
		int						m_column = 0;
		int						m_width = 0;
		int						m_left = 0;
		int						m_right = 0;
		QColor					m_color = QColor(Qt::blue);
	};

	explicit TextEditorExtended(QWidget * parent = nullptr);
	~TextEditorExtended() override;

	/*! Colours rows start..end-1 and puts the separator at the top of row end; needs start < end < line count. */
	void colorRows(unsigned int start, unsigned int end, QColor color);
	void clearRowColoring();
	void addColumnMarker(int row, int column, int width, const QColor & color);
	void clearColumnMarker();

	QColor highlightColor() const { return m_highlightColor; }
	void setHighlightColor(const QColor & color) { m_highlightColor = color; }

	void highlightCurrentLine();
	int lineNumberAreaWidth();
	void updateLineNumberAreaWidth(int);
	void updateLineNumberArea(const QRect & rect, int dy);
	void lineNumberAreaPaintEvent(QPaintEvent * event);
	void updateHeightWidth();

	int lineHeight() const { return m_lineHeight; }
	int firstLineTop() const { return m_firstLineTop; }
	int charWidth() const { return m_charWidth; }
	int firstCharLeft() const { return m_firstCharLeft; }
	int rowColoringEnd() const { return m_rowColoringEnd; }
	const QList<ColumnMarker> & columnMarkers() const { return m_columnMarkers; }
	LineNumberAereaWidget * lineNumberArea() const { return m_lineNumberArea; }
	/*! Top of the separator line in viewport pixels, 0 when none is drawn. */
	int separatorTop() const;

protected:
	void paintEvent(QPaintEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

private:
	LineNumberAereaWidget *	m_lineNumberArea;
	int						m_rowColoringEnd = 0;
	QList<ColumnMarker>		m_columnMarkers;
	int						m_lineHeight = 0;
	int						m_firstLineTop = 0;
	int						m_charWidth = 0;
	int						m_firstCharLeft = 0;
	QColor					m_highlightColor = QColor(Qt::yellow);
};

} // namespace Pavix

#endif // Pavix_TextEditorExtendedH
