#ifndef ZEPMK_BandMatrixH
#define ZEPMK_BandMatrixH

#include <cstddef>
#include <iosfwd>
#include <vector>

namespace ZEPMK {

/*! Square band matrix in column band storage with room for the fill-in of an LU
	factorisation with partial pivoting.

	Element (i, j), -smu <= i-j <= ml, is m_columns[j][smu + i - j]; the rows
	0 .. smu-mu-1 of each column take the fill-in. For a factorisation smu must be
	at least min(n-1, mu+ml). After lu() a column holds U in positions 0..smu
	and the negated multipliers of L below. resize() does not clear the values.
	Binary layout tag 2: tag, n, mu, ml, smu, storage, pivots (no counts).
*/
class BandMatrix {
public:
	BandMatrix();
	BandMatrix(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu);
	BandMatrix(const BandMatrix & other);
	BandMatrix & operator=(const BandMatrix & other);

	void resize(unsigned int n, unsigned int mu, unsigned int ml, unsigned int smu);
	unsigned int n() const { return m_n; }

	/*! Element (i, j) of the matrix band (rows -mu .. ml off the diagonal), else 0. */
	double value(unsigned int i, unsigned int j) const;

	/*! Band LU with partial pivoting: 0, or the 1-based column of the first exactly zero pivot. */
	int lu();
	/*! Solves with the factors, in place in b. */
	void backsolve(double * b) const;
	/*! r := A*x over the band rows -mu .. ml (before the factorisation only). */
	void multiply(const double * x, double * r) const;

	void write(std::ostream & out, const double * b = nullptr, bool scriptForm = false, unsigned int width = 0,
			   const char * matrixLabel = "A", const char * vectorLabel = "b") const;

	std::size_t serializationSize() const;
	void serialize(void * & dataPtr) const;
	/*! Reads into a matrix of the same sizes. */
	void deserialize(void * & dataPtr);
	/*! Same, never reading at or beyond dataEnd. */
	void deserialize(void * & dataPtr, const void * dataEnd);
	/*! Reads the layout and resizes to its sizes. */
	void recreate(void * & dataPtr);
	/*! Same, bounded by dataEnd: a truncated buffer throws before anything is allocated. */
	void recreate(void * & dataPtr, const void * dataEnd);

	unsigned int				m_n;
	/*! Upper bandwidth. */
	unsigned int				m_mu;
	/*! Lower bandwidth. */
	unsigned int				m_ml;
	/*! Storage upper bandwidth (>= mu). */
	unsigned int				m_smu;
	/*! Stored values per column: ml + smu + 1. */
	unsigned int				m_ldim;
	/*! Start of each column in m_storage. */
	std::vector<double*>		m_columns;
	std::vector<double>			m_storage;
	/*! Pivot row chosen at each elimination step. */
	std::vector<unsigned int>	m_pivots;

private:
	void updateColumnPointers();
};

} // namespace ZEPMK

#endif // ZEPMK_BandMatrixH
