#ifndef IntegratorRungeKutta45H
#define IntegratorRungeKutta45H

#include <iosfwd>
#include <memory>
#include <vector>

#include <VELOX_IntegratorErrorControlled.h>

namespace VELOX {

/*! Explicit embedded Runge-Kutta integrator with adaptive step size: the
	Dormand-Prince 5(4) pair. Advances with the fifth-order solution, estimates
	the local error from the embedded fourth-order one and reuses the last stage
	of a step as the first stage of the next (six evaluations per trial).
*/
class IntegratorRungeKutta45 : public IntegratorErrorControlled {
public:
	/*! dt is the first trial step; 0 takes the model's dt0() at init. */
	explicit IntegratorRungeKutta45(double dt = 0);
	~IntegratorRungeKutta45() override;

	IntegratorRungeKutta45(const IntegratorRungeKutta45 &) = delete;
	IntegratorRungeKutta45 & operator=(const IntegratorRungeKutta45 &) = delete;

	const char * identifier() const override;
	/*! Linear solver, preconditioner and Jacobian are ignored. Throws when the model
		cannot be set to the start time and state, or the tolerance vector does not fit. */
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One accepted step: 1 on success, -2 for a recoverable model error, -1 for any
		other model error and when the step size fell below m_dtMin. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! The state itself at m_t, otherwise linear inter-/extrapolation with the previous state
		(times after m_t give the current state). */
	const double * yOut(double t) const override;

	void writeStatisticsHeader(const ZEP::Path & logDir, bool restart) override;
	void writeStatistics() override;
	void writeMetrics(double wallClockSeconds, std::ostream * metricsStream) override;

	/*! Upper limit of the step size in s. */
	double					m_dtMax;
	ModelInterface			*m_model;
	unsigned int			m_n;
	double					m_t;
	/*! Size of the last accepted step (before the first step the initial step size). */
	double					m_dt;
	/*! Size of the next trial. */
	double					m_dtNext;
	std::vector<double>		m_y;
	std::vector<double>		m_yPrev;
	/*! Stage states and the trial solution. */
	std::vector<double>		m_yNew;
	mutable std::vector<double>	m_yOut;
	std::vector<double>		m_k1;
	std::vector<double>		m_k7;
	std::vector<double>		m_k2;
	std::vector<double>		m_k3;
	std::vector<double>		m_k4;
	std::vector<double>		m_k5;
	std::vector<double>		m_k6;
	/*! Local error estimate of the last trial. */
	std::vector<double>		m_e;
	/*! Statistics file; null until writeStatisticsHeader(). */
	std::unique_ptr<std::ostream>	m_statsFileStream;

	unsigned int			m_statNumSteps;
	unsigned int			m_statNumRHSEvals;
	unsigned int			m_statNumErrFails;
	/*! Error norm of the last accepted step. */
	double					m_errPrev;

	/*! Smallest trial step in s: below it a step fails instead of shrinking on and on. */
	double					m_dtMin;

private:
	/*! setTime, setY, ydot into k; counted and timed when successful. Returns the model's result. */
	int evaluate(double t, const double * y, double * k);
	/*! Stages of one trial with step s; 0 or the failing model result. */
	int computeStages(double s);
	/*! Weighted RMS norm of m_e, at least 1e-20; not finite when the trial produced garbage. */
	double errorNorm() const;
	/*! True when the trial is accepted; otherwise m_dtNext is reduced. */
	bool adjustStepSize(double err);
};

} // namespace VELOX

#endif // IntegratorRungeKutta45H
