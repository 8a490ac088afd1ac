/*
 * Exercises the container widgets: the wrapping flow layout, nested splitters, the stack sized by
 * its current page, the expandable section and the pair of alternating widgets. The tests build
 * small widget trees, change them and read back geometry, parents and signals. Deletion by a
 * container is observed through QPointer, which turns null when its object dies. Animations need a
 * running event loop, which waitFor provides.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <Pavix_DoubleWidgetBase.h>
#include <Pavix_ExpandableWidget.h>
#include <Pavix_FlexLayout.h>
#include <Pavix_SplitWidget.h>
#include <Pavix_SplitWidgetHandle.h>
#include <Pavix_SplitWidgetSplitter.h>
#include <Pavix_StackedWidgetResizable.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

QWidget * fixedWidget(int w, int h) {
	// Returned without a parent: a container or the test has to take care of deleting it.
	QWidget * wid = new QWidget;
	wid->setMinimumSize(w, h);
	wid->resize(w, h);
	return wid;
}

// Runs the event loop until the condition holds or the time is up.
template <typename Cond>
bool waitFor(Cond cond, int ms = 2000) {
	QElapsedTimer t;
	t.start();
	while (!cond() && t.elapsed() < ms)
		QApplication::processEvents(QEventLoop::AllEvents, 10);
	return cond();
}

} // namespace


TEST(FlexLayout, RowsWrapAndColumns) {
	QWidget parent;
	parent.setContentsMargins(0, 0, 0, 0);
	QVBoxLayout * lay = new QVBoxLayout(&parent);
	lay->setContentsMargins(0, 0, 0, 0);
	Pavix::FlexLayout * flex = new Pavix::FlexLayout(&parent);
	lay->addWidget(flex);
	parent.resize(300, 200);
	parent.show();
	QApplication::processEvents();

	// no widgets: A + 2 by 2
	EXPECT_EQ(flex->sizeHint(), QSize(302, 2));

	QWidget * w[3] = {fixedWidget(100, 20), fixedWidget(100, 30), fixedWidget(100, 20)};
	for (QWidget * x : w)
		flex->addWidget(x);
	QWidget * hidden = fixedWidget(10, 10);
	flex->addWidget(hidden);
	hidden->hide();
	flex->updateLayout();

	QList<Pavix::FlexLayout::Item> items;
	unsigned int width = 0, height = 0;
	flex->calculateLayout(items, width, height);
	ASSERT_EQ(items.size(), 3);
	// Gaps are 6 pixels. The second widget starts at 100 + 6 = 106; a third beside it would end at
	// 212 + 100 = 312, beyond 300, so it wraps to y = 30 + 6 = 36, below the tallest of the first
	// row. The height is 36 + 20 = 56, and the hidden widget takes no place.
	EXPECT_EQ(QPoint(items[0].x, items[0].y), QPoint(0, 0));
	EXPECT_EQ(QPoint(items[1].x, items[1].y), QPoint(106, 0));
	EXPECT_EQ(QPoint(items[2].x, items[2].y), QPoint(0, 36));
	EXPECT_EQ(width, 300u);
	EXPECT_EQ(height, 56u);
	EXPECT_EQ(w[2]->pos(), QPoint(0, 36));
	EXPECT_EQ(flex->visibleWidgetCount(), 3);

	// columns: grow to the right, no vertical scroll bar
	flex->setFlowDirection(Pavix::FlexLayout::TopToBottom);
	QScrollArea * area = flex->findChild<QScrollArea *>();
	EXPECT_EQ(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
	EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
	// The list from the first run is passed again and must now hold the new positions: the second
	// item moves from (106, 0) to x = 0, y = 20 + 6 = 26.
	flex->calculateLayout(items, width, height);
	EXPECT_EQ(int(height), area->viewport()->height());
	EXPECT_EQ(items[1].x, 0);
	EXPECT_EQ(items[1].y, 26);

	// Lives on the stack, so removeWidget must not delete it; a widget in the list is deleted at
	// once, as w[0] shows.
	QWidget stranger;
	flex->removeWidget(&stranger);  // not in the list: nothing changes
	EXPECT_EQ(flex->widgetCount(), 4);
	QPointer<QWidget> gone = w[0];
	flex->removeWidget(w[0]);
	EXPECT_TRUE(gone.isNull());
	flex->clearWidgets();
	EXPECT_EQ(flex->widgetCount(), 0);
}


TEST(SplitWidget, SplitNeighborRemove) {
	Pavix::SplitWidget sw(nullptr);
	QWidget * a = new QWidget;
	QWidget * b = new QWidget;
	QWidget * c = new QWidget;
	sw.setRootWidget(a);
	// The orientation names the dividing line, the opposite of QSplitter's: a vertical line puts
	// the two side by side. false places the new widget behind the old one, true in front of it.
	sw.split(a, b, Qt::Vertical, false);
	QSplitter * root = qobject_cast<QSplitter *>(sw.rootWidget());
	ASSERT_NE(root, nullptr);
	EXPECT_EQ(root->orientation(), Qt::Horizontal);
	EXPECT_EQ(root->widget(0), a);
	EXPECT_EQ(root->widget(1), b);
	EXPECT_FALSE(root->childrenCollapsible());

	// The place of b in the root is taken by a new splitter, which gives root(a, inner(c, b)).
	sw.split(b, c, Qt::Horizontal, true);
	QSplitter * inner = qobject_cast<QSplitter *>(root->widget(1));
	ASSERT_NE(inner, nullptr);
	EXPECT_EQ(inner->orientation(), Qt::Vertical);
	EXPECT_EQ(sw.child(inner, true), c);
	EXPECT_EQ(sw.child(inner, false), b);
	EXPECT_TRUE(sw.hasChilds(inner));
	EXPECT_FALSE(sw.hasChilds(a));
	EXPECT_FALSE(sw.hasChilds(nullptr));

	// The neighbour is a leaf: for a the search goes down into the inner splitter and ends at its
	// first widget, c. The root has no sibling and so no neighbour.
	EXPECT_EQ(sw.neighbor(a), c);
	EXPECT_EQ(sw.neighbor(c), b);
	EXPECT_EQ(sw.neighbor(root), nullptr);
	EXPECT_EQ(sw.searchWidget(root), a);

	QPointer<QWidget> cGone = c;
	// A splitter left with one widget is dissolved: b moves up into the inner splitter's place,
	// and after a is removed too it becomes the root itself.
	sw.removeWidget(c);
	EXPECT_TRUE(cGone.isNull());
	EXPECT_EQ(root->count(), 2);
	EXPECT_EQ(root->widget(1), b);
	EXPECT_EQ(b->parentWidget(), root);

	sw.removeWidget(a);
	EXPECT_EQ(sw.rootWidget(), b);
	EXPECT_EQ(b->parentWidget(), &sw);

	QPointer<QWidget> bp = b;
	sw.setRootWidget(new QWidget);
	EXPECT_TRUE(bp.isNull());
	// Releasing hands the root to the caller without a parent, whereas setRootWidget deletes the
	// former root.
	std::unique_ptr<QWidget> released = sw.releaseRootWidget();
	ASSERT_NE(released, nullptr);
	EXPECT_EQ(released->parent(), nullptr);
	EXPECT_EQ(sw.rootWidget(), nullptr);
	EXPECT_EQ(sw.releaseRootWidget(), nullptr);
}


TEST(SplitWidget, HandleThickness) {
	for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
		Pavix::SplitWidgetSplitter s(o);
		s.addWidget(new QWidget);
		s.addWidget(new QWidget);
		// handle(0) is hidden in every QSplitter; the first one between two widgets is handle(1).
		Pavix::SplitWidgetHandle * h = qobject_cast<Pavix::SplitWidgetHandle *>(s.handle(1));
		ASSERT_NE(h, nullptr);
		EXPECT_EQ(o == Qt::Vertical ? h->minimumHeight() : h->minimumWidth(), 8);
		s.resize(100, 100);
		QPixmap pm = s.grab(); // paints without trouble
		EXPECT_FALSE(pm.isNull());
	}
}


TEST(StackedWidgetResizable, FollowsCurrentPage) {
	Pavix::StackedWidgetResizable stack(nullptr);
	QWidget * small = fixedWidget(50, 20);
	QWidget * large = fixedWidget(400, 300);
	EXPECT_EQ(stack.addWidget(small), 0);
	EXPECT_EQ(stack.addWidget(large), 1);
	EXPECT_EQ(small->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
	stack.setCurrentIndex(0);
	// Follows the current page, where a plain QStackedWidget takes the largest of its pages.
	EXPECT_EQ(stack.sizeHint(), small->sizeHint());
	EXPECT_EQ(stack.minimumSizeHint(), small->minimumSizeHint());
	stack.setCurrentIndex(1);
	EXPECT_EQ(stack.minimumSizeHint(), large->minimumSizeHint());
	EXPECT_FALSE(stack.hasHeightForWidth());
	stack.removeWidget(large);
	stack.removeWidget(small);
	EXPECT_EQ(stack.currentIndex(), -1);
	EXPECT_EQ(stack.sizeHint(), stack.QFrame::sizeHint());
	// Removing a page does not delete it, so the test does.
	delete small;
	delete large;
}


TEST(ExpandableWidget, AdoptsGridAndAnimates) {
	Pavix::ExpandableWidget ew(nullptr);
	QGridLayout * grid = new QGridLayout(&ew);
	QLabel * l1 = new QLabel("a");
	QLabel * l2 = new QLabel("b");
	QLabel * l3 = new QLabel("c");
	grid->addWidget(l1, 0, 0);
	grid->addWidget(l2, 0, 1);
	grid->addWidget(l3, 1, 0, 1, 2);
	ew.setAnimationDuration(20);
	int expandedCount = 0, collapsedCount = 0;
	QObject::connect(&ew, &Pavix::ExpandableWidget::expanded, [&]() { ++expandedCount; });
	QObject::connect(&ew, &Pavix::ExpandableWidget::collapsed, [&]() { ++collapsedCount; });
	ew.setExpanded(true);   // before the first show: built open, no animation, no signal
	ew.show();
	QApplication::processEvents();
	EXPECT_EQ(expandedCount, 0);

	// Direct children only: QLabel is a QFrame too and could match in a deeper search.
	QFrame * frame = ew.findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
	ASSERT_NE(frame, nullptr);
	EXPECT_TRUE(frame->isVisible());
	EXPECT_TRUE(frame->styleSheet().startsWith("Pavix--ExpandableWidget > QFrame {  border: 0px solid #"));
	QGridLayout * moved = qobject_cast<QGridLayout *>(l3->parentWidget()->layout());
	ASSERT_NE(moved, nullptr);
	EXPECT_EQ(l3->parentWidget()->parentWidget(), frame);
	int row, col, rowSpan, colSpan;
	moved->getItemPosition(moved->indexOf(l3), &row, &col, &rowSpan, &colSpan);
	// One comparison for four values: column 0, row 1, two columns wide, one row high, as the
	// label was laid out before the move.
	EXPECT_EQ(QRect(col, row, colSpan, rowSpan), QRect(0, 1, 2, 1));
	moved->getItemPosition(moved->indexOf(l2), &row, &col, &rowSpan, &colSpan);
	EXPECT_EQ(QPoint(col, row), QPoint(1, 0));

	// quick double toggle: only the second animation reports
	ew.setExpanded(false);
	ew.setExpanded(true);
	EXPECT_TRUE(waitFor([&]() { return expandedCount > 0; }));
	// Gives a late collapsed signal of the interrupted animation the chance to arrive before the
	// counts are checked.
	QApplication::processEvents();
	EXPECT_EQ(collapsedCount, 0);
	EXPECT_EQ(expandedCount, 1);
	// The largest size Qt allows, meaning no limit; a height limit left over from the animation
	// would clip content that grows later.
	EXPECT_EQ(frame->maximumHeight(), 16777215);

	ew.setExpanded(false);
	EXPECT_TRUE(waitFor([&]() { return collapsedCount > 0; }));
	EXPECT_FALSE(frame->isVisible());
	EXPECT_FALSE(ew.isExpanded());

	QPointer<QWidget> old = l1;
	// Null is allowed and leaves the section empty; the adopted label is deleted with the old
	// content.
	ew.setContentWidget(nullptr);
	EXPECT_TRUE(old.isNull());
	EXPECT_EQ(frame->layout()->count(), 0);
}


TEST(DoubleWidgetBase, Toggle) {
	apptest::CapturingMessageHandler handler;
	QWidget * first = new QWidget;
	QWidget * second = new QWidget;
	Pavix::DoubleWidgetBase dw(first, second, nullptr);
	int changes = 0;
	QObject::connect(&dw, &Pavix::DoubleWidgetBase::widgetsChanged, [&]() { ++changes; });
	// isVisibleTo() is needed because dw is never shown, and isVisible() would be false for both.
	EXPECT_TRUE(first->isVisibleTo(&dw));
	EXPECT_FALSE(second->isVisibleTo(&dw));

	dw.setFirstVisible(true);  // already so: nothing
	EXPECT_EQ(changes, 0);
	EXPECT_TRUE(handler.m_entries.empty());

	dw.toggleWidgets();
	EXPECT_FALSE(first->isVisibleTo(&dw));
	EXPECT_TRUE(second->isVisibleTo(&dw));
	EXPECT_EQ(changes, 1);
	ASSERT_EQ(handler.m_entries.size(), 2u);
	EXPECT_EQ(handler.m_entries[0].text, "Setting first widget invisible.\n");
	EXPECT_EQ(handler.m_entries[1].text, "Toggling visibility done.\n");
	EXPECT_EQ(handler.m_entries[0].functionId, "[DoubleWidgetBase::setFirstVisible]");
	EXPECT_EQ(handler.m_entries[0].verbosity, 4);
	EXPECT_EQ(handler.m_entries[0].type, ZEP::MT_PROGRESS);
}
