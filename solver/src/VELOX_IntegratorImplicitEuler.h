#ifndef VELOX_IntegratorImplicitEulerH
#define VELOX_IntegratorImplicitEulerH

#include <memory>
#include <iosfwd>
#include <vector>

#include "VELOX_IntegratorErrorControlled.h"

namespace VELOX {

/*! Backward Euler with an explicit Euler predictor, a modified Newton
	iteration whose iteration matrix is reused across steps while the step size
	changes little, a local error estimate from predictor and corrector, and
	step-size control. The Newton systems go to any LESInterface.
*/
class IntegratorImplicitEuler : public IntegratorErrorControlled {
public:
	IntegratorImplicitEuler();
	~IntegratorImplicitEuler() override;

	IntegratorImplicitEuler(const IntegratorImplicitEuler &) = delete;
	IntegratorImplicitEuler & operator=(const IntegratorImplicitEuler &) = delete;

	const char * identifier() const override;
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One accepted step; returns 1. Failures are exceptions. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! Linear interpolation within the last step; at m_t the solution array itself. */
	const double * yOut(double t) const override;

	void writeStatisticsHeader(const ZEP::Path & logDir, bool restart) override;
	void writeStatistics() override;
	void writeMetrics(double wallClockSeconds, std::ostream * metricsStream) override;

	/*! Step size for which the iteration matrix was last set up. */
	virtual double dtJacUpdate() const { return m_dtJacUpdate; }

	// settings, changed by the owner before init()
	/*! Maximum Newton iterations per attempt. */
	unsigned int			m_maxNonLinIter;
	/*! Nonlinear convergence coefficient. */
	double					m_nonLinConvCoeff;
	/*! 0 modified Newton, 1 new matrix every attempt, 2 also inside the iteration while
		the residual norm exceeds 0.01, 3 after every Newton iteration. */
	int						m_jacUpdateMode;
	/*! Maximum step size in s. */
	double					m_dtMax;

	// statistics
	unsigned int			m_statNumSteps;
	unsigned int			m_statNumRHSEvals;
	unsigned int			m_statNumNewtonIters;
	unsigned int			m_statNumConvFails;
	unsigned int			m_statNumErrFails;
	unsigned int			m_statNumDivergences;
	unsigned int			m_statNumLESSetups;

	ModelInterface			*m_model;
	LESInterface			*m_lesSolver;
	PrecondInterface		*m_precond;

	unsigned int			m_n;
	double					m_t;
	double					m_dt;
	double					m_dtNext;
	double					m_dtJacUpdate;
	double					m_errNorm;
	double					m_dtGrowthLimit;
	bool					m_jacUpdateNeeded;
	bool					m_jacUpdatedInStep;
	double					m_convRate;
	bool					m_forceJacUpdate;

	std::vector<double>		m_y;
	std::vector<double>		m_ydot;
	std::vector<double>		m_errWeights;
	std::vector<double>		m_localErrors;
	std::vector<double>		m_yn;
	std::vector<double>		m_yPred;
	std::vector<double>		m_ydotn;
	std::vector<double>		m_residuals;
	double					m_residualNorm;
	std::vector<double>		m_deltaY;

	unsigned int			m_nIterations;
	unsigned int			m_nItJac;
	unsigned int			m_nStepsJac;

	mutable std::vector<double>	m_yOut;

	std::unique_ptr<std::ostream>	m_statsFileStream;

protected:
	/*! Results of tryStep() and newtonIteration(). */
	enum AttemptResult {
		ATTEMPT_CONVERGED			= 0,
		/*! Failed with an iteration matrix of an earlier attempt: retry with a new one. */
		ATTEMPT_RETRY_NEW_MATRIX	= 1,
		/*! Diverged with a matrix of this attempt: reduce the step. */
		ATTEMPT_DIVERGED			= 2,
		/*! Too many iterations with a matrix of this attempt: reduce the step. */
		ATTEMPT_TOO_MANY_ITERS		= 3,
		/*! The model reported a recoverable error or the iteration matrix could
			not be set up: reduce the step. */
		ATTEMPT_EVALUATION_FAILED	= 4
	};

	/*! Evaluates the model at m_y, then residuals, error weights and residual norm.
		Returns false when the model reported a recoverable error (nothing else is updated then). */
	bool evaluateModel();
	/*! Throws for unrecoverable results; true for success, false for a recoverable error. */
	bool handleErrors(int result) const;
	int tryStep();
	void determineJacobianUpdate();
	int newtonIteration();
	/*! True when the error test passed. */
	bool errorTest();
	void adjustTimeStep();
	void decreaseTimeStepNonLinearFailure();
	/*! Sets up the iteration matrix for m_y and m_dt; false when the linear solver reports a failure. */
	bool setupIterationMatrix();
	double WRMSNorm(const std::vector<double> & v) const;
	void writeIterationStats(double resRatio, double deltaNorm, double rate);
};

} // namespace VELOX

#endif // VELOX_IntegratorImplicitEulerH
