#include "VELOX_LESCoupledChains.h"

#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_IntegratorSundialsCVODEImpl.h"
#include "VELOX_JacobianSparseCSR.h"
#include "VELOX_TimingCounters.h"

namespace VELOX {

namespace {

// --- SUNDIALS linear solver object; its content is the LESCoupledChains ---

inline LESCoupledChains & solverOf(SUNLinearSolver S) {
	return *static_cast<LESCoupledChains *>(S->content);
}

SUNLinearSolver_Type lsGetType(SUNLinearSolver) {
	return SUNLINEARSOLVER_DIRECT;
}

SUNLinearSolver_ID lsGetID(SUNLinearSolver) {
	return SUNLINEARSOLVER_CUSTOM;
}

int lsInitialize(SUNLinearSolver S) {
	solverOf(S).m_lastFactorResult = 0;
	return SUNLS_SUCCESS;
}

// CVODE's linear system function: the Jacobian when CVODE wants a fresh one, and gamma.
// The Newton matrix I - gamma*J is formed inside the factorisation, straight from the
// Jacobian's values, which stay untouched until the next evaluation: no copies of the
// saved Jacobian and no separate scaling pass.
int chainsLinSys(realtype t, N_Vector y, N_Vector /*fy*/, SUNMatrix /*A*/, booleantype jok, booleantype * jcur,
				 realtype gamma, void * user_data, N_Vector tmp1, N_Vector /*tmp2*/, N_Vector /*tmp3*/)
{
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(user_data);
	LESCoupledChains * les = d != nullptr ? dynamic_cast<LESCoupledChains *>(d->m_les) : nullptr;
	if (les == nullptr)
		return -1;
	if (!jok) {
		const int r = evaluateSparseJacobian(*les, *d, t, y, tmp1);
		if (r != 0)
			return r;
		++les->m_statNumJacEvals;
		*jcur = SUNTRUE;
	}
	else
		*jcur = SUNFALSE;
	les->m_gamma = gamma;
	return 0;
}

int lsSetup(SUNLinearSolver S, SUNMatrix) {
	LESCoupledChains & les = solverOf(S);
	TimerStart(TIMER_JACOBIAN_FACTORIZATION);
	les.m_lastFactorResult = les.m_chains.factor(les.m_jacobian->data(), -les.m_gamma, 1.0);
	TimerStop(TIMER_JACOBIAN_FACTORIZATION);
	// a zero or non-finite pivot: CVODE retries with a fresh Jacobian or a smaller step
	return les.m_lastFactorResult == 0 ? SUNLS_SUCCESS : SUNLS_LUFACT_FAIL;
}

int lsSolve(SUNLinearSolver S, SUNMatrix, N_Vector x, N_Vector b, realtype) {
	// the first sweep reads b: no copy into x first
	solverOf(S).m_chains.solve(N_VGetArrayPointer(b), N_VGetArrayPointer(x));
	return SUNLS_SUCCESS;
}

sunindextype lsLastFlag(SUNLinearSolver S) {
	return solverOf(S).m_lastFactorResult;
}

int lsFree(SUNLinearSolver S) {
	// the content belongs to the LESCoupledChains object, which may already be gone
	if (S != nullptr) {
		S->content = nullptr;
		SUNLinSolFreeEmpty(S);
	}
	return SUNLS_SUCCESS;
}

} // namespace


LESCoupledChains::LESCoupledChains() :
	m_lastFactorResult(0),
	m_gamma(0)
{
}


void LESCoupledChains::updateSUNDIALSStatistics() {
	// the Jacobian is evaluated by the solver's own linear system function, which CVODE does not count
	if (m_jacobian != nullptr)
		m_statNumRHSEvals = m_jacobian->nRHSEvals();
}


bool LESCoupledChains::fits(unsigned int n, const unsigned int * rowPtr, const unsigned int * colIdx) {
	CoupledChains c;
	return c.analyse(n, rowPtr, colIdx, MAX_COUPLING);
}


void LESCoupledChains::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
							JacobianInterface * jacobian)
{
	const char * const FUNC_ID = "[LESCoupledChains::init]";
	IntegratorSundialsCVODE * cvode = initSparse(model, integrator, precond, jacobian,
												 Names{ FUNC_ID, "coupled-chain", "coupled-chain" });
	if (!m_chains.analyse(m_jacobian->n(), m_jacobian->m_ia.data(), m_jacobian->m_ja.data(), MAX_COUPLING))
		throw ZEP::Exception("Error initializing coupled-chain linear solver: the Jacobian's pattern is not made "
							 "of tridiagonal chains coupled to a few unknowns.", FUNC_ID);
	m_lastFactorResult = 0;
	m_statNumJacEvals = 0;

	SUNMatrix A = createMatrix(*cvode);
	SUNLinearSolver LS = A != nullptr ? SUNLinSolNewEmpty(cvode->sunContext()) : nullptr;
	if (LS == nullptr) {
		if (A != nullptr)
			SUNMatDestroy(A);
		ZEP::ZEP_Message("Coupled-chain linear solver: memory initialization error (problem too large?)",
						 ZEP::MT_ERROR, FUNC_ID, -1);
		throw ZEP::Exception("Error initializing linear equation solver.", FUNC_ID);
	}
	LS->content = this;
	LS->ops->gettype = lsGetType;
	LS->ops->getid = lsGetID;
	LS->ops->initialize = lsInitialize;
	LS->ops->setup = lsSetup;
	LS->ops->solve = lsSolve;
	LS->ops->lastflag = lsLastFlag;
	LS->ops->free = lsFree;
	int r = attach(*cvode, A, LS);
	if (r == CVLS_SUCCESS)
		r = CVodeSetLinSysFn(cvode->cvodeMem(), chainsLinSys);
	if (r != CVLS_SUCCESS) {
		ZEP::ZEP_Message(ZEP::FormatString("Coupled-chain linear solver: CVODE refused the solver (%1).").arg(r),
						 ZEP::MT_ERROR, FUNC_ID, -1);
		throw ZEP::Exception("Error initializing linear equation solver.", FUNC_ID);
	}
	ZEP::ZEP_Message(ZEP::FormatString("Coupled-chain linear solver: %1 chains, %2 coupling unknowns.\n")
					 .arg(m_chains.chainCount()).arg(m_chains.couplingCount()), ZEP::MT_PROGRESS, FUNC_ID, 1);
}

} // namespace VELOX
