#ifndef VELOX_LESBiCGStabH
#define VELOX_LESBiCGStabH

#include "VELOX_LESInterfaceIterative.h"

namespace VELOX {

/*! Preconditioned BiCGStab of CVODE's SPBCGS module; works with the CVODE
	integrator only. The iterations run inside CVODE. */
class LESBiCGStab : public LESInterfaceIterative {
public:
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Nothing to do: CVODE sets up and solves. */
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	void solve(double * b) override;

	/*! Always throws: the module's state cannot be saved. */
	std::size_t serializationSize() const override;
};

} // namespace VELOX

#endif // VELOX_LESBiCGStabH
