#ifndef PlotCurveWithFramedLegendIconH
#define PlotCurveWithFramedLegendIconH

#include <QString>

#include <qwt_plot_curve.h>

/*! A curve whose legend icon is a box in the curve's colour with a black frame, which
	reads better than a thin line when many curves share a legend. */
class PlotCurveWithFramedLegendIcon : public QwtPlotCurve {
public:
	explicit PlotCurveWithFramedLegendIcon(const QString & title = QString());

	/*! The framed box over the whole size; an empty graphic for an empty size. */
	QwtGraphic legendIcon(int index, const QSizeF & size) const override;
};

#endif // PlotCurveWithFramedLegendIconH
