#ifndef SchedulePlotH
#define SchedulePlotH

#include <vector>

#include <qwt_plot.h>

class QwtPlotCurve;
class QwtPlotPanner;
class PlotZoomer;
class TimePlotPicker;

/*! The hourly values of one annual schedule as a curve over days 0 to 365, with
	rectangle zoom, panning with the right mouse button, a time/value read-out and the
	context menu that exports the plot (PlotExportMenu).
*/
class SchedulePlot : public QwtPlot {
	Q_OBJECT
public:
	explicit SchedulePlot(QWidget * parent = nullptr);

	/*! Titles the value axis "quantity [unit]", scales it from minimum to maximum, gives
		the unit to zoomer and picker and makes the whole year the zoom base. */
	void setValueAxis(const QString & quantity, const QString & unit, double minimum, double maximum);
	/*! Replaces the curve's points (x in days); both vectors have the same length. */
	void setData(const std::vector<double> & x, const std::vector<double> & y);
	/*! Moves the upper end of the value axis, keeping the unzoomed lower end; resets the zoom. */
	void setMaximum(double maximum);
	/*! Moves the lower end of the value axis; resets the zoom. */
	void setMinimum(double minimum);

	QwtPlotCurve * curve() const { return m_curve; }
	PlotZoomer * zoomer() const { return m_zoomer; }
	QwtPlotPanner * panner() const { return m_panner; }
	TimePlotPicker * picker() const { return m_picker; }

private:
	void setValueRange(double minimum, double maximum);

	QwtPlotCurve	*m_curve;
	PlotZoomer		*m_zoomer;
	QwtPlotPanner	*m_panner;
	TimePlotPicker	*m_picker;
	/*! The value range without zoom. */
	double			m_valueMinimum;
	double			m_valueMaximum;
};

#endif // SchedulePlotH
