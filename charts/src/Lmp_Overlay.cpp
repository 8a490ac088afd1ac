/*
 * Passes the overlay's mask and painting on to the mover, which is called unchecked and so must be
 * non-null and alive.
 */
#include "Lmp_Overlay.h"

#include "Lmp_LegendItemMover.h"

namespace LMP {

Overlay::Overlay(QWidget * parent, LMP::LegendItemMover * mover) :
	QwtWidgetOverlay(parent),
	m_mover(mover)
{
	setMaskMode(QwtWidgetOverlay::MaskHint);
}


QRegion Overlay::maskHint() const {
	return m_mover->maskHint();
}


void Overlay::drawOverlay(QPainter * painter) const {
	m_mover->drawOverlay(painter);
}

} // namespace LMP
