#ifndef TemperaturePlotH
#define TemperaturePlotH

#include <vector>

#include <qwt_plot.h>

class QwtLegend;
class QwtLegendLabel;
class QwtPlotPanner;
class PlotCurveWithFramedLegendIcon;
class PlotZoomer;
class TimePlotPicker;

namespace MV {
	class Climate;
	class MorvaneModel;
	class OutputManager;
}

/*! Ambient temperature and humidity of the climate over the year and, after a run, the
	room air and operative temperatures (and the room air humidity with moisture balance). */
class TemperaturePlot : public QwtPlot {
	Q_OBJECT
public:
	explicit TemperaturePlot(QWidget * parent = nullptr);

	/*! Year on the x axis, -20 to 60 C on the left axis, and that as zoom base. */
	void resetPlotAxes();
	/*! Takes a copy of the hourly ambient temperature and relative humidity of the climate and
		shows it unless the plot shows a run; an incomplete year is logged and takes the climate
		curves off the plot. */
	void updateLoads(const MV::Climate * climate);
	/*! Shows the room temperatures of a run beside the run's own climate, or hides them
		without complete results and shows the climate of updateLoads() again. */
	void updateResults(const MV::MorvaneModel * model, const MV::OutputManager * outputs);

	PlotCurveWithFramedLegendIcon * ambientTemperatureCurve() const { return m_curveAmbientTemperature; }
	PlotCurveWithFramedLegendIcon * operativeTemperatureCurve() const { return m_curveOperativeTemperature; }
	PlotCurveWithFramedLegendIcon * roomAirTemperatureCurve() const { return m_curveRoomAirTemperature; }
	PlotCurveWithFramedLegendIcon * ambientRelativeHumidityCurve() const { return m_curveAmbientRelativeHumidity; }
	PlotCurveWithFramedLegendIcon * roomAirHumidityCurve() const { return m_curveRoomAirHumidity; }
	/*! The legend entry of the room air humidity curve (looked up afresh, the legend owns it);
		null while the plot shows no room humidity. */
	QwtLegendLabel * roomAirHumidityLegendLabel() const;
	PlotZoomer * zoomer() const { return m_zoomer; }
	TimePlotPicker * picker() const { return m_picker; }

private:
	PlotCurveWithFramedLegendIcon * createCurve(const QString & title, const QColor & color);
	void showHumidity(bool on);
	/*! Ambient curves of one year of hourly values; others take the curves off. The caller
		updates the right axis and replots. */
	void showClimate(const std::vector<double> & temperature, const std::vector<double> & humidity);
	void updateRightAxis();

	QwtLegend						*m_legend;
	PlotCurveWithFramedLegendIcon	*m_curveAmbientTemperature;
	PlotCurveWithFramedLegendIcon	*m_curveOperativeTemperature;
	PlotCurveWithFramedLegendIcon	*m_curveRoomAirTemperature;
	PlotCurveWithFramedLegendIcon	*m_curveAmbientRelativeHumidity;
	PlotCurveWithFramedLegendIcon	*m_curveRoomAirHumidity;
	PlotZoomer						*m_zoomer;
	QwtPlotPanner					*m_panner;
	TimePlotPicker					*m_picker;
	/*! The climate of the last updateLoads() (copies). */
	std::vector<double>				m_climateTemperature;
	std::vector<double>				m_climateHumidity;
	/*! True while the curves of a run are shown. */
	bool							m_showsRun = false;
};

#endif // TemperaturePlotH
