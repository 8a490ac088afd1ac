#ifndef ZEPMK_BlockTridiagMatrixH
#define ZEPMK_BlockTridiagMatrixH

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <vector>

namespace ZEPMK {

/*! Block-tridiagonal matrix of n x n blocks of size m x m.

	m_data holds 3n column-major blocks: 0..n-1 the lower blocks A_k (block
	column k-1), n..2n-1 the diagonal blocks B_k, 2n..3n-1 the upper blocks C_k
	(block column k+1). Two corner blocks complete it: A_0 stands at block
	column 2 of block row 0 and C_(n-1) at block column n-3 of block row n-1.

	Note the asymmetry around the corners: lu(), backsolve() and
	solveEquationSystem() solve the full system including both corner blocks,
	whereas multiply(), value() and operator() see only the three block
	diagonals (a product with the corners has to add them itself). write()
	shows the corners. lu() needs at least 4 block rows.
	Binary layout tag 6: tag, n, m, values (the pivots are not stored).
*/
class BlockTridiagMatrix {
public:
	BlockTridiagMatrix();
	BlockTridiagMatrix(unsigned int n, unsigned int m);
	BlockTridiagMatrix(const BlockTridiagMatrix & other);
	BlockTridiagMatrix & operator=(const BlockTridiagMatrix & other);

	/*! Kept values keep their contents, new ones are 0. */
	void resize(unsigned int n, unsigned int m);

	/*! Element (i, j) within the three block diagonals, else 0 (corners included). */
	double value(unsigned int i, unsigned int j) const;
	/*! Element (i, j) within the three block diagonals; throws elsewhere (corners included). */
	double & operator()(unsigned int i, unsigned int j);

	/*! Clears all values. */
	void setZero();

	/*! Block LU in place: 0, -1 for fewer than 4 block rows (nothing changed),
		or the 1-based block row of the first singular diagonal block. */
	int lu();
	/*! Solves with the factors of lu(), in place in b (n*m values). */
	void backsolve(double * b) const;
	/*! lu() then backsolve(); throws when the factorisation fails. */
	void solveEquationSystem(double * b);
	/*! r := A*x over the three block diagonals; the corner blocks take no part. */
	void multiply(const double * x, double * r) const;

	std::ostream & write(std::ostream & out, const double * b = nullptr, bool scriptForm = false, unsigned int width = 0,
						 const char * matrixLabel = "A", const char * vectorLabel = "b") const;

	std::size_t serializationSize() const;
	void serialize(void * & dataPtr) const;
	/*! Reads into a matrix of the same n and m. */
	void deserialize(void * & dataPtr);
	/*! Same, never reading at or beyond dataEnd. */
	void deserialize(void * & dataPtr, const void * dataEnd);
	/*! Reads the layout, resizing to its n and m; factorise again before solving. */
	void recreate(void * & dataPtr);
	/*! Same, bounded by dataEnd: a truncated buffer throws before anything is allocated. */
	void recreate(void * & dataPtr, const void * dataEnd);

	/*! Number of block rows. */
	unsigned int				m_n;
	/*! Block size. */
	unsigned int				m_m;
	/*! Values per block. */
	unsigned int				m_m2;
	std::vector<double>			m_data;
	/*! Start of block k in m_data. */
	std::vector<double*>		m_blocks;
	/*! Pivots of the diagonal blocks, block row k at k*m. */
	std::vector<std::int64_t>	m_pivots;

private:
	/*! Index of the block holding (i, j) among the three diagonals, or -1. */
	std::ptrdiff_t blockOf(unsigned int i, unsigned int j, std::size_t & pos) const;
	void updateBlockPointers();
};

} // namespace ZEPMK

#endif // ZEPMK_BlockTridiagMatrixH
