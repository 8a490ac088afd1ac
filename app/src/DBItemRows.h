#ifndef DBItemRowsH
#define DBItemRowsH

#include <iterator>
#include <map>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QModelIndex>
#include <QVariant>

/*! Row access shared by the table models that list one kind of database item: row r
	is the r-th item of the database's map in ascending id order. */
namespace DBItemRows {

/*! Item in row, null for a row outside the map. */
template <typename T>
T * itemAt(std::map<unsigned int, T> & items, int row) {
	if (row < 0 || row >= static_cast<int>(items.size()))
		return nullptr;
	auto it = items.begin();
	std::advance(it, row);
	return &it->second;
}

/*! Row of the item with id, -1 when there is none. */
template <typename T>
int rowOf(const std::map<unsigned int, T> & items, unsigned int id) {
	auto it = items.find(id);
	return it == items.end() ? -1 : static_cast<int>(std::distance(items.begin(), it));
}

/*! Row at which an item with id would be inserted. */
template <typename T>
int insertionRow(const std::map<unsigned int, T> & items, unsigned int id) {
	return static_cast<int>(std::distance(items.begin(), items.lower_bound(id)));
}

/*! The item pointer that the models give for role Qt::UserRole + 2. */
template <typename T>
QVariant pointerVariant(T * item) {
	return QVariant::fromValue(static_cast<void *>(item));
}

/*! The item behind role Qt::UserRole + 2 of index, null when it carries none. */
template <typename T>
T * itemOf(const QModelIndex & index) {
	return static_cast<T *>(index.data(Qt::UserRole + 2).value<void *>());
}

/*! Id of the item in a proxy row of a list or table, -1 when the row carries none. */
template <typename T>
int idAt(const QAbstractProxyModel & proxy, const QModelIndex & proxyIndex) {
	const T * item = itemOf<T>(proxy.mapToSource(proxyIndex));
	return item != nullptr ? static_cast<int>(item->m_id) : -1;
}

/*! Makes the item with id the view's current row; an id below 0, or one the model or
	the proxy's filter does not show, changes nothing. */
template <typename Model>
void selectById(QAbstractItemView * view, const Model & model, const QAbstractProxyModel & proxy, int id) {
	if (id < 0)
		return;
	const QModelIndex source = model.indexById(static_cast<unsigned int>(id));
	if (!source.isValid())
		return;
	const QModelIndex index = proxy.mapFromSource(source);
	if (index.isValid())
		view->setCurrentIndex(index);
}

} // namespace DBItemRows

#endif // DBItemRowsH
