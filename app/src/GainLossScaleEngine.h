#ifndef GainLossScaleEngineH
#define GainLossScaleEngineH

#include <qwt_scale_engine.h>

/*! The two bar slots "Gains" (x = 0) and "Losses" (x = 1), whatever range is asked for. */
class GainLossScaleEngine : public QwtLinearScaleEngine {
public:
	GainLossScaleEngine();

	QwtScaleDiv divideScale(double x1, double x2, int maxMajorSteps, int maxMinorSteps,
							double stepSize = 0.0) const override;
};

#endif // GainLossScaleEngineH
