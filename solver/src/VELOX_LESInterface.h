#ifndef VELOX_LESInterfaceH
#define VELOX_LESInterfaceH

#include <memory>
#include <cstddef>
#include <iosfwd>

namespace ZEP {
	class Path;
}

namespace VELOX {

class ModelInterface;
class IntegratorInterface;
class PrecondInterface;
class JacobianInterface;

/*! Linear equation solver for the Newton systems (I - gamma*J) x = b of the
	implicit integrators. Model, integrator and components are not owned. */
class LESInterface {
public:
	LESInterface();
	/*! Closes and deletes the statistics stream. */
	virtual ~LESInterface();

	virtual void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					  JacobianInterface * jacobian) = 0;
	/*! Builds (and for direct solvers factorises) I - gamma*J for the current state;
		residuals may be null. */
	virtual void setup(const double * y, const double * ydot, const double * residuals, double gamma) = 0;
	/*! Solves with the last set-up matrix; b is overwritten with the solution. */
	virtual void solve(double * b) = 0;

	virtual void writeStatisticsHeader(const ZEP::Path & logDir, bool restart);
	virtual void writeStatistics(double t);
	virtual void writeMetrics(double wallClockSeconds, std::ostream * metricsStream);
	/*! Copies the counters of the CVODE linear solver module into the solver's counters. */
	virtual void updateSUNDIALSStatistics() = 0;

	virtual std::size_t serializationSize() const;
	virtual void serialize(void* & dataPtr) const;
	virtual void deserialize(void* & dataPtr);

	/*! Right-hand-side evaluations spent on difference-quotient Jacobians. */
	unsigned int			m_statNumRHSEvals;
	IntegratorInterface *	m_integrator;
	ModelInterface *		m_model;
	/*! Statistics file stream, owned; null until a header is written. */
	std::unique_ptr<std::ostream>	m_statsFileStream;
	/*! Relative increment factor of difference quotients. */
	double					m_relToldY;
	/*! Absolute increment of difference quotients. */
	double					m_absToldY;
	/*! Result of the last setup(): 0, or non-zero when the iteration matrix could
		not be set up (zero pivot of the factorisation, failed evaluation). */
	int						m_setupResult;

private:
	LESInterface(const LESInterface &) = delete;
	LESInterface & operator=(const LESInterface &) = delete;
};

} // namespace VELOX

#endif // VELOX_LESInterfaceH
