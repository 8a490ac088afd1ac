/*
 * Builds grids of n elements from a distribution law and finds the stretching parameter for given
 * end widths. The relative grid comes first, and the second generate() scales it to real
 * coordinates.
 */
#include "MV_Mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace MV {

Mesh::Mesh(MeshType type, double delta, double ratio) :
	m_type(type),
	m_delta(delta),
	m_ratio(ratio)
{
}


void Mesh::generate(int n, std::vector<double> & dx) const {
	// an empty grid cannot carry a wall; callers must ask for at least one element
	if (n < 1)
		throw std::runtime_error("Invalid number of mesh elements");
	dx.resize(static_cast<std::size_t>(n));
	if (n == 1) {
		dx[0] = 1;
		return;
	}
	const double A = m_ratio * m_ratio;
	double sPrev = 0;
	for (int i = 0; i < n; ++i) {
		// The last edge is exactly 1, whatever rounding the laws have.
		double s = 1;
		if (i < n - 1) {
			const double xi = double(i + 1) / n;
			switch (m_type) {
				case UNIFORM :
					s = xi;
					break;
				case ONE_SIDED :
					// With delta 2 and n 2 the widths are about 0.21 and 0.79; delta must not be
					// 0.
					s = 1 + std::tanh(m_delta * (xi - 1)) / std::tanh(m_delta);
					break;
				case TWO_SIDED : {
					const double u = (1 + std::tanh(m_delta * (xi - 0.5)) / std::tanh(0.5 * m_delta)) * 0.5;
					s = u / ((1 - A) * u + A);
				} break;
				default :
					throw std::runtime_error("Invalid mesh type");
			}
		}
		dx[static_cast<std::size_t>(i)] = s - sPrev;
		sPrev = s;
	}
}


void Mesh::generate(int n, double x1, double x2, std::vector<double> & dx, std::vector<double> & x) const {
	generate(n, dx);
	x.resize(dx.size());
	const double span = x2 - x1;
	double a = x1;
	for (std::size_t i = 0; i < dx.size(); ++i) {
		const double c = a + dx[i] * span;
		x[i] = (a + c) / 2;
		dx[i] *= std::fabs(span);
		a = c;
	}
	// A line from 1 to 0 was filled downwards, so both arrays are turned together.
	if (span < 0) {
		std::reverse(x.begin(), x.end());
		std::reverse(dx.begin(), dx.end());
	}
}


// Solves f(x, d) = 0 by false position between 1e-6 and 10. For n 10 and both widths 0.05, d is 2.
double Mesh::stretch(int n, double s0, double s1) {
	const double d = 1.0 / (n * std::sqrt(s0 * s1));
	double g = 1e-6;
	double e = 10.0;
	double c = e;
	for (int it = 0; it < 4999; ++it) {
		const double fa = f(g, d);
		const double fb = f(e, d);
		if (fa == fb)
			throw std::runtime_error("f(a)==f(b)!");
		c = e - (e - g) * fb / (fb - fa);
		const double fc = f(c, d);
		if (std::fabs(fc) < 1e-4)
			return c;
		if ((fc < 0 && fa > 0) || (fc > 0 && fa < 0))
			e = c;
		else
			g = c;
	}
	return c;
}


double f(double x, double d) {
	return std::sinh(x) / x - d;
}

} // namespace MV
