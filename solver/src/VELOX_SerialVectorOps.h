#ifndef VELOX_SerialVectorOpsH
#define VELOX_SerialVectorOpsH

#include <sundials/sundials_nvector.h>
#include <sundials/sundials_matrix.h>

namespace VELOX {

/*! Replaces the element-wise operations of a serial SUNDIALS vector by compiled-in
	versions that do the same floating-point operations in the same order (sums
	excepted: they run in four partial sums), and enables the fused operations.
	The vector keeps its id and content, so clones, the KLU module and
	N_VGetArrayPointer work as before; clones inherit the operations.
	The distribution's SUNDIALS libraries may be built without optimisation,
	and for the small systems of a room these loops are most of a step's cost.
*/
void installSerialVectorOps(N_Vector v);

/*! CVODE's error weights for scalar tolerances, 1/(relTol*|y| + absTol), in one pass with
	the same roundings as CVODE's own five vector operations. Returns -1 (CVODE's
	rejection) when absTol is 0 and a weight would not be positive, else 0. */
int scalarErrorWeights(double relTol, double absTol, N_Vector y, N_Vector ewt);

/*! Same for a compressed sparse matrix (clone, zero, copy, A = cA + I); cases the
	replacement does not cover go to the library's own operation.
*/
void installSparseMatrixOps(SUNMatrix A);

} // namespace VELOX

#endif // VELOX_SerialVectorOpsH
