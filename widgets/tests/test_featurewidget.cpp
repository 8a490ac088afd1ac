/*
 * Exercises foldable panels on their own, as exclusive groups, inside a splitter and under the
 * style helpers. A panel opens and closes by its title, its shade button state follows, and it
 * announces each change by a signal; the splitter test wires these signals to the splitter, which
 * then redistributes the space. Most checks work on panels that are never shown, so the open state
 * is read relative to the panel. Only the splitter test shows its window, because it needs real
 * geometry.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QVBoxLayout>

#include <Pavix_ActiveLabel.h>
#include <Pavix_FeatureWidget.h>
#include <Pavix_IconButton.h>
#include <Pavix_Splitter.h>
#include <Pavix_Style.h>

#include "AppSupportTestUtils.h"

namespace {

// Hands gtest an environment to set up before the first test, since no widget may be created
// without a QApplication.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

// isVisibleTo tells whether the content would be visible if the panel were, so this also works for
// panels that were never shown.
bool isOpen(const Pavix::FeatureWidget & w) {
	return w.contentWidget()->isVisibleTo(&w);
}

Pavix::ActiveLabel * titleLabel(Pavix::FeatureWidget & w) {
	return w.findChild<Pavix::ActiveLabel *>();
}

} // namespace


TEST(FeatureWidget, NewPanelIsOpenAndTogglesByTitle) {
	// No content widget is passed, so the panel supplies the placeholder checked below.
	Pavix::FeatureWidget w(nullptr, nullptr, 127);
	EXPECT_TRUE(isOpen(w));
	EXPECT_TRUE(w.shadeButton()->isChecked());
	EXPECT_EQ(w.contentWidget()->findChild<QLabel *>("Label")->text(), QString("content\nplaceholder"));
	EXPECT_FALSE(w.shadeButton()->currentPixmap().isNull()); // pictures come from the resources

	QList<Pavix::FeatureWidget *> collapsedArgs;
	int expandedCount = 0;
	QObject::connect(&w, &Pavix::FeatureWidget::collapsed, [&](Pavix::FeatureWidget * p) { collapsedArgs << p; });
	QObject::connect(&w, &Pavix::FeatureWidget::expanded, [&]() { ++expandedCount; });
	titleLabel(w)->click();
	EXPECT_FALSE(isOpen(w));
	EXPECT_FALSE(w.shadeButton()->isChecked());
	// The height limit is what makes a closed panel shrink to its title bar in a layout; opening
	// lifts it to 20000.
	EXPECT_EQ(w.maximumHeight(), 20);
	ASSERT_EQ(collapsedArgs.size(), 1);
	EXPECT_EQ(collapsedArgs[0], &w);
	w.collapse(); // idempotent
	EXPECT_EQ(collapsedArgs.size(), 1);
	titleLabel(w)->click();
	EXPECT_TRUE(isOpen(w));
	EXPECT_EQ(w.maximumHeight(), 20000);
	EXPECT_EQ(expandedCount, 1);

	// no buttons: clicks on the title do nothing
	w.setVisibleButtons(0);
	titleLabel(w)->click();
	EXPECT_TRUE(isOpen(w));
}


TEST(FeatureWidget, ExclusivePanels) {
	QWidget parent;
	QVBoxLayout * lay = new QVBoxLayout(&parent);
	Pavix::FeatureWidget * p[4];
	for (int i = 0; i < 4; ++i) {
		p[i] = new Pavix::FeatureWidget(&parent);
		// Panels 0 to 2 exclude each other, panel 3 stands apart.
		p[i]->setExclusive(i < 3);
		lay->addWidget(p[i]);
	}
	// Panels start open, so panel 1 is closed first; opening it again is what closes 0 and 2.
	p[1]->collapse();
	p[1]->expand();
	EXPECT_FALSE(isOpen(*p[0]));
	EXPECT_TRUE(isOpen(*p[1]));
	EXPECT_FALSE(isOpen(*p[2]));
	EXPECT_TRUE(isOpen(*p[3])); // not exclusive: left alone

	// an open exclusive panel does not close by its title or shade button
	titleLabel(*p[1])->click();
	EXPECT_TRUE(isOpen(*p[1]));
	EXPECT_TRUE(p[1]->shadeButton()->isChecked());

	// a non-exclusive panel collapses nobody
	p[3]->collapse();
	p[3]->expand();
	EXPECT_TRUE(isOpen(*p[1]));
}


TEST(FeatureWidget, EnabledSettingsAndShortcuts) {
	QWidget top;
	QVBoxLayout * lay = new QVBoxLayout(&top);
	Pavix::FeatureWidget * w = new Pavix::FeatureWidget(&top);
	lay->addWidget(w);
	w->setTitle("Walls");
	EXPECT_EQ(w->title(), QString("Walls"));

	// Disabling covers the buttons and the content, but the shade button and the title stay
	// usable, so a disabled panel can still be folded.
	w->setEnabled(false);
	for (Pavix::IconButton * b : {w->plusButton(), w->minusButton(), w->copyButton(), w->recycleButton(),
								  w->moveUpButton(), w->moveDownButton()})
		EXPECT_FALSE(b->isEnabled());
	EXPECT_FALSE(w->contentWidget()->isEnabled());
	EXPECT_TRUE(w->shadeButton()->isEnabled());
	titleLabel(*w)->click();
	EXPECT_FALSE(isOpen(*w));
	w->setEnabled(true);

	QSettings settings(QSettings::IniFormat, QSettings::UserScope, "ZEPTest", "FeatureWidget");
	// Drops values left by an earlier run, which the check for a missing key relies on.
	settings.clear();
	w->writeSettings(settings);
	// The key is the title followed by "checked". A missing key would read as false too, hence the
	// separate contains() check.
	EXPECT_EQ(settings.value("Wallschecked").toBool(), false);
	EXPECT_TRUE(settings.contains("Wallschecked"));

	Pavix::FeatureWidget other(nullptr);
	other.setTitle("Roof");
	other.readSettings(settings); // key missing: unchanged
	EXPECT_TRUE(isOpen(other));
	settings.setValue("Roofchecked", false);
	other.readSettings(settings);
	EXPECT_FALSE(isOpen(other));
	EXPECT_FALSE(other.shadeButton()->isChecked());

	QWidget * content = new QWidget;
	// The panel was folded above; giving it new content opens it again.
	w->setContentWidget(content);
	EXPECT_TRUE(isOpen(*w));
	EXPECT_EQ(w->contentWidget(), content);

	// shortcuts act while the focus is inside the panel
	struct Case { Pavix::IconButton * button; QKeySequence key; void (Pavix::FeatureWidget::*signal)(); };
	const Case cases[] = {
		{w->minusButton(), QKeySequence(Qt::Key_Delete), &Pavix::FeatureWidget::minusClicked},
		{w->moveUpButton(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Up), &Pavix::FeatureWidget::moveUpClicked},
		{w->moveDownButton(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Down), &Pavix::FeatureWidget::moveDownClicked},
	};
	for (const Case & c : cases) {
		QShortcut * sc = c.button->shortcut();
		EXPECT_EQ(sc->key(), c.key);
		// The shortcut belongs to the panel and not to its button, so together with the context it
		// covers the whole panel.
		EXPECT_EQ(sc->parent(), w);
		EXPECT_EQ(sc->context(), Qt::WidgetWithChildrenShortcut);
		int count = 0;
		QMetaObject::Connection con = QObject::connect(w, c.signal, [&]() { ++count; });
		// Emitting the signal directly tests the wiring without needing focus or a key event.
		emit sc->activated();
		EXPECT_EQ(count, 1) << c.key.toString().toStdString();
		// count is local to this round and captured by reference, so the connection must not
		// outlive it.
		QObject::disconnect(con);
	}
}


TEST(Splitter, CollapsedFeatureWidgetsShrink) {
	QWidget top;
	QVBoxLayout * lay = new QVBoxLayout(&top);
	Pavix::Splitter * s = new Pavix::Splitter(&top);
	lay->addWidget(s);
	Pavix::FeatureWidget * f[3];
	for (int i = 0; i < 3; ++i) {
		f[i] = new Pavix::FeatureWidget(nullptr);
		s->addWidget(f[i]);
		// The splitter reacts to folding only through these two connections.
		QObject::connect(f[i], &Pavix::FeatureWidget::collapsed, s, &Pavix::Splitter::resizeWidgetsCollapsed);
		QObject::connect(f[i], &Pavix::FeatureWidget::expanded, s, &Pavix::Splitter::resizeWidgetsExpand);
	}
	EXPECT_EQ(s->widgetIndex(f[2]), 2);
	top.resize(300, 600);
	top.show();
	// Lets the window reach its size, so that the splitter has real space to share out.
	QApplication::processEvents();

	f[0]->collapse();
	QList<int> sizes = s->splitter()->sizes();
	ASSERT_EQ(sizes.size(), 3);
	EXPECT_LT(sizes[0], sizes[1]);
	// The panels that remain open share the space equally.
	EXPECT_EQ(sizes[1], sizes[2]);
	EXPECT_FALSE(s->filler()->isVisible());

	f[1]->collapse();
	f[2]->collapse();
	// With every panel closed the filler appears and takes up the spare height; opening any one
	// hides it again.
	EXPECT_TRUE(s->filler()->isVisible());
	QApplication::processEvents();
	// Three title bars of at most 20 pixels come to 60, which leaves room for the splitter
	// handles.
	EXPECT_LT(f[2]->geometry().bottom(), 100); // title bars stay packed at the top

	f[1]->expand();
	EXPECT_FALSE(s->filler()->isVisible());
}


TEST(Style, PanelFunctions) {
	Pavix::Style::setup();
	int screenWidth = QGuiApplication::primaryScreen()->size().width();
	// A screen exactly 1920 pixels wide still gets the small size.
	EXPECT_EQ(Pavix::Style::PANEL_BUTTON_SIZE, screenWidth > 1920 ? 26 : 18);

	QWidget list;
	QVBoxLayout * lay = new QVBoxLayout(&list);
	Pavix::FeatureWidget * f[3];
	for (int i = 0; i < 3; ++i) {
		QWidget * content = new QWidget;
		// The content needs a layout of its own, or there would be no margins to adjust.
		new QVBoxLayout(content);
		f[i] = new Pavix::FeatureWidget(&list, content);
		lay->addWidget(f[i]);
	}
	lay->addStretch(3);
	Pavix::Style::adjustScrollAreaWithFeatureWidgets(&list);
	EXPECT_EQ(lay->spacing(), 1);
	EXPECT_EQ(lay->contentsMargins(), QMargins(0, 0, 0, 0));
	// Item 3 is the stretch added after the three panels; the adjustment has to leave it alone.
	EXPECT_EQ(lay->stretch(3), 3);
	for (Pavix::FeatureWidget * w : f) {
		EXPECT_EQ(w->layout()->spacing(), 0);
		EXPECT_EQ(w->layout()->contentsMargins(), QMargins(0, 0, 0, 0));
		EXPECT_EQ(w->contentWidget()->layout()->spacing(), 4);
		EXPECT_EQ(w->contentWidget()->layout()->contentsMargins(), QMargins(6, 6, 6, 6));
	}
	// This variant differs in the content margins, which go from 6 to 0.
	Pavix::Style::adjustScrollAreaWithFeaturePropertyWidgets(&list);
	EXPECT_EQ(f[0]->contentWidget()->layout()->contentsMargins(), QMargins(0, 0, 0, 0));

	QWidget bare;
	Pavix::Style::adjustContentWidget(&bare); // no layout: nothing happens
	EXPECT_EQ(bare.layout(), nullptr);
}
