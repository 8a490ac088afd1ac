/*
 * Supplies the defaults for the optional parts of a model, so that a concrete model overrides only
 * what it needs. The output and step hooks do nothing, and the component queries return null.
 */
#include "VELOX_ModelInterface.h"

#include "ZEP_Time.h"

namespace VELOX {

ModelInterface::~ModelInterface() {
}

void ModelInterface::cacheOutputs(double, const double *) {
}

void ModelInterface::flushOutputs() {
}

std::string ModelInterface::simTime2DateTimeString(double t) const {
	return ZEP::Time(0, t).toShortDateFormat();
}

void ModelInterface::stepCompleted(double, const double *) {
}

LESInterface * ModelInterface::lesInterface() {
	return nullptr;
}

IntegratorInterface * ModelInterface::integratorInterface() {
	return nullptr;
}

PrecondInterface * ModelInterface::preconditionerInterface() {
	return nullptr;
}

JacobianInterface * ModelInterface::jacobianInterface() {
	return nullptr;
}

OutputScheduler * ModelInterface::outputScheduler() {
	return nullptr;
}

ModelInterface::CalculationResult ModelInterface::calculateErrorWeights(const double *, double *) {
	return CALCULATION_UNRECOVERABLE_ERROR;
}

bool ModelInterface::hasErrorWeightsFunction() {
	return false;
}

// The three serialization defaults belong together: size 0 matches a serialize and deserialize
// that leave the data pointer where it is, so override all three or none.
std::size_t ModelInterface::serializationSize() const {
	return 0;
}

void ModelInterface::serialize(void* &) const {
}

void ModelInterface::deserialize(void* &) {
}

void ModelInterface::writeMetrics(double, std::ostream *) {
}

} // namespace VELOX
