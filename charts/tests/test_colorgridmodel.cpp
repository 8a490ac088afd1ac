// Display settings, computed z range and XML of the colour-grid model.

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include <QPen>

#include <Lmp_AbstractColorGridSeriesModel.h>
#include <Lmp_ColorMap.h>

#include "ChartsTestUtils.h"

using LMP::AbstractChartModel;
using LMP::AbstractColorGridSeriesModel;
using namespace charttest;

namespace {

// Stands for "not set" in the z limits and the contour interval, and for a missing grid value. NaN
// is unequal to itself, so checks for it use std::isnan() instead of EXPECT_EQ.
const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! One grid of z values (one row), or no series at all. */
class GridModel : public AbstractColorGridSeriesModel {
public:
	explicit GridModel(int series = 1) : AbstractColorGridSeriesModel(nullptr), m_series(series) {}
	int seriesCount() const override { return m_series; }
	// Answers the size and value roles for series 0 and passes the rest to the base class, which
	// derives extremes and ranges from what this override returns. CG_Z_VALUES hands out a bare
	// pointer into m_z, so it is valid just until m_z is reassigned or resized.
	QVariant seriesData(int seriesIndex, int role) const override {
		if (seriesIndex == 0 && m_series > 0) {
			switch (role) {
				case CG_Z_DIMENSION_1 :	return 1u;
				case CG_Z_DIMENSION_2 :	return static_cast<unsigned int>(m_z.size());
				// An empty grid reports a count of 0 together with a null pointer.
				case CG_Z_VALUES :		return QVariant::fromValue<void *>(m_z.empty() ? nullptr : (void *)m_z.data());
			}
		}
		return AbstractColorGridSeriesModel::seriesData(seriesIndex, role);
	}
	// Does nothing; the z ranges checked below come from the values that seriesData() hands out.
	void calculateGlobalMinMax() override {}

	int					m_series;
	// Tests replace this directly, without a signal. That works because the z range is expected to
	// follow the current values at the next query.
	std::vector<double>	m_z;
};

// Unpacks the variant so that ranges compare as values. A variant of another type would yield a
// default-constructed Range.
AbstractColorGridSeriesModel::Range range(const GridModel & m) {
	return m.seriesData(0, AbstractColorGridSeriesModel::CG_Z_RANGE).value<AbstractColorGridSeriesModel::Range>();
}

} // namespace


// Starts with an empty grid, then runs the table on the same model. The interval checks at the end
// depend on the state left by the last table row, a range of -1..8.
TEST(ColorGridModel, ComputedExtremesRangeAndContourInterval) {
	GridModel m;
	EXPECT_EQ(m.chartType(), 4);
	EXPECT_EQ(m.seriesData(0, AbstractColorGridSeriesModel::CG_DATA_MINIMUM), QVariant(0));
	EXPECT_EQ(m.seriesData(0, AbstractColorGridSeriesModel::CG_DATA_MAXIMUM), QVariant(0));
	// Without values both extremes are 0, yet the range is 0..1, which keeps its width and the
	// contour interval above zero.
	EXPECT_EQ(range(m), AbstractColorGridSeriesModel::Range(0, 1));
	// n stops enclose n - 1 colour steps, hence the division by stops - 1; with 11 stops the range
	// 0..1 would give an interval of 0.1.
	const int stops = m.seriesData(0, AbstractColorGridSeriesModel::CG_COLOR_MAP).value<LMP::ColorMap>().m_colorStops.size();
	EXPECT_DOUBLE_EQ(m.seriesData(0, AbstractColorGridSeriesModel::CG_CONTOUR_INTERVAL).toDouble(), 1.0 / (stops - 1));
	EXPECT_TRUE(std::isnan(m.seriesData(0, AbstractColorGridSeriesModel::CG_MINIMUM_Z).toDouble()));
	EXPECT_FALSE(m.seriesData(1, AbstractColorGridSeriesModel::CG_AUTO_SCALE).isValid());
	EXPECT_FALSE(m.seriesData(0, 21).isValid());

	// minZ and maxZ are the user limits, NaN meaning unset; rangeMin and rangeMax are the expected
	// result.
	struct Case {
		std::vector<double>	z;
		bool				autoScale;
		double				minZ, maxZ;
		double				rangeMin, rangeMax;
	};
	// Data limits are rounded outwards to whole numbers and NaN values are skipped, so 0.4..7.2
	// becomes 0..8 and a grid of NaN falls back to 0..1. Without autoscale a set limit is taken as
	// it is, while an unset one uses the rounded data: NaN and 5 give 0..5. Limits in the wrong
	// order, 5 and 2, keep the minimum and give 5..6.
	const Case cases[] = {
		{ {0.4, NaN, 7.2}, true, NaN, NaN, 0, 8 },
		{ {-2.5, 3.1}, true, 1, 2, -3, 4 },			// user limits ignored with autoscale
		{ {NaN, NaN}, true, NaN, NaN, 0, 1 },
		{ {0.4, 7.2}, false, NaN, 5, 0, 5 },
		{ {0.4, 7.2}, false, 5, 2, 5, 6 },
		{ {0.4, 7.2}, false, -1, NaN, -1, 8 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << c.rangeMin << ".." << c.rangeMax);
		m.m_z = c.z;
		// The model is shared by the rows, so each row sets all three values; otherwise limits of
		// the row before would leak in.
		m.setSeriesData(c.autoScale, 0, AbstractColorGridSeriesModel::CG_AUTO_SCALE);
		m.setSeriesData(c.minZ, 0, AbstractColorGridSeriesModel::CG_MINIMUM_Z);
		m.setSeriesData(c.maxZ, 0, AbstractColorGridSeriesModel::CG_MAXIMUM_Z);
		EXPECT_EQ(range(m), AbstractColorGridSeriesModel::Range(c.rangeMin, c.rangeMax));
		EXPECT_DOUBLE_EQ(m.seriesData(0, AbstractColorGridSeriesModel::CG_CONTOUR_INTERVAL).toDouble(),
						 (c.rangeMax - c.rangeMin) / (stops - 1));
	}

	// a set interval wins; a non-linear map gives a tenth of the range
	m.setSeriesData(2.5, 0, AbstractColorGridSeriesModel::CG_CONTOUR_INTERVAL);
	EXPECT_EQ(m.seriesData(0, AbstractColorGridSeriesModel::CG_CONTOUR_INTERVAL).toDouble(), 2.5);
	// NaN removes the fixed interval, so the next reads compute it again.
	m.setSeriesData(NaN, 0, AbstractColorGridSeriesModel::CG_CONTOUR_INTERVAL);
	LMP::ColorMap alpha;
	alpha.m_type = LMP::ColorMap::AlphaMap;
	m.setSeriesData(QVariant::fromValue(alpha), 0, AbstractColorGridSeriesModel::CG_COLOR_MAP);
	// The range is still -1..8 from the last row, so the interval is 9 * 0.1 = 0.9.
	EXPECT_DOUBLE_EQ(m.seriesData(0, AbstractColorGridSeriesModel::CG_CONTOUR_INTERVAL).toDouble(), (8 - -1) * 0.1);
	alpha.m_type = LMP::ColorMap::LinearMap;
	// A linear map without stops would divide by 0 - 1 and give -9; the expected result is the
	// fallback 1.0.
	alpha.m_colorStops.clear();
	m.setSeriesData(QVariant::fromValue(alpha), 0, AbstractColorGridSeriesModel::CG_COLOR_MAP);
	EXPECT_EQ(m.seriesData(0, AbstractColorGridSeriesModel::CG_CONTOUR_INTERVAL).toDouble(), 1.0);
}


// Applies each row to one model and compares the return value, the signals and the reported
// messages. Later rows expect no signals after earlier ones emitted some, so take() has to empty
// the log as well.
TEST(ColorGridModel, SetSeriesDataSignalsAndErrors) {
	// emitted is the full signal text in order of emission; an empty error means that no message
	// may appear.
	struct Case {
		int			series;
		int			role;
		QVariant	value;
		bool		accepted;
		const char *emitted;
		const char *error;
	};
	// Refusals come in two kinds: a value of the wrong type (7 for a pen or a colour map) just
	// returns false, while a role that can't be set or a bad series index also reports an error.
	// Minimum and autoscale changes both signal role 13, and hiding the colour bar signals an axis
	// change before the view change.
	const Case cases[] = {
		{ 0, AbstractColorGridSeriesModel::CG_MINIMUM_Z, 3.0, true, "seriesViewChanged(0,0,13)", "" },
		{ 1, AbstractColorGridSeriesModel::CG_AUTO_SCALE, false, true, "seriesViewChanged(0,0,13)", "" },
		{ 0, AbstractColorGridSeriesModel::CG_COLOR_BAR_VISIBLE, false, true,
		  "axisChanged(2,0) seriesViewChanged(0,0,16)", "" },
		{ 0, AbstractColorGridSeriesModel::CG_DISPLAY_MODE, 1, true, "seriesViewChanged(0,0,15)", "" },	// no comparison
		{ 0, 30, 1, true, "seriesViewChanged(0,0,30)", "" },
		{ 0, AbstractColorGridSeriesModel::CG_CONTOUR_PEN, 7, false, "", "" },
		{ 0, AbstractColorGridSeriesModel::CG_COLOR_MAP, 7, false, "", "" },
		{ 0, AbstractColorGridSeriesModel::CG_DATA_MAXIMUM, 1.0, false, "", "Invalid data role #12 for setSeriesData()." },
		{ 0, AbstractColorGridSeriesModel::CG_Z_VALUES, 1.0, false, "", "Invalid data role #6 for setSeriesData()." },
		{ 0, 21, 1.0, false, "", "Invalid data role #21 for setSeriesData()." },
		{ 2, AbstractColorGridSeriesModel::CG_AUTO_SCALE, true, false, "", "Invalid series index #2." },
	};
	GridModel m;
	SignalLog log(&m);
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "series " << c.series << " role " << c.role);
		// Created anew for each row, so the message count below covers a single call.
		CapturingMessageHandler handler;
		EXPECT_EQ(m.setSeriesData(c.value, c.series, c.role), c.accepted);
		EXPECT_EQ(log.take(), c.emitted);
		if (*c.error) {
			// Must be an ASSERT, because the following lines access the first entry.
			ASSERT_EQ(handler.m_entries.size(), 1u);
			EXPECT_EQ(handler.m_entries[0].text, c.error);
			EXPECT_EQ(handler.m_entries[0].type, ZEP::MT_ERROR);
			EXPECT_EQ(handler.m_entries[0].functionId, "[AbstractColorGridSeriesModel::setSeriesData]");
		}
		else {
			EXPECT_TRUE(handler.m_entries.empty());
		}
	}
	// The values from the accepted rows must have survived the refused calls after them.
	EXPECT_EQ(m.seriesData(0, AbstractColorGridSeriesModel::CG_MINIMUM_Z).toDouble(), 3.0);
	EXPECT_FALSE(m.seriesData(0, AbstractColorGridSeriesModel::CG_COLOR_BAR_VISIBLE).toBool());

	// without a series an accepted setting is stored silently
	GridModel empty(0);
	SignalLog emptyLog(&empty);
	EXPECT_TRUE(empty.setSeriesData(4, 0, AbstractColorGridSeriesModel::CG_INTERPOLATION_MODE));
	EXPECT_EQ(emptyLog.take(), "");

	// clearing the cached data leaves the colour-grid settings alone
	m.setAxisData(QString("z"), AbstractChartModel::AXIS_X, LMP::AbstractCartesianChartModel::AXIS_TITLE_TEXT);
	m.clearCachedData();
	EXPECT_EQ(m.seriesData(0, AbstractColorGridSeriesModel::CG_MINIMUM_Z).toDouble(), 3.0);
	// The lost axis title proves that clearing took effect; without this the check of the minimum
	// would also pass if clearCachedData() did nothing.
	EXPECT_EQ(m.axisData(AbstractChartModel::AXIS_X, LMP::AbstractCartesianChartModel::AXIS_TITLE_TEXT).toString(), QString());
}


// Covers the element order, the omission of defaults, and reading back what was written.
TEST(ColorGridModelXml, WriteOrderDefaultsAndRoundTrip) {
	GridModel def;
	TiXmlElement parent("Chart");
	def.writeXML(&parent);
	EXPECT_EQ(childNames(&parent), "ColorGridProperties AxisProperties ChartProperties");
	// Settings at their default are left out, but the elements of the colour map are written
	// regardless.
	EXPECT_EQ(childNames(parent.FirstChildElement("ColorGridProperties")), "Type ColorStops AlphaColor");

	GridModel all;
	all.m_writeAllProperties = true;
	TiXmlElement allParent("Chart");
	all.writeXML(&allParent);
	const TiXmlElement * cg = allParent.FirstChildElement("ColorGridProperties");
	EXPECT_EQ(childNames(cg), "ColorBarVisible AutoScale MinimumZ MaximumZ InterpolationMode DisplayMode ContourInterval "
							  "ContourPenWidth ContourPenStyle ContourPenColor ContourIntervalColor ContourLabelPlacement "
							  "Type ColorStops AlphaColor");
	// An unset limit is written as the text NaN, so that reading it can reset a limit that was set
	// before.
	EXPECT_STREQ(cg->FirstChildElement("MinimumZ")->GetText(), "NaN");
	GridModel allBack;
	// Set beforehand so that the read has something to overwrite. With the initial NaN the check
	// would pass even if the element were ignored.
	allBack.setSeriesData(1.0, 0, AbstractColorGridSeriesModel::CG_MAXIMUM_Z);
	allBack.readXML(&allParent);
	EXPECT_TRUE(std::isnan(allBack.seriesData(0, AbstractColorGridSeriesModel::CG_MAXIMUM_Z).toDouble()));

	GridModel m;
	m.setSeriesData(false, 0, AbstractColorGridSeriesModel::CG_COLOR_BAR_VISIBLE);
	m.setSeriesData(false, 0, AbstractColorGridSeriesModel::CG_AUTO_SCALE);
	m.setSeriesData(-2.5, 0, AbstractColorGridSeriesModel::CG_MINIMUM_Z);
	m.setSeriesData(0.125, 0, AbstractColorGridSeriesModel::CG_CONTOUR_INTERVAL);
	m.setSeriesData(0, 0, AbstractColorGridSeriesModel::CG_INTERPOLATION_MODE);
	m.setSeriesData(3, 0, AbstractColorGridSeriesModel::CG_DISPLAY_MODE);
	m.setSeriesData(QPen(QBrush(QColor("#abcdef")), 2, Qt::DotLine), 0, AbstractColorGridSeriesModel::CG_CONTOUR_PEN);
	m.setSeriesData(true, 0, AbstractColorGridSeriesModel::CG_CONTOUR_INTERVAL_COLOR);
	// Zero differs from the default here, so it must be written and not be mistaken for "unset";
	// the check of the element text below relies on this.
	m.setSeriesData(0u, 0, AbstractColorGridSeriesModel::CG_CONTOUR_LABEL_PLACEMENT);
	LMP::ColorMap map;
	map.setLinearMap(Qt::black, Qt::white, 4);
	m.setSeriesData(QVariant::fromValue(map), 0, AbstractColorGridSeriesModel::CG_COLOR_MAP);
	m.setData(QString("grid"), AbstractChartModel::CHART_TITLE_TEXT);

	TiXmlElement mParent("Chart");
	m.writeXML(&mParent);
	EXPECT_STREQ(mParent.FirstChildElement("ColorGridProperties")->FirstChildElement("ContourLabelPlacement")->GetText(), "0");
	GridModel r;
	SignalLog log(&r);
	r.readXML(&mParent);
	// The whole read is enclosed in one pair of model signals, with no separate signal per
	// setting.
	EXPECT_EQ(log.take(), "modelAboutToBeChanged() modelChanged()");
	for (int role : {8, 9, 14, 15, 16, 17, 18, 19, 20})
		EXPECT_EQ(r.seriesData(0, role), m.seriesData(0, role)) << "role " << role;
	EXPECT_TRUE(std::isnan(r.seriesData(0, AbstractColorGridSeriesModel::CG_MAXIMUM_Z).toDouble()));
	LMP::ColorMap readMap = r.seriesData(0, AbstractColorGridSeriesModel::CG_COLOR_MAP).value<LMP::ColorMap>();
	ASSERT_EQ(readMap.m_colorStops.size(), 5);
	for (int i = 0; i < 5; ++i) {
		EXPECT_DOUBLE_EQ(readMap.m_colorStops[i].m_pos, map.m_colorStops[i].m_pos) << i;
		// Compared by name because an interpolated colour can hold finer channel values than the
		// eight bits per channel of the #rrggbb form. The black and white ends have no such
		// rounding and are compared directly below.
		EXPECT_EQ(readMap.m_colorStops[i].m_color.name(), map.m_colorStops[i].m_color.name()) << i;
	}
	EXPECT_EQ(readMap.m_colorStops[0].m_color, QColor(Qt::black));
	EXPECT_EQ(readMap.m_colorStops[4].m_color, QColor(Qt::white));
	EXPECT_EQ(r.data(AbstractChartModel::CHART_TITLE_TEXT).toString(), QString("grid"));

	// the shorter element name of older files is understood as well
	XmlFixture old("<Chart><ColorGridProperties><ColorBar>false</ColorBar></ColorGridProperties></Chart>");
	GridModel o;
	o.readXML(old.root());
	EXPECT_FALSE(o.seriesData(0, AbstractColorGridSeriesModel::CG_COLOR_BAR_VISIBLE).toBool());
}


// Each fragment breaks a different conversion: a boolean, a number, an element without text and a
// numeric attribute. The valid title after it shows whether reading went on past the failure.
TEST(ColorGridModelXml, BadValuesThrowBeforeTheBaseReaders) {
	const char * const cases[] = {
		"<AutoScale>sometimes</AutoScale>",
		"<MinimumZ>low</MinimumZ>",
		"<DisplayMode/>",
		"<ColorStops><ColorStop index=\"0\" position=\"half\" color=\"#000000\"/></ColorStops>",
	};
	for (const char * c : cases) {
		SCOPED_TRACE(c);
		GridModel m;
		SignalLog log(&m);
		XmlFixture xml(std::string("<Chart><ColorGridProperties>") + c + "</ColorGridProperties>"
					   "<ChartProperties><TitleText>no</TitleText></ChartProperties></Chart>");
		try {
			m.readXML(xml.root());
			// ADD_FAILURE() does not leave the test, so the remaining fragments are still tried.
			ADD_FAILURE() << "no exception";
		}
		catch (ZEP::Exception & ex) {
			EXPECT_EQ(std::string(ex.what()), "Error reading color grid properties.") << messages(ex);
			// what() gives the outer context, so at least one more message must hold the actual
			// cause.
			EXPECT_GE(ex.messages().size(), 2u);
		}
		// The failure comes before modelAboutToBeChanged(), so no view is left waiting for a
		// matching modelChanged().
		EXPECT_EQ(log.take(), "");
		// Still the initial title, not the "no" from the XML.
		EXPECT_EQ(m.data(AbstractChartModel::CHART_TITLE_TEXT).toString(), QString("Title"));
	}
}
