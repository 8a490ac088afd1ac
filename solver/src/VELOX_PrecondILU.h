#ifndef VELOX_PrecondILUH
#define VELOX_PrecondILUH

#include <memory>

#include "VELOX_PrecondInterface.h"

namespace ZEPMK {
	class SparseMatrixCSR;
}

namespace VELOX {

class JacobianSparse;

/*! Incomplete LU factorisation of I - gamma*J on the pattern of a sparse Jacobian. */
class PrecondILU : public PrecondInterface {
public:
	explicit PrecondILU(PreconditionerType precondType);
	~PrecondILU() override;

	PrecondILU(const PrecondILU &) = delete;
	PrecondILU & operator=(const PrecondILU &) = delete;

	PreconditionerType preconditionerType() const override { return m_precondType; }
	/*! Needs a JacobianSparse object with a CSR matrix. */
	void init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) override;
	/*! Always factorises the Jacobian object's current values; returns 0. */
	int setup(double t, const double * y, const double * ydot, const double * residuals,
			  bool jacOk, bool & jacUpdated, double gamma) override;
	int solve(double t, const double * y, const double * ydot, const double * residuals,
			  const double * r, double * z, double gamma, double delta, int lr) override;
	unsigned int nRHSEvals() const override { return 0; }

	/*! The stored (factorised) values only; the pattern must match on reading. */
	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;

	const JacobianSparse		*m_jacobianSparse;
	/*! Copy of the Jacobian's matrix that holds the ILU factors (owned). */
	std::unique_ptr<ZEPMK::SparseMatrixCSR>	m_ilu;
};

} // namespace VELOX

#endif // VELOX_PrecondILUH
