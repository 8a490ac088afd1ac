#ifndef VELOX_SerialVectorOpsH
#define VELOX_SerialVectorOpsH

#include <sundials/sundials_nvector.h>
#include <sundials/sundials_matrix.h>

namespace VELOX {

/*! Replaces the element-wise operations of a serial SUNDIALS vector by compiled-in
	versions that do the same floating-point operations in the same order.
	The vector keeps its id and content, so clones, the KLU module and
	N_VGetArrayPointer work as before; clones inherit the operations.
	The distribution's SUNDIALS libraries may be built without optimisation,
	and for the small systems of a room these loops are most of a step's cost.
*/
void installSerialVectorOps(N_Vector v);

/*! Same for a compressed sparse matrix (clone, zero, copy, A = cA + I); cases the
	replacement does not cover go to the library's own operation.
*/
void installSparseMatrixOps(SUNMatrix A);

} // namespace VELOX

#endif // VELOX_SerialVectorOpsH
