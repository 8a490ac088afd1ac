#ifndef DenseReferenceH
#define DenseReferenceH

// Plain dense reference computations for checking the matrix kernels.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace testref {

/*! Column-major n x n matrix, element (i, j) at i + j*n. */
struct Dense {
	explicit Dense(std::size_t n_ = 0) : n(n_), a(n_*n_, 0.0) {}
	double & operator()(std::size_t i, std::size_t j) { return a[i + j*n]; }
	double operator()(std::size_t i, std::size_t j) const { return a[i + j*n]; }
	std::size_t n;
	std::vector<double> a;
};

inline std::vector<double> multiply(const Dense & A, const std::vector<double> & x) {
	std::vector<double> r(A.n, 0.0);
	for (std::size_t j = 0; j < A.n; ++j)
		for (std::size_t i = 0; i < A.n; ++i)
			r[i] += A(i, j)*x[j];
	return r;
}

/*! Gaussian elimination with partial pivoting on a copy; returns x of A x = b. */
inline std::vector<double> solve(Dense A, std::vector<double> b) {
	const std::size_t n = A.n;
	for (std::size_t k = 0; k < n; ++k) {
		std::size_t p = k;
		for (std::size_t i = k + 1; i < n; ++i)
			if (std::fabs(A(i, k)) > std::fabs(A(p, k)))
				p = i;
		if (p != k) {
			for (std::size_t j = 0; j < n; ++j)
				std::swap(A(k, j), A(p, j));
			std::swap(b[k], b[p]);
		}
		for (std::size_t i = k + 1; i < n; ++i) {
			double f = A(i, k)/A(k, k);
			for (std::size_t j = k; j < n; ++j)
				A(i, j) -= f*A(k, j);
			b[i] -= f*b[k];
		}
	}
	std::vector<double> x(n);
	for (std::size_t k = n; k-- > 0; ) {
		double s = b[k];
		for (std::size_t j = k + 1; j < n; ++j)
			s -= A(k, j)*x[j];
		x[k] = s/A(k, k);
	}
	return x;
}

/*! Largest absolute difference relative to the largest magnitude of ref (at least 1). */
inline double relDiff(const std::vector<double> & v, const std::vector<double> & ref) {
	double scale = 1.0, d = 0.0;
	for (std::size_t i = 0; i < ref.size(); ++i) {
		scale = std::max(scale, std::fabs(ref[i]));
		d = std::max(d, std::fabs(v[i] - ref[i]));
	}
	return d/scale;
}

inline std::vector<double> randomVector(std::mt19937 & rng, std::size_t n, double lo = -1.0, double hi = 1.0) {
	std::uniform_real_distribution<double> dist(lo, hi);
	std::vector<double> v(n);
	for (double & x : v)
		x = dist(rng);
	return v;
}

} // namespace testref

#endif // DenseReferenceH
