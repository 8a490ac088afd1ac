// Block-tridiagonal kernels, the CVODE block-tridiagonal module and LESBTridiag.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>

#include <ZEP_Exception.h>

#include <VELOX_CVBTridiag.h>
#include <VELOX_IntegratorImplicitEuler.h>
#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_IntegratorSundialsCVODEImpl.h>
#include <VELOX_LESBTridiag.h>
#include <VELOX_LESDense.h>

#include "common/DenseReference.h"
#include "common/HeatConductionModel.h"
#include "../../base/tests/common/PrivateDisk.h"

using namespace VELOX;

namespace {

/*! Dense form of a block-tridiagonal record, corner blocks included. */
testref::Dense toDense(SUNDlsMat A) {
	const sunindextype N = A->N, m = A->M;
	testref::Dense D(static_cast<std::size_t>(N*m));
	// Blocks are stored column by column: entry (r, c) of a block lies at r + c*m, so for m = 2
	// the diagonal entries are at 0 and 3.
	auto put = [&](const realtype * blk, sunindextype br, sunindextype bc) {
		for (sunindextype c = 0; c < m; ++c)
			for (sunindextype r = 0; r < m; ++r)
				D(br*m + r, bc*m + c) = blk[r + c*m];
	};
	// The 3N block pointers come in three groups: the lower blocks A from 0, the diagonal blocks B
	// from N and the upper blocks C from 2N.
	for (sunindextype k = 0; k < N; ++k) {
		put(A->cols[N + k], k, k);
		if (k > 0)
			put(A->cols[k], k, k - 1);
		if (k + 1 < N)
			put(A->cols[2*N + k], k, k + 1);
	}
	// A_0 and C_(N-1) have no neighbour to couple to, and their storage holds the corner blocks
	// instead. For N = 4 these are cols[0] at block position (0, 2) and cols[11] at (3, 1).
	put(A->cols[0], 0, 2);
	put(A->cols[3*N - 1], N - 1, N - 3);
	return D;
}

/*! Random values, diagonal blocks made dominant. */
void fillRandom(SUNDlsMat A, unsigned int seed) {
	std::mt19937 gen(seed);
	std::uniform_real_distribution<double> dist(-1.0, 1.0);
	for (sunindextype i = 0; i < A->ldata; ++i)
		A->data[i] = dist(gen);
	// Together with the loop this adds 3m + 3 to each diagonal entry. For m = 2 the diagonal is at
	// least 9 - 1 = 8, while the other five entries of a row sum to at most 5 in magnitude, so
	// factorising without pivoting works too.
	btridiagAddIdentity(A->cols, A->N, A->M);
	for (int rep = 0; rep < 3 * static_cast<int>(A->M) + 2; ++rep)
		btridiagAddIdentity(A->cols, A->N, A->M);
}

// Owns one matrix and frees it at the end of the scope, also when a failed ASSERT leaves the test
// early.
struct MatGuard {
	explicit MatGuard(SUNDlsMat m) : A(m) {}
	~MatGuard() { VELOX_DestroyMat(A); }
	SUNDlsMat A;
};

/*! y' = K*y with a constant block-tridiagonal K including both corner blocks. */
class BlockLinearModel : public ModelInterface {
public:
	BlockLinearModel(unsigned int N, unsigned int m) : m_N(N), m_m(m), m_K(NewBTridiagMat(N, m)),
		m_y0(N*m), m_y(N*m)
	{
		std::mt19937 gen(7);
		std::uniform_real_distribution<double> dist(0.1, 1.0);
		// Fills all 3N blocks, corners included, with couplings between 0.005 and 0.05. The
		// diagonal entries are replaced afterwards, so this has to run first.
		for (sunindextype i = 0; i < m_K->ldata; ++i)
			m_K->data[i] = 0.05 * dist(gen);
		// Position i*(m + 1) is the diagonal entry of a column-wise block. The values differ by
		// row, for example -2.12 for k = 2, i = 1, and outweigh the small couplings, so the
		// solution decays.
		for (unsigned int k = 0; k < N; ++k)
			for (unsigned int i = 0; i < m; ++i)
				m_K->cols[N + k][i*(m + 1)] = -2.0 - 0.1 * i - 0.01 * k;
		for (unsigned int i = 0; i < N*m; ++i)
			m_y0[i] = 1.0 + 0.1 * i;
		m_y = m_y0;
	}
	~BlockLinearModel() override { VELOX_DestroyMat(m_K); }
	unsigned int n() const override { return m_N * m_m; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 1e-3; }
	double tEnd() const override { return 2.0; }
	CalculationResult setTime(double t) override { m_t = t; return CALCULATION_SUCCESS; }
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override { m_y.assign(y, y + n()); return CALCULATION_SUCCESS; }
	// The product includes the corner blocks, so a Jacobian by differences has to find them as
	// well. The counter lets tests check how many evaluations a setup costs.
	CalculationResult ydot(double * ydot) override {
		++m_ydotCalls;
		BTridiagMult(m_K, m_y.data(), ydot);
		return CALCULATION_SUCCESS;
	}
	unsigned int			m_N;
	unsigned int			m_m;
	SUNDlsMat				m_K;
	std::vector<double>		m_y0;
	std::vector<double>		m_y;
	double					m_t = 0;
	unsigned long			m_ydotCalls = 0;
};

// Integrator that carries the implicit Euler identifier but never advances, so a test can call
// setup() and solve() itself with a gamma of its choice.
class EulerStandIn : public IntegratorInterface {
public:
	const char * identifier() const override { return "Implicit Euler (ODE)"; }
	void init(ModelInterface *, double, const double *, LESInterface *, PrecondInterface *,
			  JacobianInterface *) override {}
	int step() override { return 1; }
	double t() const override { return 0; }
	double dt() const override { return 0; }
	const double * yOut(double) const override { return nullptr; }
};

} // namespace


// Factorisation and solution against a dense reference, every variant and block size.
TEST(BTridiagKernels, SolveMatchesDenseWithCorners) {
	for (sunindextype m : { 1, 2, 3, 4, 5 }) {
		for (sunindextype N : { 4, 5, 9 }) {
			for (bool pivot : { false, true }) {
				MatGuard g(NewBTridiagMat(N, m));
				fillRandom(g.A, static_cast<unsigned int>(N*10 + m));
				// The dense copy must be taken before BTridiagBTTRF(), which overwrites the blocks
				// with their factors.
				const testref::Dense D = toDense(g.A);
				std::vector<double> b(static_cast<std::size_t>(N*m));
				for (std::size_t i = 0; i < b.size(); ++i)
					b[i] = std::sin(1.0 + i);
				const std::vector<double> ref = testref::solve(D, b);

				// -7 is no valid pivot index, so entries still holding it show that a kernel did
				// not write there.
				std::vector<sunindextype> p(static_cast<std::size_t>(N*m), -7);
				// A null pointer selects the variant without pivoting. Factorisation and solution
				// must get the same choice.
				sunindextype * pp = pivot ? p.data() : nullptr;
				ASSERT_EQ(BTridiagBTTRF(g.A, pp), 0) << "m=" << m << " N=" << N;
				BTridiagBTTRS(g.A, pp, b.data());
				for (std::size_t i = 0; i < b.size(); ++i)
					EXPECT_NEAR(b[i], ref[i], 1e-10) << "m=" << m << " N=" << N << " pivot=" << pivot;
				if (m == 1 && pivot) {
					for (sunindextype v : p)
						EXPECT_EQ(v, -7); // scalar kernels leave the pivots alone
				}
			}
		}
	}
}


TEST(BTridiagKernels, SizeLimitsAndSingularRows) {
	// fewer than 4 block rows: refused, nothing changed
	for (sunindextype m : { 1, 2, 3 }) {
		MatGuard g(NewBTridiagMat(3, m));
		fillRandom(g.A, 3);
		// The whole value array is kept for comparison, since a refused matrix must come back
		// unmodified.
		const std::vector<double> before(g.A->data, g.A->data + g.A->ldata);
		EXPECT_EQ(BTridiagBTTRF(g.A, nullptr), -1);
		EXPECT_EQ(std::vector<double>(g.A->data, g.A->data + g.A->ldata), before);
	}
	EXPECT_EQ(NewBTridiagMat(0, 2), nullptr);
	EXPECT_EQ(NewBTridiagMat(4, 0), nullptr);

	// scalar matrix whose reduced pivot in row k is exactly zero
	const sunindextype N = 6;
	// The result counts rows from 1: a zero pivot in row 0 returns 1, which keeps 0 free for
	// success.
	for (sunindextype k = 0; k < N; ++k) {
		MatGuard g(NewBTridiagMat(N, 1));
		VELOX_SetToZero(g.A);
		for (sunindextype i = 0; i < N; ++i)
			g.A->cols[N][i] = 1.0; // B = 1, no couplings: reduced pivot = B
		g.A->cols[N][k] = 0.0;
		EXPECT_EQ(tridiagGTTRF(g.A->cols, N), k + 1);
	}
	// block size 2: a diagonal block that becomes singular only after reduction of block row 1
	MatGuard g(NewBTridiagMat(5, 2));
	VELOX_SetToZero(g.A);
	btridiagAddIdentity(g.A->cols, 5, 2);
	g.A->cols[1][0] = 1.0; g.A->cols[1][3] = 1.0;		// A_1 = I
	g.A->cols[10][0] = 1.0; g.A->cols[10][3] = 1.0;		// C_0 = I, so B_1 - A_1*C_0 = 0
	// The result counts block rows from 1, not scalar rows: the failing block row 1 gives 2,
	// whereas its first scalar row would be number 3.
	EXPECT_EQ(BTridiagBTTRF(g.A, nullptr), 2);
}


TEST(BTridiagKernels, ProductCopyScaleIdentity) {
	const sunindextype N = 6;
	for (sunindextype m : { 1, 2, 3 }) {
		MatGuard a(NewBTridiagMat(N, m));
		MatGuard b(NewBTridiagMat(N, m));
		fillRandom(a.A, 11);
		const testref::Dense D = toDense(a.A);
		std::vector<double> x(static_cast<std::size_t>(N*m)), y(x.size());
		for (std::size_t i = 0; i < x.size(); ++i)
			x[i] = 0.5 + i;
		// Checked against the dense product, which has the corner blocks at their true positions.
		BTridiagMult(a.A, x.data(), y.data());
		const std::vector<double> ref = testref::multiply(D, x);
		for (std::size_t i = 0; i < y.size(); ++i)
			EXPECT_NEAR(y[i], ref[i], 1e-12); // the corners take part

		// I + c*A in B, A unchanged
		const std::vector<double> aValues(a.A->data, a.A->data + a.A->ldata);
		// The order matters: adding the identity before scaling would leave -0.5 on the diagonal
		// instead of 1.
		BTridiagCopy(a.A, b.A);
		BTridiagScale(-0.5, b.A);
		btridiagAddIdentity(b.A->cols, N, m);
		const testref::Dense DB = toDense(b.A);
		for (std::size_t j = 0; j < D.n; ++j)
			for (std::size_t i = 0; i < D.n; ++i)
				EXPECT_DOUBLE_EQ(DB(i, j), (i == j ? 1.0 : 0.0) - 0.5 * D(i, j));
		EXPECT_EQ(std::vector<double>(a.A->data, a.A->data + a.A->ldata), aValues);
	}

	// identity on block size 2 touches positions 0 and 3 of the diagonal blocks only
	MatGuard c(NewBTridiagMat(4, 2));
	VELOX_SetToZero(c.A);
	VELOX_AddIdentity(c.A);
	for (sunindextype i = 0; i < c.A->ldata; ++i) {
		// Each block has 4 values, so blocks 0 to 3 are A, 4 to 7 are B and 8 to 11 are C. Index
		// 19 is block 4, position 3, a diagonal entry.
		const sunindextype blk = i / 4, pos = i % 4;
		const bool diag = blk >= 4 && blk < 8 && (pos == 0 || pos == 3);
		EXPECT_EQ(c.A->data[i], diag ? 1.0 : 0.0) << i;
	}
}


TEST(BTridiagModule, TextDump) {
	MatGuard g(NewBTridiagMat(4, 1));
	for (sunindextype i = 0; i < 12; ++i)
		g.A->data[i] = static_cast<double>(i + 1); // A = 1..4, B = 5..8, C = 9..12
	// a folder of the test's own, so that runs side by side do not meet
	std::string folder = (std::filesystem::temp_directory_path() / "btridiag_dump_XXXXXX").string();
	// mkdtemp() writes the generated name into the string itself, so it needs a writable buffer
	// and folder holds the real path afterwards.
	ASSERT_NE(::mkdtemp(&folder[0]), nullptr);
	// Deletes the folder on every way out of the test, including a failed ASSERT. The error_code
	// overload keeps the destructor from throwing on a file system error.
	struct Remove { std::string dir; ~Remove() { std::error_code ec; std::filesystem::remove_all(dir, ec); } } remove{folder};
	const std::string file = folder + "/dump.txt";
	SaveMat(g.A, file.c_str());
	std::ifstream in(file);
	std::stringstream ss;
	ss << in.rdbuf();
	in.close();
	char line0[200], line3[200];
	// Values appear in matrix column order. In row 0 the corner block A_0 belongs to column 2, so
	// it follows B_0 and C_0.
	std::snprintf(line0, sizeof(line0), "%12g  %12g  %12g  ", 5.0, 9.0, 1.0);		// B_0, C_0, A_0
	// In row 3 the corner C_3 belongs to column N - 3 = 1, hence a placeholder for column 0, then
	// C_3, A_3 and B_3.
	std::snprintf(line3, sizeof(line3), "%12s  %12g  %12g  %12g  ", "0", 12.0, 4.0, 8.0); // blank, C_3, A_3, B_3
	const std::string text = ss.str();
	ASSERT_GT(text.size(), 2u);
	EXPECT_EQ(text[0], '\n');
	EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
	std::vector<std::string> lines;
	std::string l;
	// Skips the leading line break, so that lines[0] is matrix row 0.
	std::istringstream ls(text.substr(1));
	while (std::getline(ls, l))
		lines.push_back(l);
	ASSERT_GE(lines.size(), 4u);
	EXPECT_EQ(lines[0], line0);
	EXPECT_EQ(lines[3], line3);
}


// A dump onto a full disk of the test's own says why and keeps the earlier file.
TEST(BTridiagModule, TextDumpOnAFullDisk) {
	std::string folder = (std::filesystem::temp_directory_path() / "btridiag_dump_XXXXXX").string();
	ASSERT_NE(::mkdtemp(&folder[0]), nullptr);
	struct Remove { std::string dir; ~Remove() { std::error_code ec; std::filesystem::remove_all(dir, ec); } } remove{folder};
	MV_MOUNT_PRIVATE_DISK(disk, folder, 64);
	MatGuard g(NewBTridiagMat(4, 1));
	for (sunindextype i = 0; i < 12; ++i)
		g.A->data[i] = static_cast<double>(i + 1);
	const std::string file = folder + "/dump.txt";
	{
		// The inner scope closes the stream, so the earlier content is written out before the disk
		// is filled.
		std::ofstream out(file);
		out << "earlier";
	}
	ASSERT_TRUE(disk.fill());
	// SaveMat() returns the system error number, and 0 on success.
	EXPECT_EQ(SaveMat(g.A, file.c_str()), ENOSPC);
	std::ifstream in(file);
	std::stringstream ss;
	ss << in.rdbuf();
	// Opening the target for writing directly would have truncated it, so intact content shows
	// that a failed dump leaves the old file alone.
	EXPECT_EQ(ss.str(), "earlier");
	disk.unfill();
	EXPECT_EQ(SaveMat(g.A, file.c_str()), 0);
}


// The difference-quotient Jacobian reproduces all 3N blocks with 3*m evaluations.
TEST(BTridiagModule, DQJacobianReproducesBlocks) {
	for (unsigned int m : { 1u, 2u }) {
		const unsigned int N = 8;
		BlockLinearModel model(N, m);
		LESBTridiag les(N, m);
		IntegratorSundialsCVODE integ;
		integ.m_relTol = 1e-8;
		integ.m_absTol = 1e-10;
		integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		// A few steps make CVODE set up its Newton matrix at least once, so the counters below are
		// not trivially zero.
		for (int i = 0; i < 5; ++i)
			ASSERT_EQ(integ.step(), 1);

		long int before = 0;
		ASSERT_EQ(CVBTridiagGetNumRhsEvals(integ.cvodeMem(), &before), 0);
		long int nje = 0;
		CVodeGetNumJacEvals(integ.cvodeMem(), &nje);
		EXPECT_GE(nje, 1);
		// Three groups of block columns suffice because no block row reads two columns of the same
		// group: row 0 reads 0, 1, 2 and, for N = 8, row 7 reads 5, 6, 7, corners included. Each
		// group takes m evaluations, one per unknown in a block.
		EXPECT_EQ(before, static_cast<long int>(3 * m) * nje);

		SUNLinearSolver LS = integ.impl()->m_linSolver;
		// The Jacobian is built in a clone, which leaves the matrix CVODE is working with
		// unchanged.
		SUNMatrix J = SUNMatClone(integ.impl()->m_linMatrix);
		ASSERT_NE(J, nullptr);
		N_Vector y = N_VClone(integ.stateVector());
		N_Vector fy = N_VClone(y), t1 = N_VClone(y), t2 = N_VClone(y), t3 = N_VClone(y);
		// N_VClone() allocates without copying values, so the state is copied explicitly. fy must
		// then be the right-hand side at exactly this y, as the differences are taken from it.
		N_VScale(1.0, integ.stateVector(), y);
		model.setY(N_VGetArrayPointer(y));
		model.ydot(N_VGetArrayPointer(fy));
		ASSERT_EQ(cvDlsBTridiagDQJac(integ.t(), y, fy, J, integ.impl(), t1, t2, t3), 0);
		long int after = 0;
		CVBTridiagGetNumRhsEvals(integ.cvodeMem(), &after);
		EXPECT_EQ(after - before, static_cast<long int>(3 * m));

		SUNDlsMat rec = SUNMatrix_BTridiag_Record(J);
		ASSERT_NE(rec, nullptr);
		// Both records share the same storage layout, so they can be compared value by value. The
		// model is linear, which leaves only rounding errors in the difference quotients.
		for (sunindextype i = 0; i < rec->ldata; ++i)
			EXPECT_NEAR(rec->data[i], model.m_K->data[i], 1e-5 * (1 + std::fabs(model.m_K->data[i]))) << i;
		EXPECT_NE(SUNLinSol_BTridiag_Mem(LS), nullptr);

		// statistics: Jacobians from CVODE, their evaluations from the module
		les.updateSUNDIALSStatistics();
		// The module's counter also includes the direct call above, hence the comparison with
		// after and not before.
		EXPECT_EQ(les.m_statNumRHSEvals, static_cast<unsigned int>(after));

		// Only the clones made here are released; LS was borrowed from the integrator.
		for (N_Vector v : { y, fy, t1, t2, t3 })
			N_VDestroy(v);
		SUNMatDestroy(J);
	}
}


// CVODE with the block-tridiagonal module agrees with the dense module on the conduction model.
TEST(BTridiagModule, AgreesWithDenseOnConduction) {
	const unsigned int n = 40;
	const double tOut = 86400.0;
	HeatConductionModel modelD(n, 2 * 86400.0);
	LESDense dense;
	IntegratorSundialsCVODE integD;
	integD.init(&modelD, 0, modelD.y0(), &dense, nullptr, nullptr);
	while (integD.t() < tOut)
		ASSERT_EQ(integD.step(), 1);
	const std::vector<double> yD(integD.yOut(tOut), integD.yOut(tOut) + n);

	for (unsigned int m : { 1u, 2u }) {
		HeatConductionModel model(n, 2 * 86400.0);
		// The same 40 unknowns are treated as 40 scalar rows or as 20 rows of 2 x 2 blocks; a
		// tridiagonal coupling fits into either form.
		LESBTridiag les(n / m, m);
		IntegratorSundialsCVODE integ;
		integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		while (integ.t() < tOut)
			ASSERT_EQ(integ.step(), 1);
		const double * y = integ.yOut(tOut);
		for (unsigned int i = 0; i < n; ++i)
			EXPECT_NEAR(y[i], yD[i], 1e-3) << "m=" << m << " i=" << i;
		les.updateSUNDIALSStatistics();
		EXPECT_GT(les.m_statNumJacEvals, 0u);
		EXPECT_EQ(les.m_statNumRHSEvals, 3 * m * les.m_statNumJacEvals);
	}
}


TEST(BTridiagModule, AttachAndSetupFailures) {
	HeatConductionModel model(8, 86400.0);
	IntegratorSundialsCVODE integ;
	LESDense dense;
	// Initialised with the dense solver first, so that there is a valid CVODE memory to attach to.
	integ.init(&model, 0, model.y0(), &dense, nullptr, nullptr);
	EXPECT_EQ(CVBTridiag(nullptr, 4, 2), -1);
	EXPECT_EQ(CVBTridiag(integ.cvodeMem(), 4, 0), -3);
	EXPECT_EQ(CVBTridiag(integ.cvodeMem(), 0, 1), -4);

	// the solver turns attach failures into its exception
	LESBTridiag zeroBlocks(8, 0);
	try {
		zeroBlocks.init(&model, &integ, nullptr, nullptr);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("Error initializing linear equation solver."), std::string::npos)
			<< ex.what();
	}
	// too few block rows or a structure that does not fit the model: refused at init
	HeatConductionModel small(3, 86400.0);
	IntegratorSundialsCVODE integS;
	// 3 x 1 matches the model's size, so only the number of block rows can cause the refusal.
	LESBTridiag three(3, 1);
	EXPECT_THROW(integS.init(&small, 0, small.y0(), &three, nullptr, nullptr), ZEP::Exception);
	// 5 blocks of 2 make 10 unknowns, while the model has 8.
	LESBTridiag mismatch(5, 2);
	EulerStandIn euler;
	EXPECT_THROW(mismatch.init(&model, &euler, nullptr, nullptr), ZEP::Exception);
	LESBTridiag noIntegrator(4, 2);
	EXPECT_THROW(noIntegrator.init(&model, nullptr, nullptr, nullptr), ZEP::Exception);

	// at the module level, fewer than 4 block rows fail the setup unrecoverably instead of going unfactored
	SUNContext ctx = nullptr;
	ASSERT_EQ(SUNContext_Create(nullptr, &ctx), 0);
	SUNMatrix A = SUNMatrix_BTridiag(3, 1, nullptr, ctx);
	SUNLinearSolver LS = SUNLinSol_BTridiag(3, 1, ctx);
	SUNMatZero(A);
	SUNMatScaleAddI(0.0, A);
	// SUNDIALS reads a negative setup result as unrecoverable and a positive one as a failure it
	// may retry after.
	EXPECT_LT(SUNLinSolSetup(LS, A), 0);
	SUNMatrix B = SUNMatrix_BTridiag(4, 1, nullptr, ctx);
	SUNMatZero(B);
	EXPECT_GT(SUNLinSolSetup(LS, B), 0); // singular first block: recoverable
	SUNMatScaleAddI(1.0, B);
	EXPECT_EQ(SUNLinSolSetup(LS, B), 0);
	SUNLinSolFree(LS);
	SUNMatDestroy(A);
	SUNMatDestroy(B);
	// The context goes last because the solver and both matrices were created with it.
	SUNContext_Free(&ctx);
}


// Own Newton matrix of the implicit Euler mode.
TEST(LESBTridiag, ImplicitEulerSetupAndSolve) {
	const unsigned int N = 5, m = 2;
	BlockLinearModel model(N, m);
	EulerStandIn euler;
	LESBTridiag les(N, m);
	les.init(&model, &euler, nullptr, nullptr);
	ASSERT_NE(les.m_matrix, nullptr);
	EXPECT_EQ(les.serializationSize(), 0u);

	std::vector<double> y(model.y0(), model.y0() + N*m), ydot(N*m);
	model.setY(y.data());
	model.ydot(ydot.data());
	const unsigned long callsBefore = model.m_ydotCalls;
	const double gamma = 0.3;
	les.setup(y.data(), ydot.data(), nullptr, gamma);
	// 3*m = 6 evaluations for m = 2. The undisturbed right-hand side is passed in as ydot and
	// costs no further call.
	EXPECT_EQ(model.m_ydotCalls - callsBefore, 6u);
	EXPECT_EQ(les.m_statNumRHSEvals, 6u);
	EXPECT_EQ(les.m_statNumJacEvals, 1u);

	// reference: I - gamma*K
	testref::Dense M = toDense(model.m_K);
	// The conversion can be done in place, as each entry depends only on its own old value.
	for (std::size_t j = 0; j < M.n; ++j)
		for (std::size_t i = 0; i < M.n; ++i)
			M(i, j) = (i == j ? 1.0 : 0.0) - gamma * M(i, j);
	std::vector<double> b(N*m);
	for (std::size_t i = 0; i < b.size(); ++i)
		b[i] = 1.0 - 0.2 * i;
	// Solved before les.solve(), which replaces b by the solution.
	const std::vector<double> ref = testref::solve(M, b);
	les.solve(b.data());
	for (std::size_t i = 0; i < b.size(); ++i)
		EXPECT_NEAR(b[i], ref[i], 1e-6);
}


// The implicit Euler integrator with the own Newton matrix agrees with CVODE.
TEST(LESBTridiag, ImplicitEulerIntegration) {
	const unsigned int n = 20;
	const double tOut = 0.5 * 86400.0;
	HeatConductionModel model(n, 86400.0);
	LESBTridiag les(n / 2, 2);
	IntegratorImplicitEuler euler;
	euler.m_relTol = 1e-6;
	euler.m_absTol = 1e-6;
	euler.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	while (euler.t() < tOut)
		ASSERT_EQ(euler.step(), 1);
	const std::vector<double> yE(euler.yOut(tOut), euler.yOut(tOut) + n);
	EXPECT_GT(les.m_statNumJacEvals, 0u);
	// 3*m evaluations per Jacobian with m = 2, the same ratio as in the CVODE mode.
	EXPECT_EQ(les.m_statNumRHSEvals, 6u * les.m_statNumJacEvals);

	HeatConductionModel ref(n, 86400.0);
	LESDense dense;
	IntegratorSundialsCVODE cvode;
	cvode.init(&ref, 0, ref.y0(), &dense, nullptr, nullptr);
	while (cvode.t() < tOut)
		ASSERT_EQ(cvode.step(), 1);
	const double * yC = cvode.yOut(tOut);
	// The wide absolute tolerance allows for the different time discretisations of the two
	// integrators; agreement to rounding is not expected.
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(yE[i], yC[i], 0.05) << i;
}
