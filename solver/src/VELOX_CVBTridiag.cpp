/*
 * Adapts the block-tridiagonal record to CVODE through two function tables, a custom SUNMatrix and
 * a custom direct SUNLinearSolver, and adds text and binary dumps of matrices. CVBTridiag builds
 * the solver first because the shared module memory lies in its content, then the matrix, which
 * keeps a pointer to that memory. From then on CVODE drives the work: the difference-quotient
 * Jacobian fills the matrix, scale-and-add-identity turns it into the Newton matrix, setup
 * factorises it in place and solve uses the factors. The Jacobian routine reaches the right-hand
 * side and the CVODE memory only through the matrix's module pointer, so the solver must outlive
 * its use.
 */
#include "VELOX_CVBTridiag.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>

#include <ZEP_FileUtils.h>
#include <ZEP_FormatString.h>
#include <ZEP_messages.h>

#include "VELOX_IntegratorSundialsCVODE.h"
#include "VELOX_IntegratorSundialsCVODEImpl.h"
#include "VELOX_TimingCounters.h"

namespace {

// Factorisation of fewer block rows would leave the matrix untouched.
const sunindextype MIN_BLOCK_ROWS = 4;

// Content of the custom SUNMatrix. It owns rec, while module is a borrowed pointer into the
// solver's content and is not freed with the matrix.
struct BTridiagMatContent {
	SUNDlsMat		rec;
	CVBTridiagMem	module;
};

// Holds the module memory by value, so a CVBTridiagMem pointer is valid just as long as the solver
// it came from.
struct BTridiagLSContent {
	CVBTridiagMemRec	mem;
};

inline BTridiagMatContent * matContent(SUNMatrix A) {
	return static_cast<BTridiagMatContent *>(A->content);
}

// A field is 12 characters wide plus two spaces. writeBlank uses the same width so that columns
// stay aligned.
void writeField(FILE * f, double v) {
	std::fprintf(f, "%12g  ", v);
}

void writeBlank(FILE * f, const char * blank) {
	std::fprintf(f, "%12s  ", blank);
}

// Writes row r of one column-major block, so it strides by m: for m = 3 and r = 1 it picks
// elements 1, 4 and 7.
void writeBlockRow(FILE * f, const realtype * blk, sunindextype m, sunindextype r) {
	for (sunindextype c = 0; c < m; ++c)
		writeField(f, blk[r + c*m]);
}

// Prints one text line per scalar row, whatever the storage kind. A null matrix or an unknown kind
// prints nothing.
void writeMat(FILE * f, SUNDlsMat A, const char * blank) {
	if (A == nullptr)
		return;
	if (A->type == SUNDIALS_DENSE) {
		std::fprintf(f, "\n");
		for (sunindextype i = 0; i < A->M; ++i) {
			for (sunindextype j = 0; j < A->N; ++j)
				writeField(f, A->cols[j][i]);
			std::fprintf(f, "\n");
		}
		std::fprintf(f, "\n");
	}
	else if (A->type == SUNDIALS_BAND) {
		std::fprintf(f, "\n");
		for (sunindextype i = 0; i < A->M; ++i) {
			// Clips the band to the matrix: with ml = 1, mu = 2 and N = 6, row 3 holds columns 2
			// to 5. Element (i,j) lies at i - j + s_mu in column j, which puts the diagonal at
			// s_mu.
			const sunindextype start = i - A->ml > 0 ? i - A->ml : 0;
			const sunindextype end = i + A->mu < A->N - 1 ? i + A->mu : A->N - 1;
			for (sunindextype j = 0; j < start; ++j)
				writeBlank(f, blank);
			for (sunindextype j = start; j <= end; ++j)
				writeField(f, A->cols[j][i - j + A->s_mu]);
			std::fprintf(f, "\n");
		}
		std::fprintf(f, "\n");
	}
	else if (A->type == SUNDIALS_BTRIDIAG) {
		const sunindextype N = A->N, m = A->M;
		realtype ** cols = A->cols;
		std::fprintf(f, "\n");
		for (sunindextype i = 0; i < N*m; ++i) {
			// Splits the scalar row into block row b and row r inside it. For N = 5, m = 2, row 7
			// gives b = 3, r = 1: four blanks, then row 1 of cols[3], cols[8] and cols[13].
			const sunindextype b = i / m, r = i % m;
			// The first block row has no left neighbour. Its lower block A_0 belongs to block
			// column 2, so it is printed last, after the diagonal and upper blocks.
			if (b == 0) {
				writeBlockRow(f, cols[N], m, r);
				writeBlockRow(f, cols[2*N], m, r);
				writeBlockRow(f, cols[0], m, r);
			}
			else if (b == N - 1) {
				// The last block row starts at block column N-3 with its corner block C_(N-1),
				// hence one block fewer of blanks than the regular rule would give.
				for (sunindextype k = 0; k < (N - 3)*m; ++k)
					writeBlank(f, blank);
				writeBlockRow(f, cols[3*N - 1], m, r);
				writeBlockRow(f, cols[N - 1], m, r);
				writeBlockRow(f, cols[2*N - 1], m, r);
			}
			else {
				for (sunindextype k = 0; k < (b - 1)*m; ++k)
					writeBlank(f, blank);
				writeBlockRow(f, cols[b], m, r);
				writeBlockRow(f, cols[N + b], m, r);
				writeBlockRow(f, cols[2*N + b], m, r);
			}
			std::fprintf(f, "\n");
		}
		std::fprintf(f, "\n");
	}
}

// Copies the text into a local buffer before passing it to the integrator's error handler, so a
// longer text is cut at 255 characters.
void reportAttachError(int code, const char * text) {
	char msg[256];
	std::snprintf(msg, sizeof(msg), "%s", text);
	VELOX::CVErrHandlerFn_f(code, "CVBTRIDIAG", "CVBTridiag", msg, nullptr);
}

// --- SUNMatrix operations ------------------------------------------------------

SUNMatrix_ID matGetID(SUNMatrix) {
	return SUNMATRIX_CUSTOM;
}

// Creates a matrix of the same shape, module and context. The values are not copied and stay
// uninitialised until zero, copy or the Jacobian fills them.
SUNMatrix matClone(SUNMatrix A) {
	const BTridiagMatContent * c = matContent(A);
	return SUNMatrix_BTridiag(c->rec->N, c->rec->M, c->module, A->sunctx);
}

void matDestroy(SUNMatrix A) {
	if (A == nullptr)
		return;
	// the matrix owns its content (made in SUNMatrix_BTridiag)
	const std::unique_ptr<BTridiagMatContent> c(matContent(A));
	// The record goes first, while the content that points to it still exists; the content itself
	// is released when c leaves scope. Clearing A->content keeps the wrapper from pointing at it
	// meanwhile.
	if (c != nullptr)
		VELOX_DestroyMat(c->rec);
	A->content = nullptr;
	SUNMatFreeEmpty(A);
}

int matZero(SUNMatrix A) {
	VELOX_SetToZero(matContent(A)->rec);
	return SUNMAT_SUCCESS;
}

// Both arguments must be matrices of this module with equal N and m, since the copy runs block by
// block over the same layout.
int matCopy(SUNMatrix A, SUNMatrix B) {
	SUNDlsMat a = SUNMatrix_BTridiag_Record(A);
	SUNDlsMat b = SUNMatrix_BTridiag_Record(B);
	if (a == nullptr || b == nullptr || a->N != b->N || a->M != b->M)
		return SUNMAT_ILL_INPUT;
	BTridiagCopy(a, b);
	return SUNMAT_SUCCESS;
}

// Computes A := c*A + I, from which CVODE forms I - gamma*J with c = -gamma. Scaling must come
// first: with c = -0.5 a diagonal 4 becomes -2 + 1 = -1, whereas adding first would give -2.5.
int matScaleAddI(realtype c, SUNMatrix A) {
	SUNDlsMat a = matContent(A)->rec;
	BTridiagScale(c, a);
	VELOX_AddIdentity(a);
	return SUNMAT_SUCCESS;
}

int matMatvec(SUNMatrix A, N_Vector x, N_Vector y) {
	SUNDlsMat a = matContent(A)->rec;
	// the corner blocks address block columns 2 and N-3
	if (a->N < 3)
		return SUNMAT_ILL_INPUT;
	BTridiagMult(a, N_VGetArrayPointer(x), N_VGetArrayPointer(y));
	return SUNMAT_SUCCESS;
}

// Reports the 3*N*m*m values as real words and the 3*N block pointers plus 3 as integer words; N =
// 10 and m = 2 give 120 and 33.
int matSpace(SUNMatrix A, long int * lenrw, long int * leniw) {
	SUNDlsMat a = matContent(A)->rec;
	*lenrw = static_cast<long int>(a->ldata);
	*leniw = static_cast<long int>(3 + 3*a->N);
	return SUNMAT_SUCCESS;
}

// --- SUNLinearSolver operations --------------------------------------------------

inline CVBTridiagMem lsMem(SUNLinearSolver S) {
	return &static_cast<BTridiagLSContent *>(S->content)->mem;
}

SUNLinearSolver_Type lsGetType(SUNLinearSolver) {
	return SUNLINEARSOLVER_DIRECT;
}

SUNLinearSolver_ID lsGetID(SUNLinearSolver) {
	return SUNLINEARSOLVER_CUSTOM;
}

int lsInitialize(SUNLinearSolver S) {
	// counted from each start of the integration, like CVODE's own Jacobian count
	CVBTridiagMem mem = lsMem(S);
	mem->d_nfeDQ = 0;
	mem->d_last_flag = 0;
	return SUNLS_SUCCESS;
}

// Factorises A in place, so the matrix holds factors afterwards and lsSolve must get this same
// matrix. Negative results stop the integration, positive ones let CVODE try again.
int lsSetup(SUNLinearSolver S, SUNMatrix A) {
	CVBTridiagMem mem = lsMem(S);
	SUNDlsMat a = SUNMatrix_BTridiag_Record(A);
	if (a == nullptr) {
		mem->d_last_flag = SUNLS_ILL_INPUT;
		return SUNLS_ILL_INPUT;
	}
	// Checked ahead of the kernel, because its -1 for too few block rows would be turned into
	// success by the test of ier > 0 below.
	if (a->N < MIN_BLOCK_ROWS) {
		ZEP::ZEP_Message(ZEP::FormatString("Block-tridiagonal matrix with %1 block rows cannot be factorized "
										   "(at least 4 block rows are needed).").arg(static_cast<int>(a->N)),
						 ZEP::MT_ERROR, "[cvBTridiagSetup]", -1);
		mem->d_last_flag = SUNLS_PACKAGE_FAIL_UNREC;
		return SUNLS_PACKAGE_FAIL_UNREC;
	}
	TimerStart(TIMER_JACOBIAN_FACTORIZATION);
	// d_lpivots is null from construction, which selects the unpivoted kernels. A result of 3
	// means that the block of the third block row was singular.
	int ier = BTridiagBTTRF(a, mem->d_lpivots);
	TimerStop(TIMER_JACOBIAN_FACTORIZATION);
	// a singular diagonal block: recoverable, CVODE retries with a fresh Jacobian or smaller step
	mem->d_last_flag = ier > 0 ? ier : 0;
	return ier > 0 ? ier : SUNLS_SUCCESS;
}

// Needs a preceding successful lsSetup on A. The tolerance is unused, as a direct solve does not
// iterate.
int lsSolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, realtype /*tol*/) {
	CVBTridiagMem mem = lsMem(S);
	SUNDlsMat a = SUNMatrix_BTridiag_Record(A);
	if (a == nullptr || a->N < MIN_BLOCK_ROWS) {
		mem->d_last_flag = SUNLS_ILL_INPUT;
		return SUNLS_ILL_INPUT;
	}
	// The kernel overwrites its right-hand side with the solution, so b is copied to x first and
	// stays intact unless the caller passed the same vector twice.
	if (x != b)
		N_VScale(1.0, b, x);
	BTridiagBTTRS(a, mem->d_lpivots, N_VGetArrayPointer(x));
	mem->d_last_flag = 0;
	return SUNLS_SUCCESS;
}

sunindextype lsLastFlag(SUNLinearSolver S) {
	return static_cast<sunindextype>(lsMem(S)->d_last_flag);
}

// The module memory is reported in units of int; the matrix accounts for its own values in
// matSpace.
int lsSpace(SUNLinearSolver, long int * lenrwLS, long int * leniwLS) {
	*lenrwLS = 0;
	*leniwLS = static_cast<long int>(sizeof(CVBTridiagMemRec) / sizeof(int));
	return SUNLS_SUCCESS;
}

// Also ends the life of the module memory, after which the module pointers held by matrices must
// no longer be followed.
int lsFree(SUNLinearSolver S) {
	if (S == nullptr)
		return SUNLS_SUCCESS;
	// the solver owns its content (made in SUNLinSol_BTridiag)
	const std::unique_ptr<BTridiagLSContent> content(static_cast<BTridiagLSContent *>(S->content));
	S->content = nullptr;
	SUNLinSolFreeEmpty(S);
	return SUNLS_SUCCESS;
}

/*! Lets print write into memory, then stores that with write_string_to_file(); 0 or the
	errno of the failing call. */
template <typename Print>
int saveThroughMemory(const char * fileName, Print print) {
	char * data = nullptr;
	std::size_t size = 0;
	FILE * f = open_memstream(&data, &size);
	if (f == nullptr)
		return errno;
	print(f);
	// The stream's error state has to be read before fclose, which destroys the stream. The order
	// below matters too: data and size are final only once the stream is closed, and the buffer
	// must then be released with free.
	const bool printed = (std::ferror(f) == 0);
	std::fclose(f);
	const std::unique_ptr<char, void (*)(void *)> text(data, &std::free);
	if (!printed || data == nullptr)
		return ENOMEM;
	int error = 0;
	ZEP::write_string_to_file(fileName, std::string_view(data, size), &error);
	return error;
}

} // namespace


extern "C" {

// Builds the record around the pointer array. The band fields are zero because they have no
// meaning for this kind; data and ldata describe the whole run of values, for example 48 doubles
// for N = 4, m = 2.
SUNDlsMat NewBTridiagMat(sunindextype N, sunindextype m) {
	if (N <= 0 || m <= 0)
		return nullptr;
	SUNDlsMat A = static_cast<SUNDlsMat>(std::malloc(sizeof(*A)));
	if (A == nullptr)
		return nullptr;
	realtype ** cols = newBTridiagMat(N, m);
	if (cols == nullptr) {
		std::free(A);
		return nullptr;
	}
	A->type = SUNDIALS_BTRIDIAG;
	A->M = m;
	A->N = N;
	A->ldim = 0;
	A->mu = 0;
	A->ml = 0;
	A->s_mu = 0;
	A->data = cols[0];
	A->ldata = 3*N*m*m;
	A->cols = cols;
	return A;
}


// Allocates the pointers and the values separately, undoing the first if the second fails. With N
// = 4 and m = 2, cols[5] is data + 20, the diagonal block B_1.
realtype ** newBTridiagMat(sunindextype N, sunindextype m) {
	if (N <= 0 || m <= 0)
		return nullptr;
	realtype ** cols = static_cast<realtype **>(std::malloc(static_cast<std::size_t>(3*N) * sizeof(realtype *)));
	if (cols == nullptr)
		return nullptr;
	const sunindextype m2 = m*m;
	realtype * data = static_cast<realtype *>(std::malloc(static_cast<std::size_t>(3*N*m2) * sizeof(realtype)));
	if (data == nullptr) {
		std::free(cols);
		return nullptr;
	}
	for (sunindextype k = 0; k < 3*N; ++k)
		cols[k] = data + k*m2;
	return cols;
}


// Expects data to be the start of its own allocation, as NewBTridiagMat sets it up; blocks are
// never freed one by one.
void VELOX_DestroyMat(SUNDlsMat A) {
	if (A == nullptr)
		return;
	std::free(A->data);
	std::free(A->cols);
	std::free(A);
}


void VELOX_AddIdentity(SUNDlsMat A) {
	if (A == nullptr)
		return;
	switch (A->type) {
		case SUNDIALS_DENSE:
			for (sunindextype i = 0; i < A->N; ++i)
				A->cols[i][i] += 1.0;
			break;
		// In band storage the diagonal of each column sits at index s_mu.
		case SUNDIALS_BAND:
			for (sunindextype j = 0; j < A->M; ++j)
				A->cols[j][A->s_mu] += 1.0;
			break;
		case SUNDIALS_BTRIDIAG:
			btridiagAddIdentity(A->cols, A->N, A->M);
			break;
		default:
			break;
	}
}


void VELOX_SetToZero(SUNDlsMat A) {
	if (A == nullptr)
		return;
	switch (A->type) {
		case SUNDIALS_DENSE:
			for (sunindextype j = 0; j < A->N; ++j)
				std::memset(A->cols[j], 0, static_cast<std::size_t>(A->M) * sizeof(realtype));
			break;
		case SUNDIALS_BAND: {
			// Clears just the mu + ml + 1 band entries of a column. With mu = ml = 1 and s_mu = 2
			// these are indices 1 to 3; index 0, extra room above the band, keeps its old value.
			const sunindextype colSize = A->mu + A->ml + 1;
			for (sunindextype j = 0; j < A->M; ++j)
				std::memset(A->cols[j] + A->s_mu - A->mu, 0, static_cast<std::size_t>(colSize) * sizeof(realtype));
		} break;
		// The blocks form one contiguous run, so a single memset covers all three diagonals and
		// both corners.
		case SUNDIALS_BTRIDIAG:
			std::memset(A->data, 0, static_cast<std::size_t>(A->ldata) * sizeof(realtype));
			break;
		default:
			break;
	}
}


void VELOX_PrintMat(SUNDlsMat A) {
	writeMat(stdout, A, "");
}




int SaveMat(SUNDlsMat A, const char * fileName) {
	return saveThroughMemory(fileName, [A](FILE * f) { writeMat(f, A, "0"); });
}


// Layout: one byte, n and n*n as int32, the n columns of values, then an int32 zero; with 8-byte
// values n = 3 gives 85 bytes. N values are written from each column, so the matrix must be
// square, and n*n must fit into 32 bits.
int SaveMatBinary(SUNDlsMat A, const char * fileName) {
	return saveThroughMemory(fileName, [A](FILE * f) {
		if (A == nullptr || A->type != SUNDIALS_DENSE)
			return;
		const unsigned char kind = 1;
		const std::int32_t n = static_cast<std::int32_t>(A->N);
		const std::int32_t nn = n*n;
		const std::int32_t zero = 0;
		std::fwrite(&kind, 1, 1, f);
		std::fwrite(&n, 4, 1, f);
		std::fwrite(&nn, 4, 1, f);
		for (sunindextype j = 0; j < A->N; ++j)
			std::fwrite(A->cols[j], sizeof(realtype), static_cast<std::size_t>(A->N), f);
		std::fwrite(&zero, 4, 1, f);
	});
}


// Takes ownership of the new record and releases it again if the SUNDIALS wrapper cannot be made.
// The module is merely stored.
SUNMatrix SUNMatrix_BTridiag(sunindextype N, sunindextype m, CVBTridiagMem module, SUNContext ctx) {
	SUNDlsMat rec = NewBTridiagMat(N, m);
	if (rec == nullptr)
		return nullptr;
	SUNMatrix A = SUNMatNewEmpty(ctx);
	if (A == nullptr) {
		VELOX_DestroyMat(rec);
		return nullptr;
	}
	A->content = std::make_unique<BTridiagMatContent>(BTridiagMatContent{ rec, module }).release();
	A->ops->getid = matGetID;
	A->ops->clone = matClone;
	A->ops->destroy = matDestroy;
	A->ops->zero = matZero;
	A->ops->copy = matCopy;
	A->ops->scaleaddi = matScaleAddI;
	A->ops->matvec = matMatvec;
	A->ops->space = matSpace;
	return A;
}


// Recognises this module's matrices by their destroy function, because SUNMATRIX_CUSTOM is shared
// by every user-defined matrix type.
SUNDlsMat SUNMatrix_BTridiag_Record(SUNMatrix A) {
	if (A == nullptr || A->ops == nullptr || A->ops->destroy != matDestroy || A->content == nullptr)
		return nullptr;
	return matContent(A)->rec;
}


// Leaves d_J_data and d_f null, so the Jacobian routine refuses to run until CVBTridiag has filled
// them. N and m are only recorded here; the matrix constructor is what rejects sizes that are not
// positive.
SUNLinearSolver SUNLinSol_BTridiag(sunindextype N, sunindextype m, SUNContext ctx) {
	SUNLinearSolver S = SUNLinSolNewEmpty(ctx);
	if (S == nullptr)
		return nullptr;
	BTridiagLSContent * c = std::make_unique<BTridiagLSContent>().release();
	std::memset(&c->mem, 0, sizeof(c->mem));
	c->mem.d_type = SUNDIALS_BTRIDIAG;
	c->mem.d_N = N;
	c->mem.d_m = m;
	c->mem.d_n = N*m;
	c->mem.d_jacDQ = 1;
	S->content = c;
	S->ops->gettype = lsGetType;
	S->ops->getid = lsGetID;
	S->ops->initialize = lsInitialize;
	S->ops->setup = lsSetup;
	S->ops->solve = lsSolve;
	S->ops->lastflag = lsLastFlag;
	S->ops->space = lsSpace;
	S->ops->free = lsFree;
	return S;
}


// Uses the setup function as the type mark, in the same way as SUNMatrix_BTridiag_Record uses
// destroy.
CVBTridiagMem SUNLinSol_BTridiag_Mem(SUNLinearSolver S) {
	if (S == nullptr || S->ops == nullptr || S->ops->setup != lsSetup || S->content == nullptr)
		return nullptr;
	return lsMem(S);
}


// Perturbs column j of every third block column at once and divides the change in f by the
// increment. A block row touches three consecutive block columns, corners included, so each change
// has one source: N = 100, m = 4 needs 12 evaluations instead of 400. Perturbations go to a copy,
// never to y. Returns -1 without usable module memory, otherwise 0 or the nonzero result of the
// right-hand side.
int cvDlsBTridiagDQJac(realtype t, N_Vector y, N_Vector fy, SUNMatrix J, void * user_data,
					   N_Vector tmp1, N_Vector tmp2, N_Vector tmp3)
{
	SUNDlsMat rec = SUNMatrix_BTridiag_Record(J);
	if (rec == nullptr)
		return -1;
	CVBTridiagMem mem = matContent(J)->module;
	if (mem == nullptr || mem->d_J_data == nullptr || mem->d_f == nullptr)
		return -1;
	void * cvode_mem = mem->d_J_data;

	TimerStart(TIMER_JACOBIAN_GENERATION);
	const sunindextype N = rec->N, m = rec->M, n = N*m;
	realtype ** cols = rec->cols;
	N_Vector ftemp = tmp1;
	N_Vector ytemp = tmp2;
	N_Vector ewt = tmp3;
	N_VScale(1.0, y, ytemp);
	CVodeGetErrWeights(cvode_mem, ewt);

	// current step size: CVODE's gamma is h*rl1
	realtype tcur = 0, gamma = 0, rl1 = 1;
	N_Vector ypred = nullptr, yn = nullptr, fn = nullptr, zn1 = nullptr;
	void * ud = nullptr;
	CVodeGetNonlinearSystemData(cvode_mem, &tcur, &ypred, &yn, &fn, &gamma, &rl1, &zn1, &ud);
	const realtype h = rl1 != 0 ? gamma / rl1 : 0;

	const realtype uround = UNIT_ROUNDOFF;
	const realtype srur = std::sqrt(uround);
	const realtype fnorm = N_VWrmsNorm(fy, ewt);
	// Lower bound for the increments, before division by the error weight, so that components at
	// or near zero still move noticeably. With h = 0.01, n = 100, fnorm = 10 and uround = 2.2e-16
	// it is 2.2e-12; a zero fnorm falls back to 1.
	const realtype minInc = fnorm != 0 ? 1000 * std::fabs(h) * uround * static_cast<realtype>(n) * fnorm : 1.0;

	const realtype * yd = N_VGetArrayPointer(y);
	const realtype * fyd = N_VGetArrayPointer(fy);
	const realtype * ewtd = N_VGetArrayPointer(ewt);
	realtype * ytd = N_VGetArrayPointer(ytemp);
	const realtype * ftd = N_VGetArrayPointer(ftemp);

	// Blocks that no block column reaches below keep this zero, such as both corners when N < 3.
	VELOX_SetToZero(rec);
	for (sunindextype g = 0; g < 3 && g < N; ++g) {
		for (sunindextype j = 0; j < m; ++j) {
			for (sunindextype k = g; k < N; k += 3) {
				const sunindextype col = k*m + j;
				const realtype inc = std::fmax(srur * std::fabs(yd[col]), minInc / ewtd[col]);
				ytd[col] += inc;
			}
			int retval = mem->d_f(t, ytemp, ftemp, user_data);
			++mem->d_nfeDQ;
			// The timer is stopped on this early exit as well. The matrix is then only partly
			// filled; CVODE takes a positive value as recoverable and a negative one as fatal.
			if (retval != 0) {
				TimerStop(TIMER_JACOBIAN_GENERATION);
				return retval;
			}
			for (sunindextype k = g; k < N; k += 3) {
				const sunindextype col = k*m + j;
				// Restored before the next evaluation so that perturbations do not pile up. The
				// increment is recomputed from the unperturbed yd and therefore equals the one
				// applied above.
				ytd[col] = yd[col];
				const realtype inc = std::fmax(srur * std::fabs(yd[col]), minInc / ewtd[col]);
				const realtype incInv = 1.0 / inc;
				// column j of every block that block column k reaches, row by row of its block row
				auto store = [&](realtype * blk, sunindextype blockRow) {
					const sunindextype r0 = blockRow*m;
					for (sunindextype r = 0; r < m; ++r)
						blk[r + j*m] = (ftd[r0 + r] - fyd[r0 + r]) * incInv;
				};
				// Block column k reaches the upper block of the row above, its own diagonal block
				// and the lower block of the row below; k = 2 and k = N-3 also reach a corner. For
				// N = 6, k = 2 fills cols[13], cols[0], cols[8] and cols[3].
				if (k > 0)
					store(cols[2*N + k - 1], k - 1);
				if (k == 2)
					store(cols[0], 0);
				store(cols[N + k], k);
				if (k < N - 1)
					store(cols[k + 1], k + 1);
				if (k == N - 3)
					store(cols[3*N - 1], N - 1);
			}
		}
	}
	TimerStop(TIMER_JACOBIAN_GENERATION);
	return 0;
}


// Relies on the CVODE user data being the integrator's implementation object, and confirms this by
// comparing its m_cvodeMem with the pointer passed in.
int CVBTridiag(void * cvode_mem, long int N, long int m) {
	if (cvode_mem == nullptr) {
		reportAttachError(-1, "Integrator memory is NULL.");
		return -1;
	}
	void * ud = nullptr;
	CVodeGetUserData(cvode_mem, &ud);
	VELOX::IntegratorSundialsCVODEImpl * d = static_cast<VELOX::IntegratorSundialsCVODEImpl *>(ud);
	if (d == nullptr || d->m_cvodeMem != cvode_mem || d->m_integrator == nullptr || d->m_y == nullptr) {
		reportAttachError(-1, "Integrator memory is NULL.");
		return -1;
	}
	if (d->m_y->ops == nullptr || d->m_y->ops->nvgetarraypointer == nullptr) {
		reportAttachError(-3, "A required vector operation is not implemented.");
		return -3;
	}
	if (m <= 0) {
		reportAttachError(-3, "Illegal bandwidth parameter(s). Must have 0 <=  ml, mu <= N-1.");
		return -3;
	}
	SUNLinearSolver LS = SUNLinSol_BTridiag(N, m, d->m_ctx);
	if (LS == nullptr) {
		reportAttachError(-4, "A memory request failed.");
		return -4;
	}
	CVBTridiagMem mem = SUNLinSol_BTridiag_Mem(LS);
	// Both pointers must be set before the first Jacobian evaluation, which returns -1 without
	// them.
	mem->d_J_data = cvode_mem;
	mem->d_f = VELOX::IntegratorSundialsCVODE_f;
	SUNMatrix A = SUNMatrix_BTridiag(N, m, mem, d->m_ctx);
	if (A == nullptr) {
		// Nobody else owns the solver yet, so it is freed here.
		SUNLinSolFree(LS);
		reportAttachError(-4, "A memory request failed.");
		return -4;
	}
	// Matrix and solver pass to the integrator here, so the error exits below free nothing. The
	// Jacobian function can be set only after this step, because CVODE stores it in the linear
	// solver interface that attaching creates.
	int r = d->m_integrator->attachLinearSolver(A, LS);
	if (r == CVLS_MEM_FAIL) {
		reportAttachError(-4, "A memory request failed.");
		return -4;
	}
	if (r != CVLS_SUCCESS)
		return r == CVLS_ILL_INPUT ? -3 : r;
	// our Jacobian; CVODE's rule renews it after more than 50 steps
	r = CVodeSetJacFn(cvode_mem, cvDlsBTridiagDQJac);
	if (r != CVLS_SUCCESS)
		return r;
	CVodeSetJacEvalFrequency(cvode_mem, 51);
	return 0;
}


// Reads the counter from the integrator's current solver; if that is of another kind, the lookup
// gives null and the result is -1.
int CVBTridiagGetNumRhsEvals(void * cvode_mem, long int * nfevals) {
	if (cvode_mem == nullptr || nfevals == nullptr)
		return -1;
	void * ud = nullptr;
	CVodeGetUserData(cvode_mem, &ud);
	VELOX::IntegratorSundialsCVODEImpl * d = static_cast<VELOX::IntegratorSundialsCVODEImpl *>(ud);
	if (d == nullptr || d->m_cvodeMem != cvode_mem)
		return -1;
	CVBTridiagMem mem = SUNLinSol_BTridiag_Mem(d->m_linSolver);
	if (mem == nullptr)
		return -1;
	*nfevals = mem->d_nfeDQ;
	return 0;
}

} // extern "C"
