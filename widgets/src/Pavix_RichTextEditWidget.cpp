/*
 * Edits rich text in a text edit with tool bars stacked above it. A button or combo box calls a
 * slot, which changes the text; in the other direction the text edit's signals for character
 * format and cursor position reach fontChanged(), colorChanged() and alignmentChanged(), which
 * bring the controls in line with the text at the cursor. The controls are set in ways that do not
 * start the commands again. The constructor has to make the text edit and the layout before the
 * tool bars, and these before the first update of the controls.
 */
#include "Pavix_RichTextEditWidget.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMimeData>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

#include "Pavix_FontWeight.h"
#include "Pavix_Locale.h"
#include "Pavix_SignalingTextEdit.h"

namespace Pavix {

namespace {

QPixmap filledPixmap(const QColor & color) {
	QPixmap pix(16, 16);
	pix.fill(color);
	return pix;
}

} // namespace


RichTextEditWidget::RichTextEditWidget(QWidget * parent) :
	QWidget(parent)
{
	setWindowTitle(QCoreApplication::applicationName());

	m_textEdit = new SignalingTextEdit(this);
	// The connected slots use actions and combo boxes that the setup calls below create, so
	// nothing before those calls may change the format or move the cursor.
	connect(m_textEdit, &QTextEdit::currentCharFormatChanged, this, &RichTextEditWidget::currentCharFormatChanged);
	connect(m_textEdit, &QTextEdit::cursorPositionChanged, this, &RichTextEditWidget::cursorPositionChanged);

	QVBoxLayout * lay = new QVBoxLayout(this);
	lay->setContentsMargins(0, 0, 0, 0);
	lay->addWidget(m_textEdit);
	setLayout(lay);

	// Needs the layout with the text edit as its last item, because addToolBar() inserts in front
	// of that item.
	setupEditActions();
	setupTextActions();

	// The keys act on the text only while it has the focus: there the text edit claims them
	// before the window's shortcuts; elsewhere (the tool bars' combo boxes, the rest of the
	// window) they are left to the window, so nothing there is ambiguous.
	for (QAction * a : {m_actionUndo, m_actionRedo, m_actionCut, m_actionCopy, m_actionPaste,
						m_actionTextBold, m_actionTextItalic, m_actionTextUnderline,
						m_actionAlignLeft, m_actionAlignCenter, m_actionAlignRight, m_actionAlignJustify})
	{
		a->setShortcutContext(Qt::WidgetShortcut);
		m_textEdit->addAction(a);
	}

	QFont textFont("Ubuntu");
	textFont.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
	m_textEdit->setFont(textFont);
	// Called directly so that the controls show the starting state without waiting for a first
	// signal.
	fontChanged(m_textEdit->font());
	colorChanged(m_textEdit->textColor());
	alignmentChanged(m_textEdit->alignment());

	QTextDocument * doc = m_textEdit->document();
	connect(doc, &QTextDocument::undoAvailable, m_actionUndo, &QAction::setEnabled);
	connect(doc, &QTextDocument::redoAvailable, m_actionRedo, &QAction::setEnabled);
	// The two signals report later changes only; the state at the start has to be fetched.
	m_actionUndo->setEnabled(doc->isUndoAvailable());
	m_actionRedo->setEnabled(doc->isRedoAvailable());

	m_actionCut->setVisible(false);
	m_actionCopy->setVisible(false);

	// The clipboard outlives this widget; with this as the receiver, Qt drops the connection when
	// the widget is destroyed.
	connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &RichTextEditWidget::clipboardDataChanged);

	m_textEdit->setFocus(Qt::OtherFocusReason);
	connect(m_textEdit, &SignalingTextEdit::editingFinished, this, &RichTextEditWidget::editingFinished);
}


// Cuts the full document of toHtml() down to what stands between the body tags: "<html><body
// style=...><p>a</p></body></html>" gives "<p>a</p>". The attributes of the body tag, with any
// default font given there, are not part of the result.
QString RichTextEditWidget::htmlText() const {
	QString html = m_textEdit->toHtml();
	int pos = html.indexOf(QLatin1String("<html>"));
	if (pos > 0)
		html = html.mid(pos);
	int bodyStart = html.indexOf(QLatin1String("<body"));
	// The body tag may carry attributes, so its end is searched for from its start.
	int contentStart = bodyStart < 0 ? -1 : html.indexOf(QLatin1Char('>'), bodyStart);
	int bodyEnd = html.lastIndexOf(QLatin1String("</body>"));
	// A missing closing tag gives -1 for bodyEnd, which the second comparison catches.
	if (contentStart < 0 || bodyEnd <= contentStart)
		return html; // not the structure QTextEdit writes; keep the text rather than lose it
	// With the '>' at 10 and the closing tag at 25, this takes 14 characters from position 11.
	return html.mid(contentStart + 1, bodyEnd - contentStart - 1);
}


QToolBar * RichTextEditWidget::addToolBar(QString title) {
	QToolBar * tb = new QToolBar(title, this);
	QBoxLayout * lay = static_cast<QBoxLayout *>(layout());
	// The text edit is the last item, so count() - 1 is its index and the bar lands just above it:
	// the first bar at 0, the second at 1, the third at 2. The bars thus stand in the order of the
	// calls, and the cast holds because the constructor set a QVBoxLayout.
	lay->insertWidget(lay->count() - 1, tb);
	return tb;
}


void RichTextEditWidget::setupEditActions() {
	QToolBar * tb = addToolBar(tr("Edit Actions"));

	m_actionUndo = tb->addAction(QIcon::fromTheme("edit-undo", QIcon(":/gfx/master/editundo.png")),
								 tr("&Undo"), this, &RichTextEditWidget::undo);
	m_actionUndo->setShortcut(QKeySequence::Undo);

	m_actionRedo = tb->addAction(QIcon::fromTheme("edit-redo", QIcon(":/gfx/master/editredo.png")),
								 tr("&Redo"), this, &RichTextEditWidget::redo);
	// In a tool bar that shows text beside the icons, a low priority action appears with its icon
	// alone.
	m_actionRedo->setPriority(QAction::LowPriority);
	m_actionRedo->setShortcut(QKeySequence::Redo);

	m_actionCut = tb->addAction(QIcon::fromTheme("edit-cut", QIcon(":/gfx/master/editcut.png")),
								tr("Cu&t"), this, &RichTextEditWidget::cut);
	m_actionCut->setPriority(QAction::LowPriority);
	m_actionCut->setShortcut(QKeySequence::Cut);

	m_actionCopy = tb->addAction(QIcon::fromTheme("edit-copy", QIcon(":/gfx/master/editcopy.png")),
								 tr("&Copy"), this, &RichTextEditWidget::copy);
	m_actionCopy->setPriority(QAction::LowPriority);
	m_actionCopy->setShortcut(QKeySequence::Copy);

	m_actionPaste = tb->addAction(QIcon::fromTheme("edit-paste", QIcon(":/gfx/master/editpaste.png")),
								  tr("&Paste"), this, &RichTextEditWidget::paste);
	m_actionPaste->setPriority(QAction::LowPriority);
	m_actionPaste->setShortcut(QKeySequence::Paste);
	// mimeData() may be null; the action then stays enabled as created.
	if (const QMimeData * md = QApplication::clipboard()->mimeData())
		m_actionPaste->setEnabled(md->hasText());
}


void RichTextEditWidget::setupTextActions() {
	QToolBar * tb = addToolBar(tr("Format Actions"));

	m_actionTextBold = tb->addAction(QIcon::fromTheme("format-text-bold", QIcon(":/gfx/master/textbold.png")),
									 tr("&Bold"), this, &RichTextEditWidget::textBold);
	m_actionTextBold->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
	m_actionTextBold->setPriority(QAction::LowPriority);
	// The action carries the style it stands for, so its text is drawn in that style wherever it
	// is shown; italic and underline below do the same.
	QFont bold;
	setFontWeight(bold, 700);
	m_actionTextBold->setFont(bold);
	m_actionTextBold->setCheckable(true);

	m_actionTextItalic = tb->addAction(QIcon::fromTheme("format-text-italic", QIcon(":/gfx/master/textitalic.png")),
									   tr("&Italic"), this, &RichTextEditWidget::textItalic);
	m_actionTextItalic->setPriority(QAction::LowPriority);
	m_actionTextItalic->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
	QFont italic;
	italic.setItalic(true);
	m_actionTextItalic->setFont(italic);
	m_actionTextItalic->setCheckable(true);

	m_actionTextUnderline = tb->addAction(QIcon::fromTheme("format-text-underline", QIcon(":/gfx/master/textunder.png")),
										  tr("&Underline"), this, &RichTextEditWidget::textUnderline);
	m_actionTextUnderline->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
	m_actionTextUnderline->setPriority(QAction::LowPriority);
	QFont underline;
	underline.setUnderline(true);
	m_actionTextUnderline->setFont(underline);
	m_actionTextUnderline->setCheckable(true);

	// Being exclusive, the group unchecks the old alignment when alignmentChanged() checks a new
	// one. Its triggered() signal comes from the user's choice, not from setChecked(), so that
	// update does not call textAlign() again.
	QActionGroup * alignGroup = new QActionGroup(this);
	alignGroup->setExclusive(true);
	connect(alignGroup, &QActionGroup::triggered, this, &RichTextEditWidget::textAlign);

	auto makeAlignAction = [this](const char * themeIcon, const char * fallback, const QString & text, const char * key) {
		QAction * a = new QAction(QIcon::fromTheme(themeIcon, QIcon(fallback)), text, this);
		a->setShortcut(QKeySequence(QLatin1String(key)));
		a->setCheckable(true);
		a->setPriority(QAction::LowPriority);
		return a;
	};
	m_actionAlignLeft = makeAlignAction("format-justify-left", ":/gfx/master/textleft.png", tr("&Left"), "Ctrl+L");
	m_actionAlignCenter = makeAlignAction("format-justify-center", ":/gfx/master/textcenter.png", tr("C&enter"), "Ctrl+E");
	m_actionAlignRight = makeAlignAction("format-justify-right", ":/gfx/master/textright.png", tr("&Right"), "Ctrl+R");
	m_actionAlignJustify = makeAlignAction("format-justify-fill", ":/gfx/master/textjustify.png", tr("&Justify"), "Ctrl+J");
	// The group's order is the button order, so in a right-to-left layout Right comes first and
	// Left third, with Justify last in both.
	if (QApplication::isLeftToRight()) {
		alignGroup->addAction(m_actionAlignLeft);
		alignGroup->addAction(m_actionAlignCenter);
		alignGroup->addAction(m_actionAlignRight);
	}
	else {
		alignGroup->addAction(m_actionAlignRight);
		alignGroup->addAction(m_actionAlignCenter);
		alignGroup->addAction(m_actionAlignLeft);
	}
	alignGroup->addAction(m_actionAlignJustify);
	tb->addActions(alignGroup->actions());

	m_actionTextColor = tb->addAction(filledPixmap(Qt::black), tr("&Color..."), this, &RichTextEditWidget::textColor);

	tb = addToolBar(tr("Format Actions"));
	tb->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);

	m_comboStyle = new QComboBox(tb);
	tb->addWidget(m_comboStyle);
	// The position of an entry is the number textStyle() receives: 0 removes the list, 1 to 8
	// choose a style. A new or moved entry needs the same change in the switch there.
	m_comboStyle->addItem("No list");
	m_comboStyle->addItem("Bullet List (Disc)");
	m_comboStyle->addItem("Bullet List (Circle)");
	m_comboStyle->addItem("Bullet List (Square)");
	m_comboStyle->addItem("Ordered List (Decimal)");
	m_comboStyle->addItem("Ordered List (Alpha lower)");
	m_comboStyle->addItem("Ordered List (Alpha upper)");
	m_comboStyle->addItem("Ordered List (Roman lower)");
	m_comboStyle->addItem("Ordered List (Roman upper)");
	connect(m_comboStyle, QOverload<int>::of(&QComboBox::activated), this, &RichTextEditWidget::textStyle);

	m_comboFont = new QFontComboBox(tb);
	tb->addWidget(m_comboFont);
	// textActivated() comes only from a choice by the user. A signal for every change of the
	// current text would also answer fontChanged() and write the shown family back into the text.
	connect(m_comboFont, &QComboBox::textActivated, this, &RichTextEditWidget::textFamily);

	m_comboSize = new QComboBox(tb);
	m_comboSize->setObjectName("comboSize");
	tb->addWidget(m_comboSize);
	m_comboSize->setEditable(true);
	const QList<int> sizes = QFontDatabase::standardSizes();
	for (int size : sizes)
		m_comboSize->addItem(QString::number(size));
	// A size that is not among the standard ones gives index -1, which selects no entry.
	m_comboSize->setCurrentIndex(sizes.indexOf(QApplication::font().pointSize()));
	connect(m_comboSize, &QComboBox::textActivated, this, &RichTextEditWidget::textSize);
}


// Puts the properties set in format, and no others, on the selection or, without one, on the word
// at the cursor. textCursor() returns a copy, so selecting the word here does not show in the
// editor. The second merge acts on the editor's own cursor, so that text typed next has the format
// too.
void RichTextEditWidget::mergeFormatOnWordOrSelection(const QTextCharFormat & format) {
	QTextCursor cursor = m_textEdit->textCursor();
	if (!cursor.hasSelection())
		cursor.select(QTextCursor::WordUnderCursor);
	cursor.mergeCharFormat(format);
	m_textEdit->mergeCurrentCharFormat(format);
}


void RichTextEditWidget::textBold() {
	QTextCharFormat fmt;
	// A checkable action has already toggled when its slot runs, so isChecked() is the state
	// wanted; textUnderline() and textItalic() rely on the same.
	fmt.setFontWeight(fontWeight(m_actionTextBold->isChecked() ? 700 : 400));
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textUnderline() {
	QTextCharFormat fmt;
	fmt.setFontUnderline(m_actionTextUnderline->isChecked());
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textItalic() {
	QTextCharFormat fmt;
	fmt.setFontItalic(m_actionTextItalic->isChecked());
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textFamily(const QString & f) {
	QTextCharFormat fmt;
	fmt.setFontFamilies(QStringList{f});
	mergeFormatOnWordOrSelection(fmt);
}


void RichTextEditWidget::textSize(const QString & p) {
	bool ok = false;
	// typed sizes as every number field reads them ("10,5" in German)
	double pointSize = Locale().toDoubleWithFallback(p, &ok);
	// Written as a negated comparison so that NaN is refused along with zero and negative sizes,
	// as setFontPointSize() needs a size above zero.
	if (!ok || !(pointSize > 0))
		return;
	QTextCharFormat fmt;
	fmt.setFontPointSize(pointSize);
	mergeFormatOnWordOrSelection(fmt);
}


// Entry 0 takes the selected blocks out of their lists; any other entry puts them in a new list of
// the chosen style. Each way is one edit block, so a single undo reverts it.
void RichTextEditWidget::textStyle(int styleIndex) {
	QTextCursor cursor = m_textEdit->textCursor();
	if (styleIndex == 0) {
		// Merging an object index of -1 is a no-op in QTextFormat (it only clears the
		// property in the merged format), so the blocks' own formats are rewritten
		// without their list membership.
		QTextDocument * doc = m_textEdit->document();
		// Without a selection both ends are the cursor position, and just its block is handled.
		QTextBlock block = doc->findBlock(cursor.selectionStart());
		QTextBlock last = doc->findBlock(cursor.selectionEnd());
		cursor.beginEditBlock();
		for (; block.isValid(); block = block.next()) {
			if (block.textList() != nullptr) {
				QTextBlockFormat bfmt = block.blockFormat();
				bfmt.clearProperty(QTextFormat::ObjectIndex);
				QTextCursor(block).setBlockFormat(bfmt);
			}
			// Compared after the work on the block, so that the last one is included.
			if (block == last)
				break;
		}
		cursor.endEditBlock();
		return;
	}

	QTextListFormat::Style style;
	switch (styleIndex) {
		case 2: style = QTextListFormat::ListCircle; break;
		case 3: style = QTextListFormat::ListSquare; break;
		case 4: style = QTextListFormat::ListDecimal; break;
		case 5: style = QTextListFormat::ListLowerAlpha; break;
		case 6: style = QTextListFormat::ListUpperAlpha; break;
		case 7: style = QTextListFormat::ListLowerRoman; break;
		case 8: style = QTextListFormat::ListUpperRoman; break;
		// Entry 1, the disc, is handled here along with unknown numbers.
		default: style = QTextListFormat::ListDisc; break;
	}

	cursor.beginEditBlock();
	QTextBlockFormat blockFmt = cursor.blockFormat();
	QTextListFormat listFmt;
	// Inside a list its format is taken over, so that the indent stays and only the style changes.
	if (cursor.currentList() != nullptr) {
		listFmt = cursor.currentList()->format();
	}
	else {
		// The block's indent moves into the list: a block at 2 gets a list at 3 and goes to 0
		// itself. Left on the block, it would be added to the list's indent.
		listFmt.setIndent(blockFmt.indent() + 1);
		blockFmt.setIndent(0);
		cursor.setBlockFormat(blockFmt);
	}
	listFmt.setStyle(style);
	// Makes a new list instead of changing the current one, so items of the old list outside the
	// selection keep their style.
	cursor.createList(listFmt);
	cursor.endEditBlock();
}


void RichTextEditWidget::textColor() {
	QColor col = QColorDialog::getColor(m_textEdit->textColor(), this);
	// A cancelled dialog returns an invalid colour, and the text stays as it is.
	if (!col.isValid())
		return;
	QTextCharFormat fmt;
	fmt.setForeground(QBrush(col));
	mergeFormatOnWordOrSelection(fmt);
	colorChanged(col);
}


void RichTextEditWidget::textAlign(QAction * a) {
	// AlignAbsolute keeps left and right literal; without it Qt swaps the two in right-to-left
	// paragraphs.
	if (a == m_actionAlignLeft)
		m_textEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
	else if (a == m_actionAlignCenter)
		m_textEdit->setAlignment(Qt::AlignHCenter);
	else if (a == m_actionAlignRight)
		m_textEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
	else if (a == m_actionAlignJustify)
		m_textEdit->setAlignment(Qt::AlignJustify);
}


void RichTextEditWidget::currentCharFormatChanged(const QTextCharFormat & format) {
	fontChanged(format.font());
	// A format without a foreground gives an empty brush, whose colour is black, so the icon shows
	// black for it.
	colorChanged(format.foreground().color());
}


void RichTextEditWidget::cursorPositionChanged() {
	// Alignment belongs to the paragraph and is not in the character format, so it is read again
	// whenever the cursor moves.
	alignmentChanged(m_textEdit->alignment());
}


void RichTextEditWidget::clipboardDataChanged() {
	// Follows every clipboard change: content that offers no text, such as a bare image, disables
	// Paste, while null data leaves the action as it was.
	if (const QMimeData * md = QApplication::clipboard()->mimeData())
		m_actionPaste->setEnabled(md->hasText());
}


void RichTextEditWidget::fontChanged(const QFont & f) {
	// QFontInfo names the family really used, so a substitute appears here when the requested
	// family is not installed. A family or size missing from its box gives -1 and selects nothing,
	// as does a font sized in pixels, whose pointSize() is -1.
	m_comboFont->setCurrentIndex(m_comboFont->findText(QFontInfo(f).family()));
	m_comboSize->setCurrentIndex(m_comboSize->findText(QString::number(f.pointSize())));
	// The threshold is the weight for 500, which itself does not count as bold.
	m_actionTextBold->setChecked(f.weight() > fontWeight(500));
	// Oblique text counts as italic as well.
	m_actionTextItalic->setChecked(f.style() != QFont::StyleNormal);
	m_actionTextUnderline->setChecked(f.underline());
}


void RichTextEditWidget::colorChanged(const QColor & c) {
	m_actionTextColor->setIcon(filledPixmap(c));
}


void RichTextEditWidget::alignmentChanged(Qt::Alignment a) {
	// Tested bit by bit, since the value may carry AlignAbsolute next to the direction; a
	// comparison with == would miss the values textAlign() sets.
	if (a & Qt::AlignLeft)
		m_actionAlignLeft->setChecked(true);
	else if (a & Qt::AlignHCenter)
		m_actionAlignCenter->setChecked(true);
	else if (a & Qt::AlignRight)
		m_actionAlignRight->setChecked(true);
	else if (a & Qt::AlignJustify)
		m_actionAlignJustify->setChecked(true);
}


// This slot and the four after it pass the command to the text edit; the undo and redo buttons
// then follow through the document's signals.
void RichTextEditWidget::undo() {
	m_textEdit->undo();
}


void RichTextEditWidget::redo() {
	m_textEdit->redo();
}


void RichTextEditWidget::cut() {
	m_textEdit->cut();
}


void RichTextEditWidget::copy() {
	m_textEdit->copy();
}


void RichTextEditWidget::paste() {
	m_textEdit->paste();
}

} // namespace Pavix
