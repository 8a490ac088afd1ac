#ifndef VELOX_LESGMRESH
#define VELOX_LESGMRESH

#include <memory>
#include <vector>

#include "VELOX_LESInterfaceIterative.h"

namespace ZEPMK {
	class BandMatrix;
}

namespace VELOX {

/*! Preconditioned GMRES for the Newton systems (I - gamma*J) x = b.
	Under CVODE it attaches CVODE's SPGMR module; under the implicit Euler
	integrator it runs its own single cycle of at most m_maxKrylovDim Arnoldi
	steps on the weight-scaled system.
*/
class LESGMRES : public LESInterfaceIterative {
public:
	LESGMRES();
	~LESGMRES() override;

	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! b is the right-hand side on entry and the solution on return. */
	void solve(double * b) override;

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;

	/*! z := (I - gamma*J)*v; always 0. */
	int ATimesVec(const double * v, double * z, double t, const double * y, const double * ydot,
				  const double * residuals);
	/*! Orthonormalises w against V[0..k] into V[k+1] and fills column k of H; always 0. */
	int ModifiedGramSchmidt(const double * w, unsigned int k);
	/*! The same with classical Gram-Schmidt. */
	void ClassicalGramSchmidt(const double * w, unsigned int k);
	/*! Applies the earlier rotations to column k of H and forms rotation k. */
	void QRfactorisation(unsigned int k);
	/*! Solves the k x k least-squares problem in place in g; 1 at a zero diagonal element. */
	int QRsolve(unsigned int k, double * g);
	static double dotProduct(const double * a, const double * b, unsigned int n);
	/*! Square of the Euclidean norm. */
	static double norm2(const double * a, unsigned int n);

	/*! Upper Hessenberg matrix of the Arnoldi process (m+1 rows and columns). */
	std::unique_ptr<ZEPMK::BandMatrix>	m_hessenberg;
	/*! Krylov basis V[0..m]. */
	std::vector<std::vector<double> >	m_krylovBasis;
	std::vector<double>					m_tmp;
	/*! Cosine (2k) and sine (2k+1) of rotation k. */
	std::vector<double>					m_givens;
	std::vector<double>					m_y;
	std::vector<double>					m_x;
	std::vector<double>					m_correction;
	std::vector<double>					m_ydot;
	std::vector<double>					m_weights;
	std::vector<double>					m_yMod;
	std::vector<double>					m_ydotMod;
	/*! Work vector; its first entries also hold the least-squares right-hand side. */
	std::vector<double>					m_work;
	std::vector<double>					m_rhs;
	std::vector<double>					m_projections;
	double								m_gamma;
	/*! Absolute convergence tolerance of the scaled residual. */
	double								m_tolerance;

private:
	double & H(unsigned int i, unsigned int k);
	/*! Preconditioner solve P z = r on side lr (1 left, 2 right). */
	void precondSolve(const double * r, double * z, int lr);

	/*! True in the own mode (implicit Euler integrator). */
	bool								m_ownMode;
};

} // namespace VELOX

#endif // VELOX_LESGMRESH
