// Aspect-ratio bitmap label: scaling always from the stored picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>

#include <Pavix_AspectRatioBitmapLabel.h>

#include "AppSupportTestUtils.h"

namespace {

testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

// A null pixmap becomes QSize(), which is -1 x -1, while QPixmap::size() would report 0 x 0;
// comparing with QSize() therefore means that the label shows no picture.
QSize shownSize(const QLabel & l) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
	const QPixmap p = l.pixmap();
#else
	const QPixmap p = l.pixmap(Qt::ReturnByValue);
#endif
	return p.isNull() ? QSize() : p.size();
}

} // namespace

TEST(AspectRatioBitmapLabel, construction) {
	Pavix::AspectRatioBitmapLabel l;
	EXPECT_FALSE(l.hasScaledContents());
	EXPECT_EQ(l.sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
	EXPECT_EQ(l.sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
	EXPECT_EQ(shownSize(l), QSize());
}

TEST(AspectRatioBitmapLabel, scalesFromUnscaledPicture) {
	Pavix::AspectRatioBitmapLabel l;
	l.resize(400, 400);
	l.show();	// hidden widgets get their resize events only when shown
	QPixmap pic(200, 100);
	pic.fill(Qt::red);
	l.setPixmap(pic);
	// The smaller factor wins: 400/200 = 2 against 400/100 = 4, hence 400 x 200.
	EXPECT_EQ(shownSize(l), QSize(400, 200));
	l.resize(100, 300);
	// The width limits here with 100/200 = 0.5, although the height would allow a factor of 3.
	EXPECT_EQ(shownSize(l), QSize(100, 50));
	l.resize(400, 400);
	EXPECT_EQ(shownSize(l), QSize(400, 200));
	EXPECT_EQ(l.scaledPixmap().size(), QSize(400, 200));
}

TEST(AspectRatioBitmapLabel, heightForWidthAndSizeHint) {
	Pavix::AspectRatioBitmapLabel l;
	l.resize(301, 77);
	EXPECT_EQ(l.heightForWidth(1000), 77);		// no picture: current height
	EXPECT_EQ(l.sizeHint(), QSize(301, 77));
	QPixmap pic(200, 100);
	pic.fill(Qt::blue);
	l.setPixmap(pic);
	EXPECT_EQ(l.heightForWidth(301), 150);		// 150.5 truncated
	EXPECT_EQ(l.sizeHint(), QSize(301, 150));
}

TEST(AspectRatioBitmapLabel, nullPictureClears) {
	Pavix::AspectRatioBitmapLabel l;
	l.resize(300, 300);
	l.show();
	QPixmap pic(50, 100);
	pic.fill(Qt::green);
	l.setPixmap(pic);
	// Now the height limits: 300/100 = 3 gives a width of 150.
	EXPECT_EQ(shownSize(l), QSize(150, 300));
	l.setPixmap(QPixmap());
	EXPECT_EQ(shownSize(l), QSize());
	// A resize after clearing must not bring the former picture back, and heightForWidth returns
	// the current height of 200 again, not a value scaled from the width 10.
	l.resize(200, 200);
	EXPECT_EQ(shownSize(l), QSize());
	EXPECT_EQ(l.heightForWidth(10), 200);
}
