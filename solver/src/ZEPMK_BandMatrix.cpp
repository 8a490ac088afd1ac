/*
 * Stores a square band matrix column by column, factorises it in place and solves with the
 * factors. The usual order is resize(), fill the band, lu(), then backsolve() for as many
 * right-hand sides as needed; multiply() needs the values from before lu(). m_columns holds raw
 * pointers into m_storage, so whatever replaces the storage or changes the column length must call
 * updateColumnPointers(). The binary functions save values and pivots together, so a factorised
 * matrix can be restored and used for solving.
 */
#include "ZEPMK_BandMatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"

#include "ZEPMK_BinaryCursor.h"
#include "ZEPMK_WriteMatrix.h"

namespace ZEPMK {

static const unsigned char BAND_MATRIX_TAG = 2;

BandMatrix::BandMatrix() :
	m_n(0), m_mu(0), m_ml(0), m_smu(0), m_ldim(0)
{
}

BandMatrix::BandMatrix(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu) :
	m_n(0), m_mu(0), m_ml(0), m_smu(0), m_ldim(0)
{
	resize(n, mu, ml, smu);
}

BandMatrix::BandMatrix(const BandMatrix & other) :
	m_n(other.m_n), m_mu(other.m_mu), m_ml(other.m_ml), m_smu(other.m_smu), m_ldim(other.m_ldim),
	m_storage(other.m_storage),
	m_pivots(other.m_pivots)
{
	// Copied pointers would lead into the other matrix's storage, so they are built anew. As the
	// copy operations are declared by hand, moving a BandMatrix also copies it.
	updateColumnPointers();
}

BandMatrix & BandMatrix::operator=(const BandMatrix & other) {
	if (this != &other) {
		m_n = other.m_n;
		m_mu = other.m_mu;
		m_ml = other.m_ml;
		m_smu = other.m_smu;
		m_ldim = other.m_ldim;
		m_storage = other.m_storage;
		m_pivots = other.m_pivots;
		updateColumnPointers();
	}
	return *this;
}

void BandMatrix::updateColumnPointers() {
	m_columns.resize(m_n);
	for (std::size_t j = 0; j < m_n; ++j)
		m_columns[j] = m_storage.data() + j*m_ldim;
}

// Old numbers keep their flat position in m_storage, so after a change of column length they
// belong to other elements. Callers set the band anew; elements added at the end are 0.
void BandMatrix::resize(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu) {
	m_n = n;
	m_mu = mu;
	m_ml = ml;
	m_smu = smu;
	m_ldim = ml + smu + 1;
	m_storage.resize(static_cast<std::size_t>(n)*m_ldim, 0.0);
	m_pivots.resize(n, 0);
	updateColumnPointers();
}

// Comparing i and j before subtracting avoids unsigned wrap-around. With mu = ml = 1 and smu = 2,
// element (2, 3) is at position 2 + 2 - 3 = 1 of column 3.
double BandMatrix::value(unsigned int i, unsigned int j) const {
	if (i > j && i - j > m_ml)
		return 0;
	if (j > i && j - i > m_mu)
		return 0;
	return m_columns[j][static_cast<std::size_t>(m_smu) + i - j];
}

int BandMatrix::lu() {
	const char * const FUNC_ID = "[BandMatrix::lu]";
	if (m_n == 0)
		throw ZEP::Exception("Matrix is empty.", FUNC_ID);
	if (m_pivots.size() != m_n)
		throw ZEP::Exception(ZEP::FormatString("Mismatching sizes of matrix (n = %1) and pivots vector (size = %2).")
							 .arg(m_n).arg(static_cast<unsigned long>(m_pivots.size())), FUNC_ID);

	const std::size_t n = m_n;
	const std::size_t smu = m_smu;
	const std::size_t ml = m_ml;

	// the fill-in rows start empty
	if (m_smu > m_mu) {
		// Row swaps move entries up to ml places further from the diagonal, into these rows.
		// Whatever an earlier factorisation left there would otherwise be added to.
		const std::size_t nFill = m_smu - m_mu;
		for (std::size_t j = 0; j < n; ++j)
			for (std::size_t q = 0; q < nFill; ++q)
				m_columns[j][q] = 0.0;
	}

	// For n = 1 the loop does not run and the check after it does the whole job.
	for (std::size_t k = 0; k + 1 < n; ++k) {
		double * colk = m_columns[k] + smu; // colk[d] is element (k + d, k)
		const std::size_t last = std::min(n - 1, k + ml);
		const std::size_t nSub = last - k;

		std::size_t l = 0; // offset of the pivot row below k
		double vmax = std::fabs(colk[0]);
		for (std::size_t d = 1; d <= nSub; ++d) {
			double v = std::fabs(colk[d]);
			// The strict comparison keeps the uppermost of equally large candidates, so a tie with
			// the diagonal needs no swap.
			if (v > vmax) {
				vmax = v;
				l = d;
			}
		}
		m_pivots[k] = static_cast<unsigned int>(k + l);
		// The largest candidate is zero, so the column cannot be eliminated. The matrix is left
		// partly factorised and must not be used for solving.
		if (colk[l] == 0.0)
			return static_cast<int>(k + 1);
		if (l != 0)
			std::swap(colk[l], colk[0]);

		// Storing negated multipliers lets the update below and backsolve() add. A pivot 4 above a
		// 2 gives r = -0.25 and the multiplier -0.5; with 6 in the pivot row of another column, -3
		// is added there.
		const double r = -1.0/colk[0];
		for (std::size_t d = 1; d <= nSub; ++d)
			if (colk[d] != 0.0)
				colk[d] *= r;

		// After swaps the pivot row can reach smu columns to the right, not just mu.
		const std::size_t jLast = std::min(k + smu, n - 1);
		for (std::size_t j = k + 1; j <= jLast; ++j) {
			// colj[d] is element (k + d, j)
			double * colj = m_columns[j] + smu - (j - k);
			// The swap is applied to the columns right of k, but not to the multipliers stored in
			// earlier columns. backsolve() relies on this.
			if (l != 0)
				std::swap(colj[l], colj[0]);
			const double akj = colj[0];
			if (akj != 0.0) {
				for (std::size_t d = 1; d <= nSub; ++d)
					colj[d] += akj*colk[d];
			}
		}
	}
	m_pivots[n - 1] = static_cast<unsigned int>(n - 1);
	// The last column has nothing below it to eliminate, but its pivot still divides in
	// backsolve().
	if (m_columns[n - 1][smu] == 0.0)
		return static_cast<int>(n);
	return 0;
}

// Requires that lu() returned 0, since the diagonal of U is divided by without a check.
void BandMatrix::backsolve(double * b) const {
	const std::size_t n = m_n;
	const std::size_t smu = m_smu;
	const std::size_t ml = m_ml;
	// Forward pass with L. Each swap is done just before its own elimination step, as in lu();
	// doing all swaps first would pair the multipliers with the wrong rows.
	for (std::size_t k = 0; k + 1 < n; ++k) {
		const std::size_t l = m_pivots[k];
		const double t = b[l];
		if (l != k) {
			b[l] = b[k];
			b[k] = t;
		}
		const double * colk = m_columns[k] + smu;
		const std::size_t last = std::min(n - 1, k + ml);
		for (std::size_t i = k + 1; i <= last; ++i)
			b[i] += t*colk[i - k];
	}
	// Backward pass with U, column by column: once b[k] is known, its share is taken out of the
	// rows above. The loop form counts down to 0 without wrapping the unsigned index.
	for (std::size_t k = n; k-- > 0; ) {
		const double * colk = m_columns[k] + smu; // colk[-d] is element (k - d, k)
		b[k] /= colk[0];
		const double t = b[k];
		// The full storage bandwidth counts here because U includes the fill-in: k = 4 and smu = 2
		// start at row 2.
		const std::size_t first = (k > smu) ? k - smu : 0;
		for (std::size_t i = first; i < k; ++i)
			b[i] -= t*colk[static_cast<std::ptrdiff_t>(i) - static_cast<std::ptrdiff_t>(k)];
	}
}

// r is cleared before x is read, so the two must be different arrays.
void BandMatrix::multiply(const double * x, double * r) const {
	const std::size_t n = m_n;
	for (std::size_t i = 0; i < n; ++i)
		r[i] = 0.0;
	for (std::size_t j = 0; j < n; ++j) {
		const double * colj = m_columns[j] + m_smu; // colj[i - j] is element (i, j)
		// The limits cut the band at the matrix edges and skip the fill-in rows, which may hold
		// leftover values.
		const std::size_t first = (j > m_mu) ? j - m_mu : 0;
		const std::size_t last = std::min(n - 1, j + m_ml);
		const double xj = x[j];
		for (std::size_t i = first; i <= last; ++i)
			r[i] += colj[static_cast<std::ptrdiff_t>(i) - static_cast<std::ptrdiff_t>(j)]*xj;
	}
}

void BandMatrix::write(std::ostream & out, const double * b, bool scriptForm, unsigned int width,
					   const char * matrixLabel, const char * vectorLabel) const
{
	ZEP::write_matrix(out, *this, b, scriptForm, width, matrixLabel, vectorLabel);
}

std::size_t BandMatrix::serializationSize() const {
	// 17 is the tag byte plus four 32-bit sizes. For n = 3, ml = 1 and smu = 2 there are 12
	// values, so 17 + 96 + 12 = 125 bytes.
	return 17 + 8*m_storage.size() + 4*static_cast<std::size_t>(m_n);
}

// The buffer must hold serializationSize() bytes. The field order must match deserialize() and
// recreate().
void BandMatrix::serialize(void * & dataPtr) const {
	binary::write<unsigned char>(dataPtr, BAND_MATRIX_TAG);
	binary::write<std::uint32_t>(dataPtr, m_n);
	binary::write<std::uint32_t>(dataPtr, m_mu);
	binary::write<std::uint32_t>(dataPtr, m_ml);
	binary::write<std::uint32_t>(dataPtr, m_smu);
	binary::writeBytes(dataPtr, m_storage.data(), 8*m_storage.size());
	binary::writeBytes(dataPtr, m_pivots.data(), 4*m_pivots.size());
}

void BandMatrix::deserialize(void * & dataPtr) {
	deserialize(dataPtr, binary::unbounded());
}

void BandMatrix::deserialize(void * & dataPtr, const void * dataEnd) {
	const char * const FUNC_ID = "[BandMatrix::deserialize]";
	binary::require(dataPtr, dataEnd, 1, FUNC_ID);
	if (binary::read<unsigned char>(dataPtr) != BAND_MATRIX_TAG)
		throw ZEP::Exception("Invalid matrix type in binary data storage.", FUNC_ID);
	binary::require(dataPtr, dataEnd, 16, FUNC_ID);
	std::uint32_t n = binary::read<std::uint32_t>(dataPtr);
	std::uint32_t mu = binary::read<std::uint32_t>(dataPtr);
	std::uint32_t ml = binary::read<std::uint32_t>(dataPtr);
	std::uint32_t smu = binary::read<std::uint32_t>(dataPtr);
	// Equal sizes mean equal storage and pivot lengths, so the target's own lengths can be used
	// for reading and the column pointers stay valid.
	if (n != m_n || mu != m_mu || ml != m_ml || smu != m_smu)
		throw ZEP::Exception("Invalid matrix dimensions in binary data storage (target matrix not properly resized?).", FUNC_ID);
	const std::size_t bytes = 8*m_storage.size() + 4*m_pivots.size();
	binary::require(dataPtr, dataEnd, bytes, FUNC_ID);
	binary::readBytes(dataPtr, m_storage.data(), 8*m_storage.size());
	binary::readBytes(dataPtr, m_pivots.data(), 4*m_pivots.size());
}

void BandMatrix::recreate(void * & dataPtr) {
	recreate(dataPtr, binary::unbounded());
}

void BandMatrix::recreate(void * & dataPtr, const void * dataEnd) {
	const char * const FUNC_ID = "[BandMatrix::recreate]";
	binary::require(dataPtr, dataEnd, 1, FUNC_ID);
	if (binary::read<unsigned char>(dataPtr) != BAND_MATRIX_TAG)
		throw ZEP::Exception("Invalid matrix type in binary data storage.", FUNC_ID);
	binary::require(dataPtr, dataEnd, 16, FUNC_ID);
	std::uint32_t n = binary::read<std::uint32_t>(dataPtr);
	std::uint32_t mu = binary::read<std::uint32_t>(dataPtr);
	std::uint32_t ml = binary::read<std::uint32_t>(dataPtr);
	std::uint32_t smu = binary::read<std::uint32_t>(dataPtr);
	// the column length must fit the 32-bit ldim, and the band must lie within the stored rows
	const std::uint64_t ldim = static_cast<std::uint64_t>(ml) + smu + 1;
	// The sum is formed in 64 bits because ml = smu = 2^31 would wrap to a column length of 1 in
	// 32 bits. With smu < mu, value() would compute positions before the start of a column.
	if (ldim > UINT32_MAX || smu < mu)
		throw ZEP::Exception("Inconsistent binary matrix data.", FUNC_ID);
	const std::size_t nValues = binary::mulSat(n, static_cast<std::size_t>(ldim));
	// Checked ahead of resize(), so sizes the buffer cannot back up lead to an exception and leave
	// this matrix as it was.
	binary::require(dataPtr, dataEnd, binary::addSat(binary::mulSat(nValues, 8), binary::mulSat(n, 4)), FUNC_ID);
	resize(n, mu, ml, smu);
	binary::readBytes(dataPtr, m_storage.data(), 8*m_storage.size());
	binary::readBytes(dataPtr, m_pivots.data(), 4*m_pivots.size());
}

} // namespace ZEPMK
