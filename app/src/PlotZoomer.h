#ifndef PlotZoomerH
#define PlotZoomerH

#include <QString>

#include <qwt_plot_zoomer.h>

/*! Rectangle zoomer of the hourly plots: a left-button drag zooms in, a right click
	goes back one level, Shift with a right click returns to the zoom base. Where no
	level is left, a right click opens the plot's context menu (PlotExportMenu). While a
	rectangle is dragged its tracker shows date, time and value (see TimePlotPicker).
*/
class PlotZoomer : public QwtPlotZoomer {
	Q_OBJECT
public:
	PlotZoomer(int xAxis, int yAxis, QWidget * canvas);

	void setUnit(const QString & unit) { m_unit = unit; }
	const QString & unit() const { return m_unit; }

	/*! Date, time and value at pos (x in days, y value), counted like the picker's. */
	QwtText trackerTextF(const QPointF & pos) const override;

	/*! Debug help: logs the current scale rectangle. */
	void dumpScaleRect() const;

private:
	QString		m_unit;
};

#endif // PlotZoomerH
