/*
 * Integrates a system of differential equations with adaptive steps, each split into two
 * half-steps that treat one direction implicitly and the other explicitly. After init(), step()
 * moves the accepted state to the old slots, predicts, solves direction 0 and then direction 1 by
 * Newton iteration, evaluates the full right-hand side (direction 3) and lets errorTest() accept
 * or reject the result. A failure sets a smaller m_dtNext or asks for a new Jacobian, and the loop
 * in step() tries again. The methods share m_y, m_residuals and the derivative vectors, so
 * evaluateResidual() must run before a half-step is solved.
 */
#include "IntegratorADI.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <ostream>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_Path.h>
#include <ZEP_messages.h>

#include <VELOX_JacobianInterface.h>
#include <VELOX_ModelInterfaceADI.h>
#include <VELOX_PrecondInterface.h>
#include <VELOX_SolverUtils.h>
#include <VELOX_TimingCounters.h>
#include <VELOX_VectorKernels.h>

#include "LESADIDirect.h"

namespace VELOX {

namespace {

/*! Predictor and final residual norms above this make the step shrink. */
const double MAX_RESIDUAL_NORM = 300000;
/*! Newton corrections above this count as divergence. */
const double MAX_DELTA_NORM = 10000;

/*! True (with a warning) when a residual norm makes the step shrink; a non-finite norm counts as too large. */
bool residualTooLarge(double residualNorm, const char * fid) {
	// A comparison with NaN is false, so NaN goes on to the warning; a test for "greater than"
	// would let it pass as small.
	if (residualNorm <= MAX_RESIDUAL_NORM)
		return false;
	ZEP::ZEP_Message(ZEP::FormatString("Reducing time step, residual of extrapolation was  %1.")
					 .arg(residualNorm), ZEP::MT_WARNING, fid, 3);
	return true;
}

} // namespace


IntegratorADI::IntegratorADI() :
	m_maxNonLinIters(10),
	m_nonlinConvCoef(0.1),
	m_jacobianUpdateStrategy(0),
	m_dtMax(3600),
	m_lesADI(new LESADIDirect),
	m_model(nullptr),
	m_precond(nullptr),
	m_n(0),
	m_t(0),
	m_dt(0),
	m_dtOld(0),
	m_dtNext(0),
	m_dtGrowthLimit(10),
	m_residualNorm(0),
	m_statNumSteps(0),
	m_statNumRHSEvals(0),
	m_statNumErrFails(0),
	m_errNorm(0),
	m_errDiffNorm(0),
	m_errTrapNorm(0)
{
	// Index 0 and 1 are the two directions, each with its own Jacobian age, step size and
	// convergence rate.
	for (int d = 0; d < 2; ++d) {
		m_dtJac[d] = 0;
		m_stepsSinceJac[d] = 0;
		m_jacFresh[d] = false;
		m_jacUpdateRequired[d] = true;
		m_convRate[d] = 1;
		m_statNumJacEvals[d] = 0;
		m_statNumNewtonIters[d] = 0;
		m_statNumDivergences[d] = 0;
		m_statNumConvFails[d] = 0;
	}
}


IntegratorADI::~IntegratorADI() = default;


const char * IntegratorADI::identifier() const {
	return "ADI";
}


// The linear solver argument is ignored, since this integrator brings its own LESADIDirect. The
// preconditioner and Jacobian are passed on to the set-up of that solver.
void IntegratorADI::init(ModelInterface * model, double t0, const double * y0, LESInterface *,
						 PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorADI::init]";
	m_model = dynamic_cast<ModelInterfaceADI *>(model);
	if (m_model == nullptr)
		throw ZEP::Exception("Invalid model implementation, expected model implementing the interface of "
							 "ModelInterfaceADI.", FUNC_ID);
	m_precond = precond;

	m_t = t0;
	// A step size that is already set is kept; 0 asks the model for one.
	if (m_dt == 0)
		m_dt = model->dt0();
	// Equal sizes give a ratio of 1 in the first error test, where m_errDiffOld is still zero and
	// the whole difference term therefore counts.
	m_dtOld = m_dtNext = m_dt;
	m_n = model->n();
	for (std::vector<double> * v : { &m_y, &m_yOld, &m_yHalf, &m_ydot1Old, &m_ydot0Half, &m_ydot0, &m_ydot1,
		 &m_ydotOld, &m_ydotNew, &m_errWeights, &m_residuals, &m_deltaY, &m_errTrap, &m_errDiff, &m_errDiffOld,
		 &m_yOut })
		v->assign(m_n, 0.0);
	std::copy(y0, y0 + m_n, m_y.begin());
	// Until the first step both states that yOut() interpolates between are the initial one.
	std::copy(y0, y0 + m_n, m_yOld.begin());
	m_residualNorm = 0;

	if (model->setTime(t0) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model: failed setting the start time.", FUNC_ID);
	if (model->setY(m_y.data()) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception("Error initializing the model: failed setting the initial states.", FUNC_ID);
	// the first half-step needs the direction-1 part at y0 as its explicit term, the
	// predictor the full right-hand side; step() rotates both into the old-state slots
	const char * const YDOT_FAILED = "Error initializing the model: failed retrieving time derivatives of initial "
									 "solution.";
	m_model->setDirection(1);
	if (model->ydot(m_ydot1.data()) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception(YDOT_FAILED, FUNC_ID);
	m_model->setDirection(3);
	if (model->ydot(m_ydotNew.data()) != ModelInterface::CALCULATION_SUCCESS)
		throw ZEP::Exception(YDOT_FAILED, FUNC_ID);
	m_statNumRHSEvals += 2;

	checkAbsTolVec(m_n, FUNC_ID);
	reportNewtonSettings(m_nonlinConvCoef, m_maxNonLinIters, FUNC_ID);
	initLinearSolverComponents(m_lesADI.get(), model, this, precond, jacobian);

	for (int d = 0; d < 2; ++d) {
		m_jacUpdateRequired[d] = true;
		m_stepsSinceJac[d] = 0;
		m_dtJac[d] = m_dt;
		m_jacFresh[d] = false;
		m_convRate[d] = 1;
	}
}


bool IntegratorADI::handleErrors(int result) const {
	return checkModelResult(result, "[IntegratorADI::handleErrors]");
}


// Root mean square of the weighted entries: weighted values 3 and 4 with m_n = 2 give sqrt(25 /
// 2), about 3.54. The error test compares such norms with 1.
double IntegratorADI::WRMSNorm(const std::vector<double> & v) const {
	double sum = 0;
	for (unsigned int i = 0; i < m_n; ++i) {
		const double r = v[i] * m_errWeights[i];
		sum += r*r;
	}
	return std::sqrt(sum / m_n);
}


void IntegratorADI::updateErrorWeights() {
	computeErrorWeights(m_n, m_y.data(), m_errWeights.data());
}


// Evaluates the right-hand side at m_y for the direction set in the model, so setDirection() must
// come first; the direction also selects the vector that receives the derivatives. Direction 3
// fills m_ydotNew for the error test and the next predictor and has no residual formula of its
// own.
bool IntegratorADI::evaluateResidual() {
	TimerStart(TIMER_FEVAL);
	const int d = m_model->direction();
	std::vector<double> & rhs = (d == 0) ? m_ydot0 : (d == 1) ? m_ydot1 : m_ydotNew;
	bool ok = handleErrors(m_model->setY(m_y.data()));
	if (ok) {
		ok = handleErrors(m_model->ydot(rhs.data()));
		++m_statNumRHSEvals;
	}
	if (ok) {
		const double h2 = 0.5 * m_dt;
		// The first half-step takes direction 1 explicitly from the old state and direction 0
		// implicitly at m_y. The second swaps the roles and starts from m_yHalf.
		if (d == 0) {
			for (unsigned int i = 0; i < m_n; ++i)
				m_residuals[i] = m_y[i] - m_yOld[i] - h2 * (m_ydot1Old[i] + m_ydot0[i]);
		}
		else if (d == 1) {
			for (unsigned int i = 0; i < m_n; ++i)
				m_residuals[i] = m_y[i] - m_yHalf[i] - h2 * (m_ydot0Half[i] + m_ydot1[i]);
		}
		// The weights are renewed before the norm is taken, so this norm and that of the next
		// Newton correction are measured against the current state.
		if (m_model->hasErrorWeightsFunction())
			ok = handleErrors(m_model->calculateErrorWeights(m_y.data(), m_errWeights.data()));
		else
			updateErrorWeights();
	}
	if (ok)
		m_residualNorm = WRMSNorm(m_residuals);
	TimerStop(TIMER_FEVAL);
	return ok;
}


// Sets up the line matrix at the current m_y, with the derivatives and residuals the last
// evaluateResidual() left, and restarts the book-keeping of direction d. The convergence rate goes
// back to 1 because the old one was observed with another matrix.
bool IntegratorADI::renewJacobian(int d) {
	m_jacUpdateRequired[d] = false;
	TimerStart(TIMER_LS_SETUP);
	m_lesADI->setup(m_y.data(), (d == 0 ? m_ydot0 : m_ydot1).data(), m_residuals.data(), 0.5 * m_dt);
	TimerStop(TIMER_LS_SETUP);
	m_stepsSinceJac[d] = 0;
	++m_statNumJacEvals[d];
	m_jacFresh[d] = true;
	m_convRate[d] = 1;
	m_dtJac[d] = m_dt;
	if (m_lesADI->m_setupResult != 0) {
		// solving with a failed factorisation would only spread garbage
		ZEP::ZEP_Message(ZEP::FormatString("Line Jacobian of direction %1 could not be set up (result %2), "
						 "reducing time step!").arg(d).arg(m_lesADI->m_setupResult),
						 ZEP::MT_WARNING, "[IntegratorADI::renewJacobian]", 3);
		// Makes the next attempt build the matrix again instead of reusing the failed one.
		m_jacUpdateRequired[d] = true;
		return false;
	}
	return true;
}


int IntegratorADI::solveHalfStep(int d) {
	// A matrix kept from an earlier step counts as old, which lets a failure ask for a new one
	// before the step is shrunk.
	m_jacFresh[d] = false;
	const double r = m_dt / m_dtJac[d];
	// With a matrix built for 100 s, a step of 125 s keeps it, while 140 s (r = 1.4) and 70 s (1/r
	// = 1.43) renew it. Beyond 200 steps it is kept only for exactly the same step size. A
	// strategy other than 0 renews it at every half-step.
	const bool keep = !m_jacUpdateRequired[d] && m_jacobianUpdateStrategy == 0 && r <= 1.3 && 1/r <= 1.3
					  && (m_stepsSinceJac[d] <= 200 || r == 1);
	if (!keep && !renewJacobian(d))
		return HALFSTEP_FAILED;
	return newtonIteration(d);
}


// A retry with a new Jacobian leaves m_dtNext alone, so step() repeats the whole step from the
// predictor at the same size. Every other failure halves the step first.
bool IntegratorADI::halfStepConverged(int d) {
	const int res = solveHalfStep(d);
	if (res == HALFSTEP_CONVERGED)
		return true;
	if (res == HALFSTEP_RETRY_NEW_JACOBIAN)
		m_jacUpdateRequired[d] = true;	// same step again
	else
		decreaseTimeStepNonLinearFailure();
	return false;
}


// Improves m_y in place, starting from the residual step() has just evaluated, and reports how the
// iteration ended. The matrix may stem from another step size; the correction is then scaled by
// the ratio, for example by 0.8 when a matrix for 100 s serves a step of 125 s.
int IntegratorADI::newtonIteration(int d) {
	const char * const FUNC_ID = "[IntegratorADI::newtonIteration]";
	// Only a starting value: the rate formed with it in the first iteration is not used.
	double deltaNormPrev = 1;
	unsigned int nIter = 0;
	for (;;) {
		for (unsigned int i = 0; i < m_n; ++i)
			m_deltaY[i] = -m_residuals[i];
		TimerStart(TIMER_LS_SOLVE);
		m_lesADI->solve(m_deltaY.data());
		TimerStop(TIMER_LS_SOLVE);
		++nIter;
		++m_statNumNewtonIters[d];

		// the matrix was built for another step size
		if (m_dt != m_dtJac[d])
			vector_scale_by(m_n, m_deltaY.data(), m_dtJac[d] / m_dt);

		const double deltaNorm = WRMSNorm(m_deltaY);
		// Negated so that a NaN norm counts as divergence too. The test comes before the
		// correction is added, so a bad one never reaches m_y.
		if (!(deltaNorm <= MAX_DELTA_NORM)) {
			ZEP::ZEP_Message(ZEP::FormatString("Diverging (delta t ratio = %1), residual/delta norms have become "
							 "too large!").arg(m_dt / m_dtJac[d]), ZEP::MT_WARNING, FUNC_ID, 3);
			++m_statNumDivergences[d];
			// With an old matrix the matrix may be the cause, so the same step is tried with a new
			// one; with a fresh matrix only a smaller step is left.
			return m_jacFresh[d] ? HALFSTEP_DIVERGED : HALFSTEP_RETRY_NEW_JACOBIAN;
		}

		vector_add(m_n, m_deltaY.data(), m_y.data(), 1.0);
		const double rate = deltaNorm / deltaNormPrev;
		if (nIter > 1)
			m_convRate[d] = std::max(0.3 * m_convRate[d], rate);
		// With the initial coefficient 0.1 and a rate of 1, a first correction of 0.4 gives 0.4 /
		// 0.1 * 0.5 = 2 and the iteration goes on. A second one of 0.02 has the rate 0.05,
		// m_convRate becomes max(0.3, 0.05) = 0.3, and the test value 0.03 ends it. The factor 0.3
		// keeps one lucky iteration from lowering the rate too far.
		const double testValue = (m_convRate[d] < 1 ? m_convRate[d] * deltaNorm : deltaNorm) / m_nonlinConvCoef * 0.5;
		if (testValue <= 1) {
			++m_stepsSinceJac[d];
			return HALFSTEP_CONVERGED;
		}

		if (nIter >= m_maxNonLinIters) {
			++m_statNumConvFails[d];
			if (m_jacFresh[d]) {
				ZEP::ZEP_Message("Too many Newton iterations, reducing time step!", ZEP::MT_WARNING, FUNC_ID, 3);
				return HALFSTEP_TOO_MANY_ITERS;
			}
			m_jacUpdateRequired[d] = true;
			ZEP::ZEP_Message(ZEP::FormatString("Too many Newton iterations (delta t ratio = %1), but we retry with "
							 "Jacobian computed for predicted solution!").arg(m_dt / m_dtJac[d]),
							 ZEP::MT_WARNING, FUNC_ID, 3);
			return HALFSTEP_RETRY_NEW_JACOBIAN;
		}

		const double residualNormPrev = m_residualNorm;
		if (!evaluateResidual())
			return HALFSTEP_FAILED;
		// A single growing norm is tolerated: only after the third iteration, and when both
		// residual and correction have grown, is this taken as divergence.
		if (nIter > 3 && m_residualNorm > residualNormPrev && rate > 1) {
			ZEP::ZEP_Message(ZEP::FormatString("Diverging (delta t ratio = %1)!").arg(m_dt / m_dtJac[d]),
							 ZEP::MT_WARNING, FUNC_ID, 3);
			++m_statNumDivergences[d];
			return m_jacFresh[d] ? HALFSTEP_DIVERGED : HALFSTEP_RETRY_NEW_JACOBIAN;
		}
		// Strategy 3 renews the matrix after every iteration that has to go on, strategy 2 only
		// while the residual norm is above 0.01.
		if (m_jacobianUpdateStrategy == 3 || (m_jacobianUpdateStrategy == 2 && m_residualNorm > 0.01)) {
			if (!renewJacobian(d))
				return HALFSTEP_FAILED;
		}
		deltaNormPrev = deltaNorm;
	}
}


bool IntegratorADI::errorTest() {
	const char * const FUNC_ID = "[IntegratorADI::errorTest()]";
	const double h2 = 0.5 * m_dt;
	const double ratio = m_dt / m_dtOld;
	std::vector<double> & c = m_deltaY; // free at this point
	for (unsigned int i = 0; i < m_n; ++i) {
		m_errTrap[i] = m_y[i] - m_yOld[i] - h2 * (m_ydotNew[i] + m_ydotOld[i]);
		m_errDiff[i] = -h2 * (m_ydotNew[i] - m_ydotOld[i]);
		// The ratio converts the old term to the current step size, so c is zero when the
		// derivatives change by the same amount in both steps.
		c[i] = m_errDiff[i] - ratio * m_errDiffOld[i];
	}
	m_errTrapNorm = WRMSNorm(m_errTrap);
	m_errDiffNorm = WRMSNorm(m_errDiff) / 6;
	m_errNorm = m_errTrapNorm + WRMSNorm(c) / 6;
	if (m_errNorm < 1)
		return true;

	// The next attempt gets at most a fifth of the step: an error of 2 would allow a factor of
	// 0.44 and is capped at 0.2, while an error of 36 gives cbrt(216) = 6 and so 1/6.
	++m_statNumErrFails;
	ZEP::ZEP_Message(ZEP::FormatString("Error test failed with |err| = %1.").arg(m_errNorm),
					 ZEP::MT_WARNING, FUNC_ID, 3);
	// a non-finite norm falls to the strongest reduction (std::min keeps 0.2 against NaN)
	m_dtNext = m_dt * std::min(0.2, 1.0 / (std::cbrt(6 * m_errNorm) + 1e-6));
	// Bars growth after this step is finally accepted; the next call of step() lifts the limit to
	// 10 again.
	m_dtGrowthLimit = 1;
	// A step this small no longer changes m_t, and the loop in step() could not advance.
	if (m_t + m_dtNext == m_t)
		throw ZEP::Exception("Time step too small (rounding errors occur).", FUNC_ID);
	return false;
}


// Runs only after an accepted step. An error of 0.001 allows a factor of about 5.5, and an error
// near 1 would give less than 1 and is raised to 1. The factor applies to m_dtNext and not to
// m_dt, so a step cut short by the stop time does not make the following ones small.
void IntegratorADI::adjustTimeStep() {
	const double a = 1.0 / (std::cbrt(6 * m_errNorm) + 1e-6);
	double c = std::min(m_dtGrowthLimit, a);
	if (c < 1)
		c = 1;
	// Growth below 1.5 is not worth it while both matrices are young, since a changed step size
	// can force them to be rebuilt.
	if (c < 1.5 && m_stepsSinceJac[0] < 20 && m_stepsSinceJac[1] < 20)
		c = 1;
	m_dtNext = std::min(c * m_dtNext, m_dtMax);
	// Step size and difference term are handed over together, as the next error test relates
	// m_errDiffOld to m_dtOld. A rejected step must leave both untouched.
	m_dtOld = m_dt;
	m_errDiff.swap(m_errDiffOld);
}


// Halves the step that failed, say from 60 s to 30 s, for the next pass of the loop in step().
// Unlike a failed error test it leaves the growth limit alone.
void IntegratorADI::decreaseTimeStepNonLinearFailure() {
	m_dtNext = 0.5 * m_dt;
	if (m_t + m_dtNext == m_t)
		throw ZEP::Exception("Time step too small (rounding errors occur).",
							 "[IntegratorADI::decreaseTimeStepNonLinearFailure]");
}


int IntegratorADI::step() {
	const char * const FUNC_ID = "[IntegratorADI::step]";
	// The swaps stay outside the loop: each retry starts again from the same old state, and a
	// second swap would bring back the rejected values. m_y holds outdated data until the
	// predictor fills it.
	m_yOld.swap(m_y);
	m_ydotOld.swap(m_ydotNew);
	m_ydot1Old.swap(m_ydot1);
	m_dtGrowthLimit = 10;

	for (;;) {
		m_dt = m_dtNext;
		// With m_t = 90, a step of 20 and a stop time of 100 the step becomes 10. Only m_dt is
		// shortened, and a stop time not after m_t has no effect.
		if (m_stopTime > m_t && m_t + m_dt > m_stopTime)
			m_dt = m_stopTime - m_t;
		const double tNew = m_t + m_dt;
		if (!handleErrors(m_model->setTime(tNew))) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		// predictor, checked through the residual of the first half-step
		vector_linear_sum(m_n, m_yOld.data(), m_ydotOld.data(), m_y.data(), 1.0, m_dt);
		m_model->setDirection(0);
		if (!evaluateResidual() || residualTooLarge(m_residualNorm, FUNC_ID)) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}

		if (!halfStepConverged(0))
			continue;

		// The state and its direction 0 derivatives form the explicit part of the second
		// half-step, so they are saved before m_y is iterated further.
		vector_copy(m_n, m_y.data(), m_yHalf.data());
		vector_copy(m_n, m_ydot0.data(), m_ydot0Half.data());
		m_model->setDirection(1);
		if (!evaluateResidual()) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}
		if (!halfStepConverged(1))
			continue;

		m_model->setDirection(3);
		if (!evaluateResidual() || residualTooLarge(m_residualNorm, FUNC_ID)) {
			decreaseTimeStepNonLinearFailure();
			continue;
		}
		if (!errorTest())
			continue;

		adjustTimeStep();
		// The time moves only after acceptance, so that every retry measures its step from the
		// same start.
		m_t = tNew;
		++m_statNumSteps;
		return 1;
	}
}


// Interpolates between the two ends of the last accepted step, the one that ends at m_t with
// length m_dt.
const double * IntegratorADI::yOut(double t) const {
	return interpolateLinear(t, m_t, m_dt, m_n, m_y, m_yOld, m_yOut);
}


// The column order here has to match writeStatistics(); a restart writes no header.
void IntegratorADI::writeStatisticsHeader(const ZEP::Path & logDir, bool restart) {
	openStatisticsFile(m_statsFileStream, logDir, "integrator_ADI_stats.tsv", restart);
	if (restart)
		return;
	std::ostream & o = *m_statsFileStream;
	o << std::right
	  << std::setw(25) << "Time\t"
	  << std::setw(10) << "Steps\t"
	  << std::setw(10) << "RhsEvals\t"
	  << std::setw(11) << "NJacEvals\t"
	  << std::setw(8) << "NIters\t"
	  << std::setw(11) << "NDiverged" << '\t'
	  << std::setw(11) << "NConvFails" << '\t'
	  << std::setw(11) << "NErrFails" << '\t'
	  << std::setw(14) << "TruncError\t"
	  << std::setw(11) << "ResError\t"
	  << std::setw(14) << "SplitError\t"
	  << std::setw(14) << "StepSize [s]" << '\n';
	o.flush();
}


// Writes one row with the counters of both directions summed. TruncError is the total error norm,
// ResError the part from the derivative difference and SplitError the trapezoidal part, as the
// latest error test left them.
void IntegratorADI::writeStatistics() {
	std::ostream & o = statisticsStream(m_statsFileStream.get(), "[IntegratorADI::writeStatistics]");
	// a tab after the time too, so the rows have as many fields as the header
	o << std::right << std::fixed << std::setprecision(4) << std::setw(25) << m_t << '\t'
	  << std::setw(10) << m_statNumSteps << '\t'
	  << std::setw(10) << m_statNumRHSEvals << '\t'
	  << std::setw(11) << (m_statNumJacEvals[0] + m_statNumJacEvals[1]) << '\t'
	  << std::setw(8) << (m_statNumNewtonIters[0] + m_statNumNewtonIters[1]) << '\t'
	  << std::setw(11) << (m_statNumDivergences[0] + m_statNumDivergences[1]) << '\t'
	  << std::setw(11) << (m_statNumConvFails[0] + m_statNumConvFails[1]) << '\t'
	  << std::setw(11) << m_statNumErrFails << '\t'
	  << std::setprecision(4)
	  << std::setw(14) << m_errNorm << '\t'
	  << std::setw(11) << m_errDiffNorm << '\t'
	  << std::setw(14) << m_errTrapNorm << '\t';
	writeStepSize(o, m_dt, 8, 6);
	o << '\n';
	o.flush();
}

} // namespace VELOX
