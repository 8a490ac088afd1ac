#ifndef HourlyLoadsPlotH
#define HourlyLoadsPlotH

#include <vector>

#include <qwt_plot.h>

class QColor;
class QwtLegend;
class QwtPlotPanner;
class PlotCurveWithFramedLegendIcon;
class PlotZoomer;
class TimePlotPicker;

/*! What the hourly load plots share: a year axis, curves switched through a checkable
	legend, zoomer, panner and picker, and a value range found from the curves. */
class HourlyLoadsPlot : public QwtPlot {
	Q_OBJECT
public:
	/*! Year on the x axis, -300 to 300 on the left axis, and that as zoom base. */
	void resetPlotAxes();

	PlotCurveWithFramedLegendIcon * curve(int index) const { return m_curves[static_cast<std::size_t>(index)]; }
	QwtLegend * legend() const { return m_legend; }
	PlotZoomer * zoomer() const { return m_zoomer; }
	TimePlotPicker * picker() const { return m_picker; }
	/*! Smallest and largest value after the start value, found by the last update (0 when none is below or above 0). */
	double minValue() const { return m_minValue; }
	double maxValue() const { return m_maxValue; }

public slots:
	/*! Shows or hides the curve whose legend entry sent the signal. */
	void setQwtCurveVisible(bool on);

protected:
	/*! The common set-up; the plot's title and left axis title are rich text. */
	HourlyLoadsPlot(QWidget * parent, const QString & title, const QString & axisTitle,
					const QString & zoomerUnit, const QString & pickerUnit);

	/*! A hidden curve with a solid pen of the colour, attached. */
	PlotCurveWithFramedLegendIcon * createCurve(const QString & title, const QColor & color);
	/*! Checks (or unchecks) the legend entry of the curve and connects it to setQwtCurveVisible. */
	void connectLegendEntry(int index, bool checked);
	/*! Left axis title and units of zoomer and picker. */
	void setUnits(const QString & axisTitle, const QString & zoomerUnit, const QString & pickerUnit);
	/*! Without results: every curve hidden, at once. */
	void hideCurves();
	/*! Each curve with a legend entry is shown when its entry is checked. */
	void showCheckedCurves();
	/*! Extremes of the first n outputs (logged as "Min/Max <quantity>"), zoom base from all
		curves and value axis from the visible ones, each widened by margin; replots. */
	void applyValueRange(std::size_t n, double margin, const char * functionId, const char * quantity);

	std::vector<PlotCurveWithFramedLegendIcon *>	m_curves;
	QwtLegend										*m_legend;
	PlotZoomer										*m_zoomer;
	QwtPlotPanner									*m_panner;
	TimePlotPicker									*m_picker;
	double											m_minValue;
	double											m_maxValue;
};

#endif // HourlyLoadsPlotH
