/*
 * Checks how a colour map gets its stops and how it is turned into a Qwt colour map. Stops are
 * generated between two colours, resampled from a separate list of defining stops, or read from
 * XML; an alpha map uses a single colour instead. createColorMap() then picks the Qwt class by the
 * map type and hands the new object to the caller. Errors in the map itself are thrown as
 * exceptions, whereas createColorMap() reports a message and still returns a map with default
 * colours.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <qwt_color_map.h>
#include <qwt_interval.h>

#include <Lmp_ColorMap.h>
#include <Lmp_ColorMapCreator.h>

#include "ChartsTestUtils.h"

using LMP::ColorMap;

namespace {

ColorMap::ColorStop stop(double p, QColor c) { return ColorMap::ColorStop(p, c); }

} // namespace


// The inner hues rise evenly from red at 0 to blue at 2/3 of the colour circle; stop 5, for
// example, has hue 1/3, which is green.
TEST(ColorMap, DefaultMapRunsFromRedToBlueWithEvenHues) {
	ColorMap m;
	EXPECT_EQ(m.m_type, ColorMap::LinearMap);
	EXPECT_EQ(m.m_alphaColor, QColor(Qt::black));
	EXPECT_TRUE(m.m_originalColorStops.isEmpty());
	ASSERT_EQ(m.m_colorStops.size(), 11);
	EXPECT_EQ(m.m_colorStops.front().m_color, QColor(Qt::red));
	EXPECT_EQ(m.m_colorStops.back().m_color, QColor(Qt::blue));
	const double blueHue = QColor(Qt::blue).hueF();
	for (int i = 0; i <= 10; ++i) {
		EXPECT_DOUBLE_EQ(m.m_colorStops[i].m_pos, i / 10.0);
		EXPECT_DOUBLE_EQ(m.m_colorStops[i].m_color.alphaF(), 1.0);
		// The ends were compared exactly above. The inner hues need a tolerance because QColor
		// stores hue in rounded integer steps.
		if (i > 0 && i < 10) {
			EXPECT_NEAR(m.m_colorStops[i].m_color.hueF(), blueHue * i / 10.0, 1e-3) << i;
		}
	}
}


// Grey and white have no hue, which QColor reports as -1. The stops between grey and blue must
// take over blue's hue and differ in saturation, since interpolating from -1 would produce
// unrelated colours. With two hueless ends the stops stay hueless too.
TEST(ColorMap, LinearMapWithAchromaticEnds) {
	ColorMap m;
	m.setLinearMap(QColor(128, 128, 128), Qt::blue, 4);
	ASSERT_EQ(m.m_colorStops.size(), 5);
	double lastSat = 0;
	for (int i = 1; i < 4; ++i) {
		const QColor & c = m.m_colorStops[i].m_color;
		EXPECT_NEAR(c.hueF(), QColor(Qt::blue).hueF(), 1e-3);
		EXPECT_GT(c.saturationF(), lastSat);
		lastSat = c.saturationF();
	}
	m.setLinearMap(QColor(128, 128, 128), Qt::white, 3);
	for (const ColorMap::ColorStop & s : m.m_colorStops)
		EXPECT_EQ(s.m_color.hueF(), -1.0);
}


// n steps give n + 1 stops, so 2 steps place the middle one at 0.5. A generated map also drops the
// defining stops, which no longer describe it.
TEST(ColorMap, LinearMapStepCountAndError) {
	ColorMap m;
	m.m_originalColorStops << stop(0, Qt::red) << stop(1, Qt::blue);
	m.setLinearMap(Qt::red, Qt::green, 2);
	ASSERT_EQ(m.m_colorStops.size(), 3);
	EXPECT_DOUBLE_EQ(m.m_colorStops[1].m_pos, 0.5);
	EXPECT_TRUE(m.m_originalColorStops.isEmpty());

	// Set to the other type so that the check after the exception can tell whether the failed call
	// changed it.
	m.m_type = ColorMap::AlphaMap;
	try {
		m.setLinearMap(Qt::red, Qt::green, 1);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Invalid number of steps, must be > 1.");
		EXPECT_EQ(ex.messages().back().location, "[\"ColorMap::setLinearMap\"]");
	}
	// The type is already switched when the step count is refused, while the three stops of the
	// previous call remain.
	EXPECT_EQ(m.m_type, ColorMap::LinearMap);
	EXPECT_EQ(m.m_colorStops.size(), 3);
}


// Stop 1 of 4 steps lies at 0.25, halfway between red at 0 and green at 0.5. Mixing in RGB gives
// (0.5, 0.5, 0), where mixing hues would give full yellow.
TEST(ColorMap, InterpolateResamplesDefiningStopsInRgb) {
	ColorMap m;
	m.m_originalColorStops << stop(0, Qt::red) << stop(0.5, Qt::green) << stop(1, Qt::blue);
	m.interpolateColorMap(4);
	ASSERT_EQ(m.m_colorStops.size(), 5);
	const QColor expected[5] = { Qt::red, QColor::fromRgbF(0.5, 0.5, 0), Qt::green,
								 QColor::fromRgbF(0, 0.5, 0.5), Qt::blue };
	for (int i = 0; i < 5; ++i) {
		EXPECT_DOUBLE_EQ(m.m_colorStops[i].m_pos, i / 4.0);
		EXPECT_EQ(m.m_colorStops[i].m_color.rgb(), expected[i].rgb()) << i;
	}
	// The defining stops are kept, so the map can be resampled again with another step count, as
	// the next call does.
	EXPECT_EQ(m.m_originalColorStops.size(), 3);

	// One step is allowed here, unlike in setLinearMap(); it leaves the two ends, and green in the
	// middle is lost.
	m.interpolateColorMap(1);
	ASSERT_EQ(m.m_colorStops.size(), 2);
	EXPECT_EQ(m.m_colorStops[0].m_color, QColor(Qt::red));
	EXPECT_EQ(m.m_colorStops[1].m_color, QColor(Qt::blue));
}


// A single defining stop has no partner to interpolate with. The call must throw and leave the
// number of existing stops unchanged.
TEST(ColorMap, InterpolateNeedsTwoDefiningStops) {
	ColorMap m;
	m.m_originalColorStops << stop(0, Qt::red);
	const QList<ColorMap::ColorStop> before = m.m_colorStops;
	try {
		m.interpolateColorMap(4);
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Invalid complete color map!");
		EXPECT_EQ(ex.messages().back().location, "[ColorMap::interpolateColorMap]");
	}
	EXPECT_EQ(m.m_colorStops.size(), before.size());
}


// Starts with both lists filled, the colour stops by the default map, so that clearing each of
// them is really tested.
TEST(ColorMap, AlphaMapClearsStops) {
	ColorMap m;
	m.m_originalColorStops << stop(0, Qt::red) << stop(1, Qt::blue);
	m.setAlphaMap(Qt::green);
	EXPECT_EQ(m.m_type, ColorMap::AlphaMap);
	EXPECT_EQ(m.m_alphaColor, QColor(Qt::green));
	EXPECT_TRUE(m.m_colorStops.isEmpty());
	EXPECT_TRUE(m.m_originalColorStops.isEmpty());
}


TEST(ColorMap, XmlWritesOptionalElementsOnlyWhenNeeded) {
	ColorMap m;
	m.m_colorStops.clear();
	TiXmlElement root("ColorMap");
	m.writeXML(&root);
	EXPECT_EQ(charttest::childNames(&root), "Type ColorStops AlphaColor");
	// An empty stop list is still written as an empty element, whereas OriginalColorStops is
	// omitted when there are none.
	EXPECT_EQ(charttest::xmlText(root.FirstChildElement("ColorStops")), "<ColorStops />");

	// Has defining stops but no ColorStops element. Reading must then fill both lists from them,
	// giving 2 colour stops in place of the default 11.
	charttest::XmlFixture f("<ColorMap><Type>AlphaMap</Type><OriginalColorStops>"
							"<ColorStop index=\"0\" position=\"0\" color=\"#ff0000\"/>"
							"<ColorStop index=\"1\" position=\"1\" color=\"#0000ff\"/>"
							"</OriginalColorStops><AlphaColor>#00ff00</AlphaColor></ColorMap>");
	ColorMap r;
	r.readXML(f.root());
	EXPECT_EQ(r.m_type, ColorMap::AlphaMap);
	ASSERT_EQ(r.m_colorStops.size(), 2);
	ASSERT_EQ(r.m_originalColorStops.size(), 2);
	EXPECT_EQ(r.m_colorStops[1].m_color, QColor(Qt::blue));
	EXPECT_EQ(r.m_alphaColor, QColor(Qt::green));
}


TEST(ColorMap, XmlMissingAttributeIsChainedError) {
	charttest::XmlFixture f("<ColorMap><ColorStops><ColorStop index=\"0\" color=\"#ff0000\"/>"
							"</ColorStops></ColorMap>");
	ColorMap r;
	try {
		r.readXML(f.root());
		FAIL() << "no exception";
	}
	catch (ZEP::Exception & ex) {
		// The messages run from the cause to the outer context.
		EXPECT_EQ(charttest::messages(ex),
				  "Expected 'position' attribute in Series. | Error reading ColorMap.");
	}
	// A failed read does not bring back the default stops the map had before.
	EXPECT_TRUE(r.m_colorStops.isEmpty());
}


TEST(ColorMapCreator, LinearAndAlphaMaps) {
	ColorMap m;
	// A new map already has 11 stops, and << would append to them.
	m.m_colorStops.clear();
	m.m_colorStops << stop(0, Qt::red) << stop(0.5, Qt::green) << stop(1, Qt::blue);
	// The caller owns the returned object. The second argument selects fixed colours per step when
	// true and blended colours when false.
	std::unique_ptr<QwtColorMap> cm(LMP::ColorMapCreator::createColorMap(m, false));
	QwtLinearColorMap * lin = dynamic_cast<QwtLinearColorMap*>(cm.get());
	ASSERT_NE(lin, nullptr);
	EXPECT_EQ(lin->mode(), QwtLinearColorMap::ScaledColors);
	const QwtInterval iv(0, 1);
	EXPECT_EQ(QColor(lin->rgb(iv, 0.0)), QColor(Qt::red));
	EXPECT_EQ(QColor(lin->rgb(iv, 0.5)), QColor(Qt::green));
	EXPECT_EQ(QColor(lin->rgb(iv, 1.0)), QColor(Qt::blue));

	std::unique_ptr<QwtColorMap> fixed(LMP::ColorMapCreator::createColorMap(m, true));
	EXPECT_EQ(dynamic_cast<QwtLinearColorMap*>(fixed.get())->mode(), QwtLinearColorMap::FixedColors);

	m.setAlphaMap(Qt::green);
	std::unique_ptr<QwtColorMap> alpha(LMP::ColorMapCreator::createColorMap(m, false));
	ASSERT_NE(dynamic_cast<QwtAlphaColorMap*>(alpha.get()), nullptr);
	EXPECT_EQ(dynamic_cast<QwtAlphaColorMap*>(alpha.get())->color(), QColor(Qt::green));
}


// The first and last stop must lie at 0 and 1, and 0.99 is not accepted as 1. In both cases a
// usable map is returned along with one error message.
TEST(ColorMapCreator, InvalidStopsAreReportedAndGiveDefaultColors) {
	struct Case { QList<ColorMap::ColorStop> stops; std::string message; };
	const Case cases[] = {
		{ { stop(0, Qt::red) }, "Not enough color stops in color map." },
		{ { stop(0, Qt::red), stop(0.99, Qt::green) },
		  "Invalid color map, first position must be 0 (got 0), last position must be 1 (got 0.99)." },
	};
	for (const Case & c : cases) {
		charttest::CapturingMessageHandler h;
		ColorMap m;
		m.m_colorStops = c.stops;
		std::unique_ptr<QwtColorMap> cm(LMP::ColorMapCreator::createColorMap(m, false));
		ASSERT_NE(cm, nullptr);
		// A plain Qwt map serves as reference, so no colour values of the library are repeated
		// here.
		QwtLinearColorMap defaults;
		EXPECT_EQ(cm->rgb(QwtInterval(0, 1), 0.0), defaults.rgb(QwtInterval(0, 1), 0.0));
		ASSERT_EQ(h.m_entries.size(), 1u);
		EXPECT_EQ(h.m_entries[0].text, c.message);
		EXPECT_EQ(h.m_entries[0].type, ZEP::MT_ERROR);
		EXPECT_EQ(h.m_entries[0].functionId, "[ColorMapCreator::createColorMap]");
	}
}
