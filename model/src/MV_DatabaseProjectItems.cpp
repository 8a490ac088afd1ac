// Project items of the database: the copies of database items that a project file
// carries, held while the project is open and never written to the user files.

#include "MV_Database.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <QHash>

#include "MV_Room.h"

namespace MV {

namespace {

/*! The project id sets, indexed by ProjectDatabaseItemInfo::ItemType. */
std::array<const QSet<unsigned int> *, 4> projectIdSets(const Database & db) {
	return {&db.m_projectMaterialIds, &db.m_projectConstructionIds, &db.m_projectWindowIds,
			&db.m_projectShadingTypeIds};
}

std::vector<unsigned int> sortedIds(const QSet<unsigned int> & ids) {
	std::vector<unsigned int> v(ids.begin(), ids.end());
	std::sort(v.begin(), v.end());
	return v;
}

/*! Id of the first stored user or built-in item (ascending ids) other than skipId
	that equals item; 0 when there is none. */
template <typename T>
unsigned int findEqualNonProjectItem(const std::map<unsigned int, T> & items, const QSet<unsigned int> & projectIds,
									 const T & item, unsigned int skipId)
{
	for (const auto & p : items) {
		if (p.first == skipId || projectIds.contains(p.first))
			continue;
		if (p.second == item)
			return p.first;
	}
	return 0;
}

/*! Adds a user copy (through add) of each listed item that no stored user or built-in
	item equals; ascending ids keep the numbering reproducible. stored receives, for each
	listed id, the id of the copy or of the equal item; one that could not be added is not
	listed and stays a project item. False when one could not be added. */
template <typename T>
bool persistUnmatched(Database & db, const QSet<unsigned int> & ids, const std::map<unsigned int, T> & items,
					  const QSet<unsigned int> & projectIds, unsigned int (Database::*add)(T &, unsigned int),
					  QHash<unsigned int, unsigned int> & stored)
{
	bool all = true;
	for (unsigned int id : sortedIds(ids)) {
		typename std::map<unsigned int, T>::const_iterator it = items.find(id);
		if (it == items.end())
			continue;
		unsigned int target = findEqualNonProjectItem(items, projectIds, it->second, id);
		if (target == 0) {
			T copy(it->second);
			target = (db.*add)(copy, 0);
		}
		if (target == 0)
			all = false;
		else
			stored[id] = target;
	}
	return all;
}

} // namespace


template <typename T>
void removeProjectItems(std::map<unsigned int, T> & items, const QSet<unsigned int> & ids) {
	for (unsigned int id : ids)
		items.erase(id);
}

template void removeProjectItems<Material>(std::map<unsigned int, Material> &, const QSet<unsigned int> &);
template void removeProjectItems<ConstructionType>(std::map<unsigned int, ConstructionType> &,
												   const QSet<unsigned int> &);
template void removeProjectItems<WindowType>(std::map<unsigned int, WindowType> &, const QSet<unsigned int> &);
template void removeProjectItems<ShadingType>(std::map<unsigned int, ShadingType> &, const QSet<unsigned int> &);


unsigned int Database::importProjectMaterial(Material & item, unsigned int id) {
	return addMaterialInternal(item, id, false, true);
}

unsigned int Database::importProjectConstructionType(ConstructionType & item, unsigned int id) {
	return addConstructionTypeInternal(item, id, false, true);
}

unsigned int Database::importProjectWindowType(WindowType & item, unsigned int id) {
	return addWindowTypeInternal(item, id, false, true);
}

unsigned int Database::importProjectShadingType(ShadingType & item, unsigned int id) {
	return addShadingTypeInternal(item, id, false, true);
}


bool Database::isProjectMaterial(unsigned int id) const {
	return m_projectMaterialIds.contains(id);
}

bool Database::isProjectConstructionType(unsigned int id) const {
	return m_projectConstructionIds.contains(id);
}

bool Database::isProjectWindowType(unsigned int id) const {
	return m_projectWindowIds.contains(id);
}

bool Database::isProjectShadingType(unsigned int id) const {
	return m_projectShadingTypeIds.contains(id);
}


bool Database::isDeletedElsewhere(ProjectDatabaseItemInfo::ItemType type, unsigned int id) const {
	const int kind = static_cast<int>(type);
	return kind >= 0 && kind < 4 && m_deletedElsewhereIds[kind].contains(id) && projectIdSets(*this)[kind]->contains(id);
}


void Database::rememberDeletedElsewhere(const MergeResult & result) {
	for (int kind = 0; kind < 4; ++kind) {
		QSet<unsigned int> marks = result.m_keptForProject[kind];
		for (unsigned int id : m_deletedElsewhereIds[kind])
			marks.insert(result.m_renumbered[kind].value(id, id));
		// a mark left on an id that is no longer a project item's means nothing
		m_deletedElsewhereIds[kind] = marks.intersect(*projectIdSets(*this)[kind]);
	}
}


void Database::clearProjectData() {
	removeProjectItems(m_materials, m_projectMaterialIds);
	removeProjectItems(m_constructions, m_projectConstructionIds);
	removeProjectItems(m_windows, m_projectWindowIds);
	removeProjectItems(m_shadingTypes, m_projectShadingTypeIds);
	m_projectMaterialIds.clear();
	m_projectConstructionIds.clear();
	m_projectWindowIds.clear();
	m_projectShadingTypeIds.clear();
	for (QSet<unsigned int> & marks : m_deletedElsewhereIds)
		marks.clear();
	rebuildUserKeySets();
}


QList<ProjectDatabaseItemInfo> Database::usedProjectItems(const Room & room) const {
	QList<ProjectDatabaseItemInfo> list;
	QSet<unsigned int> listed[4]; // indexed by item type
	auto listOnce = [&](ProjectDatabaseItemInfo::ItemType type, unsigned int id, bool projectItem,
						const AbstractDatabaseItem * item)
	{
		if (!projectItem || item == nullptr || listed[type].contains(id))
			return;
		list.append(ProjectDatabaseItemInfo(type, id, item->name()));
		list.back().m_deletedElsewhere = isDeletedElsewhere(type, id);
		listed[type].insert(id);
	};
	for (const RoomConstruction & c : room.m_constructions) {
		const ConstructionType * ct = constructionById(c.m_constructionId);
		listOnce(ProjectDatabaseItemInfo::IT_ConstructionType, c.m_constructionId,
				 isProjectConstructionType(c.m_constructionId), ct);
		if (ct != nullptr) {
			for (unsigned int m : ct->m_materialIds)
				listOnce(ProjectDatabaseItemInfo::IT_Material, m, isProjectMaterial(m), materialById(m));
		}
		if (c.m_windowId != 0)
			listOnce(ProjectDatabaseItemInfo::IT_WindowType, c.m_windowId, isProjectWindowType(c.m_windowId),
					 windowById(c.m_windowId));
		if (c.m_shadingTypeId != 0)
			listOnce(ProjectDatabaseItemInfo::IT_ShadingType, c.m_shadingTypeId,
					 isProjectShadingType(c.m_shadingTypeId), shadingTypeById(c.m_shadingTypeId));
	}
	return list;
}


bool Database::persistProjectItems(const QList<ProjectDatabaseItemInfo> & items, PersistedItems * persisted) {
	// listed project ids, indexed by item type; other entries are ignored
	QSet<unsigned int> selected[4];
	const std::array<const QSet<unsigned int> *, 4> projectIds = projectIdSets(*this);
	for (const ProjectDatabaseItemInfo & info : items) {
		const int type = static_cast<int>(info.m_type);
		if (type >= 0 && type < 4 && projectIds[type]->contains(info.m_id))
			selected[type].insert(info.m_id);
	}
	QSet<unsigned int> & materialIds = selected[ProjectDatabaseItemInfo::IT_Material];
	const QSet<unsigned int> & constructionIds = selected[ProjectDatabaseItemInfo::IT_ConstructionType];
	const QSet<unsigned int> & windowIds = selected[ProjectDatabaseItemInfo::IT_WindowType];
	const QSet<unsigned int> & shadingIds = selected[ProjectDatabaseItemInfo::IT_ShadingType];

	// a persisted construction type needs its project materials as user items too
	for (unsigned int id : constructionIds) {
		const ConstructionType * ct = constructionById(id);
		if (ct == nullptr)
			continue;
		for (unsigned int m : ct->m_materialIds)
			if (isProjectMaterial(m))
				materialIds.insert(m);
	}

	PersistedItems stored;
	QHash<unsigned int, unsigned int> & materialMap = stored.m_ids[ProjectDatabaseItemInfo::IT_Material];
	bool all = persistUnmatched(*this, materialIds, m_materials, m_projectMaterialIds, &Database::addMaterial,
								materialMap);

	for (unsigned int id : sortedIds(constructionIds)) {
		const ConstructionType * ct = constructionById(id);
		if (ct == nullptr)
			continue;
		ConstructionType copy(*ct);
		bool layersStored = true;
		for (unsigned int & m : copy.m_materialIds) {
			QHash<unsigned int, unsigned int>::const_iterator it = materialMap.constFind(m);
			if (it != materialMap.constEnd())
				m = it.value();
			else if (isProjectMaterial(m))
				layersStored = false;
		}
		// a user type never refers to a material only the project holds
		unsigned int target = 0;
		if (layersStored) {
			target = findEqualNonProjectItem(m_constructions, m_projectConstructionIds, copy, id);
			if (target == 0)
				target = addConstructionType(copy, 0);
		}
		if (target == 0)
			all = false;
		else
			stored.m_ids[ProjectDatabaseItemInfo::IT_ConstructionType][id] = target;
	}

	all = persistUnmatched(*this, windowIds, m_windows, m_projectWindowIds, &Database::addWindowType,
						   stored.m_ids[ProjectDatabaseItemInfo::IT_WindowType]) && all;
	all = persistUnmatched(*this, shadingIds, m_shadingTypes, m_projectShadingTypeIds, &Database::addShadingType,
						   stored.m_ids[ProjectDatabaseItemInfo::IT_ShadingType]) && all;
	if (persisted != nullptr)
		*persisted = std::move(stored);
	return all;
}

} // namespace MV
