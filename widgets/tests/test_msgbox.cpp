/*
 * Tests Pavix::MsgBox both as an object and through its blocking static functions. The object
 * tests build a box, inspect its child widgets by object name and click buttons without showing
 * it. The static functions return when the box closes, so an action must be queued with
 * withNextBox before the call; it then runs inside the box's own event loop and closes it. Details
 * are checked through the ExpandableWidget, whose signals are awaited with waitFor.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QDialogButtonBox>

#include <Pavix_ExpandableWidget.h>
#include <Pavix_MsgBox.h>

#include "AppSupportTestUtils.h"

namespace {

// Registered during static initialization because the environment has to be known before the tests
// run. GoogleTest owns and deletes the object.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

/*! Runs action on the next modal box once it is up. */
void withNextBox(std::function<void(Pavix::MsgBox *)> action) {
	// Queued rather than called, since the box does not exist yet. The action has to close the
	// box, or the static function under test would not return.
	testsupport::runLater(0, [action]() {
		Pavix::MsgBox * box = qobject_cast<Pavix::MsgBox *>(QApplication::activeModalWidget());
		// Leaves just this lambda, so a missing box is recorded as a failure and the action is not
		// run on a null pointer.
		ASSERT_NE(box, nullptr);
		action(box);
	});
}

void pressEscape(QWidget * w) {
	// sendEvent handles the event before it returns and does not take ownership, so it may live on
	// the stack.
	QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
	QApplication::sendEvent(w, &e);
}

bool waitFor(std::function<bool()> cond) {
	QElapsedTimer t;
	t.start();
	while (!cond() && t.elapsed() < 3000)
		QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
	// Asked again after the loop, so a condition met by the last round of events still counts at
	// the time limit.
	return cond();
}

QImage iconImage(QStyle::StandardPixmap sp, QWidget * w) {
	QIcon ic = w->style()->standardIcon(sp, nullptr, w);
	return ic.pixmap(48, 48).toImage();
}

} // namespace


TEST(MsgBox, SetUpWithAndWithoutDetails) {
	Pavix::MsgBox plain(QMessageBox::NoIcon, "", "Text", QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
	EXPECT_EQ(plain.objectName(), QString("Pavix__MsgBox"));
	EXPECT_TRUE(plain.windowTitle().isEmpty());
	EXPECT_EQ(plain.detailsTextEdit(), nullptr);
	// isHidden is used because the box itself is not shown: isVisible would be false for every
	// child and prove nothing.
	EXPECT_TRUE(plain.findChild<Pavix::ExpandableWidget *>("widgetDetails")->isHidden());
	EXPECT_TRUE(plain.findChild<Pavix::ExpandableWidget *>("widgetDetails")->title().isEmpty());
	EXPECT_EQ(plain.findChild<QLabel *>("labelText")->text(), QString("Text"));
	EXPECT_EQ(plain.findChild<QDialogButtonBox *>("buttonBox")->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
	// NoIcon is expected to show the information icon. The style's picture is compared just when
	// the icon theme has none of its own to offer.
	if (QIcon::fromTheme("dialog-information").isNull()) {
		EXPECT_EQ(plain.findChild<QLabel *>("labelIcon")->pixmap(Qt::ReturnByValue).toImage(),
				  iconImage(QStyle::SP_MessageBoxInformation, &plain));
	}

	Pavix::MsgBox det(QMessageBox::Critical, "T", "Text", "line 1\nline 2");
	EXPECT_EQ(det.findChild<QDialogButtonBox *>("buttonBox")->standardButtons(), QDialogButtonBox::NoButton);
	ASSERT_NE(det.detailsTextEdit(), nullptr);
	EXPECT_TRUE(det.detailsTextEdit()->isReadOnly());
	EXPECT_EQ(det.detailsTextEdit()->toPlainText(), QString("line 1\nline 2"));
	EXPECT_EQ(det.detailsTextEdit()->font().family(), QString("monospace"));
	EXPECT_EQ(det.findChild<Pavix::ExpandableWidget *>("widgetDetails")->title(), QString("Details"));
	EXPECT_FALSE(det.findChild<Pavix::ExpandableWidget *>("widgetDetails")->isExpanded());
}


TEST(MsgBox, DetailsCollapseRestoresSize) {
	Pavix::MsgBox box(QMessageBox::Warning, "T", "Text", "some details", QDialogButtonBox::Ok);
	box.addButton("Extra button");
	// kept hidden: the offscreen platform does not shrink a shown window
	const QSize collapsed = box.collapsedSize();
	EXPECT_EQ(box.size(), collapsed);

	Pavix::ExpandableWidget * w = box.findChild<Pavix::ExpandableWidget *>("widgetDetails");
	// Without an animation the expanded and collapsed signals need not wait for its duration.
	w->setAnimationDuration(0);
	bool expanded = false, closed = false;
	QObject::connect(w, &Pavix::ExpandableWidget::expanded, [&]() { expanded = true; });
	QObject::connect(w, &Pavix::ExpandableWidget::collapsed, [&]() { closed = true; });
	w->setExpanded(true);
	ASSERT_TRUE(waitFor([&]() { return expanded; }));
	box.resize(collapsed.width() + 40, collapsed.height() + 300); // as if grown by the details
	w->setExpanded(false);
	ASSERT_TRUE(waitFor([&]() { return closed; }));
	// The box must return to the size it had before expanding, although it was made 40 wider and
	// 300 higher in between.
	EXPECT_EQ(box.size(), collapsed);
}


TEST(MsgBox, CustomButtonsDefaultAndRecommended) {
	Pavix::MsgBox box(QMessageBox::Question, "T", "Text", QString());
	EXPECT_EQ(box.addButton("A"), 0);
	EXPECT_EQ(box.addButton("B"), 1);
	box.setDefaultButton(1);
	EXPECT_FALSE(box.button(0)->isDefault());
	EXPECT_TRUE(box.button(1)->isDefault());
	// An index without a button is no error: it takes the default mark away from button 1.
	box.setDefaultButton(5);
	EXPECT_FALSE(box.button(1)->isDefault());

	const QColor normal = QPalette().color(QPalette::Button);
	// The expected accent depends on the theme: lightness runs from 0 to 255, and a window above
	// 127 counts as light.
	const QColor accent = box.palette().color(QPalette::Window).lightness() > 127 ? QColor(0, 120, 215)
																				 : QColor(58, 150, 221);
	box.setRecommendedButton(1);
	// Just one button can be recommended, so marking button 0 must give button 1 its normal colour
	// back. The index 7 below clears the mark altogether.
	box.setRecommendedButton(0);
	EXPECT_EQ(box.button(1)->palette().color(QPalette::Button), normal);
	EXPECT_EQ(box.button(0)->palette().color(QPalette::Active, QPalette::Button), accent);
	EXPECT_EQ(box.button(0)->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::white));
	box.setRecommendedButton(7);
	EXPECT_EQ(box.button(0)->palette().color(QPalette::Button), normal);

	box.button(1)->click();
	EXPECT_EQ(box.clickedButton(), 1);
	// A custom button is reported by its index through clickedButton; the result, which stands for
	// standard buttons, stays NoButton.
	EXPECT_EQ(box.result(), QDialogButtonBox::NoButton);
}


TEST(MsgBox, StaticFunctions) {
	withNextBox([](Pavix::MsgBox * b) { b->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click(); });
	EXPECT_EQ(Pavix::MsgBox::warning(nullptr, "T", "Text", QString(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel),
			  QDialogButtonBox::Cancel);

	// Before any click the index is -1. Escape closes the box without a button, so the caller gets
	// NoButton, as it does after close() below.
	withNextBox([](Pavix::MsgBox * b) { EXPECT_EQ(b->clickedButton(), -1); pressEscape(b); });
	EXPECT_EQ(Pavix::MsgBox::critical(nullptr, "T", "Text"), QDialogButtonBox::NoButton);

	withNextBox([](Pavix::MsgBox * b) { b->close(); });
	EXPECT_EQ(Pavix::MsgBox::information(nullptr, "T", "Text"), QDialogButtonBox::NoButton);

	// The last argument of askYesNo is false here, which makes the second button, No, the default.
	// Clicking Yes must still return true.
	withNextBox([](Pavix::MsgBox * b) {
		EXPECT_FALSE(b->button(0)->isDefault());
		EXPECT_TRUE(b->button(1)->isDefault());
		b->button(0)->click();
	});
	EXPECT_TRUE(Pavix::MsgBox::askYesNo(nullptr, "T", "Q?", "Yes", "No", false));

	withNextBox([](Pavix::MsgBox * b) { b->button(1)->click(); });
	EXPECT_FALSE(Pavix::MsgBox::askYesNo(nullptr, "T", "Q?", "details", "Yes", "No", true));

	// Escape counts as No, even with true as the last argument.
	withNextBox([](Pavix::MsgBox * b) { pressEscape(b); });
	EXPECT_FALSE(Pavix::MsgBox::askYesNo(nullptr, "T", "Q?", "Yes", "No", true));
}
