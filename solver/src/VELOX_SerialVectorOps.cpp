#include "VELOX_SerialVectorOps.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include <nvector/nvector_serial.h>
#include <sunmatrix/sunmatrix_sparse.h>

namespace VELOX {

namespace {

// wider registers where the processor has them; no fused multiply-add, so the
// roundings stay those of the library
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define VELOX_VECTOR_LOOP __attribute__((target_clones("avx2", "default")))
#define VELOX_ALWAYS_INLINE __attribute__((always_inline)) inline
#else
#define VELOX_VECTOR_LOOP
#define VELOX_ALWAYS_INLINE inline
#endif

inline double * data(N_Vector v) { return NV_DATA_S(v); }
inline sunindextype length(N_Vector v) { return NV_LENGTH_S(v); }

// The special cases mirror the library's, so that results stay bit-identical.
VELOX_VECTOR_LOOP void linearSum(realtype a, N_Vector x, realtype b, N_Vector y, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * yd = data(y);
	double * zd = data(z);

	if (b == 1.0 && z == y) {			// y <- a*x + y
		double * w = data(y);
		if (a == 1.0)
			for (sunindextype i = 0; i < n; ++i) w[i] += xd[i];
		else if (a == -1.0)
			for (sunindextype i = 0; i < n; ++i) w[i] -= xd[i];
		else
			for (sunindextype i = 0; i < n; ++i) w[i] += a * xd[i];
		return;
	}
	if (a == 1.0 && z == x) {			// x <- b*y + x
		double * w = data(x);
		if (b == 1.0)
			for (sunindextype i = 0; i < n; ++i) w[i] += yd[i];
		else if (b == -1.0)
			for (sunindextype i = 0; i < n; ++i) w[i] -= yd[i];
		else
			for (sunindextype i = 0; i < n; ++i) w[i] += b * yd[i];
		return;
	}
	if (a == 1.0 && b == 1.0) {
		for (sunindextype i = 0; i < n; ++i) zd[i] = xd[i] + yd[i];
		return;
	}
	if (a == 1.0 && b == -1.0) {
		for (sunindextype i = 0; i < n; ++i) zd[i] = xd[i] - yd[i];
		return;
	}
	if (a == -1.0 && b == 1.0) {
		for (sunindextype i = 0; i < n; ++i) zd[i] = yd[i] - xd[i];
		return;
	}
	if (a == 1.0) {						// z = b*y + x
		for (sunindextype i = 0; i < n; ++i) zd[i] = b * yd[i] + xd[i];
		return;
	}
	if (b == 1.0) {						// z = a*x + y
		for (sunindextype i = 0; i < n; ++i) zd[i] = a * xd[i] + yd[i];
		return;
	}
	if (a == -1.0) {					// z = b*y - x
		for (sunindextype i = 0; i < n; ++i) zd[i] = b * yd[i] - xd[i];
		return;
	}
	if (b == -1.0) {					// z = a*x - y
		for (sunindextype i = 0; i < n; ++i) zd[i] = a * xd[i] - yd[i];
		return;
	}
	if (a == b) {
		for (sunindextype i = 0; i < n; ++i) zd[i] = a * (xd[i] + yd[i]);
		return;
	}
	if (a == -b) {
		for (sunindextype i = 0; i < n; ++i) zd[i] = a * (xd[i] - yd[i]);
		return;
	}
	for (sunindextype i = 0; i < n; ++i) zd[i] = a * xd[i] + b * yd[i];
}

VELOX_VECTOR_LOOP void constant(realtype c, N_Vector z) {
	const sunindextype n = length(z);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i) zd[i] = c;
}

VELOX_VECTOR_LOOP void prod(N_Vector x, N_Vector y, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * yd = data(y);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i) zd[i] = xd[i] * yd[i];
}

VELOX_VECTOR_LOOP void div(N_Vector x, N_Vector y, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * yd = data(y);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i) zd[i] = xd[i] / yd[i];
}

VELOX_VECTOR_LOOP void scale(realtype c, N_Vector x, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * zd = data(z);
	if (z == x) {
		for (sunindextype i = 0; i < n; ++i) zd[i] *= c;
	}
	else if (c == 1.0) {
		for (sunindextype i = 0; i < n; ++i) zd[i] = xd[i];
	}
	else if (c == -1.0) {
		for (sunindextype i = 0; i < n; ++i) zd[i] = -xd[i];
	}
	else {
		for (sunindextype i = 0; i < n; ++i) zd[i] = c * xd[i];
	}
}

VELOX_VECTOR_LOOP void absolute(N_Vector x, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i) zd[i] = std::fabs(xd[i]);
}

VELOX_VECTOR_LOOP void inv(N_Vector x, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i) zd[i] = 1.0 / xd[i];
}

VELOX_VECTOR_LOOP void addConst(N_Vector x, realtype b, N_Vector z) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double * zd = data(z);
	for (sunindextype i = 0; i < n; ++i) zd[i] = xd[i] + b;
}

// Sums run in four interleaved partial sums, so that the loop vectorises and the
// additions do not wait for each other; the rounding differs from a plain loop
// by a few units in the last place.
VELOX_VECTOR_LOOP realtype dotProd(N_Vector x, N_Vector y) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	const double * yd = data(y);
	double s[4] = {0, 0, 0, 0};
	sunindextype i = 0;
	for (; i + 4 <= n; i += 4)
		for (int k = 0; k < 4; ++k)
			s[k] += xd[i + k] * yd[i + k];
	for (; i < n; ++i)
		s[0] += xd[i] * yd[i];
	return (s[0] + s[1]) + (s[2] + s[3]);
}

realtype maxNorm(N_Vector x) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double m = 0;
	for (sunindextype i = 0; i < n; ++i)
		if (std::fabs(xd[i]) > m) m = std::fabs(xd[i]);
	return m;
}

VELOX_VECTOR_LOOP double weightedSquareSum(sunindextype n, const double * xd, const double * wd) {
	double s[4] = {0, 0, 0, 0};
	sunindextype i = 0;
	for (; i + 4 <= n; i += 4) {
		for (int k = 0; k < 4; ++k) {
			const double p = xd[i + k] * wd[i + k];
			s[k] += p * p;
		}
	}
	for (; i < n; ++i) {
		const double p = xd[i] * wd[i];
		s[0] += p * p;
	}
	return (s[0] + s[1]) + (s[2] + s[3]);
}

realtype wSqrSumLocal(N_Vector x, N_Vector w) {
	return weightedSquareSum(length(x), data(x), data(w));
}

realtype wrmsNorm(N_Vector x, N_Vector w) {
	const double q = wSqrSumLocal(x, w) / static_cast<double>(length(x));
	return q <= 0 ? 0.0 : std::sqrt(q);
}

realtype minimum(N_Vector x) {
	const sunindextype n = length(x);
	const double * xd = data(x);
	double m = xd[0];
	for (sunindextype i = 1; i < n; ++i)
		if (xd[i] < m) m = xd[i];
	return m;
}

// --- fused operations: several vectors per call, linear combinations in one pass over the data ---

// z_i = (addToZ ? z_i : c_0 x_0i) + sum over k >= 1 of c_k x_ki, element by element, so
// that z may be one of the x; inlined with a constant count for the short combinations
VELOX_ALWAYS_INLINE void combine(int nvec, const realtype * c, const double * const * x, double * zd,
								 sunindextype n, bool addToZ)
{
	for (sunindextype i = 0; i < n; ++i) {
		double v = addToZ ? zd[i] : c[0] * x[0][i];
		for (int k = 1; k < nvec; ++k)
			v += c[k] * x[k][i];
		zd[i] = v;
	}
}

// z = sum c_k X_k; z may be one of the X_k (X_0 with c_0 = 1: z += the others)
VELOX_VECTOR_LOOP int linearCombination(int nvec, realtype * c, N_Vector * X, N_Vector z) {
	// BDF of order 5 combines 6 vectors at most; no allocation in a step
	const int MAX_VECTORS = 64;
	if (nvec < 1 || nvec > MAX_VECTORS)
		return -1;
	if (nvec == 1) {
		scale(c[0], X[0], z);
		return 0;
	}
	if (nvec == 2) {
		linearSum(c[0], X[0], c[1], X[1], z);
		return 0;
	}
	const sunindextype n = length(z);
	double * zd = data(z);
	const bool addToZ = (X[0] == z && c[0] == 1.0);
	const double * x[MAX_VECTORS];
	for (int k = 0; k < nvec; ++k)
		x[k] = data(X[k]);
	switch (nvec) {
		case 3: combine(3, c, x, zd, n, addToZ); break;
		case 4: combine(4, c, x, zd, n, addToZ); break;
		case 5: combine(5, c, x, zd, n, addToZ); break;
		case 6: combine(6, c, x, zd, n, addToZ); break;
		default: combine(nvec, c, x, zd, n, addToZ); break;
	}
	return 0;
}

// Z_k = a_k x + Y_k
VELOX_VECTOR_LOOP int scaleAddMulti(int nvec, realtype * a, N_Vector x, N_Vector * Y, N_Vector * Z) {
	if (nvec < 1)
		return -1;
	const sunindextype n = length(x);
	const double * xd = data(x);
	for (int k = 0; k < nvec; ++k) {
		const double ak = a[k];
		const double * yd = data(Y[k]);
		double * zd = data(Z[k]);
		for (sunindextype i = 0; i < n; ++i) zd[i] = ak * xd[i] + yd[i];
	}
	return 0;
}

VELOX_VECTOR_LOOP int dotProdMulti(int nvec, N_Vector x, N_Vector * Y, realtype * d) {
	if (nvec < 1)
		return -1;
	for (int k = 0; k < nvec; ++k)
		d[k] = dotProd(x, Y[k]);
	return 0;
}

VELOX_VECTOR_LOOP int linearSumVectorArray(int nvec, realtype a, N_Vector * X, realtype b, N_Vector * Y,
										   N_Vector * Z)
{
	if (nvec < 1)
		return -1;
	for (int k = 0; k < nvec; ++k)
		linearSum(a, X[k], b, Y[k], Z[k]);
	return 0;
}

VELOX_VECTOR_LOOP int scaleVectorArray(int nvec, realtype * c, N_Vector * X, N_Vector * Z) {
	if (nvec < 1)
		return -1;
	for (int k = 0; k < nvec; ++k)
		scale(c[k], X[k], Z[k]);
	return 0;
}

VELOX_VECTOR_LOOP int constVectorArray(int nvec, realtype c, N_Vector * Z) {
	if (nvec < 1)
		return -1;
	for (int k = 0; k < nvec; ++k)
		constant(c, Z[k]);
	return 0;
}

int wrmsNormVectorArray(int nvec, N_Vector * X, N_Vector * W, realtype * nrm) {
	if (nvec < 1)
		return -1;
	for (int k = 0; k < nvec; ++k)
		nrm[k] = wrmsNorm(X[k], W[k]);
	return 0;
}

VELOX_VECTOR_LOOP void errorWeights(sunindextype n, double relTol, double absTol, const double * yd, double * wd) {
	for (sunindextype i = 0; i < n; ++i)
		wd[i] = 1.0 / (relTol * std::fabs(yd[i]) + absTol);
}

// --- sparse matrix ---------------------------------------------------------

int (*s_libraryScaleAddI)(realtype, SUNMatrix) = nullptr;
int (*s_libraryCopy)(SUNMatrix, SUNMatrix) = nullptr;
SUNMatrix (*s_libraryClone)(SUNMatrix) = nullptr;

void setSparseOps(SUNMatrix A);

// CVODE keeps its saved Jacobian in a clone: give it the same operations
SUNMatrix matClone(SUNMatrix A) {
	SUNMatrix B = s_libraryClone(A);
	if (B != nullptr)
		setSparseOps(B);
	return B;
}

int matZero(SUNMatrix A) {
	const sunindextype nnz = SM_NNZ_S(A);
	const sunindextype np = SM_NP_S(A);
	std::memset(SM_DATA_S(A), 0, sizeof(realtype) * static_cast<std::size_t>(nnz));
	std::memset(SM_INDEXVALS_S(A), 0, sizeof(sunindextype) * static_cast<std::size_t>(nnz));
	std::memset(SM_INDEXPTRS_S(A), 0, sizeof(sunindextype) * static_cast<std::size_t>(np + 1));
	return SUNMAT_SUCCESS;
}

int matCopy(SUNMatrix A, SUNMatrix B) {
	// only the plain case: same shape and storage kind, enough room in B
	const sunindextype nz = SM_INDEXPTRS_S(A)[SM_NP_S(A)];
	if (SUNMatGetID(B) != SUNMATRIX_SPARSE || SM_ROWS_S(A) != SM_ROWS_S(B) || SM_COLUMNS_S(A) != SM_COLUMNS_S(B)
		|| SM_SPARSETYPE_S(A) != SM_SPARSETYPE_S(B) || SM_NNZ_S(B) < nz)
	{
		return s_libraryCopy(A, B);
	}
	// what the library leaves after zeroing B and copying: only the unused tail is cleared
	const std::size_t used = static_cast<std::size_t>(nz);
	const std::size_t tail = static_cast<std::size_t>(SM_NNZ_S(B)) - used;
	std::memcpy(SM_DATA_S(B), SM_DATA_S(A), sizeof(realtype) * used);
	std::memset(SM_DATA_S(B) + used, 0, sizeof(realtype) * tail);
	std::memcpy(SM_INDEXVALS_S(B), SM_INDEXVALS_S(A), sizeof(sunindextype) * used);
	std::memset(SM_INDEXVALS_S(B) + used, 0, sizeof(sunindextype) * tail);
	std::memcpy(SM_INDEXPTRS_S(B), SM_INDEXPTRS_S(A), sizeof(sunindextype) * static_cast<std::size_t>(SM_NP_S(A)));
	SM_INDEXPTRS_S(B)[SM_NP_S(A)] = nz;
	return SUNMAT_SUCCESS;
}

int matScaleAddI(realtype c, SUNMatrix A) {
	const sunindextype np = SM_NP_S(A);
	const sunindextype * ptrs = SM_INDEXPTRS_S(A);
	const sunindextype * idx = SM_INDEXVALS_S(A);
	double * v = SM_DATA_S(A);
	if (SM_ROWS_S(A) != SM_COLUMNS_S(A))
		return s_libraryScaleAddI(c, A);
	// every diagonal entry must be stored, else the library reallocates the pattern;
	// counted without branches, rows are short
	for (sunindextype j = 0; j < np; ++j) {
		int found = 0;
		for (sunindextype k = ptrs[j]; k < ptrs[j + 1]; ++k)
			found |= (idx[k] == j);
		if (!found)
			return s_libraryScaleAddI(c, A);
	}
	for (sunindextype j = 0; j < np; ++j) {
		for (sunindextype k = ptrs[j]; k < ptrs[j + 1]; ++k) {
			v[k] *= c;
			if (idx[k] == j)
				v[k] += 1.0;
		}
	}
	return SUNMAT_SUCCESS;
}

} // namespace


namespace {

// CVODE's work vectors are clones of the state vector: their data start on a cache line,
// so that no wide load or store of the loops above straddles two lines
N_Vector alignedClone(N_Vector w) {
	N_Vector v = N_VCloneEmpty(w);
	if (v == nullptr)
		return nullptr;
	const sunindextype n = length(w);
	const std::size_t bytes = static_cast<std::size_t>(n > 0 ? n : 1) * sizeof(realtype);
	void * p = std::aligned_alloc(64, (bytes + 63) / 64 * 64);
	if (p == nullptr) {
		N_VDestroy(v);
		return nullptr;
	}
	// the serial vector's destructor releases owned data with free()
	NV_OWN_DATA_S(v) = SUNTRUE;
	NV_DATA_S(v) = static_cast<realtype *>(p);
	return v;
}

} // namespace


void installSerialVectorOps(N_Vector v) {
	if (v == nullptr || v->ops == nullptr || N_VGetVectorID(v) != SUNDIALS_NVEC_SERIAL)
		return;
	// the library's fused operations first, so that those not replaced here are fused as well
	N_VEnableFusedOps_Serial(v, SUNTRUE);
	N_Vector_Ops o = v->ops;
	o->nvclone = alignedClone;
	o->nvlinearcombination = linearCombination;
	o->nvscaleaddmulti = scaleAddMulti;
	o->nvdotprodmulti = dotProdMulti;
	o->nvlinearsumvectorarray = linearSumVectorArray;
	o->nvscalevectorarray = scaleVectorArray;
	o->nvconstvectorarray = constVectorArray;
	o->nvwrmsnormvectorarray = wrmsNormVectorArray;
	o->nvlinearsum = linearSum;
	o->nvconst = constant;
	o->nvprod = prod;
	o->nvdiv = div;
	o->nvscale = scale;
	o->nvabs = absolute;
	o->nvinv = inv;
	o->nvaddconst = addConst;
	o->nvdotprod = dotProd;
	o->nvmaxnorm = maxNorm;
	o->nvwrmsnorm = wrmsNorm;
	o->nvmin = minimum;
	o->nvwsqrsumlocal = wSqrSumLocal;
	o->nvdotprodlocal = dotProd;
	o->nvmaxnormlocal = maxNorm;
	o->nvminlocal = minimum;
}


int scalarErrorWeights(double relTol, double absTol, N_Vector y, N_Vector ewt) {
	const sunindextype n = length(y);
	const double * yd = data(y);
	// CVODE rejects non-positive weights, which need a zero absolute tolerance
	if (absTol == 0) {
		for (sunindextype i = 0; i < n; ++i)
			if (!(relTol * std::fabs(yd[i]) > 0))
				return -1;
	}
	errorWeights(n, relTol, absTol, yd, data(ewt));
	return 0;
}


namespace {
void setSparseOps(SUNMatrix A) {
	A->ops->clone = matClone;
	A->ops->zero = matZero;
	A->ops->copy = matCopy;
	A->ops->scaleaddi = matScaleAddI;
}
}


void installSparseMatrixOps(SUNMatrix A) {
	if (A == nullptr || A->ops == nullptr || SUNMatGetID(A) != SUNMATRIX_SPARSE)
		return;
	s_libraryScaleAddI = SUNMatScaleAddI_Sparse;
	s_libraryCopy = SUNMatCopy_Sparse;
	s_libraryClone = SUNMatClone_Sparse;
	setSparseOps(A);
}

} // namespace VELOX
