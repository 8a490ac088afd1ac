#ifndef VELOX_JacobianSparseCSRH
#define VELOX_JacobianSparseCSRH

#include <vector>

#include "VELOX_JacobianSparse.h"
#include "ZEPMK_SparseMatrixCSR.h"

namespace VELOX {

/*! Sparse difference-quotient Jacobian over a fixed CSR pattern. Columns that
	share no row are perturbed together (greedy column colouring), so one
	model evaluation yields a whole colour group of columns. */
class JacobianSparseCSR : public JacobianSparse, public ZEPMK::SparseMatrixCSR {
public:
	/*! Sizes the matrix with the pattern; iaT/jaT (transposed index) may be null. */
	JacobianSparseCSR(unsigned int n, unsigned int nnz, const unsigned int * ia, const unsigned int * ja,
					  const unsigned int * iaT = nullptr, const unsigned int * jaT = nullptr);
	~JacobianSparseCSR() override;

	void init(ModelInterface * model) override;
	/*! Fills the values by difference quotients at y (ydot = f(t, y)).
		Returns 0, or the model's non-zero result code of the failing evaluation. */
	int setup(double t, const double * y, const double * ydot, const double * tmp, double gamma) override;
	int jacTimesVec(const double * v, double * Jv) const override;
	unsigned int nRHSEvals() const override;

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;
	/*! As deserialize(), adopting the stored dimensions. */
	void recreate(void * & dataPtr) override;

	std::unique_ptr<ZEPMK::SparseMatrix> createAndReleaseJacobianCopy() const override;
	const ZEPMK::SparseMatrix * jacobian() const override;

	/*! Number of colours found by init(). */
	unsigned int colorCount() const { return static_cast<unsigned int>(m_colors.size()); }

	double								m_relToldY;
	double								m_absToldY;
	ModelInterface						*m_model;
	/*! Entry c-1 lists the columns of colour c in increasing order. */
	std::vector<std::vector<unsigned int> >	m_colors;
	std::vector<double>					m_yMod;
	std::vector<double>					m_ydotMod;
	std::vector<double>					m_incr;
	unsigned int						m_statNumRHSEvals;

private:
	/*! Column index of the pattern, built from the CSR rows in init():
		column k holds entries m_colStart[k] .. m_colStart[k+1]-1, each with
		its row (m_colRows) and its position in the values (m_colStorage). */
	std::vector<unsigned int>			m_colStart;
	std::vector<unsigned int>			m_colRows;
	std::vector<unsigned int>			m_colStorage;
};

} // namespace VELOX

#endif // VELOX_JacobianSparseCSRH
