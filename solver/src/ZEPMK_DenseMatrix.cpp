/*
 * Holds a square column-major matrix with its pivots, passes the arithmetic to the dense kernels
 * and moves the whole state to and from a tagged binary layout. lu() overwrites m_data with the
 * factors and fills m_pivots, and backsolve() reads both, so multiply() is meaningful only before
 * lu(). Writer and readers share one field order: tag, n, values, pivots. The readers without an
 * end pointer forward to the bounded ones, so the checks stand in one place.
 */
#include "ZEPMK_DenseMatrix.h"

#include <utility>

#include "ZEP_Exception.h"
#include "ZEP_InputOutput.h"

#include "ZEPMK_BinaryCursor.h"
#include "ZEPMK_DenseKernels.h"
#include "ZEPMK_WriteMatrix.h"

namespace ZEPMK {

static const unsigned char DENSE_MATRIX_TAG = 1;

DenseMatrix::DenseMatrix() :
	m_n(0)
{
}

DenseMatrix::DenseMatrix(unsigned int n) :
	m_n(0)
{
	resize(n);
}

void DenseMatrix::resize(unsigned int n) {
	m_n = n;
	// The cast widens n before the multiplication. A new n moves the column starts: growing from 2
	// to 3 leaves the old element (0, 1) at index 2, which is now element (2, 0).
	m_data.resize(static_cast<std::size_t>(n)*n, 0.0);
	m_pivots.resize(n, 0);
}

void DenseMatrix::swap(DenseMatrix & other) {
	m_data.swap(other.m_data);
	std::swap(m_n, other.m_n);
	m_pivots.swap(other.m_pivots);
}

int DenseMatrix::lu() {
	return zepmk_dense_LU_pivot(static_cast<int>(m_n), m_data.data(), m_pivots.data());
}

void DenseMatrix::backsolve(double * b) const {
	zepmk_dense_backsolve_pivot(static_cast<int>(m_n), m_data.data(), m_pivots.data(), b);
}

void DenseMatrix::multiply(const double * x, double * r) const {
	zepmk_dense_vec_mult(static_cast<int>(m_n), m_data.data(), x, r);
}

void DenseMatrix::write(std::ostream & out, const double * b, bool scriptForm, unsigned int width,
						const char * matrixLabel, const char * vectorLabel) const
{
	ZEP::write_matrix(out, *this, b, scriptForm, width, matrixLabel, vectorLabel);
}

std::size_t DenseMatrix::serializationSize() const {
	// 13 is 1 byte for the tag, 4 for n and 8 for the two run counts; n = 2 gives 13 + 8*(4 + 2) =
	// 61.
	return 13 + 8*(m_data.size() + m_pivots.size());
}

void DenseMatrix::serialize(void * & dataPtr) const {
	binary::write<unsigned char>(dataPtr, DENSE_MATRIX_TAG);
	binary::write<std::uint32_t>(dataPtr, m_n);
	ZEP::serialize_vector(dataPtr, m_data);
	ZEP::serialize_vector(dataPtr, m_pivots);
}

void DenseMatrix::deserialize(void * & dataPtr) {
	deserialize(dataPtr, binary::unbounded());
}

void DenseMatrix::deserialize(void * & dataPtr, const void * dataEnd) {
	const char * const FUNC_ID = "[DenseMatrix::deserialize]";
	binary::require(dataPtr, dataEnd, 1, FUNC_ID);
	if (binary::read<unsigned char>(dataPtr) != DENSE_MATRIX_TAG)
		throw ZEP::Exception("Invalid matrix type in binary data storage.", FUNC_ID);
	binary::require(dataPtr, dataEnd, 4, FUNC_ID);
	// The dimension must match beforehand; recreate() is the variant that adopts n from the data.
	if (binary::read<std::uint32_t>(dataPtr) != m_n)
		throw ZEP::Exception("Invalid matrix dimensions in binary data storage (target matrix not properly resized?).", FUNC_ID);
	binary::requireCountedRun(dataPtr, dataEnd, sizeof(double), FUNC_ID);
	ZEP::deserialize_vector(dataPtr, m_data);
	binary::requireCountedRun(dataPtr, dataEnd, sizeof(std::int64_t), FUNC_ID);
	ZEP::deserialize_vector(dataPtr, m_pivots);
}

void DenseMatrix::recreate(void * & dataPtr) {
	recreate(dataPtr, binary::unbounded());
}

void DenseMatrix::recreate(void * & dataPtr, const void * dataEnd) {
	const char * const FUNC_ID = "[DenseMatrix::recreate]";
	binary::require(dataPtr, dataEnd, 1, FUNC_ID);
	if (binary::read<unsigned char>(dataPtr) != DENSE_MATRIX_TAG)
		throw ZEP::Exception("Invalid matrix type in binary data storage.", FUNC_ID);
	binary::require(dataPtr, dataEnd, 4, FUNC_ID);
	m_n = binary::read<std::uint32_t>(dataPtr);
	binary::requireCountedRun(dataPtr, dataEnd, sizeof(double), FUNC_ID);
	ZEP::recreate_vector(dataPtr, m_data);
	binary::requireCountedRun(dataPtr, dataEnd, sizeof(std::int64_t), FUNC_ID);
	ZEP::recreate_vector(dataPtr, m_pivots);
	// Both lengths come from the data, so they are compared with n once read: n = 3 needs 9 values
	// and 3 pivots.
	if (m_data.size() != static_cast<std::size_t>(m_n)*m_n || m_pivots.size() != m_n)
		throw ZEP::Exception("Inconsistent binary matrix data.", FUNC_ID);
}

} // namespace ZEPMK
