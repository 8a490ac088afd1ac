#ifndef VELOX_IntegratorSundialsCVODEImplH
#define VELOX_IntegratorSundialsCVODEImplH

#include <memory>
#include <iosfwd>

#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nonlinearsolver.h>
#include <sundials/sundials_nvector.h>

namespace VELOX {

class ModelInterface;
class LESInterface;
class PrecondInterface;
class JacobianInterface;
class IntegratorSundialsCVODE;

/*! Run data of the CVODE integrator. It is the user data of every CVODE
	callback, so the callbacks reach all solver objects through it.
	It owns every SUNDIALS object and frees them in the order SUNDIALS needs:
	CVODE memory first, then linear solver, matrix, nonlinear solver, vectors,
	and the context last.
*/
class IntegratorSundialsCVODEImpl {
public:
	/*! What CVODE is doing while the right-hand side is called; selects the
		timing counter that the evaluation is booked on. */
	enum Phase {
		PHASE_STEP,
		PHASE_LS_SETUP,
		PHASE_LS_SOLVE
	};

	IntegratorSundialsCVODEImpl();
	~IntegratorSundialsCVODEImpl();

	IntegratorSundialsCVODEImpl(const IntegratorSundialsCVODEImpl &) = delete;
	IntegratorSundialsCVODEImpl & operator=(const IntegratorSundialsCVODEImpl &) = delete;

	/*! Adds CVODE's current counts to the carried-over totals (before a re-init). */
	void carryOverCounters();
	/*! Counters := CVODE's counts + carried-over totals. */
	void refreshCounters();

	IntegratorSundialsCVODE	*m_integrator;
	ModelInterface			*m_model;
	LESInterface			*m_les;
	PrecondInterface		*m_precond;
	JacobianInterface		*m_jacobian;

	SUNContext				m_ctx;
	void					*m_cvodeMem;
	N_Vector				m_y;
	N_Vector				m_yOut;
	N_Vector				m_absTolNVec;

	/*! Matrix and linear solver of the attached CVODE linear solver module (owned). */
	SUNMatrix				m_linMatrix;
	SUNLinearSolver			m_linSolver;

	/*! Newton solver shell that times CVODE's linear setup and solve calls,
		and the Newton solver it forwards to (both owned). */
	SUNNonlinearSolver		m_nls;
	SUNNonlinearSolver		m_nlsNewton;
	SUNNonlinSolLSetupFn	m_cvLSetup;
	SUNNonlinSolLSolveFn	m_cvLSolve;
	Phase					m_phase;

	double					m_t;
	double					m_dt;

	std::unique_ptr<std::ostream>	m_statsFileStream;

	long int				m_statNumSteps;
	long int				m_statNumRhsEvals;
	long int				m_statNumLinSetups;
	long int				m_statNumNIters;
	long int				m_statNumNCFails;
	long int				m_statNumErrFails;

	long int				m_carryNumSteps;
	long int				m_carryNumRhsEvals;
	long int				m_carryNumLinSetups;
	long int				m_carryNumNIters;
	long int				m_carryNumNCFails;
	long int				m_carryNumErrFails;

	int						m_lastOrder;
	double					m_lastStep;

	/*! Stored linear setup frequency (informational only). */
	long int				m_lsetupFrequency;

	/*! Scalar tolerances for the one-pass error weights (CVODE's own weights take five passes). */
	double					m_ewtRelTol;
	double					m_ewtAbsTol;
};

} // namespace VELOX

#endif // VELOX_IntegratorSundialsCVODEImplH
