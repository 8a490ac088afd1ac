#ifndef ZEPMK_DenseMatrixH
#define ZEPMK_DenseMatrixH

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace ZEPMK {

/*! Square dense matrix, column-major: element (i, j) is m_data[i + j*n].
	lu() factorises in place with row pivoting; backsolve() then solves.
	Binary layout tag 1: tag, n, counted run of values, counted run of pivots.
*/
class DenseMatrix {
public:
	DenseMatrix();
	explicit DenseMatrix(unsigned int n);

	/*! Sets n; kept values keep their contents (not reordered), new ones are 0. */
	void resize(unsigned int n);
	unsigned int n() const { return m_n; }
	/*! Element (i, j). */
	double value(unsigned int i, unsigned int j) const { return m_data[i + static_cast<std::size_t>(j)*m_n]; }

	void swap(DenseMatrix & other);
	/*! LU with row pivoting: 0, or the 1-based column of the first exactly zero pivot. */
	int lu();
	/*! Replaces b by the solution of the factorised system. */
	void backsolve(double * b) const;
	/*! r := A*x (before the factorisation only). */
	void multiply(const double * x, double * r) const;

	void write(std::ostream & out, const double * b = nullptr, bool scriptForm = false, unsigned int width = 0,
			   const char * matrixLabel = "A", const char * vectorLabel = "b") const;

	std::size_t serializationSize() const;
	void serialize(void * & dataPtr) const;
	/*! Reads into a matrix of the same dimension. */
	void deserialize(void * & dataPtr);
	/*! Same, but never reads at or beyond dataEnd (truncated data throws). */
	void deserialize(void * & dataPtr, const void * dataEnd);
	/*! Reads the layout and adopts its dimension. */
	void recreate(void * & dataPtr);
	/*! Same, bounded by dataEnd: a truncated buffer throws before anything is allocated. */
	void recreate(void * & dataPtr, const void * dataEnd);

	/*! n*n values, column-major. */
	std::vector<double>			m_data;
	unsigned int				m_n;
	/*! Row interchanges of the last factorisation. */
	std::vector<std::int64_t>	m_pivots;
};

} // namespace ZEPMK

#endif // ZEPMK_DenseMatrixH
