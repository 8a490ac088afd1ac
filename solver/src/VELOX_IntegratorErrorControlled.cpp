/*
 * Holds the default tolerances and derives error weights from them; check the vector's size first,
 * as the weights index it up to n.
 */
#include "VELOX_IntegratorErrorControlled.h"

#include <cmath>

#include <ZEP_Exception.h>

namespace VELOX {

IntegratorErrorControlled::IntegratorErrorControlled() :
	m_relTol(1e-5),
	m_absTol(1e-6),
	m_stopTime(0)
{
}


void IntegratorErrorControlled::checkAbsTolVec(unsigned int n, const char * fid) const {
	if (!m_absTolVec.empty() && m_absTolVec.size() != n)
		throw ZEP::Exception("Invalid size of absTolVec.", fid);
}


void IntegratorErrorControlled::computeErrorWeights(unsigned int n, const double * y, double * weights) const {
	const bool useVec = !m_absTolVec.empty();
	// With y = 100 and the default tolerances the weight is 1/0.001001, about 999.
	for (unsigned int i = 0; i < n; ++i)
		weights[i] = 1.0 / (std::fabs(y[i]) * m_relTol + (useVec ? m_absTolVec[i] : m_absTol));
}

} // namespace VELOX
