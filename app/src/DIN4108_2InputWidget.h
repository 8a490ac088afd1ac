#ifndef DIN4108_2InputWidgetH
#define DIN4108_2InputWidgetH

#include <memory>

#include <QWidget>

namespace MV {
	class DIN4108_2Assessment;
	class Room;
}

namespace Ui {
	class DIN4108_2InputWidget;
}

/*! Single-page form of the DIN 4108-2 summer heat protection settings of a room: building
	type, shading control type, maximum heating load, the basic ventilation of the building
	type (shown only) and the optional enhanced day and night ventilation.
	Edits the room's assessment in place; only valid numbers are stored, so an entry that
	the field marks as invalid leaves the stored value unchanged. Air changes are shown in
	1/h and stored in 1/s. The room must outlive the page.
*/
class DIN4108_2InputWidget : public QWidget {
	Q_OBJECT
public:
	DIN4108_2InputWidget(MV::Room * room, QWidget * parent = nullptr);
	~DIN4108_2InputWidget() override;

	DIN4108_2InputWidget(const DIN4108_2InputWidget &) = delete;
	DIN4108_2InputWidget & operator=(const DIN4108_2InputWidget &) = delete;

	/*! Fills every control from the assessment. */
	void updateInput();

signals:
	/*! The shading control type just selected or filled in. */
	void shadingTypeChanged(int type);

private slots:
	void on_radioButtonResidential_toggled(bool checked);
	void on_checkBoxEnhancedDayVentilation_toggled(bool checked);
	void on_checkBoxEnhancedNightventilation_toggled(bool checked);
	void on_lineEditEnhancedDayVentilation_editingFinished();
	void on_plainTextEditIEnhancedDayVentilation_textChanged();
	void on_radioButtonEnhancedNormal_clicked();
	void on_radioButtonEnhancedCrossVentilation_clicked();
	void on_radioButtonEnhancedmechanicalVentilation_clicked();
	void on_lineEditEnhancedNightVentilation_editingFinished();
	void on_plainTextEditEnhancedNightVentilation_textChanged();
	void on_comboBoxShadingControlType_currentIndexChanged(int index);
	void on_lineEditMaximumHeatingLoad_editingFinished();
	void on_plainTextEditShadingExplanation_textChanged();

private:
	/*! Stores the night ventilation type and gives the night input that type's range. */
	void setNightVentilationType(int type);
	void showBasicVentilation();

	std::unique_ptr<Ui::DIN4108_2InputWidget>	m_ui;
	MV::DIN4108_2Assessment		*m_assessment;
	MV::Room					*m_room;
};

#endif // DIN4108_2InputWidgetH
