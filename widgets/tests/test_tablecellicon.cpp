/*
 * Puts an icon widget into a real table and compares the picture it would draw with the same
 * resource loaded directly, for a selected and an unselected row, too little room and no table at
 * all. The picture names are static settings shared between icons, so both icon tests set them
 * before creating one. Two further tests check that a widget hands size changes on to its table,
 * and that a tree gives the same row height by item and by index.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>

#include <Pavix_Table.h>
#include <Pavix_TableCellIcon.h>
#include <Pavix_TableWidget.h>
#include <Pavix_TreeWidget.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

const char * const NORMAL = "qrc:/gfx/tooltiplabel_info_light.png";
const char * const SELECTED = ":/gfx/tooltiplabel_question_dark.png";

/*! Comparable form of a picture, to tell the two icons apart. */
QImage key(const QPixmap & pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32); }

QPixmap iconPixmap(const char * res, int side) {
	QString r = res;
	// QIcon reads resource paths that start with a colon, so mid(3) drops just the three letters:
	// "qrc:/gfx/a.png" becomes ":/gfx/a.png".
	if (r.startsWith("qrc:"))
		r = r.mid(3);
	return QIcon(r).pixmap(side, side);
}

} // namespace


TEST(TableCellIcon, SelectionPictureAndSize) {
	Pavix::TableCellIcon::setNormalIcon(NORMAL);
	Pavix::TableCellIcon::setSelectedIcon(SELECTED);

	QTableWidget table(3, 2);
	table.resize(300, 200);
	auto * icon = new Pavix::TableCellIcon;
	table.setCellWidget(1, 0, icon);
	table.show();
	QCoreApplication::processEvents();
	ASSERT_EQ(icon->tableWidget(), &table);
	icon->resize(20, 30);

	QPoint pos;
	QPixmap pm = icon->currentPixmap(&pos);
	ASSERT_FALSE(pm.isNull());
	// The numbers fit a square 4 less than the shorter side, centred: 20 - 4 = 16, then (20 - 16)
	// / 2 = 2 and (30 - 16) / 2 = 7.
	EXPECT_EQ(pm.size(), QSize(16, 16));
	EXPECT_EQ(pos, QPoint(2, 7));
	EXPECT_EQ(key(pm), key(iconPixmap(NORMAL, 16)));
	EXPECT_FALSE(icon->isRowSelected());

	table.selectRow(1);
	EXPECT_TRUE(icon->isRowSelected());
	EXPECT_EQ(key(icon->currentPixmap()), key(iconPixmap(SELECTED, 16)));

	// no selected picture: the normal one stays
	Pavix::TableCellIcon::setSelectedIcon("");
	EXPECT_EQ(key(icon->currentPixmap()), key(iconPixmap(NORMAL, 16)));

	// By the same sum a height of 4 leaves a side of 0, hence no picture.
	icon->resize(20, 4);
	EXPECT_TRUE(icon->currentPixmap().isNull());
}


TEST(TableCellIcon, OutsideTable) {
	Pavix::TableCellIcon::setNormalIcon(NORMAL);
	Pavix::TableCellIcon::setSelectedIcon(SELECTED);
	QWidget parent;
	auto * icon = new Pavix::TableCellIcon(&parent);
	icon->resize(20, 20);
	parent.show();
	EXPECT_EQ(icon->tableWidget(), nullptr);
	EXPECT_FALSE(icon->isRowSelected());
	EXPECT_EQ(key(icon->currentPixmap()), key(iconPixmap(NORMAL, 16)));

	Pavix::TableCellIcon::setNormalIcon("");
	EXPECT_TRUE(icon->currentPixmap().isNull());
}


TEST(TableWidget, FollowsSize) {
	Pavix::Table table;
	table.setColumnsRows(2, 2, 0);
	int changes = 0;
	QObject::connect(&table, &Pavix::Table::changed, [&]() { ++changes; });
	{
		Pavix::TableWidget w(&table);
		EXPECT_EQ(w.table(), &table);
		w.resize(320, 120);
		w.show();
		QCoreApplication::processEvents();
		// How often showing signals is left open, so later counts are compared with this one: the
		// same size must add nothing, a new size must add something.
		const int afterShow = changes;
		EXPECT_GT(afterShow, 0);
		w.resize(320, 120);
		QCoreApplication::processEvents();
		EXPECT_EQ(changes, afterShow);
		w.resize(400, 150);
		QCoreApplication::processEvents();
		EXPECT_GT(changes, afterShow);
	}
	// the table outlives its widget
	EXPECT_EQ(table.columnCount(), 2u);
}


TEST(TreeWidget, RowHeight) {
	Pavix::TreeWidget tree;
	auto * item = new QTreeWidgetItem(QStringList() << "a");
	tree.addTopLevelItem(item);
	tree.show();
	EXPECT_GT(tree.rowHeight(item), 0);
	EXPECT_EQ(tree.rowHeight(item), tree.rowHeight(tree.model()->index(0, 0)));
}
