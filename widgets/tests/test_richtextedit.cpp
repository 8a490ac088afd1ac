// Rich text edit widget: formats, lists, tool bar state and the HTML it hands out.

#include <functional>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFocusEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTest>
#include <QTextList>
#include <QToolBar>

#include <Pavix_FontWeight.h>
#include <Pavix_RichTextEditWidget.h>
#include <Pavix_SignalingTextEdit.h>

#include "AppSupportTestUtils.h"
#include "WarningCatcherTestUtils.h"

namespace {

// The initialiser runs before main(), so the environment is registered by the time googletest
// starts the tests; googletest takes ownership of the object.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

// Each test gets a new fixture object and with it a new editor widget, so text, undo history and
// checked actions do not carry over. The system clipboard is shared, though.
class RichTextEditTest : public testing::Test {
protected:
	// The text has to match exactly, mnemonic "&" and dots included. ADD_FAILURE is used because
	// ASSERT macros cannot stand in a function that returns a value; callers use the pointer at
	// once, so a renamed action needs its text changed here too.
	QAction * action(const QString & text) {
		for (QAction * a : m_w.findChildren<QAction *>())
			if (a->text() == text)
				return a;
		ADD_FAILURE() << "no action " << text.toStdString();
		return nullptr;
	}
	QTextEdit * edit() { return m_w.m_textEdit; }
	// textCursor() hands out a copy, so the move takes effect only once the copy is set back.
	// Moving without KeepAnchor also drops any selection.
	void setCursor(int pos) {
		QTextCursor c = edit()->textCursor();
		c.setPosition(pos);
		edit()->setTextCursor(c);
	}
	// Uses its own cursor on the document, so the editor's cursor and the tool bar state stay put.
	// In "hello world", formatAt(4) goes to position 5 and reads the "o" of "hello".
	QTextCharFormat formatAt(int pos) {
		QTextCursor c(edit()->document());
		c.setPosition(pos + 1); // format of the character before the position
		return c.charFormat();
	}
	// Calls the slot by name through the meta-object, so its access level does not matter. The
	// type given in Q_ARG must match the slot's parameter or the call returns false; the direct
	// connection means the slot has finished when this returns.
	void invoke(const char * slot, QGenericArgument arg) {
		ASSERT_TRUE(QMetaObject::invokeMethod(&m_w, slot, Qt::DirectConnection, arg)) << slot;
	}

	Pavix::RichTextEditWidget m_w;
};

} // namespace


TEST_F(RichTextEditTest, ToolBarsAndActions) {
	QBoxLayout * lay = qobject_cast<QBoxLayout *>(m_w.layout());
	ASSERT_NE(lay, nullptr);
	QToolBar * extra = m_w.addToolBar("Extra");
	const QStringList titles{"Edit Actions", "Format Actions", "Format Actions", "Extra"};
	// Four tool bars and the text edit make five items. The added bar has to land at index 3,
	// after the built-in ones and before the edit.
	ASSERT_EQ(lay->count(), titles.size() + 1);
	for (int i = 0; i < titles.size(); ++i) {
		QToolBar * tb = qobject_cast<QToolBar *>(lay->itemAt(i)->widget());
		ASSERT_NE(tb, nullptr) << i;
		EXPECT_EQ(tb->windowTitle(), titles[i]);
	}
	EXPECT_EQ(lay->itemAt(3)->widget(), extra);
	EXPECT_EQ(lay->itemAt(titles.size())->widget(), edit());
	EXPECT_EQ(lay->contentsMargins(), QMargins());

	// format tool bar: bold, italic, underline, alignment group, colour
	QToolBar * format = qobject_cast<QToolBar *>(lay->itemAt(1)->widget());
	QStringList texts;
	// Compares order as well as presence, so a new or moved action in this tool bar needs the list
	// below changed.
	for (QAction * a : format->actions())
		texts << a->text();
	EXPECT_EQ(texts, (QStringList{"&Bold", "&Italic", "&Underline", "&Left", "C&enter", "&Right", "&Justify", "&Color..."}));
	EXPECT_EQ(action("&Bold")->shortcut(), QKeySequence("Ctrl+B"));
	EXPECT_EQ(action("&Justify")->shortcut(), QKeySequence("Ctrl+J"));
	EXPECT_EQ(action("&Bold")->font().weight(), Pavix::fontWeight(700));
	EXPECT_TRUE(action("&Italic")->font().italic());
	EXPECT_TRUE(action("&Underline")->font().underline());
	ASSERT_NE(action("&Left")->actionGroup(), nullptr);
	EXPECT_TRUE(action("&Left")->actionGroup()->isExclusive());

	// cut and copy exist but are hidden; undo follows the document
	EXPECT_FALSE(action("Cu&t")->isVisible());
	EXPECT_FALSE(action("&Copy")->isVisible());
	EXPECT_TRUE(action("&Paste")->isVisible());
	EXPECT_FALSE(action("&Undo")->isEnabled());
	EXPECT_FALSE(action("&Redo")->isEnabled());
	// The cursor is a temporary copy, but it edits the shared document, which is enough to create
	// an undo step.
	edit()->textCursor().insertText("abc");
	EXPECT_TRUE(action("&Undo")->isEnabled());
	action("&Undo")->trigger();
	EXPECT_TRUE(edit()->toPlainText().isEmpty());
	EXPECT_TRUE(action("&Redo")->isEnabled());

	QComboBox * size = m_w.findChild<QComboBox *>("comboSize");
	ASSERT_NE(size, nullptr);
	EXPECT_TRUE(size->isEditable());
	// Equal counts mean the combo holds one entry for each standard size and no extra one.
	EXPECT_EQ(size->count(), QFontDatabase::standardSizes().size());
}


TEST_F(RichTextEditTest, HtmlTextIsBodyContentOnly) {
	edit()->setHtml("<p>first <b>bold</b></p><p>second</p>");
	const QString html = m_w.htmlText();
	// The opening tags are given without their closing bracket so that forms with attributes, such
	// as a body tag with a style, are caught too.
	for (const char * forbidden : {"<!DOCTYPE", "<html", "<head", "<style", "<body", "</body>", "</html>"})
		EXPECT_FALSE(html.contains(forbidden, Qt::CaseInsensitive)) << forbidden;
	EXPECT_TRUE(html.contains("second"));
	// Qt's HTML export puts a line break in front of a paragraph, so both beginnings are accepted.
	EXPECT_TRUE(html.startsWith("\n<p") || html.startsWith("<p")) << html.toStdString();

	// the fragment round-trips through the editor
	QTextEdit other;
	// Only the plain text is compared: losing a paragraph would show here, losing the bold would
	// not.
	other.setHtml(html);
	EXPECT_EQ(other.toPlainText(), edit()->toPlainText());
}


TEST_F(RichTextEditTest, FocusLossFinishesEditing) {
	int finished = 0;
	QObject::connect(&m_w, &Pavix::RichTextEditWidget::editingFinished, [&]{ ++finished; });
	// The second round shows that each loss of focus emits the signal again, even with the text
	// unchanged. sendEvent() delivers at once, so the widget needs neither a window on screen nor
	// real focus.
	for (int i = 1; i <= 2; ++i) {
		QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
		QApplication::sendEvent(edit(), &out);
		EXPECT_EQ(finished, i);
	}
}


TEST_F(RichTextEditTest, BoldWithoutSelectionFormatsWordAndNextText) {
	edit()->setPlainText("hello world");
	setCursor(2);
	action("&Bold")->trigger();
	// With the cursor at 2, the first and last letters of "hello" (0 and 4) turn bold, while 7,
	// the first "o" in "world", does not.
	EXPECT_EQ(formatAt(0).fontWeight(), Pavix::fontWeight(700));
	EXPECT_EQ(formatAt(4).fontWeight(), Pavix::fontWeight(700));
	EXPECT_NE(formatAt(7).fontWeight(), Pavix::fontWeight(700));
	edit()->textCursor().insertText("X");
	EXPECT_EQ(edit()->toPlainText(), QString("heXllo world"));
	EXPECT_EQ(formatAt(2).fontWeight(), Pavix::fontWeight(700));

	// moving into unformatted text updates the tool bar
	setCursor(9);
	// The inserted X moved the second word to 7..11, so position 9 follows its plain "o". Position
	// 3 below follows the bold X.
	EXPECT_FALSE(action("&Bold")->isChecked());
	setCursor(3);
	EXPECT_TRUE(action("&Bold")->isChecked());

	// italic and underline on a selection
	QTextCursor c = edit()->textCursor();
	// Positions 7 to 12 span "world" after the shift by one. Index 8 is then inside the selection
	// and index 2, the X, outside it.
	c.setPosition(7);
	c.setPosition(12, QTextCursor::KeepAnchor);
	edit()->setTextCursor(c);
	action("&Italic")->trigger();
	action("&Underline")->trigger();
	EXPECT_TRUE(formatAt(8).fontItalic());
	EXPECT_TRUE(formatAt(8).fontUnderline());
	EXPECT_FALSE(formatAt(2).fontItalic());
}


TEST_F(RichTextEditTest, ListStyles) {
	struct Case { int index; QTextListFormat::Style style; };
	// Indexes 1 to 8 pick a style each; 9 and -3 lie outside that range and fall back to the disc.
	// Index 0 is left out because it removes the list, which is checked further down.
	const Case cases[] = {
		{1, QTextListFormat::ListDisc},			{2, QTextListFormat::ListCircle},
		{3, QTextListFormat::ListSquare},		{4, QTextListFormat::ListDecimal},
		{5, QTextListFormat::ListLowerAlpha},	{6, QTextListFormat::ListUpperAlpha},
		{7, QTextListFormat::ListLowerRoman},	{8, QTextListFormat::ListUpperRoman},
		{9, QTextListFormat::ListDisc},			{-3, QTextListFormat::ListDisc},
	};
	for (const Case & c : cases) {
		// New text drops the list of the previous row, so each index has to create a list rather
		// than restyle one.
		edit()->setPlainText("item");
		invoke("textStyle", Q_ARG(int, c.index));
		QTextList * list = edit()->textCursor().currentList();
		ASSERT_NE(list, nullptr) << c.index;
		EXPECT_EQ(list->format().style(), c.style) << c.index;
		EXPECT_EQ(list->format().indent(), 1) << c.index;
	}

	// changing the style of a list item keeps its list settings; "No list" removes it
	invoke("textStyle", Q_ARG(int, 8));
	// The last row above left a disc list, so index 8 met an existing list: the style changes and
	// the indent stays at 1.
	EXPECT_EQ(edit()->textCursor().currentList()->format().style(), QTextListFormat::ListUpperRoman);
	EXPECT_EQ(edit()->textCursor().currentList()->format().indent(), 1);
	invoke("textStyle", Q_ARG(int, 0));
	EXPECT_EQ(edit()->textCursor().currentList(), nullptr);
	// Qt writes numbered lists as ol and bulleted ones as ul, so both tags are looked for.
	EXPECT_FALSE(m_w.htmlText().contains("<ol") || m_w.htmlText().contains("<ul"));
	edit()->undo(); // one undo step brings the list back
	ASSERT_NE(edit()->textCursor().currentList(), nullptr);

	// a selection over two items of a list and a plain paragraph: only the items leave the list
	edit()->setPlainText("a\nb\nc");
	QTextCursor c = edit()->textCursor();
	// In "a\nb\nc" the letters sit at 0, 2 and 4 with separators at 1 and 3. A selection from 0 to
	// 3 ends right behind "b" and does not reach the third paragraph.
	c.setPosition(0);
	c.setPosition(3, QTextCursor::KeepAnchor);
	edit()->setTextCursor(c);
	invoke("textStyle", Q_ARG(int, 4));
	ASSERT_NE(edit()->document()->findBlockByNumber(1).textList(), nullptr);
	EXPECT_EQ(edit()->document()->findBlockByNumber(2).textList(), nullptr);
	// The selection is still in place, so this acts on the same two paragraphs.
	invoke("textStyle", Q_ARG(int, 0));
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(edit()->document()->findBlockByNumber(i).textList(), nullptr) << i;
}


TEST_F(RichTextEditTest, SizeAndFamily) {
	struct Case { const char * text; double expected; };
	// A format without a size of its own reports 0, which is the result expected for zero,
	// negative, empty and non-numeric text. The row with 14 must stay last, since the combo check
	// after the loop reads what it left behind.
	const Case cases[] = {{"0", 0}, {"abc", 0}, {"-4", 0}, {"", 0}, {"10.5", 10.5}, {"14", 14}};
	for (const Case & c : cases) {
		edit()->setPlainText("word");
		setCursor(1);
		invoke("textSize", Q_ARG(QString, QString(c.text)));
		EXPECT_EQ(formatAt(1).fontPointSize(), c.expected) << c.text;
	}
	// the size combo follows the cursor
	setCursor(2);
	QComboBox * size = m_w.findChild<QComboBox *>("comboSize");
	EXPECT_EQ(size->currentText(), QString("14"));

	edit()->setPlainText("word");
	setCursor(1);
	invoke("textFamily", Q_ARG(QString, QString("DejaVu Serif")));
	// fontFamilies() returns a QVariant, hence the conversion. The format keeps the name as given,
	// so the font need not be installed.
	EXPECT_EQ(formatAt(1).fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
}


TEST_F(RichTextEditTest, AlignmentActionsAndSync) {
	edit()->setPlainText("one\ntwo");
	// Position 5 is inside "two" (4..6), so the first paragraph keeps its default alignment for
	// the cursor checks at the end.
	setCursor(5);
	struct Case { const char * text; Qt::Alignment expected; };
	// Left comes last because the paragraph starts out left aligned; after Justify it is a real
	// change. Left and Right carry AlignAbsolute, which keeps them from being mirrored in
	// right-to-left text.
	const Case cases[] = {
		{"C&enter",		Qt::AlignHCenter},
		{"&Right",		Qt::AlignRight | Qt::AlignAbsolute},
		{"&Justify",	Qt::AlignJustify},
		{"&Left",		Qt::AlignLeft | Qt::AlignAbsolute},
	};
	for (const Case & c : cases) {
		action(c.text)->trigger();
		EXPECT_EQ(edit()->alignment(), c.expected) << c.text;
		EXPECT_TRUE(action(c.text)->isChecked()) << c.text;
	}
	action("C&enter")->trigger();
	setCursor(1); // first paragraph is left aligned by default
	EXPECT_TRUE(action("&Left")->isChecked());
	setCursor(5);
	EXPECT_TRUE(action("C&enter")->isChecked());
	EXPECT_FALSE(action("&Left")->isChecked());
}


TEST_F(RichTextEditTest, PasteFollowsClipboard) {
	QClipboard * cb = QApplication::clipboard();
	cb->setText("some text");
	EXPECT_TRUE(action("&Paste")->isEnabled());
	QMimeData * md = new QMimeData;
	md->setData("application/x-morvane-test", "123");
	// The clipboard takes ownership of the data object, so it is not deleted here. It holds a
	// single custom format with no text, HTML or image the editor could insert, so Paste goes off.
	cb->setMimeData(md);
	EXPECT_FALSE(action("&Paste")->isEnabled());
	cb->setText("again");
	EXPECT_TRUE(action("&Paste")->isEnabled());
}


TEST_F(RichTextEditTest, ColorDialogPicksOrCancels) {
	// Must be called before the action is triggered: the modal dialog blocks there, and the answer
	// runs while it is open. An invalid colour stands for Cancel. The colour is captured by value
	// because the inner lambda outlives this call.
	auto answerDialog = [](QColor pick) {
		testsupport::runLater(0, [pick] {
			QColorDialog * dlg = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
			ASSERT_NE(dlg, nullptr);
			if (pick.isValid()) {
				dlg->setCurrentColor(pick);
				dlg->accept();
			}
			else
				dlg->reject();
		});
	};
	edit()->setPlainText("word");
	setCursor(1);
	QAction * colour = action("&Color...");

	answerDialog(QColor());
	colour->trigger();
	// The property is checked instead of the colour, since foreground() returns a default brush
	// even where none was set.
	EXPECT_FALSE(formatAt(1).hasProperty(QTextFormat::ForegroundBrush));

	answerDialog(QColor("#12a0c3"));
	colour->trigger();
	EXPECT_EQ(formatAt(1).foreground().color(), QColor("#12a0c3"));
	EXPECT_EQ(colour->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor("#12a0c3"));
}


namespace {

/*! Presses the single-key sequence as a user does: to the focus widget, through the shortcut map. */
void press(const QKeySequence & seq) {
	QWidget * focus = QApplication::focusWidget();
	ASSERT_NE(focus, nullptr);
	// The first element of the sequence packs key and modifiers into one number, so Ctrl+B is
	// split by the mask into Key_B and ControlModifier.
	const int code = seq[0];
	QTest::keyClick(focus, Qt::Key(code & ~Qt::KeyboardModifierMask),
					Qt::KeyboardModifiers(code & Qt::KeyboardModifierMask));
	QApplication::processEvents();
}

} // namespace


// The editor's keys in a window whose own actions use the same keys: with the focus in the
// text the editor acts and the window's action does not; with the focus elsewhere (another
// widget of the window, a combo box of the editor's tool bar) the window's action fires and
// the text stays as it was. No key is ambiguous.
TEST(RichTextEditKeys, EditorKeysInTheTextWindowKeysElsewhere) {
	QWidget window;
	QVBoxLayout * lay = new QVBoxLayout(&window);
	Pavix::RichTextEditWidget * editor = new Pavix::RichTextEditWidget(&window);
	QCheckBox * other = new QCheckBox("other", &window);
	lay->addWidget(editor);
	lay->addWidget(other);
	QComboBox * listStyle = nullptr;
	// The combo is recognised by its first entry, so renaming "No list" needs a change here.
	for (QComboBox * c : editor->findChildren<QComboBox *>())
		if (c->count() > 0 && c->itemText(0) == "No list")
			listStyle = c;
	ASSERT_NE(listStyle, nullptr);
	window.show();
	window.activateWindow();
	// Window shortcuts and focusWidget() depend on the window being active, so the test waits for
	// that before it presses a key.
	QApplication::setActiveWindow(&window);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
	QTextEdit * edit = editor->m_textEdit;

	// Equal positions give a plain cursor without a selection, as in select(7, 7).
	auto select = [edit](int from, int to) {
		QTextCursor c = edit->textCursor();
		c.setPosition(from);
		c.setPosition(to, QTextCursor::KeepAnchor);
		edit->setTextCursor(c);
	};
	auto charAt = [edit](int pos) {
		QTextCursor c(edit->document());
		c.setPosition(pos + 1);
		return c.charFormat();
	};
	// "one two" with "two" selected; undo and redo get a step to take back or repeat
	auto prepare = [&](const QString & key) {
		edit->setPlainText("one two");
		// The starting alignment must differ from the one the key sets, or a key without effect
		// would pass: Ctrl+E centres, so it starts from justified, the others from centred.
		edit->setAlignment(key == "Ctrl+E" ? Qt::AlignJustify : Qt::AlignHCenter);
		if (key == "undo" || key == "redo") {
			select(7, 7);
			edit->textCursor().insertText("X");
			if (key == "redo")
				edit->undo();
		}
		// Selecting is not an edit, so the redo step survives. With the X at 7, positions 4 to 7
		// still cover "two".
		select(4, 7);
		// Set anew each time because the cut row replaces the clipboard's content.
		QApplication::clipboard()->setText("pasted");
	};
	// The name doubles as the argument of prepare(), so "Ctrl+E", "undo" and "redo" must match the
	// strings compared there. editorActed tests the effect on the document, with index 5 being the
	// "w" of the selected "two".
	struct Case {
		const char * name;
		QKeySequence key;
		std::function<bool()> editorActed;
	};
	const Case cases[] = {
		{"Ctrl+B", QKeySequence("Ctrl+B"), [&]{ return charAt(5).fontWeight() == Pavix::fontWeight(700); }},
		{"Ctrl+I", QKeySequence("Ctrl+I"), [&]{ return charAt(5).fontItalic(); }},
		{"Ctrl+U", QKeySequence("Ctrl+U"), [&]{ return charAt(5).fontUnderline(); }},
		{"Ctrl+L", QKeySequence("Ctrl+L"), [&]{ return edit->alignment() == (Qt::AlignLeft | Qt::AlignAbsolute); }},
		{"Ctrl+E", QKeySequence("Ctrl+E"), [&]{ return edit->alignment() == Qt::AlignHCenter; }},
		{"Ctrl+R", QKeySequence("Ctrl+R"), [&]{ return edit->alignment() == (Qt::AlignRight | Qt::AlignAbsolute); }},
		{"Ctrl+J", QKeySequence("Ctrl+J"), [&]{ return edit->alignment() == Qt::AlignJustify; }},
		{"undo", QKeySequence(QKeySequence::Undo), [&]{ return edit->toPlainText() == "one two"; }},
		{"redo", QKeySequence(QKeySequence::Redo), [&]{ return edit->toPlainText() == "one twoX"; }},
		{"cut", QKeySequence(QKeySequence::Cut), [&]{ return edit->toPlainText() == "one "; }},
		{"paste", QKeySequence(QKeySequence::Paste), [&]{ return edit->toPlainText() == "one pasted"; }},
	};

	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		QAction competing(&window);
		competing.setShortcut(c.key);
		window.addAction(&competing);
		int fired = 0;
		QObject::connect(&competing, &QAction::triggered, [&fired]{ ++fired; });
		WarningCatcher warnings;

		prepare(c.name);
		edit->setFocus();
		ASSERT_EQ(QApplication::focusWidget(), edit);
		press(c.key);
		EXPECT_TRUE(c.editorActed()) << edit->toHtml().toStdString();
		EXPECT_EQ(fired, 0);

		for (QWidget * elsewhere : {static_cast<QWidget *>(other), static_cast<QWidget *>(listStyle)}) {
			SCOPED_TRACE(elsewhere->metaObject()->className());
			prepare(c.name);
			// Taken after prepare(), so any difference in the HTML later comes from the key press.
			const QString before = edit->toHtml();
			elsewhere->setFocus();
			ASSERT_EQ(QApplication::focusWidget(), elsewhere);
			fired = 0;
			press(c.key);
			EXPECT_EQ(fired, 1);
			EXPECT_EQ(edit->toHtml(), before);
		}
		// Qt reports a key claimed by two actions as a warning and triggers neither, so the
		// messages from all three presses are searched.
		EXPECT_TRUE(warnings.s_messages.filter("Ambiguous").isEmpty()) << warnings.s_messages.join('\n').toStdString();
		window.removeAction(&competing);
	}
}
