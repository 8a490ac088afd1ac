/*
 * Empty defaults for an integrator that writes no statistics, metrics or restart data, plus the
 * formatter for timing lines.
 */
#include "VELOX_IntegratorInterface.h"

#include "ZEP_FormatString.h"
#include "ZEP_messages.h"
#include "ZEP_Time.h"

namespace VELOX {

IntegratorInterface::~IntegratorInterface() {
}

void IntegratorInterface::writeStatisticsHeader(const ZEP::Path &, bool) {
}

void IntegratorInterface::writeStatistics() {
}

void IntegratorInterface::writeMetrics(double, std::ostream *) {
}

std::size_t IntegratorInterface::serializationSize() const {
	// Zero matches serialize() and deserialize(), which leave the pointer where it is.
	return 0;
}

void IntegratorInterface::serialize(void* &) const {
}

void IntegratorInterface::deserialize(void* &) {
}

void sendTimeLine(const char * text, double T, double wallClockTime, const std::string & unit, unsigned int count,
				  const char * fid)
{
	// 5 s of a 20 s run prints 25.00; wallClockTime must not be zero.
	ZEP::ZEP_Message(ZEP::FormatString(text)
					 .arg(ZEP::Time::format_time_difference(T, unit, true), 13)
					 .arg(T / wallClockTime * 100, 5, 'f', 2, ' ')
					 .arg(count, 8),
					 ZEP::MT_PROGRESS, fid, 1);
}

} // namespace VELOX
