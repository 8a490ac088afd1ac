#ifndef ZEPMK_BlockTridiagKernelsH
#define ZEPMK_BlockTridiagKernelsH

/*! Block Thomas algorithm on block-tridiagonal matrices with corner blocks.

	Block row k holds A_k (block column k-1), B_k (k) and C_k (k+1). The first
	block row carries A_0 at block column 2, the last block row C_(N-1) at
	block column N-3; factorisation and solution take both corners into
	account, so periodic-like couplings solve without fill-in. The scalar
	product zepmk_tridiag_vec_mult ignores the corners.

	Block kernels take arrays of N block pointers (column-major m x m blocks).
	The scalar kernels take one array of 3N doubles: N values A, N values B,
	N values C. With m = 1 the block kernels pass A[0] to the scalar kernels,
	so the three pointer arrays must then point into one such array.

	N must be at least 4; nothing is checked. Factorisations return 0 or the
	1-based block row of the first exactly singular diagonal block.
*/

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

int zepmk_tridiag_LU(int N, double * M);
void zepmk_tridiag_backsolve(int N, const double * M, double * x);
void zepmk_tridiag_vec_mult(int N, const double * M, const double * x, double * y);

int zepmk_btridiag_LU(int N, int m, double * const * A, double * const * B, double * const * C);
int zepmk_btridiag_LU_pivot(int N, int m, double * const * A, double * const * B, double * const * C, int64_t * p);
void zepmk_btridiag_backsolve(int N, int m, double * const * A, double * const * B, double * const * C, double * x);
void zepmk_btridiag_backsolve_pivot(int N, int m, double * const * A, double * const * B, double * const * C,
									const int64_t * p, double * x);

#ifdef __cplusplus
}
#endif

#endif /* ZEPMK_BlockTridiagKernelsH */
