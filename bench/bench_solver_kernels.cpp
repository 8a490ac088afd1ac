// Timings of the band LU, the block-tridiagonal LU and the vector kernels
// (against plain loops).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "VELOX_VectorKernels.h"
#include "ZEPMK_BandMatrix.h"
#include "ZEPMK_BlockTridiagMatrix.h"

namespace {

// The seed is fixed by each caller, so a rerun of the same build fills its matrices and vectors
// with the same numbers, all in [-1, 1).
std::vector<double> randomValues(std::size_t n, unsigned int seed) {
	std::mt19937 rng(seed);
	std::uniform_real_distribution<double> dist(-1.0, 1.0);
	std::vector<double> v(n);
	for (double & x : v)
		x = dist(rng);
	return v;
}

// ---- band LU, n = 1000, mu = ml = 3 ----

ZEPMK::BandMatrix makeBand(unsigned int n, unsigned int mu, unsigned int ml, double diag) {
	// The last argument leaves room for the fill-in of row interchanges, which can widen the upper
	// band to mu + ml. With n = 1000 and mu = ml = 3 it is min(999, 6) = 6.
	ZEPMK::BandMatrix B(n, mu, ml, std::min(n - 1, mu + ml));
	std::vector<double> v = randomValues(B.m_storage.size(), 1);
	B.m_storage = v;
	// The shift decides whether lu() has to interchange rows. With diag = 10 the diagonal lies in
	// [9, 11), above the at most six other entries of its column together, so it stays the pivot.
	// With 0.5 it lies in [-0.5, 1.5) and an entry below it is often larger.
	for (unsigned int j = 0; j < n; ++j)
		B.m_columns[j][B.m_smu] += diag;
	return B;
}

void BM_BandLU(benchmark::State & state) {
	const unsigned int n = 1000;
	// diagonal 0.5 forces frequent row interchanges, 10 none
	ZEPMK::BandMatrix orig = makeBand(n, 3, 3, state.range(0) ? 10.0 : 0.5);
	ZEPMK::BandMatrix B(orig);
	for (auto _ : state) {
		// Without the refill, the second iteration would factor the factors of the first. The copy
		// is part of the measured time.
		B.m_storage = orig.m_storage; // lu works in place
		benchmark::DoNotOptimize(B.lu());
		benchmark::ClobberMemory();
	}
	state.SetLabel(state.range(0) ? "no interchanges" : "with interchanges");
}
BENCHMARK(BM_BandLU)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_BandBacksolve(benchmark::State & state) {
	const unsigned int n = 1000;
	ZEPMK::BandMatrix B = makeBand(n, 3, 3, 0.5);
	// Factored once, outside the timed loop, so that only the solve with the finished factors is
	// measured.
	B.lu();
	std::vector<double> b = randomValues(n, 2), x(n);
	for (auto _ : state) {
		// The solve overwrites its right-hand side with the solution, so each iteration starts
		// again from b.
		x = b;
		B.backsolve(x.data());
		benchmark::ClobberMemory();
	}
}
BENCHMARK(BM_BandBacksolve)->Unit(benchmark::kMicrosecond);

// refill cost included above, shown alone for reference
void BM_BandRefillOnly(benchmark::State & state) {
	// Same dimensions as in the LU benchmark, so this time can be subtracted from that one.
	ZEPMK::BandMatrix orig = makeBand(1000, 3, 3, 0.5);
	ZEPMK::BandMatrix B(orig);
	for (auto _ : state) {
		B.m_storage = orig.m_storage;
		benchmark::ClobberMemory();
	}
}
BENCHMARK(BM_BandRefillOnly)->Unit(benchmark::kMicrosecond);

// ---- block-tridiagonal LU + solve, N = 1000, m = 2 ----

void BM_BlockTridiagLUSolve(benchmark::State & state) {
	const unsigned int N = 1000, m = 2;
	ZEPMK::BlockTridiagMatrix orig(N, m);
	orig.m_data = randomValues(orig.m_data.size(), 3);
	// Shifts the diagonals of the second group of N blocks, entries 0 and 3 of a 2 x 2 block, into
	// [7, 9). The large diagonal lets the kernels without pivoting work on the same matrix as the
	// pivoting ones.
	for (unsigned int k = 0; k < N; ++k)
		for (unsigned int i = 0; i < m; ++i)
			orig.m_blocks[N + k][i + i*m] += 8.0;
	const bool pivoting = state.range(0) != 0;
	if (!pivoting)
		orig.m_pivots.clear(); // selects the unrolled kernels without pivoting
	// Copied only after the pivots may have been cleared, so that M starts with the same kernel
	// choice as orig.
	ZEPMK::BlockTridiagMatrix M(orig);
	std::vector<double> b = randomValues(N*m, 4), x(N*m);
	for (auto _ : state) {
		// Restores the values and the pivot storage that the last factorization changed; this copy
		// and that of b are timed too.
		M = orig;
		benchmark::DoNotOptimize(M.lu());
		x = b;
		M.backsolve(x.data());
		benchmark::ClobberMemory();
	}
	state.SetLabel(pivoting ? "pivoting kernels" : "unrolled kernels");
}
BENCHMARK(BM_BlockTridiagLUSolve)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// ---- vector kernels against plain loops ----

struct Vectors {
	explicit Vectors(std::size_t n) : x(randomValues(n, 5)), y(randomValues(n, 6)), z(randomValues(n, 7)) {}
	std::vector<double> x, y, z;
};

void BM_vector_add(benchmark::State & state) {
	Vectors v(static_cast<std::size_t>(state.range(0)));
	const unsigned int n = static_cast<unsigned int>(v.x.size());
	for (auto _ : state) {
		// z accumulates over the iterations. The tiny factor keeps it bounded: a million
		// iterations move an element by at most 0.001.
		vector_add(n, v.x.data(), v.z.data(), 1e-9);
		benchmark::ClobberMemory();
	}
	// Three doubles of 8 bytes per element: x and z read, z written. For n = 1000 that is 24000
	// bytes per iteration.
	state.SetBytesProcessed(state.iterations()*n*3*8);
}

void BM_loop_add(benchmark::State & state) {
	Vectors v(static_cast<std::size_t>(state.range(0)));
	const std::size_t n = v.x.size();
	double * z = v.z.data();
	const double * x = v.x.data();
	for (auto _ : state) {
		for (std::size_t i = 0; i < n; ++i)
			z[i] += 1e-9*x[i];
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(state.iterations()*n*3*8);
}

void BM_vector_linear_sum(benchmark::State & state) {
	Vectors v(static_cast<std::size_t>(state.range(0)));
	const unsigned int n = static_cast<unsigned int>(v.x.size());
	for (auto _ : state) {
		vector_linear_sum(n, v.x.data(), v.y.data(), v.z.data(), 0.5, -0.25);
		benchmark::ClobberMemory();
	}
	// Here the three doubles are x and y read and z written.
	state.SetBytesProcessed(state.iterations()*n*3*8);
}

void BM_loop_linear_sum(benchmark::State & state) {
	Vectors v(static_cast<std::size_t>(state.range(0)));
	const std::size_t n = v.x.size();
	const double * x = v.x.data();
	const double * y = v.y.data();
	double * z = v.z.data();
	for (auto _ : state) {
		for (std::size_t i = 0; i < n; ++i)
			z[i] = 0.5*x[i] - 0.25*y[i];
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(state.iterations()*n*3*8);
}

void BM_vector_scale(benchmark::State & state) {
	Vectors v(static_cast<std::size_t>(state.range(0)));
	const unsigned int n = static_cast<unsigned int>(v.x.size());
	for (auto _ : state) {
		// z is computed afresh from x each time, so the factor does not compound over the
		// iterations.
		vector_scale(n, v.x.data(), v.z.data(), 1.0000001);
		benchmark::ClobberMemory();
	}
	// Two doubles per element, x read and z written.
	state.SetBytesProcessed(state.iterations()*n*2*8);
}

void BM_loop_scale(benchmark::State & state) {
	Vectors v(static_cast<std::size_t>(state.range(0)));
	const std::size_t n = v.x.size();
	const double * x = v.x.data();
	double * z = v.z.data();
	for (auto _ : state) {
		for (std::size_t i = 0; i < n; ++i)
			z[i] = 1.0000001*x[i];
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(state.iterations()*n*2*8);
}

void BM_vector_copy(benchmark::State & state) {
	Vectors v(static_cast<std::size_t>(state.range(0)));
	const unsigned int n = static_cast<unsigned int>(v.x.size());
	for (auto _ : state) {
		vector_copy(n, v.x.data(), v.z.data());
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(state.iterations()*n*2*8);
}

void BM_loop_copy(benchmark::State & state) {
	Vectors v(static_cast<std::size_t>(state.range(0)));
	const std::size_t n = v.x.size();
	const double * x = v.x.data();
	double * z = v.z.data();
	for (auto _ : state) {
		// An optimising compiler may turn this loop into a library memory copy, which is then what
		// the kernel is compared with.
		for (std::size_t i = 0; i < n; ++i)
			z[i] = x[i];
		benchmark::ClobberMemory();
	}
	state.SetBytesProcessed(state.iterations()*n*2*8);
}

// Gives the sizes 1000, 10000 and 100000, that is 8 kB to 800 kB per vector. The multiplier has to
// come before Range, which uses it when called.
#define VECTOR_SIZES RangeMultiplier(10)->Range(1000, 100000)
BENCHMARK(BM_vector_add)->VECTOR_SIZES;
BENCHMARK(BM_loop_add)->VECTOR_SIZES;
BENCHMARK(BM_vector_linear_sum)->VECTOR_SIZES;
BENCHMARK(BM_loop_linear_sum)->VECTOR_SIZES;
BENCHMARK(BM_vector_scale)->VECTOR_SIZES;
BENCHMARK(BM_loop_scale)->VECTOR_SIZES;
BENCHMARK(BM_vector_copy)->VECTOR_SIZES;
BENCHMARK(BM_loop_copy)->VECTOR_SIZES;

} // namespace
