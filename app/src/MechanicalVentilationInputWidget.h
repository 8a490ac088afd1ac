#ifndef MechanicalVentilationInputWidgetH
#define MechanicalVentilationInputWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class MechanicalVentilationInputWidget;
}

namespace MV {
	class MechanicalVentilationModel;
}

/*! Input page of the room's mechanical ventilation: scheduled ventilation with heat
	recovery, or flow-rate controlled supply air cooling with its set-point schedule. */
class MechanicalVentilationInputWidget : public QWidget {
	Q_OBJECT
public:
	MechanicalVentilationInputWidget(QWidget * parent, MV::MechanicalVentilationModel * model);
	/*! Keeps the shown maxima of both schedules for the next start. */
	~MechanicalVentilationInputWidget() override;

	MechanicalVentilationInputWidget(const MechanicalVentilationInputWidget &) = delete;
	MechanicalVentilationInputWidget & operator=(const MechanicalVentilationInputWidget &) = delete;

	void updateInput();

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_lineEditSupplyTemperature_editingFinished();
	void on_lineEditSupplyFlowRate_editingFinished();
	void on_lineEditHeatRecoveryEfficiency_editingFinished();
	void on_lineEditHeatRecoverySetpoint_editingFinished();

private:
	std::unique_ptr<Ui::MechanicalVentilationInputWidget>	m_ui;
	MV::MechanicalVentilationModel			*m_model;
};

#endif // MechanicalVentilationInputWidgetH
