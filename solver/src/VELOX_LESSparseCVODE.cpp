/*
 * Connects the sparse difference-quotient Jacobian to CVODE's matrix-based linear solver
 * interface. A derived solver calls initSparse(), createMatrix() and attach() in this order; from
 * then on CVODE calls CVSlsSparseJacFn_f() whenever it needs a new Jacobian. The callback finds
 * the solver through the integrator's user data, brings the model to the given state, refreshes
 * the Jacobian object and copies it into CVODE's matrix. The Jacobian object is shared by all
 * these steps, and its pattern must keep the size it had when the matrix was created.
 */
#include "VELOX_LESSparseCVODE.h"

#include <cstdint>
#include <cstring>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_IntegratorSundialsCVODEImpl.h"
#include "VELOX_JacobianSparseCSR.h"
#include "VELOX_ModelInterface.h"
#include "VELOX_SerialVectorOps.h"
#include "VELOX_TimingCounters.h"

namespace VELOX {

namespace {

// Copies pattern and values of the Jacobian into CVODE's CSR matrix.
void copyIntoSUNMatrix(const JacobianSparseCSR & J, SUNMatrix jacMat) {
	sunindextype * rowPtr = SUNSparseMatrix_IndexPointers(jacMat);
	sunindextype * colIdx = SUNSparseMatrix_IndexValues(jacMat);
	double * values = SUNSparseMatrix_Data(jacMat);
	// There is one row pointer more than there are rows: rows with 2, 1 and 2 entries give 0, 2,
	// 3, 5, where the last value is the number of entries.
	const unsigned int n = J.n();
	const unsigned int nnz = J.m_nnz;
	// CVODE clears the pattern before each call: always copy it, element by
	// element since the index types differ in width
	for (unsigned int i = 0; i <= n; ++i)
		rowPtr[i] = static_cast<sunindextype>(J.m_ia[i]);
	for (unsigned int k = 0; k < nnz; ++k)
		colIdx[k] = static_cast<sunindextype>(J.m_ja[k]);
	std::memcpy(values, J.data(), nnz * sizeof(double));
}

} // namespace


LESSparseCVODE::LESSparseCVODE() :
	m_jacobian(nullptr)
{
}


void LESSparseCVODE::setup(const double *, const double *, const double *, double) {
}


void LESSparseCVODE::solve(double *) {
}


IntegratorSundialsCVODE * LESSparseCVODE::initSparse(ModelInterface * model, IntegratorInterface * integrator,
													 PrecondInterface * precond, JacobianInterface * jacobian,
													 const Names & names)
{
	const char * const FUNC_ID = names.funcId;
	m_integrator = integrator;
	m_model = model;
	if (model == nullptr)
		throw ZEP::Exception("Missing model.", FUNC_ID);
	if (precond != nullptr)
		ZEP::ZEP_Message(ZEP::FormatString("%1 linear solver is chosen: Preconditioner will be ignored.")
						 .arg(names.les), ZEP::MT_WARNING, FUNC_ID, -1);
	if (jacobian == nullptr)
		throw ZEP::Exception(ZEP::FormatString("Error initializing %1 linear solver: missing Jacobian.")
							 .arg(names.les), FUNC_ID);
	// The compressed row arrays are copied directly into CVODE's matrix, which only this Jacobian
	// type provides for.
	JacobianSparseCSR * jac = dynamic_cast<JacobianSparseCSR *>(jacobian);
	if (jac == nullptr)
		throw ZEP::Exception(ZEP::FormatString("Error initializing %1 linear solver: only JacobianSparseCSR  is allowed.")
							 .arg(names.les), FUNC_ID);
	// Stored only after the type check; while it is null, the Jacobian callback refuses to work.
	m_jacobian = jac;
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	if (cvode == nullptr)
		throw ZEP::Exception(ZEP::FormatString("Error initializing %1 linear solver: solver is only defined for CVODE integrator")
							 .arg(names.cvode), FUNC_ID);

	const unsigned int nnz = jac->dataSize();
	const unsigned int n = model->n();
	if (jac->n() != n)
		throw ZEP::Exception("Mismatching dimensions in JacobianSparseCSR and model.", FUNC_ID);
	// CVODE adds the identity in place only when every diagonal is stored;
	// otherwise it rebuilds the matrix and the solver's analysed pattern no longer fits
	for (unsigned int i = 0; i < n; ++i) {
		// An index equal to the number of entries marks an element outside the pattern: with 12
		// entries, valid indices run from 0 to 11 and 12 means not stored.
		if (jac->storageIndex(i, i) == nnz)
			throw ZEP::Exception(ZEP::FormatString("Error initializing %1 linear solver: sparsity pattern "
												   "lacks the diagonal element of row %2.").arg(names.les).arg(i), FUNC_ID);
	}
	return cvode;
}


SUNMatrix LESSparseCVODE::createMatrix(IntegratorSundialsCVODE & cvode) const {
	const sunindextype n = static_cast<sunindextype>(m_jacobian->n());
	SUNMatrix A = SUNSparseMatrix(n, n, static_cast<sunindextype>(m_jacobian->dataSize()), CSR_MAT,
								  cvode.sunContext());
	// The values copied here are just what the Jacobian holds at the moment; the callback
	// overwrites them. A null matrix is passed on for the caller to report.
	if (A != nullptr) {
		installSparseMatrixOps(A);
		copyIntoSUNMatrix(*m_jacobian, A);
	}
	return A;
}


int LESSparseCVODE::attach(IntegratorSundialsCVODE & cvode, SUNMatrix A, SUNLinearSolver LS) {
	const int r = cvode.attachLinearSolver(A, LS);
	// The callback can only be registered once a linear solver is attached. It is required, since
	// CVODE has no built-in difference quotients for sparse matrices.
	if (r == CVLS_SUCCESS)
		CVodeSetJacFn(cvode.cvodeMem(), CVSlsSparseJacFn_f);
	return r;
}


void LESSparseCVODE::updateSUNDIALSStatistics() {
	// The base class overwrites this counter with CVODE's own count, so the old value is kept for
	// the case that there is no Jacobian to ask.
	const unsigned int rhsEvals = m_statNumRHSEvals;
	LESInterfaceDirect::updateSUNDIALSStatistics();
	// the Jacobian's difference quotients, which CVODE does not see
	m_statNumRHSEvals = m_jacobian != nullptr ? m_jacobian->nRHSEvals() : rhsEvals;
}


std::size_t LESSparseCVODE::serializationSize() const {
	// Two 32-bit counters; serialize() and deserialize() must move the pointer by the same 8
	// bytes.
	return 8;
}


void LESSparseCVODE::serialize(void * & dataPtr) const {
	// Copying through a fixed-width array sets the layout, Jacobian count first, and puts no
	// alignment demand on the buffer.
	std::uint32_t v[2] = { m_statNumJacEvals, m_statNumRHSEvals };
	std::memcpy(dataPtr, v, 8);
	dataPtr = static_cast<char *>(dataPtr) + 8;
}


void LESSparseCVODE::deserialize(void * & dataPtr) {
	std::uint32_t v[2];
	std::memcpy(v, dataPtr, 8);
	dataPtr = static_cast<char *>(dataPtr) + 8;
	m_statNumJacEvals = v[0];
	m_statNumRHSEvals = v[1];
	// The buffer carries counters only, no matrix or factors; a linear setup frequency of 1 is
	// requested from the integrator. Before init() the pointer is null and the cast yields null,
	// so the request is skipped.
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode != nullptr)
		cvode->setLinearSetupFrequency(1);
}


int evaluateSparseJacobian(LESSparseCVODE & les, IntegratorSundialsCVODEImpl & d, double t, N_Vector y,
						   N_Vector scratch)
{
	if (les.m_jacobian == nullptr)
		return -1;
	JacobianSparseCSR & jac = *les.m_jacobian;
	ModelInterface * model = d.m_model;

	TimerStart(TIMER_JACOBIAN_GENERATION);
	// bring the model back to y; the derivatives go to scratch space so that
	// CVODE's own f(y) stays untouched
	double * f = N_VGetArrayPointer(scratch);
	// This timer runs inside the Jacobian timer, so the time for setY() and ydot() is contained in
	// both sums.
	TimerStart(TIMER_FEVAL_JACOBIAN_GENERATION);
	int res = model->setY(N_VGetArrayPointer(y));
	if (res == ModelInterface::CALCULATION_SUCCESS)
		res = model->ydot(f);
	TimerStop(TIMER_FEVAL_JACOBIAN_GENERATION);
	++les.m_statNumRHSEvals;
	// Each stage runs only if the one before succeeded, so res keeps the first failure. The f
	// computed above is the base value for the difference quotients.
	if (res == ModelInterface::CALCULATION_SUCCESS)
		res = jac.setup(t, N_VGetArrayPointer(y), f, nullptr, d.m_dt);
	// No early return lies between start and stop, so the timer is also stopped after a failed
	// evaluation.
	TimerStop(TIMER_JACOBIAN_GENERATION);
	if (res != ModelInterface::CALCULATION_SUCCESS)
		return res == ModelInterface::CALCULATION_RECOVERABLE_ERROR ? 1 : -1;
	return 0;
}


int CVSlsSparseJacFn_f(double t, N_Vector y, N_Vector /*fy*/, SUNMatrix jacMat, void * user_data,
					   N_Vector tmp1, N_Vector /*tmp2*/, N_Vector /*tmp3*/)
{
	IntegratorSundialsCVODEImpl * d = static_cast<IntegratorSundialsCVODEImpl *>(user_data);
	// A null pointer or a solver of another type ends in -1, which CVODE treats as unrecoverable.
	LESSparseCVODE * les = d != nullptr ? dynamic_cast<LESSparseCVODE *>(d->m_les) : nullptr;
	if (les == nullptr || les->m_jacobian == nullptr)
		return -1;
	const JacobianSparseCSR & jac = *les->m_jacobian;
	// Spare room is fine but the row count must match exactly, or the copy would overrun the
	// arrays: 12 entries fit into 15 places, not into 10.
	if (SUNSparseMatrix_NNZ(jacMat) < static_cast<sunindextype>(jac.m_nnz) ||
		SUNSparseMatrix_Rows(jacMat) != static_cast<sunindextype>(jac.n()))
		return -1;
	const int res = evaluateSparseJacobian(*les, *d, t, y, tmp1);
	if (res != 0)
		return res;
	// Copied only after a successful evaluation; on failure the matrix stays as CVODE passed it
	// in.
	copyIntoSUNMatrix(jac, jacMat);
	return 0;
}

} // namespace VELOX
