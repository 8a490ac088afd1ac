/*
 * Integrates a model with an embedded Runge-Kutta pair and adapts the step size to the estimated
 * error. After init(), each step() repeats computeStages(), errorNorm() and adjustStepSize() until
 * a trial is accepted, the model fails or the step becomes too small. The trials read m_y and m_k1
 * but write only to other buffers, so a rejected trial can be repeated from the same start. On
 * acceptance the buffers are swapped, and the last stage derivative becomes the first one of the
 * next step.
 */
#include "IntegratorRungeKutta45.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>
#include <ZEP_messages.h>

#include <VELOX_ModelInterface.h>
#include <VELOX_SolverUtils.h>
#include <VELOX_TimingCounters.h>

namespace VELOX {

namespace {

/*! Detail messages are formatted only when the current handler would write them,
	so the per-step path stays free of string work in normal runs. */
bool messageWanted(int verbosity) {
	// Either output is enough: a message may be hidden on the console and still belong in the log
	// file.
	const ZEP::MessageHandler * h = ZEP::MessageHandlerRegistry::instance().messageHandler();
	return h->consoleVerbosityLevel() >= verbosity || h->logfileVerbosityLevel() >= verbosity;
}

// Dormand-Prince 5(4) tableau
const double A21 = 1.0/5;
// The coefficients of a row add up to the time fraction of its stage, which is a quick check after
// any edit: 3/40 + 9/40 = 3/10 = C3, and 44/45 - 56/15 + 32/9 = 4/5 = C4.
const double A31 = 3.0/40, A32 = 9.0/40;
const double A41 = 44.0/45, A42 = -56.0/15, A43 = 32.0/9;
const double A51 = 19372.0/6561, A52 = -25360.0/2187, A53 = 64448.0/6561, A54 = -212.0/729;
const double A61 = 9017.0/3168, A62 = -355.0/33, A63 = 46732.0/5247, A64 = 49.0/176, A65 = -5103.0/18656;
// fifth-order weights (b2 = 0)
const double B1 = 35.0/384, B3 = 500.0/1113, B4 = 125.0/192, B5 = -2187.0/6784, B6 = 11.0/84;
// fifth minus fourth-order weights (e2 = 0)
const double E1 = 71.0/57600, E3 = -71.0/16695, E4 = 71.0/1920, E5 = -17253.0/339200, E6 = 22.0/525,
	E7 = -1.0/40;
// The sixth and seventh stages lie at the end of the step and therefore use m_t + s without a
// constant.
const double C2 = 1.0/5, C3 = 3.0/10, C4 = 4.0/5, C5 = 8.0/9;

} // namespace


IntegratorRungeKutta45::IntegratorRungeKutta45(double dt) :
	m_dtMax(3600),
	m_model(nullptr),
	m_n(0),
	m_t(0),
	m_dt(dt),
	m_dtNext(dt),
	m_statNumSteps(0),
	m_statNumRHSEvals(0),
	m_statNumErrFails(0),
	m_errPrev(1e-20),
	m_dtMin(1e-10)
{
}


IntegratorRungeKutta45::~IntegratorRungeKutta45() = default;


const char * IntegratorRungeKutta45::identifier() const {
	return "Runge-Kutta (RK45)";
}


void IntegratorRungeKutta45::init(ModelInterface * model, double t0, const double * y0, LESInterface *,
								  PrecondInterface *, JacobianInterface *)
{
	const char * const FUNC_ID = "[IntegratorRungeKutta45::init]";
	if (model == nullptr)
		throw ZEP::Exception("Missing model.", FUNC_ID);
	m_t = t0;
	m_model = model;
	if (m_dt == 0)
		m_dt = model->dt0();
	ZEP::ZEP_Message(ZEP::FormatString("t = %1, dt = %2\n").arg(m_t).arg(m_dt), ZEP::MT_PROGRESS, FUNC_ID, 4);

	// Forgets the error history of an earlier run. The tiny start value enters the first growth
	// factor as pow(1e-20, 0.04), about 0.16, which damps the proposal made after the first
	// accepted step.
	m_errPrev = 1e-20;
	m_dtNext = m_dt;
	m_n = model->n();
	checkAbsTolVec(m_n, FUNC_ID);
	for (std::vector<double> * v : { &m_y, &m_yPrev, &m_yNew, &m_yOut, &m_k1, &m_k2, &m_k3, &m_k4, &m_k5, &m_k6,
		 &m_k7, &m_e })
		v->assign(m_n, 0.0);
	std::copy(y0, y0 + m_n, m_y.begin());
	std::copy(y0, y0 + m_n, m_yPrev.begin());

	// The start derivative goes into m_k1 because computeStages() uses that stage without
	// evaluating it.
	initModelAtStart(model, t0, m_y.data(), m_k1.data(), m_statNumRHSEvals, FUNC_ID);

	for (int i = 0; i < TIMER_COUNT; ++i)
		TimerSumReset(i);
}


// Time is set before the state and the state before the derivative is read; the first failure
// skips the remaining calls. A failed evaluation is timed but not counted.
int IntegratorRungeKutta45::evaluate(double t, const double * y, double * k) {
	TimerStart(TIMER_FEVAL);
	int res = m_model->setTime(t);
	if (res == ModelInterface::CALCULATION_SUCCESS)
		res = m_model->setY(y);
	if (res == ModelInterface::CALCULATION_SUCCESS)
		res = m_model->ydot(k);
	TimerStop(TIMER_FEVAL);
	if (res == ModelInterface::CALCULATION_SUCCESS)
		++m_statNumRHSEvals;
	return res;
}


// m_yNew serves as scratch space for each stage state in turn and holds the fifth-order solution
// at the end. After a success the model is left at m_t + s with that solution, so an accepted step
// needs no further evaluation.
int IntegratorRungeKutta45::computeStages(double s) {
	const unsigned int n = m_n;
	const double * y = m_y.data();
	double * yn = m_yNew.data();
	const double * k1 = m_k1.data();
	double * k2 = m_k2.data();
	double * k3 = m_k3.data();
	double * k4 = m_k4.data();
	double * k5 = m_k5.data();
	double * k6 = m_k6.data();
	double * k7 = m_k7.data();
	int res;

	for (unsigned int i = 0; i < n; ++i)
		yn[i] = y[i] + s*A21*k1[i];
	if ((res = evaluate(m_t + C2*s, yn, k2)) != 0) return res;

	for (unsigned int i = 0; i < n; ++i)
		yn[i] = y[i] + s*(A31*k1[i] + A32*k2[i]);
	if ((res = evaluate(m_t + C3*s, yn, k3)) != 0) return res;

	for (unsigned int i = 0; i < n; ++i)
		yn[i] = y[i] + s*(A41*k1[i] + A42*k2[i] + A43*k3[i]);
	if ((res = evaluate(m_t + C4*s, yn, k4)) != 0) return res;

	for (unsigned int i = 0; i < n; ++i)
		yn[i] = y[i] + s*(A51*k1[i] + A52*k2[i] + A53*k3[i] + A54*k4[i]);
	if ((res = evaluate(m_t + C5*s, yn, k5)) != 0) return res;

	for (unsigned int i = 0; i < n; ++i)
		yn[i] = y[i] + s*(A61*k1[i] + A62*k2[i] + A63*k3[i] + A64*k4[i] + A65*k5[i]);
	if ((res = evaluate(m_t + s, yn, k6)) != 0) return res;

	for (unsigned int i = 0; i < n; ++i)
		yn[i] = y[i] + s*(B1*k1[i] + B3*k3[i] + B4*k4[i] + B5*k5[i] + B6*k6[i]);
	// Evaluated at the solution itself rather than at an intermediate state. This is what allows
	// step() to reuse k7 as the next k1.
	if ((res = evaluate(m_t + s, yn, k7)) != 0) return res;

	// The difference between the two embedded solutions, formed directly from the stages, so the
	// fourth-order solution is never stored.
	for (unsigned int i = 0; i < n; ++i)
		m_e[i] = s*(E1*k1[i] + E3*k3[i] + E4*k4[i] + E5*k5[i] + E6*k6[i] + E7*k7[i]);
	return 0;
}


double IntegratorRungeKutta45::errorNorm() const {
	const bool useVec = !m_absTolVec.empty();
	double sum = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		// The larger of the old and new magnitudes sets the scale. With m_relTol = 1e-5, an
		// absolute tolerance of 1e-6 and values near 300 the weight is about 0.003, so an error of
		// 0.0015 contributes a ratio of 0.5.
		const double w = m_relTol * std::max(std::fabs(m_yNew[i]), std::fabs(m_y[i]))
						 + (useVec ? m_absTolVec[i] : m_absTol);
		const double r = m_e[i] / w;
		sum += r*r;
	}
	const double norm = std::sqrt(sum / m_n);
	// NaN stays NaN here (std::max would turn it into the floor and accept it)
	if (!std::isfinite(norm))
		return norm;
	// The floor keeps a zero error out of the negative power in adjustStepSize().
	return std::max(norm, 1e-20);
}


bool IntegratorRungeKutta45::adjustStepSize(double err) {
	const char * const FUNC_ID = "[IntegratorRungeKutta45::adjustStepSize]";
	// A NaN fails this comparison and so ends up in the rejection branch.
	if (err <= 1) {
		// A small current error enlarges the step, while a small previous error damps the growth.
		// If both are 0.01, the factor is about 1.64; if both are 0.5, it is about 0.98, so even
		// an accepted step can be followed by a shorter one.
		const double factor = std::min(0.9 * std::pow(err, -0.17) * std::pow(m_errPrev, 0.04), 20.0);
		// m_dt must take the accepted size before m_dtNext is overwritten, because step() advances
		// m_t by m_dt.
		m_dt = m_dtNext;
		m_dtNext = std::min(m_dtMax, factor * m_dtNext);
		if (messageWanted(4))
			ZEP::ZEP_Message(ZEP::FormatString("err = %1, dtProposed = %2\n").arg(err).arg(m_dtNext),
							 ZEP::MT_PROGRESS, FUNC_ID, 4);
		return true;
	}
	// a non-finite norm (overflow or NaN in the stages) gets the strongest reduction
	const double factor = std::isfinite(err) ? std::max(0.9 * std::pow(err, -0.17), 0.2) : 0.2;
	// An error of 10 gives a factor of about 0.61; an error of 10000 would give 0.19 and is held
	// at 0.2. m_dt keeps the size of the last accepted step.
	m_dtNext *= factor;
	if (messageWanted(4))
		ZEP::ZEP_Message(ZEP::FormatString("err = %1, dtProposed = %2 - repeat\n").arg(err).arg(m_dtNext),
						 ZEP::MT_PROGRESS, FUNC_ID, 4);
	++m_statNumErrFails;
	return false;
}


int IntegratorRungeKutta45::step() {
	const char * const FUNC_ID = "[IntegratorRungeKutta45::step]";
	if (messageWanted(4))
		ZEP::ZEP_Message(ZEP::FormatString("step() t = %1, dt = %2\n").arg(m_t).arg(m_dt),
						 ZEP::MT_PROGRESS, FUNC_ID, 4);

	if (m_model->t() != m_t) {
		TimerStart(TIMER_FEVAL);
		int res = m_model->setY(m_y.data());
		TimerStop(TIMER_FEVAL);
		++m_statNumRHSEvals;
		if (res != ModelInterface::CALCULATION_SUCCESS)
			return stepFailureResult(res);
	}

	double err;
	for (;;) {
		// without a floor, a model with garbage derivatives would shrink the step for ever
		if (!(m_dtNext >= m_dtMin) || m_t + m_dtNext == m_t) {
			// The negated comparison also brings a NaN step size here. The second condition
			// catches steps lost in rounding: at m_t = 1e9 an increment of 1e-9 leaves the time
			// unchanged.
			ZEP::ZEP_Message(ZEP::FormatString("Time step %1 s at t = %2 s is below the minimum step %3 s.\n")
							 .arg(m_dtNext).arg(m_t).arg(m_dtMin), ZEP::MT_ERROR, FUNC_ID, 1);
			return -1;
		}
		int res = computeStages(m_dtNext);
		// A model failure ends the step at once, without a shorter trial; m_t and m_y still
		// describe the last accepted state.
		if (res != 0)
			return stepFailureResult(res);
		err = errorNorm();
		if (adjustStepSize(err))
			break;
	}

	// Stored only after acceptance, so the errors of rejected trials do not influence the growth
	// factor.
	m_errPrev = err;
	m_t += m_dt;
	++m_statNumSteps;
	// y <- yNew, yPrev <- y, the old yPrev becomes the next trial buffer
	m_yPrev.swap(m_y);
	m_y.swap(m_yNew);
	// k7 is the derivative at the state just accepted. The old k1 buffer is overwritten by the
	// next trial.
	m_k1.swap(m_k7);
	return 1;
}


const double * IntegratorRungeKutta45::yOut(double t) const {
	return interpolateLinear(t, m_t, m_dt, m_n, m_y, m_yPrev, m_yOut);
}


void IntegratorRungeKutta45::writeStatisticsHeader(const ZEP::Path & logDir, bool restart) {
	openStatisticsFile(m_statsFileStream, logDir, "integrator_RK45_stats.tsv", restart);
	if (restart)
		return;
	std::ostream & o = *m_statsFileStream;
	o << std::right << std::setw(25) << "Time [s]\t" << std::setw(7) << "NSteps\t" << std::setw(7) << "NRhsEvals\t"
	  << std::setw(7) << "NFails\t" << std::setw(14) << "StepSize [s]" << std::endl;
}


void IntegratorRungeKutta45::writeStatistics() {
	std::ostream & o = statisticsStream(m_statsFileStream.get(), "[IntegratorRungeKutta45::writeStatistics]");
	o << std::right << std::fixed << std::setprecision(4) << std::setw(25) << m_t << '\t'
	  << std::setw(7) << m_statNumSteps << '\t'
	  << std::setw(10) << m_statNumRHSEvals << '\t'
	  << std::setw(10) << m_statNumErrFails << '\t';
	writeStepSize(o, m_dt, 5, 4);
	o << std::endl;
}


void IntegratorRungeKutta45::writeMetrics(double wallClockSeconds, std::ostream * metricsStream) {
	writeExplicitIntegratorMetrics(wallClockSeconds, metricsStream, m_statNumSteps, &m_statNumErrFails,
								   m_statNumRHSEvals, "[IntegratorRungeKutta45::writeMetrics]");
}

} // namespace VELOX
