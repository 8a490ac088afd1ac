/*
 * Turns the JSON text of a climate catalogue into a tree with folders for continent, country,
 * province and city. An update works in three passes: it parses the records into m_stations, sorts
 * their positions through nested maps, and creates the nodes in map order. The overload for files
 * merely reads the text and passes it on. Continent names come from one table, used untranslated
 * for folder names and translated for display.
 */
#include "AROGUI_ClimateTreeModelRemote.h"

#include <map>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProgressDialog>
#include <QTextStream>

#include <ZEP_Path.h>

namespace AROGUI {

ClimateTreeModelRemote::ClimateTreeModelRemote(Settings settings, QTreeView * treeView, QObject * parent) :
	ClimateTreeModelBase(parent),
	m_settings(settings),
	m_treeView(treeView)
{
}


ClimateTreeModelRemote::~ClimateTreeModelRemote() = default;


QVariant ClimateTreeModelRemote::data(const QModelIndex & index, int role) const {
	const ClimateTreeItem * item = itemFromIndex(index);
	if (item == nullptr)
		return QVariant();
	switch (role) {
		case Qt::DisplayRole:
			return displayName(*item, index.column());

		case Qt::DecorationRole: {
			if (item->m_isFolder || index.column() == 1)
				return QVariant();
			if (item->m_stationIndex < 0 || item->m_stationIndex >= (int)m_stations.size())
				return QVariant();
			return dataPresence(m_stations[(size_t)item->m_stationIndex]);
		}

		default:
			return QVariant();
	}
}


Qt::ItemFlags ClimateTreeModelRemote::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	Qt::ItemFlags f = QAbstractItemModel::flags(index);
	const ClimateTreeItem * item = itemFromIndex(index);
	// Folders lose only the selectable flag; they remain enabled and can be opened.
	if (item != nullptr && item->m_isFolder)
		f &= ~Qt::ItemIsSelectable;
	return f;
}


void ClimateTreeModelRemote::update(const QString & catalogue, QWidget * progressParent) {
	beginResetModel();
	m_stations.clear();
	m_rootItem->m_children.clear();
	// An empty text leaves an empty tree; the reset has to be closed on this way out as well.
	if (catalogue.isEmpty()) {
		endResetModel();
		return;
	}

	Countries countries;
	// Text that is not a JSON array gives an empty array here, so n is 0 and the tree ends up
	// empty.
	const QJsonArray array = QJsonDocument::fromJson(catalogue.toUtf8()).array();
	const int n = array.size();

	// Each record counts once for parsing, sorting and inserting. With 100 records the range is 0
	// to 300; if two are rejected and no keys coincide, sorting ends at 198 and inserting at 296.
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
	// Relies on SOMEWHERE being the last continent value, so that each one has a slot in the
	// array.
	const int continentCount = SOMEWHERE + 1;
	CountryMap sorted[continentCount];
	int step = n;
	for (size_t j = 0; j < m_stations.size(); ++j) {
		const StationInformation & s = m_stations[j];
		int c = (int)s.m_continent;
		// A continent outside the known values is filed under SOMEWHERE, which keeps the array
		// access below in range.
		if (c < 0 || c >= continentCount)
			c = SOMEWHERE;
		// Missing levels come into being on access. If the stations at positions 4 and 9 share all
		// five keys, 9 replaces 4; station 4 stays in m_stations but gets no node.
		sorted[c][s.m_countryLong][s.m_provinceLong][s.m_city][s.m_name] = (int)j;
		progress.setValue(++step);
	}

	for (int c = 0; c < continentCount; ++c) {
		// Continents without stations get no folder.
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
	// Qt 5 would otherwise decode with the system's locale; from Qt 6 on, UTF-8 is the default.
	in.setCodec("UTF-8");
#endif
	update(in.readAll(), progressParent);
}


namespace {

// in the order of the Continents values
const char * const CONTINENT_NAMES[] = {
	QT_TRANSLATE_NOOP("AROGUI::ClimateTreeModelRemote", "Europe"),
	QT_TRANSLATE_NOOP("AROGUI::ClimateTreeModelRemote", "Asia"),
	QT_TRANSLATE_NOOP("AROGUI::ClimateTreeModelRemote", "Africa"),
	QT_TRANSLATE_NOOP("AROGUI::ClimateTreeModelRemote", "South Pacific"),
	QT_TRANSLATE_NOOP("AROGUI::ClimateTreeModelRemote", "South America"),
	QT_TRANSLATE_NOOP("AROGUI::ClimateTreeModelRemote", "North America"),
	QT_TRANSLATE_NOOP("AROGUI::ClimateTreeModelRemote", "Antarctica"),
	QT_TRANSLATE_NOOP("AROGUI::ClimateTreeModelRemote", "Somewhere")
};

} // namespace


QString ClimateTreeModelRemote::continentNames(Continents continent) {
	// The range check is left to continentFolderName: an empty result means the table must not be
	// indexed. tr() searches the context of this class, the same one the table entries are marked
	// with.
	const QString name = continentFolderName(continent);
	return name.isEmpty() ? name : tr(CONTINENT_NAMES[continent]);
}


QString ClimateTreeModelRemote::continentFolderName(Continents continent) {
	// The check protects the table access only while the table has one entry for each value from
	// EUROPE to SOMEWHERE, in that order; a new continent needs its entry at the matching place.
	if (continent < EUROPE || continent > SOMEWHERE)
		return QString();
	return QString::fromLatin1(CONTINENT_NAMES[continent]);
}

} // namespace AROGUI
