#ifndef VELOX_JacobianInterfaceH
#define VELOX_JacobianInterfaceH

#include <cstddef>

namespace VELOX {

class ModelInterface;

/*! Generator of the Jacobian J = df/dy of a model. */
class JacobianInterface {
public:
	virtual ~JacobianInterface();

	virtual void init(ModelInterface * model) = 0;
	/*! Computes J at y with ydot = f(t, y); the model's time is already t.
		tmp may be null. Returns 0 on success. */
	virtual int setup(double t, const double * y, const double * ydot, const double * tmp, double gamma) = 0;
	/*! Jv := J*v; returns 0 on success. */
	virtual int jacTimesVec(const double * v, double * Jv) const = 0;
	/*! Right-hand-side evaluations spent so far. */
	virtual unsigned int nRHSEvals() const = 0;

	virtual std::size_t serializationSize() const;
	virtual void serialize(void* & dataPtr) const;
	virtual void deserialize(void* & dataPtr);
};

} // namespace VELOX

#endif // VELOX_JacobianInterfaceH
