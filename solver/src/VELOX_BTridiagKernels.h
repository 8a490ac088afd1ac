#ifndef VELOX_BTridiagKernelsH
#define VELOX_BTridiagKernelsH

/*! Kernels of the CVODE block-tridiagonal module on the SUNDlsMat record of kind 3.

	Record fields: M = block size m, N = number of block rows, cols = 3N block
	pointers into one contiguous run of 3*N*m*m doubles: 0..N-1 the lower
	blocks A_k (block column k-1), N..2N-1 the diagonal blocks B_k, 2N..3N-1
	the upper blocks C_k (block column k+1). A_0 sits at block column 2 of
	block row 0, C_(N-1) at block column N-3 of block row N-1; factorisation,
	solution and product all include both corners.

	A null pivot vector selects the unpivoted variants. Block size 1 always
	runs the scalar kernels (the pivot vector is left untouched).
	Nothing here allocates or keeps state.
*/

#include <stdint.h>

#include <sundials/sundials_direct.h>
#include <sundials/sundials_types.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Kind of the block-tridiagonal SUNDlsMat record (next to dense 1 and band 2). */
#define SUNDIALS_BTRIDIAG 3

/* --- record level ------------------------------------------------------- */
void BTridiagCopy(SUNDlsMat A, SUNDlsMat B);
/* A := c*A */
void BTridiagScale(realtype c, SUNDlsMat A);
void BTridiagMult(SUNDlsMat A, const realtype * x, realtype * y);
/* 0, -1 for fewer than 4 block rows (nothing changed), or the 1-based block row of a singular block. */
int BTridiagBTTRF(SUNDlsMat A, sunindextype * p);
void BTridiagBTTRS(SUNDlsMat A, const sunindextype * p, realtype * x);

/* --- array level -------------------------------------------------------- */
int btridiagBTTRF(realtype ** cols, sunindextype N, sunindextype m, sunindextype * p);
void btridiagBTTRS(realtype ** cols, sunindextype N, sunindextype m, const sunindextype * p, realtype * x);
int tridiagGTTRF(realtype ** cols, sunindextype N);
void tridiagGTTRS(realtype ** cols, sunindextype N, realtype * x);
void btridiagMult(realtype ** cols, const realtype * x, realtype * y, sunindextype N, sunindextype m);
void btridiagCopy(realtype ** src, realtype ** dst, sunindextype N, sunindextype m);
void btridiagScale(realtype ** cols, sunindextype N, sunindextype m, realtype c);
void btridiagAddIdentity(realtype ** cols, sunindextype N, sunindextype m);

/* --- dense blocks (column-major, element (i,j) at i + j*n) --------------- */
/* 0, or k+1 for an exactly zero pivot in column k */
int denseLUPivot(sunindextype n, realtype * A, sunindextype * p);
void denseBacksolvePivot(sunindextype n, const realtype * LU, const sunindextype * p, realtype * b);
void denseInverseMultPivot(sunindextype n, const realtype * LU, const sunindextype * p, realtype * B);

/* 0, or -2 at any zero pivot */
int denseLU(sunindextype n, realtype * A);
int denseLU2(realtype * A);
int denseLU3(realtype * A);
int denseLU4(realtype * A);
void denseBacksolve(sunindextype n, const realtype * LU, realtype * b);
void denseBacksolve2(const realtype * LU, realtype * b);
void denseBacksolve3(const realtype * LU, realtype * b);
void denseBacksolve4(const realtype * LU, realtype * b);
void denseInverseMult(sunindextype n, const realtype * LU, realtype * B);
void denseInverseMult2(const realtype * LU, realtype * B);
void denseInverseMult3(const realtype * LU, realtype * B);
void denseInverseMult4(const realtype * LU, realtype * B);

/* C := C - A*B */
void denseMultSub(sunindextype n, const realtype * A, const realtype * B, realtype * C);
void denseMultSub2(const realtype * A, const realtype * B, realtype * C);
void denseMultSub3(const realtype * A, const realtype * B, realtype * C);
void denseMultSub4(const realtype * A, const realtype * B, realtype * C);
/* y := y - A*x */
void denseVecMultSub(sunindextype n, const realtype * A, const realtype * x, realtype * y);
void denseVecMultSub2(const realtype * A, const realtype * x, realtype * y);
void denseVecMultSub3(const realtype * A, const realtype * x, realtype * y);
void denseVecMultSub4(const realtype * A, const realtype * x, realtype * y);
/* y := y + A*x */
void denseVecMultAdd(sunindextype n, const realtype * A, const realtype * x, realtype * y);

#ifdef __cplusplus
}
#endif

#endif /* VELOX_BTridiagKernelsH */
