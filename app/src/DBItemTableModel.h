#ifndef DBItemTableModelH
#define DBItemTableModelH

#include <map>

#include <QAbstractTableModel>

#include <MV_Database.h>

#include "DBItemRows.h"

/*! Base of the table models over one kind of database item (row r: the r-th item of
	the database's map in ascending id order). It answers the roles every column has,
	Qt::UserRole (id), Qt::UserRole + 1 (built-in flag), Qt::UserRole + 2 (item
	pointer), and adds and removes rows with correct announcements. */
class DBItemTableModel : public QAbstractTableModel {
public:
	explicit DBItemTableModel(QObject * parent) : QAbstractTableModel(parent) {}

	void resetModel() {
		beginResetModel();
		endResetModel();
	}

protected:
	/*! The id roles of item; an invalid variant for any other role. */
	template <typename T>
	static QVariant itemRole(T * item, int role) {
		switch (role) {
			case Qt::UserRole:		return item->m_id;
			case Qt::UserRole + 1:	return item->m_builtin;
			case Qt::UserRole + 2:	return DBItemRows::pointerVariant(item);
			default:				return QVariant();
		}
	}

	/*! Stores an item through store(id) under the id the database hands out next,
		announcing the row where it appears; returns that row's index (column 0). An
		invalid index, with nothing stored, when the database has no id left. */
	template <typename T, typename Store>
	QModelIndex insertItem(const std::map<unsigned int, T> & items, unsigned int & lastId, Store store) {
		// known before the item is stored, to announce its row: project items may hold
		// higher ids, so it is not always the last one
		const unsigned int id = MV::nextFreeId(items, lastId);
		if (id == 0)
			return QModelIndex();
		const int row = DBItemRows::insertionRow(items, id);
		beginInsertRows(QModelIndex(), row, row);
		store(id);
		lastId = id;
		endInsertRows();
		return indexOfId(items, id);
	}

	/*! Removes the user item of index's row through erase(id); false for an invalid
		index and for built-in or unknown items. */
	template <typename T, typename Erase>
	bool removeItem(const std::map<unsigned int, T> & items, const QModelIndex & index, Erase erase) {
		if (index.row() < 0 || index.column() < 0 || index.model() == nullptr)
			return false;
		const unsigned int id = index.data(Qt::UserRole).toUInt();
		auto it = items.find(id);
		if (it == items.end() || it->second.m_builtin)
			return false;
		const int row = DBItemRows::rowOf(items, id);
		beginRemoveRows(QModelIndex(), row, row);
		erase(id);
		endRemoveRows();
		return true;
	}

	template <typename T>
	QModelIndex indexOfId(const std::map<unsigned int, T> & items, unsigned int id) const {
		const int row = DBItemRows::rowOf(items, id);
		return row < 0 ? QModelIndex() : index(row, 0);
	}

	/*! Repaints the row of id; nothing for an id without row. */
	template <typename T>
	void itemChanged(const std::map<unsigned int, T> & items, unsigned int id) {
		const int row = DBItemRows::rowOf(items, id);
		if (row >= 0)
			emit dataChanged(index(row, 0), index(row, columnCount() - 1));
	}
};

#endif // DBItemTableModelH
