#ifndef ThermalLoadsAnnualPlotH
#define ThermalLoadsAnnualPlotH

#include <QColor>

#include <qwt_plot.h>

class QwtColumnSymbol;
class QwtLegend;
class QwtPlotMultiBarChart;
class TimePlotPicker;

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! Two stacked bars, the annual gains and the annual losses of the room, one segment per
	kind of heat flow (with the enthalpy flows of the moisture balance when it is on). */
class ThermalLoadsAnnualPlot : public QwtPlot {
	Q_OBJECT
public:
	explicit ThermalLoadsAnnualPlot(QWidget * parent = nullptr);

	/*! Annual energies of the run in kWh, or per m2 of floor area when the setting asks for
		it and the room has a floor area; hides the bars without complete results. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);
	/*! Axis title and picker unit for values per floor area or absolute ones. */
	void updateAxisUnits(bool perFloorArea);
	/*! The nine series titles, and the two enthalpy series with moisture. */
	void setSeriesTitles(bool withMoisture);

	QColor seriesColor(int index) const;
	QwtColumnSymbol * createColumnSymbol(int index) const;

	QwtPlotMultiBarChart * barChart() const { return m_barChart; }
	TimePlotPicker * picker() const { return m_picker; }

private:
	QwtPlotMultiBarChart	*m_barChart;
	TimePlotPicker			*m_picker;
	QwtLegend				*m_legend;
};

#endif // ThermalLoadsAnnualPlotH
