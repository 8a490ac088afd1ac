// Two main windows on one HOME share the user database: what one adds, the other shows at
// once, and every later edit in either window keeps both users' items.

#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableView>

#include <Pavix_Directories.h>

#include <MV_Database.h>
#include <MV_Room.h>

#include "AppGuiTestUtils.h"
#include "common/MainWindowTestUtils.h"
#include "MaterialDBWidget.h"
#include "RoomModelDialog.h"

namespace {

testing::Environment * const env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);

using namespace mainwindowtest;

/*! Id of the window's user material with this English name, 0 when there is none. */
unsigned int materialNamed(const RoomModelDialog & w, const QString & name) {
	for (const auto & p : w.m_db->m_materials)
		if (!p.second.m_builtin && p.second.name("en") == name)
			return p.first;
	return 0;
}

/*! True when the material page's table has a row that shows text. */
bool listed(const RoomModelDialog & w, const QString & text) {
	for (const QTableView * view : w.m_materialDBWidget->findChildren<QTableView *>()) {
		const QAbstractItemModel * m = view->model();
		for (int r = 0; r < m->rowCount(); ++r)
			for (int c = 0; c < m->columnCount(); ++c)
				if (m->index(r, c).data().toString() == text)
					return true;
	}
	return false;
}

/*! Adds a material on the page and names it in its editor, as the user does; returns its id
	once the page has written it. */
unsigned int addMaterial(RoomModelDialog & w, const QString & name) {
	w.setCurrentPage(1);
	w.m_materialDBWidget->onToolButtonAddClicked();
	apptest::processPendingEvents();
	QLineEdit * edit = w.m_materialDBWidget->findChild<QLineEdit *>("lineEditNameEn");
	EXPECT_NE(edit, nullptr);
	if (edit == nullptr)
		return 0;
	edit->setText(name);
	emit edit->editingFinished();
	apptest::waitUntil([&]() { return !w.m_db->m_modified; }, "the page to write the material");
	return materialNamed(w, name);
}

/*! The user materials the files hold, by name, and how many ids they use. */
std::pair<std::set<QString>, std::size_t> materialsOfTheFiles() {
	MV::Database db;
	db.init();
	std::set<QString> names;
	std::size_t ids = 0;
	for (const auto & p : db.m_materials)
		if (!p.second.m_builtin) {
			names.insert(p.second.name("en"));
			++ids;
		}
	return {names, ids};
}

} // namespace


TEST(TwoWindows, KeepBothUsersItems) {
	clearSettings();
	const QString userDir = Pavix::Directories::userDataDir();
	ASSERT_TRUE(userDir.startsWith(apptest::GuiEnvironment::home() + "/"));
	for (const char * f : {"db_materials.xml", "db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml"})
		QFile::remove(userDir + "/" + f);

	std::unique_ptr<RoomModelDialog> a = openWindow();
	std::unique_ptr<RoomModelDialog> b = openWindow();
	a->setCurrentPage(1);
	b->setCurrentPage(1);

	const unsigned int aaa = addMaterial(*a, "AAA von A");
	ASSERT_NE(aaa, 0u);
	apptest::waitUntil([&]() { return materialNamed(*b, "AAA von A") != 0 && listed(*b, "AAA von A"); },
					   "the other window to show the new material");

	const unsigned int bbb = addMaterial(*b, "BBB von B");
	ASSERT_NE(bbb, 0u);
	EXPECT_NE(bbb, aaa);
	apptest::waitUntil([&]() { return materialNamed(*a, "BBB von B") == bbb && listed(*a, "BBB von B"); },
					   "the first window to show the other's material");

	// further edits in either window keep both
	const unsigned int ccc = addMaterial(*a, "CCC von A");
	QLineEdit * edit = b->m_materialDBWidget->findChild<QLineEdit *>("lineEditNameEn");
	ASSERT_TRUE(apptest::waitUntil([&]() { return materialNamed(*b, "CCC von A") == ccc; },
								   "the second window to show the third material"));
	b->m_materialDBWidget->setSelectedMaterial(static_cast<int>(bbb));
	edit->setText("BBB von B, edited");
	emit edit->editingFinished();
	apptest::waitUntil([&]() { return materialNamed(*a, "BBB von B, edited") == bbb
		&& listed(*a, "BBB von B, edited"); }, "the first window to show the edited name");

	const auto files = materialsOfTheFiles();
	EXPECT_EQ(files.first, (std::set<QString>{"AAA von A", "BBB von B, edited", "CCC von A"}));
	EXPECT_EQ(files.second, 3u);
	EXPECT_EQ(materialNamed(*a, "AAA von A"), aaa);
	EXPECT_EQ(materialNamed(*b, "AAA von A"), aaa);

	EXPECT_TRUE(closeDiscarding(*a));
	EXPECT_TRUE(closeDiscarding(*b));
}
