#ifndef VELOX_SolverUtilsH
#define VELOX_SolverUtilsH

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <vector>

// declares the solver components the helpers take
#include "VELOX_IntegratorInterface.h"

namespace VELOX {

/*! step() result of a failed model call: -2 for a recoverable error, -1 otherwise. */
int stepFailureResult(int modelResult);

/*! True for success, false for a recoverable model error; any other result
	means the model cannot go on and throws with location fid. */
bool checkModelResult(int result, const char * fid);

/*! Sets the model to t0 and y0 and fetches ydot at the start. The evaluation
	is counted in rhsEvals once the time is set. Throws with fid when the model refuses. */
void initModelAtStart(ModelInterface * model, double t0, const double * y0, double * ydot, unsigned int & rhsEvals,
					  const char * fid);

/*! Initialises linear solver, Jacobian and preconditioner (the latter two may be null) in this order. */
void initLinearSolverComponents(LESInterface * lesSolver, ModelInterface * model, IntegratorInterface * integrator,
								PrecondInterface * precond, JacobianInterface * jacobian);

/*! Reports the Newton settings of the own implicit integrators. */
void reportNewtonSettings(double nonLinConvCoeff, unsigned int maxNonLinIters, const char * fid);

/*! States at t from a linear interpolation between yPrev (at tNow - dt) and y (at tNow);
	t == tNow gives y itself, later times the state at tNow. yOut holds the result. */
const double * interpolateLinear(double t, double tNow, double dt, unsigned int n, const std::vector<double> & y,
								 const std::vector<double> & yPrev, std::vector<double> & yOut);

/*! Replaces the statistics stream with logDir/fileName, appended on restart and
	truncated otherwise. The stream is null while the file is being opened. */
void openStatisticsFile(std::unique_ptr<std::ostream> & stream, const ZEP::Path & logDir, const char * fileName,
						bool restart);

/*! The open statistics stream; throws with fid when writeStatisticsHeader() was not called. */
std::ostream & statisticsStream(std::ostream * stream, const char * fid);

/*! Writes the step-size column (width 14): scientific below 1e-5 s, fixed otherwise. */
void writeStepSize(std::ostream & o, double dt, int scientificPrecision, int fixedPrecision);

/*! One row of a statistics file: the text the stream manipulators give (right-aligned in
	the field width, fixed and scientific notation as printf writes them), formatted
	without the stream's locale machinery, which costs more than the rest of a step's
	bookkeeping. */
class StatisticsRow {
public:
	StatisticsRow & fixed(double value, int width, int precision);
	StatisticsRow & scientific(double value, int width, int precision);
	StatisticsRow & integer(long long value, int width);
	StatisticsRow & character(char c);
	/*! The step-size column (width 14): scientific below 1e-5 s, fixed otherwise. */
	StatisticsRow & stepSize(double dt, int scientificPrecision, int fixedPrecision);
	/*! Writes the row (without a line end of its own) to o. */
	void writeTo(std::ostream & o) const;
	const char * data() const { return m_text; }
	std::size_t size() const { return m_size; }

private:
	/*! Appends text[0, n) right-aligned in width characters. */
	void appendRight(const char * text, std::size_t n, int width);

	char			m_text[512];
	std::size_t		m_size = 0;
};

/*! Sends a summary line whose text holds %1 for the count. */
void sendCountLine(const char * text, unsigned int count, const char * fid);

/*! Sends the step, Newton iteration, convergence failure and error test failure counts. */
void sendNewtonCountLines(unsigned int steps, unsigned int newtonIters, unsigned int convFails, unsigned int errFails,
						  const char * fid);

/*! Summary and key=value metrics (to metricsStream if not null) of an explicit integrator:
	steps, error test failures (only when errFails is not null) and function evaluations. */
void writeExplicitIntegratorMetrics(double wallClockSeconds, std::ostream * metricsStream, unsigned int steps,
									const unsigned int * errFails, unsigned int rhsEvals, const char * fid);

} // namespace VELOX

#endif // VELOX_SolverUtilsH
