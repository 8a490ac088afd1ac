#ifndef AROGUI_ClimateTreeSelectorH
#define AROGUI_ClimateTreeSelectorH

#include <memory>

#include <QItemSelection>
#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QWidget>

#include "AROGUI_Settings.h"
#include "AROGUI_StationInformation.h"

class QNetworkAccessManager;

namespace ZEP {
class Path;
}

namespace AROGUI {

class Ui_ClimateTreeSelector;
class ClimateTreeModelDatabase;
class ClimateItemDelegate;

/*! Tree of all climate files of the standard and the user climate database, with
	data-type filters, table view of the selected station and the download of
	further stations from the remote catalogue.
*/
class ClimateTreeSelector : public QWidget {
	Q_OBJECT
public:
	/*! Largest catalogue text accepted from the server [bytes]. */
	static const qint64 MAX_CATALOGUE_SIZE = 64 * 1024 * 1024;

	explicit ClimateTreeSelector(QWidget * parent = nullptr);
	~ClimateTreeSelector() override;

	/*! Takes the settings, fills the tree and requests the remote catalogue
		(nothing is requested while the catalogue address is empty). */
	void setupUI(Settings settings);
	/*! Takes the settings and rebuilds the tree; no catalogue request. */
	void setSettings(const Settings & settings);

	/*! Selects the station of a file (paths with database placeholders are resolved).
		False when no station has this file. Without withSignals no climateSelected is emitted. */
	bool selectClimateFile(const ZEP::Path & file, ClimateSource source, bool withSignals);
	/*! Copy of the selected station; an empty station when nothing is selected. */
	StationInformation selectedClimate() const;
	/*! Selects the first item of that name; false when there is none. */
	bool selectByName(const QString & name);
	bool hasClimateFile(const ZEP::Path & file) const;

	void saveExpandedState();
	void restoreExpandedState();

signals:
	void climateSelected(AROGUI::StationInformation climate);

public slots:
	void updateData();

private slots:
	void updateFilterFlags();
	void on_toolButtonExpandAll_clicked();
	void on_toolButtonCollapsAll_clicked();
	void onClimateSelectionChanged(const QItemSelection & selected, const QItemSelection & deselected);
	void on_toolButtonAddClimateFile_clicked();
	void requestFinished();
	void requestError(QNetworkReply::NetworkError code);
	void onAddStationToUserDatabase(AROGUI::StationInformation station);
	void on_toolButtonTableView_clicked();

private:
	/*! Empties the catalogue text, disables the add button and shows the error box with text. */
	void refuseCatalogue(const QString & text);
	QString catalogueTooLargeText() const;
	void saveExpandedOnLevel(const QModelIndex & index);
	void restoreExpandedOnLevel(const QModelIndex & index);
	int expansionKey(const QModelIndex & index) const;

	std::unique_ptr<Ui_ClimateTreeSelector>		m_ui;
	Settings						m_settings;
	QString							m_catalogueText;
	/*! A child of this widget, owned here so that it goes before the tree view. */
	std::unique_ptr<ClimateTreeModelDatabase>	m_dbModel;
	std::unique_ptr<ClimateItemDelegate>		m_delegate;
	std::unique_ptr<QNetworkAccessManager>		m_networkManager;
	QList<int>						m_expandedItems;
};

} // namespace AROGUI

#endif // AROGUI_ClimateTreeSelectorH
