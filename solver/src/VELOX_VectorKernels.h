#ifndef VELOX_VectorKernelsH
#define VELOX_VectorKernelsH

/*! Element-wise kernels on double arrays, shared by the integrators and
	preconditioners. The array that is read comes before the array that is
	written, scalar factors come last. Written arrays may alias read arrays
	(except in vector_copy). Unrolled by eight; nothing allocates or fails.
*/

#ifdef __cplusplus
extern "C" {
#endif

/* x[i] = value; counts of 0 or less write nothing */
void vector_fill(int n, double * x, double value);
void vectorUInt_fill(int n, unsigned int * x, unsigned int value);

/* y[i] = x[i]; x and y must not overlap */
void vector_copy(unsigned int n, const double * x, double * y);
/* z[i] = a*x[i] */
void vector_scale(unsigned int n, const double * x, double * z, double a);
/* x[i] = a*x[i] */
void vector_scale_by(unsigned int n, double * x, double a);
/* z[i] += a*x[i] (plain sum for a == 1) */
void vector_add(unsigned int n, const double * x, double * z, double a);
/* z[i] -= x[i] */
void vector_sub(unsigned int n, const double * x, double * z);
/* z[i] = a*x[i] + b*y[i] */
void vector_linear_sum(unsigned int n, const double * x, const double * y, double * z, double a, double b);

#ifdef __cplusplus
}
#endif

#endif /* VELOX_VectorKernelsH */
