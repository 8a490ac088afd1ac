/*
 * Manages the lifetime of the SUNDIALS objects behind one integrator and keeps the run statistics
 * continuous when CVODE is re-initialised. CVODE restarts its counts at a re-init, so
 * carryOverCounters() has to bank them beforehand, and refreshCounters() later reports banked plus
 * current counts. Both do nothing while there is no CVODE memory.
 */
#include "VELOX_IntegratorSundialsCVODEImpl.h"

#include <ostream>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>

namespace VELOX {

IntegratorSundialsCVODEImpl::IntegratorSundialsCVODEImpl() :
	m_integrator(nullptr),
	m_model(nullptr),
	m_les(nullptr),
	m_precond(nullptr),
	m_jacobian(nullptr),
	m_ctx(nullptr),
	m_cvodeMem(nullptr),
	m_y(nullptr),
	m_yOut(nullptr),
	m_absTolNVec(nullptr),
	m_linMatrix(nullptr),
	m_linSolver(nullptr),
	m_nls(nullptr),
	m_nlsNewton(nullptr),
	m_cvLSetup(nullptr),
	m_cvLSolve(nullptr),
	m_phase(PHASE_STEP),
	m_t(0),
	m_dt(0),
	m_statNumSteps(0),
	m_statNumRhsEvals(0),
	m_statNumLinSetups(0),
	m_statNumNIters(0),
	m_statNumNCFails(0),
	m_statNumErrFails(0),
	m_carryNumSteps(0),
	m_carryNumRhsEvals(0),
	m_carryNumLinSetups(0),
	m_carryNumNIters(0),
	m_carryNumNCFails(0),
	m_carryNumErrFails(0),
	m_lastOrder(0),
	m_lastStep(0),
	m_lsetupFrequency(0),
	m_ewtRelTol(0),
	m_ewtAbsTol(0)
{
}


IntegratorSundialsCVODEImpl::~IntegratorSundialsCVODEImpl() {
	// CVodeFree releases neither the linear nor our nonlinear solver
	if (m_cvodeMem != nullptr)
		CVodeFree(&m_cvodeMem);
	if (m_linSolver != nullptr)
		SUNLinSolFree(m_linSolver);
	if (m_linMatrix != nullptr)
		SUNMatDestroy(m_linMatrix);
	// The inner Newton solver is freed directly only when no shell wraps it; freeing both would
	// release it twice.
	if (m_nls != nullptr)
		SUNNonlinSolFree(m_nls); // frees the wrapped Newton solver too
	else if (m_nlsNewton != nullptr)
		SUNNonlinSolFree(m_nlsNewton);
	if (m_y != nullptr)
		N_VDestroy_Serial(m_y);
	if (m_yOut != nullptr)
		N_VDestroy_Serial(m_yOut);
	if (m_absTolNVec != nullptr)
		N_VDestroy_Serial(m_absTolNVec);
	m_statsFileStream.reset();
	// SUNDIALS objects keep a reference to their context, so it has to outlive all of them.
	if (m_ctx != nullptr)
		SUNContext_Free(&m_ctx);
}


// Call once per re-init: a second call before CVODE resets its counts would add the same steps
// again.
void IntegratorSundialsCVODEImpl::carryOverCounters() {
	if (m_cvodeMem == nullptr)
		return;
	long int v = 0, v2 = 0;
	CVodeGetNumSteps(m_cvodeMem, &v);			m_carryNumSteps += v;
	CVodeGetNumRhsEvals(m_cvodeMem, &v);		m_carryNumRhsEvals += v;
	CVodeGetNumLinSolvSetups(m_cvodeMem, &v);	m_carryNumLinSetups += v;
	CVodeGetNonlinSolvStats(m_cvodeMem, &v, &v2);
	m_carryNumNIters += v;
	m_carryNumNCFails += v2;
	CVodeGetNumErrTestFails(m_cvodeMem, &v);	m_carryNumErrFails += v;
}


// Assigns instead of adding, so it can be called repeatedly: with 120 carried steps and 30 in
// CVODE, the total is 150 each time.
void IntegratorSundialsCVODEImpl::refreshCounters() {
	if (m_cvodeMem == nullptr)
		return;
	long int v = 0, v2 = 0;
	CVodeGetNumSteps(m_cvodeMem, &v);			m_statNumSteps = v + m_carryNumSteps;
	CVodeGetNumRhsEvals(m_cvodeMem, &v);		m_statNumRhsEvals = v + m_carryNumRhsEvals;
	CVodeGetNumLinSolvSetups(m_cvodeMem, &v);	m_statNumLinSetups = v + m_carryNumLinSetups;
	CVodeGetNonlinSolvStats(m_cvodeMem, &v, &v2);
	m_statNumNIters = v + m_carryNumNIters;
	m_statNumNCFails = v2 + m_carryNumNCFails;
	CVodeGetNumErrTestFails(m_cvodeMem, &v);	m_statNumErrFails = v + m_carryNumErrFails;
}

} // namespace VELOX
