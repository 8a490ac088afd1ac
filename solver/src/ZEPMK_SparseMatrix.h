#ifndef ZEPMK_SparseMatrixH
#define ZEPMK_SparseMatrixH

#include <cstddef>
#include <vector>

namespace ZEPMK {

/*! Square sparse matrix with a fixed pattern; the values are rewritten freely. */
class SparseMatrix {
public:
	SparseMatrix();
	virtual ~SparseMatrix();

	/*! Dimension (rows and columns). */
	virtual unsigned int n() const { return m_n; }
	virtual double * data() { return m_data.data(); }
	virtual const double * data() const { return m_data.data(); }
	/*! Number of stored values. */
	virtual std::size_t dataSize() const { return m_data.size(); }

	/*! Adds 1 to every stored diagonal element. */
	virtual void addIdentityMatrix() = 0;
	/*! Reference to the stored element (i, j); throws when it is not in the pattern. */
	virtual double & operator()(unsigned int i, unsigned int j) = 0;
	/*! Element (i, j), 0 outside the pattern. */
	virtual double value(unsigned int i, unsigned int j) const = 0;
	/*! Position of element (i, j) in the values; one past the last position when not stored. */
	virtual unsigned int storageIndex(unsigned int i, unsigned int j) const = 0;
	/*! r := A*x */
	virtual void multiply(const double * x, double * r) const = 0;
	/*! Incomplete LU factorisation in place. */
	virtual void ilu() = 0;
	/*! Solves with the incomplete factors, in place in b. */
	virtual void backsolveILU(double * b) const = 0;

	virtual std::size_t serializationSize() const = 0;
	virtual void serialize(void * & dataPtr) const = 0;
	/*! Reads the layout into a matrix of the same size. */
	virtual void deserialize(void * & dataPtr) = 0;
	/*! Reads the layout, adopting its sizes. */
	virtual void recreate(void * & dataPtr) = 0;

	unsigned int			m_n;
	std::vector<double>		m_data;
};

} // namespace ZEPMK

#endif // ZEPMK_SparseMatrixH
