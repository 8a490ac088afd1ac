#ifndef Lmp_VectorFieldSeriesH
#define Lmp_VectorFieldSeriesH

#include <QString>

#include <qwt_interval.h>

#include "Lmp_ChartSeries.h"

namespace LMP {

class PlotVectorField;

/*! The one series of a vector-field chart; its samples are copies of the model's arrays. */
class VectorFieldSeries : public ChartSeries {
	Q_OBJECT
public:
	VectorFieldSeries();
	VectorFieldSeries(LMP::Chart * chart, const QString & title);

	int type() const override { return 6; }

	/*! n samples (x[i], y[i], vx[i], vy[i]); each array must hold n values. Throws
		ZEP::Exception for a missing array when n is above 0. */
	void setData(unsigned int n, const double * x, const double * y, const double * vx, const double * vy);
	/*! The magnitudes the colour map is spread over. */
	void setZValueRange(const QwtInterval & range);

	LMP::PlotVectorField * vectorField() const;
};

} // namespace LMP

#endif // Lmp_VectorFieldSeriesH
