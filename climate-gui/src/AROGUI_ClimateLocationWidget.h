#ifndef AROGUI_ClimateLocationWidgetH
#define AROGUI_ClimateLocationWidgetH

#include <memory>

#include <QString>
#include <QWidget>

#include <ZEP_Path.h>

#include "AROGUI_Settings.h"
#include "AROGUI_StationInformation.h"

namespace AROGUI {

class Ui_ClimateLocationWidget;

/*! Panel for choosing the climate of a project: a station of the standard or user
	climate database, a climate file of the user's own (referred to relative to the
	project or absolutely), or no climate data. Shows location, albedo, a description
	and a preview of the data, and reports the choice only through its signals.
*/
class ClimateLocationWidget : public QWidget {
	Q_OBJECT
public:
	/*! Name of the standard database's default station. */
	static const char * const DEFAULT_STATION;

	explicit ClimateLocationWidget(QWidget * parent = nullptr);
	~ClimateLocationWidget() override;

	/*! Takes the settings (fills the database tree) and configures the file chooser. */
	void setupUI(Settings settings);
	/*! Takes the settings and hands them to the database tree, which is rebuilt. */
	void setSettings(const Settings & settings);
	const Settings & settings() const { return m_settings; }
	/*! Replaces the two database directories; the tree is not told. */
	void setDatabasePaths(const QString & climateDatabaseDir, const QString & userClimateDatabaseDir);

	/*! Addresses of the climate information and the help web pages, for the language
		"de" and for all others. An empty address switches its button off. */
	void setWebAddresses(const QString & informationDe, const QString & informationOther,
						 const QString & helpDe, const QString & helpOther);

	/*! Takes a new albedo; emits albedoChanged when it differs. */
	void setAlbedo(double albedo);

	/*! Shows the climate of a loaded project without emitting anything. climateDataPath
		goes to the database tree (it may begin with a database placeholder),
		climateDataFilePath is shown in the file tab. Throws ZEP::Exception when a file of
		the user's own cannot be read; the widget then shows it as not valid. */
	void updateFromProject(const ZEP::Path & projectPath, const ZEP::Path & climateDataPath,
						   const ZEP::Path & climateDataFilePath, AROGUI::ClimateSource source);
	void updateFromProject(const ZEP::Path & projectPath, const ZEP::Path & climateDataPath,
						   AROGUI::ClimateSource source);

	/*! Location fields and albedo text. */
	void updateLocationData(const StationInformation & station, double albedo);
	/*! Description text and preview. */
	void updateDescription(const StationInformation & station);
	/*! Reference label of the file tab; emits climateDataPathChanged. */
	void updateFileNameReference();
	void sendFilePathChangedIfDifferentFromProject(const QString & path);
	/*! The database placeholder followed by the file's path inside that database. */
	QString climateDBFileRelative(const QString & absoluteFilePath, bool userDatabase) const;

signals:
	/*! The climate data path the project should store (with a placeholder where possible;
		empty for no climate data). */
	void climateDataPathChanged(QString climateDataPath);
	void albedoChanged(double albedo);
	void showClimateReport();
	void copyClimateToLocation(AROGUI::StationInformation station);

public slots:
	void setProjectPath(const ZEP::Path & newProjectPath);

private slots:
	void onClimateSelected(AROGUI::StationInformation climate);
	void on_lineEditClimateDataFilePath_editingFinished();
	void on_radioButtonSelectClimate_toggled(bool checked);
	void on_tabWidget_currentChanged(int index);
	void on_radioButtonRelativeFilePathProjectDir_toggled(bool checked);
	void on_comboBoxAlbedo_editingFinishedSuccessfully();
	void on_pushButtonClimateInformation_clicked();
	void on_pushButtonHelp_clicked();
	void on_pushButtonReport_clicked();
	void on_pushButtonCopyToLocation_clicked();

private:
	/*! Reads and shows the file of the file tab; throws ZEP::Exception when it cannot be read. */
	void showUserFile();
	/*! Shows the tabs and groups and enables copy and report exactly with climate data. */
	void showClimateChoice(bool withClimate);
	/*! Checks "Select climate data" or "No climate data" without their signals. */
	void checkClimateChoice(bool withClimate);
	void openWebsite(const QString & address);
	void updateWebButtons();
	QString informationAddress() const;
	QString helpAddress() const;

	std::unique_ptr<Ui_ClimateLocationWidget>	m_ui;
	StationInformation			m_userFileStation;
	Settings					m_settings;
	/*! 0 database station, 1 file of the user's own, 2 no climate data. */
	int							m_selectionMode;
	ZEP::Path					m_climateDataFilePath;
	ZEP::Path					m_projectPath;
	double						m_albedo;
	QString						m_informationAddressDe;
	QString						m_informationAddress;
	QString						m_helpAddressDe;
	QString						m_helpAddress;
};

} // namespace AROGUI

#endif // AROGUI_ClimateLocationWidgetH
