/*
 * Paints a rectangle in layers: fill and outline by the base class, then the hatching, the side
 * edges and a selection outline. The hatching type picks one or two of the functions of
 * Pavix_Hatching.h, which draw with the painter's current pen, so m_hatchPen is set before them.
 * Each save() has its restore(), so that no pen or brush carries over into the next step.
 */
#include "Pavix_GraphicsRectItemWithHatch.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>

#include "Pavix_Hatching.h"

namespace Pavix {

GraphicsRectItemWithHatch::GraphicsRectItemWithHatch(HatchingType type, double distance) :
	QGraphicsRectItem(nullptr),
	m_hatchingType(type),
	m_hatchDistance(distance),
	m_hatchPen(QBrush(Qt::black), 1, Qt::SolidLine)
{
}


GraphicsRectItemWithHatch::~GraphicsRectItemWithHatch() = default;


void GraphicsRectItemWithHatch::setHatchPen(const QPen & pen) {
	m_hatchPen = pen;
	update(boundingRect());
}


void GraphicsRectItemWithHatch::paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) {
	// option is const, so the selected flag is cleared in a copy; with the flag set, the base
	// class would draw its dashed frame.
	QStyleOptionGraphicsItem opt(*option);
	const bool selected = (opt.state & QStyle::State_Selected);
	opt.state &= ~QStyle::State_Selected;
	QGraphicsRectItem::paint(painter, &opt, widget);

	const QRectF r = rect();
	if (m_hatchingType != HT_NONE) {
		painter->save();
		painter->setPen(m_hatchPen);
		painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
		switch (m_hatchingType) {
			case HT_LINES_HORIZONTAL:				drawHorizontalLines(painter, r, m_hatchDistance); break;
			case HT_LINES_VERTICAL:					drawVerticalLines(painter, r, m_hatchDistance); break;
			case HT_LINES_OBLIQUE_LEFT_TO_RIGHT:	drawLinesObliqueLeftToRight(painter, r, m_hatchDistance); break;
			case HT_LINES_OBLIQUE_RIGHT_TO_LEFT:	drawLinesObliqueRightToLeft(painter, r, m_hatchDistance); break;
			case HT_CROSS_OBLIQUE:
				drawLinesObliqueLeftToRight(painter, r, m_hatchDistance);
				drawLinesObliqueRightToLeft(painter, r, m_hatchDistance);
				break;
			case HT_CROSS_RECTANGULAR:
				drawHorizontalLines(painter, r, m_hatchDistance);
				drawVerticalLines(painter, r, m_hatchDistance);
				break;
			case HT_INSULATION:						drawInsulationHatch(painter, r, m_hatchDistance, m_rotated); break;
			default: break;
		}
		painter->restore();
		// the side edges again over the hatching
		painter->save();
		// Horizontal and oblique lines end on the left and right edges and would otherwise show on
		// top of the outline there.
		painter->setPen(pen());
		painter->setBrush(Qt::NoBrush);
		painter->drawLine(QLineF(r.x(), r.y(), r.x(), r.y() + r.height()));
		painter->drawLine(QLineF(r.x() + r.width(), r.y(), r.x() + r.width(), r.y() + r.height()));
		painter->restore();
	}

	if (selected) {
		painter->save();
		QPen p(pen());
		// Three times the item's own width: a pen of 2 gives an outline of 6.
		p.setWidthF(3*p.widthF());
		p.setColor(Qt::black);
		painter->setPen(p);
		painter->setBrush(Qt::NoBrush);
		painter->drawRect(r);
		painter->restore();
	}
}

} // namespace Pavix
