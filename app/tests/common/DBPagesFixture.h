#ifndef DBPagesFixtureH
#define DBPagesFixtureH

// A small database for the tests of the database pages, and keyboard helpers that
// act like a user typing into a widget.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

namespace MV {
	class Database;
}

namespace dbpages {

/*! Ids of the fixture database. Every kind has built-in items (ids below 10000), one user
	item (10001) and one project item with a high id (20000), so that the next user id
	(10002) sorts before the project item. */
enum FixtureIds : unsigned int {
	BRICK = 1,				// built-in material, lambda 0.8
	CONCRETE = 2,			// built-in material, lambda 2.0
	INSULATION = 3,			// built-in material, lambda 0.04
	USER_PLASTER = 10001,	// user material
	BRICK_WALL = 7,			// built-in construction type: brick 24 cm, insulation 10 cm
	EMPTY_BUILTIN = 8,		// built-in construction type without layers
	USER_WALL = 10001,		// user construction type: concrete 20 cm
	DOUBLE_GLAZING = 5,		// built-in window type
	TRIPLE_GLAZING = 6,		// built-in window type, triple glazing, producer "ACME"
	USER_WINDOW = 10001,	// user window type
	BLIND = 2,				// built-in shading type, z 0.3
	BROKEN_BLIND = 3,		// built-in shading type, z 1.2 (invalid)
	USER_SHADING = 10001,	// user shading type, z 0.5
	PROJECT_ITEM = 20000,	// project item of every kind
	NEXT_USER_ID = 10002
};

/*! Registers the application's resources (icons, flags): the app library is static. */
void initResources();

/*! Fills db (cleared first) with the fixture items and marks it unmodified. */
void fillDatabase(MV::Database & db);

/*! What the user database files in the user data directory hold (no built-in items). */
MV::Database userDatabaseFiles();

/*! Points HOME, and so the user data directory, to a directory of the test's own while
	it lives (created empty: no user database files yet). */
class OwnUserDataDir {
public:
	OwnUserDataDir();
	~OwnUserDataDir();
	OwnUserDataDir(const OwnUserDataDir &) = delete;
	OwnUserDataDir & operator=(const OwnUserDataDir &) = delete;
	QString path() const;
private:
	QTemporaryDir	m_home;
	QByteArray		m_previousHome;
};

/*! Sends key presses for text to w (as typed, after selecting all text of a line edit). */
void typeText(QWidget * w, const QString & text);
/*! Sends Return to w. */
void pressReturn(QWidget * w);
/*! Selects all text of a line edit and types text followed by Return. */
void enterText(QWidget * lineEdit, const QString & text);
/*! The child of w with that object name; a failure when there is none. */
template <typename T>
T * child(QWidget * w, const char * name) {
	T * c = w->findChild<T *>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

/*! Processes events for ms milliseconds (timers run). */
void waitMs(int ms);

} // namespace dbpages

#endif // DBPagesFixtureH
