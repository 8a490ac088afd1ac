/*
 * Tests small clickable widgets whose look depends on the pointer: an icon button, a push button
 * and two labels. Enter, leave and mouse events are made by hand and sent straight to the widget,
 * then picture, font weight, palette colour or emitted signals are compared. For the icon button
 * each picture has its own blue value, so a single pixel tells which one is shown. The order of
 * events matters, as hover and press state carry over from one event to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <Pavix_ActiveLabel.h>
#include <Pavix_ClickableLabel.h>
#include <Pavix_FontWeight.h>
#include <Pavix_IconButton.h>
#include <Pavix_PushButton.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

void sendEnter(QWidget * w) {
	QEvent e(QEvent::Enter);
	QApplication::sendEvent(w, &e);
}

void sendLeave(QWidget * w) {
	QEvent e(QEvent::Leave);
	QApplication::sendEvent(w, &e);
}

// The position is in widget coordinates. Press and move report the button as held, a release
// reports none, as Qt does for a single button.
void sendMouse(QWidget * w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
			   Qt::KeyboardModifiers mods = Qt::NoModifier)
{
	Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
	QMouseEvent e(type, pos, w->mapToGlobal(pos), button, buttons, mods);
	QApplication::sendEvent(w, &e);
}

// The button takes its size from these 16 x 16 pictures, so (4, 4) lies inside it while (30, 4)
// and (40, 40) lie outside.
QPixmap filled(QColor c) {
	QPixmap pm(16, 16);
	pm.fill(c);
	return pm;
}

/*! Icon button with distinct pictures; colour names tell which one is shown. */
struct IconButtonFixture {
	// Owns the button through Qt's parent relation, so the raw pointer below needs no delete. It
	// must stay declared first, as the button is constructed with its address.
	QWidget parent;
	Pavix::IconButton * btn;
	IconButtonFixture() : btn(new Pavix::IconButton(&parent)) {
		// Blue values 1 to 3 stand for the normal, hover and disabled picture, 4 to 6 for the same
		// three when checked.
		btn->setNormalIcons(filled(QColor("#000001")), filled(QColor("#000002")), filled(QColor("#000003")));
		btn->setCheckedIcons(filled(QColor("#000004")), filled(QColor("#000005")), filled(QColor("#000006")));
	}
	// Returns 0 for a missing picture, a value none of the six colours has.
	int shown() const {
		const QPixmap & pm = btn->currentPixmap();
		if (pm.isNull())
			return 0;
		return qBlue(pm.toImage().pixel(0, 0));
	}
};

} // namespace


TEST(IconButton, PictureTable) {
	struct Case { bool enabled, checked, pressed, inside; int expected; };
	// While pressed with the pointer inside, the button previews the state that a release would
	// give: unchecked shows 5, the checked hover picture, and checked shows 2. Dragging out brings
	// back the resting picture, 1 or 4. Disabled wins over everything else, so the second row
	// gives 6 although it names a press.
	const Case cases[] = {
		{false, false, false, false, 3}, {false, true, true, true, 6},
		{true, false, true, true, 5},   {true, true, true, true, 2},
		{true, false, true, false, 1},  {true, true, true, false, 4},
		{true, false, false, true, 2},  {true, true, false, true, 5},
		{true, false, false, false, 1}, {true, true, false, false, 4},
	};
	for (const Case & c : cases) {
		// A new button for each row, so no hover or press state is carried over.
		IconButtonFixture f;
		f.btn->setEnabled(c.enabled);
		f.btn->setChecked(c.checked);
		if (c.enabled) {
			sendEnter(f.btn);
			if (c.pressed)
				sendMouse(f.btn, QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton);
			if (!c.inside) {
				// With a button held, Qt keeps sending moves to the pressed widget instead of a
				// leave, so going outside is told by a position beyond its edge.
				if (c.pressed)
					sendMouse(f.btn, QEvent::MouseMove, QPoint(40, 40), Qt::LeftButton);
				else
					sendLeave(f.btn);
			}
		}
		EXPECT_EQ(f.shown(), c.expected) << "enabled " << c.enabled << " checked " << c.checked
										 << " pressed " << c.pressed << " inside " << c.inside;
	}
}


TEST(IconButton, ClicksAndToggles) {
	IconButtonFixture f;
	int plain = 0;
	QList<bool> toggled;
	// clicked exists with and without an argument, so the overload has to be named to connect to
	// it.
	QObject::connect(f.btn, QOverload<>::of(&Pavix::IconButton::clicked), [&]() { ++plain; });
	QObject::connect(f.btn, QOverload<bool>::of(&Pavix::IconButton::clicked), [&](bool b) { toggled << b; });

	// release over the button clicks
	sendEnter(f.btn);
	sendMouse(f.btn, QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton);
	sendMouse(f.btn, QEvent::MouseButtonRelease, QPoint(4, 4), Qt::LeftButton);
	EXPECT_EQ(plain, 1);

	// press inside, drag out, release outside: nothing
	sendMouse(f.btn, QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton);
	sendMouse(f.btn, QEvent::MouseMove, QPoint(30, 4), Qt::LeftButton);
	sendMouse(f.btn, QEvent::MouseButtonRelease, QPoint(30, 4), Qt::LeftButton);
	EXPECT_EQ(plain, 1);
	EXPECT_FALSE(f.btn->isChecked());

	// checkable: release toggles, shortcut toggles too
	f.btn->setCheckable(true);
	// The drag above ended outside, so the pointer has to come back before the next press.
	sendEnter(f.btn);
	sendMouse(f.btn, QEvent::MouseButtonPress, QPoint(4, 4), Qt::LeftButton);
	sendMouse(f.btn, QEvent::MouseButtonRelease, QPoint(4, 4), Qt::LeftButton);
	ASSERT_EQ(toggled.count(), 1);
	EXPECT_TRUE(toggled.at(0));
	f.btn->shortcutClicked();
	ASSERT_EQ(toggled.count(), 2);
	EXPECT_FALSE(toggled.at(1));
	// A checkable button emits only the overload with the new state; the plain count stays where
	// it was.
	EXPECT_EQ(plain, 1);

	// switching checkable off while checked unchecks silently
	f.btn->setChecked(true);
	f.btn->setCheckable(false);
	EXPECT_FALSE(f.btn->isChecked());
	// Still 2, so neither setChecked nor the loss of the checkable state has emitted anything.
	EXPECT_EQ(toggled.count(), 2);

	// a right button does nothing
	sendMouse(f.btn, QEvent::MouseButtonPress, QPoint(4, 4), Qt::RightButton);
	sendMouse(f.btn, QEvent::MouseButtonRelease, QPoint(4, 4), Qt::RightButton);
	// The button is no longer checkable, so a click would have raised the plain count to 2.
	EXPECT_EQ(plain, 1);
}


TEST(IconButton, NullPictureAndShortcutState) {
	QWidget parent;
	Pavix::IconButton btn(&parent);
	// Only the normal set is given; the press below asks for a picture of the checked set and
	// finds none.
	btn.setNormalIcons(filled(Qt::red), filled(Qt::green), filled(Qt::blue));
	EXPECT_EQ(btn.size(), QSize(16, 16));
	sendEnter(&btn);
	sendMouse(&btn, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
	EXPECT_TRUE(btn.currentPixmap().isNull()); // checked hover picture missing

	btn.setEnabled(false);
	// The shortcut has to follow the enabled state both ways, else the key would still trigger a
	// disabled button.
	EXPECT_FALSE(btn.shortcut()->isEnabled());
	btn.setEnabled(true);
	EXPECT_TRUE(btn.shortcut()->isEnabled());

	// without parent the button carries its own shortcut
	Pavix::IconButton orphan;
	EXPECT_EQ(orphan.shortcut()->parent(), &orphan);
}


TEST(PushButton, ControlClickDoesNotToggle) {
	Pavix::PushButton btn;
	btn.resize(60, 20);
	EXPECT_TRUE(btn.isFlat());
	EXPECT_TRUE(btn.isCheckable());
	EXPECT_FALSE(btn.autoDefault());
	int ctrl = 0;
	QObject::connect(&btn, &Pavix::PushButton::controlClicked, [&]() { ++ctrl; });
	// The modifier is set on both press and release: the pair must give one controlClicked and
	// leave the check state alone, while the plain pair below toggles and emits no controlClicked.
	sendMouse(&btn, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::ControlModifier);
	sendMouse(&btn, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::ControlModifier);
	EXPECT_EQ(ctrl, 1);
	EXPECT_FALSE(btn.isChecked());
	sendMouse(&btn, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
	sendMouse(&btn, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton);
	EXPECT_EQ(ctrl, 1);
	EXPECT_TRUE(btn.isChecked());
}


TEST(ClickableLabel, BoldWhileHoveredOrActive) {
	Pavix::ClickableLabel lbl(7, "x");
	EXPECT_EQ(lbl.id(), 7);
	EXPECT_EQ(Pavix::ClickableLabel().id(), -1);
	int spy = 0;
	QObject::connect(&lbl, &Pavix::ClickableLabel::clicked, [&]() { ++spy; });
	sendEnter(&lbl);
	// The expected weight goes through the same conversion as the widget's, so the test does not
	// depend on the number scale of the Qt version.
	EXPECT_EQ(lbl.font().weight(), Pavix::fontWeight(700));
	sendLeave(&lbl);
	EXPECT_EQ(lbl.font().weight(), Pavix::fontWeight(400));
	// An active label stays bold after the pointer has left, where an inactive one goes back to
	// 400.
	lbl.setActive(true);
	sendEnter(&lbl);
	sendLeave(&lbl);
	EXPECT_EQ(lbl.font().weight(), Pavix::fontWeight(700));
	sendMouse(&lbl, QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton);
	// The label reacts to the press itself, no release is needed; the right button before it must
	// not count.
	sendMouse(&lbl, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
	EXPECT_EQ(spy, 1);
}


TEST(ActiveLabel, ColoursAndClicks) {
	Pavix::ActiveLabel lbl("x");
	// Reads the inactive colour group, as the label is never shown and so has no active window.
	auto textColor = [&]() { return lbl.palette().color(QPalette::Inactive, QPalette::WindowText); };
	EXPECT_EQ(textColor(), QColor(Qt::lightGray));
	lbl.setHoverColor(Qt::red);
	QList<bool> spy;
	QObject::connect(&lbl, &Pavix::ActiveLabel::clicked, [&](bool b) { spy << b; });
	sendMouse(&lbl, QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton);
	EXPECT_EQ(spy.size(), 0);
	sendEnter(&lbl);
	EXPECT_EQ(textColor(), QColor(Qt::red));
	sendMouse(&lbl, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);
	ASSERT_EQ(spy.size(), 1);
	EXPECT_TRUE(spy.at(0));
	// The click itself leaves the hover colour; only reset() brings back the normal one, here
	// without a leave event.
	EXPECT_EQ(textColor(), QColor(Qt::red));
	lbl.reset();
	EXPECT_EQ(textColor(), QColor(Qt::lightGray));
	lbl.setNormalColor(Qt::blue);
	// A new normal colour takes effect at once and covers the disabled group as well.
	EXPECT_EQ(lbl.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::blue));
}
