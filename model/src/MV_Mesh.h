#ifndef MV_MeshH
#define MV_MeshH

#include <cstdint>
#include <vector>

namespace MV {

/*! Distributes n elements over a straight line, either uniformly or stretched by
	hyperbolic-tangent laws that put the finest elements at one or both ends.
*/
class Mesh {
public:
	/*! Distribution law. */
	enum MeshType : std::int32_t {
		UNIFORM		= 0,
		ONE_SIDED	= 1,
		TWO_SIDED	= 2
	};

	Mesh(MeshType type, double delta, double ratio);

	/*! Relative widths of n elements on [0, 1] (they sum to 1), first element first.
		Throws std::runtime_error for an unknown type (n >= 2) and for n < 1. */
	void generate(int n, std::vector<double> & dx) const;

	/*! Absolute widths and centres of n elements on the line from x1 to x2, both in
		ascending coordinate order. */
	void generate(int n, double x1, double x2, std::vector<double> & dx, std::vector<double> & x) const;

	/*! Stretching parameter of the two-sided law for n elements whose first and last
		relative widths are s0 and s1. */
	static double stretch(int n, double s0, double s1);

	MeshType	m_type;
	/*! Stretching parameter of the tanh laws. */
	double		m_delta;
	/*! Asymmetry b of the two-sided law (A = b*b); 1 gives a symmetric grid. */
	double		m_ratio;
};

/*! sinh(x)/x - d, whose root is the stretching parameter. */
double f(double x, double d);

} // namespace MV

#endif // MV_MeshH
