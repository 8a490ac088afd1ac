#ifndef MoistureLoadsHourlyPlotH
#define MoistureLoadsHourlyPlotH

#include <vector>

#include <qwt_plot.h>

class QColor;
class QwtLegend;
class QwtPlotPanner;
class PlotCurveWithFramedLegendIcon;
class PlotZoomer;
class TimePlotPicker;

namespace MV {
	class MorvaneModel;
	class OutputManager;
}

/*! The moisture flows of the room at every hourly output in g/h: sources to the room
	positive, losses negative. Curves are shown and hidden through the checkable legend. */
class MoistureLoadsHourlyPlot : public QwtPlot {
	Q_OBJECT
public:
	enum Curves {
		WallSurfaces,
		MechanicalVentilation,
		NaturalVentilation,
		InnerLoads,
		Dehumidification,
		NUM_CURVES
	};

	explicit MoistureLoadsHourlyPlot(QWidget * parent = nullptr);

	/*! Year on the x axis, -300 to 300 on the left axis, and that as zoom base. */
	void resetPlotAxes();
	/*! Fills the curves from a run; hides them without complete results. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);
	/*! Axis title and units for values per floor area or absolute ones. */
	void updateAxisUnits(bool perFloorArea);

	PlotCurveWithFramedLegendIcon * curve(int index) const { return m_curves[static_cast<std::size_t>(index)]; }
	QwtLegend * legend() const { return m_legend; }
	PlotZoomer * zoomer() const { return m_zoomer; }
	TimePlotPicker * picker() const { return m_picker; }
	double minValue() const { return m_minValue; }
	double maxValue() const { return m_maxValue; }

public slots:
	/*! Shows or hides the curve whose legend entry sent the signal. */
	void setQwtCurveVisible(bool on);

private:
	PlotCurveWithFramedLegendIcon * createCurve(const QString & title, const QColor & color);

	std::vector<PlotCurveWithFramedLegendIcon *>	m_curves;
	QwtLegend										*m_legend;
	PlotZoomer										*m_zoomer;
	QwtPlotPanner									*m_panner;
	TimePlotPicker									*m_picker;
	double											m_minValue;
	double											m_maxValue;
};

#endif // MoistureLoadsHourlyPlotH
