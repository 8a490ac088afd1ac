#ifndef Lmp_PlotPickerTextH
#define Lmp_PlotPickerTextH

#include <QBrush>
#include <QPoint>
#include <QString>

#include <qwt_picker.h>
#include <qwt_text.h>

class QwtPlot;

namespace LMP {

class ChartAxis;

/*! Text of the axis values under the mouse with their units; the second base of the
	chart's zoomer, picker and curve tracker. The chart writes the unit texts.
*/
class PlotPickerText {
public:
	/*! xAxis (not owned, may be null) gives date labels on a date-time axis. */
	explicit PlotPickerText(const LMP::ChartAxis * xAxis);
	virtual ~PlotPickerText() = default;

	/*! The values at the canvas position pos: x only for a horizontal line, y (and the
		right y when that axis has a unit) for a vertical line, else x, y (and right y).
		With a value unit and a colour grid as first series of the chart, x, y and the
		grid value (x and y where the grid has none). Empty while m_enabled is false. */
	QwtText composeTrackerText(const QwtPlot * plot, QwtPicker::RubberBand rubberBand, const QPoint & pos) const;

	/*! The tracker text as it is drawn over the curves: composeTrackerText on the
		background of the chart's labels. */
	QwtText labelledTrackerText(const QwtPlot * plot, QwtPicker::RubberBand rubberBand, const QPoint & pos) const;
	/*! What texts over the canvas are drawn on (the curve tracker's box too): white,
		letting the curves below shimmer through. */
	static QBrush labelBackground();

	/*! Whether the right y axis has a unit text (empty or "undefined" mean none). */
	bool rightAxisInUse() const;
	/*! Whether a colour-grid value is shown (empty or "undefined" mean none). */
	bool valueInUse() const;

	QString					m_xUnit;
	QString					m_yLeftUnit;
	/*! Empty or "undefined": no right axis value. */
	QString					m_yRightUnit;
	/*! Empty or "undefined": no colour-grid value. */
	QString					m_valueUnit;
	bool					m_enabled;
	const LMP::ChartAxis *	m_xAxis;
};

} // namespace LMP

#endif // Lmp_PlotPickerTextH
