/*
 * Exercises a plain text editor with a line number gutter, coloured row bands and column markers.
 * Expected positions are computed from the editor's own font measures, so the checks do not depend
 * on the font installed. Row bands and the current-line highlight share the editor's extra
 * selections and replace one another, while the end of the last valid band is remembered
 * separately.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QTextBlock>

#include <Pavix_LineNumberAereaWidget.h>
#include <Pavix_TextEditorExtended.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

// Joining leaves no line break at the end, so n lines give exactly n text blocks; a trailing one
// would add an empty block.
QString lines(int n) {
	QStringList l;
	for (int i = 0; i < n; ++i)
		l << QString("row %1 1234567890").arg(i);
	return l.join('\n');
}

} // namespace


TEST(TextEditorExtended, ConstructionAndGutter) {
	Pavix::TextEditorExtended ed;
	EXPECT_TRUE(ed.toPlainText().isEmpty());
	EXPECT_EQ(ed.blockCount(), 1);
	EXPECT_EQ(ed.lineWrapMode(), QPlainTextEdit::NoWrap);
	EXPECT_EQ(ed.font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
	EXPECT_GT(ed.lineHeight(), 0);
	EXPECT_GT(ed.charWidth(), 0);
	const int nine = ed.fontMetrics().horizontalAdvance('9');
	// The gutter is 3 pixels plus one width of '9' per digit of the line count: 9 lines need one
	// digit, 10 need two, 100 need three.
	EXPECT_EQ(ed.lineNumberAreaWidth(), 3 + nine);
	EXPECT_EQ(ed.lineNumberArea()->sizeHint(), QSize(3 + nine, 0));

	ed.setPlainText(lines(9));
	EXPECT_EQ(ed.lineNumberAreaWidth(), 3 + nine);
	ed.setPlainText(lines(10));
	EXPECT_EQ(ed.lineNumberAreaWidth(), 3 + 2 * nine);
	ed.setPlainText(lines(100));
	EXPECT_EQ(ed.lineNumberAreaWidth(), 3 + 3 * nine);
	EXPECT_EQ(ed.viewport()->geometry().left() - ed.contentsRect().left(), 3 + 3 * nine);

	// the probe lines are gone again also with existing text
	ed.setPlainText("keep\nme");
	ed.updateHeightWidth();
	EXPECT_EQ(ed.toPlainText(), QString("keep\nme"));
}


TEST(TextEditorExtended, RowColoringAndHighlight) {
	Pavix::TextEditorExtended ed;
	ed.resize(400, 400);
	ed.setPlainText(lines(10));
	ed.show();

	ed.colorRows(2, 5, Qt::cyan);
	ASSERT_EQ(ed.extraSelections().size(), 1);
	QTextCursor c = ed.extraSelections()[0].cursor;
	EXPECT_EQ(c.selectionStart(), ed.document()->findBlockByNumber(2).position());
	// The end row is exclusive: the selection stops where row 5 begins, so rows 2, 3 and 4 are
	// coloured.
	EXPECT_EQ(c.selectionEnd(), ed.document()->findBlockByNumber(5).position());
	EXPECT_EQ(ed.rowColoringEnd(), 5);
	EXPECT_GT(ed.separatorTop(), 0);

	// a cursor move replaces the band by the current-line highlight, the separator stays
	QTextCursor tc(ed.document()->findBlockByNumber(7));
	ed.setTextCursor(tc);
	ASSERT_EQ(ed.extraSelections().size(), 1);
	EXPECT_EQ(ed.extraSelections()[0].format.background().color(), QColor(Qt::yellow).lighter(160));
	EXPECT_EQ(ed.rowColoringEnd(), 5);

	struct Case { unsigned start, end; };
	// With 10 rows the end may be at most 9, so 10 is out of range; the other two ranges are empty
	// and reversed. Such a call removes the band but keeps the remembered end.
	for (Case k : {Case{0, 10}, Case{3, 3}, Case{5, 2}}) {
		ed.colorRows(2, 5, Qt::cyan);
		ed.colorRows(k.start, k.end, Qt::red);
		EXPECT_TRUE(ed.extraSelections().isEmpty()) << k.start << "-" << k.end;
		EXPECT_EQ(ed.rowColoringEnd(), 5);
	}

	ed.setReadOnly(true);
	ed.colorRows(1, 3, Qt::cyan);
	// When read-only, a cursor move still clears the band but sets no current-line highlight.
	ed.setTextCursor(QTextCursor(ed.document()->findBlockByNumber(8)));
	EXPECT_TRUE(ed.extraSelections().isEmpty());
}


TEST(TextEditorExtended, ColumnMarkers) {
	Pavix::TextEditorExtended ed;
	ed.setPlainText(lines(3));
	ed.addColumnMarker(0, 5, 3, Qt::red);
	ASSERT_EQ(ed.columnMarkers().size(), 1);
	const auto & m = ed.columnMarkers()[0];
	EXPECT_EQ(m.m_left, ed.firstCharLeft() + 5 * ed.charWidth());
	// The right edge lies one firstCharLeft() beyond the three marked characters.
	EXPECT_EQ(m.m_right, m.m_left + 3 * ed.charWidth() + ed.firstCharLeft());
	EXPECT_EQ(m.m_color, QColor(Qt::red));
	ed.clearColumnMarker();
	EXPECT_TRUE(ed.columnMarkers().isEmpty());
}
