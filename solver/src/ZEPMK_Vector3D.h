#ifndef ZEPMK_Vector3DH
#define ZEPMK_Vector3DH

#include <cmath>

namespace ZEPMK {

/*! A vector (or point) in 3D space with double coordinates.
	All operations are inline: the shading geometry calls them in its inner loops.
*/
class Vector3D {
public:
	Vector3D() : m_x(0), m_y(0), m_z(0) {}
	Vector3D(double x, double y, double z) : m_x(x), m_y(y), m_z(z) {}

	double x() const { return m_x; }
	double y() const { return m_y; }
	double z() const { return m_z; }
	double & x() { return m_x; }
	double & y() { return m_y; }
	double & z() { return m_z; }

	/*! Component 0 (x), 1 (y) or 2 (z); no range check. */
	double operator[](unsigned int i) const { return i == 0 ? m_x : (i == 1 ? m_y : m_z); }
	double & operator[](unsigned int i) { return i == 0 ? m_x : (i == 1 ? m_y : m_z); }

	void set(double x, double y, double z) { m_x = x; m_y = y; m_z = z; }

	Vector3D & operator+=(const Vector3D & v) { m_x += v.m_x; m_y += v.m_y; m_z += v.m_z; return *this; }
	Vector3D & operator-=(const Vector3D & v) { m_x -= v.m_x; m_y -= v.m_y; m_z -= v.m_z; return *this; }
	Vector3D & operator*=(double f) { m_x *= f; m_y *= f; m_z *= f; return *this; }
	/*! Throws ZEP::Exception when f is exactly 0. */
	Vector3D & operator/=(double f) {
		if (f == 0)
			throwDivisionByZero();
		m_x /= f; m_y /= f; m_z /= f;
		return *this;
	}

	Vector3D operator-() const { return Vector3D(-m_x, -m_y, -m_z); }

	/*! Scalar (dot) product. */
	double scalarProduct(const Vector3D & v) const { return m_x*v.m_x + m_y*v.m_y + m_z*v.m_z; }
	/*! Cross product this x v. */
	Vector3D crossProduct(const Vector3D & v) const {
		return Vector3D(m_y*v.m_z - m_z*v.m_y, m_z*v.m_x - m_x*v.m_z, m_x*v.m_y - m_y*v.m_x);
	}
	/*! Euclidean length. */
	double length() const { return std::sqrt(m_x*m_x + m_y*m_y + m_z*m_z); }

	bool operator==(const Vector3D & v) const { return m_x == v.m_x && m_y == v.m_y && m_z == v.m_z; }
	bool operator!=(const Vector3D & v) const { return !operator==(v); }

private:
	[[noreturn]] static void throwDivisionByZero();

	double m_x;
	double m_y;
	double m_z;
};

inline Vector3D operator+(Vector3D a, const Vector3D & b) { return a += b; }
inline Vector3D operator-(Vector3D a, const Vector3D & b) { return a -= b; }
inline Vector3D operator*(Vector3D a, double f) { return a *= f; }
inline Vector3D operator*(double f, Vector3D a) { return a *= f; }
inline Vector3D operator/(Vector3D a, double f) { return a /= f; }

/*! Scalar product. */
inline double operator*(const Vector3D & a, const Vector3D & b) { return a.scalarProduct(b); }

} // namespace ZEPMK

#endif // ZEPMK_Vector3DH
