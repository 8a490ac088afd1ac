#include "KelvinHoursText.h"

#include <cmath>

namespace KelvinHoursText {

QString number(double kh) {
	// rounded as the verdict of the verification rounds: half a Kh up
	return QString("%L1").arg(std::isfinite(kh) ? std::round(kh) : 0.0, 0, 'f', 0);
}

} // namespace KelvinHoursText
