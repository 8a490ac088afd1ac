#ifndef EnergyRequirementAnnualPlotH
#define EnergyRequirementAnnualPlotH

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

/*! One stacked bar of the annual heating, cooling and supply air cooling energy. */
class EnergyRequirementAnnualPlot : public QwtPlot {
	Q_OBJECT
public:
	explicit EnergyRequirementAnnualPlot(QWidget * parent = nullptr);

	/*! Annual energies of the run in kWh, or per m2 of floor area when the setting asks for
		it and the room has a floor area; hides the bar without complete results. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);
	/*! Axis title and picker unit for values per floor area or absolute ones. */
	void updateAxisUnits(bool perFloorArea);

	QColor seriesColor(int index) const;
	QwtColumnSymbol * createColumnSymbol(int index) const;

	QwtPlotMultiBarChart * barChart() const { return m_barChart; }
	TimePlotPicker * picker() const { return m_picker; }

private:
	QwtPlotMultiBarChart	*m_barChart;
	TimePlotPicker			*m_picker;
	QwtLegend				*m_legend;
};

#endif // EnergyRequirementAnnualPlotH
