#ifndef Lmp_PlotLayoutH
#define Lmp_PlotLayoutH

#include <qwt_plot_layout.h>

namespace LMP {

/*! Plot layout that ignores frames, so rendered and shown charts share one layout. */
class PlotLayout : public QwtPlotLayout {
public:
	void activate(const QwtPlot * plot, const QRectF & plotRect, Options options = Options()) override;
};

} // namespace LMP

#endif // Lmp_PlotLayoutH
