/*
 * Sets up CVODE with a KLU factorisation of the sparse iteration matrix. init() has the base class
 * check the components, then creates the matrix, creates the KLU object on it and attaches both;
 * each failing step leaves a CVLS code that is turned into a message and an exception at the end.
 */
#include "VELOX_LESKLU.h"

#include <cvode/cvode_ls.h>
#include <sunlinsol/sunlinsol_klu.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_TimingCounters.h"

namespace VELOX {

namespace {

// KLU's own setup: symbolic analysis on the first call, numeric refactorisation
// on the same pattern afterwards; bracketed by the factorisation counter.
int timedSetupKLU(SUNLinearSolver S, SUNMatrix A) {
	TimerStart(TIMER_JACOBIAN_FACTORIZATION);
	int r = SUNLinSolSetup_KLU(S, A);
	TimerStop(TIMER_JACOBIAN_FACTORIZATION);
	return r;
}

} // namespace


void LESKLU::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
				  JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESKLU::init]";
	IntegratorSundialsCVODE * cvode = initSparse(model, integrator, precond, jacobian,
												 Names{ FUNC_ID, "LESKLU", "KLU" });
	int r = 0;
	SUNMatrix A = createMatrix(*cvode);
	if (A == nullptr) {
		r = CVLS_MEM_FAIL;
	}
	else {
		// KLU is created on the matrix, so the matrix must exist first.
		SUNLinearSolver LS = SUNLinSol_KLU(cvode->stateVector(), A, cvode->sunContext());
		if (LS == nullptr) {
			// Until attach() is called nobody else owns the matrix, so it is freed here;
			// afterwards CVODE owns both objects, even on failure.
			SUNMatDestroy(A);
			r = CVLS_ILL_INPUT;
		}
		else {
			// Only the setup entry of this object is replaced, so factorisations are timed while
			// solves go straight to KLU.
			LS->ops->setup = timedSetupKLU;
			r = attach(*cvode, A, LS);
		}
	}
	if (r == CVLS_SUCCESS)
		return;
	if (r == CVLS_MEM_FAIL)
		ZEP::ZEP_Message("CVKLU memory initialization error (problem too large?)", ZEP::MT_ERROR, FUNC_ID, -1);
	else if (r == CVLS_ILL_INPUT)
		ZEP::ZEP_Message("CVKLU init error (wrong input?)", ZEP::MT_ERROR, FUNC_ID, -1);
	else
		ZEP::ZEP_Message("CVKLU init error", ZEP::MT_ERROR, FUNC_ID, -1);
	throw ZEP::Exception("Error initializing linear equation solver.", FUNC_ID);
}

} // namespace VELOX
