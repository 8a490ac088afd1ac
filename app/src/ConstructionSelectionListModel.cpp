/*
 * Serves the database's construction types as a flat list from a vector of id and pointer pairs
 * filled once in the constructor. Row count, roles and the id search all read that vector, so
 * types added to the database later do not appear. The pointers refer to objects held in
 * m_constructions, so a listed type must stay there as long as the model is in use.
 */
#include "ConstructionSelectionListModel.h"

#include <MV_Database.h>

#include "DBItemRows.h"

ConstructionSelectionListModel::ConstructionSelectionListModel(MV::Database * db, QObject * parent) :
	QAbstractListModel(parent),
	m_db(db)
{
	Q_ASSERT(m_db != nullptr);
	for (auto & item : m_db->m_constructions)
		m_entries.emplace_back(item.first, &item.second);
}


QModelIndex ConstructionSelectionListModel::index(int row, int column, const QModelIndex &) const {
	if (row < 0 || row >= static_cast<int>(m_entries.size()))
		return QModelIndex();
	// The type's address also travels as the index's internal pointer; the range check above keeps
	// the vector access valid.
	return createIndex(row, column, m_entries[static_cast<std::size_t>(row)].second);
}


int ConstructionSelectionListModel::rowCount(const QModelIndex &) const {
	return static_cast<int>(m_entries.size());
}


QVariant ConstructionSelectionListModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || index.row() >= static_cast<int>(m_entries.size()))
		return QVariant();
	MV::ConstructionType * ct = m_entries[static_cast<std::size_t>(index.row())].second;
	switch (role) {
		case Qt::DisplayRole :		return ct->name();
		case Qt::UserRole :			return m_entries[static_cast<std::size_t>(index.row())].first;
		case Qt::UserRole + 1 :		return ct->m_builtin;
		case Qt::UserRole + 2 :		return DBItemRows::pointerVariant(ct);
		default :					return QVariant();
	}
}


Qt::ItemFlags ConstructionSelectionListModel::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}


QModelIndex ConstructionSelectionListModel::indexById(unsigned int id) const {
	for (std::size_t i = 0; i < m_entries.size(); ++i)
		if (m_entries[i].first == id)
			return index(static_cast<int>(i), 0);
	return QModelIndex();
}
