/*
 * Paints an open arrow from three lines along the positive x axis, using the length set
 * beforehand.
 */
#include "Lmp_VectorFieldThinArrow.h"

#include <algorithm>

#include <QPainter>
#include <QPointF>

namespace LMP {

VectorFieldThinArrow::VectorFieldThinArrow(qreal headWidth) :
	m_headWidth(headWidth)
{
}


void VectorFieldThinArrow::paint(QPainter * painter) const {
	if (m_length <= 0)
		return;
	// Length 20 and head 6 give strokes from (20, 0) back to (14, -3) and (14, 3).
	const qreal head = std::min(m_headWidth, 0.5 * m_length);
	const QPointF tip(m_length, 0);
	painter->drawLine(QPointF(0, 0), tip);
	painter->drawLine(tip, QPointF(m_length - head, -head / 2));
	painter->drawLine(tip, QPointF(m_length - head, head / 2));
}

} // namespace LMP
