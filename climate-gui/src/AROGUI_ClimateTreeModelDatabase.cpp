/*
 * Builds the station tree from the climate files on disk and answers the view's questions about
 * it. A rebuild scans both databases into m_stations, sorts a list of positions instead of the
 * stations, and hangs each station below folders made from its m_categories. The nodes keep those
 * positions, so m_stations must not be reordered or shortened once nodes exist. The three
 * requirement flags leave the tree's structure alone and only decide which stations can be picked.
 */
#include "AROGUI_ClimateTreeModelDatabase.h"

#include <algorithm>
#include <numeric>

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

#include <ZEP_Exception.h>
#include <ZEP_MultiLanguageString.h>
#include <ZEP_Path.h>

#include <Pavix_ElidedLabel.h>

namespace AROGUI {

namespace {

/*! City or country as the file gives it: in the language, else English, else the text as it
	stands (most files give one plain name). */
QString placeName(const std::string & encoded, const QString & langId) {
	// the reader's stand-in for a file without a city
	if (encoded == "---")
		return QString();
	const ZEP::MultiLanguageString text(encoded);
	try {
		return QString::fromStdString(text.string(langId.toStdString(), "en"));
	}
	catch (ZEP::Exception &) {
		// the id "all" is refused
		return QString::fromStdString(text.string("en", true));
	}
}

} // namespace

ClimateTreeModelDatabase::ClimateTreeModelDatabase(QObject * parent) :
	ClimateTreeModelBase(parent)
{
}


ClimateTreeModelDatabase::~ClimateTreeModelDatabase() = default;


QVariant ClimateTreeModelDatabase::data(const QModelIndex & index, int role) const {
	const ClimateTreeItem * item = itemFromIndex(index);
	if (item == nullptr)
		return QVariant();
	// Names are answered before the station check, because folders have a name but no station; the
	// roles further down need one.
	if (role == Qt::DisplayRole)
		return displayName(*item, index.column());
	if (item->m_isFolder || item->m_stationIndex < 0 || item->m_stationIndex >= (int)m_stations.size())
		return QVariant();
	const StationInformation & s = m_stations[(size_t)item->m_stationIndex];
	switch (role) {
		case Qt::DecorationRole: {
			// The presence bits go into column 0, which is free in a station's row because its
			// name stands in column 1.
			if (index.column() == 1)
				return QVariant();
			return dataPresence(s);
		}
		case Qt::ForegroundRole:
			return s.m_climateSource == USER_CLIMATE_DATABASE ? QColor(Qt::blue) : QColor(Qt::black);
		// itemByFilename searches by this value, and the selector tells folders from stations by
		// its absence, so folders must keep returning nothing for this role.
		case Qt::UserRole:
			return s.m_fileInfo.absoluteFilePath();
		case Qt::ToolTipRole: {
			QStringList place;
			for (const std::string * text : { &s.loader()->m_city, &s.loader()->m_country }) {
				const QString t = placeName(*text, s.langId());
				if (!t.isEmpty())
					place << t;
			}
			return place.isEmpty() ? QVariant() : QVariant(Pavix::plainToolTip(place.join(QStringLiteral(", "))));
		}
		default:
			return QVariant();
	}
}


Qt::ItemFlags ClimateTreeModelDatabase::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	Qt::ItemFlags f = QAbstractItemModel::flags(index);
	const ClimateTreeItem * item = itemFromIndex(index);
	if (item == nullptr)
		return f;
	// Folders stay enabled so that they can still be opened; they just cannot be selected.
	if (item->m_isFolder)
		return f & ~Qt::ItemIsSelectable;
	if (item->m_stationIndex >= 0 && item->m_stationIndex < (int)m_stations.size()) {
		const StationInformation & s = m_stations[(size_t)item->m_stationIndex];
		// One unmet requirement is enough. With the initial flags, a station lacking short-wave
		// data is greyed out, while one lacking only long-wave data stays selectable.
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
	// Comparing whole path parts keeps "/data/db2" from counting as below "/data/db". With
	// "/data/db" as database, "/data/db/Europe/Germany" yields Europe and Germany, while a file
	// directly in "/data/db" yields an empty list.
	const QStringList dbParts = QDir(databaseDir).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
	const QStringList fileParts = QDir(fileDir).absolutePath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
	// This also keeps the index into fileParts in range in the loop below.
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
		// The entry is added first and filled in place. The reference stays valid because nothing
		// else is added during this pass, and the handler can remove exactly this entry with
		// pop_back.
		m_stations.push_back(StationInformation(langId));
		StationInformation & s = m_stations.back();
		try {
			s.readInfo(info, source, true, false);
			s.m_filename = info.fileName();
			s.m_name = StationInformation::nameFromFile(info);
			s.m_categories = folderPath(dirPath, info.absolutePath());
		}
		catch (ZEP::Exception & ex) {
			ex.writeMsgStackToError();
			// an unreadable file would show as a nameless station at the top: leave it out
			m_stations.pop_back();
		}
	}
}


bool ClimateTreeModelDatabase::listedBefore(const StationInformation & a, const StationInformation & b) {
	QStringList pathA = a.m_categories;
	QStringList pathB = b.m_categories;
	pathA << a.m_name;
	pathB << b.m_name;
	// Example: Europe/Germany/Berlin against a station Athens directly in Europe. Level 0 is
	// equal; at level 1 Germany is a folder and Athens a station, so Berlin is listed first
	// although "Athens" sorts before "Germany".
	for (int i = 0; i < pathA.size() && i < pathB.size(); ++i) {
		// at a level where one has a folder and the other its station, the folder comes first
		const bool folderA = i < a.m_categories.size();
		const bool folderB = i < b.m_categories.size();
		if (folderA != folderB)
			return folderA;
		const int c = pathA[i].compare(pathB[i], Qt::CaseInsensitive);
		if (c != 0)
			return c < 0;
	}
	// Reached only when both paths agree at each level apart from case, since a shorter path
	// already differs in kind at its last level. False in both directions marks them as
	// equivalent, which a strict ordering requires.
	return false;
}


void ClimateTreeModelDatabase::insertStation(int position) {
	const QStringList & categories = m_stations[(size_t)position].m_categories;
	ItemPtr item = m_rootItem;
	// Walks down from the root and creates the folders that are missing. Directories of the same
	// name in both databases therefore share one folder, and a station without categories lands
	// directly below the root.
	for (const QString & part : categories) {
		ItemPtr next;
		for (const ItemPtr & child : item->m_children) {
			// The comparison respects case, unlike the sort order, and a station of the same name
			// is not taken for a folder.
			if (child->m_isFolder && child->m_name == part) {
				next = child;
				break;
			}
		}
		if (!next)
			next = newItem(part, true, -1, item);
		item = next;
	}
	newItem(m_stations[(size_t)position].m_name, false, position, item);
}


void ClimateTreeModelDatabase::updateData(Settings settings) {
	beginResetModel();
	m_stations.clear();
	// Replacing the root frees the old nodes, whose raw pointers sit in existing indexes; this may
	// only happen between beginResetModel and endResetModel.
	m_rootItem = newItem(QStringLiteral("World"), true, -1, nullptr);
	scanDatabase(settings.m_climateDatabaseDir, CLIMATE_DATABASE, settings.m_langId);
	scanDatabase(settings.m_userClimateDatabaseDir, USER_CLIMATE_DATABASE, settings.m_langId);
	// the directory iteration has no order of its own (Region_C came before Region_A):
	// folders and stations are listed alphabetically, standard before user on equal names
	std::vector<int> order(m_stations.size());
	// Stations scanned as C, A, B have positions 0, 1, 2 and give the order 1, 2, 0. The stations
	// stay where they are, so these numbers can go into the nodes.
	std::iota(order.begin(), order.end(), 0);
	std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
		return listedBefore(m_stations[(size_t)a], m_stations[(size_t)b]);
	});
	for (int i : order)
		insertStation(i);
	endResetModel();
}


void ClimateTreeModelDatabase::addItem(StationInformation station, bool) {
	// A full reset, because the insertion may create several folders at once. The new station goes
	// behind its siblings and reaches its alphabetical place at the next updateData.
	beginResetModel();
	m_stations.push_back(station);
	insertStation((int)m_stations.size() - 1);
	endResetModel();
}


QModelIndex ClimateTreeModelDatabase::itemByFilename(const ZEP::Path & filename) const {
	if (rowCount() == 0)
		return QModelIndex();
	const QString path = QString::fromStdString(filename.str());
	// Starting at the first top-level row and descending recursively covers the whole tree. Column
	// 0 suffices, as the path is the same in both columns.
	const QModelIndexList hits = match(index(0, 0), Qt::UserRole, path, -1, Qt::MatchExactly | Qt::MatchRecursive);
	if (hits.isEmpty())
		return QModelIndex();
	return hits.front();
}


QModelIndex ClimateTreeModelDatabase::findByName(const QModelIndex & parent, const QString & name) const {
	const int rows = rowCount(parent);
	for (int r = 0; r < rows; ++r) {
		const QModelIndex idx = index(r, 0, parent);
		// An item is tested before its children, so a folder wins over a station of the same name
		// below it. The pointer cannot be null here, since the row lies within rowCount.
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


void ClimateTreeModelDatabase::setViewFlags(bool shortwave, bool longwave, bool drivingRain) {
	// No row moves, so a layout change is enough to make views ask for the flags again; a reset
	// would also lose the expanded folders.
	emit layoutAboutToBeChanged();
	m_requireShortwaveRadiation = shortwave;
	m_requireLongwaveRadiation = longwave;
	m_requireDrivingRain = drivingRain;
	emit layoutChanged();
}

} // namespace AROGUI
