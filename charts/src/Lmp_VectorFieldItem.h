#ifndef Lmp_VectorFieldItemH
#define Lmp_VectorFieldItemH

#include <memory>

#include <QBrush>
#include <QPen>
#include <QSizeF>
#include <QVector>

#include <qwt_interval.h>
#include <qwt_plot_seriesitem.h>
#include <qwt_series_store.h>

#include "Lmp_VectorFieldSample.h"

class QwtColorMap;

namespace LMP {

class VectorFieldSymbol;

/*! Plot item of a field of arrows: one arrow per sample at its position, in the
	direction of its components, long and coloured by its magnitude. Optionally the
	vectors are thinned to a raster of the canvas, one averaged arrow per raster cell.
*/
class VectorFieldItem : public QwtPlotSeriesItem, public QwtSeriesStore<VectorFieldSample> {
public:
	/*! Which point of the arrow lies at the sample position. */
	enum IndicatorOrigin {
		OriginHead		= 0,
		OriginTail		= 1,
		OriginCenter	= 2
	};
	enum PaintAttribute {
		/*! One averaged arrow per raster cell of the canvas. */
		FilterVectors	= 0x01
	};
	enum MagnitudeMode {
		/*! Arrow colour from the colour map over the magnitude range. */
		MagnitudeAsColor	= 0x01,
		/*! Arrow length from the magnitude (else all arrows are equally long). */
		MagnitudeAsLength	= 0x02
	};

	/*! Rtti of the item. */
	static const int Rtti_PlotVectorField = QwtPlotItem::Rtti_PlotUserItem + 21;

	explicit VectorFieldItem(const QString & title = QString());
	~VectorFieldItem() override;

	int rtti() const override { return Rtti_PlotVectorField; }

	void setPaintAttribute(PaintAttribute attribute, bool on = true);
	bool testPaintAttribute(PaintAttribute attribute) const { return (m_paintAttributes & attribute) != 0; }
	void setMagnitudeMode(MagnitudeMode mode, bool on = true);
	bool testMagnitudeMode(MagnitudeMode mode) const { return (m_magnitudeModes & mode) != 0; }

	/*! Null keeps the current symbol. */
	void setSymbol(std::unique_ptr<LMP::VectorFieldSymbol> symbol);
	const LMP::VectorFieldSymbol * symbol() const { return m_symbol.get(); }
	void setPen(const QPen & pen);
	const QPen & pen() const { return m_pen; }
	void setBrush(const QBrush & brush);
	const QBrush & brush() const { return m_brush; }
	/*! Raster cell in pixels for the thinning. */
	void setRasterSize(const QSizeF & size);
	QSizeF rasterSize() const { return m_rasterSize; }
	void setIndicatorOrigin(IndicatorOrigin origin);
	IndicatorOrigin indicatorOrigin() const { return m_indicatorOrigin; }

	void setSamples(const QVector<VectorFieldSample> & samples);

	void setColorMap(std::unique_ptr<QwtColorMap> colorMap);
	const QwtColorMap * colorMap() const { return m_colorMap.get(); }
	/*! Magnitudes the colour map spreads over; invalid: those of the samples. */
	void setMagnitudeRange(const QwtInterval & range);
	QwtInterval magnitudeRange() const { return m_magnitudeRange; }
	/*! Pixels per unit of magnitude. */
	void setMagnitudeScaleFactor(double factor);
	double magnitudeScaleFactor() const { return m_magnitudeScaleFactor; }

	/*! Length in pixels of the arrow of a magnitude. */
	virtual double arrowLength(double magnitude) const;

	QRectF boundingRect() const override;
	void drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap, const QRectF & canvasRect,
					int from, int to) const override;
	QwtGraphic legendIcon(int index, const QSizeF & size) const override;

protected:
	/*! Draws one arrow at the pixel position for the components (plot units). */
	virtual void drawSymbol(QPainter * painter, const QPointF & pos, double vx, double vy, bool xInverted,
							bool yInverted, const QwtInterval & range) const;

private:
	QwtInterval colorRange() const;

	int						m_paintAttributes;
	int						m_magnitudeModes;
	std::unique_ptr<LMP::VectorFieldSymbol>	m_symbol;
	QPen					m_pen;
	QBrush					m_brush;
	QSizeF					m_rasterSize;
	IndicatorOrigin			m_indicatorOrigin;
	std::unique_ptr<QwtColorMap>	m_colorMap;
	QwtInterval				m_magnitudeRange;
	double					m_magnitudeScaleFactor;
};

} // namespace LMP

#endif // Lmp_VectorFieldItemH
