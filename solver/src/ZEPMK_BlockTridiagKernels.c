/*
 * Solves tridiagonal and block-tridiagonal systems that carry one extra corner entry in the first
 * and last row, by factorising in place and then sweeping a right-hand side down and up. The
 * diagonal factors belong to L, while the upper blocks are multiplied by the inverted diagonal, so
 * U has a unit diagonal; the backsolve functions rely on exactly this split. A caller therefore
 * factorises first, checks for 0, and passes the same arrays, and the pivots where used, to the
 * matching backsolve. With m = 1 the block functions hand over to the scalar ones.
 */
#include "ZEPMK_BlockTridiagKernels.h"

#include <stddef.h>

#include "ZEPMK_DenseKernels.h"

/* ---- scalar tridiagonal ---- */

int zepmk_tridiag_LU(int N, double * M) {
	double * A = M;
	double * B = M + N;
	double * C = M + 2*(size_t)N;
	if (B[0] == 0.0)
		return 1;
	/* Row 0 is scaled to a unit diagonal, corner included. With B[0]=2, C[0]=4, A[0]=6 this leaves
	   C[0]=2 and A[0]=3; A[1]=1, B[1]=5, C[1]=9 then give B[1]=5-1*2=3 and C[1]=(9-1*3)/3=2. */
	C[0] = C[0]/B[0];
	A[0] = A[0]/B[0];
	B[1] = B[1] - A[1]*C[0];
	if (B[1] == 0.0)
		return 2;
	C[1] = (C[1] - A[1]*A[0])/B[1];
	for (int k = 2; k < N - 1; ++k) {
		B[k] = B[k] - A[k]*C[k-1];
		if (B[k] == 0.0)
			return k + 1;
		C[k] = C[k]/B[k];
	}
	/* Removing the corner at column N-3 with row N-3 leaves a term at column N-2, so A[N-1] must
	   be corrected before it is used on B[N-1]. N >= 4 keeps row N-3 from being row 0, which has a
	   second upper entry. */
	A[N-1] = A[N-1] - C[N-3]*C[N-1];
	B[N-1] = B[N-1] - A[N-1]*C[N-2];
	if (B[N-1] == 0.0)
		return N;
	return 0;
}

/* The downward sweep divides by B[k]; the upward sweep needs no division because U has a unit
   diagonal. */
void zepmk_tridiag_backsolve(int N, const double * M, double * x) {
	const double * A = M;
	const double * B = M + N;
	const double * C = M + 2*(size_t)N;
	x[0] = x[0]/B[0];
	for (int k = 1; k < N - 1; ++k)
		x[k] = (x[k] - A[k]*x[k-1])/B[k];
	x[N-1] = (x[N-1] - A[N-1]*x[N-2] - C[N-1]*x[N-3])/B[N-1];
	for (int k = N - 2; k > 0; --k)
		x[k] = x[k] - C[k]*x[k+1];
	/* Row 0 has two upper entries, so x[1] and x[2] must both be final; the loop above stops at
	   row 1 for that reason. */
	x[0] = x[0] - C[0]*x[1] - A[0]*x[2];
}

void zepmk_tridiag_vec_mult(int N, const double * M, const double * x, double * y) {
	if (N <= 0)
		return;
	const double * A = M;
	const double * B = M + N;
	const double * C = M + 2*(size_t)N;
	if (N == 1) {
		y[0] = B[0]*x[0];
		return;
	}
	y[0] = B[0]*x[0] + C[0]*x[1];
	for (int k = 1; k < N - 1; ++k)
		y[k] = A[k]*x[k-1] + B[k]*x[k] + C[k]*x[k+1];
	y[N-1] = A[N-1]*x[N-2] + B[N-1]*x[N-1];
}

/* ---- block size dispatch of the unpivoted block operations ---- */

static int blk_LU(int m, double * X) {
	/* The dense kernels signal a zero pivot by a nonzero code that does not name the row; callers
	   test only for nonzero and return their own block row number. */
	switch (m) {
		case 2 : return zepmk_dense_LU2(X);
		case 3 : return zepmk_dense_LU3(X);
		case 4 : return zepmk_dense_LU4(X);
		default : return zepmk_dense_LU(m, X);
	}
}

/* X := LU^-1 * X */
static void blk_inv_mult(int m, const double * LU, double * X) {
	switch (m) {
		case 2 : zepmk_dense_inverse_mult2(LU, X); return;
		case 3 : zepmk_dense_inverse_mult3(LU, X); return;
		case 4 : zepmk_dense_inverse_mult4(LU, X); return;
		default : zepmk_dense_inverse_mult(m, LU, X); return;
	}
}

/* X := X - Y*Z */
static void blk_mat_mult_sub(int m, const double * Y, const double * Z, double * X) {
	switch (m) {
		case 2 : zepmk_dense_mat_mult_sub2(Y, Z, X); return;
		case 3 : zepmk_dense_mat_mult_sub3(Y, Z, X); return;
		case 4 : zepmk_dense_mat_mult_sub4(Y, Z, X); return;
		default : zepmk_dense_mat_mult_sub(m, Y, Z, X); return;
	}
}

/* x := LU^-1 * x */
static void blk_backsolve(int m, const double * LU, double * x) {
	switch (m) {
		case 2 : zepmk_dense_backsolve2(LU, x); return;
		case 3 : zepmk_dense_backsolve3(LU, x); return;
		case 4 : zepmk_dense_backsolve4(LU, x); return;
		default : zepmk_dense_backsolve(m, LU, x); return;
	}
}

/* y := y - Y*x */
static void blk_vec_mult_sub(int m, const double * Y, const double * x, double * y) {
	switch (m) {
		case 2 : zepmk_dense_vec_mult_sub2(Y, x, y); return;
		case 3 : zepmk_dense_vec_mult_sub3(Y, x, y); return;
		case 4 : zepmk_dense_vec_mult_sub4(Y, x, y); return;
		default : zepmk_dense_vec_mult_sub(m, Y, x, y); return;
	}
}

/* ---- block factorisations ---- */

int zepmk_btridiag_LU(int N, int m, double * const * A, double * const * B, double * const * C) {
	if (m == 1)
		return zepmk_tridiag_LU(N, A[0]);
	if (blk_LU(m, B[0]) != 0)
		return 1;
	blk_inv_mult(m, B[0], C[0]);
	/* The corner A[0] lies right of the diagonal and so belongs to U: it takes the same inverse as
	   C[0]. */
	blk_inv_mult(m, B[0], A[0]);

	blk_mat_mult_sub(m, A[1], C[0], B[1]);
	if (blk_LU(m, B[1]) != 0)
		return 2;
	blk_mat_mult_sub(m, A[1], A[0], C[1]); /* corner A_0 couples into block row 1 */
	blk_inv_mult(m, B[1], C[1]);

	for (int k = 2; k < N - 1; ++k) {
		blk_mat_mult_sub(m, A[k], C[k-1], B[k]);
		if (blk_LU(m, B[k]) != 0)
			return k + 1;
		blk_inv_mult(m, B[k], C[k]);
	}

	blk_mat_mult_sub(m, C[N-1], C[N-3], A[N-1]); /* corner C_(N-1) */
	blk_mat_mult_sub(m, A[N-1], C[N-2], B[N-1]);
	if (blk_LU(m, B[N-1]) != 0)
		return N;
	return 0;
}

/* Rows are swapped only inside a diagonal block, so a singular diagonal block ends the
   factorisation even where the whole matrix is regular. Block row k owns m entries of p from k*m
   on, for example p[6] to p[8] for k = 2 and m = 3. With m = 1, p is not touched. */
int zepmk_btridiag_LU_pivot(int N, int m, double * const * A, double * const * B, double * const * C, int64_t * p) {
	if (m == 1)
		return zepmk_btridiag_LU(N, m, A, B, C);
	const size_t sm = (size_t)m;
	if (zepmk_dense_LU_pivot(m, B[0], p) != 0)
		return 1;
	zepmk_dense_inverse_mult_pivot(m, B[0], p, C[0]);
	zepmk_dense_inverse_mult_pivot(m, B[0], p, A[0]);

	zepmk_dense_mat_mult_sub(m, A[1], C[0], B[1]);
	if (zepmk_dense_LU_pivot(m, B[1], p + sm) != 0)
		return 2;
	zepmk_dense_mat_mult_sub(m, A[1], A[0], C[1]);
	zepmk_dense_inverse_mult_pivot(m, B[1], p + sm, C[1]);

	for (int k = 2; k < N - 1; ++k) {
		zepmk_dense_mat_mult_sub(m, A[k], C[k-1], B[k]);
		if (zepmk_dense_LU_pivot(m, B[k], p + (size_t)k*sm) != 0)
			return k + 1;
		zepmk_dense_inverse_mult_pivot(m, B[k], p + (size_t)k*sm, C[k]);
	}

	zepmk_dense_mat_mult_sub(m, C[N-1], C[N-3], A[N-1]);
	zepmk_dense_mat_mult_sub(m, A[N-1], C[N-2], B[N-1]);
	if (zepmk_dense_LU_pivot(m, B[N-1], p + (size_t)(N-1)*sm) != 0)
		return N;
	return 0;
}

/* ---- block solutions ---- */

void zepmk_btridiag_backsolve(int N, int m, double * const * A, double * const * B, double * const * C, double * x) {
	if (m == 1) {
		zepmk_tridiag_backsolve(N, A[0], x);
		return;
	}
	const size_t sm = (size_t)m;
	blk_backsolve(m, B[0], x);
	for (int k = 1; k < N - 1; ++k) {
		double * xk = x + (size_t)k*sm;
		blk_vec_mult_sub(m, A[k], xk - sm, xk);
		blk_backsolve(m, B[k], xk);
	}
	double * xl = x + (size_t)(N-1)*sm;
	blk_vec_mult_sub(m, A[N-1], xl - sm, xl);
	/* Block row N-3 is already final in the downward sweep, so the corner can be taken off here,
	   before the last diagonal block is solved. */
	blk_vec_mult_sub(m, C[N-1], xl - 2*sm, xl);
	blk_backsolve(m, B[N-1], xl);

	for (int k = N - 2; k > 0; --k) {
		double * xk = x + (size_t)k*sm;
		blk_vec_mult_sub(m, C[k], xk + sm, xk);
	}
	blk_vec_mult_sub(m, C[0], x + sm, x);
	blk_vec_mult_sub(m, A[0], x + 2*sm, x);
}

/* The lower blocks were left in their unswapped row order. They are therefore subtracted from xk
   first, and the dense backsolve then applies the swaps of block k to the result. */
void zepmk_btridiag_backsolve_pivot(int N, int m, double * const * A, double * const * B, double * const * C,
									const int64_t * p, double * x)
{
	if (m == 1) {
		zepmk_tridiag_backsolve(N, A[0], x);
		return;
	}
	const size_t sm = (size_t)m;
	zepmk_dense_backsolve_pivot(m, B[0], p, x);
	for (int k = 1; k < N - 1; ++k) {
		double * xk = x + (size_t)k*sm;
		zepmk_dense_vec_mult_sub(m, A[k], xk - sm, xk);
		zepmk_dense_backsolve_pivot(m, B[k], p + (size_t)k*sm, xk);
	}
	double * xl = x + (size_t)(N-1)*sm;
	zepmk_dense_vec_mult_sub(m, A[N-1], xl - sm, xl);
	zepmk_dense_vec_mult_sub(m, C[N-1], xl - 2*sm, xl);
	zepmk_dense_backsolve_pivot(m, B[N-1], p + (size_t)(N-1)*sm, xl);

	for (int k = N - 2; k > 0; --k) {
		double * xk = x + (size_t)k*sm;
		zepmk_dense_vec_mult_sub(m, C[k], xk + sm, xk);
	}
	zepmk_dense_vec_mult_sub(m, C[0], x + sm, x);
	zepmk_dense_vec_mult_sub(m, A[0], x + 2*sm, x);
}
