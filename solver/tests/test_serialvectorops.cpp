// The compiled-in vector and sparse matrix operations must give bit-identical results
// to the library's serial ones, for every special case the library distinguishes;
// only sums (dot products, norms) may differ by the rounding of their order.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunmatrix/sunmatrix_sparse.h>

#include <VELOX_SerialVectorOps.h>

namespace {

// Tests work on pairs: one vector keeps the library's operations, the other gets the compiled-in
// ones, and an equal seed gives both the same content. The same call runs on each and the results
// are compared.
class SerialVectorOpsTest : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_EQ(SUNContext_Create(nullptr, &m_ctx), 0);
	}
	void TearDown() override {
		// Vectors go before the context they were created with.
		for (N_Vector v : m_vectors)
			N_VDestroy(v);
		SUNContext_Free(&m_ctx);
	}
	// a library vector and a vector with the compiled-in operations, same random content
	N_Vector make(bool fast, unsigned int seed) {
		N_Vector v = N_VNew_Serial(N, m_ctx);
		// The generator depends on the seed alone, so installing the operations does not change
		// the content.
		if (fast)
			VELOX::installSerialVectorOps(v);
		std::mt19937 gen(seed);
		std::uniform_real_distribution<double> dist(-3.0, 3.0);
		// The scale cycles through seven powers of ten: i = 0 gives 1e-3, i = 6 gives 1e3, i = 7
		// gives 1e-3 again. Neighbouring elements thus differ widely in size, so a change in the
		// order of arithmetic tends to show in the last bits.
		for (sunindextype i = 0; i < N; ++i)
			NV_Ith_S(v, i) = dist(gen) * std::pow(10.0, static_cast<int>(i % 7) - 3);
		// The fixture owns the vector from here on; a test that destroyed it as well would free it
		// twice.
		m_vectors.push_back(v);
		return v;
	}
	// Comparing bytes is stricter than ==: 0.0 and -0.0 count as different, while NaNs with the
	// same bits count as equal.
	static bool bitEqual(N_Vector a, N_Vector b) {
		return std::memcmp(NV_DATA_S(a), NV_DATA_S(b), sizeof(double) * static_cast<std::size_t>(N)) == 0;
	}
	static bool bitEqual(double a, double b) {
		return std::memcmp(&a, &b, sizeof(double)) == 0;
	}

	// 37 = 4 * 9 + 1, so a loop taking four elements at a time has one left over and its tail is
	// tested too.
	static const sunindextype N = 37;
	SUNContext m_ctx = nullptr;
	std::vector<N_Vector> m_vectors;
};

TEST_F(SerialVectorOpsTest, LinearSumAllCasesBitIdentical) {
	// The pairs include plain sum (1, 1), differences (1, -1) and (-1, 1), a single unit
	// coefficient, equal coefficients such as (0.75, 0.75), and the general case.
	const double coeffs[] = {1.0, -1.0, 0.75, -2.5, 0.0};
	// z distinct, z == x, z == y
	for (int alias = 0; alias < 3; ++alias) {
		for (double a : coeffs) {
			for (double b : coeffs) {
				// Fresh vectors for each combination, because with alias 1 or 2 the sum overwrites
				// one of its own inputs.
				N_Vector xs = make(false, 1), ys = make(false, 2), zs = make(false, 3);
				N_Vector xf = make(true, 1), yf = make(true, 2), zf = make(true, 3);
				N_Vector zs2 = alias == 0 ? zs : (alias == 1 ? xs : ys);
				N_Vector zf2 = alias == 0 ? zf : (alias == 1 ? xf : yf);
				N_VLinearSum(a, xs, b, ys, zs2);
				N_VLinearSum(a, xf, b, yf, zf2);
				EXPECT_TRUE(bitEqual(zs2, zf2)) << "a=" << a << " b=" << b << " alias=" << alias;
			}
		}
	}
}

TEST_F(SerialVectorOpsTest, ClonesStartOnACacheLineAndKeepTheOperations) {
	N_Vector v = make(true, 11);
	for (int k = 0; k < 3; ++k) {
		N_Vector c = N_VClone(v);
		ASSERT_NE(c, nullptr);
		// Registered before the checks below, so TearDown destroys the clone even if one of them
		// fails.
		m_vectors.push_back(c);
		// The cast makes a temporary. EXPECT_EQ binds its arguments by reference, and N has no
		// definition outside the class for a reference to bind to.
		EXPECT_EQ(N_VGetLength(c), sunindextype(N));
		EXPECT_EQ(reinterpret_cast<std::uintptr_t>(NV_DATA_S(c)) % 64, 0u);
		EXPECT_TRUE(NV_OWN_DATA_S(c));
		EXPECT_EQ(c->ops->nvlinearsum, v->ops->nvlinearsum);
		// Cloning gives storage but not content; scaling by 1.0 is the copy.
		N_VScale(1.0, v, c);
		EXPECT_TRUE(bitEqual(c, v));
		// clones of clones too
		v = c;
	}
	N_Vector arrayOwner = make(true, 12);
	N_Vector * array = N_VCloneVectorArray(4, arrayOwner);
	ASSERT_NE(array, nullptr);
	for (int k = 0; k < 4; ++k)
		EXPECT_EQ(reinterpret_cast<std::uintptr_t>(NV_DATA_S(array[k])) % 64, 0u);
	// The array and its vectors are freed together here, so they must not be in m_vectors as well.
	N_VDestroyVectorArray(array, 4);
}

TEST_F(SerialVectorOpsTest, ElementwiseOpsAndNormsBitIdentical) {
	N_Vector xs = make(false, 4), ys = make(false, 5), zs = make(false, 6);
	N_Vector xf = make(true, 4), yf = make(true, 5), zf = make(true, 6);
	for (double c : {1.0, -1.0, 0.3}) {
		N_VScale(c, xs, zs); N_VScale(c, xf, zf);
		EXPECT_TRUE(bitEqual(zs, zf)) << "scale " << c;
		// The in-place results build on each other: after the three rounds ys and yf have been
		// multiplied by 1, -1 and 0.3 in turn, and the operations below use them in that state.
		N_VScale(c, ys, ys); N_VScale(c, yf, yf);
		EXPECT_TRUE(bitEqual(ys, yf)) << "scale in place " << c;
	}
	N_VProd(xs, ys, zs); N_VProd(xf, yf, zf);
	EXPECT_TRUE(bitEqual(zs, zf));
	N_VDiv(xs, ys, zs); N_VDiv(xf, yf, zf);
	EXPECT_TRUE(bitEqual(zs, zf));
	N_VAbs(xs, zs); N_VAbs(xf, zf);
	EXPECT_TRUE(bitEqual(zs, zf));
	N_VInv(xs, zs); N_VInv(xf, zf);
	EXPECT_TRUE(bitEqual(zs, zf));
	N_VAddConst(xs, 0.125, zs); N_VAddConst(xf, 0.125, zf);
	EXPECT_TRUE(bitEqual(zs, zf));
	N_VConst(-4.5, zs); N_VConst(-4.5, zf);
	EXPECT_TRUE(bitEqual(zs, zf));

	// Maximum and minimum pick an element without rounding, so the order of traversal cannot
	// change them and bit equality can be demanded.
	EXPECT_TRUE(bitEqual(N_VMaxNorm(xs), N_VMaxNorm(xf)));
	EXPECT_TRUE(bitEqual(N_VMin(xs), N_VMin(xf)));
	// sums run in four partial sums (vectorised): equal up to the rounding of the order
	const double sums[][2] = {
		{ N_VDotProd(xs, ys), N_VDotProd(xf, yf) },
		{ N_VWrmsNorm(xs, ys), N_VWrmsNorm(xf, yf) },
		{ N_VWSqrSumLocal(xs, ys), N_VWSqrSumLocal(xf, yf) },
		{ N_VWrmsNorm(xs, xs), N_VWrmsNorm(xf, xf) },
	};
	// The tolerance is relative to the library's value: a sum of 200 may differ by 2e-12.
	for (const auto & p : sums)
		EXPECT_NEAR(p[1], p[0], 1e-14 * std::fabs(p[0]));
	// A sum of zeros is exactly zero in whatever order it is formed, so here even the norm must
	// match bit for bit.
	N_VConst(0.0, zs); N_VConst(0.0, zf);
	EXPECT_TRUE(bitEqual(N_VWrmsNorm(zs, ys), N_VWrmsNorm(zf, yf)));

	// clones (CVODE's work vectors) carry the operations, the id stays serial
	N_Vector c = N_VClone(xf);
	EXPECT_EQ(c->ops->nvlinearsum, xf->ops->nvlinearsum);
	EXPECT_EQ(N_VGetVectorID(c), SUNDIALS_NVEC_SERIAL);
	N_VDestroy(c);
}

TEST_F(SerialVectorOpsTest, FusedOpsMatchTheLibrary) {
	N_Vector probe = make(true, 1);
	EXPECT_NE(probe->ops->nvlinearcombination, nullptr);
	EXPECT_NE(probe->ops->nvscaleaddmulti, nullptr);
	N_Vector c = N_VClone(probe);
	EXPECT_EQ(c->ops->nvlinearcombination, probe->ops->nvlinearcombination);
	N_VDestroy(c);

	// the library without fused operations combines vector by vector: same order, same bits
	double coeffs[8] = {1.0, -0.5, 2.25, -1.0, 0.125, 3.0, -7.5, 0.3};
	for (int nvec = 1; nvec <= 8; ++nvec) {
		for (int alias = 0; alias < 3; ++alias) {	// z distinct, z == X[0], z == X[0] with c_0 != 1
			SCOPED_TRACE("nvec " + std::to_string(nvec) + ", alias " + std::to_string(alias));
			std::vector<N_Vector> Xs, Xf;
			for (int k = 0; k < nvec; ++k) {
				Xs.push_back(make(false, 10 + k));
				Xf.push_back(make(true, 10 + k));
			}
			// Only X[0] may double as z: the vector-by-vector way first writes c_0 * X[0] to z,
			// which would destroy a later input if z were that one.
			N_Vector zs = alias == 0 ? make(false, 9) : Xs[0];
			N_Vector zf = alias == 0 ? make(true, 9) : Xf[0];
			// With c_0 = 1 and z == X[0] the first term is already in place; 0.75 forces z to be
			// scaled before the others are added.
			coeffs[0] = alias == 2 ? 0.75 : 1.0;
			ASSERT_EQ(N_VLinearCombination(nvec, coeffs, Xs.data(), zs), 0);
			ASSERT_EQ(N_VLinearCombination(nvec, coeffs, Xf.data(), zf), 0);
			EXPECT_TRUE(bitEqual(zs, zf));
		}
	}
	// The last round above left 0.75 here.
	coeffs[0] = 1.0;

	// the other fused operations against the library's loops
	std::vector<N_Vector> Ys, Yf, Zs, Zf;
	for (int k = 0; k < 4; ++k) {
		Ys.push_back(make(false, 20 + k)); Yf.push_back(make(true, 20 + k));
		Zs.push_back(make(false, 30 + k)); Zf.push_back(make(true, 30 + k));
	}
	N_Vector xs = make(false, 40), xf = make(true, 40);
	// Forms Z[k] = coeffs[k] * x + Y[k], for example Z[1] = -0.5 * x + Y[1].
	ASSERT_EQ(N_VScaleAddMulti(4, coeffs, xs, Ys.data(), Zs.data()), 0);
	ASSERT_EQ(N_VScaleAddMulti(4, coeffs, xf, Yf.data(), Zf.data()), 0);
	for (int k = 0; k < 4; ++k)
		EXPECT_TRUE(bitEqual(Zs[k], Zf[k])) << "scale-add-multi " << k;
	// Y is now input and output, and its updated content feeds the calls below.
	ASSERT_EQ(N_VScaleAddMulti(4, coeffs, xs, Ys.data(), Ys.data()), 0);	// in place
	ASSERT_EQ(N_VScaleAddMulti(4, coeffs, xf, Yf.data(), Yf.data()), 0);
	for (int k = 0; k < 4; ++k)
		EXPECT_TRUE(bitEqual(Ys[k], Yf[k])) << "scale-add-multi in place " << k;
	ASSERT_EQ(N_VLinearSumVectorArray(4, 0.5, Ys.data(), -1.0, Zs.data(), Zs.data()), 0);
	ASSERT_EQ(N_VLinearSumVectorArray(4, 0.5, Yf.data(), -1.0, Zf.data(), Zf.data()), 0);
	for (int k = 0; k < 4; ++k)
		EXPECT_TRUE(bitEqual(Zs[k], Zf[k])) << "linear sum array " << k;
	ASSERT_EQ(N_VScaleVectorArray(4, coeffs, Ys.data(), Zs.data()), 0);
	ASSERT_EQ(N_VScaleVectorArray(4, coeffs, Yf.data(), Zf.data()), 0);
	for (int k = 0; k < 4; ++k)
		EXPECT_TRUE(bitEqual(Zs[k], Zf[k])) << "scale array " << k;
	ASSERT_EQ(N_VConstVectorArray(4, 2.5, Zs.data()), 0);
	ASSERT_EQ(N_VConstVectorArray(4, 2.5, Zf.data()), 0);
	for (int k = 0; k < 4; ++k)
		EXPECT_TRUE(bitEqual(Zs[k], Zf[k])) << "const array " << k;
	double ns[4], nf[4], ds[4], df[4];
	ASSERT_EQ(N_VWrmsNormVectorArray(4, Ys.data(), Ys.data(), ns), 0);
	ASSERT_EQ(N_VWrmsNormVectorArray(4, Yf.data(), Yf.data(), nf), 0);
	ASSERT_EQ(N_VDotProdMulti(4, xs, Ys.data(), ds), 0);
	ASSERT_EQ(N_VDotProdMulti(4, xf, Yf.data(), df), 0);
	for (int k = 0; k < 4; ++k) {
		// A norm is not negative, so it can bound the tolerance directly; a dot product can be
		// negative and needs fabs.
		EXPECT_NEAR(nf[k], ns[k], 1e-14 * ns[k]) << "wrms norm array " << k;
		EXPECT_NEAR(df[k], ds[k], 1e-14 * std::fabs(ds[k])) << "dot product multi " << k;
	}
}

TEST_F(SerialVectorOpsTest, ScalarErrorWeightsAsCVODEFormsThem) {
	N_Vector y = make(false, 50), w = make(false, 51), ref = make(false, 52);
	// Each weight is 1 / (relTol * |y| + absTol): y = 2 with absTol 1e-6 gives 1 / 3e-6, about
	// 333333.
	for (double atol : {1e-6, 0.0}) {
		// CVODE: |y|, times relTol, plus absTol, inverted
		N_VAbs(y, ref);
		N_VScale(1e-6, ref, ref);
		N_VAddConst(ref, atol, ref);
		N_VInv(ref, ref);
		ASSERT_EQ(VELOX::scalarErrorWeights(1e-6, atol, y, w), 0);
		EXPECT_TRUE(bitEqual(w, ref)) << "absTol " << atol;
	}
	// a zero state without absolute tolerance has no weight
	NV_Ith_S(y, 3) = 0.0;
	// Element 3 gives 1e-6 * 0 + 0 = 0, which cannot be inverted, so the call reports -1.
	EXPECT_EQ(VELOX::scalarErrorWeights(1e-6, 0.0, y, w), -1);
	EXPECT_EQ(VELOX::scalarErrorWeights(1e-6, 1e-6, y, w), 0);
	// 1 / (1e-6 * 0 + 1e-6) rounds to exactly 1e6, hence the exact comparison.
	EXPECT_EQ(NV_Ith_S(w, 3), 1e6);
}

// 5x5 CSR matrix; with `withDiagonal` false row 2 has no diagonal entry
SUNMatrix makeMatrix(SUNContext ctx, bool withDiagonal, bool fast) {
	// Capacity 13 is exactly the entry count with the full diagonal (2 + 3 + 3 + 3 + 2). Without
	// the entry in row 2 there are 12, leaving just the one slot that adding the identity needs.
	SUNMatrix A = SUNSparseMatrix(5, 5, 13, CSR_MAT, ctx);
	if (fast)
		VELOX::installSparseMatrixOps(A);
	sunindextype * p = SUNSparseMatrix_IndexPointers(A);
	sunindextype * j = SUNSparseMatrix_IndexValues(A);
	double * v = SUNSparseMatrix_Data(A);
	const std::vector<std::vector<sunindextype>> rows = {
		{0, 1}, {0, 1, 2}, withDiagonal ? std::vector<sunindextype>{1, 2, 3} : std::vector<sunindextype>{1, 3},
		{2, 3, 4}, {3, 4}};
	sunindextype k = 0;
	for (std::size_t r = 0; r < rows.size(); ++r) {
		// p[r] is where row r starts, and p[5] below closes the last row. With the diagonal p
		// becomes 0, 2, 5, 8, 11, 13.
		p[r] = k;
		for (sunindextype c : rows[r]) {
			j[k] = c;
			v[k] = 0.1 * static_cast<double>(k + 1) - 0.37 * static_cast<double>(r);
			++k;
		}
	}
	p[5] = k;
	return A;
}

bool sameMatrix(SUNMatrix A, SUNMatrix B) {
	const sunindextype nzA = SUNSparseMatrix_IndexPointers(A)[5];
	// Capacity must agree as well as the entry count. Checking the count first also keeps the
	// memcmp lengths below valid for both matrices.
	if (nzA != SUNSparseMatrix_IndexPointers(B)[5] || SUNSparseMatrix_NNZ(A) != SUNSparseMatrix_NNZ(B))
		return false;
	return std::memcmp(SUNSparseMatrix_IndexPointers(A), SUNSparseMatrix_IndexPointers(B), 6 * sizeof(sunindextype)) == 0
		&& std::memcmp(SUNSparseMatrix_IndexValues(A), SUNSparseMatrix_IndexValues(B), static_cast<std::size_t>(nzA) * sizeof(sunindextype)) == 0
		&& std::memcmp(SUNSparseMatrix_Data(A), SUNSparseMatrix_Data(B), static_cast<std::size_t>(nzA) * sizeof(double)) == 0;
}

TEST_F(SerialVectorOpsTest, SparseMatrixOpsMatchLibrary) {
	for (bool withDiagonal : {true, false}) {
		SUNMatrix ref = makeMatrix(m_ctx, withDiagonal, false);
		SUNMatrix fast = makeMatrix(m_ctx, withDiagonal, true);
		// Forms -0.7 * A + I: entry (0, 0) goes from 0.1 to 0.93. Without a stored diagonal, row 2
		// gains a new entry, and the comparison covers its position too.
		ASSERT_EQ(SUNMatScaleAddI(-0.7, ref), SUNMAT_SUCCESS);
		ASSERT_EQ(SUNMatScaleAddI(-0.7, fast), SUNMAT_SUCCESS);
		EXPECT_TRUE(sameMatrix(ref, fast)) << "scale-add-I, diagonal stored: " << withDiagonal;

		// the clone keeps the operations; copying into it reproduces the matrix
		SUNMatrix clone = SUNMatClone(fast);
		EXPECT_EQ(clone->ops->scaleaddi, fast->ops->scaleaddi);
		ASSERT_EQ(SUNMatCopy(fast, clone), SUNMAT_SUCCESS);
		EXPECT_TRUE(sameMatrix(fast, clone));

		// copying into a too small matrix goes to the library, which enlarges it
		SUNMatrix small = SUNSparseMatrix(5, 5, 2, CSR_MAT, m_ctx);
		VELOX::installSparseMatrixOps(small);
		ASSERT_EQ(SUNMatCopy(fast, small), SUNMAT_SUCCESS);
		// 13 in both rounds, since the scale-add has filled in a missing diagonal; the small
		// matrix had room for 2.
		const sunindextype nz = SUNSparseMatrix_IndexPointers(fast)[5];
		EXPECT_GE(SUNSparseMatrix_NNZ(small), nz);
		// The data pointer is fetched after the copy, because enlarging may move the storage.
		EXPECT_EQ(std::memcmp(SUNSparseMatrix_Data(small), SUNSparseMatrix_Data(fast), static_cast<std::size_t>(nz) * sizeof(double)), 0);

		ASSERT_EQ(SUNMatZero(clone), SUNMAT_SUCCESS);
		ASSERT_EQ(SUNMatZero(ref), SUNMAT_SUCCESS);
		// Zeroing empties the structure too: the last row pointer is 0, so no entries remain
		// stored.
		EXPECT_EQ(SUNSparseMatrix_IndexPointers(clone)[5], 0);
		EXPECT_EQ(SUNSparseMatrix_Data(clone)[0], 0.0);
		// The fixture tracks only vectors, so matrices are destroyed here in each round, before
		// TearDown frees the context.
		SUNMatDestroy(small);
		SUNMatDestroy(clone);
		SUNMatDestroy(ref);
		SUNMatDestroy(fast);
	}
}

} // namespace
