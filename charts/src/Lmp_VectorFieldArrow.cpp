/*
 * Builds the outline of a filled arrow along the positive x axis from the length last given to
 * setLength. It relies on the caller to position and turn the painter.
 */
#include "Lmp_VectorFieldArrow.h"

#include <algorithm>

#include <QPainter>
#include <QPolygonF>

namespace LMP {

VectorFieldArrow::VectorFieldArrow(qreal headWidth, qreal tailWidth) :
	m_headWidth(headWidth),
	m_tailWidth(tailWidth)
{
}


void VectorFieldArrow::paint(QPainter * painter) const {
	if (m_length <= 0)
		return;
	// short arrows keep a head in proportion
	const qreal head = std::min(m_headWidth, 0.5 * m_length);
	// With length 40 and head 6 the neck is at 34; with length 4 the head shrinks to 2.
	const qreal headHalf = head / 2;
	const qreal tailHalf = std::min(m_tailWidth, head) / 2;
	const qreal neck = m_length - head;
	QPolygonF p;
	p << QPointF(0, -tailHalf) << QPointF(neck, -tailHalf) << QPointF(neck, -headHalf) << QPointF(m_length, 0)
	  << QPointF(neck, headHalf) << QPointF(neck, tailHalf) << QPointF(0, tailHalf);
	painter->drawPolygon(p);
}

} // namespace LMP
