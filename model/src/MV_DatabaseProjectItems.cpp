// Project items of the database: the copies of database items that a project file
// carries, held while the project is open and never written to the user files.

#include "MV_Database.h"

#include <algorithm>
#include <vector>

#include <QHash>

#include "MV_Room.h"

namespace MV {

namespace {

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


void Database::clearProjectData() {
	removeProjectItems(m_materials, m_projectMaterialIds);
	removeProjectItems(m_constructions, m_projectConstructionIds);
	removeProjectItems(m_windows, m_projectWindowIds);
	removeProjectItems(m_shadingTypes, m_projectShadingTypeIds);
	m_projectMaterialIds.clear();
	m_projectConstructionIds.clear();
	m_projectWindowIds.clear();
	m_projectShadingTypeIds.clear();
	rebuildUserKeySets();
}


QList<ProjectDatabaseItemInfo> Database::usedProjectItems(const Room & room) const {
	QList<ProjectDatabaseItemInfo> list;
	QSet<unsigned int> listed[4];
	for (const RoomConstruction & c : room.m_constructions) {
		const ConstructionType * ct = constructionById(c.m_constructionId);
		if (isProjectConstructionType(c.m_constructionId) && !listed[1].contains(c.m_constructionId) && ct != nullptr) {
			list.append(ProjectDatabaseItemInfo(ProjectDatabaseItemInfo::IT_ConstructionType, c.m_constructionId,
												ct->name()));
			listed[1].insert(c.m_constructionId);
		}
		if (ct != nullptr) {
			for (unsigned int m : ct->m_materialIds) {
				const Material * mat = materialById(m);
				if (isProjectMaterial(m) && !listed[0].contains(m) && mat != nullptr) {
					list.append(ProjectDatabaseItemInfo(ProjectDatabaseItemInfo::IT_Material, m, mat->name()));
					listed[0].insert(m);
				}
			}
		}
		if (c.m_windowId != 0 && isProjectWindowType(c.m_windowId) && !listed[2].contains(c.m_windowId)) {
			const WindowType * wt = windowById(c.m_windowId);
			if (wt != nullptr) {
				list.append(ProjectDatabaseItemInfo(ProjectDatabaseItemInfo::IT_WindowType, c.m_windowId, wt->name()));
				listed[2].insert(c.m_windowId);
			}
		}
		if (c.m_shadingTypeId != 0 && isProjectShadingType(c.m_shadingTypeId) && !listed[3].contains(c.m_shadingTypeId)) {
			const ShadingType * st = shadingTypeById(c.m_shadingTypeId);
			if (st != nullptr) {
				list.append(ProjectDatabaseItemInfo(ProjectDatabaseItemInfo::IT_ShadingType, c.m_shadingTypeId,
													st->name()));
				listed[3].insert(c.m_shadingTypeId);
			}
		}
	}
	return list;
}


bool Database::persistProjectItems(const QList<ProjectDatabaseItemInfo> & items) {
	QSet<unsigned int> materialIds, constructionIds, windowIds, shadingIds;
	for (const ProjectDatabaseItemInfo & info : items) {
		switch (info.m_type) {
			case ProjectDatabaseItemInfo::IT_Material :
				if (isProjectMaterial(info.m_id))
					materialIds.insert(info.m_id);
				break;
			case ProjectDatabaseItemInfo::IT_ConstructionType :
				if (isProjectConstructionType(info.m_id))
					constructionIds.insert(info.m_id);
				break;
			case ProjectDatabaseItemInfo::IT_WindowType :
				if (isProjectWindowType(info.m_id))
					windowIds.insert(info.m_id);
				break;
			case ProjectDatabaseItemInfo::IT_ShadingType :
				if (isProjectShadingType(info.m_id))
					shadingIds.insert(info.m_id);
				break;
			default : ;
		}
	}

	// a persisted construction type needs its project materials as user items too
	for (unsigned int id : constructionIds) {
		const ConstructionType * ct = constructionById(id);
		if (ct == nullptr)
			continue;
		for (unsigned int m : ct->m_materialIds)
			if (isProjectMaterial(m))
				materialIds.insert(m);
	}

	QHash<unsigned int, unsigned int> materialMap;
	for (unsigned int id : sortedIds(materialIds)) {
		const Material * mat = materialById(id);
		if (mat == nullptr)
			continue;
		unsigned int target = findEqualNonProjectItem(m_materials, m_projectMaterialIds, *mat, id);
		if (target == 0) {
			Material copy(*mat);
			target = addMaterial(copy, 0);
		}
		materialMap[id] = target;
	}

	for (unsigned int id : sortedIds(constructionIds)) {
		const ConstructionType * ct = constructionById(id);
		if (ct == nullptr)
			continue;
		ConstructionType copy(*ct);
		for (unsigned int & m : copy.m_materialIds) {
			QHash<unsigned int, unsigned int>::const_iterator it = materialMap.constFind(m);
			if (it != materialMap.constEnd())
				m = it.value();
		}
		if (findEqualNonProjectItem(m_constructions, m_projectConstructionIds, copy, id) == 0)
			addConstructionType(copy, 0);
	}

	for (unsigned int id : sortedIds(windowIds)) {
		const WindowType * wt = windowById(id);
		if (wt == nullptr)
			continue;
		if (findEqualNonProjectItem(m_windows, m_projectWindowIds, *wt, id) == 0) {
			WindowType copy(*wt);
			addWindowType(copy, 0);
		}
	}

	for (unsigned int id : sortedIds(shadingIds)) {
		const ShadingType * st = shadingTypeById(id);
		if (st == nullptr)
			continue;
		if (findEqualNonProjectItem(m_shadingTypes, m_projectShadingTypeIds, *st, id) == 0) {
			ShadingType copy(*st);
			addShadingType(copy, 0);
		}
	}
	return true;
}

} // namespace MV
