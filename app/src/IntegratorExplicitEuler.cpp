#include "IntegratorExplicitEuler.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

#include <ZEP_Exception.h>
#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_Path.h>
#include <ZEP_Time.h>
#include <ZEP_messages.h>

#include <VELOX_ModelInterface.h>
#include <VELOX_TimingCounters.h>

namespace VELOX {

namespace {

/*! Step result for a failed model call. */
int failureResult(int modelResult) {
	return modelResult == ModelInterface::CALCULATION_RECOVERABLE_ERROR ? -2 : -1;
}

} // namespace


IntegratorExplicitEuler::IntegratorExplicitEuler() :
	m_dt(0),
	m_model(nullptr),
	m_n(0),
	m_t(0),
	m_statsFileStream(nullptr),
	m_statNumSteps(0),
	m_statNumRHSEvals(0)
{
}


IntegratorExplicitEuler::~IntegratorExplicitEuler() {
	delete m_statsFileStream;
}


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
	if (m_dt == 0)
		m_dt = model->dt0();

	m_n = model->n();
	m_y.assign(y0, y0 + m_n);
	m_yPrev.assign(m_n, 0.0);
	m_ydot.assign(m_n, 0.0);
	m_yOut.assign(m_n, 0.0);

	if (model->setTime(t0) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model: failed setting the start time.", FUNC_ID);
	++m_statNumRHSEvals;
	if (model->setY(m_y.data()) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model: failed setting the initial states.", FUNC_ID);
	if (model->ydot(m_ydot.data()) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model: failed retrieving time derivatives of initial solution.",
							 FUNC_ID);

	for (int i = 0; i < TIMER_COUNT; ++i)
		TimerSumReset(i);
}


int IntegratorExplicitEuler::timedSetY(const double * y) {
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
			return failureResult(res);
	}

	const double tNew = m_t + m_dt;
	TimerStart(TIMER_FEVAL);
	res = m_model->setTime(tNew);
	TimerStop(TIMER_FEVAL);
	if (res != ModelInterface::CALCULATION_SUCCESS)
		return failureResult(res);

	res = timedSetY(m_y.data());
	if (res != ModelInterface::CALCULATION_SUCCESS)
		return failureResult(res);
	TimerStart(TIMER_FEVAL);
	res = m_model->ydot(m_ydot.data());
	TimerStop(TIMER_FEVAL);
	if (res != ModelInterface::CALCULATION_SUCCESS)
		return failureResult(res);

	m_y.swap(m_yPrev);
	const double h = m_dt;
	for (unsigned int i = 0; i < m_n; ++i)
		m_y[i] = m_yPrev[i] + h * m_ydot[i];

	// leave the model at the new time and state
	res = timedSetY(m_y.data());
	if (res != ModelInterface::CALCULATION_SUCCESS)
		return failureResult(res);

	++m_statNumSteps;
	m_t = tNew;
	return 1;
}


const double * IntegratorExplicitEuler::yOut(double t) const {
	if (t == m_t)
		return m_y.data();
	const double a = (m_t - std::min(m_t, t)) / m_dt;
	for (unsigned int i = 0; i < m_n; ++i)
		m_yOut[i] = m_y[i] * (1 - a) + m_yPrev[i] * a;
	return m_yOut.data();
}


void IntegratorExplicitEuler::writeStatisticsHeader(const ZEP::Path & logDir, bool restart) {
	delete m_statsFileStream;
	m_statsFileStream = nullptr;
	m_statsFileStream = ZEP::create_ofstream(logDir / "integrator_ExplicitEuler_stats.tsv",
											 restart ? std::ios_base::app : std::ios_base::trunc);
	if (restart)
		return;
	std::ostream & o = *m_statsFileStream;
	o << std::right << std::setw(25) << "Time [s]\t" << std::setw(7) << "NSteps\t" << std::setw(7) << "NRhsEvals\t"
	  << std::setw(14) << "StepSize [s]" << std::endl;
}


void IntegratorExplicitEuler::writeStatistics() {
	if (m_statsFileStream == nullptr)
		throw ZEP::Exception("Statistics file is not open, call writeStatisticsHeader() first.",
							 "[IntegratorExplicitEuler::writeStatistics]");
	std::ostream & o = *m_statsFileStream;
	o << std::right << std::fixed << std::setprecision(4) << std::setw(25) << m_t << '\t'
	  << std::setw(7) << m_statNumSteps << '\t'
	  << std::setw(10) << m_statNumRHSEvals << '\t';
	if (m_dt < 1e-5)
		o << std::scientific << std::setprecision(5);
	else
		o << std::fixed << std::setprecision(4);
	o << std::setw(14) << m_dt << std::endl;
}


void IntegratorExplicitEuler::writeMetrics(double wallClockSeconds, std::ostream * metricsStream) {
	const char * const FUNC_ID = "[IntegratorExplicitEuler::writeMetrics]";
	const std::string unit = ZEP::Time::suitableTimeUnit(wallClockSeconds);
	const double tFeval = TimerSum(TIMER_FEVAL);
	const double share = wallClockSeconds > 0 ? tFeval / wallClockSeconds * 100 : 0.0;
	ZEP::ZEP_Message(ZEP::FormatString("Integrator: Steps                          =                          %1\n")
					 .arg(m_statNumSteps, 8), ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::ZEP_Message(ZEP::FormatString("Integrator: Function evaluation            = %1 (%2 %%)  %3\n")
					 .arg(ZEP::Time::format_time_difference(tFeval, unit, true), 13)
					 .arg(share, 5, 'f', 2)
					 .arg(m_statNumRHSEvals, 8), ZEP::MT_PROGRESS, FUNC_ID, 1);
	if (metricsStream != nullptr) {
		std::ostream & o = *metricsStream;
		o << "IntegratorSteps=" << m_statNumSteps << std::endl;
		o << "IntegratorFunctionEvals=" << m_statNumRHSEvals << std::endl;
		o << "IntegratorTimeFunctionEvals=" << tFeval << std::endl;
	}
}

} // namespace VELOX
