#ifndef TimePlotPickerH
#define TimePlotPickerH

#include <QString>

#include <qwt_plot_picker.h>

class QDateTime;

/*! Picker of the hourly plots: its tracker shows the calendar date and time of the
	mouse position (x in days of a 365-day year that starts on Monday, 1 January 2001)
	and the value with its unit. The tracker is hidden while a selection is dragged.
*/
class TimePlotPicker : public QwtPlotPicker {
	Q_OBJECT
public:
	TimePlotPicker(int xAxis, int yAxis, QWidget * canvas);

	void setUnit(const QString & unit) { m_unit = unit; }
	const QString & unit() const { return m_unit; }

	/*! Date, time and value at pos (x in days, y value). */
	QwtText trackerTextF(const QPointF & pos) const override;

	/*! Date and time at x days after 1 January 2001 00:00 UTC; whole seconds, and x is
		limited to a range that keeps the conversion defined. */
	static QDateTime dateTimeOfDay(double x);
	/*! Date text, value text (two decimals and unit) or both, as the rubber band asks. */
	static QString trackerLine(QwtPicker::RubberBand rubberBand, const QString & dateText,
							   double value, const QString & unit);

protected:
	void begin() override;
	bool end(bool ok = true) override;

private:
	QString		m_unit;
};

#endif // TimePlotPickerH
