#ifndef Lmp_LegendItemH
#define Lmp_LegendItemH

#include <qwt_plot_legenditem.h>

namespace LMP {

/*! Legend drawn inside the canvas, with a margin of 4 pixels. It keeps its own
	horizontal and vertical distance from the canvas edges of its alignment (Qwt's
	item has only one distance for both directions); a centred direction has none.
*/
class LegendItem : public QwtPlotLegendItem {
public:
	LegendItem();
	~LegendItem() override;

	/*! Distance in pixels from the edge the alignment names, per direction. */
	void setOffsetInCanvas(Qt::Orientations orientations, int offset);
	int offsetInCanvas(Qt::Orientation orientation) const;

	QRect geometry(const QRectF & canvasRect) const override;

private:
	int		m_offsetX;
	int		m_offsetY;
};

} // namespace LMP

#endif // Lmp_LegendItemH
