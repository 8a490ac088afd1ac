// Dense, band, sparse CSR and block-tridiagonal matrix classes.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

#include "ZEP_Exception.h"

#include "ZEPMK_BandMatrix.h"
#include "ZEPMK_BlockTridiagMatrix.h"
#include "ZEPMK_DenseMatrix.h"
#include "ZEPMK_SparseMatrixCSR.h"

#include "common/DenseReference.h"

using testref::Dense;

namespace {

// Runs f and compares the text of the thrown ZEP::Exception with msg as a whole, so a changed word
// or number in a library message fails the test. Another exception type is not caught here and
// leaves the helper. When f returns normally, ADD_FAILURE records a non-fatal failure and the
// calling test goes on.
void expectThrowMsg(const std::function<void()> & f, const std::string & msg) {
	try {
		f();
		ADD_FAILURE() << "no exception, expected: " << msg;
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), msg);
	}
}

/*! Serialises an object into a buffer of exactly serializationSize bytes. */
template <typename T>
std::vector<unsigned char> serialized(const T & obj) {
	// serialize() gets no buffer length, so the allocation relies on serializationSize() being
	// right. The pointer is an lvalue that serialize() moves forward; the distance it has covered
	// must equal the announced size, which catches both a forgotten field and one counted twice.
	std::vector<unsigned char> buf(obj.serializationSize());
	void * p = buf.data();
	obj.serialize(p);
	EXPECT_EQ(static_cast<unsigned char *>(p) - buf.data(), static_cast<std::ptrdiff_t>(buf.size()));
	return buf;
}

// These texts are matched verbatim by expectThrowMsg(). They tell four refusals apart: a foreign
// type byte, a target of another size, a buffer that ends too early, and contents that contradict
// each other.
const char * const WRONG_TAG = "Invalid matrix type in binary data storage.";
const char * const WRONG_DIMS = "Invalid matrix dimensions in binary data storage (target matrix not properly resized?).";
const char * const TRUNCATED = "Truncated binary matrix data.";
const char * const INCONSISTENT = "Inconsistent binary matrix data.";

/*! Every prefix of a valid buffer must fail in the bounded reader with the
	truncation error, reading nothing beyond the prefix. */
template <typename T>
void expectTruncationDetected(const std::vector<unsigned char> & buf, bool recreate, const T & proto) {
	// The loop stops one byte before the full length, because the complete buffer would be read
	// successfully. The 109-byte dense buffer below gives the prefixes 0 to 108.
	for (std::size_t len = 0; len < buf.size(); ++len) {
		// the prefix lives in its own allocation so that reading past it would be caught by sanitizers
		std::vector<unsigned char> prefix(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(len));
		// A fresh copy of proto per prefix keeps a partly executed read from influencing the next
		// one. For deserialize() proto must already have the stored dimensions, or the size check
		// would answer instead of the truncation check.
		T target(proto);
		void * p = prefix.data();
		// For len = 0 the vector is empty and its data() may be null; p and end are then equal,
		// and the reader has to report truncation without dereferencing p.
		const void * end = prefix.data() + len;
		if (recreate)
			expectThrowMsg([&]() { target.recreate(p, end); }, TRUNCATED);
		else
			expectThrowMsg([&]() { target.deserialize(p, end); }, TRUNCATED);
	}
}

} // namespace

// ---- DenseMatrix ----

TEST(DenseMatrix, LUSolveProductAndSizes) {
	// A fixed seed makes the generator deliver the same sequence in each run, so a failure can be
	// reproduced.
	std::mt19937 rng(30);
	const unsigned int n = 7;
	ZEPMK::DenseMatrix A(n);
	EXPECT_EQ(A.m_data.size(), 49u);
	EXPECT_EQ(A.m_pivots.size(), 7u);
	Dense ref(n);
	ref.a = testref::randomVector(rng, n*n);
	// The flat array is handed over unchanged, which works only if both classes use the same
	// element order. The product check below would expose a transposed layout, since random values
	// are not symmetric.
	A.m_data = ref.a;
	std::vector<double> x = testref::randomVector(rng, n), r(n);
	// The product is taken before lu() so that r holds the right-hand side belonging to the known
	// x. backsolve() then works in place and has to turn r back into x.
	A.multiply(x.data(), r.data());
	EXPECT_LT(testref::relDiff(r, testref::multiply(ref, x)), 1e-15);
	ASSERT_EQ(A.lu(), 0);
	A.backsolve(r.data());
	EXPECT_LT(testref::relDiff(r, x), 1e-10);

	ZEPMK::DenseMatrix Z(3);
	// A failing factorisation returns the failing column counted from 1, because 0 means success.
	// Column 0 has no usable pivot here, hence 1.
	EXPECT_EQ(Z.lu(), 1); // all zero

	ZEPMK::DenseMatrix B(2);
	// swap() has to exchange the sizes together with the data: A goes from 49 values to the 4 of
	// the 2x2 matrix, and B takes over n = 7.
	B.swap(A);
	EXPECT_EQ(A.m_n, 2u);
	EXPECT_EQ(B.m_n, n);
	EXPECT_EQ(A.m_data.size(), 4u);
}

TEST(DenseMatrix, SerializationRoundTripAndErrors) {
	ZEPMK::DenseMatrix A(3);
	for (unsigned int k = 0; k < 9; ++k)
		A.m_data[k] = 1.5*k - 2;
	// The values 1.5*k - 2 grow linearly with row and column, so the 3x3 matrix they form has rank
	// 2 and is singular. Replacing the first value, -2, by 10 makes it regular, and lu() can
	// succeed.
	A.m_data[0] = 10;
	ASSERT_EQ(A.lu(), 0);
	std::vector<unsigned char> buf = serialized(A);
	// One tag byte, n, and a 4-byte count ahead of each of the two runs give 13 bytes. Nine values
	// and three pivots of 8 bytes each add 96, so the buffer has 109 bytes.
	ASSERT_EQ(buf.size(), 13u + 8*(9 + 3));
	EXPECT_EQ(buf[0], 1);
	uint32_t n, c1;
	// The fields follow the single tag byte without padding and are therefore not aligned for
	// uint32_t, so they are copied out with memcpy instead of being read through a cast pointer.
	std::memcpy(&n, &buf[1], 4);
	std::memcpy(&c1, &buf[5], 4);
	EXPECT_EQ(n, 3u);
	EXPECT_EQ(c1, 9u);
	uint32_t c2;
	// The pivot count comes right after the values: 9 header bytes plus 9*8 value bytes put it at
	// offset 81.
	std::memcpy(&c2, &buf[9 + 8*9], 4);
	EXPECT_EQ(c2, 3u);

	ZEPMK::DenseMatrix R;
	void * p = buf.data();
	// recreate() takes the size from the buffer, so it may start from an empty matrix. Without an
	// end pointer it has no limit to check against; the distance p has moved shows that it
	// consumed exactly what serialize() wrote.
	R.recreate(p);
	EXPECT_EQ(static_cast<unsigned char *>(p) - buf.data(), static_cast<std::ptrdiff_t>(buf.size()));
	EXPECT_EQ(R.m_n, 3u);
	EXPECT_EQ(R.m_data, A.m_data);
	EXPECT_EQ(R.m_pivots, A.m_pivots);
	EXPECT_EQ(serialized(R), buf);

	// Unlike recreate(), deserialize() needs a target that already has the stored size; the 4x4
	// matrix below is refused for that reason.
	ZEPMK::DenseMatrix D(3);
	p = buf.data();
	D.deserialize(p, buf.data() + buf.size());
	EXPECT_EQ(D.m_data, A.m_data);

	ZEPMK::DenseMatrix other(4);
	p = buf.data();
	expectThrowMsg([&]() { other.deserialize(p); }, WRONG_DIMS);
	std::vector<unsigned char> bad = buf;
	// Tag 2 is the one BandMatrix writes, so this is a buffer of a sibling class and not just a
	// random byte.
	bad[0] = 2;
	p = bad.data();
	expectThrowMsg([&]() { D.deserialize(p); }, WRONG_TAG);
	p = bad.data();
	expectThrowMsg([&]() { R.recreate(p); }, WRONG_TAG);

	// value count not n*n
	std::vector<unsigned char> inc = serialized(A);
	// Overwrites n with 4 while the value count stays 9. A 4x4 matrix needs 16 values, so the
	// header contradicts itself although the buffer is long enough.
	uint32_t four = 4;
	std::memcpy(&inc[1], &four, 4);
	p = inc.data();
	expectThrowMsg([&]() { R.recreate(p); }, INCONSISTENT);

	expectTruncationDetected(buf, true, ZEPMK::DenseMatrix());
	expectTruncationDetected(buf, false, ZEPMK::DenseMatrix(3));
}

// ---- BandMatrix ----

namespace {

/*! Fills a band matrix and its dense counterpart with random band values. */
void fillBand(std::mt19937 & rng, ZEPMK::BandMatrix & B, Dense & D, double diag) {
	std::uniform_real_distribution<double> dist(-1.0, 1.0);
	// Clears the whole storage first, including the fill-in rows above the upper band and the
	// unused corners, which the loop below does not write.
	std::fill(B.m_storage.begin(), B.m_storage.end(), 0.0);
	D = Dense(B.m_n);
	for (unsigned int j = 0; j < B.m_n; ++j)
		for (unsigned int i = 0; i < B.m_n; ++i) {
			// Written with sums because the indices are unsigned: i - j would wrap above the
			// diagonal. With mu = 1 element (0,2) is skipped since 2 > 0 + 1.
			if (i > j + B.m_ml || j > i + B.m_mu)
				continue;
			double v = dist(rng) + (i == j ? diag : 0.0);
			// The diagonal sits in row m_smu of each stored column. For smu = 2, element (0,1) is
			// at 2 + 0 - 1 = 1 and (2,1) at 3. Adding i before subtracting j keeps the unsigned
			// expression from dropping below zero inside the band.
			B.m_columns[j][B.m_smu + i - j] = v;
			D(i, j) = v;
		}
}

} // namespace

TEST(BandMatrix, LUWithPivotingMatchesDenseSolve) {
	std::mt19937 rng(40);
	std::uniform_int_distribution<unsigned int> bw(0, 5);
	int withInterchanges = 0;
	for (int rep = 0; rep < 200; ++rep) {
		// Runs n through 1 to 37. For the small sizes the bandwidths drawn, up to 5, can exceed n
		// - 1, so bands wider than the matrix are covered as well.
		const unsigned int n = 1 + rep % 37;
		const unsigned int mu = bw(rng), ml = bw(rng);
		// Row interchanges can move elements up to ml places further above the diagonal than mu,
		// so the storage needs mu + ml upper rows, but not more than the n - 1 that exist.
		// Example: n = 3, mu = 2, ml = 4 gives min(2, 6) = 2.
		const unsigned int smu = std::min(n - 1, mu + ml);
		ZEPMK::BandMatrix B(n, mu, ml, smu);
		Dense D;
		// small diagonal: the factorisation has to interchange rows
		fillBand(rng, B, D, rep % 2 ? 0.0 : 3.0);
		std::vector<double> x = testref::randomVector(rng, n), r(n);
		B.multiply(x.data(), r.data());
		ASSERT_LT(testref::relDiff(r, testref::multiply(D, x)), 1e-14);
		std::vector<double> b = testref::randomVector(rng, n);
		// The reference solves the dense copy D, which the band factorisation does not touch, and
		// so is independent of the band storage scheme.
		std::vector<double> ref = testref::solve(D, b);
		ASSERT_EQ(B.lu(), 0);
		// A pivot entry equal to its own index means that the row stayed in place; the others are
		// counted over all 200 systems.
		for (unsigned int k = 0; k < n; ++k)
			if (B.m_pivots[k] != k)
				++withInterchanges;
		std::vector<double> s = b;
		B.backsolve(s.data());
		EXPECT_LT(testref::relDiff(s, ref), 1e-8) << "n=" << n << " mu=" << mu << " ml=" << ml;
	}
	// Guards the test itself: without enough real interchanges the comparison above would pass
	// without exercising the pivoting.
	EXPECT_GT(withInterchanges, 100);
}

TEST(BandMatrix, ZeroPivotsAndErrors) {
	// n = 1
	ZEPMK::BandMatrix one(1, 0, 0, 0);
	// The same object is factorised again after its value has been replaced, so a failed lu() must
	// not block a later one. The solution is 2/4 = 0.5.
	one.m_storage[0] = 0.0;
	EXPECT_EQ(one.lu(), 1);
	one.m_storage[0] = 4.0;
	EXPECT_EQ(one.lu(), 0);
	double b1 = 2.0;
	one.backsolve(&b1);
	EXPECT_DOUBLE_EQ(b1, 0.5);

	// zero column k = 1 inside the band: returns 2 with pivots 0..1 set
	ZEPMK::BandMatrix B(4, 1, 1, 2);
	Dense D;
	std::mt19937 rng(41);
	// With 3 added to the diagonal, (0,0) is at least 2 while (1,0) is set to zero below, so row 0
	// stays the pivot of column 0 and the expected m_pivots[0] = 0 is certain.
	fillBand(rng, B, D, 3.0);
	B.m_columns[1][B.m_smu - 1] = 0.0; // (0,1)
	B.m_columns[1][B.m_smu] = 0.0;     // (1,1)
	B.m_columns[1][B.m_smu + 1] = 0.0; // (2,1)
	B.m_columns[0][B.m_smu + 1] = 0.0; // (1,0): no elimination into column 1
	EXPECT_EQ(B.lu(), 2);
	EXPECT_EQ(B.m_pivots[0], 0u);
	EXPECT_EQ(B.m_pivots[1], 1u);

	// zero last diagonal element returns n
	ZEPMK::BandMatrix L(3, 0, 0, 0);
	// With both bandwidths zero each column stores one value, so the list is the diagonal itself.
	// The zero stands in column 2 and the result is 2 + 1 = 3.
	L.m_storage = { 1.0, 2.0, 0.0 };
	EXPECT_EQ(L.lu(), 3);

	// equal magnitudes: the upper row is the pivot
	ZEPMK::BandMatrix E(2, 1, 1, 1);
	// Here smu = 1, so index 1 is the diagonal. The candidates -2 and 2 tie in magnitude, and the
	// row already in place must win. Elimination then uses the factor -1 and leaves 3 + 1 = 4 at
	// (1,1), so lu() succeeds.
	E.m_columns[0][1] = -2.0; // (0,0)
	E.m_columns[0][2] = 2.0;  // (1,0)
	E.m_columns[1][0] = 1.0;  // (0,1)
	E.m_columns[1][1] = 3.0;  // (1,1)
	ASSERT_EQ(E.lu(), 0);
	EXPECT_EQ(E.m_pivots[0], 0u);

	ZEPMK::BandMatrix empty;
	expectThrowMsg([&]() { empty.lu(); }, "Matrix is empty.");
	ZEPMK::BandMatrix wrong(3, 1, 1, 2);
	// Puts the pivot vector out of step with n by hand; lu() must notice this and name both
	// numbers in its message.
	wrong.m_pivots.resize(2);
	expectThrowMsg([&]() { wrong.lu(); }, "Mismatching sizes of matrix (n = 3) and pivots vector (size = 2).");
}

TEST(BandMatrix, CopyKeepsOwnColumnsAndTextShowsOnlyTheBand) {
	ZEPMK::BandMatrix B(3, 1, 1, 2);
	std::fill(B.m_storage.begin(), B.m_storage.end(), 0.0);
	// Each stored position gets its own number: column 0 holds 1 to 4, column 1 holds 11 to 14,
	// column 2 holds 21 to 24. The diagonal is at d = 2, which gives 3, 13 and 23 in the expected
	// text.
	for (unsigned int j = 0; j < 3; ++j)
		for (unsigned int d = 0; d < B.m_ldim; ++d)
			B.m_columns[j][d] = 10*j + d + 1;
	ZEPMK::BandMatrix C(B);
	ZEPMK::BandMatrix A;
	A = B;
	for (unsigned int j = 0; j < 3; ++j) {
		// m_columns holds raw pointers into m_storage. A plain member-wise copy would leave them
		// pointing at B's storage, so construction and assignment are both checked for pointers
		// into the own array, m_ldim values apart.
		EXPECT_EQ(C.m_columns[j], C.m_storage.data() + j*C.m_ldim);
		EXPECT_EQ(A.m_columns[j], A.m_storage.data() + j*A.m_ldim);
	}
	// element (0,2) lies in the fill-in row (2 above the diagonal > mu): shown as 0
	std::ostringstream out;
	B.write(out, nullptr, false, 4);
	EXPECT_EQ(out.str(),
			  "[   3  12   0  ]\n"
			  "[   4  13  22  ]\n"
			  "[   0  14  23  ]\n");
	std::ostringstream script;
	double b[3] = { 1, 2, 3 };
	B.write(script, b, true, 3, "M", "v");
	EXPECT_EQ(script.str(), ">format(2,0);\n>M:=[  3,12, 0; 4,13,22; 0,14,23];\n>v:=[ 1;  2;  3];\n");
	std::ostringstream bad;
	// Script form needs a name for the matrix. With a null one write() has to report the problem
	// through the stream's bad bit.
	B.write(bad, nullptr, true, 3, nullptr, "v");
	EXPECT_TRUE(bad.bad());
}

TEST(BandMatrix, SerializationRoundTripAndErrors) {
	std::mt19937 rng(42);
	ZEPMK::BandMatrix B(6, 2, 1, 3);
	Dense D;
	fillBand(rng, B, D, 0.5);
	ASSERT_EQ(B.lu(), 0);
	std::vector<unsigned char> buf = serialized(B);
	// The tag and four 4-byte sizes take 17 bytes. Each of the 6 columns stores smu + 1 + ml = 3 +
	// 1 + 1 = 5 doubles, and the 6 pivots take 4 bytes each: 17 + 240 + 24 = 281. There are no
	// count fields, as the sizes fix the lengths.
	ASSERT_EQ(buf.size(), 17u + 8*6*(1 + 3 + 1) + 4*6);
	EXPECT_EQ(buf[0], 2);
	uint32_t hdr[4];
	std::memcpy(hdr, &buf[1], 16);
	EXPECT_EQ(hdr[0], 6u);
	EXPECT_EQ(hdr[1], 2u);
	EXPECT_EQ(hdr[2], 1u);
	EXPECT_EQ(hdr[3], 3u);
	double firstValue;
	std::memcpy(&firstValue, &buf[17], 8);
	EXPECT_EQ(firstValue, B.m_storage[0]);

	ZEPMK::BandMatrix R;
	void * p = buf.data();
	R.recreate(p, buf.data() + buf.size());
	EXPECT_EQ(R.m_storage, B.m_storage);
	EXPECT_EQ(R.m_pivots, B.m_pivots);
	EXPECT_EQ(serialized(R), buf);
	// Exact equality is justified: equal factors, equal pivots and the same right-hand side go
	// through the same arithmetic.
	std::vector<double> x = testref::randomVector(rng, 6), y1 = x, y2 = x;
	B.backsolve(y1.data());
	R.backsolve(y2.data());
	EXPECT_EQ(y1, y2);

	ZEPMK::BandMatrix T(6, 2, 1, 3);
	p = buf.data();
	T.deserialize(p);
	EXPECT_EQ(T.m_storage, B.m_storage);

	ZEPMK::BandMatrix other(6, 2, 2, 3);
	p = buf.data();
	expectThrowMsg([&]() { other.deserialize(p); }, WRONG_DIMS);
	// The position of p after the refusal is part of what is tested: the header has been consumed
	// and nothing behind it.
	EXPECT_EQ(static_cast<unsigned char *>(p) - buf.data(), 17); // tag and sizes were read
	std::vector<unsigned char> bad = buf;
	bad[0] = 1;
	p = bad.data();
	expectThrowMsg([&]() { T.deserialize(p); }, WRONG_TAG);
	p = bad.data();
	expectThrowMsg([&]() { R.recreate(p); }, WRONG_TAG);

	expectTruncationDetected(buf, true, ZEPMK::BandMatrix());
	expectTruncationDetected(buf, false, ZEPMK::BandMatrix(6, 2, 1, 3));

	// an upper bandwidth beyond the stored rows would index outside the columns
	std::vector<unsigned char> wide = buf;
	// Offset 5 holds mu. With mu = 4 and smu = 3, an element four above the diagonal would sit at
	// row 3 - 4 = -1 of its column.
	uint32_t mu4 = 4;
	std::memcpy(&wide[5], &mu4, 4);
	p = wide.data();
	expectThrowMsg([&]() { R.recreate(p); }, INCONSISTENT);

	// absurd sizes in a short buffer: refused before any allocation
	std::vector<unsigned char> huge(buf.begin(), buf.begin() + 17);
	// Offsets 1 and 13 hold n and smu. The value count comes out just below 2^64, and 8 bytes per
	// value would wrap a plain 64-bit byte count, so the size check must cope with that before it
	// compares with the 17 bytes present.
	uint32_t big = 0xFFFFFFF0u;
	std::memcpy(&huge[1], &big, 4);
	std::memcpy(&huge[13], &big, 4);
	p = huge.data();
	expectThrowMsg([&]() { R.recreate(p, huge.data() + huge.size()); }, TRUNCATED);
}

// ---- SparseMatrixCSR ----

TEST(SparseMatrixCSR, LookupAndIdentity) {
	// 3x3 with rows (0,1), (0,1,2), (1) - no diagonal in row 2
	std::vector<unsigned int> ia = { 0, 2, 5, 6 }, ja = { 0, 1, 0, 1, 2, 1 };
	ZEPMK::SparseMatrixCSR A(3, 6, ia.data(), ja.data());
	for (unsigned int k = 0; k < 6; ++k)
		A.m_data[k] = k + 1.0;
	// Row 1 covers the positions 2 to 4 and column 2 is the last of them. A missing element is
	// reported as nnz, here 6, which is one past the last valid position.
	EXPECT_EQ(A.storageIndex(1, 2), 4u);
	EXPECT_EQ(A.storageIndex(2, 2), 6u);
	EXPECT_EQ(A.storageIndex(7, 0), 6u); // a row outside the matrix has no elements
	EXPECT_EQ(A.value(2, 2), 0.0);
	EXPECT_EQ(A.value(2, 1), 6.0);
	A(0, 1) = 20.0;
	EXPECT_EQ(A.m_data[1], 20.0);
	// value() may answer 0 for a missing element, but operator() hands out a writable reference
	// and needs a stored one, so it throws.
	expectThrowMsg([&]() { A(2, 0); }, "Index out of range. No element at (2,0) in sparsity pattern.");
	// Adds 1 at the positions 0 and 3, the stored diagonals of rows 0 and 1. Row 2 stores no
	// diagonal and must stay as it is.
	A.addIdentityMatrix();
	EXPECT_EQ(A.m_data, (std::vector<double>{ 2, 20, 3, 5, 5, 6 }));
	EXPECT_EQ(A.n(), 3u);
	EXPECT_EQ(A.dataSize(), 6u);

	ZEPMK::SparseMatrixCSR B;
	expectThrowMsg([&]() { B.resize(0, 1, ia.data(), ja.data(), nullptr, nullptr); }, "Invalid input in n or nnz.");
	expectThrowMsg([&]() { B.resize(3, 0, ia.data(), ja.data(), nullptr, nullptr); }, "Invalid input in n or nnz.");
}

TEST(SparseMatrixCSR, EIDConversionAndTransposedIndex) {
	const unsigned int idx[9] = { 0, 1, 1,   0, 1, 2,   1, 2, 2 };
	const double vals[9] = { 1, 2, 0,   3, 4, 5,   6, 7, 0 };
	ZEPMK::SparseMatrixCSR A;
	// Each row has three slots, and short rows repeat their last column index as padding. Dropping
	// the repeats leaves 2, 3 and 2 elements, so ia becomes 0, 2, 5, 7. parseFromEID() must skip
	// the same slots, here the two zeros in vals.
	A.resizeFromEID(3, 3, idx);
	EXPECT_EQ(A.m_ia, (std::vector<unsigned int>{ 0, 2, 5, 7 }));
	EXPECT_EQ(A.m_ja, (std::vector<unsigned int>{ 0, 1, 0, 1, 2, 1, 2 }));
	EXPECT_EQ(A.m_nnz, 7u);
	A.parseFromEID(3, 3, idx, vals);
	EXPECT_EQ(A.m_data, (std::vector<double>{ 1, 2, 3, 4, 5, 6, 7 }));

	std::vector<unsigned int> iaT, jaT;
	ZEPMK::SparseMatrixCSR::generateTransposedIndex(A.m_ia, A.m_ja, iaT, jaT);
	// The pattern is symmetric, so its transposed index equals the index itself. The one-row
	// pattern that follows is unsymmetric and shows that rows and columns really are exchanged.
	EXPECT_EQ(iaT, A.m_ia);
	EXPECT_EQ(jaT, A.m_ja);
	// only row 0 filled: each column lists row 0
	std::vector<unsigned int> ia1 = { 0, 3, 3, 3 }, ja1 = { 0, 1, 2 };
	ZEPMK::SparseMatrixCSR::generateTransposedIndex(ia1, ja1, iaT, jaT);
	EXPECT_EQ(iaT, (std::vector<unsigned int>{ 0, 1, 2, 3 }));
	EXPECT_EQ(jaT, (std::vector<unsigned int>{ 0, 0, 0 }));

	// wrong sizes and bad input
	const char * const WRONG = "Wrong matrix size! Call 'resizeFromEID' before parsing!";
	ZEPMK::SparseMatrixCSR other;
	const unsigned int idx2[6] = { 0, 0,   1, 1 , 2, 2};
	other.resizeFromEID(3, 2, idx2); // diagonal pattern, nnz 3
	// The same n is not enough: the target holds 3 elements, but idx describes 7, so the values
	// would not fit the pattern.
	expectThrowMsg([&]() { other.parseFromEID(3, 3, idx, vals); }, WRONG);
	expectThrowMsg([&]() { A.parseFromEID(2, 3, idx, vals); }, WRONG);
	expectThrowMsg([&]() { A.parseFromEID(3, 3, idx, nullptr); }, "Invalid input in data.");
	expectThrowMsg([&]() { A.parseFromEID(3, 3, nullptr, vals); }, "Invalid input in indices.");
	expectThrowMsg([&]() { A.resizeFromEID(0, 3, idx); }, "Invalid input in n.");
	expectThrowMsg([&]() { A.resizeFromEID(3, 0, idx); }, "Invalid input in elementsPerRow.");
	expectThrowMsg([&]() { A.resizeFromEID(3, 3, nullptr); }, "Invalid input in indices.");
}

TEST(SparseMatrixCSR, ILUOnTridiagonalPatternIsExact) {
	std::mt19937 rng(50);
	const unsigned int n = 30;
	Dense D(n);
	std::vector<unsigned int> ia = { 0 }, ja;
	std::uniform_real_distribution<double> dist(-1.0, 1.0);
	std::vector<double> vals;
	for (unsigned int i = 0; i < n; ++i) {
		// The start column is chosen by a condition because i - 1 would wrap for i = 0; the end is
		// limited to the last column.
		for (unsigned int j = (i ? i - 1 : 0); j <= std::min(n - 1, i + 1); ++j) {
			// The diagonal is at least 3 and the two neighbours together at most 2 in magnitude,
			// so elimination without row interchanges meets no zero pivot.
			double v = dist(rng) + (i == j ? 4.0 : 0.0);
			D(i, j) = v;
			ja.push_back(j);
			vals.push_back(v);
		}
		ia.push_back(static_cast<unsigned int>(ja.size()));
	}
	std::vector<unsigned int> iaT, jaT;
	ZEPMK::SparseMatrixCSR::generateTransposedIndex(ia, ja, iaT, jaT);
	// S and T hold the same matrix, but only T gets the transposed index. The two ways through
	// ilu() must give equal factors, compared without tolerance.
	ZEPMK::SparseMatrixCSR S(n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	ZEPMK::SparseMatrixCSR T(n, static_cast<unsigned int>(ja.size()), ia.data(), ja.data(), iaT.data(), jaT.data());
	EXPECT_EQ(S.m_hasTransposedIndex, 0);
	EXPECT_EQ(T.m_hasTransposedIndex, 1);
	S.m_data = vals;
	T.m_data = vals;
	std::vector<double> x = testref::randomVector(rng, n), r(n);
	S.multiply(x.data(), r.data());
	EXPECT_LT(testref::relDiff(r, testref::multiply(D, x)), 1e-15);
	S.ilu();
	T.ilu();
	EXPECT_EQ(S.m_data, T.m_data);
	// Elimination in a tridiagonal pattern creates no elements outside it, so nothing is dropped
	// and the incomplete factorisation solves the system up to rounding.
	S.backsolveILU(r.data());
	EXPECT_LT(testref::relDiff(r, x), 1e-12);
}

TEST(SparseMatrixCSR, SerializationRoundTripAndErrors) {
	std::vector<unsigned int> ia = { 0, 2, 5, 7 }, ja = { 0, 1, 0, 1, 2, 1, 2 };
	std::vector<unsigned int> iaT, jaT;
	ZEPMK::SparseMatrixCSR::generateTransposedIndex(ia, ja, iaT, jaT);
	for (bool transposed : { false, true }) {
		ZEPMK::SparseMatrixCSR A(3, 7, ia.data(), ja.data(), transposed ? iaT.data() : nullptr,
								 transposed ? jaT.data() : nullptr);
		for (unsigned int k = 0; k < 7; ++k)
			A.m_data[k] = 0.25*k + 1;
		std::vector<unsigned char> buf = serialized(A);
		// The tag, n, nnz and five run counts take 29 bytes. Values add 56 bytes, ia and ja 44,
		// which makes 129; the transposed index adds another 44. Its counts are written even when
		// the runs are empty.
		EXPECT_EQ(buf.size(), 29u + 8*7 + 4*(4 + 7 + (transposed ? 11 : 0)));
		EXPECT_EQ(buf[0], 5);
		uint32_t hdr[3];
		std::memcpy(hdr, &buf[1], 12);
		EXPECT_EQ(hdr[0], 3u);  // n
		EXPECT_EQ(hdr[1], 7u);  // nnz
		EXPECT_EQ(hdr[2], 7u);  // count of the values run

		ZEPMK::SparseMatrixCSR R;
		void * p = buf.data();
		R.recreate(p);
		EXPECT_EQ(R.m_n, 3u);
		EXPECT_EQ(R.m_nnz, 7u);
		EXPECT_EQ(R.m_ia, ia);
		EXPECT_EQ(R.m_ja, ja);
		EXPECT_EQ(R.m_data, A.m_data);
		EXPECT_EQ(R.m_hasTransposedIndex, transposed ? 1 : 0);
		EXPECT_EQ(serialized(R), buf);

		ZEPMK::SparseMatrixCSR D(A);
		// The copy keeps the pattern and loses its values, so equality afterwards can come only
		// from the buffer.
		std::fill(D.m_data.begin(), D.m_data.end(), 0.0);
		p = buf.data();
		D.deserialize(p, buf.data() + buf.size());
		EXPECT_EQ(D.m_data, A.m_data);

		expectTruncationDetected(buf, true, ZEPMK::SparseMatrixCSR());
		expectTruncationDetected(buf, false, A);
	}

	ZEPMK::SparseMatrixCSR A(3, 7, ia.data(), ja.data());
	std::vector<unsigned char> buf = serialized(A);
	ZEPMK::SparseMatrixCSR small;
	small.resizeFromEID(3, 1, std::vector<unsigned int>{ 0, 1, 2 }.data());
	void * p = buf.data();
	expectThrowMsg([&]() { small.deserialize(p); }, WRONG_DIMS);
	// The refusal comes after the tag, n and nnz, before the first run is read.
	EXPECT_EQ(static_cast<unsigned char *>(p) - buf.data(), 9);

	std::vector<unsigned char> bad = buf;
	bad[0] = 6;
	p = bad.data();
	expectThrowMsg([&]() { small.recreate(p); }, WRONG_TAG);

	// transposed run of another length than the target's
	ZEPMK::SparseMatrixCSR withT(3, 7, ia.data(), ja.data(), iaT.data(), jaT.data());
	// buf was written without a transposed index, so its iaT run has length 0, while this target
	// expects n + 1 = 4 entries.
	p = buf.data();
	expectThrowMsg([&]() { withT.deserialize(p); }, "Invalid vector size 0, expected 4.");

	// nnz not matching the runs
	std::vector<unsigned char> inc = buf;
	// Offset 5 holds nnz. The runs still carry 7 elements each, so the header no longer agrees
	// with them.
	uint32_t six = 6;
	std::memcpy(&inc[5], &six, 4);
	p = inc.data();
	ZEPMK::SparseMatrixCSR R;
	expectThrowMsg([&]() { R.recreate(p); }, INCONSISTENT);

	// a column index outside the matrix would make the kernels read out of range
	std::vector<unsigned char> col = buf;
	// Skips the 9 header bytes, the value count and 7 doubles, the ia count and its 4 entries, and
	// the ja count: 9 + 4 + 56 + 4 + 16 + 4 = 93. The first column index is then set to 3, one
	// past the last column.
	const std::size_t jaStart = 9 + 4 + 8*7 + 4 + 4*4 + 4;
	uint32_t outside = 3;
	std::memcpy(&col[jaStart], &outside, 4);
	p = col.data();
	expectThrowMsg([&]() { R.recreate(p); }, INCONSISTENT);
}

TEST(SparseMatrixCSR, LayoutWithoutStoredValuesIsRefused) {
	// tag, n, nnz, then the counted runs values, ia, ja, iaT, jaT; the pattern is
	// consistent, but there is nothing to factorise or solve with
	auto layout = [](uint32_t n, const std::vector<uint32_t> & ia) {
		// Count first, then value: one byte holding the tag 5.
		std::vector<unsigned char> buf(1, 5);
		auto put = [&buf](uint32_t v) {
			const unsigned char * b = reinterpret_cast<const unsigned char *>(&v);
			buf.insert(buf.end(), b, b + 4);
		};
		put(n);
		put(0);		// nnz
		put(0);		// values
		put(static_cast<uint32_t>(ia.size()));
		for (uint32_t v : ia)
			put(v);
		put(0);		// ja
		put(0);		// iaT
		put(0);		// jaT
		return buf;
	};
	// the first is the fuzz_layouts finding without its selector byte
	const std::vector<unsigned char> cases[] = { layout(1, { 0, 0 }), layout(3, { 0, 0, 0, 0 }), layout(0, { 0 }) };
	// The tag plus nine 4-byte numbers, seven fixed ones and two ia entries, makes 37 bytes.
	ASSERT_EQ(cases[0].size(), 37u);
	for (const std::vector<unsigned char> & buf : cases) {
		ZEPMK::SparseMatrixCSR R;
		void * p = const_cast<unsigned char *>(buf.data());
		expectThrowMsg([&]() { R.recreate(p, buf.data() + buf.size()); }, "Invalid input in n or nnz.");
		// The readers move p, even when they refuse the data, so it is set back before each call.
		p = const_cast<unsigned char *>(buf.data());
		expectThrowMsg([&]() { R.recreate(p); }, "Invalid input in n or nnz.");
		// an unsized target does not make the empty layout fit
		p = const_cast<unsigned char *>(buf.data());
		expectThrowMsg([&]() { R.deserialize(p, buf.data() + buf.size()); }, "Invalid input in n or nnz.");
	}
	// resize() draws the same line
	const unsigned int ia[] = { 0, 0 };
	expectThrowMsg([&]() { ZEPMK::SparseMatrixCSR(1, 0, ia, nullptr); }, "Invalid input in n or nnz.");
}

// ---- BlockTridiagMatrix ----

namespace {

/*! Random diagonally dominant blocks, corners included; returns the full dense matrix. */
Dense fillBlockTridiag(std::mt19937 & rng, ZEPMK::BlockTridiagMatrix & M, bool corners) {
	const unsigned int n = M.m_n, m = M.m_m;
	std::uniform_real_distribution<double> dist(-1.0, 1.0);
	for (double & v : M.m_data)
		v = dist(rng);
	// Adds 4*m to the diagonal. The other elements of a row, at most 3*m - 1 of magnitude up to 1,
	// cannot outweigh it, so the diagonal blocks stay regular during the reduction.
	for (unsigned int k = 0; k < n; ++k)
		for (unsigned int i = 0; i < m; ++i)
			M.m_blocks[n + k][i + i*m] += 4.0*m;
	if (!corners) {
		// The first A block and the last C block have no neighbour to couple to and serve as
		// corner blocks instead. Without corners they must be zeroed, since the loop above has
		// filled them too.
		std::fill(M.m_blocks[0], M.m_blocks[0] + m*m, 0.0);
		std::fill(M.m_blocks[3*n - 1], M.m_blocks[3*n - 1] + m*m, 0.0);
	}
	Dense D(n*m);
	auto put = [&](unsigned int blk, unsigned int br, unsigned int bc) {
		for (unsigned int i = 0; i < m; ++i)
			for (unsigned int j = 0; j < m; ++j)
				D(br*m + i, bc*m + j) = M.m_blocks[blk][i + j*m];
	};
	for (unsigned int k = 0; k < n; ++k) {
		put(n + k, k, k);
		if (k > 0)
			put(k, k, k - 1);
		if (k + 1 < n)
			put(2*n + k, k, k + 1);
	}
	// The corners couple block row 0 with block column 2 and the last block row with column n - 3.
	// This needs n of at least 3, otherwise n - 3 wraps; the callers use 4 or more.
	put(0, 0, 2);
	put(3*n - 1, n - 1, n - 3);
	return D;
}

/*! The product including the corner blocks: multiply() plus the two corner couplings. */
std::vector<double> productWithCorners(const ZEPMK::BlockTridiagMatrix & M, const std::vector<double> & x) {
	const unsigned int n = M.m_n, m = M.m_m;
	std::vector<double> r(n*m);
	M.multiply(x.data(), r.data());
	for (unsigned int i = 0; i < m; ++i)
		for (unsigned int j = 0; j < m; ++j) {
			// x is addressed by the corner's block column: the first block row takes the part
			// starting at 2*m, the last one the part starting at (n - 3)*m.
			r[i] += M.m_blocks[0][i + j*m]*x[2*m + j];
			r[(n - 1)*m + i] += M.m_blocks[3*n - 1][i + j*m]*x[(n - 3)*m + j];
		}
	return r;
}

} // namespace

TEST(BlockTridiagMatrix, SolveSatisfiesFullSystemWithCorners) {
	std::mt19937 rng(60);
	for (unsigned int m : { 1u, 2u, 3u, 5u }) {
		for (unsigned int n : { 4u, 7u, 20u }) {
			ZEPMK::BlockTridiagMatrix M(n, m);
			EXPECT_EQ(M.m_data.size(), 3u*n*m*m);
			Dense D = fillBlockTridiag(rng, M, true);
			std::vector<double> x = testref::randomVector(rng, n*m);
			// multiply() leaves out the corners, productWithCorners() adds them
			std::vector<double> b = productWithCorners(M, x);
			EXPECT_LT(testref::relDiff(b, testref::multiply(D, x)), 1e-14);

			// Factorises a copy, because M is needed unchanged for the residual check and for the
			// second solve through solveEquationSystem().
			ZEPMK::BlockTridiagMatrix F(M);
			ASSERT_EQ(F.lu(), 0);
			std::vector<double> s = b;
			F.backsolve(s.data());
			EXPECT_LT(testref::relDiff(s, x), 1e-11) << "m=" << m << " n=" << n;
			EXPECT_LT(testref::relDiff(productWithCorners(M, s), b), 1e-12);

			std::vector<double> s2 = b;
			ZEPMK::BlockTridiagMatrix G(M);
			G.solveEquationSystem(s2.data());
			EXPECT_EQ(s2, s);
		}
	}
}

TEST(BlockTridiagMatrix, MultiplyAndValueIgnoreCorners) {
	std::mt19937 rng(61);
	const unsigned int n = 5, m = 2;
	ZEPMK::BlockTridiagMatrix M(n, m);
	Dense withCorners = fillBlockTridiag(rng, M, true);
	ZEPMK::BlockTridiagMatrix Z(M);
	std::fill(Z.m_blocks[0], Z.m_blocks[0] + 4, 0.0);
	std::fill(Z.m_blocks[3*n - 1], Z.m_blocks[3*n - 1] + 4, 0.0);
	Dense noCorners = fillBlockTridiag(rng, Z, false); // refill: Z is plain block-tridiagonal
	std::vector<double> x = testref::randomVector(rng, n*m), r(n*m);
	Z.multiply(x.data(), r.data());
	EXPECT_LT(testref::relDiff(r, testref::multiply(noCorners, x)), 1e-15);
	M.multiply(x.data(), r.data());
	// The counter-check: against the full matrix the product has to be visibly wrong, which proves
	// that the corners are nonzero and that multiply() skips them.
	EXPECT_GT(testref::relDiff(r, testref::multiply(withCorners, x)), 1e-6); // corners are left out

	// value and operator()
	EXPECT_EQ(M.value(0, 4), 0.0);            // corner A_0 position
	EXPECT_NE(withCorners(0, 4), 0.0);
	EXPECT_EQ(M.value(9, 4), 0.0);            // corner C_(n-1) position
	EXPECT_EQ(M.value(3, 0), M.m_blocks[1][1]);   // lower block of block row 1
	// Row 2 is the first row of block row 1 and column 5 the second column of block column 2.
	// Blocks are stored by columns, hence the index 0 + 1*m in upper block 1.
	EXPECT_EQ(M.value(2, 5), M.m_blocks[2*n + 1][0 + 1*m]); // upper block of block row 1
	EXPECT_EQ(M.value(0, 7), 0.0);
	M(4, 5) = 42.0;
	EXPECT_EQ(M.m_blocks[n + 2][0 + 1*m], 42.0);
	// Corner positions count as outside the matrix for writing, although a block is stored for
	// them.
	expectThrowMsg([&]() { M(0, 4); }, "Invalid index (0,4) for block-tridiagonal matrix with nblocks = 5 and blocksize = 2");
	expectThrowMsg([&]() { M(9, 1); }, "Invalid index (9,1) for block-tridiagonal matrix with nblocks = 5 and blocksize = 2");
}

TEST(BlockTridiagMatrix, TooFewBlockRowsAndSingularBlocks) {
	ZEPMK::BlockTridiagMatrix M(3, 2);
	for (unsigned int k = 0; k < M.m_data.size(); ++k)
		M.m_data[k] = 1.0 + k;
	std::vector<double> before = M.m_data;
	// With three block rows lu() declines by returning -1 and must leave the values alone.
	// solveEquationSystem() reports this with the same text as a zero diagonal.
	EXPECT_EQ(M.lu(), -1);
	EXPECT_EQ(M.m_data, before);
	std::vector<double> b(6, 1.0);
	expectThrowMsg([&]() { M.solveEquationSystem(b.data()); }, "Error solving equation system, encountered zero diagonal.");

	ZEPMK::BlockTridiagMatrix S(4, 1);
	// With block size 1 the three groups are the A, B and C values of four rows. The first B value
	// is zero, so block row 0 fails and the result is 0 + 1.
	S.m_data = { 0,1,1,1,   0,2,2,2,   1,1,1,0 }; // B_0 = 0
	EXPECT_EQ(S.lu(), 1);
	expectThrowMsg([&]() { S.solveEquationSystem(b.data()); }, "Error solving equation system, encountered zero diagonal.");
}

TEST(BlockTridiagMatrix, AssignmentKeepsOwnBlocks) {
	std::mt19937 rng(62);
	ZEPMK::BlockTridiagMatrix A(5, 2), B(5, 2), C(6, 3);
	fillBlockTridiag(rng, A, true);
	double * const * blocksBefore = B.m_blocks.data();
	double * firstBlock = B.m_blocks[0];
	B = A;
	// Assigning a matrix of equal size must reuse the allocations, so block addresses taken before
	// the assignment stay valid.
	EXPECT_EQ(B.m_blocks.data(), blocksBefore);
	EXPECT_EQ(B.m_blocks[0], firstBlock);
	EXPECT_EQ(B.m_data, A.m_data);
	C = A;
	EXPECT_EQ(C.m_n, 5u);
	EXPECT_EQ(C.m_m, 2u);
	EXPECT_EQ(C.m_m2, 4u);
	// C changed from 6x3 to 5x2, so its block pointers have to be laid out again in its own data,
	// 4 values apart.
	for (std::size_t k = 0; k < C.m_blocks.size(); ++k)
		EXPECT_EQ(C.m_blocks[k], C.m_data.data() + 4*k);
	ZEPMK::BlockTridiagMatrix D(A);
	EXPECT_EQ(D.m_blocks[3], D.m_data.data() + 12);
	C.setZero();
	EXPECT_EQ(C.m_data, std::vector<double>(C.m_data.size(), 0.0));
}

TEST(BlockTridiagMatrix, TextOutputShowsCorners) {
	ZEPMK::BlockTridiagMatrix M(4, 1);
	// A: corner 9 at (0,2), then 2,3,4; B: 5,6,7,8; C: 1,1,1 and corner 7 at (3,1)
	M.m_data = { 9, 2, 3, 4,   5, 6, 7, 8,   1, 1, 1, 7 };
	std::ostringstream out;
	M.write(out, nullptr, false, 3);
	EXPECT_EQ(out.str(),
			  "[  5  1  9  . ]\n"
			  "[  2  6  1  . ]\n"
			  "[  .  3  7  1 ]\n"
			  "[  .  7  4  8 ]\n"
			  "\n");
	// The text output shows the corner value 9 at (0,2), while value() reports 0 for the same
	// position.
	EXPECT_EQ(M.value(0, 2), 0.0);

	ZEPMK::BlockTridiagMatrix B2(4, 2);
	for (std::size_t k = 0; k < B2.m_data.size(); ++k)
		B2.m_data[k] = 1;
	std::ostringstream t;
	B2.write(t, nullptr, false, 2);
	std::string s = t.str();
	// row 0: diagonal and upper block, corner at block column 2, placeholder at block column 3
	EXPECT_EQ(s.substr(0, s.find('\n')), "[ 1 1 1 1 1 1 . . ]");

	std::ostringstream script;
	double b[4] = { 1, 2, 3, 4 };
	M.write(script, b, true, 3, "T", "r");
	EXPECT_EQ(script.str(),
			  ">format(2,0);\n>T:=[ \n"
			  " 5, 1, 9, 0;\n 2, 6, 1, 0;\n 0, 3, 7, 1;\n 0, 7, 4, 8];\n\n"
			  ">r:= [1; 2; 3; 4];\n");
}

TEST(BlockTridiagMatrix, SerializationRoundTripAndErrors) {
	std::mt19937 rng(63);
	ZEPMK::BlockTridiagMatrix A(5, 3);
	fillBlockTridiag(rng, A, true);
	std::vector<unsigned char> buf = serialized(A);
	// Nine header bytes and 3*5 blocks of 9 doubles give 1089 bytes. No pivots are stored, yet
	// recreate() must size the pivot vector to n*m = 15.
	ASSERT_EQ(buf.size(), 9u + 8*3*5*9);
	EXPECT_EQ(buf[0], 6);
	uint32_t hdr[2];
	std::memcpy(hdr, &buf[1], 8);
	EXPECT_EQ(hdr[0], 5u);
	EXPECT_EQ(hdr[1], 3u);
	EXPECT_EQ(std::memcmp(&buf[9], A.m_data.data(), 8*A.m_data.size()), 0);

	ZEPMK::BlockTridiagMatrix R;
	void * p = buf.data();
	R.recreate(p, buf.data() + buf.size());
	EXPECT_EQ(R.m_n, 5u);
	EXPECT_EQ(R.m_m, 3u);
	EXPECT_EQ(R.m_data, A.m_data);
	EXPECT_EQ(R.m_pivots.size(), 15u);
	EXPECT_EQ(serialized(R), buf);

	ZEPMK::BlockTridiagMatrix D(5, 3);
	p = buf.data();
	D.deserialize(p);
	EXPECT_EQ(D.m_data, A.m_data);

	ZEPMK::BlockTridiagMatrix other(5, 2);
	p = buf.data();
	expectThrowMsg([&]() { other.deserialize(p); }, WRONG_DIMS);
	std::vector<unsigned char> bad = buf;
	bad[0] = 5;
	p = bad.data();
	expectThrowMsg([&]() { D.deserialize(p); }, WRONG_TAG);
	p = bad.data();
	expectThrowMsg([&]() { R.recreate(p); }, WRONG_TAG);

	expectTruncationDetected(buf, true, ZEPMK::BlockTridiagMatrix());
	expectTruncationDetected(buf, false, ZEPMK::BlockTridiagMatrix(5, 3));

	// headers without values: a 9-byte buffer must not size a matrix (block size 0 once
	// asked for 100 GB of block pointers); only the empty matrix reads back
	const uint32_t headers[][2] = { {0xFFFFFFFFu, 0}, {4, 0}, {0, 3}, {0, 0xFFFFFFFFu} };
	// In each header exactly one of the two sizes is zero, so no values would be needed and a pure
	// length check would accept the 9 bytes. Both the bounded and the unbounded reader must
	// refuse, and the target keeps its n = 2.
	for (const auto & h : headers) {
		std::vector<unsigned char> b(9);
		b[0] = 6;
		std::memcpy(&b[1], h, 8);
		for (bool bounded : {true, false}) {
			ZEPMK::BlockTridiagMatrix M(2, 2);
			p = b.data();
			if (bounded)
				expectThrowMsg([&]() { M.recreate(p, b.data() + b.size()); }, INCONSISTENT);
			else
				expectThrowMsg([&]() { M.recreate(p); }, INCONSISTENT);
			EXPECT_EQ(M.m_n, 2u);
		}
	}
	const std::vector<unsigned char> empty = serialized(ZEPMK::BlockTridiagMatrix());
	ASSERT_EQ(empty.size(), 9u);
	ZEPMK::BlockTridiagMatrix E(2, 2);
	p = const_cast<unsigned char *>(empty.data());
	// With both sizes zero the header is consistent, and the target must be emptied.
	E.recreate(p, empty.data() + empty.size());
	EXPECT_EQ(E.m_n, 0u);
	EXPECT_TRUE(E.m_data.empty());
}

TEST(MatrixSizes, ComputedIn64Bit) {
	// 3*n*m*m exceeds 32 bits: the size must not wrap (only the arithmetic is checked, nothing allocated)
	ZEPMK::BlockTridiagMatrix M;
	std::vector<unsigned char> hdr(9);
	hdr[0] = 6;
	// 3*100000*200*200 is 12 billion values, above the 32-bit limit of about 4.29 billion. A
	// wrapped product would describe a smaller matrix than the header does.
	uint32_t n = 100000, m = 200;
	std::memcpy(&hdr[1], &n, 4);
	std::memcpy(&hdr[5], &m, 4);
	void * p = hdr.data();
	expectThrowMsg([&]() { M.recreate(p, hdr.data() + hdr.size()); }, TRUNCATED);
	EXPECT_EQ(M.m_n, 0u); // refused before resizing
}
