// Dense block, block-tridiagonal and sparse kernels against plain dense solves.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "ZEPMK_BlockTridiagKernels.h"
#include "ZEPMK_DenseKernels.h"
#include "ZEPMK_SparseKernels.h"

#include "common/DenseReference.h"

using testref::Dense;

namespace {

// Blocks are stored by columns, so the diagonal element i is at i + i*n. Without a boost the
// diagonal is as random as the rest, which makes row interchanges likely; a large boost suppresses
// them.
std::vector<double> randomBlock(std::mt19937 & rng, int n, double diagBoost) {
	std::vector<double> a = testref::randomVector(rng, static_cast<std::size_t>(n*n));
	for (int i = 0; i < n; ++i)
		a[i + i*n] += diagBoost;
	return a;
}

// Copies the flat array as it is; this relies on Dense using the same column-wise order as the
// kernels.
Dense toDense(const std::vector<double> & a, int n) {
	Dense d(n);
	d.a = a;
	return d;
}

} // namespace

// ---- dense block kernels ----

TEST(DenseKernels, PivotedLUSolvesLikeDenseReference) {
	std::mt19937 rng(1);
	for (int n = 1; n <= 9; ++n) {
		for (int rep = 0; rep < 20; ++rep) {
			// no diagonal boost: row interchanges are frequent
			std::vector<double> a = randomBlock(rng, n, 0.0);
			std::vector<double> b = testref::randomVector(rng, n);
			// The reference is computed first because the factorisation overwrites a. The
			// right-hand side is copied for the same reason: the backsolve works in place.
			std::vector<double> ref = testref::solve(toDense(a, n), b);
			std::vector<int64_t> p(n, -1);
			ASSERT_EQ(zepmk_dense_LU_pivot(n, a.data(), p.data()), 0);
			std::vector<double> x = b;
			zepmk_dense_backsolve_pivot(n, a.data(), p.data(), x.data());
			EXPECT_LT(testref::relDiff(x, ref), 1e-9) << "n=" << n;
		}
	}
}

TEST(DenseKernels, PivotChoiceAndZeroPivots) {
	// equal magnitudes: the diagonal keeps its place; a larger negative value wins
	{
		// The first three numbers are column 0, not row 0. The values 2 and -2 tie, and the search
		// must keep row 0.
		double A[9] = { 2, -2, 1,   1, 3, 0,   0, 1, 4 };
		int64_t p[3];
		ASSERT_EQ(zepmk_dense_LU_pivot(3, A, p), 0);
		EXPECT_EQ(p[0], 0);
	}
	{
		// Column 0 is 1, -5, 2. The comparison goes by magnitude, so row 1 is chosen although its
		// value is the smallest.
		double A[9] = { 1, -5, 2,   0, 1, 0,   0, 0, 1 };
		int64_t p[3];
		ASSERT_EQ(zepmk_dense_LU_pivot(3, A, p), 0);
		EXPECT_EQ(p[0], 1);
	}
	// 1x1
	{
		double A[1] = { 0.0 };
		// Starting from 7 shows that the pivot entry is written even when the factorisation fails.
		int64_t p[1] = { 7 };
		EXPECT_EQ(zepmk_dense_LU_pivot(1, A, p), 1);
		EXPECT_EQ(p[0], 0);
		double B[1] = { 4.0 };
		ASSERT_EQ(zepmk_dense_LU_pivot(1, B, p), 0);
		double b[1] = { 2.0 };
		zepmk_dense_backsolve_pivot(1, B, p, b);
		EXPECT_DOUBLE_EQ(b[0], 0.5);
	}
	// zero first column: pivoted returns 1 and leaves the block, unpivoted returns -2
	{
		const double orig[9] = { 0, 0, 0,   1, 2, 3,   4, 5, 7 };
		// Each kernel gets its own copy, so that a change made by one cannot influence the next.
		std::vector<double> A(orig, orig + 9);
		int64_t p[3];
		EXPECT_EQ(zepmk_dense_LU_pivot(3, A.data(), p), 1);
		EXPECT_EQ(A, std::vector<double>(orig, orig + 9));
		std::vector<double> B(orig, orig + 9);
		EXPECT_EQ(zepmk_dense_LU(3, B.data()), -2);
		std::vector<double> C(orig, orig + 9);
		EXPECT_EQ(zepmk_dense_LU3(C.data()), -2);
	}
	// singular last pivot
	{
		// The third column is 1, 1, 0 and the first two are unit vectors, so nothing changes
		// during elimination and the last pivot is exactly zero; the result is its column counted
		// from 1.
		double A[9] = { 1, 0, 0,   0, 1, 0,   1, 1, 0 };
		int64_t p[3];
		EXPECT_EQ(zepmk_dense_LU_pivot(3, A, p), 3);
	}
	// block size 0
	{
		int64_t p[1];
		// With size 0 there is nothing to access, so the null matrix pointer must do no harm and
		// the result is success.
		EXPECT_EQ(zepmk_dense_LU_pivot(0, nullptr, p), 0);
	}
}

TEST(DenseKernels, NoInterchangeMatchesUnpivotedFamily) {
	std::mt19937 rng(2);
	const int n = 5;
	std::vector<double> a = randomBlock(rng, n, 10.0); // dominant: no row interchange
	std::vector<double> b = testref::randomVector(rng, n);
	std::vector<double> lp = a, lu = a;
	std::vector<int64_t> p(n);
	ASSERT_EQ(zepmk_dense_LU_pivot(n, lp.data(), p.data()), 0);
	// Confirms the premise of the comparison: the pivoted and unpivoted kernels follow the same
	// elimination order only if each row stayed in place.
	for (int k = 0; k < n; ++k)
		EXPECT_EQ(p[k], k);
	ASSERT_EQ(zepmk_dense_LU(n, lu.data()), 0);
	// The solutions are compared and not the factors, so the two families are free to store their
	// factors differently.
	std::vector<double> x1 = b, x2 = b;
	zepmk_dense_backsolve_pivot(n, lp.data(), p.data(), x1.data());
	zepmk_dense_backsolve(n, lu.data(), x2.data());
	EXPECT_LT(testref::relDiff(x1, x2), 1e-12);
}

TEST(DenseKernels, InverseMultPivotOfIdentityIsInverse) {
	std::mt19937 rng(3);
	const int n = 6;
	std::vector<double> a = randomBlock(rng, n, 0.0);
	// Keeps the unfactorised matrix for the check at the end, since a holds the factors from here
	// on.
	Dense A = toDense(a, n);
	std::vector<int64_t> p(n);
	ASSERT_EQ(zepmk_dense_LU_pivot(n, a.data(), p.data()), 0);
	// The kernel replaces its last argument X by the inverse times X. Starting from the identity
	// leaves the inverse itself, and multiplying that by A must give the identity again.
	std::vector<double> inv(n*n, 0.0);
	for (int i = 0; i < n; ++i)
		inv[i + i*n] = 1.0;
	zepmk_dense_inverse_mult_pivot(n, a.data(), p.data(), inv.data());
	std::vector<double> prod(n*n, 0.0);
	zepmk_dense_mat_mult(n, A.a.data(), inv.data(), prod.data());
	for (int i = 0; i < n; ++i)
		for (int j = 0; j < n; ++j)
			EXPECT_NEAR(prod[i + j*n], i == j ? 1.0 : 0.0, 1e-10);
}

TEST(DenseKernels, UnrolledVariantsEqualGeneric) {
	std::mt19937 rng(4);
	typedef int (*LUFn)(double *);
	typedef void (*SolveFn)(const double *, double *);
	typedef void (*MatFn)(const double *, const double *, double *);
	typedef void (*VecFn)(const double *, const double *, double *);
	// One table row per block size: n for calling the generic kernels, and the fixed-size
	// functions that have to match them. The fixed-size ones take no n, so a function entered in
	// the wrong row would work with the wrong size.
	struct Case {
		int n;
		LUFn lu; SolveFn solve; SolveFn invMult;
		MatFn mult; MatFn multSub;
		VecFn vmult; VecFn vadd; VecFn vsub;
	};
	const Case cases[] = {
		{ 2, zepmk_dense_LU2, zepmk_dense_backsolve2, zepmk_dense_inverse_mult2, zepmk_dense_mat_mult2,
		  zepmk_dense_mat_mult_sub2, zepmk_dense_vec_mult2, zepmk_dense_vec_mult_add2, zepmk_dense_vec_mult_sub2 },
		{ 3, zepmk_dense_LU3, zepmk_dense_backsolve3, zepmk_dense_inverse_mult3, zepmk_dense_mat_mult3,
		  zepmk_dense_mat_mult_sub3, zepmk_dense_vec_mult3, zepmk_dense_vec_mult_add3, zepmk_dense_vec_mult_sub3 },
		{ 4, zepmk_dense_LU4, zepmk_dense_backsolve4, zepmk_dense_inverse_mult4, zepmk_dense_mat_mult4,
		  zepmk_dense_mat_mult_sub4, zepmk_dense_vec_mult4, zepmk_dense_vec_mult_add4, zepmk_dense_vec_mult_sub4 },
	};
	for (const Case & c : cases) {
		const int n = c.n;
		const std::size_t nn = static_cast<std::size_t>(n*n);
		for (int rep = 0; rep < 10; ++rep) {
			std::vector<double> A = randomBlock(rng, n, 3.0);
			std::vector<double> B = testref::randomVector(rng, nn);
			std::vector<double> C0 = testref::randomVector(rng, nn);
			std::vector<double> x = testref::randomVector(rng, n);
			std::vector<double> y0 = testref::randomVector(rng, n);

			// Two copies of the same block are factorised, by the generic kernel in g and by the
			// unrolled one in u, and then compared.
			std::vector<double> g = A, u = A;
			ASSERT_EQ(zepmk_dense_LU(n, g.data()), 0);
			ASSERT_EQ(c.lu(u.data()), 0);
			EXPECT_LT(testref::relDiff(u, g), 1e-13) << "LU n=" << n;

			std::vector<double> bg = x, bu = x;
			zepmk_dense_backsolve(n, g.data(), bg.data());
			// The unrolled solver gets the generic factors g and not u, so that a deviation here
			// points to the solver and not to the factorisation.
			c.solve(g.data(), bu.data());
			EXPECT_LT(testref::relDiff(bu, bg), 1e-13);
			// and it is the true solution
			EXPECT_LT(testref::relDiff(bg, testref::solve(toDense(A, n), x)), 1e-12);

			std::vector<double> Ig = B, Iu = B;
			// Both variants again share the factors g and differ only in how they apply the
			// inverse to the copies of B.
			zepmk_dense_inverse_mult(n, g.data(), Ig.data());
			c.invMult(g.data(), Iu.data());
			EXPECT_LT(testref::relDiff(Iu, Ig), 1e-13);

			// The value 99 shows that the product overwrites its target; a kernel that added to it
			// would be far off.
			std::vector<double> Mg(nn, 99.0), Mu(nn, 99.0);
			zepmk_dense_mat_mult(n, A.data(), B.data(), Mg.data());
			c.mult(A.data(), B.data(), Mu.data());
			EXPECT_LT(testref::relDiff(Mu, Mg), 1e-14);
			// mat_mult against the reference
			for (int i = 0; i < n; ++i)
				for (int j = 0; j < n; ++j) {
					// The plain triple sum over the column-wise blocks. It ties the generic kernel
					// to the definition of the product, and through it the unrolled one.
					double s = 0;
					for (int k = 0; k < n; ++k)
						s += A[i + k*n]*B[k + j*n];
					EXPECT_NEAR(Mg[i + j*n], s, 1e-14);
				}

			std::vector<double> Sg = C0, Su = C0;
			zepmk_dense_mat_mult_sub(n, A.data(), B.data(), Sg.data());
			c.multSub(A.data(), B.data(), Su.data());
			EXPECT_LT(testref::relDiff(Su, Sg), 1e-14);
			// Subtraction is checked against the product verified above, starting from random
			// contents, so a kernel that overwrites its target would fail.
			for (std::size_t q = 0; q < nn; ++q)
				EXPECT_NEAR(Sg[q], C0[q] - Mg[q], 1e-14);

			std::vector<double> ref = testref::multiply(toDense(A, n), x);
			// A nonzero start value again, since this pair of kernels has to replace y, while the
			// add and sub kernels below must keep what y0 contributes.
			std::vector<double> yg(n, 5.0), yu(n, 5.0);
			zepmk_dense_vec_mult(n, A.data(), x.data(), yg.data());
			c.vmult(A.data(), x.data(), yu.data());
			EXPECT_LT(testref::relDiff(yg, ref), 1e-14);
			EXPECT_LT(testref::relDiff(yu, ref), 1e-14);

			std::vector<double> ag = y0, au = y0, sg = y0, su = y0;
			zepmk_dense_vec_mult_add(n, A.data(), x.data(), ag.data());
			c.vadd(A.data(), x.data(), au.data());
			zepmk_dense_vec_mult_sub(n, A.data(), x.data(), sg.data());
			c.vsub(A.data(), x.data(), su.data());
			for (int i = 0; i < n; ++i) {
				EXPECT_NEAR(ag[i], y0[i] + ref[i], 1e-14);
				EXPECT_NEAR(au[i], y0[i] + ref[i], 1e-14);
				EXPECT_NEAR(sg[i], y0[i] - ref[i], 1e-14);
				EXPECT_NEAR(su[i], y0[i] - ref[i], 1e-14);
			}
		}
	}
}

TEST(DenseKernels, RowMatVecSum) {
	std::mt19937 rng(5);
	const int n = 3, m = 4;
	std::vector<double> A = testref::randomVector(rng, n*n*m);
	std::vector<double> x = testref::randomVector(rng, n*m);
	// With zero blocks the sum is empty. The 7s must become 0, so the kernel has to clear y even
	// when it has nothing to add.
	std::vector<double> y(n, 7.0);
	zepmk_dense_row_matvecsum(A.data(), n, 0, x.data(), y.data());
	EXPECT_EQ(y, std::vector<double>(n, 0.0));

	std::vector<double> y1(n), ref(n);
	zepmk_dense_row_matvecsum(A.data(), n, 1, x.data(), y1.data());
	zepmk_dense_vec_mult(n, A.data(), x.data(), ref.data());
	EXPECT_LT(testref::relDiff(y1, ref), 1e-15);

	std::vector<double> ym(n), sum(n, 0.0);
	zepmk_dense_row_matvecsum(A.data(), n, m, x.data(), ym.data());
	// The blocks lie one behind the other with n*n values each, and block b is multiplied by the n
	// values of x starting at b*n. For n = 3, block 2 starts at 18 and its part of x at 6.
	for (int b = 0; b < m; ++b)
		dense_vec_mult_add(n, A.data() + b*n*n, x.data() + b*n, sum.data());
	EXPECT_LT(testref::relDiff(ym, sum), 1e-14);
}

// ---- block-tridiagonal kernels ----

namespace {

/*! Random block-tridiagonal system with corner blocks, one contiguous value
	array in the layout A blocks, B blocks, C blocks. */
struct BTSystem {
	BTSystem(std::mt19937 & rng, int N_, int m_, bool corners, bool needsPivoting) : N(N_), m(m_) {
		const int m2 = m*m;
		values.resize(3*N*m2);
		std::uniform_real_distribution<double> dist(-1.0, 1.0);
		for (double & v : values)
			v = dist(rng);
		for (int k = 0; k < N; ++k) {
			// The N diagonal blocks follow the N A blocks, so block row k has its B at index N +
			// k, each block taking m2 values.
			double * B = &values[(N + k)*m2];
			// Adding 4*m outweighs the up to 3*m - 1 other elements of a row, whose magnitude is
			// at most 1, so the system can also be solved without interchanges.
			for (int i = 0; i < m; ++i)
				B[i + i*m] += 4.0*m;
			if (needsPivoting && m > 1) {
				// swap the first two rows: zero-free but tiny diagonal, dominant off-diagonal
				for (int j = 0; j < m; ++j)
					std::swap(B[0 + j*m], B[1 + j*m]);
			}
		}
		if (!corners) {
			// A_0 and C_(N-1) lie outside the three block diagonals and act as corners. They have
			// to be zeroed explicitly, since the random fill above covers the whole array.
			for (int q = 0; q < m2; ++q) {
				values[q] = 0.0;                     // A_0
				values[(3*N - 1)*m2 + q] = 0.0;      // C_(N-1)
			}
		}
		setPointers();
	}
	// The pointers must be rebuilt, because copied ones would still refer to the other object's
	// values and factorising the copy would destroy the source. Assignment is deleted for the same
	// reason.
	BTSystem(const BTSystem & o) : N(o.N), m(o.m), values(o.values) { setPointers(); }
	BTSystem & operator=(const BTSystem &) = delete;

	// Takes the addresses of all 3*N blocks. They hold only as long as values is not reallocated,
	// so this must run after the array has got its final size.
	void setPointers() {
		ptr.clear();
		for (int k = 0; k < 3*N; ++k)
			ptr.push_back(values.data() + k*m*m);
	}

	// The three accessors are views into one pointer list, N entries apart. The kernels write
	// through them, so a factorisation changes values.
	double * const * A() { return ptr.data(); }
	double * const * B() { return ptr.data() + N; }
	double * const * C() { return ptr.data() + 2*N; }

	/*! The full matrix, corners included. */
	Dense dense() const {
		const int m2 = m*m;
		Dense d(N*m);
		// Copies block number blk to the block position (br, bc), translating from column-wise
		// block storage to element access.
		auto put = [&](int blk, int br, int bc) {
			for (int i = 0; i < m; ++i)
				for (int j = 0; j < m; ++j)
					d(br*m + i, bc*m + j) = values[blk*m2 + i + j*m];
		};
		for (int k = 0; k < N; ++k) {
			put(N + k, k, k);
			if (k > 0)
				put(k, k, k - 1);
			if (k + 1 < N)
				put(2*N + k, k, k + 1);
		}
		// The corners sit at block column 2 of the first row and N - 3 of the last, so N has to be
		// at least 3. Zeroed corners just write zeros there.
		put(0, 0, 2);
		put(3*N - 1, N - 1, N - 3);
		return d;
	}

	int N, m;
	std::vector<double> values;
	// Does not own anything: entry k points to values at k*m*m.
	std::vector<double*> ptr;
};

} // namespace

TEST(BlockTridiagKernels, SolveMatchesDenseWithCorners) {
	std::mt19937 rng(10);
	for (int m = 1; m <= 5; ++m) {
		for (int N : { 4, 5, 9, 17 }) {
			for (bool corners : { false, true }) {
				for (bool pivot : { false, true }) {
					BTSystem s(rng, N, m, corners, false);
					// Has to be taken before the kernels run, because they replace the blocks by
					// factors; it also serves for the residual at the end.
					Dense full = s.dense();
					std::vector<double> b = testref::randomVector(rng, N*m);
					std::vector<double> ref = testref::solve(full, b);
					// The value -5 cannot be a valid row index, so an entry that still has it was
					// not written. That is how the scalar case m = 1 is checked below.
					std::vector<int64_t> p(N*m, -5);
					std::vector<double> x = b;
					if (pivot) {
						ASSERT_EQ(zepmk_btridiag_LU_pivot(N, m, s.A(), s.B(), s.C(), p.data()), 0);
						zepmk_btridiag_backsolve_pivot(N, m, s.A(), s.B(), s.C(), p.data(), x.data());
						if (m == 1) {
							EXPECT_EQ(p, std::vector<int64_t>(N, -5)) << "m = 1 must not touch the pivots";
						}
					}
					else {
						ASSERT_EQ(zepmk_btridiag_LU(N, m, s.A(), s.B(), s.C()), 0);
						zepmk_btridiag_backsolve(N, m, s.A(), s.B(), s.C(), x.data());
					}
					EXPECT_LT(testref::relDiff(x, ref), 1e-10)
						<< "m=" << m << " N=" << N << " corners=" << corners << " pivot=" << pivot;
					// residual with the product that includes the corners
					std::vector<double> r = testref::multiply(full, x);
					// The residual is checked in addition to the solution and uses the full
					// matrix, so a kernel that ignored the corners would fail here too.
					EXPECT_LT(testref::relDiff(r, b), 1e-10);
				}
			}
		}
	}
}

TEST(BlockTridiagKernels, PivotingVariantHandlesZeroDiagonalElements) {
	std::mt19937 rng(11);
	for (int m = 2; m <= 5; ++m) {
		BTSystem s(rng, 8, m, true, true);
		// zero the (new) diagonal elements of the first two rows: unpivoted LU of B_0 breaks down
		for (int k = 0; k < s.N; ++k) {
			double * B = s.B()[k];
			// After the row swap the large elements of the first two columns stand at (1,0) and
			// (0,1). Zeroing (0,0) therefore leaves the block regular, but a factorisation without
			// interchanges has to divide by zero at its first step.
			B[0] = 0.0;
		}
		Dense full = s.dense();
		std::vector<double> b = testref::randomVector(rng, s.N*m);
		std::vector<double> ref = testref::solve(full, b);
		// The failing unpivoted attempt runs on a copy, so s is still intact for the pivoting
		// kernel. This works because the copy constructor builds its own pointers.
		BTSystem copy = s;
		EXPECT_EQ(zepmk_btridiag_LU(copy.N, m, copy.A(), copy.B(), copy.C()), 1);

		std::vector<int64_t> p(s.N*m);
		ASSERT_EQ(zepmk_btridiag_LU_pivot(s.N, m, s.A(), s.B(), s.C(), p.data()), 0);
		std::vector<double> x = b;
		zepmk_btridiag_backsolve_pivot(s.N, m, s.A(), s.B(), s.C(), p.data(), x.data());
		EXPECT_LT(testref::relDiff(x, ref), 1e-10) << "m=" << m;
	}
}

TEST(BlockTridiagKernels, SingularDiagonalBlocksReportTheirBlockRow) {
	std::mt19937 rng(12);
	for (int m : { 1, 2, 3, 4, 6 }) {
		const int N = 6;
		// first block singular: returns 1 and only B_0 is touched
		{
			BTSystem s(rng, N, m, true, false);
			for (int q = 0; q < m*m; ++q)
				s.B()[0][q] = 0.0;
			std::vector<double> before = s.values;
			EXPECT_EQ(zepmk_btridiag_LU(N, m, s.A(), s.B(), s.C()), 1);
			for (std::size_t q = 0; q < before.size(); ++q) {
				// Skips the index range of B_0, which may be changed by the attempt. For N = 6 and
				// m = 2 these are the values 24 to 27; everything else must be as before.
				if (q >= static_cast<std::size_t>(N*m*m) && q < static_cast<std::size_t>((N + 1)*m*m))
					continue; // B_0
				EXPECT_EQ(s.values[q], before[q]);
			}
			BTSystem t(rng, N, m, true, false);
			for (int q = 0; q < m*m; ++q)
				t.B()[0][q] = 0.0;
			std::vector<int64_t> p(N*m);
			EXPECT_EQ(zepmk_btridiag_LU_pivot(N, m, t.A(), t.B(), t.C(), p.data()), 1);
		}
		// a block row that becomes singular only through the reduction B_k - A_k*C'_(k-1):
		// A_k has only its first column, so the first column of the reduced block is exactly 0
		for (int row : { 1, 3, N - 1 }) {
			for (bool pivot : { false, true }) {
				BTSystem s(rng, N, m, false, false);
				// Storage is by columns, so starting at q = m leaves the first column and clears
				// the rest. For m = 1 the loop does nothing, as the block is a single value.
				for (int q = m; q < m*m; ++q)
					s.A()[row][q] = 0.0;
				// A trial factorisation of a copy yields the reduced C block of the row above.
				// That block depends only on the rows above, so it stays the same when B of this
				// row is changed afterwards.
				BTSystem f = s;
				std::vector<int64_t> p(N*m);
				ASSERT_EQ(pivot ? zepmk_btridiag_LU_pivot(N, m, f.A(), f.B(), f.C(), p.data())
								: zepmk_btridiag_LU(N, m, f.A(), f.B(), f.C()), 0);
				const double c00 = f.C()[row - 1][0]; // reduced upper block of the row above
				// Sets the first column of B_k to the first column of A_k times c00, which is
				// exactly what the reduction subtracts. The reduced block then has a zero column,
				// while B_k itself is not zero.
				for (int i = 0; i < m; ++i)
					s.B()[row][i] = s.A()[row][i]*c00;
				int res = pivot ? zepmk_btridiag_LU_pivot(N, m, s.A(), s.B(), s.C(), p.data())
								: zepmk_btridiag_LU(N, m, s.A(), s.B(), s.C());
				// Block rows are counted from 1 in the result, so a failure in the last row, index
				// 5, gives 6.
				EXPECT_EQ(res, row + 1) << "m=" << m << " row=" << row << " pivot=" << pivot;
			}
		}
	}
}

TEST(BlockTridiagKernels, ScalarProductIgnoresCorners) {
	const int N = 5;
	std::vector<double> M(3*N);
	// The values run from 1 to 15, so A_0 = 1 and the last C, 15, are nonzero and would show up if
	// they were used. The first result is 6*1 + 11*(-2) = -16, the last one 5*(-4) + 10*5 = 30.
	for (int k = 0; k < 3*N; ++k)
		M[k] = 1.0 + k;
	std::vector<double> x = { 1, -2, 3, -4, 5 }, y(N);
	zepmk_tridiag_vec_mult(N, M.data(), x.data(), y.data());
	const double * A = M.data(), * B = A + N, * C = B + N;
	EXPECT_DOUBLE_EQ(y[0], B[0]*x[0] + C[0]*x[1]);
	for (int k = 1; k < N - 1; ++k)
		EXPECT_DOUBLE_EQ(y[k], A[k]*x[k-1] + B[k]*x[k] + C[k]*x[k+1]);
	EXPECT_DOUBLE_EQ(y[N-1], A[N-1]*x[N-2] + B[N-1]*x[N-1]);

	// A single row has no neighbours, so the two 9s must be left out and 2*3 = 6 remains.
	std::vector<double> M1 = { 9, 2, 9 }, x1 = { 3 }, y1(1);
	zepmk_tridiag_vec_mult(1, M1.data(), x1.data(), y1.data());
	EXPECT_DOUBLE_EQ(y1[0], 6.0);
}

// ---- sparse kernels ----

namespace {

// A small independent model of the format: the elements of row i are at the positions ia[i] up to,
// but not including, ia[i+1], with column numbers in ja and values in v. The tests pass these
// arrays directly to the kernels.
struct CSR {
	unsigned int n = 0;
	std::vector<unsigned int> ia, ja;
	std::vector<double> v;

	/*! Pattern from a dense matrix's structure (plus the diagonal). */
	static CSR fromDense(const Dense & d) {
		CSR c;
		c.n = static_cast<unsigned int>(d.n);
		// The leading 0 is the start of row 0. After each row the running element count is
		// appended, so ia ends up with n + 1 entries and a row without elements would repeat the
		// previous one.
		c.ia.push_back(0);
		for (std::size_t i = 0; i < d.n; ++i) {
			// Going through j in ascending order keeps the columns of a row sorted. The diagonal
			// is stored even when its value is 0, so that each row has a diagonal position.
			for (std::size_t j = 0; j < d.n; ++j)
				if (d(i, j) != 0.0 || i == j) {
					c.ja.push_back(static_cast<unsigned int>(j));
					c.v.push_back(d(i, j));
				}
			c.ia.push_back(static_cast<unsigned int>(c.ja.size()));
		}
		return c;
	}

	// Linear search in one row. A missing element reads as 0 and cannot be told from a stored
	// zero; has() answers that question.
	double at(unsigned int i, unsigned int j) const {
		for (unsigned int k = ia[i]; k < ia[i+1]; ++k)
			if (ja[k] == j)
				return v[k];
		return 0.0;
	}
	bool has(unsigned int i, unsigned int j) const {
		for (unsigned int k = ia[i]; k < ia[i+1]; ++k)
			if (ja[k] == j)
				return true;
		return false;
	}
};

Dense randomTridiagonal(std::mt19937 & rng, std::size_t n) {
	std::uniform_real_distribution<double> dist(-1.0, 1.0);
	Dense d(n);
	for (std::size_t i = 0; i < n; ++i) {
		// The diagonal is at least 3, the two neighbours together at most 2 in magnitude. This
		// keeps elimination without pivoting stable. For n = 1 only the diagonal is set.
		d(i, i) = 4.0 + dist(rng);
		if (i > 0)
			d(i, i - 1) = dist(rng);
		if (i + 1 < n)
			d(i, i + 1) = dist(rng);
	}
	return d;
}

// Builds the column-wise index by asking has() for each position, which is slow but independent of
// the library's own conversion. Row numbers come out ascending within each column, and iaT[j + 1]
// is the number of elements up to and including column j.
void transposedIndex(const CSR & c, std::vector<unsigned int> & iaT, std::vector<unsigned int> & jaT) {
	iaT.assign(c.n + 1, 0);
	jaT.clear();
	for (unsigned int j = 0; j < c.n; ++j) {
		for (unsigned int i = 0; i < c.n; ++i)
			if (c.has(i, j))
				jaT.push_back(i);
		iaT[j + 1] = static_cast<unsigned int>(jaT.size());
	}
}

} // namespace

TEST(SparseKernels, CSRProductAndEmptyRow) {
	std::mt19937 rng(20);
	Dense d = randomTridiagonal(rng, 7);
	// Breaks the symmetry, so a product that confused rows and columns would be noticed.
	d(2, 6) = 0.5; // unsymmetric extra element
	CSR c = CSR::fromDense(d);
	std::vector<double> x = testref::randomVector(rng, 7), r(7);
	zepmk_spmat_csr_multiply(c.n, c.v.data(), c.ia.data(), c.ja.data(), x.data(), r.data());
	EXPECT_LT(testref::relDiff(r, testref::multiply(d, x)), 1e-15);

	// row 1 without elements
	std::vector<unsigned int> ia = { 0, 1, 1, 2 }, ja = { 0, 2 };
	// The equal neighbours ia[1] and ia[2] mark row 1 as empty. Its result starts at 9 and must
	// become 0, and the other rows give 2*1 and 3*1.
	std::vector<double> v = { 2.0, 3.0 }, x3 = { 1, 1, 1 }, r3(3, 9.0);
	zepmk_spmat_csr_multiply(3, v.data(), ia.data(), ja.data(), x3.data(), r3.data());
	EXPECT_EQ(r3, (std::vector<double>{ 2.0, 0.0, 3.0 }));

	// block form with m = 1 is the scalar product
	std::vector<double> rb(7);
	zepmk_blockspmat_csr_multiply(c.n, 1, c.v.data(), c.ia.data(), c.ja.data(), x.data(), rb.data());
	EXPECT_EQ(rb, r);
}

TEST(SparseKernels, ILUExactOnTridiagonalPattern) {
	std::mt19937 rng(21);
	for (std::size_t n : { 1u, 2u, 5u, 40u }) {
		Dense d = randomTridiagonal(rng, n);
		CSR c = CSR::fromDense(d);
		std::vector<double> b = testref::randomVector(rng, n);
		std::vector<double> ref = testref::solve(d, b);

		CSR s = c;
		// Factorises in place without any fill-in. For a tridiagonal pattern none arises, so the
		// solution must agree with the dense one, also for n = 1, where there is nothing to
		// eliminate.
		zepmk_spmat_csr_ilu_symm(s.n, s.ia.data(), s.ja.data(), s.v.data());
		std::vector<double> x = b;
		zepmk_spmat_csr_backsolve(s.n, s.ia.data(), s.ja.data(), s.v.data(), x.data());
		EXPECT_LT(testref::relDiff(x, ref), 1e-12) << "n=" << n;

		// asymmetric variant with the transposed index: same factors
		CSR a = c;
		std::vector<unsigned int> iaT, jaT;
		transposedIndex(a, iaT, jaT);
		// The asymmetric kernel additionally needs to know which rows have an element in a column,
		// hence the transposed index. On this symmetric pattern its factors must equal those of
		// the symmetric kernel without tolerance.
		zepmk_spmat_csr_ilu_asymm(a.n, a.ia.data(), a.ja.data(), iaT.data(), jaT.data(), a.v.data());
		EXPECT_EQ(a.v, s.v);
	}
}

TEST(SparseKernels, ILUOfDiagonalMatrixAndDroppedFillIn) {
	// diagonal: values unchanged, solution divides
	{
		std::vector<unsigned int> ia = { 0, 1, 2, 3 }, ja = { 0, 1, 2 };
		std::vector<double> v = { 2.0, 4.0, 8.0 }, orig = v, b = { 2, 2, 2 };
		// With no off-diagonal elements the factor keeps the diagonal values, and the solve
		// divides by them: 2/2, 2/4 and 2/8.
		zepmk_spmat_csr_ilu_symm(3, ia.data(), ja.data(), v.data());
		EXPECT_EQ(v, orig);
		zepmk_spmat_csr_backsolve(3, ia.data(), ja.data(), v.data(), b.data());
		EXPECT_EQ(b, (std::vector<double>{ 1.0, 0.5, 0.25 }));
	}
	// arrow pattern (row and column 0 full): LU needs fill-in, which is dropped;
	// L*U equals A on the pattern
	{
		const std::size_t n = 5;
		std::mt19937 rng(22);
		std::uniform_real_distribution<double> dist(0.1, 1.0);
		Dense d(n);
		for (std::size_t i = 0; i < n; ++i) {
			// Rows 1 to 4 store only column 0 and their diagonal. Eliminating column 0 would
			// therefore create elements at all the other positions of these rows, which the
			// pattern cannot hold.
			d(i, i) = 5.0;
			if (i > 0) {
				d(0, i) = dist(rng);
				d(i, 0) = dist(rng);
			}
		}
		CSR c = CSR::fromDense(d);
		CSR f = c;
		zepmk_spmat_csr_ilu_symm(f.n, f.ia.data(), f.ja.data(), f.v.data());
		// L (with diagonal) at and left of the diagonal, unit U right of it
		bool someFillDiffers = false;
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int j = 0; j < n; ++j) {
				double s = 0;
				// Products beyond min(i, j) vanish, since L is zero right of the diagonal and U
				// below it.
				for (unsigned int k = 0; k <= std::min(i, j); ++k) {
					double l = f.at(i, k);
					// The unit diagonal of U is not stored; that position in f holds the diagonal
					// of L, so 1 has to be inserted here.
					double u = (k == j) ? 1.0 : f.at(k, j);
					s += l*u;
				}
				// On the pattern the product must reproduce the matrix. Elsewhere the dropped fill
				// shows: at (1,2) the product is d(1,0)*d(0,2)/5, at least 0.1*0.1/5 = 0.002,
				// although d is 0 there.
				if (c.has(i, j))
					EXPECT_NEAR(s, d(i, j), 1e-13) << i << "," << j;
				else if (std::fabs(s) > 1e-12)
					someFillDiffers = true;
			}
		// Makes sure that the example really has dropped elements; otherwise it would test no more
		// than the tridiagonal case.
		EXPECT_TRUE(someFillDiffers);
	}
}

TEST(SparseKernels, EIDWithPaddingEqualsCSR) {
	std::mt19937 rng(23);
	const unsigned int n = 12;
	Dense d = randomTridiagonal(rng, n);
	CSR c = CSR::fromDense(d);
	for (unsigned int e : { 3u, 4u, 5u, 7u }) {
		// EID rows padded by repeating the last index, padding values 0
		std::vector<unsigned int> index(n*e);
		std::vector<double> values(n*e, 0.0);
		for (unsigned int i = 0; i < n; ++i) {
			unsigned int s = 0;
			// k runs through the row's elements and s through the slots, so s ends at the number
			// of elements and the padding can start there.
			for (unsigned int k = c.ia[i]; k < c.ia[i+1]; ++k, ++s) {
				index[i*e + s] = c.ja[k];
				values[i*e + s] = c.v[k];
			}
			// Reading slot s - 1 is valid because each row has at least its diagonal. For e = 4,
			// row 0 gets the columns 0, 1, 1, 1 and its last two values stay 0.
			for (; s < e; ++s)
				index[i*e + s] = index[i*e + s - 1];
		}
		std::vector<double> x = testref::randomVector(rng, n), r1(n), r2(n), r3(n);
		zepmk_spmat_csr_multiply(n, c.v.data(), c.ia.data(), c.ja.data(), x.data(), r1.data());
		zepmk_spmat_eid_multiply(n, e, index.data(), values.data(), x.data(), r2.data());
		zepmk_blockspmat_eid_multiply(n, e, 1, index.data(), values.data(), x.data(), r3.data());
		EXPECT_LT(testref::relDiff(r2, r1), 1e-15);
		EXPECT_EQ(r3, r2);

		CSR f = c;
		zepmk_spmat_csr_ilu_symm(f.n, f.ia.data(), f.ja.data(), f.v.data());
		std::vector<double> ev = values, ev2 = values;
		zepmk_spmat_eid_ilu(n, e, index.data(), ev.data());
		// The block kernels for factorising and solving take the block size before the elements
		// per row, while the block product takes them the other way round. Both are integers, so
		// the compiler does not notice an exchange.
		zepmk_blockspmat_eid_ilu(n, 1, e, index.data(), ev2.data());
		EXPECT_EQ(ev, ev2);
		// Compares slot by slot: the stored elements of a row come first in the same order, so
		// slot s corresponds to the CSR position k. The padding slots are not looked at.
		for (unsigned int i = 0; i < n; ++i) {
			unsigned int s = 0;
			for (unsigned int k = f.ia[i]; k < f.ia[i+1]; ++k, ++s)
				EXPECT_DOUBLE_EQ(ev[i*e + s], f.v[k]);
		}
		std::vector<double> b = testref::randomVector(rng, n), xb = b, xe = b, xe2 = b;
		zepmk_spmat_csr_backsolve(n, f.ia.data(), f.ja.data(), f.v.data(), xb.data());
		zepmk_spmat_eid_backsolve(n, e, index.data(), ev.data(), xe.data());
		zepmk_blockspmat_eid_backsolve(n, 1, e, index.data(), ev.data(), xe2.data());
		EXPECT_LT(testref::relDiff(xe, xb), 1e-14);
		EXPECT_EQ(xe2, xe);
	}
}

TEST(SparseKernels, UnrolledEIDProductsEqualGenericLoop) {
	std::mt19937 rng(24);
	const unsigned int n = 30;
	// Columns are drawn freely, so a row may name a column twice or out of order. The product just
	// adds up all slots, and the reference loop treats repeats in the same way.
	std::uniform_int_distribution<unsigned int> col(0, n - 1);
	for (unsigned int e : { 5u, 7u, 10u, 14u, 15u }) {
		std::vector<unsigned int> index(n*e);
		for (unsigned int & q : index)
			q = col(rng);
		std::vector<double> values = testref::randomVector(rng, n*e);
		std::vector<double> x = testref::randomVector(rng, n), r(n), ref(n, 0.0);
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int s = 0; s < e; ++s)
				ref[i] += values[i*e + s]*x[index[i*e + s]];
		zepmk_spmat_eid_multiply(n, e, index.data(), values.data(), x.data(), r.data());
		EXPECT_LT(testref::relDiff(r, ref), 1e-14) << "e=" << e;
	}
	for (unsigned int m : { 2u, 3u, 4u }) {
		for (unsigned int e : { 3u, 5u, 7u }) {
			std::vector<unsigned int> index(n*e);
			for (unsigned int & q : index)
				q = col(rng);
			std::vector<double> values = testref::randomVector(rng, n*e*m*m);
			std::vector<double> x = testref::randomVector(rng, n*m), r(n*m), ref(n*m, 0.0);
			for (unsigned int i = 0; i < n; ++i)
				for (unsigned int s = 0; s < e; ++s) {
					// Blocks are numbered by slot and take m*m values each. For m = 2 and e = 3,
					// slot 2 of row 1 is block 5 and starts at value 20.
					const double * B = &values[(i*e + s)*m*m];
					for (unsigned int a = 0; a < m; ++a)
						for (unsigned int b = 0; b < m; ++b)
							ref[i*m + a] += B[a + b*m]*x[index[i*e + s]*m + b];
				}
			zepmk_blockspmat_eid_multiply(n, e, m, index.data(), values.data(), x.data(), r.data());
			EXPECT_LT(testref::relDiff(r, ref), 1e-14) << "m=" << m << " e=" << e;
		}
	}
}

TEST(SparseKernels, BlockEIDILUExactOnBlockTridiagonalPattern) {
	std::mt19937 rng(25);
	const unsigned int n = 9, e = 4; // three blocks per row, padded to four
	for (unsigned int m : { 2u, 3u }) {
		const unsigned int m2 = m*m;
		std::vector<unsigned int> index(n*e);
		std::vector<double> values(n*e*m2, 0.0);
		Dense full(n*m);
		std::uniform_real_distribution<double> dist(-1.0, 1.0);
		for (unsigned int i = 0; i < n; ++i) {
			std::vector<unsigned int> cols;
			// Inner rows have three blocks, the first and last row two, so one or two slots per
			// row remain as padding.
			if (i > 0)
				cols.push_back(i - 1);
			cols.push_back(i);
			if (i + 1 < n)
				cols.push_back(i + 1);
			for (unsigned int s = 0; s < e; ++s) {
				// A padding slot repeats the last column and is skipped before any value is
				// written, so its block stays zero and adds nothing to the product.
				index[i*e + s] = s < cols.size() ? cols[s] : cols.back();
				if (s >= cols.size())
					continue;
				double * B = &values[(i*e + s)*m2];
				for (unsigned int q = 0; q < m2; ++q)
					B[q] = dist(rng);
				// Only the diagonal block is boosted. The 4*m exceeds the sum of the other
				// elements in a row, at most 3*m - 1, so the factorisation needs no interchanges
				// between blocks.
				if (cols[s] == i)
					for (unsigned int a = 0; a < m; ++a)
						B[a + a*m] += 4.0*m;
				for (unsigned int a = 0; a < m; ++a)
					for (unsigned int b = 0; b < m; ++b)
						full(i*m + a, cols[s]*m + b) = B[a + b*m];
			}
		}
		std::vector<double> b = testref::randomVector(rng, n*m);
		std::vector<double> ref = testref::solve(full, b);

		std::vector<double> r(n*m);
		// Feeds the dense solution into the sparse product, which has to return b. This confirms
		// that the padded arrays and the dense matrix describe the same system before the
		// factorisation is judged.
		zepmk_blockspmat_eid_multiply(n, e, m, index.data(), values.data(), ref.data(), r.data());
		EXPECT_LT(testref::relDiff(r, b), 1e-12);

		std::vector<double> f = values;
		// A block-tridiagonal pattern has no fill-in at block level, so the incomplete
		// factorisation is complete here and the solve can be compared with the dense reference.
		zepmk_blockspmat_eid_ilu(n, m, e, index.data(), f.data());
		std::vector<double> x = b;
		zepmk_blockspmat_eid_backsolve(n, m, e, index.data(), f.data(), x.data());
		EXPECT_LT(testref::relDiff(x, ref), 1e-12) << "m=" << m;

		// block size 4 is not served: values stay
		std::vector<double> v4(n*e*16, 1.5), v4orig = v4;
		zepmk_blockspmat_eid_ilu(n, 4, e, index.data(), v4.data());
		EXPECT_EQ(v4, v4orig);
	}
}
