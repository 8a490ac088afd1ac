/*
 * Keeps a block-tridiagonal matrix with two corner blocks in one flat array and builds element
 * access, solving, multiplication, text output and a binary form on it. A table of 3n pointers
 * into that array is what the kernels receive as A, B and C, so it has to be rebuilt whenever the
 * array may have moved. lu() replaces the values by factors, after which element access and
 * multiply() no longer see the original matrix, and backsolve() needs a preceding lu() that
 * returned 0. Both choose the unpivoted kernels when the pivot array is empty.
 */
#include "ZEPMK_BlockTridiagMatrix.h"

#include <algorithm>
#include <ostream>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"

#include "ZEPMK_BinaryCursor.h"
#include "ZEPMK_BlockTridiagKernels.h"
#include "ZEPMK_DenseKernels.h"

namespace ZEPMK {

// First byte of the binary layout; deserialize() and recreate() refuse a buffer that starts with
// another value.
static const unsigned char BLOCK_TRIDIAG_MATRIX_TAG = 6;

BlockTridiagMatrix::BlockTridiagMatrix() :
	m_n(0), m_m(0), m_m2(0)
{
}

BlockTridiagMatrix::BlockTridiagMatrix(unsigned int n, unsigned int m) :
	m_n(0), m_m(0), m_m2(0)
{
	resize(n, m);
}

BlockTridiagMatrix::BlockTridiagMatrix(const BlockTridiagMatrix & other) :
	m_n(other.m_n), m_m(other.m_m), m_m2(other.m_m2),
	m_data(other.m_data),
	m_pivots(other.m_pivots)
{
	// The copy needs pointers into its own m_data; taking over other.m_blocks would make it read
	// and write the source matrix.
	updateBlockPointers();
}

BlockTridiagMatrix & BlockTridiagMatrix::operator=(const BlockTridiagMatrix & other) {
	if (this == &other)
		return *this;
	// The pivot count is compared as well, because an emptied pivot array decides which kernels
	// run and must be carried over by the full assignment below.
	if (m_n == other.m_n && m_m == other.m_m && m_pivots.size() == other.m_pivots.size()) {
		// same sizes: block pointers are already right
		std::copy(other.m_data.begin(), other.m_data.end(), m_data.begin());
		std::copy(other.m_pivots.begin(), other.m_pivots.end(), m_pivots.begin());
		return *this;
	}
	m_data = other.m_data;
	m_pivots = other.m_pivots;
	m_n = other.m_n;
	m_m = other.m_m;
	m_m2 = other.m_m2;
	updateBlockPointers();
	return *this;
}

// Must run after any step that can move m_data or change n or m. With n = 4 and m = 2 it makes 12
// pointers 4 values apart, so B_0 (k = 4) starts at value 16 and C_0 (k = 8) at value 32.
void BlockTridiagMatrix::updateBlockPointers() {
	const std::size_t blockSize = static_cast<std::size_t>(m_m)*m_m;
	m_blocks.resize(3*static_cast<std::size_t>(m_n));
	for (std::size_t k = 0; k < m_blocks.size(); ++k)
		m_blocks[k] = m_data.data() + k*blockSize;
}

void BlockTridiagMatrix::resize(unsigned int n, unsigned int m) {
	m_n = n;
	m_m = m;
	m_m2 = m*m;
	// Values stay at their flat position, not at their matrix element: going from n = 4 to n = 5
	// with m = 1, index 4 was B_0 and becomes A_4. After a change of shape, refill the matrix or
	// call setZero().
	m_data.resize(3*static_cast<std::size_t>(n)*m*m, 0.0);
	// A matrix with n*m > 0 thus gets the pivoting kernels unless the caller empties this vector.
	m_pivots.resize(static_cast<std::size_t>(n)*m, 0);
	updateBlockPointers();
}

// Both indices must be below n*m. With n = 5 and m = 2, element (5, 2) lies in block row 2 and
// block column 1, so the result is 2 (A_2) and pos = 1 + 2*0 = 1.
std::ptrdiff_t BlockTridiagMatrix::blockOf(unsigned int i, unsigned int j, std::size_t & pos) const {
	const unsigned int br = i / m_m;
	const unsigned int bc = j / m_m;
	pos = (i % m_m) + static_cast<std::size_t>(m_m)*(j % m_m);
	if (br == bc)
		return static_cast<std::ptrdiff_t>(m_n) + br;
	// Adding 1 in size_t, instead of subtracting it, keeps block index 0 from wrapping around.
	if (static_cast<std::size_t>(bc) + 1 == br)
		return br;
	if (static_cast<std::size_t>(br) + 1 == bc)
		return 2*static_cast<std::ptrdiff_t>(m_n) + br;
	return -1;
}

double BlockTridiagMatrix::value(unsigned int i, unsigned int j) const {
	std::size_t pos;
	std::ptrdiff_t b = blockOf(i, j, pos);
	if (b < 0)
		return 0.0;
	return m_blocks[static_cast<std::size_t>(b)][pos];
}

double & BlockTridiagMatrix::operator()(unsigned int i, unsigned int j) {
	std::size_t pos;
	std::ptrdiff_t b = blockOf(i, j, pos);
	if (b < 0)
		throw ZEP::Exception(ZEP::FormatString("Invalid index (%1,%2) for block-tridiagonal matrix with nblocks = %3 and blocksize = %4")
							 .arg(i).arg(j).arg(m_n).arg(m_m), "[BlockTridiagMatrix::operator()]");
	return m_blocks[static_cast<std::size_t>(b)][pos];
}

void BlockTridiagMatrix::setZero() {
	std::fill(m_data.begin(), m_data.end(), 0.0);
}

// A second call would factorise the factors. After a positive result the leading block rows are
// already overwritten, so the matrix must be filled again before another try.
int BlockTridiagMatrix::lu() {
	if (m_n < 4)
		return -1;
	double * const * A = m_blocks.data();
	double * const * B = A + m_n;
	double * const * C = B + m_n;
	const int n = static_cast<int>(m_n);
	const int m = static_cast<int>(m_m);
	if (m_pivots.empty())
		return zepmk_btridiag_LU(n, m, A, B, C);
	return zepmk_btridiag_LU_pivot(n, m, A, B, C, m_pivots.data());
}

// Changes only b, so one lu() can serve many right-hand sides.
void BlockTridiagMatrix::backsolve(double * b) const {
	double * const * A = m_blocks.data();
	double * const * B = A + m_n;
	double * const * C = B + m_n;
	const int n = static_cast<int>(m_n);
	const int m = static_cast<int>(m_m);
	if (m_pivots.empty())
		zepmk_btridiag_backsolve(n, m, A, B, C, b);
	else
		zepmk_btridiag_backsolve_pivot(n, m, A, B, C, m_pivots.data(), b);
}

// Afterwards m_data holds the factors, so further right-hand sides go through backsolve() alone.
// Fewer than 4 block rows throw as well, since lu() then returns -1; b is still unchanged when
// this throws.
void BlockTridiagMatrix::solveEquationSystem(double * b) {
	if (lu() != 0)
		throw ZEP::Exception("Error solving equation system, encountered zero diagonal.",
							 "[BlockTridiagMatrix::solveEquationSystem]");
	backsolve(b);
}

// x and r must not overlap: block row k reads block k-1 of x after block k-1 of r has been
// written.
void BlockTridiagMatrix::multiply(const double * x, double * r) const {
	if (m_n == 0)
		return;
	const int n = static_cast<int>(m_n);
	const int m = static_cast<int>(m_m);
	if (m == 1) {
		zepmk_tridiag_vec_mult(n, m_data.data(), x, r);
		return;
	}
	const std::size_t sm = m_m;
	double * const * A = m_blocks.data();
	double * const * B = A + m_n;
	double * const * C = B + m_n;
	zepmk_dense_vec_mult(m, B[0], x, r);
	// With a single block row there is no second block of x for C[0] to read.
	if (n == 1)
		return;
	zepmk_dense_vec_mult_add(m, C[0], x + sm, r);
	// In each block row the first product overwrites r and the others add to it, so r needs no
	// clearing beforehand.
	for (std::size_t k = 1; k + 1 < m_n; ++k) {
		double * rk = r + k*sm;
		const double * xk = x + k*sm;
		zepmk_dense_vec_mult(m, A[k], xk - sm, rk);
		zepmk_dense_vec_mult_add(m, B[k], xk, rk);
		zepmk_dense_vec_mult_add(m, C[k], xk + sm, rk);
	}
	const std::size_t l = m_n - 1;
	zepmk_dense_vec_mult(m, A[l], x + (l - 1)*sm, r + l*sm);
	zepmk_dense_vec_mult_add(m, B[l], x + l*sm, r + l*sm);
}

std::ostream & BlockTridiagMatrix::write(std::ostream & out, const double * b, bool scriptForm, unsigned int width,
										 const char * matrixLabel, const char * vectorLabel) const
{
	// Entries are padded to one less than width, which leaves room for the separator: 8 pads to 7,
	// and 0 selects 10.
	const unsigned int w = (width != 0) ? width - 1 : 10;
	const std::size_t N = static_cast<std::size_t>(m_n)*m_m;
	const char * placeholder = scriptForm ? "0" : ".";

	// Streaming a null const char * is undefined, so a null label marks the stream as bad instead.
	auto writeLabel = [&out](const char * label) {
		if (label == nullptr)
			out.setstate(std::ios_base::badbit);
		else
			out << label;
	};
	auto writeEntry = [&](std::size_t i, std::size_t j) {
		// The stream drops its width after each formatted output, so it is set again for every
		// entry.
		out.width(w);
		out.setf(std::ios_base::right, std::ios_base::adjustfield);
		std::size_t pos;
		std::ptrdiff_t blk = blockOf(static_cast<unsigned int>(i), static_cast<unsigned int>(j), pos);
		// blockOf() knows only the three diagonals, so the corners are mapped to their storage
		// here: A_0 is block 0 and C_(n-1) the last of the 3n blocks, 14 for n = 5. The test m_n
		// >= 3 keeps m_n - 3 from wrapping.
		if (blk < 0) {
			const std::size_t br = i / m_m;
			const std::size_t bc = j / m_m;
			if (br == 0 && bc == 2)
				blk = 0; // corner A_0
			else if (m_n >= 3 && br == m_n - 1 && bc == m_n - 3)
				blk = 3*static_cast<std::ptrdiff_t>(m_n) - 1; // corner C_(n-1)
		}
		if (blk < 0)
			out << placeholder;
		else
			out << m_blocks[static_cast<std::size_t>(blk)][pos];
	};

	if (scriptForm) {
		out << ">format(" << w << ",0);" << std::endl;
		out << ">";
		writeLabel(matrixLabel);
		out << ":=[ " << std::endl;
		for (std::size_t i = 0; i < N; ++i) {
			for (std::size_t j = 0; j < N; ++j) {
				if (j != 0)
					out << ",";
				writeEntry(i, j);
			}
			if (i + 1 < N)
				out << ";" << std::endl;
		}
		out << "];" << std::endl << std::endl;
		if (b != nullptr) {
			out << ">";
			writeLabel(vectorLabel);
			out << ":= [";
			for (std::size_t i = 0; i < N; ++i) {
				if (i != 0)
					out << "; ";
				out << b[i];
			}
			out << "];\n";
		}
	}
	else {
		for (std::size_t i = 0; i < N; ++i) {
			out << "[ ";
			for (std::size_t j = 0; j < N; ++j) {
				writeEntry(i, j);
				out << " ";
			}
			out << "]";
			if (b != nullptr) {
				out << "  [ ";
				out.width(w);
				out.setf(std::ios_base::right, std::ios_base::adjustfield);
				out << b[i] << " ]";
			}
			out << std::endl;
		}
		out << std::endl;
	}
	return out;
}

std::size_t BlockTridiagMatrix::serializationSize() const {
	// One tag byte and two 4-byte sizes, then 8 bytes per value: n = 4 and m = 2 have 48 values
	// and need 9 + 384 = 393 bytes.
	return 9 + 8*m_data.size();
}

// The buffer must hold serializationSize() bytes; dataPtr ends just behind them.
void BlockTridiagMatrix::serialize(void * & dataPtr) const {
	binary::write<unsigned char>(dataPtr, BLOCK_TRIDIAG_MATRIX_TAG);
	binary::write<std::uint32_t>(dataPtr, m_n);
	binary::write<std::uint32_t>(dataPtr, m_m);
	binary::writeBytes(dataPtr, m_data.data(), 8*m_data.size());
}

void BlockTridiagMatrix::deserialize(void * & dataPtr) {
	deserialize(dataPtr, binary::unbounded());
}

// When this throws, the values are unchanged but dataPtr may already stand behind the tag or the
// sizes. The pivots keep their old contents, so run lu() before backsolve().
void BlockTridiagMatrix::deserialize(void * & dataPtr, const void * dataEnd) {
	const char * const FUNC_ID = "[BlockTridiagMatrix::deserialize]";
	binary::require(dataPtr, dataEnd, 1, FUNC_ID);
	if (binary::read<unsigned char>(dataPtr) != BLOCK_TRIDIAG_MATRIX_TAG)
		throw ZEP::Exception("Invalid matrix type in binary data storage.", FUNC_ID);
	binary::require(dataPtr, dataEnd, 8, FUNC_ID);
	std::uint32_t n = binary::read<std::uint32_t>(dataPtr);
	std::uint32_t m = binary::read<std::uint32_t>(dataPtr);
	if (n != m_n || m != m_m)
		throw ZEP::Exception("Invalid matrix dimensions in binary data storage (target matrix not properly resized?).", FUNC_ID);
	binary::require(dataPtr, dataEnd, 8*m_data.size(), FUNC_ID);
	binary::readBytes(dataPtr, m_data.data(), 8*m_data.size());
}

void BlockTridiagMatrix::recreate(void * & dataPtr) {
	recreate(dataPtr, binary::unbounded());
}

void BlockTridiagMatrix::recreate(void * & dataPtr, const void * dataEnd) {
	const char * const FUNC_ID = "[BlockTridiagMatrix::recreate]";
	binary::require(dataPtr, dataEnd, 1, FUNC_ID);
	if (binary::read<unsigned char>(dataPtr) != BLOCK_TRIDIAG_MATRIX_TAG)
		throw ZEP::Exception("Invalid matrix type in binary data storage.", FUNC_ID);
	binary::require(dataPtr, dataEnd, 8, FUNC_ID);
	std::uint32_t n = binary::read<std::uint32_t>(dataPtr);
	std::uint32_t m = binary::read<std::uint32_t>(dataPtr);
	// Without values to bound them, blocks of size 0 would let n allocate the block
	// pointers unchecked, and block rows of n = 0 make no matrix; only the empty
	// matrix (0, 0) has no values.
	if ((m == 0 && n != 0) || (n == 0 && m != 0))
		throw ZEP::Exception("Inconsistent binary matrix data.", FUNC_ID);
	// Saturation keeps huge sizes from wrapping to a small byte count. With a 64-bit size_t, n = m
	// = 2^32-1 would need about 5.5e19 values, which becomes SIZE_MAX and fails the check against
	// a bounded buffer.
	const std::size_t nValues = binary::mulSat(binary::mulSat(3*static_cast<std::size_t>(n), m), m);
	binary::require(dataPtr, dataEnd, binary::mulSat(nValues, 8), FUNC_ID);
	resize(n, m);
	binary::readBytes(dataPtr, m_data.data(), 8*m_data.size());
}

} // namespace ZEPMK
