#include "AROGUI_ClimateTreeModelRemote.h"

#include <map>

#include <QBitArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProgressDialog>
#include <QTextStream>

#include <ZEP_Path.h>

namespace AROGUI {

namespace {

using Item = ClimateTreeModelRemoteItem;
using ItemPtr = std::shared_ptr<ClimateTreeModelRemoteItem>;

ItemPtr newItem(const QString & name, bool isFolder, int stationIndex, const ItemPtr & parent) {
	ItemPtr item = std::make_shared<Item>();
	item->m_name = name;
	item->m_isFolder = isFolder;
	item->m_stationIndex = stationIndex;
	if (parent) {
		item->m_parent = parent;
		parent->m_children.push_back(item);
	}
	return item;
}

} // namespace


ClimateTreeModelRemote::ClimateTreeModelRemote(Settings settings, QTreeView * treeView, QObject * parent) :
	QAbstractItemModel(parent),
	m_settings(settings),
	m_rootItem(newItem(QStringLiteral("World"), true, -1, nullptr)),
	m_treeView(treeView)
{
}


ClimateTreeModelRemote::~ClimateTreeModelRemote() = default;


ClimateTreeModelRemoteItem * ClimateTreeModelRemote::itemFromIndex(const QModelIndex & index) const {
	if (!index.isValid())
		return nullptr;
	return static_cast<Item *>(index.internalPointer());
}


QModelIndex ClimateTreeModelRemote::index(int row, int column, const QModelIndex & parent) const {
	if (!hasIndex(row, column, parent))
		return QModelIndex();
	Item * parentItem = parent.isValid() ? itemFromIndex(parent) : m_rootItem.get();
	if (parentItem == nullptr)
		return QModelIndex();
	if (row < (int)parentItem->m_children.size())
		return createIndex(row, column, parentItem->m_children[(size_t)row].get());
	return QModelIndex();
}


QModelIndex ClimateTreeModelRemote::parent(const QModelIndex & index) const {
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


int ClimateTreeModelRemote::rowCount(const QModelIndex & parent) const {
	const Item * item = parent.isValid() ? itemFromIndex(parent) : m_rootItem.get();
	if (item == nullptr)
		return 0;
	return (int)item->m_children.size();
}


int ClimateTreeModelRemote::columnCount(const QModelIndex & parent) const {
	if (!parent.isValid())
		return 2;
	const Item * item = itemFromIndex(parent);
	if (item == nullptr || item->m_children.empty())
		return 1;
	return item->m_children.front()->m_isFolder ? 1 : 2;
}


QVariant ClimateTreeModelRemote::data(const QModelIndex & index, int role) const {
	const Item * item = itemFromIndex(index);
	if (item == nullptr)
		return QVariant();
	switch (role) {
		case Qt::DisplayRole:
			if (item->m_isFolder)
				return index.column() == 0 ? QVariant(item->m_name) : QVariant();
			return index.column() == 1 ? QVariant(item->m_name) : QVariant();

		case Qt::DecorationRole: {
			if (item->m_isFolder || index.column() == 1)
				return QVariant();
			if (item->m_stationIndex < 0 || item->m_stationIndex >= (int)m_stations.size())
				return QVariant();
			const StationInformation & s = m_stations[(size_t)item->m_stationIndex];
			QBitArray bits(5);
			bits.setBit(0, s.m_containsTemperature);
			bits.setBit(1, s.m_containsRelHum);
			bits.setBit(2, s.m_containsShortwaveRadiation);
			bits.setBit(3, s.m_containsLongwaveRadiation);
			bits.setBit(4, s.m_containsDrivingRain);
			return bits;
		}

		default:
			return QVariant();
	}
}


QVariant ClimateTreeModelRemote::headerData(int /*section*/, Qt::Orientation /*orientation*/, int role) const {
	if (role == Qt::DisplayRole)
		return tr("World");
	return QVariant();
}


Qt::ItemFlags ClimateTreeModelRemote::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	Qt::ItemFlags f = QAbstractItemModel::flags(index);
	const Item * item = itemFromIndex(index);
	if (item != nullptr && item->m_isFolder)
		f &= ~Qt::ItemIsSelectable;
	return f;
}


void ClimateTreeModelRemote::update(const QString & catalogue, QWidget * progressParent) {
	beginResetModel();
	m_stations.clear();
	m_rootItem->m_children.clear();
	if (catalogue.isEmpty()) {
		endResetModel();
		return;
	}

	Countries countries;
	const QJsonArray array = QJsonDocument::fromJson(catalogue.toUtf8()).array();
	const int n = array.size();

	QProgressDialog progress(tr("Create climate model"), tr("Abort"), 0, 3 * n, progressParent);
	progress.setWindowModality(Qt::WindowModal);
	progress.setAutoClose(true);
	progress.show();

	for (int i = 0; i < n; ++i) {
		progress.setValue(i);
		StationInformation station(m_settings.m_langId);
		if (station.parse(array.at(i).toObject())) {
			m_stations.push_back(station);
			m_stations.back().complete(countries);
		}
	}

	// continent -> country -> province -> city -> station name -> position;
	// equal keys keep the later station
	using NameMap = std::map<QString, int>;
	using CityMap = std::map<QString, NameMap>;
	using ProvinceMap = std::map<QString, CityMap>;
	using CountryMap = std::map<QString, ProvinceMap>;
	const int continentCount = SOMEWHERE + 1;
	CountryMap sorted[continentCount];
	int step = n;
	for (size_t j = 0; j < m_stations.size(); ++j) {
		const StationInformation & s = m_stations[j];
		int c = (int)s.m_continent;
		if (c < 0 || c >= continentCount)
			c = SOMEWHERE;
		sorted[c][s.m_countryLong][s.m_provinceLong][s.m_city][s.m_name] = (int)j;
		progress.setValue(++step);
	}

	for (int c = 0; c < continentCount; ++c) {
		if (sorted[c].empty())
			continue;
		ItemPtr continentItem = newItem(continentNames((Continents)c), true, -1, m_rootItem);
		for (const auto & country : sorted[c]) {
			ItemPtr countryItem = newItem(country.first, true, -1, continentItem);
			for (const auto & province : country.second) {
				ItemPtr provinceItem = newItem(province.first, true, -1, countryItem);
				for (const auto & city : province.second) {
					ItemPtr cityItem = newItem(city.first, true, -1, provinceItem);
					for (const auto & station : city.second) {
						newItem(m_stations[(size_t)station.second].m_name, false, station.second, cityItem);
						progress.setValue(++step);
					}
				}
			}
		}
	}
	endResetModel();
}


void ClimateTreeModelRemote::update(const ZEP::Path & file, QWidget * progressParent) {
	QFile f(QString::fromStdString(file.str()));
	if (!f.open(QIODevice::ReadOnly))
		return;
	QTextStream in(&f);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
	in.setCodec("UTF-8");
#endif
	update(in.readAll(), progressParent);
}


QString ClimateTreeModelRemote::continentNames(Continents continent) {
	switch (continent) {
		case EUROPE:		return tr("Europe");
		case ASIA:			return tr("Asia");
		case AFRICA:		return tr("Africa");
		case SOUTH_PACIFIC:	return tr("South Pacific");
		case SOUTH_AMERICA:	return tr("South America");
		case NORTH_AMERICA:	return tr("North America");
		case ANTARCTICA:	return tr("Antarctica");
		case SOMEWHERE:		return tr("Somewhere");
	}
	return QString();
}


StationInformation * ClimateTreeModelRemote::stationFromIndex(QModelIndex index) {
	const Item * item = itemFromIndex(index);
	if (item == nullptr || item->m_isFolder)
		return nullptr;
	if (item->m_stationIndex < 0 || item->m_stationIndex >= (int)m_stations.size())
		return nullptr;
	return &m_stations[(size_t)item->m_stationIndex];
}

} // namespace AROGUI
