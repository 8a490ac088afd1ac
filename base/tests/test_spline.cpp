/*
 * Exercises the linear spline through its public interface: evaluation inside and outside the
 * point range, direct index lookup against the search, cleaning and checking of points, text and
 * binary forms, and adaptive generation from a function. A shared fixture diverts the global
 * message handler into a recording one, so that warnings and progress texts can be compared
 * literally. Splines are mostly built by a small helper around setValues, and settings are changed
 * only afterwards, because setValues resets them. Failure tests look both at the exception and at
 * the state in which the spline is left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_LinearSpline.h"
#include "ZEP_MessageHandler.h"
#include "ZEP_MessageHandlerRegistry.h"

using ZEP::LinearSpline;

namespace {

// Keeps messages in memory instead of printing them. The three vectors grow together, so one index
// describes one message, but only as long as none of them is cleared alone.
class CaptureHandler : public ZEP::MessageHandler {
public:
	void msg(const std::string & message, ZEP::msg_type_t type, const char * functionId, int /*verbosity*/) override {
		m_messages.push_back(message);
		m_types.push_back(type);
		// A null id is stored as empty text, because building a std::string from a null pointer is
		// undefined.
		m_ids.push_back(functionId ? functionId : "");
	}
	std::vector<std::string>		m_messages;
	std::vector<ZEP::msg_type_t>	m_types;
	std::vector<std::string>		m_ids;
};

// gtest creates a new fixture object for each test, so the recorded messages always start out
// empty.
class SplineTest : public ::testing::Test {
protected:
	void SetUp() override { ZEP::MessageHandlerRegistry::instance().setMessageHandler(&m_handler); }
	// The registry was given the address of a member, so it has to be switched back before the
	// fixture is destroyed, else it would keep a dangling pointer.
	void TearDown() override { ZEP::MessageHandlerRegistry::instance().setDefaultMsgHandler(); }
	CaptureHandler m_handler;
};

// Passes on any exception of setValues, and duplicate x values are removed on the way, so the
// result may hold fewer points than were passed in.
LinearSpline makeSpline(const std::vector<double> & x, const std::vector<double> & y) {
	LinearSpline s;
	s.setValues(x, y);
	return s;
}

// Linear interpolation reproduces this function exactly, so a generator has nothing to refine.
struct Line : public ZEP::ScalarFunction {
	double operator()(double x) const override { return 2*x + 1; }
};

// The offset 2 keeps the values between 1 and 3, so a relative tolerance never shrinks to zero.
// The counter is mutable because the call operator is const.
struct Curve : public ZEP::ScalarFunction {
	double operator()(double x) const override { ++m_calls; return std::sin(x) + 2; }
	mutable unsigned int m_calls = 0;
};

} // namespace


TEST_F(SplineTest, InterpolationAndExtrapolationTable) {
	struct Case { double x; double constant; double linear; double step; };
	// The slope is 100/10 = 10 everywhere, so linear extrapolation gives -10 at -1 and 110 at 11,
	// while constant extrapolation stays at 0 and 100.
	const Case cases[] = {
		{ -1,   0, -10,   0 },
		{  0,   0,   0,   0 },
		{  2.5, 25,  25,  0 },
		{  5,  50,  50,   0 },
		{ 10, 100, 100, 100 },
		{ 11, 100, 110, 100 },
	};
	LinearSpline s = makeSpline({0, 10}, {0, 100});
	ASSERT_TRUE(s.valid());
	for (const Case & c : cases) {
		SCOPED_TRACE(c.x);
		s.m_extrapolation = LinearSpline::EXTRAPOLATION_CONSTANT;
		EXPECT_DOUBLE_EQ(s.value(c.x), c.constant);
		s.m_extrapolation = LinearSpline::EXTRAPOLATION_LINEAR;
		EXPECT_DOUBLE_EQ(s.value(c.x), c.linear);
		// Linear extrapolation is still switched on here; the step lookup holds the end values all
		// the same, e.g. 0 at -1.
		EXPECT_DOUBLE_EQ(s.nonInterpolatedValue(c.x), c.step);
		EXPECT_DOUBLE_EQ(s.slope(c.x), 10);
	}
}


TEST_F(SplineTest, PointsGiveTheirOwnValuesAndStepsHold) {
	LinearSpline s = makeSpline({0, 1, 3, 7}, {5, -1, 2, 2.5});
	const double xs[] = {0, 1, 3, 7};
	const double ys[] = {5, -1, 2, 2.5};
	for (int i = 0; i < 4; ++i) {
		// Compared exactly: at a given point the stored value must come back without any rounding
		// from the interpolation.
		EXPECT_EQ(s.value(xs[i]), ys[i]);
		EXPECT_EQ(s.nonInterpolatedValue(xs[i]), ys[i]);
	}
	// 2.9 still belongs to the step that starts at x = 1, hence -1. Outside the range the first or
	// last value is held.
	EXPECT_EQ(s.nonInterpolatedValue(2.9), -1);
	EXPECT_EQ(s.nonInterpolatedValue(-5), 5);
	EXPECT_EQ(s.nonInterpolatedValue(8), 2.5);
	// slopes: intervals closed on the right, first slope also before the first point
	EXPECT_DOUBLE_EQ(s.slope(-1), -6);
	// x = 1 belongs to the interval on its left, (-1 - 5)/1 = -6, and just behind it (2 + 1)/2 =
	// 1.5 applies. The step lookup does it the other way round: there a point opens its own
	// interval.
	EXPECT_DOUBLE_EQ(s.slope(1), -6);
	EXPECT_DOUBLE_EQ(s.slope(1.5), 1.5);
	EXPECT_DOUBLE_EQ(s.slope(3), 1.5);
	EXPECT_DOUBLE_EQ(s.slope(5), 0.125);
	EXPECT_DOUBLE_EQ(s.slope(100), 0.125);
}


TEST_F(SplineTest, SinglePointAndEmptySpline) {
	// One point has no interval and so no slope; even linear extrapolation then gives the same
	// value everywhere.
	LinearSpline s = makeSpline({3}, {7});
	s.m_extrapolation = LinearSpline::EXTRAPOLATION_LINEAR;
	for (double x : {-100.0, 3.0, 100.0}) {
		EXPECT_EQ(s.value(x), 7);
		EXPECT_EQ(s.nonInterpolatedValue(x), 7);
		EXPECT_EQ(s.slope(x), 0);
	}
	// A spline without points evaluates to 0, but asking it for a slope is an error.
	LinearSpline empty;
	EXPECT_FALSE(empty.valid());
	EXPECT_EQ(empty.value(1), 0);
	EXPECT_EQ(empty.nonInterpolatedValue(1), 0);
	EXPECT_THROW(empty.slope(1), ZEP::Exception);
	try {
		empty.slope(1);
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Linear spline not properly initialized!");
		EXPECT_STREQ(ex.location(), "[LinearSpline::value]");
	}
}


TEST_F(SplineTest, EquidistantLookupMatchesBinarySearch) {
	std::vector<double> x, y;
	for (int i = 0; i < 50; ++i) {
		// The 50 points run from -10 to 14.5. Multiples of 0.5 are exact in binary, so step and
		// offset describe the grid without rounding.
		x.push_back(-10 + 0.5*i);
		y.push_back(std::cos(0.3*i)*i);
	}
	for (int mode = 0; mode < 2; ++mode) {
		LinearSpline plain = makeSpline(x, y);
		LinearSpline equi = makeSpline(x, y);
		plain.m_extrapolation = equi.m_extrapolation = static_cast<LinearSpline::ExtrapolationMode>(mode);
		// Step and offset must be set after the values, since setValues resets the settings. The
		// other spline keeps the defaults and serves as reference.
		equi.m_equidistantStep = 0.5;
		equi.m_equidistantOffset = -10;
		// 0.173 does not divide the step, so the samples fall on changing positions within the
		// intervals, and they reach beyond both ends.
		for (double v = -12; v < 17; v += 0.173)
			EXPECT_NEAR(equi.value(v), plain.value(v), 1e-12) << v;
		for (double xv : x) {
			EXPECT_NEAR(equi.value(xv), plain.value(xv), 1e-12) << xv;
			EXPECT_EQ(equi.nonInterpolatedValue(xv), plain.nonInterpolatedValue(xv)) << xv;
			EXPECT_EQ(equi.slope(xv), plain.slope(xv)) << xv;
		}
		for (double v = -12; v < 17; v += 0.173) {
			// Exact equality is meant: step value and slope are taken per interval, so a lookup
			// that is off by one interval shows up at once.
			EXPECT_EQ(equi.nonInterpolatedValue(v), plain.nonInterpolatedValue(v)) << v;
			EXPECT_EQ(equi.slope(v), plain.slope(v)) << v;
		}
		const double nan = std::numeric_limits<double>::quiet_NaN();
		EXPECT_EQ(std::isnan(equi.value(nan)), std::isnan(plain.value(nan)));
	}
}


TEST_F(SplineTest, EquidistantStepValuesAtRoundedPoints) {
	// x values that are sums of a decimal step: the index quotient rounds either way
	std::vector<double> x, y;
	for (int i = 0; i < 200; ++i) {
		// 0.1 has no exact binary form. For i = 2 the sum is 0.30000000000000004, and (x -
		// 0.1)/0.1 gives slightly more than 2; a quotient slightly below i would be truncated to i
		// - 1.
		x.push_back(0.1 + i*0.1);
		y.push_back(i);
	}
	LinearSpline plain = makeSpline(x, y);
	LinearSpline equi = makeSpline(x, y);
	equi.m_equidistantStep = 0.1;
	equi.m_equidistantOffset = 0.1;
	for (std::size_t i = 0; i < x.size(); ++i) {
		// The y value is the index itself, so a failure tells directly which interval was picked.
		EXPECT_EQ(equi.nonInterpolatedValue(x[i]), y[i]) << i;
		EXPECT_EQ(equi.slope(x[i]), plain.slope(x[i])) << i;
		// The largest double below a point must still fall into the interval before it. Correcting
		// the index with a tolerance would break this.
		EXPECT_EQ(equi.nonInterpolatedValue(std::nextafter(x[i], -1.0)), plain.nonInterpolatedValue(std::nextafter(x[i], -1.0))) << i;
	}
}


TEST_F(SplineTest, DuplicateXValuesAreRemovedWithWarnings) {
	// Of equal x values the first one keeps its y: 5 stays and 6 is dropped. One message names the
	// value, another gives the total.
	LinearSpline s = makeSpline({1, 1, 2}, {5, 6, 7});
	EXPECT_EQ(s.x(), (std::vector<double>{1, 2}));
	EXPECT_EQ(s.y(), (std::vector<double>{5, 7}));
	ASSERT_EQ(m_handler.m_messages.size(), 2u);
	EXPECT_EQ(m_handler.m_messages[0], "Duplicate x-value 1 found (and skipped).");
	EXPECT_EQ(m_handler.m_messages[1], "Skipped a total of 1 values because of duplicate x-values.");
	EXPECT_EQ(m_handler.m_types[0], ZEP::MT_WARNING);
	EXPECT_EQ(m_handler.m_ids[0], "[LinearSpline::eliminateConsecutive]");

	// Only the messages are cleared. Types and ids still hold the entries of the first spline, so
	// they no longer match by index.
	m_handler.m_messages.clear();
	// At the end of the table the last y wins instead: 7 replaces 6, so the spline ends on the
	// last value given, and an extra message reports it.
	s = makeSpline({1, 2, 2}, {5, 6, 7});
	EXPECT_EQ(s.x(), (std::vector<double>{1, 2}));
	EXPECT_EQ(s.y(), (std::vector<double>{5, 7}));
	ASSERT_EQ(m_handler.m_messages.size(), 3u);
	EXPECT_EQ(m_handler.m_messages[0], "Duplicate x-value 2 found (and skipped).");
	EXPECT_EQ(m_handler.m_messages[1], "Duplicate x-value found at the end. End y value 7 copied to the new spline (old y value: 6.");
	EXPECT_EQ(m_handler.m_messages[2], "Skipped a total of 1 values because of duplicate x-values.");

	// several duplicates of one value are reported once and counted
	m_handler.m_messages.clear();
	s = makeSpline({0, 1, 1, 1, 3}, {0, 1, 2, 3, 4});
	EXPECT_EQ(s.x(), (std::vector<double>{0, 1, 3}));
	ASSERT_EQ(m_handler.m_messages.size(), 2u);
	EXPECT_EQ(m_handler.m_messages[1], "Skipped a total of 2 values because of duplicate x-values.");
}


TEST_F(SplineTest, SetValuesErrors) {
	LinearSpline s;
	s.m_extrapolation = LinearSpline::EXTRAPOLATION_LINEAR;
	try {
		s.setValues({1, 2}, {1});
		// Reached only when nothing was thrown; FAIL then leaves the test function.
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "X and Y vector size mismatch.");
		EXPECT_STREQ(ex.location(), "[LinearSpline::setValues]");
	}
	try {
		s.setValues({}, {});
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Input vectors are empty.");
	}
	try {
		// The index names the left point of the offending pair: x[1] = 2 is followed by 1.
		s.setValues({0, 2, 1}, {1, 2, 3});
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Error generating spline for linear interpolation: "
					 "X values are not strictly monotonic increasing (at position/index 1).");
	}
	// the new points stay, the settings are reset, the spline is not valid
	EXPECT_EQ(s.size(), 3u);
	EXPECT_FALSE(s.valid());
	EXPECT_EQ(s.m_extrapolation, LinearSpline::EXTRAPOLATION_CONSTANT);
	EXPECT_TRUE(s.slopes().empty());
	// NaN x values are refused as well
	EXPECT_THROW(s.setValues({0, std::nan(""), 2}, {1, 2, 3}), ZEP::Exception);
}


TEST_F(SplineTest, ReadFromTexts) {
	LinearSpline s;
	s.m_extrapolation = LinearSpline::EXTRAPOLATION_LINEAR;
	std::string err;
	ASSERT_TRUE(s.read("0 1\t2", "10 20 40", &err));
	EXPECT_EQ(s.m_extrapolation, LinearSpline::EXTRAPOLATION_LINEAR); // kept by read
	EXPECT_DOUBLE_EQ(s.value(1.5), 30);

	// With an error pointer, failures are returned as false plus a text. The counts are compared
	// before anything is taken over, so the old points survive.
	EXPECT_FALSE(s.read("1 2 3", "4 5", &err));
	EXPECT_EQ(err, "Number of x [3] and y [2] values differs!");
	EXPECT_EQ(s.size(), 3u); // unchanged
	EXPECT_TRUE(s.valid());
	EXPECT_FALSE(s.read("", "4 5", &err));
	EXPECT_EQ(err, "Missing data to read!");
	EXPECT_FALSE(s.read("1 2 3", "4 5", nullptr));

	// Here the counts match and only the order is wrong; unlike the mismatch above, this costs the
	// spline its validity.
	EXPECT_FALSE(s.read("3 2", "4 5", &err));
	EXPECT_EQ(err, "X values are not strictly monotonic increasing (at position/index 0).");
	EXPECT_FALSE(s.valid());

	try {
		// Without the third argument the same mismatch throws, whereas the explicit null above
		// only returned false.
		s.read("1 2 3", "4 5");
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Number of x [3] and y [2] values differs!");
		EXPECT_STREQ(ex.location(), "[LinearSpline::read]");
	}
	// invalid numbers: the conversion's exception passes through
	EXPECT_THROW(s.read("1 x", "1 2", &err), ZEP::Exception);
}


TEST_F(SplineTest, WriteAndReadBackTextForm) {
	LinearSpline s = makeSpline({0, 10, 12.3456789}, {0, 100, -1});
	std::ostringstream out;
	s.write(out, 2);
	const std::string pad(14, ' ');
	// Each line starts with two blanks and each value fills 17 characters: "10" plus 15 blanks,
	// "12.3457" plus 10.
	EXPECT_EQ(out.str(),
			  "  0" + std::string(16, ' ') + "10" + std::string(15, ' ') + "12.3457" + std::string(10, ' ') + "\n"
			  "  0" + std::string(16, ' ') + "100" + std::string(14, ' ') + "-1" + std::string(15, ' ') + "\n");
	std::istringstream in(out.str());
	LinearSpline r;
	std::string err;
	ASSERT_TRUE(r.read(in, &err)) << err;
	EXPECT_EQ(r.x(), (std::vector<double>{0, 10, 12.3457})); // six significant digits
	EXPECT_EQ(r.y(), s.y());
}


TEST_F(SplineTest, BinaryFormRoundTripAndLimit) {
	LinearSpline s = makeSpline({0, 1.5, 3}, {2, 4, 8});
	std::stringstream buf;
	s.writeBinary(buf);
	// Two counts of 4 bytes and six doubles of 8 bytes make 56 bytes.
	EXPECT_EQ(buf.str().size(), 2*4 + 6*8u);
	LinearSpline r;
	r.readBinary(buf);
	EXPECT_EQ(r.x(), s.x());
	EXPECT_EQ(r.y(), s.y());
	EXPECT_FALSE(r.valid()); // makeSpline is the caller's job
	std::string err;
	EXPECT_TRUE(r.makeSpline(err));

	// Builds a table with n zero x values and no y values, in the byte order of the host.
	auto binaryOfCount = [](std::uint32_t n) {
		std::string data(reinterpret_cast<const char *>(&n), 4);
		data += std::string(n*8, '\0');
		std::uint32_t zero = 0;
		data += std::string(reinterpret_cast<const char *>(&zero), 4);
		return data;
	};
	std::istringstream ok(binaryOfCount(10000));
	EXPECT_NO_THROW(r.readBinary(ok));
	EXPECT_EQ(r.x().size(), 10000u);
	// The data is complete, so it is the limit of 10000 that refuses it and not a short read.
	std::istringstream tooMany(binaryOfCount(10001));
	EXPECT_THROW(r.readBinary(tooMany), ZEP::Exception);
	std::istringstream truncated(std::string("\x02\x00", 2));
	EXPECT_THROW(r.readBinary(truncated), ZEP::Exception);
	// a table of mismatched lengths after readBinary is evaluated without reading past the end
	std::uint32_t two = 2, one = 1;
	// Both numbers are written as x values but only the first one as y, which gives the lengths 2
	// and 1.
	double vals[2] = {0, 1};
	std::string data(reinterpret_cast<const char *>(&two), 4);
	data += std::string(reinterpret_cast<const char *>(vals), 16);
	data += std::string(reinterpret_cast<const char *>(&one), 4);
	data += std::string(reinterpret_cast<const char *>(vals), 8);
	std::istringstream mismatched(data);
	LinearSpline m;
	m.readBinary(mismatched);
	EXPECT_EQ(m.value(0.5), 0);
	EXPECT_FALSE(m.makeSpline(err));
	EXPECT_EQ(err, "Invalid vector dimensions.");
}


TEST_F(SplineTest, GenerateStraightLineStopsAfterTwoPasses) {
	LinearSpline s;
	Line f;
	// False means the generation ended without hitting the point limit. Three evaluations cover
	// both ends and one trial point; the line runs through it, so no point is added, and the next
	// pass finds nothing left to refine.
	EXPECT_FALSE(s.generate(f, 0, 10, 1e-6, 1e-6, 100, false));
	EXPECT_EQ(s.x(), (std::vector<double>{0, 10}));
	EXPECT_EQ(s.y(), (std::vector<double>{1, 21}));
	// progress: start, then (report + size) per pass
	std::vector<std::string> expected = {
		"Starting spline generation with 2 points, reltol = 1e-06, abstol = 1e-06.\n",
		"  Intervals refined = 1, max abs. error = 1e-06, fEvals = 3, current spline size of 2",
		" [2]\n",
		"  Intervals refined = 0, max abs. error = 1e-06, fEvals = 3, current spline size of 2",
		" [2]\n",
	};
	EXPECT_EQ(m_handler.m_messages, expected);
	EXPECT_EQ(m_handler.m_types[0], ZEP::MT_PROGRESS);
	EXPECT_EQ(m_handler.m_ids[0], "[LinearSplineGenerator::generate]");
}


TEST_F(SplineTest, GenerateCurveMeetsTolerance) {
	LinearSpline s;
	Curve f;
	const double absTol = 1e-4, relTol = 1e-4;
	EXPECT_FALSE(s.generate(f, 0, 6, absTol, relTol, 10000, false));
	std::string err;
	ASSERT_TRUE(s.makeSpline(err)) << err;
	EXPECT_GT(s.size(), 10u);
	EXPECT_LT(s.size(), 1000u);
	double maxErr = 0;
	for (double x = 0; x <= 6; x += 0.001)
		maxErr = std::max(maxErr, std::fabs(s.value(x) - f(x)));
	// The function is at most 3, so the tolerance amounts to 1e-4 + 3e-4 at most; the factor 4
	// leaves room because errors are sampled much more densely here.
	EXPECT_LT(maxErr, 4*(absTol + 3*relTol));

	// the point limit stops the refinement
	LinearSpline limited;
	// True reports that the limit stopped the work. The limit is no hard cap: the spline ends up
	// with more than 20 points.
	EXPECT_TRUE(limited.generate(f, 0, 6, 1e-9, 0, 20, false));
	EXPECT_GT(limited.size(), 20u);

	// existing points widen the interval and are used as start
	LinearSpline existing = makeSpline({-1, 0, 1}, {f(-1), f(0), f(1)});
	f.m_calls = 0;
	// The requested interval 0 to 0.5 lies within the existing points, so the result still spans
	// -1 to 1.
	existing.generate(f, 0, 0.5, absTol, relTol, 10000, true);
	EXPECT_EQ(existing.x().front(), -1);
	EXPECT_EQ(existing.x().back(), 1);
	EXPECT_GT(existing.size(), 3u);
}


TEST_F(SplineTest, GenerateErrorsLeaveSplineUnchanged) {
	LinearSpline s = makeSpline({0, 1}, {3, 4});
	Line f;
	try {
		LinearSpline e;
		// Equal bounds leave no interval when no existing points are used.
		e.generate(f, 2, 2, 1e-3, 0, 10, false);
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Invalid interval (xMin must be < than xMax)!");
		EXPECT_STREQ(ex.location(), "[LinearSplineGenerator::generate]");
	}
	struct Step : public ZEP::ScalarFunction {
		double operator()(double x) const override { return x < 0.3 ? 0 : 1; }
	} step;
	// a jump is bracketed ever more narrowly until the interval is too small to split
	LinearSpline j;
	// No tolerance can be met across the jump, yet the result is neither an exception nor a hit
	// limit.
	EXPECT_FALSE(j.generate(step, 0, 1, 1e-3, 0, 100000, false));
	double narrowest = 1;
	for (std::size_t i = 0; i + 1 < j.size(); ++i)
		if (j.x()[i] < 0.3 && j.x()[i+1] >= 0.3)
			narrowest = j.x()[i+1] - j.x()[i];
	EXPECT_LT(narrowest, 1e-10);
	// Narrowing 1 to below 1e-10 takes more than 30 halvings, so a size below 10 proves that
	// intermediate points were removed.
	EXPECT_LT(j.size(), 10u); // flat parts are thinned out
	// an interval that cannot be halved any more is an error, the spline keeps its points
	LinearSpline tiny = makeSpline({1, std::nextafter(1.0, 2.0)}, {0, 1});
	try {
		tiny.generate(step, 1, 1, 1e-3, 0, 100, true);
		FAIL();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_STREQ(ex.what(), "Division by zero while adding spline points!");
	}
	EXPECT_EQ(tiny.size(), 2u);
	EXPECT_EQ(s.x(), (std::vector<double>{0, 1}));
}


TEST_F(SplineTest, CopyAndSwapKeepEveryField) {
	LinearSpline a = makeSpline({0, 1}, {0, 1});
	// Both settings are moved away from their defaults, so a copy or swap that forgets one is
	// noticed.
	a.m_extrapolation = LinearSpline::EXTRAPOLATION_LINEAR;
	a.m_equidistantStep = 1;
	LinearSpline b = makeSpline({5, 6, 7}, {1, 1, 1});
	LinearSpline c(a);
	EXPECT_EQ(c.x(), a.x());
	EXPECT_EQ(c.m_equidistantStep, 1);
	EXPECT_TRUE(c.valid());
	a.swap(b);
	EXPECT_EQ(a.size(), 3u);
	EXPECT_EQ(a.m_extrapolation, LinearSpline::EXTRAPOLATION_CONSTANT);
	EXPECT_EQ(b.m_equidistantStep, 1);
	EXPECT_EQ(b.m_extrapolation, LinearSpline::EXTRAPOLATION_LINEAR);
	// Clearing drops the settings along with the points.
	b.clear();
	EXPECT_EQ(b.size(), 0u);
	EXPECT_FALSE(b.valid());
	EXPECT_EQ(b.m_equidistantStep, 0);
}
