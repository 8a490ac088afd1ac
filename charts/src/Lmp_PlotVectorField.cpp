/*
 * Draws vector arrows, limited in length, over construction lines. setArrowAttributes sets the
 * symbol, the limits and the scale together, and arrowLength applies the limits to the length the
 * base class computes. drawSeries paints the lines before it hands over to the base class, so the
 * arrows end up on top.
 */
#include "Lmp_PlotVectorField.h"

#include <algorithm>

#include <QPainter>

#include <qwt_scale_map.h>

#include "Lmp_ConstructionLinePainter.h"
#include "Lmp_VectorFieldArrow.h"
#include "Lmp_VectorFieldThinArrow.h"

namespace LMP {

PlotVectorField::PlotVectorField(const QString & title) :
	VectorFieldItem(title),
	m_constructionLines(ZEP::Unit(1)),
	m_constructionLinePen(QPen(Qt::black)),
	m_maxArrowLength(50.0),
	m_minArrowLength(0.0)
{
	setRenderHint(QwtPlotItem::RenderAntialiased, true);
}


double PlotVectorField::arrowLength(double magnitude) const {
	const double length = VectorFieldItem::arrowLength(magnitude);
	// Has to come before the minimum, which would otherwise give a zero vector an arrow.
	if (length == 0)
		return 0;
	// With limits 5 and 50 a length of 3 becomes 5 and one of 80 becomes 50. The minimum is tested
	// first and wins should it exceed the maximum.
	if (length < m_minArrowLength)
		return m_minArrowLength;
	return std::min(length, m_maxArrowLength);
}


void PlotVectorField::setArrowAttributes(bool thinArrow, double maxLength, double minLength, double scaleFactor) {
	if (thinArrow)
		setSymbol(std::make_unique<VectorFieldThinArrow>(6.0));
	else
		setSymbol(std::make_unique<VectorFieldArrow>(6.0, 1.0));
	m_maxArrowLength = maxLength;
	m_minArrowLength = minLength;
	setMagnitudeScaleFactor(scaleFactor);
}


void PlotVectorField::setArrowColor(const QColor & color) {
	// Changed as a copy, so that the pen keeps its width and style.
	QPen p = pen();
	p.setColor(color);
	setPen(p);
	QBrush b = brush();
	b.setColor(color);
	setBrush(b);
}


void PlotVectorField::setRasterEnabled(bool enabled) {
	setPaintAttribute(FilterVectors, enabled);
}


void PlotVectorField::drawBoundaryLines(QPainter * painter, const QRectF & canvasRect, const QwtScaleMap & xMap,
										const QwtScaleMap & yMap) const
{
	// a line on the top pixel row is left out, one on the bottom row drawn; vertical
	// lines up to a pen width outside
	const ConstructionLinePainter::Margins margins = { 1.0, 1.0, true };
	ConstructionLinePainter::draw(painter, m_constructionLines, m_constructionLinePen, canvasRect, xMap, yMap, margins);
}


void PlotVectorField::drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
								 const QRectF & canvasRect, int from, int to) const
{
	painter->setRenderHint(QPainter::Antialiasing, false);
	drawBoundaryLines(painter, canvasRect, xMap, yMap);
	painter->setRenderHint(QPainter::Antialiasing, testRenderHint(QwtPlotItem::RenderAntialiased));
	VectorFieldItem::drawSeries(painter, xMap, yMap, canvasRect, from, to);
}

} // namespace LMP
