/*
 * Advances a model by explicit Euler steps with one derivative evaluation per step. init() has to
 * come first: it takes over the start state and sizes the buffers. step() then moves the model to
 * the new time, evaluates the derivative there with the old state and adds it, scaled by the step
 * size, to that state. The state before the step is kept next to the new one, which lets yOut()
 * interpolate across the last step.
 */
#include "IntegratorExplicitEuler.h"

#include <iomanip>
#include <ostream>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>
#include <ZEP_messages.h>

#include <VELOX_ModelInterface.h>
#include <VELOX_SolverUtils.h>
#include <VELOX_TimingCounters.h>

namespace VELOX {

IntegratorExplicitEuler::IntegratorExplicitEuler() :
	m_dt(0),
	m_model(nullptr),
	m_n(0),
	m_t(0),
	m_statNumSteps(0),
	m_statNumRHSEvals(0)
{
}


IntegratorExplicitEuler::~IntegratorExplicitEuler() = default;


const char * IntegratorExplicitEuler::identifier() const {
	return "Explicit Euler";
}


void IntegratorExplicitEuler::init(ModelInterface * model, double t0, const double * y0, LESInterface *,
								   PrecondInterface *, JacobianInterface *)
{
	const char * const FUNC_ID = "[IntegratorExplicitEuler::init]";
	ZEP::ZEP_Message("Initializing Explicit Euler integrator\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	if (model == nullptr)
		throw ZEP::Exception("Missing model.", FUNC_ID);

	m_model = model;
	m_t = t0;
	// A step size set before init() is kept. The value taken from the model stays in m_dt, so a
	// later init() asks the model again only if m_dt is 0.
	if (m_dt == 0)
		m_dt = model->dt0();

	m_n = model->n();
	m_y.assign(y0, y0 + m_n);
	m_yPrev.assign(m_n, 0.0);
	m_ydot.assign(m_n, 0.0);
	m_yOut.assign(m_n, 0.0);

	initModelAtStart(model, t0, m_y.data(), m_ydot.data(), m_statNumRHSEvals, FUNC_ID);

	// Reset last, so that time spent on the start evaluation does not appear in the sums.
	for (int i = 0; i < TIMER_COUNT; ++i)
		TimerSumReset(i);
}


int IntegratorExplicitEuler::timedSetY(const double * y) {
	// Counted before the result is known, so failed calls are included. An ordinary step adds two:
	// one before ydot() and one for the new state.
	++m_statNumRHSEvals;
	TimerStart(TIMER_FEVAL);
	int res = m_model->setY(y);
	TimerStop(TIMER_FEVAL);
	return res;
}


int IntegratorExplicitEuler::step() {
	int res;
	// someone else (outputs, Jacobian generators) may have moved the model
	if (m_model->t() != m_t) {
		res = timedSetY(m_y.data());
		if (res != ModelInterface::CALCULATION_SUCCESS)
			return stepFailureResult(res);
	}

	const double tNew = m_t + m_dt;
	TimerStart(TIMER_FEVAL);
	res = m_model->setTime(tNew);
	TimerStop(TIMER_FEVAL);
	if (res != ModelInterface::CALCULATION_SUCCESS)
		return stepFailureResult(res);

	// The state has not changed, but the time has: the derivative must belong to tNew.
	res = timedSetY(m_y.data());
	if (res != ModelInterface::CALCULATION_SUCCESS)
		return stepFailureResult(res);
	TimerStart(TIMER_FEVAL);
	res = m_model->ydot(m_ydot.data());
	TimerStop(TIMER_FEVAL);
	if (res != ModelInterface::CALCULATION_SUCCESS)
		return stepFailureResult(res);

	// Swapping saves the old state without a copy; m_y then holds outdated values until the loop
	// overwrites them. With an old value of 2, a derivative of -0.5 and h = 0.1 the new value is
	// 1.95.
	m_y.swap(m_yPrev);
	const double h = m_dt;
	for (unsigned int i = 0; i < m_n; ++i)
		m_y[i] = m_yPrev[i] + h * m_ydot[i];

	// leave the model at the new time and state
	res = timedSetY(m_y.data());
	if (res != ModelInterface::CALCULATION_SUCCESS)
		return stepFailureResult(res);

	++m_statNumSteps;
	m_t = tNew;
	return 1;
}


const double * IntegratorExplicitEuler::yOut(double t) const {
	return interpolateLinear(t, m_t, m_dt, m_n, m_y, m_yPrev, m_yOut);
}


void IntegratorExplicitEuler::writeStatisticsHeader(const ZEP::Path & logDir, bool restart) {
	openStatisticsFile(m_statsFileStream, logDir, "integrator_ExplicitEuler_stats.tsv", restart);
	if (restart)
		return;
	std::ostream & o = *m_statsFileStream;
	o << std::right << std::setw(25) << "Time [s]\t" << std::setw(7) << "NSteps\t" << std::setw(7) << "NRhsEvals\t"
	  << std::setw(14) << "StepSize [s]" << std::endl;
}


void IntegratorExplicitEuler::writeStatistics() {
	std::ostream & o = statisticsStream(m_statsFileStream.get(), "[IntegratorExplicitEuler::writeStatistics]");
	o << std::right << std::fixed << std::setprecision(4) << std::setw(25) << m_t << '\t'
	  << std::setw(7) << m_statNumSteps << '\t'
	  << std::setw(10) << m_statNumRHSEvals << '\t';
	writeStepSize(o, m_dt, 5, 4);
	o << std::endl;
}


void IntegratorExplicitEuler::writeMetrics(double wallClockSeconds, std::ostream * metricsStream) {
	// The null pointer takes the place of the error failure counter, as this method has no error
	// test.
	writeExplicitIntegratorMetrics(wallClockSeconds, metricsStream, m_statNumSteps, nullptr, m_statNumRHSEvals,
								   "[IntegratorExplicitEuler::writeMetrics]");
}

} // namespace VELOX
