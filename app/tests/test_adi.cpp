/*
 * Tests the ADI integrator and its direct line solver on small models. The line solver is checked
 * against an analytic Jacobian and for the input it rejects; the integrator for accuracy, step
 * size control, interpolation between steps, recovery from a singular matrix and an abort by the
 * model. Each test builds its own models, and init has to succeed before step is called. Error
 * messages are mostly compared word for word, so rewording one breaks its test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>

#include <IntegratorADI.h>
#include <IntegratorExplicitEuler.h>
#include <LESADIDirect.h>

#include "common/IntegratorTestModels.h"

using VELOX::IntegratorADI;
using VELOX::LESADIDirect;

// The difference-quotient line Jacobian, factorised and solved with, must invert
// I - gamma*J of the analytic Jacobian of each direction.
TEST(ADILineSolver, DifferenceQuotientJacobianMatchesAnalytic) {
	QuietConsole quiet;
	HeatEquation2DModel model(5, 4, 2);
	model.m_D = { 1e-3, 4e-4 };
	model.m_k = 2e-3;
	model.m_beta = 5e-3;
	model.setSineInitialState();
	const unsigned int N = model.n();
	std::vector<double> y(N);
	for (unsigned int i = 0; i < N; ++i)
		y[i] = model.m_y0[i] + 0.3 * std::cos(0.7 * i);

	IntegratorADI integ;
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	LESADIDirect & les = *integ.m_lesADI;
	const double gamma = 50;
	for (int d = 0; d < 2; ++d) {
		model.setDirection(d);
		// The counter runs on across both directions, so only the difference belongs to this
		// setup.
		const unsigned int evalsBefore = les.m_statNumRHSEvals;
		les.setup(y.data(), nullptr, nullptr, gamma);
		ASSERT_EQ(les.m_setupResult, 0);
		// Three evaluations for each of the two unknowns per cell: in a line a cell couples only
		// to itself and its two neighbours, so every third cell can be disturbed at once. The grid
		// size does not enter.
		EXPECT_EQ(les.m_statNumRHSEvals - evalsBefore, 3u * 2u);

		const std::vector<double> J = model.analyticJacobian(d, y.data());
		std::vector<double> x(N), b(N);
		for (unsigned int i = 0; i < N; ++i)
			x[i] = std::sin(1.3 * i + d) + 0.5;
		// Works backwards from a known solution: b = (I - gamma * J) * x is formed with the dense
		// row-major analytic Jacobian, and solve, which overwrites b, must return x.
		for (unsigned int r = 0; r < N; ++r) {
			double s = 0;
			for (unsigned int c = 0; c < N; ++c)
				s += J[static_cast<std::size_t>(r)*N + c] * x[c];
			b[r] = x[r] - gamma * s;
		}
		les.solve(b.data());
		// The tolerance leaves room for the error of the difference quotients, which only
		// approximate the analytic Jacobian.
		for (unsigned int i = 0; i < N; ++i)
			EXPECT_NEAR(b[i], x[i], 1e-5) << "direction " << d << " entry " << i;
	}
	// direction 0 counts twice, direction 1 once
	EXPECT_EQ(les.m_statNumJacEvals, 3u);
}

// The cases go from a wrong model type to a wrong integrator to a grid that is too small, each
// passing the checks before it. The last init uses the same solver object, so failed attempts must
// leave it usable.
TEST(ADILineSolver, InitChecksModelIntegratorAndGrid) {
	QuietConsole quiet;
	DecayModel plain(8, 1, 1);
	HeatEquation2DModel model(4, 4);
	IntegratorADI adi;
	VELOX::IntegratorExplicitEuler euler;
	LESADIDirect les;
	try {
		les.init(&plain, &adi, nullptr, nullptr);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		// The comparison is exact, including the two blanks after "direct".
		EXPECT_STREQ(ex.what(), "Error initializing ADI direct  linear solver: solver is only defined for model types "
					 "derivated from ModelInterfaceADI");
		EXPECT_STREQ(ex.location(), "[LESADIDirect::init]");
	}
	try {
		les.init(&model, &euler, nullptr, nullptr);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error initializing ADI direct linear solver: solver is only defined for ADI integrator");
	}
	HeatEquation2DModel tiny(3, 1);
	EXPECT_THROW(les.init(&tiny, &adi, nullptr, nullptr), ZEP::Exception);
	EXPECT_NO_THROW(les.init(&model, &adi, nullptr, nullptr));
}

TEST(ADIIntegrator, InitRequiresADIModel) {
	QuietConsole quiet;
	DecayModel plain(8, 1, 1);
	IntegratorADI integ;
	EXPECT_STREQ(integ.identifier(), "ADI");
	try {
		integ.init(&plain, 0, plain.y0(), nullptr, nullptr, nullptr);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid model implementation, expected model implementing the interface of "
					 "ModelInterfaceADI.");
		EXPECT_STREQ(ex.location(), "[IntegratorADI::init]");
	}
	HeatEquation2DModel model(4, 4);
	// The model type is valid now, but a tolerance vector with one entry does not match the number
	// of unknowns, so init must still throw.
	integ.m_absTolVec = { 1e-6 };
	EXPECT_THROW(integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr), ZEP::Exception);
}

// 2-D heat equation: the sine mode decays with the semi-discrete rate; the step
// size is bounded and grows at most tenfold, and not at all after a failed error test.
TEST(ADIIntegrator, HeatEquationSineModeAndStepSizes) {
	QuietConsole quiet;
	struct Case { double relTol, absTol, tEnd, allowedError; bool expectFullSteps; };
	const Case cases[] = {
		{ 1e-6, 1e-8, 86400.0, 2e-3, false },		// tight: accuracy
		{ 1e-3, 1e-3, 3 * 86400.0, 5e-3, true }		// loose: steps reach the limit
	};
	for (const Case & tc : cases) {
		HeatEquation2DModel model(8, 6);
		model.m_dt0 = 2000;	// too large: the first step fails the error test
		model.setSineInitialState();
		IntegratorADI integ;
		integ.m_relTol = tc.relTol;
		integ.m_absTol = tc.absTol;
		integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		TempDir dir;
		integ.writeStatisticsHeader(ZEP::Path(dir.path()), false);

		// Zero marks that no step has been taken yet, which exempts the first step from the growth
		// checks.
		double dtPrev = 0;
		unsigned int errFailsPrev = 0;
		bool sawErrFail = false;
		bool sawFullStep = false;
		// The last step may pass tEnd; this does no harm, as the reference solution is evaluated
		// at integ.t().
		while (integ.t() < tc.tEnd) {
			const unsigned int errFailsBefore = integ.m_statNumErrFails;
			ASSERT_EQ(integ.step(), 1);
			const double dt = integ.dt();
			EXPECT_LE(dt, 3600.0);
			if (dtPrev > 0) {
				// After a step of 100 s the next may take at most 1000 s; the factor 1 + 1e-12
				// only absorbs rounding.
				EXPECT_LE(dt, 10 * dtPrev * (1 + 1e-12));
				if (errFailsPrev) {
					EXPECT_LE(dt, dtPrev);
				}
			}
			// Holds the failures of this step alone and is used in the next pass, where any
			// failure forbids growth.
			errFailsPrev = integ.m_statNumErrFails - errFailsBefore;
			sawErrFail = sawErrFail || errFailsPrev > 0;
			sawFullStep = sawFullStep || dt == 3600.0;
			dtPrev = dt;
			const double decay = std::exp(-model.sineModeDecayRate() * integ.t());
			// Samples every seventh unknown. The allowed error is relative to the initial value,
			// not the decayed one: an initial value of 1 in the loose case allows 0.005001 at all
			// times.
			for (unsigned int i = 0; i < model.n(); i += 7)
				ASSERT_NEAR(integ.m_y[i], model.m_y0[i] * decay, tc.allowedError * model.m_y0[i] + 1e-6)
					<< "t = " << integ.t() << " i = " << i << " relTol " << tc.relTol;
		}
		EXPECT_TRUE(sawErrFail);
		// Works both ways: the loose case must reach 3600 s at least once, the tight case never.
		EXPECT_EQ(sawFullStep, tc.expectFullSteps);

		integ.writeStatistics();
		const std::vector<std::string> lines = readLines(dir.path() + "/integrator_ADI_stats.tsv");
		// One header line and one line of values, each with 12 columns and therefore 11 tabs.
		ASSERT_EQ(lines.size(), 2u);
		EXPECT_EQ(std::count(lines[0].begin(), lines[0].end(), '\t'), 11);
		EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '\t'), 11);
		EXPECT_EQ(lines[0].substr(0, 25), "                    Time\t");
	}
}

TEST(ADIIntegrator, OutputInterpolation) {
	QuietConsole quiet;
	HeatEquation2DModel model(4, 5);
	model.setSineInitialState();
	IntegratorADI integ;
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(integ.step(), 1);
	ASSERT_EQ(integ.step(), 1);
	const double t = integ.t();
	const double h = integ.dt();
	// Compares pointers: at the current time yOut must hand out the solution itself, not a copy.
	EXPECT_EQ(integ.yOut(t), integ.m_y.data());
	// Both calls must return the same pointer, since together they form one range. The values are
	// copied before yOut is asked for another time.
	const std::vector<double> old(integ.yOut(t - h), integ.yOut(t - h) + model.n());
	for (unsigned int i = 0; i < model.n(); ++i)
		EXPECT_DOUBLE_EQ(old[i], integ.m_yOld[i]);
	// Interpolation is linear, so halfway through the step it gives the mean of the old and new
	// solution.
	const double * mid = integ.yOut(t - 0.5 * h);
	for (unsigned int i = 0; i < model.n(); ++i)
		EXPECT_DOUBLE_EQ(mid[i], 0.5 * (integ.m_y[i] + integ.m_yOld[i]));
	// A time past the current one is not extrapolated but gives the latest solution.
	EXPECT_DOUBLE_EQ(integ.yOut(t + 100)[3], integ.m_y[3]);
}

// A line Jacobian whose factorisation hits an exactly zero pivot must not be
// solved with: the step is retried with half the step size.
TEST(ADIIntegrator, FailedFactorisationHalvesTheStep) {
	HeatEquation2DModel model(4, 4);
	model.m_D = { 0.0 };
	model.m_alpha = 0.25;	// directional Jacobian 0.125: I - (h/2)*J is zero for h = 16
	model.m_dt0 = 16;
	IntegratorADI integ;
	integ.m_absTol = 1e-3;
	CapturingMessageHandler messages;
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(integ.step(), 1);
	// At h = 16 the pivot is 1 - 8 * 0.125 = 0; at h = 8 it is 1 - 4 * 0.125 = 0.5, so the second
	// attempt succeeds and the message appears once.
	EXPECT_EQ(integ.dt(), 8.0);
	EXPECT_EQ(messages.count("could not be set up"), 1);
	// The state must stay exactly zero; a solve with the zero pivot could leave NaN, which also
	// fails this comparison.
	for (double v : integ.m_y)
		EXPECT_EQ(v, 0.0);
}

TEST(ADIIntegrator, ModelAbortThrows) {
	QuietConsole quiet;
	HeatEquation2DModel model(4, 4);
	model.setSineInitialState();
	// The limit must let the first step finish and be reached during the second; a change in the
	// work done per step can call for another value.
	model.m_abortAfter = 15;
	IntegratorADI integ;
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(integ.step(), 1);
	try {
		integ.step();
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Aborting simulation (signaled from within model).");
		EXPECT_STREQ(ex.location(), "[IntegratorADI::handleErrors]");
	}
}
