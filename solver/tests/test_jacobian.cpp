// Difference-quotient Jacobian generators (coloured sparse and dense).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include <ZEP_Exception.h>

#include <VELOX_JacobianDense.h>
#include <VELOX_JacobianSparseCSR.h>

#include "common/HeatConductionModel.h"

using namespace VELOX;

namespace {

// Compressed row pattern: the columns of row i are ja[ia[i]] up to, but not including, ja[ia[i +
// 1]]. ia has one entry more than there are rows, and its last value equals the length of ja.
struct Pattern {
	std::vector<unsigned int> ia, ja;
};

Pattern diagonalPattern(unsigned int n) {
	Pattern p;
	// Runs up to and including n, as the closing entry of ia is needed too. For n = 2 this gives
	// ia = 0, 1, 2 and ja = 0, 1.
	for (unsigned int i = 0; i <= n; ++i)
		p.ia.push_back(i);
	for (unsigned int i = 0; i < n; ++i)
		p.ja.push_back(i);
	return p;
}

Pattern fullPattern(unsigned int n) {
	Pattern p;
	p.ia.push_back(0);
	for (unsigned int i = 0; i < n; ++i) {
		for (unsigned int j = 0; j < n; ++j)
			p.ja.push_back(j);
		// Appended after each row, so it marks the end of that row and the start of the next: 0,
		// 3, 6, 9 for n = 3.
		p.ia.push_back(static_cast<unsigned int>(p.ja.size()));
	}
	return p;
}

std::unique_ptr<JacobianSparseCSR> makeJacobian(unsigned int n, const Pattern & p) {
	return std::unique_ptr<JacobianSparseCSR>(
		new JacobianSparseCSR(n, static_cast<unsigned int>(p.ja.size()), p.ia.data(), p.ja.data()));
}

} // namespace


// Columns that share no row can be perturbed together and get the same colour, so the number of
// colours is the number of model evaluations per setup. Diagonal, tridiagonal and full patterns
// need 1, 3 and n colours.
TEST(JacobianSparseCSR, ColourCounts) {
	HeatConductionModel model(12);
	{
		Pattern p = diagonalPattern(12);
		auto jac = makeJacobian(12, p);
		jac->init(&model);
		EXPECT_EQ(jac->colorCount(), 1u);
	}
	{
		Pattern p;
		model.pattern(p.ia, p.ja);
		auto jac = makeJacobian(12, p);
		jac->init(&model);
		// In a tridiagonal pattern column 0 reaches rows 0 and 1 and column 3 starts at row 2, so
		// both can share a colour. The count is asserted because the loops index m_colors with it.
		ASSERT_EQ(jac->colorCount(), 3u);
		// columns 0, 1, 2 get colours 1, 2, 3, column 3 colour 1 again, ...
		for (unsigned int c = 0; c < 3; ++c)
			for (std::size_t k = 0; k < jac->m_colors[c].size(); ++k)
				EXPECT_EQ(jac->m_colors[c][k], c + 3 * k);
	}
	{
		Pattern p = fullPattern(12);
		auto jac = makeJacobian(12, p);
		jac->init(&model);
		EXPECT_EQ(jac->colorCount(), 12u);
	}
	{
		// The constructor cannot notice the mismatch, as it does not know the model. Only init()
		// can compare the 5 rows with the 12 unknowns.
		Pattern p = diagonalPattern(5);
		auto jac = makeJacobian(5, p);
		try {
			jac->init(&model);
			FAIL() << "no exception";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Mismatching dimensions in JacobianSparseCSR and model.");
		}
	}
}


// f(y) = A·y: the generator reproduces A on its pattern (also at y = 0,
// where only the absolute increment is used).
TEST(JacobianSparseCSR, LinearModelReproducesMatrix) {
	const unsigned int n = 6;
	std::vector<double> A(n * n, 0.0);
	for (unsigned int i = 0; i < n; ++i) {
		// Different values along each diagonal, so that an entry assigned to the wrong row or
		// column shows up. Row 1, for example, is 1.5, -4, 0.5.
		A[i * n + i] = -3.0 - i;
		if (i > 0) A[i * n + i - 1] = 1.5;
		if (i + 1 < n) A[i * n + i + 1] = 0.25 * (i + 1);
	}
	for (double yScale : { 0.0, 1.0, 1e4 }) {
		std::vector<double> y(n);
		for (unsigned int i = 0; i < n; ++i)
			y[i] = yScale * (1.0 + i);
		LinearTestModel model(n, A, y, 1);
		Pattern p;
		model.pattern(p.ia, p.ja);
		auto jac = makeJacobian(n, p);
		jac->init(&model);
		std::vector<double> f(n);
		model.setY(y.data());
		// The unperturbed result belonging to y. setup() subtracts it from each perturbed one, so
		// an f from another state would spoil the quotients.
		model.ydot(f.data());
		ASSERT_EQ(jac->setup(0, y.data(), f.data(), nullptr, 1.0), 0);
		// Three colours for the tridiagonal pattern mean three evaluations instead of six, one for
		// each column.
		EXPECT_EQ(jac->nRHSEvals(), 3u);
		// The loops also cover positions outside the pattern, where value() must give zero. The
		// tolerance grows with the state because rounding errors in f do so as well and are
		// divided by the small increment.
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int j = 0; j < n; ++j)
				EXPECT_NEAR(jac->value(i, j), A[i * n + j], 1e-6 * (1 + yScale)) << i << "," << j;

		// A vector of ones turns the product into the row sums of A, which are easy to calculate
		// independently.
		std::vector<double> v(n, 1.0), Jv(n);
		EXPECT_EQ(jac->jacTimesVec(v.data(), Jv.data()), 0);
		for (unsigned int i = 0; i < n; ++i) {
			double s = 0;
			for (unsigned int j = 0; j < n; ++j)
				s += A[i * n + j];
			EXPECT_NEAR(Jv[i], s, 1e-5 * (1 + yScale));
		}
	}
}


// A structurally non-symmetric pattern: every entry must be found in its
// own column and nothing is written outside the pattern.
TEST(JacobianSparseCSR, NonSymmetricPattern) {
	// [a00 a01 0; 0 a11 0; a20 0 a22]
	const std::vector<double> A = { -1, 2, 0, 0, -3, 0, 4, 0, -5 };
	LinearTestModel model(3, A, { 1, 2, 3 }, 1);
	Pattern p;
	model.pattern(p.ia, p.ja);
	// Only the five non-zero entries belong to the pattern.
	ASSERT_EQ(p.ja.size(), 5u);
	auto jac = makeJacobian(3, p);
	jac->init(&model);
	// columns 1 and 2 share no row
	EXPECT_EQ(jac->colorCount(), 2u);
	std::vector<double> y = { 1, 2, 3 }, f(3);
	model.setY(y.data());
	model.ydot(f.data());
	ASSERT_EQ(jac->setup(0, y.data(), f.data(), nullptr, 1.0), 0);
	EXPECT_EQ(jac->dataSize(), 5u);
	// Includes the mirrored positions such as (1, 0) and (0, 2), which must read as zero although
	// (0, 1) and (2, 0) are set.
	for (unsigned int i = 0; i < 3; ++i)
		for (unsigned int j = 0; j < 3; ++j)
			EXPECT_NEAR(jac->value(i, j), A[i * 3 + j], 1e-6) << i << "," << j;
}


TEST(JacobianSparseCSR, ModelFailuresAreReported) {
	const std::vector<double> A = { -1, 1, 1, -1 };
	LinearTestModel model(2, A, { 1, 2 }, 1);
	Pattern p;
	model.pattern(p.ia, p.ja);
	auto jac = makeJacobian(2, p);
	jac->init(&model);
	std::vector<double> y = { 1, 2 }, f(2);
	model.setY(y.data());
	model.ydot(f.data());

	// Failures are forced at both places where setup() uses the model. A recoverable error must
	// give 1 and an unrecoverable one 2, so that the integrator can tell them apart.
	model.m_forcedSetYResult = ModelInterface::CALCULATION_RECOVERABLE_ERROR;
	EXPECT_EQ(jac->setup(0, y.data(), f.data(), nullptr, 1.0), 1);
	model.m_forcedSetYResult = ModelInterface::CALCULATION_SUCCESS;
	model.m_forcedYdotResult = ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
	EXPECT_EQ(jac->setup(0, y.data(), f.data(), nullptr, 1.0), 2);
	// the perturbed state is restored, so the next setup is exact again
	model.m_forcedYdotResult = ModelInterface::CALCULATION_SUCCESS;
	EXPECT_EQ(jac->setup(0, y.data(), f.data(), nullptr, 1.0), 0);
	EXPECT_NEAR(jac->value(0, 1), 1.0, 1e-6);
	EXPECT_NEAR(jac->value(1, 1), -1.0, 1e-6);
	// After a completed setup no increment may be left over, or the next perturbation would start
	// from a shifted state.
	for (double inc : jac->m_incr)
		EXPECT_EQ(inc, 0.0);

	JacobianDense dense;
	dense.init(&model);
	model.m_forcedYdotResult = ModelInterface::CALCULATION_RECOVERABLE_ERROR;
	EXPECT_EQ(dense.setup(0, y.data(), f.data(), nullptr, 1.0), 1);
	model.m_forcedYdotResult = ModelInterface::CALCULATION_SUCCESS;
	EXPECT_EQ(dense.setup(0, y.data(), f.data(), nullptr, 1.0), 0);
	EXPECT_NEAR(dense.value(1, 0), 1.0, 1e-6);
}


TEST(JacobianSparseCSR, SerializationAndCopy) {
	HeatConductionModel model(8);
	Pattern p;
	model.pattern(p.ia, p.ja);
	auto jac = makeJacobian(8, p);
	jac->init(&model);
	std::vector<double> f(8);
	model.setTime(0);
	model.setY(model.y0());
	model.ydot(f.data());
	jac->setup(0, model.y0(), f.data(), nullptr, 1.0);

	const std::size_t size = jac->serializationSize();
	// The Jacobian adds 4 bytes to the matrix data; the evaluation counter is restored along with
	// the values below.
	EXPECT_EQ(size, jac->ZEPMK::SparseMatrixCSR::serializationSize() + 4);
	std::vector<char> buf(size);
	void * ptr = buf.data();
	// Both base classes offer serialize(), so the casts select the one to call through. Either way
	// has to reach the override of the Jacobian.
	static_cast<const JacobianInterface *>(jac.get())->serialize(ptr);
	EXPECT_EQ(static_cast<char *>(ptr) - buf.data(), static_cast<std::ptrdiff_t>(size));
	// saving through the matrix base writes the same bytes
	std::vector<char> buf2(size);
	ptr = buf2.data();
	static_cast<const ZEPMK::SparseMatrix *>(jac.get())->serialize(ptr);
	EXPECT_EQ(buf, buf2);

	// Neither initialised nor set up: the values and the count of 3 can only come from the buffer.
	auto other = makeJacobian(8, p);
	ptr = buf.data();
	other->deserialize(ptr);
	EXPECT_EQ(other->nRHSEvals(), 3u);
	for (unsigned int k = 0; k < p.ja.size(); ++k)
		EXPECT_EQ(other->data()[k], jac->data()[k]);

	// deserialize() needs an object that already has the stored dimensions and throws for 5 rows
	// instead of 8. recreate() takes the dimensions from the buffer and turns the same object into
	// one with 8 rows.
	auto wrong = makeJacobian(5, diagonalPattern(5));
	ptr = buf.data();
	try {
		wrong->deserialize(ptr);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error in Sparse Jacobian CSR deserialization.");
	}
	// Back to the start of the buffer, since the failed attempt may have moved the pointer.
	ptr = buf.data();
	wrong->recreate(ptr);
	EXPECT_EQ(wrong->n(), 8u);
	EXPECT_EQ(wrong->nRHSEvals(), 3u);

	// The caller owns the copy. It has the same pattern and storage positions, but its values are
	// zero and not those of the original.
	std::unique_ptr<ZEPMK::SparseMatrix> copy(jac->createAndReleaseJacobianCopy());
	ASSERT_EQ(copy->dataSize(), p.ja.size());
	for (unsigned int i = 0; i < 8; ++i) {
		EXPECT_EQ(copy->storageIndex(i, i), jac->storageIndex(i, i));
		EXPECT_EQ(copy->value(i, i), 0.0);
	}
	EXPECT_EQ(jac->jacobian(), static_cast<const ZEPMK::SparseMatrix *>(jac.get()));
}


TEST(JacobianDense, LinearModelAndSerialization) {
	const unsigned int n = 4;
	std::vector<double> A = { -2, 1, 0, 3, 0.5, -1, 2, 0, 0, 0, -4, 1, 1, 1, 1, -7 };
	LinearTestModel model(n, A, { 1, -1, 2, 0 }, 1);
	JacobianDense jac;
	jac.init(&model);
	std::vector<double> y = { 1, -1, 2, 0 }, f(n);
	model.setY(y.data());
	model.ydot(f.data());
	ASSERT_EQ(jac.setup(0, y.data(), f.data(), nullptr, 1.0), 0);
	// One evaluation for each column, as the dense generator does not group columns even where A
	// has zeros.
	EXPECT_EQ(jac.nRHSEvals(), n);
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j < n; ++j)
			EXPECT_NEAR(jac.value(i, j), A[i * n + j], 1e-6);

	std::vector<char> buf(jac.serializationSize());
	EXPECT_EQ(buf.size(), jac.ZEPMK::DenseMatrix::serializationSize() + 4);
	void * ptr = buf.data();
	jac.serialize(ptr);
	// A default-constructed object is enough for recreate(), whereas deserialize() on such an
	// object must throw because its size does not match the stored one.
	JacobianDense other;
	ptr = buf.data();
	other.recreate(ptr);
	EXPECT_EQ(other.nRHSEvals(), n);
	EXPECT_EQ(other.value(3, 0), jac.value(3, 0));
	JacobianDense empty;
	ptr = buf.data();
	try {
		empty.deserialize(ptr);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error in Dense Jacobian deserialization.");
	}
}
