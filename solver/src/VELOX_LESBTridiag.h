#ifndef VELOX_LESBTridiagH
#define VELOX_LESBTridiagH

#include <vector>

#include <sundials/sundials_direct.h>

#include "VELOX_LESInterfaceDirect.h"

namespace VELOX {

/*! Direct solver for Newton matrices of N block rows of m x m blocks, with one
	extra block in the first (block column 2) and the last block row (block
	column N-3). Under CVODE it attaches the block-tridiagonal CVODE module;
	under the implicit Euler integrator it forms I - gamma*J with 3*m model
	evaluations per setup, factorises with pivoting and solves itself.
	At least 4 block rows are needed, and N*m must equal the model size.
*/
class LESBTridiag : public LESInterfaceDirect {
public:
	LESBTridiag(unsigned int nBlocks, unsigned int blockSize);
	~LESBTridiag() override;

	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	void setup(const double * y, const double * ydot, const double * residualWeights, double gamma) override;
	void solve(double * b) override;

	/*! Jacobian evaluations from CVODE, their right-hand-side evaluations from the module. */
	void updateSUNDIALSStatistics() override;

	/*! Number of block rows. */
	unsigned int				m_nBlocks;
	/*! Block size. */
	unsigned int				m_blockSize;
	/*! Number of equations (implicit Euler mode). */
	unsigned int				m_n;
	/*! Newton matrix of the implicit Euler mode, owned; null under CVODE. */
	SUNDlsMat					m_matrix;
	std::vector<double>			m_yMod;
	std::vector<double>			m_ydotMod;
	std::vector<double>			m_incr;
	std::vector<sunindextype>	m_pivots;
};

} // namespace VELOX

#endif // VELOX_LESBTridiagH
