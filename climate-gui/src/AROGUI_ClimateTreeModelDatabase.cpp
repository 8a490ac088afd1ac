#include "AROGUI_ClimateTreeModelDatabase.h"

#include <QBitArray>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>

namespace AROGUI {

namespace {

using Item = ClimateTreeModelDatabaseItem;
using ItemPtr = std::shared_ptr<ClimateTreeModelDatabaseItem>;

ItemPtr newRoot() {
	ItemPtr root = std::make_shared<Item>();
	root->m_name = QStringLiteral("World");
	return root;
}

ItemPtr appendChild(const ItemPtr & parent, const QString & name, bool isFolder, int stationIndex) {
	ItemPtr item = std::make_shared<Item>();
	item->m_name = name;
	item->m_isFolder = isFolder;
	item->m_stationIndex = stationIndex;
	item->m_parent = parent;
	parent->m_children.push_back(item);
	return item;
}

} // namespace


ClimateTreeModelDatabase::ClimateTreeModelDatabase(QObject * parent) :
	QAbstractItemModel(parent),
	m_rootItem(newRoot())
{
}


ClimateTreeModelDatabase::~ClimateTreeModelDatabase() = default;


ClimateTreeModelDatabaseItem * ClimateTreeModelDatabase::itemFromIndex(const QModelIndex & index) const {
	if (!index.isValid())
		return nullptr;
	return static_cast<Item *>(index.internalPointer());
}


QModelIndex ClimateTreeModelDatabase::index(int row, int column, const QModelIndex & parent) const {
	if (!hasIndex(row, column, parent))
		return QModelIndex();
	Item * parentItem = parent.isValid() ? itemFromIndex(parent) : m_rootItem.get();
	if (parentItem == nullptr)
		return QModelIndex();
	if (row < (int)parentItem->m_children.size())
		return createIndex(row, column, parentItem->m_children[(size_t)row].get());
	return QModelIndex();
}


QModelIndex ClimateTreeModelDatabase::parent(const QModelIndex & index) const {
	Item * item = itemFromIndex(index);
	if (item == nullptr)
		return QModelIndex();
	ItemPtr parentItem = item->m_parent.lock();
	if (!parentItem || parentItem == m_rootItem)
		return QModelIndex();
	ItemPtr grandParent = parentItem->m_parent.lock();
	if (!grandParent)
		return createIndex(0, 0, parentItem.get());
	for (size_t i = 0; i < grandParent->m_children.size(); ++i) {
		if (grandParent->m_children[i] == parentItem)
			return createIndex((int)i, 0, parentItem.get());
	}
	return QModelIndex();
}


int ClimateTreeModelDatabase::rowCount(const QModelIndex & parent) const {
	const Item * item = parent.isValid() ? itemFromIndex(parent) : m_rootItem.get();
	if (item == nullptr)
		return 0;
	return (int)item->m_children.size();
}


int ClimateTreeModelDatabase::columnCount(const QModelIndex & parent) const {
	if (!parent.isValid())
		return 2;
	const Item * item = itemFromIndex(parent);
	if (item == nullptr || item->m_children.empty())
		return 1;
	return item->m_children.front()->m_isFolder ? 1 : 2;
}


QVariant ClimateTreeModelDatabase::data(const QModelIndex & index, int role) const {
	const Item * item = itemFromIndex(index);
	if (item == nullptr)
		return QVariant();
	if (role == Qt::DisplayRole) {
		const int textColumn = item->m_isFolder ? 0 : 1;
		return index.column() == textColumn ? QVariant(item->m_name) : QVariant();
	}
	if (item->m_isFolder || item->m_stationIndex < 0 || item->m_stationIndex >= (int)m_stations.size())
		return QVariant();
	const StationInformation & s = m_stations[(size_t)item->m_stationIndex];
	switch (role) {
		case Qt::DecorationRole: {
			if (index.column() == 1)
				return QVariant();
			QBitArray bits(5);
			bits.setBit(0, s.m_containsTemperature);
			bits.setBit(1, s.m_containsRelHum);
			bits.setBit(2, s.m_containsShortwaveRadiation);
			bits.setBit(3, s.m_containsLongwaveRadiation);
			bits.setBit(4, s.m_containsDrivingRain);
			return bits;
		}
		case Qt::ForegroundRole:
			return s.m_climateSource == USER_CLIMATE_DATABASE ? QColor(Qt::blue) : QColor(Qt::black);
		case Qt::UserRole:
			return s.m_fileInfo.absoluteFilePath();
		default:
			return QVariant();
	}
}


QVariant ClimateTreeModelDatabase::headerData(int /*section*/, Qt::Orientation /*orientation*/, int role) const {
	if (role == Qt::DisplayRole)
		return tr("World");
	return QVariant();
}


Qt::ItemFlags ClimateTreeModelDatabase::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	Qt::ItemFlags f = QAbstractItemModel::flags(index);
	const Item * item = itemFromIndex(index);
	if (item == nullptr)
		return f;
	if (item->m_isFolder)
		return f & ~Qt::ItemIsSelectable;
	if (item->m_stationIndex >= 0 && item->m_stationIndex < (int)m_stations.size()) {
		const StationInformation & s = m_stations[(size_t)item->m_stationIndex];
		if ((m_requireShortwaveRadiation && !s.m_containsShortwaveRadiation) ||
			(m_requireLongwaveRadiation && !s.m_containsLongwaveRadiation) ||
			(m_requireDrivingRain && !s.m_containsDrivingRain))
		{
			f &= ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		}
	}
	return f;
}


QStringList ClimateTreeModelDatabase::folderPath(const QString & databaseDir, const QString & fileDir) {
	const QStringList dbParts = QDir(databaseDir).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
	const QStringList fileParts = QDir(fileDir).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
	if (fileParts.isEmpty() || fileParts.size() < dbParts.size())
		return QStringList();
	for (int i = 0; i < dbParts.size(); ++i) {
		if (dbParts[i] != fileParts[i])
			return QStringList();
	}
	return fileParts.mid(dbParts.size());
}


void ClimateTreeModelDatabase::scanDatabase(const QString & dirPath, ClimateSource source, const QString & langId) {
	QDir dir(dirPath);
	dir.setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
	dir.setNameFilters(QStringList() << QStringLiteral("*.kvb"));
	QDirIterator it(dir, QDirIterator::Subdirectories);
	while (it.hasNext()) {
		const QFileInfo info(it.next());
		m_stations.push_back(StationInformation(langId));
		StationInformation & s = m_stations.back();
		try {
			s.readInfo(info, source, true, false);
			s.m_filename = info.fileName();
			s.m_name = info.baseName();
			s.m_categories = folderPath(dirPath, info.absolutePath());
		}
		catch (ZEP::Exception & ex) {
			ex.writeMsgStackToError();
			// an unreadable file would show as a nameless station at the top: leave it out
			m_stations.pop_back();
		}
	}
}


void ClimateTreeModelDatabase::insertStation(int position) {
	const QStringList & categories = m_stations[(size_t)position].m_categories;
	ItemPtr item = m_rootItem;
	for (const QString & part : categories) {
		ItemPtr next;
		for (const ItemPtr & child : item->m_children) {
			if (child->m_isFolder && child->m_name == part) {
				next = child;
				break;
			}
		}
		if (!next)
			next = appendChild(item, part, true, -1);
		item = next;
	}
	appendChild(item, m_stations[(size_t)position].m_name, false, position);
}


void ClimateTreeModelDatabase::updateData(Settings settings) {
	beginResetModel();
	m_stations.clear();
	m_rootItem = newRoot();
	scanDatabase(settings.m_climateDatabaseDir, CLIMATE_DATABASE, settings.m_langId);
	scanDatabase(settings.m_userClimateDatabaseDir, USER_CLIMATE_DATABASE, settings.m_langId);
	for (size_t i = 0; i < m_stations.size(); ++i)
		insertStation((int)i);
	endResetModel();
}


void ClimateTreeModelDatabase::addItem(StationInformation station, bool) {
	beginResetModel();
	m_stations.push_back(station);
	insertStation((int)m_stations.size() - 1);
	endResetModel();
}


QModelIndex ClimateTreeModelDatabase::itemByFilename(const ZEP::Path & filename) const {
	if (rowCount() == 0)
		return QModelIndex();
	const QString path = QString::fromStdString(filename.str());
	const QModelIndexList hits = match(index(0, 0), Qt::UserRole, path, -1, Qt::MatchExactly | Qt::MatchRecursive);
	if (hits.isEmpty())
		return QModelIndex();
	return hits.front();
}


QModelIndex ClimateTreeModelDatabase::findByName(const QModelIndex & parent, const QString & name) const {
	const int rows = rowCount(parent);
	for (int r = 0; r < rows; ++r) {
		const QModelIndex idx = index(r, 0, parent);
		if (itemFromIndex(idx)->m_name == name)
			return idx;
		const QModelIndex found = findByName(idx, name);
		if (found.isValid())
			return found;
	}
	return QModelIndex();
}


QModelIndex ClimateTreeModelDatabase::itemByName(const QString & name) const {
	return findByName(QModelIndex(), name);
}


StationInformation * ClimateTreeModelDatabase::stationFromIndex(QModelIndex index) {
	const Item * item = itemFromIndex(index);
	if (item == nullptr || item->m_isFolder)
		return nullptr;
	if (item->m_stationIndex < 0 || item->m_stationIndex >= (int)m_stations.size())
		return nullptr;
	return &m_stations[(size_t)item->m_stationIndex];
}


void ClimateTreeModelDatabase::setViewFlags(bool shortwave, bool longwave, bool drivingRain) {
	emit layoutAboutToBeChanged();
	m_requireShortwaveRadiation = shortwave;
	m_requireLongwaveRadiation = longwave;
	m_requireDrivingRain = drivingRain;
	emit layoutChanged();
}

} // namespace AROGUI
