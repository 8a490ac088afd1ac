/*
 * Checks, under a running QApplication, how a view with a central widget and optional side panels
 * keeps its buttons, splitter and stored settings in step, and how a panel of fixed height
 * switches between logo and progress and collects view buttons. TestView builds its panels in the
 * constructor; the view tests then drive it by button clicks or by setPanelVisible() and read the
 * outcome back from the widgets. Checks of widths need the view shown and its events processed
 * first, because the layout gives out real sizes only then.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>

#include <Pavix_IconButton.h>
#include <Pavix_NorthPanel.h>
#include <Pavix_PanelButton.h>
#include <Pavix_PushButton.h>
#include <Pavix_ViewBase.h>

#include "AppSupportTestUtils.h"

namespace {

// The initialiser registers the environment before main() runs, so an application exists by the
// time a test builds its first widget. googletest owns the object, so it must not be deleted here.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

/*! View with fixed-hint panels, as a derived view builds it. */
class TestView : public Pavix::ViewBase {
public:
	TestView(bool west, bool east, bool south) : Pavix::ViewBase(nullptr, QKeySequence("Ctrl+1")) {
		// The object name becomes the prefix of the settings keys, as in "TestView/wPV", so it
		// must be set before settings are written or read.
		setObjectName("TestView");
		center = new QLabel("center");
		if (west) { westPanel = new QLabel("west"); westPanel->setMinimumWidth(20); }
		if (east) { eastPanel = new QLabel("east"); eastPanel->setMinimumWidth(20); }
		if (south) southPanel = new QLabel("south");
		initPanels(center, westPanel, eastPanel, southPanel, true, false);
	}
	// These initialisers run before the constructor body, so a panel that was not asked for
	// reaches initPanels() as a null pointer.
	QWidget * center = nullptr;
	QWidget * westPanel = nullptr;
	QWidget * eastPanel = nullptr;
	QWidget * southPanel = nullptr;
};

} // namespace


TEST(ViewBase, OnlyCentralWidget) {
	TestView v(false, false, false);
	EXPECT_FALSE(v.westButton()->isEnabled());
	EXPECT_FALSE(v.eastButton()->isEnabled());
	EXPECT_FALSE(v.southButton()->isEnabled());
	EXPECT_EQ(v.horizontalSplitter()->count(), 1);
	EXPECT_EQ(v.layout()->itemAt(v.layout()->count() - 1)->widget(), v.southButton());
	EXPECT_EQ(v.westButton()->shortcut(), QKeySequence("Alt+3"));
	QWidget other;
	v.setPanelVisible(&other, false); // none of the panels: nothing happens
	// isVisibleTo() answers for a view that was never shown, where isVisible() would be false in
	// any case.
	EXPECT_TRUE(v.center->isVisibleTo(&v));
}


TEST(ViewBase, WestPanelRestoresWidthAndSouthToggles) {
	TestView v(true, true, true);
	v.resize(800, 400);
	v.show();
	QCoreApplication::processEvents();
	EXPECT_TRUE(v.westButton()->isChecked());
	EXPECT_TRUE(v.southButton()->isChecked());
	EXPECT_FALSE(v.southWestButton()->isEnabled());
	EXPECT_TRUE(v.southEastButton()->isEnabled());

	// The sizes add up to 637 in a view 800 wide, so the splitter spreads the difference over the
	// widgets. The width it really gives is therefore read back instead of being compared with
	// 137.
	v.horizontalSplitter()->setSizes(QList<int>() << 137 << 400 << 100);
	QCoreApplication::processEvents();
	const int width = v.westPanel->width();
	v.westButton()->click();
	EXPECT_FALSE(v.westPanel->isVisibleTo(&v));
	v.westButton()->click();
	QCoreApplication::processEvents();
	EXPECT_TRUE(v.westPanel->isVisibleTo(&v));
	EXPECT_EQ(v.westPanel->width(), width);

	// Hiding goes through the button and showing through setPanelVisible(), so the button has to
	// follow a change it did not start.
	v.southButton()->click();
	EXPECT_FALSE(v.southArea()->isVisibleTo(&v));
	v.setPanelVisible(v.southPanel, true);
	EXPECT_TRUE(v.southArea()->isVisibleTo(&v));
	EXPECT_TRUE(v.southButton()->isChecked());

	bool eastChecked = false;
	QObject::connect(&v, &Pavix::ViewBase::spEastButtonChecked, [&](bool b) { eastChecked = b; });
	v.southEastButton()->click();
	EXPECT_TRUE(eastChecked);
}


TEST(ViewBase, NarrowSplitterKeepsCentre) {
	TestView v(true, true, false);
	v.resize(120, 200);
	v.show();
	QCoreApplication::processEvents();
	// With both sides hidden the centre takes the whole 120 pixels; the returning west panel must
	// leave it at least 10.
	v.setPanelVisible(v.westPanel, false);
	v.setPanelVisible(v.eastPanel, false);
	v.setPanelVisible(v.westPanel, true);
	QCoreApplication::processEvents();
	EXPECT_GE(v.center->width(), 10);
}


TEST(ViewBase, Settings) {
	QTemporaryDir dir;
	QSettings s(dir.filePath("view.ini"), QSettings::IniFormat);
	{
		TestView v(true, true, true);
		v.setPanelVisible(v.eastPanel, false);
		v.setPanelVisible(v.southPanel, false);
		v.writeSettings(s);
	}
	EXPECT_TRUE(s.value("TestView/wPV").toBool());
	EXPECT_FALSE(s.value("TestView/ePV").toBool());
	EXPECT_FALSE(s.value("TestView/sPV").toBool());

	// A new view starts with its panels shown, so the hidden ones below can only come from the
	// stored values.
	TestView v(true, true, true);
	v.readSettings(s);
	EXPECT_TRUE(v.westPanel->isVisibleTo(&v));
	EXPECT_FALSE(v.eastPanel->isVisibleTo(&v));
	EXPECT_FALSE(v.eastButton()->isChecked());
	EXPECT_FALSE(v.southArea()->isVisibleTo(&v));
	EXPECT_FALSE(v.southButton()->isChecked());

	// no keys: visibility stays
	QSettings empty(dir.filePath("empty.ini"), QSettings::IniFormat);
	TestView w(true, true, false);
	w.readSettings(empty);
	EXPECT_TRUE(w.westPanel->isVisibleTo(&w));
	EXPECT_TRUE(w.eastPanel->isVisibleTo(&w));
}


TEST(NorthPanel, ProgressAndViewButtons) {
	Pavix::NorthPanel p;
	EXPECT_EQ(p.height(), 50);
	EXPECT_EQ(p.minimumHeight(), 50);
	// isHidden() reports the widget's own state, which works although the panel itself is never
	// shown.
	EXPECT_TRUE(p.progressWidget()->isHidden());

	p.setProgressInfo(100, 5, QString());
	EXPECT_FALSE(p.progressWidget()->isHidden());
	EXPECT_EQ(p.progressBar()->maximum(), 100);
	EXPECT_EQ(p.progressBar()->value(), 5);
	// A maximum of 0 is ignored, so the value stays at 5 instead of becoming 7.
	p.setProgressInfo(0, 7, QString());
	EXPECT_EQ(p.progressBar()->value(), 5);
	// A negative value ends the progress display and brings the logo back.
	p.setProgressInfo(100, -1, QString());
	EXPECT_TRUE(p.progressWidget()->isHidden());
	EXPECT_FALSE(p.logoLabel()->isHidden());

	p.setProgressCaption("Running");
	EXPECT_FALSE(p.progressWidget()->isHidden());
	EXPECT_EQ(p.progressBar()->toolTip(), QString("Running"));

	p.addViewButton(new Pavix::PushButton);
	EXPECT_EQ(p.viewButtonLayout()->count(), 1);
	p.addViewButton(new Pavix::PushButton);
	// The second button brings a separator with it: button, line, button. The assertion stops the
	// test before itemAt(1) could return null.
	ASSERT_EQ(p.viewButtonLayout()->count(), 3);
	QFrame * sep = qobject_cast<QFrame *>(p.viewButtonLayout()->itemAt(1)->widget());
	ASSERT_NE(sep, nullptr);
	EXPECT_EQ(sep->frameShape(), QFrame::VLine);

	int aborts = 0;
	QObject::connect(&p, &Pavix::NorthPanel::abortClicked, [&]() { ++aborts; });
	// No click is made here: shortcutClicked() alone has to lead to exactly one abortClicked.
	p.abortButton()->shortcutClicked();
	EXPECT_EQ(aborts, 1);
}
