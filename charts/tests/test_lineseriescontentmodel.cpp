/*
 * Checks how the line series model takes data sets with units, assigns them to axes and keeps
 * their values in axis units. The first data set gives the x axis and the left y axis their units;
 * a later one whose y unit does not convert to the left unit goes to the right axis. Changing an
 * axis unit converts the stored values. Besides the values, most tests compare the recorded
 * signals as text, where take() is called first to drop what the setup produced, so both the order
 * and the absence of signals are part of the contract.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include <QDateTime>

#include <ZEP_UnitVector.h>

#include <Lmp_LineSeriesContentModel.h>

#include "ChartsTestUtils.h"

using LMP::LineSeriesContentModel;
using LMP::AbstractChartModel;
using M = LMP::AbstractCartesianChartModel;
using charttest::SignalLog;

namespace {

ZEP::UnitVector vec(std::vector<double> v, const char * unit) {
	ZEP::UnitVector u;
	u.m_data = v;
	u.m_unit = ZEP::Unit(unit);
	return u;
}

// The axis stores its unit as a numeric id, which is turned back into a unit to get the name.
std::string unitName(const LineSeriesContentModel & m, int pos) {
	return ZEP::Unit(m.axisData(AbstractChartModel::AxisPosition(pos), M::AXIS_UNIT).toUInt()).name();
}

// Returns an empty string if nothing was thrown; exceptions of other types pass through and fail
// the test.
std::string thrownBy(std::function<void()> f) {
	try { f(); }
	catch (ZEP::Exception & ex) { return ex.what(); }
	return "";
}

} // namespace


TEST(LineSeriesContentModel, FirstDataSetsDefineAxisUnitsAndSides) {
	LineSeriesContentModel m;
	SignalLog log(&m);
	// Axis 0 is x, axis 1 the left y axis and axis 2 the right one. Both axis units are announced
	// before the series is inserted, so listeners already find them set.
	m.addDataSet(vec({0, 1, 2}, "h"), vec({20, 21, 22}, "C"), "Air");
	EXPECT_EQ(unitName(m, 0), "h");
	EXPECT_EQ(unitName(m, 1), "C");
	EXPECT_TRUE(m.seriesData(0, 6).toBool());
	EXPECT_EQ(m.seriesData(0, 1).toString(), QString("Air"));
	EXPECT_EQ(m.seriesData(0, 0).toInt(), 3);
	EXPECT_EQ(m.seriesData(0, 7).toInt(), 0);
	EXPECT_EQ(m.seriesData(0, 5).value<QColor>(), m.colorFromIndex(0));
	EXPECT_EQ(log.take(), "axisChanged(0,15) axisChanged(1,15) seriesAboutToBeInserted(0,0) seriesInserted(0,0)");

	// W does not convert to C, so this series opens the right axis and role 6, the left axis flag,
	// is false.
	m.addDataSet(vec({0, 1}, "h"), vec({100, 200}, "W"), "Heat");
	EXPECT_EQ(unitName(m, 2), "W");
	EXPECT_FALSE(m.seriesData(1, 6).toBool());
	EXPECT_EQ(m.seriesData(1, 5).value<QColor>(), m.colorFromIndex(1));

	// With C on the left and W on the right there is no axis left for kg. The call throws and the
	// series count stays at 2.
	EXPECT_EQ(thrownBy([&]() { m.addDataSet(vec({0}, "h"), vec({1}, "kg"), "Mass"); }),
			  "Incompatible y unit: y-value unit = kg cannot be converted to either of the left y axis "
			  "(unit = C) or right y axis (unit = W)");
	EXPECT_EQ(m.seriesCount(), 2);
}


TEST(LineSeriesContentModel, AddDataSetRefusals) {
	struct Case { ZEP::UnitVector x, y; std::string message; };
	// Each case runs against a model that already holds one series in h and C, which is what makes
	// m incompatible.
	const Case cases[] = {
		{ vec({0}, "undefined"), vec({1}, "C"), "Undefined x-unit in xvalues vector." },
		{ vec({0}, "h"), vec({1}, "undefined"), "Undefined y-unit in yvalues vector." },
		{ vec({0}, "m"), vec({1}, "C"), "Incompatible x units: x-value unit = m, x-axis unit = h" },
	};
	for (const Case & c : cases) {
		LineSeriesContentModel m;
		m.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "first");
		SignalLog log(&m);
		EXPECT_EQ(thrownBy([&]() { m.addDataSet(c.x, c.y, "t"); }), c.message);
		EXPECT_EQ(m.seriesCount(), 1);
		// A refused data set sends no signal at all, so the checks come before any change is
		// announced.
		EXPECT_EQ(log.take(), "");
	}
}


TEST(LineSeriesContentModel, ValuesAreStoredInAxisUnits) {
	LineSeriesContentModel m;
	m.addDataSet(vec({0, 1}, "h"), vec({20, 21}, "C"), "a");
	// Days become hours, 1 d = 24 h and 2 d = 48 h, and 293.15 K becomes 20 C. K converts to C, so
	// the series stays on the left axis.
	m.addDataSet(vec({1, 2}, "d"), vec({293.15, 294.15}, "K"), "b");
	EXPECT_DOUBLE_EQ(m.xValues(1)[0], 24);
	EXPECT_DOUBLE_EQ(m.xValues(1)[1], 48);
	EXPECT_NEAR(m.yValues(1)[0], 20, 1e-9);
	EXPECT_TRUE(m.seriesData(1, 6).toBool());

	// new values in other units are taken as they are
	m.setValues(1, vec({3, 4}, "s"), vec({5, 6}, "W"));
	// 72 is 3 times 24, so the x number counts as days despite the s passed with it, while the y
	// number 6 comes back unchanged.
	EXPECT_DOUBLE_EQ(m.xValues(1)[0], 72);
	EXPECT_DOUBLE_EQ(m.yValues(1)[1], 6);
}


TEST(LineSeriesContentModel, DateTimeAxisStoresMillisecondsSinceEpoch) {
	LineSeriesContentModel m;
	m.setAxisData(true, AbstractChartModel::AxisPosition(0), M::AXIS_DATE_TIME);
	m.setAxisData(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC), AbstractChartModel::AxisPosition(0),
				  M::AXIS_DATE_TIME_ZERO);
	// Offsets in h are added to the axis zero: 1 h gives zero + 3600000 ms. The 120 min appended
	// later give zero + 7200000 ms.
	m.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "C"), "a");
	const double zero = double(QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
	EXPECT_DOUBLE_EQ(m.xValues(0)[0], zero);
	EXPECT_DOUBLE_EQ(m.xValues(0)[1], zero + 3600000);

	// an appended point goes through the same conversion as the stored ones
	m.appendData(0, 120, ZEP::Unit("min"), 3, ZEP::Unit("C"));
	EXPECT_DOUBLE_EQ(m.xValues(0)[2], zero + 7200000);
}


TEST(LineSeriesContentModel, AxisUnitChangeConvertsDataAndFixedRanges) {
	// Fixed ranges must follow the unit, while the stored limits of an autoscaled axis are left
	// alone.
	for (bool autoscale : { false, true }) {
		LineSeriesContentModel m;
		SignalLog log(&m);
		m.addDataSet(vec({0, 24, 48}, "h"), vec({20, 21, 22}, "C"), "a");
		m.setAxisData(autoscale, AbstractChartModel::AxisPosition(0), M::AXIS_AUTOSCALE);
		m.setAxisData(0.0, AbstractChartModel::AxisPosition(0), M::AXIS_MINIMUM);
		m.setAxisData(48.0, AbstractChartModel::AxisPosition(0), M::AXIS_MAXIMUM);
		log.take();
		EXPECT_TRUE(m.setAxisData(ZEP::Unit("d").id(), AbstractChartModel::AxisPosition(0), M::AXIS_UNIT));
		// 48 h are 2 d; the data are converted in both passes.
		EXPECT_DOUBLE_EQ(m.xValues(0)[2], 2);
		const double max = m.axisData(AbstractChartModel::AxisPosition(0), M::AXIS_MAXIMUM).toDouble();
		if (autoscale) {
			// The stored maximum keeps its number 48 although the unit is now d.
			EXPECT_DOUBLE_EQ(max, 48);
			EXPECT_EQ(log.take(), "axisChanged(0,15)");
		}
		else {
			EXPECT_DOUBLE_EQ(max, 2);
			// Each converted limit is announced on its own, before the unit change with role 15.
			EXPECT_EQ(log.take(), "axisChanged(0,4) axisChanged(0,3) axisChanged(0,15)");
		}
	}
}


TEST(LineSeriesContentModel, YUnitChangeConvertsItsSideOnly) {
	LineSeriesContentModel m;
	m.addDataSet(vec({0, 1}, "h"), vec({20, 21}, "C"), "a");
	m.addDataSet(vec({0, 1}, "h"), vec({1, 2}, "kW"), "b");
	m.setAxisData(false, AbstractChartModel::AxisPosition(1), M::AXIS_AUTOSCALE);
	m.setAxisData(10.0, AbstractChartModel::AxisPosition(1), M::AXIS_MINIMUM);
	m.setAxisData(30.0, AbstractChartModel::AxisPosition(1), M::AXIS_MAXIMUM);
	// Adds 273.15 to the left series and the left minimum, 20 to 293.15 and 10 to 283.15. The kW
	// series on the right keeps its 1.
	m.setAxisData(ZEP::Unit("K").id(), AbstractChartModel::AxisPosition(1), M::AXIS_UNIT);
	EXPECT_NEAR(m.yValues(0)[0], 293.15, 1e-9);
	EXPECT_DOUBLE_EQ(m.yValues(1)[0], 1);
	EXPECT_NEAR(m.axisData(AbstractChartModel::AxisPosition(1), M::AXIS_MINIMUM).toDouble(), 283.15, 1e-9);
}


TEST(LineSeriesContentModel, AxisDataWithoutDataSetsIsStoredSilently) {
	LineSeriesContentModel m;
	SignalLog log(&m);
	// The return value is false although the unit is stored, so callers cannot read it as a failed
	// write here.
	EXPECT_FALSE(m.setAxisData(ZEP::Unit("h").id(), AbstractChartModel::AxisPosition(0), M::AXIS_UNIT));
	EXPECT_EQ(unitName(m, 0), "h");
	EXPECT_EQ(log.take(), "");
}


TEST(LineSeriesContentModel, AppendDataChecksBeforeChanging) {
	LineSeriesContentModel m;
	m.addDataSet(vec({0, 1}, "h"), vec({20, 21}, "C"), "a");
	SignalLog log(&m);
	struct Case { unsigned int index; double x; const char * xu; const char * yu; std::string message; };
	// The last case repeats the final x value 1: equal values are refused too, so x must strictly
	// increase.
	const Case cases[] = {
		{ 1, 2, "h", "C", "Series index 1 out of range [seriesCount=1]" },
		{ 0, 2, "m", "C", "X value unit not compatible" },
		{ 0, 2, "h", "W", "Y value unit not compatible" },
		{ 0, 1, "h", "C", "X value is not monotonically increasing (last x value = 1, new value = 1)" },
	};
	for (const Case & c : cases) {
		EXPECT_EQ(thrownBy([&]() { m.appendData(c.index, c.x, ZEP::Unit(c.xu), 5, ZEP::Unit(c.yu)); }), c.message);
		EXPECT_EQ(m.seriesData(0, 0).toInt(), 2);
	}
	EXPECT_EQ(log.take(), "");
	// 180 min are 3 h, above the last x of 1 h, and 295.15 K are 22 C. The order check has to use
	// the converted value.
	m.appendData(0, 180, ZEP::Unit("min"), 295.15, ZEP::Unit("K"));
	EXPECT_EQ(log.take(), "seriesAboutToBeChanged(0,0) seriesChanged(0,0)");
	EXPECT_DOUBLE_EQ(m.xValues(0)[2], 3);
	EXPECT_NEAR(m.yValues(0)[2], 22, 1e-9);
}


TEST(LineSeriesContentModel, RemoveAndClear) {
	LineSeriesContentModel m;
	m.addDataSet(vec({0}, "h"), vec({1}, "C"), "a");
	m.addDataSet(vec({0}, "h"), vec({7}, "C"), "b");
	SignalLog log(&m);
	// Index 2 equals the series count and is therefore already out of range.
	EXPECT_EQ(thrownBy([&]() { m.removeDataSet(2); }), "Series index 2 out of range [seriesCount=2]");
	// Later series move up, so b is found at index 0 afterwards.
	m.removeDataSet(0);
	EXPECT_EQ(m.seriesCount(), 1);
	EXPECT_DOUBLE_EQ(m.yValues(0)[0], 7);
	EXPECT_EQ(m.seriesData(0, 1).toString(), QString("b"));
	EXPECT_EQ(log.take(), "seriesAboutToBeRemoved(0,0) seriesRemoved(0,0)");

	m.removeAllDataSets();
	EXPECT_EQ(m.seriesCount(), 0);
	// Removing from an empty model is silent; the log below holds only the pair from the first
	// call.
	m.removeAllDataSets();
	EXPECT_EQ(log.take(), "seriesAboutToBeRemoved(0,0) seriesRemoved(0,0)");

	m.addDataSet(vec({0}, "h"), vec({1}, "C"), "a");
	log.take();
	// Unlike removing series, this resets the axis units as well and is announced as a model
	// reset.
	m.clear();
	EXPECT_EQ(m.seriesCount(), 0);
	EXPECT_EQ(unitName(m, 0), "undefined");
	EXPECT_EQ(log.take(), "modelAboutToBeReset() modelReset()");
}


TEST(LineSeriesContentModel, SetYValuesAndSizeRole) {
	LineSeriesContentModel m;
	m.addDataSet(vec({0, 1, 2}, "h"), vec({1, 2, 3}, "C"), "a");
	// One value more than the series has points: only the first three are taken, and the point
	// count stays 3.
	const double v[] = { 7, 8, 9, 10 };
	m.setYValues(0, v);
	EXPECT_DOUBLE_EQ(m.yValues(0)[2], 9);
	EXPECT_EQ(m.seriesData(0, 0).toInt(), 3);
	// Arguments are value, series index and role. Role 0, the number of points, can be read but
	// not set.
	EXPECT_FALSE(m.setSeriesData(5, 0, 0));
}
