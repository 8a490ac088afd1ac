#ifndef Lmp_PlotVectorFieldH
#define Lmp_PlotVectorFieldH

#include <QColor>
#include <QPen>

#include "Lmp_ConstructionLines2D.h"
#include "Lmp_VectorFieldItem.h"

namespace LMP {

/*! The vector-field item of the chart: arrows within a minimum and maximum length,
	drawn over the construction lines of a cross-section.
*/
class PlotVectorField : public VectorFieldItem {
public:
	explicit PlotVectorField(const QString & title = QString());

	/*! The base's length, limited to the maximum and raised to the minimum; a zero
		vector keeps no arrow. */
	double arrowLength(double magnitude) const override;
	/*! Thin arrows or filled ones, the length limits (pixels) and the pixels per unit
		of magnitude. */
	void setArrowAttributes(bool thinArrow, double maxLength, double minLength, double scaleFactor);
	double maxArrowLength() const { return m_maxArrowLength; }
	double minArrowLength() const { return m_minArrowLength; }

	/*! Pen and brush colour of the arrows. */
	void setArrowColor(const QColor & color);
	QColor arrowColor() const { return brush().color(); }
	/*! Thins the vectors to the raster. */
	void setRasterEnabled(bool enabled);
	bool rasterEnabled() const { return testPaintAttribute(FilterVectors); }

	void setConstructionLines(const TABULA::ConstructionLines2D & lines) { m_constructionLines = lines; }
	const TABULA::ConstructionLines2D & constructionLines() const { return m_constructionLines; }
	void setConstructionLinePen(const QPen & pen) { m_constructionLinePen = pen; }
	const QPen & constructionLinePen() const { return m_constructionLinePen; }
	/*! The construction lines clipped to the canvas rectangle; outer lines twice as wide. */
	void drawBoundaryLines(QPainter * painter, const QRectF & canvasRect, const QwtScaleMap & xMap,
						   const QwtScaleMap & yMap) const;

	/*! Construction lines without antialiasing, the arrows on top. */
	void drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & canvasRect,
					int from, int to) const override;

private:
	TABULA::ConstructionLines2D	m_constructionLines;
	QPen						m_constructionLinePen;
	double						m_maxArrowLength;
	double						m_minArrowLength;
};

} // namespace LMP

#endif // Lmp_PlotVectorFieldH
