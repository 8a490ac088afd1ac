/*
 * Tests two previews that draw a veil over themselves while the pointer is above them and report a
 * click: a label with a thumbnail and a graphics view with a construction. Enter, leave and
 * release events are made by hand and sent straight to the widget, so no real pointer is involved.
 * The label is judged by its text and the pixels of its pixmap, the view by the items in its
 * scene, which must be back to their former number after each leave.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>

#include <Pavix_ConstructionViewHoverToSelect.h>
#include <Pavix_ThumbnailHoverToSelect.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

// Delivery is synchronous, so the event may live on the stack and its effect can be checked right
// after the call.
void sendEvent(QWidget * w, QEvent::Type type) {
	QEvent e(type);
	QApplication::sendEvent(w, &e);
}

// No press comes first: a release alone has to be enough for a click. The button state is empty
// because the released button no longer counts as held.
void release(QWidget * w, Qt::MouseButton b) {
	QMouseEvent e(QEvent::MouseButtonRelease, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)), b, Qt::NoButton,
				  Qt::NoModifier);
	QApplication::sendEvent(w, &e);
}

// Converts to one fixed format, so that alpha and colour can be read whatever the pixmap's own
// format is. The label must hold a pixmap.
QImage shown(const QLabel & l) {
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
	return l.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
#else
	return l.pixmap()->toImage().convertToFormat(QImage::Format_ARGB32);
#endif
}

// Gives layers of equal width named L0, L1 and so on; zero gives an empty list.
QList<Pavix::ConstructionLayer> layers(int n) {
	QList<Pavix::ConstructionLayer> list;
	for (int i = 0; i < n; ++i) {
		Pavix::ConstructionLayer l;
		l.m_width = 0.1;
		l.m_name = QString("L%1").arg(i);
		list << l;
	}
	return list;
}

} // namespace


TEST(ThumbnailHoverToSelect, NoPreviewAndVeil) {
	Pavix::ThumbnailHoverToSelect w;
	w.resize(100, 100);
	w.show(); // the first resize puts the text in
	EXPECT_EQ(w.text(), QString("No preview available."));
	EXPECT_EQ(w.toolTip(), QString("Click to edit!"));
	EXPECT_EQ(w.minimumSizeHint().width(), 0);
	EXPECT_EQ(w.overlayPixmap().width(), 200);

	w.setThumbnail(QPixmap(), 1.0, "Nothing here");
	EXPECT_EQ(w.text(), QString("Nothing here"));
	// Hovering turns the text into a picture of the full label size, and leaving must bring the
	// text back.
	sendEvent(&w, QEvent::Enter);
	QImage img = shown(w);
	ASSERT_EQ(img.size(), QSize(100, 100));
	EXPECT_GT(qAlpha(img.pixel(99, 99)), 150); // veil on a transparent canvas
	sendEvent(&w, QEvent::Leave);
	EXPECT_EQ(w.text(), QString("Nothing here"));

	int clicks = 0;
	QObject::connect(&w, &Pavix::ThumbnailHoverToSelect::clicked, [&]() { ++clicks; });
	release(&w, Qt::RightButton);
	release(&w, Qt::LeftButton);
	EXPECT_EQ(clicks, 1);
}


TEST(ThumbnailHoverToSelect, WideThumbnailCentredWhileHovered) {
	Pavix::ThumbnailHoverToSelect w;
	w.resize(100, 100);
	QPixmap thumb(200, 50);
	thumb.fill(Qt::red);
	// A null overlay keeps the icon out of the picture, so the pixels read below show only
	// thumbnail and veil.
	w.setOverlay(QPixmap());
	w.setThumbnail(thumb, 1.0, QString());
	EXPECT_TRUE(w.text().isEmpty());
	QImage standard = shown(w);
	// 200 x 50 is scaled to the width of 100, which gives a height of 25.
	EXPECT_EQ(standard.size(), QSize(100, 25));

	sendEvent(&w, QEvent::Enter);
	QImage img = shown(w);
	ASSERT_EQ(img.size(), QSize(100, 100));
	// bands of 37 px above and 38 px below the 25 px picture
	EXPECT_GT(qRed(img.pixel(2, 40)), 100);
	// The picture covers rows 37 to 61, as 37 + 25 = 62, so this is its last row; rows 35 and 64
	// lie in the bands.
	EXPECT_GT(qRed(img.pixel(2, 61)), 100);
	EXPECT_LT(qRed(img.pixel(2, 35)), 60);
	EXPECT_LT(qRed(img.pixel(2, 64)), 60);
}


TEST(ConstructionViewHoverToSelect, NoSceneNoChange) {
	Pavix::ConstructionViewHoverToSelect v;
	v.resize(200, 150);
	sendEvent(&v, QEvent::Enter);
	EXPECT_EQ(v.veilItem(), nullptr);
	sendEvent(&v, QEvent::Leave);
	EXPECT_EQ(v.iconItem(), nullptr);
}


TEST(ConstructionViewHoverToSelect, VeilIconAndClicks) {
	Pavix::ConstructionViewHoverToSelect v;
	v.resize(300, 200);
	v.setData(&v, layers(2), 1, 7, true);
	v.show();
	QCoreApplication::processEvents();
	QGraphicsScene * scene = v.constructionScene();
	ASSERT_NE(scene, nullptr);
	// Counted after showing and event processing, so that items made by the first layout are
	// included.
	const int base = scene->items().size();

	int clicks = 0;
	QObject::connect(&v, &Pavix::ConstructionViewHoverToSelect::sceneClicked, [&]() { ++clicks; });
	// Several rounds, because items left behind by a leave would raise the count from one round to
	// the next.
	for (int i = 0; i < 3; ++i) {
		sendEvent(&v, QEvent::Enter);
		ASSERT_NE(v.veilItem(), nullptr);
		ASSERT_NE(v.iconItem(), nullptr);
		EXPECT_EQ(scene->items().size(), base + 2);
		const QRectF r = scene->sceneRect();
		// The veil must reach well past the scene: for a scene 200 wide it has to be wider than
		// 230.
		EXPECT_EQ(v.veilItem()->boundingRect().width() > r.width() * 1.15, true);
		sendEvent(&v, QEvent::Leave);
		EXPECT_EQ(scene->items().size(), base);
	}
	// A graphics view gets its mouse events through the viewport, so the release goes there and
	// not to the view.
	release(v.viewport(), Qt::LeftButton);
	EXPECT_EQ(clicks, 1);

	// Read-only keeps the veil but drops the icon, and the release below must leave the click
	// count at 1.
	v.m_readOnly = true;
	sendEvent(&v, QEvent::Enter);
	ASSERT_NE(v.veilItem(), nullptr);
	EXPECT_EQ(v.iconItem(), nullptr);
	auto * veil = static_cast<QGraphicsRectItem *>(v.veilItem());
	QGradientStops stops = veil->brush().gradient()->stops();
	EXPECT_EQ(stops.last().second, QColor(0x72, 0x75, 0x71, 200));
	release(v.viewport(), Qt::LeftButton);
	EXPECT_EQ(clicks, 1);

	// new data replaces the scene while hovered: the leave must not touch the old items
	v.setData(&v, layers(3), 1, 7, true);
	sendEvent(&v, QEvent::Leave);
	EXPECT_EQ(v.veilItem(), nullptr);
}


TEST(ConstructionViewHoverToSelect, EditIconOnEmptyView) {
	Pavix::ConstructionViewHoverToSelect v;
	v.resize(300, 200);
	v.setData(&v, layers(0), 1, 7, true);
	ASSERT_NE(v.constructionScene(), nullptr);
	v.updateEditIcon();
	ASSERT_NE(v.iconItem(), nullptr);
	// The view size of 300 x 200 less a margin of 5 on each side.
	EXPECT_EQ(v.constructionScene()->sceneRect(), QRectF(5, 5, 290, 190));
	// A second call must replace the icon, not add another, hence the count of pixmap items below.
	v.updateEditIcon();
	int pixmaps = 0;
	for (QGraphicsItem * it : v.constructionScene()->items())
		if (dynamic_cast<QGraphicsPixmapItem *>(it) != nullptr)
			++pixmaps;
	EXPECT_EQ(pixmaps, 1);
}
