/*
 * Checks a label with an icon and a coloured background: when it collapses to nothing, how high it
 * gets for a given width, where its text comes from and what it paints. Visibility and dark mode
 * are process-wide switches, so tests that change them hold a SwitchGuard and set the switches
 * before they create a label. Text, font and mode then decide the size hints, and show() applies
 * the maximum height and takes over text stored in the base class. The icon cache is shared by the
 * whole process too, so its test compares against the size found at the start.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

#include <Pavix_SmartLabel.h>

#include "AppSupportTestUtils.h"

namespace {

// The anonymous namespace keeps this name local to the file, so other test files can use the same
// one.
testing::Environment * const testEnv =
	testing::AddGlobalTestEnvironment(new apptest::QtTestEnvironment<QApplication>);

/*! Restores the process-wide switches. */
struct SwitchGuard {
	// The switches are read when the guard is constructed, so it has to be declared before a test
	// changes them.
	bool visible = Pavix::SmartLabel::smartLabelsVisible();
	bool dark = Pavix::SmartLabel::darkMode();
	// Runs also when a failed ASSERT leaves the test early. Labels declared after the guard are
	// destroyed first, so they never see the restored values.
	~SwitchGuard() {
		Pavix::SmartLabel::setSmartLabelsVisible(visible);
		Pavix::SmartLabel::setDarkMode(dark);
	}
};

QImage render(QWidget & w) {
	QImage img(w.size(), QImage::Format_ARGB32);
	img.fill(Qt::transparent);
	// DrawChildren without DrawWindowBackground leaves out the window background, so pixels the
	// label does not paint keep alpha 0.
	w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
	return img;
}

} // namespace


TEST(SmartLabel, CollapsedInfoLabel) {
	SwitchGuard g;
	Pavix::SmartLabel::setSmartLabelsVisible(false);
	Pavix::SmartLabel lbl("Some information");
	EXPECT_TRUE(lbl.isCollapsed());
	// A collapsed label has to report zero through every size function, or a layout would still
	// reserve room for it.
	EXPECT_EQ(lbl.sizeHint(), QSize(0, 0));
	EXPECT_EQ(lbl.minimumSizeHint(), QSize(0, 0));
	EXPECT_EQ(lbl.heightForWidth(300), 0);
	lbl.resize(200, 30);
	lbl.show();
	EXPECT_EQ(lbl.maximumHeight(), 0);
	EXPECT_EQ(qAlpha(render(lbl).pixel(100, 0)), 0);

	// a warning is never collapsed; the maximum height waits for the next show
	lbl.setMode(Pavix::SmartLabel::SM_Warning);
	EXPECT_FALSE(lbl.isCollapsed());
	EXPECT_GT(lbl.sizeHint().height(), 0);
	EXPECT_EQ(lbl.maximumHeight(), 0);
	// show() does nothing on a visible widget, so the label is hidden first to get a new show
	// event.
	lbl.hide();
	lbl.show();
	// QWIDGETSIZE_MAX is Qt's value for no limit, so the zero from the collapsed state is gone.
	EXPECT_EQ(lbl.maximumHeight(), QWIDGETSIZE_MAX);
}


TEST(SmartLabel, HeightForWidth) {
	SwitchGuard g;
	Pavix::SmartLabel::setSmartLabelsVisible(true);
	Pavix::SmartLabel lbl;
	QFont small = lbl.font();
	small.setPixelSize(10); // one line stays below the 16 px icon
	lbl.setFont(small);
	EXPECT_TRUE(lbl.hasHeightForWidth());
	EXPECT_EQ(lbl.heightForWidth(300), 0); // empty text
	EXPECT_GT(lbl.sizeHint().width(), 30);

	lbl.setText("Short");
	// The icon column takes 30 px, so at width 30 nothing is left for the text and its height is
	// 0. The label still needs 24 px: 16 for the icon plus 8.
	EXPECT_EQ(lbl.textHeightForWidth(30), 0);
	EXPECT_EQ(lbl.heightForWidth(30), 24);
	// One line of 10 px text is lower than the icon, so the icon sets the height here as well: 16
	// + 8 = 24.
	EXPECT_EQ(lbl.heightForWidth(400), 24);

	// a long text wraps into several lines: lines x line height + 8
	const QString longText = QString("word ").repeated(60).trimmed();
	lbl.setText(longText);
	// The expected height comes from a separate layout, which must use the same font, alignment
	// and wrap mode as the label to break lines at the same places.
	QTextLayout layout(longText, lbl.font());
	QTextOption opt(Qt::AlignLeft | Qt::AlignTop);
	opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
	layout.setTextOption(opt);
	layout.beginLayout();
	qreal h = 0;
	int lines = 0;
	for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
		// At a label width of 200 the text has 200 - 30 = 170 px.
		line.setLineWidth(200 - 30);
		// Fractional line heights are summed first and rounded up once below; rounding each line
		// could give a larger total.
		h += line.height();
		++lines;
	}
	layout.endLayout();
	// With three or more lines the text is higher than the icon, so the text decides the result.
	ASSERT_GT(lines, 2);
	EXPECT_EQ(lbl.textHeightForWidth(200), int(std::ceil(h)));
	EXPECT_EQ(lbl.heightForWidth(200), int(std::ceil(h)) + 8);
	EXPECT_EQ(lbl.minimumSizeHint().height(), 24);

	lbl.clear();
	EXPECT_EQ(lbl.heightForWidth(200), 0);
	EXPECT_TRUE(lbl.smartText().isEmpty());
}


TEST(SmartLabel, TextFromLabelAtFirstShowAndInvalidMode) {
	SwitchGuard g;
	Pavix::SmartLabel::setSmartLabelsVisible(true);
	Pavix::SmartLabel lbl;
	QFont small = lbl.font();
	small.setPixelSize(10);
	lbl.setFont(small);
	// The qualified call stores the text in QLabel alone, so the smart text stays empty and the
	// height 0 until the first show takes it over.
	lbl.QLabel::setText("set by a form");
	EXPECT_EQ(lbl.heightForWidth(300), 0);
	lbl.show();
	EXPECT_EQ(lbl.smartText(), QString("set by a form"));
	EXPECT_EQ(lbl.heightForWidth(300), 24);

	lbl.setMode(Pavix::SmartLabel::SM_Critical);
	// NUM_SM is the number of modes and not a mode, so it is ignored. SM_Critical was set before
	// to prove that the current mode is kept and not reset.
	lbl.setMode(Pavix::SmartLabel::NUM_SM);
	EXPECT_EQ(lbl.mode(), Pavix::SmartLabel::SM_Critical);
	// setProperty() returns true only for a property declared with Q_PROPERTY, so this also covers
	// access through the meta-object system.
	EXPECT_TRUE(lbl.setProperty("mode", int(Pavix::SmartLabel::SM_Success)));
	EXPECT_EQ(lbl.mode(), Pavix::SmartLabel::SM_Success);
}


TEST(SmartLabel, PaintsKindColours) {
	SwitchGuard g;
	Pavix::SmartLabel::setSmartLabelsVisible(true);
	struct Case { Pavix::SmartLabel::Mode mode; bool dark; const char * background; };
	const Case cases[] = {
		{Pavix::SmartLabel::SM_Info, false, "#e8eef4"},
		{Pavix::SmartLabel::SM_Warning, false, "#faf3e0"},
		{Pavix::SmartLabel::SM_Critical, true, "#3a2020"},
		{Pavix::SmartLabel::SM_Success, true, "#203a28"},
	};
	for (const Case & c : cases) {
		Pavix::SmartLabel::setDarkMode(c.dark);
		Pavix::SmartLabel lbl("Message");
		lbl.setMode(c.mode);
		lbl.resize(300, 40);
		QImage img = render(lbl);
		// The point is centred near the bottom edge, clear of the icon and the short message, so
		// it shows the plain background.
		EXPECT_EQ(QColor(img.pixel(150, 36)).name(), QString(c.background)) << c.background;
		EXPECT_EQ(qAlpha(img.pixel(0, 0)) < 255, true); // rounded corner
	}
}


TEST(SmartLabel, IconCache) {
	const int before = Pavix::SmartLabel::iconCacheSize();
	QPixmap light = Pavix::SmartLabel::icon(Pavix::SmartLabel::SM_Warning, false, 2.0);
	// The icon measures 16 logical pixels, so a ratio of 2 needs 16 x 2 = 32 device pixels.
	EXPECT_EQ(light.size(), QSize(32, 32));
	EXPECT_DOUBLE_EQ(light.devicePixelRatio(), 2.0);
	// The same mode, darkness and ratio again must be served from the cache, so two calls add one
	// entry. The count holds only while nothing earlier in the process has asked for these keys.
	Pavix::SmartLabel::icon(Pavix::SmartLabel::SM_Warning, false, 2.0);
	EXPECT_EQ(Pavix::SmartLabel::iconCacheSize(), before + 1);

	// light and dark stay apart also at high ratios; dark icons take the text colour
	QPixmap l3 = Pavix::SmartLabel::icon(Pavix::SmartLabel::SM_Info, false, 3.0);
	QPixmap d3 = Pavix::SmartLabel::icon(Pavix::SmartLabel::SM_Info, true, 3.0);
	EXPECT_EQ(Pavix::SmartLabel::iconCacheSize(), before + 3);
	QImage di = d3.toImage();
	// The image is 48 px wide and high, so this reads pixel (24, 30), a little below the centre,
	// where the symbol is painted in the text colour.
	QColor center = QColor::fromRgba(di.pixel(di.width() / 2, di.height() / 2 + 6));
	EXPECT_EQ(center.name(), QString("#8ab4cc"));
	EXPECT_NE(l3.toImage(), di);
}
