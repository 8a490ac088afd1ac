/*
 * Paints a framed box and then the text over it. The box is the text's bounding rectangle widened
 * by m_margin on each side: with a margin of 2, 40 by 20 becomes 44 by 24.
 */
#include "Pavix_GraphicsTextItemInRect.h"

#include <QPainter>

namespace Pavix {

GraphicsTextItemInRect::GraphicsTextItemInRect(const QString & text, QGraphicsItem * parent) :
	QGraphicsTextItem(text, parent)
{
}


GraphicsTextItemInRect::~GraphicsTextItemInRect() = default;


void GraphicsTextItemInRect::paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) {
	const QRectF box = boundingRect().adjusted(-m_margin, -m_margin, m_margin, m_margin);
	painter->save();
	painter->setPen(m_framePen);
	painter->setBrush(m_boxColor);
	painter->drawRect(box);
	painter->restore();
	QGraphicsTextItem::paint(painter, option, widget);
}

} // namespace Pavix
