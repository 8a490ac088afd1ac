#ifndef Lmp_DateScaleEngineH
#define Lmp_DateScaleEngineH

#include <qwt_date_scale_engine.h>

namespace LMP {

/*! Date scale engine working in UTC. */
class DateScaleEngine : public QwtDateScaleEngine {
public:
	DateScaleEngine();
};

} // namespace LMP

#endif // Lmp_DateScaleEngineH
