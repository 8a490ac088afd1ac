#ifndef AROGUI_ClimateTreeModelDatabaseH
#define AROGUI_ClimateTreeModelDatabaseH

#include <memory>
#include <vector>

#include <QAbstractItemModel>
#include <QString>
#include <QStringList>

#include "AROGUI_Settings.h"
#include "AROGUI_StationInformation.h"

namespace ZEP {
class Path;
}

namespace AROGUI {

/*! One node of the climate database tree; the parent owns its children. */
struct ClimateTreeModelDatabaseItem {
	std::vector<std::shared_ptr<ClimateTreeModelDatabaseItem> >	m_children;
	std::weak_ptr<ClimateTreeModelDatabaseItem>						m_parent;
	/*! Directory name for folders, station name for stations. */
	QString															m_name;
	bool															m_isFolder = true;
	/*! Position of the station in the model's station list; -1 for folders. */
	int																m_stationIndex = -1;
};

/*! Every climate file of the standard and the user climate database as one tree:
	one folder level per directory level below the database directories, then the
	stations. Read-only.
*/
class ClimateTreeModelDatabase : public QAbstractItemModel {
	Q_OBJECT
public:
	explicit ClimateTreeModelDatabase(QObject * parent = nullptr);
	~ClimateTreeModelDatabase() override;

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex & index) const override;
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Rebuilds the tree by reading every "*.kvb" file of both database directories. */
	void updateData(Settings settings);
	/*! Appends one station, placed by its m_categories. The flag is not used. */
	void addItem(StationInformation station, bool);

	/*! First station (depth-first) whose absolute file path equals the path exactly. */
	QModelIndex itemByFilename(const ZEP::Path & filename) const;
	/*! First item (depth-first), folder or station, with exactly this name. */
	QModelIndex itemByName(const QString & name) const;

	/*! The station behind an index; null for folders and invalid indexes.
		Valid until the next updateData or addItem. */
	StationInformation * stationFromIndex(QModelIndex index);

	/*! Which data a station needs to be selectable. */
	void setViewFlags(bool shortwave, bool longwave, bool drivingRain);

	/*! Directory names of fileDir below databaseDir (both made absolute); empty when
		fileDir does not lie below databaseDir. */
	static QStringList folderPath(const QString & databaseDir, const QString & fileDir);

private:
	ClimateTreeModelDatabaseItem * itemFromIndex(const QModelIndex & index) const;
	void scanDatabase(const QString & dir, ClimateSource source, const QString & langId);
	void insertStation(int position);
	QModelIndex findByName(const QModelIndex & parent, const QString & name) const;

	std::vector<StationInformation>						m_stations;
	std::shared_ptr<ClimateTreeModelDatabaseItem>		m_rootItem;
	bool												m_requireShortwaveRadiation = true;
	bool												m_requireLongwaveRadiation = false;
	bool												m_requireDrivingRain = false;
};

} // namespace AROGUI

#endif // AROGUI_ClimateTreeModelDatabaseH
