#ifndef VELOX_ModelInterfaceH
#define VELOX_ModelInterfaceH

#include <cstddef>
#include <iosfwd>
#include <string>

namespace VELOX {

class LESInterface;
class IntegratorInterface;
class PrecondInterface;
class JacobianInterface;
class OutputScheduler;

/*! A system of ODEs dy/dt = f(t, y) with n unknowns, as the solver framework
	drives it. Callers always evaluate in the order setTime (when the time
	changes), setY, ydot; Jacobian generators call setY/ydot with perturbed
	states without a new setTime and leave the model at the last perturbed state.

	Components returned by the component queries stay owned by the model; a null
	result selects the run control's default.
*/
class ModelInterface {
public:
	/*! Result of model evaluations. */
	enum CalculationResult {
		/*! The operation succeeded. */
		CALCULATION_SUCCESS				= 0,
		/*! Failed for this time/state; a smaller step may succeed. */
		CALCULATION_RECOVERABLE_ERROR	= 1,
		/*! The calculation cannot continue (also used to ask for the run to stop). */
		CALCULATION_UNRECOVERABLE_ERROR	= 2
	};

	virtual ~ModelInterface();

	/*! Number of unknowns. */
	virtual unsigned int n() const = 0;
	/*! The n initial states; copied by the integrator's init. */
	virtual const double * y0() const = 0;
	/*! Start time in s. */
	virtual double t0() const = 0;
	/*! Proposed first step size in s. */
	virtual double dt0() const = 0;
	/*! End time of the simulation in s. */
	virtual double tEnd() const = 0;
	/*! Sets the time; all time-dependent inputs refer to t afterwards. */
	virtual CalculationResult setTime(double t) = 0;
	/*! The time last set. */
	virtual double t() const = 0;
	/*! Takes the n states and updates everything depending on them. */
	virtual CalculationResult setY(const double * y) = 0;
	/*! Writes the n derivatives for the time and state last set. */
	virtual CalculationResult ydot(double * ydot) = 0;

	/*! Records outputs for output time t with the interpolated states. */
	virtual void cacheOutputs(double t, const double * y);
	/*! Writes buffered outputs. */
	virtual void flushOutputs();
	/*! Text form of a simulation time for log messages (short date of year 0). */
	virtual std::string simTime2DateTimeString(double t) const;
	/*! Called after every accepted step (and once at the start of a run). */
	virtual void stepCompleted(double t, const double * y);

	virtual LESInterface * lesInterface();
	virtual IntegratorInterface * integratorInterface();
	virtual PrecondInterface * preconditionerInterface();
	virtual JacobianInterface * jacobianInterface();
	virtual OutputScheduler * outputScheduler();

	/*! Writes one error weight (reciprocal acceptable absolute error) per unknown.
		A model whose hasErrorWeightsFunction() returns true must override it.
		The default writes nothing and reports an unrecoverable error. */
	virtual CalculationResult calculateErrorWeights(const double * y, double * weights);
	virtual bool hasErrorWeightsFunction();

	/*! The model's share of a saved solver state; a multiple of 8 bytes. */
	virtual std::size_t serializationSize() const;
	virtual void serialize(void* & dataPtr) const;
	virtual void deserialize(void* & dataPtr);

	/*! Adds key=value lines to the metrics stream (may be null). */
	virtual void writeMetrics(double wallClockSeconds, std::ostream * metricsStream);
};

} // namespace VELOX

#endif // VELOX_ModelInterfaceH
