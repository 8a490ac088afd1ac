#ifndef ProjectDatabaseImportH
#define ProjectDatabaseImportH

class QWidget;

namespace MV {
	class Database;
	class Room;
}

/*! Turns the project-only database items that a room uses into user items, as the
	setting "ProjectDatabaseImportPolicy" says (0 do nothing, 1 ask with
	ProjectDatabaseImportDialog, 2 store all), and writes the user database when it
	was modified. The main window calls these before saving a project and on closing; the
	database pages write through saveUserDatabase after their own changes.
*/
class ProjectDatabaseImport {
public:
	/*! The stored policy; 1 when the setting is missing. */
	static int projectDatabaseImportPolicy();
	static void setProjectDatabaseImportPolicy(int policy);

	/*! Stores the project items of room by the policy (the dialog, parented to parent,
		may ask), points the room's constructions to the stored items, then saveUserDatabase.
		False when the user cancelled the dialog (nothing stored, nothing written) or when
		the user database could not be written. */
	static bool storeEmbeddedDatabaseItems(MV::Database & db, MV::Room & room, QWidget * parent);

	/*! Writes the user database when it is marked modified and clears the mark. True when
		nothing needed writing or the write succeeded; on every failure a warning box
		(parented to parent) names the user data directory and each file not written with its
		reason, the mark stays set and false is returned. */
	static bool saveUserDatabase(MV::Database & db, QWidget * parent);
};

#endif // ProjectDatabaseImportH
