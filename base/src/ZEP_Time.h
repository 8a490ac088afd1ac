#ifndef ZEP_TimeH
#define ZEP_TimeH

#include <string>

namespace ZEP {

/*! Seconds of one day. */
constexpr unsigned int SECONDS_PER_DAY = 86400;
/*! Seconds of one year of 365 days. */
constexpr unsigned int SECONDS_PER_YEAR = 31536000;
/*! Year of an invalid time. */
constexpr int INVALID_YEAR = -1000000;
/*! Month lengths in seconds, January first (February has 28 days). */
constexpr unsigned int SECONDS_PER_MONTH[12] = {
	31*86400, 28*86400, 31*86400, 30*86400, 31*86400, 30*86400,
	31*86400, 31*86400, 30*86400, 31*86400, 30*86400, 31*86400
};
/*! Seconds from the start of the year to the start of each month. */
constexpr unsigned int SECONDS_UNTIL_MONTH[12] = {
	0, 31*86400, 59*86400, 90*86400, 120*86400, 151*86400,
	181*86400, 212*86400, 243*86400, 273*86400, 304*86400, 334*86400
};
/*! Three-letter English month names, January first. */
constexpr const char * MONTH_NAMES[12] = {
	"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"
};

/*! Calendar time: a year number and the seconds since the start of that year,
	on a calendar of 365-day years without leap years. Also used as a duration.
	Months are indexed 0..11, days of month and days of year are zero-based.
*/
class Time {
public:
	/*! Kinds of time-of-year texts. */
	enum TOYFormat {
		TOY_FORMAT_DAYS_WORDS,
		TOY_FORMAT_YEARS_WORDS,
		TOY_FORMAT_DAYS_UNITS,
		TOY_FORMAT_YEARS_UNITS,
		TOY_FORMAT_DAYS_CLOCK
	};

	/*! Character positions of the fields of a date-and-time text, -1 when missing. */
	struct TimeFormatInfo {
		int yearPos			= -1;
		int shortYearPos	= -1;
		int monthPos		= -1;
		int dayPos			= -1;
		int hourPos			= -1;
		int minutePos		= -1;
		int secondPos		= -1;
	};

	/*! Invalid time. */
	Time();
	/*! Negative seconds are moved into earlier years. */
	Time(int year, double seconds);
	/*! Year 0 and a time of day; out-of-range values give the invalid time. */
	Time(unsigned int hour, unsigned int minute, unsigned int second);
	/*! A date; never throws, a bad date gives the invalid time. */
	Time(int year, unsigned int month, unsigned int day, double seconds);

	/*! Year 0 and the seconds; throws for negative seconds. */
	void set(double seconds);
	/*! Year and seconds as given; throws for negative seconds. */
	void set(int year, double seconds);
	/*! Year 0 and the time of day; out-of-range values only invalidate the year. */
	void set(unsigned int hour, unsigned int minute, unsigned int second);
	/*! Month index, zero-based day index and seconds of that day; throws on bad values
		(the year is stored first).
	*/
	void set(int year, unsigned int month, unsigned int day, double seconds);

	bool isValid() const { return m_year != INVALID_YEAR; }
	/*! Brings the seconds into 0 <= s < SECONDS_PER_YEAR. */
	void adjustYear();

	/*! Adds seconds; a negative result moves into earlier years. */
	Time & operator+=(double seconds);
	/*! Turns the time into the duration from other to it; invalid when other lies after. */
	Time & operator-=(const Time & other);

	/*! Seconds from this time to other (negative when other lies before). */
	double secondsUntil(const Time & other) const;

	void decomposeDate(int & year, unsigned int & month, unsigned int & day, double & secondsOfDay) const;
	void decomposeTOY(unsigned int & day, unsigned int & hour, unsigned int & minute, unsigned int & second) const;
	unsigned int hour() const;
	unsigned int minute() const;
	/*! Second of the minute (not the seconds of the year). */
	unsigned int seconds() const;

	/*! Name of the unit in which a duration is best shown. */
	static const char * suitableTimeUnit(double seconds);
	/*! Name of a rate unit for the same duration. */
	static const char * suitableSpeedUnit(double seconds);

	// *** Text formats ***

	/*! Time of day as 'hh:mm:ss', a blank in place of a leading zero of the hour. */
	std::string toHourFormat() const;
	/*! ' 1 Jan 2007   0:00:00' */
	std::string toFullDateFormat() const;
	/*! '01.01.07  0:00:00' */
	std::string toShortDateFormat() const;
	/*! '01/31/07  0:00:00' */
	std::string toShortDateFormatUS() const;
	/*! Day, month and four-digit year joined by the separator, a blank, the time of day. */
	std::string toDateTimeFormat(char separator = '.') const;
	/*! Year, month and day joined by the separator, a blank, the time of day. */
	std::string toDateTimeFormatUS(char separator = '-') const;
	/*! '31.01.' */
	std::string toDayMonthFormat() const;
	/*! '2007-01-31 13:05' */
	std::string toGraphonDateFormat() const;
	/*! Time-of-year text of the seconds of the year (the year is ignored). */
	std::string toTOYFormat(TOYFormat format) const;

	/*! A duration as text in a unit chosen by its size. */
	static std::string format_time_difference(double seconds);
	/*! A duration as text in the given unit of the unit table. */
	static std::string format_time_difference(double seconds, const std::string & unit, bool flag);
	/*! The current local date and time formatted with strftime; empty format gives
		"%a, %d %b %Y %H:%M:%S %z".
	*/
	static std::string dateRFC2822(const std::string & format);

	static Time fromFullDateFormat(const std::string & str);
	static Time fromDateTimeFormat(const std::string & str);
	static Time fromDateTimeFormat2(const std::string & str);
	static Time fromTOY(const std::string & str, TOYFormat format);
	static TimeFormatInfo formatInfo(const std::string & format);
	static Time fromString(const std::string & str, const TimeFormatInfo & info, bool leapYear);

	/*! Year; INVALID_YEAR marks an invalid time. */
	int		m_year;
	/*! Seconds since 1 January 00:00:00 of that year. */
	double	m_secondsOfYear;
};

} // namespace ZEP

#endif // ZEP_TimeH
