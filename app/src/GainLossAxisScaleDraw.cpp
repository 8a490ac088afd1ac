/*
 * Lets Qwt paint the axis line and ticks, then writes two translated captions where the tick
 * labels would go.
 */
#include "GainLossAxisScaleDraw.h"

#include <QPainter>
#include <QPalette>

void GainLossAxisScaleDraw::draw(QPainter * painter, const QPalette & palette) const {
	QwtAbstractScaleDraw::draw(painter, palette);
	// Slot edges in painter coordinates; centring between -0.5 and 0.5 puts the first caption at x
	// = 0.
	const QPointF a = labelPosition(-0.5);
	const QPointF b = labelPosition(0.5);
	const QPointF c = labelPosition(1.5);
	painter->save();
	painter->setPen(palette.color(QPalette::Text));
	painter->drawText(QRect(int(a.x()), int(a.y() - 4), int(b.x() - a.x()), 20), Qt::AlignHCenter | Qt::AlignTop, tr("Gains"));
	painter->drawText(QRect(int(b.x()), int(b.y() - 4), int(c.x() - b.x()), 20), Qt::AlignHCenter | Qt::AlignTop, tr("Losses"));
	painter->restore();
}


// Stays empty because the base draw calls it for major ticks and would print their values.
void GainLossAxisScaleDraw::drawLabel(QPainter * /*painter*/, double /*value*/) const {
}
