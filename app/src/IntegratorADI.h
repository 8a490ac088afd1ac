#ifndef IntegratorADIH
#define IntegratorADIH

#include <iosfwd>
#include <memory>
#include <vector>

#include <VELOX_IntegratorErrorControlled.h>

namespace VELOX {

class ModelInterfaceADI;
class LESADIDirect;

/*! Alternating-direction-implicit integrator for models split into two
	directions (ModelInterfaceADI). A step of size h consists of two half-steps
	of h/2, the first implicit in direction 0 and explicit in direction 1, the
	second the other way round; each is solved by a Newton iteration with the
	block-tridiagonal line Jacobians of the own LESADIDirect. A local error test
	accepts the step and adapts the step size.
*/
class IntegratorADI : public IntegratorErrorControlled {
public:
	IntegratorADI();
	~IntegratorADI() override;

	IntegratorADI(const IntegratorADI &) = delete;
	IntegratorADI & operator=(const IntegratorADI &) = delete;

	const char * identifier() const override;
	/*! The model must be a ModelInterfaceADI; the linear solver argument is ignored
		(the own line solver is used). Throws on failure. */
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One accepted step; returns 1 or throws. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! Linear interpolation between the states at t - h and t; later times give the current state. */
	const double * yOut(double t) const override;

	void writeStatisticsHeader(const ZEP::Path & logDir, bool restart) override;
	void writeStatistics() override;

	/*! Step size for which the line Jacobian of direction 0 was last computed. */
	virtual double dtJacobian0() const { return m_dtJac[0]; }
	/*! The same for direction 1. */
	virtual double dtJacobian1() const { return m_dtJac[1]; }

	// settings, changed by the owner before init()
	/*! Maximum Newton iterations per half-step. */
	unsigned int			m_maxNonLinIters;
	/*! Newton convergence coefficient. */
	double					m_nonlinConvCoef;
	/*! 0 keep a line Jacobian while the step size stays close to its own, 1 renew before every
		half-step, 2 also inside the iteration while the residual norm exceeds 0.01,
		3 also after every Newton iteration that did not converge. */
	int						m_jacobianUpdateStrategy;
	/*! Maximum step size in s. */
	double					m_dtMax;
	/*! The own line solver. */
	std::unique_ptr<LESADIDirect>	m_lesADI;

	ModelInterfaceADI		*m_model;
	PrecondInterface		*m_precond;
	unsigned int			m_n;
	double					m_t;
	/*! Current step h, previous accepted step, next trial step. */
	double					m_dt;
	double					m_dtOld;
	double					m_dtNext;
	double					m_dtGrowthLimit;

	std::vector<double>		m_y;
	std::vector<double>		m_yOld;
	std::vector<double>		m_yHalf;
	/*! Direction-1 right-hand side at the old state (explicit part of the first half-step). */
	std::vector<double>		m_ydot1Old;
	/*! Direction-0 right-hand side at the half-step state (explicit part of the second half-step). */
	std::vector<double>		m_ydot0Half;
	/*! Right-hand sides of direction 0 and 1 at the current iterate. */
	std::vector<double>		m_ydot0;
	std::vector<double>		m_ydot1;
	/*! Full right-hand side at the old and at the new state. */
	std::vector<double>		m_ydotOld;
	std::vector<double>		m_ydotNew;
	std::vector<double>		m_errWeights;
	std::vector<double>		m_residuals;
	std::vector<double>		m_deltaY;
	/*! Trapezoidal error, difference term and its previous value. */
	std::vector<double>		m_errTrap;
	std::vector<double>		m_errDiff;
	std::vector<double>		m_errDiffOld;
	mutable std::vector<double>	m_yOut;
	double					m_residualNorm;

	// per direction
	double					m_dtJac[2];
	unsigned int			m_stepsSinceJac[2];
	bool					m_jacFresh[2];
	bool					m_jacUpdateRequired[2];
	double					m_convRate[2];
	unsigned int			m_statNumJacEvals[2];
	unsigned int			m_statNumNewtonIters[2];
	unsigned int			m_statNumDivergences[2];
	unsigned int			m_statNumConvFails[2];

	unsigned int			m_statNumSteps;
	unsigned int			m_statNumRHSEvals;
	unsigned int			m_statNumErrFails;
	/*! Error estimates of the last error test: total, difference term, trapezoidal term. */
	double					m_errNorm;
	double					m_errDiffNorm;
	double					m_errTrapNorm;

	/*! Statistics file; null until writeStatisticsHeader(). */
	std::unique_ptr<std::ostream>	m_statsFileStream;

private:
	/*! Results of a half-step. */
	enum HalfStepResult {
		HALFSTEP_CONVERGED			= 0,
		/*! Failed with an older Jacobian: repeat with a renewed one and the same step. */
		HALFSTEP_RETRY_NEW_JACOBIAN	= 1,
		/*! Diverged with a fresh Jacobian: halve the step. */
		HALFSTEP_DIVERGED			= 2,
		/*! Too many iterations with a fresh Jacobian: halve the step. */
		HALFSTEP_TOO_MANY_ITERS		= 3,
		/*! Recoverable model error or a line Jacobian that could not be factorised: halve the step. */
		HALFSTEP_FAILED				= 4
	};

	/*! Throws for the abort code 2; true for success, false for a recoverable error. */
	bool handleErrors(int result) const;
	/*! Evaluates the model at m_y for its current direction: right-hand side, half-step residual
		(directions 0 and 1), error weights and residual norm. False on a recoverable error. */
	bool evaluateResidual();
	void updateErrorWeights();
	/*! Jacobian decision and Newton iteration for the current direction d. */
	int solveHalfStep(int d);
	/*! solveHalfStep(d); on failure prepares the repetition of the step (renewed Jacobian
		or reduced step size) and returns false. */
	bool halfStepConverged(int d);
	/*! Renews the line Jacobian of direction d at m_y; false when it could not be set up. */
	bool renewJacobian(int d);
	int newtonIteration(int d);
	bool errorTest();
	void adjustTimeStep();
	void decreaseTimeStepNonLinearFailure();
	double WRMSNorm(const std::vector<double> & v) const;
};

} // namespace VELOX

#endif // IntegratorADIH
