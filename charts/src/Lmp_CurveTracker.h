#ifndef Lmp_CurveTrackerH
#define Lmp_CurveTrackerH

#include <qwt_plot_picker.h>

#include "Lmp_PlotPickerText.h"

namespace LMP {

class ChartAxis;

/*! Follows the mouse over the canvas with a vertical line and shows the values at
	the mouse position, while the chart has it switched on (visible).
*/
class CurveTracker : public QwtPlotPicker, public PlotPickerText {
public:
	CurveTracker(QWidget * canvas, const LMP::ChartAxis * xAxis);

	bool isVisible() const { return m_visible; }
	void setVisible(bool visible);
	char numberFormat() const { return m_numberFormat; }
	/*! A QString::arg format letter for the curve values. */
	void setNumberFormat(char format) { m_numberFormat = format; }
	int numberPrecision() const { return m_numberPrecision; }
	void setNumberPrecision(int precision) { m_numberPrecision = precision; }

	/*! The x and left y values at the tracker position; empty without a plot. */
	virtual QwtText title() const;

protected:
	QwtText trackerText(const QPoint & pos) const override;
	void drawTracker(QPainter * painter) const override;

private:
	bool	m_visible;
	char	m_numberFormat;
	int		m_numberPrecision;
};

} // namespace LMP

#endif // Lmp_CurveTrackerH
