#ifndef AROGUI_AddClimateFileWidgetH
#define AROGUI_AddClimateFileWidgetH

#include <memory>
#include <string>

#include <QString>
#include <QStringList>
#include <QWidget>

#include "AROGUI_Settings.h"
#include "AROGUI_StationInformation.h"

namespace ZEP {
class Path;
}

namespace AROGUI {

class Ui_AddClimateFileWidget;

/*! Import of a climate file of any readable format into the user climate database:
	the user picks the source file, names it and chooses up to four categories (the
	directories below the user database). The planned file is previewed in red in a
	tree of the user database. The widget writes nothing itself.
*/
class AddClimateFileWidget : public QWidget {
	Q_OBJECT
public:
	explicit AddClimateFileWidget(QWidget * parent = nullptr);
	~AddClimateFileWidget() override;

	/*! Takes the settings, configures the chooser and the tree and fills the category
		proposals. Called once after construction. */
	void setupUI(Settings settings);

	/*! The chosen source file. */
	ZEP::Path originalFile() const;
	/*! The target file in the user climate database; an empty path when the name is
		empty or a name or category cannot be used (see nameError). */
	ZEP::Path userClimateFile() const;
	/*! True when name and categories can be used and the source file yields climate
		data. Reads the source file; throws ZEP::Exception when it has become unreadable. */
	bool hasValidStation() const;
	/*! The station to write, read from the source file (an empty station without a
		name). Throws ZEP::Exception when the source file has become unreadable. */
	StationInformation currentStation() const;

	/*! The categories in use: the trimmed, non-empty texts of boxes 1 to 4. */
	QStringList categories() const;
	/*! Why the name or a category cannot be used; empty when all can. */
	QString nameError() const;

	/*! True when the text (trimmed) can be one directory or file name inside the user
		database: not empty, not "." or "..", no "/" or "\". */
	static bool isValidPathElement(const QString & text);

signals:
	/*! File name (no directory) of the chosen file; empty when none was chosen or it
		could not be read. */
	void fileSelected(QString file);

public slots:
	/*! Refreshes the tree of the user database with the planned file in red. */
	void updateUI();

private slots:
	void climateFileChanged();
	void currentIndexChanged(int index);
	void on_pushButtonUpdate_clicked();

private:
	/*! Presets the first two categories with the continent and country folder of a country
		the country table knows, unless the user has chosen categories already. */
	void proposeCategories(const std::string & country);

	/*! Station record of the source file, named as the name field says. */
	StationInformation readSourceStation() const;

	std::unique_ptr<Ui_AddClimateFileWidget>	m_ui;
	Settings					m_settings;
	/*! The categories last proposed for a chosen file (four texts); empty before. */
	QStringList					m_proposedCategories;
};

} // namespace AROGUI

#endif // AROGUI_AddClimateFileWidgetH
