/*
 * Helpers shared by the integrators: they start the model and the linear solver parts, sort model
 * results, interpolate between two stored states, and write statistics and summary lines. During a
 * run a recoverable model error comes back as a value the caller can act on, while at the start
 * every failure throws. Statistics fields are gathered in the fixed buffer of a StatisticsRow
 * until writeTo() passes them to a stream, such as the one openStatisticsFile() opened. The
 * function evaluation time in the summary comes from the process-wide timer sums, so it stays 0
 * while the timers have never been on.
 */
#include "VELOX_SolverUtils.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <ostream>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_Path.h>
#include <ZEP_Time.h>
#include <ZEP_messages.h>

#include "VELOX_JacobianInterface.h"
#include "VELOX_LESInterface.h"
#include "VELOX_ModelInterface.h"
#include "VELOX_PrecondInterface.h"
#include "VELOX_TimingCounters.h"

namespace VELOX {

namespace {

/*! Like sendTimeLine(), but a wall-clock time of 0 gives a share of 0. */
void sendGuardedTimeLine(const char * text, double T, double wallClockTime, const std::string & unit,
						 unsigned int count, const char * fid)
{
	// Both times are in seconds: T = 2 with wallClockTime = 8 gives 25.00. The guard keeps a run
	// too short to measure from dividing by zero.
	const double share = wallClockTime > 0 ? T / wallClockTime * 100 : 0.0;
	ZEP::ZEP_Message(ZEP::FormatString(text)
					 .arg(ZEP::Time::format_time_difference(T, unit, true), 13)
					 .arg(share, 5, 'f', 2)
					 .arg(count, 8), ZEP::MT_PROGRESS, fid, 1);
}

} // namespace


// Meant for a failed call; a success code passed in would give -1 as well.
int stepFailureResult(int modelResult) {
	return modelResult == ModelInterface::CALCULATION_RECOVERABLE_ERROR ? -2 : -1;
}


bool checkModelResult(int result, const char * fid) {
	if (result == ModelInterface::CALCULATION_SUCCESS)
		return true;
	// Returned instead of thrown, so that the caller can still respond to the failure.
	if (result == ModelInterface::CALCULATION_RECOVERABLE_ERROR)
		return false;
	throw ZEP::Exception("Aborting simulation (signaled from within model).", fid);
}


// The order is time, states, derivatives, since ydot() has to see both inputs. Unlike
// checkModelResult(), a recoverable error throws here too: there is no earlier state to go back
// to.
void initModelAtStart(ModelInterface * model, double t0, const double * y0, double * ydot, unsigned int & rhsEvals,
					  const char * fid)
{
	if (model->setTime(t0) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model: failed setting the start time.", fid);
	// Counted before the states are set, so an attempt that throws further down is included.
	++rhsEvals;
	if (model->setY(y0) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model: failed setting the initial states.", fid);
	if (model->ydot(ydot) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model: failed retrieving time derivatives of initial solution.",
							 fid);
}


void initLinearSolverComponents(LESInterface * lesSolver, ModelInterface * model, IntegratorInterface * integrator,
								PrecondInterface * precond, JacobianInterface * jacobian)
{
	// The solver receives the pointers to the Jacobian and preconditioner before these two are
	// initialised. The preconditioner comes last because it is handed the Jacobian, which is ready
	// by then.
	lesSolver->init(model, integrator, precond, jacobian);
	if (jacobian != nullptr)
		jacobian->init(model);
	if (precond != nullptr)
		precond->init(model, integrator, jacobian);
}


void reportNewtonSettings(double nonLinConvCoeff, unsigned int maxNonLinIters, const char * fid) {
	ZEP::ZEP_Message(ZEP::FormatString("Setting NonlinConvCoef to %1.\n").arg(nonLinConvCoeff),
					 ZEP::MT_PROGRESS, fid, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Setting MaxNonLinIters to %1.\n").arg(maxNonLinIters),
					 ZEP::MT_PROGRESS, fid, 1);
}


// Callers must use the returned pointer and not yOut: for t == tNow it points into y and yOut
// stays untouched. yOut must already have at least n elements. The pointer is valid as long as the
// vector behind it is neither resized nor destroyed.
const double * interpolateLinear(double t, double tNow, double dt, unsigned int n, const std::vector<double> & y,
								 const std::vector<double> & yPrev, std::vector<double> & yOut)
{
	if (t == tNow)
		return y.data();
	// a is the weight of yPrev: tNow = 10, dt = 2, t = 9.5 gives a = 0.25, so 0.75*y + 0.25*yPrev.
	// The min() turns a later t into a = 0. A t before tNow - dt gives a > 1 and extrapolates, and
	// dt must not be 0 here.
	const double a = (tNow - std::min(tNow, t)) / dt;
	for (unsigned int i = 0; i < n; ++i)
		yOut[i] = y[i] * (1 - a) + yPrev[i] * a;
	return yOut.data();
}


void openStatisticsFile(std::unique_ptr<std::ostream> & stream, const ZEP::Path & logDir, const char * fileName,
						bool restart)
{
	// the old stream closes before the file is opened again; none is left when opening throws
	stream.reset();
	stream = ZEP::create_ofstream(logDir / fileName, restart ? std::ios_base::app : std::ios_base::trunc);
}


// The reference is valid until openStatisticsFile() replaces the stream it belongs to.
std::ostream & statisticsStream(std::ostream * stream, const char * fid) {
	if (stream == nullptr)
		throw ZEP::Exception("Statistics file is not open, call writeStatisticsHeader() first.", fid);
	return *stream;
}


// The notation and precision stay set on the stream after the call, whereas the width applies to
// this one number.
void writeStepSize(std::ostream & o, double dt, int scientificPrecision, int fixedPrecision) {
	if (dt < 1e-5)
		o << std::scientific << std::setprecision(scientificPrecision);
	else
		o << std::fixed << std::setprecision(fixedPrecision);
	o << std::setw(14) << dt;
}


// Pads on the left, then copies: 9 characters in width 14 get 5 blanks. Text longer than the width
// is written in full, as with setw. The buffer gets no terminating zero, so data() must be used
// together with size().
void StatisticsRow::appendRight(const char * text, std::size_t n, int width) {
	// a row never comes near the buffer's size; a field that would not fit is cut
	const std::size_t pad = width > 0 && static_cast<std::size_t>(width) > n ? static_cast<std::size_t>(width) - n : 0;
	const std::size_t room = sizeof(m_text) - m_size;
	const std::size_t padded = std::min(pad, room);
	std::fill(m_text + m_size, m_text + m_size + padded, ' ');
	m_size += padded;
	// The space is worked out again because the padding has used part of it; m_size therefore
	// never exceeds the buffer size.
	const std::size_t copied = std::min(n, sizeof(m_text) - m_size);
	std::copy(text, text + copied, m_text + m_size);
	m_size += copied;
}


StatisticsRow & StatisticsRow::fixed(double value, int width, int precision) {
	// Fixed notation writes out every digit before the point, up to 309 for the largest double.
	// With sign and point, that leaves room for 89 decimals.
	char buf[400];
	const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::fixed, precision);
	// If the number does not fit in buf, the field becomes blanks of the given width, which keeps
	// the later columns in place.
	appendRight(buf, r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - buf) : 0, width);
	return *this;
}


StatisticsRow & StatisticsRow::scientific(double value, int width, int precision) {
	char buf[64];
	const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), value, std::chars_format::scientific,
												 precision);
	appendRight(buf, r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - buf) : 0, width);
	return *this;
}


StatisticsRow & StatisticsRow::integer(long long value, int width) {
	// The longest 64-bit value has 20 characters including the sign, so the conversion cannot run
	// out of space and its error code is not looked at.
	char buf[24];
	const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), value);
	appendRight(buf, static_cast<std::size_t>(r.ptr - buf), width);
	return *this;
}


StatisticsRow & StatisticsRow::character(char c) {
	// Width 0 means no padding, which suits separators and line ends.
	appendRight(&c, 1, 0);
	return *this;
}


StatisticsRow & StatisticsRow::stepSize(double dt, int scientificPrecision, int fixedPrecision) {
	// The limit and the width must stay the same as in writeStepSize(). A dt of 2e-6 with
	// scientific precision 3 gives 2.000e-06 after 5 blanks.
	return dt < 1e-5 ? scientific(dt, 14, scientificPrecision) : fixed(dt, 14, fixedPrecision);
}


void StatisticsRow::writeTo(std::ostream & o) const {
	// Unformatted output: width and number format set on the stream have no effect. The row is not
	// emptied, so a second call writes the same text again.
	o.write(m_text, static_cast<std::streamsize>(m_size));
}


void sendCountLine(const char * text, unsigned int count, const char * fid) {
	ZEP::ZEP_Message(ZEP::FormatString(text).arg(count, 8), ZEP::MT_PROGRESS, fid, 1);
}


void sendNewtonCountLines(unsigned int steps, unsigned int newtonIters, unsigned int convFails, unsigned int errFails,
						  const char * fid)
{
	sendCountLine("Integrator: Steps                          =                          %1\n", steps, fid);
	sendCountLine("Integrator: Newton iterations              =                          %1\n", newtonIters, fid);
	sendCountLine("Integrator: Newton convergence failures    =                          %1\n", convFails, fid);
	sendCountLine("Integrator: Error test failures            =                          %1\n", errFails, fid);
}


void writeExplicitIntegratorMetrics(double wallClockSeconds, std::ostream * metricsStream, unsigned int steps,
									const unsigned int * errFails, unsigned int rhsEvals, const char * fid)
{
	// The unit is chosen from the total time, so that the part is shown in the same unit as the
	// whole run.
	const std::string unit = ZEP::Time::suitableTimeUnit(wallClockSeconds);
	const double tFeval = TimerSum(TIMER_FEVAL);
	sendCountLine("Integrator: Steps                          =                          %1\n", steps, fid);
	// A null errFails leaves the error test line out of both the summary and the metrics.
	if (errFails != nullptr)
		sendCountLine("Integrator: Error test failures            =                          %1\n", *errFails, fid);
	sendGuardedTimeLine("Integrator: Function evaluation            = %1 (%2 %%)  %3\n", tFeval, wallClockSeconds,
						unit, rhsEvals, fid);
	if (metricsStream != nullptr) {
		std::ostream & o = *metricsStream;
		o << "IntegratorSteps=" << steps << std::endl;
		if (errFails != nullptr)
			o << "IntegratorErrorTestFails=" << *errFails << std::endl;
		o << "IntegratorFunctionEvals=" << rhsEvals << std::endl;
		o << "IntegratorTimeFunctionEvals=" << tFeval << std::endl;
	}
}

} // namespace VELOX
