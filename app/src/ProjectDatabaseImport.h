#ifndef ProjectDatabaseImportH
#define ProjectDatabaseImportH

#include <functional>

#include <MV_Database.h>

class QWidget;

namespace MV {
	class Room;
}

/*! Turns the project-only database items that a room uses into user items, as the
	setting "ProjectDatabaseImportPolicy" says (0 do nothing, 1 ask with
	ProjectDatabaseImportDialog, 2 store all), and writes the user database when it
	was modified. Items that another window deleted from the user database while the
	project used them are stored only when the user checks them in the dialog. The main
	window calls these before saving a project and on closing; the database pages write
	through saveUserDatabase after their own changes.
*/
class ProjectDatabaseImport {
public:
	typedef std::function<void(const MV::Database::MergeResult &)> MergedHandler;

	/*! The stored policy; 1 when the setting is missing. */
	static int projectDatabaseImportPolicy();
	static void setProjectDatabaseImportPolicy(int policy);

	/*! Stores the project items of room by the policy (the dialog, parented to parent,
		may ask), points the room's constructions to the stored items, then saveUserDatabase.
		False when the user cancelled the dialog (nothing stored, nothing written) or when
		the user database could not be written. */
	static bool storeEmbeddedDatabaseItems(MV::Database & db, MV::Room & room, QWidget * parent,
										   const MergedHandler & onMerged = nullptr);

	/*! Writes the user database when it is marked modified and clears the mark. True when
		nothing needed writing or the write succeeded; on every failure a warning box
		(parented to parent) names the user data directory and each file not written with its
		reason, the mark stays set and false is returned. The write merges with what other
		windows wrote: when that changed the database in memory, onMerged is called with it
		before any box is shown (also when the write failed). */
	static bool saveUserDatabase(MV::Database & db, QWidget * parent, const MergedHandler & onMerged = nullptr);
};

#endif // ProjectDatabaseImportH
