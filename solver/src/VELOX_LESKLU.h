#ifndef VELOX_LESKLUH
#define VELOX_LESKLUH

#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nvector.h>

#include "VELOX_LESInterfaceDirect.h"

namespace VELOX {

class JacobianSparseCSR;

/*! Sparse direct solver: CVODE's KLU linear solver module fed with the
	coloured difference-quotient Jacobian. Works only with the CVODE integrator. */
class LESKLU : public LESInterfaceDirect {
public:
	LESKLU();

	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! KLU factorises inside CVODE: nothing to do. */
	void setup(const double * y, const double * ydot, const double * residualVectorWeights, double gamma) override;
	/*! KLU solves inside CVODE: nothing to do. */
	void solve(double * b) override;

	void updateSUNDIALSStatistics() override;

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;

	/*! The sparse Jacobian given to init(), null before. */
	JacobianSparseCSR	*m_jacobian;
};

/*! CVODE's Jacobian callback for the KLU module; user data is the CVODE
	integrator's implementation object. Returns 0, 1 when the model reports a
	recoverable error (CVODE retries with a smaller step) and -1 otherwise. */
int CVSlsSparseJacFn_f(double t, N_Vector y, N_Vector fy, SUNMatrix jacMat, void * user_data,
					   N_Vector tmp1, N_Vector tmp2, N_Vector tmp3);

} // namespace VELOX

#endif // VELOX_LESKLUH
