#ifndef IntegratorExplicitEulerH
#define IntegratorExplicitEulerH

#include <iosfwd>
#include <memory>
#include <vector>

#include <VELOX_IntegratorInterface.h>

namespace VELOX {

/*! Fixed-step explicit Euler: y(t + h) = y(t) + h * f(t + h, y(t)).
	No error control, no step-size adaptation, no linear solver.
*/
class IntegratorExplicitEuler : public IntegratorInterface {
public:
	IntegratorExplicitEuler();
	~IntegratorExplicitEuler() override;

	IntegratorExplicitEuler(const IntegratorExplicitEuler &) = delete;
	IntegratorExplicitEuler & operator=(const IntegratorExplicitEuler &) = delete;

	const char * identifier() const override;
	/*! Linear solver, preconditioner and Jacobian are ignored. Throws when the model
		cannot be set to the start time and state. */
	void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
			  PrecondInterface * precond, JacobianInterface * jacobian) override;
	/*! One step of size m_dt: 1 on success, -2 for a recoverable model error, -1 otherwise. */
	int step() override;
	double t() const override { return m_t; }
	double dt() const override { return m_dt; }
	/*! The state itself at m_t, otherwise linear inter-/extrapolation with the previous state
		(times after m_t give the current state). */
	const double * yOut(double t) const override;

	void writeStatisticsHeader(const ZEP::Path & logDir, bool restart) override;
	void writeStatistics() override;
	void writeMetrics(double wallClockSeconds, std::ostream * metricsStream) override;

	/*! Step size in s; 0 takes the model's dt0() at init. */
	double					m_dt;
	ModelInterface			*m_model;
	unsigned int			m_n;
	double					m_t;
	std::vector<double>		m_y;
	std::vector<double>		m_yPrev;
	std::vector<double>		m_ydot;
	mutable std::vector<double>	m_yOut;
	/*! Statistics file; null until writeStatisticsHeader(). */
	std::unique_ptr<std::ostream>	m_statsFileStream;

	unsigned int			m_statNumSteps;
	unsigned int			m_statNumRHSEvals;

private:
	/*! setY() with the counting and timing every evaluation gets. */
	int timedSetY(const double * y);
};

} // namespace VELOX

#endif // IntegratorExplicitEulerH
