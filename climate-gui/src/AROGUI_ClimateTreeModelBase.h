#ifndef AROGUI_ClimateTreeModelBaseH
#define AROGUI_ClimateTreeModelBaseH

#include <memory>
#include <vector>

#include <QAbstractItemModel>
#include <QBitArray>
#include <QString>

#include "AROGUI_StationInformation.h"

namespace AROGUI {

/*! One node of a climate station tree; the parent owns its children. */
struct ClimateTreeItem {
	std::vector<std::shared_ptr<ClimateTreeItem> >	m_children;
	std::weak_ptr<ClimateTreeItem>					m_parent;
	/*! Folder name for folders, station name for stations. */
	QString											m_name;
	bool											m_isFolder = true;
	/*! Position of the station in the model's station list; -1 for folders. */
	int												m_stationIndex = -1;
};

/*! Tree navigation shared by the station tree models: folders in column 0,
	stations in column 1, every item pointing into m_stations.
*/
class ClimateTreeModelBase : public QAbstractItemModel {
	Q_OBJECT
public:
	explicit ClimateTreeModelBase(QObject * parent = nullptr);
	~ClimateTreeModelBase() override;

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex & index) const override;
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

	/*! The station behind an index; null for folders and invalid indexes.
		Valid until the model is rebuilt. */
	StationInformation * stationFromIndex(QModelIndex index);

protected:
	using ItemPtr = std::shared_ptr<ClimateTreeItem>;

	/*! A new item, appended to parent's children unless parent is null. */
	static ItemPtr newItem(const QString & name, bool isFolder, int stationIndex, const ItemPtr & parent);
	ClimateTreeItem * itemFromIndex(const QModelIndex & index) const;
	/*! The item's name in column 0 for folders and in column 1 for stations. */
	static QVariant displayName(const ClimateTreeItem & item, int column);
	/*! Temperature, humidity, short-wave, long-wave and driving rain present, for the item delegate. */
	static QBitArray dataPresence(const StationInformation & s);

	std::vector<StationInformation>		m_stations;
	ItemPtr								m_rootItem;
};

} // namespace AROGUI

#endif // AROGUI_ClimateTreeModelBaseH
