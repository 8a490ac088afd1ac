/*
 * ORs IgnoreFrames into the caller's options before the base class computes the layout.
 */
#include "Lmp_PlotLayout.h"

namespace LMP {

void PlotLayout::activate(const QwtPlot * plot, const QRectF & plotRect, Options options) {
	QwtPlotLayout::activate(plot, plotRect, options | QwtPlotLayout::IgnoreFrames);
}

} // namespace LMP
