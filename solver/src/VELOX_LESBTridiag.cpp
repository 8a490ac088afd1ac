/*
 * Solves block-tridiagonal Newton systems in one of two ways, chosen in init() by the integrator.
 * For CVODE the work is handed to an attached module, and this class only reads back its counters.
 * For implicit Euler the class owns the matrix: setup() fills it by difference quotients and
 * factorises it, and solve() applies the factors to a right-hand side. A solve() is meaningful
 * only after a setup() that left m_setupResult at 0.
 */
#include "VELOX_LESBTridiag.h"

#include <cmath>
#include <cstring>

#include <cvode/cvode_ls.h>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "VELOX_CVBTridiag.h"
#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_ModelInterface.h"

namespace VELOX {

namespace {

// The implicit Euler integrator is recognised by its identifier.
bool isImplicitEuler(const IntegratorInterface * integrator) {
	return integrator != nullptr && std::strcmp(integrator->identifier(), "Implicit Euler (ODE)") == 0;
}

} // namespace


LESBTridiag::LESBTridiag(unsigned int nBlocks, unsigned int blockSize) :
	m_nBlocks(nBlocks),
	m_blockSize(blockSize),
	m_n(0),
	m_matrix(nullptr)
{
}


LESBTridiag::~LESBTridiag() {
	VELOX_DestroyMat(m_matrix);
}


void LESBTridiag::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
					   JacobianInterface * /*jacobian*/)
{
	const char * const FUNC_ID = "[LESBTridiag::init]";
	m_integrator = integrator;
	m_model = model;
	if (precond != nullptr)
		ZEP::ZEP_Message("LESBTridiag solver is chosen: Preconditioner will be ignored.", ZEP::MT_WARNING, FUNC_ID, -1);

	// The cast also yields null for a null integrator, which then fails the identifier test and
	// ends in the exception below.
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(integrator);
	const bool euler = cvode == nullptr && isImplicitEuler(integrator);
	if (cvode == nullptr && !euler)
		throw ZEP::Exception("Error initializing BlockTridiag linear solver: solver is only defined for CVODE, IDA "
							 "or implicit Euler integrator.", FUNC_ID);

	// a mismatching structure would make the difference quotients run past the state vector
	if (model != nullptr && m_nBlocks > 0 && m_blockSize > 0 &&
		static_cast<unsigned long>(m_nBlocks) * m_blockSize != model->n())
	{
		throw ZEP::Exception(ZEP::FormatString("Block-tridiagonal structure with %1 blocks of size %2 does not match "
											   "the %3 equations of the model.")
							 .arg(m_nBlocks).arg(m_blockSize).arg(model->n()), FUNC_ID);
	}
	if (m_nBlocks > 0 && m_nBlocks < 4)
		throw ZEP::Exception(ZEP::FormatString("Block-tridiagonal solver needs at least 4 block rows, got %1.")
							 .arg(m_nBlocks), FUNC_ID);

	if (cvode != nullptr) {
		// No matrix is created on this path, so m_matrix stays null and setup() and solve() return
		// at once.
		int r = CVBTridiag(cvode->cvodeMem(), static_cast<long int>(m_nBlocks), static_cast<long int>(m_blockSize));
		if (r == 0)
			return;
		if (r == -4)
			ZEP::ZEP_Message("CVBTridiag memory initialization error (problem too large?)", ZEP::MT_ERROR, FUNC_ID, -1);
		else if (r == -3)
			ZEP::ZEP_Message("CVBTridiag init error (wrong input?)", ZEP::MT_ERROR, FUNC_ID, -1);
		else
			ZEP::ZEP_Message("CVBTridiag init error", ZEP::MT_ERROR, FUNC_ID, -1);
		throw ZEP::Exception("Error initializing linear equation solver.", FUNC_ID);
	}

	if (model == nullptr)
		throw ZEP::Exception("Missing model.", FUNC_ID);
	m_n = model->n();
	// A repeated init() releases the earlier matrix before the new one takes its place.
	VELOX_DestroyMat(m_matrix);
	m_matrix = NewBTridiagMat(m_nBlocks, m_blockSize);
	if (m_matrix == nullptr)
		throw ZEP::Exception("CVBTridiag memory initialization error (problem too large?)", FUNC_ID);
	VELOX_SetToZero(m_matrix);
	m_yMod.assign(m_n, 0);
	m_ydotMod.assign(m_n, 0);
	m_incr.assign(m_n, 0);
	m_pivots.assign(static_cast<std::size_t>(m_nBlocks) * m_blockSize, 0);
}


void LESBTridiag::setup(const double * y, const double * ydot, const double * /*residualWeights*/, double gamma) {
	if (m_matrix == nullptr || m_model == nullptr)
		return;
	const unsigned int N = m_nBlocks;
	const unsigned int m = m_blockSize;
	realtype ** cols = m_matrix->cols;
	std::memcpy(m_yMod.data(), y, m_n * sizeof(double));

	bool evalFailed = false;
	// Block columns 3 apart are perturbed together, one variable j at a time. No block row is
	// reached by two of them: row k depends on the columns k-1 to k+1, the first row also on
	// column 2 and the last also on column N-3, and these always fall into different groups.
	for (unsigned int g = 0; g < 3 && g < N; ++g) {
		for (unsigned int j = 0; j < m; ++j) {
			for (unsigned int k = g; k < N; k += 3) {
				const unsigned int col = k*m + j;
				const double delta = std::fabs(y[col]) * m_relToldY + m_absToldY;
				m_incr[col] = delta;
				m_yMod[col] += delta;
			}
			int res = m_model->setY(m_yMod.data());
			if (res == ModelInterface::CALCULATION_SUCCESS)
				res = m_model->ydot(m_ydotMod.data());
			++m_statNumRHSEvals;
			// a recoverable error spoils the matrix: the integrator then retries with a smaller step
			if (res == ModelInterface::CALCULATION_RECOVERABLE_ERROR)
				evalFailed = true;
			// m_yMod is still perturbed when this throws; the next setup() copies y afresh.
			if (res == ModelInterface::CALCULATION_UNRECOVERABLE_ERROR)
				throw ZEP::Exception("Aborting simulation (signaled from within model).", "[LESBTridiag::setup]");

			for (unsigned int k = g; k < N; k += 3) {
				const unsigned int col = k*m + j;
				m_yMod[col] = y[col];
				// The quotient and the factor -gamma are applied in one step, so store() only has
				// to add the identity. With gamma = 0.1, a step of 1e-8 and a change of -2e-7 the
				// diagonal entry is 2 + 1 = 3.
				const double factor = -gamma / m_incr[col];
				auto store = [&](double * blk, unsigned int blockRow) {
					const unsigned int r0 = blockRow*m;
					for (unsigned int r = 0; r < m; ++r) {
						double v = (m_ydotMod[r0 + r] - ydot[r0 + r]) * factor;
						if (r0 + r == col)
							v += 1.0;
						blk[r + j*m] = v;
					}
				};
				// Blocks are filed by row, with lower neighbours from 0, diagonals from N and
				// upper neighbours from 2*N. The slots 0 and 3*N-1, which have no such neighbour,
				// take the two extra blocks. For N = 5 and k = 2 the stores go to 11, 0, 7, 3 and
				// 14, that is rows 1, 0, 2, 3 and 4. Over all k every one of the 3*N blocks is
				// rewritten, so nothing of the previous factorisation remains.
				if (k > 0)
					store(cols[2*N + k - 1], k - 1);
				if (k == 2)
					store(cols[0], 0);
				store(cols[N + k], k);
				if (k + 1 < N)
					store(cols[k + 1], k + 1);
				if (k + 3 == N)
					store(cols[3*N - 1], N - 1);
			}
		}
	}
	const int luResult = BTridiagBTTRF(m_matrix, m_pivots.data());
	// A failed evaluation outranks the factorisation result, because the matrix may factorise well
	// and still hold wrong quotients.
	m_setupResult = evalFailed ? -1 : luResult;
	++m_statNumJacEvals;
}


void LESBTridiag::solve(double * b) {
	if (m_matrix == nullptr)
		return;
	BTridiagBTTRS(m_matrix, m_pivots.data(), b);
}


// Does nothing unless the integrator is CVODE. The counters are running totals and so are
// assigned, not added; if the module cannot deliver its count, the previous m_statNumRHSEvals is
// kept.
void LESBTridiag::updateSUNDIALSStatistics() {
	IntegratorSundialsCVODE * cvode = dynamic_cast<IntegratorSundialsCVODE *>(m_integrator);
	if (cvode == nullptr || cvode->cvodeMem() == nullptr)
		return;
	long int v = 0;
	CVodeGetNumJacEvals(cvode->cvodeMem(), &v);
	m_statNumJacEvals = static_cast<unsigned int>(v);
	v = 0;
	// CVODE counts only the evaluations of its own difference quotients
	if (CVBTridiagGetNumRhsEvals(cvode->cvodeMem(), &v) == 0)
		m_statNumRHSEvals = static_cast<unsigned int>(v);
}

} // namespace VELOX
