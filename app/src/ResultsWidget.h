#ifndef ResultsWidgetH
#define ResultsWidgetH

#include <QWidget>

class QLabel;
class QTabWidget;
class EN15251Plot;
class EnergyRequirementAnnualPlot;
class MoistureLoadsHourlyPlot;
class RadiationPlot;
class ResultsTabWidgetDIN4108;
class TemperaturePlot;
class ThermalLoadsAnnualPlot;
class ThermalLoadsHourlyPlot;
class ThermalLoadsMonthlyPlot;

namespace MV {
	class Climate;
	class MorvaneModel;
	class OutputManager;
}

/*! The results of the last run: temperature, comfort, summary, radiation, hourly thermal
	and moisture loads, monthly and annual balances, one tab each. The view keeps no
	results; each page shows what it is handed or its empty state. */
class ResultsWidget : public QWidget {
	Q_OBJECT
public:
	explicit ResultsWidget(QWidget * parent = nullptr);

	/*! Hands a run to every page; the moisture tab is shown only when the room of the
		run balances moisture. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);
	/*! Hands the climate to the temperature and radiation plots. */
	void updateLoads(const MV::Climate * climate);
	/*! A note above the summary of the "Results" page, such as why there are no results;
		hidden when empty. */
	void setRunNote(const QString & note);
	void setAlbedo(double albedo);
	void setUserRadiationFlag(bool on);

	/*! What the results of a run with the moisture balance say when its room air passed
		saturation: the hours above 100 %, the first of them, the highest value and its time,
		why they are not physical and what helps; empty for a run that stayed below. */
	static QString saturationNoteText(const MV::MorvaneModel * model, const MV::OutputManager * outputs);

	QTabWidget * tabWidget() const { return m_tabWidget; }
	/*! The note of the "Results" page on room air above saturation; hidden when there is none. */
	QLabel * saturationNote() const;
	TemperaturePlot * temperaturePlot() const { return m_temperaturePlot; }
	EN15251Plot * en15251Plot() const { return m_en15251Plot; }
	RadiationPlot * radiationPlot() const { return m_radiationPlot; }
	ThermalLoadsHourlyPlot * thermalLoadsHourlyPlot() const { return m_thermalLoadsHourlyPlot; }
	MoistureLoadsHourlyPlot * moistureLoadsHourlyPlot() const { return m_moistureLoadsHourlyPlot; }
	ThermalLoadsMonthlyPlot * thermalLoadsMonthlyPlot() const { return m_thermalLoadsMonthlyPlot; }
	ThermalLoadsAnnualPlot * thermalLoadsAnnualPlot() const { return m_thermalLoadsAnnualPlot; }
	EnergyRequirementAnnualPlot * energyRequirementAnnualPlot() const { return m_energyRequirementAnnualPlot; }
	ResultsTabWidgetDIN4108 * resultsTabWidget() const { return m_resultsTabWidget; }

private:
	QTabWidget						*m_tabWidget;
	TemperaturePlot					*m_temperaturePlot;
	EN15251Plot						*m_en15251Plot;
	RadiationPlot					*m_radiationPlot;
	ThermalLoadsHourlyPlot			*m_thermalLoadsHourlyPlot;
	MoistureLoadsHourlyPlot			*m_moistureLoadsHourlyPlot;
	ThermalLoadsMonthlyPlot			*m_thermalLoadsMonthlyPlot;
	ThermalLoadsAnnualPlot			*m_thermalLoadsAnnualPlot;
	EnergyRequirementAnnualPlot		*m_energyRequirementAnnualPlot;
	ResultsTabWidgetDIN4108			*m_resultsTabWidget;
	/*! Where the moisture tab was created and is put back. */
	int								m_indexMoistureTab;
};

#endif // ResultsWidgetH
