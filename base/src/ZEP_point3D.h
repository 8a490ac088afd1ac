#ifndef ZEP_point3DH
#define ZEP_point3DH

namespace ZEP {

/*! A point in 3D space with public coordinates. */
template <typename T>
class point3D {
public:
	point3D() : x(T()), y(T()), z(T()) {}
	point3D(T x_, T y_, T z_) : x(x_), y(y_), z(z_) {}

	T x;
	T y;
	T z;
};

} // namespace ZEP

#endif // ZEP_point3DH
