#ifndef VELOX_LESInterfaceIterativeH
#define VELOX_LESInterfaceIterativeH

#include <sundials/sundials_linearsolver.h>

#include "VELOX_LESInterface.h"

namespace VELOX {

class IntegratorSundialsCVODE;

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

protected:
	/*! Keeps the components given to init(); warns when solverName runs without a preconditioner. */
	void storeComponents(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
						 JacobianInterface * jacobian, const char * solverName, const char * fid);
	/*! Preconditioning side of a CVODE Krylov module: that of the preconditioner, otherwise left
		with a Jacobian and none without. Throws for a preconditioner without a side. */
	int cvodePreconditioningSide(const char * solverName, const char * fid) const;
	/*! Attaches LS (null when its creation failed) to CVODE and sets the linear convergence
		coefficient; on failure reports with the CVODE module name and throws. */
	void attachToCVODE(IntegratorSundialsCVODE * cvode, SUNLinearSolver LS, const char * moduleName,
					   const char * fid);
};

} // namespace VELOX

#endif // VELOX_LESInterfaceIterativeH
