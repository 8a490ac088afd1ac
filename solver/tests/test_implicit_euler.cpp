// Implicit Euler integrator: Newton iteration, error and step-size control, failure handling.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <ZEP_Exception.h>
#include <ZEP_MessageHandler.h>
#include <ZEP_MessageHandlerRegistry.h>
#include <ZEP_Path.h>

#include <VELOX_IntegratorImplicitEuler.h>
#include <VELOX_IntegratorSundialsCVODE.h>
#include <VELOX_ModelInterfaceADI.h>
#include <VELOX_LESADI.h>
#include <VELOX_LESBand.h>
#include <VELOX_LESDense.h>

#include "common/HeatConductionModel.h"

using namespace VELOX;

namespace {

// Records messages instead of printing them. It registers itself as the global handler for its own
// lifetime and puts the former one back at the end, so instances must be destroyed in reverse
// order of creation.
class CapturingHandler : public ZEP::MessageHandler {
public:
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
	// Counts the messages that have exactly this type and contain the given text anywhere. The two
	// vectors are filled in step by msg(), so one index addresses a message and its type.
	int count(const std::string & part, ZEP::msg_type_t type) const {
		int c = 0;
		for (std::size_t i = 0; i < m_messages.size(); ++i)
			if (m_types[i] == type && m_messages[i].find(part) != std::string::npos)
				++c;
		return c;
	}
	std::vector<std::string>		m_messages;
	std::vector<ZEP::msg_type_t>	m_types;
	// Not owned; it has to outlive this object because the destructor registers it again.
	ZEP::MessageHandler				*m_previous;
};

/*! y' = a*y with a chosen first step; optionally returns NaN derivatives once after tNaN. */
class ScalarModel : public LinearTestModel {
public:
	ScalarModel(double a, double dt0, double y0 = 1.0) : LinearTestModel(1, { a }, { y0 }, 100), m_dt0(dt0) {}
	double dt0() const override { return m_dt0; }
	// The result code of the base class is passed on even when the derivative is replaced by NaN,
	// so the integrator can notice the bad value only from the numbers. Each replacement uses up
	// one of m_nanCount, and later evaluations are normal again.
	CalculationResult ydot(double * yd) override {
		CalculationResult r = LinearTestModel::ydot(yd);
		if (m_nanAfter > 0 && m_t > m_nanAfter && m_nanCount > 0) {
			--m_nanCount;
			yd[0] = std::numeric_limits<double>::quiet_NaN();
		}
		return r;
	}
	double m_dt0;
	// Zero switches the NaN injection off, whatever m_nanCount holds.
	double m_nanAfter = 0;
	int m_nanCount = 0;
};

/*! Opens the protected steps of the algorithm. */
class OpenEuler : public IntegratorImplicitEuler {
public:
	using IntegratorImplicitEuler::adjustTimeStep;
	using IntegratorImplicitEuler::errorTest;
};

// Turns a failed init() into its message text so that cases can be compared in one line; an empty
// result means that init() succeeded.
std::string initError(IntegratorImplicitEuler & integ, ModelInterface & model, LESInterface * les) {
	try {
		integ.init(&model, model.t0(), model.y0(), les, nullptr, nullptr);
	}
	catch (ZEP::Exception & ex) {
		return ex.what();
	}
	return "";
}

// A file that cannot be opened gives an empty string, which then fails the content checks of the
// caller.
std::string readFile(const std::string & fname) {
	std::ifstream in(fname);
	std::stringstream s;
	s << in.rdbuf();
	return s.str();
}

} // namespace


TEST(IntegratorImplicitEuler, DecayFirstStep) {
	{
		// loose tolerances: accepted after one Newton iteration
		ScalarModel model(-1, 0.1);
		LESDense les;
		IntegratorImplicitEuler integ;
		integ.m_relTol = 1;
		integ.m_absTol = 1;
		integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		EXPECT_STREQ(integ.identifier(), "Implicit Euler (ODE)");
		ASSERT_EQ(integ.step(), 1);
		EXPECT_EQ(integ.m_statNumNewtonIters, 1u);
		EXPECT_EQ(integ.m_statNumErrFails, 0u);
		EXPECT_DOUBLE_EQ(integ.t(), 0.1);
		// Backward Euler solves y = 1 - 0.1 * y, hence y = 1 / 1.1 = 0.909.
		EXPECT_NEAR(integ.m_y[0], 1 / 1.1, 1e-6);
		// The stored derivative is the difference quotient of the step, here about -0.909, and not
		// a fresh evaluation of the model.
		EXPECT_DOUBLE_EQ(integ.m_ydot[0], (integ.m_y[0] - 1) / 0.1);
	}
	{
		// default tolerances: the error test fails and the step shrinks about 50-fold
		ScalarModel model(-1, 0.1);
		LESDense les;
		IntegratorImplicitEuler integ;
		integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		ASSERT_EQ(integ.step(), 1);
		EXPECT_EQ(integ.m_statNumErrFails, 1u);
		// The estimate is half the distance between the corrected value 1 / 1.1 and the explicit
		// prediction 1 - 0.1 = 0.9, divided by the error weight. That is 0.004545 / 1.009e-5, or
		// about 450, far above the accepted range.
		const double errNorm = 0.5 * (1 / 1.1 - 0.9) / (1e-5 / 1.1 + 1e-6);
		// With a norm of 450 the divisor is sqrt(2703), or about 52, so the step falls from 0.1 to
		// about 0.00192. The repeated step passes, which is why just one error failure is counted.
		EXPECT_NEAR(integ.dt(), 0.1 / (std::sqrt(6 * errNorm) + 1e-6), 1e-3 * integ.dt());
		EXPECT_GT(integ.dt(), 0.1 / 55);
		EXPECT_LT(integ.dt(), 0.1 / 45);
		EXPECT_NEAR(integ.m_y[0], 1 / (1 + integ.dt()), 1e-9);
	}
}


// Calls the step-size rule directly, without init(), by setting the members it reads. The
// unlimited factor is 1 / (sqrt(6 * errNorm) + 1e-6), which is then subject to the growth limit,
// the maximum step and the number of solves since the last matrix set-up.
TEST(IntegratorImplicitEuler, StepGrowthTable) {
	struct Case { double errNorm; double growthLimit; unsigned int nStepsJac; double dtMax; double factor; };
	const double fSmall = 1.0 / 1.2; // growth factor 1.2: sqrt(6 e) = 1/1.2 - 1e-6
	// Solves the factor formula for the norm: (0.833333 - 1e-6)^2 / 6 is about 0.11574, and
	// putting it back gives a factor of 1.2.
	const double eSmall = (fSmall - 1e-6) * (fSmall - 1e-6) / 6;
	// For the third row, sqrt(6 / 24) = 0.5 and 1 / 0.500001 = 1.999996. With a norm of zero the
	// formula gives 1e6, so the limits alone decide the result. The small term in the divisor also
	// prevents a division by zero.
	const Case cases[] = {
		{ 0.0,			10,	0,	 3600, 10 },		// capped by the growth limit
		{ 0.0,			10,	0,	 50,   5 },			// capped by the maximum step
		{ 1.0 / 24,		10,	0,	 3600, 1.999996 },
		{ 1.0 / 6,		10,	50,	 3600, 1 },			// never grown at 1/6 and above
		{ 0.5,			10,	50,	 3600, 1 },			// never shrunk here
		{ eSmall,		10,	19,	 3600, 1 },			// below 1.5 only after 20 solves
		{ eSmall,		10,	20,	 3600, 1.2 },
		{ 0.0,			1,	50,	 3600, 1 },			// after a failed error test
	};
	for (const Case & c : cases) {
		OpenEuler integ;
		integ.m_errNorm = c.errNorm;
		integ.m_dtGrowthLimit = c.growthLimit;
		integ.m_nStepsJac = c.nStepsJac;
		integ.m_dtMax = c.dtMax;
		// Starting from 10, a maximum step of 50 leaves room for a factor of 5 even though the
		// growth limit would allow 10.
		integ.m_dtNext = 10;
		integ.adjustTimeStep();
		EXPECT_NEAR(integ.m_dtNext, 10 * c.factor, 1e-5) << "errNorm " << c.errNorm;
	}
}


TEST(IntegratorImplicitEuler, ErrorTestRejectsNonFiniteNorm) {
	OpenEuler integ;
	// These members are normally prepared by init() and the step itself; here they are set by hand
	// so that errorTest() can run alone.
	integ.m_n = 2;
	integ.m_t = 100;
	integ.m_dt = 10;
	integ.m_y = { 1.0, std::numeric_limits<double>::quiet_NaN() };
	integ.m_yPred = { 1.0, 1.0 };
	integ.m_errWeights = { 1.0, 1.0 };
	integ.m_localErrors.assign(2, 0);
	CapturingHandler capture;
	// A NaN in one component makes the whole norm NaN. Comparisons with NaN are false, so a plain
	// check for a norm that is too large would let this step pass.
	EXPECT_FALSE(integ.errorTest());
	EXPECT_EQ(integ.m_statNumErrFails, 1u);
	// No useful factor can be computed from such a norm, so the step is cut to a fifth, 10 / 5 =
	// 2. The growth limit of 1 keeps the next successful step from enlarging it at once.
	EXPECT_DOUBLE_EQ(integ.m_dtNext, 2.0);
	EXPECT_DOUBLE_EQ(integ.m_dtGrowthLimit, 1.0);
}


TEST(IntegratorImplicitEuler, NonFiniteDerivativesAreNeverAccepted) {
	ScalarModel model(-1, 0.01);
	model.m_nanAfter = 0.05;
	// Three bad evaluations in a row also reach the retries, so recovery has to work more than
	// once.
	model.m_nanCount = 3;
	LESDense les;
	IntegratorImplicitEuler integ;
	CapturingHandler capture;
	integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	while (integ.t() < 1) {
		ASSERT_EQ(integ.step(), 1);
		ASSERT_TRUE(std::isfinite(integ.m_y[0])) << "t = " << integ.t();
		ASSERT_TRUE(std::isfinite(integ.dt()));
	}
	// Zero proves that the bad values were really delivered; without this check the test could
	// pass without having exercised the recovery.
	EXPECT_EQ(model.m_nanCount, 0);
	// The bound leaves room for the accumulated error of a first-order method.
	EXPECT_NEAR(integ.m_y[0], std::exp(-integ.t()), 2e-3);
}


TEST(IntegratorImplicitEuler, SingularIterationMatrixReducesStep) {
	// y' = y with dt = 1 makes I - dt*J singular (exactly so for the difference quotient at y = 0)
	ScalarModel model(1, 1.0, 0.0);
	LESDense les;
	IntegratorImplicitEuler integ;
	integ.m_relTol = 1;
	integ.m_absTol = 1;
	CapturingHandler capture;
	integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	ASSERT_EQ(integ.step(), 1);
	EXPECT_EQ(capture.count("Setup of the iteration matrix failed", ZEP::MT_WARNING), 1);
	// The matrix entry is 1 - dt * 1, which is 0 for dt = 1 and 0.5 after halving. The failed
	// set-up counts as well, so two set-ups are expected for one accepted step.
	EXPECT_DOUBLE_EQ(integ.dt(), 0.5);
	EXPECT_EQ(integ.m_y[0], 0.0);
	EXPECT_EQ(integ.m_statNumLESSetups, 2u);
}


TEST(IntegratorImplicitEuler, StopTimeEndsWithClippedStep) {
	ScalarModel model(-1, 0.1);
	LESDense les;
	IntegratorImplicitEuler integ;
	integ.m_relTol = 1;
	integ.m_absTol = 1;
	integ.m_stopTime = 0.35;
	integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	ASSERT_EQ(integ.step(), 1);
	EXPECT_DOUBLE_EQ(integ.t(), 0.1);
	// This is the precondition for the rest of the test: only a proposal longer than the remaining
	// 0.35 - 0.1 = 0.25 is clipped.
	EXPECT_GT(integ.m_dtNext, 0.25); // the proposal reaches beyond the stop time
	ASSERT_EQ(integ.step(), 1);
	// Compared exactly, because loops of the form t < tEnd would need an extra tiny step if
	// rounding left the time just below the stop time.
	EXPECT_EQ(integ.t(), 0.35);
	EXPECT_NEAR(integ.dt(), 0.25, 1e-15);
	// backward Euler with the shortened step, not with the proposed one
	EXPECT_NEAR(integ.m_y[0], 1 / 1.1 / 1.25, 1e-6);
	EXPECT_NEAR(integ.m_ydot[0], (integ.m_y[0] - integ.m_yn[0]) / integ.dt(), 1e-9);
	// interpolation inside the shortened step
	EXPECT_EQ(integ.yOut(0.35), integ.m_y.data());
	EXPECT_NEAR(integ.yOut(0.1)[0], integ.m_yn[0], 1e-12);
	// A time beyond the end of the last step returns the end value instead of extrapolating.
	EXPECT_DOUBLE_EQ(integ.yOut(0.5)[0], integ.m_y[0]);
	// 0.225 is halfway between 0.1 and 0.35, so linear interpolation must give the mean of the old
	// and the new state.
	EXPECT_NEAR(integ.yOut(0.225)[0], 0.5 * (integ.m_yn[0] + integ.m_y[0]), 1e-12);
}


TEST(IntegratorImplicitEuler, ModelErrors) {
	{
		// a recoverable error halves the step it occurred in
		HeatConductionModel model(10, 86400);
		model.m_recoverableErrors = 1;
		model.m_failAfterTime = 3600;
		LESBand les(1, 1);
		IntegratorImplicitEuler integ;
		CapturingHandler capture;
		integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		bool seen = false;
		while (integ.t() < 7200) {
			// Read before the step, since step() replaces the proposal with the one for the
			// following step.
			const double proposed = integ.m_dtNext;
			const int before = model.m_recoverableErrors;
			ASSERT_EQ(integ.step(), 1);
			// The model lowers its error counter when it reports the error, so a change from 1 to
			// 0 identifies the step that was affected.
			if (before == 1 && model.m_recoverableErrors == 0) {
				seen = true;
				// An upper bound and not an equality, because the error test may shorten the
				// halved step further.
				EXPECT_LE(integ.dt(), 0.5 * proposed + 1e-12);
			}
		}
		EXPECT_TRUE(seen);
		for (double v : integ.m_y)
			EXPECT_TRUE(std::isfinite(v));
	}
	{
		HeatConductionModel model(10, 86400);
		// Unlike the recoverable error above, an abort is not retried: it leaves step() as an
		// exception.
		model.m_abortAfterTime = 100;
		LESBand les(1, 1);
		IntegratorImplicitEuler integ;
		integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		try {
			while (integ.t() < 1000)
				integ.step();
			FAIL() << "no exception";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_STREQ(ex.what(), "Aborting simulation (signaled from within model).");
		}
	}
}


// Each case uses a new integrator, while the model is shared and its forced results add up from
// case to case.
TEST(IntegratorImplicitEuler, InitErrors) {
	ScalarModel model(-1, 0.1);
	LESDense les;
	IntegratorImplicitEuler a;
	EXPECT_EQ(initError(a, model, nullptr), "Expected valid pointer to LES-solver object.");
	IntegratorImplicitEuler b;
	// Two tolerances for a model with a single equation.
	b.m_absTolVec = { 1e-6, 1e-6 };
	EXPECT_EQ(initError(b, model, &les), "Invalid size of absTolVec.");
	model.m_forcedYdotResult = ModelInterface::CALCULATION_RECOVERABLE_ERROR;
	IntegratorImplicitEuler c;
	EXPECT_EQ(initError(c, model, &les), "Error initializing the model in ydot(): failed setting the initial states.");
	// ydot() is still forced to fail here, so getting the setY() message shows that the states are
	// set before the derivatives are evaluated.
	model.m_forcedSetYResult = ModelInterface::CALCULATION_UNRECOVERABLE_ERROR;
	IntegratorImplicitEuler d;
	EXPECT_EQ(initError(d, model, &les), "Error initializing the model in setY(): failed setting the initial states.");
}


// Hourly states of the conduction model under both integrators.
TEST(IntegratorImplicitEuler, AgreesWithCVODEOnHeatConduction) {
	const double tEnd = 2 * 86400;
	// Callers pass the same integrator twice, once as the general interface for stepping and once
	// as the error-controlled base that holds the stop time. The stop time is set before init(),
	// and each run builds its own model so that no state carries over.
	auto run = [&](IntegratorInterface & integ, LESInterface & les, IntegratorErrorControlled & ec) {
		HeatConductionModel model(20, tEnd);
		ec.m_stopTime = tEnd;
		integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		std::vector<double> out;
		double tOut = 3600;
		while (integ.t() < tEnd) {
			// ASSERT_EQ would not compile here, since it needs a function returning void.
			EXPECT_EQ(integ.step(), 1);
			// One step may pass several output times, so all hours it covers are interpolated
			// before the next step. The slack of 1e-8 s keeps rounding from dropping an hour, the
			// last one included.
			while (tOut <= integ.t() + 1e-8 && tOut <= tEnd + 1e-8) {
				const double * y = integ.yOut(tOut);
				out.insert(out.end(), y, y + 20);
				tOut += 3600;
			}
		}
		return out;
	};
	IntegratorSundialsCVODE cvode;
	cvode.m_relTol = 1e-7;
	cvode.m_absTol = 1e-8;
	LESBand cvLes(1, 1);
	const std::vector<double> ref = run(cvode, cvLes, cvode);

	IntegratorImplicitEuler euler;
	LESBand band(1, 1);
	const std::vector<double> eb = run(euler, band, euler);
	IntegratorImplicitEuler euler2;
	LESDense dense;
	const std::vector<double> ed = run(euler2, dense, euler2);
	// 172800 s / 3600 s = 48 output times with 20 values each; the initial state is not stored.
	ASSERT_EQ(ref.size(), 48u * 20);
	ASSERT_EQ(eb.size(), ref.size());
	ASSERT_EQ(ed.size(), ref.size());
	double m = 0, md = 0;
	// The first maximum measures the time integration error against the tight CVODE run. The
	// second compares band and dense solver under the same integrator and can therefore be held
	// much tighter.
	for (std::size_t i = 0; i < ref.size(); ++i) {
		m = std::max(m, std::fabs(eb[i] - ref[i]));
		md = std::max(md, std::fabs(ed[i] - eb[i]));
	}
	EXPECT_LT(m, 0.02);
	EXPECT_LT(md, 1e-6);
	EXPECT_GT(euler.m_statNumSteps, 10u);
	// modified Newton: far fewer matrix set-ups than steps
	EXPECT_LT(euler.m_statNumLESSetups, euler.m_statNumSteps);
	EXPECT_EQ(euler.t(), tEnd);
}


TEST(IntegratorImplicitEuler, StatisticsAndMetrics) {
	std::string pattern = (std::filesystem::temp_directory_path() / "velox_ie_XXXXXX").string();
	// mkdtemp replaces the trailing X characters in place, so it needs a writable buffer, and the
	// string holds the real directory name afterwards.
	ASSERT_NE(::mkdtemp(&pattern[0]), nullptr) << pattern;
	const std::filesystem::path dir = pattern;
	HeatConductionModel model(10, 86400);
	LESBand les(1, 1);
	IntegratorImplicitEuler integ;
	integ.init(&model, 0, model.y0(), &les, nullptr, nullptr);
	integ.writeStatisticsHeader(ZEP::Path(dir.string()), false);
	for (int i = 0; i < 3; ++i) {
		integ.step();
		integ.writeStatistics();
	}
	const std::string file = (dir / "integrator_ImplicitEuler_stats.tsv").string();
	std::string content = readFile(file);
	const std::string header = "                 Time [s]\t     Steps\t  RhsEvals\t  NJacEvals\t  NIters\t"
							   "  NDiverged\t NConvFails\t  NErrFails\t  StepSize [s]\n";
	ASSERT_GE(content.size(), header.size());
	EXPECT_EQ(content.substr(0, header.size()), header);
	// One header and three rows. The integrator is still alive at this point, so the rows must
	// have reached the file without its destructor.
	EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 4);
	{
		// continued run: appended without a second header
		IntegratorImplicitEuler cont;
		cont.init(&model, 0, model.y0(), &les, nullptr, nullptr);
		cont.writeStatisticsHeader(ZEP::Path(dir.string()), true);
		cont.step();
		cont.writeStatistics();
	}
	content = readFile(file);
	EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 5);
	// The search starts behind the first header, so a match would mean that the continued run
	// wrote another one.
	EXPECT_EQ(content.find("Time [s]", header.size()), std::string::npos);

	// Installed only now, so that the counts below cover nothing but the output of writeMetrics().
	CapturingHandler capture;
	std::stringstream metrics;
	integ.writeMetrics(2.0, &metrics);
	EXPECT_EQ(capture.count("Integrator: ", ZEP::MT_PROGRESS), 7);
	EXPECT_EQ(capture.count("Integrator: Steps                          =                                 3\n",
							ZEP::MT_PROGRESS), 1);
	const std::string m = metrics.str();
	// rfind with position 0 can match only at the very beginning, which makes it a test for a
	// prefix.
	EXPECT_EQ(m.rfind("IntegratorSteps=3\nIntegratorNewtonConvFails=", 0), 0u);
	EXPECT_EQ(std::count(m.begin(), m.end(), '\n'), 9);
	EXPECT_NE(m.find("\nIntegratorLESSolve="), std::string::npos);
	// The error_code overload keeps a failed clean-up from throwing and failing the test.
	std::error_code ec;
	std::filesystem::remove_all(dir, ec);
}


namespace {

/*! Chain of cells with fixed zero ends; all coupling in the first direction. */
class ChainADIModel : public ModelInterfaceADI {
public:
	explicit ChainADIModel(unsigned int n) : m_n(n), m_y0(n), m_y(n), m_order(n) {
		for (unsigned int i = 0; i < n; ++i) {
			// A sine arch plus a ramp, so the state is not symmetric and a reversed or shifted
			// element order would change the result.
			m_y0[i] = std::sin(3.14159265358979 * (i + 1) / (n + 1)) + 0.3 * i;
			m_order[i] = i;
		}
	}
	unsigned int n() const override { return m_n; }
	const double * y0() const override { return m_y0.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 1e-3; }
	double tEnd() const override { return 1; }
	CalculationResult setTime(double t) override { m_t = t; return CALCULATION_SUCCESS; }
	double t() const override { return m_t; }
	CalculationResult setY(const double * y) override {
		m_y.assign(y, y + m_n);
		return CALCULATION_SUCCESS;
	}
	CalculationResult ydot(double * yd) override {
		for (unsigned int i = 0; i < m_n; ++i) {
			// Direction 1 contributes nothing, while every other value, including the initial 3,
			// yields the full derivative. The two directional parts therefore add up to the
			// complete right-hand side.
			if (m_direction == 1) {
				yd[i] = 0;
				continue;
			}
			// Neighbours outside the chain count as 0, so the first cell gets 2 * (0 - 2 * y[0] +
			// y[1]).
			const double left = i > 0 ? m_y[i - 1] : 0.0;
			const double right = i + 1 < m_n ? m_y[i + 1] : 0.0;
			yd[i] = 2.0 * (left - 2 * m_y[i] + right);
		}
		return CALCULATION_SUCCESS;
	}
	void setDirection(int d) override { m_direction = d; }
	int direction() const override { return m_direction; }
	// Both orders are the identity; without coupling in the second direction no real reordering is
	// needed there.
	const unsigned int * elementOrderX() const override { return m_order.data(); }
	const unsigned int * elementOrderY() const override { return m_order.data(); }
	int nElements() const override { return static_cast<int>(m_n); }
	int nEquationsPerElement() const override { return 1; }

	unsigned int				m_n;
	std::vector<double>			m_y0;
	std::vector<double>			m_y;
	std::vector<unsigned int>	m_order;
	double						m_t = 0;
	int							m_direction = 3;
};

} // namespace


// The alternating-direction solver takes one linearly implicit step per attempt; for
// a linear model whose coupling lies in one direction that is the backward Euler step.
TEST(IntegratorImplicitEuler, LinearlyImplicitStepWithADISolver) {
	const unsigned int n = 8;
	// Each integrator needs its own model, because the models keep time, state and direction and
	// the steps of the two runs are interleaved.
	ChainADIModel adiModel(n), denseModel(n);
	LESADI adi(n, 1);
	LESDense dense;
	IntegratorImplicitEuler a, d;
	a.m_stopTime = d.m_stopTime = 0.5;
	a.init(&adiModel, 0, adiModel.y0(), &adi, nullptr, nullptr);
	d.init(&denseModel, 0, denseModel.y0(), &dense, nullptr, nullptr);
	ASSERT_EQ(a.step(), 1);
	ASSERT_EQ(d.step(), 1);
	// Equal step sizes are required before the states can be compared, since both methods start
	// from the same point but must also cover the same interval.
	EXPECT_EQ(a.dt(), d.dt());
	for (unsigned int i = 0; i < n; ++i) {
		EXPECT_NEAR(a.m_y[i], d.m_y[i], 1e-6);
		EXPECT_NEAR(a.m_ydot[i], (a.m_y[i] - a.m_yn[i]) / a.dt(), 1e-9);
	}
	while (a.t() < 0.5)
		ASSERT_EQ(a.step(), 1);
	while (d.t() < 0.5)
		ASSERT_EQ(d.step(), 1);
	// Over the whole run the two integrators may choose different steps, so the bound is much
	// looser than after the first step.
	for (unsigned int i = 0; i < n; ++i)
		EXPECT_NEAR(a.m_y[i], d.m_y[i], 2e-3);
	// Each iteration comes with its own set-up here, in contrast to modified Newton, where one
	// matrix serves several steps.
	EXPECT_EQ(a.m_statNumNewtonIters, a.m_statNumLESSetups);
}
