#ifndef Lmp_PlotRescalerH
#define Lmp_PlotRescalerH

#include <qwt_plot_rescaler.h>

namespace LMP {

class Chart;

/*! Keeps the bottom and the left axis proportional to each other in the ratio of
	their units, with the adjusted axis shifted by m_offset. */
class PlotRescaler : public QwtPlotRescaler {
public:
	explicit PlotRescaler(LMP::Chart * chart);

	/*! true adjusts the left y axis to the bottom one, false the bottom to the left. */
	void setAdjustingLeftAxis(bool adjustLeft);

	/*! Added to both limits of the adjusted axis (the model minimum of the proportional axis). */
	double	m_offset;

protected:
	QwtInterval syncScale(int axis, const QwtInterval & reference, const QSize & size) const override;

private:
	LMP::Chart *	m_chart;
};

} // namespace LMP

#endif // Lmp_PlotRescalerH
