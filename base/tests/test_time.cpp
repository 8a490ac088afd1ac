/*
 * Checks calendar times, their text forms, the time format parser and the stop watch against
 * numbers worked out by hand. A time is a year plus the seconds since its start, on a calendar of
 * 365 days, so expected values are sums of days and seconds. Errors come in two kinds: an invalid
 * Time, seen through isValid(), and a thrown ZEP::Exception, whose text is caught and compared.
 * Parsers and formatters share the same layouts, and some texts are written and read back. The
 * stop watch tests move the start reading back instead of waiting.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "ZEP_Exception.h"
#include "ZEP_StopWatch.h"
#include "ZEP_Time.h"
#include "ZEP_TimeFormat.h"

using ZEP::Time;

namespace {

// Doubles, so that sums with fractions compare directly with m_secondsOfYear. YEAR is 365*86400,
// without a leap day.
const double DAY = 86400;
const double YEAR = 31536000;

// Runs f and returns the exception text, so one comparison checks both that it threw and what it
// says. Exceptions of other types pass through and fail the test.
std::string exceptionText(const std::function<void()> & f) {
	try {
		f();
	}
	catch (ZEP::Exception & ex) {
		return ex.what();
	}
	return "<no exception>";
}

} // namespace


// *** Calendar time ***

TEST(Time, ConstantsAndConstruction) {
	EXPECT_EQ(ZEP::SECONDS_UNTIL_MONTH[11], 28857600u);
	unsigned int sum = 0;
	for (int m = 0; m < 12; ++m) {
		// The start of a month is the sum of the month lengths before it, so entry 0 is 0 and
		// changing one length shifts the later starts.
		EXPECT_EQ(ZEP::SECONDS_UNTIL_MONTH[m], sum);
		sum += ZEP::SECONDS_PER_MONTH[m];
	}
	EXPECT_EQ(sum, ZEP::SECONDS_PER_YEAR);

	Time t;
	EXPECT_FALSE(t.isValid());
	EXPECT_EQ(t.m_secondsOfYear, 0);
	EXPECT_TRUE(Time(0, 0.0).isValid());

	struct Case { int year; double sec; int expYear; double expSec; };
	// Negative seconds are borrowed from earlier years until they lie within a year: -YEAR - 1
	// needs two, so 2007 becomes 2005 with YEAR - 1 left.
	const Case cases[] = {
		{ 2007, -1,         2006, YEAR - 1 },
		{ 2007, -0.5,       2006, YEAR - 0.5 },
		{ 2007, -YEAR,      2006, 0 },
		{ 2007, -YEAR - 1,  2005, YEAR - 1 },
		{ 2007, 40000000,   2007, 40000000 }, // no carry into later years
	};
	for (const Case & c : cases) {
		Time x(c.year, c.sec);
		EXPECT_EQ(x.m_year, c.expYear) << c.sec;
		EXPECT_DOUBLE_EQ(x.m_secondsOfYear, c.expSec) << c.sec;
	}
	Time big(2007, 40000000);
	// The carry forward happens on request: 40000000 - 31536000 = 8464000 remains in 2008.
	big.adjustYear();
	EXPECT_EQ(big.m_year, 2008);
	EXPECT_EQ(big.m_secondsOfYear, 8464000);
	Time oneYear(2007, YEAR);
	oneYear.adjustYear();
	EXPECT_EQ(oneYear.m_year, 2008);
	EXPECT_EQ(oneYear.m_secondsOfYear, 0);

	// absurd values neither hang nor overflow the year
	Time inf(2007, -1.0/0.0);
	EXPECT_FALSE(inf.isValid());
	Time huge(2007, -1e300);
	EXPECT_FALSE(huge.isValid());
	Time far(2007, 1e300);
	far.adjustYear();
	EXPECT_FALSE(far.isValid());
}


TEST(Time, DatesAndTimeOfDay) {
	// Months and days count from 0, so this asks for 29 February. The calendar has no such day: 31
	// + 28 = 59 days is the start of March, which decomposeDate() reports as month 2, day 0.
	Time feb(2010, 1, 28, 0);
	EXPECT_EQ(feb.m_year, 2010);
	EXPECT_EQ(feb.m_secondsOfYear, 59*DAY);
	int y; unsigned int m, d; double s;
	feb.decomposeDate(y, m, d, s);
	EXPECT_EQ(y, 2010); EXPECT_EQ(m, 2u); EXPECT_EQ(d, 0u); EXPECT_EQ(s, 0);

	Time(2007, YEAR - 0.5).decomposeDate(y, m, d, s);
	EXPECT_EQ(y, 2007); EXPECT_EQ(m, 11u); EXPECT_EQ(d, 30u); EXPECT_EQ(s, 86399.5);
	// decomposeDate() does the carry itself: 8464000 s hold 97 whole days, and taking off 90 for
	// January to March leaves day index 7 in April 2008.
	Time(2007, 40000000).decomposeDate(y, m, d, s);
	EXPECT_EQ(y, 2008); EXPECT_EQ(m, 3u); EXPECT_EQ(d, 7u);

	EXPECT_FALSE(Time(2010, 12, 0, 0).isValid());
	EXPECT_FALSE(Time(2010, 0, 32, 0).isValid());
	EXPECT_FALSE(Time(2010, 0, 0, 86400).isValid());
	EXPECT_EQ(Time(2010, 0, 0, 86400).m_secondsOfYear, 0);
	EXPECT_TRUE(Time(2010, 0, 31, 0).isValid()); // day index 31 is accepted

	Time t(2000, 5.0);
	// set() throws where the constructor with the same values gives an invalid time. The seconds
	// still hold the 5 from before.
	EXPECT_EQ(exceptionText([&]() { t.set(2010, 12, 0, 0); }), "Invalid month");
	EXPECT_EQ(t.m_year, 2010); // stored before the check
	EXPECT_EQ(t.m_secondsOfYear, 5);
	EXPECT_EQ(exceptionText([&]() { t.set(2011, 0, 32, 0); }), "Invalid day");
	EXPECT_EQ(exceptionText([&]() { t.set(2012, 0, 0, 86400); }), "Invalid seconds");
	EXPECT_EQ(exceptionText([&]() { t.set(-1.0); }), "Seconds cannot be negative.");
	// This overload leaves the year alone on failure: the 2012 of the call above is still there,
	// not the 5.
	EXPECT_EQ(exceptionText([&]() { t.set(5, -1.0); }), "Seconds cannot be negative.");
	EXPECT_EQ(t.m_year, 2012);

	Time tod(13u, 5u, 9u);
	EXPECT_EQ(tod.m_year, 0);
	EXPECT_EQ(tod.m_secondsOfYear, 13*3600 + 5*60 + 9);
	EXPECT_FALSE(Time(24u, 0u, 0u).isValid());
	EXPECT_FALSE(Time(0u, 60u, 0u).isValid());
	EXPECT_EQ(Time(0u, 0u, 60u).m_secondsOfYear, 0);
	Time valid(2007, 1234.0);
	// An impossible time of day does not throw here. It makes a valid time invalid and keeps the
	// 1234 seconds, so a caller has to ask isValid() afterwards.
	valid.set(24u, 0u, 0u);
	EXPECT_FALSE(valid.isValid());
	EXPECT_EQ(valid.m_secondsOfYear, 1234);

	// hour() counts within the day, so the three whole days drop out, and seconds() cuts 9.75 to
	// 9.
	Time parts(0, 3*DAY + 5*3600 + 7*60 + 9.75);
	EXPECT_EQ(parts.hour(), 5u);
	EXPECT_EQ(parts.minute(), 7u);
	EXPECT_EQ(parts.seconds(), 9u);
	unsigned int day, h, mi, se;
	parts.decomposeTOY(day, h, mi, se);
	EXPECT_EQ(day, 3u); EXPECT_EQ(h, 5u); EXPECT_EQ(mi, 7u); EXPECT_EQ(se, 9u);
}


TEST(Time, ArithmeticAtYearBoundaries) {
	struct Case { Time a; Time b; int year; double sec; };
	// The difference is a duration in the same two fields. The last whole year stays in the
	// seconds, so 2010 minus 2007 gives 2 and YEAR, not 3 and 0. The seconds thus run from 0 to
	// YEAR inclusive. Subtracting a later time marks the result invalid, while secondsUntil()
	// returns a negative number.
	const Case cases[] = {
		{ Time(2007, 100), Time(2007, 100), 0, 0 },
		{ Time(2008, 100), Time(2007, 100), 0, YEAR },           // exactly one year stays year 0
		{ Time(2008, 35*DAY), Time(2007, 0), 1, 35*DAY },         // 400 days
		{ Time(2008, 10), Time(2007, YEAR - 10), 0, 20 },         // across new year
		{ Time(2010, 5), Time(2007, 5), 2, YEAR },
		{ Time(2007, 50), Time(2007, 100), ZEP::INVALID_YEAR, 0 },// later time: invalid
		{ Time(2006, YEAR - 1), Time(2007, 0), ZEP::INVALID_YEAR, 0 },
	};
	for (const Case & c : cases) {
		Time d = c.a;
		d -= c.b;
		EXPECT_EQ(d.m_year, c.year) << c.a.m_year << " " << c.a.m_secondsOfYear;
		EXPECT_DOUBLE_EQ(d.m_secondsOfYear, c.sec) << c.a.m_year << " " << c.a.m_secondsOfYear;
	}
	EXPECT_EQ(Time(2007, 100).secondsUntil(Time(2008, 50)), 31535950);
	EXPECT_EQ(Time(2008, 50).secondsUntil(Time(2007, 100)), -31535950);

	Time t(2007, 10);
	t += -20;
	EXPECT_EQ(t.m_year, 2006);
	EXPECT_EQ(t.m_secondsOfYear, YEAR - 10);
	t += 30;
	EXPECT_EQ(t.m_year, 2006); // no carry
	EXPECT_EQ(t.m_secondsOfYear, YEAR + 20);
	// The text does its own carry: YEAR + 20 seconds in 2006 reads as 20 seconds into 2007.
	EXPECT_EQ(t.toDateTimeFormat('.'), "01.01.2007  0:00:20");
}


TEST(Time, SuitableUnits) {
	struct Case { double s; const char * time; const char * speed; };
	// A limit still belongs to the smaller unit: 180 s stays in seconds, 181 goes to minutes, and
	// likewise at 30 minutes and 12 hours. The last row lies one second past 180 days. Up to 1 s
	// the time unit is ms, but the speed unit stays s/s.
	const Case cases[] = {
		{ -5, "ms", "s/s" }, { 0, "ms", "s/s" }, { 1, "ms", "s/s" }, { 1.5, "s", "s/s" },
		{ 180, "s", "s/s" }, { 181, "min", "min/s" }, { 1800, "min", "min/s" }, { 1801, "h", "h/s" },
		{ 43200, "h", "h/s" }, { 43201, "d", "d/s" }, { 15552001, "a", "a/s" },
	};
	for (const Case & c : cases) {
		EXPECT_STREQ(Time::suitableTimeUnit(c.s), c.time) << c.s;
		EXPECT_STREQ(Time::suitableSpeedUnit(c.s), c.speed) << c.s;
	}
}


// *** Text formats ***

TEST(TimeText, DateFormatters) {
	Time newYear(2007, 0.0);
	EXPECT_EQ(newYear.toHourFormat(), " 0:00:00");
	EXPECT_EQ(newYear.toFullDateFormat(), " 1 Jan 2007   0:00:00");
	EXPECT_EQ(newYear.toShortDateFormat(), "01.01.07  0:00:00");
	EXPECT_EQ(newYear.toShortDateFormatUS(), "01/01/07  0:00:00");
	EXPECT_EQ(newYear.toDateTimeFormat('.'), "01.01.2007  0:00:00");

	Time t(2007, 30*DAY + 13*3600 + 5*60 + 9.7);
	EXPECT_EQ(t.toHourFormat(), "13:05:09");
	EXPECT_EQ(t.toFullDateFormat(), "31 Jan 2007  13:05:09");
	EXPECT_EQ(t.toShortDateFormat(), "31.01.07 13:05:09");
	EXPECT_EQ(t.toShortDateFormatUS(), "01/31/07 13:05:09");
	EXPECT_EQ(t.toDateTimeFormat('/'), "31/01/2007 13:05:09");
	EXPECT_EQ(t.toDateTimeFormatUS('-'), "2007-01-31 13:05:09");
	EXPECT_EQ(t.toDayMonthFormat(), "31.01.");
	EXPECT_EQ(t.toGraphonDateFormat(), "2007-01-31 13:05");

	EXPECT_EQ(Time(2000, 0.0).toShortDateFormat(), "01.01.00  0:00:00");
	EXPECT_EQ(Time(2107, 0.0).toShortDateFormat(), "01.01.07  0:00:00");
	EXPECT_EQ(Time(7, YEAR - 1).toDateTimeFormatUS('-'), "0007-12-31 23:59:59");
	// seconds of a year or more show the date of a later year
	EXPECT_EQ(Time(2007, YEAR + DAY).toFullDateFormat(), " 2 Jan 2008   0:00:00");
	// simulation time as shown by the model
	EXPECT_EQ(Time(0, 0.0).toShortDateFormat(), "01.01.00  0:00:00");
}


TEST(TimeText, TimeOfYearFormats) {
	struct Case { double s; const char * f0; const char * f1; const char * f2; const char * f3; const char * f4; };
	// 90061 is 86400 + 3600 + 60 + 1, one of each unit. Parts that are zero are left out except in
	// the clock form. Milliseconds appear in the first form alone, and just below one second: 1.5
	// loses its half. The year forms split 400 days into 1 year and 35 days.
	const Case cases[] = {
		{ 90061, "   1 day ,  1 hour ,  1 minute  and  1 second ", "   1 day ,  1 hour ,  1 minute  and  1 second ",
				 "   1 d   1 h   1 min   1 s", "   1 d   1 h   1 min   1 s", "  1 d 01:01:01" },
		{ 7200, " 2 hours", " 2 hours", " 2 h", " 2 h", "  0 d 02:00:00" },
		{ 61, " 1 minute  and  1 second ", " 1 minute  and  1 second ", " 1 min   1 s", " 1 min   1 s", "  0 d 00:01:01" },
		{ 1.5, " 1 second ", " 1 second ", " 1 s", " 1 s", "  0 d 00:00:01" },
		{ 0.25, "250 milli-seconds", "", "", "", "  0 d 00:00:00" },
		{ 0.001, "  1 milli-second ", "", "", "", "  0 d 00:00:00" },
		{ 0, "", "", "", "", "  0 d 00:00:00" },
		{ 400*DAY, " 400 days", "   1 year   35 days", " 400 d", "   1 a  35 d", "400 d 00:00:00" },
		{ 2*YEAR + 2*DAY + 3600, " 732 days,  1 hour ", "   2 years   2 days,  1 hour ", " 732 d   1 h", "   2 a   2 d   1 h", "732 d 01:00:00" },
	};
	for (const Case & c : cases) {
		Time t(2007, c.s);
		EXPECT_EQ(t.toTOYFormat(Time::TOY_FORMAT_DAYS_WORDS), c.f0) << c.s;
		EXPECT_EQ(t.toTOYFormat(Time::TOY_FORMAT_YEARS_WORDS), c.f1) << c.s;
		EXPECT_EQ(t.toTOYFormat(Time::TOY_FORMAT_DAYS_UNITS), c.f2) << c.s;
		EXPECT_EQ(t.toTOYFormat(Time::TOY_FORMAT_YEARS_UNITS), c.f3) << c.s;
		EXPECT_EQ(t.toTOYFormat(Time::TOY_FORMAT_DAYS_CLOCK), c.f4) << c.s;
	}
	EXPECT_EQ(Time(2007, 3600.0).toTOYFormat(Time::TOY_FORMAT_DAYS_WORDS), " 1 hour ");
	EXPECT_EQ(exceptionText([]() { Time(0, 1.0).toTOYFormat(static_cast<Time::TOYFormat>(5)); }), "Unsupported format flag.");
}


TEST(TimeText, DurationTexts) {
	struct Case { double s; const char * text; };
	// The unit changes as soon as the number reaches 1, so 60 s is already 1.000 min, whereas
	// suitableTimeUnit() keeps seconds up to 180.
	const Case cases[] = {
		{ 0, "     0 ms" }, { 0.5, "   500 ms" }, { 42.5, "42.500 s" }, { 60, " 1.000 min" },
		{ 90, " 1.500 min" }, { 5400, " 1.500 h" }, { 129600, " 1.500 d" }, { YEAR, " 1.000 a" },
	};
	for (const Case & c : cases)
		EXPECT_EQ(Time::format_time_difference(c.s), c.text) << c.s;

	EXPECT_EQ(Time::format_time_difference(90, "s", true), " 90.000 s   ");
	EXPECT_EQ(Time::format_time_difference(90, "min", true), "  1.500 min");
	EXPECT_EQ(Time::format_time_difference(90, "ms", true), "  90000 ms  ");
	EXPECT_EQ(Time::format_time_difference(7200, "h", false), "  2.000 h   ");
	EXPECT_THROW(Time::format_time_difference(90, "furlong", true), ZEP::Exception);
	EXPECT_THROW(Time::format_time_difference(90, "m", true), ZEP::Exception);
}


TEST(TimeText, CurrentDate) {
	std::string s = Time::dateRFC2822("%Y");
	ASSERT_EQ(s.size(), 4u);
	std::time_t now = std::time(nullptr);
	struct tm local;
	localtime_r(&now, &local);
	EXPECT_EQ(std::stoi(s), local.tm_year + 1900);
	EXPECT_FALSE(Time::dateRFC2822("").empty());
	EXPECT_EQ(Time::dateRFC2822(std::string(100, 'x')), ""); // does not fit
}


TEST(TimeText, DateParsers) {
	Time t = Time::fromFullDateFormat(" 1 jan 2007   0:00:00");
	EXPECT_EQ(t.m_year, 2007);
	EXPECT_EQ(t.m_secondsOfYear, 0);
	EXPECT_FALSE(Time::fromFullDateFormat("1 Foo 2007 0:0:0").isValid());
	Time back = Time::fromFullDateFormat(Time(2007, 40*DAY + 3661).toFullDateFormat());
	EXPECT_EQ(back.m_secondsOfYear, 40*DAY + 3661);

	const double jan31 = 30*DAY + 47109;
	EXPECT_EQ(Time::fromDateTimeFormat("31.01.2007 13:05:09").m_secondsOfYear, jan31);
	EXPECT_EQ(Time::fromDateTimeFormat2("2007-01-31 13:05:09").m_secondsOfYear, jan31);
	EXPECT_EQ(Time::fromDateTimeFormat2("2007-01-31 13:05:09").m_year, 2007);
	// Wrong input gives an invalid time, not an exception. In texts months and days count from 1,
	// so 00 is refused for both. The last row holds numbers whose seconds exceed 32 bits.
	const char * invalid[] = {
		"31.13.2007 00:00:00", "00.01.2007 00:00:00", "01.00.2007 00:00:00", "01.01.2007 24:00:00",
		"01.01.2007", "", "a.b.c d:e:f", "01.01.2007 99999999:99999999:00",
	};
	for (const char * s : invalid)
		EXPECT_FALSE(Time::fromDateTimeFormat(s).isValid()) << s;
	EXPECT_FALSE(Time::fromDateTimeFormat2("2007-13-01 00:00:00").isValid());
}


TEST(TimeText, TimeOfYearParser) {
	struct Case { const char * text; Time::TOYFormat f; bool valid; double sec; };
	// A number and its unit may touch, but two pairs need a gap: 1d 2h is read, 1d1h is not. An
	// empty text is a valid 0. The clock form takes the bare day number, without the d that
	// toTOYFormat() writes. 1e306 d times 86400 exceeds the largest double, about 1.8e308.
	const Case cases[] = {
		{ "1 h 30 min", Time::TOY_FORMAT_DAYS_UNITS, true, 5400 },
		{ "10min", Time::TOY_FORMAT_DAYS_UNITS, true, 600 },
		{ "1d 2h", Time::TOY_FORMAT_YEARS_UNITS, true, DAY + 7200 },
		{ "1.5\th", Time::TOY_FORMAT_DAYS_UNITS, true, 5400 },
		{ "", Time::TOY_FORMAT_DAYS_UNITS, true, 0 },
		{ "1d1h", Time::TOY_FORMAT_DAYS_UNITS, false, 0 },
		{ "500ms", Time::TOY_FORMAT_DAYS_UNITS, false, 0 },
		{ "5 kg", Time::TOY_FORMAT_DAYS_UNITS, false, 0 },
		{ "1 01:01:01", Time::TOY_FORMAT_DAYS_CLOCK, true, 90061 },
		{ "  1 d 01:01:01", Time::TOY_FORMAT_DAYS_CLOCK, false, 0 },
		// numbers that would be infinite in seconds, each or added up
		{ "1e306 d", Time::TOY_FORMAT_DAYS_UNITS, false, 0 },
		{ "1.5e308 s 1.5e308 s", Time::TOY_FORMAT_YEARS_UNITS, false, 0 },
	};
	for (const Case & c : cases) {
		Time t = Time::fromTOY(c.text, c.f);
		EXPECT_EQ(t.isValid(), c.valid) << c.text;
		if (c.valid) {
			EXPECT_EQ(t.m_year, 0) << c.text;
			EXPECT_DOUBLE_EQ(t.m_secondsOfYear, c.sec) << c.text;
		}
	}
	// The two word forms can be written but not read, and asking for it throws.
	EXPECT_EQ(exceptionText([]() { Time::fromTOY("1 h", Time::TOY_FORMAT_DAYS_WORDS); }), "TOY format not implemented.");
	EXPECT_EQ(exceptionText([]() { Time::fromTOY("1 h", Time::TOY_FORMAT_YEARS_WORDS); }), "TOY format not implemented.");
}


TEST(TimeText, FormatInfoAndFromString) {
	// Positions are character offsets from 0, and -1 marks a field the format lacks. Case matters:
	// MM is the month, mm the minute.
	Time::TimeFormatInfo i = Time::formatInfo("yyyy-MM-dd hh:mm");
	EXPECT_EQ(i.yearPos, 0); EXPECT_EQ(i.monthPos, 5); EXPECT_EQ(i.dayPos, 8);
	EXPECT_EQ(i.hourPos, 11); EXPECT_EQ(i.minutePos, 14); EXPECT_EQ(i.secondPos, -1); EXPECT_EQ(i.shortYearPos, -1);
	Time::TimeFormatInfo j = Time::formatInfo("dd.MM.yy");
	EXPECT_EQ(j.dayPos, 0); EXPECT_EQ(j.monthPos, 3); EXPECT_EQ(j.shortYearPos, 6); EXPECT_EQ(j.yearPos, -1);
	Time::TimeFormatInfo k = Time::formatInfo("yyyyMMdd");
	EXPECT_EQ(k.yearPos, 0); EXPECT_EQ(k.monthPos, 4); EXPECT_EQ(k.dayPos, 6);
	EXPECT_EQ(Time::formatInfo("ddMM").monthPos, -1);
	EXPECT_EQ(Time::formatInfo("").yearPos, -1);

	Time t = Time::fromString("2007-03-01 06:30", i, false);
	EXPECT_EQ(t.m_year, 2007);
	EXPECT_EQ(t.m_secondsOfYear, 59*DAY + 23400);
	// The last argument, not the year in the text, decides about the leap day: with true, March
	// begins after 60 days even in 2007.
	EXPECT_EQ(Time::fromString("2007-03-01 06:30", i, true).m_secondsOfYear, 60*DAY + 23400);
	EXPECT_EQ(Time::fromString("2007-12-31 23:59", i, false).m_secondsOfYear, YEAR - 60);

	// With a single field one digit is enough. No year was read, so the time is invalid, yet its
	// seconds are usable: 5*3600 = 18000.
	Time h = Time::fromString("5", Time::formatInfo("hh"), false);
	EXPECT_EQ(h.m_year, ZEP::INVALID_YEAR);
	EXPECT_EQ(h.m_secondsOfYear, 18000);
	EXPECT_FALSE(Time::fromString("5", Time::formatInfo("hh:mm"), false).isValid());
	// Without a year the time is invalid even after a good read, so the 0 seconds are what shows
	// the refusal.
	EXPECT_EQ(Time::fromString("5", Time::formatInfo("hh:mm"), false).m_secondsOfYear, 0);
	// months beyond December are refused, not read outside the month table
	EXPECT_FALSE(Time::fromString("2007-13-01 06:30", i, false).isValid());
	EXPECT_EQ(Time::fromString("2007-99-01 06:30", i, false).m_secondsOfYear, 0);
	EXPECT_FALSE(Time::fromString("2007-0x-01 06:30", i, false).isValid());
	EXPECT_FALSE(Time::fromString("2007-03-01", i, false).isValid()); // truncated
	EXPECT_FALSE(Time::fromString("", i, false).isValid());
	Time::TimeFormatInfo none;
	EXPECT_FALSE(Time::fromString("2007", none, false).isValid());
	Time::TimeFormatInfo both;
	both.yearPos = 0; both.shortYearPos = 5;
	EXPECT_FALSE(Time::fromString("2007 07", both, false).isValid());
	// a single field placed beyond the text is refused instead of read past the end
	Time::TimeFormatInfo late;
	late.hourPos = 5;
	EXPECT_EQ(Time::fromString("1", late, false).m_secondsOfYear, 0);
}


// *** Time format parser ***

TEST(TimeFormat, ParsingFormats) {
	ZEP::TimeFormat full("yyyy-MM-dd hh:mm:ss");
	EXPECT_TRUE(full.m_valid);
	// Six fields with five dividers between them make 11 entries, dividers at odd positions. A
	// wrong count stops the test before the entries are indexed.
	ASSERT_EQ(full.m_entities.size(), 11u);
	const char * dividers[] = { "-", "-", " ", ":", ":" };
	for (int i = 0; i < 5; ++i) {
		EXPECT_EQ(full.m_entities[2*i+1].first, ZEP::TimeFormat::FE_DIVIDER);
		EXPECT_EQ(full.m_entities[2*i+1].second, dividers[i]);
	}
	EXPECT_EQ(full.m_entities[0].first, ZEP::TimeFormat::FE_YEAR4);
	EXPECT_EQ(full.m_entities[10].first, ZEP::TimeFormat::FE_SECOND);
	EXPECT_TRUE(full.hasYear());
	EXPECT_TRUE(full.hasMonth());
	EXPECT_TRUE(full.hasDay());
	EXPECT_FALSE(ZEP::TimeFormat("ddd hh").hasDay());

	struct Case { const char * format; const char * error; };
	// The last two rows, no field at all and two fields without a divider, fail with an empty
	// text. So m_valid decides, not m_errorText.
	const Case bad[] = {
		{ "", "Format string is empty" },
		{ "MMM", "Month string has not two characters." },
		{ "yy-yyyy", "More than one year string" },
		{ "d", "Day string has neither 2 nor 3 characters." },
		{ "h", "Hour string has not two characters." },
		{ "mmm", "Minute string has not two characters." },
		{ "s", "Second string has not two characters." },
		{ "yyy", "Year string has neither 2 nor 4 characters." },
		{ ":", "" },
		{ "hhmm", "" },
	};
	for (const Case & c : bad) {
		ZEP::TimeFormat f(c.format);
		EXPECT_FALSE(f.m_valid) << c.format;
		EXPECT_EQ(f.m_errorText, c.error) << c.format;
		EXPECT_TRUE(f.m_entities.empty()) << c.format;
	}
	// With one field the dividers around it are dropped. Two fields keep a leading one: T=hh:mm
	// gives T=, hh, : and mm.
	for (const char * single : { "hh:", ":hh", "T=hh" }) {
		ZEP::TimeFormat f(single);
		EXPECT_TRUE(f.m_valid);
		ASSERT_EQ(f.m_entities.size(), 1u) << single;
		EXPECT_EQ(f.m_entities[0].first, ZEP::TimeFormat::FE_HOUR);
	}
	EXPECT_EQ(ZEP::TimeFormat("T=hh:mm").m_entities.size(), 4u);
}


TEST(TimeFormat, ReadingTexts) {
	struct Case { const char * format; const char * text; double seconds; const char * error; };
	// Fewer digits than the format shows are fine: 1:2 is 3600 + 120 s. A leading blank and a
	// doubled divider are skipped. Days and months count from 1: 02.03 is 31 + 28 + 1 = 60 days,
	// and day 100 of the year starts after 99 days.
	const Case cases[] = {
		{ "hh:mm", "12:30", 45000, "" },
		{ "hh:mm", "1:2", 3720, "" },
		{ "hh:mm", " 12:30", 45000, "" },
		{ "hh:mm", "12::30", 45000, "" },
		{ "hh:mm", "12-30", 0, "Divider not found" },
		{ "hh:mm", ":30", 0, "Time string length wrong." },
		{ "hh", "123", 0, "" },
		{ "hh", "1 2", 0, "digits are not continuously." },
		{ "hh", "x5", 18000, "" },
		{ "T=hh", "T=7", 25200, "" },
		{ "T=hh:mm", "T=12:30", 45000, "" },
		{ "yyyy", "2007", 2007*YEAR, "" },
		{ "yy", "7", 2007*YEAR, "" },
		{ "dd.MM", "02.03", 60*DAY, "" },
		{ "ddd hh", "100 01", 99*DAY + 3600, "" },
		{ "MM", "13", 0, "Invalid month value." },
		{ "MM", "99", 0, "Invalid month value." },
	};
	for (const Case & c : cases) {
		ZEP::TimeFormat f(c.format);
		// The old text shows that seconds() replaces the message on success too.
		std::string err = "old";
		EXPECT_DOUBLE_EQ(f.seconds(c.text, err, false), c.seconds) << c.format << " " << c.text;
		EXPECT_EQ(err, c.error) << c.format << " " << c.text;
	}
	ZEP::TimeFormat invalid("hhmm");
	std::string err;
	EXPECT_EQ(invalid.seconds("1230", err, false), 0);
	EXPECT_EQ(err, "Time format string not valid");
	ZEP::TimeFormat leap("MM");
	EXPECT_EQ(leap.seconds("3", err, true), 60*DAY);

	// a day value 0 switches the object to zero-based days
	ZEP::TimeFormat days("dd");
	// The same text gives 0 here and DAY two lines later, so the result depends on earlier calls.
	// The order of these lines matters, and a TimeFormat used again carries the switch along.
	EXPECT_EQ(days.seconds("1", err, false), 0);
	EXPECT_EQ(days.seconds("0", err, false), 0);
	EXPECT_EQ(days.seconds("1", err, false), DAY);
}


TEST(TimeFormat, ReadingTimes) {
	std::string err;
	ZEP::TimeFormat date("yyyy-MM-dd");
	Time t = date.time("2007-01-02", err, false);
	EXPECT_EQ(t.m_year, 2007);
	EXPECT_EQ(t.m_secondsOfYear, DAY);
	EXPECT_TRUE(err.empty());

	ZEP::TimeFormat hour("hh");
	// The seconds are right although the time is invalid for want of a year, so isValid() alone
	// does not tell whether reading worked.
	Time h = hour.time("05", err, false);
	EXPECT_EQ(h.m_year, ZEP::INVALID_YEAR);
	EXPECT_EQ(h.m_secondsOfYear, 18000);
	EXPECT_FALSE(h.isValid());

	ZEP::TimeFormat year("yy");
	Time y = year.time("07", err, false);
	EXPECT_EQ(y.m_year, 2007);
	EXPECT_EQ(y.m_secondsOfYear, 0);

	Time bad = date.time("2007/01/02", err, false);
	EXPECT_FALSE(bad.isValid());
	EXPECT_EQ(err, "Divider not found");
	EXPECT_FALSE(ZEP::TimeFormat("dd.MM.yyyy").time("01.13.2007", err, false).isValid());
	EXPECT_EQ(err, "Invalid month value.");
	EXPECT_FALSE(ZEP::TimeFormat("").time("1", err, false).isValid());
	EXPECT_EQ(err, "Time format string not valid");
}


// *** Stop watch ***

namespace ZEP {

// Gives the tests a way to the duration texts of StopWatch and to its start reading. With the
// start moved back, a watch shows 40 s at once.
class StopWatchTester {
public:
	static std::string text(double ms) { return StopWatch::formatDiff(ms); }
	static std::string text(double ms, unsigned long w) { return StopWatch::formatDiff(ms, w); }
	/*! Moves the start reading into the past. */
	static void shiftStart(StopWatch & w, long seconds);
};

} // namespace ZEP

void ZEP::StopWatchTester::shiftStart(StopWatch & w, long seconds) {
	w.shiftStart(seconds);
}


TEST(StopWatch, Texts) {
	struct Case { double ms; const char * plain; const char * width10; };
	// Milliseconds are cut, so 999.9 is not yet 1 s. Minutes and hours have six decimals in the
	// plain form and three with a width.
	const Case cases[] = {
		{ 250, "250 ms", "    250 ms" },
		{ 999.9, "999 ms", "    999 ms" },
		{ 1500, "1.500 s", "   1.500 s" },
		{ 90000, "1.500000 min", "  1.500 min" },
		{ 7200000, "2.000000 h", "   2.000 h" },
	};
	for (const Case & c : cases) {
		EXPECT_EQ(ZEP::StopWatchTester::text(c.ms), c.plain);
		// The minute text has 11 characters with its blanks, so that row asks for width 11.
		EXPECT_EQ(ZEP::StopWatchTester::text(c.ms, c.width10 == std::string("  1.500 min") ? 11 : 10), c.width10);
	}
	EXPECT_EQ(ZEP::StopWatchTester::text(1500, 1), "1.500 s"); // no padding for small widths
}


TEST(StopWatch, IntervalsAndCopies) {
	ZEP::StopWatch w;
	ZEP::StopWatchTester::shiftStart(w, 40);
	EXPECT_NEAR(w.difference(), 40000, 1000);
	// A call that answers true moves on by one interval only. With marks at 15 and 30 s two calls
	// succeed; the third would need 45 s.
	EXPECT_TRUE(w.intervalCompleted());
	EXPECT_TRUE(w.intervalCompleted());
	EXPECT_FALSE(w.intervalCompleted());
	w.setIntervalLength(5);
	EXPECT_TRUE(w.intervalCompleted()); // 35 < 40
	// Stopping freezes the time, which makes the exact comparisons below possible.
	double stopped = w.stop();
	EXPECT_NEAR(stopped, 40000, 1000);
	EXPECT_EQ(w.difference(), stopped);

	// A copy takes over the stopped time but has its own state: restarting it leaves w alone.
	ZEP::StopWatch copy(w);
	EXPECT_EQ(copy.difference(), w.difference());
	copy.start();
	EXPECT_LT(copy.difference(), 1000);
	EXPECT_EQ(w.difference(), stopped);
	ZEP::StopWatch assigned;
	assigned = w;
	EXPECT_EQ(assigned.difference(), stopped);
	assigned = assigned;
	EXPECT_EQ(assigned.difference(), stopped);

	w.start();
	EXPECT_LT(w.difference(), 1000);
	EXPECT_FALSE(w.intervalCompleted());
}
