#ifndef LESADIDirectH
#define LESADIDirectH

#include <memory>
#include <vector>

#include <VELOX_LESInterfaceDirect.h>

namespace ZEPMK {
	class BlockTridiagMatrix;
}

namespace VELOX {

class ModelInterfaceADI;

/*! Direct line solver of the ADI integrator: one block-tridiagonal matrix
	I - gamma*J per splitting direction, J from difference quotients of that
	direction's right-hand side, with the block rows in the direction's element
	order. setup() builds and factorises the matrix of the model's current
	direction, solve() solves with it.
*/
class LESADIDirect : public LESInterfaceDirect {
public:
	LESADIDirect();
	~LESADIDirect() override;

	/*! Needs a ModelInterfaceADI with at least 4 elements and the ADI integrator;
		the preconditioner is ignored (with a warning). */
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Builds and factorises the current direction's matrix at y; m_setupResult receives
		the factorisation result (0 on success), or -2 when a model evaluation failed. */
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Solves with the current direction's matrix; entries outside all block rows keep their values. */
	void solve(double * b) override;

	/*! Relative part of the difference-quotient increment. */
	double						m_relDQIncrement;
	/*! Absolute part of the difference-quotient increment. */
	double						m_absDQIncrement;

	ModelInterfaceADI			*m_modelADI;
	unsigned int				m_blockRows;
	unsigned int				m_blockSize;
	/*! Matrices of direction 0 and direction 1. */
	std::unique_ptr<ZEPMK::BlockTridiagMatrix>	m_matrix0;
	std::unique_ptr<ZEPMK::BlockTridiagMatrix>	m_matrix1;

private:
	/*! Base right-hand side per direction. */
	std::vector<double>			m_ydot0;
	std::vector<double>			m_ydot1;
	std::vector<double>			m_yPerturbed;
	std::vector<double>			m_ydotPerturbed;
	std::vector<double>			m_increments;
	/*! Right-hand side gathered in the matrix's block-row order. */
	std::vector<double>			m_rhsGathered;
};

} // namespace VELOX

#endif // LESADIDirectH
