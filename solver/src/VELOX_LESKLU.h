#ifndef VELOX_LESKLUH
#define VELOX_LESKLUH

#include "VELOX_LESSparseCVODE.h"

namespace VELOX {

/*! Sparse direct solver: CVODE's KLU linear solver module fed with the
	coloured difference-quotient Jacobian. Works only with the CVODE integrator. */
class LESKLU : public LESSparseCVODE {
public:
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
};

} // namespace VELOX

#endif // VELOX_LESKLUH
