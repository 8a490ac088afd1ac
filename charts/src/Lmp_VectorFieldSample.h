#ifndef Lmp_VectorFieldSampleH
#define Lmp_VectorFieldSampleH

#include <cmath>

#include <QPointF>

namespace LMP {

/*! One vector of a vector field: position (x, y) and components (vx, vy). */
struct VectorFieldSample {
	VectorFieldSample() : x(0), y(0), vx(0), vy(0) {}
	VectorFieldSample(double px, double py, double cx, double cy) : x(px), y(py), vx(cx), vy(cy) {}

	QPointF pos() const { return QPointF(x, y); }
	double magnitude() const { return std::sqrt(vx * vx + vy * vy); }

	double x;
	double y;
	double vx;
	double vy;
};

} // namespace LMP

#endif // Lmp_VectorFieldSampleH
