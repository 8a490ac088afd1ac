#ifndef Lmp_DataReductionCurveFitterH
#define Lmp_DataReductionCurveFitterH

#include <qwt_curve_fitter.h>

namespace LMP {

/*! Weeds a curve for drawing until it has at most 500 points (or the largest
	tolerance was tried). */
class DataReductionCurveFitter : public QwtWeedingCurveFitter {
public:
	explicit DataReductionCurveFitter(double tolerance = 1.0) : QwtWeedingCurveFitter(tolerance) {}
	/*! Tries the tolerances 1e-4 to 1e-1; keeps the last one tried. */
	QPolygonF fitCurve(const QPolygonF & points) const override;
};

} // namespace LMP

#endif // Lmp_DataReductionCurveFitterH
