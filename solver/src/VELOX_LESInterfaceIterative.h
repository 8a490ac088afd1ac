#ifndef VELOX_LESInterfaceIterativeH
#define VELOX_LESInterfaceIterativeH

#include "VELOX_LESInterface.h"

namespace VELOX {

/*! Base of the Krylov linear equation solvers: subspace dimension, linear
	convergence coefficient, preconditioner and Jacobian objects, counters,
	their statistics file and metrics. */
class LESInterfaceIterative : public LESInterface {
public:
	LESInterfaceIterative();

	void writeStatisticsHeader(const ZEP::Path & logfilePath, bool doRestart) override;
	/*! Writes nothing until writeStatisticsHeader() opened the file. */
	void writeStatistics(double t) override;
	void writeMetrics(double wallClockTime, std::ostream * metricsStream) override;
	void updateSUNDIALSStatistics() override;

	/*! Linear iteration convergence coefficient; 0 keeps the solver's default. */
	double				m_linIterConvCoeff;
	/*! Maximum dimension of the Krylov subspace. */
	unsigned int		m_maxKrylovDim;

	unsigned int		m_statNumLinIters;
	unsigned int		m_statNumConvFails;
	unsigned int		m_statNumPrecEvals;
	unsigned int		m_statNumPrecSolves;
	unsigned int		m_statNumJacTimesEvals;

	/*! Preconditioner given to init(), not owned. */
	PrecondInterface	*m_precond;
	/*! Jacobian object given to init(), not owned. */
	JacobianInterface	*m_jacobian;
};

} // namespace VELOX

#endif // VELOX_LESInterfaceIterativeH
