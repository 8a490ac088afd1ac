/*
 * Checks an adaptive fifth-order Runge-Kutta integrator against a decay model whose solution is
 * known in closed form. Each test builds a model, hands it to the integrator through init() and
 * then calls step(), which returns 1 for an accepted step and a negative code on failure. The
 * tests read the integrator's public members directly, so step sizes, error counts and evaluation
 * counts are checked along with the solution. Output goes through yOut(), the statistics file and
 * the metrics stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>

#include <IntegratorRungeKutta45.h>

#include "common/IntegratorTestModels.h"

using VELOX::IntegratorRungeKutta45;
using VELOX::ModelInterface;

TEST(RungeKutta45, ZeroDerivativesGrowStepTo3600) {
	QuietConsole quiet;
	DecayModel model(3, 0.0, 1.0);
	IntegratorRungeKutta45 integ(0);
	EXPECT_STREQ(integ.identifier(), "Runge-Kutta (RK45)");
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	// Starting at 1, each step may grow by a factor of 20 at most: 1, 20, 400, and then 3600,
	// because 400 * 20 = 8000 exceeds the upper limit.
	const double expected[] = { 1, 20, 400, 3600, 3600 };
	double t = 0;
	for (double h : expected) {
		ASSERT_EQ(integ.step(), 1);
		t += h;
		EXPECT_EQ(integ.dt(), h);
		EXPECT_EQ(integ.t(), t);
		// Zero derivatives give a zero error estimate; the remembered error is held at 1e-20
		// instead of 0.
		EXPECT_EQ(integ.m_errPrev, 1e-20);
	}
	EXPECT_EQ(integ.m_statNumErrFails, 0u);
	// One evaluation comes from init() and six from each trial step, so five steps give 31.
	EXPECT_EQ(integ.m_statNumRHSEvals, 1u + 6*5);
}

TEST(RungeKutta45, FifthOrderOnFixedStepSequence) {
	QuietConsole quiet;
	// loose tolerances accept every trial; the step limit pins the step size
	const double T = 2.0;
	const double steps[3] = { 0.2, 0.1, 0.05 };
	double errors[3];
	for (int k = 0; k < 3; ++k) {
		DecayModel model(1, 1.0, steps[k]);
		IntegratorRungeKutta45 integ(steps[k]);
		integ.m_dtMax = steps[k];
		integ.m_relTol = 1e6;
		integ.m_absTol = 1e6;
		integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		// The quotient may miss a whole number by a rounding error, so it is rounded, not
		// truncated: 10, 20 and 40 steps.
		const int n = static_cast<int>(std::lround(T / steps[k]));
		for (int i = 0; i < n; ++i) {
			ASSERT_EQ(integ.step(), 1);
			ASSERT_EQ(integ.dt(), steps[k]);
		}
		EXPECT_NEAR(integ.t(), T, 1e-12);
		errors[k] = std::fabs(integ.yOut(integ.t())[0] - std::exp(-T));
	}
	for (int k = 0; k < 2; ++k) {
		// Each step size is half the one before, so a fifth-order error shrinks by about 2^5 = 32
		// and log2 yields 5. The margin of 0.3 admits ratios from about 26 to 39.
		const double order = std::log2(errors[k] / errors[k+1]);
		EXPECT_NEAR(order, 5.0, 0.3) << "step " << steps[k];
	}
}

TEST(RungeKutta45, AdaptiveAccuracyAndRejection) {
	DecayModel model(2, 1.0, 5.0);	// the first trial is far too large
	IntegratorRungeKutta45 integ(0);
	integ.m_relTol = 1e-8;
	integ.m_absTol = 1e-10;
	CapturingMessageHandler messages;
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	TempDir dir;
	integ.writeStatisticsHeader(ZEP::Path(dir.path()), false);
	ASSERT_EQ(integ.step(), 1);
	EXPECT_GE(integ.m_statNumErrFails, 1u);
	EXPECT_EQ(messages.count(" - repeat\n"), static_cast<int>(integ.m_statNumErrFails));
	EXPECT_LT(integ.dt(), 5.0);
	integ.writeStatistics();
	// The last step may pass 5, so the exact solution below is taken at integ.t().
	while (integ.t() < 5)
		ASSERT_EQ(integ.step(), 1);
	integ.writeStatistics();
	for (unsigned int i = 0; i < 2; ++i)
		EXPECT_NEAR(integ.m_y[i], (1 + i) * std::exp(-integ.t()), 1e-7);

	const std::vector<std::string> lines = readLines(dir.path() + "/integrator_RK45_stats.tsv");
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0], "                Time [s]\tNSteps\tNRhsEvals\tNFails\t  StepSize [s]");
	std::istringstream first(lines[1]);
	double t; unsigned int steps, evals, fails;
	first >> t >> steps >> evals >> fails;
	EXPECT_EQ(steps, 1u);
	// The first row was written after one step but is compared with the counter after the whole
	// run, so this also requires that no later step was rejected.
	EXPECT_EQ(fails, integ.m_statNumErrFails);
	// Rejected trials cost six evaluations too: with 2 failures the count is 1 + 6 * 3 = 19.
	EXPECT_EQ(evals, 1u + 6 * (1 + fails));
}

TEST(RungeKutta45, OutputInterpolation) {
	QuietConsole quiet;
	DecayModel model(2, 1.0, 0.1);
	IntegratorRungeKutta45 integ(0);
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(integ.step(), 1);
	ASSERT_EQ(integ.step(), 1);
	// At the current time the pointer to the state itself is returned, not a copy.
	EXPECT_EQ(integ.yOut(integ.t()), integ.m_y.data());
	const double * mid = integ.yOut(integ.t() - 0.5 * integ.dt());
	for (unsigned int i = 0; i < 2; ++i)
		EXPECT_DOUBLE_EQ(mid[i], 0.5 * (integ.m_y[i] + integ.m_yPrev[i]));
	// Past the current time the last state is held, not extrapolated.
	const double * later = integ.yOut(integ.t() + 1);
	EXPECT_DOUBLE_EQ(later[1], integ.m_y[1]);
}

// non-finite derivatives must neither be accepted nor make the step loop for ever
TEST(RungeKutta45, NonFiniteDerivativesFailTheStep) {
	QuietConsole quiet;
	const double badValues[] = { std::nan(""), HUGE_VAL, -HUGE_VAL };
	for (double bad : badValues) {
		DecayModel model(2, 1.0, 0.1);
		model.m_failAfter = 0.3;
		model.m_useBadValue = true;
		model.m_badValue = bad;
		IntegratorRungeKutta45 integ(0);
		integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		int res = 1;
		// The cap of 100 ends the test even if step() keeps succeeding.
		for (int i = 0; i < 100 && res == 1; ++i)
			res = integ.step();
		EXPECT_EQ(res, -1) << bad;
		EXPECT_LE(integ.t(), 0.3) << bad;
		EXPECT_TRUE(std::isfinite(integ.m_y[0]) && std::isfinite(integ.m_y[1])) << bad;
		EXPECT_LT(model.m_ydotCalls, 2000u) << bad;
	}
}

TEST(RungeKutta45, FailureResultsAndInitErrors) {
	QuietConsole quiet;
	{
		DecayModel model(1, 1.0, 0.1);
		// Time 0 lies before this limit, so init() succeeds and the failure first shows up inside
		// step().
		model.m_failAfter = 0.05;
		model.m_failResult = ModelInterface::CALCULATION_RECOVERABLE_ERROR;
		IntegratorRungeKutta45 integ(0);
		integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		EXPECT_EQ(integ.step(), -2);
		model.m_failResult = ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
		EXPECT_EQ(integ.step(), -1);
		EXPECT_EQ(integ.t(), 0.0);
	}
	{
		DecayModel model(1, 1.0, 0.1);
		// With a negative limit even the evaluation at time 0 fails, so init() itself must throw.
		model.m_failAfter = -1;
		model.m_failResult = ModelInterface::CALCULATION_RECOVERABLE_ERROR;
		IntegratorRungeKutta45 integ(0);
		try {
			integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
			FAIL() << "no exception";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Error initializing the model: failed retrieving time derivatives of initial solution.");
			EXPECT_STREQ(ex.location(), "[IntegratorRungeKutta45::init]");
		}
	}
	{
		DecayModel model(3, 1.0, 0.1);
		IntegratorRungeKutta45 integ(0);
		// Two tolerances for three unknowns: the sizes must match.
		integ.m_absTolVec = { 1e-6, 1e-6 };
		EXPECT_THROW(integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr), ZEP::Exception);
	}
}

TEST(RungeKutta45, Metrics) {
	QuietConsole quiet;
	DecayModel model(1, 1.0, 0.1);
	IntegratorRungeKutta45 integ(0);
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	integ.step();
	std::ostringstream metrics;
	integ.writeMetrics(1.0, &metrics);
	std::ostringstream expected;
	expected << "IntegratorSteps=1\nIntegratorErrorTestFails=" << integ.m_statNumErrFails
			 << "\nIntegratorFunctionEvals=" << integ.m_statNumRHSEvals << "\nIntegratorTimeFunctionEvals=";
	// Only the text before the measured time is compared, since that value differs between runs.
	EXPECT_EQ(metrics.str().substr(0, expected.str().size()), expected.str());
}
