/*
 * Holds the state shared by the preconditioners, with integrator and model null until a derived
 * init sets them, and defaults that write no statistics and save nothing.
 */
#include "VELOX_PrecondInterface.h"

namespace VELOX {

PrecondInterface::PrecondInterface(PreconditionerType precondType) :
	m_integrator(nullptr),
	m_model(nullptr),
	m_precondType(precondType)
{
}

PrecondInterface::~PrecondInterface() {
}

void PrecondInterface::writeStatisticsHeader(const ZEP::Path &, bool) {
}

void PrecondInterface::writeStatistics(double) {
}

std::size_t PrecondInterface::serializationSize() const {
	return 0;
}

void PrecondInterface::serialize(void* &) const {
}

void PrecondInterface::deserialize(void* &) {
}

} // namespace VELOX
