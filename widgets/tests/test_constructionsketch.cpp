/*
 * Tests how wall constructions are sketched, from single hatch functions up to whole scenes. Hatch
 * functions and items paint onto a recording device, so that lines, paths, rectangles and pens can
 * be counted and compared as numbers instead of pixels. Scene tests build a list of layers, call
 * setup and then look up the resulting items by layer index or by text. Options such as markers,
 * background or the marked layer are set before setup, which lays out the sketch and redraws it
 * only if it finds a relevant change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <Pavix_ConstructionGraphicsSceneHorizontal.h>
#include <Pavix_ConstructionGraphicsSceneVertical.h>
#include <Pavix_GraphicsRectItemWithHatch.h>
#include <Pavix_GraphicsTextItemInRect.h>
#include <Pavix_Hatching.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using namespace Pavix;

/*! What a recording paint engine saw: lines, paths and rectangles with the pen in use. */
struct Recording {
	struct Rect { QRectF rect; QPen pen; };
	QPen					m_pen;
	std::vector<QLineF>		m_lines;
	// Gets one entry per line, path or polygon but only one per drawRects call, so its indexes
	// match those of m_lines only while nothing but lines is drawn.
	std::vector<QPen>		m_pens;
	std::vector<Rect>		m_rects;
	int						m_paths = 0;
};

// Paint engine that stores what it is asked to draw. It claims all features so that QPainter hands
// primitives over rather than emulating what an engine lacks. Pixmaps and texts are accepted and
// dropped.
class RecordingEngine : public QPaintEngine {
public:
	RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
	bool begin(QPaintDevice *) override { return true; }
	bool end() override { return true; }
	// QPainter reports state changes before the next drawing call and flags what changed; r.m_pen
	// is touched only for the pen flag, so it stays valid in between.
	void updateState(const QPaintEngineState & state) override {
		if (state.state() & QPaintEngine::DirtyPen)
			r.m_pen = state.pen();
	}
	void drawLines(const QLineF * lines, int count) override {
		for (int i = 0; i < count; ++i) {
			r.m_lines.push_back(lines[i]);
			r.m_pens.push_back(r.m_pen);
		}
	}
	// Integer lines are converted to QLineF, so a test finds them in m_lines whichever overload
	// the painter chose.
	void drawLines(const QLine * lines, int count) override {
		for (int i = 0; i < count; ++i) {
			r.m_lines.push_back(QLineF(lines[i]));
			r.m_pens.push_back(r.m_pen);
		}
	}
	void drawPath(const QPainterPath &) override { ++r.m_paths; r.m_pens.push_back(r.m_pen); }
	void drawRects(const QRectF * rects, int count) override {
		for (int i = 0; i < count; ++i)
			r.m_rects.push_back(Recording::Rect{rects[i], r.m_pen});
		r.m_pens.push_back(r.m_pen);
	}
	void drawRects(const QRect * rects, int count) override {
		for (int i = 0; i < count; ++i)
			r.m_rects.push_back(Recording::Rect{QRectF(rects[i]), r.m_pen});
		r.m_pens.push_back(r.m_pen);
	}
	void drawPolygon(const QPointF *, int, PolygonDrawMode) override { r.m_pens.push_back(r.m_pen); }
	void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
	void drawTextItem(const QPointF &, const QTextItem &) override {}
	Type type() const override { return QPaintEngine::User; }

	Recording r;
};

class RecordingDevice : public QPaintDevice {
public:
	QPaintEngine * paintEngine() const override { return &m_engine; }
	// Fixed metrics keep recordings independent of the screen: 1000 x 1000 pixels at 96 dpi with a
	// pixel ratio of 1.
	int metric(PaintDeviceMetric m) const override {
		switch (m) {
			case PdmWidth: case PdmHeight: return 1000;
			case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
			case PdmDepth: return 32;
			case PdmDevicePixelRatio: return 1;
			case PdmDevicePixelRatioScaled: return 1*QPaintDevice::devicePixelRatioFScale();
			default: return 1000;
		}
	}
	// Mutable because paintEngine() is const in QPaintDevice but has to return a pointer that can
	// be written through.
	mutable RecordingEngine m_engine;
};

using HatchFn = void (*)(QPainter *, const QRectF &, double);

// The inner block ends the painter before the recording is read, and the result is returned as a
// copy because the device dies with the function.
Recording record(HatchFn fn, const QRectF & rect, double distance) {
	RecordingDevice dev;
	{
		QPainter p(&dev);
		fn(&p, rect, distance);
	}
	return dev.m_engine.r;
}

Recording recordInsulation(const QRectF & rect, double distance, bool rotated) {
	RecordingDevice dev;
	{
		QPainter p(&dev);
		drawInsulationHatch(&p, rect, distance, rotated);
	}
	return dev.m_engine.r;
}

// Widths are in metres. Names and ids follow the index, so tests can find the texts as Layer 0,
// Layer 1 and so on; hatching keeps its default.
QList<ConstructionLayer> makeLayers(const std::vector<double> & widths) {
	QList<ConstructionLayer> layers;
	for (size_t i = 0; i < widths.size(); ++i) {
		ConstructionLayer l;
		l.m_width = widths[i];
		l.m_name = QString("Layer %1").arg(i);
		l.m_color = QColor(Qt::yellow);
		l.m_id = int(i);
		layers << l;
	}
	return layers;
}

// Layer rectangles are told from other items by the selectable flag and by the layer index in
// data(0). The flag is needed, since an item without data(0) gives toInt() == 0 and would pass for
// layer 0. Returns null if no item matches.
GraphicsRectItemWithHatch * layerRect(QGraphicsScene & scene, int index) {
	for (QGraphicsItem * item : scene.items())
		if ((item->flags() & QGraphicsItem::ItemIsSelectable) && item->data(0).toInt() == index)
			return dynamic_cast<GraphicsRectItemWithHatch *>(item);
	return nullptr;
}

/*! Text items with exactly this text, left to right (top to bottom for the vertical scene). */
std::vector<QGraphicsTextItem *> textItems(QGraphicsScene & scene, const QString & text) {
	std::vector<QGraphicsTextItem *> res;
	for (QGraphicsItem * item : scene.items()) {
		QGraphicsTextItem * t = dynamic_cast<QGraphicsTextItem *>(item);
		if (t && t->toPlainText() == text)
			res.push_back(t);
	}
	// x + y serves both scenes: texts in one row differ only in x and those in one column only in
	// y, so the sum orders them along the wall.
	std::sort(res.begin(), res.end(), [](QGraphicsTextItem * a, QGraphicsTextItem * b) {
		return a->pos().x() + a->pos().y() < b->pos().x() + b->pos().y();
	});
	return res;
}

/*! Counts emissions of a signal. */
struct Counter {
	template <typename Obj, typename Sig>
	Counter(Obj * obj, Sig sig) { QObject::connect(obj, sig, [this]() { ++n; }); }
	int count() const { return n; }
	int n = 0;
};

struct SceneFixture : public testing::Test {
	QImage device{600, 400, QImage::Format_ARGB32};
};

} // namespace


TEST(Hatching, HorizontalLinesStartOneDistanceBelowTopAndMayEndOnBottomEdge) {
	// Height 20 and distance 5 give lines at y = 25, 30, 35 and 40; the last lies on the bottom
	// edge and counts, while the top edge at 20 gets none.
	Recording e = record(drawHorizontalLines, QRectF(10, 20, 100, 20), 5);
	ASSERT_EQ(e.m_lines.size(), 4u);
	for (int i = 0; i < 4; ++i)
		EXPECT_EQ(e.m_lines[size_t(i)], QLineF(10, 20 + 5*(i + 1), 110, 20 + 5*(i + 1)));
	Recording v = record(drawVerticalLines, QRectF(0, 0, 12, 7), 4);
	ASSERT_EQ(v.m_lines.size(), 3u);
	EXPECT_EQ(v.m_lines[2], QLineF(12, 0, 12, 7));
}


TEST(Hatching, ObliqueFamiliesAndTheirLastCornerLine) {
	// The distance is measured across the lines, so along an edge they are 2*sqrt(2) = 2.83 apart;
	// width plus height is 20, and 20/2.83 = 7.07 leaves 7 lines.
	EXPECT_EQ(record(drawLinesObliqueLeftToRight, QRectF(0, 0, 10, 10), 2).m_lines.size(), 7u);
	// the first falling line cuts the upper right corner, the first rising one the upper left
	Recording ltr = record(drawLinesObliqueLeftToRight, QRectF(0, 0, 10, 10), 2);
	EXPECT_NEAR(ltr.m_lines[0].x1(), 10 - 2.828427, 1e-5);
	EXPECT_DOUBLE_EQ(ltr.m_lines[0].y1(), 0);
	Recording rtl = record(drawLinesObliqueRightToLeft, QRectF(0, 0, 10, 10), 2);
	EXPECT_EQ(rtl.m_lines.size(), 7u);
	EXPECT_EQ(rtl.m_lines[0].p1(), QPointF(0, 2.8284271247461903));

	// square whose diagonal family ends exactly in the lower left / lower right corner
	const double s = 1.414213562373095;
	Recording ltrCorner = record(drawLinesObliqueLeftToRight, QRectF(0, 0, s, s), 1);
	// With s = sqrt(2) the step along the edge equals s. Width plus height holds two steps, and
	// the second line shrinks to a point in the corner: this family keeps it, the other one drops
	// it.
	ASSERT_EQ(ltrCorner.m_lines.size(), 2u);
	EXPECT_EQ(ltrCorner.m_lines[1].p1(), ltrCorner.m_lines[1].p2());
	EXPECT_EQ(record(drawLinesObliqueRightToLeft, QRectF(0, 0, s, s), 1).m_lines.size(), 1u);
}


TEST(Hatching, NonPositiveDistanceDrawsNoLinesButInsulationUsesThree) {
	for (HatchFn fn : {drawHorizontalLines, drawVerticalLines, drawLinesObliqueLeftToRight, drawLinesObliqueRightToLeft}) {
		EXPECT_TRUE(record(fn, QRectF(0, 0, 50, 50), 0).m_lines.empty());
		EXPECT_TRUE(record(fn, QRectF(0, 0, 50, 50), -2).m_lines.empty());
	}
	Recording zero = recordInsulation(QRectF(0, 0, 20, 100), 0, false);
	Recording three = recordInsulation(QRectF(0, 0, 20, 100), 3, false);
	EXPECT_EQ(zero.m_lines, three.m_lines);
	EXPECT_EQ(zero.m_paths, three.m_paths);
}


TEST(Hatching, InsulationLoopCount) {
	// 10*100/(3*20) = 16.67 -> 16 + 2 loops, each two crossing lines and three arcs
	Recording e = recordInsulation(QRectF(0, 0, 20, 100), 3, false);
	// 18 loops with two lines each make 36 lines, and with three arcs each 54 paths.
	EXPECT_EQ(e.m_lines.size(), 36u);
	EXPECT_EQ(e.m_paths, 54);
	// a loop too wide for the rectangle has no geometry: nothing, and no NaN coordinates
	EXPECT_EQ(recordInsulation(QRectF(0, 0, 20, 100), 1000, false).m_lines.size(), 0u);
	// A width of zero must yield nothing too, although the loop count divides by the width.
	EXPECT_EQ(recordInsulation(QRectF(0, 0, 0, 100), 3, false).m_lines.size(), 0u);
	// wide rectangle, not rotated: loops side by side, (100/20)*3 = 15 loops
	EXPECT_EQ(recordInsulation(QRectF(0, 0, 100, 20), 3, false).m_lines.size(), 30u);
}


TEST(HatchedItems, SelectedRectShowsThickBlackOutlineWithoutDashedFrame) {
	GraphicsRectItemWithHatch item(HT_LINES_HORIZONTAL, 4);
	item.setRect(0, 0, 40, 20);
	item.setPen(QPen(QColor(Qt::red), 2));
	QStyleOptionGraphicsItem opt;
	opt.state = QStyle::State_Selected;
	opt.rect = QRect(0, 0, 40, 20);
	RecordingDevice dev;
	{
		QPainter p(&dev);
		item.paint(&p, &opt, nullptr);
	}
	const Recording & e = dev.m_engine.r;
	// QGraphicsRectItem marks a selected item with a dashed frame by default; a dashed pen here
	// would mean that frame was painted as well.
	for (const QPen & pen : e.m_pens)
		EXPECT_NE(pen.style(), Qt::DashLine);
	ASSERT_FALSE(e.m_rects.empty());
	// The outline has to be the last rectangle drawn, so that it lies on top of the fill.
	EXPECT_EQ(e.m_rects.back().pen.color(), QColor(Qt::black));
	EXPECT_DOUBLE_EQ(e.m_rects.back().pen.widthF(), 6);
	// hatch lines (4 at distance 4 in a height of 20) plus both side edges redrawn
	EXPECT_EQ(e.m_lines.size(), 5u + 2u);
}


TEST(HatchedItems, TextInRectDrawsBoxAroundText) {
	GraphicsTextItemInRect item("marker");
	RecordingDevice dev;
	QStyleOptionGraphicsItem opt;
	{
		QPainter p(&dev);
		item.paint(&p, &opt, nullptr);
	}
	ASSERT_FALSE(dev.m_engine.r.m_rects.empty());
	const Recording::Rect & box = dev.m_engine.r.m_rects.front();
	EXPECT_EQ(box.rect, item.boundingRect().adjusted(-2, -2, 2, 2));
	EXPECT_DOUBLE_EQ(box.pen.widthF(), 2);
}


TEST_F(SceneFixture, DimLabels) {
	ConstructionGraphicsSceneHorizontal scene(true, &device, nullptr);
	// The decimal is chosen before rounding: 24.09 cm shows as 24 and not as 24.1, while 12.96 cm
	// keeps its decimal and rounds to 13.0.
	const struct { double m; const char * text; } cases[] = {
		{0.24, "24"}, {0.245, "24.5"}, {0.2409, "24"}, {0.2404, "24"}, {0.035, "3.5"}, {0.1296, "13.0"}, {1.0, "100"}
	};
	for (const auto & c : cases)
		EXPECT_EQ(scene.dimLabel(c.m), QString(c.text)) << c.m;
	// Unit 0 is millimetres, as 0.0125 m gives 12.5; the cases above used centimetres.
	scene.m_unit = 0;
	EXPECT_DOUBLE_EQ(scene.convertUnit(0.0125), 12.5);
	scene.m_unit = 2;
	// Unit 2 is metres. 0.35 has no exact binary form and is stored slightly too low, so one
	// decimal gives 0.3 and not 0.4.
	EXPECT_EQ(scene.dimLabel(0.35), QString("0.3"));
}


TEST_F(SceneFixture, DimLabelsInTheInterfaceLocale) {
	apptest::LocaleGuard german(QLocale::German);
	ConstructionGraphicsSceneHorizontal scene(true, &device, nullptr);
	EXPECT_EQ(scene.dimLabel(0.015), QString("1,5"));
	EXPECT_EQ(scene.dimLabel(0.205), QString("20,5"));
	EXPECT_EQ(scene.dimLabel(12.0), QString("1200"));	// no thousands separator
}


TEST_F(SceneFixture, SetupRedrawsOnlyWhenSomethingChanged) {
	const QRect frame(0, 0, 500, 300);
	const QList<ConstructionLayer> layers = makeLayers({0.1, 0.3});
	// Each case draws the same sketch, applies one change and calls setup again; redraw tells
	// whether the second call has to draw. Cases that expect false pin changes that setup ignores
	// or that leave the state as it was.
	struct Case {
		const char * name;
		std::function<void(ConstructionGraphicsSceneBase &, QList<ConstructionLayer> &, QRect &, int &)> change;
		bool redraw;
	};
	// Widths are compared with a tolerance: 0.5e-4 m is taken as equal, 2e-4 m as different. A new
	// hatching or area marker alone does not cause a redraw, while a line marker does.
	const Case cases[] = {
		{"nothing", [](auto &, auto &, auto &, auto &) {}, false},
		{"markLayer other", [](auto & s, auto &, auto &, auto &) { s.markLayer(1); }, true},
		{"markLayer same", [](auto & s, auto &, auto &, auto &) { s.markLayer(-1); }, false},
		{"background same", [](auto & s, auto &, auto &, auto &) { s.setBackground(Qt::white); }, false},
		{"background other", [](auto & s, auto &, auto &, auto &) { s.setBackground(Qt::gray); }, true},
		{"add line marker", [](auto & s, auto &, auto &, auto &) { s.addLinemarker(0.1, QPen(), "a"); }, true},
		{"clear no markers", [](auto & s, auto &, auto &, auto &) { s.clearLineMarkers(); }, false},
		{"area marker", [](auto & s, auto &, auto &, auto &) {
			ConstructionGraphicsSceneBase::AreaMarker a; a.m_startPos = 0.05; a.m_endPos = 0.2; s.setAreaMarker(a); }, false},
		{"remove area marker", [](auto & s, auto &, auto &, auto &) { s.removeAreaMarker(); }, false},
		{"thickness +0.5e-4", [](auto &, auto & l, auto &, auto &) { l[0].m_width += 0.5e-4; }, false},
		{"thickness +2e-4", [](auto &, auto & l, auto &, auto &) { l[0].m_width += 2e-4; }, true},
		{"hatching", [](auto &, auto & l, auto &, auto &) { l[1].m_hatch = HT_INSULATION; }, false},
		{"name", [](auto &, auto & l, auto &, auto &) { l[1].m_name = "x"; }, true},
		{"colour", [](auto &, auto & l, auto &, auto &) { l[1].m_color = Qt::blue; }, true},
		{"id", [](auto &, auto & l, auto &, auto &) { l[1].m_id = 77; }, true},
		{"frame", [](auto &, auto &, auto & f, auto &) { f.setWidth(480); }, true},
		{"visible parts", [](auto &, auto &, auto &, auto & v) { v = 3; }, true},
	};
	for (const Case & c : cases) {
		ConstructionGraphicsSceneHorizontal scene(true, &device, nullptr);
		// The test runs no event loop between the calls, so what is counted are emissions made
		// during setup and not Qt's own deferred ones.
		Counter spy(&scene, &QGraphicsScene::changed);
		scene.setup(frame, &device, 1, layers, "Outside", "Inside", 7);
		ASSERT_EQ(spy.count(), 1) << c.name;
		QList<ConstructionLayer> l2 = layers;
		QRect f2 = frame;
		int parts = 7;
		c.change(scene, l2, f2, parts);
		scene.setup(f2, &device, 1, l2, "Outside", "Inside", parts);
		EXPECT_EQ(spy.count(), c.redraw ? 2 : 1) << c.name;
	}

	// removing existing markers forces a redraw
	ConstructionGraphicsSceneHorizontal scene(true, &device, nullptr);
	// The marker is there before the first setup, so clearing it is a real change, unlike clearing
	// an empty list in the table above.
	scene.addLinemarker(0.1, QPen(), "a");
	Counter spy(&scene, &QGraphicsScene::changed);
	scene.setup(frame, &device, 1, layers, "", "", 7);
	scene.clearLineMarkers();
	scene.setup(frame, &device, 1, layers, "", "", 7);
	EXPECT_EQ(spy.count(), 2);
}


TEST_F(SceneFixture, NonPositiveThicknessGivesEmptySketch) {
	for (double bad : {0.0, -0.1}) {
		ConstructionGraphicsSceneHorizontal scene(true, &device, nullptr);
		// One bad width is enough: the valid 0.2 m layer is not drawn either, and only a hidden
		// item remains.
		scene.setup(QRect(0, 0, 500, 300), &device, 1, makeLayers({0.2, bad}), "a", "b", 7);
		ASSERT_EQ(scene.items().size(), 1);
		EXPECT_FALSE(scene.items().front()->isVisible());
	}
	ConstructionGraphicsSceneVertical scene(true, &device, nullptr);
	scene.setup(QRect(0, 0, 500, 300), &device, 1, QList<ConstructionLayer>(), "a", "b", 7);
	EXPECT_EQ(scene.items().size(), 1);
}


TEST_F(SceneFixture, PenWidthsOnScreenAndInPrint) {
	ConstructionGraphicsSceneHorizontal screen(true, &device, nullptr);
	// Both scenes get the same frame, factor 10 and layer, so the differences below come from the
	// constructor's first argument, true for screen and false for print.
	screen.setup(QRect(0, 0, 500, 300), &device, 10, makeLayers({0.2}), "", "", 7);
	EXPECT_DOUBLE_EQ(screen.m_pens.m_boundaryPen.widthF(), 2);
	EXPECT_EQ(screen.m_pens.m_hatchPen.color(), QColor(Qt::white));
	ConstructionGraphicsSceneHorizontal print(false, &device, nullptr);
	print.setup(QRect(0, 0, 500, 300), &device, 10, makeLayers({0.2}), "", "", 7);
	EXPECT_DOUBLE_EQ(print.m_pens.m_boundaryPen.widthF(), 3);
	EXPECT_DOUBLE_EQ(print.m_pens.m_cutEdgePen.widthF(), 2);
	EXPECT_EQ(print.m_pens.m_cutEdgePen.style(), Qt::DashLine);
	EXPECT_EQ(print.m_pens.m_hatchPen.color(), QColor(Qt::gray));
	EXPECT_DOUBLE_EQ(print.m_tickSize, 8);
	EXPECT_EQ(print.m_smallFont.pointSize(), 6);
	EXPECT_EQ(screen.m_largeFont.pointSize(), 10);
}


TEST_F(SceneFixture, DarkBackgroundTurnsTextsAndLinesWhiteButLayerNamesFollowTheirFill) {
	ConstructionGraphicsSceneHorizontal scene(true, &device, nullptr);
	scene.setBackground(QColor(64, 64, 64));
	QList<ConstructionLayer> layers = makeLayers({0.1, 0.3});
	// Black against the default yellow: the name on black must turn white and the one on yellow
	// stay black, although both stand in the same dark scene.
	layers[1].m_color = QColor(Qt::black);
	scene.setup(QRect(0, 0, 500, 300), &device, 1, layers, "Outside", "Inside", 7);
	for (const QPen & pen : {scene.m_pens.m_dimensionPen, scene.m_pens.m_boundaryPen, scene.m_pens.m_cutEdgePen})
		EXPECT_EQ(pen.color(), QColor(Qt::white));
	EXPECT_EQ(scene.m_stringItems.m_unitText->defaultTextColor(), QColor(Qt::white));
	// 10 is the width of the first layer and 40 the total of 0.1 m and 0.3 m in centimetres.
	for (const char * text : {"Outside", "10", "40"})
		EXPECT_EQ(textItems(scene, text).at(0)->defaultTextColor(), QColor(Qt::white)) << text;
	EXPECT_EQ(textItems(scene, "Layer 0").at(0)->defaultTextColor(), QColor(Qt::black));
	EXPECT_EQ(textItems(scene, "Layer 1").at(0)->defaultTextColor(), QColor(Qt::white));
}


// The last argument of setup is a set of bits: 1 shows the dimensions and 4 the boundary labels.
// So 6 leaves out the dimensions, 3 the boundary labels, and 7 shows both.
TEST_F(SceneFixture, HorizontalGeometry) {
	ConstructionGraphicsSceneHorizontal scene(true, &device, nullptr);
	// without dimensions the wall keeps its rows
	scene.setup(QRect(0, 0, 500, 300), &device, 1, makeLayers({0.1, 0.3}), "Outside", "Inside", 6);
	EXPECT_EQ(scene.m_boundaryLabelSize, 15);
	EXPECT_EQ(scene.m_layerPositions, (std::vector<double>{55, 150, 435}));
	EXPECT_EQ(scene.m_wallTop, 5);
	EXPECT_EQ(scene.m_wallBottom, 285);
	// 380 pixels for 0.4 m make 950 per metre; from 55 the first layer ends at 55 + 95 = 150 and
	// the second at 150 + 285 = 435.
	EXPECT_DOUBLE_EQ(scene.m_scale, 950);
	EXPECT_EQ(scene.sceneRect(), QRectF(0, 0, 500, 300));
	EXPECT_FALSE(scene.m_stringItems.m_unitText->isVisible());

	// dimensions take their rows below the wall; the unit legend shows
	scene.setup(QRect(0, 0, 500, 300), &device, 1, makeLayers({0.1, 0.3}), "Outside", "Inside", 7);
	// The same scene is reused, so the change from 6 to 7 must itself trigger the redraw.
	EXPECT_LT(scene.m_wallBottom, 285);
	EXPECT_TRUE(scene.m_stringItems.m_unitText->isVisible());
	EXPECT_EQ(scene.m_stringItems.m_unitText->toPlainText(), QString("Layer widths in [cm]"));

	// no boundary labels: no room reserved, the wall starts at the left margin
	scene.setup(QRect(0, 0, 500, 300), &device, 1, makeLayers({0.1, 0.3}), "Outside", "Inside", 3);
	EXPECT_EQ(scene.m_boundaryLabelSize, 0);
	EXPECT_DOUBLE_EQ(scene.m_layerPositions.front(), 40);
	EXPECT_TRUE(textItems(scene, "Outside").empty());

	// every layer rectangle is selectable and knows its layer index
	for (int i = 0; i < 2; ++i) {
		GraphicsRectItemWithHatch * r = layerRect(scene, i);
		ASSERT_TRUE(r) << i;
		EXPECT_DOUBLE_EQ(r->rect().left(), scene.m_layerPositions[size_t(i)]);
	}
}


TEST_F(SceneFixture, NonFittingDimensionTextsMoveBelowTheRowWithoutOverlap) {
	// The two 5 mm layers are too narrow for their text 0.5, and being neighbours their texts
	// would collide if each were centred on its layer.
	const QList<ConstructionLayer> layers = makeLayers({0.3, 0.005, 0.005, 0.3});
	{
		ConstructionGraphicsSceneHorizontal scene(true, &device, nullptr);
		scene.setup(QRect(0, 0, 500, 300), &device, 1, layers, "", "", 7);
		const std::vector<QGraphicsTextItem *> small = textItems(scene, "0.5");
		const std::vector<QGraphicsTextItem *> big = textItems(scene, "30");
		ASSERT_EQ(small.size(), 2u);
		ASSERT_EQ(big.size(), 2u);
		EXPECT_GE(small[1]->pos().x(), small[0]->pos().x() + small[0]->boundingRect().width() - 1e-9);
		// fitting texts stand above the layer row, the others below it
		EXPECT_DOUBLE_EQ(small[0]->pos().y(), big[0]->pos().y() + big[0]->boundingRect().height());
	}
	{
		ConstructionGraphicsSceneVertical scene(true, &device, nullptr);
		scene.setup(QRect(0, 0, 300, 500), &device, 1, layers, "", "", 7);
		const std::vector<QGraphicsTextItem *> small = textItems(scene, "0.5");
		ASSERT_EQ(small.size(), 2u);
		// Turned by -90 degrees, a text extends along y by its width, so width and not height sets
		// the least gap.
		EXPECT_GE(small[1]->pos().y(), small[0]->pos().y() + small[0]->boundingRect().width() - 1e-9);
		EXPECT_DOUBLE_EQ(small[0]->rotation(), -90);
	}
}


TEST_F(SceneFixture, EveryHatchedLayerShowsItsOwnHatching) {
	// a brick layer's hatching must be drawn whether or not some layer is marked
	QList<ConstructionLayer> layers = makeLayers({0.1, 0.1, 0.1, 0.1});
	// Layer 1 keeps no hatching on purpose: it is the one that gets marked.
	layers[0].m_hatch = HT_LINES_OBLIQUE_LEFT_TO_RIGHT;
	layers[2].m_hatch = HT_CROSS_OBLIQUE;
	layers[3].m_hatch = HT_INSULATION;
	for (bool horizontal : {true, false}) {
		for (int marked : {-1, 1}) {
			std::unique_ptr<ConstructionGraphicsSceneBase> scene;
			if (horizontal)
				scene.reset(new ConstructionGraphicsSceneHorizontal(true, &device, nullptr));
			else
				scene.reset(new ConstructionGraphicsSceneVertical(true, &device, nullptr));
			// Called before setup, since the rectangles get their hatching while the sketch is
			// built.
			scene->markLayer(marked);
			scene->setup(horizontal ? QRect(0, 0, 500, 300) : QRect(0, 0, 300, 500), &device, 1, layers, "", "", 7);
			SCOPED_TRACE(testing::Message() << (horizontal ? "horizontal" : "vertical") << ", marked " << marked);
			for (int i : {0, 2, 3}) {
				GraphicsRectItemWithHatch * r = layerRect(*scene, i);
				ASSERT_TRUE(r);
				EXPECT_EQ(r->hatchingType(), layers[i].m_hatch) << i;
				EXPECT_GT(r->hatchDistance(), 0) << i;
				// the marking's pen colour stays with the marked layer
				EXPECT_EQ(r->hatchPen().color(), QColor(Qt::white)) << i;
			}
			GraphicsRectItemWithHatch * m = layerRect(*scene, 1);
			ASSERT_TRUE(m);
			if (marked == 1) {
				EXPECT_EQ(m->hatchingType(), HT_LINES_OBLIQUE_LEFT_TO_RIGHT);
				EXPECT_EQ(m->hatchPen().color(), QColor(Qt::black)); // contrast to the yellow fill
				// A twentieth of the layer width in whole pixels but at least 3: a width of 100
				// gives 5, one of 40 gives 3 instead of 2.
				if (horizontal)
					EXPECT_DOUBLE_EQ(m->hatchDistance(), std::max(3, int(m->rect().width())/20));
				else
					EXPECT_DOUBLE_EQ(m->hatchDistance(), 10);
			}
			else {
				EXPECT_EQ(m->hatchingType(), HT_NONE);
			}
			// a hatched layer paints its lines
			QImage img(600, 600, QImage::Format_ARGB32);
			// Black, so that white pixels can come only from the hatch lines; the layer's fill is
			// yellow.
			img.fill(Qt::black);
			QPainter p(&img);
			QStyleOptionGraphicsItem opt;
			GraphicsRectItemWithHatch * brick = layerRect(*scene, 0);
			brick->paint(&p, &opt, nullptr);
			p.end();
			int white = 0;
			// Leaves out a border of 3 pixels, so that the outline is not counted.
			const QRect inner = brick->rect().toRect().adjusted(3, 3, -3, -3);
			for (int y = inner.top(); y <= inner.bottom(); ++y)
				for (int x = inner.left(); x <= inner.right(); ++x)
					white += img.pixelColor(x, y) == QColor(Qt::white);
			// More than 2 percent of the inner pixels must be white, which a few stray pixels
			// would not reach.
			EXPECT_GT(white, inner.width()*inner.height()/50);
		}
	}
}


TEST_F(SceneFixture, InsulationLoopsFollowTheLayerInBothScenes) {
	// the strokes of the symbol span the layer's thickness, the loops run along the layer
	QList<ConstructionLayer> layers = makeLayers({0.24, 0.12});
	layers[1].m_hatch = HT_INSULATION;
	ConstructionGraphicsSceneHorizontal h(true, &device, nullptr);
	h.setup(QRect(0, 0, 500, 300), &device, 1, layers, "", "", 7);
	ConstructionGraphicsSceneVertical v(true, &device, nullptr);
	v.setup(QRect(0, 0, 500, 300), &device, 1, layers, "", "", 7);
	for (ConstructionGraphicsSceneBase * scene : {(ConstructionGraphicsSceneBase *)&h, (ConstructionGraphicsSceneBase *)&v}) {
		GraphicsRectItemWithHatch * r = layerRect(*scene, 1);
		ASSERT_TRUE(r);
		const QRectF rect = r->rect();
		const bool across = scene == &h; // layer runs top to bottom
		EXPECT_EQ(across ? rect.height() > rect.width() : rect.width() > rect.height(), true);
		const Recording rec = recordInsulation(rect, r->hatchDistance(), r->rotated());
		// Without this check an empty recording would pass, as the loop below would have nothing
		// to test.
		ASSERT_GT(rec.m_lines.size(), 4u);
		for (const QLineF & l : rec.m_lines) {
			// every stroke crosses most of the thickness and little of the length
			const double thickness = across ? rect.width() : rect.height();
			const double alongThickness = across ? std::fabs(l.dx()) : std::fabs(l.dy());
			// A stroke must cover more than 0.3 of the thickness and, in the other direction, less
			// than half the length; a symbol turned the wrong way would have these extents
			// swapped.
			EXPECT_GT(alongThickness, 0.3*thickness);
			EXPECT_LT(across ? std::fabs(l.dy()) : std::fabs(l.dx()), 0.5*(across ? rect.height() : rect.width()));
		}
	}
}


TEST_F(SceneFixture, ThinEndLayerTextsStandBeyondTheFacesAndNamesStayInToolTips) {
	// The thin layers are at both ends and differ in width, so 0.5 and 1 each name exactly one
	// text.
	const QList<ConstructionLayer> layers = makeLayers({0.005, 0.3, 0.3, 0.01});
	{
		ConstructionGraphicsSceneHorizontal scene(true, &device, nullptr);
		scene.setup(QRect(0, 0, 500, 300), &device, 1, layers, "", "", 7);
		const std::vector<double> & p = scene.m_layerPositions;
		const std::vector<QGraphicsTextItem *> first = textItems(scene, "0.5");
		const std::vector<QGraphicsTextItem *> last = textItems(scene, "1");
		ASSERT_EQ(first.size(), 1u);
		ASSERT_EQ(last.size(), 1u);
		// The whole text, not just its start, has to lie left of the first face.
		EXPECT_LT(first[0]->pos().x() + first[0]->boundingRect().width(), p.front());
		EXPECT_GT(last[0]->pos().x(), p.back());
	}
	{
		// drawn top to bottom: the caller's last layer is on top
		ConstructionGraphicsSceneVertical scene(true, &device, nullptr);
		scene.setup(QRect(0, 0, 300, 500), &device, 1, layers, "", "", 7);
		const std::vector<double> & p = scene.m_layerPositions;
		const std::vector<QGraphicsTextItem *> top = textItems(scene, "1");
		const std::vector<QGraphicsTextItem *> bottom = textItems(scene, "0.5");
		ASSERT_EQ(top.size(), 1u);
		ASSERT_EQ(bottom.size(), 1u);
		// rotated texts read upwards: they span pos.y - width to pos.y
		EXPECT_LT(top[0]->pos().y(), p.front());
		EXPECT_GT(bottom[0]->pos().y() - bottom[0]->boundingRect().width(), p.back());

		// the thin layer has no room for its name: the tool tip names it
		const std::vector<QGraphicsTextItem *> name = textItems(scene, "Layer 0");
		ASSERT_EQ(name.size(), 1u);
		// The item still exists and is only hidden, which is why it can be looked up by its text.
		EXPECT_FALSE(name[0]->isVisible());
		GraphicsRectItemWithHatch * r = layerRect(scene, 0);
		ASSERT_TRUE(r);
		EXPECT_EQ(r->toolTip(), QString("Layer 0\n0.5 cm"));
	}
}


TEST_F(SceneFixture, VerticalSceneDrawsFirstLayerAtTheBottom) {
	QList<ConstructionLayer> layers = makeLayers({0.1, 0.2, 0.05});
	layers[0].m_hatch = HT_LINES_HORIZONTAL;
	ConstructionGraphicsSceneVertical scene(true, &device, nullptr);
	scene.markLayer(0);
	scene.setup(QRect(0, 0, 300, 500), &device, 1, layers, "Outside", "Inside", 7);
	GraphicsRectItemWithHatch * first = layerRect(scene, 0);
	GraphicsRectItemWithHatch * last = layerRect(scene, 2);
	ASSERT_TRUE(first && last);
	EXPECT_GT(first->rect().top(), last->rect().top());
	EXPECT_DOUBLE_EQ(first->rect().bottom(), scene.m_layerPositions.back());
	EXPECT_DOUBLE_EQ(first->hatchDistance(), 10);
	const std::vector<QGraphicsTextItem *> outside = textItems(scene, "Outside");
	const std::vector<QGraphicsTextItem *> inside = textItems(scene, "Inside");
	ASSERT_EQ(outside.size(), 1u);
	ASSERT_EQ(inside.size(), 1u);
	EXPECT_GT(outside[0]->pos().y(), scene.m_layerPositions.back());
	EXPECT_LT(inside[0]->pos().y(), scene.m_layerPositions.front());
	EXPECT_DOUBLE_EQ(outside[0]->rotation(), 0);

	// the stored list is reversed, so the same list compares unequal and redraws
	Counter spy(&scene, &QGraphicsScene::changed);
	// The counter is created after the first setup, so 1 stands for the second call alone.
	scene.setup(QRect(0, 0, 300, 500), &device, 1, layers, "Outside", "Inside", 7);
	EXPECT_EQ(spy.count(), 1);
}


TEST_F(SceneFixture, RotatedBoundaryLabelsOnlyInHorizontalScene) {
	ConstructionGraphicsSceneHorizontal h(true, &device, nullptr);
	h.m_verticalBoundaryLabels = true;
	h.setup(QRect(0, 0, 500, 300), &device, 1, makeLayers({0.2}), "Outside", "Inside", 7);
	ASSERT_EQ(textItems(h, "Outside").size(), 1u);
	EXPECT_DOUBLE_EQ(textItems(h, "Outside")[0]->rotation(), -90);
	EXPECT_EQ(textItems(h, "Outside")[0]->font().pointSize(), 10);

	ConstructionGraphicsSceneVertical v(true, &device, nullptr);
	// The same flag is set here but must have no effect: labels stay horizontal.
	v.m_verticalBoundaryLabels = true;
	v.setup(QRect(0, 0, 300, 500), &device, 1, makeLayers({0.2}), "Outside", "Inside", 7);
	EXPECT_DOUBLE_EQ(textItems(v, "Outside")[0]->rotation(), 0);
}


TEST_F(SceneFixture, MarkerTextsOfOddMarkersAreShifted) {
	ConstructionGraphicsSceneHorizontal h(true, &device, nullptr);
	h.addLinemarker(0.05, QPen(Qt::red, 1), "M1");
	// Markers count from 0, so this second one has index 1 and its text is shifted; the neighbours
	// at 0.05 m and 0.06 m would otherwise overlap.
	h.addLinemarker(0.06, QPen(Qt::red, 1), "M2");
	h.addLinemarker(0.0, QPen(Qt::red, 1), QString());
	h.setup(QRect(0, 0, 500, 300), &device, 1, makeLayers({0.1, 0.3}), "", "", 7);
	const std::vector<QGraphicsTextItem *> m1 = textItems(h, "M1"), m2 = textItems(h, "M2");
	ASSERT_EQ(m1.size(), 1u);
	ASSERT_EQ(m2.size(), 1u);
	ASSERT_TRUE(dynamic_cast<GraphicsTextItemInRect *>(m1[0]));
	EXPECT_DOUBLE_EQ(m2[0]->pos().y(), m1[0]->pos().y() + 2 + m1[0]->boundingRect().height());

	ConstructionGraphicsSceneVertical v(true, &device, nullptr);
	v.addLinemarker(0.05, QPen(Qt::red, 1), "M1");
	v.addLinemarker(0.06, QPen(Qt::red, 1), "M2");
	v.setup(QRect(0, 0, 300, 500), &device, 1, makeLayers({0.1, 0.3}), "", "", 7);
	const std::vector<QGraphicsTextItem *> v1 = textItems(v, "M1"), v2 = textItems(v, "M2");
	// In the vertical scene the shift goes sideways, by the text width plus 2.
	EXPECT_DOUBLE_EQ(v2[0]->pos().x(), v1[0]->pos().x() + 2 + v1[0]->boundingRect().width());
}


TEST_F(SceneFixture, PrintGeometryAndLayerRowOfSingleLayer) {
	ConstructionGraphicsSceneHorizontal print(false, &device, nullptr);
	print.setup(QRect(0, 0, 1000, 600), &device, 4, makeLayers({0.2, 0.2}), "a", "b", 6);
	// With factor 4 the label room is 10*4 = 40 and the upper margin 5*4 = 20, so the wall ends at
	// 600 - 20 = 580. Positions run from 20 + 40 = 60 to 1000 - 60 = 940, with 440 for each layer.
	EXPECT_EQ(print.m_boundaryLabelSize, 40);
	EXPECT_EQ(print.m_wallTop, 20);
	EXPECT_EQ(print.m_wallBottom, 580);
	EXPECT_EQ(print.m_layerPositions, (std::vector<double>{60, 500, 940}));

	ConstructionGraphicsSceneVertical vprint(false, &device, nullptr);
	vprint.setup(QRect(0, 0, 600, 1000), &device, 4, makeLayers({0.2, 0.2}), "a", "b", 6);
	EXPECT_EQ(vprint.m_wallLeft, 20);
	EXPECT_EQ(vprint.m_wallRight, 580);
	// ends inset by 5r, then a margin of 5r and the label room of 10r
	EXPECT_EQ(vprint.m_layerPositions, (std::vector<double>{80, 500, 920}));

	// one layer: the horizontal scene needs no separate layer row, the vertical one keeps its column
	ConstructionGraphicsSceneHorizontal h1(true, &device, nullptr), h2(true, &device, nullptr);
	h1.setup(QRect(0, 0, 500, 300), &device, 1, makeLayers({0.3}), "", "", 7);
	h2.setup(QRect(0, 0, 500, 300), &device, 1, makeLayers({0.15, 0.15}), "", "", 7);
	// For a single layer the layer width equals the total, so its row is dropped and the wall
	// reaches further down.
	EXPECT_GT(h1.m_wallBottom, h2.m_wallBottom);
	ConstructionGraphicsSceneVertical v1(true, &device, nullptr), v2(true, &device, nullptr);
	v1.setup(QRect(0, 0, 300, 500), &device, 1, makeLayers({0.3}), "", "", 7);
	v2.setup(QRect(0, 0, 300, 500), &device, 1, makeLayers({0.15, 0.15}), "", "", 7);
	EXPECT_EQ(v1.m_wallRight, v2.m_wallRight);
}
