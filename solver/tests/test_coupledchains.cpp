// Elimination of tridiagonal chains onto coupling unknowns (CoupledChains) and the
// CVODE linear solver built on it (LESCoupledChains).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <cvode/cvode.h>
#include <sundials/sundials_linearsolver.h>

#include <ZEP_Exception.h>

#include <VELOX_CoupledChains.h>
#include <VELOX_IntegratorImplicitEuler.h>
#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_IntegratorSundialsCVODEImpl.h>
#include <VELOX_JacobianSparseCSR.h>
#include <VELOX_LESCoupledChains.h>
#include <VELOX_LESKLU.h>

#include "common/DenseReference.h"
#include "common/HeatConductionModel.h"

using namespace VELOX;

namespace {

/*! A sparse matrix given by its entries; the CSR form and a dense copy for checking. */
struct TestMatrix {
	explicit TestMatrix(unsigned int n_) : n(n_) {}

	void add(unsigned int i, unsigned int j) { entries.insert(std::make_pair(i, j)); }
	void addSym(unsigned int i, unsigned int j) { add(i, j); add(j, i); }
	/*! Chain of the unknowns in the given order. */
	void chain(const std::vector<unsigned int> & u) {
		for (unsigned int k = 0; k + 1 < u.size(); ++k)
			addSym(u[k], u[k + 1]);
	}

	/*! CSR pattern with random values, strictly diagonally dominant. */
	void fill(unsigned int seed) {
		for (unsigned int i = 0; i < n; ++i)
			add(i, i);
		std::mt19937 gen(seed);
		std::uniform_real_distribution<double> off(-1.0, -0.1);
		ia.assign(n + 1, 0);
		ja.clear();
		values.clear();
		std::vector<double> rowSum(n, 0.0);
		for (const auto & e : entries)
			++ia[e.first + 1];
		for (unsigned int i = 0; i < n; ++i)
			ia[i + 1] += ia[i];
		for (const auto & e : entries) {
			ja.push_back(e.second);
			const double v = e.first == e.second ? 0.0 : off(gen);
			values.push_back(v);
			rowSum[e.first] += std::fabs(v);
		}
		for (unsigned int i = 0; i < n; ++i)
			set(i, i, 1.5 * rowSum[i] + 0.5);
	}

	void set(unsigned int i, unsigned int j, double v) {
		for (unsigned int k = ia[i]; k < ia[i + 1]; ++k)
			if (ja[k] == j)
				values[k] = v;
	}

	testref::Dense dense() const {
		testref::Dense A(n);
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int k = ia[i]; k < ia[i + 1]; ++k)
				A(i, ja[k]) = values[k];
		return A;
	}

	unsigned int						n;
	std::set<std::pair<unsigned int, unsigned int> >	entries;
	std::vector<unsigned int>			ia, ja;
	std::vector<double>					values;
};

/*! The room model's shape: walls as chains, the room node last; outside walls couple
	with their last two nodes, an inside wall also with its first. */
TestMatrix roomLike(const std::vector<unsigned int> & wallLengths, const std::vector<bool> & inside) {
	unsigned int n = 1;
	for (unsigned int l : wallLengths)
		n += l;
	TestMatrix m(n);
	const unsigned int room = n - 1;
	unsigned int e = 0;
	for (unsigned int w = 0; w < wallLengths.size(); ++w) {
		std::vector<unsigned int> u;
		for (unsigned int k = 0; k < wallLengths[w]; ++k)
			u.push_back(e + k);
		m.chain(u);
		const unsigned int l = e + wallLengths[w] - 1;
		m.addSym(l, room);
		if (l > e)
			m.addSym(l - 1, room);
		if (inside[w])
			m.addSym(e, room);
		e += wallLengths[w];
	}
	return m;
}

/*! Renumbers the unknowns of a matrix by the permutation p (old index i becomes p[i]). */
TestMatrix permuted(const TestMatrix & m, const std::vector<unsigned int> & p) {
	TestMatrix r(m.n);
	for (const auto & e : m.entries)
		r.add(p[e.first], p[e.second]);
	return r;
}

void expectSolvesLikeDense(TestMatrix & m, unsigned int chains, unsigned int coupling, unsigned int seed) {
	m.fill(seed);
	CoupledChains c;
	ASSERT_TRUE(c.analyse(m.n, m.ia.data(), m.ja.data()));
	EXPECT_EQ(c.chainCount(), chains);
	EXPECT_EQ(c.couplingCount(), coupling);
	ASSERT_EQ(c.factor(m.values.data()), 0);
	std::vector<double> b(m.n);
	for (unsigned int i = 0; i < m.n; ++i)
		b[i] = std::sin(1.0 + i);
	const std::vector<double> expected = testref::solve(m.dense(), b);
	std::vector<double> x = b;
	c.solve(x.data());
	for (unsigned int i = 0; i < m.n; ++i)
		EXPECT_NEAR(x[i], expected[i], 1e-12 * (1 + std::fabs(expected[i]))) << "unknown " << i;
	// from b into another vector: the same solution to the bit, b untouched
	const std::vector<double> bCopy = b;
	std::vector<double> out(m.n, -7.0);
	c.solve(b.data(), out.data());
	EXPECT_EQ(std::memcmp(out.data(), x.data(), sizeof(double) * m.n), 0);
	EXPECT_EQ(b, bCopy);
	// the factors stay usable for further right-hand sides
	std::vector<double> y(m.n, 1.0);
	c.solve(y.data());
	const std::vector<double> r = testref::multiply(m.dense(), y);
	for (unsigned int i = 0; i < m.n; ++i)
		EXPECT_NEAR(r[i], 1.0, 1e-12) << "unknown " << i;
}

} // namespace


TEST(CoupledChains, SolvesLikeDenseElimination) {
	{
		SCOPED_TRACE("room: two outside walls, an inside wall, a wall of one element");
		TestMatrix m = roomLike({5, 3, 4, 1}, {false, false, true, false});
		expectSolvesLikeDense(m, 4, 1, 1);
	}
	{
		SCOPED_TRACE("seven walls: the sweeps run four, two and one chains side by side");
		TestMatrix m = roomLike({9, 12, 7, 7, 30, 2, 11}, {false, true, false, true, true, false, false});
		expectSolvesLikeDense(m, 7, 1, 2);
	}
	{
		SCOPED_TRACE("the same room numbered in another order");
		TestMatrix base = roomLike({5, 3, 4, 1}, {false, false, true, false});
		std::vector<unsigned int> p(base.n);
		for (unsigned int i = 0; i < base.n; ++i)
			p[i] = (i * 5 + 3) % base.n;	// 5 and 14 are coprime
		TestMatrix m = permuted(base, p);
		expectSolvesLikeDense(m, 4, 1, 3);
	}
	{
		SCOPED_TRACE("one tridiagonal chain, nothing to couple");
		TestMatrix m(7);
		m.chain({0, 1, 2, 3, 4, 5, 6});
		expectSolvesLikeDense(m, 1, 0, 4);
	}
	{
		SCOPED_TRACE("two coupling unknowns tied to each other, one-sided entries");
		TestMatrix m(14);
		m.chain({0, 1, 2, 3});
		m.chain({4, 5, 6});
		m.chain({7, 8, 9, 10, 11});
		for (unsigned int i : {3u, 6u, 11u})
			m.addSym(i, 12);
		m.add(0, 13);			// a chain row reaching a coupling unknown
		m.add(13, 4);			// a coupling row reaching a chain
		m.add(13, 7);
		m.add(13, 9);
		m.addSym(12, 13);
		expectSolvesLikeDense(m, 3, 2, 5);
	}
}


TEST(CoupledChains, PivotsInTheCouplingBlock) {
	// couplings present in the pattern but zero: the first Schur pivot is exactly 0
	TestMatrix m(11);
	m.chain({0, 1, 2});
	m.chain({3, 4, 5});
	m.chain({6, 7, 8});
	for (unsigned int i : {2u, 5u, 8u}) {
		m.addSym(i, 9);
		m.addSym(i, 10);
	}
	m.addSym(9, 10);
	m.fill(6);
	m.set(9, 9, 0.0);
	for (unsigned int i : {2u, 5u, 8u}) {
		m.set(9, i, 0.0);
		m.set(i, 9, 0.0);
	}
	m.set(9, 10, 2.0);
	m.set(10, 9, 3.0);
	CoupledChains c;
	ASSERT_TRUE(c.analyse(m.n, m.ia.data(), m.ja.data()));
	ASSERT_EQ(c.couplingCount(), 2u);
	ASSERT_EQ(c.factor(m.values.data()), 0);
	std::vector<double> b(m.n, 1.0), x = b;
	c.solve(x.data());
	const std::vector<double> expected = testref::solve(m.dense(), b);
	for (unsigned int i = 0; i < m.n; ++i)
		EXPECT_NEAR(x[i], expected[i], 1e-12 * (1 + std::fabs(expected[i]))) << "unknown " << i;
}


TEST(CoupledChains, ReportsUnusablePivots) {
	const double inf = std::numeric_limits<double>::infinity();
	const double nan = std::numeric_limits<double>::quiet_NaN();
	struct Case {
		const char *	what;
		unsigned int	row, col;
		double			value;
		bool			exactPosition;	///< the result names the chain position row+1
		bool			wholeRow;		///< every entry of the row becomes value, not only (row, col)
	};
	// one chain 0..5 coupled at 4 and 5 to the room 6, and two more walls to make 6 the hub
	const Case cases[] = {
		{ "zero first pivot", 0, 0, 0.0, true, false },
		{ "non-finite diagonal", 3, 3, nan, true, false },
		{ "infinite diagonal", 2, 2, inf, true, false },
		{ "non-finite neighbour entry", 2, 1, nan, true, false },
		{ "non-finite coupling column", 5, 12, inf, false, false },
		{ "non-finite coupling row", 12, 4, nan, false, false },
		{ "zero coupling diagonal", 12, 12, 0.0, false, true },
	};
	for (const Case & cs : cases) {
		SCOPED_TRACE(cs.what);
		TestMatrix m = roomLike({6, 3, 3}, {false, false, false});
		m.fill(7);
		if (cs.wholeRow) {
			// a room row without any coupling left: its Schur pivot is exactly 0
			for (unsigned int k = m.ia[cs.row]; k < m.ia[cs.row + 1]; ++k)
				m.values[k] = cs.value;
		}
		else
			m.set(cs.row, cs.col, cs.value);
		CoupledChains c;
		ASSERT_TRUE(c.analyse(m.n, m.ia.data(), m.ja.data()));
		const int r = c.factor(m.values.data());
		EXPECT_GT(r, 0);
		if (cs.exactPosition) {
			EXPECT_EQ(r, static_cast<int>(cs.row) + 1);	// the longest chain, 0..5, comes first
		}
	}
	// a 2x2 chain block [[1, 1], [1, 1]]: the second pivot is exactly 0
	TestMatrix two(2);
	two.chain({0, 1});
	two.fill(8);
	for (double & v : two.values)
		v = 1.0;
	CoupledChains c;
	ASSERT_TRUE(c.analyse(2, two.ia.data(), two.ja.data()));
	EXPECT_EQ(c.factor(two.values.data()), 2);
	// after a failure the same structure factorises sound values again
	two.values = {2.0, 1.0, 1.0, 2.0};
	EXPECT_EQ(c.factor(two.values.data()), 0);
}


TEST(CoupledChains, RefusesOtherStructures) {
	{
		SCOPED_TRACE("a ring");
		TestMatrix m(6);
		m.chain({0, 1, 2, 3, 4, 5, 0});
		m.fill(9);
		EXPECT_FALSE(CoupledChains().analyse(m.n, m.ia.data(), m.ja.data()));
	}
	{
		SCOPED_TRACE("a wall with two states per node (2x2 blocks)");
		TestMatrix m(2 * 40);
		for (unsigned int p = 0; p < 40; ++p)
			for (unsigned int q = p; q < std::min(p + 2, 40u); ++q)
				for (unsigned int a = 0; a < 2; ++a)
					for (unsigned int b = 0; b < 2; ++b)
						m.addSym(2 * p + a, 2 * q + b);
		m.fill(10);
		EXPECT_FALSE(CoupledChains().analyse(m.n, m.ia.data(), m.ja.data()));
		EXPECT_FALSE(LESCoupledChains::fits(m.n, m.ia.data(), m.ja.data()));
	}
	{
		SCOPED_TRACE("more coupling unknowns than allowed");
		TestMatrix m = roomLike({5, 5, 5}, {false, false, false});
		m.fill(11);
		CoupledChains c;
		EXPECT_FALSE(c.analyse(m.n, m.ia.data(), m.ja.data(), 0));
		EXPECT_FALSE(c.analysed());
		EXPECT_TRUE(c.analyse(m.n, m.ia.data(), m.ja.data(), 1));
	}
	TestMatrix m = roomLike({4, 4, 4}, {false, false, false});
	m.fill(12);
	{
		SCOPED_TRACE("a missing diagonal");
		std::vector<unsigned int> ia = {0, 1, 3, 5}, ja = {1, 0, 2, 1, 2};	// row 0 lacks (0, 0)
		EXPECT_FALSE(CoupledChains().analyse(3, ia.data(), ja.data()));
	}
	{
		SCOPED_TRACE("malformed patterns");
		std::vector<unsigned int> ia = m.ia, ja = m.ja;
		ia[3] = ia[2] - 1;
		EXPECT_FALSE(CoupledChains().analyse(m.n, ia.data(), ja.data()));
		ia = m.ia;
		ja[2] = m.n;
		EXPECT_FALSE(CoupledChains().analyse(m.n, ia.data(), ja.data()));
		EXPECT_FALSE(CoupledChains().analyse(0, m.ia.data(), m.ja.data()));
		EXPECT_FALSE(CoupledChains().analyse(m.n, nullptr, m.ja.data()));
	}
	EXPECT_TRUE(LESCoupledChains::fits(m.n, m.ia.data(), m.ja.data()));
}


namespace {

/*! CVODE with a sparse solver on the tridiagonal Jacobian of the conduction model. */
struct SparseRun {
	SparseRun(LESInterface * solver, HeatConductionModel & model) : les(solver) {
		std::vector<unsigned int> ia, ja;
		model.pattern(ia, ja);
		jac.reset(new JacobianSparseCSR(model.n(), static_cast<unsigned int>(ja.size()), ia.data(), ja.data()));
		model.m_les = les.get();
		model.m_jac = jac.get();
		model.m_integrator = &integ;
	}
	/*! Hourly states up to tEnd. */
	std::vector<std::vector<double> > run(HeatConductionModel & model, double tEnd) {
		integ.m_stopTime = tEnd;
		integ.init(&model, 0, model.y0(), les.get(), nullptr, jac.get());
		std::vector<std::vector<double> > states;
		double tOut = 3600;
		while (integ.t() < tEnd) {
			if (integ.step() != 1)
				break;
			while (tOut <= integ.t() + 1e-8 && tOut <= tEnd) {
				const double * y = integ.yOut(tOut);
				states.emplace_back(y, y + model.n());
				tOut += 3600;
			}
		}
		return states;
	}
	std::unique_ptr<LESInterface>		les;
	std::unique_ptr<JacobianSparseCSR>	jac;
	IntegratorSundialsCVODE				integ;
};

} // namespace


TEST(LESCoupledChains, MatchesKLU) {
	const double tEnd = 3 * 86400.0;
	HeatConductionModel m1(120, tEnd), m2(120, tEnd);
	SparseRun klu(new LESKLU, m1), chains(new LESCoupledChains, m2);
	const auto a = klu.run(m1, tEnd);
	const auto b = chains.run(m2, tEnd);
	ASSERT_EQ(a.size(), 72u);
	ASSERT_EQ(b.size(), a.size());
	for (std::size_t h = 0; h < a.size(); ++h)
		for (unsigned int i = 0; i < m1.n(); ++i)
			ASSERT_NEAR(a[h][i], b[h][i], 1e-4) << "hour " << h + 1 << ", cell " << i;
	const double stepsKLU = klu.integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS);
	const double steps = chains.integ.stats(IntegratorSundialsCVODE::STAT_NUM_STEPS);
	EXPECT_LE(std::fabs(steps - stepsKLU), 0.005 * stepsKLU);
	// the counters come from CVODE and the Jacobian, as for KLU
	chains.les->updateSUNDIALSStatistics();
	const LESCoupledChains & les = static_cast<const LESCoupledChains &>(*chains.les);
	EXPECT_GT(les.m_statNumJacEvals, 0u);
	EXPECT_EQ(les.m_statNumRHSEvals, chains.jac->nRHSEvals());
	EXPECT_EQ(les.m_chains.chainCount(), 1u);
}


TEST(LESCoupledChains, SingularMatrixIsRecoverable) {
	HeatConductionModel model(10, 86400);
	SparseRun s(new LESCoupledChains, model);
	s.integ.init(&model, 0, model.y0(), s.les.get(), nullptr, s.jac.get());
	SUNLinearSolver LS = s.integ.impl()->m_linSolver;
	SUNMatrix A = s.integ.impl()->m_linMatrix;
	ASSERT_NE(LS, nullptr);
	EXPECT_EQ(SUNLinSolGetType(LS), SUNLINEARSOLVER_DIRECT);
	LESCoupledChains & les = static_cast<LESCoupledChains &>(*s.les);
	// the Newton matrix I - gamma*J comes from the Jacobian's values and gamma
	JacobianSparseCSR & J = *s.jac;
	auto setJacobian = [&](double diagonal, double offDiagonal) {
		for (unsigned int i = 0; i < model.n(); ++i)
			for (unsigned int k = J.m_ia[i]; k < J.m_ia[i + 1]; ++k)
				J.data()[k] = J.m_ja[k] == i ? diagonal : offDiagonal;
	};
	les.m_gamma = 1.0;
	setJacobian(1.0, 0.5);		// 1 - gamma*1 = 0: the first pivot
	EXPECT_GT(SUNLinSolSetup(LS, A), 0);	// CVODE retries: a positive result is a recoverable failure
	EXPECT_EQ(SUNLinSolLastFlag(LS), 1);
	setJacobian(std::numeric_limits<double>::quiet_NaN(), 0.5);
	EXPECT_GT(SUNLinSolSetup(LS, A), 0);
	// a sound matrix: M = tridiag(-1, 4, -1)
	setJacobian(-3.0, 1.0);
	ASSERT_EQ(SUNLinSolSetup(LS, A), 0);
	N_Vector x = N_VClone(s.integ.stateVector());
	N_Vector b = N_VClone(s.integ.stateVector());
	N_VConst(1.0, b);
	ASSERT_EQ(SUNLinSolSolve(LS, A, x, b, 0.0), 0);
	const double * xd = N_VGetArrayPointer(x);
	for (unsigned int i = 0; i < model.n(); ++i) {
		double r = 4.0 * xd[i];
		if (i > 0)
			r -= xd[i - 1];
		if (i + 1 < model.n())
			r -= xd[i + 1];
		EXPECT_NEAR(r, 1.0, 1e-12) << i;
	}
	N_VDestroy(x);
	N_VDestroy(b);
}


namespace {

/*! Sits between CVODE and the chain solver's SUNDIALS object and checks every Newton
	system CVODE has it set up and solve against dense elimination of I - gamma*J, with
	the gamma CVODE holds while it sets up and the Jacobian values the solver was given. */
struct NewtonSystemSpy {
	NewtonSystemSpy(SUNLinearSolver ls, void * cvodeMem_, const JacobianSparseCSR & jac_) :
		LS(ls), cvodeMem(cvodeMem_), jac(jac_), setup(ls->ops->setup), solve(ls->ops->solve)
	{
		active = this;
		ls->ops->setup = spySetup;
		ls->ops->solve = spySolve;
	}
	~NewtonSystemSpy() {
		LS->ops->setup = setup;
		LS->ops->solve = solve;
		active = nullptr;
	}

	static int spySetup(SUNLinearSolver S, SUNMatrix A) {
		NewtonSystemSpy & s = *active;
		double gamma = 0;
		if (CVodeGetCurrentGamma(s.cvodeMem, &gamma) != CV_SUCCESS)
			return -1;
		s.gammas.insert(gamma);
		const unsigned int n = s.jac.n();
		s.M = testref::Dense(n);
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int k = s.jac.m_ia[i]; k < s.jac.m_ia[i + 1]; ++k)
				s.M(i, s.jac.m_ja[k]) = (s.jac.m_ja[k] == i ? 1.0 : 0.0) - gamma * s.jac.data()[k];
		return s.setup(S, A);
	}

	static int spySolve(SUNLinearSolver S, SUNMatrix A, N_Vector x, N_Vector b, realtype tol) {
		NewtonSystemSpy & s = *active;
		const unsigned int n = s.jac.n();
		const std::vector<double> rhs(N_VGetArrayPointer(b), N_VGetArrayPointer(b) + n);
		const int r = s.solve(S, A, x, b, tol);
		const std::vector<double> expected = testref::solve(s.M, rhs);
		const double * xd = N_VGetArrayPointer(x);
		double scale = 0;
		for (double v : expected)
			scale = std::max(scale, std::fabs(v));
		for (unsigned int i = 0; i < n; ++i)
			if (std::fabs(xd[i] - expected[i]) > s.worst * scale) {
				s.worst = std::fabs(xd[i] - expected[i]) / scale;
				s.worstUnknown = i;
			}
		++s.solves;
		return r;
	}

	static NewtonSystemSpy *	active;
	SUNLinearSolver				LS;
	void *						cvodeMem;
	const JacobianSparseCSR &	jac;
	int (*setup)(SUNLinearSolver, SUNMatrix);
	int (*solve)(SUNLinearSolver, SUNMatrix, N_Vector, N_Vector, realtype);
	testref::Dense				M;
	std::set<double>			gammas;
	unsigned int				solves = 0;
	double						worst = 0;	///< largest deviation relative to the solution's magnitude
	unsigned int				worstUnknown = 0;
};

NewtonSystemSpy * NewtonSystemSpy::active = nullptr;

/*! y' = A y + a daily swing on the room node; A is a room-shaped pattern whose rows relax
	at rates between 1e-2 and 1e-5 per second, so that CVODE's gamma ranges widely. */
class RoomLikeModel : public LinearTestModel {
public:
	RoomLikeModel(const TestMatrix & m, double tEnd) :
		LinearTestModel(m.n, rowMajor(m), std::vector<double>(m.n, 0.0), tEnd) {
		for (unsigned int i = 0; i < m.n; ++i)
			m_y0[i] = m_y[i] = std::sin(1.0 + i);
	}
	CalculationResult ydot(double * f) override {
		const CalculationResult r = LinearTestModel::ydot(f);
		f[m_n - 1] += 1e-3 * std::sin(2 * 3.14159265358979 * m_t / 86400.0);
		return r;
	}
	static std::vector<double> rowMajor(const TestMatrix & m) {
		std::vector<double> a(m.n * m.n, 0.0);
		for (unsigned int i = 0; i < m.n; ++i) {
			const double rate = std::pow(10.0, -2.0 - (i * 7 % 4));
			for (unsigned int k = m.ia[i]; k < m.ia[i + 1]; ++k)
				a[i * m.n + m.ja[k]] = -rate * m.values[k];
		}
		return a;
	}
};

} // namespace


TEST(LESCoupledChains, SolvesEveryNewtonSystemCVODEPoses) {
	// walls as chains on the room node, an inside wall coupled at both ends, a wall of one element
	TestMatrix shape = roomLike({8, 5, 7, 1, 6}, {false, true, false, false, true});
	shape.fill(13);
	const double tEnd = 2 * 86400.0;
	RoomLikeModel model(shape, tEnd);
	std::vector<unsigned int> ia, ja;
	model.pattern(ia, ja);
	JacobianSparseCSR jac(model.n(), static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	LESCoupledChains les;
	IntegratorSundialsCVODE integ;
	integ.m_stopTime = tEnd;
	integ.init(&model, 0, model.y0(), &les, nullptr, &jac);
	ASSERT_EQ(les.m_chains.chainCount(), 5u);
	ASSERT_EQ(les.m_chains.couplingCount(), 1u);
	NewtonSystemSpy spy(integ.impl()->m_linSolver, integ.cvodeMem(), jac);
	while (integ.t() < tEnd)
		ASSERT_EQ(integ.step(), 1) << "t = " << integ.t();
	EXPECT_GE(spy.gammas.size(), 5u);
	EXPECT_GT(*spy.gammas.rbegin(), 100 * *spy.gammas.begin());
	EXPECT_GT(spy.solves, 20u);
	EXPECT_LE(spy.worst, 1e-12) << "unknown " << spy.worstUnknown << " of " << model.n();
}


TEST(LESCoupledChains, InitChecks) {
	HeatConductionModel model(10, 86400);
	auto message = [](const std::function<void()> & f) {
		try {
			f();
		}
		catch (ZEP::Exception & ex) {
			return std::string(ex.what());
		}
		return std::string();
	};
	IntegratorSundialsCVODE cvode;
	cvode.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	LESCoupledChains a;
	EXPECT_EQ(message([&] { a.init(&model, &cvode, nullptr, nullptr); }),
			  "Error initializing coupled-chain linear solver: missing Jacobian.");
	std::vector<unsigned int> ia, ja;
	model.pattern(ia, ja);
	JacobianSparseCSR jac(model.n(), static_cast<unsigned int>(ja.size()), ia.data(), ja.data());
	jac.init(&model);
	IntegratorImplicitEuler euler;
	LESCoupledChains b;
	EXPECT_EQ(message([&] { b.init(&model, &euler, nullptr, &jac); }),
			  "Error initializing coupled-chain linear solver: solver is only defined for CVODE integrator");
	// a full pattern is no set of chains
	std::vector<unsigned int> fia(model.n() + 1), fja;
	for (unsigned int i = 0; i < model.n(); ++i) {
		for (unsigned int j = 0; j < model.n(); ++j)
			fja.push_back(j);
		fia[i + 1] = static_cast<unsigned int>(fja.size());
	}
	JacobianSparseCSR full(model.n(), static_cast<unsigned int>(fja.size()), fia.data(), fja.data());
	full.init(&model);
	LESCoupledChains c;
	EXPECT_NE(message([&] { c.init(&model, &cvode, nullptr, &full); }).find("not made of tridiagonal chains"),
			  std::string::npos);
	LESCoupledChains d;
	EXPECT_EQ(message([&] { d.init(&model, &cvode, nullptr, &jac); }), "");
	EXPECT_EQ(d.m_chains.chainCount(), 1u);
}
