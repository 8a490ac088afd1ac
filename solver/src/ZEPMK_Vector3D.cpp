/*
 * Throws out of line, so the inline header needs no exception include.
 */
#include "ZEPMK_Vector3D.h"

#include <ZEP_Exception.h>

namespace ZEPMK {

void Vector3D::throwDivisionByZero() {
	throw ZEP::Exception("Division by zero", "[Vector3D::operator/=]");
}

} // namespace ZEPMK
