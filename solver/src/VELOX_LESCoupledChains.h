#ifndef VELOX_LESCoupledChainsH
#define VELOX_LESCoupledChainsH

#include "VELOX_CoupledChains.h"
#include "VELOX_LESSparseCVODE.h"

namespace VELOX {

/*! Sparse direct solver for Jacobians made of tridiagonal chains coupled to a few
	unknowns (VELOX::CoupledChains), such as the walls and the room node of the room
	model. Runs inside CVODE's linear solver interface on the coloured
	difference-quotient Jacobian, like LESKLU, with a SUNDIALS linear solver object
	and a linear system function of its own (CVODE's decisions when to evaluate the
	Jacobian stay CVODE's). Works only with the CVODE integrator.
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

	/*! Counts the Jacobian evaluations itself: CVODE does not, for a solver with its own
		linear system function. */
	void updateSUNDIALSStatistics() override;

	/*! Structure and factors; analysed by init(). */
	CoupledChains		m_chains;
	/*! Result of the last factorisation: 0, or the 1-based failing unknown of CoupledChains::factor(). */
	int					m_lastFactorResult;
	/*! gamma of the Newton matrix I - gamma*J to factorise next. */
	double				m_gamma;
};

} // namespace VELOX

#endif // VELOX_LESCoupledChainsH
