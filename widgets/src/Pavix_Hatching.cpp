/*
 * Computes hatching geometry from a rectangle and a line distance and draws it at once, keeping no
 * state between calls. The straight patterns step away from an edge or corner and place each
 * line's end points on the rectangle's edges, so they need no clipping. The insulation pattern
 * fits a whole number of loops into the rectangle and joins arcs with straight lines.
 */
#include "Pavix_Hatching.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QRectF>

#include <ZEP_Constants.h>

namespace Pavix {

namespace {

const double SQRT2 = 1.414213562373095;
const double RAD2DEG = 57.29577951308232;

inline void line(QPainter * painter, double x0, double y0, double x1, double y1) {
	painter->drawLine(QLineF(x0, y0, x1, y1));
}

/*! Qt arcs take sixteenths of a degree, positive counter-clockwise. */
inline void arc(QPainter * painter, double x, double y, double s, double startDeg, double spanDeg) {
	painter->drawArc(QRectF(x, y, s, s), int(std::lround(startDeg*16)), int(std::lround(spanDeg*16)));
}

} // namespace


void drawHorizontalLines(QPainter * painter, const QRectF & rect, double distance) {
	Q_ASSERT_X(painter, "drawHorizontalLines", "painter");
	if (distance <= 0 || !(rect.height() > 0))
		return;
	const double x = rect.x(), y = rect.y(), w = rect.width();
	// Rounded down so that no line falls below the rectangle: height 50 and distance 20 give lines
	// at 20 and 40.
	const int n = int(rect.height() / distance);
	for (int i = 1; i <= n; ++i)
		line(painter, x, y + i*distance, x + w, y + i*distance);
}


void drawVerticalLines(QPainter * painter, const QRectF & rect, double distance) {
	Q_ASSERT_X(painter, "drawVerticalLines", "painter");
	if (distance <= 0 || !(rect.width() > 0))
		return;
	const double x = rect.x(), y = rect.y(), h = rect.height();
	const int n = int(rect.width() / distance);
	for (int i = 1; i <= n; ++i)
		line(painter, x + i*distance, y, x + i*distance, y + h);
}


void drawLinesObliqueLeftToRight(QPainter * painter, const QRectF & rect, double distance) {
	Q_ASSERT_X(painter, "drawLinesObliqueLeftToRight", "painter");
	if (distance <= 0)
		return;
	const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
	// Step along an edge; the factor makes the 45 degree lines lie distance apart, measured at
	// right angles to them.
	const double s = SQRT2*distance;
	const int n = int((w + h) / s);
	for (int i = 1; i <= n; ++i) {
		// e runs from the upper right corner along both the top and the right edge; past a corner
		// the end point turns onto the next edge. With w = 100, h = 50 and e = 60 the line goes
		// from (40, 0) to (90, 50).
		const double e = i*s;
		double x0, y0, x1, y1;
		if (e <= w) { x0 = w - e; y0 = 0; }
		else { x0 = 0; y0 = e - w; }
		if (e <= h) { x1 = w; y1 = e; }
		else { x1 = w - (e - h); y1 = h; }
		line(painter, x + x0, y + y0, x + x1, y + y1);
	}
}


void drawLinesObliqueRightToLeft(QPainter * painter, const QRectF & rect, double distance) {
	Q_ASSERT_X(painter, "drawLinesObliqueRightToLeft", "painter");
	if (distance <= 0)
		return;
	const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
	const double s = SQRT2*distance;
	const int n = int((h + w) / s);
	if (n <= 0)
		return;
	for (int i = 1; i <= n; ++i) {
		const double e = i*s;
		const double a = std::min(w, e);
		const double b = e > h ? e - h : 0;
		// At e = w + h both ends meet in the lower right corner and the line has no length.
		if (std::fabs(a - b) < ZEP::NEAR_ZERO)
			break;
		line(painter, x + b, y + std::min(h, e), x + a, y + (e > w ? e - w : 0));
	}
}


void drawInsulationHatch(QPainter * painter, const QRectF & rect, double distance, bool rotated) {
	Q_ASSERT_X(painter, "drawInsulationHatch", "painter");
	const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
	if (!(w > 0) || !(h > 0))
		return;
	const double d = std::max(3.0, distance);

	if (h >= w || rotated) {
		// loops stacked from top to bottom
		const int n = std::max(1, int(10*h / (d*w)) + 2);
		const double s = h / n;
		const double r = w - s;
		const double f = s/2;
		// a loop wider than the room beside it has no geometry: draw nothing
		if (!(r > 0) || f > r)
			return;
		// f is at most r here, so q is at most 1 and the root is defined. q is the cosine of a,
		// the angle at which an arc meets its line; g and c locate that point. For w = h = 100 and
		// distance 10: n = 3, s = 33.3, f = 16.7, r = 66.7, q = 0.25, a = 75.
		const double q = f/r;
		const double g = (1 + q)*f;
		const double root = std::sqrt(1 - q*q);
		const double c = f*root;
		const int a = int(std::asin(root)*RAD2DEG);
		for (int i = 0; i < n; ++i) {
			const double m = i*s + f;
			arc(painter, x, y + i*s, s, a, 360 - 2*a);
			line(painter, x + g, y + m - c, x + w - g, y + i*s + c);
			line(painter, x + g, y + m + c, x + w - g, y + (i + 1)*s - c);
			// These arcs lie on circles centred on the loop's upper and lower boundary; the
			// neighbouring loops draw the other halves.
			arc(painter, x + r, y + (i - 0.5)*s, s, 0, -(180 - a));
			arc(painter, x + r, y + (i + 0.5)*s, s, 0, 180 - a);
		}
	}
	else {
		// loops side by side from left to right
		const int n = int((w / h)*d);
		if (n <= 0)
			return;
		const double s = w / n;
		const double r = h - s;
		const double f = s/2;
		if (!(r > 0) || f > r)
			return;
		const double q = f/r;
		const double g = (1 + q)*f;
		const double root = std::sqrt(1 - q*q);
		const double c = f*root;
		// The complement of the angle in the other branch, as these loops open downwards: q = 0.25
		// gives 90 - 75 = 15, and the arc starts at -15 and spans 210 degrees.
		const int a = 90 - int(std::asin(root)*RAD2DEG);
		for (int i = 0; i < n; ++i) {
			const double m = i*s + f;
			arc(painter, x + i*s, y, s, -a, 180 + 2*a);
			line(painter, x + m - c, y + g, x + i*s + c, y + h - g);
			line(painter, x + m + c, y + g, x + (i + 1)*s - c, y + h - g);
			arc(painter, x + (i - 0.5)*s, y + r, s, -90, 90 + a);
			arc(painter, x + (i + 0.5)*s, y + r, s, -90, -(90 + a));
		}
	}
}

} // namespace Pavix
