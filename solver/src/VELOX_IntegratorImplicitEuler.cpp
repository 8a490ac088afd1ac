/*
 * Integrates an ODE system with the implicit Euler method under step size and error control. Each
 * step predicts y explicitly, evaluates the model and solves y - yn - dt*ydot = 0 by a Newton
 * iteration that keeps its matrix over several steps; with a LESADI solver a single linear solve
 * takes its place. An attempt is repeated with a smaller step or a new matrix until both the
 * iteration and the error test pass, and only then does time advance. init() must come before
 * step(), and m_dtNext carries the proposed step size between attempts and steps.
 */
#include "VELOX_IntegratorImplicitEuler.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <utility>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>
#include <ZEP_Time.h>
#include <ZEP_messages.h>

#include "VELOX_JacobianInterface.h"
#include "VELOX_LESADI.h"
#include "VELOX_LESInterface.h"
#include "VELOX_ModelInterface.h"
#include "VELOX_PrecondInterface.h"
#include "VELOX_SolverUtils.h"
#include "VELOX_TimingCounters.h"
#include "VELOX_VectorKernels.h"

namespace VELOX {

namespace {


// Iteration statistics are debug output; they are formatted only when someone reads them.
bool verbosityReached(int level) {
	const ZEP::MessageHandler * h = ZEP::MessageHandlerRegistry::instance().messageHandler();
	return h != nullptr && (h->consoleVerbosityLevel() >= level || h->logfileVerbosityLevel() >= level);
}

} // namespace


IntegratorImplicitEuler::IntegratorImplicitEuler() :
	m_maxNonLinIter(3),
	m_nonLinConvCoeff(0.1),
	m_jacUpdateMode(0),
	m_dtMax(3600),
	m_statNumSteps(0),
	m_statNumRHSEvals(0),
	m_statNumNewtonIters(0),
	m_statNumConvFails(0),
	m_statNumErrFails(0),
	m_statNumDivergences(0),
	m_statNumLESSetups(0),
	m_model(nullptr),
	m_lesSolver(nullptr),
	m_precond(nullptr),
	m_n(0),
	m_t(0),
	m_dt(0),
	m_dtNext(0),
	m_dtJacUpdate(0),
	m_errNorm(0),
	m_dtGrowthLimit(10),
	m_jacUpdateNeeded(false),
	m_jacUpdatedInStep(false),
	m_convRate(1),
	m_forceJacUpdate(false),
	m_residualNorm(0),
	m_nIterations(0),
	m_nItJac(0),
	m_nStepsJac(0)
{
	// Base class members cannot appear in this class's initialiser list, so they are set here.
	m_relTol = 1e-5;
	m_absTol = 1e-6;
}


IntegratorImplicitEuler::~IntegratorImplicitEuler() {
}


const char * IntegratorImplicitEuler::identifier() const {
	return "Implicit Euler (ODE)";
}


void IntegratorImplicitEuler::init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
								   PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorImplicitEuler::init]";
	ZEP::ZEP_Message("Initializing Implicit Euler integrator\n", ZEP::MT_PROGRESS, FUNC_ID, 1);

	m_model = model;
	m_lesSolver = lesSolver;
	m_precond = precond;
	if (lesSolver == nullptr)
		throw ZEP::Exception("Expected valid pointer to LES-solver object.", FUNC_ID);
	if (model == nullptr)
		throw ZEP::Exception("Missing model.", FUNC_ID);

	m_t = t0;
	m_dt = m_dtNext = m_dtJacUpdate = model->dt0();
	m_n = model->n();
	const unsigned int n = m_n;
	for (std::vector<double> * v : { &m_y, &m_ydot, &m_errWeights, &m_localErrors, &m_yn, &m_yPred, &m_ydotn,
		 &m_residuals, &m_deltaY, &m_yOut })
		v->assign(n, 0.0);
	if (n > 0)
		vector_copy(n, y0, m_y.data());

	if (model->setTime(t0) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model in setTime(): failed setting the start time.", FUNC_ID);
	if (model->setY(m_y.data()) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model in setY(): failed setting the initial states.", FUNC_ID);
	++m_statNumRHSEvals;
	// The derivative at t0 is needed before the first step, whose predictor extrapolates with it.
	if (model->ydot(m_ydot.data()) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model in ydot(): failed setting the initial states.", FUNC_ID);

	checkAbsTolVec(n, FUNC_ID);
	reportNewtonSettings(m_nonLinConvCoeff, m_maxNonLinIter, FUNC_ID);
	initLinearSolverComponents(lesSolver, model, this, precond, jacobian);

	m_nItJac = m_nStepsJac = 0;
	m_forceJacUpdate = false;
	m_convRate = 1;
	m_errNorm = 0;
	m_dtGrowthLimit = 10;
	for (int i = 0; i < TIMER_COUNT; ++i)
		TimerSumReset(i);
}


int IntegratorImplicitEuler::step() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::step]";
	if (m_model == nullptr)
		throw ZEP::Exception("Integrator is not initialized, call init() first.", FUNC_ID);

	// The last accepted state becomes yn without a copy. What lands in m_y and m_ydot is outdated
	// and gets overwritten in each attempt, while yn and its derivative stay untouched through all
	// retries.
	m_y.swap(m_yn);
	m_ydot.swap(m_ydotn);
	m_dtGrowthLimit = 10;

	for (;;) {
		m_nIterations = 0;
		m_dt = m_dtNext;
		double tNew = m_t + m_dt;
		// the last step before the stop time ends on it; the step must then be
		// computed with the shortened size, not only evaluated at the stop time
		if (m_stopTime != 0 && m_stopTime > m_t && tNew >= m_stopTime) {
			// Only m_dt is shortened; m_dtNext keeps the size proposed before.
			m_dt = m_stopTime - m_t;
			tNew = m_stopTime;
		}

		if (!handleErrors(m_model->setTime(tNew))) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		// predictor
		vector_linear_sum(m_n, m_yn.data(), m_ydotn.data(), m_y.data(), 1.0, m_dt);
		// The prediction is kept because Newton changes m_y, and errorTest() measures the
		// difference between the two.
		if (m_n > 0)
			vector_copy(m_n, m_y.data(), m_yPred.data());

		TimerStart(TIMER_FEVAL);
		const bool evalOk = evaluateModel();
		TimerStop(TIMER_FEVAL);
		if (!evalOk) {
			ZEP::ZEP_Message(ZEP::FormatString("Model reported a recoverable error at t = %1 s, reducing time step.")
							 .arg(tNew), ZEP::MT_WARNING, FUNC_ID, 3);
			decreaseTimeStepNonLinearFailure();
			continue;
		}
		writeIterationStats(0, 0, 0);

		// a non-finite norm counts as too large
		if (!(m_residualNorm <= 300000)) {
			ZEP::ZEP_Message(ZEP::FormatString("Reducing time step, residual of extrapolation was  %1.")
							 .arg(m_residualNorm), ZEP::MT_WARNING, FUNC_ID, 3);
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		const int r = tryStep();
		// If the error test fails, it has already set a smaller m_dtNext, so the loop simply runs
		// again.
		if (r == ATTEMPT_CONVERGED) {
			if (errorTest())
				break;
		}
		else if (r == ATTEMPT_RETRY_NEW_MATRIX) {
			// The step size stays as it is: the same step is repeated with a matrix built at the
			// predicted state.
			m_forceJacUpdate = true;
		}
		else {
			decreaseTimeStepNonLinearFailure();
		}
	}

	adjustTimeStep();
	const double tNew = m_t + m_dt;
	// When the sum reaches the stop time, or passes it through rounding, the time is set to the
	// stop time itself.
	m_t = (m_stopTime != 0 && m_stopTime > m_t && tNew >= m_stopTime) ? m_stopTime : tNew;
	++m_statNumSteps;
	return 1;
}


const double * IntegratorImplicitEuler::yOut(double t) const {
	if (t == m_t)
		return m_y.data();
	// Linear interpolation between the last two states. For a step from 10 to 14 and t = 11, r =
	// 0.75 and the result is 0.75 yn + 0.25 y. A t beyond m_t is clamped to m_t. The returned
	// buffer is overwritten by the next interpolating call.
	const double r = (m_t - std::min(m_t, t)) / m_dt;
	vector_linear_sum(m_n, m_yn.data(), m_y.data(), m_yOut.data(), r, 1 - r);
	return m_yOut.data();
}


bool IntegratorImplicitEuler::handleErrors(int result) const {
	return checkModelResult(result, "[IntegratorImplicitEuler::handleErrors]");
}


bool IntegratorImplicitEuler::evaluateModel() {
	if (!handleErrors(m_model->setY(m_y.data())))
		return false;
	++m_statNumRHSEvals;
	if (!handleErrors(m_model->ydot(m_ydot.data())))
		return false;

	const unsigned int n = m_n;
	// residuals = y - yn - dt*ydot
	if (n > 0)
		vector_copy(n, m_y.data(), m_residuals.data());
	vector_sub(n, m_yn.data(), m_residuals.data());
	vector_add(n, m_ydot.data(), m_residuals.data(), -m_dt);

	// The weights depend on the current iterate, so they are renewed before the residual norm is
	// taken with them.
	if (m_model->hasErrorWeightsFunction()) {
		m_model->calculateErrorWeights(m_y.data(), m_errWeights.data());
	}
	else {
		computeErrorWeights(n, m_y.data(), m_errWeights.data());
	}
	m_residualNorm = WRMSNorm(m_residuals);
	return true;
}


double IntegratorImplicitEuler::WRMSNorm(const std::vector<double> & v) const {
	// Root of the mean square of the weighted values: products 3 and 4 give sqrt(25 / 2), about
	// 3.54. A result of 1 means the vector is at tolerance level on average.
	if (m_n == 0)
		return 0;
	double s = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		const double x = v[i] * m_errWeights[i];
		s += x * x;
	}
	return std::sqrt(s / m_n);
}


void IntegratorImplicitEuler::decreaseTimeStepNonLinearFailure() {
	// Halves the size actually used, which may have been shortened to meet the stop time. The
	// check below then throws if even the size that just failed no longer changes the time.
	m_dtNext = 0.5 * m_dt;
	if (m_t + m_dt == m_t)
		throw ZEP::Exception("Time step too small (rounding errors occur).",
							 "[IntegratorImplicitEuler::decreaseTimeStepNonLinearFailure]");
}


void IntegratorImplicitEuler::determineJacobianUpdate() {
	// A matrix built for another step size is kept while the sizes differ by no more than a factor
	// of 1.3: one built at 10 s serves from about 7.7 to 13 s. After more than 200 converged
	// attempts any difference triggers a new one.
	const double ratio = m_dt / m_dtJacUpdate;
	m_jacUpdateNeeded = m_statNumNewtonIters == 0
			|| m_jacUpdateMode > 0
			|| m_forceJacUpdate
			|| ratio > 1.3
			|| 1 / ratio > 1.3
			|| (m_nStepsJac > 200 && ratio != 1);
}


bool IntegratorImplicitEuler::setupIterationMatrix() {
	// Reset first, so that a code left from an earlier setup is not taken for a failure of this
	// one.
	m_lesSolver->m_setupResult = 0;
	m_lesSolver->setup(m_y.data(), m_ydot.data(), nullptr, m_dt);
	++m_statNumLESSetups;
	m_jacUpdatedInStep = true;
	m_nStepsJac = 0;
	m_dtJacUpdate = m_dt;
	if (m_lesSolver->m_setupResult != 0) {
		// the matrix is unusable: the next attempt must build a new one
		m_forceJacUpdate = true;
		ZEP::ZEP_Message(ZEP::FormatString("Setup of the iteration matrix failed (code %1), reducing time step!")
						 .arg(m_lesSolver->m_setupResult), ZEP::MT_WARNING, "[IntegratorImplicitEuler::tryStep]", 3);
		return false;
	}
	return true;
}


int IntegratorImplicitEuler::tryStep() {
	if (dynamic_cast<LESADI *>(m_lesSolver) != nullptr) {
		// one linearly implicit step: (I - dt*J(yn)) delta = dt*f(yn), y = yn + delta
		TimerStart(TIMER_LS_SETUP);
		m_lesSolver->setup(m_yn.data(), m_ydot.data(), nullptr, m_dt);
		TimerStop(TIMER_LS_SETUP);
		++m_statNumLESSetups;
		m_dtJacUpdate = m_dt;
		// The right-hand side uses the derivative at yn, so the solution is the whole change over
		// the step, not a correction to the prediction.
		vector_scale(m_n, m_ydotn.data(), m_deltaY.data(), m_dt);
		TimerStart(TIMER_LS_SOLVE);
		m_lesSolver->solve(m_deltaY.data());
		TimerStop(TIMER_LS_SOLVE);
		++m_statNumNewtonIters;
		if (!(WRMSNorm(m_deltaY) <= 10000))
			return ATTEMPT_DIVERGED;
		vector_linear_sum(m_n, m_yn.data(), m_deltaY.data(), m_y.data(), 1.0, 1.0);
		// The next predictor needs a derivative that matches the accepted step: the change divided
		// by dt.
		vector_scale(m_n, m_deltaY.data(), m_ydot.data(), 1.0 / m_dt);
		return ATTEMPT_CONVERGED;
	}

	m_jacUpdatedInStep = false;
	determineJacobianUpdate();
	// Cleared after it was read and before the setup, which sets it again if it fails.
	m_forceJacUpdate = false;

	if (m_jacUpdateNeeded) {
		TimerStart(TIMER_LS_SETUP);
		const bool ok = setupIterationMatrix();
		TimerStop(TIMER_LS_SETUP);
		// The convergence rate observed with the old matrix says nothing about the new one.
		m_convRate = 1;
		if (!ok)
			return ATTEMPT_EVALUATION_FAILED;
	}

	const int r = newtonIteration();
	if (r != ATTEMPT_CONVERGED)
		return r;

	// Taken from the Euler formula instead of the last model evaluation, because m_y was corrected
	// after that evaluation.
	vector_linear_sum(m_n, m_y.data(), m_yn.data(), m_ydot.data(), 1.0 / m_dt, -1.0 / m_dt);
	return ATTEMPT_CONVERGED;
}


int IntegratorImplicitEuler::newtonIteration() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::newtonIteration]";
	const unsigned int n = m_n;
	double deltaNormPrev = 1;
	double resNormPrev = m_residualNorm;
	for (;;) {
		// The solver works in place: the negated residual goes in, the correction comes out.
		vector_scale(n, m_residuals.data(), m_deltaY.data(), -1.0);
		TimerStart(TIMER_LS_SOLVE);
		m_lesSolver->solve(m_deltaY.data());
		TimerStop(TIMER_LS_SOLVE);
		++m_statNumNewtonIters;
		++m_nIterations;

		// The matrix belongs to step size m_dtJacUpdate. Where dt*J outweighs the identity, the
		// correction varies as 1/dt, hence this factor: a matrix for 10 s used at 12 s gives 0.83.
		if (m_dtJacUpdate != m_dt)
			vector_scale_by(n, m_deltaY.data(), m_dtJacUpdate / m_dt);

		const double deltaNorm = WRMSNorm(m_deltaY);
		// a non-finite correction (e.g. from a singular matrix) is a divergence
		if (!(deltaNorm <= 10000)) {
			++m_statNumDivergences;
			ZEP::ZEP_Message(ZEP::FormatString("Diverging (delta t ratio = %1), residual/delta norms have become too large!")
							 .arg(m_dt / m_dtJacUpdate), ZEP::MT_WARNING, FUNC_ID, 3);
			// With a matrix from this attempt only a smaller step can help; with an older one the
			// same step is first tried with a new matrix.
			return m_jacUpdatedInStep ? ATTEMPT_DIVERGED : ATTEMPT_RETRY_NEW_MATRIX;
		}

		vector_add(n, m_deltaY.data(), m_y.data(), 1.0);
		const double rate = deltaNorm / deltaNormPrev;
		// The first iteration has no real predecessor, as deltaNormPrev is just preset to 1, so
		// the rate kept from earlier steps applies. Later the estimate falls to no less than 30 %
		// of its last value per iteration, so one good iteration cannot make it too optimistic.
		if (m_nIterations > 1)
			m_convRate = std::max(rate, 0.3 * m_convRate);

		// The rate predicts the error left after this correction. With rate 0.5, norm 0.3 and
		// coefficient 0.1, x = 0.15 and the test value is 0.75: converged.
		const double x = m_convRate < 1 ? m_convRate * deltaNorm : deltaNorm;
		if (0.5 * x / m_nonLinConvCoeff <= 1) {
			writeIterationStats(0, deltaNorm, rate);
			++m_nStepsJac;
			return ATTEMPT_CONVERGED;
		}

		if (m_nIterations >= m_maxNonLinIter) {
			++m_statNumConvFails;
			m_nIterations = 0;
			if (m_jacUpdatedInStep) {
				ZEP::ZEP_Message("Too many Newton iterations, reducing time step!", ZEP::MT_WARNING, FUNC_ID, 3);
				return ATTEMPT_TOO_MANY_ITERS;
			}
			m_forceJacUpdate = true;
			ZEP::ZEP_Message(ZEP::FormatString("Too many Newton iterations (delta t ratio = %1), but we retry with "
											   "Jacobian computed for predicted solution!").arg(m_dt / m_dtJacUpdate),
							 ZEP::MT_WARNING, FUNC_ID, 3);
			return ATTEMPT_RETRY_NEW_MATRIX;
		}

		TimerStart(TIMER_FEVAL);
		const bool evalOk = evaluateModel();
		TimerStop(TIMER_FEVAL);
		if (!evalOk) {
			ZEP::ZEP_Message("Model reported a recoverable error, reducing time step!", ZEP::MT_WARNING, FUNC_ID, 3);
			return ATTEMPT_EVALUATION_FAILED;
		}
		const double resRatio = m_residualNorm / resNormPrev;
		writeIterationStats(resRatio, deltaNorm, rate);

		// The growth test acts only if m_maxNonLinIter is 5 or more, since the iteration limit
		// above returns earlier otherwise.
		if (!std::isfinite(m_residualNorm) || (m_nIterations > 3 && resRatio > 1 && rate > 1)) {
			ZEP::ZEP_Message(ZEP::FormatString("Diverging (delta t ratio = %1)!").arg(m_dt / m_dtJacUpdate),
							 ZEP::MT_WARNING, FUNC_ID, 3);
			++m_statNumDivergences;
			return m_jacUpdatedInStep ? ATTEMPT_DIVERGED : ATTEMPT_RETRY_NEW_MATRIX;
		}

		// Mode 3 rebuilds the matrix after each iteration that has not converged, mode 2 only
		// while the residual is still large.
		if (m_jacUpdateMode == 3 || (m_jacUpdateMode == 2 && m_residualNorm > 0.01)) {
			if (!setupIterationMatrix())
				return ATTEMPT_EVALUATION_FAILED;
		}

		deltaNormPrev = deltaNorm;
		resNormPrev = m_residualNorm;
	}
}


bool IntegratorImplicitEuler::errorTest() {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::errorTest()]";
	double maxErr = -1;
	unsigned int maxIdx = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		// The explicit predictor and the implicit result have leading errors of equal size and
		// opposite sign, so half their difference estimates the local error.
		const double e = std::fabs(0.5 * (m_y[i] - m_yPred[i]));
		m_localErrors[i] = e;
		const double we = e * m_errWeights[i];
		if (we > maxErr) {
			maxErr = we;
			maxIdx = i;
		}
	}
	m_errNorm = WRMSNorm(m_localErrors);
	if (m_errNorm < 1)
		return true;

	// also reached by a non-finite norm, which must never pass
	++m_statNumErrFails;
	ZEP::ZEP_Message(ZEP::FormatString("Error test failed with |err| = %1 (max = %2 in element %3).")
					 .arg(m_errNorm).arg(maxErr).arg(maxIdx), ZEP::MT_WARNING, FUNC_ID, 3);
	// The error grows with dt squared, hence the square root. A norm of 6 gives 1/6; a norm just
	// above 1 would give about 0.41 and is cut to 0.2 below, which also catches NaN.
	double factor = 1 / (std::sqrt(6 * m_errNorm) + 1e-6);
	if (!(factor <= 0.2))
		factor = 0.2;
	m_dtNext = m_dt * factor;
	if (m_t + m_dtNext == m_t)
		throw ZEP::Exception("Time step too small (rounding errors occur).", FUNC_ID);
	// A step that failed the error test must not be followed by a larger one.
	m_dtGrowthLimit = 1;
	return false;
}


void IntegratorImplicitEuler::adjustTimeStep() {
	// A zero error gives 1e6 here, cut by the growth limit to 10, or to 1 after a failed test. A
	// norm of 0.1 gives about 1.29, which is ignored until the matrix has served more than 19
	// times, so that small changes do not cost a new setup.
	double f = std::min(m_dtGrowthLimit, 1 / (std::sqrt(6 * m_errNorm) + 1e-6));
	if (f <= 1 || (f < 1.5 && m_nStepsJac <= 19))
		f = 1;
	// Scales m_dtNext instead of m_dt, so a step shortened for the stop time does not make the
	// following ones small.
	m_dtNext = std::min(f * m_dtNext, m_dtMax);
}


void IntegratorImplicitEuler::writeIterationStats(double resRatio, double deltaNorm, double rate) {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::writeIterationStats]";
	if (!verbosityReached(3))
		return;
	std::stringstream strm;
	strm << std::left;
	// The column titles are written only before the first Newton iteration.
	if (m_statNumSteps == 0 && m_statNumNewtonIters == 0) {
		strm << std::setw(6) << "Steps " << std::setw(7) << "TIters " << std::setw(11) << "t_{n+1} "
			 << std::setw(11) << "dt " << std::setw(7) << "NIters " << std::setw(7) << "NItJac "
			 << std::setw(13) << "NStepsJac " << std::setw(13) << "JacCurrent " << std::setw(12) << "ResNorm "
			 << std::setw(12) << "CRateRes " << std::setw(12) << "DeltaNorm " << std::setw(14) << "CRateDelta "
			 << '\n';
	}
	strm << std::setw(6) << m_statNumSteps << std::setw(7) << m_statNumNewtonIters
		 << std::setw(11) << ZEP::Time::format_time_difference(m_t + m_dt)
		 << std::setw(11) << m_dt << std::setw(7) << m_nIterations << std::setw(7) << m_nItJac
		 << std::setw(13) << m_nStepsJac << std::setw(13) << (m_jacUpdateNeeded ? "true" : "false")
		 << std::setprecision(3)
		 << std::setw(12) << m_residualNorm << std::setw(12) << resRatio << std::setw(12) << deltaNorm
		 << std::setw(14) << rate << '\n';
	ZEP::ZEP_Message(strm.str(), ZEP::MT_PROGRESS, FUNC_ID, 3);
}


void IntegratorImplicitEuler::writeStatisticsHeader(const ZEP::Path & logDir, bool restart) {
	openStatisticsFile(m_statsFileStream, logDir, "integrator_ImplicitEuler_stats.tsv", restart);
	if (restart)
		return;
	std::ostream & o = *m_statsFileStream;
	// The titles follow the order of the fields in writeStatistics(); change both together.
	o << std::right
	  << std::setw(25) << "Time [s]" << '\t'
	  << std::setw(10) << "Steps" << '\t'
	  << std::setw(10) << "RhsEvals" << '\t'
	  << std::setw(11) << "NJacEvals" << '\t'
	  << std::setw(8) << "NIters" << '\t'
	  << std::setw(11) << "NDiverged" << '\t'
	  << std::setw(11) << "NConvFails" << '\t'
	  << std::setw(11) << "NErrFails" << '\t'
	  << std::setw(14) << "StepSize [s]" << '\n';
	o.flush();
}


void IntegratorImplicitEuler::writeStatistics() {
	if (m_statsFileStream == nullptr)
		return;
	std::ostream & o = *m_statsFileStream;
	StatisticsRow row;
	row.fixed(m_t, 25, 4).character('\t')
	   .integer(m_statNumSteps, 10).character('\t')
	   .integer(m_statNumRHSEvals, 10).character('\t')
	   .integer(m_statNumLESSetups, 11).character('\t')
	   .integer(m_statNumNewtonIters, 8).character('\t')
	   .integer(m_statNumDivergences, 11).character('\t')
	   .integer(m_statNumConvFails, 11).character('\t')
	   .integer(m_statNumErrFails, 11).character('\t')
	   .stepSize(m_dt, 8, 6).character('\n');
	row.writeTo(o);
	// Flushed per row, so the file can be followed during a run.
	o.flush();
}


void IntegratorImplicitEuler::writeMetrics(double wallClockSeconds, std::ostream * metricsStream) {
	const char * const FUNC_ID = "[IntegratorImplicitEuler::writeMetrics]";
	const std::string unit = ZEP::Time::suitableTimeUnit(wallClockSeconds);
	// Divergences and exceeded iteration limits are reported as one number here, while the
	// statistics file lists them separately.
	const unsigned int convFails = m_statNumDivergences + m_statNumConvFails;

	sendNewtonCountLines(m_statNumSteps, m_statNumNewtonIters, convFails, m_statNumErrFails, FUNC_ID);

	const double tFeval = TimerSum(TIMER_FEVAL);
	const double tSetup = TimerSum(TIMER_LS_SETUP);
	const double tSolve = TimerSum(TIMER_LS_SOLVE);
	sendTimeLine("Integrator: Function evaluation (Newton)   = %1 (%2 %%)  %3\n", tFeval, wallClockSeconds, unit,
				 m_statNumRHSEvals, FUNC_ID);
	sendTimeLine("Integrator: LES setup                      = %1 (%2 %%)  %3\n", tSetup, wallClockSeconds, unit,
				 m_statNumLESSetups, FUNC_ID);
	// Each Newton iteration makes exactly one linear solve, so the iteration count doubles as the
	// number of solves.
	sendTimeLine("Integrator: LES solve                      = %1 (%2 %%)  %3\n", tSolve, wallClockSeconds, unit,
				 m_statNumNewtonIters, FUNC_ID);

	if (metricsStream != nullptr) {
		std::ostream & o = *metricsStream;
		o << "IntegratorSteps=" << m_statNumSteps << std::endl;
		o << "IntegratorNewtonConvFails=" << convFails << std::endl;
		o << "IntegratorErrorTestFails=" << m_statNumErrFails << std::endl;
		o << "IntegratorFunctionEvals=" << m_statNumRHSEvals << std::endl;
		o << "IntegratorTimeFunctionEvals=" << tFeval << std::endl;
		o << "IntegratorLESSetup=" << m_statNumLESSetups << std::endl;
		o << "IntegratorTimeLESSetup=" << tSetup << std::endl;
		o << "IntegratorLESSolve=" << m_statNumNewtonIters << std::endl;
		o << "IntegratorTimeLESSolve=" << tSolve << std::endl;
	}
}

} // namespace VELOX
