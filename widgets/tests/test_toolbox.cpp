/*
 * Drives a tool box of three pages through header clicks, per-page options and a palette change,
 * and reads the result from the widgets of each page. The fixture builds and shows the box before
 * each test and records every index the box reports. Visibility checks work only because the box
 * is shown first, since a child of a hidden window is never visible.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QPalette>
#include <QVBoxLayout>

#include <Pavix_ClickableLabel.h>
#include <Pavix_ToolBox.h>
#include <Pavix_TooltipLabel.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

struct ToolBoxFixture : public testing::Test {
	void SetUp() override {
		// Connected before the pages are added, so the signals sent while adding are recorded too.
		QObject::connect(&box, &Pavix::ToolBox::indexChanged, [this](unsigned int i) { indexes.push_back(i); });
		for (int i = 0; i < 3; ++i) {
			QWidget * w = new QWidget;
			// The layout takes the widget as parent and is owned by it. The margin check further
			// down needs a page with a layout.
			new QVBoxLayout(w);
			box.addPage(QString("Page %1").arg(i), w);
		}
		box.show();
		QApplication::processEvents();
	}
	bool open(unsigned int i) const { return box.widget(i)->isVisible(); }

	Pavix::ToolBox				box;
	std::vector<unsigned int>	indexes;
};

} // namespace


TEST_F(ToolBoxFixture, AddPagesAndHeaderClicks) {
	// Each addPage() reports the current index, and that stays 0 because the first page remains
	// open.
	EXPECT_EQ(indexes, (std::vector<unsigned int>{0, 0, 0}));
	EXPECT_EQ(box.currentIndex(), 0u);
	EXPECT_TRUE(open(0));
	EXPECT_FALSE(open(1));
	EXPECT_FALSE(open(2));
	EXPECT_TRUE(box.page(0)->m_label->isActive());
	EXPECT_EQ(box.widget(1)->layout()->contentsMargins(), QMargins(9, 2, 9, 9));
	EXPECT_EQ(box.page(2)->m_verticalFrame->objectName(), QString("vFrame2"));
	EXPECT_FALSE(box.page(0)->m_arrowLabel->pixmap(Qt::ReturnByValue).isNull());

	indexes.clear();
	// Emits the signal directly, with no mouse event involved. Opening page 2 closes page 0, as
	// only one page is open at a time.
	box.page(2)->m_label->clicked();
	EXPECT_TRUE(open(2));
	EXPECT_FALSE(open(0));
	EXPECT_TRUE(box.page(2)->m_label->isActive());
	EXPECT_FALSE(box.page(0)->m_label->isActive());
	EXPECT_EQ(indexes, (std::vector<unsigned int>{2}));

	box.page(2)->m_arrowLabel->clicked(); // own header: closes, filler keeps headers at the top
	EXPECT_FALSE(open(2));
	EXPECT_TRUE(box.filler()->isVisible());
	// Closing the open page sends no index, so the count stays at 1 until it is opened again.
	EXPECT_EQ(indexes.size(), 1u);

	box.page(2)->m_label->clicked();
	EXPECT_TRUE(open(2));
	EXPECT_FALSE(box.filler()->isVisible());
	EXPECT_EQ(indexes, (std::vector<unsigned int>{2, 2}));
}


TEST_F(ToolBoxFixture, CheckableColourTooltipVisibility) {
	std::vector<std::pair<unsigned int, bool>> checks;
	QObject::connect(&box, &Pavix::ToolBox::pageCheckedChanged,
					 [&](unsigned int i, bool c) { checks.emplace_back(i, c); });
	box.setPageCheckable(1, true, "Use it");
	EXPECT_TRUE(box.page(1)->m_checkBox->isVisible() || !open(1));
	// A page made checkable starts unchecked, and its content is disabled until the check is set.
	EXPECT_FALSE(box.widget(1)->isEnabled());
	box.setPageChecked(1, true);
	EXPECT_TRUE(box.isPageChecked(1));
	EXPECT_TRUE(box.widget(1)->isEnabled());
	ASSERT_EQ(checks.size(), 1u);
	EXPECT_EQ(checks[0], std::make_pair(1u, true));
	box.setPageChecked(1, false);
	EXPECT_FALSE(box.widget(1)->isEnabled());
	// Removing the check box enables the content again; otherwise an unchecked page would stay
	// locked with no means to unlock it.
	box.setPageCheckable(1, false, QString());
	EXPECT_TRUE(box.widget(1)->isEnabled());
	EXPECT_TRUE(box.page(1)->m_checkBox->isHidden());

	box.setPageColor(0, QColor(255, 0, 0));
	EXPECT_TRUE(box.page(0)->m_colorStripe->isVisible());
	EXPECT_EQ(box.page(0)->m_colorStripe->styleSheet(),
			  QString("QFrame#ColorStripe0 { background-color: #ff0000; border-radius: 2px; }"));
	// An invalid colour removes the stripe and its style sheet.
	box.setPageColor(0, QColor());
	EXPECT_TRUE(box.page(0)->m_colorStripe->isHidden());
	EXPECT_TRUE(box.page(0)->m_colorStripe->styleSheet().isEmpty());

	box.setPageToolTip(0, "Help");
	EXPECT_TRUE(box.page(0)->m_tooltipLabel->isVisible());
	EXPECT_EQ(box.page(0)->m_tooltipLabel->tooltipText(), QString("Help"));
	box.setPageToolTip(0, QString());
	EXPECT_TRUE(box.page(0)->m_tooltipLabel->isHidden());

	box.setPageVisibility(2, false);
	// isHidden() looks at the widget's own state, whereas isVisible() also depends on its parents.
	EXPECT_TRUE(box.page(2)->m_verticalFrame->isHidden());
}


TEST_F(ToolBoxFixture, BackgroundFromPalette) {
	// The palette belongs to the whole application, so it is saved here and put back at the end.
	QPalette old = QGuiApplication::palette();
	QPalette pal = old;
	pal.setColor(QPalette::Window, QColor(239, 239, 239));
	pal.setColor(QPalette::Shadow, QColor(0, 0, 0));
	QApplication::setPalette(pal);
	box.updatePageBackgroundColorFromStyle();
	// The page is lighter than the window: grey 239 becomes 253, which is fd in hex. The border
	// colour is the Shadow role.
	EXPECT_EQ(box.page(1)->m_verticalFrame->styleSheet(),
			  QString("QFrame#vFrame1 {border-radius: 5px; background-color: #fdfdfd; border: 0px solid #000000}"));
	EXPECT_EQ(box.page(1)->m_headerFrame->styleSheet(),
			  QString("QFrame#Header {border-radius: 5px; background-color: #fdfdfd; border: 0px solid #000000}"));
	QApplication::setPalette(old);
}
