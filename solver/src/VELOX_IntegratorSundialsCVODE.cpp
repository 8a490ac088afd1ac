/*
 * Integrates a model's ODE system with CVODE's BDF method, one internal step per step() call.
 * init() builds the CVODE objects in m_impl, whose address is CVODE's user data, so the C
 * callbacks at the end can reach the model, Jacobian and preconditioner. CVODE's Newton solver
 * sits in a thin shell that times linear setup and solve and sets m_phase, by which the right-hand
 * side picks its timer. CVODE's counts restart at 0 on a re-init, so a carried part is added.
 * Before init(), step() returns -1, while yOut() and the statistics writers throw.
 */
#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_SerialVectorOps.h"

#include <cstdint>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <ostream>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>
#include <sunnonlinsol/sunnonlinsol_newton.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_Path.h>
#include <ZEP_Time.h>
#include <ZEP_messages.h>

#include "VELOX_CVodeSerialization.h"
#include "VELOX_IntegratorSundialsCVODEImpl.h"
#include "VELOX_JacobianInterface.h"
#include "VELOX_LESInterface.h"
#include "VELOX_LESInterfaceIterative.h"
#include "VELOX_ModelInterface.h"
#include "VELOX_PrecondInterface.h"
#include "VELOX_SolverUtils.h"
#include "VELOX_TimingCounters.h"

namespace VELOX {

namespace {

const char * const STATS_FILE_NAME = "integrator_cvode_stats.tsv";


// Copies with memcpy because the position in the buffer need not be aligned for T, then moves ptr
// on by sizeof(T), 8 bytes for a double. The caller must provide the room.
template <typename T>
void writeValue(void * & ptr, const T & v) {
	std::memcpy(ptr, &v, sizeof(T));
	ptr = static_cast<char *>(ptr) + sizeof(T);
}

// Mirror of writeValue(). The buffer holds raw bytes without tags, so values must be read in the
// order and with the types they were written.
template <typename T>
void readValue(void * & ptr, T & v) {
	std::memcpy(&v, ptr, sizeof(T));
	ptr = static_cast<char *>(ptr) + sizeof(T);
}

// Uses the scalar tolerances that init() copied into the impl once CVODE had accepted them, so a
// later change of m_relTol or m_absTol has no effect until the next init().
int scalarEwtFn(N_Vector y, N_Vector ewt, void * user_data) {
	const IntegratorSundialsCVODEImpl * d = static_cast<const IntegratorSundialsCVODEImpl *>(user_data);
	return scalarErrorWeights(d->m_ewtRelTol, d->m_ewtAbsTol, y, ewt);
}

// The linear setup and solve hooks receive CVODE's memory block instead of the user data, so the
// impl is fetched back through CVODE. CVodeSetUserData() must have run before.
inline IntegratorSundialsCVODEImpl * implOf(void * cvodeMem) {
	void * ud = nullptr;
	CVodeGetUserData(cvodeMem, &ud);
	return static_cast<IntegratorSundialsCVODEImpl *>(ud);
}

// --- Newton solver shell ---------------------------------------------------
// CVODE's own Newton solver does the work; the shell only brackets CVODE's
// linear setup and solve calls with the timing counters and tells the
// right-hand side which phase it is evaluated in.

inline SUNNonlinearSolver innerNewton(SUNNonlinearSolver NLS) {
	// The shell's content is the impl, which holds the wrapped solver. nlsFree() sets the content
	// to null, so no forwarding function may be called after it.
	return static_cast<IntegratorSundialsCVODEImpl *>(NLS->content)->m_nlsNewton;
}

// Runs in place of CVODE's setup function. While m_phase is set, IntegratorSundialsCVODE_f() books
// its evaluations under the Jacobian generation timer. The result goes back unchanged because its
// sign tells the Newton solver a recoverable failure (positive) from a fatal one (negative).
int timedLSetup(booleantype jbad, booleantype * jcur, void * mem) {
	IntegratorSundialsCVODEImpl * d = implOf(mem);
	d->m_phase = IntegratorSundialsCVODEImpl::PHASE_LS_SETUP;
	TimerStart(TIMER_LS_SETUP);
	int r = d->m_cvLSetup(jbad, jcur, mem);
	TimerStop(TIMER_LS_SETUP);
	d->m_phase = IntegratorSundialsCVODEImpl::PHASE_STEP;
	return r;
}

// Same bracket for the solve. The phase has to go back to PHASE_STEP afterwards, or the next
// Newton residual would be timed as part of a linear solve.
int timedLSolve(N_Vector b, void * mem) {
	IntegratorSundialsCVODEImpl * d = implOf(mem);
	d->m_phase = IntegratorSundialsCVODEImpl::PHASE_LS_SOLVE;
	TimerStart(TIMER_LS_SOLVE);
	int r = d->m_cvLSolve(b, mem);
	TimerStop(TIMER_LS_SOLVE);
	d->m_phase = IntegratorSundialsCVODEImpl::PHASE_STEP;
	return r;
}

// CVODE picks the form of the nonlinear system by this type: root finding gets the residual form
// that Newton needs, not the fixed-point form.
SUNNonlinearSolver_Type nlsGetType(SUNNonlinearSolver) {
	return SUNNONLINEARSOLVER_ROOTFIND;
}
int nlsInitialize(SUNNonlinearSolver NLS) {
	return SUNNonlinSolInitialize(innerNewton(NLS));
}
int nlsSetup(SUNNonlinearSolver NLS, N_Vector y, void * mem) {
	return SUNNonlinSolSetup(innerNewton(NLS), y, mem);
}
int nlsSolve(SUNNonlinearSolver NLS, N_Vector y0, N_Vector y, N_Vector w, realtype tol, booleantype callLSetup,
			 void * mem)
{
	// mem is CVODE's memory block. The inner solver hands it on to timedLSetup() and
	// timedLSolve(), which find the impl through it.
	return SUNNonlinSolSolve(innerNewton(NLS), y0, y, w, tol, callLSetup, mem);
}
// Frees the inner solver and the shell but not the impl, which the shell merely refers to.
// Clearing m_nlsNewton keeps the freed solver from being used or freed again through the impl.
int nlsFree(SUNNonlinearSolver NLS) {
	if (NLS == nullptr)
		return 0;
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(NLS->content);
	if (d != nullptr && d->m_nlsNewton != nullptr) {
		SUNNonlinSolFree(d->m_nlsNewton);
		d->m_nlsNewton = nullptr;
	}
	NLS->content = nullptr;
	SUNNonlinSolFreeEmpty(NLS);
	return 0;
}
int nlsSetSysFn(SUNNonlinearSolver NLS, SUNNonlinSolSysFn fn) {
	return SUNNonlinSolSetSysFn(innerNewton(NLS), fn);
}
int nlsSetLSetupFn(SUNNonlinearSolver NLS, SUNNonlinSolLSetupFn fn) {
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(NLS->content);
	// CVODE's own function is kept in the impl for the timed wrapper to call. A null fn is passed
	// on as null, because an installed wrapper would then call through a null pointer.
	d->m_cvLSetup = fn;
	return SUNNonlinSolSetLSetupFn(d->m_nlsNewton, fn != nullptr ? timedLSetup : nullptr);
}
int nlsSetLSolveFn(SUNNonlinearSolver NLS, SUNNonlinSolLSolveFn fn) {
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(NLS->content);
	d->m_cvLSolve = fn;
	return SUNNonlinSolSetLSolveFn(d->m_nlsNewton, fn != nullptr ? timedLSolve : nullptr);
}
// The inner solver later calls the test with itself as the argument, not with the shell. That
// suits the test, since the inner solver holds the current iteration count.
int nlsSetCTestFn(SUNNonlinearSolver NLS, SUNNonlinSolConvTestFn fn, void * data) {
	return SUNNonlinSolSetConvTestFn(innerNewton(NLS), fn, data);
}
int nlsSetMaxIters(SUNNonlinearSolver NLS, int maxiters) {
	return SUNNonlinSolSetMaxIters(innerNewton(NLS), maxiters);
}
int nlsGetNumIters(SUNNonlinearSolver NLS, long int * n) {
	return SUNNonlinSolGetNumIters(innerNewton(NLS), n);
}
int nlsGetCurIter(SUNNonlinearSolver NLS, int * n) {
	return SUNNonlinSolGetCurIter(innerNewton(NLS), n);
}
int nlsGetNumConvFails(SUNNonlinearSolver NLS, long int * n) {
	return SUNNonlinSolGetNumConvFails(innerNewton(NLS), n);
}

// Creates the inner Newton solver, with m_y as the pattern for its work vectors, then an empty
// shell whose operations forward to it. m_ctx and m_y must exist by now. Null means that one of
// the two could not be created; init() turns that into an exception.
SUNNonlinearSolver createTimedNewton(IntegratorSundialsCVODEImpl * d) {
	d->m_nlsNewton = SUNNonlinSol_Newton(d->m_y, d->m_ctx);
	if (d->m_nlsNewton == nullptr)
		return nullptr;
	SUNNonlinearSolver NLS = SUNNonlinSolNewEmpty(d->m_ctx);
	if (NLS == nullptr)
		return nullptr;
	NLS->content = d;
	NLS->ops->gettype			= nlsGetType;
	NLS->ops->initialize		= nlsInitialize;
	NLS->ops->setup				= nlsSetup;
	NLS->ops->solve				= nlsSolve;
	NLS->ops->free				= nlsFree;
	NLS->ops->setsysfn			= nlsSetSysFn;
	NLS->ops->setlsetupfn		= nlsSetLSetupFn;
	NLS->ops->setlsolvefn		= nlsSetLSolveFn;
	NLS->ops->setctestfn		= nlsSetCTestFn;
	NLS->ops->setmaxiters		= nlsSetMaxIters;
	NLS->ops->getnumiters		= nlsGetNumIters;
	NLS->ops->getcuriter		= nlsGetCurIter;
	NLS->ops->getnumconvfails	= nlsGetNumConvFails;
	return NLS;
}


} // namespace


// --- IntegratorSundialsCVODE -----------------------------------------------

IntegratorSundialsCVODE::IntegratorSundialsCVODE() :
	m_minDt(0),
	m_maxDt(3600),
	m_maxOrder(5),
	m_maxSteps(100000000),
	m_maxNonLinIters(0),
	m_nonLinConvCoeff(0),
	m_stabLimDet(false),
	m_reinitRequested(false)
{
}


// Defined here, where IntegratorSundialsCVODEImpl is a complete type, so that m_impl can be
// destroyed.
IntegratorSundialsCVODE::~IntegratorSundialsCVODE() {
}


const char * IntegratorSundialsCVODE::identifier() const {
	return "CVODE";
}


void IntegratorSundialsCVODE::init(ModelInterface * model, double t0, const double * y0, LESInterface * lesSolver,
								   PrecondInterface * precond, JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::init]";

	// The old run is dropped before any check, so a call with a null model leaves the integrator
	// uninitialized instead of keeping its former state.
	m_impl.reset();
	if (model == nullptr)
		throw ZEP::Exception("Missing model.", FUNC_ID);

	m_impl = std::make_unique<IntegratorSundialsCVODEImpl>();
	IntegratorSundialsCVODEImpl & d = *m_impl;
	d.m_integrator = this;
	d.m_model = model;
	d.m_les = lesSolver;
	d.m_precond = precond;
	d.m_jacobian = jacobian;

	if (SUNContext_Create(nullptr, &d.m_ctx) != 0)
		throw ZEP::Exception("CVodeInit init error.", FUNC_ID);

	const unsigned int n = model->n();
	d.m_y = N_VNew_Serial(static_cast<sunindextype>(n), d.m_ctx);
	d.m_yOut = N_VNew_Serial(static_cast<sunindextype>(n), d.m_ctx);
	if (d.m_y == nullptr || d.m_yOut == nullptr)
		throw ZEP::Exception("CVodeInit init error.", FUNC_ID);
	// CVODE clones its work vectors from m_y, so they all get the compiled loops
	installSerialVectorOps(d.m_y);
	installSerialVectorOps(d.m_yOut);

	ZEP::ZEP_Message("Initializing CVODE integrator\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
	ZEP::MessageIndentGuard indent;

	d.m_cvodeMem = CVodeCreate(CV_BDF, d.m_ctx);
	if (d.m_cvodeMem == nullptr)
		throw ZEP::Exception("CVodeInit init error.", FUNC_ID);
	d.m_t = t0;
	// Serves as CVODE's first step size and, until a step succeeds, as the value that dt()
	// returns.
	d.m_dt = model->dt0();
	// With n = 0 there is nothing to copy and y0 is not read.
	if (n > 0)
		std::memcpy(N_VGetArrayPointer(d.m_y), y0, n * sizeof(double));

	// a new run starts all timing sums afresh
	for (int i = 0; i < TIMER_COUNT; ++i)
		TimerSumReset(i);

	if (CVodeInit(d.m_cvodeMem, IntegratorSundialsCVODE_f, t0, d.m_y) != CV_SUCCESS)
		throw ZEP::Exception("CVodeInit init error.", FUNC_ID);

	// The callbacks cast this pointer back to the impl, so the impl must stay at this address for
	// as long as CVODE's memory is in use.
	CVodeSetUserData(d.m_cvodeMem, m_impl.get());
	CVodeSetMaxOrd(d.m_cvodeMem, m_maxOrder);
	CVodeSetMaxNumSteps(d.m_cvodeMem, m_maxSteps);
	CVodeSetInitStep(d.m_cvodeMem, d.m_dt);
	CVodeSetMaxStep(d.m_cvodeMem, m_maxDt);
	CVodeSetMinStep(d.m_cvodeMem, m_minDt);

	// Newton solver with timed linear setup/solve
	d.m_nls = createTimedNewton(m_impl.get());
	// Has to come before CVodeSetMaxNonlinIters() below, which acts on the attached solver;
	// attaching a solver also sets the iteration limit back to CVODE's default.
	if (d.m_nls == nullptr || CVodeSetNonlinearSolver(d.m_cvodeMem, d.m_nls) != CV_SUCCESS)
		throw ZEP::Exception("CVodeInit init error.", FUNC_ID);

	// Order of precedence for the error weights: the model's own function, then a tolerance for
	// each unknown from m_absTolVec, and the scalar m_absTol when that vector is empty.
	if (model->hasErrorWeightsFunction()) {
		CVodeWFtolerances(d.m_cvodeMem, CVEwtFn_f);
	}
	else if (m_absTolVec.empty()) {
		// CVODE checks the tolerances; the weights are then formed in one pass
		if (CVodeSStolerances(d.m_cvodeMem, m_relTol, m_absTol) == CV_SUCCESS) {
			// Copied before scalarEwtFn() is registered, as it reads these two fields. If CVODE
			// rejected the tolerances, no weight function is registered and the first step() fails
			// for want of tolerances.
			d.m_ewtRelTol = m_relTol;
			d.m_ewtAbsTol = m_absTol;
			CVodeWFtolerances(d.m_cvodeMem, scalarEwtFn);
		}
	}
	else {
		d.m_absTolNVec = N_VNew_Serial(static_cast<sunindextype>(n), d.m_ctx);
		installSerialVectorOps(d.m_absTolNVec);
		checkAbsTolVec(n, FUNC_ID);
		std::memcpy(N_VGetArrayPointer(d.m_absTolNVec), m_absTolVec.data(), n * sizeof(double));
		CVodeSVtolerances(d.m_cvodeMem, m_relTol, d.m_absTolNVec);
	}

	// From here on CVODE's messages go through CVErrHandlerFn_f() into the program's own message
	// output; those of the calls above take CVODE's default route.
	CVodeSetErrHandlerFn(d.m_cvodeMem, CVErrHandlerFn_f, m_impl.get());

	// Zero keeps CVODE's default here, and likewise for m_maxNonLinIters below.
	if (m_nonLinConvCoeff != 0) {
		ZEP::ZEP_Message(ZEP::FormatString("Setting NonlinConvCoef to %1.\n").arg(m_nonLinConvCoeff),
						 ZEP::MT_PROGRESS, FUNC_ID, 1);
		CVodeSetNonlinConvCoef(d.m_cvodeMem, m_nonLinConvCoeff);
	}
	if (m_maxNonLinIters != 0) {
		ZEP::ZEP_Message(ZEP::FormatString("Setting MaxNonLinIters (maxcor) to %1.\n")
						 .arg(static_cast<unsigned int>(m_maxNonLinIters)),
						 ZEP::MT_PROGRESS, FUNC_ID, 1);
		CVodeSetMaxNonlinIters(d.m_cvodeMem, m_maxNonLinIters);
	}
	if (m_stabLimDet)
		CVodeSetStabLimDet(d.m_cvodeMem, 1);

	if (jacobian != nullptr) {
		ZEP::ZEP_Message("Initializing Jacobian implementation\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		jacobian->init(model);
	}

	// The Jacobian is initialized before the linear solver because the solver is handed it. The
	// preconditioner follows further down, in the branch for iterative solvers.
	if (lesSolver != nullptr) {
		ZEP::ZEP_Message("Initializing LES solver implementation\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		lesSolver->init(model, this, precond, jacobian);
	}

	// Registering these callbacks needs a linear solver already attached to CVODE, hence the place
	// after lesSolver->init(). A Jacobian alone is reason enough to register them:
	// CVSpilsPrecSetupFn_f() is where it gets set up, and CVSpilsPrecSolveFn_f() then just copies
	// the vector.
	if (dynamic_cast<LESInterfaceIterative *>(lesSolver) != nullptr && (precond != nullptr || jacobian != nullptr)) {
		if (CVodeSetPreconditioner(d.m_cvodeMem, CVSpilsPrecSetupFn_f, CVSpilsPrecSolveFn_f) != CVLS_SUCCESS)
			throw ZEP::Exception("Error registering CVSpilsPrecSetupFn_f and/or CVSpilsPrecSolveFn_f.", FUNC_ID);
		if (jacobian != nullptr) {
			ZEP::ZEP_Message("Registering own Jacobian implementation with J*v function.\n",
							 ZEP::MT_PROGRESS, FUNC_ID, 1);
			// The null stands for the optional setup function of the J*v product; the Jacobian's
			// setup already happens in CVSpilsPrecSetupFn_f().
			CVodeSetJacTimes(d.m_cvodeMem, nullptr, CVSpilsJacTimesVecFn_f);
		}
		else {
			ZEP::ZEP_Message("Using DQ-Approximation for J*v function.\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
		}
		if (precond != nullptr) {
			ZEP::ZEP_Message("Initializing Preconditioner implementation\n", ZEP::MT_PROGRESS, FUNC_ID, 1);
			precond->init(model, this, jacobian);
		}
	}
}


int IntegratorSundialsCVODE::step() {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::step]";
	// Preset so that the early return below makes stepFailure() report SF_OTHER and not the
	// outcome of an older step.
	m_lastFlag = CV_MEM_NULL;
	if (m_impl == nullptr || m_impl->m_cvodeMem == nullptr)
		return -1;
	IntegratorSundialsCVODEImpl & d = *m_impl;

	// A re-init discards CVODE's multistep history and goes on from m_t and m_y, with m_dt,
	// normally the last step size, as the first step to try.
	if (m_reinitRequested) {
		// CVODE's counts start from 0 after a successful re-init
		const long int carried[6] = { d.m_carryNumSteps, d.m_carryNumRhsEvals, d.m_carryNumLinSetups,
									  d.m_carryNumNIters, d.m_carryNumNCFails, d.m_carryNumErrFails };
		// Must run before CVodeReInit() clears CVODE's counts. With 100 steps carried and 40
		// counted by CVODE, the carry becomes 140. If the re-init then fails, CVODE still holds
		// its 40 and the total would read 180, so the saved 100 is put back.
		d.carryOverCounters();
		CVodeSetInitStep(d.m_cvodeMem, d.m_dt);
		int r = CVodeReInit(d.m_cvodeMem, d.m_t, d.m_y);
		m_lastFlag = r;
		if (r != CV_SUCCESS) {
			ZEP::ZEP_Message(ZEP::FormatString("CVodeReInit() returned with error code %1.").arg(r),
							 ZEP::MT_ERROR, FUNC_ID, -1);
			// CVODE kept its counts, so the totals must not include them twice
			d.m_carryNumSteps = carried[0];
			d.m_carryNumRhsEvals = carried[1];
			d.m_carryNumLinSetups = carried[2];
			d.m_carryNumNIters = carried[3];
			d.m_carryNumNCFails = carried[4];
			d.m_carryNumErrFails = carried[5];
			return -1;
		}
		ZEP::ZEP_Message(ZEP::FormatString("Restarting CVODE integrator at t = %1 s with method order 1.\n").arg(d.m_t),
						 ZEP::MT_PROGRESS, FUNC_ID, 3);
		// Cleared after success alone: a failed re-init returns above with the request still set,
		// so the next step() tries again.
		m_reinitRequested = false;
	}

	// Zero means no stop time. It is set before each call because CVODE forgets a stop time once
	// it has returned there.
	if (m_stopTime != 0)
		CVodeSetStopTime(d.m_cvodeMem, m_stopTime);

	// In one-step mode CVODE returns after a single internal step and may pass tEnd(), which it
	// uses merely to find the direction and scale of the first step. Values at times in between
	// come from yOut().
	int r = CVode(d.m_cvodeMem, d.m_model->tEnd(), d.m_y, &d.m_t, CV_ONE_STEP);
	m_lastFlag = r;
	// A failure returns before the counters, order and step size are refreshed, so these still
	// describe the last good step. The cause stays in m_lastFlag for stepFailure().
	if (r != CV_SUCCESS && r != CV_TSTOP_RETURN)
		return -1;

	d.refreshCounters();
	CVodeGetLastOrder(d.m_cvodeMem, &d.m_lastOrder);
	CVodeGetLastStep(d.m_cvodeMem, &d.m_lastStep);
	d.m_dt = d.m_lastStep;
	return 1;
}


// Translates the flag of the last step() into the causes all integrators share. Flags without a
// case of their own, such as the preset CV_MEM_NULL, end up as SF_OTHER.
IntegratorInterface::StepFailure IntegratorSundialsCVODE::stepFailure() const {
	switch (m_lastFlag) {
		case CV_SUCCESS :
		case CV_TSTOP_RETURN :
			return SF_NONE;
		// a test that keeps failing while the step shrinks, or at the minimum step
		case CV_ERR_FAILURE :
		case CV_CONV_FAILURE :
			return SF_STEP_SIZE_TOO_SMALL;
		case CV_TOO_MUCH_WORK :
			return SF_TOO_MANY_STEPS;
		case CV_RHSFUNC_FAIL :
		case CV_FIRST_RHSFUNC_ERR :
		case CV_REPTD_RHSFUNC_ERR :
		case CV_UNREC_RHSFUNC_ERR :
			return SF_MODEL_FAILED;
		case CV_LINIT_FAIL :
		case CV_LSETUP_FAIL :
		case CV_LSOLVE_FAIL :
			return SF_LINEAR_SOLVER_FAILED;
		default :
			return SF_OTHER;
	}
}


// Asks CVODE for its current step size, which differs from dt(): that one keeps the size of the
// last successful step.
double IntegratorSundialsCVODE::failedStepSize() const {
	double h = 0;
	if (m_impl == nullptr || m_impl->m_cvodeMem == nullptr || CVodeGetCurrentStep(m_impl->m_cvodeMem, &h) != CV_SUCCESS)
		return 0;
	return h;
}


double IntegratorSundialsCVODE::t() const {
	return m_impl != nullptr ? m_impl->m_t : 0;
}


double IntegratorSundialsCVODE::dt() const {
	return m_impl != nullptr ? m_impl->m_dt : 0;
}


const double * IntegratorSundialsCVODE::yOut(double t) const {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::y_out]";
	if (m_impl == nullptr || m_impl->m_cvodeMem == nullptr)
		throw ZEP::Exception("Cannot interpolate values.", FUNC_ID);
	// An exact match needs no interpolation and returns the solution array itself, which the next
	// step() overwrites.
	if (t == m_impl->m_t)
		return N_VGetArrayPointer(m_impl->m_y);
	// Derivative order 0 gives the interpolated solution. CVODE accepts times within its last
	// step; one outside that range ends in the exception.
	if (CVodeGetDky(m_impl->m_cvodeMem, t, 0, m_impl->m_yOut) != CV_SUCCESS)
		throw ZEP::Exception("Cannot interpolate values.", FUNC_ID);
	return N_VGetArrayPointer(m_impl->m_yOut);
}


void IntegratorSundialsCVODE::writeStatisticsHeader(const ZEP::Path & logfilePath, bool doRestart) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::writeStatisticsHeader]";
	if (m_impl == nullptr)
		throw ZEP::Exception("Integrator is not initialized, call init() first.", FUNC_ID);
	// On a restart the file already has its header row, so the function returns after opening it.
	openStatisticsFile(m_impl->m_statsFileStream, logfilePath, STATS_FILE_NAME, doRestart);
	if (doRestart)
		return;
	std::ostream & o = *m_impl->m_statsFileStream;
	// Names and widths follow the columns of writeStatistics(), for example 25 characters for the
	// time and 10 for the steps; a change in one place needs the same change in the other.
	o << std::right
	  << std::setw(25) << "Time [s]" << '\t'
	  << std::setw(10) << "Steps" << '\t'
	  << std::setw(10) << "RhsEvals" << '\t'
	  << std::setw(10) << "LinSetups" << '\t'
	  << std::setw(8) << "NIters" << '\t'
	  << std::setw(11) << "NConvFails" << '\t'
	  << std::setw(11) << "NErrFails" << '\t'
	  << std::setw(6) << "Order" << '\t'
	  << std::setw(14) << "StepSize [s]" << '\n';
	o.flush();
}


void IntegratorSundialsCVODE::writeStatistics() {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::writeStatistics]";
	if (m_impl == nullptr || m_impl->m_statsFileStream == nullptr)
		throw ZEP::Exception("Statistics file is not open, call writeStatisticsHeader() first.", FUNC_ID);
	const IntegratorSundialsCVODEImpl & d = *m_impl;
	// Before the first step there is no order or step size to report, so no row is written.
	if (d.m_statNumSteps == 0)
		return;
	std::ostream & o = *d.m_statsFileStream;
	StatisticsRow row;
	row.fixed(d.m_t, 25, 10).character('\t')
	   .integer(d.m_statNumSteps, 10).character('\t')
	   .integer(d.m_statNumRhsEvals, 10).character('\t')
	   .integer(d.m_statNumLinSetups, 10).character('\t')
	   .integer(d.m_statNumNIters, 8).character('\t')
	   .integer(d.m_statNumNCFails, 11).character('\t')
	   .integer(d.m_statNumErrFails, 11).character('\t')
	   .integer(d.m_lastOrder, 6).character('\t')
	   .stepSize(d.m_lastStep, 8, 6).character('\n');
	row.writeTo(o);
	// Flushed after each row, so that the file is up to date while the run is still going on.
	o.flush();
}


void IntegratorSundialsCVODE::writeMetrics(double wallClockTime, std::ostream * metricsStream) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::writeMetrics]";
	const std::string unit = ZEP::Time::suitableTimeUnit(wallClockTime);

	unsigned int steps = 0, nIters = 0, ncFails = 0, errFails = 0, linSetups = 0;
	if (m_impl != nullptr) {
		steps = static_cast<unsigned int>(m_impl->m_statNumSteps);
		nIters = static_cast<unsigned int>(m_impl->m_statNumNIters);
		ncFails = static_cast<unsigned int>(m_impl->m_statNumNCFails);
		errFails = static_cast<unsigned int>(m_impl->m_statNumErrFails);
		linSetups = static_cast<unsigned int>(m_impl->m_statNumLinSetups);
	}
	// Asked from CVODE directly, unlike the counts above, which date from the last successful
	// step. After a failed step it therefore includes the evaluations of that step too.
	const unsigned int rhsEvals = stats(STAT_NUM_RHSEVALS);

	sendNewtonCountLines(steps, nIters, ncFails, errFails, FUNC_ID);

	// Covers evaluations outside linear setup and solve. Those made inside them have their own
	// timers and also lie within the setup and solve times below, as the shell's timers keep
	// running meanwhile.
	const double tFeval = TimerSum(TIMER_FEVAL);
	const double tSetup = TimerSum(TIMER_LS_SETUP);
	const double tSolve = TimerSum(TIMER_LS_SOLVE);
	sendTimeLine("Integrator: Function evaluation (Newton)   = %1 (%2 %%)  %3\n", tFeval, wallClockTime, unit,
				 rhsEvals, FUNC_ID);
	sendTimeLine("Integrator: LES setup                      = %1 (%2 %%)  %3\n", tSetup, wallClockTime, unit,
				 linSetups, FUNC_ID);
	// The Newton iteration count serves as the number of solves, because each Newton iteration
	// solves one linear system.
	sendTimeLine("Integrator: LES solve                      = %1 (%2 %%)  %3\n", tSolve, wallClockTime, unit,
				 nIters, FUNC_ID);

	if (metricsStream != nullptr) {
		std::ostream & o = *metricsStream;
		o << "IntegratorSteps=" << steps << std::endl;
		o << "IntegratorErrorTestFails=" << errFails << std::endl;
		o << "IntegratorNonLinearConvFails=" << ncFails << std::endl;
		o << "IntegratorFunctionEvals=" << rhsEvals << std::endl;
		o << "IntegratorTimeFunctionEvals=" << tFeval << std::endl;
		o << "IntegratorLESSetup=" << linSetups << std::endl;
		o << "IntegratorTimeLESSetup=" << tSetup << std::endl;
		o << "IntegratorLESSolve=" << nIters << std::endl;
		o << "IntegratorTimeLESSolve=" << tSolve << std::endl;
	}
}


std::size_t IntegratorSundialsCVODE::serializationSize() const {
	if (m_impl == nullptr || m_impl->m_y == nullptr)
		return 0;
	const std::size_t n = static_cast<std::size_t>(N_VGetLength_Serial(m_impl->m_y));
	// The 24 bytes are the vector's 8-byte length and the two doubles m_t and m_dt. With n = 100,
	// 800 + 24 = 824 bytes follow the CVODE record.
	return static_cast<std::size_t>(CVodeSerializationSize(m_impl->m_cvodeMem)) + 8 * n + 24;
}


// Writes the CVODE record, the state vector, m_t and m_dt, in that order, and leaves dataPtr
// behind the last byte. deserialize() reads the same sequence, so both must change together with
// serializationSize(). Without an initialized state nothing is written, in line with the size of
// 0.
void IntegratorSundialsCVODE::serialize(void * & dataPtr) const {
	if (m_impl == nullptr || m_impl->m_y == nullptr)
		return;
	const IntegratorSundialsCVODEImpl & d = *m_impl;
	CVodeSerialize(d.m_cvodeMem, &dataPtr);
	SerializeNVector(&dataPtr, d.m_y);
	writeValue(dataPtr, d.m_t);
	writeValue(dataPtr, d.m_dt);
}


// Needs an integrator that init() has set up for a model of the same size, since the data fill
// existing objects.
void IntegratorSundialsCVODE::deserialize(void * & dataPtr) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE::deserialize]";
	if (m_impl == nullptr || m_impl->m_y == nullptr)
		throw ZEP::Exception("Integrator is not initialized, call init() first.", FUNC_ID);
	IntegratorSundialsCVODEImpl & d = *m_impl;
	int order = 0;
	double lastStep = 0;
	if (CVodeDeserializeRecord(d.m_cvodeMem, &dataPtr, &order, &lastStep) < 0)
		throw ZEP::Exception("Invalid or incompatible CVODE integrator state data.", FUNC_ID);
	std::int64_t n = 0;
	// Looks at the stored length without moving dataPtr, so that the message below can name it;
	// DeSerializeNVector() reads the same bytes again.
	std::memcpy(&n, dataPtr, sizeof(n));
	if (DeSerializeNVector(&dataPtr, d.m_y) != 0)
		throw ZEP::Exception(ZEP::FormatString("Invalid vector size %1, expected %2.")
							 .arg(static_cast<unsigned long>(n))
							 .arg(static_cast<unsigned long>(N_VGetLength_Serial(d.m_y))), FUNC_ID);
	readValue(dataPtr, d.m_t);
	readValue(dataPtr, d.m_dt);
	// Kept for the statistics row. The restarted CVODE begins at order 1 whatever order was saved.
	d.m_lastOrder = order;
	d.m_lastStep = lastStep;

	// CVODE's history cannot be restored: restart from the saved point with the saved step
	d.carryOverCounters();
	// Goes in before the re-init so that the first step starts from the saved size and not from
	// CVODE's own estimate.
	CVodeSetInitStep(d.m_cvodeMem, d.m_dt);
	if (CVodeReInit(d.m_cvodeMem, d.m_t, d.m_y) != CV_SUCCESS)
		throw ZEP::Exception("Cannot restore CVODE integrator state.", FUNC_ID);
	d.refreshCounters();
}


// Reads the counts live from CVODE. Steps, Newton iterations, both failure counts and right-hand
// side evaluations get the part carried over from before a re-init; the linear solver counts
// further down are CVODE's current ones alone.
unsigned int IntegratorSundialsCVODE::stats(StatisticsType type) const {
	if (m_impl == nullptr || m_impl->m_cvodeMem == nullptr)
		return 0;
	const IntegratorSundialsCVODEImpl & d = *m_impl;
	void * mem = d.m_cvodeMem;
	long int v = 0, v2 = 0;
	switch (type) {
		case STAT_NUM_STEPS:
			CVodeGetNumSteps(mem, &v); v += d.m_carryNumSteps; break;
		case STAT_NUM_NITERS:
			CVodeGetNonlinSolvStats(mem, &v, &v2); v += d.m_carryNumNIters; break;
		case STAT_NUM_NCFAILS:
			// The call delivers iterations first and convergence failures second, so the arguments
			// are swapped against the case above to get the failures into v.
			CVodeGetNonlinSolvStats(mem, &v2, &v); v += d.m_carryNumNCFails; break;
		case STAT_NUM_ERRFAILS:
			CVodeGetNumErrTestFails(mem, &v); v += d.m_carryNumErrFails; break;
		case STAT_NUM_RHSEVALS:
			CVodeGetNumRhsEvals(mem, &v); v += d.m_carryNumRhsEvals; break;
		case STAT_NUM_DLS_JACEVALS:
			CVodeGetNumJacEvals(mem, &v); break;
		case STAT_NUM_DLS_RHSEVALS:
			CVodeGetNumLinRhsEvals(mem, &v); break;
		case STAT_NUM_SPILS_LINITERS:
			CVodeGetNumLinIters(mem, &v); break;
		case STAT_NUM_SPILS_CONVFAILS:
			CVodeGetNumLinConvFails(mem, &v); break;
		case STAT_NUM_SPILS_PRECEVALS:
			CVodeGetNumPrecEvals(mem, &v); break;
		case STAT_NUM_SPILS_PRECSOLVES:
			CVodeGetNumPrecSolves(mem, &v); break;
		case STAT_NUM_SPILS_RHSEVALS:
			CVodeGetNumLinRhsEvals(mem, &v); break;
		case STAT_NUM_SPILS_JTIMESEVALS:
			CVodeGetNumJtimesEvals(mem, &v); break;
		default:
			return 0;
	}
	// Keeps the lower 32 bits, so a count of 4294967296 wraps around to 0.
	return static_cast<unsigned int>(static_cast<unsigned long>(v) & 0xFFFFFFFFul);
}


void * IntegratorSundialsCVODE::cvodeMem() const {
	return m_impl != nullptr ? m_impl->m_cvodeMem : nullptr;
}


int IntegratorSundialsCVODE::setLinearSetupFrequency(int frequency) {
	// Only stored: CVODE keeps its own setup rule, so the library setter of
	// the same purpose is deliberately not called.
	if (m_impl == nullptr || m_impl->m_cvodeMem == nullptr) {
		// Without CVODE memory there is no impl to pass to the message handler, so the text goes
		// to the error stream.
		std::cerr << "\n[CVODE ERROR]  CVodeSetLSetupFrequency\n  cvode_mem = NULL illegal.\n\n";
		return -21;
	}
	if (frequency < 0) {
		// A writable array, because the handler takes a non-const char pointer.
		char msg[] = "A negative setup frequency was provided";
		CVErrHandlerFn_f(-22, "CVODE", "CVodeSetLSetupFrequency", msg, m_impl.get());
		return -22;
	}
	// Zero selects 20, so linearSetupFrequency() returns 20 after a call with 0 and 5 after a call
	// with 5.
	m_impl->m_lsetupFrequency = frequency == 0 ? 20 : static_cast<long int>(frequency);
	return 0;
}


long int IntegratorSundialsCVODE::linearSetupFrequency() const {
	return m_impl != nullptr ? m_impl->m_lsetupFrequency : 0;
}


SUNContext IntegratorSundialsCVODE::sunContext() const {
	return m_impl != nullptr ? m_impl->m_ctx : nullptr;
}


N_Vector IntegratorSundialsCVODE::stateVector() const {
	return m_impl != nullptr ? m_impl->m_y : nullptr;
}


// Takes ownership of A and LS in all cases: with no CVODE memory they are freed at once, otherwise
// the impl keeps them, even when CVODE reports an error. Pass new objects, as those attached
// before are destroyed here.
int IntegratorSundialsCVODE::attachLinearSolver(SUNMatrix A, SUNLinearSolver LS) {
	if (m_impl == nullptr || m_impl->m_cvodeMem == nullptr) {
		if (LS != nullptr)
			SUNLinSolFree(LS);
		if (A != nullptr)
			SUNMatDestroy(A);
		return CVLS_MEM_NULL;
	}
	// a previous module's objects go once CVODE has let go of them
	SUNLinearSolver oldLS = m_impl->m_linSolver;
	SUNMatrix oldA = m_impl->m_linMatrix;
	m_impl->m_linSolver = LS;
	m_impl->m_linMatrix = A;
	// CVODE is switched to the new solver before the old one is freed, because attaching still
	// releases data tied to the former one.
	int r = LS != nullptr ? CVodeSetLinearSolver(m_impl->m_cvodeMem, LS, A) : CVLS_MEM_FAIL;
	if (oldLS != nullptr)
		SUNLinSolFree(oldLS);
	if (oldA != nullptr)
		SUNMatDestroy(oldA);
	return r;
}


// --- CVODE callbacks -------------------------------------------------------

int IntegratorSundialsCVODE_f(double t, N_Vector y, N_Vector ydot, void * user_data) {
	const char * const FUNC_ID = "[IntegratorSundialsCVODE_f]";
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(user_data);
	ModelInterface * model = d->m_model;

	// evaluations inside CVODE's linear setup belong to its difference-quotient Jacobian
	int timer = TIMER_FEVAL;
	if (d->m_phase == IntegratorSundialsCVODEImpl::PHASE_LS_SETUP)
		timer = TIMER_FEVAL_JACOBIAN_GENERATION;
	else if (d->m_phase == IntegratorSundialsCVODEImpl::PHASE_LS_SOLVE)
		timer = TIMER_FEVAL_LS_SOLVE;

	// the warning names the model function that failed
	static const char * const RECOVERABLE_TEXTS[3] = {
		"setTime() function (in physical model) returned with 'recoverable error' at time t=%1",
		"setY() function (in physical model) returned with 'recoverable error' at time t=%1",
		"ydot() function (in physical model) returned with 'recoverable error' at time t=%1"
	};
	// Index into RECOVERABLE_TEXTS, raised before each further model call: a failing setY() leaves
	// it at 1 and so selects the second text. ydot() takes neither time nor states, so setTime()
	// and setY() have to come first.
	int call = 0;
	TimerStart(timer);
	int res = model->setTime(t);
	if (res == ModelInterface::CALCULATION_SUCCESS) {
		call = 1;
		res = model->setY(N_VGetArrayPointer(y));
		if (res == ModelInterface::CALCULATION_SUCCESS) {
			call = 2;
			res = model->ydot(N_VGetArrayPointer(ydot));
		}
	}
	TimerStop(timer);
	if (res == ModelInterface::CALCULATION_SUCCESS)
		return 0;
	// Returning 1 lets CVODE try again, for instance with a smaller step, while the -1 at the end
	// makes it give up and step() fail.
	if (res == ModelInterface::CALCULATION_RECOVERABLE_ERROR) {
		ZEP::ZEP_Message(ZEP::FormatString(RECOVERABLE_TEXTS[call]).arg(t), ZEP::MT_WARNING, FUNC_ID, 2);
		return 1;
	}
	return -1;
}


// Lets the model fill ewt itself; init() registers this when hasErrorWeightsFunction() is true.
int CVEwtFn_f(N_Vector y, N_Vector ewt, void * user_data) {
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(user_data);
	int res = d->m_model->calculateErrorWeights(N_VGetArrayPointer(y), N_VGetArrayPointer(ewt));
	// CVODE accepts the weights only on success
	return res == ModelInterface::CALCULATION_SUCCESS ? 0 : -1;
}


void CVErrHandlerFn_f(int error_code, const char * module, const char * function, char * msg, void * /*eh_data*/) {
	const char * const FUNC_ID = "[CVErrHandlerFn_f]";
	// A std::string must not be built from a null pointer, so missing parts become empty texts.
	const std::string mod = module != nullptr ? module : "";
	const std::string fn = function != nullptr ? function : "";
	const std::string text = msg != nullptr ? msg : "";
	// Negative codes are errors and positive ones warnings; a code of 0 produces no message.
	if (error_code < 0) {
		ZEP::ZEP_Message(ZEP::FormatString("Error in CVODE Integrator module '%1', function '%2':\n%3")
						 .arg(mod).arg(fn).arg(text), ZEP::MT_ERROR, FUNC_ID, -1);
	}
	else if (error_code > 0) {
		ZEP::ZEP_Message(ZEP::FormatString("CVODE Integrator module '%1', function '%2': %3\n")
						 .arg(mod).arg(fn).arg(text), ZEP::MT_WARNING, FUNC_ID, -1);
	}
}


// Refreshes the data behind the preconditioner and the J*v product. A nonzero jok means that saved
// Jacobian data may be reused, perhaps with a new gamma; through jcurPtr CVODE learns whether the
// Jacobian data are now current.
int CVSpilsPrecSetupFn_f(double t, N_Vector y, N_Vector fy, int jok, int * jcurPtr, double gamma, void * user_data) {
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(user_data);
	const double * yd = N_VGetArrayPointer(y);
	const double * fyd = N_VGetArrayPointer(fy);
	bool jacUpdated = false;
	// Jacobian first, then the preconditioner, which got this Jacobian in its init(). jok is
	// passed as false here because the Jacobian data have just been renewed.
	if (d->m_jacobian != nullptr && !jok) {
		TimerStart(TIMER_JACOBIAN_GENERATION);
		int r = d->m_jacobian->setup(t, yd, fyd, nullptr, gamma);
		TimerStop(TIMER_JACOBIAN_GENERATION);
		if (d->m_precond != nullptr) {
			TimerStart(TIMER_PRE_SETUP);
			r = d->m_precond->setup(t, yd, fyd, nullptr, false, jacUpdated, gamma);
			TimerStop(TIMER_PRE_SETUP);
		}
		*jcurPtr = 1;
		return r;
	}
	if (d->m_precond == nullptr) {
		*jcurPtr = 0;
		return 0;
	}
	TimerStart(TIMER_PRE_SETUP);
	// Reached when old Jacobian data may be kept or no Jacobian object exists. The preconditioner
	// then reports through jacUpdated whether it renewed its data all the same.
	int r = d->m_precond->setup(t, yd, fyd, nullptr, jok != 0, jacUpdated, gamma);
	TimerStop(TIMER_PRE_SETUP);
	*jcurPtr = jacUpdated ? 1 : 0;
	return r;
}


int CVSpilsPrecSolveFn_f(double t, N_Vector y, N_Vector fy, N_Vector r, N_Vector z, double gamma, double delta,
						 int lr, void * user_data)
{
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(user_data);
	if (d->m_precond != nullptr)
		return d->m_precond->solve(t, N_VGetArrayPointer(y), N_VGetArrayPointer(fy), nullptr,
								   N_VGetArrayPointer(r), N_VGetArrayPointer(z), gamma, delta, lr);
	// Without a preconditioner the operator is the identity: z becomes a copy of r.
	N_VScale(1.0, r, z);
	return 0;
}


// Gets just the two vectors across to the Jacobian, which works with the data of its last setup()
// and not with the t and y offered here. init() registers this when a Jacobian was given, so
// m_jacobian is not null.
int CVSpilsJacTimesVecFn_f(N_Vector v, N_Vector Jv, double /*t*/, N_Vector /*y*/, N_Vector /*fy*/,
						   void * user_data, N_Vector /*tmp*/)
{
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(user_data);
	return d->m_jacobian->jacTimesVec(N_VGetArrayPointer(v), N_VGetArrayPointer(Jv));
}

} // namespace VELOX
