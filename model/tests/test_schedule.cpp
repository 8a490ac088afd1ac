// Schedules: values by type, spline export, project file form and annual values from KVD files.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ZEP_Exception.h>
#include <ZEP_LinearSpline.h>
#include <ZEP_Unit.h>

#include <MV_Schedule.h>

#include "UsageTestUtils.h"

using MV::Schedule;
using usagetest::MessageRecorder;
using usagetest::messageStack;
using usagetest::openAtFirstElement;
using usagetest::writeToString;

namespace {

/*! Week schedule whose values tell profile and hour apart: working day k, weekend 100 + k. */
Schedule weekSchedule() {
	Schedule s;
	s.m_type = Schedule::DAILY_WEEK;
	// Hour 5 gives 5 on a working day and 105 on a weekend day, so a single expected number shows
	// both the table and the index that were used.
	for (unsigned int k = 0; k < 24; ++k) {
		s.m_weekDaySchedule[k] = k;
		s.m_weekEndSchedule[k] = 100 + k;
	}
	return s;
}

/*! Seasonal schedule: summer 200 + k, winter 300 + k. */
Schedule seasonalSchedule(unsigned int summerStart, unsigned int winterStart) {
	Schedule s;
	s.m_type = Schedule::DAILY_SEASONAL;
	// Start days count from 0, so day 90 begins at hour 90 * 24 = 2160.
	s.m_summerStartDay = summerStart;
	s.m_winterStartDay = winterStart;
	for (unsigned int k = 0; k < 24; ++k) {
		s.m_summerSchedule[k] = 200 + k;
		s.m_winterSchedule[k] = 300 + k;
	}
	return s;
}

// With false the element is named after m_name itself, so a schedule passed in here needs a name
// that is a valid XML element name.
QString writeSchedule(const Schedule & s) {
	return writeToString([&](QXmlStreamWriter & w) { s.writeXML(w, false); });
}

/*! Reads the schedule element of the text into s (which keeps its other data). */
void readSchedule(Schedule & s, const QString & xml) {
	QXmlStreamReader reader;
	// readXML() expects the reader to stand on the start tag of the schedule. The reader is local,
	// so tests that check errorString() open their own instead of using this helper.
	openAtFirstElement(reader, xml);
	s.readXML(reader);
}

Schedule roundTrip(const Schedule & s) {
	// The target starts with the defaults, so whatever writeXML() leaves out comes back as a
	// default value and not as the value in s.
	Schedule res;
	readSchedule(res, writeSchedule(s));
	return res;
}

/*! A KVD file with the value k + 1 at the end of hour k of the year. */
void writeHourlyKVD(const std::string & path) {
	std::ofstream out(path);
	// A KVD file here is an optional comment line, a header with name and unit, then rows of day,
	// time of day and value. Hour 0 becomes "0 01:00:00 1", hour 23 has t = 86400 and becomes "1
	// 00:00:00 24", and the last row is "365 00:00:00 8760".
	out << "# annual test series\nLOAD W\n";
	for (unsigned int k = 0; k < 8760; ++k) {
		const unsigned int t = (k + 1) * 3600;
		char line[64];
		std::snprintf(line, sizeof(line), "%u %02u:00:00 %u\n", t / 86400, (t % 86400) / 3600, k + 1);
		out << line;
	}
}

} // namespace


TEST(ScheduleValue, DefaultScheduleIsZeroWithWeekendSaturdaySunday) {
	Schedule s;
	EXPECT_EQ(s.m_name, "UndefinedSchedule");
	EXPECT_EQ(s.m_type, Schedule::DAILY_WEEK);
	const bool weekend[7] = {false, false, false, false, false, true, true};
	for (unsigned int i = 0; i < 7; ++i)
		EXPECT_EQ(s.m_weekEndDays[i], weekend[i]) << i;
	EXPECT_EQ(s.m_summerStartDay, 90u);
	EXPECT_EQ(s.m_winterStartDay, 273u);
	// Hours 119 and 120 lie on either side of the change from Friday to Saturday, so the default
	// tables of both day kinds are read.
	for (unsigned int h : {0u, 119u, 120u, 4000u, 8759u})
		EXPECT_EQ(s.value(h, h * 3600.0), 0) << h;
}


TEST(ScheduleValue, WeekdayAndWeekendBoundaries) {
	const Schedule s = weekSchedule();
	// The expected values follow from day = hour / 24 and weekday = day % 7 with Monday as 0. Hour
	// 143 is day 5, a Saturday, at hour 23, which gives 100 + 23 = 123.
	struct Case { unsigned int hour; double expected; } cases[] = {
		{0, 0},			// 1 January is a Monday
		{7, 7},
		{119, 23},		// Friday 23:00
		{120, 100},		// Saturday 00:00
		{143, 123},
		{167, 123},		// Sunday 23:00
		{168, 0},		// Monday again
		{8736, 0},		// day 364 = 52 weeks: Monday
		{8759, 23},
		{8760 + 120, 100},	// second year: same weekdays as the first
		{2 * 8760 + 8759, 23}
	};
	for (const Case & c : cases)
		EXPECT_EQ(s.value(c.hour, c.hour * 3600.0), c.expected) << "hour " << c.hour;

	// a weekend on other days
	Schedule w = weekSchedule();
	// The default marks Saturday and Sunday, so these flags must be cleared before Wednesday can
	// be the only weekend day.
	for (bool & b : w.m_weekEndDays)
		b = false;
	w.m_weekEndDays[2] = true; // Wednesday
	// Hour 53 is day 2 at hour 5. The time argument is 0 here, which shows that the daily tables
	// are looked up by the hour alone.
	EXPECT_EQ(w.value(48 + 5, 0), 105);
	EXPECT_EQ(w.value(120 + 5, 0), 5);
}


TEST(ScheduleValue, SeasonalSwitchHours) {
	// Each start day already belongs to its own season: 273 * 24 = 6552 is the first winter hour.
	// With starts 300 and 60, summer covers days 300 to 364 and 0 to 59, so a plain check for
	// summerStart <= day < winterStart would never find it.
	struct Case { unsigned int summerStart, winterStart, hour; double expected; } cases[] = {
		{90, 273, 2159, 323},	// day 89: winter
		{90, 273, 2160, 200},	// day 90: summer
		{90, 273, 6551, 223},	// day 272: summer
		{90, 273, 6552, 300},	// day 273: winter
		{90, 273, 8760 + 2160, 200},
		// summer across the turn of the year
		{300, 60, 300 * 24, 200},
		{300, 60, 8759, 223},
		{300, 60, 0, 200},
		{300, 60, 59 * 24 + 23, 223},
		{300, 60, 60 * 24, 300},
		{300, 60, 299 * 24 + 23, 323},
		// equal start days: always summer
		{100, 100, 0, 200},
		{100, 100, 100 * 24, 200},
		{100, 100, 8759, 223}
	};
	for (const Case & c : cases) {
		const Schedule s = seasonalSchedule(c.summerStart, c.winterStart);
		EXPECT_EQ(s.value(c.hour, 0), c.expected)
			<< c.summerStart << "-" << c.winterStart << " hour " << c.hour;
	}
}


TEST(ScheduleValue, ConstantAnnualAndOtherTypes) {
	Schedule s;
	// The constant also serves as the fallback value, which is why it is set once and expected
	// again below for incomplete annual tables and for an unhandled type.
	s.m_constantValue = 7.5;
	s.m_type = Schedule::CONSTANT;
	EXPECT_EQ(s.value(0, 0), 7.5);
	EXPECT_EQ(s.value(8759, 0), 7.5);

	s.m_type = Schedule::ANNUAL;
	// An annual table counts only with exactly 8760 entries; one too few or one too many is
	// treated like an empty table. The entries are 1.0, so a table used by mistake would give 1
	// and not 7.5.
	for (std::size_t n : {std::size_t(0), std::size_t(8759), std::size_t(8761)}) {
		s.m_annualSchedule.assign(n, 1.0);
		EXPECT_EQ(s.value(10, 0), 7.5) << n << " values are no complete table";
	}
	s.m_annualSchedule.resize(8760);
	for (unsigned int i = 0; i < 8760; ++i)
		s.m_annualSchedule[i] = i;
	EXPECT_EQ(s.value(0, 0), 0);
	EXPECT_EQ(s.value(8759, 0), 8759);
	// Hours past the first year wrap around: 8765 reads entry 5.
	EXPECT_EQ(s.value(8760 + 5, 0), 5);

	// A type that value() does not handle gives the constant, even though a complete annual table
	// is present.
	s.m_type = static_cast<Schedule::Type>(17);
	EXPECT_EQ(s.value(3, 0), 7.5);
}


TEST(ScheduleValue, DatLinearInterpolatesAndRepeatsInLaterYears) {
	// 365 * 86400 seconds; the spline's x values are seconds from the start of the year.
	const double YEAR = 31536000;
	Schedule s;
	s.m_type = Schedule::DATLINEAR;
	s.m_datLinearSpline.setValues({0, 86400, YEAR}, {0, 10, 10});
	EXPECT_DOUBLE_EQ(s.value(0, 0), 0);
	EXPECT_DOUBLE_EQ(s.value(12, 43200), 5);
	// The time is reduced by one whole year to 43200 s, half way along the first segment, which
	// gives 5.
	EXPECT_DOUBLE_EQ(s.value(12, YEAR + 43200), 5);
	// The hour argument says 12 but the time is 6 hours into the third year. The result 10 * 21600
	// / 86400 = 2.5 shows that this type goes by the time and not by the hour.
	EXPECT_DOUBLE_EQ(s.value(12, 2 * YEAR + 21600), 2.5);

	// a spline over two years is meant for the whole period
	Schedule two;
	two.m_type = Schedule::DATLINEAR;
	two.m_datLinearSpline.setValues({0, 2 * YEAR}, {0, 20});
	// Reducing the time to one year would read x = 0 and give 0; the expected 10 is the middle of
	// the two-year line.
	EXPECT_DOUBLE_EQ(two.value(0, YEAR), 10);

	// without points the spline gives 0
	Schedule empty;
	empty.m_type = Schedule::DATLINEAR;
	EXPECT_EQ(empty.value(5, 18000), 0);
}


TEST(ScheduleSplineExport, ConstantAndWorkingDayProfile) {
	Schedule c;
	c.m_type = Schedule::CONSTANT;
	c.m_constantValue = 3;
	ZEP::LinearSpline spl;
	c.exportLinearSpline(spl);
	// Exported x values are hours, unlike the seconds held in m_datLinearSpline.
	EXPECT_EQ(spl.x(), (std::vector<double>{0, 8760}));
	EXPECT_EQ(spl.y(), (std::vector<double>{3, 3}));

	Schedule w;
	// Entries 8 to 16 cover the time from 8:00 to 17:00, since each entry holds for the hour that
	// starts at its index.
	for (unsigned int k = 8; k <= 16; ++k)
		w.m_weekDaySchedule[k] = 1;
	// The same spline object is used again, so the export has to replace the two points left from
	// the constant schedule.
	w.exportLinearSpline(spl);
	ASSERT_TRUE(spl.valid());
	// X values must increase strictly, so a step cannot be two points at the same x. It is written
	// as the old value at 8 - e and the new value at 8, with e in hours.
	const double e = 1.0 / 86400;
	const std::vector<double> x0 = {0, 8 - e, 8, 17 - e, 17};
	const std::vector<double> y0 = {0, 0, 1, 1, 0};
	// Stops the test before the loop could index past the end of a shorter spline.
	ASSERT_GE(spl.size(), 5u);
	for (unsigned int i = 0; i < 5; ++i) {
		EXPECT_DOUBLE_EQ(spl.x()[i], x0[i]) << i;
		EXPECT_EQ(spl.y()[i], y0[i]) << i;
	}
	// Points are added only where the value changes, so weekends add none. The year is 52 weeks
	// and one more Monday, hence 52 * 5 + 1 = 261 working days and 2 + 261 * 4 = 1046 points.
	EXPECT_EQ(spl.x().back(), 8760);
	EXPECT_EQ(spl.y().back(), 0);
	// 261 working days with two changes each, plus first and last point
	EXPECT_EQ(spl.size(), 2u + 261u * 4u);
	// the spline reproduces the schedule at the middle of every hour
	for (unsigned int h = 0; h < 8760; h += 37)
		EXPECT_NEAR(spl.value(h + 0.5), w.value(h, h * 3600.0), 1e-12) << h;
}


TEST(ScheduleXML, WrittenForms) {
	Schedule c;
	c.m_name = "ScheduleOccupancy";
	c.m_type = Schedule::CONSTANT;
	// Seven digits, because the usual six significant digits would turn this into 1.23457e+06 and
	// lose the last digit.
	c.m_constantValue = 1234567;
	EXPECT_EQ(writeSchedule(c), "<ScheduleOccupancy type=\"CONSTANT\"><ConstantValue>1234567</ConstantValue></ScheduleOccupancy>");

	const QString named = writeToString([&](QXmlStreamWriter & w) { c.writeXML(w, true); });
	EXPECT_TRUE(named.startsWith("<Schedule name=\"ScheduleOccupancy\" type=\"CONSTANT\">")) << named.toStdString();

	Schedule w;
	w.m_name = "ScheduleSetPoints";
	w.m_weekDaySchedule[0] = 0.5;
	// Every number is followed by a space, the last one too, and the weekend day names follow the
	// same pattern.
	const QString zeros = QString("0 ").repeated(24);
	EXPECT_EQ(writeSchedule(w), "<ScheduleSetPoints type=\"DAILY_WEEK\"><WeekDaySchedule>0.5 " + QString("0 ").repeated(23)
			  + "</WeekDaySchedule><WeekEndSchedule>" + zeros + "</WeekEndSchedule><WeekEndDays>Sat Sun </WeekEndDays></ScheduleSetPoints>");

	Schedule a;
	a.m_name = "A";
	a.m_type = Schedule::ANNUAL;
	// The path element is written even when it is empty, while the value table is left out when it
	// has no entries.
	EXPECT_EQ(writeSchedule(a), "<A type=\"ANNUAL\"><AnnualScheduleKVD></AnnualScheduleKVD></A>");

	Schedule d;
	d.m_name = "D";
	d.m_type = Schedule::DATLINEAR;
	d.m_datLinearSpline.setValues({0, 3600}, {1, 2});
	EXPECT_EQ(writeSchedule(d), "<D type=\"DATLINEAR\"/>") << "a spline without time unit is not written";
}


TEST(ScheduleXML, RoundTripsOfAllTypes) {
	Schedule c;
	c.m_name = "C";
	c.m_type = Schedule::CONSTANT;
	c.m_constantValue = 0.25;
	Schedule rc = roundTrip(c);
	EXPECT_EQ(rc.m_name, "C");
	EXPECT_EQ(rc.m_type, Schedule::CONSTANT);
	EXPECT_EQ(rc.m_constantValue, 0.25);

	Schedule s = seasonalSchedule(300, 60);
	s.m_name = "S";
	Schedule rs = roundTrip(s);
	EXPECT_EQ(rs.m_type, Schedule::DAILY_SEASONAL);
	EXPECT_EQ(rs.m_summerStartDay, 300u);
	EXPECT_EQ(rs.m_winterStartDay, 60u);
	// 11 and 24 have no common factor, so the samples reach every hour of the day as they move
	// through the year.
	for (unsigned int h = 0; h < 8760; h += 11)
		EXPECT_EQ(rs.value(h, 0), s.value(h, 0)) << h;

	Schedule w = weekSchedule();
	w.m_name = "W";
	// This set differs from the default in both directions. The fresh target has Sunday marked, so
	// reading must replace the flags and not just add to them.
	w.m_weekEndDays[0] = true;
	w.m_weekEndDays[6] = false;
	Schedule rw = roundTrip(w);
	for (unsigned int i = 0; i < 7; ++i)
		EXPECT_EQ(rw.m_weekEndDays[i], w.m_weekEndDays[i]) << i;
	// 400 hours are more than two weeks, so each weekday is compared at all of its hours.
	for (unsigned int h = 0; h < 400; ++h)
		EXPECT_EQ(rw.value(h, 0), w.value(h, 0)) << h;

	Schedule a;
	a.m_name = "Annual";
	a.m_type = Schedule::ANNUAL;
	a.m_annualSchedule.resize(8760);
	// Halves up to 4379.5 are exact in binary and need at most five digits, so the tables can be
	// compared for equality after going through text.
	for (unsigned int i = 0; i < 8760; ++i)
		a.m_annualSchedule[i] = 0.5 * i;
	Schedule ra = roundTrip(a);
	EXPECT_EQ(ra.m_annualSchedule, a.m_annualSchedule);
	EXPECT_TRUE(ra.m_annualScheduleKVD.empty());

	Schedule d;
	d.m_name = "D";
	d.m_type = Schedule::DATLINEAR;
	d.m_datLinearSpline.setValues({0, 86400}, {1, 3});
	// The unit is needed for the spline to be written at all. X is converted to it on writing and
	// back to seconds on reading, so 86400 s appears as 24 in the text.
	d.m_datLinearTimeUnit = ZEP::Unit("h");
	const QString text = writeSchedule(d);
	EXPECT_TRUE(text.contains("<X unit=\"h\">0 24</X><Y unit=\"---\">1 3</Y>")) << text.toStdString();
	Schedule rd = roundTrip(d);
	EXPECT_EQ(rd.m_datLinearSpline.x(), (std::vector<double>{0, 86400}));
	EXPECT_EQ(rd.m_datLinearTimeUnit, ZEP::Unit("h"));
	// A quarter of the way from 1 to 3: 1 + 2 * 21600 / 86400 = 1.5.
	EXPECT_DOUBLE_EQ(rd.value(6, 21600), 1.5);
}


TEST(ScheduleXML, ReadingKeepsOtherDataAndFillsTables) {
	// 100 numbers into an empty table: the rest are 0; a word that is no number is an error
	Schedule a;
	a.m_type = Schedule::ANNUAL;
	QString numbers;
	for (int i = 1; i <= 100; ++i)
		numbers += QString::number(i) + " ";
	readSchedule(a, "<X type=\"ANNUAL\"><AnnualSchedule>" + numbers + "</AnnualSchedule></X>");
	// The table is brought to full length even though only 100 numbers were given; otherwise
	// value() would ignore it and return the constant.
	ASSERT_EQ(a.m_annualSchedule.size(), 8760u);
	EXPECT_EQ(a.value(0, 0), 1);
	EXPECT_EQ(a.value(99, 0), 100);
	EXPECT_EQ(a.value(100, 0), 0);

	Schedule w;
	w.m_weekDaySchedule[3] = 42;
	w.m_weekEndSchedule[0] = 9;
	// The five numbers replace entries 0 to 4, so the preset 42 at index 3 becomes 4. The weekend
	// table has no element here and keeps its 9.
	readSchedule(w, "<X><WeekDaySchedule>1 2 3 4 5</WeekDaySchedule></X>");
	EXPECT_EQ(w.m_name, "X");
	EXPECT_EQ(w.m_type, Schedule::DAILY_WEEK) << "missing type keeps the type";
	EXPECT_EQ(w.m_weekDaySchedule[2], 3);
	EXPECT_EQ(w.m_weekDaySchedule[3], 4);
	EXPECT_EQ(w.m_weekDaySchedule[5], 0) << "hours without a number keep their value";
	EXPECT_EQ(w.m_weekEndSchedule[0], 9);

	// numbers that cannot be read are reader errors naming the element
	const std::pair<const char *, QString> refused[] = {
		{"<X type=\"CONSTANT\"><ConstantValue>abc</ConstantValue></X>", "Invalid number 'abc' in element 'ConstantValue'."},
		{"<X type=\"CONSTANT\"><ConstantValue>nan</ConstantValue></X>", "Invalid number 'nan' in element 'ConstantValue'."},
		{"<X type=\"DAILY_SEASONAL\"><SummerStartDay>12.5</SummerStartDay></X>",
		 "Invalid integer '12.5' in element 'SummerStartDay'."},
		{"<X type=\"DAILY_SEASONAL\"><WinterStartDay>99999999999</WinterStartDay></X>",
		 "Invalid integer '99999999999' in element 'WinterStartDay'."},
		{"<X><WeekDaySchedule>1 2 3 x 5</WeekDaySchedule></X>", "Invalid number 'x' in element 'WeekDaySchedule'."},
	};
	// Unreadable numbers end up as an error on the XML reader and not as an exception, so each
	// case keeps its reader to look at the message afterwards.
	for (const auto & r : refused) {
		QXmlStreamReader reader;
		openAtFirstElement(reader, r.first);
		Schedule s;
		s.readXML(reader);
		EXPECT_EQ(reader.errorString(), r.second) << r.first;
	}

	// an empty path reads back to an empty table: the constant applies
	Schedule e;
	e.m_name = "E";
	e.m_type = Schedule::ANNUAL;
	e.m_constantValue = 3;
	Schedule re = roundTrip(e);
	// The constant is not written for an annual schedule, so it has to be set again before the
	// fallback can be checked.
	re.m_constantValue = 3;
	EXPECT_TRUE(re.m_annualSchedule.empty());
	EXPECT_EQ(re.value(10, 0), 3);
}


TEST(ScheduleXML, WarningsAndProgressMessages) {
	// An element that is known but does not fit the type gives a warning and a "Leaving element"
	// progress message. An unknown element or day name gives only the warning, and Foo is skipped
	// together with its child Bar, so Bar gets no warning of its own.
	struct Case {
		const char *	xml;
		std::vector<std::string> warnings;
		unsigned int	leavingMessages;
	} cases[] = {
		{"<W type=\"DAILY_WEEK\"><SummerSchedule>1 2 3</SummerSchedule></W>",
		 {"SummerSchedule is ignored for Schedule with name W of type DAILY_WEEK."}, 1},
		{"<W type=\"DAILY_WEEK\"><WeekEndDays>Sun sat</WeekEndDays></W>",
		 {"Found unknown weekEndDay: 'sat' in Schedule with name W."}, 0},
		{"<W type=\"CONSTANT\"><Foo><Bar/></Foo><ConstantValue>2</ConstantValue></W>",
		 {"Found unknown element in 'W' tag Foo."}, 0},
		{"<W type=\"ANNUAL\"><ConstantValue>2</ConstantValue><WinterStartDay>3</WinterStartDay></W>",
		 {"ConstantValue is ignored for Schedule with name W of type ANNUAL.",
		  "WinterStartDay is ignored for Schedule with name W of type ANNUAL."}, 2},
	};
	for (const Case & c : cases) {
		// The recorder must exist before reading starts; a new one for each case keeps the
		// messages of different cases apart.
		MessageRecorder rec;
		Schedule s;
		readSchedule(s, c.xml);
		EXPECT_EQ(rec.texts(ZEP::MT_WARNING), c.warnings) << c.xml;
		const std::vector<std::string> progress = rec.texts(ZEP::MT_PROGRESS);
		EXPECT_EQ(progress.size(), c.leavingMessages) << c.xml;
		for (const std::string & p : progress)
			EXPECT_EQ(p.rfind("Leaving element '", 0), 0u) << p;
		for (const MessageRecorder::Entry & e : rec.m_entries)
			EXPECT_EQ(e.functionId, "Schedule::readXML()");
	}

	MessageRecorder rec;
	Schedule s;
	s.m_summerSchedule[0] = 4;
	readSchedule(s, "<W type=\"DAILY_WEEK\"><SummerSchedule>1</SummerSchedule><WeekEndDays>Sun sat</WeekEndDays></W>");
	EXPECT_EQ(s.m_summerSchedule[0], 4) << "an ignored element changes nothing";
	EXPECT_EQ(rec.texts(ZEP::MT_PROGRESS), std::vector<std::string>{"Leaving element 'SummerSchedule'.\n"});
	// Day names are case sensitive, so "sat" is dropped. Only Sunday remains, which also shows
	// that the default Saturday flag is cleared when the element is read.
	for (unsigned int i = 0; i < 7; ++i)
		EXPECT_EQ(s.m_weekEndDays[i], i == 6) << i;

	// reading stops at the schedule's own end tag
	QXmlStreamReader reader;
	openAtFirstElement(reader, "<Model><W type=\"CONSTANT\"><ConstantValue>2</ConstantValue></W><Next/></Model>");
	// The reader stands on Model. There is no white space between the tags, so a single step
	// reaches W.
	reader.readNext();
	ASSERT_EQ(reader.name(), QString("W"));
	s.readXML(reader);
	// A caller's loop relies on this position: its next step must deliver Next, so readXML() may
	// not read beyond its own end tag.
	EXPECT_TRUE(reader.isEndElement());
	EXPECT_EQ(reader.name(), QString("W"));
}


TEST(ScheduleXML, RejectedDatLinearSplines) {
	// The first unit exists but is no time, the second is unknown; both lead to the same message.
	struct Case { const char * x; const char * xUnit; const char * y; std::string expected; } cases[] = {
		{"0 1", "m", "1 2", "Invalid x unit in linear spline 'DatLinear', expected time point in [s] or convertible unit."},
		{"0 1", "nounit", "1 2", "Invalid x unit in linear spline 'DatLinear', expected time point in [s] or convertible unit."},
	};
	for (const Case & c : cases) {
		Schedule s;
		s.m_type = Schedule::DATLINEAR;
		const QString xml = QString("<D type=\"DATLINEAR\"><LinearSpline name=\"DatLinear\"><X unit=\"%1\">%2</X>"
									"<Y unit=\"---\">%3</Y></LinearSpline></D>").arg(c.xUnit, c.x, c.y);
		try {
			readSchedule(s, xml);
			// ADD_FAILURE() lets the loop go on to the next case, whereas FAIL() would leave the
			// test function.
			ADD_FAILURE() << "no exception for " << xml.toStdString();
		}
		catch (ZEP::Exception & ex) {
			// what() holds only the outermost text, which readXML() adds. The reason about the
			// unit lies deeper, so it is searched for in the whole stack.
			const std::string stack = messageStack(ex);
			EXPECT_NE(stack.find(c.expected), std::string::npos) << stack;
			EXPECT_EQ(std::string(ex.what()), "Error reading LinearSpline data in schedule.");
			EXPECT_EQ(std::string(ex.location()), "Schedule::readXML()");
		}
		// The spline may be stored only after its unit has been accepted, so a rejected one leaves
		// the member as it was, here empty.
		EXPECT_FALSE(s.m_datLinearSpline.valid()) << "the previous spline stays";
	}

	// errors of the spline element itself pass unchanged, named by the spline reader
	Schedule bad;
	try {
		readSchedule(bad, "<D type=\"DATLINEAR\"><LinearSpline name=\"DatLinear\"><X unit=\"h\">0 2 1</X>"
						  "<Y unit=\"---\">1 2 3</Y></LinearSpline></D>");
		ADD_FAILURE() << "no exception for decreasing x values";
	}
	catch (ZEP::Exception & ex) {
		EXPECT_EQ(std::string(ex.location()), "[readNamedZEPSplineData]");
		// The comparison covers the whole stack, so it would fail if readXML() added its own
		// message around this one.
		EXPECT_EQ(messageStack(ex), "The X values of the linear spline 'DatLinear' must increase strictly.");
	}

	// a spline of another name is dropped silently
	MessageRecorder rec;
	Schedule s;
	s.m_type = Schedule::DATLINEAR;
	// The unit m would be refused for a spline named DatLinear. That no exception comes shows that
	// the name is checked before the unit.
	readSchedule(s, "<D type=\"DATLINEAR\"><LinearSpline name=\"Other\"><X unit=\"m\">0 1</X><Y unit=\"-\">1 2</Y></LinearSpline></D>");
	EXPECT_EQ(s.m_datLinearSpline.size(), 0u);
	EXPECT_TRUE(rec.texts(ZEP::MT_WARNING).empty());
}


class ScheduleKVD : public testing::Test {
protected:
	void SetUp() override {
		// A fatal failure in SetUp() keeps the test body from running, so no test writes to a
		// directory that was not created.
		ASSERT_TRUE(m_dir.isValid());
	}
	std::string path(const char * name) const {
		return (m_dir.path() + "/" + name).toStdString();
	}
	QString annualXML(const std::string & file) const {
		// The path is escaped because a character such as & in it would break the XML text.
		return QString("<Loads type=\"ANNUAL\"><AnnualScheduleKVD>%1</AnnualScheduleKVD></Loads>")
				.arg(QString::fromStdString(file).toHtmlEscaped());
	}
	// Each test gets its own fixture object and so its own directory, which is removed with its
	// files when the object is destroyed.
	QTemporaryDir m_dir;
};


TEST_F(ScheduleKVD, NamedFileIsLoadedAndKeptOnWriting) {
	const std::string file = path("loads.kvd");
	writeHourlyKVD(file);
	Schedule s;
	s.m_type = Schedule::ANNUAL;
	// Without a loaded table value() would return -1, which occurs nowhere in the file.
	s.m_constantValue = -1;
	readSchedule(s, annualXML(file));
	EXPECT_EQ(s.m_annualScheduleKVD, file);
	ASSERT_EQ(s.m_annualSchedule.size(), 8760u);
	// The value given for the end of an hour is stored under that hour: the row at 01:00 fills
	// entry 0 and the row at day 365 fills entry 8759.
	EXPECT_EQ(s.value(0, 0), 1);
	EXPECT_EQ(s.value(8759, 0), 8760);

	// the file name and the values both go into the project
	const QString text = writeSchedule(s);
	EXPECT_TRUE(text.contains("<AnnualScheduleKVD>" + QString::fromStdString(file) + "</AnnualScheduleKVD>"));
	EXPECT_TRUE(text.contains("<AnnualSchedule>1 2 3 "));
	// The file still exists, so the text leads to the same table through the path and through the
	// written values.
	Schedule r = roundTrip(s);
	EXPECT_EQ(r.m_annualSchedule, s.m_annualSchedule);
	EXPECT_EQ(r.m_annualScheduleKVD, file);
}


TEST_F(ScheduleKVD, UnusableFilesAreErrors) {
	const std::string big = path("big.kvd");
	{ std::ofstream out(big); }
	// The stream above is closed by its block before the size is changed. One byte over the limit
	// is enough, and the expected message shows that the size is checked before the content is
	// parsed.
	std::filesystem::resize_file(big, Schedule::MAX_KVD_FILE_SIZE + 1);
	const std::string bad = path("bad.kvd");
	{ std::ofstream out(bad); out << "LOAD W\n0 01:00:00 5 extra\n"; }
	// Both rows are well formed, but two values with a gap between them do not make up 8760 hours.
	const std::string partial = path("partial.kvd");
	{ std::ofstream out(partial); out << "LOAD W\n0 01:00:00 5\n0 05:00:00 6\n"; }

	struct Case { std::string file; std::string expected; } cases[] = {
		{path("missing.kvd"), "does not exist or is not a regular file"},
		{m_dir.path().toStdString(), "does not exist or is not a regular file"},
		{big, "is too large"},
		{bad, "Invalid format of line #  2"},
		{partial, "does not hold one year of hourly values"},
	};
	for (const Case & c : cases) {
		Schedule s;
		s.m_type = Schedule::ANNUAL;
		try {
			readSchedule(s, annualXML(c.file));
			ADD_FAILURE() << "no error for " << c.file;
		}
		catch (ZEP::Exception & ex) {
			const std::string stack = messageStack(ex);
			EXPECT_NE(stack.find(c.expected), std::string::npos) << stack;
			// The name Loads comes from the element tag, so it must be read before the annual
			// values for this message to carry it.
			EXPECT_EQ(std::string(ex.what()), "Error reading annual values of schedule 'Loads'.");
		}
		EXPECT_TRUE(s.m_annualSchedule.empty()) << c.file;
	}
}
