// Two main windows on one HOME share the user database: what one adds, the other shows at
// once, every later edit in either window keeps both users' items, and what one deletes the
// other copies back only when its user checks it.

#include <functional>
#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVariant>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <qwt_plot.h>
#include <qwt_plot_item.h>

#include <Pavix_Directories.h>
#include <Pavix_MaterialDatabaseSelectionWidget.h>

#include <MV_Database.h>
#include <MV_Room.h>

#include "AppGuiTestUtils.h"
#include "CalculationInputWidget.h"
#include "ConstructionDBWidget.h"
#include "ConstructionTableModel.h"
#include "common/MainWindowTestUtils.h"
#include "MaterialDBWidget.h"
#include "ProjectDatabaseImport.h"
#include "ProjectDatabaseImportDialog.h"
#include "RoomModelDialog.h"
#include "ShadingDBWidget.h"
#include "UserDatabaseWatcher.h"
#include "WindowDBWidget.h"

inline void PrintTo(const QVariant & v, std::ostream * os) { *os << '"' << v.toString().toStdString() << '"'; }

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

/*! Writes the demonstration room as project file path whose first construction has the
	construction type wallId and whose windows have the type "Window of the project", added to
	projectDb for it and held by no user database; windowId receives that type's id. */
QString writeProjectWithOwnWindow(const QString & path, MV::Database & projectDb, unsigned int wallId,
								  unsigned int & windowId)
{
	MV::WindowType window("Window of the project", 0.8, 0.6, 1.3);
	windowId = projectDb.addWindowType(window, 0);
	return writeDemoProject(path, projectDb, 0, [&](MV::Room & room) {
		room.m_constructions.at(0).m_constructionId = wallId;
		for (MV::RoomConstruction & c : room.m_constructions)
			if (c.m_windowId != 0)
				c.m_windowId = windowId;
	});
}

/*! The construction type of the first construction of the saved project, read with readBack
	(set up from the user files); null when it has none. */
const MV::ConstructionType * savedFirstConstructionType(const QString & project, MV::Database & readBack) {
	readBack.init();
	MV::Room room;
	QFile file(project);
	EXPECT_TRUE(file.open(QIODevice::ReadOnly));
	QXmlStreamReader reader(&file);
	room.readXML(reader, readBack);
	EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
	return room.m_constructions.empty() ? nullptr : readBack.constructionById(room.m_constructions.at(0).m_constructionId);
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

/*! The item's XML as its own writer gives it; empty when there is no such item. */
template <typename Item>
QString xmlOf(const Item * item) {
	QString xml;
	if (item == nullptr)
		return xml;
	QXmlStreamWriter writer(&xml);
	item->writeXML(writer);
	return xml;
}

/*! A database page with what the test does on it. */
struct PageCase {
	const char * kind;
	int page;
	QWidget * (*widget)(RoomModelDialog &);
	unsigned int (*add)(MV::Database &, const QString &);
	bool (*remove)(MV::Database &, unsigned int);
	const MV::AbstractDatabaseItem * (*find)(const MV::Database &, unsigned int);
	QString (*xml)(const MV::Database &, unsigned int);
};

const PageCase PAGES[] = {
	{"material", 1, [](RoomModelDialog & w) -> QWidget * { return w.m_materialDBWidget; },
	 [](MV::Database & db, const QString & name) { MV::Material m(name, 1.5, 2000, 900); return db.addMaterial(m, 0); },
	 [](MV::Database & db, unsigned int id) { return db.deleteMaterial(id); },
	 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.materialById(id); },
	 [](const MV::Database & db, unsigned int id) { return xmlOf(db.materialById(id)); }},
	{"construction type", 2, [](RoomModelDialog & w) -> QWidget * { return w.m_constructionDBWidget; },
	 [](MV::Database & db, const QString & name) {
		 MV::ConstructionType ct; ct.setNameString("en:" + name); ct.m_materialIds = {1}; ct.m_d = {0.2};
		 return db.addConstructionType(ct, 0); },
	 [](MV::Database & db, unsigned int id) { return db.deleteConstructionType(id); },
	 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.constructionById(id); },
	 [](const MV::Database & db, unsigned int id) { return xmlOf(db.constructionById(id)); }},
	{"window type", 3, [](RoomModelDialog & w) -> QWidget * { return w.m_windowDBWidget; },
	 [](MV::Database & db, const QString & name) { MV::WindowType t(name, 0.7, 0.5, 1.1); return db.addWindowType(t, 0); },
	 [](MV::Database & db, unsigned int id) { return db.deleteWindowType(id); },
	 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.windowById(id); },
	 [](const MV::Database & db, unsigned int id) { return xmlOf(db.windowById(id)); }},
	{"shading type", 4, [](RoomModelDialog & w) -> QWidget * { return w.m_shadingDBWidget; },
	 [](MV::Database & db, const QString & name) { MV::ShadingType t(name, 0.3); return db.addShadingType(t, 0); },
	 [](MV::Database & db, unsigned int id) { return db.deleteShadingType(id); },
	 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.shadingTypeById(id); },
	 [](const MV::Database & db, unsigned int id) { return xmlOf(db.shadingTypeById(id)); }},
};

/*! Makes the item current on its page, as a click in the list does. */
void openOnPage(RoomModelDialog & w, const PageCase & c, unsigned int id) {
	w.setCurrentPage(c.page);
	apptest::processPendingEvents();
	if (c.page == 1) {
		w.m_materialDBWidget->findChild<Pavix::MaterialDatabaseSelectionWidget *>()->selectMaterial(static_cast<int>(id));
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

/*! What the user files hold now, read as a new window reads them. */
std::unique_ptr<MV::Database> filesNow() {
	std::unique_ptr<MV::Database> db(new MV::Database);
	db->init();
	return db;
}

/*! The ids of db's user items of the page's kind. */
std::set<unsigned int> userIds(const MV::Database & db, const PageCase & c) {
	std::set<unsigned int> ids;
	auto collect = [&ids](const auto & items) {
		for (const auto & p : items)
			if (!p.second.m_builtin)
				ids.insert(p.first);
	};
	switch (c.page) {
		case 1 : collect(db.m_materials); break;
		case 2 : collect(db.m_constructions); break;
		case 3 : collect(db.m_windows); break;
		default : collect(db.m_shadingTypes); break;
	}
	return ids;
}

/*! Adds an item with the page's add button, as the user does, and waits for the page's
	write; the new item's id. */
unsigned int addOnPage(RoomModelDialog & w, const PageCase & c) {
	const std::set<unsigned int> before = userIds(*w.m_db, c);
	w.setCurrentPage(c.page);
	switch (c.page) {
		case 1 : w.m_materialDBWidget->onToolButtonAddClicked(); break;
		case 2 : w.m_constructionDBWidget->onToolButtonAddClicked(); break;
		case 3 : w.m_windowDBWidget->onToolButtonAddClicked(); break;
		default : w.m_shadingDBWidget->onToolButtonAddClicked(); break;
	}
	EXPECT_TRUE(apptest::waitUntil([&]() { return !w.m_db->m_modified; }, "the page to write the new item"));
	for (unsigned int id : userIds(*w.m_db, c))
		if (before.count(id) == 0)
			return id;
	return 0;
}

/*! Makes w the active window, so that its focus widget has the keyboard focus. */
void activate(QWidget & w) {
	w.activateWindow();
	QApplication::setActiveWindow(&w);
	EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

/*! The line edit that shows what is typed into w (a line edit, or an editable combo box). */
QLineEdit * typedInto(QWidget * w) {
	if (auto * combo = qobject_cast<QComboBox *>(w))
		return combo->lineEdit();
	return qobject_cast<QLineEdit *>(w);
}

/*! Clicks into the field of page, as the user does, and selects its text. */
QWidget * clickInto(QWidget * page, const char * field) {
	auto * w = page->findChild<QWidget *>(field);
	EXPECT_NE(w, nullptr) << field;
	if (w == nullptr)
		return nullptr;
	w->setFocus(Qt::MouseFocusReason);
	QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
	return w;
}

/*! A field of a database page's editor, and what the user types into it: first, then (after
	another window's write) rest and the key that finishes the edit. */
struct TypingCase {
	const char * field;
	const PageCase * page;
	/*! Opens the item on its page and puts the focus where the user types; that widget. */
	QWidget * (*start)(RoomModelDialog & w, unsigned int id);
	const char * first;
	const char * rest;
	Qt::Key finish;
	/*! What the item holds of the field. */
	QVariant (*value)(const MV::Database & db, unsigned int id);
	QVariant whole;
};

const TypingCase TYPING[] = {
	{"thermal conductivity", &PAGES[0], [](RoomModelDialog & w, unsigned int id) {
		 openOnPage(w, PAGES[0], id);
		 return clickInto(w.m_materialDBWidget, "lineEditLambda"); },
	 "0.45", "3", Qt::Key_Tab,
	 [](const MV::Database & db, unsigned int id) { return QVariant(db.materialById(id)->m_lambda); }, 0.453},
	{"German name", &PAGES[0], [](RoomModelDialog & w, unsigned int id) {
		 openOnPage(w, PAGES[0], id);
		 return clickInto(w.m_materialDBWidget, "lineEditNameDe"); },
	 "Ziegel", "stein", Qt::Key_Return,
	 [](const MV::Database & db, unsigned int id) { return QVariant(db.materialById(id)->name("de")); },
	 QString("Ziegelstein")},
	{"layer width cell", &PAGES[1], [](RoomModelDialog & w, unsigned int id) -> QWidget * {
		 openOnPage(w, PAGES[1], id);
		 auto * table = w.m_constructionDBWidget->findChild<QTableWidget *>("tableWidget");
		 table->setFocus(Qt::MouseFocusReason);
		 table->setCurrentCell(1, 1);
		 table->editItem(table->item(1, 1));
		 QWidget * editor = QApplication::focusWidget();
		 if (editor != nullptr)
			 QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
		 return editor; },
	 "12", ".5", Qt::Key_Return,
	 [](const MV::Database & db, unsigned int id) { return QVariant(db.constructionById(id)->m_d.at(0)); }, 0.125},
	{"user key", &PAGES[2], [](RoomModelDialog & w, unsigned int id) {
		 openOnPage(w, PAGES[2], id);
		 return clickInto(w.m_windowDBWidget, "comboBoxUserKey"); },
	 "Kel", "ler", Qt::Key_Return,
	 [](const MV::Database & db, unsigned int id) { return QVariant(db.windowById(id)->m_userKey); },
	 QString("Keller")},
};

/*! The list of the page's items. */
QTableView * listOf(RoomModelDialog & w, const PageCase & c) {
	if (c.page == 1)
		return w.m_materialDBWidget->findChild<Pavix::MaterialDatabaseSelectionWidget *>()->findChild<QTableView *>();
	return c.widget(w)->findChild<QTableView *>("tableView");
}

/*! Id of the item in the current row of the page's list, which is selected; 0 when none. */
unsigned int currentListed(RoomModelDialog & w, const PageCase & c) {
	const QTableView * view = listOf(w, c);
	const QModelIndex current = view->currentIndex();
	if (!current.isValid() || !view->selectionModel()->isRowSelected(current.row(), current.parent()))
		return 0;
	// the material table keeps the id in a role of its own
	return current.sibling(current.row(), 0).data(c.page == 1 ? Qt::UserRole + 1 : Qt::UserRole).toUInt();
}

/*! Where the user has left the focus on a database page, with nothing typed: a field clicked
	into, a combo box, the list. */
struct SittingCase {
	const char * where;
	const PageCase * page;
	/*! Object name of the widget; null for the page's list. */
	const char * widget;
	/*! Clicked into, its text selected; else the focus came by Tab. */
	bool clicked;
};

const SittingCase SITTING[] = {
	{"material name clicked into", &PAGES[0], "lineEditNameEn", true},
	{"thermal conductivity clicked into", &PAGES[0], "lineEditLambda", true},
	{"material category combo box", &PAGES[0], "comboBoxCategories", false},
	{"material list", &PAGES[0], nullptr, false},
	{"construction kind combo box", &PAGES[1], "comboBoxConstructionKind", false},
	{"material filter combo box of the construction list", &PAGES[1], "comboBoxMaterial", false},
	{"construction type list", &PAGES[1], nullptr, false},
	{"glazing combo box", &PAGES[2], "comboBoxGlazingType", false},
	{"user key combo box clicked into", &PAGES[2], "comboBoxUserKey", true},
	{"window type list", &PAGES[2], nullptr, false},
	{"shading name clicked into", &PAGES[3], "lineEditNameEn", true},
	{"shading type list", &PAGES[3], nullptr, false},
};

} // namespace


// The user types into a field of a database page while another window writes: the text stays
// in the field, unstored, with the focus and the cursor where they were; once the user
// finishes, the whole value is stored and written, and both windows hold it.
TEST(TwoWindows, TextBeingTypedStaysTheUsersWhileAnotherWindowWrites) {
	ASSERT_NO_FATAL_FAILURE(startFresh());
	std::map<const PageCase *, unsigned int> ids;
	writeElsewhere([&](MV::Database & db) {
		for (const TypingCase & c : TYPING)
			if (ids.count(c.page) == 0)
				ids[c.page] = c.page->add(db, QString("Typed into in A: ") + c.page->kind);
	});
	std::unique_ptr<RoomModelDialog> a = openWindow();
	std::unique_ptr<RoomModelDialog> b = openWindow();
	for (const TypingCase & c : TYPING) {
		SCOPED_TRACE(c.field);
		const unsigned int id = ids[c.page];
		const QVariant before = c.value(*a->m_db, id);
		ASSERT_NE(before, c.whole);
		activate(*a);
		// a cell's editor that loses the focus is deleted
		const QPointer<QWidget> focus = c.start(*a, id);
		ASSERT_NE(focus, nullptr);
		QTest::keyClicks(focus, c.first);
		const QPointer<QLineEdit> edit = typedInto(focus);
		ASSERT_NE(edit, nullptr);
		ASSERT_EQ(edit->text(), c.first);
		ASSERT_EQ(QApplication::focusWidget(), focus);

		// B adds an item of the kind that A's page lists
		const unsigned int added = addOnPage(*b, *c.page);
		ASSERT_NE(added, 0u);
		// A sees the change now, and again from its watcher
		a->m_userDatabaseWatcher->reload();
		apptest::processPendingEvents();
		QTest::qWait(300);
		EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus was taken";
		ASSERT_FALSE(edit.isNull()) << "the editor was closed";
		EXPECT_EQ(edit->text(), c.first);
		EXPECT_EQ(edit->cursorPosition(), static_cast<int>(qstrlen(c.first)));
		EXPECT_EQ(c.value(*a->m_db, id), before) << "the half-typed text was stored";
		EXPECT_EQ(c.value(*filesNow(), id), before) << "the half-typed text was written";

		QTest::keyClicks(focus, c.rest);
		QTest::keyClick(focus, c.finish);
		// a cell's editor commits from the event loop
		apptest::processPendingEvents();
		EXPECT_EQ(c.value(*a->m_db, id), c.whole) << "finishing the entry did not store the whole value";
		EXPECT_TRUE(apptest::waitUntil([&]() { return !a->m_db->m_modified && c.value(*filesNow(), id) == c.whole; },
									   "A to write the whole value"));
		EXPECT_TRUE(apptest::waitUntil([&]() { return c.page->find(*a->m_db, added) != nullptr; }, "A to take in B's item"));
		EXPECT_TRUE(apptest::waitUntil([&]() { return c.value(*b->m_db, id) == c.whole; }, "B to take in A's value"));
	}
	EXPECT_TRUE(closeDiscarding(*a));
	EXPECT_TRUE(closeDiscarding(*b));
}


// This window's own write, after an edit the user finished, comes while the user types into
// the next field: the write waits, and what is typed stays in the field.
TEST(TwoWindows, OwnWriteWaitsForTheNextFieldBeingTyped) {
	ASSERT_NO_FATAL_FAILURE(startFresh());
	unsigned int id = 0;
	writeElsewhere([&](MV::Database & db) { id = PAGES[0].add(db, "Typed into in A"); });
	std::unique_ptr<RoomModelDialog> a = openWindow();
	std::unique_ptr<RoomModelDialog> b = openWindow();
	activate(*a);
	openOnPage(*a, PAGES[0], id);
	QWidget * lambda = clickInto(a->m_materialDBWidget, "lineEditLambda");
	ASSERT_NE(lambda, nullptr);
	QTest::keyClicks(lambda, "0.5");
	ASSERT_NE(addMaterial(*b, "Added by B"), 0u);
	a->m_userDatabaseWatcher->reload();

	// Tab stores the value, its write follows from the event loop: the user is faster
	QTest::keyClick(lambda, Qt::Key_Tab);
	ASSERT_EQ(a->m_db->materialById(id)->m_lambda, 0.5);
	QWidget * next = QApplication::focusWidget();
	ASSERT_NE(next, nullptr);
	ASSERT_EQ(next->objectName(), "lineEditPCMEnthalpy");
	QTest::keyClicks(next, "12");
	apptest::processPendingEvents();
	QTest::qWait(600);
	EXPECT_EQ(QApplication::focusWidget(), next) << "the focus was taken";
	EXPECT_EQ(typedInto(next)->text(), "12");
	EXPECT_EQ(typedInto(next)->cursorPosition(), 2);

	QTest::keyClick(next, Qt::Key_Return);
	EXPECT_TRUE(apptest::waitUntil([&]() {
		const std::unique_ptr<MV::Database> files = filesNow();
		const MV::Material * m = files->materialById(id);
		return !a->m_db->m_modified && m != nullptr && m->m_lambda == 0.5 && m->m_HPCM == 12000;
	}, "A to write both values"));
	EXPECT_NE(materialNamed(*a, "Added by B"), 0u);
	EXPECT_TRUE(closeDiscarding(*a));
	EXPECT_TRUE(closeDiscarding(*b));
}


// The user has clicked into a field of a database page and typed nothing, or sits on a combo
// box or in the list, while another window writes: the reload shows the other window's item,
// and the focus and the current row stay where the user left them.
TEST(TwoWindows, AReloadLeavesTheFocusAndTheCurrentRowWhereTheUserLeftThem) {
	ASSERT_NO_FATAL_FAILURE(startFresh());
	std::map<const PageCase *, unsigned int> ids;
	writeElsewhere([&](MV::Database & db) {
		for (const PageCase & c : PAGES)
			ids[&c] = c.add(db, QString("Sat on in A: ") + c.kind);
	});
	std::unique_ptr<RoomModelDialog> a = openWindow();
	std::unique_ptr<RoomModelDialog> b = openWindow();
	for (const SittingCase & c : SITTING) {
		SCOPED_TRACE(c.where);
		const unsigned int id = ids[c.page];
		const QString name = QString("Sat on in A: ") + c.page->kind;
		activate(*a);
		openOnPage(*a, *c.page, id);
		apptest::processPendingEvents();
		QWidget * page = c.page->widget(*a);
		QPointer<QWidget> focus;
		if (c.widget == nullptr)
			focus = listOf(*a, *c.page);
		else if (c.clicked)
			focus = clickInto(page, c.widget);
		else
			focus = page->findChild<QWidget *>(c.widget);
		ASSERT_NE(focus, nullptr);
		if (!c.clicked)
			focus->setFocus(Qt::TabFocusReason);
		ASSERT_EQ(QApplication::focusWidget(), focus);
		ASSERT_EQ(currentListed(*a, *c.page), id);
		ASSERT_TRUE(editorShows(*a, *c.page, name));

		const unsigned int added = addOnPage(*b, *c.page);
		ASSERT_NE(added, 0u);
		// the reload is the watcher's own: once A holds B's item, it has run
		ASSERT_TRUE(apptest::waitUntil([&]() { return c.page->find(*a->m_db, added) != nullptr; },
									   "A's watcher to take in B's item"));
		apptest::processPendingEvents();
		EXPECT_EQ(QApplication::focusWidget(), focus) << "the focus was taken";
		EXPECT_EQ(currentListed(*a, *c.page), id) << "the current row moved";
		EXPECT_TRUE(editorShows(*a, *c.page, name));
	}
	EXPECT_TRUE(closeDiscarding(*a));
	EXPECT_TRUE(closeDiscarding(*b));
}


// The other window deletes the item that this window's page shows, with another item in the
// list after it: the page lets go of the deleted one and selects no other, its editor empties
// and says that another window deleted the item, and typing there reaches no item.
TEST(TwoWindows, PageLetsGoOfAnItemDeletedElsewhere) {
	ASSERT_NO_FATAL_FAILURE(startFresh());
	std::map<const PageCase *, std::pair<unsigned int, unsigned int> > ids;
	writeElsewhere([&](MV::Database & db) {
		for (const PageCase & c : PAGES) {
			const unsigned int first = c.add(db, QString("A1 von A: ") + c.kind);
			ids[&c] = {first, c.add(db, QString("B1 von B: ") + c.kind)};
		}
	});
	std::unique_ptr<RoomModelDialog> a = openWindow();
	activate(*a);
	for (const PageCase & c : PAGES) {
		SCOPED_TRACE(c.kind);
		const QString name = QString("A1 von A: ") + c.kind;
		const QString nextName = QString("B1 von B: ") + c.kind;
		const unsigned int id = ids[&c].first;
		const unsigned int next = ids[&c].second;
		openOnPage(*a, c, id);
		apptest::processPendingEvents();
		ASSERT_TRUE(editorShows(*a, c, name));
		if (c.page == 1) {
			ASSERT_TRUE(listed(*a, name));
		}
		const QString nextXml = c.xml(*a->m_db, next);
		ASSERT_FALSE(nextXml.isEmpty());
		const QLabel * note = c.widget(*a)->findChild<QLabel *>("labelDeletedElsewhere");
		EXPECT_NE(note, nullptr) << "the page has no note";
		EXPECT_FALSE(note != nullptr && note->isVisible());

		writeElsewhere([&](MV::Database & db) { ASSERT_TRUE(c.remove(db, id)); });
		ASSERT_TRUE(apptest::waitUntil([&]() { return c.find(*a->m_db, id) == nullptr; }, "A to take in the delete"));
		apptest::processPendingEvents();
		EXPECT_FALSE(editorShows(*a, c, name));
		EXPECT_FALSE(editorShows(*a, c, nextName)) << "the editor shows an item the user did not choose";
		if (c.page == 3) {
			// nothing of the window type: no curve, no support points, no count of them
			const QTableWidget * points = a->m_windowDBWidget->findChild<QTableWidget *>("tableWidget");
			const QSpinBox * count = a->m_windowDBWidget->findChild<QSpinBox *>("spinBox");
			const QwtPlot * plot = a->m_windowDBWidget->findChild<QwtPlot *>("shgcPlot");
			ASSERT_TRUE(points != nullptr && count != nullptr && plot != nullptr);
			EXPECT_EQ(points->rowCount(), 0);
			EXPECT_TRUE(count->text().trimmed().isEmpty()) << count->text().toStdString();
			for (const QwtPlotItem * curve : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
				EXPECT_FALSE(curve->isVisible()) << "the plot shows the deleted type's curve";
		}
		if (c.page == 1) {
			EXPECT_FALSE(listed(*a, name));
			const QLabel * selected = a->m_materialDBWidget->findChild<QLabel *>("labelSelectedMaterial");
			ASSERT_NE(selected, nullptr);
			EXPECT_EQ(selected->text(), "Nothing");
		}
		const QString said = note != nullptr && note->isVisible() ? note->text() : QString();
		EXPECT_TRUE(said.startsWith("Another program window deleted the")) << said.toStdString();
		EXPECT_TRUE(said.contains("'" + name + "' [Id " + QString::number(id) + "]")) << said.toStdString();

		// the user types into every field of the editor, as into the item they had open
		for (QLineEdit * e : c.widget(*a)->findChildren<QLineEdit *>()) {
			if (!e->objectName().startsWith("lineEdit") || e->objectName().contains("Filter"))
				continue;
			e->setFocus(Qt::MouseFocusReason);
			QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
			QTest::keyClicks(e, "7");
			QTest::keyClick(e, Qt::Key_Return);
		}
		apptest::processPendingEvents();
		EXPECT_EQ(c.find(*a->m_db, id), nullptr);
		EXPECT_EQ(c.xml(*a->m_db, next), nextXml) << "the typing went into the next item";
		EXPECT_FALSE(a->m_db->m_modified) << "the typing went into an item";
		const std::unique_ptr<MV::Database> files = filesNow();
		EXPECT_EQ(c.find(*files, id), nullptr);
		EXPECT_EQ(c.xml(*files, next), nextXml) << "the typing reached the files";

		// choosing another item lets the note go
		openOnPage(*a, c, next);
		apptest::processPendingEvents();
		EXPECT_TRUE(editorShows(*a, c, nextName));
		EXPECT_FALSE(note != nullptr && note->isVisible());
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
	const unsigned int wallId = addOwnWall(projectDb, "Wall of the project");
	unsigned int windowId = 0;
	const QString project = writeProjectWithOwnWindow(tmp.path() + "/project.rmxml", projectDb, wallId, windowId);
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


// The project's own material is the current row of this window's material page when the other
// window writes a material under its id: the project's material moves aside, and the list's
// current row and the editor go with it to its new id; the other window's material is listed.
TEST(TwoWindows, AShownProjectMaterialThatMovesAsideStaysTheCurrentRow) {
	ASSERT_NO_FATAL_FAILURE(startFresh());
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	MV::Database projectDb;
	projectDb.init();
	MV::Material own("Material of the project", 0.8, 1200, 1000);
	const unsigned int materialId = projectDb.addMaterial(own, 0);
	MV::ConstructionType wall = *projectDb.constructionById(MV::Room().m_constructions.at(0).m_constructionId);
	wall.setNameString("en:Wall of the project");
	wall.m_builtin = false;
	wall.m_materialIds.at(0) = materialId;
	const unsigned int wallId = projectDb.addConstructionType(wall, 0);
	const QString project = writeDemoProject(tmp.path() + "/project.rmxml", projectDb, 0, [&](MV::Room & room) {
		room.m_constructions.at(0).m_constructionId = wallId;
	});
	std::unique_ptr<RoomModelDialog> a = openWindow();
	ASSERT_TRUE(a->loadProject(project, false));
	ASSERT_TRUE(a->m_db->isProjectMaterial(materialId));
	openOnPage(*a, PAGES[0], materialId);
	apptest::processPendingEvents();
	ASSERT_EQ(currentListed(*a, PAGES[0]), materialId);
	ASSERT_TRUE(editorShows(*a, PAGES[0], "Material of the project"));

	writeElsewhere([&](MV::Database & db) {
		MV::Material other("Material of B", 1.5, 2000, 900);
		ASSERT_EQ(db.addMaterial(other, 0), materialId);
	});
	ASSERT_TRUE(apptest::waitUntil([&]() { return materialNamed(*a, "Material of B") == materialId; },
								   "A to take in the other window's material"));
	apptest::processPendingEvents();
	const unsigned int moved = materialNamed(*a, "Material of the project");
	ASSERT_NE(moved, 0u);
	ASSERT_NE(moved, materialId);
	EXPECT_EQ(a->m_db->constructionById(wallId)->m_materialIds.at(0), moved);
	EXPECT_EQ(currentListed(*a, PAGES[0]), moved) << "the current row stayed on the id the other window took";
	EXPECT_TRUE(editorShows(*a, PAGES[0], "Material of the project"));
	EXPECT_TRUE(listed(*a, "Material of B"));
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
	const MV::ConstructionType * kept = savedFirstConstructionType(project, readBack);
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


namespace {

/*! The names of the user items of every kind that the files hold. */
std::set<QString> userItemsOfTheFiles() {
	MV::Database db;
	db.init();
	std::set<QString> names;
	auto add = [&names](const auto & items) {
		for (const auto & p : items)
			if (!p.second.m_builtin)
				names.insert(p.second.name("en"));
	};
	add(db.m_materials);
	add(db.m_constructions);
	add(db.m_windows);
	add(db.m_shadingTypes);
	return names;
}

/*! Id of the item of items with this English name, 0 when there is none. */
template <typename T>
unsigned int idNamed(const std::map<unsigned int, T> & items, const QString & name) {
	for (const auto & p : items)
		if (p.second.name("en") == name)
			return p.first;
	return 0;
}

} // namespace


// The other window deletes the user construction type of this window's wall and its material:
// the project keeps both. A save or close then lists them apart from the project's own window
// type, says that another window deleted them and leaves them unchecked: Return copies only the
// window type into the user database, and so does the automatic policy. They go back only when
// the user checks them. Their marks follow them when they move aside for another window's item,
// and end with the session: reopened, the project's copies are items of the project like others.
TEST(TwoWindows, ItemsDeletedElsewhereGoBackOnlyWhenTheUserChecksThem) {
	enum Answer { NO_DIALOG, RETURN, CHECK_THE_WALL, SAVE_AUTOMATICALLY };
	const struct Case {
		const char *	name;
		const char *	lang;
		int				policy;
		Answer			answer;
		bool			close;			// close with Discard instead of saving
		bool			itemTakesTheId;	// another window then writes a material under the kept one's id
		bool			copiedBack;
		int				policyAfter;
	} cases[] = {
		{"ask; Return", "en", 1, RETURN, false, false, false, 1},
		{"ask, in German; another window's material takes the kept one's id; Return", "de", 1, RETURN, false, true,
		 false, 1},
		{"ask on closing; Return", "en", 1, RETURN, true, false, false, 1},
		{"ask; the user checks the wall, which needs its material", "en", 1, CHECK_THE_WALL, false, false, true, 1},
		{"ask; Save Automatically chosen for what comes", "en", 1, SAVE_AUTOMATICALLY, false, false, false, 2},
		{"save automatically", "en", 2, NO_DIALOG, false, false, false, 2},
	};
	const QString deletedText[] = {
		"Another program window deleted these items from the user database while this project used them. The "
		"project keeps its own copy of them. Check those that should be copied back into the user database:",
		"Ein anderes Programmfenster hat diese Einträge aus der Benutzerdatenbank gelöscht, während dieses Projekt "
		"sie verwendete. Das Projekt behält eine eigene Kopie davon. Haken Sie die Einträge an, die wieder in die "
		"Benutzerdatenbank kopiert werden sollen:"};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const bool german = QString(c.lang) == "de";
		const apptest::LanguageScope language(c.lang);
		ASSERT_NO_FATAL_FAILURE(startFresh());
		QTemporaryDir tmp;
		ASSERT_TRUE(tmp.isValid());
		unsigned int stoneId = 0, wallId = 0;
		writeElsewhere([&](MV::Database & db) {
			MV::Material stone("Stone of our own", 1.7, 2100, 850);
			stoneId = db.addMaterial(stone, 0);
			MV::ConstructionType wall;
			wall.setNameString("en:Wall of our own");
			wall.m_materialIds = {stoneId};
			wall.m_d = {0.3};
			wallId = db.addConstructionType(wall, 0);
		});
		MV::Database projectDb;
		projectDb.init();
		unsigned int windowId = 0;
		const QString project = writeProjectWithOwnWindow(tmp.path() + "/project.rmxml", projectDb, wallId, windowId);
		std::unique_ptr<RoomModelDialog> a = openWindow();
		ASSERT_TRUE(a->loadProject(project, false));
		ASSERT_TRUE(a->m_db->isProjectWindowType(windowId));
		ASSERT_FALSE(a->m_db->isProjectConstructionType(wallId));

		// a window that read the stone before it was deleted
		const std::unique_ptr<MV::Database> earlier = filesNow();
		auto box = closeNextBox();
		writeElsewhere([&](MV::Database & db) {
			ASSERT_TRUE(db.deleteConstructionType(wallId));
			ASSERT_TRUE(db.deleteMaterial(stoneId));
		});
		ASSERT_TRUE(apptest::waitUntil([&]() { return a->m_db->isProjectConstructionType(wallId)
			&& a->m_db->isProjectMaterial(stoneId) && !box->text.isEmpty(); }, "A to keep the deleted items"));
		if (c.itemTakesTheId) {
			// its change of the stone outlives the delete, under the stone's id
			MV::Material * other = earlier->materialById(stoneId);
			other->setNameString("en:Stone of B");
			other->m_lambda = 0.9;
			earlier->setModified(true);
			ASSERT_TRUE(earlier->writeDatabase());
			ASSERT_TRUE(apptest::waitUntil([&]() { return idNamed(a->m_db->m_materials, "Stone of B") == stoneId; },
										   "A to take in the other window's material"));
			apptest::processPendingEvents();
		}
		const unsigned int keptStone = idNamed(a->m_db->m_materials, "Stone of our own");
		ASSERT_TRUE(a->m_db->isProjectMaterial(keptStone));
		// the project's copy made room for the other window's material
		EXPECT_EQ(keptStone != stoneId, c.itemTakesTheId);
		ProjectDatabaseImport::setProjectDatabaseImportPolicy(c.policy);

		bool dialogSeen = false;
		const auto answer = [&](QWidget * modal) {
			ProjectDatabaseImportDialog * dlg = qobject_cast<ProjectDatabaseImportDialog *>(modal);
			if (dlg == nullptr) {
				// the close's save question gets Discard, every other box OK
				const QMessageBox * mb = qobject_cast<QMessageBox *>(modal);
				clickBoxButton(modal, mb != nullptr && mb->button(QMessageBox::Discard) != nullptr
									  ? QMessageBox::Discard : QMessageBox::Ok);
				return;
			}
			dialogSeen = true;
			const QTreeWidget * own = dlg->findChild<QTreeWidget *>("treeWidget");
			QTreeWidget * deleted = dlg->findChild<QTreeWidget *>("treeWidgetDeletedElsewhere");
			const QLabel * label = dlg->findChild<QLabel *>("labelDeletedElsewhere");
			// without the list apart the dialog is still answered as the user would
			EXPECT_NE(deleted, nullptr) << "the items deleted elsewhere are not listed apart";
			if (label != nullptr) {
				EXPECT_EQ(label->text(), deletedText[german ? 1 : 0]);
			}
			EXPECT_EQ(own->topLevelItemCount(), 1);
			if (own->topLevelItemCount() > 0) {
				EXPECT_EQ(own->topLevelItem(0)->text(2), "Window of the project");
				EXPECT_EQ(own->topLevelItem(0)->checkState(0), Qt::Checked);
			}
			std::set<QString> listed;
			for (int i = 0; deleted != nullptr && i < deleted->topLevelItemCount(); ++i) {
				listed.insert(deleted->topLevelItem(i)->text(2));
				EXPECT_EQ(deleted->topLevelItem(i)->checkState(0), Qt::Unchecked);
			}
			EXPECT_EQ(listed, (std::set<QString>{"Wall of our own", "Stone of our own"}));
			if (german) {
				dlg->show();
				apptest::processPendingEvents();
				apptest::saveScreenshot(dlg, "ProjectDatabaseImportDialog_deletedElsewhere_de");
			}
			if (c.answer == CHECK_THE_WALL && deleted != nullptr) {
				for (int i = 0; i < deleted->topLevelItemCount(); ++i)
					if (deleted->topLevelItem(i)->text(2) == "Wall of our own")
						deleted->topLevelItem(i)->setCheckState(0, Qt::Checked);
			}
			if (c.answer == SAVE_AUTOMATICALLY) {
				QComboBox * policy = dlg->findChild<QComboBox *>("comboBoxPolicy");
				policy->setCurrentIndex(policy->findData(2));
			}
			// the key the user presses to take the dialog as it stands
			QTest::keyClick(dlg->focusWidget() != nullptr ? dlg->focusWidget() : dlg, Qt::Key_Return);
			if (dlg->isVisible()) {
				ADD_FAILURE() << "Return did not close the dialog";
				dlg->reject();
			}
		};
		if (c.close) {
			modalsDuring([&]() { EXPECT_TRUE(a->close()); }, answer);
		}
		else {
			modalsDuring([&]() { a->save(); }, answer);
		}
		EXPECT_EQ(dialogSeen, c.answer != NO_DIALOG);
		EXPECT_EQ(ProjectDatabaseImport::projectDatabaseImportPolicy(), c.policyAfter);

		const std::set<QString> files = userItemsOfTheFiles();
		EXPECT_EQ(files.count("Window of the project"), 1u) << "the project's own item was not stored";
		EXPECT_EQ(files.count("Wall of our own"), c.copiedBack ? 1u : 0u);
		EXPECT_EQ(files.count("Stone of our own"), c.copiedBack ? 1u : 0u);
		EXPECT_EQ(files.count("Stone of B"), c.itemTakesTheId ? 1u : 0u);
		if (!c.close) {
			// the saved project carries the wall whatever became of it in the user database
			MV::Database readBack;
			const MV::ConstructionType * wall = savedFirstConstructionType(project, readBack);
			ASSERT_NE(wall, nullptr);
			EXPECT_EQ(wall->name("en"), "Wall of our own");
			ASSERT_EQ(wall->m_materialIds.size(), 1u);
			ASSERT_NE(readBack.materialById(wall->m_materialIds[0]), nullptr);
			EXPECT_EQ(readBack.materialById(wall->m_materialIds[0])->name("en"), "Stone of our own");
			if (!c.copiedBack) {
				// reopened, they are the project's own items like any the file brings: no window
				// deleted them in this session
				ASSERT_TRUE(a->loadProject(project, false));
				const QList<MV::ProjectDatabaseItemInfo> items = a->m_db->usedProjectItems(*a->m_room);
				EXPECT_EQ(items.size(), 2);
				for (const MV::ProjectDatabaseItemInfo & info : items)
					EXPECT_FALSE(info.m_deletedElsewhere) << info.m_name.toStdString();
			}
			// the close would ask again about what is still the project's
			ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
			EXPECT_TRUE(closeDiscarding(*a));
		}
	}
	ProjectDatabaseImport::setProjectDatabaseImportPolicy(0);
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


// This window deletes an item that the other window still holds; the other then writes it
// again, by finishing an edit of it or by giving its new construction type a layer of the
// material. This window's page shows the item again, with a note that names it and says that
// another window kept it; the note stays while the item is shown, also when the page is left
// and shown again. Once the user chose another item, later merges say nothing.
TEST(TwoWindows, AnItemDeletedHereThatAnotherWindowKeptIsShownAgainAndSaidOnce) {
	const struct Case {
		const char *		name;
		const PageCase *	page;
		const char *		lang;
		const char *		field;	// what A's user edits; none: a layer of the material
		const char *		typed;
		const char *		shownName;
		const char *		said;
	} cases[] = {
		{"the conductivity, in German", &PAGES[0], "de", "lineEditLambda", "0,7", "B1 von B",
		 "Ein anderes Programmfenster hat das hier gelöschte Material 'B1 von B' [Id %1] behalten"},
		{"a layer of the material", &PAGES[0], "en", nullptr, nullptr, "B1 von B",
		 "Another program window kept the material 'B1 von B' [Id %1] that was deleted here"},
		{"the name of a construction type", &PAGES[1], "en", "lineEditNameEn", "B1 edited", "B1 edited",
		 "Another program window kept the construction type 'B1 edited' [Id %1] that was deleted here"},
		{"the name of a window type", &PAGES[2], "en", "lineEditNameEn", "B1 edited", "B1 edited",
		 "Another program window kept the window type 'B1 edited' [Id %1] that was deleted here"},
		{"the name of a shading type, in German", &PAGES[3], "de", "lineEditNameEn", "B1 edited", "B1 edited",
		 "Ein anderes Programmfenster hat die hier gelöschte Sonnenschutzart 'B1 edited' [Id %1] behalten"},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const PageCase & page = *c.page;
		const apptest::LanguageScope language(c.lang);
		ASSERT_NO_FATAL_FAILURE(startFresh());
		unsigned int b1 = 0, b2 = 0;
		writeElsewhere([&](MV::Database & db) {
			b1 = page.add(db, "B1 von B");
			b2 = page.add(db, "B2 von B");
		});
		std::unique_ptr<RoomModelDialog> a = openWindow();
		std::unique_ptr<RoomModelDialog> b = openWindow();
		QPointer<QWidget> field;
		if (c.field == nullptr) {
			// A's user picked the material for a layer of a new type, not written yet
			MV::ConstructionType wall;
			wall.setNameString("en:Wall of A");
			wall.m_materialIds = {1, b1};
			wall.m_d = {0.2, 0.1};
			a->m_db->addConstructionType(wall, 0);
			a->m_db->setModified(false);
		}
		else {
			// typed, not finished
			activate(*a);
			openOnPage(*a, page, b1);
			field = clickInto(page.widget(*a), c.field);
			ASSERT_NE(field, nullptr);
			QTest::keyClicks(field, c.typed);
		}

		// B's user removes it on the page
		openOnPage(*b, page, b1);
		apptest::processPendingEvents();
		const QLabel * note = page.widget(*b)->findChild<QLabel *>("labelDeletedElsewhere");
		ASSERT_NE(note, nullptr);
		QToolButton * remove = page.widget(*b)->findChild<QToolButton *>("toolButtonRemove");
		ASSERT_NE(remove, nullptr);
		EXPECT_TRUE(modalsDuring([&]() { remove->click(); }).empty()) << "a question about an unused item";
		ASSERT_TRUE(apptest::waitUntil([&]() { return !b->m_db->m_modified && page.find(*filesNow(), b1) == nullptr; },
									   "B to write the delete"));
		EXPECT_FALSE(note->isVisible());

		if (c.field == nullptr) {
			a->m_db->setModified(true);
			ASSERT_TRUE(a->m_db->writeDatabase());
			a->m_db->setModified(false);
		}
		else {
			QTest::keyClick(field, Qt::Key_Tab);
			ASSERT_TRUE(apptest::waitUntil([&]() { return !a->m_db->m_modified; }, "A to write the edit"));
		}
		ASSERT_NE(page.find(*filesNow(), b1), nullptr) << "A did not keep the item";
		ASSERT_TRUE(apptest::waitUntil([&]() { return page.find(*b->m_db, b1) != nullptr && note->isVisible(); },
									   "B to show the item again, with the note"));
		apptest::processPendingEvents();
		EXPECT_TRUE(editorShows(*b, page, c.shownName));
		EXPECT_TRUE(note->text().startsWith(QString(c.said).arg(b1))) << note->text().toStdString();
		if (c.field != nullptr) {
			EXPECT_EQ(page.xml(*b->m_db, b1), page.xml(*a->m_db, b1)) << "B does not hold A's edit";
		}
		if (std::string(c.lang) == "de" && c.page == &PAGES[0])
			apptest::saveScreenshot(b.get(), "MaterialDBWidget_keptElsewhere_de");
		// the page left and shown again: the item is still shown, and so is the note
		b->setCurrentPage(0);
		apptest::processPendingEvents();
		b->setCurrentPage(page.page);
		apptest::processPendingEvents();
		EXPECT_TRUE(note->isVisible());
		EXPECT_TRUE(editorShows(*b, page, c.shownName));

		// the user chooses another item; A's next change of the kept one says nothing again
		openOnPage(*b, page, b2);
		apptest::processPendingEvents();
		EXPECT_FALSE(note->isVisible());
		unsigned int b3 = 0;
		writeElsewhere([&](MV::Database & db) { b3 = page.add(db, "B3 von A"); });
		ASSERT_TRUE(apptest::waitUntil([&]() { return page.find(*b->m_db, b3) != nullptr; },
									   "B to take in the next change"));
		apptest::processPendingEvents();
		EXPECT_TRUE(editorShows(*b, page, "B2 von B"));
		EXPECT_FALSE(note->isVisible()) << note->text().toStdString();
		EXPECT_TRUE(closeDiscarding(*a));
		EXPECT_TRUE(closeDiscarding(*b));
	}
}


// A user database whose files record every id as handed out takes no new item: each page's
// add, and the copy where a page offers it, says so in the interface language and adds nothing.
// The box names what holds the highest id, the item of the files or, where none does, the files'
// record of the ids handed out, and what the user can do to free ids.
TEST(TwoWindows, APageWithoutAnIdLeftSaysSoAndAddsNothing) {
	for (const bool itemAtTheTop : {true, false})
	for (const char * lang : {"en", "de"}) {
		SCOPED_TRACE(lang);
		SCOPED_TRACE(itemAtTheTop ? "an item holds the highest id" : "the files record it as handed out");
		const bool de = QString(lang) == "de";
		const apptest::LanguageScope language(lang);
		ASSERT_NO_FATAL_FAILURE(startFresh());
		writeElsewhere([](MV::Database & db) {
			for (const unsigned int id : {MV::MAX_ITEM_ID - 1, MV::MAX_ITEM_ID}) {
				const QString name = id == MV::MAX_ITEM_ID ? "Top" : "Below";
				MV::Material m(name, 1, 1, 1);
				db.addMaterial(m, id);
				MV::ConstructionType ct;
				ct.setNameString("en:" + name);
				ct.m_materialIds = {1};
				ct.m_d = {0.2};
				db.addConstructionType(ct, id);
				MV::WindowType w(name, 0.7, 0.5, 1.1);
				db.addWindowType(w, id);
				MV::ShadingType s(name, 0.3);
				db.addShadingType(s, id);
			}
		});
		if (!itemAtTheTop)
			writeElsewhere([](MV::Database & db) {
				db.deleteMaterial(MV::MAX_ITEM_ID);
				db.deleteConstructionType(MV::MAX_ITEM_ID);
				db.deleteWindowType(MV::MAX_ITEM_ID);
				db.deleteShadingType(MV::MAX_ITEM_ID);
			});
		std::unique_ptr<RoomModelDialog> w = openWindow();
		const struct Action {
			const PageCase *	page;
			const char *		button;
			const char *		text;
		} actions[] = {
			{&PAGES[0], "add", "No material was added: every id up to 2147483647 is taken or was handed out"},
			{&PAGES[0], "copy", "No material was added: every id up to 2147483647 is taken or was handed out"},
			{&PAGES[1], "add", "No construction type was added: every id up to 2147483647 is taken or was handed out"},
			{&PAGES[1], "copy", "No construction type was added: every id up to 2147483647 is taken or was handed out"},
			{&PAGES[2], "add", "No window type was added: every id up to 2147483647 is taken or was handed out"},
			{&PAGES[3], "add", "No shading type was added: every id up to 2147483647 is taken or was handed out"},
		};
		const char * const german[] = {"Es wurde kein Material hinzugefügt", "Es wurde kein Material hinzugefügt",
			"Es wurde kein Konstruktionstyp hinzugefügt", "Es wurde kein Konstruktionstyp hinzugefügt",
			"Es wurde kein Fenstertyp hinzugefügt", "Es wurde keine Sonnenschutzart hinzugefügt"};
		const char * const files[] = {"db_materials.xml", "db_materials.xml", "db_constructions.xml",
			"db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml"};
		const char * const holders[][2] = {{"the material 'Top'", "das Material 'Top'"},
			{"the material 'Top'", "das Material 'Top'"},
			{"the construction type 'Top'", "der Konstruktionstyp 'Top'"},
			{"the construction type 'Top'", "der Konstruktionstyp 'Top'"},
			{"the window type 'Top'", "der Fenstertyp 'Top'"}, {"the shading type 'Top'", "die Sonnenschutzart 'Top'"}};
		const QString userDir = Pavix::Directories::userDataDir();
		for (std::size_t i = 0; i < sizeof(actions) / sizeof(actions[0]); ++i) {
			const Action & act = actions[i];
			SCOPED_TRACE(std::string(act.page->kind) + " " + act.button);
			const std::set<unsigned int> before = userIds(*w->m_db, *act.page);
			openOnPage(*w, *act.page, MV::MAX_ITEM_ID - 1);
			apptest::processPendingEvents();
			auto box = closeNextBox();
			QToolButton * button = act.page->widget(*w)->findChild<QToolButton *>(
				std::string(act.button) == "add" ? "toolButtonAdd" : "toolButtonCopy");
			ASSERT_NE(button, nullptr);
			ASSERT_TRUE(button->isEnabled());
			button->click();
			apptest::processPendingEvents();
			EXPECT_TRUE(box->text.startsWith(de ? german[i] : act.text)) << box->text.toStdString();
			const QString file = userDir + "/" + files[i];
			const QString holder = itemAtTheTop
				? QString(de ? "Die höchste Id, 2147483647, hat %1 in der Datei '%2'."
							 : "The highest id, 2147483647, is held by %1 in the file '%2'.").arg(holders[i][de], file)
				: QString(de ? "Die Datei '%1' verzeichnet im Attribut lastId ihres ersten Elements, dass die Id "
							   "2147483647 schon vergeben wurde."
							 : "The file '%1' records in the attribute lastId of its first element that the id "
							   "2147483647 was handed out already.").arg(file);
			EXPECT_TRUE(box->text.contains(". " + holder + "\n\n")) << box->text.toStdString();
			const QString remedy = QString(de ? "Um neue hinzuzufügen, schließen Sie alle Programmfenster und geben "
				"Sie dann in '%1' den Einträgen mit den höchsten Ids freie niedrigere Ids; setzen Sie das Attribut "
				"lastId des ersten Elements auf die höchste Id, die bleibt."
				: "To add new ones, close every program window; then, in '%1', give the items with the highest ids "
				"free lower ids and lower the attribute lastId of the first element to the highest id that is "
				"left.").arg(file);
			EXPECT_TRUE(box->text.contains("\n\n" + remedy)) << box->text.toStdString();
			// the layers of the construction types refer to materials
			EXPECT_EQ(box->text.contains(QString(de ? "' verweisen über die Id auf Materialien"
													: "' refer to materials by id")), i < 2) << box->text.toStdString();
			EXPECT_EQ(userIds(*w->m_db, *act.page), before);
			EXPECT_FALSE(w->m_db->m_modified);
		}
		EXPECT_EQ(userItemsOfTheFiles(), itemAtTheTop ? (std::set<QString>{"Top", "Below"})
													  : (std::set<QString>{"Below"}));
		EXPECT_TRUE(closeDiscarding(*w));
	}
}


// At the top of the id range another window takes the id that this window's new material got:
// the files cannot take it under any other, so it stays in this window as an item of the project,
// and the window names it in a box, in the interface language. No other window gets it.
TEST(TwoWindows, ANewItemTheUserFilesCannotTakeIsNamed) {
	for (const char * lang : {"en", "de"}) {
		SCOPED_TRACE(lang);
		const apptest::LanguageScope language(lang);
		ASSERT_NO_FATAL_FAILURE(startFresh());
		writeElsewhere([](MV::Database & db) {
			MV::Material m("Near the top", 1, 1, 1);
			db.addMaterial(m, MV::MAX_ITEM_ID - 1);
		});
		std::unique_ptr<RoomModelDialog> w = openWindow();
		openOnPage(*w, PAGES[0], MV::MAX_ITEM_ID - 1);
		QToolButton * add = w->m_materialDBWidget->findChild<QToolButton *>("toolButtonAdd");
		ASSERT_NE(add, nullptr);
		// the other window's material at the top, written before this window takes it in
		writeElsewhere([](MV::Database & db) {
			MV::Material m("Of the other window", 1, 1, 1);
			db.addMaterial(m, MV::MAX_ITEM_ID);
		});
		auto box = closeNextBox();
		add->click();
		ASSERT_TRUE(apptest::waitUntil([&]() { return !box->text.isEmpty(); }, "the box"));
		apptest::processPendingEvents();
		// a new item is named in the interface language
		const QString newMaterial = QString(lang) == "de" ? "<Neues Material>" : "<new material>";
		unsigned int kept = 0;
		for (const auto & p : w->m_db->m_materials)
			if (p.second.name() == newMaterial)
				kept = p.first;
		ASSERT_NE(kept, 0u);
		EXPECT_TRUE(w->m_db->isProjectMaterial(kept));
		EXPECT_EQ(w->m_db->materialById(MV::MAX_ITEM_ID)->name(), "Of the other window");
		EXPECT_TRUE(box->text.startsWith(QString(lang) == "de" ? "Diese Einträge konnten nicht"
															   : "These items could not be written")) << box->text.toStdString();
		EXPECT_TRUE(box->text.contains("\n\nMaterial '" + newMaterial + "' [Id " + QString::number(kept) + "]\n\n"))
			<< box->text.toStdString();
		EXPECT_EQ(userItemsOfTheFiles(), (std::set<QString>{"Near the top", "Of the other window"}));
		EXPECT_TRUE(closeDiscarding(*w));
	}
}
