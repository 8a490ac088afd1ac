#ifndef DIN4108_2InputWidget2H
#define DIN4108_2InputWidget2H

#include <memory>

#include <QWidget>

namespace Ui {
	class DIN4108_2InputWidget2;
}

namespace MV {
	class DIN4108_2Assessment;
	class Room;
}

/*! Input page of the summer heat protection assessment after DIN 4108-2: type of use,
	maximum heating power, enhanced day and night ventilation, shading control and passive
	cooling, each with an explanation, beside the boundary values that follow from the type
	of use. Edits the room's assessment in place. Air changes are shown and typed in 1/h and
	stored in 1/s. An air change above its limit (3 1/h by day, the limit of the chosen night
	ventilation) is stored as typed and marked, with a note of the limit the calculation
	uses instead; a negative number or power is not stored. */
class DIN4108_2InputWidget2 : public QWidget {
	Q_OBJECT
public:
	/*! room is not owned and outlives the page. */
	DIN4108_2InputWidget2(MV::Room * room, QWidget * parent);
	~DIN4108_2InputWidget2() override;

	DIN4108_2InputWidget2(const DIN4108_2InputWidget2 &) = delete;
	DIN4108_2InputWidget2 & operator=(const DIN4108_2InputWidget2 &) = delete;

	/*! Refills the page from the assessment; emits shadingTypeChanged. */
	void updateInput();

signals:
	void shadingTypeChanged(int type);

protected:
	void changeEvent(QEvent * event) override;

private slots:
	void on_radioButtonResidential_toggled(bool checked);
	void on_checkBoxEnhancedDayVentilation_toggled(bool checked);
	void on_checkBoxEnhancedNightventilation_toggled(bool checked);
	void on_checkBoxPassiveCooling_toggled(bool checked);
	void on_radioButtonEnhancedNormal_clicked();
	void on_radioButtonEnhancedCrossVentilation_clicked();
	void on_radioButtonEnhancedmechanicalVentilation_clicked();
	void on_lineEditMaximumHeatingLoad_editingFinished();
	void on_lineEditEnhancedDayVentilation_editingFinished();
	void on_lineEditEnhancedNightVentilation_editingFinished();
	void on_comboBoxShadingControlType_currentIndexChanged(int index);
	void on_plainTextEditIEnhancedDayVentilation_textChanged();
	void on_plainTextEditEnhancedNightVentilation_textChanged();
	void on_plainTextEditShadingExplanation_textChanged();
	void on_plainTextEditPassiveCoolingExplanation_textChanged();
	void on_lineEditPassiveCoolingLoad_editingFinished();

private:
	enum Switch { DAY_VENTILATION, NIGHT_VENTILATION, PASSIVE_COOLING };
	/*! Shows or hides the inputs that belong to a switch (hidden, not disabled, while it is off). */
	void showInputs(Switch which, bool visible);
	/*! Night ventilation type chosen: the field's range and the note follow its limit; the
		stored air change is not touched. */
	void applyNightType(int type);
	/*! Shows, beside an air change above its limit, the limit the calculation uses. */
	void showAppliedLimits();
	/*! Tells the save question that an air change above its limit is stored as typed. */
	void markAirChangesKeptAsTyped();

	std::unique_ptr<Ui::DIN4108_2InputWidget2>	m_ui;
	MV::DIN4108_2Assessment		*m_assessment;
	MV::Room					*m_room;
};

#endif // DIN4108_2InputWidget2H
