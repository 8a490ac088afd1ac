#ifndef Lmp_OverlayH
#define Lmp_OverlayH

#include <qwt_widget_overlay.h>

namespace LMP {

class LegendItemMover;

/*! Transparent widget above the canvas on which a dragged legend is drawn. */
class Overlay : public QwtWidgetOverlay {
public:
	Overlay(QWidget * parent, LMP::LegendItemMover * mover);

protected:
	QRegion maskHint() const override;
	void drawOverlay(QPainter * painter) const override;

private:
	LMP::LegendItemMover *	m_mover;
};

} // namespace LMP

#endif // Lmp_OverlayH
