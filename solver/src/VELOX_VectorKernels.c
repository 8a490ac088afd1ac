/*
 * Element-wise array loops, unrolled by one macro that runs a statement for every index i. The n
 * mod 8 leading elements go first, so the blocks need no end check: n = 19 handles 0 to 2 singly,
 * then blocks starting at 3 and 11.
 */
#include "VELOX_VectorKernels.h"

#include <stddef.h>
#include <string.h>

/* Leading n mod 8 elements one by one, then blocks of eight. */
#define VELOX_UNROLL8(N, STMT) \
	do { \
		size_t i_ = 0; \
		const size_t n_ = (size_t)(N); \
		const size_t r_ = n_ % 8; \
		for (; i_ < r_; ++i_) { const size_t i = i_; STMT; } \
		for (; i_ < n_; i_ += 8) { \
			{ const size_t i = i_;     STMT; } \
			{ const size_t i = i_ + 1; STMT; } \
			{ const size_t i = i_ + 2; STMT; } \
			{ const size_t i = i_ + 3; STMT; } \
			{ const size_t i = i_ + 4; STMT; } \
			{ const size_t i = i_ + 5; STMT; } \
			{ const size_t i = i_ + 6; STMT; } \
			{ const size_t i = i_ + 7; STMT; } \
		} \
	} while (0)

void vector_fill(int n, double * x, double value) {
	/* A negative count would become a huge size_t in the macro. */
	if (n <= 0)
		return;
	VELOX_UNROLL8(n, x[i] = value);
}

void vectorUInt_fill(int n, unsigned int * x, unsigned int value) {
	if (n <= 0)
		return;
	VELOX_UNROLL8(n, x[i] = value);
}

void vector_copy(unsigned int n, const double * x, double * y) {
	/* memcpy requires valid pointers even for zero bytes, so an empty array returns early. */
	if (n == 0)
		return;
	memcpy(y, x, (size_t)n*sizeof(double));
}

void vector_scale(unsigned int n, const double * x, double * z, double a) {
	VELOX_UNROLL8(n, z[i] = a*x[i]);
}

void vector_scale_by(unsigned int n, double * x, double a) {
	VELOX_UNROLL8(n, x[i] *= a);
}

void vector_add(unsigned int n, const double * x, double * z, double a) {
	/* Saves the multiplication; the result is the same. */
	if (a == 1.0)
		VELOX_UNROLL8(n, z[i] += x[i]);
	else
		VELOX_UNROLL8(n, z[i] += a*x[i]);
}

void vector_sub(unsigned int n, const double * x, double * z) {
	VELOX_UNROLL8(n, z[i] -= x[i]);
}

void vector_linear_sum(unsigned int n, const double * x, const double * y, double * z, double a, double b) {
	/* Both inputs are read at i before z[i] is written, so z may be x or y itself. */
	VELOX_UNROLL8(n, z[i] = a*x[i] + b*y[i]);
}
