/*
 * Keeps a time as a year number plus seconds since the start of that year, counting a year as 365
 * days, and converts it to and from text. Constructors, setters and operators store the two
 * values, and INVALID_YEAR marks a time that could not be formed. Two helpers move surplus or
 * missing seconds between the values, and adjustYear applies both to the object itself. The date
 * writers share decomposeDate, which yields month and day counted from zero, so writers add one
 * and readers subtract it. To read text by pattern, formatInfo first finds the field positions and
 * fromString then uses them.
 */
#include "ZEP_Time.h"

#include <climits>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "ZEP_Exception.h"
#include "ZEP_StringUtils.h"
#include "ZEP_Unit.h"
#include "ZEP_UnitList.h"

namespace ZEP {

namespace {

// 365 * 86400 seconds. Being a double, it can be multiplied by large year counts without integer
// overflow.
const double SPY = 31536000.0;

// Year arithmetic is done in closed form rather than by looping one year at a time,
// so absurd inputs (huge or infinite seconds, far-apart years) cannot hang; values
// that would leave the int range of the year make the time invalid.

bool yearInRange(double y) {
	// The test is made on the double because casting a value outside the int range is undefined.
	// INT_MIN itself is refused, and NaN fails both comparisons.
	return y > static_cast<double>(INT_MIN) && y <= static_cast<double>(INT_MAX);
}

/*! Moves negative seconds into earlier years. */
void borrowYears(int & year, double & s) {
	// Negated so that NaN returns here too and stays unchanged.
	if (!(s < 0))
		return;
	if (!std::isfinite(s)) {
		year = INVALID_YEAR;
		s = 0;
		return;
	}
	// Rounding up gives the fewest years that bring s to zero or more: year 5 with -1 s gives n =
	// 1, hence year 4 with 31535999 s. Exactly -31536000 s also borrows one year and leaves 0.
	double n = std::ceil(-s/SPY);
	double newYear = static_cast<double>(year) - n;
	if (!yearInRange(newYear)) {
		year = INVALID_YEAR;
		s = 0;
		return;
	}
	s += n*SPY;
	year = static_cast<int>(newYear);
	while (s < 0) { // rounding guard
		s += SPY;
		--year;
	}
}

/*! Moves seconds of a year or more into later years (carry at exactly one year). */
void carryYears(int & year, double & s) {
	if (!(s >= SPY))
		return;
	if (!std::isfinite(s)) {
		year = INVALID_YEAR;
		s = 0;
		return;
	}
	// Year 1 with 63072010 s gives n = 2, hence year 3 with 10 s.
	double n = std::floor(s/SPY);
	double newYear = static_cast<double>(year) + n;
	if (!yearInRange(newYear)) {
		year = INVALID_YEAR;
		s = 0;
		return;
	}
	s -= n*SPY;
	year = static_cast<int>(newYear);
	while (s >= SPY) { // rounding guards
		s -= SPY;
		++year;
	}
	// For a large s the quotient can round up to the next whole number. Then n is one too high and
	// s drops below zero, so a year is given back.
	while (s < 0) {
		s += SPY;
		--year;
	}
}

/*! Whole seconds as unsigned 32-bit number; negative and NaN give 0, too large values
	the largest number.
*/
unsigned int truncToUInt(double s) {
	if (!(s >= 0))
		return 0;
	// Converting a double beyond the unsigned range is undefined, so the value is capped before
	// the cast.
	if (s >= 4294967295.0)
		return 4294967295u;
	return static_cast<unsigned int>(s);
}

/*! Seconds of the day 0..86399 of the whole seconds of s. */
unsigned int secondsOfDay(double s) {
	if (!std::isfinite(s))
		return 0;
	double t = std::fmod(std::trunc(s), 86400.0);
	// fmod keeps the sign of its first argument: -1.5 is cut to -1 and becomes 86399, the last
	// second of the previous day.
	if (t < 0)
		t += 86400.0;
	return static_cast<unsigned int>(t);
}

// Turns each listed character into a blank, so that stream extraction can read the numbers between
// them: "12:30:05" with ":" becomes "12 30 05".
std::string replaceChars(const std::string & str, const char * chars) {
	std::string s(str);
	for (char & c : s)
		for (const char * p = chars; *p; ++p)
			if (c == *p)
				c = ' ';
	return s;
}

std::string twoDigits(long long v) {
	std::ostringstream strm;
	strm << std::setw(2) << std::setfill('0') << v;
	return strm.str();
}

// The width is a minimum: 987 gives "0987", while 12345 keeps all its digits.
std::string fourDigits(long long v) {
	std::ostringstream strm;
	strm << std::setw(4) << std::setfill('0') << v;
	return strm.str();
}

/*! Singular ending (a blank) for 1, plural "s" otherwise. */
const char * plural(unsigned int n) {
	// The blank makes the singular as wide as the plural, which keeps columns aligned.
	return n == 1 ? " " : "s";
}

} // namespace


// *** Construction and setting ***

Time::Time() :
	m_year(INVALID_YEAR),
	m_secondsOfYear(0)
{
}


Time::Time(int year, double seconds) :
	m_year(year),
	m_secondsOfYear(seconds)
{
	// Negative seconds are accepted here, unlike in set(). Seconds of a year or more are kept as
	// they are until adjustYear() is called.
	borrowYears(m_year, m_secondsOfYear);
}


Time::Time(unsigned int hour, unsigned int minute, unsigned int second) :
	m_year(INVALID_YEAR),
	m_secondsOfYear(0)
{
	set(hour, minute, second);
}


Time::Time(int year, unsigned int month, unsigned int day, double seconds) :
	m_year(INVALID_YEAR),
	m_secondsOfYear(0)
{
	try {
		set(year, month, day, seconds);
	}
	catch (Exception &) {
		// set() stores the year before it checks month and day, so the year has to be made invalid
		// again after a throw.
		m_year = INVALID_YEAR;
		m_secondsOfYear = 0;
	}
}


void Time::set(double seconds) {
	// Refuses negative values instead of borrowing from an earlier year as the constructor does.
	if (seconds < 0)
		throw Exception("Seconds cannot be negative.", "[Time::set(double seconds)]");
	m_year = 0;
	m_secondsOfYear = seconds;
}


void Time::set(int year, double seconds) {
	if (seconds < 0)
		throw Exception("Seconds cannot be negative.", "[Time::set(int year, double sec)]");
	m_year = year;
	m_secondsOfYear = seconds;
}


void Time::set(unsigned int hour, unsigned int minute, unsigned int second) {
	if (hour > 23 || minute > 59 || second > 59) {
		// An impossible clock time is reported by the invalid year, not by an exception. The
		// stored seconds keep their previous value.
		m_year = INVALID_YEAR;
		return;
	}
	m_year = 0;
	m_secondsOfYear = hour*3600.0 + minute*60.0 + second;
}


// Month and day count from zero, so 1 February is month 1, day 0. An exception reports a value
// outside the checked limits; the constructor with the same arguments turns it into an invalid
// time.
void Time::set(int year, unsigned int month, unsigned int day, double seconds) {
	const char * const FUNC_ID = "[Time::set]";
	m_year = year;
	if (month > 11)
		throw Exception("Invalid month", FUNC_ID);
	if (day > 31)
		throw Exception("Invalid day", FUNC_ID);
	if (seconds >= 86400)
		throw Exception("Invalid seconds", FUNC_ID);
	// The table gives the seconds before the month begins. The 15th of a month is day 14 and adds
	// 14 * 86400 = 1209600 s.
	m_secondsOfYear = static_cast<double>(SECONDS_UNTIL_MONTH[month]) + day*86400.0 + seconds;
}


// *** Queries and arithmetic ***

void Time::adjustYear() {
	// Afterwards finite seconds lie from 0 to below one year: year 1 with 31536010 s becomes year
	// 2 with 10 s.
	borrowYears(m_year, m_secondsOfYear);
	carryYears(m_year, m_secondsOfYear);
}


Time & Time::operator+=(double seconds) {
	m_secondsOfYear += seconds;
	// A sum above one year is not carried here; adjustYear() does that.
	borrowYears(m_year, m_secondsOfYear);
	return *this;
}


// The result is a duration: whole years in m_year and the rest in the seconds. A negative or
// infinite difference gives an invalid time. Both operands are read completely before a member is
// written, so subtracting a time from itself gives zero.
Time & Time::operator-=(const Time & other) {
	// bring both times to other's year
	double s = m_secondsOfYear - (static_cast<double>(other.m_year) - static_cast<double>(m_year))*SPY;
	s -= other.m_secondsOfYear;
	if (s < 0 || std::isinf(s)) {
		m_year = INVALID_YEAR;
		m_secondsOfYear = 0;
		return *this;
	}
	m_year = 0;
	// carry only above one year: a difference of exactly one year stays year 0
	if (s > SPY) {
		// Rounding up and taking one off leaves a remainder above 0 and up to a full year. A
		// difference of 63072010 s gives year 2 with 10 s, but exactly 63072000 s gives year 1
		// with 31536000 s.
		double n = std::ceil(s/SPY) - 1;
		if (!yearInRange(n)) {
			m_year = INVALID_YEAR;
			m_secondsOfYear = 0;
			return *this;
		}
		s -= n*SPY;
		m_year = static_cast<int>(n);
		while (s > SPY) { // rounding guard
			s -= SPY;
			++m_year;
		}
	}
	m_secondsOfYear = s;
	return *this;
}


double Time::secondsUntil(const Time & other) const {
	// Positive when other is later. From year 1, 100 s to year 2, 50 s it is 31536000 - 50 =
	// 31535950. The years are subtracted as doubles because their int difference could overflow.
	return (static_cast<double>(other.m_year) - static_cast<double>(m_year))*SPY
			+ (other.m_secondsOfYear - m_secondsOfYear);
}


// Works on copies, so the object keeps its seconds even when they exceed a year. Month and day are
// returned counting from zero.
void Time::decomposeDate(int & year, unsigned int & month, unsigned int & day, double & secondsOfDay) const {
	year = m_year;
	double s = m_secondsOfYear;
	carryYears(year, s);
	month = 0;
	// Stops after eleven months, so month never exceeds 11 and December takes the rest. With a
	// 31-day January, 2764800 s leave 86400 s after one step: month 1, day 1, which is 2 February.
	for (unsigned int m = 0; m < 11; ++m) {
		if (s >= SECONDS_PER_MONTH[m]) {
			s -= SECONDS_PER_MONTH[m];
			++month;
		}
		else
			break;
	}
	day = truncToUInt(s)/86400;
	// Subtracted from the uncut s, so fractions of a second survive.
	secondsOfDay = s - day*86400.0;
}


// Splits the whole seconds without carrying years, so day can exceed 364. 90061 s give day 1 and
// 01:01:01.
void Time::decomposeTOY(unsigned int & day, unsigned int & hour, unsigned int & minute, unsigned int & second) const {
	unsigned int t = truncToUInt(m_secondsOfYear);
	day = t/86400;
	unsigned int r = t % 86400;
	hour = r/3600;
	minute = (r % 3600)/60;
	second = r % 60;
}


unsigned int Time::hour() const {
	return (truncToUInt(m_secondsOfYear) % 86400)/3600;
}


// An hour divides a day evenly, so no reduction to the day is needed first.
unsigned int Time::minute() const {
	return (truncToUInt(m_secondsOfYear) % 3600)/60;
}


unsigned int Time::seconds() const {
	return truncToUInt(m_secondsOfYear) % 60;
}


// The limits are 180 days, 12 hours, half an hour, 3 minutes and 1 second, and a value equal to a
// limit takes the smaller unit: 1800 gives "min", 1801 gives "h". Negative values and NaN end at
// "ms".
const char * Time::suitableTimeUnit(double seconds) {
	if (seconds > 15552000)	return "a";
	if (seconds > 43200)	return "d";
	if (seconds > 1800)		return "h";
	if (seconds > 180)		return "min";
	if (seconds > 1)		return "s";
	return "ms";
}


// Same limits as suitableTimeUnit(), but seconds are the smallest unit.
const char * Time::suitableSpeedUnit(double seconds) {
	if (seconds > 15552000)	return "a/s";
	if (seconds > 43200)	return "d/s";
	if (seconds > 1800)		return "h/s";
	if (seconds > 180)		return "min/s";
	return "s/s";
}


// *** Text formats ***

std::string Time::toHourFormat() const {
	// Whole days drop out here, so the text shows the time of day alone.
	unsigned int r = secondsOfDay(m_secondsOfYear);
	unsigned int h = r/3600;
	unsigned int m = (r % 3600)/60;
	unsigned int s = r % 60;
	std::string str(8, ' ');
	// The first place stays blank below ten o'clock, which keeps the width at eight: 32703 s give
	// " 9:05:03".
	if (h >= 10)
		str[0] = static_cast<char>('0' + h/10);
	str[1] = static_cast<char>('0' + h % 10);
	str[2] = ':';
	str[3] = static_cast<char>('0' + m/10);
	str[4] = static_cast<char>('0' + m % 10);
	str[5] = ':';
	str[6] = static_cast<char>('0' + s/10);
	str[7] = static_cast<char>('0' + s % 10);
	return str;
}


// fromFullDateFormat() reads this layout. Fractions of a second are cut off and do not come back.
std::string Time::toFullDateFormat() const {
	int year; unsigned int month, day; double sec;
	decomposeDate(year, month, day, sec);
	std::ostringstream strm;
	strm << std::setw(2) << day + 1 << " " << MONTH_NAMES[month] << " " << year << "  " << Time(0, sec).toHourFormat();
	return strm.str();
}


// Keeps the last two digits of the year, so 2003 is written as "03" and the century is lost.
std::string Time::toShortDateFormat() const {
	int year; unsigned int month, day; double sec;
	decomposeDate(year, month, day, sec);
	return twoDigits(day + 1) + "." + twoDigits(month + 1) + "." + twoDigits(year % 100) + " " + Time(0, sec).toHourFormat();
}


std::string Time::toShortDateFormatUS() const {
	int year; unsigned int month, day; double sec;
	decomposeDate(year, month, day, sec);
	return twoDigits(month + 1) + "/" + twoDigits(day + 1) + "/" + twoDigits(year % 100) + " " + Time(0, sec).toHourFormat();
}


// With '.' as separator the text suits fromDateTimeFormat().
std::string Time::toDateTimeFormat(char separator) const {
	int year; unsigned int month, day; double sec;
	decomposeDate(year, month, day, sec);
	return twoDigits(day + 1) + separator + twoDigits(month + 1) + separator + fourDigits(year) + " " + Time(0, sec).toHourFormat();
}


// Writes the year first; with '-' as separator the text suits fromDateTimeFormat2().
std::string Time::toDateTimeFormatUS(char separator) const {
	int year; unsigned int month, day; double sec;
	decomposeDate(year, month, day, sec);
	return fourDigits(year) + separator + twoDigits(month + 1) + separator + twoDigits(day + 1) + " " + Time(0, sec).toHourFormat();
}


std::string Time::toDayMonthFormat() const {
	int year; unsigned int month, day; double sec;
	decomposeDate(year, month, day, sec);
	return twoDigits(day + 1) + "." + twoDigits(month + 1) + ".";
}


std::string Time::toGraphonDateFormat() const {
	int year; unsigned int month, day; double sec;
	decomposeDate(year, month, day, sec);
	// Unlike toHourFormat(), hours get a leading zero. Seconds are cut, not rounded: 9:05:59 gives
	// "09:05".
	unsigned int r = secondsOfDay(sec);
	return fourDigits(year) + "-" + twoDigits(month + 1) + "-" + twoDigits(day + 1) + " "
			+ twoDigits(r/3600) + ":" + twoDigits((r % 3600)/60);
}


// The year number is not part of the text. 93784 s give "   1 day ,  2 hours,  3 minutes and  4
// seconds" in words, "   1 d   2 h   3 min   4 s" in units and "  1 d 02:03:04" as a clock.
std::string Time::toTOYFormat(TOYFormat format) const {
	unsigned int t = truncToUInt(m_secondsOfYear);
	std::ostringstream strm;
	switch (format) {
		case TOY_FORMAT_DAYS_WORDS :
		case TOY_FORMAT_YEARS_WORDS : {
			bool written = false;
			unsigned int rest = t;
			if (format == TOY_FORMAT_YEARS_WORDS && rest >= SECONDS_PER_YEAR) {
				unsigned int n = rest/SECONDS_PER_YEAR;
				strm << std::setw(4) << n << " year" << plural(n);
				rest %= SECONDS_PER_YEAR;
				written = true;
			}
			if (rest >= 86400) {
				unsigned int n = rest/86400;
				// No separator is needed after the years: fewer days than a year remain, so width
				// 4 leaves a blank in front.
				strm << std::setw(4) << n << " day" << plural(n);
				rest %= 86400;
				written = true;
			}
			if (rest >= 3600) {
				unsigned int n = rest/3600;
				if (written) strm << ", ";
				strm << std::setw(2) << n << " hour" << plural(n);
				rest %= 3600;
				written = true;
			}
			if (rest >= 60) {
				unsigned int n = rest/60;
				if (written) strm << ", ";
				strm << std::setw(2) << n << " minute" << plural(n);
				rest %= 60;
				written = true;
			}
			if (rest > 0) {
				if (written) strm << " and ";
				strm << std::setw(2) << rest << " second" << plural(rest);
			}
			// Without this, a time below one second would give an empty text: 0.25 s is written as
			// "250 milli-seconds". The years format has no such step.
			if (format == TOY_FORMAT_DAYS_WORDS && t == 0 && m_secondsOfYear > 0) {
				unsigned int ms = truncToUInt(m_secondsOfYear*1000);
				strm << std::setw(3) << ms << " milli-second" << plural(ms);
			}
		} break;

		case TOY_FORMAT_DAYS_UNITS :
		case TOY_FORMAT_YEARS_UNITS : {
			bool written = false;
			unsigned int rest = t;
			if (format == TOY_FORMAT_YEARS_UNITS && rest >= SECONDS_PER_YEAR) {
				strm << std::setw(4) << rest/SECONDS_PER_YEAR << " a";
				rest %= SECONDS_PER_YEAR;
				written = true;
			}
			if (rest >= 86400) {
				strm << std::setw(4) << rest/86400 << " d";
				rest %= 86400;
				written = true;
			}
			if (rest >= 3600) {
				if (written) strm << "  ";
				strm << std::setw(2) << rest/3600 << " h";
				rest %= 3600;
				written = true;
			}
			if (rest >= 60) {
				if (written) strm << "  ";
				strm << std::setw(2) << rest/60 << " min";
				rest %= 60;
				written = true;
			}
			// When there is no whole second at all, the text stays empty, which fromTOY() reads as
			// zero seconds.
			if (rest > 0) {
				if (written) strm << "  ";
				strm << std::setw(2) << rest << " s";
			}
		} break;

		case TOY_FORMAT_DAYS_CLOCK : {
			unsigned int r = t % 86400;
			strm << std::setw(3) << t/86400 << " d "
				 << twoDigits(r/3600) << ":" << twoDigits((r % 3600)/60) << ":" << twoDigits(r % 60);
		} break;

		default :
			throw Exception("Unsupported format flag.", "[Time::toTOYFormat]");
	}
	return strm.str();
}


// Picks the largest unit whose value reaches one: 90 gives " 1.500 min". The choice precedes
// rounding, so 59.9999 is shown as "60.000 s". Negative values take the first branch and appear in
// ms.
std::string Time::format_time_difference(double seconds) {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	strm << std::fixed << std::right;
	const double d = seconds;
	if (d < 1)
		strm << std::setprecision(0) << std::setw(6) << d*1000 << " ms";
	else if (d < 60)
		strm << std::setprecision(3) << std::setw(6) << d << " s";
	else if (d < 3600)
		strm << std::setprecision(3) << std::setw(6) << d/60 << " min";
	else if (d < 86400)
		strm << std::setprecision(3) << std::setw(6) << d/3600 << " h";
	else if (d < SPY)
		strm << std::setprecision(3) << std::setw(6) << d/86400 << " d";
	else
		strm << std::setprecision(3) << std::setw(6) << d/SPY << " a";
	return strm.str();
}


std::string Time::format_time_difference(double seconds, const std::string & unit, bool /*flag*/) {
	double v = seconds;
	// Changes v in place. An exception from the conversion is not caught here and reaches the
	// caller.
	UnitList::convert(Unit("s"), Unit(unit), v);
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	strm << std::fixed << std::right << std::setprecision(unit == "ms" ? 0 : 3) << std::setw(7) << v << " " << unit;
	// One- and two-letter units are filled up to four characters so that columns line up. The size
	// test also keeps the subtraction from wrapping below zero.
	if (unit.size() <= 2)
		strm << std::string(4 - unit.size(), ' ');
	return strm.str();
}


// Formats the current local time; the given format replaces the default one entirely.
std::string Time::dateRFC2822(const std::string & format) {
	std::time_t now = std::time(nullptr);
	struct tm local;
	// Fills the caller's own structure, so threads do not share a static buffer as with
	// localtime().
	if (localtime_r(&now, &local) == nullptr)
		throw Exception("Time is out of range, error calling std::localtime().", "[Time::dateRFC2822]");
	const char * fmt = format.empty() ? "%a, %d %b %Y %H:%M:%S %z" : format.c_str();
	char buf[80];
	std::size_t len = std::strftime(buf, sizeof(buf), fmt, &local);
	// strftime() returns 0 when the result and its end mark do not fit into 80 bytes. The buffer
	// content is then undefined and must not be used.
	if (len == 0)
		return std::string();
	return std::string(buf, len);
}


// The month must be one word equal to a table name, upper or lower case alike. Text that does not
// fit gives an invalid time, not an exception.
Time Time::fromFullDateFormat(const std::string & str) {
	std::istringstream strm(replaceChars(str, ":"));
	strm.imbue(std::locale::classic());
	int day, year, hour, minute, second;
	std::string monthName;
	if (!(strm >> day >> monthName >> year >> hour >> minute >> second))
		return Time();
	unsigned int month = 0;
	for (; month < 12; ++month)
		if (string_nocase_compare(monthName, MONTH_NAMES[month]))
			break;
	if (month == 12)
		return Time();
	// Day 0 wraps to a huge unsigned number, which set() refuses and the constructor turns into an
	// invalid time. 24:00:00 gives 86400 s and is refused the same way.
	return Time(year, month, static_cast<unsigned int>(day - 1), hour*3600.0 + minute*60.0 + second);
}


// Reads "05.03.2003 14:30:00" as day, month, year and passes month 2 and day 4 on. The year is
// taken as written, without adding a century.
Time Time::fromDateTimeFormat(const std::string & str) {
	std::istringstream strm(replaceChars(str, ":."));
	strm.imbue(std::locale::classic());
	int day, month, year, hour, minute, second;
	if (!(strm >> day >> month >> year >> hour >> minute >> second))
		return Time();
	return Time(year, static_cast<unsigned int>(month - 1), static_cast<unsigned int>(day - 1), hour*3600.0 + minute*60.0 + second);
}


// Same as fromDateTimeFormat(), but with the year first and '-' between the parts of the date.
Time Time::fromDateTimeFormat2(const std::string & str) {
	std::istringstream strm(replaceChars(str, ":-"));
	strm.imbue(std::locale::classic());
	int day, month, year, hour, minute, second;
	if (!(strm >> year >> month >> day >> hour >> minute >> second))
		return Time();
	return Time(year, static_cast<unsigned int>(month - 1), static_cast<unsigned int>(day - 1), hour*3600.0 + minute*60.0 + second);
}


Time Time::fromTOY(const std::string & str, TOYFormat format) {
	// An unsupported format throws, whereas unreadable text gives an invalid time.
	if (format != TOY_FORMAT_DAYS_UNITS && format != TOY_FORMAT_YEARS_UNITS && format != TOY_FORMAT_DAYS_CLOCK)
		throw Exception("TOY format not implemented.", "[Time::fromTOY]");

	std::string s = replaceChars(str, ":");
	// put a blank before each unit letter, so '10min' reads as number and unit
	std::string spaced;
	spaced.reserve(s.size()*2);
	for (std::size_t i = 0; i < s.size(); ++i) {
		char c = s[i];
		if (c == '\t')
			c = ' ';
		bool unitLetter = (c == 'd' || c == 'h' || c == 'a' || c == 's');
		if (c == 'm' && i + 2 < s.size() && s[i+1] == 'i' && s[i+2] == 'n')
			unitLetter = true;
		// Adds no second blank where one is already there. Separate parts still need white space
		// between them: "1d 2h" becomes "1 d 2 h".
		if (unitLetter && !spaced.empty() && spaced[spaced.size()-1] != ' ')
			spaced += ' ';
		spaced += c;
	}

	std::istringstream strm(spaced);
	strm.imbue(std::locale::classic());
	if (format == TOY_FORMAT_DAYS_CLOCK) {
		unsigned int d, h, m, sec;
		if (!(strm >> d >> h >> m >> sec))
			return Time();
		return Time(0, static_cast<double>(d*86400u + h*3600u + m*60u + sec));
	}

	double sum = 0;
	double val;
	std::string unitName;
	// Adds up pairs of number and unit in whatever order they come: "1 d 2 h" gives 86400 + 7200 =
	// 93600 s. Reading stops at the first text that is no such pair, and what was summed so far
	// counts.
	while (strm >> val >> unitName) {
		try {
			UnitList::convert(Unit(unitName), Unit("s"), val);
		}
		catch (Exception &) {
			return Time();
		}
		sum += val;
	}
	// parts that each are numbers may add up past the largest one
	if (!std::isfinite(sum))
		return Time();
	// The constructor moves a negative sum into earlier years, so -3600 s become year -1.
	return Time(0, sum);
}


// Finds where each field of a pattern starts: "dd.MM.yyyy" gives day 0, month 3 and year 6. Fields
// may touch each other in the order year, month, day, hour, minute, second; in another order a
// character must stand between them, because each round passes over one.
Time::TimeFormatInfo Time::formatInfo(const std::string & format) {
	TimeFormatInfo info;
	const std::size_t len = format.size();
	if (len == 0)
		return info;
	std::size_t p = 0;
	// measures the run of character c starting at p and moves p behind it
	auto run = [&](char c) -> std::size_t {
		std::size_t start = p;
		while (p < len && format[p] == c)
			++p;
		return p - start;
	};
	auto tryField = [&](char c, int & pos) {
		// The first run of exactly two letters wins. A run of another length is skipped and leaves
		// the field open for a later one.
		if (pos == -1 && p < len && format[p] == c) {
			std::size_t start = p;
			if (run(c) == 2)
				pos = static_cast<int>(start);
		}
	};
	while (true) {
		bool onlyMoveOn = false;
		if (p < len && format[p] == 'y' && info.yearPos == -1) {
			// Once a two-digit year is found, further 'y' are passed over, so this method never
			// sets both year positions.
			if (info.shortYearPos != -1)
				onlyMoveOn = true;
			else {
				std::size_t start = p;
				std::size_t n = run('y');
				if (n == 4)
					info.yearPos = static_cast<int>(start);
				else if (n == 2)
					info.shortYearPos = static_cast<int>(start);
			}
		}
		if (!onlyMoveOn) {
			tryField('M', info.monthPos);
			tryField('d', info.dayPos);
			tryField('h', info.hourPos);
			tryField('m', info.minutePos);
			tryField('s', info.secondPos);
		}
		if (p >= len)
			break;
		++p; // the character at p is passed over
		if (p >= len)
			break;
	}
	return info;
}


// Reads digits at the positions found by formatInfo(). The caller states whether it is a leap
// year; the year in the text is not consulted for it.
Time Time::fromString(const std::string & str, const TimeFormatInfo & info, bool leapYear) {
	if (info.yearPos != -1 && info.shortYearPos != -1)
		return Time();
	const int positions[6] = { info.monthPos, info.dayPos, info.shortYearPos, info.hourPos, info.minutePos, info.secondPos };
	int P = -1;
	int setCount = (info.yearPos != -1) ? 1 : 0;
	for (int pos : positions) {
		if (pos > P)
			P = pos;
		if (pos != -1)
			++setCount;
	}
	if (setCount == 0)
		return Time();

	// The last field decides the length needed, four digits for the long year and two for the
	// others: "dd.MM.yyyy" needs 6 + 4 = 10 characters.
	std::size_t needed = (info.yearPos >= P) ? static_cast<std::size_t>(info.yearPos) + 4 : static_cast<std::size_t>(P) + 2;
	bool singleDigit = false;
	if (str.size() < needed) {
		// A text that is too short is accepted when the pattern has a single two-digit field, so
		// "7" can be read with "hh".
		if (setCount != 1 || info.yearPos != -1)
			return Time();
		singleDigit = true;
	}

	// reads n digits at pos; false when a character is no digit or lies outside the text
	auto readDigits = [&str](int pos, int n, int & value) -> bool {
		value = 0;
		for (int i = 0; i < n; ++i) {
			std::size_t idx = static_cast<std::size_t>(pos) + static_cast<std::size_t>(i);
			if (idx >= str.size())
				return false;
			char c = str[idx];
			// Blanks and signs are refused too, so the blank that toHourFormat() writes before a
			// one-digit hour does not match "hh".
			if (c < '0' || c > '9')
				return false;
			value = value*10 + (c - '0');
		}
		return true;
	};
	const int width = singleDigit ? 1 : 2;

	int year = INVALID_YEAR;
	double seconds = 0;
	int v;
	if (info.yearPos != -1) {
		if (!readDigits(info.yearPos, 4, v))
			return Time();
		year = v;
	}
	if (info.shortYearPos != -1) {
		if (!readDigits(info.shortYearPos, width, v))
			return Time();
		// "21" becomes 2021.
		year = 2000 + v;
	}
	if (info.monthPos != -1) {
		if (!readDigits(info.monthPos, width, v))
			return Time();
		// months beyond December have no entry in the month table
		if (v > 12)
			return Time();
		// January adds nothing. April adds the table entry at index 3, the seconds of the three
		// months before it.
		if (v >= 2) {
			seconds += SECONDS_UNTIL_MONTH[v-1];
			// The table has no leap day, so from March on one day is added.
			if (v >= 3 && leapYear)
				seconds += 86400;
		}
	}
	if (info.dayPos != -1) {
		if (!readDigits(info.dayPos, width, v))
			return Time();
		// Days count from one in the text: the 3rd adds 2 * 86400 = 172800 s.
		seconds += (v - 1)*86400.0;
	}
	if (info.hourPos != -1) {
		if (!readDigits(info.hourPos, width, v))
			return Time();
		seconds += v*3600.0;
	}
	if (info.minutePos != -1) {
		if (!readDigits(info.minutePos, width, v))
			return Time();
		seconds += v*60.0;
	}
	if (info.secondPos != -1) {
		if (!readDigits(info.secondPos, width, v))
			return Time();
		seconds += v;
	}
	Time t;
	// Without a year in the pattern this stays INVALID_YEAR, although the seconds hold what was
	// read.
	t.m_year = year;
	t.m_secondsOfYear = seconds;
	return t;
}

} // namespace ZEP
