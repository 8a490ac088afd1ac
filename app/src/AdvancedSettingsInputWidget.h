#ifndef AdvancedSettingsInputWidgetH
#define AdvancedSettingsInputWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class AdvancedSettingsInputWidget;
}

namespace MV {
	class Room;
}

/*! Last input page: the room model, initial temperature and humidity, convective fractions,
	the radiant share of the internal loads (used by the detailed room model only) and the
	moisture balance switch of the project, and project-independent options kept in the
	settings store (result output, over-temperature limit, construction display,
	copying project database items into the user database). */
class AdvancedSettingsInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! Settings key of the over-temperature limit [C]: it is not part of the project
		file, so the page keeps it for every project. */
	static const char * const OVERTEMPERATURE_LIMIT_KEY;

	/*! room is not owned and outlives the page. */
	AdvancedSettingsInputWidget(QWidget * parent, MV::Room * room);
	~AdvancedSettingsInputWidget() override;

	AdvancedSettingsInputWidget(const AdvancedSettingsInputWidget &) = delete;
	AdvancedSettingsInputWidget & operator=(const AdvancedSettingsInputWidget &) = delete;

	/*! Refills the fields from the room and gives the room the remembered over-temperature limit. */
	void updateInput();

public slots:
	/*! The DIN 4108-2 modes calculate without moisture balance: its switch is locked off. */
	void onCalculationModeChanged(bool isDIN);

signals:
	void outputUpdateNeeded();
	void enableMoistureBalanceInputs(bool enabled);
	void constructionDisplaySettingsChanged(bool roomSideAtTop);

private slots:
	void on_lineEditInitialT_editingFinished();
	void on_lineEditInitialRH_editingFinished();
	void on_lineEditGammaHC_editingFinished();
	void on_lineEditGammaRad_editingFinished();
	void on_lineEditRadiantShareOfInternalLoads_editingFinished();
	void on_comboBoxRoomModel_currentIndexChanged(int index);
	void on_lineEditTemperatureLimitOvertemperature_editingFinished();
	void on_checkBoxEnableMoistureBalance_toggled(bool checked);
	void on_checkBoxENPlotWithoutOccupancy_toggled(bool checked);
	void on_checkBoxHeatLoadsPerFloorArea_toggled(bool checked);
	void on_checkBoxConstructionRoomSideAtTop_toggled(bool checked);
	void on_comboBoxSaveInUserDatabase_currentIndexChanged(int index);

private:
	/*! The radiant share is an input of the detailed model only. */
	void enableRadiantShare();

	std::unique_ptr<Ui::AdvancedSettingsInputWidget>	m_ui;
	MV::Room						*m_room;
};

#endif // AdvancedSettingsInputWidgetH
