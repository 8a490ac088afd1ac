#include "VELOX_OutputScheduler.h"

#include <cmath>
#include <limits>

namespace VELOX {

OutputScheduler::~OutputScheduler() {
}

double OutputScheduler::nextOutputTime(double t) {
	// hours truncated toward zero, so for negative t the grid point lies above t
	double hours = t/3600;
	double k;
	if (hours > std::numeric_limits<int>::min() && hours < std::numeric_limits<int>::max())
		k = static_cast<int>(hours);
	else
		k = std::trunc(hours);
	double tk = 3600.0*k;
	if (t + 3.6e-5 > tk)
		return tk + 3600;
	return tk;
}

} // namespace VELOX
