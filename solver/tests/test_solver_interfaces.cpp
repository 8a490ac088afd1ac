// Model contract defaults, output scheduling, vector kernels and timing counters.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ZEP_Time.h"

#include "VELOX_FMUModelInterface.h"
#include "VELOX_IntegratorErrorControlled.h"
#include "VELOX_LESInterface.h"
#include "VELOX_ModelInterface.h"
#include "VELOX_OutputScheduler.h"
#include "VELOX_PrecondInterface.h"
#include "VELOX_SolverUtils.h"
#include "VELOX_TimingCounters.h"
#include "VELOX_VectorKernels.h"

namespace {

/*! Implements only what a model must. */
class MinimalModel : public VELOX::ModelInterface {
public:
	// The size matches the two entries of m_y0 and the two that ydot() writes; a larger n() needs
	// both extended.
	unsigned int n() const override { return 2; }
	const double * y0() const override { return m_y0; }
	double t0() const override { return 0; }
	double dt0() const override { return 1; }
	double tEnd() const override { return 10; }
	CalculationResult setTime(double t) override { m_t = t; return CALCULATION_SUCCESS; }
	double t() const override { return m_t; }
	CalculationResult setY(const double *) override { return CALCULATION_SUCCESS; }
	CalculationResult ydot(double * yd) override { yd[0] = yd[1] = 0; return CALCULATION_SUCCESS; }
	double m_y0[2] = { 1, 2 };
	double m_t = 0;
};

class MinimalFMU : public VELOX::FMUModelInterface {
public:
	// With this override the class can be instantiated, while the getters keep the base behaviour
	// that the ComponentInterfaces test checks.
	void completedIntegratorStep(double, const double *) override {}
};

class MinimalLES : public VELOX::LESInterface {
public:
	void init(VELOX::ModelInterface *, VELOX::IntegratorInterface *, VELOX::PrecondInterface *,
			  VELOX::JacobianInterface *) override {}
	void setup(const double *, const double *, const double *, double) override {}
	void solve(double *) override {}
	void updateSUNDIALSStatistics() override {}
};

class MinimalIntegrator : public VELOX::IntegratorErrorControlled {
public:
	const char * identifier() const override { return "none"; }
	void init(VELOX::ModelInterface *, double, const double *, VELOX::LESInterface *, VELOX::PrecondInterface *,
			  VELOX::JacobianInterface *) override {}
	int step() override { return 1; }
	double t() const override { return 0; }
	double dt() const override { return 0; }
	const double * yOut(double) const override { return nullptr; }
};

} // namespace

// The expected time is the next full hour strictly after t, so 3600 gives 7200. A t just short of
// the hour counts as having reached it: -1e-6 yields 3600 rather than 0, whereas 3599.99999, which
// is 1e-5 short, still yields 3600. Below zero the result also moves towards later times, as
// -3600.5 gives -3600.
TEST(OutputScheduler, DefaultHourlyGrid) {
	struct Case { double t; double next; };
	const Case cases[] = {
		{ 0, 3600 }, { 3599.99999, 3600 }, { -1, 0 }, { -1e-6, 3600 }, { 3600, 7200 }, { 1800, 3600 },
		{ 7199.5, 7200 }, { -3600.5, -3600 }, { -3600, 0 }, { 31536000, 31539600 },
	};
	VELOX::OutputScheduler s;
	for (const Case & c : cases)
		EXPECT_DOUBLE_EQ(s.nextOutputTime(c.t), c.next) << "t = " << c.t;
}

// Each default hook is called on a model that overrides none of them, so a changed default shows
// up here.
TEST(ModelInterface, DefaultHooks) {
	MinimalModel m;
	EXPECT_EQ(m.lesInterface(), nullptr);
	EXPECT_EQ(m.integratorInterface(), nullptr);
	EXPECT_EQ(m.preconditionerInterface(), nullptr);
	EXPECT_EQ(m.jacobianInterface(), nullptr);
	EXPECT_EQ(m.outputScheduler(), nullptr);
	EXPECT_FALSE(m.hasErrorWeightsFunction());
	// The -7 entries act as markers: the refused call must report the error and leave w[0] as it
	// was.
	double w[2] = { -7, -7 };
	EXPECT_EQ(m.calculateErrorWeights(m.y0(), w), VELOX::ModelInterface::CALCULATION_UNRECOVERABLE_ERROR);
	EXPECT_EQ(w[0], -7);
	EXPECT_EQ(m.serializationSize(), 0u);
	// A serialization size of 0 has to agree with the two calls: after both, p must still point to
	// the start of buf.
	char buf[4];
	void * p = buf;
	m.serialize(p);
	m.deserialize(p);
	EXPECT_EQ(p, static_cast<void *>(buf));
	// No expectation follows these four calls; they pass by returning without an exception, the
	// first one even with a null second argument.
	m.writeMetrics(1.0, nullptr);
	m.cacheOutputs(0, m.y0());
	m.stepCompleted(0, m.y0());
	m.flushOutputs();
	// The second time is 40 days, 7 hours and 61 seconds, which carries into the minutes as
	// 07:01:01.
	for (double t : { 0.0, 3600.0*24*40 + 7*3600 + 61.0 })
		EXPECT_EQ(m.simTime2DateTimeString(t), ZEP::Time(0, t).toShortDateFormat());
	// Pins the enumerators to their numbers, so that reordering them fails here.
	EXPECT_EQ(VELOX::ModelInterface::CALCULATION_SUCCESS, 0);
	EXPECT_EQ(VELOX::ModelInterface::CALCULATION_RECOVERABLE_ERROR, 1);
	EXPECT_EQ(VELOX::ModelInterface::CALCULATION_UNRECOVERABLE_ERROR, 2);
}

TEST(ComponentInterfaces, Defaults) {
	MinimalFMU f;
	// Starting from null proves that getString() assigns the pointer. The ASSERT ends the test if
	// it does not.
	const char * s = nullptr;
	f.getString(3, s);
	ASSERT_NE(s, nullptr);
	EXPECT_STREQ(s, "");
	// The numeric and boolean getters must leave the caller's variable alone. Values other than
	// zero and false are used so that an overwrite with a cleared value would be noticed.
	double d = 4.5;
	f.getReal(1, d);
	EXPECT_EQ(d, 4.5);
	int i = 3;
	f.getInteger(1, i);
	EXPECT_EQ(i, 3);
	bool b = true;
	f.getBoolean(1, b);
	EXPECT_TRUE(b);

	// init() is not called first, so the checks below read what construction alone has set.
	MinimalLES les;
	EXPECT_EQ(les.m_statNumRHSEvals, 0u);
	EXPECT_EQ(les.m_model, nullptr);
	EXPECT_EQ(les.m_integrator, nullptr);
	EXPECT_EQ(les.m_statsFileStream, nullptr);
	EXPECT_DOUBLE_EQ(les.m_relToldY, 1e-7);
	EXPECT_DOUBLE_EQ(les.m_absToldY, 1e-8);
	EXPECT_EQ(les.serializationSize(), 0u);

	MinimalIntegrator integ;
	EXPECT_DOUBLE_EQ(integ.m_relTol, 1e-5);
	EXPECT_DOUBLE_EQ(integ.m_absTol, 1e-6);
	EXPECT_TRUE(integ.m_absTolVec.empty());
	EXPECT_EQ(integ.m_stopTime, 0.0);
	EXPECT_EQ(integ.serializationSize(), 0u);

	// PRECOND_BOTH equals the sum of left and right, 1 + 2 = 3, so changing one number breaks that
	// relation.
	EXPECT_EQ(VELOX::PrecondInterface::PRECOND_NONE, 0);
	EXPECT_EQ(VELOX::PrecondInterface::PRECOND_LEFT, 1);
	EXPECT_EQ(VELOX::PrecondInterface::PRECOND_RIGHT, 2);
	EXPECT_EQ(VELOX::PrecondInterface::PRECOND_BOTH, 3);
}

// Every kernel runs against a plain loop with exact comparison, so even a different rounding
// fails. The sizes lie around multiples of 8: 7, 8 and 9 surround one block, 17 is two blocks plus
// one element, and 0 must write nothing.
TEST(VectorKernels, EqualPlainLoopsForAllRemainders) {
	for (unsigned int n : { 0u, 1u, 7u, 8u, 9u, 17u, 64u }) {
		const unsigned int pad = 3; // guard elements behind n must stay untouched
		std::vector<double> x(n + pad), y(n + pad), z(n + pad);
		for (unsigned int i = 0; i < n + pad; ++i) {
			x[i] = 0.5*i - 3;
			y[i] = 1.0/(i + 1);
			// The double constant makes this a floating-point subtraction; in unsigned arithmetic
			// the result would wrap around for i above 2.
			z[i] = 2.0 - i;
		}
		// Overwrites the last three entries of z after the general fill. Since r and ref are both
		// copied from z, each comparison of the whole vectors covers these entries as well.
		const double G = 1234.5;
		for (unsigned int i = n; i < n + pad; ++i)
			z[i] = G;
		// Needed for vector_fill, whose result is checked element by element and not against a
		// full reference vector.
		auto guardOk = [&](const std::vector<double> & v) {
			for (unsigned int i = n; i < n + pad; ++i)
				if (v[i] != G)
					return false;
			return true;
		};
		// r receives the kernel's output and ref the loop's. Both restart from z before each
		// kernel, so no result carries over into the next check.
		std::vector<double> r = z, ref = z;

		vector_copy(n, x.data(), r.data());
		for (unsigned int i = 0; i < n; ++i) ref[i] = x[i];
		EXPECT_EQ(r, ref) << "copy n=" << n;

		r = z; ref = z;
		vector_scale(n, x.data(), r.data(), -2.5);
		for (unsigned int i = 0; i < n; ++i) ref[i] = -2.5*x[i];
		EXPECT_EQ(r, ref) << "scale n=" << n;

		r = z; ref = z;
		vector_scale_by(n, r.data(), 3.0);
		for (unsigned int i = 0; i < n; ++i) ref[i] = 3.0*z[i];
		EXPECT_EQ(r, ref) << "scale_by n=" << n;

		// The factors 1 and -1 need no real multiplication, whereas 0.3 does; all three must match
		// the loop exactly.
		for (double a : { 1.0, -1.0, 0.3 }) {
			r = z; ref = z;
			vector_add(n, x.data(), r.data(), a);
			for (unsigned int i = 0; i < n; ++i) ref[i] = (a == 1.0) ? z[i] + x[i] : z[i] + a*x[i];
			EXPECT_EQ(r, ref) << "add a=" << a << " n=" << n;
		}
		// Multiplying by -1.0 is exact, so adding with that factor must equal a plain subtraction
		// bit for bit.
		r = z; ref = z;
		vector_add(n, x.data(), r.data(), -1.0);
		for (unsigned int i = 0; i < n; ++i) ref[i] = z[i] - x[i];
		EXPECT_EQ(r, ref);

		r = z; ref = z;
		vector_sub(n, x.data(), r.data());
		for (unsigned int i = 0; i < n; ++i) ref[i] = z[i] - x[i];
		EXPECT_EQ(r, ref) << "sub n=" << n;

		r = z; ref = z;
		vector_linear_sum(n, x.data(), y.data(), r.data(), 2.0, -0.5);
		for (unsigned int i = 0; i < n; ++i) ref[i] = 2.0*x[i] - 0.5*y[i];
		EXPECT_EQ(r, ref) << "linear_sum n=" << n;

		// written array aliasing a read one
		std::vector<double> xa = x, refa = x;
		// The output is also the first input. The reference reads the untouched x, because xa
		// already holds the results by then.
		vector_linear_sum(n, xa.data(), y.data(), xa.data(), 1.5, 2.0);
		for (unsigned int i = 0; i < n; ++i) refa[i] = 1.5*x[i] + 2.0*y[i];
		EXPECT_EQ(xa, refa);

		r = z;
		vector_fill(static_cast<int>(n), r.data(), 9.0);
		for (unsigned int i = 0; i < n; ++i) EXPECT_EQ(r[i], 9.0);
		EXPECT_TRUE(guardOk(r));
		// The entries from n on must keep 77, which the loop below checks together with the filled
		// part.
		std::vector<unsigned int> u(n + pad, 77u);
		vectorUInt_fill(static_cast<int>(n), u.data(), 5u);
		for (unsigned int i = 0; i < n + pad; ++i)
			EXPECT_EQ(u[i], i < n ? 5u : 77u);
	}
	std::vector<double> v(4, 1.0);
	// The fill functions take a signed count, and a negative one must write nothing. Read as
	// unsigned, -3 would become 4294967293 elements.
	vector_fill(-3, v.data(), 0.0);
	std::vector<unsigned int> w(4, 1u);
	vectorUInt_fill(-1, w.data(), 0u);
	EXPECT_EQ(v, std::vector<double>(4, 1.0));
	EXPECT_EQ(w, std::vector<unsigned int>(4, 1u));
}

TEST(TimingCounters, IntervalsSumsAndReset) {
	const int IDX = 13; // a free counter
	TimerSetEnabled(1);
	TimerSumReset(IDX);
	TimerStart(IDX);
	// Starting sets the interval value to zero, and it stays there until the timer is stopped.
	EXPECT_EQ(TimerValue(IDX), 0.0);
	std::this_thread::sleep_for(std::chrono::milliseconds(30));
	TimerStop(IDX);
	const double first = TimerValue(IDX);
	// The lower bound allows 1 ms of difference between the sleep and the timer's clock; the wide
	// upper bound tolerates a busy machine.
	EXPECT_GE(first, 0.029);
	EXPECT_LT(first, 1.0);
	EXPECT_DOUBLE_EQ(TimerSum(IDX), first);
	TimerStart(IDX);
	std::this_thread::sleep_for(std::chrono::milliseconds(20));
	TimerStop(IDX);
	// The value covers just the latest interval, while the sum has gathered both.
	EXPECT_NEAR(TimerSum(IDX), first + TimerValue(IDX), 1e-12);
	const double last = TimerValue(IDX);
	// Resetting clears the sum but keeps the last interval's value.
	TimerSumReset(IDX);
	EXPECT_EQ(TimerSum(IDX), 0.0);
	EXPECT_EQ(TimerValue(IDX), last);
	// a start without a stop leaves the sum alone
	TimerStart(IDX);
	EXPECT_EQ(TimerSum(IDX), 0.0);
	// The new start has replaced the earlier interval's value with zero.
	EXPECT_EQ(TimerValue(IDX), 0.0);
	// The switch is shared by all tests in the process, and the next one expects to find it off.
	TimerSetEnabled(0);
}

TEST(TimingCounters, SwitchedOffByDefault) {
	const int IDX = 14; // a free counter
	// Holds in a shared process as long as earlier tests switch the timers off again at their end.
	EXPECT_EQ(TimersEnabled(), 0);
	TimerSumReset(IDX);
	TimerStart(IDX);
	std::this_thread::sleep_for(std::chrono::milliseconds(5));
	TimerStop(IDX);
	EXPECT_EQ(TimerSum(IDX), 0.0);
	EXPECT_EQ(TimerValue(IDX), 0.0);
	TimerSetEnabled(1);
	EXPECT_EQ(TimersEnabled(), 1);
	TimerStart(IDX);
	std::this_thread::sleep_for(std::chrono::milliseconds(5));
	TimerStop(IDX);
	EXPECT_GT(TimerSum(IDX), 0.0);
	TimerSetEnabled(0);
	// switched off, the sums keep what was measured
	const double sum = TimerSum(IDX);
	TimerStart(IDX);
	TimerStop(IDX);
	EXPECT_EQ(TimerSum(IDX), sum);
}

TEST(TimingCounters, PrintTimingsLayout) {
	// Clears the eleven counters behind the printed rows, 3 + 3 + 2 + 3. The tests above use 13
	// and 14, outside this range.
	for (int i = 0; i <= 10; ++i)
		TimerSumReset(i);
	// The whole text is captured and compared, so padding, blank lines and the form of a zero time
	// all count.
	testing::internal::CaptureStdout();
	PrintTimings();
	std::string out = testing::internal::GetCapturedStdout();
	EXPECT_EQ(out,
		"Integrator timings\n"
		"  Function evaluations called from integrator  : FEVAL                     = 0 s\n"
		"  Linear system setup                          : LS_SETUP                  = 0 s\n"
		"  Linear system solve                          : LS_SOLVE                  = 0 s\n"
		"\n"
		"Direct LES solver timings\n"
		"  Composition of Jacobian matrix df/dy (DQ)    : JACOBIAN_GENERATION       = 0 s\n"
		"  Factorization of system Jacobian M           : JACOBIAN_FACTORIZATION    = 0 s\n"
		"  Function evaluations for Jacobian generation : FEVAL_JACOBIAN_GENERATION = 0 s\n"
		"\n"
		"Iterative LES solver timings\n"
		"  Matrix-vector multiplications                : ATIMES                    = 0 s\n"
		"  Function evaluations during iterative solve  : FEVAL_LS_SOLVE            = 0 s\n"
		"\n"
		"Preconditioner timings\n"
		"  Preconditioner setup/generation              : PRE_SETUP                 = 0 s\n"
		"  Function evaluations during setup            : FEVAL_PRE_SETUP           = 0 s\n"
		"  Preconditioner solves                        : PRE_SOLVE                 = 0 s\n");
}


// The statistics rows are formatted without the stream; the files must read as before.
TEST(StatisticsRow, AsTheStreamManipulatorsWriteIt) {
	// Chosen for the edges of formatting: signed zero, values on both sides of 1e-5, the smallest
	// subnormal, 1e200 with its 201 digits before the point, infinities and NaN. Others probe
	// rounding: the number just above 0.5 must become 1 with no decimals, and 4.9999999e-11 and
	// 5e-11 lie around half a unit of the tenth decimal.
	const double values[] = {0, -0.0, 1, 3600, 31536000, 0.1, 2.5e-6, 9.999999e-6, 1e-5, 1.00000001e-5, 123456.78901234567,
							 -42.125, 1e-300, 4.9e-324, 1e22, 1e200, std::numeric_limits<double>::infinity(),
							 -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
							 std::nextafter(0.5, 1.0), 0.000000000049999999, 0.00000000005, 2.675e-5, 1.0e-5 / 3};
	for (double v : values) {
		for (int precision : {0, 4, 6, 8, 10}) {
			std::ostringstream fixed, scientific, step;
			fixed << std::right << std::fixed << std::setprecision(precision) << std::setw(25) << v;
			scientific << std::right << std::scientific << std::setprecision(precision) << std::setw(14) << v;
			// Small steps switch to scientific form with 8 digits. The limit itself stays fixed,
			// so 1e-5 with 4 decimals reads 0.0000. Negative values take the scientific branch
			// too, while NaN fails the comparison and goes to the fixed one.
			if (v < 1e-5)
				step << std::right << std::scientific << std::setprecision(8) << std::setw(14) << v;
			else
				step << std::right << std::fixed << std::setprecision(precision) << std::setw(14) << v;
			VELOX::StatisticsRow a, b, c;
			a.fixed(v, 25, precision);
			b.scientific(v, 14, precision);
			c.stepSize(v, 8, precision);
			// The text is built from pointer and length, so the check does not rely on a
			// terminating zero.
			EXPECT_EQ(std::string(a.data(), a.size()), fixed.str()) << v << " " << precision;
			EXPECT_EQ(std::string(b.data(), b.size()), scientific.str()) << v << " " << precision;
			EXPECT_EQ(std::string(c.data(), c.size()), step.str()) << v << " " << precision;
		}
	}
	// 1234567890 fills the width of 10 exactly. 98765432101 and -2147483648 take 11 characters and
	// must appear in full, since the width is a minimum.
	const long long counts[] = {0, 7, -7, 1234567890, 98765432101LL, -2147483648LL};
	std::ostringstream s;
	VELOX::StatisticsRow row;
	for (long long n : counts) {
		s << std::right << std::setw(10) << n << '\t';
		// Calls are chained and append to the same row, which ends up holding six numbers, each
		// followed by a tab.
		row.integer(n, 10).character('\t');
	}
	EXPECT_EQ(std::string(row.data(), row.size()), s.str());
	std::ostringstream out;
	row.writeTo(out);
	EXPECT_EQ(out.str(), s.str());
}
