/*
 * Draws bare ticks, without backbone or labels, along a canvas edge. The position is a plot
 * coordinate, so draw() derives it anew from the canvas rectangle and the current maps before the
 * base class paints.
 */
#include "Lmp_PlotScaleItem.h"

#include <qwt_scale_map.h>

#include "Lmp_ScaleDraw.h"

namespace LMP {

PlotScaleItem::PlotScaleItem(QwtScaleDraw::Alignment alignment) :
	QwtPlotScaleItem(alignment, 0.0)
{
	ScaleDraw * d = new ScaleDraw;
	d->setAlignment(alignment);
	d->enableComponent(QwtAbstractScaleDraw::Backbone, false);
	d->enableComponent(QwtAbstractScaleDraw::Labels, false);
	d->setPenWidthF(1.0);
	// The item takes ownership of the scale draw.
	setScaleDraw(d);
}


void PlotScaleItem::draw(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						 const QRectF & canvasRect) const
{
	// the item sits on the canvas edge opposite to where its ticks point
	double pos = 0.0;
	// For a canvas with top 0 and height 200, a bottom scale sits at pixel 0.01 and a top scale at
	// 199.
	switch (scaleDraw()->alignment()) {
		case QwtScaleDraw::BottomScale :
			pos = yMap.invTransform(canvasRect.top() + 0.01); break;
		case QwtScaleDraw::TopScale :
			pos = yMap.invTransform(canvasRect.top() + canvasRect.height() - 1); break;
		case QwtScaleDraw::LeftScale :
			pos = xMap.invTransform(canvasRect.left() + canvasRect.width() - 1); break;
		case QwtScaleDraw::RightScale :
			pos = xMap.invTransform(canvasRect.left() + 0.01); break;
	}
	const_cast<PlotScaleItem *>(this)->setPosition(pos);
	QwtPlotScaleItem::draw(painter, xMap, yMap, canvasRect);
}

} // namespace LMP
