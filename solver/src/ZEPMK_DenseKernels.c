/*
 * Factorises dense matrices in place, solves with the factors for a vector or for every column of
 * a matrix, and forms matrix and vector products. Matrices are column-major: element (i, j) of an
 * n x n matrix is at i + j*n. Both LU families leave U on and above the diagonal and L below it,
 * with L's unit diagonal not stored. The pivoting family also records row swaps, so its factors
 * belong with its own backsolve. Solving divides by the diagonal of U, so the factorisation must
 * have returned 0 first.
 */
#include "ZEPMK_DenseKernels.h"

#include <math.h>
#include <stddef.h>

/* ---- pivoting family (generic size) ---- */

int zepmk_dense_LU_pivot(int n, double * A, int64_t * p) {
	if (n <= 0)
		return 0;
	const size_t sn = (size_t)n;
	for (int k = 0; k < n; ++k) {
		double * colk = A + (size_t)k*sn;
		/* first row of largest magnitude wins, the diagonal keeps ties */
		int l = k;
		double vmax = fabs(colk[k]);
		for (int i = k + 1; i < n; ++i) {
			double v = fabs(colk[i]);
			if (v > vmax) {
				vmax = v;
				l = i;
			}
		}
		/* p[k] is a 0-based row, never below k, and is stored even when nothing is swapped. A
		   first column (1, -4, 3) gives p[0] = 1. */
		p[k] = l;
		/* A largest magnitude of 0 means the column is zero from the diagonal down. The result is
		   1-based so that 0 can mean success; by then the earlier columns are already overwritten. */
		if (colk[l] == 0.0)
			return k + 1;
		if (l != k) {
			/* The whole row is swapped, including the multipliers already stored to the left. L
			   thus ends in its final row order, and the backsolve can do all swaps before it
			   eliminates. */
			for (int j = 0; j < n; ++j) {
				double * colj = A + (size_t)j*sn;
				double t = colj[k];
				colj[k] = colj[l];
				colj[l] = t;
			}
		}
		/* The last pivot only needs the zero test; there are no rows below it to eliminate. */
		if (k == n - 1)
			break;
		double r = 1.0/colk[k];
		for (int i = k + 1; i < n; ++i)
			colk[i] *= r;
		for (int j = k + 1; j < n; ++j) {
			double * colj = A + (size_t)j*sn;
			double akj = colj[k];
			/* A zero factor would subtract nothing from this column, so the inner loop is skipped. */
			if (akj == 0.0)
				continue;
			for (int i = k + 1; i < n; ++i)
				colj[i] -= akj*colk[i];
		}
	}
	return 0;
}

/* For rows (1, 3) and (2, 4) the factorisation gives p = {1, 1} and LU = {2, 0.5, 4, 1}. With b =
   (5, 8), the swap gives (8, 5), the forward step 5 - 0.5*8 = 1, then b[1] = 1/1 = 1 and b[0] = (8
   - 4*1)/2 = 2. */
void zepmk_dense_backsolve_pivot(int n, const double * LU, const int64_t * p, double * b) {
	if (n <= 0)
		return;
	const size_t sn = (size_t)n;
	/* Swaps must run in ascending k, the order in which they were made, as a later one may move a
	   row that an earlier one placed. */
	for (int k = 0; k < n; ++k) {
		int64_t l = p[k];
		if (l != k) {
			double t = b[k];
			b[k] = b[l];
			b[l] = t;
		}
	}
	for (int j = 0; j < n - 1; ++j) {
		const double * colj = LU + (size_t)j*sn;
		double bj = b[j];
		for (int i = j + 1; i < n; ++i)
			b[i] -= colj[i]*bj;
	}
	for (int j = n - 1; j > 0; --j) {
		const double * colj = LU + (size_t)j*sn;
		b[j] /= colj[j];
		double bj = b[j];
		for (int i = 0; i < j; ++i)
			b[i] -= colj[i]*bj;
	}
	/* Row 0 has nothing above it to update, so only its division is left. */
	b[0] /= LU[0];
}

/* Forms LU^-1 * B without an explicit inverse, by solving for each column of B in place. */
void zepmk_dense_inverse_mult_pivot(int n, const double * LU, const int64_t * p, double * B) {
	for (int j = 0; j < n; ++j)
		zepmk_dense_backsolve_pivot(n, LU, p, B + (size_t)j*(size_t)n);
}

/* ---- unpivoted family ---- */

int zepmk_dense_LU(int n, double * A) {
	if (n <= 0)
		return 0;
	const size_t sn = (size_t)n;
	for (int k = 0; k < n - 1; ++k) {
		for (int i = k + 1; i < n; ++i) {
			/* The pivot is final here: all updates from earlier columns have been made, and step k
			   changes only rows below k. */
			double akk = A[k + k*sn];
			/* Only an exact zero is caught; a tiny pivot passes and gives large multipliers.
			   Unlike the pivoting version, the code -2 does not tell which column failed. */
			if (akk == 0.0)
				return -2;
			double lik = A[i + k*sn] / akk;
			A[i + k*sn] = lik;
			for (int j = k + 1; j < n; ++j)
				A[i + j*sn] -= lik*A[k + j*sn];
		}
	}
	/* The loop stops before the last pivot, yet the backsolve divides by it too. For n = 1 this is
	   the only test. */
	if (A[(n - 1) + (n - 1)*sn] == 0.0)
		return -2;
	return 0;
}

/* A[1] becomes the multiplier and A[3] the second pivot: {2, 4, 1, 5} turns into {2, 2, 1, 3},
   since 4/2 = 2 and 5 - 2*1 = 3. */
int zepmk_dense_LU2(double * A) {
	if (A[0] == 0.0)
		return -2;
	A[1] = A[1]/A[0];
	A[3] = A[3] - A[1]*A[2];
	if (A[3] == 0.0)
		return -2;
	return 0;
}

/* The order matters, as each line uses finished factors. {2,4,6, 1,5,9, 3,7,20} gives A[1]=2,
   A[2]=3, A[4]=5-2*1=3, A[7]=7-2*3=1, A[5]=(9-3*1)/3=2 and A[8]=20-(3*3+2*1)=9. */
int zepmk_dense_LU3(double * A) {
	if (A[0] == 0.0)
		return -2;
	A[1] = A[1]/A[0];
	A[2] = A[2]/A[0];
	A[4] = A[4] - A[1]*A[3];
	if (A[4] == 0.0)
		return -2;
	A[7] = A[7] - A[1]*A[6];
	A[5] = (A[5] - A[2]*A[3])/A[4];
	A[8] = A[8] - (A[2]*A[6] + A[5]*A[7]);
	if (A[8] == 0.0)
		return -2;
	return 0;
}

/* The pivots are A[0], A[5], A[10] and A[15], each tested before anything is divided by it. For
   every pivot, the rest of its row in U and its column in L are finished before the next pivot is
   formed. */
int zepmk_dense_LU4(double * A) {
	if (A[0] == 0.0)
		return -2;
	A[1] = A[1]/A[0];
	A[2] = A[2]/A[0];
	A[3] = A[3]/A[0];
	A[5] = A[5] - A[1]*A[4];
	if (A[5] == 0.0)
		return -2;
	A[9]  = A[9]  - A[1]*A[8];
	A[13] = A[13] - A[1]*A[12];
	A[6] = (A[6] - A[2]*A[4])/A[5];
	A[7] = (A[7] - A[3]*A[4])/A[5];
	A[10] = A[10] - (A[2]*A[8] + A[6]*A[9]);
	if (A[10] == 0.0)
		return -2;
	A[14] = A[14] - (A[2]*A[12] + A[6]*A[13]);
	A[11] = (A[11] - (A[3]*A[8] + A[7]*A[9]))/A[10];
	A[15] = A[15] - (A[3]*A[12] + A[7]*A[13] + A[11]*A[14]);
	if (A[15] == 0.0)
		return -2;
	return 0;
}

/* Works row by row: the first loop uses entries of b above row i that L has already treated, the
   second one entries below it that are already solutions. The division by the diagonal happens
   only in the second loop. */
void zepmk_dense_backsolve(int n, const double * LU, double * b) {
	if (n <= 0)
		return;
	const size_t sn = (size_t)n;
	for (int i = 1; i < n; ++i) {
		double s = 0.0;
		for (int j = 0; j < i; ++j)
			s += LU[i + j*sn]*b[j];
		b[i] -= s;
	}
	for (int i = n - 1; i >= 0; --i) {
		double s = b[i];
		for (int j = i + 1; j < n; ++j)
			s -= LU[i + j*sn]*b[j];
		b[i] = s / LU[i + i*sn];
	}
}

/* With LU = {2, 2, 1, 3} and b = (4, 14): b[1] = 14 - 2*4 = 6, then 6/3 = 2, and b[0] = (4 -
   1*2)/2 = 1. */
void zepmk_dense_backsolve2(const double * LU, double * b) {
	b[1] -= LU[1]*b[0];
	b[1] /= LU[3];
	b[0] = (b[0] - LU[2]*b[1])/LU[0];
}

/* LU[1], LU[2] and LU[5] are the multipliers of L. b[1] must be updated before b[2] uses it, and
   the upward part runs from b[2] back to b[0]. */
void zepmk_dense_backsolve3(const double * LU, double * b) {
	b[1] -= LU[1]*b[0];
	b[2] -= LU[2]*b[0] + LU[5]*b[1];
	b[2] /= LU[8];
	b[1] = (b[1] - LU[7]*b[2])/LU[4];
	b[0] = (b[0] - (LU[3]*b[1] + LU[6]*b[2]))/LU[0];
}

/* The first three lines apply L from the top down, the other four solve with U from the bottom up;
   neither group can be reordered. */
void zepmk_dense_backsolve4(const double * LU, double * b) {
	b[1] -= LU[1]*b[0];
	b[2] -= LU[2]*b[0] + LU[6]*b[1];
	b[3] -= LU[3]*b[0] + LU[7]*b[1] + LU[11]*b[2];
	b[3] /= LU[15];
	b[2] = (b[2] - LU[14]*b[3])/LU[10];
	b[1] = (b[1] - (LU[9]*b[2] + LU[13]*b[3]))/LU[5];
	b[0] = (b[0] - (LU[4]*b[1] + LU[8]*b[2] + LU[12]*b[3]))/LU[0];
}

void zepmk_dense_inverse_mult(int n, const double * LU, double * B) {
	for (int j = 0; j < n; ++j)
		zepmk_dense_backsolve(n, LU, B + (size_t)j*(size_t)n);
}

/* The columns of B start 2 values apart, and each is an independent right-hand side. */
void zepmk_dense_inverse_mult2(const double * LU, double * B) {
	zepmk_dense_backsolve2(LU, B);
	zepmk_dense_backsolve2(LU, B + 2);
}

void zepmk_dense_inverse_mult3(const double * LU, double * B) {
	zepmk_dense_backsolve3(LU, B);
	zepmk_dense_backsolve3(LU, B + 3);
	zepmk_dense_backsolve3(LU, B + 6);
}

void zepmk_dense_inverse_mult4(const double * LU, double * B) {
	zepmk_dense_backsolve4(LU, B);
	zepmk_dense_backsolve4(LU, B + 4);
	zepmk_dense_backsolve4(LU, B + 8);
	zepmk_dense_backsolve4(LU, B + 12);
}

/* ---- matrix products ---- */

void zepmk_dense_mat_mult(int n, const double * A, const double * B, double * C) {
	if (n <= 0)
		return;
	const size_t sn = (size_t)n;
	/* C is cleared before A and B are read, so it must not overlap either of them. */
	for (size_t q = 0; q < sn*sn; ++q)
		C[q] = 0.0;
	/* The innermost loop runs down one column of A and of C, which are contiguous in memory. */
	for (size_t j = 0; j < sn; ++j) {
		double * cj = C + j*sn;
		for (size_t k = 0; k < sn; ++k) {
			const double * ak = A + k*sn;
			double bkj = B[k + j*sn];
			for (size_t i = 0; i < sn; ++i)
				cj[i] += ak[i]*bkj;
		}
	}
}

/* C keeps its contents and loses A*B. It must not overlap A or B, whose values are still read
   while C changes. */
void zepmk_dense_mat_mult_sub(int n, const double * A, const double * B, double * C) {
	if (n <= 0)
		return;
	const size_t sn = (size_t)n;
	for (size_t j = 0; j < sn; ++j) {
		double * cj = C + j*sn;
		for (size_t k = 0; k < sn; ++k) {
			const double * ak = A + k*sn;
			double bkj = B[k + j*sn];
			for (size_t i = 0; i < sn; ++i)
				cj[i] -= ak[i]*bkj;
		}
	}
}

/* element (i,j) of A*B for the fixed sizes */
#define ZEPMK_AB2(i,j) (A[(i)]*B[2*(j)] + A[(i)+2]*B[1+2*(j)])
#define ZEPMK_AB3(i,j) (A[(i)]*B[3*(j)] + A[(i)+3]*B[1+3*(j)] + A[(i)+6]*B[2+3*(j)])
#define ZEPMK_AB4(i,j) (A[(i)]*B[4*(j)] + A[(i)+4]*B[1+4*(j)] + A[(i)+8]*B[2+4*(j)] + A[(i)+12]*B[3+4*(j)])

/* A = {1, 2, 3, 4} and B = {5, 6, 7, 8} give C[0] = 1*5 + 3*6 = 23, C[1] = 34, C[2] = 1*7 + 3*8 =
   31 and C[3] = 46. C must be a separate array, as its first elements are written before the last
   ones are computed. */
void zepmk_dense_mat_mult2(const double * A, const double * B, double * C) {
	C[0] = ZEPMK_AB2(0,0); C[1] = ZEPMK_AB2(1,0);
	C[2] = ZEPMK_AB2(0,1); C[3] = ZEPMK_AB2(1,1);
}

void zepmk_dense_mat_mult3(const double * A, const double * B, double * C) {
	C[0] = ZEPMK_AB3(0,0); C[1] = ZEPMK_AB3(1,0); C[2] = ZEPMK_AB3(2,0);
	C[3] = ZEPMK_AB3(0,1); C[4] = ZEPMK_AB3(1,1); C[5] = ZEPMK_AB3(2,1);
	C[6] = ZEPMK_AB3(0,2); C[7] = ZEPMK_AB3(1,2); C[8] = ZEPMK_AB3(2,2);
}

void zepmk_dense_mat_mult4(const double * A, const double * B, double * C) {
	C[0]  = ZEPMK_AB4(0,0); C[1]  = ZEPMK_AB4(1,0); C[2]  = ZEPMK_AB4(2,0); C[3]  = ZEPMK_AB4(3,0);
	C[4]  = ZEPMK_AB4(0,1); C[5]  = ZEPMK_AB4(1,1); C[6]  = ZEPMK_AB4(2,1); C[7]  = ZEPMK_AB4(3,1);
	C[8]  = ZEPMK_AB4(0,2); C[9]  = ZEPMK_AB4(1,2); C[10] = ZEPMK_AB4(2,2); C[11] = ZEPMK_AB4(3,2);
	C[12] = ZEPMK_AB4(0,3); C[13] = ZEPMK_AB4(1,3); C[14] = ZEPMK_AB4(2,3); C[15] = ZEPMK_AB4(3,3);
}

void zepmk_dense_mat_mult_sub2(const double * A, const double * B, double * C) {
	C[0] -= ZEPMK_AB2(0,0); C[1] -= ZEPMK_AB2(1,0);
	C[2] -= ZEPMK_AB2(0,1); C[3] -= ZEPMK_AB2(1,1);
}

void zepmk_dense_mat_mult_sub3(const double * A, const double * B, double * C) {
	C[0] -= ZEPMK_AB3(0,0); C[1] -= ZEPMK_AB3(1,0); C[2] -= ZEPMK_AB3(2,0);
	C[3] -= ZEPMK_AB3(0,1); C[4] -= ZEPMK_AB3(1,1); C[5] -= ZEPMK_AB3(2,1);
	C[6] -= ZEPMK_AB3(0,2); C[7] -= ZEPMK_AB3(1,2); C[8] -= ZEPMK_AB3(2,2);
}

void zepmk_dense_mat_mult_sub4(const double * A, const double * B, double * C) {
	C[0]  -= ZEPMK_AB4(0,0); C[1]  -= ZEPMK_AB4(1,0); C[2]  -= ZEPMK_AB4(2,0); C[3]  -= ZEPMK_AB4(3,0);
	C[4]  -= ZEPMK_AB4(0,1); C[5]  -= ZEPMK_AB4(1,1); C[6]  -= ZEPMK_AB4(2,1); C[7]  -= ZEPMK_AB4(3,1);
	C[8]  -= ZEPMK_AB4(0,2); C[9]  -= ZEPMK_AB4(1,2); C[10] -= ZEPMK_AB4(2,2); C[11] -= ZEPMK_AB4(3,2);
	C[12] -= ZEPMK_AB4(0,3); C[13] -= ZEPMK_AB4(1,3); C[14] -= ZEPMK_AB4(2,3); C[15] -= ZEPMK_AB4(3,3);
}

#undef ZEPMK_AB2
#undef ZEPMK_AB3
#undef ZEPMK_AB4

/* ---- matrix-vector products ---- */

/* y += A*x, column by column */
static void vec_mult_add_n(size_t sn, const double * A, const double * x, double * y) {
	for (size_t k = 0; k < sn; ++k) {
		const double * ak = A + k*sn;
		double xk = x[k];
		for (size_t i = 0; i < sn; ++i)
			y[i] += ak[i]*xk;
	}
}

/* Row i of A times x for the fixed sizes; steps of 2, 3 or 4 move along the row. The macros use
   whatever A and x are in scope and are undefined again after the last kernel that needs them. */
#define ZEPMK_AX2(i) (A[(i)]*x[0] + A[(i)+2]*x[1])
#define ZEPMK_AX3(i) (A[(i)]*x[0] + A[(i)+3]*x[1] + A[(i)+6]*x[2])
#define ZEPMK_AX4(i) (A[(i)]*x[0] + A[(i)+4]*x[1] + A[(i)+8]*x[2] + A[(i)+12]*x[3])

/* y must not be x: y[0] is written before x[0] is read again for y[1]. The same holds for the
   other fixed-size vector kernels. */
void zepmk_dense_vec_mult2(const double * A, const double * x, double * y) {
	y[0] = ZEPMK_AX2(0); y[1] = ZEPMK_AX2(1);
}

void zepmk_dense_vec_mult3(const double * A, const double * x, double * y) {
	y[0] = ZEPMK_AX3(0); y[1] = ZEPMK_AX3(1); y[2] = ZEPMK_AX3(2);
}

void zepmk_dense_vec_mult4(const double * A, const double * x, double * y) {
	y[0] = ZEPMK_AX4(0); y[1] = ZEPMK_AX4(1); y[2] = ZEPMK_AX4(2); y[3] = ZEPMK_AX4(3);
}

void zepmk_dense_vec_mult_add2(const double * A, const double * x, double * y) {
	y[0] += ZEPMK_AX2(0); y[1] += ZEPMK_AX2(1);
}

void zepmk_dense_vec_mult_add3(const double * A, const double * x, double * y) {
	y[0] += ZEPMK_AX3(0); y[1] += ZEPMK_AX3(1); y[2] += ZEPMK_AX3(2);
}

void zepmk_dense_vec_mult_add4(const double * A, const double * x, double * y) {
	y[0] += ZEPMK_AX4(0); y[1] += ZEPMK_AX4(1); y[2] += ZEPMK_AX4(2); y[3] += ZEPMK_AX4(3);
}

void zepmk_dense_vec_mult_sub2(const double * A, const double * x, double * y) {
	y[0] -= ZEPMK_AX2(0); y[1] -= ZEPMK_AX2(1);
}

void zepmk_dense_vec_mult_sub3(const double * A, const double * x, double * y) {
	y[0] -= ZEPMK_AX3(0); y[1] -= ZEPMK_AX3(1); y[2] -= ZEPMK_AX3(2);
}

void zepmk_dense_vec_mult_sub4(const double * A, const double * x, double * y) {
	y[0] -= ZEPMK_AX4(0); y[1] -= ZEPMK_AX4(1); y[2] -= ZEPMK_AX4(2); y[3] -= ZEPMK_AX4(3);
}

#undef ZEPMK_AX2
#undef ZEPMK_AX3
#undef ZEPMK_AX4

/* Sizes 2 to 4 take the written-out kernels; other positive sizes clear y and then accumulate. For
   n <= 0, y is left untouched. */
void zepmk_dense_vec_mult(int n, const double * A, const double * x, double * y) {
	switch (n) {
		case 2 : zepmk_dense_vec_mult2(A, x, y); return;
		case 3 : zepmk_dense_vec_mult3(A, x, y); return;
		case 4 : zepmk_dense_vec_mult4(A, x, y); return;
		default : break;
	}
	if (n <= 0)
		return;
	const size_t sn = (size_t)n;
	for (size_t i = 0; i < sn; ++i)
		y[i] = 0.0;
	vec_mult_add_n(sn, A, x, y);
}

/* Uses the general loop for every size, without the dispatch of zepmk_dense_vec_mult. */
void zepmk_dense_vec_mult_add(int n, const double * A, const double * x, double * y) {
	if (n <= 0)
		return;
	vec_mult_add_n((size_t)n, A, x, y);
}

void zepmk_dense_vec_mult_sub(int n, const double * A, const double * x, double * y) {
	if (n <= 0)
		return;
	const size_t sn = (size_t)n;
	for (size_t k = 0; k < sn; ++k) {
		const double * ak = A + k*sn;
		double xk = x[k];
		for (size_t i = 0; i < sn; ++i)
			y[i] -= ak[i]*xk;
	}
}

/* Multiplies a row of m blocks, each n x n and stored one after another, by m stacked vectors and
   sums the results in y. With n = 2, block b = 1 starts at A + 4 and its vector at x + 2. For m <=
   0, y is just cleared. */
void zepmk_dense_row_matvecsum(const double * A, int n, int m, const double * x, double * y) {
	if (n <= 0)
		return;
	const size_t sn = (size_t)n;
	for (size_t i = 0; i < sn; ++i)
		y[i] = 0.0;
	for (int b = 0; b < m; ++b)
		zepmk_dense_vec_mult_add(n, A + (size_t)b*sn*sn, x + (size_t)b*sn, y);
}

/* Takes an unsigned size, so there is no negative case to exclude; n = 0 leaves y unchanged. */
void dense_vec_mult_add(unsigned int n, const double * A, const double * x, double * y) {
	vec_mult_add_n(n, A, x, y);
}

void dense_vec_mult_add2(const double * A, const double * x, double * y) {
	zepmk_dense_vec_mult_add2(A, x, y);
}

void dense_vec_mult_add3(const double * A, const double * x, double * y) {
	zepmk_dense_vec_mult_add3(A, x, y);
}
