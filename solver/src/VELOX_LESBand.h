#ifndef VELOX_LESBandH
#define VELOX_LESBandH

#include <memory>
#include <vector>

#include "VELOX_LESInterfaceDirect.h"

namespace ZEPMK {
	class BandMatrix;
}

namespace VELOX {

/*! Band direct solver with upper bandwidth mu and lower bandwidth ml. Under
	CVODE it attaches CVODE's band linear solver module; under the implicit
	Euler integrator it forms (with column grouping), factorises and solves
	the Newton matrix itself. */
class LESBand : public LESInterfaceDirect {
public:
	LESBand(unsigned int mu, unsigned int ml);
	~LESBand() override;

	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	void setup(const double * y, const double * ydot, const double * residualWeights, double gamma) override;
	void solve(double * b) override;

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;

	unsigned int			m_mu;
	unsigned int			m_ml;
	/*! Newton matrix of the own-matrix mode, owned; null under CVODE. */
	std::unique_ptr<ZEPMK::BandMatrix>	m_jacobian;
	std::vector<double>		m_yMod;
	std::vector<double>		m_ydotMod;
	std::vector<double>		m_incr;
};

} // namespace VELOX

#endif // VELOX_LESBandH
