#ifndef Lmp_LegendItemH
#define Lmp_LegendItemH

#include <qwt_plot_legenditem.h>

namespace LMP {

/*! Legend drawn inside the canvas, with a margin of 4 pixels. */
class LegendItem : public QwtPlotLegendItem {
public:
	LegendItem();
	~LegendItem() override;
};

} // namespace LMP

#endif // Lmp_LegendItemH
