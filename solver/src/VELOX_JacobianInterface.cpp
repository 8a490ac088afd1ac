/*
 * Default persistence for Jacobian generators: nothing is stored and the data pointer stays put.
 */
#include "VELOX_JacobianInterface.h"

namespace VELOX {

JacobianInterface::~JacobianInterface() {
}

std::size_t JacobianInterface::serializationSize() const {
	return 0;
}

void JacobianInterface::serialize(void* &) const {
}

void JacobianInterface::deserialize(void* &) {
}

} // namespace VELOX
