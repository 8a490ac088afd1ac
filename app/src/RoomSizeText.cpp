/*
 * Finds how many decimals a room's sizes need, working from the stored values alone.
 */
#include "RoomSizeText.h"

#include <algorithm>
#include <cmath>

#include <MV_Room.h>

namespace RoomSizeText {

int enteredDecimals(double v) {
	if (!std::isfinite(v))
		return 0;
	double scale = 1;
	for (int d = 0; d < 4; ++d, scale *= 10) {
		const double scaled = v * scale;
		// The tolerance absorbs binary rounding: 2.35 fails as 2.35 and as 23.5, passes as 235,
		// and gives 2.
		if (std::fabs(scaled - std::round(scaled)) <= 1e-9 * std::max(1.0, std::fabs(scaled)))
			return d;
	}
	return 4;
}


int decimals(const MV::Room & room) {
	return std::max({1, enteredDecimals(room.m_area), enteredDecimals(room.m_height)});
}

} // namespace RoomSizeText
