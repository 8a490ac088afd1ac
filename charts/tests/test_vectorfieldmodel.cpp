// Vector-field settings by role, the magnitude range and "VectorPlotProperties".

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>

#include <ZEP_Unit.h>

#include <Lmp_AbstractVectorFieldSeriesModel.h>

#include "ChartsTestUtils.h"

using LMP::AbstractVectorFieldSeriesModel;
using LMP::AbstractChartModel;
using namespace charttest;

namespace {

// Checks the settings of a vector field chart: their defaults, the range derived from the arrow
// magnitudes, which roles can be written and which signals follow, and the way through XML and
// back. VectorModel answers the data roles from its own vectors and leaves the other roles to the
// base class, whose protected members it makes public so that tests can set state without signals.
// The signal log is emptied after each step, so an expected text covers that step alone.
typedef AbstractVectorFieldSeriesModel VF;

/*! Holds its vectors; series count switchable. */
class VectorModel : public AbstractVectorFieldSeriesModel {
public:
	VectorModel() : AbstractVectorFieldSeriesModel(nullptr) {}
	int seriesCount() const override { return m_count; }
	// The components leave as void pointers into the vectors' storage, valid only until a vector
	// is reassigned or resized. The base class works out the magnitudes through these roles, so
	// filling m_vx and m_vy is enough to change them. For the three data roles seriesIndex is not
	// looked at.
	QVariant seriesData(int seriesIndex, int role) const override {
		switch (role) {
			case VF_POINT_COUNT :	return static_cast<unsigned int>(m_vx.size());
			case VF_X_COMPONENTS :	return QVariant::fromValue(static_cast<void *>(const_cast<double *>(m_vx.data())));
			case VF_Y_COMPONENTS :	return QVariant::fromValue(static_cast<void *>(const_cast<double *>(m_vy.data())));
			default :				return AbstractVectorFieldSeriesModel::seriesData(seriesIndex, role);
		}
	}
	void calculateGlobalMinMax() override {}
	int m_count = 1;
	std::vector<double> m_vx, m_vy;
	using AbstractVectorFieldSeriesModel::m_minimumZ;
	using AbstractVectorFieldSeriesModel::m_maximumZ;
	using AbstractVectorFieldSeriesModel::m_autoScale;
	using AbstractVectorFieldSeriesModel::m_rasterSize;
	using AbstractVectorFieldSeriesModel::m_colorBarVisible;
	using AbstractVectorFieldSeriesModel::m_uniformArrowColor;
};

VF::Range range(const VectorModel & m) {
	return m.seriesData(0, VF::VF_MAGNITUDE_RANGE).value<VF::Range>();
}

} // namespace


TEST(VectorFieldModel, Defaults) {
	VectorModel m;
	EXPECT_EQ(m.chartType(), 6);
	EXPECT_TRUE(m.seriesData(0, VF::VF_AUTO_SCALE).toBool());
	// NaN marks a limit that has not been set; the range then takes the value from the data.
	EXPECT_TRUE(std::isnan(m.seriesData(0, VF::VF_MINIMUM_Z).toDouble()));
	EXPECT_TRUE(std::isnan(m.seriesData(0, VF::VF_MAXIMUM_Z).toDouble()));
	EXPECT_TRUE(m.seriesData(0, VF::VF_COLOR_BAR_VISIBLE).toBool());
	EXPECT_EQ(m.seriesData(0, VF::VF_RASTER_SIZE).toInt(), 15);
	EXPECT_EQ(m.seriesData(0, VF::VF_INDICATOR_ORIGIN).toInt(), 2);
	EXPECT_EQ(m.seriesData(0, VF::VF_MAXIMUM_ARROW_LENGTH).toDouble(), 50);
	EXPECT_EQ(m.seriesData(0, VF::VF_MINIMUM_ARROW_LENGTH).toDouble(), 0);
	EXPECT_EQ(m.seriesData(0, VF::VF_ARROW_SCALE_FACTOR).toDouble(), 1.0);
	EXPECT_EQ(m.seriesData(0, VF::VF_UNIFORM_ARROW_COLOR).value<QColor>(), QColor(Qt::black));
	EXPECT_FALSE(m.data(AbstractChartModel::CHART_LEGEND_VISIBLE).toBool());
	EXPECT_FALSE(m.seriesData(1, VF::VF_RASTER_SIZE).isValid());
	EXPECT_FALSE(m.seriesData(0, 22).isValid());
}


TEST(VectorFieldModel, MagnitudeRange) {
	VectorModel m;
	EXPECT_EQ(m.seriesData(0, VF::VF_MINIMUM_MAGNITUDE), QVariant(0));
	EXPECT_EQ(m.seriesData(0, VF::VF_MAXIMUM_MAGNITUDE), QVariant(0));
	// Without vectors both magnitudes are 0, yet the range is widened to 0..1 so that it does not
	// have zero width.
	EXPECT_EQ(range(m), VF::Range(0, 1));

	const double NaN = std::numeric_limits<double>::quiet_NaN();
	// The magnitudes are sqrt(9 + 16) = 5 and sqrt(0 + 1) = 1; the third vector has a NaN
	// component and must not affect either end.
	m.m_vx = {3, 0, NaN};
	m.m_vy = {4, 1, 1};
	EXPECT_EQ(m.seriesData(0, VF::VF_MINIMUM_MAGNITUDE).toDouble(), 1);
	EXPECT_EQ(m.seriesData(0, VF::VF_MAXIMUM_MAGNITUDE).toDouble(), 5);
	struct Case { bool autoScale; double minZ; double maxZ; VF::Range expected; };
	// Auto scaling ignores the limit 2 and gives the data's 1..5. Without it a set limit replaces
	// its end and a NaN limit leaves the data's value. A minimum of 7 above the maximum 3 wins,
	// and the upper end becomes 7 + 1 = 8.
	const Case cases[] = {
		{true,	2,		NaN,	{1, 5}},
		{false,	2,		NaN,	{2, 5}},
		{false,	NaN,	3,		{1, 3}},
		{false,	7,		3,		{7, 8}},
	};
	for (const Case & c : cases) {
		m.m_autoScale = c.autoScale;
		m.m_minimumZ = c.minZ;
		m.m_maximumZ = c.maxZ;
		EXPECT_EQ(range(m), c.expected) << c.minZ << " " << c.maxZ;
	}
}


TEST(VectorFieldModel, SetSeriesData) {
	VectorModel m;
	SignalLog log(&m);
	CapturingMessageHandler msgs;
	struct Case { int index; int role; QVariant value; bool result; const char * signal; const char * message; };
	// Roles that are computed or belong to the data, such as the point count, are refused like
	// unknown ones. Writing VF_MINIMUM_Z is announced with 11, the number of VF_MAGNITUDE_RANGE,
	// because the limit changes that range. Switching the colour bar also reports an axis change,
	// ahead of the view change.
	const Case cases[] = {
		{1,  VF::VF_RASTER_ENABLED,	false,		true,	"seriesViewChanged(0,0,13)",	nullptr},
		{2,  VF::VF_RASTER_ENABLED,	false,		false,	"",	"Invalid series index #2."},
		{-1, VF::VF_RASTER_ENABLED,	false,		false,	"",	"Invalid series index #-1."},
		{0,  VF::VF_MINIMUM_MAGNITUDE, 1,		false,	"",	"Invalid data role #9."},
		{0,  VF::VF_POINT_COUNT,	1,			false,	"",	"Invalid data role #0."},
		{0,  VF::VF_MAGNITUDE_RANGE, 1,			false,	"",	"Invalid data role #11."},
		{0,  22,					1,			false,	"",	"Invalid data role #22."},
		{0,  VF::VF_MINIMUM_Z,		2.0,		true,	"seriesViewChanged(0,0,11)",	nullptr},
		{0,  VF::VF_COLOR_BAR_VISIBLE, false,	true,	"axisChanged(2,0) seriesViewChanged(0,0,12)", nullptr},
		{0,  VF::VF_RASTER_SIZE,	7.9,		true,	"seriesViewChanged(0,0,14)",	nullptr},
		{0,  VF::VF_UNIFORM_ARROW_COLOR, QDate(2020, 1, 1), false, "", nullptr},
		{0,  VF::VF_UNIFORM_ARROW_COLOR, QColor(Qt::red), true, "seriesViewChanged(0,0,16)", nullptr},
	};
	for (const Case & c : cases) {
		// Emptied for each case, so that the count of one message below refers to this call only.
		msgs.m_entries.clear();
		EXPECT_EQ(m.setSeriesData(c.value, c.index, c.role), c.result) << c.role;
		EXPECT_EQ(log.take(), c.signal) << c.role;
		// A null message means that messages are not checked, not that there must be none. This
		// applies to the date given as a colour, where only the refusal and the missing signal are
		// tested.
		if (c.message) {
			ASSERT_EQ(msgs.m_entries.size(), 1u) << c.role;
			EXPECT_EQ(msgs.m_entries[0].text, c.message);
			EXPECT_EQ(msgs.m_entries[0].type, ZEP::MT_ERROR);
			EXPECT_EQ(msgs.m_entries[0].functionId, "[AbstractVectorPlotSeriesModel::setSeriesData]");
		}
	}
	// The 7.9 written above is cut to 7, not rounded to 8.
	EXPECT_EQ(m.m_rasterSize, 7);
	EXPECT_EQ(m.m_minimumZ, 2.0);

	// With no series the setting is still accepted, but only the axis signal goes out, as there is
	// no series view to refresh.
	m.m_count = 0;
	EXPECT_TRUE(m.setSeriesData(true, 0, VF::VF_COLORED_ARROWS_ENABLED));
	EXPECT_EQ(log.take(), "axisChanged(2,0)");
	m.m_count = 1;

	// an axis unit accepted by the cartesian model (even unchanged) asks for a new raster
	unsigned int w = ZEP::Unit("W").id();
	EXPECT_TRUE(m.setAxisData(w, AbstractChartModel::AXIS_Y1, LMP::AbstractCartesianChartModel::AXIS_UNIT));
	EXPECT_EQ(log.take(), "axisChanged(1,15) seriesViewChanged(0,0,14)");
	EXPECT_TRUE(m.setAxisData(w, AbstractChartModel::AXIS_Y1, LMP::AbstractCartesianChartModel::AXIS_UNIT));
	EXPECT_EQ(log.take(), "seriesViewChanged(0,0,14)");
	// A text is no unit id; the refusal must also hold back the request for a new raster.
	EXPECT_FALSE(m.setAxisData(QString("x"), AbstractChartModel::AXIS_Y1, LMP::AbstractCartesianChartModel::AXIS_UNIT));
	EXPECT_EQ(log.take(), "");
}


TEST(VectorFieldModelXML, WriteAndRead) {
	VectorModel m;
	{
		TiXmlElement parent("Chart");
		m.writeXML(&parent);
		EXPECT_EQ(childNames(&parent), "VectorPlotProperties AxisProperties ChartProperties");
		std::string names = childNames(parent.FirstChildElement("VectorPlotProperties"));
		// With default values RasterSize is the only setting written before the colour map's
		// elements, which begin with Type. The 16 characters are "RasterSize " (11) and "Type "
		// (5).
		EXPECT_EQ(names.substr(0, 16), "RasterSize Type ") << names;
	}
	m.m_writeAllProperties = true;
	TiXmlElement parent("Chart");
	m.writeXML(&parent);
	const TiXmlElement * e = parent.FirstChildElement("VectorPlotProperties");
	const std::string expected = "ColorBarVisible AutoScale MinimumZ MaximumZ RasterEnabled RasterSize "
			  "ColoredArrowsEnabled UniformArrowColor IndicatorOrigin ThinArrow MaximumArrowLength MinimumArrowLength "
			  "ArrowScaleFactor Type "; // then the colour map's other elements
	// Compared as a prefix, which fixes the order of the elements but leaves the rest of the
	// colour map open.
	EXPECT_EQ(childNames(e).substr(0, expected.size()), expected);
	EXPECT_EQ(std::string(e->FirstChildElement("MinimumZ")->GetText()), "NaN");

	// round trip of changed values
	VectorModel a;
	// These values differ from the defaults (visible, NaN, 15 and black), so the second model can
	// only have them from the XML. The maximum stays unset, to show that NaN survives the round
	// trip.
	a.m_colorBarVisible = false;
	a.m_minimumZ = 2.5;
	a.m_rasterSize = 9;
	a.m_uniformArrowColor = QColor("#102030");
	TiXmlElement p2("Chart");
	a.writeXML(&p2);
	VectorModel b;
	b.readXML(&p2);
	EXPECT_FALSE(b.m_colorBarVisible);
	EXPECT_EQ(b.m_minimumZ, 2.5);
	EXPECT_TRUE(std::isnan(b.m_maximumZ));
	EXPECT_EQ(b.m_rasterSize, 9);
	EXPECT_EQ(b.m_uniformArrowColor, QColor("#102030"));

	// Reading accepts ColorBar as well as the ColorBarVisible that writeXML() produces.
	XmlFixture old("<Chart><VectorPlotProperties><ColorBar>false</ColorBar><MaximumZ>NaN</MaximumZ>"
				   "</VectorPlotProperties></Chart>");
	VectorModel c;
	// Set to a number first, so that the NaN found afterwards must come from the element and not
	// from the default.
	c.m_maximumZ = 1;
	c.readXML(old.root());
	EXPECT_FALSE(c.m_colorBarVisible);
	EXPECT_TRUE(std::isnan(c.m_maximumZ));

	// "maybe" is no boolean, so reading stops with an exception at ThinArrow. RasterSize stands
	// before it and has already been taken over: a failed read leaves the model partly changed,
	// with 9 in place of 15.
	XmlFixture bad("<Chart><VectorPlotProperties><RasterSize>9</RasterSize><ThinArrow>maybe</ThinArrow>"
				   "</VectorPlotProperties></Chart>");
	VectorModel d;
	try {
		d.readXML(bad.root());
		ADD_FAILURE();
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(ex.messages().back().what, "Error reading chart settings.");
	}
	EXPECT_EQ(d.m_rasterSize, 9);
}
