/*
 * Keeps no line data of its own: the editor, also its parent, supplies the width and does the
 * painting.
 */
#include "Pavix_LineNumberAereaWidget.h"

#include "Pavix_TextEditorExtended.h"

namespace Pavix {

LineNumberAereaWidget::LineNumberAereaWidget(TextEditorExtended * editor) :
	QWidget(editor),
	m_editor(editor)
{
}


QSize LineNumberAereaWidget::sizeHint() const {
	return QSize(m_editor->lineNumberAreaWidth(), 0);
}


void LineNumberAereaWidget::paintEvent(QPaintEvent * event) {
	m_editor->lineNumberAreaPaintEvent(event);
}

} // namespace Pavix
