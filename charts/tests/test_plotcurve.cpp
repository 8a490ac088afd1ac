/*
 * Checks the plot curve class and the data reduction fitter without a plot on screen. The curve
 * tests set raw samples, then query size, bounding rectangle, tracker text, legend icon or
 * interpolated value, and repeat some queries under a lock, which hides the data until the
 * matching unlock. Splitting at NaN is checked through a subclass that stores the index ranges
 * instead of painting them. The fitter test feeds zigzag lines and reads the tolerance reached and
 * the progress message. NaN stands for a missing sample throughout.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <qwt_graphic.h>
#include <qwt_scale_map.h>

#include <Lmp_DataReductionCurveFitter.h>
#include <Lmp_PlotCurve.h>

#include "ChartsTestUtils.h"

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! Records the sample ranges handed to the plain curve drawing. */
class RecordingCurve : public LMP::PlotCurve {
public:
	// Mutable because drawRun() is const and still has to record each range.
	mutable std::vector<std::pair<int,int> > m_runs;
protected:
	void drawRun(QPainter *, const QwtScaleMap &, const QwtScaleMap &, const QRectF &, int from, int to) const override {
		m_runs.push_back(std::make_pair(from, to));
	}
};

} // namespace


TEST(PlotCurve, LocksNestAndHideTheData) {
	const double x[] = { 1, 2, 3 };
	const double y[] = { 4, 5, 6 };
	LMP::PlotCurve c("Air");
	c.setRawSamples(x, y, 3);
	EXPECT_EQ(c.dataSize(), 3u);
	c.lockData();
	c.lockData();
	c.unlockData();
	EXPECT_TRUE(c.isLocked());
	EXPECT_EQ(c.dataSize(), 0u);
	// QRectF(1, 1, -2, -2) has negative sizes and so marks an invalid rectangle. The real samples
	// would give (1, 4, 2, 2).
	EXPECT_EQ(c.boundingRect(), QRectF(1, 1, -2, -2));
	EXPECT_EQ(c.data()->size(), 1u);
	EXPECT_DOUBLE_EQ(c.x(1), 0);
	std::string err;
	EXPECT_FALSE(c.setRawSamples(x, y, 2, err));
	EXPECT_EQ(err, "curve is locked");
	c.unlockData();
	// One unlock more than there were locks: the curve must simply stay unlocked and show its
	// three samples again.
	c.unlockData();
	EXPECT_FALSE(c.isLocked());
	EXPECT_EQ(c.dataSize(), 3u);
	EXPECT_DOUBLE_EQ(c.y(2), 6);
	EXPECT_TRUE(c.setRawSamples(x, y, 2, err));
	EXPECT_EQ(c.dataSize(), 2u);
}


TEST(PlotCurve, BoundingRectIgnoresNaN) {
	struct Case { std::vector<double> x, y; QRectF expected; };
	// x and y are searched separately. In the first case the valid x are 1 and 3 and the valid y
	// are 5 and 6, so sample 1 still counts for y although its x is missing. A direction without
	// valid values gets start 1 and size -2.
	const Case cases[] = {
		{ { 1, NaN, 3 }, { 5, 6, NaN }, QRectF(1, 5, 2, 1) },
		{ { NaN, NaN }, { 2, 4 }, QRectF(1, 2, -2, 2) },
		{ { 0, 10 }, { -1, 1 }, QRectF(0, -1, 10, 2) },
	};
	for (const Case & c : cases) {
		LMP::PlotCurve curve;
		curve.setRawSamples(c.x.data(), c.y.data(), int(c.x.size()));
		EXPECT_EQ(curve.boundingRect(), c.expected);
	}
}


TEST(PlotCurve, SplitAtNaNDrawsEachValidRunOnce) {
	struct Case { bool split; std::vector<double> y; int from, to; std::vector<std::pair<int,int> > runs; };
	// Ranges are inclusive and to = -1 means the last sample. With y = 1, 2, NaN, 3, 4 and from =
	// 1, the first run shrinks to {1, 1} and the second stays {3, 4}. A lone valid sample gives a
	// run with equal ends.
	const Case cases[] = {
		{ true, { 1, 2, NaN, 3, 4, NaN }, 0, -1, { {0, 1}, {3, 4} } },
		{ true, { 1, NaN, 3 }, 0, -1, { {0, 0}, {2, 2} } },
		{ true, { 1, 2, NaN, 3, 4 }, 1, -1, { {1, 1}, {3, 4} } },
		{ false, { 1, NaN, 3 }, 0, -1, { {0, 2} } },
	};
	QImage img(50, 50, QImage::Format_ARGB32);
	QPainter p(&img);
	for (const Case & c : cases) {
		std::vector<double> x(c.y.size());
		for (size_t i = 0; i < x.size(); ++i) x[i] = double(i);
		RecordingCurve curve;
		curve.m_splitAtNaN = c.split;
		curve.setRawSamples(x.data(), c.y.data(), int(x.size()));
		curve.drawSeries(&p, QwtScaleMap(), QwtScaleMap(), QRectF(0, 0, 50, 50), c.from, c.to);
		EXPECT_EQ(curve.m_runs, c.runs);
		curve.m_runs.clear();
		curve.lockData();
		curve.drawSeries(&p, QwtScaleMap(), QwtScaleMap(), QRectF(0, 0, 50, 50), c.from, c.to);
		EXPECT_TRUE(curve.m_runs.empty());
	}
}


TEST(PlotCurve, TrackerTextAndLegendIcon) {
	LMP::PlotCurve c("Air");
	// The number is rounded to two decimals and padded to six characters, hence the leading blank.
	EXPECT_EQ(c.trackerValueText(0, 21.456), QString(" 21.46: Air"));
	const double x[] = { 0, 1, 2 };
	const double y[] = { 5, 6, 7 };
	c.setRawSamples(x, y, 3);
	// Position 1.2 reports 6, the value of the sample at x = 1; interpolation would give 6.2.
	const QwtText t = c.trackerInfoAt(0, QPointF(1.2, 0));
	EXPECT_EQ(t.text(), QString("  6.00: Air"));
	EXPECT_EQ(t.renderFlags(), int(Qt::AlignLeft | Qt::AlignVCenter));

	EXPECT_TRUE(c.legendIcon(0, QSizeF(0, 10)).isNull());
	c.setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
	const QwtGraphic g = c.legendIcon(0, QSizeF(20, 10));
	EXPECT_FALSE(g.isNull());
	EXPECT_EQ(g.defaultSize(), QSizeF(20, 10));
}


TEST(DataReductionCurveFitter, TriesGrowingTolerances) {
	struct Case { int points; double tolerance; bool above500; };
	// The fitter starts at 1e-4 whatever the constructor was given. 400 points are already below
	// the limit of 500, so it stops there; the zigzag of height 20 keeps more than 500 points up
	// to 0.1, the last tolerance.
	const Case cases[] = {
		{ 400, 1e-4, false },
		{ 2000, 0.1, true },	// random-like zigzag survives every tolerance
	};
	for (const Case & c : cases) {
		QPolygonF poly;
		for (int i = 0; i < c.points; ++i)
			poly << QPointF(i, (i % 2) ? 10.0 : -10.0);
		charttest::CapturingMessageHandler h;
		LMP::DataReductionCurveFitter f(1.0);
		const QPolygonF r = f.fitCurve(poly);
		EXPECT_DOUBLE_EQ(f.tolerance(), c.tolerance);
		EXPECT_EQ(r.size() > 500, c.above500);
		ASSERT_EQ(h.m_entries.size(), 1u);
		EXPECT_EQ(h.m_entries[0].functionId, "[DataReductionCurveFitter::fitCurve]");
		EXPECT_EQ(h.m_entries[0].type, ZEP::MT_PROGRESS);
		EXPECT_EQ(h.m_entries[0].verbosity, 2);
		const std::string tol = c.tolerance == 0.1 ? "0.1" : "0.0001";
		EXPECT_EQ(h.m_entries[0].text, "Data reduction (tol=" + tol + "): " + std::to_string(c.points) +
				  "   -> " + std::to_string(r.size()) + "\n");
	}
}


TEST(PlotCurve, InterpolatedValueBetweenSamplesAndNaNOutside) {
	const double x[] = { 0, 1, 3, 3, 6 };
	const double y[] = { 10, 20, 40, 50, NaN };
	LMP::PlotCurve c("Air");
	c.setRawSamples(x, y, 5);
	struct Case {
		Qt::Orientation	o;
		double			at;
		double			expected;
	};
	// At 0.25 the value is 10 + 0.25 * (20 - 10) = 12.5; at 2, halfway from x = 1 to x = 3, it is
	// 30.
	const Case cases[] = {
		{ Qt::Horizontal, 0, 10 },			// first sample
		{ Qt::Horizontal, 0.25, 12.5 },
		{ Qt::Horizontal, 2, 30 },
		{ Qt::Horizontal, 3, 40 },			// first of two samples at one x
		{ Qt::Horizontal, 1, 20 },
		{ Qt::Horizontal, 4, NaN },			// next to a missing value
		{ Qt::Horizontal, -0.1, NaN },		// outside the samples
		{ Qt::Horizontal, 6.1, NaN },
		{ Qt::Horizontal, NaN, NaN },
		{ Qt::Vertical, 15, 0.5 },			// x at a y value (second curve)
		{ Qt::Vertical, 30, 1.5 },
		{ Qt::Vertical, 5, NaN },
	};
	const double profileX[] = { 0, 1, 2 };
	const double profileY[] = { 10, 20, 40 };
	LMP::PlotCurve profile("Profile");
	profile.setRawSamples(profileX, profileY, 3);
	for (const Case & k : cases) {
		SCOPED_TRACE(testing::Message() << k.o << " at " << k.at);
		const double v = (k.o == Qt::Horizontal ? c : profile).interpolatedValueAt(k.o, k.at);
		// NaN compares unequal to itself, so it needs its own check.
		if (std::isnan(k.expected))
			EXPECT_TRUE(std::isnan(v)) << v;
		else
			EXPECT_DOUBLE_EQ(v, k.expected);
	}
	// a locked curve has no values; a new curve is not tracked
	c.lockData();
	EXPECT_TRUE(std::isnan(c.interpolatedValueAt(Qt::Horizontal, 1)));
	EXPECT_FALSE(c.isTracked());
}
