#ifndef ZEP_TimeFormatH
#define ZEP_TimeFormatH

#include <string>
#include <utility>
#include <vector>

#include "ZEP_Time.h"

namespace ZEP {

/*! Reads time texts that follow a format string such as "dd.MM.yyyy hh:mm".
	The format is parsed once into a list of fields and dividers; problems are
	reported through error texts, not exceptions.
*/
class TimeFormat {
public:
	/*! Kinds of list entries. */
	enum FormatEntity {
		FE_YEAR4,		///< "yyyy", exactly four digits
		FE_YEAR2,		///< "yy", year 2000 + value
		FE_MONTH,		///< "MM", 1..12
		FE_DAY,			///< "dd", day of the month
		FE_DAY_OF_YEAR,	///< "ddd", day of the year
		FE_HOUR,		///< "hh"
		FE_MINUTE,		///< "mm"
		FE_SECOND,		///< "ss"
		FE_DIVIDER		///< literal text between fields
	};

	/*! Parses the format; check m_valid and m_errorText afterwards. */
	explicit TimeFormat(const std::string & format);

	/*! Seconds that the text stands for, all fields (the year included) counted.
		0 and a non-empty error text on failure.
	*/
	double seconds(const std::string & value, std::string & errorText, bool leapYear);
	/*! Time whose year is the year field and whose seconds are the sum of the other
		fields; the invalid time and (where known) an error text on failure.
	*/
	Time time(const std::string & value, std::string & errorText, bool leapYear);

	bool hasYear() const;
	bool hasMonth() const;
	/*! True for a day-of-month field (a day-of-year field does not count). */
	bool hasDay() const;

	/*! Seconds that one field value stands for; a day value 0 switches all later
		day values to zero-based counting.
	*/
	double valueToSeconds(int value, FormatEntity entity, bool leapYear);
	/*! Reads the value of one field from the given characters and returns its seconds. */
	double secondsFromSingleEntityString(const char * text, int length, FormatEntity entity,
										 std::string & errorText, bool leapYear);

	/*! The format text as given. */
	std::string		m_format;
	bool			m_dayZeroBased		= false;
	bool			m_hourZeroBased		= true;
	bool			m_minuteZeroBased	= true;
	bool			m_secondZeroBased	= true;
	/*! Fields and dividers; the text is empty for fields. */
	std::vector< std::pair<FormatEntity, std::string> >	m_entities;
	/*! Reason why the format was rejected, or empty. */
	std::string		m_errorText;
	/*! True when the format can be used. */
	bool			m_valid				= true;

private:
	/*! Reads the fields from the text; with yearAsValue the year fields go into year
		instead of being counted as seconds. False on failure (errorText set).
	*/
	bool readFields(const std::string & value, std::string & errorText, bool leapYear,
					bool yearAsValue, int & year, double & sum);
};

} // namespace ZEP

#endif // ZEP_TimeFormatH
