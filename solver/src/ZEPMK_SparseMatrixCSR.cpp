/*
 * Stores a sparse matrix by rows and hands products, factorisation and solution to the C kernels,
 * which work directly on the member arrays. A pattern comes in through resize(), resizeFromEID()
 * or the binary readers and must be set before values are written. Element access goes through
 * storageIndex(), whose result m_nnz means "not stored". ilu() overwrites m_data with the factors,
 * so backsolveILU() belongs after it and a product with the original matrix before it. The four
 * binary readers share readLayout(), which ends with checkPattern().
 */
#include "ZEPMK_SparseMatrixCSR.h"

#include <algorithm>
#include <cstdint>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_InputOutput.h"

#include "ZEPMK_BinaryCursor.h"
#include "ZEPMK_SparseKernels.h"

namespace ZEPMK {

// Written first by serialize() and demanded first by readLayout(), so changing it makes existing
// buffers unreadable.
static const unsigned char SPARSE_MATRIX_CSR_TAG = 5;

SparseMatrixCSR::SparseMatrixCSR() :
	m_nnz(0),
	m_hasTransposedIndex(0)
{
}

SparseMatrixCSR::SparseMatrixCSR(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
								 const unsigned int * iaT, const unsigned int * jaT) :
	m_nnz(0),
	m_hasTransposedIndex(0)
{
	resize(n, nnz, ia, ja, iaT, jaT);
}

SparseMatrixCSR::~SparseMatrixCSR() {
}

void SparseMatrixCSR::addIdentityMatrix() {
	for (unsigned int i = 0; i < m_n; ++i) {
		for (unsigned int k = m_ia[i]; k < m_ia[i+1]; ++k) {
			// A row without a stored diagonal stays unchanged, because the fixed pattern has no
			// slot for the 1.
			if (m_ja[k] == i) {
				m_data[k] += 1.0;
				break;
			}
		}
	}
}

unsigned int SparseMatrixCSR::storageIndex(unsigned int i, unsigned int j) const {
	// rows outside the matrix have no elements (guards the row pointer read)
	if (i >= m_n)
		return m_nnz;
	// A linear scan, so lookups work even when the columns of a row are not ascending; the cost
	// grows with the row length.
	for (unsigned int k = m_ia[i]; k < m_ia[i+1]; ++k)
		if (m_ja[k] == j)
			return k;
	return m_nnz;
}

double & SparseMatrixCSR::operator()(unsigned int i, unsigned int j) {
	unsigned int k = storageIndex(i, j);
	if (k >= m_nnz)
		throw ZEP::Exception(ZEP::FormatString("Index out of range. No element at (%1,%2) in sparsity pattern.")
							 .arg(i).arg(j), "[SparseMatrixCSR::operator()]");
	return m_data[k];
}

double SparseMatrixCSR::value(unsigned int i, unsigned int j) const {
	unsigned int k = storageIndex(i, j);
	if (k >= m_nnz)
		return 0.0;
	return m_data[k];
}

void SparseMatrixCSR::multiply(const double * x, double * r) const {
	zepmk_spmat_csr_multiply(m_n, m_data.data(), m_ia.data(), m_ja.data(), x, r);
}

void SparseMatrixCSR::ilu() {
	// The flag alone picks the kernel. The symmetric variant gets no column index and relies on a
	// structurally symmetric pattern instead.
	if (m_hasTransposedIndex)
		zepmk_spmat_csr_ilu_asymm(m_n, m_ia.data(), m_ja.data(), m_iaT.data(), m_jaT.data(), m_data.data());
	else
		zepmk_spmat_csr_ilu_symm(m_n, m_ia.data(), m_ja.data(), m_data.data());
}

void SparseMatrixCSR::backsolveILU(double * b) const {
	zepmk_spmat_csr_backsolve(m_n, m_ia.data(), m_ja.data(), m_data.data(), b);
}

// The pointers must not refer to this matrix's own vectors, because assign() replaces their
// contents while copying.
void SparseMatrixCSR::resize(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
							 const unsigned int * iaT, const unsigned int * jaT)
{
	if (n == 0 || nnz == 0)
		throw ZEP::Exception("Invalid input in n or nnz.", "[SparseMatrixCSR::resize]");
	m_n = n;
	m_nnz = nnz;
	// Only slots gained by growth become 0.0; values already present stay, so write all values
	// after changing the pattern.
	m_data.resize(nnz, 0.0);
	// Widening n before adding 1 keeps the length from wrapping to 0 at the largest unsigned n.
	m_ia.assign(ia, ia + static_cast<std::size_t>(n) + 1);
	m_ja.assign(ja, ja + nnz);
	// Passing just one of the two transposed arrays counts as passing none.
	if (iaT == nullptr || jaT == nullptr) {
		m_iaT.clear();
		m_jaT.clear();
		m_hasTransposedIndex = 0;
	}
	else {
		m_iaT.assign(iaT, iaT + static_cast<std::size_t>(n) + 1);
		m_jaT.assign(jaT, jaT + nnz);
		m_hasTransposedIndex = 1;
	}
}

void SparseMatrixCSR::resizeFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices) {
	const char * const FUNC_ID = "[SparseMatrixCSR::resizeFromEID]";
	if (n == 0)
		throw ZEP::Exception("Invalid input in n.", FUNC_ID);
	if (elementsPerRow == 0)
		throw ZEP::Exception("Invalid input in elementsPerRow.", FUNC_ID);
	if (indices == nullptr)
		throw ZEP::Exception("Invalid input in indices.", FUNC_ID);
	m_n = n;
	m_ia.assign(static_cast<std::size_t>(n) + 1, 0);
	m_ja.clear();
	m_hasTransposedIndex = 0;
	const std::size_t e = elementsPerRow;
	unsigned int count = 0;
	for (std::size_t i = 0; i < n; ++i) {
		for (std::size_t s = 0; s < e; ++s) {
			std::size_t p = i*e + s;
			// Padding repeats the last column, so an index equal to its left neighbour is skipped.
			// The test on s keeps the first slot of a row even when the previous row ended on the
			// same column. With 3 slots and rows {0,1,1} and {0,1,2}, m_ja becomes 0,1,0,1,2 and
			// m_ia becomes 0,2,5.
			if (s == 0 || indices[p] != indices[p-1]) {
				m_ja.push_back(indices[p]);
				++count;
			}
		}
		m_ia[i+1] = count; // running sum
	}
	m_nnz = static_cast<unsigned int>(m_ja.size());
	m_data.resize(m_nnz, 0.0);
}

void SparseMatrixCSR::parseFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices,
								   const double * eidValues)
{
	const char * const FUNC_ID = "[SparseMatrixCSR::parseFromEID]";
	const char * const WRONG_SIZE = "Wrong matrix size! Call 'resizeFromEID' before parsing!";
	// The product is formed in 64 bits because 70000*70000, for example, exceeds the 32-bit range.
	// Fewer slots than stored values cannot fill the pattern.
	if (n != m_n || static_cast<std::uint64_t>(n)*elementsPerRow < m_nnz)
		throw ZEP::Exception(WRONG_SIZE, FUNC_ID);
	if (elementsPerRow == 0)
		throw ZEP::Exception("Invalid input in elementsPerRow.", FUNC_ID);
	if (indices == nullptr)
		throw ZEP::Exception("Invalid input in indices.", FUNC_ID);
	if (eidValues == nullptr)
		throw ZEP::Exception("Invalid input in data.", FUNC_ID);
	const std::size_t e = elementsPerRow;
	std::size_t written = 0;
	for (std::size_t i = 0; i < n; ++i) {
		for (std::size_t s = 0; s < e; ++s) {
			std::size_t p = i*e + s;
			// Has to be the same test as in resizeFromEID(), so that the k-th value kept lands on
			// the k-th column stored there. Only the number of values is compared, not the
			// columns, hence the need for the same index table.
			if (s == 0 || indices[p] != indices[p-1]) {
				// Checked before each write, so a table with more distinct entries than the
				// pattern throws instead of writing past m_data; values copied up to then remain.
				if (written >= m_nnz)
					throw ZEP::Exception(WRONG_SIZE, FUNC_ID);
				m_data[written++] = eidValues[p];
			}
		}
	}
	// Too few entries would leave old values in the last slots.
	if (written < m_nnz)
		throw ZEP::Exception(WRONG_SIZE, FUNC_ID);
}

// A counting sort by column. The input needs n+1 row pointers, at least one, and columns below n;
// the outputs must be other vectors than the inputs, since they are cleared first.
void SparseMatrixCSR::generateTransposedIndex(const std::vector<unsigned int> & ia, const std::vector<unsigned int> & ja,
											  std::vector<unsigned int> & iaT, std::vector<unsigned int> & jaT)
{
	const std::size_t n = ia.size() - 1;
	iaT.assign(n + 1, 0);
	jaT.assign(ja.size(), 0);
	// Counts go one place to the right, so the running sum turns them into column starts. For ia
	// 0,2,3 and ja 0,1,1 the counts 0,1,2 become iaT 0,1,3, and jaT ends as 0,0,1.
	for (std::size_t i = 0; i < n; ++i)
		for (unsigned int k = ia[i]; k < ia[i+1]; ++k)
			++iaT[ja[k] + 1];
	for (std::size_t c = 1; c <= n; ++c)
		iaT[c] += iaT[c-1];
	// Holds the next free position of each column; a copy, because iaT itself must keep the
	// starts.
	std::vector<unsigned int> next(iaT.begin(), iaT.end() - 1);
	for (std::size_t i = 0; i < n; ++i)
		for (unsigned int k = ia[i]; k < ia[i+1]; ++k)
			jaT[next[ja[k]]++] = static_cast<unsigned int>(i);
	for (std::size_t c = 0; c < n; ++c)
		std::sort(jaT.begin() + iaT[c], jaT.begin() + iaT[c+1]);
}

std::size_t SparseMatrixCSR::serializationSize() const {
	// The 29 bytes are the tag (1), n and nnz (8) and five run counts of 4 bytes each.
	return 29 + 8*m_data.size() + 4*(m_ia.size() + m_ja.size() + m_iaT.size() + m_jaT.size());
}

void SparseMatrixCSR::serialize(void * & dataPtr) const {
	binary::write<unsigned char>(dataPtr, SPARSE_MATRIX_CSR_TAG);
	binary::write<std::uint32_t>(dataPtr, m_n);
	binary::write<std::uint32_t>(dataPtr, m_nnz);
	ZEP::serialize_vector(dataPtr, m_data);
	ZEP::serialize_vector(dataPtr, m_ia);
	ZEP::serialize_vector(dataPtr, m_ja);
	ZEP::serialize_vector(dataPtr, m_iaT);
	ZEP::serialize_vector(dataPtr, m_jaT);
}

void SparseMatrixCSR::deserialize(void * & dataPtr) {
	readLayout(dataPtr, binary::unbounded(), false, "[SparseMatrixCSR::deserialize]");
}

void SparseMatrixCSR::deserialize(void * & dataPtr, const void * dataEnd) {
	readLayout(dataPtr, dataEnd, false, "[SparseMatrixCSR::deserialize]");
}

void SparseMatrixCSR::recreate(void * & dataPtr) {
	readLayout(dataPtr, binary::unbounded(), true, "[SparseMatrixCSR::recreate]");
}

void SparseMatrixCSR::recreate(void * & dataPtr, const void * dataEnd) {
	readLayout(dataPtr, dataEnd, true, "[SparseMatrixCSR::recreate]");
}

// Members are filled while reading, so after an exception the matrix may hold a mix of old and new
// content and should be read or resized again before use.
void SparseMatrixCSR::readLayout(void * & dataPtr, const void * dataEnd, bool adoptSizes, const char * functionId) {
	binary::require(dataPtr, dataEnd, 1, functionId);
	if (binary::read<unsigned char>(dataPtr) != SPARSE_MATRIX_CSR_TAG)
		throw ZEP::Exception("Invalid matrix type in binary data storage.", functionId);
	binary::require(dataPtr, dataEnd, 8, functionId);
	std::uint32_t n = binary::read<std::uint32_t>(dataPtr);
	std::uint32_t nnz = binary::read<std::uint32_t>(dataPtr);
	// the rule of resize(): a pattern without rows or values leaves the kernels nothing to read
	if (n == 0 || nnz == 0)
		throw ZEP::Exception("Invalid input in n or nnz.", functionId);
	if (adoptSizes) {
		m_n = n;
		m_nnz = nnz;
	}
	else if (n != m_n || nnz != m_nnz) {
		throw ZEP::Exception("Invalid matrix dimensions in binary data storage (target matrix not properly resized?).",
							 functionId);
	}
	// recreating takes the stored sizes, deserializing requires the present ones
	auto readVector = [&](auto & vec, std::size_t elementSize) {
		// Has to precede the vector read, which takes its length from the buffer.
		binary::requireCountedRun(dataPtr, dataEnd, elementSize, functionId);
		if (adoptSizes)
			ZEP::recreate_vector(dataPtr, vec);
		else
			ZEP::deserialize_vector(dataPtr, vec);
	};
	// The same order as in serialize(); the runs carry no names, so a swap would go unnoticed
	// until the size or pattern checks.
	readVector(m_data, 8);
	readVector(m_ia, 4);
	readVector(m_ja, 4);
	readVector(m_iaT, 4);
	readVector(m_jaT, 4);
	if (adoptSizes) {
		if (m_data.size() != m_nnz || m_ia.size() != static_cast<std::size_t>(m_n) + 1 || m_ja.size() != m_nnz)
			throw ZEP::Exception("Inconsistent binary matrix data.", functionId);
		// the factorisation variant follows the transposed index actually held
		m_hasTransposedIndex = m_iaT.empty() ? 0 : 1;
	}
	checkPattern(functionId);
}

void SparseMatrixCSR::checkPattern(const char * functionId) const {
	// a stored pattern must never lead the kernels outside the arrays
	const char * const MSG = "Inconsistent binary matrix data.";
	auto checkIndex = [&](const std::vector<unsigned int> & ptr, const std::vector<unsigned int> & idx) {
		// The vector sizes are tested first, because ptr[m_n] may only be read once ptr has n+1
		// entries. A start of 0, an end of m_nnz and the non-decreasing test below together keep
		// every row range inside idx.
		if (ptr.size() != static_cast<std::size_t>(m_n) + 1 || idx.size() != m_nnz || ptr[0] != 0 || ptr[m_n] != m_nnz)
			throw ZEP::Exception(MSG, functionId);
		for (std::size_t i = 0; i < m_n; ++i)
			if (ptr[i] > ptr[i+1])
				throw ZEP::Exception(MSG, functionId);
		// Columns index x and b in the kernels, so each has to be below m_n. Ascending order and a
		// stored diagonal are further needs of ilu() that are not tested here.
		for (unsigned int c : idx)
			if (c >= m_n)
				throw ZEP::Exception(MSG, functionId);
	};
	checkIndex(m_ia, m_ja);
	// One filled array is enough to demand both, so a lone iaT or jaT is rejected.
	if (!m_iaT.empty() || !m_jaT.empty())
		checkIndex(m_iaT, m_jaT);
}

} // namespace ZEPMK
