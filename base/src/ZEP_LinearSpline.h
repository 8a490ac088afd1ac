#ifndef ZEP_LinearSplineH
#define ZEP_LinearSplineH

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

#include "ZEP_ScalarFunction.h"

namespace ZEP {

/*! A table of strictly increasing x values with one y value each, evaluated by
	linear interpolation and constant or linear extrapolation.
	value(), nonInterpolatedValue() and slope() allocate nothing: they use a binary
	search, or direct indexing when an equidistant step is set.
*/
class LinearSpline {
public:
	/*! How value() continues beyond the first and last point. */
	enum ExtrapolationMode {
		EXTRAPOLATION_CONSTANT,
		EXTRAPOLATION_LINEAR
	};

	LinearSpline();

	/*! Number of y values. */
	unsigned int size() const { return static_cast<unsigned int>(m_yValues.size()); }
	/*! Back to the default-constructed state. */
	void clear();
	/*! Exchanges every field. */
	void swap(LinearSpline & other);

	/*! Removes consecutive duplicate x values, replaces the table and prepares it.
		Resets extrapolation mode, step and offset. Throws on error.
	*/
	void setValues(const std::vector<double> & xValues, const std::vector<double> & yValues);

	/*! Parses two texts of white-space separated numbers and replaces the table.
		Returns false with a message in errmsg (when not null) on error.
	*/
	bool read(const std::string & xdata, const std::string & ydata, std::string * errmsg);
	/*! As above, throws on error. */
	void read(const std::string & xdata, const std::string & ydata);
	/*! Reads one line of x values and one line of y values. */
	bool read(std::istream & in, std::string * errmsg = nullptr);

	/*! Checks the table and computes the slopes. On failure errmsg is replaced. */
	bool makeSpline(std::string & errmsg);

	/*! Copies the points without consecutive duplicate x values (x and y of equal,
		non-zero length). Warns about the skipped points.
	*/
	static void eliminateConsecutive(const std::vector<double> & x, const std::vector<double> & y,
									 std::vector<double> & xOut, std::vector<double> & yOut);

	/*! Interpolated value; 0 for a spline without points. */
	double value(double x) const;
	/*! Step-function value (each point's value holds up to the next point). */
	double nonInterpolatedValue(double x) const;
	/*! Slope of the interval containing x (intervals closed on the right). Throws if
		the spline is not valid.
	*/
	double slope(double x) const;

	/*! Two text lines: x values, y values. */
	void write(std::ostream & out, unsigned int indent) const;
	/*! Binary form: count and values of x, then of y. */
	void writeBinary(std::ostream & out) const;
	/*! Reads the binary form into x and y (no makeSpline). Throws on error. */
	void readBinary(std::istream & in);

	/*! Builds x and y by adaptive refinement of f. Returns true when it stopped at
		the point limit. Call makeSpline() afterwards.
	*/
	bool generate(const ScalarFunction & f, double xMin, double xMax, double absTol, double relTol,
				  unsigned int maxPoints, bool useExisting);

	const std::vector<double> & x() const { return m_xValues; }
	const std::vector<double> & y() const { return m_yValues; }
	const std::vector<double> & slopes() const { return m_slopes; }
	bool valid() const { return m_isValid; }

	/*! Extrapolation mode. */
	ExtrapolationMode	m_extrapolation;
	/*! Distance of consecutive x values of an equidistant table; 0 when not equidistant.
		A caller that sets it guarantees x[i] == offset + i*step.
	*/
	double				m_equidistantStep;
	/*! x value of the first point of an equidistant table. */
	double				m_equidistantOffset;

private:
	/*! Index of the first point with x[k] >= x (n when none). */
	std::size_t lowerIndex(double x, std::size_t n) const;
	/*! For an equidistant table: the interval i with x[i] <= x < x[i+1], found by
		index; false when x lies outside the table or no step is set.
	*/
	bool equidistantInterval(double x, std::size_t n, std::size_t & i) const;

	std::vector<double>	m_xValues;
	std::vector<double>	m_yValues;
	/*! (y[i+1]-y[i])/(x[i+1]-x[i]) per interval. */
	std::vector<double>	m_slopes;
	bool				m_isValid;
};

} // namespace ZEP

#endif // ZEP_LinearSplineH
