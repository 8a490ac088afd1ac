#ifndef ThermalLoadsMonthlyPlotH
#define ThermalLoadsMonthlyPlotH

#include <QColor>
#include <QVariant>

#include <qwt_plot.h>

class QwtColumnSymbol;
class QwtLegend;
class QwtPlotMultiBarChart;
class TimePlotPicker;

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! The monthly energy balance of the room: per month one group of bars, one per heat
	flow, gains positive and losses negative. Series are switched through the legend. */
class ThermalLoadsMonthlyPlot : public QwtPlot {
	Q_OBJECT
public:
	explicit ThermalLoadsMonthlyPlot(QWidget * parent = nullptr);

	/*! Monthly energies of the run in kWh, or per m2 of floor area when the setting asks
		for it and the room has a floor area; hides the bars without complete results. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);
	/*! Axis title and picker unit for values per floor area or absolute ones. */
	void updateAxisUnits(bool perFloorArea);
	/*! Series 0 to 10, and the dehumidification series 11 with the flag; series that stay
		keep the state of their legend entries, a new one is shown and checked. */
	void setSeriesTitles(bool withDehumidification);

	QColor seriesColor(int index) const;
	QwtColumnSymbol * createColumnSymbol(int index) const;

	QwtPlotMultiBarChart * barChart() const { return m_barChart; }
	TimePlotPicker * picker() const { return m_picker; }
	QwtLegend * legend() const { return m_legend; }
	double minValue() const { return m_minValue; }
	double maxValue() const { return m_maxValue; }

public slots:
	/*! Draws or hides series index of the chart. */
	void onLegendChecked(const QVariant & itemInfo, bool on, int index);

private:
	/*! Draws series index or leaves its place in the group empty. */
	void showSeries(int index, bool on);

	QwtPlotMultiBarChart	*m_barChart;
	TimePlotPicker			*m_picker;
	QwtLegend				*m_legend;
	double					m_minValue;
	double					m_maxValue;
};

#endif // ThermalLoadsMonthlyPlotH
