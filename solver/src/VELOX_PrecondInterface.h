#ifndef VELOX_PrecondInterfaceH
#define VELOX_PrecondInterfaceH

#include <cstddef>

namespace ZEP {
	class Path;
}

namespace VELOX {

class ModelInterface;
class IntegratorInterface;
class JacobianInterface;

/*! Preconditioner of the iterative linear solvers. The arguments of setup and
	solve follow CVODE's preconditioner callbacks. */
class PrecondInterface {
public:
	/*! Preconditioning side. */
	// fixed underlying type: a value outside the enumerators is a defined (unknown) value
	enum PreconditionerType : int {
		/*! No side; refused by the Krylov solvers. */
		PRECOND_NONE	= 0,
		PRECOND_LEFT	= 1,
		PRECOND_RIGHT	= 2,
		PRECOND_BOTH	= 3
	};

	explicit PrecondInterface(PreconditionerType precondType);
	virtual ~PrecondInterface();

	virtual PreconditionerType preconditionerType() const = 0;
	/*! The Jacobian is read only and may be null. */
	virtual void init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) = 0;
	/*! jacOk: Jacobian data may be reused; jacUpdated reports a recomputation. 0 on success. */
	virtual int setup(double t, const double * y, const double * ydot, const double * residuals,
					  bool jacOk, bool & jacUpdated, double gamma) = 0;
	/*! Solves P z = r; lr selects left (1) or right (2), delta is the tolerance. 0 on success. */
	virtual int solve(double t, const double * y, const double * ydot, const double * residuals,
					  const double * r, double * z, double gamma, double delta, int lr) = 0;

	virtual void writeStatisticsHeader(const ZEP::Path & logDir, bool restart);
	virtual void writeStatistics(double t);
	virtual unsigned int nRHSEvals() const = 0;

	virtual std::size_t serializationSize() const;
	virtual void serialize(void* & dataPtr) const;
	virtual void deserialize(void* & dataPtr);

	IntegratorInterface *	m_integrator;
	ModelInterface *		m_model;
	PreconditionerType		m_precondType;
};

} // namespace VELOX

#endif // VELOX_PrecondInterfaceH
