#include "Lmp_LegendItem.h"

namespace LMP {

LegendItem::LegendItem() :
	m_offsetX(10),
	m_offsetY(10)
{
	setMargin(4);
	// the offsets replace Qwt's distance, which would apply to both directions
	setBorderDistance(0);
}


LegendItem::~LegendItem() {
}


void LegendItem::setOffsetInCanvas(Qt::Orientations orientations, int offset) {
	bool changed = false;
	if ((orientations & Qt::Horizontal) && offset != m_offsetX) {
		m_offsetX = offset;
		changed = true;
	}
	if ((orientations & Qt::Vertical) && offset != m_offsetY) {
		m_offsetY = offset;
		changed = true;
	}
	if (changed)
		itemChanged();
}


int LegendItem::offsetInCanvas(Qt::Orientation orientation) const {
	return orientation == Qt::Horizontal ? m_offsetX : m_offsetY;
}


QRect LegendItem::geometry(const QRectF & canvasRect) const {
	// Qwt places the item at distance 0 from the edges of its alignment
	QRect r = QwtPlotLegendItem::geometry(canvasRect);
	const Qt::Alignment a = alignment();
	if (!(a & Qt::AlignHCenter))
		r.translate((a & Qt::AlignRight) ? -m_offsetX : m_offsetX, 0);
	if (!(a & Qt::AlignVCenter))
		r.translate(0, (a & Qt::AlignBottom) ? -m_offsetY : m_offsetY);
	return r;
}

} // namespace LMP
