#ifndef ClimateDataDialogH
#define ClimateDataDialogH

#include <QDialog>
#include <QString>

#include <AROGUI_Settings.h>
#include <AROGUI_StationInformation.h>

namespace AROGUI {
	class ClimateTreeSelector;
}

/*! Modal dialog around the climate database browser: the user picks a climate file of
	the standard or the user climate database, or adds climate data to the user database. */
class ClimateDataDialog : public QDialog {
	Q_OBJECT
public:
	/*! Settings key of the remote climate catalogue's base address; without it (the
		default) the browser contacts no server. */
	static const char * const CATALOGUE_ADDRESS_KEY;

	/*! The browser's settings: interface language, both climate database directories
		and the catalogue address of the settings store. */
	static AROGUI::Settings climateSettings();
	/*! Absolute form of a climate file path relative to a database: the user database
		when the file exists there, else the standard one. Absolute paths stay. */
	static QString absoluteClimatePath(const QString & path, const AROGUI::Settings & settings);

	ClimateDataDialog(const AROGUI::Settings & settings, QWidget * parent);

	/*! Preselects a climate file (relative to a climate database, or absolute); nothing for an empty path. */
	void selectClimateFile(const QString & path, const AROGUI::Settings & settings);
	/*! The chosen station; its file information is empty when nothing is chosen. */
	AROGUI::StationInformation selectedClimate() const;

private:
	AROGUI::ClimateTreeSelector		*m_selector;
};

#endif // ClimateDataDialogH
