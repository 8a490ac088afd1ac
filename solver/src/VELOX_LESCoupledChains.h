#ifndef VELOX_LESCoupledChainsH
#define VELOX_LESCoupledChainsH

#include "VELOX_CoupledChains.h"
#include "VELOX_LESSparseCVODE.h"

namespace VELOX {

/*! Sparse direct solver for Jacobians made of tridiagonal chains coupled to a few
	unknowns (VELOX::CoupledChains), such as the walls and the room node of the room
	model. Runs inside CVODE's linear solver interface on the coloured
	difference-quotient Jacobian, like LESKLU, with a SUNDIALS linear solver object
	of its own. Works only with the CVODE integrator.
*/
class LESCoupledChains : public LESSparseCVODE {
public:
	/*! At most this many coupling unknowns are accepted. */
	static const unsigned int MAX_COUPLING = 16;

	LESCoupledChains();

	/*! True when a compressed-sparse-row pattern of n rows has the structure the solver needs. */
	static bool fits(unsigned int n, const unsigned int * rowPtr, const unsigned int * colIdx);

	/*! Checks the components like LESKLU, analyses the Jacobian's pattern (throws
		ZEP::Exception when it does not fit) and attaches the solver to CVODE. */
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;

	/*! Structure and factors; analysed by init(). */
	CoupledChains		m_chains;
	/*! Result of the last factorisation: 0, or the 1-based failing unknown of CoupledChains::factor(). */
	int					m_lastFactorResult;
};

} // namespace VELOX

#endif // VELOX_LESCoupledChainsH
