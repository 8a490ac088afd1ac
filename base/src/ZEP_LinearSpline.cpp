/*
 * Keeps a table of x/y points and evaluates it as a piecewise linear curve or as a step function.
 * setValues() and read() drop consecutive duplicate x values and then run makeSpline(), which
 * checks the order and computes one slope per interval. readBinary() and generate() replace just x
 * and y, so makeSpline() has to follow them before the slopes fit the points. The evaluators find
 * the interval by binary search, or by direct indexing when the caller has set a step and offset
 * that match the table.
 */
#include "ZEP_LinearSpline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <istream>
#include <limits>
#include <ostream>
#include <utility>

#include "ZEP_Exception.h"
#include "ZEP_FormatString.h"
#include "ZEP_InputOutput.h"
#include "ZEP_StringUtils.h"
#include "ZEP_messages.h"

namespace ZEP {

namespace {

/*! Largest table that readBinary accepts. */
const unsigned int MAX_BINARY_POINTS = 10000;

// The layout is a 32-bit count followed by the raw doubles in host byte order; an empty vector is
// the count alone. With 8-byte doubles, three values take 4 + 24 = 28 bytes.
void writeVectorBinary(std::ostream & out, const std::vector<double> & vec) {
	std::uint32_t n = static_cast<std::uint32_t>(vec.size());
	out.write(reinterpret_cast<const char *>(&n), sizeof(n));
	if (n > 0)
		out.write(reinterpret_cast<const char *>(vec.data()), static_cast<std::streamsize>(n*sizeof(double)));
}

} // namespace


// A step of 0 turns direct indexing off, and the cleared valid flag makes slope() throw until
// makeSpline() succeeds.
LinearSpline::LinearSpline() :
	m_extrapolation(EXTRAPOLATION_CONSTANT),
	m_equidistantStep(0),
	m_equidistantOffset(0),
	m_isValid(false)
{
}


void LinearSpline::clear() {
	m_extrapolation = EXTRAPOLATION_CONSTANT;
	m_equidistantStep = 0;
	m_equidistantOffset = 0;
	m_xValues.clear();
	m_yValues.clear();
	m_slopes.clear();
	m_isValid = false;
}


void LinearSpline::swap(LinearSpline & other) {
	std::swap(m_extrapolation, other.m_extrapolation);
	std::swap(m_equidistantStep, other.m_equidistantStep);
	std::swap(m_equidistantOffset, other.m_equidistantOffset);
	// Swapping vectors exchanges their buffers without copying elements; slopes and valid flag
	// must travel along, since they describe these points.
	m_xValues.swap(other.m_xValues);
	m_yValues.swap(other.m_yValues);
	m_slopes.swap(other.m_slopes);
	std::swap(m_isValid, other.m_isValid);
}


void LinearSpline::setValues(const std::vector<double> & xValues, const std::vector<double> & yValues) {
	const char * const FUNC_ID = "[LinearSpline::setValues]";
	if (xValues.size() != yValues.size())
		throw Exception("X and Y vector size mismatch.", FUNC_ID);
	if (xValues.empty())
		throw Exception("Input vectors are empty.", FUNC_ID);
	// Building local copies first lets a caller pass this object's own x() and y(): clear()
	// empties those only after they have been read.
	std::vector<double> x, y;
	eliminateConsecutive(xValues, yValues, x, y);
	clear();
	m_xValues.swap(x);
	m_yValues.swap(y);
	std::string errmsg;
	m_isValid = makeSpline(errmsg);
	// makeSpline() sets the message only when it fails. By then the new points are in place and
	// marked invalid, so the exception does not bring the old table back.
	if (!errmsg.empty())
		throw Exception(FormatString("Error generating spline for linear interpolation: %1").arg(errmsg), FUNC_ID);
}


// Missing data or differing counts leave the old table as it was, whereas wrongly ordered x values
// replace it and leave the spline invalid. Unlike setValues(), this keeps extrapolation mode, step
// and offset.
bool LinearSpline::read(const std::string & xdata, const std::string & ydata, std::string * errmsg) {
	std::vector<double> xv, yv;
	string2valueVector(xdata, xv);
	string2valueVector(ydata, yv);
	if (xv.empty()) {
		if (errmsg != nullptr)
			*errmsg = "Missing data to read!";
		return false;
	}
	if (xv.size() != yv.size()) {
		if (errmsg != nullptr)
			*errmsg = "Number of x [" + std::to_string(xv.size()) + "] and y [" + std::to_string(yv.size()) + "] values differs!";
		return false;
	}
	std::vector<double> x, y;
	eliminateConsecutive(xv, yv, x, y);
	m_xValues.swap(x);
	m_yValues.swap(y);
	std::string msg;
	m_isValid = makeSpline(msg);
	if (!m_isValid && errmsg != nullptr)
		*errmsg = msg;
	return m_isValid;
}


void LinearSpline::read(const std::string & xdata, const std::string & ydata) {
	std::string errmsg;
	if (!read(xdata, ydata, &errmsg))
		throw Exception(errmsg, "[LinearSpline::read]");
}


bool LinearSpline::read(std::istream & in, std::string * errmsg) {
	std::string xline, yline;
	// The stream state is not tested here; a missing line reaches the other overload as empty
	// text, and the checks there decide.
	std::getline(in, xline);
	std::getline(in, yline);
	return read(xline, yline, errmsg);
}


bool LinearSpline::makeSpline(std::string & errmsg) {
	// Resetting first means that every early return leaves an invalid spline without slopes.
	m_isValid = false;
	m_slopes.clear();
	if (m_xValues.empty() || m_xValues.size() != m_yValues.size()) {
		errmsg = "Invalid vector dimensions.";
		return false;
	}
	const std::size_t n = m_xValues.size();
	// Writing k + 1 < n avoids n - 1 in the condition. For x = 1, 3, 2 the check fails at k = 1,
	// the left point of the bad pair; a single point passes and has no slopes.
	for (std::size_t k = 0; k + 1 < n; ++k) {
		// written as a negation so that NaN x values are refused as well
		if (!(m_xValues[k] < m_xValues[k+1])) {
			errmsg = FormatString("X values are not strictly monotonic increasing (at position/index %1).")
					.arg(static_cast<unsigned int>(k)).str();
			return false;
		}
	}
	m_slopes.reserve(n - 1);
	// The strict order checked above rules out a zero divisor. Points (0,1), (2,5), (5,5) give the
	// slopes 2 and 0.
	for (std::size_t i = 1; i < n; ++i)
		m_slopes.push_back((m_yValues[i] - m_yValues[i-1])/(m_xValues[i] - m_xValues[i-1]));
	m_isValid = true;
	return true;
}


// The first point of each run of equal x values is kept, but the last run takes the table's final
// y. For x = 0,1,1,2,2 and y = 0,1,5,2,7 the result is x = 0,1,2 and y = 0,1,7. The outputs are
// cleared before the inputs are read, so they must be different vectors.
void LinearSpline::eliminateConsecutive(const std::vector<double> & x, const std::vector<double> & y,
										std::vector<double> & xOut, std::vector<double> & yOut)
{
	const char * const FUNC_ID = "[LinearSpline::eliminateConsecutive]";
	xOut.clear();
	yOut.clear();
	if (x.empty() || y.size() != x.size())
		return; // callers check this; nothing sensible to copy
	xOut.reserve(x.size());
	yOut.reserve(y.size());
	xOut.push_back(x[0]);
	yOut.push_back(y[0]);
	unsigned int skipped = 0;
	double lastReported = std::numeric_limits<double>::infinity();
	const unsigned int n = static_cast<unsigned int>(x.size());
	for (unsigned int i = 1; i < n; ++i) {
		// The comparison is with the last kept x, so a whole run collapses into one point. NaN
		// equals nothing and is therefore copied, left for the order check in makeSpline().
		if (x[i] == xOut.back()) {
			++skipped;
			// Gives one warning per run of the same x, however long the run is.
			if (x[i] != lastReported) {
				ZEP_Message(FormatString("Duplicate x-value %1 found (and skipped).").arg(x[i]), MT_WARNING, FUNC_ID, 3);
				lastReported = x[i];
			}
			continue;
		}
		xOut.push_back(x[i]);
		yOut.push_back(y[i]);
	}
	// a step at the end of a table keeps its final value
	if (xOut.back() == x.back() && yOut.back() != y.back()) {
		ZEP_Message(FormatString("Duplicate x-value found at the end. End y value %1 copied to the new spline (old y value: %2.")
					.arg(y.back()).arg(yOut.back()), MT_WARNING, FUNC_ID, 3);
		yOut.back() = y.back();
	}
	if (skipped > 0)
		ZEP_Message(FormatString("Skipped a total of %1 values because of duplicate x-values.").arg(skipped), MT_WARNING, FUNC_ID, 3);
}


// Needs sorted x values. For points at 0, 1, 2 the argument 1 gives index 1, 1.5 gives 2, and 3
// gives 3, which equals n and is not a valid index.
std::size_t LinearSpline::lowerIndex(double x, std::size_t n) const {
	return static_cast<std::size_t>(std::lower_bound(m_xValues.begin(), m_xValues.begin() + static_cast<std::ptrdiff_t>(n), x)
									- m_xValues.begin());
}


bool LinearSpline::equidistantInterval(double x, std::size_t n, std::size_t & i) const {
	// The negated comparison also turns NaN away.
	if (m_equidistantStep == 0 || !(m_equidistantOffset <= x) || n < 2)
		return false;
	double d = (x - m_equidistantOffset)/m_equidistantStep;
	// The range must be checked before the cast, because converting a double that does not fit the
	// integer type is undefined. The last point itself is refused too, so callers need their
	// binary search as a fallback.
	if (!(d >= 0 && d < static_cast<double>(n - 1)))
		return false;
	i = static_cast<std::size_t>(d);
	// the quotient may round across a point; the table itself decides
	if (x < m_xValues[i]) {
		if (i == 0)
			return false;
		--i;
	}
	else if (x >= m_xValues[i+1]) {
		++i;
		if (i + 1 >= n)
			return false;
	}
	// One step corrects rounding; if the table deviates further from the step, this test fails and
	// the caller searches instead.
	return m_xValues[i] <= x && x < m_xValues[i+1];
}


double LinearSpline::value(double x) const {
	// x and y may differ in length after readBinary: only the common part is used
	const std::size_t n = std::min(m_xValues.size(), m_yValues.size());
	if (n == 0)
		return 0;
	// Direct indexing relies on the caller's step and on computed slopes. With offset 10 and step
	// 2, x = 13 gives d = 1.5, so i = 1 and the result is y[1] + 1*slope[1]. Without slopes the
	// search below takes over.
	if (m_equidistantStep != 0 && m_equidistantOffset <= x) {
		double d = (x - m_equidistantOffset)/m_equidistantStep;
		if (d >= 0 && d < static_cast<double>(m_slopes.size())) {
			std::size_t i = static_cast<std::size_t>(d);
			if (i + 1 < n)
				return m_yValues[i] + (x - (m_equidistantOffset + i*m_equidistantStep))*m_slopes[i];
		}
	}
	if (n == 1)
		return m_yValues[0];
	if (x > m_xValues[n-1]) {
		if (m_extrapolation == EXTRAPOLATION_LINEAR && !m_slopes.empty())
			return m_yValues[n-1] + (x - m_xValues[n-1])*m_slopes.back();
		return m_yValues[n-1];
	}
	std::size_t k = lowerIndex(x, n);
	// Index 0 means x is at or before the first point; exactly on it the linear term is zero, so
	// both modes return y[0].
	if (k == 0) {
		if (m_extrapolation == EXTRAPOLATION_LINEAR && !m_slopes.empty())
			return m_yValues[0] + (x - m_xValues[0])*m_slopes[0];
		return m_yValues[0];
	}
	if (k >= n) // only for NaN-like inputs that pass the comparisons above
		return m_yValues[n-1];
	// Here x lies above point k-1 and at most at point k, so t is in (0, 1]. Between (0,10) and
	// (4,20), x = 1 gives t = 0.25 and 0.25*20 + 0.75*10 = 12.5.
	double t = (x - m_xValues[k-1])/(m_xValues[k] - m_xValues[k-1]);
	return t*m_yValues[k] + (1 - t)*m_yValues[k-1];
}


double LinearSpline::nonInterpolatedValue(double x) const {
	const std::size_t n = std::min(m_xValues.size(), m_yValues.size());
	if (n == 0)
		return 0;
	if (n == 1)
		return m_yValues[0];
	std::size_t i;
	if (equidistantInterval(x, n, i))
		return m_yValues[i];
	if (x > m_xValues[n-1])
		return m_yValues[n-1];
	std::size_t k = lowerIndex(x, n);
	if (k == 0)
		return m_yValues[0];
	if (k >= n)
		return m_yValues[n-1];
	// lowerIndex() returns the point itself on an exact hit and otherwise the point after x, whose
	// predecessor holds the step value. Below the first point, the first y applies.
	if (x == m_xValues[k])
		return m_yValues[k];
	return m_yValues[k-1];
}


double LinearSpline::slope(double x) const {
	// The slopes belong to the points only after a successful makeSpline(), so this throws where
	// value() would return 0.
	if (!m_isValid)
		throw Exception("Linear spline not properly initialized!", "[LinearSpline::value]");
	const std::size_t n = m_xValues.size();
	if (n == 1 || m_slopes.empty())
		return 0;
	std::size_t i;
	if (equidistantInterval(x, n, i) && i < m_slopes.size()) {
		// intervals are closed on the right: a point belongs to the interval before it
		if (x == m_xValues[i] && i > 0)
			return m_slopes[i-1];
		return m_slopes[i];
	}
	// Index k is the right end of the interval, whose slope is k-1. For x values 0,1,2,3 the
	// argument 2 gives k = 2 and the slope between 1 and 2. Outside the table the first or last
	// slope is returned, whatever the extrapolation mode.
	std::size_t k = lowerIndex(x, n);
	if (k <= 1)
		return m_slopes[0];
	if (k + 2 <= n)
		return m_slopes[k-1];
	return m_slopes.back();
}


// The two lines are in the order that read() takes from a stream. Digits follow the stream's
// current precision, so this form can lose accuracy that writeBinary() keeps.
void LinearSpline::write(std::ostream & out, unsigned int indent) const {
	out << std::string(indent, ' ');
	// The field width applies to one output only and must be set again for each value.
	for (double v : m_xValues)
		out << std::left << std::setw(15) << v << "  ";
	out << '\n';
	out << std::string(indent, ' ');
	for (double v : m_yValues)
		out << std::left << std::setw(15) << v << "  ";
	out << '\n';
}


void LinearSpline::writeBinary(std::ostream & out) const {
	// Each vector carries its own count. Slopes, extrapolation mode, step and offset are not
	// stored.
	writeVectorBinary(out, m_xValues);
	writeVectorBinary(out, m_yValues);
}


void LinearSpline::readBinary(std::istream & in) {
	read_vector_binary(in, m_xValues, MAX_BINARY_POINTS);
	read_vector_binary(in, m_yValues, MAX_BINARY_POINTS);
}


// Each pass halves the intervals whose midpoint lies too far off the chord, then thins out points
// that their neighbours reproduce. The passes run on local vectors, so an exception from f or from
// the checks leaves the old table in place.
bool LinearSpline::generate(const ScalarFunction & f, double xMin, double xMax, double absTol, double relTol,
							unsigned int maxPoints, bool useExisting)
{
	const char * const FUNC_ID = "[LinearSplineGenerator::generate]";
	if (!m_xValues.empty()) {
		xMin = std::min(xMin, m_xValues.front());
		xMax = std::max(xMax, m_xValues.back());
		ZEP_Message(FormatString("Spline data already existing in generator, using min/max values: %1/%2")
					.arg(xMin).arg(xMax), MT_PROGRESS, FUNC_ID, 3);
	}
	if (!(xMin < xMax))
		throw Exception("Invalid interval (xMin must be < than xMax)!", FUNC_ID);

	std::vector<double> X, Y;
	// the reservation is only a hint; keep it bounded for absurd limits
	const std::size_t reserveCount = std::min<std::size_t>(maxPoints, 1000000);
	X.reserve(reserveCount);
	Y.reserve(reserveCount);
	std::vector<char> flags;
	unsigned int evals;
	if (useExisting && m_xValues.size() >= 2 && m_xValues.size() == m_yValues.size()) {
		X = m_xValues;
		Y = m_yValues;
		// One flag per interval, 1 meaning still to be tested. There must be one flag fewer than
		// points, so each insertion or removal touches all three vectors.
		flags.assign(X.size() - 1, 1);
		evals = 0;
	}
	else {
		X.push_back(xMin);
		X.push_back(xMax);
		Y.push_back(f(xMin));
		Y.push_back(f(xMax));
		flags.assign(1, 1);
		evals = 2;
	}
	ZEP_Message(FormatString("Starting spline generation with %1 points, reltol = %2, abstol = %3.\n")
				.arg(static_cast<unsigned int>(X.size())).arg(relTol).arg(absTol), MT_PROGRESS, FUNC_ID, 3);

	// Refinement inserts points and thinning removes them again; should the two ever
	// keep undoing each other, this bound still ends the generation.
	const unsigned long maxPasses = 10000ul + 4ul*static_cast<unsigned long>(maxPoints);
	bool stoppedAtLimit = false;
	for (unsigned long pass = 0; ; ++pass) {
		if (pass >= maxPasses) {
			stoppedAtLimit = true;
			break;
		}
		unsigned int refined = 0;
		double maxErr = absTol;
		std::size_t i = 0;
		while (i < flags.size()) {
			if (!flags[i]) {
				++i;
				continue;
			}
			++refined;
			double xm = (X[i] + X[i+1])*0.5;
			// The interval has become so narrow that its midpoint rounds to the left end and
			// cannot split it.
			if (xm == X[i])
				throw Exception("Division by zero while adding spline points!", FUNC_ID);
			double fm = f(xm);
			++evals;
			// For f = x*x on [0, 2] the chord gives 2 at the midpoint and f gives 1, so err = -1;
			// with absTol 0.1 and relTol 0 the ratio is 10 and the midpoint is inserted.
			double err = fm - (Y[i] + Y[i+1])*0.5;
			double tol = fm*relTol + absTol;
			if (std::fabs(err/tol) > 1) {
				maxErr = std::max(maxErr, std::fabs(err));
				if (std::min(std::fabs(xm - X[i]), std::fabs(xm - X[i+1]))/std::max(X[i], X[i+1]) > 1e-11) {
					X.insert(X.begin() + static_cast<std::ptrdiff_t>(i) + 1, xm);
					Y.insert(Y.begin() + static_cast<std::ptrdiff_t>(i) + 1, fm);
					flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(i) + 1, 1);
					// Both halves are now flagged; stepping over them leaves their test to the
					// next pass.
					i += 2;
				}
				else {
					flags[i] = 0;
					++i;
				}
			}
			else {
				flags[i] = 0;
				++i;
			}
		}
		ZEP_Message(FormatString("  Intervals refined = %1, max abs. error = %2, fEvals = %4, current spline size of %3")
					.arg(refined).arg(maxErr).arg(static_cast<unsigned int>(X.size())).arg(evals), MT_PROGRESS, FUNC_ID, 3);

		// thinning: drop points that their neighbours interpolate well enough
		std::size_t j = 1;
		while (j + 1 < flags.size()) {
			// Value at X[j] of the straight line joining its two neighbours. After a removal j
			// stays, because the next point has moved into its place; the first and last points
			// are never candidates.
			double yl = Y[j-1] + (X[j] - X[j-1])/(X[j+1] - X[j-1])*(Y[j+1] - Y[j-1]);
			double tol = yl*relTol + absTol;
			if (std::fabs(yl - Y[j])/tol < 1) {
				X.erase(X.begin() + static_cast<std::ptrdiff_t>(j));
				Y.erase(Y.begin() + static_cast<std::ptrdiff_t>(j));
				flags.erase(flags.begin() + static_cast<std::ptrdiff_t>(j));
			}
			else
				++j;
		}
		ZEP_Message(FormatString(" [%1]\n").arg(static_cast<unsigned int>(X.size())), MT_PROGRESS, FUNC_ID, 3);

		// refined counts the intervals tested, not those split, so zero means that no flag was
		// left.
		if (refined == 0)
			break;
		// Tested after a complete pass, so the table can end up larger than maxPoints; it is still
		// stored below.
		if (X.size() > maxPoints) {
			stoppedAtLimit = true;
			break;
		}
	}
	m_xValues.swap(X);
	m_yValues.swap(Y);
	return stoppedAtLimit;
}

} // namespace ZEP
