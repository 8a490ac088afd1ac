#ifndef Lmp_PlotCurveH
#define Lmp_PlotCurveH

#include <memory>
#include <string>

#include <qwt_plot_curve.h>
#include <qwt_text.h>

namespace LMP {

class SeriesDataEmpty;

/*! Curve item of a line series. While locked (its raw arrays are being replaced) it
	behaves as empty. It can leave gaps at NaN samples and ignores NaN samples in its
	bounding rectangle.
*/
class PlotCurve : public QwtPlotCurve {
public:
	PlotCurve();
	explicit PlotCurve(const QString & title);
	explicit PlotCurve(const QwtText & title);
	~PlotCurve() override;

	/*! Invalid rectangle while locked; NaN samples do not count. */
	QRectF boundingRect() const override;
	QwtGraphic legendIcon(int index, const QSizeF & size) const override;
	/*! Text for the curve tracker at pos (plot coordinates). */
	virtual QwtText trackerInfoAt(int attributes, const QPointF & pos) const;
	/*! "value: title", value with 2 decimals in a field of width 6. */
	virtual QString trackerValueText(int attributes, double value) const;
	void drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
					const QRectF & canvasRect, int from, int to) const override;
	size_t dataSize() const override;

	virtual void lockData();
	/*! Extra calls are ignored. */
	virtual void unlockData();
	bool isLocked() const { return m_lockCount > 0; }

	/*! Shows the arrays without copying them; ignored while locked. */
	void setRawSamples(const double * x, const double * y, int size);
	/*! As above; false with errmsg "curve is locked" while locked. */
	bool setRawSamples(const double * x, const double * y, int size, std::string & errmsg);

	QwtSeriesData<QPointF> * data();
	const QwtSeriesData<QPointF> * data() const;
	double x(int i) const;
	double y(int i) const;

	/*! The y value at x (Qt::Horizontal) or the x value at y (Qt::Vertical), linear
		between the neighbouring samples; NaN outside the samples' range and while locked.
		The samples must be ascending in the searched coordinate. */
	double interpolatedValueAt(Qt::Orientation orientation, double value) const;

	/*! Whether the curve tracker lists this curve (off by default). */
	bool isTracked() const { return m_tracked; }
	void setTracked(bool tracked) { m_tracked = tracked; }

	/*! Draw only the runs of samples between NaN samples. */
	bool				m_splitAtNaN;

protected:
	/*! Draws the samples from..to with the plain curve drawing. */
	virtual void drawRun(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
						 const QRectF & canvasRect, int from, int to) const;

private:
	int					m_lockCount;
	std::unique_ptr<SeriesDataEmpty>	m_emptyData;
	bool				m_tracked;
};

} // namespace LMP

#endif // Lmp_PlotCurveH
