/*
 * Checks the explicit Euler integrator against a decay model: step and evaluation counts,
 * first-order accuracy, output between steps, return codes on model failure, and the statistics
 * file. Each test builds a model, hands it to init with a start time and start state, and then
 * calls step, which returns 1 on success. Results are read through t, yOut and the public
 * counters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include <ZEP_Exception.h>
#include <ZEP_Path.h>

#include <IntegratorExplicitEuler.h>

#include "common/IntegratorTestModels.h"

using VELOX::IntegratorExplicitEuler;
using VELOX::ModelInterface;

TEST(ExplicitEuler, TwoHourStepsAndEvaluationCount) {
	QuietConsole quiet;
	DecayModel model(2, 0.0, 3600);
	IntegratorExplicitEuler integ;
	EXPECT_STREQ(integ.identifier(), "Explicit Euler");
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	// No step size was set on the integrator, so it is the 3600 given to the model.
	EXPECT_EQ(integ.dt(), 3600);
	ASSERT_EQ(integ.step(), 1);
	ASSERT_EQ(integ.step(), 1);
	EXPECT_EQ(integ.t(), 7200);
	EXPECT_EQ(integ.m_statNumSteps, 2u);
	// One evaluation during init plus two per step: 1 + 2*2 = 5.
	EXPECT_EQ(integ.m_statNumRHSEvals, 1u + 2*2);
	// the model is left at the new time and state
	EXPECT_EQ(model.t(), 7200);
}

TEST(ExplicitEuler, FirstOrderConvergence) {
	QuietConsole quiet;
	const double T = 1.0;
	double errors[3];
	const double steps[3] = { 0.01, 0.005, 0.0025 };
	for (int k = 0; k < 3; ++k) {
		DecayModel model(1, 1.0, 0.1);
		IntegratorExplicitEuler integ;
		// Set before init, this takes precedence over the model's 0.1; otherwise 100 steps would
		// end at 10 instead of 1.
		integ.m_dt = steps[k];
		integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		// Rounded, not truncated, because a quotient just below 400 would lose a step.
		const int n = static_cast<int>(std::lround(T / steps[k]));
		for (int i = 0; i < n; ++i)
			ASSERT_EQ(integ.step(), 1);
		EXPECT_NEAR(integ.t(), T, 1e-12);
		errors[k] = std::fabs(integ.yOut(integ.t())[0] - std::exp(-T));
	}
	for (int k = 0; k < 2; ++k) {
		// Halving the step should halve the error of a first-order method, so the ratio is near 2
		// and its log2 near 1.
		const double order = std::log2(errors[k] / errors[k+1]);
		EXPECT_NEAR(order, 1.0, 0.05) << "step " << steps[k];
	}
}

TEST(ExplicitEuler, OutputInterpolation) {
	QuietConsole quiet;
	DecayModel model(3, 0.5, 1.0);
	IntegratorExplicitEuler integ;
	integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
	ASSERT_EQ(integ.step(), 1);
	ASSERT_EQ(integ.step(), 1);
	const std::vector<double> yPrev = integ.m_yPrev;
	const std::vector<double> y = integ.m_y;
	EXPECT_EQ(integ.yOut(integ.t()), integ.m_y.data());
	// The last step went from 1 to 2, so 1.5 is its midpoint and linear interpolation gives the
	// mean of both states.
	const double * mid = integ.yOut(integ.t() - 0.5);
	for (unsigned int i = 0; i < 3; ++i)
		EXPECT_DOUBLE_EQ(mid[i], 0.5 * (y[i] + yPrev[i]));
	// Past the last step the newest state is held, not extrapolated.
	const double * later = integ.yOut(integ.t() + 10);
	for (unsigned int i = 0; i < 3; ++i)
		EXPECT_DOUBLE_EQ(later[i], y[i]);
	const double * prev = integ.yOut(integ.t() - 1);
	for (unsigned int i = 0; i < 3; ++i)
		EXPECT_DOUBLE_EQ(prev[i], yPrev[i]);
}

TEST(ExplicitEuler, FailureResultsAndInitErrors) {
	QuietConsole quiet;
	{
		DecayModel model(1, 1.0, 1.0);
		// The first step ends at 1 and passes; the second would reach 2, beyond 1.5, and fails.
		model.m_failAfter = 1.5;
		model.m_failResult = ModelInterface::CALCULATION_RECOVERABLE_ERROR;
		IntegratorExplicitEuler integ;
		integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		EXPECT_EQ(integ.step(), 1);
		EXPECT_EQ(integ.step(), -2);
		model.m_failResult = ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
		EXPECT_EQ(integ.step(), -1);
		EXPECT_EQ(integ.t(), 1.0); // failed steps do not advance
	}
	{
		DecayModel model(1, 1.0, 1.0);
		model.m_setTimeResult = ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
		IntegratorExplicitEuler integ;
		try {
			integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
			FAIL() << "no exception";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Error initializing the model: failed setting the start time.");
			EXPECT_STREQ(ex.location(), "[IntegratorExplicitEuler::init]");
		}
	}
	{
		DecayModel model(1, 1.0, 1.0);
		// The limit lies before the start time 0, so the evaluation in init already fails. Even a
		// recoverable error throws there, while step reports it as -2.
		model.m_failAfter = -1;
		model.m_failResult = ModelInterface::CALCULATION_RECOVERABLE_ERROR;
		IntegratorExplicitEuler integ;
		EXPECT_THROW(integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr), ZEP::Exception);
	}
}

TEST(ExplicitEuler, StatisticsFileAndMetrics) {
	QuietConsole quiet;
	TempDir dir;
	DecayModel model(1, 0.0, 3600);
	{
		IntegratorExplicitEuler integ;
		integ.init(&model, 0, model.y0(), nullptr, nullptr, nullptr);
		// Statistics need the header call first, which sets up the file.
		EXPECT_THROW(integ.writeStatistics(), ZEP::Exception);
		integ.writeStatisticsHeader(ZEP::Path(dir.path()), false);
		integ.step();
		integ.writeStatistics();
		std::ostringstream metrics;
		integ.writeMetrics(2.0, &metrics);
		EXPECT_NE(metrics.str().find("IntegratorSteps=1\n"), std::string::npos);
		EXPECT_NE(metrics.str().find("IntegratorFunctionEvals=3\n"), std::string::npos);
		// Only the key is checked, since the measured time differs between runs.
		EXPECT_NE(metrics.str().find("IntegratorTimeFunctionEvals="), std::string::npos);
	}
	{
		// a restart appends, without a second header
		IntegratorExplicitEuler integ;
		integ.init(&model, 3600, model.m_y.data(), nullptr, nullptr, nullptr);
		integ.writeStatisticsHeader(ZEP::Path(dir.path()), true);
		integ.step();
		integ.writeStatistics();
	}
	const std::vector<std::string> lines = readLines(dir.path() + "/integrator_ExplicitEuler_stats.tsv");
	ASSERT_EQ(lines.size(), 3u);
	EXPECT_EQ(lines[0], "                Time [s]\tNSteps\tNRhsEvals\t  StepSize [s]");
	EXPECT_EQ(lines[1], "                3600.0000\t      1\t         3\t     3600.0000");
	// Counters belong to the integrator object, so the restarted run again reports 1 step and 3
	// evaluations, while the time continues at 7200.
	EXPECT_EQ(lines[2], "                7200.0000\t      1\t         3\t     3600.0000");
}
