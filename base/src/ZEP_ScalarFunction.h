#ifndef ZEP_ScalarFunctionH
#define ZEP_ScalarFunctionH

namespace ZEP {

/*! A function of one real variable, sampled by LinearSpline::generate. */
class ScalarFunction {
public:
	virtual ~ScalarFunction() {}
	/*! Returns f(x); must not change the object. */
	virtual double operator()(double x) const = 0;
};

} // namespace ZEP

#endif // ZEP_ScalarFunctionH
