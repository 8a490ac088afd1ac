#ifndef VELOX_IntegratorInterfaceH
#define VELOX_IntegratorInterfaceH

#include <cstddef>
#include <iosfwd>
#include <string>

namespace ZEP {
	class Path;
}

namespace VELOX {

class ModelInterface;
class LESInterface;
class PrecondInterface;
class JacobianInterface;

/*! Time integrator of a model. Components given to init are not owned. */
class IntegratorInterface {
public:
	/*! Why a step failed, as far as an integrator can tell. */
	enum StepFailure {
		SF_NONE,
		/*! The error or convergence test kept failing while the step shrank. */
		SF_STEP_SIZE_TOO_SMALL,
		/*! The step limit was reached before the requested time. */
		SF_TOO_MANY_STEPS,
		/*! The model's right-hand side failed for the states tried. */
		SF_MODEL_FAILED,
		/*! The linear solver failed in its setup or solve. */
		SF_LINEAR_SOLVER_FAILED,
		SF_OTHER
	};

	virtual ~IntegratorInterface();

	/*! Display name. */
	virtual const char * identifier() const = 0;
	/*! Prepares a run from t0 and a copy of y0; throws ZEP::Exception on invalid input. */
	virtual void init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
					  PrecondInterface * precond, JacobianInterface * jacobian) = 0;
	/*! One internal step: 1 on success, anything else is a failure. */
	virtual int step() = 0;
	/*! The cause of the last failed step(); SF_OTHER for integrators that do not tell. */
	virtual StepFailure stepFailure() const { return SF_OTHER; }
	/*! The step size the last failed step() tried; 0 when the integrator does not tell. */
	virtual double failedStepSize() const { return 0; }
	/*! Time reached by the last step. */
	virtual double t() const = 0;
	/*! Size of the last step. */
	virtual double dt() const = 0;
	/*! States at t within the last step; valid until the next step() or yOut(). */
	virtual const double * yOut(double t) const = 0;

	/*! Opens the statistics file in logDir (appending on restart, else with header). */
	virtual void writeStatisticsHeader(const ZEP::Path & logDir, bool restart);
	/*! Appends one row for the current time. */
	virtual void writeStatistics();
	/*! Summary with time shares of the run's wall-clock time; key=value lines to the stream if not null. */
	virtual void writeMetrics(double wallClockSeconds, std::ostream * metricsStream);

	virtual std::size_t serializationSize() const;
	virtual void serialize(void* & dataPtr) const;
	virtual void deserialize(void* & dataPtr);
};

/*! Sends one timing line of an integrator's metrics: text holds %1 (time), %2 (share of
	the wall-clock time in percent) and %3 (count).
*/
void sendTimeLine(const char * text, double T, double wallClockTime, const std::string & unit, unsigned int count,
				  const char * fid);

} // namespace VELOX

#endif // VELOX_IntegratorInterfaceH
