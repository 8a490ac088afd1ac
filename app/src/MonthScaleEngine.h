#ifndef MonthScaleEngineH
#define MonthScaleEngineH

#include <qwt_scale_engine.h>

/*! Twelve month slots at x = 0 to 11, with major ticks at the month boundaries
	-0.5, 0.5, ..., 11.5, whatever range is asked for. */
class MonthScaleEngine : public QwtLinearScaleEngine {
public:
	MonthScaleEngine();

	QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
							double stepSize = 0.0) const override;
};

#endif // MonthScaleEngineH
