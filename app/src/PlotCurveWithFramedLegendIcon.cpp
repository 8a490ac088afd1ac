/*
 * Replaces the legend icon of a Qwt curve by a filled, framed box recorded into a QwtGraphic.
 */
#include "PlotCurveWithFramedLegendIcon.h"

#include <QPainter>

#include <qwt_graphic.h>

PlotCurveWithFramedLegendIcon::PlotCurveWithFramedLegendIcon(const QString & title) :
	QwtPlotCurve(title)
{
}


QwtGraphic PlotCurveWithFramedLegendIcon::legendIcon(int /*index*/, const QSizeF & size) const {
	if (size.width() <= 0 || size.height() <= 0)
		return QwtGraphic();
	QwtGraphic graphic;
	graphic.setDefaultSize(size);
	// Keeps the frame one unit wide when the graphic is drawn at another size.
	graphic.setRenderHint(QwtGraphic::RenderPensUnscaled, true);
	QPainter painter(&graphic);
	painter.setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
	painter.setPen(QPen(Qt::black, 1));
	// The fill comes from the curve's pen, not its brush.
	painter.setBrush(pen().color());
	painter.drawRect(QRectF(0, 0, size.width(), size.height()));
	return graphic;
}
