/*
 * Gives the state shared by the linear solvers its starting values and supplies empty statistics,
 * metrics and serialization methods, so a solver without such data writes nothing and needs zero
 * bytes.
 */
#include "VELOX_LESInterface.h"

#include <ostream>

namespace VELOX {

LESInterface::LESInterface() :
	m_statNumRHSEvals(0),
	m_integrator(nullptr),
	m_model(nullptr),
	m_relToldY(1e-7),
	m_absToldY(1e-8),
	m_setupResult(0)
{
}

LESInterface::~LESInterface() {
}

void LESInterface::writeStatisticsHeader(const ZEP::Path &, bool) {
}

void LESInterface::writeStatistics(double) {
}

void LESInterface::writeMetrics(double, std::ostream *) {
}

std::size_t LESInterface::serializationSize() const {
	return 0;
}

void LESInterface::serialize(void* &) const {
}

void LESInterface::deserialize(void* &) {
}

} // namespace VELOX
