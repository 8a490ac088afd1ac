#ifndef ZEPMK_SparseMatrixCSRH
#define ZEPMK_SparseMatrixCSRH

#include <vector>

#include "ZEPMK_SparseMatrix.h"

namespace ZEPMK {

/*! Sparse matrix in compressed sparse row storage with a fixed pattern.

	Row i holds the positions m_ia[i] .. m_ia[i+1]-1 with columns m_ja. For ilu()
	the columns ascend in every row and every row holds its diagonal; without a
	transposed index the pattern must be structurally symmetric, with one the
	asymmetric factorisation is used.
	Binary layout tag 5: tag, n, nnz, then counted runs of values, ia, ja, iaT, jaT.
*/
class SparseMatrixCSR : public SparseMatrix {
public:
	SparseMatrixCSR();
	/*! Constructs and resizes, see resize(). */
	SparseMatrixCSR(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
					const unsigned int * iaT = nullptr, const unsigned int * jaT = nullptr);
	~SparseMatrixCSR() override;

	void addIdentityMatrix() override;
	double & operator()(unsigned int i, unsigned int j) override;
	double value(unsigned int i, unsigned int j) const override;
	unsigned int storageIndex(unsigned int i, unsigned int j) const override;
	void multiply(const double * x, double * r) const override;
	void ilu() override;
	void backsolveILU(double * b) const override;

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;
	/*! Same as deserialize(dataPtr), never reading at or beyond dataEnd. */
	void deserialize(void * & dataPtr, const void * dataEnd);
	void recreate(void * & dataPtr) override;
	/*! Same as recreate(dataPtr), bounded by dataEnd: a truncated buffer throws
		before anything is allocated. Like resize(), every reader refuses n or nnz 0. */
	void recreate(void * & dataPtr, const void * dataEnd);

	/*! Copies the pattern (ia: n+1, ja: nnz entries; iaT/jaT likewise or both null). */
	void resize(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
				const unsigned int * iaT, const unsigned int * jaT);
	/*! Builds the pattern from an EID index table of n*elementsPerRow entries. */
	void resizeFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices);
	/*! Copies the values of an EID matrix with the same index table. */
	void parseFromEID(unsigned int n, unsigned int elementsPerRow, const unsigned int * indices, const double * eidValues);

	/*! The transposed index (columns with ascending rows) of a CSR pattern. */
	static void generateTransposedIndex(const std::vector<unsigned int> & ia, const std::vector<unsigned int> & ja,
										std::vector<unsigned int> & iaT, std::vector<unsigned int> & jaT);

	unsigned int				m_nnz;
	std::vector<unsigned int>	m_ia;
	std::vector<unsigned int>	m_ja;
	std::vector<unsigned int>	m_iaT;
	std::vector<unsigned int>	m_jaT;
	/*! 1 when a transposed index is held (asymmetric factorisation), else 0. */
	int							m_hasTransposedIndex;

private:
	void checkPattern(const char * functionId) const;
	void readLayout(void * & dataPtr, const void * dataEnd, bool adoptSizes, const char * functionId);
};

} // namespace ZEPMK

#endif // ZEPMK_SparseMatrixCSRH
