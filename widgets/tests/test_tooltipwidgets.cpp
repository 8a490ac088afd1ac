/*
 * Checks tooltip bubbles from the timer that delays them up to the labels and buttons that offer
 * them. A controller holds the content, creates the popup when a show is scheduled with content,
 * and opens it after the delay or at once; labels start and stop it on enter and leave events.
 * Labels and buttons also show an info icon, but only while they have a tooltip text. The icon
 * path is shared static state, so a test that changes it has to restore it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <Pavix_TooltipCheckBox.h>
#include <Pavix_TooltipLabel.h>
#include <Pavix_TooltipPopup.h>
#include <Pavix_TooltipPopupController.h>
#include <Pavix_TooltipRadioButton.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

// Delivers synchronously, so the event may live on the stack and its effect can be checked right
// after the call.
void sendEvent(QWidget * w, QEvent::Type type) {
	QEvent e(type);
	QApplication::sendEvent(w, &e);
}

} // namespace


TEST(TooltipPopupController, ScheduleHideAndLiveUpdate) {
	Pavix::TooltipPopupController ctrl;
	QWidget anchor;
	ctrl.scheduleShow(&anchor, QPoint(10, 10), 50);
	EXPECT_EQ(ctrl.popup(), nullptr); // no content, no bubble

	ctrl.setContent("<b>help</b>");
	ctrl.scheduleShow(&anchor, QPoint(10, 10), 50);
	ASSERT_NE(ctrl.popup(), nullptr);
	EXPECT_TRUE(ctrl.timer()->isActive());
	EXPECT_EQ(ctrl.timer()->interval(), 50);
	EXPECT_TRUE(ctrl.popup()->windowFlags() & Qt::ToolTip);

	// leaving before the delay ends shows nothing
	ctrl.hide();
	// hide() stops the pending timer, so the bubble cannot appear later.
	EXPECT_FALSE(ctrl.timer()->isActive());
	QCoreApplication::processEvents();
	EXPECT_FALSE(ctrl.popup()->isVisible());

	// Skips the delay and shows the content at once.
	ctrl.showNow();
	ASSERT_TRUE(ctrl.popup()->isVisible());
	EXPECT_EQ(ctrl.popup()->m_label->text(), QString("<b>help</b>"));
	EXPECT_EQ(ctrl.popup()->m_backgroundColor, QApplication::palette().color(QPalette::Window));

	// a visible bubble follows content changes and is not rescheduled
	ctrl.setContent("other");
	EXPECT_EQ(ctrl.popup()->m_label->text(), QString("other"));
	// The bubble is already open, so the new position is ignored and no timer starts.
	ctrl.scheduleShow(&anchor, QPoint(500, 500), 50);
	EXPECT_FALSE(ctrl.timer()->isActive());
	ctrl.hide();
	EXPECT_FALSE(ctrl.popup()->isVisible());
}


TEST(TooltipPopupController, PopupPosition) {
	const QRect avail(0, 0, 1000, 800);
	QWidget anchor;
	anchor.move(100, 700);
	// Asked from the widget rather than assumed, as the platform may not place it exactly at the
	// requested spot.
	const QPoint anchorTop = anchor.mapToGlobal(QPoint(0, 0));
	struct Case { QPoint pointer; QSize size; const QRect * avail; bool withAnchor; QPoint expected; };
	// The bubble goes 20 pixels below the pointer. At x = 900 it would end at 1100, so it moves
	// left to 999 - 200 = 799, since QRect::right() is left + width - 1. At y = 760 it would end
	// at 780 + 50 = 830, so it moves above the anchor by its height plus 4, that is 54. Without an
	// anchor it stays below, and without an available area nothing is adjusted.
	const Case cases[] = {
		{QPoint(10, 10),   QSize(200, 50), &avail,  true,  QPoint(10, 30)},
		{QPoint(900, 10),  QSize(200, 50), &avail,  true,  QPoint(avail.right() - 200, 30)},
		{QPoint(120, 760), QSize(200, 50), &avail,  true,  anchorTop + QPoint(0, -54)},
		{QPoint(120, 760), QSize(200, 50), &avail,  false, QPoint(120, 780)},
		{QPoint(990, 790), QSize(200, 50), nullptr, true,  QPoint(990, 810)},
	};
	for (const Case & c : cases)
		EXPECT_EQ(Pavix::TooltipPopupController::popupPosition(c.pointer, c.size, c.avail,
															 c.withAnchor ? &anchor : nullptr), c.expected)
			<< c.pointer.x() << "," << c.pointer.y();
}


TEST(TooltipLabel, DecorationAtFirstShow) {
	const QString icon = Pavix::TooltipLabel::iconResource();
	EXPECT_EQ(icon, QString("qrc:/gfx/tooltiplabel_info_light.png"));

	Pavix::TooltipLabel lbl("Caption");
	lbl.setTooltipText("tip");
	EXPECT_EQ(lbl.text(), QString("Caption")); // undecorated before the first show
	lbl.show();
	EXPECT_EQ(lbl.text(), lbl.decoratedText("Caption"));
	EXPECT_TRUE(lbl.text().startsWith("<table cellspacing=\"0\" cellpadding=\"0\"><tr>"));
	EXPECT_TRUE(lbl.text().contains("Caption</td>"));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
	const QString src = ":/gfx/tooltiplabel_info_light.png"; // Qt 5 rich text knows no "qrc:" URLs
#else
	const QString src = icon;
#endif
	EXPECT_TRUE(lbl.text().contains("<img src=\"" + src + "\" width=\"16\" height=\"16\">"));

	lbl.setText("");
	// With no caption the table is left out and the icon stands alone. A text set after the first
	// show is decorated immediately.
	EXPECT_EQ(lbl.text(), QString("<img src=\"%1\" width=\"16\" height=\"16\">").arg(src));

	// without tooltip text, no icon
	Pavix::TooltipLabel plain("Plain");
	plain.show();
	EXPECT_EQ(plain.text(), QString("Plain"));
	EXPECT_EQ(plain.tooltipText(), QString());
	sendEvent(&plain, QEvent::Enter);
	EXPECT_EQ(plain.popupController().popup(), nullptr);

	// hovering a label with tooltip text schedules the bubble, leaving cancels it
	sendEvent(&lbl, QEvent::Enter);
	ASSERT_NE(lbl.popupController().timer(), nullptr);
	EXPECT_TRUE(lbl.popupController().timer()->isActive());
	sendEvent(&lbl, QEvent::Leave);
	EXPECT_FALSE(lbl.popupController().timer()->isActive());
}


TEST(TooltipLabel, ShownIconIsTheResourceImage) {
	// an image that does not load is painted as Qt's grey file placeholder instead
	Pavix::TooltipLabel lbl;
	lbl.setTooltipText("tip");
	lbl.show();
	// Fits the label to its content so that the icon is not cut off in the grab.
	lbl.adjustSize();
	const QImage shot = lbl.grab().toImage();
	// Each channel may differ by up to 15, which tolerates smoothed pixels. More than 40 of the 16
	// x 16 = 256 icon pixels must match.
	const QColor iconBlue("#5580a0");
	int blue = 0;
	for (int y = 0; y < shot.height(); ++y)
		for (int x = 0; x < shot.width(); ++x) {
			const QColor c = shot.pixelColor(x, y);
			if (std::abs(c.red() - iconBlue.red()) < 16 && std::abs(c.green() - iconBlue.green()) < 16 &&
				std::abs(c.blue() - iconBlue.blue()) < 16)
				++blue;
		}
	EXPECT_GT(blue, 40);
}


TEST(TooltipButtons, IconSpace) {
	Pavix::TooltipCheckBox cb("Check me");
	const QSize plainHint = cb.sizeHint();
	EXPECT_EQ(cb.iconAreaWidth(), 0);
	cb.setTooltipText("tip");
	// Checked first, because an icon that fails to load reserves no space and the widths below
	// would be 0.
	ASSERT_FALSE(cb.iconPixmap().isNull());
	// The icon takes 16 of the 22 pixels and the other 6 are spacing. The size hint grows by the
	// same amount.
	EXPECT_EQ(cb.iconAreaWidth(), 22);
	EXPECT_EQ(cb.sizeHint().width(), plainHint.width() + 22);
	cb.show();
	const QRect r = cb.iconRect();
	EXPECT_EQ(r.size(), QSize(16, 16));
	EXPECT_GT(r.left(), cb.fontMetrics().horizontalAdvance("Check me"));

	Pavix::TooltipRadioButton rb("Radio");
	rb.setTooltipText("tip");
	EXPECT_EQ(rb.iconAreaWidth(), 22);

	// a missing icon reserves no space
	const QString old = Pavix::TooltipCheckBox::iconResource();
	Pavix::TooltipCheckBox::setIconResource("qrc:/gfx/does_not_exist.png");
	Pavix::TooltipCheckBox missing("Check");
	missing.setTooltipText("tip");
	EXPECT_EQ(missing.iconAreaWidth(), 0);
	EXPECT_TRUE(missing.iconRect().isNull());
	Pavix::TooltipCheckBox::setIconResource(old);
}
