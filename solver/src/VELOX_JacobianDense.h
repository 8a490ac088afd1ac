#ifndef VELOX_JacobianDenseH
#define VELOX_JacobianDenseH

#include <vector>

#include "VELOX_JacobianInterface.h"
#include "ZEPMK_DenseMatrix.h"

namespace VELOX {

/*! Dense difference-quotient Jacobian, one model evaluation per column. */
class JacobianDense : public JacobianInterface, public ZEPMK::DenseMatrix {
public:
	JacobianDense();

	void init(ModelInterface * model) override;
	/*! Fills the matrix by difference quotients at y (ydot = f(t, y)).
		Returns 0, or the model's non-zero result code of the failing evaluation. */
	int setup(double t, const double * y, const double * ydot, const double * tmp, double gamma) override;
	int jacTimesVec(const double * v, double * Jv) const override;
	unsigned int nRHSEvals() const override;

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;
	/*! As deserialize(), adopting the stored dimension. */
	void recreate(void * & dataPtr);

	double					m_relToldY;
	double					m_absToldY;
	ModelInterface			*m_model;
	std::vector<double>		m_yMod;
	std::vector<double>		m_ydotMod;
	std::vector<double>		m_incr;
	unsigned int			m_statNumRHSEvals;
};

} // namespace VELOX

#endif // VELOX_JacobianDenseH
