#ifndef VELOX_IntegratorSundialsCVODEH
#define VELOX_IntegratorSundialsCVODEH

#include <cstddef>
#include <iosfwd>
#include <memory>

#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nvector.h>

#include "VELOX_IntegratorErrorControlled.h"

namespace VELOX {

class IntegratorSundialsCVODEImpl;

/*! Time integrator on CVODE (variable-order, variable-step BDF with Newton
	iteration); each call of step() takes one internal CVODE step. */
class IntegratorSundialsCVODE : public IntegratorErrorControlled {
public:
	/*! Selects a statistic for stats(). */
	enum StatisticsType {
		STAT_NUM_STEPS,
		STAT_NUM_NITERS,
		STAT_NUM_NCFAILS,
		STAT_NUM_ERRFAILS,
		STAT_NUM_RHSEVALS,
		STAT_NUM_DLS_JACEVALS,
		STAT_NUM_DLS_RHSEVALS,
		STAT_NUM_SPILS_LINITERS,
		STAT_NUM_SPILS_CONVFAILS,
		STAT_NUM_SPILS_PRECEVALS,
		STAT_NUM_SPILS_PRECSOLVES,
		STAT_NUM_SPILS_RHSEVALS,
		STAT_NUM_SPILS_JTIMESEVALS
	};

	IntegratorSundialsCVODE();
	~IntegratorSundialsCVODE() override;

	IntegratorSundialsCVODE(const IntegratorSundialsCVODE &) = delete;
	IntegratorSundialsCVODE & operator=(const IntegratorSundialsCVODE &) = delete;

	const char * identifier() const override;
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	int step() override;
	StepFailure stepFailure() const override;
	double failedStepSize() const override;
	double t() const override;
	double dt() const override;
	const double * yOut(double t) const override;

	void writeStatisticsHeader(const ZEP::Path & logfilePath, bool doRestart) override;
	void writeStatistics() override;
	void writeMetrics(double wallClockTime, std::ostream * metricsStream) override;

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;

	/*! Run statistic; 64-bit counts are cut to their low 32 bits. */
	unsigned int stats(StatisticsType type) const;

	/*! The CVODE memory, null before the first init(). */
	void * cvodeMem() const;

	/*! Validates and stores the linear setup frequency (0 means 20).
		Returns 0, -21 without CVODE memory or -22 for a negative value. */
	int setLinearSetupFrequency(int frequency);

	/*! The stored linear setup frequency (0 until set). */
	long int linearSetupFrequency() const;

	/*! SUNDIALS context of the current run, null before init(). */
	SUNContext sunContext() const;
	/*! CVODE's state vector, the template for vectors of the linear solvers. */
	N_Vector stateVector() const;

	/*! Hands matrix and linear solver of a linear solver module to CVODE.
		The integrator owns both from now on (also when CVODE refuses them)
		and frees them after the CVODE memory. A null matrix is allowed
		(matrix-free solvers). Returns CVodeSetLinearSolver's result, or -4
		when no solver was given. */
	int attachLinearSolver(SUNMatrix A, SUNLinearSolver LS);

	/*! The implementation object (callback user data), null before init(). */
	IntegratorSundialsCVODEImpl * impl() const { return m_impl.get(); }

	double	m_minDt;
	double	m_maxDt;
	int		m_maxOrder;
	int		m_maxSteps;
	int		m_maxNonLinIters;
	double	m_nonLinConvCoeff;
	bool	m_stabLimDet;
	bool	m_reinitRequested;

private:
	std::unique_ptr<IntegratorSundialsCVODEImpl> m_impl;
	/*! CVODE's result of the last step (CV_SUCCESS before the first). */
	int		m_lastFlag = 0;
};


/*! Right-hand side f(t, y) handed to CVODE. */
int IntegratorSundialsCVODE_f(double t, N_Vector y, N_Vector ydot, void * user_data);
/*! Error weights from the model. */
int CVEwtFn_f(N_Vector y, N_Vector ewt, void * user_data);
/*! CVODE's error and warning handler. */
void CVErrHandlerFn_f(int error_code, const char * module, const char * function, char * msg, void * eh_data);
/*! Preconditioner setup of the iterative modules. */
int CVSpilsPrecSetupFn_f(double t, N_Vector y, N_Vector fy, int jok, int * jcurPtr, double gamma, void * user_data);
/*! Preconditioner solve of the iterative modules. */
int CVSpilsPrecSolveFn_f(double t, N_Vector y, N_Vector fy, N_Vector r, N_Vector z, double gamma, double delta,
						 int lr, void * user_data);
/*! Jacobian times vector of the iterative modules. */
int CVSpilsJacTimesVecFn_f(N_Vector v, N_Vector Jv, double t, N_Vector y, N_Vector fy, void * user_data, N_Vector tmp);

} // namespace VELOX

#endif // VELOX_IntegratorSundialsCVODEH
