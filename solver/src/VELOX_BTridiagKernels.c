/*
 * Factorises and solves block tridiagonal systems in place, with N block rows of m x m blocks
 * stored column by column. Block row k holds A[k], B[k] and C[k] for its left neighbour, itself
 * and its right neighbour; the end rows use their spare block to reach further, A[0] to row 2 and
 * C[N-1] to row N-3. Dense routines work on single blocks, and the block routines combine them
 * into an LU that never exchanges block rows. The solve needs the factorised matrix and the same
 * p, the product the matrix before factorisation.
 */
#include "VELOX_BTridiagKernels.h"

#include <string.h>

#include <sundials/sundials_math.h>

/* The fixed-size variants call these with literal sizes; the compiler then
   unrolls them completely. */

static inline int luCompact(sunindextype n, realtype * A) {
	/* Doolittle in compact form: each entry is formed from a complete sum
	   of products before it is subtracted. */
	sunindextype i, j, k;
	/* Pass i finishes row i of U, then column i of L, whose unit diagonal is not stored. The
	   columns {4, 2} and {8, 3} become {4, 0.5} and {8, -1}: 2 / 4 = 0.5, then 3 - 0.5 * 8 = -1. */
	for (i = 0; i < n; ++i) {
		for (j = i; j < n; ++j) {
			realtype s = 0;
			for (k = 0; k < i; ++k)
				s += A[i + k*n] * A[k + j*n];
			A[i + j*n] -= s;
		}
		/* The pivot is final only once row i of U is formed, and the loop below divides by it. */
		if (A[i + i*n] == 0.0)
			return -2;
		for (j = i + 1; j < n; ++j) {
			realtype s = 0;
			for (k = 0; k < i; ++k)
				s += A[j + k*n] * A[k + i*n];
			A[j + i*n] = (A[j + i*n] - s) / A[i + i*n];
		}
	}
	return 0;
}

/* Overwrites b with the solution: forward with the unit L, then backward with U. It fits the
   factors of luCompact and denseLU, which share one layout and exchange no rows. */
static inline void backsolveRows(sunindextype n, const realtype * LU, realtype * b) {
	sunindextype i, k;
	for (i = 1; i < n; ++i) {
		realtype s = 0;
		for (k = 0; k < i; ++k)
			s += LU[i + k*n] * b[k];
		b[i] -= s;
	}
	/* The loop ends when i drops to -1, so the index type has to be signed. */
	for (i = n - 1; i >= 0; --i) {
		realtype v = b[i];
		for (k = i + 1; k < n; ++k)
			v -= LU[i + k*n] * b[k];
		b[i] = v / LU[i + i*n];
	}
}

/* Computes C -= A * B, taking the products off one by one in rising k. denseMultSub uses the same
   order for each entry and differs only in how its loops are nested. */
static inline void multSubStepwise(sunindextype n, const realtype * A, const realtype * B, realtype * C) {
	sunindextype i, j, k;
	for (j = 0; j < n; ++j)
		for (i = 0; i < n; ++i) {
			realtype c = C[i + j*n];
			for (k = 0; k < n; ++k)
				c -= A[i + k*n] * B[k + j*n];
			C[i + j*n] = c;
		}
}

static inline void vecMultSubStepwise(sunindextype n, const realtype * A, const realtype * x, realtype * y) {
	sunindextype i, k;
	for (i = 0; i < n; ++i) {
		realtype v = y[i];
		for (k = 0; k < n; ++k)
			v -= A[i + k*n] * x[k];
		y[i] = v;
	}
}

/* --- dense blocks --------------------------------------------------------- */

int denseLUPivot(sunindextype n, realtype * A, sunindextype * p) {
	/* LU with partial pivoting. Returns 0, or k + 1 if column k has no nonzero pivot left. p[k] is
	   the row exchanged with row k, counted within the block. The columns {2, 4} and {3, 8} give p
	   = {1, 1} and the factors {4, 0.5} and {8, -1}. */
	sunindextype i, j, k, l;
	if (n <= 0)
		return 0;
	for (k = 0; k < n; ++k) {
		realtype * colk = A + k*n;
		l = k;
		for (i = k + 1; i < n; ++i)
			if (SUNRabs(colk[i]) > SUNRabs(colk[l]))
				l = i;
		p[k] = l;
		if (colk[l] == 0.0)
			return (int)(k + 1);
		/* Whole rows are exchanged, including the multipliers already stored to the left, so the
		   solve can apply all exchanges to b before it starts the elimination. */
		if (l != k) {
			for (j = 0; j < n; ++j) {
				realtype t = A[l + j*n];
				A[l + j*n] = A[k + j*n];
				A[k + j*n] = t;
			}
		}
		/* The last column has nothing below it to eliminate, but its pivot had to be recorded and
		   tested first. */
		if (k == n - 1)
			break;
		{
			const realtype r = 1.0 / colk[k];
			for (i = k + 1; i < n; ++i)
				colk[i] *= r;
		}
		for (j = k + 1; j < n; ++j) {
			realtype * colj = A + j*n;
			const realtype a = colj[k];
			if (a == 0.0)
				continue;
			for (i = k + 1; i < n; ++i)
				colj[i] -= a * colk[i];
		}
	}
	return 0;
}

void denseBacksolvePivot(sunindextype n, const realtype * LU, const sunindextype * p, realtype * b) {
	sunindextype i, j, k;
	/* The exchanges build on each other and must run in the order they were recorded. With the
	   factors {4, 0.5}, {8, -1} and p = {1, 1}, b = {5, 12} becomes {12, 5}, then {12, -1}, and
	   finally {1, 1}. */
	for (k = 0; k < n; ++k) {
		sunindextype pk = p[k];
		if (pk != k) {
			realtype t = b[k];
			b[k] = b[pk];
			b[pk] = t;
		}
	}
	for (j = 0; j < n - 1; ++j) {
		const realtype * col = LU + j*n;
		const realtype bj = b[j];
		for (i = j + 1; i < n; ++i)
			b[i] -= col[i] * bj;
	}
	for (j = n - 1; j > 0; --j) {
		const realtype * col = LU + j*n;
		b[j] /= col[j];
		for (i = 0; i < j; ++i)
			b[i] -= col[i] * b[j];
	}
	if (n > 0)
		b[0] /= LU[0];
}

/* Replaces B by the inverse of the factorised block times B, solving for one column at a time
   without forming the inverse. */
void denseInverseMultPivot(sunindextype n, const realtype * LU, const sunindextype * p, realtype * B) {
	sunindextype j;
	for (j = 0; j < n; ++j)
		denseBacksolvePivot(n, LU, p, B + j*n);
}

int denseLU(sunindextype n, realtype * A) {
	sunindextype i, j, k;
	for (k = 0; k < n - 1; ++k) {
		for (i = k + 1; i < n; ++i) {
			const realtype piv = A[k + k*n];
			if (piv == 0.0)
				return -2;
			A[i + k*n] = A[i + k*n] / piv;
			for (j = k + 1; j < n; ++j)
				A[i + j*n] -= A[i + k*n] * A[k + j*n];
		}
	}
	/* The loop never divides by the last pivot, so it is tested here; the solve will divide by it. */
	return (n > 0 && A[(n - 1) + (n - 1)*n] == 0.0) ? -2 : 0;
}

int denseLU2(realtype * A) { return luCompact(2, A); }
int denseLU3(realtype * A) { return luCompact(3, A); }
int denseLU4(realtype * A) { return luCompact(4, A); }

void denseBacksolve(sunindextype n, const realtype * LU, realtype * b) { backsolveRows(n, LU, b); }
void denseBacksolve2(const realtype * LU, realtype * b) { backsolveRows(2, LU, b); }
void denseBacksolve3(const realtype * LU, realtype * b) { backsolveRows(3, LU, b); }
void denseBacksolve4(const realtype * LU, realtype * b) { backsolveRows(4, LU, b); }

void denseInverseMult(sunindextype n, const realtype * LU, realtype * B) {
	sunindextype j;
	for (j = 0; j < n; ++j)
		backsolveRows(n, LU, B + j*n);
}
void denseInverseMult2(const realtype * LU, realtype * B) {
	backsolveRows(2, LU, B); backsolveRows(2, LU, B + 2);
}
void denseInverseMult3(const realtype * LU, realtype * B) {
	backsolveRows(3, LU, B); backsolveRows(3, LU, B + 3); backsolveRows(3, LU, B + 6);
}
void denseInverseMult4(const realtype * LU, realtype * B) {
	backsolveRows(4, LU, B); backsolveRows(4, LU, B + 4); backsolveRows(4, LU, B + 8); backsolveRows(4, LU, B + 12);
}

void denseMultSub(sunindextype n, const realtype * A, const realtype * B, realtype * C) {
	sunindextype i, j, k;
	for (j = 0; j < n; ++j) {
		realtype * cj = C + j*n;
		for (k = 0; k < n; ++k) {
			const realtype bkj = B[k + j*n];
			const realtype * ak = A + k*n;
			for (i = 0; i < n; ++i)
				cj[i] -= ak[i] * bkj;
		}
	}
}
void denseMultSub2(const realtype * A, const realtype * B, realtype * C) { multSubStepwise(2, A, B, C); }
void denseMultSub3(const realtype * A, const realtype * B, realtype * C) { multSubStepwise(3, A, B, C); }
void denseMultSub4(const realtype * A, const realtype * B, realtype * C) { multSubStepwise(4, A, B, C); }

void denseVecMultSub(sunindextype n, const realtype * A, const realtype * x, realtype * y) {
	sunindextype i, k;
	for (k = 0; k < n; ++k) {
		const realtype * ak = A + k*n;
		const realtype xk = x[k];
		for (i = 0; i < n; ++i)
			y[i] -= ak[i] * xk;
	}
}
void denseVecMultSub2(const realtype * A, const realtype * x, realtype * y) { vecMultSubStepwise(2, A, x, y); }
void denseVecMultSub3(const realtype * A, const realtype * x, realtype * y) { vecMultSubStepwise(3, A, x, y); }
void denseVecMultSub4(const realtype * A, const realtype * x, realtype * y) { vecMultSubStepwise(4, A, x, y); }

void denseVecMultAdd(sunindextype n, const realtype * A, const realtype * x, realtype * y) {
	sunindextype i, k;
	for (k = 0; k < n; ++k) {
		const realtype * ak = A + k*n;
		const realtype xk = x[k];
		for (i = 0; i < n; ++i)
			y[i] += ak[i] * xk;
	}
}

/* --- scalar tridiagonal --------------------------------------------------- */

int tridiagGTTRF(realtype ** cols, sunindextype N) {
	/* For blocks of size 1 each diagonal is read as one array, so the N values behind cols[0],
	   cols[N] and cols[2*N] must each lie contiguously. N must be at least 4, which btridiagBTTRF
	   checks before it calls this. */
	realtype * a = cols[0];
	realtype * b = cols[N];
	realtype * c = cols[2*N];
	sunindextype k;
	if (b[0] == 0.0)
		return 1;
	c[0] /= b[0];
	a[0] /= b[0];
	b[1] -= a[1] * c[0];
	if (b[1] == 0.0)
		return 2;
	/* Row 0 also reaches x[2], so eliminating x[0] from row 1 changes c[1] as well as b[1]. */
	c[1] = (c[1] - a[1] * a[0]) / b[1];
	for (k = 2; k < N - 1; ++k) {
		b[k] -= a[k] * c[k-1];
		if (b[k] == 0.0)
			return (int)(k + 1);
		c[k] /= b[k];
	}
	/* The last row starts at x[N-3]. Removing that entry first changes a[N-1], and the next line
	   needs the changed value. c[N-1] itself stays as it is for the solve. */
	a[N-1] -= c[N-3] * c[N-1];
	b[N-1] -= a[N-1] * c[N-2];
	return b[N-1] == 0.0 ? (int)N : 0;
}

void tridiagGTTRS(realtype ** cols, sunindextype N, realtype * x) {
	const realtype * a = cols[0];
	const realtype * b = cols[N];
	const realtype * c = cols[2*N];
	sunindextype k;
	x[0] /= b[0];
	for (k = 1; k < N - 1; ++k)
		x[k] = (x[k] - a[k] * x[k-1]) / b[k];
	x[N-1] = (x[N-1] - a[N-1] * x[N-2] - c[N-1] * x[N-3]) / b[N-1];
	for (k = N - 2; k >= 1; --k)
		x[k] -= c[k] * x[k+1];
	/* Row 0 comes last because it needs both x[1] and x[2] in their final form. */
	x[0] = x[0] - c[0] * x[1] - a[0] * x[2];
}

/* --- block tridiagonal ---------------------------------------------------- */

static int factorBlock(sunindextype m, realtype * B, sunindextype * p) {
	/* A given p selects pivoting for every block size; the fixed-size variants are used only
	   without it. */
	if (p != NULL)
		return denseLUPivot(m, B, p);
	switch (m) {
		case 2: return denseLU2(B);
		case 3: return denseLU3(B);
		case 4: return denseLU4(B);
		default: return denseLU(m, B);
	}
}

static void inverseMult(sunindextype m, const realtype * LU, const sunindextype * p, realtype * X) {
	if (p != NULL) {
		denseInverseMultPivot(m, LU, p, X);
		return;
	}
	switch (m) {
		case 2: denseInverseMult2(LU, X); break;
		case 3: denseInverseMult3(LU, X); break;
		case 4: denseInverseMult4(LU, X); break;
		default: denseInverseMult(m, LU, X);
	}
}

static void multSub(sunindextype m, const realtype * A, const realtype * B, realtype * C) {
	switch (m) {
		case 2: denseMultSub2(A, B, C); break;
		case 3: denseMultSub3(A, B, C); break;
		case 4: denseMultSub4(A, B, C); break;
		default: denseMultSub(m, A, B, C);
	}
}

static void solveBlock(sunindextype m, const realtype * LU, const sunindextype * p, realtype * x) {
	if (p != NULL) {
		denseBacksolvePivot(m, LU, p, x);
		return;
	}
	switch (m) {
		case 2: denseBacksolve2(LU, x); break;
		case 3: denseBacksolve3(LU, x); break;
		case 4: denseBacksolve4(LU, x); break;
		default: denseBacksolve(m, LU, x);
	}
}

static void vecMultSub(sunindextype m, const realtype * A, const realtype * x, realtype * y) {
	switch (m) {
		case 2: denseVecMultSub2(A, x, y); break;
		case 3: denseVecMultSub3(A, x, y); break;
		case 4: denseVecMultSub4(A, x, y); break;
		default: denseVecMultSub(m, A, x, y);
	}
}

/* Returns 0, -1 for N below 4, or the number, counted from 1, of the block row whose diagonal
   block could not be factorised; the matrix is then left partly overwritten. Pivoting stays inside
   the diagonal blocks. p is NULL or has room for N*m entries, and is not touched when m is 1. */
int btridiagBTTRF(realtype ** cols, sunindextype N, sunindextype m, sunindextype * p) {
	realtype ** A = cols;
	realtype ** B = cols + N;
	realtype ** C = cols + 2*N;
	sunindextype k;
	if (N < 4)
		return -1;
	if (m == 1)
		return tridiagGTTRF(cols, N);

/* Block k owns the m pivots from p + k*m on; with m = 3, block 2 uses p[6] to p[8]. */
#define PIV(k) (p != NULL ? p + (k)*m : NULL)
	if (factorBlock(m, B[0], PIV(0)) != 0)
		return 1;
	/* C[0] and A[0] are multiplied by the inverse of B[0] before row 1 uses them. The blocks left
	   of the diagonal stay unscaled, as the forward sweep of the solve applies them to x. */
	inverseMult(m, B[0], PIV(0), C[0]);
	inverseMult(m, B[0], PIV(0), A[0]);

	multSub(m, A[1], C[0], B[1]);
	if (factorBlock(m, B[1], PIV(1)) != 0)
		return 2;
	/* The extra block of row 0 adds to C[1], which must happen before C[1] is multiplied by the
	   inverse of B[1]. */
	multSub(m, A[1], A[0], C[1]);
	inverseMult(m, B[1], PIV(1), C[1]);

	for (k = 2; k < N - 1; ++k) {
		multSub(m, A[k], C[k-1], B[k]);
		if (factorBlock(m, B[k], PIV(k)) != 0)
			return (int)(k + 1);
		inverseMult(m, B[k], PIV(k), C[k]);
	}

	/* Eliminates the entry at row N-3 first, because it alters A[N-1], which then corrects B[N-1].
	   With N at least 4, row N-3 is not row 0 and has no extra block to carry along. */
	multSub(m, C[N-1], C[N-3], A[N-1]);
	multSub(m, A[N-1], C[N-2], B[N-1]);
	if (factorBlock(m, B[N-1], PIV(N-1)) != 0)
		return (int)N;
	return 0;
#undef PIV
}

void btridiagBTTRS(realtype ** cols, sunindextype N, sunindextype m, const sunindextype * p, realtype * x) {
	realtype ** A = cols;
	realtype ** B = cols + N;
	realtype ** C = cols + 2*N;
	sunindextype k;
	if (m == 1) {
		tridiagGTTRS(cols, N, x);
		return;
	}
#define PIV(k) (p != NULL ? p + (k)*m : NULL)
	/* The forward sweep takes off the already solved blocks to the left, then solves with the
	   diagonal block. */
	solveBlock(m, B[0], PIV(0), x);
	for (k = 1; k < N - 1; ++k) {
		vecMultSub(m, A[k], x + (k-1)*m, x + k*m);
		solveBlock(m, B[k], PIV(k), x + k*m);
	}
	vecMultSub(m, A[N-1], x + (N-2)*m, x + (N-1)*m);
	vecMultSub(m, C[N-1], x + (N-3)*m, x + (N-1)*m);
	solveBlock(m, B[N-1], PIV(N-1), x + (N-1)*m);
	/* No solve is needed on the way back, since the factorisation already multiplied these blocks
	   by the inverse diagonal. */
	for (k = N - 2; k >= 1; --k)
		vecMultSub(m, C[k], x + (k+1)*m, x + k*m);
	vecMultSub(m, C[0], x + m, x);
	vecMultSub(m, A[0], x + 2*m, x);
#undef PIV
}

void btridiagMult(realtype ** cols, const realtype * x, realtype * y, sunindextype N, sunindextype m) {
	realtype ** A = cols;
	realtype ** B = cols + N;
	realtype ** C = cols + 2*N;
	sunindextype k;
	/* The products below are added onto y, so it starts at zero; x must not overlap y, or it would
	   be cleared too. */
	memset(y, 0, (size_t)(N*m) * sizeof(realtype));
	denseVecMultAdd(m, B[0], x, y);
	denseVecMultAdd(m, C[0], x + m, y);
	denseVecMultAdd(m, A[0], x + 2*m, y);
	for (k = 1; k < N - 1; ++k) {
		denseVecMultAdd(m, A[k], x + (k-1)*m, y + k*m);
		denseVecMultAdd(m, B[k], x + k*m, y + k*m);
		denseVecMultAdd(m, C[k], x + (k+1)*m, y + k*m);
	}
	denseVecMultAdd(m, A[N-1], x + (N-2)*m, y + (N-1)*m);
	denseVecMultAdd(m, B[N-1], x + (N-1)*m, y + (N-1)*m);
	denseVecMultAdd(m, C[N-1], x + (N-3)*m, y + (N-1)*m);
}

void btridiagCopy(realtype ** src, realtype ** dst, sunindextype N, sunindextype m) {
	/* One memcpy takes all three diagonals, so the blocks must lie contiguously from cols[0] on:
	   60 values for N = 5 and m = 2. Pivots are not part of the copy. */
	memcpy(dst[0], src[0], (size_t)(3*N*m*m) * sizeof(realtype));
}

void btridiagScale(realtype ** cols, sunindextype N, sunindextype m, realtype c) {
	realtype * v = cols[0];
	const sunindextype len = 3*N*m*m;
	sunindextype i;
	for (i = 0; i < len; ++i)
		v[i] *= c;
}

void btridiagAddIdentity(realtype ** cols, sunindextype N, sunindextype m) {
	sunindextype k, i;
	for (k = 0; k < N; ++k) {
		realtype * b = cols[N + k];
		/* Diagonal entries of a block stored by columns are m + 1 apart, at 0, 4 and 8 for m = 3. */
		for (i = 0; i < m; ++i)
			b[i*(m + 1)] += 1.0;
	}
}

/* --- record level --------------------------------------------------------- */

void BTridiagCopy(SUNDlsMat A, SUNDlsMat B) {
	/* The record's N counts block rows, not unknowns, and M is the block size. Both are taken from
	   A, so B must have the same layout. */
	btridiagCopy(A->cols, B->cols, A->N, A->M);
}

void BTridiagScale(realtype c, SUNDlsMat A) {
	btridiagScale(A->cols, A->N, A->M, c);
}

void BTridiagMult(SUNDlsMat A, const realtype * x, realtype * y) {
	btridiagMult(A->cols, x, y, A->N, A->M);
}

int BTridiagBTTRF(SUNDlsMat A, sunindextype * p) {
	return btridiagBTTRF(A->cols, A->N, A->M, p);
}

void BTridiagBTTRS(SUNDlsMat A, const sunindextype * p, realtype * x) {
	btridiagBTTRS(A->cols, A->N, A->M, p, x);
}
