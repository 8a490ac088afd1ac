// The four database pages as a user drives them: add while a filter or sort order is
// active, copy a built-in item, edit, remove (asking first when the entry is in use);
// every committed change in the user database files; the editor showing what the database
// holds when its page is shown again; the end-to-end path from a project through the
// construction type page back into project and user database; screenshots.
#include "AppGuiTestUtils.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsRectItem>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <Pavix_ConstructionView.h>
#include <Pavix_LanguageHandler.h>
#include <Pavix_MaterialDatabaseSelectionWidget.h>

#include <MV_Database.h>
#include <MV_Room.h>

#include "ConstructionDBModel.h"
#include "ConstructionDBWidget.h"
#include "DBItemUsage.h"
#include "ListedItemsNote.h"
#include "MaterialDBWidget.h"
#include "MaterialSelectorDialog.h"
#include "ShadingDBModel.h"
#include "ShadingDBWidget.h"
#include "WindowDBModel.h"
#include "WindowDBWidget.h"
#include "common/DBPagesFixture.h"
#include "common/ModalScript.h"
#include "../../base/tests/common/PrivateDisk.h"

static auto * env = testing::AddGlobalTestEnvironment(new apptest::GuiEnvironment);
static const bool resources = (dbpages::initResources(), true);

namespace {

using apptest::fileBytes;
using dbpages::NEXT_USER_ID;

/*! The table view of a page: its own, or the one inside the material table widget. */
QTableView * tableOf(QWidget * page) {
	if (auto * materials = page->findChild<Pavix::MaterialDatabaseSelectionWidget *>())
		return materials->findChild<QTableView *>();
	return page->findChild<QTableView *>("tableView");
}

/*! The id role differs: the material table keeps the id in Qt::UserRole + 1. */
int idRole(QWidget * page) {
	return page->findChild<Pavix::MaterialDatabaseSelectionWidget *>() != nullptr ? Qt::UserRole + 1 : Qt::UserRole;
}

/*! Id of the page's current (selected) item, -1 when none. */
int currentId(QWidget * page) {
	QTableView * view = tableOf(page);
	const QModelIndexList rows = view->selectionModel()->selectedRows();
	if (rows.isEmpty())
		return -1;
	return rows.first().data(idRole(page)).toInt();
}

/*! Makes the item with id the current, selected row, as a click would. */
void selectItem(QWidget * page, unsigned int id) {
	QTableView * view = tableOf(page);
	QAbstractItemModel * model = view->model();
	for (int r = 0; r < model->rowCount(); ++r) {
		if (model->index(r, 0).data(idRole(page)).toUInt() == id) {
			view->selectionModel()->setCurrentIndex(model->index(r, 0),
				QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
			return;
		}
	}
	ADD_FAILURE() << "id " << id << " is not listed";
}

QToolButton * button(QWidget * page, const char * name) {
	return page->findChild<QToolButton *>(name);
}

/*! The page's table lists fewer items than its model holds: a filter is in force. */
bool listsFewerThanItHolds(QWidget * page) {
	auto * proxy = qobject_cast<QAbstractProxyModel *>(tableOf(page)->model());
	return proxy != nullptr && proxy->rowCount() < proxy->sourceModel()->rowCount();
}

/*! Runs action and waits for the one message box that it brings, which is handed to record and
	closed; a failure when none comes within seconds, or a second one comes. */
void oneBoxDuring(const std::function<void()> & action, const std::function<void(QMessageBox *)> & record) {
	apptest::ModalScript script({[&record](QWidget * w) {
		if (QMessageBox * box = qobject_cast<QMessageBox *>(w))
			record(box);
		else
			ADD_FAILURE() << "a " << w->metaObject()->className() << " instead of a message box";
		if (QDialog * dialog = qobject_cast<QDialog *>(w))
			dialog->reject();
		else
			w->close();
	}});
	action();
	apptest::waitUntil([&script]() { return script.done() == 1; }, "the message box");
	// what the box's answer left to the event loop may bring another one
	apptest::processPendingEvents();
	EXPECT_EQ(script.unexpected(), 0) << "another modal widget after the message box";
}

/*! One database page as the flows see it. */
struct Kind {
	const char *									name;
	std::function<QWidget *(MV::Database *)>		make;
	/*! Filter or sort order set before adding. */
	std::function<void(QWidget *)>					condition;
	/*! Whether the new item is current after adding under that condition. */
	bool											addedIsCurrent;
	bool											hasCopy;
	unsigned int									builtinId;
	unsigned int									userId;
	std::function<const MV::AbstractDatabaseItem *(const MV::Database &, unsigned int)> item;
};

/*! A page of the kind over the fixture database, shown. */
struct OpenPage {
	explicit OpenPage(const Kind & k) {
		dbpages::fillDatabase(db);
		page.reset(k.make(&db));
		page->show();
	}
	MV::Database				db;
	std::unique_ptr<QWidget>	page;
};

const std::vector<Kind> & kinds() {
	static const std::vector<Kind> k = {
		{"materials", [](MV::Database * db) -> QWidget * { return new MaterialDBWidget(nullptr, db); },
		 [](QWidget * page) {
			 // a name filter that hides "<new material>": adding clears it
			 page->findChild<Pavix::MaterialDatabaseSelectionWidget *>()->setMaterialNameFilter("brick");
			 apptest::waitUntil([page]() { return listsFewerThanItHolds(page); }, "the name filter to hide items");
		 }, true, true, dbpages::BRICK, dbpages::USER_PLASTER,
		 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.materialById(id); }},
		{"construction types", [](MV::Database * db) -> QWidget * { return new ConstructionDBWidget(nullptr, db); },
		 [](QWidget * page) {
			 // a name filter that hides "<new construction type>": adding clears it
			 page->findChild<QLineEdit *>("lineEditNameFilter")->setText("brick");
			 apptest::waitUntil([page]() { return listsFewerThanItHolds(page); }, "the name filter to hide items");
		 }, true, true, dbpages::BRICK_WALL, dbpages::USER_WALL,
		 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.constructionById(id); }},
		{"window types", [](MV::Database * db) -> QWidget * { return new WindowDBWidget(nullptr, db); },
		 [](QWidget * page) { tableOf(page)->sortByColumn(7, Qt::DescendingOrder); },
		 true, false, dbpages::DOUBLE_GLAZING, dbpages::USER_WINDOW,
		 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.windowById(id); }},
		{"shading types", [](MV::Database * db) -> QWidget * { return new ShadingDBWidget(nullptr, db); },
		 [](QWidget *) {}, true, false, dbpages::BLIND, dbpages::USER_SHADING,
		 [](const MV::Database & db, unsigned int id) -> const MV::AbstractDatabaseItem * { return db.shadingTypeById(id); }},
	};
	return k;
}

} // namespace


TEST(DatabasePageFlows, AddUnderFilterOrSortStoresANewUserItem) {
	for (const Kind & k : kinds()) {
		SCOPED_TRACE(k.name);
		dbpages::OwnUserDataDir userDir;
		OpenPage open(k);
		MV::Database & db = open.db;
		std::unique_ptr<QWidget> & page = open.page;
		k.condition(page.get());
		button(page.get(), "toolButtonAdd")->click();
		// the write follows from the event loop; a cleared name filter lists the new item later
		apptest::waitUntil([&]() {
			return !db.m_modified && (!k.addedIsCurrent || currentId(page.get()) == static_cast<int>(NEXT_USER_ID));
		}, k.addedIsCurrent ? "the new item written and current" : "the new item written");

		const MV::AbstractDatabaseItem * added = k.item(db, NEXT_USER_ID);
		ASSERT_NE(added, nullptr);
		EXPECT_FALSE(added->m_builtin);
		// the page has written the new item into the user database already
		EXPECT_FALSE(db.m_modified);
		EXPECT_NE(k.item(dbpages::userDatabaseFiles(), NEXT_USER_ID), nullptr);
		EXPECT_EQ(currentId(page.get()), k.addedIsCurrent ? static_cast<int>(NEXT_USER_ID) : -1);
		QLineEdit * name = page->findChild<QLineEdit *>("lineEditNameEn");
		if (k.addedIsCurrent) {
			EXPECT_EQ(name->text(), added->name("en"));
			EXPECT_FALSE(name->isReadOnly());
			EXPECT_TRUE(button(page.get(), "toolButtonRemove")->isEnabled());
		}
		else {
			EXPECT_TRUE(name->text().isEmpty());
			EXPECT_FALSE(button(page.get(), "toolButtonRemove")->isEnabled());
		}
	}
}


// A new item of each kind, made in either interface language, is named in both: it reads as new
// in the language the page shows, and in the other once the user switches; its two name fields
// show the two names.
TEST(DatabasePageFlows, NewItemsAreNamedInBothLanguages) {
	const std::map<std::string, std::pair<QString, QString> > names = {
		{"materials", {"<new material>", "<Neues Material>"}},
		{"construction types", {"<new construction type>", "<Neuer Konstruktionstyp>"}},
		{"window types", {"<New Window Type>", "<Neuer Fenstertyp>"}},
		{"shading types", {"<new shading type>", "<Neuer Sonnenschutz>"}},
	};
	for (const Kind & k : kinds())
		for (const char * lang : {"en", "de"}) {
			SCOPED_TRACE(testing::Message() << k.name << " added in " << lang);
			dbpages::OwnUserDataDir userDir;
			const apptest::LanguageScope language(lang);
			OpenPage open(k);
			button(open.page.get(), "toolButtonAdd")->click();
			apptest::waitUntil([&]() { return !open.db.m_modified && currentId(open.page.get()) == int(NEXT_USER_ID); },
							   "the new item written and current");
			const MV::AbstractDatabaseItem * added = k.item(open.db, NEXT_USER_ID);
			ASSERT_NE(added, nullptr);
			const std::pair<QString, QString> & expected = names.at(k.name);
			EXPECT_EQ(added->name("en"), expected.first);
			EXPECT_EQ(added->name("de"), expected.second);
			EXPECT_EQ(open.page->findChild<QLineEdit *>("lineEditNameEn")->text(), expected.first);
			EXPECT_EQ(open.page->findChild<QLineEdit *>("lineEditNameDe")->text(), expected.second);
			EXPECT_EQ(added->name(), QString(lang) == "de" ? expected.second : expected.first);
			{
				const apptest::LanguageScope other(QString(lang) == "de" ? "en" : "de");
				EXPECT_EQ(added->name(), QString(lang) == "de" ? expected.first : expected.second);
			}
			// the user database holds both names
			const MV::Database files = dbpages::userDatabaseFiles();
			const MV::AbstractDatabaseItem * stored = k.item(files, NEXT_USER_ID);
			ASSERT_NE(stored, nullptr);
			EXPECT_EQ(stored->m_names, added->m_names);
		}
}


// Adding a construction type while filters hide it: the filters are cleared, so that the new
// type is listed, selected and open in the editor, which gives it its first layer; the files
// get the type with that layer.
TEST(DatabasePageFlows, AddedConstructionTypeIsListedWithItsLayerWhateverTheFilters) {
	struct Case {
		const char *	filters;
		const char *	name;			// typed into the name filter
		const char *	kindBox;		// a kind filter set to its first kind; null: none
		bool			applied;		// the name filter's timer ran before the click
	};
	const Case cases[] = {
		{"name filter", "brick", nullptr, true},
		{"name filter that its timer has not applied yet", "wall", nullptr, false},
		{"insulation kind", "", "comboBoxInsulation", true},
		{"material kind", "", "comboBoxMaterial", true},
		{"construction kind and name", "brick", "comboBoxConstruction", true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.filters);
		dbpages::OwnUserDataDir userDir;
		MV::Database db;
		dbpages::fillDatabase(db);
		ConstructionDBWidget page(nullptr, &db);
		page.show();
		QLineEdit * nameFilter = page.findChild<QLineEdit *>("lineEditNameFilter");
		if (c.kindBox != nullptr)
			page.findChild<QComboBox *>(c.kindBox)->setCurrentIndex(1);
		nameFilter->setText(c.name);
		if (c.applied) {
			ASSERT_TRUE(apptest::waitUntil([&]() { return listsFewerThanItHolds(&page); }, "the filters to hide items"));
		}

		button(&page, "toolButtonAdd")->click();
		ASSERT_TRUE(apptest::waitUntil([&]() { return !db.m_modified; }, "the new type written"));
		dbpages::waitMs(300);	// a filter timer left running would hide the type again
		const MV::ConstructionType * added = db.constructionById(NEXT_USER_ID);
		ASSERT_NE(added, nullptr);
		EXPECT_EQ(added->m_materialIds.size(), 1u);
		EXPECT_EQ(added->m_d.size(), 1u);
		EXPECT_EQ(currentId(&page), static_cast<int>(NEXT_USER_ID));
		EXPECT_FALSE(listsFewerThanItHolds(&page));
		EXPECT_TRUE(nameFilter->text().isEmpty());
		for (const char * box : {"comboBoxInsulation", "comboBoxMaterial", "comboBoxConstruction"})
			EXPECT_EQ(page.findChild<QComboBox *>(box)->currentIndex(), 0) << box;
		EXPECT_EQ(page.findChild<QLineEdit *>("lineEditNameEn")->text(), added->name("en"));
		EXPECT_EQ(page.findChild<QTableWidget *>("tableWidget")->rowCount(), 3);	// outside, layer, inside
		const MV::Database files = dbpages::userDatabaseFiles();
		const MV::ConstructionType * written = files.constructionById(NEXT_USER_ID);
		ASSERT_NE(written, nullptr);
		EXPECT_EQ(written->m_materialIds, added->m_materialIds);
		EXPECT_EQ(written->m_d, added->m_d);
	}
}


TEST(DatabasePageFlows, CopyOfABuiltInItemIsAnEditableUserItem) {
	for (const Kind & k : kinds()) {
		SCOPED_TRACE(k.name);
		OpenPage open(k);
		MV::Database & db = open.db;
		std::unique_ptr<QWidget> & page = open.page;
		if (!k.hasCopy) {
			// these pages offer add and remove only
			EXPECT_EQ(button(page.get(), "toolButtonCopy"), nullptr);
			continue;
		}
		const QString originalName = k.item(db, k.builtinId)->name("en");
		selectItem(page.get(), k.builtinId);
		EXPECT_TRUE(page->findChild<QLineEdit *>("lineEditNameEn")->isReadOnly());
		ASSERT_TRUE(button(page.get(), "toolButtonCopy")->isEnabled());
		button(page.get(), "toolButtonCopy")->click();

		const MV::AbstractDatabaseItem * copy = k.item(db, NEXT_USER_ID);
		ASSERT_NE(copy, nullptr);
		EXPECT_FALSE(copy->m_builtin);
		EXPECT_EQ(copy->name("en"), originalName);
		EXPECT_EQ(currentId(page.get()), static_cast<int>(NEXT_USER_ID));
		QLineEdit * name = page->findChild<QLineEdit *>("lineEditNameEn");
		EXPECT_FALSE(name->isReadOnly());
		dbpages::enterText(name, "Renamed copy");
		EXPECT_EQ(k.item(db, NEXT_USER_ID)->name("en"), QString("Renamed copy"));
		EXPECT_EQ(k.item(db, k.builtinId)->name("en"), originalName);
		EXPECT_TRUE(k.item(db, k.builtinId)->m_builtin);
	}
}


TEST(DatabasePageFlows, EditChangesAUserItemAndNeverABuiltInOne) {
	for (const Kind & k : kinds()) {
		SCOPED_TRACE(k.name);
		OpenPage open(k);
		MV::Database & db = open.db;
		std::unique_ptr<QWidget> & page = open.page;
		QLineEdit * name = page->findChild<QLineEdit *>("lineEditNameDe");

		selectItem(page.get(), k.builtinId);
		const QString builtinName = k.item(db, k.builtinId)->name("de");
		EXPECT_TRUE(name->isReadOnly());
		// a read-only field takes no keys, and a finished edit there stores nothing
		name->setText("Changed");
		dbpages::pressReturn(name);
		EXPECT_EQ(k.item(db, k.builtinId)->name("de"), builtinName);
		EXPECT_FALSE(db.m_modified);

		selectItem(page.get(), k.userId);
		EXPECT_FALSE(name->isReadOnly());
		dbpages::enterText(name, "Eigener Name");
		EXPECT_EQ(k.item(db, k.userId)->name("de"), QString("Eigener Name"));
		EXPECT_TRUE(db.m_modified);
		// the list shows the display name, which is the English one here
		EXPECT_EQ(currentId(page.get()), static_cast<int>(k.userId));
	}
}


TEST(DatabasePageFlows, RemoveDeletesAUserItemAndIsRefusedForBuiltInIds) {
	for (const Kind & k : kinds()) {
		SCOPED_TRACE(k.name);
		OpenPage open(k);
		MV::Database & db = open.db;
		std::unique_ptr<QWidget> & page = open.page;
		QToolButton * remove = button(page.get(), "toolButtonRemove");

		selectItem(page.get(), k.builtinId);
		EXPECT_FALSE(remove->isEnabled());
		// the slot itself refuses too, should it ever be reached
		QMetaObject::invokeMethod(page.get(), "onToolButtonRemoveClicked");
		EXPECT_NE(k.item(db, k.builtinId), nullptr);
		EXPECT_FALSE(db.m_modified);

		selectItem(page.get(), k.userId);
		ASSERT_TRUE(remove->isEnabled());
		remove->click();
		EXPECT_EQ(k.item(db, k.userId), nullptr);
		EXPECT_TRUE(db.m_modified);
		// whatever the list makes current afterwards is shown, and it still exists
		const int now = currentId(page.get());
		if (now != -1) {
			EXPECT_NE(k.item(db, static_cast<unsigned int>(now)), nullptr);
		}
	}
}



namespace {

/*! The layer rectangles a construction sketch draws. */
int layerRects(const Pavix::ConstructionView & sketch) {
	int n = 0;
	for (const QGraphicsItem * item : sketch.items())
		n += dynamic_cast<const QGraphicsRectItem *>(item) != nullptr ? 1 : 0;
	return n;
}

} // namespace


// An emptied construction type editor draws no sketch: after "−" deleted the type it showed, the
// only one the filter lists, and after the page read the database anew (a project opened), the
// sketch holds none of the layers it drew before, as the fields and the layer table hold nothing.
TEST(DatabasePageFlows, EmptiedConstructionEditorDrawsNoSketch) {
	struct Case { const char * what; QString filter; std::function<void(ConstructionDBWidget &)> empty; };
	const Case cases[] = {
		{"the shown type deleted", "User wall",
		 [](ConstructionDBWidget & page) { button(&page, "toolButtonRemove")->click(); }},
		{"the database read anew", QString(), [](ConstructionDBWidget & page) { page.updateFromDatabase(); }},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		MV::Database db;
		dbpages::fillDatabase(db);
		ConstructionDBWidget page(nullptr, &db);
		page.show();
		Pavix::ConstructionView * sketch = page.findChild<Pavix::ConstructionView *>();
		ASSERT_NE(sketch, nullptr);
		if (!c.filter.isEmpty()) {
			page.findChild<QLineEdit *>("lineEditNameFilter")->setText(c.filter);
			apptest::waitUntil([&page]() { return tableOf(&page)->model()->rowCount() == 1; }, "the filter to list one type");
		}
		selectItem(&page, dbpages::USER_WALL);
		// the case is real: the type's layer is drawn
		ASSERT_EQ(layerRects(*sketch), 1);
		c.empty(page);
		ASSERT_EQ(currentId(&page), -1);
		EXPECT_TRUE(page.findChild<QLineEdit *>("lineEditNameEn")->text().isEmpty());
		EXPECT_EQ(page.findChild<QTableWidget *>("tableWidget")->rowCount(), 0);
		EXPECT_TRUE(sketch->layers().isEmpty());
		EXPECT_EQ(layerRects(*sketch), 0);
	}
}


namespace {

/*! The fixture database with every user item in use: the user wall has a layer of the
	user plaster, and the room's two constructions use the user wall, the user window and
	the user shading type. */
struct ItemsInUse {
	ItemsInUse() {
		dbpages::fillDatabase(db);
		db.constructionById(dbpages::USER_WALL)->m_materialIds = {dbpages::USER_PLASTER};
		MV::RoomConstruction wall;
		wall.m_constructionId = dbpages::BRICK_WALL;
		MV::RoomConstruction withWindow;
		withWindow.m_constructionId = dbpages::USER_WALL;
		withWindow.m_windowId = dbpages::USER_WINDOW;
		withWindow.m_shadingTypeId = dbpages::USER_SHADING;
		room.m_constructions = {wall, withWindow};
	}
	MV::Database	db;
	MV::Room		room;
};

/*! Records the box shown before a removal and closes it as Escape does: the entry stays,
	whether the box asks or only says why. */
std::function<void(QWidget *)> closeKeeping(apptest::BoxText & record) {
	return [&record](QWidget * w) {
		record.title = w->windowTitle();
		if (const QMessageBox * box = qobject_cast<QMessageBox *>(w))
			record.text = box->text();
		record.shown = true;
		static_cast<QDialog *>(w)->reject();
	};
}

/*! The page of the kind over the database, with the room where the page asks for one. */
QWidget * pageWithRoom(const char * kind, MV::Database * db, const MV::Room * room) {
	const QString k(kind);
	if (k == "materials")
		return new MaterialDBWidget(nullptr, db);
	if (k == "construction types") {
		auto * page = new ConstructionDBWidget(nullptr, db);
		page->setRoom(room);
		return page;
	}
	if (k == "window types") {
		auto * page = new WindowDBWidget(nullptr, db);
		page->setRoom(room);
		return page;
	}
	auto * page = new ShadingDBWidget(nullptr, db);
	page->setRoom(room);
	return page;
}

} // namespace


TEST(DatabasePageFlows, RemovingAUsedEntryAsksFirstAndNamesWhere) {
	struct Case {
		const char *	kind;
		unsigned int	id;
		const char *	use;
		/*! A layer never loses its material: only a note is shown. */
		bool			removable;
	};
	const Case cases[] = {
		{"materials", dbpages::USER_PLASTER, "Construction type User wall [Id 10001]", false},
		{"construction types", dbpages::USER_WALL, "Construction 1 of the room: User wall", true},
		{"window types", dbpages::USER_WINDOW, "Construction 1 of the room: User wall", true},
		{"shading types", dbpages::USER_SHADING, "Construction 1 of the room: User wall", true},
	};
	const std::vector<Kind> & all = kinds();
	for (const Case & c : cases) {
		SCOPED_TRACE(c.kind);
		const Kind & k = *std::find_if(all.begin(), all.end(), [&](const Kind & x) { return QString(x.name) == c.kind; });
		ItemsInUse used;
		std::unique_ptr<QWidget> page(pageWithRoom(c.kind, &used.db, &used.room));
		page->show();
		selectItem(page.get(), c.id);
		QToolButton * remove = button(page.get(), "toolButtonRemove");
		ASSERT_TRUE(remove->isEnabled());

		// the question names the use and keeps the entry unless the user says otherwise
		apptest::BoxText question;
		apptest::onNextModal(closeKeeping(question));
		const QString & text = question.text;
		remove->click();
		EXPECT_TRUE(text.contains(c.use)) << text.toStdString();
		EXPECT_NE(k.item(used.db, c.id), nullptr);
		EXPECT_FALSE(used.db.m_modified);
		EXPECT_EQ(currentId(page.get()), static_cast<int>(c.id));
		if (!c.removable) {
			EXPECT_TRUE(text.contains("It stays in the database as long as a construction type has a layer of it."))
				<< text.toStdString();
			continue;
		}

		apptest::onNextModal(apptest::confirmRemoval());
		remove->click();
		EXPECT_EQ(k.item(used.db, c.id), nullptr);
	}

	// without a room only the database is asked: an unused type goes without a question
	MV::Database db;
	dbpages::fillDatabase(db);
	WindowDBWidget page(nullptr, &db);
	page.show();
	selectItem(&page, dbpages::USER_WINDOW);
	button(&page, "toolButtonRemove")->click();
	EXPECT_EQ(db.windowById(dbpages::USER_WINDOW), nullptr);
}


TEST(DBItemUsage, UsesThatCountAreNamedAndLongListsAreCut) {
	ItemsInUse used;
	// without a window the shading type is not used; a row without type takes no part
	MV::RoomConstruction shadingOnly;
	shadingOnly.m_constructionId = dbpages::BRICK_WALL;
	shadingOnly.m_shadingTypeId = dbpages::USER_SHADING;
	MV::RoomConstruction untyped;
	untyped.m_windowId = dbpages::USER_WINDOW;
	used.room.m_constructions.push_back(shadingOnly);
	used.room.m_constructions.push_back(untyped);
	EXPECT_EQ(DBItemUsage::shadingTypeUses(used.db, &used.room, dbpages::USER_SHADING),
			  QStringList{"Construction 1 of the room: User wall"});
	EXPECT_EQ(DBItemUsage::windowTypeUses(used.db, &used.room, dbpages::USER_WINDOW),
			  QStringList{"Construction 1 of the room: User wall"});
	EXPECT_TRUE(DBItemUsage::constructionTypeUses(used.db, nullptr, dbpages::USER_WALL).isEmpty());

	// a material in many construction types: the question lists the first ones and counts the rest
	const int copies = ListedItemsNote::MAX_LISTED + 2;
	for (int i = 0; i < copies; ++i) {
		MV::ConstructionType ct = *used.db.constructionById(dbpages::USER_WALL);
		used.db.addConstructionType(ct, 0);
	}
	const QStringList uses = DBItemUsage::materialUses(used.db, dbpages::USER_PLASTER);
	ASSERT_EQ(uses.size(), copies + 1);
	apptest::BoxText question;
	apptest::onNextModal(closeKeeping(question));
	const QString & text = question.text;
	EXPECT_FALSE(DBItemUsage::confirmRemoval(nullptr, DBItemUsage::MATERIAL,
											 used.db.materialById(dbpages::USER_PLASTER), uses));
	EXPECT_TRUE(text.contains(uses[ListedItemsNote::MAX_LISTED - 1]));
	EXPECT_FALSE(text.contains(uses[ListedItemsNote::MAX_LISTED]));
	EXPECT_TRUE(text.contains("and 3 more")) << text.toStdString();
	// built-in items are never removed, whatever their uses
	EXPECT_FALSE(DBItemUsage::confirmRemoval(nullptr, DBItemUsage::MATERIAL, used.db.materialById(dbpages::BRICK),
											 QStringList()));
}


TEST(DatabasePageFlows, CommittedChangesGoIntoTheUserDatabaseFiles) {
	for (const Kind & k : kinds()) {
		SCOPED_TRACE(k.name);
		dbpages::OwnUserDataDir userDir;
		OpenPage open(k);
		MV::Database & db = open.db;
		QWidget * page = open.page.get();
		QLineEdit * name = page->findChild<QLineEdit *>("lineEditNameEn");

		// a finished edit is written once control is back in the event loop
		selectItem(page, k.userId);
		dbpages::enterText(name, "Stored at once");
		QCoreApplication::processEvents();
		EXPECT_FALSE(db.m_modified);
		const MV::Database files = dbpages::userDatabaseFiles();
		const MV::AbstractDatabaseItem * stored = k.item(files, k.userId);
		ASSERT_NE(stored, nullptr);
		EXPECT_EQ(stored->name("en"), QString("Stored at once"));
		// project items stay out of the user files
		EXPECT_EQ(k.item(files, dbpages::PROJECT_ITEM), nullptr);

		// at the latest, leaving the page writes
		dbpages::enterText(name, "Stored on leaving");
		page->hide();
		EXPECT_FALSE(db.m_modified);
		const MV::Database left = dbpages::userDatabaseFiles();
		ASSERT_NE(k.item(left, k.userId), nullptr);
		EXPECT_EQ(k.item(left, k.userId)->name("en"), QString("Stored on leaving"));

		// and so does a removal
		page->show();
		selectItem(page, k.userId);
		button(page, "toolButtonRemove")->click();
		QCoreApplication::processEvents();
		EXPECT_EQ(k.item(dbpages::userDatabaseFiles(), k.userId), nullptr);
	}
}


// Names hold what the user typed, colons and bars included: the fields show the decoded
// names of an item that an earlier version wrote, and the user files keep every edit.
TEST(DatabasePageFlows, NamesWithColonsAndBarsAreShownAndStoredAsTyped) {
	for (const Kind & k : kinds()) {
		SCOPED_TRACE(k.name);
		dbpages::OwnUserDataDir userDir;
		OpenPage open(k);
		MV::Database & db = open.db;
		QWidget * page = open.page.get();
		// as an earlier version wrote German "Stein|neu" and English "Stone|new"
		const_cast<MV::AbstractDatabaseItem *>(k.item(db, k.userId))->setNameString("de:Stein|neu|en:Stone|new");
		selectItem(page, k.userId);
		QLineEdit * en = page->findChild<QLineEdit *>("lineEditNameEn");
		QLineEdit * de = page->findChild<QLineEdit *>("lineEditNameDe");
		EXPECT_EQ(en->text(), QString("Stone|new"));
		EXPECT_EQ(de->text(), QString("Stein|neu"));

		dbpages::enterText(de, "AW: KS|EPS");
		dbpages::pressReturn(en);
		QCoreApplication::processEvents();
		const MV::Database files = dbpages::userDatabaseFiles();
		ASSERT_NE(k.item(files, k.userId), nullptr);
		EXPECT_EQ(k.item(files, k.userId)->name("de"), QString("AW: KS|EPS"));
		EXPECT_EQ(k.item(files, k.userId)->name("en"), QString("Stone|new"));

		dbpages::enterText(en, "|Wall: a||b:");
		QCoreApplication::processEvents();
		const MV::Database again = dbpages::userDatabaseFiles();
		ASSERT_NE(k.item(again, k.userId), nullptr);
		EXPECT_EQ(k.item(again, k.userId)->name("en"), QString("|Wall: a||b:"));
		EXPECT_EQ(k.item(again, k.userId)->name("de"), QString("AW: KS|EPS"));
	}
}


// A number typed into the material editor or as a layer width goes into the user files as the
// very double, and an editor over what the files hold shows it as typed, in German: many
// digits, a layer change of 0,05 mm, the latent heat in kJ/kg kept in J/kg.
TEST(DatabasePageFlows, NumbersShowAsTypedThroughTheUserFiles) {
	using Value = double (*)(const MV::Database &);
	const Value rho = [](const MV::Database & db) { return db.materialById(dbpages::USER_PLASTER)->m_rho; };
	const Value cT = [](const MV::Database & db) { return db.materialById(dbpages::USER_PLASTER)->m_cT; };
	const Value lambda = [](const MV::Database & db) { return db.materialById(dbpages::USER_PLASTER)->m_lambda; };
	const Value latent = [](const MV::Database & db) { return db.materialById(dbpages::USER_PLASTER)->m_HPCM; };
	const Value melting = [](const MV::Database & db) { return db.materialById(dbpages::USER_PLASTER)->m_TPCMLow; };
	const Value width = [](const MV::Database & db) { return db.constructionById(dbpages::USER_WALL)->m_d[0]; };
	struct Case {
		const char *	kind;
		const char *	field;		// null: the width cell of the layer table
		QString			typed;
		Value			value;
		double			stored;		// what the typed number is kept as
	};
	const Case cases[] = {
		{"materials", "lineEditRho", "1234,56", rho, 1234.56},
		{"materials", "lineEditRho", "99999,999999999", rho, 99999.999999999},
		{"materials", "lineEditCet", "840,125", cT, 840.125},
		{"materials", "lineEditLambda", "0,12345", lambda, 0.12345},
		{"materials", "lineEditLambda", "0,00012345678901234567", lambda, 0.00012345678901234567},
		{"materials", "lineEditLambda", "1e-5", lambda, 1e-5},
		{"materials", "lineEditRho", "99999,999", rho, 99999.999},
		{"materials", "lineEditPCMEnthalpy", "1,4", latent, 1.4 * 1000},
		{"materials", "lineEditPCMEnthalpy", "123,456", latent, 123.456 * 1000},
		{"materials", "lineEditPCMTlow", "20,125", melting, 20.125},
		// the stored 20 cm, changed by 0,005 cm
		{"construction types", nullptr, "20,005", width, 20.005 / 100},
		{"construction types", nullptr, "12,3456789", width, 12.3456789 / 100},
	};
	const apptest::LanguageScope german("de");
	for (const Case & c : cases) {
		SCOPED_TRACE(c.typed.toStdString());
		const Kind & k = *std::find_if(kinds().begin(), kinds().end(),
									   [&c](const Kind & kind) { return std::string(kind.name) == c.kind; });
		dbpages::OwnUserDataDir userDir;
		// the text an editor over db shows
		const auto shown = [&c, &k](MV::Database & db) {
			std::unique_ptr<QWidget> page(k.make(&db));
			page->show();
			selectItem(page.get(), k.userId);
			if (c.field != nullptr)
				return page->findChild<QLineEdit *>(c.field)->text();
			return page->findChild<QTableWidget *>("tableWidget")->item(1, 1)->text();
		};
		{
			OpenPage open(k);
			selectItem(open.page.get(), k.userId);
			if (c.field != nullptr)
				dbpages::enterText(open.page->findChild<QLineEdit *>(c.field), c.typed);
			else
				open.page->findChild<QTableWidget *>("tableWidget")->item(1, 1)->setText(c.typed);
			QCoreApplication::processEvents();
			const double inMemory = c.value(open.db);
			EXPECT_EQ(std::memcmp(&inMemory, &c.stored, sizeof(double)), 0) << inMemory;
		}
		const MV::Database files = dbpages::userDatabaseFiles();
		ASSERT_TRUE(c.field != nullptr ? files.materialById(dbpages::USER_PLASTER) != nullptr
									   : files.constructionById(dbpages::USER_WALL) != nullptr);
		const double read = c.value(files);
		EXPECT_EQ(std::memcmp(&read, &c.stored, sizeof(double)), 0) << read;

		// the built-in items beside the user item as the files hold it
		MV::Database reopened;
		dbpages::fillDatabase(reopened);
		if (const MV::Material * m = files.materialById(dbpages::USER_PLASTER))
			reopened.m_materials[dbpages::USER_PLASTER] = *m;
		if (const MV::ConstructionType * ct = files.constructionById(dbpages::USER_WALL))
			reopened.m_constructions[dbpages::USER_WALL] = *ct;
		EXPECT_EQ(shown(reopened), c.typed);
		EXPECT_FALSE(reopened.m_modified);
	}
}


// A number the field refuses never reaches the item or the user files: they keep the last
// accepted value, and the field keeps the typed text, marked.
TEST(DatabasePageFlows, RefusedNumbersNeverReachTheItemOrTheUserFiles) {
	using Value = std::function<double(const MV::Database &)>;
	const auto material = [](double MV::Material::*member) -> Value {
		return [member](const MV::Database & db) {
			const MV::Material * m = db.materialById(dbpages::USER_PLASTER);
			return m != nullptr ? m->*member : std::nan("");
		};
	};
	const auto window = [](double MV::WindowType::*member) -> Value {
		return [member](const MV::Database & db) {
			const MV::WindowType * w = db.windowById(dbpages::USER_WINDOW);
			return w != nullptr ? w->*member : std::nan("");
		};
	};
	const Value shading = [](const MV::Database & db) {
		const MV::ShadingType * s = db.shadingTypeById(dbpages::USER_SHADING);
		return s != nullptr ? s->m_shadingFactor : std::nan("");
	};
	struct Field {
		const char *	kind;
		const char *	field;
		QString			accepted;		// typed first, near an end of the range
		double			stored;			// the accepted value as the item holds it
		QStringList		refused;		// just past the ends of the range
		Value			value;
	};
	const Field fields[] = {
		{"materials", "lineEditRho", "100000", 100000, {"1", "100000,1"}, material(&MV::Material::m_rho)},
		{"materials", "lineEditCet", "1", 1, {"0,99", "10000,1"}, material(&MV::Material::m_cT)},
		{"materials", "lineEditLambda", "1000", 1000, {"0,00000099", "1000,1"}, material(&MV::Material::m_lambda)},
		{"materials", "lineEditPCMEnthalpy", "350", 350000, {"-0,1", "350,1"}, material(&MV::Material::m_HPCM)},
		{"materials", "lineEditPCMTlow", "100", 100, {"-0,1", "100,1"}, material(&MV::Material::m_TPCMLow)},
		// 9999999 would go into the file with six digits, as 1e+07
		{"window types", "lineEditU", "9999990", 9999990, {"0", "10000000"}, window(&MV::WindowType::m_uValue)},
		{"window types", "lineEditg", "1", 1, {"-0,01", "1,01"}, window(&MV::WindowType::m_shgc)},
		{"window types", "lineEditf", "0", 0, {"-0,01", "1,01"}, window(&MV::WindowType::m_frameFactor)},
		{"shading types", "lineEditZconstant", "1", 1, {"-0,01", "1,01"}, shading},
	};
	const apptest::LanguageScope german("de");
	for (const Field & f : fields) {
		SCOPED_TRACE(std::string(f.kind) + " " + f.field);
		const Kind & k = *std::find_if(kinds().begin(), kinds().end(),
									   [&f](const Kind & kind) { return std::string(kind.name) == f.kind; });
		dbpages::OwnUserDataDir userDir;
		OpenPage open(k);
		MV::Database & db = open.db;
		QWidget * page = open.page.get();
		selectItem(page, k.userId);
		QLineEdit * edit = page->findChild<QLineEdit *>(f.field);
		ASSERT_NE(edit, nullptr);

		dbpages::enterText(edit, f.accepted);
		QCoreApplication::processEvents();
		EXPECT_DOUBLE_EQ(f.value(db), f.stored);
		EXPECT_DOUBLE_EQ(f.value(dbpages::userDatabaseFiles()), f.stored);
		for (const QString & text : f.refused) {
			SCOPED_TRACE(text.toStdString());
			// the field takes a Return within 100 ms of the last one as part of the same edit:
			// each text is an edit of its own once a timer started now has fired, after the field's
			QTimer lapse;
			lapse.setSingleShot(true);
			lapse.setTimerType(Qt::PreciseTimer);
			lapse.start(100);
			apptest::waitUntil([&lapse]() { return !lapse.isActive(); }, "100 ms since the last Return");
			dbpages::enterText(edit, text);
			QCoreApplication::processEvents();
			EXPECT_FALSE(db.m_modified);
			EXPECT_DOUBLE_EQ(f.value(db), f.stored);
			EXPECT_DOUBLE_EQ(f.value(dbpages::userDatabaseFiles()), f.stored);
			EXPECT_EQ(edit->text(), text);
			EXPECT_EQ(edit->palette().color(QPalette::Base), QColor("#ff7777"));
			EXPECT_FALSE(edit->toolTip().isEmpty());
		}
		// leaving the page writes nothing else
		page->hide();
		EXPECT_DOUBLE_EQ(f.value(dbpages::userDatabaseFiles()), f.stored);
	}
}


TEST(DatabasePageFlows, AFailedWriteIsReportedEveryTimeAndKeepsTheChange) {
	dbpages::OwnUserDataDir userDir;
	// a file where the user data directory should be: nothing can be written there
	ASSERT_TRUE(QDir(userDir.path()).removeRecursively());
	{
		QFile blocker(userDir.path());
		ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
	}
	MV::Database db;
	dbpages::fillDatabase(db);
	ShadingDBWidget page(nullptr, &db);
	page.show();
	selectItem(&page, dbpages::USER_SHADING);
	QLineEdit * name = page.findChild<QLineEdit *>("lineEditNameEn");

	QStringList titles;
	const auto keepTitle = [&titles](QMessageBox * box) { titles << box->windowTitle(); };
	oneBoxDuring([name]() { dbpages::enterText(name, "First"); }, keepTitle);
	EXPECT_EQ(titles, QStringList{"Error saving user database"});
	EXPECT_TRUE(db.m_modified);

	// the next failure in the same visit is said as well; the change stays in memory
	oneBoxDuring([name]() { dbpages::enterText(name, "Second"); }, keepTitle);
	EXPECT_EQ(titles, QStringList({"Error saving user database", "Error saving user database"}));
	EXPECT_TRUE(db.m_modified);
	EXPECT_EQ(db.shadingTypeById(dbpages::USER_SHADING)->name("en"), QString("Second"));

	// once the directory can be written, the next commit stores everything
	ASSERT_TRUE(QFile::remove(userDir.path()));
	ASSERT_TRUE(QDir().mkpath(userDir.path()));
	dbpages::enterText(name, "Third");
	QCoreApplication::processEvents();
	EXPECT_FALSE(db.m_modified);
	const MV::Database files = dbpages::userDatabaseFiles();
	ASSERT_NE(files.shadingTypeById(dbpages::USER_SHADING), nullptr);
	EXPECT_EQ(files.shadingTypeById(dbpages::USER_SHADING)->name("en"), QString("Third"));
}


// On a full disk every committed change fails to reach the user database: each time a warning
// names every file with the cause, the files keep what they held, the change stays in memory
// and is written once the disk has room again.
TEST(DatabasePageFlows, AFullDiskIsReportedEveryTimeWithEveryFile) {
	dbpages::OwnUserDataDir userDir;
	MV_MOUNT_PRIVATE_DISK(disk, QFile::encodeName(userDir.path()).toStdString(), 256);
	MV::Database db;
	dbpages::fillDatabase(db);
	ASSERT_TRUE(db.writeDatabase());
	const QStringList files = {"db_materials.xml", "db_constructions.xml", "db_windows.xml", "db_shadingTypes.xml"};
	QStringList lines;
	std::map<QString, QByteArray> earlier;
	for (const QString & f : files) {
		const QString path = userDir.path() + "/" + f;
		lines << "'" + path + "': the disk is full (" + QString::fromLocal8Bit(std::strerror(ENOSPC)) + ")";
		earlier[path] = fileBytes(path);
		ASSERT_FALSE(earlier[path].isEmpty()) << f.toStdString();
	}
	QStringList expectedEntries = files + QStringList("filler");
	expectedEntries.sort();
	ASSERT_TRUE(disk.fill());

	ShadingDBWidget page(nullptr, &db);
	page.show();
	selectItem(&page, dbpages::USER_SHADING);
	QLineEdit * name = page.findChild<QLineEdit *>("lineEditNameEn");
	for (const char * text : {"First", "Second"}) {
		SCOPED_TRACE(text);
		std::vector<std::pair<QMessageBox::Icon, QString>> boxes;
		oneBoxDuring([name, text]() { dbpages::enterText(name, text); },
					 [&boxes](QMessageBox * box) { boxes.emplace_back(box->icon(), box->text()); });
		ASSERT_EQ(boxes.size(), 1u);
		EXPECT_EQ(boxes[0].first, QMessageBox::Warning);
		EXPECT_EQ(boxes[0].second, "Couldn't save database to directory: " + userDir.path() + "\n\n" + lines.join("\n"));
		EXPECT_TRUE(db.m_modified);
		for (const auto & e : earlier)
			EXPECT_EQ(fileBytes(e.first), e.second) << e.first.toStdString();
		// nothing left beside them
		QStringList entries = QDir(userDir.path()).entryList(QDir::Files | QDir::Hidden);
		entries.sort();
		EXPECT_EQ(entries, expectedEntries);
	}

	disk.unfill();
	dbpages::enterText(name, "Third");
	QCoreApplication::processEvents();
	EXPECT_FALSE(db.m_modified);
	EXPECT_EQ(dbpages::userDatabaseFiles().shadingTypeById(dbpages::USER_SHADING)->name("en"), QString("Third"));
}


TEST(DatabasePageFlows, EditorShowsWhatTheDatabaseHoldsWhenThePageIsShownAgain) {
	// the pages write into user files of this test alone: what earlier tests wrote would be
	// merged into the database
	dbpages::OwnUserDataDir userDir;
	// the construction editor shows the materials of its layers: another page changes them
	ItemsInUse used;
	MV::Database & db = used.db;
	ConstructionDBWidget constructions(nullptr, &db);
	MaterialDBWidget materials(nullptr, &db);
	constructions.show();
	selectItem(&constructions, dbpages::USER_WALL);
	QTableWidget * layers = constructions.findChild<QTableWidget *>("tableWidget");
	QLineEdit * uValue = constructions.findChild<QLineEdit *>("lineEditUValue");
	ASSERT_EQ(layers->item(1, 0)->text(), QString("My plaster"));
	const QString uBefore = uValue->text();

	constructions.hide();
	materials.show();
	selectItem(&materials, dbpages::USER_PLASTER);
	dbpages::enterText(materials.findChild<QLineEdit *>("lineEditLambda"), "0.35");
	ASSERT_DOUBLE_EQ(db.materialById(dbpages::USER_PLASTER)->m_lambda, 0.35);
	materials.hide();
	constructions.show();
	EXPECT_EQ(layers->item(1, 4)->text(), QString("0.35")); // as typed on the material page
	EXPECT_NE(uValue->text(), uBefore);

	constructions.hide();
	materials.show();
	selectItem(&materials, dbpages::USER_PLASTER);
	apptest::BoxText note;
	apptest::onNextModal(closeKeeping(note));
	button(&materials, "toolButtonRemove")->click();
	ASSERT_NE(db.materialById(dbpages::USER_PLASTER), nullptr) << "a layer lost its material";
	materials.hide();
	constructions.show();
	EXPECT_EQ(layers->item(1, 0)->text(), QString("My plaster"));

	// a material the database does not hold (as in a project from elsewhere)
	constructions.hide();
	ASSERT_TRUE(db.deleteMaterial(dbpages::USER_PLASTER));
	constructions.show();
	EXPECT_EQ(layers->item(1, 0)->text(), QString("<select material>"));
	EXPECT_TRUE(layers->item(1, 4)->text().isEmpty());
	EXPECT_EQ(uValue->text(), QString("---"));

	// every page shows its current item as the database holds it when it is shown again
	for (const Kind & k : kinds()) {
		SCOPED_TRACE(k.name);
		OpenPage open(k);
		selectItem(open.page.get(), k.userId);
		open.page->hide();
		const_cast<MV::AbstractDatabaseItem *>(k.item(open.db, k.userId))->setName("en", "Changed elsewhere");
		open.page->show();
		EXPECT_EQ(open.page->findChild<QLineEdit *>("lineEditNameEn")->text(), QString("Changed elsewhere"));
		EXPECT_EQ(currentId(open.page.get()), static_cast<int>(k.userId));
	}
}


TEST(DatabaseTableModels, NewRowsAreAnnouncedWhereTheyAppear) {
	// the next user id sorts before the project item kept under a higher id
	struct Case {
		const char *												name;
		std::function<QAbstractItemModel *(MV::Database *)>			make;
		std::function<QModelIndex(QAbstractItemModel *)>			add;
	};
	const Case cases[] = {
		{"construction types", [](MV::Database * db) -> QAbstractItemModel * { return new ConstructionDBModel(nullptr, db); },
		 [](QAbstractItemModel * m) { return static_cast<ConstructionDBModel *>(m)->addConstructionType(); }},
		{"construction type copy", [](MV::Database * db) -> QAbstractItemModel * { return new ConstructionDBModel(nullptr, db); },
		 [](QAbstractItemModel * m) { return static_cast<ConstructionDBModel *>(m)->copyConstructionType(MV::ConstructionType()); }},
		{"window types", [](MV::Database * db) -> QAbstractItemModel * { return new WindowDBModel(nullptr, db); },
		 [](QAbstractItemModel * m) { return static_cast<WindowDBModel *>(m)->addWindowType(); }},
		{"shading types", [](MV::Database * db) -> QAbstractItemModel * { return new ShadingDBModel(nullptr, db); },
		 [](QAbstractItemModel * m) { return static_cast<ShadingDBModel *>(m)->addShadingType(); }},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MV::Database db;
		dbpages::fillDatabase(db);
		std::unique_ptr<QAbstractItemModel> model(c.make(&db));
		const int before = model->rowCount();
		const QPersistentModelIndex project = model->index(before - 1, 0);
		ASSERT_EQ(project.data(Qt::UserRole).toUInt(), unsigned(dbpages::PROJECT_ITEM));
		int announced = -1;
		int countWhenAnnounced = -1;
		QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeInserted,
						 [&](const QModelIndex &, int first, int last) {
			EXPECT_EQ(first, last);
			announced = first;
			countWhenAnnounced = model->rowCount();
		});
		const QModelIndex added = c.add(model.get());
		EXPECT_EQ(countWhenAnnounced, before);
		EXPECT_EQ(announced, added.row());
		EXPECT_EQ(model->index(announced, 0).data(Qt::UserRole).toUInt(), unsigned(NEXT_USER_ID));
		// views and selections that hold the project item's row still hold that item
		EXPECT_EQ(project.data(Qt::UserRole).toUInt(), unsigned(dbpages::PROJECT_ITEM));
		// the next add continues the numbering, as the database itself would
		EXPECT_EQ(c.add(model.get()).data(Qt::UserRole).toUInt(), unsigned(NEXT_USER_ID) + 1);
	}
}


namespace {

QByteArray fileHash(const QString & fileName) {
	QFile f(fileName);
	if (!f.open(QIODevice::ReadOnly))
		return QByteArray();
	return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

/*! Opens a project as the main window does: into a copy of the database without the
	previous project's items, taken over only when reading succeeded. */
bool openProject(const QString & fileName, MV::Room & room, MV::Database & db) {
	QFile f(fileName);
	if (!f.open(QIODevice::ReadOnly))
		return false;
	MV::Database copy = db;
	copy.clearProjectData();
	MV::Room read;
	QXmlStreamReader reader(&f);
	read.readXML(reader, copy);
	if (reader.hasError())
		return false;
	room = read;
	db = copy;
	return true;
}

const char * const BUILTIN_FILES[] = {"db_materials.xml", "db_constructions.xml", "db_windows.xml",
									  "db_shadingTypes.xml"};

} // namespace


TEST(DatabaseEndToEnd, CopiedConstructionTypeWithNewLayerSurvivesSavingAndReopening) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	QMap<QString, QByteArray> builtinHashes;
	for (const char * name : BUILTIN_FILES) {
		builtinHashes[name] = fileHash(Pavix::Directories::databasesDir() + "/" + name);
		ASSERT_FALSE(builtinHashes[name].isEmpty()) << name;
	}

	MV::Database db;
	db.init();
	const QString projectFile = tmp.filePath("demo.rmxml");
	QString error;
	ASSERT_TRUE(MV::Room().writeProjectFile(projectFile, &db, error)) << error.toStdString();
	MV::Room room;
	ASSERT_TRUE(openProject(projectFile, room, db));
	ASSERT_FALSE(room.m_constructions.empty());
	const unsigned int originalId = room.m_constructions[0].m_constructionId;
	const MV::ConstructionType * original = db.constructionById(originalId);
	ASSERT_NE(original, nullptr);
	ASSERT_TRUE(original->m_builtin);
	const MV::ConstructionType originalCopy = *original;

	ConstructionDBWidget page(nullptr, &db);
	page.show();
	selectItem(&page, originalId);
	button(&page, "toolButtonCopy")->click();
	const int copyId = currentId(&page);
	ASSERT_GT(copyId, 10000);

	// one more layer at the room side, then a material of our choice for it
	const size_t layers = originalCopy.m_materialIds.size();
	QSpinBox * spin = page.findChild<QSpinBox *>("spinBoxLayerCount");
	spin->setValue(static_cast<int>(layers) + 1);
	const unsigned int chosen = db.m_materials.rbegin()->first;
	apptest::onNextModal([chosen](QWidget * w) {
		auto * dlg = qobject_cast<MaterialSelectorDialog *>(w);
		ASSERT_NE(dlg, nullptr);
		dlg->findChild<Pavix::MaterialDatabaseSelectionWidget *>()->selectMaterial(static_cast<int>(chosen));
		dlg->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
	});
	QTableWidget * table = page.findChild<QTableWidget *>("tableWidget");
	// the room side is the last layer row unless it is shown at the top
	emit table->cellDoubleClicked(static_cast<int>(layers) + 1, 0);

	const MV::ConstructionType * edited = db.constructionById(static_cast<unsigned int>(copyId));
	ASSERT_NE(edited, nullptr);
	ASSERT_EQ(edited->m_materialIds.size(), layers + 1);
	EXPECT_EQ(edited->m_materialIds.back(), chosen);
	EXPECT_DOUBLE_EQ(edited->m_d.back(), 0.1);
	const MV::ConstructionType editedCopy = *edited;
	EXPECT_EQ(*db.constructionById(originalId), originalCopy);

	room.m_constructions[0].m_constructionId = static_cast<unsigned int>(copyId);
	ASSERT_TRUE(room.writeProjectFile(projectFile, &db, error)) << error.toStdString();
	ASSERT_TRUE(db.writeDatabase());
	db.setModified(false);

	MV::Database reopenedDb;
	reopenedDb.init();
	MV::Room reopened;
	ASSERT_TRUE(openProject(projectFile, reopened, reopenedDb));
	const MV::ConstructionType * saved = reopenedDb.constructionById(reopened.m_constructions[0].m_constructionId);
	ASSERT_NE(saved, nullptr);
	EXPECT_FALSE(saved->m_builtin);
	EXPECT_EQ(saved->m_materialIds, editedCopy.m_materialIds);
	EXPECT_EQ(saved->m_d, editedCopy.m_d);
	EXPECT_EQ(saved->name("en"), editedCopy.name("en"));
	// the copy also lives in the user database, apart from the project
	const MV::ConstructionType * user = reopenedDb.constructionById(static_cast<unsigned int>(copyId));
	ASSERT_NE(user, nullptr);
	EXPECT_EQ(user->m_materialIds, editedCopy.m_materialIds);
	EXPECT_EQ(*reopenedDb.constructionById(originalId), originalCopy);

	for (const char * name : BUILTIN_FILES)
		EXPECT_EQ(fileHash(Pavix::Directories::databasesDir() + "/" + name), builtinHashes[name]) << name;
}


TEST(DatabasePageScreens, FourPagesWithTheBuiltInDatabase) {
	MV::Database db;
	db.init();
	struct Shot { const char * file; std::function<QWidget *()> make; unsigned int select; };
	const Shot shots[] = {
		{"dbpage_materials", [&db]() -> QWidget * { return new MaterialDBWidget(nullptr, &db); },
		 db.m_materials.begin()->first},
		{"dbpage_constructions", [&db]() -> QWidget * { return new ConstructionDBWidget(nullptr, &db); }, 7},
		{"dbpage_windows", [&db]() -> QWidget * { return new WindowDBWidget(nullptr, &db); }, 5},
		{"dbpage_shadings", [&db]() -> QWidget * { return new ShadingDBWidget(nullptr, &db); }, 2},
	};
	for (const Shot & s : shots) {
		SCOPED_TRACE(s.file);
		std::unique_ptr<QWidget> page(s.make());
		page->resize(1280, 900);
		page->show();
		selectItem(page.get(), s.select);
		dbpages::waitMs(100);
		const QString file = apptest::saveScreenshot(page.get(), s.file);
		EXPECT_TRUE(QFileInfo(file).size() > 0);
	}
}


TEST(DatabasePageScreens, QuestionBeforeAUsedEntryIsRemoved) {
	for (const char * lang : {"en", "de"}) {
		SCOPED_TRACE(lang);
		const apptest::LanguageScope language(lang);
		struct Shot { const char * kind; unsigned int id; const char * file; const char * en; const char * de; };
		const Shot shots[] = {
			{"construction types", dbpages::USER_WALL, "dbpage_remove_used_construction_type", "Remove used entry",
			 "Verwendeten Eintrag entfernen"},
			{"materials", dbpages::USER_PLASTER, "dbpage_remove_used_material", "Material in use", "Material wird verwendet"},
		};
		for (const Shot & s : shots) {
			SCOPED_TRACE(s.kind);
			ItemsInUse used;
			std::unique_ptr<QWidget> page(pageWithRoom(s.kind, &used.db, &used.room));
			page->resize(1280, 900);
			page->show();
			selectItem(page.get(), s.id);
			QString file;
			QString title;
			apptest::onNextModal([&](QWidget * w) {
				title = w->windowTitle();
				file = apptest::saveScreenshot(w, QString("%1_%2").arg(s.file, lang));
				static_cast<QDialog *>(w)->reject();
			});
			button(page.get(), "toolButtonRemove")->click();
			EXPECT_EQ(title, QString(lang) == "de" ? s.de : s.en);
			EXPECT_TRUE(QFileInfo(file).size() > 0);
		}
	}
}
