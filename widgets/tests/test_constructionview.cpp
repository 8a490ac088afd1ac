/*
 * Drives a sketch view of construction layers and the panel around it with synthetic mouse events,
 * triggered actions and resizes, then checks the emitted signals, the selection and the scene
 * items. The view tests share a fixture whose view sits in a shown host and already holds three
 * layers. The panel tests that select or click build their own top-level widget, and they show it,
 * settle its size and set data in that order. Click positions are worked out from scene items, so
 * data has to be set before a click can be sent. Layer colours are compared with the view's own
 * colour list by index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QColorDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolBar>

#include <Pavix_ColorButton.h>
#include <Pavix_ConstructionGraphicsSceneVertical.h>
#include <Pavix_ConstructionView.h>
#include <Pavix_ConstructionViewWidget.h>
#include <Pavix_GraphicsRectItemWithHatch.h>

#include "AppSupportTestUtils.h"

namespace {

// Registration runs during static initialisation, so gtest sets the environment up before the
// first test; widgets need a QApplication. gtest owns the pointer and deletes it.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

using namespace Pavix;

// Layer i takes entry i of ColorList, which lets the tests compare colours by index. n must
// therefore not exceed the length of that list.
QList<ConstructionLayer> makeLayers(int n) {
	QList<ConstructionLayer> layers;
	for (int i = 0; i < n; ++i) {
		ConstructionLayer l;
		l.m_width = 0.1;
		l.m_name = QString("L%1").arg(i);
		l.m_color = ConstructionView::ColorList[i];
		layers << l;
	}
	return layers;
}

/*! Records the int argument of every emission. */
struct IntRecorder {
	// The connection has no receiver object, so it lasts as long as obj does and writes through
	// this. The recorder must stay in place, uncopied, until the last emission.
	template <typename Obj, typename Sig>
	IntRecorder(Obj * obj, Sig sig) { QObject::connect(obj, sig, [this](auto v) { values.push_back(int(v)); }); }
	std::vector<int> values;
};

// The layer index is read from data slot 0. The selectable flag has to be tested too, because an
// item without data yields an invalid QVariant, whose toInt() is 0 and would pass for layer 0.
// Returns nullptr when no layer has the index.
QGraphicsItem * layerItem(ConstructionView & view, int index) {
	for (QGraphicsItem * item : view.scene()->items())
		if ((item->flags() & QGraphicsItem::ItemIsSelectable) && item->data(0).toInt() == index)
			return item;
	return nullptr;
}

// The layer must exist, as the item is used without a null check. The result is in viewport
// coordinates and holds only for the current layout, so callers compute it anew for each click.
QPoint viewPosOfLayer(ConstructionView & view, int index) {
	QGraphicsItem * item = layerItem(view, index);
	return view.mapFromScene(item->sceneBoundingRect().center());
}

// sendEvent delivers synchronously, so the signals caused by the event have been emitted when this
// returns. The position is relative to the target.
void sendMouse(QWidget * target, QEvent::Type type, const QPoint & pos) {
	QMouseEvent ev(type, pos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
	QApplication::sendEvent(target, &ev);
}

// A graphics view receives its mouse input through the viewport, so the events go there and not to
// the view itself.
void click(ConstructionView & view, const QPoint & pos) {
	sendMouse(view.viewport(), QEvent::MouseButtonPress, pos);
	sendMouse(view.viewport(), QEvent::MouseButtonRelease, pos);
}

/*! Top-level geometry changes reach the widget through the event loop. */
void resizeAndSettle(QWidget & w, int width, int height) {
	w.resize(width, height);
	QApplication::processEvents();
}

/*! Rejects the next modal dialog as soon as the nested event loop runs. */
void rejectNextModalDialog() {
	// Queue this before the call that opens the dialog, since that call does not return until the
	// dialog is closed. Without an active modal dialog it does nothing.
	testsupport::runLater(0, []() {
		if (QDialog * dlg = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
			dlg->reject();
	});
}

struct ViewFixture : public testing::Test {
	// The view is created as a child before the host is shown, so it becomes visible with it. Size
	// and labels are set before the data, so they are in place when the layers arrive.
	void SetUp() override {
		host.resize(600, 400);
		host.show();
		view.resize(400, 200);
		view.m_firstLabel = "Outside";
		view.m_secondLabel = "Inside";
		view.setData(&view, makeLayers(3), 1, 7, true);
	}
	// a child widget gets its resize events at once, a top-level one only through the window system
	QWidget host;
	// Owned and deleted by host through the Qt parent relation. host has to be declared first,
	// because this initialiser uses it.
	ConstructionView & view = *new ConstructionView(&host);
};

} // namespace


TEST_F(ViewFixture, ClickSelectsLayerOnceAndOutsideKeepsSelection) {
	IntRecorder selected(&view, &ConstructionView::layerSelected);
	click(view, viewPosOfLayer(view, 1));
	EXPECT_EQ(selected.values, std::vector<int>{1});
	EXPECT_EQ(view.selectedLayer(), 1);
	EXPECT_TRUE(layerItem(view, 1)->isSelected());
	// The selected layer is raised to z value 1 and drops back to 0 once another one is selected,
	// as checked further down.
	EXPECT_DOUBLE_EQ(layerItem(view, 1)->zValue(), 1);

	// Clicking the layer that is already selected must not emit the signal again.
	click(view, viewPosOfLayer(view, 1));
	EXPECT_EQ(selected.values.size(), 1u);

	// The drawing area keeps a margin of 5 pixels on every side, so 2, 2 misses all layers.
	click(view, QPoint(2, 2));
	EXPECT_EQ(selected.values.size(), 1u);
	EXPECT_EQ(view.selectedLayer(), 1);

	click(view, viewPosOfLayer(view, 2));
	EXPECT_EQ(selected.values, (std::vector<int>{1, 2}));
	EXPECT_FALSE(layerItem(view, 1)->isSelected());
	EXPECT_DOUBLE_EQ(layerItem(view, 1)->zValue(), 0);

	IntRecorder doubled(&view, &ConstructionView::layerDoubleClicked);
	// Only the double click is sent, without a press before it, so this one event has to select
	// layer 0 as well as report it.
	sendMouse(view.viewport(), QEvent::MouseButtonDblClick, viewPosOfLayer(view, 0));
	EXPECT_EQ(doubled.values, std::vector<int>{0});
	EXPECT_EQ(selected.values.back(), 0);
}


TEST_F(ViewFixture, SelectLayerOutOfRangeDeselectsWithoutSignal) {
	IntRecorder selected(&view, &ConstructionView::layerSelected);
	view.selectLayer(2);
	EXPECT_EQ(selected.values, std::vector<int>{2});
	// With three layers the valid indices are 0 to 2, so these values lie just outside at either
	// end.
	for (int bad : {-1, 3}) {
		// Each bad index starts from a real selection. In the second round this call emits again,
		// because the first round left nothing selected, hence the clear() that follows.
		view.selectLayer(2);
		selected.values.clear();
		view.selectLayer(bad);
		EXPECT_TRUE(selected.values.empty()) << bad;
		EXPECT_EQ(view.selectedLayer(), -1) << bad;
		EXPECT_TRUE(view.scene()->selectedItems().isEmpty()) << bad;
	}
}


TEST_F(ViewFixture, ResizeRelaysOutOnlyFromMarginOnward) {
	std::vector<QRect> rects;
	QObject::connect(&view, &ConstructionView::resized, [&](QRect r) { rects.push_back(r); });
	// Measured at a view width of 400; the expected rectangles below are offsets from these sizes.
	const int w = view.viewport()->width(), h = view.viewport()->height();
	// A step of 3 pixels stays below the margin of 5, so the old layout is kept.
	view.resize(403, 200);
	EXPECT_TRUE(rects.empty());
	// small steps add up against the last layout
	view.resize(405, 200);
	ASSERT_EQ(rects.size(), 1u);
	// The viewport has grown by 5 from the width at the last layout, which is just enough to
	// trigger a new one. The margin is then taken off both sides, 2 * 5 = 10.
	EXPECT_EQ(rects[0], QRect(5, 5, w + 5 - 10, h - 10));
	// A change in height alone also triggers a layout.
	view.resize(405, 210);
	ASSERT_EQ(rects.size(), 2u);
	EXPECT_EQ(rects[1], QRect(5, 5, w + 5 - 10, h + 10 - 10));
	EXPECT_EQ(view.scene()->sceneRect(), QRectF(rects[1]));
}


TEST_F(ViewFixture, ChangeLayerColorIgnoresIndexBeyondLastLayer) {
	// Index 3 is one past the last layer; like -1 it has to leave all colours as they were.
	view.changeLayerColor(3, Qt::black);
	view.changeLayerColor(-1, Qt::black);
	for (int i = 0; i < 3; ++i)
		EXPECT_EQ(view.layers()[i].m_color, ConstructionView::ColorList[i]);
	view.changeLayerColor(2, Qt::black);
	EXPECT_EQ(view.layers()[2].m_color, QColor(Qt::black));
	// The new colour must reach the drawn item as well as the stored layer. The item is looked up
	// after the change, because a redraw can replace the scene's items.
	EXPECT_EQ(static_cast<QGraphicsRectItem *>(layerItem(view, 2))->brush().color(), QColor(Qt::black));
}


TEST_F(ViewFixture, MarkersAndSetDataReplaceTheScene) {
	view.addLinemarker(0.1, QPen(Qt::red), "M");
	EXPECT_EQ(view.constructionScene()->m_lineMarkers.size(), 1);
	view.clearLineMarkers();
	EXPECT_TRUE(view.constructionScene()->m_lineMarkers.isEmpty());
	// The last argument picks the scene class: false gives the vertical one, which the cast below
	// verifies.
	view.setData(&view, makeLayers(2), 1, 7, false);
	EXPECT_NE(dynamic_cast<ConstructionGraphicsSceneVertical *>(view.constructionScene()), nullptr);
	view.clear();
	EXPECT_TRUE(view.layers().isEmpty());
}


TEST_F(ViewFixture, ExportsAreSizedToPrintableA4Width) {
	QPrinter printer(QPrinter::ScreenResolution);
	printer.setPageSize(QPageSize(QPageSize::A4));
	// Width of the page inside its margins, in pixels at screen resolution. Pixmap and SVG are
	// both expected at this width and half of it in height, rounded down.
	const int printable = printer.pageLayout().paintRectPixels(printer.resolution()).width();
	const QPixmap pixmap = view.createPixmap();
	EXPECT_EQ(pixmap.width(), printable);
	EXPECT_EQ(pixmap.height(), printable/2);
	// something was drawn: the first layer's fill appears
	const QImage img = pixmap.toImage();
	bool found = false;
	// Scans a single row in steps of two pixels and stops at the first exact colour match, which
	// is enough to tell a drawing from an empty pixmap.
	for (int x = 0; x < img.width() && !found; x += 2)
		found = QColor(img.pixel(x, img.height()/3)) == ConstructionView::ColorList[0];
	EXPECT_TRUE(found);

	QBuffer buffer;
	// The buffer has to be open for writing before the SVG is generated into it.
	buffer.open(QIODevice::WriteOnly);
	view.createSvg(&buffer);
	const QByteArray svg = buffer.data();
	EXPECT_TRUE(svg.contains("<title>Construction Sketch</title>"));
	EXPECT_TRUE(svg.contains(QString("viewBox=\"0 0 %1 %2\"").arg(printable).arg(printable/2).toLatin1()));

	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	QPrinter pdf(QPrinter::HighResolution);
	pdf.setOutputFormat(QPrinter::PdfFormat);
	pdf.setOutputFileName(dir.filePath("sketch.pdf"));
	view.print(&pdf);
	// The test sets no page size on this printer itself and reads it only after printing.
	EXPECT_EQ(pdf.pageLayout().pageSize().id(), QPageSize::A4);
	// QFileInfo reports size 0 for a missing file, so this also fails when no PDF was written.
	EXPECT_GT(QFileInfo(dir.filePath("sketch.pdf")).size(), 500);
}


TEST(ConstructionViewWidget, FormAndToolBar) {
	ConstructionViewWidget w;
	EXPECT_EQ(w.objectName(), QString("Pavix__ConstructionViewWidget"));
	QToolBar * bar = w.toolBar();
	const QList<QAction *> actions = bar->actions();
	// Seven actions are expected, but only the first six are checked by name and order.
	ASSERT_EQ(actions.size(), 7);
	const char * order[] = {"actionAssign_material", "actionInsert_layer_left", "actionInsert_layer_right",
							"actionMove_layer_left", "actionMove_layer_right", "actionRemove_layer"};
	for (int i = 0; i < 6; ++i)
		EXPECT_EQ(actions[i]->objectName(), QString(order[i]));
	EXPECT_EQ(actions[0]->toolTip(), QString("Assign material to the selected layer"));
	// No layer is selected yet, so there is nothing for the actions to work on.
	EXPECT_FALSE(bar->isEnabled());
	// offscreen screens have 96 dots per inch
	EXPECT_EQ(bar->maximumHeight(), 34);
	EXPECT_EQ(bar->iconSize(), QSize(32, 32));
}


TEST(ConstructionViewWidget, ReadOnlyKeepsToolBarDisabledButSelects) {
	ConstructionViewWidget w;
	w.show();
	// The widget needs its final size before layer positions are mapped to clicks.
	resizeAndSettle(w, 500, 326);
	IntRecorder selected(&w, &ConstructionViewWidget::layerSelected);
	IntRecorder assign(&w, &ConstructionViewWidget::assignMaterial);
	// The second argument makes the data read-only. Selecting still works and is reported, but the
	// tool bar stays disabled and a double click asks for no material.
	w.setData(makeLayers(3), true, "Outside", "Inside", 7, true);
	w.selectLayer(1);
	EXPECT_EQ(selected.values, std::vector<int>{1});
	EXPECT_FALSE(w.toolBar()->isEnabled());
	sendMouse(w.view()->viewport(), QEvent::MouseButtonDblClick, viewPosOfLayer(*w.view(), 1));
	EXPECT_TRUE(assign.values.empty());

	w.setData(makeLayers(3), false, "Outside", "Inside", 7, true);
	// Writable data alone does not enable the tool bar; a layer must be selected too.
	EXPECT_FALSE(w.toolBar()->isEnabled());
	w.selectLayer(2);
	EXPECT_TRUE(w.toolBar()->isEnabled());
	EXPECT_EQ(w.colorButton()->color(), ConstructionView::ColorList[2]);
	// Layer 2 is selected at this point, yet the request must carry the index of the layer that
	// was hit, 0.
	sendMouse(w.view()->viewport(), QEvent::MouseButtonDblClick, viewPosOfLayer(*w.view(), 0));
	EXPECT_EQ(assign.values, std::vector<int>{0});
	w.clear();
	EXPECT_FALSE(w.toolBar()->isEnabled());
}


TEST(ConstructionViewWidget, ActionsReportTheSelectedLayerAndMovesFollowIt) {
	ConstructionViewWidget w;
	w.show();
	resizeAndSettle(w, 500, 326);
	w.setData(makeLayers(3), false, "a", "b", 7, true);
	std::vector<std::pair<int, bool>> moves, inserts;
	IntRecorder removed(&w, &ConstructionViewWidget::removelayer);
	QObject::connect(&w, &ConstructionViewWidget::moveLayer, [&](int i, bool l) { moves.emplace_back(i, l); });
	QObject::connect(&w, &ConstructionViewWidget::insertLayer, [&](int i, bool l) { inserts.emplace_back(i, l); });
	QAction * left = w.findChild<QAction *>("actionMove_layer_left");
	QAction * right = w.findChild<QAction *>("actionMove_layer_right");
	ASSERT_TRUE(left && right);

	// At an end of the construction the move is still reported with the old index, but the
	// selection stays put: 0 to the left remains 0 and 2 to the right remains 2. From layer 1 it
	// follows the move to 0 or 2.
	const struct { int start; QAction * action; bool toLeft; int selectedAfter; } cases[] = {
		{0, left, true, 0}, {1, left, true, 0}, {2, right, false, 2}, {1, right, false, 2}
	};
	for (const auto & c : cases) {
		moves.clear();
		w.selectLayer(c.start);
		c.action->trigger();
		ASSERT_EQ(moves.size(), 1u);
		EXPECT_EQ(moves[0], std::make_pair(c.start, c.toLeft));
		EXPECT_EQ(w.view()->selectedLayer(), c.selectedAfter) << c.start;
	}
	// The connected slots only record, so the data stays the same and all three actions report
	// index 1.
	w.selectLayer(1);
	w.findChild<QAction *>("actionInsert_layer_left")->trigger();
	w.findChild<QAction *>("actionInsert_layer_right")->trigger();
	w.findChild<QAction *>("actionRemove_layer")->trigger();
	EXPECT_EQ(inserts, (std::vector<std::pair<int, bool>>{{1, true}, {1, false}}));
	EXPECT_EQ(removed.values, std::vector<int>{1});
}


TEST(ConstructionViewWidget, CancelledColourDialogStillReportsTheColour) {
	ConstructionViewWidget w;
	w.show();
	resizeAndSettle(w, 500, 326);
	w.setData(makeLayers(3), false, "a", "b", 7, true);
	w.selectLayer(1);
	std::vector<std::pair<int, QColor>> changes;
	QObject::connect(&w, &ConstructionViewWidget::changeLayerColor,
					 [&](int i, QColor c) { changes.emplace_back(i, c); });
	int colorChanged = 0;
	QObject::connect(w.colorButton(), &ColorButton::colorChanged, [&]() { ++colorChanged; });
	rejectNextModalDialog();
	w.colorButton()->click();
	// Cancelling leaves the button's colour alone, so colorChanged stays silent, but the panel
	// still reports the layer with its old colour.
	ASSERT_EQ(changes.size(), 1u);
	EXPECT_EQ(changes[0].first, 1);
	EXPECT_EQ(changes[0].second, ConstructionView::ColorList[1]);
	EXPECT_EQ(colorChanged, 0);
	// the redraw replaced the items: the layer is selected again
	EXPECT_EQ(w.view()->selectedLayer(), 1);
	EXPECT_TRUE(layerItem(*w.view(), 1)->isSelected());

	// an accepted new colour is stored, announced and drawn
	testsupport::runLater(0, []() {
		if (QColorDialog * dlg = qobject_cast<QColorDialog *>(QApplication::activeModalWidget())) {
			dlg->setCurrentColor(QColor("#123456"));
			dlg->accept();
		}
	});
	w.colorButton()->click();
	EXPECT_EQ(colorChanged, 1);
	// The first entry is the one from the cancelled dialog.
	ASSERT_EQ(changes.size(), 2u);
	EXPECT_EQ(changes[1], std::make_pair(1, QColor("#123456")));
	EXPECT_EQ(w.view()->layers()[1].m_color, QColor("#123456"));
	EXPECT_EQ(static_cast<QGraphicsRectItem *>(layerItem(*w.view(), 1))->brush().color(), QColor("#123456"));
}


TEST(ColorButton, DisabledShowsBackgroundUnlessReadOnly) {
	ColorButton b;
	b.resize(30, 30);
	b.setColor(QColor(Qt::blue));
	// Renders the button afresh on each call and reads the middle of its 30 by 30 pixels.
	auto centre = [&]() { return QColor(b.grab().toImage().pixel(15, 15)); };
	EXPECT_EQ(centre(), QColor(Qt::blue));
	// Read-only disables the button like setEnabled(false) does, but it keeps showing its colour.
	b.setReadOnly(true);
	EXPECT_FALSE(b.isEnabled());
	EXPECT_EQ(centre(), QColor(Qt::blue));
	// The button is already disabled here; the explicit call ends the read-only state, and with it
	// the colour gives way to the background.
	b.setEnabled(false);
	EXPECT_FALSE(b.isReadOnly());
	EXPECT_EQ(centre(), b.palette().brush(b.backgroundRole()).color());
}
