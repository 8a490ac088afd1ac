#ifndef VELOX_PrecondBandH
#define VELOX_PrecondBandH

#include <memory>

#include "VELOX_PrecondInterface.h"

namespace ZEPMK {
	class BandMatrix;
}

namespace VELOX {

/*! Band part of I - gamma*J, factorised by band LU, with J taken from a dense or
	sparse Jacobian object. Under CVODE, with different bandwidths or without a
	Jacobian object, CVODE's own band preconditioner module does the work. */
class PrecondBand : public PrecondInterface {
public:
	PrecondBand(unsigned int ml, unsigned int mu, PreconditionerType precondType);
	~PrecondBand() override;

	PrecondBand(const PrecondBand &) = delete;
	PrecondBand & operator=(const PrecondBand &) = delete;

	PreconditionerType preconditionerType() const override { return m_precondType; }
	void init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) override;
	/*! Returns the factorisation result: 0, or the position of a zero pivot. */
	int setup(double t, const double * y, const double * ydot, const double * residuals,
			  bool jacOk, bool & jacUpdated, double gamma) override;
	int solve(double t, const double * y, const double * ydot, const double * residuals,
			  const double * r, double * z, double gamma, double delta, int lr) override;
	unsigned int nRHSEvals() const override { return 0; }

	std::size_t serializationSize() const override;
	void serialize(void * & dataPtr) const override;
	void deserialize(void * & dataPtr) override;

	unsigned int				m_n;
	/*! Lower bandwidth. */
	unsigned int				m_ml;
	/*! Upper bandwidth. */
	unsigned int				m_mu;
	const JacobianInterface		*m_jacobian;
	/*! I - gamma*J_band, factorised in place; null on CVODE's module path. */
	std::unique_ptr<ZEPMK::BandMatrix>	m_bandMatrix;
	/*! Band of J of the last transfer. */
	std::unique_ptr<ZEPMK::BandMatrix>	m_jacobianBand;
};

} // namespace VELOX

#endif // VELOX_PrecondBandH
