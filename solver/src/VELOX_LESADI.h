#ifndef VELOX_LESADIH
#define VELOX_LESADIH

#include <memory>
#include <vector>

#include "VELOX_LESInterfaceDirect.h"

namespace ZEPMK {
	class BlockTridiagMatrix;
}

namespace VELOX {

class ModelInterfaceADI;

/*! Alternating-direction solver for the implicit Euler integrator: instead of
	I - gamma*J it factorises one block-tridiagonal matrix per direction,
	M_X = I - gamma*J_X and M_Y = I - gamma*J_Y, each in the element order of its
	direction, and solves M_X*M_Y*x = b by two block-tridiagonal solves.
	Needs a model derived from ModelInterfaceADI with at least 4 elements.
*/
class LESADI : public LESInterfaceDirect {
public:
	LESADI(unsigned int nElements, unsigned int nEquationsPerElement);
	~LESADI() override;

	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	void setup(const double * y, const double * ydot, const double * residualWeights, double gamma) override;
	void solve(double * b) override;

	/*! Number of elements (block rows). */
	unsigned int				m_nElements;
	/*! Equations per element (block size). */
	unsigned int				m_m;
	ModelInterfaceADI			*m_modelADI;
	/*! Matrix of the first direction, owned. */
	std::unique_ptr<ZEPMK::BlockTridiagMatrix>	m_matX;
	/*! Matrix of the second direction, owned. */
	std::unique_ptr<ZEPMK::BlockTridiagMatrix>	m_matY;

	std::vector<double>			m_ydotX;
	std::vector<double>			m_ydotY;
	std::vector<double>			m_yMod;
	std::vector<double>			m_ydotMod;
	std::vector<double>			m_incr;
	std::vector<double>			m_work1;
	std::vector<double>			m_work2;
	std::vector<double>			m_work3;

private:
	/*! Difference quotients of one direction into its matrix. */
	void setupDirection(ZEPMK::BlockTridiagMatrix & mat, const unsigned int * order, const std::vector<double> & d,
						const double * y);
	/*! Solves in place in w with mat in the element order of one direction. */
	void solveDirection(const ZEPMK::BlockTridiagMatrix & mat, const unsigned int * order, std::vector<double> & work);
};

} // namespace VELOX

#endif // VELOX_LESADIH
