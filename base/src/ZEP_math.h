#ifndef ZEP_mathH
#define ZEP_mathH

#include <vector>

namespace ZEP {

/*! e^x, no argument check. */
double f_exp(double x);
/*! base^exponent; throws for a negative base or an exponent above 50. */
double f_pow(double base, double exponent);
/*! base^exponent with an integer exponent; throws for a negative base or an exponent above 50. */
double f_pow(double base, int exponent);
/*! 10^x; throws for x above 50. */
double f_pow10(double x);
/*! Natural logarithm; throws for x <= 0. */
double f_log(double x);
/*! Decimal logarithm; throws for x <= 0. */
double f_log10(double x);
/*! Square root; throws for x < 0. */
double f_sqrt(double x);

/*! Smooth step 3x^2 - 2x^3, not clamped outside [0,1]. */
double scale(double x);
/*! Smooth ramp: 0 for x <= 0, 1 for x >= a, scale(x/a) in between. */
double scale2(double x, double a);

/*! Approximation of erf(x) (Abramowitz/Stegun 7.1.25), odd in x. */
double error_function(double x);

/*! Minimum and maximum of the values; NaN values are skipped.
	An empty vector gives +DBL_MAX and -DBL_MAX.
*/
void min_max_values(const std::vector<double> & v, double & minVal, double & maxVal);

/*! Angle of the point (x, y) in radians; note: x comes first. */
double f_atan2(double x, double y);

/*! Mean of two directions in degrees, result in [0, 360). */
double meanDeg(double a, double b);

/*! Geographic coordinates (degrees) to the European Lambert conformal conic grid (metres). */
void transformWSG84ToLambertProjection(double longitude, double latitude, double & x, double & y);
/*! European Lambert conformal conic grid (metres) to geographic coordinates (degrees). */
void transformLambertProjectionToWSG84(double x, double y, double & longitude, double & latitude);


/*! Dense matrix stored as a list of rows. */
template <typename T>
class matrix {
public:
	matrix() : m_rows(0), m_cols(0) {}
	/*! Creates a matrix with 'rows' rows of 'cols' values each, all set to 'value'. */
	matrix(unsigned int cols, unsigned int rows, const T & value = T()) :
		m_data(rows, std::vector<T>(cols, value)),
		m_rows(rows),
		m_cols(cols)
	{}

	/*! Resizes to rows x cols; new elements are zero-initialised. */
	void resize(unsigned int cols, unsigned int rows) {
		m_data.resize(rows);
		for (std::vector<T> & r : m_data)
			r.resize(cols, T());
		m_rows = rows;
		m_cols = cols;
	}

	unsigned int rows() const { return m_rows; }
	unsigned int cols() const { return m_cols; }

	/*! Element at row i, column j. */
	T & operator()(unsigned int i, unsigned int j) { return m_data[i][j]; }
	const T & operator()(unsigned int i, unsigned int j) const { return m_data[i][j]; }

	/*! Row i. */
	std::vector<T> & operator[](unsigned int i) { return m_data[i]; }
	const std::vector<T> & operator[](unsigned int i) const { return m_data[i]; }

	/*! Storage, one vector per row. */
	std::vector<std::vector<T> >	m_data;
	unsigned int					m_rows;
	unsigned int					m_cols;
};

/*! Matrix times column vector, row by row. The vector must have m.cols() elements. */
template <typename T>
std::vector<T> operator*(const matrix<T> & m, const std::vector<T> & v) {
	std::vector<T> res(m.m_rows, T());
	for (unsigned int i = 0; i < m.m_rows; ++i) {
		T sum = T();
		for (unsigned int j = 0; j < m.m_cols && j < v.size(); ++j)
			sum += m.m_data[i][j] * v[j];
		res[i] = sum;
	}
	return res;
}

} // namespace ZEP

#endif // ZEP_mathH
