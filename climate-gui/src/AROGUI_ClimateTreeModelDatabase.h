#ifndef AROGUI_ClimateTreeModelDatabaseH
#define AROGUI_ClimateTreeModelDatabaseH

#include <QString>
#include <QStringList>

#include "AROGUI_ClimateTreeModelBase.h"
#include "AROGUI_Settings.h"
#include "AROGUI_StationInformation.h"

namespace ZEP {
class Path;
}

namespace AROGUI {

/*! Every climate file of the standard and the user climate database as one tree:
	one folder level per directory level below the database directories, then the
	stations. Read-only.
*/
class ClimateTreeModelDatabase : public ClimateTreeModelBase {
	Q_OBJECT
public:
	explicit ClimateTreeModelDatabase(QObject * parent = nullptr);
	~ClimateTreeModelDatabase() override;

	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;

	/*! Rebuilds the tree by reading every "*.kvb" file of both database directories. */
	void updateData(Settings settings);
	/*! Appends one station, placed by its m_categories. The flag is not used. */
	void addItem(StationInformation station, bool);

	/*! First station (depth-first) whose absolute file path equals the path exactly. */
	QModelIndex itemByFilename(const ZEP::Path & filename) const;
	/*! First item (depth-first), folder or station, with exactly this name. */
	QModelIndex itemByName(const QString & name) const;

	/*! Which data a station needs to be selectable. */
	void setViewFlags(bool shortwave, bool longwave, bool drivingRain);

	/*! Directory names of fileDir below databaseDir (both made absolute); empty when
		fileDir does not lie below databaseDir. */
	static QStringList folderPath(const QString & databaseDir, const QString & fileDir);

private:
	void scanDatabase(const QString & dir, ClimateSource source, const QString & langId);
	void insertStation(int position);
	/*! Tree order: level by level, folders before stations, names alphabetical (case ignored). */
	static bool listedBefore(const StationInformation & a, const StationInformation & b);
	QModelIndex findByName(const QModelIndex & parent, const QString & name) const;

	bool												m_requireShortwaveRadiation = true;
	bool												m_requireLongwaveRadiation = false;
	bool												m_requireDrivingRain = false;
};

} // namespace AROGUI

#endif // AROGUI_ClimateTreeModelDatabaseH
