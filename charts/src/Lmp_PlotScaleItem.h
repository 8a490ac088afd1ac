#ifndef Lmp_PlotScaleItemH
#define Lmp_PlotScaleItemH

#include <qwt_plot_scaleitem.h>

namespace LMP {

/*! Tick marks only, drawn inside one canvas edge and pointing inwards. */
class PlotScaleItem : public QwtPlotScaleItem {
public:
	explicit PlotScaleItem(QwtScaleDraw::Alignment alignment);

	void draw(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
			  const QRectF & canvasRect) const override;
};

} // namespace LMP

#endif // Lmp_PlotScaleItemH
