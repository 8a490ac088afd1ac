#ifndef MV_DatabaseH
#define MV_DatabaseH

#include <functional>
#include <map>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <ZEP_FileUtils.h>

#include "MV_Constants.h"
#include "MV_ConstructionType.h"
#include "MV_Material.h"
#include "MV_ProjectDatabaseItemInfo.h"
#include "MV_ShadingType.h"
#include "MV_WindowType.h"

class QXmlStreamWriter;

namespace MV {

class Room;

/*! All materials, construction, window and shading types a room can refer to by id:
	built-in items (installation, never written), user items (user data directory)
	and project items (embedded in the open project, never written to the user files).
	A plain value type: copies are independent.
*/
class Database {
public:
	Database();

	void setModified(bool modified) { m_modified = modified; }

	/*! Item with this id, null when there is none. The pages edit items in place
		through the non-const overloads and call setModified(true) afterwards. */
	const Material * materialById(unsigned int id) const;
	const ConstructionType * constructionById(unsigned int id) const;
	const WindowType * windowById(unsigned int id) const;
	const ShadingType * shadingTypeById(unsigned int id) const;
	Material * materialById(unsigned int id);
	ConstructionType * constructionById(unsigned int id);
	WindowType * windowById(unsigned int id);
	ShadingType * shadingTypeById(unsigned int id);

	/*! Store a copy as user item; id is a wish (0, a taken id or one above MAX_ITEM_ID:
		automatic numbering). The final id is written into item and returned. Marks the
		database modified. When automatic numbering has no id left up to MAX_ITEM_ID, nothing
		changes, the error is reported and 0 is returned. The internal ones likewise. */
	unsigned int addMaterial(Material & item, unsigned int id);
	unsigned int addConstructionType(ConstructionType & item, unsigned int id);
	unsigned int addWindowType(WindowType & item, unsigned int id);
	unsigned int addShadingType(ShadingType & item, unsigned int id);

	unsigned int addMaterialInternal(Material & item, unsigned int id, bool setModified, bool projectItem);
	unsigned int addConstructionTypeInternal(ConstructionType & item, unsigned int id, bool setModified, bool projectItem);
	unsigned int addWindowTypeInternal(WindowType & item, unsigned int id, bool setModified, bool projectItem);
	unsigned int addShadingTypeInternal(ShadingType & item, unsigned int id, bool setModified, bool projectItem);

	/*! Remove a user or project item and mark the database modified. An id that is not
		held, or a built-in item, is refused: nothing changes and false is returned. */
	bool deleteMaterial(unsigned int id);
	bool deleteConstructionType(unsigned int id);
	bool deleteWindowType(unsigned int id);
	bool deleteShadingType(unsigned int id);

	void addConstructionUserkey1(const QString & key);
	void addConstructionUserkey2(const QString & key);
	void addWindowUserkey(const QString & key);
	/*! Recomputes the user key sets from the stored items. */
	void rebuildUserKeySets();

	static QString invalidConstructionText();
	static QString noWindowText();
	static QString invalidMaterialText();
	static QString noShadingText();

	/*! Clears everything and reads the built-in, then the user database files. An item
		whose reader fails, with an exception of any type, is left out as one it refuses
		(m_unreadUserItems). */
	void init();
	/*! Reads the installation's files, then the user's files. */
	void readDatabase();

	/*! A file as one read of it found it: its bytes, or (m_read false) the errno of the
		open or read that failed. */
	struct UserFileContent {
		bool		m_read = false;
		QByteArray	m_bytes;
		int			m_errno = 0;
	};

	/*! Read one database file of the kind; content, when given, receives what was read. True
		when the file is missing or was read completely; false when it could not be opened, has
		an XML error or held items that were dropped (id 0, an id above MAX_ITEM_ID or an id
		already held, a value or element the item's reader refuses or an exception of any type
		from it: each item is read apart, so the items after it are read). The kind's id counter is raised to
		the highest id the file records as ever handed out (attribute "lastId" of its root
		element; a value that is no whole number from 0 to 2147483647 is reported and
		ignored), so that no id is given twice. */
	bool readDBMaterials(QString fileName, UserFileContent * content = nullptr);
	/*! materialsIncomplete: the materials file was not read completely, so a layer's material
		that is not held may be among what it lost; a type with such a layer is then not read
		either (UnreadItem::LAYER_MATERIAL_UNREAD), so that no write keeps it on a material
		the files lack. */
	bool readDBConstructions(QString fileName, UserFileContent * content = nullptr, bool materialsIncomplete = false);
	bool readDBShadingTypes(QString fileName, UserFileContent * content = nullptr);
	bool readDBWindows(QString fileName, UserFileContent * content = nullptr);

	/*! What a merge with the user files changed in memory, per kind (indexed by
		ProjectDatabaseItemInfo::ItemType). */
	struct MergeResult {
		/*! Items that moved to another id: old id -> new id. An own new item whose id
			another window wrote meanwhile, and a project item whose id a user file holds. */
		QHash<unsigned int, unsigned int>	m_renumbered[4];
		/*! Ids whose item in memory was added, changed, removed or renumbered (both ids). */
		QSet<unsigned int>					m_changed[4];
		/*! User items that another window deleted from the files while the open room (see
			setOpenRoom) uses them: they stay in memory as project items. */
		QSet<unsigned int>					m_keptForProject[4];
		/*! Materials this database deleted whose delete was not applied: a construction
			type of the files or of this database still has a layer of them. They stay
			user items (back in memory). */
		QSet<unsigned int>					m_stillUsed;
		/*! User items this database deleted from the files that another window wrote again
			later (it finished an edit of one, or gave a layer the material): back in memory.
			Each is given once. */
		QSet<unsigned int>					m_keptElsewhere[4];
		/*! Own new items that no id was left for once another window gave theirs, and own new
			or changed construction types with a layer of a material that the files cannot take
			so: they stay in memory as project items, under these ids (m_renumbered gives the
			old ones). */
		QSet<unsigned int>					m_notWritten[4];

		bool isEmpty() const;
	};

	/*! Puts this database's own changes to the user items since it last read or wrote the
		user files (items added, changed, deleted) onto what the files hold now, and writes
		the result into the user data directory (created when missing). Everything else
		comes from the files; where both changed one item, this write wins. Runs under the
		lock file of the user data directory, which every program window respects.
		An own new item whose id the files hold for another item gets a free id (and the
		database's references to it follow); a project item whose id a user item of the
		files takes moves likewise, unless it equals that item: then it is that user item
		again (one kept for the project that another window wrote back). A user item the
		files dropped that this database did not delete stays as project item when the open
		room uses it (MergeResult::m_keptForProject).
		A material that a user construction type of the merge uses is never dropped: this
		database's delete of it is not applied (MergeResult::m_stillUsed; also when one of
		its project construction types uses it), and one another window deleted is written
		again. An id is never handed out twice: each file records the highest id its kind
		ever gave (also when its items are deleted), and an own new item whose id another
		window gave moves to a free id above it. The project materials of the user construction types are stored as user items first,
		so that the files never refer to an id only this database holds. Afterwards memory
		holds the merged user items; merged, when given, receives what changed in memory.
		When the merge changes one file, all four are written, each through a temporary file,
		so a failure leaves the old file intact; none when it changes none. The construction
		types are not written while they refer to a new material that could not be written:
		its id may still move. A new or changed type with a layer of a material that no id is
		left for stays, with it, an item of the project (MergeResult::m_notWritten): no file
		refers to a material it lacks. A user file that is not read completely is first copied to a
		backup. False when the directory cannot be created, the lock cannot be had within a
		few seconds (nothing is written) or any file could not be written; failures, when
		given, then receives each file (the directory, the lock file) not written with the
		errno of the failing call (EWOULDBLOCK: another holds the lock). */
	bool writeDatabase(std::vector<ZEP::FileWriteFailure> * failures = nullptr, MergeResult * merged = nullptr);

	/*! True when a user file was replaced, changed, created or removed since this database
		last read or wrote it. */
	bool userFilesChanged() const;
	/*! Takes what other windows wrote into the user files since this database last read or
		wrote them, keeping the own changes not yet written (they stay pending, m_modified is
		untouched): the merge of writeDatabase without writing. Does nothing when the files did
		not change. False when the lock could not be had (try again later). */
	bool reloadUserDatabase(MergeResult * merged = nullptr);
	/*! The lock file that guards reading and writing the user files. */
	static QString userLockFileName();
	/*! Points the room's constructions to the new ids of moved items: per kind (indexed by
		ProjectDatabaseItemInfo::ItemType) old id -> new id, as MergeResult::m_renumbered
		and PersistedItems::m_ids give them. */
	static void followRenumbering(Room & room, const QHash<unsigned int, unsigned int> (&ids)[4]);
	/*! The room open with this database, whose items a merge keeps when other windows
		delete them; null: none. Not owned; it must outlive the database or be unset.
		Copies of the database refer to the same room. */
	void setOpenRoom(const Room * room) { m_openRoom = room; }

	// --- project items (copies embedded in the open project; MV_DatabaseProjectItems.cpp) ---

	/*! Store an item of the project file as project item: under id when the kind holds
		no item with it, else under an automatic id. The final id is written into item
		and returned; 0 when no id is left (see addMaterial). The modified flag is not touched. */
	unsigned int importProjectMaterial(Material & item, unsigned int id);
	unsigned int importProjectConstructionType(ConstructionType & item, unsigned int id);
	unsigned int importProjectWindowType(WindowType & item, unsigned int id);
	unsigned int importProjectShadingType(ShadingType & item, unsigned int id);

	/*! Whether the id is in the kind's project id set. */
	bool isProjectMaterial(unsigned int id) const;
	bool isProjectConstructionType(unsigned int id) const;
	bool isProjectWindowType(unsigned int id) const;
	bool isProjectShadingType(unsigned int id) const;

	/*! Whether the project item of this kind and id was a user item until another window
		deleted it (see m_deletedElsewhereIds). */
	bool isDeletedElsewhere(ProjectDatabaseItemInfo::ItemType type, unsigned int id) const;

	/*! Removes all project items and empties the project id sets. */
	void clearProjectData();

	/*! The project items the room's constructions use, each once, in the order of the
		constructions (construction type, its materials, window type, shading type). */
	QList<ProjectDatabaseItemInfo> usedProjectItems(const Room & room) const;

	/*! What persistProjectItems() did, per kind (indexed by ProjectDatabaseItemInfo::ItemType):
		project id -> id of the stored item that stands for it (the new copy or the equal
		item reused). */
	struct PersistedItems {
		QHash<unsigned int, unsigned int>	m_ids[4];
	};

	/*! Copies the listed project items (and the project materials of listed construction
		types) into the user items, reusing equal items already stored; persisted, when
		given, receives the stored ids. An item that cannot be added (no id left) stays a
		project item and is not among them, nor is a construction type with a project
		material not added; false then. */
	bool persistProjectItems(const QList<ProjectDatabaseItemInfo> & items, PersistedItems * persisted = nullptr);

	/*! True when user items changed since the user files were last written. */
	bool										m_modified;

	std::map<unsigned int, Material>			m_materials;
	std::map<unsigned int, ConstructionType>	m_constructions;
	std::map<unsigned int, WindowType>			m_windows;
	std::map<unsigned int, ShadingType>			m_shadingTypes;

	QSet<unsigned int>							m_projectMaterialIds;
	QSet<unsigned int>							m_projectConstructionIds;
	QSet<unsigned int>							m_projectWindowIds;
	QSet<unsigned int>							m_projectShadingTypeIds;
	/*! Per kind (indexed by ProjectDatabaseItemInfo::ItemType): the project items that were
		user items until another window deleted them while the open room used them
		(MergeResult::m_keptForProject). Known to this database only: a save copies them back
		into the user items only when the user picks them. */
	QSet<unsigned int>							m_deletedElsewhereIds[4];
	/*! Per kind: the user items this database deleted from the user files (the delete
		written). One that a merge finds in the files again is given in
		MergeResult::m_keptElsewhere and leaves the set. */
	QSet<unsigned int>							m_deletedHereIds[4];

	QSet<QString>								m_constructionUserKeys1;
	QSet<QString>								m_constructionUserKeys2;
	QSet<QString>								m_windowUserKeys;

	unsigned int								m_lastMaterialId;
	unsigned int								m_lastConstructionId;
	unsigned int								m_lastWindowId;
	unsigned int								m_lastShadingTypeId;

	/*! File names (without directory) of user database files that were not read
		completely: they still hold items that are not in memory, so the next write
		saves a backup of them first. */
	QSet<QString>								m_incompleteUserFiles;

	/*! An item of a user database file that reading left out, or the place from which on a
		user file could not be read. */
	struct UnreadItem {
		enum Reason {
			/*! Id 0, or none. */
			ID_ZERO,
			/*! An id above MAX_ITEM_ID. */
			ID_ABOVE_RANGE,
			/*! An item read before has the id (m_takenByBuiltin: a built-in one). */
			ID_TAKEN,
			/*! A negative physical value; m_detail names it in English (translated in the
				context "Database"). */
			NEGATIVE_VALUE,
			/*! The item's reader refused a value or element of it, or failed: m_detail is its
				text (the reader's in the interface language, an exception's as it is). */
			UNREADABLE,
			/*! A construction type with a layer of a material that was not read (its file was
				not read completely); m_detail is the material's id. */
			LAYER_MATERIAL_UNREAD,
			/*! From m_line on the file is not read (m_line 0: the file cannot be opened);
				m_detail is the reader's or the system's text. No item is named. */
			FILE_ERROR
		};
		Reason			m_reason = FILE_ERROR;
		/*! Kind, indexed by ProjectDatabaseItemInfo::ItemType. */
		int				m_kind = ProjectDatabaseItemInfo::IT_Material;
		QString			m_fileName;
		/*! Line of the file at the item's end (or of the error). */
		qint64			m_line = 0;
		unsigned int	m_id = 0;
		QString			m_name;
		bool			m_takenByBuiltin = false;
		QString			m_detail;
	};
	/*! What the last init() left out of the user files, in the order read. */
	std::vector<UnreadItem>						m_unreadUserItems;

	/*! The backup copy of a user file that was not read completely: its path, or (empty)
		the errno of the call that failed to make it. */
	struct UserFileBackup {
		QString	m_path;
		int		m_errno = 0;
	};
	/*! Keeps what the last init() read of each user file that it did not read completely
		(m_incompleteUserFileContent) in a backup beside the file, "<file>.<yyyyMMdd-hhmmss>.bak"
		(with "-<n>" before ".bak" where that is taken), unless a backup of the same content is
		there already; per file name (without directory). Runs under the lock file of the user
		files, so that windows started together make one copy of one content, and copies the
		content this database read, whatever the file holds by now. The write keeps such a file
		the same way before it replaces it, and makes no second copy of the same content. */
	QHash<QString, UserFileBackup> backUpIncompleteUserFiles() const;

	/*! What the last init() read of each user file that it did not read completely, by file
		name (without directory); a folder in the file's place has none. */
	QHash<QString, UserFileContent>				m_incompleteUserFileContent;

	/*! What a user file was when this database last read or wrote it. */
	struct UserFileStamp {
		bool	m_exists = false;
		qint64	m_device = 0;
		qint64	m_inode = 0;
		qint64	m_size = 0;
		qint64	m_modifiedNs = 0;

		bool operator==(const UserFileStamp & other) const;
		/*! The file as it is now. */
		static UserFileStamp of(const QString & fileName);
	};

	/*! Per kind (indexed by ProjectDatabaseItemInfo::ItemType): each user item of the user
		file as it was last read or written, by id, in the XML its own writer gives. Own
		changes are the user items in memory that differ from it. */
	std::map<unsigned int, QByteArray>			m_userFileItems[4];
	/*! Per kind: the user file when it was last read or written. */
	UserFileStamp								m_userFileStamps[4];

private:
	/*! See setOpenRoom. */
	const Room									*m_openRoom = nullptr;

	/*! The merge of writeDatabase (write true) and reloadUserDatabase (write false) under
		the lock; lockTimeoutMs bounds the wait for it. */
	bool mergeUserFiles(bool write, int lockTimeoutMs, std::vector<ZEP::FileWriteFailure> * failures,
						MergeResult * merged);
	/*! Remembers the user items in memory as the files' state of each kind. */
	void rememberUserFiles();
	/*! Stores the project materials that user construction types use as user items (an
		equal stored one is reused) and points those types to them; result receives the
		changed ids. False when one could not be stored (no id left): a type still refers to it. */
	bool storeProjectMaterialsOfUserTypes(MergeResult & result);
	/*! Adds the items a merge kept for the project to m_deletedElsewhereIds, after moving
		the ids of those that it renumbered. */
	void rememberDeletedElsewhere(const MergeResult & result);
};


/*! Writes the user items of one kind (neither built-in nor project items) into
	fileName, through a temporary file. False when the file could not be written, with the
	errno of the failing call in errorNumber (when given). */
template <typename T>
bool writeDBFile(const QString & fileName, const QString & tagName, const std::map<unsigned int, T> & items,
				 const QSet<unsigned int> & projectIds, int * errorNumber = nullptr);

/*! Writes xml, a file's content as dbFileContent gives it, into fileName as writeDBFile does. */
bool writeDBFileContent(const QString & fileName, const QByteArray & xml, int * errorNumber = nullptr);

/*! What write puts on a writer set up as for the database files (indented by four). */
QByteArray databaseXml(const std::function<void(QXmlStreamWriter &)> & write);

/*! The content writeDBFile writes. A lastId above USER_ID_START is recorded in the root
	element as the highest id the kind ever handed out. */
template <typename T>
QByteArray dbFileContent(const QString & tagName, const std::map<unsigned int, T> & items,
						 const QSet<unsigned int> & projectIds, unsigned int lastId = 0);

/*! The id automatic numbering hands out after counter: the next one that items does not
	hold; 0 when none is left up to MAX_ITEM_ID. Never wraps. */
template <typename T>
unsigned int nextFreeId(const std::map<unsigned int, T> & items, unsigned int counter) {
	for (unsigned int id = counter; id < MAX_ITEM_ID;)
		if (items.find(++id) == items.end())
			return id;
	return 0;
}

/*! Erases every item whose id is in ids; ids without an item are ignored. */
template <typename T>
void removeProjectItems(std::map<unsigned int, T> & items, const QSet<unsigned int> & ids);

} // namespace MV

#endif // MV_DatabaseH
