/*
 * Supplies the index arithmetic shared by the station trees on top of a graph of shared nodes.
 * Each valid QModelIndex carries a raw node pointer, which itemFromIndex turns back into the node,
 * and parent() climbs through the weak back pointers. A station node holds only a position in
 * m_stations, so a derived model has to change nodes and station list together, inside a model
 * reset. The root node stands for the invalid index and is never handed out itself.
 */
#include "AROGUI_ClimateTreeModelBase.h"

namespace AROGUI {

ClimateTreeModelBase::ClimateTreeModelBase(QObject * parent) :
	QAbstractItemModel(parent),
	m_rootItem(newItem(QStringLiteral("World"), true, -1, nullptr))
{
}


ClimateTreeModelBase::~ClimateTreeModelBase() = default;


ClimateTreeModelBase::ItemPtr ClimateTreeModelBase::newItem(const QString & name, bool isFolder, int stationIndex,
															const ItemPtr & parent)
{
	ItemPtr item = std::make_shared<ClimateTreeItem>();
	item->m_name = name;
	item->m_isFolder = isFolder;
	item->m_stationIndex = stationIndex;
	if (parent) {
		// The way up is a weak pointer; a shared one would form a cycle with the parent's child
		// list, and neither node would ever be freed.
		item->m_parent = parent;
		parent->m_children.push_back(item);
	}
	return item;
}


ClimateTreeItem * ClimateTreeModelBase::itemFromIndex(const QModelIndex & index) const {
	if (!index.isValid())
		return nullptr;
	return static_cast<ClimateTreeItem *>(index.internalPointer());
}


QModelIndex ClimateTreeModelBase::index(int row, int column, const QModelIndex & parent) const {
	// hasIndex checks against rowCount and columnCount, so column 1 below a folder that holds
	// nothing but folders is refused here.
	if (!hasIndex(row, column, parent))
		return QModelIndex();
	ClimateTreeItem * parentItem = parent.isValid() ? itemFromIndex(parent) : m_rootItem.get();
	if (parentItem == nullptr)
		return QModelIndex();
	if (row < (int)parentItem->m_children.size())
		return createIndex(row, column, parentItem->m_children[(size_t)row].get());
	return QModelIndex();
}


QModelIndex ClimateTreeModelBase::parent(const QModelIndex & index) const {
	ClimateTreeItem * item = itemFromIndex(index);
	if (item == nullptr)
		return QModelIndex();
	ItemPtr parentItem = item->m_parent.lock();
	// Children of the root report an invalid parent, matching index() and rowCount(), which read
	// an invalid parent as the root.
	if (!parentItem || parentItem == m_rootItem)
		return QModelIndex();
	ItemPtr grandParent = parentItem->m_parent.lock();
	if (!grandParent)
		return createIndex(0, 0, parentItem.get());
	// Nodes do not store their own row, so the parent's row is searched in the grandparent's child
	// list. Parent indexes use column 0.
	for (size_t i = 0; i < grandParent->m_children.size(); ++i) {
		if (grandParent->m_children[i] == parentItem)
			return createIndex((int)i, 0, parentItem.get());
	}
	return QModelIndex();
}


int ClimateTreeModelBase::rowCount(const QModelIndex & parent) const {
	const ClimateTreeItem * item = parent.isValid() ? itemFromIndex(parent) : m_rootItem.get();
	if (item == nullptr)
		return 0;
	return (int)item->m_children.size();
}


int ClimateTreeModelBase::columnCount(const QModelIndex & parent) const {
	if (!parent.isValid())
		return 2;
	const ClimateTreeItem * item = itemFromIndex(parent);
	if (item == nullptr)
		return 1;
	// stations show their name in column 1, also when they sit beside folders
	// (a station imported into a country folder that holds collections)
	for (const ItemPtr & child : item->m_children)
		if (!child->m_isFolder)
			return 2;
	return 1;
}


QVariant ClimateTreeModelBase::headerData(int /*section*/, Qt::Orientation /*orientation*/, int role) const {
	if (role == Qt::DisplayRole)
		return tr("World");
	return QVariant();
}


QVariant ClimateTreeModelBase::displayName(const ClimateTreeItem & item, int column) {
	const int textColumn = item.m_isFolder ? 0 : 1;
	return column == textColumn ? QVariant(item.m_name) : QVariant();
}


QBitArray ClimateTreeModelBase::dataPresence(const StationInformation & s) {
	QBitArray bits(5);
	bits.setBit(0, s.m_containsTemperature);
	bits.setBit(1, s.m_containsRelHum);
	bits.setBit(2, s.m_containsShortwaveRadiation);
	bits.setBit(3, s.m_containsLongwaveRadiation);
	bits.setBit(4, s.m_containsDrivingRain);
	return bits;
}


StationInformation * ClimateTreeModelBase::stationFromIndex(QModelIndex index) {
	const ClimateTreeItem * item = itemFromIndex(index);
	if (item == nullptr || item->m_isFolder)
		return nullptr;
	// The pointer returned below goes into the vector, so growing m_stations can end its validity
	// just as a rebuild does.
	if (item->m_stationIndex < 0 || item->m_stationIndex >= (int)m_stations.size())
		return nullptr;
	return &m_stations[(size_t)item->m_stationIndex];
}

} // namespace AROGUI
