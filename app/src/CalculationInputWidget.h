#ifndef CalculationInputWidgetH
#define CalculationInputWidgetH

#include <memory>

#include <QModelIndex>
#include <QRect>
#include <QWidget>

namespace Ui {
	class CalculationInputWidget;
}

namespace Pavix {
	class ValidatingLineEdit;
}

namespace MV {
	class Climate;
	class Database;
	class Room;
}

class ConstructionTableDelegate;
class ConstructionTableModel;

/*! First input page: floor area, height and storage mass of the room, the climate
	location with a description of the loaded file, albedo, the Perez model switch, the
	calculation mode and the table of the room's constructions. Edits the room in place;
	loads the chosen climate file into the climate object. */
class CalculationInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! db, climate and room are not owned and outlive the page. */
	CalculationInputWidget(QWidget * parent, MV::Database * db, MV::Climate * climate, MV::Room * room);
	~CalculationInputWidget() override;

	CalculationInputWidget(const CalculationInputWidget &) = delete;
	CalculationInputWidget & operator=(const CalculationInputWidget &) = delete;

	/*! Refills every field from the room, applies its calculation mode and loads its climate. */
	void updateInput();
	/*! Sizes the construction table's columns to the database and hides the storage mass rows. */
	void resizeTableColumns();
	/*! Geometry of the construction table's viewport; the table's choosers fill it. */
	QRect constructionTableViewportRect() const;
	/*! The same viewport in the page's own coordinates (for a chooser laid over the page). */
	QRect constructionTableViewportInPage() const;

	ConstructionTableModel		*m_constructionTableModel;

signals:
	/*! A climate file was loaded; its path is the climate object's current file. Also when the
		room's own location is missing: then no file is loaded (the current file is empty). */
	void loadsChanged();
	/*! A calculation mode was applied; isDIN for the two DIN 4108-2 modes. */
	void calculationMode4108Standard(bool isDIN);

private slots:
	void on_lineEditArea_editingFinished();
	void on_lineEditHeight_editingFinished();
	void on_lineEditExtraMass_editingFinished();
	void on_lineEditCapacity_editingFinished();
	void on_lineEditAlbedo_editingFinished();
	void on_checkBoxUsePerezModel_toggled(bool checked);
	void on_toolButtonToggleAdvancedRoomProperties_toggled(bool checked);
	/*! Opens the climate data management; the chosen file becomes the location. */
	void on_toolButtonManageClimate_clicked();

	void climateLocationChanged(int index);
	void calculationModeChanged(int index);
	void onConstructionDataChanged(const QModelIndex & topLeft, const QModelIndex & bottomRight);
	void constructionTableColumnResized(int logicalIndex, int oldSize, int newSize);

private:
	/*! The climate data management flow: dialog, rescan, look-up, load. */
	void manageClimate();
	/*! Area or height typed: stored when it changed, then the volume follows. */
	void commitGeometry(Pavix::ValidatingLineEdit * edit, double & target);
	/*! The room's volume in its one display form. */
	void showVolume();
	/*! Storage mass or its heat capacity typed: stored, then shown with one decimal. */
	void commitStorage(Pavix::ValidatingLineEdit * edit, double & target);
	/*! Refills the location list for the current mode and selects the remembered entry
		(modes 0, 2) or the entry of the room's climate region (mode 1). */
	void updateClimateLocationList();
	int calculationMode() const;
	void showAdvancedRoomProperties(bool visible);
	/*! Text of the location entry of a climate location no database holds. */
	static QString missingLocationText(const QString & location);
	/*! True for the entry of the room's missing climate location. */
	bool isMissingEntry(int index) const;
	/*! The room keeps location, which no database holds: no climate is loaded, the page says so. */
	void showMissingClimate(const QString & location);

	std::unique_ptr<Ui::CalculationInputWidget>	m_ui;
	MV::Database				*m_db;
	MV::Climate					*m_climate;
	MV::Room					*m_room;
	ConstructionTableDelegate	*m_delegate;
};

#endif // CalculationInputWidgetH
