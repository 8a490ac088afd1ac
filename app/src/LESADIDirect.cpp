/*
 * Builds, factorises and solves the line systems of an alternating-direction scheme, with one
 * matrix for each direction. init() checks the grid and the element orders, on which the unchecked
 * indexing in setup() and solve() relies. setup() forms the Jacobian by perturbing the state and
 * turns it into the factorised matrix; solve() reorders a right-hand side, solves and puts the
 * result back. Both choose matrix and element order by the model's current direction, so a solve()
 * needs an earlier successful setup() in the same direction.
 */
#include "LESADIDirect.h"

#include <algorithm>
#include <cmath>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include <VELOX_ModelInterfaceADI.h>
#include <ZEPMK_BlockTridiagMatrix.h>

#include "IntegratorADI.h"

namespace VELOX {

LESADIDirect::LESADIDirect() :
	m_relDQIncrement(1e-7),
	m_absDQIncrement(1e-8),
	m_modelADI(nullptr),
	m_blockRows(0),
	m_blockSize(0)
{
}


LESADIDirect::~LESADIDirect() {
}


void LESADIDirect::init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
						JacobianInterface *)
{
	const char * const FUNC_ID = "[LESADIDirect::init]";
	m_integrator = integrator;
	m_modelADI = dynamic_cast<ModelInterfaceADI *>(model);
	// The cast also yields null for a null model, so that case throws here as well.
	if (m_modelADI == nullptr)
		throw ZEP::Exception("Error initializing ADI direct  linear solver: solver is only defined for model types "
							 "derivated from ModelInterfaceADI", FUNC_ID);
	m_model = model;
	if (precond != nullptr)
		ZEP::ZEP_Message("LESADIDirect linear solver is chosen: Preconditioner will be ignored.",
						 ZEP::MT_WARNING, FUNC_ID, -1);

	const int nElements = m_modelADI->nElements();
	const int blockSize = m_modelADI->nEquationsPerElement();
	if (dynamic_cast<IntegratorADI *>(integrator) == nullptr)
		throw ZEP::Exception("Error initializing ADI direct linear solver: solver is only defined for ADI integrator",
							 FUNC_ID);

	// the block factorisation needs 4 block rows, and the index lists must stay inside the state
	const unsigned int nStates = model->n();
	// Fewer grid unknowns than states are accepted; the surplus states belong to no block row.
	if (nElements < 4 || blockSize < 1 ||
		static_cast<unsigned long>(nElements) * static_cast<unsigned long>(blockSize) > nStates)
		throw ZEP::Exception(ZEP::FormatString("Error initializing ADI direct linear solver: invalid grid of %1 "
							 "elements with %2 equations each for %3 unknowns (at least 4 elements needed).")
							 .arg(nElements).arg(blockSize).arg(nStates), FUNC_ID);
	m_blockRows = static_cast<unsigned int>(nElements);
	m_blockSize = static_cast<unsigned int>(blockSize);
	// The limit follows from the state size, not from the number of block rows. With 10 unknowns
	// and blocks of 2 the indices 0 to 4 are valid, even if a direction has only 4 rows; index 4
	// reaches entries 8 and 9.
	const unsigned int maxElement = nStates / m_blockSize;
	for (const unsigned int * idx : { m_modelADI->elementOrderX(), m_modelADI->elementOrderY() }) {
		if (idx == nullptr)
			throw ZEP::Exception("Error initializing ADI direct linear solver: missing element order.", FUNC_ID);
		for (unsigned int k = 0; k < m_blockRows; ++k)
			if (idx[k] >= maxElement)
				throw ZEP::Exception(ZEP::FormatString("Error initializing ADI direct linear solver: element index "
									 "%1 out of range.").arg(idx[k]), FUNC_ID);
	}

	m_matrix0.reset(new ZEPMK::BlockTridiagMatrix);
	m_matrix1.reset(new ZEPMK::BlockTridiagMatrix);
	m_matrix0->resize(m_blockRows, m_blockSize);
	m_matrix1->resize(m_blockRows, m_blockSize);
	m_matrix0->setZero();

	m_ydot0.assign(nStates, 0.0);
	m_ydot1.assign(nStates, 0.0);
	m_yPerturbed.assign(nStates, 0.0);
	m_ydotPerturbed.assign(nStates, 0.0);
	m_increments.assign(nStates, 0.0);
	m_rhsGathered.assign(static_cast<std::size_t>(m_blockRows) * m_blockSize, 0.0);
	m_setupResult = 0;
}


void LESADIDirect::setup(const double * y, const double *, const double *, double gamma) {
	const unsigned int nStates = m_model->n();
	const unsigned int n = m_blockRows;
	const unsigned int m = m_blockSize;
	for (unsigned int i = 0; i < nStates; ++i) {
		// The absolute part keeps the increment above zero for a zero state. With the default
		// settings y = 300 gives about 3e-5 and y = 0 gives 1e-8.
		m_increments[i] = std::fabs(y[i]) * m_relDQIncrement + m_absDQIncrement;
		m_yPerturbed[i] = y[i];
	}

	// Set in advance so that each early return below reports a failed evaluation; only the
	// factorisation at the end replaces it.
	m_setupResult = -2;
	if (m_model->setY(y) != ModelInterface::CALCULATION_SUCCESS)
		return;
	const int direction = m_modelADI->direction();
	std::vector<double> & f0 = (direction == 0) ? m_ydot0 : m_ydot1;
	if (m_model->ydot(f0.data()) != ModelInterface::CALCULATION_SUCCESS)
		return;
	const unsigned int * idx = (direction == 0) ? m_modelADI->elementOrderX() : m_modelADI->elementOrderY();
	ZEPMK::BlockTridiagMatrix & mat = (direction == 0) ? *m_matrix0 : *m_matrix1;
	// One pointer list holds all three groups, n entries each, so the diagonal starts at entry n
	// and the upper blocks at 2n.
	double * const * A = mat.m_blocks.data();	// lower blocks
	double * const * B = A + n;					// diagonal blocks
	double * const * C = B + n;					// upper blocks
	const double * f1 = m_ydotPerturbed.data();

	// the corner blocks are never filled below; keep them free of earlier factors
	std::fill(A[0], A[0] + mat.m_m2, 0.0);
	std::fill(C[n-1], C[n-1] + mat.m_m2, 0.0);

	// block row k couples only to k-1 and k+1, so every third row can be perturbed at once
	for (unsigned int i = 0; i < m; ++i) {
		// With n = 7 and j = 1 rows 1 and 4 are perturbed together: row 2 reacts only to row 1,
		// and row 3 only to row 4. The whole Jacobian thus takes 3*m perturbed evaluations,
		// however many rows there are.
		for (unsigned int j = 0; j < 3; ++j) {
			for (unsigned int k = j; k < n; k += 3) {
				const unsigned int c = m*idx[k] + i;
				m_yPerturbed[c] += m_increments[c];
			}
			if (m_model->setY(m_yPerturbed.data()) != ModelInterface::CALCULATION_SUCCESS)
				return;
			if (m_model->ydot(m_ydotPerturbed.data()) != ModelInterface::CALCULATION_SUCCESS)
				return;
			++m_statNumRHSEvals;
			for (unsigned int k = j; k < n; k += 3) {
				const unsigned int c = m*idx[k] + i;
				// Divides by the difference actually present in the state, since rounding in the
				// addition can make it deviate from the stored increment.
				const double invDelta = 1.0 / (m_yPerturbed[c] - y[c]);
				// column i of the blocks in block column k
				double * colDiag = B[k] + i*m;
				const unsigned int rk = m*idx[k];
				for (unsigned int r = 0; r < m; ++r)
					colDiag[r] = (f1[rk + r] - f0[rk + r]) * invDelta;
				// Perturbing row k also changes its neighbours. The response of row k-1 belongs in
				// that row's upper block, the response of row k+1 in that row's lower block.
				if (k > 0) {
					double * colUpper = C[k-1] + i*m;
					const unsigned int rkm = m*idx[k-1];
					for (unsigned int r = 0; r < m; ++r)
						colUpper[r] = (f1[rkm + r] - f0[rkm + r]) * invDelta;
				}
				if (k + 1 < n) {
					double * colLower = A[k+1] + i*m;
					const unsigned int rkp = m*idx[k+1];
					for (unsigned int r = 0; r < m; ++r)
						colLower[r] = (f1[rkp + r] - f0[rkp + r]) * invDelta;
				}
				// Copied from y rather than subtracted, so no rounding residue is left for the
				// next group.
				m_yPerturbed[c] = y[c];
			}
		}
	}
	m_statNumJacEvals += (direction == 0) ? 2 : 1;

	// I - gamma*J
	for (double & v : mat.m_data)
		v *= -gamma;
	// The identity is added after the scaling, or it would be multiplied by -gamma too. With gamma
	// = 0.5 a diagonal Jacobian entry of -4 becomes 2 and then 3.
	for (unsigned int k = 0; k < n; ++k)
		for (unsigned int r = 0; r < m; ++r)
			B[k][r*m + r] += 1.0;
	// The factors replace the matrix, so a new gamma requires a complete setup(). The model was
	// last given a perturbed state; a caller must set its own state again before evaluating.
	m_setupResult = mat.lu();
}


void LESADIDirect::solve(double * b) {
	const unsigned int n = m_blockRows;
	const unsigned int m = m_blockSize;
	const int direction = m_modelADI->direction();
	const unsigned int * idx = (direction == 0) ? m_modelADI->elementOrderX() : m_modelADI->elementOrderY();
	const ZEPMK::BlockTridiagMatrix & mat = (direction == 0) ? *m_matrix0 : *m_matrix1;
	double * g = m_rhsGathered.data();
	// Brings the entries into line order: with m = 2 and idx[0] = 3, b[6] and b[7] become g[0] and
	// g[1]. The loop after the solve reverses this mapping.
	for (unsigned int k = 0; k < n; ++k)
		for (unsigned int l = 0; l < m; ++l)
			g[k*m + l] = b[m*idx[k] + l];
	mat.backsolve(g);
	for (unsigned int k = 0; k < n; ++k)
		for (unsigned int l = 0; l < m; ++l)
			b[m*idx[k] + l] = g[k*m + l];
}

} // namespace VELOX
