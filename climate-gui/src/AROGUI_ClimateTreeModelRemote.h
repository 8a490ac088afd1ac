#ifndef AROGUI_ClimateTreeModelRemoteH
#define AROGUI_ClimateTreeModelRemoteH

#include <memory>
#include <vector>

#include <QAbstractItemModel>
#include <QString>

#include "AROGUI_Countries.h"
#include "AROGUI_Settings.h"
#include "AROGUI_StationInformation.h"

class QTreeView;
class QWidget;

namespace ZEP {
class Path;
}

namespace AROGUI {

/*! One node of the remote catalogue tree; the parent owns its children. */
struct ClimateTreeModelRemoteItem {
	std::vector<std::shared_ptr<ClimateTreeModelRemoteItem> >	m_children;
	std::weak_ptr<ClimateTreeModelRemoteItem>					m_parent;
	QString														m_name;
	bool														m_isFolder = true;
	/*! Position of the station in the model's station list; -1 for folders. */
	int															m_stationIndex = -1;
};

/*! Read-only tree of the remote climate catalogue: continent, country, province,
	city, then the stations, built from the catalogue's JSON text.
*/
class ClimateTreeModelRemote : public QAbstractItemModel {
	Q_OBJECT
public:
	ClimateTreeModelRemote(Settings settings, QTreeView * treeView, QObject * parent = nullptr);
	~ClimateTreeModelRemote() override;

	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	QModelIndex parent(const QModelIndex & index) const override;
	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Rebuilds the whole tree from the catalogue text (a JSON array of station records). */
	void update(const QString & catalogue, QWidget * progressParent);
	/*! Reads the catalogue from a file; an unreadable file leaves the model untouched. */
	void update(const ZEP::Path & file, QWidget * progressParent);

	/*! Translated display name of a continent; empty for values out of range. */
	static QString continentNames(Continents continent);

	/*! The station behind a station index; null for folders and invalid indexes.
		Valid until the next update. */
	StationInformation * stationFromIndex(QModelIndex index);

private:
	ClimateTreeModelRemoteItem * itemFromIndex(const QModelIndex & index) const;

	std::vector<StationInformation>					m_stations;
	Settings										m_settings;
	std::shared_ptr<ClimateTreeModelRemoteItem>		m_rootItem;
	QTreeView *										m_treeView;
};

} // namespace AROGUI

#endif // AROGUI_ClimateTreeModelRemoteH
