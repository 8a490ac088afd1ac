#include "Pavix_ValidatorBase.h"

namespace Pavix {

ValidatorBase::~ValidatorBase() {
}

} // namespace Pavix
