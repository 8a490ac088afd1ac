#ifndef VELOX_LESSparseCVODEH
#define VELOX_LESSparseCVODEH

#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nvector.h>

#include "VELOX_LESInterfaceDirect.h"

namespace VELOX {

class IntegratorSundialsCVODE;
class JacobianSparseCSR;

/*! Common part of the sparse direct solvers that run inside CVODE's linear solver
	interface on the coloured difference-quotient Jacobian: CVODE keeps the Jacobian
	in a compressed-sparse-row matrix with the Jacobian's pattern, forms I - gamma*J
	itself and hands it to the solver's SUNDIALS linear solver object.
	setup() and solve() therefore do nothing; the state buffer holds the two counters.
*/
class LESSparseCVODE : public LESInterfaceDirect {
public:
	LESSparseCVODE();

	/*! CVODE's linear solver object factorises: nothing to do. */
	void setup(const double * y, const double * ydot, const double * residualVectorWeights, double gamma) override;
	/*! CVODE's linear solver object solves: nothing to do. */
	void solve(double * b) override;

	void updateSUNDIALSStatistics() override;

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;

	/*! The sparse Jacobian given to init(), null before. */
	JacobianSparseCSR	*m_jacobian;

protected:
	/*! Names of a derived solver in the messages of initSparse(). */
	struct Names {
		const char * funcId;	///< e.g. "[LESKLU::init]"
		const char * les;		///< "Error initializing <les> linear solver: ..."
		const char * cvode;		///< "Error initializing <cvode> linear solver: solver is only defined ..."
	};

	/*! Checks and stores model, integrator and Jacobian (throws ZEP::Exception) and
		returns the CVODE integrator. */
	IntegratorSundialsCVODE * initSparse(ModelInterface * model, IntegratorInterface * integrator,
										 PrecondInterface * precond, JacobianInterface * jacobian,
										 const Names & names);

	/*! CVODE's matrix for the Jacobian (its pattern filled in, the compiled matrix
		operations installed), null when it cannot be created. */
	SUNMatrix createMatrix(IntegratorSundialsCVODE & cvode) const;

	/*! Hands matrix and linear solver to CVODE (which then owns both, also on failure)
		and registers the Jacobian callback; returns CVODE's result. */
	int attach(IntegratorSundialsCVODE & cvode, SUNMatrix A, SUNLinearSolver LS);
};

class IntegratorSundialsCVODEImpl;

/*! Fills the sparse Jacobian of les, attached to the run data d, at state y (the model's
	time is t already); scratch receives f(y). Returns 0, 1 when the model reports a
	recoverable error and -1 otherwise. */
int evaluateSparseJacobian(LESSparseCVODE & les, IntegratorSundialsCVODEImpl & d, double t, N_Vector y,
						   N_Vector scratch);

/*! CVODE's Jacobian callback for the sparse solvers; user data is the CVODE
	integrator's implementation object. Returns 0, 1 when the model reports a
	recoverable error (CVODE retries with a smaller step) and -1 otherwise. */
int CVSlsSparseJacFn_f(double t, N_Vector y, N_Vector fy, SUNMatrix jacMat, void * user_data,
					   N_Vector tmp1, N_Vector tmp2, N_Vector tmp3);

} // namespace VELOX

#endif // VELOX_LESSparseCVODEH
