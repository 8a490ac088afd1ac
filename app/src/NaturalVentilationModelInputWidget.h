#ifndef NaturalVentilationModelInputWidgetH
#define NaturalVentilationModelInputWidgetH

#include <memory>

#include <QWidget>

namespace Ui {
	class NaturalVentilationModelInputWidget;
}

namespace Pavix {
	class ValidatingLineEdit;
}

namespace MV {
	class NaturalVentilationModel;
	class Room;
}

/*! Input page of infiltration and window airing: a scheduled air change, airing by the
	occupants above a room temperature, or airing by occupancy time with separate day
	and night conditions (with residential and commercial defaults). */
class NaturalVentilationModelInputWidget : public QWidget {
	Q_OBJECT
public:
	/*! The room is read for its height only. */
	NaturalVentilationModelInputWidget(QWidget * parent, MV::NaturalVentilationModel * model, MV::Room * room);
	/*! Keeps the shown maximum of the schedule for the next start. */
	~NaturalVentilationModelInputWidget() override;

	NaturalVentilationModelInputWidget(const NaturalVentilationModelInputWidget &) = delete;
	NaturalVentilationModelInputWidget & operator=(const NaturalVentilationModelInputWidget &) = delete;

	void updateInput();

private slots:
	void on_comboBoxType_currentIndexChanged(int index);
	void on_timeEditStart_editingFinished();
	void on_timeEditEnd_editingFinished();
	void on_pushButtonResidentialDefaults_clicked();
	void on_pushButtonCommercialDefaults_clicked();
	void on_lineEditBaseVentilationRate_editingFinished();
	void on_lineEditBaseVentilationRateDIN_editingFinished();
	void on_lineEditBaseVentilationRateDINNight_editingFinished();
	void on_lineEditMinRoomTemperature_editingFinished();
	void on_lineEditMinRoomTemperatureDay_editingFinished();
	void on_lineEditMinRoomTemperatureNight_editingFinished();
	void on_lineEditTemperatureDifferenceDay_editingFinished();
	void on_lineEditTemperatureDifferenceNight_editingFinished();

private:
	/*! Stores both times when the start lies before the end; colours both edits. */
	void checkOccupancyTimes();
	/*! Writes the defaults; the day cycles get 3 1/h from firstHour to lastHour, 5 1/h else. */
	void applyDefaults(double baseRate, double baseRateNight, int firstHour, int lastHour, int startHour, int endHour);
	/*! Commits field into target; shows the value in the twin field (may be null). */
	void commit(Pavix::ValidatingLineEdit * field, Pavix::ValidatingLineEdit * twin, double & target);

	std::unique_ptr<Ui::NaturalVentilationModelInputWidget>	m_ui;
	MV::NaturalVentilationModel				*m_model;
	MV::Room								*m_room;
};

#endif // NaturalVentilationModelInputWidgetH
