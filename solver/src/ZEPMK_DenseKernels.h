#ifndef ZEPMK_DenseKernelsH
#define ZEPMK_DenseKernelsH

/*! Kernels on small square dense blocks of doubles.

	Blocks are column-major: element (i, j) of an n x n block is at i + j*n.
	Factorised blocks hold the multipliers of the unit lower factor below the
	diagonal and the upper factor (diagonal not inverted) on and above it.
	Pivot vectors hold, at k, the row swapped with row k at step k.

	Nothing here allocates or keeps state. Result matrices of the products must
	not overlap their inputs. The pivoting family exists for the generic size
	only; factorisation and solution must come from the same family.
*/

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* LU with row pivoting: 0, or k+1 for an exactly zero pivot in column k. */
int zepmk_dense_LU_pivot(int n, double * A, int64_t * p);
void zepmk_dense_backsolve_pivot(int n, const double * LU, const int64_t * p, double * b);
void zepmk_dense_inverse_mult_pivot(int n, const double * LU, const int64_t * p, double * B);

/* LU without pivoting: 0, or -2 at any zero pivot. */
int zepmk_dense_LU(int n, double * A);
int zepmk_dense_LU2(double * A);
int zepmk_dense_LU3(double * A);
int zepmk_dense_LU4(double * A);

void zepmk_dense_backsolve(int n, const double * LU, double * b);
void zepmk_dense_backsolve2(const double * LU, double * b);
void zepmk_dense_backsolve3(const double * LU, double * b);
void zepmk_dense_backsolve4(const double * LU, double * b);

/* B := A^-1 * B with unpivoted factors. */
void zepmk_dense_inverse_mult(int n, const double * LU, double * B);
void zepmk_dense_inverse_mult2(const double * LU, double * B);
void zepmk_dense_inverse_mult3(const double * LU, double * B);
void zepmk_dense_inverse_mult4(const double * LU, double * B);

/* C := A*B */
void zepmk_dense_mat_mult(int n, const double * A, const double * B, double * C);
void zepmk_dense_mat_mult2(const double * A, const double * B, double * C);
void zepmk_dense_mat_mult3(const double * A, const double * B, double * C);
void zepmk_dense_mat_mult4(const double * A, const double * B, double * C);

/* C := C - A*B */
void zepmk_dense_mat_mult_sub(int n, const double * A, const double * B, double * C);
void zepmk_dense_mat_mult_sub2(const double * A, const double * B, double * C);
void zepmk_dense_mat_mult_sub3(const double * A, const double * B, double * C);
void zepmk_dense_mat_mult_sub4(const double * A, const double * B, double * C);

/* y := A*x */
void zepmk_dense_vec_mult(int n, const double * A, const double * x, double * y);
void zepmk_dense_vec_mult2(const double * A, const double * x, double * y);
void zepmk_dense_vec_mult3(const double * A, const double * x, double * y);
void zepmk_dense_vec_mult4(const double * A, const double * x, double * y);

/* y := y + A*x */
void zepmk_dense_vec_mult_add(int n, const double * A, const double * x, double * y);
void zepmk_dense_vec_mult_add2(const double * A, const double * x, double * y);
void zepmk_dense_vec_mult_add3(const double * A, const double * x, double * y);
void zepmk_dense_vec_mult_add4(const double * A, const double * x, double * y);

/* y := y - A*x */
void zepmk_dense_vec_mult_sub(int n, const double * A, const double * x, double * y);
void zepmk_dense_vec_mult_sub2(const double * A, const double * x, double * y);
void zepmk_dense_vec_mult_sub3(const double * A, const double * x, double * y);
void zepmk_dense_vec_mult_sub4(const double * A, const double * x, double * y);

/* y := sum of A_i*x_i over m consecutive n x n blocks A_i and n-vectors x_i. */
void zepmk_dense_row_matvecsum(const double * A, int n, int m, const double * x, double * y);

/* y := y + A*x (unsigned size variant used by the block sparse kernels). */
void dense_vec_mult_add(unsigned int n, const double * A, const double * x, double * y);
void dense_vec_mult_add2(const double * A, const double * x, double * y);
void dense_vec_mult_add3(const double * A, const double * x, double * y);

#ifdef __cplusplus
}
#endif

#endif /* ZEPMK_DenseKernelsH */
