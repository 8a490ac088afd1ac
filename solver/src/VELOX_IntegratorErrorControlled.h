#ifndef VELOX_IntegratorErrorControlledH
#define VELOX_IntegratorErrorControlledH

#include <vector>

#include "VELOX_IntegratorInterface.h"

namespace VELOX {

/*! Integrators with local error control. The owner sets the tolerances
	directly before init. */
class IntegratorErrorControlled : public IntegratorInterface {
public:
	IntegratorErrorControlled();

	/*! Throws with location fid when m_absTolVec is neither empty nor of size n. */
	void checkAbsTolVec(unsigned int n, const char * fid) const;
	/*! weights[i] = 1/(|y[i]|*m_relTol + absolute tolerance of unknown i). */
	void computeErrorWeights(unsigned int n, const double * y, double * weights) const;

	/*! Relative tolerance. */
	double				m_relTol;
	/*! Absolute tolerance, used for every unknown when m_absTolVec is empty. */
	double				m_absTol;
	/*! Per-unknown absolute tolerances: empty, or exactly n values. */
	std::vector<double>	m_absTolVec;
	/*! Time not to be stepped beyond; 0 means none. */
	double				m_stopTime;
};

} // namespace VELOX

#endif // VELOX_IntegratorErrorControlledH
