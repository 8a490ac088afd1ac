/*
 * Supplies database page tests with known contents and with simulated keyboard input. The database
 * is filled in memory, while what a page has saved is read back from the user data directory into
 * a separate database for comparison. That directory follows HOME, so a test that saves files can
 * hold an OwnUserDataDir to keep them apart. Key events are sent directly to the widget and are
 * handled before the helper returns.
 */
#include "DBPagesFixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <Pavix_Directories.h>

#include <MV_Database.h>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initMorvaneAppResources() {
	Q_INIT_RESOURCE(MorvaneApp);
}

namespace dbpages {

namespace {

// The item is a copy, so the caller's object keeps its own id and flag; an entry already stored
// under the id is overwritten.
template <typename T>
void put(std::map<unsigned int, T> & items, unsigned int id, T item, bool builtin) {
	item.m_id = id;
	item.m_builtin = builtin;
	items[id] = item;
}

// The two vectors run in parallel: {BRICK, INSULATION} with {0.24, 0.1} means 0.24 m of brick and
// 0.1 m of insulation, so they need equal lengths.
MV::ConstructionType construction(const QString & name, std::vector<unsigned int> materials, std::vector<double> d) {
	MV::ConstructionType ct;
	ct.setNameString(name);
	ct.m_materialIds = materials;
	ct.m_d = d;
	return ct;
}

} // namespace


void initResources() {
	initMorvaneAppResources();
}


void fillDatabase(MV::Database & db) {
	// Starting from a fresh object drops whatever a previous test left in db.
	db = MV::Database();

	put(db.m_materials, BRICK, MV::Material("en:Brick|de:Ziegel", 0.8, 1800, 850), true);
	put(db.m_materials, CONCRETE, MV::Material("en:Concrete|de:Beton", 2.0, 2400, 1000), true);
	put(db.m_materials, INSULATION, MV::Material("en:Mineral wool|de:Mineralwolle", 0.04, 60, 840), true);
	put(db.m_materials, USER_PLASTER, MV::Material("en:My plaster", 0.7, 1400, 1000), false);
	put(db.m_materials, PROJECT_ITEM, MV::Material("en:Project clay", 0.9, 1700, 1000), false);

	MV::ConstructionType brickWall = construction("en:Brick wall|de:Ziegelwand", {BRICK, INSULATION}, {0.24, 0.1});
	brickWall.m_constructionKind = MV::ConstructionType::CK_OUTER_WALL;
	brickWall.m_materialKind = MV::ConstructionType::MK_BRICK_MASONRY;
	brickWall.m_insulationKind = MV::ConstructionType::IK_OUTSIDE_INSULATED;
	put(db.m_constructions, BRICK_WALL, brickWall, true);
	put(db.m_constructions, EMPTY_BUILTIN, construction("en:Placeholder", {}, {}), true);
	MV::ConstructionType userWall = construction("en:User wall", {CONCRETE}, {0.2});
	userWall.m_constructionKind = MV::ConstructionType::CK_INNER_WALL;
	put(db.m_constructions, USER_WALL, userWall, false);
	put(db.m_constructions, PROJECT_ITEM, construction("en:Project wall", {BRICK}, {0.3}), false);

	put(db.m_windows, DOUBLE_GLAZING, MV::WindowType("en:Double glazing|de:Zweifach", 0.7, 0.6, 1.3), true);
	MV::WindowType triple("en:Triple glazing|de:Dreifach", 0.75, 0.5, 0.8);
	triple.m_glazingKind = MV::WindowType::GK_TRIPLE_GLAZING;
	triple.m_producer = "ACME";
	put(db.m_windows, TRIPLE_GLAZING, triple, true);
	MV::WindowType userWindow("en:my window", 0.8, 0.55, 1.1);
	userWindow.m_producer = "Zeta windows";
	userWindow.m_userKey = "office";
	put(db.m_windows, USER_WINDOW, userWindow, false);
	put(db.m_windows, PROJECT_ITEM, MV::WindowType("en:Project window", 0.7, 0.6, 1.4), false);

	put(db.m_shadingTypes, BLIND, MV::ShadingType("en:Blind|de:Jalousie", 0.3), true);
	put(db.m_shadingTypes, BROKEN_BLIND, MV::ShadingType("en:Broken blind", 1.2), true);
	put(db.m_shadingTypes, USER_SHADING, MV::ShadingType("en:My awning", 0.5), false);
	put(db.m_shadingTypes, PROJECT_ITEM, MV::ShadingType("en:Project shutter", 0.1), false);

	// Project items are stored as not built-in, just like user items; these id sets are what tells
	// them apart.
	db.m_projectMaterialIds.insert(PROJECT_ITEM);
	db.m_projectConstructionIds.insert(PROJECT_ITEM);
	db.m_projectWindowIds.insert(PROJECT_ITEM);
	db.m_projectShadingTypeIds.insert(PROJECT_ITEM);
	// USER_PLASTER stands for the user id of every kind, since all of them are 10001; the project
	// id 20000 is deliberately not counted as the last one.
	db.m_lastMaterialId = db.m_lastConstructionId = db.m_lastWindowId = db.m_lastShadingTypeId = USER_PLASTER;
	db.rebuildUserKeySets();
	// Comes last, so that filling the database does not count as a change.
	db.setModified(false);
}


MV::Database userDatabaseFiles() {
	// Resolved at each call, so while an OwnUserDataDir lives the files come from its directory.
	const QString dir = Pavix::Directories::userDataDir() + "/";
	MV::Database db;
	db.readDBMaterials(dir + "db_materials.xml");
	db.readDBConstructions(dir + "db_constructions.xml");
	db.readDBWindows(dir + "db_windows.xml");
	db.readDBShadingTypes(dir + "db_shadingTypes.xml");
	return db;
}


OwnUserDataDir::OwnUserDataDir() :
	m_previousHome(qgetenv("HOME"))
{
	qputenv("HOME", QFile::encodeName(m_home.path()));
	// Only after HOME is replaced does path() lead into the temporary directory; called earlier,
	// it would create the folder in the previous HOME.
	QDir().mkpath(path());
}


OwnUserDataDir::~OwnUserDataDir() {
	// Runs before the members are destroyed, so HOME no longer names the temporary directory when
	// that is removed.
	qputenv("HOME", m_previousHome);
}


QString OwnUserDataDir::path() const {
	return Pavix::Directories::userDataDir();
}


void typeText(QWidget * w, const QString & text) {
	if (QLineEdit * e = qobject_cast<QLineEdit *>(w))
		e->selectAll();
	// With no characters to send, the loop below does nothing, so a Backspace deletes the selected
	// text instead.
	if (text.isEmpty()) {
		QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
		QApplication::sendEvent(w, &press);
	}
	for (const QChar c : text) {
		// The key code is 0 because the widget takes the character from the event's text; the
		// first one replaces the selection.
		QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
		QApplication::sendEvent(w, &press);
		QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
		QApplication::sendEvent(w, &release);
	}
}


void pressReturn(QWidget * w) {
	// In a line edit this key press is what triggers returnPressed() and, if the input is
	// acceptable, editingFinished().
	QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
	QApplication::sendEvent(w, &press);
	QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
	QApplication::sendEvent(w, &release);
}


void enterText(QWidget * lineEdit, const QString & text) {
	typeText(lineEdit, text);
	pressReturn(lineEdit);
}


void waitMs(int ms) {
	QElapsedTimer clock;
	clock.start();
	// processEvents() returns early when nothing is pending, so the clock decides when to stop;
	// with ms = 0 no event is processed.
	while (clock.elapsed() < ms)
		QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace dbpages
