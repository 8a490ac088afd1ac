#ifndef AROGUI_ClimateTreeModelRemoteH
#define AROGUI_ClimateTreeModelRemoteH

#include <QString>

#include "AROGUI_ClimateTreeModelBase.h"
#include "AROGUI_Countries.h"
#include "AROGUI_Settings.h"
#include "AROGUI_StationInformation.h"

class QTreeView;
class QWidget;

namespace ZEP {
class Path;
}

namespace AROGUI {

/*! Read-only tree of the remote climate catalogue: continent, country, province,
	city, then the stations, built from the catalogue's JSON text.
*/
class ClimateTreeModelRemote : public ClimateTreeModelBase {
	Q_OBJECT
public:
	ClimateTreeModelRemote(Settings settings, QTreeView * treeView, QObject * parent = nullptr);
	~ClimateTreeModelRemote() override;

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Rebuilds the whole tree from the catalogue text (a JSON array of station records). */
	void update(const QString & catalogue, QWidget * progressParent);
	/*! Reads the catalogue from a file; an unreadable file leaves the model untouched. */
	void update(const ZEP::Path & file, QWidget * progressParent);

	/*! Translated display name of a continent; empty for values out of range. */
	static QString continentNames(Continents continent);
	/*! The continent's name as the standard climate database names its folder (English);
		empty for values out of range. */
	static QString continentFolderName(Continents continent);

private:
	Settings										m_settings;
	QTreeView *										m_treeView;
};

} // namespace AROGUI

#endif // AROGUI_ClimateTreeModelRemoteH
