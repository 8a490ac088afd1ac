/*
 * Solves Newton systems with a full LU-factorised matrix. Under CVODE, init() attaches SUNDIALS'
 * dense matrix and solver, and CVODE does the rest. Under implicit Euler, setup() builds I -
 * gamma*J from difference quotients and factorises it in place, and solve() reuses these factors
 * for each right-hand side until the next setup().
 */
#include "VELOX_LESDense.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <cvode/cvode_ls.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_dense.h>

#include <ZEP_Exception.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorImplicitEuler.h"
#include "VELOX_CVodeSerialization.h"
#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_ModelInterface.h"
#include "VELOX_TimingCounters.h"
#include "ZEPMK_DenseMatrix.h"

namespace VELOX {

namespace {

bool isImplicitEuler(IntegratorInterface * integrator) {
	return dynamic_cast<IntegratorImplicitEuler *>(integrator) != nullptr;
}

// Replaces the module's own setup operation so that the factorisation time is counted; the result
// code passes through unchanged.
int timedSetupDense(SUNLinearSolver S, SUNMatrix A) {
	TimerStart(TIMER_JACOBIAN_FACTORIZATION);
	int r = SUNLinSolSetup_Dense(S, A);
	TimerStop(TIMER_JACOBIAN_FACTORIZATION);
	return r;
}

} // namespace


LESDense::LESDense() :
	m_n(0)
{
}


LESDense::~LESDense() {
}


void LESDense::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESDense::init]";
	m_integrator = integrator;
	m_model = model;
	if (precond != nullptr)
		ZEP::ZEP_Message("LESDense solver is chosen: Preconditioner will be ignored.", ZEP::MT_WARNING, FUNC_ID, -1);

	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode != nullptr) {
		if (model == nullptr)
			throw ZEP::Exception("Missing model.", FUNC_ID);
		const sunindextype n = static_cast<sunindextype>(model->n());
		int r = 0;
		SUNMatrix A = SUNDenseMatrix(n, n, cvode->sunContext());
		if (A == nullptr) {
			r = CVLS_MEM_FAIL;
		}
		else {
			SUNLinearSolver LS = SUNLinSol_Dense(cvode->stateVector(), A, cvode->sunContext());
			if (LS == nullptr) {
				// No one else owns the matrix yet, so it must be freed here when the solver cannot
				// be created.
				SUNMatDestroy(A);
				r = CVLS_ILL_INPUT;
			}
			else {
				LS->ops->setup = timedSetupDense;
				r = cvode->attachLinearSolver(A, LS);
			}
		}
		if (r == CVLS_SUCCESS)
			return;
		if (r == CVLS_MEM_FAIL)
			ZEP::ZEP_Message("CVDense memory initialization error (problem too large?)", ZEP::MT_ERROR, FUNC_ID, -1);
		else if (r == CVLS_ILL_INPUT)
			ZEP::ZEP_Message("CVDense init error (wrong input?)", ZEP::MT_ERROR, FUNC_ID, -1);
		else
			ZEP::ZEP_Message("CVDense init error", ZEP::MT_ERROR, FUNC_ID, -1);
		throw ZEP::Exception("Error initializing linear equation solver.", FUNC_ID);
	}
	else if (isImplicitEuler(integrator)) {
		if (model == nullptr)
			throw ZEP::Exception("Missing model.", FUNC_ID);
		m_n = model->n();
		// A non-null m_jacobian is what switches setup() and solve() to the own-matrix mode.
		m_jacobian = std::make_unique<ZEPMK::DenseMatrix>();
		m_jacobian->resize(m_n);
		m_yMod.assign(m_n, 0);
		m_ydotMod.assign(m_n, 0);
		m_incr.assign(m_n, 0);
	}
	else {
		throw ZEP::Exception("Error initialising Dense linear solver: solver is only defined for CVODE, IDA or "
							 "implicit Euler integrator", FUNC_ID);
	}
}


void LESDense::setup(const double * y, const double * ydot, const double * /*residualWeights*/, double gamma) {
	if (m_jacobian == nullptr || m_model == nullptr)
		return;
	const unsigned int n = m_n;
	double * J = m_jacobian->m_data.data();
	std::fill(m_jacobian->m_data.begin(), m_jacobian->m_data.end(), 0.0);
	std::memcpy(m_yMod.data(), y, n * sizeof(double));

	bool evalFailed = false;
	for (unsigned int i = 0; i < n; ++i) {
		// The absolute part keeps the step non-zero for y[i] = 0. With m_relToldY = 1e-6 and
		// m_absToldY = 1e-8, y[i] = -2 gives 2.01e-6.
		const double delta = std::fabs(y[i]) * m_relToldY + m_absToldY;
		m_incr[i] = delta;
		m_yMod[i] = y[i] + delta;
		int res = m_model->setY(m_yMod.data());
		if (res == ModelInterface::CALCULATION_SUCCESS)
			res = m_model->ydot(m_ydotMod.data());
		// Undo the shift before the next column, otherwise its quotient would mix the effects of
		// several unknowns.
		m_yMod[i] = y[i];
		++m_statNumRHSEvals;
		// a recoverable error spoils the matrix: the integrator then retries with a smaller step
		if (res == ModelInterface::CALCULATION_RECOVERABLE_ERROR)
			evalFailed = true;
		if (res == ModelInterface::CALCULATION_UNRECOVERABLE_ERROR)
			throw ZEP::Exception("Aborting simulation (signaled from within model).", "[LESDense::setup]");
		// Columns are contiguous: for n = 3, row 1 of column 2 is element 7. The cast comes before
		// the product, which could overflow unsigned int for large n.
		double * col = J + static_cast<std::size_t>(i) * n;
		const double invDelta = 1.0 / delta;
		for (unsigned int k = 0; k < n; ++k)
			col[k] = (m_ydotMod[k] - ydot[k]) * invDelta;
	}
	const std::size_t nn = static_cast<std::size_t>(n) * n;
	for (std::size_t k = 0; k < nn; ++k)
		J[k] *= -gamma;
	// Scaling by -gamma comes first so that the identity stays unscaled: gamma = 0.5 and a
	// diagonal entry of -4 give 1 + 2 = 3.
	for (unsigned int i = 0; i < n; ++i)
		J[i + static_cast<std::size_t>(i) * n] += 1.0;
	const int luResult = m_jacobian->lu();
	// A failed evaluation outranks the LU result, because a matrix with a spoilt column may still
	// factorise without complaint.
	m_setupResult = evalFailed ? -1 : luResult;
	++m_statNumJacEvals;
}


void LESDense::solve(double * b) {
	if (m_jacobian == nullptr)
		return;
	// The right-hand side is overwritten with the solution. The factors come from the last
	// setup(), which must have run before.
	m_jacobian->backsolve(b);
}


std::size_t LESDense::serializationSize() const {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	// The size is that of CVODE's dense module data, which serialize() and deserialize() pass on
	// through the same CVODE memory.
	if (cvode != nullptr)
		return static_cast<std::size_t>(CVDlsSerializationSize(cvode->cvodeMem()));
	throw ZEP::Exception("Currently, when generating FMUs with rollback capabilities, LESDense linear equation "
						 "system solver can only be used together with CVODE.", "[LESDense::serializationSize]");
}


void LESDense::serialize(void * & dataPtr) const {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode != nullptr)
		CVDlsSerialize(cvode->cvodeMem(), &dataPtr);
}


void LESDense::deserialize(void * & dataPtr) {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode != nullptr)
		CVDlsDeserialize(cvode->cvodeMem(), &dataPtr);
}

} // namespace VELOX
