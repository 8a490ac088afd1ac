#ifndef MV_DatabaseH
#define MV_DatabaseH

#include <map>
#include <vector>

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

	/*! Store a copy as user item; id is a wish (0 or a taken id: automatic numbering).
		The final id is written into item and returned. Marks the database modified. */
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

	/*! Clears everything and reads the built-in, then the user database files.
		Exceptions of the item readers pass through. */
	void init();
	/*! Reads the installation's files, then the user's files. */
	void readDatabase();

	/*! Read one database file of the kind. True when the file is missing or was read
		completely; false when it could not be opened, has an XML error or held items
		that were dropped (id 0 or an id already held). */
	bool readDBMaterials(QString fileName);
	bool readDBConstructions(QString fileName);
	bool readDBShadingTypes(QString fileName);
	bool readDBWindows(QString fileName);

	/*! Writes the user items into the user data directory (created when missing).
		Each file is written through a temporary file, so a failure leaves the old file
		intact. A user file that was not read completely is first copied to a backup.
		False when the directory cannot be created or any file could not be written;
		failures, when given, then receives each file (or the directory) not written with
		the errno of the failing call. */
	bool writeDatabase(std::vector<ZEP::FileWriteFailure> * failures = nullptr) const;

	// --- project items (copies embedded in the open project; MV_DatabaseProjectItems.cpp) ---

	/*! Store an item of the project file as project item: under id when the kind holds
		no item with it, else under an automatic id. The final id is written into item
		and returned. The modified flag is not touched. */
	unsigned int importProjectMaterial(Material & item, unsigned int id);
	unsigned int importProjectConstructionType(ConstructionType & item, unsigned int id);
	unsigned int importProjectWindowType(WindowType & item, unsigned int id);
	unsigned int importProjectShadingType(ShadingType & item, unsigned int id);

	/*! Whether the id is in the kind's project id set. */
	bool isProjectMaterial(unsigned int id) const;
	bool isProjectConstructionType(unsigned int id) const;
	bool isProjectWindowType(unsigned int id) const;
	bool isProjectShadingType(unsigned int id) const;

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
		given, receives the stored ids. Always true. */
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

	QSet<QString>								m_constructionUserKeys1;
	QSet<QString>								m_constructionUserKeys2;
	QSet<QString>								m_windowUserKeys;

	unsigned int								m_lastMaterialId;
	unsigned int								m_lastConstructionId;
	unsigned int								m_lastWindowId;
	unsigned int								m_lastShadingTypeId;

	/*! File names (without directory) of user database files that were not read
		completely: they still hold items that are not in memory, so the next write
		saves a backup of them first. Mutable because the const writer clears an entry
		once its backup exists. */
	mutable QSet<QString>						m_incompleteUserFiles;
};


/*! Writes the user items of one kind (neither built-in nor project items) into
	fileName, through a temporary file. False when the file could not be written, with the
	errno of the failing call in errorNumber (when given). */
template <typename T>
bool writeDBFile(const QString & fileName, const QString & tagName, const std::map<unsigned int, T> & items,
				 const QSet<unsigned int> & projectIds, int * errorNumber = nullptr);

/*! Erases every item whose id is in ids; ids without an item are ignored. */
template <typename T>
void removeProjectItems(std::map<unsigned int, T> & items, const QSet<unsigned int> & ids);

} // namespace MV

#endif // MV_DatabaseH
