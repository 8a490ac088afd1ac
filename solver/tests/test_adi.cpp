// ADI linear solver on a two-direction grid model.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <ZEP_Exception.h>

#include <VELOX_IntegratorImplicitEuler.h>
#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_LESADI.h>
#include <VELOX_LESDense.h>
#include <VELOX_ModelInterfaceADI.h>

#include "common/DenseReference.h"
#include "common/HeatConductionModel.h"

using namespace VELOX;

namespace {

/*! nx x ny grid, m quantities per element, linear couplings to the x and y
	neighbours plus, in the x part, between the quantities of one element. */
class GridModel : public ModelInterfaceADI {
public:
	// Both coupling matrices are assembled once and ydot() only multiplies them. reverseX changes
	// nothing but the order handed out by elementOrderX(), so the matrices, and the solution a
	// test expects, stay the same for either order.
	GridModel(unsigned int nx, unsigned int ny, unsigned int m, bool reverseX = false) :
		m_nx(nx), m_ny(ny), m_m(m), m_N(nx*ny), m_KX(nx*ny*m), m_KY(nx*ny*m), m_y0(nx*ny*m), m_y(nx*ny*m)
	{
		// With nx = 5 the second grid row (iy = 1) is listed as 5, 6, 7, 8, 9, or as 9, 8, 7, 6, 5
		// when reversed.
		for (unsigned int iy = 0; iy < ny; ++iy)
			for (unsigned int ix = 0; ix < nx; ++ix)
				m_orderX.push_back(reverseX ? (nx - 1 - ix) + iy*nx : ix + iy*nx);
		// The loops are swapped here so that the elements of one grid column follow each other: 0,
		// 5, 10, 15, 1, 6 and so on for a 5 x 4 grid.
		for (unsigned int ix = 0; ix < nx; ++ix)
			for (unsigned int iy = 0; iy < ny; ++iy)
				m_orderY.push_back(ix + iy*nx);
		for (unsigned int iy = 0; iy < ny; ++iy)
			for (unsigned int ix = 0; ix < nx; ++ix) {
				const unsigned int e = ix + iy*nx;
				for (unsigned int c = 0; c < m; ++c) {
					const unsigned int r = e*m + c;
					// The x coefficient differs per quantity (1.0 for c = 0, 1.5 for c = 1), so
					// mixing up the quantities of an element would change the result.
					const double ax = 1.0 + 0.5*c, ay = 0.7;
					m_KX(r, r) = -2*ax;
					m_KY(r, r) = -2*ay;
					// Without the edge checks, element 5 of a grid with nx = 5 would couple to
					// element 4, the far end of the previous row.
					if (ix > 0)		 m_KX(r, (e - 1)*m + c) = ax;
					if (ix + 1 < nx) m_KX(r, (e + 1)*m + c) = ax;
					if (iy > 0)		 m_KY(r, (e - nx)*m + c) = ay;
					if (iy + 1 < ny) m_KY(r, (e + nx)*m + c) = ay;
					// For m = 1 the index (c + 1) % m is c itself, and the 0.3 would land on the
					// diagonal.
					if (m > 1)
						m_KX(r, e*m + (c + 1) % m) += 0.3;
					m_y0[r] = 1.0 + 0.1*r;
				}
			}
		m_y = m_y0;
	}
	unsigned int n() const override { return m_N*m_m; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 1e-3; }
	double tEnd() const override { return 0.5; }
	CalculationResult setTime(double t) override { m_t = t; return CALCULATION_SUCCESS; }
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override { m_y.assign(y, y + n()); return CALCULATION_SUCCESS; }
	// Direction 0 yields the x part alone, 1 the y part alone and 3 their sum; other values give
	// zero. The result depends on the last setY() and setDirection() calls.
	CalculationResult ydot(double * ydot) override {
		++m_ydotCalls;
		const std::vector<double> fx = testref::multiply(m_KX, m_y);
		const std::vector<double> fy = testref::multiply(m_KY, m_y);
		for (unsigned int i = 0; i < n(); ++i)
			ydot[i] = (m_direction == 0 ? fx[i] : 0.0) + (m_direction == 1 ? fy[i] : 0.0)
					  + (m_direction == 3 ? fx[i] + fy[i] : 0.0);
		return CALCULATION_SUCCESS;
	}
	void setDirection(int direction) override { m_direction = direction; }
	int direction() const override { return m_direction; }
	const unsigned int * elementOrderX() const override { return m_orderX.data(); }
	const unsigned int * elementOrderY() const override { return m_orderY.data(); }
	int nElements() const override { return static_cast<int>(m_N); }
	int nEquationsPerElement() const override { return static_cast<int>(m_m); }

	unsigned int				m_nx, m_ny, m_m, m_N;
	testref::Dense				m_KX, m_KY;
	std::vector<unsigned int>	m_orderX, m_orderY;
	std::vector<double>			m_y0, m_y;
	double						m_t = 0;
	int							m_direction = 3;
	unsigned long				m_ydotCalls = 0;
};

testref::Dense iMinusGammaK(const testref::Dense & K, double gamma) {
	testref::Dense M(K.n);
	for (std::size_t j = 0; j < K.n; ++j)
		for (std::size_t i = 0; i < K.n; ++i)
			M(i, j) = (i == j ? 1.0 : 0.0) - gamma*K(i, j);
	return M;
}

} // namespace


// solve() returns x with (I - gamma*J_X)(I - gamma*J_Y) x = b.
TEST(LESADI, SolvesBothDirections) {
	for (unsigned int m : { 1u, 2u }) {
		for (bool reverse : { false, true }) {
			GridModel model(5, 4, m, reverse);
			IntegratorImplicitEuler euler;
			LESADI les(model.m_N, m);
			les.init(&model, &euler, nullptr, nullptr);
			const double gamma = 0.05;
			std::vector<double> y(model.y0(), model.y0() + model.n());
			// Read after init(), so that only the evaluations made by setup() are counted.
			const unsigned long before = model.m_ydotCalls;
			les.setup(y.data(), nullptr, nullptr, gamma);
			// For m = 2 these are 14 calls, 12 of which appear in the solver's own statistic
			// checked next.
			EXPECT_EQ(model.m_ydotCalls - before, 2 + 6u*m);
			EXPECT_EQ(les.m_statNumRHSEvals, 6u*m);
			EXPECT_EQ(les.m_statNumJacEvals, 2u);
			// setup() has to put the direction back to the full right-hand side, or later ydot()
			// calls would return one part only.
			EXPECT_EQ(model.m_direction, 3);

			const testref::Dense MX = iMinusGammaK(model.m_KX, gamma);
			const testref::Dense MY = iMinusGammaK(model.m_KY, gamma);
			std::vector<double> b(model.n());
			for (std::size_t i = 0; i < b.size(); ++i)
				b[i] = std::cos(0.3*i);
			std::vector<double> x = b;
			les.solve(x.data());
			// The product of the two factors differs from I - gamma*(K_X + K_Y) by
			// gamma*gamma*K_X*K_Y, so the residual is formed with the product and not with the
			// full Newton matrix.
			const std::vector<double> r = testref::multiply(MX, testref::multiply(MY, x));
			for (std::size_t i = 0; i < b.size(); ++i)
				EXPECT_NEAR(r[i], b[i], 1e-6) << "m=" << m << " reverse=" << reverse << " i=" << i;
		}
	}
}


TEST(LESADI, InitChecks) {
	GridModel model(4, 3, 1);
	IntegratorImplicitEuler euler;
	IntegratorSundialsCVODE cvode;
	// It has 12 unknowns like the grid model, so its size cannot be the reason for the refusal.
	HeatConductionModel plain(12, 86400.0);

	LESADI les(12, 1);
	try {
		les.init(&plain, &euler, nullptr, nullptr);
		FAIL() << "plain model accepted";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("derivated from ModelInterfaceADI"), std::string::npos) << ex.what();
	}
	try {
		les.init(&model, &cvode, nullptr, nullptr);
		FAIL() << "CVODE accepted";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_NE(std::string(ex.what()).find("implicit Euler integrator"), std::string::npos) << ex.what();
	}
	// 10 elements against the 12 of the 4 x 3 grid.
	LESADI wrongSize(10, 1);
	EXPECT_THROW(wrongSize.init(&model, &euler, nullptr, nullptr), ZEP::Exception);
	// Here the sizes agree, so the exception must come from the grid itself, a single row of three
	// elements.
	GridModel tiny(3, 1, 1);
	LESADI few(3, 1);
	EXPECT_THROW(few.init(&tiny, &euler, nullptr, nullptr), ZEP::Exception);
}


// The implicit Euler integrator reaches the CVODE result with the split Newton matrix.
TEST(LESADI, ImplicitEulerIntegration) {
	GridModel model(5, 4, 1);
	LESADI les(model.m_N, 1);
	IntegratorImplicitEuler euler;
	euler.m_relTol = 1e-6;
	euler.m_absTol = 1e-8;
	euler.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	const double tOut = 0.2;
	while (euler.t() < tOut)
		ASSERT_EQ(euler.step(), 1);
	// Both yOut() calls must return the same buffer, since their pointers form one range. The copy
	// keeps the values independent of the integrator.
	const std::vector<double> yE(euler.yOut(tOut), euler.yOut(tOut) + model.n());

	// The reference run gets its own model because a model carries the current time, state and
	// direction.
	GridModel ref(5, 4, 1);
	LESDense dense;
	IntegratorSundialsCVODE cvode;
	cvode.m_relTol = 1e-8;
	cvode.m_absTol = 1e-10;
	cvode.init(&ref, 0, ref.y0(), &dense, nullptr, nullptr);
	while (cvode.t() < tOut)
		ASSERT_EQ(cvode.step(), 1);
	const double * yC = cvode.yOut(tOut);
	// The allowance is 2 % of 1 + |y|, wide enough for the error of the first-order Euler method
	// against the much tighter CVODE run.
	for (unsigned int i = 0; i < model.n(); ++i)
		EXPECT_NEAR(yE[i], yC[i], 2e-2 * (1 + std::fabs(yC[i]))) << i;
	EXPECT_GT(les.m_statNumJacEvals, 0u);
}
