#ifndef Lmp_LineSeriesH
#define Lmp_LineSeriesH

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QSize>
#include <QString>

#include <qwt_plot_curve.h>

#include "Lmp_ChartSeries.h"

namespace LMP {

class PlotCurve;

/*! A line series: a curve drawn from the model's x and y arrays without copying them.
	While locked the curve draws nothing and takes no new arrays.
*/
class LineSeries : public ChartSeries {
	Q_OBJECT
public:
	LineSeries(LMP::Chart * chart, const QString & title, bool splitAtNaN);
	/*! Shows the arrays (which must outlive their use by the curve) in the colour. */
	LineSeries(LMP::Chart * chart, int size, const double * x, const double * y, const QString & title,
			   bool splitAtNaN, const QColor & color);

	int type() const override { return 1; }

	/*! Hands the arrays to the curve; size 0 shows one point at (0, 0). False (arrays
		stored all the same) while locked. */
	bool setData(int size, const double * x, const double * y);

	QPen pen() const;
	void setPen(const QPen & pen);
	int width() const;
	void setLineWidth(int width);
	QColor color() const;
	void setColor(const QColor & color);
	QBrush brush() const;
	/*! Area fill below the curve; no replot. */
	void setBrush(const QBrush & brush);
	/*! A new style drops the brush. */
	void setType(QwtPlotCurve::CurveStyle style);
	void setInverted(bool inverted);
	/*! Fitting is only used for vector output with data reduction, not on screen. */
	void setFitted(bool fitted);
	/*! Sizes not above 0 keep the current width or height. */
	void setLegendIconSize(const QSize & size);
	/*! 0 the curve's own icon, other values line and symbol. */
	void setLegendIconStyle(int style);
	void setLegendIconVisible(bool visible);

	int markerStyle() const { return m_markerStyle; }
	/*! A QwtSymbol::Style, -1 removes the marker. */
	void setMarkerStyle(int style);
	void setMarkerColor(const QColor & color);
	void setMarkerFilled(bool filled);
	void setMarkerSize(unsigned int size);

	PlotCurve * curve() const;
	int size() const { return m_size; }

public slots:
	void lockSeries() override;
	void unlockSeries() override;
	/*! Hands the stored arrays again, so the curve recomputes its bounding rectangle. */
	virtual void updateBoundaryRect();

private:
	void init(bool splitAtNaN);
	void updateMarker();
	void replot();

	int				m_size;
	const double *	m_x;
	const double *	m_y;
	int				m_markerStyle;
	QColor			m_markerColor;
	unsigned int	m_markerSize;
	bool			m_markerFilled;
};

} // namespace LMP

#endif // Lmp_LineSeriesH
