// Two main windows on one HOME share the user database: what one adds, the other shows at
// once, and every later edit in either window keeps both users' items.

#include <functional>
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
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <Pavix_Directories.h>

#include <MV_Database.h>
#include <MV_Room.h>

#include "AppGuiTestUtils.h"
#include "CalculationInputWidget.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "common/MainWindowTestUtils.h"
#include "MaterialDBWidget.h"
#include "ProjectDatabaseImport.h"
#include "RoomModelDialog.h"
#include "ShadingDBWidget.h"
#include "WindowDBWidget.h"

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

/*! A fresh start without user files (removed only inside the test's own HOME): every test
	starts from the built-in items, and saving a project copies none of its items into the
	user database. */
void startFresh() {
	clearSettings();
	const QString userDir = Pavix::Directories::userDataDir();
	ASSERT_TRUE(userDir.startsWith(apptest::GuiEnvironment::home() + "/"));
	for (const char * f : {"db_materials.xml", "db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml"})
		QFile::remove(userDir + "/" + f);
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
}

/*! Stores a user copy of the demo room's first construction type, named name; its id. */
unsigned int addOwnWall(MV::Database & db, const QString & name) {
	MV::ConstructionType wall = *db.constructionById(MV::Room().m_constructions.at(0).m_constructionId);
	wall.setNameString("en:" + name);
	wall.m_builtin = false;
	return db.addConstructionType(wall, 0);
}

/*! The texts the room's construction table shows. */
std::set<QString> roomTableTexts(const RoomModelDialog & w) {
	std::set<QString> texts;
	const QAbstractItemModel * m = w.m_calculationInputWidget->m_constructionTableModel;
	for (int r = 0; r < m->rowCount(); ++r)
		for (int c = 0; c < m->columnCount(); ++c)
			texts.insert(m->index(r, c).data().toString());
	return texts;
}

/*! A database page with what the test does on it. */
struct PageCase {
	const char * kind;
	int page;
	QWidget * (*widget)(RoomModelDialog &);
	unsigned int (*add)(MV::Database &, const QString &);
	bool (*remove)(MV::Database &, unsigned int);
	const MV::AbstractDatabaseItem * (*find)(const MV::Database &, unsigned int);
};

const PageCase PAGES[] = {
	{"material", 1, [](RoomModelDialog & w) -> QWidget * { return w.m_materialDBWidget; },
	 [](MV::Database & db, const QString & name) { MV::Material m(name, 1.5, 2000, 900); return db.addMaterial(m, 0); },
	 [](MV::Database & db, unsigned int id) { return db.deleteMaterial(id); },
	 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.materialById(id); }},
	{"construction type", 2, [](RoomModelDialog & w) -> QWidget * { return w.m_constructionDBWidget; },
	 [](MV::Database & db, const QString & name) {
		 MV::ConstructionType ct; ct.setNameString("en:" + name); ct.m_materialIds = {1}; ct.m_d = {0.2};
		 return db.addConstructionType(ct, 0); },
	 [](MV::Database & db, unsigned int id) { return db.deleteConstructionType(id); },
	 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.constructionById(id); }},
	{"window type", 3, [](RoomModelDialog & w) -> QWidget * { return w.m_windowDBWidget; },
	 [](MV::Database & db, const QString & name) { MV::WindowType t(name, 0.7, 0.5, 1.1); return db.addWindowType(t, 0); },
	 [](MV::Database & db, unsigned int id) { return db.deleteWindowType(id); },
	 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.windowById(id); }},
	{"shading type", 4, [](RoomModelDialog & w) -> QWidget * { return w.m_shadingDBWidget; },
	 [](MV::Database & db, const QString & name) { MV::ShadingType t(name, 0.3); return db.addShadingType(t, 0); },
	 [](MV::Database & db, unsigned int id) { return db.deleteShadingType(id); },
	 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.shadingTypeById(id); }},
};

/*! Makes the item current on its page, as a click in the list does. */
void openOnPage(RoomModelDialog & w, const PageCase & c, unsigned int id) {
	w.setCurrentPage(c.page);
	apptest::processPendingEvents();
	if (c.page == 1) {
		w.m_materialDBWidget->setSelectedMaterial(static_cast<int>(id));
		return;
	}
	for (QTableView * view : c.widget(w)->findChildren<QTableView *>()) {
		const QAbstractItemModel * m = view->model();
		for (int r = 0; r < m->rowCount(); ++r)
			if (m->index(r, 0).data(Qt::UserRole).toUInt() == id)
				view->selectionModel()->setCurrentIndex(m->index(r, 0),
					QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	}
}

/*! Whether a name field of the page's editor shows text. */
bool editorShows(RoomModelDialog & w, const PageCase & c, const QString & text) {
	for (const QLineEdit * e : c.widget(w)->findChildren<QLineEdit *>("lineEditNameEn"))
		if (e->text() == text)
			return true;
	return false;
}

/*! Another window writes the user files: a fresh database of the files, changed by change. */
void writeElsewhere(const std::function<void(MV::Database &)> & change) {
	MV::Database db;
	db.init();
	change(db);
	ASSERT_TRUE(db.writeDatabase());
}

} // namespace


// The other window deletes the item that this window's page shows: the page lets go of it,
// its editor empties, and typing there changes nothing.
TEST(TwoWindows, PageLetsGoOfAnItemDeletedElsewhere) {
	ASSERT_NO_FATAL_FAILURE(startFresh());
	std::map<const PageCase *, unsigned int> ids;
	writeElsewhere([&](MV::Database & db) {
		for (const PageCase & c : PAGES)
			ids[&c] = c.add(db, QString("Open in A: ") + c.kind);
	});
	std::unique_ptr<RoomModelDialog> a = openWindow();
	for (const PageCase & c : PAGES) {
		SCOPED_TRACE(c.kind);
		const QString name = QString("Open in A: ") + c.kind;
		const unsigned int id = ids[&c];
		openOnPage(*a, c, id);
		apptest::processPendingEvents();
		ASSERT_TRUE(editorShows(*a, c, name));
		if (c.page == 1) {
			ASSERT_TRUE(listed(*a, name));
		}

		writeElsewhere([&](MV::Database & db) { ASSERT_TRUE(c.remove(db, id)); });
		ASSERT_TRUE(apptest::waitUntil([&]() { return c.find(*a->m_db, id) == nullptr; }, "A to take in the delete"));
		apptest::processPendingEvents();
		EXPECT_FALSE(editorShows(*a, c, name));
		if (c.page == 1) {
			EXPECT_FALSE(listed(*a, name));
		}
		for (QLineEdit * e : c.widget(*a)->findChildren<QLineEdit *>("lineEditNameEn")) {
			e->setText("typed after the delete");
			emit e->editingFinished();
		}
		apptest::processPendingEvents();
		EXPECT_EQ(c.find(*a->m_db, id), nullptr);
		EXPECT_FALSE(a->m_db->m_modified) << "the typing went into an item";
	}
	EXPECT_TRUE(closeDiscarding(*a));
}


// The other window writes a window and a construction type under the ids of this window's
// project items: these move aside, and the room's table still names the project's own.
TEST(TwoWindows, ProjectItemsMoveAsideAndTheRoomFollows) {
	ASSERT_NO_FATAL_FAILURE(startFresh());
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	MV::Database projectDb;
	projectDb.init();
	MV::WindowType window("Window of the project", 0.8, 0.6, 1.3);
	const unsigned int windowId = projectDb.addWindowType(window, 0);
	const unsigned int wallId = addOwnWall(projectDb, "Wall of the project");
	const QString project = writeDemoProject(tmp.path() + "/project.rmxml", projectDb, 0, [&](MV::Room & room) {
		room.m_constructions.at(0).m_constructionId = wallId;
		for (MV::RoomConstruction & c : room.m_constructions)
			if (c.m_windowId != 0)
				c.m_windowId = windowId;
	});
	std::unique_ptr<RoomModelDialog> a = openWindow();
	ASSERT_TRUE(a->loadProject(project, false));
	ASSERT_TRUE(a->m_db->isProjectWindowType(windowId));
	ASSERT_TRUE(a->m_db->isProjectConstructionType(wallId));
	ASSERT_EQ(roomTableTexts(*a).count("Wall of the project"), 1u);

	writeElsewhere([&](MV::Database & db) {
		MV::WindowType other("Window of B", 0.7, 0.5, 1.1);
		ASSERT_EQ(db.addWindowType(other, 0), windowId);
		ASSERT_EQ(addOwnWall(db, "Wall of B"), wallId);
	});
	ASSERT_TRUE(apptest::waitUntil([&]() { return !a->m_db->isProjectWindowType(windowId); },
								   "A to take in the other window's items"));
	apptest::processPendingEvents();
	const std::set<QString> texts = roomTableTexts(*a);
	EXPECT_EQ(texts.count("Wall of the project"), 1u);
	EXPECT_EQ(texts.count("Window of the project"), 1u);
	EXPECT_EQ(texts.count("Wall of B"), 0u);
	EXPECT_EQ(texts.count("Window of B"), 0u);
	EXPECT_TRUE(closeDiscarding(*a));
}


// The other window deletes the construction type of this window's wall: the room keeps it as
// an item of the project, says so once, and the saved project carries it.
TEST(TwoWindows, DeleteElsewhereLeavesTheProjectItsConstructionType) {
	ASSERT_NO_FATAL_FAILURE(startFresh());
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	unsigned int wallId = 0;
	writeElsewhere([&](MV::Database & db) { wallId = addOwnWall(db, "Wall of our own"); });
	MV::Database projectDb;
	projectDb.init();
	const QString project = writeDemoProject(tmp.path() + "/project.rmxml", projectDb, 0, [&](MV::Room & room) {
		room.m_constructions.at(0).m_constructionId = wallId;
	});
	std::unique_ptr<RoomModelDialog> a = openWindow();
	std::unique_ptr<RoomModelDialog> b = openWindow();
	ASSERT_TRUE(a->loadProject(project, false));
	ASSERT_FALSE(a->m_db->isProjectConstructionType(wallId));
	ASSERT_NE(b->m_db->constructionById(wallId), nullptr);

	// B removes it on its page, as its user does: its own room does not use it
	b->setCurrentPage(2);
	apptest::processPendingEvents();
	ASSERT_NE(selectConstructionType(*b, wallId), nullptr);
	auto box = closeNextBox();
	b->m_constructionDBWidget->onToolButtonRemoveClicked();
	ASSERT_TRUE(apptest::waitUntil([&]() { return !b->m_db->m_modified && b->m_db->constructionById(wallId) == nullptr; },
								   "B to write the delete"));
	ASSERT_TRUE(apptest::waitUntil([&]() { return !a->m_db->userFilesChanged(); }, "A to take in the delete"));
	apptest::processPendingEvents();
	EXPECT_TRUE(a->m_db->isProjectConstructionType(wallId));
	EXPECT_EQ(roomTableTexts(*a).count("Wall of our own"), 1u);
	EXPECT_EQ(roomTableTexts(*a).count(ConstructionTableModel::unknownConstructionTypeText()), 0u);
	EXPECT_TRUE(box->text.contains("Construction type 'Wall of our own' [Id " + QString::number(wallId) + "]"))
		<< box->text.toStdString();
	EXPECT_TRUE(box->text.contains("keeps its own copy")) << box->text.toStdString();

	box = closeNextBox();
	a->save();
	EXPECT_TRUE(box->text.startsWith("Wrote project file")) << box->text.toStdString();
	MV::Database readBack;
	readBack.init();
	MV::Room room;
	QFile file(project);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	QXmlStreamReader reader(&file);
	room.readXML(reader, readBack);
	ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
	const MV::ConstructionType * kept = readBack.constructionById(room.m_constructions.at(0).m_constructionId);
	ASSERT_NE(kept, nullptr) << "the saved project lost its construction type";
	EXPECT_EQ(kept->name("en"), "Wall of our own");
	EXPECT_TRUE(closeDiscarding(*a));
	EXPECT_TRUE(closeDiscarding(*b));
}


TEST(TwoWindows, KeepBothUsersItems) {
	ASSERT_NO_FATAL_FAILURE(startFresh());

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


// This window's user removes a material before the window has read the construction type
// that another window just wrote on it: the removal is not applied, the material stays in
// both windows and in the files, and this window says which type still uses it.
TEST(TwoWindows, AMaterialAnotherWindowsTypeUsesIsNotRemoved) {
	ASSERT_NO_FATAL_FAILURE(startFresh());
	std::unique_ptr<RoomModelDialog> a = openWindow();
	std::unique_ptr<RoomModelDialog> b = openWindow();
	const unsigned int stone = addMaterial(*a, "Stone of A");
	ASSERT_NE(stone, 0u);
	ASSERT_TRUE(apptest::waitUntil([&]() { return listed(*b, "Stone of A"); }, "B to show A's material"));
	b->setCurrentPage(1);
	b->m_materialDBWidget->setSelectedMaterial(static_cast<int>(stone));
	apptest::processPendingEvents();

	// A's construction type reaches the files; B removes the material before it reads them
	MV::ConstructionType wall;
	wall.setNameString("en:Wall of A");
	wall.m_materialIds = {1, stone};
	wall.m_d = {0.2, 0.1};
	const unsigned int wallId = a->m_db->addConstructionType(wall, 0);
	ASSERT_TRUE(a->m_db->writeDatabase());
	a->m_db->setModified(false);
	auto box = closeNextBox();
	b->m_materialDBWidget->onToolButtonRemoveClicked();
	ASSERT_TRUE(apptest::waitUntil([&]() { return !b->m_db->m_modified; }, "B to write"));
	apptest::processPendingEvents();
	EXPECT_TRUE(box->text.contains(QString("Material 'Stone of A' [Id %1], used in:\nConstruction type Wall of A [Id %2]")
								   .arg(stone).arg(wallId))) << box->text.toStdString();

	const MV::Database files = [] { MV::Database db; db.init(); return db; }();
	const MV::Database * const everyWhere[] = {&files, b->m_db.get(), a->m_db.get()};
	for (const MV::Database * db : everyWhere) {
		ASSERT_NE(db->materialById(stone), nullptr);
		EXPECT_EQ(db->materialById(stone)->name("en"), "Stone of A");
		EXPECT_FALSE(db->isProjectMaterial(stone));
	}
	ASSERT_NE(files.constructionById(wallId), nullptr);
	EXPECT_EQ(files.constructionById(wallId)->m_materialIds, (std::vector<unsigned int>{1, stone}));
	EXPECT_TRUE(listed(*b, "Stone of A"));
	EXPECT_FALSE(b->m_db->m_modified);
	EXPECT_TRUE(closeDiscarding(*a));
	EXPECT_TRUE(closeDiscarding(*b));
}
