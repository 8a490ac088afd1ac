#ifndef Lmp_PlotPannerH
#define Lmp_PlotPannerH

#include <qwt_plot_panner.h>

namespace LMP {

/*! Pans the chart and writes the new axis ranges (autoscale off) into its model;
	without a model a pan does nothing. */
class PlotPanner : public QwtPlotPanner {
	Q_OBJECT
public:
	explicit PlotPanner(QWidget * canvas);

protected slots:
	void moveCanvas(int dx, int dy) override;
};

} // namespace LMP

#endif // Lmp_PlotPannerH
