// Krylov linear solvers (own GMRES, CVODE's GMRES and BiCGStab modules) and the preconditioners.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <sunlinsol/sunlinsol_spbcgs.h>
#include <sunlinsol/sunlinsol_spgmr.h>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>

#include <VELOX_IntegratorImplicitEuler.h>
#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_IntegratorSundialsCVODEImpl.h>
#include <VELOX_JacobianDense.h>
#include <VELOX_JacobianSparseCSR.h>
#include <VELOX_LESBand.h>
#include <VELOX_LESBiCGStab.h>
#include <VELOX_LESGMRES.h>
#include <VELOX_PrecondBand.h>
#include <VELOX_PrecondILU.h>
#include <ZEPMK_BandMatrix.h>
#include <ZEPMK_DenseMatrix.h>

#include "common/HeatConductionModel.h"

using namespace VELOX;

namespace {

// Scoped capture of the library's messages. The constructor puts the object into the global
// registry and the destructor puts the earlier handler back, so an instance must live on the stack
// around the calls it observes, and nested instances must end in reverse order. Tests then query
// the log with count().
class CapturingHandler : public ZEP::MessageHandler {
public:
	// The current handler is read in the initialiser list, before the body replaces it. In the
	// other order m_previous would point to this object and the registry would keep a dangling
	// pointer after destruction.
	CapturingHandler() : m_previous(ZEP::MessageHandlerRegistry::instance().messageHandler()) {
		ZEP::MessageHandlerRegistry::instance().setMessageHandler(this);
	}
	~CapturingHandler() override {
		ZEP::MessageHandlerRegistry::instance().setMessageHandler(m_previous);
	}
	void msg(const std::string & message, ZEP::msg_type_t type, const char *, int) override {
		m_messages.push_back(message);
		m_types.push_back(type);
	}
	// Counts messages that contain the given part and also have exactly the given type, so a
	// warning is not found when progress messages are asked for.
	int count(const std::string & part, ZEP::msg_type_t type) const {
		int c = 0;
		for (std::size_t i = 0; i < m_messages.size(); ++i)
			if (m_types[i] == type && m_messages[i].find(part) != std::string::npos)
				++c;
		return c;
	}
	// Parallel to m_types: msg() appends to both, and count() uses one index for the two vectors.
	// They have to be cleared together.
	std::vector<std::string>		m_messages;
	std::vector<ZEP::msg_type_t>	m_types;
	ZEP::MessageHandler				*m_previous;
};

/*! Preconditioner of a chosen side that only copies. */
class CopyPrecond : public PrecondInterface {
public:
	// The type is a plain int so that a table of test cases can pass any number, including 7,
	// without a cast at each call.
	explicit CopyPrecond(int type, unsigned int n) : PrecondInterface(static_cast<PreconditionerType>(type)), m_n(n) {}
	PreconditionerType preconditionerType() const override { return m_precondType; }
	void init(ModelInterface *, IntegratorInterface *, const JacobianInterface *) override {}
	// Counts the call and returns whatever the test put into m_setupReturn. Zero means success,
	// and a test can change the value between two setups to simulate a failure. The flag for an
	// updated Jacobian is left untouched.
	int setup(double, const double *, const double *, const double *, bool, bool &, double) override {
		++m_setups;
		return m_setupReturn;
	}
	int solve(double, const double *, const double *, const double *, const double * r, double * z, double, double,
			  int) override
	{
		// With z = r the preconditioner acts as the identity, so it exercises the choice of side
		// and the call paths without changing the linear system.
		for (unsigned int i = 0; i < m_n; ++i)
			z[i] = r[i];
		return 0;
	}
	unsigned int nRHSEvals() const override { return 0; }
	unsigned int m_n;
	int m_setups = 0;
	int m_setupReturn = 0;
};

// Row-major n x n matrix with entries at distances 1 and 3 from the diagonal. For gamma = 0.5 and
// the non-symmetric variant, I - gamma*A has a diagonal of at least 1 + 1.5 = 2.5, while the other
// entries of a row sum to at most 0.5 * (1.5 + 0.4 + 0.6 + 0.3) = 1.4 in magnitude. The system is
// diagonally dominant and therefore regular.
std::vector<double> testMatrix(unsigned int n, bool symmetric) {
	std::vector<double> A(n * n, 0.0);
	for (unsigned int i = 0; i < n; ++i) {
		A[i * n + i] = -3.0 - 0.2 * i;
		if (i + 1 < n) {
			A[i * n + i + 1] = symmetric ? 1.0 : 1.5;
			A[(i + 1) * n + i] = symmetric ? 1.0 : 0.4;
		}
		// These entries lie outside a band of widths (1, 1). They make a band preconditioner only
		// approximate, so that the Krylov iteration still has work to do.
		if (i + 3 < n) {
			A[i * n + i + 3] = symmetric ? 0.3 : -0.6;
			A[(i + 3) * n + i] = 0.3;
		}
	}
	return A;
}

/*! x with (I - gamma*A) x = b by a dense LU. */
std::vector<double> directSolve(const std::vector<double> & A, unsigned int n, double gamma, std::vector<double> b) {
	// The dense matrix is stored by columns (i + j*n) but A by rows (i*n + j), hence the swapped
	// index when filling. A mix-up would go unnoticed in the symmetric case and solve the
	// transposed system in the other.
	ZEPMK::DenseMatrix M(n);
	for (unsigned int i = 0; i < n; ++i)
		for (unsigned int j = 0; j < n; ++j)
			M.m_data[i + j * n] = (i == j ? 1.0 : 0.0) - gamma * A[i * n + j];
	EXPECT_EQ(M.lu(), 0);
	// Overwrites b with the solution. As b was passed by value, the caller's right-hand side is
	// preserved.
	M.backsolve(b.data());
	return b;
}

/*! Hourly states of the conduction model over one day. */
std::vector<double> runHourly(IntegratorInterface & integ, IntegratorErrorControlled & ec, HeatConductionModel & model,
							  LESInterface * les, PrecondInterface * precond, JacobianInterface * jac)
{
	const double tEnd = model.tEnd();
	// integ and ec are two views of the same integrator object: the stop time belongs to the
	// error-controlled interface, the stepping to the general one.
	ec.m_stopTime = tEnd;
	integ.init(&model, 0, model.y0(), les, precond, jac);
	std::vector<double> out;
	// The first output is at one hour, so the initial state is not part of the result. A day of
	// 86400 s gives 24 blocks of n values, appended one after the other.
	double tOut = 3600;
	while (integ.t() < tEnd) {
		// Leaving the loop here keeps a failing integrator from looping forever. The result is
		// then shorter than expected, which the size checks of the callers report.
		if (integ.step() != 1) {
			ADD_FAILURE() << "step failed at t = " << integ.t();
			break;
		}
		// One step may pass several full hours, so each of them is evaluated from the same step.
		// The margin of 1e-8 s keeps an output from being lost when the step end falls short of
		// the hour by rounding.
		while (tOut <= integ.t() + 1e-8 && tOut <= tEnd + 1e-8) {
			const double * y = integ.yOut(tOut);
			out.insert(out.end(), y, y + model.n());
			tOut += 3600;
		}
	}
	return out;
}

// Largest absolute difference of two result vectors. Different lengths are reported as a test
// failure, and the loop then covers only the common part, so a shortened run cannot cause an
// access beyond the end.
double maxDiff(const std::vector<double> & a, const std::vector<double> & b) {
	EXPECT_EQ(a.size(), b.size());
	double m = 0;
	for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
		m = std::max(m, std::fabs(a[i] - b[i]));
	return m;
}

// Returns the text of the exception thrown by init(), or an empty string if the initialisation
// succeeds. A test that compares with a message thus also fails when no exception is thrown.
std::string initError(LESInterface & les, ModelInterface * model, IntegratorInterface * integ,
					  PrecondInterface * precond, JacobianInterface * jac)
{
	try {
		les.init(model, integ, precond, jac);
	}
	catch (ZEP::Exception & ex) {
		return ex.what();
	}
	return "";
}

// Builds the matrix from the model's own sparsity pattern; the number of stored entries is the
// length of ja. Values are filled only by a later setup of the Jacobian.
std::unique_ptr<JacobianSparseCSR> sparseJacobian(const HeatConductionModel & model) {
	std::vector<unsigned int> ia, ja;
	model.pattern(ia, ja);
	return std::unique_ptr<JacobianSparseCSR>(
				new JacobianSparseCSR(model.n(), static_cast<unsigned int>(ja.size()), ia.data(), ja.data()));
}

} // namespace


// Own GMRES (implicit Euler mode) against a dense direct solve.
TEST(LESGMRES, AgreesWithDirectSolve) {
	const unsigned int n = 12;
	const double gamma = 0.5;
	for (bool symmetric : { true, false }) {
		const std::vector<double> A = testMatrix(n, symmetric);
		std::vector<double> y0(n), b(n);
		for (unsigned int i = 0; i < n; ++i) {
			y0[i] = 1.0 + 0.5 * i;
			b[i] = std::cos(0.7 * i) * 1e-3;
		}
		const std::vector<double> ref = directSolve(A, n, gamma, b);
		// 0: difference quotients, 1: dense Jacobian, 2-4: band preconditioner left/right/both (not an exact inverse)
		for (int variant = 0; variant < 5; ++variant) {
			SCOPED_TRACE(std::string(symmetric ? "symmetric" : "non-symmetric") + " variant " + std::to_string(variant));
			LinearTestModel model(n, A, y0, 1);
			std::vector<double> ydot(n);
			// The state must be set before ydot() is called, because the difference quotients
			// compare perturbed results with this unperturbed ydot.
			model.setY(y0.data());
			model.ydot(ydot.data());
			IntegratorImplicitEuler euler;
			JacobianDense jac;
			std::unique_ptr<PrecondBand> precond;
			// Variants 2, 3 and 4 become the preconditioner types 1, 2 and 3. Variants 0 and 1
			// leave the pointer null and run without a preconditioner.
			if (variant >= 2)
				precond.reset(new PrecondBand(1, 1, static_cast<PrecondInterface::PreconditionerType>(variant - 1)));
			JacobianInterface * j = variant >= 1 ? &jac : nullptr;
			LESGMRES les;
			// With as many Krylov steps as unknowns, GMRES reaches the solution in exact
			// arithmetic without a restart, so the strict coefficient below can be met.
			les.m_maxKrylovDim = n;
			les.m_linIterConvCoeff = 1e-9;
			CapturingHandler capture;
			// No integrator initialisation runs in this test, so solver, Jacobian and
			// preconditioner are initialised by hand. All three have to be ready before
			// les.setup(), which makes use of them.
			les.init(&model, &euler, precond.get(), j);
			if (j != nullptr)
				jac.init(&model);
			if (precond)
				precond->init(&model, &euler, j);
			les.setup(y0.data(), ydot.data(), nullptr, gamma);
			EXPECT_EQ(les.m_setupResult, 0);
			// solve() works in place: x enters as the right-hand side and leaves as the solution,
			// so b is copied first.
			std::vector<double> x(b);
			les.solve(x.data());
			// the difference quotient perturbs the state only slightly: a few digits less
			double refMax = 0;
			for (double v : ref)
				refMax = std::max(refMax, std::fabs(v));
			const double tol = (variant == 0 ? 2e-3 : 1e-7) * refMax;
			for (unsigned int i = 0; i < n; ++i)
				EXPECT_NEAR(x[i], ref[i], tol) << i;
			EXPECT_GT(les.m_statNumLinIters, 0u);
			// Without a Jacobian each matrix-vector product costs exactly one evaluation of the
			// model's right-hand side.
			if (variant == 0) {
				EXPECT_EQ(les.m_statNumRHSEvals, les.m_statNumJacTimesEvals);
			}
			// With preconditioning on both sides each iteration applies the preconditioner twice,
			// and two more applications fall outside the iterations. Five iterations, for example,
			// give 12 solves.
			if (variant == 4) {
				EXPECT_EQ(les.m_statNumPrecSolves, 2 * les.m_statNumLinIters + 2);
			}
			if (variant >= 2) {
				EXPECT_EQ(les.m_statNumPrecEvals, 1u);
			}
		}
	}
}


TEST(LESGMRES, OwnSolveEdgeCases) {
	const unsigned int n = 6;
	const std::vector<double> A = testMatrix(n, false);
	std::vector<double> y0(n, 1.0), ydot(n);
	LinearTestModel model(n, A, y0, 1);
	model.setY(y0.data());
	model.ydot(ydot.data());
	IntegratorImplicitEuler euler;
	// Shared by all blocks of this test. The warning count of 1 in the first block therefore holds
	// only because it is checked before the other solvers are initialised.
	CapturingHandler capture;
	{
		// a right-hand side below the tolerance is its own solution
		LESGMRES les;
		les.init(&model, &euler, nullptr, nullptr);
		EXPECT_EQ(capture.count("No Preconditioner is set for LESGMRES linear equation solver.", ZEP::MT_WARNING), 1);
		EXPECT_DOUBLE_EQ(les.m_linIterConvCoeff, 0.1);
		// The tolerance is sqrt(n) times two factors of 0.1, about 0.0245 for n = 6. The
		// right-hand side of 1e-9 per entry used below is far smaller, so solve() returns it
		// unchanged without an iteration.
		EXPECT_NEAR(les.m_tolerance, std::sqrt(6.0) * 0.1 * 0.1, 1e-15);
		les.setup(y0.data(), ydot.data(), nullptr, 0.5);
		std::vector<double> b(n, 1e-9);
		les.solve(b.data());
		for (double v : b)
			EXPECT_EQ(v, 1e-9);
		EXPECT_EQ(les.m_statNumLinIters, 0u);
	}
	{
		// no Krylov steps: zero solution and one failure
		LESGMRES les;
		les.m_maxKrylovDim = 0;
		les.init(&model, &euler, nullptr, nullptr);
		les.setup(y0.data(), ydot.data(), nullptr, 0.5);
		std::vector<double> b(n, 1.0);
		les.solve(b.data());
		for (double v : b)
			EXPECT_EQ(v, 0.0);
		EXPECT_EQ(les.m_statNumConvFails, 1u);
	}
	{
		// subspace larger than the system: stops after n steps
		LESGMRES les;
		les.m_maxKrylovDim = 20;
		// A tolerance that rounding makes unreachable, so convergence cannot end the iteration
		// early and the count shows the limit set by the system size: 6 steps, although 20 are
		// allowed.
		les.m_linIterConvCoeff = 1e-30;
		les.init(&model, &euler, nullptr, nullptr);
		les.setup(y0.data(), ydot.data(), nullptr, 0.5);
		std::vector<double> b(n, 1.0);
		les.solve(b.data());
		EXPECT_EQ(les.m_statNumLinIters, n);
		const std::vector<double> ref = directSolve(A, n, 0.5, std::vector<double>(n, 1.0));
		// The matrix products come from difference quotients here, hence only a relative accuracy
		// of 1e-3 against the direct solution.
		for (unsigned int i = 0; i < n; ++i)
			EXPECT_NEAR(b[i], ref[i], 1e-3 * std::fabs(ref[i]));
	}
	{
		// set up every time, never applied
		CopyPrecond none(PrecondInterface::PRECOND_NONE, n);
		LESGMRES les;
		les.init(&model, &euler, &none, nullptr);
		les.setup(y0.data(), ydot.data(), nullptr, 0.5);
		std::vector<double> b(n, 1.0);
		les.solve(b.data());
		EXPECT_EQ(none.m_setups, 1);
		EXPECT_EQ(les.m_statNumPrecSolves, 0u);
		EXPECT_EQ(les.m_setupResult, 0);
		// a failed (e.g. singular) preconditioner setup is the solver's setup failure
		none.m_setupReturn = 3;
		les.setup(y0.data(), ydot.data(), nullptr, 0.5);
		EXPECT_EQ(les.m_setupResult, 3);
		// Used with the implicit Euler integrator the solver refuses serialization, while under
		// CVODE it reports a size of 0.
		EXPECT_THROW(les.serializationSize(), ZEP::Exception);
	}
}


TEST(LESGMRES, InitChecksAndCVODESides) {
	HeatConductionModel model(10, 86400);
	LESGMRES les;
	CapturingHandler capture;
	EXPECT_EQ(initError(les, &model, nullptr, nullptr, nullptr),
			  "Error initializing Sundials GMRES linear solver: Only 'IntegratorSundialsIDA' or "
			  "'IntegratorSundialsCVODE' are suitable integrators.");

	auto jac = sparseJacobian(model);
	struct Case { int type; bool withJac; int side; };
	// Type -1 stands for no preconditioner object at all. Types 1, 2 and 3 select left, right and
	// both, whether or not a Jacobian is given. Without a preconditioner, and also for type 7, the
	// Jacobian decides: left if there is one, none otherwise.
	const Case cases[] = {
		{ -1, false, SUN_PREC_NONE }, { -1, true, SUN_PREC_LEFT }, { 1, false, SUN_PREC_LEFT },
		{ 2, false, SUN_PREC_RIGHT }, { 3, true, SUN_PREC_BOTH }, { 7, true, SUN_PREC_LEFT }, { 7, false, SUN_PREC_NONE }
	};
	for (bool bicg : { false, true }) {
		for (const Case & c : cases) {
			SCOPED_TRACE(std::to_string(c.type) + (bicg ? " BiCGStab" : " GMRES"));
			std::unique_ptr<CopyPrecond> precond;
			if (c.type >= 0)
				precond.reset(new CopyPrecond(c.type, 10));
			std::unique_ptr<LESInterfaceIterative> s;
			if (bicg)
				s.reset(new LESBiCGStab);
			else
				s.reset(new LESGMRES);
			s->m_maxKrylovDim = 10;
			// Declared after the solver and the preconditioner, so it is destroyed before them.
			// The integrator was given raw pointers to both and does not own them.
			IntegratorSundialsCVODE integ;
			integ.init(&model, 0, model.y0(), s.get(), precond.get(), c.withJac ? jac.get() : nullptr);
			SUNLinearSolver LS = integ.impl()->m_linSolver;
			ASSERT_NE(LS, nullptr);
			// The content pointer is untyped, and each SUNDIALS module has its own structure
			// behind it. The cast must match the solver created above, or pretype is read from the
			// wrong layout.
			const int side = bicg ? static_cast<SUNLinearSolverContent_SPBCGS>(LS->content)->pretype
								  : static_cast<SUNLinearSolverContent_SPGMR>(LS->content)->pretype;
			EXPECT_EQ(side, c.side);
			// One successful step shows that the chosen side is also usable, not merely stored.
			EXPECT_EQ(integ.step(), 1);
		}
	}
	// The own GMRES accepts a preconditioner of type none, but under CVODE both solvers must
	// reject it during the integrator's initialisation.
	CopyPrecond none(PrecondInterface::PRECOND_NONE, 10);
	IntegratorSundialsCVODE integ;
	LESGMRES g;
	try {
		integ.init(&model, 0, model.y0(), &g, &none, nullptr);
		// FAIL() records a fatal failure and returns from the test. It throws no ZEP::Exception,
		// so the handler below does not swallow it.
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initialising preconditioner for LESGMRES linear equation solver: "
								"Preconditioner attribute 'Left', 'Right' or 'Both is enforced.");
	}
	LESBiCGStab bi;
	try {
		// A fresh integrator, so that the aborted initialisation of the first one has no influence
		// on this check.
		IntegratorSundialsCVODE integ2;
		integ2.init(&model, 0, model.y0(), &bi, &none, nullptr);
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initialising preconditioner for LESBiCGStab linear equation solver: "
								"Preconditioner attribute 'Left', 'Right' or 'Both is enforced.");
	}

	// the convergence coefficient is announced only when set
	capture.m_messages.clear();
	capture.m_types.clear();
	{
		LESGMRES a;
		IntegratorSundialsCVODE i1;
		i1.init(&model, 0, model.y0(), &a, nullptr, nullptr);
		LESGMRES b2;
		b2.m_linIterConvCoeff = 0.05;
		IntegratorSundialsCVODE i2;
		i2.init(&model, 0, model.y0(), &b2, nullptr, nullptr);
		EXPECT_EQ(b2.serializationSize(), 0u);
	}
	// The first count looks for the complete text, the second for any announcement. Both being 1
	// means that solver b2 announced its 0.05 and solver a, with an unset coefficient, announced
	// nothing.
	EXPECT_EQ(capture.count("Setting EpsLin (eplifac,linIterConvCoeff) to 0.05.\n", ZEP::MT_PROGRESS), 1);
	EXPECT_EQ(capture.count("Setting EpsLin", ZEP::MT_PROGRESS), 1);
}


TEST(LESBiCGStab, OnlyWithCVODE) {
	HeatConductionModel model(10, 86400);
	IntegratorImplicitEuler euler;
	LESBiCGStab les;
	CapturingHandler capture;
	EXPECT_EQ(initError(les, &model, &euler, nullptr, nullptr),
			  "Error initializing LESBiCGStab linear solver: Only 'IntegratorSundialsCVODE' is currently supported.");
	// The warning is expected although init() threw: the check for a missing preconditioner is
	// reached before the unsuitable integrator ends the initialisation.
	EXPECT_EQ(capture.count("No Preconditioner is set for LESBiCGStab linear equation solver.", ZEP::MT_WARNING), 1);
	EXPECT_THROW(les.serializationSize(), ZEP::Exception);
}


// Krylov solvers with both preconditioners under both integrators reproduce the direct solution.
TEST(Preconditioners, ConductionRunsAgree) {
	const unsigned int n = 30;
	const double tEnd = 86400;
	HeatConductionModel refModel(n, tEnd);
	IntegratorSundialsCVODE refInteg;
	// The reference and the CVODE runs below use the same tight tolerances, which keeps the time
	// integration error small compared with the permitted difference of 1e-3.
	refInteg.m_relTol = 1e-7;
	refInteg.m_absTol = 1e-8;
	LESBand refLes(1, 1);
	const std::vector<double> ref = runHourly(refInteg, refInteg, refModel, &refLes, nullptr, nullptr);
	// 24 hourly states of 30 values make 720. This has to be an assertion that ends the test, as
	// the comparisons below are meaningless with an incomplete reference.
	ASSERT_EQ(ref.size(), 24u * n);

	// Implicit Euler gets a reference of its own, computed with the direct band solver. Comparing
	// within one integrator separates errors of the linear solver from those of the time
	// integration.
	HeatConductionModel ieModel(n, tEnd);
	IntegratorImplicitEuler ieRefInteg;
	LESBand ieLes(1, 1);
	const std::vector<double> ieRef = runHourly(ieRefInteg, ieRefInteg, ieModel, &ieLes, nullptr, nullptr);

	for (int kind = 0; kind < 3; ++kind) {
		for (bool bicg : { false, true }) {
			SCOPED_TRACE("CVODE kind " + std::to_string(kind) + (bicg ? " BiCGStab" : " GMRES"));
			CapturingHandler capture;
			HeatConductionModel model(n, tEnd);
			auto jac = sparseJacobian(model);
			std::unique_ptr<PrecondInterface> precond;
			// Kind 0 fills the band from the given Jacobian. Kind 1 has unequal bandwidths and
			// later gets no Jacobian, which leads to the band preconditioner of SUNDIALS. Kind 2
			// uses the incomplete factorisation, which works on the sparse Jacobian.
			if (kind == 0)
				precond.reset(new PrecondBand(1, 1, PrecondInterface::PRECOND_RIGHT));
			else if (kind == 1)
				precond.reset(new PrecondBand(1, 2, PrecondInterface::PRECOND_LEFT));
			else
				precond.reset(new PrecondILU(PrecondInterface::PRECOND_RIGHT));
			std::unique_ptr<LESInterfaceIterative> les;
			if (bicg)
				les.reset(new LESBiCGStab);
			else
				les.reset(new LESGMRES);
			les->m_maxKrylovDim = 10;
			les->m_linIterConvCoeff = 0.05;
			IntegratorSundialsCVODE integ;
			integ.m_relTol = 1e-7;
			integ.m_absTol = 1e-8;
			const std::vector<double> out = runHourly(integ, integ, model, les.get(), precond.get(),
													  kind == 1 ? nullptr : jac.get());
			EXPECT_LT(maxDiff(out, ref), 1e-3);
			// Brings the solver's counters up to date before they are read. The implicit Euler
			// runs below read them without this call, as their GMRES counts itself.
			les->updateSUNDIALSStatistics();
			EXPECT_GT(les->m_statNumPrecSolves, 0u);
			if (kind == 0) {
				EXPECT_EQ(capture.count("PrecondBand uses provided JacobianInterface", ZEP::MT_PROGRESS), 1);
			}
			if (kind == 1) {
				EXPECT_EQ(capture.count("Using Sundials::BandPrec implementation", ZEP::MT_PROGRESS), 1);
			}
		}
	}

	for (int kind = 0; kind < 2; ++kind) {
		SCOPED_TRACE("implicit Euler kind " + std::to_string(kind));
		CapturingHandler capture;
		HeatConductionModel model(n, tEnd);
		auto jac = sparseJacobian(model);
		std::unique_ptr<PrecondInterface> precond;
		if (kind == 0)
			precond.reset(new PrecondBand(1, 1, PrecondInterface::PRECOND_RIGHT));
		else
			precond.reset(new PrecondILU(PrecondInterface::PRECOND_LEFT));
		LESGMRES les;
		les.m_maxKrylovDim = 10;
		les.m_linIterConvCoeff = 0.05;
		IntegratorImplicitEuler integ;
		const std::vector<double> out = runHourly(integ, integ, model, &les, precond.get(), jac.get());
		// Tight against the run with the same integrator, where only the linear solver differs,
		// and loose against CVODE, where the different time integration adds its own error.
		EXPECT_LT(maxDiff(out, ieRef), 1e-4);
		EXPECT_LT(maxDiff(out, ref), 0.02);
		EXPECT_GT(les.m_statNumPrecSolves, 0u);
		// Each setup of the linear system evaluates the preconditioner exactly once; none is
		// skipped and none is repeated.
		EXPECT_EQ(les.m_statNumPrecEvals, integ.m_statNumLESSetups);
	}

	// no own band path for different bandwidths, and no CVODE module to fall back on
	HeatConductionModel model(n, tEnd);
	auto jac = sparseJacobian(model);
	// A Jacobian is supplied below, so the unequal bandwidths alone must be enough to make the
	// initialisation fail.
	PrecondBand uneven(1, 2, PrecondInterface::PRECOND_RIGHT);
	LESGMRES les;
	IntegratorImplicitEuler integ;
	CapturingHandler capture;
	try {
		integ.init(&model, 0, model.y0(), &les, &uneven, jac.get());
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(),
					 "No band preconditioner implementation available for ml != mu or missig Jacobian interface.");
	}
}


TEST(Preconditioners, BandSetupAndSerialization) {
	const unsigned int n = 8;
	const std::vector<double> A = testMatrix(n, false); // has entries outside the band (1, 1)
	std::vector<double> y0(n, 2.0), ydot(n);
	LinearTestModel model(n, A, y0, 1);
	model.setY(y0.data());
	model.ydot(ydot.data());
	JacobianDense jac;
	jac.init(&model);
	jac.setup(0, y0.data(), ydot.data(), nullptr, 0);
	IntegratorImplicitEuler euler;
	PrecondBand p(1, 1, PrecondInterface::PRECOND_LEFT);
	CapturingHandler capture;
	p.init(&model, &euler, &jac);
	// The band is taken from the Jacobian object, so the preconditioner needs no evaluations of
	// the right-hand side for itself.
	EXPECT_EQ(p.nRHSEvals(), 0u);

	// reference: the tridiagonal part of I - gamma*A
	auto bandSolve = [&](double gamma, std::vector<double> b) {
		std::vector<double> At(n * n, 0.0);
		for (unsigned int i = 0; i < n; ++i)
			for (unsigned int j = 0; j < n; ++j)
				if (i <= j + 1 && j <= i + 1)
					At[i * n + j] = A[i * n + j];
		return directSolve(At, n, gamma, b);
	};
	std::vector<double> r(n), z(n);
	for (unsigned int i = 0; i < n; ++i)
		r[i] = 1.0 + i;
	bool jacUpdated = false;
	// The argument false forbids reuse of an earlier band, so setup() must take over the Jacobian
	// and report this through jacUpdated.
	ASSERT_EQ(p.setup(0, y0.data(), ydot.data(), nullptr, false, jacUpdated, 0.4), 0);
	EXPECT_TRUE(jacUpdated);
	p.solve(0, nullptr, nullptr, nullptr, r.data(), z.data(), 0.4, 0, 1);
	std::vector<double> ref = bandSolve(0.4, r);
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(z[i], ref[i], 1e-6);

	// reuse of the saved band: same gamma gives the same factors, another gamma rescales
	const std::vector<double> factors = p.m_bandMatrix->m_storage;
	ASSERT_EQ(p.setup(0, y0.data(), ydot.data(), nullptr, true, jacUpdated, 0.4), 0);
	EXPECT_FALSE(jacUpdated);
	EXPECT_EQ(p.m_bandMatrix->m_storage, factors);
	// The factors in m_bandMatrix belong to gamma = 0.4 and cannot be rescaled themselves. I -
	// 0.9*J has to be formed again from the saved unfactored band, which the comparison with a
	// direct solution checks.
	ASSERT_EQ(p.setup(0, y0.data(), ydot.data(), nullptr, true, jacUpdated, 0.9), 0);
	p.solve(0, nullptr, nullptr, nullptr, r.data(), z.data(), 0.9, 0, 1);
	ref = bandSolve(0.9, r);
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(z[i], ref[i], 1e-6);

	// serialization: both band matrices
	ASSERT_EQ(p.serializationSize(), 2 * p.m_bandMatrix->serializationSize());
	std::vector<char> buf(p.serializationSize());
	// serialize() advances the pointer it is given. Its final distance from the start must equal
	// the announced size, otherwise data stored behind it would be misplaced.
	void * cursor = buf.data();
	p.serialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), static_cast<std::ptrdiff_t>(buf.size()));
	// q is initialised but never set up, so its solution can only come from the restored factors.
	// They are copied bit for bit, hence the exact comparison.
	PrecondBand q(1, 1, PrecondInterface::PRECOND_LEFT);
	q.init(&model, &euler, &jac);
	cursor = buf.data();
	q.deserialize(cursor);
	std::vector<double> z2(n);
	q.solve(0, nullptr, nullptr, nullptr, r.data(), z2.data(), 0.9, 0, 1);
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_EQ(z2[i], z[i]);

	// singular band matrix: reported by the setup result
	std::vector<double> Z(n * n, 0.0);
	LinearTestModel zero(n, Z, y0, 1);
	JacobianDense zjac;
	zjac.init(&zero);
	const std::vector<double> zeros(n, 0.0);
	zjac.setup(0, y0.data(), zeros.data(), nullptr, 0);
	for (unsigned int i = 0; i < n; ++i)
		zjac.m_data[i + i * n] = 1.0; // I - 1*J = 0 on the diagonal
	PrecondBand s(1, 1, PrecondInterface::PRECOND_LEFT);
	s.init(&zero, &euler, &zjac);
	// A zero pivot must come back as a positive return value and not as an exception, so that the
	// caller can react to it.
	EXPECT_GT(s.setup(0, y0.data(), y0.data(), nullptr, false, jacUpdated, 1.0), 0);

	// no supported Jacobian object
	struct OtherJacobian : public JacobianInterface {
		void init(ModelInterface *) override {}
		int setup(double, const double *, const double *, const double *, double) override { return 0; }
		int jacTimesVec(const double *, double *) const override { return 0; }
		unsigned int nRHSEvals() const override { return 0; }
	} otherJac;
	PrecondBand other(1, 1, PrecondInterface::PRECOND_LEFT);
	LinearTestModel m2(n, A, y0, 1);
	other.init(&m2, &euler, &otherJac);
	try {
		other.setup(0, y0.data(), ydot.data(), nullptr, false, jacUpdated, 0.4);
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "No transfer algorithm from selected Jacobian matrix implementation toBand "
								"preconditioner implemented, currently supported are JacobianDense and JacobianSparse!");
	}
	// The incomplete factorisation needs a sparse Jacobian and rejects the dense one already in
	// init().
	PrecondILU ilu(PrecondInterface::PRECOND_RIGHT);
	EXPECT_THROW(ilu.init(&m2, &euler, &jac), ZEP::Exception);
}


TEST(Preconditioners, ILUSerializesFactorValues) {
	HeatConductionModel model(12, 86400);
	auto jac = sparseJacobian(model);
	jac->init(&model);
	std::vector<double> y(model.y0(), model.y0() + 12), ydot(12);
	model.setTime(0);
	model.setY(y.data());
	model.ydot(ydot.data());
	// The Jacobian must hold values before the preconditioner is set up, because that setup is
	// told to reuse them and leaves jacUpdated false.
	jac->setup(0, y.data(), ydot.data(), nullptr, 0);
	IntegratorImplicitEuler euler;
	PrecondILU p(PrecondInterface::PRECOND_RIGHT);
	p.init(&model, &euler, jac.get());
	bool jacUpdated = false;
	EXPECT_EQ(p.setup(0, y.data(), ydot.data(), nullptr, true, jacUpdated, 600.0), 0);
	EXPECT_FALSE(jacUpdated);
	// tridiagonal: the incomplete factors are exact
	std::vector<double> r(12, 1.0), z(12), back(12);
	// The last argument names the side, 2 for the right one, in agreement with the type given to
	// the constructor. Gamma has to be the 600 used in setup().
	p.solve(0, nullptr, nullptr, nullptr, r.data(), z.data(), 600, 0, 2);
	// Checks the solution by inserting it: z - 600*J*z must give back the right-hand side of ones.
	jac->jacTimesVec(z.data(), back.data());
	for (unsigned int i = 0; i < 12; ++i)
		EXPECT_NEAR(z[i] - 600.0 * back[i], 1.0, 1e-9);

	// Eight bytes for each stored entry, so only factor values are written and no pattern. With 12
	// rows and three diagonals that is 12 + 11 + 11 = 34 entries or 272 bytes.
	EXPECT_EQ(p.serializationSize(), 8 * jac->dataSize());
	std::vector<char> buf(p.serializationSize());
	void * cursor = buf.data();
	p.serialize(cursor);
	EXPECT_EQ(static_cast<char *>(cursor) - buf.data(), static_cast<std::ptrdiff_t>(buf.size()));
	PrecondILU q(PrecondInterface::PRECOND_RIGHT);
	// init() has to come before deserialize(), since the pattern is not in the buffer and must be
	// known from the Jacobian.
	q.init(&model, &euler, jac.get());
	cursor = buf.data();
	q.deserialize(cursor);
	std::vector<double> z2(12);
	q.solve(0, nullptr, nullptr, nullptr, r.data(), z2.data(), 600, 0, 2);
	for (unsigned int i = 0; i < 12; ++i)
		EXPECT_EQ(z2[i], z[i]);
}
