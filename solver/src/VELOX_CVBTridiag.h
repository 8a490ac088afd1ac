#ifndef VELOX_CVBTridiagH
#define VELOX_CVBTridiagH

/*! Block-tridiagonal linear solver module for CVODE.

	The Newton matrix is a SUNDlsMat record of kind SUNDIALS_BTRIDIAG (3)
	wrapped in a custom SUNMatrix; a custom direct SUNLinearSolver factorises
	it with the block Thomas algorithm (no pivoting) and solves with it, and a
	difference-quotient Jacobian needs only 3*m right-hand-side evaluations
	because block columns k, k+3, k+6, ... never share a block row.
	CVODE's linear solver interface keeps the saved Jacobian, decides on its
	reuse and scales the solution for an older gamma.

	Helpers whose names exist in libsundials_cvode already (AddIdentity,
	SetToZero, PrintMat, DestroyMat) carry the VELOX_ prefix here.
*/

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <sundials/sundials_direct.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>
#include <sundials/sundials_nvector.h>

#include "VELOX_BTridiagKernels.h"

#ifdef __cplusplus
extern "C" {
#endif

/* --- matrix record -------------------------------------------------------- */

/* N block rows of m x m blocks, values uninitialised; null for N <= 0, m <= 0 or no memory. */
SUNDlsMat NewBTridiagMat(sunindextype N, sunindextype m);
/* The 3N block pointers over one contiguous run of values (block k at k*m*m); free the
   run through the first pointer, then the array. */
realtype ** newBTridiagMat(sunindextype N, sunindextype m);
/* Releases data, cols and the record (null does nothing). */
void VELOX_DestroyMat(SUNDlsMat A);
/* Adds 1 to every diagonal element (dense, band and block-tridiagonal kinds). */
void VELOX_AddIdentity(SUNDlsMat A);
void VELOX_SetToZero(SUNDlsMat A);
/* Text form to standard output; SaveMat writes it with "0" in blank fields. Both files are
   written whole or not at all (ZEP::write_string_to_file); the result is 0 when the file was
   written, else the errno of the failing call. */
void VELOX_PrintMat(SUNDlsMat A);
int SaveMat(SUNDlsMat A, const char * fileName);
/* Binary dump of a dense matrix; other kinds leave the file empty. */
int SaveMatBinary(SUNDlsMat A, const char * fileName);

/* --- SUNDIALS objects ----------------------------------------------------- */

/* Module memory: lives in the linear solver's content. */
typedef struct CVBTridiagMemRec {
	int				d_type;			/* 3 */
	sunindextype	d_n;			/* N*m */
	sunindextype	d_N;
	sunindextype	d_m;
	int				d_jacDQ;		/* always the difference-quotient Jacobian */
	void			*d_J_data;		/* CVODE memory */
	CVRhsFn			d_f;			/* right-hand side of the difference quotients */
	sunindextype	*d_lpivots;		/* null: no pivoting */
	long int		d_nfeDQ;		/* right-hand-side evaluations of the Jacobian */
	long int		d_last_flag;
} *CVBTridiagMem;

/* A custom SUNMatrix whose content is the kind-3 record; module may be null. */
SUNMatrix SUNMatrix_BTridiag(sunindextype N, sunindextype m, CVBTridiagMem module, SUNContext ctx);
/* The record inside such a matrix (null for other matrices). */
SUNDlsMat SUNMatrix_BTridiag_Record(SUNMatrix A);
/* The direct linear solver on such matrices. */
SUNLinearSolver SUNLinSol_BTridiag(sunindextype N, sunindextype m, SUNContext ctx);
/* The module memory of such a solver (null for other solvers). */
CVBTridiagMem SUNLinSol_BTridiag_Mem(SUNLinearSolver S);

/* Difference-quotient Jacobian (CVodeSetJacFn); tmp1, tmp2 and tmp3 serve as
   perturbed derivatives, perturbed state and error weights. */
int cvDlsBTridiagDQJac(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * user_data,
					   N_Vector tmp1, N_Vector tmp2, N_Vector tmp3);

/* Attaches the module to the CVODE memory of a VELOX::IntegratorSundialsCVODE
   (which owns matrix and solver afterwards). Returns 0, -1 (no memory),
   -3 (no array access or m <= 0) or -4 (allocation failed, also N <= 0). */
int CVBTridiag(void * cvode_mem, long int N, long int m);
/* Right-hand-side evaluations of the module's Jacobians since the last start; -1 when not attached. */
int CVBTridiagGetNumRhsEvals(void * cvode_mem, long int * nfevals);

#ifdef __cplusplus
}
#endif

#endif /* VELOX_CVBTridiagH */
