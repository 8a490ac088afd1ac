// The main window's parts: the button bar (buttons, shortcuts, language menu), the about
// box (text and picture by language, links to the desktop, fixed size) and the splitter
// with its painted handle.
#include "AppGuiTestUtils.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include "../../base/tests/common/PrivateDisk.h"
#include "AboutDialog.h"
#include "ButtonBar.h"
#include "CustomSplitter.h"
#include "CustomSplitterHandle.h"

// Registered while the program's static objects are set up, so that it is in place before any test
// runs. GoogleTest takes over the object and deletes it at the end, so nothing here may delete it.
static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

// the resources of a static library are registered by hand (at global scope)
static void initResources() {
	// The macro declares a function named after the resource file; inside a namespace that
	// declaration would name another function and the link would fail. Tests that need the icons
	// call this themselves, so each of them can also run alone.
	Q_INIT_RESOURCE(MorvaneAppShell);
}

namespace {

// What one button must look like. The button is given as a pointer to member, so the table exists
// without a bar and each test applies it to its own one with bar.*r.button.
struct ButtonRow {
	const char *				name;
	QToolButton * ButtonBar::*	button;
	// File name alone; the test puts ":/gfx/" in front of it.
	const char *				icon;
	const char *				toolTip;
	// In the form QKeySequence::toString() gives by default, such as "Ctrl+N"; empty for a button
	// without a shortcut.
	const char *				shortcut;
	/*! Switched by setButtonsEnabled(). */
	bool						projectCommand;
};

// in the order of the bar, top to bottom
const ButtonRow BUTTONS[] = {
	{"about", &ButtonBar::toolButtonAbout, "info_32x32.png", "Shows information about the program.", "", false},
	{"new", &ButtonBar::toolButtonNew, "filenew_32x32.png", "Create a new default project (Ctrl + N).", "Ctrl+N", true},
	{"load", &ButtonBar::toolButtonLoad, "fileopen_32x32.png", "Loads a project (Ctrl + O).", "Ctrl+O", true},
	{"save", &ButtonBar::toolButtonSave, "filesave_32x32.png", "Saves current project (Ctrl + S).", "Ctrl+S", true},
	{"update", &ButtonBar::toolButtonUpdate, "business_32x32.png", "Triggers a recalculation (Ctrl + R).", "Ctrl+R", true},
	{"export", &ButtonBar::toolButtonExport, "export_32x32.png", "Exports calculation results.", "", true},
	{"report", &ButtonBar::toolButtonReport, "print_preview_32x32.png", "Generates calculation report (Alt + R).", "Alt+R", true},
	{"room", &ButtonBar::toolButtonEditRoom, "edit_calculation_32x32.png", "Switches to room edit mode.", "", false},
	{"materials", &ButtonBar::toolButtonEditMaterials, "edit_materials_32x32.png",
	 "Switches to material database edit mode.", "", false},
	{"constructions", &ButtonBar::toolButtonEditConstructions, "edit_constructions_32x32.png",
	 "Switches to construction database edit mode.", "", false},
	{"windows", &ButtonBar::toolButtonEditWindows, "edit_windows_32x32.png",
	 "Switches to window database edit mode.", "", false},
	{"shading types", &ButtonBar::toolButtonEditShadingTypes, "edit_shading_types_32x32.png",
	 "Switches to shading type database edit mode.", "", false},
	{"language", &ButtonBar::toolButtonSwitchLanguage, "switch_language_32x32.png", "Change currently used language.", "", false},
	{"quit", &ButtonBar::toolButtonQuit, "exit_32x32.png", "Closes the program (asks for saving confirmation first).", "", false},
};

} // namespace


// Walks the table from top to bottom and requires the layout index to grow from row to row. Items
// between two buttons are allowed, so a separator does not break the test, but two exchanged
// buttons do.
TEST(ButtonBar, ButtonsInOrderWithIconsToolTipsAndShortcuts) {
	initResources();
	ButtonBar bar(nullptr);
	QVBoxLayout * lay = qobject_cast<QVBoxLayout *>(bar.layout());
	ASSERT_NE(lay, nullptr);
	EXPECT_EQ(lay->contentsMargins(), QMargins(4, 4, 4, 4));
	// One below the first possible index, so that a button at index 0 passes. indexOf() gives -1
	// for a widget that is not in the layout, which then fails in the first row as well.
	int lastIndex = -1;
	for (const ButtonRow & r : BUTTONS) {
		SCOPED_TRACE(r.name);
		QToolButton * b = bar.*r.button;
		ASSERT_NE(b, nullptr);
		EXPECT_EQ(b->parent(), &bar);
		const int index = lay->indexOf(b);
		EXPECT_GT(index, lastIndex);
		lastIndex = index;
		EXPECT_EQ(b->toolTip(), QString(r.toolTip));
		EXPECT_EQ(b->shortcut().toString(), QString(r.shortcut));
		// Shows that the file is among the registered resources; the check after it shows that the
		// button's icon yields a picture. A wrong resource path would otherwise leave an empty
		// icon without any message.
		EXPECT_TRUE(QFile::exists(QString(":/gfx/") + r.icon));
		EXPECT_FALSE(b->icon().pixmap(32, 32).isNull());
		EXPECT_EQ(b->iconSize(), QSize(32, 32));
		EXPECT_TRUE(b->autoRaise());
		// down states belong to the main window; a click leaves nothing set
		EXPECT_FALSE(b->isCheckable());
		// On a disabled button click() does nothing, so for export the two checks that follow only
		// confirm the untouched state.
		b->click();
		EXPECT_FALSE(b->isChecked());
		EXPECT_FALSE(b->isDown());
		// no results yet: only export starts disabled
		EXPECT_EQ(b->isEnabled(), b != bar.toolButtonExport);
	}
	// the stretch sits between the database switches and the language button
	const int stretchIndex = lay->indexOf(bar.toolButtonSwitchLanguage) - 1;
	// spacerItem() is null for an item that holds a widget, so this fails as soon as a button is
	// put directly above the language button.
	ASSERT_NE(lay->itemAt(stretchIndex)->spacerItem(), nullptr);
	EXPECT_EQ(lay->stretch(stretchIndex), 1);
}


// Starts with false and then goes to true on the same bar. Export is disabled in a new bar, so the
// second pass also shows that true switches it on and does not just bring back the state before
// the first call.
TEST(ButtonBar, SetButtonsEnabledSwitchesOnlyTheProjectCommands) {
	initResources();
	ButtonBar bar(nullptr);
	for (bool enabled : {false, true}) {
		bar.setButtonsEnabled(enabled);
		for (const ButtonRow & r : BUTTONS) {
			SCOPED_TRACE(std::string(r.name) + (enabled ? " enabled" : " disabled"));
			// Rows that are no project commands expect true in both passes: about, the edit modes,
			// language and quit stay usable while the project commands are off.
			EXPECT_EQ((bar.*r.button)->isEnabled(), r.projectCommand ? enabled : true);
		}
	}
}


// Sends real key presses to the window and counts the clicks of all buttons, so a shortcut that
// reaches a second button is noticed as well as one that reaches none.
TEST(ButtonBar, ShortcutsClickExactlyTheirButton) {
	initResources();
	QWidget window;
	ButtonBar * bar = new ButtonBar(&window);
	QVBoxLayout * lay = new QVBoxLayout(&window);
	lay->addWidget(bar);
	window.show();
	window.activateWindow();
	// Button shortcuts work only in the active window. Without this wait the key presses below
	// could be lost and the test would fail for a reason that has nothing to do with the bar.
	ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

	// Same order as BUTTONS, so an index into one is valid in the other. Held by pointer because a
	// QSignalSpy is a QObject and cannot be copied or moved into the vector.
	std::vector<std::unique_ptr<QSignalSpy>> spies;
	for (const ButtonRow & r : BUTTONS)
		spies.emplace_back(new QSignalSpy(bar->*r.button, &QToolButton::clicked));

	struct Key { const char * name; Qt::Key key; Qt::KeyboardModifiers mod; QToolButton * ButtonBar::* button; };
	// Ctrl+R and Alt+R share the key and differ only in the modifier, so they also test that the
	// modifier is respected.
	const Key keys[] = {
		{"Ctrl+N", Qt::Key_N, Qt::ControlModifier, &ButtonBar::toolButtonNew},
		{"Ctrl+S", Qt::Key_S, Qt::ControlModifier, &ButtonBar::toolButtonSave},
		{"Ctrl+O", Qt::Key_O, Qt::ControlModifier, &ButtonBar::toolButtonLoad},
		{"Ctrl+R", Qt::Key_R, Qt::ControlModifier, &ButtonBar::toolButtonUpdate},
		{"Alt+R", Qt::Key_R, Qt::AltModifier, &ButtonBar::toolButtonReport},
	};
	for (const Key & k : keys) {
		SCOPED_TRACE(k.name);
		// The counts start at zero for each key; otherwise the click of an earlier key would be
		// counted again in the comparison with 1 and 0.
		for (auto & s : spies)
			s->clear();
		QTest::keyClick(&window, k.key, k.mod);
		// Turns the button into its index in BUTTONS; Ctrl+S finds "save" at index 3. A button
		// missing from the table would give the index behind the last spy, so each button in keys
		// must have a row there.
		const size_t target = std::find_if(std::begin(BUTTONS), std::end(BUTTONS),
			[&](const ButtonRow & r) { return r.button == k.button; }) - std::begin(BUTTONS);
		// a shortcut clicks its button animated, after a short delay
		if (spies[target]->count() == 0)
			spies[target]->wait(1000);
		// Checks all the buttons, not just the target: exactly one click there and none elsewhere.
		for (size_t i = 0; i < spies.size(); ++i)
			EXPECT_EQ(spies[i]->count(), i == target ? 1 : 0) << BUTTONS[i].name;
	}

	// while a run disables them the shortcuts do nothing
	bar->setButtonsEnabled(false);
	QSignalSpy newSpy(bar->toolButtonNew, &QToolButton::clicked);
	QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
	// Passes only after the full wait has gone by without a click. The time has to be longer than
	// the delay of an animated click, or a late click would go unseen.
	EXPECT_FALSE(newSpy.wait(300));

	bar->setButtonsEnabled(true);
	// For the picture: one button pressed and one disabled beside the normal ones, so the
	// screenshot shows all three looks. setDown() changes the look without a click.
	bar->toolButtonEditRoom->setDown(true);
	bar->toolButtonExport->setEnabled(false);
	bar->resize(bar->sizeHint());
	apptest::saveScreenshot(&window, "buttonbar");
}


// The menu hangs on no menu bar, so its place is worked out from the button. The window is moved
// away from the screen's corner, which makes a position in the bar's own coordinates differ from
// the global one.
TEST(ButtonBar, LanguageMenuOpensAtTheSwitchButton) {
	initResources();
	QWidget window;
	ButtonBar * bar = new ButtonBar(&window);
	window.move(40, 20);
	window.resize(60, 400);
	bar->resize(60, 400);
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

	const QList<QAction *> actions = bar->m_languageMenu->actions();
	ASSERT_EQ(actions.size(), 2);
	EXPECT_EQ(actions[0]->text(), QString("English"));
	// The action's data is the id that ends up in the settings; the text is each language's own
	// name for itself.
	EXPECT_EQ(actions[0]->data().toString(), QString("en"));
	EXPECT_EQ(actions[1]->text(), QString("Deutsch"));
	EXPECT_EQ(actions[1]->data().toString(), QString("de"));

	// click() must return with the menu still open. A menu that ran its own event loop would hold
	// the test here until somebody closed it.
	bar->toolButtonSwitchLanguage->click();
	EXPECT_TRUE(bar->m_languageMenu->isVisible());
	// The button's pos() is relative to its parent, so the bar, not the button, has to map it to
	// the screen.
	const QPoint expected = bar->mapToGlobal(bar->toolButtonSwitchLanguage->pos());
	EXPECT_EQ(bar->m_languageMenu->pos().x(), expected.x());
	// An open popup takes mouse and keyboard input, which would disturb the tests that follow.
	bar->m_languageMenu->hide();
}


namespace {

/*! Translator for the language in use: marks the texts it translates. */
class MarkingTranslator : public QTranslator {
public:
	// A null string means "no translation here", and Qt then goes on to the next translator and at
	// last to the source text. Texts outside the ButtonBar context thus stay unmarked.
	QString translate(const char * context, const char * sourceText, const char * = nullptr, int = -1) const override {
		if (QLatin1String(context) == QLatin1String("ButtonBar"))
			return QString("[current] ") + sourceText;
		return QString();
	}
	// A QTranslator without a loaded file calls itself empty, and installTranslator() would then
	// report failure. This one makes its texts in code and has no file.
	bool isEmpty() const override { return false; }
};

// What the message box showed. shown stays false when no message box came up, which tells a
// missing box from one with empty texts.
struct RestartBox {
	bool	shown = false;
	QString	title;
	QString	text;
};

// Triggers the action and returns what its box said. The handler has to be set first, because
// trigger() does not return until the modal box is closed; by then the handler has filled in the
// result and pressed OK.
RestartBox triggerAndReadBox(QAction * action) {
	RestartBox box;
	apptest::onNextModal([&box](QWidget * w) {
		QMessageBox * mb = qobject_cast<QMessageBox *>(w);
		// Some other window opened: it is closed so that trigger() can return, and shown stays
		// false.
		if (mb == nullptr) {
			w->close();
			return;
		}
		box.shown = true;
		box.title = mb->windowTitle();
		box.text = mb->text();
		mb->button(QMessageBox::Ok)->click();
	});
	action->trigger();
	return box;
}

// Reads the settings directly and not through LanguageHandler, so an id that was only kept in
// memory would not pass.
QString storedLangId() {
	return QSettings(MV::INSTITUTION, MV::PROGRAM_VERSION_NAME).value("LangID").toString();
}

const QString TITLE = "Language Changed";
const QString TEXT = "Please restart the program to activate the selected language!";

} // namespace


// Each case stores a language, chooses another or the same one and compares the stored id and the
// box. The texts should be in the chosen language; when that has no translation file, they come
// from the language in use, which the marking translator makes visible.
TEST(ButtonBar, ChoosingALanguageStoresItAndAsksForARestart) {
	initResources();
	ButtonBar bar(nullptr);
	QAction * english = bar.m_languageMenu->actions()[0];
	QAction * german = bar.m_languageMenu->actions()[1];
	// a language without translation file, offered by a test action
	QAction other(&bar);
	other.setData(QString("xx"));
	// "xx" is the id expected in the settings afterwards, although there is no file for it: a
	// missing translation does not keep the choice from being stored.
	QObject::connect(&other, &QAction::triggered, &bar, &ButtonBar::onLanguageActionTriggered);

	struct Case {
		const char *	name;
		QString			before;
		QAction *		action;
		bool			currentTranslated;
		QString			stored;
		QString			title;		// empty: only checked to be shown
		QString			text;
	};
	// The rows for Deutsch leave the texts open and ask only for a box that is not empty, so the
	// wording of the German translation is not fixed here.
	const Case cases[] = {
		{"English while German is stored", "de", english, false, "en", TITLE, TEXT},
		{"English is never translated", "de", english, true, "en", TITLE, TEXT},
		{"the language in use is stored again", "en", english, false, "en", TITLE, TEXT},
		{"no file: texts of the current language", "en", &other, true, "xx", "[current] " + TITLE, "[current] " + TEXT},
		{"no file, nothing translated", "en", &other, false, "xx", TITLE, TEXT},
		{"Deutsch", "en", german, false, "de", QString(), QString()},
		{"Deutsch again", "de", german, false, "de", QString(), QString()},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		Pavix::LanguageHandler::setLangId(c.before);
		MarkingTranslator translator;
		if (c.currentTranslated)
			QCoreApplication::installTranslator(&translator);
		const RestartBox box = triggerAndReadBox(c.action);
		// Removed before the checks, since a failing ASSERT leaves the test at once. For cases
		// that installed nothing this call has no effect.
		QCoreApplication::removeTranslator(&translator);
		EXPECT_EQ(storedLangId(), c.stored);
		ASSERT_TRUE(box.shown);
		if (c.title.isEmpty()) {
			EXPECT_FALSE(box.title.isEmpty());
			EXPECT_FALSE(box.text.isEmpty());
		}
		else {
			EXPECT_EQ(box.title, c.title);
			EXPECT_EQ(box.text, c.text);
		}
	}
	// The stored id outlives this test, so English is put back for those that follow.
	Pavix::LanguageHandler::setLangId("en");
}


TEST(ButtonBar, RestartMessageSpeaksTheChosenLanguageFromItsTranslationFile) {
	// a translation file of a test language, made with Qt's own tool
	QString lrelease = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/lrelease";
	// Looks first in Qt's own folder and then in the search path. When both fail the name is empty
	// and the test is skipped, not failed.
	if (!QFileInfo(lrelease).isExecutable())
		lrelease = QStandardPaths::findExecutable("lrelease");
	if (lrelease.isEmpty())
		GTEST_SKIP() << "lrelease is not installed";

	QTemporaryDir tmp;
	const QString ts = tmp.path() + "/Morvane_zz.ts";
	{
		// The inner block closes the file before lrelease reads it; until then part of the text
		// may still be in the buffer.
		QFile f(ts);
		ASSERT_TRUE(f.open(QFile::WriteOnly));
		f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
				"<context><name>ButtonBar</name>\n"
				"<message><source>Language Changed</source><translation>Sprache ge\xc3\xa4ndert</translation></message>\n"
				"<message><source>Please restart the program to activate the selected language!</source>"
				"<translation>Bitte starten Sie das Programm neu!</translation></message>\n"
				"</context>\n</TS>\n");
	}
	// the file goes where the program looks, beside itself: the resources folder is here a disk
	// of the test's own, which only this thread and the programs it starts see
	const QString resources = QCoreApplication::applicationDirPath() + "/../resources";
	MV_MOUNT_PRIVATE_DISK(disk, QFile::encodeName(resources).toStdString(), 256);
	// mkdir() fails if the folder is already there, so this also shows that the private disk is
	// empty and hides the real resources folder.
	ASSERT_TRUE(QDir(resources).mkdir("translations"));
	const QString qm = resources + "/translations/Morvane_zz.qm";
	// execute() waits for the program and returns its exit code, or a negative number if it could
	// not be started or crashed, so 0 means the .qm file was made.
	ASSERT_EQ(QProcess::execute(lrelease, {"-silent", ts, "-qm", qm}), 0);

	initResources();
	ButtonBar bar(nullptr);
	QAction zz(&bar);
	// Has to match the ending of the file name: "zz" leads to Morvane_zz.qm.
	zz.setData(QString("zz"));
	QObject::connect(&zz, &QAction::triggered, &bar, &ButtonBar::onLanguageActionTriggered);
	const RestartBox box = triggerAndReadBox(&zz);

	EXPECT_EQ(storedLangId(), QString("zz"));
	ASSERT_TRUE(box.shown);
	EXPECT_EQ(box.title, QString::fromUtf8("Sprache ge\xc3\xa4ndert"));
	EXPECT_EQ(box.text, QString("Bitte starten Sie das Programm neu!"));
	// the file is read, not installed: the program itself still speaks English
	EXPECT_EQ(QCoreApplication::translate("ButtonBar", "Language Changed"), TITLE);
	Pavix::LanguageHandler::setLangId("en");
}


namespace {

// Null when the box has no text browser; the callers check that before they use it.
QTextBrowser * browserOf(AboutDialog & dlg) {
	return dlg.findChild<QTextBrowser *>();
}

// Takes the first label found in the box, so a further label there could be picked up instead.
// Without a label the image is null and does not equal either splash picture.
QImage pictureOf(AboutDialog & dlg) {
	QLabel * label = dlg.findChild<QLabel *>();
	if (label == nullptr)
		return QImage();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	return label->pixmap().toImage();
#else
	// In Qt 5 the overload without an argument returns a pointer; this one returns the pixmap
	// itself, as Qt 6 does.
	return label->pixmap(Qt::ReturnByValue).toImage();
#endif
}

} // namespace


// The German text belongs to the exact id "de". "DE", "de_AT" and a language without a text of its
// own get the English one.
TEST(AboutDialog, TextAndPictureFollowTheLanguage) {
	initResources();
	const QImage english = QPixmap(":/gfx/splashscreen/splash_screen_en.png").toImage();
	const QImage german = QPixmap(":/gfx/splashscreen/splash_screen_de.png").toImage();
	ASSERT_FALSE(english.isNull());
	ASSERT_FALSE(german.isNull());
	// If both pictures were the same, the comparison in the loop could not tell which one was
	// shown.
	ASSERT_NE(english, german);

	struct Case { const char * langId; bool german; };
	const Case cases[] = { {"de", true}, {"en", false}, {"fr", false}, {"DE", false}, {"de_AT", false} };
	for (const Case & c : cases) {
		SCOPED_TRACE(c.langId);
		Pavix::LanguageHandler::setLangId(c.langId);
		// Made after setLangId(), and anew for each case, because text and picture are checked
		// right after construction.
		AboutDialog dlg(nullptr);
		EXPECT_EQ(dlg.windowTitle(), QString("About Morvane - Room thermal simulation - Version 3.5.0"));
		QTextBrowser * browser = browserOf(dlg);
		ASSERT_NE(browser, nullptr);
		const QString text = browser->toPlainText();
		// The literal is split after \x9c because "b" and "e" are hexadecimal digits and would
		// otherwise be read as part of the escape.
		EXPECT_EQ(text.contains(QString::fromUtf8("\xc3\x9c" "ber die Software")), c.german);
		EXPECT_EQ(text.contains("About the software"), !c.german);
		// the licence notices of the libraries are part of both texts
		for (const char * lib : {"Qt 5", "Qwt", "SUNDIALS", "SuiteSparse", "TinyXML", "QuaZIP", "zlib"})
			EXPECT_TRUE(text.contains(lib)) << lib;
		EXPECT_EQ(pictureOf(dlg), c.german ? german : english);
		EXPECT_GE(browser->minimumHeight(), 150);
	}
	Pavix::LanguageHandler::setLangId("en");
}


// Follows a link as a user would, with a mouse click at its place on screen. The URL has to reach
// the list kept by the test environment, while the browser keeps its page.
TEST(AboutDialog, LinksGoToTheDesktopAndTheBoxKeepsItsSize) {
	initResources();
	Pavix::LanguageHandler::setLangId("en");
	AboutDialog dlg(nullptr);
	QTextBrowser * browser = browserOf(dlg);
	ASSERT_NE(browser, nullptr);
	dlg.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
	apptest::saveScreenshot(&dlg, "aboutdialog");

	// shown: the box cannot be resized
	EXPECT_EQ(dlg.minimumSize(), dlg.size());
	EXPECT_EQ(dlg.maximumSize(), dlg.size());

	// every link points to a reserved example domain
	QStringList hrefs;
	// A link is a character format of a text fragment, not an object of its own. One with mixed
	// formatting is split into several fragments and is listed more than once, which does no harm
	// here.
	for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next())
		for (auto it = b.begin(); !it.atEnd(); ++it)
			if (it.fragment().charFormat().isAnchor())
				hrefs << it.fragment().charFormat().anchorHref();
	ASSERT_FALSE(hrefs.isEmpty());
	for (const QString & h : hrefs)
		EXPECT_TRUE(h.contains("@example.org") || h.startsWith("https://www.example.org/")) << h.toStdString();

	// click the first web link on screen
	QTextCursor cursor(browser->document());
	QString href;
	// break leaves only the inner loop; the outer one ends because href is no longer empty.
	for (QTextBlock b = browser->document()->begin(); b.isValid() && href.isEmpty(); b = b.next())
		for (auto it = b.begin(); !it.atEnd(); ++it) {
			const QTextCharFormat f = it.fragment().charFormat();
			if (f.isAnchor() && f.anchorHref().startsWith("https://")) {
				href = f.anchorHref();
				// One character into the link. At its very start the cursor would stand on the
				// border to the text before it, and the click could miss the link.
				cursor.setPosition(it.fragment().position() + 1);
				break;
			}
		}
	ASSERT_FALSE(href.isEmpty());
	browser->setTextCursor(cursor);
	browser->ensureCursorVisible();
	// Has to come after ensureCursorVisible(): cursorRect() is in viewport coordinates and changes
	// with scrolling. For the same reason the click goes to the viewport and not to the browser.
	const QPoint pos = browser->cursorRect(cursor).center();
	const QString before = browser->toHtml();
	auto & urls = apptest::GuiEnvironment::urls().m_urls;
	urls.clear();
	QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
	ASSERT_EQ(urls.size(), 1);
	EXPECT_EQ(urls.front(), href);
	// Same content and still no source: the browser did not try to open the page itself.
	EXPECT_EQ(browser->toHtml(), before);
	EXPECT_TRUE(browser->source().isEmpty());

	// e-mail links go the same way
	urls.clear();
	dlg.onAnchorClicked(QUrl("mailto:team@example.org"));
	ASSERT_EQ(urls.size(), 1);
	EXPECT_EQ(urls.front(), QString("mailto:team@example.org"));
}


TEST(CustomSplitter, IsVerticalWithPaintedHandles) {
	CustomSplitter splitter(nullptr);
	EXPECT_EQ(splitter.orientation(), Qt::Vertical);
	splitter.addWidget(new QWidget);
	splitter.addWidget(new QWidget);
	// Handle 1 lies between the first and the second widget; handle 0 belongs to the first widget
	// and is not shown. The cast gives null if the splitter makes a plain handle.
	CustomSplitterHandle * handle = qobject_cast<CustomSplitterHandle *>(splitter.handle(1));
	ASSERT_NE(handle, nullptr);
	EXPECT_EQ(handle->orientation(), Qt::Vertical);
}


// The marks start at m - 5, m and m + 5, with m = w / 2 rounded down. Width 201 gives 95, 100 and
// 105. Width 11 gives 0, 5 and 10, with the last mark cut off at the edge; width 10 gives the same
// starts, and the last mark lies outside altogether.
TEST(CustomSplitter, HandleShowsThreeGripMarksAtItsIntegerHalf) {
	CustomSplitter splitter(nullptr);
	splitter.addWidget(new QWidget);
	splitter.addWidget(new QWidget);
	splitter.resize(300, 200);
	splitter.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&splitter));
	QSplitterHandle * handle = splitter.handle(1);
	ASSERT_NE(handle, nullptr);
	const QRgb black = qRgb(0, 0, 0);
	for (int w : {10, 11, 64, 201}) {
		SCOPED_TRACE(w);
		const int h = 8;
		// Sized directly, since a splitter lays out its handles itself; the check after it makes
		// sure that the size was kept.
		handle->resize(w, h);
		ASSERT_EQ(handle->size(), QSize(w, h));
		// In this format the pixels are opaque, so they can be compared with qRgb(), which has
		// full alpha too.
		const QImage img = handle->grab().toImage().convertToFormat(QImage::Format_RGB32);
		ASSERT_EQ(img.size(), QSize(w, h));
		const int m = w / 2;
		for (int x0 : {m - 5, m, m + 5}) {
			// outline of a 3 x 2 rectangle at the top edge: corners black, inside not
			for (int dx : {0, 3}) {
				// An outline of 3 x 2 covers 4 x 3 pixels, because its lines are drawn on both
				// borders: columns x0 to x0 + 3 and rows 1 to 3.
				for (int y : {1, 3}) {
					// Narrow handles cut marks off, and pixel() must not be asked for a place
					// outside the image.
					if (x0 + dx >= 0 && x0 + dx < w) {
						EXPECT_EQ(img.pixel(x0 + dx, y), black) << "x " << x0 + dx << " y " << y;
					}
				}
			}
			for (int dx : {1, 2}) {
				if (x0 + dx < w) {
					EXPECT_NE(img.pixel(x0 + dx, 2), black) << "inside at x " << x0 + dx;
				}
			}
		}
		// between the marks and below them only the gradient
		EXPECT_NE(img.pixel(m - 1, 2), black);
		// The mark left of the middle ends at m - 2 and the middle one starts at m, so m - 1 is
		// the gap. Row h - 3 is 5, below the last row of the marks, which is 3.
		EXPECT_NE(img.pixel(m, h - 3), black);
	}
}
