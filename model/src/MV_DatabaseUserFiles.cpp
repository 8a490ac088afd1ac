// The user files of the database, shared by every program window on one HOME: a write
// puts this window's own changes onto what the files hold at that moment, under a lock
// file that every window respects, and a reload takes in what other windows wrote.

#include "MV_Database.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QThread>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_messages.h>

#include <Pavix_Directories.h>

#include "MV_DatabaseFileNames.h"
#include "MV_Room.h"

namespace MV {

namespace {

typedef ProjectDatabaseItemInfo Info;

/*! Far longer than a write takes. A lock left by a killed process on this machine is found
	stale at once by its process id; the time only matters for a lock from elsewhere. */
const int STALE_LOCK_MS = 10000;
/*! How long a write waits for another window's write before it fails. */
const int WRITE_LOCK_TIMEOUT_MS = 3000;
/*! A reload does not keep the window waiting: it is tried again later. */
const int RELOAD_LOCK_TIMEOUT_MS = 300;
/*! How often a waiting write looks at the lock again. */
const int LOCK_POLL_MS = 2;

/*! QLockFile's own wait doubles its pauses (0.1, 0.2, 0.4 ... s), so in a wait of seconds it
	looks only a few times and can miss every short pause between another window's writes. */
bool lockWithin(QLockFile & lock, int timeoutMs) {
	QElapsedTimer waited;
	waited.start();
	while (!lock.tryLock(0)) {
		if (lock.error() != QLockFile::LockFailedError || waited.hasExpired(timeoutMs))
			return false;
		QThread::msleep(LOCK_POLL_MS);
	}
	return true;
}

std::string utf8(const QString & s) {
	return s.toUtf8().toStdString();
}

/*! The item's element as its own writer gives it: equal text means equal item. */
template <typename T>
QByteArray itemXml(const T & item) {
	return databaseXml([&item](QXmlStreamWriter & writer) { item.writeXML(writer); });
}

/*! The item that itemXml gave xml; false when it cannot be read back. */
template <typename T>
bool itemFromXml(const QByteArray & xml, T & item) {
	QXmlStreamReader reader(xml);
	while (!reader.atEnd() && !reader.isStartElement())
		reader.readNext();
	if (!reader.isStartElement())
		return false;
	try {
		item.readXML(reader);
	}
	catch (ZEP::Exception & ex) {
		ex.writeMsgStackToError();
		return false;
	}
	return !reader.hasError() && item.m_id != 0;
}

/*! A name for a backup copy of fileName that does not exist yet. */
QString backupFileName(const QString & fileName) {
	const QString base = fileName + "." + QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss");
	QString name = base + ".bak";
	for (int i = 1; QFileInfo::exists(name); ++i)
		name = base + QString("-%1.bak").arg(i);
	return name;
}

/*! A backup copy of content, which a read of fileName found, beside the file: the newest
	backup with the same content, else a new one. Empty, with the errno in error, when none
	could be made. Called under the lock, so that no other window makes a copy of the same
	content meanwhile. */
QString backUpContent(const QString & fileName, const QByteArray & content, int & error) {
	error = 0;
	const QFileInfo info(fileName);
	// the same content kept already (by the start of this program or another): no second copy
	const QFileInfoList backups = info.dir().entryInfoList({info.fileName() + ".*.bak"}, QDir::Files, QDir::Time);
	for (const QFileInfo & b : backups) {
		if (b.size() != content.size())
			continue;
		QFile backup(b.absoluteFilePath());
		if (backup.open(QIODevice::ReadOnly) && backup.readAll() == content)
			return b.absoluteFilePath();
	}
	const QString backup = backupFileName(fileName);
	if (!ZEP::write_string_to_file(backup.toStdString(), std::string_view(content.constData(), content.size()), &error))
		return QString();
	return backup;
}

/*! A backup of what the read found (see backUpContent); where the read failed, none, with its errno. */
QString backUpRead(const QString & fileName, const Database::UserFileContent & read, int & error) {
	if (!read.m_read) {
		error = read.m_errno != 0 ? read.m_errno : EIO;
		return QString();
	}
	return backUpContent(fileName, read.m_bytes, error);
}

/*! Takes the lock of the user files within timeoutMs; false when another program holds it,
	which is said as what is not done then (an error where asError). Where no lock file can be
	made (a read-only or full disk, no permission), neither can another window's: it is said,
	and true. */
bool lockUserFiles(QLockFile & lock, int timeoutMs, const char * notDone, bool asError, const char * functionId) {
	lock.setStaleLockTime(STALE_LOCK_MS);
	if (lockWithin(lock, timeoutMs))
		return true;
	const int systemError = errno;
	const QString lockFileName = Database::userLockFileName();
	if (lock.error() == QLockFile::LockFailedError) {
		qint64 pid = 0;
		QString host, program;
		lock.getLockInfo(&pid, &host, &program);
		ZEP::ZEP_Message(ZEP::FormatString("The user database is not %1: its lock file '%2' is held by another "
										   "program (process %3 on '%4').\n").arg(notDone)
						 .arg(utf8(lockFileName)).arg(static_cast<unsigned long>(pid)).arg(utf8(host)),
						 asError ? ZEP::MT_ERROR : ZEP::MT_WARNING, functionId, asError ? -1 : 1);
		return false;
	}
	// each file that cannot be written then names its own cause
	ZEP::ZEP_Message(ZEP::FormatString("Cannot create the lock file '%1' of the user database (%2); going on "
									   "without it.\n").arg(utf8(lockFileName))
					 .arg(std::strerror(systemError != 0 ? systemError : EIO)), ZEP::MT_WARNING, functionId, 1);
	return true;
}

/*! One kind of item with everything of the database that belongs to it. */
template <typename T>
struct Kind {
	int									type;
	const char *						fileName;
	const char *						tag;
	std::map<unsigned int, T> &			items;
	QSet<unsigned int> &				projectIds;
	unsigned int &						counter;
	std::map<unsigned int, QByteArray> &	base;
	Database::UserFileStamp &			stamp;
	/*! What the open project uses: kept when another window deletes it. */
	const QSet<unsigned int> &			used;
	/*! Materials that the user construction types of the merge have as layers: written
		again when another window deleted them. */
	const QSet<unsigned int> &			referenced;
	/*! What this database's own delete leaves in place: materials that a construction type
		of the merge or of this database still uses. */
	const QSet<unsigned int> &			stillUsed;
	/*! The highest id the kind's file records as handed out. */
	unsigned int						fileLastId;
	/*! What this database deleted from the file (Database::m_deletedHereIds). */
	QSet<unsigned int> &				deletedHere;

	bool isUserItem(const typename std::map<unsigned int, T>::const_iterator & it) const {
		return !it->second.m_builtin && !projectIds.contains(it->first);
	}
	/*! An id that some window handed out, even when its item is gone since: a construction
		type may still refer to it. */
	bool givenOut(unsigned int id) const {
		return id > USER_ID_START && id <= fileLastId;
	}
};

/*! What a kind's user file held when it was read under the lock. */
template <typename T>
struct FileState {
	std::map<unsigned int, T>			items;
	std::map<unsigned int, QByteArray>	xml;
	Database::UserFileStamp				stamp;
	bool								complete = true;
	/*! What the file records, once merged, as the highest id ever handed out. */
	unsigned int						lastId = 0;
	/*! What this database's own deletes take out of it. */
	QSet<unsigned int>					deleted;
	/*! The file's bytes as read. */
	Database::UserFileContent			content;
};

/*! Moves the item from one id to another without moving it in memory: pointers to it stay valid. */
template <typename T>
void moveItem(std::map<unsigned int, T> & items, unsigned int from, unsigned int to) {
	typename std::map<unsigned int, T>::node_type node = items.extract(from);
	node.key() = to;
	node.mapped().m_id = to;
	items.insert(std::move(node));
}

/*! Points id to where ids moved it; true when it moved. */
bool follow(unsigned int & id, const QHash<unsigned int, unsigned int> & ids) {
	const auto it = ids.constFind(id);
	if (it == ids.constEnd())
		return false;
	id = it.value();
	return true;
}

/*! The lowest user id that held() says is not held, for an item of this database only (the
	maps that held() looks into cannot hold every id of the range). */
template <typename Held>
unsigned int lowestLocalId(Held held) {
	unsigned int id = USER_ID_START + 1;
	while (id < MAX_ITEM_ID && held(id))
		++id;
	return id;
}

template <typename Map>
unsigned int largestKey(const Map & items) {
	return items.empty() ? 0 : items.rbegin()->first;
}

/*! Puts the own changes of kind k (its user items in memory compared with its base) onto
	the file's items, which become the merged user items; memory then holds them, besides its
	built-in and project items. Own new items whose id another window gave out, and project
	items whose id a user item of the file has, move to free ids (recorded in result); a
	project item equal to that user item becomes it. A
	material a construction type still uses is neither deleted here nor dropped for another
	window's delete. A user item the file dropped stays as project item when the project
	uses it. onStored is called for each item that memory gains or changes. */
template <typename T, typename OnStored>
void mergeKind(Kind<T> & k, FileState<T> & file, Database::MergeResult & result, OnStored onStored) {
	typedef typename std::map<unsigned int, T>::const_iterator ConstIt;
	std::map<unsigned int, T> & merged = file.items;
	QHash<unsigned int, unsigned int> & renumbered = result.m_renumbered[k.type];
	QSet<unsigned int> & changed = result.m_changed[k.type];

	// every id handed out from here on lies above all that files and memory hold or held;
	// 0 when none is left
	unsigned int nextId = std::max({k.counter, k.fileLastId, largestKey(merged), largestKey(k.items)});
	file.lastId = std::max({k.fileLastId, largestKey(merged), largestKey(k.base)});
	auto newId = [&nextId]() { return nextId < MAX_ITEM_ID ? ++nextId : 0; };
	// an id that neither memory nor the merge holds, for an item of this database only (the
	// two cannot hold every id of the range)
	auto localId = [&]() {
		return lowestLocalId([&](unsigned int id) { return merged.count(id) != 0 || k.items.count(id) != 0; });
	};

	std::map<unsigned int, QByteArray> ownXml;
	for (ConstIt it = k.items.begin(); it != k.items.end(); ++it)
		if (k.isUserItem(it))
			ownXml[it->first] = itemXml(it->second);

	// deleted here: in the base, no longer a user item in memory; one still used stays as
	// the file holds it, or as it was read when another window deleted it too
	for (const auto & b : k.base) {
		if (ownXml.find(b.first) != ownXml.end())
			continue;
		if (k.stillUsed.contains(b.first)
			&& (merged.find(b.first) != merged.end() || itemFromXml(b.second, merged[b.first])))
			result.m_stillUsed << b.first;
		else {
			merged.erase(b.first);
			file.deleted << b.first;
		}
	}

	// ids whose merged item is the one memory holds
	QSet<unsigned int> fromMemory;
	std::vector<unsigned int> added;
	for (const auto & own : ownXml) {
		const auto b = k.base.find(own.first);
		if (b == k.base.end())
			added.push_back(own.first);
		else if (b->second != own.second) {
			merged[own.first] = k.items.at(own.first); // changed here: this write wins
			fromMemory.insert(own.first);
		}
	}
	for (unsigned int id : added) {
		const auto f = file.xml.find(id);
		if (f != file.xml.end() && f->second == ownXml[id])
			continue; // the same item came in both ways
		if (f == file.xml.end() && !k.givenOut(id)) {
			merged[id] = k.items.at(id);
			fromMemory.insert(id);
			continue;
		}
		// another window wrote another item under this id meanwhile, or gave it out before
		unsigned int to = newId();
		if (to == 0) {
			// kept here for the project, but no other window can be given it
			to = localId();
			ZEP::ZEP_Message(ZEP::FormatString("The %1 '%2' is not written into the user database: another program "
											   "window gave its id %3, and every id up to %4 is taken or was handed "
											   "out. It stays an item of the open project, id %5.\n").arg(k.tag)
							 .arg(utf8(k.items.at(id).name())).arg(id).arg(MAX_ITEM_ID).arg(to),
							 ZEP::MT_ERROR, "[Database::writeDatabase]", -1);
			moveItem(k.items, id, to);
			k.projectIds.insert(to);
			renumbered.insert(id, to);
			changed << id << to;
			result.m_notWritten[k.type] << to;
			continue;
		}
		moveItem(k.items, id, to);
		renumbered.insert(id, to);
		changed << id << to;
		merged[to] = k.items.at(to);
		fromMemory.insert(to);
	}
	// another window deleted it while a construction type uses it: written again
	for (const auto & own : ownXml)
		if (k.referenced.contains(own.first) && k.base.find(own.first) != k.base.end()
			&& merged.find(own.first) == merged.end())
		{
			merged[own.first] = k.items.at(own.first);
			fromMemory.insert(own.first);
		}

	// the user's item keeps its id; the project's copy moves aside, unless it is that item
	// (one kept after a delete elsewhere that another window wrote again)
	for (const auto & p : merged) {
		if (!k.projectIds.contains(p.first))
			continue;
		k.projectIds.remove(p.first);
		const auto it = k.items.find(p.first);
		if (it == k.items.end())
			continue; // a deleted project item's id, free
		if (itemXml(it->second) == itemXml(p.second)) {
			changed << p.first;
			// the copy of a project opened after this window's delete: the item is back
			if (k.deletedHere.remove(p.first))
				result.m_keptElsewhere[k.type] << p.first;
			continue;
		}
		// no other window can be given the id of an item of this database only
		unsigned int to = newId();
		if (to == 0)
			to = localId();
		moveItem(k.items, p.first, to);
		k.projectIds.insert(to);
		renumbered.insert(p.first, to);
		changed << to;
	}

	// memory := built-in and project items plus the merged user items, each item updated in place;
	// what another window deleted goes unless the project needs it
	for (auto it = k.items.begin(); it != k.items.end();) {
		if (k.isUserItem(it) && merged.find(it->first) == merged.end()) {
			changed << it->first;
			if (k.used.contains(it->first)) {
				k.projectIds.insert(it->first);
				result.m_keptForProject[k.type] << it->first;
				++it;
			}
			else
				it = k.items.erase(it);
		}
		else
			++it;
	}
	for (const auto & p : merged) {
		if (fromMemory.contains(p.first))
			continue;
		auto it = k.items.find(p.first);
		if (it == k.items.end()) {
			it = k.items.emplace(p.first, p.second).first;
			// ids are never given twice: it is the item deleted here, written again elsewhere
			if (k.deletedHere.remove(p.first))
				result.m_keptElsewhere[k.type] << p.first;
		}
		else {
			// a user item of memory under this id, as it was before the merge
			const auto own = ownXml.find(p.first);
			if (file.xml[p.first] == (own != ownXml.end() ? own->second : itemXml(it->second)))
				continue;
			it->second = p.second;
		}
		changed << p.first;
		onStored(it->second);
	}
	k.counter = std::max({k.counter, k.fileLastId, largestKey(merged)});
	file.lastId = std::max(file.lastId, largestKey(merged));
}

/*! Construction types refer to materials by id: the ones this database made or holds for
	the project follow the materials that moved. Unchanged items of the user file keep what
	they refer to, which is the file's material of that id. */
void followMaterialIds(Database & db, const QHash<unsigned int, unsigned int> & renumbered,
					   Database::MergeResult & result)
{
	if (renumbered.isEmpty())
		return;
	const std::map<unsigned int, QByteArray> & base = db.m_userFileItems[Info::IT_ConstructionType];
	for (auto & p : db.m_constructions) {
		ConstructionType & ct = p.second;
		if (ct.m_builtin)
			continue;
		if (!db.m_projectConstructionIds.contains(p.first)) {
			const auto b = base.find(p.first);
			if (b != base.end() && b->second == itemXml(ct))
				continue;
		}
		bool moved = false;
		for (unsigned int & m : ct.m_materialIds)
			moved = follow(m, renumbered) || moved;
		if (moved)
			result.m_changed[Info::IT_ConstructionType] << p.first;
	}
}

/*! Own new and changed user construction types with a layer of a material that the user
	files do not take, because no id is left for it (an own new one that the merge kept back,
	and for a write an item of the project that could not be stored as user item): they stay
	with it as items of the open project, so that no file refers to a material it lacks. One
	whose id the files hold moves to a free id (the files' item is then back under its id);
	each is named in MergeResult::m_notWritten. */
void keepBackTypesOnMaterialsNotWritten(Database & db, const FileState<ConstructionType> & file, bool write,
										Database::MergeResult & result)
{
	std::map<unsigned int, QByteArray> & base = db.m_userFileItems[Info::IT_ConstructionType];
	const QSet<unsigned int> & keptMaterials = result.m_notWritten[Info::IT_Material];
	auto takenByTheFiles = [&](unsigned int m) {
		if (keptMaterials.contains(m))
			return false;
		// a reload leaves it to the next write to store the project's materials of the types
		const Material * mat = db.materialById(m);
		return !write || (mat != nullptr && (mat->m_builtin || !db.isProjectMaterial(m)));
	};
	std::vector<unsigned int> keptBack;
	for (const auto & p : db.m_constructions) {
		if (p.second.m_builtin || db.m_projectConstructionIds.contains(p.first))
			continue;
		// the files' own version refers to their own materials
		const auto b = base.find(p.first);
		if (b != base.end() && b->second == itemXml(p.second))
			continue;
		for (unsigned int m : p.second.m_materialIds)
			if (!takenByTheFiles(m)) {
				keptBack.push_back(p.first);
				break;
			}
	}
	for (unsigned int id : keptBack) {
		unsigned int to = id;
		if (file.items.find(id) != file.items.end()) {
			// one that neither the files nor this window hold (should another window give it
			// later, the project's item makes room then, as any does)
			to = lowestLocalId([&](unsigned int i) {
				return file.items.count(i) != 0 || db.m_constructions.count(i) != 0 || base.count(i) != 0;
			});
			moveItem(db.m_constructions, id, to);
			result.m_renumbered[Info::IT_ConstructionType].insert(id, to);
		}
		// no own change of a user item any more: the files keep theirs
		base.erase(id);
		db.m_projectConstructionIds.insert(to);
		result.m_changed[Info::IT_ConstructionType] << id << to;
		result.m_notWritten[Info::IT_ConstructionType] << to;
		ZEP::ZEP_Message(ZEP::FormatString("The construction type '%1' is not written into the user database: a "
										   "layer of it is of a material that the user database cannot take. It "
										   "stays an item of the open project, id %2.\n")
						 .arg(utf8(db.constructionById(to)->name())).arg(to),
						 ZEP::MT_ERROR, "[Database::writeDatabase]", -1);
	}
}


/*! The materials that the user construction types have as layers once the merge is done:
	this database's version of a type it added or changed, else the file's; the types it
	deleted do not count. */
QSet<unsigned int> layersOfMergedTypes(const Database & db, const FileState<ConstructionType> & file) {
	const std::map<unsigned int, QByteArray> & base = db.m_userFileItems[Info::IT_ConstructionType];
	auto ownUserType = [&db](unsigned int id) -> const ConstructionType * {
		const auto it = db.m_constructions.find(id);
		if (it == db.m_constructions.end() || it->second.m_builtin || db.m_projectConstructionIds.contains(id))
			return nullptr;
		return &it->second;
	};
	QSet<unsigned int> layers;
	auto add = [&layers](const ConstructionType & ct) {
		for (unsigned int m : ct.m_materialIds)
			layers << m;
	};
	for (const auto & f : file.items) {
		const auto b = base.find(f.first);
		if (b != base.end()) {
			const ConstructionType * own = ownUserType(f.first);
			if (own == nullptr || itemXml(*own) != b->second)
				continue; // deleted or changed here
		}
		add(f.second);
	}
	for (const auto & p : db.m_constructions) {
		if (ownUserType(p.first) == nullptr)
			continue;
		const auto b = base.find(p.first);
		if (b == base.end() || b->second != itemXml(p.second))
			add(p.second);
	}
	return layers;
}


/*! The ids, per kind, of what the open project needs: the construction, window and shading
	types of the room's constructions, the materials of these construction types and those
	of the project's construction types. A construction type's materials are those of the
	version the merge keeps: this database's where it changed the type or the files no
	longer hold it, else the files'. */
void usedByProject(const Database & db, const Room * room, const std::map<unsigned int, ConstructionType> & fileTypes,
				   QSet<unsigned int> (&used)[4])
{
	if (room == nullptr)
		return;
	QSet<unsigned int> & types = used[Info::IT_ConstructionType];
	for (const RoomConstruction & c : room->m_constructions) {
		if (c.m_constructionId != 0)
			types << c.m_constructionId;
		if (c.m_windowId != 0)
			used[Info::IT_WindowType] << c.m_windowId;
		if (c.m_shadingTypeId != 0)
			used[Info::IT_ShadingType] << c.m_shadingTypeId;
	}
	const std::map<unsigned int, QByteArray> & base = db.m_userFileItems[Info::IT_ConstructionType];
	auto addMaterials = [&used](const ConstructionType & ct) {
		for (unsigned int m : ct.m_materialIds)
			used[Info::IT_Material] << m;
	};
	for (const auto & p : db.m_constructions) {
		const ConstructionType & ct = p.second;
		if (db.m_projectConstructionIds.contains(p.first)) {
			addMaterials(ct);
			continue;
		}
		if (ct.m_builtin || !types.contains(p.first))
			continue;
		const auto b = base.find(p.first);
		const auto f = fileTypes.find(p.first);
		if (f == fileTypes.end() || b == base.end() || b->second != itemXml(ct))
			addMaterials(ct);
		else
			addMaterials(f->second);
	}
}

} // namespace


bool Database::MergeResult::isEmpty() const {
	for (int k = 0; k < 4; ++k)
		if (!m_changed[k].isEmpty() || !m_renumbered[k].isEmpty() || !m_keptForProject[k].isEmpty()
			|| !m_keptElsewhere[k].isEmpty() || !m_notWritten[k].isEmpty())
			return false;
	return m_stillUsed.isEmpty();
}


bool Database::UserFileStamp::operator==(const UserFileStamp & other) const {
	return m_exists == other.m_exists && m_device == other.m_device && m_inode == other.m_inode
		&& m_size == other.m_size && m_modifiedNs == other.m_modifiedNs;
}


Database::UserFileStamp Database::UserFileStamp::of(const QString & fileName) {
	UserFileStamp stamp;
	struct stat st;
	if (::stat(QFile::encodeName(fileName).constData(), &st) != 0)
		return stamp;
	// every write replaces the file by a new one (a new inode), whatever its time says
	stamp.m_exists = true;
	stamp.m_device = static_cast<qint64>(st.st_dev);
	stamp.m_inode = static_cast<qint64>(st.st_ino);
	stamp.m_size = static_cast<qint64>(st.st_size);
	stamp.m_modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
	return stamp;
}


QString Database::userLockFileName() {
	return Pavix::Directories::userDataDir() + "/" + DatabaseFileNames::LOCK;
}


void Database::followRenumbering(Room & room, const QHash<unsigned int, unsigned int> (&ids)[4]) {
	for (RoomConstruction & c : room.m_constructions) {
		follow(c.m_constructionId, ids[Info::IT_ConstructionType]);
		follow(c.m_windowId, ids[Info::IT_WindowType]);
		follow(c.m_shadingTypeId, ids[Info::IT_ShadingType]);
	}
}


bool Database::storeProjectMaterialsOfUserTypes(MergeResult & result) {
	QList<ProjectDatabaseItemInfo> projectMaterials;
	for (const auto & p : m_constructions) {
		if (p.second.m_builtin || m_projectConstructionIds.contains(p.first))
			continue;
		for (unsigned int m : p.second.m_materialIds)
			if (isProjectMaterial(m) && materialById(m) != nullptr)
				projectMaterials.append(ProjectDatabaseItemInfo(Info::IT_Material, m, materialById(m)->name()));
	}
	if (projectMaterials.isEmpty())
		return true;
	PersistedItems stored;
	const bool all = persistProjectItems(projectMaterials, &stored);
	const QHash<unsigned int, unsigned int> & ids = stored.m_ids[Info::IT_Material];
	for (unsigned int id : ids)
		result.m_changed[Info::IT_Material] << id;
	for (auto & p : m_constructions) {
		if (p.second.m_builtin || m_projectConstructionIds.contains(p.first))
			continue;
		for (unsigned int & m : p.second.m_materialIds)
			if (follow(m, ids))
				result.m_changed[Info::IT_ConstructionType] << p.first;
	}
	return all;
}


void Database::rememberUserFiles() {
	auto remember = [](const auto & items, const QSet<unsigned int> & projectIds,
					   std::map<unsigned int, QByteArray> & base) {
		base.clear();
		for (const auto & p : items)
			if (!p.second.m_builtin && !projectIds.contains(p.first))
				base[p.first] = itemXml(p.second);
	};
	remember(m_materials, m_projectMaterialIds, m_userFileItems[Info::IT_Material]);
	remember(m_constructions, m_projectConstructionIds, m_userFileItems[Info::IT_ConstructionType]);
	remember(m_windows, m_projectWindowIds, m_userFileItems[Info::IT_WindowType]);
	remember(m_shadingTypes, m_projectShadingTypeIds, m_userFileItems[Info::IT_ShadingType]);
}


QHash<QString, Database::UserFileBackup> Database::backUpIncompleteUserFiles() const {
	const char * const FUNC_ID = "[Database::backUpIncompleteUserFiles]";
	const QString userDir = Pavix::Directories::userDataDir();
	QHash<QString, UserFileBackup> backups;
	if (m_incompleteUserFileContent.isEmpty())
		return backups;
	// another window's start or write must not copy the same content meanwhile
	QLockFile lock(userLockFileName());
	const bool locked = lockUserFiles(lock, WRITE_LOCK_TIMEOUT_MS, "backed up", true, FUNC_ID);
	for (const char * name : DatabaseFileNames::OF_KIND) {
		const auto read = m_incompleteUserFileContent.constFind(name);
		if (read == m_incompleteUserFileContent.constEnd())
			continue;
		const QString fileName = userDir + "/" + name;
		UserFileBackup & b = backups[name];
		if (locked)
			b.m_path = backUpRead(fileName, read.value(), b.m_errno);
		else
			b.m_errno = EWOULDBLOCK;
		if (b.m_path.isEmpty())
			ZEP::ZEP_Message(ZEP::FormatString("User database file '%1' was not read completely and no backup copy "
											   "could be made (%2); the file is not written until one can be made.\n")
							 .arg(utf8(fileName)).arg(std::strerror(b.m_errno)), ZEP::MT_ERROR, FUNC_ID, -1);
		else
			ZEP::ZEP_Message(ZEP::FormatString("User database file '%1' was not read completely; its content is kept "
											   "in the backup copy '%2'.\n").arg(utf8(fileName)).arg(utf8(b.m_path)),
							 ZEP::MT_WARNING, FUNC_ID, 1);
	}
	return backups;
}


bool Database::userFilesChanged() const {
	const QString userDir = Pavix::Directories::userDataDir();
	for (int kind = 0; kind < 4; ++kind)
		if (!(UserFileStamp::of(userDir + "/" + DatabaseFileNames::OF_KIND[kind]) == m_userFileStamps[kind]))
			return true;
	return false;
}


bool Database::writeDatabase(std::vector<ZEP::FileWriteFailure> * failures, MergeResult * merged) {
	const char * const FUNC_ID = "[Database::writeDatabase]";
	const QString userDir = Pavix::Directories::userDataDir();
	if (!QDir(userDir).exists() && !QDir().mkdir(userDir)) {
		const int error = errno;
		ZEP::ZEP_Message(ZEP::FormatString("Cannot create user database directory '%1'.\n").arg(utf8(userDir)),
						 ZEP::MT_ERROR, FUNC_ID, -1);
		if (failures != nullptr)
			failures->push_back(ZEP::FileWriteFailure{ userDir.toStdString(), error });
		return false;
	}
	return mergeUserFiles(true, WRITE_LOCK_TIMEOUT_MS, failures, merged);
}


bool Database::reloadUserDatabase(MergeResult * merged) {
	if (!userFilesChanged())
		return true;
	return mergeUserFiles(false, RELOAD_LOCK_TIMEOUT_MS, nullptr, merged);
}


bool Database::mergeUserFiles(bool write, int lockTimeoutMs, std::vector<ZEP::FileWriteFailure> * failures,
							  MergeResult * merged)
{
	const char * const FUNC_ID = write ? "[Database::writeDatabase]" : "[Database::reloadUserDatabase]";
	const QString userDir = Pavix::Directories::userDataDir();
	auto fail = [failures](const QString & path, int error) {
		if (failures != nullptr)
			failures->push_back(ZEP::FileWriteFailure{ path.toStdString(), error });
	};

	// held only for reading, merging and writing
	QLockFile lock(userLockFileName());
	if (!lockUserFiles(lock, lockTimeoutMs, write ? "written" : "read again", write, FUNC_ID)) {
		fail(userLockFileName(), EWOULDBLOCK);
		return false;
	}

	MergeResult result;
	// the user files never refer to an id that only this database holds
	// (a type on one that cannot be stored, no id being left, stays an item of the project)
	if (write)
		storeProjectMaterialsOfUserTypes(result);

	// the files as they are now: a database of the built-in items reads them as init does
	Database files;
	auto builtins = [](const auto & from, auto & to) {
		for (const auto & p : from)
			if (p.second.m_builtin)
				to.insert(p);
	};
	builtins(m_materials, files.m_materials);
	builtins(m_constructions, files.m_constructions);
	builtins(m_windows, files.m_windows);
	builtins(m_shadingTypes, files.m_shadingTypes);

	auto readState = [&](const char * name, auto read, auto & fileItems, auto & state) {
		const QString fileName = userDir + "/" + name;
		state.stamp = UserFileStamp::of(fileName);
		state.complete = read(fileName, &state.content);
		for (auto & p : fileItems)
			if (!p.second.m_builtin) {
				state.xml[p.first] = itemXml(p.second);
				state.items.insert(p);
			}
		// a folder or the like in the file's place holds no items that a backup could keep
		const QFileInfo info(fileName);
		if (state.complete || (info.exists() && !info.isFile()))
			m_incompleteUserFiles.remove(name);
		else
			m_incompleteUserFiles.insert(name);
	};
	FileState<Material> materialFile;
	FileState<ConstructionType> constructionFile;
	FileState<WindowType> windowFile;
	FileState<ShadingType> shadingFile;
	readState(DatabaseFileNames::MATERIALS, [&files](const QString & f, UserFileContent * c) {
		return files.readDBMaterials(f, c); }, files.m_materials, materialFile);
	// a type on a material that the materials file lost is not written again
	readState(DatabaseFileNames::CONSTRUCTIONS, [&](const QString & f, UserFileContent * c) {
		return files.readDBConstructions(f, c, !materialFile.complete); }, files.m_constructions, constructionFile);
	readState(DatabaseFileNames::SHADINGTYPES, [&files](const QString & f, UserFileContent * c) {
		return files.readDBShadingTypes(f, c); }, files.m_shadingTypes, shadingFile);
	readState(DatabaseFileNames::WINDOWS, [&files](const QString & f, UserFileContent * c) {
		return files.readDBWindows(f, c); }, files.m_windows, windowFile);

	QSet<unsigned int> used[4];
	usedByProject(*this, m_openRoom, constructionFile.items, used);
	// a layer never loses its material: neither to an own delete nor to another window's
	const QSet<unsigned int> layers = layersOfMergedTypes(*this, constructionFile);
	const QSet<unsigned int> layersHere = layers + used[Info::IT_Material];
	const QSet<unsigned int> none;
	Kind<Material> materials{Info::IT_Material, DatabaseFileNames::MATERIALS, "Material", m_materials,
		m_projectMaterialIds, m_lastMaterialId, m_userFileItems[Info::IT_Material], m_userFileStamps[Info::IT_Material],
		used[Info::IT_Material], layers, layersHere, files.m_lastMaterialId, m_deletedHereIds[Info::IT_Material]};
	Kind<ConstructionType> constructions{Info::IT_ConstructionType, DatabaseFileNames::CONSTRUCTIONS,
		"ConstructionType", m_constructions, m_projectConstructionIds, m_lastConstructionId,
		m_userFileItems[Info::IT_ConstructionType], m_userFileStamps[Info::IT_ConstructionType],
		used[Info::IT_ConstructionType], none, none, files.m_lastConstructionId,
		m_deletedHereIds[Info::IT_ConstructionType]};
	Kind<WindowType> windows{Info::IT_WindowType, DatabaseFileNames::WINDOWS, "Window", m_windows, m_projectWindowIds,
		m_lastWindowId, m_userFileItems[Info::IT_WindowType], m_userFileStamps[Info::IT_WindowType],
		used[Info::IT_WindowType], none, none, files.m_lastWindowId, m_deletedHereIds[Info::IT_WindowType]};
	Kind<ShadingType> shadings{Info::IT_ShadingType, DatabaseFileNames::SHADINGTYPES, "ShadingType", m_shadingTypes,
		m_projectShadingTypeIds, m_lastShadingTypeId, m_userFileItems[Info::IT_ShadingType],
		m_userFileStamps[Info::IT_ShadingType], used[Info::IT_ShadingType], none, none, files.m_lastShadingTypeId,
		m_deletedHereIds[Info::IT_ShadingType]};

	mergeKind(materials, materialFile, result, [](const Material &) {});
	// before the construction types are compared with their base
	followMaterialIds(*this, result.m_renumbered[Info::IT_Material], result);
	// a type goes into the files only with its materials
	keepBackTypesOnMaterialsNotWritten(*this, constructionFile, write, result);
	mergeKind(constructions, constructionFile, result, [this](const ConstructionType & ct) {
		if (!ct.m_userKey1.isEmpty())
			m_constructionUserKeys1.insert(ct.m_userKey1);
		if (!ct.m_userKey2.isEmpty())
			m_constructionUserKeys2.insert(ct.m_userKey2);
	});
	mergeKind(windows, windowFile, result, [this](const WindowType & w) {
		if (!w.m_userKey.isEmpty())
			m_windowUserKeys.insert(w.m_userKey);
	});
	mergeKind(shadings, shadingFile, result, [](const ShadingType &) {});

	// Keeps what a user file holds beyond the items read: a file that was not read
	// completely is copied before it is replaced; when that fails it stays as it is.
	auto keepIncompleteFile = [&](const char * name, const UserFileContent & read) -> bool {
		const QString fileName = userDir + "/" + name;
		if (!m_incompleteUserFiles.contains(name) || !QFileInfo::exists(fileName))
			return true;
		// what the merge read under this lock, which is what the write replaces
		int error = 0;
		const QString backup = backUpRead(fileName, read, error);
		if (backup.isEmpty()) {
			ZEP::ZEP_Message(ZEP::FormatString("User database file '%1' was not read completely and no backup copy "
											   "could be made (%2); the file is left unchanged.\n")
							 .arg(utf8(fileName)).arg(std::strerror(error)), ZEP::MT_ERROR, FUNC_ID, -1);
			fail(backupFileName(fileName), error);
			return false;
		}
		ZEP::ZEP_Message(ZEP::FormatString("User database file '%1' was not read completely; its previous content "
										   "was saved as '%2'.\n").arg(utf8(fileName)).arg(utf8(backup)),
						 ZEP::MT_WARNING, FUNC_ID, 0);
		m_incompleteUserFiles.remove(name);
		return true;
	};

	// A write replaces all four files as soon as one of them changes (each failure then names
	// every file not written), and none when the merge leaves them as they are.
	struct Content {
		QByteArray	bytes;
		bool		same = false;
	};
	auto contentOf = [&](auto & k, auto & file) {
		Content c;
		if (!write)
			return c; // a reload writes nothing
		c.bytes = dbFileContent(k.tag, file.items, QSet<unsigned int>(), file.lastId);
		QFile current(userDir + "/" + k.fileName);
		c.same = file.stamp.m_exists && current.open(QIODevice::ReadOnly) && current.readAll() == c.bytes;
		return c;
	};
	const Content contents[4] = {contentOf(materials, materialFile), contentOf(constructions, constructionFile),
								 contentOf(windows, windowFile), contentOf(shadings, shadingFile)};
	bool writeFiles = false;
	for (const Content & c : contents)
		writeFiles = writeFiles || (write && !c.same);

	bool success = true;
	// every kind is attempted, whatever happened to the ones before; the base becomes what
	// the file holds afterwards, so own changes not written stay pending
	auto finishKind = [&](auto & k, auto & file, const Content & content, bool heldBack) {
		bool written = write && content.same;
		if (writeFiles && heldBack) {
			ZEP::ZEP_Message(ZEP::FormatString("User database file '%1' is not written: its items refer to new "
											   "materials that could not be written.\n").arg(utf8(userDir + "/" + k.fileName)),
							 ZEP::MT_ERROR, FUNC_ID, -1);
			success = false;
		}
		else if (writeFiles) {
			const QString fileName = userDir + "/" + k.fileName;
			int error = 0;
			if (!keepIncompleteFile(k.fileName, file.content))
				success = false;
			else if (!writeDBFileContent(fileName, content.bytes, &error)) {
				fail(fileName, error);
				success = false;
			}
			else {
				written = true;
				file.stamp = UserFileStamp::of(fileName);
			}
		}
		k.stamp = file.stamp;
		if (!written) {
			// what memory keeps of what the file lacks stays as it was read: an own change
			// of it stays one, and a material kept for a layer stays unchanged
			std::map<unsigned int, QByteArray> base = std::move(file.xml);
			for (const auto & b : k.base) {
				const auto it = k.items.find(b.first);
				if (it != k.items.end() && k.isUserItem(it))
					base.insert(b);
			}
			k.base = std::move(base);
			return;
		}
		k.base.clear();
		for (const auto & p : file.items)
			k.base[p.first] = itemXml(p.second);
		k.deletedHere += file.deleted;
	};
	finishKind(materials, materialFile, contents[0], false);
	// A new material that is not in its file yet may still move to another id, which a
	// construction type already written would not follow: such types wait with it. So do
	// the types on a material of the project that was not stored as user item.
	bool waitForMaterials = false;
	for (const auto & p : constructionFile.items)
		for (unsigned int m : p.second.m_materialIds) {
			const auto it = m_materials.find(m);
			if (it != m_materials.end() && (materials.isUserItem(it) ? materials.base.find(m) == materials.base.end()
																	 : m_projectMaterialIds.contains(m)))
				waitForMaterials = true;
		}
	finishKind(constructions, constructionFile, contents[1], waitForMaterials);
	finishKind(windows, windowFile, contents[2], false);
	finishKind(shadings, shadingFile, contents[3], false);

	rememberDeletedElsewhere(result);
	if (merged != nullptr)
		*merged = std::move(result);
	return success;
}

} // namespace MV
