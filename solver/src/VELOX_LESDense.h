#ifndef VELOX_LESDenseH
#define VELOX_LESDenseH

#include <memory>
#include <vector>

#include "VELOX_LESInterfaceDirect.h"

namespace ZEPMK {
	class DenseMatrix;
}

namespace VELOX {

/*! Dense direct solver. Under CVODE it attaches CVODE's dense linear solver
	module; under the implicit Euler integrator it forms, factorises and
	solves the Newton matrix itself. */
class LESDense : public LESInterfaceDirect {
public:
	LESDense();
	~LESDense() override;

	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	void setup(const double * y, const double * ydot, const double * residualWeights, double gamma) override;
	void solve(double * b) override;

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;

	/*! Number of equations (own-matrix mode). */
	unsigned int			m_n;
	/*! Newton matrix of the own-matrix mode, owned; null under CVODE. */
	std::unique_ptr<ZEPMK::DenseMatrix>	m_jacobian;
	std::vector<double>		m_yMod;
	std::vector<double>		m_ydotMod;
	std::vector<double>		m_incr;
};

} // namespace VELOX

#endif // VELOX_LESDenseH
