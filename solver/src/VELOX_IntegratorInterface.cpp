#include "VELOX_IntegratorInterface.h"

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
	return 0;
}

void IntegratorInterface::serialize(void* &) const {
}

void IntegratorInterface::deserialize(void* &) {
}

} // namespace VELOX
