/*
 * Checks how a time axis labels its ticks, from the division of a range to the finished text. The
 * divide helper lets a scale engine split a range and gives the result to a scale draw, whose
 * label functions then choose a format by the interval type of that division. So a draw needs its
 * division before it is asked for a label. The last tests change formats and the default locale,
 * state that outlives a single label call.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <qwt_date.h>

#include <Lmp_DateScaleDraw.h>
#include <Lmp_DateScaleEngine.h>

namespace {

double ms(int y, int mo, int d, int h = 0, int mi = 0) {
	return double(QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC).toMSecsSinceEpoch());
}

/*! Divides [from, to] as an axis would and hands the division to the draw. */
void divide(LMP::DateScaleDraw & draw, double from, double to, int maxMajor = 8) {
	LMP::DateScaleEngine engine;
	draw.setScaleDiv(engine.divideScale(from, to, maxMajor, 5));
}

} // namespace


TEST(DateScale, BothWorkInUtc) {
	LMP::DateScaleDraw draw;
	LMP::DateScaleEngine engine;
	EXPECT_EQ(draw.timeSpec(), Qt::UTC);
	EXPECT_EQ(engine.timeSpec(), Qt::UTC);
}


TEST(DateScale, LabelsFollowTheIntervalTypeOfTheDivision) {
	struct Case { double from, to; int finer; double value; const char * label; };
	const Case cases[] = {
		// hours: time above date
		{ ms(2001, 6, 24), ms(2001, 6, 25), 0, ms(2001, 6, 24, 12), "12:00\n24.06." },
		// years, epoch start
		{ ms(1970, 1, 1), ms(1990, 1, 1), 0, 0, "1970" },
		// days ticked, one finer gives the hour format
		{ ms(2001, 6, 1), ms(2001, 6, 8), 1, ms(2001, 6, 3, 6), "06:00\n03.06." },
		// minutes ticked, five finer clamps at milliseconds
		{ ms(2001, 6, 1, 10), ms(2001, 6, 1, 10, 30), 5, ms(2001, 6, 1, 10, 5), "10:05:00:000" },
		// a negative finer uses the division's own type
		{ ms(2001, 6, 1), ms(2001, 6, 8), -2, ms(2001, 6, 3, 6), "03.06.2001" },
	};
	for (const Case & c : cases) {
		LMP::DateScaleDraw draw;
		divide(draw, c.from, c.to);
		EXPECT_EQ(draw.dateLabel(c.value, c.finer).text(), QString(c.label)) << c.label;
	}
}


TEST(DateScale, SetDateFormatsReplacesCachedLabels) {
	LMP::DateScaleDraw draw;
	divide(draw, ms(2001, 6, 24), ms(2001, 6, 25));
	const double v = ms(2001, 6, 24, 12);
	EXPECT_EQ(draw.label(v).text(), QString("12:00\n24.06."));
	QStringList f = LMP::DateScaleDraw::defaultFormats();
	// Index 3 is the hour format, the one a division of a single day uses. The double semicolon in
	// it comes out as a line break, so noon reads "12" above "00".
	f[3] = "hh;;mm";
	draw.setDateFormats(f);
	EXPECT_EQ(draw.label(v).text(), QString("12\n00"));
	draw.setDateFormats(LMP::DateScaleDraw::defaultFormats());
	EXPECT_EQ(draw.label(v).text(), QString("12:00\n24.06."));
}


TEST(DateScale, MonthNamesFollowTheDefaultLocale) {
	// Copies the default locale, which is global to the process, and puts it back at the end. An
	// ASSERT in between would return early and leave the changed locale to later tests.
	const QLocale before;
	for (QLocale::Language lang : {QLocale::German, QLocale::English}) {
		QLocale::setDefault(QLocale(lang));
		LMP::DateScaleDraw draw;
		QStringList f = LMP::DateScaleDraw::defaultFormats();
		f[6] = "MMM";
		draw.setDateFormats(f);
		divide(draw, ms(2001, 1, 1), ms(2002, 1, 1));
		const QString expected = QLocale(lang).monthName(3, QLocale::ShortFormat);
		EXPECT_EQ(draw.label(ms(2001, 3, 1)).text(), expected);
		EXPECT_EQ(draw.dateLabel(ms(2001, 3, 1), 0).text(), expected);
	}
	EXPECT_NE(QLocale(QLocale::German).monthName(3, QLocale::ShortFormat), QLocale(QLocale::English).monthName(3, QLocale::ShortFormat));
	QLocale::setDefault(before);
}
