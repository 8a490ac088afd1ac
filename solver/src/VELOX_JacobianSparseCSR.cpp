/*
 * Approximates a sparse Jacobian by difference quotients, spending one model evaluation on each
 * colour group of columns. init() checks the CSR pattern, derives a column-wise index from it and
 * sorts the columns into groups; setup() then perturbs one group at a time and writes the
 * quotients through that index straight into the matrix values. init() therefore has to run before
 * setup(), and again if the pattern changes. Serialization covers the matrix and the evaluation
 * counter, while the groups and work vectors come from init() alone.
 */
#include "VELOX_JacobianSparseCSR.h"

#include <cmath>
#include <cstring>

#include <ZEP_Exception.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "VELOX_ModelInterface.h"
#include "VELOX_TimingCounters.h"

namespace VELOX {

JacobianSparseCSR::JacobianSparseCSR(unsigned int n, unsigned int nnz, const unsigned int * ia,
									 const unsigned int * ja, const unsigned int * iaT, const unsigned int * jaT) :
	m_relToldY(1e-7),
	m_absToldY(1e-8),
	m_model(nullptr),
	m_statNumRHSEvals(0)
{
	resize(n, nnz, ia, ja, iaT, jaT);
}


JacobianSparseCSR::~JacobianSparseCSR() {
}


void JacobianSparseCSR::init(ModelInterface * model) {
	const char * const FUNC_ID = "[JacobianSparseCSR::init]";
	m_model = model;
	if (model == nullptr || model->n() != m_n)
		throw ZEP::Exception("Mismatching dimensions in JacobianSparseCSR and model.", FUNC_ID);
	const unsigned int n = m_n;
	const unsigned int nnz = m_nnz;
	if (m_ia.size() != n + 1 || m_ja.size() != nnz || m_ia[n] != nnz)
		throw ZEP::Exception("Invalid sparsity pattern in JacobianSparseCSR.", FUNC_ID);
	for (unsigned int i = 0; i < n; ++i) {
		if (m_ia[i] > m_ia[i + 1])
			throw ZEP::Exception("Invalid sparsity pattern in JacobianSparseCSR.", FUNC_ID);
		for (unsigned int k = m_ia[i]; k < m_ia[i + 1]; ++k) {
			// ascending column order inside a row is what the colouring relies on
			if (m_ja[k] >= n || (k > m_ia[i] && m_ja[k] <= m_ja[k - 1]))
				throw ZEP::Exception(ZEP::FormatString("Invalid sparsity pattern in JacobianSparseCSR: "
													   "bad column index in row %1.").arg(i), FUNC_ID);
		}
	}

	m_yMod.assign(n, 0);
	m_ydotMod.assign(n, 0);
	m_incr.assign(n, 0);
	m_colors.clear();

	// Column index from the rows themselves, so that every entry written by
	// setup() lies inside the pattern whether or not it is symmetric.
	m_colStart.assign(n + 1, 0);
	// Counts are kept one slot to the right, so that the running sum below turns them into start
	// offsets. Columns with 2, 1 and 3 entries give 0 2 1 3 and then 0 2 3 6.
	for (unsigned int k = 0; k < nnz; ++k)
		++m_colStart[m_ja[k] + 1];
	for (unsigned int j = 0; j < n; ++j)
		m_colStart[j + 1] += m_colStart[j];
	m_colRows.resize(nnz);
	m_colStorage.resize(nnz);
	// Moving write position of each column; m_colStart itself must keep the start offsets for
	// setup().
	std::vector<unsigned int> fill(m_colStart.begin(), m_colStart.end() - 1);
	for (unsigned int i = 0; i < n; ++i) {
		for (unsigned int k = m_ia[i]; k < m_ia[i + 1]; ++k) {
			unsigned int pos = fill[m_ja[k]]++;
			m_colRows[pos] = i;
			m_colStorage[pos] = k;
		}
	}

	ZEP::ZEP_Message("SparseMatrix: generating color arrays\n", ZEP::MT_PROGRESS, FUNC_ID, 1);

	std::vector<unsigned int> color(n, 0);
	std::vector<char> flag(n + 1, 0);
	// Column k takes the lowest colour not held by an earlier column that shares a row with it. A
	// tridiagonal pattern with 5 columns gets the colours 1 2 3 1 2, so setup() needs 3
	// evaluations instead of 5.
	for (unsigned int k = 0; k < n; ++k) {
		std::fill(flag.begin(), flag.end(), 0);
		for (unsigned int p = m_colStart[k]; p < m_colStart[k + 1]; ++p) {
			const unsigned int r = m_colRows[p];
			for (unsigned int q = m_ia[r]; q < m_ia[r + 1]; ++q) {
				const unsigned int c = m_ja[q];
				// Columns ascend within the row, so from here on none has a colour yet.
				if (c >= k)
					break;
				flag[color[c]] = 1;
			}
		}
		unsigned int col = 1;
		if (n > 1) {
			// Stands only if the colours 1 to n-1 are all taken, which needs n-1 earlier columns
			// and so can happen only to the last one.
			col = n;
			for (unsigned int c = 1; c < n; ++c) {
				if (!flag[c]) {
					col = c;
					break;
				}
			}
		}
		color[k] = col;
		if (m_colors.size() < col)
			m_colors.resize(col);
		m_colors[col - 1].push_back(k);
	}

	ZEP::ZEP_Message(ZEP::FormatString("  %1 colors\n").arg(static_cast<unsigned int>(m_colors.size())),
					 ZEP::MT_PROGRESS, FUNC_ID, 1);
}


int JacobianSparseCSR::setup(double /*t*/, const double * y, const double * ydot, const double * /*tmp*/,
							 double /*gamma*/)
{
	const unsigned int n = m_n;
	if (m_model == nullptr || m_yMod.size() != n)
		return ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
	std::memcpy(m_yMod.data(), y, n * sizeof(double));
	double * values = m_data.data();

	for (const std::vector<unsigned int> & group : m_colors) {
		for (unsigned int k : group) {
			// The absolute part keeps the step from vanishing at y = 0, where the quotient would
			// divide by zero. With the default tolerances y = 2 gives 2.1e-7 and y = 0 gives 1e-8.
			const double delta = std::fabs(y[k]) * m_relToldY + m_absToldY;
			m_incr[k] = delta;
			m_yMod[k] += delta;
		}
		TimerStart(TIMER_FEVAL_JACOBIAN_GENERATION);
		int res = m_model->setY(m_yMod.data());
		if (res == ModelInterface::CALCULATION_SUCCESS)
			res = m_model->ydot(m_ydotMod.data());
		TimerStop(TIMER_FEVAL_JACOBIAN_GENERATION);
		++m_statNumRHSEvals;
		if (res == ModelInterface::CALCULATION_SUCCESS) {
			// No two columns of a group share a row, so the change in row r is due to column k
			// alone and can be divided by its own step.
			for (unsigned int k : group) {
				const double invDelta = 1.0 / m_incr[k];
				for (unsigned int p = m_colStart[k]; p < m_colStart[k + 1]; ++p) {
					const unsigned int r = m_colRows[p];
					values[m_colStorage[p]] = (m_ydotMod[r] - ydot[r]) * invDelta;
				}
			}
		}
		// Done after a failed evaluation too. Copying y back, rather than subtracting the step,
		// leaves no rounding error for the next group.
		for (unsigned int k : group) {
			m_yMod[k] = y[k];
			m_incr[k] = 0;
		}
		// Columns of earlier groups already hold new values at this point, the others still the
		// old ones.
		if (res != ModelInterface::CALCULATION_SUCCESS)
			return res;
	}
	return 0;
}


int JacobianSparseCSR::jacTimesVec(const double * v, double * Jv) const {
	multiply(v, Jv);
	return 0;
}


unsigned int JacobianSparseCSR::nRHSEvals() const {
	return m_statNumRHSEvals;
}


std::size_t JacobianSparseCSR::serializationSize() const {
	return ZEPMK::SparseMatrixCSR::serializationSize() + 4;
}


void JacobianSparseCSR::serialize(void * & dataPtr) const {
	ZEPMK::SparseMatrixCSR::serialize(dataPtr);
	std::memcpy(dataPtr, &m_statNumRHSEvals, 4);
	dataPtr = static_cast<char *>(dataPtr) + 4;
}


void JacobianSparseCSR::deserialize(void * & dataPtr) {
	try {
		ZEPMK::SparseMatrixCSR::deserialize(dataPtr);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Error in Sparse Jacobian CSR deserialization.", "[JacobianSparseCSR::deserialize]");
	}
	std::memcpy(&m_statNumRHSEvals, dataPtr, 4);
	dataPtr = static_cast<char *>(dataPtr) + 4;
}


void JacobianSparseCSR::recreate(void * & dataPtr) {
	try {
		ZEPMK::SparseMatrixCSR::recreate(dataPtr);
	}
	catch (ZEP::Exception & ex) {
		throw ZEP::Exception(ex, "Error in Sparse Jacobian CSR recreation.", "[JacobianSparseCSR::recreate]");
	}
	std::memcpy(&m_statNumRHSEvals, dataPtr, 4);
	dataPtr = static_cast<char *>(dataPtr) + 4;
}


std::unique_ptr<ZEPMK::SparseMatrix> JacobianSparseCSR::createAndReleaseJacobianCopy() const {
	std::unique_ptr<ZEPMK::SparseMatrixCSR> copy = std::make_unique<ZEPMK::SparseMatrixCSR>();
	// Passes on the pattern without the transposed index; no values are copied here.
	copy->resize(m_n, m_nnz, m_ia.data(), m_ja.data(), nullptr, nullptr);
	return copy;
}


const ZEPMK::SparseMatrix * JacobianSparseCSR::jacobian() const {
	return this;
}

} // namespace VELOX
